// tests/model/nudos_prueba.h: what the tests of the node sections and queries share: reading the
// coordinates and restraints sections of a model file under the engine's prefix, as the model data
// reader does, and copying store arrays out for comparison.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "tests/model/modelo_prueba.h"

namespace prueba {

// The path of a fixture of the node sections.
inline std::string fixture_nudos(std::string_view nombre) {
    return fixture_modelo("nudos/" + std::string(nombre));
}

// Makes the engine's prefix current, as the model data reader does while it reads.
inline void prefijo_motor() { ASSERT_EQ(store::PONPREF(model::kPrefijoMotor1, model::kPrefijoMotor2), 0); }

// Reads the coordinates section of the open model file (MLCOOR under the engine's prefix).
inline void lee_coordenadas() {
    prefijo_motor();
    model::MLCOOR();
}

// Then locates ">RESTRICCIONES" as the model data reader does and runs the restraints block; the
// block's result, or -1 when the header was not found.
inline int lee_restricciones() {
    std::int32_t encontrado = 0;
    EXPECT_EQ(model::localiza_seccion(">RESTRICCIONES", model::ReglaCabecera::sola, true, encontrado), 0);
    if (encontrado != 0) return -1;
    return model::bloque_restricciones();
}

// Whether some record of a log holds the text.
inline bool contiene(const std::vector<std::string>& registros, std::string_view texto) {
    return std::ranges::any_of(registros,
                               [&](const std::string& r) { return r.find(texto) != std::string::npos; });
}

// The elements of an array of the current prefix (or shared).
inline std::vector<std::int32_t> enteros_de(std::string_view nombre) {
    const auto v = store::vista<std::int32_t>(nombre);
    return {v.begin(), v.end()};
}
inline std::vector<double> dobles_de(std::string_view nombre) {
    const auto v = store::vista<double>(nombre);
    return {v.begin(), v.end()};
}

// The coordinates (X, Y, Z) of the node labelled l: its row NUDI(l) of the engine's COOR.
inline std::vector<double> coordenadas_de(std::int32_t etiqueta) {
    const std::vector<std::int32_t> nudi = enteros_de(model::kNudi);
    const std::vector<double> coor = dobles_de(model::kCoor);
    const std::int32_t nu = model::estado_modelo.NU;
    const std::int32_t i = nudi.at(static_cast<std::size_t>(etiqueta - 1));
    if (i < 1) return {};
    std::vector<double> r;
    for (int k = 0; k < 3; ++k) r.push_back(coor.at(static_cast<std::size_t>(k * nu + i - 1)));
    return r;
}

}  // namespace prueba
