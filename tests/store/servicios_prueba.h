// tests/store/servicios_prueba.h: what the tests of the units, status-bar, timer and packing services
// share: how a short message stands in the warnings file and whether ERRIRR reported a routine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace prueba_servicios {

using Lineas = std::vector<std::string>;

// A SEGUIR or ATENCION_NoA message of one short text in the warnings file: a blank, the text and the
// two blanks of its width.
inline std::string en_avisos(std::string_view texto) { return " " + std::string(texto) + "  "; }

// Whether the errors file holds ERRIRR's report of the routine.
inline bool irrecuperable_en(const Lineas& err, std::string_view rutina) {
    const std::string detectado = "Detectado en: " + std::string(rutina);
    for (const std::string& r : err)
        if (r.find(detectado) != std::string::npos) return true;
    return false;
}

}  // namespace prueba_servicios
