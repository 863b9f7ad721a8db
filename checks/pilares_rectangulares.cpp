// checks/pilares_rectangulares.cpp: the ultimate axial force of a reinforced-concrete rectangle under an
// axial force with a moment about one axis (CMFRSR, by secant iteration on the neutral-axis depth over
// the section resultant RESSR) or about both axes (CMFESR, reduced to one axis by the beta table).
// Called by the rectangular-column restriction and the footing problems.
// Blocks: reads ControlProblema.SISUNI (CMFESR sets it to "mkp " while it calls CMFRSR and gives the
//         caller's code back), Ficheros (IUERR, IUEVD). No store arrays.
#include <algorithm>
#include <array>
#include <cmath>

#include "checks/internal.h"
#include "store/bloques.h"
#include "store/mensajes.h"

namespace checks {

namespace {

constexpr double kLimiteParabola = 0.1667;  // RESSR domain limits of xi (lower domain closed)
constexpr double kLimiteMeseta = 0.2593;
constexpr double kProfundidadMinima = 1e-14;           // m, raised depth of RESSR
constexpr double kTresSeptimos = 0.42857142857142855;  // 3/7: 0.002 at 3h/7 from the compressed face
constexpr double kExcentricidadMinima = 0.02;          // m
constexpr double kFraccionCanto = 20.0;                // e >= h/20
constexpr double kX1 = 0.6, kX2 = 0.9;                 // first depths of CMFRSR, x h
constexpr double kToleranciaRazon = 1e-8;              // |ratio - target|
constexpr int kRondasCMFRSR = 100;
constexpr double kDenominadorMinimo = 1e-14;
constexpr double kPasoMaximo = 0.05;         // largest step, x h
constexpr double kCompresionCentrada = 0.8;  // CMFESR without moments: 0.8 fcd b h + fyd Aat

// beta of the biaxial reduction against the relative axial force nu = 0.0, 0.1, ... 1.2.
constexpr std::array<double, 13> kBeta = {0.6, 0.7, 0.8, 0.9, 0.9, 0.8, 0.7, 0.6, 0.6, 0.6, 0.5, 0.5, 0.4};
constexpr double kPasoNu = 0.1;
constexpr double kOmegaAlto = 0.6, kOmegaBajo = 0.2, kAjusteBeta = 0.1;

// The bar rows of a b x h rectangle with nrb bars on each face of width b and nrh rows in all.
ArmaduraRectangular filas(double h, double r, int nrb, int nrh, double Aat) {
    ArmaduraRectangular a;
    a.nrh = nrh;
    a.area_barra = Aat / (2.0 * (nrb + nrh - 2));
    const double y1 = h / 2.0 - r;
    for (int i = 0; i < nrh; ++i) {
        a.y[i] = y1 - i * (h - 2.0 * r) / (nrh - 1);
        a.barras[i] = i == 0 || i == nrh - 1 ? nrb : 2;
    }
    a.y[nrh - 1] = -y1;
    return a;
}

}  // namespace

// RESSR = RESultante Seccion Rectangular: the axial force and the moment about mid-depth of concrete
// (parabola-rectangle, 0.85 fcd) and bars for a neutral-axis depth x from the compressed face.
//   x [in,out] depth, m; raised to 1e-14 when below it (bars only)
//   b, h [in] width and depth, m;  d [in] h - r, m;  fyd, fcd [in] design strengths, kp/m2
//   armadura [in] the bar rows
//   N, M [out] kp and kp m; compression and its moment towards the compressed face positive
// Notes:   x <= h: block coefficients by xi = x/d (domains closed above at 0.1667 and 0.2593; xi < 0 no
//          concrete); x > h: the whole section compressed, 0.002 at 3h/7.
void RESSR(double& x, double b, double h, double d, double fyd, double fcd,
           const ArmaduraRectangular& armadura, double& N, double& M) {
    double Nc = 0.0, Mc = 0.0, w = 0.0;
    if (x <= h) {
        const double xi = x / d;
        if (xi >= 0.0) {
            const Dominio dominio = xi <= kLimiteParabola ? Dominio::parabola
                                    : xi <= kLimiteMeseta ? Dominio::parabola_meseta
                                                          : Dominio::hormigon;
            const Bloque k = bloque_rectangular(xi, dominio);
            Nc = k.psi * x * b * fcd;
            Mc = (h / 2.0 - k.lambda * x) * Nc;
            w = k.w;
        }
    } else {
        const double m = x / h;
        Nc = (1.0 - 64.0 / (21.0 * (7.0 * m - 3.0) * (7.0 * m - 3.0))) * kDiagrama * h * b * fcd;
        Mc = (0.5 -
              3.0 * (2401.0 * m * m - 2058.0 * m + 185.0) / (14.0 * (1029.0 * m * m - 882.0 * m + 125.0))) *
             Nc * h;
        w = 20.0 * m / (m - kTresSeptimos);
    }
    N = Nc;
    M = Mc;
    if (x < kProfundidadMinima) x = kProfundidadMinima;
    for (int i = 0; i < armadura.nrh; ++i) {
        const double sigma = acota(kFactorW * w * (x + armadura.y[i] - h / 2.0) / x, fyd);
        const double F = sigma * armadura.barras[i] * armadura.area_barra;
        N += F;
        M += armadura.y[i] * F;
    }
}

// CMFRSR = Comprueba Momento Flexion Recta Seccion Rectangular: the ultimate axial force of a rectangle
// at the design eccentricity e = max(|Md|/Nd, 0.02 m, h/20, 0.02 h/b): the depth at which the section's
// M/N equals e (N/M equals 1/e when e > h), found by secant steps of at most 0.05 h.
//   b, h, r [in] width, depth in the bending direction, cover, m;  fyk, gs, fck, gc [in] materials
//   nrb [in] bars on each face of width b, >= 1;  nrh [in] bar rows, 2..9;  Aat [in] total steel area
//   Nd [in] design axial force, > 0;  Md [in] design moment
//   Nu [out] ultimate axial force in the caller's force unit; unchanged on failure
// Blocks:  reads ControlProblema.SISUNI, Ficheros (IUERR, IUEVD).
// Returns: 0 done; 1 invalid data ("CMFRSR"), unit code ("UNI_H") or 100 rounds (errors and evolution
//          files, "CMFRSR").
// Notes:   a step that would put the depth at or below zero halves the depth instead, so the compared
//          ratio is always that of a section with a neutral axis.
int CMFRSR(double b, double h, double r, double fyk, double gs, double fck, double gc, int nrb, int nrh,
           double Aat, double Nd, double Md, double& Nu) {
    if (b <= 0.0 || h <= 0.0 || h - r <= 0.0 || r < 0.0 || gc <= 0.0 || gs <= 0.0 || fyk <= 0.0 ||
        fck <= 0.0 || nrb < 1 || nrh < 2 || nrh > kMaxFilasRectangular || Nd <= 0.0 || Aat <= 0.0) {
        registro_errores({" ** ERROR ** en comprobacion flexion recta"});
        registro_errores({"             sección rectangular"});
        registro_errores({" b=  ", b, " h=  ", h});
        registro_errores({" h-r= ", h - r});
        registro_errores({" fyk= ", fyk, " cma= ", gs});
        registro_errores({" fck= ", fck, " cmh= ", gc});
        registro_errores({" nrb= ", nrb, " nrh= ", nrh});
        registro_errores({" Aat= ", Aat, "  Nd= ", Nd});
        store::ERRIRR("CMFRSR");
        return 1;
    }
    FactoresUnidades u;
    if (UNI_H(u) != 0) return 1;
    en_metros(u, {&b, &h, &r});
    const double fcd = fck * u.tension / gc, fyd = fyk * u.tension / gs;
    const double N_d = Nd * u.fuerza, M_d = std::abs(Md) * u.momento;
    const double d = h - r;
    const ArmaduraRectangular armadura = filas(h, r, nrb, nrh, Aat * u.area);

    const double e =
        std::max({M_d / N_d, kExcentricidadMinima, h / kFraccionCanto, kExcentricidadMinima * h / b});
    const bool por_momento = h >= e;  // compare M/N with e, else N/M with 1/e
    const double objetivo = por_momento ? e : 1.0 / e;
    double N = 0.0, M = 0.0, razon = 0.0;
    const auto residuo = [&](double& x) {
        RESSR(x, b, h, d, fyd, fcd, armadura, N, M);
        razon = por_momento ? M / N : N / M;
        return razon - objetivo;
    };

    double x1 = kX1 * h;
    double J = residuo(x1);
    double x2 = kX2 * h;
    for (int ronda = 0;;) {
        const double K = residuo(x2);
        if (std::abs(K) <= kToleranciaRazon) break;
        if (++ronda == kRondasCMFRSR) {
            registro_errores({" ** ERROR ** en CMFRSR"});
            registro_errores({"    realizadas ", kRondasCMFRSR, " iteraciones"});
            registro_errores({"ex2= ", razon, " exd= ", objetivo});
            registro_errores({"abs(errex2)=", std::abs(K), " errex= ", kToleranciaRazon});
            const int evolucion = store::ficheros.IUEVD;
            registro(evolucion, {" b= ", b, " h= ", h, " h-r= ", d});
            registro(evolucion, {" fyk= ", fyk, "fck= ", fck});
            registro(evolucion, {" Aat= ", Aat});
            registro(evolucion, {" Nd= ", Nd, " Md= ", Md, " NULT= ", Nu});
            store::ERRIRR("CMFRSR");
            return 1;
        }
        double denominador = J - K;
        if (std::abs(denominador) <= kDenominadorMinimo)
            denominador = std::copysign(kDenominadorMinimo, denominador);
        const double Q = acota((x1 - x2) * K / denominador, kPasoMaximo * h);
        x1 = x2;
        J = K;
        x2 = x2 - Q > 0.0 ? x2 - Q : x2 / 2.0;
    }
    Nu = N / u.fuerza;
    return 0;
}

Reduccion reduce_esviada(double ex, double ey, double b, double h, double nu, double omega) {
    double beta = kBeta.back();
    const double posicion = nu / kPasoNu;
    if (posicion < static_cast<double>(kBeta.size() - 1)) {
        const auto i = static_cast<std::size_t>(posicion);
        beta = kBeta[i] + (kBeta[i + 1] - kBeta[i]) * (posicion - static_cast<double>(i));
    }
    if (omega > kOmegaAlto) beta += kAjusteBeta;
    if (omega < kOmegaBajo) beta -= kAjusteBeta;
    if (ex / ey >= h / b) return {ex + beta * ey * h / b, true};
    return {ey + beta * ex * b / h, false};
}

// CMFESR = Comprueba Momento Flexion Esviada Seccion Rectangular: the ultimate axial force of a rectangle
// under an axial force and moments about both axes. One moment alone is a uniaxial check (My on the
// section turned a quarter turn, width h and depth b, with the same nrb and nrh); both moments give the
// equivalent eccentricity e' = ex + beta ey h/b (ex/ey >= h/b, unturned) or ey + beta ex b/h (turned),
// beta from the table by nu = Nd/(fcd b h), plus 0.1 for omega = Aat fyd/(fcd b h) > 0.6, minus 0.1
// below 0.2.
//   b, h, r, fyk, gs, fck, gc, nrb, nrh, Aat [in] as CMFRSR (nrb >= 1, 2 <= nrh <= 9, h - 2r > 0)
//   Nd [in] axial force, >= 0;  Mx [in] moment bending across h;  My [in] moment bending across b
//   Nu [out] ultimate axial force in the caller's force unit; unchanged on failure
// Blocks:  reads Ficheros.IUERR; SISUNI is "mkp " during the CMFRSR call and the caller's on return.
// Returns: 0 done; 1 invalid data ("CMFESR"), unit code ("UNI_H") or a CMFRSR failure ("CMFRSR").
// Notes:   without moments Nu = 0.8 fcd b h + fyd Aat; Nd = 0 with a moment reaches CMFRSR, which
//          refuses it.
int CMFESR(double b, double h, double r, double fyk, double gs, double fck, double gc, int nrb, int nrh,
           double Aat, double Nd, double Mx, double My, double& Nu) {
    if (b <= 0.0 || h <= 0.0 || h - 2.0 * r <= 0.0 || r < 0.0 || Nd < 0.0 || gc <= 0.0 || gs <= 0.0 ||
        nrb <= 0 || nrh < 2 || nrh > kMaxFilasRectangular || fyk <= 0.0 || fck <= 0.0 || Aat <= 0.0) {
        registro_errores({" ** ERROR ** en comprobación flexión esviada"});
        registro_errores({" b= ", b, " h= ", h, " r= ", r, " h-r= ", h - r});
        registro_errores({" fyk= ", fyk, " Cma= ", gs});
        registro_errores({" fck= ", fck, " Cmh= ", gc});
        registro_errores({" Aat= ", Aat, " Nrb= ", nrb, " Nrh= ", nrh});
        registro_errores({" Nd = ", Nd, " Mx = ", Mx, " My = ", My});
        store::ERRIRR("CMFESR");
        return 1;
    }
    FactoresUnidades u;
    if (UNI_H(u) != 0) return 1;
    en_metros(u, {&b, &h, &r});
    const double fcd = fck * u.tension / gc, fyd = fyk * u.tension / gs;
    const double fyk_i = fyk * u.tension, fck_i = fck * u.tension;
    const double N_d = Nd * u.fuerza, A = Aat * u.area;
    double ex = std::abs(Mx) * u.momento, ey = std::abs(My) * u.momento;
    if (N_d > 0.0) {
        ex /= N_d;
        ey /= N_d;
    }

    // The uniaxial check in internal units, the caller's unit code given back whatever it returns.
    const auto recta = [&](double ancho, double canto, double momento, double& N) {
        const store::Texto<4> sistema = store::control_problema.SISUNI;
        store::control_problema.SISUNI = "mkp";
        const int estado = CMFRSR(ancho, canto, r, fyk_i, gs, fck_i, gc, nrb, nrh, A, N_d, momento, N);
        store::control_problema.SISUNI = sistema;
        return estado;
    };

    double N = 0.0;
    if (ex == 0.0 && ey == 0.0) {
        N = kCompresionCentrada * fcd * b * h + fyd * A;
    } else if (ey == 0.0) {
        if (recta(b, h, std::abs(Mx) * u.momento, N) != 0) return 1;
    } else if (ex == 0.0) {
        if (recta(h, b, std::abs(My) * u.momento, N) != 0) return 1;
    } else {
        const Reduccion r = reduce_esviada(ex, ey, b, h, N_d / (fcd * b * h), A * fyd / (fcd * b * h));
        if (recta(r.sin_girar ? b : h, r.sin_girar ? h : b, r.e * N_d, N) != 0) return 1;
    }
    Nu = N / u.fuerza;
    return 0;
}

}  // namespace checks
