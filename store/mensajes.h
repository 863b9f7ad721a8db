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
// After the tenth counted message no box is shown and every message goes to the warnings file; the
// window shows at most kMaxAvisosPorTipo messages of one kind per load. Without a display (echo on) a
// message the window shows and no box shows is also written to the standard error. Past
// 1000 counted messages (or 5 under AVISOSF/AVISOST) the program ends through fin_programa with a
// non-zero status after the "Fin del programa" box.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/texto.h"

namespace fileio {
class CopiaRegistros;
}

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

// Exit statuses of a batch run (without a display; listed in README). The run keeps the first failure
// (anota_salida); an irrecoverable error replaces any other.
inline constexpr int kSalidaCorrecta = 0;       // the model loaded and every command run succeeded
inline constexpr int kSalidaSinModelo = 2;      // the model file is missing or is no model file
inline constexpr int kSalidaLectura = 3;        // the model data could not be read
inline constexpr int kSalidaAnalisis = 4;       // the analysis failed
inline constexpr int kSalidaIrrecuperable = 5;  // an irrecoverable error (ERRIRR)
inline constexpr int kSalidaNoConvergida = 7;   // an optimisation stopped without converging
// The script (PONTREK_GUION) cannot be read, or one of its lines was refused: the status of a model
// that cannot be loaded.
inline constexpr int kSalidaGuion = kSalidaSinModelo;
// Statuses of the program-exit function: both end the program as an irrecoverable error.
inline constexpr int kSalidaDemasiadosAvisos = kSalidaIrrecuperable;  // the message limits were passed
inline constexpr int kSalidaVerificacion = kSalidaIrrecuperable;      // a VERIFICA condition failed (a bug)

// anota_salida: records a failure's exit status in EstadoGeneral.salida: the first one stays, except
// that kSalidaIrrecuperable replaces any other. An analysis that failed because a file it writes was
// refused (EstadoGeneral.escritura_rechazada) is no kSalidaAnalisis: the file is named (status 3).
void anota_salida(int codigo);

// escritura_rechazada: whether the system refused to write the file (its name as its writer opened it, or
// the file connected to the unit) and the program has not named it yet (fileio::escritura_fallida). When
// it did, the current command stops on it: EstadoGeneral.escritura_rechazada := 1. The writer then shows
// nothing of its own and returns its failure; while the mark stands ERRIRR shows nothing and the analysis
// road stops. The program names the file once, with the system's reason, after the command (status 3),
// and clears the mark.
[[nodiscard]] bool escritura_rechazada(std::string_view archivo);
[[nodiscard]] bool escritura_rechazada(int unidad);
// falla_escritura: a file (by name or unit) its writer could not write: ERRIRR for the routine, which shows
// nothing when the system refused the file (escritura_rechazada: the program names it).
void falla_escritura(std::string_view rutina, std::string_view archivo);
void falla_escritura(std::string_view rutina, int unidad);

// Messages of one kind (their first line, digits aside) that the messages window shows in one load;
// the rest are counted and told by one line (mensajes.cpp).
inline constexpr int kMaxAvisosPorTipo = 100;
// reinicia_cuenta_avisos: a new load: every kind starts from 0, and the causes of warnings noted element by
// element (aviso_repetido, store/lineas_mensaje.h) are forgotten.
void reinicia_cuenta_avisos();
// escribe_avisos_omitidos: for each kind with messages past the limit, one line to the messages window
// (and the console echo) that counts them; the counts start again.
void escribe_avisos_omitidos();

// Menu commands that open the log files, made active when a message is written to them.
inline constexpr int kComandoAbreErrores = 40158;
inline constexpr int kComandoAbreAvisos = 40037;
inline constexpr int kComandoAbreEvolucion = 40082;

// No message text is ever cut: a line longer than the columns shown goes on over the next lines
// (parte_linea, store/lineas_mensaje.h), in the window, the boxes, the log files and the console echo
// alike; avisos_lineas there shows lines longer than 80 characters.
// AVISOSL = AVISOS en Lineas: shows lines 1..min(nlin,24) wrapped and padded to min(ncol,79) columns
// (lines past the end of `lineas` read as blanks).
void AVISOSL(std::string_view modo, std::span<const Texto<80>> lineas, int ncol, int nlin);
// AVISOS: one text of any length, wrapped at 79 columns, then as AVISOSL.
void AVISOS(std::string_view modo, std::string_view texto);
// AVISOSF = AVISOS Fatales: AVISOSL, then the fatal-error and limit handling.
void AVISOSF(std::string_view modo, std::span<const Texto<80>> lineas, int ncol, int nlin);
// AVISOST = AVISOS fatales de un Texto: AVISOSF for one text of any length.
void AVISOST(std::string_view modo, std::string_view texto);
// une_lineas: the first n lines, each wrapped at min(ancho, 80) characters (parte_linea), joined by
// CR LF (none after the last).
[[nodiscard]] std::string une_lineas(std::span<const std::string> lineas, int ancho, int n);
// pregunta_si_no: the lines (as une_lineas) in the kit's box with the Yes and No buttons, the question
// icon and Yes as default. respuesta: 1 for "Sí", else 0. Returns the box's answer (1 "Sí", 2 "No", 0 its
// close box).
int pregunta_si_no(std::span<const std::string> lineas, int ancho, int n, std::int32_t& respuesta,
                   std::string_view titulo);
// ERRIRR = ERRor IRRecuperable: logs and shows who failed, resets nError to -1, sets IESTADO to 1.
// While the command stops on a refused file (escritura_rechazada), or while a caller takes the failure as
// a result of its own (ErroresContenidos), only nError and IESTADO are set.
void ERRIRR(std::string_view rutina);
// ErroresContenidos: while one lives, a routine's irrecoverable error is no failure of the run: the caller
// takes it as a result (a section check that cannot converge gives a violated restriction) and puts
// IESTADO and nError back. The routine's own records in the errors file stay.
class ErroresContenidos {
  public:
    ErroresContenidos();
    ~ErroresContenidos();
    ErroresContenidos(const ErroresContenidos&) = delete;
    ErroresContenidos& operator=(const ErroresContenidos&) = delete;
};
// muestra_causa: the cause of a failure that its routines wrote to the errors file and showed to nobody (the
// element, the node, the point, the routine's message and the trailers of the steps above it): the records
// of the copy that are not blank, in an "Error" box (ERROR_NoA; without a display, on the standard error).
// Past 20 records the box counts the rest and names the errors file. Nothing is shown for no records.
void muestra_causa(const fileio::CopiaRegistros& copia);
// PASAPOR = PASA POR: traces the passage through a routine (level 1 or less: shown with SEGUIR).
void PASAPOR(std::string_view rutina, int nivel);

// Reports a broken invariant (a bug): a record with the condition, file and line in the errors file,
// ERRIRR with the routine, then fin_programa(kSalidaVerificacion).
[[noreturn]] void falla_verificacion(std::string_view rutina, std::string_view condicion,
                                     std::string_view que, std::string_view archivo, int linea);

}  // namespace store

// VERIFICA(cond, "what must hold"): checks a condition that only a bug can break.
#define VERIFICA(cond, que)                                                                 \
    do {                                                                                    \
        if (!(cond)) ::store::falla_verificacion(__func__, #cond, que, __FILE__, __LINE__); \
    } while (0)
