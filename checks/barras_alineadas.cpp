// checks/barras_alineadas.cpp: the bars that continue a member straight on beyond one of its end nodes
// (aligned bars) and the pair of bars that cross it there (bracing bars), found from the model geometry
// and the structural type codes: BARRAS_ALI and BARRAS_CR for the buckling lengths, BARRAS_ALIN and
// BARRAS_ALI_OLD for the angle members, all on one scan of the bars at a node and one direction test.
// Called by pandeo_esbeltez.cpp, angulares_asce.cpp and resistencia_tornillos.cpp (and the optimisation
// control); calls the element, node and model queries and the errors file. Store: reads INFE, LONG,
// COOR, I_CARD through the queries. Blocks: EstadoGeneral.IESTADO (ERRIRR).
#include <cmath>
#include <cstdint>
#include <string>

#include "checks/acero_interno.h"
#include "checks/checks.h"
#include "input/input.h"
#include "store/store.h"

namespace checks {

namespace {

namespace msj = mensaje_barras;
using acero::Miembro;
using acero::Vecina;

constexpr double kToleranciaDireccion = 0.001;  // largest component difference of agreeing directions

// The outward direction of the member at the node of end 1 or 2.
std::array<double, 3> direccion_saliente(const Miembro& m, int extremo) {
    const auto& n = m.x[static_cast<std::size_t>(extremo - 1)];
    const auto& o = m.x[static_cast<std::size_t>(2 - extremo)];
    std::array<double, 3> u{};
    for (std::size_t k = 0; k < 3; ++k) u[k] = (n[k] - o[k]) / m.L;
    return u;
}

std::array<double, 3> opuesta(const std::array<double, 3>& v) { return {-v[0], -v[1], -v[2]}; }

// What the crossing search found at the last end it looked at.
struct Cruce {
    int estado = 1;      // 0 found; 1 no aligned bar; 2 two aligned bars; 3 no bracing bar; 4 only one;
                         // 5 bracing bars not passing straight through the node
    int alineada = 0;    // the aligned bar (the first one in state 2)
    int otra = 0;        // the second aligned bar (state 2)
    double La = 0.0;     // length of the aligned bar
    int b1 = 0, b2 = 0;  // the first and the latest bracing bar
};

// busca_cruce: the end (node of end 1, then of end 2) where the member has one aligned bar and two
// bracing bars of its family that continue each other through the node. Returns 1 when a query failed.
int busca_cruce(const Miembro& m, Cruce& c) {
    for (int extremo = 1; extremo <= 2; ++extremo) {
        c = Cruce{};
        std::array<double, 3> menos_v1{};
        bool recto = false;
        const int st = acero::recorre_extremo(m, extremo, true, [&](const Vecina& b) {
            if (b.alineada) {
                if (c.alineada != 0) {
                    c.otra = b.b;
                    c.estado = 2;
                    return true;
                }
                c.alineada = b.b;
                c.La = b.L;
            } else if (c.b1 == 0) {
                c.b1 = b.b;
                menos_v1 = opuesta(b.v);
            } else {
                c.b2 = b.b;
                recto = acero::coinciden(b.v, menos_v1, m.ndim);
            }
            if (c.alineada != 0 && recto) c.estado = 0;
            return c.estado == 0;
        });
        if (st != 0) return 1;
        if (c.estado == 0 || c.estado == 2) return 0;
    }
    c.estado = c.alineada == 0 ? 1 : c.b1 == 0 ? 3 : c.b2 == 0 ? 4 : 5;
    return 0;
}

// The texts of the two crossing searches' reports, which differ in their blanks.
struct TextosCruce {
    std::string_view error_dos, dos_a, dos_b, primera, ultima;  // two aligned bars
    std::string_view no_hay;                                    // no aligned bar
    std::string_view sin_arriostrar;                            // no bracing bar
    std::string_view solo_una_a, solo_una_b;                    // one bracing bar
    std::string_view no_alineadas_a, no_alineadas_b;            // not straight through the node
    std::string_view arriostrante1, arriostrante2, barra, alineada_con;
};
constexpr TextosCruce kTextosCr = {msj::kErrorEspacio,    msj::kMasDeUnaCr,     msj::kAlineadaConCr,
                                   msj::kPrimeraBarra,    msj::kUltimaCr,       msj::kNoHayCr,
                                   msj::kSinArriostrarCr, msj::kSoloUnaCr,      msj::kDeLaBarraCr,
                                   msj::kNoAlineadasCr,   msj::kBarraCr,        msj::kArriostrante1Cr,
                                   msj::kArriostrante2Cr, msj::kBarraEspacioCr, msj::kAlineadaConLaCr};
constexpr TextosCruce kTextosAlin = {msj::kErrorEspacio,      msj::kMasDeUnaAlin, msj::kConLaBarra,
                                     msj::kPrimeraBarra,      msj::kUltimaAlin,   msj::kNoHayAlin,
                                     msj::kSinArriostrarAlin, msj::kSoloUnaCr,    msj::kDeLaBarraAlin,
                                     msj::kNoAlineadasAlin,   std::string_view{}, msj::kArriostrante1Alin,
                                     msj::kArriostrante2Alin, msj::kBarraAlin,    msj::kAlineadaConLaAlin};

// The errors-file report of a crossing search that did not succeed.
void informa_cruce(const Cruce& c, std::int32_t e, const TextosCruce& t) {
    const auto alineada_con = [&] {
        input::registra_err({t.barra, static_cast<std::int32_t>(c.alineada), t.alineada_con, e});
    };
    switch (c.estado) {
        case 2:
            input::registra_err({t.error_dos});
            input::registra_err({t.dos_a, t.dos_b, e});
            input::registra_err({t.primera, static_cast<std::int32_t>(c.alineada), t.ultima,
                                 static_cast<std::int32_t>(c.otra)});
            break;
        case 1:
            input::registra_err({msj::kErrorAsterisco});
            input::registra_err({t.no_hay, e});
            break;
        case 3:
            input::registra_err({msj::kErrorDoble});
            input::registra_err({t.sin_arriostrar, e});
            alineada_con();
            break;
        case 4:
            input::registra_err({msj::kErrorDoble});
            input::registra_err(
                {t.solo_una_a, t.solo_una_b, e, msj::kAbre, static_cast<std::int32_t>(c.b1), msj::kCierra});
            alineada_con();
            break;
        case 5:
            input::registra_err({msj::kErrorDoble});
            input::registra_err({t.no_alineadas_a, t.no_alineadas_b, e, msj::kNoEstanAlineadas});
            input::registra_err({t.arriostrante1, static_cast<std::int32_t>(c.b1)});
            input::registra_err({t.arriostrante2, static_cast<std::int32_t>(c.b2)});
            alineada_con();
            break;
        default:
            break;
    }
}

}  // namespace

namespace acero {

bool coinciden(const std::array<double, 3>& a, const std::array<double, 3>& b, int ndim) {
    for (int k = 0; k < ndim && k < 3; ++k)
        if (std::abs(a[static_cast<std::size_t>(k)] - b[static_cast<std::size_t>(k)]) > kToleranciaDireccion)
            return false;
    return true;
}

int lee_miembro(int elemento, Miembro& m) {
    m = Miembro{};
    m.e = elemento;
    std::int32_t codigo = 0, d3 = 0, d4 = 0;
    if (real_de(elemento, "LONG", m.L) != 0 || nudos_de(elemento, m.nudos[0], m.nudos[1]) != 0 ||
        entero_de(elemento, "TIPE", codigo) != 0 || modelo_de("NDIM", m.ndim) != 0 ||
        coordenadas_de(m.nudos[0], m.x[0]) != 0 || coordenadas_de(m.nudos[1], m.x[1]) != 0 ||
        entero_de(0, "NE  ", m.ne) != 0)
        return 1;
    return store::CODI4E(m.familia[0], m.familia[1], d3, d4, codigo, "DEC_1");
}

int recorre_extremo(const Miembro& m, int extremo, bool misma_familia,
                    const std::function<bool(const Vecina&)>& visita) {
    const std::int32_t nudo = m.nudos[static_cast<std::size_t>(extremo - 1)];
    const std::array<double, 3> u = direccion_saliente(m, extremo);
    for (int b = 1; b <= m.ne; ++b) {
        if (b == m.e) continue;
        std::array<store::Texto<4>, 1> clase;
        std::array<std::int32_t, 2> nb{};
        if (textos_de(b, "TIPA", clase) != 0 || nudos_de(b, nb[0], nb[1]) != 0) return 1;
        if (!clase[0].vista().starts_with("BN") || (nb[0] != nudo && nb[1] != nudo)) continue;
        if (misma_familia) {
            std::int32_t codigo = 0, f1 = 0, f2 = 0, d3 = 0, d4 = 0;
            if (entero_de(b, "TIPE", codigo) != 0 || store::CODI4E(f1, f2, d3, d4, codigo, "DEC_1") != 0)
                return 1;
            if (f1 != m.familia[0] || f2 != m.familia[1]) continue;
        }
        for (std::size_t k = 0; k < 2; ++k) {
            if (nb[k] != nudo) continue;
            Vecina v;
            v.b = b;
            std::array<double, 3> xn{}, xo{};
            if (coordenadas_de(nb[k], xn) != 0 || coordenadas_de(nb[1 - k], xo) != 0 ||
                real_de(b, "LONG", v.L) != 0)
                return 1;
            for (std::size_t i = 0; i < 3; ++i) v.v[i] = (xo[i] - xn[i]) / v.L;
            v.alineada = coinciden(v.v, u, m.ndim);
            if (visita(v)) return 0;
        }
    }
    return 0;
}

}  // namespace acero

// BARRAS_ALI = BARRAS ALIneadas: the bar of the member's family aligned with it beyond one end.
//   elemento  [in]  the member, 1..NE
//   extremo   [in]  "I" its first node, "f" its second (any other end is refused)
//   alineada  [out] the aligned bar (status 0)
//   estado    [out] 0 one aligned bar; 1 none (or a failure); 2 more than one
//   bandera   [in,out] "SI": report every further aligned bar; set to "SI" unless the status is 2
// Notes:   the scan goes on to the last element; "No hay barra alineada" is written whatever the flag.
//          A refused end or a failed query writes its lines and ERRIRR "BARRAS_ALI" (status 1).
void BARRAS_ALI(int elemento, std::string_view extremo, std::int32_t& alineada, std::int32_t& estado,
                store::Texto<2>& bandera) {
    estado = 1;
    const auto e = static_cast<std::int32_t>(elemento);
    const int k = extremo == "I" ? 1 : extremo == "f" ? 2 : 0;
    if (k == 0) {
        input::registra_err({msj::kErrorAsterisco});
        input::registra_err({msj::kExtremo, extremo, msj::kNoValido});
        store::ERRIRR("BARRAS_ALI");
        return;
    }
    Miembro m;
    int primera = 0;
    int cuantas = 0;
    const int st =
        acero::lee_miembro(elemento, m) != 0 ? 1 : acero::recorre_extremo(m, k, true, [&](const Vecina& b) {
            if (!b.alineada) return false;
            if (++cuantas == 1) {
                primera = b.b;
            } else if (bandera == "SI") {
                input::registra_err({msj::kErrorAsterisco});
                input::registra_err({msj::kHayMasDeUna, msj::kAlineadaConCr, e});
                input::registra_err({msj::kBarrasAlineadas, static_cast<std::int32_t>(primera),
                                     static_cast<std::int32_t>(b.b), msj::kCierra});
            }
            return false;
        });
    if (st != 0) {
        store::ERRIRR("BARRAS_ALI");
        return;
    }
    if (cuantas >= 2) {
        estado = 2;
        return;
    }
    bandera = "SI";
    if (cuantas == 1) {
        alineada = primera;
        estado = 0;
        return;
    }
    input::registra_err({msj::kErrorAsterisco});
    input::registra_err({msj::kNoHayAli, e});
    input::registra_err({msj::kPorSuExtremo, extremo, msj::kCierra});
}

// BARRAS_CR = BARRAS que se CRuzan: at the member's first node, else its second, the aligned bar and
// two bracing bars of its family that continue each other straight through the node.
//   elemento [in] the member; alineada, arriostrantes [out] (status 0); bandera [in] "SI": report
//   estado   [out] 0 found; 1 no aligned bar; 2 more than one; 3 no bracing bar; 4 only one; 5 the
//            bracing bars do not pass straight through the node (1 also after a failed query)
// Notes:   two aligned bars at the first node end the search at once; otherwise the findings at the
//          second node are reported. A failed query raises ERRIRR "BARRAS_CR".
void BARRAS_CR(int elemento, std::int32_t& alineada, std::array<std::int32_t, 2>& arriostrantes,
               const store::Texto<2>& bandera, std::int32_t& estado) {
    Miembro m;
    Cruce c;
    if (acero::lee_miembro(elemento, m) != 0 || busca_cruce(m, c) != 0) {
        estado = 1;
        store::ERRIRR("BARRAS_CR");
        return;
    }
    estado = c.estado;
    if (c.estado == 0) {
        alineada = c.alineada;
        arriostrantes = {c.b1, c.b2};
        return;
    }
    if (bandera == "SI") informa_cruce(c, elemento, kTextosCr);
}

// BARRAS_ALIN = BARRAS ALINeadas: the aligned bar of the member at the first of its ends where it has
// one together with a pair of bracing bars of its family passing straight through the node.
//   elemento [in] the member; La [out] the aligned bar's length; alineada [out] the aligned bar
// Returns: 0 found; 1 not found (its report in the errors file) or a failed query (no report).
// Notes:   the outputs are 0.0 and 0 from the start of each end's scan.
int BARRAS_ALIN(int elemento, double& La, std::int32_t& alineada) {
    Miembro m;
    Cruce c;
    La = 0.0;
    alineada = 0;
    if (acero::lee_miembro(elemento, m) != 0 || busca_cruce(m, c) != 0) return 1;
    La = c.La;
    alineada = c.alineada;
    if (c.estado == 0) return 0;
    informa_cruce(c, elemento, kTextosAlin);
    return 1;
}

// BARRAS_ALI_OLD = BARRAS ALIneadas (búsqueda antigua): the longest bar of the member's family aligned
// with it at either end.
//   elemento [in] the member; La [out] that length (0.0 when there is none)
// Notes:   no aligned bar, or a failed query, is reported and raises ERRIRR "BARRAS_ALI_OLD".
void BARRAS_ALI_OLD(int elemento, double& La) {
    La = 0.0;
    Miembro m;
    bool hay = false;
    const auto visita = [&](const Vecina& b) {
        if (b.alineada) {
            hay = true;
            La = std::max(La, b.L);
        }
        return false;
    };
    if (acero::lee_miembro(elemento, m) != 0 || acero::recorre_extremo(m, 1, true, visita) != 0 ||
        acero::recorre_extremo(m, 2, true, visita) != 0) {
        store::ERRIRR("BARRAS_ALI_OLD");
        return;
    }
    if (hay) return;
    input::registra_err({msj::kErrorAsterisco});
    input::registra_err({msj::kNoHayAlin, static_cast<std::int32_t>(elemento)});
    store::ERRIRR("BARRAS_ALI_OLD");
}

}  // namespace checks
