// checks/cortante_hormigon.cpp: the shear (restriction kind TENT_H) and torsion (TORS_H) restrictions of
// reinforced-concrete bars: shear at both ends against the capacity of the section, the lesser of the
// crushing of the web's struts Vu1 and of the concrete and stirrups Vu2, with the minimum transverse
// reinforcement; the end torsion moments against the three torsion capacities and, with the end shears,
// against the struts that carry both. The transverse reinforcement "at" is an area per unit length, so the
// torsion checks get s = 1.
// Blocks: Ficheros.IUERR. Store arrays: through the queries only.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "checks/internal.h"
#include "store/mensajes.h"

namespace checks {

namespace {

constexpr double kEstriboMinimo = 0.02;  // minimum stirrups: at >= 0.02 fcd b / fyd
constexpr double kSeparacion = 1.0;      // divisor of Tu2: at is already per unit length

// The shear value of a rectangular section of width `ancho` (the web of a T): four values combined, the
// capacity the lesser of Vu1 and Vu2.
void cortante_rectangular(int e, int m, double ancho, double h, double rec, double fyk, double cma,
                          double fck, double cmh, double at, std::string_view rutina, double& valor) {
    double fy1 = 0, fy2 = 0, fz1 = 0, fz2 = 0;
    if (!fuerzas_hormigon(e, m, {{"FY1 ", &fy1}, {"FY2 ", &fy2}, {"FZ1 ", &fz1}, {"FZ2 ", &fz2}}, rutina))
        return;
    double vcu = 0, vsu = 0, vu1 = 0;
    if (CMCSR(ancho, h, rec, fyk, cma, fck, cmh, at, vcu, vsu) != 0 ||
        agotamiento_bielas(ancho, h - rec, fck, cmh, vu1) != 0)
        return;
    const double vu = std::min(vu1, vcu + vsu);
    const double minima = 1.0 - kEstriboMinimo * ancho * ((fck / cmh) / (fyk / cma)) / at;
    const std::array<double, 4> g = {1.0 - std::hypot(fy1, fz1) / vu, minima, 1.0 - std::hypot(fy2, fz2) / vu,
                                     minima};
    double rho = 0.0;
    C_REST("KRST", rho, g, valor);
}

}  // namespace

// DTENT_H: the shear value of element e in load case m: 1 - V/Vu at each end (V the resultant of the
// two shear forces, Vu = min(Vu1, Vcu + Vsu): stirrups raise Vu2 but not the crushing limit of the
// struts 0.30 fcd b0 d) and, for rectangles and T beams, the minimum stirrups; BNRE bars only.
void DTENT_H(int e, int m, double& valor) {
    store::Texto<4> tipo;
    if (despacha_hormigon(e, "DTENT_H", false, tipo) != Despacho::evalua) return;
    if (tipo == "VHST") {
        TENT_H_VHST(e, m, valor);
        return;
    }
    double fyk = 0, cma = 0, fck = 0, cmh = 0, rec = 0, at = 0;
    if (tipo == "PHSC") {
        constexpr std::string_view rutina = "TENT_H_PHSC";
        double d = 0, fy1 = 0, fy2 = 0, fz1 = 0, fz2 = 0;
        if (!datos_hormigon(e,
                            {{"fyk ", &fyk},
                             {"cma ", &cma},
                             {"fck ", &fck},
                             {"cmh ", &cmh},
                             {"rec ", &rec},
                             {"d   ", &d},
                             {"at  ", &at}},
                            rutina) ||
            !fuerzas_hormigon(e, m, {{"FY1 ", &fy1}, {"FY2 ", &fy2}, {"FZ1 ", &fz1}, {"FZ2 ", &fz2}}, rutina))
            return;
        double vcu = 0, vsu = 0, vu1 = 0;
        if (CMCSC(d, rec, fck, cmh, fyk, cma, at, vcu, vsu) != 0 ||
            agotamiento_bielas(d, canto_util_circular(d, rec), fck, cmh, vu1) != 0)
            return;
        const double vu = std::min(vu1, vcu + vsu);
        const std::array<double, 2> g = {1.0 - std::hypot(fy1, fz1) / vu, 1.0 - std::hypot(fy2, fz2) / vu};
        double rho = 0.0;
        C_REST("CRES", rho, g, valor);
        return;
    }
    const std::string_view rutina = tipo == "VHSR" ? "TENT_H_VHSR" : "TENT_H_PHSR";
    double h = 0, b = 0;
    if (!datos_hormigon(e,
                        {{"fyk ", &fyk},
                         {"cma ", &cma},
                         {"fck ", &fck},
                         {"cmh ", &cmh},
                         {"rec ", &rec},
                         {"h   ", &h},
                         {"b   ", &b},
                         {"at  ", &at}},
                        rutina))
        return;
    cortante_rectangular(e, m, b, h, rec, fyk, cma, fck, cmh, at, rutina, valor);
}

// TENT_H_VHST: the shear value of a T beam, on its web (bw x h); the flange does not count.
void TENT_H_VHST(int e, int m, double& valor) {
    constexpr std::string_view rutina = "TENT_H_VHST";
    double fyk = 0, cma = 0, fck = 0, cmh = 0, rec = 0, h = 0, hf = 0, b = 0, bw = 0, at = 0;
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
                         {"at  ", &at}},
                        rutina))
        return;
    cortante_rectangular(e, m, bw, h, rec, fyk, cma, fck, cmh, at, rutina, valor);
}

// DTENTO_H: the torsion value of element e in load case m: the least of 1 - |MXi|/Tuk over both ends and
// the three capacities (concrete struts, stirrups, longitudinal bars) and, at each end, of the struts
// under the torsion and the shear together, 1 - ((|T|/Tu1)^beta + (V/Vu1)^beta)^(1/beta) with
// beta = 2 (1 - he/b), b the width of the shear check (the web bw of a T, D of a circle) and he the wall
// of the hollow section along it; BNRE bars only.
void DTENTO_H(int e, int m, double& valor) {
    store::Texto<4> tipo;
    if (despacha_hormigon(e, "DTENTO_H", false, tipo) != Despacho::evalua) return;
    double fyk = 0, cma = 0, fck = 0, cmh = 0, fykt = 0, rec = 0, h = 0, b = 0, hf = 0, bw = 0, as = 0,
           ai = 0, al = 0, d = 0, at = 0;
    const Pedidos comunes = {{"fyk ", &fyk},  {"cma ", &cma}, {"fck ", &fck}, {"cmh ", &cmh},
                             {"fykt", &fykt}, {"rec ", &rec}, {"at  ", &at}};
    double tu1 = 0, tu2 = 0, tu3 = 0, he = 0, he2 = 0;
    double ancho = 0, canto = 0;  // b0 and d of the struts' shear
    int st = 0;
    std::string_view rutina;
    if (tipo == "VHSR") {
        rutina = "TENTO_H_VHSR";
        if (!datos_hormigon(e, comunes, rutina) ||
            !datos_hormigon(e, {{"h   ", &h}, {"b   ", &b}, {"as  ", &as}, {"ai  ", &ai}}, rutina))
            return;
        st = CMTRVR(h, b, as, ai, at, he, kSeparacion, fyk, cma, fck, cmh, fykt, tu1, tu2, tu3);
        ancho = b, canto = h - rec;
    } else if (tipo == "VHST") {
        rutina = "TENTO_H_VHST";
        if (!datos_hormigon(e, comunes, rutina) ||
            !datos_hormigon(
                e, {{"h   ", &h}, {"hf  ", &hf}, {"b   ", &b}, {"bw  ", &bw}, {"as  ", &as}, {"ai  ", &ai}},
                rutina))
            return;
        st = CMTRVT(h, hf, b, bw, as, ai, at, he, he2, kSeparacion, fyk, cma, fck, cmh, fykt, tu1, tu2, tu3);
        ancho = bw, canto = h - rec;
    } else if (tipo == "PHSR") {
        rutina = "TENTO_H_PHSR";
        if (!datos_hormigon(e, comunes, rutina) ||
            !datos_hormigon(e, {{"h   ", &h}, {"b   ", &b}, {"al  ", &al}}, rutina))
            return;
        st = CMTRPR(h, b, al, at, he, kSeparacion, fyk, cma, fck, cmh, fykt, tu1, tu2, tu3);
        ancho = b, canto = h - rec;
    } else {
        rutina = "TENTO_H_PHSC";
        if (!datos_hormigon(e, comunes, rutina) || !datos_hormigon(e, {{"d   ", &d}, {"al  ", &al}}, rutina))
            return;
        st = CMTRPC(d, al, at, he, kSeparacion, fyk, cma, fck, cmh, fykt, tu1, tu2, tu3);
        ancho = d, canto = canto_util_circular(d, rec);
    }
    double vu1 = 0;
    if (st != 0 || agotamiento_bielas(ancho, canto, fck, cmh, vu1) != 0) return;
    double mx1 = 0, mx2 = 0, fy1 = 0, fy2 = 0, fz1 = 0, fz2 = 0;
    if (!fuerzas_hormigon(
            e, m,
            {{"MX1 ", &mx1}, {"MX2 ", &mx2}, {"FY1 ", &fy1}, {"FY2 ", &fy2}, {"FZ1 ", &fz1}, {"FZ2 ", &fz2}},
            rutina))
        return;
    double menor = std::numeric_limits<double>::infinity();
    for (const double tu : {tu1, tu2, tu3})
        menor = std::min({menor, 1.0 - std::abs(mx1) / tu, 1.0 - std::abs(mx2) / tu});
    valor = std::min({menor, interaccion_torsion_cortante(mx1, tu1, std::hypot(fy1, fz1), vu1, he, ancho),
                      interaccion_torsion_cortante(mx2, tu1, std::hypot(fy2, fz2), vu1, he, ancho)});
}

}  // namespace checks
