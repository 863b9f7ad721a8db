// tests/model/materiales_test.cpp: the materials section: materials by numbers (defaults of SigC and
// SigP, completion of G or Nu), braced and named lists, the number offset, the numbering warning, the
// catalogue form (two fields or NAME_GRADE, values converted to the unit system), every bad-input path
// with its messages, and the trimming or deletion of PROM and MATS.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "tests/model/secciones_prueba.h"

namespace {

using model::estado_modelo;
namespace msj = model::mensaje_secciones;

constexpr std::string_view kErrorLmater = "** ERROR ** En lectura de Propiedades de Materiales";

using Valores = std::vector<double>;  // E G Nu Rho Alfa SigE SigC SigP

class LMATER : public prueba::PruebaSecciones {
  protected:
    int lee(const std::vector<std::string>& lineas, bool cierra = true,
            const std::vector<std::string>& prologo = {}) {
        return lee_seccion(">MATERIALES", lineas, cierra, prologo);
    }
    static Valores material(std::int32_t i) { return prueba::fila(model::kProm, i, 8); }
    static std::pair<std::string, std::string> nombres(std::int32_t i) {
        return prueba::nombres<12>(model::kMats, i);
    }
    static void comprueba(const Valores& obtenidos, const Valores& esperados) {
        ASSERT_EQ(obtenidos.size(), esperados.size());
        for (std::size_t j = 0; j < esperados.size(); ++j)
            EXPECT_TRUE(prueba::cerca(obtenidos[j], esperados[j]))
                << "value " << j + 1 << ": " << obtenidos[j] << " != " << esperados[j];
    }
};

// One line of numbers: defaults, completion of the elastic constants, the names "-".
TEST_F(LMATER, MaterialPorNumeros) {
    struct Caso {
        const char* id;
        const char* linea;
        Valores esperado;
    };
    const Caso casos[] = {
        {"1 siete campos: SigC = SigP = SigE",
         "1 2.1E11 8.0E10 0.3 7850 1.2E-5 2.75E8",
         {2.1e11, 8.0e10, 0.3, 7850, 1.2e-5, 2.75e8, 2.75e8, 2.75e8}},
        {"2 seis campos: SigE, SigC, SigP 0",
         "1 2.1E11 8.0E10 0.3 7850 1.2E-5",
         {2.1e11, 8.0e10, 0.3, 7850, 1.2e-5, 0, 0, 0}},
        {"3 nueve campos", "1 1 2 0.25 4 5 6 7 8", {1, 2, 0.25, 4, 5, 6, 7, 8}},
        {"4 G de Nu: 2.1E11 / 2.6",
         "1 2.1E11 0 0.3 7850",
         {2.1e11, 8.076923076923077e10, 0.3, 7850, 0, 0, 0, 0}},
        {"5 Nu de G: 1.05E11 / 8E10 - 1",
         "1 2.1E11 8.0E10 0 7850",
         {2.1e11, 8.0e10, 0.3125, 7850, 0, 0, 0, 0}},
        {"6 G y Nu 0 se quedan", "1 2.1E11 0 0 7850", {2.1e11, 0, 0, 7850, 0, 0, 0, 0}},
        {"7 solo el número", "1", {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        ASSERT_EQ(lee({c.linea}), 0);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        ASSERT_EQ(estado_modelo.NPM, 1);
        comprueba(material(1), c.esperado);
        EXPECT_EQ(nombres(1), std::make_pair(std::string("-"), std::string("-")));
        EXPECT_EQ(prueba::muestra_linea(avisos(), msj::kMenosDatosMaterial),
                  std::string_view(c.id)[0] == '7');
    }
}

// Lists, named lists, offsets, redefinition and skipped lines; the numbering warning when the count of
// definitions (10) is not the highest number (9); no row is lost.
TEST_F(LMATER, ListasDesplazamientoYNumeracion) {
    ASSERT_EQ(lee({"{1 A 3} 1000 400 0.25 10",  // 1, 2, 3
                   "MODIFICAR MATERIALES 3",
                   "1 7 0 0.4",        // 4: G = 3.5 / 1.4
                   "{2 A 3} 9 0 0.5",  // 5, 6: G = 4.5 / 1.5
                   "MODI MATE",        // offset stays 3
                   "4 1 1 1 1",        // 7
                   "modificar materiales 0",
                   "1 2 2 2 2",  // 1 again
                   "OTRA LINEA DE PALABRAS",
                   "\"dos\" 5 5 5",   // no number: reported and skipped
                   "PARES 3 1 0.5"},  // 8, 9
                  true, {"*PARAMETROS_GENERALES", "PARES = {8 A 9}", "*FIN"}),
              0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    ASSERT_EQ(estado_modelo.NPM, 9);
    comprueba(material(1), {2, 2, 2, 2, 0, 0, 0, 0});
    for (std::int32_t i : {2, 3}) comprueba(material(i), {1000, 400, 0.25, 10, 0, 0, 0, 0});
    comprueba(material(4), {7, 2.5, 0.4, 0, 0, 0, 0, 0});
    for (std::int32_t i : {5, 6}) comprueba(material(i), {9, 3, 0.5, 0, 0, 0, 0, 0});
    comprueba(material(7), {1, 1, 1, 1, 0, 0, 0, 0});
    for (std::int32_t i : {8, 9}) comprueba(material(i), {3, 1, 0.5, 0, 0, 0, 0, 0});
    EXPECT_TRUE(muestra_en_orden({std::string(msj::kFaltanDatosMateriales), std::string(msj::kMaterialEntero),
                                  "\"dos\" 5 5 5",
                                  "*AVISO* Núm. materiales definidos:  10, núm. más alto definido:   9",
                                  "        Numeración no válida"}));
}

// Materials 1 and 3 only: the warning with 2 and 3; material 3 is kept, row 2 stays zero.
TEST_F(LMATER, HuecoEnLaNumeracion) {
    ASSERT_EQ(lee({"1 1 1 1 1", "3 3 3 3 3"}), 0);
    ASSERT_EQ(estado_modelo.NPM, 3);
    comprueba(material(2), {0, 0, 0, 0, 0, 0, 0, 0});
    comprueba(material(3), {3, 3, 3, 3, 0, 0, 0, 0});
    EXPECT_TRUE(muestra_en_orden({"*AVISO* Núm. materiales definidos:   2, núm. más alto definido:   3",
                                  "        Numeración no válida"}));
}

// An empty section: no material, no arrays, no error.
TEST_F(LMATER, SeccionVacia) {
    ASSERT_EQ(lee({}), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(estado_modelo.NPM, 0);
    EXPECT_FALSE(store::EXISTE_B(model::kProm));
    EXPECT_FALSE(store::EXISTE_B(model::kMats));
}

// Catalogue materials in the unit system mkN (kN, m): moduli given in kN/cm2 (x 1E4), stresses in N/m2
// (/ 1E3), specific weight in N/m3 (/ 1E3); Nu and Alfa unchanged. A missing file, a missing property and
// a badly joined name are warnings; the reading goes on.
TEST_F(LMATER, MaterialDeCatalogo) {
    ASSERT_EQ(lee({"1 ACERO S275", "2 ACERO_S235", "3 MADERA C24", "4 HIERRO S275", "5 ACEROS275"}), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    ASSERT_EQ(estado_modelo.NPM, 5);
    comprueba(material(1), {2.1e8, 8.1e7, 0.3, 78.5, 1.2e-5, 2.75e5, 2.6e5, 2.5e5});
    comprueba(material(2), {2.1e8, 8.1e7, 0.3, 78.5, 1.2e-5, 2.35e5, 2.35e5, 2.35e5});
    comprueba(material(3), {1.1e7, 6.9e5, 0.4, 4.2, 5.0e-6, 2.4e4, 2.1e4, 0});
    comprueba(material(4), {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(nombres(1), std::make_pair(std::string("ACERO"), std::string("S275")));
    EXPECT_EQ(nombres(2), std::make_pair(std::string("ACERO"), std::string("S235")));
    EXPECT_EQ(nombres(3), std::make_pair(std::string("MADERA"), std::string("C24")));
    EXPECT_EQ(nombres(4), std::make_pair(std::string("HIERRO"), std::string("S275")));
    EXPECT_EQ(nombres(5), std::make_pair(std::string(), std::string()));
    EXPECT_TRUE(muestra_en_orden({"** No existe la propiedad: SigP",
                                  "   de la calidad: C24         , del material: MADERA",
                                  "* ATENCION * No existe el archivo del material: HIERRO",
                                  "* ATENCION * Especificación de gama incorrecta:ACEROS275",
                                  "* ATENCION * No existe el archivo del material:"}));
}

// A grade missing from its catalogue: reported by the lookup, the section read to its end, IESTADO 1.
TEST_F(LMATER, CalidadInexistente) {
    ASSERT_EQ(lee({"1 ACERO S999", "2 ACERO S235"}), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(estado_modelo.NPM, 2);
    comprueba(material(1), {0, 0, 0, 0, 0, 0, 0, 0});
    comprueba(material(2), {2.1e8, 8.1e7, 0.3, 78.5, 1.2e-5, 2.35e5, 2.35e5, 2.35e5});
    EXPECT_TRUE(muestra_en_orden({"** ERROR ** En carga de propiedades geometricas de perfiles (CARPRO)"}));
    EXPECT_FALSE(prueba::muestra_linea(avisos(), kErrorLmater));
}

// Each error exit: its messages, then the error and the line; IESTADO 1; lines read before stay (NPM and
// the arrays trimmed to them), nothing of the failing line is stored.
TEST_F(LMATER, ErroresDeLinea) {
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;
        bool cierra;
        std::vector<std::string> mensajes;  // before the error lines
        std::int32_t npm;
    };
    const std::string negativo = "1 -2.1E11 -1 0.3 -7850 -1 -1";
    const std::vector<std::string> capacidad = {" Memoria insuficiente para materiales.",
                                                " Disponible: 1000, necesaria: 1001"};
    const Caso casos[] = {
        {"1 valores negativos",
         {negativo},
         true,
         {std::string(msj::kMaterialNegativo[0]), std::string(msj::kMaterialNegativo[1]),
          std::string(msj::kMaterialNegativo[3]), std::string(msj::kMaterialNegativo[4]),
          std::string(msj::kMaterialNegativo[5])},
         0},
        {"2 número 0", {"1 1 1 1", "0 1 1 1"}, true, {std::string(msj::kMaterialPositivo)}, 1},
        {"3 número 0 en una lista de catálogo",
         {"{0 A 2} ACERO S275"},
         true,
         {std::string(msj::kMaterialPositivo)},
         0},
        {"4 capacidad", {"1001 1 1 1"}, true, capacidad, 0},
        {"5 capacidad de catálogo", {"1 1 1 1", "{999 A 1001} ACERO S275"}, true, capacidad, 1},
        {"6 fin de archivo", {"1 1 1 1"}, false, {}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        ASSERT_EQ(lee(c.lineas, c.cierra), 0);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        std::vector<std::string> esperados = c.mensajes;
        esperados.emplace_back(kErrorLmater);
        if (c.cierra) esperados.push_back(c.lineas.back());
        EXPECT_TRUE(muestra_en_orden(esperados));
        ASSERT_EQ(estado_modelo.NPM, c.npm);
        EXPECT_EQ(store::EXISTE_B(model::kProm), c.npm > 0);
        EXPECT_EQ(store::EXISTE_B(model::kMats), c.npm > 0);
        if (c.npm > 0) comprueba(material(1), {1, 1, 1, 0, 0, 0, 0, 0});
    }
}

}  // namespace
