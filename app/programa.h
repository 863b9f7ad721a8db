// app/programa.h: the program's life: main program and main loop, message handling, start-up and
// shutdown. Included through app/app.h.
//
// Conventions
// - The state word IESTADO (store::EstadoGeneral) drives the main loop:
//       0 idle: wait for a message and handle it      1 error shown or stop asked: 0, arrow cursor
//       2 a selection cancelled: 0, arrow cursor       3 "Cancelar" of the non-linear dialog: 0
//      10 stop the running process: 0                 -1 quit: FinPrograma, end of the run
//      -2 leave without error: 0                      -5 load the file named in NFCOM: 0, arrow cursor
//   Long computations give up when they find it other than 0 after the pending-message pump.
// - Message kinds are the kit's (kit.h): 1 key ... 13 timer; the record travels beside its kind.
// - Exit status of the program: 0 after a normal quit; the status of store::FinPrograma when the run
//   ended through the program-exit function (an unrecovered error or a message limit).
// - Window handles: 0 is the frame; an empty slot of the window registry holds -1.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "optimisation/mp/mp.h"
#include "platform/kit/kit.h"
#include "store/store.h"

namespace app {

// ---------------------------------------------------------------------------------------------------
// Data blocks of the frame (each reset by its Ini* routine of arranque.cpp)
// ---------------------------------------------------------------------------------------------------

// The frame's part of the auxiliary state (the message counters live in store::EstadoAuxiliar).
struct EstadoAuxiliarMarco {
    std::array<std::int32_t, 6> primeras_llamadas{};      // first-call and mode switches of the optimisers, 0
    std::array<std::int32_t, 8> preparacion{};            // method set-up, evolution graphs and display-model
                                                          // build switches, 1 after reset
    std::int32_t modelo_dibujado = 0;                     // 1: a model drawing exists in the model window
    std::int32_t refresco_editores = 0;                   // 1: the messages window holds a kit editor
    std::array<std::int32_t, 14> posiciones_consultas{};  // cached store positions of the query routines
    std::int32_t avisos_pivotes = 0;                      // switch of the pivot messages, 1 after reset
    std::int32_t no_lineal = 0;                           // switch of the non-linear analysis, 1 after reset
    std::int32_t rutina_avisos = 0;                       // message-routine switch, 1 after reset
    std::int32_t opcion_datos = 0;                        // a model-data display option of dialog 202, 0
    std::int32_t rutina_mensajes = 0;                     // message-routine switch, 1 after reset
    std::int32_t informe_ag = 0;                          // genetic-algorithm report switch, 1 after reset
    store::Texto<100> texto_catalogos;                    // text of the catalogue readers, blanks
    std::int32_t graficas_evolucion = 0;                  // switch of the evolution graphs, -1 after reset
    std::int32_t cursor_guardado = 0;                     // cursor shape in force before a drag or wheel loop
    std::int32_t ICURSOR = 0;                             // busy cursor: 0 (the arrow) until reset, then 2013
};
extern EstadoAuxiliarMarco estado_auxiliar_marco;

// The component indices the result commands cycle through, and the image counter.
struct CiclosResultados {
    std::int32_t contador_imagenes = 0;           // screen captures made since the last load
    std::int32_t componente_desplazamiento = -1;  // shown displacement component (-1: the whole)
    std::int32_t componente_fuerza_nodal = 0;
    std::int32_t componente_reaccion = 0;
};
extern CiclosResultados ciclos_resultados;

// The window registry of the frame (kit handles; -1 an empty slot).
struct VentanasMarco {
    store::Texto<8> mosaico_actual{"M"};   // current mosaic code
    store::Texto<8> mosaico_inicial{"M"};  // initial mosaic code ("MVTM" keeps its layout on resize)
    std::int32_t rutina_disposicion = 1;   // layout-routine switch
    std::int32_t marco_abierto = 0;        // 1: the frame is open
    // the model windows are view3d::VentanasModelo
    std::int32_t n_funciones = 0;  // function (graph) windows
    std::int32_t funciones_activas = 0;
    std::array<std::int32_t, 11> funciones{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::int32_t n_textos = 0;  // text windows
    std::int32_t textos_activos = 0;
    std::array<std::int32_t, 8> textos{-1, -1, -1, -1, -1, -1, -1, -1};
    std::int32_t avisos = -1;                          // the messages window
    std::int32_t avisos_abierta = 0;                   // 1: the messages window is open
    std::int32_t primera_escritura = 1;                // 1: the next message write makes a new editor
    std::array<std::int32_t, 2> otros{};               // two further switches of the layout, 0
    std::int32_t izquierda = 0, arriba = 0;            // the frame's outer edges on the screen, pixels
    std::int32_t ancho_cliente = 0, alto_cliente = 0;  // drawable size of the host window, pixels
    // Measured by TamanoVentanasHijas and SizeVentana (pixels unless said otherwise)
    std::int32_t izquierda_cliente = 0, arriba_cliente = 0;  // the frame's client area on the screen
    std::int32_t banda_superior = 0;           // int(0.345 N), N the frame's top non-client height
    std::int32_t banda_superior_unidades = 0;  // the same in window units of the client height
    std::int32_t desplazamiento_barra = 0;     // left non-client width minus the upper band
    std::int32_t borde_x = 0, borde_y = 0;     // horizontal border and vertical frame of a child window
    std::int32_t borde_x_unidades = 0;         // borde_x in window units of the client width
    std::int32_t alto_pantalla = 0;            // screen height (the width is DatosVentanas.ancho_pantalla)
    std::array<std::int32_t, 4> region_funciones{};      // x0, x1, y0, y1 of the function windows' region
    float fraccion_funciones = 0.0f;                     // 0.4 once a function region was computed, else 0
    std::int32_t ancho_funcion1 = 0, alto_funcion1 = 0;  // size of the first function window's tile
};
extern VentanasMarco ventanas_marco;

// The editor table and the copy of the messages window's text.
inline constexpr std::size_t kLongitudTextoAvisos = 20'000;
struct Editores {
    std::string texto_avisos = std::string(kLongitudTextoAvisos, ' ');  // whole text, blank padded
    std::size_t longitud_avisos = 0;            // characters of texto_avisos written, 0..kLongitudTextoAvisos
    store::Texto<256> archivo_actual{"Nuevo"};  // current editor file name
    std::array<store::Texto<256>, 9> archivos;  // file names of the table
    std::array<std::int32_t, 9> ventanas{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::int32_t n_entradas = 0;
    std::array<std::int32_t, 6> registradas{-1, -1, -1, -1, -1, -1};  // by app::Registro (editores.h)
};
extern Editores editores;

// State of the time report of the status bar (ms of the monotonic clock; 0 before the first tick).
struct InformeTiemposEstado {
    std::int64_t inicio = 0;  // first report
    std::int64_t ultimo = 0;  // last report shown
    bool empezado = false;    // the first timer tick has come
};
extern InformeTiemposEstado informe_tiempos;

// The user running the program.
struct Usuario {
    store::Texto<40> NOMUSU;  // operating-system login name
};
extern Usuario usuario;

// The main loop's message and the command-line data (RUTAEXE and NFCOM are in store::Ficheros).
struct BucleMarco {
    std::int32_t NARGS = 0;                 // command-line arguments after the program name
    kit::Mensaje mensaje;                   // the message being handled
    int tipo = 0;                           // its kind
    bool cargar = false;                    // a model file was named on the command line (used once)
    bool apagado = false;                   // FinPrograma has begun
    std::array<bool, 4> salidas_creadas{};  // the start-up output files (.rst, .evd, .err, .avs) this run
                                            // created: deleted when still empty once they are closed
    store::Texto<256> trabajo_apartado;     // the configuration's working folder, not taken for a model named
                                            // on the command line (outside this installation); saved again
    bool configuracion_rechazada = false;   // the system refused to write the configuration file: it is named
                                            // once and not written again in this run (GUACON)
    bool configuracion_leida = false;  // the start-up read the configuration: the end saves it (a start-up
                                       // cut short before never writes the user's file over)
};
extern BucleMarco bucle;

// Stand-in state of the graphs window (owned there once it is built).
struct VentanasGraficos {
    std::int32_t ultima = -1;              // last graph window handled
    std::int32_t superficie = -1;          // the surface window
    std::int32_t ajuste_abierta = 0;       // 1: the penalty-fit surface is shown in it
    std::int32_t parametrica_abierta = 0;  // 1: the parametric surface is shown in it
    std::int32_t espacio = -1;             // the design-space window
    std::int32_t espacio_abierta = 0;
};
extern VentanasGraficos ventanas_graficos;

// Puts every block above back to its state before start-up (tests; the start-up resets them itself).
void reinicia_marco();

// ---------------------------------------------------------------------------------------------------
// Resources used here
// ---------------------------------------------------------------------------------------------------
inline constexpr int kDialogoInicio = 201;         // start picture: 477 x 250 du, picture 1013, bitmap 519
inline constexpr int kDialogoBarraFlotante = 203;  // floating toolbar: buttons 10000 and 40073
inline constexpr int kMenuInicio = 30006;
inline constexpr int kMenuEmergente = 30002;
inline constexpr int kOrdenCargarDatos = 40145;
inline constexpr int kOrdenAbrirArchivo = 40073;
inline constexpr int kCursorOcupado = 2013;
inline constexpr int kCursorZoom = 2008;
inline constexpr int kCursorGiro = 2006;
inline constexpr float kPausaInicio = 2.0f;         // s, the start picture's pause before the initialisation
inline constexpr int kIntervaloTemporizador = 100;  // ms
// The banner's version line.
inline constexpr std::string_view kVersion = "pontrek2024, v 26.22, 26 de enero de 2024";

// Store arrays created at start-up (shared prefix "########"), most of them named by the optimisation
// subsystems that read and write them:
inline constexpr const store::Nombre& kCabg = control::kCabg;
inline constexpr const store::Nombre& kRefu = control::kRefu;
inline constexpr const store::Nombre& kImro = control::kOrdenImpresion;
inline constexpr const store::Nombre& kImrd = control::kOrdenImpresionDiseno;
inline constexpr const store::Nombre& kIlla = control::kPrimeraEvaluacion;
inline constexpr store::Nombre kRepg{"REPG"};
inline constexpr const store::Nombre& kOsis = mp::kOsis;
inline constexpr store::Nombre kOopt{"OOPT"};
inline constexpr const store::Nombre& kOfda = control::kOrdenesProcesador;
inline constexpr const store::Nombre& kOiao = control::kOrdenesEvaluacion;
inline constexpr const store::Nombre& kOder = problema::kOrdenesDerivadas;
inline constexpr const store::Nombre& kOsop = problema::kOrdenesSensibilidad;
inline constexpr const store::Nombre& kOrda = control::kOrdenesResultados;
inline constexpr const store::Nombre& kKres = control::kRestriccionesCalculo;

// Shutdown report headings of the warnings file (the store's table of contents at every end of a run is
// a report, not an error).
inline constexpr std::string_view kCabeceraMemoria = "Estado de la memoria dinámica al cierre";
inline constexpr std::string_view kCabeceraArchivos = "Estado de la tabla de archivos al cierre";

// ---------------------------------------------------------------------------------------------------
// Routines
// ---------------------------------------------------------------------------------------------------

// --- programa.cpp ---
// ProgramaPrincipal = PROGRAMA PRINCIPAL: start-up, main loop, shutdown; returns the exit status.
int ProgramaPrincipal(int argc, const char* const* argv);
// lee_linea_ordenes: the command-line rules (RUTAEXE, NARGS, NFCOM, the load flag, IESTADO -2).
void lee_linea_ordenes(int argc, const char* const* argv);
// escribe_cabecera: the banner and the date line on the standard output.
void escribe_cabecera();
// BuclePrincipal = BUCLE PRINCIPAL: runs the main loop until the state word is -1, then FinPrograma.
void BuclePrincipal();
// BarraFlotante = BARRA FLOTANTE: "Abrir" shows the floating toolbar dialog 203, "Cerrar" unloads it.
void BarraFlotante(std::string_view modo);
// registra_recursos_arranque: the dialog tables 201 and 203.
void registra_recursos_arranque();

// --- mensajes_ventana.cpp ---
// TrataMensaje = TRATA un MENSAJE: "LeerMensaje" waits for the next message, then handles it.
void TrataMensaje(int& tipo, kit::Mensaje& mensaje, std::string_view modo);
// ProcesaMensajesPendientes = PROCESA los MENSAJES PENDIENTES: handles every queued message.
void ProcesaMensajesPendientes();
// TrataMensajeVentanasHijas = TRATA MENSAJE de las VENTANAS HIJAS: the window part alone.
void TrataMensajeVentanasHijas(const kit::Mensaje& mensaje, int tipo);
// InformeTiempos = INFORME de TIEMPOS: "TOTAL" elapsed time in panel 1, "CPU" CPU time in panel 2.
void InformeTiempos(std::string_view modo);
// EscribeVentanaAvisos = ESCRIBE en la VENTANA de AVISOS: appends a line to the messages window.
void EscribeVentanaAvisos(std::string_view texto);

// --- arranque.cpp ---
// IniPontrek = INIcializa PONTREK: every subsystem in its initial state, in 27 steps.
void IniPontrek();
// iniOrdenes = INIcializa ORDENES: the order arrays and the listing switches.
void iniOrdenes();
void IniEstadoAuxiliar();    // IniEstadoAuxiliar = INIcializa el ESTADO AUXILIAR
void IniContadoresOptim();   // IniContadoresOptim = INIcializa los CONTADORES de OPTIMizacion
void IniVentanas();          // IniVentanas = INIcializa VENTANAS: the window registry
void IniEditores();          // IniEditores = INIcializa EDITORES: the editor table and messages text
void IniCiclosResultados();  // IniCiclosResultados = INIcializa los CICLOS de RESULTADOS
void IniSeleccionRaton();    // IniSeleccionRaton = INIcializa la SELECCION con el RATON
// FinPrograma = FIN del PROGRAMA: reports, configuration, store, files and windows closed.
void FinPrograma();
// instala_ganchos: fills the store's, the model's and the problem reader's hooks with the frame's
// routines.
void instala_ganchos();

// --- pendientes.cpp: stand-ins of the routines later parts of the frame and the view provide ---
// Each calls its hook of `pendientes` when one is set; an empty hook does the stand-in's default
// (nothing, except the model window's routines, which are the view's (view3d: the drawing driver, the
// redraw, the key and mouse handlers, the pointer and window selection, the display reset after the
// frame's IniSeleccionRaton), ConfVentanas_ZQJ, the window layouts, IniPaletas and ColorPaleta,
// which are the view's palette, and the command groups: loading, analysis, display and view, files and
// windows, mouse and colours are the real handlers; the graph windows' panels and drawing pass are the
// graphs window's).
struct Pendientes {
    // The handlers of the command groups (the command id) and the result maps' choice of the shown result.
    std::function<void(int)> OrdenCargaModelo;
    std::function<void(int)> OrdenAnalisis;
    std::function<void(int)> OrdenVista;
    std::function<void(int)> MapaResultados;
    std::function<void(int)> OrdenArchivos;
    std::function<void(int)> OrdenRaton;
    std::function<void()> ConfVentanas_ZQJ;
    std::function<void(int, int)> CoordVentanasFunciones;
    std::function<std::int32_t(int)> ColorPaleta;
    std::function<void(int, const kit::Mensaje&)> TeclaModelo;
    std::function<void(int, const kit::Mensaje&)> TeclasModificadoras;
    std::function<void(int, const kit::Mensaje&)> BotonRaton;
    std::function<void(int, const kit::Mensaje&)> MueveRaton;
    std::function<void(int, const kit::Mensaje&)> DibujaBandaElastica;
    std::function<void(std::string_view, const kit::Mensaje&)> SeleccionPuntero;
    std::function<void(int, const kit::Mensaje&)> SeleccionVentana;
    std::function<void()> RedibujaGL;
    std::function<void()> DibujoModelo;
    std::function<void()> PreprocesoModelo;
    std::function<void(int)> AjustaVentanaModelo;
    std::function<void()> DIBFUNSG;
    std::function<void(const kit::Mensaje&, std::string_view)> DibFunsAG;
    std::function<void(int, int, int, int, float)> RepModelosAG;
    std::function<void(std::string_view)> DibFunsOptimIso;
    std::function<void()> SupAjustePenalizacionAG;
    std::function<void()> SupParametricas;
    std::function<void()> EspacioDiseno;
    std::function<void()> IniPaletas;
    std::function<void()> IniVisualizacion;
    std::function<void()> IniGraficos;
    std::function<void(std::string_view)> KORVAN;
    std::function<std::int32_t(int)> ColorFondo;
};
extern Pendientes pendientes;
void OrdenCargaModelo(int orden);
void OrdenAnalisis(int orden);
void OrdenVista(int orden);
void MapaResultados(int orden);
void OrdenArchivos(int orden);
void OrdenRaton(int orden);
// ConfVentanas_ZQJ = CONFiguración de VENTANAS (disposicion_ventanas.cpp): the layout of the current
// mosaic code, unless a test takes it over.
void ConfVentanas_ZQJ();
// The mosaic commands and the mosaic code each lays out.
struct ItemMosaico {
    int orden;
    std::string_view codigo;
};
inline constexpr std::array<ItemMosaico, 6> kOrdenesMosaico = {
    {{20005, "M"}, {4000, "MVTM"}, {4004, "MHMT"}, {4013, "MVT2M"}, {4007, "MHMT2"}, {4016, "TMTTT"}}};
// OrdenMosaico (disposicion_ventanas.cpp): a mosaic command lays its mosaic out; false: not one.
bool OrdenMosaico(int orden);
void CoordVentanasFunciones(int ancho, int alto);
// ColorPaleta: the composed kit colour of a palette colour number (-1, the kit's default, when unknown).
[[nodiscard]] std::int32_t ColorPaleta(int numero);
void TeclaModelo(int tipo, const kit::Mensaje& mensaje);
void TeclasModificadoras(int tipo, const kit::Mensaje& mensaje);
void BotonRaton(int tipo, const kit::Mensaje& mensaje);
void MueveRaton(int tipo, const kit::Mensaje& mensaje);
void DibujaBandaElastica(int tipo, const kit::Mensaje& mensaje);
void SeleccionPuntero(std::string_view modo, const kit::Mensaje& mensaje);
void SeleccionVentana(int tipo, const kit::Mensaje& mensaje);
void RedibujaGL();
void DibujoModelo();
void PreprocesoModelo();
void AjustaVentanaModelo(int numero);
void DIBFUNSG();
void DibFunsAG(const kit::Mensaje& mensaje, std::string_view modo);
// RepModelosAG = REPresenta MODELOS de Algoritmos Genéticos: the designs of generations g1..g2, individuals
// i1..i2 of the last run in the model window, each followed by a pause (s).
void RepModelosAG(int generacion_desde, int generacion_hasta, int individuo_desde, int individuo_hasta,
                  float pausa);
void DibFunsOptimIso(std::string_view modo);
void SupAjustePenalizacionAG();
void SupParametricas();
void EspacioDiseno();
void IniPaletas();
void IniVisualizacion();
void IniGraficos();
void KORVAN(std::string_view modo);
// The palette's background colours FondoVM (frame), FondoM (model windows), FondoT (text windows),
// FondoF (graph windows), as composed kit colours.
enum class Fondo { marco, modelo, texto, funciones };
[[nodiscard]] std::int32_t ColorFondo(Fondo fondo);

}  // namespace app
