// analysis/no_lineal.cpp: the non-linear driver KorvNL and its method "INCR" (KorvNLInc): a linear start,
// then levels of the load of case NEC, each brought to second-order equilibrium with the geometric
// stiffness of its element forces (on the nodes it moved, with GD "SI"); a refused level is undone and the
// step halved, the levels then bisecting the bracket of the critical load factor.
// Called by the analysis driver (KORVAN_EJEC, TIPAN "NOLI"); calls the linear start, the equilibrium of
// each level with the run's EstadoNiveles and the bracket (no_lineal_equilibrio.cpp, which calls nothing
// here), "INC1"/"INC2" (KorvNLIncV), the modules and the conversions through ModulosMotor, the store's
// whole-array operations, the progress dialog and the model redraw.
// Store: makes and deletes the run's arrays (no_lineal.h); reads and writes VCnn, DEnn, ESnn, COOR.
// Blocks: ParamsAnalisis (TIPAN written around linear passes); EstadoNoLineal (NINCR, NINCLIM, NITER,
// NITLIM, DFAC, FACACU, fccrit, PivMin, MAXITER); EstadoAuxiliar IMSAN1/IMSAN2; EstadoGeneral (IESTADO,
// MODOTRAB); EstadoAnalisis.banderas.
#include "analysis/no_lineal.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "analysis/camino.h"
#include "analysis/matrices_elementos.h"
#include "analysis/no_lineal_interno.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

GanchosNoLineal ganchos_no_lineal;

void reinicia_ganchos_no_lineal() { ganchos_no_lineal = {}; }

namespace {

namespace msj = mensaje_no_lineal;
namespace txt = estado_no_lineal_textos;

std::int32_t& iestado() { return store::estado_general.IESTADO; }

// What follows a step of the iteration.
enum class Siguiente {
    sigue,       // on with the current step
    iteracion,   // the next iteration, the next level
    resultados,  // the results of the accumulated state (then the next iteration or the end)
    final,       // the end steps
    sale_cero,   // return 0 at once (an irrecoverable error was reported)
    sale_uno,    // return 1 (a module or a copy of the element forces failed)
};

// The state of one run that is not kept in the blocks.
struct Corrida {
    NombresCaso caso;                    // VCnn, DEnn, ESnn of case NEC
    bool dialogo = false;                // the progress dialog is in use
    std::string titulo;                  // its title, 50 characters
    bool geometrica = false;             // GFA "FEST" or "MRG"
    bool desplazamientos = false;        // GD "SI": the nodes follow the accepted increments
    double nominal = 0.0;                // nominal step FACM / NINC
    Horquilla horquilla{1.0, 1.0, 0.0};  // the levels tried and the bracket of the critical factor
    bool ultimo = false;                 // the last step: the run ends after its results
    bool rechazo = false;                // a level was refused since one was tried from zero load
    bool informe = false;                // IMSAN1 was on: the run reports
    bool reintento = false;              // the level was too far to reach: the next try is the same
                                         // iteration with a shorter step (NITER unchanged)
    int barra_deformada = 0;             // the bar whose deformation reached its length at the last level
                                         // given up for it
};

Siguiente irrecuperable() {
    store::ERRIRR("KorvNLInc");
    return Siguiente::sale_cero;
}

// The title of the progress dialog by GD and GFA.
std::string titulo_dialogo() {
    const std::string_view gd = store::params_analisis.GD.vista();
    const bool geometrica = rigidez_geometrica_pedida();
    std::string_view titulo;
    if (store::iguales(gd, "SI"))
        titulo = geometrica ? msj::kTituloAmbos : msj::kTituloDesplazamientos;
    else if (store::iguales(gd, "NO"))
        titulo = geometrica ? msj::kTituloAxiales : msj::kTituloLineal;
    return store::rellena(titulo, 50);
}

// One call of the progress dialog and the user's answer. Returns true when the run must end (finish,
// cancel or any other stop); "Salir" leaves the dialog for the rest of the run.
bool termina_por_dialogo(Corrida& c, std::string_view modo) {
    if (!c.dialogo) return false;
    ganchos_no_lineal.dia_AnalisisNoLineal(modo, c.titulo);
    if (iestado() == -2) {
        iestado() = 0;
        c.dialogo = false;
    }
    return iestado() != 0;
}

// Closes the dialog while it is in use.
void cierra_dialogo(const Corrida& c) {
    if (c.dialogo) ganchos_no_lineal.dia_AnalisisNoLineal("CERRAR-C", c.titulo);
}

// "SEGUIR" while the dialog's limits let the run go on (or on the last step), else "ESPERAR".
std::string_view modo_dialogo(bool ultimo) {
    const model::EstadoNoLineal& nl = model::estado_no_lineal;
    const bool sigue = nl.NITER > 0 && nl.NITER <= nl.NITLIM && nl.NINCR <= nl.NINCLIM;
    return sigue || ultimo ? "SEGUIR" : "ESPERAR";
}

// The start of a run: the full load, the accumulated arrays (leftovers of an earlier run deleted first)
// and the initial coordinates.
Siguiente prepara_acumulados(const Corrida& c) {
    const int neq = std::max(model::estado_modelo.NEQ, 1);
    int posicion = 0;
    if (borra_existentes({kCargaTotal, kCargaAcumulada, kCargaAnterior, kDesplazamientosAcumulados,
                          kDesplazamientosAnteriores, kEsfA, kEsfuerzosAnteriores, kCoordenadasIniciales,
                          kCoordenadasAnteriores}) != 0 ||
        copia(c.caso.vc, kCargaTotal) != 0 || store::CREA_C(kCargaAcumulada, "D", neq, 1, 1, posicion) != 0 ||
        copia(kCargaAcumulada, kCargaAnterior) != 0 || copia(model::kCoor, kCoordenadasIniciales) != 0 ||
        copia(model::kCoor, kCoordenadasAnteriores) != 0 ||
        store::CREA_C(kDesplazamientosAcumulados, "D", neq, 1, 1, posicion) != 0 ||
        store::CREA_C(kDesplazamientosAnteriores, "D", neq, 1, 1, posicion) != 0)
        return irrecuperable();
    if (copia(c.caso.es, kEsfuerzosAnteriores) != 0 || copia(c.caso.es, kEsfA) != 0)
        return Siguiente::sale_uno;
    return Siguiente::sigue;
}

// The accumulated state before a level is tried, and back after a refusal.
[[nodiscard]] int guarda_estado(const Corrida& c) {
    return copia(kCargaAcumulada, kCargaAnterior) != 0 ||
                   copia(kDesplazamientosAcumulados, kDesplazamientosAnteriores) != 0 ||
                   copia(kEsfA, kEsfuerzosAnteriores) != 0 ||
                   (c.desplazamientos && copia(model::kCoor, kCoordenadasAnteriores) != 0)
               ? 1
               : 0;
}
[[nodiscard]] int repone_estado(const Corrida& c) {
    return copia(kCargaAnterior, kCargaAcumulada) != 0 ||
                   copia(kDesplazamientosAnteriores, kDesplazamientosAcumulados) != 0 ||
                   copia(kEsfuerzosAnteriores, kEsfA) != 0 ||
                   (c.desplazamientos && copia(kCoordenadasAnteriores, model::kCoor) != 0)
               ? 1
               : 0;
}

// An accepted level becomes the accumulated state: its factor, load and the nodal forces and reactions
// of its element forces.
Siguiente aceptado(Corrida& c, double nivel) {
    model::EstadoNoLineal& nl = model::estado_no_lineal;
    if (!c.rechazo) ++nl.NINCR;  // the increments of the nominal road: the dialog's limits count them
    nl.FACACU = nivel;
    c.horquilla.acepta(nivel);
    if (c.horquilla.alcanzado()) {
        nl.FACACU = store::params_analisis.FACM;
        c.ultimo = true;
    }
    if (store::MULFAMD(nivel, kCargaTotal, kCargaAcumulada) != 0) return irrecuperable();
    if (c.desplazamientos) modulos_motor.MCID_KVPK();
    int exito = 1, iavis = 0;
    if (store::CAMBIA(kEsfA, c.caso.es) != 0) return irrecuperable();
    modulos_motor.MFUNU(exito, iavis);
    if (store::CAMBIA(c.caso.es, kEsfA) != 0) return irrecuperable();
    nl.DFAC = c.horquilla.paso();
    return Siguiente::resultados;
}

// A refused level, or one too far to reach (largo): the accumulated state back, the step halved, or the
// run ends when the bracket is closed (with nothing accepted, the state of zero load).
Siguiente rechazado(Corrida& c, double nivel, bool largo, bool deformada = false) {
    model::EstadoNoLineal& nl = model::estado_no_lineal;
    c.rechazo = true;
    iestado() = 0;  // a refusal is a result of the level, not a stop of the run
    if (termina_por_dialogo(c, "SEGUIR")) return Siguiente::final;
    if (repone_estado(c) != 0) return irrecuperable();
    if (largo) {
        c.horquilla.acorta(nivel, deformada);
    } else {
        c.horquilla.rechaza(nivel);
    }
    c.reintento = largo && !c.horquilla.cerrada();
    nl.DFAC = c.horquilla.paso();
    if (c.horquilla.cerrada()) {
        c.ultimo = true;
        if (nl.NINCR == 0 && store::MULFAMD(0.0, kEsfA, kEsfA) != 0) return irrecuperable();
        return Siguiente::resultados;
    }
    if (nl.NINCR != 0) return Siguiente::resultados;
    if (!std::exchange(c.reintento, false)) ++nl.NITER;
    if (nl.NITER <= nl.MAXITER) return Siguiente::iteracion;
    cierra_dialogo(c);
    return Siguiente::final;
}

// One iteration: the next level brought to equilibrium, then accepted or refused. On the initial nodes
// the first level starts from the linear forces (ESF_A under the whole load) times the level, the others
// from the last accepted forces scaled to the level; on moved nodes from the last accepted state.
Siguiente iteracion(Corrida& c, EstadoNiveles& niveles) {
    model::EstadoNoLineal& nl = model::estado_no_lineal;
    const double nivel = c.horquilla.siguiente();
    nl.DFAC = nivel - nl.FACACU;
    if (nl.NINCR == 0) c.rechazo = false;
    store::EscBarraEstado(kPanelMotor, "TEXTO", txt::kMatrices, 0);
    if (termina_por_dialogo(c, modo_dialogo(false))) return Siguiente::final;
    if (guarda_estado(c) != 0) return irrecuperable();
    // on the initial nodes the forces are scaled to the level; on moved nodes they must belong to the
    // displacements they start from (those of the last accepted level, or none)
    const double escala =
        c.desplazamientos ? (nl.FACACU > 0.0 ? 1.0 : 0.0) : (nl.FACACU > 0.0 ? nivel / nl.FACACU : nivel);
    int iteraciones = 0;
    switch (equilibrio_nivel(niveles, c.caso, {store::params_analisis.NEC, nivel, escala, c.desplazamientos},
                             iteraciones)) {
        case Equilibrio::aceptado:
            return aceptado(c, nivel);
        case Equilibrio::rechazado:
        case Equilibrio::ensamblaje:
            return rechazado(c, nivel, false);
        case Equilibrio::largo:
            return rechazado(c, nivel, true);
        case Equilibrio::deformada:
            c.barra_deformada = niveles.barra_deformada;
            return rechazado(c, nivel, true, true);
        case Equilibrio::fallo:
            return Siguiente::sale_uno;
        case Equilibrio::irrecuperable:
            break;
    }
    return irrecuperable();
}

// The end report of a run under the dialog: the counts and what the factor reached means.
void informe_final() {
    const model::EstadoNoLineal& nl = model::estado_no_lineal;
    std::vector<std::string> lineas{
        std::string(msj::kFinalizado),
        std::string(msj::kRealizados) + fileio::edita_i(nl.NINCR, 4) + std::string(msj::kIncrementosCarga),
        std::string(msj::kTanteados) + fileio::edita_i(nl.NITER, 4) + std::string(msj::kNivelesCarga),
        linea_cuentas()};
    for (std::string& l : lineas_factor(nl.FACACU)) lineas.push_back(std::move(l));
    store::avisos_lineas("INFORMACION_NoA", std::vector<std::string_view>(lineas.begin(), lineas.end()), 80);
}

// The results of the accumulated state: the case's displacements and forces, the laws and the redraw;
// then the next iteration or the end.
Siguiente resultados(Corrida& c) {
    model::EstadoNoLineal& nl = model::estado_no_lineal;
    if (copia(kDesplazamientosAcumulados, c.caso.de) != 0 || copia(kEsfA, c.caso.es) != 0)
        return irrecuperable();
    modulos_motor.MCIR_KVPK();
    modulos_motor.CalculoLeyesEsfuerzos("Todos");
    modulos_motor.CalculoLeyesTensiones("Todos");
    estado_analisis.HAYRES = 1;  // results to show, as the linear road's law steps announce them
    redibuja_modelo();
    if (termina_por_dialogo(c, modo_dialogo(c.ultimo))) return Siguiente::final;
    if (c.ultimo) {
        if (c.dialogo) {
            // the last step: FACM or the bracket closed
            termina_corrida(c.horquilla, CausaFin::usuario, c.barra_deformada);
            informe_final();
            cierra_dialogo(c);
        }
        return Siguiente::final;
    }
    if (!std::exchange(c.reintento, false)) ++nl.NITER;
    if (nl.NITER <= nl.MAXITER) return Siguiente::iteracion;
    cierra_dialogo(c);
    return Siguiente::final;
}

// The end of a run: the initial geometry and load vector back, the accumulated results as the case's,
// fccrit.
int pasos_finales(const Corrida& c) {
    if (copia(kCoordenadasIniciales, model::kCoor) != 0 ||
        borra_existentes({kCoordenadasIniciales, c.caso.vc, kCargaAcumulada, kCargaAnterior}) != 0 ||
        store::CAMBIA(kCargaTotal, c.caso.vc) != 0 ||
        store::CAMBIA(kDesplazamientosAcumulados, c.caso.de) != 0 || store::CAMBIA(kEsfA, c.caso.es) != 0) {
        store::ERRIRR("KorvNLInc");
        return 0;
    }
    modulos_motor.MCIA_KVPK();
    modulos_motor.MCID_KVPK();
    modulos_motor.MCIR_KVPK();
    const model::EstadoNoLineal& nl = model::estado_no_lineal;
    termina_corrida(c.horquilla, nl.NITER > nl.MAXITER ? CausaFin::iteraciones : CausaFin::usuario,
                    c.barra_deformada);
    model::estado_no_lineal.fccrit = nl.FACACU;
    // without the dialog's end report, a run that stopped below FACM says why
    if (!c.dialogo && c.informe && nl.FACACU <= store::params_analisis.FACM - kHolguraFactor) {
        const std::vector<std::string> lineas = lineas_factor(nl.FACACU);
        store::avisos_lineas("SEGUIR", std::vector<std::string_view>(lineas.begin(), lineas.end()), 80);
    }
    return 0;
}

// The refusal of NINC < 1 or FACM <= 0, before anything is done.
bool parametros_validos() {
    const store::ParamsAnalisis& p = store::params_analisis;
    if (p.NINC >= 1 && p.FACM > 0.0) return true;
    std::vector<std::string> lineas{std::string(msj::kErrorParametros)};
    if (p.NINC < 1)
        lineas.push_back(std::string(msj::kIncrementos) + fileio::edita_i(p.NINC, 6) +
                         std::string(msj::kIncrementosMinimo));
    if (!(p.FACM > 0.0))
        lineas.push_back(std::string(msj::kFactorMaximo) + fileio::edita_1pe(p.FACM, 13, 5) +
                         std::string(msj::kFactorPositivo));
    store::avisos_lineas("SEGUIR", lineas, 80);
    return false;
}

}  // namespace

// KorvNLInc = KORV Non-Linear INCremental: method "INCR" on case NEC.
// Store:   VCnn, DEnn, ESnn of NEC become the initial load vector and the accumulated displacements and
//          forces; COOR is the initial geometry again; DESP_A0, ESF_A0, COOR_A0 stay. May move arrays.
// Blocks:  EstadoNoLineal (MAXITER = max(100, 10 NINC), NINCR, NITER, NINCLIM, NITLIM, DFAC, FACACU,
//          PivMin, fccrit = FACACU at the end); TIPAN written around linear passes and left "NOLI"; IMSAN1
//          and IMSAN2 off during the run; IESTADO (the dialog's answers; 0 after a halving).
// Returns: 0 the run ended (FACM reached, smallest step refused, MAXITER iterations, the user's finish
//          or cancel), or an irrecoverable error was reported (ERRIRR "KorvNLInc"); 1 a module failed
//          (mrELEMS, MCOOR_A) or the element forces or displacements could not be copied (no bars).
// Notes:   each level is the second-order equilibrium of the whole load (equilibrio_nivel), starting
//          from the linear forces of the linear start; a level is refused when the assembly leaves
//          IESTADO not 0 or the stiffness of its equilibrium has a pivot that is not positive (on the
//          first level too); the state goes back to the last accepted level and the step is halved, and
//          after a refusal the levels bisect the bracket up to the first refused one, until it is not
//          wider than TOLC x nominal step: FACACU is then within that of the critical factor of the model
//          as discretised. A level that an iterate could not reach (a non-positive pivot on the way, or
//          no convergence) is not refused: the state goes back and the step is halved, and only a level
//          within that width of the last accepted one that still cannot be reached closes the bracket
//          (fin_no_lineal says which). A job file that cannot be written or read fails the run. Without
//          geometric stiffness (GFA neither "FEST" nor "MRG") the levels are linear and the end report says
//          that no critical factor was sought. The dialog is used only in the working mode "ANAL" with its
//          hook filled; its answer "Salir" at the first wait, too, leaves it for the rest of the run.
int KorvNLInc() {
    model::EstadoNoLineal& nl = model::estado_no_lineal;
    const store::ParamsAnalisis& p = store::params_analisis;
    Corrida c;
    if (nombres_caso(p.NEC, c.caso) != 0) {
        store::ERRIRR("KorvNLInc");
        return 0;
    }
    nl.MAXITER = std::max(100, 10 * p.NINC);
    c.dialogo =
        store::estado_general.MODOTRAB == "ANAL" && static_cast<bool>(ganchos_no_lineal.dia_AnalisisNoLineal);
    if (ganchos_no_lineal.fija_caso_mostrado) ganchos_no_lineal.fija_caso_mostrado(p.NEC);
    const MensajesAnalisisApagados silencio;
    c.informe = silencio.informe();
    c.titulo = titulo_dialogo();
    c.geometrica = rigidez_geometrica_pedida();
    c.desplazamientos = store::iguales(p.GD.vista(), "SI");

    arranque_lineal();
    if (iestado() == 1) return 1;  // the linear start failed and said why (a singular stiffness, ...)
    EstadoNiveles niveles(cuentas_no_lineal);
    const PivotesCallados callados;
    switch (prepara_acumulados(c)) {
        case Siguiente::sale_cero:
            return 0;
        case Siguiente::sale_uno:
            return 1;
        default:
            break;
    }

    c.nominal = p.FACM / p.NINC;
    c.horquilla = Horquilla(c.nominal, p.FACM, p.TOLC * c.nominal);
    nl.DFAC = c.nominal;
    nl.FACACU = 0.0;
    nl.NINCR = 0;
    nl.NITER = 0;
    nl.NINCLIM = 1;
    nl.NITLIM = 1;
    Siguiente s = Siguiente::iteracion;
    if (c.dialogo) {
        ganchos_no_lineal.dia_AnalisisNoLineal("ABRIR", c.titulo);
        if (termina_por_dialogo(c, "ESPERAR")) s = Siguiente::final;
    } else if (iestado() != 0) {
        s = Siguiente::final;
    }
    nl.NITER = 1;
    while (s == Siguiente::iteracion) {
        s = iteracion(c, niveles);
        if (s == Siguiente::resultados) s = resultados(c);
    }
    if (s == Siguiente::sale_cero) return 0;
    if (s == Siguiente::sale_uno) return 1;
    return pasos_finales(c);
}

// The stress laws' warnings of a run's levels kept as one computation's: each element and cause warned
// of once in the run, summed up at its end (also when an irrecoverable error leaves it).
class AvisosLeyesDeLaCorrida {
  public:
    AvisosLeyesDeLaCorrida() { modulos_motor.AvisosLeyesCorrida(true); }
    ~AvisosLeyesDeLaCorrida() { modulos_motor.AvisosLeyesCorrida(false); }
    AvisosLeyesDeLaCorrida(const AvisosLeyesDeLaCorrida&) = delete;
    AvisosLeyesDeLaCorrida& operator=(const AvisosLeyesDeLaCorrida&) = delete;
};

// KorvNL = KORV Non-Linear: the non-linear driver, by the module flags of the driver.
//   iavis [in,out] report flag of the analysis driver, handed on to MPARIG
// Blocks:  reads EstadoAnalisis.banderas (0 numbering, 1 plan, 3 load vectors, 6 solution), ParamsAnalisis
//          (METAN, NINC, FACM); IESTADO 1 on failure.
// Notes:   with the solution flag on, NINC below 1 or FACM not above 0 is refused first (three lines at
//          most, SEGUIR, then ERRIRR "KorvNL"); a numbering that fails (its reasons written) leaves IESTADO
//          1, as in the linear road; an unknown METAN writes "** ERROR **" and "   Método de análisis *"
//          METAN "* no válido" to the errors file and ends in ERRIRR "KorvNL". A failed step or method ends
//          in ERRIRR "KorvNL" when iavis is 0; otherwise the failed-module lines name the errors file
//          (avisa_modulo_fallido) and IESTADO becomes 1 (the analysis failed).
void KorvNL(int& iavis) {
    const auto bandera = [](int b) { return estado_analisis.banderas[static_cast<std::size_t>(b)] != 0; };
    if (bandera(bandera::kSolucion) && !parametros_validos()) {
        store::ERRIRR("KorvNL");
        return;
    }
    bool fallo = false;
    if (bandera(bandera::kNumeracion)) {
        modulos_motor.MCNECU();
        // a numbering that fails has said why (a model without restraints, ...): the analysis fails
        // there as the linear road does, never as an irrecoverable error
        if (iestado() != 0) {
            if (!parada_pedida()) iestado() = 1;
            return;
        }
        modulos_motor.MCIA_KVPK();
    }
    if (!fallo && bandera(bandera::kParametros)) fallo = modulos_motor.MPARIG(iavis) == 1;
    if (!fallo && bandera(bandera::kCargas)) fallo = modulos_motor.MCVCAR() == 1;
    if (!fallo && bandera(bandera::kSolucion)) {
        reinicia_fin_no_lineal();  // nothing of an earlier run says how this one ended
        const AvisosLeyesDeLaCorrida avisos;
        const store::Texto<4>& metan = store::params_analisis.METAN;
        if (metan == "INCR") {
            fallo = KorvNLInc() == 1;
        } else if (metan == "INC1" || metan == "INC2") {
            fallo = KorvNLIncV() == 1;
        } else {
            linea_errores(msj::kError);
            linea_errores(std::string(msj::kMetodo) + std::string(metan.vista()) +
                          std::string(msj::kNoValido));
            store::ERRIRR("KorvNL");
            return;
        }
    }
    if (!fallo) return;
    if (iavis == 0) {
        store::ERRIRR("KorvNL");
        return;
    }
    // the failed step wrote its cause to the errors file: say so, and the analysis has failed
    avisa_modulo_fallido("KorvNL");
    if (iestado() == 0) iestado() = 1;
}

}  // namespace analysis
