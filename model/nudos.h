// model/nudos.h: the nodes of the model: the coordinates section, the restraints section, the node
// query and the node types.
//
// Conventions
// - A node has a user label l (1..MAXNUD of Capacidades) and an internal number i (1..NU) given in
//   ascending label order; the model must use the labels 1..NU without gaps (a file with gaps is refused
//   at the end of the coordinates section). Arrays of the engine (prefix "Korv90  "), column-major:
//       COOR  D  NU x NDIM      COOR(i, k) = element (k - 1) NU + i: coordinate k (X, Y, Z) of node i
//       NUDI  E  NUMAX x 1 x 1  NUDI(l): internal number of label l, 0 for an unused label
//       NUDR  E  1 x NNR        NUDR(1, k): label of the k-th restrained node (order of first appearance)
//       IGDR  E  NGDL x NNR     IGDR(j, k) = element (k - 1) NGDL + j: 1 when degree of freedom j of node
//                               NUDR(k) is restrained, else 0
//   and of the program's side, found from "Pontrek ":
//       COOR  D  NU x NDIM      shared ("########"): row i is the node labelled i (made by the conversion)
//       NECU  E  NU x NGDL      NECU(i, j) = element (j - 1) NU + i: equation number of degree of freedom
//                               j of node i; 0 or less when it is restrained (made by the equation numbering)
// - Degrees of freedom j = 1..6: DX, DY, DZ, GX, GY, GZ (kGradosLibertad).
// - Keywords of data lines are compared on the first four characters of their field in upper case.
// - Node types (TIPN of EstadoModelo): 0 no bar, 1 pin-jointed bars only, 2 rigid-jointed bars only,
//   12 both, 3 plane-stress model, 4 plane-strain model.
// - The section readers report through IESTADO (0 read, 1 failed) and the message routines (SEGUIR
//   messages, records of the errors file); the other routines return 0 done, 1 failed.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/os/bloque_paginas.h"
#include "store/memoria.h"

namespace model {

// Store arrays of the nodes
inline constexpr store::Nombre kCoor{"COOR"};  // D, NU x NDIM: coordinates by internal node
inline constexpr store::Nombre kNudi{"NUDI"};  // E, NUMAX: internal number by label, 0 unused
inline constexpr store::Nombre kNudr{"NUDR"};  // E, 1 x NNR: labels of the restrained nodes
inline constexpr store::Nombre kIgdr{"IGDR"};  // E, NGDL x NNR: restraint codes, 1 restrained
inline constexpr store::Nombre kNecu{"NECU"};  // E, NU x NGDL, program side: equation numbers
// Owner prefix of the program's side, halves
inline constexpr std::string_view kPrefijoPrograma1 = "Pont";
inline constexpr std::string_view kPrefijoPrograma2 = "rek ";

// Names of the degrees of freedom, in their order
inline constexpr std::array<std::string_view, 6> kGradosLibertad = {"DX", "DY", "DZ", "GX", "GY", "GZ"};

// ---------------------------------------------------------------------------------------------------
// Messages (AVISOS or AVISOSL mode SEGUIR unless marked; "err" marks records of the errors file).
// A text followed by "+ n(w)" has the number n right-aligned in w columns appended.
namespace mensaje_nudos {
// MLCOOR
inline constexpr std::string_view kEstadoCoordenadas = "Coordenadas ...";  // status bar
inline constexpr std::string_view kErrorCoordenadas =
    "** ERROR ** En lectura de coordenadas de Puntos Nodales";
inline constexpr std::string_view kSinCoordenadas = " No se ha encontrado la instrucción >COORDENADAS";
inline constexpr std::string_view kSinNudos = "   No se han definido Puntos Nodales";
inline constexpr std::string_view kNudosLeidos = "El número de nudos leidos (";  // + NU(5) + ")"
inline constexpr std::string_view kNudosUsuario =
    "distinto al de nudos leidos con num. usuario (";  // + count(5) + ")"
inline constexpr std::string_view kEnOrcoor = "En ORCOOR";
// Labels with gaps: kNudoNoDefinido + the first missing label; kNumeracionSeguida + NU + kSinHuecos;
// then kErrorCoordenadas (numbers written without blanks)
inline constexpr std::string_view kNudoNoDefinido = "Numeración de nudos con huecos: falta el nudo ";
inline constexpr std::string_view kNumeracionSeguida = "Los nudos deben numerarse de 1 a ";
inline constexpr std::string_view kSinHuecos = ", sin huecos";
// LCOOR
inline constexpr std::string_view kNudoEntero = "El número de nudo debe ser entero * ";  // + 8 chars + " *"
inline constexpr std::string_view kNudoPositivo =
    "El número de nudo debe ser positivo * ";  // + 4 chars + " *"
inline constexpr std::string_view kSoloGeneracion = "Después de las coordenadas, sólo se puede incluir";
inline constexpr std::string_view kIdentificadorGeneracion = "el identificador de generación lineal (L)";
inline constexpr std::string_view kFaltanDatosModificar = "Faltan datos para MODIFICAR NUDOS. Se ignora";
// A label defined a second time (by a node line or a generation): kNudoRepetido + label + kPrimeraVez + the
// line that defined it + ")", then the current line
inline constexpr std::string_view kNudoRepetido = "** ERROR ** Nudo definido dos veces: ";
inline constexpr std::string_view kPrimeraVez = " (la primera vez en la línea ";
inline constexpr std::string_view kErrorLcoor =
    "** ERROR ** En Lectura de coordenadas de Puntos Nodales (LCOOR)";
// Numbering of a label (COMNUC)
inline constexpr std::string_view kMemoriaNumeracion = "Número de nudo fuera de capacidad: ";  // + label
inline constexpr std::string_view kRangoNumeracion = "Los nudos pueden numerarse entre 1 y ";  // + MAXNUD
inline constexpr std::string_view kMemoriaCoordenadas = "Memoria insuficiente para almacenar las coordenadas";
inline constexpr std::string_view kCabenCoordenadas = "Sólo caben coordenadas de ";  // + MAXNUD(6) + " nudos"
inline constexpr std::string_view kErrorComnuc = "** ERROR ** En COMNUC";
// Generation (GCOOR) and its checks (COGECO)
inline constexpr std::string_view kErrorGcoor = "** ERROR ** En GCOOR";
inline constexpr std::string_view kNumeroDatos = "   El número de datos no es correcto";
inline constexpr std::string_view kGenerarEntero = "   El número de nudos a generar debe ser entero ";
inline constexpr std::string_view kGenerarPositivo = "   El número de nudos a generar debe ser positivo ";
inline constexpr std::string_view kIncrementoEntero =
    "   El incremento del número de nudos a generar debe ser positivo ";
inline constexpr std::array<std::string_view, 3> kIncrementoNumero = {
    "   El incremento de X debe ser un número", "   El incremento de Y debe ser un número",
    "   El incremento de Z debe ser un número"};
inline constexpr std::string_view kErrorCogeco = "** ERROR ** En COGECO";
// Restraints block and LREST
inline constexpr std::string_view kAtencion = " * ATENCION * ";  // err: opens kFaltanDatosModificar
inline constexpr std::string_view kTodoSinNudos = "Opcion TODO no valida antes de definir nudos";
inline constexpr std::string_view kRestringidoPositivo = "El numero de nudo debe ser > 0";
inline constexpr std::string_view kRestringidoEntero = "El numero de nudo debe ser entero";
inline constexpr std::string_view kDosGeneraciones = "No se puede hacer más de una generacion lineal";
inline constexpr std::string_view kDato = " * ATENCION * El dato ";  // err: + 4 chars + kNoEsRestriccion
inline constexpr std::string_view kNoEsRestriccion = " no corresponde a una restriccion de nudo";
inline constexpr std::string_view kTipoDato =
    " * ATENCION * El tipo del dato número ";  // err: + field(2) + ...
inline constexpr std::string_view kTipoNoValido = " no es válido";
inline constexpr std::string_view kEnLrest = " En LREST: ";  // err: + the line
inline constexpr std::string_view kGenerarSinCodigos =
    " * ATENCION * No existe ninguna restricción valida antes de generar";  // err
inline constexpr std::string_view kErrorLrest = "** ERROR ** En LREST";
// Restraint storing step (SREST): three records of the errors file, then kEnSrest
inline constexpr std::string_view kErrorDatos = " ** ERROR ** en lectura de datos";
inline constexpr std::string_view kMemoriaRestringidos =
    "    Memoria insuficiente para almacenar ";  // + n(11)
inline constexpr std::string_view kNudosRestringidos = " nudos restringidos";
inline constexpr std::string_view kMaximoRestringidos = " Numero maximo de nudos admisible= ";  // + nr(11)
inline constexpr std::string_view kEnSrest = "En SREST";
// Generation of restraints (GREST)
inline constexpr std::string_view kDatosGeneracion =
    " * ATENCION * El numero de datos no corresponde con el esperado";  // err, then one of the three
inline constexpr std::array<std::string_view, 3> kTipoGeneracion = {
    "   tara generacion lineal", "   tara generacion plana", "   para generacion espacial"};
inline constexpr std::string_view kGeneraEnteroGr = "El número de nudos a generar debe ser entero (GR)";
inline constexpr std::string_view kGeneraPositivoGr = "El número de nudos a generar debe ser positivo (GR)";
inline constexpr std::string_view kIncrementoEnteroGr =
    "El incremento del número de nudos a generar debe ser entero (GR)";
inline constexpr std::string_view kEnGrest = "En GREST";
// InfNudos: err kErrorInfNudos, kOrdenNecu + order + kSinNecu; or SEGUIR kEnInformacion, then kOrden +
// order + kNudo + node(5) + kNoValido, or kOrden + order + kNoValida; then kEnEinfNudos (ATENCION_NoA)
inline constexpr std::string_view kErrorInfNudos = " ** ERROR ** en InfNudos";
inline constexpr std::string_view kOrdenNecu = "    Orden *";
inline constexpr std::string_view kSinNecu = "* no válida. No existe NECU";
inline constexpr std::string_view kEnInformacion = "En Informacion de nudos";
inline constexpr std::string_view kOrden = "Orden: ";
inline constexpr std::string_view kNudo = ", nudo ";
inline constexpr std::string_view kNoValido = " no válido";
inline constexpr std::string_view kNoValida = " no válida";
inline constexpr std::string_view kEnEinfNudos = "En Información de nudos (einf_nudos)";
// eDefTipoNudo
inline constexpr std::string_view kEstadoTiposNudo = "Tipos de nudos ...";  // status bar
inline constexpr std::string_view kEnDefTipoNudo = "En eDefTipoNudo";
}  // namespace mensaje_nudos

// ---------------------------------------------------------------------------------------------------
// --- coordenadas.cpp: the section ">COORDENADAS" ---

// The working tables of the coordinates section, made by MLCOOR for one read and sized by MAXNUD.
struct TablasCoordenadas {
    std::int32_t capacidad = 0;          // MAXNUD: rows of the coordinates, highest label
    os::TablaCeros<double> coordenadas;  // capacidad x 3, row r (reading order): elements 3(r - 1) + k - 1
    os::TablaCeros<std::int32_t> por_etiqueta;  // capacidad: label l at l - 1 -> reading-order row, 0 unused
    std::vector<std::int32_t> lineas;  // line of the file that defined each reading-order row, in order
};

// MLCOOR = Modelo: Lee las COORdenadas: locates ">COORDENADAS", reads it, creates COOR and NUDI.
void MLCOOR();
// LCOOR = Lee las COORdenadas: the lines of the section into the working tables; 0 read, 1 failed.
[[nodiscard]] int LCOOR(TablasCoordenadas& tablas);
// COGECO = COmprueba la GEneración de COordenadas: checks a generation line (keyword at field p).
[[nodiscard]] int COGECO(int ndim, int p);

// --- restricciones.cpp: the section ">RESTRICCIONES" ---
// bloque_restricciones: the restraints block after its header was located: NUDR, IGDR, NNR; 1 failed.
[[nodiscard]] int bloque_restricciones();
// LREST = Lee las RESTricciones: the lines of the section into NUDR and IGDR; 0 read, 1 failed.
[[nodiscard]] int LREST(std::int32_t capacidad_igdr, std::int32_t capacidad_nudr, std::int32_t longitud_nudi);

// --- nudos.cpp: node query and node types ---
// InfNudos = INFormación de NUDOS: answers an order word about a node; 0 done, 1 failed.
[[nodiscard]] int InfNudos(std::int32_t nudo, std::string_view orden, std::span<std::int32_t> entero,
                           std::span<double> real, std::span<char> texto);
// eDefTipoNudo = Define el TIPO de cada NUDO: fills TIPN of EstadoModelo; IESTADO 1 on failure.
void eDefTipoNudo();

}  // namespace model
