// encoding.cpp: Windows-1252 <-> UTF-8 for text files, file names and the kit.
// Called by formatted.cpp (records), fileio.cpp (file names), the kit and the tests; calls nothing.
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control characters of the same value, so that any byte string goes to UTF-8 and back unchanged.
#include <array>
#include <cstdint>
#include <optional>

#include "platform/fileio/fileio.h"
#include "platform/fileio/internal.h"

namespace fileio {

namespace {

// Code points of the bytes 0x80..0x9F; the bytes 0xA0..0xFF are the Latin-1 code points.
constexpr std::array<char32_t, 32> kC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t punto_de_codigo(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kC1[b - 0x80] : b; }

// The Windows-1252 byte of a code point, or nothing when Windows-1252 cannot hold it.
std::optional<char> byte_1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kC1.size(); ++i)
        if (kC1[i] == cp) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// Decodes the UTF-8 sequence at s[i]; advances i. Nothing when the sequence is not valid UTF-8
// (bad lead or continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
std::optional<char32_t> decodifica(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int n;
    char32_t cp, minimo;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 1, cp = b0 & 0x1F, minimo = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 2, cp = b0 & 0x0F, minimo = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 3, cp = b0 & 0x07, minimo = 0x10000;
    } else {
        return std::nullopt;
    }
    if (i + static_cast<std::size_t>(n) >= s.size()) return std::nullopt;  // cut short
    for (int k = 1; k <= n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += static_cast<std::size_t>(n) + 1;
    return cp;
}

}  // namespace

// a_utf8 = A UTF-8: the UTF-8 form of a Windows-1252 text (every byte is one character).
std::string a_utf8(std::string_view cp1252) {
    if (detalle::es_ascii(cp1252)) return std::string(cp1252);
    std::string r;
    r.reserve(cp1252.size() + cp1252.size() / 4);
    for (const char c : cp1252) {
        const char32_t cp = punto_de_codigo(static_cast<unsigned char>(c));
        if (cp < 0x80) {
            r += static_cast<char>(cp);
        } else if (cp < 0x800) {
            r += static_cast<char>(0xC0 | (cp >> 6));
            r += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            r += static_cast<char>(0xE0 | (cp >> 12));
            r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return r;
}

// de_utf8 = DE UTF-8: the Windows-1252 form of a text that is valid UTF-8 and whose characters
// Windows-1252 can all hold; any other text is returned as it stands (taken as Windows-1252).
std::string de_utf8(std::string_view texto) {
    if (detalle::es_ascii(texto)) return std::string(texto);
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const auto cp = decodifica(texto, i);
        if (!cp) return std::string(texto);
        const auto b = byte_1252(*cp);
        if (!b) return std::string(texto);
        r += *b;
    }
    return r;
}

}  // namespace fileio
