// tests/optimisation/mp/controladores_test.cpp: the store drivers of the NLPQL solver: workspace lengths,
// creation and deletion, the Hock-Schittkowski table through NLPQL (exact problem arrays) and DIREQL
// (approximate subproblem arrays) by reverse communication, the MODE reduction, bounds that do not
// overlap, and one run's reports held to the optimum worked by hand and compared line by line with stored
// files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <span>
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

constexpr double kACC = 1.0e-8;

template <typename T>
void crea(store::Nombre nombre, std::string_view tipo, int nf, int nc, const std::vector<T>& valores = {}) {
    int posicion = 0;
    ASSERT_EQ(store::CREA(nombre, tipo, nf, nc, 1, posicion), 0) << nombre.vista();
    if (!valores.empty()) std::copy(valores.begin(), valores.end(), store::vista<T>(nombre).begin());
}

// The arrays and settings the drivers read, as the problem set-up creates them, for problem p.
void prepara(const Problema& p, int modo, int maxi = 100, std::initializer_list<const char*> lista = {}) {
    std::vector<store::Texto<4>> palabras;
    for (const char* w : lista) palabras.emplace_back(w);
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    const int mm = std::max(p.m, 1), n = p.n;
    crea<std::int32_t>(mp::kControl, "E", 6, 1, {p.m, p.me, n, 0, mp::kInicioNuevo, maxi});
    crea<double>(mp::kVariables, "D", n, 1, p.x0);
    crea<double>(mp::kObjetivo, "D", 1, 1);
    crea<double>(mp::kRestricciones, "D", mm, 1);
    crea<double>(mp::kDerivadaObjetivo, "D", n + 1, 1);
    crea<double>(mp::kDerivadasRestricciones, "D", mm, n + 1);
    std::vector<std::int32_t> acti(mm + 5, 0);
    std::fill_n(acti.begin(), p.m, 1);
    crea<std::int32_t>(mp::kActivas, "L", mm + 5, 1, acti);
    crea<double>(mp::kLimiteInferior, "D", n, 1, p.xl);
    crea<double>(mp::kLimiteSuperior, "D", n, 1, p.xu);
    crea<double>(mp::kObjetivoAprox, "D", 1, 1);
    crea<double>(mp::kRestriccionesAprox, "D", mm, 1);
    crea<double>(mp::kDerivadaObjetivoAprox, "D", n, 1);
    crea<double>(mp::kDerivadasRestriccionesAprox, "D", n, mm);
    crea<double>(mp::kMovimientoInferior, "D", n, 1, p.xl);
    crea<double>(mp::kMovimientoSuperior, "D", n, 1, p.xu);
    crea<double>(mp::kAsintotaInferior, "D", n, 1, std::vector<double>(n, -1.0e20));
    crea<double>(mp::kAsintotaSuperior, "D", n, 1, std::vector<double>(n, 1.0e20));
    crea<std::int32_t>(mp::kReduccion, "E", 1, 1, {10});
    crea<double>(mp::kCotaEscala, "D", 1, 1, {1.0});
    crea<double>(mp::kTolerancia, "D", 1, 1, {kACC});
    crea<double>(mp::kEscalaObjetivo, "D", 1, 1, {1.0});
    crea<std::int32_t>(mp::kMaxEvaluaciones, "E", 1, 1, {10});
    crea<std::int32_t>(mp::kMaxIteraciones, "E", 1, 1, {maxi});
    crea<std::int32_t>(mp::kModo, "E", 1, 1, {modo});
    crea<std::int32_t>(mp::kOrdenImpresion, "E", 1, 1, {0});
    palabras.resize(15);
    crea<store::Texto<4>>(mp::kPalabrasImpresion, "A4", 15, 1, palabras);
    store::contadores_optim.ITEROPT = 0;
}

enum class Via { exacta, aproximada };

// The caller's evaluations at VOPT, into F, G, DF, DG (exact) or FA, GA, DFA, DGA (approximate).
void evalua(const Problema& p, Via via, bool funciones, bool gradientes) {
    const int mm = std::max(p.m, 1), n = p.n;
    const auto x = store::vista<const double>(mp::kVariables).first(n);
    std::vector<double> g(mm), df(n), dg(mm * n);
    double f = 0.0;
    p.valores(x, f, g);
    p.gradientes(x, df, dg);
    const bool exacta = via == Via::exacta;
    if (funciones) {
        store::vista<double>(exacta ? mp::kObjetivo : mp::kObjetivoAprox)[0] = f;
        std::copy_n(g.begin(), p.m,
                    store::vista<double>(exacta ? mp::kRestricciones : mp::kRestriccionesAprox).begin());
    }
    if (gradientes) {
        std::copy(df.begin(), df.end(),
                  store::vista<double>(exacta ? mp::kDerivadaObjetivo : mp::kDerivadaObjetivoAprox).begin());
        const auto acti = store::vista<const std::int32_t>(mp::kActivas);
        const auto DG =
            store::vista<double>(exacta ? mp::kDerivadasRestricciones : mp::kDerivadasRestriccionesAprox);
        for (int j = 0; j < p.m; ++j)
            for (int i = 0; i < n; ++i)
                if (exacta) {
                    if (acti[j] != 0) DG[j + i * mm] = dg[j * n + i];
                } else {
                    DG[i + j * n] = dg[j * n + i];
                }
    }
}

// Runs the driver until a final status; returns it. primera: the first status after the -5 call.
int ejecuta(const Problema& p, Via via, int* primera = nullptr) {
    evalua(p, via, true, true);
    for (int llamadas = 0; llamadas < 10000; ++llamadas) {
        if (via == Via::exacta)
            mp::NLPQL();
        else
            mp::DIREQL();
        const int s = store::vista<const std::int32_t>(mp::kControl)[4];
        if (llamadas == 0 && primera != nullptr) *primera = s;
        if (s == mp::kEvaluaFunciones)
            evalua(p, via, true, false);
        else if (s == mp::kEvaluaGradientes)
            evalua(p, via, false, true);
        else if (s != mp::kIteracionHecha)
            return s;
    }
    return -99;
}

TEST(ASDIQL, LongitudesDelEspacio) {
    EXPECT_EQ(mp::longitud_wa(2, 0, 3), 939);
    EXPECT_EQ(mp::longitud_kwa(2, 0, 3), 118);
    // Many equalities: the subproblem with delta needs more than the first formula gives; WA grows.
    const std::int64_t formula = std::int64_t{100 + 4} * (150 - 120 + 200 + 2) +
                                 std::int64_t{100 - 120 + 2} * (150 - 120 + 200 + 4) + 100 + 240 + 806;
    EXPECT_GT(mp::longitud_wa(150, 120, 100), formula);
    EXPECT_GE(mp::longitud_wa(150, 120, 100) - 40, mp::trabajo_subpql(150, 120, 101));
}

TEST(ASDIQL, CreaYBorra) {
    prueba::reinicia_todo();
    prepara(prueba::hs::problemas()[5], 2);         // HS 35: M 1, N 3
    ASSERT_EQ(mp::ASDIQL("BORRAR", "EXACTOS"), 0);  // nothing to delete, nothing reported
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    ASSERT_EQ(mp::ASDIQL("CREAR", "APROXI"), 0);
    EXPECT_EQ(std::ssize(store::vista<double>(mp::kTrabajo)), mp::longitud_wa(1, 0, 3));
    EXPECT_EQ(std::ssize(store::vista<double>(mp::kFactores)), 16);
    EXPECT_EQ(std::ssize(store::vista<double>(mp::kDerivadasRestriccionesQL)), 4);
    EXPECT_EQ(std::ssize(store::vista<double>(mp::kMultiplicadores)), 1 + 6 + 2);
    ASSERT_EQ(mp::ASDIQL("CREAR", "APROXI"), 0);  // a second creation replaces the first
    ASSERT_EQ(mp::ASDIQL("BORRAR", "APROXI"), 0);
    EXPECT_FALSE(store::EXISTE_B(mp::kTrabajo));
    EXPECT_FALSE(store::EXISTE_B(mp::kLimiteSuperiorQL));
    mp::TrabajoNLPQL t;
    EXPECT_EQ(mp::REDIQL(t, "EXACTOS"), 1);  // no workspace: ERRIRR "REDIQL"
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

// The restrictions' scale factors are a setting, not workspace: those the design problem gives are kept
// (padded with 1.0, which scales nothing, up to one per restriction) and outlive the workspace; none given
// makes them all 1.0. Before, a given array made the creation fail, and the workspace's own was zero-filled,
// which scaled every restriction away when the solver uses the factors as they are (SCBO negative).
TEST(ASDIQL, LosFactoresDeEscalaDeLasRestriccionesSonUnAjuste) {
    const auto& tabla = prueba::hs::problemas();
    const auto p = std::find_if(tabla.begin(), tabla.end(), [](const Problema& q) { return q.m >= 2; });
    ASSERT_NE(p, tabla.end());
    SCOPED_TRACE(p->id);
    prueba::reinicia_todo();
    prepara(*p, 2);
    const auto factores = [] {
        const auto scg = store::vista<const double>(mp::kEscalasRestricciones);
        return std::vector<double>(scg.begin(), scg.end());
    };
    crea<double>(mp::kEscalasRestricciones, "D", 1, 1, {2.5});
    ASSERT_EQ(mp::ASDIQL("CREAR", "EXACTOS"), 0);
    std::vector<double> esperados(static_cast<std::size_t>(p->m), 1.0);
    esperados[0] = 2.5;
    EXPECT_EQ(factores(), esperados);
    ASSERT_EQ(mp::ASDIQL("BORRAR", "EXACTOS"), 0);
    ASSERT_TRUE(store::EXISTE_B(mp::kEscalasRestricciones));
    ASSERT_EQ(mp::ASDIQL("CREAR", "EXACTOS"), 0);
    EXPECT_EQ(factores(), esperados);
    ASSERT_EQ(store::BORRA(mp::kEscalasRestricciones), 0);
    ASSERT_EQ(mp::ASDIQL("CREAR", "EXACTOS"), 0);
    EXPECT_EQ(factores(), std::vector<double>(static_cast<std::size_t>(p->m), 1.0));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST(NLPQL, TablaPorLosControladores) {
    for (const Via via : {Via::exacta, Via::aproximada})
        for (const Problema& p : prueba::hs::problemas()) {
            SCOPED_TRACE(std::string(p.id) + (via == Via::exacta ? " NLPQL" : " DIREQL"));
            prueba::reinicia_todo();
            prepara(p, 12);
            int primera = 0;
            const int estado = ejecuta(p, via, &primera);
            const auto x = store::vista<const double>(mp::kVariables);
            if (!p.resuelve) {
                EXPECT_NE(estado, mp::kOptimo);
                continue;
            }
            EXPECT_EQ(primera, mp::kEvaluaFunciones);  // MODE 12 acts as 2: the caller evaluates
            EXPECT_EQ(estado, mp::kOptimo);
            double f = 0.0;
            std::vector<double> g(std::max(p.m, 1));
            p.valores(x.first(p.n), f, g);
            EXPECT_LE(std::fabs(f - p.f_optimo), 1.0e-6 * std::max(1.0, std::fabs(p.f_optimo))) << f;
            EXPECT_LE(prueba::hs::violacion(p, x.first(p.n)), std::sqrt(kACC));
            if (via == Via::exacta) {
                EXPECT_NEAR(store::vista<const double>(mp::kObjetivo)[0], f,
                            1e-9 * std::max(1.0, std::fabs(f)));
            }
        }
}

// MODE 15 becomes 5: from 5 on the subproblem with delta is solved at once; self-evaluating.
TEST(NLPQL, ModoMayorQueDiez) {
    prueba::reinicia_todo();
    const Problema& p = prueba::hs::problemas()[5];  // HS 35
    prepara(p, 15);
    mp::FuncionesNLPQL funciones;
    funciones.FUNC = [&p](int, int, int, int, double& f, std::span<double> g, std::span<const double> x) {
        p.valores(x, f, g);
    };
    funciones.GRAD = [&p](int, int, int mm, int, double, std::span<const double>, std::span<double> df,
                          std::span<double> dg, std::span<const double> x,
                          std::span<const std::int32_t> acti) {
        prueba::hs::evalua_gradientes(p, x, df, dg, mm, acti);
    };
    mp::NLPQL(funciones);
    EXPECT_EQ(store::vista<const std::int32_t>(mp::kControl)[4], mp::kOptimo);
    EXPECT_EQ(mp::estado_nlpql.MODE, 5);
    EXPECT_NEAR(store::vista<const double>(mp::kObjetivo)[0], 1.0 / 9.0, 1e-7);
}

// Bound pairs that do not overlap: the errors file names the variable and the run ends with 13.
TEST(DIREQL, LimitesQueNoSeSolapan) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    const Problema& p = prueba::hs::problemas()[5];  // HS 35
    prepara(p, 2);
    store::vista<double>(mp::kAsintotaInferior)[1] = 20.0;  // variable 2: [0, 1e10] and [20, 1e20] overlap
    store::vista<double>(mp::kAsintotaSuperior)[2] = -1.0;  // variable 3: [0, 1e10] and [-1e20, -1] do not
    evalua(p, Via::aproximada, true, true);
    mp::DIREQL();
    EXPECT_EQ(store::vista<const std::int32_t>(mp::kControl)[4], mp::kLimitesIncompatibles);
    ASSERT_EQ(registros.err().size(), 1u);
    EXPECT_NE(registros.err()[0].find(std::string(mp::mensaje_nlpql::kLimitesIncompatibles) + " 3"),
              std::string::npos);
    EXPECT_EQ(store::vista<const double>(mp::kVariables)[2], 0.5);  // no solver step
}

// HS 35 worked by hand: f = 9 - 8 x1 - 6 x2 - 4 x3 + 2 x1^2 + 2 x2^2 + x3^2 + 2 x1 x2 + 2 x1 x3 under
// g = 3 - x1 - x2 - 2 x3 >= 0, x >= 0. With g active and x > 0 the conditions grad f = u grad g,
// grad g = (-1, -1, -2), read 4 x1 + 2 x2 + 2 x3 - 8 = -u, 2 x1 + 4 x2 - 6 = -u, 2 x1 + 2 x3 - 4 = -2 u
// and x1 + x2 + 2 x3 = 3; their solution is x = (4/3, 7/9, 4/9), u = 2/9 and f = 1/9.
std::array<double, 3> gradiente_hs35(std::span<const double> x) {
    return {4.0 * x[0] + 2.0 * x[1] + 2.0 * x[2] - 8.0, 2.0 * x[0] + 4.0 * x[1] - 6.0,
            2.0 * x[0] + 2.0 * x[2] - 4.0};
}

// The reports of one run (HS 35 through NLPQL, every print word) against the stored listing and
// evolution files, the clock of the page headers fixed. The listing's final point, value and multiplier
// are first held to the optimum worked by hand (above) and to a small KKT residual, so that the stored
// files are known to record a right run.
TEST(NLPQL, InformesLineaALinea) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    const std::string listado = registros.carpeta().archivo("hs35.rst");
    ASSERT_EQ(fileio::abre(64, listado, fileio::Forma::formateado, fileio::Estado::unknown), 0);
    store::ficheros.IUSAL = 64;
    os::fija_reloj([] { return os::FechaHora{2024, 1, 2, 3, 4, 5, 6}; });
    const Problema& p = prueba::hs::problemas()[5];
    prepara(p, 2, 100, {"FOBJ", "VARS", "REST", "DFOB", "DRES", "MULT", "PARP", "INFA", "RESF", "IEVO"});
    ASSERT_EQ(ejecuta(p, Via::exacta), mp::kOptimo);
    ASSERT_EQ(fileio::cierra(64), 0);
    const std::vector<std::string> lineas = prueba::lee_lineas(listado);
    const std::vector<double> f = prueba::numeros_de_seccion(lineas, "Valor Funcion objetivo");
    const std::vector<double> x = prueba::numeros_de_seccion(lineas, "Valores de las variables");
    const std::vector<double> u = prueba::numeros_de_seccion(lineas, "Valores de los Multiplicadores");
    ASSERT_EQ(f.size(), 1u);
    ASSERT_EQ(x.size(), 3u);
    ASSERT_EQ(u.size(), 4u);  // the restriction's, then the bounds' (first line)
    EXPECT_NEAR(f[0], 1.0 / 9.0, 1e-6);
    EXPECT_NEAR(x[0], 4.0 / 3.0, 1e-4);
    EXPECT_NEAR(x[1], 7.0 / 9.0, 1e-4);
    EXPECT_NEAR(x[2], 4.0 / 9.0, 1e-4);
    EXPECT_NEAR(u[0], 2.0 / 9.0, 1e-4);
    const std::array<double, 3> df = gradiente_hs35(x), dg = {-1.0, -1.0, -2.0};
    double residuo = 0.0;  // |grad f - u grad g|, the bounds inactive
    for (std::size_t i = 0; i < 3; ++i) residuo += std::pow(df[i] - u[0] * dg[i], 2);
    EXPECT_LE(std::sqrt(residuo), 1e-3);
    EXPECT_LE(std::fabs(3.0 - x[0] - x[1] - 2.0 * x[2]), 1e-6);
    const std::string base = std::string(PONTREK_FIXTURES) + "/optimisation/mp/";
    const std::vector<std::pair<std::vector<std::string>, std::string>> informes = {
        {lineas, "nlpql_hs35.rst"}, {registros.evd(), "nlpql_hs35.evd"}};
    for (const auto& [obtenidas, archivo] : informes) {
        SCOPED_TRACE(archivo);
        prueba::regenera_si_se_pide(obtenidas, base + archivo);
        const auto esperadas = prueba::lee_lineas(base + archivo);
        ASSERT_EQ(obtenidas.size(), esperadas.size());
        for (std::size_t k = 0; k < esperadas.size(); ++k)
            EXPECT_EQ(obtenidas[k], esperadas[k]) << "line " << k + 1;
    }
}

}  // namespace
