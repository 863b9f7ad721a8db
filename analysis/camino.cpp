// analysis/camino.cpp: the linear road of the engine, shared by the driver (motor.cpp, TIPAN "LINE") and
// the non-linear driver (its linear passes): the module flags by mode word, and the flagged modules run in
// the fixed order of the road (a table of steps), keeping the results flags, counting the failed
// factorisations and reporting failed modules. Calls the modules through ModulosMotor, the store
// (messages, status bar) and the frame's message pump; calls neither driver.
// Blocks: EstadoAnalisis (flags, HAYRES, latches, kms); EstadoNoLineal HAYDESP, HAYESFU, HAYFUNU, HAYTENS,
// PivMin; reads EstadoModelo HAYBNAE/HAYBNRE, Ficheros.NFERR, EstadoAuxiliar IMSAN1/IMSAN2; IESTADO.
#include "analysis/camino.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/banda.h"
#include "analysis/combinaciones.h"
#include "analysis/ensamblaje.h"
#include "analysis/factorizacion.h"
#include "analysis/matrices_elementos.h"
#include "analysis/numeracion.h"
#include "analysis/solucion.h"
#include "analysis/vectores_carga.h"
#include "input/lenguaje.h"
#include "model/model.h"
#include "store/en_curso.h"
#include "store/store.h"

namespace analysis {

// modulos_lineales: the engine's routines; the results install theirs (conecta_motor), KorvNL stays empty
// (KORVAN_EJEC calls the non-linear driver).
ModulosMotor modulos_lineales() {
    ModulosMotor m;
    m.MCNECU = [] { MCNECU(); };
    m.MPARIG = [](int& iavis) { return MPARIG(iavis); };
    m.mrELEMS = [] { return mrELEMS(); };
    m.MCVCAR = [] { return MCVCAR(); };
    m.mEnsamMRE = [](int& exito, int& iavis) { mEnsamMRE(exito, iavis); };
    m.MTRIAN = [](double& pivmin, int& exito, int informe, int& estado, int informe2) {
        MTRIAN(pivmin, exito, informe, estado, informe2);
    };
    m.MRESOL = [](int& exito, int& iavis) { MRESOL(exito, iavis); };
    m.COMBI = [](int& iavis) { COMBI(iavis); };
    return m;
}

EstadoAnalisis estado_analisis;
ModulosMotor modulos_motor = modulos_lineales();

namespace {

namespace msj = mensaje_motor;

// What one run of the road carries from step to step.
struct Recorrido {
    explicit Recorrido(int& informe) : iavis(informe) {}
    int& iavis;                     // the caller's report flag, passed on to the modules
    int exito = 1;                  // success word
    store::Texto<10> etiqueta;      // module label of the failure message
    bool solucion_fallida = false;  // the solution step ran and failed in this road
};

enum class Salida {
    sigue,  // next step
    fin,    // to the end of the road (a stop asked for)
    fallo,  // the road fails
};

std::int32_t& iestado() { return store::estado_general.IESTADO; }

constexpr std::uint32_t bits(std::initializer_list<int> banderas) {
    std::uint32_t r = 0;
    for (const int b : banderas) r |= 1U << b;
    return r;
}

// Flags by mode word (whole-word comparison of the upper-cased 8-character copy).
struct Modo {
    std::string_view palabra;
    std::uint32_t banderas;    // flags set
    std::uint32_t con_barras;  // also set when the model holds pin- or rigid-jointed bars
    bool ejecuta;              // the road runs at once (as KORVAN_EJEC with IAVIS = 1)
};
constexpr std::uint32_t kTodas = (1U << kBanderas) - 1;
constexpr std::uint32_t kOptimizacion = bits({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 14});
constexpr Modo kModos[] = {
    {"NADA", 0, 0, false},
    {"TODO", kTodas, 0, false},
    {"ANALISIS", bits({0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14}), bits({7, 10}), false},
    {"ANAL-RED", bits({2, 4, 5, 6}), bits({7}), false},
    {"OPT_AG", kOptimizacion, 0, false},
    {"OPT_ISO", kOptimizacion, 0, false},
    {"OPT_", kOptimizacion, 0, false},
    {"CALCLTEN", bits({13}), 0, true},
};

bool bandera_activa(int b) { return estado_analisis.banderas[static_cast<std::size_t>(b)] != 0; }

// Announces a kind of result through HAYRES the first time (its latch).
void anuncia(std::int32_t& cerrojo) {
    if (cerrojo != 0) return;
    cerrojo = 1;
    estado_analisis.HAYRES = 1;
}

// --- The steps of the road, in its order ---

Salida paso_numeracion(Recorrido&) {
    store::ProcesaMensajesPendientes();
    if (iestado() != 0) return Salida::fin;
    modulos_motor.MCNECU();
    if (iestado() != 0) return Salida::fallo;
    modulos_motor.MCIA_KVPK();
    return Salida::sigue;
}

Salida paso_parametros(Recorrido& r) {
    return modulos_motor.MPARIG(r.iavis) == 1 ? Salida::fallo : Salida::sigue;
}

Salida paso_matrices(Recorrido&) { return modulos_motor.mrELEMS() == 1 ? Salida::fallo : Salida::sigue; }

Salida paso_cargas(Recorrido&) { return modulos_motor.MCVCAR() == 1 ? Salida::fallo : Salida::sigue; }

// An assembly that failed, also when it only cleared the success word, ends the road: the factorisation
// must not run on a partly assembled matrix.
Salida paso_ensamblaje(Recorrido& r) {
    modulos_motor.mEnsamMRE(r.exito, r.iavis);
    return iestado() != 0 || r.exito == 0 ? Salida::fallo : Salida::sigue;
}

// A factorisation that found the matrix singular: its three lines shown (SEGUIR) while the analysis
// messages are on, else to the errors file alone (IFERR), whence the failed analysis shows its cause.
Salida paso_triangulacion(Recorrido& r) {
    int estado = 0;
    modulos_motor.MTRIAN(model::estado_no_lineal.PivMin, r.exito, 1, estado, 1);
    if (estado <= 0) return Salida::sigue;
    EstadoAnalisis& e = estado_analisis;
    ++e.kms;
    if (estado == 1) return Salida::fallo;
    iestado() = 1;
    auto& lineas = store::texto_mensajes.lineas;
    lineas[1] = msj::kErrorTriangulacion;
    lineas[2] = std::string(msj::kMatrizSingular) + fileio::edita_i(e.kms, 4) + ")";
    lineas[3] = std::string(msj::kPivMin) + fileio::edita_1pe(model::estado_no_lineal.PivMin, 14, 6);
    store::AVISOSL(modo_avisos_analisis(), store::texto_mensajes.TEXMEN(), 60, 3);
    return Salida::fallo;
}

Salida paso_solucion(Recorrido& r) {
    model::EstadoNoLineal& nl = model::estado_no_lineal;
    modulos_motor.InvalidaLeyes();  // the laws belong to the solution this step replaces
    modulos_motor.MRESOL(r.exito, r.iavis);
    if (r.exito != 0) {
        nl.HAYDESP = 1;
        anuncia(estado_analisis.anuncio_desplazamientos);
        return Salida::sigue;
    }
    nl.HAYDESP = 0;
    estado_analisis.anuncio_desplazamientos = 0;
    estado_analisis.HAYRES = 0;
    nl.HAYESFU = nl.HAYTENS = nl.HAYFUNU = 0;  // nothing derived from an earlier solution is current
    r.solucion_fallida = true;
    return Salida::sigue;
}

// Element forces ("ESFU") or stresses ("TENS").
Salida paso_este(Recorrido& r, std::string_view clase, std::int32_t& hay, std::int32_t& cerrojo,
                 std::string_view etiqueta) {
    if (r.solucion_fallida) return Salida::sigue;
    int ok = 1;
    modulos_motor.ESTE(clase, ok, r.iavis);
    if (ok != 0) {
        hay = 1;
        anuncia(cerrojo);
    } else {
        hay = 0;
        r.exito = 0;
        r.etiqueta = etiqueta;
    }
    return Salida::sigue;
}

Salida paso_esfuerzos(Recorrido& r) {
    return paso_este(r, "ESFU", model::estado_no_lineal.HAYESFU, estado_analisis.anuncio_esfuerzos,
                     msj::kEtiquetaEsfuerzos);
}

Salida paso_tensiones(Recorrido& r) {
    return paso_este(r, "TENS", model::estado_no_lineal.HAYTENS, estado_analisis.anuncio_tensiones,
                     msj::kEtiquetaTensiones);
}

Salida paso_fuerzas_nudos(Recorrido& r) {
    if (r.solucion_fallida) return Salida::sigue;
    modulos_motor.MFUNU(r.exito, r.iavis);
    model::estado_no_lineal.HAYFUNU = 1;
    return Salida::sigue;
}

Salida paso_componentes(Recorrido& r) {
    if (!r.solucion_fallida) modulos_motor.MCONU(r.exito, r.iavis);
    return Salida::sigue;
}

Salida paso_combinaciones(Recorrido& r) {
    if (r.exito == 1) modulos_motor.COMBI(r.iavis);
    return Salida::sigue;
}

Salida paso_envolventes(Recorrido& r) {
    if (r.exito == 1) modulos_motor.ENVOL(r.iavis);
    return Salida::sigue;
}

Salida paso_mensaje_fallo(Recorrido& r) {
    if (r.iavis == 0 || r.exito != 0) return Salida::sigue;
    avisa_modulo_fallido(r.etiqueta.vista());
    return Salida::sigue;
}

Salida paso_conversion(Recorrido&) {
    const model::EstadoNoLineal& nl = model::estado_no_lineal;
    if (nl.HAYESFU == 1 || nl.HAYTENS == 1) modulos_motor.MCIR_KVPK();
    return Salida::sigue;
}

Salida paso_leyes_esfuerzos(Recorrido& r) {
    if (r.solucion_fallida) return Salida::sigue;
    modulos_motor.CalculoLeyesEsfuerzos("Todos");
    estado_analisis.HAYRES = 1;
    return Salida::sigue;
}

Salida paso_leyes_tensiones(Recorrido& r) {
    if (r.solucion_fallida) return Salida::sigue;
    modulos_motor.CalculoLeyesTensiones("Todos");
    estado_analisis.HAYRES = 1;
    return Salida::sigue;
}

// The road: each step runs only under its flag (kSiempre: on every road).
constexpr int kSiempre = -1;
struct EntradaCamino {
    int bandera;
    Salida (*paso)(Recorrido&);
    std::string_view que;  // what the step does, named when it finds no memory
};
constexpr EntradaCamino kCamino[] = {
    {bandera::kNumeracion, paso_numeracion, "numerar las ecuaciones"},
    {bandera::kParametros, paso_parametros, "calcular los parámetros de la matriz de rigidez"},
    {bandera::kMatrices, paso_matrices, "calcular matrices de elementos"},
    {bandera::kCargas, paso_cargas, "calcular los vectores de carga"},
    {bandera::kEnsamblaje, paso_ensamblaje, "ensamblar la matriz de rigidez"},
    {bandera::kTriangulacion, paso_triangulacion, "triangularizar"},
    {bandera::kSolucion, paso_solucion, "calcular desplazamientos"},
    {bandera::kEsfuerzos, paso_esfuerzos, "calcular esfuerzos en elementos"},
    {bandera::kTensiones, paso_tensiones, "calcular esfuerzos en nudos"},
    {bandera::kFuerzasNudos, paso_fuerzas_nudos, "calcular fuerzas en nudos"},
    {bandera::kComponentes, paso_componentes, "calcular las componentes de los resultados"},
    {bandera::kCombinaciones, paso_combinaciones, "los estados combinados"},
    {bandera::kEnvolventes, paso_envolventes, "las envolventes"},
    {kSiempre, paso_mensaje_fallo, "los resultados del análisis"},
    {kSiempre, paso_conversion, "los resultados del análisis"},
    {bandera::kLeyesEsfuerzos, paso_leyes_esfuerzos, "las leyes de esfuerzos"},
    {bandera::kLeyesTensiones, paso_leyes_tensiones, "las leyes de tensiones"},
};

// Only the numbering is flagged of the first steps: the status texts of a model load.
bool solo_numeracion() { return bandera_activa(bandera::kNumeracion) && !bandera_activa(bandera::kMatrices); }

// The module road (start text, then the steps); fin when it reached its end (or a stop), fallo when a
// step failed (a result step too, though the road goes on to its end after one), also when the command
// stops on a file the system refused to write (EstadoGeneral.escritura_rechazada, a job file of a step or
// met before the road): no step runs on what it should hold.
Salida recorre_camino(int& iavis) {
    store::EscBarraEstado(kPanelMotor, "TEXTO",
                          solo_numeracion() ? estado_motor::kNumeracion : estado_motor::kAnalisis, 0);
    estado_analisis.HAYRES = 0;
    // an output of the run (the listing, the evolution file) that the system refused to write stops the
    // command too: no later design is analysed for a file that cannot hold its results
    const auto rechazada = [] {
        const store::Ficheros& f = store::ficheros;
        return store::estado_general.escritura_rechazada != 0 ||
               (f.IUSAL > 0 && store::escritura_rechazada(f.IUSAL)) ||
               (f.IUEVD > 0 && store::escritura_rechazada(f.IUEVD));
    };
    Recorrido r(iavis);
    for (const EntradaCamino& entrada : kCamino) {
        if (entrada.bandera != kSiempre && !bandera_activa(entrada.bandera)) continue;
        if (rechazada()) return Salida::fallo;
        const store::EnCurso tarea(entrada.que);
        const Salida s = entrada.paso(r);
        if (s != Salida::sigue) return rechazada() ? Salida::fallo : s;
    }
    // a step of the results that failed (a job file it could not read) leaves results that are not the
    // model's: the analysis failed, whatever the later steps did
    return rechazada() || r.exito == 0 ? Salida::fallo : Salida::fin;
}

// The end of a road: the end text, and every flag cleared.
void termina_camino() {
    store::EscBarraEstado(kPanelMotor, "TEXTO",
                          solo_numeracion() ? estado_motor::kFinNumeracion : estado_motor::kFinAnalisis, 0);
    static_cast<void>(fija_banderas("NADA"));
}

}  // namespace

// fija_banderas: the module flags from a mode word (KORVAN's table).
//   modo [in] any length; its first 8 characters, blank padded and upper-cased, are compared whole:
//             "NADA", "TODO", "ANALISIS", "ANAL-RED", "OPT_AG", "OPT_ISO", "OPT_", "CALCLTEN"
// Blocks:  writes EstadoAnalisis.banderas (all cleared first) and diseno (1 for "OPT_AG", "OPT_ISO",
//          "OPT_"); reads EstadoModelo HAYBNAE, HAYBNRE.
// Returns: true when the word asks the road to run at once ("CALCLTEN").
// Notes:   "ANALISIS" sets 7 and 10 only when the model holds bars, "ANAL-RED" 7 likewise. Any other word
//          sets nothing and shows "Orden de análisis no válida: " and the 8 characters (SEGUIR).
bool fija_banderas(std::string_view modo) {
    store::Texto<8> copia(modo);
    input::MAYUS(copia.datos(), static_cast<int>(copia.size()));
    EstadoAnalisis& e = estado_analisis;
    e.banderas.fill(0);
    e.diseno = 0;
    const model::EstadoModelo& m = model::estado_modelo;
    const bool barras = m.HAYBNAE != 0 || m.HAYBNRE != 0;
    for (const Modo& modo_valido : kModos) {
        if (copia.vista() != store::rellena(modo_valido.palabra, 8)) continue;
        const std::uint32_t banderas = modo_valido.banderas | (barras ? modo_valido.con_barras : 0);
        for (int b = 0; b < kBanderas; ++b) e.banderas[static_cast<std::size_t>(b)] = (banderas >> b) & 1U;
        e.diseno = modo_valido.banderas == kOptimizacion ? 1 : 0;
        return modo_valido.ejecuta;
    }
    store::AVISOS("SEGUIR", std::string(msj::kOrdenNoValida) + std::string(copia.vista()));
    return false;
}

// KORVAN_SECU = KORVAN SECUencia: the linear road under the current prefix (non-linear increments).
//   iavis [in,out] report flag, as for KORVAN_EJEC
// Notes:   the same steps, tests, messages, flags, latches and kms as KORVAN_EJEC's road; no prefix is
//          touched and TIPAN is not read; a failure sets IESTADO to 1 (a stop keeps its -1 or 10) and
//          returns at once (flags left set).
void KORVAN_SECU(int& iavis) {
    exige_modulos("KORVAN_SECU");
    if (!recorre_camino_lineal(iavis) && !parada_pedida()) iestado() = 1;
}

// recorre_camino_lineal: the road; at its end (or a stop) the end text and every flag cleared.
bool recorre_camino_lineal(int& iavis) {
    if (recorre_camino(iavis) == Salida::fallo) return false;
    termina_camino();
    return true;
}

bool parada_pedida() { return iestado() == -1 || iestado() == 10; }

// exige_modulos: every slot of the module table filled but KorvNL.
//   rutina [in] the driver about to run the road, named by the failure
// Notes:   an empty slot is a bug of the start-up (the results install their modules with conecta_motor,
//          the engine's are there from the start): the errors file names the empty slots and VERIFICA's
//          end follows, so that no analysis runs without its results.
void exige_modulos(std::string_view rutina) {
    const ModulosMotor& m = modulos_motor;
    const std::pair<std::string_view, bool> ranuras[] = {
        {"MCNECU", bool(m.MCNECU)},
        {"MPARIG", bool(m.MPARIG)},
        {"mrELEMS", bool(m.mrELEMS)},
        {"MCVCAR", bool(m.MCVCAR)},
        {"mEnsamMRE", bool(m.mEnsamMRE)},
        {"MTRIAN", bool(m.MTRIAN)},
        {"MRESOL", bool(m.MRESOL)},
        {"COMBI", bool(m.COMBI)},
        {"MCIA_KVPK", bool(m.MCIA_KVPK)},
        {"ESTE", bool(m.ESTE)},
        {"MFUNU", bool(m.MFUNU)},
        {"MCONU", bool(m.MCONU)},
        {"ENVOL", bool(m.ENVOL)},
        {"MCIR_KVPK", bool(m.MCIR_KVPK)},
        {"CalculoLeyesEsfuerzos", bool(m.CalculoLeyesEsfuerzos)},
        {"CalculoLeyesTensiones", bool(m.CalculoLeyesTensiones)},
        {"InvalidaLeyes", bool(m.InvalidaLeyes)},
        {"MCID_KVPK", bool(m.MCID_KVPK)},
        {"AvisosLeyesCorrida", bool(m.AvisosLeyesCorrida)},
    };
    std::string vacias;
    for (const auto& [nombre, llena] : ranuras)
        if (!llena) vacias += (vacias.empty() ? "" : " ") + std::string(nombre);
    if (!vacias.empty())
        store::falla_verificacion(rutina, "every slot of modulos_motor filled",
                                  "modules not installed: " + vacias + " (the results' by conecta_motor)",
                                  __FILE__, __LINE__);
}

void avisa_modulo_fallido(std::string_view etiqueta) {
    // the errors file's path indented, or alone on its line when it does not fit there
    const std::string_view ruta = store::ficheros.NFERR.recortado();
    std::vector<std::string> lineas = {std::string(msj::kErrorModulo) + std::string(etiqueta),
                                       std::string(msj::kVerArchivo)};
    constexpr std::string_view kSangria = "   ";
    constexpr std::size_t kColumnas = 79;  // shown of each message line
    lineas.emplace_back(kSangria.size() + ruta.size() <= kColumnas ? std::string(kSangria) + std::string(ruta)
                                                                   : std::string(ruta));
    lineas.emplace_back(msj::kAnalisisFinalizado);
    store::avisos_lineas("SEGUIR", lineas, 80);
}

}  // namespace analysis
