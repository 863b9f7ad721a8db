// app/app.h: the application frame (the header other folders and the tests include).
//
// Index
//   carpetas.h  the program's folders, output file names and units; the configuration file and the
//               recent model files (configuracion.cpp, carpetas.cpp)
//   programa.h  the main program and main loop, message handling, start-up and shutdown, and the
//               stand-ins of the frame's parts still to come (programa.cpp, mensajes_ventana.cpp,
//               arranque.cpp, pendientes.cpp)
//   marco.h     the frame and child windows, the menu command dispatcher, item states, toolbars,
//               mouse modes and the menu resources (marco.cpp, ordenes.cpp, estados_menu.cpp,
//               recursos_menus.cpp)
//   carga_modelo.h  loading a model and the run commands: analysis, listings, optimisation orders,
//               stress maps with laws, stop (carga_modelo.cpp, analisis.cpp)
//   tablas.h    the result and model tables and their output (salida_tabla.cpp, resultados_analisis.cpp,
//               resultados_nudos.cpp, resultados_elementos.cpp, matrices.cpp, datos_modelo.cpp,
//               tablas_ordenes.cpp)
//   editores.h  the editor windows, the file and folder dialogs and the commands that open editors
//               (editores.cpp, editores_ordenes.cpp)
//   dialogos_analisis.h  the dialogs of the analysis model and its display: general parameters,
//               analysis types, non-linear progress, data summary, deformed shape, display attributes
//               and the calculator (dialogos_analisis.cpp, dialogo_no_lineal.cpp,
//               dialogos_visualizacion.cpp, calculadora.cpp)
//   (below)     the files, windows, tools and help commands (ordenes_archivos.cpp)
//   herramientas.h  the catalogue browsers and the budget, with the section pictures
//               (catalogos_dialogos.cpp, presupuesto.cpp, mapas_secciones.cpp, herramientas_ordenes.cpp)
//   below       the optimisation dialogs and the text and question services (dialogos_optimizacion.cpp,
//               dialogos_texto.cpp)
// The drawing settings (view3d::AjustesDibujo), the mouse and selection state (view3d::SeleccionRaton)
// and the model windows (view3d::VentanasModelo) belong to the 3-D view, the lowest library that reads
// them; the frame reads, writes and resets the one block of each under the names below.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/carga_modelo.h"
#include "app/carpetas.h"
#include "app/dialogos_analisis.h"
#include "app/editores.h"
#include "app/herramientas.h"
#include "app/marco.h"
#include "app/programa.h"
#include "app/tablas.h"
#include "store/texto.h"
#include "view3d/view3d.h"

namespace app {
using view3d::ajustes_dibujo;
using view3d::AjustesDibujo;
using view3d::seleccion_raton;
using view3d::SeleccionRaton;
using view3d::ventanas_modelo;
using view3d::VentanasModelo;
}  // namespace app

namespace app {

// ---------------------------------------------------------------------------------------------------
// Optimisation dialogs; text, progress and question services
// ---------------------------------------------------------------------------------------------------
inline constexpr int kDialogoStressRatio = 109;  // "Parámetros de Stress-Ratio" (modal)
inline constexpr int kDialogoDatosOptim = 122;   // "Resumen de datos de optimización" (modal)
inline constexpr int kDialogoModelosAG = 113;    // "Representación de modelos de Algoritmos Genéticos"
inline constexpr int kDialogoTexto = 107;        // "Texto" (semi-modeless)
inline constexpr int kOrdenParametrosStressRatio = 40052;
inline constexpr int kOrdenDatosOptim = 40093;
inline constexpr int kOrdenModelosAG = 40008;

// --- dialogos_optimizacion.cpp ---
// dia_ParametrosStressRatio = DIAlogo de PARAMETROS del STRESS-RATIO: the seven settings (dialog 109).
void dia_ParametrosStressRatio();
// dia_DatosOptim = DIAlogo de DATOS de OPTIMizacion: the loaded design problem in figures (dialog 122).
void dia_DatosOptim();
// dia_ModelosAG = DIAlogo de MODELOS de Algoritmos Genéticos: replays chosen designs (dialog 113).
void dia_ModelosAG();
// OrdenDialogosOptimizacion: runs commands 40052 and 40093; false for any other.
bool OrdenDialogosOptimizacion(int orden);

// --- dialogos_texto.cpp ---
// DiaTexto = DIAlogo de TEXTO: "ABRIR", "SEGUIR", "ESPERAR", "CERRAR" the text dialog 107.
void DiaTexto(std::string_view modo, std::string_view titulo, std::span<const std::string> lineas, int ancho,
              int n);
// PreguntaSiNo = PREGUNTA SI o NO: respuesta 1 for "Sí", else 0; returns the box's answer.
int PreguntaSiNo(std::span<const std::string> lineas, int ancho, int n, std::int32_t& respuesta);

// ---------------------------------------------------------------------------------------------------
// Files, windows, tools and help commands (ordenes_archivos.cpp)
// - Saved images: images folder + the problem title made safe as output names are (letters, digits,
//   "_", "-"; others "_"; the output files' stem when blank) + "_" + the image counter in six digits +
//   ".png". The counter (CiclosResultados.contador_imagenes) counts both save commands and restarts at
//   every load.
// - Help documents: under the help folder, handed to the desktop's opener as one argument (no shell);
//   a missing document is named in an ATENCION message.
// ---------------------------------------------------------------------------------------------------
inline constexpr int kDialogoAcercaDe = 103;  // About: program and version lines, push button 1
inline constexpr int kOrdenAcercaDe = 40003;
inline constexpr int kOrdenIntroduccion = 20025;
// The introduction, also opened by the analysis help (20001), and the user manuals of the analysis
// (40251) and of the optimisation (20000), all in HTML under the help folder.
inline constexpr std::string_view kDocumentoIntroduccion = "Análisis/Introducción al programa pontrek.html";
inline constexpr std::string_view kDocumentoManualAnalisis = "Análisis/ManualUsuario_Pontrek-Análisis.html";
inline constexpr std::string_view kDocumentoManualOptimizacion =
    "Optimización/Ayuda_Pontrek-Optimización.html";
// Messages of a file that fails, each followed by the file's path.
namespace mensaje_archivos {
inline constexpr std::string_view kImagenNoGuardada = "No se ha podido guardar la imagen:";
inline constexpr std::string_view kAyudaNoEncontrada = "No se encuentra el documento de ayuda:";
inline constexpr std::string_view kAyudaNoAbierta = "No se ha podido abrir el documento de ayuda:";
// After the document's name when no program opened it: the help documents are web pages.
inline constexpr std::string_view kAyudaNavegador =
    "Es una página web: ábrala con un navegador (instale uno si no hay ninguno).";
}  // namespace mensaje_archivos
// OrdenesArchivos = ORDENES de ARCHIVOS: the commands of the files, windows, tools and help group.
void OrdenesArchivos(int orden);
// AyudasNoAbiertas = AYUDAS NO ABIERTAS: each help document whose opener failed after its wait named in the
// message of a document that cannot be opened; asked at every tick of the main loop's timer.
void AyudasNoAbiertas();

}  // namespace app
