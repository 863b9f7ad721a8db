// model/secciones.h: the materials and properties sections of the model data file: the numbered
// materials (eight values each, or a material and grade of a material catalogue) and the numbered
// geometric property sets (area, shear areas, inertias and main dimensions, or a steel profile of a
// profile catalogue, possibly turned by 90 degrees).
//
// Conventions
// - Arrays, column-major, row i is material or set i (rows never defined stay zero):
//       PROM  D    NPM x NIM (8)   shared ("########"): E G Nu Rho Alfa SigE SigC SigP
//       MATS  A12  NPM x 2         shared: catalogue material name, grade ("-" for a numeric material)
//       PROE  D    NPG x NIP (22)  shared: A Ay Az It Iy Iz Iyz Wx Wy Wz Im In b h De et h1 e1 e e2 ez Beta
//       EPRE  A8   NPG x 2         engine's prefix: range name, profile designation ("-" for none)
//   PROM(i, j) = element (j - 1) n + i of an array of n rows.
// - NPM and NPG are the highest number defined, so no defined row is ever cut; when that differs from
//   the count of definitions the section warns. Numbers are given one by one, as a braced list or as a
//   named list, plus the offset of the last "MODIFICAR MATERIALES" / "MODIFICAR PROPIEDADES" line.
// - Values given by numbers are stored as written; catalogue values are converted to the problem's unit
//   system (SISUNI of store::ControlProblema). Section moduli (Wx, Wy, Wz) are stored positive.
// - A catalogue reference is two fields (NAME GRADE, RANGE DESIGNATION) or one word NAME_PART split at
//   its first underscore (SEPGAMA).
// - The line readers report through IESTADO (0 read, 1 failed) and SEGUIR messages; the section steps
//   return 0 done, 1 a store failure.
// - Axes of a set. A bar's local axes: x along it, y and z across. Ay, Iy, Wy, Im belong to local y and
//   Az, Iz, Wz, In to local z (the bar bends by Iy about y and by Iz about z). A profile turned by Beta
//   +-90 degrees is stored with those four pairs exchanged (kParesGiro), so everything that reads them
//   takes them as they stand; its dimensions b (width) and h (depth) stay the profile's. Unturned, b lies
//   along local y and h along local z; turned, h along y and b along z (seccion_local):
//                    extent along local y   extent along local z
//       Beta 0                b                      h
//       Beta +-90             h                      b
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "store/memoria.h"
#include "store/texto.h"

namespace model {

// Store arrays of the materials (PROE and EPRE are in estado.h)
inline constexpr store::Nombre kProm{"PROM"};  // D, NPM x NIM, shared: material values
inline constexpr store::Nombre kMats{"MATS"};  // A12, NPM x 2, shared: catalogue material and grade

inline constexpr std::int32_t kValoresMaterial = 8;    // NIM
inline constexpr std::int32_t kValoresPropiedad = 22;  // NIP
// Property labels of the material values and of the property-set values, in column order
inline constexpr std::array<std::string_view, kValoresMaterial> kRotulosMaterial = {
    "E", "G", "Nu", "Rho", "Alfa", "SigE", "SigC", "SigP"};
inline constexpr std::array<std::string_view, kValoresPropiedad> kRotulosPropiedad = {
    "A",  "Ay", "Az", "It", "Iy", "Iz", "Iyz", "Wx", "Wy", "Wz", "Im",
    "In", "b",  "h",  "De", "et", "h1", "e1",  "e",  "e2", "ez", "Beta"};
// The text of a row or label with nothing given ("-", blank padded)
inline constexpr std::string_view kSinNombre = "-";
// The pairs of PROE columns (1-based) that a turn of +-90 degrees exchanges: Ay-Az, Iy-Iz, Wy-Wz, Im-In.
inline constexpr std::array<std::pair<int, int>, 4> kParesGiro = {{{2, 3}, {5, 6}, {9, 10}, {11, 12}}};
inline constexpr int kColumnaBeta = 22;     // Beta, degrees
inline constexpr double kGiroRecto = 90.0;  // degrees, the turn that exchanges the pairs

// A property set in the local axes of its bars (seccion_local).
struct SeccionLocal {
    double A = 0.0, Ay = 0.0, Az = 0.0;   // area and shear areas along local y and z
    double It = 0.0, Iy = 0.0, Iz = 0.0;  // torsion constant, second moments about local y and z
    double Wy = 0.0, Wz = 0.0;            // section moduli about local y and z
    double lado_y = 0.0, lado_z = 0.0;    // extents of the section's rectangle along local y and z (b, h)
    double De = 0.0;                      // outer diameter of a circular section
    bool girada = false;                  // turned by Beta +-90: b and h exchange their axes
};

// ---------------------------------------------------------------------------------------------------
// Messages (AVISOS or AVISOSL mode SEGUIR unless marked; "err" marks records of the errors file).
// "+ n(w)": the number n right-aligned in w columns appended.
namespace mensaje_secciones {
// LMATER
inline constexpr std::string_view kFaltanDatosMateriales =
    " Faltan datos para MODIFICAR MATERIALES. Se ignora";
inline constexpr std::string_view kMaterialesDefinidos = "*AVISO* Núm. materiales definidos:";  // + count(4)
inline constexpr std::string_view kMasAltoDefinido = ", núm. más alto definido:";  // + highest(4)
inline constexpr std::string_view kNumeracionNoValida = "        Numeración no válida";
inline constexpr std::string_view kMaterialEntero = "   El número del material debe ser entero";
inline constexpr std::string_view kMaterialPositivo = "El número de materiales debe ser > 0";
inline constexpr std::string_view kMemoriaMateriales = " Memoria insuficiente para materiales. ";
inline constexpr std::string_view kDisponible = " Disponible: ";  // + n + kNecesaria + last
inline constexpr std::string_view kNecesaria = ", necesaria: ";
inline constexpr std::string_view kSinArchivoMaterial =
    "* ATENCION * No existe el archivo del material: ";                                   // + name (12)
inline constexpr std::string_view kSinPropiedadMaterial = "** No existe la propiedad: ";  // + label (4)
inline constexpr std::string_view kDeLaCalidad = "   de la calidad: ";  // + grade (12) + kDelMaterial + name
inline constexpr std::string_view kDelMaterial = ", del material: ";
inline constexpr std::string_view kMenosDatosMaterial = "Número de datos de materiales menor al esperado";
inline constexpr std::array<std::string_view, 6> kMaterialNegativo = {
    "El módulo de elasticidad longitudinal debe ser >= 0.0",
    "El módulo de elasticidad transversal debe ser >= 0.0",
    "El coeficiente de Poisson debe ser >= 0.0",
    "El peso específico debe ser >= 0.0",
    "El coeficiente de dilatación lineal debe ser >= 0.0",
    "El límite elástico para pandeo debe ser >= 0.0"};
// A material whose values no analysis can use (SEGUIR, then the line; the material is kept).
inline constexpr std::string_view kMaterialSinE =
    "* ATENCION * Material con módulo de elasticidad E no positivo";
inline constexpr std::string_view kMaterialSinG =
    "* ATENCION * Material con módulo de elasticidad transversal G no positivo";
inline constexpr std::string_view kMaterialPoisson =
    "* ATENCION * Material con coeficiente de Poisson fuera de (-1, 0.5)";
inline constexpr std::string_view kErrorLmater = "** ERROR ** En lectura de Propiedades de Materiales";
// LPROPE
inline constexpr std::string_view kFaltanDatosPropiedades =
    " * ATENCION * Faltan datos para MODIFICAR PROPIEDADES. Se ignora";
inline constexpr std::string_view kSeHanDefinido = "Se han definido ";  // err: + count(4) + kConjuntos
inline constexpr std::string_view kConjuntos = " conjuntos de propiedades geometricas,";
inline constexpr std::string_view kNumeradoHasta = "habiendose numerado hasta el";  // err: + highest(4) + ...
inline constexpr std::string_view kComprobar = ". Comprobar la numeración";
inline constexpr std::string_view kAtencionDefinido = "* ATENCION * se han definido ";  // + count(4) + ...
inline constexpr std::string_view kConjuntosPropiedades = " conjuntos de propiedades";
inline constexpr std::string_view kGeometricasHasta =
    "  geométricas, que se han numerado hasta la ";  // + highest(4)
inline constexpr std::string_view kElementoEntero = "El número del elemento debe ser entero";
inline constexpr std::string_view kElementoPositivo = "El numero del elemento debe ser positivo";
inline constexpr std::string_view kMemoriaLectura = "Memoria insuficiente en Lectura de datos,";
inline constexpr std::string_view kParaAlmacenar = "para almacenar ";  // + last(4) + kPropiedadesElementos
inline constexpr std::string_view kPropiedadesElementos = " propiedades de elementos";
inline constexpr std::string_view kMaximoPropiedades = "máximo número de propiedades admisible ";  // + n(4)
inline constexpr std::string_view kSinArchivoGama =
    "* ATENCION * No existe el archivo de la gama de perfiles: ";  // + range (8)
inline constexpr std::string_view kSinPropiedadPerfil = "* ATENCION * No existe la propiedad: ";  // + label
inline constexpr std::string_view kDelPerfil = "  del perfil: ";  // + range + " " + designation, trimmed
inline constexpr std::string_view kBetaNoValido = "Beta debe ser 0 o +90º o -90º";
// Numeric fields 2..11: not a number, negative
inline constexpr std::array<std::string_view, 10> kPropiedadNoReal = {
    " El area, o espesor, de la sección recta debe ser real",
    "El area a cortante segun el eje y debe ser real",
    "El area a cortante segun el eje z debe ser real",
    "La inercia segun el eje x debe ser real",
    "La inercia segun el eje y debe ser real",
    "La inercia segun el eje z debe ser real",
    " El ancho \"b\" debe ser real",
    " La altura \"h\" debe ser real",
    " El diámetro \"De\" debe ser real",
    " El espesor \"et\" debe ser real"};
inline constexpr std::array<std::string_view, 10> kPropiedadNegativa = {
    "El area de la seccion recta (o el espesor) debe ser positiva",
    "El area a cortante segun el eje y no puede ser negativa",
    "El area a cortante segun el eje z no puede ser negativa",
    "La inercia segun el eje x no puede ser negativa",
    "La inercia segun el eje y no puede ser negativa",
    "La inercia segun el eje z no puede ser negativa",
    "La dimensión b no puede ser negativa",
    "La dimensión h no puede ser negativa",
    "La dimensión De no puede ser negativa",
    "La dimensión et no puede ser negativa"};
inline constexpr std::string_view kErrorLprope = "** ERROR ** En lectura de Propiedades de Elementos";
// SEPGAMA: + the range-and-designation word, trailing blanks dropped
inline constexpr std::string_view kGamaIncorrecta = "* ATENCION * Especificación de gama incorrecta:";
inline constexpr std::string_view kComponenteIncorrecta =
    "* ATENCION * Especificacion de componente incorrecta:";
}  // namespace mensaje_secciones

// ---------------------------------------------------------------------------------------------------
// --- materiales.cpp: the section ">MATERIALES" ---
// bloque_materiales: the materials block once its header was located: PROM, MATS, NPM; 1 a store
// failure.
[[nodiscard]] int bloque_materiales();
// LMATER = Lee los MATERiales: the lines of the section into PROM and MATS of n rows; 0 the section
// ended, 1 the error exit (IESTADO 1).
[[nodiscard]] int LMATER(std::int32_t n, std::int32_t& npm, std::int32_t nim);

// --- propiedades.cpp: the section ">PROPIEDADES" ---
// bloque_propiedades: the properties block once its header was located: PROE, EPRE, NPG; 1 a store
// failure.
[[nodiscard]] int bloque_propiedades();
// LPROPE = Lee las PROPiedades geométricas de Elementos: the lines of the section into PROE and EPRE of
// n rows; 0 the section ended, 1 the error exit (IESTADO 1).
[[nodiscard]] int LPROPE(std::int32_t n, std::int32_t& npg, std::int32_t nip, std::string_view sisuni);
// seccion_girada: whether the angle Beta (degrees) turns a set's y and z values: exactly +-90.
[[nodiscard]] bool seccion_girada(double beta);
// orienta_seccion: a set's 22 values as a profile catalogue gives them (PROE columns 1 to 22, Beta the
// last) into its bars' local axes: the pairs of kParesGiro exchanged when Beta turns the set.
void orienta_seccion(std::span<double, kValoresPropiedad> valores);
// seccion_local: set p (1-based) of PROE by columns of filas rows (22 columns), in its bars' local axes.
[[nodiscard]] SeccionLocal seccion_local(std::span<const double> proe, int filas, int p);
// SEPGAMA = SEPara la GAMA: splits "RANGE_PART" (12 characters) at its first underscore; both blank and a
// warning when the parts do not fit (1 to 8 characters before, 1 to 12 after).
void SEPGAMA(std::string_view especificacion, store::Texto<8>& gama, store::Texto<12>& designacion);

}  // namespace model
