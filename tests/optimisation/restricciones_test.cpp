// The objective and restriction sections on the plane truss with two load cases: tables of sections ->
// the lists, case marks, switches, the slot total NREST and the messages of refused lines; the defaults
// of the stress-ratio, resizing and scaling settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/design.h"
#include "listings/listings.h"
#include "model/cargas.h"
#include "optimisation/problem/problema.h"
#include "tests/optimisation/diseno_prueba.h"

namespace {

using prueba::Lineas;
using V = std::vector<std::int32_t>;

// The truss with a second load case, two design variables and the sections given; its analysis type
// block holds the lines given.
Lineas con_datos(const Lineas& secciones, const Lineas& analisis) {
    Lineas r{"ESTADO 2 \"Viento\"", "CARGAS EN NUDOS",   "3 100 0", "*VARIABLES DE DISEÑO",
             "1 A1 0.1 1.0 10.0",   "2 A2 0.1 1.0 10.0", "FIN"};
    r.insert(r.end(), secciones.begin(), secciones.end());
    r.push_back("*FIN");
    r = prueba::celosia(r);
    const auto tipan = std::ranges::find(r, "TIPAN = LINE");
    r.insert(r.erase(tipan), analisis.begin(), analisis.end());
    return r;
}

// A second-order analysis with geometric stiffness, which brackets the critical load factor.
const Lineas kNoLinealGeometrica = {"TIPAN = NOLI", "GFA = MRG"};

class MdiaoPrueba : public prueba::PruebaDiseno {
  protected:
    // `tipos`: both bars of structural type 1111 (design datum 1), read as the load road does.
    void carga(const Lineas& secciones, const Lineas& analisis = {"TIPAN = LINE"}, bool tipos = false) {
        Lineas l = con_datos(secciones, analisis);
        if (tipos) {
            for (std::string& x : l)
                if (x == "1 1 3 1 1" || x == "2 2 3 1 2") x += " 0 1";
            l.insert(std::ranges::find(l, "*VARIABLES DE DISEÑO"),
                     {">CARACTERISTICAS DE DISEÑO", "TIPOS ESTRUCTURALES", "1 1111"});
        }
        lee_modelo(l);
        if (tipos) {
            model::ECARDI();
            ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(todo());
        }
        problema::datosg_pk();
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        const store::PrefijoPrestado p("Pont", "rek ");
        problema::MDIAO();
    }
    static V enteros(std::string_view n) { return prueba::del_programa<std::int32_t>(n); }
    static bool logico(std::string_view n) { return prueba::del_programa<std::int32_t>(n)[0] != 0; }
    Lineas todo() {
        Lineas t = err_ya();
        for (const std::string& l : avs_ya()) t.push_back(l);
        return t;
    }
};

const Lineas kObjetivo = {">FUNCION OBJETIVO", "TIPFUN = VOLU"};

TEST_F(MdiaoPrueba, ObjetivoDeCoste) {
    carga({">FUNCION OBJETIVO", "TIPFUN = COSTE", "FACTORES DE COSTE", "1 A 1 CPUL 10.0", "2 CPUS 4.5"});
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(todo());
    EXPECT_EQ(prueba::textos_del_programa<4>(problema::kTipoObjetivo), Lineas{"COST"});
    EXPECT_EQ(prueba::textos_del_programa<4>(problema::kBaseCoste), (Lineas{"CPUL", "CPUS"}));
    EXPECT_EQ(prueba::del_programa<float>(problema::kFactorCoste), (std::vector<float>{10.0f, 4.5f}));
    EXPECT_TRUE(prueba::contiene_texto(rst(), " Factores de coste"));
}

TEST_F(MdiaoPrueba, ObjetivoVolumenSinRestricciones) {
    carga(kObjetivo);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(todo());
    EXPECT_EQ(prueba::textos_del_programa<4>(problema::kTipoObjetivo), Lineas{"VOLU"});
    EXPECT_FALSE(prueba::existe_en_programa(problema::kFactorCoste));
    EXPECT_FALSE(prueba::existe_en_programa(problema::kBaseCoste));
    EXPECT_TRUE(prueba::existe_en_programa(problema::kCosteHormigon));
    EXPECT_EQ(enteros(problema::kNumRestricciones), V{0});
    EXPECT_EQ(enteros(design::kContadoresDiseno)[0], 0);
    for (const store::Nombre& n :
         {problema::kListaRT, problema::kReducidaRT, problema::kListaRE, problema::kReducidaRE,
          problema::kListaRD, problema::kDesplazamientoAdmisible, problema::kListaRPG, problema::kListaRPL})
        EXPECT_FALSE(prueba::existe_en_programa(n)) << n.vista();
    EXPECT_TRUE(prueba::existe_en_programa(problema::kReducidaRPG));
    // The defaults of the heuristic methods.
    EXPECT_EQ(enteros(problema::kCiclosSRInicio), V{0});
    EXPECT_DOUBLE_EQ(prueba::del_programa<double>(problema::kViolacionSR)[0], -2.0);
    EXPECT_DOUBLE_EQ(prueba::del_programa<double>(problema::kExponenteEstabilidad)[0], 0.75);
    EXPECT_FALSE(logico(problema::kSRDiscreto));
    EXPECT_FALSE(logico(problema::kRedimensionado));
    EXPECT_FALSE(logico(problema::kEscalado));
    EXPECT_EQ(enteros(problema::kCasosSR), (V{1, 1}));
    EXPECT_EQ(enteros(problema::kCasosRedimensionado), (V{1, 1}));
    EXPECT_EQ(prueba::del_programa<double>(problema::kDireccionMontador),
              (std::vector<double>{0.0, 0.0, -1.0}));
    EXPECT_TRUE(prueba::contiene_texto(rst(), " Resumen de Restricciones de diseño"));
}

TEST_F(MdiaoPrueba, TensionCasoACaso) {
    Lineas s = kObjetivo;
    s.insert(s.end(),
             {">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS", "TIPO TENSION ELEMENTOS = 1 A 2"});
    carga(s);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(todo());
    // Rows (element, case, code), column-major: elements, cases, codes.
    const V irt = enteros(problema::kListaRT);
    ASSERT_EQ(irt.size(), 24u);
    EXPECT_EQ(V(irt.begin(), irt.begin() + 12), (V{1, 2, 1, 2, 1, 1, 2, 2, 1, 1, 1, 1}));
    EXPECT_EQ(enteros(problema::kCasosRT), (V{1, 1}));
    EXPECT_EQ(enteros(problema::kNumRestricciones), V{4});
    EXPECT_FALSE(prueba::existe_en_programa(problema::kReducidaRT));
    // Without a reduction block every restriction is passed to the optimiser: NMAXRO = NREST.
    EXPECT_EQ(prueba::del_programa<double>(problema::kParametrosReduccion)[2], 4.0);
}

TEST_F(MdiaoPrueba, TensionDeUnCaso) {
    Lineas s = kObjetivo;
    s.insert(s.end(), {">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS", "NORMA = NBE-MV", "ESTADOS 2",
                       "TIPO TEVM TODOS"});
    carga(s);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(todo());
    const V irt = enteros(problema::kListaRT);
    EXPECT_EQ(V(irt.begin(), irt.begin() + 6), (V{1, 2, 2, 2, 17, 17}));
    EXPECT_EQ(enteros(problema::kCasosRT), (V{0, 1}));
    EXPECT_EQ(prueba::textos_del_programa<8>(problema::kNorma), Lineas{"NBE-MV"});
}

// NREST by the evaluation's slots: grouped stress set 2 sets x 2 cases, slenderness 2 rows x 2 marked
// cases, global stability 2 marked cases: 4 + 4 + 2 = 10.
TEST_F(MdiaoPrueba, HuecosDeLaEvaluacion) {
    Lineas s = kObjetivo;
    s.insert(s.end(),
             {">RESTRICCIONES DE TENSION", "ARESTT si", "ELEMENTOS RESTRINGIDOS", "TIPO TENSION 1 A 2",
              ">RESTRICCIONES DE ESBELTEZ", "ELEMENTOS RESTRINGIDOS", "TIPO = ASCE ELEMENTOS = 1 A 2",
              ">RESTRICCIONES DE ESTABILIDAD GLOBAL", "ESTADOS 1 A 2"});
    carga(s, kNoLinealGeometrica, true);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(todo());
    EXPECT_TRUE(logico(problema::kAgrupaRT));
    EXPECT_TRUE(prueba::existe_en_programa(problema::kReducidaRT));
    EXPECT_EQ(enteros(problema::kNumRE), V{2});
    EXPECT_EQ(enteros(problema::kListaRE), (V{1, 2, 0, 0, 32, 32}));
    EXPECT_TRUE(logico(problema::kAsce));
    EXPECT_EQ(enteros(problema::kNumREG), V{1});
    EXPECT_EQ(enteros(problema::kCasosREG), (V{1, 1}));
    EXPECT_EQ(enteros(problema::kNumRestricciones), V{10});
    EXPECT_EQ(enteros(design::kContadoresDiseno)[0], 10);
    EXPECT_EQ(enteros(design::kControlOptimizador)[0], 10);
}

// The global-stability restriction reads the critical load factor of the non-linear analysis: a model
// whose analysis cannot bracket one is refused at the section's first line, with the reason, instead of
// reading -1 (linear) or FACM - 1 at every design.
TEST_F(MdiaoPrueba, EstabilidadSinFactorCritico) {
    const Lineas estabilidad = {">FUNCION OBJETIVO", "TIPFUN = VOLU", ">RESTRICCIONES DE ESTABILIDAD GLOBAL",
                                "ESTADOS 1"};
    struct Caso {
        const char* id;
        Lineas analisis;
        std::string motivo;  // empty: accepted
    };
    const Caso casos[] = {
        {"linear", {"TIPAN = LINE"}, "el análisis lineal no da factor de carga crítico (use TIPAN = NOLI)"},
        {"no geometric stiffness",
         {"TIPAN = NOLI", "GFA = NO", "FACM = 2.0"},
         "sin rigidez geométrica (GFA = NO) no hay factor de carga crítico"},
        {"geometric stiffness matrix", kNoLinealGeometrica, ""},
        {"stability functions", {"TIPAN = NOLI", "GFA = FEST"}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        SetUp();
        carga(estabilidad, c.analisis);
        if (c.motivo.empty()) {
            EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(todo());
            EXPECT_EQ(enteros(problema::kNumREG), V{1});
        } else {
            EXPECT_EQ(store::estado_general.IESTADO, 1);
            const Lineas l = prueba::mostradas(todo());
            const auto m =
                std::ranges::find(l, "** ERROR ** La restricción de estabilidad global no se puede medir:");
            ASSERT_NE(m, l.end()) << ::testing::PrintToString(l);
            ASSERT_TRUE(m + 2 < l.end());
            EXPECT_EQ(*(m + 1), "   " + c.motivo);
            EXPECT_TRUE((m + 2)->starts_with("Línea ") && (m + 2)->ends_with(": ESTADOS 1")) << *(m + 2);
        }
        TearDown();
    }
}

TEST_F(MdiaoPrueba, DesplazamientosYConstructivas) {
    Lineas s = kObjetivo;
    s.insert(s.end(), {">RESTRICCIONES DE DESPLAZAMIENTO", "3 2 0.01 0.02", "ESTADOS 2", "3 1 0.05 0.05",
                       ">RESTRICCIONES CONSTRUCTIVAS", "TIPO = PESO MONTAdoR",
                       "PESOM 80.0 DIRPM 0.0 -1.0 0.0", "ESTADOS 1 A 2"});
    carga(s);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(todo());
    EXPECT_EQ(enteros(problema::kListaRD), (V{3, 3, 3, 2, 2, 1, 1, 2, 2}));
    EXPECT_EQ(prueba::del_programa<float>(problema::kDesplazamientoAdmisible),
              (std::vector<float>{0.01f, 0.01f, 0.05f, 0.02f, 0.02f, 0.05f}));
    EXPECT_EQ(enteros(problema::kCasosRD), (V{1, 1}));
    EXPECT_EQ(enteros(problema::kNumRestricciones), V{3});
    EXPECT_TRUE(logico(problema::kPesoMontadorSi));
    EXPECT_EQ(prueba::del_programa<double>(problema::kDireccionMontador),
              (std::vector<double>{0.0, -1.0, 0.0}));
    EXPECT_EQ(enteros(problema::kCasosPM), (V{1, 2}));
    // Node 3, degree of freedom 2: global number (3 - 1) x 6 + 2 = 14.
    EXPECT_TRUE(prueba::contiene_texto(rst(), "    3      2     14      1"));
}

// The fitter's weight is switched on by its word in any case, as the manual writes it.
TEST_F(MdiaoPrueba, PesoDelMontadorEnCualquierCaja) {
    for (const char* palabra : {"MONTAdoR", "MONTADOR", "montador"}) {
        SCOPED_TRACE(palabra);
        reinicia_fila();
        Lineas s = kObjetivo;
        s.insert(s.end(), {">RESTRICCIONES CONSTRUCTIVAS", std::string("TIPO = PESO ") + palabra,
                           "PESOM 80.0 DIRPM 0.0 -1.0 0.0", "ESTADOS 1 A 2"});
        carga(s);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(todo());
        EXPECT_TRUE(logico(problema::kPesoMontadorSi));
    }
}

TEST_F(MdiaoPrueba, MetodosHeuristicos) {
    Lineas s = kObjetivo;
    s.insert(s.end(),
             {">STRESS RATIO", "NITSR0 = 3", "DISC = SI", "*", ">STRESS RATIO", "ESTADOS 2", "*",
              ">REDIMENSIONADO", "REDIM = SI", "ESTADOS 1", "*", ">ESCALADO DEL DISEÑO", "ESCAL = NO"});
    carga(s);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(todo());
    EXPECT_EQ(enteros(problema::kCiclosSRInicio), V{3});
    EXPECT_TRUE(logico(problema::kSRDiscreto));
    EXPECT_EQ(enteros(problema::kCasosSR), (V{0, 1}));
    EXPECT_TRUE(logico(problema::kRedimensionado));
    EXPECT_EQ(enteros(problema::kCasosRedimensionado), (V{1, 0}));
    EXPECT_FALSE(logico(problema::kEscalado));
    EXPECT_TRUE(prueba::contiene_texto(rst(), " Numero de iteraciones iniciales              3"));
}

struct Rechazo {
    const char* id;
    Lineas secciones;
    std::string texto;
};

TEST_F(MdiaoPrueba, Rechazos) {
    auto con = [](Lineas extra) {
        Lineas s = kObjetivo;
        s.insert(s.end(), extra.begin(), extra.end());
        return s;
    };
    const Rechazo casos[] = {
        {"sin objetivo", {}, "Falta la sección >FUNCION OBJETIVO"},
        {"tipo de objetivo", {">FUNCION OBJETIVO", "TIPFUN = PRECIO"}, "Funcion Objetivo *PREC* no valida"},
        {"objetivo COSC, sin coste propio",
         {">FUNCION OBJETIVO", "TIPFUN = COSC", "FACTORES DE COSTE", "1 A 2 CPUL 10.0"},
         "** ERROR ** Función objetivo * COSC * no implementada (use COST)"},
        {"sin factores",
         {">FUNCION OBJETIVO", "TIPFUN = COST", "1 CPUL 1.0"},
         "Falta la instruccion FACTORES"},
        {"factores de menos",
         {">FUNCION OBJETIVO", "TIPFUN = COST", "FACTORES DE COSTE", "1 CPUL 10.0", "FIN"},
         "Numero de factores ( 1 ) distinto"},
        {"factor fuera",
         {">FUNCION OBJETIVO", "TIPFUN = COST", "FACTORES DE COSTE", "1 A 3 CPUL 1.0", "FIN"},
         "Nº de factores  3 excesivo"},
        {"rango al reves",
         {">FUNCION OBJETIVO", "TIPFUN = COST", "FACTORES DE COSTE", "2 A 1 CPUL 1.0", "FIN"},
         "Nº de factores"},
        {"tipo de tension", con({">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS", "TIPO TENSIO 1"}),
         "Tipo de restricción de tensión TENSIO no válida"},
        {"norma", con({">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS", "NORMA EC3"}),
         "Norma * EC3 * no implementada"},
        {"sin tipo", con({">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS", "ESTADOS 1"}),
         "No se han definido el tipo y los"},
        {"desplazamiento de tres campos", con({">RESTRICCIONES DE DESPLAZAMIENTO", "3 2 0.01"}),
         "Datos de restricciones de desplazamiento no válidos"},
        {"desplazamiento entero", con({">RESTRICCIONES DE DESPLAZAMIENTO", "3 2 1 1"}),
         "Datos de restricciones de desplazamiento no válidos"},
        {"desplazamiento nulo", con({">RESTRICCIONES DE DESPLAZAMIENTO", "3 2 0.0 0.01"}),
         "Datos de restricciones de desplazamiento no válidos"},
        {"nudo fuera", con({">RESTRICCIONES DE DESPLAZAMIENTO", "4 2 0.01 0.01"}),
         "Datos de restricciones de desplazamiento no válidos"},
        {"grado fuera", con({">RESTRICCIONES DE DESPLAZAMIENTO", "3 7 0.01 0.01"}),
         "Datos de restricciones de desplazamiento no válidos"},
        {"estabilidad numerica", con({">RESTRICCIONES DE ESTABILIDAD GLOBAL", "1 2"}),
         "Datos de rest. de estab. no validos"},
        // a constructive restriction the program does not know would be left out in silence
        {"restricción constructiva desconocida",
         con({">RESTRICCIONES CONSTRUCTIVAS", "TIPO = PESO MONTADORES"}),
         "** ERROR ** Restricción constructiva no válida (válida: TIPO = PESO MONTADOR)"},
        {"restricción constructiva sin peso", con({">RESTRICCIONES CONSTRUCTIVAS", "TIPO = CARGA MONTADOR"}),
         "** ERROR ** Restricción constructiva no válida (válida: TIPO = PESO MONTADOR)"},
        {"stress ratio negativo", con({">STRESS RATIO", "NITSR1 = -3"}),
         "** ERROR ** NITSR1 = -3 no válido (válido: [0, 100000])"},
        {"exponente de stress ratio nulo", con({">STRESS RATIO", "NITSR0 = 2", "EXPR_EG = 0.0"}),
         "** ERROR ** EXPR_EG = 0 no válido (válido: (0, 100])"},
    };
    for (const Rechazo& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        carga(c.secciones);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(prueba::contiene_texto(todo(), c.texto)) << ::testing::PrintToString(todo());
        // bad data stops the load (status 3), never as an irrecoverable error
        EXPECT_FALSE(prueba::contiene_texto(err_ya(), "Detectado en:")) << ::testing::PrintToString(err_ya());
    }
}

// A number of a restriction list outside the model's elements or load cases is refused at its line:
// clamped, it would bind another element or case and change the optimum. The truss has 2 elements and
// 2 load cases; a list of every element (T...) stays valid. So is a number of the list of restrictions to
// consider outside the restrictions counted (here the Von Mises stress of 2 elements in 2 cases: 4): it
// names no restriction, and the one meant would never be considered.
TEST_F(MdiaoPrueba, ListasFueraDeRango) {
    struct Caso {
        const char* id;
        Lineas secciones;
        std::string rechazo;  // empty: accepted
        std::string linea;
    };
    const auto tension = [](std::string tipo, std::string estados = {}) {
        Lineas s = kObjetivo;
        s.insert(s.end(), {">RESTRICCIONES DE TENSION", "ELEMENTOS RESTRINGIDOS"});
        if (!estados.empty()) s.push_back(estados);
        s.push_back(tipo);
        return s;
    };
    const auto considerar = [&](std::string lista) {
        Lineas s = tension("TIPO TEVM TODOS", "ESTADOS T");
        s.insert(s.end(),
                 {">REDUCCION DEL PROBLEMA DE DISEÑO", "REDENR = SI", "RESTRICCIONES A CONSIDERAR", lista});
        return s;
    };
    const Caso casos[] = {
        {"elemento 0", tension("TIPO TENSION ELEMENTOS = 0 A 2"), "** ERROR ** Elemento no válido: 0 (1 a 2)",
         "TIPO TENSION ELEMENTOS = 0 A 2"},
        {"elemento tras el último", tension("TIPO TENSION ELEMENTOS = 1 3"),
         "** ERROR ** Elemento no válido: 3 (1 a 2)", "TIPO TENSION ELEMENTOS = 1 3"},
        {"rango más allá", tension("TIPO TEVM 1 A 9"), "** ERROR ** Elemento no válido: 3 (1 a 2)",
         "TIPO TEVM 1 A 9"},
        {"caso que no existe", tension("TIPO TENSION 1 A 2", "ESTADOS 3"),
         "** ERROR ** Estado de carga no válido: 3 (1 a 2)", "ESTADOS 3"},
        {"caso 0 de estabilidad",
         {">FUNCION OBJETIVO", "TIPFUN = VOLU", ">RESTRICCIONES DE ESTABILIDAD GLOBAL", "ESTADOS 0 2"},
         "** ERROR ** Estado de carga no válido: 0 (1 a 2)",
         "ESTADOS 0 2"},
        {"esbeltez",
         {">FUNCION OBJETIVO", "TIPFUN = VOLU", ">RESTRICCIONES DE ESBELTEZ", "ELEMENTOS RESTRINGIDOS",
          "TIPO = ASCE ELEMENTOS = 2 A 4"},
         "** ERROR ** Elemento no válido: 3 (1 a 2)",
         "TIPO = ASCE ELEMENTOS = 2 A 4"},
        {"pandeo",
         {">FUNCION OBJETIVO", "TIPFUN = VOLU", ">RESTRICCIONES DE PANDEO DE ELEMENTOS",
          "ELEMENTOS RESTRINGIDOS", "TIPO N_MV_103 MACROELEMS = -1"},
         "** ERROR ** Elemento no válido: -1 (1 a 2)",
         "TIPO N_MV_103 MACROELEMS = -1"},
        {"todos", tension("TIPO TEVM TODOS", "ESTADOS T"), "", ""},
        {"restricción 0 a considerar", considerar("0 2"), "** ERROR ** Restricción no válida: 0 (1 a 4)",
         "0 2"},
        {"restricción tras la última", considerar("1 A 5"), "** ERROR ** Restricción no válida: 5 (1 a 4)",
         "1 A 5"},
        {"restricción enorme", considerar("3 9999999"), "** ERROR ** Restricción no válida: 9999999 (1 a 4)",
         "3 9999999"},
        {"todas las restricciones", considerar("1 A 4"), "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        SetUp();
        carga(c.secciones);
        if (c.rechazo.empty()) {
            EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(todo());
        } else {
            EXPECT_EQ(store::estado_general.IESTADO, 1);
            const Lineas l = prueba::mostradas(todo());
            const auto m = std::ranges::find(l, c.rechazo);
            ASSERT_NE(m, l.end()) << ::testing::PrintToString(l);
            ASSERT_NE(m + 1, l.end());
            EXPECT_TRUE((m + 1)->starts_with("Línea ") && (m + 1)->ends_with(": " + c.linea)) << *(m + 1);
        }
        TearDown();
    }
}

// The ASCE checks (stress kind PANDEO_A, slenderness kind ASCE) take the rules of each member from its
// structural type: on a model without structural types every listed bar would go unchecked (the value 1,
// or a failing query at the first evaluation), so the type line is refused when the model loads.
TEST_F(MdiaoPrueba, AsceSinTiposEstructurales) {
    struct Caso {
        Lineas secciones;
        const char* elemento;  // the first bar of the list
    };
    const Caso casos[] = {{{">FUNCION OBJETIVO", "TIPFUN = VOLU", ">RESTRICCIONES DE TENSION",
                            "ELEMENTOS RESTRINGIDOS", "TIPO PANDEO_A ELEMENTOS = 1 A 2"},
                           "1"},
                          {{">FUNCION OBJETIVO", "TIPFUN = VOLU", ">RESTRICCIONES DE ESBELTEZ",
                            "ELEMENTOS RESTRINGIDOS", "TIPO = ASCE ELEMENTOS = 2"},
                           "2"}};
    for (const Caso& c : casos) {
        const std::string& linea = c.secciones.back();
        SCOPED_TRACE(linea);
        SetUp();
        carga(c.secciones);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const Lineas m = prueba::mostradas(todo());
        EXPECT_NE(std::ranges::find(
                      m, "** ERROR ** Elemento " + std::string(c.elemento) + " sin tipo estructural (ASCE)"),
                  m.end())
            << ::testing::PrintToString(m);
        EXPECT_TRUE(std::ranges::any_of(m, [&](const std::string& x) { return x.ends_with(": " + linea); }))
            << ::testing::PrintToString(m);
        TearDown();
    }
}

// The NBE-MV checks read the structural type of every member they take (its buckling length): a model
// without structural types is refused at the first steel-check line when the model loads, whether the
// standard comes before or after it; with the types given it loads.
TEST_F(MdiaoPrueba, NbeMvConYSinTiposEstructurales) {
    struct Caso {
        Lineas restricciones;
        bool tipos;
        const char* linea;  // the line refused ("" when it loads)
    };
    const Lineas antes = {"NORMA = NBE-MV", "TIPO TENSION ELEMENTOS = 1 A 2"};
    const Lineas despues = {"TIPO PANDEO_W ELEMENTOS = 2", "NORMA = NBE-MV"};
    const Caso casos[] = {{antes, false, "TIPO TENSION ELEMENTOS = 1 A 2"},
                          {despues, false, "TIPO PANDEO_W ELEMENTOS = 2"},
                          {antes, true, ""},
                          {despues, true, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.restricciones.back() + (c.tipos ? " con tipos" : " sin tipos"));
        SetUp();
        Lineas secciones = {">FUNCION OBJETIVO", "TIPFUN = VOLU", ">RESTRICCIONES DE TENSION",
                            "ELEMENTOS RESTRINGIDOS"};
        secciones.insert(secciones.end(), c.restricciones.begin(), c.restricciones.end());
        carga(secciones, {"TIPAN = LINE"}, c.tipos);
        const Lineas m = prueba::mostradas(todo());
        if (c.tipos) {
            EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(m);
        } else {
            EXPECT_EQ(store::estado_general.IESTADO, 1);
            EXPECT_NE(std::ranges::find(m, "** ERROR ** Elemento " +
                                               std::string(c.linea == antes.back() ? "1" : "2") +
                                               " sin tipo estructural (NBE-MV)"),
                      m.end())
                << ::testing::PrintToString(m);
            EXPECT_TRUE(std::ranges::any_of(m, [&](const std::string& x) {
                return x.ends_with(": " + std::string(c.linea));
            })) << ::testing::PrintToString(m);
        }
        TearDown();
    }
}

// A stress restriction on a rigid-jointed space bar is checked by the bending rule of its profile
// family; a family without one (the simple continuous families I/A2 and RECT) is refused at the type
// line when the model loads, unless the section makes a standard or the ASCE checks take the bar. The
// model: a cantilever of one rigid-jointed bar whose area is the design variable.
TEST_F(MdiaoPrueba, BarraRigidaSinReglaDeFlexion) {
    const auto modelo = [](std::string_view familia, const Lineas& restricciones) {
        Lineas r{"*CONTROL DEL PROBLEMA",
                 "IDPR = MENSULA",
                 "IDPU = TOEF",
                 "TIPEJ = OPTIM",
                 "TIPEST = EE_NR",
                 "PAEF = KORV",
                 "SISUNI = mkN",
                 "*PARAMETROS DE ANALISIS",
                 ">TIPO DE ANALISIS",
                 "TIPAN = LINE",
                 ">COORDENADAS",
                 "1 0 0 0",
                 "2 2 0 0",
                 ">RESTRICCIONES",
                 "1 DX DY DZ GX GY GZ",
                 ">MATERIALES",
                 "1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5",
                 ">PROPIEDADES",
                 "1 28.5E-4 0 14.0E-4 6.98E-8 1943E-8 142E-8 0.1 0.2 0 0",
                 ">ELEMENTOS",
                 "GRUPO 1 BNR",
                 "1 1 2 1 1 0 1",
                 ">CARGAS",
                 "ESTADO 1 \"Carga\"",
                 "CARGAS EN NUDOS",
                 "2 10 0 -5",
                 ">CARACTERISTICAS DE DISEÑO",
                 "TIPOS ESTRUCTURALES",
                 "1 1111",
                 "TENSIONES MAXIMAS",
                 "1 2.75E5 2.75E5 2.75E5",
                 "*VARIABLES DE DISEÑO",
                 "1 A1 1.0E-4 28.5E-4 1.0E-2",
                 "FIN",
                 ">PROPIEDADES DE DISEÑO",
                 "1 1 " + std::string(familia) + " AREA 0.0 1",
                 "1.0 1 1 1.0",
                 "FIN",
                 ">FUNCION OBJETIVO",
                 "TIPFUN = PESO",
                 ">RESTRICCIONES DE TENSION",
                 "ELEMENTOS RESTRINGIDOS"};
        r.insert(r.end(), restricciones.begin(), restricciones.end());
        r.push_back("*FIN");
        std::string texto;
        for (const std::string& l : r) texto += l + "\n";
        return texto;
    };
    struct Caso {
        const char* id;
        std::string_view familia;
        Lineas restricciones;
        bool rechazada;
    };
    const Caso casos[] = {
        {"I/A2, tension", "I/A2", {"TIPO TENSION ELEMENTOS = 1"}, true},
        {"RECT, buckling by omega", "RECT", {"TIPO PANDEO_W ELEMENTOS = 1"}, true},
        {"I/A2 after a Von Mises line", "I/A2", {"TIPO TEVM 1", "TIPO TENSION 1"}, true},
        {"IPE has its rule", "IPE", {"TIPO TENSION ELEMENTOS = 1"}, false},
        {"I/A2, Von Mises only", "I/A2", {"TIPO TEVM ELEMENTOS = 1"}, false},
        {"I/A2 under the standard", "I/A2", {"NORMA = NBE-MV", "TIPO TENSION ELEMENTOS = 1"}, false},
        {"I/A2 under the ASCE checks (a later line)", "I/A2", {"TIPO TENSION 1", "TIPO PANDEO_A 1"}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        SetUp();
        // the whole load road: the first analysis and its listing, the settings' defaults; the design's
        // transformation, which the frame connects, is not needed here
        analysis::conecta_modelo();
        listings::conecta_modelo();
        ASSERT_EQ(store::INICIF("PONT", carpeta_.ruta().string() + "/"), 0);
        problema::CONFOPT();
        problema::servicios_carga.MTRSVO = [] {};
        carga_diseno("mensula.ptk", modelo(c.familia, c.restricciones));
        problema::reinicia_servicios_carga();
        const Lineas l = prueba::mostradas(todo());
        if (!c.rechazada) {
            EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(l);
        } else {
            EXPECT_EQ(store::estado_general.IESTADO, 1);
            const auto m = std::ranges::find_if(l, [&](const std::string& s) {
                return s == "** ERROR ** Barra rígida 1 de perfil " + std::string(c.familia) +
                                ": sin comprobación de tensiones";
            });
            ASSERT_NE(m, l.end()) << ::testing::PrintToString(l);
            ASSERT_TRUE(m + 2 < l.end());
            EXPECT_TRUE((m + 2)->starts_with("Línea ") && (m + 2)->ends_with(": " + c.restricciones.back()))
                << *(m + 2);
            EXPECT_FALSE(prueba::contiene_texto(err_ya(), "Detectado en:"));
        }
        TearDown();
    }
}

}  // namespace
