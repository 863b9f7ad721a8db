// checks/restricciones_acero.cpp: the restriction value of a steel-profile member in one load case by the
// Spanish steel standard NBE-MV: tension on the net area, compression without bending (with omega) and
// compression with bending and buckling, 1 - demand / capacity, each evaluation traced in the evolution
// file. Called by the optimisation control's stress and buckling restrictions; calls the element and
// force queries, Esbeltez, the errors and evolution files and ERRIRR. Blocks: Ficheros (IUEVD),
// EstadoGeneral.IESTADO.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "checks/acero_interno.h"
#include "checks/checks.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace checks {

namespace {

namespace msj = mensaje_acero;

constexpr double kMomentoNulo = 1.0e-8;  // a moment at most this (in absolute value) counts as zero
constexpr double kUno = 1.0;             // the "1" of the restriction value
constexpr double kAgujeros = 1.0;        // holes deducted from the area in tension
// The hole: thickness x diameter, with a diameter of 0, takes nothing from the area whatever the profile's
// thickness; so the thickness, which only the bolt counts of the ASCE checks keep (EPER), is not asked for.
constexpr double kAreaAgujero = 0.0;
constexpr double kFactorFlexion = 0.9;  // bending stress factor of the single-axis interaction

std::string d(double v, int w, int dec) { return fileio::edita_d(v, w, dec); }
std::string i4(int v) { return fileio::edita_i(v, 4); }

// One record of the evolution file (nothing while it is not open).
void traza(std::string_view linea) {
    if (store::ficheros.IUEVD > 0) static_cast<void>(fileio::escribe_registro(store::ficheros.IUEVD, linea));
}
void traza_libre(std::initializer_list<fileio::Elemento> elementos) {
    if (store::ficheros.IUEVD > 0) static_cast<void>(fileio::escribe_libre(store::ficheros.IUEVD, elementos));
}

// The end forces of the load case: FX, MY, MZ at ends 1 and 2.
struct Extremos {
    std::array<double, 2> F{}, My{}, Mz{};
};
int lee_extremos(int ke, int khc, Extremos& x) {
    return acero::esfuerzo_de(ke, khc, "FX1 ", x.F[0]) != 0 ||
                   acero::esfuerzo_de(ke, khc, "FX2 ", x.F[1]) != 0 ||
                   acero::esfuerzo_de(ke, khc, "MY1 ", x.My[0]) != 0 ||
                   acero::esfuerzo_de(ke, khc, "MY2 ", x.My[1]) != 0 ||
                   acero::esfuerzo_de(ke, khc, "MZ1 ", x.Mz[0]) != 0 ||
                   acero::esfuerzo_de(ke, khc, "MZ2 ", x.Mz[1]) != 0
               ? 1
               : 0;
}

// rest_pm_cc: compression without bending; s = F / A ("TENS") or WMAX F / A; trace record CC.
void rest_pm_cc(int ke, int khc, const store::Texto<4>& clase, double& valor) {
    double F = 0.0, A = 0.0, sigc = 0.0, wmax = 1.0;
    if (acero::esfuerzo_de(ke, khc, "FX1 ", F) != 0 || acero::real_de(ke, "A   ", A) != 0 ||
        acero::real_de(ke, "SIGC", sigc) != 0 ||
        (clase != "TENS" && acero::esbeltez_de(ke, khc, "WMAX", wmax) != 0)) {
        store::ERRIRR("rest_pm_cc");
        return;
    }
    F = std::abs(F);
    const double s = wmax * F / A;
    valor = kUno - s / sigc;
    std::array<double, 4> v{};  // BE1, BE2, RG1, RG2
    constexpr std::array<std::string_view, 4> kOrdenes = {"BE1 ", "BE2 ", "RG1 ", "RG2 "};
    for (std::size_t k = 0; k < v.size(); ++k) {
        if (acero::esbeltez_de(ke, khc, kOrdenes[k], v[k]) != 0) {
            store::ERRIRR("rest_pm_cc");
            return;
        }
    }
    traza(" CC: ke= " + i4(ke) + " khc= " + i4(khc) + " axial= " + d(F, 12, 5));
    traza("     area=  " + d(A, 12, 5) + " rg1  = " + d(v[2], 12, 5) + " rg2  = " + d(v[3], 12, 5));
    traza("     beta1= " + d(v[0], 12, 5) + " beta2= " + d(v[1], 12, 5) + " omega= " + d(wmax, 12, 5));
    traza("     tencom= " + d(s, 12, 5) + " vres= " + d(valor, 12, 5));
}

// rest_pm_t: tension on the net area, with the bending stresses of both ends of a rigid-jointed bar;
// trace record T.
void rest_pm_t(int ke, int khc, bool articulada, double& valor) {
    double A = 0.0, sigt = 0.0;
    Extremos x;
    const bool fallo =
        acero::real_de(ke, "A   ", A) != 0 || acero::real_de(ke, "SIGT", sigt) != 0 ||
        (articulada ? acero::esfuerzo_de(ke, khc, "FX1 ", x.F[0]) : lee_extremos(ke, khc, x)) != 0;
    if (fallo) {
        store::ERRIRR("rest_pm_t");
        return;
    }
    const double agujero = kAreaAgujero;
    const double An = A - kAgujeros * agujero;
    if (An <= 0.0) {
        acero::informa_area_neta(ke, An, agujero, A);
        store::ERRIRR("rest_pm_t");
        return;
    }
    double Wy = 0.0, Wz = 0.0;
    if (!articulada && (acero::real_de(ke, "Wy  ", Wy) != 0 || acero::real_de(ke, "Wz  ", Wz) != 0)) {
        store::ERRIRR("rest_pm_t");
        return;
    }
    if (articulada) x.F[1] = x.F[0];
    std::array<double, 2> s{};
    for (std::size_t k = 0; k < (articulada ? 1U : 2U); ++k) {
        const double F = std::abs(x.F[k]), My = std::abs(x.My[k]), Mz = std::abs(x.Mz[k]);
        s[k] = F / An;
        if (My > kMomentoNulo) s[k] += My / Wy;
        if (Mz > kMomentoNulo) s[k] += Mz / Wz;
    }
    valor = kUno - std::max(s[0], s[1]) / sigt;
    traza(" " + std::string(" T: ke= ") + i4(ke) + " khc= " + i4(khc) + " area_neta= " + d(An, 12, 5));
    for (std::size_t k = 0; k < 2; ++k)
        traza("    axial" + std::to_string(k + 1) + "=   " + d(x.F[k], 12, 5) + " My" +
              std::to_string(k + 1) + "=   " + d(x.My[k], 12, 5) + " Mz" + std::to_string(k + 1) + "=   " +
              d(x.Mz[k], 12, 5));
    traza("    tencom1= " + d(s[0], 12, 5) + " tencom2= " + d(s[1], 12, 5) + " vres= " + d(valor, 12, 5));
}

}  // namespace

// rest_pm_ce: compression with bending of a steel-profile member (see REST_PM_TP); for kind "PAND" the
// omegas of both planes, 1.0 for the other kinds. With a_i = |FXi / A|, y_i = |MYi / Wy|, z_i = |MZi / Wz|:
// bending about z only: sigma = max(0, a_i + z_i, w1 a_i + 0.9 z_i, w2 a_i) over both ends; about y only
// the same with y_i and the planes exchanged (w2 a_i + 0.9 y_i, w1 a_i); both axes: max(a_i + y_i + z_i,
// wmax a_i + y_i + z_i). valor = 1 - sigma / SIGC; trace lines and record CE.
//   ke, khc [in] element and load case; clase [in] the restriction kind; valor [out]
// Notes:   a failed query raises ERRIRR "rest_pm_ce" (valor unwritten unless only the trace data failed).
void rest_pm_ce(int ke, int khc, std::string_view clase, double& valor) {
    double A = 0.0, Wy = 0.0, Wz = 0.0, sigc = 0.0;
    Extremos x;
    if (acero::real_de(ke, "A   ", A) != 0 || acero::real_de(ke, "Wy  ", Wy) != 0 ||
        acero::real_de(ke, "Wz  ", Wz) != 0 || acero::real_de(ke, "SIGC", sigc) != 0 ||
        lee_extremos(ke, khc, x) != 0) {
        store::ERRIRR("rest_pm_ce");
        return;
    }
    double w1 = 1.0, w2 = 1.0;
    if (store::Texto<4>{clase} == "PAND" &&
        (acero::esbeltez_de(ke, khc, "W1  ", w1) != 0 || acero::esbeltez_de(ke, khc, "W2  ", w2) != 0)) {
        store::ERRIRR("rest_pm_ce");
        return;
    }
    const double wmax = std::max(w1, w2);
    const auto nulo = [](const std::array<double, 2>& m) {
        return std::abs(m[0]) <= kMomentoNulo && std::abs(m[1]) <= kMomentoNulo;
    };
    const bool solo_z = nulo(x.My), solo_y = !solo_z && nulo(x.Mz);
    double sigma = solo_z || solo_y ? 0.0 : -HUGE_VAL;
    for (std::size_t k = 0; k < 2; ++k) {
        const double a = std::abs(x.F[k] / A), y = std::abs(x.My[k] / Wy), z = std::abs(x.Mz[k] / Wz);
        if (solo_z) {
            sigma = std::max({sigma, a + z, w1 * a + kFactorFlexion * z, w2 * a});
        } else if (solo_y) {
            sigma = std::max({sigma, a + y, w2 * a + kFactorFlexion * y, w1 * a});
        } else {
            sigma = std::max({sigma, a + y + z, wmax * a + y + z});
        }
    }
    valor = kUno - sigma / sigc;
    const double tenna = x.F[1] / A;
    const double tennfy = solo_z ? 0.0 : x.My[1] / Wy;
    const double tennfz = solo_y ? 0.0 : x.Mz[1] / Wz;
    traza_libre({" CE: area=  ", A, "  Wy=    ", Wy, "   Wz=", Wz});
    traza_libre({" omega1=", w1, "  omega2=", w2});
    traza_libre({" axial1=", x.F[0], "  My1=   ", x.My[0], "  Mz1=", x.Mz[0]});
    traza_libre({" axial2=", x.F[1], "  My2=   ", x.My[1], "  Mz2=", x.Mz[1]});
    traza_libre({" tenna= ", tenna, "  tennfy=", tennfy, " tennfz=", tennfz});
    std::array<double, 6> v{};  // BE1, BE2, RG1, RG2, ESB1, ESB2
    constexpr std::array<std::string_view, 6> kOrdenes = {"BE1 ", "BE2 ", "RG1 ", "RG2 ", "ESB1", "ESB2"};
    for (std::size_t k = 0; k < v.size(); ++k) {
        if (acero::esbeltez_de(ke, khc, kOrdenes[k], v[k]) != 0) {
            store::ERRIRR("rest_pm_ce");
            return;
        }
    }
    traza(i4(ke) + i4(khc) + d(x.F[0], 14, 6) + d(A, 13, 6) + d(tenna, 13, 6) + d(tennfy, 13, 6) +
          d(tennfz, 13, 6));
    traza(fileio::edita_f(v[0], 6, 3) + fileio::edita_f(v[1], 6, 3) + d(v[2], 13, 6) + d(v[3], 13, 6) +
          d(v[4], 13, 6) + d(v[5], 13, 6));
    traza(fileio::edita_f(w1, 7, 3) + fileio::edita_f(w2, 7, 3) + d(sigma, 13, 6) + "   " +
          std::string(msj::kVrest) + d(valor, 15, 8));
}

// REST_PM_TP = RESTricción de Perfiles Metálicos, Tracción y Pandeo: the restriction value of a
// steel-profile member in a load case by NBE-MV. N = -FX1 (FX1 > 0 is compression) for every bar kind:
// N >= 0 tension on the net area; N < 0 compression, without bending when the largest end moment is at
// most 1e-8 (always for a pin-jointed bar) and with bending otherwise.
//   ke [in] element 1..NE; khc [in] load case; clase [in] "TENS", "PAND" or "PANO"
//   valor [out] 1 - demand / capacity, negative when violated
// Notes:   failures end in ERRIRR with the name of the step ("REST_PM_TP", "rest_pm_c", "rest_pm_cc",
//          "rest_pm_ce", "rest_pm_t"); valor is then unwritten and no trace record is written.
void REST_PM_TP(int ke, int khc, std::string_view clase, double& valor) {
    std::array<store::Texto<4>, 1> tipa;
    double fx1 = 0.0;
    if (acero::textos_de(ke, "TIPA", tipa) != 0 || acero::esfuerzo_de(ke, khc, "FX1 ", fx1) != 0) {
        store::ERRIRR("REST_PM_TP");
        return;
    }
    const bool articulada = tipa[0].vista().starts_with("BNA");
    if (-fx1 >= 0.0) {
        rest_pm_t(ke, khc, articulada, valor);
        return;
    }
    Extremos x;
    if (!articulada && lee_extremos(ke, khc, x) != 0) {
        store::ERRIRR("rest_pm_c");
        return;
    }
    double momento = 0.0;
    for (std::size_t k = 0; k < 2; ++k) momento = std::max({momento, std::abs(x.My[k]), std::abs(x.Mz[k])});
    if (momento <= kMomentoNulo) {
        rest_pm_cc(ke, khc, store::Texto<4>{clase}, valor);
    } else {
        rest_pm_ce(ke, khc, clase, valor);
    }
}

}  // namespace checks
