// app/tablas.h: the result and model tables: the analysis results tables (dialog 130), the node and
// element result dialogs (127, 126), the matrices dialog (166), the model data tables (123) and the data
// display options (202), with the grid sort poll and the table output. Included through app/app.h.
//
// Conventions
// - Each dialog is a resource table in code, registered by number each time its routine runs; its grids'
//   column templates are registered with it. Grids are read-only. Captions are label fields numbered
//   from 29001 up, unique within their dialog, since the kit addresses every field by its number.
// - Result dialogs run their own loop: select the dialog, read the next message without waiting; a
//   redraw goes to the child-window handler, a field change refills, "Salir" or 2 unloads and returns.
// - Table output goes to the results folder DIRRES: DIRRES + stem + "_" + table name + ".rst" / ".html";
//   the stem is the problem identifier IDPR made safe (nombre_archivo_seguro). A save that fails says so
//   (ATENCION) and names the path; "Guardado en: " follows only a save that succeeded.
// - Grids never get more rows than they hold: a range that would give more is cut and the user is told
//   (kRangoRecortado).
// - The routines return 0 when the dialog was closed, 1 when a model query failed (IESTADO 1; the
//   dialog is unloaded).
#pragma once

#include <array>
#include <string_view>

#include "platform/kit/kit.h"

namespace app {

// Dialogs and their commands
inline constexpr int kDialogoResultadosAnalisis = 130;
inline constexpr int kDialogoResultadosNudos = 127;
inline constexpr int kDialogoResultadosElementos = 126;
inline constexpr int kDialogoMatrices = 166;
inline constexpr int kDialogoDatosModelo = 123;
inline constexpr int kDialogoOpcionesDatos = 202;
inline constexpr int kOrdenTablasAnalisis = 40185;
inline constexpr int kOrdenTablasNudos = 20004;
inline constexpr int kOrdenTablasElementos = 20003;
inline constexpr int kOrdenMatrices = 40333;
inline constexpr int kOrdenDatosModelo = 40191;
inline constexpr int kOrdenOpcionesDatos = 20018;

// The quantities a model drawing colours its elements by: the sixteen section quantities (positions of
// IndicePropiedad) and the six material quantities (IndiceMaterial), as the lists of dialogs 202 and 168
// offer them.
inline constexpr std::array<std::string_view, 16> kMagnitudesPropiedad{
    "A", "Ay", "Az", "Ix", "Iy", "Iz", "Iyz", "Wx", "Wy", "Wz", "Im", "In", "b", "h", "De", "et"};
inline constexpr std::array<std::string_view, 6> kMagnitudesMaterial{"E", "G", "Nu", "Rho", "Alfa", "SigP"};

inline constexpr int kColorRojo = 255;  // kit RGB words
inline constexpr int kColorAzul = 16711680;
inline constexpr int kColorNegro = 0;
inline constexpr double kPausaOrdena = 0.05;  // seconds the sort poll pauses

namespace mensaje_tablas {
inline constexpr std::string_view kGuardado = "Guardado en: ";                   // INFORMACION_NoA, + path
inline constexpr std::string_view kNoGuardado = "No se ha podido guardar en: ";  // ATENCION_NoA, + path
inline constexpr std::string_view kImpreso = "Impreso en: ";  // INFORMACION_NoA, + the file or printer
inline constexpr std::string_view kNoImpreso =
    "No se ha podido imprimir la tabla: ";  // ATENCION_NoA, + title
// ATENCION_NoA: a range cut so that its table fits its grid: + table + kFilasMaximas + rows
inline constexpr std::string_view kRangoRecortado = "Rango reducido para la tabla ";
inline constexpr std::string_view kFilasMaximas = ": máximo de filas ";
}  // namespace mensaje_tablas

// --- salida_tabla.cpp: table output and the grid sort poll ---
// SalidaTabla = SALIDA de TABLA: a rectangle of a grid printed ("Imprimir"), saved as text ("Guardar")
// or as HTML ("GuardarHTML") into the results folder.
void SalidaTabla(std::string_view modo, int dialogo, int rejilla, int columna1, int columna2, int fila1,
                 int fila2, std::string_view titulo, std::string_view archivo);
// informa_impresion: "Impreso en: " + the file or printer that received the print job just done, in a
// message and on the standard output.
void informa_impresion();
// ruta_tabla: the path of a saved table: DIRRES + stem + "_" + name (trailing blanks dropped) + extension.
[[nodiscard]] std::string ruta_tabla(std::string_view archivo, std::string_view extension);
// OrdenaTabla = ORDENA TABLA: the sort poll of a grid; rehacer 1 when the whole grid is selected.
void OrdenaTabla(kit::IdRejilla rejilla, int filas, int columnas, int& contador, int& rehacer);

// --- resultados_analisis.cpp ---
// dia_ResultadosAnalisis = DIAlogo RESULTADOS del ANALISIS: the seven results tables (dialog 130).
int dia_ResultadosAnalisis();

// --- resultados_nudos.cpp, resultados_elementos.cpp ---
// dia_ResultadosNudos: displacements and nodal forces of one node in one case (dialog 127).
int dia_ResultadosNudos(int nudo);
// dia_ResultadosElementos: end forces and end stresses of one bar in one case (dialog 126).
int dia_ResultadosElementos(int elemento);

// --- matrices.cpp ---
// dia_Matrices = DIAlogo MATRICES: element and structure matrices and load vectors (dialog 166).
int dia_Matrices();

// --- datos_modelo.cpp ---
// dia_DatosModelo: the model data tables (dialog 123).
int dia_DatosModelo();
// dia_OpcionesDatosModelo: the model datum the model window colours (dialog 202).
void dia_OpcionesDatosModelo();

// --- tablas_ordenes.cpp ---
// OrdenTablas = ORDENes de TABLAS: runs commands 40185, 20004, 20003, 40333, 40191 and 20018; false for
// any other command.
bool OrdenTablas(int orden);

}  // namespace app
