// Tests of platform/kit/imagenes.cpp and impresion.cpp: PNG and JPEG files written and read back, bad
// files refused, the image of a window without OpenGL, and the print spool (text and image jobs, the
// hardcopy, the print-options dialog answered by the script).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "tests/support/soporte.h"

namespace {

namespace sp = kit::sin_pantalla;
using Rgba = std::array<std::uint8_t, 4>;

// Every test starts from a reset kit and gets its own temporary folder, with the print queue
// pointed at "cola" inside it. That is why two tests can both expect their first job to be number
// 000001, and why file checks cannot meet another test's output.
class Imagenes : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        sp::reinicia_graficos();
        kit::fija_cola_impresion(carpeta_.archivo("cola"));
    }
    void TearDown() override { sp::reinicia_graficos(); }
    // Looks for the text as a substring of each transcript line, so a test depends on a file name
    // or an option list and not on the whole wording of the line.
    [[nodiscard]] static bool transcrito(std::string_view texto) {
        const auto& t = sp::transcripcion();
        return std::any_of(t.begin(), t.end(),
                           [texto](const std::string& l) { return l.find(texto) != std::string::npos; });
    }
    // Built before SetUp runs and destroyed after TearDown, so paths taken from it are valid
    // during the whole test.
    prueba::CarpetaTemporal carpeta_;
};

// Reads four bytes a pixel, row after row without padding: (2, 1) in an image 3 wide starts at
// byte 4 * (1 * 3 + 2) = 20. There is no bounds check, so callers assert the size of an image they
// have read before sampling it.
Rgba pixel(const kit::Imagen& imagen, int x, int y) {
    const auto i = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(imagen.ancho) +
                        static_cast<std::size_t>(x));
    return {imagen.rgba[i], imagen.rgba[i + 1], imagen.rgba[i + 2], imagen.rgba[i + 3]};
}

// An image of ancho x alto pixels in four quadrants of solid colours.
kit::Imagen cuadrantes(int ancho, int alto) {
    constexpr Rgba colores[] = {
        {200, 30, 30, 255}, {30, 200, 30, 255}, {30, 30, 200, 255}, {128, 128, 128, 255}};
    kit::Imagen r{ancho, alto, {}};
    // Pixels are appended, so rows must be the outer loop to match the order that pixel() expects.
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            // The row half chooses 0 or 2 and the column half adds 0 or 1. In a 32 x 16 image,
            // (27, 4) gives 0 + 1, the green entry, and (4, 11) gives 2 + 0, the blue one.
            const Rgba& c = colores[(y < alto / 2 ? 0 : 2) + (x < ancho / 2 ? 0 : 1)];
            r.rgba.insert(r.rgba.end(), c.begin(), c.end());
        }
    return r;
}

TEST_F(Imagenes, guarda_png_IdaYVuelta) {
    // Every pixel different, one half transparent: the file keeps the colours and is opaque.
    const kit::Imagen imagen{3, 2, {1, 2, 3, 255, 40,  50,  60,  255, 255, 0, 128, 128,  //
                                    0, 0, 0, 255, 255, 255, 255, 255, 7,   8, 9,   0}};
    const std::string ruta = carpeta_.archivo("Pórtico_000001.png");
    ASSERT_EQ(kit::guarda_png(ruta, imagen), 0);
    kit::Imagen leida;
    ASSERT_EQ(kit::lee_png(ruta, leida), 0);
    ASSERT_EQ(leida.ancho, 3);
    ASSERT_EQ(leida.alto, 2);
    // Alpha is dropped, not blended: this pixel was written with alpha 128 and its colour returns
    // unchanged.
    EXPECT_EQ(pixel(leida, 2, 0), (Rgba{255, 0, 128, 255}));
    // Even a pixel written with alpha 0 keeps its colour and comes back opaque.
    EXPECT_EQ(pixel(leida, 2, 1), (Rgba{7, 8, 9, 255}));
    EXPECT_EQ(pixel(leida, 0, 0), (Rgba{1, 2, 3, 255}));
    EXPECT_EQ(pixel(leida, 1, 1), (Rgba{255, 255, 255, 255}));
    EXPECT_TRUE(transcrito("Pórtico_000001.png"));
}

TEST_F(Imagenes, guarda_jpeg_IdaYVuelta) {
    // Each quadrant is 16 x 8 pixels, a whole number of the 8 x 8 blocks JPEG codes, so no
    // brightness block straddles two colours.
    const kit::Imagen imagen = cuadrantes(32, 16);
    const std::string ruta = carpeta_.archivo("captura.jpg");
    ASSERT_EQ(kit::guarda_jpeg(ruta, imagen, 95), 0);
    EXPECT_TRUE(prueba::lee_bytes(ruta).starts_with("\xFF\xD8\xFF"));  // a JPEG stream
    kit::Imagen leida;
    ASSERT_EQ(kit::lee_jpeg(ruta, leida), 0);
    ASSERT_EQ(leida.ancho, 32);
    ASSERT_EQ(leida.alto, 16);
    // JPEG loses a little: the middle of each quadrant stays within a few levels of its colour.
    for (const auto [x, y] : {std::array{4, 4}, std::array{27, 4}, std::array{4, 11}, std::array{27, 11}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        const Rgba a = pixel(imagen, x, y), b = pixel(leida, x, y);
        // The bytes are promoted to int before the subtraction, so a negative difference reaches
        // abs intact. Only the three colours are compared, because JPEG stores no alpha.
        for (int k = 0; k < 3; ++k) EXPECT_LE(std::abs(a[k] - b[k]), 8);
        EXPECT_EQ(b[3], 255);
    }
}

// Each row must return 1 and leave exactly one trace: either a kit error, or a failed write
// recorded by fileio when the system refuses the file.
TEST_F(Imagenes, ArchivosMalosSeRechazan) {
    const std::string texto = carpeta_.archivo("no_es.png");
    prueba::escribe_archivo(texto, "no es una imagen\n");
    const std::string png = carpeta_.archivo("bueno.png");
    ASSERT_EQ(kit::guarda_png(png, cuadrantes(4, 4)), 0);
    const std::string falta = carpeta_.archivo("falta.png");
    const std::string sin_carpeta = carpeta_.archivo("no/hay/carpeta.png");
    const kit::Imagen buena = cuadrantes(4, 4);
    // A 4 x 4 image needs 64 bytes; 15 do not fill even its first row of 16.
    const kit::Imagen corta{4, 4, std::vector<std::uint8_t>(15)};
    // Readers and writers share one signature so that they fit the same table; the readers ignore
    // the image. The lambdas capture nothing, which lets them convert to plain function pointers.
    struct Caso {
        const char* id;
        int (*operacion)(const std::string&, const kit::Imagen&);
        const std::string* ruta;
        const kit::Imagen* imagen;
        bool escritura = false;  // refused by the system: a failed write for the program to name, no error
    };
    const auto lee_png = [](const std::string& r, const kit::Imagen&) {
        // The image is filled beforehand with recognisable values, so a reader that touches its
        // output before failing turns into -99 and misses the expected 1.
        kit::Imagen i{1, 1, {9, 9, 9, 9}};
        const int st = kit::lee_png(r, i);
        return st != 0 && i.ancho == 1 && i.rgba[0] == 9 ? st : -99;  // unchanged on failure
    };
    const auto lee_jpeg = [](const std::string& r, const kit::Imagen&) {
        kit::Imagen i{1, 1, {9, 9, 9, 9}};
        const int st = kit::lee_jpeg(r, i);
        return st != 0 && i.ancho == 1 && i.rgba[0] == 9 ? st : -99;
    };
    const auto guarda_png = [](const std::string& r, const kit::Imagen& i) { return kit::guarda_png(r, i); };
    const auto jpeg_calidad_0 = [](const std::string& r, const kit::Imagen& i) {
        return kit::guarda_jpeg(r, i, 0);
    };
    const auto jpeg_calidad_101 = [](const std::string& r, const kit::Imagen& i) {
        return kit::guarda_jpeg(r, i, 101);
    };
    // Uses the default quality, so the missing folder is the only reason for its refusal.
    const auto guarda_jpeg = [](const std::string& r, const kit::Imagen& i) {
        return kit::guarda_jpeg(r, i);
    };
    const kit::Imagen vacia;
    // The path "falta" serves both as a file missing for the reader and as the target of the
    // writes refused for their arguments. The check after the loop relies on none of those writes
    // creating it.
    const Caso casos[] = {
        {"png de texto", lee_png, &texto, &buena},
        {"png que falta", lee_png, &falta, &buena},
        {"jpeg que es png", lee_jpeg, &png, &buena},
        {"jpeg de texto", lee_jpeg, &texto, &buena},
        {"png vacia", guarda_png, &falta, &vacia},
        {"png corta", guarda_png, &falta, &corta},
        {"png sin carpeta", guarda_png, &sin_carpeta, &buena, true},
        {"jpeg calidad 0", jpeg_calidad_0, &falta, &buena},
        {"jpeg calidad 101", jpeg_calidad_101, &falta, &buena},
        {"jpeg sin carpeta", guarda_jpeg, &sin_carpeta, &buena, true},
    };
    // Takes whatever failed writes are already recorded, so that the first row starts its count
    // from zero.
    static_cast<void>(fileio::toma_escrituras_fallidas());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        // Kit errors accumulate from row to row, so their growth is compared; failed writes are
        // taken in each row, so their count is absolute.
        const std::size_t antes = sp::errores().size();
        EXPECT_EQ(c.operacion(*c.ruta, *c.imagen), 1);
        EXPECT_EQ(sp::errores().size(), antes + (c.escritura ? 0 : 1));
        const std::vector<fileio::EscrituraFallida> fallidas = fileio::toma_escrituras_fallidas();
        // Must stop the test on a mismatch, because the lines below index the first element.
        ASSERT_EQ(fallidas.size(), c.escritura ? 1u : 0u);
        if (c.escritura) {
            EXPECT_EQ(fallidas[0].archivo, *c.ruta);
            EXPECT_EQ(fallidas[0].razon, "No such file or directory");
        }
    }
    EXPECT_FALSE(std::filesystem::exists(falta));
}

TEST_F(Imagenes, guarda_imagen_ventana_SinOpenGlEsSuColorDeFondo) {
    const int barras[] = {0, 0, 0, 0};
    ASSERT_EQ(kit::abre_marco(0, {10, 10, 300, 200}, 0, barras, "Marco"), 0);
    // The expected size is asked of the kit and not assumed to be the 300 x 200 passed when
    // opening the frame.
    const kit::Medidas m = kit::medidas_ventana();
    ASSERT_GT(m.ancho, 0);
    ASSERT_GT(m.alto, 0);
    const std::string blanca = carpeta_.archivo("blanca.png");
    ASSERT_EQ(kit::guarda_imagen_ventana(0, blanca), 0);
    kit::Imagen leida;
    ASSERT_EQ(kit::lee_png(blanca, leida), 0);
    EXPECT_EQ(leida.ancho, m.ancho);
    EXPECT_EQ(leida.alto, m.alto);
    // The last pixel of the last row shows that the background reaches the far corner.
    EXPECT_EQ(pixel(leida, m.ancho - 1, m.alto - 1), (Rgba{255, 255, 255, 255}));
    // A colour word is red + 256 * green + 65536 * blue; this one is 1971210 and must read back as
    // (10, 20, 30).
    kit::borra_ventana(10 + 256 * 20 + 65536 * 30);
    const std::string fondo = carpeta_.archivo("fondo.png");
    ASSERT_EQ(kit::guarda_imagen_ventana(0, fondo), 0);
    ASSERT_EQ(kit::lee_png(fondo, leida), 0);
    EXPECT_EQ(pixel(leida, 0, 0), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(kit::guarda_imagen_ventana(99, carpeta_.archivo("nada.png")), 1);  // no such window
    EXPECT_EQ(kit::ventana_actual(), 0);                                         // the current window stays
}

TEST_F(Imagenes, imprime_texto_VariasPaginasEnLaCola) {
    std::vector<std::string> lineas;
    for (int i = 1; i <= 200; ++i) lineas.push_back("línea " + std::to_string(i));
    // The parentheses in the title matter: they delimit PostScript strings, so they have to be
    // written with backslashes.
    ASSERT_EQ(kit::imprime_texto("Listado (1)", lineas), 0);
    const std::string ps = prueba::lee_bytes(carpeta_.archivo("cola/trabajo_000001.ps"));
    ASSERT_TRUE(ps.starts_with("%!PS-Adobe-3.0\n"));
    EXPECT_TRUE(ps.ends_with("%%EOF\n"));
    // Every line once and in order; as many page comments as announced, and more than one.
    std::size_t desde = 0;
    for (int i = 1; i <= 200; ++i) {
        const std::string buscado = "(l\\355nea " + std::to_string(i) + ") show";
        const std::size_t en = ps.find(buscado, desde);
        ASSERT_NE(en, std::string::npos) << buscado;
        // Continuing after the last match is what makes the search check the order.
        desde = en + buscado.size();
    }
    const std::size_t paginas = [&] {
        std::size_t n = 0;
        // The colon and space keep the "%%Pages: " total from being counted as a page.
        for (std::size_t p = ps.find("%%Page: "); p != std::string::npos; p = ps.find("%%Page: ", p + 1)) ++n;
        return n;
    }();
    EXPECT_GT(paginas, 1u);
    EXPECT_NE(ps.find("%%Pages: " + std::to_string(paginas) + "\n"), std::string::npos);
    EXPECT_NE(ps.find("Listado \\(1\\)"), std::string::npos);  // parentheses escaped
    // Without the cast, a signed char above 127 would be negative and pass the comparison.
    EXPECT_TRUE(
        std::all_of(ps.begin(), ps.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }));
    EXPECT_TRUE(transcrito("trabajo_000001.ps"));
    EXPECT_EQ(kit::trabajos_impresos(), 1);
}

TEST_F(Imagenes, imprime_imagen_YCopiaConSusOpciones) {
    const int barras[] = {0, 0, 0, 0};
    ASSERT_EQ(kit::abre_marco(0, {10, 10, 300, 200}, 0, barras, "Marco"), 0);
    EXPECT_EQ(kit::dialogo_impresion(), 0);  // the script says nothing: cancelled
    EXPECT_FALSE(kit::impresion_confirmada());
    sp::guion("print-dialog ok\n");
    EXPECT_EQ(kit::dialogo_impresion(), 1);
    EXPECT_TRUE(kit::impresion_confirmada());

    for (const auto [opcion, valor] :
         {std::array{5, 3}, std::array{1, 707}, std::array{2, 510}, std::array{3, 62}, std::array{4, 42}})
        kit::opcion_imprime_imagen(opcion, valor);
    // The options were set starting with 5, yet the transcript lists them by number, from 1 to 5.
    ASSERT_EQ(kit::imprime_imagen(0), 0);
    kit::Imagen pagina;
    ASSERT_EQ(kit::lee_png(carpeta_.archivo("cola/trabajo_000001.png"), pagina), 0);
    EXPECT_EQ(pagina.ancho, kit::medidas_ventana().ancho);
    EXPECT_TRUE(transcrito("1=707 2=510 3=62 4=42 5=3"));

    EXPECT_EQ(kit::salida_copia(0), 1);  // no hardcopy begun
    // The hardcopy has options of its own, recorded with its output. That output needs
    // inicia_copia before each salida_copia, and takes the next number of the same queue as the
    // image job.
    kit::opcion_copia(1, 737);
    kit::inicia_copia();
    ASSERT_EQ(kit::salida_copia(0), 0);
    EXPECT_TRUE(std::filesystem::exists(carpeta_.archivo("cola/trabajo_000002.png")));
    EXPECT_TRUE(transcrito("1=737"));
    EXPECT_EQ(kit::salida_copia(0), 1);  // the output ended it
    EXPECT_EQ(kit::trabajos_impresos(), 2);
    // A refused job returns 1 and does not advance the count.
    EXPECT_EQ(kit::imprime_imagen(99), 1);
    EXPECT_EQ(kit::trabajos_impresos(), 2);
}

TEST_F(Imagenes, imprime_texto_SinCarpetaPosible) {
    const std::string archivo = carpeta_.archivo("soy_un_archivo");
    prueba::escribe_archivo(archivo, "x");
    // A folder cannot be created beneath a regular file, so the queue is impossible whatever the
    // permissions of the user running the test.
    kit::fija_cola_impresion(archivo + "/cola");
    const std::vector<std::string> lineas{"uno"};
    EXPECT_EQ(kit::imprime_texto("T", lineas), 1);
    EXPECT_EQ(kit::trabajos_impresos(), 0);
    EXPECT_FALSE(sp::errores().empty());
}

}  // namespace
