// Tests of platform/fileio/edits.cpp: output edits and fixed-column input fields.
// Expected texts are worked out by hand from the edit rules (and, for the long D25.18 digits, from
// the exact decimal expansion of the double).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/fileio/fileio.h"

namespace {

using fileio::kErrCampo;

// Checks the output edits, which turn a value into a text of w characters, and the readers lee_i,
// lee_e and lee_l, which turn a field back into a value. Tables give each case a name that
// SCOPED_TRACE prints on failure. A number that does not fit its width becomes w asterisks, never
// a longer or cut text; a reader that refuses a field returns kErrCampo and leaves its output
// alone. A later test joins both halves by reading back what the edits wrote.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(edita_i, Tabla) {
    struct Caso {
        const char* id;
        std::int64_t v;
        int w;
        const char* esperado;
    };
    // The sign counts towards the width: -42 needs three columns, so w = 2 gives two asterisks.
    // 123456789012 is beyond 32 bits and must pass whole, hence the 64-bit v.
    const Caso casos[] = {
        {"cero", 0, 1, "0"},
        {"derecha", 42, 5, "   42"},
        {"justo", -42, 3, "-42"},
        {"signo no cabe", -42, 2, "**"},
        {"ancho", 12345, 4, "****"},
        {"I12", 123456789012, 12, "123456789012"},
        {"I11 negativo", -1234567890, 11, "-1234567890"},
        {"w 0", 7, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(fileio::edita_i(c.v, c.w), c.esperado);
    }
}

// Rounding works on the stored binary value. 1.005 is held slightly below its decimal form and
// gives 1.00, while 0.125 is an exact tie and goes to the even digit, 0.12. A negative value that
// rounds to zero loses its sign, so -0.001 prints as 0.00.
TEST(edita_f, Tabla) {
    struct Caso {
        const char* id;
        double v;
        int w, d;
        const char* esperado;
    };
    // The zero before the point is dropped only when the width demands it: 0.5 with d = 2 is 0.50
    // in four columns and .50 in three. With a sign, -.50 still needs four, so three columns
    // overflow.
    const Caso casos[] = {
        {"F8.3", 3.14159, 8, 3, "   3.142"},
        {"cero inicial", 0.5, 4, 2, "0.50"},
        {"sin cero inicial", 0.5, 3, 2, ".50"},
        {"negativo", -0.5, 5, 2, "-0.50"},
        {"negativo sin cero", -0.5, 4, 2, "-.50"},
        {"negativo no cabe", -0.5, 3, 2, "***"},
        {"F8.0 punto final", 12.0, 8, 0, "     12."},
        {"redondea a cero sin signo", -0.001, 5, 2, " 0.00"},
        {"no cabe", 1234.5, 6, 2, "******"},
        {"binario exacto 1.005", 1.005, 6, 2, "  1.00"},
        {"empate a par", 0.125, 5, 2, " 0.12"},
        {"redondeo arriba", 9.996, 5, 2, "10.00"},
        {"grande", 1e20, 10, 2, "**********"},
        {"NaN", kNaN, 6, 2, "   NaN"},
        {"-Inf", -kInf, 5, 1, " -Inf"},
        {"Inf no cabe", -kInf, 3, 1, "***"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(fileio::edita_f(c.v, c.w, c.d), c.esperado);
    }
}

// The mantissa lies between 0.1 and 1, so 1.0 is written 0.1E+01. When rounding carries it up to
// 1, the mantissa restarts at 0.1 and the exponent grows: 9.99999999 with d = 3 becomes 0.100E+02.
TEST(edita_e, Tabla) {
    struct Caso {
        const char* id;
        double v;
        int w, d;
        char letra;
        const char* esperado;
    };
    // The exponent takes four columns in every row: letter, sign and two digits, or sign and three
    // digits with the letter dropped. The switch follows the written exponent, not the power of
    // ten of the value, so 1e98 still shows E+99 and 1e-101 shows -100.
    const Caso casos[] = {
        {"E15.8 uno", 1.0, 15, 8, 'E', " 0.10000000E+01"},
        {"E15.8 menos uno", -1.0, 15, 8, 'E', "-0.10000000E+01"},
        {"E15.8 cero", 0.0, 15, 8, 'E', " 0.00000000E+00"},
        {"E13.6", 123456.789, 13, 6, 'E', " 0.123457E+06"},
        {"sin cero inicial", -123456.789, 12, 6, 'E', "-.123457E+06"},
        {"no cabe", -123456.789, 11, 6, 'E', "***********"},
        {"redondeo sube exponente", 9.99999999, 10, 3, 'E', " 0.100E+02"},
        {"exponente 99", 1e98, 12, 4, 'E', "  0.1000E+99"},
        {"exponente 101", 1e100, 12, 4, 'E', "  0.1000+101"},
        {"exponente -99", 1e-100, 12, 4, 'E', "  0.1000E-99"},
        {"exponente -100", 1e-101, 12, 4, 'E', "  0.1000-100"},
        {"D15.8", 1.5, 15, 8, 'D', " 0.15000000D+01"},
        {"D13.6 negativo", -0.00025, 13, 6, 'D', "-0.250000D-03"},
        {"d 0", 1.0, 8, 0, 'E', "********"},
        {"NaN", kNaN, 15, 8, 'E', "            NaN"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(fileio::edita_e(c.v, c.w, c.d, c.letra), c.esperado);
    }
}

TEST(edita_d, D25_18DigitosExactos) {
    struct Caso {
        const char* id;
        double v;
        const char* esperado;
    };
    // Eighteen digits are more than the 17 that identify a double, so the text shows the stored
    // value, as in the final 6 for 0.1. Sign, "0.", 18 digits and exponent fill the 25 columns
    // exactly.
    const Caso casos[] = {
        {"0.1", 0.1, " 0.100000000000000006D+00"},
        {"1/3", 1.0 / 3.0, " 0.333333333333333315D+00"},
        {"1e-300", 1e-300, " 0.100000000000000003-299"},
        {"-123456.789", -123456.789, "-0.123456789000000004D+06"},
        {"menor subnormal", std::numeric_limits<double>::denorm_min(), " 0.494065645841246544-323"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(fileio::edita_d(c.v, 25, 18), c.esperado);
    }
}

TEST(edita_en, Tabla) {
    struct Caso {
        const char* id;
        double v;
        int w, d;
        const char* esperado;
    };
    // The exponent is a multiple of three, leaving one to three digits before the point. The group
    // is settled after rounding: 999.9996 with d = 3 would reach 1000.000 and so becomes
    // 1.000E+03, while 9.996 with d = 2 only gains a digit, 10.00E+00.
    const Caso casos[] = {
        {"EN12.3", 0.000123457, 12, 3, " 123.457E-06"},
        {"un digito", 1234.5, 10, 2, "  1.23E+03"},
        {"dos digitos", -12346.0, 12, 2, "  -12.35E+03"},
        {"redondeo cambia de grupo", 999.9996, 12, 3, "   1.000E+03"},
        {"redondeo suma un entero", 9.996, 10, 2, " 10.00E+00"},
        {"redondeo suma dos enteros", 99.996, 10, 2, "100.00E+00"},
        {"negativo pequeno", -0.012, 11, 1, "  -12.0E-03"},
        {"cero", 0.0, 10, 3, " 0.000E+00"},
        {"exponente -102", 1.5e-101, 12, 3, "  15.000-102"},
        {"no cabe", 123456.0, 8, 3, "********"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(fileio::edita_en(c.v, c.w, c.d), c.esperado);
    }
}

TEST(edita_1pe, Tabla) {
    struct Caso {
        const char* id;
        double v;
        int w, d;
        const char* esperado;
    };
    // One digit stands before the point, so the exponent is one less than under E: 1234.5678 is
    // 1.2346E+03 here and would be 0.1235E+04 there. That digit cannot be dropped to save a
    // column, so -1.000E+00 overflows w = 9.
    const Caso casos[] = {
        {"1PE12.4", 1234.5678, 12, 4, "  1.2346E+03"},
        {"negativo", -0.00012, 11, 2, "  -1.20E-04"},
        {"cero", 0.0, 10, 3, " 0.000E+00"},
        {"redondeo sube exponente", 9.9996, 10, 3, " 1.000E+01"},
        {"exponente 300", 2e300, 10, 3, " 2.000+300"},
        {"no cabe", -1.0, 9, 3, "*********"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(fileio::edita_1pe(c.v, c.w, c.d), c.esperado);
    }
}

TEST(edita_g, Tabla) {
    struct Caso {
        const char* id;
        double v;
        int w, d;
        const char* esperado;
    };
    // The value rounded to d significant digits decides the form. From 0.1 to below 10 to the
    // power d it is F, with four blanks where the exponent would be; otherwise E. With d = 4,
    // 9999.7 rounds to 10000 and moves to E; with d = 3, 0.09999999 rounds to 0.100 and stays in
    // F.
    const Caso casos[] = {
        {"F con 3 decimales", 1.0, 12, 4, "   1.000    "},
        {"F con 1 decimal", 123.456, 12, 4, "   123.5    "},
        {"limite inferior 0.1", 0.1, 10, 3, " 0.100    "},
        {"redondea a 0.1", 0.09999999, 10, 3, " 0.100    "},
        {"por debajo: E", 0.05, 12, 4, "  0.5000E-01"},
        {"por encima: E", 12346.0, 12, 4, "  0.1235E+05"},
        {"redondeo lleva a E", 9999.7, 12, 4, "  0.1000E+05"},
        {"cero", 0.0, 12, 4, "   0.000    "},
        {"negativo", -2.5, 10, 3, " -2.50    "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(fileio::edita_g(c.v, c.w, c.d), c.esperado);
    }
}

TEST(edita_l, Y_edita_a) {
    EXPECT_EQ(fileio::edita_l(true, 2), " T");
    EXPECT_EQ(fileio::edita_l(false, 4), "   F");
    EXPECT_EQ(fileio::edita_l(true, 1), "T");
    // A long text keeps its first w characters; a short one is padded on the left.
    EXPECT_EQ(fileio::edita_a("ABCDEF", 4), "ABCD");
    EXPECT_EQ(fileio::edita_a("AB", 4), "  AB");
    EXPECT_EQ(fileio::edita_a("ABCD", 4), "ABCD");
    EXPECT_EQ(fileio::edita_a("", 3), "   ");
    EXPECT_EQ(fileio::edita_a("Ñandú", 3), "Ñan");  // Windows-1252: one byte per character
}

TEST(lee_i, Tabla) {
    struct Caso {
        const char* id;
        const char* campo;
        int estado;
        std::int32_t esperado;
    };
    // Blanks are ignored wherever they stand, so "1 2" reads as 12 and a blank field as 0 without
    // error. The minimum is written as a subtraction because 2147483648 does not fit an int
    // literal.
    const Caso casos[] = {
        {"derecha", "  123", 0, 123},
        {"negativo", "-45", 0, -45},
        {"signo mas", "+7", 0, 7},
        {"vacio", "", 0, 0},
        {"blancos", "     ", 0, 0},
        {"blanco interior ignorado", "1 2", 0, 12},
        {"maximo", "2147483647", 0, 2147483647},
        {"minimo", "-2147483648", 0, -2147483647 - 1},
        {"letra", "12a", kErrCampo, 99},
        {"fuera de rango", "2147483648", kErrCampo, 99},
        {"dos signos", "+-1", kErrCampo, 99},
        {"solo signo", "-", kErrCampo, 99},
        {"real", "1.5", kErrCampo, 99},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        // A refused field must leave this 99, while a blank one must replace it with 0.
        std::int32_t v = 99;
        EXPECT_EQ(fileio::lee_i(c.campo, v), c.estado);
        EXPECT_EQ(v, c.esperado);
    }
}

TEST(lee_e, Tabla) {
    struct Caso {
        const char* id;
        const char* campo;
        int estado;
        double esperado;
    };
    // A bare sign may start the exponent, since the edits drop the letter at three digits:
    // 0.1000+101 is 1e100. Underflow is accepted and gives 0, but overflow is an error.
    const Caso casos[] = {
        {"F", "1.5", 0, 1.5},
        {"entero", "-2", 0, -2.0},
        {"exponente D", "1.0D+03", 0, 1000.0},
        {"exponente E negativo", "1.0E-3", 0, 0.001},
        {"sin cero", ".5", 0, 0.5},
        {"punto final", "5.", 0, 5.0},
        {"vacio", "", 0, 0.0},
        {"blancos", "               ", 0, 0.0},
        {"E15.8", " 0.10000000E+01", 0, 1.0},
        {"letra minuscula", "1.5d2", 0, 150.0},
        {"exponente sin letra", "0.1000+101", 0, 1e100},
        {"exponente sin letra negativo", "0.1000-100", 0, 1e-101},
        {"EN", "123.457E-06", 0, 123.457e-6},
        {"signo y exponente", "-1.5E+2", 0, -150.0},
        {"subdesbordamiento", "1e-999", 0, 0.0},
        {"desbordamiento", "1e999", kErrCampo, 99.0},
        {"exponente sin cifras", "1.5e", kErrCampo, 99.0},
        {"letras", "abc", kErrCampo, 99.0},
        {"dos puntos", "1.2.3", kErrCampo, 99.0},
        {"sin mantisa", "E5", kErrCampo, 99.0},
        {"basura tras exponente", "1.0E+03x", kErrCampo, 99.0},
        {"Inf", "-Inf", 0, -kInf},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        double v = 99.0;
        EXPECT_EQ(fileio::lee_e(c.campo, v), c.estado);
        // Compared exactly, so 0.1000-100 has to give the same double as the literal 1e-101.
        EXPECT_EQ(v, c.esperado);
    }
    // NaN stands apart from the table because it never compares equal, even to itself.
    double v = 0;
    EXPECT_EQ(fileio::lee_e("NaN", v), 0);
    EXPECT_TRUE(std::isnan(v));
}

// What the edits write, lee_e reads back; D25.18 bit for bit, 8-digit edits to 8 digits.
TEST(lee_e, LeeLoQueEscribenLasEdiciones) {
    const double valores[] = {0.1,
                              1.0 / 3.0,
                              1e-300,
                              -123456.789,
                              std::numeric_limits<double>::denorm_min(),
                              -std::numeric_limits<double>::min(),
                              3.141592653589793,
                              -0.0,
                              1e100,
                              std::numeric_limits<double>::max()};
    for (const double x : valores) {
        SCOPED_TRACE(x);
        double leido = 0;
        ASSERT_EQ(fileio::lee_e(fileio::edita_d(x, 25, 18), leido), 0);
        // Comparing bits tells -0.0 from 0.0, which compare equal as doubles.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(leido), std::bit_cast<std::uint64_t>(x));
        if (x == std::numeric_limits<double>::max()) continue;  // 8 digits round it beyond the range
        ASSERT_EQ(fileio::lee_e(fileio::edita_e(x, 15, 8), leido), 0);
        // Eight digits of a mantissa that may be as small as 0.1 give a relative error of up to
        // 5e-8. For the smallest subnormal the tolerance itself underflows to 0, so the same value
        // must come back.
        EXPECT_NEAR(leido, x, std::fabs(x) * 5e-8);
        ASSERT_EQ(fileio::lee_e(fileio::edita_en(x, 17, 8), leido), 0);
        // EN has at least one digit before its eight decimals, hence a bound ten times tighter
        // than for E.
        EXPECT_NEAR(leido, x, std::fabs(x) * 5e-9);
    }
    double leido = 0;
    ASSERT_EQ(fileio::lee_e(fileio::edita_f(-2.75, 10, 3), leido), 0);
    // -2.75 is exact in binary and in three decimals, so nothing is lost.
    EXPECT_EQ(leido, -2.75);
}

TEST(lee_l, Tabla) {
    struct Caso {
        const char* id;
        const char* campo;
        int estado;
        bool esperado;
    };
    // Case and the surrounding dots do not matter, and a blank field is a valid false.
    const Caso casos[] = {
        {"T", "   T", 0, true},          {"F", "   F", 0, false},
        {".TRUE.", ".TRUE.", 0, true},   {".false.", " .false.", 0, false},
        {"vacio", "    ", 0, false},     {"otro", "   X", kErrCampo, true},
        {"cifra", "1", kErrCampo, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        // Starting from true separates a blank field, which must store false, from a refused one,
        // which must store nothing.
        bool v = true;
        EXPECT_EQ(fileio::lee_l(c.campo, v), c.estado);
        EXPECT_EQ(v, c.esperado);
    }
}

}  // namespace
