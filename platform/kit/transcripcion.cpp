// platform/kit/transcripcion.cpp: the headless backend's transcript: one line per change of what
// would be on the screen (windows, menus and item states, status bar, cursors, dialogs and field values
// as shown, editors, timers, busy scopes), per script action played, box, common dialog and use of the
// exhaustion policy; and the list of errors of the script (refused or malformed actions), also written
// to the transcript. Called through the headless table's presenta and by guion.cpp and headless.cpp.
// Lines are Windows-1252; a CR LF inside a text is written "\n".
#include "platform/kit/internal.h"

namespace kit::sin_pantalla {

namespace {

// One record for the whole process, held in transcripcion_viva. transcribe turns an event into
// text and anota stores it; error fills both lineas and errores, and a cursor event both lineas
// and cursores.
struct Transcripcion {
    std::vector<std::string> lineas;
    std::vector<std::string> errores;
    std::vector<int> cursores;
};
Transcripcion transcripcion_viva;

std::string n(int valor) { return std::to_string(valor); }

// Field 3 of dialog 12 gives "campo 12/3", the start of each line about a single field.
std::string campo(const Suceso& s) { return "campo " + n(s.dialogo) + "/" + n(s.id); }

// Indexed by the event's valor, which muestra_ventana fills with the number of its Vista: the
// order here must stay that of the enumerators, and valor within 0..3.
constexpr std::string_view kVistas[] = {"normal", "maximizada", "minimizada", "oculta"};
// Also indexed by valor, 0..3; entry 0 is empty, so that a heading made with it has two spaces
// before "en".
constexpr std::string_view kModos[] = {"", "modal", "sin modo", "semimodal"};

// The lines of a dialog just shown: its heading, then every field's value.
void dialogo_mostrado(const Suceso& s) {
    const DialogoVivo* const d = dialogo_vivo(s.dialogo);
    // A dialog no longer in the state leaves no line at all, not even a heading.
    if (d == nullptr) return;
    anota("diálogo " + n(d->id) + " mostrado " + std::string(kModos[static_cast<std::size_t>(s.valor)]) +
          " en " + n(d->x) + "," + n(d->y) + " foco " + n(d->foco) + ": " + comillas(d->titulo));
    // Takes the dialog's own record and those whose padre is the dialog, one level down. Each line
    // carries the id of the page that holds the field: field 3 of page 15 in dialog 12 is written
    // "15/3", not "12/3".
    for (const auto& [id, pagina] : estado_kit.dialogos)
        if (id == d->id || pagina.padre == d->id)
            for (const CampoVivo& c : pagina.campos)
                anota("  " + n(id) + "/" + n(c.id) + " = " + valor_mostrado(c) +
                      (c.activo ? "" : " (desactivado)"));
}

// Builds the one line of an event from its numbers and text; what valor, valor2 and id mean
// depends on clase.
std::string linea(const Suceso& s) {
    const std::string v = "ventana " + n(s.ventana);
    switch (s.clase) {
        case Clase::ventana_abierta: {
            // The rectangle and the parent come from the live record, not from the event, so abre
            // and divide_ventana store the record before they call presenta. Without a record the
            // line still comes out, with an empty rectangle and no panel note.
            const VentanaViva* const w = ventana_viva(s.ventana);
            const Rectangulo r = w == nullptr ? Rectangulo{} : w->exterior;
            const std::string panel = w == nullptr || w->padre < 0
                                          ? std::string()
                                          : " (panel " + n(w->parte) + " de la ventana " + n(w->padre) + ")";
            return v + " abierta: estilo " + n(s.valor) + ", " + n(r.x) + "," + n(r.y) + " " + n(r.ancho) +
                   "x" + n(r.alto) + ", " + comillas(s.texto) + panel;
        }
        case Clase::ventana_dividida:
            // The position is in units of 1/9999 of the client area, not pixels: 5000 in a client
            // area 800 wide makes a first pane of 5000 * 800 / 9999 = 400 pixels.
            return v + " dividida " + (s.valor2 == 0 ? "lado a lado" : "una sobre otra") + " en " +
                   n(s.valor);
        case Clase::division_deshecha:
            // Follows the "cerrada" lines of the panes, since deshace_division closes them, the
            // second first, before it announces this.
            return v + " sin división";
        case Clase::ventana_cerrada:
            // The record is already erased when this event arrives, so only the handle can be
            // used.
            return v + " cerrada";
        case Clase::ventana_vista:
            return v + " " + std::string(kVistas[static_cast<std::size_t>(s.valor)]);
        case Clase::ventana_titulo:
            return v + " título " + comillas(s.texto) + " icono " + n(s.valor);
        case Clase::ventana_borrada:
            return v + " borrada con el color " + n(s.valor);
        case Clase::ventana_tamano:
            // The client size after cambia_tamano has clamped it, without borders or bars.
            return v + " tamaño " + n(s.valor) + "x" + n(s.valor2);
        case Clase::menu_instalado:
            return v + " menú " + n(s.id);
        case Clase::barra_instalada:
            return v + " barra " + n(s.id) + " en la posición " + n(s.valor);
        case Clase::estado_elemento:
            // valor selects which state changed and valor2 is its new value; any valor but
            // kEstadoActivo reads as "marcado".
            return v + " elemento " + n(s.id) + (s.valor == kEstadoActivo ? " activo " : " marcado ") +
                   n(s.valor2);
        case Clase::texto_elemento:
            return v + " elemento " + n(s.id) + " texto " + comillas(s.texto);
        case Clase::menu_emergente:
            return v + " menú emergente " + n(s.id) + " en " + n(s.valor) + "," + n(s.valor2);
        case Clase::panel:
            return "panel " + n(s.id) + ": " + comillas(s.texto);
        case Clase::partes: {
            std::string r = "barra de estado:";
            // The part list is read from estado_kit at this moment, so it must be updated before
            // the event is sent; the event brings only the style.
            for (const int a : estado_kit.partes) r += " " + n(a);
            return r + " (estilo " + n(s.valor) + ")";
        }
        case Clase::paleta:
            // Here id carries the number of entries, not an identifier.
            return "paleta: " + n(s.id) + " entradas";
        case Clase::cursor:
            return "cursor " + n(s.id);
        case Clase::dialogo_cargado:
            return "diálogo " + n(s.dialogo) + " cargado";
        case Clase::dialogo_oculto:
            return "diálogo " + n(s.dialogo) + " oculto";
        case Clase::dialogo_descargado:
            return "diálogo " + n(s.dialogo) + " descargado";
        case Clase::dialogo_titulo:
            return "diálogo " + n(s.dialogo) + " título " + comillas(s.texto);
        case Clase::dialogo_tamano:
            return "diálogo " + n(s.dialogo) + " tamaño " + n(s.valor) + "x" + n(s.valor2);
        case Clase::campo:
            // Unlike captions, the text goes in without comillas, just as the sender wrote it.
            return campo(s) + " = " + s.texto;
        case Clase::campo_activo:
            return campo(s) + " activo " + n(s.valor);
        case Clase::campo_colores:
            return campo(s) + " colores " + n(s.valor) + " " + n(s.valor2);
        case Clase::campo_rango:
            return campo(s) + " rango " + n(s.valor) + " " + n(s.valor2);
        case Clase::campo_foco:
            return campo(s) + " foco";
        case Clase::editor:
            return "editor " + n(s.ventana) + " " + comillas(s.texto) + " (" + n(s.valor) + " caracteres)";
        case Clase::editor_guardado:
            return "editor " + n(s.ventana) + " guardado en " + comillas(s.texto);
        case Clase::linea_orden:
            return "línea de órdenes " + n(s.ventana) + (s.valor == 1 ? " indicador " : " texto ") +
                   comillas(s.texto);
        case Clase::temporizador:
            // An interval of 0 or less means stopped: valor 250 on timer 2 gives "temporizador 2
            // cada 250 ms", valor 0 "temporizador 2 parado".
            return "temporizador " + n(s.id) +
                   (s.valor > 0 ? " cada " + n(s.valor) + " ms" : std::string(" parado"));
        case Clase::ocupado:
            return s.valor != 0 ? "ocupado" : "libre";
        // Both leave the switch and return the event's own text. transcribe diverts
        // dialogo_mostrado before it gets here, because that event needs several lines. With no
        // default label, a compiler that checks switches over enumerations can point out a new
        // Clase left out.
        case Clase::otro:
        case Clase::dialogo_mostrado:
            break;
    }
    return s.texto;
}

}  // namespace

// The single way into lineas, so the order of calls is the order of the transcript.
void anota(std::string linea_) { agrega_historia(transcripcion_viva.lineas, std::move(linea_)); }

void error(std::string texto) {
    // The line and the echo use the text first; the move into errores must stay last, as it leaves
    // texto unspecified. errores keeps it without the "error: " prefix.
    anota("error: " + texto);
    eco_texto(texto);
    transcripcion_viva.errores.push_back(std::move(texto));
}

void transcribe(const Suceso& suceso) {
    if (suceso.clase == Clase::cursor) agrega_historia(transcripcion_viva.cursores, suceso.id);
    if (suceso.clase == Clase::dialogo_mostrado) return dialogo_mostrado(suceso);
    anota(linea(suceso));
}

// Empties the three lists together; references obtained from the functions below remain valid and
// see the emptied lists.
void reinicia_transcripcion() { transcripcion_viva = {}; }

// These return the live lists, not snapshots: a caller that needs the contents after more events
// or a reset must copy them.
const std::vector<std::string>& transcripcion() { return transcripcion_viva.lineas; }
const std::vector<std::string>& errores() { return transcripcion_viva.errores; }
const std::vector<int>& cursores() { return transcripcion_viva.cursores; }

}  // namespace kit::sin_pantalla
