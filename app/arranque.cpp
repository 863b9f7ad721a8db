// app/arranque.cpp: start-up initialisation and the orderly end of the program. IniPontrek brings
// every subsystem into its initial state once (called by ProgramaPrincipal while the start picture is
// shown); its resets iniOrdenes, IniEstadoAuxiliar, IniVentanas, IniEditores, IniCiclosResultados and
// IniSeleccionRaton are called again by the model load. FinPrograma writes the store and file-manager
// reports, saves the configuration and closes the files and windows. Calls the store, the file manager,
// the model and problem resets, the folders and configuration routines and the view stand-ins.
// Blocks: writes every frame block of programa.h, Ficheros (units), EstadoAuxiliar, Configuracion.
// Store: creates CABG, REFU and the order arrays under the shared prefix "########".
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "analysis/no_lineal.h"
#include "analysis/results/leyes.h"
#include "analysis/results/resultados.h"
#include "app/app.h"
#include "checks/checks.h"
#include "graphs/graficas_aplazadas.h"
#include "graphs/graphs.h"
#include "input/input.h"
#include "listings/listings.h"
#include "model/model.h"
#include "optimisation/control/control.h"
#include "optimisation/heuristic/heuristic.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/graficos.h"
#include "platform/os/os.h"
#include "problems/problems.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/view3d.h"

namespace app {

EstadoAuxiliarMarco estado_auxiliar_marco;
CiclosResultados ciclos_resultados;
VentanasMarco ventanas_marco;
Editores editores;
InformeTiemposEstado informe_tiempos;
BucleMarco bucle;
Usuario usuario;
VentanasGraficos ventanas_graficos;

void reinicia_marco() {
    estado_auxiliar_marco = {};
    seleccion_raton = {};
    ciclos_resultados = {};
    store::reinicia_contadores_optim();
    listings::reinicia_opciones_listado();
    ventanas_marco = {};
    ventanas_modelo = {};
    editores = {};
    nombre_carga = {};
    informe_tiempos = {};
    bucle = {};
    usuario = {};
    view3d::dibujo_ventana = {};
    view3d::params_interaccion = {};
    view3d::ganchos_vista = {};
    ventanas_graficos = {};
    ajustes_dibujo = {};
    copia_modelo_dibujo = {};
    pendientes = {};
    reinicia_ejecucion();
    colores_guardados = {};
    textos_seleccion = {};
    estado_dialogo_no_lineal = {};
}

namespace {

constexpr store::Texto<4> kOrdenLibre{"****"};
constexpr std::string_view kGuiones = "-----------------------------------------";  // 41 hyphens

// The order lists filled with "****" (step 19), in the order they are created.
constexpr std::array<std::string_view, 7> kListasOrdenes = {kOsis, kOopt, kOfda, kOiao, kOder, kOsop, kOrda};

// Creates the arrays of iniOrdenes' steps 13 to 19; 1 at the first store call that fails.
int crea_ordenes() {
    int posicion = 0;
    for (const std::string_view n :
         {std::string_view(kImro), std::string_view(kImrd), std::string_view(kRepg), std::string_view(kIlla)})
        if (store::CREA(n, "E", 1, 1, 1, posicion) != 0) return 1;
    for (const std::string_view n :
         {std::string_view(kOsis), std::string_view(kOopt), std::string_view(kOfda)})
        if (store::CREA(n, "A4", 25, 1, 1, posicion) != 0) return 1;
    listings::OpcionesListado& listado = listings::opciones_listado;
    listado.LISDAT = 0;
    listado.datos.fill(0);
    KORVAN("NADA");
    listado.LISRES = 0;  // the per-table results switches keep their values
    for (const std::string_view n :
         {std::string_view(kOiao), std::string_view(kOder), std::string_view(kOsop), std::string_view(kOrda)})
        if (store::CREA(n, "A4", 15, 1, 1, posicion) != 0) return 1;
    if (store::CREA(kKres, "E", 1, 1, 1, posicion) != 0) return 1;
    if (store::ESCMDE(kIlla, 1) != 0) return 1;
    if (store::BUSCA(kOsis, posicion) != 0) return 1;
    for (const std::string_view n : kListasOrdenes) {
        const auto lista = store::vista<store::Texto<4>>(n);
        std::fill(lista.begin(), lista.end(), kOrdenLibre);
    }
    return 0;
}

// Closes a log or data file by name when its unit is open; 1 when the close failed. The console units
// are never closed.
int cierra_archivo(std::int32_t& unidad, std::string_view nombre) {
    if (unidad <= 0) return 0;
    if (unidad != fileio::kTeclado && unidad != fileio::kPantalla && input::CIEARC(nombre) != 0) return 1;
    unidad = 0;
    return 0;
}

}  // namespace

// iniOrdenes = INIcializa ORDENES: the order arrays of the optimisation and the listing switches.
// Store:   creates IMRO, IMRD, REPG, ILLA, KRES (E, 1) and OSIS, OOPT, OFDA (A4, 25), OIAO, ODER, OSOP,
//          ORDA (A4, 15) under the current prefix; ILLA := 1, the seven lists all "****".
// Blocks:  clears the data-listing switches and results-listing switches 1 and 10 to 15.
// Notes:   the first store call that fails ends it with ERRIRR ("iniOrdenes"); the caller goes on.
void iniOrdenes() {
    if (crea_ordenes() != 0) store::ERRIRR("iniOrdenes");
}

// IniEstadoAuxiliar = INIcializa el ESTADO AUXILIAR: switches, cached positions, error number, cursor.
// Blocks:  writes EstadoAuxiliarMarco whole and EstadoAuxiliar (NAVISOS 0, nError -1, echo switch 1).
void IniEstadoAuxiliar() {
    auto& e = estado_auxiliar_marco;
    e.primeras_llamadas.fill(0);
    e.preparacion.fill(1);
    e.modelo_dibujado = 0;
    e.refresco_editores = 0;
    e.posiciones_consultas.fill(0);
    e.avisos_pivotes = 1;
    e.no_lineal = 1;
    store::estado_auxiliar.NAVISOS = 0;
    e.rutina_avisos = 1;
    e.opcion_datos = 0;
    store::estado_auxiliar.ventana_avisos = 1;
    e.rutina_mensajes = 1;
    e.informe_ag = 1;
    e.texto_catalogos = "";
    e.graficas_evolucion = -1;
    store::estado_auxiliar.nError = -1;
    e.cursor_guardado = 0;
    e.ICURSOR = kCursorOcupado;
}

// IniContadoresOptim = INIcializa los CONTADORES de OPTIMizacion: ITEROPT 0, the step counters -1.
void IniContadoresOptim() { store::reinicia_contadores_optim(); }

// IniVentanas = INIcializa VENTANAS: the window registry with one model window and no other.
// Blocks:  writes VentanasMarco, VentanasModelo (one model window); DatosVentanas.num_paneles := 6; the
// screen size through EscalaPantalla.
void IniVentanas() {
    EscalaPantalla();
    auto& v = ventanas_marco;
    v.mosaico_actual = "M";
    v.mosaico_inicial = "M";
    v.rutina_disposicion = 1;
    v.marco_abierto = 0;
    ventanas_modelo.n_modelo = 1;
    ventanas_modelo.modelo_activas = 1;
    v.n_funciones = 0;
    v.funciones_activas = 0;
    v.avisos_abierta = 0;
    v.n_textos = 0;
    v.textos_activos = 0;
    v.otros.fill(0);
    store::datos_ventanas.num_paneles = 6;
    v.primera_escritura = 1;
}

// IniEditores = INIcializa EDITORES: messages text blank, "Nuevo" names, no editor window registered.
void IniEditores() {
    auto& e = editores;
    e.texto_avisos.assign(kLongitudTextoAvisos, ' ');
    e.longitud_avisos = 0;
    e.archivo_actual = "Nuevo";
    for (auto& a : e.archivos) a = "";
    for (std::size_t i = 0; i < 5; ++i) e.archivos[i] = "Nuevo";
    e.ventanas.fill(-1);
    e.n_entradas = 0;
}

// IniCiclosResultados = INIcializa los CICLOS de RESULTADOS: image counter 0, components -1, 0, 0.
void IniCiclosResultados() { ciclos_resultados = {}; }

// IniSeleccionRaton = INIcializa la SELECCION con el RATON: mouse modes off, pick box 12 x 12, a
// rectangular selection window, the geometry shown; the mouse-mode buttons released, the arrow cursor.
void IniSeleccionRaton() {
    seleccion_raton = {};
    actMenuBH_SelRaton("Ini+NoPulsado_Todo");
    kit::fija_cursor(kit::kCursorFlecha);
}

// IniPontrek = INIcializa PONTREK: every subsystem in its initial state, in 27 steps.
// Store:   empties it (INICMD), makes "########" current, creates CABG and REFU (A, zero-filled) and
//          the order arrays (iniOrdenes).
// Blocks:  Ficheros (IUERR -1, then the folders and output files), NombrePrograma, Usuario,
//          Configuracion (file, ALMFICH 0), every frame block, the model state and capacities.
// Notes:   a failure of PONPREF, CREA_C or INICIF raises ERRIRR ("IniPontrek") and ends it there; the
//          main loop then clears the state word and the program goes on with what was initialised.
void IniPontrek() {
    store::ficheros.IUERR = -1;     // 1
    store::TIEMPOSCPU("INICIAL ");  // 2
    store::TIEMPOSCPU("MPSIST  ");
    IniPaletas();                           // 3
    static_cast<void>(iniFichsES("FEnt"));  // 4: reports its own failure
    static_cast<void>(REPCON());            // 5: likewise
    bucle.configuracion_leida = true;
    store::nombre_programa.NOMPROG = "pontrek2024";
    usuario.NOMUSU = os::nombre_usuario();
    store::configuracion.ALMFICH = 0;
    store::INICMD();  // 6
    if (store::PONPREF("####", "####") != 0) {
        store::ERRIRR("IniPontrek");
        return;
    }
    model::IniEstadoModelo();  // 7
    int posicion = 0;          // 8
    if (store::CREA_C(kCabg, "A", 1, 1, 1, posicion) != 0 ||
        store::CREA_C(kRefu, "A", 1, 1, 1, posicion) != 0) {
        store::ERRIRR("IniPontrek");
        return;
    }
    IniEstadoAuxiliar();  // 9
    IniContadoresOptim();
    store::UNIDMD();                                                        // 10
    if (store::INICIF("PONT", store::ficheros.DIRTEMP.recortado()) != 0) {  // 11
        store::ERRIRR("IniPontrek");
        return;
    }
    model::IniCapacidades();  // 12
    iniOrdenes();             // 13 to 20
    problema::CONFOPT();      // 21
    IniVentanas();            // 22
    IniVisualizacion();       // 23
    IniGraficos();            // 24
    IniEditores();            // 25
    IniCiclosResultados();    // 26
    input::INILIS();          // 27
}

// FinPrograma = FIN del PROGRAMA: the orderly end.
// Store:   writes its table of contents to the warnings file, then empties it (LIMPIA "TODO").
// Blocks:  Ficheros (the closed units become 0); IESTADO is kept whatever the closes do.
// Notes:   the start-up output files this run created and left empty are deleted once closed, and the
//          lock of the model's output files is released (CerrojoSalidas);
//          the file manager writes its table to the evolution file, then the job files of the run are
//          deleted (the store is emptied next, so the table file ACABAF writes lists none of them, and
//          that empty table file is deleted too, and the run's own folder "Temporales/<pid>/" with
//          it: a normal end leaves nothing in Temporales);
//          a close that fails leaves the later files open; the kit's windows are closed last. After a
//          start-up cut short it touches only what was built: the store when its area exists, the file
//          manager when INICIF set it up.
void FinPrograma() {
    auto& f = store::ficheros;
    // a start-up cut short (no memory) ends only what it built
    const bool almacen = store::zona != nullptr;
    const bool gestor = almacen && std::ranges::any_of(store::gestion_archivos.pool,
                                                       [](std::int32_t u) { return u != 0; });  // INICIF ran
    // the causes of warnings that a cut command noted over many elements are summed up before the files close
    if (almacen) store::resume_avisos_repetidos();
    store::TIEMPOSCPU("TODO    ");  // 1
    if (f.IUAVS > 0 && almacen) {   // 2
        static_cast<void>(fileio::escribe_libre(f.IUAVS, {kCabeceraMemoria}));
        static_cast<void>(fileio::escribe_libre(f.IUAVS, {kGuiones.substr(0, 41)}));
        static_cast<void>(store::VUELCA("TCM ", f.IUAVS));
        static_cast<void>(fileio::escribe_libre(f.IUAVS, {kCabeceraArchivos}));  // 3
        static_cast<void>(fileio::escribe_libre(f.IUAVS, {kGuiones.substr(0, 40)}));
    }
    if (gestor) static_cast<void>(store::TABLAF());
    if (bucle.configuracion_leida) static_cast<void>(GUACON());  // 4
    if (gestor) static_cast<void>(store::BORRAF("TODO"));        // the job files: no later run knows them
    if (almacen) static_cast<void>(store::LIMPIA("TODO"));       // 5
    const std::int32_t estado = store::estado_general.IESTADO;   // 6
    const std::array<std::pair<std::int32_t*, std::string_view>, 5> archivos = {
        {// 7
         {&f.IUENT, f.NFENT.recortado()},
         {&f.IUSAL, f.NFSAL.recortado()},
         {&f.IUEVD, f.NFEVD.recortado()},
         {&f.IUERR, f.NFERR.recortado()},
         {&f.IUAVS, f.NFAVS.recortado()}}};
    std::array<std::string, 4> salidas;  // the output files closed (.rst, .evd, .err, .avs)
    for (std::size_t i = 0; i < archivos.size(); ++i) {
        const bool abierta = *archivos[i].first > 0;
        if (cierra_archivo(*archivos[i].first, archivos[i].second) != 0) break;
        if (i > 0 && abierta) salidas[i - 1] = archivos[i].second;
    }
    BorraSalidasArranqueVacias(salidas, false);  // a run that loaded no model leaves no empty start-up file
    os::suelta_cerrojo();
    store::estado_general.IESTADO = estado;  // 8
    if (gestor) {
        static_cast<void>(store::ACABAF());                // 9
        static_cast<void>(store::borra_tabla_archivos());  // it lists none: Temporales is left empty
    }
    os::suelta_carpeta_propia();  // the run's own folder of job files (and of the editors' copies)
    kit::termina();               // 10
    ventanas_marco.marco_abierto = 0;
}

// instala_ganchos: the store calls the frame's message routines and the dispatcher through its hooks;
// the model reader calls the results routines (lengths, model data conversion), the listings and the
// view (load-arrow scale, new-model flag) through its own; the stress laws ask the member checks for
// the buckling coefficient through theirs; the load of a design problem asks the optimisation control for
// the optimiser variables of the initial design.
void instala_ganchos() {
    store::ganchos.EscribeVentanaAvisos = [](std::string_view texto) { EscribeVentanaAvisos(texto); };
    store::ganchos.ActElementosBH = [](int id, std::string_view estado) { ActElementosBH(id, estado); };
    store::ganchos.ProcesaMensajesMenu = [](const kit::Mensaje& m) { ProcesaMensajesMenu(m); };
    store::ganchos.ProcesaMensajesPendientes = [] { ProcesaMensajesPendientes(); };
    store::ganchos.TrataMensaje = [](int tipo, const kit::Mensaje& m, std::string_view modo) {
        kit::Mensaje copia = m;
        TrataMensaje(tipo, copia, modo);
    };
    problema::marco_problema.ASIGES = [](std::string_view clave, std::string_view nombre, int& error) {
        std::int32_t estado = 0;
        error = ASIGES(clave, nombre, estado) != 0 ? 1 : 0;
    };
    problema::marco_problema.CompruebaNombreArchivo = [](std::string_view nombre, int& longitud, int& codigo,
                                                         std::string_view aviso) {
        int declarada = 0;
        return CompruebaNombreArchivo(nombre, static_cast<int>(nombre.size()), longitud, declarada, aviso,
                                      codigo);
    };
    model::ganchos_modelo.PreprocesoModelo = [] { PreprocesoModelo(); };
    // A model drawing and evolution graphs put off (headless) are drawn before any window's pixels are read.
    kit::prepara_lectura_gl([] {
        view3d::CompletaModeloAplazado();
        estado_auxiliar_marco.modelo_dibujado = view3d::dibujo_ventana.ModeloDibujado;
        graphs::CompletaGraficasAplazadas();
    });
    problema::servicios_carga.MTRSVO = [] { control::MTRSVO(); };
    // The non-linear analysis runs under its progress dialog, shows its load case in the drawing and,
    // after its evolution window drew, gives the drawing back to the first model window.
    analysis::ganchos_no_lineal.dia_AnalisisNoLineal = [](std::string_view modo, std::string_view titulo) {
        static_cast<void>(dia_AnalisisNoLineal(modo, titulo));
    };
    analysis::ganchos_no_lineal.fija_caso_mostrado = [](int caso) {
        view3d::ajustes_dibujo.CasoMostrado = caso;
    };
    analysis::ganchos_no_lineal.graficosEvolucion =
        [](std::span<const float> valores, int filas, int puntos, int columnas, int curvas,
           std::string_view identificador, std::string_view titulo, std::string_view eje_x,
           std::string_view eje_y) {
            graphs::graficosEvolucion(valores, filas, puntos, columnas, curvas, identificador, titulo, eje_x,
                                      eje_y);
        };
    analysis::ganchos_no_lineal.IGrSelect = [](int destino) {
        if (destino == 1 && ventanas_modelo.modelo[0] >= 0)
            static_cast<void>(kit::selecciona_ventana(ventanas_modelo.modelo[0]));
    };
    // The buckling stress laws take omega from the members' buckling data.
    analysis::ganchos_leyes.Inf_Pandeo = [](int elemento, std::string_view orden, std::int32_t& entero,
                                            double& real, store::Texto<4>& texto) {
        static_cast<void>(checks::Inf_Pandeo(elemento, orden, entero, real, texto));
    };
    // The engine's road runs the result modules that the results install.
    analysis::conecta_motor();
    analysis::conecta_modelo();
    listings::conecta_modelo();
    view3d::conecta_modelo();
    // The special design problems: their readers for the loader and their entries for the evaluation.
    problems::conecta_problemas();
    // The optimisers' progress dialog, and their derivative step for the comparison of derivatives.
    mp::servicios_mp.dia_Progreso = dia_Progreso;
    // The optimisers redraw the graph windows after the iterations they show.
    control::servicios_redibujo.DIBFUNSG = [] { DIBFUNSG(); };
    control::servicios_derivadas.intDER = mp::intDER;
    // The text dialog of the settings reader and the yes/no question of the optimisers.
    problema::marco_problema.DiaTexto = [](std::string_view modo, std::string_view titulo,
                                           std::span<const std::string> lineas) {
        DiaTexto(modo, titulo, lineas, 80, static_cast<int>(lineas.size()));
    };
    control::servicios_oscilacion.PreguntaSiNo = PreguntaSiNo;
    // The model window's drawing calls back into the frame: Esc, the pump of its long loops, the menus.
    auto& v = view3d::ganchos_vista;
    v.CancelaSelRaton = [] { CancelaSelRaton(); };
    v.ProcesaMensajesPendientes = [] { ProcesaMensajesPendientes(); };
    v.ActMenusVista = [](std::string_view modo) { ActMenusVista(modo); };
    v.ActMenusModelo = [](std::string_view modo) { ActMenusModelo(modo); };
    // A special design problem's display model comes from its own drawing routine.
    v.mg_PU = [] { static_cast<void>(problems::mg_PU()); };
    // The restriction display ("REST") asks the design problem's own restriction query. Before the
    // design's first evaluation (its restriction flags and values not made yet: the optimisation commands
    // show "REST" before they run) no restriction is active and the kind is not known. The title's kind
    // is only a caption: a query that cannot answer it while an optimisation step is being drawn leaves
    // the kind blank ("Restricciones de tensión") and the state word as it was, so that it does not stop
    // the optimisation.
    const auto evaluadas = [] {
        const store::PrefijoPrestado prefijo(problema::kPrefijo1, problema::kPrefijo2);
        return store::EXISTE_B(problema::kEvaluaRestriccion) &&
               store::EXISTE_B(problema::kValoresRestricciones);
    };
    v.inf_rests = [evaluadas](std::int32_t k, std::string_view orden, std::int32_t& n, double& x) {
        store::Texto<4> palabra;
        return evaluadas() ? problema::inf_rests(k, 0, orden, n, x, palabra) : 0;
    };
    v.TipoRestriccion = [evaluadas](store::Texto<4>& tipo) {
        std::int32_t n = 0;
        double x = 0.0;
        std::int32_t& estado = store::estado_general.IESTADO;
        const std::int32_t antes = estado;
        if (!evaluadas() || problema::inf_rests(1, 0, "TIPR", n, x, tipo) != 0) tipo = "";
        estado = antes;
        return 0;
    };
    // After an optimisation step the model window shows the quantity RepMF asks for ("GEOM" for the
    // special problems) and the editor windows show their files again.
    control::servicios_redibujo.MagMostrada = [](std::string_view magnitud) {
        seleccion_raton.MagMostrada = magnitud;
        ajustes_dibujo.MagnitudModelo = magnitud;
    };
    control::servicios_redibujo.RefrescaEditores = [] { RefrescaEditores(); };
    // The genetic algorithm's readers for the loader and its driver for "Algoritmos genéticos"; the isoline
    // method's reset at a model load and its services of the frame.
    heuristica::conecta_carga();
    conductores_optimizacion.nOptimAG = heuristica::nOptimAG;
    // The surfaces of the GA's graph files: the frame's file selection, its surface window (opened and
    // marked for the sweep surfaces), its handling of the other windows while the graphs window runs;
    // the sweep redraws its surfaces after each run.
    graphs::servicios_superficies.SeleccionArchivo = [](std::string_view tipo, store::Texto<256>& archivo) {
        SeleccionArchivo(tipo, archivo);
    };
    graphs::servicios_superficies.VentanaSuperficie = [] {
        VentanasGraficos& g = ventanas_graficos;
        if (g.parametrica_abierta == 0 || !kit::existe_ventana(g.superficie)) {
            if (g.superficie >= 0 && kit::existe_ventana(g.superficie)) kit::cierra_ventana(g.superficie);
            g.superficie = AbreVentanaSuperficie();
            g.parametrica_abierta = 1;
            g.ajuste_abierta = 0;
        }
        return g.superficie;
    };
    graphs::servicios_superficies.TrataMensajeVentanasHijas = [](const kit::Mensaje& m, int tipo) {
        TrataMensajeVentanasHijas(m, tipo);
    };
    heuristica::ganchos_graficos_ag.SupParametricas = [](std::string_view modo) {
        graphs::SupParametricas(modo);
    };
    // The GA's result store, its generation report and result windows in the frame's graph windows.
    heuristica::ganchos_graficos_ag.MemResultadosAG = [](std::string_view modo) {
        graphs::MemResultadosAG(modo);
    };
    heuristica::ganchos_graficos_ag.InformeAG = [] { graphs::InformeAG(); };
    heuristica::ganchos_graficos_ag.variables_ag = [](int igen, int posicion,
                                                      std::span<const float> valores) {
        graphs::variables_ag(igen, posicion, valores);
    };
    // REPALLMODEL = T: the model window redrawn with each feasible individual.
    heuristica::ganchos_graficos_ag.redibuja_modelo = [] { PreprocesoModelo(); };
    graphs::servicios_ag.ACTVFUN = [] { return ventanas_marco.funciones_activas != 0; };
    graphs::servicios_ag.IDVENTF = [](int n) {
        const auto& v = ventanas_marco;
        return n >= 1 && n <= std::min<int>(v.n_funciones, static_cast<int>(v.funciones.size()))
                   ? v.funciones[static_cast<std::size_t>(n - 1)]
                   : -1;
    };
    graphs::servicios_ag.PreprocesoModelo = [] { PreprocesoModelo(); };
    heuristica::conecta_isolineas();
    conecta_isolineas_marco();
    // The progress dialog of the genetic algorithm and of the isoline method.
    heuristica::ganchos_graficos_ag.dia_Progreso = dia_Progreso;
    heuristica::ganchos_isolineas.dia_Progreso = dia_Progreso;
}

}  // namespace app
