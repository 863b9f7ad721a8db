// optimisation/control/perfiles_discretos.cpp: the discrete profile design. MVDISC turns a continuous
// optimum into a design on catalogue profiles: pass by pass (EVDISC, its arrays gathered by MPERFI) each
// design property is compared with the profiles next below and next above its continuous value; those on a
// catalogue value are fixed (their lower bound raised to it), the others rounded up in the order of their
// estimated objective increase, and the continuous problem optimised again, until every property lies on a
// profile; remaining violations are repaired by resizing, and the design is then lightened by trying each
// property one profile lower, and one profile higher with the others lowered. The one-shot mode only rounds
// every property up.
// Called by the optimisation driver (execution types "VDISC" and "VDISC_RU"), which hands it its continuous
// optimisation (MPCONTI, MPCONTI_PM); calls SELPRO, MREDIM, M_VDISC, M_FUNCS, MREVRE, MTRSDX, the processor,
// RepMF and the message routines. Store: creates and deletes FCONT, VCONT, INDPD, NUMDIS, DATSC, SOLDI,
// SOLDS, VINC, NVDISC; reads NPD, INVP, GAMAD, COND, DFOB, FOBJ, EPRE; writes VDIS, DMIN, DMAX, VDIS1, VOPT,
// DISCP, PROPD, CABG and (during an iterative run) NITSR0, NITSR1, SRDISC. Blocks:
// ContadoresOptim.diseno_discreto, Ficheros (IUSAL, IUEVD, the console), IESTADO.
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "catalogues/propiedades_seccion.h"
#include "checks/checks.h"
#include "design/design.h"
#include "model/estado.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {

namespace msj = mensaje_heuristicos;

constexpr int kPasadasMaximas = 5;   // discretisation passes of an iterative run
constexpr int kConsola = 6;          // the standard-output unit
constexpr double kMayorArea = 1e30;  // above every profile: the profile next below it is a range's largest
constexpr int kPanelBusqueda = 3;  // status-bar panel of the search's progress, the optimisers' iteration one

// The work arrays of a run and their element kinds.
constexpr std::array<std::pair<const store::Nombre*, std::string_view>, 8> kTrabajo = {
    {{&kObjetivoContinuo, "D"},
     {&kOrdenDiscretas, "E"},
     {&kPasadasDiscretas, "E"},
     {&kValorInicioPasada, "D"},
     {&kPerfilInferior, "D"},
     {&kPerfilSuperior, "D"},
     {&kIncrementoEstimado, "D"},
     {&kNumeroDiscretas, "E"}}};

// What one pass works with, copied out of the store at its start and written back as it goes.
struct Pasada {
    int npd = 0, nvd = 0;
    std::vector<std::int32_t> variable;  // INVP(kpd): the design variable of each design property
    std::vector<double> DATSC, SOLDI, SOLDS, VINC;
    std::vector<std::int32_t> INDPD, NUMDIS;
    std::vector<store::Texto<8>> GAMAD;
    std::vector<store::Texto<12>> COND;
    std::span<const double> cotas;                   // DMIN as the user gave it, before any pass raised it
    std::function<void(int, int, double)> progreso;  // the optimisers' progress dialog (may be empty)
};

template <typename T>
std::vector<T> copia(std::string_view nombre) {
    const auto v = store::vista<const T>(nombre);
    return {v.begin(), v.end()};
}

double& vdis(int X) {
    return store::vista<double>(catalogues::kVariablesDiseno)[static_cast<std::size_t>(X - 1)];
}
double& dmin(int X) { return store::vista<double>(design::kMinimosDiseno)[static_cast<std::size_t>(X - 1)]; }
double& dmax(int X) { return store::vista<double>(design::kMaximosDiseno)[static_cast<std::size_t>(X - 1)]; }

// The pass's arrays back into the store; 1 after ERRIRR "EVDISC".
int guarda(const Pasada& p, int nfix) {
    if (store::ESCMDD_A(kValorInicioPasada, p.DATSC) != 0 || store::ESCMDD_A(kPerfilInferior, p.SOLDI) != 0 ||
        store::ESCMDD_A(kPerfilSuperior, p.SOLDS) != 0 || store::ESCMDD_A(kIncrementoEstimado, p.VINC) != 0 ||
        store::ESCMDE_A(kOrdenDiscretas, p.INDPD) != 0 || store::ESCMDE_A(kPasadasDiscretas, p.NUMDIS) != 0 ||
        store::ESCMDE(kNumeroDiscretas, nfix) != 0)
        return irrecuperable("EVDISC");
    return 0;
}

// The area of the profile of range and condition of design property kpd next above (PSUP) or below
// (PINF) the value; 1 when none is (SELPRO's lines in the errors file).
int perfil(const Pasada& p, int kpd, std::string_view modo, double valor, double& area) {
    const auto k = static_cast<std::size_t>(kpd - 1);
    const std::array<store::Texto<8>, 1> gama{p.GAMAD[k]};
    const std::array<store::Texto<12>, 1> condicion{p.COND[k]};
    const std::array<double, 1> valores{valor};
    std::array<double, 1> salida{};
    std::array<store::Texto<12>, 1> etiqueta{};
    const std::string_view sistema = store::control_problema.SISUNI.vista();
    if (catalogues::SELPRO(gama, condicion, 1, modo, "A", valores, sistema, "A", salida, sistema, etiqueta) !=
        0)
        return 1;
    area = salida[0];
    return 0;
}

// EVDISC, step 2: the profiles next below and above each property's value. No profile below the smallest
// of its range leaves SOLDI 0.0; no profile above is an error. 1 after ERRIRR "EVDISC".
int perfiles_vecinos(Pasada& p) {
    for (int kpd = 1; kpd <= p.npd; ++kpd) {
        const auto k = static_cast<std::size_t>(kpd - 1);
        double menor = 0.0;
        if (perfil(p, kpd, "PSUP", 0.0, menor) != 0 || perfil(p, kpd, "PSUP", p.DATSC[k], p.SOLDS[k]) != 0)
            return irrecuperable("EVDISC");
        p.SOLDI[k] = 0.0;
        if (p.DATSC[k] >= menor && perfil(p, kpd, "PINF", p.DATSC[k], p.SOLDI[k]) != 0)
            return irrecuperable("EVDISC");
    }
    return 0;
}

// The catalogue design of VDIS evaluated on its profiles: its objective, and whether every restriction
// holds. 1 after a failed evaluation (IESTADO) or ERRIRR.
int evalua_catalogo(double& f, bool& cumple) {
    design::MTRSDX(catalogues::kVariablesDiseno, design::kVariablesOptimizador);
    if (modo_perfiles(true, "EVDISC") != 0) return 1;
    M_FUNCS(0);
    if (store::estado_general.IESTADO != 0 || modo_perfiles(false, "EVDISC") != 0) return 1;
    std::int32_t violado = 0, violado_contado = 0;
    double minimo = 0.0;
    if (MREVRE(violado, violado_contado, minimo) != 0) return 1;
    if (store::LECMDD(kValorObjetivo, f) != 0) return irrecuperable("EVDISC");
    cumple = violado == 0;
    return 0;
}

// The progress of the search before the trial design of property kpd in round `ronda`, `f` the objective of
// the design the trial starts from: the status bar and the progress dialog, which gives back a stop the user
// asked (one the evaluations since may have cleared from the state word). 1 when the search must stop
// (IESTADO).
int ensayo(const Pasada& p, int ronda, int kpd, double f) {
    store::EscBarraEstado(kPanelBusqueda, "TEXTO",
                          std::string(msj::kBusquedaDiscreta) + fileio::edita_i(ronda, 4) +
                              std::string(msj::kPropiedadBusqueda) + fileio::edita_i(kpd, 4) + "/" +
                              fileio::edita_i(p.npd, 4) + std::string(msj::kFobjBusqueda) +
                              fileio::edita_f(f, 15, 6),
                          0);
    if (p.progreso) p.progreso(kpd, p.npd, f);
    return store::estado_general.IESTADO != 0 ? 1 : 0;
}

// The greedy sweeps of the search around the delivered solution: each property but `fija` (0: none) tried one
// profile lower, down to the first profile of its range (`primero`) and never below the lower bound the user
// gave its variable, and kept there when the design stays feasible and its objective `f` falls; the sweeps
// repeat until none does. `f` is the objective of the feasible design VDIS holds, in and out; `ronda` the
// round of the search shown with each trial. 1 after a failed evaluation, a stop or ERRIRR "EVDISC".
int baja(const Pasada& p, std::span<const double> primero, int fija, int ronda, double& f) {
    for (bool mejora = true; mejora;) {
        mejora = false;
        for (int kpd = 1; kpd <= p.npd; ++kpd) {
            const auto k = static_cast<std::size_t>(kpd - 1);
            const int X = p.variable[k];
            const double actual = vdis(X);
            if (kpd == fija || actual <= 1.000001 * primero[k]) continue;
            double abajo = 0.0;
            if (perfil(p, kpd, "PINF", 0.999999 * actual, abajo) != 0) return irrecuperable("EVDISC");
            if (abajo < 0.999999 * p.cotas[static_cast<std::size_t>(X - 1)]) continue;
            if (ensayo(p, ronda, kpd, f) != 0) return 1;
            vdis(X) = abajo;
            double f_abajo = 0.0;
            bool cumple = false;
            if (evalua_catalogo(f_abajo, cumple) != 0) return 1;
            if (cumple && f_abajo < f) {
                f = f_abajo;
                mejora = true;
            } else {
                vdis(X) = actual;
            }
        }
    }
    return 0;
}

// The search around the delivered solution. Rounding from the continuous optimum and the resizing that
// repairs the discrete design drive it towards a fully stressed one, which for a statically indeterminate
// structure is not the lightest: once the lightly loaded members are raised to catalogue profiles they take
// load, and the others may then hold profiles below the ones their continuous values need; and a member
// kept on a profile, the first one of its range above all, may relieve the others by more than it weighs
// one profile higher. So each property is first tried one profile lower (`baja`); then each in turn one
// profile higher, within the upper bound of its variable, with the others lowered as far as they go, and
// that exchange is kept when the objective falls, after which the lowering sweeps again; until no exchange
// lightens the design. The passes have raised DMIN to the fixed profiles, so the lower bounds are the ones
// kept from before them; DMIN follows every kept profile; the delivered design is evaluated last. A round
// costs up to about npd^2 analyses: its progress is shown before each trial design (the round, the property
// and the objective of the best design so far), and a stop the user asks ends the search there, the state
// word set, with the best design so far in VDIS but not evaluated again. 1 after a failed evaluation, a stop
// or ERRIRR "EVDISC".
int desciende(const Pasada& p) {
    std::vector<double> primero(static_cast<std::size_t>(p.npd)), ultimo(primero.size());
    for (int kpd = 1; kpd <= p.npd; ++kpd) {
        const auto k = static_cast<std::size_t>(kpd - 1);
        if (perfil(p, kpd, "PSUP", 0.0, primero[k]) != 0 ||
            perfil(p, kpd, "PINF", kMayorArea, ultimo[k]) != 0)
            return irrecuperable("EVDISC");
    }
    double f = 0.0;
    bool cumple = false;
    if (evalua_catalogo(f, cumple) != 0) return 1;
    // the progress dialog open while the search lasts, closed on every way out
    struct Dialogo {
        const Pasada& p;
        const double& f;
        explicit Dialogo(const Pasada& pasada, const double& objetivo) : p(pasada), f(objetivo) {
            if (p.progreso) p.progreso(0, p.npd, f);
        }
        ~Dialogo() {
            if (p.progreso) p.progreso(p.npd + 1, p.npd, f);
        }
        Dialogo(const Dialogo&) = delete;
        Dialogo& operator=(const Dialogo&) = delete;
    };
    const Dialogo dialogo(p, f);
    int ronda = 1;
    if (cumple && baja(p, primero, 0, ronda, f) != 0) return 1;
    std::vector<double> antes(primero.size());
    for (bool mejora = cumple; mejora; ++ronda) {
        mejora = false;
        for (int kpd = 1; kpd <= p.npd; ++kpd) {
            const auto k = static_cast<std::size_t>(kpd - 1);
            const int X = p.variable[k];
            const double actual = vdis(X);
            if (actual >= 0.999999 * ultimo[k]) continue;
            double arriba = 0.0;
            if (perfil(p, kpd, "PSUP", 1.000001 * actual, arriba) != 0) return irrecuperable("EVDISC");
            if (arriba > 1.000001 * dmax(X)) continue;
            if (ensayo(p, ronda, kpd, f) != 0) return 1;
            for (std::size_t j = 0; j < antes.size(); ++j) antes[j] = vdis(p.variable[j]);
            vdis(X) = arriba;
            double f_cambio = 0.0;
            if (evalua_catalogo(f_cambio, cumple) != 0) return 1;
            if (cumple && baja(p, primero, kpd, ronda, f_cambio) != 0) return 1;
            if (cumple && f_cambio < f) {
                f = f_cambio;
                if (baja(p, primero, 0, ronda, f) != 0) return 1;
                mejora = true;
            } else {
                for (std::size_t j = 0; j < antes.size(); ++j) vdis(p.variable[j]) = antes[j];
            }
        }
    }
    for (const int X : p.variable) dmin(X) = vdis(X);
    // the evaluation left behind is that of the delivered design, not of a refused trial
    return evalua_catalogo(f, cumple);
}

// The report of a pass on the listing.
void informe(const Pasada& p, int nfix, double fcont, double f0, double f) {
    const std::vector<double> vcont = copia<double>(kDisenoContinuo);
    const auto d14 = [](double x, int d) { return fileio::edita_d(x, 14, d); };
    const auto pct = [](double x, double base) { return fileio::edita_f(100.0 * x / base, 8, 3); };
    escribe_rst("");
    escribe_rst(std::string(" ") + std::string(msj::kDiscretizacion) +
                fileio::edita_i(store::contadores_optim.diseno_discreto, 4));
    escribe_rst(" " + std::string(21, '='));
    escribe_rst(std::string(" ") + std::string(msj::kSoluciones));
    escribe_rst(" " + std::string(32, '='));
    escribe_rst("");
    escribe_rst(std::string(" ") + std::string(msj::kFuncionObjetivoDisc));
    escribe_rst(" " + std::string(16, '-'));
    escribe_rst(std::string(" ") + std::string(msj::kColumnasObjetivo));
    escribe_rst(" " + std::string(50, '-'));
    escribe_rst(" " + d14(fcont, 5) + d14(f0, 5) + d14(f, 5) + pct(f - fcont, fcont));
    escribe_rst("");
    escribe_rst(std::string(" ") + std::string(msj::kPropiedades));
    escribe_rst(" " + std::string(11, '-'));
    escribe_rst(std::string(" ") + std::string(msj::kMinimoDiscretizar) + fileio::edita_i(p.npd, 4));
    escribe_rst(std::string(" ") + std::string(msj::kNumeroDiscretasTexto) + fileio::edita_i(nfix, 4));
    escribe_rst("");
    escribe_rst(std::string(" ") + std::string(msj::kColumnasPropiedades));
    escribe_rst(" " + std::string(46, '-') + std::string(36, '-'));
    double incremento = 0.0;
    for (int kpd = 1; kpd <= p.npd; ++kpd) {
        const auto k = static_cast<std::size_t>(kpd - 1);
        const int X = p.variable[k];
        const double vc = vcont[static_cast<std::size_t>(X - 1)], v = vdis(X);
        if (p.INDPD[k] >= 1) incremento += 100.0 * p.VINC[k] / fcont;
        escribe_rst(" " + fileio::edita_i(kpd, 4) + d14(vc, 6) + d14(p.DATSC[k], 6) + d14(v, 6) +
                    pct(v - vc, vc) + "  " + pct(p.VINC[k], fcont) + "  " +
                    (p.INDPD[k] >= 1 ? std::string(msj::kDiscreta) : std::string(8, ' ')) +
                    fileio::edita_i(p.INDPD[k], 4) + fileio::edita_i(p.NUMDIS[k], 4));
    }
    escribe_rst(std::string(" ") + std::string(msj::kIncrementoEstimado) + std::string(17, ' ') +
                fileio::edita_f(incremento, 8, 3));
    if (p.nvd <= p.npd) return;
    escribe_rst("");
    escribe_rst("");
    escribe_rst(std::string(" ") + std::string(msj::kGeometria));
    escribe_rst(" " + std::string(9, '-'));
    escribe_rst(std::string(" ") + std::string(msj::kColumnasGeometria));
    escribe_rst(" " + std::string(54, '-'));
    for (int j = p.npd + 1; j <= p.nvd; ++j) {
        const double vc = vcont[static_cast<std::size_t>(j - 1)];
        escribe_rst(" " + fileio::edita_i(j, 4) + d14(vc, 6) + d14(vdis(j), 6) + d14(vdis(j), 6) +
                    pct(vdis(j) - vc, vc));
    }
}

// EVDISC = Ejecuta la discretizacion de VariableS DISCretas: one pass.
//   p          [in,out] the pass's arrays (DATSC, SOLDI, SOLDS, VINC, INDPD, NUMDIS written)
//   encontrada [out]    1 when the pass obtained a possible discrete solution
// Store:   reads FOBJ, DFOB; writes VDIS, DMIN, DMAX, VDIS1, VOPT, NVDISC, DISCP and PROPD (catalogue
// profiles
//          after a solution); the objective of the pass's design evaluated. May move arrays.
// Blocks:  IESTADO: a failure of a resizing, an evaluation or ERRIRR "EVDISC" (FOBJ unreadable, a profile
//          selection that failed, a store write) ends the pass.
void EVDISC(Pasada& p, std::int32_t& encontrada) {
    const std::int32_t& iestado = store::estado_general.IESTADO;
    encontrada = 0;
    double f0 = 0.0, fcont = 0.0;
    if (store::LECMDD(kValorObjetivo, f0) != 0 || store::LECMDD(kObjetivoContinuo, fcont) != 0)
        return store::ERRIRR("EVDISC");
    for (int kpd = 1; kpd <= p.npd; ++kpd)
        p.DATSC[static_cast<std::size_t>(kpd - 1)] = vdis(p.variable[static_cast<std::size_t>(kpd - 1)]);
    if (perfiles_vecinos(p) != 0) return;
    if (store::contadores_optim.diseno_discreto == 1) {
        MREDIM(0, 0, 1);
        if (iestado != 0) return;
    }
    if (store::COPIMD(catalogues::kVariablesDiseno, kDisenoGuardado) != 0) return store::ERRIRR("EVDISC");
    // Fixing: a property on (or beyond) a catalogue value is discrete from now on.
    int nfix = 0;
    bool todas = true;
    for (int kpd = 1; kpd <= p.npd; ++kpd) {
        const auto k = static_cast<std::size_t>(kpd - 1);
        const int X = p.variable[k];
        double v = vdis(X);
        if (p.SOLDI[k] < 0.999999 * v && 1.000001 * v < p.SOLDS[k]) {
            p.INDPD[k] = 0;
            todas = false;
            continue;
        }
        ++p.NUMDIS[k];
        p.INDPD[k] = ++nfix;
        if (p.SOLDI[k] >= 0.999999 * v)
            v = p.SOLDI[k];
        else if (p.SOLDS[k] < 1.000001 * v)
            v = p.SOLDS[k];
        vdis(X) = v;
        dmin(X) = v;
    }
    if (!todas) {
        const auto dfob = store::vista<const double>(kDerivadasObjetivo);
        for (int kpd = 1; kpd <= p.npd; ++kpd) {
            const auto k = static_cast<std::size_t>(kpd - 1);
            p.VINC[k] = (p.SOLDS[k] - p.DATSC[k]) * dfob[static_cast<std::size_t>(p.variable[k] - 1)];
        }
        for (const int kpd : orden_redondeo(p.VINC, p.INDPD, nfix)) {
            const auto k = static_cast<std::size_t>(kpd - 1);
            const int X = p.variable[k];
            const double v = p.SOLDS[k];
            dmin(X) = v;
            vdis(X) = v;
            dmax(X) = std::max(v, dmax(X));
            ++p.NUMDIS[k];
            ++nfix;
        }
        if (guarda(p, nfix) != 0) return;
    } else {
        // A possible discrete solution: evaluated on the catalogue profiles and repaired by resizing.
        for (const std::string_view r : {msj::kPosibleSolucion, msj::kRayaSolucion}) {
            registra_evd({r});
            registra_rst({r});
        }
        for (int kpd = 1; kpd <= p.npd; ++kpd)
            p.DATSC[static_cast<std::size_t>(kpd - 1)] = vdis(p.variable[static_cast<std::size_t>(kpd - 1)]);
        if (guarda(p, nfix) != 0) return;
        double f_discreto = 0.0;
        bool cumple = false;
        if (evalua_catalogo(f_discreto, cumple) != 0) return;
        std::int32_t violado = cumple ? 0 : 1, violado_contado = 0;
        double minimo = 0.0;
        while (violado != 0) {
            registra_evd({msj::kViolaRestricciones});
            registra_rst({msj::kViolaRestricciones});
            MREDIM(0, 0, 1);
            if (iestado != 0) return;
            for (const int X : p.variable) dmin(X) = vdis(X);
            if (MREVRE(violado, violado_contado, minimo) != 0) return;
        }
        if (desciende(p) != 0) return;
        encontrada = 1;
    }
    design::MTRSDX(catalogues::kVariablesDiseno, design::kVariablesOptimizador);
    if (encontrada == 1 && modo_perfiles(true, "EVDISC") != 0) return;
    evalua({"FOBJ"});
    double f = 0.0;
    if (iestado != 0) return;
    if (store::LECMDD(kValorObjetivo, f) != 0) return store::ERRIRR("EVDISC");
    informe(p, nfix, fcont, f0, f);
}

// MPERFI = Modulo de PERFIles: the arrays of a pass gathered (the continuous optimum kept in the first
// pass) and EVDISC run; `cotas` the user's DMIN, `progreso` the optimisers' progress dialog. 1 after ERRIRR
// "MPERFI" (an array missing or a copy refused), a failed or a stopped pass.
int MPERFI(std::int32_t& encontrada, std::span<const double> cotas,
           const std::function<void(int, int, double)>& progreso) {
    for (const std::string_view n :
         {std::string_view(catalogues::kVariablesDiseno), std::string_view(design::kMinimosDiseno),
          std::string_view(design::kMaximosDiseno), std::string_view(kDerivadasObjetivo),
          std::string_view(catalogues::kVariablesLey), std::string_view(design::kCaminoPropiedad),
          std::string_view(design::kGamaPropiedad), std::string_view(design::kCondicionPropiedad),
          std::string_view(design::kPerfilElegido), std::string_view(kValorObjetivo)})
        if (!store::EXISTE_B(n)) return irrecuperable("MPERFI");
    for (const auto& [nombre, tipo] : kTrabajo)
        if (!store::EXISTE_B(*nombre)) return irrecuperable("MPERFI");
    if (store::contadores_optim.diseno_discreto == 1 &&
        (store::COPIMD(kValorObjetivo, kObjetivoContinuo) != 0 ||
         store::COPIMD(catalogues::kVariablesDiseno, kDisenoContinuo) != 0))
        return irrecuperable("MPERFI");
    Pasada p;
    p.DATSC = copia<double>(kValorInicioPasada);
    p.npd = static_cast<int>(p.DATSC.size());
    p.nvd = static_cast<int>(store::vista<const double>(catalogues::kVariablesDiseno).size());
    const auto invp = store::vista<const std::int32_t>(catalogues::kVariablesLey);
    p.variable.assign(invp.begin(), invp.begin() + std::min<std::ptrdiff_t>(p.npd, std::ssize(invp)));
    for (const std::int32_t X : p.variable)
        if (X < 1 || X > p.nvd || static_cast<std::size_t>(X) > cotas.size()) return irrecuperable("MPERFI");
    p.cotas = cotas;
    p.progreso = progreso;
    p.SOLDI = copia<double>(kPerfilInferior);
    p.SOLDS = copia<double>(kPerfilSuperior);
    p.VINC = copia<double>(kIncrementoEstimado);
    p.INDPD = copia<std::int32_t>(kOrdenDiscretas);
    p.NUMDIS = copia<std::int32_t>(kPasadasDiscretas);
    p.GAMAD = copia<store::Texto<8>>(design::kGamaPropiedad);
    p.COND = copia<store::Texto<12>>(design::kCondicionPropiedad);
    if (static_cast<int>(p.variable.size()) != p.npd || static_cast<int>(p.GAMAD.size()) < p.npd ||
        static_cast<int>(p.COND.size()) < p.npd)
        return irrecuperable("MPERFI");
    EVDISC(p, encontrada);
    return store::estado_general.IESTADO != 0 ? 1 : 0;
}

// The work arrays deleted (those that exist); false when a deletion failed.
bool borra_trabajo() {
    bool ok = true;
    for (const auto& [nombre, tipo] : kTrabajo)
        if (store::EXISTE_B(*nombre) && store::BORRA(*nombre) != 0) ok = false;
    if (store::EXISTE_B(kDisenoContinuo) && store::BORRA(kDisenoContinuo) != 0) ok = false;
    return ok;
}

// The settings an iterative run switches off, kept to be put back.
struct AjustesSR {
    std::int32_t nitsr0 = 0, nitsr1 = 0;
    bool srdisc = false;
};

// The iterative mode, steps 4.2 to 4.7: the passes until a possible discrete solution, the continuous
// problem optimised again (`continua.otra`) after each; `cotas` the user's DMIN.
void pasadas(const OptimizacionContinua& continua, std::span<const double> cotas) {
    const std::int32_t& iestado = store::estado_general.IESTADO;
    int lineas = 0;
    if (store::ficheros.IUSAL > 0) store::CABPAG(store::ficheros.IUSAL, lineas, 0);
    auto& iterdis = store::contadores_optim.diseno_discreto;
    iterdis = 0;
    while (true) {
        ++iterdis;
        const std::string raya(45, '*');
        static_cast<void>(fileio::escribe_libre(kConsola, {raya}));
        static_cast<void>(fileio::escribe_libre(kConsola, {msj::kDiscretizacionIter, iterdis}));
        static_cast<void>(fileio::escribe_libre(kConsola, {raya}));
        std::int32_t ires = 0;
        double d = 0.0;
        store::Texto<4> alfa{"alfa"};
        static_cast<void>(checks::Inf_Pandeo(0, "A_IM", ires, d, alfa));
        if (redibuja_etiquetado("DISC", "MVDISC") != 0) return;
        std::int32_t encontrada = 0;
        if (MPERFI(encontrada, cotas, continua.progreso) != 0 || encontrada == 1) return;
        continua.otra();
        if (iestado != 0) return;
        if (iterdis >= kPasadasMaximas) {
            store::AVISOS("ATENCION_NoA", msj::kMaximoPasadas);
            store::estado_general.IESTADO = 1;
            return;
        }
    }
}

}  // namespace

// orden_redondeo: the continuous design properties (INDPD 0) in the order they are rounded up: a property
// whose VINC is not above that of any other continuous one is rounded, in ascending kpd within one scan,
// until all are; each takes the order number nfix + 1, nfix + 2, ... in INDPD.
std::vector<int> orden_redondeo(std::span<const double> VINC, std::span<std::int32_t> INDPD, int nfix) {
    std::vector<int> orden;
    const auto continua = [&](std::size_t k) { return INDPD[k] == 0; };
    const std::size_t n = std::min(VINC.size(), INDPD.size());
    std::size_t pendientes = 0;
    for (std::size_t k = 0; k < n; ++k)
        if (continua(k)) ++pendientes;
    while (orden.size() < pendientes) {
        for (std::size_t k = 0; k < n; ++k) {
            if (!continua(k)) continue;
            bool menor = true;
            for (std::size_t j = 0; j < n; ++j)
                if (continua(j) && VINC[k] > VINC[j]) menor = false;
            if (!menor) continue;
            INDPD[k] = ++nfix;
            orden.push_back(static_cast<int>(k) + 1);
        }
    }
    return orden;
}

// MVDISC = Modulo de Variables DISCretas: the discrete profile design.
//   modo     [in] 0 iterative (execution type "VDISC"), 1 one-shot rounding up ("VDISC_RU"), whose rounded
//            design is then evaluated (FOBJ, and REST on every restriction to consider: IFOB, IRES)
//   continua [in] the continuous optimisation: `primera` before the passes, `otra` after each pass;
//            `progreso` shows the search around the discrete solution
// Store:   see the file header; the work arrays are created zero-filled and deleted on every way out; an
//          iterative run sets NITSR0, NITSR1 to 0 and SRDISC false while it lasts and puts them back.
// Blocks:  ContadoresOptim.diseno_discreto (the pass, shown in the footer); IESTADO: a failed continuous
//          optimisation, redraw or pass ends the run, and so does a stop asked during the search around
//          the discrete solution (between its trial designs); five passes without a possible discrete
//          solution end it with "Número máximo (5) de iteraciones de discretización." (ATENCION_NoA) and the
//          state word 1; ERRIRR "MVDISC" (ICPD or NPD missing, a work array that cannot be made or deleted,
//          the dump).
// Notes:   at the end of an iterative run with a solution DISCP is true and PROPD 2: the model keeps its
//          catalogue profiles; DMIN of the fixed properties keeps its catalogue value.
void MVDISC(int modo, const OptimizacionContinua& continua) {
    const std::int32_t& iestado = store::estado_general.IESTADO;
    Cuentas c;
    std::int32_t npd = 0;
    if (lee_cuentas(c, false) != 0 || store::LECMDE(catalogues::kNumeroPropiedadesDiseno, npd) != 0 ||
        npd < 1 || !store::EXISTE_B(design::kMinimosDiseno))
        return store::ERRIRR("MVDISC");
    int posicion = 0;
    bool creadas = store::CREA_C(kDisenoContinuo, "D", std::max(c.nvd, 1), 1, 1, posicion) == 0;
    for (const auto& [nombre, tipo] : kTrabajo) {
        const bool escalar = nombre == &kObjetivoContinuo || nombre == &kNumeroDiscretas;
        creadas = creadas && store::CREA_C(*nombre, tipo, escalar ? 1 : npd, 1, 1, posicion) == 0;
    }
    if (!creadas) {
        static_cast<void>(borra_trabajo());
        return store::ERRIRR("MVDISC");
    }
    // the lower bounds as the user gave them: the passes raise DMIN, the search below the solution keeps to
    // these
    const std::vector<double> cotas = copia<double>(design::kMinimosDiseno);
    AjustesSR guardados;
    bool restaura = false;
    const auto termina = [&] {
        const std::int32_t estado = iestado;
        if (restaura && (store::ESCMDE(problema::kCiclosSRInicio, guardados.nitsr0) != 0 ||
                         store::ESCMDE(problema::kCiclosSRIteracion, guardados.nitsr1) != 0 ||
                         store::ESCMDL(problema::kSRDiscreto, guardados.srdisc) != 0))
            store::ERRIRR("MVDISC");
        if (!borra_trabajo()) store::ERRIRR("MVDISC");
        store::estado_general.IESTADO = std::max(estado, store::estado_general.IESTADO);
    };
    continua.primera();
    if (iestado != 0) return termina();
    if (modo == 1) {
        const std::string raya(36, '*');
        registra_evd({raya});
        registra_evd({msj::kRoundUp});
        registra_evd({raya});
        M_VDISC(1);
        if (iestado != 0) return termina();
        // the rounded design is the run's result: its objective and every restriction to consider, not
        // only those the last continuous step handed to the optimiser, so that it is a whole evaluated design
        if (marca_frescos() != 0) return termina();
        evalua({"FOBJ", "REST"});
        if (iestado != 0) return termina();
        const store::PrefijoPrestado motor(model::kPrefijoMotor1, model::kPrefijoMotor2);
        if (motor.estado() != 0 || store::VUELCA(model::kEpre, store::ficheros.IUEVD) != 0) {
            store::ERRIRR("MVDISC");
            return termina();
        }
    } else {
        if (store::LECMDE(problema::kCiclosSRInicio, guardados.nitsr0) != 0 ||
            store::LECMDE(problema::kCiclosSRIteracion, guardados.nitsr1) != 0 ||
            store::LECMDL(problema::kSRDiscreto, guardados.srdisc) != 0) {
            store::ERRIRR("MVDISC");
            return termina();
        }
        restaura = true;
        if (store::ESCMDE(problema::kCiclosSRInicio, 0) != 0 ||
            store::ESCMDE(problema::kCiclosSRIteracion, 0) != 0 ||
            store::ESCMDL(problema::kSRDiscreto, false) != 0) {
            store::ERRIRR("MVDISC");
            return termina();
        }
        pasadas(continua, cotas);
        if (iestado != 0) return termina();
    }
    if (redibuja_etiquetado("RFVD", "MVDISC") != 0) return termina();
    std::int32_t ires = 0;
    double d = 0.0;
    store::Texto<4> alfa{"alfa"};
    static_cast<void>(checks::Inf_Pandeo(0, "C_IM", ires, d, alfa));
    termina();
}

}  // namespace control
