// The restriction selection (MREDRE) on a problem without design properties, so that no restriction is
// obligatory: the threshold moved down to keep NMAXRO, the near-equal thinning, the most critical
// restrictions numbered in the listing; and the violation check (MREVRE). Expected lists are counted by hand
// from the values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimisation/control/control.h"
#include "tests/optimisation/control/evaluacion_prueba.h"

namespace {

using prueba::Lineas;
using prueba_control::lee;
using prueba_control::pon;

class Seleccion : public prueba_control::PruebaEvaluacion {
  protected:
    // Six restrictions of a special problem; the reduction settings given.
    void problema(const Lineas& reduccion, const std::vector<double>& valores) {
        Lineas d{"*VARIABLES DE DISEÑO",         "1 X1 0.5 1.0 4.0", "FIN",
                 ">TRANSFORMACION DE VARIABLES", "TRSV = NULA",      ">REDUCCION DEL PROBLEMA DE DISEÑO"};
        d.insert(d.end(), reduccion.begin(), reduccion.end());
        problema_especial("VA10", static_cast<int>(valores.size()), 0, d);
        inicio();
        pon<double>(control::kValoresRestricciones, valores);
    }
};

TEST_F(Seleccion, UmbralBajaHastaNmaxro) {
    // Values at or below VMAXRO 0.05: restrictions 2, 3, 4, 6 (four, above NMAXRO 3). The threshold that
    // leaves three values at or below it is 0.02, so 4 (0.04) goes.
    problema({"VMAXRO = 0.05", "NMINRO = 2", "NMAXRO = 3"}, {0.5, 0.01, -0.2, 0.04, 0.3, 0.02});
    control::MREDRE();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(lee<std::int32_t>(design::kControlOptimizador)[0], 3);
    EXPECT_EQ(lee<std::int32_t>(control::kRestriccionesOptimizador)[0], 2);
    EXPECT_EQ(lee<std::int32_t>(control::kRestriccionesOptimizador)[1], 3);
    EXPECT_EQ(lee<std::int32_t>(control::kRestriccionesOptimizador)[2], 6);
    const auto resta = lee<double>(control::kValoresConsiderados);
    EXPECT_EQ((std::vector<double>{resta[0], resta[1], resta[2]}), (std::vector<double>{0.01, -0.2, 0.02}));
    const auto i_rest = lee<std::int32_t>(problema::kTablaRestricciones);  // column 4: place in INDR
    EXPECT_EQ((std::vector<std::int32_t>(i_rest.begin() + 18, i_rest.end())),
              (std::vector<std::int32_t>{0, 1, 2, 0, 0, 3}));
    EXPECT_EQ(prueba_control::forma(control::kDerivadasRestriccionesDiseno), (std::vector<int>{3, 1}));
    EXPECT_FALSE(store::EXISTE_B(control::kObligatorias));
    EXPECT_FALSE(store::EXISTE_B(control::kRepetidasSeleccion));
    const Lineas e = evd_ya();
    EXPECT_TRUE(prueba::contiene_texto(e, "   Consideradas     3 restricciones, del total de     6."));
    EXPECT_TRUE(prueba::contiene_texto(e, "   Valor máximo de las restricciones consideradas =    0.02000."));
}

TEST_F(Seleccion, ListadoNumeraLasMasCriticas) {
    // t = max(NMAXRO div 1, NMINRP) = 3 entries: the three smallest values in ascending order, restriction
    // 3 (-0.2), 2 (0.01) and 6 (0.02); the selection is the threshold's, as above.
    problema({"VMAXRO = 0.05", "NMINRO = 2", "NMAXRO = 3"}, {0.5, 0.01, -0.2, 0.04, 0.3, 0.02});
    control::MREDRE();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(lee<std::int32_t>(design::kControlOptimizador)[0], 3);
    const Lineas l = rst();
    EXPECT_TRUE(prueba::contiene_texto(l, " Restricciones obligatorias"));
    EXPECT_TRUE(
        prueba::contiene_texto(l, "   1      3    -0.20000000      2     0.01000000      6     0.02000000"))
        << ::testing::PrintToString(l);
}

TEST_F(Seleccion, CasiIgualesSeDescartan) {
    // 0.0105 lies within MAXDRI of 0.0100: only the first can be chosen.
    problema({"VMAXRO = 0.05", "NMINRO = 1", "NMAXRO = 3", "REDRI = SI", "MAXDRI = 0.001"},
             {0.5, 0.0100, 0.0105, 0.3});
    control::MREDRE();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(lee<std::int32_t>(design::kControlOptimizador)[0], 1);
    EXPECT_EQ(lee<std::int32_t>(control::kRestriccionesOptimizador)[0], 2);
}

TEST_F(Seleccion, ComprobacionDeVioladas) {
    struct Caso {
        const char* id;
        const char* nmaxro;
        std::vector<double> valores;
        std::int32_t violado, contado;
        double minimo;
        const char* linea;
    };
    const Caso casos[] = {
        {"todas positivas",
         "NMAXRO = 3",
         {0.5, 0.01, 0.2},
         0,
         0,
         0.0,
         " No hay restricciones de diseño excesivamente violadas"},
        {"dentro de ACC",
         "NMAXRO = 3",
         {0.5, -0.0005, 0.2},
         0,
         0,
         -0.0005,
         " No hay restricciones de diseño excesivamente violadas"},
        {"violada",
         "NMAXRO = 3",
         {0.5, -0.2, -0.1},
         1,
         1,
         -0.2,
         " Restricciones de diseño excesivamente violadas"},
        {"NMAXRO 0", "NMAXRO = 0", {0.5, -0.2, 0.1}, 1, 0, -0.2, " Maxima violación "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        problema({c.nmaxro}, c.valores);
        std::int32_t violado = -1, contado = -1;
        double minimo = 1.0;
        ASSERT_EQ(control::MREVRE(violado, contado, minimo), 0);
        EXPECT_EQ(violado, c.violado);
        EXPECT_EQ(contado, c.contado);
        EXPECT_DOUBLE_EQ(minimo, c.minimo);
        EXPECT_TRUE(prueba::contiene_texto(evd_ya(), c.linea));
        EXPECT_TRUE(prueba::contiene_texto(rst(), c.linea));
        EXPECT_FALSE(store::EXISTE_B(control::kVioladas));
    }
}

}  // namespace
