// analysis/no_lineal_variantes.cpp: the methods "INC1" and "INC2" of the non-linear analysis
// (KorvNLIncV): load case 1 applied by levels without dialog, each in second-order equilibrium on the
// nodes moved by its displacements, the state of the last accepted level kept, the critical factor
// bracketed by halving the step after a refusal. Both words reach the same equilibrium of each level:
// the one or two geometry updates of a step only told apart two ways of summing tangent steps.
// Called by KorvNL; calls the linear start, the equilibrium of a level with the run's EstadoNiveles and
// the bracket (no_lineal_equilibrio.cpp), the modules through ModulosMotor, the store's whole-array
// operations, the message routines and the redraw.
// Store: makes and deletes CARGA_T, VC_A, VC_AV, DESP_A, DESP_AV, ESF_A, ESF_AV, COOR_0, COOR_AV; reads and
// writes VC01, DE01, ES01, COOR. Blocks: ParamsAnalisis (TIPAN written, METAN, NINC, FACM); EstadoNoLineal
// (PivMin, fccrit); EstadoModelo (NEQ, NE, HAYBNAE, HAYBNRE); IMSAN1; IESTADO.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "analysis/camino.h"
#include "analysis/matrices_elementos.h"
#include "analysis/no_lineal.h"
#include "analysis/no_lineal_interno.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

namespace {

namespace msj = mensaje_no_lineal;

constexpr int kCaso = 1;  // the case these methods load

// The first two dimensions of the element forces (as ESTE shapes ESnn): 12 x 2 with rigid-jointed bars,
// 2 x 2 with pin-jointed bars only, 1 x 1 without bars (no element forces).
std::array<int, 2> forma_esfuerzos() {
    const model::EstadoModelo& m = model::estado_modelo;
    if (m.HAYBNRE != 0) return {12, 2};
    if (m.HAYBNAE != 0) return {2, 2};
    return {1, 1};
}

// The report of the run: the line with the level count, the full steps and the factor reached, and the
// lines that say what the factor means when it is not a critical factor.
void informe(int pasos, int completos, double factor) {
    const SentidoFactor sentido = sentido_factor(factor);
    constexpr std::size_t kFinFactor = 63;  // last column of the factor
    std::string linea(sentido == SentidoFactor::aplicado     ? msj::kInformeAplicado
                      : sentido == SentidoFactor::alcanzado  ? msj::kInformeAlcanzado
                      : sentido == SentidoFactor::incompleto ? msj::kInformeIncompleto
                                                             : msj::kInformeCritico);
    linea.resize(std::max(linea.size(), kFinFactor), ' ');
    static_cast<void>(store::eslii(pasos, 6, 4, linea, "D"));
    static_cast<void>(store::eslii(completos, 24, 4, linea, "D"));
    static_cast<void>(store::eslir(static_cast<float>(factor), 56, 8, 3, linea, "D"));
    std::vector<std::string> lineas = lineas_factor(factor);
    lineas.front() = linea;  // the factor is on the report line
    lineas.insert(lineas.begin() + 1, linea_cuentas());
    store::avisos_lineas("SEGUIR", std::vector<std::string_view>(lineas.begin(), lineas.end()), 80);
}

// Renames an accumulated array to the case's name around a call, and back.
[[nodiscard]] int con_nombre_del_caso(std::string_view acumulado, std::string_view del_caso,
                                      const std::function<void()>& llamada) {
    if (store::CAMBIA(acumulado, del_caso) != 0) return 1;
    llamada();
    return store::CAMBIA(del_caso, acumulado);
}

// The state of the last accepted level, saved before a level is tried and put back after a refusal.
[[nodiscard]] int guarda_estado() {
    return copia(kCargaAcumulada, kCargaPaso) != 0 ||
                   copia(kDesplazamientosAcumulados, kDesplazamientosPaso) != 0 ||
                   copia(model::kCoor, kCoordenadasPaso) != 0 || copia(kEsfA, kEsfuerzosPaso) != 0
               ? 1
               : 0;
}
[[nodiscard]] int repone_estado() {
    return copia(kCargaPaso, kCargaAcumulada) != 0 ||
                   copia(kDesplazamientosPaso, kDesplazamientosAcumulados) != 0 ||
                   copia(kCoordenadasPaso, model::kCoor) != 0 || copia(kEsfuerzosPaso, kEsfA) != 0
               ? 1
               : 0;
}

}  // namespace

// KorvNLIncV = KORV Non-Linear INCremental Variante: methods "INC1" and "INC2" on load case 1.
// Store:   VC01 is the initial load vector again, DE01 and ES01 the accumulated displacements and element
//          forces; COOR the initial geometry. May move arrays.
// Blocks:  TIPAN "NOLI" at the end; fccrit = the last accepted level; PivMin (MTRIAN).
// Returns: 0 done (or an irrecoverable error reported: ERRIRR "KorvNLIncV", also for another METAN);
//          1 ESTE or MCOOR_A failed, or the user stopped the assembly.
// Notes:   a linear start first (every case's displacements and forces); then levels FACM / NINC apart
//          while none is refused. A refused level (a non-positive pivot of the stiffness at its
//          equilibrium, or an assembly whose diagonal shows the structure unstable, on the first level
//          too) brings the last accepted state back, and the levels then bisect the bracket up to the
//          first refused one until it is not wider than 1e-6 of the nominal step or a level reaches FACM,
//          at most max(100, 10 NINC) levels (then the run stops and says so, as INCR at MAXITER);
//          a level that the iterates could not reach (Horquilla::acorta) brings the state back and halves
//          the step, and closes the bracket only within that width of the last accepted level:
//          the factor is then within that of the critical factor of the model as discretised, whatever
//          FACM and NINC. ESF_A is shaped like ES01 and holds the element forces of the last level (the
//          geometric stiffness reads it). IMSAN1 and IMSAN2 are off during the levels; with IMSAN1 on,
//          the report (SEGUIR): the line "Iter: ...", the line of the levels' work (linea_cuentas), and
//          the lines that say that the axial forces were
//          not used (GFA without geometric stiffness) or that the structure is unstable below the
//          tolerance. COOR_AV starts as a copy of COOR.
int KorvNLIncV() {
    const store::ParamsAnalisis& p = store::params_analisis;
    if (!(p.METAN == "INC1") && !(p.METAN == "INC2")) {
        store::ERRIRR("KorvNLIncV");
        return 0;
    }
    arranque_lineal();
    if (store::estado_general.IESTADO == 1) return 1;  // the linear start failed and said why
    EstadoNiveles niveles(cuentas_no_lineal);
    const MensajesAnalisisApagados silencio;
    const PivotesCallados callados;
    NombresCaso caso;
    const model::EstadoModelo& m = model::estado_modelo;
    const int neq = std::max(m.NEQ, 1);
    const auto [e1, e2] = forma_esfuerzos();
    int posicion = 0;
    const auto no_crea = [&posicion](std::string_view nombre, int n1, int n2, int n3) {
        return store::CREA_C(nombre, "D", n1, n2, n3, posicion) != 0;
    };
    if (nombres_caso(kCaso, caso) != 0 ||
        borra_existentes({kCargaTotal, kCargaAcumulada, kCargaPaso, kDesplazamientosAcumulados,
                          kDesplazamientosPaso, kEsfA, kEsfuerzosPaso, kCoordenadasIniciales,
                          kCoordenadasPaso}) != 0 ||
        copia(caso.vc, kCargaTotal) != 0 || no_crea(kCargaAcumulada, neq, 1, 1) ||
        no_crea(kCargaPaso, neq, 1, 1) || no_crea(kDesplazamientosAcumulados, neq, 1, 1) ||
        no_crea(kDesplazamientosPaso, neq, 1, 1) || copia(model::kCoor, kCoordenadasPaso) != 0 ||
        no_crea(kEsfA, e1, e2, std::max(m.NE, 1)) || no_crea(kEsfuerzosPaso, e1, e2, std::max(m.NE, 1)) ||
        copia(model::kCoor, kCoordenadasIniciales) != 0) {
        store::ERRIRR("KorvNLIncV");
        return 0;
    }
    const auto irrecuperable = [] {
        store::ERRIRR("KorvNLIncV");
        return 0;
    };

    const double nominal = p.FACM / p.NINC;
    Horquilla h(nominal, p.FACM, kPasoMinimo * nominal);
    // the levels tried are bounded as in "INCR" (MAXITER): a path that creeps on by ever shorter steps
    // stops, and says so, instead of running without end
    const int maximo = std::max(100, 10 * p.NINC);
    int pasos = 0, completos = 0;
    while (!h.alcanzado() && !h.cerrada() && pasos < maximo) {
        // the nodes move: each level starts from the last accepted state, forces and displacements
        const Nivel nivel{kCaso, h.siguiente(), 1.0, true};
        const bool completo = nivel.factor - h.aceptado() == nominal;
        ++pasos;
        if (guarda_estado() != 0) return irrecuperable();
        int iteraciones = 0;
        const Equilibrio e = equilibrio_nivel(niveles, caso, nivel, iteraciones);
        switch (e) {
            case Equilibrio::aceptado:
                break;
            case Equilibrio::rechazado:
                if (repone_estado() != 0) return irrecuperable();
                h.rechaza(nivel.factor);
                continue;
            case Equilibrio::largo:
            case Equilibrio::deformada:
                if (repone_estado() != 0) return irrecuperable();
                h.acorta(nivel.factor, e == Equilibrio::deformada);
                continue;
            case Equilibrio::ensamblaje:
                // an assembly whose diagonal shows the structure unstable (IESTADO 1) refuses the level;
                // the user's stop ends the run
                if (store::estado_general.IESTADO != 1) return 1;
                store::estado_general.IESTADO = 0;
                if (repone_estado() != 0) return irrecuperable();
                h.rechaza(nivel.factor);
                continue;
            case Equilibrio::irrecuperable:
                return irrecuperable();
            case Equilibrio::fallo:
                return 1;
        }
        h.acepta(nivel.factor);
        if (completo) ++completos;
        int exito = 1, iavis = 0;
        if (store::MULFAMD(nivel.factor, kCargaTotal, kCargaAcumulada) != 0 ||
            con_nombre_del_caso(kEsfA, caso.es, [&] { modulos_motor.MFUNU(exito, iavis); }) != 0 ||
            con_nombre_del_caso(kDesplazamientosAcumulados, caso.de, redibuja_modelo) != 0)
            return irrecuperable();
    }
    termina_corrida(h, CausaFin::iteraciones, niveles.barra_deformada);
    if (silencio.informe()) informe(pasos, completos, h.aceptado());
    if (copia(kCoordenadasIniciales, model::kCoor) != 0 ||
        borra_existentes({kCoordenadasIniciales, caso.vc, kCargaAcumulada, kCargaPaso, kCoordenadasPaso,
                          kEsfuerzosPaso, kDesplazamientosPaso}) != 0 ||
        store::CAMBIA(kCargaTotal, caso.vc) != 0 || store::CAMBIA(kDesplazamientosAcumulados, caso.de) != 0 ||
        store::CAMBIA(kEsfA, caso.es) != 0)
        return irrecuperable();
    pon_tipan("NOLI");
    model::estado_no_lineal.fccrit = h.aceptado();
    return 0;
}

}  // namespace analysis
