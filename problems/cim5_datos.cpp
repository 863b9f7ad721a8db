// cim5_datos.cpp: the data of the tower-leg footings "CIM5": the reader of its block "*PARAMETROS DE
// DISEÑO" (the keyed >ESTRUCTURA sub-block, then sections of list-directed values found in any order, each
// value checked), the echo in the listing, the load records turned to the design system by leg (CARSCD)
// and reduced when asked (REDCASOS), and the problem counts. Called by the loader (Datos_PU) through its
// hook; calls COPBLQ/VARBLQ_AF, the checked reads of lectura_bloque.cpp, the listing edits and the
// counters of marco_usuario.cpp.
// Blocks: writes DatosCIM5, CargasCIM5 (and resets GeometriaCIM5) only when the whole block was read;
//         reads Ficheros, IESTADO.
// Store: BLOQUE while the >ESTRUCTURA keys are read; finds or creates ICPD; the counters.
#include <algorithm>
#include <cmath>
#include <string>

#include "design/design.h"
#include "input/archivos_texto.h"
#include "platform/fileio/fileio.h"
#include "problems/internal.h"

namespace problems {

DatosCIM5 datos_cim5;
CargasCIM5 cargas_cim5;
GeometriaCIM5 geometria_cim5;

void reinicia_problema_cim5() {
    datos_cim5 = DatosCIM5{};
    cargas_cim5 = CargasCIM5{};
    geometria_cim5 = GeometriaCIM5{};
}

namespace {

namespace msj = mensaje_problemas;

constexpr std::string_view kBloque = "*PARAMETROS DE DISE";  // any code page of the "Ñ" matches
constexpr std::string_view kEstructura = ">ESTRUCTURA";
constexpr std::string_view kRutina = "Datos_Cim5";
// The valid range of every numeric value of the block (m, rad, degrees for FI and ANGCONO, Kp, Kp/m2,
// Kp/m3, uc): a value outside it is refused at its line. Lengths and covers are not negative and within a
// footing's reach, moduli, strengths, specific weights, the allowable pressure and the safety and
// reduction coefficients positive, friction and cone angles within a right angle; forces, coordinates
// and the water-table level take any finite value; the hypothesis count is bounded where it is read; a
// record's leg is one of the tower's four (the turn to the design system is by leg).
constexpr double kSinLimite = 1e300;
constexpr double kLongitudMaxima = 1.0e4;  // m
constexpr double kAnguloRecto = 1.5707963267948966;
constexpr double kCoeficienteMaximo = 100.0;
constexpr input::RangoAjuste kRangosCim5[] = {
    {"NPATAS", 1, 100},
    {"LADOA0", 0, kLongitudMaxima},
    {"LADOB0", 0, kLongitudMaxima},
    {"X0", -kSinLimite, kSinLimite},
    {"Y0", -kSinLimite, kSinLimite},
    {"Z0", -kSinLimite, kSinLimite},
    {"LANCMIN", 0, kLongitudMaxima},
    {"ANGAXZ", -kAnguloRecto, kAnguloRecto},
    {"ANGAYZ", -kAnguloRecto, kAnguloRecto},
    {"ANCHXZ", 0, kLongitudMaxima},
    {"ANCHYZ", 0, kLongitudMaxima},
    {"HSOBRE", 0, kLongitudMaxima},
    {"HPIRAM", 0, kLongitudMaxima},
    {"RMPLA", 0, kLongitudMaxima},
    {"RMPLB", 0, kLongitudMaxima},
    {"RMESA", 0, kLongitudMaxima},
    {"RMESB", 0, kLongitudMaxima},
    {"RMFUA", 0, kLongitudMaxima},
    {"RMFUB", 0, kLongitudMaxima},
    {"RMBASE", 0, kLongitudMaxima},
    {"RECFU", 0, kLongitudMaxima},
    {"RECES", 0, kLongitudMaxima},
    {"RECPL", 0, kLongitudMaxima},
    {"NREDA3", 0, 1000},
    {"NREDB3", 0, 1000},
    {"EH", 0, kSinLimite, true},
    {"PEH", 0, kSinLimite, true},
    {"FCK", 0, kSinLimite, true},
    {"GAMC", 0, kCoeficienteMaximo, true},
    {"EA", 0, kSinLimite, true},
    {"PEA", 0, kSinLimite, true},
    {"FYK", 0, kSinLimite, true},
    {"GAMS", 0, kCoeficienteMaximo, true},
    {"KPAS", 0, kSinLimite},
    {"FCAES", 0, kSinLimite},
    {"FCAPL", 0, kSinLimite},
    {"FDFES", 0, kSinLimite},
    {"FDFPL", 0, kSinLimite},
    {"DVCOM", 0, kSinLimite, true},
    {"DVARR", 0, kSinLimite, true},
    {"FEXCOM", 0, kSinLimite},
    {"PET", 0, kSinLimite, true},
    {"FI", 0, 90},
    {"COH", 0, kSinLimite},
    {"SADM", 0, kSinLimite, true},
    {"ANGCONO", 0, 90},
    {"NFREA", -kSinLimite, kSinLimite},
    {"PETSUM", 0, kSinLimite},
    {"PEHSUM", 0, kSinLimite},
    {"NHIP", -2147483647.0, 2147483647.0},
    {"PATA", 1, 4},
    {"Fx", -kSinLimite, kSinLimite},
    {"Fy", -kSinLimite, kSinLimite},
    {"Fz", -kSinLimite, kSinLimite},
    {"Mx", -kSinLimite, kSinLimite},
    {"My", -kSinLimite, kSinLimite},
    {"Mz", -kSinLimite, kSinLimite},
    {"CSEST", 0, kCoeficienteMaximo, true},
    {"CSARR", 0, kCoeficienteMaximo, true},
    {"CSCOM", 0, kCoeficienteMaximo, true},
    {"CSVARR", 0, kCoeficienteMaximo, true},
    {"CSVCOM", 0, kCoeficienteMaximo, true},
    {"FCOSTE", 0, kSinLimite},
    {"CUHOR", 0, kSinLimite},
    {"CUEXC", 0, kSinLimite},
    {"CUCOM", 0, kSinLimite},
    {"CUANC", 0, kSinLimite},
    {"CUENC", 0, kSinLimite},
    {"CUARL", 0, kSinLimite},
    {"CUART", 0, kSinLimite},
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
    {"R3MAX", 0, kLongitudMaxima, true},
    {"R3MIN", 0, kLongitudMaxima, true},
    {"CGPLA", 0, 1},
    {"CGESC", 0, 1},
    {"CGFUS", 0, 1},
};
// The words of the word values that choose a method, a rule or a switch: any other is refused at its
// line, so that the listing never shows a word the evaluation does not follow. The words are matched as
// written: a switch written "si" would otherwise be taken for "NO" without a word. The cone height is the
// footing's whole height (HTOT) or the height above the lower step (PARCIAL); the anchor runs to the base
// (TOTAL) or has the minimum length (PARCIAL).
constexpr std::string_view kAnclajes[] = {"TOTAL", "PARCIAL"};
constexpr std::string_view kMetodosPresion[] = {"NUCLEO", "AREAEF"};
constexpr std::string_view kTerrenos[] = {"ARENAS", "ARCILLAS"};
constexpr std::string_view kAlturasCono[] = {"HTOT", "PARCIAL"};
constexpr std::string_view kSiNo[] = {"SI", "NO"};
constexpr input::PalabrasAjuste kPalabrasCim5[] = {{"TIPANC", kAnclajes}, {"METPRES", kMetodosPresion},
                                                   {"TIPTER", kTerrenos}, {"HCONO", kAlturasCono},
                                                   {"REDCAR", kSiNo},     {"AGRUP", kSiNo}};
constexpr int kAnchoEtiqueta = 39;
constexpr double kIgualdad = 100.0;  // records whose components differ by no more are equal

// A key of >ESTRUCTURA missing or not a number: the records naming it, shown too; refused.
bool falla_clave(std::string_view clave) {
    if (const std::int32_t u = store::ficheros.IUERR; u > 0) {
        static_cast<void>(fileio::escribe_libre(u, {msj::kErrorLectura, kEstructura}));
        static_cast<void>(fileio::escribe_libre(u, {msj::kDato, clave}));
        static_cast<void>(fileio::escribe_libre(u, {msj::kClave}));
    }
    return rechaza_datos({std::string(msj::kErrorLectura) + std::string(kEstructura),
                          std::string(msj::kDato) + std::string(clave), msj::kClave});
}

// The >ESTRUCTURA keys from the copied block: NPATAS an integer, the lengths any number taken through
// single precision. false after the failure was reported.
bool lee_claves(DatosCIM5& p) {
    const std::array<std::int32_t, 1> avisos{1};
    const auto valor = [&](std::string_view clave, char& tipo, std::int32_t& e, double& x) {
        float r = 0.0f;
        double d = 0.0;
        std::array<char, 12> avato{};
        std::int32_t encontrado = 1;
        if (input::VARBLQ_AF(clave, e, r, d, avato, tipo, avisos, encontrado) != 0 || encontrado != 0)
            tipo = ' ';
        x = tipo == 'E' ? static_cast<double>(static_cast<float>(e))
                        : static_cast<double>(tipo == 'D' ? static_cast<float>(d) : r);
    };
    char tipo = ' ';
    double x = 0.0;
    valor("NPATAS", tipo, p.NPATAS, x);
    if (tipo != 'E') return falla_clave("NPATAS");
    if (input::comprueba_ajuste(kRangosCim5, "NPATAS", p.NPATAS, input::linea_bloque()) != 0) return false;
    const std::pair<std::string_view, double*> reales[] = {
        {"LADOA0", &p.LADOA0}, {"LADOB0", &p.LADOB0}, {"X0", &p.X0}, {"Y0", &p.Y0}, {"Z0", &p.Z0}};
    for (const auto& [clave, destino] : reales) {
        std::int32_t e = 0;
        valor(clave, tipo, e, *destino);
        if (tipo != 'E' && tipo != 'R' && tipo != 'D') return falla_clave(clave);
        if (input::comprueba_ajuste(kRangosCim5, clave, *destino, input::linea_bloque()) != 0) return false;
    }
    return true;
}

bool lee_estructura(DatosCIM5& p) {
    const std::array<std::int32_t, 1> avisos{1};
    std::int32_t hallado = 1;
    if (input::COPBLQ(store::ficheros.NFENT.recortado(), input::kBloque, ".>ESTRUCTURA.", ".*.>.EOF.",
                      "LINEA", avisos, hallado) != 0 ||
        hallado != 0 || !store::EXISTE_B(input::kBloque))
        return rechaza_datos({std::string(msj::kFaltaSeccion) + std::string(kEstructura)});
    const bool leido = lee_claves(p);
    std::int32_t borrado = 0;
    static_cast<void>(input::BORBLQ(avisos, borrado));
    return leido;
}

// Reads every section into p and c. false after the failure was reported.
bool lee_secciones(DatosCIM5& p, CargasCIM5& c) {
    LecturaBloque l(kRutina, kRangosCim5, kPalabrasCim5);
    if (!l.localiza(kBloque) || !lee_estructura(p)) return false;
    if (!l.localiza(">GEOMETRIA DE LA CIMENTACION") ||
        !l.lee({{{}, l.w()}, {"TIPANC", a_palabra(p.TIPANC)}, {{}, l.w()}, {"LANCMIN", a_real(p.LANCMIN)}}) ||
        !l.lee({{{}, l.w()}, {"ANGAXZ", a_real(p.ANGAXZ)}, {{}, l.w()}, {"ANGAYZ", a_real(p.ANGAYZ)}}) ||
        !l.lee({{{}, l.w()}, {"ANCHXZ", a_real(p.ANCHXZ)}, {{}, l.w()}, {"ANCHYZ", a_real(p.ANCHYZ)}}) ||
        !l.lee({{{}, l.w()}, {"HSOBRE", a_real(p.HSOBRE)}, {{}, l.w()}, {"HPIRAM", a_real(p.HPIRAM)}}) ||
        !l.lee({{{}, l.w()}, {"RMPLA", a_real(p.RMPLA)}, {{}, l.w()}, {"RMPLB", a_real(p.RMPLB)}}) ||
        !l.lee({{{}, l.w()}, {"RMESA", a_real(p.RMESA)}, {{}, l.w()}, {"RMESB", a_real(p.RMESB)}}) ||
        !l.lee({{{}, l.w()},
                {"RMFUA", a_real(p.RMFUA)},
                {{}, l.w()},
                {"RMFUB", a_real(p.RMFUB)},
                {{}, l.w()},
                {"RMBASE", a_real(p.RMBASE)}}) ||
        !l.lee({{{}, l.w()},
                {"RECFU", a_real(p.RECFU)},
                {{}, l.w()},
                {"RECES", a_real(p.RECES)},
                {{}, l.w()},
                {"RECPL", a_real(p.RECPL)}}) ||
        !l.lee({{{}, l.w()}, {"NREDA3", a_entero(p.NREDA3)}, {{}, l.w()}, {"NREDB3", a_entero(p.NREDB3)}}))
        return false;
    if (!l.localiza(">MATERIALES") ||
        !l.lee({{{}, l.w()},
                {"EH", a_real(p.EH)},
                {{}, l.w()},
                {"PEH", a_real(p.PEH)},
                {{}, l.w()},
                {"FCK", a_real(p.FCK)},
                {{}, l.w()},
                {"GAMC", a_real(p.GAMC)}}) ||
        !l.lee({{{}, l.w()},
                {"EA", a_real(p.EA)},
                {{}, l.w()},
                {"PEA", a_real(p.PEA)},
                {{}, l.w()},
                {"FYK", a_real(p.FYK)},
                {{}, l.w()},
                {"GAMS", a_real(p.GAMS)}}))
        return false;
    if (!l.localiza(">MODELO DE ANALISIS") || !l.lee({{{}, l.w()}, {"KPAS", a_real(p.KPAS)}}) ||
        !l.lee({{{}, l.w()}, {"METPRES", a_palabra(p.METPRES)}}) ||
        !l.lee({{{}, l.w()}, {"FCAES", a_real(p.FCAES)}, {{}, l.w()}, {"FCAPL", a_real(p.FCAPL)}}) ||
        !l.lee({{{}, l.w()}, {"FDFES", a_real(p.FDFES)}, {{}, l.w()}, {"FDFPL", a_real(p.FDFPL)}}) ||
        !l.lee({{{}, l.w()}, {"DVCOM", a_real(p.DVCOM)}, {{}, l.w()}, {"DVARR", a_real(p.DVARR)}}) ||
        !l.lee({{{}, l.w()}, {"FEXCOM", a_real(p.FEXCOM)}}))
        return false;
    if (!l.localiza(">TERRENO") ||
        !l.lee({{{}, l.w()}, {"TIPTER", a_palabra(p.TIPTER)}, {{}, l.w()}, {"PET", a_real(p.PET)}}) ||
        !l.lee({{{}, l.w()},
                {"FI", a_real(p.FI)},
                {{}, l.w()},
                {"COH", a_real(p.COH)},
                {{}, l.w()},
                {"SADM", a_real(p.SADM)}}) ||
        !l.lee({{{}, l.w()}, {"ANGCONO", a_real(p.ANGCONO)}, {{}, l.w()}, {"HCONO", a_palabra(p.HCONO)}}) ||
        !l.lee({{{}, l.w()},
                {"NFREA", a_real(p.NFREA)},
                {{}, l.w()},
                {"PETSUM", a_real(p.PETSUM)},
                {{}, l.w()},
                {"PEHSUM", a_real(p.PEHSUM)}}))
        return false;
    if (!l.localiza(">CARGAS") || !l.lee({{{}, l.w()}, {"NHIP", a_entero(c.NHIP)}})) return false;
    const std::int64_t n = static_cast<std::int64_t>(c.NHIP) * p.NPATAS;
    if (c.NHIP < 0 || p.NPATAS < 0 || n > kMaxRegistrosCim5) {
        return rechaza_datos({std::string(msj::kRegistrosFuera) + std::to_string(n) +
                              std::string(msj::kLimite) + std::to_string(kMaxRegistrosCim5)});
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
        auto& f = c.FCAR[k];
        if (!l.lee({{"PATA", a_entero(c.IPATA[k])},
                    {"Fx", a_real(f[0])},
                    {"Fy", a_real(f[1])},
                    {"Fz", a_real(f[2])},
                    {"Mx", a_real(f[3])},
                    {"My", a_real(f[4])},
                    {"Mz", a_real(f[5])}}))
            return false;
    }
    if (!l.lee({{{}, l.w()}, {"REDCAR", a_palabra(p.REDCAR)}})) return false;
    if (!l.localiza(">COEFICIENTES DE SEGURIDAD") || !l.lee({{{}, l.w()}, {"CSEST", a_real(p.CSEST)}}) ||
        !l.lee({{{}, l.w()}, {"CSARR", a_real(p.CSARR)}, {{}, l.w()}, {"CSCOM", a_real(p.CSCOM)}}) ||
        !l.lee({{{}, l.w()}, {"CSVARR", a_real(p.CSVARR)}, {{}, l.w()}, {"CSVCOM", a_real(p.CSVCOM)}}))
        return false;
    if (!l.localiza(">FUNCION OBJETIVO") ||
        !l.lee({{{}, l.w()},
                {"FCOSTE", a_real(p.FCOSTE)},
                {{}, l.w()},
                {"CUHOR", a_real(p.CUHOR)},
                {{}, l.w()},
                {"CUEXC", a_real(p.CUEXC)},
                {{}, l.w()},
                {"CUCOM", a_real(p.CUCOM)}}) ||
        !l.lee({{{}, l.w()},
                {"CUANC", a_real(p.CUANC)},
                {{}, l.w()},
                {"CUENC", a_real(p.CUENC)},
                {{}, l.w()},
                {"CUARL", a_real(p.CUARL)},
                {{}, l.w()},
                {"CUART", a_real(p.CUART)}}))
        return false;
    if (!l.localiza(">RESTRICCIONES")) return false;
    const Limites limites[] = {{"A1MAX", "A1MIN", &p.A1MAX, &p.A1MIN}, {"B1MAX", "B1MIN", &p.B1MAX, &p.B1MIN},
                               {"A2MAX", "A2MIN", &p.A2MAX, &p.A2MIN}, {"B2MAX", "B2MIN", &p.B2MAX, &p.B2MIN},
                               {"R1MAX", "R1MIN", &p.R1MAX, &p.R1MIN}, {"R2MAX", "R2MIN", &p.R2MAX, &p.R2MIN},
                               {"R3MAX", "R3MIN", &p.R3MAX, &p.R3MIN}};
    if (!l.lee_limites(limites)) return false;
    return l.lee({{{}, l.w()},
                  {"CGPLA", a_real(p.CGPLA)},
                  {{}, l.w()},
                  {"CGESC", a_real(p.CGESC)},
                  {{}, l.w()},
                  {"CGFUS", a_real(p.CGFUS)}}) &&
           l.lee({{{}, l.w()}, {"AGRUP", a_palabra(p.AGRUP)}});
}

// --- The echo ---
constexpr ColumnaEco kColumna{2, kAnchoEtiqueta};

// The table of load records: the count line, the captions, the heading and one line per record, its
// first column `primera(k)` (k from 0).
template <typename Primera>
void tabla(int u, std::string_view cuenta, std::int32_t n, std::string_view sistema, int registros,
           const CargasCIM5& c, Primera primera) {
    escribe(u, "");
    kColumna.entero(u, cuenta, n, 5);
    escribe(u, "");
    escribe(u, "  Fuerzas (kp) y Momentos (kp*m)");
    escribe(u, "  (Acciones exteriores sobre la cimentación. " + std::string(sistema) + ")");
    escribe(u, "");
    escribe(u, "  EC  PA   Fx         Fy         Fz         Mx         My         Mz");
    escribe(u, "  " + std::string(70, '-'));
    for (int k = 0; k < registros; ++k) {
        const auto i = static_cast<std::size_t>(k);
        std::string s = "  " + fileio::edita_i(primera(k), 2) + "  " + fileio::edita_i(c.IPATA[i], 2);
        for (const double v : c.FCAR[i]) s += fileio::edita_f(v, 10, 1);
        escribe(u, s);
    }
}

void eco(const DatosCIM5& p, const CargasCIM5& c) {
    const int u = store::ficheros.IUSAL;
    if (u <= 0) return;
    int lineas = 0;
    store::CABPAG(u, lineas, 0);
    escribe(u, "");
    escribe(u, "  Datos Cimentación patas separadas fuste-placa (CIM5)");
    escribe(u, "  " + std::string(52, '*'));
    escribe(u, "");
    kColumna.entero(u, "Número de patas de la torre", p.NPATAS);
    kColumna.real(u, "Separación de patas plano XZ global", p.LADOA0, " m.");
    kColumna.real(u, "Separación de patas plano YZ global", p.LADOB0, " m.");
    kColumna.real(u, "Coordenada x, en S.C.C3, punto anclaje", p.X0, " m.");
    kColumna.real(u, "Coordenada y, en S.C.C3, punto anclaje", p.Y0, " m.");
    kColumna.real(u, "Coordenada z, en S.C.C3, punto anclaje", p.Z0, " m.");
    kColumna.palabra(u, "Tipo de anclaje de las patas", p.TIPANC);
    kColumna.real(u, "Longitud mínima de anclaje", p.LANCMIN, " m.");
    kColumna.real(u, "Angulo del anclaje en el plano xz", p.ANGAXZ, " rad.");
    kColumna.real(u, "Angulo del anclaje en el plano yz", p.ANGAYZ, " rad.");
    kColumna.real(u, "Ancho del perfil de la pata, par. xz", p.ANCHXZ, " m.");
    kColumna.real(u, "Ancho del perfil de la pata, par. yz", p.ANCHYZ, " m.");
    escribe(u, "");
    kColumna.real(u, "Altura sobre el terreno", p.HSOBRE, " m.");
    kColumna.real(u, "Altura de la zona piramidal", p.HPIRAM, " m.");
    kColumna.real(u, "Recubrimiento mínimo placa, lado a", p.RMPLA, " m.");
    kColumna.real(u, "Recubrimiento mínimo placa, lado b", p.RMPLB, " m.");
    kColumna.real(u, "Recubrimiento mínimo escalón, lado a", p.RMESA, " m.");
    kColumna.real(u, "Recubrimiento mínimo escalón, lado b", p.RMESB, " m.");
    kColumna.real(u, "Recubrimiento mínimo fuste, lado a", p.RMFUA, " m.");
    kColumna.real(u, "Recubrimiento mínimo fuste, lado b", p.RMFUB, " m.");
    kColumna.real(u, "Recubrimiento mínimo en la base", p.RMBASE, " m.");
    escribe(u, "");
    kColumna.real(u, "Recubrimiento mecánico arm. fuste", p.RECFU, " m.");
    kColumna.real(u, "Recubrimiento mecánico arm. escalón", p.RECES, " m.");
    kColumna.real(u, "Recubrimiento mecánico arm. placa", p.RECPL, " m.");
    kColumna.entero(u, "Núm. redondos fuste paralelos lado a3", p.NREDA3);
    kColumna.entero(u, "Núm. redondos fuste paralelos lado b3", p.NREDB3);
    escribe(u, "");
    kColumna.exponente(u, "Módulo de deformación lineal hormigón", p.EH, " Kp/m2.");
    kColumna.real(u, "Peso Específico del hormigón", p.PEH, " Kp/m3.");
    kColumna.exponente(u, "Resistencia de proyecto del hormigón", p.FCK, " Kp/m2.");
    kColumna.real(u, "Coeficiente de minoración del hormigón", p.GAMC);
    kColumna.exponente(u, "Módulo de elasticidad lineal del acero", p.EA, " Kp/m2.");
    kColumna.real(u, "Peso específico del acero", p.PEA, " Kp/m3.");
    kColumna.exponente(u, "Límite elástico característico acero", p.FYK, " Kp/m2.");
    kColumna.real(u, "Coeficiente de minoración del acero", p.GAMS);
    escribe(u, "");
    kColumna.real(u, "Factor para empuje pasivo del terreno", p.KPAS);
    kColumna.palabra(u, "Método de evaluación presiones terreno", p.METPRES);
    kColumna.real(u, "Factor consideración arm. comp. escalón", p.FCAES);
    kColumna.real(u, "Factor consideración arm. comp. placa", p.FCAPL);
    kColumna.real(u, "Factor distancia comprob. flexión esc.", p.FDFES);
    kColumna.real(u, "Factor distancia comprob. flexión placa", p.FDFPL);
    kColumna.real(u, "Divisor voladizo canto comp. esc.(comp)", p.DVCOM);
    kColumna.real(u, "Divisor voladizo canto comp. esc.(arr.)", p.DVARR);
    kColumna.real(u, "Factor para excentricidad máxima (comp)", p.FEXCOM);
    escribe(u, "");
    kColumna.palabra(u, "Tipo de terreno", p.TIPTER);
    kColumna.real(u, "Peso específico del terreno", p.PET, " Kp/m3.");
    kColumna.real(u, "Peso específico del terreno sumergido", p.PETSUM, " Kp/m3.");
    kColumna.real(u, "Angulo de rozamiento interno terreno", p.FI, " grad. s.");
    kColumna.real(u, "Cohesión del terreno", p.COH, " Kp/m2.");
    kColumna.real(u, "Angulo del cono de tierras", p.ANGCONO, " grad. s.");
    kColumna.real(u, "Presión admisible del terreno", p.SADM, " Kp/m2.");
    kColumna.real(u, "Nivel freático del terreno", p.NFREA, " m.");
    kColumna.real(u, "Peso Específico del hormigón sumergido", p.PEHSUM, " Kp/m3.");
    kColumna.palabra(u, "Altura del cono de tierras", p.HCONO);
    tabla(u, "Número de hipótesis de carga", c.NHIP, "S.C.G.", c.NHIP * p.NPATAS, c,
          [&](int k) { return p.NPATAS > 0 ? k / p.NPATAS + 1 : 0; });
}

void eco_cargas(const DatosCIM5& p, const CargasCIM5& c, bool reducidas) {
    const int u = store::ficheros.IUSAL;
    if (u <= 0) return;
    if (reducidas) {
        tabla(u, "Número de casos de carga en cimentación", c.NCASOS, "S.C.D.", c.NCASOS, c,
              [](int k) { return k + 1; });
        return;
    }
    tabla(u, "Número de casos de carga en cimentación", c.NHIP, "S.C.D.", c.NHIP * p.NPATAS, c,
          [&](int k) { return p.NPATAS > 0 ? k / p.NPATAS + 1 : 0; });
}

void eco_final(const DatosCIM5& p) {
    const int u = store::ficheros.IUSAL;
    if (u <= 0) return;
    escribe(u, "");
    kColumna.palabra(u, "Reducción de estados de carga \"iguales\"", p.REDCAR);
    kColumna.real(u, "Coef. seguridad diseño estructural", p.CSEST);
    kColumna.real(u, "Coef. seguridad terreno arrancamiento", p.CSARR);
    kColumna.real(u, "Coef. seguridad terreno a compresión", p.CSCOM);
    kColumna.real(u, "Coef. seguridad terreno a vuelco (arr.)", p.CSVARR);
    kColumna.real(u, "Coef. seguridad terreno a vuelco (comp)", p.CSVCOM);
    escribe(u, "");
    kColumna.real(u, "Factor de coste de la cimentación", p.FCOSTE);
    kColumna.real(u, "coste unitario del hormigón", p.CUHOR, " uc/m3.");
    kColumna.real(u, "coste unitario de la excavación", p.CUEXC, " uc/m3.");
    kColumna.real(u, "coste unitario de la compactación", p.CUCOM, " uc/m3.");
    kColumna.real(u, "coste unitario del anclaje", p.CUANC, " uc/m.");
    kColumna.real(u, "coste unitario del encofrado", p.CUENC, " uc/m2.");
    kColumna.real(u, "coste unitario armadura longitudinal", p.CUARL, " uc/kp.");
    kColumna.real(u, "coste unitario armadura transversal", p.CUART, " uc/kp.");
    escribe(u, "");
    kColumna.palabra(u, "Agrupamiento de restricciones", p.AGRUP);
    escribe(u, "");
    kColumna.real(u, "Longitud máxima placa base", p.A1MAX, " m.");
    kColumna.real(u, "Longitud mínima placa base", p.A1MIN, " m.");
    kColumna.real(u, "Anchura máxima placa base", p.B1MAX, " m.");
    kColumna.real(u, "Anchura mínima placa base", p.B1MIN, " m.");
    kColumna.real(u, "Longitud máxima escalón", p.A2MAX, " m.");
    kColumna.real(u, "Longitud mínima escalón", p.A2MIN, " m.");
    kColumna.real(u, "Anchura máxima escalón", p.B2MAX, " m.");
    kColumna.real(u, "Anchura mínima escalón", p.B2MIN, " m.");
    escribe(u, "");
    kColumna.real(u, "Relación máxima entre lados a1 y b1", p.R1MAX);
    kColumna.real(u, "Relación mínima entre lados a1 y b1", p.R1MIN);
    kColumna.real(u, "Relación máxima entre lados a2 y b2", p.R2MAX);
    kColumna.real(u, "Relación mínima entre lados a2 y b2", p.R2MIN);
    kColumna.real(u, "Relación máxima entre lados a3 y b3", p.R3MAX);
    kColumna.real(u, "Relación mánima entre lados a3 y b3", p.R3MIN);
    escribe(u, "");
    kColumna.real(u, "Cuantía geométrica mínima acero placa", p.CGPLA);
    kColumna.real(u, "Cuantía geométrica mínima acero escalón", p.CGESC);
    kColumna.real(u, "Cuantía geométrica mínima acero fuste", p.CGFUS);
}

}  // namespace

// CARSCD = CARgas del Sistema global al de Calculo (Diseño): each record of the NHIP x npatas records
// brought to the orientation of leg 3 by its leg number: leg 1 changes the signs of Fx, Fy, Mx, My; leg 2
// of Fy, Mx, Mz; leg 4 of Fx, My; leg 3 and any other none.
//   npatas [in] legs per hypothesis;  c [in,out] the records (NHIP of CargasCIM5)
void CARSCD(int npatas, CargasCIM5& c) {
    const int n = std::min(std::max(c.NHIP, 0) * std::max(npatas, 0), kMaxRegistrosCim5);
    // Per leg 1..4, the components whose sign changes (Fx Fy Fz Mx My Mz).
    constexpr std::array<std::array<bool, 6>, 4> kCambia = {{{true, true, false, true, true, false},
                                                             {false, true, false, true, false, true},
                                                             {false, false, false, false, false, false},
                                                             {true, false, false, false, true, false}}};
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
        const int pata = c.IPATA[k];
        if (pata < 1 || pata > 4) continue;
        for (std::size_t i = 0; i < 6; ++i)
            if (kCambia[static_cast<std::size_t>(pata - 1)][i]) c.FCAR[k][i] = -c.FCAR[k][i];
    }
}

// REDCASOS = REDuccion de CASOS: every record compared with the later ones still in the list; a later one
// whose six components each differ from it by 100 at most is removed (the ones behind move up with their
// leg numbers).
//   npatas [in] legs per hypothesis;  c [in,out] the records;  ncasos [out] the records kept
void REDCASOS(int npatas, CargasCIM5& c, std::int32_t& ncasos) {
    int n = std::min(std::max(c.NHIP, 0) * std::max(npatas, 0), kMaxRegistrosCim5);
    for (int base = 0; base < n; ++base) {
        const auto& b = c.FCAR[static_cast<std::size_t>(base)];
        for (int k = base + 1; k < n;) {
            const auto& f = c.FCAR[static_cast<std::size_t>(k)];
            bool igual = true;
            for (std::size_t i = 0; i < 6; ++i) igual = igual && std::fabs(f[i] - b[i]) <= kIgualdad;
            if (!igual) {
                ++k;
                continue;
            }
            for (int m = k; m + 1 < n; ++m) {
                c.FCAR[static_cast<std::size_t>(m)] = c.FCAR[static_cast<std::size_t>(m + 1)];
                c.IPATA[static_cast<std::size_t>(m)] = c.IPATA[static_cast<std::size_t>(m + 1)];
            }
            --n;
        }
    }
    ncasos = n;
}

// numero_restricciones_cim5: the restrictions of the tower-leg footings as their data declare them.
// Blocks:  reads DatosCIM5.AGRUP, CargasCIM5.NCASOS.
int numero_restricciones_cim5() {
    return kRestriccionesFijasCim5 +
           kRestriccionesRegistroCim5 * (datos_cim5.AGRUP == "SI" ? 1 : cargas_cim5.NCASOS);
}

// Datos_Cim5 = DATOS de la CIMentacion 5: the reader of the tower-leg footings.
// Store:   BLOQUE (copied and deleted); finds ICPD (or creates it, integer 6 x 1 x 1) under the current
//          prefix and writes NREST, 0, 20; the counters of st_memoria_repfuns. May move arrays.
// Blocks:  reads Ficheros (NFENT, IUENT, IUSAL, IUERR); writes DatosCIM5 and CargasCIM5, resets
//          GeometriaCIM5; IESTADO 1 after a failure.
// Notes:   the sections are searched from the current line with a wrap to the top of the file, so they
//          may stand in any order. A missing section, a >ESTRUCTURA key missing or not a number, a value
//          missing or unreadable (a record naming the section, the value and the line) or NHIP x NPATAS
//          outside 0..15 is refused with its message (IESTADO 1, the load stops with status 3). After any
//          of them nothing is kept: no echo, no ICPD, the blocks as they were.
void Datos_Cim5() {
    DatosCIM5 p;
    CargasCIM5 c;
    if (!lee_secciones(p, c)) return;
    eco(p, c);
    eco_final(p);
    CARSCD(p.NPATAS, c);
    const bool reduce = p.REDCAR == "SI";
    eco_cargas(p, c, false);
    if (reduce)
        REDCASOS(p.NPATAS, c, c.NCASOS);
    else
        c.NCASOS = c.NHIP * p.NPATAS;
    if (reduce) eco_cargas(p, c, true);
    datos_cim5 = p;
    cargas_cim5 = c;
    geometria_cim5 = GeometriaCIM5{};
    const int nrest = numero_restricciones_cim5();
    fija_contadores(nrest, kVariablesCim5, "Datos_Cim5");
}

}  // namespace problems
