// analysis/no_lineal_equilibrio.cpp: what the three incremental methods share: the second-order
// equilibrium of a load level (on the initial nodes, iterated total solves with the axial forces of the
// previous iterate; on moved nodes, Newton corrections of the out-of-balance load), what the factor
// reached means, and the bracket of the critical factor between the last accepted and the first refused
// level.
// Called by KorvNLInc and KorvNLIncV; calls the modules through ModulosMotor (mrELEMS, mEnsamMRE, MTRIAN,
// MRESOL, ESTE), MCOOR_A and the store's whole-array operations.
// Store: reads CARGA_T, COOR_0; writes VCnn, DEnn, ESnn, DESP_A, ESF_A, COOR (engine prefix). Blocks:
// ParamsAnalisis (TIPAN around the element stage, GFA), EstadoNoLineal (DFAC during the force pass,
// PivMin), EstadoModelo.NEQ, IESTADO.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/camino.h"
#include "analysis/matrices_elementos.h"
#include "analysis/no_lineal.h"
#include "analysis/no_lineal_interno.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace analysis {

namespace {

// The load factor by which the element-result pass scales the fixed-end forces of loaded bars, set to
// the factor of the load vector just solved (the whole level, since each solve carries the whole load)
// and put back on every way out.
class FactorDelPaso {
  public:
    explicit FactorDelPaso(double factor) : guardado_(model::estado_no_lineal.DFAC) {
        model::estado_no_lineal.DFAC = factor;
    }
    ~FactorDelPaso() { model::estado_no_lineal.DFAC = guardado_; }
    FactorDelPaso(const FactorDelPaso&) = delete;
    FactorDelPaso& operator=(const FactorDelPaso&) = delete;

  private:
    double guardado_;
};

// How many files the file layer keeps as not written; they are kept for the run's report all the same.
std::size_t escrituras_fallidas() {
    const std::vector<fileio::EscrituraFallida> fallidas = fileio::toma_escrituras_fallidas();
    for (const fileio::EscrituraFallida& f : fallidas) fileio::anota_escritura_fallida(f.archivo, f.razon);
    return fallidas.size();
}

// Element matrices (with the geometric stiffness of ESF_A when GFA asks for it), assembly and
// factorisation of the structure as COOR stands. Element matrices that cannot be formed under axial
// forces (a pole of the stability functions, a compression far past a bar's own buckling load) refuse
// the level like a bad pivot: the same bars formed their linear matrices. A job file that could not be
// written or read (the failed write kept by the file layer, or the factorisation's file status) is a
// failure of the run, never a conclusion about the structure.
Equilibrio factoriza(bool geometrica) {
    const std::size_t fallidas = escrituras_fallidas();
    const auto archivo_fallido = [fallidas] { return escrituras_fallidas() != fallidas; };
    ++cuentas_no_lineal.factorizaciones;
    pon_tipan(geometrica ? "NOLI" : "LINE");
    const int matrices = modulos_motor.mrELEMS();
    pon_tipan("NOLI");
    if (matrices == 1) return geometrica && !archivo_fallido() ? Equilibrio::rechazado : Equilibrio::fallo;
    int exito = 1, iavis = 0;
    modulos_motor.mEnsamMRE(exito, iavis);
    if (archivo_fallido()) return Equilibrio::fallo;
    if (store::estado_general.IESTADO != 0) return Equilibrio::ensamblaje;
    int estado = 0;
    modulos_motor.MTRIAN(model::estado_no_lineal.PivMin, exito, 1, estado, 1);
    if (estado == 1 || archivo_fallido()) return Equilibrio::fallo;
    return estado > 0 ? Equilibrio::rechazado : Equilibrio::aceptado;
}

// The solution of the load vectors with the factorised stiffness: false when it failed (reported there,
// or a job file that could not be written).
[[nodiscard]] bool resuelve() {
    const std::size_t fallidas = escrituras_fallidas();
    modulos_motor.InvalidaLeyes();  // the laws belong to the solution this one replaces
    int exito = 1, iavis = 0;
    modulos_motor.MRESOL(exito, iavis);
    return exito != 0 && escrituras_fallidas() == fallidas;
}

// The outcome of a factorisation met by an iterate that is not the level's equilibrium: a non-positive
// pivot there, or an assembly whose diagonal shows the stiffness singular (IESTADO 1; the user's stop
// leaves another value), says only that the step went too far.
Equilibrio de_iterado(Equilibrio f) {
    if (f == Equilibrio::ensamblaje && store::estado_general.IESTADO == 1) {
        store::estado_general.IESTADO = 0;
        return Equilibrio::largo;
    }
    return f == Equilibrio::rechazado ? Equilibrio::largo : f;
}

// max |a(i)| over the first n values.
double maximo(std::span<const double> a, int n) {
    double m = 0.0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) m = std::max(m, std::abs(a[i]));
    return m;
}

// max |a(i) - b(i)| over the first n values.
double diferencia_maxima(std::span<const double> a, std::span<const double> b, int n) {
    double d = 0.0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) d = std::max(d, std::abs(a[i] - b[i]));
    return d;
}

// The nodes moved by the displacements DESP_A from the initial ones (COOR_0); DEnn holds them after.
[[nodiscard]] Equilibrio mueve_nudos(const NombresCaso& caso, int numero) {
    if (copia(kCoordenadasIniciales, model::kCoor) != 0 || copia(kDesplazamientosAcumulados, caso.de) != 0)
        return Equilibrio::irrecuperable;
    return MCOOR_A(numero, 0, 1.0) != 0 ? Equilibrio::fallo : Equilibrio::aceptado;
}

// The element forces of the displacements in DEnn at the load factor given (the fixed-end forces of
// loaded bars scaled by it): on the initial nodes ("ESFU") or on the moved ones ("ESFM").
[[nodiscard]] bool esfuerzos(bool moviles, double factor) {
    int ok = 1, iavis = 0;
    const FactorDelPaso paso(factor);
    modulos_motor.ESTE(moviles ? "ESFM" : "ESFU", ok, iavis);
    return ok != 0;
}

// The second-order equilibrium on the initial nodes: total solves with the axial forces of the previous
// iterate (see equilibrio_nivel).
Equilibrio equilibrio_fijo(const NombresCaso& caso, const Nivel& nivel, bool geometrica, int& iteraciones) {
    const int neq = model::estado_modelo.NEQ;
    bool convergido = false;
    while (!convergido && iteraciones < kIteracionesEquilibrio) {
        ++iteraciones;
        // the first factorisation sees the forces the level starts from, scaled from the last accepted
        // equilibrium; later ones those of an iterate
        if (const Equilibrio f = factoriza(geometrica); f != Equilibrio::aceptado)
            return iteraciones == 1 ? f : de_iterado(f);
        if (store::MULFAMD(nivel.factor, kCargaTotal, caso.vc) != 0) return Equilibrio::irrecuperable;
        if (!resuelve() || !esfuerzos(false, nivel.factor)) return Equilibrio::fallo;
        const auto u = store::vista<const double>(caso.de);
        const double diferencia =
            diferencia_maxima(u, store::vista<const double>(kDesplazamientosAcumulados), neq);
        // the first iteration's forces come from the guess, so its answer is compared with a second one
        convergido = !geometrica || (iteraciones > 1 && diferencia <= kToleranciaEquilibrio * maximo(u, neq));
        if (copia(caso.de, kDesplazamientosAcumulados) != 0 || copia(caso.es, kEsfA) != 0)
            return Equilibrio::irrecuperable;
    }
    return convergido ? Equilibrio::aceptado : Equilibrio::largo;
}

// a.b over the first n values.
double producto(std::span<const double> a, std::span<const double> b, int n) {
    double p = 0.0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) p += a[i] * b[i];
    return p;
}

// The equilibrium on the moved nodes: Newton corrections of the out-of-balance load, the stiffness
// formed on the nodes moved by the displacements reached and with the axial forces of the last iterate
// (see equilibrio_nivel).
Equilibrio equilibrio_movil(const NombresCaso& caso, const Nivel& nivel, bool geometrica, int& iteraciones) {
    const int neq = model::estado_modelo.NEQ;
    std::string fuerzas_nudos;
    if (nombre_grupo(kBaseFuerzasNodales, nivel.caso, fuerzas_nudos) != 0) return Equilibrio::irrecuperable;
    bool convergido = false;
    double primera = 0.0;                    // the first correction's largest value
    std::vector<double> prediccion;          // the displacements after the first correction
    std::vector<double> inicio, carga_paso;  // the displacements it starts from, their out-of-balance load
    while (!convergido && iteraciones < kIteracionesEquilibrio) {
        ++iteraciones;
        if (const Equilibrio m = mueve_nudos(caso, nivel.caso); m != Equilibrio::aceptado) return m;
        // the first iteration stands on the last accepted equilibrium, later ones on an iterate
        if (const Equilibrio f = factoriza(geometrica); f != Equilibrio::aceptado)
            return iteraciones == 1 ? f : de_iterado(f);
        // the out-of-balance load: factor x the load less the nodal forces of the bars' deformation
        if (!esfuerzos(true, 0.0)) return Equilibrio::fallo;
        if (copia(caso.es, kEsfA) != 0) return Equilibrio::irrecuperable;
        int exito = 1, iavis = 0;
        modulos_motor.MFUNU(exito, iavis);
        if (exito == 0 || !store::EXISTE_B(fuerzas_nudos)) return Equilibrio::fallo;
        {
            const auto total = store::vista<const double>(kCargaTotal);
            const auto internas = store::vista<const double>(fuerzas_nudos);
            const auto desequilibrio = store::vista<double>(caso.vc);
            VERIFICA(
                std::ssize(total) >= neq && std::ssize(internas) >= neq && std::ssize(desequilibrio) >= neq,
                "the load vectors and the nodal forces hold NEQ values");
            for (std::size_t i = 0; i < static_cast<std::size_t>(neq); ++i)
                desequilibrio[i] = nivel.factor * total[i] - internas[i];
            if (iteraciones == 1) {
                const auto u = store::vista<const double>(kDesplazamientosAcumulados);
                inicio.assign(u.begin(), u.begin() + neq);
                carga_paso.assign(desequilibrio.begin(), desequilibrio.begin() + neq);
            }
        }
        if (!resuelve()) return Equilibrio::fallo;
        const double correccion = maximo(store::vista<const double>(caso.de), neq);
        // a correction that is not a number, or one past the first few (while the stiffness catches up
        // with the forces of the iterates) larger than the first, says the iterates run away
        if (!std::isfinite(correccion) || (iteraciones > kIteracionesArranque && correccion > primera))
            return Equilibrio::largo;
        if (store::SUMAMD(1.0, kDesplazamientosAcumulados, 1.0, caso.de, kDesplazamientosAcumulados) != 0)
            return Equilibrio::irrecuperable;
        if (iteraciones == 1) {
            primera = correccion;
            const auto u = store::vista<const double>(kDesplazamientosAcumulados);
            prediccion.assign(u.begin(), u.begin() + neq);
        }
        convergido = iteraciones > 1 &&
                     correccion <= kToleranciaEquilibrio *
                                       maximo(store::vista<const double>(kDesplazamientosAcumulados), neq);
    }
    // an equilibrium far from the first correction is another one than the level's own: the iterates
    // jumped past a limit point to a branch beyond it (a snapped truss), which a shorter step tells apart
    if (!convergido || diferencia_maxima(store::vista<const double>(kDesplazamientosAcumulados), prediccion,
                                         neq) > kSaltoMaximo * primera)
        return Equilibrio::largo;
    // the forces of the level on the nodes it reached (with the loaded bars' fixed-end forces), and the
    // stiffness there: its pivots decide the level
    if (const Equilibrio m = mueve_nudos(caso, nivel.caso); m != Equilibrio::aceptado) return m;
    if (const Equilibrio f = factoriza(geometrica); f != Equilibrio::aceptado) return f;
    // the step's way against the tangents at its ends: while the stiffness changes little within a step,
    // the work of the step's load r over the displacement reached, r.du, lies near those over the
    // tangents' answers, r.K0^-1 r (the first correction) and r.K1^-1 r. Far above the smaller of them the
    // step passed states that resist much less than one of its ends: it snapped past a limit point to a
    // branch beyond (whatever its length), or it is too long for the change of stiffness within it (a
    // shorter step brings the three together)
    {
        std::vector<double> du(static_cast<std::size_t>(neq)), tangente(prediccion);
        const auto u = store::vista<const double>(kDesplazamientosAcumulados);
        for (std::size_t i = 0; i < du.size(); ++i) {
            du[i] = u[i] - inicio[i];
            tangente[i] -= inicio[i];
        }
        const auto vc = store::vista<double>(caso.vc);
        std::copy(carga_paso.begin(), carga_paso.end(), vc.begin());
        if (!resuelve()) return Equilibrio::fallo;
        const double final = producto(carga_paso, store::vista<const double>(caso.de), neq);
        if (producto(carga_paso, du, neq) >
            kSaltoTangentes * std::min(producto(carga_paso, tangente, neq), final))
            return Equilibrio::largo;
        if (copia(kDesplazamientosAcumulados, caso.de) != 0) return Equilibrio::irrecuperable;
    }
    if (!esfuerzos(true, nivel.factor)) return Equilibrio::fallo;
    return copia(caso.es, kEsfA) != 0 ? Equilibrio::irrecuperable : Equilibrio::aceptado;
}

}  // namespace

// equilibrio_nivel: the second-order equilibrium of the structure under factor x the case's load.
// Store:   reads CARGA_T, COOR_0 (moving nodes), ESF_A (forces that, times nivel.escala, start the
//          iterations near the level), DESP_A (moving nodes: the displacements they start from); on
//          acceptance DEnn and DESP_A hold the displacements, ESnn and ESF_A the element forces of the
//          level, COOR the moved nodes (moving nodes); on refusal they hold the last iterate (the caller
//          restores its saved state). May move arrays.
// Blocks:  TIPAN "LINE" around the element stage without geometric stiffness, "NOLI" after; DFAC is the
//          factor of the solve during the force pass and back after it; PivMin; IESTADO (left by a
//          failed assembly).
// Returns: aceptado; rechazado (a non-positive pivot, or element matrices that cannot be formed under
//          the axial forces, of the level's equilibrium: on the initial nodes at the first factorisation,
//          whose forces are the last accepted ones scaled to the level, on moved nodes at the converged
//          state); largo (the same met by a later iterate, a correction that runs away, or no convergence
//          within kIteracionesEquilibrio: the step went too far, and a shorter one may reach the level);
//          ensamblaje (the assembly left IESTADO not 0); fallo (a module failed, reported there, or a job
//          file could not be written or read); irrecuperable (a store operation failed: ERRIRR named by the
//          caller's name).
// Notes:   initial nodes: each iteration forms the element matrices with the axial forces of the
//          previous iterate, factorises and solves the whole load factor x CARGA_T, so that at
//          convergence K(N(u)) u = factor x F: the second-order equilibrium of the discretised model (the
//          stability functions of GFA "FEST" are exact for a bar's bending under its axial force, "MRG"
//          its cubic approximation). Moving nodes (GD "SI", "INC1", "INC2"): each iteration moves the
//          nodes to COOR_0 + u, forms the stiffness there, takes the bars' forces of their deformation
//          (ESTE "ESFM": the axial force turns with the chord) and solves the out-of-balance load factor x
//          F less their nodal forces (MFUNU) for the correction of u; so the level's equilibrium holds on
//          the nodes it reached, and its stiffness there (a column shortened by its load) decides it; an
//          equilibrium whose displacement the tangents at the step's ends do not bear out (kSaltoTangentes)
//          is on a branch beyond a limit point, or the step too long: largo. Both
//          stop when the largest change of a displacement is at most kToleranciaEquilibrio of the largest
//          displacement: the iterates contract by a ratio rho (how much the answer moves through the
//          change of the axial forces and of the nodes), so the error left is rho / (1 - rho) of that
//          change, below 1e-6 of the displacements for rho < 0.99, five figures past the listing's;
//          kIteracionesEquilibrio iterations reach it for rho up to 0.83; a slower contraction (a level
//          near a limit point) is a step too long (largo), which the caller shortens. Without the
//          geometric stiffness on the initial nodes the matrix does not depend on the forces: one solve.
Equilibrio equilibrio_nivel(const NombresCaso& caso, const Nivel& nivel, int& iteraciones) {
    iteraciones = 0;

    if (store::MULFAMD(nivel.escala, kEsfA, kEsfA) != 0) return Equilibrio::irrecuperable;
    const bool geometrica = rigidez_geometrica_pedida();
    const Equilibrio e = nivel.nudos_moviles ? equilibrio_movil(caso, nivel, geometrica, iteraciones)
                                             : equilibrio_fijo(caso, nivel, geometrica, iteraciones);
    cuentas_no_lineal.iteraciones += iteraciones;
    if (e == Equilibrio::aceptado) ++cuentas_no_lineal.niveles;
    return e;
}

// --- What the factor means ---

FinNoLineal fin_no_lineal;
CuentasNoLineal cuentas_no_lineal;

void reinicia_fin_no_lineal() {
    fin_no_lineal = {};
    cuentas_no_lineal = {};
}

void termina_corrida(const Horquilla& h, CausaFin fuera_de_horquilla) {
    if (h.alcanzado()) {
        fin_no_lineal = {CausaFin::alcanzado, h.aceptado(), h.rechazos()};
    } else if (h.cerrada()) {
        fin_no_lineal = {h.sin_convergencia() ? CausaFin::sin_convergencia : CausaFin::inestable,
                         h.rechazado(), h.rechazos()};
    } else {
        fin_no_lineal = {fuera_de_horquilla, h.aceptado(), h.rechazos()};
    }
}

std::vector<std::string> lineas_horquilla() {
    if (fin_no_lineal.rechazos == 0) return {};
    return {std::string(mensaje_no_lineal::kRechazados) + fileio::edita_i(fin_no_lineal.rechazos, 5)};
}

std::string linea_cuentas() {
    namespace msj = mensaje_no_lineal;
    const CuentasNoLineal& c = cuentas_no_lineal;
    return std::string(msj::kNivelesAceptados) + fileio::edita_i(c.niveles, 5) +
           std::string(msj::kIteracionesEquilibrio) + fileio::edita_i(c.iteraciones, 6) +
           std::string(msj::kFactorizaciones) + fileio::edita_i(c.factorizaciones, 6);
}

// The line that says why a run ended below FACM.
std::string linea_causa() {
    namespace msj = mensaje_no_lineal;
    std::string_view texto;
    switch (fin_no_lineal.causa) {
        case CausaFin::alcanzado:
            return {};
        case CausaFin::inestable:
            texto = msj::kCausaInestable;
            break;
        case CausaFin::sin_convergencia:
            texto = msj::kCausaConvergencia;
            break;
        case CausaFin::iteraciones:
            texto = msj::kCausaIteraciones;
            break;
        case CausaFin::usuario:
            texto = msj::kCausaUsuario;
            break;
    }
    return std::string(texto) + fileio::edita_f(fin_no_lineal.nivel, 10, 6);
}

SentidoFactor sentido_factor(double factor) {
    if (!rigidez_geometrica_pedida()) return SentidoFactor::aplicado;
    if (factor > store::params_analisis.FACM - kHolguraFactor) return SentidoFactor::alcanzado;
    return factor > 0.0 ? SentidoFactor::critico : SentidoFactor::inestable;
}

std::vector<std::string> lineas_factor(double factor) {
    namespace msj = mensaje_no_lineal;
    const std::string f = fileio::edita_f(factor, 10, 6);
    std::vector<std::string> lineas;
    switch (sentido_factor(factor)) {
        case SentidoFactor::aplicado:
            lineas = {std::string(msj::kFactorAplicado) + f, std::string(msj::kSinAxiles)};
            break;
        case SentidoFactor::alcanzado:
            return {std::string(msj::kFactorCriticoMayor) + f};
        case SentidoFactor::critico:
            lineas = {std::string(msj::kFactorCritico) + f};
            break;
        case SentidoFactor::inestable:
            lineas = {std::string(msj::kFactorCritico) + f,
                      std::string(msj::kInestable) + fileio::edita_f(fin_no_lineal.nivel, 10, 6)};
            break;
    }
    if (factor <= store::params_analisis.FACM - kHolguraFactor && fin_no_lineal.causa != CausaFin::alcanzado)
        lineas.push_back(linea_causa());
    return lineas;
}

// --- Horquilla: the bracket of the critical factor ---

Horquilla::Horquilla(double nominal, double maximo, double tolerancia)
    : paso_(nominal), nominal_(nominal), maximo_(maximo), tolerancia_(tolerancia) {}

double Horquilla::siguiente() const { return std::min(aceptado_ + paso_, maximo_); }

void Horquilla::acepta(double factor) {
    aceptado_ = factor > maximo_ - kHolguraFactor ? maximo_ : factor;
    if (rechazado_ < kSinRechazo) {
        paso_ = 0.5 * (rechazado_ - aceptado_);
    } else {
        paso_ = std::min(2.0 * paso_, nominal_);  // after a shortened step, back towards the nominal one
    }
}

void Horquilla::rechaza(double factor) {
    ++rechazos_;
    rechazado_ = factor;
    sin_convergencia_ = false;
    paso_ = 0.5 * (rechazado_ - aceptado_);
}

void Horquilla::acorta(double factor) {
    if (factor - aceptado_ <= ancho(factor)) {
        rechaza(factor);
        sin_convergencia_ = true;
        return;
    }
    ++rechazos_;
    paso_ = 0.5 * (factor - aceptado_);
}

bool Horquilla::alcanzado() const { return aceptado_ == maximo_; }

double Horquilla::ancho(double nivel) const {
    return tolerancia_ * std::clamp(nivel / nominal_, kPasoMinimo, 1.0);
}

bool Horquilla::cerrada() const {
    return rechazado_ < kSinRechazo && rechazado_ - aceptado_ <= ancho(rechazado_);
}

}  // namespace analysis
