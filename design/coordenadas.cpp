// design/coordenadas.cpp: node coordinates from the design variables: EACOOR evaluates the design
// coordinates, sets the nodes that take one directly and generates, in passes, mirrored nodes, points
// interpolated on a line between two nodes and intersections of two lines (intERE). Called by the
// coordinate step of writing a design into the model; calls the law, the integer and real packers,
// the errors file, the messages and ERRIRR, and counts a design without a geometry as a failed analysis
// (EstadoAnalisis.fallidos). Touches the arrays it is given: COORI, COOR and IVCN (marks removed before
// it returns).
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "analysis/camino.h"
#include "catalogues/catalogues.h"
#include "design/design.h"
#include "design/internal.h"
#include "input/input.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace design {

namespace {

using Punto = std::array<double, 3>;

constexpr Punto resta(const Punto& a, const Punto& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
constexpr Punto vectorial(const Punto& a, const Punto& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
constexpr double escalar(const Punto& a, const Punto& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double modulo(const Punto& a) { return std::sqrt(escalar(a, a)); }

// Sign of a mirrored coordinate: code 2..8 by direction 1..3.
constexpr std::array<std::array<int, 3>, 7> kSignosSimetria = {
    {{1, 1, -1}, {1, -1, 1}, {-1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}, {-1, -1, -1}}};
constexpr std::int32_t kInterpolado = 9;
constexpr std::int32_t kInterseccion = 10;
constexpr std::int32_t kDimensionesTodas = 123;     // the direction reported for a waiting intersection node
constexpr std::int32_t kMenorEmpaquetado = 100000;  // packed direct references are at least this

// The views of one EACOOR call with their indexing.
struct Nudos {
    const DatosCoordenadas& d;
    std::int32_t& ivcn(int n, int k) const {
        return d.IVCN[static_cast<std::size_t>((n - 1) + (k - 1) * d.NU)];
    }
    double& coor(int n, int k) const { return d.COOR[static_cast<std::size_t>((n - 1) + (k - 1) * d.NU)]; }
    bool disponible(int n, int k) const { return ivcn(n, k) <= 0; }
    bool nudo_valido(int n) const { return n >= 1 && n <= d.NU; }
    Punto punto(int n) const {
        Punto p{};
        for (int k = 1; k <= d.NDIM; ++k) p[static_cast<std::size_t>(k - 1)] = coor(n, k);
        return p;
    }
};

// Removes every generation mark (columns 1..NDIM of IVCN made non-negative) on every way out.
class QuitaMarcas {
  public:
    explicit QuitaMarcas(const Nudos& x) : x_(x) {}
    ~QuitaMarcas() {
        for (int k = 1; k <= x_.d.NDIM; ++k)
            for (int n = 1; n <= x_.d.NU; ++n) x_.ivcn(n, k) = std::abs(x_.ivcn(n, k));
    }
    QuitaMarcas(const QuitaMarcas&) = delete;
    QuitaMarcas& operator=(const QuitaMarcas&) = delete;

  private:
    const Nudos& x_;
};

// The design coordinate j of a direct reference (1, j) packed in a code; none for any other code.
std::optional<std::int32_t> referencia_directa(std::int32_t codigo) {
    if (codigo < kMenorEmpaquetado) return std::nullopt;
    std::int32_t e1 = 0, e2 = 0, c = codigo;
    if (store::CODI2E(e1, e2, c, "DEC_4") != 0 || e1 != 1) return std::nullopt;
    return e2;
}

int falla(std::initializer_list<std::initializer_list<fileio::Elemento>> lineas) {
    for (const auto& l : lineas) input::registra_err(l);
    store::ERRIRR("EACOOR");
    return 1;
}

// A design whose nodes cannot be placed (the design variables make the lines of an intersection
// parallel, or the two nodes of an interpolation equal in the coordinate that places it) has no
// structure to analyse: it is a failed analysis of that design, as a mechanism is. The node and the
// cause are shown (SEGUIR) after the errors file's lines, IESTADO becomes 1 and the analysis is counted
// as failed, so that an optimisation stops on it and a batch run ends with status 4. Returns 2, genera's
// failure.
int falla_geometria(std::int32_t nudo, const std::string& causa) {
    store::avisos_lineas(
        "SEGUIR", {std::string(mensaje_dis::kSinGeometria) + std::to_string(nudo) + ":", "   " + causa}, 79);
    store::estado_general.IESTADO = 1;
    ++analysis::estado_analisis.fallidos;
    return 2;
}

std::string texto(std::int32_t n) { return std::to_string(n); }

// The reference nodes and directions of every code, before anything is written; 1 after the report.
int comprueba(const Nudos& x, int ncd) {
    using namespace mensaje_dis;
    const int NDIM = x.d.NDIM;
    for (int n = 1; n <= x.d.NU; ++n)
        for (std::int32_t d = 1; d <= NDIM; ++d) {
            const std::int32_t c = x.ivcn(n, d);
            if (const auto j = referencia_directa(c)) {
                if (std::abs(*j) < 1 || std::abs(*j) > ncd)
                    return falla({{kErrorCorto}, {kCoordIndep, *j, kNoValidaMax, ncd}, {kNudo, n, kDim, d}});
            } else if (c >= 2 && c <= 8) {
                const std::int32_t m = x.ivcn(n, NDIM + d);
                if (!x.nudo_valido(m))
                    return falla(
                        {{kErrorCorto}, {kNudoReferencia, m, kNoValidoMax, x.d.NU}, {kNudo, n, kDim, d}});
            } else if (c == kInterpolado) {
                for (const std::int32_t m : {x.ivcn(n, NDIM + 1), x.ivcn(n, NDIM + 2)})
                    if (!x.nudo_valido(m))
                        return falla(
                            {{kErrorCorto}, {kNudoReferencia, m, kNoValidoMax, x.d.NU}, {kNudo, n, kDim, d}});
                const std::int32_t parametro = x.ivcn(n, NDIM + 3);
                if (parametro < 0 && (-parametro > NDIM || -parametro == d))
                    return falla(
                        {{kErrorCorto}, {kParametro, -parametro, kNoValidaMax, NDIM}, {kNudo, n, kDim, d}});
            } else if (c == kInterseccion && d == 1) {
                const std::array<std::int32_t, 4> r = {x.ivcn(n, NDIM + 1), x.ivcn(n, NDIM + 2),
                                                       x.ivcn(n, NDIM + 3), x.ivcn(n, NDIM + 4)};
                for (const std::int32_t m : r)
                    if (!x.nudo_valido(m))
                        return falla({{kErrorCorto},
                                      {kRectasInterseccion, n, kMalDefinidas},
                                      {kKn, r[0], r[1], r[2], r[3]}});
            }
        }
    return 0;
}

// Generates coordinate d of node n when its data are available; 0 generated or nothing to do, 1 waits,
// 2 failed (reported).
int genera(const Nudos& x, int n, int d) {
    using namespace mensaje_dis;
    const int NDIM = x.d.NDIM;
    const std::int32_t c = x.ivcn(n, d);
    if (c >= 2 && c <= 8) {
        const std::int32_t m = x.ivcn(n, NDIM + d);
        if (!x.disponible(m, d)) return 1;
        x.coor(n, d) =
            kSignosSimetria[static_cast<std::size_t>(c - 2)][static_cast<std::size_t>(d - 1)] * x.coor(m, d);
        x.ivcn(n, d) = -c;
        return 0;
    }
    if (c == kInterpolado) {
        const std::int32_t m1 = x.ivcn(n, NDIM + 1), m2 = x.ivcn(n, NDIM + 2),
                           parametro = x.ivcn(n, NDIM + 3);
        if (!x.disponible(m1, d) || !x.disponible(m2, d)) return 1;
        double t = 0.0;
        if (parametro >= 0) {
            std::int32_t codigo = parametro;
            if (store::CODIRE(t, codigo, "DECOD") != 0) return 2;
        } else {
            const std::int32_t j = -parametro;
            if (!x.disponible(m1, j) || !x.disponible(m2, j) || !x.disponible(n, j)) return 1;
            const double divisor = x.coor(m2, j) - x.coor(m1, j);
            if (divisor == 0.0) {
                input::registra_err({kErrorCorto});
                input::registra_err({kDivisorNulo, n, kDim, d});
                input::registra_err({kNudos, m1, " ", m2, kIgualCoord, j});
                return falla_geometria(n, "situado entre los nudos " + texto(m1) + " y " + texto(m2) +
                                              " por la coordenada " + texto(j) + ", igual en los dos");
            }
            t = (x.coor(n, j) - x.coor(m1, j)) / divisor;
        }
        x.coor(n, d) = x.coor(m1, d) + t * (x.coor(m2, d) - x.coor(m1, d));
        x.ivcn(n, d) = -c;
        return 0;
    }
    if (c == kInterseccion && d == 1) {
        const std::array<std::int32_t, 4> r = {x.ivcn(n, NDIM + 1), x.ivcn(n, NDIM + 2), x.ivcn(n, NDIM + 3),
                                               x.ivcn(n, NDIM + 4)};
        for (const std::int32_t m : r)
            for (int k = 1; k <= NDIM; ++k)
                if (!x.disponible(m, k)) return 1;
        Punto p{};
        if (const int corte = intERE(x.punto(r[0]), x.punto(r[1]), x.punto(r[2]), x.punto(r[3]), NDIM, p);
            corte != kRectasCortan) {
            input::registra_err({"Recta 1: ni=", r[0], "  nf=", r[1]});
            input::registra_err({"Recta 2: ni=", r[2], "  nf=", r[3]});
            for (const std::int32_t m : r) {
                const Punto q = x.punto(m);
                input::registra_err({kCoordsPunto, m, ": ", q[0], q[1], q[2]});
            }
            const std::string_view causa = corte == kRectaDegenerada   ? kUnaRectaEnUnPunto
                                           : corte == kRectasParalelas ? kRectasSinCorte
                                                                       : kRectasQueSeCruzan;
            return falla_geometria(n, "corte de las rectas " + texto(r[0]) + "-" + texto(r[1]) + " y " +
                                          texto(r[2]) + "-" + texto(r[3]) + ", " + std::string(causa));
        }
        for (int k = 1; k <= NDIM; ++k) {
            x.coor(n, k) = p[static_cast<std::size_t>(k - 1)];
            x.ivcn(n, k) = -std::abs(x.ivcn(n, k));
        }
    }
    return 0;
}

}  // namespace

// intERE = intersección de REctas: the point common to the line through P1, P2 and the line through
//   P3, P4 (tolerance 1e-9 in the model's length unit).
//   P1..P4 [in]  points (x, y, z); with ndim = 2 the third components are taken as 0
//   ndim   [in]  2 or 3
//   punto  [out] the intersection (0 unless the code is 0; z = 0 when ndim = 2)
// Returns: 0 found (P1 itself when P3 = P1 and the lines are not parallel); 1 a line given by two equal
//          points; 2 parallel or coincident lines; 3 skew lines (their distance reported); codes 1-3 write
//          their lines to the errors file.
// Notes:   the point is P1 + s d1 with s = ((P3 - P1) x d2) . w / |w|^2, w = d1 x d2, exact for lines
//          that meet.
int intERE(const Punto& P1, const Punto& P2, const Punto& P3, const Punto& P4, int ndim, Punto& punto) {
    using namespace mensaje_dis;
    punto = {0.0, 0.0, 0.0};
    const auto plano = [&](Punto p) {
        if (ndim == 2) p[2] = 0.0;
        return p;
    };
    const Punto A = plano(P1), B = plano(P2), C = plano(P3), D = plano(P4);
    const Punto d1 = resta(B, A), d2 = resta(D, C), AC = resta(C, A);
    for (const std::int32_t recta : {1, 2})
        if (modulo(recta == 1 ? d1 : d2) < kToleranciaRectas) {
            input::registra_err({kErrorRectas});
            input::registra_err({kRecta, recta, kPuntosIguales});
            return kRectaDegenerada;
        }
    // Parallel and coincident lines first: two lines through the same first point may still be one line,
    // which has no single point in common with itself.
    const Punto w = vectorial(d1, d2);
    const double w2 = escalar(w, w), mw = std::sqrt(w2);
    if (mw < kToleranciaRectas) {
        input::registra_err({kErrorRectas});
        input::registra_err({kParalelas});
        return kRectasParalelas;
    }
    if (modulo(AC) < kToleranciaRectas) {
        punto = A;
        return kRectasCortan;
    }
    const double distancia = std::abs(escalar(AC, w)) / mw;
    if (distancia > kToleranciaRectas) {
        input::registra_err({kErrorRectas});
        input::registra_err({kSeCruzan});
        input::registra_err({kMinimaDistancia, distancia, kAdmisible, kToleranciaRectas});
        return kRectasSeCruzan;
    }
    const double s = escalar(vectorial(AC, d2), w) / w2;
    for (std::size_t k = 0; k < 3; ++k) punto[k] = A[k] + s * d1[k];
    if (ndim == 2) punto[2] = 0.0;
    return kRectasCortan;
}

// EACOOR = Ejecuta el Array de COORdenadas: the node coordinates that follow the design variables.
//   datos [in,out] VDIS; the coordinate law (NCD rows); COOR (NU x NDIM) written where IVCN asks;
//                  IVCN (NU x (NDIM + 4)) read, marked while generating and restored on every way out;
//                  COORI (NCD) receives the design coordinates
// Blocks:  IESTADO through ERRIRR "EACOOR", or 1 for a design without a geometry; EstadoAnalisis.fallidos.
// Notes:   step 1 COORI by the law (factors of variables <= 0.0 count 1); step 2 direct references
//          (1, j) packed by CODI2E: COOR = sign(j) COORI(|j|); step 3 passes over nodes and directions
//          generating mirror images (2-8), interpolated points (9: packed t, or -j: where coordinate j
//          is the node's own) and intersections (10, all directions at once) whose data are available,
//          until none waits, at most 50 passes. Reference nodes, interpolation directions and direct
//          references are checked before COOR is touched (data errors: their lines, ERRIRR "EACOOR");
//          the pass limit is reported when met (the same way, COOR then partly written). A design the
//          variables leave without a geometry (a zero divisor of code 9 (-j), lines that do not meet) is
//          a failed analysis: its lines, the cause shown, IESTADO 1 and EstadoAnalisis.fallidos + 1.
//          Every error returns at once, IVCN as it came.
void EACOOR(const DatosCoordenadas& datos) {
    using namespace mensaje_dis;
    const Nudos x{datos};
    const int ncd = datos.ley.n;
    for (int i = 1; i <= ncd; ++i)
        datos.COORI[static_cast<std::size_t>(i - 1)] = valor_ley(datos.ley, i, datos.VDIS, true);
    const QuitaMarcas marcas(x);
    if (comprueba(x, ncd) != 0) return;
    for (int n = 1; n <= datos.NU; ++n)
        for (int d = 1; d <= datos.NDIM; ++d)
            if (const auto j = referencia_directa(x.ivcn(n, d))) {
                x.coor(n, d) =
                    (*j < 0 ? -1.0 : 1.0) * datos.COORI[static_cast<std::size_t>(std::abs(*j) - 1)];
                x.ivcn(n, d) = -x.ivcn(n, d);
            }
    for (int pasada = 1;; ++pasada) {
        std::int32_t nudo_espera = 0, dimension_espera = 0;
        for (int n = 1; n <= datos.NU; ++n)
            for (int d = 1; d <= datos.NDIM; ++d) {
                const int r = genera(x, n, d);
                if (r == 2) return;
                if (r == 1) {
                    nudo_espera = n;
                    dimension_espera = x.ivcn(n, d) == kInterseccion ? kDimensionesTodas : d;
                }
            }
        if (nudo_espera == 0) return;
        if (pasada == kPasadasGeneracion) {
            falla({{kGeneracion},
                   {kNoGenerables},
                   {kDespues, kPasadasGeneracion, kIteraciones},
                   {kFaltaNudo, nudo_espera, kDimension, dimension_espera}});
            return;
        }
    }
}

// busca_coordenadas: the views EACOOR works on, found under the current prefix: VDIS, COOR (NU x NDIM),
//   the coordinate law SUMC, FACC, INVC, EXVC (NCD x T x F, the extents of INVC), IVCN and COORI.
//   datos [out] the views and extents (a loan until the next call that may move arrays)
// Returns: 0 found; 1 an array missing (the store's line in the warnings file) or of another shape than
//          the law's and the nodes' extents.
int busca_coordenadas(DatosCoordenadas& datos) {
    Extension vdis, coor, sumc, facc, invc, exvc, ivcn, coori;
    if (busca_extension(catalogues::kVariablesDiseno, vdis) != 0 ||
        busca_extension(model::kCoor, coor) != 0 || busca_extension(kSumaCoordenada, sumc) != 0 ||
        busca_extension(kFactorCoordenada, facc) != 0 || busca_extension(kVariableCoordenada, invc) != 0 ||
        busca_extension(kExponenteCoordenada, exvc) != 0 || busca_extension(kGeneracionNudos, ivcn) != 0 ||
        busca_extension(kValorCoordenadas, coori) != 0)
        return 1;
    if (sumc.nf < invc.nf || facc.nf != invc.nf || facc.nc < invc.nc || exvc.nf != invc.nf ||
        exvc.nc != invc.nc || exvc.np != invc.np || ivcn.nf != coor.nf || ivcn.nc != coor.nc + 4 ||
        coori.nf < invc.nf)
        return 1;
    datos.VDIS = store::vista<const double>(catalogues::kVariablesDiseno);
    datos.COOR = store::vista<double>(model::kCoor);
    datos.NU = coor.nf;
    datos.NDIM = coor.nc;
    datos.ley = {store::vista<const float>(kSumaCoordenada),
                 store::vista<const float>(kFactorCoordenada),
                 store::vista<const std::int32_t>(kVariableCoordenada),
                 store::vista<const float>(kExponenteCoordenada),
                 invc.nf,
                 invc.nc,
                 invc.np};
    datos.IVCN = store::vista<std::int32_t>(kGeneracionNudos);
    datos.COORI = store::vista<double>(kValorCoordenadas);
    return 0;
}

}  // namespace design
