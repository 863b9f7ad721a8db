// model/malla.h: the quadrilateral mesh generator: the mesh data file "fichgen.dat" of the design model,
// the mesh of curved quadrilateral regions (superelements) and its entry into the model's COOR and INFE.
//
// Conventions
// - Superelement: a region of local coordinates s, t in -1..+1 given by eight super-nodes (node step 1)
//   or its four corners (node step 2, the mid-side points are then the midpoints of the corners):
//
//         t = +1:   3 ---- 4 ---- 5          side 1: 1-2-3 (s = -1)   side 2: 3-4-5 (t = +1)
//                   |             |          side 3: 5-6-7 (s = +1)   side 4: 7-8-1 (t = -1)
//                   2             6          (position 1 at s -1, t -1; 3 at s -1, t +1;
//                   |             |           5 at s +1, t +1; 7 at s +1, t -1)
//         t = -1:   1 ---- 8 ---- 7
//
//   mapped by the eight-node serendipity functions, in single precision.
// - Node grid of a superelement of R rows and C columns: f x e points (f = R + 1, e = C + 1 for element
//   types 1 and 2; 2R + 1, 2C + 1 for types 3 to 5), at most kMaxLineasRejilla each way. Point (i, j)
//   lies at s = 1 - (i - 1) 2 / (f - 1), t = -1 + (j - 1) 2 / (e - 1): row 1 on side 3, row f on side 1,
//   column 1 on side 4, column e on side 2. Nodes are numbered row by row from position 7.
// - Element types: 1 three-node triangles (two per cell), 2 four-node quadrilaterals, 3 six-node
//   triangles on the mapped curve, 4 six-node triangles with straight sides, 5 eight-node
//   quadrilaterals. A six-node triangle lists its corners, then the mid-side nodes of sides 1-2, 2-3, 3-1.
// - Capacities are fixed: kMaxSuperelementos, kMaxSupernudos, kMaxSistemas, kMaxNudosMalla,
//   kMaxElementosMalla, the neighbour capacity (8 or 24) per node. Passing one fails the run (ERRIRR
//   "MESH", result 1, nothing written into the model); the process goes on.
// - Files: "fichgen.dat" is written by the design model and held open on fileio::kUnidadMallado;
//   EDMALLA rewinds it. Both lie in the run's own temporary-files folder DIRTEMP of Ficheros
//   (carpeta_de_malla: carpeta_de_salidas() while DIRTEMP is blank), never in the process's current
//   folder, so that two runs never write one mesh file. The echo is opened (rewritten) by the first run after
//   the program starts on fileio::kUnidadEcoMallado and stays open, so it holds one echo per run. MESH and
//   SD_KORV write their listing to IUSAL (nothing while it is 0 or less); failures go to the errors file
//   IUERR.
// - Mesh in the model (SD_KORV, prefix "Pontrek "): COOR (D, NU x NDIM) row i holds x and y of node i;
//   INFE (E, NE x 8) row e holds its four node columns, material, property set, and 0 in columns 7 and
//   8: a quadrilateral gives its four corners, a three-node triangle "n1, n2, n3, n1". Other elements
//   are refused. Both arrays are made at the shape of the new mesh, under the owner of the array found.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "input/lenguaje.h"
#include "store/texto.h"

namespace model {

inline constexpr int kMaxSuperelementos = 20;    // superelements of a mesh
inline constexpr int kMaxSupernudos = 100;       // super-node numbers 1..100
inline constexpr int kMaxSistemas = 20;          // auxiliary polar systems 1..20
inline constexpr int kMaxLineasRejilla = 21;     // node lines of a superelement grid, each way
inline constexpr int kMaxNudosMalla = 1000;      // generated nodes
inline constexpr int kMaxElementosMalla = 1000;  // generated elements
inline constexpr int kMaxNudosElemento = 8;      // nodes of one generated element, transitions included
inline constexpr int kMaxVecinos = 24;           // neighbour capacity with elements of second order
inline constexpr int kMaxVecinosLineales = 8;    // neighbour capacity of first-order meshes (TIMP 0)
inline constexpr int kColumnasInfe = 8;          // columns of the mesh's INFE

// One superelement record of "fichgen.dat".
struct Superelemento {
    std::int32_t filas = 0;                    // R: element rows, >= 1 ("FILAS")
    std::int32_t columnas = 0;                 // C: element columns, >= 1 ("COLUMN.")
    std::int32_t paso = 0;                     // node step: 1 eight super-nodes, 2 the four corners
    input::Tabla<std::int32_t, 8> supernudos;  // super-node of positions 1..8 (step 2: 2, 4, 6, 8 are 0)
    std::int32_t material = 0;                 // material number ("MAT.")
    std::int32_t propiedad = 0;                // property-set number ("GEOM.")
    std::int32_t tipo = 0;                     // element type 1..5
};

// One generated element.
struct ElementoMalla {
    input::Tabla<std::int32_t, kMaxNudosElemento> nudos;  // node numbers 1..n_nudos, then 0
    std::int32_t n_nudos = 0;                             // 3, 4, 6 or 8; more after transition nodes
    std::int32_t tipo = 0;                                // element type of its superelement, 1..5
    std::int32_t material = 0;                            // material number
    std::int32_t propiedad = 0;                           // property-set number
    std::int32_t interfaz = 0;  // 0, or the interface side 1..4 of its superelement when it lies on it
};

// DatosMalla: the mesh generator's block. EDMALLA overwrites what it reads (nothing resets it); MESH
// clears its work fields and results on every run.
struct DatosMalla {
    // Read by EDMALLA from "fichgen.dat"
    store::Texto<60> titulo;  // model title line
    std::int32_t NSUP = 0;    // superelements, 0..20
    std::int32_t NNUD = 0;    // super-nodes, 0..100
    std::int32_t NSIST = 0;   // auxiliary polar systems, 0..20
    std::int32_t TIMP = 0;    // transition elements between orders: 0 off, else on
    std::int32_t OREN = 0;    // renumbering: 0 off, else on
    store::Texto<4> TSAL;     // data output: "KORV" (short echo) or "STAN" (full echo and listings)
    input::Tabla<float, kMaxSistemas> origen_x;  // origin of polar system n
    input::Tabla<float, kMaxSistemas> origen_y;
    input::Tabla<float, kMaxSupernudos> x_supernudo;  // Cartesian coordinates of super-node n
    input::Tabla<float, kMaxSupernudos> y_supernudo;
    input::Tabla<Superelemento, kMaxSuperelementos> superelementos;  // by number (SD_KORV: by order)
    std::int32_t capacidad_vecinos = kMaxVecinos;  // 24, or 8 for first-order meshes without transitions

    // Work fields of MESH
    input::Tabla<input::Tabla<std::int32_t, 4>, kMaxSuperelementos> vecino;  // superelement across side k
    input::Tabla<std::int32_t, kMaxSuperelementos> lado_interfaz;            // interface side 0..4
    input::Tabla<input::Tabla<input::Tabla<std::int32_t, kMaxLineasRejilla>, 4>, kMaxSuperelementos>
        contorno;  // node numbers along side k of superelement I, in the order of its grid
    input::Tabla<input::Tabla<std::int32_t, 4>, kMaxSuperelementos> longitud_contorno;  // entries of each
    input::Tabla<input::Tabla<std::int32_t, kMaxLineasRejilla>, kMaxLineasRejilla> rejilla;  // node (i, j)
    input::Tabla<input::Tabla<float, kMaxLineasRejilla>, kMaxLineasRejilla> x_rejilla;       // point (i, j)
    input::Tabla<input::Tabla<float, kMaxLineasRejilla>, kMaxLineasRejilla> y_rejilla;

    // Results of MESH
    std::int32_t NN = 0;                    // generated nodes
    std::int32_t NE = 0;                    // generated elements
    input::Tabla<float, kMaxNudosMalla> x;  // coordinates of node n; z is always 0
    input::Tabla<float, kMaxNudosMalla> y;
    input::Tabla<float, kMaxNudosMalla> z;
    input::Tabla<ElementoMalla, kMaxElementosMalla> elementos;
    std::int32_t diferencia = 0;  // largest difference between two node numbers of one element
    std::int32_t renumerada = 0;  // 1 when RENMAL adopted a new numbering
    input::Tabla<std::int32_t, kMaxNudosMalla> nuevo;  // new number of node n (renumerada 1)
    input::Tabla<std::int32_t, kMaxNudosMalla> viejo;  // node whose new number is n (renumerada 1)
    input::Tabla<input::Tabla<std::int32_t, kMaxVecinos>, kMaxNudosMalla> vecinos;  // nodes sharing an
    input::Tabla<std::int32_t, kMaxNudosMalla> n_vecinos;                           // element with n
};
extern DatosMalla datos_malla;

// ---------------------------------------------------------------------------------------------------
// Messages. "err" lines are records of the errors file, "lst" lines of the listing (IUSAL), "rst" lines
// of "fichgen.rst". A text followed by "+ n(w)" has n right-aligned in w columns appended.
namespace mensaje_malla {
inline constexpr std::string_view kFichero = "fichgen.rst";  // echo file name (in DIRTEMP)
// EDMALLA, err; after each the run ends with ERRIRR "EDMALLA"
inline constexpr std::string_view kSuperelementos =
    " Numero de superelementos a generar (";                                             // + NSUP(4) + ")"
inline constexpr std::string_view kSupernudos = " Numero de nodos de superelementos (";  // + NNUD(4) + ")"
inline constexpr std::string_view kSuperiorMaximo = " superior al maximo permitido (";   // + max(4) + ")"
inline constexpr std::string_view kSistemas = "     Numero de Sistemas de coordenadas auxiliares ";
inline constexpr std::string_view kSuperiorPermitido = "     superior al permitido.";
inline constexpr std::string_view kTipoSalida = "     Tipo de salida de datos ";  // + TSAL + kNoValida
inline constexpr std::string_view kNoValida = " no valida";
inline constexpr std::string_view kModo = " Modo de lectura de la malla no valido: ";          // + mode
inline constexpr std::string_view kLectura = " Fallo de lectura de fichgen.dat en la linea";   // + n(5)
inline constexpr std::string_view kFinArchivo = " Fin inesperado de fichgen.dat en la linea";  // + n(5)
inline constexpr std::string_view kSinRebobinar =
    " No se puede rebobinar fichgen.dat (unidad";                                     // + u(4) + ")"
inline constexpr std::string_view kSinEco = " No se puede abrir el archivo de eco ";  // + name
inline constexpr std::string_view kSistemaFuera =
    " Numero de sistema polar (";  // + n(4) + kFueraRango + 20(4)
inline constexpr std::string_view kSistemaSinDefinir = " Sistema polar no definido (";  // + n(4) + ")"
inline constexpr std::string_view kSupernudoFuera =
    " Numero de supernudo (";  // + n(4) + kFueraRango + 100(4)
inline constexpr std::string_view kSupernudoSinDefinir = " Supernudo no definido (";  // + n(4) + ")"
inline constexpr std::string_view kSuperelementoFuera =
    " Numero de superelemento repetido o fuera de rango (";             // + n(4) + kFueraRango + NSUP(4)
inline constexpr std::string_view kFueraRango = ") 1 a";                // + max(4)
inline constexpr std::string_view kEnSuperelemento = " Superelemento";  // + n(4) + one of the next three
inline constexpr std::string_view kPasoNoValido = ": paso de nudos no valido (1 o 2):";     // + s(4)
inline constexpr std::string_view kTipoNoValido = ": tipo de elemento no valido (1 a 5):";  // + t(4)
inline constexpr std::string_view kDivisiones = ": filas y columnas deben ser 1 o mas:";    // + R(4) + C(4)
// EDMALLA, rst
inline constexpr std::string_view kNumSuperelementos = "NUMERO DE SUPERELEMENTOS INTRODUCIDOS=";
inline constexpr std::string_view kNumSupernudos = "NUMERO DE SUPERNUDOS INTRODUCIDOS=";
inline constexpr std::string_view kNumSistemas = "NUMERO DE SISTEMAS POLARES AUXILIARES=";
inline constexpr std::string_view kOpcionOrden = "OPCION DE ELEMENTOS DE ORDEN VARIABLE=";
inline constexpr std::string_view kOpcionRenumeracion = "OPCION DE RENUMERACION=";
inline constexpr std::string_view kSistemasPolares = "SISTEMAS DE COORDENADAS POLARES AUXILIARES";
inline constexpr std::string_view kCabeceraSistemas = "NUMERO DEL SISTEMA   X OFFSET       Y OFFSET";
inline constexpr std::string_view kTitulo = "TITULO ";
inline constexpr std::string_view kCoordenadasMalla = "COORDENADAS DE LA MALLA INTRODUCIDAS";
inline constexpr std::string_view kCabeceraCoordenadas = "NUMERO      X-COORD        Y-COORD";
inline constexpr std::string_view kCoordenadas = "COORDENADAS";
// MESH and RENMAL, lst
inline constexpr std::string_view kConectividad = "DATOS DE CONECTIVIDAD INTRODUCIDOS";
inline constexpr std::string_view kCabeceraConectividad =
    "SUPERELEMENTO          1         2         3         4";
inline constexpr std::string_view kInformacion = "INFORMACION DE LOS SUPERELEMENTOS INTRODUCIDOS";
inline constexpr std::string_view kCabeceraInformacion = "SUPER. FILAS COLUMN. MAT. GEOM.         NODOS";
inline constexpr std::string_view kDiferenciaOriginal = "DIFERENCIA ENTRE NUDOS ORIGINAL:";  // + D(4)
inline constexpr std::string_view kDiferenciaNueva =
    "DIFERENCIA ENTRE NUDOS DESPUES DE RENUMERAR:";  // + D(4)
inline constexpr std::string_view kOriginalMantenido = "ESQUEMA DE NUMERACION ORIGINAL MANTENIDO";
inline constexpr std::string_view kSemiancho = "SEMIANCHO DE BANDA SE MANTIENE";
// MESH failures, lst and err; the run then ends with ERRIRR "MESH"
inline constexpr std::string_view kSubdivisiones = "     NUMERO DE SUBDIVISIONES EN UN SUPERELEMENTO";
inline constexpr std::string_view kExcede = "      EXCEDE LO PERMITIDO. PROGRAMA TERMINADO";
inline constexpr std::string_view kNudosGenerados = " Numero de nodos generados    (";     // + n(4) + ")"
inline constexpr std::string_view kElementosGenerar = " Numero de elementos a generar (";  // + n(4) + ")"
inline constexpr std::string_view kVecinos = " Numero de vecinos del nudo";  // + n(5) + kSuperiorMaximo...
inline constexpr std::string_view kErrorConectividad =
    " ERROR EN LA CONECTIVIDAD INTRODUCIDA Programa terminado";
// SD_KORV, lst (TSAL "STAN")
inline constexpr std::string_view kNudosMalla = " NUMERO DE NUDOS GENERADOS=";          // + NU(5)
inline constexpr std::string_view kElementosMalla = " NUMERO DE ELEMENTOS GENERADOS=";  // + NE(5)
inline constexpr std::string_view kEsquemaOptimo = "               ESQUEMA DE NUMERACION OPTIMA";
inline constexpr std::string_view kEsquemaInicial = "               ESQUEMA DE NUMERACION INICIAL";
inline constexpr std::string_view kCabeceraNudos = "      NODO       X-COORD        Y-COORD        Z-COORD";
inline constexpr std::string_view kCabeceraElementos =
    " Elemento                    Nudos               Material     Geom.";
// SD_KORV, err; the call then ends with ERRIRR "SD_KORV"
inline constexpr std::string_view kMallaVacia = " La malla no tiene nudos o elementos";
inline constexpr std::string_view kElementoNoAdmitido =
    " Elemento";  // + e(5) + kDeTipo + t(2) + kConNudos...
inline constexpr std::string_view kDeTipo = " de tipo";
inline constexpr std::string_view kConNudos = " con";  // + n(3) + kNoCabe
inline constexpr std::string_view kNoCabe =
    " nudos: INFE solo admite triangulos de 3 nudos y cuadrilateros de 4";
}  // namespace mensaje_malla

// ---------------------------------------------------------------------------------------------------
// --- malla_archivos.cpp: the mesh data file ---
// carpeta_de_salidas: the folder of the run's outputs: that of
// the results listing NFSAL when its name has one, else the results folder DIRRES, else the temporary-files
// folder DIRTEMP, else the system's temporary folder; never the process's current folder. Ends in "/".
[[nodiscard]] std::string carpeta_de_salidas();
// carpeta_de_malla: the folder of "fichgen.dat" and its echo "fichgen.rst": the run's own temporary-files
// folder DIRTEMP, carpeta_de_salidas() while DIRTEMP is blank. Ends in "/".
[[nodiscard]] std::string carpeta_de_malla();
// EDMALLA = Entrada de Datos de la MALLA: reads "fichgen.dat" into DatosMalla and echoes it to
// "fichgen.rst"; 0 read, 1 failed (ERRIRR "EDMALLA").
[[nodiscard]] int EDMALLA(std::string_view modo);

// --- malla_generacion.cpp: the mesh ---
// MESH = MESH generation: the nodes and elements of the superelements of DatosMalla, in their order;
// 0 generated, 1 failed (ERRIRR "MESH").
[[nodiscard]] int MESH();
// RENMAL = RENumera la MALla: the node numbering of least node difference by breadth-first starts.
void RENMAL();

// --- malla_modelo.cpp: the mesh into the model ---
// SD_KORV = Superelementos De la malla a KORV: reads, orders and meshes the superelements and writes the
// mesh into COOR, INFE, NU and NE; failures end in ERRIRR (IESTADO 1).
void SD_KORV();

}  // namespace model
