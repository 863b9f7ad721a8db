// tests/app/ejemplo_cim2_test.cpp: the example stepped footing of the installation (Datos/cim2.ptk, a
// special design problem "CIM2") loaded headless from the command line: exit status 0, the listing holds
// the echo of its design block and its seven design variables, and the loader declared its 27
// restrictions (23 + 4 for its one load case).
#include <filesystem>
#include <string>

#include "design/design.h"
#include "tests/app/carga_prueba.h"

namespace {

class EjemploCim2 : public prueba::PruebaPrograma {};

TEST_F(EjemploCim2, SeCargaDesdeLaLineaDeOrdenes) {
    const auto datos = en_raiz(u8"Datos");
    std::filesystem::copy_file(prueba::instalacion() / "Datos" / "cim2.ptk", datos / "cim2.ptk");
    testing::internal::CaptureStdout();
    const int salida = ejecuta({(datos / "cim2.ptk").string()});
    static_cast<void>(testing::internal::GetCapturedStdout());
    EXPECT_EQ(salida, store::kSalidaCorrecta);
    EXPECT_EQ(store::estado_general.MODOTRAB, "DISE");
    const auto ruta = datos.parent_path() / "Resultados" / "CIM2EJ.rst";
    ASSERT_TRUE(std::filesystem::exists(ruta));
    const auto l = prueba::lee_lineas(ruta);
    for (const std::string_view texto :
         {"  Datos Cimentación Escalonada (CIM2)", "  Número de Estados de Carga                 1",
          "   1     1000.0        0.0    20000.0        0.0    10000.0        0.0",
          " Numero maximo de restricciones de optimizacion:      27",
          "   7  GIRO     0.50000000E-02   0.10000000E-01   0.20000000E-01  INACTIVA"})
        EXPECT_EQ(prueba::cuenta(l, texto), 1) << texto;
    for (const auto& caja : kit::sin_pantalla::cajas())
        EXPECT_EQ(caja.texto.find("ERROR"), std::string::npos) << caja.texto;
}

}  // namespace
