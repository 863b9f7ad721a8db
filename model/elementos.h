// model/elementos.h: the element groups section ">ELEMENTOS": the group table, the per-group arrays and
// the readers of the three element kinds.
//
// Conventions
// - Kinds (IGRU row 1, TIPGRU): 1 BNAE pin-jointed bar (word BNA), 2 BNRE rigid-jointed 3-D bar (BNR),
//   3 EPTD plane element (EPTP plane stress, sub-kind 1; EPDP plane strain, sub-kind 2; 4 to 8 nodes).
// - Elements are numbered globally, group after group: group g holds f .. f + count - 1, f = 1 + the
//   counts of groups 1 .. g - 1; element e is row e - f + 1 of its group's arrays.
// - Per-group arrays (engine prefix, nn the group number in two digits), column-major, rows = elements:
//       IEnn  E  rows x (k + 4)  nodes 1..k, material, property set, axes / auxiliary node (0 none), design
//       CAnn  D  rows x NDIM     bars only: reference point of the local axes, absolute coordinates
//       LNnn  E  rows x 2        BNRE only: releases of end I and end F, digits 1 (released) for place
//                                values 100000 DX, 10000 DY, 1000 DZ, 100 GX, 10 GY, 1 GZ
// - Node numbers are the internal numbers 1..NU (the coordinates section refuses label gaps); the
//   coordinates of node n are row n of COOR.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "store/memoria.h"

namespace model {

// Bases of the per-group array names (NOMBRE adds the group number)
inline constexpr std::string_view kBaseConectividad = "IE  ";
inline constexpr std::string_view kBaseReferencia = "CA  ";
inline constexpr std::string_view kBaseLiberaciones = "LN  ";
inline constexpr int kMaxLiberacion = 666666;  // largest release code

// Messages ("err": records of the errors file; the others AVISOS/AVISOSL mode SEGUIR)
namespace mensaje_elementos {
inline constexpr std::string_view kErrorParametros =
    "** ERROR ** En lectura de parámetros de grupos de elementos";
inline constexpr std::string_view kNumeracionGrupo =
    "* ATENCION * La numeracion del grupo es incorrecta (";                              // + n(4) + ")"
inline constexpr std::string_view kNumeroAdoptado = "  Se adopta el número correcto (";  // + g(4) + ")"
inline constexpr std::string_view kNudosFueraRango =
    " * ATENCION * Número de nudos fuera de rango ";  // err + n(6) + kParaGrupo + g(4)
inline constexpr std::string_view kParaGrupo = " para el grupo ";
inline constexpr std::string_view kSubtipoPlano =
    " * ATENCION * Tipo de elemento plano desconocido (EPTP o EPDP) en el grupo ";  // err + g(4)
inline constexpr std::string_view kTipoInexistente =
    " * ATENCION * Tipo de elementos sin especificar, o inexistente";  // err
// A group header past the capacity of groups (SEGUIR, then the line): + kMaxGrupos(4) + ")".
inline constexpr std::string_view kMaximoGrupos = "** ERROR ** Más grupos de elementos que los admisibles (";
inline constexpr std::string_view kDetectados = "Detectados ";  // + n(4) + " fallos"
inline constexpr std::string_view kVerErrores = "Ver archivo de errores:";
inline constexpr std::string_view kEnElelem = "En lectura de grupos de elementos (ELELEM)";
// Consistency of the elements with the materials and property sets (after the groups)
// kElemento + e(6) + kMaterialNoDefinido + m(6) + kDefinidos + NPM(6) + ")" (the same for property sets)
inline constexpr std::string_view kElemento = "Elemento ";
inline constexpr std::string_view kMaterialNoDefinido = ": material ";
inline constexpr std::string_view kPropiedadNoDefinida = ": conjunto de propiedades ";
inline constexpr std::string_view kDefinidos = " no definido (1 a ";
// Element lines (both readers)
inline constexpr std::string_view kFaltanModificar = " * ATENCION * Faltan datos para MODIFICAR ";
inline constexpr std::string_view kErrorDatos = " ** ERROR ** En lectura de datos";
inline constexpr std::string_view kMemoriaElementos = "    Memoria insuficiente para almacenar ";
inline constexpr std::string_view kMaximoElementos = "    Numero maximo de elementos admisibles = ";
inline constexpr std::string_view kNudoFuera = "Nudo de conexión ";  // + n(6) + kFueraDeModelo + NU(6)
inline constexpr std::string_view kFueraDeModelo = " fuera de los nudos definidos, 1 a ";
inline constexpr std::string_view kFilaInvalida = "Número de elemento anterior al primero del grupo: ";
inline constexpr std::string_view kNodoGenerado =
    "Nodo de conexión generado: ";  // + n(6) + " para elemento: " + r(6)
inline constexpr std::string_view kParaElemento = " para elemento: ";
inline constexpr std::string_view kFueraDeRangoNudos = "fuera de los nudos definidos: 1 a ";  // + NU(6)
inline constexpr std::string_view kDatoIncorrecto = "Dato incorrecto en lectura de elementos: ";
inline constexpr std::string_view kSoloGeneracion = "   Después de la información de diseño sólo se puede";
inline constexpr std::string_view kIdentificadorL = "   incluir el identificador de generación lineal (L)";
inline constexpr std::string_view kSeHanDefinido = "Se han definido";
inline constexpr std::string_view kNumeradoHasta = " elementos, y se ha numerado hasta el";
// Numbering gap of a rigid-jointed bar group: two records of the errors file and a three-line box with the
// numbers right-aligned in columns 17-22 and 30-35
inline constexpr std::string_view kAtencionDefinidos = " * ATENCION * Se han definido";  // err + last(6)
inline constexpr std::string_view kHabiendoseNumerado =
    " elementos, habiendose numerado hasta el ";  // + high(6)
inline constexpr std::string_view kComprobarNumeracion = "   Se debe comprobar la numeracion";
inline constexpr std::string_view kDefinidosBnre = "Se han definido        elementos BNRE,  ";
inline constexpr std::string_view kNumeradoHastaBnre = "habiendose numerado hasta el      ";
inline constexpr std::string_view kCompruebe = "Compruebe la numeracion            ";
inline constexpr std::string_view kEnLlnod = "En LLNOD";
inline constexpr std::string_view kEnGnnod = "En GNNOD";
inline constexpr std::string_view kErrorMlnod =
    "** ERROR ** En lectura de elementos de NUDOKG Puntos Nodales (MLNOD)";
inline constexpr std::string_view kErrorMlbnre = "** ERROR ** En MLBNRE";
// A group read in a model without nodes (SEGUIR, before the group's failure).
inline constexpr std::string_view kSinNudos =
    "** ERROR ** Los elementos unen nudos y el modelo no tiene nudos: falta la instrucción >COORDENADAS";
inline constexpr std::string_view kErrorGbnre =
    "** ERROR ** En lectura de datos de elementos de nudos rígidos";
inline constexpr std::string_view kLiberacionRango =
    " * ATENCION * El codigo de liberacion esta fuera de rango (";
inline constexpr std::string_view kLiberacionRepetida = " * ATENCION * Codigo de liberacion repetido (";
inline constexpr std::string_view kLiberacionDigito = " * ATENCION * Codigo de liberacion fuera de rango (";
inline constexpr std::string_view kSeOmite = "   Se omite el dato erróneo";
inline constexpr std::string_view kDatosGeneracion =
    " * ATENCION * El numero de datos no corresponde con el esperado";
inline constexpr std::string_view kParaGeneracion = "   para una generacion";
inline constexpr std::string_view kGenerarEntero =
    " * ATENCION * El numero de elementos a generar debe ser entero";
inline constexpr std::string_view kGenerarPositivo =
    " * ATENCION * El numero de elementos a generar debe ser positivo";
inline constexpr std::string_view kIncrementoElementos =
    " * ATENCION * El incremento del numero de los elementos a generar debe ser entero";
inline constexpr std::string_view kIncrementoNudos =
    " * ATENCION * El incremento del numero de los nudos debe ser entero";
// An element refused by its data: kElementoMalo + e + kNudosElemento + its nodes + "): " + the reason,
// then its line
inline constexpr std::string_view kElementoMalo = "** ERROR ** Elemento ";
inline constexpr std::string_view kAvisoElemento = "* ATENCION * Elemento ";
inline constexpr std::string_view kNudosElemento = " (nudos";
inline constexpr std::string_view kEspesorNulo = "espesor no positivo en el conjunto de propiedades ";  // + p
inline constexpr std::string_view kAreaNula = "área no positiva en el conjunto de propiedades ";        // + p
inline constexpr std::string_view kAreaPlanaNula = "área no positiva (";  // + area + kSentidoHorario
inline constexpr std::string_view kSentidoHorario = "): nudos en sentido horario o en una recta";
inline constexpr std::string_view kCruzado = "cuadrilátero cruzado: dos lados opuestos se cortan";
inline constexpr std::string_view kNudoIntermedio = "su nudo intermedio ";  // + j + kFueraDeSuLado
inline constexpr std::string_view kFueraDeSuLado = " está fuera de la mitad central de su lado";
inline constexpr std::string_view kJacobianoGauss = "jacobiano no positivo (";  // + det + kEnPuntoGauss + k
inline constexpr std::string_view kEnPuntoGauss = ") en el punto de Gauss ";
inline constexpr std::string_view kJacobianoNudo = "jacobiano negativo (";  // + det + kEnNudo + j
inline constexpr std::string_view kEnNudo = ") en su nudo ";
inline constexpr std::string_view kJacobianoNulo = "jacobiano nulo en su nudo ";  // + j + kTensionesNoFiables
inline constexpr std::string_view kTensionesNoFiables = ": sus tensiones en ese nudo no son fiables";
// The summary of the elements after the first with a null jacobian (store::aviso_repetido).
inline constexpr std::string_view kCausaJacobianoNulo =
    "* ATENCION * Jacobiano nulo en un nudo: las tensiones en ese nudo no son fiables";
}  // namespace mensaje_elementos

// --- elementos.cpp: the element groups section ---
// ELELEM = ELEmentos: LEE: the group headers and groups of the section into IGRU (4 x kMaxGrupos, made
// by MLDATOS), the per-group arrays, NE, NGE, MAXEGR, TIPGRU, SUBGRU and the kind flags; then checks
// every element's material and property set. IESTADO 1 on failure.
void ELELEM();
// MLBNRE = Modelo: Lee BNRE: one rigid-jointed bar group (IEnn, CAnn, LNnn); the group's element count.
[[nodiscard]] std::int32_t MLBNRE(int grupo, std::int32_t primero, int& fallos, bool& guardada);
// MLNOD = Modelo: Lee elementos por lista de NODos: one BNAE or EPTD group (IEnn, CAnn for bars) of k
// nodes per element (subtipo: 1 plane stress, 2 plane strain, 0 bars); the group's element count.
[[nodiscard]] std::int32_t MLNOD(int tipo, int subtipo, int grupo, std::int32_t primero, int k, int& fallos,
                                 bool& guardada);
// COMGEN = COMprueba GENeración: checks a generation datum whose keyword stands at field p, with at most m
// node increments; each fault is one record in the errors file and adds 1 to fallos.
void COMGEN(int p, int m, int& fallos);

// --- forma_plana.cpp: the shape of a plane element ---
// The verdicts on a plane element's shape, from sound to refused.
enum class FormaPlana {
    buena,                     // positive Jacobian at every Gauss point and node
    jacobiano_nulo,            // zero Jacobian at a node (analysed, warned: that node's stresses fail)
    area_no_positiva,          // corners clockwise or on one line
    cruzado,                   // two opposite sides of the corners cross each other
    nodo_intermedio_fuera,     // a mid-side node out of the middle half of its side
    jacobiano_negativo_gauss,  // Jacobian not positive at a Gauss point
    jacobiano_negativo,        // Jacobian negative at a node
};
struct RevisionPlana {
    FormaPlana forma;
    int punto;      // the node or Gauss point it concerns, 1-based (0 the whole element)
    double valor;   // area, Jacobian determinant, or a mid-side node's place along its side (0..1)
    double flecha;  // a mid-side node's distance to the chord over the chord
};
// revisa_forma_plana: the verdict on the shape of a plane element of n nodes (4..8) at x, y.
[[nodiscard]] RevisionPlana revisa_forma_plana(std::span<const double> x, std::span<const double> y, int n);
// seno_minimo_esquinas: the smallest sine of the corner angles of the polygon of the corners 1 to 4 at x, y
// (a corner on the node before it dropped: a triangle), turning counterclockwise; 1 with fewer than three
// corners apart.
[[nodiscard]] double seno_minimo_esquinas(std::span<const double> x, std::span<const double> y);

}  // namespace model
