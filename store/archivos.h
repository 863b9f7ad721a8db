// store/archivos.h: the file manager ("gestión de archivos"): job files and the file table; moving named
// arrays between the store and job files; the whole-store file.
//
// Conventions
// - Elements are logical files named by 1 to 4 letters or digits (IERI, AUX1, DE01). The job file of
//   element X is the folder, the 4-character file-set code, X and a final point:
//       <folder><code><X>.          e.g. /opt/pontrek2024/Temporales/PONTAUX1.
//   The folder is the run's own folder in "Temporales" (DIRTEMP of Ficheros, ending with "/"), used as
//   given; the code is PONT, or the problem identifier IDPU of the loaded model; both code and names hold
//   letters and digits only, so no job file lies outside the folder.
// - Units: the pool 10..29 (fileio::kPoolArchivosPrimera..Ultima), handed out first free in pool order;
//   a pool entry is negated while its unit is taken. Unit 1 (fileio::kUnidadTrabajo) carries the table
//   file, the array transfers and the whole-store file, each opened and closed within one call.
// - The file table TCF1: a store array "E" of 100 rows x 8 columns x 1, found under every prefix; the cell
//   of row r and column c is element r + 100 (c - 1). Rows 1..filas_uso, in the order they were added;
//   removing a row moves the later rows up. Text cells are 4 characters, blank padded.
//       column:  1 name | 2 kind  | 3 unit                    | 4      | 5  | 6  | 7 code | 8 form
//       L row:   name   | "L   "  | > 0 open, < 0 closed      | recl   | 0  | 0  | "    " | "U   "/"F   "
//       M row:   name   | "M   "  | 0                         | nf     | nc | np | code   | "U   "/"F   "
//   An L row is a logical file of CREAF/ABRE (recl in 4-byte units, 0 none); an M row a named array
//   saved by GUARDA/COPIAF (its dimensions and type code as in the store).
// - The table file, element TCF1 (<folder><code>TCF1.), formatted; written by ACABAF, read by INICIF:
//       1 ""                                  5 " Numero de elementos =" rows in use (I5)
//       2 " TABLA DE archivoS EN DISCO"       6, 7 ""
//       3 " " and 26 "="                      8 " archivo Tipo Unidad   Filas  Colum.  Planos Tipo Forma"
//       4 " Raiz (base)         = " code      9 " " and 54 "="   (8 and 9 only when there are rows)
//   then one record of 55 columns per row: name in 5-8, kind 13, column 3 in 15-20, columns 4, 5, 6 in
//   23-28, 31-36, 39-44 (I6), code 46-49, form 55. L rows are written with 0 in columns 4 to 6 and blank
//   code. Rows read back are marked closed (unit <= 0).
// - The job file of an array (GUARDA, COPIAF, REPONE, COPIAM) on unit 1, in one of two forms:
//   "U" one unformatted record: name (4 characters), nf, nc, np, W = ceil(nf*nc*np*s/4) (int32 each),
//       the stored type code (4 characters), the W words of the array;
//   "F" text: " ", name (A4), nf, nc, np, W (I11 each), " ", code (A4): 54 columns; then the nf*nc*np
//       values in storage order, a number per line by the code:
//           E2, E  5 x I12        A    15 x (" ", 4 characters)     A40  1 x 40 characters
//           R      5 x E15.8      A8    5 x ("  ", 8 characters)    A80  1 x 80 characters
//           D      3 x D25.18     A12   4 x ("   ", 12 characters)  L   20 x L4
//       (only these ten codes, blank padded to 4: E4, R4, D8, L4, A4 are refused in form F). D25.18
//       brings doubles back bit-exactly; E15.8 keeps 8 significant digits of a real; NUL characters of
//       texts are written as blanks.
// - The whole-store file: the folder set by CAMINO (CTRLMD.carpeta, its first longitud_carpeta
//   characters), the tag as 8 characters and "TIRA". A stream file: five little-endian int32 (P, the
//   area's words, 40,000,000 or more once grown, N, L, 9, the trace switch) then the 4P bytes of the
//   store, word 1 first.
// - Statuses: 0 done, 1 failed. The file manager's records go to its errors unit: the header
//   "** ERROR ** En gestión de archivos ", the number text, the items (mensaje_fa below); a failure of a
//   step called ends with the closing record the routine names ("999 Operacion INICIF" and so on). Failed
//   file operations are shown with SEGUIR by ERRIOF, except on a job file the system refused to write,
//   which the program names after the command. The whole-store file writes the store's records.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/fileio/fileio.h"
#include "store/memoria.h"
#include "store/texto.h"

namespace store {

inline constexpr int kTamanoPool = 20;                // units in the pool
inline constexpr int kFilasTabla = 100;               // rows of TCF1
inline constexpr int kColumnasTabla = 8;              // columns of TCF1
inline constexpr std::size_t kLongitudCarpeta = 256;  // characters of the job-file folder (as DIRTEMP)
inline constexpr std::size_t kLongitudNombreFisico = kLongitudCarpeta + 4 + 4 + 1;  // folder code name "."
inline constexpr std::size_t kLongitudNombreTira = 72;      // characters of the whole-store file name
inline constexpr std::string_view kCodigoInicial = "PONT";  // file-set code at start-up

inline constexpr Nombre kTablaArchivos{
    "TCF1"};  // the file table, "E" 100 x 8 x 1, visible under every prefix

// The state of the file manager.
struct GestionArchivos {
    std::int32_t traza = 0;                        // trace switch: 0 off, 1 on (TRAZAF)
    Texto<kLongitudCarpeta> carpeta;               // folder of every job file, blank padded
    std::int32_t longitud_carpeta = 0;             // characters of carpeta used, 0..kLongitudCarpeta
    Texto<35> cabecera_error;                      // "** ERROR ** En gestión de archivos "
    std::int32_t unidad_evolucion = 0;             // IUEVD of Ficheros (TABLAF); <= 0: no file
    std::int32_t unidad_errores = 0;               // IUERR of Ficheros; <= 0: no records
    Texto<4> codigo;                               // file-set code: 4 letters or digits
    Texto<4> nombre_tabla;                         // "TCF1"
    std::array<std::int32_t, kTamanoPool> pool{};  // 10..29; an entry is negated while its unit is taken
    std::int32_t filas_tabla = kFilasTabla;        // rows of TCF1: 100
    std::int32_t unidad_tabla = fileio::kUnidadTrabajo;  // unit of the table file and the transfers: 1
    std::int32_t tamano_pool = kTamanoPool;              // 20
    Texto<kLongitudNombreFisico> nombre_fisico;          // the last job-file name built (NOMBREF)
    std::int32_t filas_uso = 0;                          // rows of TCF1 in use, 0..filas_tabla
};
extern GestionArchivos gestion_archivos;
// Before INICIF the file manager is inactive: no TCF1, an empty pool.
void reinicia_gestion_archivos();

// The number texts of the file manager's records: the message index. Each record is the header, the
// number text and the items listed (who writes it: items; when).
namespace mensaje_fa {
// Every routine that builds a job-file name: " *", the name, "*"; the name has no non-blank character.
inline constexpr std::string_view kNombreBlanco = "3010 ";
// Every routine that builds a job-file name: " *", the name, "*"; a character other than a letter or a
// digit before the trailing blanks.
inline constexpr std::string_view kNombreCaracteres = "3011 ";
// INICIF: " *", the code, "*"; a file-set code not made of 4 letters or digits (PONT is used; also
// shown with SEGUIR).
inline constexpr std::string_view kCodigoNoValido = "3012 ";
// INICIF, CAMIFD: the folder's length, the room; a folder longer than kLongitudCarpeta (nothing changes).
inline constexpr std::string_view kCarpetaLarga = "3013 ";
// CREAF, ABRE: no items; the name is "TODO".
inline constexpr std::string_view kElementoTodo = " 2350";
// CREAF, ABRE: the name; a listed element with its file present whose row is not of kind L.
inline constexpr std::string_view kAbreNoL = "2300 ";
// CREAF, ABRE: the name; no free unit in the pool.
inline constexpr std::string_view kSinUnidad = "2352 ";
// CREAF, ABRE: the name, " ", the form letter; a form letter neither U nor F.
inline constexpr std::string_view kFormaAbre = "2354 ";
// CIERRA: the name; a listed element with its file present whose row is not of kind L.
inline constexpr std::string_view kCierraNoL = "2400 ";
// ESCRIU, TABLAF: the row's name, " ", its kind letter; a row of another kind than L or M.
inline constexpr std::string_view kClaseFila = "2800 ";
// TRAZAF: the argument; neither SI nor NO.
inline constexpr std::string_view kTrazaF = "2900 ";
// ERRIOF, shown with SEGUIR (not written to the errors file): the job-file name, " ", the I/O status;
// a failed existence query (I), open (O), read (L), write (E), close (C).
inline constexpr std::string_view kFalloConsulta = "3000 ";
inline constexpr std::string_view kFalloApertura = "3001 ";
inline constexpr std::string_view kFalloLectura = "3002 ";
inline constexpr std::string_view kFalloEscritura = "3003 ";
inline constexpr std::string_view kFalloCierre = "3004 ";
// CREAF, ABRE, MEMFIC, FICMEM: "TCF1", " ", the rows in use; a new row is needed and the table is full.
inline constexpr std::string_view kTablaLlena = "3100 ";
// MEMFIC: the operation word, " ", the name, " ", the form letter; a form letter neither U nor F.
inline constexpr std::string_view kFormaGuarda = "2602 ";
// MEMFIC: the word, " ", the name, " ", the type code; a code not accepted in form F.
inline constexpr std::string_view kTipoGuarda = "2600 ";
// FICMEM: the word, " ", the name; no job file for the name.
inline constexpr std::string_view kSinArchivo = "2704 ";
// FICMEM: the word, " ", the name, " ", the form letter of its row; a form letter neither U nor F.
inline constexpr std::string_view kFormaRepone = "2700 ";
// FICMEM: the word, " ", the name, " ", the type code; a code not accepted in form F.
inline constexpr std::string_view kTipoRepone = "2702 ";
// FICMEM: the word, " ", the name, then " nf=", nf, " nc=", nc, " np=", np, " W=", W, " tipo=", code as
// the file's header holds them; the header disagrees with the name, with the row or with itself (W).
inline constexpr std::string_view kCabeceraDistinta = "2706 ";
// FICMEM: the word, " ", the name; an unlisted file whose header reads neither unformatted nor formatted.
inline constexpr std::string_view kSinForma = "2708 ";
// Closing records (no header): "999 Operacion " and the routine (INICIF, ABRE, EXISTF, BORRAF, ACABAF,
// ACTIVF), "Operacion ESCRIU", "Operacion " and the word (MEMFIC), "Operacion " the word " (iostat="
// the last I/O status ")" (FICMEM).
inline constexpr std::string_view kCierre = "999 Operacion ";
}  // namespace mensaje_fa

// The number texts of the whole-store file's records, in the store's family (header of CTRLMD).
namespace mensaje_md {
// GUARMD, REPOMD, BORMD: the 72-character file name, the I/O status; the existence query failed.
inline constexpr std::string_view kTiraConsulta = "800 ";
// GUARMD, REPOMD, BORMD: the file name, the status; the file could not be opened.
inline constexpr std::string_view kTiraApertura = "810 ";
// GUARMD: the file name, the status; a write failed (the partial file is deleted).
inline constexpr std::string_view kTiraEscritura = "811 ";
// REPOMD: the file name, the status; a read failed (the store is unchanged).
inline constexpr std::string_view kTiraLectura = "812 ";
// GUARMD, REPOMD, BORMD: the file name, the status; the file could not be closed (kept or deleted).
inline constexpr std::string_view kTiraCierre = "820 ";
// REPOMD: the size in words found in the file, 40000000; a size below 40000000, or above the most words
// the area may reach.
inline constexpr std::string_view kTiraPalabras = "830 ";
// REPOMD: the file name, 20 + 4P; the file is shorter or longer than that many bytes.
inline constexpr std::string_view kTiraLongitud = "831 ";
// REPOMD: N, L, the entry size; an entry size other than 9, or N, L out of range or overlapping.
inline constexpr std::string_view kTiraCabecera = "832 ";
// REPOMD: the entry number, its name halves; a directory entry out of place (bad code, dimension, first
// word, alignment, gap, end); entry number 0 alone: the last entry does not end at L, or a free word
// between L and the directory is not zero.
inline constexpr std::string_view kTiraDirectorio = "833 ";
// REPOMD: the bytes asked; no memory for the scratch copy of the file's used words, or for an area of
// the file's size.
inline constexpr std::string_view kTiraMemoria = "834 ";
// TRAZAMD: the given text; neither SI nor NO.
inline constexpr std::string_view kTrazaMD = "850 ";
}  // namespace mensaje_md

// --- archivos.cpp: the file manager ---
// INICIF = INICializa los Ficheros: folder, code, pool; recreates TCF1 and fills it from the table file.
[[nodiscard]] int INICIF(std::string_view codigo, std::string_view carpeta);
// UNIDAF = UNIDAdes de los Ficheros: copies IUEVD and IUERR of Ficheros into the file manager.
void UNIDAF();
// CAMIFD = CAMbIa el Fichero Directorio: the folder rule of INICIF and nothing else.
[[nodiscard]] int CAMIFD(std::string_view carpeta);
// ACTIVF = ACTIVos los Ficheros: activo 1 and the code while TCF1 exists, else 0 and blanks.
[[nodiscard]] int ACTIVF(int& activo, Texto<4>& codigo);
// TRAZAF = TRAZA de los Ficheros: "SI" on, "NO" off (2900 otherwise).
[[nodiscard]] int TRAZAF(std::string_view conmutador);
// CREAF = CREA un Fichero: creates (or opens afresh) an element's file on a pool unit and lists it.
[[nodiscard]] int CREAF(std::string_view nombre, char forma, int& unidad, int recl);
// ABRE: opens an element's file on a pool unit with the record length of its row; creates it if absent.
[[nodiscard]] int ABRE(std::string_view nombre, char forma, int& unidad);
// CIERRA: closes an element's file, or with "TODO" every open element's and frees the pool.
[[nodiscard]] int CIERRA(std::string_view nombre);
// EXISTF = EXISTe el Fichero: existe 1 when the element is listed and its file exists.
[[nodiscard]] int EXISTF(std::string_view nombre, int& existe);
// BORRAF = BORRA un Fichero: deletes the file and the row of an element, or with "TODO" of every one.
[[nodiscard]] int BORRAF(std::string_view nombre);
// ESCRIU = ESCRIbe la tabla de Unidades: the table in the table-file layout to a unit.
[[nodiscard]] int ESCRIU(int unidad, int unidad_errores, std::string_view tabla, int filas_uso,
                         int filas_tabla, std::string_view codigo, std::string_view cabecera);
// TABLAF = TABLA de los Ficheros: ESCRIU to the evolution file (nothing while it is not open).
[[nodiscard]] int TABLAF();
// ACABAF = ACABA los Ficheros: closes the open elements, writes the table file, deletes TCF1.
[[nodiscard]] int ACABAF();
// borra_tabla_archivos: deletes the table file (normal end, after BORRAF "TODO" and ACABAF); 0 or 1.
[[nodiscard]] int borra_tabla_archivos();
// ERRIOF = ERRor de I/O en los Ficheros: shows a failed file operation with SEGUIR; always 1.
int ERRIOF(char clase, int ios);

// --- transfiere.cpp: named arrays to and from job files ---
// GUARDA: writes an array into its job file (form "U" or "F"), then deletes it from the store.
[[nodiscard]] int GUARDA(std::string_view nombre, char forma);
// COPIAF = COPIA a Fichero: writes an array into its job file; the array stays.
[[nodiscard]] int COPIAF(std::string_view nombre, char forma);
// REPONE: recreates an array from its job file, then deletes the file and its row.
[[nodiscard]] int REPONE(std::string_view nombre, int& posicion);
// COPIAM = COPIA a Memoria: recreates an array from its job file; the file and its row stay.
[[nodiscard]] int COPIAM(std::string_view nombre, int& posicion);
// MEMFIC = MEMoria a FIChero: the engine of GUARDA and COPIAF (palabra names it in the records).
[[nodiscard]] int MEMFIC(std::string_view nombre, char forma, bool borrar, std::string_view palabra);
// FICMEM = FIChero a MEMoria: the engine of REPONE and COPIAM.
[[nodiscard]] int FICMEM(std::string_view nombre, int& posicion, bool borrar, std::string_view palabra);

// --- guarda.cpp: the whole-store file ---
// CAMINO: sets the folder of the whole-store file (its first 60 characters, trailing blanks dropped).
[[nodiscard]] int CAMINO(std::string_view carpeta);
// GUARMD = GUARda la Memoria Dinamica: writes the whole store to <folder><tag>TIRA.
[[nodiscard]] int GUARMD(std::string_view etiqueta);
// REPOMD = REPOne la Memoria Dinamica: restores the store from its file, when the file exists and holds
// a consistent store; otherwise the store is unchanged.
[[nodiscard]] int REPOMD(std::string_view etiqueta);
// BORMD = BORra la Memoria Dinamica guardada: deletes the whole-store file when it exists.
[[nodiscard]] int BORMD(std::string_view etiqueta);
// TRAZAMD = TRAZA de la Memoria Dinamica: "SI" turns the store's trace switch on, "NO" off.
[[nodiscard]] int TRAZAMD(std::string_view conmutador);

}  // namespace store
