// app/marco.h: the frame and its child windows, the menu command dispatcher, the item states of menus
// and toolbars, the mouse modes and the menu and toolbar resources. Included through app/app.h.
//
// Conventions
// - Menu items and toolbar buttons are addressed by command id; a state is set in the kit's current
//   window (kind kit::kEstadoActivo: enabled 1 / greyed 0; kind kit::kEstadoMarcado: checked 1 / 0).
// - Item state words (ActElementosBH): "Activo", "Inactivo", "Pulsado" (enabled and checked),
//   "NoPulsado", "InvertirActivo", "InvertirPulsado".
// - Program states (ActMenusBH): "Inicio", "CargarArchivoDatos", "ActualizarModelo", "ResultadosKorv",
//   "DiseñoOptimo", "CambioConfVents".
// - Menu modes (ActMenus*): "ActivarMin", "ActivarTodo", "ActivarKorv", "ActivarDatos",
//   "DesactivarTodo", "Actualizar"; ActMenusVista also "GuardarModeloDibujo", "RecuperarModeloDibujo",
//   "DesactivarModeloDibujo". Words are compared whole, trailing blanks ignored, case significant.
// - The items that a menu mode sets "in the model window" are set in the model window when it is open
//   and in the frame too, whose main menu carries the same commands.
// - Window kinds (CierraVentanas): "TODO", "MODE", "FUNC", "TEXT", "AVIS".
// - Toolbar slots 1..4 of the frame; the model window's toolbar goes to its slot 4. Toolbar 0 is none.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/kit/kit.h"
#include "store/texto.h"

namespace app {

// Keeps the current window and makes it current again at the end of the scope.
class VentanaRecordada {
  public:
    VentanaRecordada() : anterior_(kit::ventana_actual()) {}
    ~VentanaRecordada() {
        if (anterior_ >= 0) static_cast<void>(kit::selecciona_ventana(anterior_));
    }
    VentanaRecordada(const VentanaRecordada&) = delete;
    VentanaRecordada& operator=(const VentanaRecordada&) = delete;

  private:
    int anterior_;
};

// ---------------------------------------------------------------------------------------------------
// Resources
// ---------------------------------------------------------------------------------------------------
inline constexpr int kMenuCompleto = 30001;  // full main menu of the frame
inline constexpr int kMenuEditor = 30003;    // editor windows
inline constexpr int kMenuGraficos = 30004;  // graph windows
// Toolbars (their button lists are in recursos_menus.cpp).
inline constexpr int kBarraArchivos = 30104;               // files
inline constexpr int kBarraArchivosModelo = 30111;         // files and model
inline constexpr int kBarraVentanas = 108;                 // windows and files
inline constexpr int kBarraModeloBarras = 173;             // model window, bar models
inline constexpr int kBarraModeloPlanos = 174;             // model window, plane elements
inline constexpr int kBarraResultadosRigidas = 30102;      // results, rigid-jointed bars
inline constexpr int kBarraResultadosArticuladas = 30108;  // results, pin-jointed bars
inline constexpr int kBarraResultadosPlanos = 30107;       // results, plane elements
inline constexpr int kBarraOptimizacion = 30103;
inline constexpr int kBarraVacia = 30109;
inline constexpr int kBarraEditores = 30105;
inline constexpr int kBarraCompleta = 30110;  // installed by no program state
// Icons of the windows.
inline constexpr int kIconoMarco = 2001;
inline constexpr int kIconoModelo = 2002;
inline constexpr int kIconoFunciones = 2003;
inline constexpr int kIconoTextos = 2004;
// Cursors of the mouse modes (kit::kCursorCuatroFlechas for the pan, kCursorZoom, kCursorGiro).
inline constexpr int kCursorZoomVentana = 2014;
inline constexpr int kCursorPuntero = 2017;
inline constexpr int kCursorSeleccionVentana = 2018;

// Window style flags of the frame (167), the measuring child (151), the messages window (391) and the
// problem-surface window (519).
inline constexpr int kEstiloMarco = kit::kEstiloMenuSistema + kit::kEstiloMinimizar + kit::kEstiloMaximizar +
                                    kit::kEstiloBarraEstado + kit::kEstiloOculta;
inline constexpr int kEstiloMedida = kit::kEstiloMenuSistema + kit::kEstiloMinimizar + kit::kEstiloMaximizar +
                                     kit::kEstiloHija + kit::kEstiloOculta;
inline constexpr int kEstiloAvisos = kit::kEstiloMenuSistema + kit::kEstiloMinimizar + kit::kEstiloMaximizar +
                                     kit::kEstiloOculta + kit::kEstiloPropia;
inline constexpr int kEstiloSuperficie =
    kit::kEstiloMenuSistema + kit::kEstiloMinimizar + kit::kEstiloMaximizar + kit::kEstiloEncima;

// The six optimisation items that every command greys first (only the running optimiser enables them).
inline constexpr int kOrdenesOptimizador[] = {40039, 40147, 40148, 40150, 40154, 40151};

// The standard-view items and the view name each stands for (the view commands and their check marks).
struct ItemVista {
    int orden;
    std::string_view vista;
};
inline constexpr std::array<ItemVista, 10> kVistas = {{{40078, "VistaXY"},
                                                       {40258, "VistaXYN"},
                                                       {40079, "VistaXZ"},
                                                       {40259, "VistaXZN"},
                                                       {40077, "VistaYZ"},
                                                       {40257, "VistaYZN"},
                                                       {40311, "VistaXYZ1"},
                                                       {20022, "VistaXYZ2"},
                                                       {20023, "VistaXYZ3"},
                                                       {20024, "VistaXYZ4"}}};

// The saved copy of the model window's drawing mode (ActMenusVista "GuardarModeloDibujo").
struct CopiaModeloDibujo {
    std::int32_t solido = 0, alambrico = 0, puntos = 0, lineal = 1, bordes = 0;
};
extern CopiaModeloDibujo copia_modelo_dibujo;

// ---------------------------------------------------------------------------------------------------
// Routines
// ---------------------------------------------------------------------------------------------------

// --- marco.cpp: the frame and its child windows ---
void EscalaPantalla();       // EscalaPantalla = ESCALA de PANTALLA: the screen size into the blocks
void AbreVentanaMarco();     // AbreVentanaMarco = ABRE la VENTANA MARCO: opens it once, then the start menus
void TamanoVentanasHijas();  // TamanoVentanasHijas = TAMAÑO de las VENTANAS HIJAS: frame and border sizes
int SizeVentana(std::string_view tipo);  // SizeVentana = SIZE de VENTANA: the first function window's size
int Mp_Ventanas(std::string_view tipo);  // Mp_Ventanas = MaPa de VENTANAS: re-arranges the child windows
void TitulosVentanas(std::string_view modo);  // TitulosVentanas = TITULOS de VENTANAS: "VMARCO" the caption
int AbreVentanaAvisos();                      // AbreVentanaAvisos = ABRE la VENTANA de AVISOS
int AbreVentanaSuperficie();                  // AbreVentanaSuperficie = ABRE la VENTANA SUPERFICIE
void BorraVentanaGrafica(int ventana, int color);  // BorraVentanaGrafica = BORRA una VENTANA GRAFICA
int CierraVentanas(std::string_view tipo);         // CierraVentanas = CIERRA las VENTANAS of a kind

// --- ordenes.cpp: the menu command dispatcher ---
// ProcesaMensajesMenu = PROCESA los MENSAJES del MENU: routes the command in mensaje.valor1.
void ProcesaMensajesMenu(const kit::Mensaje& mensaje);
// EncaminaOrden = ENCAMINA una ORDEN: routes a command id to its handler, without the greying (handlers
// route a command again through it).
void EncaminaOrden(int orden);
// The group of handlers a command id belongs to.
enum class GrupoOrden {
    ninguno,          // no handler: the common path
    vacio,            // an empty handler: nothing at all
    mapa_resultados,  // a result map: the common path sets the shown result
    carga_modelo,     // loading a model
    analisis,         // analysis and runs
    vista,            // display and view
    archivos,         // files, windows, dialogs, tools and help
    raton,            // mouse modes, selection and colours
};
[[nodiscard]] GrupoOrden grupo_orden(int orden);

// --- estados_menu.cpp: item states, toolbars and mouse modes ---
// ActElementosBH = ACTualiza ELEMENTOS de Barras y Herramientas: one item in the frame, the model
// window and the first text window (also the store's hook).
void ActElementosBH(int identificador, std::string_view estado);
void ActMenusBH(std::string_view estado_programa);  // ActMenusBH = ACTualiza MENUS de Barras de Herramientas
void actMenuBH_SelRaton(std::string_view modo);     // actMenuBH_SelRaton: the mouse modes off
void CancelaSelRaton();                             // CancelaSelRaton = CANCELA la SELección con el RATON
void RestauraCursor();                              // RestauraCursor = RESTAURA el CURSOR of the mouse mode

// --- estados_menu.cpp: the menu state codes ---
void ActMenusModelo(std::string_view modo);  // ActMenusModelo = ACTualiza MENUS del MODELO
void ActMenusDatos(std::string_view modo);   // ActMenusDatos = ACTualiza MENUS de DATOS
void ActMenusVista(std::string_view modo);   // ActMenusVista = ACTualiza MENUS de la VISTA
void DesactivaMenus(std::string_view modo);  // DesactivaMenus = DESACTIVA los MENUS de optimización
void OpcionesResultados(
    std::string_view opcion);  // OpcionesResultados: the shown result after an optimisation

// --- ordenes_vista.cpp: display and view commands ---
// OrdenesVista = ORDENES de VISTA: the quantities, load case, switches, diagram styles, drawing modes,
// views and sizes of the model window (the view group of the dispatcher).
void OrdenesVista(int orden);
// MapaResultadosVista: the result maps of fixed quantity and component and the cycles 40248 (DESP),
// 40314 (FUNU), 40313 (REAC); the rebuild, or "No hay resultados del análisis" before an analysis.
void MapaResultadosVista(int orden);

// --- ordenes_raton.cpp: mouse modes, selection and colour commands ---
// The drawing colours "Fondo blanco" saves (ColorTextoLeyenda, ColorFuente2, ColorAzul1,
// ColorCategoria1, ColorCategoria2, ColorAzul2, ColorNoDeformada, ColorPuntos); 0 until its first press.
struct ColoresGuardados {
    std::array<std::int32_t, 8> colores{};
};
extern ColoresGuardados colores_guardados;
namespace mensaje_raton {
inline constexpr std::string_view kNoHayElementos = "No hay elementos seleccionados";  // ATENCION_NoA
}
// OrdenesRaton = ORDENES del RATON: the mouse-mode, selection and colour commands (the mouse group).
void OrdenesRaton(int orden);

// --- dialogos_modelo.cpp: model options, part selection and numbering dialogs ---
inline constexpr int kDialogoOpcionesModelos = 117;   // "Opciones de modelos" (semi-modeless)
inline constexpr int kDialogoSeleccionPartes = 115;   // "Selección de partes de un modelo"
inline constexpr int kDialogoNumerarModelos = 110;    // "Numerar Modelos"
inline constexpr int kDialogoEtiquetarModelos = 111;  // "Etiquetar Modelos"
inline constexpr int kOrdenOpcionesModelos = 40061;   // "&Opciones modelos ..."
inline constexpr int kOrdenSeleccionar = 40244;       // "Seleccionar ..." (dialog 115 alone)
// The last lists typed in dialog 115: nodes, elements, property sets, materials ("Lista" at start).
struct TextosSeleccion {
    std::array<store::Texto<40>, 4> textos{store::Texto<40>{"Lista"}, store::Texto<40>{"Lista"},
                                           store::Texto<40>{"Lista"}, store::Texto<40>{"Lista"}};
};
extern TextosSeleccion textos_seleccion;
namespace mensaje_dialogos_modelo {
inline constexpr std::string_view kDemasiadasNudos = "Demasiadas listas de nudos a numerar";  // SEGUIR
inline constexpr std::string_view kDemasiadasElementos =
    "Demasiadas listas de elementos a numerar";  // ATENCION
}  // namespace mensaje_dialogos_modelo
void dia_SeleccionarModelos();  // dia_SeleccionarModelos = DIAlogo SELECCIONAR MODELOS: dialog 117
void dia_SeleccionPartes();     // dia_SeleccionPartes = DIAlogo SELECCION de PARTES: dialog 115
void dia_NumerarModelos();      // dia_NumerarModelos = DIAlogo NUMERAR MODELOS: dialog 110

// --- dialogo_diagramas.cpp: the diagrams dialog ---
inline constexpr int kDialogoDiagramas = 205;  // "Resultados del análisis: diagramas" (modal)
inline constexpr int kOrdenDiagramas = 20014;  // "&Diagramas ..."
namespace mensaje_diagramas {
// A load case out of range (ATENCION), its number right-aligned in columns 19-22; 40 columns.
inline constexpr std::string_view kCasoNoDefinido = "Estado de cargas (    ) no definido.    ";
}  // namespace mensaje_diagramas
void dia_ResulAnalisisDiag();  // dia_ResulAnalisisDiag = DIAlogo RESULtados del ANALISIS: DIAGramas (205)

// --- recursos_menus.cpp ---
// registra_recursos_menus: the menus 30001, 30002, 30003, 30004, 30006 and the toolbars.
void registra_recursos_menus();

}  // namespace app
