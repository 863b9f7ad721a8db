// va10_evaluacion.cpp: the evaluation of one design of the welded plate girder "VA10": the girder and its
// stiffeners from the design variables, its cost-weighted weight, its section properties and internal
// forces, and its 35 restriction values (strength, deflection, lateral buckling, local buckling of the
// top flange, the bottom flange as a rigid stiffener, the stability of every web panel) with the
// girder's report. Called by the evaluation processor through EV_VA10 and by the drawing (GEOVA10,
// PESOVA10); calls the listing edits and the plate-buckling coefficients of the checks.
// Blocks: reads DatosVA10; writes GeometriaVA10.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "problems/internal.h"

namespace problems {

namespace {

constexpr int kSeccionesResistencia = 60;
constexpr double kDesfase = 1e-5;  // of the panel-end sections of ESFVA10's panel mode
constexpr double kPi2 = 9.869600294464002;
constexpr double kRaiz3 = 1.7320508075688772;

std::string f(double v, int w, int d) { return fileio::edita_f(v, w, d); }
std::string e(double v) { return fileio::edita_e(v, 13, 6); }
std::string pe(double v) { return fileio::edita_1pe(v, 13, 6); }
std::string rest(int k, double v, std::string_view igual = ") = ") {
    return "    rest(" + fileio::edita_i(k, 3) + std::string(igual) + f(v, 8, 5);
}
// A report line: 4 blanks, the label padded to `ancho`, the value and its unit.
void fila(int u, int ancho, std::string_view texto, const std::string& valor, std::string_view unidad) {
    ColumnaEco{4, ancho}.fila(u, texto, valor, unidad);
}
// A block title underlined with n "=".
void titulo(int u, std::string_view texto, int n) {
    escribe(u, "    " + std::string(texto));
    escribe(u, "    " + std::string(static_cast<std::size_t>(n), '='));
}

// Bending moment (kp cm) and shear (kp) of the factored loads at section x.
struct Esfuerzo {
    double M, V;
};
Esfuerzo esfuerzo(double Pd, double qd, double a, double DENTRE, double L, double x) {
    const double R = qd * L / 2.0 + Pd;
    Esfuerzo s{R * x - qd * x * x / 2.0, R - qd * x};
    for (const double xp : {a, a + DENTRE})
        if (x > xp) {
            s.V -= Pd;
            s.M -= Pd * (x - xp);
        }
    return s;
}

// The factored loads of the data.
double carga_puntual() { return datos_va10.PPUN * datos_va10.GAMQ; }
double carga_repartida() { return datos_va10.QREP * datos_va10.GAMG; }
Esfuerzo en(double x) {
    const DatosVA10& d = datos_va10;
    return esfuerzo(carga_puntual(), carga_repartida(), d.DCARGA, d.DENTRE, d.LVIGA, x);
}

// The forces at every section where the stresses of the factored loads can peak: the 60 equally spaced
// sections, mid-span, both sides of each point load (the shear jumps there), and each point of zero shear
// (largest moment) between the supports and the loads.
std::vector<Esfuerzo> secciones_criticas() {
    const DatosVA10& d = datos_va10;
    const double L = d.LVIGA, Pd = carga_puntual(), qd = carga_repartida();
    std::vector<Esfuerzo> r;
    for (int k = 0; k < kSeccionesResistencia; ++k) r.push_back(en(k * L / (kSeccionesResistencia - 1)));
    r.push_back(en(L / 2.0));
    const std::array<double, 2> cargas = {d.DCARGA, d.DCARGA + d.DENTRE};
    for (const double xp : cargas)
        if (xp >= 0.0 && xp <= L) {
            const Esfuerzo izquierda = en(xp);
            r.push_back(izquierda);
            r.push_back({izquierda.M, izquierda.V - Pd});
        }
    if (qd != 0.0) {
        const double R = qd * L / 2.0 + Pd;
        std::array<double, 4> tramos = {0.0, cargas[0], cargas[1], L};
        std::ranges::sort(tramos);
        for (int n = 0; n < 3; ++n) {
            const double x = (R - n * Pd) / qd;
            if (x > tramos[static_cast<std::size_t>(n)] && x < tramos[static_cast<std::size_t>(n) + 1])
                r.push_back(en(x));
        }
    }
    return r;
}

// The variable of number n (1-based) or, when n < 1, the value kept.
double variable(std::span<const double> VDIS, std::int32_t n, double guardado) {
    if (n < 1) return guardado;
    VERIFICA(static_cast<std::size_t>(n) <= VDIS.size(), "a variable number within the design");
    return VDIS[static_cast<std::size_t>(n - 1)];
}

// The part of a web panel that one restriction value covers.
enum class Tipo { comp, fsim, fspt };
constexpr std::string_view texto_tipo(Tipo t) {
    return t == Tipo::comp ? "COMP" : t == Tipo::fsim ? "FSIM" : "FSPT";
}

// The ratio psi = sigma_2 / sigma_1 of the bending stresses at the edges of a part of the web whose upper
// edge lies y_sup above the centroid and its lower edge y_inf (negative below it): the section's own
// distribution. A part wholly below the centroid is in tension; it is taken as in pure bending.
double psi_seccion(double y_sup, double y_inf) { return y_sup > 0.0 ? y_inf / y_sup : -1.0; }

// The stability check of one part of a web panel from xit to xft of height Hrec, by the plate checks'
// buckling coefficients (checks::coeficientes_abolladura) with psi from the section's stresses at the
// part's edges: the whole web (FSIM) from the top flange to the bottom one, the part above the
// longitudinal stiffener (COMP) and the part below it (FSPT).
struct Recuadro {
    double vk1 = 0, vk2 = 0, tenni = 0, tenti = 0;  // buckling coefficients and Euler-type critical stresses
    double tenn = 0, tent = 0, scomb = 0;           // stresses of the fifth section
    double scoir = 0, scoi = 0, valor = 0;          // its critical comparison stress, the governing one
};
Recuadro recuadro(Tipo tipo, double xit, double xft, double Hrec) {
    const DatosVA10& d = datos_va10;
    const GeometriaVA10& g = geometria_va10;
    Recuadro r;
    const double alfa = g.srt / Hrec;
    const double sigmaE = kPi2 * d.EVIGA / (12.0 * (1.0 - d.NUVIGA * d.NUVIGA)) * (g.e / Hrec) * (g.e / Hrec);
    const double alma_sup = g.ys - g.e1s, alma_inf = -(g.yi - g.e1i);  // the web's edges from the centroid
    const double psi = tipo == Tipo::comp   ? psi_seccion(alma_sup, alma_sup - g.HRL)
                       : tipo == Tipo::fsim ? psi_seccion(alma_sup, alma_inf)
                                            : psi_seccion(alma_sup - g.HRL, alma_inf);
    const checks::CoeficientesAbolladura k = checks::coeficientes_abolladura(psi, alfa);
    r.vk1 = k.sigma;
    r.vk2 = k.tau;
    r.tenni = r.vk1 * sigmaE;
    r.tenti = r.vk2 * sigmaE;
    const double mid = (xit + xft) / 2.0;
    const std::array<double, 5> x = {mid, xit, xft, std::min(xit + Hrec / 2.0, mid),
                                     std::max(xft - Hrec / 2.0, mid)};
    std::array<double, 5> scoi{};
    int mayor = 0;
    for (int i = 0; i < 5; ++i) {
        const Esfuerzo s = en(x[static_cast<std::size_t>(i)]);
        const double fibra = tipo == Tipo::fspt ? g.ys - g.HRL : g.ys;
        const double tenn = std::fabs(s.M) * fibra / g.Iy, tent = std::fabs(s.V) / (g.e * g.h);
        scoi[static_cast<std::size_t>(i)] =
            checks::tension_comparacion_ideal(tenn, psi, tent, r.tenni, r.tenti);
        if (scoi[static_cast<std::size_t>(i)] >= scoi[static_cast<std::size_t>(mayor)]) mayor = i;
        r.tenn = tenn, r.tent = tent,
        r.scomb = std::sqrt(tenn * tenn + 3.0 * tent * tent);  // the fifth's stay
    }
    if (mayor == 1 || mayor == 2) {
        mayor = 0;
        for (const int i : {3, 4})
            if (scoi[static_cast<std::size_t>(i)] >= scoi[static_cast<std::size_t>(mayor)]) mayor = i;
    }
    r.scoir = scoi[4];
    r.scoi = checks::tension_comparacion_reducida(scoi[static_cast<std::size_t>(mayor)], d.Sigu, d.Sigu);
    r.valor = (r.scoi - r.scomb) / d.Sigu;
    return r;
}

// One call of RS_VA10: the restriction arrays, the listing unit (0: no report), the factored loads, and
// one routine per step of the checks and of the girder's report, in their order.
struct RestriccionesVA10 {
    const int nrest;
    const std::span<const std::int32_t> IRES;
    const std::span<double> REST;
    const int u;
    const DatosVA10& d = datos_va10;
    const GeometriaVA10& g = geometria_va10;
    const double L = d.LVIGA, Pd = carga_puntual(), qd = carga_repartida();

    bool quiere(int k) const { return k <= nrest && IRES[static_cast<std::size_t>(k - 1)] >= 1; }
    void pon(int k, double v) const {
        if (k <= nrest) REST[static_cast<std::size_t>(k - 1)] = v;
    }

    // Report blocks 1 and 2: the section's properties and the stiffeners.
    void informe_seccion() const {
        int lineas = 0;
        store::CABPAG(u, lineas, 0);
        escribe(u, "");
        escribe(u, "");
        titulo(u, "Propiedades viga VA10", 21);
        fila(u, 43, "Altura del alma (h)", f(g.h, 10, 1), " cm");
        fila(u, 43, "Espesor del alma (e)", f(g.e, 10, 2), " cm");
        fila(u, 43, "Ancho del ala inferior (bi)", f(g.bi, 10, 1), " cm");
        fila(u, 43, "Ancho del ala superior (bs)", f(g.bs, 10, 1), " cm");
        fila(u, 43, "Espesor del ala inferior (e1i)", f(g.e1i, 10, 2), " cm");
        fila(u, 43, "Espesor del ala superior (e1s)", f(g.e1s, 10, 2), " cm");
        escribe(u, "");
        fila(u, 43, "Distancia cdg desde ala inferior (ycg)", f(g.ycg, 10, 2), " cm");
        fila(u, 43, "Distancia del cdg a la fibra superior (ys)", f(g.ys, 10, 2), " cm");
        fila(u, 43, "Distancia del cdg a la fibra inferior (yi)", f(g.yi, 10, 2), " cm");
        fila(u, 43, "Area de la sección transversal (Ax)", f(g.Ax, 10, 2), " cm2");
        fila(u, 43, "Momento de torsión (It)", f(g.It, 10, 0), " cm4");
        fila(u, 43, "Momento de inercia (Iy)", f(g.Iy, 10, 0), " cm4");
        fila(u, 43, "Momento de inercia (Iz)", f(g.Iz, 10, 0), " cm4");
        fila(u, 43, "Módulo de alabeo (Ia)", f(g.Ia, 10, 0), " cm4");
        fila(u, 43, "Módulo resistente superior (Wzs)", f(g.Wzs, 10, 0), " cm3");
        fila(u, 43, "Módulo resistente inferior (Wzi)", f(g.Wzi, 10, 0), " cm3");
        fila(u, 43, "Momento estático respecto cdg (Qz)", f(g.Qz, 10, 0), " cm3");
        fila(u, 43, "Momento estático ala superior (Qze1s)", f(g.Qze1s, 10, 0), " cm3");
        fila(u, 43, "Momento estático ala inferior (Qze1i)", f(g.Qze1i, 10, 0), " cm3");
        escribe(u, "");
        escribe(u, "");
        titulo(u, "Datos rigidizadores Viga armada VA10", 36);
        fila(u, 39, "Separación rigidizadores transv. (srt)", f(g.srt, 10, 1), " cm");
        fila(u, 39, "Ancho rigidizadores transversales", f(g.BRIGT, 10, 2), " cm");
        fila(u, 39, "Esp. rigidizadores transversales", f(g.ERIGT, 10, 2), " cm");
        fila(u, 39, "Area rigidizadores transversales", f(g.ARIGT, 10, 2), " cm2");
        escribe(u, "");
        fila(u, 39, "Longitud rigidizador longitudinal", f(g.LRL, 10, 1), " cm");
        fila(u, 39, "Ancho rigidizador longitudinal", f(g.BRIGL, 10, 2), " cm");
        fila(u, 39, "Esp. rigidizador longitudinal", f(g.ERIGL, 10, 2), " cm");
        fila(u, 39, "Area rigidizador longitudinal", f(g.ARIGL, 10, 2), " cm2");
        fila(u, 39, "Altura colocación rig. longitudinal", f(g.HRL, 10, 2), " cm");
        escribe(u, "");
    }
    // Report block 3: the weights of the web, the flanges and the stiffeners.
    void informe_pesos() const {
        const double alma = d.PESA * L * g.h * g.e, alas = d.PESA * L * (g.bi * g.e1i + g.bs * g.e1s);
        const double transversales = d.PESA * g.NRIGT * g.h * g.ARIGT,
                     longitudinal = d.PESA * g.LRL * g.ARIGL;
        escribe(u, "");
        escribe(u, "");
        titulo(u, "Pesos Viga armada", 17);
        fila(u, 36, "Peso del alma", f(alma, 10, 3), " kg");
        fila(u, 36, "Peso de las alas", f(alas, 10, 3), " kg");
        fila(u, 36, "Peso rigidizadores transversales", f(transversales, 10, 3), " kg");
        fila(u, 36, "Peso rigidizador longitudinal", f(longitudinal, 10, 3), " kg");
        fila(u, 36, "Peso total viga armada", f(alma + alas + transversales + longitudinal, 10, 3), " kg");
    }
    // Report block 4: the largest forces of the nine sections and their stresses.
    void informe_esfuerzos() const {
        double Mmax = 0, Vmax = 0;
        int indice = 0;
        ESFVA10(Pd, qd, d.DCARGA, d.DENTRE, L, 0.0, 0.0, 0.0, Mmax, Vmax, indice, 0);
        escribe(u, "");
        titulo(u, "Esfuerzos y tensiones máximas", 29);
        fila(u, 36, "Momento flector máximo", f(Mmax, 10, 0), " kg.cm ");
        fila(u, 36, "Tensión normal máxima", f(std::fabs(Mmax) * std::max(g.ys, g.yi) / g.Iy, 10, 0),
             " kg/cm2");
        fila(u, 36, "Esfuerzo cortante máximo", f(Vmax, 10, 0), " kg    ");
        fila(u, 36, "Tensión tangencial máxima", f(std::fabs(Vmax) * g.Qz / (g.e * g.Iy), 10, 0), " kg/cm2");
    }
    // 1: strength at the critical sections (1 first, whether wanted or not).
    void resistencia() const {
        pon(1, 1.0);
        if (!quiere(1)) return;
        double r = 1.0, scomb_max = 0.0;
        for (const Esfuerzo& s : secciones_criticas()) {
            const double sigma = std::fabs(s.M) / g.Iy, t = std::fabs(s.V) / (g.e * g.Iy);
            const double ss = sigma * (g.ys - g.e1s), si = sigma * (g.yi - g.e1i);
            const double scomb = std::max({sigma * std::max(g.ys, g.yi), kRaiz3 * t * g.Qz,
                                           std::sqrt(ss * ss + 3.0 * (t * g.Qze1s) * (t * g.Qze1s)),
                                           std::sqrt(si * si + 3.0 * (t * g.Qze1i) * (t * g.Qze1i))});
            r = std::min(r, 1.0 - scomb / d.Sigu);
            scomb_max = std::max(scomb_max, scomb);
        }
        pon(1, r);
        if (u <= 0) return;
        escribe(u, "");
        titulo(u, "Restricción de resistencia", 26);
        escribe(u, "    ScombMax = " + e(scomb_max) + " kg/cm2   Sigu = " + e(d.Sigu) + " kg/cm2" +
                       rest(1, r).substr(1));
    }
    // 2: deflection of the unfactored point loads.
    void flecha() const {
        if (!quiere(2)) return;
        const double F =
            d.PPUN * d.DCARGA * (3.0 * L * L - 4.0 * d.DCARGA * d.DCARGA) / (24.0 * d.EVIGA * g.Iy);
        const double Fmax = d.FLMAX * L, r = 1.0 - F / Fmax;
        pon(2, r);
        if (u <= 0) return;
        escribe(u, "");
        titulo(u, "Restricción de flecha", 21);
        escribe(u, "    F= " + f(F, 12, 3) + " cm    Fmax=  " + f(Fmax, 12, 3) + " cm");
        escribe(u, rest(2, r, ")= "));
    }
    // 3: lateral buckling between the braced points next to the middle.
    void pandeo_lateral() const {
        if (!quiere(3)) return;
        const double Mzm = en(L / 2.0).M, M2 = en(L / 2.0 - d.DARRI).M;
        const double mayor = std::max(std::fabs(Mzm), std::fabs(M2));
        const double psi = mayor > 0.0 ? std::min(std::fabs(Mzm), std::fabs(M2)) / mayor : 1.0;
        const double zeta = psi >= 0.75 ? 1.0 + 0.564000129699707 * (1.0 - psi)
                            : psi > 0.5 ? 1.141 - 0.7279996871948242 * (0.75 - psi)
                                        : 1.0;
        const double c = 0.5 * g.h * 5.0 / kPi2;
        const double Mcrpl =
            zeta * kPi2 * d.EVIGA * g.Iz / (d.DARRI * d.DARRI) * (std::sqrt(c * c + g.FPL * g.FPL) - c);
        const double Scoi = Mcrpl / g.Wzs;
        const double Kr = Scoi > 0.8 * d.Sigu ? 1.0 - 0.046 * d.Sigu / (Scoi - 0.57 * d.Sigu) : 1.0;
        const double Mcrr = Kr * Mcrpl, r = 1.0 - std::fabs(Mzm) / Mcrr;
        pon(3, r);
        if (u <= 0) return;
        escribe(u, "");
        titulo(u, "Restricción de pandeo lateral", 36);
        escribe(u, "    Mzm =  " + e(Mzm) + " kg.cm    zeta = " + pe(zeta) + "   Mcrpl = " + pe(Mcrpl) +
                       " kg.cm");
        escribe(u, "    Scoi = " + f(Scoi, 12, 0) + " kg/cm2   Kr =   " + f(Kr, 12, 3) +
                       "   Mcrr = " + pe(Mcrr) + " kg.cm");
        escribe(u, rest(3, r));
    }
    // 4: local buckling of the compressed top flange.
    void pandeo_local_ala() const {
        if (!quiere(4)) return;
        const double r = 1.0 - g.bs / (30.0 * g.e1s * std::sqrt(2400.0 / d.Sigu));
        pon(4, r);
        if (u <= 0) return;
        escribe(u, "");
        titulo(u, "Restricción de pandeo local del ala comprimida (superior)", 57);
        escribe(u, rest(4, r));
    }
    // 5: the bottom flange stiff enough to act as a rigid stiffener of the web.
    void ala_rigidizador() const {
        if (!quiere(5)) return;
        const double r = 1.0 - g.h * g.e * g.e * g.e * (2.4 * (g.srt / g.h) * (g.srt / g.h) - 0.13) /
                                   (g.e1i * g.bi * g.bi * g.bi * 0.0833333358168602);
        pon(5, r);
        if (u <= 0) return;
        escribe(u, "");
        titulo(u, "Restricción de rigidizador ultrarrígido (ala inferior)", 54);
        escribe(u, rest(5, r));
    }
    // Web panels: two values each from restriction 6 on, 15 panels at most; returns the panels checked.
    int recuadros_alma() const {
        if (u > 0) {
            escribe(u, "");
            titulo(u, "Condiciones de estabilidad del alma", 35);
            escribe(u, "");
        }
        const double paneles = std::trunc(L / g.srt);  // the whole panels of srt within the span
        const int np =
            paneles >= 1.0 ? static_cast<int>(std::min(paneles, static_cast<double>(kRecuadrosVa10))) : 0;
        const double x0 = (L - g.LRL) / 2.0;
        int k = 5;
        for (int m = 1; m <= np; ++m) {
            const double xit = (m - 1) * g.srt, xft = xit + g.srt;
            const bool rigidizado = g.ARIGL > 0.0 && xit >= x0 - g.h / 100.0 && xft <= L - x0 + g.h / 100.0;
            for (int parte = 0; parte < 2; ++parte) {
                ++k;
                if (!quiere(k)) continue;
                const Tipo tipo = !rigidizado ? Tipo::fsim : parte == 0 ? Tipo::fspt : Tipo::comp;
                const double Hrec = !rigidizado ? g.h : parte == 0 ? g.h - g.HRL : g.HRL;
                const Recuadro r = recuadro(tipo, xit, xft, Hrec);
                pon(k, r.valor);
                if (u <= 0) continue;
                const std::string_view zona = !rigidizado ? "Tot." : parte == 0 ? "Inf." : "Sup.";
                const std::string b10(10, ' ');
                escribe(u, "    Recuadro " + fileio::edita_i(m, 5) + "-" + std::string(zona) +
                               "     Tipo = " + std::string(texto_tipo(tipo)));
                escribe(u, "    xit =   " + f(xit, 8, 1) + b10 + "xft =   " + f(xft, 8, 1));
                escribe(u, "    Drec =  " + f(g.srt, 8, 1) + b10 + "Hrec =  " + f(Hrec, 8, 1));
                escribe(u, "    tenn =  " + f(r.tenn, 8, 0) + b10 + "tent =  " + f(r.tent, 8, 0) + b10 +
                               "scomb = " + f(r.scomb, 8, 0));
                escribe(u, "    vk1 =   " + f(r.vk1, 8, 3) + b10 + "tenni = " + f(r.tenni, 8, 0));
                escribe(u, "    vk2 =   " + f(r.vk2, 8, 3) + b10 + "tenti = " + f(r.tenti, 8, 0));
                escribe(u, "    scoir = " + f(r.scoir, 8, 0) + b10 + "scoi =  " + f(r.scoi, 8, 0) + b10 +
                               "rest = " + f(r.valor, 8, 5));
                escribe(u, "");
            }
        }
        return np;
    }
    // The restrictions after the last panel's values, 1.
    void resto_a_uno(int np) const {
        for (int j = 5 + 2 * np + 1; j <= nrest; ++j) pon(j, 1.0);
    }
};

}  // namespace

// intervalos_rigidizadores: the intervals between the transverse stiffener pairs spaced about srt along a
// length, round(longitud / srt) (halves away from zero), so that the pairs are whole and end at both ends
// of the length; 0 when the quotient is not a finite number of at least one half.
int intervalos_rigidizadores(double longitud, double srt) {
    const double n = std::round(longitud / srt);
    return n >= 1.0 && std::isfinite(n) ? static_cast<int>(std::min(n, 1e6)) : 0;
}

// GEOVA10 = GEOmetria de la Viga Armada 10: the girder of a design and its stiffeners.
//   nvar [in] design variables (the largest variable number of the data)
//   VDIS [in] the design
// Blocks:  reads DatosVA10; writes GeometriaVA10 h, e, bs, bi, e1s, e1i, srt, HRL, LRL, NRIGT, BRIGT,
//          ERIGT, ARIGT, BRIGL, ERIGL, ARIGL.
// Notes:   a dimension whose variable number is below 1 keeps its value (HRL the stored one, LRL the
//          file's); HRL at most 0.499999 h, and below 0.001 h there is no longitudinal stiffener (ARIGL 0,
//          HRL 1e-8). Transverse pairs: NRIGT = round(LVIGA / srt) + 1, whole pairs as the drawing
//          places them; BRIGT = min(h / 20.74, min(bs, bi) - e / 2), ERIGT = BRIGT / 15,
//          ARIGT = 2 BRIGT ERIGT; longitudinal: BRIGL = min((45 h e^3 (2.4 (srt/h)^2 - 0.13))^(1/4),
//          min(bs, bi) - e / 2), its radicand taken as 0 where negative, ERIGL = BRIGL / 15.
void GEOVA10(int nvar, std::span<const double> VDIS) {
    const DatosVA10& d = datos_va10;
    GeometriaVA10& g = geometria_va10;
    const std::span<const double> v =
        VDIS.first(std::min(VDIS.size(), static_cast<std::size_t>(std::max(nvar, 0))));
    g.h = variable(v, d.IVH, g.h);
    g.e = variable(v, d.IVE, g.e);
    g.bs = variable(v, d.IVBS, g.bs);
    g.bi = variable(v, d.IVBI, g.bi);
    g.srt = variable(v, d.IVSRT, g.srt);
    g.e1s = variable(v, d.IVE1S, g.e1s);
    g.e1i = variable(v, d.IVE1I, g.e1i);
    g.HRL = std::min(variable(v, d.IVHRL, g.HRL), 0.499999 * g.h);
    g.LRL = variable(v, d.IVLRL, g.LRL);
    g.NRIGT = intervalos_rigidizadores(d.LVIGA, g.srt) + 1.0;
    const double ancho = std::min(g.bs, g.bi) - g.e / 2.0;
    g.BRIGT = std::min(g.h / 20.74, ancho);
    g.ERIGT = g.BRIGT / 15.0;
    g.ARIGT = 2.0 * g.BRIGT * g.ERIGT;
    const double radicando = 45.0 * g.h * g.e * g.e * g.e * (2.4 * (g.srt / g.h) * (g.srt / g.h) - 0.13);
    g.BRIGL = std::min(std::pow(std::max(radicando, 0.0), 0.25), ancho);
    g.ERIGL = g.BRIGL / 15.0;
    if (g.HRL / g.h < 0.001) {
        g.ARIGL = 0.0;
        g.HRL = 1e-8;
    } else {
        g.ARIGL = g.BRIGL * g.BRIGL / 15.0;
    }
}

// PESOVA10 = PESO de la Viga Armada 10: the weights of the current girder.
//   coste [out] COSTVA10 = PESA (CCALMA L h e + CCALAS L (bs e1s + bi e1i) + CCRT NRIGT h ARIGT +
//               CCRL LRL ARIGL), kp
// Blocks:  writes GeometriaVA10 COSTVA10 and PESOVA = PESA (L (h e + bs e1s + bi e1i) + h NRIGT ARIGT +
//          LRL ARIGL).
void PESOVA10(double& coste) {
    const DatosVA10& d = datos_va10;
    GeometriaVA10& g = geometria_va10;
    const double L = d.LVIGA;
    g.COSTVA10 = d.PESA * (d.CCALMA * L * g.h * g.e + d.CCALAS * L * (g.bs * g.e1s + g.bi * g.e1i) +
                           d.CCRT * g.NRIGT * g.h * g.ARIGT + d.CCRL * g.LRL * g.ARIGL);
    g.PESOVA =
        d.PESA * (L * (g.h * g.e + g.bs * g.e1s + g.bi * g.e1i) + g.h * g.NRIGT * g.ARIGT + g.LRL * g.ARIGL);
    coste = g.COSTVA10;
}

// PROPVA10 = PROPiedades de la Viga Armada 10: the section of the current girder (bottom flange at the
// bottom, the web on it, the top flange on the web).
// Blocks:  writes GeometriaVA10 Ax, ycg, yi, ys, It, Iz, Iy, Wzs, Wzi, Ia, Qz, Qze1s, Qze1i, FPL.
// Notes:   Iy by the parallel-axis theorem over the three plates; It = sum b t^3 / 3; Ia = h^2 Iz / 4;
//          FPL = sqrt(Ia / Iz / 0.8^2 + 0.039 DARRI^2 It / Iz).
void PROPVA10() {
    const DatosVA10& d = datos_va10;
    GeometriaVA10& g = geometria_va10;
    const double A1 = g.bi * g.e1i, Aw = g.h * g.e, A2 = g.bs * g.e1s;
    g.Ax = A1 + Aw + A2;
    const double yw = g.h / 2.0 + g.e1i, y2 = g.e1i + g.h + g.e1s / 2.0;
    g.ycg = (A1 * g.e1i / 2.0 + Aw * yw + A2 * y2) / g.Ax;
    g.yi = g.ycg;
    g.ys = g.h + g.e1s + g.e1i - g.ycg;
    const auto cubo = [](double x) { return x * x * x; };
    g.It = (g.h * cubo(g.e) + g.bi * cubo(g.e1i) + g.bs * cubo(g.e1s)) / 3.0;
    g.Iz = (g.h * cubo(g.e) + g.e1i * cubo(g.bi) + g.e1s * cubo(g.bs)) / 12.0;
    g.Iy = g.e * cubo(g.h) / 12.0 + Aw * (g.ycg - yw) * (g.ycg - yw) + g.bi * cubo(g.e1i) / 12.0 +
           A1 * (g.ycg - g.e1i / 2.0) * (g.ycg - g.e1i / 2.0) + g.bs * cubo(g.e1s) / 12.0 +
           A2 * (y2 - g.ycg) * (y2 - g.ycg);
    g.Wzs = g.Iy / g.ys;
    g.Wzi = g.Iy / g.ycg;
    g.Ia = g.h * g.h * g.Iz / 4.0;
    g.Qz = g.e * (g.e1i + g.h - g.ycg) * (g.e1i + g.h - g.ycg) / 2.0 + A2 * (y2 - g.ycg);
    g.Qze1s = A2 * (y2 - g.ycg);
    g.Qze1i = A1 * (g.ycg - g.e1i / 2.0);
    const double k = 1.0 / 0.800000011920929;
    g.FPL = std::sqrt(g.Ia / g.Iz * k * k + 0.039 * d.DARRI * d.DARRI * g.It / g.Iz);
}

// ESFVA10 = ESFuerzos de la Viga Armada 10: bending moment and shear of the girder under the two point
//   loads Pd at DCARGA and DCARGA + DENTRE and the load qd per length, on supports at 0 and LVIGA, each
//   reacting qd LVIGA / 2 + Pd (the loads taken symmetric).
//   x_inicio, x_fin, altura [in] the section (modo 2) or the panel and its height (modo 1), cm
//   M, V   [out] kp cm, kp: the values of largest magnitude of the sections of the mode
//   indice [out] the section of M in the mode's list (1-based), 0 for an unknown mode
//   modo   [in]  0: the nine sections j LVIGA / 8; 1: the panel's mid-section, its ends moved in by 1e-5
//                and the inner sections a half height from them (never past the middle), the ends giving
//                way to the largest of the other three; 2: the section x_inicio; another: nothing
void ESFVA10(double Pd, double qd, double DCARGA, double DENTRE, double LVIGA, double x_inicio, double x_fin,
             double altura, double& M, double& V, int& indice, int modo) {
    std::array<double, 9> x{};
    int n = 0;
    if (modo == 0) {
        for (int j = 0; j <= 8; ++j) x[static_cast<std::size_t>(n++)] = j * LVIGA / 8.0;
    } else if (modo == 1) {
        const double mid = (x_inicio + x_fin) / 2.0, x1 = x_inicio + kDesfase, x2 = x_fin - kDesfase;
        x = {mid, x1, x2, std::min(x1 + altura / 2.0, mid), std::max(x_fin - altura / 2.0, mid)};
        n = 5;
    } else if (modo == 2) {
        x[0] = x_inicio;
        n = 1;
    } else {
        indice = 0;
        return;
    }
    std::array<Esfuerzo, 9> s{};
    for (int i = 0; i < n; ++i)
        s[static_cast<std::size_t>(i)] =
            esfuerzo(Pd, qd, DCARGA, DENTRE, LVIGA, x[static_cast<std::size_t>(i)]);
    const auto mayor = [&](double Esfuerzo::*campo) {
        int k = 0;
        for (int i = 1; i < n; ++i)
            if (std::fabs(s[static_cast<std::size_t>(i)].*campo) >
                std::fabs(s[static_cast<std::size_t>(k)].*campo))
                k = i;
        if (modo == 1 && (k == 1 || k == 2)) {
            k = 0;
            for (const int i : {3, 4})
                if (std::fabs(s[static_cast<std::size_t>(i)].*campo) >
                    std::fabs(s[static_cast<std::size_t>(k)].*campo))
                    k = i;
        }
        return k;
    };
    const int km = mayor(&Esfuerzo::M), kv = mayor(&Esfuerzo::V);
    M = s[static_cast<std::size_t>(km)].M;
    V = s[static_cast<std::size_t>(kv)].V;
    indice = km + 1;
}

// RS_VA10 = RestriccioneS, VA10: the restriction values of the current girder.
//   nrest     [in]     restrictions declared (35)
//   IRES      [in]     marks, nrest: restriction k is computed when IRES(k) >= 1 (the first is always
//                      set to 1 first)
//   REST      [in,out] values, nrest: those computed written; those after the last web panel's set to 1;
//                      the others as they were
//   impresion [in]     print level: the girder's report at 1 and 3
//   unidad    [in]     the listing unit (nothing written when 0 or less)
// Blocks:  reads DatosVA10; writes the section properties of GeometriaVA10 (PROPVA10).
// Notes:   1 strength: min of 1 - scomb / Sigu over 60 sections, mid-span, both sides of each point
//          load and the points of zero shear; 2 deflection under the unfactored point
//          loads: 1 - F / (FLMAX LVIGA); 3 lateral buckling between braced points: 1 - |Mzm| / (Kr Mcrpl);
//          4 top flange: 1 - bs / (30 e1s sqrt(2400 / Sigu)); 5 bottom flange as a rigid stiffener;
//          then two per web panel (at most 15 panels): below and above the longitudinal stiffener where
//          the girder has one and the panel lies along it ("Inf." "FSPT", "Sup." "COMP"), else the whole
//          panel twice ("Tot." "FSIM"), each by the plate checks' buckling coefficients with psi from the
//          section's stresses at the part's edges, its critical stress reduced above 0.8 Sigu as theirs.
void RS_VA10(int nrest, std::span<const std::int32_t> IRES, std::span<double> REST, int impresion,
             int unidad) {
    VERIFICA(IRES.size() >= static_cast<std::size_t>(nrest) && REST.size() >= static_cast<std::size_t>(nrest),
             "the restriction arrays hold the girder's restrictions");
    PROPVA10();
    const RestriccionesVA10 r{nrest, IRES, REST,
                              (impresion == 1 || impresion == 3) && unidad > 0 ? unidad : 0};
    if (r.u > 0) {
        r.informe_seccion();
        r.informe_pesos();
        r.informe_esfuerzos();
    }
    r.resistencia();
    r.flecha();
    r.pandeo_lateral();
    r.pandeo_local_ala();
    r.ala_rigidizador();
    r.resto_a_uno(r.recuadros_alma());
}

// EV_VA10 = EValuacion, VA10: the evaluation entry of the plate girder.
//   e [in,out] the evaluation order (control::EvaluacionProblema): the design, the request switches and
//              the arrays; FOBJ(1) receives COSTVA10 when `objetivo` is set, REST the values when
//              `restricciones` is set.
// Blocks:  writes GeometriaVA10.
// Notes:   derivative requests are left unanswered (their marks stay positive), so that the optimiser
//          takes them from finite differences. The girder's report follows the print level (1 and 3).
void EV_VA10(control::EvaluacionProblema& e) {
    GEOVA10(e.nvar, e.VDIS);
    if (e.objetivo) {
        VERIFICA(!e.FOBJ.empty(), "FOBJ holds the objective");
        PESOVA10(e.FOBJ[0]);
    }
    if (e.restricciones) RS_VA10(e.nrest, e.IRES, e.REST, e.impresion, e.unidad);
}

// SOVA10 = Sensibilidad del Optimo, VA10: the parameters of the girder, Sigu and FLMAX.
//   valores [in,out] "VP=P": receives Sigu and FLMAX; "P=VP": their new values
//   modo    [in]     "VP=P" or "P=VP"
//   unidad  [in]     the listing unit, for the error of another mode
// Blocks:  reads or writes DatosVA10 Sigu, FLMAX.
// Notes:   another mode writes " ** ERROR ** " and " Tipo de funcion = " mode " = no válida" on the
//          listing and calls ERRIRR "SOVA10".
void SOVA10(std::span<double, 2> valores, std::string_view modo, int unidad) {
    DatosVA10& d = datos_va10;
    if (store::iguales(modo, "VP=P")) {
        valores[0] = d.Sigu;
        valores[1] = d.FLMAX;
    } else if (store::iguales(modo, "P=VP")) {
        d.Sigu = valores[0];
        d.FLMAX = valores[1];
    } else {
        if (unidad > 0) {
            escribe(unidad, " ** ERROR ** ");
            escribe(unidad, " Tipo de funcion = " + std::string(modo) + " = no válida");
        }
        store::ERRIRR("SOVA10");
    }
}

}  // namespace problems
