// app/dialogos_analisis.h: the dialogs of the analysis model and its display: the general parameters
// (128), the analysis types and options (139), the progress of the incremental non-linear analysis (140),
// the summary of the analysis data (104), the deformed shape (124), the display attributes (168) and the
// calculator (136). Included through app/app.h.
//
// Conventions
// - Each dialog is a resource table in code, registered by number each time its routine runs. Positions
//   are screen pixels from the frame's geometry: CL, CT the screen position of the frame's client area,
//   W its width.
// - All but the summary (modal) run their own loop on the window thread: select the dialog, take the
//   next message (without waiting, except the attributes dialog), hand redraws (kind 7) to the
//   child-window handler, and act on their own controls. The frame's close request (kind 9) ends their
//   loops with the state word -1, so that the main loop shuts the program down; the progress dialog
//   hands it, as every message not its own, to the main handler and then ends with the state word 1.
// - The progress dialog's buttons answer the analysis through the state word IESTADO: 0 go on, -2 leave
//   the dialog and run to the end, 1 finish, 3 cancel (analysis/no_lineal.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/kit/kit.h"

namespace app {

// Dialogs and their commands
inline constexpr int kDialogoParametrosGenerales = 128;    // "Parámetros generales y variables"
inline constexpr int kDialogoTiposAnalisis = 139;          // "Tipos y opciones de análisis"
inline constexpr int kDialogoAnalisisNoLineal = 140;       // "Análisis No Lineal Incremental"
inline constexpr int kDialogoResumenAnalisis = 104;        // "Resumen de Datos de Análisis"
inline constexpr int kDialogoDeformada = 124;              // "Deformada de la estructura"
inline constexpr int kDialogoVisualizarAtributos = 168;    // "Visualizar atributos"
inline constexpr int kDialogoCalculadora = 136;            // "Calculadora"
inline constexpr int kPlantillaParametrosGenerales = 129;  // column template of grid 1200
inline constexpr int kOrdenParametrosGenerales = 40075;
inline constexpr int kOrdenTiposAnalisis = 40208;
inline constexpr int kOrdenResumenAnalisis = 40157;
inline constexpr int kOrdenDeformada = 40116;
inline constexpr int kOrdenVisualizarAtributos = 40335;
inline constexpr int kOrdenCalculadora = 40200;

// The pages of the attributes dialog's tab control 1205, in order.
inline constexpr int kPaginaModelo = 170, kPaginaPerfiles = 156, kPaginaCargas = 169, kPaginaEstructura = 153,
                     kPaginaElementosFinitos = 171;

// EstadoDialogoNoLineal: what the progress dialog of the non-linear analysis keeps between its calls.
struct EstadoDialogoNoLineal {
    std::int32_t NITER = 0, NITLIM = 0;      // iteration and last iteration kept at "ABRIR" ("Cancelar")
    std::int32_t NINCR = 0, NINCLIM = 0;     // increment and last increment kept at "ABRIR"
    std::int32_t grafico_abierto = 0;        // 1 while the dialog has the evolution graph open
    std::int32_t iteraciones_dibujadas = 0;  // iterations the evolution graph shows
};
extern EstadoDialogoNoLineal estado_dialogo_no_lineal;

// --- dialogos_analisis.cpp ---
// dia_ParametrosGenerales = DIAlogo PARAMETROS GENERALES: the general parameters in a sortable grid (128).
void dia_ParametrosGenerales();
// dia_TiposAnalisis = DIAlogo TIPOS de ANALISIS: the analysis type and its options (139).
void dia_TiposAnalisis();
// dia_ResumenAnalisis = DIAlogo RESUMEN del ANALISIS: the model's sizes (104, modal).
void dia_ResumenAnalisis();

// --- dialogo_no_lineal.cpp ---
// dia_AnalisisNoLineal = DIAlogo ANALISIS NO LINEAL: the progress of the incremental analysis (140);
// 0 while the analysis is to go on.
int dia_AnalisisNoLineal(std::string_view modo, std::string_view titulo);

// --- dialogos_visualizacion.cpp ---
// dia_Deformada = DIAlogo DEFORMADA: the deformed-shape factor by a track bar and a spinner (124).
void dia_Deformada(std::string_view modo, int minimo, int maximo);
// dia_VisualizarAtributos = DIAlogo VISUALIZAR ATRIBUTOS: the display switches on five pages (168).
void dia_VisualizarAtributos();

// --- calculadora.cpp ---
// dia_Calculadora = DIAlogo CALCULADORA: expressions over the general parameters (136).
void dia_Calculadora();
// resultado_calculadora: the text the calculator shows for an expression: its value in the general form
// of 7 significant digits, lower case, trimmed; "error" when it cannot be evaluated.
[[nodiscard]] std::string resultado_calculadora(std::string_view expresion);

// --- dialogos_analisis.cpp: what the loops of these dialogs share ---
// The frame's client area on the screen: CL, CT its top-left corner, W its width (pixels).
struct GeometriaMarco {
    int CL = 0, CT = 0, W = 0;
};
[[nodiscard]] GeometriaMarco geometria_marco();
// sin_blancos: the text without its leading and trailing blanks (the dialogs' "trimmed" texts).
[[nodiscard]] std::string_view sin_blancos(std::string_view texto);
// lee_mensaje_dialogo: selects the dialog and takes the next message without waiting; when none is
// waiting it sleeps until the user or a timer does something (kit::espera_actividad), so that an open
// dialog costs no processor time while nothing happens. Every dialog loop that polls reads through it.
// Returns the message's kind, 0 none.
[[nodiscard]] int lee_mensaje_dialogo(int dialogo, kit::Mensaje& mensaje);

// --- dialogos_analisis.cpp ---
// OrdenDialogosAnalisis = ORDENes de los DIALOGOS de ANALISIS: runs 40075, 40208, 40157, 40116 (with
// DialogoDeformada on around the dialog), 40335 and 40200; false for any other command.
bool OrdenDialogosAnalisis(int orden);

}  // namespace app
