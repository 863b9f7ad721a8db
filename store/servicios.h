// store/servicios.h: units of measure and unit systems; the status bar, the clock, beeps and pauses,
// the phase timer and the stopwatch; packing small integers (or a real) into one integer; the position
// of an integer in a list (POSENT, POSENTV: every subsystem's one list search).
//
// Conventions
// - Unit systems (4 characters, compared blank padded, case as written): SI, mkp, cmkp, mt, mkN, cmkN,
//   mmkN, US-B. Magnitudes (8 characters, upper case): LONGITUD, AREA, MOD_RESI (section modulus),
//   MOM_INER (second moment of area), PESO_UL (force per length), FUERZA, TENSION (stress), PESO_ESP
//   (specific weight). Within each magnitude the units are groups 1..8 (kEtiquetasUnidades); a system
//   measures a magnitude in one group (kGrupoSistema):
//       system  LONGITUD..MOM_INER  PESO_UL  FUERZA  TENSION  PESO_ESP
//       SI      m                   N/m      N       N/m2     N/m3
//       mkp     m                   kp/m     kp      kp/m2    kp/m3
//       cmkp    cm                  kp/cm    kp      kp/cm2   kp/cm3
//       mt      m                   t/m      t       t/m2     t/m3
//       mkN     m                   kN/m     kN      kN/m2    kN/m3
//       cmkN    cm                  kN/cm    kN      kN/cm2   kN/cm3
//       mmkN    mm                  kN/mm    kN      kN/mm2   kN/mm3
//       US-B    in                  lb/in    lb      lb/in2   lb/in3
// - Unit labels are looked up without regard to case ("KP" is kp, "CM" is cm); no two labels clash that
//   way. A label found in several groups ("kN", FUERZA 5 to 7) resolves to the last one; all carry the
//   same factors.
// - Factors multiply a value in the input unit to give it in the output unit. Sizes: 1 cm = 0.01 m,
//   1 mm = 0.001 m, 1 in = 0.0254 m, 1 kp = 9.8 N, 1 t = 1000 kp, 1 kN = 1000 N, 1 lb = 4.44822 N (the
//   pound-force, 0.45359237 kg x 9.80665 m/s2, held to six figures). Held values: a factor that divides
//   by 9.8 and is otherwise exact is 10^k / 9.8 (1 N = 1/9.8 kp, so that kp to N and back is 1 and a
//   catalogue value means the same in every system); any other inexact factor has six significant
//   figures (1 m = 39.3701 in, 1 lb/in2 = 6894.76 N/m2); exact factors are exact.
// - Status bar: panels numbered from 1, each an 80-character text; widths in units of 1/9999 of the bar,
//   -1 for the rest of the bar; the panel count lives in DatosVentanas (bloques.h).
// - Times are processor time of the process (user + system), single-precision seconds (os::tiempo_cpu).
// - Packed integers ("code"; integer division truncates):
//       CODI2E COD_4  code = 10000 (|e1| + 10 f) + |e2|   f = 1 (e1 >= 0, e2 >= 0), 2 (e2 < 0),
//                     |e1| <= 9, |e2| <= 9999                 3 (e1 < 0), 4 (both < 0)
//       CODI4E COD_1  code = 1000 e1 + 100 e2 + 10 e3 + e4                      each 0..9
//              COD_2  code = 1000000 e1 + 10000 e2 + 100 e3 + e4                each 0..99
//       codi5e CODI   code = 10000 d1 + 1000 d2 + 100 d3 + 10 d4 + d5            each 0..9 (warned)
//       CODIRE CODIF  code = 10 round(value 10^7), half away from zero           |value| <= 21.47
//   and DEC_4, DEC_1, DEC_2, DECO, DECOD unpack (CODIRE: value = code / 10^8). Operation words are
//   whole words, except codi5e's: its first four characters, upper-cased.
// - Failures: FACUNI, FACSIS, CAMUNI and the packers CODI2E, CODI4E, CODIRE write list-directed records
//   to the errors file (IUERR of Ficheros; CODI4E's range records go to the listing file IUSAL), then
//   call ERRIRR with their own name (IESTADO becomes 1) and return 1 with their outputs unchanged.
//   UNISIS and codi5e show messages only.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "store/texto.h"

namespace store {

// --- Units of measure (constant data) ---
inline constexpr int kNumSistemas = 8;               // unit systems
inline constexpr int kNumMagnitudes = 8;             // magnitudes
inline constexpr int kNumGrupos = 8;                 // unit groups of a magnitude
inline constexpr std::size_t kLongitudSistema = 4;   // characters of a system name
inline constexpr std::size_t kLongitudMagnitud = 8;  // characters of a magnitude name
inline constexpr std::size_t kLongitudUnidad = 8;    // characters of a unit label

// Systems 1..8 are kSistemasUnidades[0..7]; magnitudes likewise.
inline constexpr std::array<std::string_view, kNumSistemas> kSistemasUnidades = {
    "SI", "mkp", "cmkp", "mt", "mkN", "cmkN", "mmkN", "US-B"};
inline constexpr std::array<std::string_view, kNumMagnitudes> kMagnitudes = {
    "LONGITUD", "AREA", "MOD_RESI", "MOM_INER", "PESO_UL", "FUERZA", "TENSION", "PESO_ESP"};

// Labels by magnitude and group (group g is index g - 1); "" is a group without a unit. Group 6 is the
// centimetre kN system's, so its specific weight is kN/cm3.
inline constexpr std::array<std::array<std::string_view, kNumGrupos>, kNumMagnitudes> kEtiquetasUnidades{{
    {"m", "cm", "mm", "", "", "", "", "in"},                                     // LONGITUD
    {"m2", "cm2", "mm2", "", "", "", "", "in2"},                                 // AREA
    {"m3", "cm3", "mm3", "", "", "", "", "in3"},                                 // MOD_RESI
    {"m4", "cm4", "mm4", "", "", "", "", "in4"},                                 // MOM_INER
    {"N/m", "kp/m", "kp/cm", "t/m", "kN/m", "kN/cm", "kN/mm", "lb/in"},          // PESO_UL
    {"N", "kp", "t", "", "kN", "kN", "kN", "lb"},                                // FUERZA
    {"N/m2", "kp/m2", "kp/cm2", "t/m2", "kN/m2", "kN/cm2", "kN/mm2", "lb/in2"},  // TENSION
    {"N/m3", "kp/m3", "kp/cm3", "t/m3", "kN/m3", "kN/cm3", "kN/mm3", "lb/in3"},  // PESO_ESP
}};

// Group (1..8) in which each system measures each magnitude, system by magnitude.
inline constexpr std::array<std::array<std::int32_t, kNumMagnitudes>, kNumSistemas> kGrupoSistema{{
    {1, 1, 1, 1, 1, 1, 1, 1},  // SI
    {1, 1, 1, 1, 2, 2, 2, 2},  // mkp
    {2, 2, 2, 2, 3, 2, 3, 3},  // cmkp
    {1, 1, 1, 1, 4, 3, 4, 4},  // mt
    {1, 1, 1, 1, 5, 5, 5, 5},  // mkN
    {2, 2, 2, 2, 6, 6, 6, 6},  // cmkN
    {3, 3, 3, 3, 7, 7, 7, 7},  // mmkN
    {8, 8, 8, 8, 8, 8, 8, 8},  // US-B
}};

// --- The phase timer and the stopwatch (state of the whole run) ---
inline constexpr int kMaxFases = 15;  // phases open at once

struct TiemposFases {
    struct Fase {
        Texto<8> nombre;      // phase name
        float inicio = 0.0f;  // processor time at its start, s
    };
    std::int32_t n_fases = 0;           // open phases, 0..kMaxFases, oldest first in fases
    std::array<Fase, kMaxFases> fases;  // fases[0 .. n_fases-1]
    float referencia = 0.0f;            // processor time of the last INICIAL, s (0 before)
};
extern TiemposFases tiempos_fases;
void reinicia_tiempos_fases();

struct Cronometro {
    float inicio = 0.0f;  // processor time of the last CRONO "INICIO", s
};
extern Cronometro cronometro;
void reinicia_cronometro();

// --- Message index: the texts of the messages and of the records' items (who writes them: items; when).
// Records are list-directed: one blank, then the items with nothing between them; a number is one blank
// and its shortest form (" e1= -3 e2= 0").
namespace mensaje_um {
// UNISIS, SEGUIR messages, each followed by kEnUnisis (ATENCION_NoA):
//   kSistemaLargo, the system as passed, kMal; a system text longer than 4 characters
//   kMagnitudLarga, the magnitude as passed, kMal; a magnitude text longer than 8 characters
//   kSistema, the 4 characters, kNoDefinido; an unknown system
//   kMagnitud, the 8 characters, kNoDefinida; an unknown magnitude
inline constexpr std::string_view kSistemaLargo = "Identificador del sistema ";
inline constexpr std::string_view kMagnitudLarga = "Identificador de la magnitud ";
inline constexpr std::string_view kMal = " mal";
inline constexpr std::string_view kSistema = "Sistema ";
inline constexpr std::string_view kNoDefinido = " no definido";
inline constexpr std::string_view kMagnitud = "Magnitud ";
inline constexpr std::string_view kNoDefinida = " no definida";
inline constexpr std::string_view kEnUnisis = "En UNISIS";
// FACUNI, two records of the errors file: kError, then one of
//   kEntradaLarga (kSalidaLarga), the text as passed, ")"; an input (output) text longer than 8 characters
//   kFaltaEntrada (kFaltaSalida); a blank input (output) unit
//   kEntradaNoDefinida (kSalidaNoDefinida), the 8 characters, kAsteriscoNoDefinida; an input (output)
//       label not in the table (FACSIS too, for its unit)
//   kEntradaNoDefinida, the input (8), kNoHomogenea, the output (8), "*"; labels of different magnitudes
inline constexpr std::string_view kError = "** ERROR **";
inline constexpr std::string_view kEntradaLarga = "   En el identificador de la unidad de entrada (";
inline constexpr std::string_view kSalidaLarga = "   En el identificador de la unidad de salida (";
inline constexpr std::string_view kFaltaEntrada = "   Falta unidad de entrada";
inline constexpr std::string_view kFaltaSalida = "   Falta unidad de salida";
inline constexpr std::string_view kEntradaNoDefinida = "   Unidad de entrada *";
inline constexpr std::string_view kSalidaNoDefinida = "   Unidad de salida *";
inline constexpr std::string_view kAsteriscoNoDefinida = "* no definida";
inline constexpr std::string_view kNoHomogenea = "*, no homogenea con unidad de salida *";
// FACUNI, a SEGUIR message of three lines shown in 60 columns, then the factor 0 and ERRIRR; the table
// holds no factor for the pair. The third line goes on with the input (8), " a ", the output (8).
inline constexpr std::string_view kConversion = " ** ERROR ** en conversión de unidades";
inline constexpr std::string_view kFactorNoDefinido = "    Factor de conversion no definido";
inline constexpr std::string_view kParaConvertir = "    Para convertir ";
// FACSIS, CAMUNI, two records of the errors file: kErrorCorto, then one of
//   kUnidadLarga, the text as passed, kMal; a unit text longer than 8 characters
//   kSistemaLargoFacsis, the text as passed, kMal; a system text longer than 4 characters (FACSIS)
//   kSistemaFacsis, the 4 characters, kNoDefinido; an unknown system (FACSIS)
inline constexpr std::string_view kErrorCorto = "**ERROR**";
inline constexpr std::string_view kUnidadLarga = "Identificador de la unidad ";
inline constexpr std::string_view kSistemaLargoFacsis = "Identificador del sistema ";
inline constexpr std::string_view kSistemaFacsis = "Sistema ";
}  // namespace mensaje_um

namespace mensaje_sv {
// TIEMPOSCPU, records of the errors file when a 16th phase opens: an empty record, kAviso,
// kTiemposExcedido, then kPosibleError and the 8-character name.
inline constexpr std::string_view kAviso = "** AVISO **";
inline constexpr std::string_view kTiemposExcedido = "Almacenamiento de tiempos excedido";
inline constexpr std::string_view kPosibleError = "Posible error en tiempos de: ";
// CODI2E, CODI4E, CODIRE, records of the errors file: mensaje_um::kErrorCorto, then kOperacion, the
// word (5 characters), kNoValida; an operation word not in the routine's list.
inline constexpr std::string_view kOperacion = "Operacion *";
inline constexpr std::string_view kNoValida = "* no valida";
// CODI2E, records of the errors file: kErrorCorto; kEnterosOperacion and the word; "e1=" e1 " e2=" e2;
// kRango2E. |e1| > 9 or |e2| > 9999.
inline constexpr std::string_view kEnterosOperacion = "Enteros no validos. Operacion ";
inline constexpr std::string_view kRango2E = "min.= -9999   max.= 9999";
// CODI4E: kErrorCorto to the errors file, then to the listing file kEnteros; "e1=" e1 " e2=" e2 " e3="
// e3 " e4=" e4; kRango4E1 (COD_1) or kRango4E2 (COD_2). A value outside its range.
inline constexpr std::string_view kEnteros = "Enteros no validos";
inline constexpr std::string_view kRango4E1 = "min.= 0   max.= 9";
inline constexpr std::string_view kRango4E2 = "min.= 0   max.= 99";
// CODIRE, records of the errors file: kErrorCorto; kRealOperacion and the word; "valor=" value;
// kRangoRE. |value| > 21.47, or not a number.
inline constexpr std::string_view kRealOperacion = "Real no valido. Operacion ";
inline constexpr std::string_view kRangoRE = "min.= -21.47   max.= 21.47";
// codi5e, ATENCION_NoA messages: a digit above 9 (packed all the same, when the code fits 32 bits); an
// operation word other than CODI and DECO.
inline constexpr std::string_view kCodi5eDigito = "Error en codificación: ent > 9 en codi5e";
inline constexpr std::string_view kCodi5eOperacion = "Operación no válida en codi5e";
}  // namespace mensaje_sv

// --- medidas.cpp ---
// UNISIS = UNIdad en un SIStema: the label of a magnitude in a system (0), or 1 after two messages.
[[nodiscard]] int UNISIS(std::string_view sistema, std::string_view magnitud, std::span<char> unidad);
// FACSIS = FACtor al SIStema: the factor from a unit to the system's unit of the same magnitude.
[[nodiscard]] int FACSIS(std::string_view unidad, std::string_view sistema, double& factor);
// FACUNI = FACtor entre UNIdades: the factor from one unit to another of the same magnitude.
[[nodiscard]] int FACUNI(std::string_view entrada, std::string_view salida, double& factor);
// CAMUNI = CAMbia de UNIdades: converts a rows x columns array of doubles in place.
[[nodiscard]] int CAMUNI(std::span<double> valores, int filas, int columnas, std::string_view entrada,
                         std::string_view salida);

// --- barra_estado.cpp ---
// EscBarraEstado = ESCribe en la BARRA de ESTADO: TEXTO, NUMERO, TEXNUM into a panel; LIMPIA every panel.
void EscBarraEstado(int panel, std::string_view modo, std::string_view texto, std::int32_t numero);
// ConfBarraEstado = CONFigura la BARRA de ESTADO: six panels in layout 1 or 2, then cleared.
void ConfBarraEstado(int disposicion);
// ConfBarraPartes = CONFigura la BARRA en PARTES: n equal panels, then cleared.
void ConfBarraPartes(int n);
// FECHORA = FECHa y HORA: the local date and time.
void FECHORA(std::int32_t& dia, std::int32_t& mes, std::int32_t& anio, std::int32_t& hora,
             std::int32_t& minuto, std::int32_t& segundo, std::int32_t& milisegundo);
// PITIDO: n beeps; 1 when they sounded (or n <= 0).
int PITIDO(int n);
// ESPERA: pauses trunc(segundos x 1000) milliseconds; returns the milliseconds paused.
std::int64_t ESPERA(float segundos);
// TIEMPOSCPU = TIEMPOS de CPU: INICIAL, TODO, or opens or closes (and reports) a named phase.
void TIEMPOSCPU(std::string_view nombre);
// PROGRESO: reports in the evolution file each further whole per cent done.
void PROGRESO(float total, float hechos, float& ultimo);
// CRONO = CRONOmetro: INICIO starts the stopwatch; TIEMPO gives the time since then.
void CRONO(std::string_view modo, std::int32_t& horas, std::int32_t& minutos, std::int32_t& segundos,
           std::int32_t& milisegundos);
// CODI2E = CODIfica 2 Enteros: COD_4 packs a sign code and |e1|, |e2| into one integer; DEC_4 unpacks.
[[nodiscard]] int CODI2E(std::int32_t& e1, std::int32_t& e2, std::int32_t& codigo,
                         std::string_view operacion);
// CODIRE = CODIfica un REal: CODIF packs a real into an integer (10^-7 resolution); DECOD unpacks.
[[nodiscard]] int CODIRE(double& valor, std::int32_t& codigo, std::string_view operacion);
// CODI4E = CODIfica 4 Enteros: COD_1 (COD_2) packs four decimal (two-digit) values; DEC_1 (DEC_2) unpacks.
[[nodiscard]] int CODI4E(std::int32_t& e1, std::int32_t& e2, std::int32_t& e3, std::int32_t& e4,
                         std::int32_t& codigo, std::string_view operacion);
// codi5e = CODIfica 5 Enteros: CODI packs five decimal digits; DECO unpacks.
[[nodiscard]] int codi5e(std::int32_t& d1, std::int32_t& d2, std::int32_t& d3, std::int32_t& d4,
                         std::int32_t& d5, std::int32_t& codigo, std::string_view operacion);

// --- Lists ---
// POSENT = POSición de un ENTero: the place (from 1) of the first of the first n integers of the list
// equal to valor; 0 when none (n is bounded by the list's length).
[[nodiscard]] inline int POSENT(int n, std::span<const std::int32_t> lista, std::int32_t valor) {
    const int hasta = std::min(n, static_cast<int>(lista.size()));
    for (int i = 0; i < hasta; ++i)
        if (lista[static_cast<std::size_t>(i)] == valor) return i + 1;
    return 0;
}
// POSENTV = POSición de un ENTero, forma Vectorial: POSENT with the list first, as the inner loops of the
// restriction reduction call it; the same answer.
[[nodiscard]] inline int POSENTV(std::span<const std::int32_t> lista, int n, std::int32_t valor) {
    return POSENT(n, lista, valor);
}

}  // namespace store
