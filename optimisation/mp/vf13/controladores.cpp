// optimisation/mp/vf13/controladores.cpp: the store side of the VF13 solver: the drivers that run one
// solver step on the exact problem (VF13, direct optimisation), on the explicit approximation of a
// subproblem (DIREVF) or on its dual (DUALVF); the arrays they give the solver (ASDIVF, ASDUVF create
// and delete them, INDUVF starts the dual, REDIVF finds the primal ones) and the listing of the
// solver's input (IMPVF13). The variable bounds become 2N restrictions after the problem's own.
// Calls VF13AD, the store, CABPAG. Reads ICON, IMRO, ACC, MAXI, VOPT and the problem arrays; writes
// INF, FVF, DFVF, GVF, DGVF (or DUC, and LG, DLG sign-changed). Blocks: ContadoresOptim.ITEROPT,
// Ficheros (IUSAL).
#include <algorithm>
#include <string>

#include "optimisation/mp/internal.h"

namespace mp {

namespace {

std::size_t z(std::int64_t k) { return static_cast<std::size_t>(k); }

// M, ME, N from ICON; 1 when ICON is missing or holds sizes out of range.
int tamanos(int& M, int& ME, int& N) {
    if (!store::EXISTE_B(kControl) || store::vista<const std::int32_t>(kControl).size() < 3) return 1;
    const auto icon = store::vista<const std::int32_t>(kControl);
    M = icon[0];
    ME = icon[1];
    N = icon[2];
    return (M < 0 || ME < 0 || ME > M || N < 0) ? 1 : 0;
}

// One array to create: name, type code, rows, columns.
struct Arreglo {
    store::Nombre nombre;
    std::string_view tipo;
    std::int64_t nf, nc;
};

// "CREAR" or "BORRAR": deletes the listed arrays that exist (when IW exists); "CREAR" then creates them
// all in order. Another word does nothing.
int asigna(std::string_view modo, const std::vector<Arreglo>& lista, std::string_view rutina) {
    const bool crear = store::iguales(modo, "CREAR");
    if ((crear || store::iguales(modo, "BORRAR")) && store::EXISTE_B(kTrabajoEnteroVF))
        for (auto a = lista.rbegin(); a != lista.rend(); ++a)
            if (store::EXISTE_B(a->nombre) && store::BORRA(a->nombre) != 0) {
                store::ERRIRR(rutina);
                return 1;
            }
    if (!crear) return 0;
    for (const Arreglo& a : lista) {
        int posicion = 0;
        if (a.nf * a.nc > 2'000'000'000 ||
            store::CREA(a.nombre, a.tipo, static_cast<int>(a.nf), static_cast<int>(a.nc), 1, posicion) != 0) {
            store::ERRIRR(rutina);
            return 1;
        }
    }
    return 0;
}

// The double view of a named array with at least n elements, or 1.
int vista_d(store::Nombre nombre, std::int64_t n, std::span<double>& v) {
    if (!store::EXISTE_B(nombre)) return 1;
    v = store::vista<double>(nombre);
    return std::ssize(v) >= n ? 0 : 1;
}

int vista_e(store::Nombre nombre, std::int64_t n, std::span<std::int32_t>& v) {
    if (!store::EXISTE_B(nombre)) return 1;
    v = store::vista<std::int32_t>(nombre);
    return std::ssize(v) >= n ? 0 : 1;
}

// Settings shared by the primal and the dual calls: ACC, MAXI and IMRO(1).
int ajustes(double& ACC, std::int32_t& MAXI, std::int32_t& IMRO) {
    if (!store::EXISTE_B(kOrdenImpresion) || store::LECMDD(kTolerancia, ACC) != 0 ||
        store::LECMDE(kMaxIteraciones, MAXI) != 0)
        return 1;
    const auto imro = store::vista<const std::int32_t>(kOrdenImpresion);
    if (imro.empty()) return 1;
    IMRO = imro[0];
    return 0;
}

// Step A: the objective, the restrictions and the 2N bound restrictions into FVF, DFVF, GVF, DGVF.
void llena(const ArreglosVF13& a) {
    const int N = a.N, M = a.M, N1 = a.N1;
    a.FVF[0] = a.F[0];
    std::copy_n(a.DF.begin(), N, a.DFVF.begin());
    std::copy_n(a.G.begin(), M, a.GVF.begin());
    for (int i = 0; i < M; ++i)
        for (int j = 0; j < N; ++j)
            a.DGVF[z(j + i * N1)] = a.aproximado ? a.DG[z(j + i * N)] : a.DG[z(i + j * a.MMAX)];
    const LimitesAproximados limites{a.XLI, a.XLS, a.XAI, a.XAS};
    for (int j = 0; j < N; ++j) {
        const double x = a.VOPT[z(j)], l = limites.inferior(z(j)), u = limites.superior(z(j));
        const int inferior = M + 2 * j, superior = inferior + 1;
        std::fill_n(a.DGVF.begin() + static_cast<std::ptrdiff_t>(inferior) * N1, 2 * N1, 0.0);
        const bool escala_l = l > 1.0, escala_u = u > 1.0;
        a.GVF[z(inferior)] = escala_l ? x / l - 1.0 : x - l;
        a.DGVF[z(j + inferior * N1)] = escala_l ? 1.0 / l : 1.0;
        a.GVF[z(superior)] = escala_u ? 1.0 - x / u : u - x;
        a.DGVF[z(j + superior * N1)] = escala_u ? -1.0 / u : -1.0;
    }
    for (int i = 0; i < a.MT; ++i) a.DGVF[z(N + i * N1)] = 0.0;
}

// Reads INF, or 1 after ERRIRR under the driver's name.
int lee_inf(std::int32_t& inf, std::string_view rutina) {
    if (store::LECMDE(kEstadoVF13, inf) != 0) {
        store::ERRIRR(rutina);
        return 1;
    }
    return 0;
}

void escribe_inf(std::int32_t inf, std::string_view rutina) {
    if (store::ESCMDE(kEstadoVF13, inf) != 0) store::ERRIRR(rutina);
}

// VF13 and DIREVF after the creation: find, fill, list, one solver step, INF back.
void paso_primal(std::string_view modo, std::string_view rutina, std::int32_t inf) {
    ArreglosVF13 a;
    if (REDIVF(modo, a) != 0) return;
    llena(a);
    if (a.IMRO > 0)
        IMPVF13(store::contadores_optim.ITEROPT, a.N, a.M, a.N1, a.MT, a.VOPT, a.FVF[0], a.GVF, a.DFVF,
                a.DGVF, a.IMRO, store::ficheros.IUSAL);
    int estado = inf;
    VF13AD(a.N, a.MT, a.MEQ, a.VOPT.first(z(a.N)), a.FVF[0], a.DFVF, a.GVF, a.DGVF, a.N1, a.MAXI, a.ACC, 0,
           estado, a.W, std::min<std::int64_t>(a.NW, std::ssize(a.W)), a.IW);
    escribe_inf(estado, rutina);
}

// A value list of IMPVF13: 4 values a record, indented 5 blanks, E16.8.
void escribe_valores(int unidad, std::span<const double> v) {
    std::string r;
    for (std::size_t i = 0; i < v.size(); ++i) {
        r += fileio::edita_e(v[i], 16, 8);
        if (i % 4 == 3 || i + 1 == v.size()) {
            escribe(unidad, "     " + r);
            r.clear();
        }
    }
}

void escribe_titulo(int unidad, std::string_view titulo) {
    escribe(unidad, "");
    escribe(unidad, "    " + std::string(titulo));
    escribe(unidad, "");
}

}  // namespace

// ASDIVF = ASigna DIrecta VF13: creates or deletes the primal solver arrays.
//   modo [in] "CREAR" (deletes existing ones first) or "BORRAR"; another word only reads the sizes
// Store:   reads ICON; deletes IW, W, DGVF, GVF, DFVF, FVF (when IW exists); creates FVF D(1), DFVF D(N+1),
//          GVF D(MT), DGVF D(N+1, MT), W D(NW), IW E(N+1), zero-filled. May move arrays.
// Returns: 0 done; 1 ICON missing or a store operation failed (ERRIRR "ASDIVF").
int ASDIVF(std::string_view modo) {
    int M = 0, ME = 0, N = 0;
    if (tamanos(M, ME, N) != 0) {
        store::ERRIRR("ASDIVF");
        return 1;
    }
    const int MT = M + 2 * N;
    return asigna(modo,
                  {{kObjetivoVF, "D", 1, 1},
                   {kDerivadaObjetivoVF, "D", N + 1, 1},
                   {kRestriccionesVF, "D", std::max(MT, 1), 1},
                   {kDerivadasRestriccionesVF, "D", N + 1, std::max(MT, 1)},
                   {kTrabajoVF, "D", longitud_w_vf13(N, MT), 1},
                   {kTrabajoEnteroVF, "E", N + 1, 1}},
                  "ASDIVF");
}

// ASDUVF = ASigna DUal VF13: creates or deletes the dual solver arrays.
//   modo [in] "CREAR" (deletes existing ones first) or "BORRAR"
// Store:   reads ICON; deletes IW, W, DDUC, DUC (when IW exists); creates DUC D(M), DDUC D(M+1, M),
//          W D(NW of the dual), IW E(M+1). May move arrays.
// Returns: 0 done; 1 ICON missing or a store operation failed (ERRIRR "ASDUVF").
int ASDUVF(std::string_view modo) {
    int M = 0, ME = 0, N = 0;
    if (tamanos(M, ME, N) != 0) {
        store::ERRIRR("ASDUVF");
        return 1;
    }
    const int mm = std::max(M, 1);
    return asigna(modo,
                  {{kRestriccionesDuales, "D", mm, 1},
                   {kDerivadasDuales, "D", M + 1, mm},
                   {kTrabajoVF, "D", longitud_w_vf13(M, M), 1},
                   {kTrabajoEnteroVF, "E", M + 1, 1}},
                  "ASDUVF");
}

// INDUVF = INicia DUal VF13: start values of the dual: MUL(i) = 1, DDUC(i, j) = 1 for i = j else 0
// (i = 1..M+1, j = 1..M), so dual restriction j is the multiplier j itself. Nothing when M < 1.
// Store:   reads ICON, IMRO; writes MUL, DDUC.
// Returns: 0 done; 1 ICON, IMRO, MUL or DDUC missing or short (ERRIRR "INDUVF").
int INDUVF() {
    int M = 0, ME = 0, N = 0;
    std::span<double> mul, dduc;
    if (tamanos(M, ME, N) != 0 || !store::EXISTE_B(kOrdenImpresion) ||
        (M >= 1 && (vista_d(kMultiplicadoresDuales, M, mul) != 0 ||
                    vista_d(kDerivadasDuales, std::int64_t{M + 1} * M, dduc) != 0))) {
        store::ERRIRR("INDUVF");
        return 1;
    }
    if (M < 1) return 0;
    std::fill_n(mul.begin(), M, 1.0);
    for (int j = 0; j < M; ++j)
        for (int i = 0; i <= M; ++i) dduc[z(i + j * (M + 1))] = i == j ? 1.0 : 0.0;
    return 0;
}

// REDIVF = REferencias DIrectas VF13: the sizes, settings and array views of one primal call.
//   modo [in]  "EXACTOS" (F, G, DF, DG; XLV, XUV as both bound pairs) or "APROXI" (FA, GA, DFA, DGA;
//              XUMI, XUMA and XAMI, XAMA); another word returns after the sizes and settings
//   a    [out] the sizes (MEQ = ICON(2)), ACC, MAXI, IMRO(1), NW and the views (loans)
// Store:   reads ICON, IMRO, ACC, MAXI and finds W, IW, VOPT, FVF, DFVF, GVF, DGVF and the problem arrays.
// Returns: 0 done; 1 an array is missing or smaller than the sizes ask (ERRIRR "REDIVF").
int REDIVF(std::string_view modo, ArreglosVF13& a) {
    const auto falla = [] {
        store::ERRIRR("REDIVF");
        return 1;
    };
    int M = 0, ME = 0, N = 0;
    if (tamanos(M, ME, N) != 0 || ajustes(a.ACC, a.MAXI, a.IMRO) != 0) return falla();
    a.N = N;
    a.M = M;
    a.MEQ = ME;
    a.N1 = N + 1;
    a.MMAX = std::max(M, 1);
    a.MT = M + 2 * N;
    a.NW = longitud_w_vf13(N, a.MT);
    const bool exactos = store::iguales(modo, "EXACTOS");
    a.aproximado = store::iguales(modo, "APROXI");
    if (vista_d(kTrabajoVF, 1, a.W) != 0 || vista_e(kTrabajoEnteroVF, a.N1, a.IW) != 0 ||
        vista_d(kVariables, N, a.VOPT) != 0 || vista_d(kObjetivoVF, 1, a.FVF) != 0 ||
        vista_d(kDerivadaObjetivoVF, a.N1, a.DFVF) != 0 || vista_d(kRestriccionesVF, a.MT, a.GVF) != 0 ||
        vista_d(kDerivadasRestriccionesVF, std::int64_t{a.N1} * a.MT, a.DGVF) != 0)
        return falla();
    if (!exactos && !a.aproximado) return 0;
    const std::array<store::Nombre, 4> funciones =
        exactos ? std::array{kObjetivo, kRestricciones, kDerivadaObjetivo, kDerivadasRestricciones}
                : std::array{kObjetivoAprox, kRestriccionesAprox, kDerivadaObjetivoAprox,
                             kDerivadasRestriccionesAprox};
    const std::array<std::int64_t, 4> minimos = {1, M, N,
                                                 exactos ? std::int64_t{a.MMAX} * N : std::int64_t{N} * M};
    std::array<std::span<double>, 4> v;
    for (std::size_t k = 0; k < 4; ++k)
        if (vista_d(funciones[k], minimos[k], v[k]) != 0) return falla();
    a.F = v[0];
    a.G = v[1];
    a.DF = v[2];
    a.DG = v[3];
    if (exactos) {
        std::span<double> xl, xu;
        if (vista_d(kLimiteInferior, N, xl) != 0 || vista_d(kLimiteSuperior, N, xu) != 0) return falla();
        a.XLI = a.XAI = xl;
        a.XLS = a.XAS = xu;
        return 0;
    }
    LimitesAproximados limites;
    if (limites_aproximados(N, limites) != 0) return falla();
    a.XLI = limites.XUMI;
    a.XLS = limites.XUMA;
    a.XAI = limites.XAMI;
    a.XAS = limites.XAMA;
    return 0;
}

// VF13: one solver step on the exact problem arrays F, G, DF, DG at VOPT, bounds XLV, XUV.
// Store:   INF [in,out] the reverse-communication word (codes in mp.h); at the first call of a run
//          (ITEROPT 1 after the increment) creates the arrays as ASDIVF "CREAR"; writes FVF, DFVF, GVF,
//          DGVF, VOPT (the next point). May move arrays.
// Blocks:  ITEROPT + 1.
// Notes:   equalities: the first ICON(2) restrictions. A missing array ends the call (ERRIRR) with INF
//          unchanged and no solver step.
void VF13() {
    std::int32_t inf = 0;
    if (lee_inf(inf, "VF13") != 0) return;
    if (++store::contadores_optim.ITEROPT == 1 && ASDIVF("CREAR") != 0) return;
    paso_primal("EXACTOS", "VF13", inf);
}

// DIREVF = DIREcta VF13: one solver step on the approximation FA, GA, DFA, DGA at VOPT; each variable
// bounded by max(XUMI, XAMI) and min(XUMA, XAMA). The arrays must exist (ASDIVF "CREAR").
// Store:   INF [in,out]; writes FVF, DFVF, GVF, DGVF, VOPT. Blocks: ITEROPT + 1.
void DIREVF() {
    std::int32_t inf = 0;
    if (lee_inf(inf, "DIREVF") != 0) return;
    ++store::contadores_optim.ITEROPT;
    paso_primal("APROXI", "DIREVF", inf);
}

// DUALVF = DUAL VF13: one solver step on the dual: minimise -LG over MUL subject to MUL >= 0 (restriction
// j is MUL(j) with the unit gradient of INDUVF; DUC takes MUL before every step).
// Store:   INF [in,out]; LG and DLG change sign in place (the caller reads -L afterwards); writes DUC,
//          MUL (the next point). Reads ICON, IMRO, ACC, MAXI, W, IW, DDUC.
// Blocks:  ITEROPT + 1.
// Notes:   a missing array: ERRIRR "REDUVF" and no solver step.
void DUALVF() {
    std::int32_t inf = 0;
    if (lee_inf(inf, "DUALVF") != 0) return;
    ++store::contadores_optim.ITEROPT;
    int M = 0, ME = 0, N = 0;
    double ACC = 0.0;
    std::int32_t MAXI = 0, IMRO = 0;
    std::span<double> W, mul, lg, dlg, duc, dduc;
    std::span<std::int32_t> IW;
    if (tamanos(M, ME, N) != 0 || ajustes(ACC, MAXI, IMRO) != 0 || vista_d(kTrabajoVF, 1, W) != 0 ||
        vista_e(kTrabajoEnteroVF, M + 1, IW) != 0 || vista_d(kMultiplicadoresDuales, M, mul) != 0 ||
        vista_d(kValorDual, 1, lg) != 0 || vista_d(kGradienteDual, M, dlg) != 0 ||
        vista_d(kRestriccionesDuales, M, duc) != 0 ||
        vista_d(kDerivadasDuales, std::int64_t{M + 1} * M, dduc) != 0) {
        store::ERRIRR("REDUVF");
        return;
    }
    lg[0] = -lg[0];
    for (int j = 0; j < M; ++j) dlg[z(j)] = -dlg[z(j)];
    std::copy_n(mul.begin(), M, duc.begin());
    if (IMRO > 0)
        IMPVF13(store::contadores_optim.ITEROPT, M, M, M + 1, M, mul, lg[0], duc, dlg, dduc, IMRO,
                store::ficheros.IUSAL);
    int estado = inf;
    VF13AD(M, M, 0, mul.first(z(M)), lg[0], dlg, duc, dduc, M + 1, MAXI, ACC, 0, estado, W,
           std::min<std::int64_t>(longitud_w_vf13(M, M), std::ssize(W)), IW);
    escribe_inf(estado, "DUALVF");
}

// IMPVF13 = IMPrime VF13: the solver's input of one call, after a page header.
//   llamada [in] the call number (ITEROPT);  N, M, N1, MT [in] variables, problem restrictions, N + 1,
//           restrictions seen by the solver (M + 2N; the dual: M)
//   x, F, c, g [in] variables, objective, the MT restrictions, the objective gradient
//   A     [in] restriction gradients, N1 x MT by columns;  orden [in] print order p (>= 1: objective,
//         >= 2: variables and restrictions, >= 3: derivatives);  unidad [in] listing unit
void IMPVF13(int llamada, int N, int M, int N1, int MT, std::span<const double> x, double F,
             std::span<const double> c, std::span<const double> g, std::span<const double> A, int orden,
             int unidad) {
    int lineas = 0;
    store::CABPAG(unidad, lineas, 0);
    escribe(unidad, "");
    escribe(unidad, "");
    escribe(unidad, "    ITERACION   " + fileio::edita_i(llamada, 3));
    escribe(unidad, "");
    if (orden >= 2) {
        escribe_titulo(unidad, "VARIABLES");
        escribe_valores(unidad, x.first(z(N)));
    }
    escribe(unidad, "");
    escribe(unidad, "    FUNCION OBJETIVO   " + fileio::edita_e(F, 16, 8));
    if (orden >= 2 && M > 0) {
        escribe_titulo(unidad, "RESTRICCIONES");
        escribe_valores(unidad, c.first(z(M)));
        escribe_titulo(unidad, "RESTRICCIONES (Limites variables)");
        escribe_valores(unidad, c.subspan(z(M), z(MT - M)));
    }
    if (orden < 3) return;
    escribe_titulo(unidad, "DERIVADAS FUNCION OBJETIVO");
    escribe_valores(unidad, g.first(z(N)));
    escribe_titulo(unidad, "DERIVADAS RESTRICCIONES");
    for (int i = 0; i < M; ++i) escribe_valores(unidad, A.subspan(z(std::int64_t{i} * N1), z(N)));
    escribe_titulo(unidad, "DERIVADAS RESTRICCIONES.(Limites variables)");
    for (int i = M; i < MT; ++i) escribe_valores(unidad, A.subspan(z(std::int64_t{i} * N1), z(N)));
}

}  // namespace mp
