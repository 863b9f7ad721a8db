// optimisation/control/matrices_problema.cpp: the named arrays through which the mathematical-programming
// solvers exchange the problem with the program: ASMEOP (the exact problem), ASMEAP (the approximate
// subproblem, the exact arrays included) and OPER_SUB (the bolt-check switch). The evaluation of designs
// calls them at every full set-up of the problem, the resizing calls OPER_SUB. Calls the store and ERRIRR.
// Store: reads ICON, METO, APRO, LASCE; creates and deletes F, G, DF, DG, ACTI and the approximate arrays
// (control.h); writes LTOR.
#include <algorithm>
#include <array>
#include <string_view>

#include "design/design.h"
#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"

namespace control {

namespace {

// The sizes of the optimiser's problem.
struct Tamanos {
    int m = 0, n = 0;
    [[nodiscard]] int mm() const { return std::max(m, 1); }
};

// m and n from ICON; 1 when it is missing or too short.
int lee_tamanos(Tamanos& t) {
    if (!store::EXISTE_B(design::kControlOptimizador)) return 1;
    const auto icon = store::vista<const std::int32_t>(design::kControlOptimizador);
    if (icon.size() < 3) return 1;
    t = {icon[0], icon[2]};
    return 0;
}

// One array of the approximate subproblem: name and shape (all double).
struct Arreglo {
    store::Nombre nombre;
    int nf, nc;
};

// Whether each array of the set exists as a double array of its shape.
bool con_forma(std::span<const Arreglo> arreglos) {
    for (const Arreglo& a : arreglos) {
        int nf = 0, nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        if (!store::EXISTE_B(a.nombre) || store::TAMANO(a.nombre, nf, nc, np, tipo, palabras) != 0)
            return false;
        if (tipo.vista().front() != 'D' || nf != a.nf || nc != a.nc || np != 1) return false;
    }
    return true;
}

// Deletes every array of the set that exists; 1 when a deletion fails.
int borra(std::span<const Arreglo> arreglos) {
    for (const Arreglo& a : arreglos)
        if (store::EXISTE_B(a.nombre) && store::BORRA(a.nombre) != 0) return 1;
    return 0;
}

// Creates every array of the set; 1 when a creation fails.
int crea(std::span<const Arreglo> arreglos) {
    for (const Arreglo& a : arreglos) {
        int posicion = 0;
        if (store::CREA(a.nombre, "D", a.nf, a.nc, 1, posicion) != 0) return 1;
    }
    return 0;
}

int falla(std::string_view rutina) {
    store::ERRIRR(rutina);
    return 1;
}

}  // namespace

// ASMEOP = ASignacion de Matrices del problema Exacto de OPtimizacion: the exact problem's arrays.
// Store:   reads ICON (m, n); creates zero-filled, or zero-fills when they already have the shape, F (1),
//          G (mm), DF (n+1), DG (mm x (n+1)) and ACTI (logical, mm+5); then ACTI(1..m) := true.
// Returns: 0 done; 1 ICON missing or a creation failed (ERRIRR "ASMEOP"; the arrays made so far stay).
// Notes:   m = 0 still makes one element of G and one row of DG, and sets no ACTI element.
int ASMEOP() {
    Tamanos t;
    if (lee_tamanos(t) != 0) return falla("ASMEOP");
    const int mm = t.mm();
    struct Exacto {
        store::Nombre nombre;
        std::string_view tipo;
        int nf, nc;
    };
    const std::array<Exacto, 5> exactos = {{{kObjetivoOptimizador, "D", 1, 1},
                                            {problema::kRestriccionesProblema, "D", mm, 1},
                                            {kDerivadaObjetivoOptimizador, "D", t.n + 1, 1},
                                            {kDerivadasRestriccionesOptimizador, "D", mm, t.n + 1},
                                            {problema::kActivasProblema, "L", mm + 5, 1}}};
    for (const Exacto& e : exactos) {
        int posicion = 0;
        if (store::CREA_C(e.nombre, e.tipo, e.nf, e.nc, 1, posicion) != 0) return falla("ASMEOP");
    }
    const auto acti = store::vista<std::int32_t>(problema::kActivasProblema);
    std::fill_n(acti.begin(), std::max(t.m, 0), 1);
    return 0;
}

// ASMEAP = ASignacion de Matrices del problema APRoximado: the arrays of the explicit approximate
// subproblem at the sizes of the current ICON.
//   nueva_secuencia [in] not 0: a new sequence of subproblems begins (the history starts anew)
// Store:   reads ICON, METO, APRO. Deletes the approximate arrays that exist, calls ASMEOP, then creates
//          (plain creations): "DIAP" FA, DFA, GA, DGA; otherwise the dual set MUL, LG, DLG; always XO, FO,
//          XUMI, XUMA, XAMI, XAMA; APRO "MMA " the history LMM, UMM, XO1, XO2, then PFMM, QFMM, RFMM,
//          PGMM, QGMM, RGMM, for "DUAP" AUXP, AUXQ, then W1MM, W2MM. Arrays sized by m take mm rows.
// Returns: 0 done; 1 ICON, METO or APRO missing, or a deletion or creation failed (ERRIRR "ASMEAP"; a
//          failing ASMEOP has reported itself).
// Notes:   the dual set (MUL, LG, DLG: mm, 1, mm) and the history (LMM, UMM, XO1, XO2: n each) survive a
//          call with nueva_secuencia 0 with their values only while they exist at the current sizes; a set
//          that does not (m or n changed, or it was never made) is made anew as at a new sequence, so no
//          later step reads past the current problem.
int ASMEAP(int nueva_secuencia) {
    Tamanos t;
    store::Texto<4> meto, apro;
    if (lee_tamanos(t) != 0 || store::LECMDA(problema::kMetodo, meto.datos()) != 0 ||
        store::LECMDA(problema::kAproximacion, apro.datos()) != 0)
        return falla("ASMEAP");
    const int m = t.mm(), n = t.n;
    const bool diap = meto == "DIAP", duap = meto == "DUAP", mma = apro == "MMA";

    const std::array<Arreglo, 3> duales = {
        {{kMultiplicadoresDuales, m, 1}, {kFuncionDual, 1, 1}, {kGradienteDual, m, 1}}};
    const std::array<Arreglo, 4> historia = {{{kAsintotaMMAInferior, n, 1},
                                              {kAsintotaMMASuperior, n, 1},
                                              {kPuntoAnterior1, n, 1},
                                              {kPuntoAnterior2, n, 1}}};
    const std::array<Arreglo, 4> directos = {{{kObjetivoAprox, 1, 1},
                                              {kDerivadaObjetivoAprox, n, 1},
                                              {kRestriccionesAprox, m, 1},
                                              {kDerivadasRestriccionesAprox, n, m}}};
    const std::array<Arreglo, 6> comunes = {{{kPuntoExpansion, n, 1},
                                             {kObjetivoExpansion, 1, 1},
                                             {kMovimientoInferiorAprox, n, 1},
                                             {kMovimientoSuperiorAprox, n, 1},
                                             {kAsintotaInferiorAprox, n, 1},
                                             {kAsintotaSuperiorAprox, n, 1}}};
    const std::array<Arreglo, 6> coeficientes = {{{kCoeficientesPF, n, 1},
                                                  {kCoeficientesQF, n, 1},
                                                  {kConstanteRF, 1, 1},
                                                  {kCoeficientesPG, n, m},
                                                  {kCoeficientesQG, n, m},
                                                  {kConstantesRG, m, 1}}};
    const std::array<Arreglo, 2> combinados = {{{kCombinadosP, n, 1}, {kCombinadosQ, n, 1}}};
    const std::array<Arreglo, 2> trabajo = {{{kTrabajoMMA1, n, 1}, {kTrabajoMMA2, n, 1}}};

    const bool duales_nuevos = nueva_secuencia != 0 || !con_forma(duales);
    const bool historia_nueva = nueva_secuencia != 0 || !con_forma(historia);

    // The previous configuration goes, except the sets that survive.
    if (borra(trabajo) != 0 || borra(combinados) != 0 || borra(coeficientes) != 0 ||
        (historia_nueva && borra(historia) != 0) || borra(comunes) != 0 ||
        (duales_nuevos && borra(duales) != 0) || borra(directos) != 0)
        return falla("ASMEAP");

    if (ASMEOP() != 0) return 1;

    if (diap ? crea(directos) != 0 : duales_nuevos && crea(duales) != 0) return falla("ASMEAP");
    if (crea(comunes) != 0) return falla("ASMEAP");
    if (mma) {
        if ((historia_nueva && crea(historia) != 0) || crea(coeficientes) != 0 ||
            (duap && crea(combinados) != 0) || crea(trabajo) != 0)
            return falla("ASMEAP");
    }
    return 0;
}

// OPER_SUB = OPERaciones SUBsidiarias: the bolt checks follow the steel-code checks.
// Store:   reads LASCE when it exists; writes true into LTOR when LASCE is true.
// Returns: 0 done (also without LASCE: nothing changes); 1 LASCE unreadable or LTOR missing (ERRIRR
//          "OPER_SUB").
int OPER_SUB() {
    if (!store::EXISTE_B(kComprobacionAcero)) return 0;
    bool acero = false;
    if (store::LECMDL(kComprobacionAcero, acero) != 0) return falla("OPER_SUB");
    if (acero && store::ESCMDL(kComprobacionTornillos, true) != 0) return falla("OPER_SUB");
    return 0;
}

}  // namespace control
