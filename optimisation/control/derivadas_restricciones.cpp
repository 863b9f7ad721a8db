// optimisation/control/derivadas_restricciones.cpp: the analytic derivatives of the derivable restrictions
// (MDERAR, worker EDERAR): the direct or the adjoint method chosen by the number of solutions with the
// factorisation kept by the last analysis, the gradients (MDPGDU) and pseudo-loads (MDFGDX) on job files,
// the explicit part (MDPGDX), the solutions (MSENSI) and their accumulation into DRES. Called by MDEREF;
// calls the file manager, platform/fileio and the analysis engine's sensitivity solve. Store: reads ODER,
// ICPD, ICON, the model sizes; writes DRES and IDRES; the job files "DGDU", "DFDX", "DUDX", "KIDG".
#include <algorithm>
#include <array>
#include <vector>

#include "analysis/solucion.h"
#include "input/archivos_texto.h"
#include "model/consultas.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {

namespace msj = mensaje_sensibilidad;

constexpr std::array<std::string_view, 4> kArchivos{kArchivoDgdu, kArchivoDfdx, kArchivoDudx, kArchivoKidg};

// One record read back: its header and vector; the read status.
struct Registro {
    std::array<std::int32_t, 3> cabecera{};
    std::vector<double> v;
    int lee(int unidad) {
        return fileio::lee_sin_formato(
            unidad, {std::as_writable_bytes(std::span(cabecera)), std::as_writable_bytes(std::span(v))});
    }
};

// What the accumulation reports when a record cannot be read or does not match.
struct Informe {
    bool directo = false;
    int ivdis = 0, ihc = 0, irest = 0, ira = 0, nra = 0;
    std::array<std::int32_t, 3> ultimo{};  // the last restriction record read
};

void error_lectura(const Informe& x, std::string_view etiqueta, int estado) {
    input::registra_err({msj::kErrorCorto});
    input::registra_err({msj::kEnArchivo, etiqueta, "*"});
    input::registra_err({msj::kIostat, estado});
    input::registra_err({msj::kLnorm, x.directo ? "T" : "F", msj::kLadju, x.directo ? "F" : "T"});
    input::registra_err({msj::kIvdis, x.ivdis, msj::kIhc, x.ihc});
    input::registra_err({msj::kIrest, x.irest, msj::kIresta, x.ira});
    input::registra_err({msj::kKrg, x.ultimo[1], msj::kKresta, x.ultimo[2]});
    input::registra_err({msj::kNraLinea, x.nra});
    store::ERRIRR("EDERAR");
}

// EDERAR = Ejecuta las DERivadas Analiticas de Restricciones: see MDERAR. 0 done; 1 after ERRIRR.
int EDERAR(const ArchivosSensibilidad& f, std::string_view forma, const std::vector<Derivable>& lista,
           int nra, int nvd, int m, int neq, int nhc, std::vector<std::int32_t>& casos) {
    if (nra == 0) {
        registra_evd({msj::kSinActivas});
        return 0;
    }
    if (nvd == 0) {
        registra_evd({msj::kSinVariables});
        return 0;
    }
    std::ranges::fill(casos, 0);
    for (const Derivable& r : lista)
        if (r.caso >= 1 && r.caso <= nhc) casos[static_cast<std::size_t>(r.caso - 1)] = 1;
    const int nhca = static_cast<int>(std::ranges::count(casos, 1));
    bool directo = false;
    if (store::Texto<4>{forma} == "AUTO") {
        escribe_rst("");
        escribe_rst(msj::kDatos);
        escribe_rst(msj::kRayaDatos);
        registra_rst({msj::kNvdisa, nvd, msj::kNhca, nhca, msj::kNra, nra});
        directo = nhca * nvd <= nra;
    } else if (store::Texto<4>{forma} == "NORM" || store::Texto<4>{forma} == "ADJU") {
        directo = store::Texto<4>{forma} == "NORM";
    } else {
        input::registra_err({msj::kErrorCorto});
        input::registra_err({msj::kFormaErronea});
        return irrecuperable("EDERAR");
    }
    if (fileio::rebobina(f.dgdu) != 0) return irrecuperable("EDERAR");
    const int registros = MDPGDU(f.dgdu, casos);
    if (registros < 0) return 1;
    MDFGDX(f.dfdx, casos);
    if (store::estado_general.IESTADO != 0) return 1;
    MDPGDX();
    if (store::estado_general.IESTADO != 0) return 1;
    if (!(store::control_problema.PAEF == "KORV")) {
        input::registra_err({msj::kErrorPegado});
        input::registra_err({msj::kPrograma, store::control_problema.PAEF.vista(), msj::kNoValido});
        return irrecuperable("EDERAR");
    }
    {
        const store::PrefijoPrestado motor("Korv", "90  ");
        // The adjoint method solves exactly the gradient records written.
        const int st = directo ? analysis::MSENSI(f.dfdx, f.dudx, nhca * nvd)
                               : analysis::MSENSI(f.dgdu, f.kidg, registros);
        if (st != 0) return irrecuperable("EDERAR");
    }
    const int por_variable = directo ? f.dudx : f.dfdx, por_restriccion = directo ? f.dgdu : f.kidg;
    const std::string_view etiqueta_v = directo ? msj::kEtiquetaDudx : msj::kEtiquetaDfdx;
    const std::string_view etiqueta_r = directo ? msj::kEtiquetaDgdu : msj::kEtiquetaKidg;
    Registro rv{{}, std::vector<double>(static_cast<std::size_t>(neq))},
        rr{{}, std::vector<double>(static_cast<std::size_t>(neq))};
    Informe x;
    x.directo = directo, x.nra = nra;
    const auto DRES = store::vista<double>(kDerivadasRestriccionesDiseno);
    const int mm = std::max(m, 1);
    if (fileio::rebobina(por_variable) != 0) return irrecuperable("EDERAR");
    for (int v = 1; v <= nvd; ++v) {
        x.ivdis = v;
        if (fileio::rebobina(por_restriccion) != 0) return irrecuperable("EDERAR");
        for (int caso = 1; caso <= nhc; ++caso) {
            if (casos[static_cast<std::size_t>(caso - 1)] == 0) continue;
            x.ihc = caso;
            if (const int st = rv.lee(por_variable); st != 0) {
                error_lectura(x, etiqueta_v, st);
                return 1;
            }
            if (rv.cabecera != std::array<std::int32_t, 3>{caso, v, v}) {
                input::registra_err({msj::kErrorCorto});
                input::registra_err({msj::kLecturaDudx});
                input::registra_err({" ivdis=", v, "  ivdisa=", v, "  ihc=", caso});
                input::registra_err({msj::kDistinta});
                input::registra_err(
                    {" kvdis=", rv.cabecera[1], "  kvo=", rv.cabecera[2], "  khc=", rv.cabecera[0]});
                return irrecuperable("EDERAR");
            }
            for (const Derivable& r : lista) {
                if (r.caso != caso) continue;
                x.irest = r.irest, x.ira = r.ira;
                if (const int st = rr.lee(por_restriccion); st != 0) {
                    error_lectura(x, etiqueta_r, st);
                    return 1;
                }
                x.ultimo = rr.cabecera;
                if (rr.cabecera != std::array<std::int32_t, 3>{caso, r.irest, r.ira}) {
                    input::registra_err({msj::kErrorCorto});
                    input::registra_err({msj::kLecturaDgdu});
                    input::registra_err({" iresta=", r.ira, "  irest=", r.irest, "  ihc=", caso});
                    input::registra_err({msj::kDistinta});
                    input::registra_err(
                        {" kresta=", rr.cabecera[2], "  krg=", rr.cabecera[1], "  khc=", rr.cabecera[0]});
                    return irrecuperable("EDERAR");
                }
                double suma = 0.0;
                for (std::size_t k = 0; k < rr.v.size(); ++k)
                    if (rr.v[k] != 0.0) suma += rr.v[k] * rv.v[k];
                DRES[ModeloBarras::ix(r.ira, v, mm)] += suma;
            }
        }
    }
    return 0;
}

}  // namespace

ArchivosSensibilidad::~ArchivosSensibilidad() {
    for (int i = 0; i < abiertos_; ++i)
        static_cast<void>(store::CIERRA(kArchivos[static_cast<std::size_t>(i)]));
}

int ArchivosSensibilidad::abre() {
    std::array<int*, 4> unidades{&dgdu, &dfdx, &dudx, &kidg};
    int existe = 0;
    if (store::EXISTF(kArchivoDgdu, existe) != 0) return 1;
    for (std::size_t i = 0; i < kArchivos.size(); ++i) {
        if ((existe == 1 ? store::ABRE(kArchivos[i], 'U', *unidades[i])
                         : store::CREAF(kArchivos[i], 'U', *unidades[i], 0)) != 0)
            return 1;
        abiertos_ = static_cast<int>(i) + 1;
    }
    return 0;
}

// MDERAR = Modulo de DERivadas Analiticas de Restricciones: DRES(IRA, v) of every derivable restriction
// (lista_derivables) = explicit part + (dg/du) (du/dx), with du/dx by the direct method (K du/dx = P, one
// solution per design variable and flagged load case) or dg/du K^-1 P by the adjoint method (one solution
// per gradient record), P = dF/dx - (dK/dx) u.
// Store:   reads ODER (3): "AUTO" (the adjoint method when it needs fewer solutions: nhca NVD > nra; its
//          counts on the listing), "NORM" direct, "ADJU" adjoint; ICPD, ICON, ACTI, I_REST; writes the rows
//          of DRES of the derivable restrictions and marks them fresh in IDRES (-1 for every variable).
// Files:   "DGDU", "DFDX", "DUDX", "KIDG" opened (created the first time) and closed on every way out.
// Blocks:  ControlProblema.PAEF ("KORV"); IESTADO through ERRIRR "MDERAR" (an array missing, a first element
//          group not "BNAE": three lines in the errors file), "EDERAR" (an unknown form word, another
//          analysis program, a record that cannot be read or whose header is not the one expected: the
//          report lines), and those of the routines called.
// Notes:   no active restriction or no design variable: a note on the evolution file, DRES unchanged.
void MDERAR() {
    Cuentas c;
    Lista oder;
    std::int32_t neq = 0, nhc = 0, n = 0;
    double x = 0.0;
    store::Texto<4> clase;
    if (lee_cuentas(c, true) != 0 || lee_lista(problema::kOrdenesDerivadas, oder) != 0 || oder.size() < 3 ||
        !entero_modelo("NEQ ", neq) || !entero_modelo("NHC ", nhc) ||
        model::inf_pc_a(0, "T_EL", n, x, clase) != 0 || !store::EXISTE_B(kDerivadasRestriccionesDiseno) ||
        !store::EXISTE_B(kEstadoDerivadasRestricciones))
        return store::ERRIRR("MDERAR");
    ArchivosSensibilidad f;
    if (f.abre() != 0) return store::ERRIRR("MDERAR");
    if (!(clase == "BNAE")) {
        input::registra_err({msj::kErrorCorto});
        input::registra_err({msj::kNoImplementadas});
        input::registra_err({msj::kParaElementos, clase.vista(), "*"});
        return store::ERRIRR("MDERAR");
    }
    if (!longitudes_macroelementos()) return store::ERRIRR("MDERAR");
    std::vector<Derivable> lista;
    int nra = 0;
    if (lista_derivables(lista, nra, "MDERAR") != 0) return;
    std::vector<std::int32_t> casos(static_cast<std::size_t>(std::max(nhc, 0)));
    if (EDERAR(f, oder[2].vista(), lista, nra, c.nvd, c.m, neq, nhc, casos) != 0 || nra == 0 || c.nvd == 0)
        return;
    const auto IDRES = store::vista<std::int32_t>(kEstadoDerivadasRestricciones);
    const int mm = std::max(c.m, 1);
    for (const Derivable& r : lista)
        for (int v = 1; v <= c.nvd; ++v) IDRES[ModeloBarras::ix(r.ira, v, mm)] = -1;
}

}  // namespace control
