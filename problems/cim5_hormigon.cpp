// cim5_hormigon.cpp: the reinforced-concrete restrictions of one load record of the tower-leg footings
// "CIM5" (base + 5 .. base + 17): the shaft under normal forces, shear and minimum steel, the base plate
// in bending, shear and punching, the step in bending, shear and punching. Called by RS_CIM5 inside its
// record loop; calls the concrete section capacities of checks/ and the message routines.
// Blocks: reads DatosCIM5, GeometriaCIM5; a section check's failure leaves IESTADO and the error
//         counter as they were and the run's exit status at 5 (its records stay in the errors file).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "checks/checks.h"
#include "problems/internal.h"

namespace problems {

namespace {

constexpr double kMinimo = 1e-14;  // floor of axial force, shear components and capacities
const std::string kNoConsiderada = "No considerada ";

std::string f(double v, int w, int d) { return f_cim5(v, w, d); }
std::string e(double v, int w, int d) { return e_cim5(v, w, d); }

// x raised in magnitude to the floor, its sign kept.
double con_suelo(double x) { return std::fabs(x) >= kMinimo ? x : (x < 0.0 ? -kMinimo : kMinimo); }

// One section check of the record. `capacidad` calls the check; `datos_validos` says whether its data
// are possible (sizes positive, depth above the cover, tension steel present). With impossible data, or
// a check that fails all the same (its own records stay in the errors file), the restriction gets -1 with
// a warning and the evaluation goes on: the design is taken as violating it, and the run goes on too.
class Comprobacion {
  public:
    Comprobacion(const SalidaCim5& s, int k) : s_(s), k_(k) {}
    // The capacity (floored at 1e-14), or false after the warning.
    bool calcula(std::string_view rutina, bool datos_validos, const std::function<int()>& capacidad) const {
        if (datos_validos) {
            store::EstadoGeneral& g = store::estado_general;
            const std::int32_t iestado = g.IESTADO, errores = store::estado_auxiliar.nError;
            {
                const store::ErroresContenidos contenidos;
                if (capacidad() == 0) return true;
            }
            g.IESTADO = iestado;
            store::estado_auxiliar.nError = errores;
        }
        store::AVISOS("ATENCION_NoA",
                      std::string(mensaje_problemas::kSeccionImposible) + std::string(rutina) +
                          std::string(mensaje_problemas::kRestriccionMenosUno) + std::to_string(k_));
        s_.pon(k_, -1.0);
        return false;
    }

  private:
    const SalidaCim5& s_;
    int k_;
};

struct Materiales {
    double fck, gc, fyk, gs, fyd;
    [[nodiscard]] bool validos() const { return fck > 0.0 && gc > 0.0 && fyk > 0.0 && gs > 0.0; }
};

// A rectangle b x h with cover r in bending with tension steel At.
bool rectangulo_valido(const Materiales& m, double b, double h, double r, double At, double Ac) {
    return m.validos() && b > 0.0 && h > 0.0 && r >= 0.0 && h - r > 0.0 && At > 0.0 && Ac >= 0.0;
}
bool t_valida(const Materiales& m, double b, double h, double bw, double hf, double r, double At, double Ac) {
    return rectangulo_valido(m, b, h, r, At, Ac) && bw > 0.0 && bw <= b && hf >= 0.0 && hf <= h;
}

// The shaft: base + 5 .. 7.
void fuste(const RegistroCim5& r, const SalidaCim5& s, const Materiales& m) {
    const DatosCIM5& p = datos_cim5;
    const GeometriaCIM5& g = geometria_cim5;
    const double gf = p.CSEST, sx = std::sin(g.ALFXZ), cx = std::cos(g.ALFXZ), sy = std::sin(g.ALFYZ),
                 cy = std::cos(g.ALFYZ), tx = std::tan(g.ALFXZ), ty = std::tan(g.ALFYZ);
    const double d = g.T3 + p.HSOBRE + p.HPIRAM;
    const double Mdx0 = r.Fz * d * ty + r.Mx - r.Fy * d - g.T3 * r.Ey[2] / 3.0;
    const double Mdy0 = g.T3 * r.Ex[2] / 3.0 + r.My + d * r.Fx - r.Fz * d * tx;
    const double Nax = con_suelo(r.Fy * sy * cx + r.Fz * cx * cy + r.Fx * sx * cy);
    const double b = g.A3 * cx, h = g.B3 * cy, rf = p.RECFU, As = g.ASLF;
    // base + 5: the shaft under its axial force and the two moments.
    if (const int k = r.base + 5; s.quiere(k)) {
        const std::string titulo = ": Resistencia fuste (esf. normales). ";
        if (r.Fz != 0.0 || Mdx0 != 0.0 || Mdy0 != 0.0) {
            const double Nd = -gf * Nax, Mx = gf * Mdx0, My = gf * Mdy0;
            double Nu = 0.0;
            bool calculado = true;
            if (Nd > 0.0) {
                const bool valido = m.validos() && b > 0.0 && h > 0.0 && rf >= 0.0 && h - 2.0 * rf > 0.0 &&
                                    As > 0.0 && p.NREDA3 >= 1 && p.NREDB3 >= 2 &&
                                    p.NREDB3 <= checks::kMaxFilasRectangular;
                calculado = Comprobacion(s, k).calcula("CMFESR", valido, [&] {
                    return checks::CMFESR(b, h, rf, p.FYK, p.GAMS, p.FCK, p.GAMC, p.NREDA3, p.NREDB3, As, Nd,
                                          Mx, My, Nu);
                });
                Nu = con_suelo(Nu);
            } else {
                // Tension: the bars alone, the most stressed of the two faces of each direction at yield:
                // Nu = -fyd As / (1 + 2 |Mx| / (|Nd| zh) + 2 |My| / (|Nd| zb)), z the lever between faces.
                const double zh = h - 2.0 * rf, zb = b - 2.0 * rf;
                calculado = Comprobacion(s, k).calcula(
                    "CMFESR", m.validos() && As > 0.0 && zh > 0.0 && zb > 0.0, [] { return 0; });
                if (calculado)
                    Nu = -m.fyd * As /
                         (1.0 + 2.0 * std::fabs(Mx) / (std::fabs(Nd) * zh) +
                          2.0 * std::fabs(My) / (std::fabs(Nd) * zb));
                Nu = con_suelo(Nu);
            }
            if (calculado) s.pon(k, 1.0 - Nd / Nu);
            s.titulo(k, titulo + std::string(r.etiqueta));
            s.linea("   Nd =" + f(gf * Nax, 10, 0) + " Kp   Mdx =" + f(Mx, 10, 0) + " Kp m" +
                    "   Mdy =" + f(My, 10, 0) + " Kp m.");
            s.linea("   Nu =" + f(Nu, 10, 0) + " Kp");
            s.linea("   Cs(Nu/Nd) = " + e(Nu / Nd, 11, 4));
        } else {
            s.pon(k, 1.0);
            s.titulo(k, titulo + kNoConsiderada);
        }
    }
    // base + 6: shear in the two directions of the shaft.
    if (const int k = r.base + 6; s.quiere(k)) {
        const std::string titulo = ": Resistencia fuste (cortante). ";
        double Vxd = gf * (r.Fx * cx - r.Fz * cy * sx), Vyd = gf * (r.Fy * cy - r.Fz * cx * sy);
        const double Vd = std::sqrt(Vxd * Vxd + Vyd * Vyd);
        if (Vd > kMinimo) {
            Vxd = con_suelo(Vxd);
            Vyd = con_suelo(Vyd);
            double Vcux = 0, Vsux = 0, Vcuy = 0, Vsuy = 0, Vu1x = 0, Vu1y = 0;
            const bool valido =
                m.validos() && b > 0.0 && h > 0.0 && rf >= 0.0 && h - rf > 0.0 && b - rf > 0.0;
            // each direction the lesser of the crushing of the struts and of the concrete and stirrups
            const bool calculado = Comprobacion(s, k).calcula("CMCSR", valido, [&] {
                const bool falla =
                    checks::CMCSR(h, b, rf, p.FYK, p.GAMS, p.FCK, p.GAMC, g.ASTF, Vcux, Vsux) != 0 ||
                    checks::CMCSR(b, h, rf, p.FYK, p.GAMS, p.FCK, p.GAMC, g.ASTF, Vcuy, Vsuy) != 0 ||
                    checks::agotamiento_bielas(h, b - rf, p.FCK, p.GAMC, Vu1x) != 0 ||
                    checks::agotamiento_bielas(b, h - rf, p.FCK, p.GAMC, Vu1y) != 0;
                return falla ? 1 : 0;
            });
            const double Vux = std::max(std::min(Vu1x, Vcux + Vsux), kMinimo),
                         Vuy = std::max(std::min(Vu1y, Vcuy + Vsuy), kMinimo);
            if (calculado) s.pon(k, std::min(1.0 - std::fabs(Vxd) / Vux, 1.0 - std::fabs(Vyd) / Vuy));
            s.titulo(k, titulo + std::string(r.etiqueta));
            s.linea("   Vxd =" + f(Vxd, 10, 0) + " Kp   Vyd =" + f(Vyd, 10, 0) + " Kp" + "  " +
                    "   Vd  =" + f(Vd, 10, 0) + " Kp");
            s.linea("   Vcux=" + f(Vcux, 10, 0) + " Kp   Vsux=" + f(Vsux, 10, 0) + " Kp" + "  " +
                    "   Vux =" + f(Vux, 10, 0) + " Kp");
            s.linea("   Csx(Vux/Vxd)=" + f(Vux / std::fabs(Vxd), 10, 3));
            s.linea("   Vcuy=" + f(Vcuy, 10, 0) + " Kp   Vsuy=" + f(Vsuy, 10, 0) + " Kp" + "  " +
                    "   Vuy =" + f(Vuy, 10, 0) + " Kp");
            s.linea("   Csy(Vuy/Vyd)= " + e(Vuy / std::fabs(Vyd), 11, 4));
            s.linea("   Vu1x=" + f(Vu1x, 10, 0) + " Kp   Vu1y=" + f(Vu1y, 10, 0) + " Kp (bielas)");
        } else {
            s.pon(k, 1.0);
            s.titulo(k, titulo + kNoConsiderada);
        }
    }
    // base + 7: the steel's least share of a compressed shaft.
    if (const int k = r.base + 7; s.quiere(k)) {
        s.pon(k, !r.arranque && r.Fz < 0.0 ? 1.0 - 0.1 * gf * std::fabs(Nax) / std::max(As * m.fyd, kMinimo)
                                           : 1.0);
        s.titulo(k, ": Aportación mínima del acero en el fuste (compresión)");
        s.linea("   As1,s2*fyd =" + f(0.5 * As * m.fyd, 10, 3) +
                " mín= 0.05*Nd =" + f(-0.05 * gf * Nax, 10, 3));
    }
}

// The quantities of a plate or step check along one direction: the pressures interpolated over the
// cantilever, and which of them is printed as the largest.
struct Direccion {
    double lado;        // the plate's side across the bending (b1 about x, a1 about y)
    double ancho;       // the section's width (a1 about x, b1 about y)
    double Smin, Smax;  // mean edge pressures varying along `lado`
    // The pressure at the root of a cantilever Lv from the most loaded edge: the soil pressure varies
    // linearly from Smax at that edge to Smin at the opposite one.
    [[nodiscard]] double en_raiz(double Lv) const { return Smax - Lv * (Smax - Smin) / lado; }
};

// Bending of the plate about one axis: base + 8 (x) or + 9 (y).
void flexion_placa(int k, bool eje_x, const RegistroCim5& r, const SalidaCim5& s, const Materiales& m,
                   const Direccion& dir, double otro, double At_arr, double Ac_arr, double At_com,
                   double Ac_com) {
    if (!s.quiere(k)) return;
    const DatosCIM5& p = datos_cim5;
    const GeometriaCIM5& g = geometria_cim5;
    const std::string titulo = eje_x ? ": Flexión Placa base (eje x). " : ": Flexión Placa base (eje y). ";
    const double Lv = (dir.lado - otro) / 2.0 + 0.15 * p.FDFPL * otro, gf = p.CSEST;
    if (Lv <= 0.0) {
        s.pon(k, 1.0);
        s.titulo(k, titulo + kNoConsiderada);
        if (eje_x)
            s.linea("  Ladob1=" + f(dir.lado, 7, 3) + "   ladob2=" + f(otro, 7, 3) + "   Lv =" + f(Lv, 7, 3));
        return;
    }
    const double Semp = r.arranque ? r.Sarr : dir.en_raiz(Lv);
    const double Md = r.arranque ? gf * r.Sarr * dir.ancho * Lv * Lv / 2.0
                                 : gf * dir.ancho * Lv * Lv * (Semp + 2.0 * dir.Smax) / 6.0;
    const double At = r.arranque ? At_arr : At_com, Ac = (r.arranque ? Ac_arr : Ac_com) * p.FCAPL;
    double Mu = 0.0;
    const double rp = p.RECPL;
    if (Comprobacion(s, k).calcula("CMFSSR", rectangulo_valido(m, dir.ancho, g.T1, rp, At, Ac), [&] {
            return checks::CMFSSR(dir.ancho, g.T1, rp, p.FYK, p.GAMS, p.FCK, p.GAMC, At, Ac, Mu);
        }))
        s.pon(k, 1.0 - Md / std::max(Mu, kMinimo));
    s.titulo(k, titulo + std::string(r.etiqueta));
    s.linea("  Semp =" + e(Semp, 12, 5) + "   Smáx =" + e(r.arranque ? r.Sarr : dir.Smax, 12, 5) + " Kp/m2");
    s.linea("  Lv  =" + f(Lv, 7, 3) + " m.   Md   =" + f(Md, 10, 0) + " Kp m");
    s.linea("  bsec=" + f(dir.ancho, 7, 3) + " m.   hsec =" + f(g.T1, 7, 3) + " m." + "  " +
            "  rec =" + f(rp, 7, 3) + " m.");
    s.linea("  At  =" + f(At, 10, 6) + " m2.   Ac =" + f(Ac, 10, 6) + " m2." + "  " +
            "  Mu  =" + f(Mu, 10, 0) + " Kp m");
}

// Shear of the plate (base + 10, + 11) or of the step (base + 15, + 16) in one plane.
void cortante(int k, bool escalon, bool plano_xz, const RegistroCim5& r, const SalidaCim5& s,
              const Materiales& m, const Direccion& dir, double Lv, double hsec, double rec) {
    if (!s.quiere(k)) return;
    const DatosCIM5& p = datos_cim5;
    const GeometriaCIM5& g = geometria_cim5;
    const std::string titulo = std::string(escalon ? ": Cortante Escalón" : ": Cortante Placa base") +
                               (plano_xz ? " (plano xz). " : " (plano yz). ");
    const double vuelo_escalon = plano_xz ? (g.B2 - g.B3) / 2.0 : (g.A2 - g.A3) / 2.0;
    if (Lv <= 0.0 || (escalon && !(g.T2 < vuelo_escalon))) {
        s.pon(k, 1.0);
        s.titulo(k, titulo + kNoConsiderada);
        return;
    }
    const double gf = p.CSEST;
    const double Semp = r.arranque ? r.Sarr : dir.en_raiz(Lv);
    const double Vd =
        r.arranque ? gf * r.Sarr * dir.ancho * Lv : gf * dir.ancho * Lv * (dir.Smax + Semp) / 2.0;
    double Vcu = 0.0, Vsu = 0.0;
    const bool valido = m.validos() && dir.ancho > 0.0 && hsec > 0.0 && rec >= 0.0 && hsec - rec > 0.0;
    if (Comprobacion(s, k).calcula("CMCSR", valido, [&] {
            return checks::CMCSR(dir.ancho, hsec, rec, p.FYK, p.GAMS, p.FCK, p.GAMC, 0.0, Vcu, Vsu);
        }))
        s.pon(k, 1.0 - Vd / std::max(Vcu, kMinimo));
    s.titulo(k, titulo + std::string(r.etiqueta));
    const double Smax = r.arranque ? r.Sarr : dir.Smax;
    if (escalon) {
        s.linea("  Semp =" + e(Semp, 12, 5) + " Kp/m2   Smaxb = " + e(Smax, 12, 5) + " Kp/m2" + "  " +
                "  Lv  =" + f(Lv, 7, 3) + "   Vcd = " + f(Vd, 10, 0));
        s.linea("  bsec =" + f(dir.ancho, 7, 3) + " m.   hsec =" + f(hsec, 7, 3) + " m." + "  " +
                "  Vcu =" + f(Vcu, 10, 0) + " Kp");
    } else {
        s.linea("  Semp = " + e(Semp, 12, 5) + "   Smáx = " + e(Smax, 12, 5) + " Kp/m2");
        s.linea("  Lv = " + f(Lv, 6, 3) + " m   Vd = " + f(Vd, 10, 0) + " Kp");
        s.linea("  Vcu = " + f(Vcu, 10, 0) + " Kp");
    }
}

// Punching of the plate by the step (base + 12) or by the shaft (base + 17).
void punzonamiento(int k, bool escalon, const RegistroCim5& r, const SalidaCim5& s) {
    if (!s.quiere(k)) return;
    const DatosCIM5& p = datos_cim5;
    const GeometriaCIM5& g = geometria_cim5;
    const std::string titulo = escalon ? ": Punzonadura Escalón. " : ": Punzonadura Placa base. ";
    const double a1 = g.A1, b1 = g.B1, a = escalon ? g.A3 : g.A2, b = escalon ? g.B3 : g.B2;
    const double h = escalon ? g.T1 + g.T2 : g.T1, d = h - p.RECPL;
    const double Smed = r.arranque ? r.Sarr : (r.St[0] + r.St[1] + r.St[2] + r.St[3]) / 4.0;
    const double Szap = r.arranque ? a1 * b1 - a * b : a1 * b1 - std::min(a1, a + d) * std::min(b1, b + d);
    const bool ancho = !escalon || g.T2 < (g.A2 - g.A3) / 2.0 || g.T2 < (g.B2 - g.B3) / 2.0;
    if (!(Szap > 0.0) || !ancho) {
        s.pon(k, 1.0);
        s.titulo(k, titulo + kNoConsiderada);
        return;
    }
    const double Vpd = p.CSEST * Smed * Szap;
    const double ha = escalon ? g.T1 + g.T2 * g.A2 / a1 : g.T1, hb = escalon ? g.T1 + g.T2 * g.B2 / b1 : g.T1;
    // the critical surface works with the effective depths of its faces
    const double da = ha - p.RECPL, db = hb - p.RECPL;
    double Vpu = 0.0;
    const bool valido = a1 > 0.0 && b1 > 0.0 && a > 0.0 && b > 0.0 && h > 0.0 && da > 0.0 && db > 0.0 &&
                        p.RECPL >= 0.0 && d >= 0.0 && p.FCK > 0.0 && p.GAMC > 0.0;
    if (Comprobacion(s, k).calcula("CMPUNZ", valido, [&] {
            return checks::CMPUNZ(a1, b1, a, b, h, p.RECPL, da, db, p.FCK, p.GAMC, Vpu);
        }))
        s.pon(k, 1.0 - Vpd / std::max(Vpu, kMinimo));
    s.titulo(k, titulo + std::string(r.etiqueta));
    if (escalon) {
        s.linea("  Smed =" + e(Smed, 12, 5) + " Kp/m2   Szap =" + f(Szap, 10, 4) + " m2" + "  " +
                "  Vpd =" + f(Vpd, 10, 0) + " Kp");
        s.linea("  hseca =" + f(ha, 7, 3) + " m.   hsecb =" + f(hb, 7, 3) + " m." + "  " +
                "  Vpu =" + f(Vpu, 10, 0) + " Kp");
    } else {
        s.linea("  Smed = " + e(Smed, 12, 5) + "   Kp/m2   Szap = " + f(Szap, 10, 4) + " m2");
        s.linea("  Vpd = " + f(Vpd, 10, 0) + " Kp   Vpu = " + f(Vpu, 10, 0) + " Kp");
    }
}

// Bending of the step about one axis: base + 13 (x) or + 14 (y). Along x: lado b1, ancho a1, the step's
// sides b2 (across) and a2 (web), the shaft's b3; along y the other way.
void flexion_escalon(int k, bool eje_x, const RegistroCim5& r, const SalidaCim5& s, const Materiales& m,
                     const Direccion& dir) {
    if (!s.quiere(k)) return;
    const DatosCIM5& p = datos_cim5;
    const GeometriaCIM5& g = geometria_cim5;
    const std::string titulo = eje_x ? ": Flexión Escalón (eje x). " : ": Flexión Escalón (eje y). ";
    const double l1 = dir.lado, l2 = eje_x ? g.B2 : g.A2, l3 = eje_x ? g.B3 : g.A3, web = eje_x ? g.A2 : g.B2;
    const double t1 = g.T1, t2 = g.T2, gf = p.CSEST;
    // Steel: the plate's top and bottom and the step's bars parallel to the bending direction.
    const double sup = eje_x ? g.ASPSB : g.ASPSA, inf = eje_x ? g.ASPIB : g.ASPIA,
                 esc = eje_x ? g.ASEB : g.ASEA;
    const double Lv = (l1 - l3) / 2.0 + 0.15 * p.FDFES * l3;
    if (Lv <= 0.0) {
        s.pon(k, 1.0);
        s.titulo(k, titulo + kNoConsiderada);
        return;
    }
    const bool vuelo = l2 - l3 > 0.01 * (l1 - l2);
    double b = dir.ancho, h = t1, bw = web, hf = t1, rec = p.RECPL, At = 0.0, Ac = 0.0, Semp = 0.0, Md = 0.0,
           Mu = 0.0;
    std::string seccion;
    bool valido = false;
    std::function<int()> capacidad;
    if (r.arranque) {
        Semp = r.Sarr;
        Md = gf * r.Sarr * dir.ancho * Lv * Lv / 2.0;
        if (vuelo && t2 > 0.01 * t1) {
            seccion = "Sección en T        ";
            h = std::min(t1 + t2, t1 + 0.5 * (l2 - l3) / p.DVARR);
            rec = p.RECES;
            At = esc;
        } else {
            seccion = "Sección Rectangular ";
            h = eje_x ? t1 : t1 + t2;
            At = sup;
        }
        Ac = p.FCAPL * inf;
        valido = t_valida(m, b, h, bw, hf, rec, At, Ac);
        capacidad = [&] {
            return checks::CMFSST(b, h, bw, hf, rec, p.FYK, p.GAMS, p.FCK, p.GAMC, At, Ac, Mu);
        };
    } else {
        seccion = "Sección T invertida ";
        Semp = dir.en_raiz(Lv);
        Md = gf * dir.ancho * Lv * Lv * (Semp + 2.0 * dir.Smax) / 6.0;
        At = inf;
        if (vuelo && t2 > p.RECES) {
            h = std::min(t1 + t2, t1 + 0.5 * (l2 - l3) / p.DVCOM);
            Ac = p.FCAES * esc;
        } else {
            bw = dir.ancho;
            Ac = p.FCAPL * sup;
        }
        valido = t_valida(m, b, h, bw, hf, rec, At, Ac);
        capacidad = [&] {
            return checks::CMFSTI(b, h, bw, hf, rec, p.FYK, p.GAMS, p.FCK, p.GAMC, At, Ac, Mu);
        };
    }
    if (Comprobacion(s, k).calcula(r.arranque ? "CMFSST" : "CMFSTI", valido, capacidad))
        s.pon(k, 1.0 - Md / std::max(Mu, kMinimo));
    s.titulo(k, titulo + std::string(r.etiqueta) + seccion);
    s.linea("  Semp =" + e(Semp, 12, 5) + "   Smáx =" + e(r.arranque ? r.Sarr : dir.Smax, 12, 5) + " Kp/m2");
    s.linea("  Lv   =" + f(Lv, 7, 3) + " m.   Md =" + f(Md, 10, 0) + " Kp m");
    s.linea("  bsec =" + f(b, 7, 3) + " m.   hsec =" + f(h, 7, 3) + " m.");
    s.linea("  bsecw=" + f(bw, 7, 3) + " m.   hsecf=" + f(hf, 7, 3) + " m." + "  " +
            "  rec  =" + f(rec, 7, 3) + " m.");
    s.linea("  At   =" + e(At, 12, 5) + " m2.   Ac   =" + e(Ac, 12, 5) + " m2." + "  " +
            "  Mu =" + f(Mu, 10, 0) + " Kp m");
}

}  // namespace

// comprobaciones_hormigon: the reinforced-concrete restrictions base + 5 .. base + 17 of one record.
//   r [in] the record's quantities (RS_CIM5);  s [in] the restriction vector, grouping and report
// Blocks:  reads DatosCIM5, GeometriaCIM5.
// Notes:   every load is multiplied by CSEST. A check whose geometric condition fails gets 1 and "No
//          considerada ". Capacities of zero are floored at 1e-14. A section check given impossible data
//          gives -1 with a warning (ATENCION_NoA), and so does a check that fails all the same; the pass
//          goes on. The shaft in tension (Nd = -CSEST Nax < 0) is checked on its bars alone.
void comprobaciones_hormigon(const RegistroCim5& r, const SalidaCim5& s) {
    const DatosCIM5& p = datos_cim5;
    const GeometriaCIM5& g = geometria_cim5;
    const Materiales m{p.FCK, p.GAMC, p.FYK, p.GAMS, p.GAMS > 0.0 ? p.FYK / p.GAMS : 0.0};
    fuste(r, s, m);
    const Direccion x{g.B1, g.A1, r.Smin_y, r.Smax_y}, y{g.A1, g.B1, r.Smin_x, r.Smax_x};
    flexion_placa(r.base + 8, true, r, s, m, x, g.B2, g.ASPSB, g.ASPIB, g.ASPIB, g.ASPSB);
    flexion_placa(r.base + 9, false, r, s, m, y, g.A2, g.ASPSA, g.ASPIA, g.ASPIA, g.ASPSA);
    const double rp = p.RECPL;
    cortante(r.base + 10, false, true, r, s, m, x, (g.B1 - g.B2) / 2.0 - (g.T1 - rp), g.T1, rp);
    cortante(r.base + 11, false, false, r, s, m, y, (g.A1 - g.A2) / 2.0 - (g.T1 - rp), g.T1, rp);
    punzonamiento(r.base + 12, false, r, s);
    flexion_escalon(r.base + 13, true, r, s, m, x);
    flexion_escalon(r.base + 14, false, r, s, m, y);
    const double rec = r.arranque ? p.RECES : rp;
    cortante(r.base + 15, true, true, r, s, m, x, (g.B1 - g.B3) / 2.0 - (g.T1 + g.T2 - rec),
             g.T1 + g.T2 * g.A2 / std::max(g.A1, kMinimo), rec);
    cortante(r.base + 16, true, false, r, s, m, y, (g.A1 - g.A3) / 2.0 - (g.T1 + g.T2 - rec),
             g.T1 + g.T2 * g.B2 / std::max(g.B1, kMinimo), rec);
    punzonamiento(r.base + 17, true, r, s);
}

}  // namespace problems
