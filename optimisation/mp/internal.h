// optimisation/mp/internal.h: what the files of this folder share: the record writer of the report
// units, the CPU-phase guard and the store lookups the solver drivers have in common.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "optimisation/mp/mp.h"
#include "platform/fileio/fileio.h"

namespace mp {

// FaseCPU: a CPU-time phase of TIEMPOSCPU opened by the constructor and closed (with its report) by the
// destructor, so that every way out of a routine closes it.
class FaseCPU {
  public:
    explicit FaseCPU(std::string_view nombre) : nombre_(nombre) { store::TIEMPOSCPU(nombre_); }
    ~FaseCPU() { store::TIEMPOSCPU(nombre_); }
    FaseCPU(const FaseCPU&) = delete;
    FaseCPU& operator=(const FaseCPU&) = delete;

  private:
    std::string nombre_;
};

// Writes one record on a report unit; a unit of 0 or less (not open) receives nothing.
inline void escribe(int unidad, std::string_view registro) {
    if (unidad > 0) static_cast<void>(fileio::escribe_registro(unidad, registro));
}

// One record on the evolution file and the listing.
void escribe_evd_rst(std::string_view registro);

// A design of a method's trial step whose shape model gave no mesh (the step folds it) is a step too long,
// no failure of the run: when the last evaluation stopped on that alone, the stop is taken back
// (IESTADO 0), the evolution file says so and true is returned; any other failure stays (false).
bool retira_sin_malla();

// The progress dialog of a run: opened at the start of a run, updated, and closed on every way out.
class Progreso {
  public:
    void abre(int maximo) {
        maximo_ = maximo;
        abierto_ = true;
        servicios_mp.dia_Progreso(0, maximo, 0.0f, 0.0f, " ");
    }
    // The iteration shown is kept within the limit, so that no update closes it.
    void pon(int iteracion, double fobj) const {
        iteracion = iteracion < maximo_ ? iteracion : maximo_;
        if (abierto_)
            servicios_mp.dia_Progreso(iteracion, maximo_, static_cast<float>(fobj), static_cast<float>(fobj),
                                      " ");
    }
    void cierra() {
        if (abierto_) servicios_mp.dia_Progreso(maximo_ + 1, maximo_, 0.0f, 0.0f, " ");
        abierto_ = false;
    }
    Progreso() = default;
    Progreso(const Progreso&) = delete;
    Progreso& operator=(const Progreso&) = delete;
    ~Progreso() { cierra(); }

  private:
    int maximo_ = 0;
    bool abierto_ = false;
};

// The current objective FOBJ (0 when it has not been evaluated yet).
[[nodiscard]] double fobj();
// Status-bar panel 1: the elapsed time "T-CPU: hhh:mm:ss.mmm".
void tiempo_en_barra();
// Status-bar panel 3: "Iter: " iteracion (I4) ", Fobj =" valor (F15.6).
void iteracion_en_barra(int iteracion, double valor);
// The yes/no question over two lines; true on Yes.
[[nodiscard]] bool pregunta_si_no(std::string_view linea1, std::string_view linea2);

// The bounds of the variables of the approximate subproblem: the tighter of the move limits (XUMI,
// XUMA) and the limits of the approximation (XAMI, XAMA), variable by variable.
struct LimitesAproximados {
    std::span<const double> XUMI, XUMA, XAMI, XAMA;
    [[nodiscard]] double inferior(std::size_t i) const { return XUMI[i] > XAMI[i] ? XUMI[i] : XAMI[i]; }
    [[nodiscard]] double superior(std::size_t i) const { return XUMA[i] < XAMA[i] ? XUMA[i] : XAMA[i]; }
};
// Views of the four bound arrays; 1 when one is missing or holds fewer than n values.
[[nodiscard]] int limites_aproximados(int n, LimitesAproximados& limites);

// The expansion of the current subproblem as the approximations read it: sizes, settings and views
// (loans: take them again after any call that may move arrays). Indices from 0.
struct Expansion {
    int n = 0, m = 0, mm = 0;
    store::Texto<4> APRO, LIMOV;
    double PGPA = 1.0, PMIN = 0.0, PMAX = 2.0, TMM = 0.25, STMM = 0.75, RLMM = 0.75;
    std::span<double> VOPT;
    std::span<const double> XO, F, G, DF, DG;
    // Moving asymptotes only:
    std::span<double> LMM, UMM, XO1, XO2, XAMI, XAMA, PFMM, QFMM, RFMM, PGMM, QGMM, RGMM, W1MM, W2MM;
    [[nodiscard]] bool mma() const { return APRO == "MMA"; }
    [[nodiscard]] double dg(int i, int j) const {  // dg_i/dx_j
        return DG[static_cast<std::size_t>(i + j * mm)];
    }
    [[nodiscard]] static std::size_t nm(int j, int i, int n) {  // (j, i) of an n x m array, variable first
        return static_cast<std::size_t>(j + i * n);
    }
};
// The settings and views of the approximations; 1 after ERRIRR `rutina` when one is missing or short.
[[nodiscard]] int lee_expansion(std::string_view rutina, Expansion& e);
// A view of at least `minimo` values of a double array; false when it is missing or shorter.
[[nodiscard]] bool vista_minima(store::Nombre nombre, int minimo, std::span<double>& v);
// The moving-asymptote build of a subproblem: asymptotes and history, the bounds XAMI, XAMA (LIMOV "SI"),
// the coefficients; marks the variables that take the direct term. Sets estado_aproximaciones.coeficientes.
void construye_mma(Expansion& e);
// Whether variable j (from 0) takes the direct term in the moving-asymptote approximation.
[[nodiscard]] bool directa_mma(int j);
// Names variable j (from 0) once per subproblem on the evolution file: it takes the linear term.
void avisa_lineal(int j, int n);
// The unknown-kind lines of the errors file, then ERRIRR `rutina`; returns 1.
int aproximacion_no_implementada(const store::Texto<4>& apro, std::string_view rutina);

}  // namespace mp
