// design/ajustes_perfiles.cpp: the section properties of profile families as functions of one design
// variable (the area or the second moment of area), value = a + b x^c, fitted per family in cm and
// converted to the model's length unit. COEFSA is the one entry; perfil_TUB and perfil_LS fill their
// families' triples, the other fits are steps of COEFSA (and of leyes_seccion, its list form). Called by the
// element-property step, the genetic-algorithm restrictions and the radius-of-gyration sensitivity; calls
// UNISIS, the messages and ERRIRR. Touches no array; IESTADO on a failure.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "design/design.h"
#include "input/input.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace design {

namespace {

// The fitted properties, with their dimension power k (length units).
enum Prop { kA, kIt, kIy, kIz, kWy, kWz, kIm, kIn, kWm, kWn, kDe, kh, kh1, kb, ke, ke1, kr, kNumProp };
struct Propiedad {
    std::string_view nombre;
    int potencia;
};
// clang-format off
constexpr std::array<Propiedad, kNumProp> kPropiedades = {{
    {"A", 2},  {"It", 4}, {"Iy", 4}, {"Iz", 4}, {"Wy", 3}, {"Wz", 3}, {"Im", 4}, {"In", 4}, {"Wm", 3},
    {"Wn", 3}, {"De", 1}, {"h", 1},  {"h1", 1}, {"b", 1},  {"e", 1},  {"e1", 1}, {"r", 1}}};
// clang-format on
// Properties that no family fits: (0, 0, 1), that is 0.
constexpr std::array<std::string_view, 8> kSinLey = {"Ay", "Az", "Iyz", "Wx", "e2", "et", "ez", "XX"};

using Triples = std::array<Ajuste, kNumProp>;

// A law b x^c (a = 0) or a + b x^c.
constexpr Ajuste ley(double b, double c, double a = 0.0) { return {a, b, c}; }
// A single-precision constant, as the fit holds it.
constexpr double real(float v) { return v; }

// --- The I-shaped and channel families (variable AREA) ---
struct FilaI {
    std::string_view codigo;
    Ajuste Iy, Iz, Wy, Wz;  // b and c; Iy carries a = 1 cm4 (set below)
};
constexpr std::array<FilaI, 8> kFamiliasI = {{
    {"IPE", ley(0.7882422, 2.3214445), ley(0.1587464, 2.0223134), ley(0.7260507, 1.6623642),
     ley(0.1921437, 1.4889598)},
    {"MIPE", ley(0.2329327, 2.34176), ley(0.3854279, 1.9709208), ley(0.1666958, 1.6995256),
     ley(0.3001318, 1.4580597)},
    {"IPN", ley(1.2041676, 2.1185342), ley(0.1532044, 1.876952), ley(0.902561, 1.550388),
     ley(0.1763954, 1.415859)},
    {"IPND", ley(2.4083352, 2.1185342), ley(0.5963107, 1.8738736), ley(1.805122, 1.550388),
     ley(0.4228109, 1.4341493)},
    {"IPNC", ley(0.339447, 2.0947333), ley(0.339447, 2.0947333), ley(0.3851505, 1.5182892),
     ley(0.3851505, 1.5182892)},
    {"HEB", ley(0.1317619, 2.4616458), ley(0.4108058, 1.9299967), ley(0.3003569, 1.7372977),
     ley(0.3585082, 1.4412259)},
    {"UPNC", ley(0.1523891, 2.4086424), ley(0.7379075, 1.9088082), ley(0.3278259, 1.6829098),
     ley(0.5767882, 1.4897108)},
    {"UPNP", ley(0.1523891, 2.4086424), ley(0.9204864, 1.5911078), ley(0.3278259, 1.6829098),
     ley(real(0.60074f), real(1.1994992f))},
}};

int ajusta_familia_i(std::string_view fila, Triples& t) {
    for (const FilaI& f : kFamiliasI) {
        if (f.codigo != fila) continue;
        t[kIy] = t[kIm] = {1.0, f.Iy.b, f.Iy.c};
        t[kIz] = t[kIn] = f.Iz;
        t[kWy] = t[kWm] = f.Wy;
        t[kWz] = t[kWn] = f.Wz;
        return 0;
    }
    return 1;
}

// PERFIL_IPE: the I-family table and the IPE dimensions.
int perfil_IPE(Triples& t) {
    static_cast<void>(ajusta_familia_i("IPE", t));
    t[kIt] = ley(0.5, 2.0);
    t[kh] = ley(2.1713142, 0.6590803);
    t[kh1] = ley(real(1.6284857f), 0.6590803);
    t[kb] = ley(1.652371, 0.5333536);
    t[ke] = ley(0.1620277, 0.3800507);
    t[ke1] = ley(0.20986, 0.4226262);
    t[kr] = ley(0.31479, 0.4226262);
    return 0;
}

// --- Angles ---
struct FilaLC {
    std::string_view codigo;
    Ajuste Iy, Iz, Wy, Wz;
};
constexpr std::array<FilaLC, 10> kAngulosLC = {{
    {"LC00", ley(0.3022142, 2.0775933), ley(0.346043842, 2.0690795), ley(0.289308409, 1.5472289),
     ley(0.312013819, 1.5383946)},
    {"LC04", ley(0.064330552, 2.9670172), ley(0.086154757, 2.8703707), ley(0.129913206, 2.0088229),
     ley(0.14636974, 1.9788437)},
    {"LC05", ley(0.040529817, 2.9866498), ley(0.053148271, 2.916806), ley(0.098716221, 2.034266),
     ley(0.102369987, 2.0426347)},
    {"LC06", ley(0.029149931, 2.9747635), ley(0.041110167, 2.8856342), ley(0.081927538, 2.031128),
     ley(0.0886795, 2.0200322)},
    {"LC08", ley(0.016565216, 2.9808229), ley(0.026227665, 2.8702914), ley(0.060168465, 2.0360669),
     ley(0.068521247, 2.0090683)},
    {"LC10", ley(0.011472715, 2.9617911), ley(0.017961173, 2.8690873), ley(0.05044252, 2.0188817),
     ley(0.055669859, 2.0045353)},
    {"LC12", ley(0.0085289, 2.9514249), ley(0.015628254, 2.8293087), ley(0.043935325, 2.0086172),
     ley(0.054200448, 1.9684655)},
    {"LC15", ley(0.004886164, 2.9813393), ley(0.007884556, 2.8979395), ley(0.031881422, 2.0302534),
     ley(0.035388159, 2.0156986)},
    {"LC16", ley(0.00429241, 2.9813393), ley(0.006965409, 2.8979395), ley(0.0298198, 2.0302534),
     ley(0.0328595, 2.0156986)},
    {"LC18", ley(0.003462362, 2.9813393), ley(0.005731631, 2.8979395), ley(0.0266294, 2.0302534),
     ley(0.0294192, 2.0156986)},
}};

struct FilaLS {
    std::string_view codigo;
    Ajuste Iy, Wy, Im, In;  // Iz = Iy (a = 1 cm4 on both), Wz = Wy; Im (0, 0, 0) when not fitted
};
constexpr std::array<FilaLS, 9> kAngulosLS = {{
    {"LS00", ley(0.5017538, 1.954377), ley(0.294891099, 1.477407814), ley(0.0, 0.0),
     ley(0.1990134, 1.9748646)},
    {"LS03", ley(real(0.27414626f), 2.96373163), ley(0.16993947, 1.9646339),
     ley(real(0.43178037f), 2.96373163), ley(0.11422761, 2.96373163)},
    {"LS04", ley(real(0.15873685f), 2.96683428), ley(0.16993947, 1.9646339),
     ley(real(0.2509491f), 2.96683428), ley(0.06586591, 2.96683428)},
    {"LS05", ley(real(0.10489875f), 2.96424364), ley(0.16993947, 1.9646339),
     ley(real(0.16601744f), 2.96424364), ley(0.043346591, 2.96424364)},
    {"LS06", ley(real(0.07650498f), 2.94892751), ley(0.11556196, 1.9753841),
     ley(real(0.1210802f), 2.94892751), ley(0.03161363, 2.94892751)},
    {"LS07", ley(0.0739581, 2.964627), ley(0.11556196, 1.9753841), ley(real(0.1610515f), 2.93745641),
     ley(0.02430148, 2.93745641)},
    {"LS08", ley(0.04205, 2.97087), ley(0.08630912, 1.9871488), ley(real(0.061754815f), 2.998302225),
     ley(0.016123973, 2.998302225)},
    {"LS10", ley(0.02725, 2.973), ley(0.073417019, 1.9699026), ley(real(0.045356777f), 2.9560074),
     ley(0.0118425, 2.9560074)},
    {"LS12", ley(0.0196, 2.9677), ley(0.061209682, 1.9745678), ley(real(0.033188865f), 2.9475241),
     ley(0.0086655, 2.9475241)},
}};

// A code an angle table does not hold: two errors-file lines and the fit's irrecoverable error.
int tipo_no_valido(std::string_view codigo, std::string_view rutina) {
    input::registra_err({mensaje_dis::kErrorCorto});
    input::registra_err({mensaje_dis::kTipoAst, codigo, mensaje_dis::kNoValidoAst});
    store::ERRIRR(rutina);
    return 1;
}

int perfil_LC(std::string_view codigo, Triples& t) {
    for (const FilaLC& f : kAngulosLC)
        if (f.codigo == store::recorta(codigo)) {
            t[kIy] = f.Iy;
            t[kIz] = f.Iz;
            t[kWy] = f.Wy;
            t[kWz] = f.Wz;
            return 0;
        }
    return tipo_no_valido(codigo, "PERFIL_LC");
}

// perfil_LS: the LS table; LS09 (no Iy, Iz, Wy, Wz laws) is refused with the codes it does not hold.
int perfil_LS(std::string_view codigo, Triples& t) {
    for (const FilaLS& f : kAngulosLS)
        if (f.codigo == store::recorta(codigo)) {
            t[kIy] = t[kIz] = {1.0, f.Iy.b, f.Iy.c};
            t[kWy] = t[kWz] = f.Wy;
            t[kIm] = f.Im;
            t[kIn] = f.In;
            return 0;
        }
    return tipo_no_valido(codigo, "PERFIL_LS");
}

// --- Tubes ---
struct Tubo {
    double R, M, N;
};
constexpr std::array<std::pair<std::string_view, Tubo>, 6> kTubos = {{
    {"TUB2", {0.3182, 2.9972, 1.5915497620314794}},
    {"TUB3", {0.1425, 2.9944, 1.0610331746876531}},
    {"TUB4", {0.081, 2.9911, 0.7957748810157397}},
    {"TUB5", {0.0513, 2.9967, 0.6366199048125918}},
    {"TUB6", {0.0358, 2.9957, 0.5305165873438266}},
    {"TUB8", {0.0202, 2.9954, 0.39788744050786984}},
}};
// "TUBV": bands of the area S in cm2 (upper limits), each with its R, M and the N of a wall.
constexpr std::array<double, 5> kLimitesTubo = {4.9 + 0.0001, 9.14 + 0.0001, 14.9 + 0.0001, 36.6 + 0.0001,
                                                48.3 + 0.0001};
constexpr std::array<std::pair<double, double>, 6> kBandasTubo = {{{0.3162, 3.00179},
                                                                   {0.13999, 3.00429},
                                                                   {0.06847, 3.05466},
                                                                   {0.05219, 2.99176},
                                                                   {0.0361, 2.99176},
                                                                   {0.0204, 2.99176}}};
constexpr std::array<std::size_t, 6> kParedBanda = {0, 1, 2, 3, 4, 5};  // TUB2 TUB3 TUB4 TUB5 TUB6 TUB8

// perfil_TUB: the tube laws of the code; for "TUBV" the band of S = x / s2 cm2 (s: 1 cm in the model's
// length unit). 1 for a code not in the table or an area with no band (reported).
int perfil_TUB(std::string_view codigo, double x, double s, Triples& t) {
    Tubo tubo{};
    if (store::iguales(codigo, "TUBV")) {
        const double S = x / (s * s);
        if (!(S > 0.0)) {
            store::avisos_lineas("ERROR_NoA",
                                 {std::string(mensaje_dis::kErrorAjustes) + "perfil_TUB)",
                                  fileio::texto_libre({mensaje_dis::kAreaTubo, S})},
                                 80);
            store::estado_general.IESTADO = 1;
            return 1;
        }
        std::size_t banda = 0;
        while (banda < kLimitesTubo.size() && S > kLimitesTubo[banda]) ++banda;
        tubo = {kBandasTubo[banda].first, kBandasTubo[banda].second, kTubos[kParedBanda[banda]].second.N};
    } else {
        const auto it = std::find_if(kTubos.begin(), kTubos.end(),
                                     [&](const auto& f) { return store::iguales(f.first, codigo); });
        if (it == kTubos.end()) {
            input::registra_err({mensaje_dis::kErrorLargo});
            input::registra_err({mensaje_dis::kTipoAstSangrada, codigo, mensaje_dis::kNoValidoAstTilde});
            store::ERRIRR("PERFIL_PHC");
            return 1;
        }
        tubo = it->second;
    }
    t[kIy] = t[kIz] = ley(tubo.R, tubo.M);
    t[kIt] = ley(2.0 * tubo.R, tubo.M);
    t[kWy] = t[kWz] = ley(2.0 * tubo.R / tubo.N, tubo.M - 1.0);
    t[kDe] = ley(tubo.N, 1.0);
    return 0;
}

// --- The family table ---
enum class Informe {
    ipe,          // SEGUIR line and "En PERFIL_IPE"
    ipnc,         // indented SEGUIR line and "En perfil_IPNC"
    dos_lineas,   // the two ERROR_NoA lines
    con_errores,  // the two lines and " **ERROR**", " Variable *...* no implementada"
    tubo          // the two lines and " ** ERROR **", "    Variable *...* no implementada"
};
struct Familia {
    std::string_view codigo;
    std::size_t comparados;   // characters compared (4: the whole code)
    std::string_view ajuste;  // name of the fit in the reports
    Informe informe;
    std::string_view irrecuperable;  // ERRIRR routine of a kind failure, "" none
    bool inercia;                    // also the variable INER
};
constexpr std::array<Familia, 15> kFamilias = {{
    {"IPE", 3, "PERFIL_IPE", Informe::ipe, "", false},
    {"MIPE", 4, "perfil_MIPE", Informe::con_errores, "PERFIL_MIPE", false},
    {"IPN ", 4, "perfil_IPN", Informe::con_errores, "", false},
    {"IPND", 4, "perfil_IPND", Informe::dos_lineas, "PERFIL_IPND", false},
    {"IPNC", 4, "perfil_IPNC", Informe::ipnc, "", false},
    {"HEB", 3, "perfil_HEB", Informe::dos_lineas, "", false},
    {"LS", 2, "perfil_LS", Informe::con_errores, "PERFIL_LS", false},
    {"LC", 2, "perfil_LC", Informe::con_errores, "PERFIL_LC", false},
    {"UPNC", 4, "perfil_UPNC", Informe::con_errores, "PERFIL_UPNC", false},
    {"UPNP", 4, "perfil_UPNP", Informe::con_errores, "PERFIL_UPNP", false},
    {"TUB", 3, "perfil_TUB", Informe::tubo, "PERFIL_PHC", false},
    {"SHC", 3, "perfil_TUB", Informe::tubo, "PERFIL_PHC", false},
    {"RECT", 4, "perfil_SREC", Informe::dos_lineas, "", true},
    {"I/A2", 4, "perfil_IaAB", Informe::dos_lineas, "", true},
    {"I4A2", 4, "perfil_IaAB", Informe::dos_lineas, "", true},
}};

// The report of a variable kind the family does not implement (IESTADO 1).
void informa_variable(const Familia& f, std::string_view variable) {
    using namespace mensaje_dis;
    store::estado_general.IESTADO = 1;
    if (f.informe == Informe::ipe || f.informe == Informe::ipnc) {
        const bool ipe = f.informe == Informe::ipe;
        store::AVISOS(
            "SEGUIR",
            std::string(ipe ? kVariableNo : kVariableNoSangrada).append(variable).append(kNoImplementada));
        store::AVISOS("ATENCION_NoA", ipe ? "En PERFIL_IPE" : "En perfil_IPNC");
        return;
    }
    store::avisos_lineas("ERROR_NoA",
                         {std::string(kErrorAjustes).append(f.ajuste).append(")"),
                          std::string(kVariableNoSangrada).append(variable).append(kNoImplementada)},
                         80);
    if (f.informe == Informe::con_errores) {
        input::registra_err({kErrorCorto});
        input::registra_err({kVariableAst, variable, kNoImplementadaAst});
    } else if (f.informe == Informe::tubo) {
        input::registra_err({kErrorLargo});
        input::registra_err({kVariableAstSangrada, variable, kNoImplementadaAst});
    }
    if (!f.irrecuperable.empty()) store::ERRIRR(f.irrecuperable);
}

// The fit of a family for the variable; 1 when refused (reported).
int ajusta(const Familia& f, std::string_view codigo, bool inercia, double x, double s, Triples& t) {
    const std::string_view fam = f.codigo;
    t[kA] = ley(1.0, 1.0);
    if (fam == "IPE") return perfil_IPE(t);
    if (fam == "LS") return perfil_LS(codigo, t);
    if (fam == "LC") return perfil_LC(codigo, t);
    if (fam == "TUB" || fam == "SHC") return perfil_TUB(codigo, x, s, t);
    if (fam == "RECT") {
        if (inercia) {
            t[kIy] = t[kIz] = ley(1.0, 1.0);
            return 0;
        }
        t[kIt] = ley(1.0 / 3.0, 3.0);
        t[kIy] = t[kIz] = ley(1.0 / 12.0, 3.0);
        t[kWy] = t[kWz] = ley(1.0 / 6.0, 2.0);
        t[kh] = ley(1.0, 1.0);
        t[kb] = ley(1.0, 0.0);
        return 0;
    }
    if (fam == "I/A2" || fam == "I4A2") {
        if (inercia) {
            t[kA] = fam == "I/A2" ? ley(1.0, 0.5) : ley(0.5, 0.5);
            t[kIy] = t[kIz] = ley(1.0, 1.0);
            return 0;
        }
        t[kIy] = t[kIz] = ley(fam == "I/A2" ? 1.0 : 4.0, 2.0);
        t[kWy] = t[kWz] = ley(1.0, 1.0);
        return 0;
    }
    return ajusta_familia_i(store::recorta(fam), t);
}

// s = the length of 1 cm in the unit of the label; 0 for a label that is none of cm, m, mm, in.
double centimetro_en(std::string_view etiqueta) {
    if (store::iguales(etiqueta, "cm")) return 1.0;
    if (store::iguales(etiqueta, "m")) return 0.01;
    if (store::iguales(etiqueta, "mm")) return 10.0;
    if (store::iguales(etiqueta, "in")) return 1.0 / 2.54;
    return 0.0;
}

// The property names as numbers (store::numero_palabra): a list of laws compares each name with up to
// 26 names, one step each.
using store::numero_palabra;
constexpr std::uint32_t kBeta = numero_palabra("Beta");
constexpr std::array<std::uint32_t, kSinLey.size()> kNumerosSinLey = [] {
    std::array<std::uint32_t, kSinLey.size()> n{};
    for (std::size_t i = 0; i < n.size(); ++i) n[i] = numero_palabra(kSinLey[i]);
    return n;
}();
constexpr std::array<std::uint32_t, kNumProp> kNumerosPropiedades = [] {
    std::array<std::uint32_t, kNumProp> n{};
    for (std::size_t i = 0; i < n.size(); ++i) n[i] = numero_palabra(kPropiedades[i].nombre);
    return n;
}();

// The family of a code (tested in the table's order, first match wins), nullptr when none.
const Familia* familia_de(std::string_view codigo) {
    for (const Familia& candidata : kFamilias)
        if (store::iguales_k(codigo, candidata.codigo, candidata.comparados)) return &candidata;
    return nullptr;
}

// Whether the angle or tube table of a family holds the code (the other families fit every code).
bool en_su_tabla(const Familia& f, std::string_view codigo) {
    const std::string_view c = store::recorta(codigo);
    if (f.codigo == "LS")
        return std::ranges::any_of(kAngulosLS, [&](const FilaLS& a) { return a.codigo == c; });
    if (f.codigo == "LC")
        return std::ranges::any_of(kAngulosLC, [&](const FilaLC& a) { return a.codigo == c; });
    if (f.codigo == "TUB" || f.codigo == "SHC")
        return c == "TUBV" || std::ranges::any_of(kTubos, [&](const auto& t) { return t.first == c; });
    return true;
}

int falla_coefsa() {
    store::estado_general.IESTADO = 1;
    store::AVISOS("ATENCION_NoA", mensaje_dis::kEnCoefsa);
    return 1;
}

}  // namespace

// leyes_seccion: the laws value = a + b x^c of a list of section properties of one profile family, in
// the model's length unit: COEFSA for each property, with the family fitted once.
//   familia, variable, sistema, x [in] as for COEFSA
//   propiedades [in]  4-character catalogue names
//   leyes       [out] leyes[j] the law of propiedades[j]; those from a refused property on are unchanged
// Blocks:  IESTADO (1 on a failure).
// Returns: as COEFSA; a refused family, kind, unit or code is reported once for the whole list, and the
//          list stops at the first unknown property (reported).
// Notes:   each power of s is worked out once per call; the element-property step asks 21 laws of every
//          design property in every evaluation.
int leyes_seccion(std::string_view familia, std::string_view variable, std::string_view sistema, double x,
                  std::span<const std::string_view> propiedades, std::span<Ajuste> leyes) {
    using namespace mensaje_dis;
    VERIFICA(leyes.size() >= propiedades.size(), "a law for every property");
    store::Texto<8> etiqueta;
    if (store::UNISIS(sistema, "LONGITUD", etiqueta.datos()) != 0) return falla_coefsa();
    const store::Texto<4> codigo{familia}, clase{variable};
    const Familia* f = familia_de(codigo.vista());
    if (f == nullptr) {
        const std::string_view mostrado = store::recorta(codigo.vista()).empty() ? "-" : codigo.vista();
        store::AVISOS("SEGUIR", std::string(kTipoPerfilCoefsa).append(mostrado).append(kNoValidoTipo));
        return falla_coefsa();
    }
    const bool inercia = clase == "INER";
    const double s = centimetro_en(etiqueta.vista());
    int resultado = 0;
    if (!(clase == "AREA" || (inercia && f->inercia))) {
        informa_variable(*f, clase.vista());
        if (f->codigo != "IPN ") return 1;
        resultado = 1;  // the IPN fit still gives its area laws
    }
    Triples t{};
    if (ajusta(*f, codigo.vista(), inercia, x, s == 0.0 ? 1.0 : s, t) != 0) return 1;
    if (s == 0.0) {
        store::AVISOS("SEGUIR", std::string(kUnidad).append(etiqueta.vista()).append(kNoDefinida));
        return falla_coefsa();
    }
    const double q = inercia ? 4.0 : 2.0;
    // s^k for the dimension powers k = 1..4, each worked out when a law first needs it
    std::array<double, 5> escala{};
    std::array<bool, 5> con_escala{};
    for (std::size_t j = 0; j < propiedades.size(); ++j) {
        const std::uint32_t nombre = numero_palabra(propiedades[j]);
        Ajuste& ley = leyes[j];
        if (nombre == kBeta) {
            ley = {0.0, 1.0, 1.0};
            continue;
        }
        if (std::ranges::find(kNumerosSinLey, nombre) != kNumerosSinLey.end()) {
            ley = {0.0, 0.0, 1.0};
            continue;
        }
        const auto k = static_cast<std::size_t>(std::ranges::find(kNumerosPropiedades, nombre) -
                                                kNumerosPropiedades.begin());
        if (k == kNumerosPropiedades.size()) {
            store::AVISOS(
                "SEGUIR",
                std::string(kPropiedadSin).append(store::rellena(propiedades[j], 4)).append(kSinAjuste));
            return falla_coefsa();
        }
        const auto d = static_cast<std::size_t>(kPropiedades[k].potencia);
        if (!con_escala[d]) escala[d] = std::pow(s, kPropiedades[k].potencia), con_escala[d] = true;
        ley = {t[k].a * escala[d], t[k].b * (escala[d] * std::pow(s, -q * t[k].c)), t[k].c};
    }
    return resultado;
}

// familia_ajustada: whether leyes_seccion fits a profile type code for a variable kind.
//   familia  [in] profile type code (4 characters, as COEFSA takes it)
//   variable [in] "AREA" or "INER"
// Returns: true when the code names a family, with its angle or tube table holding it, that fits the
//          variable (INER: RECT, I/A2, I4A2). Nothing is reported.
bool familia_ajustada(std::string_view familia, std::string_view variable) {
    const store::Texto<4> codigo{familia}, clase{variable};
    const Familia* f = familia_de(codigo.vista());
    return f != nullptr && (clase == "AREA" || (clase == "INER" && f->inercia)) &&
           en_su_tabla(*f, codigo.vista());
}

// COEFSA = COEFicientes de Secciones por Ajuste: the law value = a + b x^c of one section property of a
//   profile family, in the model's length unit.
//   familia   [in]  profile type code (4 characters): IPE?, MIPE, "IPN ", IPND, IPNC, HEB?, LS??, LC??,
//                   UPNC, UPNP, TUB?, SHC?, RECT, I/A2, I4A2 (tested in this order, first match wins)
//   variable  [in]  "AREA" (x an area) or "INER" (x a second moment; RECT, I/A2, I4A2 only)
//   sistema   [in]  unit system (SISUNI); its length unit must be cm, m, mm or in
//   x         [in]  value of the variable in the model's units (read only by the "TUBV" band choice)
//   propiedad [in]  4-character catalogue name
//   a, b, c   [out] the law; unchanged on a failure
// Blocks:  IESTADO (1 on a failure).
// Returns: 0 done; 1 reported (an IPN kind failure still gives the area law): unknown system, family, kind,
// length unit, angle or tube code, or property
//          (messages "En COEFSA" and the fit's lines of the file's table, ERRIRR by family).
// Notes:   "Beta" is (0, 1, 1) and the properties no family fits (0, 0, 1); for INER, Iz and Wz follow
//          the laws of Iy and Wy. Units: see the folder header (s of mm and in as for m). The list form
//          is leyes_seccion.
int COEFSA(std::string_view familia, std::string_view variable, std::string_view sistema, double x,
           std::string_view propiedad, double& a, double& b, double& c) {
    const std::array<std::string_view, 1> propiedades{propiedad};
    std::array<Ajuste, 1> ley{{{a, b, c}}};
    const int resultado = leyes_seccion(familia, variable, sistema, x, propiedades, ley);
    a = ley[0].a, b = ley[0].b, c = ley[0].c;
    return resultado;
}

}  // namespace design
