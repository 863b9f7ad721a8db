// tests/app/ejemplo_va10_test.cpp: the example plate girder of the installation (Datos/va10.ptk, a special
// design problem "VA10") loaded headless from the command line: exit status 0, the listing holds the echo
// of its design block and its seven design variables, and the loader declared its 35 restrictions.
#include <filesystem>
#include <string>

#include "design/design.h"
#include "tests/app/carga_prueba.h"

namespace {

class EjemploVa10 : public prueba::PruebaPrograma {};

TEST_F(EjemploVa10, SeCargaDesdeLaLineaDeOrdenes) {
    const auto datos = en_raiz(u8"Datos");
    std::filesystem::copy_file(prueba::instalacion() / "Datos" / "va10.ptk", datos / "va10.ptk");
    testing::internal::CaptureStdout();
    const int salida = ejecuta({(datos / "va10.ptk").string()});
    static_cast<void>(testing::internal::GetCapturedStdout());
    EXPECT_EQ(salida, store::kSalidaCorrecta);
    EXPECT_EQ(store::estado_general.MODOTRAB, "DISE");
    const auto ruta = datos.parent_path() / "Resultados" / "VA10EJ.rst";
    ASSERT_TRUE(std::filesystem::exists(ruta));
    const auto l = prueba::lee_lineas(ruta);
    for (const std::string_view texto : {"    Datos del problema de Vigas Armadas VA10",
                                         "    Longitud de la viga                      1500. cm",
                                         "    Coef. de coste rigs. transversales       1.500",
                                         " Numero maximo de restricciones de optimizacion:      35"})
        EXPECT_EQ(prueba::cuenta(l, texto), 1) << texto;
    for (const auto& caja : kit::sin_pantalla::cajas())
        EXPECT_EQ(caja.texto.find("ERROR"), std::string::npos) << caja.texto;
}

}  // namespace
