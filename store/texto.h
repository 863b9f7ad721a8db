// store/texto.h: fixed-length texts, the one helper module for blank-padded single-byte texts.
//
// Texts are Windows-1252, one byte per character. A fixed text of N characters is blank padded:
// assigning a longer text cuts it, a shorter one is padded with blanks. Trailing NUL bytes count as
// blanks everywhere here, because new text arrays of the store are zero bytes.
// Comparisons:
//   iguales(a, b)       whole word: equal once trailing blanks (and NULs) are ignored
//   iguales_k(a, b, k)  the first k characters, each text blank padded to k
//   numero_palabra(a)   a word of up to 4 characters as one number, equal exactly when iguales
// mayus/minus change only a-z and A-Z.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace store {

inline constexpr std::string_view BLANCOS =
    "                                                                                ";  // 80 blanks

// The text without its trailing blanks and NULs.
[[nodiscard]] constexpr std::string_view recorta(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
    return s.substr(0, n);
}

// The character at i of s blank padded (NUL read as blank).
[[nodiscard]] constexpr char caracter(std::string_view s, std::size_t i) {
    return i < s.size() && s[i] != '\0' ? s[i] : ' ';
}

[[nodiscard]] constexpr bool iguales(std::string_view a, std::string_view b) {
    return recorta(a) == recorta(b);
}

[[nodiscard]] constexpr bool iguales_k(std::string_view a, std::string_view b, std::size_t k) {
    for (std::size_t i = 0; i < k; ++i)
        if (caracter(a, i) != caracter(b, i)) return false;
    return true;
}

// numero_palabra: a word of at most 4 characters as one number, blank padded, trailing blanks and NULs
// read as blanks, so that two such words give the same number exactly when they are iguales: an order
// word is told among many with one comparison each.
[[nodiscard]] constexpr std::uint32_t numero_palabra(std::string_view s) {
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < 4; ++i) n = (n << 8) | static_cast<unsigned char>(i < s.size() ? s[i] : ' ');
    // the run of blanks and NULs at the end, last character first, made blanks without a branch per
    // character (the words end in 0 to 3 blanks)
    bool cola = true;
    for (std::uint32_t b = 0; b < 32; b += 8) {
        const std::uint32_t c = (n >> b) & 0xFFu;
        cola = cola && (c == ' ' || c == 0);
        n |= cola ? std::uint32_t{' '} << b : 0u;
    }
    return n;
}

// Copies src into dst cut or blank padded to dst's length.
constexpr void asigna(std::span<char> dst, std::string_view src) {
    const std::size_t n = std::min(dst.size(), src.size());
    std::copy_n(src.begin(), n, dst.begin());
    std::fill(dst.begin() + static_cast<std::ptrdiff_t>(n), dst.end(), ' ');
}

// The text cut or blank padded to n characters.
[[nodiscard]] inline std::string rellena(std::string_view s, std::size_t n) {
    std::string r(n, ' ');
    asigna(r, s);
    return r;
}

constexpr void mayus(std::span<char> s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}
constexpr void minus(std::span<char> s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

// A fixed text of N characters, blank padded.
template <std::size_t N>
struct Texto {
    std::array<char, N> c;

    constexpr Texto() { c.fill(' '); }
    constexpr Texto(std::string_view s) { asigna(c, s); }  // NOLINT: a text converts like a literal
    constexpr Texto& operator=(std::string_view s) {
        asigna(c, s);
        return *this;
    }
    [[nodiscard]] constexpr std::string_view vista() const { return {c.data(), N}; }
    [[nodiscard]] constexpr std::string_view recortado() const { return recorta(vista()); }
    [[nodiscard]] constexpr operator std::string_view() const { return vista(); }  // NOLINT
    [[nodiscard]] constexpr std::span<char> datos() { return c; }
    [[nodiscard]] static constexpr std::size_t size() { return N; }
    [[nodiscard]] constexpr bool operator==(std::string_view s) const { return iguales(vista(), s); }
};

}  // namespace store
