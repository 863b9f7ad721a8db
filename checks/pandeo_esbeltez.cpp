// checks/pandeo_esbeltez.cpp: the buckling data of one steel bar: the buckling-length factor beta of
// its two buckling planes chosen by its structural type code (constant-section members, members braced
// through their aligned and bracing bars, columns with joints of given fixity), and from it the
// buckling lengths, radii of gyration, slendernesses and buckling coefficients omega; buckling data the
// model gives the bar (its planes and coefficients) take the place of the type's rule.
// Called by the steel-profile member restrictions (restricciones_acero.cpp); calls the element and force
// queries, the aligned-bar searches, codi5e, the message routines and ERRIRR. Blocks: EstadoGeneral.IESTADO.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "checks/acero_interno.h"
#include "checks/checks.h"
#include "input/input.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/pi.h"
#include "store/store.h"

namespace checks {

namespace {

namespace msj = mensaje_pandeo;

using store::kPi;                           // pi of the buckling coefficient
constexpr double kRadioMinimo = 1.0e-30;    // radius of gyration taken when the area is not above 0
constexpr double kRaizMinima = 1.0e-8;      // smallest radicand of the braced-member rule
constexpr double kOmegaSinPandeo = 1.0e30;  // omega when the critical stress is not above 0

// The closing failure of Esbeltez: the state word and its box; the result is not written.
void cierre() {
    store::estado_general.IESTADO = 1;
    store::AVISOS("ATENCION_NoA", msj::kEnInfPandeo);
}

// A two-line box.
void caja(std::string_view modo, std::string_view linea1, std::string_view linea2) {
    store::avisos_lineas(modo, {linea1, linea2}, 60);
}

// Whether the digits make a structural type code of the table of valid codes.
bool codigo_valido(const std::array<std::int32_t, 5>& d) {
    const auto entre = [](std::int32_t x, std::int32_t a, std::int32_t b) { return x >= a && x <= b; };
    bool familia = false;
    switch (d[0]) {
        case 1:
            familia = (d[1] == 1 && entre(d[2], 1, 5)) || (d[1] == 2 && entre(d[2], 0, 9)) ||
                      (d[1] == 3 && entre(d[2], 1, 4));
            break;
        case 2:
            familia = entre(d[1], 1, 5) && entre(d[2], 1, 6);
            break;
        case 3:
            familia = (d[1] == 1 && entre(d[2], 1, 7)) || (d[1] == 2 && entre(d[2], 0, 9)) ||
                      (d[1] == 3 && entre(d[2], 1, 3));
            break;
        case 4:
            familia = entre(d[1], 1, 4);
            break;
        case 5:
            familia = true;
            break;
        default:
            break;
    }
    return familia && entre(d[3], 1, 4) && (d[4] == 1 || d[4] == 2);
}

// The report of an invalid code (the computation goes on with the family's rule).
void informa_codigo(std::int32_t codigo, const std::array<std::int32_t, 5>& d) {
    store::AVISOS("ERROR_NoA", msj::kChequeoTipo);
    input::registra_err({msj::kTipoNoValido});
    input::registra_err({msj::kTipoIntroducido, codigo});
    std::string digitos;
    for (std::size_t k = 0; k < d.size(); ++k)
        digitos += " int" + std::to_string(k + 1) + "= " + fileio::edita_i(d[k], 3);
    input::registra_err({std::string_view(digitos)});
    store::estado_general.IESTADO = 1;
}

// beta of a member of constant section by its end conditions d3.
double beta_psc_ccu(std::int32_t d3) {
    constexpr std::array<double, 5> kBeta = {1.0, 0.5, 0.7, 1.0, 2.0};
    if (d3 >= 1 && d3 <= 5) return kBeta[static_cast<std::size_t>(d3 - 1)];
    input::registra_err({msj::kTipoNoValidoPsc});
    store::ERRIRR("beta_psc_ccu");
    return 0.0;
}

// The warning of a zero divisor in the braced-member rules (beta2 is then 1.0): the first element's in
// full, the others summed up with it (store::aviso_repetido).
double divisor_nulo(std::int32_t e) {
    if (!store::aviso_repetido(msj::kCausaDivisorNulo, e, "IFERR"))
        input::registra_err({msj::kDivisorNulo, e});
    return 1.0;
}

// beta2 of a member braced through its aligned and bracing bars, by d3, in load case `caso`; the
// compressive forces are FX1 of each bar.
double beta_bet(std::int32_t e, int caso, std::int32_t d3) {
    switch (d3) {
        case 1:
        case 3:
            return 1.0;
        case 6:
            return 2.0;
        case 2:
        case 5: {
            store::Texto<2> bandera{"SI"};
            std::int32_t alineada = 0, estado = 1;
            BARRAS_ALI(e, "I", alineada, estado, bandera);
            if (estado != 0) {
                bandera = "SI";
                BARRAS_ALI(e, "f", alineada, estado, bandera);
            }
            if (estado != 0) return 1.0;
            double c = 0.0, c_alineada = 0.0;
            if (acero::esfuerzo_de(e, caso, "FX1 ", c) != 0 ||
                acero::esfuerzo_de(alineada, caso, "FX1 ", c_alineada) != 0) {
                store::ERRIRR("beta_bet");
                return 0.0;
            }
            const double mayor = std::max(c, c_alineada);
            if (mayor == 0.0) return divisor_nulo(e);
            const double beta = 0.75 + 0.25 * std::min(c, c_alineada) / mayor;
            return d3 == 5 ? std::max(beta, 0.5) : beta;
        }
        case 4: {
            std::int32_t alineada = 0, estado = 1;
            std::array<std::int32_t, 2> arriostrantes{};
            BARRAS_CR(e, alineada, arriostrantes, store::Texto<2>{"SI"}, estado);
            if (estado != 0) return 1.0;
            double c = 0.0, L = 0.0, c1 = 0.0, L1 = 0.0;
            if (acero::esfuerzo_de(e, caso, "FX1 ", c) != 0 || acero::real_de(e, "LONG", L) != 0 ||
                acero::esfuerzo_de(arriostrantes[0], caso, "FX1 ", c1) != 0 ||
                acero::real_de(arriostrantes[0], "LONG", L1) != 0) {
                store::ERRIRR("beta_bet");
                return 0.0;
            }
            if (c * L1 == 0.0) return divisor_nulo(e);
            const double r = 1.0 - 0.75 * (c1 * L) / (c * L1);
            if (r < kRaizMinima) {
                input::registra_err({msj::kRaizNegativa, r});
                store::ERRIRR("beta_bet");
                return 0.0;
            }
            return std::max(std::sqrt(r), 0.5);
        }
        default:
            return 0.0;
    }
}

// The refused column rule: its lines, the irrecoverable error and the box; beta 0 in both planes.
void tipo_pilar_no_valido(double& beta1, double& beta2) {
    input::registra_err({msj::kTipoPilar});
    store::ERRIRR("beta_pil");
    store::AVISOS("SEGUIR", msj::kErrorCalculoPandeo);
    beta1 = beta2 = 0.0;
}

// beta of both planes of a column by its kind of bracing d2 and end conditions d3.
void beta_pil(std::int32_t e, std::int32_t d2, std::int32_t d3, double& beta1, double& beta2) {
    if (d2 == 1 || d2 == 4) {
        beta1 = beta2 = 1.0;
        return;
    }
    if ((d2 != 2 && d2 != 3) || d3 < 1 || d3 > 8) return tipo_pilar_no_valido(beta1, beta2);
    // lower end ka (planes 1, 2) and upper end kb: 0 free, 1 fixed, -1 its degree of fixity
    constexpr std::array<std::array<int, 2>, 8> kExtremos = {
        {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, -1}, {-1, 1}, {-1, -1}, {1, 1}}};
    const auto& fila = kExtremos[static_cast<std::size_t>(d3 - 1)];
    std::array<double, 2> ka{}, kb{};
    const auto grado = [&](int regla, std::string_view extremo, std::array<double, 2>& k) {
        if (regla >= 0) {
            k = {static_cast<double>(regla), static_cast<double>(regla)};
        } else {
            GradoEmpotramiento(e, extremo, k[0], k[1]);
        }
    };
    grado(fila[0], "I", ka);
    grado(fila[1], "F", kb);
    std::array<double, 2> beta{};
    for (std::size_t p = 0; p < 2; ++p) {
        const double s = ka[p] + kb[p], q = ka[p] * kb[p];
        if (d2 == 2) {
            beta[p] = (3.0 - 1.6 * s + 0.84 * q) / (3.0 - s + 0.28 * q);
        } else if (s + 5.5 * q == 0.0) {
            input::registra_err({msj::kMecanismo, e});
            store::ERRIRR("beta_pil");
            beta[p] = 0.0;
        } else {
            beta[p] = std::sqrt((1.6 + 2.4 * s + 1.1 * q) / (s + 5.5 * q));
        }
    }
    beta1 = beta[0];
    beta2 = beta[1];
}

// The buckling planes and coefficients the model gives the bar (">PLANOS Y COEFICIENTES DE PANDEO"): when
// a coefficient or a plane differs from the defaults (1.0, planes XY and XZ) they take the place of the
// structural type's rule: beta, the buckling length beta Lm (Lm the length of its macro-element) and the
// radius of gyration of each plane from the buckling data query. Nothing changes without them. 1 when
// the query fails.
int datos_del_modelo(std::int32_t e, std::array<double, 2>& beta, std::array<double, 2>& longitud,
                     std::array<double, 2>& radio) {
    if (!store::EXISTE_B(model::kBeta) && !store::EXISTE_B(model::kPlanosp)) return 0;
    std::int32_t ires = 0;
    const auto pide = [&](std::string_view orden, double& x, store::Texto<4>& t) {
        return Inf_Pandeo(e, orden, ires, x, t) == 0 && ires == 0;
    };
    std::array<double, 2> b{}, lp{}, rg{};
    std::array<store::Texto<4>, 2> plano;
    double x = 0.0;
    store::Texto<4> nada;
    if (!pide("BE1 ", b[0], nada) || !pide("BE2 ", b[1], nada) || !pide("PP1 ", x, plano[0]) ||
        !pide("PP2 ", x, plano[1]))
        return 1;
    if (b[0] == 1.0 && b[1] == 1.0 && plano[0] == "PPXY" && plano[1] == "PPXZ") return 0;
    if (!pide("LP1 ", lp[0], nada) || !pide("LP2 ", lp[1], nada) || !pide("RG1 ", rg[0], nada) ||
        !pide("RG2 ", rg[1], nada))
        return 1;
    beta = b;
    longitud = lp;
    radio = rg;
    return 0;
}

}  // namespace

// CoefPandeoOmega = COEFiciente de PANDEO OMEGA: omega for the slenderness lambda, E, the reference
// stress and the caller's pi: sigma_cr = pi^2 E / lambda^2, r = sigma_ref / sigma_cr, a = 0.65 r + 0.5,
// omega = a + sqrt(a^2 - r); 1 for lambda 0; 1e30 with a box when sigma_cr is not above 0.
double CoefPandeoOmega(double esbeltez, double E, double sigma_ref, double pi) {
    if (esbeltez == 0.0) return 1.0;
    const double sigma_cr = pi * pi * E / (esbeltez * esbeltez);
    if (!(sigma_cr > 0.0)) {
        store::AVISOS("ATENCION_NoA", msj::kSigmaCritica);
        return kOmegaSinPandeo;
    }
    const double r = sigma_ref / sigma_cr;
    const double a = 0.65 * r + 0.5;
    return a + std::sqrt(a * a - r);
}

// GradoEmpotramiento: the degree of fixity of the element's joint at end "I" or "F" in planes 1 (Iz)
// and 2 (Iy): k = (K2 + K3) / (K0 + K1 + K2 + K3), K = I / L of the element (K0), of the bar aligned
// with it there (K1) and of the first two other bars at the joint (K2, K3); an absent bar adds 0.
//   k1, k2 [out] 0 (no fixity) .. 1; unwritten after a failed query (ERRIRR "GradoEmpotramiento")
void GradoEmpotramiento(int elemento, std::string_view extremo, double& k1, double& k2) {
    acero::Miembro m;
    std::array<int, 3> otras{};  // the aligned bar, then the two others (0: absent)
    int n_otras = 0;
    const auto visita = [&](const acero::Vecina& b) {
        if (b.alineada) {
            if (otras[0] == 0) otras[0] = b.b;
        } else if (n_otras < 2) {
            otras[static_cast<std::size_t>(1 + n_otras++)] = b.b;
        }
        return false;
    };
    std::array<double, 4> Kz{}, Ky{};
    const auto rigidez = [&](int b, std::size_t i) {
        double L = 0.0, Iy = 0.0, Iz = 0.0;
        if (acero::real_de(b, "LONG", L) != 0 || acero::real_de(b, "Iy  ", Iy) != 0 ||
            acero::real_de(b, "Iz  ", Iz) != 0)
            return 1;
        Kz[i] = Iz / L;
        Ky[i] = Iy / L;
        return 0;
    };
    if (acero::lee_miembro(elemento, m) != 0 ||
        acero::recorre_extremo(m, extremo == "I" ? 1 : 2, false, visita) != 0 || rigidez(elemento, 0) != 0) {
        store::ERRIRR("GradoEmpotramiento");
        return;
    }
    for (std::size_t i = 0; i < otras.size(); ++i) {
        if (otras[i] != 0 && rigidez(otras[i], i + 1) != 0) {
            store::ERRIRR("GradoEmpotramiento");
            return;
        }
    }
    k1 = (Kz[2] + Kz[3]) / (Kz[0] + Kz[1] + Kz[2] + Kz[3]);
    k2 = (Ky[2] + Ky[3]) / (Ky[0] + Ky[1] + Ky[2] + Ky[3]);
}

// Esbeltez: the buckling data of a bar element in a load case, answered by order word.
//   elemento [in]  the bar, 1..NE
//   caso     [in]  the load case (read only by the braced-member rules, for the axial forces)
//   orden    [in]  "BE1 ", "BE2 " beta; "LP1 ", "LP2 " buckling lengths; "RG1 ", "RG2 " radii of
//                  gyration; "ESB1", "ESB2" slendernesses; "W1  ", "W2  " omega; "WMAX" the larger omega
//   resultado [out] the value asked (not written after a closing failure)
// Returns: 0 always; a failure sets the state word to 1 (box "En Inf_Pandeo").
// Notes:   plane 1 uses Iz, plane 2 Iy (In and Im for profile types beginning "LS"); omega with SigP as
//          the reference stress. An invalid code is reported and its family's rule still applies.
int Esbeltez(int elemento, int caso, std::string_view orden, double& resultado) {
    const auto e = static_cast<std::int32_t>(elemento);
    std::array<store::Texto<4>, 1> tipp;
    double E = 0.0, I1 = 0.0, I2 = 0.0, sigp = 0.0, A = 0.0, L = 0.0;
    std::int32_t codigo = 0;
    if (acero::real_de(e, "E   ", E) != 0 || acero::textos_de(e, "TIPP", tipp) != 0) {
        cierre();
        return 0;
    }
    const bool principales = tipp[0].vista().starts_with("LS");
    if (acero::real_de(e, principales ? "In  " : "Iz  ", I1) != 0 ||
        acero::real_de(e, principales ? "Im  " : "Iy  ", I2) != 0 || acero::real_de(e, "SigP", sigp) != 0 ||
        acero::real_de(e, "A   ", A) != 0 || acero::real_de(e, "LONG", L) != 0 ||
        acero::entero_de(e, "TIPE", codigo) != 0) {
        cierre();
        return 0;
    }
    double beta1 = 1.0, beta2 = 1.0;
    if (codigo != 0) {
        std::array<std::int32_t, 5> d{};
        static_cast<void>(store::codi5e(d[0], d[1], d[2], d[3], d[4], codigo, "DECO"));
        if (!codigo_valido(d)) {
            informa_codigo(codigo, d);
            if (d[0] < 1 || d[0] > 5) {
                store::AVISOS("SEGUIR", std::string(msj::kTipoEstructural) + fileio::edita_i(d[0], 2) +
                                            std::string(msj::kNoValido));
                cierre();
                return 0;
            }
        }
        switch (d[0]) {
            case 1:
                if (d[1] != 1) {
                    caja("ATENCION_NoA", msj::kSeccionConstante1, msj::kSeccionConstante2);
                    cierre();
                    return 0;
                }
                beta1 = beta2 = beta_psc_ccu(d[2]);
                break;
            case 2:
                beta1 = d[1] == 1 || d[1] == 2 ? 1.0 : d[1] == 3 || d[1] == 4 ? 0.8 : d[1] == 5 ? 1.6 : 0.0;
                beta2 = beta_bet(e, caso, d[2]);
                break;
            case 3:
                caja("ATENCION_NoA", msj::kPorticados1, msj::kPorticados2);
                cierre();
                return 0;
            case 4:
                beta_pil(e, d[1], d[2], beta1, beta2);
                break;
            default:
                break;
        }
    }
    std::array<double, 2> radio{};
    for (std::size_t p = 0; p < 2; ++p) {
        if (A > 0.0) {
            radio[p] = std::sqrt((p == 0 ? I1 : I2) / A);
        } else {
            if (!store::aviso_repetido(msj::kAreaNoPositiva, e))
                store::AVISOS("ATENCION_NoA", msj::kAreaNoPositiva);
            radio[p] = kRadioMinimo;
        }
    }
    std::array<double, 2> beta = {beta1, beta2};
    std::array<double, 2> longitud = {beta1 * L, beta2 * L};
    if (datos_del_modelo(e, beta, longitud, radio) != 0) {
        cierre();
        return 0;
    }
    const std::array<double, 2> esbeltez = {longitud[0] / radio[0], longitud[1] / radio[1]};
    const std::array<double, 2> omega = {CoefPandeoOmega(esbeltez[0], E, sigp, kPi),
                                         CoefPandeoOmega(esbeltez[1], E, sigp, kPi)};
    const store::Texto<4> o{orden};
    struct Respuesta {
        std::string_view orden;
        double valor;
    };
    const std::array<Respuesta, 11> respuestas = {{{"BE1 ", beta[0]},
                                                   {"BE2 ", beta[1]},
                                                   {"LP1 ", longitud[0]},
                                                   {"LP2 ", longitud[1]},
                                                   {"RG1 ", radio[0]},
                                                   {"RG2 ", radio[1]},
                                                   {"ESB1", esbeltez[0]},
                                                   {"ESB2", esbeltez[1]},
                                                   {"W1  ", omega[0]},
                                                   {"W2  ", omega[1]},
                                                   {"WMAX", std::max(omega[0], omega[1])}}};
    for (const Respuesta& r : respuestas) {
        if (o.vista() == r.orden) {
            resultado = r.valor;
            return 0;
        }
    }
    store::AVISOS("ATENCION_NoA",
                  std::string(msj::kArgumentoOrden) + std::string(o.vista()) + std::string(msj::kNoValido));
    cierre();
    return 0;
}

}  // namespace checks
