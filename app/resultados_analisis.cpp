// app/resultados_analisis.cpp: the analysis results tables (dialog 130): node displacements T1, nodal
// forces T2, reactions T3, element end forces T4, displacements along elements T5, force laws T6 and
// stress laws T7 over ranges of cases, nodes and elements, each sortable on a column and printed or saved.
// Called by the command dispatcher (40185); calls the model queries, the result getters, the law values,
// the analysis driver ("CalcLTen"), OrdenaTabla and SalidaTabla.
// Blocks: reads EstadoModelo (NU, NE, NGDL, HAYBNRE, HAYBNAE), EstadoNoLineal (HAYLTEN); IESTADO.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "analysis/results/leyes.h"
#include "analysis/results/resultados.h"
#include "app/app.h"
#include "app/tablas.h"
#include "app/tablas_interno.h"
#include "model/cargas.h"
#include "model/model.h"

namespace app {

namespace {

using kit::Campo;
using kit::CampoDialogo;
using kit::ColumnaPlantilla;
using kit::TipoCelda;

constexpr int kFilasRejilla = 50000;  // rows each grid holds
constexpr int kPestanas = 1205;
constexpr int kCasoInicial = 1206, kCasoFinal = 1222, kNudoInicial = 1362, kNudoFinal = 1361;
constexpr int kElementoInicial = 1358, kElementoFinal = 1359, kPuntosLeyes = 1347, kPuntosSeccion = 1363;
constexpr int kImprimir = 1208, kGuardar = 1397, kGuardarHtml = 1398, kSalir = 1209;
constexpr double kReaccionNula = 1e-20;
constexpr std::string_view kTituloDialogo = "Resultados análisis";

// The seven tables: tab page, grid, column template, output check box, title and file name.
enum : int { T1, T2, T3, T4, T5, T6, T7, kTablas };
constexpr std::array<TablaDialogo, kTablas> kTablasResultados{{
    {131, 1210, 135, 1216, "Desplazamientos", "Desplazamientos"},
    {132, 1215, 137, 1217, "Fuerzas en Nudos", "FuerzasNudos"},
    {112, 1367, 114, 1368, "Reacciones", "Reacciones"},
    {133, 1221, 138, 1331, "Fuerzas en elementos", "FuerzasElementos"},
    {141, 1360, 142, 1364, "Leyes de desplazamientos", "LeyesDesplazamientos"},
    {120, 1357, 121, 1218, "Leyes de esfuerzos", "LeyesEsfuerzos"},
    {118, 1356, 143, 1219, "Leyes de tensiones", "LeyesTensiones"},
}};

constexpr auto E = columna_entera;
constexpr ColumnaPlantilla D(std::string_view c, int ancho, std::string_view f = {}) {
    return columna_real(c, ancho, f);
}
constexpr std::array kPlantillaDesplazamientos{E("EC", 30), E("Nudo", 30), D("DX", 50), D("DY", 50),
                                               D("DZ", 50), D("|D|", 50),  D("GX", 50), D("GY", 50),
                                               D("GZ", 50), D("|G|", 50)};
constexpr std::array kPlantillaFuerzas{E("EC", 30),  E("Nudo", 30), D("FX", 50), D("FY", 50), D("FZ", 50),
                                       D("|F|", 50), D("MX", 50),   D("MY", 50), D("MZ", 50), D("|M|", 50)};
constexpr std::array kPlantillaEsfuerzos{
    E("EC", 25), E("Elem", 25), E("Nudo", 26), D("x", 35, "(f10.3)"), D("Nx", 50, "(en12.3)"),
    D("Vy", 50), D("Vz", 50),   D("Mx", 50),   D("My", 50),           D("Mz", 50)};
constexpr std::array kPlantillaLeyDesplazamientos{E("EC", 25), E("Elem", 25), E("Nudo", 26), D("x", 35),
                                                  D("DX", 50), D("DY", 50),   D("DZ", 50),   D("GX", 50),
                                                  D("GY", 50), D("GZ", 50)};
constexpr std::array kPlantillaTensiones{
    E("EC", 25),       E("Elem", 25),     E("Nudo", 26), D("x", 35),   D("TensiónN", 50),
    D("PandeoP1", 50), D("PandeoP2", 50), D("Txy", 50),  D("Txz", 50), D("TEVM", 50)};

constexpr std::array<int, 7> kPaginas{131, 133, 132, 112, 141, 120, 118};
constexpr std::array<CampoDialogo, 29> kCampos{{
    {.id = kPestanas, .tipo = Campo::pestanas, .paginas = kPaginas},
    {.id = 29001, .tipo = Campo::etiqueta, .texto = "Estados de carga - Inicial:"},
    {.id = kCasoInicial, .tipo = Campo::giratorio, .texto = "Inicial:", .minimo = 1, .maximo = 1},
    {.id = 29002, .tipo = Campo::etiqueta, .texto = "Estados de carga - Final:"},
    {.id = kCasoFinal, .tipo = Campo::giratorio, .texto = "Final:", .minimo = 1, .maximo = 1},
    {.id = 29003, .tipo = Campo::etiqueta, .texto = "Nudos - Inicial:"},
    {.id = kNudoInicial, .tipo = Campo::giratorio, .texto = "Inicial:", .minimo = 1, .maximo = 1},
    {.id = 29004, .tipo = Campo::etiqueta, .texto = "Nudos - Final:"},
    {.id = kNudoFinal, .tipo = Campo::giratorio, .texto = "Final:", .minimo = 1, .maximo = 1},
    {.id = 29005, .tipo = Campo::etiqueta, .texto = "Elementos - Inicial:"},
    {.id = kElementoInicial, .tipo = Campo::giratorio, .texto = "Inicial:", .minimo = 1, .maximo = 1},
    {.id = 29006, .tipo = Campo::etiqueta, .texto = "Elementos - Final:"},
    {.id = kElementoFinal, .tipo = Campo::giratorio, .texto = "Final:", .minimo = 1, .maximo = 1},
    {.id = 29007, .tipo = Campo::etiqueta, .texto = "Puntos leyes - Número:"},
    {.id = kPuntosLeyes, .tipo = Campo::giratorio, .texto = "Número:", .minimo = 1, .maximo = analysis::NPLE},
    {.id = 29008, .tipo = Campo::etiqueta, .texto = "Puntos sección - Número:"},
    {.id = kPuntosSeccion, .tipo = Campo::giratorio, .texto = "Número:", .minimo = 1, .maximo = 4},
    {.id = 29009, .tipo = Campo::etiqueta, .texto = "Imprimir/guardar"},
    {.id = 1216, .tipo = Campo::casilla, .texto = "Desplazamientos", .grupo = 29009},
    {.id = 1217, .tipo = Campo::casilla, .texto = "Fuerzas en nudos", .grupo = 29009},
    {.id = 1368, .tipo = Campo::casilla, .texto = "Reacciones", .grupo = 29009},
    {.id = 1331, .tipo = Campo::casilla, .texto = "Fuerzas en elementos", .grupo = 29009},
    {.id = 1364, .tipo = Campo::casilla, .texto = "Leyes desplazamientos", .grupo = 29009},
    {.id = 1218, .tipo = Campo::casilla, .texto = "Leyes Esfuerzos", .grupo = 29009},
    {.id = 1219, .tipo = Campo::casilla, .texto = "Leyes Tensiones", .grupo = 29009},
    {.id = kImprimir, .tipo = Campo::boton, .texto = "Imprimir"},
    {.id = kGuardar, .tipo = Campo::boton, .texto = "Guardar"},
    {.id = kGuardarHtml, .tipo = Campo::boton, .texto = "Guardar HTML"},
    {.id = kSalir, .tipo = Campo::boton, .texto = "Salir"},
}};
constexpr std::array<std::string_view, kTablas> kCaptions{
    "Desplazamientos (SCG)",      "Fuerzas en nudos (SCG)",         "Reacciones (SCG)",
    "Fuerzas en elementos (SCL)", "Leyes de desplazamientos (SCG)", "Leyes de esfuerzos (RM)",
    "Leyes de tensiones (RM)"};
constexpr std::array<CampoDialogo, kTablas> kRejillas = rejillas_tablas(kTablasResultados, kFilasRejilla);

void registra_recursos() {
    kit::registra_plantilla_rejilla(135, kPlantillaDesplazamientos);
    kit::registra_plantilla_rejilla(137, kPlantillaFuerzas);
    kit::registra_plantilla_rejilla(114, kPlantillaFuerzas);
    kit::registra_plantilla_rejilla(138, kPlantillaEsfuerzos);
    kit::registra_plantilla_rejilla(121, kPlantillaEsfuerzos);
    kit::registra_plantilla_rejilla(142, kPlantillaLeyDesplazamientos);
    kit::registra_plantilla_rejilla(143, kPlantillaTensiones);
    registra_paginas_tablas(kTablasResultados, kCaptions, kRejillas);
    kit::registra_dialogo(kDialogoResultadosAnalisis, {kTituloDialogo, 500, 340, kCampos, {}, kSalir});
}

// The view state of the dialog while it is open.
struct Vista : EstadoTablas {
    Vista() { pestana = kTablasResultados[T1].pagina; }
    int nhc = 0;
    int caso1 = 1, caso2 = 0, nudo1 = 1, nudo2 = 0, elem1 = 1, elem2 = 0;
    int puntos_esfuerzos = 2, puntos_tensiones = 2, puntos_seccion = 4;
    bool elementos = false;  // T4..T7 built (element 1 is a bar)
};

bool hay_rigidas() { return model::estado_modelo.HAYBNRE != 0; }
bool hay_barras() { return model::estado_modelo.HAYBNRE != 0 || model::estado_modelo.HAYBNAE != 0; }
int cuenta(int a, int b) { return std::max(0, b - a + 1); }

// The rows per case and element of T5..T7 and the table that needs the most (for the message).
int filas_por_elemento(const Vista& v, int& tabla) {
    tabla = T4;
    if (!hay_barras()) return 0;
    int r = 2;
    if (!hay_rigidas()) return r;
    if (v.puntos_esfuerzos > r) {
        r = v.puntos_esfuerzos;
        tabla = T6;
    }
    if (const int q = v.puntos_seccion == 3 ? 4 : v.puntos_seccion; v.puntos_tensiones * q > r) {
        r = v.puntos_tensiones * q;
        tabla = T7;
    }
    return r;
}

// Cuts the element, node and case ranges so that every table fits its grid, telling the user once.
void acota_rangos(Vista& v) {
    int tabla = T4;
    const int por_elemento = filas_por_elemento(v, tabla);
    int recorte = -1;
    if (por_elemento > 0 && cuenta(v.elem1, v.elem2) * por_elemento > kFilasRejilla) {
        v.elem2 = v.elem1 + kFilasRejilla / por_elemento - 1;
        recorte = tabla;
    }
    if (cuenta(v.nudo1, v.nudo2) + 1 > kFilasRejilla) {
        v.nudo2 = v.nudo1 + kFilasRejilla - 2;
        recorte = T2;
    }
    const int por_caso = std::max(cuenta(v.nudo1, v.nudo2) + 1, cuenta(v.elem1, v.elem2) * por_elemento);
    if (cuenta(v.caso1, v.caso2) * por_caso > kFilasRejilla) {
        v.caso2 = v.caso1 + kFilasRejilla / por_caso - 1;
        if (recorte < 0) recorte = por_caso == cuenta(v.nudo1, v.nudo2) + 1 ? T2 : tabla;
    }
    if (recorte >= 0) avisa_recorte(kTablasResultados[recorte].titulo, kFilasRejilla);
}

// The magnitude of each template column of a table, which gives the column its unit.
enum class Magnitud { ninguna, longitud, giro, fuerza, momento, tension };
constexpr Magnitud N = Magnitud::ninguna, L = Magnitud::longitud, G = Magnitud::giro, F = Magnitud::fuerza,
                   M = Magnitud::momento, S = Magnitud::tension;
constexpr std::array<std::array<Magnitud, 10>, kTablas> kMagnitudes{{
    {N, N, L, L, L, L, G, G, G, G},  // displacements
    {N, N, F, F, F, F, M, M, M, M},  // nodal forces
    {N, N, F, F, F, F, M, M, M, M},  // reactions
    {N, N, N, L, F, F, F, M, M, M},  // element end forces
    {N, N, N, L, L, L, L, G, G, G},  // displacements along the elements
    {N, N, N, L, F, F, F, M, M, M},  // force laws
    {N, N, N, L, S, S, S, S, S, S},  // stress laws
}};

// The label of a magnitude in the model's unit system (empty when the system is not one of the table's).
std::string unidad_sistema(std::string_view magnitud) {
    const std::string_view sistema = store::recorta(store::control_problema.SISUNI.vista());
    if (std::ranges::find(store::kSistemasUnidades, sistema) == store::kSistemasUnidades.end()) return {};
    store::Texto<8> unidad;
    if (store::UNISIS(sistema, magnitud, unidad.datos()) != 0) return {};
    return std::string(store::recorta(unidad.vista()));
}

// The unit of a magnitude in the model's system: rotations in radians, moments force x length.
std::string unidad(Magnitud m) {
    switch (m) {
        case Magnitud::longitud:
            return unidad_sistema("LONGITUD");
        case Magnitud::giro:
            return "rad";
        case Magnitud::fuerza:
            return unidad_sistema("FUERZA");
        case Magnitud::momento: {
            const std::string f = unidad_sistema("FUERZA"), l = unidad_sistema("LONGITUD");
            return f.empty() || l.empty() ? std::string() : f + "·" + l;
        }
        case Magnitud::tension:
            return unidad_sistema("TENSION");
        default:
            return {};
    }
}

// Table t begun with its shown columns, each column's header followed by its unit in brackets.
EscrituraTabla empieza(int t, int filas, std::span<const int> mostradas) {
    EscrituraTabla w = empieza_tabla(kTablasResultados[t], filas, kFilasRejilla, mostradas);
    for (int p = 1; p <= w.columnas; ++p) {
        const int columna = mostradas.empty() ? p : mostradas[static_cast<std::size_t>(p - 1)];
        if (columna < 1 || columna > 10) continue;
        const std::string u =
            unidad(kMagnitudes[static_cast<std::size_t>(t)][static_cast<std::size_t>(columna - 1)]);
        if (!u.empty())
            kit::etiqueta_columna_rejilla(w.id, p, kit::etiqueta_columna(w.id, p) + " (" + u + ")");
    }
    return w;
}

// The load cases of the tables as built, which their column EC numbers: "Estado de carga: n - " and its
// title, or "Estados de carga: a a b" and a line per case, "  n - " and its title.
std::vector<std::string> lineas_casos(const Vista& v) {
    const auto con_titulo = [](std::string linea, int caso) {
        const std::string titulo = model::titulo_caso(caso);
        return titulo.empty() ? linea : linea + " - " + titulo;
    };
    if (v.caso1 == v.caso2)
        return {con_titulo(std::string(mensaje_tablas::kEstadoCarga) + std::to_string(v.caso1), v.caso1)};
    std::vector<std::string> lineas{std::string(mensaje_tablas::kEstadosCarga) + std::to_string(v.caso1) +
                                    std::string(mensaje_tablas::kHasta) + std::to_string(v.caso2)};
    for (int caso = v.caso1; caso <= v.caso2; ++caso)
        lineas.push_back(con_titulo("  " + std::to_string(caso), caso));
    return lineas;
}

constexpr std::array<int, 10> kDiez{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
std::span<const int> primeras(int n) { return std::span(kDiez).first(static_cast<std::size_t>(n)); }
constexpr std::array<int, 8> kTensionesArticuladas{1, 2, 3, 4, 5, 6, 7, 10};

// Column of displacement or force component k (1..6) in T1..T3: 3, 4, 5, then 7, 8, 9.
int columna_nudo(int k) { return k <= 3 ? k + 2 : k + 3; }

// The sums of a case's components, and of their absolute values: a sum within round-off of the forces
// (or moments) added, the components of a balanced direction, is 0, not the remainder of a cancellation.
struct Sumas {
    std::array<double, 6> valor{}, magnitud{};
    [[nodiscard]] double de(int k) const {
        const auto i = static_cast<std::size_t>(k - 1);
        const std::size_t tipo = i < 3 ? 0 : 3;  // forces 1..3, moments 4..6
        const double escala = magnitud[tipo] + magnitud[tipo + 1] + magnitud[tipo + 2];
        return std::abs(valor[i]) <= 1e-9 * escala ? 0.0 : valor[i];
    }
};

// One node's six components into their columns, each followed at the third of its kind by the modulus of
// the translations (column 6) or of the rotations (column 10); a node of pin-jointed bars only (kind 1)
// has no rotations. `toma`(k) says whether component k is written; a written one is added to `suma`.
template <class Toma>
void componentes_nudo(EscrituraTabla& w, const std::array<double, 6>& x, int tipo, Toma toma,
                      Sumas* suma = nullptr) {
    for (int k = 1; k <= model::estado_modelo.NGDL; ++k) {
        if ((k > 3 && tipo == 1) || !toma(k)) continue;
        w.doble(columna_nudo(k), x[k - 1]);
        if (suma != nullptr) {
            suma->valor[static_cast<std::size_t>(k - 1)] += x[k - 1];
            suma->magnitud[static_cast<std::size_t>(k - 1)] += std::abs(x[k - 1]);
        }
        if (k == 3) w.doble(6, std::hypot(x[0], x[1], x[2]));
        if (k == 6) w.doble(10, std::hypot(x[3], x[4], x[5]));
    }
}
constexpr auto kTodas = [](int) { return true; };

// T1: node displacements. Returns 1 when a query failed.
int tabla_desplazamientos(Vista& v) {
    EscrituraTabla w = empieza(T1, cuenta(v.nudo1, v.nudo2) * cuenta(v.caso1, v.caso2), {});
    for (int c = v.caso1; c <= v.caso2; ++c)
        for (int n = v.nudo1; n <= v.nudo2; ++n) {
            ++w.fila;
            int tipo = 0;
            std::array<double, 6> d{};
            std::int32_t estado = 0;
            if (tipo_nudo(n, tipo) != 0 || analysis::inf_desp(n, c, "DESN", estado, d) != 0) return 1;
            w.entero(1, c);
            w.entero(2, n);
            componentes_nudo(w, d, tipo, kTodas);
        }
    v.filas[T1] = w.fila;
    v.columnas[T1] = hay_rigidas() ? 10 : 5;
    return 0;
}

// T2 (reacciones false): the nodal forces of every node; T3 (true): the reactions of the restrained nodes
// whose reaction is not null, only their restrained components. Each case closes with the row of its sums
// ("SumFN", "SumR"). Returns 1 when a node-kind query failed.
int tabla_fuerzas_nudos(Vista& v, bool reacciones) {
    const int t = reacciones ? T3 : T2;
    const int ngdl = model::estado_modelo.NGDL;
    v.columnas[t] = hay_rigidas() ? 10 : 5;
    EscrituraTabla w =
        empieza(t, (cuenta(v.nudo1, v.nudo2) + 1) * cuenta(v.caso1, v.caso2), primeras(v.columnas[t]));
    for (int c = v.caso1; c <= v.caso2; ++c) {
        Sumas suma;
        int tipo = 0;
        for (int n = v.nudo1; n <= v.nudo2; ++n) {
            std::array<double, 6> x{};
            std::array<std::int32_t, 6> banderas{};
            if (tipo_nudo(n, tipo) != 0) return 1;
            const auto fila = [&] {
                ++w.fila;
                w.entero(1, c);
                w.entero(2, n);
            };
            if (!reacciones) fila();
            if (analysis::inf_funu(n, c, reacciones ? "REAC" : "FUNU", banderas, x) != 0) {
                store::estado_general.IESTADO = 0;
                continue;
            }
            if (!reacciones) {
                componentes_nudo(w, x, tipo, kTodas, &suma);
                continue;
            }
            const double mayor =
                std::abs(*std::ranges::max_element(x, {}, [](double y) { return std::abs(y); }));
            if (*std::ranges::max_element(banderas) <= 0 || mayor <= kReaccionNula) continue;
            fila();
            componentes_nudo(
                w, x, tipo, [&](int k) { return banderas[k - 1] > 0; }, &suma);
        }
        ++w.fila;
        kit::etiqueta_fila_rejilla(w.id, w.fila, reacciones ? "SumR" : "SumFN");
        for (int k = 1; k <= ngdl; ++k) {
            const bool giro_articulado = k > 3 && tipo == 1;
            if (reacciones && giro_articulado) break;
            w.doble(columna_nudo(k), suma.de(k));
            if (reacciones)
                w.color(columna_nudo(k), kColorRojo, kColorAzul);
            else if (!giro_articulado)
                w.color(columna_nudo(k), kColorRojo, kit::kColorDefecto);
        }
    }
    if (reacciones) kit::fija_filas_rejilla(w.id, w.fila);
    v.filas[t] = w.fila;
    return 0;
}

// empieza_fila_elemento: the next row of T4..T7 opened for element e in case c: the case, the element and
// its first node in columns 1 to 3 (each table writes the station of column 4 in its own format).
//   el [out] the element's facts
// Returns: 0 done; 1 the element query failed (nothing written, the row counted).
int empieza_fila_elemento(EscrituraTabla& w, int caso, int elemento, ElementoTabla& el) {
    ++w.fila;
    if (consulta_elemento(elemento, el) != 0) return 1;
    w.entero(1, caso);
    w.entero(2, elemento);
    w.entero(3, el.nudo_i);
    return 0;
}

// T4: element end forces in local axes. Returns 1 when a query failed.
int tabla_esfuerzos(Vista& v) {
    v.columnas[T4] = hay_rigidas() ? 10 : 5;
    const int nce = cuenta(v.caso1, v.caso2) * cuenta(v.elem1, v.elem2);
    EscrituraTabla w = empieza(T4, hay_barras() ? 2 * nce : 1, primeras(v.columnas[T4]));
    for (int c = v.caso1; c <= v.caso2; ++c)
        for (int e = v.elem1; e <= v.elem2; ++e) {
            ElementoTabla el;
            if (empieza_fila_elemento(w, c, e, el) != 0) return 1;
            w.doble(4, 0.0, "(f12.3)");
            const bool bnae = el.tipo == "BNAE";
            if (bnae || el.tipo == "BNRE") {
                const int n = bnae ? 1 : 6;
                for (const std::string_view extremo : {"ESF1", "ESF2"}) {
                    std::array<double, 12> f{};
                    std::int32_t escritos = 0;
                    if (extremo == "ESF2") ++w.fila;
                    if (analysis::inf_esfs(e, c, extremo, escritos, f) != 0) return 1;
                    for (int k = 1; k <= n; ++k) w.doble(4 + k, f[k - 1], {});
                }
            }
            w.entero(3, el.nudo_j);
            w.doble(4, el.longitud, {});
        }
    kit::fija_filas_rejilla(w.id, w.fila);
    v.filas[T4] = w.fila;
    return 0;
}

// T5: displacements at both ends of each element. Returns 1 when a query failed.
int tabla_ley_desplazamientos(Vista& v) {
    const int ngdl = model::estado_modelo.NGDL;
    v.columnas[T5] = hay_rigidas() ? 10 : 7;
    EscrituraTabla w =
        empieza(T5, 2 * cuenta(v.caso1, v.caso2) * cuenta(v.elem1, v.elem2), primeras(v.columnas[T5]));
    for (int c = v.caso1; c <= v.caso2; ++c)
        for (int e = v.elem1; e <= v.elem2; ++e) {
            ElementoTabla el;
            if (empieza_fila_elemento(w, c, e, el) != 0) return 1;
            w.doble(4, 0.0, "(f13.3)");
            for (const int extremo : {1, 2}) {
                const int nudo = extremo == 1 ? el.nudo_i : el.nudo_j;
                int tipo = 0;
                std::array<double, 6> d{};
                std::int32_t estado = 0;
                if (tipo_nudo(nudo, tipo) != 0) return 1;
                if (extremo == 2) ++w.fila;
                if (analysis::inf_desp(nudo, c, "DESN", estado, d) != 0) return 1;
                for (int k = 1; k <= ngdl; ++k)
                    if (k <= 3 || tipo != 1) w.doble(4 + k, d[k - 1]);
            }
            w.entero(3, el.nudo_j);
            w.doble(4, el.longitud, "(f13.3)");
        }
    v.filas[T5] = w.fila;
    return 0;
}

// T6: force laws at the chosen points of each rigid-jointed bar, both ends of each pin-jointed bar.
// Returns 1 when a query failed.
int tabla_leyes_esfuerzos(Vista& v) {
    v.columnas[T6] = hay_rigidas() ? 10 : 5;
    const int nce = cuenta(v.caso1, v.caso2) * cuenta(v.elem1, v.elem2);
    const int filas = hay_rigidas() ? nce * v.puntos_esfuerzos : hay_barras() ? 2 * nce : 1;
    EscrituraTabla w = empieza(T6, filas, primeras(v.columnas[T6]));
    for (int c = v.caso1; c <= v.caso2; ++c)
        for (int e = v.elem1; e <= v.elem2; ++e) {
            ElementoTabla el;
            if (empieza_fila_elemento(w, c, e, el) != 0) return 1;
            w.doble(4, 0.0, "(f13.3)");
            std::array<double, 6> f{};
            double x = 0.0;
            if (el.tipo == "BNRE") {
                const int p = v.puntos_esfuerzos;
                for (int i = 1; i <= p; ++i) {
                    analysis::ValorLeyEsfuerzo(e, c, i, p, f, x);
                    if (i > 1) {
                        ++w.fila;
                        w.doble(4, x, "(en13.3)");
                    }
                    for (int k = 1; k <= 6; ++k) w.doble(4 + k, f[k - 1]);
                }
                w.entero(3, el.nudo_j);
            } else if (el.tipo == "BNAE") {
                analysis::ValorLeyEsfuerzo(e, c, 1, 1, f, x);
                w.doble(5, f[0], {});
                ++w.fila;
                w.entero(3, el.nudo_j);
                w.doble(4, el.longitud, "(f13.3)");
                w.doble(5, f[0], {});
            }
        }
    kit::fija_filas_rejilla(w.id, w.fila);
    v.filas[T6] = w.fila;
    return 0;
}

// T7: stress laws: per station of each rigid-jointed bar the sets of the chosen section points; both
// ends of each pin-jointed bar. Returns 1 when a query failed.
int tabla_leyes_tensiones(Vista& v) {
    if (model::estado_no_lineal.HAYLTEN == 0) KORVAN("CalcLTen");
    const bool rigidas = hay_rigidas();
    const std::span<const int> mostradas =
        rigidas ? primeras(10) : std::span<const int>(kTensionesArticuladas);
    v.columnas[T7] = static_cast<int>(mostradas.size());
    const int nce = cuenta(v.caso1, v.caso2) * cuenta(v.elem1, v.elem2);
    const int q = v.puntos_seccion == 3 ? 4 : v.puntos_seccion;
    const int filas = rigidas ? nce * v.puntos_tensiones * q : hay_barras() ? 2 * nce : 1;
    EscrituraTabla w = empieza(T7, filas, mostradas);
    const int tevm = rigidas ? 10 : 8;
    for (int c = v.caso1; c <= v.caso2; ++c)
        for (int e = v.elem1; e <= v.elem2; ++e) {
            ElementoTabla el;
            if (empieza_fila_elemento(w, c, e, el) != 0) return 1;
            std::array<double, 24> t{};
            double x = 0.0;
            if (el.tipo == "BNRE") {
                const int s = v.puntos_tensiones;
                for (int i = 1; i <= s; ++i) {
                    analysis::ValorLeyTension(e, c, i, s, q, t, x);
                    if (i > 1) ++w.fila;
                    if (i == s) w.entero(3, el.nudo_j);
                    w.doble(4, x, "(f13.3)");
                    for (int p = 1; p <= q; ++p) {
                        if (p > 1) ++w.fila;
                        for (int k = 1; k <= 6; ++k) w.doble(4 + k, t[(p - 1) * 6 + k - 1]);
                    }
                }
            } else if (el.tipo == "BNAE") {
                analysis::ValorLeyTension(e, c, 1, 2, 1, t, x);
                for (const int extremo : {1, 2}) {
                    if (extremo == 2) {
                        ++w.fila;
                        w.entero(3, el.nudo_j);
                    }
                    w.doble(4, extremo == 1 ? 0.0 : el.longitud, "(f13.3)");
                    for (int k = 1; k <= 3; ++k) w.doble(4 + k, t[k - 1]);
                    w.doble(tevm, t[5]);
                }
            }
        }
    kit::fija_filas_rejilla(w.id, w.fila);
    v.filas[T7] = w.fila;
    return 0;
}

// Rebuild: the spinners take the view state, then every table is built again. Returns 1 when a query
// failed.
int rehace(Vista& v) {
    static_cast<void>(kit::selecciona_dialogo(kDialogoResultadosAnalisis));
    acota_rangos(v);
    for (const auto& [campo, valor] : {std::pair{kCasoInicial, v.caso1},
                                       {kCasoFinal, v.caso2},
                                       {kNudoInicial, v.nudo1},
                                       {kNudoFinal, v.nudo2},
                                       {kElementoInicial, v.elem1},
                                       {kElementoFinal, v.elem2},
                                       {kPuntosLeyes, v.puntos_esfuerzos},
                                       {kPuntosSeccion, v.puntos_seccion}})
        kit::pon_entero(campo, valor);
    if (tabla_desplazamientos(v) != 0 || tabla_fuerzas_nudos(v, false) != 0 ||
        tabla_fuerzas_nudos(v, true) != 0)
        return 1;
    ElementoTabla primero;
    if (consulta_elemento(1, primero) != 0) return 1;
    v.elementos = primero.tipo == "BNAE" || primero.tipo == "BNRE";
    if (v.elementos && (tabla_esfuerzos(v) != 0 || tabla_ley_desplazamientos(v) != 0 ||
                        tabla_leyes_esfuerzos(v) != 0 || tabla_leyes_tensiones(v) != 0))
        return 1;
    static_cast<void>(kit::selecciona_dialogo(kDialogoResultadosAnalisis));
    return 0;
}

// A field change: the view state from the control, clamped. true when it asks for a rebuild.
bool cambia_campo(Vista& v, int campo) {
    int valor = 0;
    if (kit::lee_entero(campo, valor) != 0) return false;
    switch (campo) {
        case kNudoInicial:
            v.nudo1 = std::min(std::max(valor, 1), v.nudo2);
            return true;
        case kNudoFinal:
            v.nudo2 = std::min(valor, model::estado_modelo.NU);
            return true;
        case kElementoInicial:
            v.elem1 = std::min(std::max(valor, 1), v.elem2);
            return true;
        case kElementoFinal:
            v.elem2 = std::min(std::max(valor, v.elem1), model::estado_modelo.NE);
            return true;
        case kCasoInicial:
            v.caso1 = std::min(std::max(valor, 1), v.caso2);
            return true;
        case kCasoFinal:
            v.caso2 = std::min(std::max(valor, v.caso1), v.nhc);
            return true;
        case kPuntosLeyes: {
            const int n = hay_rigidas() ? std::max(valor, 2) : std::min(analysis::NPLE, 2);
            v.puntos_esfuerzos = v.puntos_tensiones = n;
            return true;
        }
        case kPuntosSeccion:
            v.puntos_seccion = std::clamp(valor, 1, 4);
            return true;
        default:
            return false;
    }
}

}  // namespace

// dia_ResultadosAnalisis = DIAlogo RESULTADOS del ANALISIS: the seven results tables of the last
// analysis over ranges of cases, nodes and elements.
// Returns: 0 closed ("Salir" or 2); 1 a model or result query failed (IESTADO 1, the dialog unloaded).
// Notes:   the initial ranges: cases 1 to min(NHC, 50000 / (2 nodes), 50000 / (4 elements x 21)),
//          nodes 1 to min(NU, 5000), elements 1 to min(NE, 5000), each divisor at least 1; every range
//          is then cut so that no table gets more than 50000 rows (with a message). Check box 1364 prints
//          and saves T5; "Puntos sección" 3 is taken as 4. The caption names the model; each column's
//          header carries its unit in the model's system; a table printed or saved begins with the
//          model's line and its load cases.
int dia_ResultadosAnalisis() {
    registra_recursos();
    if (kit::carga_dialogo(kDialogoResultadosAnalisis) != 0) return falla_dialogo(kDialogoResultadosAnalisis);
    // the caption names the model the tables are of ("Resultados análisis - " + its title)
    if (const std::string modelo = nombre_modelo(); !modelo.empty())
        kit::titulo_dialogo(std::string(kTituloDialogo) + " - " + modelo);
    const model::EstadoModelo& m = model::estado_modelo;
    Vista v;
    {
        std::int32_t nhc = 0;
        double r = 0.0;
        store::Texto<4> t;
        if (model::inf_pc_a(0, "NHC ", nhc, r, t) != 0) return falla_dialogo(kDialogoResultadosAnalisis);
        v.nhc = nhc;
    }
    v.nudo2 = std::min(m.NU, 5000);
    v.elem2 = std::min(m.NE, 5000);
    v.caso2 = std::min(
        {v.nhc, 50000 / std::max(1, 2 * v.nudo2), 50000 / std::max(1, 4 * v.elem2 * analysis::NPLE)});
    v.caso2 = std::max(v.caso2, std::min(v.nhc, 1));
    v.puntos_esfuerzos = hay_rigidas() ? analysis::NPLE : std::min(analysis::NPLE, 2);
    v.puntos_tensiones = analysis::NPLT;
    kit::rango_campo(kCasoInicial, 1, std::max(v.nhc, 1));
    kit::rango_campo(kCasoFinal, 1, std::max(v.nhc, 1));
    kit::rango_campo(kNudoInicial, 1, std::max(m.NU, 1));
    kit::rango_campo(kNudoFinal, 1, std::max(m.NU, 1));
    kit::rango_campo(kElementoInicial, 1, std::max(m.NE, 1));
    kit::rango_campo(kElementoFinal, 1, std::max(m.NE, 1));
    kit::rango_campo(kPuntosLeyes, 1, analysis::NPLE);
    kit::rango_campo(kPuntosSeccion, 1, 4);
    if (rehace(v) != 0) return falla_dialogo(kDialogoResultadosAnalisis);
    static_cast<void>(kit::selecciona_dialogo(kDialogoResultadosAnalisis));
    static_cast<void>(kit::muestra_dialogo(kit::Modo::sin_modo, -1, 100, 0));
    const DialogoTablas d{.dialogo = kDialogoResultadosAnalisis,
                          .tablas = kTablasResultados,
                          .imprimir = kImprimir,
                          .guardar = kGuardar,
                          .guardar_html = kGuardarHtml,
                          .salir = kSalir,
                          .cambia = [&v](int campo) { return cambia_campo(v, campo); },
                          .rehace = [&v] { return rehace(v); },
                          .construida = [&v](int t) { return t < T4 || v.elementos; },
                          .cabecera = [&v](int) { return lineas_casos(v); }};
    return bucle_tablas(d, v);
}

}  // namespace app
