// optimisation/control/redimensionado.cpp: resizing on catalogue profiles. Every active property variable
// starts at its lower bound; with the element forces of the last analysis held, the design properties of
// the elements whose stress, buckling or slenderness restrictions are violated step up profile by profile
// until none is; then the design is analysed again and, while a restriction is still violated, the growth
// starts again from the lower bounds with the new forces. A feasible design ends a pass; passes repeat
// while the objective decreases. MREDIM is the order REDI and a step of the continuous optimisation and of
// the discrete design. Calls inf_rests, Inf_elems, INF_VARS, MTRSVO, M_VDISC, M_FUNCS, OPER_SUB, MRESTI,
// OintAO, MREVRE, MTRSDX, the processor, RepMF and the message routines.
// Store: reads ACC, NPD, NRD, ESTC_RTP, ESTC_RE, REST, IRLL, DMIN, DMAX, FOBJ; writes VDIS, VDIS1, VOPT,
// OIAO (shared), DISCP, PROPD; INDPV while an update runs. Blocks: ContadoresOptim.ITEROPT, Ficheros
// (IUSAL, IUERR), IESTADO.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "model/consultas.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"
#include "store/lineas_mensaje.h"

namespace control {

namespace {

namespace msj = mensaje_heuristicos;

constexpr int kIteracionesMaximas = 50;  // resizing iterations of one run

// A violated restriction that no design property can make good: its slot, kind, load case and value.
struct SinRemedio {
    int k = 0;
    store::Texto<4> tipo;
    int caso = 0;
    double g = 0.0;
};

// The flags of the growth (mode 0, step 3): INDPV(kpd) := 1 for the design property of every element
// whose admitted stress, buckling or slenderness slot lies below -2|ACC|. 1 after the error lines (a
// violated displacement restriction, or violations no property can fix, each named) and ERRIRR
// "EPROPS_V".
int marca_crecimiento(double acc, std::span<std::int32_t> indpv) {
    std::int32_t nhc = 0, nrd = 0;
    double x = 0.0;
    store::Texto<4> w;
    if (!entero_modelo("NHC ", nhc) || !consulta_restriccion(1, 0, "NRD ", nrd, x, w))
        return irrecuperable("EPROPS_V");
    const std::vector<std::int32_t> rtp = enteros(problema::kCasosRT), re = enteros(problema::kCasosRE),
                                    rellena = enteros(kRestriccionRellena);
    std::vector<SinRemedio> sin_remedio;
    for (int k = 1; k <= nrd; ++k) {
        if (marca(rellena, k) != 1) continue;
        std::int32_t caso = 0, n = 0;
        double g = 0.0;
        store::Texto<4> tipo;
        if (!consulta_restriccion(k, 0, "KHC ", caso, x, w) ||
            !consulta_restriccion(k, 0, "TIPR", n, x, tipo) || !consulta_restriccion(k, 0, "RESD", n, g, w))
            return irrecuperable("EPROPS_V");
        if (!(g < -2.0 * std::fabs(acc))) continue;
        if (tipo == "DESP") {
            input::registra_err({msj::kErrorRedimensionado});
            input::registra_err({msj::kHayDesplazamiento});
            input::registra_err({msj::kRedimensionadoNoValido});
            return irrecuperable("EPROPS_V");
        }
        const bool tension = de_lista_tension(tipo);
        const bool admitida = (tension || tipo == "ESBE") && caso >= 1 && caso <= nhc &&
                              (marca(rtp, caso) == 1 || marca(re, caso) == 1);
        std::int32_t kpd = 0;
        if (admitida) {
            std::int32_t fila = 0, elemento = 0;
            if (!consulta_restriccion(k, 0, "IRL ", fila, x, w) ||
                !consulta_restriccion(fila, caso, tension ? "NERT" : "NERE", elemento, x, w) ||
                !entero_elemento(elemento, "KPD ", kpd))
                return irrecuperable("EPROPS_V");
        }
        if (kpd < 1 || kpd > static_cast<int>(indpv.size())) {
            sin_remedio.push_back({k, tipo, caso, g});
            continue;
        }
        indpv[static_cast<std::size_t>(kpd - 1)] = 1;
    }
    if (sin_remedio.empty()) return 0;
    input::registra_err({msj::kErrorEnRedimensionado});
    input::registra_err({msj::kSinRemedio});
    for (const SinRemedio& s : sin_remedio)
        input::registra_err(
            {msj::kRestriccionViolada, s.k, " ", s.tipo.vista(), msj::kEstado, s.caso, msj::kValor, s.g});
    return irrecuperable("EPROPS_V");
}

// Mode 0, steps 4 and 5: every flagged active variable grown by 0.1 percent, the profiles rounded up, the
// upper bounds checked. 1 after the error lines and ERRIRR "EPROPS_V".
int crece(std::span<const std::int32_t> indpv) {
    bool fallo = false;
    std::vector<int> crecidas;
    for (std::size_t i = 0; i < indpv.size(); ++i) {
        if (indpv[i] != 1) continue;
        const int kpd = static_cast<int>(i) + 1;
        std::int32_t X = 0, estado = 0;
        if (!entero_variables(kpd, "VDPD", X) || (X >= 1 && !entero_variables(X, "ESTV", estado))) return 1;
        if (X >= 1 && estado == 1) {
            store::vista<double>(catalogues::kVariablesDiseno)[static_cast<std::size_t>(X - 1)] *= 1.001;
            crecidas.push_back(kpd);
            continue;
        }
        input::registra_err({msj::kErrorEnRedimensionado});
        input::registra_err({msj::kCambiarPropiedad, kpd});
        input::registra_err({msj::kVariableNoLibre, X});
        fallo = true;
    }
    if (fallo) return irrecuperable("EPROPS_V");
    M_VDISC(1);
    if (store::estado_general.IESTADO != 0) return 1;
    for (const int kpd : crecidas) {
        std::int32_t X = 0;
        if (!entero_variables(kpd, "VDPD", X)) return 1;
        const auto x = static_cast<std::size_t>(X - 1);
        const double v = store::vista<const double>(catalogues::kVariablesDiseno)[x];
        const double dmax = store::vista<const double>(design::kMaximosDiseno)[x];
        if (v <= dmax) continue;
        input::registra_err({msj::kErrorEnRedimensionado});
        input::registra_err({msj::kLaPropiedad, kpd});
        input::registra_err({msj::kAsociadaVariable, X});
        input::registra_err({msj::kConValorLinea, v});
        input::registra_err({msj::kExcedeMaximo, dmax});
        fallo = true;
    }
    return fallo ? irrecuperable("EPROPS_V") : 0;
}

// The profile table of a pass on the listing, then its evaluation listed.
void tabla_perfiles(int iteracion) {
    escribe_rst("");
    escribe_rst("");
    escribe_rst(std::string(" ") + std::string(msj::kIteracionRedimensionado) +
                fileio::edita_i(iteracion, 4));
    escribe_rst(" " + std::string(37, '*'));
    escribe_rst(std::string(" ") + std::string(msj::kColumnasPerfiles));
    escribe_rst(" " + std::string(34, '='));
    std::int32_t npd = 0;
    if (store::LECMDE(catalogues::kNumeroPropiedadesDiseno, npd) != 0) return store::ERRIRR("MREDIM");
    for (int kpd = 1; kpd <= npd; ++kpd) {
        std::int32_t kpg = 0;
        double area = 0.0;
        std::array<std::int32_t, 1> e{};
        std::array<double, 1> r{};
        std::array<store::Texto<4>, 3> perfil{};
        if (!entero_elemento(-kpd, "KGKD", kpg) || !real_elemento(-kpg, "A   ", area) ||
            model::Inf_elems(-kpg, "PERF", e, r, perfil) != 0 || store::estado_general.IESTADO != 0)
            return store::ERRIRR("MREDIM");
        std::string etiqueta;
        for (const auto& t : perfil) etiqueta += std::string(t.vista());
        escribe_rst(" " + fileio::edita_i(kpg, 3) + "  " + fileio::edita_i(kpd, 3) + "  " + etiqueta +
                    fileio::edita_d(area, 12, 5));
    }
    evalua({"IMPR"});
}

}  // namespace

// MPROPS_V = Modulo de PROPiedades: Variables: the update of the property variables of one resizing step.
//   cambio [out] 1 when a design property was flagged to grow (mode 0), else 0
//   modo   [in]  1: every active property variable to its lower bound; 0: grow the flagged ones
// Store:   reads ACC, NPD, ESTC_RTP, ESTC_RE, the restriction slots (inf_rests, IRLL), DMIN, DMAX; writes
//          VDIS and the element properties (M_VDISC 1: catalogue profiles, rounded up); creates and
//          deletes INDPV. May move arrays.
// Blocks:  IESTADO through ERRIRR "EPROPS_V" (a query or array failed; a violated displacement
//          restriction; violated restrictions no property can fix, each named in the errors file; a
//          flagged property on an inactive variable; a variable above its upper bound: INDPV is then left)
//          or "MPROPS_V" (INDPV cannot be created or deleted).
// Notes:   a slot below -2|ACC| flags the design property of its element when it is a stress, buckling or
//          slenderness slot of a load case marked in ESTC_RTP or ESTC_RE; any other violated slot (another
//          kind, an unmarked case, an element without design property) cannot be made good by the growth
//          and ends the resizing.
void MPROPS_V(std::int32_t& cambio, int modo) {
    cambio = 0;
    double acc = 0.0;
    std::int32_t npd = 0;
    int posicion = 0;
    if (store::LECMDD(problema::kTolerancia, acc) != 0 ||
        store::LECMDE(catalogues::kNumeroPropiedadesDiseno, npd) != 0 ||
        !store::EXISTE_B(design::kMinimosDiseno) || !store::EXISTE_B(design::kMaximosDiseno) ||
        !store::EXISTE_B(catalogues::kVariablesDiseno))
        return store::ERRIRR("EPROPS_V");
    if (store::CREA_C(kPropiedadesCrecen, "E", std::max(npd, 1), 1, 1, posicion) != 0)
        return store::ERRIRR("MPROPS_V");
    std::vector<std::int32_t> indpv(static_cast<std::size_t>(std::max<std::int32_t>(npd, 0)), 0);
    if (modo == 1) {
        for (int kpd = 1; kpd <= npd; ++kpd) {
            std::int32_t X = 0, estado = 0;
            if (!entero_variables(kpd, "VDPD", X) || (X >= 1 && !entero_variables(X, "ESTV", estado))) return;
            if (X < 1 || estado != 1) continue;
            const auto x = static_cast<std::size_t>(X - 1);
            store::vista<double>(catalogues::kVariablesDiseno)[x] =
                store::vista<const double>(design::kMinimosDiseno)[x];
        }
        M_VDISC(1);
        if (store::estado_general.IESTADO != 0) return;
    } else {
        if (marca_crecimiento(acc, indpv) != 0) return;
        if (npd >= 1 && store::ESCMDE_A(kPropiedadesCrecen, indpv) != 0) return store::ERRIRR("MPROPS_V");
        for (const std::int32_t f : indpv)
            if (f == 1) cambio = 1;
        if (cambio == 1 && crece(indpv) != 0) return;
    }
    if (store::BORRA(kPropiedadesCrecen) != 0) store::ERRIRR("MPROPS_V");
}

// MREDIM = Modulo de REDIMensionado: resizing of the design on catalogue profiles.
//   evalua_primero [in] not 0: evaluate the current design first (with the full set-up of M_FUNCS 1)
//   redibuja_cada  [in] not 0: redraw after every resizing iteration and list every pass
//   redibuja_mejor [in] not 0: redraw the final design and list the last pass
// Store:   reads NRD, FOBJ; writes VDIS, VDIS1 (the best feasible design), VOPT, OIAO, CABG, REFU, DISCP
//          (false at the end). May move arrays.
// Blocks:  ContadoresOptim.ITEROPT counts the resizing iterations of the run, restored at the end;
//          IESTADO: a failure ends the run at once (ITEROPT and DISCP then as they stand); ERRIRR "MREDIM".
// Notes:   a problem other than "TOEF" is refused (kErrorRedimensionado, kSoloElementosFinitos + IDPU in the
//          errors file, ERRIRR "MREDIM"); no active property variable: the attention message "** AVISO ** en
//          mredim" and nothing else; design properties without catalogue ranges (no GAMAD), or displacement
//          restrictions defined: the attention message with "REDIMENSIONADO no válido." and nothing else
//          (the growth cannot step them, or cannot make a displacement good). A pass with a larger objective
//          than the best brings the best back and ends; an equal one ends the run. At most 50 resizing
//          iterations: the attention message and the state word 1 (no feasible design).
void MREDIM(int evalua_primero, int redibuja_cada, int redibuja_mejor) {
    const std::int32_t& iestado = store::estado_general.IESTADO;
    auto& contadores = store::contadores_optim;
    const std::string_view idpu = store::control_problema.IDPU.vista();
    if (!store::iguales(idpu, "TOEF")) {
        input::registra_err({msj::kErrorRedimensionado});
        input::registra_err({msj::kSoloElementosFinitos, store::recorta(idpu)});
        return store::ERRIRR("MREDIM");
    }
    std::int32_t n = 0;
    double x = 0.0;
    store::Texto<4> w;
    if (!consulta_restriccion(1, 0, "A_IM", n, x, w) || !entero_variables(0, "NVPA", n))
        return store::ERRIRR("MREDIM");
    if (n < 1) {
        return store::avisos_lineas(
            "ATENCION", {msj::kAvisoMredim, msj::kSinVariablesPropiedad, msj::kAsociadasActivas}, 80);
    }
    // The growth steps properties through their catalogue ranges (CONDIS gives them when the model
    // loads) for stresses, buckling and slenderness: without ranges, or with displacement restrictions it
    // cannot make good, the resizing is refused before it changes the design.
    if (!store::EXISTE_B(design::kGamaPropiedad)) {
        return store::avisos_lineas(
            "ATENCION", {msj::kAvisoMredim, msj::kSinGamasCatalogo, msj::kRedimensionadoNoValidoAviso}, 80);
    }
    std::int32_t nrd = 0;
    if (store::LECMDE(problema::kNumRD, nrd) != 0) return store::ERRIRR("MREDIM");
    if (nrd > 0) {
        return store::avisos_lineas(
            "ATENCION",
            {msj::kAvisoMredim, fileio::texto_libre({msj::kHay, nrd, msj::kRestriccionesDesplazamiento}),
             msj::kRedimensionadoNoValidoAviso},
            80);
    }
    const std::int32_t iteropt = contadores.ITEROPT;
    contadores.ITEROPT = 0;
    MTRSVO();
    if (iestado != 0) return;
    M_VDISC(1);
    if (iestado != 0) return;
    if (store::COPIMD(catalogues::kVariablesDiseno, kDisenoGuardado) != 0) return store::ERRIRR("MREDIM");
    if (evalua_primero != 0) {
        M_FUNCS(1);
        evalua({"IMPR"});
        if (iestado != 0) return;
        if (redibuja_cada != 0 && redibuja_etiquetado("REDI", "MREDIM") != 0) return;
    }
    // The end of the run: the restriction queries closed, continuous laws again, ITEROPT restored.
    const auto termina = [&] {
        if (!consulta_restriccion(1, 0, "C_IM", n, x, w) ||
            store::ESCMDL(design::kPerfilesDiscretos, false) != 0)
            store::ERRIRR("MREDIM");
        contadores.ITEROPT = iteropt;
    };
    Lista oiao;
    double mejor = 0.0;
    bool primera = true, ultima = false;
    while (!ultima) {
        // Resizing iterations until the design of a pass is feasible.
        std::int32_t violado = 1, violado_contado = 0;
        double minimo = 0.0;
        while (violado != 0) {
            if (contadores.ITEROPT >= kIteracionesMaximas) {
                store::AVISOS("ATENCION", msj::kMaximoRedimensionados);
                termina();
                store::estado_general.IESTADO = 1;
                return;
            }
            ++contadores.ITEROPT;
            std::int32_t cambio = 0;
            MPROPS_V(cambio, 1);
            if (iestado != 0) return;
            do {
                if (lee_lista(kOrdenesEvaluacion, oiao) != 0 || oiao.size() < 3)
                    return store::ERRIRR("MREDIM");
                oiao[0] = "FUNV";
                oiao[1] = "RESV";
                oiao[2] = "BORR";
                if (escribe_lista(kOrdenesEvaluacion, oiao) != 0) return store::ERRIRR("MREDIM");
                if (OPER_SUB() != 0 || MRESTI("RESD") != 0) return;
                OintAO();
                if (iestado != 0) return;
                MPROPS_V(cambio, 0);
                if (iestado != 0) return;
            } while (cambio == 1);
            M_FUNCS(0);
            if (iestado != 0 || MREVRE(violado, violado_contado, minimo) != 0) return;
            if (violado != 0 && redibuja_cada != 0 && redibuja_etiquetado("REDI", "MREDIM") != 0) return;
        }
        // A feasible design: compared with the best of the run.
        double f = 0.0;
        if (store::LECMDD(kValorObjetivo, f) != 0) return store::ERRIRR("MREDIM");
        if (primera || f < mejor) {
            mejor = f;
            if (store::COPIMD(catalogues::kVariablesDiseno, kDisenoGuardado) != 0)
                return store::ERRIRR("MREDIM");
        } else if (f > mejor) {
            if (store::COPIMD(kDisenoGuardado, catalogues::kVariablesDiseno) != 0)
                return store::ERRIRR("MREDIM");
            design::MTRSDX(catalogues::kVariablesDiseno, design::kVariablesOptimizador);
            M_FUNCS(0);
            if (iestado != 0) return;
            if (redibuja_mejor != 0 && redibuja_etiquetado("REDI", "MREDIM") != 0) return;
            break;
        } else {
            ultima = true;
        }
        primera = false;
        if (redibuja_cada != 0 || (redibuja_mejor != 0 && ultima)) {
            if (redibuja_etiquetado("REDI", "MREDIM") != 0) return;
            tabla_perfiles(contadores.ITEROPT);
            if (iestado != 0) return;
        }
    }
    termina();
}

}  // namespace control
