// tests/app/geometria_usuario_test.cpp: the drawing "Geometría" of the example special design problems
// (Datos/cim2.ptk, the stepped footing; Datos/va10.ptk, the plate girder; Datos/cim5.ptk, the tower-leg
// footings, lines only) in the model window, loaded as
// the command line loads them and drawn off-screen: their solids are drawn (the window loses many model
// pixels when they are taken away), and the picture is saved (copied into PONTREK_CAPTURA, a folder,
// when that is set) to look at.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/app/carga_prueba.h"

namespace {

class GeometriaUsuario : public prueba::PruebaCarga {
  protected:
    // The pixels of the model window other than its background.
    static std::size_t dibujados(int v) {
        kit::Imagen im;
        EXPECT_EQ(kit::lee_pixeles_gl(v, im), 0);
        const auto& p = view3d::paleta;
        const int f = p.FondoM.numero;
        auto rgb = [](float c) { return static_cast<int>(std::lround(c * 255.0f)); };
        std::size_t n = 0;
        for (std::size_t i = 0; i + 3 < im.rgba.size(); i += 4)
            n += std::abs(im.rgba[i] - rgb(p.RojoColores(f))) > 1 ||
                 std::abs(im.rgba[i + 1] - rgb(p.VerdeColores(f))) > 1 ||
                 std::abs(im.rgba[i + 2] - rgb(p.AzulColores(f))) > 1;
        return n;
    }
    void comprueba(const std::string& nombre) {
        carga(ejemplo(nombre));
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(cajas());
        const int v = view3d::ventanas_modelo.modelo[0];
        ASSERT_GT(v, 0);
        ASSERT_TRUE(kit::tiene_contexto_gl(v));
        {
            const store::PrefijoPrestado compartido("####", "####");
            ASSERT_TRUE(store::EXISTE_B(view3d::kInpe));
        }
        const std::size_t con_solidos = dibujados(v);
        const std::string png = en_raiz(u8"geometria.png").string();
        ASSERT_EQ(kit::guarda_imagen_ventana(v, png), 0);
        if (const char* const carpeta = std::getenv("PONTREK_CAPTURA");
            carpeta != nullptr && *carpeta != '\0')
            std::filesystem::copy_file(png, std::filesystem::path(carpeta) / (nombre + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        {
            const store::PrefijoPrestado compartido("####", "####");
            ASSERT_EQ(store::BORRA(view3d::kInpe), 0);
        }
        view3d::DibujoModelo();
        const std::size_t sin_solidos = dibujados(v);
        EXPECT_GT(con_solidos, sin_solidos + 2000) << con_solidos << " " << sin_solidos;
    }
};

TEST_F(GeometriaUsuario, ZapataEscalonadaConSusSolidos) { comprueba("cim2.ptk"); }
TEST_F(GeometriaUsuario, VigaArmadaConSusSolidos) { comprueba("va10.ptk"); }

// The tower-leg footing is a flat drawing of lines: plan and two elevations, no solid.
TEST_F(GeometriaUsuario, CimentacionDePatasEnPlantaYAlzados) {
    carga(ejemplo("cim5.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(cajas());
    const int v = view3d::ventanas_modelo.modelo[0];
    ASSERT_GT(v, 0);
    EXPECT_EQ(view3d::ajustes_dibujo.NPUN, 63);
    EXPECT_EQ(view3d::ajustes_dibujo.NLIN, 65);
    {
        const store::PrefijoPrestado compartido("####", "####");
        EXPECT_FALSE(store::EXISTE_B(view3d::kInpe));
    }
    EXPECT_GT(dibujados(v), 500u);
    const std::string png = en_raiz(u8"geometria.png").string();
    ASSERT_EQ(kit::guarda_imagen_ventana(v, png), 0);
    if (const char* const carpeta = std::getenv("PONTREK_CAPTURA"); carpeta != nullptr && *carpeta != '\0')
        std::filesystem::copy_file(png, std::filesystem::path(carpeta) / "cim5.ptk.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
