// optimisation/control/derivadas_coordenadas.cpp: the node-coordinate rates of the geometry design
// variables (MDCOOR): the rates of the design coordinates by their laws, then of the nodes that follow
// them directly, as mirror images or as points on a line, in passes. Called by MDEREF; calls the design
// model's coordinate views, the integer and real unpackers, the errors file and ERRIRR. Store: reads
// VDIS, I_VDIS, NVG, COOR, IVCN and the coordinate law (SUMC, FACC, INVC, EXVC); creates or renews DCOO;
// creates and deletes the scratch COORI.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "model/nudos.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {

namespace msj = mensaje_sensibilidad;

constexpr std::int32_t kInterpolado = 9;
constexpr std::int32_t kInterseccion = 10;
constexpr std::int32_t kMenorEmpaquetado = 100000;  // packed direct references are at least this
// Sign of a mirrored coordinate: code 2..8 by direction 1..3.
constexpr std::array<std::array<int, 3>, 7> kSignos = {
    {{1, 1, -1}, {1, -1, 1}, {-1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}, {-1, -1, -1}}};

// What one EDCOOR call works on.
struct Trabajo {
    const design::DatosCoordenadas& d;
    std::span<double> DCOO;
    std::vector<char> hecho;  // NU x NDIM: rate final
    std::int32_t codigo(int n, int k) const { return d.IVCN[ModeloBarras::ix(n, k, d.NU)]; }
    double x(int n, int k) const { return d.COOR[ModeloBarras::ix(n, k, d.NU)]; }
    double& tasa(int n, int k, int g) {
        return DCOO[ModeloBarras::ix(n, k, d.NU) + static_cast<std::size_t>((g - 1) * d.NU * d.NDIM)];
    }
    char& final(int n, int k) { return hecho[ModeloBarras::ix(n, k, d.NU)]; }
};

// The rate of design coordinate c with respect to design variable v: the product rule over the factors
// of every term; a factor whose variable is <= 0.0 counts as the constant 1, as in the coordinate law.
double tasa_coordenada(const design::Ley& ley, std::span<const double> VDIS, int c, int v) {
    const auto n = static_cast<std::size_t>(ley.n), nt = static_cast<std::size_t>(ley.terminos);
    const auto fila = static_cast<std::size_t>(c - 1);
    const auto nf = static_cast<std::size_t>(ley.factores_termino);
    double r = 0.0;
    const auto valor = [&](std::size_t k, double& x) {
        const std::int32_t w = ley.variables[k];
        if (w <= 0 || static_cast<std::size_t>(w) > VDIS.size()) return false;
        x = VDIS[static_cast<std::size_t>(w - 1)];
        return x > 0.0;
    };
    for (std::size_t t = 0; t < nt; ++t) {
        const double factor = ley.factores[fila + t * n];
        if (factor == 0.0) continue;
        for (std::size_t k = 0; k < nf; ++k) {
            const std::size_t pk = fila + t * n + k * n * nt;
            double xk = 0.0;
            if (ley.variables[pk] != v || !valor(pk, xk)) continue;
            const double e = static_cast<double>(ley.exponentes[pk]);
            double termino = factor * e * std::pow(xk, e - 1.0);
            for (std::size_t f = 0; f < nf; ++f) {
                const std::size_t pf = fila + t * n + f * n * nt;
                double xf = 0.0;
                if (f != k && valor(pf, xf)) termino *= std::pow(xf, static_cast<double>(ley.exponentes[pf]));
            }
            r += termino;
        }
    }
    return r;
}

int falla(std::initializer_list<std::initializer_list<fileio::Elemento>> lineas) {
    for (const auto& l : lineas) input::registra_err(l);
    store::ERRIRR("EDCOOR");
    return 1;
}

// Rate of coordinate k of node n when its references are final: 0 done, 1 waits, 2 failed (reported).
int deriva(Trabajo& w, int n, int k, int g) {
    const int NDIM = w.d.NDIM;
    const std::int32_t c = w.codigo(n, k);
    if (c >= 2 && c <= 8) {
        const std::int32_t m = w.codigo(n, NDIM + k);
        if (!w.final(m, k)) return 1;
        w.tasa(n, k, g) =
            kSignos[static_cast<std::size_t>(c - 2)][static_cast<std::size_t>(k - 1)] * w.tasa(m, k, g);
        w.final(n, k) = 1;
        return 0;
    }
    // Code 9: x(n) = x(a) + t (x(b) - x(a)); a ratio t = (x_q(n) - x_q(a)) / (x_q(b) - x_q(a)) moves with
    // the design, and its rate enters.
    const std::int32_t a = w.codigo(n, NDIM + 1), b = w.codigo(n, NDIM + 2),
                       parametro = w.codigo(n, NDIM + 3);
    if (!w.final(a, k) || !w.final(b, k)) return 1;
    double t = 0.0, dt = 0.0;
    if (parametro >= 0) {
        std::int32_t codigo = parametro;
        if (store::CODIRE(t, codigo, "DECOD") != 0) {
            store::ERRIRR("EDCOOR");
            return 2;
        }
    } else {
        const int q = -parametro;
        if (!w.final(a, q) || !w.final(b, q) || !w.final(n, q)) return 1;
        const double divisor = w.x(b, q) - w.x(a, q);
        if (divisor == 0.0) {
            store::ERRIRR("EDCOOR");
            return 2;
        }
        t = (w.x(n, q) - w.x(a, q)) / divisor;
        dt = (w.tasa(n, q, g) - w.tasa(a, q, g) - t * (w.tasa(b, q, g) - w.tasa(a, q, g))) / divisor;
    }
    w.tasa(n, k, g) =
        w.tasa(a, k, g) + t * (w.tasa(b, k, g) - w.tasa(a, k, g)) + dt * (w.x(b, k) - w.x(a, k));
    w.final(n, k) = 1;
    return 0;
}

// EDCOOR = Ejecuta las Derivadas de COORdenadas: DCOO for every geometry variable (see MDCOOR); 1 after
// ERRIRR "EDCOOR".
int EDCOOR(const design::DatosCoordenadas& d, std::span<double> DCOO, std::span<const std::int32_t> I_VDIS,
           std::vector<double>& R) {
    const int NU = d.NU, NDIM = d.NDIM, NCD = d.ley.n, nvd = static_cast<int>(d.VDIS.size());
    Trabajo w{d, DCOO, std::vector<char>(static_cast<std::size_t>(NU * NDIM), 0)};
    std::fill(DCOO.begin(), DCOO.end(), 0.0);
    // Nodes on an intersection of two lines have no coordinate rates here: refused before any pass.
    for (int n = 1; n <= NU; ++n)
        for (int k = 1; k <= NDIM; ++k)
            if (w.codigo(n, k) == kInterseccion)
                return falla({{msj::kErrorCorto}, {msj::kInterseccion, n}, {msj::kNoDerivable}});
    int g = 0;
    for (int v = 1; v <= nvd; ++v) {
        if (I_VDIS[static_cast<std::size_t>(v - 1)] != 2) continue;
        ++g;
        if (static_cast<std::size_t>(g) * static_cast<std::size_t>(NU * NDIM) > DCOO.size()) break;
        for (int c = 1; c <= NCD; ++c)
            R[static_cast<std::size_t>(c - 1)] = tasa_coordenada(d.ley, d.VDIS, c, v);
        std::ranges::fill(w.hecho, 0);
        for (int n = 1; n <= NU; ++n)
            for (int k = 1; k <= NDIM; ++k) {
                const std::int32_t codigo = w.codigo(n, k);
                if (codigo == 0) {
                    w.final(n, k) = 1;
                } else if (codigo >= kMenorEmpaquetado) {
                    std::int32_t e1 = 0, j = 0, cod = codigo;
                    if (store::CODI2E(e1, j, cod, "DEC_4") != 0) return irrecuperable("EDCOOR");
                    if (std::abs(j) < 1 || std::abs(j) > NCD)
                        return falla({{msj::kErrorCorto},
                                      {msj::kCoordIndep, j, msj::kNoValidaMax, NCD},
                                      {msj::kNudo, n, msj::kDim, k}});
                    w.tasa(n, k, g) = (j < 0 ? -1.0 : 1.0) * R[static_cast<std::size_t>(std::abs(j) - 1)];
                    w.final(n, k) = 1;
                }
            }
        int pendiente_n = 0, pendiente_k = 0;
        for (int pasada = 1; pasada <= design::kPasadasGeneracion; ++pasada) {
            pendiente_n = 0;
            for (int n = 1; n <= NU; ++n)
                for (int k = 1; k <= NDIM; ++k) {
                    if (w.final(n, k)) continue;
                    const int r = deriva(w, n, k, g);
                    if (r == 2) return 1;
                    if (r == 1) pendiente_n = n, pendiente_k = k;
                }
            if (pendiente_n == 0) break;
        }
        if (pendiente_n != 0)
            return falla({{msj::kErrorCoordenadas},
                          {msj::kNoDerivables},
                          {msj::kDespues, design::kPasadasGeneracion, msj::kIteraciones},
                          {msj::kFalta, pendiente_n, msj::kDimPunto, pendiente_k}});
    }
    return 0;
}

}  // namespace

// MDCOOR = Modulo de Derivadas de COORdenadas: DCOO(n, k, g), the rate of coordinate k of node n with
// respect to the g-th geometry variable (kind 2 among the design variables, in their order).
// Store:   reads VDIS, I_VDIS, NVG, COOR, IVCN (NU x (NDIM + 4): codes 0 fixed, packed (1, j) design
//          coordinate |j| with the sign of j, 2..8 mirror of node IVCN(n, NDIM + k), 9 on the line from
//          IVCN(n, NDIM + 1) to IVCN(n, NDIM + 2) at the parameter of IVCN(n, NDIM + 3), 10 intersection)
//          and the coordinate law; creates or renews DCOO (NU x NDIM x NVG, zero first). May move arrays.
// Blocks:  IESTADO through ERRIRR "MDCOOR" (an array missing or not made) or "EDCOOR": a design coordinate
//          outside 1..NCD, a node on an intersection of lines (refused at once, naming the node), or
//          coordinates still waiting for their references after 50 passes (the last one named).
// Notes:   a point on a line whose parameter is a coordinate ratio takes the rate of the ratio as well.
//          IVCN is not touched.
void MDCOOR() {
    std::int32_t nvg = 0;
    int nu = 0, ndim = 0, nvd = 0, nc = 0;
    if (store::LECMDE(problema::kVariablesGeometria, nvg) != 0 || !dimensiones(model::kCoor, nu, ndim) ||
        !dimensiones(catalogues::kVariablesDiseno, nvd, nc) || !store::EXISTE_B(design::kDescriptorVariables))
        return store::ERRIRR("MDCOOR");
    int posicion = 0, ncd = 0;
    if (store::CREA_C(kTasasCoordenadas, "D", std::max(nu, 1), std::max(ndim, 1), std::max(nvg, 1),
                      posicion) != 0)
        return store::ERRIRR("MDCOOR");
    if (nvg < 1) return;
    // The design model's views of the coordinate law come with its scratch of design coordinates (COORI),
    // made for the lookup and deleted after it, as the coordinate step of the design transfer does.
    if (!dimensiones(design::kVariableCoordenada, ncd, nc) ||
        store::CREA_C(design::kValorCoordenadas, "D", std::max(ncd, 1), 1, 1, posicion) != 0)
        return store::ERRIRR("MDCOOR");
    design::DatosCoordenadas d;
    if (design::busca_coordenadas(d) == 0) {
        std::vector<double> R(static_cast<std::size_t>(std::max(d.ley.n, 1)));
        static_cast<void>(EDCOOR(d, store::vista<double>(kTasasCoordenadas),
                                 store::vista<const std::int32_t>(design::kDescriptorVariables), R));
    } else {
        store::ERRIRR("MDCOOR");
    }
    if (store::BORRA(design::kValorCoordenadas) != 0) store::ERRIRR("MDCOOR");
}

}  // namespace control
