// model/consultas.h: the model-size and element-group query inf_pc_a and the element query Inf_elems
// (with its evaluator eInf_elems), answered by 4-character order words compared whole and as written.
//
// Conventions
// - Elements are numbered 1..NE globally, group after group; IGRU (engine prefix, 4 x NGE, column g:
//   kind 1 BNAE, 2 BNRE, 3 EPTD; element count; plane sub-kind; nodes per element) locates them.
// - INFE (shared, NE x (NNE + 4)): per element its nodes (NNE columns, NNE the largest nodes per element
//   of the groups), then the material, the property set, the local-axes datum and the design datum.
// - The element argument e >= 1 names element e; e <= 0 names property set, material and design
//   property -e directly.
// - Statuses: 0 answered, 1 failed. A failure of the element query's evaluator leaves the result 0 and
//   sets IESTADO to 1 (callers that must know test it).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "catalogues/propiedades_seccion.h"
#include "store/memoria.h"
#include "store/texto.h"

namespace model {

// Store arrays the queries read (shared unless said otherwise; the design-problem and bolt arrays belong
// to the program's prefix "Pontrek ")
inline constexpr store::Nombre kInfe{"INFE"};  // E, NE x (NNE + 4): element table
inline constexpr store::Nombre kIe01{"IE01"};  // E, engine prefix: element data of group 1
inline constexpr store::Nombre kLibe{"LIBE"};  // E, NE x 2: release codes of ends I and J
inline constexpr store::Nombre kCkvp{"CKVP"};  // D, NE x 3: reference point of the local axes
inline constexpr store::Nombre kLong{"LONG"};  // D, NE: bar length or plane-element area
inline constexpr const store::Nombre& kNpd =
    catalogues::kNumeroPropiedadesDiseno;      // E, 1: number of design properties
inline constexpr store::Nombre kInpd{"INPD"};  // E, NPD: property set of each design property
inline constexpr const store::Nombre& kTipp =
    catalogues::kTipoSeccion;                     // A4, NPD: section type of each design property
inline constexpr store::Nombre kSigm{"SIGM"};     // R, NPG x 3: allowable tension, compression, buckling
inline constexpr store::Nombre kICard{"I_CARD"};  // E, n x 1: structural type of each design datum
inline constexpr store::Nombre kNtor{"NTOR"};     // E, NE: bolts of the element's connection
inline constexpr store::Nombre kDtor{"DTOR"};     // D, NPD: bolt data of each design property
inline constexpr store::Nombre kEper{"EPER"};
inline constexpr store::Nombre kBper{"BPER"};

// The arrays the element queries read, one slot each in TablasConsultas.
enum class TablaConsulta : std::uint8_t {
    infe,
    igru,
    epre,
    ie01,
    mats,
    libe,
    ckvp,
    longitud,
    proe,
    prom,
    npd,
    inpd,
    tipp,
    sigm,
    icard,
    ntor,
    dtor,
    eper,
    bper
};
inline constexpr std::size_t kTablasConsultas = 19;

// Where the element queries last found each of their arrays. A slot holds while the store's directory
// change count (store::cambios_directorio) is the one it was found under: no array can have been
// created, deleted, moved or resized since, so the queries of an optimisation look each array up once
// per change of the directory instead of once per element. The values are always read from the store.
struct TablasConsultas {
    struct Hueco {
        bool leida = false;         // found once: the other members are meaningful
        std::uint64_t cambios = 0;  // the directory change count it was found under
        bool hay = false;           // the array exists
        int filas = 0, columnas = 0;
        std::span<std::byte> bytes;  // its elements (empty when absent)
    };
    std::array<Hueco, kTablasConsultas> huecos;
};
extern TablasConsultas tablas_consultas;

// Messages
namespace mensaje_consultas {
// inf_pc_a, errors file
inline constexpr std::string_view kError = " ** ERROR **";
inline constexpr std::string_view kErrorCorto = " **ERROR**";
inline constexpr std::string_view kErrorSub = " ** ERROR**";
inline constexpr std::string_view kEntrada = "    Entrada * ";  // + element + kOperacion + order + " *"
inline constexpr std::string_view kEntradaNne = "   Entrada * ";
inline constexpr std::string_view kOperacion = "* Operación *";
inline constexpr std::string_view kElemento = "    Elemento * ";  // + kind + kNoValido
inline constexpr std::string_view kElementoNne = "   Elemento * ";
inline constexpr std::string_view kSubElemento = "    S-Elemento * ";  // + sub-kind + kNoValido
inline constexpr std::string_view kNoValido = " * no valido";
inline constexpr std::string_view kOrdenPc = " Orden *";  // + order + kNoValidaPc
inline constexpr std::string_view kNoValidaPc = "* no valida";
inline constexpr std::string_view kSinIgru = "    No existe IGRU";
inline constexpr std::string_view kFueraDeGrupos = "    El elemento no pertenece a ningún grupo";
inline constexpr std::string_view kObsoleta = "Llamada obsoleta a inf_pc_a. Cambiar a inf_elems";
// Inf_elems and eInf_elems (SEGUIR unless said otherwise)
inline constexpr std::string_view kEnInfElems = "En Información de elementos (Inf_elems)";
inline constexpr std::string_view kEnEinfElems = "En Información de elementos (eInf_elems)";
inline constexpr std::string_view kOrden = "Orden: ";  // + order + kKent + element
inline constexpr std::string_view kKent = " kent: ";
inline constexpr std::string_view kEnInformacion = "En Informacion de elementos";
inline constexpr std::string_view kNoValida = " no válida";
inline constexpr std::string_view kNoExiste = "No existe ";                   // + array name
inline constexpr std::string_view kFueraDeRango = "Número fuera de rango: ";  // + number
inline constexpr std::string_view kErrorAvs = "** ERROR **";  // warnings file, then kSinICard1 + kSinICard2
inline constexpr std::string_view kSinICard1 = "   No existe I_CARD. No se puede ";
inline constexpr std::string_view kSinICard2 = " obtener el tipo estructural TIPE";
inline constexpr std::string_view kNtorElemento = "Numero de elemento *";  // + e + kNtorSuperior
inline constexpr std::string_view kNtorSuperior = "* superior";
inline constexpr std::string_view kNtorComponentes = "al numero de componentes de NTOR *";  // + n + " *"
inline constexpr std::string_view kRelacionInversa = "Relacion prop.dis./prop.geom. no valida";
inline constexpr std::string_view kRelacionAviso = "Relación prop.geom/prop.dis. no válida";   // IFAVS
inline constexpr std::string_view kRelacionError = "  Relacion prop.geom/prop.dis no valida";  // errors file
inline constexpr std::string_view kErrorErr = "**ERROR**";
}  // namespace mensaje_consultas

// --- consultas.cpp ---
// inf_pc_a = INFormación del Pontrek: model sizes and the group facts of an element, by order word.
[[nodiscard]] int inf_pc_a(std::int32_t elemento, std::string_view orden, std::int32_t& entero, double& real,
                           store::Texto<4>& texto);
// Inf_elems = INFormación de ELEMentoS: answers an order word about element e (or set, material or design
// property -e); 0 done (IESTADO 1 when the order could not be answered), 1 failed.
[[nodiscard]] int Inf_elems(int elemento, std::string_view orden, std::span<std::int32_t> entero,
                            std::span<double> real, std::span<store::Texto<4>> texto);
// real_elemento: the one real answer of Inf_elems to an order word, run under a watch of IESTADO; 0 done,
// 1 the query failed or refused the order (valor unwritten; IESTADO keeps the larger of the caller's value
// and the query's).
[[nodiscard]] int real_elemento(int elemento, std::string_view orden, double& valor);

}  // namespace model
