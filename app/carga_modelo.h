// app/carga_modelo.h: the main road of the program: loading a model (carga_modelo.cpp) and the commands
// that start computations on it (analisis.cpp). Included through app/app.h.
//
// Conventions
// - A load refuses a name whose upper-cased form holds no ".PTK" before anything is discarded, and a
//   file that does not exist; once the old model is discarded, a reader that fails (its own message
//   shown) leaves the program without a model: start menu 30006, HAYMODELO 0, no results.
// - The load of an analysis model reads it, numbers its equations (module flag 0 of the engine), writes
//   the data listing and reads the design characteristics; "Analizar" runs the whole analysis and writes
//   the data and results listing from the start of the listing file.
// - While a load runs, the kit's busy scope accepts only "&Salir" (40124) among the commands; while
//   "Analizar" runs, it accepts only "Finalizar proceso actual" (4001) and
//   "&Salir" (40124) among the commands; 4001 sets the state word to 10 and the engine gives up after its
//   next pending-message pump.
// - Drivers of the optimisation and graphs subsystems are called through ConductoresOptimizacion, every
//   entry filled when the program starts; an entry that a test left empty shows "Orden no disponible
//   todavía: " and its name (mode ATENCION_NoA) and, for the readers (datos_pk, LecOptimIso), sets the
//   state word to 1.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace app {

inline constexpr int kOrdenCargarRecientes[4] = {40204, 40216, 40217, 40218};
inline constexpr int kOrdenActualizarModelo = 40159;
inline constexpr int kOrdenAnalizar = 40120;
inline constexpr int kOrdenFinalizar = 4001;

// Messages (mode ATENCION_NoA; the two-line ones through AVISOSL with the trimmed name after three blanks)
namespace mensaje_carga {
inline constexpr std::string_view kErrorDialogo = "Error al abrir el archivo de datos del modelo";
inline constexpr std::string_view kNoEsDatos = "El archivo que se quiere cargar no es de datos";
inline constexpr std::string_view kNoEsDatosActualizar = "El archivo que se quiere actualizar no es de datos";
inline constexpr std::string_view kNoExisteReciente = "No existe el archivo de datos más reciente:";
inline constexpr std::string_view kNoExiste = "No existe el archivo de datos:";
// a folder, a device or a pipe under a model's name: never read (it would never end)
inline constexpr std::string_view kNoEsArchivo =
    "No es un archivo de datos (una carpeta, un dispositivo, una tubería):";
inline constexpr std::string_view kFalloVentanas = "Fallo en activacion de ventanas. Menu barra";
inline constexpr std::string_view kErrorResultados = "Error al abrir el archivo de resultados";
inline constexpr std::string_view kSinResultados = "No hay resultados del análisis";
inline constexpr std::string_view kInterrumpido = "Proceso interrumpido";
// The listing's line where a computation the user stopped was cut: what precedes it is all it reached.
inline constexpr std::string_view kListadoInterrumpido =
    " ** Proceso interrumpido por el usuario: el listado acaba en este punto **";
}  // namespace mensaje_carga

// The drivers of the optimisation and graphs subsystems that the load and the run commands call.
struct ConductoresOptimizacion {
    std::function<void(std::string_view orden, std::int32_t& estado)> MP_OPTIM;  // mathematical programming
    std::function<void(std::string_view tipo)> DefVentanasFunciones;             // "PMNL", "AG  ", "ISO "
    std::function<void()> nOptimAG;                                              // genetic algorithm
    std::function<void()> OptIsolineas;                                          // isoline method
    std::function<void()> GraficosInteractivos;         // the interactive graphs window
    std::function<void()> dia_ModelosAG;                // the models of the genetic algorithm
    std::function<void(std::string_view)> LecOptimIso;  // isoline settings of the model file ("SI")
    std::function<void()> datos_pk;                     // the optimisation-data reader of a design problem
};
extern ConductoresOptimizacion conductores_optimizacion;

// The state of the run commands.
struct EstadoEjecucion {
    std::int32_t calculando = 0;  // 1 while "Analizar" runs
    // Evolution-graph switches: automatic design, stress ratio, design scaling, resizing, response
    // surfaces.
    std::array<std::int32_t, 5> graficas{};
    std::int32_t ag_desde_menu = 0;    // the genetic algorithm was started from its menu item
    std::int32_t ajustar_ventana = 0;  // the next display-model build fits the model to the window
    std::int32_t analisis_fallidos =
        0;  // the failed analyses (EstadoAnalisis.fallidos) before the current command
    // A stop asked during the running computation, kept apart from the state word (whose value 10 the
    // evaluations may clear): 0 none, 1 "Finalizar proceso actual", 2 the frame closed. Cleared when a
    // computation starts.
    std::int32_t parada = 0;
    // While a model loads (its readers pump the messages): the mouse, the wheel and the keys are not acted
    // on (there is no model yet), and a close of the frame or "&Salir" waits until the load has ended.
    std::int32_t cargando = 0;
    std::int32_t cierre_pendiente = 0;
};
// The exit status of a batch run whose computation was stopped (README "Exit status").
inline constexpr int kSalidaInterrumpida = 6;
extern EstadoEjecucion estado_ejecucion;
namespace grafica {
inline constexpr int kAutomatico = 0, kStressRatio = 1, kEscalado = 2, kRedimensionado = 3, kSuperficies = 4;
}

// --- carga_modelo.cpp ---
// CursorOcupado: the busy cursor (ICURSOR) from its construction; restaura puts back the shape that was
// in force before (a failed or cancelled command leaves the arrow to the main loop instead).
class CursorOcupado {
  public:
    CursorOcupado();
    void restaura() const;

  private:
    int forma_;
};
// CargaModelo: the load commands 40145 "&Cargar datos...", 40204/40216/40217/40218 (recent files) and
// 40159 "Actualizar &modelo".
void CargaModelo(int orden);
// es_nombre_modelo: whether the upper-cased name holds ".PTK" anywhere.
[[nodiscard]] bool es_nombre_modelo(std::string_view nombre);
// estado_sin_modelo: the program without a model (start menu and toolbars, no model, no results).
void estado_sin_modelo();

// --- analisis.cpp ---
// OrdenesEjecucion: the analysis, listing, optimisation and graph commands and 4001.
void OrdenesEjecucion(int orden);
// MapaTensionesLeyes: the stress maps 40167, 40169, 40219 (computing the stress laws on first use).
void MapaTensionesLeyes(int orden);
// InformaLote = INFORMA al LOTE: a batch run's standard-output lines after a design load, an analysis or
// (optimizacion) an optimisation order: the paths of the listing, the evolution file and the errors and
// warnings files when not empty; after an optimisation the objective and the most violated restriction of
// the best design the order evaluated (marked when none met its restrictions) and the designs analysed.
void InformaLote(bool optimizacion);
// The line that withdraws a file named by InformaLote; the path follows.
inline constexpr std::string_view kArchivoNoEscrito = " Archivo no escrito: ";
// RetiraArchivoNombrado = RETIRA un ARCHIVO NOMBRADO: a file InformaLote named on the standard output that
// could not be written whole after all (a full disk; the program deletes it): one line withdraws it
// (kArchivoNoEscrito and its path), and a command that later writes it whole names it again. A file not
// named: nothing.
void RetiraArchivoNombrado(std::string_view ruta);
// reinicia_ejecucion: the state of the run commands and the drivers back to their start.
void reinicia_ejecucion();
// conecta_isolineas_marco: fills the isoline method's hooks (model window, images, graph windows).
void conecta_isolineas_marco();

// --- progreso.cpp ---
// dia_Progreso = DIAlogo de PROGRESO: dialog 148: 0 opens, 1..maximo updates, above maximo closes.
void dia_Progreso(int iteracion, int maximo, float valor1, float valor2, std::string_view etiqueta);
// RecolocaProgreso: the progress dialog, when loaded, placed again inside the frame (a frame resized).
void RecolocaProgreso();

}  // namespace app
