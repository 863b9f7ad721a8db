// optimisation/control/variables_optimizador.cpp: the optimiser variables of a run. MTRSVO builds the
// transformation VDIS = VCD0 + MTRS x VOPT from the kind the problem data chose, moves the design into its
// bounds and computes VOPT with its bounds XLV, XUV (and lists both sets on request); ACUMPOS sums values
// by index for the sensitivities. Called by the function evaluation (M_FUNCS), resizing and the load of a
// design problem; calls the store, POSENT, the page header and the message routines.
// Store: reads TRSVAR, IMPTRSV, INDV, ICON, ICPD, I_VDIS; writes VDIS, DMIN, DMAX, VCD0, MTRS (reduced to
// NVD x NVO), VOPT, XLV, XUV. Blocks: PrimerasLlamadasControl.dato; Ficheros (IUERR, IUSAL).
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

PrimerasLlamadasControl primeras_llamadas_control;

void reinicia_primeras_llamadas_control() { primeras_llamadas_control = PrimerasLlamadasControl{}; }

namespace {

namespace msj = mensaje_control;

constexpr double kCero = 1.0e-14;  // a difference or scale below this is no interval

std::size_t at(int i) { return static_cast<std::size_t>(i - 1); }

// The extents of an array; 1 when it is missing.
int extension(std::string_view nombre, int& nf, int& nc) {
    int np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (!store::EXISTE_B(nombre)) return 1;
    return store::TAMANO(nombre, nf, nc, np, tipo, palabras);
}

// The views MTRSVO works on (a loan).
struct Transformacion {
    std::span<double> VDIS, DMIN, DMAX, VOPT, XLV, XUV, VCD0, MTRS;
    std::span<const std::int32_t> INDV, I_VDIS;
    int nvd = 0, nvo = 0, ld = 1, nc = 0;
    double& trs(int j, int o) { return MTRS[at(j) + at(o) * static_cast<std::size_t>(ld)]; }
    int carrier(int j) const { return store::POSENT(nvo, INDV, j); }
};

// Step 2: VCD0 and MTRS by the kind; 1 for a kind not in the table (reported).
int construye(Transformacion& t, std::string_view tipo) {
    const bool om1t = store::iguales(tipo, "OM1T"), om1d0t = store::iguales(tipo, "OM1D0T"),
               int01 = store::iguales(tipo, "int01"), nula = store::iguales(tipo, "NULA"),
               dato = store::iguales(tipo, "DATO");
    if (dato) {
        if (!primeras_llamadas_control.dato) return 0;
        primeras_llamadas_control.dato = false;
        for (int j = 1; j <= t.nvd && j <= t.nc; ++j) {
            const int o = t.carrier(j);
            if (o == 0) {
                t.VCD0[at(j)] += t.VDIS[at(j)];
                t.trs(j, j) = 0.0;
            } else if (o < j) {
                t.trs(j, o) = t.trs(j, j);
                t.trs(j, j) = 0.0;
            }
        }
        return 0;
    }
    if (!om1t && !om1d0t && !int01 && !nula) {
        input::registra_err({msj::kErrorTransformacion});
        input::registra_err({msj::kTransformacion, tipo, msj::kNoValidaTransformacion});
        return 1;
    }
    std::fill(t.VCD0.begin(), t.VCD0.begin() + t.nvd, 0.0);
    for (int o = 1; o <= t.nvo; ++o)
        for (int j = 1; j <= t.nvd; ++j) t.trs(j, o) = 0.0;
    for (int j = 1; j <= t.nvd; ++j) {
        const int o = t.carrier(j);
        const double v = t.VDIS[at(j)], dmin = t.DMIN[at(j)], dmax = t.DMAX[at(j)];
        if (o == 0) {
            t.VCD0[at(j)] = v;
        } else if (om1t) {
            double s = 1.0;
            if (v != 0.0)
                s = std::fabs(v);
            else if (std::fabs(dmax + dmin) > kCero)
                s = (dmax + dmin) / 2.0;
            else if (dmax > kCero)
                s = dmax / 2.0;
            else if (-dmin > kCero)
                s = dmin / 2.0;
            t.trs(j, o) = s;
        } else if (om1d0t) {
            t.VCD0[at(j)] = (dmax + dmin) / 2.0;
            t.trs(j, o) = std::fabs(dmax - dmin) <= kCero ? 1.0 : (dmax - dmin) / 2.0;
        } else if (int01) {
            t.VCD0[at(j)] = dmin;
            t.trs(j, o) = std::fabs(dmax - dmin) <= kCero ? 1.0 : dmax - dmin;
        } else {
            t.trs(j, o) = 1.0;
        }
    }
    return 0;
}

// Step 3: bounds of the design and the optimiser variables; 1 for a design variable no optimiser
// variable moves (reported).
int normaliza(Transformacion& t) {
    for (int j = 1; j <= t.nvd; ++j) {
        if (t.I_VDIS[at(j) + 2 * static_cast<std::size_t>(t.nvd)] != 1) continue;
        double &v = t.VDIS[at(j)], &dmin = t.DMIN[at(j)], &dmax = t.DMAX[at(j)];
        if (v < dmin || v > dmax) {
            input::registra_err({msj::kAvisoLimites});
            input::registra_err({"  vdis=", j});
            input::registra_err({"  dmin= ", dmin, "  vdis= ", v, "  dmax= ", dmax,
                                 "  dmax - vdis=", dmax - v, "  vdis - dmin=", v - dmin});
        }
        if (v < dmin) {
            v = dmin;
            dmax = std::max(dmin, dmax);
        }
        if (v > dmax) {
            v = dmax;
            dmin = std::min(dmax, dmin);
        }
        bool alguna = false;
        for (int i = 1; i <= t.nvo; ++i) {
            const double q = t.trs(j, i);
            if (q == 0.0) continue;
            alguna = true;
            double &xl = t.XLV[at(i)], &xu = t.XUV[at(i)];
            xl = (dmin - t.VCD0[at(j)]) / q;
            xu = (dmax - t.VCD0[at(j)]) / q;
            const double r = (v - t.VCD0[at(j)]) / q;
            if (xl > r || xu < r) {
                input::registra_err({msj::kAvisoNormalizacion});
                input::registra_err({"  vdis=", j, "   vopt=", i});
                input::registra_err({"  xmin= ", xl, "  vopt=", r, "  xmax=", xu, "  xmax - vopt=", xu - r,
                                     "  vopt - xmin=", r - xl});
            }
            t.VOPT[at(i)] = std::min(xu, std::max(xl, r));
        }
        if (!alguna) {
            input::registra_err({msj::kErrorTransformacion});
            input::registra_err({msj::kNoCompleta});
            input::registra_err({" ivdis= ", j, " ivo=", t.nvo + 1});
            return 1;
        }
    }
    return 0;
}

// Step 4: both sets of variables on the listing after a page header.
void lista_variables(const Transformacion& t) {
    const std::int32_t u = store::ficheros.IUSAL;
    if (u <= 0) return;
    int lineas = 0;
    store::CABPAG(u, lineas, 0);
    const auto bloque = [&](std::string_view titulo, std::string_view raya, int n, std::span<const double> a,
                            std::span<const double> b, std::span<const double> c) {
        escribe_rst("");
        escribe_rst("");
        for (const std::string_view s : {titulo, raya, msj::kCabeceraVariables, msj::kRayaVariables})
            escribe_rst(" " + std::string(s));
        for (int i = 1; i <= n; ++i)
            escribe_rst(" " + fileio::edita_i(i, 4) + "    " + fileio::edita_f(a[at(i)], 15, 8) +
                        fileio::edita_f(b[at(i)], 15, 8) + fileio::edita_f(c[at(i)], 15, 8));
    };
    bloque(msj::kVariablesDiseno, msj::kRayaDiseno, t.nvd, t.DMIN, t.VDIS, t.DMAX);
    bloque(msj::kVariablesOptimizacion, msj::kRayaOptimizacion, t.nvo, t.XLV, t.VOPT, t.XUV);
}

}  // namespace

// MTRSVO = Matriz de TRansformacion de Variables de Optimizacion: the transformation, the design in its
// bounds and the optimiser variables with their bounds.
// Store:   see the file header; MTRS leaves with NVO columns. May move arrays.
// Blocks:  PrimerasLlamadasControl.dato ("DATO" is rearranged once per loaded model); IESTADO through
//          ERRIRR "MTRSVO" (an array missing: nothing changed) or "ETRSVO" (a kind not in the table, or a
//          design variable no optimiser variable moves: the reduction of MTRS still takes place).
// Notes:   bounds and normalisation problems are warnings (errors file) and the values are moved into
//          their bounds; a later design variable moving the same optimiser variable overwrites its values.
void MTRSVO() {
    Cuentas c;
    int nf = 0, nc = 0;
    store::Texto<8> tipo;
    store::Texto<4> imprime;
    if (lee_cuentas(c, true) != 0 || extension(design::kMatrizTransformacion, nf, nc) != 0 ||
        store::LECMDA(problema::kTipoTransformacion, tipo.datos()) != 0 ||
        lee_palabra(problema::kImprimeTransformacion, imprime) != 0)
        return store::ERRIRR("MTRSVO");
    for (const store::Nombre& n :
         {catalogues::kVariablesDiseno, design::kMinimosDiseno, design::kMaximosDiseno,
          design::kVariablesOptimizador, problema::kLimiteInferiorOpt, problema::kLimiteSuperiorOpt,
          design::kConstantesTransformacion, design::kDisenoDeOptimizador, design::kDescriptorVariables})
        if (!store::EXISTE_B(n)) return store::ERRIRR("MTRSVO");
    Transformacion t{store::vista<double>(catalogues::kVariablesDiseno),
                     store::vista<double>(design::kMinimosDiseno),
                     store::vista<double>(design::kMaximosDiseno),
                     store::vista<double>(design::kVariablesOptimizador),
                     store::vista<double>(problema::kLimiteInferiorOpt),
                     store::vista<double>(problema::kLimiteSuperiorOpt),
                     store::vista<double>(design::kConstantesTransformacion),
                     store::vista<double>(design::kMatrizTransformacion),
                     store::vista<const std::int32_t>(design::kDisenoDeOptimizador),
                     store::vista<const std::int32_t>(design::kDescriptorVariables),
                     std::max(c.nvd, 0),
                     std::max(c.n, 0),
                     std::max(nf, 1),
                     nc};
    VERIFICA(nf >= t.nvd && nc >= t.nvo && t.VDIS.size() >= static_cast<std::size_t>(t.nvd) &&
                 t.VOPT.size() >= static_cast<std::size_t>(t.nvo) &&
                 t.INDV.size() >= static_cast<std::size_t>(t.nvo) &&
                 t.I_VDIS.size() >= static_cast<std::size_t>(4 * t.nvd),
             "the transformation arrays hold NVD design and NVO optimiser variables");
    if (construye(t, tipo.recortado()) != 0 || normaliza(t) != 0) {
        store::ERRIRR("ETRSVO");
    } else if (imprime == "SI") {
        lista_variables(t);
    }
    if (nc > t.nvo && t.nvo > 0 && store::REDUCE(design::kMatrizTransformacion, 0, nc - t.nvo, 0) != 0)
        store::ERRIRR("MTRSVO");
}

// ACUMPOS = ACUMula por POSiciones: out(1..n) = 0, then out(index(i)) += values(i) for i = 1..m with
// index(i) > 0.
//   n [in] entries of out; out [out]; m [in] entries of index and values
// Notes:   an index above n is a caller's bug (VERIFICA).
void ACUMPOS(int n, std::span<double> out, int m, std::span<const std::int32_t> indice,
             std::span<const double> valores) {
    VERIFICA(std::cmp_less_equal(std::max(n, 0), out.size()) &&
                 std::cmp_less_equal(std::max(m, 0), indice.size()) &&
                 std::cmp_less_equal(std::max(m, 0), valores.size()),
             "ACUMPOS: arrays of n and m entries");
    std::fill(out.begin(), out.begin() + std::max(n, 0), 0.0);
    for (int i = 1; i <= m; ++i) {
        const int k = indice[at(i)];
        if (k <= 0) continue;
        VERIFICA(k <= n, "ACUMPOS: an index within 1..n");
        out[at(k)] += valores[at(i)];
    }
}

}  // namespace control
