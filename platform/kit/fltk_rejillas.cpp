// platform/kit/fltk_rejillas.cpp: the real window of a kit grid inside a dialog (see the header): its
// cells drawn from the kit's grid, edited in place, and its selection by cell, column or whole grid given
// back to the kit.
#include "platform/kit/fltk_rejillas.h"

#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

namespace kit::ventanas_reales {

Fl_Color color_fl(std::int32_t color, Fl_Color defecto) {
    if (color < 0) return defecto;
    return fl_rgb_color(static_cast<uchar>(color & 255), static_cast<uchar>((color >> 8) & 255),
                        static_cast<uchar>((color >> 16) & 255));
}

// The edit field over a cell: Escape gives up the edit (it does not close the dialog).
class EdicionCelda : public Fl_Input {
  public:
    EdicionCelda(int x, int y, int w, int h) : Fl_Input(x, y, w, h) {}
    int handle(int evento) override {
        if (evento == FL_KEYBOARD && Fl::event_key() == FL_Escape) {
            hide();
            if (parent() != nullptr) parent()->take_focus();
            return 1;
        }
        return Fl_Input::handle(evento);
    }
};

int RejillaFl::alto_filas(int n) {
    return kAltoCabecera + n * kAltoFila + Fl::scrollbar_size() + Fl::box_dh(FL_THIN_DOWN_BOX);
}

RejillaFl::RejillaFl(IdRejilla id, int x, int y, int w, int h) : Fl_Table(x, y, w, h), id_(id) {
    col_header(1);
    row_header(1);
    col_header_height(kAltoCabecera);
    row_height_all(kAltoFila);
    col_resize(1);
    when(FL_WHEN_RELEASE | FL_WHEN_CHANGED);
    callback(seleccion, this);
    edicion_ = new EdicionCelda(x, y, 1, 1);
    edicion_->hide();
    edicion_->box(FL_BORDER_BOX);
    edicion_->textsize(12);
    edicion_->when(FL_WHEN_ENTER_KEY_ALWAYS | FL_WHEN_RELEASE);
    edicion_->callback(termina_edicion, this);
    end();
    refresca();
}

// The kit's grid shown again, its columns measured, when it changed since it was last shown.
void RejillaFl::refresca() {
    const std::uint64_t v = version_rejilla(id_);
    if (v == version_) return;
    version_ = v;
    rows(std::max(filas_rejilla(id_), 0));
    cols(std::max(columnas_rejilla(id_), 0));
    mide_columnas();
    if (seleccion_rejilla(id_).primera_columna == 0) set_selection(-1, -1, -1, -1);  // the program ended it
    redraw();
}

int RejillaFl::handle(int evento) {
    if (evento == FL_PUSH && !edicion_->visible()) take_focus();  // the keys go to the chosen cell
    if (evento == FL_PUSH && Fl::event_button() == FL_LEFT_MOUSE && elige_cabecera()) return 1;
    if (!es_solo_lectura_rejilla(id_) && !edicion_->visible()) {
        int fila = -1, columna = -1;
        if (evento == FL_PUSH && Fl::event_clicks() > 0) {
            ResizeFlag borde = RESIZE_NONE;
            if (cursor2rowcol(fila, columna, borde) == CONTEXT_CELL && borde == RESIZE_NONE)
                return edita(fila, columna, nullptr);
        } else if (evento == FL_KEYBOARD && Fl::event_length() > 0 &&
                   static_cast<unsigned char>(Fl::event_text()[0]) >= ' ' &&
                   !Fl::event_state(FL_CTRL | FL_ALT)) {
            int abajo = 0, derecha = 0;
            get_selection(fila, columna, abajo, derecha);
            if (fila >= 0 && columna >= 0) return edita(fila, columna, Fl::event_text());
        }
    }
    // Return is the grid's own, as an edit field's is (it ends a cell's editing): with the focus on
    // the grid it does not push the dialog's default button.
    if (evento == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) return 1;
    return Fl_Table::handle(evento);
}

// The width that shows every column: the row headers, the columns, the vertical scrollbar and the
// grid's frame.
int RejillaFl::ancho_completo() {
    int a = (row_header() ? row_header_width() : 0) + Fl::scrollbar_size() + Fl::box_dw(box());
    for (int c = 0; c < cols(); ++c) a += col_width(c);
    return a;
}

// Each column as wide as its widest text (its header or a cell) in the grid's font, and the row
// headers as wide as their widest label, so that no number is clipped.
void RejillaFl::mide_columnas() {
    constexpr int kHolgura = 14;  // the cell's inner margins and its border
    fl_font(FL_HELVETICA, 12);
    const auto ancho = [](const std::string& texto) {
        return static_cast<int>(fl_width(utf8(texto).c_str())) + kHolgura;
    };
    int cabecera = kAnchoMinimo;
    for (int f = 1; f <= rows(); ++f) cabecera = std::max(cabecera, ancho(etiqueta_fila(id_, f)));
    row_header_width(cabecera);
    for (int c = 1; c <= cols(); ++c) {
        int a = std::max(kAnchoMinimo, ancho(etiqueta_columna(id_, c)));
        for (int f = 1; f <= rows(); ++f) a = std::max(a, ancho(texto_celda(id_, c, f)));
        col_width(c - 1, a);
    }
}

void RejillaFl::draw_cell(TableContext contexto, int fila, int columna, int x, int y, int w, int h) {
    switch (contexto) {
        case CONTEXT_STARTPAGE:
            fl_font(FL_HELVETICA, 12);
            return;
        case CONTEXT_COL_HEADER:
        case CONTEXT_ROW_HEADER: {
            const std::string t = utf8(contexto == CONTEXT_COL_HEADER ? etiqueta_columna(id_, columna + 1)
                                                                      : etiqueta_fila(id_, fila + 1));
            fl_push_clip(x, y, w, h);
            fl_draw_box(FL_THIN_UP_BOX, x, y, w, h, FL_BACKGROUND_COLOR);
            fl_color(FL_BLACK);
            fl_draw(t.c_str(), x, y, w, h, FL_ALIGN_CENTER);
            fl_pop_clip();
            return;
        }
        case CONTEXT_CELL: {
            const ColoresCelda c = colores_celda(id_, columna + 1, fila + 1);
            const bool elegida = is_selected(fila, columna);
            fl_push_clip(x, y, w, h);
            fl_color(elegida ? FL_SELECTION_COLOR : color_fl(c.fondo, FL_WHITE));
            fl_rectf(x, y, w, h);
            fl_color(elegida ? FL_WHITE : color_fl(c.frente, FL_BLACK));
            const std::string t = utf8(texto_celda(id_, columna + 1, fila + 1));
            fl_draw(t.c_str(), x + 3, y, w - 6, h, FL_ALIGN_RIGHT);
            fl_color(FL_LIGHT2);
            fl_rect(x, y, w, h);
            fl_pop_clip();
            return;
        }
        case CONTEXT_RC_RESIZE:
            if (edicion_ != nullptr && edicion_->visible()) coloca_edicion();
            return;
        default:
            return;
    }
}

// A click on a column header chooses the whole column, one on the top-left corner the whole grid
// (the selection the table dialogs sort on and restore with); false for any other click.
bool RejillaFl::elige_cabecera() {
    int fila = -1, columna = -1;
    ResizeFlag borde = RESIZE_NONE;
    const TableContext contexto = cursor2rowcol(fila, columna, borde);
    const bool esquina = row_header() && col_header() && Fl::event_x() >= wix &&
                         Fl::event_x() < wix + row_header_width() && Fl::event_y() >= wiy &&
                         Fl::event_y() < wiy + col_header_height();
    if (rows() < 1 || cols() < 1 || borde != RESIZE_NONE || (contexto != CONTEXT_COL_HEADER && !esquina))
        return false;
    const int izquierda = esquina ? 0 : columna, derecha = esquina ? cols() - 1 : columna;
    set_selection(0, izquierda, rows() - 1, derecha);
    detalle::selecciona_rejilla(id_, {izquierda + 1, derecha + 1, 1, rows()});
    redraw();
    return true;
}

// Starts editing a cell (0-based) with its text, or with what the user began to type.
int RejillaFl::edita(int fila, int columna, const char* tecleado) {
    fila_ = fila;
    columna_ = columna;
    set_selection(fila, columna, fila, columna);
    coloca_edicion();
    const std::string texto =
        tecleado != nullptr ? std::string(tecleado) : utf8(texto_celda(id_, columna + 1, fila + 1));
    edicion_->value(texto.c_str());
    edicion_->show();
    edicion_->take_focus();
    // The whole text chosen (typing replaces it), or the caret after the key that began the edit.
    edicion_->position(edicion_->size(), tecleado != nullptr ? edicion_->size() : 0);
    return 1;
}

void RejillaFl::coloca_edicion() {
    int x = 0, y = 0, w = 0, h = 0;
    find_cell(CONTEXT_CELL, fila_, columna_, x, y, w, h);
    edicion_->resize(x, y, w, h);
}

void RejillaFl::termina_edicion(Fl_Widget* /*w*/, void* datos) {
    auto* const r = static_cast<RejillaFl*>(datos);
    if (!r->edicion_->visible()) return;
    r->edicion_->hide();
    r->take_focus();
    if (detalle::edita_celda(r->id_, r->columna_ + 1, r->fila_ + 1, cp1252(r->edicion_->value())) == 0)
        encola({.tipo = kCampoCambiado,
                .valor1 = r->id_.campo,
                .valor2 = r->id_.campo,
                .dialogo = r->id_.dialogo});
    r->redraw();
}

void RejillaFl::seleccion(Fl_Widget* /*w*/, void* datos) {
    auto* const r = static_cast<RejillaFl*>(datos);
    int arriba = 0, izquierda = 0, abajo = 0, derecha = 0;
    r->get_selection(arriba, izquierda, abajo, derecha);
    if (arriba < 0 || izquierda < 0) return;
    detalle::selecciona_rejilla(r->id_, {izquierda + 1, derecha + 1, arriba + 1, abajo + 1});
}

}  // namespace kit::ventanas_reales
