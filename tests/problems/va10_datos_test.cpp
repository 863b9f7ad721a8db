// Tests of problems/va10_datos.cpp: the reader of the plate girder: the counts it declares (35
// restrictions, the largest variable number), LRL from the file, the control fields, the echo line by
// line, and the loads it refuses (the header missing or in another code page, a value unreadable or
// missing, a dimension without a design variable, asymmetric point loads) with nothing kept.
#include <gtest/gtest.h>

#include <algorithm>

#include "design/design.h"
#include "tests/problems/va10_prueba.h"

namespace {

using prueba::Lineas;

// Loads variants of one valid girder block and checks what the reader leaves in shared state: the
// counters in the program's arrays, datos_va10, geometria_va10, and the records of results, errors
// and warnings. A case takes lineas_va10(), usually with a line changed, passes it to lee() and
// then reads that state. For refused loads, values planted before lee() must still be there after
// it. SOVA10 is tested apart, without the fixture, by copying two parameters out to a vector and
// back.
class Datos_VA10 : public prueba::PruebaVa10 {};

TEST_F(Datos_VA10, CuentasYLongitudDelRigidizadorDelArchivo) {
    // The count expected is the highest variable number used, not how many are used: with IVLRL=
    // 12 it is 12, although no item is numbered 8 to 11. A 0 in IVHRL or IVLRL is accepted and
    // does not raise the count.
    struct Caso {
        const char* id;
        const char* numeros;  // line 9
        int nvar;
    } const casos[] = {{"siete variables", "IVE1S= 5 IVE1I= 6 IVSRT= 7 IVHRL= 0 IVLRL= 0", 7},
                       {"la mayor es la de LRL", "IVE1S= 5 IVE1I= 6 IVSRT= 7 IVHRL= 0 IVLRL= 12", 12}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        Lineas l = prueba::lineas_va10();
        l[8] = c.numeros;
        lee(l);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        // The same two counts are published twice, in the design counters and in arrays of their
        // own, so a change to the reader must keep both in step.
        const auto icpd = prueba::del_programa<std::int32_t>(design::kContadoresDiseno);
        EXPECT_EQ(icpd[0], 35);
        EXPECT_EQ(icpd[1], 0);
        EXPECT_EQ(icpd[2], c.nvar);
        EXPECT_EQ(prueba::del_programa<std::int32_t>(problema::kNumRestricciones)[0], 35);
        EXPECT_EQ(prueba::del_programa<std::int32_t>(problems::kVariablesUsuario)[0], c.nvar);
        // LRL is 500 in both rows: giving it design variable 12 does not stop the load from taking
        // its value from the file.
        EXPECT_DOUBLE_EQ(problems::geometria_va10.LRL, 500.0);
        EXPECT_DOUBLE_EQ(problems::datos_va10.EVIGA, 2.1e6);
        EXPECT_EQ(problems::datos_va10.IVSRT, 7);
        EXPECT_EQ(store::control_problema.TIPP_OPT.vista(), "hbel");
        // The comparison includes the padding: four blanks come before VA10.
        EXPECT_EQ(store::control_problema.ID_MOD.vista(), "    VA10");
        EXPECT_EQ(store::control_problema.PAEF.vista(), "VIGA");
    }
}

// Plants values no load would leave in the geometry, then loads a valid block. HRL and h must
// return to 0, so dimensions of an earlier girder cannot carry over into the next one.
TEST_F(Datos_VA10, LaGeometriaSeReiniciaEnCadaCarga) {
    problems::geometria_va10.HRL = 33.0;
    problems::geometria_va10.h = 80.0;
    lee(prueba::lineas_va10());
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(problems::geometria_va10.HRL, 0.0);
    EXPECT_EQ(problems::geometria_va10.h, 0.0);
}

// Feeds the block in a looser layout than usual and compares the whole echo as text, so column
// positions, decimals and blank lines are all fixed by the test: QREP= 20 has to come out as
// 20.000.
TEST_F(Datos_VA10, EcoLineaALinea) {
    Lineas l = prueba::lineas_va10();
    l[1] = "QREP= 20, PPUN= 10000";  // a comma separates as well
    l[4] = "FLMAX= 0.002 sobra 7";   // what follows the last item is ignored
    l[6] = "CCALMA= 1 CCALAS= 1";    // a line may run on over the next
    // Inserted after the edits by index, because it moves the later lines down one: the IVH line
    // goes from l[7] to l[8].
    l.insert(l.begin() + 7, "CCRT= 1 CCRL= 1");
    lee(l);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const Lineas r = rst();
    const std::vector<std::string> esperadas = {
        "    Datos del problema de Vigas Armadas VA10",
        "    ****************************************",
        "",
        "    Longitud de la viga                      1000. cm",
        "    Distancia a carga puntual                 300. cm",
        "    Distancia entre cargas puntuales          400. cm",
        "    Distancia entre puntos arriostrados       250. cm",
        "",
        "    Carga uniformemente repartida           20.000 kp/cm",
        "    Carga puntual                        10000.000 kp",
        "    Coef. de mayoración de concarga          1.500",
        "    Coef. de mayoración de sobrecarga        1.500",
        "",
        "    Módulo de elasticidad longitudinal   0.2100E+07 kp/cm2",
        "    Coeficiente de Poisson                   0.300",
        "    Resistencia de cálculo del acero         2600. kp/cm2",
        "    Peso específico del acero              0.00785 kp/cm3",
        "",
        "    Relación flecha/luz máxima               0.002",
        "    Longitud rigidizador longitudinal      500.000",
        "",
        "",
        "    Coef. de coste del alma                  1.000",
        "    Coef. de coste de las alas               1.000",
        "    Coef. de coste rigs. transversales       1.000",
        "    Coef. de coste rig. longitudinal         1.000",
    };
    const int i = linea(r, esperadas[0]);
    // The title needs two lines before it, since the next checks read i - 1 and i - 2; linea()
    // gives -1 when the text is not found.
    ASSERT_GE(i, 2) << ::testing::PrintToString(r);
    EXPECT_EQ(r[static_cast<std::size_t>(i - 1)], "");
    EXPECT_EQ(r[static_cast<std::size_t>(i - 2)], "");
    // Equal sizes mean that nothing follows the echo, and they keep the loop below within r.
    ASSERT_EQ(r.size(), static_cast<std::size_t>(i) + esperadas.size()) << ::testing::PrintToString(r);
    for (std::size_t k = 0; k < esperadas.size(); ++k)
        EXPECT_EQ(r[static_cast<std::size_t>(i) + k], esperadas[k]);
}

// Values outside their valid ranges are refused at their line, naming the value and the range: no
// irrecoverable error, nothing kept.
TEST_F(Datos_VA10, ValoresFueraDeRango) {
    struct Caso {
        const char* id;
        int fila;             // line of the block replaced
        const char* texto;    // its new text
        const char* mensaje;  // the refusal shown
        const char* linea;    // the line shown below it
    } const casos[] = {
        {"modulo negativo", 3, "EVIGA= -2.1E6 NUVIGA= 0.3 Sigu= 2600 PESA= 0.00785",
         "** ERROR ** EVIGA = -2100000 no válido (válido: > 0)",
         "Línea 7: EVIGA= -2.1E6 NUVIGA= 0.3 Sigu= 2600 PESA= 0.00785"},
        {"coeficiente de Poisson", 3, "EVIGA= 2.1E6 NUVIGA= 0.7 Sigu= 2600 PESA= 0.00785",
         "** ERROR ** NUVIGA = 0.7 no válido (válido: (-1, 0.5])",
         "Línea 7: EVIGA= 2.1E6 NUVIGA= 0.7 Sigu= 2600 PESA= 0.00785"},
        {"luz nula", 0, "LVIGA= 0 DCARGA= 300 DENTRE= 400 DARRI= 250",
         "** ERROR ** LVIGA = 0 no válido (válido: (0, 1000000])",
         "Línea 4: LVIGA= 0 DCARGA= 300 DENTRE= 400 DARRI= 250"},
        {"coeficiente parcial nulo", 2, "GAMG= 1.5 GAMQ= 0",
         "** ERROR ** GAMQ = 0 no válido (válido: (0, 100])", "Línea 6: GAMG= 1.5 GAMQ= 0"},
        {"rigidizador con variable negativa", 8, "IVE1S= 5 IVE1I= 6 IVSRT= 7 IVHRL= -2 IVLRL= 0",
         "** ERROR ** IVHRL = -2 no válido (válido: [0, 1000])",
         "Línea 12: IVE1S= 5 IVE1I= 6 IVSRT= 7 IVHRL= -2 IVLRL= 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // All rows run in one test body, so each starts from a reset; an IESTADO of 1 left by the
        // previous refusal would otherwise satisfy this row's check by itself.
        reinicia_fila();
        Lineas l = prueba::lineas_va10();
        l[static_cast<std::size_t>(c.fila)] = c.texto;
        // LVIGA is on the block's first line, ahead of most of the faults. Finding 99 afterwards
        // shows that values already read are not stored when a later line is refused.
        problems::datos_va10.LVIGA = 99.0;
        lee(l);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(problems::datos_va10.LVIGA, 99.0);
        EXPECT_FALSE(prueba::existe_en_programa(design::kContadoresDiseno));
        EXPECT_TRUE(prueba::rechazo_en_linea(avs_ya(), c.mensaje, c.linea));
        EXPECT_FALSE(prueba::contiene_texto(err_ya(), "Detectado en:"));
    }
}

// A load that fails keeps nothing: no echo, no ICPD, the blocks as they were; the bad data is refused with
// its message shown (the load stops with status 3), never as an irrecoverable error.
TEST_F(Datos_VA10, CargasRechazadas) {
    // Symmetry requires 2 DCARGA + DENTRE = LVIGA: 2 x 300 + 400 = 1000 loads, while the last row
    // gives 2 x 300 + 300 = 900 and is refused. IVH= 0 is refused too, because that dimension must
    // have a variable, unlike IVHRL and IVLRL.
    struct Caso {
        const char* id;
        int fila;           // line of the block replaced (-1: none)
        const char* texto;  // its new text
        const char* cabecera;
        const char* mensaje;  // a record of the errors or warnings file
    } const casos[] = {
        {"cabecera ausente", -1, "", "*PARAMETROS DE ANALISIS", "No hay instrucción *PARAMETROS DE DISEÑO"},
        {"cabecera en otra página de códigos", -1, "", "*PARAMETROS DE DISE\xA5O",
         "No hay instrucción *PARAMETROS DE DISEÑO"},
        {"valor no numérico", 1, "QREP= veinte PPUN= 10000", "*PARAMETROS DE DISEÑO", "Dato: QREP , línea 5"},
        {"entero con decimales", 7, "IVH= 1.0 IVE= 2 IVBS= 3 IVBI= 4", "*PARAMETROS DE DISEÑO",
         "Dato: IVH , línea 11"},
        {"valor que falta", 8, "IVE1S= 5 IVE1I= 6 IVSRT= 7 IVHRL= 0 IVLRL=", "*PARAMETROS DE DISEÑO",
         "    Dato: IVLRL"},
        {"altura sin variable", 7, "IVH= 0 IVE= 2 IVBS= 3 IVBI= 4", "*PARAMETROS DE DISEÑO",
         "dimensión sin variable de diseño, IVH = 0"},
        {"separación sin variable", 8, "IVE1S= 5 IVE1I= 6 IVSRT= -1 IVHRL= 0 IVLRL= 0",
         "*PARAMETROS DE DISEÑO", "dimensión sin variable de diseño, IVSRT = -1"},
        {"cargas asimétricas", 0, "LVIGA= 1000 DCARGA= 300 DENTRE= 300 DARRI= 250", "*PARAMETROS DE DISEÑO",
         "cargas puntuales no simétricas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        Lineas l = prueba::lineas_va10();
        // With fila -1 the block stays valid and only the header passed to lee() differs.
        if (c.fila >= 0) l[static_cast<std::size_t>(c.fila)] = c.texto;
        problems::datos_va10.LVIGA = 99.0;
        problems::geometria_va10.h = 77.0;
        lee(l, c.cabecera);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(problems::datos_va10.LVIGA, 99.0);
        EXPECT_EQ(problems::geometria_va10.h, 77.0);
        EXPECT_FALSE(prueba::existe_en_programa(design::kContadoresDiseno));
        EXPECT_FALSE(prueba::existe_en_programa(problema::kNumRestricciones));
        EXPECT_EQ(linea(rst(), "Vigas Armadas VA10"), -1);
        const Lineas err = err_ya();
        const Lineas avs = avs_ya();
        EXPECT_TRUE(prueba::contiene_texto(err, c.mensaje) || prueba::contiene_texto(avs, c.mensaje))
            << ::testing::PrintToString(err) << ::testing::PrintToString(avs);
        EXPECT_EQ(
            std::count_if(err.begin(), err.end(),
                          [](const std::string& r) { return r.find("Detectado en:") != std::string::npos; }),
            0)
            << ::testing::PrintToString(err);
        // The message must be among the warnings, whatever the errors file holds.
        EXPECT_TRUE(prueba::contiene_texto(avs, c.mensaje)) << "shown" << ::testing::PrintToString(avs);
    }
}

// The vector holds Sigu first and FLMAX second. "VP=P" copies the parameters into it and "P=VP"
// copies it back, so 2400 and 0.004 replace 2600 and 0.002. No fixture prepares the state here,
// hence the two resets.
TEST(SOVA10, ResistenciaYFlechaComoParametros) {
    prueba::reinicia_todo();
    problems::reinicia_problema_va10();
    problems::datos_va10.Sigu = 2600.0;
    problems::datos_va10.FLMAX = 0.002;
    std::array<double, 2> v{};
    problems::SOVA10(v, "VP=P", 0);
    EXPECT_EQ(v, (std::array<double, 2>{2600.0, 0.002}));
    v = {2400.0, 0.004};
    problems::SOVA10(v, "P=VP", 0);
    EXPECT_EQ(problems::datos_va10.Sigu, 2400.0);
    EXPECT_EQ(problems::datos_va10.FLMAX, 0.004);
    prueba::Registros registros;
    // A mode SOVA10 does not accept sets IESTADO to 1 and names the routine in the errors, and
    // Sigu keeps the 2400 stored by the call before.
    problems::SOVA10(v, "INIP", 0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(problems::datos_va10.Sigu, 2400.0);
    EXPECT_TRUE(prueba::contiene_texto(registros.err(), "SOVA10"));
}

}  // namespace
