// The frame's road to the model window: every example of the installation run headless draws its model
// off-screen and ends with status 0; the model window of a loaded example holds the drawing (background
// share, element pixels) and its saved PNG gives back the pixels read from its context.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/app/carga_prueba.h"

namespace {

class Ejemplos : public prueba::PruebaPrograma {};

TEST_F(Ejemplos, EachExampleDrawsOffScreenAndEndsWithStatusZero) {
    for (const auto& archivo : std::filesystem::directory_iterator(prueba::instalacion() / "Datos")) {
        if (archivo.path().extension() != ".ptk") continue;
        SCOPED_TRACE(archivo.path().filename().string());
        const std::filesystem::path copia = en_raiz(u8"Datos") / archivo.path().filename();
        std::filesystem::copy_file(archivo.path(), copia, std::filesystem::copy_options::overwrite_existing);
        prueba::reinicia_todo();
        app::reinicia_marco();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int salida = ejecuta({copia.string()});
        const std::string error = testing::internal::GetCapturedStderr();
        static_cast<void>(testing::internal::GetCapturedStdout());
        EXPECT_EQ(salida, 0) << error;
        EXPECT_EQ(view3d::dibujo_ventana.ModeloDibujado, 1);
        EXPECT_EQ(app::estado_auxiliar_marco.modelo_dibujado, 1);
    }
}

class VentanaModelo : public prueba::PruebaCarga {};

TEST_F(VentanaModelo, SavedPngEqualsThePixelsReadBack) {
    carga(ejemplo("portico.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const int v = view3d::ventanas_modelo.modelo[0];
    ASSERT_GT(v, 0);
    ASSERT_TRUE(kit::tiene_contexto_gl(v));
    EXPECT_EQ(app::estado_auxiliar_marco.modelo_dibujado, 1);
    EXPECT_EQ(panel(6), "Fin de Dibujo del modelo");
    kit::Imagen leida, guardada;
    ASSERT_EQ(kit::lee_pixeles_gl(v, leida), 0);
    const std::string ruta = en_raiz(u8"modelo.png").string();
    ASSERT_EQ(kit::guarda_imagen_ventana(v, ruta), 0);
    ASSERT_EQ(kit::lee_png(ruta, guardada), 0);
    ASSERT_EQ(guardada.ancho, leida.ancho);
    ASSERT_EQ(guardada.alto, leida.alto);
    std::size_t distintos = 0;  // images are saved opaque: the colour channels are compared
    for (std::size_t i = 0; i < leida.rgba.size(); ++i)
        distintos += i % 4 != 3 && guardada.rgba[i] != leida.rgba[i];
    EXPECT_EQ(distintos, 0u);
    // most of the window is the model background; some pixels are the element colour
    const auto& p = view3d::paleta;
    auto rgb = [](float f) { return static_cast<std::uint8_t>(std::lround(f * 255.0f)); };
    const int fondo = p.FondoM.numero, elemento = p.Elemento.numero;
    std::size_t n_fondo = 0, n_elemento = 0;
    for (std::size_t i = 0; i + 3 < leida.rgba.size(); i += 4) {
        const auto es = [&](int c) {
            // GL truncates where the palette's 8 bits round: a unit of each channel either way
            const auto cerca = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) <= 1; };
            return cerca(leida.rgba[i], rgb(p.RojoColores(c))) &&
                   cerca(leida.rgba[i + 1], rgb(p.VerdeColores(c))) &&
                   cerca(leida.rgba[i + 2], rgb(p.AzulColores(c)));
        };
        n_fondo += es(fondo) ? 1 : 0;
        n_elemento += es(elemento) ? 1 : 0;
    }
    const std::size_t total = leida.rgba.size() / 4;
    EXPECT_GT(n_fondo, total / 2);
    EXPECT_GT(n_elemento, 100u);
}

}  // namespace
