// platform/kit/fltk_ventanas.cpp: the real windows of the kit's frame, child and owned windows. Each is
// an Fl_Double_Window built to the kit's geometry (ventanas.cpp): a caption strip for a child window
// with a system menu, its menu bar (Fl_Menu_Bar from the menu resource and the items' states), one row
// of toolbars (buttons with the registered 16 x 16 images), the client area, and for the frame its
// status bar. A child window lives inside the frame's client area, a pane inside the client area of the
// window it divides (panes nest as the kit's splits do), with the edge its look asks for. An editor
// window's client area is an
// Fl_Text_Editor, with the command line under it when it has a prompt. Changes of the kit's state mark
// a window for rebuilding; actualiza_ventanas rebuilds the marked ones before each wait. User actions
// become messages (fltk.cpp encola). Called through presenta (fltk.cpp); reads Estado and Recursos.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Menu_Window.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Editor.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "platform/kit/fltk.h"

namespace kit::ventanas_reales {

namespace {

constexpr int kLado = 16;                      // pixels of a toolbar image
constexpr int kBotonBarra = 24;                // a toolbar button
constexpr int kHuecoBarra = 8;                 // a separator between toolbar buttons
constexpr int kAltoOrden = 24;                 // the command line under an editor
constexpr Fl_Color kColorTitulo = 0x2D4B7800;  // RGB 45, 75, 120 as FLTK writes colours
constexpr int kUnidades = 9999;                // status-bar widths are in units of 1/9999 of the bar

bool tiene(int estilo, int bit) { return (estilo & bit) != 0; }

Fl_Color color_fl(std::int32_t color, Fl_Color defecto) {
    if (color < 0) return defecto;
    return fl_rgb_color(static_cast<uchar>(color & 255), static_cast<uchar>((color >> 8) & 255),
                        static_cast<uchar>((color >> 16) & 255));
}

// A key of FLTK as the kit's key code (0: a key the kit does not pass on).
int tecla_kit(int k) {
    switch (k) {
        case FL_Escape:
            return 27;
        case FL_Up:
            return 258;
        case FL_Down:
            return 259;
        case FL_Right:
            return 260;
        case FL_Left:
            return 261;
        default:
            return k < 256 ? k : 0;
    }
}

// The box of a client area: a pane's look, flat otherwise.
Fl_Boxtype caja_cliente(const VentanaViva& v) {
    if (v.padre < 0) return FL_FLAT_BOX;
    return v.estilo_panel == kPanelHundido    ? FL_THIN_DOWN_BOX
           : v.estilo_panel == kPanelRealzado ? FL_THIN_UP_BOX
                                              : FL_FLAT_BOX;
}

// The client area: the window's clear colour, and the mouse and keys as messages.
class Cliente : public Fl_Box {
  public:
    Cliente(int ventana, int x, int y, int w, int h) : Fl_Box(x, y, w, h), ventana_(ventana) {
        box(FL_FLAT_BOX);
    }
    int handle(int evento) override {
        return mensaje_de_evento(ventana_, evento, *this, x(), y()) ? 1 : Fl_Box::handle(evento);
    }

  private:
    int ventana_;
};

void redimensionada(int ventana, int x, int y, int ancho, int alto);

// A top-level window: its close box and resizes are messages; a size the user gives it (through the
// window manager) becomes the kit's.
class VentanaFl : public Fl_Double_Window {
  public:
    VentanaFl(int ventana, int x, int y, int w, int h) : Fl_Double_Window(x, y, w, h), ventana_(ventana) {}
    void resize(int x, int y, int w, int h) override {
        const bool cambia = w != this->w() || h != this->h();
        Fl_Double_Window::resize(x, y, w, h);
        if (cambia && shown() && !reconstruyendo) redimensionada(ventana_, x, y, w, h);
    }
    bool reconstruyendo = false;

  private:
    int ventana_;
};

// What is shown for one window.
struct Mostrada {
    Fl_Window* ventana = nullptr;      // the window itself (top level: owned here; child: by the frame)
    Fl_Group* interior = nullptr;      // the frame's client area: parent of the child windows
    std::vector<Fl_Menu_Item> items;   // the menu bar's items (Fl_Menu_Bar points at them)
    std::deque<std::string> textos;    // the labels of items and tooltips, UTF-8
    std::vector<Fl_Box*> paneles;      // status-bar panels (the frame)
    Fl_Text_Buffer* buffer = nullptr;  // an editor's text (owned by the editor's record)
    Rectangulo cliente;                // client area in the window's coordinates
};

struct ImagenesBarra {
    std::vector<std::string> xpm;  // the strip they were made from
    std::vector<std::unique_ptr<Fl_Image>> normales, grises;
};
struct Ventanas {
    std::map<int, Mostrada> vistas;
    std::map<int, std::unique_ptr<Fl_Text_Buffer>> buffers;  // editors' buffers (they outlive the editors)
    std::map<int, std::unique_ptr<Fl_Window>> propias;       // top-level windows, owned here
    std::set<int> marcadas;                                  // windows to rebuild
    std::map<int, ImagenesBarra> imagenes;                   // toolbar images by toolbar
    std::vector<ImagenesBarra> imagenes_anteriores;          // replaced, kept while buttons may show them
    bool todas = false;                                      // rebuild every window
    bool en_edicion = false;  // the user is typing in an editor: its text is the kit's already
};
Ventanas vivas;

// The editors in a widget let go of their buffers (a buffer may go before its editor is deleted).
void suelta_editores(Fl_Widget* w) {
    if (auto* const editor = dynamic_cast<Fl_Text_Display*>(w)) editor->buffer(nullptr);
    if (Fl_Group* const g = w->as_group())
        for (int i = 0; i < g->children(); ++i) suelta_editores(g->child(i));
}

// Deletes a widget once FLTK is done with it.
void borra(Fl_Widget* w) {
    suelta_editores(w);
    Fl::delete_widget(w);
}

// Measures of a window as the kit computes them (the current window is kept).
Medidas medidas_de(int ventana) {
    const int previa = estado_kit.actual;
    estado_kit.actual = ventana;
    const Medidas m = medidas_ventana();
    estado_kit.actual = previa;
    return m;
}

bool con_barras(const VentanaViva& v) {
    return std::any_of(v.barras.begin(), v.barras.end(), [](int b) { return b != 0; });
}

// The text a command shows: set by fija_texto_menu, else its entry in the window's menu, else in any
// registered menu (a toolbar button of a command that is in no menu of the window), else the text
// registered for a toolbar button.
std::string texto_orden(const VentanaViva& v, int orden) {
    if (const auto e = v.elementos.find(orden); e != v.elementos.end() && !e->second.texto.empty())
        return e->second.texto;
    std::string texto;
    for (const auto& [menu, entradas] : recursos.menus)
        for (const EntradaMenuPropia& e : entradas)
            if (e.orden == orden && (texto.empty() || menu == v.menu)) texto = e.texto;
    const auto boton = recursos.textos_botones.find(orden);
    if (texto.empty() && boton != recursos.textos_botones.end()) texto = boton->second;
    return texto;
}

bool activo(const VentanaViva& v, int orden) {
    const auto e = v.elementos.find(orden);
    const bool propio = e == v.elementos.end() || e->second.activo;
    return propio && orden_permitida(orden) && !dialogo_bloqueante();
}

bool marcado(const VentanaViva& v, int orden) {
    const auto e = v.elementos.find(orden);
    return e != v.elementos.end() && e->second.marcado;
}

// A command chosen in a menu or toolbar of a window: the editor's own run here, others are messages.
void elige_orden(int ventana, int orden) {
    if (!orden_elegible(orden, ventana)) return;
    if (orden_editor(orden, ventana)) return;
    encola({.tipo = kOrden, .valor1 = orden, .ventana = ventana});
}

struct Origen {
    int ventana, orden;
};
std::deque<Origen> origenes;  // user data of menu items and buttons (stable addresses)

void llamada_orden(Fl_Widget* /*w*/, void* datos) {
    const Origen* const o = static_cast<const Origen*>(datos);
    elige_orden(o->ventana, o->orden);
}

void* origen(int ventana, int orden) {
    for (Origen& o : origenes)
        if (o.ventana == ventana && o.orden == orden) return &o;
    origenes.push_back({ventana, orden});
    return &origenes.back();
}

// A label for FLTK: UTF-8, tabs (accelerator columns) as blanks, "/" kept as text.
const char* etiqueta(Mostrada& vista, std::string_view texto) {
    std::string t = utf8(texto);
    std::replace(t.begin(), t.end(), '\t', ' ');
    vista.textos.push_back(std::move(t));
    return vista.textos.back().c_str();
}

// The key a menu text names after its tab ("&Guardar\tCtrl+S"), as FLTK's shortcut: Ctrl and a letter or
// figure; 0 when it names none (the text after the tab is then only shown).
int atajo(std::string_view texto) {
    const std::size_t tab = texto.find('\t');
    if (tab == std::string_view::npos) return 0;
    std::string_view tecla = texto.substr(tab + 1);
    constexpr std::string_view kControl = "Ctrl+";
    if (!tecla.starts_with(kControl)) return 0;
    tecla.remove_prefix(kControl.size());
    if (tecla.size() != 1 || !std::isalnum(static_cast<unsigned char>(tecla[0]))) return 0;
    return FL_CTRL + std::tolower(static_cast<unsigned char>(tecla[0]));
}

// The labels of menu items each menu window has drawn while menus are open: FLTK keeps which menus are
// open to itself, and these tell which items the innermost open menu holds. The items of the menu bars
// carry a label type of their own, drawn as a plain label, that records them.
std::map<Fl_Window*, std::set<const char*>> etiquetas_dibujadas;
constexpr Fl_Labeltype kEtiquetaMenu = FL_FREE_LABELTYPE;

Fl_Label etiqueta_normal(const Fl_Label* l) {
    Fl_Label normal = *l;
    normal.type = FL_NORMAL_LABEL;
    return normal;
}
void dibuja_etiqueta_menu(const Fl_Label* l, int x, int y, int w, int h, Fl_Align alineacion) {
    if (Fl_Window* const v = Fl_Window::current(); v != nullptr && l->value != nullptr)
        etiquetas_dibujadas[v].insert(l->value);
    etiqueta_normal(l).draw(x, y, w, h, alineacion);
}
void mide_etiqueta_menu(const Fl_Label* l, int& w, int& h) { etiqueta_normal(l).measure(w, h); }

// The menu bar's items from the menu resource: popup titles open submenus one level down, an entry
// with neither command nor text is a divider under the item before it.
void construye_items(int ventana, Mostrada& vista, const VentanaViva& v) {
    vista.items.clear();
    const auto m = recursos.menus.find(v.menu);
    if (m == recursos.menus.end()) return;
    std::vector<std::size_t> ultimo;  // the last item of each open level
    int nivel = 0;
    auto cierra_hasta = [&](int hasta) {
        for (; nivel > hasta; --nivel) {
            vista.items.push_back({});
            ultimo.pop_back();
        }
    };
    ultimo.push_back(SIZE_MAX);
    for (const EntradaMenuPropia& e : m->second) {
        cierra_hasta(std::max(e.nivel, 0));
        if (e.orden == 0 && e.texto.empty()) {
            if (ultimo.back() != SIZE_MAX) vista.items[ultimo.back()].flags |= FL_MENU_DIVIDER;
            continue;
        }
        Fl_Menu_Item item{};
        item.labeltype_ = kEtiquetaMenu;
        if (e.orden == 0) {
            item.text = etiqueta(vista, e.texto);
            item.flags = FL_SUBMENU;
        } else {
            const std::string texto = texto_orden(v, e.orden);
            item.shortcut_ = atajo(texto);
            // FLTK writes the shortcut at the item's right itself
            item.text = etiqueta(vista, item.shortcut_ != 0 ? texto.substr(0, texto.find('\t')) : texto);
            item.callback_ = llamada_orden;
            item.user_data_ = origen(ventana, e.orden);
            if (!activo(v, e.orden)) item.flags |= FL_MENU_INACTIVE;
            if (marcado(v, e.orden)) item.flags |= FL_MENU_TOGGLE | FL_MENU_VALUE;
        }
        ultimo.back() = vista.items.size();
        vista.items.push_back(item);
        if (e.orden == 0) {
            ++nivel;
            ultimo.push_back(SIZE_MAX);
        }
    }
    cierra_hasta(0);
    vista.items.push_back({});
}

// The images of a toolbar's buttons: its XPM strip cut into one XPM per button (the pixel rows cut at
// 16-pixel columns), made into pixmaps and their greyed copies for disabled buttons, once for each strip
// registered (a strip registered again under the same number is made anew).
const ImagenesBarra& imagenes_barra(int barra) {
    ImagenesBarra& hechas = vivas.imagenes[barra];
    const auto x = recursos.imagenes_barras.find(barra);
    if (x == recursos.imagenes_barras.end() || x->second.empty() || hechas.xpm == x->second) return hechas;
    if (!hechas.normales.empty()) vivas.imagenes_anteriores.push_back(std::move(hechas));
    hechas = {x->second, {}, {}};
    const std::vector<std::string>& l = x->second;
    int ancho = 0, alto = 0, colores = 0, cpp = 0;
    if (std::sscanf(l[0].c_str(), "%d %d %d %d", &ancho, &alto, &colores, &cpp) != 4 || cpp < 1 ||
        colores < 1 || alto < 1 || l.size() < static_cast<std::size_t>(1 + colores + alto))
        return hechas;
    const auto corte = static_cast<std::size_t>(kLado * cpp);
    for (int b = 0; (b + 1) * kLado <= ancho; ++b) {
        std::vector<std::string> xpm{std::to_string(kLado) + " " + std::to_string(alto) + " " +
                                     std::to_string(colores) + " " + std::to_string(cpp)};
        xpm.insert(xpm.end(), l.begin() + 1, l.begin() + 1 + colores);
        for (int fila = 0; fila < alto; ++fila)
            xpm.push_back(l[static_cast<std::size_t>(1 + colores + fila)].substr(
                static_cast<std::size_t>(b) * corte, corte));
        std::vector<const char*> lineas;
        for (const std::string& s : xpm) lineas.push_back(s.c_str());
        Fl_Pixmap prestada(lineas.data());  // points at the lines: copied before they go
        hechas.normales.emplace_back(prestada.copy());
        hechas.grises.emplace_back(prestada.copy());
        hechas.grises.back()->inactive();
    }
    return hechas;
}

// The toolbars of slots 1..4 in one row from x0, a gap between toolbars.
void construye_barras(int ventana, Mostrada& vista, const VentanaViva& v, int x0, int y0) {
    int x = x0 + 2;
    for (const int barra : v.barras) {
        const auto b = recursos.barras.find(barra);
        if (barra == 0 || b == recursos.barras.end()) continue;
        const auto& imagenes = imagenes_barra(barra);
        std::size_t imagen = 0;
        for (const int orden : b->second) {
            if (orden == 0) {
                x += kHuecoBarra;
                continue;
            }
            auto* const boton = new Fl_Button(x, y0 + 1, kBotonBarra, kBotonBarra);
            boton->box(marcado(v, orden) ? FL_THIN_DOWN_BOX : FL_FLAT_BOX);
            boton->down_box(FL_THIN_DOWN_BOX);
            boton->clear_visible_focus();
            if (imagen < imagenes.normales.size()) {
                boton->image(imagenes.normales[imagen].get());
                boton->deimage(imagenes.grises[imagen].get());
            } else {
                boton->label("@-2square");
            }
            ++imagen;
            std::string consejo = texto_orden(v, orden);
            consejo.erase(std::remove(consejo.begin(), consejo.end(), '&'), consejo.end());
            if (const std::size_t tab = consejo.find('\t'); tab != std::string::npos) consejo.resize(tab);
            boton->tooltip(etiqueta(vista, consejo));
            boton->callback(llamada_orden, origen(ventana, orden));
            if (!activo(v, orden)) boton->deactivate();
            x += kBotonBarra;
        }
        x += kHuecoBarra;
    }
}

constexpr int kLetraPanel = 12;    // label size of a status-bar panel
constexpr int kHolguraPanel = 10;  // pixels of a panel around its text (frame and margins)

// The pixels a status-bar panel needs to show its text whole.
int ancho_texto_panel(const std::string& texto_utf8) {
    fl_font(FL_HELVETICA, kLetraPanel);
    return static_cast<int>(fl_width(texto_utf8.c_str())) + kHolguraPanel;
}

// The widths of the frame's status-bar panels in a bar of `ancho` pixels: each the part the kit's layout
// gives it (1/9999 of the bar; -1 or the last panel the rest), but never narrower than its text; what the
// texts take beyond their parts comes out of the room the other panels have beyond their own texts, in
// proportion to it, so that every panel stays on the bar whole while the bar can hold every text.
std::vector<int> anchos_paneles(const std::vector<int>& partes, const std::vector<int>& minimos, int ancho) {
    std::vector<int> w(partes.size());
    int usado = 0;
    for (std::size_t i = 0; i + 1 < partes.size(); ++i) {
        w[i] = partes[i] < 0 ? 0 : static_cast<int>(static_cast<std::int64_t>(ancho) * partes[i] / kUnidades);
        usado += w[i];
    }
    w.back() = std::max(ancho - usado, 0);
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = std::max(w[i], minimos[i]);
    int exceso = -ancho, holgura = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        exceso += w[i];
        holgura += w[i] - minimos[i];
    }
    if (exceso <= 0 || holgura <= 0) return w;
    int quitado = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const int q = static_cast<int>(static_cast<std::int64_t>(std::min(exceso, holgura)) *
                                       (w[i] - minimos[i]) / holgura);
        w[i] -= q;
        quitado += q;
    }
    for (std::size_t i = 0; i < w.size() && quitado < std::min(exceso, holgura); ++i)
        if (w[i] > minimos[i]) {
            --w[i];
            ++quitado;
        }
    return w;
}

// The status bar: the frame's shows its panels by the kit's layout (anchos_paneles), each with its text;
// another window's is one empty panel (the kit's panels are the frame's).
void construye_estado(int ventana, Mostrada& vista, int x0, int y0, int ancho) {
    vista.paneles.clear();
    std::vector<int> partes = ventana == 0 ? estado_kit.partes : std::vector<int>{};
    if (partes.empty()) partes.push_back(-1);
    std::vector<std::string> textos(partes.size());
    std::vector<int> minimos(partes.size(), 1);
    for (std::size_t i = 0; ventana == 0 && i < partes.size(); ++i) {
        const auto t = estado_kit.paneles.find(static_cast<int>(i) + 1);
        textos[i] = t == estado_kit.paneles.end() ? "" : utf8(" " + t->second);
        if (!textos[i].empty()) minimos[i] = ancho_texto_panel(textos[i]);
    }
    const std::vector<int> anchos = anchos_paneles(partes, minimos, ancho);
    int x = x0;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        auto* const panel = new Fl_Box(x, y0 + 1, std::max(anchos[i], 1), kBarraEstadoAlto - 2);
        panel->box(FL_THIN_DOWN_BOX);
        panel->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
        panel->labelsize(kLetraPanel);
        if (ventana != 0) break;
        panel->copy_label(textos[i].c_str());
        vista.paneles.push_back(panel);
        x += anchos[i];
    }
}

void al_editar(int /*pos*/, int insertados, int borrados, int /*restyled*/, const char* /*deleted*/,
               void* datos) {
    if (insertados == 0 && borrados == 0) return;
    const int ventana = static_cast<int>(reinterpret_cast<std::intptr_t>(datos));
    VentanaViva* const v = ventana_viva(ventana);
    const auto b = vivas.buffers.find(ventana);
    if (v == nullptr || b == vivas.buffers.end() || vivas.en_edicion) return;
    char* const texto = b->second->text();
    v->texto = cp1252(texto);
    std::free(texto);
}

void linea_entrada(Fl_Widget* w, void* datos) {
    const int ventana = static_cast<int>(reinterpret_cast<std::intptr_t>(datos));
    VentanaViva* const v = ventana_viva(ventana);
    if (v == nullptr) return;
    v->orden = cp1252(static_cast<Fl_Input*>(w)->value());
    encola({.tipo = kLineaOrden, .ventana = ventana});
}

// The client area of a window: an editor (with its command line when it has a prompt) or a plain area.
void construye_cliente(int ventana, Mostrada& vista, const VentanaViva& v, const Rectangulo& c) {
    if (!v.editor) {
        auto* const cliente = new Cliente(ventana, c.x, c.y, c.ancho, c.alto);
        cliente->box(caja_cliente(v));
        cliente->color(color_fl(v.fondo, FL_WHITE));
        return;
    }
    const int alto_orden = v.indicador.empty() ? 0 : kAltoOrden;
    auto& buffer = vivas.buffers[ventana];
    if (!buffer) {
        buffer = std::make_unique<Fl_Text_Buffer>();
        buffer->add_modify_callback(al_editar, reinterpret_cast<void*>(static_cast<std::intptr_t>(ventana)));
    }
    vivas.en_edicion = true;
    buffer->text(utf8(v.texto).c_str());
    vivas.en_edicion = false;
    vista.buffer = buffer.get();
    auto* const editor = new Fl_Text_Editor(c.x, c.y, c.ancho, c.alto - alto_orden);
    editor->buffer(buffer.get());
    editor->textfont(FL_COURIER);
    editor->textsize(12);
    editor->box(v.padre >= 0 && v.estilo_panel != kPanelLiso ? FL_DOWN_BOX : FL_FLAT_BOX);
    editor->insert_position(buffer->length());
    editor->show_insert_position();
    if (alto_orden == 0) return;
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    const std::string indicador = utf8(v.indicador);
    const int ancho_indicador = static_cast<int>(fl_width(indicador.c_str())) + 12;
    auto* const linea =
        new Fl_Input(c.x + ancho_indicador, c.y + c.alto - alto_orden, c.ancho - ancho_indicador, alto_orden);
    linea->copy_label(indicador.c_str());
    linea->value(utf8(v.orden).c_str());
    linea->when(FL_WHEN_ENTER_KEY_ALWAYS);
    linea->callback(linea_entrada, reinterpret_cast<void*>(static_cast<std::intptr_t>(ventana)));
}

void cierre(Fl_Widget* /*w*/, void* datos) {
    encola({.tipo = kCierre, .ventana = static_cast<int>(reinterpret_cast<std::intptr_t>(datos))});
}

// Whether a widget is the FLTK window of a kit window (a pane inside the window it divides: a rebuild of
// that window keeps it).
bool es_ventana_kit(const Fl_Widget* w) {
    for (const auto& [ventana, vista] : vivas.vistas)
        if (vista.ventana == w) return true;
    return false;
}

// The heights of a window's menu bar, toolbar row and status bar, pixels (0: it has none).
struct Franjas {
    int menu, barras, estado;
};
Franjas franjas(const VentanaViva& v) {
    return {v.menu != 0 ? kMenu : 0, con_barras(v) ? kFilaBarras : 0,
            tiene(v.estilo, kEstiloBarraEstado) ? kBarraEstadoAlto : 0};
}

// The smallest FLTK window a user may make of a top-level window: the frame keeps room for its menus,
// toolbars, status bar and a model window beside a text window; another window for a menu, its
// toolbar and a readable client area. A window opened smaller keeps its own size as the least.
constexpr int kMarcoMinimo[] = {640, 420}, kVentanaMinima[] = {240, 160};

// A top-level window's new size from the user: the kit takes the client area it leaves (and the place
// of its corner, which a drag of the left or top edge moves), and the program hears of it as a resize.
void redimensionada(int ventana, int x, int y, int ancho, int alto) {
    VentanaViva* const v = ventana_viva(ventana);
    if (v == nullptr) return;
    const Franjas f = franjas(*v);
    cambia_tamano(ventana, ancho, alto - f.menu - f.barras - f.estado);
    const Medidas m = medidas_de(ventana);
    v->exterior.x += x - m.izquierda_cliente;
    v->exterior.y += y + f.menu + f.barras - m.arriba_cliente;
    encola({.tipo = kTamano, .ventana = ventana});
}

// Builds (or builds again) the FLTK window of a handle from the kit's state.
void construye(int ventana) {
    const VentanaViva* const v = ventana_viva(ventana);
    if (v == nullptr) return;
    const bool hija = ventana != 0 && tiene(v->estilo, kEstiloHija);
    Mostrada& vista = vivas.vistas[ventana];
    const Medidas m = medidas_de(ventana);
    const auto [alto_menu, alto_barras, alto_estado] = franjas(*v);
    const int padre = v->padre >= 0 ? v->padre : 0;  // host: the frame, or the window a pane divides
    const int lado = m.izquierda_cliente - m.izquierda;
    Rectangulo r;  // the FLTK window: on the screen, or for a child in its host's window
    if (hija) {
        const Medidas mm = medidas_de(padre);
        const Rectangulo cm = cliente_fl(padre);
        r = {m.izquierda - mm.izquierda_cliente + cm.x, m.arriba - mm.arriba_cliente + cm.y,
             m.ancho + 2 * lado, m.alto + (m.arriba_cliente - m.arriba) + lado + alto_estado};
    } else {
        r = {m.izquierda_cliente, m.arriba_cliente - alto_menu - alto_barras, m.ancho,
             alto_menu + alto_barras + m.alto + alto_estado};
    }
    const Rectangulo c{m.izquierda_cliente - (hija ? m.izquierda : m.izquierda_cliente),
                       m.arriba_cliente - (hija ? m.arriba : r.y), m.ancho, m.alto};
    Fl_Window* w = vista.ventana;
    if (w == nullptr) {
        if (hija) {
            const auto anfitrion = vivas.vistas.find(padre);
            Fl_Group* const g = anfitrion == vivas.vistas.end() ? nullptr
                                : padre == 0                    ? anfitrion->second.interior
                                                                : anfitrion->second.ventana;
            if (g == nullptr) return;
            g->begin();
            w = new Fl_Double_Window(r.x, r.y, r.ancho, r.alto);
            w->end();
            g->end();
        } else {
            auto propia = std::make_unique<VentanaFl>(ventana, r.x, r.y, r.ancho, r.alto);
            w = propia.get();
            w->end();
            // Resizable unless its style fixes the size: the window manager then lets the user drag its
            // edges (FLTK would otherwise give it a least and a largest size equal to the first one).
            if (!tiene(v->estilo, kEstiloTamanoFijo)) {
                const int* const minimo = ventana == 0 ? kMarcoMinimo : kVentanaMinima;
                w->resizable(w);
                w->size_range(std::min(minimo[0], r.ancho), std::min(minimo[1], r.alto));
            }
            vivas.propias[ventana] = std::move(propia);
        }
        w->callback(cierre, reinterpret_cast<void*>(static_cast<std::intptr_t>(ventana)));
        vista.ventana = w;
    }
    if (auto* const vf = dynamic_cast<VentanaFl*>(w)) vf->reconstruyendo = true;
    w->resize(r.x, r.y, r.ancho, r.alto);
    if (auto* const vf = dynamic_cast<VentanaFl*>(w)) vf->reconstruyendo = false;
    // Everything but the frame's client area (which holds the child windows) and an OpenGL window (which
    // holds its context's drawing) is made anew.
    for (int i = w->children() - 1; i >= 0; --i) {
        Fl_Widget* const hijo = w->child(i);
        if (hijo == vista.interior || es_ventana_gl(hijo) || es_ventana_kit(hijo)) continue;
        w->remove(hijo);
        borra(hijo);
    }
    vista.textos.clear();
    vista.cliente = c;
    w->begin();
    if (v->padre >= 0) {
        w->box(FL_FLAT_BOX);
        w->color(color_fl(v->fondo, FL_WHITE));
    } else if (hija) {
        w->box(FL_UP_BOX);
        if (tiene(v->estilo, kEstiloMenuSistema)) {
            auto* const titulo = new Fl_Box(kBorde, kBorde, r.ancho - 2 * kBorde, kTitulo - 1);
            titulo->box(FL_FLAT_BOX);
            titulo->color(kColorTitulo);
            titulo->labelcolor(FL_WHITE);
            titulo->labelfont(FL_HELVETICA_BOLD);
            titulo->labelsize(12);
            titulo->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
            titulo->copy_label(utf8(" " + v->titulo).c_str());
        }
    } else {
        w->copy_label(utf8(v->titulo).c_str());
    }
    if (alto_menu != 0) {
        construye_items(ventana, vista, *v);
        auto* const barra = new Fl_Menu_Bar(c.x, c.y - alto_barras - alto_menu, c.ancho, alto_menu);
        barra->box(FL_FLAT_BOX);
        barra->textsize(13);
        barra->menu(vista.items.data());
    }
    if (alto_barras != 0) {
        auto* const fila = new Fl_Group(c.x, c.y - alto_barras, c.ancho, alto_barras);
        fila->box(FL_THIN_UP_BOX);
        construye_barras(ventana, vista, *v, c.x, c.y - alto_barras);
        fila->end();
    }
    if (ventana == 0) {
        if (vista.interior == nullptr) {
            vista.interior = new Fl_Group(c.x, c.y, c.ancho, c.alto);
            vista.interior->box(FL_FLAT_BOX);
            vista.interior->end();
        }
        vista.interior->resize(c.x, c.y, c.ancho, c.alto);
        vista.interior->color(color_fl(v->fondo, FL_DARK3));
    } else {
        construye_cliente(ventana, vista, *v, c);
    }
    if (alto_estado != 0) construye_estado(ventana, vista, c.x, c.y + c.alto, c.ancho);
    w->end();
    Fl_Group::current(nullptr);  // a child window's end leaves its parent open for new widgets
    coloca_gl(ventana);
    if (ventana == 0 && vista.interior != nullptr) {
        w->remove(vista.interior);  // the client area first, so the bars draw over nothing
        w->insert(*vista.interior, 0);
    }
    if (v->vista == kit::Vista::oculta) {
        w->hide();
    } else if (v->vista == kit::Vista::minimizada && !hija) {
        w->iconize();
    } else if (ventana != 0 && !hija) {
        // An owned window shown already (the "Avisos" window, rebuilt by each message) stays where it
        // is in the stack: showing it again would raise it over the windows opened after it (FLTK
        // raises a shown window it is asked to show).
        if (!tiene(v->estilo, kEstiloPropia) || !w->shown() || !w->visible()) muestra_delante(*w, false);
    } else {
        w->show();
    }
    w->redraw();
}

void marca(int ventana) { vivas.marcadas.insert(ventana); }

void cierra(int ventana) {
    const auto vista = vivas.vistas.find(ventana);
    if (vista == vivas.vistas.end()) return;
    Fl_Window* const w = vista->second.ventana;
    vivas.vistas.erase(vista);
    vivas.marcadas.erase(ventana);
    if (w != nullptr) suelta_editores(w);
    vivas.buffers.erase(ventana);
    if (const auto p = vivas.propias.find(ventana); p != vivas.propias.end()) {
        p->second->hide();
        vivas.propias.erase(p);
    } else if (w != nullptr) {
        w->hide();
        if (w->parent() != nullptr) w->parent()->remove(w);
        Fl::delete_widget(w);
    }
}

void panel(const Suceso& s) {
    const auto vista = vivas.vistas.find(0);
    if (vista == vivas.vistas.end() || s.id < 1 || s.id > static_cast<int>(vista->second.paneles.size()))
        return;
    Fl_Box* const p = vista->second.paneles[static_cast<std::size_t>(s.id) - 1];
    const std::string texto = utf8(" " + s.texto);
    if (p->label() != nullptr && texto == p->label()) return;  // the same text: nothing to draw
    p->copy_label(texto.c_str());
    p->redraw();
    if (ancho_texto_panel(texto) > p->w()) marca(0);  // the panels are laid out again for the longer text
}

// A popup menu at (x, y) of a window: the chosen item is a message like a menu bar's.
void emergente(const Suceso& s) {
    const auto vista = vivas.vistas.find(s.ventana);
    const VentanaViva* const v = ventana_viva(s.ventana);
    if (vista == vivas.vistas.end() || v == nullptr) return;
    VentanaViva copia = *v;
    copia.menu = s.id;
    Mostrada menu;
    construye_items(s.ventana, menu, copia);
    if (menu.items.size() < 2) return;
    const Fl_Menu_Item* lista = menu.items.data();
    if (lista->submenu() && lista->user_data_ == nullptr) lista = lista + 1;  // the popup's own title
    const Rectangulo c = vista->second.cliente;
    const Fl_Menu_Item* const elegido = lista->popup(c.x + s.valor, c.y + s.valor2);
    if (elegido != nullptr && elegido->callback_ != nullptr) elegido->do_callback(nullptr);
}

// The kit's shapes and the program's cursor resources that have a shape of their own: busy (2013), the
// view's rotation (2006) and zoom (2008); any other resource shows a cross.
void cursor(int forma) {
    constexpr int kGiro = 2006, kZoom = 2008, kOcupado = 2013;
    const Fl_Cursor c = forma == kCursorFlecha          ? FL_CURSOR_DEFAULT
                        : forma == kCursorCuatroFlechas ? FL_CURSOR_MOVE
                        : forma == kOcupado             ? FL_CURSOR_WAIT
                        : forma == kGiro                ? FL_CURSOR_HAND
                        : forma == kZoom                ? FL_CURSOR_NS
                                                        : FL_CURSOR_CROSS;
    for (auto& [ventana, p] : vivas.propias) p->cursor(c);
}

}  // namespace

// mensaje_de_evento = MENSAJE DE EVENTO: the mouse and keys of a client area as the kit's messages.
//   ventana [in] the window the area belongs to
//   area    [in] the widget that got the event (it takes the focus on a click)
//   x0, y0  [in] the area's top-left corner in the coordinates FLTK gives the event
// Returns: true when the event became a message (or is one the area takes silently).
bool mensaje_de_evento(int ventana, int evento, Fl_Widget& area, int x0, int y0) {
    const int estado = (Fl::event_state(FL_CTRL) ? 1 : 0) + (Fl::event_state(FL_SHIFT) ? 2 : 0) +
                       (Fl::event_state(FL_BUTTON1) ? 4 : 0) + (Fl::event_state(FL_BUTTON2) ? 8 : 0) +
                       (Fl::event_state(FL_BUTTON3) ? 16 : 0);
    Mensaje m{.valor1 = Fl::event_button(),
              .valor2 = estado,
              .x = Fl::event_x() - x0,
              .y = Fl::event_y() - y0,
              .ventana = ventana};
    switch (evento) {
        case FL_PUSH:
            m.tipo = kRatonPulsado;
            area.take_focus();
            break;
        case FL_RELEASE:
            m.tipo = kRatonSoltado;
            break;
        case FL_MOVE:
        case FL_DRAG:
            m.tipo = kRatonMovido;
            m.valor1 = 0;
            break;
        case FL_MOUSEWHEEL:
            m.tipo = kRatonPulsado;
            m.valor1 = Fl::event_dy() < 0 ? 4 : 5;
            break;
        case FL_KEYBOARD:
            // Alt with a letter is the menu bar's: FLTK offers the key to it as a shortcut, and it opens
            // the menu whose letter is underlined.
            if (Fl::event_state(FL_ALT)) return false;
            m.tipo = kTecla;
            m.valor1 = tecla_kit(Fl::event_key());
            if (m.valor1 == 0) return false;
            break;
        case FL_ENTER:
        case FL_LEAVE:
        case FL_FOCUS:
        case FL_UNFOCUS:
            return true;
        default:
            return false;
    }
    encola(m);
    return true;
}

namespace {

// The underlined letter that the innermost open menu of a menu bar has for the key c (either case), as
// that menu writes it; 0 when it has none among its active items. The innermost menu is the one whose
// items lie deepest in their menu bar.
char letra_del_menu_interior(char c) {
    std::map<const char*, std::pair<int, const Fl_Menu_Item*>> items;  // by label: depth and item
    for (const auto& [id, vista] : vivas.vistas) {
        int nivel = 0;
        for (const Fl_Menu_Item& item : vista.items) {
            if (item.text == nullptr) {
                --nivel;
                continue;
            }
            items[item.text] = {nivel, &item};
            if (item.submenu()) ++nivel;
        }
    }
    int hondo = -1;
    const std::set<const char*>* interior = nullptr;
    for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
        const auto dibujadas = etiquetas_dibujadas.find(w);
        if (dynamic_cast<Fl_Menu_Window*>(w) == nullptr || dibujadas == etiquetas_dibujadas.end()) continue;
        for (const char* const t : dibujadas->second)
            if (const auto i = items.find(t); i != items.end() && i->second.first > hondo) {
                hondo = i->second.first;
                interior = &dibujadas->second;
            }
    }
    if (interior == nullptr) return 0;
    const int buscada = std::tolower(static_cast<unsigned char>(c));
    for (const char* const t : *interior) {
        const auto i = items.find(t);
        const unsigned subrayada = Fl_Widget::label_shortcut(t);
        if (i != items.end() && i->second.first == hondo && i->second.second->active() && subrayada < 128 &&
            std::tolower(static_cast<int>(subrayada)) == buscada)
            return static_cast<char>(subrayada);
    }
    return 0;
}

// reparte_evento = REPARTE un EVENTO: FLTK's own dispatch, but for a letter typed while a menu bar's menus
// are open. FLTK offers such a key to the open menus from the innermost out, matching an item's
// underlined letter only in the case it is written, and tries the key's other case only after every
// open menu failed: in the submenu Tablas, "a" went past its "&Análisis ..." to the "M&atrices ..." of the
// menu above. The key is given in the case the innermost menu writes its letter, so that menu takes it
// first; a letter it lacks goes on to the menus above as before.
int reparte_evento(int evento, Fl_Window* ventana) {
    if (dynamic_cast<Fl_Menu_Window*>(Fl::grab()) == nullptr) {
        etiquetas_dibujadas.clear();  // no menu is open: the windows recorded are gone or go
        return Fl::handle_(evento, ventana);
    }
    const bool letra = evento == FL_KEYBOARD && Fl::event_length() == 1 &&
                       Fl::event_state(FL_CTRL | FL_ALT | FL_META) == 0 &&
                       std::isalpha(static_cast<unsigned char>(Fl::event_text()[0])) != 0;
    const char propia = letra ? letra_del_menu_interior(Fl::event_text()[0]) : '\0';
    if (propia == '\0' || propia == Fl::event_text()[0]) return Fl::handle_(evento, ventana);
    char texto[2] = {propia, '\0'};  // FLTK may write the case it tries next into it
    char* const dado = Fl::e_text;
    Fl::e_text = texto;
    const int tomado = Fl::handle_(evento, ventana);
    Fl::e_text = dado;
    return tomado;
}

}  // namespace

// instala_menus = INSTALA los MENUS: the menu items' label type and FLTK's dispatch of events
// (reparte_evento).
void instala_menus() {
    Fl::set_labeltype(kEtiquetaMenu, dibuja_etiqueta_menu, mide_etiqueta_menu);
    Fl::event_dispatch(reparte_evento);
}

void presenta_ventanas(const Suceso& s) {
    switch (s.clase) {
        case Clase::ventana_abierta:
        case Clase::ventana_vista:
        case Clase::ventana_titulo:
        case Clase::ventana_borrada:
        case Clase::ventana_tamano:
        case Clase::menu_instalado:
        case Clase::barra_instalada:
        case Clase::estado_elemento:
        case Clase::texto_elemento:
        case Clase::editor:
        case Clase::linea_orden:
        case Clase::ventana_dividida:
        case Clase::division_deshecha:
            if (s.clase == Clase::ventana_tamano || s.clase == Clase::ventana_vista)
                vivas.todas =
                    vivas.todas || s.ventana == 0 || paneles(s.ventana).primero >= 0;  // children move
            return marca(s.ventana);
        case Clase::ventana_cerrada:
            if (s.ventana == 0) return cierra_todas();
            return cierra(s.ventana);
        case Clase::panel:
            return panel(s);
        case Clase::partes:
            return marca(0);
        case Clase::ocupado:
            vivas.todas = true;
            return;
        case Clase::menu_emergente:
            actualiza_ventanas();
            return emergente(s);
        case Clase::cursor:
            return cursor(s.id);
        default:
            return;
    }
}

// actualiza_ventanas = ACTUALIZA VENTANAS: rebuilds the windows whose state changed, the frame first
// (its children are placed in it).
void actualiza_ventanas() {
    if (vivas.todas)
        for (const auto& [ventana, v] : estado_kit.ventanas) vivas.marcadas.insert(ventana);
    vivas.todas = false;
    while (!vivas.marcadas.empty()) {
        const int ventana = *vivas.marcadas.begin();
        vivas.marcadas.erase(vivas.marcadas.begin());
        construye(ventana);
    }
    actualiza_rejillas();
}

Fl_Window* ventana_fl(int ventana) {
    const auto v = vivas.vistas.find(ventana);
    return v == vivas.vistas.end() ? nullptr : v->second.ventana;
}

Rectangulo cliente_fl(int ventana) {
    const auto v = vivas.vistas.find(ventana);
    return v == vivas.vistas.end() ? Rectangulo{} : v->second.cliente;
}

// muestra_delante = MUESTRA DELANTE: shows a top-level window other than the frame in front of the frame.
// FLTK makes a non-modal (or modal) window transient for the window it last brought forward, so the frame
// is brought there first: the window manager then keeps the window above the frame whatever raises the
// frame later (its rebuilds show it again), and gives it the focus. With centra it is centred on the
// frame (on the screen while no frame is shown); wherever it was placed, it is kept on the screen.
void muestra_delante(Fl_Window& w, bool centra) {
    Fl_Window* const marco = ventana_fl(0);
    const bool con_marco = marco != nullptr && marco != &w && marco->shown() && marco->visible();
    int x = w.x(), y = w.y();
    if (centra) {
        x = (con_marco ? marco->x() + marco->w() / 2 : Fl::x() + Fl::w() / 2) - w.w() / 2;
        y = (con_marco ? marco->y() + marco->h() / 2 : Fl::y() + Fl::h() / 2) - w.h() / 2;
    }
    w.position(std::clamp(x, Fl::x(), std::max(Fl::x(), Fl::x() + Fl::w() - w.w())),
               std::clamp(y, Fl::y(), std::max(Fl::y(), Fl::y() + Fl::h() - w.h())));
    if (con_marco && !w.shown()) {
        if (!w.modal()) w.set_non_modal();
        Fl::first_window(marco);
    }
    w.show();
}

void cierra_todas() {
    while (!vivas.vistas.empty()) cierra(vivas.vistas.rbegin()->first);
    vivas.propias.clear();
    vivas.imagenes_anteriores.clear();
    origenes.clear();
    vacia_cola();
}

}  // namespace kit::ventanas_reales
