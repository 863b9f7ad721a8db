// optimisation/mp/limites_movimiento.cpp: the move limits of the sequential approximate method. LIMVAR
// boxes every optimiser variable around the expansion point of a subproblem: a half-width from a fraction
// of the value and a fraction of the range combined by a rule, kept above the smallest moves, clipped to
// the bounds, the fractions shrinking from one subproblem to the next. Called by MP_OPTIM_APRO; calls
// INF_VARS ("TIPV") and the store. Store: reads IMPLV. Blocks: none.
#include <algorithm>
#include <cmath>
#include <string>

#include "design/design.h"
#include "optimisation/mp/internal.h"
#include "optimisation/problem/problema.h"

namespace mp {

namespace {

namespace msj = mensaje_aproximado;

int falla(int unidad_errores, std::initializer_list<fileio::Elemento> linea1,
          std::initializer_list<fileio::Elemento> linea2) {
    escribe(unidad_errores, fileio::texto_libre(linea1));
    escribe(unidad_errores, fileio::texto_libre(linea2));
    store::ERRIRR("LIMVAR");
    return 1;
}

// The box of the listing: the four fractions, then one line per variable.
void imprime(const AjustesLimites& a, std::span<const double> XO, std::span<const double> XAMI,
             std::span<const double> XAMA, std::span<const double> d, std::span<const store::Texto<8>> TXVD,
             int unidad) {
    escribe(unidad, "");
    escribe(unidad, "");
    escribe(unidad, msj::kLimites);
    escribe(unidad, " " + std::string(40, '='));
    escribe(unidad, std::string(msj::kIncV) + fileio::edita_g(a.INCV, 13, 5));
    escribe(unidad, std::string(msj::kIncI) + fileio::edita_g(a.INCI, 13, 5));
    escribe(unidad, std::string(msj::kIncV2) + fileio::edita_g(a.INCV2, 13, 5));
    escribe(unidad, std::string(msj::kIncI2) + fileio::edita_g(a.INCI2, 13, 5));
    escribe(unidad, " " + std::string(msj::kCabecera));
    escribe(unidad, " " + std::string(msj::kCabecera.size(), '-'));
    for (std::size_t i = 0; i < XO.size(); ++i) {
        const std::string nombre = i < TXVD.size() ? std::string(TXVD[i].vista()) : std::string();
        escribe(unidad, " " + fileio::edita_i(static_cast<std::int64_t>(i + 1), 4) + " " +
                            (nombre + std::string(8, ' ')).substr(0, 8) + fileio::edita_g(d[i], 13, 5) +
                            fileio::edita_g(XAMI[i], 13, 5) + fileio::edita_g(XO[i], 13, 5) +
                            fileio::edita_g(XAMA[i], 13, 5));
    }
}

}  // namespace

// LIMVAR = LIMites de las VARiables: the move limits of subproblem k.
//   a               [in,out] the settings; on return the four fractions hold the values used for k
//   k               [in]  the subproblem number NUMSUBP (1 for the first of a run)
//   XO, XLV, XUV    [in]  expansion point and bounds of the n = XO.size() optimiser variables
//   XUMI, XUMA      [out] the box widened to contain XO: min(xmin, x0), max(x0, xmax)
//   XAMI, XAMA      [out] the box [xmin, xmax]
//   TXVD            [in]  names of the design variables (entry i labels variable i in the listing)
//   unidad_listado, unidad_errores [in] report units
// Store:   reads IMPLV ("SI": the box is written to the listing). Asks INF_VARS "TIPV" for the kind of each
//          variable: "VPRO" takes INCV, INCI, TLIMS, "VGEO" INCV2, INCI2, TLIMS2; the variables of a special
//          problem (IDPU not "TOEF") have no kind and take those of "VPRO".
// Returns: 0 done; 1 after ERRIRR "LIMVAR": more than kMaxVariablesLimites variables (nothing computed),
//          IMPLV missing, a kind, rule or LIMOV option not valid, or an expansion point outside its own box
//          (outside its bounds); the variables already treated stay written.
// Notes:   the rules: "VMIN" d = min(a x0, b (up - lo)), "VMAX" the max, "VMED" their mean; then
//          xmin = max(lo, min(x0 - d, x0 - MINI)), xmax = min(up, max(x0 + d, x0 + MINS)). LIMOV "NO":
//          the box is [lo, up] (d listed as 0). For k >= 2 every fraction f becomes FACLV f^EXPLV, k - 1
//          times.
int LIMVAR(AjustesLimites& a, int k, std::span<const double> XO, std::span<const double> XLV,
           std::span<const double> XUV, std::span<double> XUMI, std::span<double> XUMA,
           std::span<double> XAMI, std::span<double> XAMA, std::span<const store::Texto<8>> TXVD,
           int unidad_listado, int unidad_errores, std::span<const int> reducciones) {
    const int n = static_cast<int>(XO.size());
    if (n > kMaxVariablesLimites)
        return falla(unidad_errores, {msj::kErrorDimension, msj::kDimension},
                     {msj::kActual, kMaxVariablesLimites, msj::kNecesaria, n});
    store::Texto<4> implv;
    if (store::LECMDA(problema::kImprimeLimites, implv.datos()) != 0) {
        store::ERRIRR("LIMVAR");
        return 1;
    }
    const bool propias = std::ssize(reducciones) >= n && n > 0;
    // The fractions after r reductions, from the settings' values.
    const auto reducidas = [ajustes = a](int r) {
        AjustesLimites b = ajustes;
        for (int i = 0; i < r; ++i)
            for (double* f : {&b.INCV, &b.INCI, &b.INCV2, &b.INCI2}) *f = b.FACLV * std::pow(*f, b.EXPLV);
        return b;
    };
    a = reducidas(propias ? *std::ranges::min_element(reducciones.first(static_cast<std::size_t>(n)))
                          : std::max(k - 1, 0));

    // The variables of a special problem have no kind: they take the settings of property variables.
    const bool especial = !store::iguales(store::control_problema.IDPU.vista(), "TOEF");
    std::vector<double> d(static_cast<std::size_t>(n), 0.0);
    for (int v = 0; v < n; ++v) {
        const auto i = static_cast<std::size_t>(v);
        const double x0 = XO[i], lo = XLV[i], up = XUV[i];
        double xmin = lo, xmax = up;
        if (a.LIMOV == "SI") {
            std::int32_t entero = 0;
            double real = 0.0;
            store::Texto<4> tipo{"VPRO"};
            if (!especial && design::INF_VARS(v + 1, "TIPV", entero, real, tipo) != 0) return 1;
            const AjustesLimites b = propias ? reducidas(reducciones[i]) : a;
            double fv = 0.0, fi = 0.0;
            const store::Texto<4>* regla = nullptr;
            if (tipo == "VPRO") {
                fv = b.INCV, fi = b.INCI, regla = &a.TLIMS;
            } else if (tipo == "VGEO") {
                fv = b.INCV2, fi = b.INCI2, regla = &a.TLIMS2;
            } else {
                return falla(unidad_errores, {msj::kError},
                             {msj::kTipoVariable, tipo.vista(), msj::kNoValido});
            }
            if (*regla == "VMIN") {
                d[i] = std::min(fv * x0, fi * (up - lo));
            } else if (*regla == "VMAX") {
                d[i] = std::max(fv * x0, fi * (up - lo));
            } else if (*regla == "VMED") {
                d[i] = (fi * (up - lo) + fv * x0) * 0.5;
            } else {
                return falla(unidad_errores, {msj::kError},
                             {msj::kTipoLimites, regla->vista(), msj::kNoValidos});
            }
            xmin = std::max(std::min(x0 - d[i], x0 - a.MINI), lo);
            xmax = std::min(std::max(x0 + d[i], x0 + a.MINS), up);
        } else if (!(a.LIMOV == "NO")) {
            return falla(unidad_errores, {msj::kError},
                         {msj::kOpcionLimites, a.LIMOV.vista(), msj::kNoValida});
        }
        XAMI[i] = xmin;
        XAMA[i] = xmax;
        if (x0 < xmin - 1e-14 || x0 > xmax + 1e-14) {
            XUMI[i] = xmin;
            XUMA[i] = xmax;
            escribe(unidad_errores, fileio::texto_libre({msj::kError}));
            return falla(unidad_errores, {msj::kValoresVariable, v + 1},
                         {" xmin= ", xmin, "  x= ", x0, " xmax= ", xmax});
        }
        XUMI[i] = std::min(xmin, x0);
        XUMA[i] = std::max(x0, xmax);
    }
    if (implv == "SI") imprime(a, XO, XAMI, XAMA, d, TXVD, unidad_listado);
    return 0;
}

}  // namespace mp
