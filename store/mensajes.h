// store/mensajes.h: user messages, the irrecoverable-error exit and VERIFICA.
//
// A caller fills a message line (LineaMensaje) or up to seven lines (TextoMensajes) and calls a message
// routine with a mode word. The mode decides the box (title, icon), the log file and whether the
// messages window gets the text:
//   SEGUIR        window, no box, warnings file, not counted
//   ERROR         window, box "Error" (1), errors file, counted
//   ATENCION      window, box "Atención" (3), warnings file, counted
//   INFORMACION   window, box "Información" (4), warnings file, counted
//   each also as <mode>_NoA: the same without the messages window
//   IFEVD, IFAVS, IFERR (first five characters): evolution, warnings or errors file only, not counted
//   any other word: window unless it holds "_NoA", box "Error" with the invalid-mode text, errors file,
//   counted
// After the tenth counted message no box is shown and every message goes to the warnings file; past
// 1000 counted messages (or 5 under AVISOSF/AVISOST) the program ends through fin_programa with a
// non-zero status after the "Fin del programa" box.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "store/texto.h"

namespace store {

// An 80-character scratch line followed by seven message lines, contiguous (lineas[1] is line 1).
struct TextoMensajes {
    std::array<Texto<80>, 8> lineas;
    // TEXMEN = TEXto de MENsajes: lines 1 to 7, as passed to AVISOSL and AVISOSF.
    [[nodiscard]] std::span<const Texto<80>, 7> TEXMEN() const { return std::span(lineas).subspan<1, 7>(); }
    void blanquea() { lineas.fill(Texto<80>{}); }
};
extern TextoMensajes texto_mensajes;

// One 80-character line for one-line messages (LINMEN).
struct LineaMensaje {
    Texto<80> LINMEN;
};
extern LineaMensaje linea_mensaje;

// Limits of the message routines (never written).
struct AvisosLimites {
    std::int32_t MAXAVISOSF = 5;  // counted messages that AVISOSF and AVISOST allow
    std::int32_t MAXAVISOS = 10;  // counted messages shown in boxes
};
inline constexpr AvisosLimites avisos_limites{};

// Exit statuses of the program-exit function.
inline constexpr int kSalidaDemasiadosAvisos = 2;  // the message limits were passed
inline constexpr int kSalidaVerificacion = 3;      // a VERIFICA condition failed (a bug)

// Menu commands that open the log files, made active when a message is written to them.
inline constexpr int kComandoAbreErrores = 40158;
inline constexpr int kComandoAbreAvisos = 40037;
inline constexpr int kComandoAbreEvolucion = 40082;

// AVISOSL = AVISOS en Lineas: shows lines 1..min(nlin,24) cut or padded to min(ncol,79) columns
// (lines past the end of `lineas` read as blanks).
void AVISOSL(std::string_view modo, std::span<const Texto<80>> lineas, int ncol, int nlin);
// AVISOS: one text of any length, cut into lines of 80 characters, then as AVISOSL.
void AVISOS(std::string_view modo, std::string_view texto);
// AVISOSF = AVISOS Fatales: AVISOSL, then the fatal-error and limit handling.
void AVISOSF(std::string_view modo, std::span<const Texto<80>> lineas, int ncol, int nlin);
// AVISOST = AVISOS fatales de un Texto: AVISOSF for one text of up to 80 characters.
void AVISOST(std::string_view modo, std::string_view texto);
// ERRIRR = ERRor IRRecuperable: logs and shows who failed, resets nError to -1, sets IESTADO to 1.
void ERRIRR(std::string_view rutina);
// PASAPOR = PASA POR: traces the passage through a routine (level 1 or less: shown with SEGUIR).
void PASAPOR(std::string_view rutina, int nivel);

// Reports a broken invariant (a bug): a record with the condition, file and line in the errors file,
// ERRIRR with the routine, then fin_programa(kSalidaVerificacion).
[[noreturn]] void falla_verificacion(std::string_view rutina, std::string_view condicion,
                                     std::string_view que, std::string_view archivo, int linea);

}  // namespace store

// VERIFICA(cond, "what must hold"): checks a condition that only a bug can break.
#define VERIFICA(cond, que)                                                           \
    do {                                                                              \
        if (!(cond)) ::store::falla_verificacion(__func__, #cond, que, __FILE__, __LINE__); \
    } while (0)
