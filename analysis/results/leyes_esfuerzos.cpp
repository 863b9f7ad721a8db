// analysis/results/leyes_esfuerzos.cpp: the force laws along the bars (LEYESF): the end-force line of
// every simple case plus the contribution of each load on the bar, the combined states as sums of their
// cases and the envelope states by their criteria; and the shared helpers of the law files.
// Called by the analysis road (force-law step), the non-linear analysis and the stress laws. Calls the
// queries Inf_elems, InfCargas and inf_esfs, the status bar and the message routines.
// Blocks: LeyesEsfuerzos (writes LEYESF, LEYAUX and their sizes); reads EstadoModelo; IESTADO, HAYLTEN.
#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "analysis/results/leyes_interno.h"
#include "analysis/results/resultados.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace analysis {

LeyesEsfuerzos leyes_esfuerzos;
GanchosLeyes ganchos_leyes;

namespace leyes {

int tipo_elemento(int e, store::Texto<4>& tipo) {
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto{};
    if (model::Inf_elems(e, "TIPA", entero, real, texto) != 0) return 1;
    tipo = texto[0];
    return 0;
}

int longitud_elemento(int e, double& L) {
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto{};
    if (model::Inf_elems(e, "LONG", entero, real, texto) != 0) return 1;
    L = real[0];
    return 0;
}

bool aplica_criterio(const store::Texto<4>& palabra, float& y, float z) {
    if (palabra == "MAXI")
        y = std::max(y, z);
    else if (palabra == "MINI")
        y = std::min(y, z);
    else if (palabra == "MAXA")
        y = std::abs(z) > std::abs(y) ? z : y;
    else if (palabra == "MINA")
        y = std::abs(y) > std::abs(z) ? z : y;
    else if (palabra == "ABMA")
        y = std::max(std::abs(y), std::abs(z));
    else if (palabra == "ABMI")
        y = std::min(std::abs(y), std::abs(z));
    else if (palabra == "MAXP")
        y = z >= 0.0f ? std::max(y, z) : y;
    else if (palabra == "MINP")
        y = z >= 0.0f ? std::min(y, z) : y;
    else if (palabra == "MAXN")
        y = z <= 0.0f ? std::max(y, z) : y;
    else if (palabra == "MINN")
        y = z <= 0.0f ? std::min(y, z) : y;
    else
        return false;
    return true;
}

int datos_envolvente(int v, std::array<store::Texto<4>, 12>& criterios, std::vector<std::int32_t>& estados) {
    std::array<std::int32_t, 1> n{};
    std::array<double, 1> real{};
    std::int32_t fallo = 0;
    model::InfCargas(1, v, 1, "CRIT", n, real, criterios, fallo);
    if (fallo != 0) return 1;
    model::InfCargas(1, v, 1, "NECEE", n, real, criterios, fallo);
    if (fallo != 0 || n[0] < 1) return 1;
    estados.assign(static_cast<std::size_t>(n[0]), 0);
    model::InfCargas(1, v, 1, "ECEE", estados, real, criterios, fallo);
    return fallo != 0 ? 1 : 0;
}

bool reserva(std::vector<float>& arreglo, std::int64_t valores) {
    arreglo.clear();
    arreglo.shrink_to_fit();
    if (valores < 0 || valores > leyes_esfuerzos.maximo_valores) return false;
    try {
        arreglo.assign(static_cast<std::size_t>(valores), 0.0f);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace leyes

namespace {

using leyes::esfuerzo;

// The general failure of the force laws: IESTADO 1 and its message.
void falla() {
    store::estado_general.IESTADO = 1;
    store::AVISOS("SEGUIR", mensaje_leyes::kErrorEsfuerzos);
}

// A load law's failed query: IESTADO 1 and the law's message.
void falla_carga(std::string_view mensaje) {
    store::estado_general.IESTADO = 1;
    store::AVISOS("SEGUIR", mensaje);
}

// An integer answer of InfCargas about the whole model; 0 answered, 1 failed.
int cuenta_casos(std::string_view orden, int& n) {
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto{};
    std::int32_t fallo = 0;
    model::InfCargas(1, 1, 1, orden, entero, real, texto, fallo);
    n = entero[0];
    return fallo;
}

// The record of load `carga` of element e in case c ("TDCAE"); 0 answered, 1 failed.
int registro_carga(int e, int c, int carga, std::int32_t& clase, std::array<double, 12>& v) {
    std::array<std::int32_t, 1> entero{};
    std::array<store::Texto<4>, 1> texto{};
    std::int32_t fallo = 0;
    model::InfCargas(e, c, carga, "TDCAE", entero, v, texto, fallo);
    clase = entero[0];
    return fallo;
}

// Components of a load law by their label; kDedn the energy-density law of pin-jointed bars.
enum class Componente { N, Vy, Vz, T, My, Mz, Dedn, ninguna };
Componente componente(std::string_view etiqueta) {
    const std::string_view t = store::recorta(etiqueta);
    if (t == "N") return Componente::N;
    if (t == "Vy") return Componente::Vy;
    if (t == "Vz") return Componente::Vz;
    if (t == "T") return Componente::T;
    if (t == "My") return Componente::My;
    if (t == "Mz") return Componente::Mz;
    if (t == "DEDN") return Componente::Dedn;
    return Componente::ninguna;
}

void sin_ley(std::string_view etiqueta, std::string_view ley) {
    store::AVISOS("SEGUIR",
                  std::string(mensaje_leyes::kLeyesFuncion) + std::string(etiqueta) + std::string(ley));
}

// The station distances x_i = (i - 1) L / (n - 1), evaluated by f and rounded to 4 bytes.
template <class F>
void llena(std::span<float> ley, int npuntos, double L, F&& f) {
    for (int i = 1; i <= npuntos; ++i) {
        const double x = npuntos > 1 ? (i - 1) * L / (npuntos - 1) : 0.0;
        ley[static_cast<std::size_t>(i - 1)] = static_cast<float>(f(x));
    }
}

// Rigid-jointed bar's end forces of one simple case: F at the first node, G at the second.
struct Extremos {
    std::array<double, 6> F{}, G{};
    double D = 0.0;  // the pin-jointed bar's energy density
};

int pide_esfuerzos(int e, int c, std::string_view orden, std::span<double> valores) {
    std::int32_t cuenta = 0;
    return inf_esfs(e, c, orden, cuenta, valores, "");
}

// The law of one component of a bar in simple case c: the end-force line plus every load's part; false
// when a load query failed (the general failure, reported).
bool ley_simple(int e, int c, int k, double L, bool articulada, const Extremos& x,
                std::span<float, NPLE> ley) {
    const bool dedn = articulada && k == 2 && model::estado_modelo.HAYBNRE == 0;
    const std::string_view etiqueta =
        dedn ? std::string_view("DEDN") : kEtiquetasLeyes[static_cast<std::size_t>(k - 1)];
    float s = 0.0f, t = 0.0f;
    if (dedn) {
        s = t = static_cast<float>(x.D);
    } else if (!articulada || k == 1) {
        const auto& F = x.F;
        const auto& G = x.G;
        switch (k) {
            case 1:
                s = t = static_cast<float>(-F[0]);
                break;
            case 2:
                s = t = static_cast<float>(F[1]);
                break;
            case 3:
                s = t = static_cast<float>(F[2]);
                break;
            case 4:
                s = t = static_cast<float>(F[3]);
                break;
            case 5:
                s = static_cast<float>(F[4]);
                t = static_cast<float>(-G[4]);
                break;
            default:
                s = static_cast<float>(-F[5]);
                t = static_cast<float>(G[5]);
                break;
        }
    }
    const auto h = static_cast<float>(L / (NPLE - 1));
    const float m = L != 0.0 ? static_cast<float>((t - s) / L) : 0.0f;
    for (int i = 1; i <= NPLE; ++i)
        ley[static_cast<std::size_t>(i - 1)] = s + (static_cast<float>(i - 1) * h) * m;

    std::array<std::int32_t, 1> n{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto{};
    std::int32_t fallo = 0;
    model::InfCargas(e, c, 1, "NCAE", n, real, texto, fallo);
    if (fallo != 0) {
        falla();
        return false;
    }
    std::array<float, NPLE> parte{};
    for (int carga = 1; carga <= n[0]; ++carga) {
        std::int32_t clase = 0;
        std::array<double, 12> v{};
        if (registro_carga(e, c, carga, clase, v) != 0) {
            falla();
            return false;
        }
        parte.fill(0.0f);
        switch (clase) {
            case 1:
                LeyCargaPuntual(e, c, carga, etiqueta, NPLE, L, parte);
                break;
            case 2:
                LeyCargaUniforme(e, c, carga, etiqueta, NPLE, L, parte);
                break;
            case 3:
            case 4:
            case 5:
                LeyCargaTrapecial(e, c, carga, etiqueta, NPLE, L, parte);
                break;
            case 6:
                LeyFep(e, c, carga, etiqueta, NPLE, L, parte);
                break;
            default:
                store::AVISOS("SEGUIR", std::string(mensaje_leyes::kTipoCarga) + fileio::edita_i(clase, 4) +
                                            std::string(mensaje_leyes::kNoImplementadas));
                continue;
        }
        for (std::size_t i = 0; i < ley.size(); ++i) ley[i] += parte[i];
    }
    return true;
}

// Reserves LEYESF and LEYAUX for (NE, nhc) unless they already have these sizes; all values set to 0.
// false: refused (message, IESTADO 1, laws absent).
bool prepara_esfuerzos(int ne, int nhc) {
    auto& l = leyes_esfuerzos;
    l.longitudes.assign(static_cast<std::size_t>(std::max(ne, 0)), 0.0);
    if (l.hay_esfuerzos && l.ne_esfuerzos == ne && l.nhc_esfuerzos == nhc) {
        std::ranges::fill(l.LEYESF, 0.0f);
        return true;
    }
    l.hay_esfuerzos = false;
    l.ne_esfuerzos = ne;
    l.nhc_esfuerzos = nhc;
    if (!leyes::reserva(l.LEYESF, std::int64_t{ne} * nhc * kComponentesLey * NPLE) ||
        !leyes::reserva(l.LEYAUX, NPLE)) {
        l.LEYESF.clear();
        l.LEYAUX.clear();
        store::estado_general.IESTADO = 1;
        store::AVISOS("SEGUIR", mensaje_leyes::kSinMemoriaEsfuerzos);
        return false;
    }
    l.hay_esfuerzos = true;
    return true;
}

}  // namespace

// CalculoLeyesEsfuerzos = CÁLCULO de las LEYES de ESFUERZOS: LEYESF(e, c, k, 1..21) of every bar e.
//   casos [in] "Simples", "Combinados", "Envolventes" or "Todos" (trailing blanks ignored); with a word other
//         than "Todos" the other sets stay 0 (and the combinations and envelopes are formed from zeros)
// Blocks:  reads NE and HAYBNRE of EstadoModelo; LeyesEsfuerzos: LEYESF and LEYAUX reused while NE and NHC
//          stay, else reserved anew; all values cleared first. IESTADO 1 on failure.
// Notes:   nothing is computed when element 1 is not a bar; other elements that are not bars keep zero
//          laws. Simple case: the end forces ("EsfI", "EsfJ", "DEDN" of inf_esfs) give a line from s to t
//          (N -F1, Vy F2, Vz F3, T F4 constant, My F5 to -G5, Mz -F6 to G6) evaluated in 4-byte
//          arithmetic; each load on the bar adds its law (the load kinds 1 to 6). A combined state adds
//          f(s) x the laws of its simple cases, an envelope applies the criterion of each component to the
//          laws of its states, the first state copied first. A failed query ends the computation with
//          "** ERROR ** En Cálculo de las Leyes de Esfuerzos", leaving what was filled.
void CalculoLeyesEsfuerzos(std::string_view casos) {
    const std::string_view conjunto = store::recorta(casos);
    const bool simples = conjunto == "Simples" || conjunto == "Todos";
    const bool combinados = conjunto == "Combinados" || conjunto == "Todos";
    const bool envolventes = conjunto == "Envolventes" || conjunto == "Todos";
    store::Texto<4> tipo;
    if (leyes::tipo_elemento(1, tipo) != 0) return falla();
    if (!leyes::es_barra(tipo)) return;
    store::EscBarraEstado(kPanelResultados, "TEXTO", mensaje_leyes::kEstadoEsfuerzos, 0);
    int necs = 0, necc = 0, nece = 0, nhc = 0;
    if (cuenta_casos("NECS", necs) != 0 || cuenta_casos("NECC", necc) != 0 ||
        cuenta_casos("NECE", nece) != 0 || cuenta_casos("NHC ", nhc) != 0)
        return falla();
    const int ne = model::estado_modelo.NE;
    leyes_esfuerzos.esfuerzos_vigentes = false;
    if (!prepara_esfuerzos(ne, nhc)) return;

    std::vector<double> factores(static_cast<std::size_t>(std::max(necs, 1)));
    std::array<store::Texto<4>, 12> criterios;
    std::vector<std::int32_t> estados;
    for (int e = 1; e <= ne; ++e) {
        double L = 0.0;
        if (leyes::longitud_elemento(e, L) != 0 || leyes::tipo_elemento(e, tipo) != 0) return falla();
        leyes_esfuerzos.longitudes[static_cast<std::size_t>(e - 1)] = L;
        if (!leyes::es_barra(tipo)) continue;
        const bool articulada = tipo == "BNAE";
        const int ncomp = articulada ? 2 : kComponentesLey;
        if (simples)
            for (int c = 1; c <= necs; ++c) {
                Extremos x;
                if (pide_esfuerzos(e, c, "EsfI", x.F) != 0) return falla();
                if (!articulada && pide_esfuerzos(e, c, "EsfJ", x.G) != 0) return falla();
                if (articulada && model::estado_modelo.HAYBNRE == 0 &&
                    pide_esfuerzos(e, c, "DEDN", std::span<double>(&x.D, 1)) != 0)
                    return falla();
                for (int k = 1; k <= ncomp; ++k) {
                    std::array<float, NPLE> ley{};
                    if (!ley_simple(e, c, k, L, articulada, x, ley)) return;
                    for (int i = 1; i <= NPLE; ++i)
                        esfuerzo(e, c, k, i) = ley[static_cast<std::size_t>(i - 1)];
                }
            }
        if (combinados)
            for (int c = necs + 1; c <= necs + necc; ++c) {
                std::array<std::int32_t, 1> entero{};
                std::array<store::Texto<4>, 1> texto{};
                std::int32_t fallo = 0;
                model::InfCargas(1, c, 1, "Combinaciones", entero, factores, texto, fallo);
                if (fallo != 0) return falla();
                for (int s = 1; s <= necs; ++s) {
                    const auto f = static_cast<float>(factores[static_cast<std::size_t>(s - 1)]);
                    for (int k = 1; k <= kComponentesLey; ++k)
                        for (int i = 1; i <= NPLE; ++i) esfuerzo(e, c, k, i) += f * esfuerzo(e, s, k, i);
                }
            }
        if (envolventes)
            for (int v = necs + necc + 1; v <= necs + necc + nece; ++v) {
                if (leyes::datos_envolvente(v, criterios, estados) != 0) return falla();
                if (std::ranges::any_of(estados, [&](std::int32_t j) { return j < 1 || j > nhc; }))
                    return falla();
                for (int k = 1; k <= kComponentesLey; ++k)
                    for (int i = 1; i <= NPLE; ++i) esfuerzo(e, v, k, i) = esfuerzo(e, estados[0], k, i);
                for (const std::int32_t j : estados)
                    for (int k = 1; k <= kComponentesLey; ++k) {
                        const auto& palabra = criterios[static_cast<std::size_t>(k - 1)];
                        for (int i = 1; i <= NPLE; ++i)
                            if (!leyes::aplica_criterio(palabra, esfuerzo(e, v, k, i), esfuerzo(e, j, k, i)))
                                store::AVISOS("SEGUIR", std::string(mensaje_leyes::kCriterioEsfuerzos) +
                                                            std::string(palabra.vista()) +
                                                            std::string(mensaje_leyes::kNoImplemantado));
                    }
            }
    }
    leyes_esfuerzos.esfuerzos_vigentes = true;
}

// CalculoLeyes = CÁLCULO de LEYES: the force laws and then the stress laws of the case set.
void CalculoLeyes(std::string_view casos) {
    CalculoLeyesEsfuerzos(casos);
    CalculoLeyesTensiones(casos);
}

// InvalidaLeyes: the laws no longer belong to the current solution; HAYLTEN 0, the conversion of the
// results takes the engine's element stresses and the stress laws compute the force laws first, until the
// laws are computed again.
void InvalidaLeyes() {
    leyes_esfuerzos.vigentes = leyes_esfuerzos.esfuerzos_vigentes = false;
    model::estado_no_lineal.HAYLTEN = 0;
}

// LeyCargaPuntual: point load (kind 1) at a = value 7: N, Vy, Vz, T step by -Px, Py, Pz, -Mx at x >= a;
// My = r x (+ (x - a) Pz + My from a on), r = -(L - a) Pz / L - My / L; Mz = r x (+ (x - a) Py - Mz from a
// on), r = Mz / L - (L - a) Py / L; both 0 at the two nodes.
//   e, c, carga [in] element, simple case, load index ("TDCAE")   etiqueta [in] component label
//   npuntos [in] stations   L [in] length   ley [out] the contribution at the stations (unchanged: none)
void LeyCargaPuntual(int e, int c, int carga, std::string_view etiqueta, int npuntos, double L,
                     std::span<float> ley) {
    std::int32_t clase = 0;
    std::array<double, 12> v{};
    if (registro_carga(e, c, carga, clase, v) != 0) return falla_carga(mensaje_leyes::kErrorPuntual);
    const double a = v[6];
    const auto escalon = [&](double valor) {
        llena(ley, npuntos, L, [&](double x) { return x < a ? 0.0 : valor; });
    };
    switch (componente(etiqueta)) {
        case Componente::N:
            return escalon(-v[0]);
        case Componente::Vy:
            return escalon(v[1]);
        case Componente::Vz:
            return escalon(v[2]);
        case Componente::T:
            return escalon(-v[3]);
        case Componente::My: {
            const double r = -(L - a) * v[2] / L - v[4] / L;
            return llena(ley, npuntos, L,
                         [&](double x) { return x < a ? r * x : r * x + (x - a) * v[2] + v[4]; });
        }
        case Componente::Mz: {
            const double r = v[5] / L - (L - a) * v[1] / L;
            return llena(ley, npuntos, L,
                         [&](double x) { return x < a ? r * x : r * x + (x - a) * v[1] - v[5]; });
        }
        default:
            return sin_ley(etiqueta, mensaje_leyes::kSinLeyPuntual);
    }
}

// LeyCargaUniforme: uniform load (kind 2) of intensities q = values 1-3 and distributed moments m = values
// 4-6 from a = value 7 to e = L - b (b = value 8), loaded length d = e - a, middle t = (a + e) / 2.
// Shears and N grow linearly on the stretch and stay after it; the moments are the simply supported
// span's diagram (0 at both nodes). Arguments as LeyCargaPuntual.
void LeyCargaUniforme(int e, int c, int carga, std::string_view etiqueta, int npuntos, double L,
                      std::span<float> ley) {
    std::int32_t clase = 0;
    std::array<double, 12> v{};
    if (registro_carga(e, c, carga, clase, v) != 0) return falla_carga(mensaje_leyes::kErrorUniforme);
    const double a = v[6], fin = L - v[7], d = fin - a, t = (a + fin) / 2.0;
    std::ranges::fill(ley.first(static_cast<std::size_t>(npuntos)), 0.0f);
    // piecewise: value before a, on the stretch, after it
    const auto tramos = [&](auto antes, auto en, auto despues) {
        llena(ley, npuntos, L, [&](double x) { return x < a ? antes(x) : x <= fin ? en(x) : despues(x); });
    };
    const auto lineal = [&](double q) {
        if (q != 0.0)
            tramos([](double) { return 0.0; }, [&](double x) { return q * (x - a); },
                   [&](double) { return q * d; });
    };
    const auto momento = [&](double q, double m, double r) {
        if (q == 0.0 && m == 0.0) return;
        tramos([&](double x) { return r * x; },
               [&](double x) { return r * x + q * (x - a) * (x - a) / 2.0 + m * (x - a); },
               [&](double x) { return r * x + q * d * (x - t) + m * d; });
    };
    switch (componente(etiqueta)) {
        case Componente::N:
            return lineal(-v[0]);
        case Componente::Vy:
            return lineal(v[1]);
        case Componente::Vz:
            return lineal(v[2]);
        case Componente::T:
            return lineal(-v[3]);
        case Componente::My:
            return momento(v[2], v[4], -((L - t) * v[2] * d + v[4] * d) / L);
        case Componente::Mz:
            return momento(v[1], -v[5], (v[5] * d - (L - t) * v[1] * d) / L);
        default:
            return sin_ley(etiqueta, mensaje_leyes::kSinLeyUniforme);
    }
}

// LeyCargaTrapecial: linearly varying load (kinds 3 rising, 4 falling, 5 trapezoidal) from intensity p at
// a to q at e = L - b: N and the shears integrate it, T gets nothing, the moments are the simply
// supported span's diagram with R = p d and S = (q - p) d / 2. Arguments as LeyCargaPuntual.
void LeyCargaTrapecial(int e, int c, int carga, std::string_view etiqueta, int npuntos, double L,
                       std::span<float> ley) {
    std::int32_t clase = 0;
    std::array<double, 12> v{};
    if (registro_carga(e, c, carga, clase, v) != 0) return falla_carga(mensaje_leyes::kErrorTrapecial);
    std::array<double, 3> p{}, q{};
    for (std::size_t k = 0; k < 3; ++k) {
        p[k] = clase == 3 ? 0.0 : v[k];
        q[k] = clase == 3 ? v[k] : clase == 4 ? 0.0 : v[k + 3];
    }
    const double a = v[6], b = v[7], fin = L - b, d = fin - a;
    std::ranges::fill(ley.first(static_cast<std::size_t>(npuntos)), 0.0f);
    // y / d, 0 on a stretch of no length
    const auto sobre_d = [&](double y) { return d > 0.0 ? y / d : 0.0; };
    const auto cortante = [&](std::size_t k, double signo) {
        const double pk = p[k], qk = q[k];
        if (pk == 0.0 && qk == 0.0) return;
        llena(ley, npuntos, L, [&](double x) {
            if (x < a) return 0.0;
            if (x <= fin) return signo * (pk * (x - a) + (qk - pk) * sobre_d((x - a) * (x - a) / 2.0));
            return signo * (pk * d + (qk - pk) * d / 2.0);
        });
    };
    const auto momento = [&](std::size_t k) {
        const double pk = p[k], qk = q[k];
        if (pk == 0.0 && qk == 0.0) return;
        const double R = pk * d, S = (qk - pk) * d / 2.0;
        const double r = -(2.0 * S * d + 6.0 * R * b + 3.0 * R * d + 6.0 * S * b) / (6.0 * L);
        llena(ley, npuntos, L, [&](double x) {
            if (x < a) return r * x;
            if (x <= fin)
                return r * x + pk * (x - a) * (x - a) / 2.0 + (qk - pk) * sobre_d(std::pow(x - a, 3) / 6.0);
            return (-(R + S) - r) * (L - x);
        });
    };
    switch (componente(etiqueta)) {
        case Componente::N:
            return cortante(0, -1.0);
        case Componente::Vy:
            return cortante(1, 1.0);
        case Componente::Vz:
            return cortante(2, 1.0);
        case Componente::T:
            return;
        case Componente::My:
            return momento(2);
        case Componente::Mz:
            return momento(1);
        default:
            return sin_ley(etiqueta, mensaje_leyes::kSinLeyTrapecial);
    }
}

// LeyFep: given fixed-end forces (kind 6): x (u + w) / L with (u, w) = N (N1, N2), Vy (Vy1, -Vy2), Vz (Vz1,
// -Vz2), T (T1, T2), My (-My1, My2), Mz (Mz1, Mz2), values 1-6 at the first node and 7-12 at the second;
// for "DEDN" both the bar's energy density. Arguments as LeyCargaPuntual.
void LeyFep(int e, int c, int carga, std::string_view etiqueta, int npuntos, double L, std::span<float> ley) {
    std::int32_t clase = 0;
    std::array<double, 12> v{};
    if (registro_carga(e, c, carga, clase, v) != 0) return falla_carga(mensaje_leyes::kErrorFep);
    double u = 0.0, w = 0.0;
    switch (componente(etiqueta)) {
        case Componente::N:
            u = v[0];
            w = v[6];
            break;
        case Componente::Vy:
            u = v[1];
            w = -v[7];
            break;
        case Componente::Vz:
            u = v[2];
            w = -v[8];
            break;
        case Componente::T:
            u = v[3];
            w = v[9];
            break;
        case Componente::My:
            u = -v[4];
            w = v[10];
            break;
        case Componente::Mz:
            u = v[5];
            w = v[11];
            break;
        case Componente::Dedn: {
            double D = 0.0;
            if (pide_esfuerzos(e, c, "DEDN", std::span<double>(&D, 1)) != 0)
                return falla_carga(mensaje_leyes::kErrorFep);
            u = w = D;
            break;
        }
        default:
            return sin_ley(etiqueta, mensaje_leyes::kSinLeyFep);
    }
    llena(ley, npuntos, L, [&](double x) { return x * (u + w) / L; });
}

}  // namespace analysis
