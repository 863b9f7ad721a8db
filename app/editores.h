// app/editores.h: the editor windows that show the problem's files, the registry of which window
// shows which file, the file and folder dialogs, and the menu commands that open editors. Included
// through app/app.h.
//
// Conventions
// - Two regimes, chosen by the window layout (VentanasMarco.textos_activos):
//     layout text windows (not 0): the layout has opened up to four text windows; a file is shown in
//       a fixed one: the model data file in 1, the listing in 2, the warnings file in 3, the errors
//       file in 4 (each when that many exist), any other file in 1; a refresh reloads window 1 with
//       the model data file, 2 the listing, 3 the evolution file, 4 the errors file;
//     free editor windows (0): every file opens its own window, at most 8 at a time: owned by the
//       frame (style 295), 659 x 420 screen pixels, menu 30003, toolbar 30105, cascaded from the
//       frame's top-left corner (X, Y): slot n <= 4 at (X - 7 + 50 n, Y - 21 + 50 n), n > 4 at
//       (X - 32 + 50 n, Y - 196 + 50 n).
// - Text-window slots 1..8 hold kit handles in VentanasMarco.textos (-1 free); n_textos counts the
//   open ones. A free window takes the lowest free slot (slot n_textos + 1 while none was freed in
//   between). Entry k of the editor table (Editores) names the file of the free window in slot
//   ventanas[k]; an entry whose slot is free (or -1) is closed and is reused by the next opening.
// - Registered windows (Editores.registradas, -1 none): the windows that show the model data file, the
//   listing, the evolution file, the errors file, the warnings file and a new document ("Nuevo"). A
//   shown file greys its menu item, its window's close enables it again:
//       model data file 40081, listing 40092, evolution file 4008 and 40082, errors file 40158,
//       warnings file 40037 (the model data file's item is only enabled again).
// - Output files are shown as copies in the temporary-files folder DIRTEMP, taken when the window
//   opens or is refreshed; the output file itself is reopened at its end so that later output follows:
//       listing NFSAL "DatosyResultados.TMP" "Resultados"   evolution NFEVD "Evolución.TMP" "Evolución"
//       errors NFERR "Errores.TMP" "Errores"                warnings NFAVS "Avisos.TMP" "Avisos"
//   The model data file NFENT is edited itself ("Datos"), closed while shown; any other file too
//   ("Edición"). A window's caption is that title, " (v", the caller's handle, ")", with icon 2004.
// - Failures set the state word IESTADO: 0 done, 1 failed (a message was shown), 2 a dialog cancelled.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "store/texto.h"

namespace app {

inline constexpr int kMaxEditoresLibres = 8;  // free editor windows open at a time
inline constexpr int kEstiloEditor = 295;     // system menu, minimise, maximise, status bar, owned
inline constexpr int kAnchoEditor = 659, kAltoEditor = 420;
inline constexpr int kOpcionesEditor = 8388704;        // kit editor look of a file
inline constexpr int kOpcionesEditorNuevo = 25165920;  // kit editor look of a new document
inline constexpr std::string_view kTiposEditor =
    "Todos los archivos (*.*)|*.*|Datos Pontrek (*.ptk)|*.ptk|Resultados (*.rst)|*.rst|Avisos (*.avs)|*.avs|"
    "Errores (*.err)|*.err|Temporales (*.tmp)|*.tmp||";
inline constexpr std::string_view kNuevo = "Nuevo";      // name of a new document
inline constexpr std::string_view kTeclado = "teclado";  // console input: no model data file yet

// The registered windows, by file (indices of Editores.registradas).
enum class Registro { datos, listado, evolucion, errores, avisos, nuevo };

// The name of the model file to load (the file dialogs of "Cargar datos" and "Abrir archivo" write it;
// loads and reloads read it).
struct NombreCarga {
    store::Texto<256> archivo{"Nuevo"};
};
extern NombreCarga nombre_carga;

// Messages (mode ATENCION_NoA).
namespace mensaje_editores {
inline constexpr std::string_view kMaximoVentanas = "Número máximo de ventanas de edición abiertas";
inline constexpr std::string_view kSinDatos = "No hay archivo de datos del modelo más reciente";
inline constexpr std::string_view kNoExiste = "No existe el archivo de datos: ";        // + the name
inline constexpr std::string_view kSinArchivo = "No hay archivo asociado a ventana: ";  // + handle (I4)
inline constexpr std::string_view kErrorEditar = "** ERROR ** En EditarArchivo";
inline constexpr std::string_view kErrorSeleccion = "Error al seleccionar archivo";
inline constexpr std::string_view kErrorEditarArchivo = "Error al editar archivo";
}  // namespace mensaje_editores

// --- editores.cpp ---
// EditarArchivo = EDITAR ARCHIVO: shows a file (or, with "Refresco", the file of a layout text window)
// in an editor window.
void EditarArchivo(std::string_view archivo, int& ventana);
// RegistroEditores = REGISTRO de EDITORES: "ABRIR" registers the window that shows a file, "CERRAR"
// gives the file of a closing window and enables its menu items again.
void RegistroEditores(store::Texto<256>& archivo, std::string_view modo, int ventana);
// RefrescaEditores = REFRESCA los EDITORES: reloads the files of the layout text windows.
void RefrescaEditores();
// SeleccionArchivo = SELECCION de ARCHIVO: the open-file dialog by kind ("DISE", "ANAL", "GRAF", other).
void SeleccionArchivo(std::string_view tipo, store::Texto<256>& archivo);
// SeleccionDirectorio = SELECCION de DIRECTORIO: the folder dialog on a folder, with a title (the
// working-folder choice of iniFichsES).
void SeleccionDirectorio(std::string& carpeta, std::string_view titulo);

// --- editores_ordenes.cpp ---
// OrdenEditores = ORDENes de EDITORES: the file commands that open editor windows (40073, 40081,
// 40092, 4008, 40082, 40158, 40037) and the command editor (40243); false for any other command.
[[nodiscard]] bool OrdenEditores(int orden);

}  // namespace app
