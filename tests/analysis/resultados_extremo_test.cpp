// tests/analysis/resultados_extremo_test.cpp: models read by the model reader and analysed end to end
// (KORVAN("ANALISIS"), KORVAN_EJEC), their results read through the getters: a symmetric two-bar truss, a
// cantilever (store mode), and a plane-stress patch under uniform tension, the truss and the patch in store
// mode and in file mode (a memory budget small enough for one element per block).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/matrices_elementos.h"
#include "analysis/motor.h"
#include "analysis/results/resultados.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/motor_prueba.h"
#include "tests/model/modelo_prueba.h"

namespace {

// Reads the model lines and runs the analysis; the budget (bytes) 0 keeps the program's plan, a small one
// forces one element per block and so the element-matrix file.
void analiza(const prueba::Registros& registros, const std::vector<std::string>& lineas,
             std::int64_t presupuesto) {
    analysis::conecta_modelo();
    analysis::reinicia_caches_resultados();
    ASSERT_EQ(store::INICIF("PONT", registros.carpeta().ruta().string() + "/"), 0);
    prueba::abre_lineas(registros.carpeta(), lineas);
    model::MLDATOS(0);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(registros.avs());
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    analysis::ajustes_plan.presupuesto = presupuesto;
    analysis::KORVAN("ANALISIS");
    int iavis = 1;
    analysis::KORVAN_EJEC(iavis);
    ASSERT_EQ(store::estado_general.IESTADO, 0)
        << ::testing::PrintToString(registros.avs()) << ::testing::PrintToString(registros.err());
}

std::vector<double> esfuerzos(int e, std::string_view orden) {
    std::int32_t n = 0;
    std::array<double, 12> v{};
    EXPECT_EQ(analysis::inf_esfs(e, 1, orden, n, v), 0) << orden;
    return {v.begin(), v.begin() + n};
}

std::array<double, 6> reacciones(int nudo) {
    std::array<std::int32_t, 6> banderas{};
    std::array<double, 6> r{};
    EXPECT_EQ(analysis::inf_funu(nudo, 1, "REAC", banderas, r), 0);
    return r;
}

// Supports 1 (-3, 0) and 2 (3, 0), apex 3 (0, 4), P = 10 down: N = -P / (2 cos a) = -6.25 in each bar,
// vertical reactions P/2, horizontal reactions +-P tan(a)/2 = +-3.75.
TEST(ResultadosExtremo, CerchaDeDosBarras) {
    for (const std::int64_t presupuesto : {0, 2000}) {
        SCOPED_TRACE(presupuesto);
        prueba::reinicia_motor();
        const prueba::Registros registros;
        analiza(registros,
                {">COORDENADAS",     "1 -3 0 0", "2 3 0 0",        "3 0 4 0",         ">RESTRICCIONES",
                 "TODO DZ GX GY GZ", "1 DX DY",  "2 DX DY",        ">MATERIALES",     "1 200 80 0.25 0",
                 ">PROPIEDADES",     "1 0.5",    ">ELEMENTOS",     "GRUPO 1 BNA",     "1 1 3 1 1",
                 "2 2 3 1 1",        ">CARGAS",  "ESTADO 1 \"P\"", "CARGAS EN NUDOS", "3 0 -10",
                 ">ESCRITURA DATOS"},
                presupuesto);
        for (int e = 1; e <= 2; ++e) {
            SCOPED_TRACE(e);
            const auto n = esfuerzos(e, "ESFE");
            ASSERT_EQ(n.size(), 2u);
            EXPECT_NEAR(n[0], 6.25, 1e-9);   // end I
            EXPECT_NEAR(n[1], -6.25, 1e-9);  // end J: compression
        }
        EXPECT_EQ(analysis::en_almacen(), presupuesto == 0) << model::estado_modelo.NBLOX;
        const auto r1 = reacciones(1), r2 = reacciones(2);
        EXPECT_NEAR(r1[1], 5.0, 1e-9);
        EXPECT_NEAR(r2[1], 5.0, 1e-9);
        EXPECT_NEAR(r1[0], -r2[0], 1e-9);
        EXPECT_NEAR(std::abs(r1[0]), 3.75, 1e-9);
        std::int32_t estado = 0;
        std::array<double, 6> u{};
        ASSERT_EQ(analysis::inf_desp(3, 1, "DESN", estado, u), 0);
        EXPECT_NEAR(u[1], -10.0 * 5.0 / (2.0 * 100.0 * 0.64), 1e-12);
    }
}

// Cantilever 1-2 along X, L = 2, EI = 200 x 0.03, tip load P = 3 down: tip deflection -PL^3/(3EI), the
// reactions P and PL, the end forces P and PL at end I and no moment at end J.
TEST(ResultadosExtremo, Mensula) {
    {
        const std::int64_t presupuesto = 0;
        prueba::reinicia_motor();
        const prueba::Registros registros;
        analiza(registros,
                {">COORDENADAS", "1 0 0 0", "2 2 0 0", ">RESTRICCIONES", "1 DX DY DZ GX GY GZ", ">MATERIALES",
                 "1 200 80 0.25 0", ">PROPIEDADES", "1 0.5 0 0 0.01 0.03 0.03", ">ELEMENTOS", "GRUPO 1 BNR",
                 "1 1 2 1 1", ">CARGAS", "ESTADO 1 \"P\"", "CARGAS EN NUDOS", "2 0 -3", ">ESCRITURA DATOS"},
                presupuesto);
        std::int32_t estado = 0;
        std::array<double, 6> u{};
        ASSERT_EQ(analysis::inf_desp(2, 1, "DY  ", estado, u), 0);
        EXPECT_NEAR(u[0], -3.0 * 8.0 / (3.0 * 6.0), 1e-9);
        const auto r = reacciones(1);
        EXPECT_NEAR(r[1], 3.0, 1e-9);
        EXPECT_NEAR(r[5], 6.0, 1e-9);
        const auto i = esfuerzos(1, "ESF1"), j = esfuerzos(1, "ESF2");
        ASSERT_EQ(i.size(), 6u);
        ASSERT_EQ(j.size(), 6u);
        EXPECT_NEAR(std::hypot(i[1], i[2]), 3.0, 1e-9);
        EXPECT_NEAR(std::hypot(i[4], i[5]), 6.0, 1e-9);
        EXPECT_NEAR(std::hypot(j[4], j[5]), 0.0, 1e-9);
        EXPECT_NEAR(i[0], 0.0, 1e-9);
    }
}

// A strip of two distorted quadrilaterals (interior edge from (1.2, 0) to (0.9, 1)), t = 0.1, pulled by
// nodal loads sx t H / 2 = 0.5 at the right corners: sx = 10, sy = txy = 0 at every point and node, so
// s1 = 10, s2 = 0, R = 5, theta = 0 and von Mises 10 (the patch test).
TEST(ResultadosExtremo, ParcelaEnTraccion) {
    for (const std::int64_t presupuesto : {0, 12000}) {
        SCOPED_TRACE(presupuesto);
        prueba::reinicia_motor();
        const prueba::Registros registros;
        analiza(registros, {">COORDENADAS",     "1 0 0 0",         "2 1.2 0 0",     "3 2 0 0",
                            "4 0 1 0",          "5 0.9 1 0",       "6 2 1 0",       ">RESTRICCIONES",
                            "TODO DZ GX GY GZ", "1 DX DY",         "4 DX",          ">MATERIALES",
                            "1 200 80 0.25 0",  ">PROPIEDADES",    "1 0.1",         ">ELEMENTOS",
                            "GRUPO 1 EPTP",     "1 1 2 5 4 1 1",   "2 2 3 6 5 1 1", ">CARGAS",
                            "ESTADO 1 \"T\"",   "CARGAS EN NUDOS", "3 0.5",         "6 0.5",
                            ">ESCRITURA DATOS"},
                presupuesto);
        EXPECT_EQ(analysis::en_almacen(), presupuesto == 0) << model::estado_modelo.NBLOX;
        std::array<double, 12> v{};
        for (int e = 1; e <= 2; ++e) {
            SCOPED_TRACE(e);
            std::int32_t n = 0;
            ASSERT_EQ(analysis::inf_esfs(e, 1, "TEVM", n, v), 0);
            for (int k = 0; k < 5; ++k) EXPECT_NEAR(v[static_cast<std::size_t>(k)], 10.0, 1e-9) << k;
            ASSERT_EQ(analysis::inf_Tens(e, 1, "TVMN", v, "    "), 0);
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[static_cast<std::size_t>(k)], 10.0, 1e-9) << k;
            ASSERT_EQ(analysis::inf_Tens(e, 1, "SIG2", v, "    "), 0);
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[static_cast<std::size_t>(k)], 0.0, 1e-9) << k;
        }
        prueba::prefijo_motor();
        for (int p = 1; p <= 9; ++p) {
            const auto te = store::vista<const double>("TE01");
            EXPECT_NEAR(te[static_cast<std::size_t>((p - 1) * 10)], 10.0, 1e-9) << p;
            EXPECT_NEAR(te[static_cast<std::size_t>((p - 1) * 10 + 2)], 0.0, 1e-9) << p;
            EXPECT_NEAR(te[static_cast<std::size_t>((p - 1) * 10 + 7)], 0.0, 1e-9) << p;
        }
    }
}

}  // namespace
