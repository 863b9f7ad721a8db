// The field decoder: the number rule (kinds, values, out of range), quoted texts and their column
// code, the separators and the 30-field limit, words as parameters and expressions, the assignment
// rule (existing parameters, new variables, switches) and the list rules (a list-definition line
// decoding its braces, saved names typed LIST); ESTLIN, MAYUS and MINUS, LEETEX, and the identifier
// look-ups of the VARLIN family with their records.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "input/lenguaje.h"
#include "platform/fileio/fileio.h"
#include "tests/input/lenguaje_prueba.h"

namespace {

using input::lector_lineas;
using prueba::decodifica;

// --- DECLIN: numbers ---

struct CasoNumero {
    // The literal as typed. The test also takes its first eight characters as the expected short
    // text of the field.
    const char* texto;
    const char* tipo;
    // Zero when the value does not fit 32 bits; otherwise the fraction is dropped towards zero, so
    // -12.5 gives -12.
    std::int32_t ivalor;
    // Zero when the magnitude is too large or too small for the single-precision range the decoder
    // accepts: 1E36 is kept, while 1E37 and 1e-39 give 0.
    float rvalor;
    double dvalor;
};

// A plain integer is ENTE while it fits 32 bits and DOBL beyond that. With a point or an E
// exponent the digits decide: 1.0000000 has eight and stays REAL, 1.00000000 has nine and becomes
// DOBL. Leading zeros do not count, so 0.000123456 is REAL. A D exponent gives DOBL whatever the
// size, and an exponent left without digits, as in 1E+, is read as if it were absent.
constexpr CasoNumero kNumeros[] = {
    {"12", "ENTE", 12, 12.0F, 12.0},
    {"12.", "REAL", 12, 12.0F, 12.0},
    {"1E3", "REAL", 1000, 1000.0F, 1000.0},
    {"1D3", "DOBL", 1000, 1000.0F, 1000.0},
    {"123456789.0", "DOBL", 123456789, 123456789.0F, 123456789.0},
    {"0.000123456", "REAL", 0, 0.000123456F, 0.000123456},
    {"3000000000", "DOBL", 0, 3e9F, 3e9},
    {"1E40", "DOBL", 0, 0.0F, 1e40},
    {"007", "ENTE", 7, 7.0F, 7.0},
    {"-0", "ENTE", 0, 0.0F, 0.0},
    {"1E", "REAL", 1, 1.0F, 1.0},
    {"1E+", "REAL", 1, 1.0F, 1.0},
    {"1.00000000", "DOBL", 1, 1.0F, 1.0},
    {"1.0000000", "REAL", 1, 1.0F, 1.0},
    {"123456789", "ENTE", 123456789, 123456789.0F, 123456789.0},  // the double is the exact integer
    {"-2147483647", "ENTE", -2147483647, -2147483647.0F, -2147483647.0},
    {"2147483648", "DOBL", 0, 2147483648.0F, 2147483648.0},
    {"-12.5", "REAL", -12, -12.5F, -12.5},
    {".5", "REAL", 0, 0.5F, 0.5},
    {"+.5e1", "REAL", 5, 5.0F, 5.0},
    {"1E36", "REAL", 0, 1e36F, 1e36},
    {"1E37", "DOBL", 0, 0.0F, 1e37},
    {"1e-37", "REAL", 0, 1e-37F, 1e-37},
    {"1e-38", "REAL", 0, 1e-38F, 1e-38},
    {"1e-39", "DOBL", 0, 0.0F, 1e-39},
    {"1.5d2", "DOBL", 150, 150.0F, 150.0},
    {"9.9D306", "DOBL", 0, 0.0F, 9.9e306},
    {"0.00", "REAL", 0, 0.0F, 0.0},
};

TEST(DECLIN, NumberRule) {
    prueba::reinicia_todo();
    for (const CasoNumero& c : kNumeros) {
        SCOPED_TRACE(c.texto);
        // The two blanks move the number off column 1, so leading separators are skipped in each
        // case too.
        decodifica(std::string("  ") + c.texto);
        ASSERT_EQ(lector_lineas.NCAMPOS, 1);
        EXPECT_EQ(lector_lineas.TIPCAM(1).vista(), c.tipo);
        EXPECT_EQ(lector_lineas.IVALCAM(1), c.ivalor);
        EXPECT_EQ(lector_lineas.RVALCAM(1), c.rvalor);
        // Exact comparison on purpose: the decoded double must be the very value the compiler
        // gives the same literal, with no rounding from an intermediate float.
        EXPECT_EQ(lector_lineas.DVALCAM(1), c.dvalor);
        EXPECT_EQ(lector_lineas.TXT8CAM(1), std::string(c.texto).substr(0, 8));
    }
}

// Both exponents lie outside what a double can hold, one by overflow and one by underflow. The
// fields keep type DOBL with all their values at zero, and the line is still decoded to its end.
TEST(DECLIN, NumbersOutOfRange) {
    prueba::reinicia_todo();
    const prueba::Registros logs;
    decodifica("1 1D400 2 -1d-400");
    ASSERT_EQ(lector_lineas.NCAMPOS, 4);
    for (const int k : {2, 4}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lector_lineas.TIPCAM(k), "DOBL");
        EXPECT_EQ(lector_lineas.DVALCAM(k), 0.0);
        EXPECT_EQ(lector_lineas.RVALCAM(k), 0.0F);
        EXPECT_EQ(lector_lineas.IVALCAM(k), 0);
    }
    // The good number between the two bad ones shows that an out-of-range field does not stop the
    // decoding.
    EXPECT_EQ(lector_lineas.TIPCAM(3), "ENTE");
    const std::vector<std::string> err = logs.err();
    // Two records for each bad field: the message, then the line with that field between angle
    // brackets. Only the brackets tell which field was meant.
    ASSERT_EQ(err.size(), 4U);
    EXPECT_EQ(err[0], "  * ATENCION * En LECTURA. Dato fuera de rango:");
    EXPECT_EQ(err[1], " 1 <1D400> 2 -1d-400");
    EXPECT_EQ(err[3], " 1 1D400 2 <-1d-400>");
}

TEST(DECLIN, NotNumbersGoOnAsWords) {
    prueba::reinicia_todo();
    // Each word starts like a number or is a bare sign or point, but breaks the number rule before
    // its end. 2*B is ALFA here because B is not yet defined.
    decodifica("1.2.3 1E+X 2*B + - . 1.5.");
    ASSERT_EQ(lector_lineas.NCAMPOS, 7);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(lector_lineas.TIPCAM(k), "ALFA") << k;
    // Once B exists the same word evaluates as an expression: 2 * 4 = 8, and the result keeps the
    // integer type.
    prueba::define("B", "ENTE", 4);
    decodifica("2*B");
    EXPECT_EQ(lector_lineas.TIPCAM(1), "ENTE");
    EXPECT_EQ(lector_lineas.IVALCAM(1), 8);
}

// --- DECLIN: texts, separators, fields ---

TEST(DECLIN, QuotedTexts) {
    prueba::reinicia_todo();
    decodifica(R"(         "abc" 5 "Pórtico" "" "x")");
    ASSERT_EQ(lector_lineas.NCAMPOS, 5);
    EXPECT_EQ(lector_lineas.TIPCAM(1), "TIRA");
    // The real value packs length and position as length + column / 100 + 0.015, here 3 + 0.10 +
    // 0.015 = 3.115. Code that unpacks it depends on this exact form.
    EXPECT_EQ(lector_lineas.RVALCAM(1), 3.115F);  // 3 characters, quote in column 10
    // The stored text keeps the opening quote and drops the closing one.
    EXPECT_EQ(lector_lineas.TXT8CAM(1), "\"abc");
    EXPECT_EQ(lector_lineas.IVALCAM(1), 0);
    EXPECT_EQ(lector_lineas.TIPCAM(2), "ENTE");
    EXPECT_EQ(lector_lineas.IVALCAM(2), 5);
    EXPECT_EQ(lector_lineas.TIPCAM(3), "TIRA");
    EXPECT_EQ(lector_lineas.RVALCAM(3), 7.195F);  // 7 characters, quote in column 18
    // Quoted texts of zero or one character are typed COMN, not TIRA, yet they still take up a
    // field.
    EXPECT_EQ(lector_lineas.TIPCAM(4), "COMN");
    EXPECT_EQ(lector_lineas.TIPCAM(5), "COMN");

    decodifica("\"sin cierre");  // the text runs to column 100
    EXPECT_EQ(lector_lineas.TIPCAM(1), "TIRA");
    // Quote in column 1 and text in columns 2 to 100: 99 + 0.01 + 0.015 = 99.025.
    EXPECT_EQ(lector_lineas.RVALCAM(1), 99.025F);
    EXPECT_EQ(lector_lineas.NCAMPOS, 1);
}

TEST(DECLIN, Separators) {
    prueba::reinicia_todo();
    struct Caso {
        std::string linea;
        std::vector<std::string> campos;
    };
    // Repeated commas give no empty field, and tab and NUL separate like a blank. The NUL case
    // needs the explicit length 3, or the string would end at "a". An exclamation mark ends the
    // line even inside a word. Braces and quotes protect blanks and commas only when they open the
    // field: in a{b"c,d the comma still separates. The closing brace or quote is not stored.
    const Caso casos[] = {
        {"a,b,,c", {"a", "b", "c"}},
        {"a\tb", {"a", "b"}},
        {std::string("a\0b", 3), {"a", "b"}},
        {"a b ! c d", {"a", "b"}},
        {"a!b", {"a"}},
        {"{1 A 9} x", {"{1 A 9", "x"}},
        {"a{b\"c,d", {"a{b\"c", "d"}},
        {"\"a, b\",c", {"\"a, b", "c"}},
        {"=5 = x", {"=5", "=", "x"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        decodifica(c.linea);
        // Must be an ASSERT: the loop below uses NCAMPOS to index the expected vector, and a
        // larger count would read past its end.
        ASSERT_EQ(lector_lineas.NCAMPOS, static_cast<int>(c.campos.size()));
        // Fields count from 1 and the vector from 0, hence the k - 1.
        for (int k = 1; k <= lector_lineas.NCAMPOS; ++k)
            EXPECT_EQ(lector_lineas.TXT80CAM(k).recortado(), c.campos[static_cast<std::size_t>(k - 1)]);
    }
    // A brace field is typed LISA. An equals sign stuck to a number makes the whole word ALFA, so
    // =5 is neither a number nor an assignment sign.
    decodifica("{1 A 9} =5");
    EXPECT_EQ(lector_lineas.TIPCAM(1), "LISA");
    EXPECT_EQ(lector_lineas.TIPCAM(2), "ALFA");
}

TEST(DECLIN, BlankLineAndClearedFields) {
    prueba::reinicia_todo();
    // Fills three fields first, so that the checks on fields 2 and 3 prove the next decoding wipes
    // what an earlier line left.
    decodifica("1 2.5 x");
    decodifica("  ,  ");
    // A line holding only separators counts as one COMN field, not as zero fields.
    EXPECT_EQ(lector_lineas.NCAMPOS, 1);
    EXPECT_EQ(lector_lineas.TIPCAM(1), "COMN");
    EXPECT_EQ(lector_lineas.TIPCAM(2), "");
    EXPECT_EQ(lector_lineas.DVALCAM(2), 0.0);
    EXPECT_EQ(lector_lineas.TXT80CAM(3), "");
}

TEST(DECLIN, ThirtyFieldsAtMost) {
    prueba::reinicia_todo();
    const prueba::Registros logs;
    std::string linea;
    // Thirty words of two letters plus a blank take 90 columns, so the line stays under 100 even
    // with one more word. The last blank keeps the added x from joining word 30.
    for (int k = 1; k <= 30; ++k) linea += "w" + std::to_string(k % 10) + " ";
    decodifica(linea);
    EXPECT_EQ(lector_lineas.NCAMPOS, 30);
    // Exactly 30 fields is allowed and gives no warning; only the thirty-first does.
    EXPECT_FALSE(prueba::contiene(logs.avs(), "Demasiados datos"));
    decodifica(linea + "x");
    EXPECT_EQ(lector_lineas.NCAMPOS, 30);
    // Word 30 is w0 because 30 % 10 is 0. The extra word is dropped and does not overwrite the
    // last field.
    EXPECT_EQ(lector_lineas.TXT8CAM(30), "w0");
    const std::vector<std::string> avs = logs.avs();
    ASSERT_EQ(avs.size(), 2U);
    EXPECT_EQ(store::recorta(avs[0]), "  * ATENCION * En Lectura de línea");
    EXPECT_EQ(store::recorta(avs[1]), " Demasiados datos (núm. máximo  30");
}

TEST(DECLIN, LongWords) {
    prueba::reinicia_todo();
    // 79 + 1 + 20 characters fill exactly 100 columns.
    decodifica(std::string(79, 'a') + " " + std::string(80, 'b').substr(0, 20));
    EXPECT_EQ(lector_lineas.TIPCAM(1), "ALFA");
    decodifica(std::string(85, 'a'));
    // A word of 85 characters is cut to 80 in the text and its type stays blank, so it is not even
    // ALFA.
    EXPECT_EQ(lector_lineas.TIPCAM(1), "");
    EXPECT_EQ(lector_lineas.TXT80CAM(1), std::string(80, 'a'));
}

// --- DECLIN: words ---

TEST(DECLIN, ParametersAndExpressions) {
    prueba::reinicia_todo();
    prueba::define("LUZ", "REAL", 6.5);
    // Fits a double but neither a float nor an integer, so the field keeps its type and the two
    // narrower values are set to zero.
    prueba::define("GRANDE", "DOBL", 1e300);
    // Eight characters, to check that the nine-character word starting with the same letters is
    // not cut down and taken for this parameter.
    prueba::define("ABCDEFGH", "ENTE", 3);
    decodifica("LUZ 2*LUZ XYZ luz GRANDE ABCDEFGH ABCDEFGHI");
    EXPECT_EQ(lector_lineas.TIPCAM(1), "REAL");
    EXPECT_EQ(lector_lineas.DVALCAM(1), 6.5);
    EXPECT_EQ(lector_lineas.RVALCAM(1), 6.5F);
    EXPECT_EQ(lector_lineas.IVALCAM(1), 6);
    EXPECT_EQ(lector_lineas.TIPCAM(2), "REAL");
    // 2 * 6.5 = 13.0; the product takes the REAL type of the parameter.
    EXPECT_EQ(lector_lineas.DVALCAM(2), 13.0);
    EXPECT_EQ(lector_lineas.TIPCAM(3), "ALFA");
    EXPECT_EQ(lector_lineas.TIPCAM(4), "ALFA");  // names keep their case
    EXPECT_EQ(lector_lineas.TIPCAM(5), "DOBL");
    EXPECT_EQ(lector_lineas.RVALCAM(5), 0.0F);
    EXPECT_EQ(lector_lineas.IVALCAM(5), 0);
    EXPECT_EQ(lector_lineas.TIPCAM(6), "ENTE");
    EXPECT_EQ(lector_lineas.TIPCAM(7), "ALFA");  // a longer word is not the parameter
}

TEST(DECLIN, ExpressionAttemptsKeepTheStateWord) {
    prueba::reinicia_todo();
    // XYZ and 2+ fail as expressions on the way to being words. Starting from both 0 and 1 catches
    // a decoder that raises the state word as well as one that clears it.
    for (const int estado : {0, 1}) {
        store::estado_general.IESTADO = estado;
        decodifica("2*3 XYZ 2+");
        EXPECT_EQ(store::estado_general.IESTADO, estado);
        EXPECT_EQ(lector_lineas.TIPCAM(1), "ENTE");
        EXPECT_EQ(lector_lineas.TIPCAM(3), "ALFA");
    }
}

// --- DECLIN: assignments and lists ---

TEST(DECLIN, AssignmentRule) {
    struct Caso {
        const char* id;
        const char* linea;
        // The three switches set before decoding. An assignment is carried out only with the first
        // at 1 and the other two at 0.
        int asigact, sinasig, saltada;
        // 1 when the line was consumed as an assignment, even if its value could not be used.
        int lincons;
        double luz;  // value of LUZ afterwards
        int nparg;   // entries afterwards (a new name through LecParamsG "VARS")
        int iestado;
    };
    // The line must have exactly three fields with a lone equals sign in the second: case 6 has a
    // fourth field and case 10 no sign. Case 5 reads the old value before writing, 2 * 6.5 = 13.
    // An unusable value consumes the line and changes no parameter: with an existing name (8) the
    // state word stays 0, with a new one (11) it becomes 1.
    constexpr Caso casos[] = {
        {"1", "LUZ = 7.5", 1, 0, 0, 1, 7.5, 1, 0},    {"2", "LUZ = 7.5", 0, 0, 0, 0, 6.5, 1, 0},
        {"3", "LUZ = 7.5", 1, 1, 0, 0, 6.5, 1, 0},    {"4", "LUZ = 7.5", 1, 0, 1, 0, 6.5, 1, 0},
        {"5", "LUZ = 2*LUZ", 1, 0, 0, 1, 13.0, 1, 0}, {"6", "LUZ = 7.5 1", 1, 0, 0, 0, 6.5, 1, 0},
        {"7", "NUEVA = 3", 1, 0, 0, 1, 6.5, 2, 0},    {"8", "LUZ = X", 1, 0, 0, 1, 6.5, 1, 0},
        {"9", "LUZ = 7", 1, 0, 0, 1, 7.0, 1, 0},      {"10", "LUZ X 7", 1, 0, 0, 0, 6.5, 1, 0},
        {"11", "NUEVA = X", 1, 0, 0, 1, 6.5, 1, 1},   {"12", "NUEVA = 3", 0, 0, 0, 0, 6.5, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Reset for each case, since a changed LUZ, a new NUEVA or a raised state word would spoil
        // the next one.
        prueba::reinicia_todo();
        const prueba::Registros logs;
        prueba::define("LUZ", "REAL", 6.5);
        lector_lineas.ASIGACT = c.asigact;
        lector_lineas.SINASIG = c.sinasig;
        lector_lineas.en_region_saltada = c.saltada;
        decodifica(c.linea);
        EXPECT_EQ(lector_lineas.LINCONS, c.lincons);
        // LUZ is entry 1 because it is the first parameter defined after the reset.
        EXPECT_EQ(input::params_lenguaje.VALPARG(1), c.luz);
        // The type never follows the assigned value: the integer 7 of case 9 is stored as 7.0 in a
        // REAL.
        EXPECT_EQ(input::params_lenguaje.TIPPARG(1), "REAL");
        EXPECT_EQ(input::params_lenguaje.NPARG, c.nparg);
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado);
    }
}

TEST(DECLIN, ListRules) {
    prueba::reinicia_todo();
    const prueba::Registros logs;
    decodifica("LISTAPIL {1 A 9}");
    EXPECT_EQ(lector_lineas.LINLIST, 1);
    EXPECT_EQ(lector_lineas.TIPCAM(1), "LIST");
    EXPECT_EQ(lector_lineas.TIPCAM(2), "LISA");
    EXPECT_EQ(lector_lineas.LINLEC.recortado(), "LISTAPIL {1 A 9}");
    EXPECT_EQ(lector_lineas.NCAMPOS, 2);
    EXPECT_EQ(input::tabla_listas.NLISTAS, 1);
    // 1 A 9 expands to the numbers 1 to 9, hence nine elements.
    EXPECT_EQ(input::tabla_listas.LONLIS(1), 9);
    EXPECT_EQ(store::estado_general.IESTADO, 0);

    // Cleared by hand so that the check below shows a line merely using a list name does not mark
    // itself as a definition.
    lector_lineas.LINLIST = 0;
    decodifica("3 LISTAPIL LISTA");
    EXPECT_EQ(lector_lineas.TIPCAM(2), "LIST");
    // LISTA was never saved, so sharing its first letters with a list is not enough to be typed
    // LIST.
    EXPECT_EQ(lector_lineas.TIPCAM(3), "ALFA");
    EXPECT_EQ(lector_lineas.LINLIST, 0);

    decodifica("LISTB {x}");  // a warning of the expansion: IESTADO 1
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(input::tabla_listas.NLISTAS, 1);

    // In a skipped region the name is still typed LIST, but the list is not stored and the table
    // keeps its single entry.
    lector_lineas.en_region_saltada = 1;
    decodifica("LISTC {1}");
    EXPECT_EQ(lector_lineas.TIPCAM(1), "LIST");
    EXPECT_EQ(input::tabla_listas.NLISTAS, 1);
}

// --- ESTLIN, MAYUS, MINUS ---

TEST(ESTLIN, SavesAndRestoresTheLineNotTheCount) {
    prueba::reinicia_todo();
    decodifica("1 2.5 \"abc\" x");
    input::ESTLIN("GUARDAR");
    decodifica("otra");
    // An unknown order does nothing: neither the current line nor the saved copy changes.
    input::ESTLIN("OTRO");
    EXPECT_EQ(lector_lineas.TXT8CAM(1), "otra");
    input::ESTLIN("RECUPERAR ");
    // Still the count of "otra", although four fields are back. A caller that needs the count must
    // keep it itself.
    EXPECT_EQ(lector_lineas.NCAMPOS, 1);
    EXPECT_EQ(lector_lineas.LINLEC.recortado(), "1 2.5 \"abc\" x");
    EXPECT_EQ(lector_lineas.TIPCAM(2), "REAL");
    EXPECT_EQ(lector_lineas.DVALCAM(2), 2.5);
    EXPECT_EQ(lector_lineas.TIPCAM(3), "TIRA");
    EXPECT_EQ(lector_lineas.TXT80CAM(4), "x");
}

TEST(MAYUS, OnlyPlainLettersChange) {
    struct Caso {
        const char* entrada;
        int longitud;
        const char* mayus;
        const char* minus;
    };
    // The length limits how many characters are converted: with 2 only "ab" becomes "AB". A length
    // past the end is accepted, zero or negative changes nothing, and ñ and Ñ are left as they
    // are.
    constexpr Caso casos[] = {
        {"añBz1Ñ", 99, "AñBZ1Ñ", "añbz1Ñ"},
        {"abCD", 2, "ABCD", "abCD"},
        {"abCD", 0, "abCD", "abCD"},
        {"abCD", -3, "abCD", "abCD"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        std::string a = c.entrada, b = c.entrada;
        input::MAYUS(a, c.longitud);
        input::MINUS(b, c.longitud);
        EXPECT_EQ(a, c.mayus);
        EXPECT_EQ(b, c.minus);
    }
}

// --- LEETEX ---

TEST(LEETEX, PhraseAtTheStartOfTheLine) {
    struct Caso {
        const char* texto;
        const char* referencia;
        int resultado, hallado;
    };
    // Every word of the first text must match, in order, the words that start the second, in
    // either case. The second may go on further but may not be shorter. A number in either one is
    // an error with result 1, unlike a plain mismatch, which returns 0 with hallado at 0.
    constexpr Caso casos[] = {
        {"COORDENADAS DIRECTAS", "COORDENADAS DIRECTAS", 0, 1},
        {"COORDENADAS DIRECTAS", "coordenadas directas", 0, 1},
        {"COORDENADAS DIRECTAS", "COORDENADAS", 0, 0},
        {"COORDENADAS", "COORDENADAS DIRECTAS X", 0, 1},
        {"COORDENADAS SIMETRICAS", "COORDENADAS DIRECTAS", 0, 0},
        {"COORDENAXX", "COORDENADAS", 0, 1},  // words compare on 8 characters
        {"COORDENADAS DIRECTAS", "coordenadas directas 1", 1, 0},
        {"COORD 1", "COORD X", 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " / " + c.referencia);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        // Loads a line beforehand, because LEETEX must hand back the caller's line and fields
        // intact, the field count included, even when it fails.
        decodifica("5 6.5 siete");
        int hallado = -1;
        EXPECT_EQ(input::LEETEX(c.texto, c.referencia, hallado), c.resultado);
        EXPECT_EQ(hallado, c.hallado);
        EXPECT_EQ(lector_lineas.LINLEC.recortado(), "5 6.5 siete");
        EXPECT_EQ(lector_lineas.NCAMPOS, 3);
        EXPECT_EQ(lector_lineas.DVALCAM(2), 6.5);
        EXPECT_EQ(lector_lineas.TIPCAM(3), "ALFA");
        if (c.resultado == 1) {
            const std::vector<std::string> err = logs.err();
            ASSERT_EQ(err.size(), 2U);
            EXPECT_EQ(err[0].substr(0, 16), "  **ERROR** Dato");
            EXPECT_NE(err[0].find("no alfanumerico"), std::string::npos);
        }
    }
    prueba::reinicia_todo();
    const prueba::Registros logs;
    int hallado = -1;
    // 101 characters are refused on either side. These messages go to the avs records, not to err
    // like the ones above.
    EXPECT_EQ(input::LEETEX("A", std::string(101, 'x'), hallado), 1);
    EXPECT_EQ(input::LEETEX(std::string(101, 'x'), "A", hallado), 1);
    EXPECT_TRUE(prueba::contiene(logs.avs(), "** ERROR ** Linea demasiado larga"));
    EXPECT_TRUE(prueba::contiene(logs.avs(), "** ERROR ** Texto demasiado largo"));
}

TEST(LEETEX, AppliesNoAssignment) {
    prueba::reinicia_todo();
    prueba::define("N", "ENTE", 1);
    // With this switch on, a decoded line "A = B" would count as an assignment. LEETEX has to
    // compare it as plain words and leave the parameters alone.
    lector_lineas.ASIGACT = 1;
    int hallado = -1;
    EXPECT_EQ(input::LEETEX("A", "A = B", hallado), 0);
    EXPECT_EQ(hallado, 1);
    EXPECT_EQ(input::params_lenguaje.VALPARG(1), 1.0);
}

// --- VARLIN family ---

class VARLIN : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        // Created here and not in the constructor, so that the capture starts after the reset and
        // before the line is decoded.
        logs_ = std::make_unique<prueba::Registros>();
        // One line covers the forms the tests need: values with and without an equals sign, each
        // numeric type, a name of 14 letters, a quoted text and a last identifier with nothing
        // after it.
        decodifica("NINC = 10 TOLC = 0.001 TOLD 1D-3 NOMBRE = ABCDEFGHIJKLMN T = \"abc\" X");
    }
    std::unique_ptr<prueba::Registros> logs_;
};

TEST_F(VARLIN, TypedForms) {
    int error = -1;
    std::int32_t i = -1;
    float r = -1;
    double d = -1;
    EXPECT_EQ(input::VARLIN_E("NINC", i, "SI", error), 0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(input::VARLIN_R("TOLC", r, "SI", error), 0);
    EXPECT_EQ(r, 0.001F);
    // The same field serves both precisions. The double must be 0.001 itself, not the float
    // widened.
    EXPECT_EQ(input::VARLIN_D("TOLC", d, "SI", error), 0);
    EXPECT_EQ(d, 0.001);
    EXPECT_EQ(input::VARLIN_D("TOLD", d, "SI", error), 0);
    EXPECT_EQ(d, 1e-3);
    EXPECT_EQ(input::VARLIN_R("TOLD", r, "SI", error), 0);
    EXPECT_EQ(r, 0.001F);
    // The size of the buffer sets how many characters are copied; a longer name is cut without
    // error or record.
    std::array<char, 4> a{};
    EXPECT_EQ(input::VARLIN_A("NOMBRE", a, "SI", error), 0);
    EXPECT_EQ(std::string_view(a.data(), 4), "ABCD");
    std::array<char, 12> a12{};
    EXPECT_EQ(input::VARLIN_A("NOMBRE", a12, "SI", error), 0);
    EXPECT_EQ(std::string_view(a12.data(), 12), "ABCDEFGHIJKL");
    EXPECT_TRUE(logs_->err().empty());
}

TEST_F(VARLIN, GeneralForm) {
    int error = -1;
    std::int32_t i = -1;
    float r = -1;
    double d = -1;
    std::array<char, 6> a{};
    char tipo = '?';
    EXPECT_EQ(input::VARLIN("NINC", i, r, d, a, tipo, "SI", error), 0);
    EXPECT_EQ(tipo, 'E');
    EXPECT_EQ(i, 10);
    // The outputs that do not match the type found are set to zero rather than left alone, so d
    // goes from -1 to 0 here and i from 10 to 0 in the next call.
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(input::VARLIN("TOLD", i, r, d, a, tipo, "SI", error), 0);
    EXPECT_EQ(tipo, 'D');
    EXPECT_EQ(i, 0);
    EXPECT_EQ(d, 1e-3);
    EXPECT_EQ(input::VARLIN("NOMBRE", i, r, d, a, tipo, "SI", error), 0);
    EXPECT_EQ(tipo, 'A');
    EXPECT_EQ(std::string_view(a.data(), 6), "ABCDEF");
}

TEST_F(VARLIN, FailuresAndTheirRecords) {
    struct Caso {
        const char* id;
        const char* identificador;
        // "SI" asks for a record of the failure and "NO" keeps it silent; the error flag is raised
        // either way.
        const char* informe;
        int resultado;
        const char* registro;  // "" when nothing is written
    };
    // Cases 1 to 5 return 0 although the look-up failed, so a caller must test the error flag and
    // not just the result. The blank identifier of case 6 returns 1 and is recorded even with
    // "NO".
    constexpr Caso casos[] = {
        {"1", "TOLC", "SI", 0, "* ATENCION * Variable asociada al identificador TOLC de tipo incorrecto (R)"},
        {"2", "TOLC", "NO", 0, ""},
        {"3", "FALTA", "SI", 0, "* ATENCION * Identificador de variable FALTA no encontrado en linea:"},
        {"4", "X", "SI", 0, "* ATENCION * No hay variable asociada al identificador X"},
        {"5", "T", "SI", 0, "* ATENCION * Variable asociada al identificador T de tipo desconocido"},
        {"6", "   ", "NO", 1, "** ERROR ** En busqueda de variables"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // The fixture's records pile up over the cases, so each one looks only at what was added
        // after this count.
        const std::size_t antes = logs_->err().size();
        int error = 0;
        std::int32_t i = -1;
        EXPECT_EQ(input::VARLIN_E(c.identificador, i, c.informe, error), c.resultado);
        EXPECT_EQ(error, 1);
        // A failed look-up sets the output to zero; the -1 put in before does not survive.
        EXPECT_EQ(i, 0);
        const std::vector<std::string> err = logs_->err();
        if (*c.registro == '\0') {
            EXPECT_EQ(err.size(), antes);
        } else {
            ASSERT_GT(err.size(), antes);
            EXPECT_EQ(err[antes], std::string(" ") + c.registro);
        }
    }
    int error = 0;
    // Twelve characters are accepted in the typed test and 13 are refused, as is an empty buffer;
    // both return 1.
    std::array<char, 13> largo{};
    EXPECT_EQ(input::VARLIN_A("NOMBRE", largo, "SI", error), 1);
    EXPECT_EQ(error, 1);
    EXPECT_TRUE(prueba::contiene(logs_->err(), "**ERROR**. Longitud de AVATO mal: 13"));
    EXPECT_EQ(input::VARLIN_A("NOMBRE", std::span<char>(), "SI", error), 1);
}

TEST_F(VARLIN, IdentifierWrittenWithItsEqualsSign) {
    // The sign stuck to the name is part of the same field, so the look-up has to accept NINC for
    // NINC= and also TOL= given with its sign.
    decodifica("NINC= 7 TOL=");
    int error = -1;
    std::int32_t i = 0;
    EXPECT_EQ(input::VARLIN_E("NINC", i, "SI", error), 0);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(input::VARLIN_E("TOL=", i, "SI", error), 0);
    EXPECT_EQ(error, 1);  // the last field: no value after it
}

TEST_F(VARLIN, EchoWithTheDataCheckSwitch) {
    store::control_ejecucion.CHEDAT = 1;
    int error = -1;
    std::int32_t i = 0;
    double d = 0;
    EXPECT_EQ(input::VARLIN_E("NINC", i, "SI", error), 0);
    EXPECT_EQ(input::VARLIN_D("TOLD", d, "SI", error), 0);
    const std::vector<std::string> evd = logs_->evd();
    ASSERT_EQ(evd.size(), 2U);
    // The integer is right-aligned in six columns and padded with 13 blanks, so that (D) falls in
    // the same column as in the record of the double.
    EXPECT_EQ(evd[0], "     NINC=    10" + std::string(13, ' ') + "(D) ");
    // The mantissa is written below one, so 1D-3 appears as 0.10000000D-02.
    EXPECT_EQ(evd[1], "     TOLD=  0.10000000D-02   (D) ");
}

}  // namespace
