// checks/restricciones_hormigon.cpp: the normal-stress restriction of reinforced-concrete bars
// (restriction kind TENN_H): bending with or without axial force at both ends of the element, by the
// section checks of its type, folded into one value by C_REST; and what the concrete restrictions share
// (dispatch by kind and type, the data and force queries).
// Signs: "FX1 " > 0 is compression at end 1 and "FX2 " < 0 at end 2 (N = -FX1); a column is compressed
// when FX1 >= 0 and FX2 <= 0. Bending axes: a moment about the axis of inertia b h^3/12 bends across
// the depth h (z for a beam, y for a column); a moment about the other axis is checked on the turned
// section (width h, depth b).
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

constexpr double kTolerancia = 1e-5;      // a moment of a column or T beam is present above this
constexpr double kRhoDefecto = 10.0;      // Kreisselmeier-Steinhauser parameter when none is given
constexpr double kTopeExponente = 200.0;  // cap of each exponent of the aggregate
constexpr int kBarrasCircular = 8;        // bars of a circular column
constexpr int kBarrasRectaRecta = 2;      // bars per side of a rectangular column, uniaxial bending
constexpr int kBarrasRectaEsviada = 3;    // the same, biaxial bending
constexpr double kCuantiaMinima = 0.04;   // As,min = 0.04 fcd Ac / fyd
constexpr double kFallidaMinima = -1.0;   // minimum-reinforcement value when the section cannot carry M

// The report of a column in tension (its first line names the shear routine, as the program always has).
void traccion(int e) {
    registro_errores({"ERROR En TENT_H"});
    registro_errores({"El pilar ", e, " trabaja a traccion"});
}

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

// TENN_H_PHSC: the circular column, both ends by CMFRSC.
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
    if (fx1 < 0.0 || fx2 > 0.0) {
        traccion(e);
        store::ERRIRR(rutina);
        return;
    }
    const bool hay_y = presente(my1, my2, kTolerancia), hay_z = presente(mz1, mz2, kTolerancia);
    std::array<double, 2> g{};
    if (!hay_y && !hay_z) {
        registro_errores({"Compresion, caso no implementado"});
    } else {
        const double n1 = fx1, n2 = std::abs(fx2);
        const double m1 = hay_y && hay_z ? std::hypot(my1, mz1) : hay_y ? my1 : mz1;
        const double m2 = hay_y && hay_z ? std::hypot(my2, mz2) : hay_y ? my2 : mz2;
        double nu1 = 0, nu2 = 0, x = 0;
        if (CMFRSC(d, rec, fyk, cma, fck, cmh, kBarrasCircular, al, n1, m1, nu1, x) != 0) return;
        if (!(hay_y && hay_z)) x = 0.0;  // uniaxial: each end starts from the check's default depth
        if (CMFRSC(d, rec, fyk, cma, fck, cmh, kBarrasCircular, al, n2, m2, nu2, x) != 0) return;
        g = {1.0 - n1 / nu1, 1.0 - n2 / nu2};
    }
    combina(g, valor);
}

// TENN_H_VHST: the T beam, bending about local z only.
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
    std::array<double, 2> g{};
    const int listado = store::ficheros.IUSAL;
    if (hay_y) {
        if (hay_z)
            registro(listado, {"Flexion esviada simple no implementada", " para secciones en T"});
        else
            registro(listado,
                     {"Flexion simple alrededor del eje y local", " no implementada para secciones en T"});
    } else if (!hay_z) {
        registro(listado, {"El elemento ", e, " no trabaja"});
    } else {
        // upper face in tension: MZ1 > 0 at end 1, MZ2 < 0 at end 2 (inverted T, upper steel in tension)
        const std::array<double, 2> mz = {mz1, mz2};
        const std::array<bool, 2> superior = {mz1 > 0.0, mz2 < 0.0};
        for (std::size_t i = 0; i < 2; ++i) {
            double mu = 0.0;
            const int st = superior[i] ? CMFSTI(b, h, bw, hf, rec, fyk, cma, fck, cmh, as, ai, mu)
                                       : CMFSST(b, h, bw, hf, rec, fyk, cma, fck, cmh, ai, as, mu);
            if (st != 0) return;
            g[i] = 1.0 - std::abs(mz[i]) / mu;
        }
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
        if (analysis::inf_esfs(e, m, orden, cuenta, v, "") != 0 || cuenta < 1) {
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

// TENN_H_PHSR: the rectangular column. One bending axis by CMFRSR with 2 + 2 bars (MY across h on
// b x h, MZ on the turned section h x b); both axes by CMFESR with 3 + 3 bars (MY as its first moment).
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
    if (fx1 < 0.0 || fx2 > 0.0) {
        traccion(e);
        registro_errores({"fx1= ", fx1, "   fx2=", fx2});
        store::ERRIRR(rutina);
        return;
    }
    const bool hay_y = presente(my1, my2, kTolerancia), hay_z = presente(mz1, mz2, kTolerancia);
    std::array<double, 2> g{};
    if (!hay_y && !hay_z) {
        registro_errores({"Compresion, caso no implementado"});
    } else {
        const std::array<double, 2> n = {fx1, std::abs(fx2)};
        const std::array<double, 2> my = {my1, my2}, mz = {mz1, mz2};
        for (std::size_t i = 0; i < 2; ++i) {
            double nu = 0.0;
            int st = 0;
            if (hay_y && hay_z)
                st = CMFESR(b, h, rec, fyk, cma, fck, cmh, kBarrasRectaEsviada, kBarrasRectaEsviada, al, n[i],
                            my[i], mz[i], nu);
            else if (hay_y)
                st = CMFRSR(b, h, rec, fyk, cma, fck, cmh, kBarrasRectaRecta, kBarrasRectaRecta, al, n[i],
                            my[i], nu);
            else
                st = CMFRSR(h, b, rec, fyk, cma, fck, cmh, kBarrasRectaRecta, kBarrasRectaRecta, al, n[i],
                            mz[i], nu);
            if (st != 0) return;
            g[i] = 1.0 - n[i] / nu;
        }
    }
    combina(g, valor);
}

// TENN_H_VHSR: the rectangular beam: bending (CMFSSR) and minimum reinforcement at each end, four
// values. MZ bends across h on b x h; MY (with no MZ) on the turned section h x b. When the section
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
    if (hay_y && hay_z) {
        registro_errores({"Flexion esviada simple no implementada"});
        registro_errores({"ke,mz1,mz2,my1,my2", e, mz1, mz2, my1, my2});
        store::ERRIRR(rutina);
        return;
    }
    if (!hay_y && !hay_z) {
        registro(store::ficheros.IUSAL, {"El elemento ", e, " no trabaja"});
    } else {
        const std::array<double, 2> momento =
            hay_z ? std::array<double, 2>{mz1, mz2} : std::array<double, 2>{my1, my2};
        const double ancho = hay_z ? b : h, canto = hay_z ? h : b;
        // upper face in tension: M1 > 0 at end 1, M2 <= 0 at end 2
        const std::array<bool, 2> superior = {momento[0] > 0.0, momento[1] <= 0.0};
        for (std::size_t i = 0; i < 2; ++i) {
            const double ast = superior[i] ? as : ai, asc = superior[i] ? ai : as;
            const double M = std::abs(momento[i]);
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
