// tests/input/lenguaje_prueba.h: what the tests of the input language share: a clean language state,
// decoding a text as the current line, opening a model data file, and searching the records of a log
// file.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "input/lenguaje.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace prueba {

// Makes the text the current line and decodes it.
inline void decodifica(std::string_view linea) {
    input::lector_lineas.LINLEC = linea;
    input::DECLIN();
}

// Appends a general parameter (the table must have room).
inline void define(std::string_view nombre, std::string_view tipo, double valor) {
    ASSERT_EQ(input::anade_parametro(nombre, tipo, valor), 0);
}

// Whether some record holds the text.
inline bool contiene(const std::vector<std::string>& registros, std::string_view texto) {
    return std::ranges::any_of(registros,
                               [&](const std::string& r) { return r.find(texto) != std::string::npos; });
}

// The records of a log file as the message routines show them: without the record's leading blank and
// without trailing blanks.
inline std::vector<std::string> mostradas(const std::vector<std::string>& registros) {
    std::vector<std::string> lineas;
    for (const std::string& r : registros)
        lineas.emplace_back(store::recorta(std::string_view(r).substr(std::min<std::size_t>(r.size(), 1))));
    return lineas;
}

// Whether some record shows exactly this line.
inline bool muestra(const std::vector<std::string>& registros, std::string_view linea) {
    const std::vector<std::string> lineas = mostradas(registros);
    return std::ranges::find(lineas, linea) != lineas.end();
}

// Writes the records (joined by LF) to a file of the folder and opens it on a unit as the model data
// file (IUENT, NFENT).
inline void abre_modelo(const CarpetaTemporal& carpeta, const std::vector<std::string>& registros,
                        int unidad = 40) {
    std::string bytes;
    for (const std::string& r : registros) bytes += r + "\n";
    const std::string ruta = carpeta.archivo("modelo.ptk");
    static_cast<void>(fileio::cierra(unidad));
    escribe_archivo(ruta, bytes);
    ASSERT_EQ(fileio::abre(unidad, ruta, fileio::Forma::formateado, fileio::Estado::old), 0);
    store::ficheros.IUENT = unidad;
    store::ficheros.NFENT = ruta;
}

}  // namespace prueba
