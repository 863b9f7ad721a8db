// store/barra_estado.cpp: small services of the whole program: texts and numbers in the status bar and
// its panel layouts; the date and time; beeps and pauses; the phase timer with its report lines and the
// stopwatch; packing small integers, or a real, into one integer of an integer array.
// Called by every subsystem. Calls the kit (status bar, beep), platform/os (clock, processor time,
// sleep), platform/fileio (records and edits) and the message routines.
// Blocks: reads DatosVentanas (W1, W2, screen width) and writes its panel count; reads Ficheros (IUERR,
// IUEVD, IUSAL); reads and writes TiemposFases and Cronometro.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "store/bloques.h"
#include "store/mensajes.h"
#include "store/servicios.h"

namespace store {

TiemposFases tiempos_fases;
void reinicia_tiempos_fases() { tiempos_fases = {}; }

Cronometro cronometro;
void reinicia_cronometro() { cronometro = {}; }

namespace {

constexpr std::string_view kModoAtencionNoA = "ATENCION_NoA";
constexpr std::size_t kAnchoPanel = 80;  // characters of a panel text
constexpr int kAnchoNumero = 10;         // columns of a number in a panel
constexpr int kBarraCompleta = 9999;     // the whole bar in the kit's width units
constexpr int kRestoBarra = -1;          // width of a panel that takes the rest of the bar
constexpr int kEstiloPanel = 1;          // style code of every panel
constexpr int kPanelesConfigurados = 6;  // panels of ConfBarraEstado
constexpr std::int64_t kEsperaMaxima = std::numeric_limits<std::int32_t>::max();  // ms of one pause
constexpr double kRealMaximo = 21.47;                                             // |value| that CODIRE packs

// Widths of the first five panels of layouts 1 and 2, in units of k (the last panel takes the rest).
constexpr std::array<std::array<float, kPanelesConfigurados - 1>, 2> kProporciones{{
    {1.1f, 1.8f, 1.8f, 1.6f, 2.7f},
    {1.1f, 0.05f, 2.3f, 2.45f, 3.4f},
}};

// Names whose first six characters make the phase timer write a report line.
constexpr std::array<std::string_view, 5> kFasesInformadas = {"MPSIST", "MPEFDA", "MPAPRO", "MRESTT",
                                                              "TIEMPO"};
constexpr std::size_t kLetrasInformadas = 6;

void registra_en(int unidad, std::initializer_list<fileio::Elemento> elementos) {
    if (unidad > 0) static_cast<void>(fileio::escribe_libre(unidad, elementos));
}
void registra_linea(int unidad, std::string_view linea) {
    if (unidad > 0) static_cast<void>(fileio::escribe_registro(unidad, linea));
}

// A blank text into panels 1 to the panel count.
void limpia_paneles() {
    for (int panel = 1; panel <= datos_ventanas.num_paneles; ++panel) kit::barra_estado_texto(panel, BLANCOS);
}

// Closes the open phase at index i: removes it and, when asked, writes the report line under `nombre`.
void cierra_fase(std::size_t i, float t, std::string_view nombre, bool informa) {
    auto& tf = tiempos_fases;
    const float Te = tf.fases[i].inicio - tf.referencia;  // s
    const float Ts = t - tf.referencia;                   // s
    const auto abiertas = tf.fases.begin() + tf.n_fases;
    std::move(tf.fases.begin() + static_cast<std::ptrdiff_t>(i) + 1, abiertas,
              tf.fases.begin() + static_cast<std::ptrdiff_t>(i));
    --tf.n_fases;
    if (!informa) return;
    const std::string linea = "  *Tiempos* " + rellena(nombre, 8) + " / Te " + fileio::edita_f(Te, 10, 2) +
                              "/ Ts " + fileio::edita_f(Ts, 10, 2) + "/ T. emp. " +
                              fileio::edita_f(Ts - Te, 10, 2) + "/ seg.";
    registra_linea(ficheros.IUEVD, linea);
    registra_linea(ficheros.IUSAL, linea);
}

// The errors-file records of a packer's operation word outside its list, then ERRIRR; returns 1.
int operacion_no_valida(std::string_view rutina, std::string_view operacion) {
    registra_en(ficheros.IUERR, {mensaje_um::kErrorCorto});
    registra_en(ficheros.IUERR, {mensaje_sv::kOperacion, rellena(operacion, 5), mensaje_sv::kNoValida});
    ERRIRR(rutina);
    return 1;
}

// The first n characters of a word, blank padded and upper-cased (MAYUS).
template <std::size_t N>
std::array<char, N> palabra_mayusculas(std::string_view texto) {
    std::array<char, N> p{};
    asigna(p, texto);
    mayus(p);
    return p;
}

}  // namespace

// EscBarraEstado = ESCribe en la BARRA de ESTADO: writes an 80-character text into a panel of the frame.
//   panel  [in] panel number, >= 1 (not used by LIMPIA)
//   modo   [in] TEXTO the text; NUMERO a blank and the number in 10 columns; TEXNUM the text, a blank and
//               the number in 10 columns; LIMPIA blanks every panel 1..panel count; another word: nothing
//   texto  [in] text of any length; its trailing blanks are dropped and it is cut at 80 characters
//   numero [in] the number of NUMERO and TEXNUM
// Blocks:  reads DatosVentanas.num_paneles (LIMPIA).
void EscBarraEstado(int panel, std::string_view modo, std::string_view texto, std::int32_t numero) {
    if (iguales(modo, "LIMPIA")) {
        limpia_paneles();
        return;
    }
    const std::string_view recortado = recorta(texto).substr(0, kAnchoPanel);
    std::string linea;
    if (iguales(modo, "TEXTO"))
        linea = recortado;
    else if (iguales(modo, "NUMERO"))
        linea = " " + fileio::edita_i(numero, kAnchoNumero);
    else if (iguales(modo, "TEXNUM"))
        linea = std::string(recortado) + " " + fileio::edita_i(numero, kAnchoNumero);
    else
        return;
    VERIFICA(panel >= 1, "EscBarraEstado: panel >= 1");
    kit::barra_estado_texto(panel, rellena(linea, kAnchoPanel));
}

// ConfBarraEstado = CONFigura la BARRA de ESTADO: six panels sized to the child-window layout.
//   disposicion [in] 1 or 2. With v = 2 (W1 + W2) div S and k = (v + 1) 9999 div 11, the widths are
//                    1.1k 1.8k 1.8k 1.6k 2.7k -1 (layout 1) or 1.1k 0.05k 2.3k 2.45k 3.4k -1 (layout 2),
//                    each product in single precision and truncated (v = 0: 999 1636 1636 1454 2454 -1)
// Blocks:  reads DatosVentanas (W1, W2, ancho_pantalla S; S <= 0, screen not measured yet: v = 0);
//          sets num_paneles to 6.
// Notes:   every panel is then cleared.
void ConfBarraEstado(int disposicion) {
    VERIFICA(disposicion == 1 || disposicion == 2, "ConfBarraEstado: disposicion 1 o 2");
    const DatosVentanas& d = datos_ventanas;
    const std::int64_t v = d.ancho_pantalla > 0 ? 2 * (std::int64_t{d.W1} + d.W2) / d.ancho_pantalla : 0;
    const float k = static_cast<float>((v + 1) * kBarraCompleta / 11);
    std::array<int, kPanelesConfigurados> anchos{};
    const auto& proporciones = kProporciones[static_cast<std::size_t>(disposicion - 1)];
    std::ranges::transform(proporciones, anchos.begin(), [k](float p) { return static_cast<int>(p * k); });
    anchos.back() = kRestoBarra;
    datos_ventanas.num_paneles = kPanelesConfigurados;
    kit::barra_estado_partes(anchos, kEstiloPanel);
    limpia_paneles();
}

// ConfBarraPartes = CONFigura la BARRA en PARTES: n panels each 9999 div n wide, then cleared.
//   n [in] number of panels, >= 1
// Blocks:  sets DatosVentanas.num_paneles to n, so that clearing reaches every panel.
void ConfBarraPartes(int n) {
    VERIFICA(n >= 1, "ConfBarraPartes: n >= 1");
    const std::vector<int> anchos(static_cast<std::size_t>(n), kBarraCompleta / n);
    datos_ventanas.num_paneles = n;
    kit::barra_estado_partes(anchos, kEstiloPanel);
    limpia_paneles();
}

// FECHORA = FECHa y HORA: the local date and time of the system, to the millisecond.
void FECHORA(std::int32_t& dia, std::int32_t& mes, std::int32_t& anio, std::int32_t& hora,
             std::int32_t& minuto, std::int32_t& segundo, std::int32_t& milisegundo) {
    const os::FechaHora f = os::fecha_hora_local();
    dia = f.dia;
    mes = f.mes;
    anio = f.anio;
    hora = f.hora;
    minuto = f.minuto;
    segundo = f.segundo;
    milisegundo = f.milisegundo;
}

// PITIDO: the kit's beep n times.
// Returns: 1 (the beeps sounded; n <= 0 sounds nothing and also returns 1). The kit's beep reports no
//          failure, so the result is always the success value.
int PITIDO(int n) {
    for (int i = 0; i < n; ++i) kit::pitido();
    return 1;
}

// ESPERA: pauses for trunc(segundos x 1000) milliseconds (single precision).
//   segundos [in] seconds; negative, below 0.001 or not a number: no pause; at most 2^31 - 1 ms
// Returns: the milliseconds paused.
std::int64_t ESPERA(float segundos) {
    const float ms = std::trunc(segundos * 1000.0f);
    if (!(ms >= 1.0f)) return 0;
    const std::int64_t n =
        ms < static_cast<float>(kEsperaMaxima) ? static_cast<std::int64_t>(ms) : kEsperaMaxima;
    os::espera_ms(n);
    return n;
}

// TIEMPOSCPU = TIEMPOS de CPU: times named phases of the run in processor time t.
//   nombre [in] INICIAL: t becomes the reference and no phase is open. TODO: closes every open phase,
//               oldest first, each with a report line named TODO. An open name (8 characters): closes
//               its phase; a closed name: opens a phase that starts at t.
// Blocks:  reads and writes TiemposFases; reads Ficheros (IUEVD, IUSAL, IUERR).
// Notes:   closing a phase whose name begins with MPSIST, MPEFDA, MPAPRO, MRESTT or TIEMPO writes to the
//          evolution file and then to the listing file "  *Tiempos* ", the name (8), " / Te ", Te, "/ Ts ",
//          Ts, "/ T. emp. ", Ts - Te, "/ seg." (times F10.2 in s since the reference: Te the start, Ts
//          now). A 16th phase replaces the 15th after the AVISO records in the errors file.
void TIEMPOSCPU(std::string_view nombre) {
    const float t = static_cast<float>(os::tiempo_cpu());
    auto& tf = tiempos_fases;
    if (iguales(nombre, "INICIAL")) {
        tf.referencia = t;
        tf.n_fases = 0;
        return;
    }
    if (iguales(nombre, "TODO")) {
        while (tf.n_fases > 0) cierra_fase(0, t, "TODO", true);
        return;
    }
    const Texto<8> fase(nombre);
    for (std::size_t i = 0; i < static_cast<std::size_t>(tf.n_fases); ++i) {
        if (tf.fases[i].nombre == fase.vista()) {
            const bool informa = std::ranges::any_of(kFasesInformadas, [&](std::string_view f) {
                return iguales_k(fase.vista(), f, kLetrasInformadas);
            });
            cierra_fase(i, t, fase.vista(), informa);
            return;
        }
    }
    if (tf.n_fases == kMaxFases) {
        registra_linea(ficheros.IUERR, "");
        registra_en(ficheros.IUERR, {mensaje_sv::kAviso});
        registra_en(ficheros.IUERR, {mensaje_sv::kTiemposExcedido});
        registra_en(ficheros.IUERR, {mensaje_sv::kPosibleError, fase.vista()});
        tf.fases[kMaxFases - 1] = {fase, t};
        return;
    }
    tf.fases[static_cast<std::size_t>(tf.n_fases++)] = {fase, t};
}

// PROGRESO: p = 100 hechos / total; when p >= ultimo + 1 the evolution file receives "+ realizado ",
// p (F6.2) and " %", and ultimo becomes p.
//   total [in] > 0 (otherwise nothing is done); hechos [in]; ultimo [in,out] the per cent last reported
void PROGRESO(float total, float hechos, float& ultimo) {
    if (!(total > 0.0f)) return;
    const float p = 100.0f * hechos / total;
    if (!(p >= ultimo + 1.0f)) return;
    registra_linea(ficheros.IUEVD, "+ realizado " + fileio::edita_f(p, 6, 2) + " %");
    ultimo = p;
}

// CRONO = CRONOmetro: a stopwatch in processor time.
//   modo [in] first six characters, upper-cased: INICIO starts it; TIEMPO gives the time e since the
//             start; another word does nothing
//   horas, minutos, segundos, milisegundos [out] (TIEMPO) e split into whole hours, minutes of the
//             rest, seconds of what remains and milliseconds of the fraction left
// Blocks:  reads and writes Cronometro.
void CRONO(std::string_view modo, std::int32_t& horas, std::int32_t& minutos, std::int32_t& segundos,
           std::int32_t& milisegundos) {
    const auto palabra = palabra_mayusculas<6>(modo);
    const std::string_view p(palabra.data(), palabra.size());
    if (p == "INICIO") {
        cronometro.inicio = static_cast<float>(os::tiempo_cpu());
        return;
    }
    if (p != "TIEMPO") return;
    float r = static_cast<float>(os::tiempo_cpu()) - cronometro.inicio;  // s
    horas = static_cast<std::int32_t>(r / 3600.0f);
    r -= 3600.0f * static_cast<float>(horas);
    minutos = static_cast<std::int32_t>(r / 60.0f);
    r -= 60.0f * static_cast<float>(minutos);
    segundos = static_cast<std::int32_t>(r);
    milisegundos = static_cast<std::int32_t>(1000.0f * (r - static_cast<float>(segundos)));
}

// CODI2E = CODIfica 2 Enteros: packs or unpacks two integers with their signs.
//   e1, e2 [in,out] COD_4: |e1| <= 9, |e2| <= 9999, read; DEC_4: written
//   codigo [in,out] COD_4: 10000 (|e1| + 10 f) + |e2|, f the sign code 1..4; DEC_4: read
//   operacion [in] COD_4, DEC_4; COD_1..COD_3 and DEC_1..DEC_3 change nothing
// Returns: 0 done; 1 an operation word outside the list, or values out of range: records in the errors
//          file and ERRIRR "CODI2E", outputs unchanged.
// Notes:   the code keeps one decimal digit of e1, so larger magnitudes are refused.
int CODI2E(std::int32_t& e1, std::int32_t& e2, std::int32_t& codigo, std::string_view operacion) {
    if (iguales(operacion, "COD_4")) {
        if (e1 < -9 || e1 > 9 || e2 < -9999 || e2 > 9999) {
            registra_en(ficheros.IUERR, {mensaje_um::kErrorCorto});
            registra_en(ficheros.IUERR, {mensaje_sv::kEnterosOperacion, operacion});
            registra_en(ficheros.IUERR, {"e1=", e1, " e2=", e2});
            registra_en(ficheros.IUERR, {mensaje_sv::kRango2E});
            ERRIRR("CODI2E");
            return 1;
        }
        const std::int32_t f = e1 >= 0 ? (e2 >= 0 ? 1 : 2) : (e2 >= 0 ? 3 : 4);
        codigo = 10000 * (std::abs(e1) + 10 * f) + std::abs(e2);
        return 0;
    }
    if (iguales(operacion, "DEC_4")) {
        const std::int32_t f = codigo / 100000;
        const std::int32_t r = codigo - 100000 * f;
        e1 = (f == 3 || f == 4) ? -(r / 10000) : r / 10000;
        e2 = (f == 2 || f == 4) ? -(r % 10000) : r % 10000;
        return 0;
    }
    constexpr std::array<std::string_view, 6> kSinEfecto = {"COD_1", "COD_2", "COD_3",
                                                            "DEC_1", "DEC_2", "DEC_3"};
    if (std::ranges::any_of(kSinEfecto, [&](std::string_view w) { return iguales(operacion, w); })) return 0;
    return operacion_no_valida("CODI2E", operacion);
}

// CODIRE = CODIfica un REal: a real held in an integer with 10^-7 resolution.
//   valor  [in,out] CODIF: |valor| <= 21.47, read; DECOD: codigo / 10^8, written
//   codigo [in,out] CODIF: 10 x round(valor x 10^7), halves away from zero; DECOD: read
//   operacion [in] CODIF or DECOD
// Returns: 0 done; 1 an operation word outside the list, or a value out of range (or not a number):
//          records in the errors file and ERRIRR "CODIRE", outputs unchanged.
int CODIRE(double& valor, std::int32_t& codigo, std::string_view operacion) {
    if (iguales(operacion, "CODIF")) {
        if (!(std::abs(valor) <= kRealMaximo)) {
            registra_en(ficheros.IUERR, {mensaje_um::kErrorCorto});
            registra_en(ficheros.IUERR, {mensaje_sv::kRealOperacion, operacion});
            registra_en(ficheros.IUERR, {"valor=", valor});
            registra_en(ficheros.IUERR, {mensaje_sv::kRangoRE});
            ERRIRR("CODIRE");
            return 1;
        }
        codigo = 10 * static_cast<std::int32_t>(std::round(valor * 1.0e7));
        return 0;
    }
    if (iguales(operacion, "DECOD")) {
        valor = codigo / 1.0e8;
        return 0;
    }
    return operacion_no_valida("CODIRE", operacion);
}

// CODI4E = CODIfica 4 Enteros: packs or unpacks four values in base 10 (COD_1, DEC_1) or 100 (COD_2,
// DEC_2): code = e1 b^3 + e2 b^2 + e3 b + e4.
//   e1..e4 [in,out] packing: each 0..b-1, read; unpacking: written
//   codigo [in,out] packing: written; unpacking: read
// Returns: 0 done; 1 an operation word outside the list (records in the errors file), or a value out of
//          range (a record in the errors file, three in the listing file): ERRIRR "CODI4E", outputs
//          unchanged.
int CODI4E(std::int32_t& e1, std::int32_t& e2, std::int32_t& e3, std::int32_t& e4, std::int32_t& codigo,
           std::string_view operacion) {
    struct Base {
        std::string_view codifica, decodifica;
        std::int32_t b;  // 10 or 100
        std::string_view rango;
    };
    constexpr std::array<Base, 2> kBases = {
        {{"COD_1", "DEC_1", 10, mensaje_sv::kRango4E1}, {"COD_2", "DEC_2", 100, mensaje_sv::kRango4E2}}};
    for (const Base& base : kBases) {
        const std::int32_t b = base.b, b2 = b * b, b3 = b2 * b;
        if (iguales(operacion, base.codifica)) {
            const std::array<std::int32_t, 4> e = {e1, e2, e3, e4};
            if (std::ranges::any_of(e, [b](std::int32_t x) { return x < 0 || x >= b; })) {
                registra_en(ficheros.IUERR, {mensaje_um::kErrorCorto});
                registra_en(ficheros.IUSAL, {mensaje_sv::kEnteros});
                registra_en(ficheros.IUSAL, {"e1=", e1, " e2=", e2, " e3=", e3, " e4=", e4});
                registra_en(ficheros.IUSAL, {base.rango});
                ERRIRR("CODI4E");
                return 1;
            }
            codigo = b3 * e1 + b2 * e2 + b * e3 + e4;
            return 0;
        }
        if (iguales(operacion, base.decodifica)) {
            e1 = codigo / b3;
            e2 = codigo % b3 / b2;
            e3 = codigo % b2 / b;
            e4 = codigo % b;
            return 0;
        }
    }
    return operacion_no_valida("CODI4E", operacion);
}

// codi5e = CODIfica 5 Enteros: packs or unpacks five decimal digits, code = d1 d2 d3 d4 d5.
//   d1..d5 [in,out] CODI: read (0..9; a larger digit is warned about and packed all the same); DECO:
//                   d1 = code div 10000, then the thousands, hundreds, tens and units digits
//   codigo [in,out] CODI: written; DECO: read
//   operacion [in] its first four characters, upper-cased: CODI or DECO
// Returns: 0 done; 1 another word ("Operación no válida en codi5e", ATENCION_NoA), or a code that would
//          not fit 32 bits (after the digit warning; the code unchanged).
int codi5e(std::int32_t& d1, std::int32_t& d2, std::int32_t& d3, std::int32_t& d4, std::int32_t& d5,
           std::int32_t& codigo, std::string_view operacion) {
    const auto palabra = palabra_mayusculas<4>(operacion);
    const std::string_view p(palabra.data(), palabra.size());
    if (p == "CODI") {
        const std::array<std::int32_t, 5> d = {d1, d2, d3, d4, d5};
        const std::int64_t c = 10000LL * d1 + 1000LL * d2 + 100LL * d3 + 10LL * d4 + d5;
        const bool cabe =
            c >= std::numeric_limits<std::int32_t>::min() && c <= std::numeric_limits<std::int32_t>::max();
        if (!cabe || std::ranges::any_of(d, [](std::int32_t x) { return x > 9; }))
            AVISOS(kModoAtencionNoA, mensaje_sv::kCodi5eDigito);
        if (!cabe) return 1;
        codigo = static_cast<std::int32_t>(c);
        return 0;
    }
    if (p == "DECO") {
        d1 = (codigo - codigo % 10000) / 10000;
        d2 = (codigo % 10000 - codigo % 1000) / 1000;
        d3 = (codigo % 1000 - codigo % 100) / 100;
        d4 = (codigo % 100 - codigo % 10) / 10;
        d5 = codigo % 10;
        return 0;
    }
    AVISOS(kModoAtencionNoA, mensaje_sv::kCodi5eOperacion);
    return 1;
}

}  // namespace store
