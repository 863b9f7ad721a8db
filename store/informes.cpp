// store/informes.cpp: numbers inserted into report lines (eslii, eslir and their general form
// inserta_numero), the 12-character text of a real (RTEXTO) and the listing page header (CABPAG).
// Called by the listing, results, design-check and optimisation writers and by the list and parameter
// readers. The texts come from the edits of platform/fileio; the clock from platform/os.
// Blocks: reads Ficheros (IUERR, IUSAL, IUEVD), NombrePrograma (NOMPROG), ControlProblema (TITU);
// reads and writes ContadorPaginas.
#include "store/informes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/fileio/fileio.h"
#include "platform/os/os.h"
#include "store/bloques.h"
#include "store/mensajes.h"

namespace store {

ContadorPaginas contador_paginas;
void reinicia_contador_paginas() { contador_paginas = {}; }

namespace {

constexpr std::string_view kModoSeguir = "SEGUIR";
constexpr std::string_view kEsliiFueraDeRango = "***ERROR en eslii. Formato fuera de rango";
constexpr std::string_view kInsertaEntero = "***ERROR Al insertar el numero entero";
constexpr std::string_view kInsertaReal = "***ERROR Al insertar el numero real";
constexpr std::string_view kFueraDeRango = "   Formato fuera de rango (";
constexpr std::string_view kInsercion = "** ERROR ** En insercion de numero";
constexpr std::string_view kFormatoIncorrecto = "   formato incorrecto: ";

constexpr double kMaximoReal = 9.223372e18;  // larger magnitudes (and NaN) show a single "*"
constexpr float kTruncaHasta = 1.0e6f;       // fixed-point values below it are truncated to d decimals
constexpr int kDecimalesMaximos = 9;         // d of eslir: 0..9

constexpr int kLineasCabecera = 5;     // lines a page header counts, on every page
constexpr int kColumnasPrograma = 30;  // characters of NOMPROG in record A
constexpr int kBlancosPrograma = 40;   // blanks between NOMPROG and "Página " in record A
constexpr int kColumnasTitulo = 59;    // characters of TITU in record B
constexpr std::string_view kPagina = "Página ";

enum class Forma { entera, fija, exponencial };

// One list-directed record of the errors file; a log file that refuses a record cannot be told so.
void registra(std::initializer_list<fileio::Elemento> elementos) {
    if (ficheros.IUERR > 0) static_cast<void>(fileio::escribe_libre(ficheros.IUERR, elementos));
}

// Whether columns columna..columna+ancho-1 lie within a line of n characters.
bool dentro(int columna, int ancho, std::size_t n) {
    return columna >= 1 && std::int64_t{columna} + ancho - 1 <= static_cast<std::int64_t>(n);
}

std::span<char> campo_de(std::span<char> linea, int columna, int ancho) {
    return linea.subspan(static_cast<std::size_t>(columna - 1), static_cast<std::size_t>(std::max(ancho, 0)));
}

// Puts the text into the field, left-aligned when the alignment begins with "I", else right-aligned,
// the rest blank; a text wider than the field fills it with "*".
void coloca(std::span<char> campo, std::string_view texto, std::string_view alineacion) {
    if (texto.size() > campo.size()) {
        std::ranges::fill(campo, '*');
        return;
    }
    std::ranges::fill(campo, ' ');
    const bool izquierda = !alineacion.empty() && alineacion.front() == 'I';
    const std::size_t inicio = izquierda ? 0 : campo.size() - texto.size();
    std::ranges::copy(texto, campo.begin() + static_cast<std::ptrdiff_t>(inicio));
}

// Decimal digits of |v| (1 for 0).
int cifras(std::int64_t v) {
    std::uint64_t a = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    int n = 1;
    while (a >= 10) {
        a /= 10;
        ++n;
    }
    return n;
}

std::string texto_entero(std::int64_t v) { return fileio::edita_i(v, cifras(v) + (v < 0 ? 1 : 0)); }

// 10 raised to k in single precision, as the magnitude tests of eslir compare.
float potencia(int k) { return std::pow(10.0f, static_cast<float>(k)); }

// The value truncated toward zero to d >= 0 decimals of its shortest decimal text, so that a value
// read as 0.29 keeps its 9 (truncating the binary value would give 0.28).
double trunca(float v, int d) {
    std::array<char, 128> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
    std::string_view s(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
    if (const std::size_t punto = s.find('.'); punto != std::string_view::npos)
        s = s.substr(0, std::min(s.size(), punto + 1 + static_cast<std::size_t>(d)));
    double t = 0;
    std::from_chars(s.data(), s.data() + s.size(), t);
    return t;
}

// The fixed-point text: the integer part's digits (none below 1), the point, d decimals, a sign.
std::string texto_fijo(float v, int d) {
    const double t = std::fabs(v) < kTruncaHasta ? trunca(v, d) : static_cast<double>(v);
    const double a = std::fabs(t);
    const int enteros = a < 1 ? 0 : cifras(static_cast<std::int64_t>(a));
    return fileio::edita_f(t, enteros + d + 1 + (v < 0 ? 1 : 0), d);
}

// Writes a real in the form with d decimals (fixed) or significant digits (exponent) into the field:
// a single "*" for NaN and magnitudes beyond kMaximoReal, else the text placed by the alignment.
void escribe_real(Forma forma, float v, int d, std::span<char> campo, std::string_view alineacion) {
    if (std::isnan(v) || std::fabs(static_cast<double>(v)) > kMaximoReal) {
        std::ranges::fill(campo, ' ');
        if (!campo.empty()) campo.front() = '*';
        return;
    }
    switch (forma) {
        case Forma::entera:
            coloca(campo, texto_entero(static_cast<std::int64_t>(v)), alineacion);
            break;
        case Forma::fija:
            coloca(campo, texto_fijo(v, d), alineacion);
            break;
        case Forma::exponencial:
            coloca(campo, fileio::edita_e(v, d + 5 + (v < 0 ? 1 : 0), d), alineacion);
            break;
    }
}

}  // namespace

// eslii = EScribe en Linea un I (entero): inserts an integer into a field of a text line.
//   valor      [in]     the integer
//   columna    [in]     first column of the field, from 1
//   ancho      [in]     width of the field; 0 or less: an empty field (nothing changes)
//   linea      [in,out] the line, of any length L; only the field changes
//   alineacion [in]     "I" left-aligned, any other right-aligned
// Blocks:  reads Ficheros.IUERR.
// Returns: 0 the field was written (the number, or "*" in every column when it does not fit); 1 the field
//          does not lie within the line: SEGUIR message, two error records, the line unchanged.
int eslii(std::int32_t valor, int columna, int ancho, std::span<char> linea, std::string_view alineacion) {
    if (!dentro(columna, ancho, linea.size())) {
        AVISOS(kModoSeguir, kEsliiFueraDeRango);
        registra({kInsertaEntero, valor});
        registra({kFueraDeRango, columna, ancho, static_cast<std::int32_t>(linea.size()), ")"});
        return 1;
    }
    coloca(campo_de(linea, columna, ancho), texto_entero(valor), alineacion);
    return 0;
}

// eslir = EScribe en Linea un R (real): inserts a real into a field of a text line.
//   valor      [in]     the real
//   columna    [in]     first column of the field, from 1
//   ancho      [in]     width of the field
//   decimales  [in]     0: integer form (truncated); else decimals of the fixed-point form, which is used
//                       for 10^-decimales < |valor| < 10^(ancho-decimales-1) (-2 for a negative value)
//                       and for 0; other values take the exponent form with max(decimales-4, 2) digits
//   linea      [in,out] the line, of any length L; only the field changes
//   alineacion [in]     "I" left-aligned, any other right-aligned
// Blocks:  reads Ficheros.IUERR.
// Returns: 0 the field was written (the number; "*" in every column when it does not fit; a single "*"
//          for NaN or a magnitude above 9.223372e18); 1 the field lies outside the line, d is outside
//          0..9 or ancho < d + 2: two error records, the line unchanged.
// Notes:   magnitudes are compared in single precision; the fixed-point value is truncated on its shortest
//          decimal text (2.718 with 2 decimals is 2.71), and above 1,000,000 rounded by the edit.
int eslir(float valor, int columna, int ancho, int decimales, std::span<char> linea,
          std::string_view alineacion) {
    const float a = std::fabs(valor);
    Forma forma = Forma::exponencial;
    int d = decimales;
    if (decimales == 0) {
        forma = Forma::entera;
    } else if (a >= 1.0f) {
        if (a < potencia(ancho - decimales - (valor < 0 ? 2 : 1))) forma = Forma::fija;
    } else if (a > potencia(-decimales) || valor == 0) {
        forma = Forma::fija;
    }
    if (forma == Forma::exponencial) d = std::max(decimales - 4, 2);

    if (!dentro(columna, ancho, linea.size()) || d < 0 || d > kDecimalesMaximos || ancho < d + 2) {
        registra({kInsertaReal, valor});
        registra({kFueraDeRango, columna, ancho, d, static_cast<std::int32_t>(linea.size()), ")"});
        return 1;
    }
    escribe_real(forma, valor, d, campo_de(linea, columna, ancho), alineacion);
    return 0;
}

// inserta_numero: the general form of eslii and eslir, with the form given and no range check.
//   forma      [in]     first character "I" (the integer), "F" (the real in fixed point with `decimales`
//                       decimals) or "E" (the real in exponent form with `decimales` digits)
//   entero     [in]     the integer written by "I"
//   real       [in]     the real written by "F" and "E"
//   columna, ancho, linea, alineacion as eslii; decimales 0..9
// Blocks:  reads Ficheros.IUERR.
// Returns: 0 written as eslii and eslir write; 1 another form letter: two error records, line unchanged.
// Notes:   a field outside the line or decimals outside 0..9 is a bug of the caller (VERIFICA).
int inserta_numero(std::string_view forma, std::int64_t entero, float real, int columna, int ancho,
                   int decimales, std::span<char> linea, std::string_view alineacion) {
    const char letra = forma.empty() ? ' ' : forma.front();
    if (letra != 'I' && letra != 'F' && letra != 'E') {
        registra({kInsercion});
        registra({kFormatoIncorrecto, std::string_view(&letra, 1)});
        return 1;
    }
    VERIFICA(dentro(columna, ancho, linea.size()), "el campo está dentro de la línea");
    VERIFICA(decimales >= 0 && decimales <= kDecimalesMaximos, "decimales de 0 a 9");
    const std::span<char> campo = campo_de(linea, columna, ancho);
    if (letra == 'I')
        coloca(campo, texto_entero(entero), alineacion);
    else
        escribe_real(letra == 'F' ? Forma::fija : Forma::exponencial, real, decimales, campo, alineacion);
    return 0;
}

// RTEXTO = Real a TEXTO: a real as a 12-character text, its precision chosen by its magnitude a:
//   a <= 1e-32 "0.0" and 9 blanks; 1e-32 < a <= 0.001 and a > 1e6 engineering EN12.3 (123.457E-06);
//   otherwise F8.3 up to 1000, F8.2 up to 10000, F8.1 up to 100000, F8.0 up to 1e6, then 4 blanks.
//   valor [in] the real
// Returns: the text; a value too wide for its columns fills them with "*" (-1000.0 gives 8 "*").
// Notes:   band limits are compared in single precision; the edits round to the digits shown.
Texto<12> RTEXTO(float valor) {
    const float a = std::fabs(valor);
    if (a <= 1.0e-32f) return Texto<12>{"0.0"};
    if (a <= 1.0e-3f || a > 1.0e6f) return Texto<12>{fileio::edita_en(valor, 12, 3)};
    const int d = a <= 1.0e3f ? 3 : a <= 1.0e4f ? 2 : a <= 1.0e5f ? 1 : 0;
    return Texto<12>{fileio::edita_f(valor, 8, d) + "    "};
}

// CABPAG = CABecera de PAGina: writes the page header of the listing or evolution file (layout in
// informes.h), or resets a unit's page count.
//   unidad [in]  the unit written; IUSAL and IUEVD keep a page count, any other is always page 1
//   lineas [out] lines the header counts: 5 on every page (not set by a reset)
//   modo   [in]  1: reset the unit's page count to 0 and write nothing; any other: write a header
// Blocks:  reads Ficheros (IUSAL, IUEVD), NombrePrograma.NOMPROG, ControlProblema.TITU; writes
//          ContadorPaginas.
// Notes:   page 1 takes three records, later pages five (two empty records first). The time is the local
//          time of os::fecha_hora_local. A record the unit refuses is dropped: the listing writers
//          detect a broken file on their own records.
void CABPAG(int unidad, int& lineas, int modo) {
    std::int32_t* cuenta = unidad == ficheros.IUSAL   ? &contador_paginas.listado
                           : unidad == ficheros.IUEVD ? &contador_paginas.evolucion
                                                      : nullptr;
    if (modo == 1) {
        if (cuenta != nullptr) *cuenta = 0;
        return;
    }
    lineas = kLineasCabecera;
    const std::int32_t pagina = cuenta != nullptr ? ++*cuenta : 1;
    const os::FechaHora t = os::fecha_hora_local();

    const std::string programa =
        " " + std::string(nombre_programa.NOMPROG.vista().substr(0, kColumnasPrograma)) +
        std::string(kBlancosPrograma, ' ') + std::string(kPagina) + fileio::edita_i(pagina, 5);
    const std::string titulo = " " + std::string(control_problema.TITU.vista().substr(0, kColumnasTitulo)) +
                               fileio::edita_i(t.hora, 2) + ":" + fileio::edita_i(t.minuto, 2) + ":" +
                               fileio::edita_i(t.segundo, 2) + ":" + fileio::edita_i(t.milisegundo, 3) + " " +
                               fileio::edita_i(t.dia, 2) + "-" + fileio::edita_i(t.mes, 2) + "-" +
                               fileio::edita_i(t.anio, 4);
    const auto escribe = [unidad](std::string_view registro) {
        static_cast<void>(fileio::escribe_registro(unidad, registro));
    };
    if (pagina > 1) {
        escribe("");
        escribe("");
    }
    escribe(programa);
    escribe(titulo);
    escribe("");
}

}  // namespace store
