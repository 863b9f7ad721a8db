// graficas_evolucion.cpp: the evolution graphs of an optimisation run in the panels of a graph window:
// the shared settings, the iteration axis and the order of the graphs (ERG_FUNS), the objective
// (REP_FOB), the design variables with their range charts (REP_VPR, REP_VGE, REP_VGU) and the objective
// sensitivities (REP_SFO), with the range and redraw rules every evolution graph follows. Called by
// MFUNS; calls the plot settings (PkF_orden) and DibujaGrafica, the restriction graphs and the store.
// Blocks: EstadoEvolucion, RangosEvolucion, store::EstadoAuxiliar (PRIMSEN), Configuracion.IDIOMA.
// Arrays: reads EVFOBJ, EVVARS, EVDFOB, VDIS, DMIN, DMAX, FOBJ, DFOB; writes LIFUN, LITER, LIVARS.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "graphs/graficas_aplazadas.h"
#include "graphs/graphs.h"
#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "problems/problems.h"
#include "store/store.h"
#include "view3d/view3d.h"

namespace graphs {

RangosEvolucion rangos_evolucion;
void reinicia_rangos_evolucion() { rangos_evolucion = {}; }

bool sin_dibujo = false;

namespace {

constexpr int kEjeInicial = 10, kCrecimientoEje = 5;
constexpr float kMargenRango = 0.05f;  // of the span, around a range chart
constexpr float kRangoVacio = 1.0f;    // an empty range becomes -1..1

void orden(std::string_view o, std::int32_t entero) { PkF_orden(o, entero, {}, "", 0); }
void orden(std::string_view o, std::string_view texto) {
    PkF_orden(o, 0, {}, texto, static_cast<int>(texto.size()));
}
void rangos(float x0, float x1, float y0, float y1) {
    PkF_orden("RANX", 0, {x0, x1}, "", 0);
    PkF_orden("RANY", 0, {y0, y1}, "", 0);
}

// Values desde..desde + n - 1 (1-based) of a double array, as many as it holds.
std::vector<double> copia(std::string_view nombre, int desde, int n) {
    const auto v = store::vista<const double>(nombre);
    std::vector<double> r;
    for (int j = desde; j < desde + n && j <= std::ssize(v); ++j)
        r.push_back(v[static_cast<std::size_t>(j - 1)]);
    return r;
}

}  // namespace

// dibuja_evolucion: a graph of functions (record columns or rows) over points of a list: LIFUN takes
// the functions, entry n of LITER takes n, and DibujaGrafica draws (copies of the lists, since the
// drawing may move arrays); nothing while the drawing is put off (sin_dibujo).
void dibuja_evolucion(std::string_view tabla, std::string_view disposicion,
                      const std::vector<std::int32_t>& funciones, const std::vector<std::int32_t>& puntos,
                      int panel, float escala, int redibuja) {
    if (sin_dibujo) return;
    const auto LIFUN = store::vista<std::int32_t>(kListaFunciones);
    if (funciones.empty() && !LIFUN.empty()) LIFUN[0] = 1;
    for (std::size_t i = 0; i < funciones.size() && i < LIFUN.size(); ++i) LIFUN[i] = funciones[i];
    int fallo = 0;
    DibujaGrafica(tabla, disposicion, static_cast<int>(funciones.size()), funciones,
                  static_cast<int>(puntos.size()), puntos, "ORDEN ", panel, escala, redibuja, fallo);
}

// leyenda_funciones: the entries laid out in columns from the panel's top left corner, each a line three
// characters long in the function's colour (kCicloFunciones, by its place in the graph) and its name one
// character after it; the characters 0.06 of the panel's height, smaller when the entries would not fit
// (down to 6 pixels; past that the last ones are left out; a panel whose characters would be smaller
// shows no legend). Panel and world window in pixels.
void leyenda_funciones(int panel, Grafica grafica, std::string_view prefijo,
                       const std::vector<std::int32_t>& numeros) {
    const std::array<float, 4> clave{static_cast<float>(numeros.size()),
                                     numeros.empty() ? 0.0f : static_cast<float>(numeros.front()),
                                     numeros.empty() ? 0.0f : static_cast<float>(numeros.back()), 0.0f};
    if (marca_redibujo(rango(grafica), clave) == 0 || sin_dibujo || numeros.empty()) return;
    std::vector<std::string> nombres;
    for (const std::int32_t k : numeros) nombres.push_back(std::string(prefijo) + std::to_string(k));
    constexpr float kTamano = 0.06f, kRelacionLeyenda = 0.5f, kMinimo = 6.0f;
    const auto& p = paneles_funciones.panel[static_cast<std::size_t>(panel - 1)];
    const float w = p[3] - p[1], h = p[0] - p[2];
    if (!(w > 0.0f) || !(h > 0.0f)) return;
    std::size_t largo = 1;
    for (const std::string& t : nombres) largo = std::max(largo, t.size());
    const auto n = static_cast<float>(nombres.size());
    float alto = std::floor(kTamano * h);
    int columnas = 1;
    for (;; alto -= 1.0f) {
        const float ancho = std::floor(alto * kRelacionLeyenda),
                    entrada = ancho * (static_cast<float>(largo) + 6.0f);
        columnas = std::max(1, static_cast<int>((w - ancho) / std::max(entrada, 1.0f)));
        if (std::ceil(n / static_cast<float>(columnas)) * 1.6f * alto + alto <= h || alto <= kMinimo) break;
    }
    if (alto < kMinimo) return;  // a panel too low for a legend that can be read
    PkF_vista(p[1], p[3], p[2], p[0]);
    PkF_proyeccion(0.0f, w, 0.0f, h);
    const std::array<float, 4> fx{0.0f, w, w, 0.0f}, fy{0.0f, 0.0f, h, h};
    PkF_relleno(1, view3d::paleta.FondoF.numero, 4, fx, fy);
    pkF_creaFuente(1, kColorNegro, 1, 3, 0.0f, alto / h, kRelacionLeyenda);
    const float ancho = static_cast<float>(estado_capa_2d.ancho), paso = 1.6f * alto;
    const float entrada = ancho * (static_cast<float>(largo) + 6.0f);
    const int filas = std::max(1, static_cast<int>((h - alto) / paso));
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        const int columna = static_cast<int>(i) / filas, fila = static_cast<int>(i) % filas;
        if (columna >= columnas) break;
        const float x = ancho + static_cast<float>(columna) * entrada;
        const float y = h - alto - static_cast<float>(fila) * paso;
        const std::array<float, 2> lx{x, x + 3.0f * ancho}, ly{y, y};
        PkF_linea(1, kCicloFunciones[i % kCicloFunciones.size()], 2, lx, ly, 2.0f);
        texto_grafica(x + 4.0f * ancho, y, nombres[i], static_cast<int>(nombres[i].size()));
    }
}

// The point list of an evolution graph: LITER entry k = k for k = 1..n (entry n set now).
std::vector<std::int32_t> iteraciones(int n) {
    const auto LITER = store::vista<std::int32_t>(kListaIteraciones);
    const int m = std::min(n, kFilasEvolucion);
    LITER[static_cast<std::size_t>(m - 1)] = m;
    std::vector<std::int32_t> r(static_cast<std::size_t>(m));
    for (int k = 1; k <= m; ++k) r[static_cast<std::size_t>(k - 1)] = k;
    return r;
}

std::vector<std::int32_t> secuencia(int desde, int n) {
    std::vector<std::int32_t> r;
    for (int j = desde; j < desde + n; ++j) r.push_back(j);
    return r;
}

// rango_valores: the ordinate range of a value graph over the scaled values.
//   r [in,out] the graph's bounds; valores [in] current values; escala [in] their scale
//   primero [in] true: the range is set from these values alone (the record's first row)
// Notes:   each value v counts with 0.8 v and 1.2 v, the smaller below and the larger above, whatever its
//          sign; the range only widens; an empty one becomes -1..1.
void rango_valores(RangoGrafica& r, std::span<const double> valores, float escala, bool primero) {
    bool vacio = primero;
    for (const double x : valores) {
        const float v = static_cast<float>(x) * escala;
        const float a = std::min(0.8f * v, 1.2f * v), b = std::max(0.8f * v, 1.2f * v);
        if (vacio) {
            r.inferior = a, r.superior = b, vacio = false;
        } else if (v < r.inferior || v > r.superior) {
            r.inferior = std::min(r.inferior, a), r.superior = std::max(r.superior, b);
        }
    }
    if (!(r.inferior < r.superior)) r.inferior = -kRangoVacio, r.superior = kRangoVacio;
}

// marca_redibujo: 1 when the range differs in any value from the one last drawn, which it becomes.
int marca_redibujo(RangoGrafica& r, const std::array<float, 4>& rango) {
    const int cambia = rango != r.ultimo ? 1 : 0;
    r.ultimo = rango;
    return cambia;
}

// textos_grafica: ROTU, EJEX and EJEY in Spanish (IDIOMA 1) or English (2); none for another language.
void textos_grafica(std::string_view titulo_es, std::string_view titulo_en, std::string_view x_es,
                    std::string_view x_en, std::string_view y_es, std::string_view y_en) {
    const std::int32_t idioma = store::configuracion.IDIOMA;
    if (idioma != 1 && idioma != 2) return;
    orden("ROTU", idioma == 1 ? titulo_es : titulo_en);
    orden("EJEX", idioma == 1 ? x_es : x_en);
    orden("EJEY", idioma == 1 ? y_es : y_en);
}

// textos_evolucion: textos_grafica of a graph over the iterations (abscissa "Iteraciones", in English
// x_en). When a run has had more iterations than the records hold, the abscissa ("Iteraciones:") has a
// note saying that the graph shows only the first ones and how many there were, so that a run's last
// designs are not taken for missing; the note is its own text, laid out beside the abscissa's.
void textos_evolucion(std::string_view titulo_es, std::string_view titulo_en, std::string_view x_en,
                      std::string_view y_es, std::string_view y_en) {
    const std::int32_t mas = store::estado_auxiliar.iteraciones_sin_registro;
    if (mas <= 0) return textos_grafica(titulo_es, titulo_en, "Iteraciones", x_en, y_es, y_en);
    const std::string guardadas = std::to_string(kFilasEvolucion),
                      total = std::to_string(kFilasEvolucion + mas);
    textos_grafica(titulo_es, titulo_en, "Iteraciones:", std::string(store::recorta(x_en)) + ":", y_es, y_en);
    const std::int32_t idioma = store::configuracion.IDIOMA;
    if (idioma == 1) nota_eje_x("las " + guardadas + " primeras de " + total);
    if (idioma == 2) nota_eje_x("first " + guardadas + " of " + total);
}

// REP_FOB = REPresenta la Función OBjetivo: EVFOBJ over the iterations.
//   n [in] row of the record (1..100); escala [in] scale of the objective; panel [in] 1..8
void REP_FOB(int n, float escala, int panel) {
    RangoGrafica& r = rango(Grafica::fob);
    rango_valores(r, copia(control::kValorObjetivo, 1, 1), escala, n == 1);
    const auto fin = static_cast<float>(rangos_evolucion.fin_iteraciones);
    rangos(1.0f, fin, r.inferior, r.superior);
    textos_evolucion("Funcion Objetivo", "Objective function", "Iterations", "Funcion", "function");
    const int redibuja = marca_redibujo(r, {1.0f, fin, r.inferior, r.superior});
    dibuja_evolucion(kEvObjetivo, "VARFUN", {1}, iteraciones(n), panel, escala, redibuja);
}

namespace {

// One of the three variable routines.
struct Variables {
    int primera, n, funciones;  // first variable, how many, functions of the evolution graph
    float escala;
    std::string etiqueta_y;  // ordinate text of the evolution graph (both languages)
    std::string_view titulo_es, titulo_en, rango_es, rango_en;
    int evolucion, rango;  // switches
    Grafica grafica, grafica_rango;
};

// Steps 2 to 6 of the variable routines.
void variables(int n, const CuentasEvolucion& c, const Variables& v, int marcador, int panel1, int panel2) {
    const std::vector<std::int32_t> lista = secuencia(v.primera, v.n);
    const float fin = static_cast<float>(rangos_evolucion.fin_iteraciones);
    if (v.evolucion != 0) {
        RangoGrafica& r = rango(v.grafica);
        rango_valores(r, copia(catalogues::kVariablesDiseno, v.primera, v.n), v.escala, n == 1);
        rangos(1.0f, fin, r.inferior, r.superior);
        textos_evolucion(v.titulo_es, v.titulo_en, "Iterations", v.etiqueta_y, v.etiqueta_y);
        const int redibuja = marca_redibujo(r, {1.0f, fin, r.inferior, r.superior});
        dibuja_evolucion(kEvVariables, "VARFUN", secuencia(v.primera, v.funciones), iteraciones(n), panel1,
                         v.escala, redibuja);
    }
    // The range record: bounds, least and largest value reached, current value (twice).
    RangoGrafica& rr = rango(v.grafica_rango);
    const auto inicia = n == 1 || rr.iniciado == 0;
    {
        const auto V = store::vista<const double>(catalogues::kVariablesDiseno);
        const auto mn = store::vista<const double>(design::kMinimosDiseno);
        const auto mx = store::vista<const double>(design::kMaximosDiseno);
        const auto L = store::vista<float>(kRangoVariables);
        const auto l = [&](int i, int col) -> float& {
            return L[static_cast<std::size_t>(col - 1) * static_cast<std::size_t>(c.nv) +
                     static_cast<std::size_t>(i - 1)];
        };
        if (inicia) rr.inferior = 1.0e30f, rr.superior = -1.0e30f;
        for (int i = v.primera; i < v.primera + v.n && i <= c.nv; ++i) {
            const auto x = static_cast<float>(V[static_cast<std::size_t>(i - 1)]);
            if (inicia) {
                l(i, 1) = static_cast<float>(mn[static_cast<std::size_t>(i - 1)]);
                l(i, 2) = static_cast<float>(mx[static_cast<std::size_t>(i - 1)]);
                l(i, 3) = l(i, 4) = x;
                rr.inferior = std::min(rr.inferior, l(i, 1));
                rr.superior = std::max(rr.superior, l(i, 2));
            } else {
                l(i, 3) = std::min(l(i, 3), x);
                l(i, 4) = std::max(l(i, 4), x);
            }
            l(i, 5) = l(i, 6) = x;
        }
        rr.iniciado = 1;
    }
    if (v.rango != 0) {
        const float L = rr.inferior, U = rr.superior, S = U - L;
        const float y0 = L < 0.0f ? L - kMargenRango * S : std::max(0.0f, L - kMargenRango * S);
        const float y1 = U + kMargenRango * S;
        const auto x1 = static_cast<float>(v.n + 1);
        rangos(0.0f, x1, y0, y1);
        int redibuja = marca_redibujo(rr, {0.0f, x1, y0, y1});
        if (panel1 == panel2) redibuja = 1;
        textos_grafica(v.titulo_es, v.titulo_en, "Variables", "Variables", v.rango_es, v.rango_en);
        orden("TPFU", marcador);
        orden("TCFU", 0);
        orden("TBFU", 2);
        orden("CBFU", kColorCianoM);
        orden("CCFU", kColorAzulM);
        dibuja_evolucion(kRangoVariables, "VARFUN", {1, 2}, lista, panel2, 1.0f, redibuja);
        orden("CBFU", kColorAzulM);
        orden("CCFU", kColorAzulM);
        orden("EJES", "NO");
        dibuja_evolucion(kRangoVariables, "VARFUN", {3, 4}, lista, panel2, 1.0f, 0);
        orden("CBFU", kColorBlanco);
        orden("CCFU", kColorBlanco);
        dibuja_evolucion(kRangoVariables, "VARFUN", {5, 6}, lista, panel2, 1.0f, 0);
    }
    orden("TBFU", 0);
    orden("TCFU", 1);
    orden("EJES", "SI");
    orden("TPFU", marcador);
    orden("CPFU", -1);
}

}  // namespace

// REP_VPR = REPresenta las Variables de PRopiedades: variables 1..NVP (scale ESCVPR), evolution graph
// in panel1 (range chart off).
//   n [in] row; c [in] counts (nv, NCOLEV); marcador [in] marker type; panel1, panel2 [in] 1..8
// Store:   reads NVP, NVG (a failure: ERRIRR "REP_VPR", nothing drawn); writes LIVARS, LIFUN, LITER.
// Notes:   NVP below 1 draws nothing and changes no setting.
void REP_VPR(int n, const CuentasEvolucion& c, int marcador, int panel1, int panel2) {
    int NVP = 0, NVG = 0;
    if (!lee_cuenta(problema::kVariablesPropiedad, NVP) || !lee_cuenta(problema::kVariablesGeometria, NVG))
        return store::ERRIRR("REP_VPR");
    if (NVP < 1) return;
    const EstadoEvolucion& e = estado_evolucion;
    variables(n, c,
              {1, NVP, std::min(NVP, c.NCOLEV), e.ESCVPR, "Variables " + std::string(e.ETIVPR.vista()),
               "Vars. de Propiedades", "Vars. of Properties", "Rango", "Range", e.VPR_evolucion, e.VPR_rango,
               Grafica::vpr, Grafica::vpr_rango},
              marcador, panel1, panel2);
}

// REP_VGE = REPresenta las Variables de GEometría: variables NVP+1..NVP+NVG in panel1 (range chart off).
// Store:   reads NVP, NVG (a failure: ERRIRR "REP_VGE"). Notes: NVG below 1 draws nothing.
void REP_VGE(int n, const CuentasEvolucion& c, int marcador, int panel1, int panel2) {
    int NVP = 0, NVG = 0;
    if (!lee_cuenta(problema::kVariablesPropiedad, NVP) || !lee_cuenta(problema::kVariablesGeometria, NVG))
        return store::ERRIRR("REP_VGE");
    if (NVG < 1) return;
    const EstadoEvolucion& e = estado_evolucion;
    variables(n, c,
              {NVP + 1, NVG, std::min(NVG, c.NCOLEV - NVP), e.ESCVGE, "Variables", "Vars. de Geometria",
               "Vars. of Geometry", "Rango", "Range", e.VGE_evolucion, e.VGE_rango, Grafica::vge,
               Grafica::vge_rango},
              marcador, panel1, panel2);
}

// REP_VGU = REPresenta las Variables Generales de Usuario: variables 1..NVGU in panel1, their range
// chart in panel2.
// Store:   reads NVGU (a failure: ERRIRR "REP_VGU"). Notes: NVGU below 1 draws nothing.
void REP_VGU(int n, const CuentasEvolucion& c, int marcador, int panel1, int panel2) {
    int NVGU = 0;
    if (!lee_cuenta(problems::kVariablesUsuario, NVGU)) return store::ERRIRR("REP_VGU");
    if (NVGU < 1) return;
    const EstadoEvolucion& e = estado_evolucion;
    variables(
        n, c,
        {1, NVGU, std::min(NVGU, c.NCOLEV), e.ESCVGU, "Variables", "Vars. de Usuario  ", "User Variables   ",
         "Rango", "Range", e.VGU_evolucion, e.VGU_rango, Grafica::vgu, Grafica::vgu_rango},
        marcador, panel1, panel2);
}

// REP_SFO = REPresenta las Sensibilidades de la Función Objetivo: EVDFOB over the iterations in panel1
// and the bars of row n in panel2.
//   n [in] row; c [in] counts (nv); panel1, panel2 [in] 1..8
// Blocks:  store::EstadoAuxiliar.PRIMSEN (set at the first drawing with a range); RangosEvolucion.nsen.
// Notes:   all derivatives zero draws nothing. Markers of type 1.
void REP_SFO(int n, const CuentasEvolucion& c, int panel1, int panel2) {
    const std::vector<double> d = copia(control::kDerivadasObjetivo, 1, c.nv);
    if (std::ranges::all_of(d, [](double x) { return x == 0.0; })) return;
    const float escala = estado_evolucion.ESCSEN;
    RangoGrafica& r = rango(Grafica::sfo);
    std::int32_t& primera = store::estado_auxiliar.PRIMSEN;
    if (primera == 0) {
        rangos_evolucion.nsen = c.nv;
        rango_valores(r, d, escala, true);
        primera = 1;
    } else {
        rango_valores(r,
                      std::span(d).first(
                          std::min<std::size_t>(d.size(), static_cast<std::size_t>(rangos_evolucion.nsen))),
                      escala, false);
    }
    const float fin = static_cast<float>(rangos_evolucion.fin_iteraciones);
    orden("TPFU", 1);
    textos_evolucion("Sensibilidades F.O.", "O.F. Sensitivities ", "Iterations", "Sensib.", "Sensib.");
    rangos(1.0f, fin, r.inferior, r.superior);
    int redibuja = marca_redibujo(r, {1.0f, fin, r.inferior, r.superior});
    if (panel1 == panel2) redibuja = 1;
    dibuja_evolucion(kEvSensibilidades, "VARFUN", secuencia(1, c.nv), iteraciones(n), panel1, escala,
                     redibuja);
    textos_grafica("Sensibilidades F.O.", "O.F. Sensitivities ", "Variables", "Variables", "Sensib.",
                   "Sensib.");
    orden("TCFU", 0);
    orden("TBFU", 1);
    orden("CBFU", kColorVerdeM);
    orden("CCFU", kColorCianoM);
    const auto x1 = static_cast<float>(c.nv + 1);
    rangos(0.0f, x1, r.inferior, r.superior);
    redibuja = marca_redibujo(rango(Grafica::sfo_barras), {0.0f, x1, r.inferior, r.superior});
    if (panel1 == panel2) redibuja = 1;
    dibuja_evolucion(kEvSensibilidades, "FUNVAR", {std::min(n, kFilasEvolucion)}, secuencia(1, c.nv), panel2,
                     escala, redibuja);
    orden("TCFU", 1);
    orden("TBFU", 0);
}

// ERG_FUNS = Representa las Graficas de las FUNcioneS: the selected graphs of row n.
//   n [in] row (NITREG, 1..100); c [in] counts; seleccion_usuario [in] user restrictions shown ("RMV ")
// Store:   reads NREG; "TOEF" opens and releases the restriction query around the restriction graphs.
// Blocks:  reads EstadoEvolucion (selection, scales, switches, nuevo_registro); writes the end of the
//          iteration axis (10 at row 1; 5 more when a new row reaches it).
// Notes:   a failure of the restriction query or of NREG gives ERRIRR("ERG_FUNS") and the call ends.
void ERG_FUNS(int n, const CuentasEvolucion& c, std::string_view seleccion_usuario) {
    const EstadoEvolucion& e = estado_evolucion;
    const int marcador = n == 1 ? 6 : 0;
    orden("TTEJ", 1);
    orden("CTEJ", kColorNegro);
    orden("TLEJ", 1);
    orden("CLEJ", kColorNegro);
    orden("CLGR", kColorGrisM);
    orden("TPFU", marcador);
    orden("CPFU", -1);
    orden("TLFU", 1);
    orden("CLFU", -1);
    orden("TCFU", 1);
    orden("EJES", "SI");
    orden("FUNC", "SI");
    orden("ETIQ", "NO");
    PkF_orden("INGX", 0, {1.0f, 0.0f}, "", 0);
    std::int32_t& fin = rangos_evolucion.fin_iteraciones;
    if (n == 1)
        fin = kEjeInicial;
    else if (e.nuevo_registro != 0 && n >= fin)
        fin += kCrecimientoEje;
    if (e.VERVAR != 0) {
        if (c.toef) {
            REP_VPR(n, c, marcador, 1, 2);
            REP_VGE(n, c, marcador, 2, 2);
        } else {
            REP_VGU(n, c, marcador, 1, 2);
        }
    }
    if (!c.toef && (e.VERVAR != 0 || e.VERSEN != 0))
        leyenda_funciones(3, Grafica::leyenda_variables, "Var. ", secuencia(1, c.nv));
    if (e.VERFOB != 0) REP_FOB(n, e.ESCFOB, 5);
    if (e.VERRES != 0) {
        if (c.toef) {
            std::int32_t k = 0;
            double x = 0.0;
            store::Texto<4> w;
            if (problema::inf_rests(0, 0, "A_IM", k, x, w) != 0) return store::ERRIRR("ERG_FUNS");
            REP_RET(n, c, 6);
            REP_REE(n, c, 3);
            REP_RED(n, c, 7);
            REP_REEG(n, c, 8);
            if (problema::inf_rests(0, 0, "C_IM", k, x, w) != 0) return store::ERRIRR("ERG_FUNS");
        } else {
            REP_REGU(n, c, seleccion_usuario, 6);
            int NRGU = 0;
            if (lee_cuenta(problems::kRestriccionesUsuario, NRGU) && NRGU >= 1)
                leyenda_funciones(7, Grafica::leyenda_restricciones, "Rest. ",
                                  restricciones_usuario_mostradas(seleccion_usuario, NRGU));
        }
    }
    int NREG = 0;
    if (!lee_cuenta(problema::kNumREG, NREG)) return store::ERRIRR("ERG_FUNS");
    if (e.VERSEN != 0) REP_SFO(n, c, 4, NREG < 1 ? 8 : 4);
}

}  // namespace graphs
