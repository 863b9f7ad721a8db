// platform/kit/fltk_dialogos.cpp: the real windows of the kit's dialogs, laid out from their resource
// tables without coordinates: a label followed by a value field makes one row (label column, field
// column); check boxes, radio buttons, lone labels, multi-line texts, grids and tab controls take a
// row of their own; a tab control holds its pages (their own dialogs) laid out the same way; push
// buttons sit in rows at the bottom, right-aligned. Grids are the views of fltk_rejillas.cpp. What the
// user does is typed
// into the kit's fields and grids (teclea_campo, edita_celda) and reported as the messages of kinds 3, 10
// and 11; a modal dialog ends with the push button pressed. Called through presenta and muestra_modal
// (fltk.cpp); reads and writes Estado::dialogos.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Hor_Value_Slider.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Multiline_Input.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Spinner.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tree.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>

#include "platform/kit/fltk.h"
#include "platform/kit/fltk_rejillas.h"

namespace kit::ventanas_reales {

namespace {

constexpr int kMargen = 10;    // pixels around the fields
constexpr int kAltoFila = 24;  // a field
constexpr int kEntreFilas = 6;
constexpr int kAnchoCampo = 240;  // the field column
constexpr int kAltoMultilinea = 90;
constexpr int kAltoRejilla = 220;
constexpr int kAltoArbol = 360;
constexpr int kAltoPestana = 26;  // the tabs of a tab control
constexpr int kAnchoBotonMinimo = 84;
constexpr int kImagen = 40;

struct Enlace {
    int dialogo, campo;  // the field a widget shows
};

struct DialogoFl {
    std::unique_ptr<Fl_Double_Window> ventana;
    std::map<std::pair<int, int>, Fl_Widget*> widgets;  // by (dialog or page, field)
    std::deque<Enlace> enlaces;
    std::deque<std::string> textos;  // labels, UTF-8
    int resultado = -1;              // a modal showing: the push button that ended it
    bool modal = false;
    int ancho_du = 0, alto_du = 0;  // the dialog's size in dialog units when its window was laid out
    int ancho_px = 0, alto_px = 0;  // and that window's size, pixels
};

// A bitmap resource made into an image, with the lines it was made from.
struct MapaBits {
    std::vector<std::string> xpm;
    std::unique_ptr<Fl_Image> imagen;
};

struct Dialogos {
    std::map<int, DialogoFl> vivos;  // by the dialog that owns the pages
    std::map<int, MapaBits> mapas;   // bitmap resources shown, by number
    Enlace tecleando{0, 0};          // the field the user is typing in (not shown back to him)
};
Dialogos dialogos_fl;

bool es_valor(Campo t) {
    return t == Campo::entero || t == Campo::real || t == Campo::doble || t == Campo::texto ||
           t == Campo::lista || t == Campo::giratorio || t == Campo::deslizador || t == Campo::progreso ||
           t == Campo::imagen;
}
// The image of a bitmap resource (nullptr when none is registered or its lines are no XPM), made again
// when the resource was registered again with other lines.
Fl_Image* mapa_bits(int recurso) {
    const auto x = recursos.mapas_bits.find(recurso);
    if (x == recursos.mapas_bits.end()) return nullptr;
    MapaBits& m = dialogos_fl.mapas[recurso];
    if (m.imagen == nullptr || m.xpm != x->second) {
        m.xpm = x->second;
        std::vector<const char*> lineas;
        for (const std::string& l : m.xpm) lineas.push_back(l.c_str());
        Fl_Pixmap prestada(lineas.data());  // points at the lines: copied while they live
        m.imagen.reset(prestada.w() > 0 && prestada.h() > 0 ? prestada.copy() : nullptr);
    }
    return m.imagen.get();
}

bool es_edicion(Campo t) {
    return t == Campo::entero || t == Campo::real || t == Campo::doble || t == Campo::texto ||
           t == Campo::texto_multilinea;
}

int raiz_de(int dialogo) {
    for (const DialogoVivo* d = dialogo_vivo(dialogo); d != nullptr && d->padre != 0;
         d = dialogo_vivo(dialogo))
        dialogo = d->padre;
    return dialogo;
}

DialogoFl* dialogo_de(int dialogo) {
    const auto d = dialogos_fl.vivos.find(raiz_de(dialogo));
    return d == dialogos_fl.vivos.end() ? nullptr : &d->second;
}

const char* texto_fl(DialogoFl& df, std::string_view texto) {
    df.textos.push_back(utf8(texto));
    return df.textos.back().c_str();
}

// --- What the user does ---
// A push button (or Enter in an edit field, or the close box: kBotonCerrar): the end of a modal
// showing, else a kind 3 message.
void pulsa(int dialogo, int boton) {
    DialogoFl* const df = dialogo_de(dialogo);
    if (df == nullptr) return;
    if (df->modal) {
        df->resultado = boton;
        return;
    }
    encola({.tipo = kBoton, .valor1 = boton, .dialogo = dialogo});
}

std::string valor_tecleado(Fl_Widget* w, Campo tipo) {
    switch (tipo) {
        case Campo::casilla:
            return static_cast<Fl_Button*>(w)->value() != 0 ? "1" : "0";
        case Campo::radio:
            return "1";
        case Campo::lista:
            return std::to_string(static_cast<Fl_Choice*>(w)->value() + 1);
        case Campo::giratorio:
            return std::to_string(static_cast<int>(static_cast<Fl_Spinner*>(w)->value()));
        case Campo::deslizador:
            return std::to_string(static_cast<int>(static_cast<Fl_Valuator*>(w)->value()));
        default:
            return cp1252(static_cast<Fl_Input_*>(w)->value());
    }
}

void refresca(DialogoFl& df, int dialogo, const CampoVivo& c);

void al_cambiar(Fl_Widget* w, void* datos) {
    const Enlace e = *static_cast<const Enlace*>(datos);
    DialogoVivo* const d = dialogo_vivo(e.dialogo);
    CampoVivo* const c = d == nullptr ? nullptr : campo_vivo(*d, e.campo);
    if (c == nullptr) return;
    if (c->tipo == Campo::boton) return pulsa(e.dialogo, e.campo);
    const bool intro = Fl::event() == FL_KEYBOARD &&
                       (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter) &&
                       c->tipo != Campo::texto_multilinea;
    if (intro && es_edicion(c->tipo)) return pulsa(e.dialogo, e.campo);
    if (c->tipo == Campo::arbol) {  // a leaf chosen: a kind 3 message, as a tree's selection arrives
        auto* const arbol = static_cast<Fl_Tree*>(w);
        const Fl_Tree_Item* const item = arbol->callback_item();
        if (arbol->callback_reason() != FL_TREE_REASON_SELECTED || item == nullptr ||
            item->user_data() == nullptr)
            return;
        const auto k = reinterpret_cast<std::intptr_t>(item->user_data()) - 1;
        if (teclea_campo(*d, *c, c->elementos[static_cast<std::size_t>(k)]) == 0)
            encola({.tipo = kBoton, .valor1 = e.campo, .dialogo = e.dialogo});
        else if (DialogoFl* const df = dialogo_de(e.dialogo))
            refresca(*df, e.dialogo, *c);  // a greyed leaf refused: the chosen one shown again
        return;
    }
    if (c->tipo == Campo::pestanas) {
        const Fl_Widget* const pagina = static_cast<Fl_Tabs*>(w)->value();
        if (pagina == nullptr) return;
        c->valor = static_cast<int>(pagina->argument());
        encola({.tipo = kPestana, .valor1 = c->valor, .valor2 = e.campo, .dialogo = e.dialogo});
        return;
    }
    const std::string valor = valor_tecleado(w, c->tipo);
    dialogos_fl.tecleando = e;
    if (teclea_campo(*d, *c, valor) != 0 && es_edicion(c->tipo)) c->texto = valor;  // shown as typed
    dialogos_fl.tecleando = {0, 0};
    encola({.tipo = kCampoCambiado, .valor1 = e.campo, .valor2 = e.campo, .dialogo = e.dialogo});
}

// Shows a field's value, state and colours in its widget.
void refresca(DialogoFl& df, int dialogo, const CampoVivo& c) {
    const auto i = df.widgets.find({dialogo, c.id});
    if (i == df.widgets.end()) return;
    Fl_Widget* const w = i->second;
    const bool tecleado = dialogos_fl.tecleando.dialogo == dialogo && dialogos_fl.tecleando.campo == c.id;
    switch (c.tipo) {
        case Campo::etiqueta:
        case Campo::boton:
            w->copy_label(utf8(c.texto).c_str());
            break;
        case Campo::casilla:
        case Campo::radio:
            w->copy_label(utf8(c.texto).c_str());
            static_cast<Fl_Button*>(w)->value(c.valor != 0 ? 1 : 0);
            break;
        case Campo::entero:
        case Campo::real:
        case Campo::doble:
        case Campo::texto:
        case Campo::texto_multilinea:
            if (!tecleado) static_cast<Fl_Input_*>(w)->value(utf8(c.texto).c_str());
            static_cast<Fl_Input_*>(w)->textcolor(color_fl(c.color_texto, FL_FOREGROUND_COLOR));
            w->color(color_fl(c.color_fondo, FL_BACKGROUND2_COLOR));
            break;
        case Campo::lista: {
            auto* const lista = static_cast<Fl_Choice*>(w);
            lista->clear();
            for (const std::string& elemento : c.elementos) {
                const int k = lista->add("x");
                lista->replace(k, texto_fl(df, elemento));  // taken as it is ("/" and "&" are text)
            }
            lista->value(c.valor - 1);
            break;
        }
        case Campo::giratorio: {
            auto* const s = static_cast<Fl_Spinner*>(w);
            if (c.minimo < c.maximo) s->range(c.minimo, c.maximo);
            s->value(c.valor);
            break;
        }
        case Campo::deslizador: {
            auto* const s = static_cast<Fl_Valuator*>(w);
            if (c.minimo < c.maximo) s->bounds(c.minimo, c.maximo);
            s->value(c.valor);
            break;
        }
        case Campo::progreso: {
            auto* const p = static_cast<Fl_Progress*>(w);
            p->minimum(static_cast<float>(c.minimo));
            p->maximum(static_cast<float>(c.maximo > c.minimo ? c.maximo : c.minimo + 1));
            p->value(static_cast<float>(c.valor));
            break;
        }
        case Campo::pestanas: {
            auto* const t = static_cast<Fl_Tabs*>(w);
            for (int k = 0; k < t->children(); ++k)
                if (t->child(k)->argument() == c.valor) t->value(t->child(k));
            break;
        }
        case Campo::rejilla:
            static_cast<RejillaFl*>(w)->refresca();
            break;
        case Campo::arbol: {  // built once; the chosen leaf selected without a callback
            auto* const arbol = static_cast<Fl_Tree*>(w);
            if (arbol->root() == nullptr || arbol->root()->children() == 0) {
                arbol->clear();
                arbol->showroot(0);
                for (std::size_t k = 0; k < c.elementos.size(); ++k) {
                    Fl_Tree_Item* const item = arbol->add(texto_fl(df, c.elementos[k]));
                    if (item != nullptr && c.ordenes[k] != 0)
                        item->user_data(reinterpret_cast<void*>(static_cast<std::intptr_t>(k + 1)));
                }
            }
            for (Fl_Tree_Item* item = arbol->first(); item != nullptr; item = arbol->next(item))
                if (item->user_data() != nullptr) {  // a leaf: greyed or not, as the field has it
                    const auto k =
                        static_cast<std::size_t>(reinterpret_cast<std::intptr_t>(item->user_data()) - 1);
                    const bool inactiva =
                        std::ranges::find(c.hojas_inactivas, c.ordenes[k]) != c.hojas_inactivas.end();
                    if ((item->is_active() != 0) == inactiva) item->activate(inactiva ? 0 : 1);
                }
            arbol->deselect_all(nullptr, 0);
            const auto k = std::find(c.ordenes.begin(), c.ordenes.end(), c.valor) - c.ordenes.begin();
            if (c.valor != 0 && static_cast<std::size_t>(k) < c.elementos.size())
                if (Fl_Tree_Item* const item =
                        arbol->find_item(utf8(c.elementos[static_cast<std::size_t>(k)]).c_str()))
                    arbol->select(item, 0);
            break;
        }
        case Campo::imagen:
            w->image(mapa_bits(c.valor));
            break;
    }
    if (c.activo)
        w->activate();
    else
        w->deactivate();
    w->redraw();
}

// --- Layout ---
Fl_Widget* crea_campo(const CampoVivo& c, int dialogo, int x, int y, int w) {
    switch (c.tipo) {
        case Campo::entero:
        case Campo::real:
        case Campo::doble:
        case Campo::texto:
            return new Fl_Input(x, y, w, kAltoFila);
        case Campo::texto_multilinea:
            return new Fl_Multiline_Input(x, y, w, kAltoMultilinea);
        case Campo::lista:
            return new Fl_Choice(x, y, w, kAltoFila);
        case Campo::giratorio:
            return new Fl_Spinner(x, y, std::min(w, 100), kAltoFila);
        case Campo::deslizador:
            return new Fl_Hor_Value_Slider(x, y, w, kAltoFila);
        case Campo::progreso: {
            auto* const p = new Fl_Progress(x, y, w, kAltoFila - 4);
            p->selection_color(fl_rgb_color(60, 120, 190));
            return p;
        }
        case Campo::imagen: {
            auto* const b = new Fl_Box(x, y, kImagen, kImagen);
            b->box(FL_THIN_DOWN_BOX);
            return b;
        }
        case Campo::casilla:
            return new Fl_Check_Button(x, y, w, kAltoFila);
        case Campo::radio:
            return new Fl_Round_Button(x, y, w, kAltoFila);
        case Campo::rejilla:
            return new RejillaFl({dialogo, c.id}, x, y, w,
                                 c.minimo > 0 ? RejillaFl::alto_filas(c.minimo) : kAltoRejilla);
        case Campo::arbol: {
            auto* const arbol = new Fl_Tree(x, y, w, kAltoArbol);
            arbol->selectmode(FL_TREE_SELECT_SINGLE);
            return arbol;
        }
        default: {
            auto* const b = new Fl_Box(x, y, w, kAltoFila);
            b->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
            return b;
        }
    }
}

int coloca(DialogoFl& df, int dialogo, int x, int y, int ancho);

// The label of a tab: its page's caption between blanks (its number when the page is not loaded).
std::string etiqueta_pestana(int pagina) {
    const DialogoVivo* const p = dialogo_vivo(pagina);
    return utf8(p != nullptr ? " " + p->titulo + " " : std::to_string(pagina));
}

// The width a tab control needs to show every tab whole at a label size: FLTK gives each tab its label's
// width, 10 pixels of room and a 2-pixel border after the control's left frame; tabs that do not fit
// are squeezed one over the next, their labels half hidden.
int ancho_pestanas(const CampoVivo& c, int tamano) {
    fl_font(FL_HELVETICA, tamano);
    int ancho = Fl::box_dx(FL_THIN_UP_BOX);
    for (const int pagina : c.paginas)
        ancho += static_cast<int>(fl_width(etiqueta_pestana(pagina).c_str())) + 12;
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    return ancho;
}

// A tab control: one group per page, laid out like a dialog; its height is the tallest page's. Its
// labels take the largest size (down to 8) at which every tab fits its width.
Fl_Widget* crea_pestanas(DialogoFl& df, const CampoVivo& c, int x, int y, int ancho, int& alto) {
    auto* const tabs = new Fl_Tabs(x, y, ancho, kAltoPestana + kMargen);
    int tamano = FL_NORMAL_SIZE;
    while (tamano > 8 && ancho_pestanas(c, tamano) > ancho) --tamano;
    int alto_paginas = 0;
    std::vector<Fl_Group*> grupos;
    for (const int pagina : c.paginas) {
        auto* const g = new Fl_Group(x, y + kAltoPestana, ancho, kMargen);
        g->copy_label(etiqueta_pestana(pagina).c_str());
        g->labelsize(tamano);
        g->argument(pagina);
        alto_paginas = std::max(
            alto_paginas, coloca(df, pagina, x + kMargen, y + kAltoPestana + kMargen, ancho - 2 * kMargen) -
                              (y + kAltoPestana));
        g->end();
        grupos.push_back(g);
    }
    tabs->end();
    for (Fl_Group* g : grupos) {
        g->resizable(nullptr);
        g->size(ancho, alto_paginas);
    }
    tabs->resizable(nullptr);
    tabs->size(ancho, kAltoPestana + alto_paginas);
    tabs->when(FL_WHEN_CHANGED);
    alto = kAltoPestana + alto_paginas;
    return tabs;
}

// Ties a field's widget to the field: the widget found by the field, its changes reported.
void enlaza(DialogoFl& df, int dialogo, Fl_Widget* w, const CampoVivo& c) {
    df.enlaces.push_back({dialogo, c.id});
    df.widgets[{dialogo, c.id}] = w;
    if (c.tipo != Campo::rejilla) w->callback(al_cambiar, &df.enlaces.back());  // a grid reports its own
    if (c.tipo == Campo::texto || c.tipo == Campo::entero || c.tipo == Campo::real || c.tipo == Campo::doble)
        w->when(FL_WHEN_CHANGED | FL_WHEN_ENTER_KEY);
}

// The width an edit field needs to show whole, at the current font, a number written through a format
// such as "(en12.3)": the format's width in characters, each as wide as a figure, and the room by which
// an exponent's "E" and sign are wider than figures; then FLTK's frame of the field and its text margins
// (3 pixels before the text, 1 for the cursor after it). 0 when the format gives no width.
int ancho_numero(std::string_view formato) {
    const std::size_t fin = std::min(formato.find_first_of(".)"), formato.size());
    std::size_t inicio = fin;
    while (inicio > 0 && formato[inicio - 1] >= '0' && formato[inicio - 1] <= '9') --inicio;
    int caracteres = 0;
    for (std::size_t k = inicio; k < fin; ++k) caracteres = caracteres * 10 + (formato[k] - '0');
    if (caracteres == 0 || caracteres > 64) return 0;
    const double cifra = fl_width("8");
    const double texto =
        caracteres * cifra + std::max(0.0, fl_width("E") - cifra) + std::max(0.0, fl_width("+") - cifra);
    constexpr int kMargenesTexto = 4;
    return static_cast<int>(std::ceil(texto)) + Fl::box_dw(FL_DOWN_BOX) + kMargenesTexto;
}

// A dialog lower than a push button (14 dialog units) holds one row of fields: a strip such as the
// progress of an optimisation.
constexpr int kAltoUnaFilaUnidades = 14;
constexpr int kTamanoFila = 11;  // its small font
constexpr int kAltoFilaUnica = 18;
constexpr int kMargenFila = 3;

bool en_una_fila(const DialogoVivo& d) { return d.padre == 0 && d.alto > 0 && d.alto < kAltoUnaFilaUnidades; }

// The fields of a one-row dialog side by side from (x, y), in their order, each as wide as it needs: a
// label or a button its text, a number field its figures, a progress bar 150 pixels. Returns the x after
// the last one.
int coloca_en_fila(DialogoFl& df, int dialogo, int x, int y) {
    const DialogoVivo* const d = dialogo_vivo(dialogo);
    if (d == nullptr) return x;
    fl_font(FL_HELVETICA, kTamanoFila);
    for (const CampoVivo& c : d->campos) {
        const int texto = static_cast<int>(fl_width(utf8(c.texto).c_str()));
        int ancho = texto + 8;
        if (c.tipo == Campo::progreso) ancho = 150;
        if (c.tipo == Campo::entero) ancho = 48;
        if (c.tipo == Campo::real || c.tipo == Campo::doble || c.tipo == Campo::texto)
            ancho = std::max(84, ancho_numero(c.formato));
        if (c.tipo == Campo::boton || c.tipo == Campo::casilla || c.tipo == Campo::radio) ancho = texto + 28;
        Fl_Widget* const w = c.tipo == Campo::boton ? new Fl_Button(x, y, ancho, kAltoFilaUnica)
                                                    : crea_campo(c, dialogo, x, y, ancho);
        w->resize(x, y, ancho, kAltoFilaUnica);
        w->labelsize(kTamanoFila);
        if (auto* const e = dynamic_cast<Fl_Input_*>(w)) e->textsize(kTamanoFila);
        if (c.tipo == Campo::etiqueta) w->align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
        enlaza(df, dialogo, w, c);
        x += ancho + 2;
    }
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    return x;
}

// A cell of a row of fields side by side: at least this wide, and as wide as the numbers of its dialog's
// formats need (ancho_celda).
constexpr int kAnchoCelda = 96;
constexpr int kEntreCeldas = 2;

// Text and number fields of one group number other than 0 in a run make a row of a small table: names,
// units and values side by side, in cells of one width.
bool en_tabla(const CampoVivo& c) {
    return c.grupo != 0 && (c.tipo == Campo::texto || c.tipo == Campo::entero || c.tipo == Campo::real ||
                            c.tipo == Campo::doble);
}

// The end of the row of fields that starts at i: the first field after i not in its row (i + 1 when i
// starts none).
std::size_t fin_de_fila(const std::vector<CampoVivo>& campos, std::size_t i) {
    std::size_t fin = i + 1;
    if (!en_tabla(campos[i])) return fin;
    while (fin < campos.size() && en_tabla(campos[fin]) && campos[fin].grupo == campos[i].grupo) ++fin;
    return fin;
}

// The width of the cells of a dialog's or page's small tables (at the normal font): each shows whole
// the numbers of every format its fields are written with.
int ancho_celda(const DialogoVivo& d) {
    int ancho = kAnchoCelda;
    for (const CampoVivo& c : d.campos)
        if (en_tabla(c)) ancho = std::max(ancho, ancho_numero(c.formato));
    return ancho;
}

// The width of a row of n cells of that width.
int ancho_fila(std::size_t n, int celda) {
    return static_cast<int>(n) * (celda + kEntreCeldas) - kEntreCeldas;
}

// Whether the field at i is a label with the field of the next row beside it, in the label and field
// columns: a value field follows that does not start a row of a small table (a title over its rows).
bool forma_par(const std::vector<CampoVivo>& campos, std::size_t i) {
    return campos[i].tipo == Campo::etiqueta && i + 1 < campos.size() && es_valor(campos[i + 1].tipo) &&
           fin_de_fila(campos, i + 1) == i + 2;
}

// Lays out the fields of a dialog or page from (x, y) in a width; returns the y under the last row.
int coloca(DialogoFl& df, int dialogo, int x, int y, int ancho) {
    const DialogoVivo* const d = dialogo_vivo(dialogo);
    if (d == nullptr) return y;
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    int columna = 0;  // the label column: as wide as its longest label
    for (std::size_t i = 0; i + 1 < d->campos.size(); ++i)
        if (forma_par(d->campos, i))
            columna = std::max(columna, static_cast<int>(fl_width(utf8(d->campos[i].texto).c_str())) + 12);
    columna = std::min(columna, ancho / 2);
    std::vector<const CampoVivo*> botones;
    for (std::size_t i = 0; i < d->campos.size(); ++i) {
        const CampoVivo& c = d->campos[i];
        if (c.tipo == Campo::boton) {
            botones.push_back(&c);
            continue;
        }
        // a row of a small table: its cells right-aligned, so that rows of fewer cells (the names over
        // a row that starts with a node) line up with the last cells of the longer ones
        if (const std::size_t fin = fin_de_fila(d->campos, i); fin > i + 1) {
            const int celda = ancho_celda(*d);
            int cx = x + ancho - ancho_fila(fin - i, celda);
            for (std::size_t k = i; k < fin; ++k, cx += celda + kEntreCeldas) {
                Fl_Widget* const w = crea_campo(d->campos[k], dialogo, cx, y, celda);
                enlaza(df, dialogo, w, d->campos[k]);
            }
            i = fin - 1;
            y += kAltoFila + kEntreFilas;
            continue;
        }
        if (c.tipo == Campo::casilla && c.grupo != 0) {  // a run of check boxes of one group: side by side
            int cx = x;
            for (;
                 i < d->campos.size() && d->campos[i].tipo == Campo::casilla && d->campos[i].grupo == c.grupo;
                 ++i) {
                const int w = static_cast<int>(fl_width(utf8(d->campos[i].texto).c_str())) + 28;
                if (cx > x && cx + w > x + ancho) {
                    cx = x;
                    y += kAltoFila + kEntreFilas;
                }
                enlaza(df, dialogo, crea_campo(d->campos[i], dialogo, cx, y, w), d->campos[i]);
                cx += w + kEntreFilas;
            }
            --i;
            y += kAltoFila + kEntreFilas;
            continue;
        }
        const bool par = forma_par(d->campos, i);
        if (par || (es_valor(c.tipo) && columna > 0)) {  // label column and field column
            if (par) {
                Fl_Widget* const e = crea_campo(c, dialogo, x, y, columna - 6);
                enlaza(df, dialogo, e, c);
                ++i;
            }
            const CampoVivo& v = d->campos[i];
            Fl_Widget* const w = crea_campo(v, dialogo, x + columna, y, ancho - columna);
            enlaza(df, dialogo, w, v);
            y += std::max(w->h(), kAltoFila) + kEntreFilas;
            continue;
        }
        if (c.tipo == Campo::pestanas) {
            int alto = 0;
            Fl_Widget* const t = crea_pestanas(df, c, x, y, ancho, alto);
            enlaza(df, dialogo, t, c);
            y += alto + kEntreFilas;
            continue;
        }
        int alto = kAltoFila;
        if (c.tipo == Campo::etiqueta) {  // a lone label: as many lines as it needs
            int w = ancho, h = 0;
            fl_measure(utf8(c.texto).c_str(), w, h, 0);
            alto = std::max(h + 4, kAltoFila);
        }
        Fl_Widget* const w = crea_campo(c, dialogo, x, y, ancho);
        if (c.tipo == Campo::etiqueta) w->size(ancho, alto);
        enlaza(df, dialogo, w, c);
        y += w->h() + kEntreFilas;
    }
    // The push buttons: rows at the bottom, right-aligned.
    int ocupado = 0;
    std::vector<std::pair<const CampoVivo*, int>> en_fila;
    auto vacia = [&]() {
        int bx = x + ancho - ocupado;
        for (const auto& [c, w] : en_fila) {
            auto* const b = new Fl_Button(bx, y + kEntreFilas, w, kAltoFila + 2);
            enlaza(df, dialogo, b, *c);
            bx += w + kEntreFilas;
        }
        if (!en_fila.empty()) y += kAltoFila + 2 + kEntreFilas;
        en_fila.clear();
        ocupado = 0;
    };
    for (const CampoVivo* c : botones) {
        const int w = std::max(kAnchoBotonMinimo, static_cast<int>(fl_width(utf8(c->texto).c_str())) + 20);
        if (ocupado + w > ancho && !en_fila.empty()) vacia();
        en_fila.emplace_back(c, w);
        ocupado += w + kEntreFilas;
    }
    vacia();
    return y;
}

// Gives the room of a resize, in g and the groups under it, to the child that holds a grid (the first
// grid found, in each group on the way to it), so that a dialog's grids grow with it and its other
// fields keep their size. Returns: true when g holds a grid.
bool cede_a_rejillas(Fl_Group& g) {
    bool tiene = false;
    for (int i = 0; i < g.children(); ++i) {
        Fl_Widget* const hijo = g.child(i);
        const bool es_rejilla = dynamic_cast<RejillaFl*>(hijo) != nullptr;
        if (es_rejilla || (hijo->as_group() != nullptr && cede_a_rejillas(*hijo->as_group()))) {
            if (!tiene) g.resizable(hijo);
            tiene = true;
        }
    }
    return tiene;
}

// Makes the layout just finished the one every resize of g and of the groups under it starts from (a
// group keeps the sizes it had at its first resize, which for the pages of a tab control is the layout's
// unfinished first height).
void fija_disposicion(Fl_Group& g) {
    g.init_sizes();
    for (int i = 0; i < g.children(); ++i)
        if (Fl_Group* const hijo = g.child(i)->as_group();
            hijo != nullptr && dynamic_cast<Fl_Table*>(hijo) == nullptr)
            fija_disposicion(*hijo);
}

void cierre_dialogo(Fl_Widget* /*w*/, void* datos) {
    pulsa(static_cast<int>(reinterpret_cast<std::intptr_t>(datos)), kBotonCerrar);
}

// The width a tree view needs to show every item's label whole: each level indented by a connector, the
// open/close box and the label, the box's edges and the vertical scroll bar.
int ancho_arbol(const CampoVivo& c) {
    constexpr int kMargenIzquierdo = 6, kConector = 17, kCaja = 14, kBordes = 10;
    int ancho = 0;
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    for (const std::string& ruta : c.elementos) {
        const auto nivel = static_cast<int>(std::count(ruta.begin(), ruta.end(), '/'));
        const std::size_t barra = ruta.rfind('/');
        const std::string hoja = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
        ancho = std::max(ancho, kMargenIzquierdo + kConector * (nivel + 1) + kCaja +
                                    static_cast<int>(fl_width(utf8(hoja).c_str())));
    }
    return ancho + kBordes + Fl::scrollbar_size();
}

// Builds the window of a loaded dialog (hidden) with its pages, and shows every value.
void construye(int dialogo) {
    dialogos_fl.vivos.erase(dialogo);
    const DialogoVivo* const d = dialogo_vivo(dialogo);
    if (d == nullptr) return;
    DialogoFl& df = dialogos_fl.vivos[dialogo];
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    int ancho = kAnchoCampo;  // room for the longest label and a field
    for (const auto& [id, pagina] : estado_kit.dialogos)
        if (raiz_de(id) == dialogo)
            for (const CampoVivo& c : pagina.campos)
                if (c.tipo == Campo::etiqueta || c.tipo == Campo::casilla || c.tipo == Campo::radio)
                    ancho = std::max(ancho,
                                     std::min(static_cast<int>(fl_width(utf8(c.texto).c_str())) + kAnchoCampo,
                                              2 * kAnchoCampo + 200));
    // Room for the rows of its small tables.
    for (const auto& [id, pagina] : estado_kit.dialogos)
        if (raiz_de(id) == dialogo)
            for (std::size_t i = 0; i < pagina.campos.size(); i = fin_de_fila(pagina.campos, i))
                ancho = std::max(ancho, ancho_fila(fin_de_fila(pagina.campos, i) - i, ancho_celda(pagina)) +
                                            (id == dialogo ? 0 : 2 * kMargen));
    // Room for every label of its tree views, whole.
    for (const auto& [id, pagina] : estado_kit.dialogos)
        if (raiz_de(id) == dialogo)
            for (const CampoVivo& c : pagina.campos)
                if (c.tipo == Campo::arbol) ancho = std::max(ancho, ancho_arbol(c));
    // Room for every tab of its tab controls (a page's own tab control sits within the page's margins),
    // as far as the screen's work area allows.
    int sx = 0, sy = 0, sw = 0, sh = 0;
    Fl::screen_work_area(sx, sy, sw, sh);
    for (const auto& [id, pagina] : estado_kit.dialogos)
        if (raiz_de(id) == dialogo)
            for (const CampoVivo& c : pagina.campos)
                if (c.tipo == Campo::pestanas)
                    ancho = std::max(
                        ancho, std::min(ancho_pestanas(c, FL_NORMAL_SIZE) + (id == dialogo ? 0 : 2 * kMargen),
                                        sw - 4 * kMargen));
    df.ventana = std::make_unique<Fl_Double_Window>(ancho + 2 * kMargen, kMargen);
    df.ventana->copy_label(utf8(d->titulo).c_str());
    // A dialog without a caption (the start picture, the progress strip, the floating toolbar) has no
    // title bar either: the window manager would show an empty "Unnamed Window" bar over it.
    if (d->titulo.empty()) df.ventana->clear_border();
    if (en_una_fila(*d)) {
        const int fin = coloca_en_fila(df, dialogo, kMargenFila, kMargenFila);
        df.ventana->end();
        df.ventana->resizable(nullptr);
        df.ventana->size(fin + kMargenFila, kAltoFilaUnica + 2 * kMargenFila);
    } else {
        const int alto = coloca(df, dialogo, kMargen, kMargen, ancho) + kMargen;
        df.ventana->end();
        df.ventana->resizable(nullptr);
        df.ventana->size(ancho + 2 * kMargen, alto);
    }
    // A dialog with grids can be resized (its grids take the room), down to half its laid-out size.
    if (cede_a_rejillas(*df.ventana)) {
        df.ventana->size_range(df.ventana->w() / 2, df.ventana->h() / 2);
        fija_disposicion(*df.ventana);  // the layout just made is the one a resize starts from
    }
    df.ancho_du = d->ancho;
    df.alto_du = d->alto;
    df.ancho_px = df.ventana->w();
    df.alto_px = df.ventana->h();
    df.ventana->callback(cierre_dialogo, reinterpret_cast<void*>(static_cast<std::intptr_t>(dialogo)));
    for (const auto& [id, pagina] : estado_kit.dialogos)
        if (raiz_de(id) == dialogo)
            for (const CampoVivo& c : pagina.campos) refresca(df, id, c);
}

// A dialog about to open is widened so that each of its grids shows all its columns at once, as far as
// the screen's work area allows (its grids take the added width, as they take any resize).
void ensancha_a_rejillas(DialogoFl& df) {
    int falta = 0;
    for (auto& [clave, w] : df.widgets)
        if (auto* const r = dynamic_cast<RejillaFl*>(w)) {
            r->refresca();
            falta = std::max(falta, r->ancho_completo() - r->w());
        }
    int x = 0, y = 0, ancho = 0, alto = 0;
    Fl::screen_work_area(x, y, ancho, alto);
    Fl_Double_Window& v = *df.ventana;
    const int nuevo = std::min(v.w() + falta, std::max(ancho, v.w()));
    if (falta > 0 && nuevo > v.w()) v.size(nuevo, v.h());
}

// The dialog's default push button (boton_defecto) takes Return and a bold caption; the others lose
// both. Return in an edit field stays the field's own (its Enter message); Escape closes the dialog
// through its close box.
void marca_defecto(DialogoFl& df, int dialogo) {
    const int defecto = boton_defecto(dialogo);
    DialogoVivo* const d = dialogo_vivo(dialogo);
    if (d == nullptr) return;
    for (const CampoVivo& c : d->campos) {
        const auto w = df.widgets.find({dialogo, c.id});
        if (c.tipo != Campo::boton || w == df.widgets.end()) continue;
        auto* const b = static_cast<Fl_Button*>(w->second);
        b->shortcut(c.id == defecto ? FL_Enter : 0);
        const Fl_Font letra = c.id == defecto ? FL_HELVETICA_BOLD : FL_HELVETICA;
        if (b->labelfont() != letra) {
            b->labelfont(letra);
            b->redraw();
        }
    }
}

void muestra(const Suceso& s) {
    DialogoFl* const df = dialogo_de(s.dialogo);
    DialogoVivo* const d = dialogo_vivo(s.dialogo);
    if (df == nullptr || d == nullptr) return;
    Fl_Double_Window& w = *df->ventana;
    const bool centra = d->x < 0 || d->y < 0;  // a dialog without a place of its own: centred on the frame
    if (!centra) w.position(d->x, d->y);
    df->modal = s.valor == static_cast<int>(Modo::modal);
    if (df->modal)
        w.set_modal();
    else if (s.valor == static_cast<int>(Modo::semimodal))
        w.set_non_modal();
    if (d->anfitrion >= 0 && !w.shown()) {  // over a pane: its size, no caption, above its window
        w.clear_border();
        w.size(std::max(d->ancho_px, 1), std::max(d->alto_px, 1));
        w.set_non_modal();
    } else if (!w.shown()) {
        ensancha_a_rejillas(*df);
    }
    muestra_delante(w, centra);
    if (const auto f = df->widgets.find({s.dialogo, d->foco}); f != df->widgets.end())
        f->second->take_focus();
    marca_defecto(*df, s.dialogo);
}

void refresca_campo(const Suceso& s) {
    DialogoFl* const df = dialogo_de(s.dialogo);
    DialogoVivo* const d = dialogo_vivo(s.dialogo);
    const CampoVivo* const c = d == nullptr ? nullptr : campo_vivo(*d, s.id);
    if (df == nullptr || c == nullptr) return;
    refresca(*df, s.dialogo, *c);
    if (s.clase == Clase::campo_foco)
        if (const auto w = df->widgets.find({s.dialogo, s.id}); w != df->widgets.end())
            w->second->take_focus();
    if (s.clase == Clase::campo_foco || s.clase == Clase::campo_activo) marca_defecto(*df, s.dialogo);
}

}  // namespace

int ancho_dialogo(int dialogo) {
    const DialogoFl* const df = dialogo_de(dialogo);
    return df == nullptr ? 0 : df->ventana->w();
}

int alto_dialogo(int dialogo) {
    const DialogoFl* const df = dialogo_de(dialogo);
    return df == nullptr ? 0 : df->ventana->h();
}

void presenta_dialogos(const Suceso& s) {
    switch (s.clase) {
        case Clase::dialogo_cargado:
            return construye(s.dialogo);
        case Clase::dialogo_mostrado:
            return muestra(s);
        case Clase::dialogo_oculto:
            if (DialogoFl* const df = dialogo_de(s.dialogo)) df->ventana->hide();
            return;
        case Clase::dialogo_descargado:
            dialogos_fl.vivos.erase(s.dialogo);
            return;
        case Clase::dialogo_titulo:
            if (DialogoFl* const df = dialogo_de(s.dialogo); df != nullptr && raiz_de(s.dialogo) == s.dialogo)
                df->ventana->copy_label(utf8(s.texto).c_str());
            return;
        case Clase::dialogo_tamano:  // the laid-out window cut or grown in proportion to its dialog units
            if (DialogoFl* const df = dialogo_de(s.dialogo);
                df != nullptr && raiz_de(s.dialogo) == s.dialogo && df->ancho_du > 0 && df->alto_du > 0)
                df->ventana->size(std::max(1, df->ancho_px * s.valor / df->ancho_du),
                                  std::max(1, df->alto_px * s.valor2 / df->alto_du));
            return;
        case Clase::campo:
        case Clase::campo_activo:
        case Clase::campo_colores:
        case Clase::campo_rango:
        case Clase::campo_foco:
            return refresca_campo(s);
        case Clase::otro:  // a grid written to a file or printed: nothing new to show
        default:
            return;
    }
}

// muestra_modal = MUESTRA MODAL: runs a shown dialog until one of its push buttons (or its close box)
// ends it. Returns: that button's id.
int muestra_modal(int dialogo) {
    DialogoFl* const df = dialogo_de(dialogo);
    if (df == nullptr) return kBotonCerrar;
    df->modal = true;
    df->resultado = -1;
    bucle_modal(*df->ventana, &df->resultado);
    DialogoFl* const sigue = dialogo_de(dialogo);
    const int boton = sigue != nullptr && sigue->resultado >= 0 ? sigue->resultado : kBotonCerrar;
    if (sigue != nullptr) sigue->modal = false;
    return boton;
}

// actualiza_rejillas = ACTUALIZA REJILLAS: every grid of a loaded dialog takes the kit's rows and
// columns again and is drawn anew (the grids' calls tell the backend nothing of their own).
void actualiza_rejillas() {
    for (auto& [id, df] : dialogos_fl.vivos)
        for (auto& [clave, w] : df.widgets)
            if (auto* const r = dynamic_cast<RejillaFl*>(w)) r->refresca();
}

Fl_Window* dialogo_fl(int dialogo) {
    DialogoFl* const df = dialogo_de(dialogo);
    return df == nullptr ? nullptr : df->ventana.get();
}

Fl_Widget* campo_fl(int dialogo, int campo) {
    DialogoFl* const df = dialogo_de(dialogo);
    if (df == nullptr) return nullptr;
    const auto w = df->widgets.find({dialogo, campo});
    return w == df->widgets.end() ? nullptr : w->second;
}

}  // namespace kit::ventanas_reales
