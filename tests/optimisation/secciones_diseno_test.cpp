// The design sections: tables of property, coordinate and material sections on the plane truss ->
// the law arrays, the kinds and ordinals of the variables, the node codes and the messages of refused
// lines (each leaves the state word 1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "model/consultas.h"
#include "optimisation/problem/problema.h"
#include "tests/optimisation/diseno_prueba.h"

namespace {

using prueba::Lineas;

// The truss with three design variables and the design sections given.
Lineas con_secciones(const Lineas& secciones) {
    Lineas r{"*VARIABLES DE DISEÑO", "1 A1 0.1 1.0 10.0", "2 Y3 -10.0 0.0 10.0", "3 A2 0.1 1.0 10.0", "FIN"};
    r.insert(r.end(), secciones.begin(), secciones.end());
    r.push_back("EOF");
    return prueba::celosia(r);
}

const Lineas kPropiedades = {">PROPIEDADES DE DISEÑO", "1 1 TUBO AREA 0.0 1", "1.0 1 1 1.0", "2 2 TUBO AREA 0.5 1",
                             "2.0 1 3 1.0", "FIN"};

class MdioaPrueba : public prueba::PruebaDiseno {
  protected:
    // Loads the model, the problem definition and the design sections.
    void carga(const Lineas& secciones) {
        lee_modelo(con_secciones(secciones));
        problema::datosg_pk();
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        const store::PrefijoPrestado p("Pont", "rek ");
        problema::MDIOA();
    }
    std::vector<std::int32_t> columna_ivdis(int c) {
        const auto v = prueba::del_programa<std::int32_t>(design::kDescriptorVariables);
        return {v.begin() + 3 * (c - 1), v.begin() + 3 * c};
    }
};

TEST_F(MdioaPrueba, PropiedadesCoordenadasYMateriales) {
    Lineas s = kPropiedades;
    s.insert(s.end(), {">COORDENADAS DE DISEÑO", "1 0.0 1", "1.0 1 2 1.0", "COORDENADAS DIRECTAS", "3 Y 1",
                       "COORDENADAS INTERPOLADAS", "2 X 1 3 0.5", "FIN", ">MATERIALES DE DISEÑO", "0 E 2.1E6 0",
                       "FIN"});
    carga(s);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(prueba::del_programa<std::int32_t>(catalogues::kNumeroPropiedadesDiseno)[0], 2);
    EXPECT_EQ(prueba::del_programa<std::int32_t>(model::kInpd), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(prueba::textos_del_programa<4>(catalogues::kTipoLey), (Lineas{"AREA", "AREA"}));
    EXPECT_EQ(prueba::del_programa<float>(design::kSumaPropiedad), (std::vector<float>{0.0f, 0.5f}));
    EXPECT_EQ(prueba::del_programa<float>(catalogues::kFactoresLey), (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(prueba::del_programa<std::int32_t>(catalogues::kVariablesLey), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(columna_ivdis(1), (std::vector<std::int32_t>{1, 2, 1}));  // kinds 1, 2, 1
    EXPECT_EQ(columna_ivdis(2), (std::vector<std::int32_t>{1, 1, 2}));  // ordinals within the kinds
    EXPECT_EQ(prueba::del_programa<std::int32_t>(problema::kNumeroCoordenadas)[0], 1);
    const auto ivcn = prueba::del_programa<std::int32_t>(design::kGeneracionNudos);  // 3 nodes x 7
    std::int32_t uno = 1, c = 1, codigo = 0;
    ASSERT_EQ(store::CODI2E(uno, c, codigo, "COD_4"), 0);
    EXPECT_EQ(ivcn[2 + 3 * 1], codigo);  // node 3, Y: design coordinate 1
    EXPECT_EQ(ivcn[1 + 3 * 0], 9);       // node 2, X: interpolated between 1 and 3
    EXPECT_EQ(ivcn[1 + 3 * 3], 1);
    EXPECT_EQ(ivcn[1 + 3 * 4], 3);
    EXPECT_EQ(ivcn[1 + 3 * 5], 50'000'000);  // 0.5 packed
    EXPECT_EQ(prueba::del_programa<std::int32_t>(problema::kMaterialDiseno), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(prueba::textos_del_programa<4>(problema::kValorMaterial), Lineas{"E"});
    EXPECT_EQ(prueba::del_programa<std::int32_t>(design::kCaminoPropiedad).size(), 2u);
    EXPECT_TRUE(prueba::contiene_texto(rst(), " INTERFASE OPTIMIZACION/ANALISIS"));
}

TEST_F(MdioaPrueba, SinSecciones) {
    carga({});
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(prueba::del_programa<std::int32_t>(catalogues::kNumeroPropiedadesDiseno)[0], 0);
    EXPECT_FALSE(prueba::existe_en_programa(design::kSumaPropiedad));
    EXPECT_FALSE(prueba::existe_en_programa(design::kGeneracionNudos));
    EXPECT_FALSE(prueba::existe_en_programa(problema::kSumaMaterial));
    EXPECT_EQ(columna_ivdis(2), (std::vector<std::int32_t>{0, 0, 0}));
}

TEST_F(MdioaPrueba, MaterialDesdeCero) {
    carga({">MATERIALES DE DISEÑO", "1 E 2.1E6 1", "1.0 1 2 1.0", "FIN"});
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(prueba::del_programa<std::int32_t>(problema::kNumeroMateriales)[0], 2);
    EXPECT_EQ(prueba::del_programa<std::int32_t>(problema::kMaterialDiseno)[1], 2);
    EXPECT_EQ(columna_ivdis(1), (std::vector<std::int32_t>{0, 3, 0}));
}

struct Rechazo {
    const char* id;
    Lineas secciones;
    std::string texto;      // held by the errors, warnings or shown lines
    std::string rutina{};   // irrecoverable error of this routine
};

TEST_F(MdioaPrueba, LineasRechazadas) {
    const Rechazo casos[] = {
        {"coeficiente entero", {">PROPIEDADES DE DISEÑO", "1 1 TUBO AREA 0.0 1", "1 1 1 1.0", "FIN"},
         "Datos de propiedades de diseño no validos"},
        {"propiedad fuera de 1..NPD", {">PROPIEDADES DE DISEÑO", "2 1 TUBO AREA 0.0 0", "FIN"},
         "Superado el número máximo de propiedades de diseño"},
        {"propiedad repetida", {">PROPIEDADES DE DISEÑO", "1 1 TUBO AREA 0.0 0", "1 2 TUBO AREA 0.0 0", "FIN"},
         "Datos de propiedades de diseño no válidos"},
        {"variable fuera de 1..NVD", {">PROPIEDADES DE DISEÑO", "1 1 TUBO AREA 0.0 1", "1.0 1 4 1.0", "FIN"},
         "superior al numero"},
        {"coordenadas no correlativas", {">COORDENADAS DE DISEÑO", "1 0.0 0", "3 0.0 0", "FIN"},
         "de ser correlativas", "EGEODI"},
        {"variable de dos tipos",
         {">PROPIEDADES DE DISEÑO", "1 1 TUBO AREA 0.0 1", "1.0 1 1 1.0", "FIN", ">COORDENADAS DE DISEÑO", "1 0.0 1",
          "1.0 1 1 1.0", "FIN"},
         "ya tiene", "EGEODI"},
        {"simetrico de si mismo",
         {">COORDENADAS DE DISEÑO", "1 0.0 0", "COORDENADAS SIMETRICAS", "3 X Y PXY 3", "FIN"},
         "Nudo de referencia igual al definido", "EGEODI"},
        {"factor negativo",
         {">COORDENADAS DE DISEÑO", "1 0.0 0", "COORDENADAS INTERPOLADAS", "2 X 1 3 -0.5", "FIN"},
         "Datos de geometria (1) no validos", "EGEODI"},
        {"factor sobre 21.47",
         {">COORDENADAS DE DISEÑO", "1 0.0 0", "COORDENADAS INTERPOLADAS", "2 X 1 3 22.0", "FIN"},
         "Datos de geometria (1) no validos", "EGEODI"},
        {"material mal", {">MATERIALES DE DISEÑO", "0 2.1E6 E 0", "FIN"}, "Datos de materiales no validos", "EMATDI"},
    };
    for (const Rechazo& c : casos) {
        SCOPED_TRACE(c.id);
        SetUp();
        carga(c.secciones);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        Lineas todo = err_ya();
        for (const std::string& l : avs_ya()) todo.push_back(l);
        EXPECT_TRUE(prueba::contiene_texto(todo, c.texto)) << ::testing::PrintToString(todo);
        if (!c.rutina.empty()) {
            EXPECT_TRUE(prueba::irrecuperable(err_ya(), c.rutina));
        }
        TearDown();
    }
}

}  // namespace
