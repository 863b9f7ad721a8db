// tests/optimisation/mp/vf13_controladores_test.cpp: the store drivers of VF13: the Hock-Schittkowski
// table through VF13 (exact arrays) and DIREVF (approximate arrays) against the published optima, the
// bound restrictions the drivers add, creation at new sizes, the dual of a problem solved by hand through
// DUALVF, missing arrays, and the solver-input listing at print orders 1 to 3 against values worked by
// hand and stored files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "optimisation/mp/mp.h"
#include "platform/fileio/fileio.h"
#include "platform/os/os.h"
#include "store/store.h"
#include "tests/optimisation/mp/hock_schittkowski.h"
#include "tests/support/soporte.h"

namespace {

using prueba::hs::Problema;

constexpr double kACC = 1.0e-9;

template <typename T>
void crea(store::Nombre nombre, std::string_view tipo, int nf, int nc, const std::vector<T>& valores = {}) {
    int posicion = 0;
    ASSERT_EQ(store::CREA(nombre, tipo, nf, nc, 1, posicion), 0) << nombre.vista();
    if (!valores.empty()) std::copy(valores.begin(), valores.end(), store::vista<T>(nombre).begin());
}

std::vector<double> acotadas(const std::vector<double>& cotas) {
    std::vector<double> v = cotas;
    for (double& c : v) c = prueba::hs::cota_vf13(c);
    return v;
}

// The arrays the drivers read for problem p, as the problem set-up creates them (free variables bounded
// by +-1000); the approximate pair XAMI, XAMA wide.
void prepara(const Problema& p, int maxi = 500, int imro = 0) {
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    const int mm = std::max(p.m, 1), n = p.n;
    crea<std::int32_t>(mp::kControl, "E", 6, 1, {p.m, p.me, n, 0, 0, 0});
    crea<std::int32_t>(mp::kEstadoVF13, "E", 1, 1, {mp::kVF13Inicio});
    crea<double>(mp::kVariables, "D", n, 1, p.x0);
    crea<double>(mp::kObjetivo, "D", 1, 1);
    crea<double>(mp::kRestricciones, "D", mm, 1);
    crea<double>(mp::kDerivadaObjetivo, "D", n + 1, 1);
    crea<double>(mp::kDerivadasRestricciones, "D", mm, n + 1);
    crea<double>(mp::kLimiteInferior, "D", n, 1, acotadas(p.xl));
    crea<double>(mp::kLimiteSuperior, "D", n, 1, acotadas(p.xu));
    crea<double>(mp::kObjetivoAprox, "D", 1, 1);
    crea<double>(mp::kRestriccionesAprox, "D", mm, 1);
    crea<double>(mp::kDerivadaObjetivoAprox, "D", n, 1);
    crea<double>(mp::kDerivadasRestriccionesAprox, "D", n, mm);
    crea<double>(mp::kMovimientoInferior, "D", n, 1, acotadas(p.xl));
    crea<double>(mp::kMovimientoSuperior, "D", n, 1, acotadas(p.xu));
    crea<double>(mp::kAsintotaInferior, "D", n, 1, std::vector<double>(n, -1.0e20));
    crea<double>(mp::kAsintotaSuperior, "D", n, 1, std::vector<double>(n, 1.0e20));
    crea<double>(mp::kTolerancia, "D", 1, 1, {kACC});
    crea<std::int32_t>(mp::kMaxIteraciones, "E", 1, 1, {maxi});
    crea<std::int32_t>(mp::kOrdenImpresion, "E", 1, 1, {imro});
    store::contadores_optim.ITEROPT = 0;
}

enum class Via { exacta, aproximada };

// Values and all gradients at VOPT into F, G, DF, DG (DG restriction first, leading dimension mm) or
// FA, GA, DFA, DGA (DGA variable first).
void evalua(const Problema& p, Via via) {
    const int mm = std::max(p.m, 1), n = p.n;
    const auto x = store::vista<const double>(mp::kVariables).first(n);
    std::vector<double> g(mm), df(n), dg(mm * n);
    double f = 0.0;
    p.valores(x, f, g);
    p.gradientes(x, df, dg);
    const bool exacta = via == Via::exacta;
    store::vista<double>(exacta ? mp::kObjetivo : mp::kObjetivoAprox)[0] = f;
    std::copy_n(g.begin(), p.m,
                store::vista<double>(exacta ? mp::kRestricciones : mp::kRestriccionesAprox).begin());
    std::copy(df.begin(), df.end(),
              store::vista<double>(exacta ? mp::kDerivadaObjetivo : mp::kDerivadaObjetivoAprox).begin());
    const auto DG =
        store::vista<double>(exacta ? mp::kDerivadasRestricciones : mp::kDerivadasRestriccionesAprox);
    for (int j = 0; j < p.m; ++j)
        for (int i = 0; i < n; ++i) DG[exacta ? j + i * mm : i + j * n] = dg[j * n + i];
}

std::int32_t inf() { return store::vista<const std::int32_t>(mp::kEstadoVF13)[0]; }

// Runs the driver until INF is not 0; returns it.
int ejecuta(const Problema& p, Via via) {
    if (via == Via::aproximada && mp::ASDIVF("CREAR") != 0) return -99;
    for (int llamadas = 0; llamadas < 5000; ++llamadas) {
        evalua(p, via);
        if (via == Via::exacta)
            mp::VF13();
        else
            mp::DIREVF();
        if (inf() != mp::kVF13Evalua) return inf();
    }
    return -98;
}

TEST(VF13, TablaPorLosControladores) {
    for (const Via via : {Via::exacta, Via::aproximada})
        for (const Problema& p : prueba::hs::problemas()) {
            if (!p.resuelve) continue;
            SCOPED_TRACE(std::string(p.id) + (via == Via::exacta ? " VF13" : " DIREVF"));
            prueba::reinicia_todo();
            prepara(p);
            EXPECT_EQ(ejecuta(p, via), mp::kVF13Convergido);
            const auto x = store::vista<const double>(mp::kVariables).first(p.n);
            double f = 0.0;
            std::vector<double> g(std::max(p.m, 1));
            p.valores(x, f, g);
            EXPECT_LE(std::fabs(f - p.f_optimo), 1.0e-6 * std::max(1.0, std::fabs(p.f_optimo))) << f;
            EXPECT_LE(prueba::hs::violacion(p, x), 1.0e-6);
            EXPECT_GT(store::contadores_optim.ITEROPT, 1);  // one per call
        }
}

// The 2N bound restrictions: a bound above 1 scales (1 - x/u, x/l - 1), at or below 1 (negative ones
// included) it does not (u - x, x - l); only the bound's own row of its column is non-zero, whatever
// DGVF held. With APROXI the tighter of the two pairs counts.
TEST(VF13, RestriccionesDeLimites) {
    struct Caso {
        const char* id;
        double x, l1, u1, l2, u2;  // the variable, the first and the second bound pair
        double gl, dl, gu, du;     // lower restriction and derivative, upper ones
    };
    const Caso casos[] = {
        {"unidad", 0.5, -3.0, 1.0, -3.0, 1.0, 3.5, 1.0, 0.5, -1.0},
        {"escaladas", 3.0, 2.0, 4.0, 2.0, 4.0, 0.5, 0.5, 0.25, -0.25},
        {"negativa", 1.0, -5.0, 2.0, -5.0, 2.0, 6.0, 1.0, 0.5, -0.5},
        {"negativas", -2.0, -4.0, -1.0, -4.0, -1.0, 2.0, 1.0, 1.0, -1.0},
        {"aproximado", 3.0, 1.0, 8.0, 2.0, 4.0, 0.5, 0.5, 0.25, -0.25},  // max(1, 2), min(8, 4)
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const bool aprox = std::string(c.id) == "aproximado";
        // Two variables, one restriction x1 + x2 >= 0; variable 2 is the case, variable 1 fixed in [-1, 1].
        Problema p = prueba::hs::problemas()[0];
        p.m = 1;
        p.x0 = {0.0, c.x};
        p.xl = {-1.0, c.l1};
        p.xu = {1.0, c.u1};
        p.valores = [](auto x, double& f, auto g) {
            f = x[0] * x[0] + x[1] * x[1];
            g[0] = x[0] + x[1];
        };
        p.gradientes = [](auto x, auto df, auto dg) {
            df[0] = 2.0 * x[0];
            df[1] = 2.0 * x[1];
            dg[0] = dg[1] = 1.0;
        };
        prepara(p);
        if (aprox) {
            store::vista<double>(mp::kAsintotaInferior)[1] = c.l2;
            store::vista<double>(mp::kAsintotaSuperior)[1] = c.u2;
            ASSERT_EQ(mp::ASDIVF("CREAR"), 0);
        } else {
            ASSERT_EQ(mp::ASDIVF("CREAR"), 0);
            store::contadores_optim.ITEROPT = 1;  // VF13 creates nothing more
        }
        const auto dgvf0 = store::vista<double>(mp::kDerivadasRestriccionesVF);
        std::fill(dgvf0.begin(), dgvf0.end(), 7.0);  // what an earlier call may have left
        evalua(p, aprox ? Via::aproximada : Via::exacta);
        aprox ? mp::DIREVF() : mp::VF13();
        ASSERT_EQ(inf(), mp::kVF13Evalua);
        const auto gvf = store::vista<const double>(mp::kRestriccionesVF);
        const auto dgvf = store::vista<const double>(mp::kDerivadasRestriccionesVF);
        ASSERT_EQ(gvf.size(), 5u);
        ASSERT_EQ(dgvf.size(), 15u);
        EXPECT_DOUBLE_EQ(gvf[0], c.x);  // the problem's restriction first
        EXPECT_DOUBLE_EQ(gvf[3], c.gl);
        EXPECT_DOUBLE_EQ(gvf[4], c.gu);
        EXPECT_DOUBLE_EQ(dgvf[1 + 3 * 3], c.dl);
        EXPECT_DOUBLE_EQ(dgvf[1 + 4 * 3], c.du);
        EXPECT_EQ(dgvf[0 + 3 * 3], 0.0);
        EXPECT_EQ(dgvf[0 + 4 * 3], 0.0);
        EXPECT_EQ(dgvf[1 + 1 * 3], 0.0);  // variable 1's bound columns: row 2 cleared
        EXPECT_EQ(dgvf[1 + 2 * 3], 0.0);
        EXPECT_EQ(dgvf[0 + 1 * 3], 1.0);  // variable 1's bounds (-1, 1): unscaled
        EXPECT_EQ(dgvf[0 + 2 * 3], -1.0);
    }
}

// M = 0: 2N columns; a second "CREAR" replaces the arrays at the new sizes; "BORRAR" removes them; the
// dual set shares W and IW, so creating it replaces the primal workspace (the other primal arrays stay).
TEST(ASDIVF, TamanosYRecreacion) {
    prueba::reinicia_todo();
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    crea<std::int32_t>(mp::kControl, "E", 6, 1, {0, 0, 3, 0, 0, 0});
    ASSERT_EQ(mp::ASDIVF("CREAR"), 0);
    EXPECT_EQ(store::vista<double>(mp::kRestriccionesVF).size(), 6u);
    EXPECT_EQ(store::vista<double>(mp::kDerivadasRestriccionesVF).size(), 24u);
    EXPECT_EQ(std::ssize(store::vista<double>(mp::kTrabajoVF)), 3 * (15 + 43) / 2 + 36 + 14);
    EXPECT_EQ(store::vista<std::int32_t>(mp::kTrabajoEnteroVF).size(), 4u);
    store::vista<std::int32_t>(mp::kControl)[0] = 2;
    store::vista<std::int32_t>(mp::kControl)[2] = 1;
    ASSERT_EQ(mp::ASDIVF("CREAR"), 0);
    EXPECT_EQ(store::vista<double>(mp::kRestriccionesVF).size(), 4u);
    EXPECT_EQ(store::vista<double>(mp::kDerivadasRestriccionesVF).size(), 8u);
    EXPECT_EQ(store::vista<double>(mp::kDerivadaObjetivoVF).size(), 2u);
    EXPECT_EQ(std::ssize(store::vista<double>(mp::kTrabajoVF)), mp::longitud_w_vf13(1, 4));
    ASSERT_EQ(mp::ASDUVF("CREAR"), 0);
    EXPECT_EQ(std::ssize(store::vista<double>(mp::kTrabajoVF)), mp::longitud_w_vf13(2, 2));
    EXPECT_EQ(store::vista<std::int32_t>(mp::kTrabajoEnteroVF).size(), 3u);
    EXPECT_EQ(store::vista<double>(mp::kDerivadasDuales).size(), 6u);
    EXPECT_TRUE(store::EXISTE_B(mp::kDerivadasRestriccionesVF));  // only W and IW are shared
    ASSERT_EQ(mp::ASDUVF("OTRO"), 0);                             // another word deletes nothing
    EXPECT_TRUE(store::EXISTE_B(mp::kTrabajoVF));
    ASSERT_EQ(mp::ASDUVF("BORRAR"), 0);
    EXPECT_FALSE(store::EXISTE_B(mp::kTrabajoVF));
    EXPECT_FALSE(store::EXISTE_B(mp::kRestriccionesDuales));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// The dual of min x^2 s.t. x >= 1: L(mu) = min_x x^2 - mu (x - 1) = mu - mu^2/4, maximal at mu = 2
// (L = 1, the primal optimum). The test plays DUAPRO: LG and DLG at MUL before every call.
TEST(DUALVF, DualDeUnProblemaDeUnaVariable) {
    prueba::reinicia_todo();
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    crea<std::int32_t>(mp::kControl, "E", 6, 1, {1, 0, 1, 0, 0, 0});
    crea<std::int32_t>(mp::kEstadoVF13, "E", 1, 1, {mp::kVF13Inicio});
    crea<double>(mp::kMultiplicadoresDuales, "D", 1, 1);
    crea<double>(mp::kValorDual, "D", 1, 1);
    crea<double>(mp::kGradienteDual, "D", 1, 1);
    crea<double>(mp::kTolerancia, "D", 1, 1, {kACC});
    crea<std::int32_t>(mp::kMaxIteraciones, "E", 1, 1, {100});
    crea<std::int32_t>(mp::kOrdenImpresion, "E", 1, 1, {0});
    ASSERT_EQ(mp::ASDUVF("CREAR"), 0);
    store::vista<double>(mp::kDerivadasDuales)[1] = 5.0;  // INDUVF clears row M + 1 too
    ASSERT_EQ(mp::INDUVF(), 0);
    EXPECT_EQ(store::vista<double>(mp::kMultiplicadoresDuales)[0], 1.0);
    EXPECT_EQ(store::vista<double>(mp::kDerivadasDuales)[0], 1.0);
    EXPECT_EQ(store::vista<double>(mp::kDerivadasDuales)[1], 0.0);
    store::contadores_optim.ITEROPT = 0;
    for (int llamadas = 0; llamadas < 200; ++llamadas) {
        const double mu = store::vista<const double>(mp::kMultiplicadoresDuales)[0];
        const double L = mu - mu * mu / 4.0;
        store::vista<double>(mp::kValorDual)[0] = L;
        store::vista<double>(mp::kGradienteDual)[0] = 1.0 - mu / 2.0;
        mp::DUALVF();
        EXPECT_EQ(store::vista<const double>(mp::kValorDual)[0], -L);  // sign changed in the store
        EXPECT_EQ(store::vista<const double>(mp::kGradienteDual)[0], -(1.0 - mu / 2.0));
        EXPECT_EQ(store::vista<const double>(mp::kRestriccionesDuales)[0], mu);
        if (inf() != mp::kVF13Evalua) break;
    }
    EXPECT_EQ(inf(), mp::kVF13Convergido);
    EXPECT_NEAR(store::vista<const double>(mp::kMultiplicadoresDuales)[0], 2.0, 1e-6);
    EXPECT_GT(store::contadores_optim.ITEROPT, 1);
}

// A missing array: ERRIRR under the routine's name, INF unchanged, no solver step.
TEST(VF13, ArreglosQueFaltan) {
    struct Caso {
        const char* id;
        store::Nombre borrado;
        void (*controlador)();
    };
    const Caso casos[] = {{"sin_XUV", mp::kLimiteSuperior, mp::VF13},
                          {"sin_DGA", mp::kDerivadasRestriccionesAprox, mp::DIREVF},
                          {"sin_ACC", mp::kTolerancia, mp::VF13}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        const Problema& p = prueba::hs::problemas()[5];  // HS 35
        prepara(p);
        ASSERT_EQ(mp::ASDIVF("CREAR"), 0);
        store::contadores_optim.ITEROPT = 1;
        ASSERT_EQ(store::BORRA(c.borrado), 0);
        c.controlador();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(inf(), mp::kVF13Inicio);
        EXPECT_EQ(store::vista<const double>(mp::kVariables)[0], p.x0[0]);
        bool nombrado = false;
        for (const auto& l : registros.err()) nombrado = nombrado || l.find("REDIVF") != std::string::npos;
        EXPECT_TRUE(nombrado);
    }
    prueba::reinicia_todo();
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    crea<std::int32_t>(mp::kControl, "E", 6, 1, {1, 0, 1, 0, 0, 0});
    crea<std::int32_t>(mp::kEstadoVF13, "E", 1, 1, {mp::kVF13Inicio});
    mp::DUALVF();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(inf(), mp::kVF13Inicio);
}

// The first call's values worked by hand at the start points. HS 35 at (0.5, 0.5, 0.5): f = 9 - 4 - 3 - 2
// + 0.5 + 0.5 + 0.25 + 0.5 + 0.5 = 2.25, grad f = (4 x1 + 2 x2 + 2 x3 - 8, 2 x1 + 4 x2 - 6, 2 x1 + 2 x3 - 4)
// = (-4, -3, -2), g = 3 - x1 - x2 - 2 x3 = 1, grad g = (-1, -1, -2). Rosenbrock at (-1.2, 1):
// x2 - x1^2 = -0.44, f = 100 x 0.1936 + 2.2^2 = 24.2, grad f = (-400 x1 (x2 - x1^2) - 2 (1 - x1),
// 200 (x2 - x1^2)) = (-211.2 - 4.4, -88) = (-215.6, -88).
struct PrimeraLlamada {
    std::vector<double> x;
    double f;
    std::vector<double> df, g, dg;
};
const PrimeraLlamada kHs35{{0.5, 0.5, 0.5}, 2.25, {-4.0, -3.0, -2.0}, {1.0}, {-1.0, -1.0, -2.0}};
const PrimeraLlamada kRosenbrock{{-1.2, 1.0}, 24.2, {-215.6, -88.0}, {}, {}};

void sigue_a_mano(const std::vector<std::string>& lineas, const PrimeraLlamada& a_mano, int orden) {
    const auto igual = [](const std::vector<double>& leidos, const std::vector<double>& esperados) {
        ASSERT_EQ(leidos.size(), esperados.size());
        for (std::size_t i = 0; i < esperados.size(); ++i) EXPECT_NEAR(leidos[i], esperados[i], 1e-9) << i;
    };
    igual(prueba::numeros_de_seccion(lineas, "FUNCION OBJETIVO"), {a_mano.f});
    if (orden < 2) return;
    igual(prueba::numeros_de_seccion(lineas, "VARIABLES"), a_mano.x);
    if (!a_mano.g.empty()) igual(prueba::numeros_de_seccion(lineas, "RESTRICCIONES"), a_mano.g);
    if (orden < 3) return;
    igual(prueba::numeros_de_seccion(lineas, "DERIVADAS FUNCION OBJETIVO"), a_mano.df);
    if (!a_mano.dg.empty()) igual(prueba::numeros_de_seccion(lineas, "DERIVADAS RESTRICCIONES"), a_mano.dg);
}

// The solver input of the first call at print orders 1, 2 and 3, with M = 1 (HS 35) and with M = 0
// (Rosenbrock: no restriction sections, the derivative headers still there): first held to the values
// worked by hand (above), then compared with stored listings.
TEST(IMPVF13, ListadoPorOrdenDeImpresion) {
    for (const int n_problema : {5, 0})
        for (const int orden : {1, 2, 3}) {
            const Problema& p = prueba::hs::problemas()[static_cast<std::size_t>(n_problema)];
            const std::string archivo =
                "vf13_" + std::string(n_problema == 0 ? "m0" : "hs35") + "_" + std::to_string(orden) + ".rst";
            SCOPED_TRACE(archivo);
            prueba::reinicia_todo();
            const prueba::CarpetaTemporal carpeta;
            const std::string listado = carpeta.archivo("listado.rst");
            ASSERT_EQ(fileio::abre(64, listado, fileio::Forma::formateado, fileio::Estado::unknown), 0);
            store::ficheros.IUSAL = 64;
            os::fija_reloj([] { return os::FechaHora{2024, 1, 2, 3, 4, 5, 6}; });
            prepara(p, 500, orden);
            evalua(p, Via::exacta);
            mp::VF13();
            ASSERT_EQ(fileio::cierra(64), 0);
            const auto obtenidas = prueba::lee_lineas(listado);
            sigue_a_mano(obtenidas, n_problema == 0 ? kRosenbrock : kHs35, orden);
            const std::string base = std::string(PONTREK_FIXTURES) + "/optimisation/mp/" + archivo;
            prueba::regenera_si_se_pide(obtenidas, base);
            const auto esperadas = prueba::lee_lineas(base);
            ASSERT_EQ(obtenidas.size(), esperadas.size());
            for (std::size_t k = 0; k < esperadas.size(); ++k)
                EXPECT_EQ(obtenidas[k], esperadas[k]) << "line " << k + 1;
        }
}

}  // namespace
