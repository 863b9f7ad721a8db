// tests/listings/listados_prueba.h: what the tests of the listings share: a listing file open on IUSAL
// with the errors and evolution files beside it, a fixed clock for the page headers, model fixtures
// read through the model reader, arrays written straight into the store under the engine's prefix, and
// the comparison of a listing with its expected (golden) file.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/motor.h"
#include "analysis/results/resultados.h"
#include "input/input.h"
#include "listings/listings.h"
#include "model/model.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "platform/os/os.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace prueba {

inline constexpr int kUnidadListado = 64;  // the listing file (.rst) in these tests
inline constexpr int kUnidadModeloListado = 65;

// The fixed time of every page header: 10:05:30:250 14-12-2026.
inline os::FechaHora hora_fija() { return {2026, 12, 14, 10, 5, 30, 250}; }

// The path of a listings fixture.
inline std::string fixture_listado(std::string_view nombre) {
    return (std::filesystem::path(PONTREK_FIXTURES) / "listings" / nombre).string();
}

// A test of the listings: clean state, the engine's prefix current, the log files and a listing file.
class PruebaListado : public PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        reinicia_todo();
        listings::reinicia_opciones_listado();
        registros_ = std::make_unique<Registros>();
        os::fija_reloj(hora_fija);
        abre_listado();
        store::control_problema.TITU = "Modelo de prueba";
        store::control_problema.SISUNI = "mkN";
        problema::ETIUNI();
    }
    void TearDown() override {
        os::fija_reloj({});
        PruebaConArchivos::TearDown();
    }
    void abre_listado() {
        static_cast<void>(fileio::cierra(kUnidadListado));
        ASSERT_EQ(
            fileio::abre(kUnidadListado, ruta_listado(), fileio::Forma::formateado, fileio::Estado::unknown),
            0);
        store::ficheros.IUSAL = kUnidadListado;
        int lineas = 0;
        store::CABPAG(kUnidadListado, lineas, 1);
    }
    [[nodiscard]] std::string ruta_listado() const { return carpeta_.archivo("modelo.rst"); }
    [[nodiscard]] std::vector<std::string> listado() const { return lee_lineas(ruta_listado()); }
    [[nodiscard]] std::vector<std::string> err() const { return registros_->err(); }
    [[nodiscard]] std::vector<std::string> evd() const { return registros_->evd(); }

    // Reads a model fixture as a model load does: general parameters, problem control, model data.
    void carga_modelo(const std::string& ruta) {
        static_cast<void>(fileio::cierra(kUnidadModeloListado));
        ASSERT_EQ(fileio::abre(kUnidadModeloListado, ruta, fileio::Forma::formateado, fileio::Estado::old),
                  0);
        store::ficheros.IUENT = kUnidadModeloListado;
        store::ficheros.NFENT = ruta;
        input::LecParamsG("INIP");
        ASSERT_EQ(fileio::rebobina(kUnidadModeloListado), 0);
        problema::LecParamsCP();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ruta << muestra(registros_->avs()) << muestra(err());
        ASSERT_EQ(fileio::rebobina(kUnidadModeloListado), 0);
        listings::conecta_modelo();
        analysis::conecta_modelo();
        ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
        model::MLDATOS(0);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ruta << muestra(registros_->avs()) << muestra(err());
    }

    // Analyses the loaded model as "Analizar" does (the engine's modules, failures reported).
    void analiza() {
        const std::filesystem::path temporales = carpeta_.ruta() / "Temporales";
        std::filesystem::create_directories(temporales);
        store::ficheros.DIRTEMP = temporales.string() + "/";
        ASSERT_EQ(store::INICIF("PONT", store::ficheros.DIRTEMP.vista()), 0);
        analysis::reinicia_estado_analisis();
        analysis::reinicia_modulos_motor();
        analysis::conecta_motor();
        analysis::KORVAN("ANALISIS");
        int iavis = 1;
        analysis::KORVAN_EJEC(iavis);
    }
    static std::string muestra(const std::vector<std::string>& lineas) {
        std::string r;
        for (const std::string& l : lineas) r += "\n" + l;
        return r;
    }
    std::unique_ptr<Registros> registros_;
};

// The engine's prefix current (arrays written by the tests go under it).
inline void prefijo_motor() { ASSERT_EQ(store::PONPREF(model::kPrefijoMotor1, model::kPrefijoMotor2), 0); }

// The current owner prefix, 8 characters.
inline std::string prefijo_actual() {
    std::array<char, 4> a{}, b{};
    EXPECT_EQ(store::COGPREF(a, b), 0);
    return std::string(a.data(), 4) + std::string(b.data(), 4);
}

// Creates an integer or double array (nf x nc x np) with these values in storage order.
template <typename T>
inline void pon(std::string_view nombre, int nf, int nc, const std::vector<T>& valores, int np = 1) {
    ASSERT_EQ(store::crea<T>(nombre, nf, nc, np), 0) << nombre;
    const auto v = store::vista<T>(nombre);
    ASSERT_EQ(v.size(), valores.size()) << nombre;
    std::copy(valores.begin(), valores.end(), v.begin());
}

// TIHC (nf rows of 20 words of 4 characters) with these titles, row c = case c.
inline void pon_titulos(const std::vector<std::string>& titulos) {
    const int n = static_cast<int>(titulos.size());
    int posicion = 0;
    ASSERT_EQ(store::CREA(model::kTihc, "A4", n, 20, 1, posicion), 0);
    const auto t = store::vista<store::Texto<4>>(model::kTihc);
    for (int c = 0; c < n; ++c) {
        const std::string s = store::rellena(titulos[static_cast<std::size_t>(c)], 80);
        for (int w = 0; w < 20; ++w)
            t[static_cast<std::size_t>(w * n + c)] = std::string_view(s).substr(4 * w, 4);
    }
}

// A line with the round-off of an analysis dropped: every number in scientific form whose exponent is
// -10 or below reads as zero (the fixtures' values are all above 1E-9 in magnitude).
inline std::string sin_redondeo(const std::string& linea) {
    static const std::regex kDiminuto(R"(-?\d\.\d+E-(1\d|[2-9]\d))");
    return std::regex_replace(linea, kDiminuto, "0");
}

// A line compared with an expected file: round-off and exact zeros in scientific form both read as " 0"
// with the blanks before them (a result that is exactly 0 in one order of the arithmetic may be 1E-17
// in another).
inline std::string sin_redondeo_ni_ceros(const std::string& linea) {
    static const std::regex kCero(R"( *-?\d\.\d+E-(1\d|[2-9]\d)| *-?0\.0+E[+-]00)");
    return std::regex_replace(linea, kCero, " 0");
}

// Compares a listing with its expected file line by line (the first difference is reported), numbers
// of analysis round-off read as zero. With the environment variable PONTREK_REGENERA set the expected
// file is written from the listing first and the test fails (regenera_si_se_pide).
inline void compara_con_esperado(const std::vector<std::string>& lineas, const std::string& esperado) {
    regenera_si_se_pide(lineas, esperado);
    const std::vector<std::string> e = lee_lineas(esperado);
    for (std::size_t i = 0; i < std::min(lineas.size(), e.size()); ++i)
        ASSERT_EQ(sin_redondeo_ni_ceros(lineas[i]), sin_redondeo_ni_ceros(e[i]))
            << esperado << ", línea " << i + 1;
    EXPECT_EQ(lineas.size(), e.size()) << esperado;
}

}  // namespace prueba
