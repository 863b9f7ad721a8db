// descriptores.cpp: edit descriptors written as text ("(F10.3)", "(1PE12.3)", "(en12.3)", "I6"), as
// dialogs and grids receive their number formats: the parse of one descriptor and the edit of a value
// by it through the one formatter of edits.cpp. Called by the kit's fields and grids; touches no unit.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/fileio/fileio.h"

namespace fileio {

namespace {

char mayuscula(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }
bool es_digito(char ch) { return ch >= '0' && ch <= '9'; }

// Reads a whole number of 1 to 4 digits at texto[i], moving i past it; -1 when there is none.
int lee_numero(std::string_view texto, std::size_t& i) {
    int n = 0, digitos = 0;
    for (; i < texto.size() && es_digito(texto[i]) && digitos < 4; ++i, ++digitos)
        n = n * 10 + (texto[i] - '0');
    return digitos == 0 || (i < texto.size() && es_digito(texto[i])) ? -1 : n;
}

// The descriptor without its blanks and its enclosing parentheses, in capitals; empty when the
// parentheses do not pair.
std::string limpia(std::string_view texto) {
    std::string s;
    for (const char ch : texto)
        if (ch != ' ') s += mayuscula(ch);
    const bool abre = s.starts_with('('), cierra = s.ends_with(')');
    if (abre != cierra) return {};
    return abre ? s.substr(1, s.size() - 2) : s;
}

}  // namespace

// lee_descriptor = LEE DESCRIPTOR: parses Iw, Fw.d, Ew.d, Dw.d, ENw.d, ESw.d, 1PEw.d or Gw.d, case and
// blanks ignored, with or without enclosing parentheses.
//   texto      [in]  the descriptor
//   descriptor [out] its edit, w (1..9999) and d (0..9999; 0 for Iw); unchanged on failure
// Returns: 0 done; kErrCampo anything else (other scale factors, repeat counts, exponent widths, lists).
// Notes:   ESw.d is taken as 1PEw.d (one digit before the point).
int lee_descriptor(std::string_view texto, Descriptor& descriptor) {
    const std::string s = limpia(texto);
    std::size_t i = 0;
    Descriptor r;
    const std::string_view resto(s);
    if (resto.starts_with("1PE")) {
        r.edicion = Edicion::pe;
        i = 3;
    } else if (resto.starts_with("EN")) {
        r.edicion = Edicion::en;
        i = 2;
    } else if (resto.starts_with("ES")) {
        r.edicion = Edicion::pe;
        i = 2;
    } else if (!resto.empty()) {
        constexpr std::string_view kLetras = "IFEDG";
        constexpr Edicion kEdiciones[] = {Edicion::i, Edicion::f, Edicion::e, Edicion::d, Edicion::g};
        const std::size_t k = kLetras.find(resto[0]);
        if (k == std::string_view::npos) return kErrCampo;
        r.edicion = kEdiciones[k];
        i = 1;
    } else {
        return kErrCampo;
    }
    r.w = lee_numero(resto, i);
    if (r.w < 1) return kErrCampo;
    if (r.edicion != Edicion::i) {
        if (i >= resto.size() || resto[i] != '.') return kErrCampo;
        ++i;
        r.d = lee_numero(resto, i);
        if (r.d < 0) return kErrCampo;
    }
    if (i != resto.size()) return kErrCampo;
    descriptor = r;
    return 0;
}

// edita = EDITA: valor written by the descriptor: exactly w characters ("*" fill when it does not fit).
// Iw rounds to the nearest whole number (halves away from zero); a value beyond 64 bits, NaN or an
// infinity fills the field with "*".
std::string edita(double valor, const Descriptor& descriptor) {
    const int w = descriptor.w, d = descriptor.d;
    switch (descriptor.edicion) {
        case Edicion::i: {
            constexpr double kLimite = 9.2e18;  // below 2^63, so llround cannot overflow
            if (!std::isfinite(valor) || std::fabs(valor) > kLimite)
                return std::string(static_cast<std::size_t>(std::max(w, 0)), '*');
            return edita_i(std::llround(valor), w);
        }
        case Edicion::f:
            return edita_f(valor, w, d);
        case Edicion::e:
            return edita_e(valor, w, d);
        case Edicion::d:
            return edita_d(valor, w, d);
        case Edicion::en:
            return edita_en(valor, w, d);
        case Edicion::pe:
            return edita_1pe(valor, w, d);
        case Edicion::g:
            return edita_g(valor, w, d);
    }
    return {};
}

// edita = EDITA: valor written by a descriptor given as text.
//   texto [out] the edit of valor; unchanged when the descriptor is not understood
// Returns: 0 done; kErrCampo the descriptor is not one lee_descriptor reads.
int edita(double valor, std::string_view descriptor, std::string& texto) {
    Descriptor leido;
    if (const int st = lee_descriptor(descriptor, leido); st != 0) return st;
    texto = edita(valor, leido);
    return 0;
}

}  // namespace fileio
