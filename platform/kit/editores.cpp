// platform/kit/editores.cpp: text editors in windows: a file (or an empty, unnamed text) loaded into
// the current window, its text replaced, inserted into and read, saved; the command line of the
// command editor; the editor's own commands (new, open, save, save as); and the reading and writing of
// whole text files that the editors and the headless script use. Called by the application frame's
// editor windows, the messages window and the command editor. Calls fileio's encodings, the backend's
// file dialog. Touches VentanaViva::editor, archivo, texto, tipos, indicador, orden.
// Inside the kit an editor's lines end in CR LF; files are written in UTF-8 with LF line ends and read
// in UTF-8 or Windows-1252 (each line on its own, as fileio reads records); a save the system refuses
// is kept among fileio's failed writes (the program names it), through the kit's whole-file write.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/fileio/fileio.h"
#include "platform/kit/graficos_internos.h"
#include "platform/kit/internal.h"

namespace kit {

namespace {

constexpr std::string_view kFinLinea = "\r\n";
constexpr int kNuevo = 32101, kAbrir = 32103, kGuardar = 32104, kGuardarComo = 32105;
constexpr int kEstiloAbrir = 2, kEstiloGuardar = 4;  // styles of the file dialog the editor asks for

VentanaViva* editor_actual() {
    VentanaViva* const v = ventana_viva(estado_kit.actual);
    return v != nullptr && v->editor ? v : nullptr;
}

std::string sin_blancos_finales(std::string_view texto) {
    const std::size_t fin = texto.find_last_not_of(' ');
    return std::string(fin == std::string_view::npos ? std::string_view() : texto.substr(0, fin + 1));
}

void muestra_texto(int ventana, const VentanaViva& v) {
    presenta({.clase = Clase::editor,
              .ventana = ventana,
              .valor = static_cast<int>(v.texto.size()),
              .texto = v.archivo});
}

// Loads a file into an editor window: 0 done, 1 the file cannot be read (empty text under that name).
int carga(int ventana, VentanaViva& v, std::string_view archivo) {
    v.editor = true;
    v.archivo = sin_blancos_finales(archivo);
    v.texto.clear();
    const bool leido = v.archivo.empty() || lee_archivo_texto(v.archivo, kFinLinea, v.texto);
    muestra_texto(ventana, v);
    return leido ? 0 : 1;
}

int guarda(int ventana, VentanaViva& v) {
    if (v.archivo.empty()) return 1;
    if (!escribe_archivo_texto(v.archivo, v.texto)) return 2;
    presenta({.clase = Clase::editor_guardado, .ventana = ventana, .texto = v.archivo});
    return 0;
}

}  // namespace

bool lee_archivo_texto(std::string_view ruta, std::string_view fin, std::string& texto) {
    std::error_code ec;
    if (std::filesystem::is_directory(fileio::a_utf8(ruta), ec)) return false;  // its read would throw
    std::ifstream f(fileio::a_utf8(ruta), std::ios::binary);
    if (!f) return false;
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) return false;
    texto.clear();
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t j = bytes.find('\n', i);
        std::string_view linea(bytes.data() + i, (j == std::string::npos ? bytes.size() : j) - i);
        if (linea.ends_with('\r')) linea.remove_suffix(1);
        texto += fileio::de_utf8(linea);
        if (j == std::string::npos) break;
        texto += fin;
        i = j + 1;
    }
    return true;
}

bool escribe_archivo_texto(std::string_view ruta, std::string_view texto) {
    std::string lf;
    for (std::size_t i = 0; i < texto.size(); ++i)
        if (!(texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n')) lf += texto[i];
    return detalle::escribe_archivo(ruta, fileio::a_utf8(lf)) == 0;  // a refusal is kept with its reason
}

// edita_archivo = EDITA ARCHIVO: the current window becomes a text editor of the file (blank name: an
// empty, unnamed text), with a menu (0: the window's stays) and a file-type list for its own open and
// save commands; opciones are the editor's look and are kept by the real-window backend only. A window
// created hidden is shown: it was made to become an editor (the messages window is one).
// Returns: 0 done; 1 the file cannot be read (the editor shows an empty text under its name); -1 no window.
int edita_archivo(std::string_view archivo, int menu, int /*opciones*/, std::string_view tipos) {
    VentanaViva* const v = ventana_viva(estado_kit.actual);
    if (v == nullptr) return -1;
    v->tipos = tipos;
    if (menu != 0) static_cast<void>(instala_menu(menu));
    if (v->vista == Vista::oculta) muestra_ventana(Vista::normal);
    return carga(estado_kit.actual, *v, archivo);
}

void pon_texto_editor(std::string_view texto) {
    VentanaViva* const v = editor_actual();
    if (v == nullptr) return;
    v->texto = texto;
    muestra_texto(estado_kit.actual, *v);
}

// inserta_texto_editor = INSERTA TEXTO en el EDITOR before the character at 1-based `posicion` (brought
// into 1..length + 1, so that length + 1 appends).
void inserta_texto_editor(std::string_view texto, int posicion) {
    VentanaViva* const v = editor_actual();
    if (v == nullptr) return;
    const auto n = static_cast<int>(v->texto.size());
    v->texto.insert(static_cast<std::size_t>(std::clamp(posicion, 1, n + 1) - 1), texto);
    muestra_texto(estado_kit.actual, *v);
}

std::string texto_editor() {
    const VentanaViva* const v = editor_actual();
    return v == nullptr ? std::string() : v->texto;
}

int longitud_editor() {
    const VentanaViva* const v = editor_actual();
    return v == nullptr ? 0 : static_cast<int>(v->texto.size());
}

std::string archivo_editor() {
    const VentanaViva* const v = editor_actual();
    return v == nullptr ? std::string() : v->archivo;
}

// guarda_editor = GUARDA EDITOR: writes the current editor's text to its file.
// Returns: 0 done; 1 the editor has no file name (or the window no editor); 2 the file cannot be written.
int guarda_editor() {
    VentanaViva* const v = editor_actual();
    return v == nullptr ? 1 : guarda(estado_kit.actual, *v);
}

void indicador_orden(std::string_view indicador) {
    VentanaViva* const v = ventana_viva(estado_kit.actual);
    if (v == nullptr) return;
    v->indicador = indicador;
    presenta({.clase = Clase::linea_orden, .ventana = estado_kit.actual, .valor = 1, .texto = v->indicador});
}

void pon_orden(std::string_view orden) {
    VentanaViva* const v = ventana_viva(estado_kit.actual);
    if (v == nullptr) return;
    v->orden = orden;
    presenta({.clase = Clase::linea_orden, .ventana = estado_kit.actual, .valor = 0, .texto = v->orden});
}

std::string lee_orden() {
    const VentanaViva* const v = ventana_viva(estado_kit.actual);
    return v == nullptr ? std::string() : v->orden;
}

bool orden_editor(int orden, int ventana) {
    VentanaViva* const v = ventana_viva(ventana);
    if (v == nullptr || !v->editor || orden < kOrdenEditorPrimera || orden > kOrdenEditorUltima) return false;
    std::string ruta = v->archivo;
    switch (orden) {
        case kNuevo:
            static_cast<void>(carga(ventana, *v, ""));
            break;
        case kAbrir:
            if (operaciones().elige_archivo(kEstiloAbrir, v->tipos, "Abrir", ruta) == kElegido)
                static_cast<void>(carga(ventana, *v, ruta));
            break;
        case kGuardar:
            static_cast<void>(guarda(ventana, *v));
            break;
        case kGuardarComo:
            if (operaciones().elige_archivo(kEstiloGuardar, v->tipos, "Guardar como", ruta) == kElegido) {
                v->archivo = ruta;
                static_cast<void>(guarda(ventana, *v));
            }
            break;
        default:
            presenta({.clase = Clase::otro,
                      .ventana = ventana,
                      .id = orden,
                      .texto = "orden de editor " + std::to_string(orden) + " en ventana " +
                               std::to_string(ventana)});
    }
    return true;
}

}  // namespace kit
