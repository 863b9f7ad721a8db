// Arithmetic on named arrays: SUMAMD, MULFAMD and MULTIMD through OPERMD against hand results; the
// integer kernels' truncated, wrapped factors and products; rounding in single precision; the engine's
// numbered errors in the order of its steps; the kernels' own refusal of an unknown operation word.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/store/memoria_prueba.h"

namespace {

using prueba_memoria::Entorno;
using prueba_memoria::Foto;
using prueba_memoria::kCabecera;

// The leading blanks count, because expected records are compared as whole strings.
const std::string kCola = "             Operacion ";
using Lineas = std::vector<std::string>;

// Names stand in fields eight columns wide in the records, so a short one has to be padded before
// it is joined into an expected line: A becomes A and seven blanks.
std::string ocho(std::string_view nombre) { return store::rellena(nombre, 8); }

// ASSERT_EQ needs a function returning void, and on failure it leaves only this helper: the test
// is marked as failed but its body goes on. The value CREA puts in p is dropped, since the tests
// reach their arrays by name.
void crea(std::string_view nombre, std::string_view tipo, int nf, int nc = 1, int np = 1) {
    int p = 0;
    ASSERT_EQ(store::CREA(nombre, tipo, nf, nc, np, p), 0) << nombre;
}

template <typename T>
std::vector<T> lee(std::string_view nombre) {
    // T has to match the stored code: double for D, float for R, int32 for E and L, int16 for E2.
    // The elements are copied out, so the vector still holds the old values after a later
    // operation writes to the array. They come column by column, then plane by plane.
    const auto v = store::vista<T>(nombre);
    return {v.begin(), v.end()};
}

// Uses EXPECT_EQ because ASSERT_EQ cannot be used in a function that returns a value. The type
// goes back through the reference as four characters padded with blanks, which is why callers
// compare with "E2  " and not "E2".
std::array<int, 3> forma(std::string_view nombre, std::string& tipo) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> t;
    std::int64_t palabras = 0;
    EXPECT_EQ(store::TAMANO(nombre, nf, nc, np, t, palabras), 0);
    tipo = std::string(t.vista());
    return {nf, nc, np};
}

// The closing record of a failed call.
std::string cierre(std::string_view operacion, std::string_view a, std::string_view b, std::string_view c) {
    return kCola + ocho(operacion) + ",para " + ocho(a) + " " + ocho(b) + " " + ocho(c);
}

// --- SUMAMD ---

TEST(SUMAMD, TotalAcumuladoEnSitio) {
    const Entorno entorno;
    crea("VC_A", "D", 30);
    crea("CARGA", "D", 30);
    std::vector<double> total, carga, suma, resta;
    // All values are multiples of 0.25 no larger than 37.5 and so exact in binary, which lets the
    // vectors be compared with == and no tolerance. For i = 4: 4 + 1 = 5 in the first sum, then -5
    // + 2 = -3 in the second.
    for (int i = 1; i <= 30; ++i) {
        total.push_back(i);
        carga.push_back(0.25 * i);
        suma.push_back(1.25 * i);    // i + i/4
        resta.push_back(-0.75 * i);  // -(5i/4) + 2(i/4)
    }
    ASSERT_EQ(store::ESCMDD_A("VC_A", total), 0);
    ASSERT_EQ(store::ESCMDD_A("CARGA", carga), 0);
    // Taken once both arrays exist, so that a result written over an operand must leave the count
    // as it is.
    const int n = store::ctrlmd.N;
    ASSERT_EQ(store::SUMAMD(1.0, "VC_A", 1.0, "CARGA", "VC_A"), 0);
    EXPECT_EQ(store::ctrlmd.N, n);  // nothing created
    EXPECT_EQ(lee<double>("VC_A"), suma);
    EXPECT_EQ(lee<double>("CARGA"), carga);
    // The first operand is already the sum left by the call above, not the initial total, so the
    // expected values build on both steps.
    ASSERT_EQ(store::SUMAMD(-1.0, "VC_A", 2.0, "CARGA", "CARGA"), 0);  // the result over B
    EXPECT_EQ(lee<double>("CARGA"), resta);
    EXPECT_EQ(lee<double>("VC_A"), suma);
    EXPECT_TRUE(entorno.err().empty());
}

TEST(SUMAMD, RestaEnUnaMatrizNueva) {
    const Entorno entorno;
    crea("A", "E2", 2, 1, 2);
    crea("B", "E2", 2, 1, 2);
    ASSERT_EQ(store::ESCMDE2("A", std::array<std::int16_t, 4>{10, 20, 30, 32767}), 0);
    ASSERT_EQ(store::ESCMDE2("B", std::array<std::int16_t, 4>{1, 25, -3, -1}), 0);
    // DIF does not exist yet: the call has to create it with the shape and type of the operands.
    // The first three elements are 10 - 1 = 9, 20 - 25 = -5 and 30 + 3 = 33.
    ASSERT_EQ(store::SUMAMD(1.0, "A", -1.0, "B", "DIF"), 0);
    std::string tipo;
    EXPECT_EQ(forma("DIF", tipo), (std::array<int, 3>{2, 1, 2}));
    EXPECT_EQ(tipo, "E2  ");
    // 32767 - (-1) wraps to -32768 in 16 bits.
    EXPECT_EQ(lee<std::int16_t>("DIF"), (std::vector<std::int16_t>{9, -5, 33, -32768}));
    EXPECT_TRUE(entorno.err().empty());
}

TEST(SUMAMD, OperandosQueNoConcuerdan) {
    struct Caso {
        const char* id;
        std::string_view tipo_b;
        int nf_b;
        Lineas err;
    };
    // One case differs in rows and two only in the type code. Codes must be equal, not merely both
    // numeric: D with D8 is refused just as E with R is. The error takes five records, the number
    // first and then name and shape for each operand.
    const Caso casos[] = {
        {"3x1x1 y 1x1x1",
         "D",
         1,
         {kCabecera + " 1020 ", " A        Pontrek ", " kf1= 3 kc1= 1 kp1= 1 kipo1=D   ",
          " B        Pontrek ", " kf2= 1 kc2= 1 kp2= 1 kipo2=D   "}},
        {"D y D8",
         "D8",
         3,
         {kCabecera + " 1020 ", " A        Pontrek ", " kf1= 3 kc1= 1 kp1= 1 kipo1=D   ",
          " B        Pontrek ", " kf2= 3 kc2= 1 kp2= 1 kipo2=D8  "}},
        {"E y R",
         "R",
         3,
         {kCabecera + " 1020 ", " A        Pontrek ", " kf1= 3 kc1= 1 kp1= 1 kipo1=E   ",
          " B        Pontrek ", " kf2= 3 kc2= 1 kp2= 1 kipo2=R   "}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        // A is E only in the case where B is R; in the other two it is D, so that the table needs
        // to hold just the side that varies.
        crea("A", c.tipo_b == "R" ? "E" : "D", 3);
        crea("B", c.tipo_b, c.nf_b);
        // The snapshot is taken after both arrays are made and right before the call, so any
        // difference afterwards comes from SUMAMD itself.
        const Foto antes = Foto::toma();
        EXPECT_EQ(store::SUMAMD(1.0, "A", 1.0, "B", "C"), 1);
        EXPECT_EQ(Foto::toma(), antes);  // no result made
        EXPECT_EQ(entorno.err(), c.err);
    }
}

// --- MULFAMD ---

TEST(MULFAMD, EnterosTruncanElFactorYDanLaVuelta) {
    struct Caso {
        const char* id;
        double f;
        std::vector<std::int32_t> esperado;
    };
    // The factor is cut toward zero to 32 bits before the product, and the product keeps its low
    // 32 bits. In the last case 2147483647.9 becomes 2^31 - 1; times -3 it is -3 * 2^31 + 3, which
    // wraps to -2147483645, and its own square wraps to 1.
    const Caso casos[] = {
        {"0.5 es 0", 0.5, {0, 0, 0, 0}},
        {"-2.7 es -2", -2.7, {-2, 6, -14, 2}},  // 2147483647 * -2 = -4294967294 = 2 modulo 2^32
        {"1", 1.0, {1, -3, 7, 2147483647}},
        {"maximo", 2147483647.9, {2147483647, -2147483645, 2147483641, 1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        crea("ENT", "E", 2, 2);
        ASSERT_EQ(store::ESCMDE_A("ENT", std::array<std::int32_t, 4>{1, -3, 7, 2147483647}), 0);
        ASSERT_EQ(store::MULFAMD(c.f, "ENT", "ENT"), 0);
        EXPECT_EQ(lee<std::int32_t>("ENT"), c.esperado);
        EXPECT_TRUE(entorno.err().empty());
    }
}

TEST(MULFAMD, Enteros16Bits) {
    struct Caso {
        const char* id;
        double f;
        std::vector<std::int16_t> esperado;
    };
    // The factor is first cut to a whole number and then only its low 16 bits count: 70000 - 65536
    // = 4464. Since 4464 is even, 32767 * 4464 leaves the same 16 bits as -4464, which is why the
    // last two results agree.
    const Caso casos[] = {
        {"70000 actua como 4464", 70000.0, {13392, -20896, -4464, -4464}},  // 10*4464 = 44640 - 65536
        {"-70000.9 actua como -4464", -70000.9, {-13392, 20896, 4464, 4464}},
        {"2", 2.0, {6, 20, -2, -2}},  // 32767 * 2 = 65534 = -2 in 16 bits
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        crea("CORTO", "E2", 4);
        ASSERT_EQ(store::ESCMDE2("CORTO", std::array<std::int16_t, 4>{3, 10, 32767, -1}), 0);
        // The result goes to another array, so the source can be checked as unchanged as well.
        ASSERT_EQ(store::MULFAMD(c.f, "CORTO", "R16"), 0);
        EXPECT_EQ(lee<std::int16_t>("R16"), c.esperado);
        EXPECT_EQ(lee<std::int16_t>("CORTO"), (std::vector<std::int16_t>{3, 10, 32767, -1}));
    }
}

TEST(MULFAMD, FactorEnteroInvalido) {
    const double infinito = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* id;
        std::string_view tipo;
        double f;
        std::string numeros;  // the factors as the record shows them
    };
    // The limit is that of 32 bits for E2 too: 70000 is accepted above, while -2147483649 is
    // refused here. A NaN, an infinity or a value out of range has no defined conversion to an
    // integer in C++, so it has to be stopped before the cut.
    const Caso casos[] = {
        {"NaN", "E", std::nan(""), " NaN 1.0"},
        {"infinito", "E2", infinito, " Inf 1.0"},
        {"3e9", "E", 3e9, " 3000000000.0 1.0"},
        {"por debajo", "E2", -2147483649.0, " -2147483649.0 1.0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        crea("ENT", c.tipo, 3);
        // The two writers take different element types, so the choice is made between whole calls;
        // both return an int that a single assertion can check.
        const int escrito = c.tipo == "E2" ? store::ESCMDE2("ENT", std::array<std::int16_t, 3>{1, 2, 3})
                                           : store::ESCMDE_A("ENT", std::array<std::int32_t, 3>{1, 2, 3});
        ASSERT_EQ(escrito, 0);
        const Foto antes = Foto::toma();
        EXPECT_EQ(store::MULFAMD(c.f, "ENT", "ENT"), 1);
        EXPECT_EQ(Foto::toma(), antes);
        const Lineas err = entorno.err();
        // MULFAMD has a single operand, so the record shows a blank second name and 1.0 as the
        // second factor.
        EXPECT_EQ(err, Lineas{kCabecera + " 1050 " + ocho("MULFAMD") + " " + ocho("ENT") + " " + ocho("") +
                              c.numeros});
    }
}

TEST(MULFAMD, LogicaSinNucleoDejaElResultado) {
    const Entorno entorno;
    crea("BANDERA", "L", 2, 3);
    ASSERT_EQ(store::ESCMDL("BANDERA", true), 0);
    // The result is created before a kernel is looked for. That is why this failure, unlike the
    // others in these tests, leaves a new array behind: NUEVA has the shape and type of BANDERA
    // and holds zeros.
    EXPECT_EQ(store::MULFAMD(2.0, "BANDERA", "NUEVA"), 1);
    EXPECT_EQ(entorno.err(), (Lineas{kCabecera + " 1030 " + ocho("BANDERA") + " " + ocho("") + " Pontrek ",
                                     " kipo1=L    kipo2=    "}));
    std::string tipo;
    EXPECT_EQ(forma("NUEVA", tipo), (std::array<int, 3>{2, 3, 1}));
    EXPECT_EQ(tipo, "L   ");
    EXPECT_EQ(lee<std::int32_t>("NUEVA"), std::vector<std::int32_t>(6, 0));
    // A true logical is stored as the 32-bit integer 1, so L arrays are read back as int32.
    EXPECT_EQ(lee<std::int32_t>("BANDERA"), std::vector<std::int32_t>(6, 1));
}

TEST(MULFAMD, ResultadoEnBlancoRechazado) {
    const Entorno entorno;
    crea("A", "D", 2);
    ASSERT_EQ(store::ESCMDD("A", 3.0), 0);
    const Foto antes = Foto::toma();
    EXPECT_EQ(store::MULFAMD(2.0, "A", "        "), 1);
    EXPECT_EQ(Foto::toma(), antes);
    // The 3000 and 3001 errors are followed by the closing record naming the operation and its
    // arrays; the 10xx errors in these tests come without it.
    EXPECT_EQ(entorno.err(), (Lineas{kCabecera + "3000   0", cierre("MULFAMD", "A", "", "")}));
}

// --- MULTIMD ---

TEST(MULTIMD, ProductoDosPorTresPorTresPorCuatro) {
    const Entorno entorno;
    crea("A", "D", 2, 3);
    crea("B", "D", 3, 4);
    crea("C", "D", 5);  // replaced by the 2 x 4 result
    // A = [1 2 3; 4 5 6], B = [1 0 2 1; 0 1 1 2; 1 1 0 3], by columns.
    ASSERT_EQ(store::ESCMDD_A("A", std::array<double, 6>{1, 4, 2, 5, 3, 6}), 0);
    ASSERT_EQ(store::ESCMDD_A("B", std::array<double, 12>{1, 0, 1, 0, 1, 1, 2, 1, 0, 1, 2, 3}), 0);
    // C exists as a vector of 5 and must be remade as 2 x 4. The first result column comes from
    // B's first column (1, 0, 1): 1 + 3 = 4 and 4 + 6 = 10.
    ASSERT_EQ(store::MULTIMD(2.0, "A", 0.5, "B", "C"), 0);
    std::string tipo;
    EXPECT_EQ(forma("C", tipo), (std::array<int, 3>{2, 4, 1}));
    EXPECT_EQ(tipo, "D   ");
    // A B = [4 5 4 14; 10 11 13 32] worked by hand; 2 * 0.5 = 1.
    EXPECT_EQ(lee<double>("C"), (std::vector<double>{4, 10, 5, 11, 4, 13, 14, 32}));
    EXPECT_TRUE(entorno.err().empty());
}

TEST(MULTIMD, PlanoAPlano) {
    const Entorno entorno;
    crea("A", "E", 1, 2, 2);
    crea("B", "E", 2, 1, 2);
    ASSERT_EQ(store::ESCMDE_A("A", std::array<std::int32_t, 4>{1, 2, 3, 4}), 0);
    ASSERT_EQ(store::ESCMDE_A("B", std::array<std::int32_t, 4>{5, 6, 7, 8}), 0);
    // Each plane of A meets only the plane of B with the same index, so two planes give a 1 x 1 x
    // 2 result and not one sum over both.
    ASSERT_EQ(store::MULTIMD(1.0, "A", -1.0, "B", "C"), 0);
    // Plane 1: [1 2][5; 6] = 17; plane 2: [3 4][7; 8] = 53; times -1.
    EXPECT_EQ(lee<std::int32_t>("C"), (std::vector<std::int32_t>{-17, -53}));
}

TEST(MULTIMD, RedondeoEnSimplePrecision) {
    for (const std::string_view tipo : {"R", "D"}) {
        SCOPED_TRACE(tipo);
        const Entorno entorno;
        crea("A", tipo, 1, 3);
        crea("B", tipo, 3, 1);
        if (tipo == "R") {
            // The order of the terms matters: the 1 has to be added while the sum stands at 1e8 to
            // be lost. Adding up in double precision and rounding at the end would give 1 for R
            // and fail the test.
            ASSERT_EQ(store::ESCMDR_A("A", std::array<float, 3>{1e8f, 1.0f, -1e8f}), 0);
            ASSERT_EQ(store::ESCMDR("B", 1.0f), 0);
        } else {
            ASSERT_EQ(store::ESCMDD_A("A", std::array<double, 3>{1e8, 1.0, -1e8}), 0);
            ASSERT_EQ(store::ESCMDD("B", 1.0), 0);
        }
        ASSERT_EQ(store::MULTIMD(1.0, "A", 1.0, "B", "C"), 0);
        // In single precision 1e8 + 1 rounds back to 1e8 (spacing 8), so the sum ends at 0.
        const double c = tipo == "R" ? lee<float>("C")[0] : lee<double>("C")[0];
        EXPECT_EQ(c, tipo == "R" ? 0.0 : 1.0);
    }
}

TEST(MULTIMD, Rechazos) {
    struct Caso {
        const char* id;
        std::string_view tipo_b;
        int nf_b, nc_b, np_b;
        std::string_view c;
        std::string primero;  // the first record
        std::size_t registros;
    };
    // A is 2 x 3, so B needs 3 rows, one plane and the code D. The result may not be either
    // operand, since a product reads its operands again after the first result elements are
    // written; that check gives one record, a mismatch five.
    const Caso casos[] = {
        {"resultado A", "D", 3, 4, 1, "A", kCabecera + " 1040 A        A        B        Pontrek ", 1},
        {"resultado B", "D", 3, 4, 1, "B", kCabecera + " 1040 B        A        B        Pontrek ", 1},
        {"B con menos filas", "D", 2, 4, 1, "C", kCabecera + " 1020 ", 5},
        {"B con mas filas", "D", 4, 4, 1, "C", kCabecera + " 1020 ", 5},
        {"otros planos", "D", 3, 4, 2, "C", kCabecera + " 1020 ", 5},
        {"otro codigo", "D8", 3, 4, 1, "C", kCabecera + " 1020 ", 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        crea("A", "D", 2, 3);
        crea("B", c.tipo_b, c.nf_b, c.nc_b, c.np_b);
        const Foto antes = Foto::toma();
        EXPECT_EQ(store::MULTIMD(1.0, "A", 1.0, "B", c.c), 1);
        EXPECT_EQ(Foto::toma(), antes);  // no array made
        const Lineas err = entorno.err();
        // Must stop the test on a wrong count, because err[0] is read next.
        ASSERT_EQ(err.size(), c.registros);
        EXPECT_EQ(err[0], c.primero);
    }
}

// --- OPERMD ---

TEST(OPERMD, ErroresEnElOrdenDeLosPasos) {
    struct Caso {
        const char* id;
        std::string_view operacion, a, b;
        Lineas err;
    };
    // Both operands are looked up, A first, before the operation word is judged. The cases with
    // two faults fix that order: RESTAMD with a missing array reports 1010, and only with both
    // arrays present 1001. Names are cut to eight characters before the search, so NOEXISTE9 is
    // reported as NOEXISTE.
    const Caso casos[] = {
        {"palabra desconocida",
         "RESTAMD ",
         "A",
         "B",
         {kCabecera + " 1001 RESTAMD  A        B        C       "}},
        {"sin A", "SUMAMD  ", "NADA", "B", {kCabecera + " 1010 NADA     Pontrek "}},
        {"sin B", "SUMAMD  ", "A", "NADA", {kCabecera + " 1010 NADA     Pontrek "}},
        {"sin A antes que la palabra", "RESTAMD ", "NADA", "B", {kCabecera + " 1010 NADA     Pontrek "}},
        {"sin B antes que la palabra", "RESTAMD ", "A", "NADA", {kCabecera + " 1010 NADA     Pontrek "}},
        {"A reservado",
         "SUMAMD  ",
         "TODO",
         "B",
         {kCabecera + "3001 TODO", cierre("SUMAMD", "TODO", "B", "C")}},
        {"B reservado",
         "MULTIMD ",
         "A",
         "ENTERO",
         {kCabecera + "3001 ENTERO", cierre("MULTIMD", "A", "ENTERO", "C")}},
        {"nombre cortado a 8", "SUMAMD  ", "A", "NOEXISTE9", {kCabecera + " 1010 NOEXISTE Pontrek "}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Entorno entorno;
        crea("A", "D", 2);
        crea("B", "D", 2);
        const Foto antes = Foto::toma();
        EXPECT_EQ(store::OPERMD(c.operacion, 1.0, c.a, 1.0, c.b, "C"), 1);
        EXPECT_EQ(Foto::toma(), antes);
        EXPECT_EQ(entorno.err(), c.err);
    }
}

TEST(OPERMD, TrazaAunqueFalle) {
    const Entorno entorno;
    // The trace record is written before the operands are looked up, so it appears even though A
    // does not exist. It names the result first and then the operands.
    store::ctrlmd.traza = 1;
    EXPECT_EQ(store::SUMAMD(1.0, "A", 1.0, "B", "C"), 1);
    store::ctrlmd.traza = 0;
    EXPECT_EQ(entorno.err(), (Lineas{"  MEMORIA DINAMICA. Operacion SUMAMD  ,para C        A        B       ",
                                     kCabecera + " 1010 A        Pontrek "}));
}

TEST(OPERMD, NucleoConPalabraDesconocida) {
    const Entorno entorno;
    std::array<std::int16_t, 1> c{5};
    const std::array<std::int16_t, 1> a{1}, b{2};
    // OPERMD stops at this word with error 1001, so the kernel's own check is reached only by
    // calling it directly. The result must keep its 5, which shows that the word is tested before
    // anything is written.
    EXPECT_EQ(store::OPERA_E2(c, 1, a, 1, b, "RESTAMD ", {}, {}, {}), 1);
    EXPECT_EQ(c[0], 5);
    EXPECT_EQ(entorno.err(),
              Lineas{"             Operacion interna OPERA_E2. Tipo de operacionRESTAMD  no valido"});
}

}  // namespace
