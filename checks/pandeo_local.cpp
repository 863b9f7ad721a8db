// checks/pandeo_local.cpp: the local (plate) buckling restrictions of the thin-walled sections of
// buckling macro-elements: mrestpl_v gives one value per row of I_RPL; a compressed member's plates are
// judged under uniform compression (PLCOMP), any other member's under the stresses its end forces cause
// at the plates' edges (PLFLEXP, through MPTENS). Called by the restriction evaluation of the
// optimisation control; calls ESFMEP, DATPER, MPTENS, the force query, FACSIS and the store. Store: reads
// I_RPL, NMEP, NCD, IMEP, LMEP (recomputed), INFE, PROM, PROPEP, SIGM, BETA. Blocks: trabajo_secciones
// (filled by DATPER), ControlProblema.SISUNI, IESTADO (ERRIRR), Ficheros.IUERR.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "catalogues/catalogues.h"
#include "checks/acero_interno.h"
#include "checks/checks.h"
#include "checks/internal.h"
#include "model/model.h"
#include "store/estado_vigilado.h"
#include "store/store.h"

namespace checks {

namespace {

namespace msj = mensaje_pandeo_local;
using catalogues::TrabajoSecciones;

constexpr int kPlacas = catalogues::kPlacasPerfil;
constexpr int kNodos = catalogues::kPuntosPerfil;
constexpr double kSinValor = 1e10;                // result before the first plate
constexpr double kAnchoMinimoCompresion = 1e-8;   // PLCOMP
constexpr double kAnchoMinimoFlexion = 1e-4;      // PLFLEXP
constexpr double kToleranciaTension = 1e-4;       // a stress this close to 0 counts as 0
constexpr double kEsbeltezLimite = 75.0;          // PLCOMP's two ranges of the member slenderness
constexpr double kPi2 = 9.869604401090658;        // pi squared of the plate Euler stress
constexpr double kRigidezPlaca = 10.92;           // 12 (1 - nu^2) with nu = 0.3
constexpr double kReferenciaKpCm2 = 2400.0;       // plate reference stress, kp/cm2
constexpr double kVoladizoUniforme = 0.425;       // outstand under uniform compression
constexpr double kAlargamientoCorto = 2.0 / 3.0;  // below it the pure-bending coefficient of a short plate
constexpr int kColRadio2 = 14, kColRadio1 = 15;   // PROPEP radii of planes 2 and 1

std::size_t u(int i) { return static_cast<std::size_t>(i - 1); }

struct Nodo {
    double y = 0.0, z = 0.0;
};
Nodo nodo(const TrabajoSecciones& s, int n) { return {s.y_punto[u(n)], s.z_punto[u(n)]}; }
double distancia(Nodo a, Nodo b) { return std::hypot(b.y - a.y, b.z - a.z); }

// The stiffening sum of plate i at its start (en_A) or end node: over the other plates k that meet it
// there, |L_k sin phi_k| / t_k, phi_k the angle between plate i and plate k leaving the node. A cosine
// outside [-1, 1] counts as a sine of 0 (with two lines when `informa`).
struct Rigidez {
    double S = 0.0;
    bool rigidizado = false;  // some other plate meets the node
};
Rigidez rigidez_nudo(const TrabajoSecciones& s, int i, bool en_A, bool informa) {
    const int X = en_A ? s.inicio_placa[u(i)] : s.fin_placa[u(i)];
    const int Y = en_A ? s.fin_placa[u(i)] : s.inicio_placa[u(i)];
    const Nodo x = nodo(s, X), y = nodo(s, Y);
    Rigidez r;
    for (int k = 1; k <= kPlacas; ++k) {
        if (k == i) continue;
        const int a = s.inicio_placa[u(k)], b = s.fin_placa[u(k)];
        if (a != X && b != X) continue;
        const Nodo z = nodo(s, a == X ? b : a);
        const double Lk = distancia(x, z), Li = distancia(x, y);
        const double coseno = ((y.y - x.y) * (z.y - x.y) + (y.z - x.z) * (z.z - x.z)) / (Li * Lk);
        double seno = 0.0;
        if (coseno >= -1.0 && coseno <= 1.0) {
            seno = std::sin(std::acos(coseno));
        } else if (informa) {
            registro_errores({msj::kCoseno, coseno});
            registro_errores({msj::kSinAcos});
        }
        r.S += std::abs(Lk * seno) / s.espesor[u(k)];
        r.rigidizado = true;
    }
    return r;
}

// The result of a plate check: the least value over the plates treated, its plate and how many.
struct ResultadoPlacas {
    double valor = kSinValor;
    int placa = 0, tratadas = 0;
    void anota(double v, int i) {
        ++tratadas;
        if (v < valor) {
            valor = v;
            placa = i;
        }
    }
};

// The two plate checks' common failures: a plate narrower than `minimo`, or stiffened at neither node.
bool placa_invalida(int i, double b, double minimo, bool rigida_A, bool rigida_B, std::string_view rutina) {
    if (b < minimo) {
        if (rutina == "PLCOMP") {
            registro_errores({msj::kElementoCon1, static_cast<std::int32_t>(i), msj::kElementoCon2});
            registro_errores({msj::kAncho, b, msj::kDemasiadoPequeno});
        } else {
            registro_errores({msj::kAnchoFlexion, b, msj::kDemasiado});
            registro_errores({msj::kPequeno});
        }
        store::ERRIRR(rutina);
        return true;
    }
    if (!rigida_A && !rigida_B) {
        registro_errores({msj::kAmbosNudos});
        registro_errores({msj::kSangria, static_cast<std::int32_t>(i), msj::kNoRigidizados});
        store::ERRIRR(rutina);
        return true;
    }
    return false;
}

// The plate Euler stress pi^2 E / (12 (1 - nu^2)) (t/b)^2.
double tension_euler_placa(double E, double t, double b) {
    return kPi2 * E / kRigidezPlaca * (t / b) * (t / b);
}

// The value of an outstand b x t whose buckling coefficient is k and whose most compressed edge must reach
// the stress S without buckling: 1 - (b/t) / (b/t)_lim with (b/t)_lim = sqrt(k pi^2 E / (12 (1 - nu^2) S)),
// the slenderness at which the elastic critical stress k sigma_E equals S.
double valor_voladizo(double b, double t, double k, double E, double S) {
    return 1.0 - (b / t) / std::sqrt(k * kPi2 * E / (kRigidezPlaca * S));
}

// The elastic buckling coefficient of an outstand (one edge supported, the other free) under stresses
// varying linearly across it, psi = sigma_2 / sigma_1 with sigma_1 the larger compression: the free edge
// the more compressed, 0.57 - 0.21 psi + 0.07 psi^2 (0.43 at psi = 1, 0.57 with the supported edge
// unstressed; psi taken down to -3); the supported edge the more compressed, 0.578 / (psi + 0.34) for
// psi > 0 and 1.7 - 5 psi + 17.1 psi^2 down to psi = -1 (23.8 below).
double k_voladizo(double psi, bool borde_libre) {
    if (borde_libre) {
        const double q = std::max(psi, -3.0);
        return 0.57 - 0.21 * q + 0.07 * q * q;
    }
    if (psi > 0.0) return 0.578 / (psi + 0.34);
    const double q = std::max(psi, -1.0);
    return 1.7 - 5.0 * q + 17.1 * q * q;
}

// The six section forces of element e at its end I (extremo 1) or J (2) in load case ic, as the force
// laws take them from the end forces F (end I) and G (end J): N = -F1, Vy = F2, Vz = F3, T = F4 and
// My = F5, Mz = -F6 at end I, My = -G5, Mz = G6 at end J (a pin-jointed bar: N only).
int esfuerzos_extremo(int e, int ic, int extremo, std::array<double, 6>& F) {
    std::array<double, 12> f{};
    std::int32_t n = 0;
    if (acero::esfuerzos_de(e, ic, "ESFE", f, n) != 0) return 1;
    F = {-f[0], 0.0, 0.0, 0.0, 0.0, 0.0};
    if (n == 12) {
        F = {-f[0], f[1], f[2], f[3], extremo == 1 ? f[4] : -f[10], extremo == 1 ? -f[5] : f[11]};
    }
    return 0;
}

// PLFLEXP's edge stresses: TNORM and TCORT at every node of the section at both member ends.
struct TensionesNudos {
    std::array<std::array<double, kNodos>, 2> sigma{}, tau{};
};

}  // namespace

// tension_referencia_placas: the plate reference stress, 2400 kp/cm2 in the stress unit of the model's
// unit system (ControlProblema.SISUNI).
//   sigma [out] the stress (unchanged on failure)
// Returns: 0 done; 1 the unit system is unknown (FACSIS reports it).
int tension_referencia_placas(double& sigma) {
    std::array<char, 8> unidad{};
    unidad.fill(' ');
    if (store::UNISIS(store::control_problema.SISUNI.vista(), "TENSION", unidad) != 0) return 1;
    double factor = 0.0;
    if (store::FACUNI("kp/cm2", std::string_view(unidad.data(), unidad.size()), factor) != 0) return 1;
    sigma = kReferenciaKpCm2 * factor;
    return 0;
}

// coeficientes_abolladura: the elastic buckling coefficients of a plate supported on its four edges, of
// aspect ratio alpha = a/b (length over width), under edge stresses sigma_1 (the larger compression) and
// sigma_2 = psi sigma_1 varying linearly across it, and under shear:
//   k_sigma = 8.4/(psi + 1.1) for 0 <= psi <= 1 (2.1 (alpha + 1/alpha)^2/(psi + 1.1) below alpha 1),
//             23.9 at psi <= -1 (15.87 + 1.87/alpha^2 + 8.6 alpha^2 below alpha 2/3),
//             (1 + psi) k(0) - psi k(-1) + 10 psi (1 + psi) between;
//   k_tau   = 5.34 + 4/alpha^2 (4 + 5.34/alpha^2 below alpha 1).
// The critical stresses are k sigma_E, sigma_E = pi^2 E/(12 (1 - nu^2)) (t/b)^2. psi below -1 (more
// tension than compression, where the true coefficient grows past 23.9) keeps the pure-bending value.
CoeficientesAbolladura coeficientes_abolladura(double psi, double alpha) {
    const double a2 = alpha * alpha;
    // pure bending (psi = -1) and the compression coefficient's numerator 8.4 (1 + 1.1 - 1.1)
    const double k1 = alpha < kAlargamientoCorto ? 1.87 / a2 + 15.87 + 8.6 * a2 : 23.9;
    const double numerador = alpha < 1.0 ? (alpha + 1.0 / alpha) * (alpha + 1.0 / alpha) * 2.1 : 8.4;
    double k = k1;
    if (psi >= -kToleranciaTension && psi <= 1.0001) {
        k = numerador / (psi + 1.1);
    } else if (psi > -0.9999 && psi < -kToleranciaTension) {
        k = numerador / 1.1 * (1.0 + psi) - k1 * psi + 10.0 * psi * (1.0 + psi);
    }
    return {k, alpha < 1.0 ? 4.0 + 5.34 / a2 : 5.34 + 4.0 / a2};
}

// tension_comparacion_ideal: the ideal critical comparison stress of a plate under sigma_1 (with
// sigma_2 = psi sigma_1) and tau, sigma_vcr = sigma_v / ((1 + psi)/4 |sigma_1|/sigma_1cr +
// sqrt(((3 - psi)/4 |sigma_1|/sigma_1cr)^2 + (tau/tau_cr)^2)), sigma_v = sqrt(sigma_1^2 + 3 tau^2).
//   sigma1, psi, tau [in] the stresses;  s1cr, tau_cr [in] the critical stresses k_sigma sigma_E, k_tau
//   sigma_E
// Returns: sigma_vcr; infinity when the plate carries no stress.
double tension_comparacion_ideal(double sigma1, double psi, double tau, double s1cr, double tau_cr) {
    const double sv = std::sqrt(sigma1 * sigma1 + 3.0 * tau * tau);
    const double q = std::abs(sigma1) / (4.0 * s1cr), c = tau / tau_cr;
    const double denominador = (1.0 + psi) * q + std::sqrt((3.0 - psi) * q * (3.0 - psi) * q + c * c);
    return denominador > 0.0 ? sv / denominador : std::numeric_limits<double>::infinity();
}

// tension_comparacion_reducida: the critical comparison stress beyond the elastic range: sigma_vcr up to
// 0.8 S_limite, (1 - 0.046 S/(sigma_vcr - 0.57 S)) S above it (S the strength), continuous at S_limite = S.
double tension_comparacion_reducida(double svcr, double S_limite, double S) {
    return svcr <= 0.8 * S_limite ? svcr : (1.0 - 0.046 * S / (svcr - 0.57 * S)) * S;
}

// PLCOMP = PLacas en COMPresión: the least plate value of the section under uniform compression,
// 1 - (b/t) / (b/t)_lim:
//   stiffened at both nodes  (b/t)_lim = k sqrt(sigma_ref / S1), r = (b/t) / (S_A + S_B),
//                            k = 52.5 - 7.5 r^2 (lambda <= 75), lambda (0.7 - 0.1 r^2)
//   at one node (outstand)   (b/t)_lim = sqrt(0.425 pi^2 E / (12 (1 - nu^2) S1)): the outstand's elastic
//                            critical stress under uniform compression reaches S1
//   E [in] modulus; S1 [in] maximum stress; lambda [in] member slenderness; sigma_ref [in]
//   valor, placa [out] the least value and its plate (first of equal values); 1e10 when no plate treated
// Blocks:  reads trabajo_secciones.
// Returns: the plates treated; a plate narrower than 1e-8 or stiffened at neither node ends the check
//          (two lines, ERRIRR "PLCOMP") with the least value of the plates before it.
int PLCOMP(double E, double S1, double lambda, double sigma_ref, double& valor, int& placa) {
    const TrabajoSecciones& s = catalogues::trabajo_secciones;
    ResultadoPlacas r;
    for (int i = 1; i <= kPlacas; ++i) {
        const double b = distancia(nodo(s, s.inicio_placa[u(i)]), nodo(s, s.fin_placa[u(i)]));
        const Rigidez A = b < kAnchoMinimoCompresion ? Rigidez{} : rigidez_nudo(s, i, true, true);
        const Rigidez B = b < kAnchoMinimoCompresion ? Rigidez{} : rigidez_nudo(s, i, false, false);
        if (placa_invalida(i, b, kAnchoMinimoCompresion, A.rigidizado, B.rigidizado, "PLCOMP")) break;
        const double t = s.espesor[u(i)];
        if (A.rigidizado && B.rigidizado) {
            const double q = (b / t) / (A.S + B.S);
            const double k = lambda <= kEsbeltezLimite ? 52.5 - 7.5 * q * q : lambda * (0.7 - 0.1 * q * q);
            r.anota(1.0 - b / (t * k * std::sqrt(sigma_ref / S1)), i);
        } else {
            r.anota(valor_voladizo(b, t, kVoladizoUniforme, E, S1), i);
        }
    }
    valor = r.valor;
    placa = r.placa;
    return r.tratadas;
}

// PLFLEXP = PLacas en FLEXión y cortante: the least plate value of property set p in member imp under
// the stresses of its end forces in load case ic.
//   ic, p   [in] load case; property set of the member's section (in trabajo_secciones)
//   extremos [in] the member's end elements at its ends 1 and 2 (ESFMEP)
//   L, S1, S2, E, S3 [in] member length, maximum, allowable compressive and reference stresses, modulus
//   valor, placa [out] as PLCOMP
// Notes:   per plate the edge stresses (sigma, tau) at A and B are those of the end whose mean edge stress
//          is lower by 1e-4 (else the end with the larger |sigma_A| + |sigma_B|, end 1 on a tie). No
//          edge compressed: 1. Stiffened at both nodes: with psi = sigma_2/sigma_1 and the elastic
//          coefficients of a plate supported on four edges, sigma_1cr = k sigma_E (k = 8.4/(psi + 1.1)
//          for 0 <= psi <= 1, 23.9 at psi <= -1, (1 + psi) k(0) - psi k(-1) + 10 psi (1 + psi) between;
//          short plates by alpha), tau_cr = k_tau sigma_E (5.34 + 4/alpha^2, 4 + 5.34/alpha^2 below
//          alpha 1), sigma_vcr = sigma_v / ((1 + psi)/4 |sigma_1|/sigma_1cr + sqrt(((3 - psi)/4
//          |sigma_1|/sigma_1cr)^2 + (tau/tau_cr)^2)), value (sigma_vcr - sigma_v)/S1, or ((1 - 0.046
//          S1/(sigma_vcr - 0.57 S1)) S1 - sigma_v)/S1 above 0.8 S3. An outstand: 1 - (b/t)/(b/t)_lim,
//          its elastic critical stress by k_voladizo reaching S2 at the more compressed edge.
// Returns: the plates treated; a plate narrower than 1e-4, stiffened at neither node, or a failed force
//          query or stress computation ends the check (ERRIRR "PLFLEXP") with the plates before it.
int PLFLEXP(int ic, int p, std::array<int, 2> extremos, double L, double S1, double S2, double E, double S3,
            double& valor, int& placa) {
    ResultadoPlacas r;
    valor = r.valor;
    placa = 0;
    TensionesNudos tn;
    for (int extremo = 1; extremo <= 2; ++extremo) {
        std::array<double, 6> F{};
        if (esfuerzos_extremo(extremos[u(extremo)], ic, extremo, F) != 0) {
            store::ERRIRR("PLFLEXP");
            return 0;
        }
        for (int n = 1; n <= kNodos; ++n) {
            const Nodo x = nodo(catalogues::trabajo_secciones, n);
            std::array<double, 4> T{};
            if (store::vigila_estado([&] { MPTENS(p, F, "SEJPRI", T, "PUNT", x.y, x.z, "SEJREF"); }) != 0) {
                store::ERRIRR("PLFLEXP");
                return 0;
            }
            tn.sigma[u(extremo)][u(n)] = T[0];
            tn.tau[u(extremo)][u(n)] = T[1];
        }
    }
    const TrabajoSecciones& s = catalogues::trabajo_secciones;
    for (int i = 1; i <= kPlacas; ++i) {
        const int nA = s.inicio_placa[u(i)], nB = s.fin_placa[u(i)];
        const double b = distancia(nodo(s, nA), nodo(s, nB));
        const Rigidez RA = b < kAnchoMinimoFlexion ? Rigidez{} : rigidez_nudo(s, i, true, false);
        const Rigidez RB = b < kAnchoMinimoFlexion ? Rigidez{} : rigidez_nudo(s, i, false, false);
        if (placa_invalida(i, b, kAnchoMinimoFlexion, RA.rigidizado, RB.rigidizado, "PLFLEXP")) break;
        const double alpha = L / b, t = s.espesor[u(i)];
        const auto sg = [&](int e, int n) { return tn.sigma[u(e)][u(n)]; };
        const double m1 = (sg(1, nA) + sg(1, nB)) / 2.0, m2 = (sg(2, nA) + sg(2, nB)) / 2.0;
        int g = 1;
        if (m2 + kToleranciaTension <= m1)
            g = 2;
        else if (m2 < m1 + kToleranciaTension &&
                 std::abs(sg(2, nA)) + std::abs(sg(2, nB)) > std::abs(sg(1, nA)) + std::abs(sg(1, nB)))
            g = 2;
        const double sA = sg(g, nA), sB = sg(g, nB);
        const double tA = tn.tau[u(g)][u(nA)], tB = tn.tau[u(g)][u(nB)];
        if (sA >= -kToleranciaTension && sB >= -kToleranciaTension) {
            r.anota(1.0, i);
        } else if (RA.rigidizado && RB.rigidizado) {
            const double s1 = std::abs(sA) >= std::abs(sB) ? sA : sB,
                         s2 = std::abs(sA) >= std::abs(sB) ? sB : sA;
            const double psi = s2 / s1, tau = std::max(std::abs(tA), std::abs(tB));
            const CoeficientesAbolladura k = coeficientes_abolladura(psi, alpha);
            const double sigma_E = tension_euler_placa(E, t, b);
            const double sv = std::sqrt(s1 * s1 + 3.0 * tau * tau);
            const double svcr = tension_comparacion_ideal(s1, psi, tau, k.sigma * sigma_E, k.tau * sigma_E);
            r.anota((tension_comparacion_reducida(svcr, S3, S1) - sv) / S1, i);
        } else {
            // the supported edge is the stiffened node
            const double apoyo = RA.rigidizado ? sA : sB, libre = RA.rigidizado ? sB : sA;
            const double s1 = std::min(apoyo, libre), s2 = std::max(apoyo, libre);
            r.anota(valor_voladizo(b, t, k_voladizo(s2 / s1, libre <= apoyo), E, S2), i);
        }
    }
    valor = r.valor;
    placa = r.placa;
    return r.tratadas;
}

// mrestpl_v = Modelo: RESTricciones de Pandeo Local: one plate-buckling value per row of I_RPL.
//   salida [in,out] the caller's values, descriptors (leading dimension ld) and count; row j of I_RPL
//                   (macro-element imp, load case ic) gives (value, 5, j, ic) at the next row
//   nrpl   [in]     rows of I_RPL to evaluate, 1..its first dimension
// Store:   reads I_RPL and the member data; may recompute LMEP; MPTENS's arrays. May move arrays.
// Blocks:  trabajo_secciones (the member's section), IESTADO 1 through ERRIRR on every failure.
// Notes:   the member's section, material and stresses are those of its first element; lambda the
//          larger of beta1 L / PROPEP(15) and beta2 L / PROPEP(14). N < 0: PLCOMP; otherwise PLFLEXP.
//          NMEP missing (one line) or below 1 (box "Núm. macroelementos pandeo cero", mode ERROR), an
//          array missing, an unknown unit system: ERRIRR "mrestpl_v", nothing written. nrpl <= 0 (two
//          lines) or a row naming a macro-element or load case that does not exist: ERRIRR "ERESPL" and
//          no value for it; nor for a row whose ESFMEP or DATPER failed or whose check treated no plate.
void mrestpl_v(const SalidaRestricciones& salida, int nrpl) {
    std::int32_t nmep = 0, nhc = 0;
    if (!store::EXISTE_B(model::kNmep)) {
        registro_errores({msj::kNoExisteNmep});
        return store::ERRIRR("mrestpl_v");
    }
    const auto irpl = tabla<std::int32_t>(kIRpl);
    double sigma_ref = 0.0;
    if (!irpl.hay() || irpl.columnas < 2 || prepara_macroelementos(nmep) != 0 ||
        acero::modelo_de("NHC ", nhc) != 0 || tension_referencia_placas(sigma_ref) != 0)
        return store::ERRIRR("mrestpl_v");
    if (nhc < 1) return;
    if (nmep < 1) {
        store::AVISOST("ERROR", msj::kSinMacroelementos);
        return store::ERRIRR("mrestpl_v");
    }
    if (nrpl <= 0) {
        registro_errores({mensaje_pandeo_global::kNumeroRestricciones});
        registro_errores({msj::kPandeoLocalCero});
        return store::ERRIRR("ERESPL");
    }
    VERIFICA(nrpl <= irpl.filas, "rows of I_RPL");
    for (int j = 1; j <= nrpl; ++j) {
        const auto fila = tabla<std::int32_t>(kIRpl);  // taken again: the checks may move arrays
        const int imp = fila(j, 1), ic = fila(j, 2);
        if (imp < 1 || imp > nmep || ic < 1 || ic > nhc) {
            registro_errores({msj::kFilaNoValida, static_cast<std::int32_t>(j),
                              static_cast<std::int32_t>(imp), static_cast<std::int32_t>(ic)});
            store::ERRIRR("ERESPL");
            continue;
        }
        EsfuerzosMacro f;
        if (ESFMEP(ic, imp, f) != 0) continue;
        const auto infe = tabla<std::int32_t>(model::kInfe);
        const auto prom = tabla<double>(model::kProm);
        const auto propep = tabla<double>(catalogues::kPropiedadesPrincipales);
        const auto sigm = tabla<float>(model::kSigm);
        const auto beta = tabla<float>(model::kBeta);
        const auto lmep = tabla<double>(model::kLmep);
        const int p = infe(f.primero, 4), m = infe(f.primero, 3);
        if (!propep.tiene(p, kColRadio1) || !sigm.tiene(p, 3) || !prom.tiene(m, 1) || !beta.tiene(imp, 2) ||
            !lmep.tiene(imp, 1)) {
            registro_errores({mensaje_pandeo_global::kDatosElemento, static_cast<std::int32_t>(f.primero),
                              static_cast<std::int32_t>(p), static_cast<std::int32_t>(m)});
            store::ERRIRR("mrestpl_v");
            continue;
        }
        const double S1 = sigm(p, 1), S2 = sigm(p, 2), S3 = sigm(p, 3), L = lmep(imp, 1), E = prom(m, 1);
        const double lambda =
            std::max(beta(imp, 1) * L / propep(p, kColRadio1), beta(imp, 2) * L / propep(p, kColRadio2));
        if (store::vigila_estado([p] { catalogues::DATPER(p); }) != 0) continue;  // no section
        double valor = 0.0;
        int placa = 0;
        const int tratadas = f.N < 0.0
                                 ? PLCOMP(E, S1, lambda, sigma_ref, valor, placa)
                                 : PLFLEXP(ic, p, {f.extremo1, f.extremo2}, L, S1, S2, E, S3, valor, placa);
        if (tratadas > 0 && !anota_restriccion(salida, valor, j, ic, "ERESPL")) return;
    }
}

}  // namespace checks
