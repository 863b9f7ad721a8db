// checks/angulares_asce.cpp: the restrictions of the angle members of bolted lattice structures by the
// ASCE rules: tension on the net section, compression with the slenderness ratio of the member's type
// code and the parabolic or Euler allowable stress, axial force with biaxial bending of a rigid-jointed
// angle, and the slenderness limit; the structural type code check. The slenderness rules are shared
// with the resistance table. Called by the optimisation control's stress and slenderness restrictions
// and by resistencia_tornillos.cpp; calls the element and force queries, the aligned-bar searches,
// CODI4E, the errors file and ERRIRR. Blocks: EstadoGeneral.IESTADO.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "checks/acero_interno.h"
#include "checks/checks.h"
#include "input/input.h"
#include "platform/fileio/fileio.h"
#include "store/pi.h"
#include "store/store.h"

namespace checks {

namespace {

namespace msj = mensaje_asce;

constexpr double kPiCompresion = 3.1415926536;        // pi of Cc
constexpr double kPi2Compresion = 9.86960440115349;   // pi^2 of the Euler branch
using store::kPi;                                     // pi of the bending check
constexpr double kRaiz2Inversa = 0.7071067811865476;  // 1 / sqrt(2)
constexpr double k3Raiz2 = 2.121320343559643;         // 3 / sqrt(2)
constexpr double kEsbeltezLarga = 120.0;              // slenderness from which the long-member rules apply
constexpr double kAxilNulo = 1.0e-8;                  // a compression at most this counts as tension
constexpr double kMinimoInicial = 1.0e20;             // start of the smallest end value

// The digits d1..d4 of a four-digit structural type code.
std::array<std::int32_t, 4> digitos(std::int32_t codigo) {
    std::array<std::int32_t, 4> d{};
    static_cast<void>(store::CODI4E(d[0], d[1], d[2], d[3], codigo, "DEC_1"));
    return d;
}

// The data of the member for its slenderness, with its code split; 1 when a query failed.
int lee_angular(int ke, std::int32_t codigo, acero::Angular& a) {
    a.e = ke;
    a.d = digitos(codigo);
    return acero::real_de(ke, "LONG", a.L) != 0 || acero::real_de(ke, "ry  ", a.ry) != 0 ||
                   acero::real_de(ke, "rn  ", a.rn) != 0 || acero::entero_de(ke, "NTOR", a.ntor) != 0
               ? 1
               : 0;
}

// tensio: tension on the net section with one bolt hole (the bolt and its clearance); 1 after reporting
// "TENSIO_ASCE".
int tensio(int ke, int khc, double& valor) {
    double fx1 = 0.0, A = 0.0, dtor = 0.0, eper = 0.0, sigt = 0.0, hueco = 0.0;
    std::int32_t ntor = 0;
    if (acero::esfuerzo_de(ke, khc, "FX1 ", fx1) != 0 || acero::real_de(ke, "A   ", A) != 0 ||
        acero::real_de(ke, "DTOR", dtor) != 0 || acero::real_de(ke, "EPER", eper) != 0 ||
        acero::real_de(ke, "SIGT", sigt) != 0 || acero::entero_de(ke, "NTOR", ntor) != 0 ||
        acero::diametro_agujero(dtor, hueco) != 0) {
        store::ERRIRR("TENSIO_ASCE");
        return 1;
    }
    const double agujero = hueco * eper;
    const double An = A - agujero;
    if (An <= 0.0) {
        acero::informa_area_neta(ke, An, agujero, A);
        store::ERRIRR("TENSIO_ASCE");
        return 1;
    }
    valor = 1.0 - std::abs(fx1) / An / sigt;
    return 0;
}

// tencr: compression by the allowable stress of the effective slenderness; 1 after reporting
// "TENCR_ASCE" (an invalid code is reported as "CHECKTIPO" and the value is still formed).
int tencr(int ke, int khc, double& valor) {
    double fx1 = 0.0, A = 0.0, E = 0.0, sigc = 0.0;
    std::int32_t codigo = 0;
    acero::Angular a;
    if (acero::esfuerzo_de(ke, khc, "FX1 ", fx1) != 0 || acero::real_de(ke, "A   ", A) != 0 ||
        acero::real_de(ke, "E   ", E) != 0 || acero::real_de(ke, "SIGC", sigc) != 0 ||
        acero::entero_de(ke, "TIPE", codigo) != 0 || lee_angular(ke, codigo, a) != 0) {
        store::ERRIRR("TENCR_ASCE");
        return 1;
    }
    if (codigo == 0) {
        valor = 1.0;
        return 0;
    }
    CHECKTIPO(codigo);
    double g = 0.0;
    bool bandera = false;
    if (acero::esbeltez_asce(a, khc, std::abs(fx1), "TENCR_ASCE", g, bandera) != 0) return 1;
    const double Fa = acero::tension_admisible_asce(acero::esbeltez_efectiva(a, g, bandera), E, sigc);
    valor = 1.0 - fx1 / (Fa * A);
    return 0;
}

}  // namespace

namespace acero {

int esbeltez_asce(const Angular& a, int caso, double referencia, std::string_view rutina, double& g,
                  bool& bandera) {
    const auto [d1, d2, d3, d4] = a.d;
    static_cast<void>(d3);
    static_cast<void>(d4);
    g = 0.0;
    bandera = false;
    if (d1 < 1 || d1 > 4) return 0;
    const double g_n = a.L / a.rn;
    // the aligned-bar cases: (L + f La) / ry with the factor f of the rule
    const auto alineada = [&](bool por_compresion) {
        double La = 0.0, fx = 0.0;
        std::int32_t kb = 0;
        if (BARRAS_ALIN(a.e, La, kb) != 0 || (por_compresion && esfuerzo_de(kb, caso, "FX1 ", fx) != 0)) {
            store::ERRIRR(rutina);
            return 1;
        }
        const double f = !por_compresion || (fx > 0.0 && fx >= 0.6 * referencia) ? 0.5 : 1.0;
        g = std::max(g_n, (a.L + f * La) / a.ry);
        bandera = std::abs(g - g_n) < 0.001;
        return 0;
    };
    if (d2 == 1) {
        g = g_n;
    } else if (d2 == 2 && d1 == 2) {
        return alineada(true);
    } else if (d2 == 2 || (d2 == 3 && d1 == 2)) {
        g = std::max(g_n, 2.0 * a.L / a.ry);
    } else if (d2 == 3 && d1 == 1) {
        g = std::max(g_n, 2.4 * a.L / a.ry);
    } else if (d2 == 4) {
        double La = 0.0;
        BARRAS_ALI_OLD(a.e, La);
        g = std::max(g_n, (a.L + La) / a.ry);
    } else if (d2 == 5 && d1 == 2) {
        return alineada(false);
    } else {
        input::registra_err({std::string_view(std::string(msj::kErrorInd1) + std::to_string(d1))});
        input::registra_err({msj::kIndiceInd2, d2, msj::kNoValido});
        store::ERRIRR(rutina);
        return 1;
    }
    return 0;
}

double esbeltez_efectiva(const Angular& a, double g, bool bandera) {
    const bool corta = g < kEsbeltezLarga;
    const bool un_tornillo = a.ntor == 1;
    switch (a.d[0]) {
        case 1:
            return g;
        case 2:
            return corta ? 60.0 + 0.5 * g : un_tornillo ? g : bandera ? 28.6 + 0.762 * g : 46.2 + 0.615 * g;
        case 3:
            return corta ? 60.0 + 0.5 * g : un_tornillo ? g : 46.2 + 0.615 * g;
        case 4:
            return corta || un_tornillo ? g : 46.2 + 0.615 * g;
        default:
            return 0.0;
    }
}

double tension_admisible_asce(double KLr, double E, double Fy) {
    const double Cc = kPiCompresion * std::sqrt(2.0 * E / Fy);
    if (Cc >= KLr) return (1.0 - KLr * KLr / (2.0 * Cc * Cc)) * Fy;
    return kPi2Compresion * E / (KLr * KLr);
}

}  // namespace acero

// CHECKTIPO = CHEQUEO del TIPO estructural: checks a four-digit ASCE structural type code (d1 1: d2 1-4;
// d1 2: d2 1-5; d1 3 and 4: d2 1, 2, 4; d3 1-4; d4 1 or 2). An invalid code writes its lines to the
// errors file and raises ERRIRR "CHECKTIPO"; the caller goes on with the digits as decoded.
void CHECKTIPO(std::int32_t codigo) {
    const auto [d1, d2, d3, d4] = digitos(codigo);
    const bool d2_valido = (d1 == 1 && d2 >= 1 && d2 <= 4) || (d1 == 2 && d2 >= 1 && d2 <= 5) ||
                           ((d1 == 3 || d1 == 4) && (d2 == 1 || d2 == 2 || d2 == 4));
    if (d2_valido && d3 >= 1 && d3 <= 4 && (d4 == 1 || d4 == 2)) return;
    const auto uno = [](std::int32_t x) { return fileio::edita_i(x, 1); };
    input::registra_err({msj::kTipoAsceNoValido});
    input::registra_err({std::string_view(std::string(msj::kTipoIntroducido) + fileio::edita_i(codigo, 4))});
    input::registra_err({msj::kTiposDecodificados});
    input::registra_err({std::string_view(" ind1= " + uno(d1) + " ind2= " + uno(d2) + " ind3=" + uno(d3) +
                                          " ind4= " + uno(d4))});
    store::ERRIRR("CHECKTIPO");
}

// TENSIO_ASCE = TENSIOn (tracción) ASCE: value = 1 - |FX1| / (A - (DTOR + 1.6 mm) EPER) / SIGT.
// Notes: a net area not above 0 writes the four net-area lines; failures raise ERRIRR "TENSIO_ASCE".
void TENSIO_ASCE(int ke, int khc, double& valor) { static_cast<void>(tensio(ke, khc, valor)); }

// TENCR_ASCE = TENsión de Compresión ASCE: value = 1 - FX1 / (Fa A), Fa at the effective slenderness of
// the member's code (1.0 for code 0). Failures raise ERRIRR "TENCR_ASCE" (an invalid code "CHECKTIPO").
void TENCR_ASCE(int ke, int khc, double& valor) { static_cast<void>(tencr(ke, khc, valor)); }

// TENSIO_F_ASCE = TENSIOn con Flexión ASCE: axial force with biaxial bending of a rigid-jointed angle:
// the smallest over both ends of 1 - (ra + sqrt(P'^2 + Q'^2) / Ma), P, Q the end moment's components
// about the principal axes, Ma the resisting moment along the end moment (lateral-torsional and yield),
// ra the axial ratio of the tension or compression check, and in compression P' = P / (1 - |FX1| / Pey),
// Q' = Q / (1 - |FX1| / Pez) with the Euler loads over half the length (otherwise P' = P, Q' = Q): the
// moment counts once, M / Ma without axial force. |FX1| >= Pe gives -1 with a warning line.
// Notes: failures raise ERRIRR "TENSIO_F_ASCE" (after the axial check's own report).
void TENSIO_F_ASCE(int ke, int khc, double& valor) {
    double fx1 = 0.0, E = 0.0, sigt = 0.0, L = 0.0, t = 0.0, b = 0.0;
    std::array<double, 2> MY{}, MZ{};
    if (acero::esfuerzo_de(ke, khc, "FX1 ", fx1) != 0 || acero::real_de(ke, "E   ", E) != 0 ||
        acero::real_de(ke, "SIGT", sigt) != 0 || acero::esfuerzo_de(ke, khc, "MY1 ", MY[0]) != 0 ||
        acero::esfuerzo_de(ke, khc, "MZ1 ", MZ[0]) != 0 || acero::esfuerzo_de(ke, khc, "MY2 ", MY[1]) != 0 ||
        acero::esfuerzo_de(ke, khc, "MZ2 ", MZ[1]) != 0 || acero::real_de(ke, "LONG", L) != 0 ||
        acero::real_de(ke, "EPER", t) != 0 || acero::real_de(ke, "BPER", b) != 0) {
        store::ERRIRR("TENSIO_F_ASCE");
        return;
    }
    const bool compresion = fx1 > 0.0;
    double v = 0.0;
    if ((compresion ? tencr(ke, khc, v) : tensio(ke, khc, v)) != 0) {
        store::ERRIRR("TENSIO_F_ASCE");
        return;
    }
    const double ra = 1.0 - v;
    const double Lm = 0.5 * L;
    double reduccion_y = 1.0, reduccion_z = 1.0;
    if (compresion) {
        double Iy = 0.0, Iz = 0.0;
        if (acero::real_de(ke, "Iy  ", Iy) != 0 || acero::real_de(ke, "Iz  ", Iz) != 0) {
            store::ERRIRR("TENSIO_F_ASCE");
            return;
        }
        const double Pey = kPi * kPi * E * Iy / (Lm * Lm), Pez = kPi * kPi * E * Iz / (Lm * Lm);
        const double N = std::abs(fx1);
        if (N >= Pey || N >= Pez) {
            if (!store::aviso_repetido(msj::kCausaAxilEuler, ke, "IFERR"))
                input::registra_err({msj::kAxilEuler, static_cast<std::int32_t>(ke), msj::kCaso,
                                     static_cast<std::int32_t>(khc)});
            valor = -1.0;
            return;
        }
        reduccion_y = 1.0 - N / Pey;
        reduccion_z = 1.0 - N / Pez;
    }
    const double bp = b - 0.5 * t;
    const double Sw = bp * bp * t / k3Raiz2, Sv = 0.5 * Sw;
    const double bp4 = bp * bp * bp * bp;
    double minimo = kMinimoInicial;
    for (std::size_t i = 0; i < 2; ++i) {
        const double P = (MY[i] - MZ[i]) * kRaiz2Inversa, Q = (MY[i] + MZ[i]) * kRaiz2Inversa;
        const double theta = MZ[i] == 0.0 ? 0.5 * kPi : std::atan(std::abs(MY[i] / MZ[i]));
        const double beta = MZ[i] > 0.0 ? 0.5 * kPi + theta : 1.5 * kPi + theta;
        const double sb = std::sin(beta), cb = std::cos(beta);
        const double c = 1.0 + 3.0 * cb * cb;
        const double Mob = std::abs(2.33 * E * bp4 * t / (c * Lm * Lm) *
                                    (std::sqrt(sb * sb + 0.162 * c * Lm * Lm * t * t / bp4) + sb));
        const double My = std::min(std::abs(sigt * Sv / sb), std::abs(sigt / (sb / Sv + cb / Sw)));
        const double Mn = Mob <= 0.5 * My ? Mob : (1.0 - My / (4.0 * Mob)) * My;
        const double Ma = std::min(Mn, My);
        const double M = std::hypot(P / reduccion_y, Q / reduccion_z);
        minimo = std::min(minimo, 1.0 - (ra + (M == 0.0 ? 0.0 : M / Ma)));
    }
    valor = minimo;
}

// RESTT_ASCE = RESTricción de Tensión ASCE: a pin-jointed bar ("BNAE") in compression (FX1 > 0) by
// TENCR_ASCE, otherwise by TENSIO_ASCE; a rigid-jointed bar ("BNRE") by TENSIO_F_ASCE. Another kind is
// reported and raises ERRIRR "RESTT_ASCE" (as does a failed "TIPA" or "FX1 " query).
void RESTT_ASCE(int ke, int khc, double& valor) {
    std::array<store::Texto<4>, 1> tipa;
    if (acero::textos_de(ke, "TIPA", tipa) != 0) {
        store::ERRIRR("RESTT_ASCE");
        return;
    }
    if (tipa[0] == "BNAE") {
        double fx1 = 0.0;
        if (acero::esfuerzo_de(ke, khc, "FX1 ", fx1) != 0) {
            store::ERRIRR("RESTT_ASCE");
            return;
        }
        if (fx1 > 0.0) {
            TENCR_ASCE(ke, khc, valor);
        } else {
            TENSIO_ASCE(ke, khc, valor);
        }
    } else if (tipa[0] == "BNRE") {
        TENSIO_F_ASCE(ke, khc, valor);
    } else {
        input::registra_err({msj::kErrorDoble});
        input::registra_err({msj::kTipoElemento, tipa[0].vista(), msj::kNoImplementado});
        store::ERRIRR("RESTT_ASCE");
    }
}

// RESTE_ASCE = RESTricción de Esbeltez ASCE: 1 - (L / rn) / esbt for a member in tension (FX1 at most
// 1e-8), 1 - KLr / esbc in compression; 1.0 for code 0. A first digit outside 1..4 is reported through
// CHECKTIPO and gives 1.0. Failures raise ERRIRR "RESTE_ASCE" (valor unwritten).
void RESTE_ASCE(int ke, int khc, float esbt, float esbc, double& valor) {
    std::int32_t codigo = 0;
    if (acero::entero_de(ke, "TIPE", codigo) != 0) {
        store::ERRIRR("RESTE_ASCE");
        return;
    }
    if (codigo == 0) {
        valor = 1.0;
        return;
    }
    acero::Angular a;
    double fx1 = 0.0;
    if (lee_angular(ke, codigo, a) != 0 || acero::esfuerzo_de(ke, khc, "FX1 ", fx1) != 0) {
        store::ERRIRR("RESTE_ASCE");
        return;
    }
    if (fx1 <= kAxilNulo) {
        valor = 1.0 - (a.L / a.rn) / static_cast<double>(esbt);
        return;
    }
    if (a.d[0] < 1 || a.d[0] > 4) {
        CHECKTIPO(codigo);
        valor = 1.0;
        return;
    }
    double g = 0.0;
    bool bandera = false;
    if (acero::esbeltez_asce(a, khc, std::abs(fx1), "RESTE_ASCE", g, bandera) != 0) return;
    valor = 1.0 - acero::esbeltez_efectiva(a, g, bandera) / static_cast<double>(esbc);
}

}  // namespace checks
