// checks/coste_hormigon.cpp: the cost objective of reinforced-concrete structures (objective kind
// "COSH"): per element the concrete volume, a surface term, and the weights of longitudinal and
// transverse steel of its section, priced with the unit costs of its design property.
// Blocks: through INF_E_H, ControlProblema.SISUNI. Store arrays: FOBJ (written), TIPP, COSH, NPD (read).
#include <algorithm>
#include <array>
#include <cstdint>

#include "catalogues/catalogues.h"
#include "checks/internal.h"
#include "model/model.h"
#include "store/mensajes.h"
#include "store/pi.h"
#include "store/store.h"

namespace checks {

namespace {

constexpr store::Nombre kCosh{"COSH"};  // R, NPD x 5: unit costs per design property
using store::kPi;
constexpr double kCobertura = 12.0;  // cover = width (web width, diameter) / 12

// The four priced quantities of one element of length L and section area A (one of the four types).
struct Cantidades {
    double V = 0.0, p = 0.0, WL = 0.0, WT = 0.0;
};
Cantidades cantidades(std::string_view tipo, const SeccionHormigon& s, double L, double A, double roa) {
    if (store::iguales(tipo, "VHSR"))
        return {A * L, std::min(s.H, s.B) + 2.0 * std::max(s.H, s.B), (s.AS + s.AI) * L * roa,
                s.AT * (s.H + s.B - 2.0 * s.B / kCobertura) * roa * L};
    if (store::iguales(tipo, "VHST"))
        return {A * L, 2.0 * s.H + s.B, (s.AS + s.AI) * L * roa,
                s.AT * (s.H + s.BW - 4.0 * s.BW / kCobertura) * roa * L};
    if (store::iguales(tipo, "PHSR"))
        return {A * L, 2.0 * (s.H + s.B), s.AL * L * roa,
                s.AT * (s.H + s.B - 2.0 * s.B / kCobertura) * roa * L};
    return {kPi * s.D * s.D / 4.0 * L, kPi * s.D, s.AL * L * roa,
            s.AT * kPi * (s.D - 2.0 * s.D / kCobertura) * roa * L};  // PHSC
}

}  // namespace

// FOBJ_H = Función OBJetivo de Hormigón: FOBJ = sum over the elements of c1 (c2 V + c3 p L + c4 WL +
// c5 WT) with the costs c1..c5 of the element's row of COSH.
// Failures: the store lookups call ERRIRR "FOBJ_H" (FOBJ unchanged); the element queries, and an
// element whose property set is not a design property, call ERRIRR "EFOBJ_H" (FOBJ holds the partial
// sum). An element of an unknown section type adds nothing (EDATSEC_H has reported it) and the loop
// goes on.
void FOBJ_H() {
    int fobj = 0, tipp = 0, cosh = 0, nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo_array;
    std::int64_t palabras = 0;
    std::int32_t npd = 0;
    if (store::BUSCA(kValorObjetivo, fobj) != 0 || store::BUSCA(model::kTipp, tipp) != 0 ||
        store::BUSCA(kCosh, cosh) != 0 || store::TAMANO(kCosh, nf, nc, np, tipo_array, palabras) != 0 ||
        store::LECMDE(model::kNpd, npd) != 0 || nc < 5) {
        store::ERRIRR("FOBJ_H");
        return;
    }
    std::int32_t ne = 0, iaux = 0;
    double roa = 0.0, real = 0.0;
    store::Texto<4> texto;
    if (model::inf_pc_a(0, "NE  ", ne, real, texto) != 0 || INF_E_H(0, "ROA ", iaux, roa, texto) != 0) {
        store::ERRIRR("EFOBJ_H");
        return;
    }
    store::D(fobj) = 0.0;
    for (int e = 1; e <= ne; ++e) {
        std::array<std::int32_t, 1> k{};
        std::array<double, 1> L{}, A{};
        std::array<store::Texto<4>, 1> t;
        store::Texto<4> tipo;
        double nada = 0.0;
        // INF_E_H reports an element without a design property; KPD then answers a row of COSH
        if (INF_E_H(e, "TIPP", iaux, nada, tipo) != 0 || model::Inf_elems(e, "KPD ", k, L, t) != 0 ||
            k[0] < 1 || k[0] > std::min(npd, nf) || model::Inf_elems(e, "LONG", k, L, t) != 0 ||
            model::Inf_elems(e, "A   ", k, A, t) != 0) {
            store::ERRIRR("EFOBJ_H");
            return;
        }
        // an unknown type has been reported by the query's section evaluation: it adds nothing
        if (!tipo_hormigon(tipo.vista())) continue;
        std::array<double, catalogues::kValoresSeccionHormigon> d{};
        if (catalogues::EDATSEC_H(k[0], d) != 0) continue;
        const Cantidades q = cantidades(tipo.vista(), seccion_hormigon(tipo.vista(), d), L[0], A[0], roa);
        const auto c = [&](int columna) {
            return static_cast<double>(store::R(cosh + (k[0] - 1) + (columna - 1) * nf));
        };
        store::D(fobj) += c(1) * (c(2) * q.V + c(3) * q.p * L[0] + c(4) * q.WL + c(5) * q.WT);
    }
}

}  // namespace checks
