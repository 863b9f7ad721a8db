// analysis/results/leyes_esfuerzos.cpp: the force laws along the bars (LEYESF): the end-force line of
// every simple case plus the contribution of each load on the bar, the combined states as sums of their
// cases and the envelope states by their criteria; and the shared helpers of the law files. The bars'
// data are asked of the model on the caller's thread in element order, their laws then computed on the
// factorisation's threads (reparte_elementos).
// Called by the analysis road (force-law step), the non-linear analysis and the stress laws. Calls the
// queries Inf_elems, InfCargas and inf_esfs, the status bar and the message routines; reads ESF, NBnn and
// FBnn.
// Blocks: LeyesEsfuerzos (writes LEYESF, LEYAUX and their sizes); reads EstadoModelo; IESTADO, HAYLTEN.
#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "analysis/results/envolventes.h"
#include "analysis/results/esfuerzos_interno.h"
#include "analysis/results/leyes_interno.h"
#include "analysis/results/resultados.h"
#include "analysis/servicios.h"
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

bool aplica_criterio(const store::Texto<4>& palabra, bool primero, float& y, float z) {
    double valor = primero ? 0.0 : y;
    if (!analysis::aplica_criterio(palabra.vista(), primero, z, valor)) return false;
    y = static_cast<float>(valor);
    return true;
}

int datos_envolvente(int v, int nhc, std::array<store::Texto<4>, 12>& criterios,
                     std::vector<std::int32_t>& estados) {
    std::array<std::int32_t, 1> n{};
    std::array<double, 1> real{};
    std::int32_t fallo = 0;
    model::InfCargas(1, v, 1, "CRIT", n, real, criterios, fallo);
    if (fallo != 0) return 1;
    model::InfCargas(1, v, 1, "NECEE", n, real, criterios, fallo);
    if (fallo != 0 || n[0] < 1) return 1;
    estados.assign(static_cast<std::size_t>(n[0]), 0);
    model::InfCargas(1, v, 1, "ECEE", estados, real, criterios, fallo);
    return fallo != 0 || std::ranges::any_of(estados, [&](std::int32_t j) { return j < 1 || j > nhc; }) ? 1
                                                                                                        : 0;
}

bool Envolvente::toma(int v, int nhc) {
    if (tomada) return true;
    if (datos_envolvente(v, nhc, criterios, estados) != 0) return false;
    tomada = true;
    valida =
        std::ranges::all_of(std::span(criterios).first(kComponentesLey), [](const store::Texto<4>& palabra) {
            float y = 0.0f;
            return aplica_criterio(palabra, true, y, 0.0f);
        });
    return true;
}

bool reserva(ArregloLey& arreglo, std::int64_t valores) {
    arreglo.clear();
    arreglo.shrink_to_fit();
    if (valores < 0 || valores > leyes_esfuerzos.maximo_valores) return false;
    try {
        arreglo.resize(static_cast<std::size_t>(valores));
    } catch (const std::bad_alloc&) {
        return false;
    }
    anula(arreglo);
    return true;
}

// The array in pieces of kPieza values, shared out as the elements of a pass.
void anula(ArregloLey& arreglo) {
    constexpr std::size_t kPieza = 4096;
    const std::size_t n = arreglo.size();
    const auto piezas = static_cast<int>((n + kPieza - 1) / kPieza);
    reparte_elementos(piezas, [&](int primera, int ultima) {
        const std::size_t desde = static_cast<std::size_t>(primera - 1) * kPieza;
        const std::size_t hasta = std::min(n, static_cast<std::size_t>(ultima) * kPieza);
        std::fill(arreglo.begin() + static_cast<std::ptrdiff_t>(desde),
                  arreglo.begin() + static_cast<std::ptrdiff_t>(hasta), 0.0f);
    });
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
    return inf_esfs(e, c, orden, cuenta, valores);
}

// The label of force component k of a bar: "DEDN" for the second law of a pin-jointed bar in a model
// without rigid-jointed bars (its energy density), else the component's own.
bool es_dedn(int k, bool articulada) { return articulada && k == 2 && model::estado_modelo.HAYBNRE == 0; }
std::string_view etiqueta_ley(int k, bool articulada) {
    return es_dedn(k, articulada) ? std::string_view("DEDN")
                                  : kEtiquetasLeyes[static_cast<std::size_t>(k - 1)];
}

// The end-force line of component k of a bar in a simple case, evaluated in 4-byte arithmetic: N -F1, Vy F2,
// Vz F3, T F4 constant, My F5 to -G5, Mz -F6 to G6; DEDN the energy density; a pin-jointed bar's
// components other than N and DEDN are 0.
void linea_extremos(int k, double L, bool articulada, const Extremos& x, std::span<float, NPLE> ley) {
    float s = 0.0f, t = 0.0f;
    if (es_dedn(k, articulada)) {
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
}

// The law of one component of a bar in simple case c, asked of the model: the end-force line plus every
// load's part; false when a load query failed (the general failure, reported).
bool ley_simple(int e, int c, int k, double L, bool articulada, const Extremos& x,
                std::span<float, NPLE> ley) {
    const std::string_view etiqueta = etiqueta_ley(k, articulada);
    linea_extremos(k, L, articulada, x, ley);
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

// The contributions of one bar load to the law of a component, from its record (the values of "TDCAE");
// false when the component has no law for the load's kind (the caller reports it). DEDN is the bar's energy
// density, read by the given-forces law only.

// Point load (kind 1) at a = value 7: N, Vy, Vz, T step by -Px, Py, Pz, Mx at x >= a (T runs from F4 at the
// first node, so a torque adds as the shears' forces do); My = r x (+ (x - a)
// Pz + My from a on), r = -(L - a) Pz / L - My / L; Mz = r x (+ (x - a) Py - Mz from a on), r = Mz / L -
// (L - a) Py / L; both 0 at the two nodes.
bool ley_puntual(const std::array<double, 12>& v, Componente k, int npuntos, double L, std::span<float> ley) {
    const double a = v[6];
    const auto escalon = [&](double valor) {
        llena(ley, npuntos, L, [&](double x) { return x < a ? 0.0 : valor; });
    };
    switch (k) {
        case Componente::N:
            escalon(-v[0]);
            return true;
        case Componente::Vy:
            escalon(v[1]);
            return true;
        case Componente::Vz:
            escalon(v[2]);
            return true;
        case Componente::T:
            escalon(v[3]);
            return true;
        case Componente::My: {
            const double r = -(L - a) * v[2] / L - v[4] / L;
            llena(ley, npuntos, L, [&](double x) { return x < a ? r * x : r * x + (x - a) * v[2] + v[4]; });
            return true;
        }
        case Componente::Mz: {
            const double r = v[5] / L - (L - a) * v[1] / L;
            llena(ley, npuntos, L, [&](double x) { return x < a ? r * x : r * x + (x - a) * v[1] - v[5]; });
            return true;
        }
        default:
            return false;
    }
}

// Uniform load (kind 2) of intensities q = values 1-3 and distributed moments m = values 4-6 from a = value
// 7 to e = L - b (b = value 8), loaded length d = e - a, middle t = (a + e) / 2. Shears and N grow linearly
// on the stretch and stay after it; the moments are the simply supported span's diagram (0 at both nodes).
bool ley_uniforme(const std::array<double, 12>& v, Componente k, int npuntos, double L,
                  std::span<float> ley) {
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
        return true;
    };
    const auto momento = [&](double q, double m, double r) {
        if (q == 0.0 && m == 0.0) return true;
        tramos([&](double x) { return r * x; },
               [&](double x) { return r * x + q * (x - a) * (x - a) / 2.0 + m * (x - a); },
               [&](double x) { return r * x + q * d * (x - t) + m * d; });
        return true;
    };
    switch (k) {
        case Componente::N:
            return lineal(-v[0]);
        case Componente::Vy:
            return lineal(v[1]);
        case Componente::Vz:
            return lineal(v[2]);
        case Componente::T:
            return lineal(v[3]);
        case Componente::My:
            return momento(v[2], v[4], -((L - t) * v[2] * d + v[4] * d) / L);
        case Componente::Mz:
            return momento(v[1], -v[5], (v[5] * d - (L - t) * v[1] * d) / L);
        default:
            return false;
    }
}

// A linearly varying load from intensities p at a to q at fin along x, y, z and a torque about x (index
// 3).
struct CargaLineal {
    std::array<double, 4> p{}, q{};
    double a = 0.0, fin = 0.0;
};

// The law of a linearly varying load: N, the shears and T integrate it (N with the sign of -F1, the others
// with that of their end forces), the moments are the simply supported span's diagram with R = p d and
// S = (q - p) d / 2, 0 at both nodes.
bool ley_lineal(const CargaLineal& c, Componente k, int npuntos, double L, std::span<float> ley) {
    // named members, not a structured binding: the lambdas below capture them, which clang before 16
    // (the fuzz build's compiler) refuses for bindings
    const auto& p = c.p;
    const auto& q = c.q;
    const double a = c.a, fin = c.fin;
    const double b = L - fin, d = fin - a;
    std::ranges::fill(ley.first(static_cast<std::size_t>(npuntos)), 0.0f);
    // y / d, 0 on a stretch of no length
    const auto sobre_d = [&](double y) { return d > 0.0 ? y / d : 0.0; };
    const auto cortante = [&](std::size_t j, double signo) {
        const double pk = p[j], qk = q[j];
        if (pk == 0.0 && qk == 0.0) return true;
        llena(ley, npuntos, L, [&](double x) {
            if (x < a) return 0.0;
            if (x <= fin) return signo * (pk * (x - a) + (qk - pk) * sobre_d((x - a) * (x - a) / 2.0));
            return signo * (pk * d + (qk - pk) * d / 2.0);
        });
        return true;
    };
    const auto momento = [&](std::size_t j) {
        const double pk = p[j], qk = q[j];
        if (pk == 0.0 && qk == 0.0) return true;
        const double R = pk * d, S = (qk - pk) * d / 2.0;
        const double r = -(2.0 * S * d + 6.0 * R * b + 3.0 * R * d + 6.0 * S * b) / (6.0 * L);
        llena(ley, npuntos, L, [&](double x) {
            if (x < a) return r * x;
            if (x <= fin)
                return r * x + pk * (x - a) * (x - a) / 2.0 + (qk - pk) * sobre_d(std::pow(x - a, 3) / 6.0);
            return (-(R + S) - r) * (L - x);
        });
        return true;
    };
    switch (k) {
        case Componente::N:
            return cortante(0, -1.0);
        case Componente::Vy:
            return cortante(1, 1.0);
        case Componente::Vz:
            return cortante(2, 1.0);
        case Componente::T:
            return cortante(3, 1.0);
        case Componente::My:
            return momento(2);
        case Componente::Mz:
            return momento(1);
        default:
            return false;
    }
}

// Linearly varying load (kinds 3 rising, 4 falling, 5 trapezoidal) from intensity p at a to q at e = L - b:
// the triangles carry the torque of value 4 with their forces, the trapezoid its end intensities in values
// 4-6 (no torque).
bool ley_trapecial(std::int32_t clase, const std::array<double, 12>& v, Componente k, int npuntos, double L,
                   std::span<float> ley) {
    CargaLineal c;
    const std::size_t componentes = clase == 5 ? 3 : 4;
    for (std::size_t j = 0; j < componentes; ++j) {
        c.p[j] = clase == 3 ? 0.0 : v[j];
        c.q[j] = clase == 3 ? v[j] : clase == 4 ? 0.0 : v[j + 3];
    }
    c.a = v[6];
    c.fin = L - v[7];
    return ley_lineal(c, k, npuntos, L, ley);
}

// Given fixed-end forces (kind 6): values 1-6 at the first node and 7-12 at the second, the end actions of
// the bar clamped at both ends under a load along it. The load itself is not given, only its statics: the
// resultant and first moment about the first node of each direction, R = -(N1 + N2), S = -L N2 along x
// (T likewise about x), R = -(Vy1 + Vy2), S = -(Mz1 + Mz2 + L Vy2) along y, R = -(Vz1 + Vz2), S = My1 +
// My2 - L Vz2 along z. Its law is that of the linearly varying load over the bar with those statics (p + q
// = 2 R / L, p + 2 q = 6 S / L^2): exact for uniform and linear loads, and always meeting the end forces at
// both nodes. For DEDN the line x 2 dedn / L (the bar's energy density dedn).
bool ley_fep(const std::array<double, 12>& v, Componente k, double dedn, int npuntos, double L,
             std::span<float> ley) {
    if (k == Componente::Dedn) {
        llena(ley, npuntos, L, [&](double x) { return x * 2.0 * dedn / L; });
        return true;
    }
    if (k == Componente::ninguna) return false;
    const std::array<double, 4> R = {-(v[0] + v[6]), -(v[1] + v[7]), -(v[2] + v[8]), -(v[3] + v[9])};
    const std::array<double, 4> S = {-L * v[6], -(v[5] + v[11] + L * v[7]), v[4] + v[10] - L * v[8],
                                     -L * v[9]};
    CargaLineal c;
    c.fin = L;
    for (std::size_t j = 0; j < 4; ++j) {
        c.q[j] = 6.0 * S[j] / (L * L) - 2.0 * R[j] / L;
        c.p[j] = 2.0 * R[j] / L - c.q[j];
    }
    return ley_lineal(c, k, npuntos, L, ley);
}

// Reserves LEYESF and LEYAUX for (NE, nhc) unless they already have these sizes; all values set to 0.
// false: refused (message, irrecoverable error: IESTADO 1, the run's status 5; laws absent).
bool prepara_esfuerzos(int ne, int nhc) {
    auto& l = leyes_esfuerzos;
    l.longitudes.assign(static_cast<std::size_t>(std::max(ne, 0)), 0.0);
    if (l.hay_esfuerzos && l.ne_esfuerzos == ne && l.nhc_esfuerzos == nhc) {
        leyes::anula(l.LEYESF);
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
        store::ERRIRR("CalculoLeyesEsfuerzos");  // a shortage of memory ends the run (status 5)
        return false;
    }
    l.hay_esfuerzos = true;
    return true;
}

// A bar load of a simple case: its kind and its twelve values (the answer of "TDCAE").
struct RegistroCarga {
    std::int32_t clase = 0;
    std::array<double, 12> v{};
};

// Whether the load laws give component k for a load of this kind (kinds 1 to 6; DEDN only the given
// forces): a load for which they do not is reported by the laws asked of the model.
bool tiene_ley(std::int32_t clase, Componente k) {
    if (clase < 1 || clase > 6 || k == Componente::ninguna) return false;
    return k != Componente::Dedn || clase == 6;
}

// The law of one component of a bar in a simple case from its end forces and its loads taken before (no
// query): the end-force line plus the loads' parts in the list's order, as ley_simple.
void ley_tabla(int k, double L, bool articulada, const Extremos& x, std::span<const RegistroCarga> cargas,
               std::span<float, NPLE> ley) {
    linea_extremos(k, L, articulada, x, ley);
    const Componente q = componente(etiqueta_ley(k, articulada));
    std::array<float, NPLE> parte{};
    for (const RegistroCarga& r : cargas) {
        parte.fill(0.0f);
        switch (r.clase) {
            case 1:
                static_cast<void>(ley_puntual(r.v, q, NPLE, L, parte));
                break;
            case 2:
                static_cast<void>(ley_uniforme(r.v, q, NPLE, L, parte));
                break;
            case 3:
            case 4:
            case 5:
                static_cast<void>(ley_trapecial(r.clase, r.v, q, NPLE, L, parte));
                break;
            case 6:
                static_cast<void>(ley_fep(r.v, q, x.D, NPLE, L, parte));
                break;
            default:
                continue;
        }
        for (std::size_t i = 0; i < ley.size(); ++i) ley[i] += parte[i];
    }
}

// Combined state c of element e: the sum of f(s) x the laws of its simple cases.
void combina(int e, int c, int necs, std::span<const double> factores) {
    for (int s = 1; s <= necs; ++s) {
        const auto f = static_cast<float>(factores[static_cast<std::size_t>(s - 1)]);
        for (int k = 1; k <= kComponentesLey; ++k)
            for (int i = 1; i <= NPLE; ++i) esfuerzo(e, c, k, i) += f * esfuerzo(e, s, k, i);
    }
}

// Envelope state v of element e: the criterion of each component over the laws of all its states, as the
// envelope states' results apply it (a word that is no criterion keeps the first state's law and is
// reported at every station).
void envuelve(int e, int v, const std::array<store::Texto<4>, 12>& criterios,
              std::span<const std::int32_t> estados) {
    for (int k = 1; k <= kComponentesLey; ++k)
        for (int i = 1; i <= NPLE; ++i) esfuerzo(e, v, k, i) = esfuerzo(e, estados[0], k, i);
    for (std::size_t n = 0; n < estados.size(); ++n)
        for (int k = 1; k <= kComponentesLey; ++k) {
            const auto& palabra = criterios[static_cast<std::size_t>(k - 1)];
            for (int i = 1; i <= NPLE; ++i)
                if (!leyes::aplica_criterio(palabra, n == 0, esfuerzo(e, v, k, i),
                                            esfuerzo(e, estados[n], k, i)))
                    store::AVISOS("SEGUIR", std::string(mensaje_leyes::kCriterioEsfuerzos) +
                                                std::string(palabra.vista()) +
                                                std::string(mensaje_leyes::kNoImplemantado));
        }
}

// The sets of states asked and the model's counts of states.
struct Estados {
    bool simples = false, combinados = false, envolventes = false;
    int necs = 0, necc = 0, nece = 0, nhc = 0;
};

// The length (kept for the element's laws) and the kind of element e asked of the model; false when a
// query failed (the general failure reported).
bool longitud_y_tipo(int e, store::Texto<4>& tipo) {
    double L = 0.0;
    if (leyes::longitud_elemento(e, L) != 0 || leyes::tipo_elemento(e, tipo) != 0) {
        falla();
        return false;
    }
    leyes_esfuerzos.longitudes[static_cast<std::size_t>(e - 1)] = L;
    return true;
}

// The laws of bar e (its length kept) asked of the model, each query where it is needed (messages as
// they come); false when a query failed (the general failure reported, the laws filled so far kept).
bool leyes_consultas(int e, bool articulada, const Estados& s) {
    const double L = leyes_esfuerzos.longitudes[static_cast<std::size_t>(e - 1)];
    const int ncomp = articulada ? 2 : kComponentesLey;
    if (s.simples)
        for (int c = 1; c <= s.necs; ++c) {
            Extremos x;
            if (pide_esfuerzos(e, c, "EsfI", x.F) != 0 ||
                (!articulada && pide_esfuerzos(e, c, "EsfJ", x.G) != 0) ||
                (es_dedn(2, articulada) && pide_esfuerzos(e, c, "DEDN", std::span<double>(&x.D, 1)) != 0)) {
                falla();
                return false;
            }
            for (int k = 1; k <= ncomp; ++k) {
                std::array<float, NPLE> ley{};
                if (!ley_simple(e, c, k, L, articulada, x, ley)) return false;
                for (int i = 1; i <= NPLE; ++i) esfuerzo(e, c, k, i) = ley[static_cast<std::size_t>(i - 1)];
            }
        }
    if (s.combinados) {
        std::vector<double> factores(static_cast<std::size_t>(std::max(s.necs, 1)));
        for (int c = s.necs + 1; c <= s.necs + s.necc; ++c) {
            std::array<std::int32_t, 1> entero{};
            std::array<store::Texto<4>, 1> texto{};
            std::int32_t fallo = 0;
            model::InfCargas(1, c, 1, "Combinaciones", entero, factores, texto, fallo);
            if (fallo != 0) {
                falla();
                return false;
            }
            combina(e, c, s.necs, factores);
        }
    }
    const auto forma = [e](int v, const auto& criterios, const auto& estados) {
        envuelve(e, v, criterios, estados);
    };
    if (s.envolventes &&
        !leyes::forma_envolventes(s.necs + s.necc + 1, s.necs + s.necc + s.nece, s.nhc, forma)) {
        falla();
        return false;
    }
    return true;
}

// What the force laws of the bars read, taken on the caller's thread, element by element in order, before
// the bars are shared out among the threads: the kind of each element, the view of the element forces
// (ESF), per simple case the bar loads by element, the factors of the combined states and the data of the
// envelopes. Each query is asked where the laws asked of the model would first ask it, so that its
// failure and its messages come at the same place; a bar whose laws would write a message (a load kind or
// component without a law, a word that is no criterion) is computed at its place by leyes_consultas.
class PlanLeyes {
  public:
    PlanLeyes(const Estados& s, int ne)
        : s_(s),
          ne_(ne),
          clase_(static_cast<std::size_t>(ne), 0),
          hasta_(static_cast<std::size_t>(ne), 0),
          inicio_(static_cast<std::size_t>(s.necs)),
          cargas_(static_cast<std::size_t>(s.necs)),
          factores_(static_cast<std::size_t>(s.necc)),
          envolventes_(static_cast<std::size_t>(s.nece)) {}

    // Takes element e; false when a query failed (the general failure reported; the states of e before
    // the failing one are then computed from the plan, as the model's road leaves them).
    bool toma(int e);
    // The laws of element e from the plan (nothing for an element that is not its to compute). Any thread.
    void calcula(int e) const;

  private:
    enum class Toma { plan, consultas, fallo };
    Toma toma_barra(int e, bool articulada);
    bool toma_esf(int e, int c);
    bool toma_cargas(int c);
    [[nodiscard]] std::span<const RegistroCarga> cargas(int c, int e) const;
    [[nodiscard]] Extremos extremos(int e, int c, bool articulada) const;
    void fija(int e, int clase, int hasta) {
        clase_[static_cast<std::size_t>(e - 1)] = static_cast<std::uint8_t>(clase);
        hasta_[static_cast<std::size_t>(e - 1)] = hasta;
    }

    Estados s_;
    int ne_;
    std::vector<std::uint8_t> clase_;  // per element: 1 BNAE, 2 BNRE computed from the plan; 0 not
    std::vector<std::int32_t> hasta_;  // per element: its last state computed from the plan
    // ESF under the program's prefix (after the first bar asked it), its three dimensions
    bool hay_esf_ = false;
    std::span<const double> esf_;
    int esf_ne_ = 0, esf_n2_ = 0, esf_ncas_ = 0;
    // per simple case: the loads of element e are cargas_[c - 1][inicio_[c - 1][e - 1] .. [e]) (inicio_
    // empty until the case is taken)
    std::vector<std::vector<std::int32_t>> inicio_;
    std::vector<std::vector<RegistroCarga>> cargas_;
    std::vector<std::vector<double>> factores_;  // per combined state (empty until asked)
    std::vector<leyes::Envolvente> envolventes_;
};

bool PlanLeyes::toma(int e) {
    store::Texto<4> tipo;
    if (!longitud_y_tipo(e, tipo)) return false;
    if (!leyes::es_barra(tipo)) return true;
    const bool articulada = tipo == "BNAE";
    switch (toma_barra(e, articulada)) {
        case Toma::plan:
            return true;
        case Toma::consultas:
            fija(e, 0, 0);
            return leyes_consultas(e, articulada, s_);
        case Toma::fallo:
            falla();
            return false;
    }
    return false;
}

// The data of bar e, state after state; hasta_ is the last state whose data were all taken.
PlanLeyes::Toma PlanLeyes::toma_barra(int e, bool articulada) {
    const int clase = articulada ? 1 : 2;
    const int ncomp = articulada ? 2 : kComponentesLey;
    fija(e, clase, 0);
    if (s_.simples)
        for (int c = 1; c <= s_.necs; ++c) {
            if (!toma_esf(e, c) || !toma_cargas(c)) return Toma::fallo;
            for (const RegistroCarga& r : cargas(c, e))
                for (int k = 1; k <= ncomp; ++k)
                    if (!tiene_ley(r.clase, componente(etiqueta_ley(k, articulada)))) return Toma::consultas;
            fija(e, clase, c);
        }
    if (s_.combinados)
        for (int c = s_.necs + 1; c <= s_.necs + s_.necc; ++c) {
            std::vector<double>& f = factores_[static_cast<std::size_t>(c - s_.necs - 1)];
            if (f.empty()) {
                std::vector<double> respuesta(static_cast<std::size_t>(std::max(s_.necs, 1)));
                std::array<std::int32_t, 1> entero{};
                std::array<store::Texto<4>, 1> texto{};
                std::int32_t fallo = 0;
                model::InfCargas(1, c, 1, "Combinaciones", entero, respuesta, texto, fallo);
                if (fallo != 0) return Toma::fallo;
                f = std::move(respuesta);
            }
            fija(e, clase, c);
        }
    if (s_.envolventes)
        for (int v = s_.necs + s_.necc + 1; v <= s_.necs + s_.necc + s_.nece; ++v) {
            leyes::Envolvente& d = envolventes_[static_cast<std::size_t>(v - s_.necs - s_.necc - 1)];
            if (!d.toma(v, s_.nhc)) return Toma::fallo;
            if (!d.valida) return Toma::consultas;
            fija(e, clase, v);
        }
    return Toma::plan;
}

// The forces of bar e in simple case c can be read: the first bar asks them of the getter (its position
// watch and its failures), the rest read ESF where the getter would answer and ask it where it would fail.
bool PlanLeyes::toma_esf(int e, int c) {
    if (hay_esf_ && e <= esf_ne_ && c <= esf_ncas_) return true;
    std::array<double, 6> F{};
    if (pide_esfuerzos(e, c, "EsfI", F) != 0) return false;
    if (hay_esf_) return true;
    const auto [ne, n2, ncas] = caches_resultados.esfuerzos.dimensiones;
    const store::PrefijoPrestado prefijo(kPrefijoPrograma1, kPrefijoPrograma2);
    if (prefijo.estado() != 0 || !store::EXISTE_B(kEsf)) return false;
    esf_ = store::vista<const double>(kEsf);
    VERIFICA(std::ssize(esf_) >= std::int64_t{ne} * n2 * ncas, "ESF holds its dimensions");
    esf_ne_ = ne;
    esf_n2_ = n2;
    esf_ncas_ = ncas;
    hay_esf_ = true;
    return true;
}

// The bar loads of simple case c by element, taken at the first bar that needs them: the count of the
// case's bar loads asked of the model (its failures those of the loads' query), then its lists NBnn and
// FBnn read once, the loads of each element in the list's order ("TDCAE").
bool PlanLeyes::toma_cargas(int c) {
    std::vector<std::int32_t>& inicio = inicio_[static_cast<std::size_t>(c - 1)];
    if (!inicio.empty()) return true;
    std::array<std::int32_t, 1> n{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto{};
    std::int32_t fallo = 0;
    model::InfCargas(1, c, 1, "NTCAE", n, real, texto, fallo);
    if (fallo != 0) return false;
    std::vector<RegistroCarga>& registros = cargas_[static_cast<std::size_t>(c - 1)];
    inicio.assign(static_cast<std::size_t>(ne_) + 1, 0);
    if (n[0] < 1) return true;
    const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
    const std::string lista = nombre_caso(model::kBaseBarrasCargadas, c),
                      valores = nombre_caso(model::kBaseCargasBarras, c);
    if (prefijo.estado() != 0 || lista.empty() || valores.empty()) return false;
    const auto nb = store::vista<const std::int32_t>(lista);
    const auto fb = store::vista<const double>(valores);
    const auto pares = static_cast<std::size_t>(n[0]);
    VERIFICA(nb.size() >= 2 * pares && fb.size() >= pares * model::kValoresBarra, "NB and FB hold the loads");
    // counting sort by element, stable: each element's loads keep the list's order
    for (std::size_t p = 0; p < pares; ++p)
        if (const std::int32_t e = nb[2 * p]; e >= 1 && e <= ne_) ++inicio[static_cast<std::size_t>(e)];
    for (std::size_t e = 1; e < inicio.size(); ++e) inicio[e] += inicio[e - 1];
    registros.resize(static_cast<std::size_t>(inicio.back()));
    std::vector<std::int32_t> siguiente(inicio.begin(), inicio.end() - 1);
    for (std::size_t p = 0; p < pares; ++p) {
        const std::int32_t e = nb[2 * p];
        if (e < 1 || e > ne_) continue;
        RegistroCarga& r = registros[static_cast<std::size_t>(siguiente[static_cast<std::size_t>(e - 1)]++)];
        r.clase = nb[2 * p + 1];
        std::copy_n(fb.begin() + static_cast<std::ptrdiff_t>(p * model::kValoresBarra), r.v.size(),
                    r.v.begin());
    }
    return true;
}

std::span<const RegistroCarga> PlanLeyes::cargas(int c, int e) const {
    const auto& inicio = inicio_[static_cast<std::size_t>(c - 1)];
    const auto primero = static_cast<std::size_t>(inicio[static_cast<std::size_t>(e - 1)]);
    const auto fin = static_cast<std::size_t>(inicio[static_cast<std::size_t>(e)]);
    return std::span(cargas_[static_cast<std::size_t>(c - 1)]).subspan(primero, fin - primero);
}

// The end forces of bar e in simple case c as the getter answers "EsfI", "EsfJ" and "DEDN": F(k) =
// ESF(e, k, c), 0 beyond ESF's second dimension; a pin-jointed bar F1 and its energy density F2.
Extremos PlanLeyes::extremos(int e, int c, bool articulada) const {
    const auto F = [&](int k) {
        if (k > esf_n2_) return 0.0;
        return esf_[(static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(esf_n2_) +
                     static_cast<std::size_t>(k - 1)) *
                        static_cast<std::size_t>(esf_ne_) +
                    static_cast<std::size_t>(e - 1)];
    };
    Extremos x;
    if (articulada) {
        x.F[0] = F(1);
        if (es_dedn(2, articulada)) x.D = F(2);
        return x;
    }
    for (int k = 1; k <= 6; ++k) {
        x.F[static_cast<std::size_t>(k - 1)] = F(k);
        x.G[static_cast<std::size_t>(k - 1)] = F(k + 6);
    }
    return x;
}

void PlanLeyes::calcula(int e) const {
    const int clase = clase_[static_cast<std::size_t>(e - 1)];
    if (clase == 0) return;
    const int hasta = hasta_[static_cast<std::size_t>(e - 1)];
    const bool articulada = clase == 1;
    const int ncomp = articulada ? 2 : kComponentesLey;
    const double L = leyes_esfuerzos.longitudes[static_cast<std::size_t>(e - 1)];
    if (s_.simples)
        for (int c = 1; c <= std::min(s_.necs, hasta); ++c) {
            const Extremos x = extremos(e, c, articulada);
            for (int k = 1; k <= ncomp; ++k) {
                std::array<float, NPLE> ley{};
                ley_tabla(k, L, articulada, x, cargas(c, e), ley);
                for (int i = 1; i <= NPLE; ++i) esfuerzo(e, c, k, i) = ley[static_cast<std::size_t>(i - 1)];
            }
        }
    if (s_.combinados)
        for (int c = s_.necs + 1; c <= std::min(s_.necs + s_.necc, hasta); ++c)
            combina(e, c, s_.necs, factores_[static_cast<std::size_t>(c - s_.necs - 1)]);
    if (s_.envolventes)
        for (int v = s_.necs + s_.necc + 1; v <= std::min(s_.necs + s_.necc + s_.nece, hasta); ++v) {
            const leyes::Envolvente& d = envolventes_[static_cast<std::size_t>(v - s_.necs - s_.necc - 1)];
            envuelve(e, v, d.criterios, d.estados);
        }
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
//          laws of its states as the envelope states' results do. A failed query ends the computation with
//          "** ERROR ** En Cálculo de las Leyes de Esfuerzos", leaving what was filled. The queries and
//          messages come on the caller's thread in element order (PlanLeyes), the laws are then computed
//          on the factorisation's threads: the same values for any number of threads.
void CalculoLeyesEsfuerzos(std::string_view casos) {
    const std::string_view conjunto = store::recorta(casos);
    Estados s;
    s.simples = conjunto == "Simples" || conjunto == "Todos";
    s.combinados = conjunto == "Combinados" || conjunto == "Todos";
    s.envolventes = conjunto == "Envolventes" || conjunto == "Todos";
    store::Texto<4> tipo;
    if (leyes::tipo_elemento(1, tipo) != 0) return falla();
    if (!leyes::es_barra(tipo)) return;
    store::EscBarraEstado(kPanelResultados, "TEXTO", mensaje_leyes::kEstadoEsfuerzos, 0);
    if (cuenta_casos("NECS", s.necs) != 0 || cuenta_casos("NECC", s.necc) != 0 ||
        cuenta_casos("NECE", s.nece) != 0 || cuenta_casos("NHC ", s.nhc) != 0)
        return falla();
    const int ne = model::estado_modelo.NE;
    leyes_esfuerzos.esfuerzos_vigentes = false;
    if (!prepara_esfuerzos(ne, s.nhc)) return;
    // The bars' data taken in element order on this thread (every query and message stays here), then
    // their laws computed from them on the factorisation's threads, each element's by one thread.
    PlanLeyes plan(s, ne);
    leyes_esfuerzos.esfuerzos_vigentes = leyes::toma_y_calcula(plan, ne);
}

// InvalidaLeyes: the laws no longer belong to the current solution; HAYLTEN 0, the conversion of the
// results takes the engine's element stresses and the stress laws compute the force laws first, until the
// laws are computed again.
void InvalidaLeyes() {
    leyes_esfuerzos.vigentes = leyes_esfuerzos.esfuerzos_vigentes = false;
    model::estado_no_lineal.HAYLTEN = 0;
}

// LeyCargaPuntual: point load (kind 1), see ley_puntual.
//   e, c, carga [in] element, simple case, load index ("TDCAE")   etiqueta [in] component label
//   npuntos [in] stations   L [in] length   ley [out] the contribution at the stations (unchanged: none)
void LeyCargaPuntual(int e, int c, int carga, std::string_view etiqueta, int npuntos, double L,
                     std::span<float> ley) {
    std::int32_t clase = 0;
    std::array<double, 12> v{};
    if (registro_carga(e, c, carga, clase, v) != 0) return falla_carga(mensaje_leyes::kErrorPuntual);
    if (!ley_puntual(v, componente(etiqueta), npuntos, L, ley))
        sin_ley(etiqueta, mensaje_leyes::kSinLeyPuntual);
}

// LeyCargaUniforme: uniform load (kind 2), see ley_uniforme. Arguments as LeyCargaPuntual.
void LeyCargaUniforme(int e, int c, int carga, std::string_view etiqueta, int npuntos, double L,
                      std::span<float> ley) {
    std::int32_t clase = 0;
    std::array<double, 12> v{};
    if (registro_carga(e, c, carga, clase, v) != 0) return falla_carga(mensaje_leyes::kErrorUniforme);
    if (!ley_uniforme(v, componente(etiqueta), npuntos, L, ley))
        sin_ley(etiqueta, mensaje_leyes::kSinLeyUniforme);
}

// LeyCargaTrapecial: linearly varying load (kinds 3, 4, 5), see ley_trapecial. Arguments as
// LeyCargaPuntual.
void LeyCargaTrapecial(int e, int c, int carga, std::string_view etiqueta, int npuntos, double L,
                       std::span<float> ley) {
    std::int32_t clase = 0;
    std::array<double, 12> v{};
    if (registro_carga(e, c, carga, clase, v) != 0) return falla_carga(mensaje_leyes::kErrorTrapecial);
    if (!ley_trapecial(clase, v, componente(etiqueta), npuntos, L, ley))
        sin_ley(etiqueta, mensaje_leyes::kSinLeyTrapecial);
}

// LeyFep: given fixed-end forces (kind 6), see ley_fep; for "DEDN" the bar's energy density is asked
// ("DEDN" of inf_esfs). Arguments as LeyCargaPuntual.
void LeyFep(int e, int c, int carga, std::string_view etiqueta, int npuntos, double L, std::span<float> ley) {
    std::int32_t clase = 0;
    std::array<double, 12> v{};
    if (registro_carga(e, c, carga, clase, v) != 0) return falla_carga(mensaje_leyes::kErrorFep);
    const Componente k = componente(etiqueta);
    double D = 0.0;
    if (k == Componente::Dedn && pide_esfuerzos(e, c, "DEDN", std::span<double>(&D, 1)) != 0)
        return falla_carga(mensaje_leyes::kErrorFep);
    if (!ley_fep(v, k, D, npuntos, L, ley)) sin_ley(etiqueta, mensaje_leyes::kSinLeyFep);
}

}  // namespace analysis
