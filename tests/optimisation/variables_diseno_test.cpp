// The problem definition: a table of design-variable sections -> names, bounds, initial values, states,
// discretisation kinds, optimiser numbering and messages; then the reduction block (defaults without it,
// IRDC), the transformation "DATO" and the scaling block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design.h"
#include "optimisation/problem/problema.h"
#include "tests/optimisation/diseno_prueba.h"

namespace {

using prueba::Lineas;

// A model file with a variable section holding the lines given (ended by a word line) and the extra
// sections after it.
Lineas con_variables(const Lineas& variables, const Lineas& extra = {}) {
    Lineas r{"*CONTROL DEL PROBLEMA", " TIPEJ = OPTIM", "*VARIABLES DE DISEÑO"};
    r.insert(r.end(), variables.begin(), variables.end());
    r.push_back("FIN_VARIABLES");
    r.insert(r.end(), extra.begin(), extra.end());
    r.push_back("EOF");
    return r;
}

// One row of the variable-section table. With estado 0 the expected arrays are compared; with any
// other value only mensaje is looked for, so refused rows leave the lists empty.
struct Caso {
    const char* id;
    Lineas variables;
    int estado;        // IESTADO afterwards
    Lineas nombres{};  // TXVD when read
    // Parallel to nombres, one value per design variable after the factors are applied. The test
    // indexes them without a bounds check, so a row with estado 0 must fill all three to the
    // length of nombres.
    std::vector<double> dmin{}, vdis{}, dmax{};
    // 1 is an active variable, 0 one declared INACTIVA, and -1 one fixed because its lower and
    // upper limits are equal.
    std::vector<int> estados{};  // I_VDIS column 3
    // For each optimiser variable, the number of its design variable, counted from 1. Variables
    // that are fixed or inactive are left out: with the first of two inactive the list is {2}.
    std::vector<int> indv{};     // INDV
    // "No" stands for a variable without a discretisation kind. An empty list skips the
    // comparison.
    Lineas tipos{};              // TDIS
    std::string mensaje{};       // a text the errors, warnings or shown messages hold
};

// Values are the numbers read times the factors: 1, 5 and 20 with factors of 0.001 give 0.001,
// 0.005 and 0.02. "1 A 3 AREA" is a range that makes AREA-1 to AREA-3, whereas in "1 A 1 2 3" the
// A is the variable's own name, followed by its three values. A lone variable 2 is a gap, since
// the highest number is 2 but one variable was given. A section where no variable is left active
// is refused too.
const Caso kCasos[] = {
    {"factores y rango",
     {"FAC_MIN = 0.001 fac_ini = 0.001 fac_max = 0.001", "1 A 3 AREA 1 5 20"},
     0,
     {"AREA-1", "AREA-2", "AREA-3"},
     {0.001, 0.001, 0.001},
     {0.005, 0.005, 0.005},
     {0.02, 0.02, 0.02},
     {1, 1, 1},
     {1, 2, 3},
     {"No", "No", "No"}},
    {"factores sin igual",
     {"FAC_MIN 2.0 fac_ini 3.0 fac_max 4.0", "1 X 1.0 1.0 1.0"},
     0,
     {"X"},
     {2.0},
     {3.0},
     {4.0},
     {1},
     {1},
     {"No"}},
    {"variable llamada A", {"1 A 1 2 3"}, 0, {"A"}, {1.0}, {2.0}, {3.0}, {1}, {1}, {"No"}},
    {"fija por limites", {"1 A1 2 2 2", "2 B 1 2 3"}, 0, {"A1", "B"}, {2, 1}, {2, 2}, {2, 3}, {-1, 1}, {2}},
    {"inactiva",
     {"1 A1 1 2 3 INACTIVA", "2 B 1 2 3 ACTIVA SRIG"},
     0,
     {"A1", "B"},
     {1, 1},
     {2, 2},
     {3, 3},
     {0, 1},
     {2},
     {"No", "SRIG"}},
    {"hueco", {"2 B 1 2 3"}, 1, {}, {}, {}, {}, {}, {}, {}, "Numeradas hasta la variable  2"},
    {"hueco cuenta", {"2 B 1 2 3"}, 1, {}, {}, {}, {}, {}, {}, {}, "Introducidas  1 variables"},
    {"inicial bajo el minimo",
     {"1 B 3 2 5"},
     1,
     {},
     {},
     {},
     {},
     {},
     {},
     {},
     "Valores variable  1 no validos"},
    {"tipo sin estado", {"1 B 1 2 3 SRIG"}, 1, {}, {}, {}, {}, {}, {}, {}, "Texto incorrecto en variables"},
    {"tipo discreto malo",
     {"1 B 1 2 3 ACTIVA DISC"},
     1,
     {},
     {},
     {},
     {},
     {},
     {},
     {},
     "Tipo de variable discreta:DISC incorrecto"},
    {"todas fijas",
     {"1 B 2 2 2", "2 C 1 1 1 INACTIVA"},
     1,
     {},
     {},
     {},
     {},
     {},
     {},
     {},
     "Error en lectura de variables de optimización"},
    {"numero cero", {"0 B 1 2 3"}, 1, {}, {}, {}, {}, {}, {}, {}, "Superado el número máximo de variables"},
    {"numero 1001",
     {"1 A 1001 B 1 2 3"},
     1,
     {},
     {},
     {},
     {},
     {},
     {},
     {},
     "Superado el número máximo de variables"},
};

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class DatosgPk : public prueba::PruebaDiseno {};

TEST_F(DatosgPk, SeccionDeVariables) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        // The rows share one test body, so the store is renewed here; otherwise arrays made by the
        // previous row could satisfy or spoil the checks of this one.
        reinicia_fila();
        modelo(con_variables(c.variables));
        problema::datosg_pk();
        EXPECT_EQ(store::estado_general.IESTADO, c.estado);
        if (c.estado != 0) {
            // A refusal may be written to the errors file or to the warnings file, so both are
            // joined before the text is searched for.
            Lineas todo = err_ya();
            for (const std::string& l : avs_ya()) todo.push_back(l);
            EXPECT_TRUE(prueba::contiene_texto(todo, c.mensaje)) << c.mensaje;
            // A refused row has no expected arrays, and the comparisons below would index empty
            // lists.
            continue;
        }
        EXPECT_EQ(prueba::textos_del_programa<8>(problema::kNombresVariables), c.nombres);
        const auto dmin = prueba::del_programa<double>(design::kMinimosDiseno);
        const auto vdis = prueba::del_programa<double>("VDIS");
        const auto dmax = prueba::del_programa<double>(design::kMaximosDiseno);
        // Stops the test before the loop indexes the expected values. As an ASSERT it leaves the
        // whole test, so the rows after a mismatch are not run.
        ASSERT_EQ(vdis.size(), c.nombres.size());
        for (std::size_t i = 0; i < vdis.size(); ++i) {
            // Compared with a tolerance of a few units in the last place, because products such as
            // 5 x 0.001 need not round to the same double as the literal 0.005.
            EXPECT_DOUBLE_EQ(dmin[i], c.dmin[i]);
            EXPECT_DOUBLE_EQ(vdis[i], c.vdis[i]);
            EXPECT_DOUBLE_EQ(dmax[i], c.dmax[i]);
        }
        // The descriptor is a table stored column after column, with nvd rows. Column 3 therefore
        // starts at 2 * nvd: with two variables their states are elements 4 and 5.
        const auto ivdis = prueba::del_programa<std::int32_t>(design::kDescriptorVariables);
        const std::size_t nvd = c.nombres.size();
        for (std::size_t i = 0; i < nvd; ++i) EXPECT_EQ(ivdis[2 * nvd + i], c.estados[i]);
        const auto indv = prueba::del_programa<std::int32_t>(design::kDisenoDeOptimizador);
        EXPECT_EQ(std::vector<int>(indv.begin(), indv.end()), c.indv);
        // Column 4 is the inverse of INDV: the row of a design variable holds its place among the
        // optimiser's variables. With nvd = 2 and INDV = {2}, element 6 + 1 = 7 must be 1. The
        // rows of variables that are not optimised are not checked.
        for (std::size_t j = 0; j < c.indv.size(); ++j)
            EXPECT_EQ(ivdis[3 * nvd + static_cast<std::size_t>(c.indv[j] - 1)], static_cast<int>(j + 1));
        if (!c.tipos.empty()) {
            EXPECT_EQ(prueba::textos_del_programa<8>(problema::kTiposDiscretos), c.tipos);
        }
        const auto icpd = prueba::del_programa<std::int32_t>(design::kContadoresDiseno);
        const auto icon = prueba::del_programa<std::int32_t>(design::kControlOptimizador);
        // Two different counts: the design counters hold all the variables defined, and the
        // optimiser control holds the active ones. They differ as soon as one variable is fixed or
        // inactive.
        EXPECT_EQ(icpd[2], static_cast<int>(nvd));
        EXPECT_EQ(icon[2], static_cast<int>(c.indv.size()));
        EXPECT_EQ(prueba::del_programa<double>(design::kVariablesOptimizador).size(), c.indv.size());
        // The transformation matrix is sized by the design variables, not by the shorter optimiser
        // vector.
        EXPECT_EQ(prueba::del_programa<double>(design::kMatrizTransformacion).size(), nvd * nvd);
    }
}

TEST_F(DatosgPk, EcoDeVariablesConFactores) {
    // The range "1 A 2" uses up numbers 1 and 2, so the next line must be variable 3. Its three
    // values are equal, which fixes it and makes the listing show INAC_LIM. AREA-2 is printed with
    // its scaled minimum, 1 x 0.001.
    modelo(
        con_variables({"FAC_MIN = 0.001 fac_ini = 0.001 fac_max = 0.001", "1 A 2 AREA 1 5 20", "3 L 1 1 1"}));
    problema::datosg_pk();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const Lineas l = rst();
    EXPECT_TRUE(prueba::contiene_texto(l, " Variables de Diseno"));
    EXPECT_TRUE(prueba::contiene_texto(l, "fac_min=  0.001   fac_ini=  0.001   fac_max=  0.001"));
    EXPECT_TRUE(prueba::contiene_texto(l, "AREA-2   0.10000000E-02"));
    EXPECT_TRUE(prueba::contiene_texto(l, "INAC_LIM"));
}

TEST_F(DatosgPk, SinBloqueDeReduccionValoresPorDefecto) {
    modelo(con_variables({"1 B 1 2 3"}));
    problema::datosg_pk();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    // A missing reduction block is noted in the errors file but is not a refusal: the state word
    // stays 0 and the defaults below are stored.
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "No hay informacion de REDUCCION DEL PROBLEMA DE DISEÑO"));
    // NMAXRO: every restriction (their count is set when they are read)
    EXPECT_EQ(prueba::del_programa<double>(problema::kParametrosReduccion),
              (std::vector<double>{1.0, 1.0, -1.0, 1.0, 0.0, 0.0}));
    EXPECT_EQ(prueba::textos_del_programa<4>(problema::kReduceIguales), Lineas{"NO"});
    EXPECT_DOUBLE_EQ(prueba::del_programa<double>(problema::kDiferenciaIguales)[0], 1.0e-8);
    EXPECT_DOUBLE_EQ(prueba::del_programa<double>(problema::kEscalaObjetivo)[0], 1.0);
    EXPECT_EQ(prueba::textos_del_programa<8>(problema::kTipoTransformacion), Lineas{"OM1T"});
    // Without factors for the restrictions the array is absent from the store, not present and
    // empty.
    EXPECT_FALSE(prueba::existe_en_programa(problema::kEscalasRestricciones));
}

TEST_F(DatosgPk, BloqueDeReduccionYRestriccionesAConsiderar) {
    modelo(con_variables({"1 B 1 2 3"}, {">REDUCCION DEL PROBLEMA DE DISEÑO", " REDENR = SI  VMAXRO = 0.5",
                                         " NMINRO = 2  NMAXRO = 7  REDRI = SI", "*",
                                         "RESTRICCIONES A CONSIDERAR", " 1 A 5  9"}));
    problema::datosg_pk();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    // The first three elements are VMAXRO, NMINRO and NMAXRO, in that order, and the block
    // replaces their defaults 1, 1 and -1. The last three are not given in the block and keep 1, 0
    // and 0.
    EXPECT_EQ(prueba::del_programa<double>(problema::kParametrosReduccion),
              (std::vector<double>{0.5, 2.0, 7.0, 1.0, 0.0, 0.0}));
    EXPECT_EQ(prueba::textos_del_programa<4>(problema::kReduceIguales), Lineas{"SI"});
    const auto irdc = prueba::del_programa<std::int32_t>(problema::kRestriccionesConsiderar);
    // In the list, "1 A 5" is expanded to every number from 1 to 5, and the separate 9 follows it.
    EXPECT_EQ(std::vector<int>(irdc.begin(), irdc.end()), (std::vector<int>{1, 2, 3, 4, 5, 9}));
    EXPECT_TRUE(prueba::contiene_texto(rst(), " Numero maximo de restricciones de optimizacion:       7"));
}

// The settings of the reduction and scaling blocks are refused at their line when they are missing their
// value, are not numbers (of their type) or fall outside their range, as are the reduction counts in the
// wrong order: a count of 1e8 would size the selection's lists beyond the memory, a negative objective
// factor FE_FO (the objective is divided by it) would turn the minimisation into a maximisation; SCBOU
// takes any finite number (0 stands for 1000, a negative one asks for the solver's factors). A special
// problem's list of restrictions to consider must name its restrictions (here 6, declared by the problem)
// for the selection to meet them. The problem's data are then not stored.
TEST_F(DatosgPk, AjustesFueraDeRango) {
    // Takes the lines by value because it adds to them. The header has to be the first element:
    // the check on the stored reduction parameters further down recognises these rows by it.
    const auto reduccion = [](Lineas claves) {
        claves.insert(claves.begin(), ">REDUCCION DEL PROBLEMA DE DISEÑO");
        claves.emplace_back("*");
        return claves;
    };
    // The transformation block comes first because the scaling block is not read without it. The
    // setting under test is the last but one line, which the loop over the valid settings uses as
    // its trace.
    const auto escalado = [](std::string linea) {
        return Lineas{">TRANSFORMACION DE VARIABLES", " TRSV = OM1T", "*",
                      ">ESCALADO DE FUNCIONES",       linea,          "*"};
    };
    const auto considerar = [&](std::string lista) {
        return reduccion({"REDENR = SI", "*", "RESTRICCIONES A CONSIDERAR", lista});
    };
    // Hides the Caso of the variable table inside this test.
    struct Caso {
        const char* id;
        Lineas extra;
        // Two whole lines as shown, the error and then the refused line; both are compared
        // exactly, not searched for as part of a longer text.
        std::string rechazo, linea;
        int nrest = -1;  // >= 0: a special problem declaring these restrictions
    };
    const Caso casos[] = {
        {"maximo enorme", reduccion({"NMAXRO = 100000000"}),
         "** ERROR ** NMAXRO = 100000000 no válido (válido: [0, 100000])", "Línea: NMAXRO = 100000000"},
        {"minimo negativo", reduccion({"NMINRO = -1"}),
         "** ERROR ** NMINRO = -1 no válido (válido: [0, 100000])", "Línea: NMINRO = -1"},
        {"por propiedad", reduccion({"NMINRP = 5000"}),
         "** ERROR ** NMINRP = 5000 no válido (válido: [0, 1000])", "Línea: NMINRP = 5000"},
        {"real en un entero", reduccion({"NMAXRO = 2.5"}),
         "** ERROR ** NMAXRO = '2.5' no válido (válido: entero, [0, 100000])", "Línea: NMAXRO = 2.5"},
        {"valor maximo NaN", reduccion({"VMAXRO = nan"}),
         "** ERROR ** VMAXRO = 'nan' no válido (válido: cualquier número finito)", "Línea: VMAXRO = nan"},
        {"diferencia negativa", reduccion({"MAXDRI = -1.0"}),
         "** ERROR ** MAXDRI = -1 no válido (válido: >= 0)", "Línea: MAXDRI = -1.0"},
        {"minimo sobre el maximo", reduccion({"NMINRO = 5", "NMAXRO = 3"}),
         "** ERROR ** NMINRO = 5 mayor que NMAXRO = 3", "Línea: NMAXRO = 3"},
        {"referencia de escalado con una palabra", escalado("SCBOU = MIL"),
         "** ERROR ** SCBOU = 'MIL' no válido (válido: cualquier número finito)", "Línea: SCBOU = MIL"},
        {"referencia de escalado sin valor", escalado("SCBOU ="),
         "** ERROR ** SCBOU = '' no válido (válido: cualquier número finito)", "Línea: SCBOU ="},
        {"referencia de escalado NaN", escalado("SCBOU = nan"),
         "** ERROR ** SCBOU = 'nan' no válido (válido: cualquier número finito)", "Línea: SCBOU = nan"},
        {"factor de la funcion objetivo negativo", escalado("FE_FO = -2.0"),
         "** ERROR ** FE_FO = -2 no válido (válido: >= 0)", "Línea: FE_FO = -2.0"},
        {"factor de la funcion objetivo con una palabra", escalado("FE_FO = DOS"),
         "** ERROR ** FE_FO = 'DOS' no válido (válido: >= 0)", "Línea: FE_FO = DOS"},
        {"restriccion 0 a considerar", considerar(" 0 A 3"), "** ERROR ** Restricción no válida: 0 (1 a 6)",
         "Línea 10:  0 A 3", 6},
        {"restriccion tras la ultima", considerar(" 2 7"), "** ERROR ** Restricción no válida: 7 (1 a 6)",
         "Línea 10:  2 7", 6},
        {"restriccion enorme", considerar(" 6000"), "** ERROR ** Restricción no válida: 6000 (1 a 6)",
         "Línea 10:  6000", 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // SetUp and TearDown are called by hand around each row to give it a fresh environment.
        // GoogleTest also calls them around the test, so both run once more than there are rows
        // and must stand being repeated.
        SetUp();
        if (c.nrest >= 0) {  // the problem's own reader has declared its restrictions
            store::control_problema.IDPU = "CIM2";
            // The counters must be created under the program's prefix for the reader to find them.
            // The prefix object lives only in this block, so it is gone before the model is
            // written and read.
            const store::PrefijoPrestado p("Pont", "rek ");
            int posicion = 0;
            ASSERT_EQ(store::CREA(design::kContadoresDiseno, "E", 6, 1, 1, posicion), 0);
            // The first of the six counters is the number of restrictions, the upper limit quoted
            // in the message "(1 a 6)".
            store::vista<std::int32_t>(design::kContadoresDiseno)[0] = c.nrest;
        }
        modelo(con_variables({"1 B 1 2 3"}, c.extra));
        problema::datosg_pk();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const Lineas l = prueba::mostradas(avs_ya());
        const auto m = std::ranges::find(l, c.rechazo);
        ASSERT_NE(m, l.end()) << ::testing::PrintToString(l);
        // The error must not be the last line shown, since the next check reads the line after it.
        ASSERT_NE(m + 1, l.end());
        EXPECT_EQ(*(m + 1), c.linea);
        // Only rows refused inside the reduction settings are checked here. In the list rows the
        // settings were valid and the fault comes later, and the scaling rows start with the
        // transformation header.
        if (c.extra.front().starts_with(">REDUCCION") && c.nrest < 0) {
            EXPECT_FALSE(prueba::existe_en_programa(problema::kParametrosReduccion));
        }
        // Holds for every row, whichever block was refused: the optimiser's variables are not
        // created after a refusal.
        EXPECT_FALSE(prueba::existe_en_programa(design::kVariablesOptimizador));
        EXPECT_FALSE(prueba::contiene_texto(err_ya(), "Detectado en:")) << ::testing::PrintToString(err_ya());
        TearDown();
    }
    // the ranges' edges and a list of every restriction are taken
    const Lineas validas[] = {escalado("SCBOU = 1.0E30"), escalado("FE_FO = 0.0"), considerar(" 1 A 6")};
    for (const Lineas& v : validas) {
        // The last line is the closing "*", so the one before it is the setting or list that tells
        // the rows apart.
        SCOPED_TRACE(v[v.size() - 2]);
        SetUp();
        // All three rows run as a special problem with 6 restrictions declared, though only the
        // list " 1 A 6" depends on that number.
        store::control_problema.IDPU = "CIM2";
        {
            const store::PrefijoPrestado p("Pont", "rek ");
            int posicion = 0;
            ASSERT_EQ(store::CREA(design::kContadoresDiseno, "E", 6, 1, 1, posicion), 0);
            store::vista<std::int32_t>(design::kContadoresDiseno)[0] = 6;
        }
        modelo(con_variables({"1 B 1 2 3"}, v));
        problema::datosg_pk();
        EXPECT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(avs_ya());
        TearDown();
    }
}

TEST_F(DatosgPk, TransformacionDato) {
    modelo(con_variables({"1 B 1 2 3", "2 C 1 2 3"},
                         {">TRANSFORMACION DE VARIABLES", " TRSV = DATO", "*", "VECTOR DE CONSTANTES", " 0.5",
                          " 0.25", "MATRIZ DE TRANSFORMACION", " 2.0 4.0"}));
    problema::datosg_pk();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(prueba::textos_del_programa<8>(problema::kTipoTransformacion), Lineas{"DATO"});
    EXPECT_EQ(prueba::del_programa<double>(design::kConstantesTransformacion),
              (std::vector<double>{0.5, 0.25}));
    // The two numbers read are the diagonal, one for each variable; the full 2 x 2 matrix is
    // stored with zeros elsewhere.
    EXPECT_EQ(prueba::del_programa<double>(design::kMatrizTransformacion),
              (std::vector<double>{2.0, 0.0, 0.0, 4.0}));
}

TEST_F(DatosgPk, TransformacionNoValida) {
    // The block is complete and correctly closed, so the kind OM2T is the only reason for the
    // refusal.
    modelo(con_variables({"1 B 1 2 3"}, {">TRANSFORMACION DE VARIABLES", " TRSV = OM2T", "*"}));
    problema::datosg_pk();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "Transformaciones válidas: OM1T OM1D0T int01 NULA"));
}

struct CasoEscala {
    const char* id;
    Lineas bloque;
    // The reference expected in the store, not the one written in the block: 0 is stored as 1000,
    // while -1 stays as it is and makes the reader take the factors that follow.
    double scbo;
    std::vector<double> scg;  // empty: SCG deleted
    // Stays 0 when the block gives no factor for the solver's objective.
    double scf = 0.0;
};

TEST_F(DatosgPk, Escalado) {
    const CasoEscala casos[] = {
        {"cero es mil", {">ESCALADO DE FUNCIONES", " SCBOU = 0.0", "*"}, 1000.0, {}},
        {"negativo lee factores",
         {">ESCALADO DE FUNCIONES", " SCBOU = -1.0", "*", "ESCALADO DE LA FUNCION OBJETIVO", " 2.5",
          "ESCALADO DE LAS RESTRICCIONES", " 2", " 0.5 0.75"},
         -1.0,
         {0.5, 0.75},
         2.5},
        {"negativo sin factores",
         {">ESCALADO DE FUNCIONES", " SCBOU = -1.0", "*", "ESCALADO DE LA FUNCION OBJETIVO", " 2.5",
          "ESCALADO DE LAS RESTRICCIONES", " 0"},
         -1.0,
         {},
         2.5},
    };
    for (const CasoEscala& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        // Needed for the scaling block to be read at all; without a transformation block the
        // section ends before it and the defaults would be compared instead.
        Lineas extra{">TRANSFORMACION DE VARIABLES", " TRSV = OM1T", "*"};
        extra.insert(extra.end(), c.bloque.begin(), c.bloque.end());
        modelo(con_variables({"1 B 1 2 3"}, extra));
        problema::datosg_pk();
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_DOUBLE_EQ(prueba::del_programa<double>(problema::kReferenciaEscalado)[0], c.scbo);
        EXPECT_DOUBLE_EQ(prueba::del_programa<double>(problema::kEscalaObjetivoSolver)[0], c.scf);
        // A count of 0 restrictions is accepted, but the array must then not exist; reading it as
        // an empty list would not tell the two apart.
        if (c.scg.empty())
            EXPECT_FALSE(prueba::existe_en_programa(problema::kEscalasRestricciones));
        else
            EXPECT_EQ(prueba::del_programa<double>(problema::kEscalasRestricciones), c.scg);
    }
}

// A section that ends before the scaling block (no transformation block) keeps the default scaling, and
// the scaling block is not read: the optimisers divide by SCBO.
TEST_F(DatosgPk, SeccionAcabadaAntesDelEscaladoDejaElEscaladoPorDefecto) {
    // Each setting differs from its default (5 against 1000, NO against SI, 2 against 0, SI
    // against NO), so reading even one of them would make a check below fail.
    const Lineas escala{">ESCALADO DE FUNCIONES", " SCBOU = 5.0", " ESCF = NO",
                        " FE_FO = 2.0",           " ESCR = SI",   "*"};
    struct Caso {
        const char* id;
        // Lines placed before the scaling block. Empty means that the reader meets the scaling
        // header where it expects the transformation one.
        Lineas transformacion;
        const char* aviso;
    };
    const Caso casos[] = {
        {"sin transformacion", {}, "No hay informacion de TRANSFORMACION DE VARIABLES"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        Lineas extra = c.transformacion;
        extra.insert(extra.end(), escala.begin(), escala.end());
        modelo(con_variables({"1 B 1 2 3"}, extra));
        problema::datosg_pk();
        // The missing transformation is reported but does not stop the load, unlike an unknown
        // kind of transformation.
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_TRUE(prueba::contiene_texto(err_ya(), c.aviso));
        EXPECT_DOUBLE_EQ(prueba::del_programa<double>(problema::kReferenciaEscalado)[0], 1000.0);
        EXPECT_DOUBLE_EQ(prueba::del_programa<double>(problema::kFactorObjetivo)[0], 0.0);
        EXPECT_EQ(prueba::textos_del_programa<4>(problema::kEscalaObjetivoSi), Lineas{"SI"});
        EXPECT_EQ(prueba::textos_del_programa<4>(problema::kEscalaRestriccionesSi), Lineas{"NO"});
        EXPECT_FALSE(prueba::existe_en_programa(problema::kEscalasRestricciones));
    }
}

// "DATO" without its constants or its matrix is refused at the TRSV line: the transformation would be
// incomplete, and every evaluation of a design ended in an irrecoverable error (ETRSVO).
TEST_F(DatosgPk, DatoSinSusSeccionesSeRechaza) {
    // Each row gives one of the two sections that DATO needs and names the other, which the
    // messages must report.
    struct Caso {
        Lineas secciones;
        const char* falta;
    };
    const Caso casos[] = {
        {{"VECTOR DE CONSTANTES", " 0.5"}, "MATRIZ DE TRANSFORMACION"},
        {{"MATRIZ DE TRANSFORMACION", " 2.0"}, "VECTOR DE CONSTANTES"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.falta);
        reinicia_fila();
        Lineas extra{">TRANSFORMACION DE VARIABLES", " TRSV = DATO", "*"};
        extra.insert(extra.end(), c.secciones.begin(), c.secciones.end());
        modelo(con_variables({"1 B 1 2 3"}, extra));
        problema::datosg_pk();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        // The whole list is compared, so an extra message or another order also fails. The line is
        // shown as written, with its leading blank, hence the two spaces after "Línea:".
        EXPECT_EQ(prueba::mostradas(avs()),
                  (Lineas{"** ERROR ** TRSV = DATO sin la sección " + std::string(c.falta),
                          "Línea:  TRSV = DATO", "Error en edatosg_pk"}));
        EXPECT_TRUE(prueba::contiene_texto(err_ya(), std::string("No hay informacion de ") + c.falta));
    }
}

// A design model without its variable section is bad model data: refused (the load stops), not an
// irrecoverable error.
TEST_F(DatosgPk, SinSeccionDeVariables) {
    // Written out directly because con_variables always adds the variable section.
    modelo({"*CONTROL DEL PROBLEMA", " TIPEJ = OPTIM", "EOF"});
    problema::datosg_pk();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const Lineas e = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(e, "No hay variables definidas"));
    EXPECT_TRUE(prueba::contiene_texto(avs_ya(), "** ERROR ** Falta la sección *VARIABLES DE DISEÑO"));
    EXPECT_FALSE(prueba::irrecuperable(e, "datosg_pk"));
}

}  // namespace
