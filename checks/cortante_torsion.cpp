// checks/cortante_torsion.cpp: closed-form capacities of concrete sections: shear of rectangles (CMCSR)
// and circles (CMCSC), the crushing of the web's struts (agotamiento_bielas) alone and under torsion
// (interaccion_torsion_cortante), punching of a footing plate around a column (CMPUNZ), and torsion of
// rectangular and T beams and rectangular and circular columns by the equivalent hollow section (CMTR*, with
// the wall thicknesses ESPEQ*). Called by the concrete shear and torsion restrictions and the footing
// problems.
// Blocks: reads ControlProblema.SISUNI, Ficheros.IUERR. No store arrays.
#include <algorithm>
#include <cmath>

#include "checks/internal.h"
#include "store/mensajes.h"
#include "store/pi.h"

namespace checks {

namespace {

constexpr double kKpCm2 = 10000.0;               // kp/m2 in one kp/cm2 (and cm2 in one m2)
constexpr double kCortanteRectangular = 5500.0;  // 0.55 sqrt(fcd in kp/cm2), as kp/m2
constexpr double kCortanteCircular = 5000.0;     // 0.5 sqrt(fcd in kp/cm2), as kp/m2
constexpr double kBrazoCortante = 0.9;           // lever arm of the stirrups, x d
constexpr double kFactorCircular = 0.85;
constexpr double kCantoCircular = 0.5, kCantoCircularBarras = 0.3;  // de = 0.5 D + 0.3 (D - 2r)
constexpr double kFraccionBielas = 0.30;                            // web-strut crushing: 0.30 fcd b0 d
constexpr double kFraccionTorsion = 0.36;                           // strut stress over fcd
constexpr double kTopeTorsion = 9.0e5;  // kp/m2 (90 kp/cm2): cap of the strut stress
constexpr double kParedes = 6.0;        // wall thickness = side / 6
using store::kPiSeisDecimales;          // pi of the circular column
constexpr double kDosPi = 6.283184;     // 2 pi of the circular column's perimeter

// Tu1 (concrete struts), Tu2 (transverse bars) and Tu3 (longitudinal bars) of an equivalent hollow
// section of band area A, centre-line perimeter ue and strut thickness t, in the caller's units; the
// cap of 0.36 fcd is 90 kp/cm2 in the caller's stress unit. 1 when the unit code is invalid.
int capacidades_torsion(double A, double ue, double t, double Al, double at, double s, double fyk, double gs,
                        double fck, double gc, double fykt, double& Tu1, double& Tu2, double& Tu3) {
    FactoresUnidades u;
    if (UNI_H(u) != 0) return 1;
    const double fcd = fck / gc, fyd = fyk / gs, fytd = fykt / gs;
    Tu1 = std::min(kFraccionTorsion * fcd, kTopeTorsion / u.tension) * A * t;
    Tu2 = at * 2.0 * A * fytd / s;
    Tu3 = 2.0 * A * Al * fyd / ue;
    return 0;
}

// Band area and centre-line perimeter of a rectangle h x b with walls he.
double area_rectangular(double h, double b, double he) { return h * b - (h - 2.0 * he) * (b - 2.0 * he); }
double perimetro_rectangular(double h, double b, double he) { return 2.0 * (h - he) + 2.0 * (b - he); }

}  // namespace

// CMCSR = Comprueba Cortante Seccion Rectangular: Vcu = 0.55 sqrt(fcd) b d (fcd in kp/cm2, b d in cm2)
// and Vsu = fyd A90 0.9 d, with d = h - r: the stirrups crossed by a 45-degree crack over the lever arm
// 0.9 d of the truss model.
//   b, h, r [in] width, depth, cover;  fyk, gs, fck, gc [in] materials
//   A90 [in] transverse steel area per unit length of member
//   Vcu, Vsu [out] in the caller's force unit; unchanged on failure
// Returns: 0 done; 1 unit code ("UNI_H"). The data are not validated.
int CMCSR(double b, double h, double r, double fyk, double gs, double fck, double gc, double A90, double& Vcu,
          double& Vsu) {
    FactoresUnidades u;
    if (UNI_H(u) != 0) return 1;
    en_metros(u, {&b, &h, &r});
    const double fcd = fck * u.tension / gc, fyd = fyk * u.tension / gs;
    const double d = h - r;
    Vcu = kCortanteRectangular * std::sqrt(fcd / kKpCm2) * b * d / u.fuerza;
    Vsu = fyd * (A90 * u.area / u.longitud) * kBrazoCortante * d / u.fuerza;
    return 0;
}

// CMCSC = Comprueba Cortante Seccion Circular (ACI): with the effective depth de = 0.5 D + 0.3 (D - 2r),
// Vcu = 0.85 x 0.5 sqrt(fcd) D de (fcd in kp/cm2) and Vsu = 0.85 de fyd At.
//   D, r [in] diameter and cover, >= 0;  fck, gc, fyk, gs [in] materials (gc, gs, fck > 0, fyk >= 0)
//   At [in] transverse steel area per unit length, >= 0
//   Vcu, Vsu [out] in the caller's force unit; unchanged on failure
// Returns: 0 done; 1 invalid data ("CMCSC") or unit code ("UNI_H").
int CMCSC(double D, double r, double fck, double gc, double fyk, double gs, double At, double& Vcu,
          double& Vsu) {
    if (D < 0.0 || r < 0.0 || gc <= 0.0 || gs <= 0.0 || fyk < 0.0 || fck <= 0.0 || At < 0.0) {
        registro_errores({" ** ERROR ** en comprobación cortante"});
        registro_errores({"             sección circular (ACI)"});
        registro_errores({" Diam= ", D, " Cr= ", r});
        registro_errores({" fyk= ", fyk, " cma= ", gs});
        registro_errores({" fck= ", fck, " cmh= ", gc});
        registro_errores({" At= ", At});
        store::ERRIRR("CMCSC");
        return 1;
    }
    FactoresUnidades u;
    if (UNI_H(u) != 0) return 1;
    en_metros(u, {&D, &r});
    const double fcd = fck * u.tension / gc, fyd = fyk * u.tension / gs;
    const double de = canto_util_circular(D, r);
    Vcu = kCortanteCircular * kFactorCircular * std::sqrt(fcd / kKpCm2) * D * de / u.fuerza;
    Vsu = kFactorCircular * de * fyd * (At * u.area / u.longitud) / u.fuerza;
    return 0;
}

// canto_util_circular: the effective depth of a circle of diameter D whose bars have the cover r,
// de = 0.5 D + 0.3 (D - 2r), in the unit of D and r.
double canto_util_circular(double D, double r) {
    return kCantoCircular * D + kCantoCircularBarras * (D - 2.0 * r);
}

// agotamiento_bielas: the shear that crushes the compressed struts of a web, Vu1 = 0.30 fcd b0 d: beside
// Vu2 = Vcu + Vsu the second limit of a shear check, which no amount of stirrups raises.
//   b0, d [in] web width and effective depth, caller's lengths (b0 = D and d = de for a circle)
//   fck, gc [in] concrete strength (caller's stress unit) and partial factor
//   Vu1 [out] in the caller's force unit; unchanged on failure
// Returns: 0 done; 1 unit code ("UNI_H"). The data are not validated.
int agotamiento_bielas(double b0, double d, double fck, double gc, double& Vu1) {
    FactoresUnidades u;
    if (UNI_H(u) != 0) return 1;
    en_metros(u, {&b0, &d});
    Vu1 = kFraccionBielas * (fck * u.tension / gc) * b0 * d / u.fuerza;
    return 0;
}

// interaccion_torsion_cortante: the value of the struts under torsion and shear together,
// 1 - ((|T|/Tu1)^beta + (|V|/Vu1)^beta)^(1/beta) with beta = 2 (1 - he/b): 1 - |T|/Tu1 with no shear,
// 1 - |V|/Vu1 with no torsion, negative when the struts of the hollow section are crushed.
//   T, Tu1 [in] torsion moment and the strut capacity in torsion;  V, Vu1 [in] shear and its crushing limit
//   he, b [in] wall of the equivalent hollow section and width of the section (0 < he < b)
double interaccion_torsion_cortante(double T, double Tu1, double V, double Vu1, double he, double b) {
    const double beta = 2.0 * (1.0 - he / b);
    return 1.0 -
           std::pow(std::pow(std::fabs(T) / Tu1, beta) + std::pow(std::fabs(V) / Vu1, beta), 1.0 / beta);
}

// CMPUNZ = Comprueba PUNZonamiento: the punching capacity of a footing plate around a rectangular column,
// Vpu = min(0.5 (1 + 2/beta), 1) tau A, tau = sqrt(fcd) (kp/cm2) as kp/m2, beta = the column's long side
// over its short side, A the critical surface: the perimeter at d/2 from the column's faces (d = h - r),
// its corners rounded (2 (a1 + b1) + pi d), each face times its own depth,
// A = 2 (min(d + a1, a2) ha + min(d + b1, b2) hb) - (4 - pi) d (ha + hb) / 2,
// the corner term only when the perimeter lies within the plate (a plate side cuts it otherwise).
//   a2, b2 [in] plate sides, > 0;  a1, b1 [in] column sides, > 0;  h [in] plate depth, > 0
//   r [in] cover, >= 0, <= h;  ha, hb [in] (effective) depths of the critical section on the faces
//   parallel to a and to b, > 0;  fck, gc [in] concrete strength and partial factor, > 0
//   Vpu [out] in the caller's force unit; unchanged on failure
// Returns: 0 done; 1 invalid data ("CMPUNZ") or unit code ("UNI_H").
// Notes:   a size or depth of zero is invalid (beta and the capacity have no value then), and so is a
//          concrete strength or partial factor that is not positive.
int CMPUNZ(double a2, double b2, double a1, double b1, double h, double r, double ha, double hb, double fck,
           double gc, double& Vpu) {
    if (a2 <= 0.0 || b2 <= 0.0 || a1 <= 0.0 || b1 <= 0.0 || h <= 0.0 || ha <= 0.0 || hb <= 0.0 ||
        fck <= 0.0 || gc <= 0.0 || r < 0.0 || h - r < 0.0) {
        registro_errores({" ** ERROR ** en comprobación punzonadura"});
        registro_errores({" a2= ", a2, " b2= ", b2});
        registro_errores({" a1= ", a1, " b1= ", b1});
        registro_errores({" ha= ", ha, " hb= ", hb});
        registro_errores({" h= ", h, " r= ", r, " h-r= ", h - r});
        registro_errores({" fck= ", fck, " cmh= ", gc});
        store::ERRIRR("CMPUNZ");
        return 1;
    }
    FactoresUnidades u;
    if (UNI_H(u) != 0) return 1;
    en_metros(u, {&a2, &b2, &a1, &b1, &h, &r, &ha, &hb});
    const double fcd = fck * u.tension / gc;
    const double tau = kKpCm2 * std::sqrt(fcd / kKpCm2);
    const double beta = std::max(a1, b1) / std::min(a1, b1);
    const double d = h - r;
    const bool dentro = d + a1 <= a2 && d + b1 <= b2;
    const double esquinas = dentro ? (4.0 - store::kPi) * d * 0.5 * (ha + hb) : 0.0;
    const double A = 2.0 * (std::min(d + a1, a2) * ha + std::min(d + b1, b2) * hb) - esquinas;
    Vpu = std::min(0.5 * (1.0 + 2.0 / beta) * tau * A, tau * A) / u.fuerza;
    return 0;
}

// ESPEQR = ESPesor EQuivalente Rectangular: he = min(side 1, side 2)/6.
void ESPEQR(double& he, double lado1, double lado2) { he = std::min(lado1, lado2) / kParedes; }

// ESPEQT = ESPesor EQuivalente en T: flange wall min(hf, b)/6 and web wall min(bw, h - hf)/6.
void ESPEQT(double& he_ala, double& he_alma, double h, double hf, double b, double bw) {
    he_ala = std::min(hf, b) / kParedes;
    he_alma = std::min(bw, h - hf) / kParedes;
}

// ESPEQC = ESPesor EQuivalente Circular: he = D/6.
void ESPEQC(double& he, double D) { he = D / kParedes; }

// CMTRVR = Comprueba Torsion Viga Rectangular: the torsion capacities of a rectangular beam h x b by the
// equivalent hollow section of walls he = min(h, b)/6: band area A = h b - (h - 2he)(b - 2he), centre-line
// perimeter ue = 2(h - he) + 2(b - he); Tu1 = min(0.36 fcd, 90 kp/cm2) A he, Tu2 = 2 A at fytd / s,
// Tu3 = 2 A (as + ai) fyd / ue.
//   h, b [in] sizes;  as, ai [in] upper and lower longitudinal areas;  at [in] transverse area at
//   spacing s (at/s per unit length);  fyk, gs, fck, gc [in] materials;  fykt [in] transverse steel
//   strength;  all in the caller's units, none converted
//   he [out] wall thickness;  Tu1, Tu2, Tu3 [out] capacities; unchanged on failure
// Returns: 0 done; 1 unit code ("UNI_H"): the cap needs the caller's stress unit. Nothing validated.
int CMTRVR(double h, double b, double as, double ai, double at, double& he, double s, double fyk, double gs,
           double fck, double gc, double fykt, double& Tu1, double& Tu2, double& Tu3) {
    double e = 0.0;
    ESPEQR(e, h, b);
    if (capacidades_torsion(area_rectangular(h, b, e), perimetro_rectangular(h, b, e), e, as + ai, at, s, fyk,
                            gs, fck, gc, fykt, Tu1, Tu2, Tu3) != 0)
        return 1;
    he = e;
    return 0;
}

// CMTRVT = Comprueba Torsion Viga en T: as CMTRVR for a T of total depth h, flange b x hf and web bw,
// with the flange wall hf' = min(hf, b)/6 and the web wall hw' = min(bw, h - hf)/6:
//   A  = bw hw' + 2 hw' (h - hf - hw') + b hf' + 2 hf' (hf - hf') + hf' (b - bw + 2hw' - 2hf')
//   ue = (bw - hw') + (b - hf') + 2 (hf - hf') + 2 (h - hf - hw'/2 + hf'/2) + 2 (b - bw - hf' + hw')
// and the flange wall as the strut thickness of Tu1.
//   he_alma, he_ala [out] web and flange walls; the rest as CMTRVR
int CMTRVT(double h, double hf, double b, double bw, double as, double ai, double at, double& he_alma,
           double& he_ala, double s, double fyk, double gs, double fck, double gc, double fykt, double& Tu1,
           double& Tu2, double& Tu3) {
    double ea = 0.0, ew = 0.0;
    ESPEQT(ea, ew, h, hf, b, bw);
    const double A = bw * ew + 2.0 * ew * (h - hf - ew) + b * ea + 2.0 * ea * (hf - ea) +
                     ea * (b - bw + 2.0 * ew - 2.0 * ea);
    const double ue = (bw - ew) + (b - ea) + 2.0 * (hf - ea) + 2.0 * (h - hf - ew / 2.0 + ea / 2.0) +
                      2.0 * (b - bw - ea + ew);
    if (capacidades_torsion(A, ue, ea, as + ai, at, s, fyk, gs, fck, gc, fykt, Tu1, Tu2, Tu3) != 0) return 1;
    he_alma = ew;
    he_ala = ea;
    return 0;
}

// CMTRPR = Comprueba Torsion Pilar Rectangular: as CMTRVR with the total longitudinal area Al.
int CMTRPR(double h, double b, double Al, double at, double& he, double s, double fyk, double gs, double fck,
           double gc, double fykt, double& Tu1, double& Tu2, double& Tu3) {
    double e = 0.0;
    ESPEQR(e, h, b);
    if (capacidades_torsion(area_rectangular(h, b, e), perimetro_rectangular(h, b, e), e, Al, at, s, fyk, gs,
                            fck, gc, fykt, Tu1, Tu2, Tu3) != 0)
        return 1;
    he = e;
    return 0;
}

// CMTRPC = Comprueba Torsion Pilar Circular: walls he = D/6, band area 3.141592/4 (D^2 - (D - he)^2) out
// to the centre line, perimeter 6.283184 (D - he)/2; the rest as CMTRPR.
int CMTRPC(double D, double Al, double at, double& he, double s, double fyk, double gs, double fck, double gc,
           double fykt, double& Tu1, double& Tu2, double& Tu3) {
    double e = 0.0;
    ESPEQC(e, D);
    const double A = kPiSeisDecimales / 4.0 * (D * D - (D - e) * (D - e));
    const double ue = kDosPi * (D - e) * 0.5;
    if (capacidades_torsion(A, ue, e, Al, at, s, fyk, gs, fck, gc, fykt, Tu1, Tu2, Tu3) != 0) return 1;
    he = e;
    return 0;
}

}  // namespace checks
