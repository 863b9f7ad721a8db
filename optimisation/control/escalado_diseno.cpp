// optimisation/control/escalado_diseno.cpp: the design scaling. Every designed property variable is
// multiplied by one common factor, the largest demand/capacity ratio of the admitted restrictions (MESCV in
// mode "esca"), so that the most violated restriction just becomes active; the design is evaluated again
// and the step repeats while a restriction is violated, ten times at most. mp_EscalV is the order
// ESCA_DISE; the continuous optimisers call M_ESCD. Calls MESCV, M_FUNCS, RepMF, the processor, MREVRE and
// the message routines. Store: reads REST_V; writes CABG, REFU. Blocks: ContadoresOptim (ITEROPT,
// escalado_variables), IESTADO.
#include <array>
#include <string>

#include "optimisation/control/internal.h"
#include "optimisation/problem/problema.h"
#include "store/lineas_mensaje.h"

namespace control {

namespace {

namespace msj = mensaje_heuristicos;

constexpr int kIteracionesMaximas = 10;  // scaling iterations of one run

}  // namespace

// M_ESCD = Modulo de ESCalado del Diseño: scaling iterations of the current design.
//   evalua_primero [in]     not 0: evaluate the current design first
//   estado         [in,out] set to 0 when the run ends normally; left as it is after a failure
// Blocks:  ContadoresOptim: ITEROPT counts the iterations from 0 and is restored at the end;
//          escalado_variables the iteration; IESTADO (a failure ends the run at once; ERRIRR "M_ESCD" when
//          CABG or REFU cannot be written).
// Notes:   at the end the message "Se ha obtenido un diseño con violación máxima:" with the smallest
//          restriction value and "en" nn " iteraciones de Escalado de Diseño" (INFORMACION), or after ten
//          iterations "Realizado el número máximo de iteraciones (10) en Escalado de Diseño" (ATENCION).
void M_ESCD(int evalua_primero, std::int32_t& estado) {
    // one common factor per property set: a variable two sets read cannot take it (the model refuses
    // ESCAL = SI then; the order and the optimisers' own scaling are declined with the reason)
    int p = 0, q = 0;
    if (const std::int32_t x = problema::variable_de_dos_conjuntos(p, q); x != 0) {
        return store::avisos_lineas(
            "ATENCION",
            {std::string(msj::kEscaladoNoValido), "La variable de diseño " + std::to_string(x) +
                                                      " afecta a varias propiedades (" + std::to_string(p) +
                                                      " y " + std::to_string(q) + ")"},
            80);
    }
    const std::int32_t& iestado = store::estado_general.IESTADO;
    auto& contadores = store::contadores_optim;
    const std::int32_t iteropt = contadores.ITEROPT;
    contadores.ITEROPT = 0;
    if (evalua_primero != 0) M_FUNCS(0);
    if (iestado != 0) return;
    contadores.escalado_variables = contadores.ITEROPT;
    if (redibuja_etiquetado("ESCV", "M_ESCD") != 0) return;
    std::int32_t violado = 0, violado_contado = 0;
    double minimo = 0.0;
    do {
        ++contadores.ITEROPT;
        MESCV("esca", 0.0);
        if (iestado != 0) return;
        M_FUNCS(0);
        if (iestado != 0) return;
        contadores.escalado_variables = contadores.ITEROPT;
        if (redibuja_etiquetado("ESCV", "M_ESCD") != 0) return;
        evalua({"IMPR"});
        if (iestado != 0 || MREVRE(violado, violado_contado, minimo) != 0) return;
    } while (violado != 0 && contadores.ITEROPT < kIteracionesMaximas);
    if (contadores.ITEROPT >= kIteracionesMaximas) {
        store::AVISOS("ATENCION", msj::kMaximoEscalados);
    } else {
        store::avisos_lineas(
            "INFORMACION",
            {std::string(msj::kViolacionMaxima) + " " + fileio::edita_f(minimo, 8, 4),
             "en " + fileio::edita_i(contadores.ITEROPT, 2) + std::string(msj::kIteracionesEscalado)},
            80);
    }
    estado = 0;
    contadores.ITEROPT = iteropt;
}

// mp_EscalV = Modulo de Programacion: ESCALado de Variables: the order ESCA_DISE: M_ESCD, evaluating the
// current design first unless its restriction values are up to date (REST_V).
// Blocks:  IESTADO through ERRIRR "mp_EscalV" (REST_V unreadable: no scaling).
void mp_EscalV() {
    bool al_dia = false;
    if (store::LECMDL(kRestriccionesEscalado, al_dia) != 0) return store::ERRIRR("mp_EscalV");
    std::int32_t estado = store::estado_general.IESTADO;
    M_ESCD(al_dia ? 0 : 1, estado);
}

}  // namespace control
