// Fixed-length texts: padding, cutting, NUL bytes as blanks, the comparisons and the case changes.
#include "store/texto.h"

#include <gtest/gtest.h>

namespace {

// A shorter text is filled with blanks to the fixed width and a longer one keeps its first
// characters: "ABCDEF" in a Texto<4> leaves "ABCD".
TEST(Texto, AsignaCortaYRellena) {
    store::Texto<4> t{"AB"};
    EXPECT_EQ(t.vista(), "AB  ");
    t = "ABCDEF";
    EXPECT_EQ(t.vista(), "ABCD");
    EXPECT_EQ(store::rellena("X", 3), "X  ");
    EXPECT_EQ(store::BLANCOS.size(), 80u);
}

TEST(Texto, Comparaciones) {
    struct Caso {
        const char* id;
        std::string_view a, b;
        std::size_t k;
        bool iguales, iguales_k;
    };
    using namespace std::string_view_literals;
    // Blanks count only when they lead: " AB" differs from "AB". With k = 5, "IF" is compared as
    // if padded, so its third blank meets the E of "IFEVD" and they differ.
    const Caso casos[] = {
        {"blancos finales", "TODO    ", "TODO", 4, true, true},
        {"NUL como blanco", "AB\0\0"sv, "AB", 4, true, true},
        {"palabra entera", "SEGUIRX", "SEGUIR", 6, false, true},
        {"vacio y blancos", "", "    ", 4, true, true},
        {"blanco inicial", " AB", "AB", 2, false, false},
        {"primeros k cortos", "IF", "IFEVD", 5, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(store::iguales(c.a, c.b), c.iguales);
        EXPECT_EQ(store::iguales_k(c.a, c.b, c.k), c.iguales_k);
    }
}

TEST(Texto, MayusMinusSoloAscii) {
    // The blank after \xD1 also ends the hex escape, which would otherwise swallow the A.
    std::string s = "abz\xF1\xD1 AZ";  // ñ and Ñ in Windows-1252 stay as they are
    store::mayus(s);
    EXPECT_EQ(s, "ABZ\xF1\xD1 AZ");
    store::minus(s);
    EXPECT_EQ(s, "abz\xF1\xD1 az");
}

}  // namespace
