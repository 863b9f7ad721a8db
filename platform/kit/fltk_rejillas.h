// platform/kit/fltk_rejillas.h: the real window of a kit grid inside a dialog: an Fl_Table view of the
// kit's grid (rejillas.cpp), its cells edited in place unless the grid is read-only; a click on a column
// header selects the column, one on the top-left corner the whole grid. Laid out and refreshed by the
// dialogs' windows (fltk_dialogos.cpp).
#pragma once

#include <FL/Enumerations.H>
#include <FL/Fl_Table.H>

#include <cstdint>

#include "platform/kit/fltk.h"

namespace kit::ventanas_reales {

// A colour of the kit (0x00BBGGRR), or `defecto` when it is negative.
Fl_Color color_fl(std::int32_t color, Fl_Color defecto);

class EdicionCelda;

// A grid: the kit's grid drawn cell by cell. Unless the grid is read-only, a double click on a cell or
// typing on the selected cell edits it in a field over the cell; Enter (or leaving the field) types the
// text into the kit's grid and reports it as a change of the grid field (kind 10), as the headless
// script's "cell" does.
class RejillaFl : public Fl_Table {
  public:
    RejillaFl(IdRejilla id, int x, int y, int w, int h);
    // The kit's grid shown again, its columns measured, when it changed since it was last shown.
    void refresca();
    int handle(int evento) override;
    // The width that shows every column: the row headers, the columns, the vertical scrollbar and the
    // grid's frame.
    [[nodiscard]] int ancho_completo();
    // The height that shows n rows under the column headers with a horizontal scrollbar below them.
    [[nodiscard]] static int alto_filas(int n);

  protected:
    void mide_columnas();
    void draw_cell(TableContext contexto, int fila, int columna, int x, int y, int w, int h) override;

  private:
    bool elige_cabecera();
    int edita(int fila, int columna, const char* tecleado);
    void coloca_edicion();
    static void termina_edicion(Fl_Widget* w, void* datos);
    static void seleccion(Fl_Widget* w, void* datos);
    static constexpr int kAnchoMinimo = 40;  // pixels of the narrowest column and row header
    static constexpr int kAltoCabecera = 22, kAltoFila = 20;
    IdRejilla id_;
    std::uint64_t version_ = UINT64_MAX;  // the kit grid's version shown
    EdicionCelda* edicion_ = nullptr;     // a child of the table (which deletes it)
    int fila_ = 0, columna_ = 0;          // the cell being edited, from 0
};

}  // namespace kit::ventanas_reales
