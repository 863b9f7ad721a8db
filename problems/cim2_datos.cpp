// cim2_datos.cpp: the data of the stepped footing "CIM2": the reader of its block "*PARAMETROS DE DISEÑO"
// of the model data file (sections found in any order, list-directed values checked one by one), the
// echo of the data in the listing and the problem counts. Called by the loader (Datos_PU) through its
// hook; calls the checked reads of lectura_bloque.cpp, the listing edits and the counters of
// marco_usuario.cpp.
// Blocks: writes ProblemaCim2 (data part) only when the whole block was read; reads Ficheros, IESTADO.
// Store: finds or creates ICPD; the counters of st_memoria_repfuns.
#include <string>
#include <vector>

#include "design/design.h"
#include "platform/fileio/fileio.h"
#include "problems/internal.h"

namespace problems {

ProblemaCim2 problema_cim2;

void reinicia_problema_cim2() { problema_cim2 = ProblemaCim2{}; }

namespace {

namespace msj = mensaje_problemas;

constexpr std::string_view kBloque = "*PARAMETROS DE DISE";  // any code page of the "Ñ" matches
constexpr int kAnchoEtiqueta = 39;

constexpr std::string_view kRutina = "DATOS_CIM2";

// The valid range of every numeric value of the block (m, rad, kp, kp/m3, kp/m2, uc): a value outside it
// is refused at its line. Lengths are not negative and within a footing's reach, specific weights,
// pressures and the compressibility coefficients positive, angles within a right angle; forces and
// coordinates take any finite value; the load-case count is bounded where it is read.
constexpr double kSinLimite = 1e300;
constexpr double kLongitudMaxima = 1.0e4;  // m
constexpr double kAnguloRecto = 1.5707963267948966;
constexpr input::RangoAjuste kRangosCim2[] = {
    {"NPAT", 1, 100},
    {"SEPXZ", 0, kLongitudMaxima},
    {"SEPYZ", 0, kLongitudMaxima},
    {"XANC", -kSinLimite, kSinLimite},
    {"YANC", -kSinLimite, kSinLimite},
    {"ZANC", -kSinLimite, kSinLimite},
    {"LANCMIN", 0, kLongitudMaxima},
    {"ANGXZ", -kAnguloRecto, kAnguloRecto},
    {"ANGYZ", -kAnguloRecto, kAnguloRecto},
    {"HSOBRE", 0, kLongitudMaxima},
    {"HPIR", 0, kLongitudMaxima},
    {"RLIXZ", 0, kLongitudMaxima},
    {"RLSXZ", 0, kLongitudMaxima},
    {"RLIYZ", 0, kLongitudMaxima},
    {"RLSYZ", 0, kLongitudMaxima},
    {"RBASE", 0, kLongitudMaxima},
    {"PESH", 0, kSinLimite, true},
    {"PEST", 0, kSinLimite, true},
    {"PADM1", 0, kSinLimite, true},
    {"PADM05", 0, kSinLimite, true},
    {"PHI", 0, kAnguloRecto},
    {"CC2M", 0, kSinLimite, true},
    {"CCCOMP", 0, kSinLimite, true},
    {"NECIM", -2147483647.0, 2147483647.0},
    {"Fx", -kSinLimite, kSinLimite},
    {"Fy", -kSinLimite, kSinLimite},
    {"Fz", -kSinLimite, kSinLimite},
    {"Mx", -kSinLimite, kSinLimite},
    {"My", -kSinLimite, kSinLimite},
    {"Mz", -kSinLimite, kSinLimite},
    {"FCOSTE", 0, kSinLimite},
    {"CUHOR", 0, kSinLimite},
    {"CUEXC", 0, kSinLimite},
    {"CUANC", 0, kSinLimite},
    {"CUCOM", 0, kSinLimite},
    {"CUENC", 0, kSinLimite},
    {"A1MAX", 0, kLongitudMaxima},
    {"A1MIN", 0, kLongitudMaxima},
    {"B1MAX", 0, kLongitudMaxima},
    {"B1MIN", 0, kLongitudMaxima},
    {"A2MAX", 0, kLongitudMaxima},
    {"A2MIN", 0, kLongitudMaxima},
    {"B2MAX", 0, kLongitudMaxima},
    {"B2MIN", 0, kLongitudMaxima},
    {"R1MAX", 0, kLongitudMaxima, true},
    {"R1MIN", 0, kLongitudMaxima, true},
    {"R2MAX", 0, kLongitudMaxima, true},
    {"R2MIN", 0, kLongitudMaxima, true},
    {"TMAX", 0, kLongitudMaxima},
    {"TMIN", 0, kLongitudMaxima},
};
// The words of the word values that choose a rule or a switch: any other is refused at its line, so that
// the listing never shows a word the evaluation does not follow, nor does the evaluation stop on one. The
// words are matched as written: a switch written "si" would otherwise be taken for "NO" without a word.
constexpr std::string_view kAnclajes[] = {"TOTAL", "PARCIAL"};
constexpr std::string_view kTerrenos[] = {"COHESI", "NOCOHE"};
constexpr std::string_view kVariaciones[] = {"LINEAL", "CONST."};
constexpr std::string_view kSiNo[] = {"SI", "NO"};
constexpr input::PalabrasAjuste kPalabrasCim2[] = {{"TANCL", kAnclajes},
                                                   {"TTERR", kTerrenos},
                                                   {"FVAR", kVariaciones},
                                                   {"REDUCCION", kSiNo},
                                                   {"AGRUP", kSiNo}};

// Reads every section into p. false after the failure was reported.
bool lee_secciones(ProblemaCim2& p) {
    LecturaBloque l(kRutina, kRangosCim2, kPalabrasCim2);
    if (!l.localiza(kBloque)) return false;
    if (!l.localiza(">ESTRUCTURA")) return false;
    if (!l.lee({{{}, l.w()},
                {"NPAT", a_entero(p.NPAT)},
                {{}, l.w()},
                {"SEPXZ", a_real(p.SEPXZ)},
                {{}, l.w()},
                {"SEPYZ", a_real(p.SEPYZ)}}))
        return false;
    if (!l.lee({{{}, l.w()},
                {"XANC", a_real(p.XANC)},
                {{}, l.w()},
                {"YANC", a_real(p.YANC)},
                {{}, l.w()},
                {"ZANC", a_real(p.ZANC)}}))
        return false;
    if (!l.localiza(">GEOMETRIA DE LA CIMENTACION")) return false;
    if (!l.lee({{{}, l.w()}, {"TANCL", a_palabra(p.TANCL)}, {{}, l.w()}, {"LANCMIN", a_real(p.LANCMIN)}}))
        return false;
    if (!l.lee({{{}, l.w()}, {"ANGXZ", a_real(p.ANGXZ)}, {{}, l.w()}, {"ANGYZ", a_real(p.ANGYZ)}}))
        return false;
    if (!l.lee({{{}, l.w()}, {"HSOBRE", a_real(p.HSOBRE)}, {{}, l.w()}, {"HPIR", a_real(p.HPIR)}}))
        return false;
    if (!l.lee({{{}, l.w()}, {"RLIXZ", a_real(p.RLIXZ)}, {{}, l.w()}, {"RLSXZ", a_real(p.RLSXZ)}}))
        return false;
    if (!l.lee({{{}, l.w()}, {"RLIYZ", a_real(p.RLIYZ)}, {{}, l.w()}, {"RLSYZ", a_real(p.RLSYZ)}}))
        return false;
    if (!l.lee({{{}, l.w()}, {"RBASE", a_real(p.RBASE)}})) return false;
    if (!l.localiza(">MATERIALES")) return false;
    if (!l.lee({{{}, l.w()}, {"PESH", a_real(p.PESH)}})) return false;
    if (!l.localiza(">TERRENO")) return false;
    if (!l.lee({{{}, l.w()}, {"TTERR", a_palabra(p.TTERR)}, {{}, l.w()}, {"PEST", a_real(p.PEST)}}))
        return false;
    if (!l.lee({{{}, l.w()},
                {"PADM1", a_real(p.PADM1)},
                {{}, l.w()},
                {"PADM05", a_real(p.PADM05)},
                {{}, l.w()},
                {"PHI", a_real(p.PHI)}}))
        return false;
    if (!l.lee({{{}, l.w()},
                {"CC2M", a_real(p.CC2M)},
                {{}, l.w()},
                {"CCCOMP", a_real(p.CCCOMP)},
                {{}, l.w()},
                {"FVAR", a_palabra(p.FVAR)}}))
        return false;
    if (!l.localiza(">CARGAS")) return false;
    if (!l.lee({{{}, l.w()}, {"NECIM", a_entero(p.NECIM)}})) return false;
    if (p.NECIM < 0 || p.NECIM > kMaxCasosCim2) {
        return rechaza_datos({std::string(msj::kCasosFuera) + std::to_string(p.NECIM) +
                              std::string(msj::kLimite) + std::to_string(kMaxCasosCim2)});
    }
    for (int i = 0; i < p.NECIM; ++i) {
        auto& f = p.FCARGA[static_cast<std::size_t>(i)];
        if (!l.lee({{"Fx", a_real(f[0])},
                    {"Fy", a_real(f[1])},
                    {"Fz", a_real(f[2])},
                    {"Mx", a_real(f[3])},
                    {"My", a_real(f[4])},
                    {"Mz", a_real(f[5])}}))
            return false;
    }
    if (!l.lee({{{}, l.w()}, {"REDUCCION", a_palabra(p.reduccion)}})) return false;
    if (!l.localiza(">FUNCION OBJETIVO")) return false;
    if (!l.lee({{{}, l.w()},
                {"FCOSTE", a_real(p.FCOSTE)},
                {{}, l.w()},
                {"CUHOR", a_real(p.CUHOR)},
                {{}, l.w()},
                {"CUEXC", a_real(p.CUEXC)}}))
        return false;
    if (!l.lee({{{}, l.w()},
                {"CUANC", a_real(p.CUANC)},
                {{}, l.w()},
                {"CUCOM", a_real(p.CUCOM)},
                {{}, l.w()},
                {"CUENC", a_real(p.CUENC)}}))
        return false;
    if (!l.localiza(">RESTRICCIONES")) return false;
    const Limites limites[] = {{"A1MAX", "A1MIN", &p.A1MAX, &p.A1MIN}, {"B1MAX", "B1MIN", &p.B1MAX, &p.B1MIN},
                               {"A2MAX", "A2MIN", &p.A2MAX, &p.A2MIN}, {"B2MAX", "B2MIN", &p.B2MAX, &p.B2MIN},
                               {"R1MAX", "R1MIN", &p.R1MAX, &p.R1MIN}, {"R2MAX", "R2MIN", &p.R2MAX, &p.R2MIN},
                               {"TMAX", "TMIN", &p.TMAX, &p.TMIN}};
    if (!l.lee_limites(limites)) return false;
    if (!l.lee({{{}, l.w()}, {"AGRUP", a_palabra(p.AGRUP)}})) return false;
    p.ncasos = p.NECIM;
    return true;
}

// The load cases act in one plane each: a case with loads in both is refused.
bool casos_en_un_plano(const ProblemaCim2& p) {
    for (int i = 0; i < p.NECIM; ++i) {
        const auto& f = p.FCARGA[static_cast<std::size_t>(i)];
        const bool xz = f[0] != 0.0 || f[4] != 0.0;
        const bool yz = f[1] != 0.0 || f[3] != 0.0;
        if (xz && yz) {
            return rechaza_datos(
                {std::string(msj::kDosPlanos) + std::to_string(i + 1) + std::string(msj::kDosPlanos2)});
        }
    }
    return true;
}

// --- The echo ---
constexpr ColumnaEco kColumna{2, kAnchoEtiqueta};

void eco(const ProblemaCim2& p) {
    const int u = store::ficheros.IUSAL;
    if (u <= 0) return;
    int lineas = 0;
    store::CABPAG(u, lineas, 0);
    escribe(u, "");
    escribe(u, "  Datos Cimentación Escalonada (CIM2)");
    escribe(u, "  " + std::string(35, '*'));
    escribe(u, kColumna.etiqueta("Número de patas de la torre") + fileio::edita_i(p.NPAT, 10));
    kColumna.real(u, "Separación de patas en el plano xz", p.SEPXZ, " m.");
    kColumna.real(u, "Separación de patas en el plano yz", p.SEPYZ, " m.");
    kColumna.real(u, "Coordenada x, punto anclaje", p.XANC, " m.");
    kColumna.real(u, "Coordenada y, punto anclaje", p.YANC, " m.");
    kColumna.real(u, "Coordenada z, punto anclaje", p.ZANC, " m.");
    escribe(u, "");
    kColumna.real(u, "Altura sobre el terreno", p.HSOBRE, " m.");
    kColumna.real(u, "Altura de la zona piramidal", p.HPIR, " m.");
    escribe(u, "");
    kColumna.real(u, "Recubrimiento lateral inf. plano xz", p.RLIXZ, " m.");
    kColumna.real(u, "Recubrimiento lateral sup. plano xz", p.RLSXZ, " m.");
    kColumna.real(u, "Recubrimiento lateral inf. plano yz", p.RLIYZ, " m.");
    kColumna.real(u, "Recubrimiento lateral sup. plano yz", p.RLSYZ, " m.");
    kColumna.real(u, "Recubrimiento en la base", p.RBASE, " m.");
    kColumna.palabra(u, "Tipo de anclaje de la torre", p.TANCL);
    kColumna.real(u, "Longitud mínima de anclaje", p.LANCMIN, " m.");
    kColumna.real(u, "Angulo del anclaje en el plano xz", p.ANGXZ, " rad.");
    kColumna.real(u, "Angulo del anclaje en el plano yz", p.ANGYZ, " rad.");
    escribe(u, "");
    kColumna.real(u, "Peso Específico del hormigón", p.PESH, " kp/m3.");
    escribe(u, "");
    kColumna.palabra(u, "Tipo de terreno", p.TTERR);
    kColumna.real(u, "Peso específico del terreno", p.PEST, " kp/m3.");
    kColumna.real(u, "Presión admisible del terreno (1 O 1.5)", p.PADM1, " kp/m2.");
    kColumna.real(u, "Presión admisible del terreno (0.5)", p.PADM05, " kp/m2.");
    kColumna.real(u, "Angulo de rozamiento del terreno", p.PHI, " rad.");
    escribe(u, kColumna.etiqueta("Coeficiente de compresibilidad terreno"));
    escribe(u,
            kColumna.etiqueta("   a 2 metros de profundidad") + fileio::edita_d(p.CC2M, 12, 5) + " kp/m3.");
    escribe(u, kColumna.etiqueta("Coeficiente de compresibilidad terreno"));
    escribe(u, kColumna.etiqueta("   compactado") + fileio::edita_d(p.CCCOMP, 12, 5) + " kp/m3.");
    kColumna.palabra(u, "Forma de variación coef. comp. terreno", p.FVAR);
    escribe(u, "");
    escribe(u, "");
    escribe(u, kColumna.etiqueta("Número de Estados de Carga") + fileio::edita_i(p.NECIM, 5));
    escribe(u, "");
    escribe(u, "  Fuerzas (kp) y Momentos (kp*m)");
    escribe(u, "  (Acciones exteriores sobre la cimentación, a nivel cero)");
    escribe(u, "");
    escribe(u, "  EC     Fx         Fy         Fz         Mx         My         Mz");
    escribe(u, "  " + std::string(68, '-'));
    for (int i = 0; i < p.NECIM; ++i) {
        std::string s = "  " + fileio::edita_i(i + 1, 2);
        for (const double v : p.FCARGA[static_cast<std::size_t>(i)]) s += fileio::edita_f(v, 11, 1);
        escribe(u, s);
    }
    escribe(u, "");
    escribe(u, "");
    kColumna.palabra(u, "Reducción de estados de carga \"iguales\"", p.reduccion);
    escribe(u, "");
    escribe(u, kColumna.etiqueta("Factor de coste de la cimentación") + fileio::edita_f(p.FCOSTE, 10, 3));
    kColumna.real(u, "coste unitario del hormigón", p.CUHOR, " uc/m3.");
    kColumna.real(u, "coste unitario de la excavación", p.CUEXC, " uc/m3.");
    kColumna.real(u, "coste unitario del anclaje", p.CUANC, " uc/m.");
    kColumna.real(u, "coste unitario de la compactación", p.CUCOM, " uc/m3.");
    kColumna.real(u, "coste unitario del encofrado", p.CUENC, " uc/m2.");
    escribe(u, "");
    escribe(u, "");
    kColumna.palabra(u, "Agrupamiento de restricciones", p.AGRUP);
    escribe(u, "");
    kColumna.real(u, "Longitud máxima escalón inferior", p.A1MAX, " m");
    kColumna.real(u, "Longitud mínima escalón inferior", p.A1MIN, " m");
    kColumna.real(u, "Anchura máxima escalón inferior", p.B1MAX, " m");
    kColumna.real(u, "Anchura mínima escalón inferior", p.B1MIN, " m");
    kColumna.real(u, "Longitud máxima escalón superior", p.A2MAX, " m");
    kColumna.real(u, "Longitud mínima escalón superior", p.A2MIN, " m");
    kColumna.real(u, "Anchura máxima escalón superior", p.B2MAX, " m");
    kColumna.real(u, "Anchura mínima escalón superior", p.B2MIN, " m");
    escribe(u, "");
    kColumna.real(u, "Relación máxima entre lados a1 y b1", p.R1MAX, "");
    kColumna.real(u, "Relación máxima entre lados a2 y b2", p.R2MAX, "");
    kColumna.real(u, "Relación mínima entre lados a1 y b1", p.R1MIN, "");
    kColumna.real(u, "Relación mínima entre lados a2 y b2", p.R2MIN, "");
    escribe(u, "");
    kColumna.real(u, "Altura máxima de la cimentación", p.TMAX, " m");
    kColumna.real(u, "Altura mínima de la cimentación", p.TMIN, " m");
}

}  // namespace

// numero_restricciones_cim2: the restrictions of the stepped footing as its data declare them.
// Blocks:  reads ProblemaCim2 AGRUP, NECIM.
int numero_restricciones_cim2() {
    return kRestriccionesFijasCim2 + 4 * (problema_cim2.AGRUP == "SI" ? 1 : problema_cim2.NECIM);
}

// DATOS_CIM2 = DATOS de la CIMentacion 2: the reader of the stepped footing.
// Store:   finds ICPD (or creates it, integer 6 x 1 x 1) under the current prefix and writes NREST, 0, 7
//          into its first three elements; the counters of st_memoria_repfuns. May move arrays.
// Blocks:  reads Ficheros (NFENT, IUENT, IUSAL, IUERR); writes the data part of ProblemaCim2; IESTADO 1
//          after a failure.
// Notes:   the sections are searched from the current line with a wrap to the top of the file, so they
//          may stand in any order. A missing section, a value missing or unreadable (a record naming the
//          section, the value and the line), a load-case count outside 0..15 or a case with loads in both
//          planes is refused with its message (IESTADO 1, the load stops with status 3). After any of
//          them nothing is kept: no echo, no ICPD, the block as it was.
void DATOS_CIM2() {
    ProblemaCim2 p;
    if (!lee_secciones(p)) return;
    if (!casos_en_un_plano(p)) return;
    problema_cim2 = p;
    eco(p);
    const int nrest = numero_restricciones_cim2();
    fija_contadores(nrest, kVariablesCim2, "DATOS_CIM2");
}

}  // namespace problems
