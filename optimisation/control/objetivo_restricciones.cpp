// optimisation/control/objetivo_restricciones.cpp: the step after an analysis of the current design
// (OintAO): the operation words of OIAO, the objective FOBJ(1) by its kind (FOBVPC's element sums, or the
// concrete cost FOBJ_H) and the restriction pass (query series opened, macro-element lengths, bolt counts
// at the first pass, ERESTS, series closed). Called by the evaluation step and the resizing method; calls
// the model, results, buckling and restriction queries, the member checks and the CPU phase timer.
// Store: reads OIAO, TFUN, TCOS, COST, NREST and the counts, NMEP, NCD, LMEP, LTOR, LASCE, NORMA; writes
// FOBJ, OIAO ("BORR"), LTOR and, through ERESTS and MTORNIL, REST, I_REST, IRLL, NTOR, DTOR, EPER, BPER.
#include <array>
#include <string>
#include <vector>

#include "analysis/results/resultados.h"
#include "checks/checks.h"
#include "input/archivos_texto.h"
#include "model/cargas.h"
#include "model/consultas.h"
#include "optimisation/control/control.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {

namespace msj = mensaje_control;

constexpr std::string_view kLibre = "****";
constexpr std::int32_t kInterrupcion = 10;  // state word of a run the user asked to stop

// The operations asked in OIAO.
struct Operaciones {
    bool objetivo = false, restricciones = false, borrar = false;
};

// Step 1: the operation words; 1 when nothing is to be computed (reported).
int lee_operaciones(Operaciones& op) {
    int n = 0, nc = 0;
    if (!dimensiones(kOrdenesEvaluacion, n, nc)) {
        store::ERRIRR("OintAO");
        return 1;
    }
    const auto oiao = store::vista<store::Texto<4>>(kOrdenesEvaluacion);
    bool alguna = false, completa = true;
    for (int i = 0; i < n && i < static_cast<int>(oiao.size()); ++i) {
        const store::Texto<4>& w = oiao[static_cast<std::size_t>(i)];
        if (w == kLibre) continue;
        alguna = true;
        if (w == "FUNV" || w == "FUND") {
            op.objetivo = true;
        } else if (w == "RESV" || w == "RESD") {
            op.restricciones = true;
        } else if (w == "BORR") {
            op.borrar = true;
        } else {
            input::registra_err({msj::kErrorCorto});
            input::registra_err({msj::kOperacionAst, w.vista(), msj::kNoDefinida});
            store::ERRIRR("OintAO");
            completa = false;
            break;
        }
    }
    if (!alguna) {
        input::registra_err({msj::kErrorCorto});
        input::registra_err({msj::kNingunaOperacion});
        store::ERRIRR("OintAO");
        return 1;
    }
    if (completa && op.borrar)
        for (int i = 0; i < n && i < static_cast<int>(oiao.size()); ++i)
            oiao[static_cast<std::size_t>(i)] = kLibre;
    return 0;
}

// Step 2: the objective by its kind into FOBJ(1).
void objetivo() {
    store::Texto<4> tfun;
    if (!store::EXISTE_B(problema::kTipoObjetivo) ||
        store::LECMDA(problema::kTipoObjetivo, tfun.datos()) != 0 || !store::EXISTE_B(kValorObjetivo)) {
        store::ERRIRR("MFOBJ");
        return;
    }
    if (tfun == "COSH") {
        checks::FOBJ_H();
        return;
    }
    constexpr std::array<std::string_view, 6> kSumas{"LONG", "SUPE", "VOLU", "PESO", "COST", "COSC"};
    if (std::ranges::none_of(kSumas, [&](std::string_view k) { return tfun == k; })) {
        input::registra_err({msj::kErrorCorto});
        input::registra_err({msj::kFuncionObjetivoAst, tfun.vista(), msj::kNoValidaAst});
        store::ERRIRR("MFOBJ");
        return;
    }
    const bool coste = tfun == "COST" || tfun == "COSC";
    std::vector<store::Texto<4>> tcos;
    std::vector<float> cost;
    if (coste) {
        if (!store::EXISTE_B(problema::kBaseCoste) || !store::EXISTE_B(problema::kFactorCoste)) {
            store::ERRIRR("MFOBJ");
            return;
        }
        const auto t = store::vista<const store::Texto<4>>(problema::kBaseCoste);
        const auto c = store::vista<const float>(problema::kFactorCoste);
        tcos.assign(t.begin(), t.end());
        cost.assign(c.begin(), c.end());
    }
    double valor = 0.0;
    if (FOBVPC(tcos, cost, tfun.vista(), valor) != 0) return;
    store::vista<double>(kValorObjetivo)[0] = valor;
    if (tfun == "COSC") {
        input::registra_err({msj::kErrorCorto});
        input::registra_err({msj::kCoscNoImplementada});
        store::ERRIRR("MFOBJ");
    }
}

// A logical scalar that may be missing (false then); false in ok when it exists and cannot be read.
bool logico_opcional(std::string_view nombre, bool& ok) {
    bool v = false;
    if (store::EXISTE_B(nombre) && store::LECMDL(nombre, v) != 0) ok = false;
    return v;
}

// Step 4: the restriction pass.
void pase_restricciones() {
    store::TIEMPOSCPU("MRESTS  ");
    bool ok = serie_consultas("A_IM");
    CuentasRestricciones c;
    const std::array<std::pair<const store::Nombre*, int*>, 7> cuentas{
        {{&problema::kNumRestricciones, &c.nrest},
         {&problema::kNumRT, &c.nrt},
         {&problema::kNumRE, &c.nre},
         {&problema::kNumRD, &c.nrd},
         {&problema::kNumRPG, &c.nrpg},
         {&problema::kNumRPL, &c.nrpl},
         {&problema::kNumREG, &c.nreg}}};
    for (const auto& [nombre, destino] : cuentas) {
        std::int32_t v = 0;
        if (!ok || store::LECMDE(*nombre, v) != 0) {
            ok = false;
            break;
        }
        *destino = v;
    }
    // a problem whose data did not come from a model file (a user frame) has no mesh restriction
    if (ok && store::EXISTE_B(problema::kNumRM)) ok = store::LECMDE(problema::kNumRM, c.nrm) == 0;
    ok = ok && store::EXISTE_B(problema::kTablaRestricciones) && store::EXISTE_B(kValoresRestricciones) &&
         longitudes_macroelementos();
    if (ok && logico_opcional(kComprobacionTornillos, ok) && ok) {
        MTORNIL();
        ok = store::ESCMDL(kComprobacionTornillos, false) == 0;
    } else if (ok && logico_opcional(kComprobacionAcero, ok) && ok) {
        PERFILES_TORNILLOS();
    }
    const bool lasce = ok && logico_opcional(kComprobacionAcero, ok);
    store::Texto<8> norma;
    ok = ok && store::EXISTE_B(problema::kNorma) && store::LECMDA(problema::kNorma, norma.datos()) == 0;
    if (ok) ERESTS(c, lasce, norma.vista());
    ok = serie_consultas("C_IM") && ok;
    store::TIEMPOSCPU("MRESTS  ");
    if (!ok) store::ERRIRR("MRESTS");
}

}  // namespace

// Step 4.2 and 4.8: the query series opened ("A_IM") or closed ("C_IM") in one fixed order; false when
// a service failed.
bool serie_consultas(std::string_view orden) {
    std::int32_t n = 0;
    double x = 0.0;
    store::Texto<4> w;
    std::array<std::int32_t, 1> e{};
    std::array<double, 6> r{};
    std::array<store::Texto<4>, 1> t{};
    bool ok = checks::Inf_Pandeo(0, orden, n, x, w) == 0;
    ok = model::Inf_elems(0, orden, e, r, t) == 0 && ok;
    ok = analysis::inf_esfs(0, 0, orden, n, r) == 0 && ok;
    ok = analysis::inf_desp(0, 0, orden, n, r) == 0 && ok;
    return problema::inf_rests(0, 0, orden, n, x, w) == 0 && ok;
}

// Step 4.4: macro-element lengths recomputed when the design moves nodes or they were never computed.
bool longitudes_macroelementos() {
    std::int32_t nmep = 0, ncd = 0;
    if (!store::EXISTE_B(model::kNmep)) return true;
    if (store::LECMDE(model::kNmep, nmep) != 0) return false;
    if (nmep < 1) return true;
    if (store::LECMDE(checks::kNcd, ncd) != 0 || !store::EXISTE_B(model::kLmep)) return false;
    if (ncd >= 1 || store::vista<const double>(model::kLmep)[0] == 0.0) model::mLongsMacroElementosPandeo();
    return true;
}

// OintAO = Optimizacion: INTerfase Analisis/Optimizacion: the objective and restriction values of the
// design just analysed, by the operations of OIAO.
// Store:   reads OIAO (any slots "****"; "FUNV"/"FUND" objective, "RESV"/"RESD" restrictions, "BORR"
//          every slot to "****" before computing); writes FOBJ(1) and the restriction slots (ERESTS), LTOR
//          false after the bolt counts of the first pass (MTORNIL). May move arrays.
// Blocks:  IESTADO 1 after any failure (ERRIRR "OintAO", "MFOBJ", "FOBVPC", "MRESTS", ...); a state word of
//          10 after the objective skips the restrictions.
// Notes:   an unknown word is reported and ends the scan: the operations before it are done, OIAO is
//          not cleared. No operation at all is reported and nothing is computed.
void OintAO() {
    Operaciones op;
    if (lee_operaciones(op) != 0) return;
    if (op.objetivo) objetivo();
    if (store::estado_general.IESTADO == kInterrupcion) return;
    if (op.restricciones) pase_restricciones();
}

// FOBVPC = Funcion OBjetivo: Valor Por Componentes: the element sum of an objective kind.
//   TCOS, COST [in] cost basis and factor of each property set (cost kinds only; else may be empty)
//   TFUN       [in] "PESO" sum A L rho, "VOLU" A L, "LONG" L, "SUPE" A, "COST"/"COSC" by TCOS(k):
//                   "CPUL" L c, "CPUS" A c, "CPUV" A L c, "CPUP" A L rho c. Bars: L length, A area;
//                   plane elements: A their area ("LONG"), L their thickness ("ESPB")
//   valor      [out] the sum, accumulated in element order in double precision
// Returns: 0 done; 1 an element kind other than BNAE, BNRE, EPTP, EPDP, a cost basis other than the four,
//          a set without cost data, another kind or a failing query (errors file, ERRIRR "FOBVPC"; valor
//          unchanged).
int FOBVPC(std::span<const store::Texto<4>> TCOS, std::span<const float> COST, std::string_view TFUN,
           double& valor) {
    auto falla = [] {
        store::ERRIRR("FOBVPC");
        return 1;
    };
    const store::Texto<4> tipo{TFUN};
    constexpr std::array<std::string_view, 6> kTipos{"PESO", "VOLU", "LONG", "SUPE", "COST", "COSC"};
    if (std::ranges::none_of(kTipos, [&](std::string_view k) { return tipo == k; })) {
        input::registra_err({msj::kErrorAsteriscos});
        input::registra_err({msj::kFuncionObjetivo, tipo.vista(), msj::kNoValidaSin});
        return falla();
    }
    std::int32_t ne = 0;
    if (!entero_modelo("NE  ", ne)) return falla();
    double suma = 0.0;
    for (int e = 1; e <= ne; ++e) {
        store::Texto<4> clase;
        double L = 0.0, A = 0.0, rho = 0.0;
        std::int32_t k = 0;
        if (!texto_elemento(e, "TIPA", clase)) return falla();
        if (clase == "BNAE" || clase == "BNRE") {
            if (!real_elemento(e, "LONG", L) || !real_elemento(e, "A   ", A)) return falla();
        } else if (clase == "EPTP" || clase == "EPDP") {
            if (!real_elemento(e, "LONG", A) || !real_elemento(e, "ESPB", L)) return falla();
        } else {
            input::registra_err({msj::kErrorFobvpc});
            input::registra_err({msj::kTipoElementoAst, clase.vista(), msj::kNoValidoTilde});
            return falla();
        }
        if (!entero_elemento(e, "KPG ", k) || !real_elemento(e, "Rho ", rho)) return falla();
        if (tipo == "PESO") {
            suma += A * L * rho;
        } else if (tipo == "VOLU") {
            suma += A * L;
        } else if (tipo == "LONG") {
            suma += L;
        } else if (tipo == "SUPE") {
            suma += A;
        } else {
            if (k < 1 || k > static_cast<int>(std::min(TCOS.size(), COST.size()))) return falla();
            const auto i = static_cast<std::size_t>(k - 1);
            const double c = static_cast<double>(COST[i]);
            const store::Texto<4>& base = TCOS[i];
            if (base == "CPUL") {
                suma += L * c;
            } else if (base == "CPUS") {
                suma += A * c;
            } else if (base == "CPUV") {
                suma += A * L * c;
            } else if (base == "CPUP") {
                suma += A * L * rho * c;
            } else {
                input::registra_err({msj::kErrorAsteriscos});
                input::registra_err({msj::kFactorCoste, base.vista(), msj::kNoValidoEspacio});
                return falla();
            }
        }
    }
    valor = suma;
    return 0;
}

}  // namespace control
