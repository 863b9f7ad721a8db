// formatted.cpp: formatted sequential records (text lines) and list-directed output records.
// Called by the log writers, the store dumps, the file manager, the line reader and the section
// search; calls a_utf8/de_utf8 and the unit table of fileio.cpp (tabla_unidades).
// A record read is decoded to Windows-1252 before it is cut to the caller's length, so that
// column rules count Windows-1252 characters. Records written wait in the unit's buffer (pendientes.cpp).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "platform/fileio/copias.h"
#include "platform/fileio/internal.h"

namespace fileio {

namespace {

// The shortest exact form of a real, always with a point or an exponent: fixed notation for
// 1e-5 <= |v| < 1e16 ("0.5", "1.0", "-123.25", "0.0"), otherwise exponent notation with the letter E,
// a sign and at least two digits ("1.0E+20", "1.5E-07", "1.0E+300"). NaN and infinities: "NaN",
// "Inf", "-Inf".
template <typename Real>
std::string real_libre(Real v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
    const Real a = std::fabs(v);
    const bool fijo = a == 0 || (a >= Real(1e-5) && a < Real(1e16));
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v,
                                 fijo ? std::chars_format::fixed : std::chars_format::scientific);
    std::string s(buf, r.ptr);
    const std::size_t e = s.find('e');
    std::string mantisa = s.substr(0, e);
    if (mantisa.find('.') == std::string::npos) mantisa += ".0";
    if (e == std::string::npos) return mantisa;
    return mantisa + 'E' + s.substr(e + 1);
}

// The bytes kept of a line: no record the program writes or reads comes near it.
constexpr std::size_t kLongitudRegistro = std::size_t{1} << 20;

// Reads the raw bytes of the next line, without its line end: LF, CR LF or a lone CR (files saved by
// old editors end their lines with CR alone). Only the first kLongitudRegistro bytes are kept: the rest
// of a longer line is read past, so that a file without line ends never fills the memory.
// Returns 0, kFinFichero when no byte is left, kErrLectura when the system fails.
int lee_bytes_linea(std::FILE* f, std::string& linea) {
    linea.clear();
    int c;
    bool leido = false;
    while ((c = getc_unlocked(f)) != EOF) {
        leido = true;
        if (c == '\n') break;
        if (c == '\r') {
            if (const int siguiente = getc_unlocked(f); siguiente != '\n' && siguiente != EOF)
                ungetc(siguiente, f);
            break;
        }
        if (linea.size() < kLongitudRegistro) linea += static_cast<char>(c);
    }
    if (std::ferror(f)) {
        std::clearerr(f);
        return kErrLectura;
    }
    if (!leido) {
        std::clearerr(f);
        return kFinFichero;
    }
    return 0;
}

}  // namespace

// lee_linea = LEE LINEA: reads the next record of a formatted unit whole, decoded to Windows-1252.
//   linea [out] the record without its line end (its first kLongitudRegistro bytes); empty at end of
//               file or on failure
// Returns: 0 done; kFinFichero at end of file; kErrNoConectada; kErrForma; kErrLectura.
int lee_linea(int unidad, std::string& linea) {
    linea.clear();
    detalle::Conexion* c = nullptr;
    if (const int st = detalle::conexion_de(unidad, Forma::formateado, c); st != 0) return st;
    if (const int st = detalle::prepara_lectura(*c); st != 0) return st;
    if (detalle::consume_fallo(Fallo::lectura)) return kErrLectura;
    const int st = lee_bytes_linea(c->archivo.get(), linea);
    c->tras_fin = st == kFinFichero;
    if (st != 0) {
        linea.clear();
        return st;
    }
    ++c->registros_leidos;
    if (!detalle::es_ascii(linea)) linea = de_utf8(linea);  // a plain ASCII record is its own decoding
    return 0;
}

// lee_registro = LEE REGISTRO: reads the next record into a fixed-length text.
//   texto [out] the record decoded to Windows-1252, cut to the text's length or blank padded;
//               all blanks at end of file or on failure
// Returns: as lee_linea.
int lee_registro(int unidad, std::span<char> texto) {
    std::string linea;
    const int st = lee_linea(unidad, linea);
    const std::size_t n = std::min(linea.size(), texto.size());
    std::copy_n(linea.begin(), n, texto.begin());
    std::fill(texto.begin() + static_cast<std::ptrdiff_t>(n), texto.end(), ' ');
    return st;
}

// escribe_registro = ESCRIBE REGISTRO: writes one record of any length to a formatted unit, encoded
// to UTF-8. The record becomes the last of the file; it waits in the unit's buffer (see fileio.h). The
// living copies of the unit keep it first (copias.cpp), even when the file then refuses it.
// Returns: 0 done; kErrNoConectada; kErrForma; kErrEscritura (also on the test hook).
int escribe_registro(int unidad, std::string_view texto) {
    detalle::Conexion* c = nullptr;
    if (const int st = detalle::conexion_de(unidad, Forma::formateado, c); st != 0) return st;
    detalle::anota_copia(unidad, texto);
    if (detalle::consume_fallo(Fallo::escritura)) return detalle::fallo_escritura(*c, kErrEscritura, EIO);
    if (const int st = detalle::prepara_escritura(*c); st != 0) return st;
    std::string linea = a_utf8(texto);
    linea += '\n';
    return detalle::escribe_pendiente(unidad, *c, linea);
}

// texto_libre = TEXTO LIBRE: the text of one list-directed output record: a blank, then the items in
// order; texts as they stand, nothing between items; every number as a blank and its shortest form
// (integers in decimal, reals as real_libre above); logicals as " T" or " F".
std::string texto_libre(std::initializer_list<Elemento> elementos) {
    std::string r = " ";
    for (const Elemento& e : elementos) {
        std::visit(
            [&r](auto v) {
                using T = decltype(v);
                if constexpr (std::is_same_v<T, std::string_view>) {
                    r += v;
                } else if constexpr (std::is_same_v<T, bool>) {
                    r += v ? " T" : " F";
                } else if constexpr (std::is_integral_v<T>) {
                    r += ' ';
                    r += std::to_string(v);
                } else {
                    r += ' ';
                    r += real_libre(v);
                }
            },
            e);
    }
    return r;
}

// escribe_libre = ESCRIBE LIBRE: writes one list-directed output record (texto_libre) to a unit.
// Returns: as escribe_registro.
int escribe_libre(int unidad, std::initializer_list<Elemento> elementos) {
    return escribe_registro(unidad, texto_libre(elementos));
}

}  // namespace fileio
