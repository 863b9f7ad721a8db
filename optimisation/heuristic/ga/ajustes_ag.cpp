// ajustes_ag.cpp: the settings of the genetic algorithm: LecParamsAG reads the namelist group GA of the
// model data file (defaults, echoes to the listing and the evolution file, checks) and LimVarAG maps the
// marked design variables to GA parameters. Called by the optimisation-data load of an "OPT_AG" model
// (problema::servicios_carga, filled by conecta_carga); calls fileio's namelist reader and writer, the
// store's transfers and message routines and the kit's message box.
// Blocks: writes ParamsAG (settings and the parameter tables); reads Ficheros (IUENT, IUSAL, IUEVD);
// IESTADO. Store: reads ICPD, I_VDIS, DMIN, DMAX, TDIS (current prefix).
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "design/design.h"
#include "input/rangos.h"
#include "optimisation/heuristic/internal.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"

namespace heuristica {

namespace {

using fileio::Clave;

// Marks of a required key that the group did not give (replaced by 0 once noticed).
constexpr std::int32_t kSinEntero = std::numeric_limits<std::int32_t>::min();
constexpr double kSinReal = std::numeric_limits<double>::lowest();

fileio::Enteros entero(std::int32_t& x) { return {std::span(&x, 1)}; }
fileio::Logicos logico(std::int32_t& x) { return {std::span(&x, 1)}; }
fileio::Reales real(double& x) { return {std::span(&x, 1)}; }
template <std::size_t N>
fileio::Textos texto(store::Texto<N>& t) {
    return {t.datos(), static_cast<int>(N)};
}
template <typename T, std::size_t N>
std::span<T> tabla(std::array<T, N>& t) {
    return std::span<T>(t).subspan(1);
}

// The 122 keys of the group GA, in the group's order (the order of the echoes).
std::vector<Clave> claves_ga(AjustesAG& a) {
    return {
        {"NRESTRT", entero(a.NRESTRT)},
        {"NPOPSIZ", entero(a.NPOPSIZ)},
        {"PMUTATE", real(a.PMUTATE)},
        {"MAXGEN", entero(a.MAXGEN)},
        {"IDUM", entero(a.IDUM)},
        {"RECAI", logico(a.RECAI)},
        {"PCROSS", real(a.PCROSS)},
        {"ISELECT", entero(a.ISELECT)},
        {"IELITE", entero(a.IELITE)},
        {"ICREEP", entero(a.ICREEP)},
        {"PCREEP", real(a.PCREEP)},
        {"IUNIFRM", entero(a.IUNIFRM)},
        {"INICHE", entero(a.INICHE)},
        {"ISKIP", entero(a.ISKIP)},
        {"IEND", entero(a.IEND)},
        {"NCHILD", entero(a.NCHILD)},
        {"NPARAM", entero(a.NPARAM)},
        {"PARMIN", fileio::Reales{tabla(a.PARMIN)}},
        {"PARMAX", fileio::Reales{tabla(a.PARMAX)}},
        {"NPOSIBL", fileio::Enteros{tabla(a.NPOSIBL)}},
        {"NOWRITE", entero(a.NOWRITE)},
        {"NICHFLG", fileio::Enteros{tabla(a.NICHFLG)}},
        {"MICROGA", entero(a.MICROGA)},
        {"KOUNTMX", entero(a.KOUNTMX)},
        {"TIPOFT", texto(a.TIPOFT)},
        {"TIPORT", texto(a.TIPORT)},
        {"FACT", real(a.FACT)},
        {"EXPT", real(a.EXPT)},
        {"TOLT", real(a.TOLT)},
        {"ALFAT", real(a.ALFAT)},
        {"TIPOFE", texto(a.TIPOFE)},
        {"TIPORE", texto(a.TIPORE)},
        {"FACE", real(a.FACE)},
        {"EXPE", real(a.EXPE)},
        {"TOLE", real(a.TOLE)},
        {"ALFAE", real(a.ALFAE)},
        {"TIPOFD", texto(a.TIPOFD)},
        {"TIPORD", texto(a.TIPORD)},
        {"FACD", real(a.FACD)},
        {"EXPD", real(a.EXPD)},
        {"TOLD", real(a.TOLD)},
        {"ALFAD", real(a.ALFAD)},
        {"FACU", real(a.FACU)},
        {"EXPU", real(a.EXPU)},
        {"TOLU", real(a.TOLU)},
        {"EXPF", real(a.EXPF)},
        {"TIPOPEN", entero(a.TIPOPEN)},
        {"PENCP", logico(a.PENCP)},
        {"PENCPP", logico(a.PENCPP)},
        {"PENDNV", logico(a.PENDNV)},
        {"TIPOFUNREF", texto(a.TIPOFUNREF)},
        {"ALPHADNV", real(a.ALPHADNV)},
        {"COEFDNV", real(a.COEFDNV)},
        {"PENDDNV", logico(a.PENDDNV)},
        {"CPINI", real(a.CPINI)},
        {"ALPHA0", real(a.ALPHA0)},
        {"BETA1", real(a.BETA1)},
        {"BETA2", real(a.BETA2)},
        {"DVINC", entero(a.DVINC)},
        {"DIVRESTT", logico(a.DIVRESTT)},
        {"DIVRESTE", logico(a.DIVRESTE)},
        {"DIVRESTD", logico(a.DIVRESTD)},
        {"DIVRESTU", logico(a.DIVRESTU)},
        {"SUMT", real(a.SUMT)},
        {"SUME", real(a.SUME)},
        {"SUMD", real(a.SUMD)},
        {"TIPODISC", texto(a.TIPODISC)},
        {"TOLCP1", real(a.TOLCP1)},
        {"FACCP1", real(a.FACCP1)},
        {"TOLCP2", real(a.TOLCP2)},
        {"FACCP2", real(a.FACCP2)},
        {"MODEFIC", logico(a.MODEFIC)},
        {"MINVDP", real(a.MINVDP)},
        {"MINDIFFRAC", real(a.MINDIFFRAC)},
        {"REPALLMODEL", logico(a.REPALLMODEL)},
        {"FILTERI", logico(a.FILTERI)},
        {"FILTERC", logico(a.FILTERC)},
        {"FILTERM", logico(a.FILTERM)},
        {"FILTERCS", logico(a.FILTERCS)},
        {"FILTERMS", logico(a.FILTERMS)},
        {"MINBARS", entero(a.MINBARS)},
        {"TIPOFILTERI", texto(a.TIPOFILTERI)},
        {"MITERFILTERI", entero(a.MITERFILTERI)},
        {"TIPOFILTERC", texto(a.TIPOFILTERC)},
        {"MITERFILTERC", entero(a.MITERFILTERC)},
        {"TIPOFILTERM", texto(a.TIPOFILTERM)},
        {"MITERFILTERM", entero(a.MITERFILTERM)},
        {"PORINFVAL", real(a.PORINFVAL)},
        {"PORSUPVAL", real(a.PORSUPVAL)},
        {"PEND", logico(a.PEND)},
        {"COEFPD", real(a.COEFPD)},
        {"EXPPD", real(a.EXPPD)},
        {"TOPTIMAG", logico(a.TOPTIMAG)},
        {"NINIXT", entero(a.NINIXT)},
        {"NFINXT", entero(a.NFINXT)},
        {"INCXT", entero(a.INCXT)},
        {"NINIYT", entero(a.NINIYT)},
        {"NFINYT", entero(a.NFINYT)},
        {"INCYT", entero(a.INCYT)},
        {"PARST", texto(a.PARST)},
        {"PENZQJ", logico(a.PENZQJ)},
        {"MAXCOEFZQJ", real(a.MAXCOEFZQJ)},
        {"BETA1M", real(a.BETA1M)},
        {"BETA2M", real(a.BETA2M)},
        {"NREPE", entero(a.NREPE)},
        {"NREPI", entero(a.NREPI)},
        {"COEFCPMIN", real(a.COEFCPMIN)},
        {"COEFCPMAX", real(a.COEFCPMAX)},
        {"COEFCPPMIN", real(a.COEFCPPMIN)},
        {"COEFCPPMAX", real(a.COEFCPPMAX)},
        {"PORVALDIN", logico(a.PORVALDIN)},
        {"BANDA", real(a.BANDA)},
        {"AJUSTEDEDN_T", logico(a.AJUSTEDEDN_T)},
        {"AJUSTEDEDN_D", logico(a.AJUSTEDEDN_D)},
        {"PENACEL", logico(a.PENACEL)},
        {"IMAGENESGENS", logico(a.IMAGENESGENS)},
        {"IMAGENESOPTS", logico(a.IMAGENESOPTS)},
        {"PENRP", logico(a.PENRP)},
        {"ALPHARP0", real(a.ALPHARP0)},
        {"WRP", real(a.WRP)},
        {"LANDARP", real(a.LANDARP)},
        {"PORDVALRP", real(a.PORDVALRP)},
    };
}

// The valid range of every integer and real key of the group GA (every element of its arrays); a key
// the group gives outside it is refused at its line. Counts are bounded by the tables that hold them;
// probabilities and shares lie in [0, 1]; factors, tolerances and coefficients are not negative;
// switches take the values that have a meaning.
constexpr double kSinLimite = 1e300;  // any finite real
constexpr double kEnteroMaximo = 2147483647.0;
constexpr double kCuentaMaxima = 1000000.0;  // repetitions, retries, streaks and sweep indices
constexpr input::RangoAjuste kRangosGA[] = {
    {"NRESTRT", 0, kCuentaMaxima},
    {"NPOPSIZ", 1, kMaxIndividuos},
    {"PMUTATE", 0, 1},
    {"MAXGEN", 1, kMaxGeneraciones},
    {"IDUM", -kEnteroMaximo, kEnteroMaximo},
    {"PCROSS", 0, 1},
    {"ISELECT", 1, 1},
    {"IELITE", 0, 3},
    {"ICREEP", 0, 1},
    {"PCREEP", 0, 1},
    {"IUNIFRM", -kEnteroMaximo, kEnteroMaximo},
    {"INICHE", 0, 1},
    {"ISKIP", 0, kMaxIndividuos},
    {"IEND", 0, kMaxIndividuos},
    {"NCHILD", 1, 2},
    {"NPARAM", 0, kMaxParametros},
    {"PARMIN", -kSinLimite, kSinLimite},
    {"PARMAX", -kSinLimite, kSinLimite},
    {"NPOSIBL", 0, kMaxPosibles},
    {"NOWRITE", -kEnteroMaximo, kEnteroMaximo},
    {"NICHFLG", 0, 1},
    {"MICROGA", -kEnteroMaximo, kEnteroMaximo},
    {"KOUNTMX", -kEnteroMaximo, kEnteroMaximo},
    {"FACT", 0, kSinLimite},
    {"EXPT", 0, 100},
    {"TOLT", 0, kSinLimite},
    {"ALFAT", 0, kSinLimite},
    {"FACE", 0, kSinLimite},
    {"EXPE", 0, 100},
    {"TOLE", 0, kSinLimite},
    {"ALFAE", 0, kSinLimite},
    {"FACD", 0, kSinLimite},
    {"EXPD", 0, 100},
    {"TOLD", 0, kSinLimite},
    {"ALFAD", 0, kSinLimite},
    {"FACU", 0, kSinLimite},
    {"EXPU", 0, 100},
    {"TOLU", 0, kSinLimite},
    {"EXPF", 0, 100},
    {"TIPOPEN", -2, 2},
    {"ALPHADNV", 0, 1},
    {"COEFDNV", 0, kSinLimite},
    {"CPINI", 0, kSinLimite},
    {"ALPHA0", 0, kSinLimite},
    {"BETA1", 0, kSinLimite},
    {"BETA2", 0, kSinLimite},
    {"DVINC", 0, kCuentaMaxima},
    {"SUMT", -kSinLimite, kSinLimite},
    {"SUME", -kSinLimite, kSinLimite},
    {"SUMD", -kSinLimite, kSinLimite},
    {"TOLCP1", 0, kSinLimite},
    {"FACCP1", 0, kSinLimite},
    {"TOLCP2", 0, kSinLimite},
    {"FACCP2", 0, kSinLimite},
    {"MINVDP", -kSinLimite, kSinLimite},
    {"MINDIFFRAC", 0, 1},
    {"MINBARS", 0, kCuentaMaxima},
    {"MITERFILTERI", 0, kCuentaMaxima},
    {"MITERFILTERC", 0, kCuentaMaxima},
    {"MITERFILTERM", 0, kCuentaMaxima},
    {"PORINFVAL", 0, 1},
    {"PORSUPVAL", 0, 1},
    {"COEFPD", 0, kSinLimite},
    {"EXPPD", 0, 100},
    {"NINIXT", 0, kCuentaMaxima},
    {"NFINXT", 0, kCuentaMaxima},
    {"INCXT", 1, kCuentaMaxima},
    {"NINIYT", 0, kCuentaMaxima},
    {"NFINYT", 0, kCuentaMaxima},
    {"INCYT", 1, kCuentaMaxima},
    {"MAXCOEFZQJ", 0, kSinLimite},
    {"BETA1M", 0, kSinLimite},
    {"BETA2M", 0, kSinLimite},
    {"NREPE", 1, kCuentaMaxima},
    {"NREPI", 1, kCuentaMaxima},
    {"COEFCPMIN", 0, kSinLimite},
    {"COEFCPMAX", 0, kSinLimite},
    {"COEFCPPMIN", 0, kSinLimite},
    {"COEFCPPMAX", 0, kSinLimite},
    {"BANDA", 0, kSinLimite},
    {"ALPHARP0", 0, kSinLimite},
    {"WRP", 0, kSinLimite},
    {"LANDARP", 0, kSinLimite},
    {"PORDVALRP", 0, 100},
};

// The words of the text keys that choose a form (the others are free texts).
constexpr std::string_view kFormas[] = {"RepB", "RMV", "Coef", "Fobj", "Fopt"};
constexpr std::string_view kMedidas[] = {"RMV", "SRV"};
constexpr std::string_view kReferencias[] = {"LiMiMaFVFObj", "LiMiMaFVFMin", "LiMiMeFVFObj", "LiMiMeFVFMin"};
constexpr std::string_view kDecodificaciones[] = {"ENT", "REAL"};
constexpr input::PalabrasAjuste kPalabrasGA[] = {
    {"TIPOFT", kFormas},  {"TIPOFE", kFormas},  {"TIPOFD", kFormas},          {"TIPORT", kMedidas},
    {"TIPORE", kMedidas}, {"TIPORD", kMedidas}, {"TIPOFUNREF", kReferencias}, {"TIPODISC", kDecodificaciones},
};

void eco(std::int32_t unidad, std::span<const Clave> claves) {
    if (unidad > 0 && fileio::conectada(unidad))
        static_cast<void>(fileio::escribe_grupo(unidad, "GA", claves));
}

std::string texto_real(double x) {
    const std::string t = fileio::texto_libre({x});
    return t.substr(t.find_first_not_of(' '));
}

// The checks that keep every later step within its tables and away from divisions by zero, those that
// relate keys among them included: one line per wrong setting, and the line the group gave it on; the
// keys in `faltan` were reported missing already, and each key reported here joins them.
std::vector<std::string> comprueba(const AjustesAG& a, std::vector<std::string_view>& faltan,
                                   std::span<const Clave> claves,
                                   std::span<const std::string> lineas_claves) {
    std::vector<std::string> l;
    const auto fuera = [&](std::string_view clave, const std::string& valor, std::string_view rango) {
        if (std::find(faltan.begin(), faltan.end(), clave) != faltan.end()) return;
        l.push_back(std::string(mensaje_ag::kDatoAG) + std::string(clave) + "= " + valor +
                    std::string(mensaje_ag::kFuera) + std::string(rango));
        for (std::size_t k = 0; k < claves.size(); ++k)
            if (claves[k].nombre == clave && !lineas_claves[k].empty()) l.push_back(lineas_claves[k]);
        faltan.push_back(clave);
    };
    const auto entero_en = [&](std::string_view clave, std::int32_t v, std::int32_t minimo,
                               std::int32_t maximo, std::string_view rango) {
        if (v < minimo || v > maximo) fuera(clave, std::to_string(v), rango);
    };
    entero_en("NPOPSIZ", a.NPOPSIZ, 1, kMaxIndividuos, "1..500");
    if (a.NPOPSIZ == 1 && a.ISKIP == 0) l.emplace_back(mensaje_ag::kSeleccion);
    entero_en("MAXGEN", a.MAXGEN, 1, kMaxGeneraciones, "1..1500");
    entero_en("NCHILD", a.NCHILD, 1, 2, "1..2");
    const std::int32_t ultimo = a.IEND == 0 ? a.NPOPSIZ : a.IEND;
    entero_en("IEND", a.IEND, 0, std::max(a.NPOPSIZ, 0), "0..NPOPSIZ");
    entero_en("ISKIP", a.ISKIP, 0, std::max(ultimo, 0), "0..IEND");
    for (const auto& [clave, p] : {std::pair<std::string_view, double>{"PMUTATE", a.PMUTATE},
                                   {"PCROSS", a.PCROSS},
                                   {"PCREEP", a.PCREEP}})
        if (!(p >= 0.0 && p <= 1.0)) fuera(clave, texto_real(p), "[0, 1]");
    if (!(a.TOLCP2 > a.TOLCP1)) fuera("TOLCP2", texto_real(a.TOLCP2), "(TOLCP1, ...)");
    // A sweep (TOPTIMAG on) that would run nothing, or run with settings other than those written: codes
    // of PARST without a value table, indices out of order or outside their code's table.
    if (a.TOPTIMAG != 0) {
        const auto con_linea = [&](std::string_view clave, std::string texto) {
            l.push_back(std::move(texto));
            for (std::size_t k = 0; k < claves.size(); ++k)
                if (claves[k].nombre == clave && !lineas_claves[k].empty()) l.push_back(lineas_claves[k]);
            faltan.push_back(clave);
        };
        if (std::array<std::string, 2> codigos = codigos_barrido(); !codigos[0].empty()) {
            con_linea("PARST", std::move(codigos[0]));
            l.push_back(std::move(codigos[1]));
        }
        for (RechazoBarrido& r : rechazos_barrido())
            if (std::find(faltan.begin(), faltan.end(), r.clave) == faltan.end())
                con_linea(r.clave, std::move(r.texto));
    }
    return l;
}

}  // namespace

// LecParamsAG = LECtura de PARAMetroS del AG: the group GA of the model data file.
// Blocks:  writes the settings of ParamsAG: cleared to their defaults (0 for keys without one), then the
//          keys of the group; KOUNTMX := MAXGEN; with MICROGA = 1 the operator settings are forced.
//          IESTADO 0; 1 after a read error, a missing required key (NPOPSIZ, MAXGEN, PMUTATE and PCROSS
//          unless MICROGA = 1), a setting out of range (kRangosGA, the relations among keys; NaN and
//          infinities never valid), a form word not accepted (kPalabrasGA) or, with TOPTIMAG on, a sweep
//          that cannot run as written (rechazos_barrido, codigos_barrido), each refusal naming the line
//          the group gave it on; 2 when NPARAM > 60.
// Notes:   the group is echoed to the listing (as read) and the evolution file (after KOUNTMX); a group
//          not found is reported and the defaults stand (required keys then report their absence).
void LecParamsAG() {
    std::int32_t& iestado = store::estado_general.IESTADO;
    iestado = 0;
    ParamsAG& p = params_ag;
    static_cast<AjustesAG&>(p) = AjustesAG{};
    p.NPOPSIZ = p.MAXGEN = kSinEntero;
    p.PMUTATE = p.PCROSS = kSinReal;
    const std::vector<Clave> claves = claves_ga(p);
    int estado = fileio::kFinFichero;
    std::string dato;
    const std::int32_t u = store::ficheros.IUENT;
    if (u > 0 && fileio::conectada(u) && fileio::rebobina(u) == 0)
        estado = fileio::lee_grupo(u, "GA", claves, dato);
    std::vector<std::string_view> faltan;
    for (auto [clave, x] :
         {std::pair<std::string_view, std::int32_t*>{"NPOPSIZ", &p.NPOPSIZ}, {"MAXGEN", &p.MAXGEN}})
        if (*x == kSinEntero) {
            faltan.push_back(clave);
            *x = 0;
        }
    for (auto [clave, x] :
         {std::pair<std::string_view, double*>{"PMUTATE", &p.PMUTATE}, {"PCROSS", &p.PCROSS}})
        if (*x == kSinReal) {
            faltan.push_back(clave);
            *x = 0.0;
        }
    eco(store::ficheros.IUSAL, claves);
    if (estado > 0) {
        muestra("SEGUIR", {std::string(mensaje_ag::kLecturaAG),
                           std::string(mensaje_ag::kIostat) + fileio::edita_i(estado, 5),
                           dato.empty() ? std::string() : std::string(mensaje_ag::kDato) + dato, ""});
        iestado = 1;
        return;
    }
    if (estado == fileio::kFinFichero) store::AVISOS("SEGUIR", mensaje_ag::kFinNamelist);
    p.KOUNTMX = p.MAXGEN;
    eco(store::ficheros.IUEVD, claves);
    if (p.NPOPSIZ > kMaxIndividuos) {
        store::AVISOS("ATENCION", std::string(mensaje_ag::kNpopsiz) + fileio::edita_i(p.NPOPSIZ, 6) +
                                      std::string(mensaje_ag::kIndmax) + fileio::edita_i(kMaxIndividuos, 6));
        iestado = 1;
        return;
    }
    if (p.NPARAM > kMaxParametros) {
        store::AVISOS("SEGUIR", std::string(mensaje_ag::kNparam) + fileio::edita_i(p.NPARAM, 3) +
                                    std::string(mensaje_ag::kNparmax) + fileio::edita_i(kMaxParametros, 3));
        iestado = 2;
        return;
    }
    if (p.MICROGA == 1) {
        std::erase_if(faltan, [](std::string_view c) { return c == "PMUTATE" || c == "PCROSS"; });
        p.PMUTATE = 0.0;
        p.PCREEP = 0.0;
        p.ISELECT = 1;
        p.IELITE = 1;
        p.INICHE = 0;
        p.NCHILD = 1;
        p.PCROSS = p.IUNIFRM != 0 ? 0.5 : 1.0;
    }
    const std::vector<std::string> lineas_claves = input::lineas_grupo(u, "GA", claves);
    std::vector<std::string> lineas;
    for (const std::string_view c : faltan)
        lineas.push_back(std::string(mensaje_ag::kFalta) + std::string(c));
    for (std::string& l : comprueba(p, faltan, claves, lineas_claves)) lineas.push_back(std::move(l));
    if (!lineas.empty()) {
        muestra("ATENCION", lineas);
        iestado = 1;
    }
    if (input::comprueba_grupo(claves, lineas_claves, kRangosGA, kPalabrasGA, faltan) > 0) iestado = 1;
}

// LimVarAG = LIMites de las VARiables del AG: the GA parameters from the design variables whose state
// (third column of I_VDIS) is 1, in the order of the design variables.
// Store:   reads ICPD, I_VDIS, DMIN, DMAX, TDIS (current prefix).
// Blocks:  writes NPARAM, PARMIN, PARMAX, VDMINAG, VDMAXAG, TIPVAG (1..NPARAM) of ParamsAG; IESTADO 1
//          after ERRIRR "LimVarAG" (an array missing), after the box "Número excesivo de variables" and
//          its message (more than 60 marked: bad data, the load stops) or when NPOSIBL of a parameter
//          lies outside 2..2^30 (message).
// Notes:   parameter i drives the i-th marked design variable (EvalIndivAG writes it there).
void LimVarAG() {
    ParamsAG& p = params_ag;
    for (const std::string_view n :
         {std::string_view(design::kContadoresDiseno), std::string_view(design::kDescriptorVariables)})
        if (!store::EXISTE_B(n)) return store::ERRIRR("LimVarAG");
    const int nvd = store::vista<std::int32_t>(design::kContadoresDiseno)[2];
    const std::vector<int> marcadas = variables_marcadas();
    if (static_cast<int>(marcadas.size()) > kMaxParametros) {
        kit::caja_mensaje(kit::kBotonesAceptar, kit::kIconoError, 1, mensaje_ag::kExcesoVariables,
                          mensaje_ag::kTituloLimVar);
        muestra("SEGUIR", {"** ERROR ** " + std::to_string(marcadas.size()) +
                           " variables de diseño activas: el algoritmo genético admite " +
                           std::to_string(kMaxParametros)});
        store::estado_general.IESTADO = 1;  // bad model data: the load stops
        return;
    }
    p.NPARAM = static_cast<std::int32_t>(marcadas.size());
    if (nvd < 1 || marcadas.empty()) return;
    std::vector<double> dmin(static_cast<std::size_t>(nvd)), dmax(static_cast<std::size_t>(nvd));
    std::vector<store::Texto<8>> tdis(static_cast<std::size_t>(nvd));
    if (store::LECMDD_B(design::kMinimosDiseno, dmin) != 0 ||
        store::LECMDD_B(design::kMaximosDiseno, dmax) != 0 ||
        store::LECMDA_B<8>(problema::kTiposDiscretos, tdis) != 0)
        return store::ERRIRR("LimVarAG");
    std::vector<std::string> lineas;
    for (int i = 1; i <= p.NPARAM; ++i) {
        const auto j = static_cast<std::size_t>(marcadas[static_cast<std::size_t>(i - 1)] - 1);
        p.PARMIN[i] = p.VDMINAG[i] = dmin[j];
        p.PARMAX[i] = p.VDMAXAG[i] = dmax[j];
        p.TIPVAG[i] = tdis[j].vista().substr(0, 4);
        if (p.NPOSIBL[i] < 2 || p.NPOSIBL[i] > kMaxPosibles)
            lineas.push_back(std::string(mensaje_ag::kDatoAG) + "NPOSIBL(" + std::to_string(i) +
                             ")= " + std::to_string(p.NPOSIBL[i]) + std::string(mensaje_ag::kFuera) +
                             "2..1073741824");
    }
    if (!lineas.empty()) {
        muestra("ATENCION", lineas);
        store::estado_general.IESTADO = 1;
    }
}

// variables_marcadas: the design variables (1-based) whose state in I_VDIS is 1, in order.
std::vector<int> variables_marcadas() {
    std::vector<int> r;
    int nvd = 0;
    if (store::EXISTE_B(design::kContadoresDiseno))
        nvd = store::vista<std::int32_t>(design::kContadoresDiseno)[2];
    if (nvd < 1 || !store::EXISTE_B(design::kDescriptorVariables)) return r;
    const auto I_VDIS = store::vista<std::int32_t>(design::kDescriptorVariables);
    for (int j = 1; j <= nvd; ++j)
        if (I_VDIS[static_cast<std::size_t>(j - 1 + 2 * nvd)] == 1) r.push_back(j);
    return r;
}

void conecta_carga() {
    problema::servicios_carga.LecParamsAG = LecParamsAG;
    problema::servicios_carga.LimVarAG = LimVarAG;
}

}  // namespace heuristica
