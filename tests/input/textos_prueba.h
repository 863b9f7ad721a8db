// tests/input/textos_prueba.h: what the tests of the text-file routines share: a clean state with the
// log files open, fixture text files written on the fly, the next line of a unit, and the header of the
// logical-unit errors.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "store/texto.h"
#include "tests/support/soporte.h"

namespace prueba {

inline const std::string kFin = "<fin>";  // what siguiente() gives at the end of the file

// The header record of logical-unit error `numero`, as the errors file holds it.
inline std::string cabecera_ul(int numero) {
    return " ** ERROR ** En unidades lógicas (" + std::to_string(numero) + ")";
}

class PruebaTextos : public PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        reinicia_todo();
        logs_.emplace();
    }
    // Writes a text file of the lines (LF ends) and gives its name.
    [[nodiscard]] std::string archivo(const std::vector<std::string>& lineas,
                                      const char* nombre = "modelo.ptk") const {
        std::string bytes;
        for (const auto& l : lineas) bytes += l + "\n";
        const std::string ruta = carpeta_.archivo(nombre);
        escribe_archivo(ruta, bytes);
        return ruta;
    }
    // The next line of the unit without trailing blanks, or kFin at the end of the file.
    [[nodiscard]] static std::string siguiente(int unidad) {
        std::string linea(80, ' ');
        const int st = fileio::lee_registro(unidad, linea);
        if (st == fileio::kFinFichero) return kFin;
        EXPECT_EQ(st, 0);
        return std::string(store::recorta(linea));
    }
    std::optional<Registros> logs_;  // opened after the reset, which closes every unit
};

}  // namespace prueba
