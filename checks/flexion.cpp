// checks/flexion.cpp: the unit rule of the concrete checks (UNI_H) and the ultimate moment under pure
// bending of a rectangle (CMFSSR, parabola-rectangle block), of a T with its flange compressed (CMFSST)
// and of an inverted T (CMFSTI, rectangular block with strain compatibility of both steel layers), and
// of a T bent about its axis of symmetry (CMFSTL, the same block and steel).
// Called by the concrete restrictions and the footing problems; also holds the helpers the other
// concrete checks share (block coefficients, clamping, log records, the factors of a unit system).
// Blocks: reads ControlProblema.SISUNI and Ficheros (IUERR, IUSAL). No store arrays.
#include <algorithm>
#include <array>
#include <cmath>

#include "checks/internal.h"
#include "store/bloques.h"
#include "store/mensajes.h"
#include "store/servicios.h"

namespace checks {

namespace {

constexpr double kXiLimite = 0.628;            // limit depth x/d of CMFSSR
constexpr double kResiduoLimite = 0.43212366;  // 0.688095 x 0.628
constexpr double kBrazoLimite = 0.261226648;   // 0.415966 x 0.628
constexpr double kXiInicial = 0.1;             // first depth of the secant iteration
constexpr double kToleranciaResiduo = 1e-8;    // |R| of CMFSSR
constexpr int kRondasSecante = 35;             // the 35th round of CMFSSR is the failure
constexpr double kPasoMaximoXi = 0.2;          // largest secant step of xi
constexpr double kXiMinimo = 0.01;             // depth after a step larger than the depth
constexpr double kLimiteParabola = 0.16667;    // CMFSSR domain limits of xi (lower domain open)
constexpr double kLimiteMeseta = 0.2593;
constexpr double kBloqueAcero = 0.1333;          // CMFSST: block depth / d below which Asc is idle
constexpr double kProfundidadBloque = 0.8;       // CMFSTI: block depth / neutral-axis depth
constexpr double kToleranciaProfundidad = 1e-8;  // m, CMFSTI
constexpr int kRondasTI = 50;                    // counted rounds of CMFSTI
constexpr double kAmortiguacion = 0.25;          // CMFSTI step towards the previous depth
constexpr double kPasoMaximoY = 0.02;            // m, largest CMFSTI step
constexpr double kReduccionNegativa = 20.0;      // CMFSTI: next point after a negative depth
constexpr int kRondasBiseccion = 100;            // CMFSTL: halvings of the neutral-axis interval

constexpr std::string_view kError = " ** ERROR **";
constexpr std::string_view kFlexionSimple = " ** ERROR ** en comprobación flexión simple";
constexpr std::string_view kFlexionSimpleT = " ** ERROR ** en comp. flexion simple";

// The lines shared by the invalid-data reports of the three checks, after their own first lines.
void lineas_materiales(double fyk, double gs, double fck, double gc, double Ast, double Asc) {
    registro_errores({" fyk= ", fyk, " cma= ", gs});
    registro_errores({" fck= ", fck, " cmh= ", gc});
    registro_errores({" Ast= ", Ast, " Asc= ", Asc});
}

bool materiales_invalidos(double fyk, double gs, double fck, double gc) {
    return gc <= 0.0 || gs <= 0.0 || fyk <= 0.0 || fck <= 0.0;
}

// The data rules of both T sections. A web of no width is refused: every formula divides by it.
bool t_invalida(double b, double h, double bw, double hf, double r, double fyk, double gs, double fck,
                double gc, double Ast, double Asc) {
    return b <= 0.0 || h <= 0.0 || bw <= 0.0 || hf < 0.0 || bw > b || hf > h || h - r <= 0.0 || r < 0.0 ||
           materiales_invalidos(fyk, gs, fck, gc) || Ast <= 0.0 || Asc < 0.0;
}

// The stresses of the tension steel (depth d) and of the compression steel (depth r) for a neutral axis
// at depth x: the strain plane turns about the steel strain 0.01 at d, or about the concrete strain
// 0.0035 at the compressed face once x passes the depth where both are reached at once.
struct TensionesAcero {
    double traccion = 0.0, compresion = 0.0;
};
TensionesAcero tensiones_acero(double x, double d, double r, double fyd) {
    const double x23 = kDeformacionUltima / (kDeformacionUltima + kDeformacionAcero) * d;
    double es = kDeformacionAcero, ec = kDeformacionAcero * (x - r) / (d - x);
    if (x > x23) {
        es = kDeformacionUltima * (d - x) / x;
        ec = kDeformacionUltima * (x - r) / x;
    }
    return {std::min(fyd, kModuloAcero * es), acota(kModuloAcero * ec, fyd)};
}

}  // namespace

Bloque bloque_rectangular(double xi, Dominio dominio) {
    switch (dominio) {
        case Dominio::parabola:
            return {4.25 * xi * (3.0 - 8.0 * xi) / (3.0 * (1.0 - xi) * (1.0 - xi)),
                    (4.0 - 9.0 * xi) / (12.0 - 32.0 * xi), 100.0 * xi / (1.0 - xi)};
        case Dominio::parabola_meseta:
            return {(16.0 * xi - 1.0) * kDiagrama / (15.0 * xi),
                    (171.0 * xi * xi - 22.0 * xi + 1.0) / (320.0 * xi * xi - 20.0 * xi),
                    100.0 * xi / (1.0 - xi)};
        case Dominio::hormigon:
            break;
    }
    return {0.688095, 0.415966, 35.0};
}

double acota(double v, double limite) { return std::clamp(v, -limite, limite); }

void en_metros(const FactoresUnidades& u, std::initializer_list<double*> longitudes,
               std::initializer_list<double*> areas) {
    for (double* x : longitudes) *x *= u.longitud;
    for (double* x : areas) *x *= u.area;
}

void registro(int unidad, std::initializer_list<fileio::Elemento> elementos) {
    if (unidad > 0) static_cast<void>(fileio::escribe_libre(unidad, elementos));
}

void registro_errores(std::initializer_list<fileio::Elemento> elementos) {
    registro(store::ficheros.IUERR, elementos);
}

bool sistema_conocido(std::string_view sistema) {
    return std::ranges::any_of(store::kSistemasUnidades,
                               [&](std::string_view s) { return store::iguales(sistema, s); });
}

bool factor_del_sistema(std::string_view sistema, std::string_view magnitud, std::string_view interna,
                        double& x) {
    std::array<char, store::kLongitudUnidad> unidad{};
    return store::UNISIS(sistema, magnitud, unidad) == 0 &&
           store::FACUNI(store::recorta(std::string_view(unidad.data(), unidad.size())), interna, x) == 0;
}

// UNI_H = UNIdades Hormigon: the factors from the model's unit system to m, kp, m2, kp/m2 and kp m.
//   f [out] the five factors; unchanged on failure
// Blocks:  reads ControlProblema.SISUNI, Ficheros.IUERR.
// Returns: 0 for any of the eight unit systems (the factors of their units, so 1 kp = 9.8 N); 1 for any
//          other code (two records, ERRIRR "UNI_H").
int UNI_H(FactoresUnidades& f) {
    const std::string_view sistema = store::control_problema.SISUNI.vista();
    const auto factor = [&](std::string_view magnitud, std::string_view interna, double& x) {
        return factor_del_sistema(sistema, magnitud, interna, x);
    };
    FactoresUnidades u;
    if (sistema_conocido(sistema) && factor("LONGITUD", "m", u.longitud) &&
        factor("FUERZA", "kp", u.fuerza) && factor("AREA", "m2", u.area) &&
        factor("TENSION", "kp/m2", u.tension)) {
        u.momento = u.fuerza * u.longitud;
        f = u;
        return 0;
    }
    registro_errores({kError});
    registro_errores({"    unidades *", sistema, " * no validas"});
    store::ERRIRR("UNI_H");
    return 1;
}

// CMFSSR = Comprueba Momento Flexion Simple Seccion Rectangular: the ultimate moment of a rectangle,
// Mu = mu fcd b d^2, mu from the equilibrium of the parabola-rectangle block (0.85 fcd) with the
// yielding tension steel, by secant iteration on xi = x/d.
//   b, h [in] width and depth, > 0;  r [in] cover to the bar centres, >= 0, < h
//   fyk, gs, fck, gc [in] characteristic strengths and partial factors, > 0
//   Ast [in] tension steel area, > 0;  Asc [in] compression steel area, >= 0
//   Mu [out] ultimate moment in the caller's moment unit; unchanged on failure
// Returns: 0 done; 1 invalid data ("CMFSSR"), unit code ("UNI_H") or 35 rounds without convergence.
// Notes:   a residual at the limit depth 0.628 that is not positive gives the limit moment there.
int CMFSSR(double b, double h, double r, double fyk, double gs, double fck, double gc, double Ast, double Asc,
           double& Mu) {
    if (b <= 0.0 || h <= 0.0 || h - r <= 0.0 || r < 0.0 || materiales_invalidos(fyk, gs, fck, gc) ||
        Ast <= 0.0 || Asc < 0.0) {
        registro_errores({kFlexionSimple});
        registro_errores({" b= ", b, " h= ", h, " h-r= ", h - r});
        lineas_materiales(fyk, gs, fck, gc, Ast, Asc);
        store::ERRIRR("CMFSSR");
        return 1;
    }
    FactoresUnidades u;
    if (UNI_H(u) != 0) return 1;
    en_metros(u, {&b, &h, &r}, {&Ast, &Asc});
    const double fcd = fck * u.tension / gc, fyd = fyk * u.tension / gs;  // kp/m2
    const double d = h - r;                                               // m
    const double U0 = fcd * b * d;                                        // kp
    const double w_t = Ast * fyd / U0, w_c = Asc * fyd / U0;              // mechanical ratios
    const double r_d = r / d;

    // The section at a relative depth: residual of the forces and relative moment, both over U0.
    double mu = 0.0;
    const auto seccion = [&](double xi) {
        const Dominio dominio = xi < kLimiteParabola ? Dominio::parabola
                                : xi < kLimiteMeseta ? Dominio::parabola_meseta
                                                     : Dominio::hormigon;
        const Bloque k = bloque_rectangular(xi, dominio);
        const double sc = acota(kFactorW * k.w * (xi - r_d) / xi, fyd);
        mu = xi * k.psi * (1.0 - xi * k.lambda) + w_c * (sc / fyd) * (d - r) / d;
        return xi * k.psi - w_t + w_c * sc / fyd;
    };

    const double sc_lim = acota(kEsDeformacionUltima * (kXiLimite - r_d) / kXiLimite, fyd);
    const double R_lim = kResiduoLimite - w_t + w_c * sc_lim / fyd;
    if (R_lim <= 0.0) {
        mu = kResiduoLimite * (1.0 - kBrazoLimite) + w_c * (sc_lim / fyd) * (d - r) / d;
    } else {
        double xi_p = kXiLimite, R_p = R_lim, xi = kXiInicial;
        double R = seccion(xi);
        for (int ronda = 1; !(std::abs(R) <= kToleranciaResiduo); ++ronda) {  // a NaN goes on to the limit
            if (ronda == kRondasSecante) {
                registro_errores({" ** ERROR ** en CMFSSR"});
                registro_errores({"    realizadas ", kRondasSecante, " iteraciones"});
                registro_errores({"gi1= ", xi_p, " gi2= ", xi});
                registro_errores({"dabs(axre2)=", std::abs(R), "erraxre= ", kToleranciaResiduo});
                registro_errores({" b= ", b, "h-r= ", d});
                registro_errores({" fyk= ", fyk, "fck= ", fck});
                registro_errores({" Ast= ", Ast, " Asc= ", Asc});
                registro_errores({" Mult= ", Mu, " Gi= ", xi});
                store::ERRIRR("CMFSSR");
                return 1;
            }
            double paso = acota((xi_p - xi) * R / (R_p - R), kPasoMaximoXi);
            if (paso > xi) paso = xi - kXiMinimo;
            xi_p = xi;
            R_p = R;
            xi -= paso;
            R = seccion(xi);
        }
    }
    Mu = mu * fcd * b * d * d / u.momento;
    return 0;
}

// CMFSST = Comprueba Momento Flexion Simple Seccion en T: the ultimate moment of a T whose flange is
// compressed, with a rectangular block of 0.85 fcd: the flange overhang and the web share the block;
// a block inside the flange is the rectangle b x h of CMFSSR.
//   b [in] flange width;  h [in] total depth;  bw [in] web width, 0 < bw <= b;  hf [in] flange
//   thickness, 0 <= hf <= h;  r, fyk, gs, fck, gc, Ast, Asc [in] as CMFSSR
//   Mu [out] ultimate moment in the caller's moment unit; unchanged on failure
// Returns: 0 done; 1 invalid data ("CMFSST"), unit code ("UNI_H") or a CMFSSR failure.
int CMFSST(double b, double h, double bw, double hf, double r, double fyk, double gs, double fck, double gc,
           double Ast, double Asc, double& Mu) {
    if (t_invalida(b, h, bw, hf, r, fyk, gs, fck, gc, Ast, Asc)) {
        registro_errores({kFlexionSimpleT});
        registro_errores({"             seccion en T normal"});
        registro_errores({" b=  ", b, " h=  ", h, " rec=", r});
        registro_errores({" bw= ", bw, " hf= ", hf, " h-r= ", h - r});
        lineas_materiales(fyk, gs, fck, gc, Ast, Asc);
        store::ERRIRR("CMFSST");
        return 1;
    }
    FactoresUnidades u;
    if (UNI_H(u) != 0) return 1;
    // the rectangle b x h, with the caller's values (CMFSSR converts them)
    const auto rectangulo = [=, &Mu] { return CMFSSR(b, h, r, fyk, gs, fck, gc, Ast, Asc, Mu); };
    en_metros(u, {&b, &h, &bw, &hf, &r}, {&Ast, &Asc});
    const double fcd = fck * u.tension / gc, fyd = fyk * u.tension / gs;
    const double d = h - r;
    const double sigma = kDiagrama * fcd;  // block stress, kp/m2

    const double L = (Ast * fyd / sigma - (b - bw) * hf) / bw;  // web block with the whole overhang
    double N = 0.0, y = L;                                      // compression steel force, block depth
    if (L > kBloqueAcero * d) {
        N = fyd * Asc;
        y = L - N / (sigma * bw);
        if (y < kBloqueAcero * d) {
            y = kBloqueAcero * d;
            N = sigma * bw * (L - kBloqueAcero * d);
        }
    }
    if (y <= std::min(hf, d / 2.0)) return rectangulo();

    const double yw = std::min(y, d / 2.0), hw = std::min(hf, d / 2.0);
    Mu = (sigma * (bw * yw * (d - yw / 2.0) + (b - bw) * hw * (d - hw / 2.0)) + N * (d - r)) / u.momento;
    return 0;
}

// CMFSTI = Comprueba Momento Flexion Simple T Invertida: the ultimate moment of a T whose web is
// compressed (the web, bw wide, fills the first h - hf of depth), with a rectangular block of 0.85 fcd
// and depth 0.8 x, the stresses of both steel layers by strain compatibility (steel pivot 0.01, concrete
// 0.0035), the block depth by a damped fixed-point iteration.
//   arguments as CMFSST
// Blocks:  reads Ficheros (IUERR, IUSAL).
// Returns: 0 done; 1 invalid data ("CMFSTI"), unit code ("UNI_H") or 50 counted rounds without
//          convergence (errors and listing files). A round whose depth comes out negative restarts at
//          one twentieth of the last depth and counts, so a depth that stays negative ends in the report.
int CMFSTI(double b, double h, double bw, double hf, double r, double fyk, double gs, double fck, double gc,
           double Ast, double Asc, double& Mu) {
    if (t_invalida(b, h, bw, hf, r, fyk, gs, fck, gc, Ast, Asc)) {
        registro_errores({kFlexionSimpleT});
        registro_errores({"             de seccion T invertida"});
        registro_errores({" b=  ", b, " h=  ", h});
        registro_errores({" bw= ", bw, " hf= ", hf, " h-r= ", h - r});
        lineas_materiales(fyk, gs, fck, gc, Ast, Asc);
        store::ERRIRR("CMFSTI");
        return 1;
    }
    FactoresUnidades u;
    if (UNI_H(u) != 0) return 1;
    en_metros(u, {&b, &h, &bw, &hf, &r}, {&Ast, &Asc});
    const double fcd = fck * u.tension / gc, fyd = fyk * u.tension / gs;
    const double d = h - r, hw = h - hf;
    const double sigma = kDiagrama * fcd;

    double ss = 0.0, sc = 0.0;  // tension and compression steel stresses of the last evaluation
    const auto tensiones = [&](double x) {
        const TensionesAcero t = tensiones_acero(x, d, r, fyd);
        ss = t.traccion;
        sc = t.compresion;
    };
    const auto profundidad = [&](double y) {
        tensiones(y / kProfundidadBloque);
        return (Ast * ss - Asc * sc) / (sigma * bw);
    };

    const double y0 = Ast * fyd / (sigma * bw);
    double punto = y0, previo = y0, y = 0.0;
    for (int ronda = 0;;) {
        const double nuevo = profundidad(punto);
        const bool negativo = nuevo < 0.0;
        if (!negativo && std::abs(nuevo - previo) <= kToleranciaProfundidad) {
            y = nuevo;
            break;
        }
        if (++ronda == kRondasTI) {
            registro_errores({" ** ERROR ** en CMFSTI"});
            registro_errores({"    realizadas ", kRondasTI, " iteraciones TI G"});
            registro_errores({"y1= ", nuevo, " y0= ", previo});
            registro_errores({"dabs(y1-y0)=", std::abs(nuevo - previo), " errex= ", kToleranciaProfundidad});
            const int listado = store::ficheros.IUSAL;
            registro(listado, {"   b  = ", b, "    h = ", h});
            registro(listado, {"   bw = ", bw, "    hf= ", hf, "     h-r= ", d});
            registro(listado, {"   fyk= ", fyk, "   fck= ", fck});
            registro(listado, {"   Aat= ", Ast, "   Aac= ", Asc});
            registro(listado, {"   MULT = ", Mu});
            store::ERRIRR("CMFSTI");
            return 1;
        }
        if (negativo) {
            punto = previo / kReduccionNegativa;
            continue;
        }
        const double siguiente = nuevo + acota(kAmortiguacion * (previo - nuevo), kPasoMaximoY);
        punto = siguiente > 0.0 ? siguiente : 0.0;
        previo = nuevo;
    }

    const auto alma = [&](double yb) { return sigma * bw * yb * (d - yb / 2.0) + Asc * sc * (d - r); };
    const auto con_ala = [&](double yb) {
        return sigma * (bw * hw * (d - hw / 2.0) + b * (yb - hw) * (d - hw - (yb - hw) / 2.0)) +
               Asc * sc * (d - r);
    };
    double M = 0.0;
    if (y <= hw) {
        if (y > d / 2.0) {
            y = d / 2.0;
            tensiones(y / kProfundidadBloque);
        }
        M = alma(y);
    } else {
        const double yT = (Ast * fyd / sigma + (b - bw) * hw) / b;
        tensiones(yT / kProfundidadBloque);
        const double y2 = ((Ast * ss - Asc * sc) / sigma + (b - bw) * hw) / b;
        if (std::abs(y2 - yT) > kToleranciaProfundidad) {
            M = con_ala((yT + y2) / 2.0);
        } else if (y2 > d / 2.0) {
            tensiones(d / 2.0 / kProfundidadBloque);
            M = d / 2.0 < hw ? alma(d / 2.0) : con_ala(d / 2.0);
        } else {
            M = con_ala(y2);
        }
    }
    Mu = M / u.momento;
    return 0;
}

// CMFSTL = Comprueba Momento Flexion Seccion T Lateral: the ultimate moment of a T bent about its axis
// of symmetry (the moment that bends it across its flange width), with the rectangular block of 0.85 fcd
// and depth 0.8 x and both steel layers by strain compatibility (the pivots of CMFSTI). Depths u run
// across the width from the compressed flange tip: the flange fills 0 <= u <= b over hf, the web
// (b - bw)/2 <= u <= (b + bw)/2 over h - hf. Half of each layer lies on each side of the web, its
// centre r inside the web face: As/2 + Ai/2 in tension at u = (b + bw)/2 - r and as much in compression
// at (b - bw)/2 + r (no bar taken out in the flange, which would only lengthen the lever arms). The
// neutral axis by bisection (the force balance grows with the depth).
//   b, h, bw, hf, r, fyk, gs, fck, gc [in] as CMFSST;  As, Ai [in] upper and lower steel, As + Ai > 0
//   Mu [out] ultimate moment in the caller's moment unit; unchanged on failure
// Returns: 0 done; 1 invalid data, a web no wider than its two covers among them ("CMFSTL"), or the
//          unit code ("UNI_H").
int CMFSTL(double b, double h, double bw, double hf, double r, double fyk, double gs, double fck, double gc,
           double As, double Ai, double& Mu) {
    if (t_invalida(b, h, bw, hf, r, fyk, gs, fck, gc, As + Ai, 0.0) || As < 0.0 || Ai < 0.0 ||
        bw - 2.0 * r <= 0.0) {
        registro_errores({kFlexionSimpleT});
        registro_errores({"             de seccion T, eje de simetria"});
        registro_errores({" b=  ", b, " h=  ", h, " rec=", r});
        registro_errores({" bw= ", bw, " hf= ", hf, " bw-2r= ", bw - 2.0 * r});
        lineas_materiales(fyk, gs, fck, gc, As, Ai);
        store::ERRIRR("CMFSTL");
        return 1;
    }
    FactoresUnidades u;
    if (UNI_H(u) != 0) return 1;
    en_metros(u, {&b, &h, &bw, &hf, &r}, {&As, &Ai});
    const double fcd = fck * u.tension / gc, fyd = fyk * u.tension / gs;
    const double sigma = kDiagrama * fcd, hw = h - hf;
    const double borde = (b - bw) / 2.0;               // the web's near face
    const double dt = borde + bw - r, dc = borde + r;  // tension and compression steel
    const double capa = (As + Ai) / 2.0;               // steel of each side
    // The compressed concrete of a block of depth y: force over sigma and its moment about dt.
    struct Comprimido {
        double area, momento;
    };
    const auto bloque = [&](double y) {
        const double yf = std::min(y, b), yw = std::clamp(y - borde, 0.0, bw);
        return Comprimido{hf * yf + hw * yw, hf * yf * (dt - yf / 2.0) + hw * yw * (dt - borde - yw / 2.0)};
    };
    const auto balance = [&](double x) {
        const TensionesAcero t = tensiones_acero(x, dt, dc, fyd);
        return sigma * bloque(kProfundidadBloque * x).area + capa * (t.compresion - t.traccion);
    };
    double a = 0.0, c = dt;  // balance(0+) < 0 (the tension steel yields), balance(dt) > 0
    for (int i = 0; i < kRondasBiseccion; ++i) {
        const double m = (a + c) / 2.0;
        (balance(m) < 0.0 ? a : c) = m;
    }
    const double x = (a + c) / 2.0;
    const TensionesAcero t = tensiones_acero(x, dt, dc, fyd);
    Mu = (sigma * bloque(kProfundidadBloque * x).momento + capa * t.compresion * (dt - dc)) / u.momento;
    return 0;
}

}  // namespace checks
