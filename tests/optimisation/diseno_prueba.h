// tests/optimisation/diseno_prueba.h: what the tests of the design-problem readers share: a program state
// with the listing file open, model files built from sections, and reads of the program's arrays.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/optimisation/problema_prueba.h"

namespace prueba {

// A program state for the design-problem readers: the logs of PruebaProblema, a listing file on unit
// kUnidadRst (IUSAL) and the problem kind "TOEF".
class PruebaDiseno : public PruebaProblema {
  protected:
    static constexpr int kUnidadRst = 64;
    void SetUp() override {
        PruebaProblema::SetUp();
        ASSERT_EQ(fileio::abre(kUnidadRst, carpeta_.archivo("prueba.rst"), fileio::Forma::formateado,
                               fileio::Estado::unknown),
                  0);
        store::ficheros.IUSAL = kUnidadRst;
        store::control_problema.IDPU = "TOEF";
    }
    // The records of the listing file so far.
    [[nodiscard]] Lineas rst() const {
        fileio::vacia_todo();
        return lee_lineas(carpeta_.ruta() / "prueba.rst");
    }
    [[nodiscard]] Lineas avs_ya() const {
        fileio::vacia_todo();
        return avs();
    }
    [[nodiscard]] Lineas err_ya() const {
        fileio::vacia_todo();
        return err();
    }
    // Writes the model file and makes it the current input file.
    void modelo(const Lineas& lineas) { carga_modelo(carpeta_, lineas); }
};

// The elements of an array of the program's prefix ("Pontrek "), copied.
template <typename T>
std::vector<T> del_programa(std::string_view nombre) {
    const store::PrefijoPrestado p("Pont", "rek ");
    const auto v = store::vista<T>(nombre);
    return {v.begin(), v.end()};
}
// Whether an array of the program's prefix exists.
inline bool existe_en_programa(std::string_view nombre) {
    const store::PrefijoPrestado p("Pont", "rek ");
    return store::EXISTE_B(nombre);
}
// Texts of an A4/A8 array of the program's prefix, trimmed.
template <std::size_t N>
Lineas textos_del_programa(std::string_view nombre) {
    Lineas r;
    for (const auto& t : del_programa<store::Texto<N>>(nombre)) r.emplace_back(t.recortado());
    return r;
}
// Whether any record of a log holds the text.
inline bool contiene_texto(const Lineas& registros, std::string_view texto) {
    for (const std::string& s : registros)
        if (s.find(texto) != std::string::npos) return true;
    return false;
}

}  // namespace prueba
