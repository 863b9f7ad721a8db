// app/carpetas.h: the program's folders, output file names and units, and the configuration file with
// the recent model files.
//
// Conventions
// - Blocks: Ficheros and Configuracion of store/bloques.h. Folder texts end with "/".
// - Installation root: the environment variable PONTREK_ROOT when set (a "/" is added when missing);
//   otherwise the nearest folder at or above the program's folder that holds the installation tree
//   ("Parámetros/" and "Perfiles/"), looking at each folder F and at F + "installation/" (a build tree's
//   program build/app/pontrek2024 finds the repository's installation/); otherwise a program installed
//   as F + "PONTREK\X64\PONTREK2024_X64.EXE" (or one of the other Windows build sub-paths) gives F;
//   otherwise the program's own folder.
// - Writable folders: when a file cannot be created in the root, "Parámetros/", "Resultados/",
//   "Imágenes/" and "Temporales/" are per-user folders under $XDG_DATA_HOME/pontrek2024/ (or
//   ~/.local/share/pontrek2024/), created when missing; the root's Pontconf.par is copied there once.
// - Working folder of a run on a model named on the command line: the configuration's (Pontconf.par) is
//   taken only when it lies inside the installation root; another (a copied or moved installation's
//   file naming the original's folders) is set aside, so the outputs go to root + "Resultados/" (or the
//   per-user one), the run says so on the standard output, and the file keeps the folder it named.
//   A run started without a model sets aside in the same way a folder inside another installation (a
//   copy started for the first time uses its own "Datos/"), and keeps any other folder the user chose.
//   "Inside" compares canonical paths: the root reached through a link or a relative path is the same.
// - Output lock: a loaded model's output files are written by one run at a time: the run holds a lock
//   (flock) on output folder + stem + ".lock" from its load to its end or its next model; a second run
//   on the same files stops with a message naming them (exit status 3), leaving nothing behind.
// - Start-up output files: the files of stem "PONTREK" opened at start-up, before a model names its
//   own, are deleted when this run created them and they are still empty once closed. They are written
//   under the output lock of their stem, taken at start-up; while another run holds it, they lie in the
//   run's own folder of job files (DIRTEMP), which no other run writes. A model's load deletes those this
//   run created before it lets that lock go.
// - Output files of a problem: output folder + stem + ".rst", ".evd", ".err", ".avs". The output folder is
//   DIRRES when the working folder is root + "Datos/", else the working folder. The stem is IDPR without
//   trailing blanks, every character other than a letter, a digit, "_" or "-" replaced by "_"
//   ("PONTREK" when empty).
// - Pontconf.par (16 lines, fixed columns, read in UTF-8 or Windows-1252 and written in UTF-8):
//       1  CONFIGURACION POR DEFECTO
//       2  Utilizar configuracion por defecto        <SI>          label cols 1-42, "<" 43, value 44-45
//       3  CONFIGURACION DE USUARIO
//       4  Utilizar configuracion de usuario         <NO>
//       5  Avisar fallos en configuracion de usuario <NO>
//       6  archivo de configuracion de usuario       <Pontconf.par>   value cols 44-55
//       7  Path del directorio de trabajo del usuario
//       8     <DIRTRAB ...150 characters...>                      "<" col 4, value cols 5-154, ">"
//       9  archivo de datos de la última ejecución
//      10     <NFENT ...>
//      11  Últimos cuatro archivos
//      12      nnnn                                               count in cols 5-8, right-aligned
//   13-16     <ARCHREC(k) ...>
//      17  Hilos de la factorizacion (0: los nucleos) <NN>        optional, value cols 44-45
//      18  Memoria de la matriz en MB (0: automatica) <NNNNNNNN>  optional, value cols 44-51
//   Labels are never compared on reading. A name longer than 150 characters is never written cut: a
//   working folder that long is written blank (the default is kept on the next start) and a model file
//   that long is not put in the recent list, each with a warning.
// - Statuses: 0 done, 1 failed (the irrecoverable error was raised and IESTADO is 1).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/cerrojo.h"

namespace app {

inline constexpr std::string_view kArchivoConfiguracion = "Pontconf.par";
inline constexpr int kAnchoNombreConfiguracion = 150;  // characters of a folder or file name in the file
inline constexpr int kArchivosRecientes = 4;
inline constexpr int kOrdenesRecientes[kArchivosRecientes] = {40204, 40216, 40217, 40218};  // menu items

// --- configuracion.cpp ---
// REPCON = REcupera la CONfiguracion: reads Pontconf.par (written with the defaults when missing or
// unreadable) and shows the recent files in the menu.
[[nodiscard]] int REPCON();
// GUACON = GUArda la CONfiguracion: writes Pontconf.par from Configuracion and Ficheros.
[[nodiscard]] int GUACON();
// ActArchivosRecientes = ACTualiza los ARCHIVOS RECIENTES: puts a name first, as its canonical path
// (os::ruta_canonica: one entry per file, found from any folder; "Act" and "teclado" only refresh) and
// shows the list in items 40204, 40216, 40217, 40218 of the frame.
void ActArchivosRecientes(std::string_view nombre);
// The path of the configuration file: DIRPARAM + "Pontconf.par".
[[nodiscard]] std::string ruta_configuracion();

// --- carpetas.cpp ---
// iniFichsES = INIcializa los FICHeros de Entrada y Salida: folders, working folder and output files by
// mode "FEnt" (start-up), "DirT" (choose the working folder), "FSal" (a model was loaded).
[[nodiscard]] int iniFichsES(std::string_view modo);
// CompruebaCarpetasTrabajo = COMPRUEBA las CARPETAS de TRABAJO: the output folder, "Temporales" and
// "Imágenes" created when missing and written to; false after one message naming the first that cannot
// be written, with the system's reason (IESTADO 1).
[[nodiscard]] bool CompruebaCarpetasTrabajo();
// The longest installation root (its path ending in "/") whose folders hold the program's file names
// whole: 256 characters less "Resultados/", the output stem (8) and ".lock".
inline constexpr std::size_t kLongitudRaiz = 256 - 11 - 8 - 5;
// raiz_demasiado_larga: the installation root when its path is longer than kLongitudRaiz; else empty.
[[nodiscard]] std::string raiz_demasiado_larga();
// avisa_sin_carpeta_escribible: when neither the installation root nor the per-user data folder (made when
// missing) can be written, one message naming both with the system's reasons, and true: the run can write
// none of its files (the caller ends it with status 3 before anything is read or written).
[[nodiscard]] bool avisa_sin_carpeta_escribible();
// The folder of the output files: DIRRES while the working folder is "Datos", else the working folder.
[[nodiscard]] std::string carpeta_salidas();
// CerrojoSalidas = CERROJO de las SALIDAS: the lock of the loaded model's output files (output folder +
// stem + ".lock") for this run; false after one message naming the other run's files (IESTADO 1, the
// start-up output files closed and those this run created deleted).
[[nodiscard]] bool CerrojoSalidas();
// CerrojoGraficasAG = CERROJO de las GRAFICAS del AG: the lock of the files every problem of the
// installation may write: the genetic algorithm's graph files in "Resultados" (datosxyz.grf, a sweep's
// <PARST>.grf and VD-<PARST>.grf) and the image folders its runs and the isoline method empty and fill
// in "Imágenes" (the problem's IDPR, "PONTREK"): "Resultados/datosxyz.lock", held by `cerrojo` while a
// genetic-algorithm or isoline run writes them. False after one message naming the files and the other
// run, or the lock file and the system's reason (status 3).
[[nodiscard]] bool CerrojoGraficasAG(os::Cerrojo& cerrojo);
// BorraSalidasArranqueVacias = BORRA las SALIDAS de ARRANQUE VACIAS: of the output files just closed
// (.rst, .evd, .err, .avs), those this run created at start-up and left empty (todas: all of them) are
// deleted.
void BorraSalidasArranqueVacias(std::span<const std::string, 4> cerradas, bool todas);
namespace mensaje_carpetas {
inline constexpr std::string_view kNoEscribible =
    "No se puede escribir en la carpeta:";                                          // the folder follows
inline constexpr std::string_view kNoEscrito = "No se puede escribir el archivo:";  // the file follows
inline constexpr std::string_view kNiEnUsuario = "ni en la carpeta del usuario:";   // the folder follows
inline constexpr std::string_view kGuionIlegible = "No se puede leer el guion:";    // the script follows
inline constexpr std::string_view kNoLeido = "No se puede leer el archivo:";        // the file follows
// + the limit and " caracteres:", then the path
inline constexpr std::string_view kRaizLarga = "La carpeta de instalación pasa de ";
inline constexpr std::string_view kTrabajoLargo = "La carpeta de trabajo pasa de ";
inline constexpr std::string_view kNombreLargo = "El nombre del archivo pasa de ";
// the output files follow, then the other run's line of the lock file and kSinEscribir
inline constexpr std::string_view kOtraEjecucion = "Otra ejecución está escribiendo los archivos de salida:";
inline constexpr std::string_view kSinEscribir = "Esta ejecución se detiene sin escribir en ellos";
inline constexpr std::string_view kImagenesCompartidas = "   y las carpetas de imágenes de sus ejecuciones";
inline constexpr std::string_view kSinCerrojo = "No se puede crear el archivo de bloqueo:";  // + path, reason
// Standard-output lines of a run that set the configuration's working folder aside: + that folder, and
// + the folder of the output files.
inline constexpr std::string_view kTrabajoApartado =
    " Carpeta de trabajo de la configuración fuera de esta instalación (no se usa): ";
inline constexpr std::string_view kCarpetaSalidas = " Archivos de salida en: ";
// The title of the folder dialog of "DirT"
inline constexpr std::string_view kTituloTrabajo = "Directorio de trabajo";
}  // namespace mensaje_carpetas
// avisa_error_ruta: an error message: the text, the path on lines of 79 characters of its own, then the
// closing lines (`cola`), or the system's reason indented (none when empty); in the errors file and a box
// (al_archivo; with a reason: while the errors file is open), or whole in one box when not or when the
// message passes 24 lines.
void avisa_error_ruta(std::string_view texto, std::string_view ruta, const std::vector<std::string>& cola,
                      bool al_archivo);
void avisa_error_ruta(std::string_view texto, std::string_view ruta, std::string_view razon);
// informa_escrituras_fallidas: a message for each file that could not be written since the last call
// (fileio::toma_escrituras_fallidas; a file refused twice for one reason once) and the run's status 3;
// the mark of a command stopped on a refused file is cleared; whether there was any.
bool informa_escrituras_fallidas();
// ASIGES = ASIGna Entrada/Salida: a new model data file ("NFENT") or output file ("NFSAL", "NFEVD",
// "NFAVS"; "NFERR" refused), keeping the units consistent; estado := 1 on failure.
[[nodiscard]] int ASIGES(std::string_view clave, std::string_view nombre, std::int32_t& estado);
// CompruebaNombreArchivo = COMPRUEBA el NOMBRE de un ARCHIVO: length of a settings-file name up to its
// first "." (or blank); code 0 acceptable (2..96), 2 too long, 3 too short; result 0 or 1.
[[nodiscard]] int CompruebaNombreArchivo(std::string_view nombre, int longitud, int& longitud_efectiva,
                                         int& longitud_declarada, std::string_view aviso, int& codigo);
// The installation root for a program folder (ending "/"), by the rules above; never empty.
[[nodiscard]] std::string raiz_instalacion(std::string_view carpeta_programa);
// en_otra_instalacion: whether a folder lies in an installation other than the one at `raiz`: the nearest
// folder at or above it (or that folder's "installation/") holding the installation tree is not `raiz`.
[[nodiscard]] bool en_otra_instalacion(std::string_view carpeta, std::string_view raiz);
// dentro_de: whether a folder lies at or under a root, however either is reached (relative, through
// links, with "." or ".."): their canonical paths are compared.
[[nodiscard]] bool dentro_de(std::string_view carpeta, std::string_view raiz);
// The root F of a program path F + one of the Windows build sub-paths (any case); empty when none ends it.
[[nodiscard]] std::string raiz_windows(std::string_view ruta_programa);
// A file-name stem from a model text: letters, digits, "_" and "-" kept, others "_"; trailing blanks
// dropped; empty stays empty.
[[nodiscard]] std::string nombre_archivo_seguro(std::string_view texto);
// The stem of the output file names: IDPR made safe as above, "PONTREK" when that leaves nothing.
[[nodiscard]] std::string raiz_salidas();
// The per-user data folder: $XDG_DATA_HOME/pontrek2024/ or $HOME/.local/share/pontrek2024/.
[[nodiscard]] std::string carpeta_usuario();

}  // namespace app
