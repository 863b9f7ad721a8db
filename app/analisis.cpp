// app/analisis.cpp: the commands that start computations on a loaded model: "&Analizar" (the complete
// analysis, the data and results listing and the result to show), the two listings of the menus, the
// optimisation methods, the genetic algorithm, the isoline method, the graphs windows, the stress maps
// that compute the stress laws on first use, and "Finalizar proceso actual", which asks the running
// computation to stop. Called by the dispatcher; calls the analysis driver, the listings and the drivers
// of the optimisation subsystems (ConductoresOptimizacion). A batch run's standard-output lines after
// these commands and a design model's load (InformaLote).
// Blocks: EstadoEjecucion, EstadoAnalisis (HAYRES), EstadoNoLineal (HAYLTEN), ControlProblema (IDPU,
//         TIPEJ), EstadoModelo (the first group's kind), SeleccionRaton (MagMostrada), the drawing
//         settings, VentanasMarco (function and text windows), the listing switches, IESTADO.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "analysis/elementos_planos.h"
#include "analysis/motor.h"
#include "app/app.h"
#include "graphs/graphs.h"
#include "listings/listings.h"
#include "model/model.h"
#include "optimisation/control/control.h"
#include "optimisation/heuristic/heuristic.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "platform/os/os.h"
#include "store/no_disponible.h"

namespace app {

namespace {
// The drivers at the start: the optimisation problem's reader, the mathematical-programming driver and
// the isoline method (its settings are read at the load whatever their status: a refused setting keeps
// its default), the interactive graphs window and the GA's models dialog; the genetic algorithm's driver
// is filled with the frame's other hooks (instala_ganchos).
ConductoresOptimizacion conductores_iniciales() {
    ConductoresOptimizacion c;
    c.datos_pk = problema::datos_pk;
    c.MP_OPTIM = mp::MP_OPTIM;
    c.OptIsolineas = heuristica::OptIsolineas;
    c.GraficosInteractivos = graphs::GraficosInteractivos;
    c.DefVentanasFunciones = graphs::DefVentanasFunciones;
    c.dia_ModelosAG = dia_ModelosAG;
    c.LecOptimIso = [](std::string_view aviso) {
        std::int32_t estado = 0;
        heuristica::LecOptimIso(estado, aviso);
        if (estado > 0) store::estado_general.IESTADO = 1;
    };
    return c;
}
}  // namespace

ConductoresOptimizacion conductores_optimizacion = conductores_iniciales();
EstadoEjecucion estado_ejecucion;

namespace {

namespace msj = mensaje_carga;

constexpr int kOrdenListadoDatos = 40072;
constexpr int kOrdenListadoResultados = 40100;
constexpr int kOrdenAutomatico = 40118;
constexpr int kOrdenStressRatio = 40156;
constexpr int kOrdenGenetico = 40121;
constexpr int kOrdenIsolineas = 40329;
constexpr int kOrdenGraficos = 1355;
constexpr int kOrdenSalirPrograma = 40124;
constexpr int kOrdenTensionesNormales = 40167;
constexpr int kOrdenVonMises = 40169;
constexpr int kOrdenPandeo = 40219;
constexpr int kOrdenResultados = 20014;
// The commands accepted while a computation runs.
constexpr std::array<int, 2> kOrdenesDuranteCalculo = {kOrdenFinalizar, kOrdenSalirPrograma};

// "Finalizar proceso actual" enabled in the frame and its windows while the scope lasts, greyed again at
// its end (whatever way the computation leaves).
class FinalizarActivo {
  public:
    FinalizarActivo() { ActElementosBH(kOrdenFinalizar, "Activo"); }
    ~FinalizarActivo() { ActElementosBH(kOrdenFinalizar, "Inactivo"); }
    FinalizarActivo(const FinalizarActivo&) = delete;
    FinalizarActivo& operator=(const FinalizarActivo&) = delete;
};

// Runs a computation (an analysis or an optimisation): meanwhile only "Finalizar proceso actual" (it
// stops the run with what it reached) and "Salir" are taken, and no second computation starts inside it.
// The waiting messages are handled first, so that the menu the command came from is gone from the
// screen and the frame shows its greyed items before the computation starts.
// A stop asked meanwhile is kept (EstadoEjecucion.parada); a close of the frame then ends the program.
// "Finalizar proceso actual" is enabled for the computation's time only: idle, there is nothing to stop.
template <typename F>
void calcula(F&& calculo) {
    const kit::Ocupado ocupado(kOrdenesDuranteCalculo);
    const FinalizarActivo finalizar;
    estado_ejecucion.calculando = 1;
    estado_ejecucion.parada = 0;
    ProcesaMensajesPendientes();
    calculo();
    estado_ejecucion.calculando = 0;
    if (estado_ejecucion.parada == 2) store::estado_general.IESTADO = -1;
}

void avisa(std::string_view texto) { store::AVISOS("ATENCION_NoA", texto); }

// The output files a batch run has named on its standard output (each line once a run), with their paths.
struct ArchivoNombrado {
    std::string linea;
    std::string ruta;
};
std::vector<ArchivoNombrado> archivos_nombrados;

// Calls a driver of an optimisation or graphs subsystem; an entry left empty (a test's frame without
// them) is named in a warning instead.
template <typename F, typename... A>
void conduce(const F& conductor, std::string_view nombre, A&&... argumentos) {
    if (conductor)
        conductor(std::forward<A>(argumentos)...);
    else
        avisa(std::string(store::kOrdenNoDisponible) + std::string(nombre));
}

void MP_OPTIM(std::string_view orden) {
    conduce(conductores_optimizacion.MP_OPTIM, "MP_OPTIM", orden, store::estado_general.IESTADO);
}

// The function windows of a method laid out ("PMNL", "AG  ", "ISO "); false (with its message) when the
// layout failed.
bool ventanas_funciones(std::string_view tipo) {
    conduce(conductores_optimizacion.DefVentanasFunciones, "DefVentanasFunciones", tipo);
    if (Mp_Ventanas("TODO") != 0) return true;
    avisa(msj::kFalloVentanas);
    return false;
}

bool es_toef() { return store::control_problema.IDPU == "TOEF"; }

// The shown quantity, in the frame's block and the drawing settings.
void muestra(std::string_view magnitud) {
    seleccion_raton.MagMostrada = magnitud;
    ajustes_dibujo.MagnitudModelo = magnitud;
}

// The kind code of the first element group (1 BNAE, 2 BNRE, 3 EPTD; 0 without groups).
std::int32_t clase_primer_grupo() {
    const auto& m = model::estado_modelo;
    return m.NGE >= 1 ? m.TIPGRU(1) : 0;
}

// The frame once the model is analysed: "Analizar" done and off (nothing left to analyse), the results
// enabled and the result map of the first group's class shown with its colour legend.
void analizado() {
    ActElementosBH(kOrdenAnalizar, "NoPulsado");
    ActElementosBH(kOrdenAnalizar, "Inactivo");
    ActElementosBH(40092, "Activo");
    ActElementosBH(4008, "Activo");
    switch (clase_primer_grupo()) {
        case 1:
            muestra("ESFU");
            ajustes_dibujo.ComponenteEsfuerzos = 1;
            break;
        case 2:
            muestra("ESFU");
            ajustes_dibujo.ComponenteEsfuerzos = 6;
            break;
        case 3:
            muestra("TENS");
            ajustes_dibujo.ComponenteTensiones = 9;
            seleccion_raton.solido = 1;
            break;
        default:
            break;
    }
    ActMenusDatos("Actualizar");
    ajustes_dibujo.VerRangoColores = 1;
    ActMenusModelo("Actualizar");
    ajustes_dibujo.MagnitudModelo = seleccion_raton.MagMostrada.vista();
    PreprocesoModelo();
}

// A second-order run that stopped short of its load without an unstable equilibrium to show for it (its
// equilibrium did not converge, or MAXITER levels were tried) did not complete: its results up to the last
// level reached are listed, and it is said as an error, which fails the analysis.
void avisa_no_lineal_incompleto() {
    if (!(store::params_analisis.TIPAN == "NOLI") || !analysis::analisis_incompleto()) return;
    const std::string causa = analysis::linea_causa();
    store::avisos_lineas("ERROR", {analysis::mensaje_no_lineal::kErrorIncompleto, std::string_view(causa)},
                         80);
    store::anota_salida(store::kSalidaAnalisis);
}

// "&Analizar" (40120).
void analiza() {
    auto& iestado = store::estado_general.IESTADO;
    ActElementosBH(kOrdenResultados, "Activo");
    ActMenusBH("ResultadosKorv");
    ActMenusDatos("ActivarTodo");
    ActMenusDatos("Actualizar");
    ActElementosBH(kOrdenAnalizar, "Pulsado");
    const CursorOcupado cursor;
    // A moment for the pressed button and the cursor to show; a run without a screen shows nothing.
    if (kit::backend() == kit::Backend::ventanas) static_cast<void>(store::ESPERA(0.1f));
    calcula([] {
        KORVAN("ANALISIS");
        int iavis = 1;
        analysis::KORVAN_EJEC(iavis);
    });
    if (estado_ejecucion.parada != 0) store::anota_salida(kSalidaInterrumpida);
    if (iestado != 0) {
        if (iestado == 1 && estado_ejecucion.parada == 0) store::anota_salida(store::kSalidaAnalisis);
        ActElementosBH(kOrdenAnalizar, "NoPulsado");
        cursor.restaura();
        return;
    }
    ActElementosBH(kOrdenIsolineas, store::control_problema.TIPEJ == "OPT_ISO" ? "Activo" : "Inactivo");
    auto& f = store::ficheros;
    if (f.IUSAL > 0) {
        static_cast<void>(fileio::rebobina(f.IUSAL));
        int lineas = 0;
        store::CABPAG(f.IUSAL, lineas, 1);
    }
    listings::opciones_listado.LISDAT = 1;
    listings::KorvEscDatos();
    listings::opciones_listado.LISRES = 1;
    listings::KORVRE();
    avisa_no_lineal_incompleto();
    if (ventanas_marco.n_textos >= 2) {
        EditarArchivo(f.NFSAL.recortado(), ventanas_marco.textos[1]);
        if (iestado != 0) {
            avisa(msj::kErrorResultados);
            iestado = 0;
        }
    }
    analizado();
    cursor.restaura();
    InformaLote(false);
}

// The shown result after an optimisation order of a finite-element design problem, with its colour legend.
void resultado_optimizacion() {
    ajustes_dibujo.VerRangoColores = 1;
    switch (clase_primer_grupo()) {
        case 1:
        case 2:
            muestra("REST");
            break;
        case 3:
            muestra("TENS");
            if (ajustes_dibujo.ComponenteTensiones == 0) ajustes_dibujo.ComponenteTensiones = 9;
            break;
        default:
            break;
    }
}

// The optimisation orders 40156, 40039, 40040 and 40041 (one scheme).
void orden_optimizacion(int orden) {
    struct Metodo {
        int orden;
        std::string_view palabra;
        int grafica;
        bool marca_al_empezar;  // the item is checked in step 1
    };
    constexpr std::array<Metodo, 4> kMetodos = {
        {{kOrdenStressRatio, "CRIT_OPTI", grafica::kStressRatio, false},
         {40039, "SUPE_RESP", grafica::kSuperficies, true},
         {40040, "ESCA_DISE", grafica::kEscalado, true},
         {40041, "REDI", grafica::kRedimensionado, true}}};
    const Metodo* m = nullptr;
    for (const Metodo& x : kMetodos)
        if (x.orden == orden) m = &x;
    if (m == nullptr) return;
    auto& graficas = estado_ejecucion.graficas;
    const auto g = static_cast<std::size_t>(m->grafica);
    if (m->marca_al_empezar) ActElementosBH(orden, "Pulsado");
    graficas[g] = 1;
    const auto menus = [orden] {
        if (!es_toef()) return;
        ActMenusDatos("ActivarTodo");
        ActElementosBH(40149, "Activo");
        ActElementosBH(kOrdenResultados, "Activo");
        if (orden == kOrdenStressRatio) ActElementosBH(kOrdenStressRatio, "Pulsado");
        resultado_optimizacion();
    };
    const int forma = kit::cursor();
    const auto prepara = [orden] {
        if (ventanas_marco.n_funciones == 1 || ventanas_funciones("PMNL")) return true;
        ActElementosBH(orden, "NoPulsado");
        return false;
    };
    if (orden == kOrdenStressRatio) {
        menus();
        if (!prepara()) return;
    } else {
        if (!prepara()) return;
        menus();
    }
    kit::fija_cursor(estado_auxiliar_marco.ICURSOR);
    control::inicia_orden();
    calcula([m] { MP_OPTIM(m->palabra); });
    InformaLote(true);
    const bool redimensionado = orden == 40041;
    if (redimensionado && store::estado_general.IESTADO != 0) {
        ActElementosBH(orden, "NoPulsado");
        return;
    }
    kit::fija_cursor(forma);
    ActElementosBH(orden, "NoPulsado");
    if (!redimensionado) graficas[g] = 0;
}

// "&Automático (SR+E+PMNL)" (40118).
void diseno_automatico() {
    ActElementosBH(kOrdenAutomatico, "Pulsado");
    estado_ejecucion.graficas[grafica::kAutomatico] = 1;
    ventanas_marco.funciones_activas = 1;
    if (ventanas_marco.n_funciones != 1 && !ventanas_funciones("PMNL")) {
        ActElementosBH(kOrdenAutomatico, "NoPulsado");
        return;
    }
    const CursorOcupado cursor;
    control::inicia_orden();
    calcula([] { MP_OPTIM("AUTO"); });
    InformaLote(true);
    cursor.restaura();
    ActElementosBH(kOrdenAutomatico, "NoPulsado");
    if (store::estado_general.IESTADO == 0 && es_toef()) {
        OpcionesResultados("OpDefO");
        ActMenusDatos("ActivarTodo");
        ActElementosBH(40149, "Activo");
        ActElementosBH(kOrdenResultados, "Activo");
    }
}

// "Opt. Variables continuas" (40042) and "discretas" (40043).
void variables(std::string_view palabra) {
    const CursorOcupado cursor;
    control::inicia_orden();
    estado_ejecucion.parada = 0;
    MP_OPTIM(palabra);
    InformaLote(true);
    if (store::estado_general.IESTADO == 0) cursor.restaura();
}

// "Algoritmos &genéticos" (40121). The runs pump the pending messages while they analyse, so they run in
// the busy scope of "Analizar": only "Finalizar proceso actual" and "&Salir" are accepted meanwhile, and
// no other command starts inside a run. Another run writing the shared graph and image files stops it
// first.
void algoritmo_genetico() {
    os::Cerrojo graficas;  // the graph files every problem shares are this run's until it ends
    if (!CerrojoGraficasAG(graficas)) return;
    ActElementosBH(kOrdenGenetico, "Pulsado");
    estado_ejecucion.ag_desde_menu = 1;
    const CursorOcupado cursor;
    ActElementosBH(kOrdenAutomatico, "Inactivo");
    ventanas_marco.funciones_activas = 1;
    if (!ventanas_funciones("AG  ")) {
        ActElementosBH(kOrdenGenetico, "NoPulsado");
        return;
    }
    ActMenusBH("DiseñoOptimo");
    estado_ejecucion.ajustar_ventana = 1;
    PreprocesoModelo();
    if (es_toef()) {
        ActMenusVista("Actualizar");
        ActMenusDatos("ActivarTodo");
        ActElementosBH(40149, "Activo");
        ActElementosBH(kOrdenResultados, "Activo");
        ActMenusDatos("Actualizar");
    }
    control::inicia_orden();
    calcula([] { conduce(conductores_optimizacion.nOptimAG, "nOptimAG"); });
    InformaLote(true);
    cursor.restaura();
    ActElementosBH(kOrdenGenetico, "NoPulsado");
    estado_ejecucion.ajustar_ventana = 0;
}

// "Optimizar con isolíneas" (40329): the layout's failure is shown and the method runs anyway, like
// "Analizar" accepting only "Finalizar proceso actual" and "&Salir" meanwhile. Its step images go to a
// folder of "Imágenes" every run empties: another run writing the shared files stops it first.
void isolineas() {
    os::Cerrojo compartidos;  // the shared image folder is this run's until it ends
    if (!CerrojoGraficasAG(compartidos)) return;
    ventanas_marco.funciones_activas = 1;
    static_cast<void>(ventanas_funciones("ISO "));
    ActMenusDatos("ActivarTodo");
    const CursorOcupado cursor;
    PreprocesoModelo();
    control::inicia_orden();
    calcula([] { conduce(conductores_optimizacion.OptIsolineas, "OptIsolineas"); });
    // A run that ended with its closing analysis has left the model analysed, and its report and that
    // analysis's results in the listing: the frame is as after "Analizar", with nothing left to analyse (a
    // batch run's analysis of the loaded model would start the listing anew, without the run's report).
    const analysis::ParamsIsolineas& iso = analysis::params_isolineas;
    if (store::estado_general.IESTADO == 0 && iso.fin_corrida > 0 && analysis::estado_analisis.HAYRES == 1)
        analizado();
    InformaLote(true);
    cursor.restaura();
}

}  // namespace

// OrdenesEjecucion: the run commands.
//   orden [in] 40120 analysis; 40072, 40100 the data and results listings; 40118, 40156, 40039, 40040,
//              40041, 40042, 40043 the optimisation orders; 40121 genetic algorithm; 40329 isolines;
//              1355 interactive graphs; 40008 the genetic algorithm's models; 4001 stop the running
//              process ("Proceso interrumpido", IESTADO 10 and EstadoEjecucion.parada 1)
// Notes:   "Analizar", a load or a listing asked while "Analizar" runs is refused by the kit's busy scope;
//          this handler never starts one computation inside another.
void OrdenesEjecucion(int orden) {
    if (orden == kOrdenFinalizar) {
        store::estado_general.IESTADO = 10;
        estado_ejecucion.parada = 1;
        avisa(msj::kInterrumpido);
        return;
    }
    if (estado_ejecucion.calculando != 0) return;
    switch (orden) {
        case kOrdenAnalizar:
            return analiza();
        case kOrdenListadoDatos:
            listings::opciones_listado.LISDAT = 1;
            return listings::KorvEscDatos();
        case kOrdenListadoResultados:
            listings::opciones_listado.LISRES = 1;
            return listings::KORVRE();
        case kOrdenAutomatico:
            return diseno_automatico();
        case 40042:
            return variables("VARS_CONT");
        case 40043:
            return variables("VARS_DISC");
        case kOrdenGenetico:
            return algoritmo_genetico();
        case kOrdenIsolineas:
            return isolineas();
        case kOrdenGraficos:
            return conduce(conductores_optimizacion.GraficosInteractivos, "GraficosInteractivos");
        case kOrdenModelosAG:
            return conduce(conductores_optimizacion.dia_ModelosAG, "dia_ModelosAG");
        default:
            return orden_optimizacion(orden);
    }
}

// InformaLote = INFORMA al LOTE: what a batch run (no display) tells its caller on the standard output
// after a load of a design model, an analysis or an optimisation order, one line each: the listing
// (" Listado de datos y resultados: "), the evolution file (" Archivo de evolución: "), and when they
// hold anything the errors and warnings files (" Archivo de errores: ", " Archivo de avisos: "), each
// followed by its path; a file is named once a run (the load names the listing and the evolution file,
// the order that follows does not name them again). After an optimisation order, a last line: the
// objective and the most violated restriction (the smallest value, negative when violated) of the design
// the order delivers, of the kind it ended on, continuous or on catalogue profiles (control::MejorDiseno:
// the method's final design, which the model, the listing and the final analysis hold; when it violates a
// restriction by more than ACC the line says so first: " Optimización: el diseño final viola
// restricciones: "; a genetic search that evaluated no valid design gives its least violated one, and says
// so first: " Optimización: sin diseño válido; el menos violado: "),
// how a mathematical-programming method ended ("convergido", or "NO convergido" and why: the oscillation
// control, the subproblem or the iteration limit; a run that did not converge gives status 7; a discrete
// design on catalogue profiles says instead that it is a rounding search from the continuous optimum, and
// how that optimum ended), and the designs analysed by the order. An order that evaluated no design says so
// (" Optimización: ningún diseño evaluado, análisis: <n>"); a method without a design problem's objective,
// the isoline method, gives why its run ended and its final volume in percent of the initial one before the
// analyses (" Optimización: <why>, volumen final = <v> % del inicial, análisis: <n>"). A computation the
// user stopped has no final design: its last line says so, " Optimización: interrumpida, análisis: <n>",
// the listing gets a line that says it was cut there (kListadoInterrumpido), and the run's status is 6. A
// design whose analysis failed ended the method, and so did a file the order could not write (the program
// names it) and an irrecoverable error (status 5): no last line then.
//   optimizacion [in] the last line is written, unless an analysis failed in the command
// Blocks:  reads Ficheros (names and units of the outputs), EstadoProcesador (n_analisis, the best design),
//          EstadoAnalisis.fallidos, EstadoEjecucion (parada, analisis_fallidos).
// Notes:   the same with a display and without; a file that is not open, or that a write failed on, is
//          not named (the run could not write it; the program names it with the system's reason, and it
//          is not kept).
void InformaLote(bool optimizacion) {
    const store::Ficheros& f = store::ficheros;
    fileio::vacia_todo();  // the sizes below are those of everything written
    struct Salida {
        std::string_view texto;
        std::int32_t unidad;
        std::string_view nombre;
        bool siempre;
    };
    const std::array<Salida, 4> salidas = {
        {{" Listado de datos y resultados: ", f.IUSAL, f.NFSAL.recortado(), true},
         {" Archivo de evolución: ", f.IUEVD, f.NFEVD.recortado(), true},
         {" Archivo de errores: ", f.IUERR, f.NFERR.recortado(), false},
         {" Archivo de avisos: ", f.IUAVS, f.NFAVS.recortado(), false}}};
    for (const Salida& s : salidas) {
        const std::string linea = std::string(s.texto) + std::string(s.nombre);
        if (s.unidad <= 0 || fileio::escritura_incompleta(s.unidad) ||
            (!s.siempre && os::tamano_archivo(s.nombre) <= 0) ||
            std::ranges::find(archivos_nombrados, linea, &ArchivoNombrado::linea) != archivos_nombrados.end())
            continue;
        archivos_nombrados.push_back({linea, std::string(s.nombre)});
        static_cast<void>(fileio::escribe_registro(fileio::kPantalla, linea));
    }
    // an output the system refused to write (a full disk) stops the command as a job file does
    for (const Salida& s : salidas)
        if (s.unidad > 0) static_cast<void>(store::escritura_rechazada(s.unidad));
    // a design whose analysis failed (a mechanism, or no geometry), a file the order could not write, or an
    // irrecoverable error (a batch run meets none before the command: it stops at the first) ended the
    // method: no result to show
    if (!optimizacion || analysis::estado_analisis.fallidos > estado_ejecucion.analisis_fallidos ||
        store::estado_general.escritura_rechazada != 0 ||
        store::estado_general.salida == store::kSalidaIrrecuperable)
        return;
    const std::string analisis = "análisis: " + std::to_string(control::estado_procesador.n_analisis);
    if (estado_ejecucion.parada != 0) {
        store::anota_salida(kSalidaInterrumpida);
        if (f.IUSAL > 0 && f.IUSAL != fileio::kPantalla)
            static_cast<void>(fileio::escribe_registro(f.IUSAL, msj::kListadoInterrumpido));
        static_cast<void>(
            fileio::escribe_registro(fileio::kPantalla, " Optimización: interrumpida, " + analisis));
        return;
    }
    const auto numero = [](double v) {  // G15.6 without its blanks
        std::string g = fileio::edita_g(v, 15, 6);
        g.erase(0, g.find_first_not_of(' '));
        return std::string(store::recorta(g));
    };
    const control::MejorDiseno mejor = control::mejor_diseno();
    if (!mejor.evaluado) {
        // a method without a design problem's objective (isolines) counts its analyses; a design problem
        // whose command evaluated no design has no result to show
        control::ResumenDiseno r;
        const bool diseno = control::resumen_diseno(r) == 0;
        const analysis::ParamsIsolineas& iso = analysis::params_isolineas;
        std::string fin;
        if (!diseno && iso.fin_corrida > 0 && iso.fin_corrida < std::ssize(heuristica::mensaje_iso::kFines) &&
            iso.volumen_inicial > 0.0)
            fin = std::string(heuristica::mensaje_iso::kFines[static_cast<std::size_t>(iso.fin_corrida)]) +
                  ", volumen final = " + numero(100.0 * iso.volumen_final / iso.volumen_inicial) +
                  " % del inicial, ";
        static_cast<void>(fileio::escribe_registro(
            fileio::kPantalla,
            std::string(" Optimización: ") + (diseno ? "ningún diseño evaluado, " : "") + fin + analisis));
        return;
    }
    const control::ResumenDiseno& r = mejor.resumen;
    const std::string restriccion =
        r.restriccion > 0
            ? ", restricción más violada " + std::to_string(r.restriccion) + " = " + numero(r.valor)
            : std::string(", sin restricciones");
    // how a mathematical-programming method ended: a run that stopped without converging is told apart
    // by its line and its status
    std::string fin;
    switch (store::contadores_optim.fin) {
        case store::kFinConvergido:
            fin = "convergido, ";
            break;
        case store::kFinOscilacion:
            fin = "NO convergido (control de oscilaciones), ";
            break;
        case store::kFinSubproblemas:
            fin = "NO convergido (límite de subproblemas), ";
            break;
        case store::kFinIteraciones:
            fin = "NO convergido (límite de iteraciones), ";
            break;
        default:
            break;
    }
    if (store::contadores_optim.fin > store::kFinConvergido) store::anota_salida(store::kSalidaNoConvergida);
    // a design on catalogue profiles of the discrete design is the end of a search that rounds the
    // continuous optimum up, property by property: no search over the catalogue's combinations
    const auto& tipej = store::control_problema.TIPEJ;
    if (control::estado_procesador.clase == 1 && (tipej == "VDISC" || tipej == "VDISC_RU"))
        fin =
            "diseño discreto por redondeo desde el óptimo continuo" +
            (fin.empty() ? std::string(", ") : " (óptimo continuo " + fin.substr(0, fin.size() - 2) + "), ");
    static_cast<void>(fileio::escribe_registro(
        fileio::kPantalla, std::string(" Optimización: ") +
                               (mejor.valido  ? ""
                                : mejor.final ? "el diseño final viola restricciones: "
                                              : "sin diseño válido; el menos violado: ") +
                               "función objetivo = " + numero(r.objetivo) + restriccion + ", " + fin +
                               analisis));
}

// MapaTensionesLeyes: the stress maps with laws. 40167 normal stress (component 1), 40169 Von Mises (6),
// 40219 the buckling stresses of planes P1 and P2 in turn (2 -> 3, 3 -> 2, any other -> 3). The
// dispatcher's common path sets the busy cursor before and refreshes the menus and the cursor after.
void MapaTensionesLeyes(int orden) {
    auto& c = ajustes_dibujo.ComponenteTensiones;
    muestra("TENS");
    if (orden == kOrdenTensionesNormales)
        c = 1;
    else if (orden == kOrdenVonMises)
        c = 6;
    else if (orden == kOrdenPandeo)
        c = c == 3 ? 2 : 3;
    auto& hayres = analysis::estado_analisis.HAYRES;
    if (hayres == 0) {
        avisa(msj::kSinResultados);
    } else if (model::estado_no_lineal.HAYLTEN != 0) {
        PreprocesoModelo();
    } else {
        KORVAN("CalcLTen");
        if (hayres == 1)
            PreprocesoModelo();
        else
            avisa(msj::kSinResultados);
    }
}

// conecta_isolineas_marco: the frame's, the model view's and the graph windows' services of the isoline
// method (heuristica::ganchos_isolineas): the shown quantity (a result map, with its colour scale), the
// model's redraw and saved image, the graph windows' selection and clearing, the evolution bar charts and
// the diagram scale (its progress dialog is connected with the frame's other hooks, instala_ganchos).
void conecta_isolineas_marco() {
    auto& g = heuristica::ganchos_isolineas;
    g.lee_magnitud = [](store::Texto<4>& magnitud, std::int32_t& componente) {
        magnitud = seleccion_raton.MagMostrada;
        componente = view3d::ajustes_dibujo.ComponenteTensiones;
    };
    g.muestra_magnitud = [](std::string_view magnitud, std::int32_t componente, bool redibuja) {
        muestra(magnitud);
        view3d::ajustes_dibujo.VerRangoColores = 1;  // a result map, with its colour scale
        if (componente >= 0) view3d::ajustes_dibujo.ComponenteTensiones = componente;
        if (redibuja) PreprocesoModelo();
    };
    g.PreprocesoModelo = [] { PreprocesoModelo(); };
    g.guarda_imagen_modelo = [](std::string_view ruta) {
        const int ventana = ventanas_modelo.modelo[0];
        return ventana >= 0 ? kit::guarda_imagen_ventana(ventana, ruta) : 1;
    };
    g.selecciona_grafica = [](int ventana, std::string_view titulo) {
        const auto& v = ventanas_marco;
        if (ventana < 1 || ventana > std::min<int>(v.n_funciones, static_cast<int>(v.funciones.size())))
            return false;
        const std::int32_t id = v.funciones[static_cast<std::size_t>(ventana - 1)];
        if (id < 0 || kit::selecciona_ventana(id) != 0) return false;
        kit::titulo_ventana(titulo, 0);
        return true;
    };
    g.limpia_grafica = [] { kit::borra_ventana(ColorFondo(Fondo::funciones)); };
    g.barrasEvolucion = graphs::barrasEvolucion;
    g.IniEscalaDiagramas = [] { view3d::IniEscalaDiagramas(); };
}

void RetiraArchivoNombrado(std::string_view ruta) {
    if (std::erase_if(archivos_nombrados, [&](const ArchivoNombrado& a) { return a.ruta == ruta; }) > 0)
        static_cast<void>(
            fileio::escribe_registro(fileio::kPantalla, std::string(kArchivoNoEscrito) + std::string(ruta)));
}

void reinicia_ejecucion() {
    conductores_optimizacion = conductores_iniciales();
    estado_ejecucion = {};
    archivos_nombrados.clear();
}

}  // namespace app
