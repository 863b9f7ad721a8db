// va10_datos.cpp: the data of the welded plate girder "VA10": the reader of its block "*PARAMETROS DE
// DISEÑO" (nine lines of labelled values, each value checked), the checks that the evaluation needs of
// them, the echo in the listing and the problem counts. Called by the loader (Datos_PU) through its hook;
// calls the checked reads of lectura_bloque.cpp, the listing edits and the counters of marco_usuario.cpp.
// Blocks: writes DatosVA10 and resets GeometriaVA10 only when the whole block was read and accepted;
//         writes ControlProblema TIPP_OPT, ID_MOD, PAEF; reads Ficheros, IESTADO.
// Store: finds or creates ICPD; the counters of st_memoria_repfuns.
#include <algorithm>
#include <cmath>
#include <string>

#include "design/design.h"
#include "problems/internal.h"

namespace problems {

DatosVA10 datos_va10;
GeometriaVA10 geometria_va10;

void reinicia_problema_va10() {
    datos_va10 = DatosVA10{};
    geometria_va10 = GeometriaVA10{};
}

namespace {

namespace msj = mensaje_problemas;

// The header with the "Ñ" of Windows-1252 (a file in UTF-8 is read decoded to it).
constexpr std::string_view kBloque = "*PARAMETROS DE DISEÑO";
constexpr std::string_view kRutina = "DATOS_VA10";
// The valid range of every numeric value of the block: a value outside it is refused at its line. The
// span is positive and the distances along it not negative, the modulus, the ultimate stress, the
// deflection limit and the partial factors positive, Poisson's ratio in (-1, 0.5], weights and cost
// coefficients not negative; the loads take any finite value; the design-variable numbers are at most
// 1000, those of the stiffeners 0 or more (0: none), those of the dimensions, which need one, checked
// below (acepta).
constexpr double kSinLimite = 1e300;
constexpr double kSinVariable = -2147483647.0;
constexpr double kLongitudMaxima = 1.0e6;  // in the model's length unit
constexpr input::RangoAjuste kRangosVA10[] = {
    {"LVIGA", 0, kLongitudMaxima, true},
    {"DCARGA", 0, kLongitudMaxima},
    {"DENTRE", 0, kLongitudMaxima},
    {"DARRI", 0, kLongitudMaxima},
    {"QREP", -kSinLimite, kSinLimite},
    {"PPUN", -kSinLimite, kSinLimite},
    {"GAMG", 0, 100, true},
    {"GAMQ", 0, 100, true},
    {"EVIGA", 0, kSinLimite, true},
    {"NUVIGA", -1, 0.5, true},
    {"Sigu", 0, kSinLimite, true},
    {"PESA", 0, kSinLimite},
    {"FLMAX", 0, kSinLimite, true},
    {"LRL", 0, kLongitudMaxima},
    {"CCALMA", 0, kSinLimite},
    {"CCALAS", 0, kSinLimite},
    {"CCRT", 0, kSinLimite},
    {"CCRL", 0, kSinLimite},
    {"IVH", kSinVariable, 1000},
    {"IVE", kSinVariable, 1000},
    {"IVBS", kSinVariable, 1000},
    {"IVBI", kSinVariable, 1000},
    {"IVE1S", kSinVariable, 1000},
    {"IVE1I", kSinVariable, 1000},
    {"IVSRT", kSinVariable, 1000},
    {"IVHRL", 0, 1000},
    {"IVLRL", 0, 1000},
};
constexpr int kAnchoEtiqueta = 36;
constexpr double kToleranciaSimetria = 1e-6;  // of LVIGA

// Reads the nine lines into d. false after the failure was reported.
bool lee_lineas(DatosVA10& d) {
    LecturaBloque l(kRutina, kRangosVA10);
    if (!l.localiza(kBloque, msj::kSinParametros)) return false;
    return l.lee({{{}, l.w()},
                  {"LVIGA", a_real(d.LVIGA)},
                  {{}, l.w()},
                  {"DCARGA", a_real(d.DCARGA)},
                  {{}, l.w()},
                  {"DENTRE", a_real(d.DENTRE)},
                  {{}, l.w()},
                  {"DARRI", a_real(d.DARRI)}}) &&
           l.lee({{{}, l.w()}, {"QREP", a_real(d.QREP)}, {{}, l.w()}, {"PPUN", a_real(d.PPUN)}}) &&
           l.lee({{{}, l.w()}, {"GAMG", a_real(d.GAMG)}, {{}, l.w()}, {"GAMQ", a_real(d.GAMQ)}}) &&
           l.lee({{{}, l.w()},
                  {"EVIGA", a_real(d.EVIGA)},
                  {{}, l.w()},
                  {"NUVIGA", a_real(d.NUVIGA)},
                  {{}, l.w()},
                  {"Sigu", a_real(d.Sigu)},
                  {{}, l.w()},
                  {"PESA", a_real(d.PESA)}}) &&
           l.lee({{{}, l.w()}, {"FLMAX", a_real(d.FLMAX)}}) && l.lee({{{}, l.w()}, {"LRL", a_real(d.LRL)}}) &&
           l.lee({{{}, l.w()},
                  {"CCALMA", a_real(d.CCALMA)},
                  {{}, l.w()},
                  {"CCALAS", a_real(d.CCALAS)},
                  {{}, l.w()},
                  {"CCRT", a_real(d.CCRT)},
                  {{}, l.w()},
                  {"CCRL", a_real(d.CCRL)}}) &&
           l.lee({{{}, l.w()},
                  {"IVH", a_entero(d.IVH)},
                  {{}, l.w()},
                  {"IVE", a_entero(d.IVE)},
                  {{}, l.w()},
                  {"IVBS", a_entero(d.IVBS)},
                  {{}, l.w()},
                  {"IVBI", a_entero(d.IVBI)}}) &&
           l.lee({{{}, l.w()},
                  {"IVE1S", a_entero(d.IVE1S)},
                  {{}, l.w()},
                  {"IVE1I", a_entero(d.IVE1I)},
                  {{}, l.w()},
                  {"IVSRT", a_entero(d.IVSRT)},
                  {{}, l.w()},
                  {"IVHRL", a_entero(d.IVHRL)},
                  {{}, l.w()},
                  {"IVLRL", a_entero(d.IVLRL)}});
}

// The girder's dimensions have no input but their design variables: each of h, e, bs, bi, e1s, e1i and
// srt needs one. The point loads must stand symmetrically, as the checks take them. false after the
// refusal.
bool acepta(const DatosVA10& d) {
    const std::pair<std::string_view, std::int32_t> numeros[] = {
        {"IVH", d.IVH},     {"IVE", d.IVE},     {"IVBS", d.IVBS},  {"IVBI", d.IVBI},
        {"IVE1S", d.IVE1S}, {"IVE1I", d.IVE1I}, {"IVSRT", d.IVSRT}};
    for (const auto& [nombre, n] : numeros)
        if (n < 1)
            return rechaza_datos(
                {std::string(msj::kSinVariable) + std::string(nombre) + " = " + std::to_string(n)});
    if (!(std::fabs(d.DENTRE - (d.LVIGA - 2.0 * d.DCARGA)) <= kToleranciaSimetria * std::fabs(d.LVIGA)))
        return rechaza_datos({msj::kAsimetrica});
    return true;
}

// --- The echo ---
constexpr ColumnaEco kColumna{4, kAnchoEtiqueta};

void eco(const DatosVA10& d) {
    const int u = store::ficheros.IUSAL;
    if (u <= 0) return;
    int lineas = 0;
    store::CABPAG(u, lineas, 0);
    escribe(u, "");
    escribe(u, "");
    escribe(u, "    Datos del problema de Vigas Armadas VA10");
    escribe(u, "    " + std::string(40, '*'));
    escribe(u, "");
    const auto f = [](double v, int dec) { return fileio::edita_f(v, 10, dec); };
    kColumna.fila(u, "Longitud de la viga", f(d.LVIGA, 0), " cm");
    kColumna.fila(u, "Distancia a carga puntual", f(d.DCARGA, 0), " cm");
    kColumna.fila(u, "Distancia entre cargas puntuales", f(d.DENTRE, 0), " cm");
    kColumna.fila(u, "Distancia entre puntos arriostrados", f(d.DARRI, 0), " cm");
    escribe(u, "");
    kColumna.fila(u, "Carga uniformemente repartida", f(d.QREP, 3), " kp/cm");
    kColumna.fila(u, "Carga puntual", f(d.PPUN, 3), " kp");
    kColumna.fila(u, "Coef. de mayoración de concarga", f(d.GAMG, 3));
    kColumna.fila(u, "Coef. de mayoración de sobrecarga", f(d.GAMQ, 3));
    escribe(u, "");
    kColumna.fila(u, "Módulo de elasticidad longitudinal", fileio::edita_e(d.EVIGA, 11, 4), " kp/cm2");
    kColumna.fila(u, "Coeficiente de Poisson", f(d.NUVIGA, 3));
    kColumna.fila(u, "Resistencia de cálculo del acero", f(d.Sigu, 0), " kp/cm2");
    kColumna.fila(u, "Peso específico del acero", f(d.PESA, 5), " kp/cm3");
    escribe(u, "");
    kColumna.fila(u, "Relación flecha/luz máxima", f(d.FLMAX, 3));
    kColumna.fila(u, "Longitud rigidizador longitudinal", f(d.LRL, 3));
    escribe(u, "");
    escribe(u, "");
    kColumna.fila(u, "Coef. de coste del alma", f(d.CCALMA, 3));
    kColumna.fila(u, "Coef. de coste de las alas", f(d.CCALAS, 3));
    kColumna.fila(u, "Coef. de coste rigs. transversales", f(d.CCRT, 3));
    kColumna.fila(u, "Coef. de coste rig. longitudinal", f(d.CCRL, 3));
}

}  // namespace

// Datos_VA10 = DATOS de la Viga Armada 10: the reader of the plate girder.
// Store:   finds ICPD (or creates it, integer 6 x 1 x 1) under the current prefix and writes 35, 0 and
//          the number of design variables (the largest of the nine variable numbers); the counters of
//          st_memoria_repfuns. May move arrays.
// Blocks:  writes ControlProblema TIPP_OPT "hbel", ID_MOD "    VA10", PAEF "VIGA" first; DatosVA10;
//          GeometriaVA10 reset with LRL from the file; reads Ficheros (NFENT, IUENT, IUSAL, IUERR);
//          IESTADO 1 after a failure.
// Notes:   its search failing: ERRIRR "DATOS_VA10". Refused with their message (IESTADO 1, the load
//          stops with status 3): the header missing ("No hay instrucción *PARAMETROS DE DISEÑO"), a value
//          missing or unreadable (a record naming it and its line), one of h, e, bs, bi, e1s, e1i, srt
//          without a design variable (they have no other input) and point loads that do not stand
//          symmetrically (DENTRE = LVIGA - 2 DCARGA within 1e-6 LVIGA). After any of them nothing is kept:
//          no echo, no ICPD, the blocks as they were.
void Datos_VA10() {
    store::ControlProblema& c = store::control_problema;
    c.TIPP_OPT = "hbel";
    c.ID_MOD = "    VA10";
    c.PAEF = "VIGA";
    DatosVA10 d;
    if (!lee_lineas(d) || !acepta(d)) return;
    datos_va10 = d;
    geometria_va10 = GeometriaVA10{};
    geometria_va10.LRL = d.LRL;
    eco(d);
    const int nvar = std::max({d.IVH, d.IVE, d.IVBS, d.IVBI, d.IVE1S, d.IVE1I, d.IVSRT, d.IVHRL, d.IVLRL});
    fija_contadores(kRestriccionesVa10, nvar, "DATOS_VA10");
}

}  // namespace problems
