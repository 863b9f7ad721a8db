// analysis/no_lineal_interno.h: what the files of the non-linear analysis share: the names of a case's
// arrays, whole-array copies and deletions, the calls of the analysis type and the model redraw, the
// equilibrium of a load level and the bracket of the critical factor.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/barra_arqueada.h"
#include "analysis/no_lineal.h"

namespace analysis {

// --- no_lineal_equilibrio.cpp: what the three methods share ---

// The arrays of simple case nn (engine prefix): load vector VCnn, displacements DEnn, element forces ESnn.
struct NombresCaso {
    std::string vc, de, es;
};
// nombres_caso: the three names of the case; 0 done, 1 refused (case outside 0..99, the store's record).
[[nodiscard]] int nombres_caso(int caso, NombresCaso& nombres);
// copia: the whole array onto the target (COPIMD: made when absent, else of equal type and shape);
// 0 done, 1 failed (the store's record names the array).
[[nodiscard]] int copia(std::string_view origen, std::string_view destino);
// borra_existentes: deletes those of the arrays that exist; 0 done, 1 a deletion failed.
[[nodiscard]] int borra_existentes(std::initializer_list<std::string_view> nombres);
// pon_tipan: the analysis type of ParamsAnalisis ("LINE" around linear passes, "NOLI" otherwise).
void pon_tipan(std::string_view tipo);
// redibuja_modelo: the model redraw of the 3-D view (model::ganchos_modelo.PreprocesoModelo), if any.
void redibuja_modelo();
// arranque_lineal: a complete linear analysis of every case (TIPAN "LINE" for it): each case has its
// displacements and element forces before the first level, which the force passes over every case read.
void arranque_lineal();
// The analysis-message switches IMSAN1 and IMSAN2 off for a whole run, back as they were on every way out:
// a refused level is a result of the run, not an error of the assembly or the factorisation to show.
class MensajesAnalisisApagados {
  public:
    MensajesAnalisisApagados();
    ~MensajesAnalisisApagados();
    MensajesAnalisisApagados(const MensajesAnalisisApagados&) = delete;
    MensajesAnalisisApagados& operator=(const MensajesAnalisisApagados&) = delete;
    [[nodiscard]] bool informe() const { return imsan1_ != 0; }  // IMSAN1 was on: the run reports

  private:
    std::int32_t imsan1_, imsan2_;
};
// No pivot report while the levels run, back on every way out: a bad pivot there refuses a level, which
// the run's reports and the listing's account of the bracket tell (the linear start before them reports
// its own, a mechanism's, as any analysis does).
class PivotesCallados {
  public:
    PivotesCallados();
    ~PivotesCallados();
    PivotesCallados(const PivotesCallados&) = delete;
    PivotesCallados& operator=(const PivotesCallados&) = delete;
};
// rigidez_geometrica_pedida: GFA is "FEST" or "MRG".
[[nodiscard]] bool rigidez_geometrica_pedida();

// The outcome of one load level.
enum class Equilibrio {
    aceptado,       // the level is in equilibrium and its stiffness positive definite
    rechazado,      // a non-positive pivot of the stiffness at the level's equilibrium: the structure is
                    // unstable there
    largo,          // an iterate met a non-positive pivot, or the iterations did not converge: the level is
                    // too far from the last accepted state to reach from it; try a nearer one
    deformada,      // on moved nodes, a bar's axial force at the level's equilibrium reaches its E A: its
                    // shortening (or stretch) is as long as the bar, far past the small strains the method
                    // assumes (EstadoNiveles::barra_deformada names it)
    ensamblaje,     // the assembly left IESTADO not 0 (a failed assembly or the user's stop)
    fallo,          // a module failed (reported there)
    irrecuperable,  // a store operation failed: the caller reports ERRIRR with its name
};
// A load level to reach.
struct Nivel {
    int caso = 1;                // the simple case whose arrays the level uses
    double factor = 0.0;         // the level: factor x CARGA_T
    double escala = 1.0;         // ESF_A times this gives the axial forces the first iteration starts from
    bool nudos_moviles = false;  // GD "SI", "INC1", "INC2": the equilibrium holds on the moved nodes
};
// Convergence of the equilibrium iterations (derived in equilibrio_nivel's header).
inline constexpr double kToleranciaEquilibrio = 1e-8;
inline constexpr int kIteracionesEquilibrio = 100;
// A kept factorisation is formed again at the next iterate when a correction is larger than this share
// of the one before: the iterations slow down.
inline constexpr double kRazonLenta = 0.5;
// Corrections within this share of the displacements that a fresh factorisation no longer shrinks are the
// rounding of the solve (a part of the displacements near zero measured against its floor): converged.
inline constexpr double kRedondeoEquilibrio = 1e-6;
// Moving nodes: the first iterations, in which a correction may still grow (the stiffness is formed with
// the forces of the iterate before).
inline constexpr int kIteracionesArranque = 5;
// Moving nodes: the work of a step's load over the displacement it reached is at most this times the
// larger of the smaller of its works over the answers of the tangents at the step's ends and its work at
// the compliance of the last accepted step; more, the step snapped past a limit point or is too long for
// the change of stiffness within it (see equilibrio_nivel).
inline constexpr double kSaltoTangentes = 2.0;
// A factor above FACM less this has reached FACM.
inline constexpr double kHolguraFactor = 1e-6;
// The bracket's tolerance of "INC1"/"INC2", as a fraction of the nominal step.
inline constexpr double kPasoMinimo = 1e-6;
// The bracket below a level under one nominal step narrows with the level down to this share of the
// tolerance: a critical factor twelve orders of magnitude below the nominal step (FACM far above it) is
// still found to its own tolerance, and a structure unstable at any load ends after some fifty halvings.
inline constexpr double kAnchoMinimo = 1e-12;
// EstadoNiveles: what the levels of one run hand on to the next. The method that runs them makes it once
// its linear start is done and passes it to each level's equilibrium, so nothing of a run is kept
// between runs but the counts it is given (cuentas_no_lineal, read by the reports and the listing after
// the run), set to zero here.
struct EstadoNiveles {
    explicit EstadoNiveles(CuentasNoLineal& cuentas_corrida) : cuentas(cuentas_corrida) {
        cuentas = {};
        estado_nudos_moviles.acoplamientos.clear();  // the bars' couplings of another run
    }
    CuentasNoLineal& cuentas;  // the work of the run's levels
    // The factorisation of the structure's stiffness that the job files hold, kept from one level to the
    // next: true while it has positive pivots and belongs to the last accepted state (at first the linear
    // start's: its stiffness on the initial nodes, without axial forces; then the one of the last accepted
    // level's equilibrium on moved nodes), so that the next level's iterations may use it; a level that is
    // not accepted leaves whatever its last factorisation was, which no level reuses.
    bool factor_vigente = true;
    // The compliance along its load of the last accepted level's step on moved nodes, r.du / r.r for the
    // step's load r and the displacement du it reached (0 before the first): the structure's compliance
    // along the load grows towards a limit point, so the consistent tangent at the end of that step is at
    // least as compliant, which the stiffness the iterations form (the axial forces held) may not be.
    double flexibilidad_secante = 0.0;
    // The largest value of the displacement of that step over the length of its load, |du|max / |r| (0
    // before the first): the size a correction of the next step may reach along the path, per unit of its
    // load.
    double desplazamiento_secante = 0.0;
    // The bars' couplings of bending and axial force at the last accepted equilibrium on moved nodes
    // (estado_nudos_moviles.acoplamientos as its force pass left them): a level that starts from that state
    // forms its first stiffness with them.
    std::vector<AcoplamientoArco> acoplamientos_aceptados;
    // The bar of the last level refused as Equilibrio::deformada.
    int barra_deformada = 0;
};
// equilibrio_nivel: the second-order equilibrium of the structure under the level's load, from the state
// the run's levels left; the number of iterations it took in iteraciones.
[[nodiscard]] Equilibrio equilibrio_nivel(EstadoNiveles& niveles, const NombresCaso& caso, const Nivel& nivel,
                                          int& iteraciones);

// Horquilla: the critical factor between the last accepted level and the first refused one above it.
// Steps of the nominal size while nothing was refused; a refusal halves the step from the last accepted
// level, and after one every step is half the bracket, so the levels tried bisect it. A level that could
// not be reached (acorta) halves the step without bounding the bracket: the levels go on from the last
// accepted one by the shorter step, doubled again after each accepted level up to the nominal one. The run
// ends when a level reached the maximum factor, or the bracket is not wider than the tolerance.
class Horquilla {
  public:
    Horquilla(double nominal, double maximo, double tolerancia);
    [[nodiscard]] double siguiente() const;  // the next level to try
    void acepta(double factor);
    void rechaza(double factor);
    // acorta: the level could not be reached from the last accepted one (Equilibrio::largo): the step
    // is halved and the level stays open above; within the tolerance of the last accepted level the
    // level is refused (sin_convergencia says why).
    // deformada: true when the level was given up because a bar's deformation reached its length
    // (Equilibrio::deformada): a refusal within the tolerance then says that (deformacion).
    void acorta(double factor, bool deformada = false);
    [[nodiscard]] bool alcanzado() const;  // the last accepted level is the maximum factor
    [[nodiscard]] bool cerrada() const;    // refused within the tolerance above the last accepted level
    [[nodiscard]] double aceptado() const { return aceptado_; }
    [[nodiscard]] double rechazado() const { return rechazado_; }
    [[nodiscard]] double paso() const { return paso_; }
    // the first refused level was one that no step could reach (no convergence), not one whose
    // equilibrium was unstable
    [[nodiscard]] bool sin_convergencia() const { return sin_convergencia_; }
    // the first refused level was given up because a bar's deformation reached its length
    [[nodiscard]] bool deformacion() const { return deformacion_; }
    [[nodiscard]] int rechazos() const { return rechazos_; }    // levels refused so far
    [[nodiscard]] int acortados() const { return acortados_; }  // steps halved so far (acorta)
    // ancho: the width the bracket below a refused level must come within: the tolerance (a fraction
    // of the nominal step) scaled down with the level when it lies below one nominal step, so that a
    // critical factor far below the nominal step is still found to that fraction of itself (never
    // below kAnchoMinimo of the tolerance: a structure unstable at any load ends).
    [[nodiscard]] double ancho(double nivel) const;

  private:
    static constexpr double kSinRechazo = std::numeric_limits<double>::infinity();
    double aceptado_ = 0.0, rechazado_ = kSinRechazo;
    bool sin_convergencia_ = false, deformacion_ = false;
    int rechazos_ = 0, acortados_ = 0;
    double paso_, nominal_, maximo_, tolerancia_;
};

// termina_corrida: fin_no_lineal from the bracket at the end of a run: FACM reached, the first refused
// level and why (with the bar, barra, whose deformation reached its length), or (the bracket still open)
// the cause given, at the last accepted level.
void termina_corrida(const Horquilla& h, CausaFin fuera_de_horquilla, int barra);

}  // namespace analysis
