// optimisation/control/internal.h: what the files of this folder share: the irrecoverable-error exit of a
// routine, records of the evolution and listing files, the problem counts and the 4-character order lists;
// and, for the objective and restriction step, the restriction slots of a pass (REST, I_REST, IRLL looked
// up afresh on every store, so no view outlives a call of the member checks) with the one-answer forms of
// the element, force and buckling queries.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "optimisation/control/control.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace control {

// ERRIRR under the routine's name; returns 1 for the caller's return statement.
int irrecuperable(std::string_view rutina);

// One list-directed record of the evolution file (IUEVD) or of the listing (IUSAL); nothing while the unit
// is not open.
void registra_evd(std::initializer_list<fileio::Elemento> elementos);
void registra_rst(std::initializer_list<fileio::Elemento> elementos);
// One record as it stands on the evolution file or the listing; nothing while the unit is not open.
void escribe_evd(std::string_view registro);
void escribe_rst(std::string_view registro);

// The counts of the design problem: ICPD (1) NRES, (2) NRI, (3) NVD; ICON (1) m, (3) n.
struct Cuentas {
    int nrest = 0, nri = 0, nvd = 0, m = 0, n = 0;
};
// Reads ICPD (and ICON when con_icon); 1 when an array is missing (nothing reported).
[[nodiscard]] int lee_cuentas(Cuentas& c, bool con_icon);

// The words of a 4-character order list (OFDA, ORDA, DAT_IRD); 1 when it cannot be read.
using Lista = std::vector<store::Texto<4>>;
[[nodiscard]] int lee_lista(std::string_view nombre, Lista& lista);
[[nodiscard]] int escribe_lista(std::string_view nombre, const Lista& lista);
// A 4-character text setting; 1 when it cannot be read.
[[nodiscard]] int lee_palabra(std::string_view nombre, store::Texto<4>& palabra);

inline constexpr std::string_view kOrdenLibre = "****";  // a free slot of an order list

// --- The objective and restriction step ---
// The slots of one restriction pass: REST (nrest), I_REST (ld rows x 4, columns 1-3 written here) and the
// filled flags IRLL (nrest), all under the current prefix.
struct Huecos {
    int nrest = 0;  // slots 1..nrest
    int ld = 0;     // rows of I_REST
};
// huecos_del_pase: the slots of NREST, I_REST and REST; IRLL created (or re-created at NREST) and REST,
// IRLL cleared. 1 when an array is missing or the store fails.
[[nodiscard]] int huecos_del_pase(int nrest, Huecos& h);
// Huecos of the arrays as they stand (no clearing); 1 when one is missing.
[[nodiscard]] int huecos_actuales(Huecos& h);
// anota: slot s takes the value and the descriptor (codigo, fila, caso) and is marked filled; false
// when s lies outside 1..nrest (nothing stored).
bool anota(const Huecos& h, int s, double valor, std::int32_t codigo, std::int32_t fila, std::int32_t caso);
// anota_minimo: the same for a slot shared by a property set (fila = the set): stored when the slot is
// not filled yet or the value is below the one it holds; true when stored.
bool anota_minimo(const Huecos& h, int s, double valor, std::int32_t codigo, std::int32_t grupo, std::int32_t caso);
// marca_rellenos: slots desde..hasta (clipped to 1..nrest) marked filled (values written by others).
void marca_rellenos(const Huecos& h, int desde, int hasta);

// One answer of a query; false when the query failed or set the state word (which is then left as the
// larger of its earlier value and the query's).
bool entero_elemento(int elemento, std::string_view orden, std::int32_t& n);
bool real_elemento(int elemento, std::string_view orden, double& x);
bool texto_elemento(int elemento, std::string_view orden, store::Texto<4>& w);
bool fuerza_elemento(int elemento, int caso, std::string_view orden, double& x);  // inf_esfs
bool dato_pandeo(int elemento, std::string_view orden, double& x);                // Inf_Pandeo
bool entero_modelo(std::string_view orden, std::int32_t& n);                      // inf_pc_a, whole model
bool consulta_restriccion(int k, int caso, std::string_view orden, std::int32_t& n, store::Texto<4>& w);

// Rows and columns of an array under the current prefix; false when it does not exist.
bool dimensiones(std::string_view nombre, int& nf, int& nc);

}  // namespace control
