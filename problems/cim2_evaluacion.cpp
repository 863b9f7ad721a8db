// cim2_evaluacion.cpp: the evaluation of one design of the stepped footing "CIM2": its working geometry,
// its weighted cost with the results report, and its restriction values (proportions, bounds, ratios,
// room for the anchorage, and per load case eccentricity, net vertical force, stability against
// overturning by the soil's lateral and base reactions under a rotation, and soil pressure) with their
// report. Called by the evaluation processor through EV_CIM2 and by the drawing (GEO_CIM2); calls the
// listing edits and the message routines.
// Blocks: reads the data of ProblemaCim2, writes its working geometry and check quantities.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/fileio/fileio.h"
#include "problems/internal.h"

namespace problems {

namespace {

constexpr double kMinimo = 1e-14;          // floor of divisors that the data may make zero
constexpr double kMinimoGeometria = 1e-9;  // floor of tan(GIRO) and t2 where they divide
constexpr double kValorMinimo = -1e6;      // lowest value of the eccentricity restriction
constexpr double kM3EnCm3 = 1e-6;          // kp/m3 to kp/cm3

std::string f(double v, int w = 10, int d = 3) { return fileio::edita_f(v, w, d); }
std::string restriccion(int k) { return "  Restricción " + fileio::edita_i(k, 2); }
std::string r_guion(int k) { return "  R - " + fileio::edita_i(k, 4); }

// The factor of the formwork on the faces beside a projection d: 0 at d = 0 rising smoothly to 1 at
// d = 0.02 m and beyond.
double factor_encofrado(double d) {
    if (d > 0.02) return 1.0;
    const double u = d / 0.02;
    return 2.0 * u - u * u;
}

// Volumes, formwork and costs of the working geometry.
struct Costes {
    double Vh, Ve, Vc, S;
    double hormigon, excavacion, anclaje, compactacion, encofrado, total, ponderado;
};
Costes costes() {
    const ProblemaCim2& p = problema_cim2;
    Costes c{};
    c.Vh = p.a1 * p.b1 * p.t1 + p.a2 * p.b2 * (p.t2 + p.HSOBRE + p.HPIR / 3.0);
    c.Ve = p.a1 * p.b1 * p.HT;
    c.Vc = (p.a1 * p.b1 - p.a2 * p.b2) * p.t2;
    c.S = factor_encofrado(p.a1 - p.a2) * 2.0 * p.t2 * p.b2 +
          factor_encofrado(p.b1 - p.b2) * 2.0 * p.t2 * p.a2 + 2.0 * (p.a2 + p.b2) * p.HSOBRE;
    c.hormigon = p.CUHOR * c.Vh;
    c.excavacion = p.CUEXC * c.Ve;
    c.anclaje = p.CUANC * p.LANC;
    c.compactacion = p.CUCOM * c.Vc;
    c.encofrado = p.CUENC * c.S;
    c.total = c.hormigon + c.excavacion + c.anclaje + c.compactacion + c.encofrado;
    c.ponderado = p.FCOSTE * c.total;
    return c;
}

// The error of a word that names no variant: two blank lines, the header and the word on the listing
// unit, then ERRIRR "RS_CIM2".
void palabra_no_valida(int u, std::string_view que, std::string_view palabra, std::string_view final) {
    if (u > 0) {
        escribe(u, "");
        escribe(u, "");
        escribe(u, " ** ERROR ** ");
        escribe(u, std::string(que) + std::string(palabra.substr(0, 6)) + std::string(final));
    }
    store::ERRIRR("RS_CIM2");
}

// The plane of one load case: lengths along and across it, its horizontal force and moment.
struct Plano {
    bool yz;  // false: the xz plane (also a case with vertical load only)
    double l1, l2, w1, w2, F, M;
};
Plano plano_de(const ProblemaCim2& p, const std::array<double, 6>& c) {
    const bool yz = c[1] != 0.0 || c[3] != 0.0;
    if (yz) return {true, p.b1, p.b2, p.a1, p.a2, c[1], c[3]};
    return {false, p.a1, p.a2, p.b1, p.b2, c[0], c[4]};
}
std::string_view nombre_plano(const Plano& pl) { return pl.yz ? "Cargas en plano yz" : "Cargas en plano xz"; }

// The base of a rigid block turned by tan(theta) = tq on a Winkler soil of modulus k (kp/m3), l1 long in
// the plane of the turn and w1 wide, pressed by Fv > 0: u the distance of the soil's resultant from the
// most pressed edge, Mb its moment about the base's centre and smax the pressure at that edge. The
// pressure k (delta + tq x) is a triangle of contact c = sqrt(2 Fv / (k tq w1)) while c <= l1 (u = c/3 by
// the rule's 0.47 sqrt(Fv / (w1 k tq)), Mb = (l1/2 - u) Fv, smax = 3 u k tq); a longer triangle would
// pass the far edge, so the whole base is pressed: smax = Fv / (w1 l1) + k tq l1 / 2, Mb = k tq w1 l1^3 / 12,
// u = l1/2 - Mb / Fv. Both branches meet at c = l1.
struct ContactoBase {
    double u, Mb, smax;
};
ContactoBase contacto_base(double Fv, double k, double tq, double l1, double w1) {
    const double rigidez = std::max(k * tq * w1, kMinimo);
    if (2.0 * Fv / rigidez <= l1 * l1) {
        const double u = 0.47 * std::sqrt(Fv / rigidez);
        return {u, (l1 / 2.0 - u) * Fv, 3.0 * u * k * tq};
    }
    const double Mb = rigidez * l1 * l1 * l1 / 12.0;
    return {l1 / 2.0 - Mb / Fv, Mb, Fv / std::max(w1 * l1, kMinimo) + k * tq * l1 / 2.0};
}

// The four values of one load case and the report of each when asked for.
class CasoCim2 {
  public:
    CasoCim2(const std::array<double, 6>& c, int impresion, int unidad)
        : c_(c), pl_(plano_de(problema_cim2, c)), informe_(impresion == 1 || impresion == 3), u_(unidad) {}

    // k0 + 1: the eccentricity d = |M / F| at least 5 times the depth.
    double excentricidad(int k) const {
        const ProblemaCim2& p = problema_cim2;
        double d = 1000000.0, v = 1.0;
        if (pl_.F != 0.0) {
            d = std::max(std::fabs(pl_.M / pl_.F), kMinimo);
            v = std::max(1.0 - 5.0 * p.HT / d, kValorMinimo);
        }
        if (informe_) {
            escribe(u_, "");
            escribe(u_, restriccion(k) + (pl_.yz ? ". " : ": ") + "Condición  d/t >= 5. " +
                            std::string(nombre_plano(pl_)));
            escribe(u_, "     d/t =" + f(d / p.HT));
        }
        return v;
    }
    // k0 + 2: the net vertical force Fv = Ph + Pt + Pta - Fz not negative (0 when it is 0).
    double vertical(int k) const {
        const ProblemaCim2& p = problema_cim2;
        const double v = p.Fv > 0.0 ? 1.0 : (p.Fv < 0.0 ? -1.0 : 0.0);
        if (informe_) {
            escribe(u_, "");
            escribe(u_, restriccion(k) + ". Fuerza vertical total >= 0");
            escribe(u_, "     Fz =" + f(c_[2]) + " Kp." + "   Ph =" + f(p.Ph) + " kp.");
            escribe(u_, "     Pt =" + f(p.Pt) + " Kp." + "   Pta=" + f(p.Pta) + " kp." + "   Fv =" + f(p.Fv) +
                            " Kp.");
        }
        return v;
    }
    // k0 + 3: stability, 1 - Mext s / (Mb + Ml); -1 when the footing is pulled out (Fv <= 0).
    double estabilidad(int k) const {
        const ProblemaCim2& p = problema_cim2;
        const double tanq = std::max(std::tan(p.GIRO), kMinimoGeometria);
        const double pr = (pl_.l1 - pl_.l2) / 2.0;
        const double C = pr >= 2.0 ? p.CCOMCO : p.CCOMPT - (p.CCOMPT - p.CCOMCO) * (pr - pr * pr / 4.0);
        const double A1 = p.CCOMPT * pl_.w1, A2 = C * pl_.w2, dA = A2 - A1;
        const double H = p.HT, t2 = p.t2;
        const double z = (2.0 / 3.0) * (A1 * H * H * H + dA * t2 * t2 * t2) / (A1 * H * H + dA * t2 * t2);
        const double Mext = pl_.yz ? std::fabs(c_[3] - c_[1] * z) : std::fabs(c_[0] * z + c_[4]);
        const double Ml = tanq * (A1 * H * H * H / 12.0 + dA * std::pow(t2, 4) / (36.0 * H) +
                                  dA * (t2 * t2 / (2.0 * H)) * std::pow(H - 2.0 * t2 / 3.0, 2) -
                                  (std::pow(H - z, 2) / (2.0 * H)) * (A1 * (H * H - t2 * t2) + A2 * t2 * t2));
        double u = 0.0, Mb = 0.0, s = 1.0, v = -1.0;
        if (p.Fv > 0.0) {
            const ContactoBase base = contacto_base(p.Fv, p.CCOMPT, tanq, pl_.l1, pl_.w1);
            u = base.u;
            Mb = base.Mb;
            if (Mb >= Ml && Mb > 0.0) {
                const double r = Ml / Mb;
                s = 1.5 - r + r * r / 2.0;
            }
            const double M = Mb + Ml;
            v = M > 0.0 ? 1.0 - Mext * s / M : (Mext == 0.0 ? 1.0 : -1.0);
        }
        if (informe_) {
            // the coefficients are held in kp/m3 and shown in kp/cm3, the unit their lines name
            const std::string_view ud = pl_.yz ? " kp/cm3" : " kp/cm3.";
            escribe(u_, "");
            escribe(u_, restriccion(k) + ". Estabilidad. " + std::string(nombre_plano(pl_)));
            escribe(u_, "  Valor del CCOMPT             =" + f(p.CCOMPT * kM3EnCm3, 12) + std::string(ud));
            escribe(u_, "  Valor del CCOMCO             =" + f(C * kM3EnCm3, 12) + std::string(ud));
            escribe(u_, "  Profundidad c.d.g. presiones =" + f(z, 12) + " m.");
            escribe(u_, "  Distancia (u)                =" + f(u, 12) + " m.");
            escribe(u_, "  Momento equilibrio base      =" + f(Mb, 12) + " m*kp.");
            escribe(u_, "  Momento equilibrio lateral   =" + f(Ml, 12) + " m*kp.");
            escribe(u_, "  Momento equilibrio total     =" + f(Mb + Ml, 12) + " m*kp.");
            escribe(u_, "  Coeficiente de seguridad     =" + f(s, 12));
            escribe(u_, "  Momento exterior             =" + f(Mext, 12) + " m*Kp.");
        }
        return v;
    }
    // k0 + 4: the largest soil pressure against 4/3 of the allowable one at the base depth (1 when the
    // footing is pulled out). adm: the allowable pressure, already checked against the soil type.
    double presion(int k, double adm) const {
        const ProblemaCim2& p = problema_cim2;
        const double tanq = std::max(std::tan(p.GIRO), kMinimoGeometria);
        double u = 0.0, smax = 0.0, v = 1.0;
        if (p.Fv > 0.0) {
            const ContactoBase base = contacto_base(p.Fv, p.CCOMPT, tanq, pl_.l1, pl_.w1);
            u = base.u;
            smax = base.smax;
            v = 1.0 - std::fabs(smax) / std::max(4.0 / 3.0 * adm, kMinimo);
        }
        if (informe_) {
            escribe(u_, "");
            escribe(u_, restriccion(k) + ". Presión máxima terreno." + (pl_.yz ? "" : " ") +
                            std::string(nombre_plano(pl_)));
            escribe(u_, "  Distancia (u)                    =" + f(u, 12) + " m.");
            escribe(u_, "  Presión máxima en la base        =" + f(smax, 12) + " kp/m2.");
            escribe(u_, "  Presión admisible a " + f(p.HT, 8) + " m.  =" + f(adm, 12) + " kp/m2.");
        }
        return v;
    }

  private:
    const std::array<double, 6>& c_;
    Plano pl_;
    bool informe_;
    int u_;
};

// The allowable soil pressure at the base depth; false (after the error) for an unknown soil type.
bool presion_admisible(int u, double& adm) {
    const ProblemaCim2& p = problema_cim2;
    const double H = p.HT;
    if (p.TTERR == "COHESI") {
        adm = p.PADM1 + (H > 1.5 ? p.PEST * (H - 1.5) : 0.0);
    } else if (p.TTERR == "NOCOHE") {
        if (H <= 0.5)
            adm = p.PADM05;
        else if (H <= 1.0)
            adm = p.PADM05 + (p.PADM1 - p.PADM05) * (H - 0.5) * 2.0;
        else
            adm = p.PADM1 + 2.5 * p.PEST * (H - 1.0);
    } else {
        palabra_no_valida(u, " Tipo de terreno = ", p.TTERR.vista(), " = no válido");
        return false;
    }
    return true;
}

// One call of RS_CIM2: the restriction arrays, the report switch, the loaded planes, and one routine per
// group of restrictions, in the order of their numbers.
struct RestriccionesCim2 {
    ProblemaCim2& p;
    const std::span<const std::int32_t> IRES;
    const std::span<double> REST;
    const int impresion, unidad;
    const bool informe = (impresion == 1 || impresion == 3) && unidad > 0;
    const int u = informe ? unidad : 0;
    const double H = p.HT;
    const double t2 = std::max(p.t2, kMinimoGeometria);
    bool hay_xz = false, hay_yz = false;  // some load case loads the xz (yz) plane

    bool quiere(int k) const { return IRES[static_cast<std::size_t>(k - 1)] > 0; }
    void pon(int k, double v) const { REST[static_cast<std::size_t>(k - 1)] = v; }
    void linea(const std::string& s) const {
        if (informe) escribe(u, s);
    }

    // The report's page header and title.
    void titulo() const {
        if (!informe) return;
        int lineas = 0;
        store::CABPAG(unidad, lineas, 0);
        escribe(u, "");
        escribe(u, "");
        escribe(u, "  ANALISIS CIMENTACION CIM2");
        escribe(u, "  " + std::string(26, '='));
    }
    // The weights of the concrete, of the soil on the lower step and of the soil wedge, and the planes
    // the load cases load.
    void pesos() {
        const double tanphi = std::tan(p.PHI);
        p.Ph = (p.a1 * p.b1 * p.t1 + p.a2 * p.b2 * (p.t2 + p.HSOBRE + p.HPIR / 3.0)) * p.PESH;
        p.Pt = p.PEST * (p.a1 * p.b1 - p.a2 * p.b2) * p.t2;
        p.Pta = p.PEST * ((p.a1 + p.b1) * H * H * tanphi + (4.0 / 3.0) * H * H * H * tanphi * tanphi);
        for (int i = 0; i < p.ncasos; ++i) {
            const auto& c = p.FCARGA[static_cast<std::size_t>(i)];
            hay_xz = hay_xz || c[0] != 0.0 || c[4] != 0.0;
            hay_yz = hay_yz || c[1] != 0.0 || c[3] != 0.0;
        }
    }
    // 1, 2: slenderness of the upper step in a loaded plane.
    void esbelteces() const {
        const struct {
            double lado;
            bool cargado;
            std::string_view nombre;
        } esbelteces[] = {{p.a2, hay_xz, "a2"}, {p.b2, hay_yz, "b2"}};
        for (int k = 1; k <= 2; ++k) {
            if (!quiere(k)) continue;
            const auto& e = esbelteces[k - 1];
            pon(k, e.cargado ? 5.0 * e.lado / t2 - 1.0 : 1.0);
            linea("");
            linea(restriccion(k) + ": t2/" + std::string(e.nombre) + " <= 5");
            linea("     t2/" + std::string(e.nombre) + " = " + f(p.t2 / std::max(e.lado, kMinimo)));
        }
    }
    // 3, 4: the lower step deep enough for its projection.
    void vuelos() const {
        const struct {
            double l1, l2;
            bool cargado;
            char lado;
        } vuelos[] = {{p.a1, p.a2, hay_xz, 'a'}, {p.b1, p.b2, hay_yz, 'b'}};
        for (int k = 3; k <= 4; ++k) {
            if (!quiere(k)) continue;
            const auto& v = vuelos[k - 3];
            double t1min = 0.0, valor = 1.0;
            if (v.cargado && v.l1 - v.l2 > 0.00001) {
                t1min = 0.4 * std::pow(H * v.l1 * (v.l1 - v.l2), 0.333);
                valor = (p.t1 - t1min) * 0.25;
            }
            pon(k, valor);
            const std::string n = std::string("t1min") + v.lado;
            linea("");
            linea(restriccion(k) + ": Condición  t1 >= " + n + " ");
            linea("     " + n + "= " + f(t1min) + "   t1-" + n + " = " + f(p.t1 - t1min));
        }
    }
    // 5..14: bounds of the depth and of the four sides.
    void cotas() const {
        const struct {
            double x, minimo, maximo;
            std::string_view nombre, min_texto, max_texto;
        } cotas[] = {{H, p.TMIN, p.TMAX, "t", "Tmin", "Tmáx"},
                     {p.a1, p.A1MIN, p.A1MAX, "a1", "a1mín", "a1máx"},
                     {p.b1, p.B1MIN, p.B1MAX, "b1", "b1mín", "b1máx"},
                     {p.a2, p.A2MIN, p.A2MAX, "a2", "a2mín", "a2máx"},
                     {p.b2, p.B2MIN, p.B2MAX, "b2", "b2mín", "b2máx"}};
        for (int i = 0; i < 5; ++i) {
            const auto& c = cotas[i];
            const int k = 5 + 2 * i;
            const std::string n(c.nombre);
            if (quiere(k)) {
                pon(k, (c.x - c.minimo) / std::max(c.minimo, kMinimo));
                linea("");
                linea(r_guion(k) + ". Condición  " + n + " >= " + std::string(c.min_texto));
                linea(i == 0 ? "     t -Tmin =" + f(c.x - c.minimo, 7)
                             : "     " + n + "-" + std::string(c.min_texto) + " =" + f(c.x - c.minimo, 7));
            }
            if (quiere(k + 1)) {
                pon(k + 1, 1.0 - c.x / c.maximo);
                linea("");
                linea(r_guion(k + 1) + ". Condición  " + n + " <= " + std::string(c.max_texto));
                linea(i == 0 ? "     Tmax - t =" + f(c.maximo - c.x, 7)
                             : "     " + std::string(c.max_texto) + " - " + n + " =" + f(c.maximo - c.x, 7));
            }
        }
    }
    // 15..18: ratios of the sides.
    void relaciones() const {
        const struct {
            double a, b, r;
            bool maximo;
            std::string_view nombre, condicion;
        } relaciones[] = {{p.a1, p.b1, p.R1MAX, true, "a1/b1", ": Condición  a1/b1 <= "},
                          {p.a1, p.b1, p.R1MIN, false, "a1/b1", ": Condición a1/b1 >= "},
                          {p.a2, p.b2, p.R2MAX, true, "a2/b2", ": Condición  a2/b2 <= "},
                          {p.a2, p.b2, p.R2MIN, false, "a2/b2", ": Condición a2/b2 >= "}};
        for (int i = 0; i < 4; ++i) {
            const int k = 15 + i;
            if (!quiere(k)) continue;
            const auto& r = relaciones[i];
            pon(k, (r.maximo ? r.b * r.r - r.a : r.a - r.b * r.r) * 0.5);
            linea("");
            linea(restriccion(k) + std::string(r.condicion) + f(r.r));
            linea("     " + std::string(r.nombre) + " = " + f(r.a / std::max(r.b, kMinimo)));
        }
    }
    // 19..22: room for the anchorage and its cover in each step and plane.
    void anclajes() const {
        const bool total = p.TANCL == "TOTAL";
        auto desvio_inferior = [&](double ang) {
            return total ? std::tan(ang) * (p.HSOBRE + H - p.RBASE) : std::sin(ang) * p.LANCMIN;
        };
        auto desvio_superior = [&](double ang) {
            return total ? std::tan(ang) * (p.HSOBRE + p.t2)
                         : std::min(p.LANCMIN * std::sin(ang), (p.HSOBRE + p.t2) * std::tan(ang));
        };
        const struct {
            double lado, minimo;
            std::string_view nombre;
        } anclajes[] = {{p.a1, p.SEPXZ + 2.0 * (desvio_inferior(p.ANGXZ) + p.RLIXZ), "a1min"},
                        {p.b1, p.SEPYZ + 2.0 * (desvio_inferior(p.ANGYZ) + p.RLIYZ), "b1min"},
                        {p.a2, p.SEPXZ + 2.0 * (desvio_superior(p.ANGXZ) + p.RLSXZ), "a2min"},
                        {p.b2, p.SEPYZ + 2.0 * (desvio_superior(p.ANGYZ) + p.RLSYZ), "b2min"}};
        for (int i = 0; i < 4; ++i) {
            const int k = 19 + i;
            if (!quiere(k)) continue;
            const auto& a = anclajes[i];
            pon(k, (a.lado - a.minimo) / a.minimo);
            linea("");
            linea(restriccion(k) + ": Condición " + std::string(a.nombre) + " por recubrimiento");
            linea("     " + std::string(a.nombre) + " = " + f(a.minimo) + " m.");
        }
    }
    // 23: the depth the minimum anchorage needs.
    void canto_anclaje() const {
        if (!quiere(23)) return;
        const double tmina = p.LANCMIN * std::cos(p.ANGXZ) - p.HSOBRE + p.RBASE;
        const double tminb = p.LANCMIN * std::cos(p.ANGYZ) - p.HSOBRE + p.RBASE;
        const double tmin = std::max(tmina, tminb);
        pon(23, (H - tmin) / std::max(tmin, kMinimo));
        linea("");
        linea(restriccion(23) + ": Condición tmín por anclaje mínimo");
        linea("     tmin lado a = " + f(tmina) + " m.");
        linea("     tmin lado b = " + f(tminb) + " m.");
    }
    // The soil's coefficients at the footing's depth; false (after the error) for an unknown variation.
    bool coeficientes_terreno() {
        if (p.FVAR == "LINEAL") {
            p.CCOMPT = p.CC2M * H / 2.0;
            p.CCOMCO = p.CCCOMP * H / 2.0;
        } else if (p.FVAR == "CONST.") {
            p.CCOMPT = p.CC2M;
            p.CCOMCO = p.CCCOMP;
        } else {
            palabra_no_valida(unidad, " Forma de variación = ", p.FVAR.vista(), " = no válida");
            return false;
        }
        return true;
    }
    // Four values per load case, or the smallest of each over the cases when grouped; ends at an unknown
    // soil type.
    void casos_de_carga() {
        const bool agrupa = p.AGRUP == "SI";
        std::array<bool, 4> puesto{};
        for (int i = 0; i < p.ncasos; ++i) {
            const auto& c = p.FCARGA[static_cast<std::size_t>(i)];
            const int k0 = kRestriccionesFijasCim2 + (agrupa ? 0 : 4 * i);
            p.Fv = p.Ph + p.Pt + p.Pta - c[2];
            const CasoCim2 caso(c, impresion, u);
            for (int j = 1; j <= 4; ++j) {
                const int k = k0 + j;
                if (!quiere(k)) continue;
                double adm = 0.0;
                if (j == 4 && !presion_admisible(unidad, adm)) return;
                const double v = j == 1   ? caso.excentricidad(k)
                                 : j == 2 ? caso.vertical(k)
                                 : j == 3 ? caso.estabilidad(k)
                                          : caso.presion(k, adm);
                double& r = REST[static_cast<std::size_t>(k - 1)];
                const auto jj = static_cast<std::size_t>(j - 1);
                r = agrupa && puesto[jj] ? std::min(r, v) : v;
                puesto[jj] = true;
            }
        }
    }
};

}  // namespace

// GEO_CIM2 = GEOmetria de la CIMentacion 2: the working geometry of a design.
//   nvar [in] design variables (at least 7)
//   VDIS [in] the design: (a1 - a2)/2, (b1 - b2)/2, t1, a2/2, b2/2, t2, GIRO
// Blocks:  writes ProblemaCim2 t1, a1, b1, a2, b2, t2, GIRO, HT, LANC.
// Notes:   LANC runs through the whole footing when TANCL is "TOTAL", else it is LANCMIN.
void GEO_CIM2(int nvar, std::span<const double> VDIS) {
    VERIFICA(nvar >= kVariablesCim2 && VDIS.size() >= static_cast<std::size_t>(kVariablesCim2),
             "the stepped footing has 7 design variables");
    ProblemaCim2& p = problema_cim2;
    p.t1 = VDIS[2];
    p.a1 = 2.0 * (VDIS[0] + VDIS[3]);
    p.b1 = 2.0 * (VDIS[1] + VDIS[4]);
    p.a2 = 2.0 * VDIS[3];
    p.b2 = 2.0 * VDIS[4];
    p.t2 = VDIS[5];
    p.GIRO = VDIS[6];
    p.HT = p.t1 + p.t2;
    p.LANC =
        p.TANCL == "TOTAL" ? (p.HSOBRE + p.HT - p.RBASE) / std::cos(p.ANGXZ) / std::cos(p.ANGYZ) : p.LANCMIN;
}

// FO_CIM2 = Funcion Objetivo, CIM2: FCOSTE x (concrete + excavation + anchorage + compaction + formwork).
//   objetivo [out] the weighted cost of the working geometry, uc
void FO_CIM2(double& objetivo) { objetivo = costes().ponderado; }

// RE_CIM2 = REsultados, CIM2: the objective with the results report.
//   objetivo  [out] the weighted cost, uc
//   orden     [in]  the processor's order counter (not used)
//   impresion [in]  print level: the report at 1, 3 and 4
//   unidad    [in]  the listing unit (nothing written when 0 or less)
void RE_CIM2(double& objetivo, int /*orden*/, int impresion, int unidad) {
    const Costes c = costes();
    objetivo = c.ponderado;
    if ((impresion != 1 && impresion != 3 && impresion != 4) || unidad <= 0) return;
    const ProblemaCim2& p = problema_cim2;
    int lineas = 0;
    store::CABPAG(unidad, lineas, 0);
    escribe(unidad, "");
    escribe(unidad, "  RESULTADOS CIMENTACION ESCALONADA (CIM2)");
    escribe(unidad, "  " + std::string(40, '='));
    escribe(unidad, "");
    auto fila = [&](std::string_view etiqueta, int ancho, double v, int w, std::string_view ud) {
        std::string s(etiqueta);
        s.resize(static_cast<std::size_t>(ancho), ' ');
        escribe(unidad, "  " + s + f(v, w) + std::string(ud));
    };
    fila("Longitud escalón inferior (a1)", 38, p.a1, 10, " m");
    fila("Anchura escalón inferior  (b1)", 38, p.b1, 10, " m");
    fila("Altura escalón inferior   (t1)", 38, p.t1, 10, " m");
    fila("Longitud escalón superior (a2)", 38, p.a2, 10, " m");
    fila("Anchura escalón superior  (b2)", 38, p.b2, 10, " m");
    fila("Altura escalón superior   (t2)", 38, p.t2, 10, " m");
    fila("Giro cimentación          (alfa)", 38, p.GIRO, 10, " rad.");
    escribe(unidad, "");
    fila("Volumen de hormigón", 36, c.Vh, 12, " m3");
    fila("Volumen de excavación", 36, c.Ve, 12, " m3");
    fila("Metros de anclaje", 36, p.LANC, 12, " m");
    fila("Volumen de compactación", 36, c.Vc, 12, " m3");
    fila("Superficie de encofrado", 36, c.S, 12, " m2");
    fila("Coste del Hormigón", 36, c.hormigon, 12, " uc");
    fila("Coste de la excavación", 36, c.excavacion, 12, " uc");
    fila("Coste del anclaje", 36, c.anclaje, 12, " uc");
    fila("Coste de la compactación", 36, c.compactacion, 12, " uc");
    fila("Coste del encofrado", 36, c.encofrado, 12, " uc");
    fila("Coste Total", 36, c.total, 12, " uc");
    fila("Coste Total Ponderado", 36, c.ponderado, 12, " uc");
}

// RS_CIM2 = RestriccioneS, CIM2: the restriction values of the working geometry.
//   nrest     [in]     restrictions declared (23 + 4 per case, or 27 grouped)
//   IRES      [in]     marks, nrest: restriction k is computed only when IRES(k) > 0
//   REST      [in,out] values, nrest: the computed ones written, the others as they were
//   impresion [in]     print level: the report at 1 and 3
//   unidad    [in]     the listing unit (nothing written when 0 or less)
// Blocks:  reads the data and working geometry of ProblemaCim2; writes Ph, Pt, Pta, Fv, CCOMPT, CCOMCO.
// Notes:   with AGRUP "SI" the four values of each case go to 24..27, each the smallest over the cases.
//          FVAR other than "LINEAL"/"CONST.", or TTERR other than "COHESI"/"NOCOHE" when a pressure is
//          wanted: the error on the listing unit and ERRIRR "RS_CIM2"; the evaluation ends there.
void RS_CIM2(int nrest, std::span<const std::int32_t> IRES, std::span<double> REST, int impresion,
             int unidad) {
    VERIFICA(nrest == numero_restricciones_cim2() && IRES.size() >= static_cast<std::size_t>(nrest) &&
                 REST.size() >= static_cast<std::size_t>(nrest),
             "the restriction arrays hold the footing's restrictions");
    RestriccionesCim2 r{problema_cim2, IRES, REST, impresion, unidad};
    r.titulo();
    r.pesos();
    r.esbelteces();
    r.vuelos();
    r.cotas();
    r.relaciones();
    r.anclajes();
    r.canto_anclaje();
    if (!r.coeficientes_terreno()) return;
    r.casos_de_carga();
}

// EV_CIM2 = EValuacion, CIM2: the evaluation entry of the stepped footing.
//   e [in,out] the evaluation order (control::EvaluacionProblema): the design, the request switches and
//              the arrays; FOBJ(1) receives the objective when `objetivo` is set, REST the wanted values
//              when `restricciones` is set.
// Blocks:  writes the working geometry and check quantities of ProblemaCim2.
// Notes:   derivative requests are left unanswered (their marks stay positive), so that the optimiser
//          takes them from finite differences. Nothing is written when neither the objective nor the
//          restrictions are asked for. A failure (an unknown soil type or variation form) ends in ERRIRR.
void EV_CIM2(control::EvaluacionProblema& e) {
    GEO_CIM2(e.nvar, e.VDIS);
    if (e.objetivo) {
        VERIFICA(!e.FOBJ.empty(), "FOBJ holds the objective");
        RE_CIM2(e.FOBJ[0], e.orden, e.impresion, e.unidad);
    }
    if (e.restricciones) RS_CIM2(e.nrest, e.IRES, e.REST, e.impresion, e.unidad);
}

}  // namespace problems
