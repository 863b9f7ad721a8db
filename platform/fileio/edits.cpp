// edits.cpp: the output edits Iw, Fw.d, Ew.d, Dw.d, ENw.d, 1PEw.d, Gw.d, Lw, Aw and the fixed-column
// input of I, F/E/D and L fields: the one formatter of the program (dumps, job files, listings, grids,
// dialogs). Calls std::to_chars/std::from_chars only, so what is written reads back bit-exactly.
// Rules chosen where Fortran leaves a choice:
// - a number that does not fit fills the field with "*"; NaN and infinities are written "NaN", "Inf",
//   "-Inf" right-aligned (or "*" when w < their length);
// - rounding is to the nearest decimal of the exact binary value (an exact tie goes to even);
// - a value that rounds to zero in Fw.d is written without a minus sign; the other real edits keep
//   the sign of a negative zero (so that D25.18 reads back bit-exactly);
// - the leading "0" of "0.ddd" (Fw.d, Ew.d, Dw.d) is dropped only when the field is one short for it;
// - exponents of 100 and beyond take three digits and lose the letter: 0.1234+123, 0.1234-100;
// - Ew.d, Dw.d and Gw.d need d >= 1 (else "*"); Fw.d, ENw.d and 1PEw.d take d >= 0.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/fileio/internal.h"

namespace fileio {

namespace {

std::string estrellas(int w) { return std::string(static_cast<std::size_t>(std::max(w, 0)), '*'); }

// s right-aligned in w columns, or "*" fill when it does not fit.
std::string ajusta(const std::string& s, int w) {
    if (w <= 0) return {};
    const auto n = static_cast<std::size_t>(w);
    return s.size() > n ? estrellas(w) : std::string(n - s.size(), ' ') + s;
}

// "NaN", "Inf", "-Inf" right-aligned in w columns.
std::string no_finito(double v, int w) { return ajusta(std::isnan(v) ? "NaN" : v < 0 ? "-Inf" : "Inf", w); }

// The magnitude of v rounded to n >= 1 significant digits: the digits and the decimal exponent x of
// the first one (value = d.ddd x 10^x). Zero gives n zeros and x = 0.
struct Cientifico {
    std::string digitos;
    int exponente = 0;
};
Cientifico cientifico(double v, int n) {
    Cientifico c;
    if (v == 0) {
        c.digitos.assign(static_cast<std::size_t>(n), '0');
        return c;
    }
    std::string buf(static_cast<std::size_t>(n) + 16, '\0');
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v),
                                 std::chars_format::scientific, n - 1);
    const std::string_view s(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
    const std::size_t e = s.find('e');
    for (const char ch : s.substr(0, e))
        if (ch != '.') c.digitos += ch;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), c.exponente);
    return c;
}

// The exponent part: letter, sign and two digits up to 99; sign and three digits beyond; empty when
// even three digits are not enough (the caller then fills with "*").
std::string texto_exponente(int e, char letra) {
    const int a = std::abs(e);
    if (a > 999) return {};
    std::string r;
    if (a <= 99) r += letra;
    r += e < 0 ? '-' : '+';
    if (a > 99) r += static_cast<char>('0' + a / 100);
    r += static_cast<char>('0' + a / 10 % 10);
    r += static_cast<char>('0' + a % 10);
    return r;
}

// sign, mantissa and exponent right-aligned in w, dropping the leading "0" of "0." when that is
// all that is missing; "*" fill when it does not fit.
std::string compone(bool negativo, std::string mantisa, const std::string& exponente, int w) {
    if (w <= 0) return {};
    std::string s = (negativo ? "-" : "") + mantisa + exponente;
    if (s.size() == static_cast<std::size_t>(w) + 1 && mantisa.starts_with("0."))
        s.erase(negativo ? 1 : 0, 1);
    return ajusta(s, w);
}

// Ew.d / Dw.d with the exponent of a nonzero value in the 0.ddd form.
std::string edita_exponencial(double v, int w, int d, char letra) {
    const Cientifico c = cientifico(v, d);
    const std::string exponente = texto_exponente(v == 0 ? 0 : c.exponente + 1, letra);
    if (exponente.empty()) return estrellas(w);
    return compone(std::signbit(v), "0." + c.digitos, exponente, w);
}

// Removes the blanks of a field (blanks in a numeric input field are ignored).
std::string sin_blancos(std::string_view campo) {
    std::string r;
    for (const char ch : campo)
        if (ch != ' ') r += ch;
    return r;
}

char mayuscula(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

bool es_digito(char ch) { return ch >= '0' && ch <= '9'; }

// Compares s with a word of capitals, case ignored.
bool es_palabra(std::string_view s, std::string_view palabra) {
    if (s.size() != palabra.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (mayuscula(s[i]) != palabra[i]) return false;
    return true;
}

}  // namespace

// edita_i = EDITA I: Iw, the integer right-aligned in w columns ("*" fill when it and its sign do not fit).
std::string edita_i(std::int64_t valor, int w) { return ajusta(std::to_string(valor), w); }

// edita_f = EDITA F: Fw.d, fixed point with d decimals ("12.", "0.50", ".50" when one short).
std::string edita_f(double valor, int w, int d) {
    if (w <= 0) return {};
    if (d < 0) return estrellas(w);
    if (!std::isfinite(valor)) return no_finito(valor, w);
    std::string buf(static_cast<std::size_t>(d) + 330, '\0');
    const auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(valor), std::chars_format::fixed, d);
    std::string s(buf.data(), r.ptr);
    if (d == 0) s += '.';
    const bool cero = s.find_first_not_of("0.") == std::string::npos;
    return compone(valor < 0 && !cero, s, "", w);
}

// edita_e = EDITA E: Ew.d, 0.ddddE+xx with d digits; with letra 'D', Dw.d.
std::string edita_e(double valor, int w, int d, char letra) {
    if (w <= 0) return {};
    if (d < 1) return estrellas(w);
    if (!std::isfinite(valor)) return no_finito(valor, w);
    return edita_exponencial(valor, w, d, letra);
}

// edita_d = EDITA D: Dw.d, 0.ddddD+xx.
std::string edita_d(double valor, int w, int d) { return edita_e(valor, w, d, 'D'); }

// edita_en = EDITA EN: ENw.d, engineering: exponent a multiple of 3 and 1 to 3 digits before the
// point, d after it (EN12.3 of 0.000123457 gives " 123.457E-06").
std::string edita_en(double valor, int w, int d) {
    if (w <= 0) return {};
    if (d < 0) return estrellas(w);
    if (!std::isfinite(valor)) return no_finito(valor, w);
    // The group comes from the exact exponent x (17 digits never round a double up to a power of ten):
    // k + 1 digits before the point. Rounding to k + 1 + d digits may raise the exponent by one; the
    // mantissa then gains a digit before the point, or, at 1000, moves to the next group.
    const int x = cientifico(valor, 17).exponente;
    const int k = ((x % 3) + 3) % 3;
    Cientifico c = cientifico(valor, k + 1 + d);
    int e = x - k;
    if (c.exponente - e == 3) e += 3;
    const auto enteros = static_cast<std::size_t>(c.exponente - e + 1);
    c.digitos.resize(enteros + static_cast<std::size_t>(d), '0');  // the extra digits are zeros
    const std::string exponente = texto_exponente(e, 'E');
    if (exponente.empty()) return estrellas(w);
    return compone(std::signbit(valor), c.digitos.substr(0, enteros) + '.' + c.digitos.substr(enteros),
                   exponente, w);
}

// edita_1pe = EDITA 1PE: 1PEw.d, one digit before the point and d after it (1.2346E+03).
std::string edita_1pe(double valor, int w, int d) {
    if (w <= 0) return {};
    if (d < 0) return estrellas(w);
    if (!std::isfinite(valor)) return no_finito(valor, w);
    const Cientifico c = cientifico(valor, d + 1);
    const std::string exponente = texto_exponente(c.exponente, 'E');
    if (exponente.empty()) return estrellas(w);
    return compone(std::signbit(valor), c.digitos.substr(0, 1) + '.' + c.digitos.substr(1), exponente, w);
}

// edita_g = EDITA G: Gw.d. A value that rounds to d significant digits within [0.1, 10^d), and zero,
// are written F(w-4).(d-s) followed by 4 blanks, s being the digits before the point (zero: s = 1);
// any other value is written Ew.d.
std::string edita_g(double valor, int w, int d) {
    if (w <= 0) return {};
    if (d < 1) return estrellas(w);
    if (!std::isfinite(valor)) return no_finito(valor, w);
    const int s = valor == 0 ? 1 : cientifico(valor, d).exponente + 1;
    if (s < 0 || s > d) return edita_exponencial(valor, w, d, 'E');
    if (w <= 4) return estrellas(w);
    const std::string f = edita_f(valor, w - 4, d - s);
    return f.find('*') == std::string::npos ? f + "    " : estrellas(w);
}

// edita_l = EDITA L: Lw, T or F right-aligned.
std::string edita_l(bool valor, int w) { return ajusta(valor ? "T" : "F", w); }

// edita_a = EDITA A: Aw, the first w characters of a longer text, a shorter one right-aligned.
std::string edita_a(std::string_view texto, int w) {
    if (w <= 0) return {};
    const auto n = static_cast<std::size_t>(w);
    return texto.size() >= n ? std::string(texto.substr(0, n))
                             : std::string(n - texto.size(), ' ') + std::string(texto);
}

// lee_i = LEE I: an Iw input field: optional sign and digits; blanks are ignored, a blank field is 0.
// Returns: 0 done; kErrCampo anything else or beyond 32 bits (valor unchanged).
int lee_i(std::string_view campo, std::int32_t& valor) {
    const std::string s = sin_blancos(campo);
    if (s.empty()) {
        valor = 0;
        return 0;
    }
    const std::size_t inicio = s[0] == '+' ? 1 : 0;
    if (inicio == 1 && s.size() > 1 && s[1] == '-') return kErrCampo;
    std::int32_t v = 0;
    const auto r = std::from_chars(s.data() + inicio, s.data() + s.size(), v);
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return kErrCampo;
    valor = v;
    return 0;
}

// lee_e = LEE E: an Fw.d, Ew.d or Dw.d input field: optional sign, digits with an optional point
// (at least one digit), then an optional exponent: a letter E or D (either case) with an optional
// sign, or a sign alone ("0.1234+123" as edita_e writes it), then digits. Also NaN, Inf, Infinity.
// Blanks are ignored and a blank field is 0. A field without a point is read as it stands (no
// implied decimals). The value is the exact decimal rounded to the nearest double.
// Returns: 0 done; kErrCampo anything else, or a value beyond the range of double (valor unchanged).
int lee_e(std::string_view campo, double& valor) {
    const std::string s = sin_blancos(campo);
    if (s.empty()) {
        valor = 0;
        return 0;
    }
    std::size_t i = 0;
    const bool negativo = s[0] == '-';
    if (s[0] == '-' || s[0] == '+') ++i;
    const std::string_view resto = std::string_view(s).substr(i);
    if (es_palabra(resto, "NAN") || es_palabra(resto, "INF") || es_palabra(resto, "INFINITY")) {
        const double v = resto.size() == 3 && mayuscula(resto[0]) == 'N' ? std::nan("") : HUGE_VAL;
        valor = negativo ? -v : v;
        return 0;
    }
    std::string normal = negativo ? "-" : "";
    std::size_t cifras = 0;
    bool punto = false;
    for (; i < s.size() && (es_digito(s[i]) || (s[i] == '.' && !punto)); ++i) {
        punto = punto || s[i] == '.';
        cifras += es_digito(s[i]) ? 1 : 0;
        normal += s[i];
    }
    if (cifras == 0) return kErrCampo;
    if (i < s.size()) {
        const char letra = mayuscula(s[i]);
        if (letra == 'E' || letra == 'D')
            ++i;
        else if (s[i] != '+' && s[i] != '-')
            return kErrCampo;
        normal += 'e';
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            if (s[i] == '-') normal += '-';
            ++i;
        }
        const std::size_t inicio = i;
        for (; i < s.size() && es_digito(s[i]); ++i) normal += s[i];
        if (i == inicio || i != s.size()) return kErrCampo;
    }
    double v = 0;
    const auto r = std::from_chars(normal.data(), normal.data() + normal.size(), v);
    if (r.ptr != normal.data() + normal.size()) return kErrCampo;
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the largest double is refused; below the smallest denormal reads as zero.
        const std::size_t e = normal.find('e');
        if (e == std::string::npos || normal[e + 1] != '-') return kErrCampo;
        v = negativo ? -0.0 : 0.0;
    } else if (r.ec != std::errc{}) {
        return kErrCampo;
    }
    valor = v;
    return 0;
}

// lee_l = LEE L: an Lw input field: blanks, an optional point, then T or F (either case); what follows
// is ignored (".TRUE.", "True"). A blank field is false.
// Returns: 0 done; kErrCampo anything else (valor unchanged).
int lee_l(std::string_view campo, bool& valor) {
    std::size_t i = campo.find_first_not_of(' ');
    if (i == std::string_view::npos) {
        valor = false;
        return 0;
    }
    if (campo[i] == '.') ++i;
    const char ch = i < campo.size() ? mayuscula(campo[i]) : ' ';
    if (ch != 'T' && ch != 'F') return kErrCampo;
    valor = ch == 'T';
    return 0;
}

}  // namespace fileio
