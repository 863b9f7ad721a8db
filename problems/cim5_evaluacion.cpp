// cim5_evaluacion.cpp: the evaluation of one design of the tower-leg footings "CIM5": its working
// geometry and anchor length, its quantities and weighted cost (the objective) with the results report,
// and the hand-over to the restriction pass. Called by the evaluation processor through EV_CIM5 and by
// the drawing (GEOM_CIM5, COSTE_CIM5); calls RS_CIM5 and the listing edits.
// Blocks: writes GeometriaCIM5 and the anchor angles of DatosCIM5; reads DatosCIM5.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/fileio/fileio.h"
#include "problems/internal.h"

namespace problems {

namespace {

constexpr double kGrado = 0.017453293;  // pi/180 as the program stores it
constexpr double kSolape = 0.15;        // anchorage length added to a bar, m

// The quantities and costs of one footing, and the weighted cost of all.
struct Costes {
    double Vc, Ve, Vk, S, WL, WT;
    double hormigon, excavacion, compactacion, anclaje, encofrado, longitudinal, transversal;
    double total, ponderado;
};
Costes costes() {
    const DatosCIM5& p = datos_cim5;
    const GeometriaCIM5& g = geometria_cim5;
    const double H = g.TTOT, c = p.HSOBRE, a1 = g.A1, b1 = g.B1, t1 = g.T1, a2 = g.A2, b2 = g.B2, t2 = g.T2,
                 a3 = g.A3, b3 = g.B3, t3 = g.T3;
    const double cx = std::cos(g.ALFXZ), cy = std::cos(g.ALFYZ);
    Costes k{};
    const double Vb = a1 * b1 * t1 + a2 * b2 * t2 + a3 * b3 * t3;
    k.Vc = Vb + a3 * b3 * (c + p.HPIRAM / 3.0);
    k.Ve = a1 * b1 * H;
    k.Vk = k.Ve - Vb;
    k.S = 2.0 * ((a2 + b2) * t2 + (a3 + b3) * (t3 + c));
    const double fuste = (H + c) / (cx * cy);
    k.WL = p.PEA * (g.ASLF * (fuste + kSolape) + g.ASEA * (a2 + 2.0 * t2 + t1 + kSolape) +
                    g.ASEB * (b2 + 2.0 * t2 + t1 + kSolape) + (g.ASPSA + g.ASPIA) * (a1 + t1) +
                    (g.ASPSB + g.ASPIB) * (b1 + t1));
    k.WT = p.PEA * g.ASTF * fuste * (a3 * cx + b3 * cy - 4.0 * p.RECFU);
    k.hormigon = p.CUHOR * k.Vc;
    k.excavacion = p.CUEXC * k.Ve;
    k.compactacion = p.CUCOM * k.Vk;
    k.anclaje = p.CUANC * g.LANC;
    k.encofrado = p.CUENC * k.S;
    k.longitudinal = p.CUARL * k.WL;
    k.transversal = p.CUART * k.WT;
    k.total = p.NPATAS * (k.hormigon + k.excavacion + k.compactacion + k.anclaje + k.encofrado +
                          k.longitudinal + k.transversal);
    k.ponderado = p.FCOSTE * k.total;
    return k;
}

}  // namespace

// GEOM_CIM5 = GEOMetria de la CIMentacion 5: the working geometry of a design.
//   nvar [in] design variables (at least 20)
//   VDIS [in] the design (see problems.h)
// Blocks:  writes GeometriaCIM5 (but FOBCIM5) and DatosCIM5 ANGAXZ, ANGAYZ (the anchor follows the
//          shaft's inclination).
// Notes:   LANC = (HSOBRE + TTOT - RMBASE) / (cos ALFXZ cos ALFYZ) when TIPANC is "TOTAL", else LANCMIN.
void GEOM_CIM5(int nvar, std::span<const double> VDIS) {
    VERIFICA(nvar >= kVariablesCim5 && VDIS.size() >= static_cast<std::size_t>(kVariablesCim5),
             "the tower-leg footings have 20 design variables");
    GeometriaCIM5& g = geometria_cim5;
    DatosCIM5& p = datos_cim5;
    const auto P = [&](int i) { return VDIS[static_cast<std::size_t>(i - 1)]; };
    g.A1 = 2.0 * (P(1) + P(4) + P(7));
    g.B1 = 2.0 * (P(2) + P(5) + P(8));
    g.T1 = P(3);
    g.A2 = 2.0 * (P(4) + P(7));
    g.B2 = 2.0 * (P(5) + P(8));
    g.T2 = P(6);
    g.A3 = 2.0 * P(7);
    g.B3 = 2.0 * P(8);
    g.T3 = P(9);
    g.ASLF = P(10);
    g.ASTF = P(11);
    g.ASEA = P(12);
    g.ASEB = P(13);
    g.ASPSA = P(14);
    g.ASPSB = P(15);
    g.ASPIA = P(16);
    g.ASPIB = P(17);
    g.TETA = P(18) * kGrado;
    g.ALFXZ = P(19) * kGrado;
    g.ALFYZ = P(20) * kGrado;
    g.TTOT = g.T1 + g.T2 + g.T3;
    p.ANGAXZ = g.ALFXZ;
    p.ANGAYZ = g.ALFYZ;
    g.LANC = p.TIPANC == "TOTAL" ? (p.HSOBRE + g.TTOT - p.RMBASE) / (std::cos(g.ALFXZ) * std::cos(g.ALFYZ))
                                 : p.LANCMIN;
}

// COSTE_CIM5: NPATAS footings of concrete, excavation, compaction, anchorage, formwork and bars, by FCOSTE.
//   coste [out] the weighted cost of the working geometry, uc (also kept in FOBCIM5)
void COSTE_CIM5(double& coste) {
    coste = costes().ponderado;
    geometria_cim5.FOBCIM5 = coste;
}

// RE_CIM5 = REsultados, CIM5: the objective with the results report.
//   objetivo  [out] the weighted cost, uc (also kept in FOBCIM5)
//   orden     [in]  the processor's order counter (not used)
//   impresion [in]  print level: the report at 1, 3 and 4
//   unidad    [in]  the listing unit (nothing written when 0 or less)
void RE_CIM5(double& objetivo, int /*orden*/, int impresion, int unidad) {
    const Costes c = costes();
    objetivo = c.ponderado;
    geometria_cim5.FOBCIM5 = objetivo;
    if ((impresion != 1 && impresion != 3 && impresion != 4) || unidad <= 0) return;
    const DatosCIM5& p = datos_cim5;
    const GeometriaCIM5& g = geometria_cim5;
    int lineas = 0;
    store::CABPAG(unidad, lineas, 0);
    escribe(unidad, "");
    escribe(unidad, "  RESULTADOS CIMENTACION FUSTE-PLACA (CIM5)");
    escribe(unidad, "  " + std::string(41, '='));
    const auto fila = [&](std::string_view etiqueta, const std::string& valor, std::string_view ud) {
        std::string s(etiqueta);
        s.resize(42, ' ');
        escribe(unidad, "  " + s + valor + std::string(ud));
    };
    const auto f = [](double v, int w, int d) { return fileio::edita_f(v, w, d); };
    escribe(unidad, "");
    fila("Longitud placa base (a1)", f(g.A1, 10, 3), " m.");
    fila("Anchura placa base  (b1)", f(g.B1, 10, 3), " m.");
    fila("Altura placa base   (t1)", f(g.T1, 10, 3), " m.");
    fila("Longitud escalón    (a2)", f(g.A2, 10, 3), " m.");
    fila("Anchura escalón     (b2)", f(g.B2, 10, 3), " m.");
    fila("Altura escalón      (t2)", f(g.T2, 10, 3), " m.");
    fila("Longitud fuste      (a3)", f(g.A3, 10, 3), " m.");
    fila("Anchura fuste       (b3)", f(g.B3, 10, 3), " m.");
    fila("Altura fuste        (t3)", f(g.T3, 10, 3), " m.");
    fila("Area armadura longitudinal fuste", f(g.ASLF, 10, 6), " m2");
    fila("Area armadura transversal del fuste", f(g.ASTF, 10, 6), " m2/m");
    fila("Area armadura escalón paralela lado a", f(g.ASEA, 10, 6), " m2");
    fila("Area armadura escalón paralela lado b", f(g.ASEB, 10, 6), " m2");
    fila("Area armadura sup. placa paralela lado a", f(g.ASPSA, 10, 6), " m2");
    fila("Area armadura sup. placa paralela lado b", f(g.ASPSB, 10, 6), " m2");
    fila("Area armadura inf. placa paralela lado a", f(g.ASPIA, 10, 6), " m2");
    fila("Area armadura inf. placa paralela lado b", f(g.ASPIB, 10, 6), " m2");
    fila("Angulo eje x local con eje X de la linea", f(g.TETA / kGrado, 10, 6), " º sex");
    fila("Angulo fuste (con vertical) en plano xz", f(g.ALFXZ / kGrado, 10, 6), " º sex");
    fila("Angulo fuste (con vertical) en plano yz", f(g.ALFYZ / kGrado, 10, 6), " º sex");
    escribe(unidad, "");
    fila("Volumen de hormigón", f(c.Vc, 12, 3), " m3.");
    fila("Volumen de excavación", f(c.Ve, 12, 3), " m3.");
    fila("Volumen de compactación", f(c.Vk, 12, 3), " m3.");
    fila("Metros de anclaje", f(g.LANC, 12, 3), " m.");
    fila("Superficie de encofrado", f(c.S, 12, 3), " m2.");
    fila("Peso armaduras longitudinales", f(c.WL, 12, 3), " kp.");
    fila("Peso armaduras transversales fuste", f(c.WT, 12, 3), " kp.");
    escribe(unidad, "");
    fila("Coste del Hormigón", f(c.hormigon, 12, 0), " uc.");
    fila("Coste de la excavación", f(c.excavacion, 12, 0), " uc.");
    fila("Coste de la compactación", f(c.compactacion, 12, 0), " uc.");
    fila("Coste del anclaje", f(c.anclaje, 12, 0), " uc.");
    fila("Coste del encofrado", f(c.encofrado, 12, 0), " uc.");
    fila("Coste armaduras longitudinales", f(c.longitudinal, 12, 0), " uc.");
    fila("Coste armaduras transversales", f(c.transversal, 12, 0), " uc.");
    escribe(unidad, "  Coste total (" + fileio::edita_i(p.NPATAS, 1) + " apoyos)" + std::string(20, ' ') +
                        f(c.total, 12, 0) + " uc.");
    fila("Coste Total Ponderado", f(objetivo, 12, 0), " uc.");
}

// MINACUM = MINimo ACUMulado: the value a grouped restriction keeps.
//   acumula [in] 0: the first value; else the smaller of the two
//   nuevo, guardado [in] the new value and the one stored
double MINACUM(int acumula, double nuevo, double guardado) {
    return acumula == 0 ? nuevo : std::min(nuevo, guardado);
}

// EV_CIM5 = EValuacion, CIM5: the evaluation entry of the tower-leg footings.
//   e [in,out] the evaluation order (control::EvaluacionProblema): FOBJ(1) receives the weighted cost
//              when `objetivo` is set, REST the wanted values when `restricciones` is set
// Blocks:  writes GeometriaCIM5 and the anchor angles of DatosCIM5.
// Notes:   derivative requests are left unanswered, so that the optimiser takes them from finite
//          differences. Nothing is written when neither the objective nor the restrictions are asked for.
void EV_CIM5(control::EvaluacionProblema& e) {
    GEOM_CIM5(e.nvar, e.VDIS);
    if (e.objetivo) {
        VERIFICA(!e.FOBJ.empty(), "FOBJ holds the objective");
        RE_CIM5(e.FOBJ[0], e.orden, e.impresion, e.unidad);
    }
    if (e.restricciones) RS_CIM5(e.nrest, e.IRES, e.REST, e.impresion, e.unidad);
}

}  // namespace problems
