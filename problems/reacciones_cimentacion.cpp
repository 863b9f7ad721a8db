// reacciones_cimentacion.cpp: the foundation cost of a tower optimisation (a "TOEF" problem whose
// objective kind TFUN is "COSC"): the hooks of the derivative driver that keep the reactions at the
// tower's two supports and their central-difference derivatives (DREACS), and add the foundation-cost
// sensitivity to the objective derivatives with three tables in the evolution file (DERCON); the
// estimate steps ESTFOB, ESTFOI, FOBCON and SUMDFC beside them. Called by DPDFC and MP_EDER through
// mp::servicios_mp; calls the store, the model query and the message routines. Also the reset of the
// state of the footings that outlives a drawing (VistasCIM5) at every model load.
// Store: reads ICON, CR, DF, SCFO, FOBJ; writes DF (DERCON) and FOBJ (FOBCON).
// Blocks: ReaccionesCim; reads ContadoresOptim.ITEROPT, Ficheros (IUEVD).
#include <algorithm>
#include <string>

#include "model/model.h"
#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "problems/problems.h"

namespace problems {

ReaccionesCim reacciones_cim;

void reinicia_modelo_cim() {
    vistas_cim5 = VistasCIM5{};
    reacciones_cim = ReaccionesCim{};
}

namespace {

// The tower's equation values followed by the x and z reactions of its two supports (nothing in the
// program creates it: the hooks end the computation without it).
constexpr store::Nombre kReaccionesTorre{"CR"};
constexpr int kReacciones = 4;

void libre(std::initializer_list<fileio::Elemento> elementos) {
    if (const int u = store::ficheros.IUEVD; u > 0) static_cast<void>(fileio::escribe_libre(u, elementos));
}
void registro(const std::string& linea) {
    if (const int u = store::ficheros.IUEVD; u > 0) static_cast<void>(fileio::escribe_registro(u, linea));
}

// A table of the evolution file: its header with the iteration, then each row in lines of four values.
void tabla(std::string_view cabecera, int iteracion, const std::vector<std::vector<double>>& filas) {
    registro("");
    registro("    " + std::string(cabecera) + fileio::edita_i(iteracion, 2) + ")");
    registro("");
    for (const auto& fila : filas)
        for (std::size_t i = 0; i < fila.size(); i += 4) {
            std::string s(5, ' ');
            for (std::size_t k = i; k < std::min(i + 4, fila.size()); ++k)
                s += fileio::edita_e(fila[k], 18, 10);
            registro(s);
        }
}

// The model's number of equations; false when the model does not answer.
bool ecuaciones(int& neq) {
    std::int32_t n = 0;
    double x = 0.0;
    store::Texto<4> t;
    if (model::inf_pc_a(0, "NEQ ", n, x, t) != 0) return false;
    neq = n;
    return true;
}

// The estimate stage of DERCON (ESTFOB, ESTFOI, FOBCON): it needs the reactions of the analysed tower,
// which the program does not produce, so it ends the computation through ERRIRR "ESTFOB" either way.
// Returns false (the estimate was not made).
bool estimacion(int iteracion) {
    int neq = 0;
    if (!ecuaciones(neq)) {
        store::ERRIRR("ESTFOB");
        return false;
    }
    libre({" **AVISO**, Hacen falta sensibilidades"});
    libre({"            iteracion ", static_cast<std::int32_t>(iteracion)});
    int posicion = 0;
    if (store::BUSCA(kReaccionesTorre, posicion) == 0) libre({" ejecutar brexo"});
    store::ERRIRR("ESTFOB");
    return false;
}

// Step 4 of DERCON: the tower's sensitivities, the foundation coefficients, and DF with the foundation
// term added, each as a table; DF (NVAR values at most) changed in place.
void suma(std::span<double> DF, double escala) {
    ReaccionesCim& r = reacciones_cim;
    const int it = store::contadores_optim.ITEROPT;
    const auto n = static_cast<std::size_t>(
        std::clamp<std::int64_t>(std::min<std::int64_t>(r.NVAR, static_cast<std::int64_t>(r.REAC.size()) - 1),
                                 0, static_cast<std::int64_t>(DF.size())));
    const auto escalada = [&] {
        std::vector<double> v(n);
        for (std::size_t i = 0; i < n; ++i) v[i] = DF[i] * escala;
        return v;
    };
    tabla("Sensibilidades (D) F. Obj. Torre  (", it, {escalada()});
    const auto nrea = static_cast<std::size_t>(std::clamp(r.NREA, 0, kReacciones));
    tabla("Sensibilidades (P, en N) F. Obj. Cim. (", it,
          {std::vector<double>(r.CCIM.begin(), r.CCIM.begin() + nrea)});
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < nrea; ++k)
            if (r.CCIM[k] != 0.0) DF[i] += r.CCIM[k] / escala * -r.REAC[i + 1][k];
    tabla("Sensibilidades (D) F. Obj. Conj. (", it, {escalada()});
}

}  // namespace

// DREACS = Derivadas de las REACcioneS: after the evaluation at a perturbed point of variable j.
//   modo   [in] 1 the forward point, 2 the backward point
//   factor [in] 1 / (forward step + backward step)
//   j, n   [in] the variable (1..n) and the number of variables; neither is changed
// Store:   reads ICON(3), CR (NEQ + 4 values at least).
// Blocks:  writes ReaccionesCim (NREA 4, NVAR = ICON(3), REAC: column 0 the reactions, column j the forward
//          point's, then its derivative; sized by n); reads ContadoresOptim.ITEROPT.
// Notes:   the evolution file gets the actions on the foundations before the first variable and the
//          derivative table after the last. ICON, the model's NEQ or CR missing: ERRIRR "DREACS"
//          (the computation ends), REAC unchanged.
void DREACS(int modo, double factor, int j, int n) {
    ReaccionesCim& r = reacciones_cim;
    r.NREA = kReacciones;
    int neq = 0, posicion = 0;
    if (store::BUSCA(mp::kControl, posicion) != 0) return store::ERRIRR("DREACS");
    r.NVAR = store::vista<const std::int32_t>(mp::kControl)[2];
    if (!ecuaciones(neq) || store::BUSCA(kReaccionesTorre, posicion) != 0) return store::ERRIRR("DREACS");
    const auto CR = store::vista<const double>(kReaccionesTorre);
    if (CR.size() < static_cast<std::size_t>(neq) + kReacciones || j < 1 || j > n)
        return store::ERRIRR("DREACS");
    if (r.REAC.size() < static_cast<std::size_t>(n) + 1) r.REAC.resize(static_cast<std::size_t>(n) + 1, {});
    const auto at = [&](int k) { return CR[static_cast<std::size_t>(neq + k - 1)]; };
    auto& base = r.REAC[0];
    base = {at(3), at(4), at(1), at(2)};
    const int it = store::contadores_optim.ITEROPT;
    if (j == 1 && modo == 1) {
        libre({"."});
        libre({"ITERACION: ", static_cast<std::int32_t>(it)});
        libre({"*********"});
        libre({});
        libre({"   Ftorre= ", r.Ftorre});
        libre({"   Fcimen= ", r.Fcimen});
        libre({"   Ftotal= ", r.Ftorre + r.Fcimen});
        libre({});
        libre({" Acciones sobre la cimentación (N)"});
        libre({" =================================="});
        libre({" Cim. 1 (2): Fx= ", -base[0], "   Fz= ", -base[1]});
        libre({" Cim. 2 (1): Fx= ", -base[2], "   Fz= ", -base[3]});
        libre({});
    }
    auto& col = r.REAC[static_cast<std::size_t>(j)];
    for (std::size_t k = 0; k < kReacciones; ++k) col[k] = modo == 1 ? base[k] : (col[k] - base[k]) * factor;
    if (j == n && modo == 2) {
        std::vector<std::vector<double>> filas(kReacciones);
        for (std::size_t k = 0; k < kReacciones; ++k)
            for (int v = 1; v <= n; ++v) filas[k].push_back(-r.REAC[static_cast<std::size_t>(v)][k]);
        tabla("Sensib. (X) Acciones sobre cim. (N) (", it, filas);
    }
}

// DERCON = DERivadas de la CONjunto: the foundation-cost sensitivity added to the objective derivatives.
// Store:   reads SCFO(1) (the objective scale s), CR (through the estimate); DF(i) += sum over r of
//          CCIM(r)/s (-REAC(r, i)), i = 1..NVAR.
// Blocks:  reads ReaccionesCim, ContadoresOptim.ITEROPT.
// Notes:   DF or SCFO missing: ERRIRR "DERCON", nothing written. The estimate stage needs the tower's
//          reactions, which nothing produces: it ends the computation with ERRIRR "ESTFOB" (never the
//          program), and the three tables are written all the same.
void DERCON() {
    int posicion = 0, nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::BUSCA(mp::kDerivadaObjetivo, posicion) != 0 ||
        store::BUSCA(problema::kEscalaObjetivo, posicion) != 0 ||
        store::TAMANO(mp::kDerivadaObjetivo, nf, nc, np, tipo, palabras) != 0)
        return store::ERRIRR("DERCON");
    static_cast<void>(estimacion(store::contadores_optim.ITEROPT));
    const double s = store::vista<const double>(problema::kEscalaObjetivo)[0];
    suma(store::vista<double>(mp::kDerivadaObjetivo), s);
}

// ESTFOB = ESTimacion de la Funcion OBjetivo de la cimentacion: the estimate stage of DERCON.
void ESTFOB() { static_cast<void>(estimacion(store::contadores_optim.ITEROPT)); }

// ESTFOI: ESTFOB with the iteration printed given.
//   iteracion [in] the iteration number written in the warning
void ESTFOI(int iteracion) { static_cast<void>(estimacion(iteracion)); }

// FOBCON = Funcion OBjetivo del CONjunto: Ftorre = FOBJ(1), the estimate (Fcimen kept when it fails),
// then FOBJ(1) = Fcimen + Ftorre.
// Store:   reads and writes FOBJ(1). Blocks: writes ReaccionesCim.Ftorre.
// Notes:   FOBJ missing: ERRIRR "FOBCON".
void FOBCON() {
    int posicion = 0;
    if (store::BUSCA(control::kValorObjetivo, posicion) != 0) return store::ERRIRR("FOBCON");
    reacciones_cim.Ftorre = store::vista<const double>(control::kValorObjetivo)[0];
    static_cast<void>(estimacion(store::contadores_optim.ITEROPT));
    if (store::BUSCA(control::kValorObjetivo, posicion) != 0) return store::ERRIRR("FOBCON");
    store::vista<double>(control::kValorObjetivo)[0] = reacciones_cim.Fcimen + reacciones_cim.Ftorre;
}

// SUMDFC = SUMa de Derivadas de la cimentacion: step 4 of DERCON on the derivatives given.
//   derivadas [in,out] NVAR derivatives at least (fewer: only those)
//   escala    [in]     the objective scale
void SUMDFC(std::span<double> derivadas, double escala) { suma(derivadas, escala); }

}  // namespace problems
