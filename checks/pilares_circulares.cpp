// checks/pilares_circulares.cpp: the ultimate axial force of a reinforced-concrete circle with bars on a
// circle under an axial force with bending (CMFRSC): a bracketing search and a safeguarded secant on the
// neutral-axis depth over the section resultant RESSC, whose concrete part integrates the
// parabola-rectangle diagram (plateau 0.85 fcd, as in rectangles) over the circle in closed form
// (INTSC0..INTSC3).
// Called by the circular-column restriction, which carries the depth from one call to the next.
// Blocks: reads ControlProblema.SISUNI, Ficheros.IUERR. No store arrays.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "checks/internal.h"
#include "store/mensajes.h"
#include "store/pi.h"

namespace checks {

namespace {

using store::kDosPi;                         // bar spacing angle numerator
constexpr double kMedioPi = 1.570796326795;  // bar 1 at the top
constexpr double kModuloMilesimas = 2.1e7;   // Es per thousandth of strain, kp/m2
constexpr double kRamaAcero = 10.0;          // steel pivot, thousandths
constexpr double kRamaHormigon = 3.5;        // concrete pivot, thousandths
constexpr double kFinParabola = 2.0;         // end of the parabola, thousandths
constexpr double kDenominadorMinimo = 1e-14;
constexpr double kTolerancia = 1e-7;       // |ratio - target|
constexpr int kEvaluacionesBusqueda = 99;  // the 100th evaluation of the search fails
constexpr int kIteracionesBusqueda = 100;  // as reported
constexpr int kRondasRefinado = 50;
constexpr double kPasoBusqueda = 0.1;  // x D, growing steps
constexpr double kPasoNegativo = 0.2;  // x D, comparing N/M with a negative residual
constexpr double kInicio = 0.5;        // x D, start without a given depth

// The primitives of u^k sqrt(R^2 - u^2), k = 0..3, at u; roots of negative numbers read 0, so a
// primitive beyond the circle takes its value at the edge. The arc asin(u/R) is taken as
// atan2(u, sqrt(R^2 - u^2)) from the same root as the other terms: next to the edge asin loses half the
// digits, while the atan2 form cancels with u sqrt(R^2 - u^2) to full precision.
std::array<double, 4> primitivas(double R, double u) {
    const double R2 = R * R, w = std::max(0.0, R2 - u * u), raiz = std::sqrt(w);
    const double arco = std::atan2(u, raiz);
    return {(u * raiz + R2 * arco) / 2.0, -w * raiz / 3.0,
            (u * (2.0 * u * u - R2) * raiz + R2 * R2 * arco) / 8.0,
            -w * raiz * (2.0 * R2 + 3.0 * u * u) / 15.0};
}

// The integrals of z^k s(z), k = 0..3, from z1 to z2 (z above the neutral axis at depth x): with
// u = z + a, a = R - x, the powers of z = u - a expand over the primitives in u.
std::array<double, 4> integrales(double D, double x, double z1, double z2) {
    const double R = D / 2.0, a = R - x;
    const std::array<double, 4> p2 = primitivas(R, z2 + a), p1 = primitivas(R, z1 + a);
    std::array<double, 4> G{};
    for (std::size_t k = 0; k < G.size(); ++k) G[k] = p2[k] - p1[k];
    return {G[0], G[1] - a * G[0], G[2] - 2.0 * a * G[1] + a * a * G[0],
            G[3] - 3.0 * a * G[2] + 3.0 * a * a * G[1] - a * a * a * G[0]};
}

struct Punto {
    double x = 0.0;  // depth, m
    double g = 0.0;  // residual there
};
bool mismo_signo(double a, double b) { return (a > 0.0) == (b > 0.0); }

}  // namespace

// INTSC0..INTSC3 = INTegral Seccion Circular: the integral from z1 to z2 of z^k s(z), s(z) the half width
// of the circle of diameter D at the height z above a neutral axis at depth x; bands beyond the circle
// add nothing.
double INTSC0(double D, double x, double z1, double z2) { return integrales(D, x, z1, z2)[0]; }
double INTSC1(double D, double x, double z1, double z2) { return integrales(D, x, z1, z2)[1]; }
double INTSC2(double D, double x, double z1, double z2) { return integrales(D, x, z1, z2)[2]; }
double INTSC3(double D, double x, double z1, double z2) { return integrales(D, x, z1, z2)[3]; }

// RESSC = RESultante Seccion Circular: the axial force and the moment about the centre of concrete
// (parabola-rectangle, plateau 0.85 fcd) and bars for a neutral-axis depth x from the compressed fibre.
//   x [in] depth, m (below 0: N = M = 0);  D, r [in] diameter and cover, m
//   fyk, gs, fck, gc [in] materials, kp/m2;  Aat [in] total steel area, m2
//   y [in] bar positions from the centre, positive towards the compressed fibre (nrs = y.size())
//   N, M [out] kp and kp m
// Notes:   curvature kappa (thousandths per m) by domain: 10/(d - x) up to 7d/27 (steel at 0.01; the
//          parabola alone up to d/6), 3.5/x up to D, 2/(x - 3D/7) beyond (0.002 at 3D/7); d = D - r.
void RESSC(double x, double D, double r, double fyk, double gs, double fck, double gc, double Aat,
           std::span<const double> y, double& N, double& M) {
    N = 0.0;
    M = 0.0;
    if (x < 0.0) return;
    const double fc = kDiagrama * fck / gc, fyd = fyk / gs;
    const double R = D / 2.0, d = D - r, tres_septimos = 3.0 * D / 7.0;
    double kappa = 0.0;
    Punto parabola, meseta;  // bands (from x to g) of z above the neutral axis
    if (x <= d / 6.0) {
        kappa = kRamaAcero / (d - x);
        parabola = {0.0, x};
        meseta = {x, x};
    } else if (x <= 7.0 * d / 27.0) {
        kappa = kRamaAcero / (d - x);
        parabola = {0.0, kFinParabola / kappa};
        meseta = {kFinParabola / kappa, x};
    } else if (x <= D) {
        kappa = kRamaHormigon / x;
        parabola = {0.0, kFinParabola / kappa};
        meseta = {kFinParabola / kappa, x};
    } else {
        kappa = kFinParabola / (x - tres_septimos);
        parabola = {x - D, x - tres_septimos};
        meseta = {x - tres_septimos, x};
    }
    const std::array<double, 4> P = integrales(D, x, parabola.x, parabola.g);
    const std::array<double, 4> Q = integrales(D, x, meseta.x, meseta.g);
    const double Nc = fc * (2.0 * kappa * P[1] - kappa * kappa / 2.0 * P[2]) + 2.0 * fc * Q[0];
    const double Mc = (R - x) * Nc + fc * (2.0 * kappa * P[2] - kappa * kappa / 2.0 * P[3]) + 2.0 * fc * Q[1];
    const double area_barra = Aat / static_cast<double>(y.size());
    N = Nc;
    M = Mc;
    for (const double yi : y) {
        const double F = acota(kModuloMilesimas * kappa * (yi - (R - x)), fyd) * area_barra;
        N += F;
        M += F * yi;
    }
}

// CMFRSC = Comprueba Momento Flexion Recta Seccion Circular: the ultimate axial force of a circle at the
// eccentricity e = |Md|/Nd (no minimum): the depth at which the section's M/N equals e (N/M equals 1/e
// when e > D). A search from the given depth brackets the root (steps 0.1 k D growing, 0.2 D, or halving
// towards the last depths with N > 0 and N <= 0), then secant steps kept inside the bracket, with the
// midpoint after a step that falls outside it.
//   D, r [in] diameter and cover;  fyk, gs, fck, gc [in] materials;  nrs [in] bars, 2..15
//   Aat [in] total steel area;  Nd [in] axial force, > 0;  Md [in] moment
//   Nu [out] ultimate axial force in the caller's force unit; unchanged on failure
//   X [in,out] neutral-axis depth: start (0 or less: D/2), and the final depth; unchanged on failure
// Returns: 0 done; 1 invalid data, 100 evaluations in the search or 50 refinement rounds (errors file,
//          "CMFRSC"), or unit code ("UNI_H").
// Notes:   an eccentricity within the tolerance of zero (a column without moment) gives the limit of
//          the search, the whole section compressed at 0.002, at once; the search could never reach it.
int CMFRSC(double D, double r, double fyk, double gs, double fck, double gc, int nrs, double Aat, double Nd,
           double Md, double& Nu, double& X) {
    if (D <= 0.0 || D - r <= 0.0 || r < 0.0 || gc <= 0.0 || gs <= 0.0 || fyk <= 0.0 || fck <= 0.0 ||
        nrs < 2 || nrs > kMaxBarrasCircular || Nd <= 0.0 || Aat <= 0.0) {
        registro_errores({" ** ERROR ** en comprobación flexión recta"});
        registro_errores({"             sección circular"});
        registro_errores({" Diam= ", D});
        registro_errores({" diam-r= ", D - r});
        registro_errores({" fyk= ", fyk, " cma= ", gs});
        registro_errores({" fck= ", fck, " cmh= ", gc});
        registro_errores({" Nrs= ", nrs});
        registro_errores({" Nd= ", Nd});
        registro_errores({" Aat= ", Aat});
        store::ERRIRR("CMFRSC");
        return 1;
    }
    FactoresUnidades u;
    if (UNI_H(u) != 0) return 1;
    en_metros(u, {&D, &r});
    const double fyk_i = fyk * u.tension, fck_i = fck * u.tension, A = Aat * u.area;
    std::vector<double> y(static_cast<std::size_t>(nrs));
    for (int i = 0; i < nrs; ++i) y[i] = (D / 2.0 - r) * std::sin(i * kDosPi / nrs + kMedioPi);

    const double e = std::abs(Md) * u.momento / std::max(Nd * u.fuerza, kDenominadorMinimo);
    const bool por_fuerza = e > D;  // compare N/M with 1/e, else M/N with e
    const double objetivo = por_fuerza ? 1.0 / e : e;
    // An axial force without eccentricity has its root at an infinite depth: the whole section at the
    // strain 0.002, concrete at 0.85 fcd and every bar at Es x 0.002 (or fyd); the depth is left as given.
    if (!por_fuerza && e <= kTolerancia) {
        Nu = (kDiagrama * (fck_i / gc) * std::numbers::pi * D * D / 4.0 +
              A * std::min(kModuloMilesimas * kFinParabola, fyk_i / gs)) /
             u.fuerza;
        return 0;
    }
    double N = 0.0, M = 0.0, razon = 0.0;
    Punto actual;
    const auto evalua = [&](double x) {
        RESSC(x, D, r, fyk_i, gs, fck_i, gc, A, y, N, M);
        double denominador = por_fuerza ? M : N;
        if (denominador == 0.0) denominador = kDenominadorMinimo;
        razon = (por_fuerza ? N : M) / denominador;
        actual = {x, razon - objetivo};
        return std::abs(actual.g) <= kTolerancia;
    };
    const auto fin = [&] {
        Nu = N / u.fuerza;
        X = actual.x / u.longitud;
        return 0;
    };
    const auto lineas_seccion = [&] {
        registro_errores({" diam= ", D});
        registro_errores({" diam-rec= ", D - r});
        registro_errores({" fyk= ", fyk, " cma= ", gs});
        registro_errores({" fck= ", fck, " cmh= ", gc});
        registro_errores({" nrs= ", nrs});
        registro_errores({" Aat= ", Aat});
        registro_errores({" Nd = ", Nd, "  Nd = ", Nd});
        registro_errores({" Nult= ", Nu, " X= ", X});
        store::ERRIRR("CMFRSC");
        return 1;
    };

    // Search for a bracket: P1 the first point with a negative residual, P2 the first with a positive one.
    double x = X * u.longitud > 0.0 ? X * u.longitud : kInicio * D;
    bool positivo = false, negativo = false;
    Punto P1, P2;
    int k = 0;
    double x_compresion = 0.0, x_traccion = 0.0;  // last depths with N > 0 and with N <= 0
    for (int evaluaciones = 0;; ++evaluaciones) {
        if (evaluaciones == kEvaluacionesBusqueda) {
            registro_errores({" ** ERROR ** en CMFRSC"});
            registro_errores({"    realizadas ", kIteracionesBusqueda, " iteraciones"});
            registro_errores({"X1= ", P1.x, " ERREX1= ", P1.g});
            registro_errores({"X2= ", P2.x, " ERREX2= ", P2.g});
            registro_errores({"SIGNOP=", positivo ? 1 : 0, " SIGNON=", negativo ? 1 : 0});
            registro_errores({"dabs(ERREX2)=", std::abs(P2.g), " errex= ", kTolerancia});
            return lineas_seccion();
        }
        if (evalua(x)) return fin();
        if (actual.g > kTolerancia) {
            if (!positivo) P2 = actual;
            positivo = true;
            if (negativo) break;
            ++k;
            x = por_fuerza ? std::max(0.0, x - kPasoBusqueda * k * D) : x + kPasoBusqueda * k * D;
            continue;
        }
        if (!por_fuerza && !negativo && N <= 0.0) {
            x += kPasoBusqueda * D;
            continue;
        }
        if (!negativo) P1 = actual;
        negativo = true;
        if (positivo) break;
        if (por_fuerza) {
            x += kPasoNegativo * D;
        } else {
            (N > 0.0 ? x_compresion : x_traccion) = x;
            x = (x_compresion + x_traccion) / 2.0;
        }
    }

    // Refinement inside the bracket [L, U].
    Punto L = P1.x < P2.x ? P1 : P2, U = P1.x < P2.x ? P2 : P1;
    bool punto_medio = false;
    for (int ronda = 1;; ++ronda) {
        double xe = (P1.x + P2.x) / 2.0;
        if (!punto_medio) {
            double denominador = P1.g - P2.g;
            if (std::abs(denominador) <= kDenominadorMinimo)
                denominador = std::copysign(kDenominadorMinimo, denominador);
            xe = P2.x - (P1.x - P2.x) * P2.g / denominador;
        }
        punto_medio = false;
        if (L.x < xe && xe < U.x) {
            const bool convergido = evalua(xe);
            P1 = P2;
            P2 = actual;
            if (convergido) return fin();
            if (mismo_signo(P1.g, P2.g)) {
                if (mismo_signo(L.g, P1.g))
                    L = P1.x > P2.x ? P1 : P2;
                else
                    U = P1.x < P2.x ? P1 : P2;
            } else if (mismo_signo(P1.g, L.g)) {
                L = P1;
                U = P2;
            } else {
                L = P2;
                U = P1;
            }
        } else {
            if (mismo_signo(P1.g, L.g))
                L = P1.x > P2.x ? P1 : P2;
            else
                U = P1.x < P2.x ? P1 : P2;
            P1 = L;
            P2 = U;
            punto_medio = true;
        }
        if (ronda == kRondasRefinado) {
            registro_errores({" ** ERROR ** en CMFRSC"});
            registro_errores({"    realizadas ", kRondasRefinado, " iteraciones"});
            registro_errores({"EX2= ", razon, " EXD= ", objetivo, " X= ", actual.x});
            registro_errores({"dabs(ERREX2)=", std::abs(actual.g), " errex= ", kTolerancia});
            return lineas_seccion();
        }
    }
}

}  // namespace checks
