// Tests of the mesh data file (MGENFICH): model 1's "fichgen.dat" record by record (control lines, the
// node record of section point 22 and the first superelement record as the format gives them, every
// coordinate against the points worked out by hand) and byte for byte against its stored copy; the same
// design giving the same bytes, a shorter file after a longer one, and values too wide for their fields.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "design/design.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/design/forma_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba::crea_array;

class FichGen : public prueba::PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prueba::reinicia_todo();
        registros_.emplace();
        store::ficheros.NFSAL = carpeta_.archivo("PRUEBA.rst");
    }
    [[nodiscard]] std::string ruta() const { return carpeta_.archivo("fichgen.dat"); }
    // The file as the mesh generator finds it (the unit's pending records written).
    [[nodiscard]] std::string bytes() const {
        EXPECT_EQ(fileio::vacia(fileio::kUnidadMallado), 0);
        return prueba::lee_bytes(ruta());
    }
    [[nodiscard]] std::vector<std::string> lineas() const {
        static_cast<void>(bytes());
        return prueba::lee_lineas(ruta());
    }
    static void modelo_1() {
        prueba::problema_forma("m1 2    ", {0, 20, 20});
        design::MD_M1();
        design::DF_REPF(true, false, false);
    }
    std::optional<prueba::Registros> registros_;
};

TEST_F(FichGen, ModelOneRecords) {
    modelo_1();
    design::MGENFICH();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(design::ruta_fichgen(), ruta());
    const auto l = lineas();
    ASSERT_EQ(l.size(), 7U + 23U + 1U + 4U);
    const std::vector<std::string> cabecera = {">TITULO",
                                               "   Modelo",
                                               ">DATOS DE CONTROL",
                                               "   NSUP=    4   NNUD=   23  NSIST=    0",
                                               "   TIMP=    1   OREN=    0  TSAL= KORV",
                                               ">SISTEMAS DE COORDENADAS",
                                               ">COORDENADAS"};
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 7), cabecera);
    EXPECT_EQ(l[7 + 21], " 0   22      200.000000       45.000000");
    EXPECT_EQ(l[30], ">DATOS DE SUPERELEMENTOS");
    EXPECT_EQ(l[31], "   1   6   7   1   1   2   3   4   5   6   7   8   1   1   1");
    EXPECT_EQ(l[34], "   4   6   4   1  15  19  20  21  22  23  17  16   1   1   1");
    const auto esperado = prueba::seccion_m1();
    for (int i = 1; i <= 23; ++i) {
        const std::string& r = l[static_cast<std::size_t>(6 + i)];
        ASSERT_EQ(r.size(), 39U) << i;
        EXPECT_EQ(r.substr(0, 7), " 0" + fileio::edita_i(i, 5)) << i;
        EXPECT_EQ(r.substr(7, 3), "   ");
        EXPECT_EQ(r.substr(23, 3), "   ");
        EXPECT_NEAR(std::stod(r.substr(10, 13)), esperado[static_cast<std::size_t>(i - 1)].x, 2e-5) << i;
        EXPECT_NEAR(std::stod(r.substr(26, 13)), esperado[static_cast<std::size_t>(i - 1)].y, 2e-5) << i;
    }
    EXPECT_EQ(bytes(), prueba::lee_bytes(std::string(PONTREK_FIXTURES) + "/design/fichgen_m1.dat"));
}

TEST_F(FichGen, RewritesLeaveNoTail) {
    modelo_1();
    design::MGENFICH();
    const std::string primero = bytes();
    design::MGENFICH();
    EXPECT_EQ(bytes(), primero);
    // A smaller shape: one superelement over 8 section points.
    ASSERT_EQ(store::BORRA(design::kInfSuperelementos), 0);
    ASSERT_EQ(store::BORRA(design::kPuntosSeccion), 0);
    crea_array<std::int32_t>(design::kInfSuperelementos, {1, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 2, 3, 1}, 1, 14);
    crea_array<double>(design::kPuntosSeccion, {0, 0, 0, 1, 2, 2, 2, 1, 0, 1, 2, 2, 2, 1, 0, 0}, 8, 2);
    design::MGENFICH();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const auto l = lineas();
    ASSERT_EQ(l.size(), 7U + 8U + 1U + 1U);
    EXPECT_EQ(l[3], "   NSUP=    1   NNUD=    8  NSIST=    0");
    EXPECT_EQ(l[10], " 0    4        1.000000        2.000000");
    EXPECT_EQ(l.back(), "   1   2   3   1   1   2   3   4   5   6   7   8   1   1   1");
    std::size_t n = 0;
    for (const auto& r : l) n += r.size() + 1;
    EXPECT_EQ(bytes().size(), n);
}

TEST_F(FichGen, ValuesWiderThanTheirFieldsAreReported) {
    struct Caso {
        const char* id;
        double x;
        std::int32_t filas;
        const char* linea;  // expected in the errors file, "" when the file is written
    };
    const Caso casos[] = {
        {"F13.6 largest", 999999.999999, 9999, ""},
        {"F13.6 smallest", -99999.999999, -999, ""},
        {"coordinate too large", 1e6, 1, "   Coordenada fuera de campo (F13.6) en punto de seccion  1: "},
        {"coordinate too small", -100000.0, 1,
         "   Coordenada fuera de campo (F13.6) en punto de seccion  1: "},
        {"rows over I4", 0, 10000, "   Dato fuera de campo (I4) en superelemento  1:  10000"},
        {"rows under I4", 0, -1000, "   Dato fuera de campo (I4) en superelemento  1:  -1000"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        registros_.emplace();
        prueba::prefijo_programa();
        store::ficheros.NFSAL = carpeta_.archivo("PRUEBA.rst");
        crea_array<std::int32_t>(design::kInfSuperelementos, {1, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1, c.filas, 3, 1},
                                 1, 14);
        std::vector<double> se(16, 0.0);
        se[0] = c.x;
        crea_array<double>(design::kPuntosSeccion, se, 8, 2);
        design::MGENFICH();
        if (std::string(c.linea).empty()) {
            EXPECT_EQ(store::estado_general.IESTADO, 0);
            EXPECT_EQ(lineas().size(), 17U);
        } else {
            EXPECT_EQ(store::estado_general.IESTADO, 1);
            EXPECT_TRUE(prueba::contiene(registros_->err(), c.linea));
            EXPECT_TRUE(prueba::contiene(registros_->err(), "MGENFICH"));
            EXPECT_EQ(bytes(), "");  // never asterisks: nothing at all
        }
    }
}

// Records the system refuses to write (the test hook's failed write, met at the latest when MGENFICH
// flushes them): MGENFICH stops with IESTADO 1 and leaves the file to the program to name (kept among the
// failed writes with the system's reason), no irrecoverable error of its own. A failure that is no refusal
// (an open the hook fails, which is not kept) is MGENFICH's irrecoverable error as before.
TEST_F(FichGen, AFileTheSystemRefusesIsLeftToTheProgramToName) {
    struct Caso {
        const char* id;
        fileio::Fallo fallo;
        bool rechazada;
    };
    const Caso casos[] = {{"write refused", fileio::Fallo::escritura, true},
                          {"open failed", fileio::Fallo::apertura, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        registros_.emplace();
        store::ficheros.NFSAL = carpeta_.archivo("PRUEBA.rst");
        modelo_1();
        fileio::provoca_fallo(c.fallo);
        design::MGENFICH();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(prueba::contiene(registros_->err(), "MGENFICH"), !c.rechazada);
        const std::vector<fileio::EscrituraFallida> fallidas = fileio::toma_escrituras_fallidas();
        ASSERT_EQ(fallidas.size(), c.rechazada ? 1U : 0U);
        if (c.rechazada) {
            EXPECT_EQ(fallidas[0].archivo, ruta());
        }
    }
}

}  // namespace
