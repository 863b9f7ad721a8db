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

const Lineas kPropiedades = {">PROPIEDADES DE DISEÑO", "1 1 TUB4 AREA 0.0 1", "1.0 1 1 1.0",
                             "2 2 TUB4 AREA 0.5 1",    "2.0 1 3 1.0",         "FIN"};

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
    // Loads design sections that must be refused, from a fresh store: the state word 1 and no
    // irrecoverable error; returns the errors-file lines, then the warnings-file lines.
    Lineas carga_rechazada(const Lineas& secciones) {
        reinicia_fila();
        carga(secciones);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        Lineas todo = err_ya();
        EXPECT_FALSE(prueba::contiene_texto(todo, "irrecuperable")) << ::testing::PrintToString(todo);
        for (const std::string& l : avs_ya()) todo.push_back(l);
        return todo;
    }
    std::vector<std::int32_t> columna_ivdis(int c) {
        const auto v = prueba::del_programa<std::int32_t>(design::kDescriptorVariables);
        return {v.begin() + 3 * (c - 1), v.begin() + 3 * c};
    }
};

TEST_F(MdioaPrueba, PropiedadesCoordenadasYMateriales) {
    Lineas s = kPropiedades;
    s.insert(s.end(), {">COORDENADAS DE DISEÑO", "1 0.0 1", "1.0 1 2 1.0", "COORDENADAS DIRECTAS", "3 Y 1",
                       "COORDENADAS INTERPOLADAS", "2 X 1 3 0.5", "FIN", ">MATERIALES DE DISEÑO",
                       "0 E 2.1E6 0", "FIN"});
    carga(s);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(prueba::del_programa<std::int32_t>(catalogues::kNumeroPropiedadesDiseno)[0], 2);
    EXPECT_EQ(prueba::del_programa<std::int32_t>(model::kInpd), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(prueba::textos_del_programa<4>(catalogues::kTipoLey), (Lineas{"AREA", "AREA"}));
    EXPECT_EQ(prueba::del_programa<float>(design::kSumaPropiedad), (std::vector<float>{0.0f, 0.5f}));
    EXPECT_EQ(prueba::del_programa<float>(catalogues::kFactoresLey), (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(prueba::del_programa<std::int32_t>(catalogues::kVariablesLey),
              (std::vector<std::int32_t>{1, 3}));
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
    std::string texto;     // held by the errors, warnings or shown lines
    std::string rutina{};  // the reader named after the refused line ("En <rutina>"), never irrecoverable
};

TEST_F(MdioaPrueba, LineasRechazadas) {
    const Rechazo casos[] = {
        {"coeficiente entero",
         {">PROPIEDADES DE DISEÑO", "1 1 TUB4 AREA 0.0 1", "1 1 1 1.0", "FIN"},
         "Datos de propiedades de diseño no validos"},
        {"propiedad fuera de 1..NPD",
         {">PROPIEDADES DE DISEÑO", "2 1 TUB4 AREA 0.0 0", "FIN"},
         "Superado el número máximo de propiedades de diseño"},
        {"propiedad repetida",
         {">PROPIEDADES DE DISEÑO", "1 1 TUB4 AREA 0.0 0", "1 2 TUB4 AREA 0.0 0", "FIN"},
         "Datos de propiedades de diseño no válidos"},
        {"variable fuera de 1..NVD",
         {">PROPIEDADES DE DISEÑO", "1 1 TUB4 AREA 0.0 1", "1.0 1 4 1.0", "FIN"},
         "superior al numero"},
        {"coordenadas no correlativas",
         {">COORDENADAS DE DISEÑO", "1 0.0 0", "3 0.0 0", "FIN"},
         "de ser correlativas",
         "EGEODI"},
        {"variable de dos tipos",
         {">PROPIEDADES DE DISEÑO", "1 1 TUB4 AREA 0.0 1", "1.0 1 1 1.0", "FIN", ">COORDENADAS DE DISEÑO",
          "1 0.0 1", "1.0 1 1 1.0", "FIN"},
         "ya tiene",
         "EGEODI"},
        {"simetrico de si mismo",
         {">COORDENADAS DE DISEÑO", "1 0.0 0", "COORDENADAS SIMETRICAS", "3 X Y PXY 3", "FIN"},
         "Nudo de referencia igual al definido",
         "EGEODI"},
        {"factor negativo",
         {">COORDENADAS DE DISEÑO", "1 0.0 0", "COORDENADAS INTERPOLADAS", "2 X 1 3 -0.5", "FIN"},
         "Datos de geometria (1) no validos",
         "EGEODI"},
        {"factor sobre 21.47",
         {">COORDENADAS DE DISEÑO", "1 0.0 0", "COORDENADAS INTERPOLADAS", "2 X 1 3 22.0", "FIN"},
         "Datos de geometria (1) no validos",
         "EGEODI"},
        // the intersection of a line with itself would put node 3 on node 1 (a bar of no length)
        {"interseccion de una recta consigo misma",
         {">COORDENADAS DE DISEÑO", "1 0.0 0", "COORDENADAS INTERSECCION DE RECTAS", "3 1 2 2 1", "FIN"},
         "Rectas de interseccion coincidentes",
         "EGEODI"},
        {"recta de un solo nudo",
         {">COORDENADAS DE DISEÑO", "1 0.0 0", "COORDENADAS INTERSECCION DE RECTAS", "3 1 1 1 2", "FIN"},
         "Recta de interseccion definida por un solo nudo",
         "EGEODI"},
        {"interseccion que usa el nudo definido",
         {">COORDENADAS DE DISEÑO", "1 0.0 0", "COORDENADAS INTERSECCION DE RECTAS", "3 1 3 2 1", "FIN"},
         "Nudo de referencia igual al definido",
         "EGEODI"},
        {"material mal",
         {">MATERIALES DE DISEÑO", "0 2.1E6 E 0", "FIN"},
         "Datos de materiales no validos",
         "EMATDI"},
        // a law kind or a material value the design model does not know
        {"ley desconocida",
         {">PROPIEDADES DE DISEÑO", "1 1 TUBO AREO 1.0 0", "FIN"},
         "Propiedad de diseño 1: ley * AREO * no válida",
         "EPRODI"},
        {"valor de material desconocido",
         {">MATERIALES DE DISEÑO", "0 Q 1.0 0", "FIN"},
         "Valor de material * Q * no válido",
         "EMATDI"},
        // a second law for the same material: refused, not put in the place of the first
        {"dos leyes de un material",
         {">MATERIALES DE DISEÑO", "0 E 2.1E6 0", "0 Rho 7.85E-3 0", "FIN"},
         "El material de diseño 1 ya tiene su ley (E)",
         "EMATDI"},
    };
    for (const Rechazo& c : casos) {
        SCOPED_TRACE(c.id);
        const Lineas todo = carga_rechazada(c.secciones);
        EXPECT_TRUE(prueba::contiene_texto(todo, c.texto)) << ::testing::PrintToString(todo);
        if (!c.rutina.empty()) {
            // bad data: the refused line is shown with its number, and the reader is named
            EXPECT_TRUE(prueba::contiene_texto(avs_ya(), "Línea ")) << ::testing::PrintToString(avs_ya());
            EXPECT_TRUE(prueba::contiene_texto(avs_ya(), "En " + c.rutina));
        }
    }
}

// A law that gives section dimensions ("VL_M" a thin-walled polygon, "VARS" a concrete section) on a
// section type that has none (a catalogue family) is refused at its line: the analysis would read the
// type's polygon and end in irrecoverable errors. So is a law with fewer terms than its type's dimensions
// take ("VL_M" two each, "VARS" one each): the dimensions left out would be 0, a section without flanges
// or web, a beam without width or reinforcement (and a DTSS section, 6 dimensions, cannot be given its
// 12 terms, 10 at most).
TEST_F(MdioaPrueba, LeyDeDimensionesConOtroTipoDeSeccion) {
    struct Caso {
        const char* id;
        Lineas secciones;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"VL_M en la familia IPE",
         {">PROPIEDADES DE DISEÑO", "1 1 IPE VL_M 0.0 2", "1.0 1 1 1.0", "0.0 1 3 1.0", "FIN"},
         "** ERROR ** Propiedad de diseño 1: ley VL_M con el tipo de sección IPE"},
        {"VL_M en una sección de hormigón",
         {">PROPIEDADES DE DISEÑO", "1 1 VHSR VL_M 0.0 2", "1.0 1 1 1.0", "0.0 1 3 1.0", "FIN"},
         "** ERROR ** Propiedad de diseño 1: ley VL_M con el tipo de sección VHSR"},
        {"VARS en un perfil de pared delgada",
         {">PROPIEDADES DE DISEÑO", "1 1 DTDS VARS 0.0 2", "1.0 1 1 1.0", "1.0 1 3 1.0", "FIN"},
         "** ERROR ** Propiedad de diseño 1: ley VARS con el tipo de sección DTDS"},
        {"VL_M de una dimensión en DTDS",
         {">PROPIEDADES DE DISEÑO", "1 1 DTDS VL_M 0.0 2", "1.0 1 1 1.0", "0.0 1 3 1.0", "FIN"},
         "El tipo de sección DTDS necesita 8 (dos por dimensión)"},
        {"VL_M de siete términos en DTDS",
         {">PROPIEDADES DE DISEÑO", "1 1 DTDS VL_M 0.0 7", "1.0 1 1 1.0", "0.0 1 3 1.0", "1.0 1 3 1.0",
          "0.0 1 1 1.0", "0.1 1 1 1.0", "0.0 1 1 1.0", "0.05 1 3 1.0", "FIN"},
         "El tipo de sección DTDS necesita 8 (dos por dimensión)"},
        {"VL_M en DTSS",
         {">PROPIEDADES DE DISEÑO", "1 1 DTSS VL_M 0.0 10", "1.0 1 1 1.0", "0.0 1 3 1.0", "1.0 1 3 1.0",
          "0.0 1 1 1.0", "1.0 1 3 1.0", "0.0 1 1 1.0", "0.1 1 1 1.0", "0.0 1 1 1.0", "0.1 1 3 1.0",
          "0.0 1 1 1.0", "FIN"},
         "El tipo de sección DTSS necesita 12 (dos por dimensión)"},
        {"VARS de dos valores en VHSR",
         {">PROPIEDADES DE DISEÑO", "1 1 VHSR VARS 0.0 2", "1.0 1 1 1.0", "1.0 1 3 1.0", "FIN"},
         "El tipo de sección VHSR necesita 5 (uno por dimensión)"},
        {"VARS de seis valores en VHST",
         {">PROPIEDADES DE DISEÑO", "1 1 VHST VARS 0.0 6", "1.0 1 1 1.0", "0.2 1 1 1.0", "1.0 1 3 1.0",
          "0.3 1 3 1.0", "0.01 1 1 1.0", "0.01 1 1 1.0", "FIN"},
         "El tipo de sección VHST necesita 7 (uno por dimensión)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Lineas todo = carga_rechazada(c.secciones);
        EXPECT_TRUE(prueba::contiene_texto(todo, c.mensaje)) << ::testing::PrintToString(todo);
        EXPECT_TRUE(prueba::contiene_texto(todo, "Línea 38: " + c.secciones[1]));
        TearDown();
    }
}

// Every law kind is evaluated at the initial design and with the variables (A1, Y3, A2 of the truss:
// [0.1, 10], [-10, 10], [0.1, 10], initial 1, 0, 1) all at their lower and all at their upper bounds:
// a value its kind cannot take refuses the law's line. The values are worked out by hand.
TEST_F(MdioaPrueba, LeyesImposiblesEnLosLimites) {
    struct LeyMala {
        const char* id;
        Lineas secciones;
        std::string valor;  // the value refused, as the message's first line gives it
        std::string donde;  // the design it was found at
    };
    const LeyMala casos[] = {
        {"AREA: 5 - A1, negativa con A1 = 10",
         {">PROPIEDADES DE DISEÑO", "1 1 TUB4 AREA 5.0 1", "-1.0 1 1 1.0", "FIN"},
         "Propiedad de diseño 1: área -5.000",
         "máximo"},
        {"INER: Y3, nula en el diseño inicial",
         {">PROPIEDADES DE DISEÑO", "1 1 RECT INER 0.0 1", "1.0 1 2 1.0", "FIN"},
         "Propiedad de diseño 1: inercia 0.000",
         "inicial"},
        {"ESP: 1 + Y3^0.5, sin valor real con Y3 = -10",
         {">PROPIEDADES DE DISEÑO", "1 1 ESP ESP 1.0 1", "1.0 1 2 0.5", "FIN"},
         "Propiedad de diseño 1: espesor",
         "mínimo"},
        {"VARS: la segunda dimensión, -A2",
         {">PROPIEDADES DE DISEÑO", "1 1 VHSR VARS 0.0 5", "1.0 1 1 1.0", "-1.0 1 3 1.0", "0.01 1 1 1.0",
          "0.01 1 3 1.0", "0.001 1 1 1.0", "FIN"},
         "Propiedad de diseño 1: dimensión 2 -1.000",
         "inicial"},
        {"VL_M: la dimensión 1 suma dos términos, A1 - 2 A2",
         {">PROPIEDADES DE DISEÑO", "1 1 DTDS VL_M 0.0 8", "1.0 1 1 1.0", "-2.0 1 3 1.0", "1.0 1 3 1.0",
          "0.0 1 1 1.0", "0.1 1 1 1.0", "0.0 1 1 1.0", "0.0 1 1 1.0", "0.0 1 1 1.0", "FIN"},
         "Propiedad de diseño 1: dimensión 1 -1.000",
         "inicial"},
        {"coordenada: Y3^0.5, sin valor real con Y3 = -10",
         {">COORDENADAS DE DISEÑO", "1 0.0 1", "1.0 1 2 0.5", "FIN"},
         "Coordenada de diseño 1: valor",
         "mínimo"},
        {"material E: 2.1E6 - 1E6 A1, negativo con A1 = 10",
         {">MATERIALES DE DISEÑO", "0 E 2.1E6 1", "-1.0E6 1 1 1.0", "FIN"},
         "Material de diseño 1: E -0.7900E+07",
         "máximo"},
        {"material Nu: 0.3 + 0.1 A2, 1.3 con A2 = 10",
         {">MATERIALES DE DISEÑO", "0 Nu 0.3 1", "0.1 1 3 1.0", "FIN"},
         "Material de diseño 1: Nu 1.300",
         "máximo"},
    };
    for (const LeyMala& c : casos) {
        SCOPED_TRACE(c.id);
        const Lineas todo = carga_rechazada(c.secciones);
        EXPECT_TRUE(prueba::contiene_texto(todo, "** ERROR ** " + c.valor)) << ::testing::PrintToString(todo);
        EXPECT_TRUE(prueba::contiene_texto(todo, "con las variables de diseño en su valor " + c.donde));
        EXPECT_TRUE(prueba::contiene_texto(todo, "Línea 38: " + c.secciones[1]));
    }
    // laws whose values stay valid at every bound load: a zero dimension (the web's thickness), a circular
    // column given its three values, a Poisson ratio of 0.45 at the upper bound, a negative coordinate
    const Lineas validas[] = {
        {">PROPIEDADES DE DISEÑO", "1 1 DTDS VL_M 0.0 8", "1.0 1 1 1.0", "0.0 1 3 1.0", "1.0 1 3 1.0",
         "0.0 1 1 1.0", "0.1 1 1 1.0", "0.0 1 1 1.0", "0.0 1 1 1.0", "0.0 1 1 1.0", "FIN"},
        {">PROPIEDADES DE DISEÑO", "1 1 PHSC VARS 0.0 3", "1.0 1 1 1.0", "0.01 1 3 1.0", "0.001 1 1 1.0",
         "FIN"},
        {">MATERIALES DE DISEÑO", "0 Nu 0.25 1", "0.02 1 3 1.0", "FIN"},
        {">COORDENADAS DE DISEÑO", "1 -20.0 1", "1.0 1 2 1.0", "FIN"},
    };
    for (const Lineas& v : validas) {
        SCOPED_TRACE(v[1]);
        reinicia_fila();
        carga(v);
        EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(avs_ya());
    }
}

}  // namespace
