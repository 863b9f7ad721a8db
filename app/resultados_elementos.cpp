// app/resultados_elementos.cpp: the element results dialog (126): the end forces in local axes and the
// largest end stresses of one bar in one load case, with units, the element's group and kind and the
// kind of the load case; a pin-jointed bar's axial force on both rows, tension positive as the listing
// gives it. Called by the command dispatcher (20003); calls inf_pc_a, Inf_elems, Inf_Pandeo, inf_esfs,
// inf_Tens, axil_traccion, the analysis driver ("CalcLTen") and the child-window handler.
// Blocks: reads EstadoModelo (NECS, NECC, NECE), EstadoNoLineal (HAYLTEN), AjustesDibujo
// (CasoEsfuerzos), ControlProblema (unit labels); writes IESTADO.
#include <array>
#include <span>
#include <string>

#include "analysis/results/resultados.h"
#include "app/app.h"
#include "app/tablas.h"
#include "app/tablas_interno.h"
#include "checks/checks.h"
#include "listings/listings.h"
#include "model/model.h"

namespace app {

namespace {

using kit::Campo;
using kit::CampoDialogo;

constexpr int kElemento = 1128, kCaso = 1130, kSalir = 1161;
constexpr int kGrupo = 1134, kTipo = 1133, kClaseCaso = 1365, kCasos = 1366;
constexpr int kNudoI = 1159, kNudoJ = 1160, kNudoTensionI = 1322, kNudoTensionJ = 1307;
constexpr std::string_view kFormato = "(en12.3)";

// Left to right: forces N Vy Vz Mx My Mz, stresses SxE, plane 1, plane 2, Txy, Txz, TEVM.
constexpr std::array<int, 6> kNombresFuerza{1141, 1145, 1143, 1142, 1144, 1146};
constexpr std::array<int, 6> kUnidadesFuerza{1147, 1148, 1149, 1150, 1151, 1152};
constexpr std::array<int, 6> kFuerzaI{1135, 1136, 1137, 1138, 1139, 1140};
constexpr std::array<int, 6> kFuerzaJ{1153, 1154, 1155, 1156, 1157, 1158};
constexpr std::array<int, 6> kNombresTension{1321, 1298, 1320, 1297, 1299, 1300};
constexpr std::array<int, 6> kUnidadesTension{1319, 1318, 1317, 1316, 1315, 1314};
constexpr std::array<int, 6> kTensionI{1313, 1312, 1311, 1310, 1309, 1308};
constexpr std::array<int, 6> kTensionJ{1301, 1302, 1303, 1306, 1305, 1304};
constexpr std::array<std::string_view, 6> kFuerzas{"N", "Vy", "Vz", "Mx", "My", "Mz"};

constexpr auto kCampos = [] {
    std::array<CampoDialogo, 69> c{};
    std::size_t i = 0;
    c[i++] = {.id = 29001, .tipo = Campo::etiqueta, .texto = "Elemento:"};
    c[i++] = {.id = kElemento, .tipo = Campo::giratorio, .texto = "Elemento:", .minimo = 1, .maximo = 1};
    c[i++] = {.id = 29006, .tipo = Campo::etiqueta, .texto = "Grupo:"};
    c[i++] = {.id = kGrupo, .tipo = Campo::entero};
    c[i++] = {.id = 29007, .tipo = Campo::etiqueta, .texto = "Tipo:"};
    c[i++] = {.id = kTipo, .tipo = Campo::texto};
    c[i++] = {.id = 29002, .tipo = Campo::etiqueta, .texto = "Estado de carga:"};
    c[i++] = {.id = kCaso, .tipo = Campo::giratorio, .minimo = 1, .maximo = 1};
    c[i++] = {.id = 29008, .tipo = Campo::etiqueta, .texto = "Clase de estado:"};
    c[i++] = {.id = kClaseCaso, .tipo = Campo::texto};
    c[i++] = {.id = 29003, .tipo = Campo::etiqueta, .texto = "Número de estados:"};
    c[i++] = {.id = kCasos, .tipo = Campo::entero};
    c[i++] = {.id = 29004, .tipo = Campo::etiqueta, .texto = "Fuerzas sobre los extremos del elemento (SCL)"};
    // two small tables: the names and the units over the rows of the ends I and J (the node, then the
    // values), each row its own group number; "Nudo" heads the nodes' column
    int grupo = 0;
    const auto fila = [&](int nudo, std::span<const int> ids, Campo tipo, std::string_view formato) {
        ++grupo;
        if (nudo != 0) c[i++] = {.id = nudo, .tipo = Campo::entero, .grupo = grupo};
        for (const int id : ids) c[i++] = {.id = id, .tipo = tipo, .formato = formato, .grupo = grupo};
    };
    c[i++] = {.id = 29009, .tipo = Campo::texto, .texto = "Nudo", .grupo = grupo + 1};
    fila(0, kNombresFuerza, Campo::texto, {});
    fila(0, kUnidadesFuerza, Campo::texto, {});
    fila(kNudoI, kFuerzaI, Campo::doble, kFormato);
    fila(kNudoJ, kFuerzaJ, Campo::doble, kFormato);
    c[i++] = {.id = 29005,
              .tipo = Campo::etiqueta,
              .texto = "Tensiones máximas en los extremos del elemento (Tracción positiva)"};
    c[i++] = {.id = 29010, .tipo = Campo::texto, .texto = "Nudo", .grupo = grupo + 1};
    fila(0, kNombresTension, Campo::texto, {});
    fila(0, kUnidadesTension, Campo::texto, {});
    fila(kNudoTensionI, kTensionI, Campo::doble, kFormato);
    fila(kNudoTensionJ, kTensionJ, Campo::doble, kFormato);
    c[i++] = {.id = kSalir, .tipo = Campo::boton, .texto = "Salir"};
    return c;
}();

std::string unidad(const store::Texto<6>& etiqueta) { return "(" + std::string(etiqueta.recortado()) + ")"; }

// The kind text of a load case: simple, combined or envelope by its number ("" beyond them).
std::string_view clase_caso(int caso) {
    const model::EstadoModelo& m = model::estado_modelo;
    if (caso <= m.NECS) return "EC (Simple)";
    if (caso <= m.NECS + m.NECC) return "EC (Combinado)";
    if (caso <= m.NECS + m.NECC + m.NECE) return "EC (Envolvente)";
    return "";
}

// Fill: the element's identification and its end forces and stresses in the case. Returns 1 when a model
// or buckling query failed.
int llena(int elemento, int caso, int nhc) {
    const store::EtiquetasUnidades& u = store::control_problema.etiquetas;
    ElementoTabla el;
    if (consulta_elemento(elemento, el) != 0) return 1;
    const bool bnre = el.tipo == "BNRE", bnae = el.tipo == "BNAE";
    std::int32_t ne = 0;
    double r = 0.0;
    store::Texto<4> t;
    if (model::inf_pc_a(0, "NE  ", ne, r, t) != 0) return 1;
    kit::rango_campo(kElemento, 1,
                     std::max(ne, 1));  // the ranges first: the kit keeps a spinner within its own
    kit::rango_campo(kCaso, 1, std::max(nhc, 1));
    kit::pon_entero(kElemento, elemento);
    kit::pon_entero(kGrupo, el.grupo);
    kit::pon_texto(kTipo, el.tipo.vista());
    kit::pon_texto(kClaseCaso, clase_caso(caso));
    kit::pon_entero(kCaso, caso);
    kit::pon_entero(kCasos, nhc);
    // Force headings: N always; the other five for a rigid-jointed bar, blanks for a pin-jointed one.
    kit::pon_texto(kNombresFuerza[0], kFuerzas[0]);
    kit::pon_texto(kUnidadesFuerza[0], unidad(u.ETQ_ESF[0]));
    for (std::size_t k = 1; k < 6; ++k)
        if (bnre || bnae) {
            kit::pon_texto(kNombresFuerza[k], bnre ? kFuerzas[k] : " ");
            kit::pon_texto(kUnidadesFuerza[k], bnre ? unidad(u.ETQ_ESF[k]) : " ");
        }
    for (const int extremo : {1, 2}) {
        std::array<double, 12> f{};
        std::int32_t escritos = 0;
        if (extremo == 2) kit::pon_entero(kNudoJ, el.nudo_j);
        const auto& campos = extremo == 1 ? kFuerzaI : kFuerzaJ;
        if (analysis::inf_esfs(elemento, caso, extremo == 1 ? "ESF1" : "ESF2", escritos, f) == 0) {
            if (extremo == 1) kit::pon_entero(kNudoI, el.nudo_i);
            // a pin-jointed bar's one axial force on both rows, tension positive as in the listing (its
            // end J force is minus its end I force)
            const double n = !bnae ? f[0] : listings::axil_traccion(extremo == 1 ? f[0] : -f[0]);
            kit::pon_doble(campos[0], n, kFormato);
            for (std::size_t k = 1; k < 6; ++k) {
                if (bnre) kit::pon_doble(campos[k], f[k], kFormato);
                if (bnae) kit::pon_texto(campos[k], " ");
            }
        }
        store::estado_general.IESTADO = 0;
    }
    if (model::estado_no_lineal.HAYLTEN == 0) KORVAN("CalcLTen");
    std::array<store::Texto<4>, 2> planos;
    for (std::size_t p = 0; p < 2; ++p) {
        std::int32_t ires = 0;
        double dres = 0.0;
        if (checks::Inf_Pandeo(elemento, p == 0 ? "PP1 " : "PP2 ", ires, dres, planos[p]) != 0) return 1;
    }
    kit::pon_texto(kNombresTension[0], "Tensiones_x");
    kit::pon_texto(kNombresTension[1], planos[0].vista());
    kit::pon_texto(kNombresTension[2], planos[1].vista());
    kit::pon_texto(kNombresTension[5], "TEVM");
    const std::string ut = unidad(u.ETQ_TEN);
    if (bnre || bnae) {
        kit::pon_texto(kNombresTension[3], bnre ? "Txy" : " ");
        kit::pon_texto(kNombresTension[4], bnre ? "Txz" : " ");
        for (const std::size_t k : {0u, 1u, 2u, 5u}) kit::pon_texto(kUnidadesTension[k], ut);
        kit::pon_texto(kUnidadesTension[3], bnre ? ut : " ");
        kit::pon_texto(kUnidadesTension[4], bnre ? ut : " ");
    }
    for (const int extremo : {1, 2}) {
        std::array<double, 12> s{};
        const auto& campos = extremo == 1 ? kTensionI : kTensionJ;
        if (analysis::inf_Tens(elemento, caso, extremo == 1 ? "TEN1" : "TEN2", s, "") == 0) {
            kit::pon_entero(extremo == 1 ? kNudoTensionI : kNudoTensionJ,
                            extremo == 1 ? el.nudo_i : el.nudo_j);
            for (std::size_t k = 0; k < 6; ++k) {
                if ((k == 3 || k == 4) && !bnre) {
                    kit::pon_texto(campos[k], " ");
                    continue;
                }
                kit::pon_doble(campos[k], s[k], kFormato);
            }
        }
        store::estado_general.IESTADO = 0;
    }
    return 0;
}

}  // namespace

// dia_ResultadosElementos = DIAlogo RESULTADOS de ELEMENTOS: one element's end forces and stresses.
//   elemento [in] the element shown first (kept within 1..NE)
// Returns: 0 closed ("Salir" or 2); 1 a model or buckling-plane query failed (IESTADO 1, the dialog
//          unloaded).
// Notes:   the first case is the force case of the diagrams (CasoEsfuerzos, kept within 1..NHC). A failed
//          force or stress query leaves those fields as they were and IESTADO at 0; the stress laws are
//          computed on the first opening after an analysis that did not compute them.
int dia_ResultadosElementos(int elemento) {
    kit::registra_dialogo(kDialogoResultadosElementos, {"Resultados elementos", 520, 300, kCampos});
    elemento = std::clamp(elemento, 1, std::max(model::estado_modelo.NE, 1));
    return dialogo_objeto({kDialogoResultadosElementos, kElemento, kCaso, kSalir}, elemento,
                          ajustes_dibujo.CasoEsfuerzos, llena);
}

}  // namespace app
