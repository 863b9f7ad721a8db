// catalogues/catalogues.h: the profile and material catalogues (the header other folders include).
//
// Conventions
// - Catalogue files: one text file per profile range ("<DIRPERF><range>.PER") and one per material
//   ("<DIRMAT><material>.BDM"); the folders are Ficheros.DIRPERF and Ficheros.DIRMAT (store/bloques.h),
//   ending in "/". A catalogue name counts by its first 8 characters, trailing blanks dropped (all blanks:
//   one blank). A name holding "/", "\", ":" or ".." is a catalogue that does not exist. Paths have no
//   length limit.
// - File format (both kinds): every line read as its first 100 characters and decoded by DECLIN; blank
//   and comment-only lines skipped anywhere.
//     header     identifier line / units line pairs; the first "PERF" or "CALI" field is the label
//                marker (the label stands after as many values as identifiers before it); a last field
//                beginning with "&" continues the header with another pair
//     relations  lines whose first field begins "RELA": triples (asked, any separator, answer) from
//                field 2; an answer beginning with "0" means the property is zero
//     rows       one value per identifier, the label (12 characters) at the marker's place; a row may
//                run over several lines
// - The profile library: six shared arrays (prefix "########") holding the last file read. Layouts,
//   first index fastest (r row 1..100, c column 1..20, j relation 1..30):
//       PRPE(r, c) = PRPE[(r-1) + (c-1) 100]      values as written in the file, in its column units
//       IREL(j, k) = IREL[(j-1) + (k-1) 30]       k = 1 the identifier asked, 2 the one answering
//   A caller may read into arrays of its own of the same layout (ArraysCatalogo).
// - Property values are converted between unit systems by the magnitude of their identifier (BUSMAG);
//   "Nu" and "Alfa" never are.
// - Statuses: CARPRO 0 found, 1 no file, 2 no row of that label, 3 no such property, 4 library or file
//   unusable (reported already); SELPRO 0 chosen
//   (or a range file missing), 1 no profile meets the value.
//
// Messages: the texts of namespace mensaje_cat below; each routine's header says where they go.
//
// Section properties computed from the design variables (thin-walled profile polygons, shear centre and
// warping, parametric concrete sections): catalogues/propiedades_seccion.h, included here.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "catalogues/propiedades_seccion.h"
#include "store/memoria.h"
#include "store/texto.h"

namespace catalogues {

// Capacities of the profile library.
inline constexpr int kFilasBiblioteca = 100;       // rows: profiles of a range or grades of a material
inline constexpr int kPropiedadesBiblioteca = 20;  // property columns
inline constexpr int kRelacionesBiblioteca = 30;   // relation pairs

inline constexpr int kLongitudLineaCatalogo = 100;         // characters read of every catalogue line
inline constexpr std::size_t kLongitudNombreCatalogo = 8;  // characters of a catalogue name that count
inline constexpr std::string_view kExtensionPerfiles = ".PER";
inline constexpr std::string_view kExtensionMateriales = ".BDM";
inline constexpr double kToleranciaSeleccion = 1e-7;  // relative tolerance of SELPRO

// --- Store arrays of the profile library (shared prefix "########") ---
inline constexpr store::Nombre kValoresPerfiles{"PRPE"};      // D, 100 x 20: values by row and column
inline constexpr store::Nombre kEtiquetasPerfiles{"IPER"};    // A12, 100: row labels
inline constexpr store::Nombre kIdentificadores{"IPRO"};      // A4, 20: column identifiers
inline constexpr store::Nombre kUnidadesPropiedades{"IDUN"};  // A8, 20: column units
inline constexpr store::Nombre kRelaciones{"IREL"};           // A4, 30 x 2: relations
inline constexpr store::Nombre kCondicionPerfiles{"LCON"};    // L, 100: row meets the design condition

// The store positions of the six arrays, as CREA and BUSCA give them, in PERMEM's order.
struct PosicionesBiblioteca {
    int PRPE = 0, IPER = 0, IPRO = 0, IDUN = 0, IREL = 0, LCON = 0;
};
// The capacities PERMEM returns on every call.
struct CapacidadesBiblioteca {
    int filas = 0;        // rows, 100
    int propiedades = 0;  // property columns, 20
    int relaciones = 0;   // relation pairs, 30
};

// The arrays a catalogue is read into (layouts in Conventions); the capacities are the arrays' sizes.
struct ArraysCatalogo {
    std::span<double> PRPE;            // filas x propiedades
    std::span<store::Texto<12>> IPER;  // filas
    std::span<store::Texto<4>> IPRO;   // propiedades
    std::span<store::Texto<8>> IDUN;   // propiedades
    std::span<store::Texto<4>> IREL;   // relaciones x 2
    int filas = 0, propiedades = 0, relaciones = 0;
};

// What LEEPER read: meaningful only with completo = 1.
struct LecturaCatalogo {
    int filas = 0;        // rows read
    int propiedades = 0;  // identifiers (columns)
    int relaciones = 0;   // relations
    int completo = 0;     // 1 when the whole file was read
};

// The message index: texts of the messages and of the errors-file lines.
namespace mensaje_cat {
// PERFIL "CIER" with the use count 0: three errors-file lines, the third with -1.
inline constexpr std::string_view kCierreAtencion = " * ATENCION * (en sub. PERFIL)";
inline constexpr std::string_view kCierreNoValido = " Operacion *CIER* no valida";
inline constexpr std::string_view kNivel = " Nivel ";
// PERFIL, PERMEM unknown operation: kError; kOperacion + operation + kNoValida; then ERRIRR.
inline constexpr std::string_view kError = " **ERROR**";
inline constexpr std::string_view kOperacion = " Operacion *";
inline constexpr std::string_view kNoValida = "* no valida";
// LEEPER missing file (AVISOSL SEGUIR, 80 columns, with the warning flag "SI"): kNoExiste; kParaGama + file.
inline constexpr std::string_view kNoExiste = "* ATENCION * No existe el archivo de perfiles o materiales";
inline constexpr std::string_view kParaGama = "  para la gama o material: ";
// LEEPER failures: errors-file lines, then kCargaPropiedades (AVISOS SEGUIR) and IESTADO = 1.
inline constexpr std::string_view kCargaPropiedades = "** ERROR ** En Carga de propiedades geométricas";
inline constexpr int kErrorFaltanIdentificadores = 920;  // error numbers set in EstadoAuxiliar.nError
inline constexpr int kErrorFaltanUnidades = 930;
inline constexpr int kErrorSinPerfiles = 880;
inline constexpr int kErrorMasValores = 870;
inline constexpr int kErrorFaltanValores = 940;
inline constexpr int kErrorLectura = 950;
// LEEPER, units do not match (AVISOSL SEGUIR, 80 columns): kFaltanUnidades + kind + ":"; "      " +
// file; count line.
inline constexpr std::string_view kFaltanUnidades =
    "** ERROR **. Faltan unidades en archivo de ";  // + kind + ":"
// LEEPER, the line after the identifiers holds a number (AVISOSL SEGUIR, 80 columns): kSinLineaUnidades +
// kind ("perfiles" or "materiales") + ":"; "   " + file; the line found ("Línea N: ...").
inline constexpr std::string_view kSinLineaUnidades =
    "** ERROR ** Falta la línea de unidades en el archivo de ";
// LEEPER, a value of a data row that is not a number (AVISOSL SEGUIR, 80 columns): the row is dropped.
// kValorNoNumerico + kind + ":"; "   " + file; kEnLinea + N + ", columna " + C + ": " + field + kFilaOmitida.
inline constexpr std::string_view kValorNoNumerico = "** ERROR ** Valor no numérico en el archivo de ";
inline constexpr std::string_view kEnLinea = "   Línea ";
inline constexpr std::string_view kFilaOmitida = ". Se omite la fila";
// LEEPER relation overflow (AVISOS ERROR): this text + file; IESTADO = 1.
inline constexpr std::string_view kDemasiadasRelaciones = "Demasiadas relaciones en la gama de perfiles: ";
// CARPRO unknown label with "SI" (AVISOSL SEGUIR, 80 columns): kNoExistePerfil + catalogue and label in
// 16 columns; kUltimoPerfil + catalogue and last label; then kEnCarpro (AVISOS SEGUIR).
inline constexpr std::string_view kNoExistePerfil = "No existe el perfil     :";
inline constexpr std::string_view kUltimoPerfil = "Último perfil de la gama:";
inline constexpr std::string_view kEnCarpro =
    "** ERROR ** En carga de propiedades geometricas de perfiles (CARPRO)";
// BUSMAG unknown identifier: kPropiedadEntrada + identifier + kNoValidaBusmag (AVISOS SEGUIR), IESTADO = 1,
// then kEnBusmag (AVISOS ATENCION_NoA).
inline constexpr std::string_view kPropiedadEntrada = " Propiedad de entrada ";
inline constexpr std::string_view kNoValidaBusmag = " no válida";
inline constexpr std::string_view kEnBusmag = "En BUSMAG";
}  // namespace mensaje_cat

// --- perfiles.cpp: the profile library ---
// PERFIL = PERFILes: "ABRE" opens the library for a client (the first opening creates it), "CIER"
// gives it up (the last closing deletes it).
void PERFIL(std::string_view operacion);
// PERMEM = PERfiles en MEMoria: "ABRE" creates the six arrays, "BUSC" finds them, "CIER" deletes them;
// the capacities are set on every call.
void PERMEM(std::string_view operacion, PosicionesBiblioteca& posiciones, CapacidadesBiblioteca& capacidades);
// arrays_biblioteca: the views of the library's arrays at the positions PERMEM gave (a loan: take them
// again after any call that may move arrays).
[[nodiscard]] ArraysCatalogo arrays_biblioteca(const PosicionesBiblioteca& posiciones,
                                               const CapacidadesBiblioteca& capacidades);
// condicion_biblioteca: the view of LCON (int32, 0 false) at the position PERMEM gave.
[[nodiscard]] std::span<std::int32_t> condicion_biblioteca(const PosicionesBiblioteca& posiciones,
                                                           const CapacidadesBiblioteca& capacidades);

// --- catalogos.cpp: catalogue files, loading and property lookup ---
// nombre_catalogo_valido: whether a catalogue name may name a file (no "/", "\", ":" or "..").
[[nodiscard]] bool nombre_catalogo_valido(std::string_view nombre);
// ruta_catalogo: the file of a catalogue: the folder of the extension, the name (first 8 characters,
// trailing blanks dropped; all blanks: one blank) and the extension.
[[nodiscard]] std::string ruta_catalogo(std::string_view nombre, std::string_view extension);
// LEEPER = LEE PERfiles: reads one catalogue file into the arrays; ausente set to 1 for a missing file
// (warned with aviso "SI"); a format failure reports, sets IESTADO to 1 and leaves completo 0.
void LEEPER(std::string_view archivo, const ArraysCatalogo& arrays, LecturaCatalogo& lectura, int& ausente,
            std::string_view aviso);
// avisa_catalogo_ausente: the missing-file warning of LEEPER (with aviso "SI") and ausente = 1.
void avisa_catalogo_ausente(std::string_view archivo, std::string_view aviso, int& ausente);
// CARPRO = CARga PROpiedad: one property of one row of a catalogue, converted to a unit system.
void CARPRO(std::string_view catalogo, std::string_view etiqueta, std::string_view propiedad,
            std::string_view sistema, std::string_view informe, int& estado, double& valor,
            std::string_view extension);
// BUSMAG = BUSca MAGnitud: the magnitude of a property identifier (8 characters; blank for the label
// markers); 1 and a message for an unknown identifier (magnitud untouched).
[[nodiscard]] int BUSMAG(std::string_view identificador, store::Texto<8>& magnitud);

// --- seleccion.cpp: profile selection ---
// SELPRO = SELecciona PROfiles: per range the profile meeting a required value ("PSUP" smallest not
// below, "PINF" largest not above, "PACT" equal) under a design condition, and one property of it.
[[nodiscard]] int SELPRO(std::span<const store::Texto<8>> gamas,
                         std::span<const store::Texto<12>> condiciones, int n, std::string_view modo,
                         std::string_view propiedad_entrada, std::span<const double> valores,
                         std::string_view sistema_entrada, std::string_view propiedad_salida,
                         std::span<double> salidas, std::string_view sistema_salida,
                         std::span<store::Texto<12>> etiquetas);

}  // namespace catalogues
