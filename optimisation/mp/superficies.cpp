// optimisation/mp/superficies.cpp: the response-surface search ("SUPE_RESP", menu "&Superficies de
// respuesta"). MOPT_SR searches the first geometry design variable for the least objective of the resized
// design: a parabola through three evaluated designs, a move to its vertex, at most four times. Called by
// the driver (MP_OPTIM); calls INF_VARS, M_FUNCS, the evaluation processor, RepMF and the resizing MREDIM
// of ServiciosMP. Store: see MOPT_SR. Blocks: ContadoresOptim.ITEROPT, Ficheros.IUSAL, IUERR, IESTADO.
#include <cmath>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "optimisation/control/control.h"
#include "optimisation/mp/internal.h"
#include "optimisation/problem/problema.h"

namespace mp {

namespace {

namespace msj = mensaje_aproximado;

constexpr std::string_view kRutina = "MOPT_SR";
constexpr const store::Nombre& kDisenoInicio1 = control::kDisenoGuardado;  // D NVD: the starting design
constexpr store::Nombre kDisenoInicio2{"VDISO"};                           // D NVD: the same

// The message of a parabola without vertex, on the listing and the errors file.
void aviso_parabola(int listado) {
    escribe(listado, fileio::texto_libre({msj::kParabola}));
    escribe(store::ficheros.IUERR, fileio::texto_libre({msj::kParabola}));
}

// The search of one run.
class Superficie {
  public:
    void ejecuta();

  private:
    bool falla() {
        store::ERRIRR(kRutina);
        return false;
    }
    [[nodiscard]] static bool parado() { return store::estado_general.IESTADO != 0; }
    // VDIS(NVP + 1) = x (unless sin_cambio), resize and evaluate (last as the third argument of MREDIM),
    // f from FOBJ, the labels and the redraw.
    bool evalua(double x, int ultima, double& f, bool sin_cambio = false);
    bool etiquetas() {
        if (control::etiquetas_graficos("SUPR", "IVF ", kRutina) != 0) return false;
        control::RepMF();
        return !parado();
    }

    std::size_t k_ = 0;  // VDIS index of the searched variable (NVP)
};

bool Superficie::evalua(double x, int ultima, double& f, bool sin_cambio) {
    if (!sin_cambio) {
        if (!store::EXISTE_B(catalogues::kVariablesDiseno)) return falla();
        store::vista<double>(catalogues::kVariablesDiseno)[k_] = x;
    }
    servicios_mp.MREDIM(0, 0, ultima);
    if (parado()) return false;
    if (store::LECMDD(control::kValorObjetivo, f) != 0) return falla();
    return etiquetas();
}

void Superficie::ejecuta() {
    std::int32_t nvd = 0, nvp = 0, nvg = 0;
    double real = 0.0;
    store::Texto<4> texto;
    if (design::INF_VARS(0, "NVD ", nvd, real, texto) != 0) return;
    if (store::LECMDE(problema::kVariablesPropiedad, nvp) != 0 ||
        store::LECMDE(problema::kVariablesGeometria, nvg) != 0 || !store::EXISTE_B(design::kMinimosDiseno) ||
        !store::EXISTE_B(design::kMaximosDiseno) || !store::EXISTE_B(catalogues::kVariablesDiseno) ||
        nvp < 0 || std::ssize(store::vista<const double>(catalogues::kVariablesDiseno)) <= nvp) {
        falla();
        return;
    }
    k_ = static_cast<std::size_t>(nvp);
    control::M_FUNCS(1);
    if (parado()) return;
    control::ORDPRO("MPEFDA", "IMPR", "PO");
    control::ORDPRO("MPEFDA", "BORR", "PO");
    control::MDEFDA();
    if (parado() || !etiquetas()) return;
    std::int32_t& it = store::contadores_optim.ITEROPT;
    const std::int32_t guardado = it;
    it = 0;
    if (store::COPIMD(catalogues::kVariablesDiseno.vista(), kDisenoInicio1.vista()) != 0 ||
        store::COPIMD(catalogues::kVariablesDiseno.vista(), kDisenoInicio2.vista()) != 0) {
        falla();
        return;
    }
    double xmin = store::vista<const double>(design::kMinimosDiseno)[k_];
    double xint = store::vista<const double>(catalogues::kVariablesDiseno)[k_];
    double xmax = store::vista<const double>(design::kMaximosDiseno)[k_];
    double fmin = 0.0, fint = 0.0, fmax = 0.0;
    const int sal = store::ficheros.IUSAL;
    // A starting value on a bound makes two abscissae coincide: no parabola (D = 0), no search.
    if (!(xmin < xint && xint < xmax)) {
        aviso_parabola(sal);
        it = guardado;
        return;
    }
    if (!evalua(xint, 1, fint, true) || !evalua(xmin, 1, fmin) || !evalua(xmax, 1, fmax)) return;
    for (;;) {
        it = it + 1;
        const double D = xint * xmin * xmin + xmin * xmax * xmax + xmax * xint * xint -
                         (xint * xmax * xmax + xmin * xint * xint + xmax * xmin * xmin);
        const double A =
            ((xint * fmin + xmin * fmax + xmax * fint) - (xint * fmax + xmin * fint + xmax * fmin)) / D;
        const double B = ((fint * xmin * xmin + fmax * xint * xint + fmin * xmax * xmax) -
                          (fint * xmax * xmax + fmin * xint * xint + fmax * xmin * xmin)) /
                         D;
        // Equal values at the three points leave no vertex: the search ends with the design evaluated last.
        if (D == 0.0 || !std::isfinite(A) || !std::isfinite(B) || (A == 0.0 && B == 0.0)) {
            aviso_parabola(sal);
            break;
        }
        // A line (A = 0, of either sign of zero) has its vertex at the infinity its descent points to.
        const double xoptc = A == 0.0 ? (B > 0.0 ? -HUGE_VAL : HUGE_VAL) : -B / (2.0 * A);
        double xopt = xoptc >= xmax ? xmax : xoptc;
        if (xmin >= xopt) xopt = xmin;
        escribe(sal, fileio::texto_libre(
                         {" Iter=", it, " xoptc=", xoptc, " xopt=", xopt, " xmin=", xmin, " xmax=", xmax}));
        escribe(sal, fileio::texto_libre({" Iter=", it, " fint=", fint, " fmin=", fmin, " fmax=", fmax}));
        double fnuevo = 0.0;
        if (!evalua(xopt, 0, fnuevo)) return;
        if (xopt == xmin || xopt == xmax || xopt == xint) break;
        if (xopt < xint) {
            xmax = xint, fmax = fint;
        } else {
            xmin = xint, fmin = fint;
        }
        xint = xopt, fint = fnuevo;
        if (it >= 4) break;
    }
    for (const std::string_view l : {msj::kEstrellas, msj::kFinSuperficies, msj::kEstrellas})
        escribe(sal, fileio::texto_libre({l}));
    it = guardado;
}

}  // namespace

// MOPT_SR = Modulo de OPTimizacion por Superficies de Respuesta: the first geometry variable VDIS(NVP + 1)
// by parabolas through three resized designs.
// Store:   reads NVP, NVG, DMIN, DMAX, FOBJ; writes VDIS(NVP + 1) (the last value evaluated), VDIS1 and VDISO
//          (copies of the starting design), CABG "SUPR" and REFU "IVF " after each evaluation.
// Blocks:  ContadoresOptim.ITEROPT counts the iterations (1..4) and gets its value back at the normal end;
//          IESTADO: an evaluation that fails ends the search; ERRIRR "MOPT_SR" for a failing query, lookup,
//          read or write (ITEROPT then keeps the value reached).
// Notes:   the bracket starts at DMIN, VDIS, DMAX of the variable; the vertex is limited to the bracket and
//          the search stops when it lands on a bracket point or after four iterations. A starting value not
//          strictly inside [DMIN, DMAX] (coincident abscissae, D = 0) ends the order before any resizing,
//          VDIS unchanged; three equal values (A = B = 0) end the search; both with kParabola on the listing
//          and the errors file. Collinear values (A = 0) go to the bound the line descends to. The variable
//          never takes a value that is not finite.
void MOPT_SR() {
    Superficie s;
    s.ejecuta();
}

}  // namespace mp
