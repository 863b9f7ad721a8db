// optimisation/control/sensibilidades_optimo.cpp: the optimum sensitivities. MP_ESOP estimates how the
// optimum of the design problem moves with a parameter of the problem (the rate of the optimal objective, of
// every optimal design variable and of every restriction value at the optimum) by forward (SOPDFF) or
// central (SOPDFC) differences over complete automatic optimisation runs; INSOPD exchanges the parameter
// with the problem. No menu command runs it (the driver reports optimum sensitivities as not included).
// Calls the automatic optimisation its caller hands it (the optimisers' MP_OPTIM "AUTO"), the exchange of
// ServiciosSensibilidadOptimo, the store and the message routines.
// Store: reads OSOP (shared), ICPD, ACC, EPSO; reads and puts back VOPT, VDIS, FOBJ, REST; creates or reuses
// PSOP, SFOP, SVDP, SREP; X0, D0, R0 while it runs; IMRD and IMRO (shared) set to 0 and put back.
// Blocks: ControlProblema.IDPU, Ficheros (IUSAL, IUERR), IESTADO.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"

namespace control {

ServiciosSensibilidadOptimo servicios_sensibilidad_optimo;

void reinicia_servicios_sensibilidad_optimo() {
    servicios_sensibilidad_optimo = ServiciosSensibilidadOptimo{};
}

namespace {

namespace msj = mensaje_heuristicos;

// The state an optimisation run leaves: optimiser and design variables, objective, restriction values.
struct Optimo {
    std::vector<double> VOPT, VDIS, REST;
    double FOBJ = 0.0;
};

template <typename T>
std::vector<T> lee(std::string_view nombre) {
    const auto v = store::vista<const T>(nombre);
    return {v.begin(), v.end()};
}

Optimo lee_optimo() {
    return {lee<double>(design::kVariablesOptimizador), lee<double>(catalogues::kVariablesDiseno),
            lee<double>(kValoresRestricciones), store::vista<const double>(kValorObjetivo)[0]};
}

// The state put back (arrays of the same sizes, as a run leaves them); 1 after ERRIRR(rutina).
int pon_optimo(const Optimo& o, std::string_view rutina) {
    if (store::ESCMDD_A(design::kVariablesOptimizador, o.VOPT) != 0 ||
        store::ESCMDD_A(catalogues::kVariablesDiseno, o.VDIS) != 0 ||
        store::ESCMDD_A(kValoresRestricciones, o.REST) != 0 || store::ESCMDD(kValorObjetivo, o.FOBJ) != 0)
        return irrecuperable(rutina);
    return 0;
}

// The saved copies X0, D0, R0 of the base state, kept in the store while the family runs.
int guarda_base(const Optimo& o, std::string_view rutina) {
    std::vector<double> r0(store::vista<const double>(kRestriccionesBase).size(), 0.0);
    std::copy_n(o.REST.begin(), std::min(r0.size(), o.REST.size()), r0.begin());
    if (store::ESCMDD_A(kVariablesBase, o.VOPT) != 0 || store::ESCMDD_A(kDisenoBase, o.VDIS) != 0 ||
        store::ESCMDD_A(kRestriccionesBase, r0) != 0)
        return irrecuperable(rutina);
    return 0;
}

// The automatic optimisation run; false when it failed.
bool optimiza(const OptimizacionAutomatica& optimizacion) {
    std::int32_t estado = 0;
    optimizacion(estado);
    return estado == 0;
}

// One perturbed run: PSOP = p + d handed to the problem, the run, PSOP = p handed back; the optimum
// reached in `o`. false when the run failed (the problem keeps p + d, as the Part leaves it).
bool corrida(const OptimizacionAutomatica& optimizacion, double p, double d, Optimo& o) {
    std::vector<double> psop{p + d};
    INSOPD("P=VP", psop);
    if (store::estado_general.IESTADO != 0 || !optimiza(optimizacion)) return false;
    o = lee_optimo();
    psop[0] = p;
    INSOPD("P=VP", psop);
    return true;
}

// The parameter value the problem holds.
double parametro() {
    std::vector<double> psop{store::vista<const double>(kParametrosOptimo)[0]};
    INSOPD("VP=P", psop);
    return psop[0];
}

// The rates into SFOP, SVDP, SREP (parameter 1 of 1).
void escribe_tasas(double sf, const std::vector<double>& svdp, const std::vector<double>& srep) {
    store::vista<double>(kSensibilidadObjetivo)[0] = sf;
    const auto v = store::vista<double>(kSensibilidadVariables);
    std::copy_n(svdp.begin(), std::min(v.size(), svdp.size()), v.begin());
    const auto r = store::vista<double>(kSensibilidadRestricciones);
    std::copy_n(srep.begin(), std::min(r.size(), srep.size()), r.begin());
}

// The difference quotient of two lists: (a - b) / h.
std::vector<double> cociente(const std::vector<double>& a, const std::vector<double>& b, double h) {
    std::vector<double> q(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < q.size(); ++i) q[i] = (a[i] - b[i]) / h;
    return q;
}

// The report on the listing.
void informe(const Lista& osop, int nvd, int nrest) {
    int lineas = 0;
    if (store::ficheros.IUSAL > 0) store::CABPAG(store::ficheros.IUSAL, lineas, 0);
    escribe_rst("");
    escribe_rst("");
    escribe_rst(std::string(4, ' ') + std::string(msj::kSensibilidadesOptimo));
    escribe_rst(std::string(4, ' ') + std::string(25, '='));
    escribe_rst("");
    const auto bloque = [](std::string_view titulo, std::span<const double> filas, int nfilas) {
        escribe_rst("");
        escribe_rst(std::string(4, ' ') + std::string(titulo));
        escribe_rst("");
        const int npar = nfilas > 0 ? static_cast<int>(filas.size()) / nfilas : 0;
        for (int i = 0; i < nfilas; ++i) {
            std::string r(5, ' ');
            for (int k = 0; k < npar; ++k) {
                if (k > 0 && k % 4 == 0) {
                    escribe_rst(r);
                    r.assign(5, ' ');
                }
                r += fileio::edita_e(filas[static_cast<std::size_t>(i + k * nfilas)], 18, 10);
            }
            escribe_rst(r);
        }
    };
    const auto palabra = [&](std::size_t i) { return i < osop.size() ? osop[i] : store::Texto<4>{}; };
    if (palabra(2) == "IMPF")
        bloque(msj::kSensibilidadesObjetivo, store::vista<const double>(kSensibilidadObjetivo), 1);
    if (palabra(3) == "IMPV")
        bloque(msj::kSensibilidadesVariables, store::vista<const double>(kSensibilidadVariables), nvd);
    if (palabra(4) == "IMPR")
        bloque(msj::kSensibilidadesRestricciones, store::vista<const double>(kSensibilidadRestricciones),
               nrest);
}

// The relative step: EPSO, or when EPSO <= 0 sqrt(ACC) for forward and cbrt(ACC) for central differences;
// 1 after ERRIRR(rutina).
int paso_relativo(bool central, std::string_view rutina, double& eps) {
    double acc = 0.0;
    if (store::LECMDD(problema::kPerturbacionOptimo, eps) != 0 ||
        store::LECMDD(problema::kTolerancia, acc) != 0)
        return irrecuperable(rutina);
    if (eps <= 0.0) eps = central ? std::cbrt(std::fabs(acc)) : std::sqrt(std::fabs(acc));
    return 0;
}

// A shared order flag (IMRD, IMRO); 1 when it cannot be read.
int bandera(std::string_view nombre, std::int32_t& v) { return store::LECMDE(nombre, v); }

}  // namespace

// INSOPD = INtercambio de parametros de Sensibilidades del OPtimo: the parameter between the family and the
// problem (one parameter).
//   modo [in]     "INIP" prepares the exchange, "VP=P" the problem's value into PSOP(1), "P=VP" PSOP(1)
//                 handed to the problem
//   PSOP [in,out] the parameter values (1)
// Blocks:  ControlProblema.IDPU; IESTADO through ERRIRR "INSOPD" (a problem with no exchange whose identifier
//          is none of "BAR3", "COL1", "TEST", "CIM...": " **ERROR**", " Problema " IDPU " no existe").
// Notes:   a problem names its parameter through ServiciosSensibilidadOptimo.intercambio; without it the
//          accepted problems exchange nothing (the perturbed runs repeat the base optimum).
void INSOPD(std::string_view modo, std::span<double> PSOP) {
    ServiciosSensibilidadOptimo& s = servicios_sensibilidad_optimo;
    if (s.intercambio) return s.intercambio(modo, PSOP);
    const std::string_view id = store::control_problema.IDPU.vista();
    if (store::iguales(id, "BAR3") || store::iguales(id, "COL1") || store::iguales(id, "TEST") ||
        id.starts_with("CIM"))
        return;
    input::registra_err({msj::kErrorSensibilidad});
    input::registra_err({msj::kProblema, store::recorta(id), msj::kNoExiste});
    store::ERRIRR("INSOPD");
}

// SOPDFF = Sensibilidades del OPtimo por Diferencias Finitas hacia adelante: one base run and one run at
// p + h, h = max(1, |p|) eps, eps = EPSO or sqrt(ACC) when EPSO <= 0; the rates into SFOP, SVDP, SREP and
// the base optimum put back. A failed run ends the routine with nothing computed (the state it left).
void SOPDFF(const OptimizacionAutomatica& optimizacion) {
    double eps = 0.0;
    if (paso_relativo(false, "SOPDFF", eps) != 0) return;
    if (!optimiza(optimizacion)) return;
    const Optimo base = lee_optimo();
    if (guarda_base(base, "SOPDFF") != 0) return;
    const double p = parametro();
    const double h = std::max(1.0, std::fabs(p)) * eps;
    Optimo o;
    if (!corrida(optimizacion, p, h, o)) return;
    escribe_tasas((o.FOBJ - base.FOBJ) / h, cociente(o.VDIS, base.VDIS, h), cociente(o.REST, base.REST, h));
    static_cast<void>(pon_optimo(base, "SOPDFF"));
}

// SOPDFC = Sensibilidades del OPtimo por Diferencias finitas Centrales: runs at p + h and p - h from the
// current state (no base run), h = max(1, |p|) eps, eps = EPSO or ACC^(1/3) when EPSO <= 0; the rates into
// SFOP, SVDP, SREP and the state put back.
void SOPDFC(const OptimizacionAutomatica& optimizacion) {
    double eps = 0.0;
    if (paso_relativo(true, "SOPDFC", eps) != 0) return;
    const Optimo base = lee_optimo();
    if (guarda_base(base, "SOPDFC") != 0) return;
    const double p = parametro();
    const double h = std::max(1.0, std::fabs(p)) * eps;
    Optimo mas, menos;
    if (!corrida(optimizacion, p, h, mas) || !corrida(optimizacion, p, -h, menos)) return;
    escribe_tasas((mas.FOBJ - menos.FOBJ) / (2.0 * h), cociente(mas.VDIS, menos.VDIS, 2.0 * h),
                  cociente(mas.REST, menos.REST, 2.0 * h));
    static_cast<void>(pon_optimo(base, "SOPDFC"));
}

// MP_ESOP = Modulo de Programacion: Estudio de Sensibilidades del OPtimo: the rates of the optimum with
// respect to the problem's parameter by the method of OSOP(2) ("DFF" forward, "DFC" central differences),
// then the report "SENSIBILIDADES DEL OPTIMO" on the listing with the parts OSOP(3..5) ask for ("IMPF",
// "IMPV", "IMPR").
// Store:   PSOP, SFOP, SVDP (NVD), SREP (max(NREST, 1)) created when PSOP does not exist, reused
//          otherwise, and left; X0, D0, R0 created and deleted; IMRD and IMRO 0 during the runs.
// Blocks:  IESTADO through ERRIRR "MP_ESOP" (an array missing or not made; a method other than "DFF" and
//          "DFC": " Tipo de sensibilidades del óptimo *" word "* no válido", " Tipos válidos: DFF y DFC" in
//          the errors file, no report, nothing deleted) and those of the workers and INSOPD.
void MP_ESOP(const OptimizacionAutomatica& optimizacion) {
    Lista osop;
    Cuentas c;
    std::int32_t imrd = 0, imro = 0;
    if (lee_lista(problema::kOrdenesSensibilidad, osop) != 0 || osop.size() < 2 ||
        lee_cuentas(c, false) != 0 || bandera(kOrdenImpresionDiseno, imrd) != 0 ||
        bandera(kOrdenImpresion, imro) != 0)
        return store::ERRIRR("MP_ESOP");
    for (const std::string_view n :
         {std::string_view(design::kVariablesOptimizador), std::string_view(catalogues::kVariablesDiseno),
          std::string_view(kValorObjetivo), std::string_view(kValoresRestricciones)})
        if (!store::EXISTE_B(n)) return store::ERRIRR("MP_ESOP");
    if (store::ESCMDE(kOrdenImpresionDiseno, 0) != 0 || store::ESCMDE(kOrdenImpresion, 0) != 0)
        return store::ERRIRR("MP_ESOP");
    std::vector<double> psop{0.0};
    INSOPD("INIP", psop);
    const int nvd = std::max(c.nvd, 1), nrest = std::max(c.nrest, 1);
    const int nvopt = static_cast<int>(store::vista<const double>(design::kVariablesOptimizador).size());
    int posicion = 0;
    if (!store::EXISTE_B(kParametrosOptimo) &&
        (store::CREA_C(kParametrosOptimo, "D", 1, 1, 1, posicion) != 0 ||
         store::CREA_C(kSensibilidadObjetivo, "D", 1, 1, 1, posicion) != 0 ||
         store::CREA_C(kSensibilidadVariables, "D", nvd, 1, 1, posicion) != 0 ||
         store::CREA_C(kSensibilidadRestricciones, "D", nrest, 1, 1, posicion) != 0))
        return store::ERRIRR("MP_ESOP");
    if (store::CREA_C(kVariablesBase, "D", std::max(nvopt, 1), 1, 1, posicion) != 0 ||
        store::CREA_C(kDisenoBase, "D", nvd, 1, 1, posicion) != 0 ||
        store::CREA_C(kRestriccionesBase, "D", nrest, 1, 1, posicion) != 0)
        return store::ERRIRR("MP_ESOP");
    const store::Texto<4>& metodo = osop[1];
    if (metodo == "DFC") {
        SOPDFC(optimizacion);
    } else if (metodo == "DFF") {
        SOPDFF(optimizacion);
    } else {
        input::registra_err({msj::kTipoSensibilidades, metodo.recortado(), msj::kNoValidoTipo});
        input::registra_err({msj::kTiposValidos});
        return store::ERRIRR("MP_ESOP");
    }
    informe(osop, c.nvd, c.nrest);
    if (store::ESCMDE(kOrdenImpresionDiseno, imrd) != 0 || store::ESCMDE(kOrdenImpresion, imro) != 0 ||
        store::BORRA(kRestriccionesBase) != 0 || store::BORRA(kDisenoBase) != 0 ||
        store::BORRA(kVariablesBase) != 0)
        store::ERRIRR("MP_ESOP");
}

}  // namespace control
