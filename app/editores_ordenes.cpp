// app/editores_ordenes.cpp: the menu commands that open editor windows ("A&brir archivo ...", "&Datos
// Modelo", "Datos y &Resultados Análisis", "&Información evolución", "Datos y Resultados
// &Optimización", "&Errores", "&Avisos") and the command editor ("Editor &Comandos"). Called by the
// files group of the dispatcher; calls EditarArchivo, SeleccionArchivo and the command editor of the
// input language.
// Blocks: reads Ficheros and VentanasMarco (the layout's text windows); writes NombreCarga, IESTADO.
#include <algorithm>
#include <string_view>

#include "app/app.h"
#include "input/input.h"

namespace app {

namespace {

constexpr int kOrdenDatosModelo = 40081;
constexpr int kOrdenEditorComandos = 40243;

// A command that opens one of the problem's files: the file, the layout text window it names (0: a new
// window) and the message when the file cannot be shown.
struct OrdenArchivo {
    int orden;
    store::Texto<256> store::Ficheros::*archivo;
    int ventana_texto;
    std::string_view error;
};
constexpr OrdenArchivo kOrdenes[] = {
    {kOrdenDatosModelo, &store::Ficheros::NFENT, 1,
     "Error al abrir el archivo de datos del modelo más reciente"},
    {40092, &store::Ficheros::NFSAL, 2, "Error al abrir el archivo de resultados"},
    {4008, &store::Ficheros::NFEVD, 3, "Error al abrir el archivo de evolución"},
    {40082, &store::Ficheros::NFEVD, 0, "Error al abrir el archivo de evolución"},
    {40158, &store::Ficheros::NFERR, 0, "Error al abrir el archivo de errores"},
    {40037, &store::Ficheros::NFAVS, 0, "Error al abrir el archivo de avisos"},
};

// Shows the arrow cursor for the scope and puts the cursor it found back at its end.
class CursorFlecha {
  public:
    CursorFlecha() : guardado_(kit::cursor()) { kit::fija_cursor(kit::kCursorFlecha); }
    ~CursorFlecha() { kit::fija_cursor(guardado_); }
    CursorFlecha(const CursorFlecha&) = delete;
    CursorFlecha& operator=(const CursorFlecha&) = delete;

  private:
    int guardado_;
};

// A failure of the command: its message, and the state word back to 0 so the main loop goes on.
void falla(std::string_view mensaje) {
    store::AVISOS("ATENCION_NoA", mensaje);
    store::estado_general.IESTADO = 0;
}

void abre_archivo_problema(const OrdenArchivo& o) {
    const CursorFlecha cursor;
    const auto& nombre = store::ficheros.*o.archivo;
    if (o.orden == kOrdenDatosModelo && nombre == kTeclado) {
        store::AVISOS("ATENCION_NoA", mensaje_editores::kSinDatos);
        return;
    }
    int ventana = 0;
    if (o.ventana_texto > 0)
        ventana = std::max(ventanas_marco.textos[static_cast<std::size_t>(o.ventana_texto - 1)], 0);
    EditarArchivo(nombre.recortado(), ventana);
    if (store::estado_general.IESTADO != 0) falla(o.error);
}

// The dialog answers into a copy: a cancelled or failed choice leaves the load name, which the reload
// ("Actualizar modelo") and the output files' names rely on, as it was.
void abre_archivo() {
    const CursorFlecha cursor;
    store::Texto<256> elegido = nombre_carga.archivo;
    SeleccionArchivo("TODO", elegido);
    const std::int32_t estado = store::estado_general.IESTADO;
    if (estado == 1) {
        falla(mensaje_editores::kErrorSeleccion);
        return;
    }
    store::estado_general.IESTADO = 0;
    if (estado == 2) return;
    nombre_carga.archivo = elegido;
    int ventana = 0;
    EditarArchivo(nombre_carga.archivo.recortado(), ventana);
    if (store::estado_general.IESTADO != 0) falla(mensaje_editores::kErrorEditarArchivo);
}

}  // namespace

// OrdenEditores = ORDENes de EDITORES: runs a command that opens an editor window.
//   orden [in] 40073 "A&brir archivo ...": the file dialog ("TODO") on the load name, whose choice
//              becomes the load name and is shown in a new window; 40081, 40092 and 4008: the model data
//              file, the listing and the evolution file in the layout's text window 1, 2 and 3; 40082,
//              40158 and 40037: the evolution, errors and warnings files in new windows; 40243 "Editor
//              &Comandos": the command editor, until the user leaves it
// Blocks:  NombreCarga; IESTADO back to 0 after a failure (with the command's message; a cancelled
//          dialog ends silently).
// Returns: true for these commands, false for any other (nothing done).
// Notes:   the arrow cursor is shown while a file is opened. 40081 before any model ("teclado") gives
//          "No hay archivo de datos del modelo más reciente" and opens nothing.
bool OrdenEditores(int orden) {
    if (orden == kOrdenEditorComandos) {
        input::EditorComandos();
        return true;
    }
    if (orden == kOrdenAbrirArchivo) {
        abre_archivo();
        return true;
    }
    for (const OrdenArchivo& o : kOrdenes) {
        if (o.orden != orden) continue;
        abre_archivo_problema(o);
        return true;
    }
    return false;
}

}  // namespace app
