// app/programa.cpp: the main program and the main loop. ProgramaPrincipal starts the kit, reads the
// command line, writes the banner, shows the start picture while IniPontrek initialises every
// subsystem, opens the frame and runs the main loop on the state word until a quit, which ends in
// FinPrograma. Also the floating toolbar. Called by main; calls the message handling, the start-up
// and shutdown, the dispatcher and the recent files.
// Blocks: writes EstadoGeneral (IESTADO), Ficheros (RUTAEXE, NFCOM), BucleMarco, VentanasMarco.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "analysis/blas.h"
#include "analysis/motor.h"
#include "app/app.h"
#include "platform/fileio/fileio.h"
#include "platform/os/os.h"
#include "store/en_curso.h"
#include "view3d/view3d.h"

namespace app {

namespace {

constexpr std::string_view kAsteriscos = "*******************************************************";  // 55
constexpr int kAnchoCabecera = 55;
constexpr std::size_t kAnchoArgumento = 250;  // characters of a command-line argument read
constexpr int kMaxArgumentos = 4;             // arguments joined into the model file name
constexpr int kImagenInicio = 1013, kMapaInicio = 519;
constexpr int kBotonBarra = 10000, kMapaBarra = 2010;
constexpr int kAnchoInicio = 477, kAltoInicio = 250;                    // dialog units
constexpr int kDesplazamientoBarraX = 800, kDesplazamientoBarraY = 35;  // pixels from the frame's edges

constexpr std::array<kit::CampoDialogo, 1> kCamposInicio = {{{kImagenInicio, kit::Campo::imagen}}};
constexpr std::array<kit::CampoDialogo, 2> kCamposBarra = {
    {{kBotonBarra, kit::Campo::boton}, {kOrdenAbrirArchivo, kit::Campo::boton}}};

// An argument as the program reads it: Windows-1252, at most 250 characters, trailing blanks dropped.
std::string argumento(const char* texto) {
    const std::string a = fileio::de_utf8(texto);
    return std::string(store::recorta(std::string_view(a).substr(0, std::min(a.size(), kAnchoArgumento))));
}

// The model file named on the command line (arguments 1 to 4 joined, Windows-1252) when it, or one of its
// arguments, passes the 250 characters the program reads; empty otherwise.
std::string nombre_demasiado_largo(int argc, const char* const* argv) {
    std::string nombre;
    bool largo = false;
    for (int i = 1; i < std::min(argc, kMaxArgumentos + 1); ++i) {
        const std::string a = fileio::de_utf8(argv[i]);
        largo = largo || store::recorta(a).size() > kAnchoArgumento;
        nombre += (i > 1 ? " " : "") + a;
    }
    return largo || store::recorta(nombre).size() > kAnchoArgumento ? nombre : std::string();
}

}  // namespace

// registra_recursos_arranque: the start picture (201) and the floating toolbar (203).
void registra_recursos_arranque() {
    kit::registra_dialogo(kDialogoInicio, {"", kAnchoInicio, kAltoInicio, kCamposInicio});
    kit::registra_dialogo(kDialogoBarraFlotante, {"", 32, 16, kCamposBarra});
}

// lee_linea_ordenes: the program's path, the argument count and the model file named.
//   argc, argv [in] as main gets them (UTF-8; converted to Windows-1252)
// Blocks:  Ficheros.RUTAEXE, NFCOM; BucleMarco.NARGS, cargar; IESTADO := -2 for a first argument
//          beginning with "Error" (exact case).
// Notes:   arguments 1 to 4 are joined with one blank (a path split by the shell at blanks comes
//          back); further ones are ignored; the name is cut to 256 characters.
void lee_linea_ordenes(int argc, const char* const* argv) {
    auto& f = store::ficheros;
    f.RUTAEXE = argc > 0 ? fileio::de_utf8(argv[0]) : std::string();
    bucle.NARGS = argc > 0 ? argc - 1 : 0;
    bucle.cargar = false;
    if (bucle.NARGS == 0) return;
    const std::string primero = argumento(argv[1]);
    if (primero.starts_with("Error")) {
        store::estado_general.IESTADO = -2;
        return;
    }
    bucle.cargar = true;
    std::string nombre = primero;
    for (int i = 2; i <= std::min(bucle.NARGS, kMaxArgumentos); ++i) nombre += " " + argumento(argv[i]);
    f.NFCOM = nombre;
}

// escribe_cabecera: the banner (55 asterisks, the version line, 55 asterisks, a blank line) and the
// start time and date, on the standard output.
void escribe_cabecera() {
    static_cast<void>(fileio::escribe_libre(fileio::kPantalla, {kAsteriscos}));
    const std::string version = store::rellena(kVersion, kAnchoCabecera);
    static_cast<void>(fileio::escribe_libre(fileio::kPantalla, {std::string_view(version)}));
    static_cast<void>(fileio::escribe_libre(fileio::kPantalla, {kAsteriscos}));
    static_cast<void>(fileio::escribe_libre(fileio::kPantalla, {std::string_view(" ")}));
    std::int32_t dia = 0, mes = 0, anio = 0, hora = 0, minuto = 0, segundo = 0, ms = 0;
    store::FECHORA(dia, mes, anio, hora, minuto, segundo, ms);
    using fileio::edita_i;
    const std::string fecha = " " + edita_i(hora, 4) + ":" + edita_i(minuto, 2) + ":" + edita_i(segundo, 2) +
                              "." + edita_i(ms, 3) + " " + edita_i(dia, 2) + "-" + edita_i(mes, 2) + "-" +
                              edita_i(anio, 4);
    static_cast<void>(fileio::escribe_registro(fileio::kPantalla, fecha));
}

// BuclePrincipal = BUCLE PRINCIPAL: the main loop on the state word.
// Blocks:  reads and writes IESTADO and BucleMarco (the message record, its kind, the load flag).
// Notes:   a model named on the command line is loaded first (command 40145 with IESTADO -5); then
//          0 waits for and handles a message, -1 shuts down (FinPrograma) and ends the loop, -2, 3 and 10
//          go back to 0, and 1, 2 and -5 go back to 0 with the arrow cursor. After the first load and
//          each message handled the written files are flushed and those that could not be written are
//          named (status 3); an analysis that failed inside the command (or a design without a geometry)
//          gives the run's status 4, unless it stopped on a file it could not write.
void BuclePrincipal() {
    auto& estado = store::estado_general.IESTADO;
    // what a command wrote (listing, logs) is on disk before the user can look at it, with the causes of
    // warnings it met over many elements summed up, and a file that could not be written is named at once
    const auto nombra_no_escritos = [] {
        store::resume_avisos_repetidos();
        fileio::vacia_todo();
        static_cast<void>(informa_escrituras_fallidas());
    };
    if (bucle.cargar) {
        const store::EnCurso carga("cargar el modelo");
        bucle.cargar = false;
        estado = -5;
        bucle.mensaje.valor1 = kOrdenCargarDatos;
        ProcesaMensajesMenu(bucle.mensaje);
        nombra_no_escritos();
    }
    for (;;) {
        // A batch run goes no further after an irrecoverable error: the command that met it has unwound.
        if (kit::backend() == kit::Backend::sin_pantalla &&
            store::estado_general.salida == store::kSalidaIrrecuperable)
            estado = -1;
        switch (estado) {
            case 0: {
                const store::EnCurso orden("la orden en curso");
                // an analysis inside the command (a design's evaluation too) that failed, or a design
                // without a geometry
                estado_ejecucion.analisis_fallidos = analysis::estado_analisis.fallidos;
                TrataMensaje(bucle.tipo, bucle.mensaje, "LeerMensaje");
                if (analysis::estado_analisis.fallidos > estado_ejecucion.analisis_fallidos)
                    store::anota_salida(store::kSalidaAnalisis);
                nombra_no_escritos();
                break;
            }
            case -1:
                bucle.apagado = true;
                FinPrograma();
                return;
            case 1:
            case 2:
            case -5:
                estado = 0;
                kit::fija_cursor(kit::kCursorFlecha);
                break;
            default:  // -2, 3, 10
                estado = 0;
                break;
        }
    }
}

namespace {

// The orderly shutdown once, after the run was cut short; then what a shutdown cut short left in the
// buffers is written, the lock of the model's outputs is released and the run's own job-file folder is
// deleted, whatever happened.
void apaga() {
    if (!bucle.apagado) {
        bucle.apagado = true;
        try {
            FinPrograma();
        } catch (...) {
            // the shutdown's own messages passed the limit again, or it met the fault itself: the status
            // already stands
        }
    }
    fileio::vacia_todo();
    os::suelta_cerrojo();
    os::suelta_carpeta_propia();
}

// A line on the standard error, written at once.
void escribe_error(const std::string& linea) {
    std::fputs(fileio::a_utf8(linea + "\n").c_str(), stderr);
    std::fflush(stderr);
}

// An exception no routine caught (a memory shortage, named with what was being done; a fault of the
// program): named on the standard error as an irrecoverable error, then the orderly shutdown; the run's
// status 5.
int termina_por_excepcion(const std::string& texto) {
    escribe_error(texto);
    apaga();
    return store::kSalidaIrrecuperable;
}

}  // namespace

// ProgramaPrincipal = PROGRAMA PRINCIPAL: the whole run.
//   argc, argv [in] the command line
// Returns: the run's status, with a display or without (mensajes.h, README): 0, or the first failure's,
//          5 after an irrecoverable error, 6 after a computation the user stopped (the frame closed while
//          it ran); 3 when a file could not be written (the last closes included); 2 when nothing else
//          failed but the script had lines that were refused. The status of the program-exit function when
//          the run ended through it (a message limit, a failed check), after the same orderly shutdown.
// Notes:   with no display the kit runs headless; a model named on the command line then loads and
//          the batch command follows it before the frame's close request. A batch run ends after the
//          command in which an irrecoverable error happened. A script (PONTREK_GUION) that cannot be
//          read, or a model file name longer than the 250 characters read of an argument (or all
//          its arguments joined), ends a batch run at once with a message naming it and status 2,
//          before anything is read or written (with a display the name is refused in a box and no
//          model is loaded). An installation root longer than kLongitudRaiz ends the run, with or
//          without a display, with a message naming it and status 3, before anything is read or
//          written. An exception that reaches it ends the run with status 5 after the same shutdown: no
//          memory is named "** ERROR ** No hay memoria para " and what was being done (store::en_curso).
//          The store's area that the program could not have when it was loaded ends the run at once
//          (status 5, "... para la MEMORIA DINAMICA"), before anything is built or written.
int ProgramaPrincipal(int argc, const char* const* argv) {
    // The store's area could not be had when the program was loaded: nothing is built, nothing to end.
    if (store::zona == nullptr) {
        escribe_error(std::string(store::kSinMemoria) + "la MEMORIA DINAMICA");
        return store::kSalidaIrrecuperable;
    }
    analysis::blas::inicia();             // the BLAS's work memory measured before the windows take room
    kit::inicia(kit::Backend::ventanas);  // 1: real windows when a display can be opened
    fileio::instala_salida_senales();     // a terminating signal still writes the buffered records
    const bool con_pantalla = kit::backend() == kit::Backend::ventanas;
    if (const auto& guion = kit::sin_pantalla::guion_ilegible(); !con_pantalla && !guion.archivo.empty()) {
        kit::sin_pantalla::eco(true);
        avisa_error_ruta(mensaje_carpetas::kGuionIlegible, guion.archivo, guion.razon);
        return store::kSalidaGuion;
    }
    registra_recursos_arranque();
    registra_recursos_menus();
    instala_ganchos();
    store::ganchos.fin_programa = [](int estado) { throw store::FinPrograma{estado}; };
    bucle = {};
    try {
        store::estado_general.IESTADO = 0;  // 2
        kit::fija_cursor(estado_auxiliar_marco.ICURSOR);
        std::int32_t h = 0, mi = 0, s = 0, ms = 0;  // 3
        store::CRONO("INICIO", h, mi, s, ms);
        lee_linea_ordenes(argc, argv);  // 4
        if (const std::string largo = nombre_demasiado_largo(argc, argv); !largo.empty()) {
            if (!con_pantalla) kit::sin_pantalla::eco(true);
            avisa_error_ruta(
                "El nombre del archivo de datos pasa de " + std::to_string(kAnchoArgumento) + " caracteres:",
                largo, "");
            if (!con_pantalla) return store::kSalidaSinModelo;
            bucle.cargar = false;
        }
        // an installation whose folders cannot hold the program's file names whole: nothing is read or
        // written there
        if (const std::string raiz = raiz_demasiado_larga(); !raiz.empty()) {
            if (!con_pantalla) kit::sin_pantalla::eco(true);
            avisa_error_ruta(
                std::string(mensaje_carpetas::kRaizLarga) + std::to_string(kLongitudRaiz) + " caracteres:",
                raiz, "");
            return store::kSalidaLectura;
        }
        // an installation and a home folder that cannot be written: no file of the run could be
        if (!con_pantalla) kit::sin_pantalla::eco(true);
        if (avisa_sin_carpeta_escribible()) return store::kSalidaLectura;
        if (!con_pantalla) kit::sin_pantalla::eco(false);
        // a batch run and a run with a display: their messages go to the standard error too, those of
        // the start-up included
        if (bucle.cargar || con_pantalla) kit::sin_pantalla::eco(true);
        // Headless, a script's commands wait until the model named on the command line is loaded.
        std::optional<kit::Ocupado> espera_carga;
        if (bucle.cargar && !con_pantalla) espera_carga.emplace(std::span<const int>{});
        std::optional<store::EnCurso> arranque(std::in_place, "iniciar el programa");
        escribe_cabecera();                                                     // 5, 6
        static_cast<void>(kit::abre_marco(kit::kEstiloOculta, {}, 0, {}, ""));  // 7
        const kit::Medidas medidas = kit::medidas_ventana();
        ventanas_marco.ancho_cliente = medidas.ancho;
        ventanas_marco.alto_cliente = medidas.alto;
        if (kit::carga_dialogo(kDialogoInicio) == 0) {  // 8
            kit::tamano_dialogo(kAnchoInicio, kAltoInicio);
            kit::pon_imagen(kImagenInicio, kMapaInicio);
            static_cast<void>(kit::muestra_dialogo(kit::Modo::sin_modo, -1, -1, 0));
        }
        if (con_pantalla) static_cast<void>(store::ESPERA(kPausaInicio));  // 9: headless, nothing to see
        IniPontrek();                                                      // 10
        if (kit::selecciona_dialogo(kDialogoInicio) == 0) kit::descarga_dialogo();  // 11
        kit::cierra_marco();
        AbreVentanaMarco();                            // 12
        bucle.tipo = kit::lee_mensaje(bucle.mensaje);  // 13
        ActArchivosRecientes("Act");                   // 14
        for (const int tipo : {kit::kRatonSoltado, kit::kRatonMovido, kit::kCampoCambiado, kit::kPestana})
            kit::activa_tipo(tipo, true);                     // 15
        kit::inicia_temporizador(kIntervaloTemporizador, 1);  // 16
        if (bucle.cargar && !con_pantalla) kit::sin_pantalla::modo_lote(kOrdenAnalizar);
        // headless, nobody sees the model window: its display model waits until its pixels are read
        if (!con_pantalla) view3d::dibujo_ventana.aplaza_modelo = 1;
        espera_carga.reset();  // the load itself keeps its own busy scope
        arranque.reset();
        BuclePrincipal();                                  // 17
        static_cast<void>(informa_escrituras_fallidas());  // the last closes
        // a script plays only headless: with a display nothing the kit recorded is a refused script line
        if (!con_pantalla && !kit::sin_pantalla::errores().empty()) store::anota_salida(store::kSalidaGuion);
        return store::estado_general.salida;
    } catch (const store::FinPrograma& fin) {
        apaga();
        return fin.estado != 0 ? fin.estado : 1;
    } catch (const std::bad_alloc&) {
        return termina_por_excepcion(std::string(store::kSinMemoria) + std::string(store::en_curso()));
    } catch (const std::exception& e) {
        return termina_por_excepcion("** ERROR ** Error irrecuperable: excepción " + std::string(e.what()));
    } catch (...) {
        return termina_por_excepcion("** ERROR ** Error irrecuperable: excepción desconocida");
    }
}

// BarraFlotante = BARRA FLOTANTE: the floating toolbar dialog 203.
//   modo [in] "Abrir": load it, put bitmap 2010 on button 40073 and show it modeless 800 and 35 pixels
//             from the frame's left and top edges; "Cerrar": unload it; any other word: nothing
void BarraFlotante(std::string_view modo) {
    if (store::iguales(modo, "Abrir")) {
        if (kit::carga_dialogo(kDialogoBarraFlotante) != 0) return;
        kit::pon_imagen(kOrdenAbrirArchivo, kMapaBarra);
        static_cast<void>(kit::muestra_dialogo(kit::Modo::sin_modo,
                                               ventanas_marco.izquierda + kDesplazamientoBarraX,
                                               ventanas_marco.arriba + kDesplazamientoBarraY, 0));
    } else if (store::iguales(modo, "Cerrar")) {
        if (kit::selecciona_dialogo(kDialogoBarraFlotante) == 0) kit::descarga_dialogo();
    }
}

}  // namespace app
