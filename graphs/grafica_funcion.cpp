// grafica_funcion.cpp: the drawing of one function graph into a panel of a graph window: the scale
// with 1-2-5 tick intervals, a world window of equal x and y pixel units, the titles, grid, axis box,
// zero lines and axis numbers (with a power-of-ten factor when needed), the markers, curves and bars
// of the functions and the value labels. Called by the graph routines of the graph windows; calls the
// graph definition (ajustes_funciones.cpp), the 2-D plot layer and the message routines.
// Blocks: reads and writes AjustesGrafica (automatic ranges, scale); reads PanelesFunciones, Paleta.
// Arrays: reads COFU, TPFU, CPFU, EPFU, NPFU, IPLI, IBAR; writes CXPC, CYPC; deletes LIPU.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "platform/fileio/fileio.h"
#include "store/bloques.h"
#include "store/informes.h"
#include "store/lineas_mensaje.h"
#include "store/mensajes.h"
#include "view3d/view3d.h"

namespace graphs {

PanelesFunciones paneles_funciones;
void reinicia_paneles_funciones() { paneles_funciones = {}; }

ServiciosGrafica servicios_grafica;

namespace {

constexpr float kTitulo = 0.068f;       // title size, fraction of the panel height
constexpr float kEjes = 0.06f;          // size of the axis titles and numbers
constexpr float kExponente = 0.05625f;  // size of the power-of-ten label
constexpr float kEtiqueta = 0.065f;     // size of the value labels
constexpr float kRelacion = 0.5f;       // character width over height
constexpr float kMarca = 0.025f;        // marker side, fraction of the x range
constexpr float kBarra = 0.05f;         // largest bar pitch, fraction of the x range
constexpr double kEnteroMaximo = 2147483647.0;
constexpr double kFraccionEntera = 1.0e-5;  // a tick whose fractional part is this small is whole
constexpr double kHolguraTicks = 1.0e-4;    // tick indices: ceil/floor of lo/d, hi/d with this slack
constexpr int kTicksMaximos = 1000;         // a scale never gives more; more means a broken interval
constexpr int kAnchoLinea = 80;
constexpr int kAnchoFaltan = 46;
constexpr int kAnchoAviso = 40;
constexpr int kAnchoLimites = 62;

// Element (j, i) of an NPT x NF array, 1-based.
std::size_t en(int j, int i, int NPT) {
    return static_cast<std::size_t>(j - 1) + static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(NPT);
}

// One message line shown `ancho` columns wide.
void avisa(std::string_view modo, std::string_view linea, int ancho) {
    store::avisos_lineas_fatales(modo, {linea}, ancho);
}

// "(lo,hi)" message: the template, the two values with 4 decimals in columns 41-50 and 52-61.
void avisa_valores(std::string_view modo, std::string_view plantilla, float lo, float hi) {
    std::array<char, kAnchoLimites> linea{};
    linea.fill(' ');
    std::ranges::copy(plantilla.substr(0, 40), linea.begin());
    static_cast<void>(store::eslir(lo, 41, 10, 4, linea, "D"));
    linea[50] = ',';
    static_cast<void>(store::eslir(hi, 52, 10, 4, linea, "D"));
    linea[61] = ')';
    avisa(modo, std::string_view(linea.data(), linea.size()), kAnchoLimites);
}

// "Numero de barras mal": the count in columns 36-39; style 1 ends "!", style 2 "(" ... ")".
void avisa_barras(int n, bool rango) {
    std::array<char, kAnchoAviso> linea{};
    linea.fill(' ');
    std::ranges::copy(kBarrasMal, linea.begin());
    linea[34] = rango ? '(' : '!';
    static_cast<void>(store::eslii(n, 36, 4, linea, "D"));
    if (rango) linea[39] = ')';
    avisa("ATENCION", std::string_view(linea.data(), linea.size()), kAnchoAviso);
}

// One record of the errors file in list-directed form.
void registra_error(std::initializer_list<fileio::Elemento> elementos) {
    if (store::ficheros.IUERR > 0) static_cast<void>(fileio::escribe_libre(store::ficheros.IUERR, elementos));
}

// Tick indices k = first..last of the multiples k d within [lo, hi]; false when there are none or the
// interval cannot give ticks.
bool ticks(float lo, float hi, float d, int& primero, int& ultimo) {
    if (!(d > 0.0f) || !std::isfinite(d) || !std::isfinite(lo) || !std::isfinite(hi)) return false;
    const double p = std::ceil(static_cast<double>(lo) / d - kHolguraTicks);
    const double u = std::floor(static_cast<double>(hi) / d + kHolguraTicks);
    if (u < p || u - p > kTicksMaximos || std::fabs(p) > kEnteroMaximo || std::fabs(u) > kEnteroMaximo)
        return false;
    primero = static_cast<int>(p);
    ultimo = static_cast<int>(u);
    return true;
}

// A line of two points in world units.
void segmento(int tipo, int color, float x0, float y0, float x1, float y1, float ancho) {
    const std::array<float, 2> x{x0, x1}, y{y0, y1};
    PkF_linea(tipo, color, 2, x, y, ancho);
}

// The tick interval of a range from the interval asked: > 0 at least that, < 0 the 1-2-5 step, 0 one
// interval over the range.
float intervalo(float rango, float pedido) {
    const auto paso = static_cast<float>(paso_escala(static_cast<double>(rango) / 10.0));
    if (pedido > 0.0f) return std::max(pedido, paso);
    if (pedido < 0.0f) return paso;
    return rango;
}

// The automatic range of data extent lo..hi widened by `margen` of it on each side; an empty extent
// (only 0..0 comes here) becomes -1..1 around its value.
void rango_automatico(float lo, float hi, float margen, float& minimo, float& maximo) {
    const float d = hi - lo;
    if (d == 0.0f) {
        minimo = lo - 1.0f;
        maximo = hi + 1.0f;
        return;
    }
    minimo = lo - margen * d;
    maximo = hi + margen * d;
}

// MODORANGO of one drawing: "TODO" both ranges automatic, "X", "Y", or blank (neither).
std::string_view modo_rango() {
    const AjustesGrafica& a = ajustes_grafica;
    const bool xa = a.TR_X == "AUTO", xd = a.TR_X == "DADO", ya = a.TR_Y == "AUTO", yd = a.TR_Y == "DADO";
    if (xa && ya) return "TODO";
    if (xa && yd) return "X";
    if (xd && ya) return "Y";
    return "";
}

// The digits of x >= 0: the smallest e >= 0 with 10^e above it.
int cifras(double x) {
    int e = 0;
    while (e < 40 && std::pow(10.0, e) <= x) ++e;
    return e;
}

// Width of a bar of n bars at world abscissae x: 0.05 of the x range, or the smallest gap (the first
// taken as x(2) - x(1), the others absolute) when smaller.
float ancho_barra(int n, std::span<const float> x) {
    const AjustesGrafica& a = ajustes_grafica;
    float b = kBarra * (a.XMAX - a.XMIN) * a.B;
    if (n >= 2) b = std::min(b, x[1] - x[0]);
    for (int k = 2; k < n; ++k)
        b = std::min(b, std::fabs(x[static_cast<std::size_t>(k)] - x[static_cast<std::size_t>(k - 1)]));
    return b;
}

// One bar from y0 to y1 at abscissa x, 0.8 b wide: filled, then outlined.
void barra(float x, float b, float y0, float y1, int tipo, int color, int relleno, int color_relleno) {
    const std::array<float, 5> bx{x - 0.4f * b, x + 0.4f * b, x + 0.4f * b, x - 0.4f * b, x - 0.4f * b};
    const std::array<float, 5> by{y0, y0, y1, y1, y0};
    PkF_relleno(relleno, color_relleno, 5, bx, by);
    PkF_linea(tipo, color, 5, bx, by, 1.0f);
}

}  // namespace

// texto_grafica: every text of a graph goes through here: recorded for the tests, then drawn.
void texto_grafica(float x, float y, std::string_view texto, int n) {
    const std::string_view t =
        texto.substr(0, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(texto.size()))));
    if (servicios_grafica.texto_dibujado) servicios_grafica.texto_dibujado(x, y, t);
    PkF_texto(x, y, t, static_cast<int>(t.size()));
}

// paso_escala: the tick step of w by the 1-2-5 rule.
//   w [in] a tenth of a range
// Returns: the smallest of 2 10^(k-1), 5 10^(k-1), 10^k not below w, k the first from -36 up with
//          10^(k-1) <= w <= 10^k (0.3 -> 0.5, 7 -> 10, 1 -> 1); w itself when w <= 1e-37 or w > 1e36.
// Notes:   w is compared with a relative slack of 1e-6, so that a single-precision tenth (0.1f) is
//          still the power it stands for.
double paso_escala(double w) {
    if (w <= 1.0e-37 || w > 1.0e36) return w;
    const double v = w * (1.0 - 1.0e-6);
    const int k = static_cast<int>(std::ceil(std::log10(v)));
    const double base = std::pow(10.0, k - 1);
    for (const double m : {2.0, 5.0, 10.0})
        if (m * base >= v) return m * base;
    return 10.0 * base;
}

// MPARFU = Magnitudes y PARametros de la FUNcion: the panel's viewport, the data extents of COFU, the
// automatic ranges, the borders and the tick intervals of the graph being drawn.
//   panel      [in] 1..8, a rectangle of PanelesFunciones
//   modo_rango [in] "TODO" both ranges automatic, "X" or "Y" that one, blank neither
// Store:   reads COFU (its extents are 0 when it does not exist).
// Blocks:  reads PanelesFunciones; writes AjustesGrafica (XMIN, XMAX, YMIN, YMAX when automatic; bx,
//          by, sx, sy).
// Notes:   an automatic range is the data extent (its lower end 0 when the extent is one value) widened
//          by MARGENX/MARGENY of it on each side; an empty one (all 0) becomes -1..1. A store failure
//          raises ERRIRR("MPARFU"): the ranges of the settings and the previous scale stay.
void MPARFU(int panel, std::string_view modo_rango) {
    AjustesGrafica& a = ajustes_grafica;
    const auto& p = paneles_funciones.panel[static_cast<std::size_t>(panel - 1)];
    PkF_vista(p[1], p[3], p[2], p[0]);
    float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
    int existe = 0;
    if (store::EXISTE(kCoordenadasFuncion, existe) != 0) {
        store::ERRIRR("MPARFU");
        return;
    }
    if (existe != 0) {
        int npt = 0, dos = 0, nf = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        if (store::TAMANO(kCoordenadasFuncion, npt, dos, nf, tipo, palabras) != 0) {
            store::ERRIRR("MPARFU");
            return;
        }
        const auto cofu = store::vista<float>(kCoordenadasFuncion);
        xmin = xmax = cofu[0];
        ymin = ymax = cofu[static_cast<std::size_t>(npt)];
        for (int i = 0; i < nf; ++i)
            for (int j = 0; j < npt; ++j) {
                const std::size_t c = static_cast<std::size_t>(j) + 2 * static_cast<std::size_t>(npt * i);
                xmin = std::min(xmin, cofu[c]);
                xmax = std::max(xmax, cofu[c]);
                ymin = std::min(ymin, cofu[c + static_cast<std::size_t>(npt)]);
                ymax = std::max(ymax, cofu[c + static_cast<std::size_t>(npt)]);
            }
    }
    if (xmin == xmax) xmin = 0.0f;
    if (ymin == ymax) ymin = 0.0f;
    if (store::iguales(modo_rango, "TODO") || store::iguales(modo_rango, "X"))
        rango_automatico(xmin, xmax, a.MARGENX, a.XMIN, a.XMAX);
    if (store::iguales(modo_rango, "TODO") || store::iguales(modo_rango, "Y"))
        rango_automatico(ymin, ymax, a.MARGENY, a.YMIN, a.YMAX);
    a.bx = a.BORDEX * (a.XMAX - a.XMIN) * 0.5f;
    a.by = a.BORDEY * (a.YMAX - a.YMIN) * 0.5f;
    a.sx = intervalo(a.XMAX - a.XMIN, a.INGX);
    a.sy = intervalo(a.YMAX - a.YMIN, a.INGY);
}

// DibujaGrafica = DIBUJA una GRAFICA: one function graph into a panel of the current graph window.
//   tabla, disposicion, NF, funciones, NPT, puntos, abscisa, factor [in] the table and its use (MFUNDI)
//   panel    [in] 1..8, the rectangle of PanelesFunciones
//   redibuja [in] not 0: the panel's world window is filled with the graph background (FondoF) first
//   fallo    [out] 0 once the drawing starts; 1 the scale is unusable (nothing drawn)
// Store:   builds and deletes the graph definition (MFUNDI, MFUNBO); deletes LIPU. May move arrays.
// Blocks:  reads and writes AjustesGrafica; writes EstadoCapa2D (viewport, world window, font).
// Notes:   with redibuja 0 and EJES, FUNC and ETIQ off nothing happens (fallo untouched). An unusable
//          scale (B not positive and finite: reversed or empty given ranges, an empty panel) writes
//          " **ERROR**. Factor de escala en x mal", the table and the ranges to the errors file.
void DibujaGrafica(std::string_view tabla, std::string_view disposicion, int NF,
                   std::span<const std::int32_t> funciones, int NPT, std::span<const std::int32_t> puntos,
                   std::string_view abscisa, int panel, float factor, int redibuja, int& fallo) {
    VERIFICA(panel >= 1 && panel <= 8, "el panel es de 1 a 8");
    AjustesGrafica& a = ajustes_grafica;
    if (redibuja == 0 && a.EJES == 0 && a.FUNC == 0 && a.ETIQ == 0) return;
    fallo = 0;
    if (MFUNDI(tabla, disposicion, NF, funciones, NPT, puntos, abscisa, factor) != 0) {
        MFUNBO();
        return;
    }
    MPARFU(panel, modo_rango());
    const auto& p = paneles_funciones.panel[static_cast<std::size_t>(panel - 1)];
    const float aspecto = (p[0] - p[2]) / (p[3] - p[1]);
    const float B = (a.YMAX - a.YMIN + 2.0f * a.by) / (a.XMAX - a.XMIN + 2.0f * a.bx) / aspecto;
    if (!(B > 0.0f) || !std::isfinite(B)) {
        fallo = 1;
        registra_error({"**ERROR**. Factor de escala en x mal"});
        registra_error({"Funcion: *", store::recorta(tabla), "*"});
        registra_error({"fymax=", a.YMAX, "   fymin=", a.YMIN});
        registra_error({"fxmax=", a.XMAX, "   fxmin=", a.XMIN});
        MFUNBO();
        return;
    }
    a.B = B;
    a.X1 = (a.XMIN - a.bx) * B;
    a.X2 = (a.XMAX + a.bx) * B;
    a.Y1 = a.YMIN - a.by;
    a.Y2 = a.YMAX + a.by;
    PkF_proyeccion(a.X1, a.X2, a.Y1, a.Y2);
    if (redibuja != 0) {
        const std::array<float, 4> x{a.X1, a.X2, a.X2, a.X1}, y{a.Y1, a.Y1, a.Y2, a.Y2};
        PkF_relleno(1, view3d::paleta.FondoF.numero, 4, x, y);
    }
    if (a.EJES != 0) DIBEJES();
    if (a.FUNC != 0) dibufu(NF, NPT);
    if (a.ETIQ != 0) METIPU(NF, NPT);
    MFUNBO();
}

// DIBEJES = DIBuja los EJES: titles, grid, axis box and zero lines, then the numbers of x and y.
// Blocks:  reads AjustesGrafica.
void DIBEJES() {
    TITULOS();
    REJILLA();
    MARCOEJES();
    ETEJE("X");
    ETEJE("Y");
}

namespace {

// The size of a text of n characters drawn along `largo` pixels: `tamano` (a fraction of the panel's
// height), or the largest size whose characters (kRelacion as wide as high) put the n of them within
// largo when at `tamano` they would not; a centred title wider than its panel ran off both its sides.
float tamano_que_cabe(float tamano, int n, float largo) {
    const float alto_vista = estado_capa_2d.vista[3] - estado_capa_2d.vista[2];
    const int alto = static_cast<int>(alto_vista * tamano + 0.5f);
    if (n <= 0 || !(alto_vista > 0.0f) || static_cast<float>(n * static_cast<int>(alto * kRelacion)) <= largo)
        return tamano;
    const int ancho =
        std::max(1, static_cast<int>(largo / static_cast<float>(n)));  // whole pixels a character
    // the height whose width truncates to `ancho`: 2 ancho + 1 pixels, as pkF_creaFuente rounds it
    return std::min(tamano, (static_cast<float>(ancho) / kRelacion + 0.5f) / alto_vista);
}

}  // namespace

// dispone_titulo_x: the x title and its note laid out on the row of the x title: both in one font, the
// size that puts the pair (with one character between them) within the panel's width, the note's left end
// one character past the title's right end as PkF_extension measures them, the pair centred on the plot
// (without a note the title alone, centred as before).
// Blocks:  reads AjustesGrafica; sets the font of the x title (pkF_creaFuente, centred, above).
TituloEjeX dispone_titulo_x() {
    const AjustesGrafica& a = ajustes_grafica;
    TituloEjeX t;
    const int nota = a.LNOTAX > 0 ? a.LNOTAX + 1 : 0;  // the note and the blank before it
    const auto& v = estado_capa_2d.vista;
    pkF_creaFuente(a.TTEJ, a.CTEJ, 2, 5, 0.0f, tamano_que_cabe(kEjes, a.LEJEX + nota, v[1] - v[0]),
                   kRelacion);
    t.y = a.YMIN - a.by + 0.07f * kEjes * (a.Y2 - a.Y1);
    const auto ancho = [&](std::string_view texto, int n) {
        std::array<float, 4> cx{}, cy{};
        PkF_extension(0.0f, t.y, texto, cx, cy, n);
        return cx[1] - cx[0];
    };
    const float ancho_nota = a.LNOTAX > 0 ? ancho(a.NOTAX.vista(), a.LNOTAX) : 0.0f;
    const float hueco = a.LNOTAX > 0 ? ancho(" ", 1) : 0.0f;
    const float ancho_titulo = ancho(a.EJEX.vista(), a.LEJEX);
    const float izquierda = (a.XMIN + a.XMAX) / 2.0f * a.B - (ancho_titulo + hueco + ancho_nota) / 2.0f;
    t.x_titulo = izquierda + ancho_titulo / 2.0f;
    t.x_nota = izquierda + ancho_titulo + hueco + ancho_nota / 2.0f;
    return t;
}

// TITULOS: the graph title centred at the top (size 0.068, black), the x title and its note centred on
// the bottom edge of the world window (dispone_titulo_x), the y title turned 90 degrees near its left edge
// (size 0.06, CTEJ). A title longer than the panel's width (the y title: height) is written smaller, so as
// to fit it whole.
// Blocks:  reads AjustesGrafica.
void TITULOS() {
    const AjustesGrafica& a = ajustes_grafica;
    const float h = kEjes * (a.Y2 - a.Y1);
    const float centro_x = (a.XMIN + a.XMAX) / 2.0f * a.B;
    const auto& v = estado_capa_2d.vista;
    const float ancho = v[1] - v[0], alto = v[3] - v[2];
    pkF_creaFuente(a.TTEJ, view3d::paleta.Negro, 2, 1, 0.0f, tamano_que_cabe(kTitulo, a.LROTU, ancho),
                   kRelacion);
    texto_grafica(centro_x, a.YMAX + a.by - 0.4f * kTitulo * (a.Y2 - a.Y1), a.ROTU.vista(), a.LROTU);
    const TituloEjeX x = dispone_titulo_x();
    texto_grafica(x.x_titulo, x.y, a.EJEX.vista(), a.LEJEX);
    if (a.LNOTAX > 0) texto_grafica(x.x_nota, x.y, a.NOTAX.vista(), a.LNOTAX);
    pkF_creaFuente(a.TTEJ, a.CTEJ, 2, 1, 90.0f, tamano_que_cabe(kEjes, a.LEJEY, alto), kRelacion);
    texto_grafica((a.XMIN - a.bx) * a.B + 0.3f * h, (a.YMIN + a.YMAX) / 2.0f, a.EJEY.vista(), a.LEJEY);
}

// REJILLA: at each x tick a line up from YMIN over PORX of the plot height (and across the zero line
// over the same length when y = 0 is inside); at each y tick a line from XMIN over PORY of the plot
// width (and across x = 0 likewise). Line type TLEJ, colour CLGR, width 1.
// Blocks:  reads AjustesGrafica.
void REJILLA() {
    const AjustesGrafica& a = ajustes_grafica;
    int primero = 0, ultimo = 0;
    if (ticks(a.XMIN, a.XMAX, a.sx, primero, ultimo)) {
        const float L = (a.YMAX - a.YMIN) * a.PORX;
        for (int k = primero; k <= ultimo; ++k) {
            const float x = static_cast<float>(k) * a.sx * a.B;
            segmento(a.TLEJ, a.CLGR, x, a.YMIN, x, a.YMIN + L, 1.0f);
            if (a.YMIN < 0.0f && a.YMAX > 0.0f)
                segmento(a.TLEJ, a.CLGR, x, std::max(a.YMIN, -L), x, std::min(a.YMAX, L), 1.0f);
        }
    }
    if (ticks(a.YMIN, a.YMAX, a.sy, primero, ultimo)) {
        const float U = (a.XMAX - a.XMIN) * a.PORY * a.B;
        for (int k = primero; k <= ultimo; ++k) {
            const float y = static_cast<float>(k) * a.sy;
            segmento(a.TLEJ, a.CLGR, a.XMIN * a.B, y, (a.XMIN + (a.XMAX - a.XMIN) * a.PORY) * a.B, y, 1.0f);
            if (a.XMIN < 0.0f && a.XMAX > 0.0f)
                segmento(a.TLEJ, a.CLGR, std::max(a.XMIN * a.B, -U), y, std::min(a.XMAX * a.B, U), y, 1.0f);
        }
    }
}

// MARCOEJES = MARCO de los EJES: the box XMIN..XMAX x YMIN..YMAX (width 1) and the zero lines inside
// it (width 2), line type TLEJ, colour CLEJ.
// Blocks:  reads AjustesGrafica.
void MARCOEJES() {
    const AjustesGrafica& a = ajustes_grafica;
    const float x0 = a.XMIN * a.B, x1 = a.XMAX * a.B;
    const std::array<float, 5> x{x0, x1, x1, x0, x0}, y{a.YMIN, a.YMIN, a.YMAX, a.YMAX, a.YMIN};
    PkF_linea(a.TLEJ, a.CLEJ, 5, x, y, 1.0f);
    if (a.YMIN < 0.0f && a.YMAX > 0.0f) segmento(a.TLEJ, a.CLEJ, x0, 0.0f, x1, 0.0f, 2.0f);
    if (a.XMIN < 0.0f && a.XMAX > 0.0f) segmento(a.TLEJ, a.CLEJ, 0.0f, a.YMIN, 0.0f, a.YMAX, 2.0f);
}

// ETEJE = ETiquetas del EJE: the numbers at the ticks of one axis.
//   eje [in] "X": centred below each tick of the x axis; "Y": right-aligned in the right border at
//            the height of each tick
// Blocks:  reads AjustesGrafica.
// Notes:   room L = the characters that fit into one x interval less a twentieth of one, or into the
//          right border (2..9).
//          Whole ticks (|v| <= 2147483647, fraction <= 1e-5) are integers of width nd (the digits of
//          the widest, a minus counted); others have W = L and D = L - nd - 2 decimals. Whole ticks with
//          nd > L, or others with D <= 0, are divided by 10^nd (L - 2 decimals) and EXPEJE shows the
//          factor; otherwise D > 2 becomes 2 (W = nd + 4) over a tick span of 1 or more, else D > 6
//          becomes 6 (W = nd + 8). A number that cannot be written is skipped. Another axis letter
//          writes "**ERROR**", "Eje *e* no definido" to the errors file and raises ERRIRR("ETEJE").
void ETEJE(std::string_view eje) {
    const AjustesGrafica& a = ajustes_grafica;
    const bool es_x = store::iguales(eje, "X");
    if (!es_x && !store::iguales(eje, "Y")) {
        registra_error({"**ERROR**"});
        registra_error({"Eje *", eje, "* no definido"});
        store::ERRIRR("ETEJE");
        return;
    }
    const float d = es_x ? a.sx : a.sy;
    int primero = 0, ultimo = 0;
    if (!ticks(es_x ? a.XMIN : a.YMIN, es_x ? a.XMAX : a.YMAX, d, primero, ultimo)) return;
    const float h = kEjes * (a.Y2 - a.Y1), hw = h / 2.0f;
    int L = static_cast<int>(es_x ? a.B * a.sx / hw - 0.05f : a.bx * a.B / hw);
    L = std::min(L <= 2 ? 2 : L, 9);
    bool enteros = true;
    for (int k = primero; k <= ultimo; ++k) {
        const double v = static_cast<double>(k) * d;
        enteros = enteros && std::fabs(v) <= kEnteroMaximo && std::fabs(v - std::trunc(v)) <= kFraccionEntera;
    }
    const double mayor = static_cast<double>(ultimo) * d, menor = static_cast<double>(primero) * d;
    const int nd = std::max(cifras(std::fabs(mayor)), cifras(std::fabs(menor)) + (menor < 0.0 ? 1 : 0));
    int W = nd, D = 0;
    if (!enteros) {
        W = L;
        D = L - nd - 2;
    }
    const bool potencia = enteros ? nd > L : D <= 0;
    if (potencia) {
        D = L - 2;
    } else if (!enteros && D > 2) {
        if (std::fabs(static_cast<double>(ultimo - primero) * d) >= 1.0) {
            D = 2;
            W = nd + 4;
        } else if (D > 6) {
            D = 6;
            W = nd + 8;
        }
    }
    W = std::min(W, kAnchoLinea);
    const double escala = potencia ? std::pow(10.0, nd) : 1.0;
    if (es_x)
        pkF_creaFuente(a.TTEJ, a.CTEJ, 2, 1, 0.0f, kEjes, kRelacion);
    else
        pkF_creaFuente(a.TTEJ, a.CTEJ, 3, 3, 0.0f, kEjes, kRelacion);
    for (int k = primero; k <= ultimo; ++k) {
        std::array<char, kAnchoLinea> linea{};
        linea.fill(' ');
        const double v = static_cast<double>(k) * d;
        const int estado = potencia ? store::eslir(static_cast<float>(v / escala), 1, W, D, linea, "D")
                           : enteros
                               ? store::eslii(static_cast<std::int32_t>(std::lround(v)), 1, W, linea, "D")
                               : store::eslir(static_cast<float>(v), 1, W, D, linea, "D");
        if (estado != 0) continue;
        const std::string_view texto(linea.data(), static_cast<std::size_t>(std::max(W, 0)));
        if (es_x)
            texto_grafica(static_cast<float>(v) * a.B, a.YMIN - 0.2f * h, texto, W);
        else
            texto_grafica(a.X2 - 0.4f * h, static_cast<float>(v), texto, W);
    }
    if (potencia) EXPEJE(eje, nd);
}

// EXPEJE = EXPonente del EJE: the factor "*10" and its exponent of an axis's numbers (size 0.05625):
// x: both centred near the lower right corner; y: above the upper right corner of the box.
//   eje [in] "X" or "Y"; exponente [in] e >= 0
// Blocks:  reads AjustesGrafica.
// Notes:   the exponent is e right-aligned in 2 columns (e < 10), 3 (e < 100) or 4, "+" in the first
//          when e >= 0; a failure to write it raises ERRIRR("EXPEJE").
void EXPEJE(std::string_view eje, int exponente) {
    const AjustesGrafica& a = ajustes_grafica;
    const float hE = kExponente * (a.Y2 - a.Y1);
    const int w = exponente < 10 ? 2 : exponente < 100 ? 3 : 4;
    std::array<char, 4> linea{};
    linea.fill(' ');
    if (store::eslii(exponente, 1, w, linea, "D") != 0) {
        store::ERRIRR("EXPEJE");
        return;
    }
    if (exponente >= 0) linea[0] = '+';
    const std::string_view e(linea.data(), static_cast<std::size_t>(w));
    if (store::iguales(eje, "X")) {
        pkF_creaFuente(a.TTEJ, a.CTEJ, 2, 1, 0.0f, kExponente, kRelacion);
        const float y = a.YMIN - a.by + 2.01f * hE;
        texto_grafica(a.XMAX * a.B - hE / 2.0f, y, "*10", 3);
        texto_grafica(a.XMAX * a.B + hE / 2.0f, y, e, w);
    } else {
        pkF_creaFuente(a.TTEJ, a.CTEJ, 1, 1, 0.0f, kExponente, kRelacion);
        texto_grafica(a.XMAX * a.B + 0.01f * hE, a.YMAX + hE, "*10", 3);
        texto_grafica(a.XMAX * a.B + 1.51f * hE, a.YMAX + hE, e, w);
    }
}

// dibufu = DIBUja las FUnciones: for each function its markers (side 0.025 of the x range), its curve
// (when it has more than one point and its curve switch is on) and its bars: style 1 from the base
// line; style 2 from this function's ordinates to the next's when that one has style 2 too (the next
// is then not drawn); style 2 on the last function draws no bars.
//   NF, NPT [in] the graph's functions and points
// Store:   reads COFU, TPFU, CPFU, IPLI, IBAR; writes CXPC, CYPC (world units).
// Blocks:  reads AjustesGrafica.
// Notes:   the first of COFU, CXPC, CYPC, TPFU, CPFU, IPLI, IBAR that is missing gives "* ATENCION *
//          Faltan datos de la funcion (name)" and nothing is drawn; a store failure ERRIRR("dibufu").
void dibufu(int NF, int NPT) {
    const AjustesGrafica& a = ajustes_grafica;
    for (const store::Nombre n : {kCoordenadasFuncion, kXMundo, kYMundo, kTiposPunto, kColoresPunto,
                                  kLineasFuncion, kBarrasFuncion}) {
        int existe = 0;
        if (store::EXISTE(n, existe) != 0) {
            store::ERRIRR("dibufu");
            return;
        }
        if (existe == 0) {
            avisa("ATENCION", std::string(kFaltanDatos) + std::string(n.vista()) + ")", kAnchoFaltan);
            return;
        }
    }
    const auto cofu = store::vista<const float>(kCoordenadasFuncion);
    const auto cx = store::vista<float>(kXMundo);
    const auto cy = store::vista<float>(kYMundo);
    const auto tpfu = store::vista<const std::int32_t>(kTiposPunto);
    const auto cpfu = store::vista<const std::int32_t>(kColoresPunto);
    const auto ipli = store::vista<const std::int32_t>(kLineasFuncion);
    const auto ibar = store::vista<const std::int32_t>(kBarrasFuncion);
    const auto npt = static_cast<std::size_t>(NPT);
    for (int i = 1; i <= NF; ++i)
        for (int j = 1; j <= NPT; ++j) {
            const std::size_t c = static_cast<std::size_t>(j - 1) + 2 * npt * static_cast<std::size_t>(i - 1);
            cx[en(j, i, NPT)] = cofu[c] * a.B;
            cy[en(j, i, NPT)] = cofu[c + npt];
        }
    const float s = kMarca * (a.XMAX - a.XMIN) * a.B;
    const auto columna = [&](std::span<float> v, int i) { return v.subspan(en(1, i, NPT), npt); };
    for (int i = 1; i <= NF; ++i) {
        for (int j = 1; j <= NPT; ++j)
            PkF_marca(tpfu[en(j, i, NPT)], cpfu[en(j, i, NPT)], s, cx[en(j, i, NPT)], cy[en(j, i, NPT)]);
        const std::size_t l = 3 * static_cast<std::size_t>(i - 1), b = 6 * static_cast<std::size_t>(i - 1);
        if (NPT > 1 && ipli[l] != 0)
            PkF_linea(ipli[l + 2], ipli[l + 1], NPT, columna(cx, i), columna(cy, i), 1.0f);
        if (ibar[b] == 1) {
            barra1(NPT, columna(cx, i), columna(cy, i), ibar[b + 1], ibar[b + 2], ibar[b + 3], ibar[b + 5]);
        } else if (ibar[b] == 2 && i < NF && ibar[b + 6] == 2) {
            barra2(NPT, columna(cx, i), columna(cy, i), columna(cy, i + 1), ibar[b + 1], ibar[b + 2],
                   ibar[b + 3], ibar[b + 5]);
            ++i;
        }
    }
}

// barra1: one bar per point from the base line (0 when the y range spans it, else the range end
// nearest 0) to the point, 0.8 b wide (b: ancho of the bars), filled then outlined.
//   n [in] points; x, y [in] world coordinates; tipo, color [in] outline; relleno, color_relleno [in] fill
// Blocks:  reads AjustesGrafica.
// Notes:   n < 1 gives "* ATENCION * Numero de barras mal !" with n; limits that compare neither way
//          "* ATENCION * Limites de la funcion mal (YMIN,YMAX)"; no bars then.
void barra1(int n, std::span<const float> x, std::span<const float> y, int tipo, int color, int relleno,
            int color_relleno) {
    const AjustesGrafica& a = ajustes_grafica;
    if (n < 1) {
        avisa_barras(n, false);
        return;
    }
    float base = 0.0f;
    if (a.YMIN < 0.0f && a.YMAX > 0.0f)
        base = 0.0f;
    else if (a.YMIN >= 0.0f)
        base = a.YMIN;
    else if (a.YMAX <= 0.0f)
        base = a.YMAX;
    else {
        avisa_valores("ATENCION", kLimitesMal, a.YMIN, a.YMAX);
        return;
    }
    const float b = ancho_barra(n, x);
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k)
        barra(x[k], b, base, y[k], tipo, color, relleno, color_relleno);
}

// barra2: one bar per point from y1 (lower) to y2 (upper), 0.8 b wide, filled then outlined.
//   n [in] points; x, y1, y2 [in] world coordinates; the styles as barra1
// Blocks:  reads AjustesGrafica.
// Notes:   n < 1 gives "* ATENCION * Numero de barras mal (n)" and YMIN > YMAX "Limites de la funcion
//          mal"; no bars then. A point whose lower value exceeds its upper one ends the bars with the
//          SEGUIR message "* ATENCION * Minimo mayor que el maximo(lower,upper)".
void barra2(int n, std::span<const float> x, std::span<const float> y1, std::span<const float> y2, int tipo,
            int color, int relleno, int color_relleno) {
    const AjustesGrafica& a = ajustes_grafica;
    if (n < 1) {
        avisa_barras(n, true);
        return;
    }
    if (!(a.YMIN <= a.YMAX)) {
        avisa_valores("ATENCION", kLimitesMal, a.YMIN, a.YMAX);
        return;
    }
    const float b = ancho_barra(n, x);
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
        if (y1[k] > y2[k]) {
            avisa_valores("SEGUIR", kMinimoMayor, y1[k], y2[k]);
            return;
        }
        barra(x[k], b, y1[k], y2[k], tipo, color, relleno, color_relleno);
    }
}

// METIPU = Muestra las ETIquetas de los PUntos: the 8-character value label of each point, starting at
// the point and standing above it (size 0.065, CTEJ); with LIPU only the listed table indices of each
// function, in increasing order. LIPU is deleted afterwards.
//   NF, NPT [in] the graph's functions and points
// Store:   reads NPFU, CXPC, CYPC, EPFU, LIPU; deletes LIPU.
// Blocks:  reads AjustesGrafica.
// Notes:   the first of NPFU, CXPC, CYPC, EPFU that is missing gives "* ATENCION * Funcion no definida
//          (name)" and no labels (LIPU stays); functions beyond LIPU's columns get no labels; a store
//          failure raises ERRIRR("METIPU").
void METIPU(int NF, int NPT) {
    const AjustesGrafica& a = ajustes_grafica;
    int hay_lista = 0;
    if (store::EXISTE(kPuntosMarcados, hay_lista) != 0) {
        store::ERRIRR("METIPU");
        return;
    }
    for (const store::Nombre n : {kPuntosTabla, kXMundo, kYMundo, kEtiquetasPunto}) {
        int existe = 0;
        if (store::EXISTE(n, existe) != 0) {
            store::ERRIRR("METIPU");
            return;
        }
        if (existe == 0) {
            avisa("ATENCION", std::string(kFuncionNoDefinida) + std::string(n.vista()) + ")", kAnchoAviso);
            return;
        }
    }
    int R = 0, nc = 0, np = 0, M = 0, columnas_lista = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::TAMANO(kPuntosTabla, R, nc, np, tipo, palabras) != 0 ||
        (hay_lista != 0 && store::TAMANO(kPuntosMarcados, M, columnas_lista, np, tipo, palabras) != 0)) {
        store::ERRIRR("METIPU");
        return;
    }
    {
        const auto npfu = store::vista<const std::int32_t>(kPuntosTabla);
        const auto cx = store::vista<const float>(kXMundo);
        const auto cy = store::vista<const float>(kYMundo);
        const auto epfu = store::vista<const store::Texto<8>>(kEtiquetasPunto);
        const auto lipu = hay_lista != 0 ? store::vista<const std::int32_t>(kPuntosMarcados)
                                         : std::span<const std::int32_t>{};
        pkF_creaFuente(a.TTEJ, a.CTEJ, 1, 5, 0.0f, kEtiqueta, kRelacion);
        for (int i = 1; i <= std::min(NF, nc); ++i) {
            if (hay_lista != 0 && i > columnas_lista) break;
            int l = 1;
            for (int k = 1; k <= R; ++k) {
                if (hay_lista != 0 && k != lipu[en(l, i, M)]) continue;
                const int p = npfu[en(k, i, R)];
                if (p >= 1 && p <= NPT)
                    texto_grafica(cx[en(p, i, NPT)], cy[en(p, i, NPT)], epfu[en(p, i, NPT)].vista(), 8);
                if (hay_lista != 0 && l < M) ++l;
            }
        }
    }
    if (hay_lista != 0 && store::BORRA(kPuntosMarcados) != 0) store::ERRIRR("METIPU");
}

}  // namespace graphs
