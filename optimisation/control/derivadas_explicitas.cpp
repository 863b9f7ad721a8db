// optimisation/control/derivadas_explicitas.cpp: the explicit part of the restriction derivatives (MDPGDX):
// the rate of each derivable restriction with the nodal displacements held fixed, through the element
// length, the buckling-member length, the radius of gyration (D_RGIRO) and the buckling factor omega of a
// compressed member; and the length rate D_LONG. Called by MDERAR (and D_LONG by the objective and the
// pseudo-loads); calls the force, displacement and buckling queries and the profile-family fits.
// Store: reads the model and design arrays, TIPP, TIPV, ICON; writes DRES.
#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/results/resultados.h"
#include "catalogues/propiedades_seccion.h"
#include "checks/checks.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "optimisation/control/internal.h"

namespace control {

namespace {

namespace msj = mensaje_sensibilidad;

constexpr double kTolerancia = 1.0e-6;  // "FX1 " above which a bar is compressed (slenderness)

// The buckling data of a bar (Inf_Pandeo), planes 1 and 2.
struct Pandeo {
    double Lm = 0.0;
    std::array<double, 2> beta{}, r{}, lambda{}, omega{}, scr{};
};

bool pandeo(int e, Pandeo& p) {
    bool ok = dato_pandeo(e, "LMEP", p.Lm);
    for (std::size_t i = 0; i < 2; ++i) {
        const char c = static_cast<char>('1' + i);
        ok = ok && dato_pandeo(e, std::string("BE") + c + " ", p.beta[i]) &&
             dato_pandeo(e, std::string("RG") + c + " ", p.r[i]) &&
             dato_pandeo(e, std::string("ESB") + c, p.lambda[i]) &&
             dato_pandeo(e, std::string("W") + c + "  ", p.omega[i]) &&
             dato_pandeo(e, std::string("SCR") + c, p.scr[i]);
    }
    return ok;
}

// d omega / d lambda of omega = k + sqrt(k^2 - rho), k = 0.65 rho + 0.5, rho = SigE / sigma_cr: with the
// critical stress and the reference stress of the value itself, rho grows as lambda^2.
double domega_dlambda(double lambda, double sigma_e, double scr) {
    if (lambda <= 0.0 || scr <= 0.0) return 0.0;
    const double rho = sigma_e / scr, k = 0.65 * rho + 0.5;
    return 2.0 * rho / lambda * (0.65 + (0.65 * k - 0.5) / std::sqrt(k * k - rho));
}

// The data of one derivative: the bar, its design property, the variable.
struct Barra {
    int e = 0, a = 0, b = 0, p = 0, pd = 0, mt = 0;
    double L = 0.0, A = 0.0;
};

}  // namespace

double D_LONG(const ModeloBarras& m, const DisenoBarras& d, int a, int b, double ell, int g) {
    double dl = 0.0;
    for (int k = 1; k <= m.ndim; ++k)
        dl += (m.x(b, k) - m.x(a, k)) / ell * (d.dcoo(b, k, g) - d.dcoo(a, k, g));
    return dl;
}

// D_RGIRO = Derivada del Radio de GIRO: the rate of the radius of gyration r = sqrt(I / A) of a bar in
// buckling plane `plano`, for an area rate dA, with I = a + b A^c the fit of its profile family.
//   e, pd   [in] the bar and its design property; TIPV(pd) must be "AREA"
//   A, r    [in] area and radius of gyration in the plane
//   plano   [in] 1 or 2: the axis perpendicular to it ("EPP1"/"EPP2": Y, Z, M, N) names the inertia
//   dA      [in] the area rate
// Returns: dr; 0 after ERRIRR "D_RGIRO" (a law of another kind, an unknown axis: errors file) or a failed
//          fit.
double D_RGIRO(int e, int pd, double A, double r, int plano, double dA) {
    const auto tipv = store::vista<const store::Texto<4>>(catalogues::kTipoLey);
    const auto tipp = store::vista<const store::Texto<4>>(catalogues::kTipoSeccion);
    const store::Texto<4>& ley = tipv[static_cast<std::size_t>(pd - 1)];
    if (!(ley == "AREA")) {
        input::registra_err({msj::kErrorCorto});
        input::registra_err({msj::kTipoVariable, ley.vista(), msj::kNoValida});
        store::ERRIRR("D_RGIRO");
        return 0.0;
    }
    std::int32_t ires = 0;
    double x = 0.0;
    store::Texto<4> eje;
    static_cast<void>(checks::Inf_Pandeo(e, plano == 1 ? "EPP1" : "EPP2", ires, x, eje));
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kInercias{
        {{"Y", "Iy  "}, {"Z", "Iz  "}, {"M", "Im  "}, {"N", "In  "}}};
    const auto it = std::ranges::find_if(kInercias, [&](const auto& p) { return eje == p.first; });
    if (ires != 0 || it == kInercias.end()) {
        input::registra_err({msj::kErrorCorto});
        input::registra_err({msj::kEje, eje.vista(), msj::kNoValidoElemento, e});
        store::ERRIRR("D_RGIRO");
        return 0.0;
    }
    double a = 0.0, b = 0.0, c = 0.0;
    if (design::COEFSA(tipp[static_cast<std::size_t>(pd - 1)].vista(), "AREA",
                       store::control_problema.SISUNI.vista(), A, it->second, a, b, c) != 0 ||
        r <= 0.0) {
        store::ERRIRR("D_RGIRO");
        return 0.0;
    }
    return (b * (c - 1.0) * std::pow(A, c - 2.0) - a / (A * A)) * 0.5 / r * dA;
}

// MDPGDX = Modulo de Derivadas Parciales de G respecto de X: DRES(IRA, v), the explicit part, for every
// derivable restriction (lista_derivables) and design variable v that reaches its bar; the other entries
// of those rows 0.
// Store:   reads ICON, DRES, the model and design arrays, TIPP, TIPV; writes the rows of DRES of the
//          derivable restrictions (the other rows untouched).
// Blocks:  IESTADO through ERRIRR "MDPGDX" (an array missing), "EDPGDX" (a failing query; a compressed
//          member of buckling kind "PANE" or "ASCE": two lines in the errors file), "D_RGIRO".
// Notes:   stress and buckling ("TENS", "PAND"), g = 1 - sigma/SIGT in tension, 1 - omega |sigma|/SIGC in
//          compression ("TENS" omega 1; "PAND" "PANW" omega = max(W1, W2) of plane P = 2 when W1 < W2, else
//          1): property variables through d omega only, geometry variables through the stress rate
//          d(E du.dx / L^2) and d omega; slenderness "NORM", g = 1 - lambda_P / limit (P = 1 when
//          lambda2 < lambda1, else 2), through the member length and the radius of gyration;
//          "DESP" and slenderness "ASCE" 0.
void MDPGDX() {
    ModeloBarras m;
    DisenoBarras d;
    Cuentas c;
    std::vector<Derivable> lista;
    int nra = 0;
    if (lee_cuentas(c, true) != 0 || reune_modelo(m) != 0 || reune_diseno(d) != 0 ||
        !store::EXISTE_B(kDerivadasRestriccionesDiseno) ||
        (d.npd > 0 && (!store::EXISTE_B(catalogues::kTipoLey) || !store::EXISTE_B(catalogues::kTipoSeccion))))
        return store::ERRIRR("MDPGDX");
    if (lista_derivables(lista, nra, "MDPGDX") != 0) return;
    const auto DRES = store::vista<double>(kDerivadasRestriccionesDiseno);
    const int mm = std::max(c.m, 1), nvd = std::min(c.nvd, d.nvd);
    auto dres = [&](int i, int v) -> double& { return DRES[ModeloBarras::ix(i, v, mm)]; };
    for (const Derivable& r : lista)
        for (int v = 1; v <= nvd; ++v) dres(r.ira, v) = 0.0;
    for (const Derivable& r : lista) {
        const bool tension = r.tipo == "TENS" || r.tipo == "PAND";
        if (r.tipo == "DESP" || (r.tipo == "ESBE" && !(r.subtipo == "NORM")) || r.elemento < 1 ||
            r.elemento > m.ne)
            continue;
        Barra x;
        x.e = r.elemento, x.a = m.nudo(x.e, 1), x.b = m.nudo(x.e, 2), x.p = m.conjunto(x.e),
        x.pd = d.propiedad(x.p);
        x.mt = m.material(x.e), x.L = m.LONG[static_cast<std::size_t>(x.e - 1)], x.A = m.area(x.p);
        // Variables that reach the bar; nothing is asked of the results when none does.
        std::vector<int> alcance;
        for (int v = 1; v <= nvd; ++v)
            if ((d.clase(v) == 1 && d.gobierna(x.pd, v)) ||
                (d.clase(v) == 2 && d.mueve(x.a, x.b, d.numero(v))))
                alcance.push_back(v);
        if (alcance.empty()) continue;
        double fx1 = 0.0;
        Pandeo pa;
        if (!fuerza_elemento(x.e, r.caso, "FX1 ", fx1)) return store::ERRIRR("EDPGDX");
        const double N = -fx1, E = m.E(x.mt);
        const bool traccion = r.tipo == "TENS" ? N > 0.0 : N >= 0.0;
        const bool con_pandeo = r.tipo == "PAND" && !traccion;
        if (con_pandeo && (r.subtipo == "PANE" || r.subtipo == "ASCE")) {
            input::registra_err({msj::kErrorCorto});
            input::registra_err({msj::kDerivadas, r.subtipo == "PANE" ? msj::kEuler : msj::kAsce});
            return store::ERRIRR("EDPGDX");
        }
        const bool omega_variable = con_pandeo && r.subtipo == "PANW";
        if ((omega_variable || r.tipo == "ESBE") && !pandeo(x.e, pa)) return store::ERRIRR("EDPGDX");
        // The governing plane: by omega for buckling, by slenderness for the slenderness restriction.
        const int P =
            r.tipo == "ESBE" ? (pa.lambda[1] < pa.lambda[0] ? 1 : 2) : (pa.omega[0] < pa.omega[1] ? 2 : 1);
        const auto q = static_cast<std::size_t>(P - 1);
        const double omega = omega_variable ? pa.omega[q] : 1.0;
        const double dw_dl = omega_variable ? domega_dlambda(pa.lambda[q], m.sigma_e(x.mt), pa.scr[q]) : 0.0;
        std::array<double, 6> ua{}, ub{};
        std::int32_t estado = 0;
        if (tension &&
            (analysis::inf_desp(x.a, r.caso, "DESN", estado, ua) != 0 ||
             analysis::inf_desp(x.b, r.caso, "DESN", estado, ub) != 0 || store::estado_general.IESTADO != 0))
            return store::ERRIRR("EDPGDX");
        for (const int v : alcance) {
            const bool propiedad = d.clase(v) == 1;
            const int g = d.numero(v);
            const double dA = propiedad ? d.d_area(x.pd, v) : 0.0;
            // Rates of the member length and of the radius of gyration in plane P, and of lambda_P.
            double dlambda = 0.0;
            if (omega_variable || r.tipo == "ESBE") {
                const double dLm = propiedad ? 0.0 : D_LONG(m, d, x.a, x.b, pa.Lm, g);
                const double dr = propiedad ? D_RGIRO(x.e, x.pd, x.A, pa.r[q], P, dA) : 0.0;
                if (pa.r[q] > 0.0) dlambda = pa.beta[q] * (dLm * pa.r[q] - dr * pa.Lm) / (pa.r[q] * pa.r[q]);
            }
            double entrada = 0.0;
            if (r.tipo == "ESBE") {
                double limite = 0.0;
                if (!dato_pandeo(x.e, fx1 > kTolerancia ? "ESBC" : "ESBT", limite))
                    return store::ERRIRR("EDPGDX");
                entrada = -dlambda / limite;
            } else {
                const double sigma = N / x.A, domega = dw_dl * dlambda;
                double dsigma = 0.0;
                if (!propiedad) {
                    const double dL = D_LONG(m, d, x.a, x.b, x.L, g);
                    double s1 = 0.0, s2 = 0.0;
                    for (int k = 1; k <= m.ndim; ++k) {
                        const auto i = static_cast<std::size_t>(k - 1);
                        s1 += (ub[i] - ua[i]) * (m.x(x.b, k) - m.x(x.a, k));
                        s2 += (ub[i] - ua[i]) * (d.dcoo(x.b, k, g) - d.dcoo(x.a, k, g));
                    }
                    dsigma = (E * s2 * x.L * x.L - 2.0 * E * s1 * x.L * dL) / std::pow(x.L, 4);
                }
                double limite = 0.0;
                if (!real_elemento(x.e, traccion ? "SIGT" : "SIGC", limite)) return store::ERRIRR("EDPGDX");
                entrada = traccion ? -dsigma / limite : (sigma * domega + omega * dsigma) / limite;
            }
            dres(r.ira, v) = entrada;
        }
    }
}

}  // namespace control
