// cim5_restricciones.cpp: the restriction values of one design of the tower-leg footings "CIM5": the 39
// design restrictions (no interference of the legs, plan limits, side ratios, minimum sizes from the
// covers and the anchorage, validity of the pull-out theory, steel ratios, minimum tension steel), then
// per load record the loads turned to the footing's axes, the weights, earth cone and passive pressures,
// the soil pressures under the base and the soil, kern and overturning restrictions, before the
// reinforced-concrete checks of cim5_hormigon.cpp. Called by EV_CIM5; calls MINACUM, the listing edits.
// Blocks: reads DatosCIM5, CargasCIM5, GeometriaCIM5; ControlProblema.SISUNI is "mkp " during the pass.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/fileio/fileio.h"
#include "problems/internal.h"
#include "store/pi.h"

namespace problems {

namespace {

constexpr double kMinimo = 1e-14;       // floor of divisors that the design may make zero
constexpr double kGrado = 0.017453293;  // pi/180 as the program stores it
using store::kPiSeisDecimales;          // pi of the earth-cone volume
constexpr double kAceroMinimo = 0.04;   // minimum tension steel: Us >= 0.04 Uc
const std::string kNoConsiderada = "No considerada ";

// x, or the floor 1e-14 with x's sign when x is smaller in magnitude.
double no_nulo(double x) { return std::fabs(x) >= kMinimo ? x : (x < 0.0 ? -kMinimo : kMinimo); }

std::string f(double v, int w, int d) { return f_cim5(v, w, d); }
std::string e(double v, int w, int d) { return e_cim5(v, w, d); }

// The concrete checks work in the unit system of the model; CIM5 is in metres and kiloponds.
class SistemaMkp {
  public:
    SistemaMkp() : previo_(store::control_problema.SISUNI) { store::control_problema.SISUNI = "mkp"; }
    ~SistemaMkp() { store::control_problema.SISUNI = previo_; }
    SistemaMkp(const SistemaMkp&) = delete;
    SistemaMkp& operator=(const SistemaMkp&) = delete;

  private:
    store::Texto<4> previo_;
};

// The quantities of the design that every record uses.
struct Comunes {
    double V1, V2, V3, V4;         // plate, step, buried shaft, pedestal above ground, m3
    double P1, P2, P3, P4, Pc;     // their weights and the sum, kp
    double Vt, Vs, Pt;             // earth cone, its submerged part, m3; its weight, kp
    std::array<double, 3> Eb, Ea;  // passive resultants on the faces resisting x and y, kp
    double Fciz, Fe;               // cohesion and total pull-out resistance, kp
};

Comunes comunes() {
    const DatosCIM5& p = datos_cim5;
    const GeometriaCIM5& g = geometria_cim5;
    Comunes c{};
    const double a1 = g.A1, b1 = g.B1, t1 = g.T1, a2 = g.A2, b2 = g.B2, t2 = g.T2, a3 = g.A3, b3 = g.B3,
                 t3 = g.T3, H = g.TTOT, nf = p.NFREA, gh = p.PEH, ghs = p.PEHSUM;
    c.V1 = a1 * b1 * t1;
    c.V2 = a2 * b2 * t2;
    c.V3 = a3 * b3 * t3;
    c.V4 = (p.HSOBRE + p.HPIRAM / 3.0) * a3 * b3;
    if (H <= nf) {
        c.P1 = gh * c.V1;
        c.P2 = gh * c.V2;
        c.P3 = gh * c.V3;
    } else if (nf >= H - t1) {
        c.P1 = ((H - nf) * ghs + (nf - (H - t1)) * gh) * c.V1 / no_nulo(t1);
        c.P2 = gh * c.V2;
        c.P3 = gh * c.V3;
    } else if (nf >= t3) {
        c.P1 = ghs * c.V1;
        c.P2 = ((H - t1 - nf) * ghs + (nf - t3) * gh) * c.V2 / no_nulo(t2);
        c.P3 = gh * c.V3;
    } else {
        c.P1 = ghs * c.V1;
        c.P2 = ghs * c.V2;
        c.P3 = (nf * gh + (t3 - nf) * ghs) * c.V3 / no_nulo(t3);
    }
    c.P4 = gh * c.V4;
    c.Pc = c.P1 + c.P2 + c.P3 + c.P4;
    // The earth cone over the base (HTOT) or over the plate.
    const double tc = std::tan(p.ANGCONO * kGrado);
    const bool total = p.HCONO == "HTOT";
    const double h = total ? H : H - t1;
    const auto cono = [&](double altura, double radio) {
        return altura * a1 * b1 + (a1 + b1) * altura * radio +
               kPiSeisDecimales * radio * radio * altura / 3.0;
    };
    c.Vt = cono(h, h * tc) - (total ? c.V1 + c.V2 + c.V3 : c.V2 + c.V3);
    c.Vs = 0.0;
    if (!(H <= nf || nf >= H - t1)) {
        const double d = H - t1 - nf, ec = (H - t1) * tc;
        const double fuste = nf >= t3 ? 0.0 : (t3 - nf) * c.V3 / no_nulo(t3);
        if (nf >= t3)
            c.Vs = total ? cono(H - nf, H * tc) - (d * c.V2 / no_nulo(t2) + c.V1)
                         : cono(d, ec) - d * c.V2 / no_nulo(t2);
        else
            c.Vs = total ? cono(H - nf, H * tc) - (fuste + c.V1 + c.V2) : cono(d, ec) - (fuste + c.V2);
    }
    c.Pt = c.Vs * p.PETSUM + (c.Vt - c.Vs) * p.PET;
    // Rankine's passive pressure, 1/2 gamma Kp t^2 per unit width.
    const double tp = std::tan((0.5 * p.FI + 45.0) * kGrado);
    const double k = 0.5 * p.PET * tp * tp;
    const std::array<double, 3> t{t1, t2, t3}, a{a1, a2, a3}, b{b1, b2, b3};
    for (std::size_t i = 0; i < 3; ++i) {
        c.Eb[i] = k * t[i] * t[i] * b[i];
        c.Ea[i] = k * t[i] * t[i] * a[i];
    }
    c.Fciz = p.TIPTER == "ARCILLAS" ? 2.0 * p.COH * (a1 + b1) * H : 0.0;
    c.Fe = c.Fciz + c.Pt + c.Pc;
    return c;
}

// --- First stage: restrictions 1 to 39 ---

// Minimum sizes of plate, step and shaft from the covers and the anchorage (17..22), in plane xz (ancho
// wxz, angle beta xz, alpha xz, offset X0) or yz.
struct Plano {
    double w, beta, alfa, origen, rp, re, rf;
};
std::array<double, 3> minimos(const Plano& q) {
    const DatosCIM5& p = datos_cim5;
    const GeometriaCIM5& g = geometria_cim5;
    const bool total = p.TIPANC == "TOTAL";
    const double tb = std::tan(q.beta), ta = std::tan(q.alfa), L = p.LANCMIN;
    const double d = g.TTOT + p.HSOBRE + p.HPIRAM;
    const double e1 = total ? (p.Z0 + d - p.RMBASE) * tb - d * ta - q.origen + q.rp
                            : L * std::sin(q.beta) + p.Z0 * tb - d * ta + q.rp - q.origen;
    const double D2 = p.HSOBRE + p.HPIRAM + g.T2 + g.T3, E2 = D2 + p.Z0;
    const double e2 =
        total ? E2 * tb - D2 * ta : std::min(L * std::sin(q.beta) + p.Z0 * tb - D2 * tb, E2 * tb - D2 * ta);
    const double D3 = p.HSOBRE + p.HPIRAM + g.T3, E3 = D3 + p.Z0;
    const double e3 =
        total ? E3 * tb - D3 * ta
              : std::min(L * std::sin(q.beta) + p.Z0 * tb - L * std::cos(q.beta) * ta, E3 * tb - D3 * ta);
    return {q.w + 2.0 * e1, q.w + 2.0 * (e2 - q.origen + q.re), q.w + 2.0 * (e3 - q.origen + q.rf)};
}

// The geometric ratio rule of 25..29.
double cuantia_geometrica(double wg, double wmin) {
    if (wg > 0.0) return 1.0 - wmin / wg;
    return wmin > 0.0 ? wg / wmin - 1.0 : 1.0;
}

void primera_etapa(const SalidaCim5& s, double fcd, double fyd) {
    const DatosCIM5& p = datos_cim5;
    const GeometriaCIM5& g = geometria_cim5;
    const CargasCIM5& c = cargas_cim5;
    const double a1 = g.A1, b1 = g.B1, t1 = g.T1, a2 = g.A2, b2 = g.B2, t2 = g.T2, a3 = g.A3, b3 = g.B3,
                 H = g.TTOT;
    const auto pon = [&](int k, double v, std::string_view titulo,
                         std::initializer_list<std::string> lineas) {
        if (!s.quiere(k)) return;
        s.pon(k, v);
        s.titulo(k, titulo);
        for (const std::string& l : lineas) s.linea(l);
    };
    // 1, 2: the footings of neighbouring legs do not interfere.
    const double alto = H + p.HSOBRE + p.HPIRAM, ct = std::cos(g.TETA), st = std::sin(g.TETA);
    const double sact_x = 2.0 * (alto * std::tan(g.ALFXZ) * ct + p.X0) + p.LADOA0, smin_x = a1 * ct + b1 * st;
    const double sact_y = 2.0 * (alto * std::tan(g.ALFYZ) * ct + p.Y0) + p.LADOB0, smin_y = a1 * st + b1 * ct;
    pon(1, 1.0 - smin_x / no_nulo(sact_x), ". Condición de no interferencia eje x",
        {"   Smín =" + f(smin_x, 7, 3) + " m    Sact =" + f(sact_x, 7, 3) + " m"});
    pon(2, 1.0 - smin_y / no_nulo(sact_y), ". Condición de no interferencia eje y",
        {"   Smín =" + f(smin_y, 7, 3) + " m    Sact =" + f(sact_y, 7, 3) + " m"});
    // 3..10: plan limits of plate and step.
    const struct {
        double x, minimo, maximo;
        std::string_view n;
    } cotas[] = {{a1, p.A1MIN, p.A1MAX, "a1"},
                 {b1, p.B1MIN, p.B1MAX, "b1"},
                 {a2, p.A2MIN, p.A2MAX, "a2"},
                 {b2, p.B2MIN, p.B2MAX, "b2"}};
    for (int i = 0; i < 4; ++i) {
        const auto& q = cotas[i];
        const std::string n(q.n);
        pon(3 + 2 * i, 1.0 - q.minimo / no_nulo(q.x), ". Condición  " + n + " >= " + n + "mín",
            {"   " + n + "-" + n + "mín =" + f(q.x - q.minimo, 7, 3)});
        pon(4 + 2 * i, 1.0 - q.x / no_nulo(q.maximo), ". Condición  " + n + " <= " + n + "máx",
            {"   " + n + "máx - " + n + " =" + f(q.maximo - q.x, 7, 3)});
    }
    // 11..16: side ratios.
    const struct {
        double a, b, rmax, rmin;
        std::string_view n, titulo_max, titulo_min;
    } relaciones[] = {{a1, b1, p.R1MAX, p.R1MIN, "a1/b1", ": Condición  a1/b1 <= ", ": Condición a1/b1= "},
                      {a2, b2, p.R2MAX, p.R2MIN, "a2/b2", ": Condición  a2/b2 <=", ": Condición  a2/b2 >="},
                      {a3, b3, p.R3MAX, p.R3MIN, "a3/b3", ": Condición  a3/b3 <=", ": Condición  a3/b3 >="}};
    for (int i = 0; i < 3; ++i) {
        const auto& r = relaciones[i];
        const std::string valor = "   " + std::string(r.n) + " =" + f(r.a / no_nulo(r.b), 7, 3);
        pon(11 + 2 * i, r.b * r.rmax / no_nulo(r.a) - 1.0, std::string(r.titulo_max) + f(r.rmax, 7, 3),
            {valor});
        pon(12 + 2 * i, 1.0 - r.b * r.rmin / no_nulo(r.a), std::string(r.titulo_min) + f(r.rmin, 7, 3),
            {valor});
    }
    // 17..22: minimum sizes from the covers and the anchorage.
    const auto xz = minimos({p.ANCHXZ, p.ANGAXZ, g.ALFXZ, p.X0, p.RMPLA, p.RMESA, p.RMFUA});
    const auto yz = minimos({p.ANCHYZ, p.ANGAYZ, g.ALFYZ, p.Y0, p.RMPLB, p.RMESB, p.RMFUB});
    const struct {
        double lado, minimo;
        std::string_view n, igual;
    } recubrimientos[] = {{a1, xz[0], "a1min", " = "}, {b1, yz[0], "b1min", " ="},
                          {a2, xz[1], "a2min", " ="},  {b2, yz[1], "b2min", " ="},
                          {a3, xz[2], "a3min", " ="},  {b3, yz[2], "b3min", " ="}};
    for (int i = 0; i < 6; ++i) {
        const auto& r = recubrimientos[i];
        pon(17 + i, 1.0 - r.minimo / no_nulo(r.lado),
            ": Condición " + std::string(r.n) + " por recubrimiento",
            {"   " + std::string(r.n) + std::string(r.igual) + f(r.minimo, 6, 3) + " m."});
    }
    // 23: depth for the minimum anchorage; 24: validity of the pull-out theory in sands.
    const double tmin = p.LANCMIN * std::cos(p.ANGAYZ) * std::cos(p.ANGAXZ) - p.HSOBRE + p.RMBASE;
    pon(23, 1.0 - tmin / no_nulo(H), ": Condición tmín por anclaje mínimo",
        {"   tmin lados a y b =" + f(tmin, 6, 3) + " m."});
    pon(24, p.TIPTER == "ARENAS" ? 1.0 - 0.25 * H : 1.0,
        ": Condición validez teoría arrancamiento (t <= 4 m)", {"   t =" + f(H, 10, 3) + " m."});
    // 25..29: geometric steel ratios.
    const struct {
        double wg, wmin;
        std::string_view titulo;
    } cuantias[] = {
        {(g.ASPSB + g.ASPIB) / no_nulo(a1 * t1), p.CGPLA,
         ": Cuantía geométrica mínima placa base (sección plano xz)"},
        {(g.ASPSA + g.ASPIA) / no_nulo(b1 * t1), p.CGPLA,
         ": Cuantía geométrica mínima placa base (sección plano yz)"},
        {g.ASEB / no_nulo(t2 * a2), p.CGESC, ": Cuantía geométrica mínima escalón (sección plano xz)"},
        {g.ASEA / no_nulo(t2 * b2), p.CGESC, ": Cuantía geométrica mínima escalón (sección plano yz)"},
        {g.ASLF / no_nulo(a3 * b3), p.CGFUS, ": Cuantía geométrica mínima fuste"}};
    for (int i = 0; i < 5; ++i) {
        const auto& q = cuantias[i];
        pon(25 + i, cuantia_geometrica(q.wg, q.wmin), q.titulo,
            {"   wg =" + f(q.wg, 10, 6) + "   wg(mín) =" + f(q.wmin, 10, 6)});
    }
    // 30: the steel's share of the shaft's strength.
    const double Uc = a3 * b3 * fcd, Us = fyd * g.ASLF;
    pon(30, 1.0 - Us / no_nulo(Uc), ": Aportación máxima acero en el fuste ",
        {"   Uc =" + f(Uc, 10, 3) + "   Us =" + f(Us, 10, 3)});
    // 31..33: the bars of the two directions of a layer within 1:5.
    const struct {
        double A, B;
        std::string_view titulo, na, nb;
    } capas[] = {
        {g.ASPIA, g.ASPIB, ": Relación armaduras longitudinales inferiores placa base", "Aa1i", "Ab1i"},
        {g.ASPSA, g.ASPSB, ": Relación armaduras longitudinales superiores placa base", "Aa1s", "Ab1s"},
        {g.ASEA, g.ASEB, ": Relación armaduras longitudinales superiores escalón", "Aa2s", "Ab2s"}};
    for (int i = 0; i < 3; ++i) {
        const auto& q = capas[i];
        const std::string na(q.na), nb(q.nb);
        pon(31 + i, 1.0 - 0.2 * std::max(q.A, q.B) / std::max(std::min(q.A, q.B), kMinimo), q.titulo,
            {"   " + na + "/" + nb + " =" + f(q.A / std::max(q.B, kMinimo), 10, 6) + "   " + nb + "/" + na +
             " =" + f(q.B / std::max(q.A, kMinimo), 10, 6)});
    }
    // 34..39: minimum tension steel of the layers that some record puts in tension.
    bool traccion = false, compresion = false;
    for (int k = 0; k < c.NCASOS; ++k) {
        const double Fz = c.FCAR[static_cast<std::size_t>(k)][2];
        traccion = traccion || Fz > 0.0;
        compresion = compresion || Fz <= 0.0;
    }
    const struct {
        double A, Uc;
        bool aplica;
        std::string_view titulo;
    } minimas[] = {{g.ASPIA, t1 * b1 * fcd, compresion,
                    ": Cuantía mínima tracción armadura inferior placa base paralela lado a"},
                   {g.ASPIB, t1 * a1 * fcd, compresion,
                    ": Cuantía mínima tracción armadura inferior placa base paralela lado b"},
                   {g.ASPSA, t1 * b1 * fcd, traccion,
                    ": Cuantía mínima tracción armadura superior placa base paralela lado a"},
                   {g.ASPSB, t1 * a1 * fcd, traccion,
                    ": Cuantía mínima tracción armadura superior placa base paralela lado b"},
                   {g.ASEA, t2 * b2 * fcd, traccion,
                    ": Cuantía mínima tracción armadura superior escalón paralela lado a"},
                   {g.ASEB, t2 * a2 * fcd, traccion,
                    ": Cuantía mínima tracción armadura superior escalón paralela lado b"}};
    for (int i = 0; i < 6; ++i) {
        const auto& q = minimas[i];
        const double us = q.A * fyd;
        // alfa falls linearly from 1 at us = 0.04 Uc to 0 at 0.12 Uc, so that the value rises through 0 on
        // the rule's boundary without a jump to 1 that finite differences would turn into a false slope.
        const double alfa = q.aplica ? std::max(0.0, 1.5 - 12.5 * us / no_nulo(q.Uc)) : 0.0;
        pon(34 + i, 1.0 - alfa, q.titulo,
            {"   Us =" + f(us, 10, 3) + "   0.04*Uc =" + f(kAceroMinimo * q.Uc, 10, 3) +
             "   alfa =" + f(alfa, 10, 6)});
    }
}

// --- Second stage: per record ---

// The passive reactions of the three parts against a horizontal force H along one axis, with the
// resultants E of the faces that resist that direction (Eb along x, Ea along y). The soil's resistance in
// that direction is T = kpas (E1 + E2 + E3); up to it the parts answer H in full, each in proportion to its
// resultant, so that the reactions and H are in equilibrium; beyond it each gives its share of T.
std::array<double, 3> reacciones_pasivas(double H, const std::array<double, 3>& E, double kpas) {
    std::array<double, 3> r{};
    const double suma = E[0] + E[1] + E[2], T = kpas * suma;
    if (T <= kMinimo || suma <= kMinimo) return r;
    const double resistida = std::clamp(H, -T, T);
    for (std::size_t i = 0; i < 3; ++i) r[i] = -resistida * E[i] / suma;
    return r;
}

// Overturning in one plane: a the plate's side in it, tan of the shaft's angle, Fh the horizontal force
// with its reactions E, M the moment; `invertido` when a positive M turns about the other edge (yz).
double vuelco(int k, const SalidaCim5& s, const RegistroCim5& r, const Comunes& c, double a, double tana,
              double Fh, const std::array<double, 3>& E, double M, bool invertido, std::string_view titulo) {
    const DatosCIM5& p = datos_cim5;
    const GeometriaCIM5& g = geometria_cim5;
    const double t1 = g.T1, t2 = g.T2, t3 = g.T3, h0 = p.HSOBRE + g.TTOT + p.HPIRAM;
    const double Cx = (t1 + t2 + (t3 + p.HSOBRE) / 2.0) * tana, C2 = t1 * tana;
    double Mesta = (c.P3 + c.P4) * (a / 2.0 - Cx) + a * (c.Pt + c.P1) / 2.0 + (a / 2.0 - C2) * c.P2;
    double Mestb = (c.P3 + c.P4) * (a / 2.0 + Cx) + a * (c.Pt + c.P1) / 2.0 + (a / 2.0 + C2) * c.P2;
    double Mdesa = 0.0, Mdesb = 0.0;
    const double Mh = h0 * Fh + t1 * E[0] / 3.0 + (t1 + t2 / 3.0) * E[1] + (t1 + t2 + t3 / 3.0) * E[2];
    if (Fh >= 0.0) {
        Mdesa += Mh;
        Mestb += Mh;
    } else {
        Mdesb -= Mh;
        Mesta -= Mh;
    }
    const double e = h0 * tana;
    if (r.Fz >= 0.0) {
        Mdesa += r.Fz * (a / 2.0 - e);
        Mdesb += r.Fz * (a / 2.0 + e);
    } else {
        Mestb -= r.Fz * (a / 2.0 + e);
        Mesta -= r.Fz * (a / 2.0 - e);
    }
    if (!invertido) {  // xz: a positive M'y adds to Mdesa and Mestb
        if (M >= 0.0) {
            Mdesa += M;
            Mestb += M;
        } else {
            Mdesb -= M;
            Mesta -= M;
        }
    } else if (M >= 0.0) {  // yz: a positive M'x adds to Mdesb and Mesta
        Mdesb += M;
        Mesta += M;
    } else {
        Mdesa -= M;
        Mestb -= M;
    }
    const double Cv = r.Fz >= 0.0 ? p.CSVARR : p.CSVCOM;
    const double valor =
        Mesta <= 0.0 || Mestb <= 0.0 ? -1.0 : 1.0 - Cv * std::max(Mdesb / Mestb, Mdesa / Mesta);
    if (s.quiere(k)) {
        s.pon(k, valor);
        s.titulo(k, std::string(titulo) + std::string(r.etiqueta));
        const double da = std::max(Mdesa, kMinimo), db = std::max(Mdesb, kMinimo);
        s.linea("  Mesta =" + f(Mesta, 10, 0) + " Kp m   Mdesa=" + f(da, 10, 0) + " Kp m");
        s.linea("  Mestb =" + f(Mestb, 10, 0) + " Kp m   Mdesb=" + f(db, 10, 0) + " Kp m");
        s.linea("  Csv =" + f(std::min(Mesta / da, Mestb / db), 10, 3));
    }
    return valor;
}

void registro(int k, const SalidaCim5& s, const Comunes& c) {
    const DatosCIM5& p = datos_cim5;
    const GeometriaCIM5& g = geometria_cim5;
    const auto& F = cargas_cim5.FCAR[static_cast<std::size_t>(k - 1)];
    const double a1 = g.A1, b1 = g.B1, t1 = g.T1, t2 = g.T2, t3 = g.T3, H = g.TTOT;
    RegistroCim5 r;
    r.base = kRestriccionesFijasCim5 + (p.AGRUP == "SI" ? 0 : kRestriccionesRegistroCim5 * (k - 1));
    // The loads in the footing's axes, the moments carried from the anchor point to the pedestal.
    const double ct = std::cos(g.TETA), st = std::sin(g.TETA);
    r.Fz = F[2];
    r.Fx = F[0] * ct + F[1] * st;
    r.Fy = F[1] * ct - F[0] * st;
    r.Mx = (F[3] * ct + F[4] * st) - p.Z0 * r.Fy + p.Y0 * r.Fz;
    r.My = (F[4] * ct - F[3] * st) + p.Z0 * r.Fx - p.X0 * r.Fz;
    r.Mz = F[5] - p.Y0 * r.Fx + p.X0 * r.Fy;
    if (s.informe) {
        s.linea("");
        s.linea("Fuerzas y momentos en la peana. Carga " + fileio::edita_i(k, 3));
        s.linea("Fx=" + f(r.Fx, 10, 0) + " Kp  Fy=" + f(r.Fy, 10, 0) + " Kp   Fz=" + f(r.Fz, 10, 0) + " Kp");
        s.linea("Mx=" + f(r.Mx, 10, 0) + " Kpm Fy=" + f(r.My, 10, 0) + " Kpm  Mz=" + f(r.Mz, 10, 0) + " Kpm");
    }
    r.Ex = reacciones_pasivas(r.Fx, c.Eb, p.KPAS);
    r.Ey = reacciones_pasivas(r.Fy, c.Ea, p.KPAS);
    r.arranque = r.Fz > 0.0;
    r.etiqueta = r.arranque ? "Arrancamiento  " : "Compresión     ";
    const double tax = std::tan(g.ALFXZ), tay = std::tan(g.ALFYZ), gh = p.PEH;
    double Mxb = 0.0, Myb = 0.0;
    if (r.arranque) {
        r.Sarr = (r.Fz - (c.P3 + c.P4)) / std::max(a1 * b1 - g.A3 * g.B3, kMinimo);
    } else {
        const double h0 = p.HSOBRE + H + p.HPIRAM, brazo = t1 + t2 + (t3 + p.HSOBRE) / 2.0;
        Mxb = r.Mx - r.Fy * h0 - t1 * r.Ey[0] / 3.0 - (t1 + t2 / 3.0) * r.Ey[1] -
              (t1 + t2 + t3 / 3.0) * r.Ey[2] + r.Fz * h0 * tay - t1 * gh * c.V2 * tay -
              brazo * gh * (c.V3 + c.V4) * tay;
        Myb = r.My + r.Fx * h0 + t1 * r.Ex[0] / 3.0 + (t1 + t2 / 3.0) * r.Ex[1] +
              (t1 + t2 + t3 / 3.0) * r.Ex[2] - r.Fz * h0 * tax + t1 * gh * c.V2 * tax +
              brazo * gh * (c.V3 + c.V4) * tax;
        const double s0 = -r.Fz / no_nulo(a1 * b1), Wx = no_nulo(a1 * b1 * b1 / 6.0),
                     Wy = no_nulo(b1 * a1 * a1 / 6.0);
        r.St = {s0 - Mxb / Wx + Myb / Wy, s0 - Mxb / Wx - Myb / Wy, s0 + Mxb / Wx - Myb / Wy,
                s0 + Mxb / Wx + Myb / Wy};
        const bool negativa = std::any_of(r.St.begin(), r.St.end(), [](double x) { return x < 0.0; });
        if (p.METPRES == "AREAEF" || (negativa && !(p.METPRES == "NUCLEO"))) {
            const auto excentricidad = [&](double M) {
                return M == 0.0 ? 0.0 : std::fabs(M) / std::max(std::fabs(r.Fz), kMinimo);
            };
            const double ap = a1 - 2.0 * excentricidad(Myb), bp = b1 - 2.0 * excentricidad(Mxb);
            if (ap > kMinimo && bp > kMinimo) {
                r.St.fill(-r.Fz / (ap * bp));
            } else {
                // The effective area vanishes: the edge it shrinks to carries the load on a vanishing area.
                if (ap <= kMinimo) r.St[0] = r.St[3] = -r.Fz / kMinimo;
                if (bp <= kMinimo) r.St[1] = r.St[2] = -r.Fz / kMinimo;
            }
        }
        const double y1 = (r.St[0] + r.St[1]) / 2.0, y2 = (r.St[2] + r.St[3]) / 2.0;
        const double x1 = (r.St[0] + r.St[3]) / 2.0, x2 = (r.St[1] + r.St[2]) / 2.0;
        r.Smin_y = std::min(y1, y2);
        r.Smax_y = std::max(y1, y2);
        r.Smin_x = std::min(x1, x2);
        r.Smax_x = std::max(x1, x2);
    }
    // base + 1: soil pressure, or pull-out.
    if (const int n = r.base + 1; s.quiere(n)) {
        if (r.arranque) {
            s.pon(n, 1.0 - r.Fz * p.CSARR / no_nulo(c.Fe));
            s.titulo(n, ": Arrancamiento");
            s.linea("   Pc =" + f(c.Pc, 10, 3) + " Kp   Pt =" + f(c.Pt, 10, 3) + " Kp" +
                    "   Fciz =" + f(c.Fciz, 10, 3));
            s.linea("   Fa =" + f(r.Fz, 10, 3) + " Kp   Fe =" + f(c.Fe, 10, 3) + " Kp");
            s.linea("   Csa (Fe/Fa) = " + e(c.Fe / std::fabs(r.Fz), 11, 4));
        } else {
            const double Spcim = c.Pc / no_nulo(a1 * b1);
            const double Smax = Spcim + *std::max_element(r.St.begin(), r.St.end());
            s.pon(n, 1.0 - p.CSCOM * Smax / no_nulo(p.SADM));
            s.titulo(n, ": Compresión (presiones sin mayorar)");
            const double Simp = Smax == 0.0 ? 1.0 : Smax;
            s.linea("  Spcim=" + e(Spcim, 12, 5) + " Kp/m2");
            s.linea("  St1 =" + e(r.St[0] + Spcim, 12, 5) + "  St2 =" + e(r.St[1] + Spcim, 12, 5) + " Kp/m2");
            s.linea("  St3 =" + e(r.St[2] + Spcim, 12, 5) + "  St4 =" + e(r.St[3] + Spcim, 12, 5) + " Kp/m2" +
                    "  " + "  Smáx =" + e(Simp, 12, 5) + "  Kp/m2");
            s.linea("  Csc (Sadm/Smáx) =" + e(p.SADM / Simp, 11, 4));
        }
    }
    // base + 2: the compressive load within the kern.
    if (const int n = r.base + 2; s.quiere(n)) {
        if (r.Fz < 0.0) {
            const double Fv = no_nulo(r.Fz - c.Pc - c.Pt);
            const double ex = std::fabs(Myb / Fv), ey = std::fabs(Mxb / Fv),
                         Ea = std::sqrt(ex * ex + ey * ey);
            double Emx = 0.0, Emy = 0.0, Enc = 1.0;
            if (ex == 0.0 && ey != 0.0) {
                Emy = b1 / 6.0;
                Enc = b1 / 6.0;
            } else if (ey == 0.0 && ex != 0.0) {
                Emx = a1 / 6.0;
                Enc = a1 / 6.0;
            } else if (ex != 0.0) {
                Emx = b1 / (ey / ex + b1 / no_nulo(a1)) / 6.0;
                Emy = a1 / (ex / ey + a1 / no_nulo(b1)) / 6.0;
                Enc = std::sqrt(Emx * Emx + Emy * Emy);
            }
            const double Emax = p.FEXCOM * Enc;
            s.pon(n, 1.0 - Ea / no_nulo(Emax));
            s.titulo(n, ": Restricción excentricidad carga comp.");
            s.linea("        (Excentricidades sin mayorar cargas)");
            s.linea("  Fvert (Fz+Pt+Pc) =" + f(Fv, 10, 0) + " Kp.");
            const double Eimp = Ea == 0.0 ? kMinimo : Ea;
            s.linea("  Ex    =" + f(ex, 6, 3) + " m.   Ey    =" + f(ey, 6, 3) + " m." + "  " +
                    "  Ea   =" + f(Eimp, 6, 3) + " m.");
            s.linea("  Emáxx =" + f(Emx, 6, 3) + " m.   Emáxy =" + f(Emy, 6, 3) + " m." + "  " +
                    "  Enc  =" + f(Enc, 6, 3) + " m.");
            s.linea("  Emáx  =" + f(Emax, 6, 3) + " m.   Cse (Emáx/Ea) =" + e(Emax / Eimp, 11, 4));
        } else {
            s.pon(n, 1.0);
            s.titulo(n, ": Restricción nucleo central. " + kNoConsiderada);
        }
    }
    // base + 3, + 4: overturning in the two planes.
    static_cast<void>(
        vuelco(r.base + 3, s, r, c, a1, tax, r.Fx, r.Ex, r.My, false, ": Restricción Vuelco plano xz. "));
    static_cast<void>(
        vuelco(r.base + 4, s, r, c, b1, tay, r.Fy, r.Ey, r.Mx, true, ": Restricción Vuelco plano yz. "));
    comprobaciones_hormigon(r, s);
}

}  // namespace

std::string f_cim5(double v, int w, int d) { return fileio::edita_f(v, w, d); }
std::string e_cim5(double v, int w, int d) { return fileio::edita_e(v, w, d); }

void SalidaCim5::pon(int k, double v) const {
    double& r = REST[static_cast<std::size_t>(k - 1)];
    r = k > kRestriccionesFijasCim5 ? MINACUM(acumula, v, r) : v;
}

void SalidaCim5::linea(std::string_view texto) const {
    if (informe)
        static_cast<void>(
            fileio::escribe_registro(unidad, texto.empty() ? std::string() : "  " + std::string(texto)));
}

void SalidaCim5::titulo(int k, std::string_view texto) const {
    if (!informe) return;
    static_cast<void>(fileio::escribe_registro(unidad, ""));
    static_cast<void>(
        fileio::escribe_registro(unidad, "  R - " + fileio::edita_i(k, 4) + std::string(texto)));
}

// RS_CIM5 = RestriccioneS, CIM5: the restriction values of the working geometry.
//   nrest     [in]     restrictions declared (39 + 17 per record, or 56 grouped)
//   IRES      [in]     marks, nrest: restriction k is computed only when IRES(k) >= 1
//   REST      [in,out] values, nrest: the computed ones written, the others as they were
//   impresion [in]     print level: the report at 1 and 3
//   unidad    [in]     the listing unit (nothing written when 0 or less)
// Blocks:  reads DatosCIM5, CargasCIM5, GeometriaCIM5; ControlProblema.SISUNI "mkp " during the pass.
// Notes:   with AGRUP "SI" every record writes into 40..56, each keeping the smallest value (MINACUM).
//          A value whose divisor the design makes zero is formed with the divisor 1e-14 (its sign
//          kept); a stabilising moment not above zero gives the overturning value -1; a section check
//          given impossible data gives -1 with a warning (cim5_hormigon.cpp). Nothing here stops the run.
void RS_CIM5(int nrest, std::span<const std::int32_t> IRES, std::span<double> REST, int impresion,
             int unidad) {
    VERIFICA(nrest == numero_restricciones_cim5() && IRES.size() >= static_cast<std::size_t>(nrest) &&
                 REST.size() >= static_cast<std::size_t>(nrest),
             "the restriction arrays hold the footings' restrictions");
    const SistemaMkp mkp;
    SalidaCim5 s{IRES, REST, (impresion & ~2) == 1 && unidad > 0, unidad, 0};
    if (s.informe) {
        int lineas = 0;
        store::CABPAG(unidad, lineas, 0);
        s.linea("");
        s.linea("");
        s.linea("ANALISIS CIMENTACION CIM5");
        s.linea(std::string(26, '='));
    }
    const DatosCIM5& p = datos_cim5;
    const double fcd = p.FCK / no_nulo(p.GAMC), fyd = p.FYK / no_nulo(p.GAMS);
    primera_etapa(s, fcd, fyd);
    const Comunes c = comunes();
    const bool agrupa = p.AGRUP == "SI";
    for (int k = 1; k <= cargas_cim5.NCASOS; ++k) {
        s.acumula = agrupa && k > 1 ? 1 : 0;
        registro(k, s, c);
    }
}

}  // namespace problems
