// analysis/no_lineal_variantes.cpp: the methods "INC1" and "INC2" of the non-linear analysis
// (KorvNLIncV): load case 1 applied by steps without dialog, the state of the last accepted step kept,
// the critical factor searched by halving the step after a refusal; the nodes follow every accepted step
// (in one move, or in two halves with the element forces on the mid-step geometry).
// Called by KorvNL; calls the modules through ModulosMotor, the accumulated-array updates, the store's
// whole-array operations, the message routines and the model redraw.
// Store: makes and deletes CARGA_T, VC_A, VC_AV, DESP_A, DESP_AV, ESF_A, ESF_AV, COOR_0, COOR_AV; reads and
// writes VC01, DE01, ES01, COOR. Blocks: ParamsAnalisis (TIPAN written, METAN, NINC, FACM); EstadoNoLineal
// (PivMin, fccrit); EstadoModelo (NEQ, NE, HAYBNAE, HAYBNRE); IMSAN1; IESTADO.
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "analysis/camino.h"
#include "analysis/matrices_elementos.h"
#include "analysis/no_lineal.h"
#include "analysis/no_lineal_interno.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

namespace {

namespace msj = mensaje_no_lineal;

constexpr int kCaso = 1;                 // the case these methods load
constexpr double kPasoMinimo = 1e-6;     // smallest step, as a fraction of the nominal step
constexpr double kHolguraFactor = 1e-6;  // a factor above FACM less this has reached FACM

// The first two dimensions of the element forces (as ESTE shapes ESnn): 12 x 2 with rigid-jointed bars,
// 2 x 2 with pin-jointed bars only, 1 x 1 without bars (no element forces).
std::array<int, 2> forma_esfuerzos() {
    const model::EstadoModelo& m = model::estado_modelo;
    if (m.HAYBNRE != 0) return {12, 2};
    if (m.HAYBNAE != 0) return {2, 2};
    return {1, 1};
}

// The report line of the run: step count, full steps and the factor reached.
void informe(int pasos, int completos, double factor) {
    const double facm = store::params_analisis.FACM;
    constexpr std::size_t kFinFactor = 63;  // last column of the factor
    std::string linea(factor >= facm - kHolguraFactor ? msj::kInformeAlcanzado : msj::kInformeCritico);
    linea.resize(std::max(linea.size(), kFinFactor), ' ');
    static_cast<void>(store::eslii(pasos, 6, 4, linea, "D"));
    static_cast<void>(store::eslii(completos, 24, 4, linea, "D"));
    static_cast<void>(store::eslir(static_cast<float>(factor), 56, 8, 3, linea, "D"));
    store::avisos_lineas("SEGUIR", {linea}, 65);
}

// Renames an accumulated array to the case's name around a call, and back.
[[nodiscard]] int con_nombre_del_caso(std::string_view acumulado, std::string_view del_caso,
                                      const std::function<void()>& llamada) {
    if (store::CAMBIA(acumulado, del_caso) != 0) return 1;
    llamada();
    return store::CAMBIA(del_caso, acumulado);
}

}  // namespace

// KorvNLIncV = KORV Non-Linear INCremental Variante: methods "INC1" and "INC2" on load case 1.
// Store:   VC01 is the initial load vector again, DE01 and ES01 the accumulated displacements and element
//          forces; COOR the initial geometry. May move arrays.
// Blocks:  TIPAN "LINE" for the first full step, "NOLI" after it and at the end; fccrit = the factor
//          reached; PivMin (MTRIAN).
// Returns: 0 done (or an irrecoverable error reported: ERRIRR "KorvNLIncV", also for another METAN);
//          1 mrELEMS, the assembly (IESTADO not 0), MDESP_A, MESF_A or MCOOR_A failed.
// Notes:   steps of FACM / NINC while none is refused; after a refusal the state of the last accepted
//          step comes back and every later step is half the one before, until the step is not above 1e-6
//          of the nominal one. ESF_A is shaped like ES01 and each step's ES01 is added to it (the
//          geometric stiffness of "NOLI" reads it). With IMSAN1 on, the report line "Iter: ..." (SEGUIR).
//          COOR_AV starts as a copy of COOR, so that a first step refused keeps the geometry. DFAC holds
//          the step, by which the element forces of each step take the fixed-end forces of bar loads.
int KorvNLIncV() {
    const store::ParamsAnalisis& p = store::params_analisis;
    const bool dos_mitades = p.METAN == "INC2";
    if (!dos_mitades && !(p.METAN == "INC1")) {
        store::ERRIRR("KorvNLIncV");
        return 0;
    }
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
    double paso = nominal, factor = 0.0, previo = 0.0;
    int completos = 0, pasos = 0;
    bool ultimo = false, mitades = false;
    while (paso / nominal > kPasoMinimo) {
        factor += paso;
        ++pasos;
        if (factor > p.FACM - kHolguraFactor) {
            factor = p.FACM;
            ultimo = true;
        }
        if (paso == nominal) ++completos;
        if (store::MULFAMD(paso, kCargaTotal, caso.vc) != 0) return irrecuperable();
        pon_tipan(completos == 1 ? "LINE" : "NOLI");
        if (modulos_motor.mrELEMS() == 1) return 1;
        int exito = 1, iavis = 0;
        modulos_motor.mEnsamMRE(exito, iavis);
        if (store::estado_general.IESTADO != 0) return 1;
        int estado = 0;
        modulos_motor.MTRIAN(model::estado_no_lineal.PivMin, exito, 1, estado, 1);
        if (estado != 0) {
            if (copia(kCargaPaso, kCargaAcumulada) != 0 ||
                copia(kDesplazamientosPaso, kDesplazamientosAcumulados) != 0 ||
                copia(kCoordenadasPaso, model::kCoor) != 0 || copia(kEsfuerzosPaso, kEsfA) != 0)
                return irrecuperable();
            factor = previo;
            if (paso == nominal) --completos;
            mitades = true;
            paso /= 2.0;
            continue;
        }
        if (copia(kCargaAcumulada, kCargaPaso) != 0 ||
            copia(kDesplazamientosAcumulados, kDesplazamientosPaso) != 0 ||
            copia(model::kCoor, kCoordenadasPaso) != 0 || copia(kEsfA, kEsfuerzosPaso) != 0)
            return irrecuperable();
        previo = factor - paso;
        modulos_motor.InvalidaLeyes();  // the laws belong to the solution this step replaces
        modulos_motor.MRESOL(exito, iavis);
        if (store::SUMAMD(1.0, kCargaAcumulada, 1.0, caso.vc, kCargaAcumulada) != 0) return irrecuperable();
        if (MDESP_A(kCaso) != 0) return 1;
        if (dos_mitades && (MCOOR_A(kCaso, completos, 0.5) != 0 || modulos_motor.mrELEMS() == 1)) return 1;
        // The step's element forces: its load factor scales the fixed-end forces of the loaded bars
        // (read under "NOLI") as it scaled the load vector, also in the first step, formed as linear.
        model::estado_no_lineal.DFAC = paso;
        const store::Texto<4> tipo = p.TIPAN;
        pon_tipan("NOLI");
        int ok = 1;
        modulos_motor.ESTE("ESFU", ok, iavis);
        store::params_analisis.TIPAN = tipo;
        if (MESF_A(kCaso) != 0) return 1;
        if (MCOOR_A(kCaso, completos, dos_mitades ? 0.5 : 1.0) != 0 ||
            (dos_mitades && modulos_motor.mrELEMS() == 1))
            return 1;
        if (con_nombre_del_caso(kEsfA, caso.es, [&] { modulos_motor.MFUNU(exito, iavis); }) != 0 ||
            con_nombre_del_caso(kDesplazamientosAcumulados, caso.de, redibuja_modelo) != 0)
            return irrecuperable();
        if (ultimo) break;
        if (mitades) paso /= 2.0;
    }
    if (store::estado_auxiliar.IMSAN1 != 0) informe(pasos, completos, factor);
    if (copia(kCoordenadasIniciales, model::kCoor) != 0 ||
        borra_existentes({kCoordenadasIniciales, caso.vc, kCargaAcumulada, kCargaPaso, kCoordenadasPaso,
                          kEsfuerzosPaso, kDesplazamientosPaso}) != 0 ||
        store::CAMBIA(kCargaTotal, caso.vc) != 0 || store::CAMBIA(kDesplazamientosAcumulados, caso.de) != 0 ||
        store::CAMBIA(kEsfA, caso.es) != 0)
        return irrecuperable();
    pon_tipan("NOLI");
    model::estado_no_lineal.fccrit = factor;
    return 0;
}

}  // namespace analysis
