// view3d/seleccion.h: the camera description of the model window (block ParametrosVista and its eight
// accessors), the selection of nodes and elements (block ListaSeleccion, the node and element operations
// and their state queries) and the status-bar descriptions of a picked node or element.
//
// Conventions
// - Mode words are compared whole, trailing blanks ignored, letter case significant. The view accessors
//   take "PONER" (store the arguments) and "COGER" (return the stored values); any other word writes
//   "** ERROR ** Modo <word> no valido" to the errors file and raises ERRIRR with the accessor's name.
// - Selection tables: row i belongs to node (element) i, 1..NU (1..NE) of the analysis model; columns
//   1 selected, 2 previous selection (one-step undo), 3 drawn, 4 the ascending list of the selected
//   numbers (0 after them). The saved tables use columns 1 and 3 only. A table that is (re-)created
//   starts with nothing selected and everything drawn. Numbers outside 1..NU (1..NE), in lists, in the
//   named lists or in the state queries, are ignored (queries answer 0).
// - Status-bar panels: 2 the selected nodes ("SN: "), 3 the selected elements ("SE: "), 4 the picked
//   node, 5 the picked element; texts through store::EscBarraEstado mode "TEXTO".
// - Named lists (integer arrays, found under the current prefix or the shared one): "NudosS" the nodes,
//   "ElemsS", "PropsS", "MatsS" elements by number, property set and material; a first value -1 = all.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/kit.h"
#include "store/memoria.h"

namespace view3d {

// ---------------------------------------------------------------------------------------------------
// View parameters
// ---------------------------------------------------------------------------------------------------
struct ParametrosVista {
    std::int32_t modo = 0;                                      // no routine gives it a meaning
    std::array<double, 3> camara{};                             // camera point, model length units
    std::array<double, 3> motivo{};                             // target point
    std::array<float, 4> plano_cuadro{0.0f, 1.0f, 0.0f, 1.0f};  // picture plane: left, right, bottom, top
    double zoom = 0.0;                                          // > 0 once set
    std::array<double, 2> encuadre{};                           // framing point
    double angulo = 0.0;                                        // view angle, radians
    std::array<double, 3> arriba{};                             // up vector, unit length once set
};
extern ParametrosVista parametros_vista;
void reinicia_parametros_vista();  // the values at program start

namespace mensaje_vista {
inline constexpr std::string_view kZoomNoValido =
    "Zoom no valido (";                                         // + F12.6 in cols 17-28 + ")", ATENCION
inline constexpr std::string_view kModo = "** ERROR ** Modo ";  // errors file: + word + kNoValido
inline constexpr std::string_view kNoValido = " no valido";
inline constexpr std::string_view kVectorNulo =
    "** ERROR ** Vector vertical nulo (";  // + x y z + kNoValidoVector
inline constexpr std::string_view kNoValidoVector = ") no valido";
}  // namespace mensaje_vista

// --- parametros_vista.cpp ---
void PkM_modo(std::string_view modo, std::int32_t& valor);
void PKM_CAMARA(std::string_view modo, double& x, double& y, double& z);
void PKM_MOTIVO(std::string_view modo, double& x, double& y, double& z);
void PLANO_CUADRO(std::string_view modo, float& izquierda, float& derecha, float& abajo, float& arriba);
void PKM_ZOOM(std::string_view modo, double& zoom);  // "PONER" refuses z <= 0 with a warning
void PKM_ENCUADRE(std::string_view modo, double& x, double& y);
void PKM_ANGULO(std::string_view modo, double& angulo);
void PKM_UP(std::string_view modo, double& x, double& y, double& z);  // "PONER" normalises; null: ERRIRR

// ---------------------------------------------------------------------------------------------------
// Selection state
// ---------------------------------------------------------------------------------------------------
inline constexpr int kSeleccionado = 0, kPrevio = 1, kDibujado = 2, kLista = 3;  // column indices

// One selection table; exists only between its creation and its release.
struct TablaSeleccion {
    bool existe = false;
    std::vector<std::array<std::int32_t, 4>> filas;
    [[nodiscard]] std::int32_t n() const { return static_cast<std::int32_t>(filas.size()); }
    [[nodiscard]] bool valido(std::int32_t i) const { return existe && i >= 1 && i <= n(); }
    [[nodiscard]] std::array<std::int32_t, 4>& fila(std::int32_t i) {
        return filas[static_cast<std::size_t>(i - 1)];
    }
    [[nodiscard]] const std::array<std::int32_t, 4>& fila(std::int32_t i) const {
        return filas[static_cast<std::size_t>(i - 1)];
    }
};

struct ListaSeleccion {
    std::int32_t nudo_mostrado = 0;      // node highlighted under the pointer (0 none)
    std::int32_t elemento_mostrado = 0;  // element highlighted under the pointer (0 none)
    std::int32_t seleccion_puntero = 0;  // 1 while a pointer-selection mouse mode is on
    std::int32_t hay_nudos = 0;          // 1: the last node operation left a node selected
    std::int32_t hay_elementos = 0;      // 1: the last element operation left an element selected
    std::int32_t num_nudos = 0;          // count the node tables were made for
    std::int32_t num_elementos = 0;      // count the element tables were made for
    TablaSeleccion SelNudos, SelNudosGuardada, SelElementos, SelElementosGuardada;
};
extern ListaSeleccion lista_seleccion;

// The pointer's picking state (seleccion_grafica.cpp): what the last pointer pick showed and which node
// and element are highlighted; cleared by BorraSeleccion with the shown node and element.
inline constexpr int kImpactosPuntero = 10;  // hits a pointer pick has room for
struct SeleccionPorPuntero {
    std::array<int, 2> inicio{}, fin{};          // press and end point of the last window, pixels (top left)
    std::int32_t impacto_previo = 0;             // the pick name the last pointer pick showed (0 none)
    std::vector<std::int32_t> nudos, elementos;  // under the pointer at the last pick, at most one each
    std::int32_t nudo_resaltado = 0;             // node highlighted by the last move (0 none)
    std::int32_t elemento_resaltado = 0;         // element highlighted by the last move (0 none)
};
extern SeleccionPorPuntero seleccion_por_puntero;

inline constexpr int kPanelNudosSeleccionados = 2;
inline constexpr int kPanelElementosSeleccionados = 3;
inline constexpr int kPanelNudo = 4;
inline constexpr int kPanelElemento = 5;
inline constexpr int kLongitudListaNumeros = 80;

inline constexpr store::Nombre kNudosS{"NudosS"};
inline constexpr store::Nombre kElemsS{"ElemsS"};
inline constexpr store::Nombre kPropsS{"PropsS"};
inline constexpr store::Nombre kMatsS{"MatsS"};

namespace mensaje_seleccion {
inline constexpr std::string_view kDependientes =
    "En inclusión en la selección de nudos dependientes";  // SEGUIR
inline constexpr std::string_view kParciales =
    "En eliminación de elementos parcialmente seleccionados";                    // ATENCION_NoA
inline constexpr std::string_view kModoNudos = "En Selección de nudos. Modo: ";  // + word + kNoValido
inline constexpr std::string_view kNoValido = " no válido";
inline constexpr std::string_view kSeleccionElementos = "En Selección de elementos";  // then "Modo: " + word
inline constexpr std::string_view kModo = "Modo: ";
inline constexpr std::string_view kActualizacionElementos =
    "En actualización de la selección de elementos";  // SEGUIR
}  // namespace mensaje_seleccion

// --- seleccion.cpp ---
// BorraSeleccion = BORRA la SELECCION: flags and shown numbers 0, the four tables freed, the pointer's
// picking state cleared.
void BorraSeleccion();
// EstadoNudo, EstadoElemento: "Seleccion", "Dibujo", "Mostrado" -> resultado 1 or 0.
void EstadoNudo(std::string_view modo, std::int32_t numero, std::int32_t& resultado);
void EstadoElemento(std::string_view modo, std::int32_t numero, std::int32_t& resultado);
// actSelecNudos = ACTualiza la SELECción de NUDOS, actSelecElementos: one operation by mode word on the
// tables, then the list of selected numbers and its status-bar panel.
void actSelecNudos(std::string_view modo, std::span<const std::int32_t> lista, std::int32_t cuenta);
void actSelecElementos(std::string_view modo, std::span<const std::int32_t> lista, std::int32_t cuenta);
// SelecNudosDependientes: the nodes of every selected element are added to the node selection.
void SelecNudosDependientes();
// QuitaElementosParciales: selected elements whose first or second node is not selected are dropped.
void QuitaElementosParciales();

// --- seleccion_grafica.cpp: picking in the model window ---
// SeleccionVentana = SELECCION por VENTANA: the nodes and elements inside a window dragged from a press.
void SeleccionVentana(int tipo, const kit::Mensaje& m);
// SeleccionPuntero = SELECCION con el PUNTERO: "Mostrar" highlights what is under the pointer,
// "Seleccionar" applies it to the selection.
void SeleccionPuntero(std::string_view modo, const kit::Mensaje& m);

// --- descripciones.cpp ---
// TextoListaNumeros: up to length/4 numbers, each right-aligned in 4 columns ("****" when wider).
void TextoListaNumeros(std::span<const std::int32_t> valores, std::int32_t cuenta, std::span<char> texto);
// EscInfoNudo, EscInfoElemento: the description of a node (element) into a status-bar panel.
void EscInfoNudo(std::int32_t nudo, int panel);
void EscInfoElemento(std::int32_t elemento, int panel);
// The descriptions themselves (what EscInfoNudo and EscInfoElemento write).
[[nodiscard]] std::string descripcion_nudo(std::int32_t nudo);
[[nodiscard]] std::string descripcion_elemento(std::int32_t elemento);

}  // namespace view3d
