// problems/internal.h: what the problems' own files share: the checked reader of the lines of a design
// block (lectura_bloque.cpp) and the writer of display entities within the capacities of a drawing
// (dibujante.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "input/rangos.h"
#include "platform/fileio/fileio.h"
#include "problems/problems.h"
#include "store/texto.h"

namespace problems {

// --- lectura_bloque.cpp ---
// One item of a read: the name that a failure reports and where the value goes; a label item (a word
// read and ignored) has no name, and a failure on it reports the value after it.
struct Dato {
    std::string_view nombre;
    fileio::Destino destino;
};
[[nodiscard]] fileio::Destino a_real(double& x);
[[nodiscard]] fileio::Destino a_entero(std::int32_t& x);
template <std::size_t N>
[[nodiscard]] fileio::Destino a_palabra(store::Texto<N>& t) {
    return fileio::Textos{t.datos(), static_cast<int>(N)};
}

// Bad data of a special problem: the lines shown as one message (SEGUIR) and IESTADO := 1, so that the
// load stops as for any model data that cannot be read. Returns false.
[[nodiscard]] bool rechaza_datos(std::initializer_list<std::string_view> lineas);

// A pair of limits read from one line: "w max w min".
struct Limites {
    std::string_view nombre_max, nombre_min;
    double* max;
    double* min;
};

// LecturaBloque: the list-directed reads of one load of a design block from the model file (Ficheros
// NFENT, IUENT), every value checked. `rutina` names the reader in the irrecoverable error of a file
// that cannot be searched; bad data (a header missing, a value missing or unreadable) is refused with
// rechaza_datos.
class LecturaBloque {
  public:
    // rangos: the ranges of the block's numeric values, a row for each (empty: not checked); palabras:
    // the words its text values that choose among words accept (the others are free).
    explicit LecturaBloque(std::string_view rutina, std::span<const input::RangoAjuste> rangos = {},
                           std::span<const input::PalabrasAjuste> palabras = {})
        : rutina_(rutina), rangos_(rangos), palabras_(palabras) {}
    // Positions the file after a header. false when the search fails (after ERRIRR) or the header is
    // missing (after rechaza_datos naming it, or `aviso` when one is given).
    [[nodiscard]] bool localiza(std::string_view cabecera, std::string_view aviso = {});
    // One read of a line: "w value w value ..." for the named values. false (after the record naming the
    // section, the item and the line, shown too with the line's text) when a value is missing or cannot
    // be read; false (after the refusal naming the value and its line, IESTADO 1) when a label does not
    // name the value after it, a numeric value lies outside its range or a word is not one its value
    // accepts.
    [[nodiscard]] bool lee(std::initializer_list<Dato> datos);
    // One line "w max w min" for each pair, in order, with min <= max. false as lee, or after the refusal
    // of a pair out of order.
    [[nodiscard]] bool lee_limites(std::span<const Limites> limites);
    // The line the last read ended on, as the messages show it ("Línea N: text").
    [[nodiscard]] std::string linea() const;
    // A label item (the word before a value, which must name it; lee reads it apart and checks it).
    [[nodiscard]] fileio::Destino w() { return a_palabra(etiqueta_); }

  private:
    [[nodiscard]] bool etiquetas_validas(std::initializer_list<Dato> datos,
                                         std::span<const store::Texto<8>> etiquetas) const;
    [[nodiscard]] bool en_rango(std::initializer_list<Dato> datos) const;
    [[nodiscard]] bool falla(std::string_view nombre, std::int32_t numero_linea,
                             std::string_view causa) const;
    std::string_view rutina_;
    std::span<const input::RangoAjuste> rangos_;
    std::span<const input::PalabrasAjuste> palabras_;
    std::string_view seccion_;
    store::Texto<8> etiqueta_;
};

// --- marco_usuario.cpp ---
// fija_contadores: ICPD found (or created, integer 6 x 1 x 1) under the current prefix with NREST, 0,
// nvar, then st_memoria_repfuns. A store failure ends in ERRIRR `rutina`.
void fija_contadores(int nrest, int nvar, std::string_view rutina);

// --- eco.cpp ---
// One record of a data echo or a report on unit u (a failed write is the unit layer's to report).
void escribe(int u, const std::string& linea);

// The caption column of an echo or a report: `sangria` blanks, then the caption padded to `ancho`
// columns, then the value.
struct ColumnaEco {
    int sangria;
    int ancho;
    [[nodiscard]] std::string etiqueta(std::string_view texto) const;
    void fila(int u, std::string_view texto, const std::string& valor, std::string_view unidad = {}) const;
    void real(int u, std::string_view texto, double v, std::string_view unidad = {}) const;       // F10.3
    void exponente(int u, std::string_view texto, double v, std::string_view unidad = {}) const;  // E12.5
    void entero(int u, std::string_view texto, std::int32_t v, int w = 10) const;
    void palabra(int u, std::string_view texto, std::string_view v) const;  // trimmed, A10
};

// --- dibujante.cpp ---
// Dibujante: writes entities into the arrays of a drawing within their capacities: an entity beyond them
// is not written, and the first one warns once (kCapacidad). Points, lines and solids are numbered from 1;
// each count becomes the largest number written.
class Dibujante {
  public:
    explicit Dibujante(DibujoProblema& d) : d_(d) {}
    // Point p at (x, y, z); false when beyond the capacity.
    bool punto(int p, double x, double y, double z);
    // Point p with its type, colour and size besides.
    void punto(int p, double x, double y, double z, std::int32_t tipo, std::int32_t color, float tamano);
    void linea(int l, int p1, int p2, int tipo, float ancho, int color);
    // Face f of solid s: its vertices (3 or 4), all of one colour.
    void cara(int s, int f, std::initializer_list<int> vertices, int color);
    // Solid s as a box of 8 corners: a1 a2 a3 a4 at one end (lower left, lower right, upper right, upper
    // left) and b1 b2 b3 b4 at the other; its 6 faces (a1 a2 a3 a4), (a2 b2 b3 a3), (a3 b3 b4 a4),
    // (a1 a4 b4 b1), (a1 b1 b2 a2), (b1 b4 b3 b2), all of one colour.
    void caja(int s, const std::array<int, 4>& a, const std::array<int, 4>& b, int color);
    // Polygon q with its vertices appended to IPOL, its number and one colour in every colour column.
    void poligono(int q, std::initializer_list<int> vertices, int numero, int color);
    // The x and y of point p.
    [[nodiscard]] std::array<double, 2> xy(int p) const;

  private:
    bool cabe(int numero, int capacidad);
    DibujoProblema& d_;
};

// --- cim5_restricciones.cpp, cim5_hormigon.cpp: what the restriction pass of CIM5 shares ---
// SalidaCim5: the restriction vector of one pass of RS_CIM5, its grouping and its report.
struct SalidaCim5 {
    std::span<const std::int32_t> IRES;
    std::span<double> REST;
    bool informe = false;  // print level 1 or 3 and a listing unit
    int unidad = 0;
    int acumula = 0;  // MINACUM switch of the per-record values: 1 from the second grouped record on
    // Whether restriction k (from 1) is wanted.
    [[nodiscard]] bool quiere(int k) const { return IRES[static_cast<std::size_t>(k - 1)] >= 1; }
    // Stores the value of restriction k (the per-record ones through MINACUM).
    void pon(int k, double v) const;
    // The report: a line with two blanks before it; a restriction's first line (an empty line, then
    // "  R - " k in 4 columns and the title).
    void linea(std::string_view texto) const;
    void titulo(int k, std::string_view texto) const;
};

// RegistroCim5: the quantities of one load record that the checks of the record share (kp, m, kp/m2).
struct RegistroCim5 {
    int base = 0;                      // restriction number before the record's first
    bool arranque = false;             // Fz > 0: pull-out; else compression
    std::string_view etiqueta;         // "Arrancamiento  " or "Compresión     "
    double Fx = 0, Fy = 0, Fz = 0;     // forces in the footing's axes (F'x, F'y, Fz)
    double Mx = 0, My = 0, Mz = 0;     // moments at the pedestal (M'x, M'y, M'z)
    std::array<double, 3> Ex{}, Ey{};  // passive reactions of plate, step, shaft along x and y
    std::array<double, 4> St{};        // corner pressures
    double Smin_y = 0, Smax_y = 0, Smin_x = 0, Smax_x = 0;  // mean edge pressures
    double Sarr = 0;                                        // uplift pressure under the plate
};

// comprobaciones_hormigon: restrictions base + 5 .. base + 17 of one record (shaft, plate, step).
void comprobaciones_hormigon(const RegistroCim5& r, const SalidaCim5& s);
// f_cim5, e_cim5: the Fw.d and Ew.d edits of the CIM5 reports.
[[nodiscard]] std::string f_cim5(double v, int w, int d);
[[nodiscard]] std::string e_cim5(double v, int w, int d);

// arreglos_completos: whether every array of the drawing holds its capacity times its columns.
[[nodiscard]] bool arreglos_completos(const DibujoProblema& d);

}  // namespace problems
