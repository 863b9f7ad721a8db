// tests/model/secciones_prueba.h: what the tests of the materials and properties sections share: the
// catalogue folders of tests/fixtures/model/secciones, reading one section of lines as the model data
// reader does, and the rows of PROM, MATS, PROE and EPRE.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/model.h"
#include "tests/model/nudos_prueba.h"

namespace prueba {

// The folder of the catalogue fixtures (Perfiles/, Materiales/).
inline std::string carpeta_secciones() { return fixture_modelo("secciones"); }

// Whether two values agree to 1e-12 relative (catalogue values pass through unit factors).
inline bool cerca(double a, double b) {
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

// A test of a section: a clean state, the catalogue folders of the fixtures, the unit system "mkN", the
// engine's prefix and the log files.
class PruebaSecciones : public PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        reinicia_todo();
        store::ficheros.DIRPERF = carpeta_secciones() + "/Perfiles/";
        store::ficheros.DIRMAT = carpeta_secciones() + "/Materiales/";
        store::control_problema.SISUNI = "mkN";
        registros_.emplace();
    }
    // Writes the prologue (general parameters, say) and the section (header, lines, and ">FIN" when
    // cierra), locates its header as the model data reader does and runs its block under the engine's
    // prefix; the block's result.
    int lee_seccion(std::string_view cabecera, const std::vector<std::string>& lineas, bool cierra,
                    const std::vector<std::string>& prologo = {}) {
        std::vector<std::string> archivo = prologo;
        archivo.emplace_back(cabecera);
        archivo.insert(archivo.end(), lineas.begin(), lineas.end());
        if (cierra) archivo.emplace_back(">FIN");
        abre_lineas(carpeta_, archivo);
        prefijo_motor();
        std::int32_t encontrado = 1;
        EXPECT_EQ(model::localiza_seccion(cabecera, model::ReglaCabecera::al_inicio, true, encontrado), 0);
        EXPECT_EQ(encontrado, 0);
        if (cabecera == ">MATERIALES") {
            model::estado_modelo.NIM = model::kValoresMaterial;
            return model::bloque_materiales();
        }
        model::estado_modelo.NIP = model::kValoresPropiedad;
        return model::bloque_propiedades();
    }
    [[nodiscard]] std::vector<std::string> avisos() const { return registros_->avs(); }
    [[nodiscard]] std::vector<std::string> errores() const { return registros_->err(); }
    // Whether the warnings show these lines, in this order (other lines may stand between).
    [[nodiscard]] ::testing::AssertionResult muestra_en_orden(const std::vector<std::string>& lineas) const {
        const std::vector<std::string> avs = avisos();
        int anterior = -1;
        for (const std::string& l : lineas) {
            const std::vector<std::string> mostradas = lineas_mostradas(avs);
            int i = -1;
            for (int k = anterior + 1; k < static_cast<int>(mostradas.size()) && i < 0; ++k)
                if (mostradas[static_cast<std::size_t>(k)] == store::recorta(l)) i = k;
            if (i < 0) return ::testing::AssertionFailure() << "not shown (in order): \"" << l << "\"";
            anterior = i;
        }
        return ::testing::AssertionSuccess();
    }
    std::optional<Registros> registros_;
};

// Row i (1-based) of a column-major array of doubles with `columnas` columns.
inline std::vector<double> fila(std::string_view nombre, std::int32_t i, int columnas) {
    const auto v = store::vista<double>(nombre);
    const std::size_t n = v.size() / static_cast<std::size_t>(columnas);
    std::vector<double> r;
    for (int j = 0; j < columnas; ++j)
        r.push_back(v[static_cast<std::size_t>(j) * n + static_cast<std::size_t>(i - 1)]);
    return r;
}

// The two texts of row i of a column-major text array of two columns, trailing blanks dropped.
template <std::size_t N>
inline std::pair<std::string, std::string> nombres(std::string_view nombre, std::int32_t i) {
    const auto v = store::vista<store::Texto<N>>(nombre);
    const std::size_t n = v.size() / 2;
    const auto k = static_cast<std::size_t>(i - 1);
    return {std::string(v[k].recortado()), std::string(v[n + k].recortado())};
}

}  // namespace prueba
