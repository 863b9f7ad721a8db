// tests/store/memoria_prueba.h: what the store tests share: a clean store with its log files open and
// the prefix "Pontrek " current, the expected error header, and a snapshot of the store's state.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "store/internal.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace prueba_memoria {

// The error header as a list-directed record begins: a blank and the 55-character header.
inline const std::string kCabecera =
    " " + store::rellena("***ERROR    En la gestión de MATRICES DINAMICAS.", 55);

struct Reinicio {
    Reinicio() { prueba::reinicia_todo(); }
};

// A clean store, the log files on test units and the prefix "Pontrek ".
struct Entorno : Reinicio {
    prueba::Registros registros;
    Entorno() { EXPECT_EQ(store::PONPREF("Pont", "rek "), 0); }
    [[nodiscard]] std::vector<std::string> err() const { return registros.err(); }
    [[nodiscard]] std::vector<std::string> avs() const { return registros.avs(); }
};

// N, L, the data words (the first `palabras`, all by default) and the directory words: equal snapshots
// mean an unchanged store.
struct Foto {
    std::int32_t N = 0, L = 0;
    std::vector<std::int32_t> datos, directorio;
    static Foto toma(std::int64_t palabras = store::kPalabras) {
        Foto f{store::ctrlmd.N, store::ctrlmd.L, {}, {}};
        for (std::int64_t c = 1; c <= std::min<std::int64_t>(f.L, palabras); ++c)
            f.datos.push_back(store::E(c));
        for (std::int64_t c = store::kPalabras - 9 * f.N + 1; c <= store::kPalabras; ++c)
            f.directorio.push_back(store::E(c));
        return f;
    }
    bool operator==(const Foto&) const = default;
};

// The entry i of the directory, read back.
inline store::DatosEntrada entrada(int i) {
    store::DatosEntrada d;
    EXPECT_EQ(store::lee_entrada(store::tope_entrada(i), d), 0);
    return d;
}
inline std::string nombre_de(const store::DatosEntrada& d) {
    return std::string(d.nombre1.vista()) + std::string(d.nombre2.vista());
}

}  // namespace prueba_memoria
