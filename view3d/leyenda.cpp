// view3d/leyenda.cpp: the colour-range legend of the model window (RangoCol): one box per colour class
// at the right of the drawing rectangle, the power-of-ten multiplier of the limits and every t-th class
// limit as a number. Drawn straight into the window's frame by the drawing driver (not a list); calls
// the texts and PoligonosContorno. Blocks: reads AjustesDibujo (classes, limits, switches), Paleta;
// writes DibujoVentana.AnchoLeyenda; saves and restores the drawing-model, lighting and font switches.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/fileio/fileio.h"
#include "platform/kit/funciones_dibujo.h"
#include "store/store.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/internal.h"
#include "view3d/primitivas.h"
#include "view3d/textos.h"
#include "view3d/ventana_modelo.h"

namespace view3d {

namespace {

constexpr int kLimitesMultiplicador = 75;  // the multiplier looks at these limits whatever N is

// The order of the boxes by the shown quantity: 1 from class 1 down, 2 reversed (restrictions); an
// unknown quantity is reported (state word 1) and takes order 1.
int orden_clases(std::string_view magnitud) {
    if (ajustes_dibujo.VerCargas != 0) return 1;
    for (const std::string_view m : {"GEOM", "MATE", "PROP", "DESP", "FUNU", "REAC", "ESFU", "TENS"})
        if (store::iguales(magnitud, m)) return 1;
    if (store::iguales(magnitud, "REST")) return 2;
    store::AVISOS("ERROR", std::string(kEnMGTOEF) + std::string(magnitud) + std::string(kNoValidoModo));
    store::AVISOS("ATENCION_NoA", kEnTipoRangoCol);
    store::estado_general.IESTADO = 1;
    return 1;
}

}  // namespace

// divisor_leyenda: the divisor D and its text for the largest absolute limit B: below 1e-5 1e-8
// "*1.0E-8 ", below 0.001 1e-6, below 0.1 0.001 "*1.0E-3 ", below 1000 1 (no text), below 1e6 1000
// "*1.0E+3 ", ... below 1e21 1e18 "*1.0E+18", otherwise 1e30 "*1.0E+30".
void divisor_leyenda(double mayor, double& divisor, store::Texto<8>& texto) {
    struct Fila {
        double hasta, divisor;
        std::string_view texto;
    };
    constexpr Fila kTabla[] = {{1e-5, 1e-8, "*1.0E-8 "}, {0.001, 1e-6, "*1.0E-6 "}, {0.1, 0.001, "*1.0E-3 "},
                               {1000.0, 1.0, ""},        {1e6, 1000.0, "*1.0E+3 "}, {1e9, 1e6, "*1.0E+6 "},
                               {1e12, 1e9, "*1.0E+9 "},  {1e15, 1e12, "*1.0E+12"},  {1e18, 1e15, "*1.0E+15"},
                               {1e21, 1e18, "*1.0E+18"}};
    for (const Fila& f : kTabla)
        if (mayor < f.hasta) {
            divisor = f.divisor;
            texto = f.texto;
            return;
        }
    divisor = 1e30;
    texto = "*1.0E+30";
}

// texto_limite: v in 8 columns, fixed point with 5 decimals up to 0.001 in magnitude, 4 below 1, 3 below
// 10, 2 below 100, 1 below 1000, none above.
std::string texto_limite(double v) {
    const double a = std::abs(v);
    const int d = a <= 0.001 ? 5 : a < 1.0 ? 4 : a < 10.0 ? 3 : a < 100.0 ? 2 : a < 1000.0 ? 1 : 0;
    return fileio::edita_f(v, 8, d);
}

namespace {

// The legend's column width c = int(max(90, (X1 - X0) TamanoLeyenda)), pixels.
float columna_leyenda() {
    const auto& r = dibujo_ventana.MarcoDibujo;
    return static_cast<float>(std::trunc(std::max(90.0f, (r[1] - r[0]) * ajustes_dibujo.TamanoLeyenda)));
}

}  // namespace

float ancho_leyenda() { return ajustes_dibujo.VerRangoColores == 0 ? 0.0f : 1.005f * columna_leyenda(); }

// RangoCol = RANGO de COLores: the legend at the right of the drawing rectangle.
// Blocks:  AnchoLeyenda := 0, nothing more unless VerRangoColores; else, with N = NumeroColoresRango,
//          g = int(Y1 - Y0), c = int(max(90, (X1 - X0) TamanoLeyenda)): N - 3 boxes from Y1 - 0.15 g down,
//          each 0.75 g / (N - 3) high, from X1 - 63 - 0.22 c to X1 - 63, coloured by ColorClase (order 1:
//          box i class i, with ColoresSuavizados graded to class i + 1 below, the last plain; order 2 (REST):
//          class N - i - 1, the first plain class N - 3; RangoUnico: all class 1); the multiplier text at
//          (left + 0.11 c, Y1 - 0.12 g) when D is not 1; the limits of classes 1, 1 + t, ... (t =
//          max(1, (N - 2) / 10 + 1)) divided by D at the top edges of their boxes, x = X1 - 56.7;
//          AnchoLeyenda := 1.005 c. ModoColor is set by the quantity (see orden_clases).
// Notes:   drawn in the solid model with bitmap fonts and no lighting, everything given back after.
void RangoCol() {
    DibujoVentana& d = dibujo_ventana;
    AjustesDibujo& a = ajustes_dibujo;
    SeleccionRaton& s = seleccion_raton;
    d.AnchoLeyenda = 0.0f;
    if (a.VerRangoColores == 0) return;
    const std::int32_t truetype = a.TextosTrueType, iluminacion = s.iluminacion;
    const std::array<std::int32_t, 4> modelo{s.lineal, s.alambrico, s.solido, s.puntos};
    s.solido = 1;
    s.lineal = s.alambrico = s.puntos = 0;
    a.TextosTrueType = 0;
    s.iluminacion = 0;
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_DEPTH_TEST);
    a.ModoColor = orden_clases(s.MagMostrada);
    const auto& r = d.MarcoDibujo;
    const float X1 = r[1], Y1 = r[3];
    const auto g = static_cast<float>(std::trunc(r[3] - r[2]));
    const float c = columna_leyenda();
    d.AnchoLeyenda = c;
    apila_pixeles(r);
    PkM_creaFuente(3, a.ColorTextoLeyenda, 1, 3, 0.0f, 14.0f / g, 0.45f);
    const int N = a.NumeroColoresRango;
    const float derecha = X1 - 63.0f, izquierda = derecha - 0.22f * c;
    const float arriba = Y1 - 0.15f * g;
    const float alto = N > 3 ? 0.75f * g / static_cast<float>(N - 3) : 0.0f;
    auto clase = [&](int k) { return a.ColorClase[static_cast<std::size_t>(std::clamp(k, 0, N - 1))]; };
    for (int i = 1; i <= N - 3; ++i) {
        int superior = 0, inferior = 0;
        if (a.RangoUnico != 0) {
            superior = inferior = 1;
        } else if (a.ModoColor == 2) {
            superior = N - i - 1;
            inferior = a.ColoresSuavizados != 0 ? N - i - 2 : superior;
            if (i == 1) superior = inferior = N - 3;
        } else {
            superior = i;
            inferior = a.ColoresSuavizados != 0 ? i + 1 : i;
            if (i == N - 3) superior = inferior = N - 3;
        }
        const float yt = arriba - static_cast<float>(i - 1) * alto, yb = yt - alto;
        const std::array<float, 12> xyz{izquierda, derecha, derecha, izquierda, yb, yb, yt, yt, 0, 0, 0, 0};
        const std::array<std::int32_t, 4> colores{clase(inferior), clase(inferior), clase(superior),
                                                  clase(superior)};
        PoligonosContorno(colores, xyz, 4, 4, 0, "peri");
    }
    double mayor = 0.0;
    for (int k = 0; k < kLimitesMultiplicador; ++k)
        mayor = std::max(mayor, std::abs(static_cast<double>(a.LimitesClases[static_cast<std::size_t>(k)])));
    double divisor = 1.0;
    store::Texto<8> texto;
    divisor_leyenda(mayor, divisor, texto);
    if (divisor != 1.0) Texto2D(izquierda + 0.11f * c, Y1 - 0.12f * g, texto.vista());
    const int t = std::max(1, (N - 2) / 10 + 1);
    const int rotulos = N > 3 ? (t + N - 3) / t : 0;
    for (int k = 1; k <= rotulos; ++k) {
        const int caja = 1 + (k - 1) * t;
        const double v =
            a.LimitesClases[static_cast<std::size_t>(std::clamp(caja, 1, kMaxLimitesClases) - 1)] / divisor;
        Texto2D(X1 - 56.7f, arriba - static_cast<float>(caja - 1) * alto, texto_limite(v));
    }
    d.AnchoLeyenda = 1.005f * c;
    desapila_pixeles();
    glPopAttrib();
    s.iluminacion = iluminacion;
    parte_iluminacion();
    s.lineal = modelo[0];
    s.alambrico = modelo[1];
    s.solido = modelo[2];
    s.puntos = modelo[3];
    a.TextosTrueType = truetype;
}

}  // namespace view3d
