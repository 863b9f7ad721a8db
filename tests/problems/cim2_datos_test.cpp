// Tests of problems/cim2_datos.cpp: the reader of the stepped footing: the counts it declares by grouping
// and load cases, sections in any order, the echo line by line, and the loads it refuses (a missing
// section, an unreadable or missing value, too many load cases, a case loaded in both planes) with
// nothing kept. Also the counters and the parameter interface of marco_usuario.cpp.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "tests/problems/cim2_prueba.h"

namespace {

using prueba::Lineas;

// Adds two helpers to the shared fixture. Sections are addressed by position: 0 holds NPAT and the
// separations, 3 the soil, 4 the load table and 6 the dimension limits with AGRUP. Row 0 of a
// section is its ">" heading, so data starts at row 1. Reordering the shared sections would break
// these indices here and in the tables below.
class DATOS_CIM2 : public prueba::PruebaCim2 {
  protected:
    // The sections with the load table and the grouping replaced.
    static std::vector<Lineas> con(const Lineas& cargas, std::string_view agrup) {
        // Works on a copy, so each call starts from the same valid data and changes nothing for
        // the next.
        auto s = prueba::secciones_cim2();
        s[4] = cargas;
        // Relies on AGRUP being the last line of section 6; a line added after it would be
        // overwritten instead.
        s[6].back() = "AGRUP= " + std::string(agrup);
        return s;
    }
    // Index of the first record that contains texto, or -1 when none does. The match is on a
    // substring, so leading and inner blanks in texto must agree with the printed columns.
    static int linea(const Lineas& l, std::string_view texto) {
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].find(texto) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

// The number of restrictions depends on the grouping. There are 23 that do not depend on the
// loads, plus 4 for each load case, or 4 in all when the cases are grouped: with three cases, 23 +
// 4 = 27 for SI and 23 + 4 x 3 = 35 for NO.
TEST_F(DATOS_CIM2, CuentasSegunAgrupamientoYCasos) {
    // One case of each kind, with columns Fx Fy Fz Mx My Mz: the first acts in the xz plane (Fx,
    // My), the second in the yz plane (Fy, Mx) and the third is vertical only. None mixes the two
    // planes, which the reader would refuse.
    const Lineas tres{">CARGAS",         "NECIM= 3",     "1000 0 20000 0 10000 0", "0 500 15000 2000 0 0",
                      "0 0 -5000 0 0 0", "REDUCCION= NO"};
    struct Caso {
        const char* id;
        const char* agrup;
        int nrest;
    } const casos[] = {{"agrupadas", "SI", 27}, {"por caso", "NO", 35}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Clears what the previous row left, so the counts checked below come from this row's own
        // load.
        reinicia_fila();
        lee(con(tres, c.agrup));
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        const auto icpd = prueba::del_programa<std::int32_t>(design::kContadoresDiseno);
        // The first counter is the number of restrictions and the third the 7 design variables.
        // The same two numbers are also stored under separate names, checked next, and they must
        // all agree.
        EXPECT_EQ(icpd[0], c.nrest);
        EXPECT_EQ(icpd[1], 0);
        EXPECT_EQ(icpd[2], 7);
        EXPECT_EQ(prueba::del_programa<std::int32_t>(problema::kNumRestricciones)[0], c.nrest);
        EXPECT_EQ(prueba::del_programa<std::int32_t>(problems::kRestriccionesUsuario)[0], c.nrest);
        EXPECT_EQ(prueba::del_programa<std::int32_t>(problems::kVariablesUsuario)[0], 7);
        // These counters must exist and hold 0, not just be absent; the name is streamed so a
        // failure tells which one is wrong.
        for (const std::string_view n :
             {problema::kVariablesPropiedad, problema::kVariablesGeometria, problema::kVariablesMaterial,
              catalogues::kNumeroPropiedadesDiseno, problema::kNumRT, problema::kNumRE, problema::kNumRD,
              problema::kNumREG})
            EXPECT_EQ(prueba::del_programa<std::int32_t>(n)[0], 0) << n;
        {
            // The flag is read under the prefix that pk sets, and the inner block limits pk to
            // this one read. lpesom starts as true so that a read that left it untouched would
            // fail the check.
            const store::PrefijoPrestado pk("Pont", "rek ");
            bool lpesom = true;
            ASSERT_EQ(store::LECMDL(problema::kPesoMontadorSi, lpesom), 0);
            EXPECT_FALSE(lpesom);
        }
        EXPECT_EQ(problems::problema_cim2.ncasos, 3);
        // Second case, fourth column: the Mx of 2000 in the table above, which shows that rows and
        // columns are not swapped.
        EXPECT_DOUBLE_EQ(problems::problema_cim2.FCARGA[1][3], 2000.0);
    }
}

// Reverses whole sections, keeping the lines inside each one in order. The values checked come
// from all over the data, so a section tied to its position would show up here.
TEST_F(DATOS_CIM2, SeccionesEnCualquierOrden) {
    auto s = prueba::secciones_cim2();
    std::reverse(s.begin(), s.end());
    lee(s);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const problems::ProblemaCim2& p = problems::problema_cim2;
    EXPECT_EQ(p.NPAT, 4);
    EXPECT_DOUBLE_EQ(p.SEPYZ, 0.3);
    EXPECT_EQ(p.TANCL.recortado(), "PARCIAL");
    EXPECT_DOUBLE_EQ(p.ANGYZ, 0.05);
    EXPECT_DOUBLE_EQ(p.PHI, prueba::kPhi30);
    EXPECT_EQ(p.FVAR.recortado(), "CONST.");
    EXPECT_DOUBLE_EQ(p.CCCOMP, 2.0e6);
    EXPECT_DOUBLE_EQ(p.FCARGA[0][4], 10000.0);
    EXPECT_DOUBLE_EQ(p.CUENC, 20.0);
    EXPECT_DOUBLE_EQ(p.TMIN, 1.0);
    EXPECT_EQ(p.AGRUP.recortado(), "NO");
}

TEST_F(DATOS_CIM2, EcoLineaALinea) {
    auto s = prueba::secciones_cim2();
    s[3].back() = "CC2M= 25000, CCCOMP= 2.0E6 FVAR= LINEAL";  // a comma separates as well
    lee(s);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const Lineas l = rst();
    for (const std::string_view esperada : {
             "  Datos Cimentación Escalonada (CIM2)",
             "  ***********************************",
             "  Número de patas de la torre                     4",
             "  Separación de patas en el plano yz          0.300 m.",
             "  Tipo de anclaje de la torre               PARCIAL",
             "  Angulo del anclaje en el plano xz           0.100 rad.",
             "  Peso Específico del hormigón             2400.000 kp/m3.",
             "  Angulo de rozamiento del terreno            0.524 rad.",
             "  Coeficiente de compresibilidad terreno",
             "     a 2 metros de profundidad            0.25000D+05 kp/m3.",
             "     compactado                           0.20000D+07 kp/m3.",
             "  Forma de variación coef. comp. terreno     LINEAL",
             "  Número de Estados de Carga                 1",
             "  EC     Fx         Fy         Fz         Mx         My         Mz",
             "   1     1000.0        0.0    20000.0        0.0    10000.0        0.0",
             "  Reducción de estados de carga \"iguales\"        NO",
             "  coste unitario del anclaje                  5.000 uc/m.",
             "  Agrupamiento de restricciones                  NO",
             "  Relación mínima entre lados a2 y b2         0.500",
             "  Altura mínima de la cimentación             1.000 m",
         })
        EXPECT_GE(linea(l, esperada), 0) << esperada << "\n" << ::testing::PrintToString(l);
    // The order of the groups: the load table after the soil, the heights last.
    EXPECT_LT(linea(l, "Tipo de terreno"), linea(l, "Número de Estados de Carga"));
    // As linea gives the first match, finding it at the last index also proves that the text does
    // not appear earlier.
    EXPECT_EQ(linea(l, "Altura mínima de la cimentación"), static_cast<int>(l.size()) - 1);
}

// Values outside their valid ranges (and limits out of order) are refused at their line, naming the value
// and the range: no irrecoverable error, nothing kept.
TEST_F(DATOS_CIM2, ValoresFueraDeRango) {
    struct Caso {
        const char* id;
        int seccion, fila;    // line of a section replaced
        const char* texto;    // its new text
        const char* mensaje;  // the refusal shown
        const char* linea;    // the line shown below it
    } const casos[] = {
        {"sin patas", 0, 1, "NPAT= 0 SEPXZ= 0.4 SEPYZ= 0.3",
         "** ERROR ** NPAT = 0 no válido (válido: [1, 100])", "Línea 5: NPAT= 0 SEPXZ= 0.4 SEPYZ= 0.3"},
        {"peso del hormigon nulo", 2, 1, "PESH= 0", "** ERROR ** PESH = 0 no válido (válido: > 0)",
         "Línea 15: PESH= 0"},
        {"presion admisible nula", 3, 2, "PADM1= 0 PADM05= 15000 PHI= 0.5",
         "** ERROR ** PADM1 = 0 no válido (válido: > 0)", "Línea 18: PADM1= 0 PADM05= 15000 PHI= 0.5"},
        {"angulo de rozamiento de 30 grados", 3, 2, "PADM1= 20000 PADM05= 15000 PHI= 30",
         "** ERROR ** PHI = 30 no válido (válido: [0, 1.5708])",
         "Línea 18: PADM1= 20000 PADM05= 15000 PHI= 30"},
        {"limites cruzados", 6, 1, "A1MAX= 1.0 A1MIN= 2.0", "** ERROR ** A1MIN = 2 mayor que A1MAX = 1",
         "Línea 28: A1MAX= 1.0 A1MIN= 2.0"},
        {"longitud negativa", 6, 2, "B1MAX= 2.5 B1MIN= -0.5",
         "** ERROR ** B1MIN = -0.5 no válido (válido: [0, 10000])", "Línea 29: B1MAX= 2.5 B1MIN= -0.5"},
        // a label that names no value of its place (the value would be taken for another)
        {"dato desconocido", 2, 1, "PESO= 2400", "** ERROR ** Dato desconocido: PESO= (se esperaba PESH)",
         "Línea 15: PESO= 2400"},
        {"datos trocados", 0, 1, "NPAT= 4 SEPYZ= 0.3 SEPXZ= 0.4",
         "** ERROR ** Dato desconocido: SEPYZ= (se esperaba SEPXZ)",
         "Línea 5: NPAT= 4 SEPYZ= 0.3 SEPXZ= 0.4"},
        // words that choose a rule or a switch
        {"reduccion", 4, 3, "REDUCCION= XXX", "** ERROR ** REDUCCION = 'XXX' no válido (válido: SI, NO)",
         "Línea 23: REDUCCION= XXX"},
        {"terreno", 3, 1, "TTERR= ROCA PEST= 1800",
         "** ERROR ** TTERR = 'ROCA' no válido (válido: COHESI, NOCOHE)", "Línea 17: TTERR= ROCA PEST= 1800"},
        {"variacion", 3, 3, "CC2M= 4.0E6 CCCOMP= 2.0E6 FVAR= CUADRA",
         "** ERROR ** FVAR = 'CUADRA' no válido (válido: LINEAL, CONST.)",
         "Línea 19: CC2M= 4.0E6 CCCOMP= 2.0E6 FVAR= CUADRA"},
        {"anclaje", 1, 1, "TANCL= PARCIA LANCMIN= 1.0",
         "** ERROR ** TANCL = 'PARCIA' no válido (válido: TOTAL, PARCIAL)",
         "Línea 8: TANCL= PARCIA LANCMIN= 1.0"},
        {"agrupamiento en minusculas", 6, 8, "AGRUP= si",
         "** ERROR ** AGRUP = 'si' no válido (válido: SI, NO)", "Línea 35: AGRUP= si"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        auto s = prueba::secciones_cim2();
        s[static_cast<std::size_t>(c.seccion)][static_cast<std::size_t>(c.fila)] = c.texto;
        // A mark that the valid data (NPAT 4) would overwrite. In most rows NPAT is read correctly
        // before the bad line is reached, so 99 surviving shows that values are not copied to the
        // block until the whole load is accepted. It has to be set between the reset and the read.
        problems::problema_cim2.NPAT = 99;
        lee(s);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(problems::problema_cim2.NPAT, 99);
        EXPECT_FALSE(prueba::existe_en_programa(design::kContadoresDiseno));
        EXPECT_TRUE(prueba::rechazo_en_linea(avs_ya(), c.mensaje, c.linea));
        // "Detectado en:" is the record that tells an irrecoverable error from refused data.
        EXPECT_FALSE(prueba::contiene_texto(err_ya(), "Detectado en:"));
    }
}

// A load that fails keeps nothing: no echo, no ICPD, the block as it was; the bad data is refused with
// its message shown (the load stops with status 3), never as an irrecoverable error.
TEST_F(DATOS_CIM2, CargasRechazadas) {
    // Here the failures go beyond a bad range: structure, number format, the count of cases and
    // their planes. NECIM= 16 is refused for the count itself, since the limit is 15, and the load
    // row with Fx 1000 and Fy 500 acts in both planes at once.
    struct Caso {
        const char* id;
        int seccion;          // section changed
        int fila;             // line of the section replaced (-1: the section removed)
        const char* texto;    // its new text
        const char* mensaje;  // a record of the errors or warnings file
    } const casos[] = {
        {"sección ausente", 3, -1, "", "Falta la sección >TERRENO"},
        {"valor no numérico", 1, 3, "HSOBRE= alto HPIR= 0.3", "    Dato: HSOBRE , línea"},
        {"entero con decimales", 0, 1, "NPAT= 4.5 SEPXZ= 0.4 SEPYZ= 0.3", "    Dato: NPAT"},
        {"casos de más", 4, 1, "NECIM= 16", "Número de Estados de Carga 16 fuera de 0 a 15"},
        {"casos negativos", 4, 1, "NECIM= -1", "Número de Estados de Carga -1 fuera de 0 a 15"},
        {"caso en dos planos", 4, 2, "1000 500 20000 0 0 0",
         "Estado de Carga 1 con cargas en los planos xz e yz"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        auto s = prueba::secciones_cim2();
        // A negative fila drops the whole section, heading included, and texto is then unused.
        if (c.fila < 0)
            s.erase(s.begin() + c.seccion);
        else
            s[static_cast<std::size_t>(c.seccion)][static_cast<std::size_t>(c.fila)] = c.texto;
        problems::problema_cim2.NPAT = 99;
        lee(s);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(problems::problema_cim2.NPAT, 99);
        EXPECT_FALSE(prueba::existe_en_programa(design::kContadoresDiseno));
        EXPECT_FALSE(prueba::existe_en_programa(problema::kNumRestricciones));
        // Even the title must be missing from the results, so the echo cannot start until all the
        // data has been accepted.
        EXPECT_EQ(linea(rst(), "Datos Cimentación Escalonada"), -1);
        const Lineas err = err_ya();
        const Lineas avs = avs_ya();
        // Either file is enough here, and a failure prints both; the last check of the loop is
        // stricter and wants the message among the warnings.
        EXPECT_TRUE(prueba::contiene_texto(err, c.mensaje) || prueba::contiene_texto(avs, c.mensaje))
            << ::testing::PrintToString(err) << ::testing::PrintToString(avs);
        EXPECT_EQ(
            std::count_if(err.begin(), err.end(),
                          [](const std::string& r) { return r.find("Detectado en:") != std::string::npos; }),
            0)
            << ::testing::PrintToString(err);
        EXPECT_TRUE(prueba::contiene_texto(avs, c.mensaje)) << "shown" << ::testing::PrintToString(avs);
    }
}

// A plain TEST has no fixture to reset the program, so it does so itself. The 5 written between
// the two calls stands for a counter left by an earlier problem: the second call must return it to
// 0 and replace 30 restrictions with 27.
TEST(st_memoria_repfuns, UnaSegundaLlamadaReiniciaLosContadores) {
    prueba::reinicia_todo();
    problems::st_memoria_repfuns(30, 7);
    ASSERT_EQ(store::ESCMDE(problema::kNumRT, 5), 0);
    problems::st_memoria_repfuns(27, 7);
    std::int32_t n = -1;
    ASSERT_EQ(store::LECMDE(problema::kNumRT, n), 0);
    EXPECT_EQ(n, 0);
    ASSERT_EQ(store::LECMDE(problema::kNumRestricciones, n), 0);
    EXPECT_EQ(n, 27);
    // Filled with X so that the empty result must come from the stored blanks and not from the
    // initial value.
    store::Texto<4> tfun{"XXXX"};
    ASSERT_EQ(store::LECMDA(problema::kTipoObjetivo, tfun.datos()), 0);
    EXPECT_EQ(tfun.recortado(), "");
}

// The third argument selects the operation: INIP returns the number of parameters in i, VP=P
// copies parameter i to v, and P=VP copies v to parameter i. Parameter 1 is SEPXZ and 2 is SEPYZ.
TEST(SO_CIM2, ParametrosDeLaSeparacion) {
    prueba::reinicia_todo();
    problems::reinicia_problema_cim2();
    problems::problema_cim2.SEPXZ = 0.4;
    int i = 0;
    double v = -1.0;
    problems::SO_CIM2(i, v, "INIP");
    EXPECT_EQ(i, 2);
    i = 1;
    problems::SO_CIM2(i, v, "VP=P");
    EXPECT_DOUBLE_EQ(v, 0.4);
    i = 2;
    v = 0.7;
    problems::SO_CIM2(i, v, "P=VP");
    EXPECT_DOUBLE_EQ(problems::problema_cim2.SEPYZ, 0.7);
    // One past the last parameter: v must keep the 5.0 it came with.
    i = 3;
    v = 5.0;
    problems::SO_CIM2(i, v, "VP=P");
    EXPECT_DOUBLE_EQ(v, 5.0);
    // An operation that is not known sets the error state.
    problems::SO_CIM2(i, v, "OTRO");
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

}  // namespace
