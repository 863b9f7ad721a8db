// app/carga_modelo.cpp: loading a model, the main road of the program. "&Cargar datos..." (40145) names
// the file (file dialog, or the command-line or recent-file name with the state word at -5), checks it,
// discards the previous model, reads the problem-control block and goes on by the working mode: an
// analysis model is read, numbered, listed and drawn; a design problem goes to the optimisation-data
// reader. The recent-file items load without a dialog and "Actualizar modelo" (40159) saves the file of
// an editor window and loads it again. Called by the dispatcher (and the main program for a file named
// on the command line).
// Blocks: NombreCarga, Ficheros (NFCOM, NFENT, IUENT and the outputs), EstadoGeneral (IESTADO, MODOTRAB),
//         ControlProblema (IDPU, TIPEJ), EstadoModelo (HAYMODELO), EstadoAnalisis (module flags, HAYRES),
//         SeleccionRaton (MagMostrada), VentanasMarco (mosaic), the drawing settings, the design model's
//         kept positions and first-call switches (PosicionesInfVars, PrimerasLlamadas).
// Store:  a load empties it and sets it up again ("########", CABG, REFU, the order arrays).
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "analysis/motor.h"
#include "app/app.h"
#include "checks/checks.h"
#include "design/design.h"
#include "graphs/graficas_aplazadas.h"
#include "graphs/graphs.h"
#include "input/input.h"
#include "listings/listings.h"
#include "model/model.h"
#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "platform/os/clases_archivo.h"
#include "platform/os/os.h"
#include "store/lineas_mensaje.h"
#include "store/no_disponible.h"

namespace app {

namespace {

namespace msj = mensaje_carga;

constexpr int kOrdenAbrirDatos = 40081;
constexpr int kOrdenIsolineas = 40329;
// The output-file items greyed after a load (listing, evolution, errors, warnings, evolution).
constexpr std::array<int, 5> kOrdenesSalidas = {40092, 4008, 40158, 40037, 40082};
constexpr std::string_view kProcesaMenu = "ProcesaMensajesMenu";
// The only command accepted while a model is read: "&Salir".
constexpr std::array<int, 1> kOrdenesDuranteCarga = {40124};

// Two message lines: the text, then three blanks and the trimmed name, wrapped whole (mode ATENCION_NoA).
void avisa_con_nombre(std::string_view texto, std::string_view nombre) {
    store::avisos_lineas("ATENCION_NoA", {texto, "   " + std::string(store::recorta(nombre))}, 79);
}

// Closes the previous model's listing, evolution and warnings files, so that the settings echo of the
// next CONFOPT waits for the new model's files; 1 when a close failed.
int cierra_salidas() {
    auto& f = store::ficheros;
    const std::array<std::pair<std::int32_t*, std::string_view>, 3> salidas = {
        {{&f.IUSAL, f.NFSAL.recortado()}, {&f.IUEVD, f.NFEVD.recortado()}, {&f.IUAVS, f.NFAVS.recortado()}}};
    for (const auto& [unidad, nombre] : salidas) {
        if (*unidad <= 0 || *unidad == fileio::kTeclado || *unidad == fileio::kPantalla) continue;
        if (input::CIEARC(nombre) != 0) return 1;
        *unidad = 0;
    }
    store::UNIDAF();
    return 0;
}

// Closes the model data file of this name when it is open (the next ASIGES opens it again).
int cierra_modelo(std::string_view nombre) {
    if (input::CIEARC(store::recorta(nombre)) != 0) return 1;
    auto& f = store::ficheros;
    if (store::iguales(f.NFENT.recortado(), store::recorta(nombre))) {
        f.NFENT = "";
        f.IUENT = 0;
    }
    return 0;
}

// The resets that discard a model. completa: a load (also the table arrays, capacities, editors and the
// window registry); otherwise the reload, which keeps the frame's windows. 1 on a store or file-manager
// failure.
int descarta_modelo(bool completa) {
    if (cierra_modelo(nombre_carga.archivo.vista()) != 0 || cierra_salidas() != 0) return 1;
    store::INICMD();
    if (store::PONPREF("####", "####") != 0) return 1;
    if (completa) {
        int posicion = 0;
        if (store::CREA_C(kCabg, "A", 1, 1, 1, posicion) != 0 ||
            store::CREA_C(kRefu, "A", 1, 1, 1, posicion) != 0)
            return 1;
    }
    model::IniEstadoModelo();
    store::reinicia_estado_auxiliar();
    graphs::DescartaGraficasAplazadas();
    IniEstadoAuxiliar();
    store::UNIDMD();
    if (store::INICIF("PONT", store::ficheros.DIRTEMP.recortado()) != 0) return 1;
    if (completa) model::IniCapacidades();
    iniOrdenes();
    problema::CONFOPT();
    IniVisualizacion();
    if (completa) {
        IniEditores();
        IniVentanas();
    }
    view3d::BorraSeleccion();
    IniCiclosResultados();
    input::reinicia_lenguaje_modelo();
    listings::reinicia_opciones_listado();
    analysis::estado_analisis.HAYRES = 0;
    design::reinicia_posiciones_inf_vars();
    design::reinicia_primeras_llamadas();
    control::reinicia_primeras_llamadas_control();
    checks::reinicia_cache_hormigon();
    graphs::reinicia_espacio_diseno();
    return 0;
}

// Rewinds the model data file before a reader that searches it from its start.
void rebobina_modelo() {
    const std::int32_t unidad = store::ficheros.IUENT;
    if (unidad > 0 && unidad != fileio::kTeclado) static_cast<void>(fileio::rebobina(unidad));
}

// A failed reader: its message is shown; the program is left without a model.
void falla_lectura() {
    store::anota_salida(store::kSalidaLectura);
    estado_sin_modelo();
    kit::fija_cursor(kit::kCursorFlecha);
}

// The model read, numbered and listed: the model reader, the equation numbering (module flag 0 of the
// engine), the data listing from the start of the listing file and the design characteristics. False
// when a reader failed (the state word is not 0).
bool lee_y_numera() {
    auto& iestado = store::estado_general.IESTADO;
    rebobina_modelo();
    model::MLDATOS(0);
    if (iestado != 0) return false;
    if (store::control_problema.TIPEJ == "OPT_ISO") {
        if (conductores_optimizacion.LecOptimIso)
            conductores_optimizacion.LecOptimIso("SI");
        else
            store::AVISOS("ATENCION_NoA", std::string(store::kOrdenNoDisponible) + "LecOptimIso");
        if (iestado != 0) return false;
    }
    model::estado_modelo.HAYMODELO = 1;
    auto& banderas = analysis::estado_analisis.banderas;
    std::ranges::fill(banderas, 0);
    banderas[analysis::bandera::kNumeracion] = 1;
    int iavis = 0;
    analysis::KORVAN_EJEC(iavis);
    if (iestado != 0) return false;
    const std::int32_t unidad = store::ficheros.IUSAL;
    if (unidad > 0) {
        static_cast<void>(fileio::rebobina(unidad));
        int lineas = 0;
        store::CABPAG(unidad, lineas, 1);
    }
    listings::KorvEscDatos();
    model::ECARDI();
    return iestado == 0;
}

// The analysis branch of a load, after the file's problem-control block and general parameters.
void rama_analisis(const CursorOcupado& cursor) {
    if (Mp_Ventanas("TODO") == 0) store::AVISOS("ATENCION_NoA", msj::kFalloVentanas);
    ActElementosBH(kOrdenAbrirDatos, "Activo");
    if (problema::revisa_cabeceras() != 0 || !lee_y_numera()) return falla_lectura();
    ActMenusBH("CargarArchivoDatos");
    DesactivaMenus("DesactivarTodo");  // an analysis model has no design to optimise
    AjustaVentanaModelo(1);
    ActMenusDatos("DesactivarTodo");
    ActMenusModelo("ActivarKorv");
    ActMenusDatos("ActivarDatos");
    for (const int orden : kOrdenesSalidas) ActElementosBH(orden, "Inactivo");
    ActElementosBH(kOrdenAnalizar, "Activo");
    seleccion_raton.MagMostrada = "GEOM";
    ajustes_dibujo.MagnitudModelo = "GEOM";
    ActMenusDatos("Actualizar");
    if (store::control_problema.TIPEJ == "OPT_ISO") {
        ActElementosBH(kOrdenIsolineas, "Activo");
        ventanas_marco.mosaico_actual = "OPT_ISO";
    } else {
        ActElementosBH(kOrdenIsolineas, "Inactivo");
    }
    ajustes_dibujo.VerMalla = 0;
    ActMenusModelo("Actualizar");
    PreprocesoModelo();
    RefrescaEditores();
    cursor.restaura();
}

// The design branch of a load: the optimisation-data reader reads the problem (and its model).
void rama_diseno(const CursorOcupado& cursor) {
    const auto& cp = store::control_problema;
    const bool toef = cp.IDPU == "TOEF";
    ActMenusBH("CargarArchivoDatos");
    DesactivaMenus("DesactivarTodo");
    store::control_ejecucion.REPFU = 0;
    if (Mp_Ventanas("TODO") == 0) {
        store::AVISOS("ATENCION_NoA", msj::kFalloVentanas);
        return;
    }
    if (problema::revisa_cabeceras() != 0) return falla_lectura();
    const std::int32_t analisis_fallidos = analysis::estado_analisis.fallidos;
    if (conductores_optimizacion.datos_pk) {
        conductores_optimizacion.datos_pk();
    } else {
        store::orden_no_disponible("datos_pk");
    }
    if (store::estado_general.IESTADO != 0) {
        // the data were read: what failed was the analysis of the initial design
        if (analysis::estado_analisis.fallidos > analisis_fallidos)
            store::anota_salida(store::kSalidaAnalisis);
        return falla_lectura();
    }
    if (input::CIEARC(nombre_carga.archivo.recortado()) != 0) {
        store::ERRIRR(kProcesaMenu);
        return;
    }
    ActElementosBH(kOrdenAbrirDatos, "Activo");
    model::estado_modelo.HAYMODELO = 1;
    ventanas_marco.mosaico_actual = cp.TIPEJ == "OPT_AG" ? "OPT_AG" : "OPT_PMNL";
    ActMenusModelo("ActivarTodo");
    ActElementosBH(40101, "Activo");
    ActElementosBH(40118, "Activo");
    ActElementosBH(40042, "Activo");
    if (cp.TIPEJ == "OPT_AG") ActElementosBH(40121, "Activo");
    const auto& v = ventanas_marco;
    if (ventanas_modelo.modelo_activas != 0) ActElementosBH(40122, "Pulsado");
    if (v.funciones_activas != 0) ActElementosBH(40101, "Pulsado");
    if (v.textos_activos != 0) ActElementosBH(40103, "Pulsado");
    auto& a = ajustes_dibujo;
    auto& r = seleccion_raton;
    if (toef) {
        ActMenusDatos("ActivarDatos");
        // the discrete design works on the bars' catalogue profiles: a finite-element problem only
        for (const int orden : {40072, 40157, 40156, 40040, 40041, 40043, 40153})
            kit::fija_estado(orden, kit::kEstadoActivo, 1);
        kit::fija_estado(40125, kit::kEstadoMarcado, 1);
        r.iluminacion = 0;
        r.ocultas = 0;
        const auto& m = model::estado_modelo;
        if (m.HAYBNAE != 0 || m.HAYBNRE != 0) {
            a.SolidoConBordes = 0;
            a.VerMalla = 0;
        } else if (m.HAYEPTP != 0 || m.HAYEPDP != 0) {
            ActElementosBH(40141, "Activo");
            ActElementosBH(40141, "Pulsado");
        }
    }
    ActElementosBH(40245, "Activo");
    ActElementosBH(40093, "Activo");
    r.MagMostrada = "PROP";
    a.MagnitudModelo = "PROP";
    a.VerRangoColores = 1;  // the bars coloured by their areas, with the legend the result maps have
    r.lineal = 1;
    r.solido = 0;
    if (toef) {
        r.ocultas = 0;
        r.iluminacion = 0;
        r.transparencia = 0;
        ActMenusVista("Actualizar");
    }
    ActMenusDatos("Actualizar");
    ActMenusBH("DiseñoOptimo");
    AjustaVentanaModelo(1);
    ActMenusModelo("Actualizar");
    estado_ejecucion.ajustar_ventana = 1;
    PreprocesoModelo();
    estado_ejecucion.ajustar_ventana = 0;
    cursor.restaura();
    if (toef) a.DimensionModelo = 0.0;
    // A batch run closes with the analysis of the loaded model; a design model was analysed and listed
    // with its design echoes by its load, which that analysis would write over.
    if (kit::backend() != kit::Backend::ventanas) kit::sin_pantalla::modo_lote(0);
    InformaLote(false);
}

// Before a model is read: the working folders checked (false when they fail, with the exit status of a
// failed read and the cursor back), then the warnings window closed and the warnings count reset.
bool prepara_lectura(const CursorOcupado& cursor) {
    if (!CompruebaCarpetasTrabajo()) {
        store::anota_salida(store::kSalidaLectura);
        cursor.restaura();
        return false;
    }
    static_cast<void>(CierraVentanas("AVIS"));
    store::reinicia_cuenta_avisos();
    return true;
}

// Step 8 on of a load and a reload: the model file made the input file, the recent files and the
// configuration file. False when the file could not be opened.
bool asigna_modelo() {
    auto& f = store::ficheros;
    if (f.IUENT == fileio::kTeclado) f.IUENT = 0;  // the console is never closed as a model file
    std::int32_t estado = 0;
    static_cast<void>(ASIGES("NFENT", nombre_carga.archivo.recortado(), estado));
    store::estado_general.IESTADO = std::max(store::estado_general.IESTADO, estado);
    if (store::estado_general.IESTADO != 0) return false;
    ActArchivosRecientes(nombre_carga.archivo.recortado());
    static_cast<void>(GUACON());
    return true;
}

// The frame made ready for a model (window 0, the full menu, the status bar cleared), then asigna_modelo.
bool abre_modelo() {
    static_cast<void>(kit::selecciona_ventana(0));
    static_cast<void>(kit::instala_menu(kMenuCompleto));
    store::EscBarraEstado(1, "LIMPIA", "", 0);
    return asigna_modelo();
}

// "&Cargar datos..." (40145).
void carga_datos() {
    auto& iestado = store::estado_general.IESTADO;
    const CursorOcupado cursor;
    auto& nombre = nombre_carga.archivo;
    if (iestado == -5) {
        nombre = store::ficheros.NFCOM.vista();
        iestado = 0;
    } else {
        // a cancelled or failed choice keeps the load name of the model in the store
        store::Texto<256> elegido = nombre;
        SeleccionArchivo("TODO", elegido);
        if (iestado == 1) {
            store::avisos_lineas("ATENCION_NoA", {msj::kErrorDialogo}, 79);
        }
        if (iestado == 1 || iestado == 2) {
            iestado = 0;
            cursor.restaura();
            return;
        }
        nombre = elegido;
    }
    if (!es_nombre_modelo(nombre.vista())) {
        avisa_con_nombre(msj::kNoEsDatos, nombre.vista());
        store::anota_salida(store::kSalidaSinModelo);
        cursor.restaura();
        return;
    }
    if (!os::existe(nombre.recortado())) {
        avisa_con_nombre(msj::kNoExiste, nombre.vista());
        store::anota_salida(store::kSalidaSinModelo);
        cursor.restaura();
        return;
    }
    if (!os::es_archivo(nombre.recortado())) {
        avisa_con_nombre(msj::kNoEsArchivo, nombre.vista());
        store::anota_salida(store::kSalidaSinModelo);
        cursor.restaura();
        return;
    }
    if (!prepara_lectura(cursor)) return;
    const auto& f = store::ficheros;
    if (f.IUENT > 0 && f.IUENT != fileio::kTeclado && !(nombre == "Nuevo") && descarta_modelo(true) != 0) {
        store::ERRIRR(kProcesaMenu);
        return;
    }
    if (!abre_modelo()) return falla_lectura();
    rebobina_modelo();
    problema::LecParamsCP();
    if (iestado != 0) return falla_lectura();
    // The model's outputs are its own from here on: a run already writing them stops this one.
    if (!CerrojoSalidas()) return falla_lectura();
    if (store::INICIF(store::control_problema.IDPU.vista(), f.DIRTEMP.recortado()) != 0) {
        store::ERRIRR(kProcesaMenu);
        return;
    }
    AbreVentanaMarco();
    TamanoVentanasHijas();
    if (iniFichsES("FSal") != 0) return falla_lectura();
    problema::vuelca_eco_pendiente();
    rebobina_modelo();
    input::LecParamsG("INIP");
    if (iestado != 0) return falla_lectura();
    TitulosVentanas("VMARCO");
    view3d::actSelecNudos("LiberaMemoria", {}, 0);
    view3d::actSelecElementos("LiberaMemoria", {}, 0);
    const auto& modo = store::estado_general.MODOTRAB;
    if (modo == "ANAL")
        rama_analisis(cursor);
    else if (modo == "DISE")
        rama_diseno(cursor);
}

// The recent-file items: the file is loaded without a dialog when it exists.
void carga_reciente(int indice) {
    auto& f = store::ficheros;
    f.NFCOM = f.ARCHREC[static_cast<std::size_t>(indice)].vista();
    if (!os::existe(f.NFCOM.recortado())) {
        avisa_con_nombre(msj::kNoExisteReciente, f.NFCOM.vista());
        return;
    }
    store::estado_general.IESTADO = -5;
    EncaminaOrden(kOrdenCargarDatos);
}

// "Actualizar &modelo" (40159): the editor's text saved and loaded again, always as an analysis model.
void actualiza_modelo() {
    auto& iestado = store::estado_general.IESTADO;
    if (nombre_carga.archivo == "Nuevo") return;
    const CursorOcupado cursor;
    if (!prepara_lectura(cursor)) return;
    actMenuBH_SelRaton("Ini+NoPulsado_Todo");
    if (cierra_modelo(nombre_carga.archivo.vista()) != 0) {
        store::ERRIRR(kProcesaMenu);
        return;
    }
    static_cast<void>(kit::selecciona_ventana(bucle.mensaje.ventana));
    static_cast<void>(kit::guarda_editor());
    const std::string editado = kit::archivo_editor();
    if (!es_nombre_modelo(editado)) {
        avisa_con_nombre(msj::kNoEsDatosActualizar, editado);
        return;
    }
    if (!store::iguales(editado, nombre_carga.archivo.vista()))
        nombre_carga.archivo = store::recorta(editado);
    if (descarta_modelo(false) != 0) {
        store::ERRIRR(kProcesaMenu);
        return;
    }
    if (!abre_modelo()) return falla_lectura();
    // the problem-control block first, as a load reads it: the outputs are named after its IDPR (named
    // before it, they took the reset name of the discarded model)
    rebobina_modelo();
    problema::LecParamsCP();
    if (iestado != 0) return falla_lectura();
    if (!CerrojoSalidas() || iniFichsES("FSal") != 0) return falla_lectura();
    problema::vuelca_eco_pendiente();
    if (problema::revisa_cabeceras() != 0) return falla_lectura();
    for (const int orden : {40158, 40037, 40082}) ActElementosBH(orden, "Inactivo");
    rebobina_modelo();
    input::LecParamsG("INIP");
    if (iestado != 0) return falla_lectura();
    TitulosVentanas("VMARCO");  // the frame names the model read, which may be another editor's
    seleccion_raton.MagMostrada = "GEOM";
    ajustes_dibujo.MagnitudModelo = "GEOM";
    if (!lee_y_numera()) return falla_lectura();
    store::EscBarraEstado(1, "LIMPIA", "", 0);
    ActMenusBH("ActualizarModelo");
    DesactivaMenus("DesactivarTodo");
    ActMenusDatos("DesactivarTodo");
    ActMenusModelo("ActivarKorv");
    ActMenusDatos("ActivarDatos");
    ActElementosBH(40092, "Inactivo");
    ActElementosBH(4008, "Inactivo");
    ActElementosBH(kOrdenAbrirDatos, "Activo");
    ActElementosBH(kOrdenAnalizar, "Activo");
    ActMenusModelo("Actualizar");
    PreprocesoModelo();
    cursor.restaura();
}

}  // namespace

// es_nombre_modelo: ".PTK" anywhere in the upper-cased name (also before another extension).
bool es_nombre_modelo(std::string_view nombre) {
    std::string mayusculas(nombre);
    std::ranges::transform(mayusculas, mayusculas.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    return mayusculas.find(".PTK") != std::string::npos;
}

CursorOcupado::CursorOcupado() : forma_(kit::cursor()) { kit::fija_cursor(estado_auxiliar_marco.ICURSOR); }

void CursorOcupado::restaura() const { kit::fija_cursor(forma_); }

// estado_sin_modelo: no model in the store's eyes (HAYMODELO 0, no results), the start menu 30006 and
// the start toolbars in the frame, the model menus at their minimum.
void estado_sin_modelo() {
    model::estado_modelo.HAYMODELO = 0;
    analysis::estado_analisis.HAYRES = 0;
    estado_ejecucion.calculando = 0;
    if (kit::selecciona_ventana(0) != 0) return;
    static_cast<void>(kit::instala_menu(kMenuInicio));
    ActMenusBH("Inicio");
    ActMenusModelo("DesactivarTodo");
    ActMenusModelo("ActivarMin");
    ActMenusModelo("Actualizar");
}

// CargaModelo: the load commands.
//   orden [in] 40145 load (IESTADO -5: the file named in NFCOM, no dialog); 40204, 40216, 40217, 40218
//              the first to fourth recent file; 40159 the reload from an editor window
// Notes:   a reader's failure leaves IESTADO 1 for the main loop (arrow cursor); a store or file-manager
//          failure while discarding raises ERRIRR ("ProcesaMensajesMenu"). While the model is read the
//          kit's busy scope accepts only "&Salir" among the commands (the readers pump messages); it and a
//          close of the frame take effect once the load has ended (EstadoEjecucion.cierre_pendiente).
void CargaModelo(int orden) {
    const kit::Ocupado ocupado(kOrdenesDuranteCarga);
    auto& e = estado_ejecucion;
    e.cargando = 1;
    if (orden == kOrdenCargarDatos) {
        carga_datos();
    } else if (orden == kOrdenActualizarModelo) {
        actualiza_modelo();
    } else {
        for (int k = 0; k < 4; ++k)
            if (orden == kOrdenCargarRecientes[k]) carga_reciente(k);
    }
    e.cargando = 0;
    // a close asked while the model was read: the load has ended, the program ends now
    if (std::exchange(e.cierre_pendiente, 0) != 0) store::estado_general.IESTADO = -1;
}

}  // namespace app
