// optimisation/control/internal.h: what the files of this folder share: the irrecoverable-error exit of a
// routine, records of the evolution and listing files, the problem counts and the 4-character order lists;
// and, for the objective and restriction step, the restriction slots of a pass (REST, I_REST, IRLL looked
// up afresh on every store, so no view outlives a call of the member checks) with the one-answer forms of
// the element, force and buckling queries; and, for the analytic sensitivities, the model and design arrays
// they read, the list of derivable restrictions, the length rate and their job files.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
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
    // The views of REST, I_REST and IRLL the slots were last written through, with the store's directory
    // change count and the prefix they were taken under: taken again once either changed (a query
    // between two slots may move arrays), not for every slot.
    mutable bool con_vistas = false;
    mutable std::uint64_t cambios = 0;
    mutable store::Texto<4> prefijo1, prefijo2;
    mutable std::span<double> rest;
    mutable std::span<std::int32_t> i_rest, irll;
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
bool anota_minimo(const Huecos& h, int s, double valor, std::int32_t codigo, std::int32_t grupo,
                  std::int32_t caso);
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
bool consulta_restriccion(int k, int caso, std::string_view orden, std::int32_t& n, double& x,
                          store::Texto<4>& w);
// de_lista_tension: a restriction kind ("TIPR") of the stress list I_RT, whose row gives its element through
// "NERT": steel stress and buckling ("TENS", "PAND"), Von Mises ("TEVM") and the concrete stresses ("TN_H",
// "TT_H", "TO_H"); each is 1 - demand/capacity of that element's section.
[[nodiscard]] bool de_lista_tension(const store::Texto<4>& tipo);
// A copy of an integer array (a load-case list); empty when it does not exist. marca: entry i (1-based) of a
// case list, 0 beyond it.
[[nodiscard]] std::vector<std::int32_t> enteros(std::string_view nombre);
[[nodiscard]] std::int32_t marca(const std::vector<std::int32_t>& v, int i);

// Rows and columns of an array under the current prefix; false when it does not exist.
bool dimensiones(std::string_view nombre, int& nf, int& nc);

}  // namespace control

namespace control {

// The restriction pass's query series, opened ("A_IM") or closed ("C_IM") in one fixed order: buckling,
// elements, forces, displacements, restrictions; false when a service failed.
bool serie_consultas(std::string_view orden);
// The macro-element lengths LMEP recomputed when the design moves nodes or they were never computed;
// false when NMEP, NCD or LMEP cannot be read.
bool longitudes_macroelementos();
// The fresh values of M_FUNCS: IFOB := 1 and the restrictions to evaluate marked in IRES; 1 after ERRIRR.
[[nodiscard]] int marca_frescos();
// Queues the orders and a final "BORR", then runs the processor.
void evalua(std::initializer_list<std::string_view> ordenes);
// redibuja_etiquetado: CABG := cabg and REFU := "IVF " (the labels of the graphs window), then RepMF; 1
// after ERRIRR(rutina) (a label that cannot be written) or a redraw that left the state word set.
[[nodiscard]] int redibuja_etiquetado(std::string_view cabg, std::string_view rutina);
// entero_variables: one integer answer of INF_VARS ("VDPD", "ESTV", "NVPA", ...); false after its ERRIRR.
[[nodiscard]] bool entero_variables(int numero, std::string_view orden, std::int32_t& n);
// modo_perfiles: every design property on catalogue profiles (DISCP true, PROPD(1..NPD) 2) or on its
// continuous law (DISCP false, PROPD 1); 1 after ERRIRR(rutina).
[[nodiscard]] int modo_perfiles(bool discretos, std::string_view rutina);

// --- The analytic sensitivities of pin-jointed trusses (sensibilidades*.cpp, derivadas*.cpp) ---
// Axial force: N = -"FX1 " (tension positive), sigma = N / A; every derivative takes the branch of the
// restriction value it differentiates: "TENS" tension when N > 0, "PAND" tension when N >= 0, "ESBE"
// compression when "FX1 " > 1e-6.

// ModeloBarras: the model arrays the derivative routines read. The views are a loan: taken after the last
// call that may move arrays and used while only queries run.
struct ModeloBarras {
    int neq = 0, nhc = 0, ne = 0, nu = 0, ndim = 0, ngdl = 0, nne = 0;  // inf_pc_a (NNE of group 1)
    std::span<const std::int32_t> NECU;  // NU x NGDL: equation of each node and degree of freedom, 0 none
    std::span<const std::int32_t> INFE;  // NE x (NNE + 4): nodes, material, property set
    std::span<const double> LONG;        // NE: lengths
    std::span<const double> PROM;        // NPM x 8: E (1), Rho (4), SigE (6)
    std::span<const double> PROE;        // NPG x 22: A (1)
    std::span<const double> COOR;        // NU x NDIM
    std::span<const double> VGRA;        // NHC x NDIM: gravity of each case (may be empty)
    int nf_infe = 0, nf_prom = 0, nf_proe = 0, nf_coor = 0, nf_vgra = 0;

    std::int32_t nudo(int e, int k) const { return INFE[ix(e, k, nf_infe)]; }
    std::int32_t material(int e) const { return INFE[ix(e, nne + 1, nf_infe)]; }
    std::int32_t conjunto(int e) const { return INFE[ix(e, nne + 2, nf_infe)]; }
    std::int32_t ecuacion(int n, int d) const { return NECU[ix(n, d, nu)]; }
    double x(int n, int d) const { return COOR[ix(n, d, nf_coor)]; }
    double E(int m) const { return PROM[ix(m, 1, nf_prom)]; }
    double rho(int m) const { return PROM[ix(m, 4, nf_prom)]; }
    double sigma_e(int m) const { return PROM[ix(m, 6, nf_prom)]; }
    double area(int p) const { return PROE[ix(p, 1, nf_proe)]; }
    double gravedad(int caso, int d) const { return caso <= nf_vgra ? VGRA[ix(caso, d, nf_vgra)] : 0.0; }
    static std::size_t ix(int i, int j, int nf) {
        return static_cast<std::size_t>(i - 1) +
               static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(nf);
    }
};
// reune_modelo: the sizes and views above; 1 when one cannot be had (nothing reported).
[[nodiscard]] int reune_modelo(ModeloBarras& m);

// DisenoBarras: the design arrays of the derivatives (views on loan, as above).
struct DisenoBarras {
    int nvd = 0, npd = 0, nvg = 0;         // design variables, design properties, geometry variables
    int nt = 0, nf = 0;                    // terms and factors of the property laws (INVP)
    std::span<const double> VDIS;          // NVD
    std::span<const std::int32_t> I_VDIS;  // NVD x 4: kind (1 property, 2 geometry, 3 material), number
    std::span<const std::int32_t> INPD;    // NPD: property set of each design property
    std::span<const std::int32_t> INVP;    // NPD x nt x nf: design variable of each factor
    std::span<const double> D_AREA;        // NPD x NVD
    std::span<const double> DCOO;          // NU x NDIM x NVG (empty without geometry variables)
    int nu = 0, ndim = 0;                  // first two dimensions of DCOO

    int clase(int v) const { return I_VDIS[ModeloBarras::ix(v, 1, nvd)]; }
    int numero(int v) const { return I_VDIS[ModeloBarras::ix(v, 2, nvd)]; }
    double dcoo(int n, int d, int g) const {
        return DCOO[ModeloBarras::ix(n, d, nu) +
                    static_cast<std::size_t>(g - 1) * static_cast<std::size_t>(nu * ndim)];
    }
    double d_area(int pd, int v) const { return D_AREA[ModeloBarras::ix(pd, v, npd)]; }
    // The design property of property set p: its position in INPD (0 none); p itself without design
    // properties.
    int propiedad(int p) const;
    // Whether geometry variable g moves a node of the bar a-b.
    bool mueve(int a, int b, int g) const;
    // Whether property variable v drives design property pd (the variable of its first factor).
    bool gobierna(int pd, int v) const {
        return pd >= 1 && pd <= npd && nt >= 1 && nf >= 1 && INVP[static_cast<std::size_t>(pd - 1)] == v;
    }
};
// reune_diseno: the design arrays (D_AREA, and DCOO when NVG > 0, included); 1 when one cannot be had.
[[nodiscard]] int reune_diseno(DisenoBarras& d);

// A restriction whose derivative the analytic road forms: active, passed to the optimiser, of a kind
// with analytic derivatives.
struct Derivable {
    int irest = 0;            // restriction slot
    int ira = 0;              // its row of DRES (optimiser restriction)
    int caso = 0;             // load case
    store::Texto<4> tipo;     // "TENS" "PAND" "ESBE" "DESP"
    store::Texto<4> subtipo;  // "PAND": buckling kind; "ESBE": "NORM" or "ASCE"
    int elemento = 0;         // "TENS" "PAND" "ESBE": the bar
    int fila = 0;             // "DESP": its row of I_RD
};
// lista_derivables: the restrictions above in slot order, and nra, the active optimiser restrictions;
// 1 after ERRIRR(rutina) (a query failed, or a grouped stress or slenderness set: reported).
[[nodiscard]] int lista_derivables(std::vector<Derivable>& lista, int& nra, std::string_view rutina);

// D_LONG = Derivada de la LONGitud: the rate of the length ell of bar a-b for geometry variable g,
// sum over d of (x_d(b) - x_d(a)) / ell (DCOO(b, d, g) - DCOO(a, d, g)).
[[nodiscard]] double D_LONG(const ModeloBarras& m, const DisenoBarras& d, int a, int b, double ell, int g);

// The job files of the analytic restriction derivatives, opened (or created) together and closed together
// on every way out (they stay on disk).
class ArchivosSensibilidad {
  public:
    ArchivosSensibilidad() = default;
    ~ArchivosSensibilidad();
    ArchivosSensibilidad(const ArchivosSensibilidad&) = delete;
    ArchivosSensibilidad& operator=(const ArchivosSensibilidad&) = delete;
    // Opens the four files; 1 when one failed (those opened are closed by the destructor).
    [[nodiscard]] int abre();
    int dgdu = 0, dfdx = 0, dudx = 0, kidg = 0;  // units

  private:
    int abiertos_ = 0;
};

// PERFILES_TORNILLOS (tornillos.cpp): DTOR, EPER, BPER of each design property again from the profile of
// its current area, so that the checks of a design use its own profiles' bolt diameter, thickness and leg
// width (the bolt counts stay those MTORNIL sized). Nothing while MTORNIL has not run (NTOR missing);
// ERRIRR "ETORNIL" or "MTORNIL" after a failure.
void PERFILES_TORNILLOS();

}  // namespace control
