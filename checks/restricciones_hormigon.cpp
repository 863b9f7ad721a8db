// checks/restricciones_hormigon.cpp: the normal-stress restriction of reinforced-concrete bars
// (restriction kind TENN_H): bending with or without axial force at both ends of the element, by the
// section checks of its type, folded into one value by C_REST; and what the concrete restrictions share
// (dispatch by kind and type, the data and force queries).
// Signs: "FX1 " > 0 is compression at end 1 and "FX2 " < 0 at end 2 (N = -FX1); each end of a column
// is checked by its own sign: compressed, by the section check at no less than the minimum
// eccentricity; in tension (or without axial force), by its bars alone. Bending axes: a moment about
// the axis of inertia b h^3/12 bends across the depth h (z for a beam, y for a column); a moment about
// the other axis is checked on the turned section (width h, depth b).
// Blocks: ControlProblema.SISUNI, Ficheros (IUERR, IUSAL). Store arrays: through the queries only.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "analysis/results/resultados.h"
#include "checks/internal.h"
#include "model/model.h"
#include "store/bloques.h"
#include "store/mensajes.h"

namespace checks {

namespace {

constexpr double kTolerancia = 1e-5;           // a moment of a column or T beam is present above this
constexpr double kRhoDefecto = 10.0;           // Kreisselmeier-Steinhauser parameter when none is given
constexpr double kTopeExponente = 200.0;       // cap of each exponent of the aggregate
constexpr int kBarrasCircular = 8;             // bars of a circular column
constexpr int kBarrasRectaRecta = 2;           // bars per side of a rectangular column, uniaxial bending
constexpr int kBarrasRectaEsviada = 3;         // the same, biaxial bending
constexpr double kCuantiaMinima = 0.04;        // As,min = 0.04 fcd Ac / fyd
constexpr double kFallidaMinima = -1.0;        // minimum-reinforcement value when the section cannot carry M
constexpr double kExcentricidadMinima = 0.02;  // m, of a compressed circular column

// The value of a column end in tension T >= 0 (or without axial force): the bars alone carry it with the
// bending stress `flexion` of the most stressed bar (elastic over the bar group), up to fyd.
double traccion(double T, double flexion, double al, double fyd) { return 1.0 - (T / al + flexion) / fyd; }

bool presente(double m1, double m2, double tolerancia) {
    return std::abs(m1) > tolerancia || std::abs(m2) > tolerancia;
}

// The moment thresholds of the rectangular beam by unit system: about z and about y.
std::pair<double, double> umbrales_viga() {
    const std::string_view s = store::control_problema.SISUNI.vista();
    if (store::iguales_k(s, "mt", 2)) return {0.001, 2.0};
    if (store::iguales_k(s, "SI", 2)) return {10.0, 20000.0};
    if (store::iguales(s, "cmkp")) return {102.0, 200000.0};
    if (store::iguales_k(s, "mkN", 3) || store::iguales(s, "mmkN")) return {0.01, 20.0};
    return {1.0, 2000.0};
}

void combina(std::span<const double> g, double& valor) {
    double rho = 0.0;
    C_REST("KRST", rho, g, valor);
}

// TENN_H_PHSC: the circular column. A compressed end by CMFRSC at the eccentricity of its moment, no less
// than 0.02 m; an end in tension by its 8 bars alone.
void tenn_phsc(int e, int m, double& valor) {
    constexpr std::string_view rutina = "TENN_H_PHSC";
    double fyk = 0, cma = 0, fck = 0, cmh = 0, rec = 0, d = 0, al = 0;
    double fx1 = 0, fx2 = 0, my1 = 0, my2 = 0, mz1 = 0, mz2 = 0;
    if (!datos_hormigon(e,
                        {{"fyk ", &fyk},
                         {"cma ", &cma},
                         {"fck ", &fck},
                         {"cmh ", &cmh},
                         {"rec ", &rec},
                         {"d   ", &d},
                         {"al  ", &al}},
                        rutina) ||
        !fuerzas_hormigon(
            e, m,
            {{"FX1 ", &fx1}, {"FX2 ", &fx2}, {"MY1 ", &my1}, {"MY2 ", &my2}, {"MZ1 ", &mz1}, {"MZ2 ", &mz2}},
            rutina))
        return;
    FactoresUnidades u;
    if (UNI_H(u) != 0) return;
    const bool hay_y = presente(my1, my2, kTolerancia), hay_z = presente(mz1, mz2, kTolerancia);
    // Compression of each end, and its moment (the resultant of both axes).
    const std::array<double, 2> n = {fx1, -fx2};
    const std::array<double, 2> momentos = {std::hypot(my1, mz1), std::hypot(my2, mz2)};
    const double fyd = fyk / cma, radio = d / 2.0 - rec;  // radius of the bar circle
    std::array<double, 2> g{};
    double x = 0.0;
    for (std::size_t i = 0; i < 2; ++i) {
        if (n[i] <= 0.0) {
            // 8 bars on the circle: second moment al radio^2 / 2, farthest bar at the radius
            g[i] = traccion(-n[i], 2.0 * momentos[i] / (al * radio), al, fyd);
            continue;
        }
        const double momento = std::max(momentos[i], kExcentricidadMinima / u.longitud * n[i]);
        if (!(hay_y && hay_z)) x = 0.0;  // uniaxial: each end starts from the check's default depth
        double nu = 0.0;
        if (CMFRSC(d, rec, fyk, cma, fck, cmh, kBarrasCircular, al, n[i], momento, nu, x) != 0) return;
        g[i] = 1.0 - n[i] / nu;
    }
    combina(g, valor);
}

// TENN_H_VHST: the T beam. MZ bends it across its depth: by CMFSTI when the upper face is in tension, by
// CMFSST otherwise. MY bends it about its axis of symmetry: by CMFSTL. Both at once: the linear
// interaction |MZ|/MuZ + |MY|/MuY <= 1 at each end, which the convex interaction curve of the section
// lies outside of, so it never overrates the section. Without moments there is nothing to check: the
// element does not work and both values are 1.
void tenn_vhst(int e, int m, double& valor) {
    constexpr std::string_view rutina = "TENN_H_VHST";
    double fyk = 0, cma = 0, fck = 0, cmh = 0, rec = 0, h = 0, hf = 0, b = 0, bw = 0, as = 0, ai = 0;
    double fx1 = 0, fx2 = 0, my1 = 0, my2 = 0, mz1 = 0, mz2 = 0;
    if (!datos_hormigon(e,
                        {{"fyk ", &fyk},
                         {"cma ", &cma},
                         {"fck ", &fck},
                         {"cmh ", &cmh},
                         {"rec ", &rec},
                         {"h   ", &h},
                         {"hf  ", &hf},
                         {"b   ", &b},
                         {"bw  ", &bw},
                         {"as  ", &as},
                         {"ai  ", &ai}},
                        rutina) ||
        !fuerzas_hormigon(
            e, m,
            {{"FX1 ", &fx1}, {"FX2 ", &fx2}, {"MY1 ", &my1}, {"MY2 ", &my2}, {"MZ1 ", &mz1}, {"MZ2 ", &mz2}},
            rutina))
        return;
    const bool hay_y = presente(my1, my2, kTolerancia), hay_z = presente(mz1, mz2, kTolerancia);
    std::array<double, 2> g = {1.0, 1.0};
    if (!hay_y && !hay_z) {
        registro(store::ficheros.IUSAL, {"El elemento ", e, " no trabaja"});
        combina(g, valor);
        return;
    }
    double mu_y = 0.0;
    if (hay_y && CMFSTL(b, h, bw, hf, rec, fyk, cma, fck, cmh, as, ai, mu_y) != 0) return;
    // upper face in tension: MZ1 > 0 at end 1, MZ2 < 0 at end 2 (inverted T, upper steel in tension)
    const std::array<double, 2> my = {my1, my2}, mz = {mz1, mz2};
    const std::array<bool, 2> superior = {mz1 > 0.0, mz2 < 0.0};
    for (std::size_t i = 0; i < 2; ++i) {
        double uso = hay_y ? std::abs(my[i]) / mu_y : 0.0;
        if (hay_z) {
            double mu = 0.0;
            const int st = superior[i] ? CMFSTI(b, h, bw, hf, rec, fyk, cma, fck, cmh, as, ai, mu)
                                       : CMFSST(b, h, bw, hf, rec, fyk, cma, fck, cmh, ai, as, mu);
            if (st != 0) return;
            uso += std::abs(mz[i]) / mu;
        }
        g[i] = 1.0 - uso;
    }
    combina(g, valor);
}

}  // namespace

Despacho despacha_hormigon(int e, std::string_view rutina, bool sin_valor_articuladas,
                           store::Texto<4>& tipo) {
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> clase;
    if (model::Inf_elems(e, "TIPA", entero, real, clase) != 0) {
        store::ERRIRR(rutina);
        return Despacho::fallo;
    }
    const store::Texto<4>& k = clase[0];
    if (sin_valor_articuladas && (k == "BNAE" || k == "BNAP" || k == "BNRP")) return Despacho::sin_valor;
    if (!(k == "BNRE")) {
        registro_errores({" **ERROR**"});
        registro_errores({" Tipo de Elemento ", k.vista(), " no implementado"});
        store::ERRIRR(rutina);
        return Despacho::fallo;
    }
    std::int32_t iaux = 0;
    double nada = 0.0;
    if (INF_E_H(e, "TIPP", iaux, nada, tipo) != 0) {
        store::ERRIRR(rutina);
        return Despacho::fallo;
    }
    if (!tipo_hormigon(tipo.vista())) {
        registro_errores({" **ERROR**"});
        registro_errores({" Tipo de perfil ", tipo.vista(), " no valido"});
        store::ERRIRR(rutina);
        return Despacho::fallo;
    }
    return Despacho::evalua;
}

bool datos_hormigon(int e, Pedidos pedidos, std::string_view rutina) {
    for (const auto& [orden, destino] : pedidos) {
        std::int32_t iaux = 0;
        store::Texto<4> t;
        if (INF_E_H(e, orden, iaux, *destino, t) != 0) {
            store::ERRIRR(rutina);
            return false;
        }
    }
    return true;
}

bool fuerzas_hormigon(int e, int m, Pedidos pedidos, std::string_view rutina) {
    for (const auto& [orden, destino] : pedidos) {
        std::int32_t cuenta = 0;
        std::array<double, 12> v{};
        if (analysis::inf_esfs(e, m, orden, cuenta, v) != 0 || cuenta < 1) {
            store::ERRIRR(rutina);
            return false;
        }
        *destino = v[0];
    }
    return true;
}

// C_REST = Combina RESTricciones: the values g folded into one.
//   modo [in] "CRES" the least; "KRST" -(1/rho) ln sum exp(min(-rho g, 200)), rho := 10 when rho <= 0
//   rho [in,out]   valor [out]
// Failure: another mode writes two lines and calls ERRIRR "C_REST" (valor unchanged).
void C_REST(std::string_view modo, double& rho, std::span<const double> g, double& valor) {
    if (store::iguales(modo, "CRES")) {
        valor = g.empty() ? valor : *std::min_element(g.begin(), g.end());
    } else if (store::iguales(modo, "KRST")) {
        if (rho <= 0.0) rho = kRhoDefecto;
        double suma = 0.0;
        for (const double gi : g) suma += std::exp(std::min(-rho * gi, kTopeExponente));
        valor = -std::log(suma) / rho;
    } else {
        registro_errores({" ** ERROR ** en combinacion de restricciones"});
        registro_errores({"    Modo * ", modo, " * no valido"});
        store::ERRIRR("C_REST");
    }
}

// DTENN_H: the normal-stress value of element e in load case m (see the file's head for signs and axes).
void DTENN_H(int e, int m, double& valor) {
    store::Texto<4> tipo;
    if (despacha_hormigon(e, "DTENN_H", true, tipo) != Despacho::evalua) return;
    if (tipo == "PHSC")
        tenn_phsc(e, m, valor);
    else if (tipo == "PHSR")
        TENN_H_PHSR(e, m, valor);
    else if (tipo == "VHST")
        tenn_vhst(e, m, valor);
    else
        TENN_H_VHSR(e, m, valor);
}

// TENN_H_PHSR: the rectangular column. A compressed end: one bending axis by CMFRSR with 2 + 2 bars (MY
// across h on b x h, MZ on the turned section h x b), both axes by CMFESR with 3 + 3 bars (MY as its
// first moment), no moment by CMFRSR at its minimum eccentricity on the weaker of both. An end in
// tension: the 2 + 2 corner bars alone.
void TENN_H_PHSR(int e, int m, double& valor) {
    constexpr std::string_view rutina = "TENN_H_PHSR";
    double fyk = 0, cma = 0, fck = 0, cmh = 0, rec = 0, h = 0, b = 0, al = 0;
    double fx1 = 0, fx2 = 0, my1 = 0, my2 = 0, mz1 = 0, mz2 = 0;
    if (!datos_hormigon(e,
                        {{"fyk ", &fyk},
                         {"cma ", &cma},
                         {"fck ", &fck},
                         {"cmh ", &cmh},
                         {"rec ", &rec},
                         {"h   ", &h},
                         {"b   ", &b},
                         {"al  ", &al}},
                        rutina) ||
        !fuerzas_hormigon(
            e, m,
            {{"FX1 ", &fx1}, {"FX2 ", &fx2}, {"MY1 ", &my1}, {"MY2 ", &my2}, {"MZ1 ", &mz1}, {"MZ2 ", &mz2}},
            rutina))
        return;
    const bool hay_y = presente(my1, my2, kTolerancia), hay_z = presente(mz1, mz2, kTolerancia);
    const std::array<double, 2> n = {fx1, -fx2};
    const std::array<double, 2> my = {my1, my2}, mz = {mz1, mz2};
    const double fyd = fyk / cma;
    std::array<double, 2> g{};
    for (std::size_t i = 0; i < 2; ++i) {
        if (n[i] <= 0.0) {
            // the 2 + 2 bars at the corners: MY bends across h, MZ across b
            g[i] = traccion(-n[i],
                            2.0 * std::abs(my[i]) / (al * (h - 2.0 * rec)) +
                                2.0 * std::abs(mz[i]) / (al * (b - 2.0 * rec)),
                            al, fyd);
            continue;
        }
        double nu = 0.0;
        const auto recta = [&](double ancho, double canto, double momento, double& resultado) {
            return CMFRSR(ancho, canto, rec, fyk, cma, fck, cmh, kBarrasRectaRecta, kBarrasRectaRecta, al,
                          n[i], momento, resultado);
        };
        if (hay_y && hay_z) {
            if (CMFESR(b, h, rec, fyk, cma, fck, cmh, kBarrasRectaEsviada, kBarrasRectaEsviada, al, n[i],
                       my[i], mz[i], nu) != 0)
                return;
        } else if (hay_y) {
            if (recta(b, h, my[i], nu) != 0) return;
        } else if (hay_z) {
            if (recta(h, b, mz[i], nu) != 0) return;
        } else {
            // no moment: the minimum eccentricity of the check, in whichever direction is weaker
            double nu_girada = 0.0;
            if (recta(b, h, 0.0, nu) != 0 || recta(h, b, 0.0, nu_girada) != 0) return;
            nu = std::min(nu, nu_girada);
        }
        g[i] = 1.0 - n[i] / nu;
    }
    combina(g, valor);
}

// TENN_H_VHSR: the rectangular beam: bending (CMFSSR) and minimum reinforcement at each end, four
// values. MZ bends across h on b x h; MY on the turned section h x b, each of its faces with half of the
// upper and half of the lower steel (the corner bars); both at once are reduced to the
// equivalent moment of the beta method (no axial force) on the section it bends. When the section
// cannot carry the moment without compression steel (2|M| / ((depth - rec) fcd Ac) > 1) the minimum-
// reinforcement value is -1 and a warning line goes to the errors file.
void TENN_H_VHSR(int e, int m, double& valor) {
    constexpr std::string_view rutina = "TENN_H_VHSR";
    double fyk = 0, cma = 0, fck = 0, cmh = 0, rec = 0, h = 0, b = 0, as = 0, ai = 0;
    double fx1 = 0, fx2 = 0, my1 = 0, my2 = 0, mz1 = 0, mz2 = 0;
    if (!datos_hormigon(e,
                        {{"fyk ", &fyk},
                         {"cma ", &cma},
                         {"fck ", &fck},
                         {"cmh ", &cmh},
                         {"rec ", &rec},
                         {"h   ", &h},
                         {"b   ", &b},
                         {"as  ", &as},
                         {"ai  ", &ai}},
                        rutina) ||
        !fuerzas_hormigon(
            e, m,
            {{"FX1 ", &fx1}, {"FX2 ", &fx2}, {"MY1 ", &my1}, {"MY2 ", &my2}, {"MZ1 ", &mz1}, {"MZ2 ", &mz2}},
            rutina))
        return;
    const auto [tau_z, tau_y] = umbrales_viga();
    const double fcd = fck / cmh, fyd = fyk / cma, ac = b * h, as_min = kCuantiaMinima * fcd * ac / fyd;
    const bool hay_y = presente(my1, my2, tau_y), hay_z = presente(mz1, mz2, tau_z);
    std::array<double, 4> g = {1.0, 1.0, 1.0, 1.0};
    if (!hay_y && !hay_z) {
        registro(store::ficheros.IUSAL, {"El elemento ", e, " no trabaja"});
    } else {
        const std::array<double, 2> my = {my1, my2}, mz = {mz1, mz2};
        // upper face in tension: M1 > 0 at end 1, M2 <= 0 at end 2
        const std::array<bool, 2> extremo_1 = {true, false};
        for (std::size_t i = 0; i < 2; ++i) {
            // MZ bends across h on b x h, MY on the turned section h x b; both by the beta method with no
            // axial force, on the section their equivalent moment bends
            double M = std::abs(hay_z ? mz[i] : my[i]);
            bool sin_girar = hay_z;
            if (hay_y && hay_z) {
                const Reduccion r =
                    reduce_esviada(std::abs(mz[i]), std::abs(my[i]), b, h, 0.0, (as + ai) * fyd / (fcd * ac));
                M = r.e;
                sin_girar = r.sin_girar;
            }
            const double con_signo = sin_girar ? mz[i] : my[i];
            const bool superior = extremo_1[i] ? con_signo > 0.0 : con_signo <= 0.0;
            const double ancho = sin_girar ? b : h, canto = sin_girar ? h : b;
            // on the turned section each face holds half of each layer (the bars at the corners)
            const double lateral = (as + ai) / 2.0;
            const double ast = !sin_girar ? lateral : superior ? as : ai;
            const double asc = !sin_girar ? lateral : superior ? ai : as;
            double mu = 0.0;
            if (CMFSSR(ancho, canto, rec, fyk, cma, fck, cmh, ast, asc, mu) != 0) return;
            g[i] = 1.0 - M / mu;
            double requerida = as_min;
            if (as_min > ast) {
                const double q = 2.0 * M / ((canto - rec) * fcd * ac);
                if (q > 1.0) {
                    registro_errores({" * ATENCION * Elemento ", e, ": el momento ", M,
                                      " excede la capacidad de la seccion sin armadura de compresion"});
                    g[2 + i] = kFallidaMinima;
                    continue;
                }
                const double a = (1.0 - std::sqrt(1.0 - q)) * fcd * ac / fyd;
                requerida = a * (1.5 - 12.5 * a * fyd / (fcd * ac));
            }
            g[2 + i] = 1.0 - requerida / ast;
        }
    }
    // order of the values: bending at ends 1 and 2, minimum reinforcement at ends 1 and 2
    combina(g, valor);
}

}  // namespace checks
