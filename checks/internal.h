// checks/internal.h: what the files of this folder share: the material constants of the concrete
// checks, the parabola-rectangle block coefficients of rectangles, clamping, the writer of the
// list-directed records of the log files, store arrays seen as tables and the buckling restrictions' output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "checks/checks.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "store/texto.h"

namespace checks {

inline constexpr double kFactorW = 2.1e6;               // Es (kp/m2) per unit of w = 10^4 x strain
inline constexpr double kEsDeformacionUltima = 7.35e7;  // 0.0035 Es, kp/m2
inline constexpr double kDeformacionUltima = 0.0035;    // concrete ultimate strain
inline constexpr double kDeformacionAcero = 0.01;       // steel strain limit (pivot)
inline constexpr double kModuloAcero = 2.1e10;          // Es, kp/m2
inline constexpr double kDiagrama = 0.85;               // plateau of the concrete diagram, x fcd

// The strain domains of the parabola-rectangle block of a rectangle: steel at 0.01 and the top fibre
// below 0.002 (parabola), steel at 0.01 and the top between 0.002 and 0.0035, concrete at 0.0035.
// Each caller chooses the domain with its own limits.
enum class Dominio { parabola, parabola_meseta, hormigon };

// Block coefficients for a relative depth xi = x/d: psi the force over fcd b x (0.85 included),
// lambda the depth of the resultant over x, w = 10^4 x the top concrete strain.
struct Bloque {
    double psi = 0.0;
    double lambda = 0.0;
    double w = 0.0;
};
[[nodiscard]] Bloque bloque_rectangular(double xi, Dominio dominio);

// The reduction of biaxial bending of a b x h rectangle to one axis (beta method): ex bends across h,
// ey across b (eccentricities, or moments alike); beta from the table by the relative axial force nu,
// plus 0.1 for the mechanical ratio omega above 0.6, minus 0.1 below 0.2. When ex/ey >= h/b the
// equivalent e = ex + beta ey h/b bends across h (section unturned), otherwise e = ey + beta ex b/h
// bends across b (section turned, width h, depth b).
struct Reduccion {
    double e = 0.0;
    bool sin_girar = true;
};
[[nodiscard]] Reduccion reduce_esviada(double ex, double ey, double b, double h, double nu, double omega);

// The caller's lengths and areas in m and m2, in place, by UNI_H's factors.
void en_metros(const FactoresUnidades& u, std::initializer_list<double*> longitudes,
               std::initializer_list<double*> areas = {});

// The effective depth de = 0.5 D + 0.3 (D - 2r) of a circle of diameter D with bars at the cover r.
[[nodiscard]] double canto_util_circular(double D, double r);
// The struts under torsion and shear: 1 - ((|T|/Tu1)^beta + (|V|/Vu1)^beta)^(1/beta), beta = 2 (1 - he/b).
[[nodiscard]] double interaccion_torsion_cortante(double T, double Tu1, double V, double Vu1, double he,
                                                  double b);

// Whether a unit system code is one of the eight systems of the unit tables.
[[nodiscard]] bool sistema_conocido(std::string_view sistema);
// The factor x from the system's unit of a magnitude to the unit `interna`; false when a step failed
// (the unit routines have reported it).
[[nodiscard]] bool factor_del_sistema(std::string_view sistema, std::string_view magnitud,
                                      std::string_view interna, double& x);

// v limited to [-limite, limite].
[[nodiscard]] double acota(double v, double limite);

// One list-directed record on a log unit (nothing when the unit is not open).
void registro(int unidad, std::initializer_list<fileio::Elemento> elementos);
// One list-directed record on the errors file.
void registro_errores(std::initializer_list<fileio::Elemento> elementos);

// The dimensions of a concrete section by its type (EDATSEC_H's vector d1, d2, ...): what a type lacks
// is 0, and so is everything of an unknown type. REC is the cover: width/12 (VHSR, PHSR), web width/12
// (VHST), diameter/12 (PHSC).
struct SeccionHormigon {
    double H = 0.0, B = 0.0, HF = 0.0, BW = 0.0, AS = 0.0, AI = 0.0, AT = 0.0, AL = 0.0, D = 0.0, REC = 0.0;
};
[[nodiscard]] SeccionHormigon seccion_hormigon(std::string_view tipo, std::span<const double> d);

// Whether a section type is one of the four concrete types VHSR, VHST, PHSR, PHSC.
[[nodiscard]] bool tipo_hormigon(std::string_view tipo);
// What the restriction routines share (restricciones_hormigon.cpp).
// The dispatch of a concrete restriction: the element's kind and section type. Evaluated: a BNRE bar of
// one of the four types. Pin-jointed and other rigid bars (BNAE, BNAP, BNRP) give no value when
// sin_valor_articuladas; any other kind or type is reported and ends in ERRIRR(rutina).
enum class Despacho { evalua, sin_valor, fallo };
[[nodiscard]] Despacho despacha_hormigon(int elemento, std::string_view rutina, bool sin_valor_articuladas,
                                         store::Texto<4>& tipo);
// Asks INF_E_H each order into its double; false (after ERRIRR(rutina)) when one fails.
using Pedidos = std::initializer_list<std::pair<std::string_view, double*>>;
[[nodiscard]] bool datos_hormigon(int elemento, Pedidos pedidos, std::string_view rutina);
// Asks inf_esfs each end force of load case m; false (after ERRIRR(rutina)) when one fails.
[[nodiscard]] bool fuerzas_hormigon(int elemento, int caso, Pedidos pedidos, std::string_view rutina);

// An array of the store seen as rows x columns (first index fastest), found under the current or the
// shared prefix; empty when it does not exist. A view: take it again after a call that may move arrays.
template <typename T>
struct Tabla {
    std::span<const T> v;
    int filas = 0, columnas = 0;
    [[nodiscard]] bool hay() const { return !v.empty(); }
    [[nodiscard]] T operator()(int i, int k) const {
        return v[static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(filas) +
                 static_cast<std::size_t>(i - 1)];
    }
    [[nodiscard]] bool tiene(int i, int k) const {
        return hay() && i >= 1 && i <= filas && k >= 1 && k <= columnas;
    }
};

template <typename T>
Tabla<T> tabla(std::string_view nombre) {
    Tabla<T> t;
    int planos = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (!store::EXISTE_B(nombre) || store::TAMANO(nombre, t.filas, t.columnas, planos, tipo, palabras) != 0)
        return t;
    t.v = store::vista<const T>(nombre);
    return t;
}

// --- pandeo_global.cpp: what the buckling restrictions share ---
// prepara_macroelementos: NMEP (0 when missing), with LMEP recomputed when NCD > 0 or LMEP(1) = 0;
// 1 when NCD is missing or the recomputation failed.
[[nodiscard]] int prepara_macroelementos(std::int32_t& nmep);
// anota_restriccion: (valor; 5, indice, caso) at row contador + 1 of the caller's arrays; false (one
// line, ERRIRR rutina) when they have no room.
[[nodiscard]] bool anota_restriccion(const SalidaRestricciones& salida, double valor, int indice, int caso,
                                     std::string_view rutina);

}  // namespace checks
