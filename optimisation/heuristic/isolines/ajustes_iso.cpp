// ajustes_iso.cpp: the settings of the isoline method: LecOptimIso reads the namelist group OPTIMISO of
// the model data file (defaults, checks, echo to the evolution file) and ResetArrIso drops the isoline
// state of a discarded model. Called by the model load of an "OPT_ISO" model (the frame) and by the model
// reset (model::ganchos_modelo, filled by conecta_isolineas); calls fileio's namelist reader and writer,
// the message routines and the results reset.
// Blocks: writes analysis::ParamsIsolineas (settings; the factors and DIBISO at a reset); reads Ficheros
// (IUENT, IUEVD).
#include <string>
#include <vector>

#include "analysis/elementos_planos.h"
#include "analysis/results/resultados.h"
#include "input/lenguaje.h"
#include "input/rangos.h"
#include "model/model.h"
#include "optimisation/heuristic/internal.h"
#include "platform/fileio/fileio.h"

namespace heuristica {

GanchosIsolineas ganchos_isolineas;

void reinicia_ganchos_isolineas() { ganchos_isolineas = {}; }

EstadoIsolineas estado_isolineas;

void reinicia_estado_isolineas() { estado_isolineas = {}; }

namespace {

using fileio::Clave;

fileio::Enteros entero(std::int32_t& x) { return {std::span(&x, 1)}; }
fileio::Logicos logico(std::int32_t& x) { return {std::span(&x, 1)}; }
fileio::Reales real(double& x) { return {std::span(&x, 1)}; }
fileio::Textos texto(store::Texto<8>& t) { return {t.datos(), 8}; }

// The 30 keys of the group OPTIMISO, in the group's order (the order of the echo).
std::vector<Clave> claves_iso(analysis::AjustesIsolineas& a) {
    return {
        {"FACEMIN", real(a.FACEMIN)},
        {"EGAUSS", logico(a.EGAUSS)},
        {"PROMREF", texto(a.PROMREF)},
        {"DIBISO", logico(a.DIBISO)},
        {"DIBMATERIAL", logico(a.DIBMATERIAL)},
        {"CRECER", logico(a.CRECER)},
        {"IMAGENESOPTIMISO", logico(a.IMAGENESOPTIMISO)},
        {"INCREPVALS", entero(a.INCREPVALS)},
        {"INCREPMATE", entero(a.INCREPMATE)},
        {"INCREPREDV", entero(a.INCREPREDV)},
        {"FUNREF", texto(a.FUNREF)},
        {"REFISO", texto(a.REFISO)},
        {"FACMINREF", real(a.FACMINREF)},
        {"FACMAXREF", real(a.FACMAXREF)},
        {"FACINCVALREF", real(a.FACINCVALREF)},
        {"MITER", entero(a.MITER)},
        {"MAXCAMBIO", real(a.MAXCAMBIO)},
        {"MAXREDV", real(a.MAXREDV)},
        {"FRACR", real(a.FRACR)},
        {"NUMITERR", entero(a.NUMITERR)},
        {"MAXINCREDV", real(a.MAXINCREDV)},
        {"MITERREDV", entero(a.MITERREDV)},
        {"MITERC", entero(a.MITERC)},
        {"INCREDVA", logico(a.INCREDVA)},
        {"FACITERREDV", real(a.FACITERREDV)},
        {"PORFILT", real(a.PORFILT)},
        {"NDIVH", entero(a.NDIVH)},
        {"NUTEER", entero(a.NUTEER)},
        {"REPFICT", logico(a.REPFICT)},
        {"PGNUDOREF", texto(a.PGNUDOREF)},
    };
}

// The valid range of every integer and real key of the group OPTIMISO; a key the group gives outside it
// is refused at its line. Counts are bounded by the tables they size (the history holds MITER rows of 15
// reals) and by what a run can do; percentages lie in [0, 100], fractions in [0, 1]; factors are positive.
constexpr double kSinLimite = 1e300;  // any finite real
constexpr double kCuentaMaxima = 1000000.0;
constexpr int kIteracionesMaximas = 100000;
constexpr input::RangoAjuste kRangosIso[] = {
    {"FACEMIN", 0, 1, true},
    {"INCREPVALS", 1, kCuentaMaxima},
    {"INCREPMATE", 1, kCuentaMaxima},
    {"INCREPREDV", 1, kCuentaMaxima},
    {"FACMINREF", 0, kSinLimite, true},
    {"FACMAXREF", 0, kSinLimite, true},
    {"FACINCVALREF", 0, kSinLimite, true},
    {"MITER", 1, kIteracionesMaximas},
    {"MAXCAMBIO", 0, 100},
    {"MAXREDV", 0, 100},
    {"FRACR", 0, 1},
    {"NUMITERR", 1, kCuentaMaxima},
    {"MAXINCREDV", 0, 100},
    {"MITERREDV", 0, kCuentaMaxima},
    {"MITERC", 0, kCuentaMaxima},
    {"FACITERREDV", 0, kSinLimite},
    {"PORFILT", 0, 100},
    {"NDIVH", 2, 100},
    {"NUTEER", 9, 10},
};
// The words of the text keys that choose a rule or a function (PGNUDOREF names a parameter: free).
constexpr std::string_view kPromedios[] = {"M", "MS", "MP", "MPS", "MVP"};
constexpr std::string_view kFunciones[] = {"medVRef", "maxVRef", "medmaxN"};
constexpr std::string_view kReferencias[] = {"TEVM-VMN", "EDN-VMN"};
constexpr input::PalabrasAjuste kPalabrasIso[] = {
    {"PROMREF", kPromedios}, {"FUNREF", kFunciones}, {"REFISO", kReferencias}};

// The reference node of a read model: the general parameter named by PGNUDOREF, when it exists, must be
// a node 1..NU (the run takes its integer part). Returns 1 after the refusal (no model read yet: 0).
int comprueba_nudo_referencia(const analysis::AjustesIsolineas& a) {
    const int nu = model::estado_modelo.NU;
    int hallado = 0, indice = 0;
    store::Texto<4> tipo;
    double valor = 0.0;
    input::BusParamG(a.PGNUDOREF.recortado(), hallado, indice, tipo, valor);
    if (nu < 1 || hallado != 1) return 0;
    const input::RangoAjuste nudo[] = {{a.PGNUDOREF.recortado(), 1, static_cast<double>(nu)}};
    return input::comprueba_ajuste(nudo, nudo[0].clave, valor, {});
}

// The integer settings that size a table or divide an iteration count: one line per value out of its
// range (and the line the group gave it on), which goes back to its default (so a run never meets it);
// each key reported joins `rechazadas`.
std::vector<std::string> comprueba(analysis::AjustesIsolineas& a, std::span<const Clave> claves,
                                   std::span<const std::string> lineas_claves,
                                   std::vector<std::string_view>& rechazadas) {
    const analysis::AjustesIsolineas defecto;
    struct Rango {
        std::string_view clave;
        std::int32_t analysis::AjustesIsolineas::*campo;
        std::int32_t minimo, maximo;
        std::string_view texto;
    };
    constexpr std::int32_t kSinTope = 2147483647;
    const Rango rangos[] = {{"INCREPVALS", &analysis::AjustesIsolineas::INCREPVALS, 1, kSinTope, "1.."},
                            {"INCREPMATE", &analysis::AjustesIsolineas::INCREPMATE, 1, kSinTope, "1.."},
                            {"INCREPREDV", &analysis::AjustesIsolineas::INCREPREDV, 1, kSinTope, "1.."},
                            {"MITER", &analysis::AjustesIsolineas::MITER, 1, kSinTope, "1.."},
                            {"NUMITERR", &analysis::AjustesIsolineas::NUMITERR, 1, kSinTope, "1.."},
                            {"NDIVH", &analysis::AjustesIsolineas::NDIVH, 2, 100, "2..100"}};
    std::vector<std::string> l;
    for (const Rango& r : rangos) {
        std::int32_t& v = a.*r.campo;
        if (v >= r.minimo && v <= r.maximo) continue;
        l.push_back(std::string(mensaje_iso::kDato) + std::string(r.clave) + "= " + std::to_string(v) +
                    std::string(mensaje_iso::kFuera) + std::string(r.texto));
        for (std::size_t k = 0; k < claves.size(); ++k)
            if (claves[k].nombre == r.clave && !lineas_claves[k].empty()) l.push_back(lineas_claves[k]);
        rechazadas.push_back(r.clave);
        v = defecto.*r.campo;
    }
    return l;
}

}  // namespace

// LecOptimIso = LECtura de OPTIMISO: the group OPTIMISO of the model data file.
//   estado [out] 0 read (or no data file); 1 a read error (the values read before it stay), a setting
//                out of its range (kRangosIso; NaN and infinities never valid), a word not accepted
//                (kPalabrasIso) or FACMINREF above FACMAXREF, each refused with the line the group gave it on
//                (the settings go back to their defaults), or a reference node (the general parameter
//                PGNUDOREF names) that is no node of the model read; -1 the group not found (the defaults
//                stand)
//   aviso  [in]  "SI" reports a group not found ("Fin de archivo. No hay datos de OptimIso")
// Blocks:  writes the settings of ParamsIsolineas: the defaults (DIBISO and DIBMATERIAL kept), then the
//          keys of the group; reads Ficheros (IUENT rewound, IUEVD).
// Notes:   a read error shows "En lectura de datos de OptimIso" and the status line (with status 19, a
//          name not in the group, the hint line and an empty one), mode ATENCION_NoA; a group read is
//          echoed to the evolution file with the values in force.
void LecOptimIso(std::int32_t& estado, std::string_view aviso) {
    estado = 0;
    analysis::ParamsIsolineas& p = analysis::params_isolineas;
    const std::int32_t dibiso = p.DIBISO, dibmaterial = p.DIBMATERIAL;
    static_cast<analysis::AjustesIsolineas&>(p) = analysis::AjustesIsolineas{};
    p.DIBISO = dibiso;
    p.DIBMATERIAL = dibmaterial;
    const std::vector<Clave> claves = claves_iso(p);
    const std::int32_t u = store::ficheros.IUENT;
    if (u <= 0 || !fileio::conectada(u)) return;
    int c = fileio::kFinFichero;
    std::string dato;
    if (fileio::rebobina(u) == 0) c = fileio::lee_grupo(u, "OPTIMISO", claves, dato);
    if (c == fileio::kFinFichero) {
        if (store::iguales(aviso, "SI")) store::AVISOS("ATENCION_NoA", mensaje_iso::kFinArchivo);
        estado = -1;
        if (comprueba_nudo_referencia(p) != 0) estado = 1;
        return;
    }
    if (c > 0) {
        std::vector<std::string> l{std::string(mensaje_iso::kLectura),
                                   std::string(mensaje_iso::kIostat) + fileio::edita_i(c, 5)};
        if (c == fileio::kErrNombre) {
            l.emplace_back(mensaje_iso::kNombreMal);
            l.emplace_back("");
        }
        muestra("ATENCION_NoA", l);
        estado = 1;
    }
    // The values read before an error are checked too: none out of range is left for a run.
    const std::vector<std::string> lineas_claves = input::lineas_grupo(u, "OPTIMISO", claves);
    std::vector<std::string_view> rechazadas;
    if (const std::vector<std::string> l = comprueba(p, claves, lineas_claves, rechazadas); !l.empty()) {
        muestra("ATENCION_NoA", l);
        estado = 1;
    }
    // The band of the reference value: its lower factor not above its upper one (the line of the upper,
    // else of the lower, when the group gives them).
    const auto linea_de = [&](std::string_view clave) {
        for (std::size_t k = 0; k < claves.size(); ++k)
            if (claves[k].nombre == clave) return lineas_claves[k];
        return std::string();
    };
    const std::string linea_banda =
        linea_de("FACMAXREF").empty() ? linea_de("FACMINREF") : linea_de("FACMAXREF");
    if (input::comprueba_grupo(claves, lineas_claves, kRangosIso, kPalabrasIso, rechazadas) > 0 ||
        input::comprueba_orden("FACMINREF", p.FACMINREF, "FACMAXREF", p.FACMAXREF, linea_banda) != 0) {
        static_cast<analysis::AjustesIsolineas&>(p) = analysis::AjustesIsolineas{};
        p.DIBISO = dibiso;
        p.DIBMATERIAL = dibmaterial;
        estado = 1;
    }
    if (comprueba_nudo_referencia(p) != 0) estado = 1;
    if (c > 0) return;
    const std::int32_t evd = store::ficheros.IUEVD;
    if (evd > 0 && fileio::conectada(evd)) static_cast<void>(fileio::escribe_grupo(evd, "OPTIMISO", claves));
}

// ResetArrIso = RESET de ARRays de ISOlineas: the isoline state of a discarded model.
// Blocks:  ParamsIsolineas: FACNODISO and FACNODANT freed, ISOACTIVA and DIBISO cleared (the settings
//          stay); through the results reset EstadoNoLineal and the laws; the view's diagram scale.
void ResetArrIso() {
    analysis::ParamsIsolineas& p = analysis::params_isolineas;
    std::vector<double>().swap(p.FACNODISO);
    std::vector<double>().swap(p.FACNODANT);
    p.ISOACTIVA = 0;
    p.DIBISO = 0;
    analysis::reinicia_resultados_modelo();
    if (ganchos_isolineas.IniEscalaDiagramas) ganchos_isolineas.IniEscalaDiagramas();
}

void conecta_isolineas() {
    model::ganchos_modelo.ResetArrIso = [] { ResetArrIso(); };
}

}  // namespace heuristica
