// tests/model/modelo_prueba.h: what the tests of the model reader share: opening a model file (a fixture
// of tests/fixtures/model or lines written for the test) as the model data file, reading the general
// parameters as a model load does, and looking at the messages written.
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "input/input.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace prueba {

inline constexpr int kUnidadModelo = 40;  // unit of the model data file in these tests

// The path of a model fixture.
inline std::string fixture_modelo(std::string_view nombre) {
    return (std::filesystem::path(PONTREK_FIXTURES) / "model" / nombre).string();
}

// Opens a file as the model data file (IUENT, NFENT) and reads its general parameters, as the frame does
// before the model data reader runs.
inline void abre_como_modelo(const std::string& ruta) {
    static_cast<void>(fileio::cierra(kUnidadModelo));
    ASSERT_EQ(fileio::abre(kUnidadModelo, ruta, fileio::Forma::formateado, fileio::Estado::old), 0) << ruta;
    store::ficheros.IUENT = kUnidadModelo;
    store::ficheros.NFENT = ruta;
    input::LecParamsG("INIP");
    ASSERT_EQ(fileio::rebobina(kUnidadModelo), 0);
    store::estado_general.IESTADO = 0;
}

// Writes the lines (joined by LF) to "modelo.ptk" in the folder and opens it as the model data file.
inline void abre_lineas(const CarpetaTemporal& carpeta, const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const std::string& l : lineas) bytes += l + "\n";
    const std::string ruta = carpeta.archivo("modelo.ptk");
    escribe_archivo(ruta, bytes);
    abre_como_modelo(ruta);
}

// The records of a log file without their leading blank and trailing blanks, as the messages show them;
// a line shown as read loses its "Línea N: " (the line numbers are checked apart: lector_modelo_test).
inline std::vector<std::string> lineas_mostradas(const std::vector<std::string>& registros) {
    static const std::regex numero_de_linea("^L\xEDnea [0-9]+: ");
    std::vector<std::string> r;
    for (const std::string& s : registros)
        r.push_back(std::regex_replace(
            std::string(store::recorta(std::string_view(s).substr(std::min<std::size_t>(s.size(), 1)))),
            numero_de_linea, ""));
    return r;
}

// Whether a log shows exactly this line.
inline bool muestra_linea(const std::vector<std::string>& registros, std::string_view linea) {
    const std::vector<std::string> r = lineas_mostradas(registros);
    return std::ranges::find(r, linea) != r.end();
}

// Position of the first record showing exactly this line (-1: none), to check the order of messages.
inline int posicion_linea(const std::vector<std::string>& registros, std::string_view linea) {
    const std::vector<std::string> r = lineas_mostradas(registros);
    const auto i = std::ranges::find(r, linea);
    return i == r.end() ? -1 : static_cast<int>(i - r.begin());
}

// The current owner prefix, 8 characters.
inline std::string prefijo_actual() {
    std::array<char, 4> a{}, b{};
    EXPECT_EQ(store::COGPREF(a, b), 0);
    return std::string(a.data(), 4) + std::string(b.data(), 4);
}

}  // namespace prueba
