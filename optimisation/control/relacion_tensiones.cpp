// optimisation/control/relacion_tensiones.cpp: the stress-ratio method (fully stressed design). MESCV
// resizes every designed property set by the demand/capacity ratio its restrictions report, raised to the
// method's exponents ("srat"), or every designed variable by one common factor ("esca", the design
// scaling); StressRatio repeats the step with an evaluation after each; MP_StressRatio is the order
// CRIT_OPTI. Called by the optimisation driver, the direct and approximate methods and the design scaling;
// calls inf_rests, Inf_elems, INF_VARS, MAPROE, MTRSDX, M_FUNCS, the processor, OSCILA, the redraw hooks
// and the message routines.
// Store: reads the SR settings, ICPD, NPD, INPD, ESTC_RTP, ESTC_RE, ESTC_RD, ESTC_REG, REST, IRLL, DMIN,
// DMAX; writes VDIS, VOPT, DISCP, PROPD, CABG, REFU. Blocks: ContadoresOptim (ITEROPT, relacion_tensiones),
// EstadoAuxiliar (IREEVAL), Ficheros (IUSAL, IUERR), IESTADO.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "model/consultas.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {

namespace msj = mensaje_heuristicos;

// The ratios of one resizing step: per property set (index p - 1) the largest 1 - g of its stress and
// buckling restrictions (every kind of the stress list: a Von Mises or concrete stress too) and the largest
// max(0, 1 - g)^2 of its slenderness restrictions; over the whole design the largest 1 - g of the
// displacement restrictions and 1 / (g + 1) of the global-stability ones.
struct Cocientes {
    std::vector<double> tension, esbeltez;
    double desplazamiento = 0.0, estabilidad = 0.0;
};

// EESCV, step 1: the ratios of the evaluated (filled) restriction slots of the load cases marked in any of
// the four switches. 1 after ERRIRR "EESCV" (a query failed, or a global-stability value with g + 1 <= 0).
int cocientes(int nhc, int npg, Cocientes& r) {
    r.tension.assign(static_cast<std::size_t>(npg), 0.0);
    r.esbeltez.assign(static_cast<std::size_t>(npg), 0.0);
    const std::vector<std::int32_t> rtp = enteros(problema::kCasosRT), re = enteros(problema::kCasosRE),
                                    rd = enteros(problema::kCasosRD), reg = enteros(problema::kCasosREG);
    const std::vector<std::int32_t> rellena = enteros(kRestriccionRellena);
    std::int32_t nrd = 0;
    double x = 0.0;
    store::Texto<4> w;
    if (!consulta_restriccion(1, 0, "NRD ", nrd, x, w)) return irrecuperable("EESCV");
    for (int c = 1; c <= nhc; ++c) {
        if (marca(rtp, c) != 1 && marca(re, c) != 1 && marca(rd, c) != 1 && marca(reg, c) != 1) continue;
        for (int k = 1; k <= nrd; ++k) {
            if (marca(rellena, k) != 1) continue;
            std::int32_t caso = 0, n = 0;
            store::Texto<4> tipo;
            double g = 0.0;
            if (!consulta_restriccion(k, 0, "KHC ", caso, x, w)) return irrecuperable("EESCV");
            if (caso != c) continue;
            if (!consulta_restriccion(k, 0, "TIPR", n, x, tipo) ||
                !consulta_restriccion(k, 0, "RESD", n, g, w))
                return irrecuperable("EESCV");
            const bool tension = de_lista_tension(tipo);
            if (tension || tipo == "ESBE") {
                std::int32_t fila = 0, elemento = 0, conjunto = 0;
                if (!consulta_restriccion(k, 0, "IRL ", fila, x, w) ||
                    !consulta_restriccion(fila, c, tension ? "NERT" : "NERE", elemento, x, w) ||
                    !entero_elemento(elemento, "KPG ", conjunto))
                    return irrecuperable("EESCV");
                if (conjunto < 1 || conjunto > npg) continue;
                const auto p = static_cast<std::size_t>(conjunto - 1);
                if (tension)
                    r.tension[p] = std::max(r.tension[p], 1.0 - g);
                else
                    r.esbeltez[p] = std::max(r.esbeltez[p], std::pow(std::max(0.0, 1.0 - g), 2));
            } else if (tipo == "DESP") {
                r.desplazamiento = std::max(r.desplazamiento, 1.0 - g);
            } else if (tipo == "ESTG") {
                if (g + 1.0 <= 0.0) {
                    input::registra_err({msj::kErrorEescv});
                    input::registra_err({msj::kEstabilidad, k, msj::kConValor, g});
                    input::registra_err({msj::kEstabilidadNoValida});
                    return irrecuperable("EESCV");
                }
                r.estabilidad = std::max(r.estabilidad, 1.0 / (g + 1.0));
            }
        }
    }
    return 0;
}

// r^e for a ratio that takes part (r > 0); 0.0 otherwise.
double potencia(double r, double e) { return r > 0.0 ? std::pow(r, e) : 0.0; }

// The design property of property set p (its position in INPD(1..NPD)), 0 when the set has none.
int propiedad_del_conjunto(int p) {
    std::int32_t npd = 0;
    if (!store::EXISTE_B(catalogues::kNumeroPropiedadesDiseno) ||
        store::LECMDE(catalogues::kNumeroPropiedadesDiseno, npd) != 0 || !store::EXISTE_B(model::kInpd))
        return 0;
    const auto inpd = store::vista<const std::int32_t>(model::kInpd);
    const int n = std::min<int>(npd, static_cast<int>(inpd.size()));
    for (int kpd = 1; kpd <= n; ++kpd)
        if (inpd[static_cast<std::size_t>(kpd - 1)] == p) return kpd;
    return 0;
}

// The factor table of one step on the listing.
struct FilaTabla {
    int conjunto = 0;
    double ft = 0.0, fe = 0.0, fd = 0.0, feg = 0.0, fm = 0.0, frc = -1.0, frd = -1.0;
    double cociente = 0.0;  // the unraised stress ratio (a set without design variable)
};
void tabla_factores(std::string_view modo, bool discretas, const std::vector<FilaTabla>& filas) {
    escribe_rst(std::string(" ") + std::string(msj::kFactores) + std::string(modo) +
                std::string(discretas ? msj::kDiscretas : msj::kContinuas));
    escribe_rst(std::string(" ") + std::string(msj::kColumnasFactores) +
                std::string(discretas ? msj::kColumnaDiscreta : ""));
    escribe_rst(" " + std::string(discretas ? 59 : 51, '='));
    for (const FilaTabla& f : filas) {
        std::string r = " " + fileio::edita_i(f.conjunto, 3);
        if (f.frc == -1.0) {
            r += fileio::edita_f(f.cociente, 9, 5);
            if (discretas) r += std::string(29, ' ') + fileio::edita_f(f.frd, 7, 3);
        } else {
            for (const double v : {f.ft, f.fe, f.fd, f.feg, f.fm, f.frc}) r += fileio::edita_f(v, 8, 3);
            if (discretas) r += fileio::edita_f(f.frd, 8, 3);
        }
        escribe_rst(r);
    }
}

// EESCV = Ejecuta el ESCalado de Variables: ratios, factors, the new design variables and the table.
//   modo [in] "srat" or "esca"; exponentes [in] of the stress, slenderness, displacement and stability ratios
//   minimo [in] lower bound of every factor ("srat")
// Returns: 0 done; 1 after ERRIRR "EESCV" (a query failed, a stability value with g + 1 <= 0, one design
//          variable driving two property sets: three lines in the errors file).
int EESCV(std::string_view modo, const std::array<double, 4>& ex, double minimo, bool discretas) {
    std::int32_t nhc = 0, npg = 0;
    if (!entero_modelo("NHC ", nhc) || !entero_modelo("NPG ", npg)) return irrecuperable("EESCV");
    Cocientes r;
    if (cocientes(nhc, npg, r) != 0) return 1;
    const bool escala = modo == "esca";
    double S = std::max(r.desplazamiento, r.estabilidad);
    for (int p = 0; p < npg; ++p)
        S = std::max({S, r.tension[static_cast<std::size_t>(p)], r.esbeltez[static_cast<std::size_t>(p)]});

    if (!store::EXISTE_B(catalogues::kVariablesDiseno) || !store::EXISTE_B(design::kMinimosDiseno) ||
        !store::EXISTE_B(design::kMaximosDiseno))
        return irrecuperable("EESCV");
    const std::vector<double> anterior = [] {
        const auto v = store::vista<const double>(catalogues::kVariablesDiseno);
        return std::vector<double>(v.begin(), v.end());
    }();
    std::vector<bool> cambiada(anterior.size(), false);
    std::vector<FilaTabla> filas(static_cast<std::size_t>(npg));
    std::vector<int> variable_del_conjunto(static_cast<std::size_t>(npg), 0);
    for (int p = 1; p <= npg; ++p) {
        FilaTabla& f = filas[static_cast<std::size_t>(p - 1)];
        f.conjunto = p;
        f.cociente = r.tension[static_cast<std::size_t>(p - 1)];
        const int kpd = propiedad_del_conjunto(p);
        if (kpd < 1) continue;
        f.ft = potencia(r.tension[static_cast<std::size_t>(p - 1)], ex[0]);
        f.fe = potencia(r.esbeltez[static_cast<std::size_t>(p - 1)], ex[1]);
        f.fd = potencia(r.desplazamiento, ex[2]);
        f.feg = potencia(r.estabilidad, ex[3]);
        f.fm = escala ? S : std::max({0.0, f.ft, f.fe, f.fd, f.feg, minimo});
        std::int32_t X = 0;
        if (!entero_variables(kpd, "VDPD", X)) return irrecuperable("EESCV");
        if (X < 1 || X > static_cast<int>(anterior.size())) continue;
        const auto x = static_cast<std::size_t>(X - 1);
        if (cambiada[x]) {
            input::registra_err({msj::kErrorEescv});
            input::registra_err({msj::kVariableDiseno, X, msj::kVariasPropiedades});
            input::registra_err({msj::kSegundaAfectada, kpd});
            return irrecuperable("EESCV");
        }
        cambiada[x] = true;
        const auto VDIS = store::vista<double>(catalogues::kVariablesDiseno);
        const double dmin = store::vista<const double>(design::kMinimosDiseno)[x];
        const double dmax = store::vista<const double>(design::kMaximosDiseno)[x];
        VDIS[x] = std::max(std::min(f.fm * VDIS[x], dmax), dmin);
        f.frc = VDIS[x] / anterior[x];
        variable_del_conjunto[static_cast<std::size_t>(p - 1)] = X;
    }
    if (discretas) {
        design::MAPROE();
        if (store::estado_general.IESTADO != 0) return 1;
        design::MTRSDX(catalogues::kVariablesDiseno, design::kVariablesOptimizador);
        const auto VDIS = store::vista<const double>(catalogues::kVariablesDiseno);
        for (int p = 1; p <= npg; ++p) {
            const int X = variable_del_conjunto[static_cast<std::size_t>(p - 1)];
            if (X >= 1)
                filas[static_cast<std::size_t>(p - 1)].frd =
                    VDIS[static_cast<std::size_t>(X - 1)] / anterior[static_cast<std::size_t>(X - 1)];
        }
    }
    tabla_factores(modo, discretas, filas);
    return 0;
}

// The evaluation of the current design with its listing and redraws, labelled "SRAT" for the graphs.
void evalua_y_redibuja() {
    M_FUNCS(0);
    evalua({"IMPR"});
    static_cast<void>(redibuja_etiquetado("SRAT", "StressRatio"));
}

}  // namespace

// The profile mode of every design property: DISCP and PROPD(1..NPD); 1 after ERRIRR(rutina).
int modo_perfiles(bool discretos, std::string_view rutina) {
    std::int32_t npd = 0;
    if (store::ESCMDL(design::kPerfilesDiscretos, discretos) != 0 ||
        store::LECMDE(catalogues::kNumeroPropiedadesDiseno, npd) != 0 ||
        !store::EXISTE_B(design::kCaminoPropiedad))
        return irrecuperable(rutina);
    const auto propd = store::vista<std::int32_t>(design::kCaminoPropiedad);
    std::fill(propd.begin(),
              propd.begin() + std::clamp<std::int32_t>(npd, 0, static_cast<std::int32_t>(propd.size())),
              discretos ? 2 : 1);
    return 0;
}

// MESCV = Modulo de ESCalado de Variables: one resizing step of the design.
//   modo   [in] "srat": the stress-ratio step (the exponents of the settings, one factor per property set,
//               the rounding to catalogue profiles when SRDISC); "esca": the design scaling (exponents 1.0,
//               one common factor S, the largest ratio)
//   minimo [in] "srat": lower bound of every set's factor (1.0: no variable decreases)
// Store:   reads EXPRT, EXPRE, EXPRD, EXPR_EG, SRDISC ("srat") and the arrays of EESCV; writes VDIS (each
//          designed variable times its factor, within DMIN..DMAX), VOPT (MTRSDX). May move arrays.
// Blocks:  Ficheros.IUSAL (the factor table); IESTADO through ERRIRR "MESCV" (a setting missing) or
//          "EESCV".
// Notes:   only the restriction slots the last evaluation filled (IRLL) take part. A set's ratios:
//          stress and buckling 1 - g, slenderness max(0, 1 - g)^2; over the design displacement 1 - g and
//          global stability 1 / (g + 1) (g + 1 <= 0 is refused). A ratio of 0.0 takes no part.
void MESCV(std::string_view modo, double minimo) {
    std::array<double, 4> ex{1.0, 1.0, 1.0, 1.0};
    bool discretas = false;
    if (modo == "srat") {
        if (store::LECMDD(problema::kExponenteTension, ex[0]) != 0 ||
            store::LECMDD(problema::kExponenteEsbeltez, ex[1]) != 0 ||
            store::LECMDD(problema::kExponenteDesplazamiento, ex[2]) != 0 ||
            store::LECMDD(problema::kExponenteEstabilidad, ex[3]) != 0 ||
            store::LECMDL(problema::kSRDiscreto, discretas) != 0)
            return store::ERRIRR("MESCV");
    }
    if (EESCV(modo, ex, minimo, discretas) != 0) return;
    design::MTRSDX(catalogues::kVariablesDiseno, design::kVariablesOptimizador);
}

// StressRatio = STRESS RATIO: stress-ratio steps of the current design.
//   evalua_primero [in] not 0: evaluate the current design before the first step
//   evalua_ultimo  [in] not 0: evaluate after the last step too, and clear IREEVAL at the end
//   iteraciones    [in] steps
//   minimo         [in] lower bound of every factor (0.0 stand-alone and direct method, 1.0 inside a
//                  subproblem of the approximate method)
// Store:   reads ICPD, SRDISC, NPD; DISCP and PROPD set to catalogue profiles for the loop when SRDISC and
//          back to continuous laws (DISCP false, PROPD 1) after it; CABG "SRAT", REFU "IVF ".
// Blocks:  ContadoresOptim: ITEROPT the step during the loop, restored; relacion_tensiones the last step;
//          EstadoAuxiliar.IREEVAL; IESTADO through ERRIRR "StressRatio" (ICPD, SRDISC, NPD or PROPD
//          missing: the loop ends at once) and the step's own.
// Returns: the steps carried out (the one at which the oscillation control stopped the loop).
// Notes:   the oscillation control (OSCILA, 2 events allowed when MAXOS is negative) ends the loop on the
//          codes 11, 13 and above 20; the loop also ends when the state word is not 0.
int StressRatio(int evalua_primero, int evalua_ultimo, int iteraciones, double minimo) {
    const std::int32_t& iestado = store::estado_general.IESTADO;
    auto& contadores = store::contadores_optim;
    bool srdisc = false;
    if (!store::EXISTE_B(design::kContadoresDiseno) || store::LECMDL(problema::kSRDiscreto, srdisc) != 0) {
        store::ERRIRR("StressRatio");
        return 0;
    }
    int codigo = 0;
    if (OSCILA(1, 2, codigo) != 0) return 0;
    if (srdisc && modo_perfiles(true, "StressRatio") != 0) return 0;
    const std::int32_t iteropt = contadores.ITEROPT;
    if (evalua_primero != 0) evalua_y_redibuja();
    int hechas = 0;
    for (int i = 1; i <= iteraciones && iestado == 0; ++i) {
        hechas = i;
        contadores.relacion_tensiones = i;
        contadores.ITEROPT = i;
        escribe_rst("");
        escribe_rst("");
        escribe_rst(std::string(" ") + std::string(msj::kIteracionSR) + fileio::edita_i(i, 4));
        escribe_rst(" " + std::string(35, '='));
        MESCV("srat", minimo);
        if (iestado != 0) break;
        if (i < iteraciones || evalua_ultimo != 0) evalua_y_redibuja();
        if (iestado != 0 || OSCILA(0, 0, codigo) != 0) break;
        if (codigo == kFinValido || codigo == kFinNoValido || codigo > kRespuestaFin) break;
    }
    if (evalua_ultimo != 0) store::estado_auxiliar.IREEVAL = 0;
    contadores.ITEROPT = iteropt;
    if (srdisc) static_cast<void>(modo_perfiles(false, "StressRatio"));
    return hechas;
}

// MP_StressRatio = Modulo de Programacion: STRESS RATIO: the order CRIT_OPTI: NITSR0 steps, each
// evaluated, then the information message "Realizadas" nnn "  iteraciones de Stress Ratio".
// Store:   reads NITSR0. Blocks: EstadoAuxiliar.IREEVAL := 0; IESTADO through ERRIRR "MP_StressRatio"
//          (NITSR0 unreadable: no message).
void MP_StressRatio() {
    std::int32_t nitsr0 = 0;
    if (store::LECMDE(problema::kCiclosSRInicio, nitsr0) != 0) return store::ERRIRR("MP_StressRatio");
    int hechas = 0;
    if (nitsr0 > 0) {
        hechas = StressRatio(1, 1, nitsr0, 0.0);
        store::estado_auxiliar.IREEVAL = 0;
    }
    store::AVISOS("INFORMACION_NoA", std::string(msj::kRealizadas) + " " + fileio::edita_i(hechas, 3) + "  " +
                                         std::string(msj::kIteracionesSR));
}

}  // namespace control
