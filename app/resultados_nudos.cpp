// app/resultados_nudos.cpp: the node results dialog (127): the six displacements and the six nodal
// forces of one node in one load case, with their moduli and units, the reactions in blue. Called by the
// command dispatcher (20004); calls inf_pc_a, inf_desp, inf_funu and the child-window handler.
// Blocks: reads AjustesDibujo (CasoMostrado), ControlProblema (unit labels); writes IESTADO.
#include <array>
#include <cmath>
#include <string>

#include "analysis/results/resultados.h"
#include "app/app.h"
#include "app/tablas.h"
#include "app/tablas_interno.h"
#include "model/model.h"

namespace app {

namespace {

using kit::Campo;
using kit::CampoDialogo;

constexpr int kNudo = 1127, kCaso = 1131, kSalir = 1163;
constexpr std::string_view kFormato = "(en12.3)";

// Columns left to right: name field, unit field, value field, one row of a small table each (the row's
// number as the fields' group). Displacements, then forces.
struct Columna {
    int nombre, unidad, valor;
};
constexpr std::array<Columna, 8> kDesplazamientos{{{1164, 1165, 1168},
                                                   {1167, 1166, 1169},
                                                   {1170, 1171, 1199},
                                                   {1172, 1173, 1180},
                                                   {1174, 1175, 1178},
                                                   {1176, 1177, 1179},
                                                   {1200, 1202, 10032},
                                                   {1201, 1203, 10033}}};
constexpr std::array<Columna, 8> kFuerzas{{{1186, 1192, 1181},
                                           {1190, 1193, 1182},
                                           {1188, 1194, 1198},
                                           {1187, 1195, 1183},
                                           {1189, 1196, 1184},
                                           {1191, 1197, 1185},
                                           {10036, 10038, 10034},
                                           {10037, 10039, 10035}}};
constexpr std::array<std::string_view, 8> kNombresDesplazamientos{"DX", "DY", "DZ", "|D|",
                                                                  "GX", "GY", "GZ", "|G|"};
constexpr std::array<std::string_view, 8> kNombresFuerzas{"FX", "FY", "FZ", "|F|", "MX", "MY", "MZ", "|M|"};

constexpr auto kCampos = [] {
    std::array<CampoDialogo, 5 + 3 * 8 * 2 + 2> c{};
    std::size_t i = 0;
    c[i++] = {.id = 29001, .tipo = Campo::etiqueta, .texto = "Nudo:"};
    c[i++] = {.id = kNudo, .tipo = Campo::giratorio, .texto = "Nudo:", .minimo = 1, .maximo = 1};
    c[i++] = {.id = 29002, .tipo = Campo::etiqueta, .texto = "Estado de carga:"};
    c[i++] = {.id = kCaso, .tipo = Campo::giratorio, .texto = "EC:", .minimo = 1, .maximo = 1};
    c[i++] = {.id = 29003, .tipo = Campo::etiqueta, .texto = "Desplazamientos"};
    int fila = 0;
    for (const Columna& k : kDesplazamientos) {
        ++fila;
        c[i++] = {.id = k.nombre, .tipo = Campo::texto, .grupo = fila};
        c[i++] = {.id = k.unidad, .tipo = Campo::texto, .grupo = fila};
        c[i++] = {.id = k.valor, .tipo = Campo::doble, .formato = kFormato, .grupo = fila};
    }
    c[i++] = {.id = 29004, .tipo = Campo::etiqueta, .texto = "Fuerzas en nudos (Reacciones en azul)"};
    for (const Columna& k : kFuerzas) {
        ++fila;
        c[i++] = {.id = k.nombre, .tipo = Campo::texto, .grupo = fila};
        c[i++] = {.id = k.unidad, .tipo = Campo::texto, .grupo = fila};
        c[i++] = {.id = k.valor, .tipo = Campo::doble, .formato = kFormato, .grupo = fila};
    }
    c[i++] = {.id = kSalir, .tipo = Campo::boton, .texto = "Salir"};
    return c;
}();

// "(" + label without trailing blanks + ")".
std::string unidad(const store::Texto<6>& etiqueta) { return "(" + std::string(etiqueta.recortado()) + ")"; }

// Names and units of a group: component k takes label k, a modulus the label of its triple's third.
void nombres(const std::array<Columna, 8>& columnas, const std::array<std::string_view, 8>& textos,
             const std::array<store::Texto<6>, 6>& etiquetas) {
    constexpr std::array<int, 8> kEtiqueta{0, 1, 2, 2, 3, 4, 5, 5};
    for (std::size_t k = 0; k < 8; ++k) {
        kit::pon_texto(columnas[k].nombre, textos[k]);
        kit::pon_texto(columnas[k].unidad, unidad(etiquetas[static_cast<std::size_t>(kEtiqueta[k])]));
    }
}

// The eight values of a group: three components, their modulus, three more, their modulus.
void valores(const std::array<Columna, 8>& columnas, const std::array<double, 6>& v) {
    const std::array<double, 8> w{v[0], v[1], v[2], std::hypot(v[0], v[1], v[2]),
                                  v[3], v[4], v[5], std::hypot(v[3], v[4], v[5])};
    for (std::size_t k = 0; k < 8; ++k) kit::pon_doble(columnas[k].valor, w[k], kFormato);
}

// Fill: the node's displacements and forces in the case. Returns 1 when NU could not be asked.
int llena(int nudo, int caso, int nhc) {
    const store::EtiquetasUnidades& u = store::control_problema.etiquetas;
    std::int32_t nu = 0;
    double r = 0.0;
    store::Texto<4> t;
    if (model::inf_pc_a(0, "NU  ", nu, r, t) != 0) return 1;
    kit::rango_campo(kNudo, 1, std::max(nu, 1));  // the ranges first: the kit keeps a spinner within its own
    kit::rango_campo(kCaso, 1, std::max(nhc, 1));
    kit::pon_entero(kNudo, nudo);
    kit::pon_entero(kCaso, caso);
    nombres(kDesplazamientos, kNombresDesplazamientos, u.ETQ_DESP);
    std::array<double, 6> d{};
    std::int32_t estado = 0;
    if (analysis::inf_desp(nudo, caso, "DESN", estado, d) == 0) valores(kDesplazamientos, d);
    store::estado_general.IESTADO = 0;
    nombres(kFuerzas, kNombresFuerzas, u.ETQ_FNUD);
    std::array<double, 6> f{}, reacciones{};
    std::array<std::int32_t, 6> banderas{}, sin_uso{};
    if (analysis::inf_funu(nudo, caso, "FUNU", sin_uso, f) == 0 &&
        analysis::inf_funu(nudo, caso, "REAC", banderas, reacciones) == 0) {
        valores(kFuerzas, f);
        auto color = [](bool azul) { return azul ? kColorAzul : kColorNegro; };
        for (std::size_t k = 0; k < 3; ++k) {
            kit::colores_campo(kFuerzas[k].valor, color(banderas[k] == 1), kit::kColorDefecto);
            kit::colores_campo(kFuerzas[k + 4].valor, color(banderas[k + 3] == 1), kit::kColorDefecto);
        }
        kit::colores_campo(kFuerzas[3].valor, color(banderas[0] + banderas[1] + banderas[2] > 0),
                           kit::kColorDefecto);
        kit::colores_campo(kFuerzas[7].valor, color(banderas[3] + banderas[4] + banderas[5] > 0),
                           kit::kColorDefecto);
    }
    store::estado_general.IESTADO = 0;
    return 0;
}

}  // namespace

// dia_ResultadosNudos = DIAlogo RESULTADOS de NUDOS: one node's displacements and nodal forces.
//   nudo [in] the node shown first (kept within 1..NU)
// Returns: 0 closed ("Salir" or 2); 1 the number of cases or of nodes could not be asked (IESTADO 1, the
//          dialog unloaded).
// Notes:   the first case is the one the model window shows (CasoMostrado, kept within 1..NHC). A failed
//          displacement or force query leaves those fields as they were and IESTADO at 0.
int dia_ResultadosNudos(int nudo) {
    kit::registra_dialogo(kDialogoResultadosNudos, {"Resultados nudos", 420, 300, kCampos});
    nudo = std::clamp(nudo, 1, std::max(model::estado_modelo.NU, 1));
    return dialogo_objeto({kDialogoResultadosNudos, kNudo, kCaso, kSalir}, nudo, ajustes_dibujo.CasoMostrado,
                          llena);
}

}  // namespace app
