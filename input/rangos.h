// input/rangos.h: the valid ranges of the numeric settings of the settings groups and the words of their
// text settings, checked where they are read (rangos.cpp): one table per group, one check for every
// value, and a refusal that names the setting, its value and the line it was written on. Included by
// the readers of the settings groups (genetic algorithm, isoline method, optimiser configuration blocks,
// special design problems).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fileio/fileio.h"

namespace input {

// RangoAjuste: the valid values of one numeric setting: minimo <= v <= maximo (minimo < v with
// excluye_minimo), finite. Each group keeps one table of them, a row for every numeric setting; a bound
// of 1e300 or more (in size) stands for none.
struct RangoAjuste {
    std::string_view clave;       // the setting as its group names it
    double minimo = 0.0;          // lowest valid value (excluded with excluye_minimo)
    double maximo = 0.0;          // highest valid value
    bool excluye_minimo = false;  // a value must exceed minimo (a positive quantity: minimo 0)
};

// PalabrasAjuste: the words a text setting accepts (compared with trailing blanks ignored).
struct PalabrasAjuste {
    std::string_view clave;
    std::span<const std::string_view> validas;
};

// Refusals (AVISOSL SEGUIR, cut at a blank into lines of at most 79 columns, then the line of the value
// when known; IESTADO := 1):
//   kError CLAVE " = " value kValidoEn range ")"      range "[a, b]", "(a, b]", ">= a", "> a" (a bound of
//                                                     1e300 or more stands for none) or kFinito
//   kError CLAVE " = '" text "'" kValidoEn words ")"  words separated by ", "
//   kError CLAVE_MIN " = " a kMayorQue CLAVE_MAX " = " b
namespace mensaje_rangos {
inline constexpr std::string_view kError = "** ERROR ** ";
inline constexpr std::string_view kValidoEn = " no válido (válido: ";
inline constexpr std::string_view kFinito = "cualquier número finito";
inline constexpr std::string_view kMayorQue = " mayor que ";
}  // namespace mensaje_rangos

// linea_numerada: a line as the messages show it: "Línea N: " and the text without trailing blanks
// ("Línea: " when N is 0, unknown). linea_leida gives the current line's.
[[nodiscard]] std::string linea_numerada(std::int64_t numero_linea, std::string_view texto);
// lee_doble_bloque = LEE un DOBLE del BLoque: as VARBLQ_D, but a value written as an integer is taken as
// the double it stands for (a setting such as ACC = -1 is then checked like ACC = -1.0, never ignored).
[[nodiscard]] int lee_doble_bloque(std::string_view clave, double& valor,
                                   std::span<const std::int32_t> interruptores, std::int32_t& encontrado);
// lee_ajuste_bloque = LEE un AJUSTE del BLoque: a numeric setting of a keyword block (BLOQUE), checked
// where it is read against its row of `rangos`: an integer setting takes an integer; a real one a real,
// or an integer taken as the double it stands for.
//   valor      [in,out] the caller's value; the value read when the block gives a valid one
//   encontrado [out]    0 the block names the setting; 1 it does not (valor kept)
// Returns: 0 done; 1 a failing look-up (as VARBLQ_E); 2 after the refusal, with the line of the block
//          and IESTADO := 1, of a value out of its range (as comprueba_ajuste) or of a setting named with
//          no value or one of another kind (a word, NaN, a real for an integer):
//          kError CLAVE " = '" text "'" kValidoEn ["entero, "] range ")"
[[nodiscard]] int lee_ajuste_bloque(std::span<const RangoAjuste> rangos, std::string_view clave,
                                    std::int32_t& valor, std::span<const std::int32_t> interruptores,
                                    std::int32_t& encontrado);
[[nodiscard]] int lee_ajuste_bloque(std::span<const RangoAjuste> rangos, std::string_view clave,
                                    double& valor, std::span<const std::int32_t> interruptores,
                                    std::int32_t& encontrado);
// texto_ajuste_bloque = TEXTO de un AJUSTE del BLoque: a setting of the keyword block (BLOQUE) as written:
// every field of its value up to the next setting of its line or the line's end ("INCR INC1", "1,0E-3";
// empty when the line gives no value), for a reader that checks a word whole, never by its first letters.
//   nombrado [out] whether a line of the block names the key (it is then the line linea_bloque gives)
// Returns: 0 done; 1 a failing look-up (as VARBLQ_E).
[[nodiscard]] int texto_ajuste_bloque(std::string_view clave, std::string& texto, bool& nombrado);
// rechaza_ajuste: the refusal of a setting: the message (cut at blanks into lines of 79 columns) and the
// setting's line (empty: none), one message (SEGUIR); IESTADO := 1.
void rechaza_ajuste(const std::string& mensaje, std::string_view linea);
// linea_bloque: the line a look-up of a keyword block (VARBLQ) decoded last, as the messages show it; its
// number in the file is not known ("Línea: text").
[[nodiscard]] std::string linea_bloque();
// rango_de: the row of a setting in its group's table (names compared without trailing blanks); nullptr
// when it has none.
[[nodiscard]] const RangoAjuste* rango_de(std::span<const RangoAjuste> rangos, std::string_view clave);
// en_rango: whether a value is finite and within the range; texto_rango: the range as the refusals
// write it.
[[nodiscard]] bool en_rango(const RangoAjuste& rango, double valor);
[[nodiscard]] std::string texto_rango(const RangoAjuste& rango);
// comprueba_ajuste = COMPRUEBA un AJUSTE: 0 when the value lies in its setting's range; else 1 after the
// refusal naming the setting, the value and the range, and the line (empty: none); IESTADO := 1.
[[nodiscard]] int comprueba_ajuste(std::span<const RangoAjuste> rangos, std::string_view clave, double valor,
                                   std::string_view linea);
// comprueba_orden = COMPRUEBA el ORDEN: 0 when minimo <= maximo; else 1 after the refusal naming both
// and the line; IESTADO := 1.
[[nodiscard]] int comprueba_orden(std::string_view clave_minimo, double minimo, std::string_view clave_maximo,
                                  double maximo, std::string_view linea);
// comprueba_palabra = COMPRUEBA una PALABRA: 0 when a text setting is one of the accepted words; else 1
// after the refusal naming the setting, its text and the words, and the line; IESTADO := 1.
[[nodiscard]] int comprueba_palabra(std::string_view clave, std::string_view valor,
                                    std::span<const std::string_view> validas, std::string_view linea);
// lineas_grupo: for each key of a namelist group, the line where the group (read from the unit's start)
// last gives it, as linea_numerada shows it; empty for a key it does not give.
[[nodiscard]] std::vector<std::string> lineas_grupo(int unidad, std::string_view grupo,
                                                    std::span<const fileio::Clave> claves);
// comprueba_grupo = COMPRUEBA un GRUPO: the keys a namelist group gave (lineas, from lineas_grupo) but
// those in `omitidas`: integer and real keys, every element, against the group's ranges (a row for each:
// VERIFICA), the text keys of `palabras` against their words; each key refused once, with its line.
// Returns the number refused.
[[nodiscard]] int comprueba_grupo(std::span<const fileio::Clave> claves, std::span<const std::string> lineas,
                                  std::span<const RangoAjuste> rangos,
                                  std::span<const PalabrasAjuste> palabras,
                                  std::span<const std::string_view> omitidas);

}  // namespace input
