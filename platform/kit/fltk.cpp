// platform/kit/fltk.cpp: the real-window backend's table of operations (FLTK 1.3): the display, the
// queue of messages that FLTK's callbacks feed (the blocking wait is Fl::wait, the pending-message read
// Fl::check), the timers, message boxes, the open-file, folder and colour choosers, the print
// confirmation, the window capture and the texts converted between Windows-1252 and UTF-8. Called by the
// kit's core through the table, which this module (pontrek2024_ventanas.so) gives it at its entry
// (enlaces.cpp), and by the window tests (en_reposo); calls
// fltk_ventanas.cpp and fltk_dialogos.cpp to show each change, and the transcript (transcripcion.cpp), which
// records every change and message here as headless.
#include "platform/kit/fltk.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Color_Chooser.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <memory>

#include "platform/fileio/fileio.h"

namespace kit::ventanas_reales {

namespace {

constexpr double kEsperaMaxima = 0.25;  // seconds an idle wait sleeps before it looks again
constexpr int kTemporizadores = 9;

struct Cola {
    std::deque<Mensaje> mensajes;
    bool pantalla_abierta = false;
    bool esperando = false;  // the program waits for the user's next message (espera_mensaje)
};
Cola cola;

std::string n(int valor) { return std::to_string(valor); }

// --- Timers: Fl::repeat_timeout keeps the interval; a tick is a kind 13 message. ---
void tick(void* datos) {
    const int numero = static_cast<int>(reinterpret_cast<std::intptr_t>(datos));
    const int intervalo = estado_kit.temporizadores[static_cast<std::size_t>(numero)];
    if (intervalo <= 0) return;
    encola({.tipo = kTemporizador, .valor1 = numero});
    Fl::repeat_timeout(intervalo / 1000.0, tick, datos);
}

void temporizador(const Suceso& s) {
    if (s.id < 1 || s.id > kTemporizadores) return;
    void* const datos = reinterpret_cast<void*>(static_cast<std::intptr_t>(s.id));
    Fl::remove_timeout(tick, datos);
    if (s.valor > 0) Fl::add_timeout(s.valor / 1000.0, tick, datos);
}

void presenta(const Suceso& suceso) {
    sin_pantalla::transcribe(suceso);
    switch (suceso.clase) {
        case Clase::temporizador:
            return temporizador(suceso);
        case Clase::dialogo_mostrado:
        case Clase::dialogo_oculto:
        case Clase::dialogo_descargado:
            // A modal or semi-modeless dialog greys the menus and toolbars of the windows while it is
            // shown: every window shows its items again as they stand when it appears or goes.
            presenta_dialogos(suceso);
            return presenta_ventanas({.clase = Clase::ocupado});
        case Clase::dialogo_cargado:
        case Clase::dialogo_titulo:
        case Clase::dialogo_tamano:
        case Clase::campo:
        case Clase::campo_activo:
        case Clase::campo_colores:
        case Clase::campo_rango:
        case Clase::campo_foco:
            return presenta_dialogos(suceso);
        default:
            return presenta_ventanas(suceso);
    }
}

int siguiente_mensaje(Mensaje& mensaje, bool esperar) {
    actualiza_ventanas();
    if (cola.mensajes.empty()) {
        if (esperar) {
            while (cola.mensajes.empty()) {
                cola.esperando = true;
                Fl::wait(kEsperaMaxima);
                cola.esperando = false;
                actualiza_ventanas();
            }
        } else {
            Fl::check();
        }
    }
    if (cola.mensajes.empty()) return 0;
    mensaje = cola.mensajes.front();
    cola.mensajes.pop_front();
    sin_pantalla::anota("mensaje " + n(mensaje.tipo) + " " + n(mensaje.valor1) + " ventana " +
                        n(mensaje.ventana));
    return mensaje.tipo;
}

// --- Message boxes: a small modal window of our own (icon, text, the set's buttons). ---
struct Botonera {
    std::array<const char*, 3> textos;
    int cuantos;
};
Botonera botonera(int botones) {
    switch (botones) {
        case kBotonesAceptarCancelar:
            return {{"Aceptar", "Cancelar", nullptr}, 2};
        case kBotonesSiNo:
            return {{"S\xC3\xAD", "No", nullptr}, 2};
        case kBotonesSiNoCancelar:
            return {{"S\xC3\xAD", "No", "Cancelar"}, 3};
        default:
            return {{"Aceptar", nullptr, nullptr}, 1};
    }
}

struct Icono {
    const char* simbolo;
    Fl_Color color;
};
Icono icono_de(int icono) {
    switch (icono) {
        case kIconoError:
            return {"X", FL_RED};
        case kIconoPregunta:
            return {"?", FL_BLUE};
        case kIconoAtencion:
            return {"!", FL_DARK_YELLOW};
        default:
            return {"i", FL_BLUE};
    }
}

struct Eleccion {
    int* destino;  // where the box keeps the position chosen
    int boton;     // this button's position, 1..3
};
void elige_boton(Fl_Widget* /*boton*/, void* datos) {
    const Eleccion& e = *static_cast<const Eleccion*>(datos);
    *e.destino = e.boton;
}

int caja(int botones, int icono, int defecto, std::string_view texto, std::string_view titulo,
         std::string_view consola) {
    sin_pantalla::eco_caja(titulo, consola.empty() ? texto : consola);
    constexpr int kMargen = 12, kIcono = 40, kBoton = 90, kAltoBoton = 26, kAnchoTexto = 380;
    const std::string mensaje = utf8(texto), cabecera = utf8(titulo);
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    int tw = kAnchoTexto, th = 0;
    fl_measure(mensaje.c_str(), tw, th, 0);
    tw = std::max(tw, 200);
    th = std::max(th, kIcono);
    const Botonera b = botonera(botones);
    const int ancho = 3 * kMargen + kIcono + tw, alto = 3 * kMargen + th + kAltoBoton;
    int eleccion = -1;
    const std::array<Eleccion, 3> elecciones{{{&eleccion, 1}, {&eleccion, 2}, {&eleccion, 3}}};
    Fl_Double_Window ventana(ancho, alto, cabecera.c_str());
    const Icono ic = icono_de(icono);
    auto* const simbolo = new Fl_Box(kMargen, kMargen, kIcono, kIcono, ic.simbolo);
    simbolo->box(FL_THIN_UP_BOX);
    simbolo->labelfont(FL_HELVETICA_BOLD);
    simbolo->labelsize(24);
    simbolo->labelcolor(ic.color);
    auto* const linea = new Fl_Box(2 * kMargen + kIcono, kMargen, tw, th);
    linea->copy_label(mensaje.c_str());
    linea->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    for (int i = 0; i < b.cuantos; ++i) {
        const int x = ancho - (b.cuantos - i) * (kBoton + kMargen);
        Fl_Button* const boton =
            i + 1 == defecto ? new Fl_Return_Button(x, alto - kMargen - kAltoBoton, kBoton, kAltoBoton)
                             : new Fl_Button(x, alto - kMargen - kAltoBoton, kBoton, kAltoBoton);
        boton->label(b.textos[static_cast<std::size_t>(i)]);
        boton->callback(elige_boton, const_cast<Eleccion*>(&elecciones[static_cast<std::size_t>(i)]));
    }
    ventana.end();
    ventana.callback(
        [](Fl_Widget* w, void* datos) {
            *static_cast<int*>(datos) = 0;
            w->hide();
        },
        &eleccion);
    ventana.set_modal();
    muestra_delante(ventana, true);
    bucle_modal(ventana, &eleccion);
    if (eleccion < 0) eleccion = 0;
    sin_pantalla::anota("caja " + comillas(titulo) + " " + comillas(texto) + " -> " + n(eleccion));
    return eleccion;
}

// The kit's filter "description|pattern|...||" as FLTK's file dialog takes it: "description (pattern)"
// items joined by tabs. A description that ends with its pattern in brackets, as the program's do
// ("Datos Pontrek (*.ptk)"), is given as it is, so that the pattern is named once. The filter of every
// file, pattern "*.*" (which here would leave out the names without a dot), is given as "*": FLTK then
// lists it as its own "Todos los archivos (*)" and no second one.
std::string filtro_fl(std::string_view filtro) {
    std::string r;
    std::string descripcion;
    bool es_descripcion = true;
    std::size_t inicio = 0;
    for (std::size_t fin = filtro.find('|'); fin != std::string_view::npos; fin = filtro.find('|', inicio)) {
        const std::string_view parte = filtro.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (parte.empty()) break;
        if (es_descripcion) {
            descripcion = std::string(parte);
        } else {
            if (!r.empty()) r += '\t';
            const std::string nombrado = "(" + std::string(parte) + ")";
            if (parte == "*.*")
                r += '*';
            else if (descripcion.ends_with(nombrado))
                r += utf8(descripcion);
            else
                r += utf8(descripcion) + " " + utf8(nombrado);
        }
        es_descripcion = !es_descripcion;
    }
    return r;
}

// The file dialog is FLTK's own (the desktop's would speak the desktop's language), its texts in
// Spanish; FLTK keeps them as pointers, so they live as long as the program.
void elector_en_espanol() {
    static const std::array<std::string, 19> textos{utf8("Añadir a favoritos"),
                                                    utf8("Todos los archivos (*)"),
                                                    utf8("Filtro propio"),
                                                    utf8("Elija un archivo existente."),
                                                    utf8("Favoritos"),
                                                    utf8("Nombre:"),
                                                    utf8("Sistemas de archivos"),
                                                    utf8("Organizar favoritos"),
                                                    utf8("¿Nombre de la carpeta nueva?"),
                                                    utf8("Carpeta nueva"),
                                                    utf8("Vista previa"),
                                                    utf8("Guardar"),
                                                    utf8("Mostrar:"),
                                                    utf8("Ver ocultos"),
                                                    utf8("Aceptar"),
                                                    utf8("Cancelar"),
                                                    utf8("Sí"),
                                                    utf8("No"),
                                                    utf8("Cerrar")};
    Fl::option(Fl::OPTION_FNFC_USES_GTK, false);
    Fl_File_Chooser::add_favorites_label = textos[0].c_str();
    Fl_File_Chooser::all_files_label = textos[1].c_str();
    Fl_File_Chooser::custom_filter_label = textos[2].c_str();
    Fl_File_Chooser::existing_file_label = textos[3].c_str();
    Fl_File_Chooser::favorites_label = textos[4].c_str();
    Fl_File_Chooser::filename_label = textos[5].c_str();
    Fl_File_Chooser::filesystems_label = textos[6].c_str();
    Fl_File_Chooser::manage_favorites_label = textos[7].c_str();
    Fl_File_Chooser::new_directory_label = textos[8].c_str();
    Fl_File_Chooser::new_directory_tooltip = textos[9].c_str();
    Fl_File_Chooser::preview_label = textos[10].c_str();
    Fl_File_Chooser::save_label = textos[11].c_str();
    Fl_File_Chooser::show_label = textos[12].c_str();
    Fl_File_Chooser::hidden_label = textos[13].c_str();
    fl_ok = textos[14].c_str();
    fl_cancel = textos[15].c_str();
    fl_yes = textos[16].c_str();
    fl_no = textos[17].c_str();
    fl_close = textos[18].c_str();
}

// The name field of a file dialog: what the user types there names a file of the folder the dialog
// shows. FLTK's own handling resolves a relative name against the process's working folder (moving the
// dialog there and the cursor to the start) at every key; the field's handler first puts the dialog's
// folder before a relative name, keeping the cursor and the selection where they were in the text typed,
// and then lets FLTK's handler complete the name as it does for a full path.
struct CampoNombre {
    Fl_File_Chooser* elector;
    Fl_Callback* original;
    void* datos;
};

void nombre_en_carpeta(Fl_Widget* w, void* d) {
    auto* const campo = static_cast<Fl_Input*>(w);
    const CampoNombre& c = *static_cast<const CampoNombre*>(d);
    const std::string texto = campo->value();
    const char* const carpeta = c.elector->directory();
    const bool relativo =
        !texto.empty() && texto.front() != '/' && texto.front() != '~' && texto.front() != '$';
    if (relativo && carpeta != nullptr && carpeta[0] != '\0') {
        std::string delante = carpeta;
        if (!delante.ends_with('/')) delante += '/';
        const int desplazamiento = static_cast<int>(delante.size());
        const int posicion = campo->position(), marca = campo->mark();
        campo->value((delante + texto).c_str());
        campo->position(posicion + desplazamiento, marca + desplazamiento);
    }
    c.original(w, c.datos);
}

// The name field among the dialog's widgets (reached through a public button of the dialog).
Fl_File_Input* campo_nombre(Fl_Group* g) {
    for (int i = 0; g != nullptr && i < g->children(); ++i) {
        if (auto* const f = dynamic_cast<Fl_File_Input*>(g->child(i))) return f;
        if (Fl_File_Input* const f = campo_nombre(g->child(i)->as_group())) return f;
    }
    return nullptr;
}

int elige(int tipo, std::string_view filtro, std::string_view titulo, std::string& ruta) {
    elector_en_espanol();
    const std::string cabecera = utf8(titulo), filtros = filtro_fl(filtro), carpeta = utf8(ruta);
    Fl_File_Chooser elector(carpeta.empty() ? nullptr : carpeta.c_str(),
                            filtros.empty() ? nullptr : filtros.c_str(), tipo, cabecera.c_str());
    elector.preview(0);
    CampoNombre campo{&elector, nullptr, nullptr};
    if (Fl_File_Input* const f = campo_nombre(elector.newButton->window()); f != nullptr && f->callback()) {
        campo.original = f->callback();
        campo.datos = f->user_data();
        f->callback(nombre_en_carpeta, &campo);
    }
    elector.show();
    while (elector.shown()) Fl::wait();
    int resultado = kCancelado;
    if (const char* const elegido = elector.value(); elegido != nullptr && elegido[0] != '\0') {
        ruta = cp1252(elegido);
        resultado = kElegido;
    }
    sin_pantalla::anota("elector " + comillas(titulo) + " -> " + n(resultado));
    return resultado;
}

int elige_archivo(int /*estilo*/, std::string_view filtro, std::string_view titulo, std::string& ruta) {
    return elige(Fl_File_Chooser::SINGLE, filtro, titulo, ruta);
}

int elige_carpeta(int /*estilo*/, std::string_view titulo, std::string& carpeta) {
    return elige(Fl_File_Chooser::DIRECTORY, "", titulo, carpeta);
}

int elige_color(std::string_view titulo, std::int32_t& color) {
    const int c = color < 0 ? 0 : color;
    uchar r = static_cast<uchar>(c & 255), g = static_cast<uchar>((c >> 8) & 255),
          b = static_cast<uchar>((c >> 16) & 255);
    const std::string cabecera = utf8(titulo);
    if (fl_color_chooser(cabecera.c_str(), r, g, b) == 0) return kCancelado;
    color = r + 256 * g + 65536 * b;
    return kElegido;
}

bool confirma_impresion() {
    return caja(kBotonesAceptarCancelar, kIconoPregunta, 1, "\xBFImprimir con las opciones en vigor?",
                "Imprimir", {}) == 1;
}

int ancho_pantalla() { return Fl::w(); }
int alto_pantalla() { return Fl::h(); }
void pitido() { fl_beep(); }

bool captura(int ventana, Imagen& imagen) { return captura_ventana(ventana, false, imagen); }

// Fl::wait returns as soon as FLTK handled an event or a timer fired.
void espera_actividad() {
    actualiza_ventanas();
    if (cola.mensajes.empty()) Fl::wait(kEsperaMaxima);
}

}  // namespace

bool en_reposo() { return cola.esperando && cola.mensajes.empty() && Fl::modal() == nullptr; }

const Operaciones operaciones{
    siguiente_mensaje,  muestra_modal, caja,           elige_archivo, elige_carpeta, elige_color,
    confirma_impresion, presenta,      ancho_pantalla, alto_pantalla, pitido,        captura,
    espera_actividad,   ancho_dialogo, alto_dialogo};

// abre_pantalla = ABRE PANTALLA: opens the X display (XOpenDisplay first: FLTK's own open ends the
// program when it fails). The scheme and colours give the windows a plain, flat look.
bool abre_pantalla() {
    if (cola.pantalla_abierta) return true;
    const char* const nombre = std::getenv("DISPLAY");
    if (nombre == nullptr || *nombre == '\0') return false;
    Display* const pantalla = XOpenDisplay(nombre);
    if (pantalla == nullptr) return false;
    fl_open_display(pantalla);
    Fl::scheme("gtk+");
    Fl::visual(FL_DOUBLE | FL_RGB);
    instala_menus();
    cola.pantalla_abierta = true;
    return true;
}

void encola(const Mensaje& mensaje) { cola.mensajes.push_back(mensaje); }

void vacia_cola() { cola.mensajes.clear(); }

std::string utf8(std::string_view texto) {
    std::string r = fileio::a_utf8(texto);
    for (std::size_t i = r.find("\r\n"); i != std::string::npos; i = r.find("\r\n", i)) r.erase(i, 1);
    return r;
}

std::string cp1252(std::string_view texto) {
    std::string r;
    for (const char c : fileio::de_utf8(texto)) {
        if (c == '\n' && (r.empty() || r.back() != '\r')) r += '\r';
        r += c;
    }
    return r;
}

void bucle_modal(Fl_Window& ventana, const int* fin) {
    while (*fin < 0 && ventana.shown()) {
        actualiza_ventanas();
        Fl::wait(kEsperaMaxima);
    }
    ventana.hide();
}

namespace {

// The part r of an image (r inside it).
Imagen recorta(const Imagen& imagen, const Rectangulo& r) {
    Imagen parte{r.ancho, r.alto, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(r.ancho) * r.alto)};
    for (int fila = 0; fila < r.alto; ++fila)
        std::copy_n(&imagen.rgba[4 * (static_cast<std::size_t>(r.y + fila) * imagen.ancho + r.x)],
                    4 * static_cast<std::size_t>(r.ancho),
                    &parte.rgba[4 * static_cast<std::size_t>(fila) * r.ancho]);
    return parte;
}

// Copies an image into another at (x, y), cut to it.
void pega(const Imagen& encima, int x, int y, Imagen& debajo) {
    for (int fila = std::max(0, -y); fila < encima.alto && y + fila < debajo.alto; ++fila)
        for (int col = std::max(0, -x); col < encima.ancho && x + col < debajo.ancho; ++col)
            std::copy_n(&encima.rgba[4 * (static_cast<std::size_t>(fila) * encima.ancho + col)], 4,
                        &debajo.rgba[4 * (static_cast<std::size_t>(y + fila) * debajo.ancho + x + col)]);
}

Rectangulo interseccion(const Rectangulo& a, const Rectangulo& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const int derecha = std::min(a.x + a.ancho, b.x + b.ancho), abajo = std::min(a.y + a.alto, b.y + b.alto);
    return {x, y, std::max(0, derecha - x), std::max(0, abajo - y)};
}

// A shown window's rectangle on the screen.
Rectangulo en_pantalla(Fl_Window& w) {
    int x = 0, y = 0;
    Window hija = 0;
    XTranslateCoordinates(fl_display, fl_xid(&w), RootWindow(fl_display, fl_screen), 0, 0, &x, &y, &hija);
    return {x, y, w.w(), w.h()};
}

// The composed picture of a window on the screen.
struct Foto {
    Imagen imagen;
    int x = 0, y = 0;  // its top-left corner on the screen
};

void compone_hijas(Fl_Group& g, int x, int y, const Rectangulo& vista, Foto& foto);

// Pastes into the picture a window whose top-left corner is (x, y) of the screen, seen through vista
// (the part of the screen the windows it is nested in leave it): its own pixels (an OpenGL window's
// last frame from its context, any other drawn apart), then the windows nested in it.
void compone(Fl_Window& w, int x, int y, const Rectangulo& vista, Foto& foto) {
    const Rectangulo r = interseccion(vista, {x, y, w.w(), w.h()});
    Imagen i;
    if (r.ancho < 1 || r.alto < 1 || !(es_ventana_gl(&w) ? lee_gl(&w, i) : dibuja_aparte(w, i))) return;
    if (i.ancho < w.w() || i.alto < w.h()) return;
    pega(recorta(i, {r.x - x, r.y - y, r.ancho, r.alto}), r.x - foto.x, r.y - foto.y, foto.imagen);
    compone_hijas(w, x, y, r, foto);
}

// The windows nested in a group whose window's top-left corner is (x, y) of the screen, in their
// stacking order (FLTK's order of children: the later one is over), at any depth of plain groups.
void compone_hijas(Fl_Group& g, int x, int y, const Rectangulo& vista, Foto& foto) {
    for (int k = 0; k < g.children(); ++k) {
        Fl_Widget* const hijo = g.child(k);
        if (!hijo->visible()) continue;
        if (Fl_Window* const w = hijo->as_window()) {
            if (w->shown()) compone(*w, x + w->x(), y + w->y(), vista, foto);
        } else if (Fl_Group* const grupo = hijo->as_group()) {
            compone_hijas(*grupo, x, y, vista, foto);
        }
    }
}

// The part of the screen a window may show: its rectangle, cut by every window it is nested in.
Rectangulo vista_de(Fl_Window& w) {
    Rectangulo vista = en_pantalla(w);
    for (Fl_Window* p = w.window(); p != nullptr; p = p->window())
        vista = interseccion(vista, en_pantalla(*p));
    return vista;
}

void compone_encima(Fl_Window* w, Foto& foto) {
    if (w == nullptr || w->parent() != nullptr || !w->shown() || !w->visible()) return;
    const Rectangulo r = en_pantalla(*w);
    compone(*w, r.x, r.y, vista_de(*w), foto);
}

}  // namespace

// dibuja_aparte = DIBUJA APARTE: a plain window drawn anew into an offscreen pixmap and read back: what
// FLTK shows of it, whatever covers it on the screen (a top-level window may lie under another one),
// without the windows nested in it (FLTK's drawing of a group leaves them to themselves). Not
// fl_read_image on the window: that read pastes OpenGL subwindows over it itself, drawn again in
// whatever context is current and, for nested windows, at wrong places.
bool dibuja_aparte(Fl_Window& w, Imagen& imagen) {
    w.make_current();
    const Fl_Offscreen pixmap = fl_create_offscreen(w.w(), w.h());
    const uchar danos = w.damage();
    std::unique_ptr<uchar[]> rgb;
    {
        fl_begin_offscreen(pixmap);
        w.clear_damage(FL_DAMAGE_ALL);  // the whole window, not only what changed
        static_cast<Fl_Widget&>(w).draw();
        rgb.reset(fl_read_image(nullptr, 0, 0, w.w(), w.h()));
        fl_end_offscreen();
    }
    w.clear_damage(danos);
    fl_delete_offscreen(pixmap);
    if (!rgb) return false;
    const auto n = static_cast<std::size_t>(w.w()) * static_cast<std::size_t>(w.h());
    Imagen i{w.w(), w.h(), std::vector<std::uint8_t>(4 * n)};
    for (std::size_t p = 0; p < n; ++p) {
        std::copy_n(&rgb[3 * p], 3, &i.rgba[4 * p]);
        i.rgba[4 * p + 3] = 255;
    }
    imagen = std::move(i);
    return true;
}

// captura_ventana = CAPTURA VENTANA: the pixels of a window as the screen shows it: the whole FLTK
// window, or its client area. Every window nested in it (panes, child windows, OpenGL windows, at any
// depth) is read on its own and pasted at its place, once, in stacking order. The whole frame also
// shows the top-level windows over it (owned windows, in the order they were opened, then the
// modeless dialogs), as the screen does.
bool captura_ventana(int ventana, bool completa, Imagen& imagen) {
    actualiza_ventanas();
    Fl_Window* const w = ventana_fl(ventana);
    if (w == nullptr || !w->shown() || !w->visible()) return false;
    constexpr int kVueltas = 5;  // let the server map and expose the windows and FLTK draw them
    for (int i = 0; i < kVueltas; ++i) {
        Fl::wait(0.02);
        Fl::flush();
        XSync(fl_display, False);
    }
    // The client area the kit recorded can still be that of the size before a resize FLTK has not yet
    // reported: only its part inside the window is read.
    const Rectangulo r = interseccion(completa ? Rectangulo{0, 0, w->w(), w->h()} : cliente_fl(ventana),
                                      Rectangulo{0, 0, w->w(), w->h()});
    if (r.ancho < 1 || r.alto < 1) return false;
    const Rectangulo sitio = en_pantalla(*w);
    Foto foto{{w->w(), w->h(), std::vector<std::uint8_t>(4 * static_cast<std::size_t>(w->w()) * w->h())},
              sitio.x,
              sitio.y};
    compone(*w, sitio.x, sitio.y, vista_de(*w), foto);
    if (ventana == 0 && completa) {
        for (const auto& [otra, v] : estado_kit.ventanas)
            if (otra != 0) compone_encima(ventana_fl(otra), foto);
        for (const auto& [id, d] : estado_kit.dialogos)
            if (d.mostrado) compone_encima(dialogo_fl(id), foto);
    }
    imagen = completa ? std::move(foto.imagen) : recorta(foto.imagen, r);
    return true;
}

}  // namespace kit::ventanas_reales
