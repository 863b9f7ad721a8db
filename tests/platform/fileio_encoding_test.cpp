// Tests of platform/fileio/encoding.cpp: Windows-1252 <-> UTF-8. The expected UTF-8 bytes are the
// code points of the Windows-1252 table (0x80..0x9F) and of Latin-1 (0xA0..0xFF), encoded by hand.
#include <gtest/gtest.h>

#include <string>

#include "platform/fileio/fileio.h"

namespace {

using namespace std::string_view_literals;

TEST(a_utf8, Tabla) {
    struct Caso {
        const char* id;
        std::string_view cp1252, utf8;
    };
    const Caso casos[] = {
        {"ascii", "Hola 1,5", "Hola 1,5"},
        {"vacio", "", ""},
        {"NUL y tab", "a\0\tb"sv, "a\0\tb"sv},
        {"euro 0x80", "\x80", "\xE2\x82\xAC"},
        {"coma baja 0x82", "\x82", "\xE2\x80\x9A"},
        {"f 0x83", "\x83", "\xC6\x92"},
        {"Š 0x8A", "\x8A", "\xC5\xA0"},
        {"comillas 0x93 0x94", "\x93\x94", "\xE2\x80\x9C\xE2\x80\x9D"},
        {"raya 0x97", "\x97", "\xE2\x80\x94"},
        {"TM 0x99", "\x99", "\xE2\x84\xA2"},
        {"Ÿ 0x9F", "\x9F", "\xC5\xB8"},
        {"sin definir 0x81 0x8D 0x8F 0x90 0x9D", "\x81\x8D\x8F\x90\x9D",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"espacio duro 0xA0", "\xA0", "\xC2\xA0"},
        {"Ñ 0xD1", "\xD1", "\xC3\x91"},
        {"ÿ 0xFF", "\xFF", "\xC3\xBF"},
        {"literal", "Atención", "Atenci\xC3\xB3n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(fileio::a_utf8(c.cp1252), c.utf8);
        EXPECT_EQ(fileio::de_utf8(c.utf8), c.cp1252);
    }
}

TEST(de_utf8, IdaYVueltaDeLos256Bytes) {
    std::string todos;
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    EXPECT_EQ(fileio::de_utf8(fileio::a_utf8(todos)), todos);
}

// Texts that are not valid UTF-8, or hold a character Windows-1252 lacks, come back as they stand.
TEST(de_utf8, SeQuedaComoEsta) {
    const std::string_view casos[] = {
        "DISE\xD1O",         // Windows-1252 already
        "\xC3",              // cut short
        "a\xE2\x82",         // cut short inside a three-byte form
        "\xC0\x80",          // overlong NUL
        "\xE0\x80\xAF",      // overlong slash
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\x80",              // lone continuation byte
        "\xC3\x28",          // bad continuation byte
        "Omega \xCE\xA9",    // U+03A9, not in Windows-1252
        "\xC2\x80",          // U+0080: 0x80 is the euro in Windows-1252
        "\xF0\x9F\x98\x80",  // U+1F600
    };
    for (const auto c : casos) {
        SCOPED_TRACE(testing::PrintToString(std::string(c)));
        EXPECT_EQ(fileio::de_utf8(c), c);
    }
}

}  // namespace
