// The frame's road to the model window: every example of the installation run headless ends with status
// 0 and draws its model off-screen when its script saves the model window; the model window of a loaded
// example holds the drawing (background share, element pixels) and its saved PNG gives back the pixels
// read from its context; a load and an analysis leave the model unrasterised until a capture asks for it,
// which then gets the eager picture; a headless run builds no display model unless its script saves the
// model window, and then saves the picture of a run that built and drew everything at once.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/estado.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/funciones_dibujo.h"
#include "tests/app/carga_prueba.h"

namespace {

// Headless runs of the installation's examples through the main program.
class Ejemplos : public prueba::PruebaPrograma {
  protected:
    // Runs a model file (copied into Datos); the exit status, the standard error in error_. With a PNG
    // path, the user saves the model window there (a script's image line) once a drawing is asked for
    // with a model loaded (con_resultados: with results).
    int corre(const std::filesystem::path& modelo, const std::filesystem::path& png = {},
              bool con_resultados = false) {
        const std::filesystem::path copia = en_raiz(u8"Datos") / modelo.filename();
        std::filesystem::copy_file(modelo, copia, std::filesystem::copy_options::overwrite_existing);
        bool pedida = png.empty();
        app::pendientes.PreprocesoModelo = [&] {
            view3d::PreprocesoModelo();
            app::estado_auxiliar_marco.modelo_dibujado = view3d::dibujo_ventana.ModeloDibujado;
            if (pedida || model::estado_modelo.HAYMODELO == 0 ||
                (con_resultados && analysis::estado_analisis.HAYRES == 0))
                return;
            pedida = true;
            kit::sin_pantalla::guion("image " + std::to_string(view3d::ventanas_modelo.modelo[0]) + " " +
                                     png.string() + "\n");
        };
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int salida = ejecuta({copia.string()});
        error_ = testing::internal::GetCapturedStderr();
        static_cast<void>(testing::internal::GetCapturedStdout());
        app::pendientes.PreprocesoModelo = nullptr;
        EXPECT_TRUE(pedida);
        return salida;
    }
    std::string error_;
};

TEST_F(Ejemplos, EachExampleDrawsOffScreenWhenItsModelWindowIsSavedAndEndsWithStatusZero) {
    const std::filesystem::path png = en_raiz(u8"Resultados") / "modelo.png";
    for (const auto& archivo : std::filesystem::directory_iterator(prueba::instalacion() / "Datos")) {
        if (archivo.path().extension() != ".ptk") continue;
        SCOPED_TRACE(archivo.path().filename().string());
        prueba::reinicia_todo();
        app::reinicia_marco();
        std::filesystem::remove(png);
        EXPECT_EQ(corre(archivo.path(), png), 0) << error_;
        EXPECT_EQ(view3d::dibujo_ventana.ModeloDibujado, 1);
        EXPECT_EQ(app::estado_auxiliar_marco.modelo_dibujado, 1);
        EXPECT_TRUE(std::filesystem::exists(png));
    }
}

TEST_F(Ejemplos, HeadlessRunBuildsNoDisplayModelUnlessTheModelWindowIsSavedWhichGetsTheEagerPicture) {
    const std::filesystem::path marco = prueba::instalacion() / "Datos" / "marco3d.ptk";
    EXPECT_EQ(corre(marco), 0) << error_;
    EXPECT_EQ(view3d::dibujo_ventana.modelos_construidos, 0);
    EXPECT_EQ(view3d::dibujo_ventana.ModeloDibujado, 0);
    EXPECT_FALSE(std::ranges::any_of(kit::sin_pantalla::transcripcion(), [](const std::string& linea) {
        return linea.find("contexto OpenGL") != std::string::npos;
    }));  // nor any OpenGL context
    // Put off (the program's own way) and eager (every frame drawn at once, so the display model is
    // built and drawn after the load and after the analysis, as a run with a display does).
    const std::filesystem::path png = en_raiz(u8"Resultados") / "modelo.png";
    std::array<kit::Imagen, 2> imagenes;
    for (const bool aplazar : {true, false}) {
        SCOPED_TRACE(aplazar ? "aplazado" : "inmediato");
        reinicia_fila();
        kit::aplaza_cuadros_gl(aplazar);
        ASSERT_EQ(corre(marco, png, true), 0) << error_;
        EXPECT_TRUE(kit::sin_pantalla::errores().empty());
        EXPECT_GE(view3d::dibujo_ventana.modelos_construidos, 1);
        ASSERT_EQ(kit::lee_png(fileio::de_utf8(png.string()), imagenes[aplazar ? 0 : 1]), 0);
    }
    kit::aplaza_cuadros_gl(true);
    const kit::Imagen& aplazada = imagenes[0];
    const kit::Imagen& inmediata = imagenes[1];
    EXPECT_EQ(aplazada.ancho, inmediata.ancho);
    EXPECT_EQ(aplazada.alto, inmediata.alto);
    EXPECT_TRUE(aplazada.rgba == inmediata.rgba);
    // the picture holds the model: a good share of its pixels differ from its first one (background)
    std::size_t distintos = 0;
    for (std::size_t i = 0; i + 3 < aplazada.rgba.size(); i += 4)
        distintos +=
            !std::equal(aplazada.rgba.begin() + static_cast<std::ptrdiff_t>(i),
                        aplazada.rgba.begin() + static_cast<std::ptrdiff_t>(i + 3), aplazada.rgba.begin());
    EXPECT_GT(distintos, 1000u);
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

// The model window's picture after the load and the analysis of an example and again after an arrow
// key turns the view (a quick redraw), with every frame drawn at once (eager) or kept until its pixels
// are read; and, kept, what the window's context held before the capture asked for it.
class DibujoAplazado : public prueba::PruebaCarga {
  protected:
    struct Imagenes {
        kit::Imagen antes;    // the context read with GL itself, before the capture
        kit::Imagen cargado;  // the capture after the analysis (a saved PNG when kept)
        kit::Imagen girado;   // after the key
        bool pendiente = false;
    };
    Imagenes dibuja(bool aplazar) {
        Imagenes r;
        kit::aplaza_cuadros_gl(aplazar);
        carga(ejemplo("marco3d.ptk"));
        orden(app::kOrdenAnalizar);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        const int v = view3d::ventanas_modelo.modelo[0];
        if (v <= 0 || !kit::tiene_contexto_gl(v)) {
            ADD_FAILURE() << "no model window";
            return r;
        }
        r.pendiente = kit::cuadro_pendiente_gl(v);
        EXPECT_EQ(kit::selecciona_gl(v), 0);
        r.antes = crudo();
        if (aplazar) {
            const std::string ruta = en_raiz(u8"Datos/modelo.png").string();
            EXPECT_EQ(kit::guarda_imagen_ventana(v, ruta), 0);
            EXPECT_EQ(kit::lee_png(ruta, r.cargado), 0);
        } else {
            EXPECT_EQ(kit::lee_pixeles_gl(v, r.cargado), 0);
        }
        view3d::params_interaccion.ModoTeclas = 1;  // arrows turn the view
        kit::Mensaje tecla;
        tecla.valor1 = 260;  // right
        tecla.ventana = v;
        view3d::TeclaModelo(tecla);
        EXPECT_EQ(kit::cuadro_pendiente_gl(v), aplazar);
        EXPECT_EQ(kit::lee_pixeles_gl(v, r.girado), 0);
        EXPECT_FALSE(kit::cuadro_pendiente_gl(v));
        return r;
    }
    // The current context's pixels as GL holds them (rows from the bottom), at the model window's size.
    static kit::Imagen crudo() {
        const auto ancho = static_cast<int>(view3d::dibujo_ventana.AnchoVentana);
        const auto alto = static_cast<int>(view3d::dibujo_ventana.AltoVentana);
        kit::Imagen i{ancho, alto, {}};
        i.rgba.resize(4 * static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto));
        GLint alineacion = 4;
        glGetIntegerv(GL_PACK_ALIGNMENT, &alineacion);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glFinish();
        glReadPixels(0, 0, ancho, alto, GL_RGBA, GL_UNSIGNED_BYTE, i.rgba.data());
        glPixelStorei(GL_PACK_ALIGNMENT, alineacion);
        return i;
    }
    // Pixels whose colour channels differ.
    static std::size_t distintos(const kit::Imagen& a, const kit::Imagen& b) {
        EXPECT_EQ(a.ancho, b.ancho);
        EXPECT_EQ(a.alto, b.alto);
        if (a.rgba.size() != b.rgba.size()) return a.rgba.size() + b.rgba.size();
        std::size_t n = 0;
        for (std::size_t i = 0; i < a.rgba.size(); i += 4)
            n += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
        return n;
    }
    // The image upside down (GL's rows from the bottom against the kit's from the top).
    static kit::Imagen volteada(const kit::Imagen& a) {
        kit::Imagen r{a.ancho, a.alto, std::vector<std::uint8_t>(a.rgba.size())};
        const auto fila = 4 * static_cast<std::size_t>(a.ancho);
        for (std::size_t y = 0; y < static_cast<std::size_t>(a.alto); ++y)
            std::copy_n(a.rgba.begin() + static_cast<std::ptrdiff_t>(y * fila), fila,
                        r.rgba.begin() + static_cast<std::ptrdiff_t>((a.alto - 1 - y) * fila));
        return r;
    }
};

TEST_F(DibujoAplazado, LoadAndAnalysisRasteriseNothingUntilTheCaptureWhichGivesTheEagerPicture) {
    const Imagenes inmediato = dibuja(false);
    ASSERT_FALSE(inmediato.cargado.rgba.empty());
    EXPECT_FALSE(inmediato.pendiente);
    EXPECT_EQ(distintos(volteada(inmediato.antes), inmediato.cargado), 0u);
    reinicia_fila();
    const Imagenes aplazado = dibuja(true);
    EXPECT_TRUE(aplazado.pendiente);
    // Before the capture the context holds the cleared window and its texts but none of the model:
    // every pixel where it differs from the eager picture is the model background.
    const kit::Imagen antes = volteada(aplazado.antes);
    const auto& p = view3d::paleta;
    const int fondo = p.FondoM.numero;
    auto canal = [](float f) { return static_cast<int>(std::lround(f * 255.0f)); };
    const std::array<int, 3> rgb_fondo{canal(p.RojoColores(fondo)), canal(p.VerdeColores(fondo)),
                                       canal(p.AzulColores(fondo))};
    std::size_t modelo = 0, no_fondo = 0;
    for (std::size_t i = 0; i + 3 < antes.rgba.size() && antes.rgba.size() == inmediato.cargado.rgba.size();
         i += 4) {
        if (std::equal(antes.rgba.begin() + static_cast<std::ptrdiff_t>(i),
                       antes.rgba.begin() + static_cast<std::ptrdiff_t>(i + 3),
                       inmediato.cargado.rgba.begin() + static_cast<std::ptrdiff_t>(i)))
            continue;
        ++modelo;
        for (std::size_t k = 0; k < 3; ++k)
            if (std::abs(antes.rgba[i + k] - rgb_fondo[k]) > 1) {
                ++no_fondo;
                break;
            }
    }
    EXPECT_GT(modelo, 1000u);
    EXPECT_EQ(no_fondo, 0u);
    // The capture and the picture after the key are the eager ones, pixel for pixel.
    EXPECT_EQ(distintos(aplazado.cargado, inmediato.cargado), 0u);
    EXPECT_EQ(distintos(aplazado.girado, inmediato.girado), 0u);
    EXPECT_GT(distintos(inmediato.girado, inmediato.cargado), 100u);  // the key did turn the model
}

}  // namespace
