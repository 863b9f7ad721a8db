// view3d/ventana_modelo.h: the drawing of the model window: the driver that builds and draws every
// model window in its layers (conductor.cpp), the display model drawn into the model list
// (dibujo_modelo.cpp), the numbers and labels of points, lines and polygons (numeracion.cpp), the
// colour-range legend (leyenda.cpp), the window title, information lines and corner texts
// (titulos.cpp) and the view navigation: view state, keys, drags, zoom window and the quick redraw
// (navegacion.cpp). Included through view3d/view3d.h.
//
// Conventions
// - Window pixels: the drawing rectangle MarcoDibujo (X0, X1, Y0, Y1) has its origin at the bottom
//   left, as GL counts; mouse messages count from the top left (y down).
// - Fixed display lists: 2302 the model, 2303 model axes, 2304..2306 numbers of points, lines and
//   polygons, 2307..2309 their labels, 2310 the grid of points, 2311 loads, 2312 diagrams; the quick
//   redraw calls 2302 always and the others while their switches are on:
//       2303 EjesGlobales   2304 ListaNumNudos   2305 ListaNumElementos   2306 ListaNumPoligonos
//       2307 ListaEtiqNudos 2308 ListaEtiqElementos 2309 ListaEtiqPoligonos 2310 MallaPuntos
//       2311 VerCargas      2312 EstiloSolido, EstiloLineal or EstiloGraduado
// - View transform (model-view matrix, from the identity): translate (TraslX, TraslY, TraslZ), scale
//   (EscalaX, EscalaY, EscalaZ), rotate GiroZ about z, rotate GiroX about (cos g, -sin g, 0) with
//   g = GiroZ in radians, translate by minus the target MotivoVista: a turntable.
// - While a list is being compiled (DibujoVentana::dibujando) a redraw request only marks a pending
//   redraw, done once the drawing ends; the model window's context is made current again after every
//   message pump and message box of the drawing.
// - Picking names: element e under the name e, node n under MAXBAR + n; the stack starts with -1.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/kit/kit.h"
#include "store/texto.h"

namespace view3d {

inline constexpr unsigned kListaModelo = 2302;
inline constexpr unsigned kListaEjes = 2303;
inline constexpr unsigned kListaNumNudos = 2304, kListaNumLineas = 2305, kListaNumPoligonos = 2306;
inline constexpr unsigned kListaEtiqNudos = 2307, kListaEtiqLineas = 2308, kListaEtiqPoligonos = 2309;
inline constexpr unsigned kListaRejilla = 2310, kListaCargas = 2311, kListaDiagramas = 2312;

inline constexpr int kListasNumeracion = 10;  // numbering lists of each kind
// Cursor resources of the view (the kit's shape 6 is the pan's four arrows).
inline constexpr int kCursorGiro = 2006;
inline constexpr int kCursorZoom = 2008;
inline constexpr int kCursorOcupado = 2013;

// Attributes of one numbering list (font face code, palette colour, alignment code -3..3, text height
// as a fraction of the window height, angle in radians, negative: automatic).
struct AtributosLista {
    std::int32_t fuente = 3;
    std::int32_t color = 0;
    std::int32_t alineacion = -2;
    float tamano = 0.015f;
    float angulo = -1.0f;
};
// Kinds of the numbering lists (index of DibujoVentana::listas and ::atributos).
enum TipoLista : int { kNumNudos = 0, kNumElementos = 1, kEtiqNudos = 2, kEtiqElementos = 3 };

// The drawing state of the model window: what the driver leaves for the redraw and the decorations.
struct DibujoVentana {
    std::array<float, 4> MarcoDibujo{};             // X0, X1, Y0, Y1 of the drawing rectangle, pixels
    float AnchoVentana = 0.0f, AltoVentana = 0.0f;  // client size, pixels
    float MargenVentana = 0.0f;                     // (width + height) x 0.0025
    float AltoCabecera = 0.0f;                      // title block, pixels (TituloModelo)
    float AltoLogo = 0.0f;                          // logo letters (TextoEsquina)
    float AltoPie = 0.0f;                           // footer texts (TextoEsquina)
    float AnchoLeyenda = 0.0f;                      // colour-range legend (RangoCol), 0 none
    std::int32_t TextosEsquina = 1;                 // the user name at the bottom right
    // Switches of the optional lists (set when their lists are compiled, 0 at the display reset).
    std::int32_t ListaNumNudos = 0, ListaNumElementos = 0, ListaNumPoligonos = 0;
    std::int32_t ListaEtiqNudos = 0, ListaEtiqElementos = 0, ListaEtiqPoligonos = 0;
    // Picking (set by the selection for the duration of one pass).
    std::int32_t PickNudos = 0, PickElementos = 0, PasadaSeleccion = 0;
    std::int32_t ModeloDibujado = 0;      // 1 after every drawing
    std::int32_t reajuste_pendiente = 0;  // 1: the window changed size since the last drawing
    // Headless runs put the display model off until its pixels are wanted (PreprocesoModelo): 1 while a
    // build and drawing wait; a load's initial view still to save; a view asked again meanwhile.
    std::int32_t modelo_aplazado = 0, vista_inicial_aplazada = 0, regenerar_aplazado = 0;
    std::int32_t aplaza_modelo = 0;        // 1: put the display model off while the kit keeps frames
    std::int64_t modelos_construidos = 0;  // display models built (CreaModeloDibujo) since the start
    // Numbering lists: counts of the user lists of each kind (0 after a load) and their attributes.
    std::array<std::int32_t, 4> listas{};
    std::array<std::array<AtributosLista, kListasNumeracion>, 4> atributos{};
    // Drawing-in-progress guard and the redraw asked for meanwhile.
    std::int32_t dibujando = 0;
    std::int32_t redibujo_aplazado = 0;
};
extern DibujoVentana dibujo_ventana;

// The view state: two angles (degrees), a translation (model units; TraslZ minus the camera
// distance after AngulosVista) and three scales.
struct EstadoVista {
    double GiroZ = 0.0, GiroX = 0.0;
    double TraslX = 0.0, TraslY = 0.0, TraslZ = 0.0;
    double EscalaX = 1.0, EscalaY = 1.0, EscalaZ = 1.0;
    bool operator==(const EstadoVista&) const = default;
};
// Block ParamsInteraccion: the view, its saved and initial copies, the target, the mouse modes
// (0 nothing, 1 rotate, 2 pan, 3 zoom), the buttons 1..3 (pressed, last position in pixels from the
// top left) and the modifier switches of the latest mouse message.
struct ParamsInteraccion {
    EstadoVista vista, VistaSalvada, VistaInicial;
    std::array<double, 3> MotivoVista{0.5, 0.5, 0.0};
    std::int32_t ModoTeclas = 0, ModoBoton1 = 0, ModoBoton2 = 0;
    std::array<std::int32_t, 3> pulsado{};
    std::array<std::array<double, 2>, 3> posicion{};
    std::int32_t TeclaMayus = 0, TeclaCtrl = 0;
    std::int32_t movimientos_activos = 0;  // the enabling of mouse-move messages before a press
    // The view the last fit to the window left (ajusta_vista_a_ventana), and 1 once there was one: a view
    // still equal to it is fitted again when the window changes size; one the user turned, panned or
    // zoomed is kept.
    EstadoVista vista_ajustada;
    std::int32_t hay_vista_ajustada = 0;
};
extern ParamsInteraccion params_interaccion;

// What other folders give the model window, reached through hooks that the frame fills at start-up
// (empty: nothing; an empty inf_rests answers no query, so "REST" cannot be shown); RepCargas and
// RepDiagramas default to the view's own routines.
struct GanchosVista {
    std::function<void()> CancelaSelRaton;                // the mouse mode cancelled (Esc)
    std::function<void()> ProcesaMensajesPendientes;      // the frame's pending-message pump
    std::function<void(std::string_view)> ActMenusVista;  // the view menus' modes ("GuardarModeloDibujo" ...)
    std::function<void(std::string_view)> ActMenusModelo;  // the model menus ("Actualizar")
    std::function<int(store::Texto<4>&)> TipoRestriccion;  // restriction kind ("PAND" ...); 0 done, 1 failed
    // The design problem's restriction query (orders "A_IM", "C_IM", "MRTE", "RDRT", "ESTR", "RESD" with
    // the index k): integer answer n, value x; 0 answered, 1 failed (reported by the query).
    std::function<int(std::int32_t k, std::string_view orden, std::int32_t& n, double& x)> inf_rests;
    std::function<void()> mg_PU;                         // display model of a special design problem
    std::function<void()> RepCargas;                     // loads of the shown case into list 2311
    std::function<void(std::string_view)> RepDiagramas;  // diagrams into list 2312 ("Activos")
};
extern GanchosVista ganchos_vista;

// Messages
inline constexpr std::string_view kNoHayPuntos = "No hay puntos en el modelo";
inline constexpr std::string_view kNoHayPoligonos = "No hay polígonos en el modelo";
inline constexpr std::string_view kErrorDibujo = "** ERROR ** en dibujo del modelo";
inline constexpr std::string_view kErrorLineas1 = "Error dimodel-Líneas 1";
inline constexpr std::string_view kErrorDiModelLineas = "Error en dibujo del modelo (DiModel-Líneas 1)";
inline constexpr std::string_view kLineaNumero = "   Linea: ";  // + I4
inline constexpr std::string_view kErrorDimodelLineas = "Error en dibujo del modelo (dimodel-Líneas 1";
inline constexpr std::string_view kFaltaInfoElementos = "* ATENCION * Falta informacion de elementos";
inline constexpr std::string_view kNoExiste = "* ATENCION * No existe ";
inline constexpr std::string_view kEtiquetasNoDefinidas = "* ATENCION * etiquetas no definidas (";
inline constexpr std::string_view kEnTextoInfoModel = "En TextoInfoModel";
inline constexpr std::string_view kEnMGTOEF = "En MGTOEF. Modo: ";  // + quantity + kNoValidoModo
inline constexpr std::string_view kNoValidoModo = " no válido";
inline constexpr std::string_view kEnTipoRangoCol = "En TipoRangoCol";

// --- conductor.cpp: the model drawing driver ---
// PreprocesoModelo = PREPROCESO del MODELO: the display model built when needed, then every model window
// drawn (busy cursor meanwhile); with aplaza_modelo while the kit keeps frames (headless), put off until
// CompletaModeloAplazado.
void PreprocesoModelo();
// CompletaModeloAplazado: the build and drawing put off by PreprocesoModelo, now (nothing when none
// waits). Called before the pixels are read, and by every drawing, view and picking entry of the view.
void CompletaModeloAplazado();
// DibujoModelo = DIBUJO del MODELO: every model window drawn again from the display model that exists.
void DibujoModelo();
// VISTASMODEL = VISTAS del MODELO: viewport, projection, the model into list 2302, the model axes.
void VISTASMODEL();
// The part of the picture plane the drawing rectangle shows at scale 1, in model units; por_ancho when
// the framed width decides it (orthographic).
struct CampoVisible {
    double ancho = 0.0, alto = 0.0;
    bool por_ancho = false;
};
[[nodiscard]] CampoVisible campo_visible();
// The part of the drawing rectangle the model is drawn in (X0, X1, Y0, Y1, pixels from the bottom left):
// MarcoDibujo less the title lines and the logo letters at the top (the higher of AltoCabecera and
// AltoLogo), the footer at the bottom (AltoPie) and the colour-range legend at the right (AnchoLeyenda);
// at least a pixel each way. The view is framed in it and nothing of the model is drawn outside it.
[[nodiscard]] std::array<float, 4> rectangulo_modelo();
// ProyeccionVista: the viewport of the drawing rectangle and the projection of the current view, its
// depth range holding the model's sphere at every turn and scale (see VISTASMODEL); LongPorPixel.
void ProyeccionVista();
// IluminacionGL = ILUMINACION GL: "Activar" blending, shading, depth test and the lighting part;
// "Desactivar" blending and depth test off; another word nothing.
void IluminacionGL(std::string_view modo);
// parte_iluminacion: the lighting part alone, as SeleccionRaton.iluminacion says.
void parte_iluminacion();
// AjustaVentanaModelo = AJUSTA la VENTANA del MODELO: client size, margin and drawing rectangle of model
// window n (1..), its GL context made or resized to the client size.
void AjustaVentanaModelo(int n);
// ContextoVentanaModelo: the model window's GL context, made (at its client size) when it has none yet.
// Returns: true when the window has one (false for a window that is no model window and has none).
[[nodiscard]] bool ContextoVentanaModelo(int ventana);
// IniVisualizacion = INIcializa la VISUALIZACION: the display state reset (start-up, model load).
void IniVisualizacion();
// IniAtributosDibujo = INIcializa los ATRIBUTOS de DIBUJO: the numbering lists' attributes to defaults.
void IniAtributosDibujo();
// RejillaPuntos = REJILLA de PUNTOS: list 2310, the grid of a flat model (nothing when the spacing is 0).
void RejillaPuntos();
// paso_rejilla: the spacing and the counts of the grid for a largest side (see RejillaPuntos).
void paso_rejilla(double lado_maximo, const std::array<double, 3>& lados, double& paso,
                  std::array<int, 3>& cuentas);

// --- dibujo_modelo.cpp ---
// mDiModel = Modelo: DIbuja el MODELo: finds the display arrays and draws them (dimodel).
void mDiModel();

// --- numeracion.cpp ---
// MNUMPU = Modelo: NUMeración de PUntos: numbers ("NUME") or labels ("ETIQ") of the display points,
// every list ("TODO") or the last ("ULTI"), into lists 2304 or 2307.
void MNUMPU(std::string_view modo, std::string_view tipo);
// MNUMEL = Modelo: NUMeración de ELementos: the same for elements (lines 2305/2308, polygons 2306/2309).
void MNUMEL(std::string_view modo, std::string_view tipo);

// --- leyenda.cpp ---
// RangoCol = RANGO de COLores: the colour-range legend at the right of the window (not a list).
void RangoCol();
// ancho_leyenda: the width RangoCol leaves in AnchoLeyenda: 1.005 c (see RangoCol) while VerRangoColores,
// else 0.
[[nodiscard]] float ancho_leyenda();
// divisor_leyenda: the power of ten the legend divides its limits by, and its 8-character text.
void divisor_leyenda(double mayor, double& divisor, store::Texto<8>& texto);
// texto_limite: a legend limit in 8 columns, its decimals by its magnitude.
[[nodiscard]] std::string texto_limite(double valor);

// --- titulos.cpp ---
// TextoInfoModel = TEXTO de INFOrmación del MODELo: the ten title lines for the shown quantity.
void TextoInfoModel(std::string_view magnitud);
// MideTituloModelo: window title, information lines and AltoCabecera, nothing drawn.
void MideTituloModelo();
// TituloModelo = TITULO del MODELO: window title and information lines, drawn; AltoCabecera.
void TituloModelo();
// TextoEsquina = TEXTO de ESQUINA: logo letters and user name; AltoLogo and AltoPie.
void TextoEsquina();

// --- navegacion.cpp ---
void IniVistaRaton();                              // IniVistaRaton: buttons released, mouse modes 0
void TeclasModificadoras(const kit::Mensaje& m);   // TeclaMayus and TeclaCtrl from the state word
void TeclaModelo(const kit::Mensaje& m);           // TeclaModelo: arrow keys by ModoTeclas, Esc
void BotonRaton(int tipo, const kit::Mensaje& m);  // BotonRaton: press (4) and release (5) bookkeeping
void MueveRaton(const kit::Mensaje& m);            // MueveRaton: a drag by the pressed button's mode
// RedibujaGL = REDIBUJA GL: the lists under the current view; borrar 1 the quick redraw straight to the
// window (scissor box), 0 the end of the driver's full drawing (swap). An off-screen window calls the
// lists when its pixels are read.
void RedibujaGL(int borrar, int listas, int terminar);
void AngulosVista();                                        // AngulosVista: view state from camera and target
void VistaGuardada(std::string_view modo);                  // VistaGuardada: copies of the view state
void MatricesPicking();                                     // MatricesPicking: the view transform alone
void DibujaBandaElastica(int tipo, const kit::Mensaje& m);  // DibujaBandaElastica: the zoom window
void rueda_vista(int boton);                                // one wheel turn: scales x 1.1 (4) or 0.9 (5)
// radio_modelo: the largest distance from the view's target (MotivoVista) to a display point or a corner
// of the model box, model units (0 without either).
[[nodiscard]] double radio_modelo();
// reajusta_vista: the fit again (ajusta_vista_a_ventana) when the view is still the one the last fit left
// (a window's new size, or new margins, then frame the model anew); a view the user turned, panned or
// zoomed since is kept.
void reajusta_vista();
// ajusta_vista_a_ventana: the display points (or the model box) as the current view angles turn them,
// centred and fitted to the window with the framing's margin (scales, pan and, in perspective, the
// distance set). "Ajustar a ventana" and every named view chosen anew.
void ajusta_vista_a_ventana();
// The triple helpers: difference, and the spherical form (azimuth, polar angle, length).
[[nodiscard]] std::array<double, 3> resta_triple(const std::array<double, 3>& a,
                                                 const std::array<double, 3>& b);
[[nodiscard]] std::array<double, 3> esfericas(const std::array<double, 3>& v);

}  // namespace view3d
