// tests/optimisation/diseno_prueba.h: what the tests of the design-problem readers share: a program state
// with the listing file open, model files built from sections, and reads of the program's arrays.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/motor.h"
#include "analysis/results/resultados.h"
#include "model/model.h"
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
    // Writes the model file, makes it the current input file and reads its analysis model.
    void lee_modelo(const Lineas& lineas) {
        modelo(lineas);
        analysis::conecta_modelo();
        ASSERT_EQ(fileio::rebobina(store::ficheros.IUENT), 0);
        model::MLDATOS(0);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    }
    // Copies the installation's example model `archivo` (installation/Datos) into the test folder, makes it
    // the input file and reads its design problem, as the load road does.
    void lee_ejemplo(std::string_view archivo) { lee_diseno(archivo, texto_ejemplo(archivo)); }
    // The text of the installation's example model `archivo`.
    [[nodiscard]] static std::string texto_ejemplo(std::string_view archivo) {
        return lee_bytes(std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() /
                         "installation" / "Datos" / archivo);
    }
    // Writes `texto` as the model file `archivo` of the test folder, makes it the input file and reads its
    // design problem, as the load road does; the state word tells how it went.
    void carga_diseno(std::string_view archivo, std::string_view texto) {
        const auto copia = carpeta_.ruta() / archivo;
        escribe_archivo(copia, texto);
        int error = 0;
        problema::marco_problema.ASIGES("NFENT", copia.string(), error);
        ASSERT_EQ(error, 0);
        const store::PrefijoPrestado pk("Pont", "rek ");
        problema::datos_pk();
    }
    // carga_diseno that must succeed.
    void lee_diseno(std::string_view archivo, std::string_view texto) {
        carga_diseno(archivo, texto);
        ASSERT_EQ(store::estado_general.IESTADO, 0)
            << ::testing::PrintToString(err_ya()) << ::testing::PrintToString(avs_ya())
            << ::testing::PrintToString(rst());
    }
};

// The plane truss of the examples: supports 1 (-300, 400) and 2 (1200, 500) cm, bars 1 (1-3) and 2 (2-3)
// of property sets 1 and 2 (area 1 cm2), E 2.1e6 kp/cm2, 2100 kp downwards at node 3 (0, 0); then the
// lines given.
inline Lineas celosia(const Lineas& resto) {
    Lineas r{"*CONTROL DEL PROBLEMA",
             "IDPR = CELOSIA",
             "IDPU = TOEF",
             "TIPEJ = OPTIM",
             "TIPEST = EP_NA_XY",
             "PAEF = KORV",
             "SISUNI = cmkp",
             "*PARAMETROS DE ANALISIS",
             ">TIPO DE ANALISIS",
             "TIPAN = LINE",
             ">COORDENADAS",
             "1 -300 400 0",
             "2 1200 500 0",
             "3 0 0 0",
             ">RESTRICCIONES",
             "TODO DZ GX GY GZ",
             "1 DX DY",
             "2 DX DY",
             ">MATERIALES",
             "1 2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 2600.0",
             ">PROPIEDADES",
             "1 1.0",
             "2 1.0",
             ">ELEMENTOS",
             "GRUPO 1 BNA",
             "1 1 3 1 1",
             "2 2 3 1 2",
             ">CARGAS",
             "ESTADO 1 \"Carga\"",
             "CARGAS EN NUDOS",
             "3 0 -2100"};
    r.insert(r.end(), resto.begin(), resto.end());
    return r;
}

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
// Whether a log shows a refusal and, on the line after it, the line of the file it names.
inline ::testing::AssertionResult rechazo_en_linea(const Lineas& registros, std::string_view rechazo,
                                                   std::string_view linea) {
    const Lineas l = mostradas(registros);
    const auto m = std::ranges::find(l, rechazo);
    if (m == l.end())
        return ::testing::AssertionFailure() << "no \"" << rechazo << "\" in " << ::testing::PrintToString(l);
    if (m + 1 == l.end() || *(m + 1) != linea)
        return ::testing::AssertionFailure()
               << "no \"" << linea << "\" after it in " << ::testing::PrintToString(l);
    return ::testing::AssertionSuccess();
}
// Whether any record of a log holds the text.
inline bool contiene_texto(const Lineas& registros, std::string_view texto) {
    for (const std::string& s : registros)
        if (s.find(texto) != std::string::npos) return true;
    return false;
}

}  // namespace prueba
