// Tests of platform/fileio/descriptores.cpp: edit descriptors given as text, as dialogs and grids
// receive them. Expected texts are worked out by hand from the edit rules.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/fileio/fileio.h"

namespace {

// Drives edit descriptors from their text form: lee_descriptor splits a text into edit, width and
// decimals, and edita applies such a text to a double and hands back the written field. One table
// fixes the output and the spellings accepted, such as lower case, inner blanks and no
// parentheses. Another feeds malformed texts to both calls and requires their outputs to stay as
// they were.
TEST(edita, DescriptoresComoTexto) {
    struct Caso {
        const char* id;
        const char* descriptor;
        double valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {"F10.3", "(F10.3)", 3.14159, "     3.142"},
        {"minusculas", "(f12.3)", -2.5, "      -2.500"},
        {"1PE12.3", "(1PE12.3)", 12345.678, "   1.235E+04"},
        {"EN12.3", "(en12.3)", 12345.678, "  12.346E+03"},
        {"EN13.3 pequeno", "(en13.3)", 0.000123457, "  123.457E-06"},
        {"E10.3", "(E10.3)", 0.00123, " 0.123E-02"},
        {"D10.3", "(D10.3)", 1234.5, " 0.123D+04"},
        {"G12.5 como F", "(G12.5)", 3.5, "  3.5000    "},
        {"ES como 1PE", "ES10.2", 0.5, "  5.00E-01"},
        {"sin parentesis", "F6.1", 2.0, "   2.0"},
        {"blancos dentro", "( f 8 . 2 )", 7.0, "    7.00"},
        {"I redondea", "(I6)", 41.5, "    42"},
        {"I redondea negativo", "I6", -2.5, "    -3"},
        {"no cabe", "(F4.1)", 123.45, "****"},
        {"I infinito", "(I3)", std::numeric_limits<double>::infinity(), "***"},
        {"I fuera de 64 bits", "(I4)", 1e30, "****"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        std::string texto = "previo";
        EXPECT_EQ(fileio::edita(c.valor, c.descriptor, texto), 0);
        EXPECT_EQ(texto, c.esperado);
    }
}

TEST(lee_descriptor, RechazaLoQueNoLee) {
    // Parentheses may be missing altogether but not on one side only. A five-digit width is
    // refused, while the four digits of G9999.9999 are read in the next test.
    const char* const malos[] = {"",         "()",         "(F10)",     "(X5)",   "(2PE12.3)", "(F10.3",
                                 "F10.3)",   "(F10.3,I5)", "(E12.3E2)", "(F0.3)", "(F10.-1)",  "(I5.2)",
                                 "(3F10.3)", "(F12345.2)", "(F10.3x)",  "(EN)"};
    for (const char* texto : malos) {
        SCOPED_TRACE(texto);
        // No bad text spells edit g or width 7, so storing either before rejecting would show.
        fileio::Descriptor d{fileio::Edicion::g, 7, 3};
        EXPECT_EQ(fileio::lee_descriptor(texto, d), fileio::kErrCampo);
        EXPECT_EQ(d.edicion, fileio::Edicion::g);  // unchanged
        EXPECT_EQ(d.w, 7);
        EXPECT_EQ(d.d, 3);
        std::string salida = "previo";
        EXPECT_EQ(fileio::edita(1.0, texto, salida), fileio::kErrCampo);
        EXPECT_EQ(salida, "previo");
    }
}

TEST(lee_descriptor, Partes) {
    struct Caso {
        const char* texto;
        fileio::Edicion edicion;
        int w, d;
    };
    const Caso casos[] = {
        {"(1pe12.3)", fileio::Edicion::pe, 12, 3}, {"(EN13.3)", fileio::Edicion::en, 13, 3},
        {"(I5)", fileio::Edicion::i, 5, 0},        {"(F8.0)", fileio::Edicion::f, 8, 0},
        {"(D25.18)", fileio::Edicion::d, 25, 18},  {"(G9999.9999)", fileio::Edicion::g, 9999, 9999},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        fileio::Descriptor d;
        ASSERT_EQ(fileio::lee_descriptor(c.texto, d), 0);
        EXPECT_EQ(d.edicion, c.edicion);
        EXPECT_EQ(d.w, c.w);
        EXPECT_EQ(d.d, c.d);
    }
}

}  // namespace
