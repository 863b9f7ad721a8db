// Resizing on the catalogue variant of the example truss (celosia_vdisc.ptk: both areas from the
// equal-leg angles L). The bar forces 2000 and 1300 kp do not depend on the areas (statically determinate
// truss), so each bar must end on the lightest angle whose area reaches N / sigma_a = 2.0 and 1.3 cm2: the
// test reads the range file Perfiles/L.PER to find it. Then the model states that end the run with a
// message: no active property variable, and a violated restriction no property can make good.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "tests/optimisation/control/celosia_prueba.h"

namespace {

using prueba::Lineas;
using prueba_control::lee;

using prueba_control::Angular;
using prueba_control::angulares;
using prueba_control::mas_ligero;

using MREDIM = prueba_control::CelosiaCatalogo;

TEST_F(MREDIM, CadaBarraEnElAngularMasLigeroQueBasta) {
    const Angular a1 = mas_ligero(2.0), a2 = mas_ligero(1.3);
    ASSERT_EQ(angulares().size(), 42u);
    store::contadores_optim.ITEROPT = 9;
    const std::size_t antes = rst().size();
    control::MREDIM(1, 0, 1);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const auto a = lee<double>(catalogues::kVariablesDiseno);
    EXPECT_NEAR(a[0], a1.area, 1e-9);
    EXPECT_NEAR(a[1], a2.area, 1e-9);
    EXPECT_NEAR(lee<double>(control::kValorObjetivo)[0], 500.0 * a1.area + 1300.0 * a2.area, 1e-6);
    EXPECT_EQ(lee<double>(control::kDisenoGuardado), a);
    EXPECT_EQ(store::contadores_optim.ITEROPT, 9);
    bool discp = true;
    ASSERT_EQ(store::LECMDL(design::kPerfilesDiscretos, discp), 0);
    EXPECT_FALSE(discp);
    EXPECT_FALSE(store::EXISTE_B(control::kPropiedadesCrecen));
    // Two passes: the second reaches the same volume and ends the run; it is listed.
    const Lineas l = rst_desde(antes);
    EXPECT_TRUE(prueba::contiene_texto(l, " REDIMENSIONADO. Iteracion numero    2"));
    EXPECT_FALSE(prueba::contiene_texto(l, " REDIMENSIONADO. Iteracion numero    1"));
    EXPECT_TRUE(prueba::contiene_texto(l, " kpg  kpd        Perfil        area"));
    for (const auto& [kpd, angular] : {std::pair{1, a1}, std::pair{2, a2}}) {
        std::string etiqueta = angular.etiqueta;
        etiqueta.resize(12, ' ');
        EXPECT_TRUE(prueba::contiene_texto(l, " " + std::string(2, ' ') + std::to_string(kpd) +
                                                  std::string(4, ' ') + std::to_string(kpd) + "  " +
                                                  etiqueta + fileio::edita_d(angular.area, 12, 5)))
            << etiqueta << fileio::edita_d(angular.area, 12, 5);
    }
}

// The order REDI of the driver runs the same resizing.
TEST_F(MREDIM, OrdenDelConductor) {
    std::int32_t estado = 0;
    mp::MP_OPTIM("REDI", estado);
    ASSERT_EQ(estado, 0) << ::testing::PrintToString(err_ya());
    EXPECT_NEAR(lee<double>(catalogues::kVariablesDiseno)[0], mas_ligero(2.0).area, 1e-9);
}

TEST_F(MREDIM, SinVariablesActivasSoloAvisa) {
    {
        const auto ivdis = store::vista<std::int32_t>(design::kDescriptorVariables);
        ivdis[4] = ivdis[5] = 0;  // state (column 3) of both variables
    }
    control::MREDIM(1, 0, 1);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(lee<double>(catalogues::kVariablesDiseno), (std::vector<double>{1.0, 1.0}));
    const Lineas avisos = avs_ya();
    EXPECT_TRUE(prueba::contiene_texto(avisos, "** AVISO ** en mredim"));
    EXPECT_TRUE(prueba::contiene_texto(avisos, "   No hay variables de propiedades"));
}

// Bar 2 keeps its fixed area 1.0 (no design property): its stress restriction (g = -0.3) cannot be made good
// by any growth, and the run ends with the message naming it.
class SinRemedio : public prueba_control::CelosiaCatalogo {
  protected:
    void modifica(std::string& texto) const override {
        reemplaza(texto, "1 A 2 AREA 0.1 1.0 10.0", "1 AREA 0.1 1.0 10.0");
        reemplaza(texto, "2 2 LS00 AREA 0.0 1\n1.0 1 2 1.0\n", "");
    }
};

TEST_F(SinRemedio, RestriccionSinPropiedadTerminaConMensaje) {
    control::MREDIM(1, 0, 1);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const Lineas e = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(
        e, "   Restricciones violadas que ninguna propiedad de diseño puede corregir:"));
    EXPECT_TRUE(prueba::contiene_texto(e, "   Restricción  2 TENS estado de carga  1 valor  -0.3"));
    EXPECT_TRUE(prueba::contiene_texto(e, "Detectado en: EPROPS_V"));
}

// A flagged property that would grow past DMAX: the five-line error.
TEST_F(MREDIM, CrecimientoMasAllaDeDmax) {
    prueba_control::pon<double>(design::kMaximosDiseno, {2.0, 10.0});
    control::MREDIM(1, 0, 1);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const Lineas e = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(e, "   La propiedad  1"));
    EXPECT_TRUE(prueba::contiene_texto(e, "   excede el valor maximo  2.0"));
    EXPECT_TRUE(prueba::contiene_texto(e, "Detectado en: EPROPS_V"));
}

}  // namespace
