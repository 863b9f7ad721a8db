// diagramas.cpp: the result drawing of the model window into display list 2312: diagrams of forces,
// stresses, displacements and properties along the bars in the graduated, linear and solid styles, or,
// for the reactions and nodal forces, one component at every node as arrows and arcs; the values written
// on the diagrams (each bar's ends and the peaks of its law) and the automatic factor of the deformed
// shape. Called by the
// model drawing (conductor.cpp); calls FactoresDiagramas and DatosLeyes (leyes_dibujo.cpp), the nodal
// symbols of the loads (cargas_dibujo.cpp), the node, element and result queries, lines, polygons,
// colour ranges and texts of the view.
// Blocks:  reads AjustesDibujo, EscalasDibujo, SeleccionRaton (quantity, drawing model), the model's
//          sizes, the text state (the value font's size); writes FactoresDiagrama, FactoresFuerzas,
//          rotulos_diagramas and the range of the shown quantity.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/results/resultados.h"
#include "model/consultas.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "platform/kit/funciones_dibujo.h"
#include "store/bloques.h"
#include "store/mensajes.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/cargas_diagramas.h"
#include "view3d/internal.h"
#include "view3d/modelo_dibujo.h"
#include "view3d/primitivas.h"
#include "view3d/seleccion.h"
#include "view3d/textos.h"
#include "view3d/ventana_modelo.h"

namespace view3d {

FactoresFuerzas factores_fuerzas;
std::vector<RotuloDiagrama> rotulos_diagramas;

namespace {

namespace md = mensaje_diagramas;

enum class Estilo { ninguno, graduado, lineal, solido };

// The style a style name draws in: the named one when its flag is on, with "Activos" the first flag on
// in the order graduated, linear, solid; ninguno when none.
Estilo estilo_de(std::string_view nombre) {
    const AjustesDibujo& a = ajustes_dibujo;
    if (store::iguales(nombre, "LineasGraduadas"))
        return a.EstiloGraduado != 0 ? Estilo::graduado : Estilo::ninguno;
    if (store::iguales(nombre, "DiagramasLineales"))
        return a.EstiloLineal != 0 ? Estilo::lineal : Estilo::ninguno;
    if (store::iguales(nombre, "DiagramasSolidos"))
        return a.EstiloSolido != 0 ? Estilo::solido : Estilo::ninguno;
    if (!store::iguales(nombre, "Activos")) return Estilo::ninguno;
    return a.EstiloGraduado != 0 ? Estilo::graduado
           : a.EstiloLineal != 0 ? Estilo::lineal
           : a.EstiloSolido != 0 ? Estilo::solido
                                 : Estilo::ninguno;
}

// The gates of the result drawing: true when nothing is to be drawn in this style.
bool sin_diagramas(std::string_view nombre) {
    const model::EstadoModelo& m = model::estado_modelo;
    if (m.HAYELEM == 0 || (m.HAYBNAE == 0 && m.HAYBNRE == 0)) return true;
    if (seleccion_raton.MagMostrada == "GEOM") return true;
    if (store::iguales(nombre, "LineasGraduadas") && seleccion_raton.lineal == 0) return true;
    return estilo_de(nombre) == Estilo::ninguno;
}

// True when drawing in this style draws ordinates: line or solid diagrams of element quantities.
bool ordenadas(std::string_view nombre) {
    if (sin_diagramas(nombre)) return false;
    const store::Texto<4>& Q = seleccion_raton.MagMostrada;
    if (Q == "FUNU" || Q == "REAC") return false;
    const Estilo estilo = estilo_de(nombre);
    return estilo == Estilo::lineal || estilo == Estilo::solido;
}

void lista_vacia() {
    glNewList(kListaDiagramas, GL_COMPILE);
    glEndList();
}

std::int32_t color_de(float valor) {
    const AjustesDibujo& a = ajustes_dibujo;
    std::int32_t color = 0, clase = 0;
    ClaseColor(valor, color, clase, a.LimitesClases, a.ColorClase, a.NumeroColoresRango, a.ModoColor);
    return color;
}

void linea(const Punto3& p1, const Punto3& p2, std::int32_t c1, std::int32_t c2, float ancho) {
    LineaPunteada3D(1, {c1, c2}, p1, p2, ancho);
}

// p turned by angulo degrees about the axis eje (0 x, 1 y, 2 z), as glRotatef turns it.
Punto3 gira(const Punto3& p, int eje, float angulo) {
    const double t = static_cast<double>(angulo) * std::numbers::pi / 180.0, c = std::cos(t), s = std::sin(t);
    const auto i = static_cast<std::size_t>((eje + 1) % 3), j = static_cast<std::size_t>((eje + 2) % 3);
    Punto3 r = p;
    r[i] = static_cast<float>(c * p[i] - s * p[j]);
    r[j] = static_cast<float>(s * p[i] + c * p[j]);
    return r;
}

// The frame a diagram is drawn in: model coordinates of a point (x, y) of it, x along the bar from its
// first end and y the ordinate, as the drawing's translation and turns place it.
struct Marco {
    Punto3 origen;
    float gx, gy, gz;
    bool plano_z;
    [[nodiscard]] Punto3 global(float x, float y) const {
        Punto3 p{x, y, 0.0f};
        if (plano_z) p = gira(p, 0, 90.0f);
        p = gira(gira(gira(p, 0, gx), 1, gy), 2, gz);
        return {origen[0] + p[0], origen[1] + p[1], origen[2] + p[2]};
    }
};

// Whether a value is written at the model point p: not when the same text stands already at the same
// node (the end of another bar), nor when p lies nearer to a value already written than the longer of the
// two texts is wide (at least a text height: the texts would overlap); the first written keeps its
// place. A value written is added to rotulos_diagramas.
bool escribe_rotulo(std::int32_t elemento, int estacion, std::int32_t nudo, const Punto3& p,
                    std::string texto) {
    const float pixel = ajustes_dibujo.LongPorPixel;
    const float alto = static_cast<float>(std::max(estado_textos.alto, 1)) * pixel;
    const auto ancho = [&](const std::string& t) {
        return std::max(
            static_cast<float>(t.size()) * static_cast<float>(std::max(estado_textos.ancho, 1)) * pixel,
            alto);
    };
    for (const RotuloDiagrama& r : rotulos_diagramas) {
        if (nudo != 0 && r.nudo == nudo && r.texto == texto) return false;
        const float d = std::hypot(r.punto[0] - p[0], r.punto[1] - p[1], r.punto[2] - p[2]);
        if (d < std::max(ancho(r.texto), ancho(texto))) return false;
    }
    rotulos_diagramas.push_back({elemento, estacion, nudo, p, std::move(texto)});
    return true;
}

// The ends of an element (its two nodes n), moved by the displacements when FactorDeformada is above 0;
// 1 when a query failed.
int extremos(std::int32_t elemento, std::int32_t caso, std::array<std::int32_t, 2>& n, Punto3& p1, Punto3& p2,
             Punto3& k, double& L0) {
    std::array<std::int32_t, 8> nudos{};
    std::array<double, 3> real{};
    std::array<store::Texto<4>, 3> texto{};
    if (model::Inf_elems(elemento, "NUDS", nudos, real, texto) != 0) return 1;
    n = {nudos[0], nudos[1]};
    std::array<Punto3, 2> p{};
    for (std::size_t i = 0; i < 2; ++i) {
        std::array<std::int32_t, 1> e{};
        std::array<double, 3> c{};
        if (model::InfNudos(n[i], "COOR", e, c, {}) != 0) return 1;
        if (ajustes_dibujo.FactorDeformada > 0.0f) {
            std::array<double, 6> u{};
            std::int32_t estado = 0;
            if (analysis::inf_desp(n[i], caso, "DESN", estado, u) != 0) return 1;
            for (std::size_t j = 0; j < 3; ++j) c[j] += ajustes_dibujo.FactorDeformada * u[j];
        }
        p[i] = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
    }
    p1 = p[0];
    p2 = p[1];
    if (model::Inf_elems(elemento, "CKVP", nudos, real, texto) != 0) return 1;
    k = {static_cast<float>(real[0]), static_cast<float>(real[1]), static_cast<float>(real[2])};
    L0 = model::Inf_elems(elemento, "LONG", nudos, real, texto) != 0 ? 0.0 : real[0];
    return 0;
}

// The diagram of one element (the elements loop of RepDiagramas).
//   referencia [in] the largest magnitude of the shown quantity's range: a value below a millionth of it is
//                   written as 0
void diagrama_elemento(std::string_view nombre, std::int32_t caso, std::int32_t elemento, double referencia) {
    const AjustesDibujo& a = ajustes_dibujo;
    SeleccionRaton& s = seleccion_raton;
    if (sin_diagramas(nombre)) return;
    if (store::iguales(nombre, "Activos") && a.EstiloGraduado != 0 && s.solido != 0) return;
    store::Texto<4> magnitud, ley;
    char plano = 'y';
    int uniforme = 0;
    FactoresDiagramas(elemento, magnitud, ley, plano, uniforme);
    if (magnitud == "SELE" || magnitud == "GEOM") return;
    const int n = uniforme != 0 && a.EstiloSolido != 0 ? 2 : kEstacionesDiagrama;
    Punto3 p1{}, p2{}, k{};
    std::array<std::int32_t, 2> nudos{};
    double L0 = 0.0;
    if (extremos(elemento, caso, nudos, p1, p2, k, L0) != 0) {
        store::AVISOS("SEGUIR", md::kErrorDiagramas);
        return;
    }
    const double L = std::hypot(p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]);
    std::vector<float> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = static_cast<float>(L * i / (n - 1));
    float gx = 0.0f, gy = 0.0f, gz = 0.0f;
    AngulosElemento(p1, p2, k, elemento, gx, gy, gz);
    glPushMatrix();
    glTranslatef(p1[0], p1[1], p1[2]);
    glRotatef(gz, 0.0f, 0.0f, 1.0f);
    glRotatef(gy, 0.0f, 1.0f, 0.0f);
    glRotatef(gx, 1.0f, 0.0f, 0.0f);
    if (plano == 'z') glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    const Estilo estilo = estilo_de(nombre);
    const bool dos_pasadas = magnitud == "TENS" && (a.EstiloSolido != 0 || a.EstiloLineal != 0);
    const std::vector<int> opciones = dos_pasadas ? std::vector<int>{-1, -2} : std::vector<int>{0};
    const float F = factores_diagrama.FactorElemento, G = a.GrosorDiagrama;
    const bool valores_escritos = a.ValoresDiagramas != 0;
    std::vector<float> v(static_cast<std::size_t>(n));
    for (const int opcion : opciones) {
        static_cast<void>(DatosLeyes(magnitud.vista(), ley.vista(), elemento, caso, n, v, opcion));
        for (int j = 1; j <= n - 1; ++j) {
            const float va = v[static_cast<std::size_t>(j - 1)], vb = v[static_cast<std::size_t>(j)];
            const float x0 = x[static_cast<std::size_t>(j - 1)], x1 = x[static_cast<std::size_t>(j)];
            const std::int32_t c1 = color_de(va), c2 = color_de(vb);
            const Punto3 e0{x0, 0.0f, 0.0f}, e1{x1, 0.0f, 0.0f}, o0{x0, F * va, 0.0f}, o1{x1, F * vb, 0.0f};
            if (estilo == Estilo::graduado) {
                linea(e0, e1, c1, c2, G);
            } else if (estilo == Estilo::lineal) {
                if (j == 1) linea(e0, o0, c1, c1, 0.5f * G);
                if (j > 1) linea(e0, o0, c2, c2, 0.25f * G);
                if (j == n - 1) linea(e1, o1, c2, c2, 0.5f * G);
                linea(o0, o1, c1, c2, 0.5f * G);
                if (s.solido == 0) linea(e0, e1, a.ColorElementos, a.ColorElementos, a.GrosorElementos);
            } else {
                const std::array<std::int32_t, 4> colores{c1, c2, c2, c1};
                const std::array<float, 12> xyz{x0,     x1,     x1,   x0,   0.0f, 0.0f,
                                                F * vb, F * va, 0.0f, 0.0f, 0.0f, 0.0f};
                const std::int32_t antes = s.solido;
                s.solido = 1;
                PoligonosContorno(colores, xyz, 4, 4, 0, "peri");
                s.solido = antes;
                if (s.solido == 0) linea(e0, e1, a.ColorElementos, a.ColorElementos, G);
            }
        }
        if (!valores_escritos) continue;
        const Marco marco{p1, gx, gy, gz, plano == 'z'};
        // on the outline (on the axis in the graduated style); a text runs rightwards from its place, so the
        // first end's stands 0.05 L0 inside the bar and the second's 0.1 L0
        const auto ordenada = [&](int i) {
            return estilo == Estilo::graduado ? 0.0f : F * v[static_cast<std::size_t>(i)];
        };
        for (const int i : estaciones_rotuladas(v)) {
            const bool media = i == kEstacionMedia;
            const float dentro = i == 0 ? 0.05f : i == n - 1 ? -0.1f : 0.0f;
            const float xi =
                media ? 0.5f * x.back() : x[static_cast<std::size_t>(i)] + dentro * static_cast<float>(L0);
            const float yi = media ? 0.5f * (ordenada(0) + ordenada(n - 1)) : ordenada(i);
            const float valor = v[static_cast<std::size_t>(media ? 0 : i)];
            const std::int32_t nudo = i == 0 ? nudos[0] : i == n - 1 ? nudos[1] : 0;
            if (escribe_rotulo(elemento, i, nudo, marco.global(xi, yi),
                               texto_valor_diagrama(valor, referencia)))
                TextoPunto3D(xi, yi, 0.0f, rotulos_diagramas.back().texto);
        }
    }
    glPopMatrix();
}

}  // namespace

// estaciones_rotuladas: see cargas_diagramas.h. A step between two stations counts when it exceeds a
// hundred-thousandth of the largest magnitude (round-off of a straight law is no peak); a peak on a flat
// top is written at the top's first station.
std::vector<int> estaciones_rotuladas(std::span<const float> v) {
    const int n = static_cast<int>(v.size());
    if (n == 0) return {};
    float mayor = 0.0f;
    for (const float a : v) mayor = std::max(mayor, std::abs(a));
    const float tolerancia = 1e-5f * mayor;
    const auto en = [&](int i) { return v[static_cast<std::size_t>(i)]; };
    if (std::ranges::all_of(v, [&](float a) { return std::abs(a - v[0]) <= tolerancia; }))
        return {kEstacionMedia};
    std::vector<int> r{0, n - 1};
    int signo = 0, cima = 0;  // the sign of the last step that counted, the station it reached
    for (int i = 1; i < n; ++i) {
        const float d = en(i) - en(i - 1);
        const int s = d > tolerancia ? 1 : d < -tolerancia ? -1 : 0;
        if (s == 0) continue;
        if (signo != 0 && s != signo) r.push_back(cima);
        signo = s;
        cima = i;
    }
    return r;
}

// texto_valor_diagrama: see cargas_diagramas.h.
std::string texto_valor_diagrama(double valor, double referencia) {
    const double a = std::abs(valor);
    if (a <= 1e-6 * std::abs(referencia) || a < 1e-30) return "0";
    std::array<char, 32> b{};
    const bool entero = a >= 999.5 && a < 999999.5;  // "%.3g" would write these with an exponent
    std::snprintf(b.data(), b.size(), entero ? "%.0f" : "%.3g", valor);
    return b.data();
}

// factor_deformada_automatico: see cargas_diagramas.h.
int factor_deformada_automatico(std::int32_t caso, int maximo) {
    if (analysis::estado_analisis.HAYRES == 0) return 0;
    double mayor = 0.0;
    for (std::int32_t nudo = 1; nudo <= model::estado_modelo.NU; ++nudo) {
        if (!nudo_dibujado(nudo)) continue;
        std::array<double, 6> u{};
        std::int32_t estado = 0;
        if (analysis::inf_desp(nudo, caso, "DESN", estado, u) != 0) return 0;
        mayor = std::max(mayor, std::hypot(u[0], u[1], u[2]));
    }
    const double tamano = ajustes_dibujo.TamanoModelo;
    if (mayor <= 0.0 || tamano <= 0.0) return 0;
    return static_cast<int>(std::clamp(std::floor(0.1 * tamano / mayor), 1.0, static_cast<double>(maximo)));
}

// RepFuerzasNudos = REPresenta las FUERZAS en NUDOS: component c of "REAC" or "FUNU" at every node.
//   caso [in] load case
// Blocks:  reads MagMostrada, ComponenteReacciones, ComponenteFuerzasNudos, EscalaFuerzas, TamanoModelo,
//          ValoresDiagramas, ColorCargas; writes FactoresFuerzas and the range of the quantity (which
//          colours the nodes; the symbols take the load colour, their length kept visible).
// Notes:   selected nodes and nodes not drawn are left out of the extremes and the drawing; a value of
//          1e-10 or less in magnitude gets no symbol. A failed query: "En ValsExtsFN" or "En
//          RepFuerzasNudos" (ATENCION_NoA), IESTADO 1, the drawing ends there.
void RepFuerzasNudos(std::int32_t caso) {
    const AjustesDibujo& a = ajustes_dibujo;
    const model::EstadoModelo& m = model::estado_modelo;
    const store::Texto<4> Q = seleccion_raton.MagMostrada;
    const bool reac = Q == "REAC";
    const int c = reac ? a.ComponenteReacciones : a.ComponenteFuerzasNudos;
    if (c < 1 || c > 6) return;
    const auto ic = static_cast<std::size_t>(c - 1);
    auto falla = [](std::string_view texto) {
        store::AVISOS("ATENCION_NoA", texto);
        store::estado_general.IESTADO = 1;
    };
    const auto tomado = [](std::int32_t nudo) {
        std::int32_t seleccionado = 0;
        EstadoNudo("Seleccion", nudo, seleccionado);
        return nudo_dibujado(nudo) && seleccionado == 0;
    };
    const auto valores = [&](std::int32_t nudo, std::array<double, 6>& f) {
        std::array<std::int32_t, 6> banderas{};
        return analysis::inf_funu(nudo, caso, reac ? "REAC" : "FUNU", banderas, f);
    };
    double B = 0.0, minimo = 0.0, maximo = 0.0;
    bool primero = true;
    for (std::int32_t nudo = 1; nudo <= m.NU; ++nudo) {
        if (!tomado(nudo)) continue;
        std::array<double, 6> f{};
        if (valores(nudo, f) != 0) {
            falla(md::kEnValsExtsFN);
            break;
        }
        for (const double v : f) B = std::max(B, std::abs(v));
        minimo = primero ? f[ic] : std::min(minimo, f[ic]);
        maximo = primero ? f[ic] : std::max(maximo, f[ic]);
        primero = false;
    }
    RangoUniforme(maximo, minimo, 0.0, Q.vista());
    FactoresFuerzas& ff = factores_fuerzas;
    const double L0 = static_cast<double>(escalas_dibujo.EscalaFuerzas) * a.TamanoModelo;
    const double piso = std::max(static_cast<double>(ff.UmbralFuerzas) * B, 1e-30);
    const double V = std::max(std::abs(minimo), std::abs(maximo));
    ff.FactorFuerzaNudos = static_cast<float>(1.5 * L0 / 6.0 / std::max(piso, c <= 3 ? V : 0.0));
    ff.FactorMomentoNudos = static_cast<float>(L0 / 18.0 / std::max(piso, c >= 4 ? V : 0.0));
    for (std::int32_t nudo = 1; nudo <= m.NU; ++nudo) {
        if (!tomado(nudo)) continue;
        std::array<std::int32_t, 1> e{};
        std::array<double, 3> x{};
        std::array<double, 6> f{};
        if (model::InfNudos(nudo, "COOR", e, x, {}) != 0 || valores(nudo, f) != 0)
            return falla(md::kEnRepFuerzasNudos);
        if (a.FactorDeformada > 0.0f) {
            std::array<double, 6> u{};
            std::int32_t estado = 0;
            if (analysis::inf_desp(nudo, caso, "DESN", estado, u) != 0) return falla(md::kEnRepFuerzasNudos);
            for (std::size_t j = 0; j < 3; ++j) x[j] += a.FactorDeformada * u[j];
        }
        const double valor = f[ic];
        if (std::abs(valor) <= 1e-10) continue;
        const Punto3 P{static_cast<float>(x[0]), static_cast<float>(x[1]), static_cast<float>(x[2])};
        simbolo_nudo(P, ic, valor, c <= 3 ? ff.FactorFuerzaNudos : ff.FactorMomentoNudos, a.ColorCargas,
                     a.ValoresDiagramas != 0, valor);
    }
}

bool diagramas_con_ordenadas() { return ordenadas("Activos"); }

// RepDiagramas = REPresenta los DIAGRAMAS: list 2312 for the style name.
//   estilo [in] "LineasGraduadas", "DiagramasLineales", "DiagramasSolidos" or "Activos"
// Blocks:  reads AjustesDibujo (styles, scales, case, values), SeleccionRaton (quantity, drawing model),
//          the model's element flags; writes FactorDiagrama, EscalaDibujada (FactorDiagrama when the
//          style drawn is linear or solid, else 0) and rotulos_diagramas (emptied first).
// Notes:   the list is emptied when the model has no bars, the quantity is "GEOM", the style is graduated
//          without the linear model, or no style flag that the name asks for is on. FactorDiagrama =
//          EscalaDiagramas max(TamanoModelo / 5, 50 LongPorPixel) / min(max(|L(1)|, |L(n - 2)|, 1e-12),
//          1e12) of the quantity's recovered range.
void RepDiagramas(std::string_view estilo) {
    rotulos_diagramas.clear();
    factores_diagrama.EscalaDibujada = 0.0f;
    if (sin_diagramas(estilo)) return lista_vacia();
    const AjustesDibujo& a = ajustes_dibujo;
    const store::Texto<4> Q = seleccion_raton.MagMostrada;
    RangoUniforme(0.0, 0.0, 0.0, "Recu" + std::string(Q.recortado()));
    const std::int32_t k = caso_de_magnitud(Q.vista());
    if (a.ValoresDiagramas != 0)
        PkM_creaFuente(a.FuenteValores, a.ColorValoresDiagramas, 2, 3, 0.0f, a.AlturaValoresDiagramas, 0.5f);
    glNewList(kListaDiagramas, GL_COMPILE);
    if (Q == "FUNU" || Q == "REAC") {
        RepFuerzasNudos(k);
    } else {
        const int nl = std::max(a.NumeroColoresRango - 2, 1);
        const double bajo = a.LimitesClases[0], alto = a.LimitesClases[static_cast<std::size_t>(nl - 1)];
        const double divisor = std::min(std::max({std::abs(bajo), std::abs(alto), 1e-12}), 1e12);
        factores_diagrama.FactorDiagrama = static_cast<float>(
            escalas_dibujo.EscalaDiagramas * std::max(a.TamanoModelo / 5.0, 50.0 * a.LongPorPixel) / divisor);
        for (std::int32_t e = 1; e <= model::estado_modelo.NE; ++e) {
            std::int32_t seleccionado = 0;
            EstadoElemento("Seleccion", e, seleccionado);
            if (elemento_dibujado(e) && seleccionado == 0) diagrama_elemento(estilo, k, e, divisor);
        }
        if (ordenadas(estilo)) factores_diagrama.EscalaDibujada = factores_diagrama.FactorDiagrama;
    }
    glEndList();
}

}  // namespace view3d
