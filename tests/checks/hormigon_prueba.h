// tests/checks/hormigon_prueba.h: what the tests of the concrete section checks share: a clean state
// with the log files and a listing file open, the unit system, and reading back failure reports.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/checks.h"
#include "platform/fileio/fileio.h"
#include "store/bloques.h"
#include "tests/checks/oraculo.h"
#include "tests/support/soporte.h"

namespace prueba_hormigon {

using Lineas = std::vector<std::string>;

// Materials of every test in the caller's units of "mkp " (kp/m2) and of "mt  " (t/m2).
inline constexpr double kFck = oraculo::kFck, kGc = oraculo::kGc, kFyk = oraculo::kFyk, kGs = oraculo::kGs;
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kSinResultado = -12345.0;  // a result argument's value before a failing call

// Whether a is b within rel relative.
inline ::testing::AssertionResult cerca(double a, double b, double rel) {
    if (std::abs(a - b) <= rel * std::abs(b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " frente a " << b << " (relativo "
                                         << std::abs(a - b) / std::abs(b) << ", tolerancia " << rel << ")";
}

class PruebaHormigon : public ::testing::Test {
  protected:
    static constexpr int kUnidadListado = 64;

    void SetUp() override { reinicia("mkp"); }
    void TearDown() override { static_cast<void>(fileio::cierra(kUnidadListado)); }

    // A clean program with fresh log and listing files and the unit system given.
    void reinicia(std::string_view sistema) {
        static_cast<void>(fileio::cierra(kUnidadListado));
        prueba::reinicia_todo();
        registros_.emplace();
        ASSERT_EQ(fileio::abre(kUnidadListado, registros_->carpeta().archivo("prueba.rst"),
                               fileio::Forma::formateado, fileio::Estado::unknown),
                  0);
        store::ficheros.IUSAL = kUnidadListado;
        store::control_problema.SISUNI = sistema;
    }

    [[nodiscard]] Lineas err() const { return registros_->err(); }
    [[nodiscard]] Lineas evd() const { return registros_->evd(); }
    [[nodiscard]] Lineas listado() const {
        return prueba::lee_lineas(registros_->carpeta().ruta() / "prueba.rst");
    }

    // Whether the records hold, in this order, records containing each of the texts.
    static bool contiene_en_orden(const Lineas& registros, const std::vector<std::string_view>& textos) {
        std::size_t i = 0;
        for (const std::string& r : registros)
            if (i < textos.size() && r.find(textos[i]) != std::string::npos) ++i;
        return i == textos.size();
    }
    // The failure of a check as the program sees it: the state word set, the errors file naming the
    // routine through ERRIRR after the check's own lines, and the program still running.
    void espera_fallo(std::string_view rutina, const std::vector<std::string_view>& lineas) const {
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        std::vector<std::string_view> textos = lineas;
        const std::string detectado = "Detectado en: " + std::string(rutina);
        textos.push_back(detectado);
        EXPECT_TRUE(contiene_en_orden(err(), textos)) << "rutina " << rutina;
    }
    void espera_sin_fallo() const {
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_TRUE(err().empty());
    }

    std::optional<prueba::Registros> registros_;
};

}  // namespace prueba_hormigon
