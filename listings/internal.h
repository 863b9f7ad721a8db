// listings/internal.h: what the files of the listings share: the line builder over the Fortran-style
// edits, the writers of the three files, store look-ups and existence checks by name, case titles and
// the walk of the selection lists.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/results/resultados.h"  // the names of the result families
#include "store/memoria.h"
#include "store/texto.h"

namespace listings {

// One output line built field by field (texts Windows-1252, one byte a column).
class Linea {
  public:
    Linea& x(int n);                             // n blanks
    Linea& t(std::string_view texto);            // a literal
    Linea& a(std::string_view texto, int w);     // Aw: cut or blank padded on the right
    Linea& i(std::int64_t valor, int w);         // Iw
    Linea& e(double valor, int w, int d);        // 1PEw.d: one digit before the point
    Linea& e0(double valor, int w, int d);       // Ew.d: "0.dddd" mantissa
    Linea& f(double valor, int w, int d);        // Fw.d
    Linea& u(std::string_view etiqueta, int w);  // unit label, trailing blanks dropped, right-aligned
    Linea& guiones(int n) { return t(std::string(static_cast<std::size_t>(n), '-')); }
    [[nodiscard]] const std::string& texto() const { return s_; }

  private:
    std::string s_;
};

// Writers: a record on the listing (IUSAL), errors (IUERR) or evolution (IUEVD) unit; nothing while the
// unit is not set. A record the file refuses is dropped: the listing has no way to report it.
void listado(std::string_view linea);
void errores(std::string_view linea);
void evolucion(std::string_view linea);
inline void listado(const Linea& l) { listado(l.texto()); }
inline void errores(const Linea& l) { errores(l.texto()); }
// A warning of missing data: an empty record, then the line(s), on the errors file.
void aviso_falta(std::initializer_list<std::string_view> lineas);

// CABPAG on the listing unit; the lines it counts.
[[nodiscard]] int cabecera_pagina();

// Existence of a named array under the current prefix (or shared).
enum class Hallazgo { presente, ausente, fallo };
[[nodiscard]] Hallazgo busca(std::string_view nombre);
// With the storage switch (Configuracion.ALMFICH) on, per-case arrays may live in job files instead:
// busca_o_archivo also finds an array there; a_memoria brings a job-file array into the store when it is
// not there (where it stays), 1 on failure (switch off and array missing included).
[[nodiscard]] Hallazgo busca_o_archivo(std::string_view nombre);
[[nodiscard]] int a_memoria(std::string_view nombre);
// The internal node of a label (NUDI), 0 when the label names none of the nu nodes.
[[nodiscard]] int nudo_interno(std::span<const std::int32_t> nudi, int nu, std::int32_t etiqueta);
// The dimensions of an existing array; 1 when the store refuses (reported there).
[[nodiscard]] int dimensiones(std::string_view nombre, int& nf, int& nc, int& np);
// Checks that the named arrays exist, in order: the first missing gives the warning line
// " * ATENCION * Falta informacion de " and its text (padded to 31) on the errors file and 2; a store
// failure gives ERRIRR(rutina) and 1; 0 when all exist.
[[nodiscard]] int comprueba_tablas(std::span<const std::string_view> nombres,
                                   std::span<const std::string_view> textos, std::string_view rutina);
// The name of case (or group) n of a two-letter family; 1 when it cannot be composed (n >= 100).
[[nodiscard]] int nombre_familia(std::string_view base, int n, std::string& nombre);

// The first `caracteres` characters of the title of case c in TIHC (nf rows of 20 words of 4).
[[nodiscard]] std::string titulo_caso(int caso, int caracteres);
// " Estado de cargas" I3 ":" 1X and the first 64 characters of the case title (results tables).
[[nodiscard]] Linea titulo_resultados(int caso);

// A selection list walked in step with a table: every value when no list is in force; otherwise the
// value at the current entry, the entry moving on (never past the last) when a value equal to it passes.
class Seleccion {
  public:
    Seleccion() = default;
    explicit Seleccion(std::vector<std::int32_t> lista) : lista_(std::move(lista)), todos_(false) {}
    [[nodiscard]] bool elegido(std::int32_t valor) const {
        return todos_ || (!lista_.empty() && lista_[indice_] == valor);
    }
    void pasa(std::int32_t valor) {
        if (!todos_ && !lista_.empty() && lista_[indice_] == valor && indice_ + 1 < lista_.size()) ++indice_;
    }

  private:
    std::vector<std::int32_t> lista_;
    std::size_t indice_ = 0;
    bool todos_ = true;
};
// The selection of a list name: all when lisres is on or the list does not exist; 1 when the store
// fails (reported there).
[[nodiscard]] int seleccion(std::string_view lista, std::int32_t lisres, Seleccion& s);

// Column-major 1-based element (i, j) of a view with nf rows.
template <typename T>
[[nodiscard]] T& en(std::span<T> v, int nf, int i, int j) {
    return v[static_cast<std::size_t>((j - 1) * nf + (i - 1))];
}

}  // namespace listings
