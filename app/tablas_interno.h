// app/tablas_interno.h: what the table dialogs share: the tables dialogs' pages, grids, writers and loop
// (dialogos_tablas.cpp); the element and node facts the tables list, through the model queries, and the
// loop of the one-object results dialogs (consultas_tablas.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/kit.h"
#include "store/texto.h"

namespace app {

// --- salida_tabla.cpp: the lines above a table printed or saved ---
namespace mensaje_tablas {
// The table's title, the model (its title; its identifier when the title is blank) and the load cases of a
// results table (one, or the first and the last, then each case's number and title).
inline constexpr std::string_view kTabla = "Tabla: ";
inline constexpr std::string_view kModelo = "Modelo: ";
inline constexpr std::string_view kEstadoCarga = "Estado de carga: ";
inline constexpr std::string_view kEstadosCarga = "Estados de carga: ";  // + first + kHasta + last
inline constexpr std::string_view kHasta = " a ";
}  // namespace mensaje_tablas
// nombre_modelo: the model's title, or its identifier when the title is blank (empty without either).
[[nodiscard]] std::string nombre_modelo();
// SalidaTabla with the lines that say what the table holds (its cases): the output begins with the
// table's line ("Tabla: " + titulo), the model's line ("Modelo: " + nombre_modelo(), when there is one)
// and those lines; the HTML page is
// titled titulo + " - " + nombre_modelo(), so that a page names its model.
void SalidaTabla(std::string_view modo, int dialogo, int rejilla, int columna1, int columna2, int fila1,
                 int fila2, std::string_view titulo, std::string_view archivo,
                 std::span<const std::string> cabecera);

// --- dialogos_tablas.cpp: what the tables dialogs (model data 123, analysis results 130) share ---

// A table of a tables dialog: its tab page, its grid, the grid's column template, the check box that
// sends it to the printer or a file, its title and its file name.
struct TablaDialogo {
    int pagina, rejilla, plantilla, casilla;
    std::string_view titulo, archivo;
};

// The column templates' columns: a whole number, a real (with its edit descriptor; empty: the kit's) and
// a text, with their headers and widths in dialog units.
constexpr kit::ColumnaPlantilla columna_entera(std::string_view cabecera, int ancho) {
    return {cabecera, kit::TipoCelda::entero, ancho, {}};
}
constexpr kit::ColumnaPlantilla columna_real(std::string_view cabecera, int ancho,
                                             std::string_view formato = {}) {
    return {cabecera, kit::TipoCelda::doble, ancho, formato};
}
constexpr kit::ColumnaPlantilla columna_texto(std::string_view cabecera, int ancho) {
    return {cabecera, kit::TipoCelda::texto, ancho, {}};
}

// rejillas_tablas: the grid field of each table's page, of filas_maximas rows and its column template.
template <std::size_t N>
constexpr std::array<kit::CampoDialogo, N> rejillas_tablas(const std::array<TablaDialogo, N>& tablas,
                                                           int filas_maximas) {
    std::array<kit::CampoDialogo, N> r{};
    for (std::size_t t = 0; t < N; ++t)
        r[t] = {.id = tablas[t].rejilla,
                .tipo = kit::Campo::rejilla,
                .maximo = filas_maximas,
                .grupo = tablas[t].plantilla};
    return r;
}

// registra_paginas_tablas: each table's tab page as a dialog of its caption holding its grid (rejillas:
// rejillas_tablas of the same tables, kept for the program's life).
void registra_paginas_tablas(std::span<const TablaDialogo> tablas, std::span<const std::string_view> captions,
                             std::span<const kit::CampoDialogo> rejillas);

// A table being written: its grid, the columns shown and the row being filled (cells past the shown
// columns are not written).
struct EscrituraTabla {
    kit::IdRejilla id;
    int columnas = 0;
    int fila = 0;
    void entero(int c, std::int64_t x) const;
    void doble(int c, double x, std::string_view formato = "(en13.3)") const;
    void texto(int c, std::string_view x) const;
    void color(int c, int frente, int fondo) const;
};
// empieza_tabla: selects the table's page, clears its grid (read-only), sets its rows (0..filas_maximas)
// and shown columns (template column numbers; empty: all); the writer of its first row.
[[nodiscard]] EscrituraTabla empieza_tabla(const TablaDialogo& tabla, int filas, int filas_maximas,
                                           std::span<const int> mostradas);
// avisa_recorte: a range cut so that a table fits its grid, told to the user (ATENCION_NoA): "Rango
// reducido para la tabla " + titulo + ": máximo de filas " + filas_maximas.
void avisa_recorte(std::string_view titulo, int filas_maximas);

// The state of an open tables dialog that its loop keeps: the tab page shown, the sort poll's counter,
// and each table's rows and columns as last built.
struct EstadoTablas {
    static constexpr int kMaximo = 8;  // tables of a dialog at most
    int pestana = 0, contador = 0;
    std::array<int, kMaximo> filas{}, columnas{};
};

// A shown tables dialog and what its loop calls.
struct DialogoTablas {
    int dialogo = 0;                                             // loaded and shown already
    std::span<const TablaDialogo> tablas;                        // at most EstadoTablas::kMaximo
    int imprimir = 0, guardar = 0, guardar_html = 0, salir = 0;  // its buttons
    std::function<bool(int campo)> cambia;  // a field changed: true when the tables are built again
    std::function<int()> rehace;            // builds every table again: 0 done, 1 failed
    std::function<bool(int tabla)>
        construida;  // whether table t (from 0) is built (others: no sort, no output)
    // The lines above table t's output after the model's (its cases); empty: none.
    std::function<std::vector<std::string>(int tabla)> cabecera;
};
// bucle_tablas: the loop of a shown tables dialog: a redraw goes to the child-window handler; a field
// change rebuilds the tables when cambia asks; "Imprimir", "Guardar" and "Guardar HTML" send the checked
// tables to SalidaTabla; a tab records the page shown; any other message polls the sort of the shown
// table (a whole-grid selection rebuilds). "Salir", the close button or the frame's close (IESTADO -1)
// unload the dialog.
// Returns: 0 closed; 1 a rebuild failed (IESTADO 1, the dialog unloaded).
[[nodiscard]] int bucle_tablas(const DialogoTablas& d, EstadoTablas& e);
// falla_dialogo: IESTADO 1 and the dialog unloaded; returns 1.
int falla_dialogo(int dialogo);

// An element as the tables list it.
struct ElementoTabla {
    double longitud = 0.0;       // "LONG", model length units
    store::Texto<4> tipo;        // "TIPA": "BNAE", "BNRE", "EPTD", ...
    int nudo_i = 0, nudo_j = 0;  // "NUDS": the first two nodes
    int grupo = 0;               // "KGRU"
};

// pide_elemento: one element query (Inf_elems: a negative number asks a material or a geometric property)
// into the buffers. Returns true when it answered (IESTADO as the caller had it); false when it failed or
// refused the order (its message shown, IESTADO 1).
[[nodiscard]] bool pide_elemento(int elemento, std::string_view orden, std::span<std::int32_t> entero,
                                 std::span<double> real, std::span<store::Texto<4>> palabras);
// consulta_elemento: length, kind, end nodes and group of element e; 0 done, 1 a query failed.
[[nodiscard]] int consulta_elemento(int elemento, ElementoTabla& el);
// tipo_nudo: the node's kind ("TIPN": 1 pin-jointed bars only, 2 rigid-jointed only, 12 both); 0 done,
// 1 failed.
[[nodiscard]] int tipo_nudo(int nudo, int& tipo);

// The fields of a one-object results dialog (a node's or an element's) that its loop reads.
struct DialogoObjeto {
    int dialogo = 0;  // registered already
    int objeto = 0;   // the field of the node or element number
    int caso = 0;     // the field of the load case
    int salir = 0;    // the "Salir" button
};
// dialogo_objeto: loads the dialog, fills it for `objeto` and the case (kept within 1..NHC), shows it (after
// the first fill) with the focus on "Salir", refills it at every change of either field, and ends at
// "Salir", the close button or the frame's close (IESTADO -1).
//   llena [in] fills the dialog for an object and a case: (objeto, caso, NHC) -> 0 done, 1 failed
// Returns: 0 closed; 1 the number of cases could not be asked, the dialog not loaded or a fill failed
//          (IESTADO 1, the dialog unloaded).
[[nodiscard]] int dialogo_objeto(const DialogoObjeto& d, int objeto, int caso,
                                 const std::function<int(int objeto, int caso, int nhc)>& llena);

}  // namespace app
