// The kit's front and its headless backend: the backend chosen, boxes answered with their default
// button and recorded, the echo of boxes in UTF-8, the status bar, the screen width, the cursor and the
// palette.
#include "platform/kit/kit.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/soporte.h"

namespace {

namespace sp = kit::sin_pantalla;

// The end of a window fixture's set-up without a display, where the test command asks for the display:
// a fatal failure, never a skip (the environment is put back as it was).
TEST(PantallaExigida, SinPantallaFallaEnVezDeSaltarse) {
    const char* antes = std::getenv(prueba::kExigePantalla);
    const std::string guardado = antes != nullptr ? antes : "";
    ::setenv(prueba::kExigePantalla, "1", 1);
    EXPECT_TRUE(prueba::exige_pantalla());
    EXPECT_FATAL_FAILURE(PRUEBA_SIN_PANTALLA_X(), "no hay pantalla X; la pide PONTREK_EXIGE_PANTALLA");
    ::unsetenv(prueba::kExigePantalla);
    EXPECT_FALSE(prueba::exige_pantalla());
    if (antes != nullptr) ::setenv(prueba::kExigePantalla, guardado.c_str(), 1);
}

TEST(caja_mensaje, RegistraYRespondeElBotonPorDefecto) {
    // Real windows refused by the environment: the run is headless.
    ::setenv("PONTREK_SIN_PANTALLA", "1", 1);
    for (const kit::Backend backend : {kit::Backend::sin_pantalla, kit::Backend::ventanas}) {
        SCOPED_TRACE(backend == kit::Backend::ventanas ? "ventanas" : "sin pantalla");
        prueba::reinicia_todo();
        kit::inicia(backend);
        EXPECT_EQ(kit::backend(), kit::Backend::sin_pantalla);
        EXPECT_EQ(kit::caja_mensaje(0, kit::kIconoAtencion, 1, "uno\r\ndos  ", "Atención"), 1);
        EXPECT_EQ(kit::caja_mensaje(4, kit::kIconoError, 2, "", "Error"), 2);
        ASSERT_EQ(sp::cajas().size(), 2u);
        const sp::Caja& c = sp::cajas()[0];
        EXPECT_EQ(c.botones, 0);
        EXPECT_EQ(c.icono, kit::kIconoAtencion);
        EXPECT_EQ(c.defecto, 1);
        EXPECT_EQ(c.texto, "uno\r\ndos  ");
        EXPECT_EQ(c.titulo, "Atenci\xF3n");  // one byte per character
        EXPECT_EQ(sp::cajas()[1].defecto, 2);
        sp::reinicia();
        EXPECT_TRUE(sp::cajas().empty());
    }
}

TEST(caja_mensaje, EcoEnUtf8PorLaSalidaDeErrores) {
    prueba::reinicia_todo();
    testing::internal::CaptureStderr();
    static_cast<void>(kit::caja_mensaje(0, kit::kIconoInformacion, 1, "silencio", "Información"));
    sp::eco(true);
    static_cast<void>(kit::caja_mensaje(0, kit::kIconoInformacion, 1, "línea 1\r\nlínea 2", "Información"));
    const std::string salida = testing::internal::GetCapturedStderr();
    EXPECT_EQ(salida.find("silencio"), std::string::npos);
    EXPECT_NE(salida.find("Informaci\xC3\xB3n"), std::string::npos);
    EXPECT_NE(salida.find("l\xC3\xADnea 1\nl\xC3\xADnea 2"), std::string::npos);
    EXPECT_EQ(salida.find('\r'), std::string::npos);
    EXPECT_EQ(sp::cajas().size(), 2u);  // the echo records as well
    sp::reinicia();                     // and goes off with the reset
    testing::internal::CaptureStderr();
    static_cast<void>(kit::caja_mensaje(0, kit::kIconoError, 1, "otra", "Error"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(barra_estado, PanelesYPartes) {
    prueba::reinicia_todo();
    EXPECT_EQ(sp::texto_panel(1), "");
    kit::barra_estado_texto(2, "Cálculo  ");
    kit::barra_estado_texto(6, "fin");
    kit::barra_estado_texto(2, "Listado");
    EXPECT_EQ(sp::texto_panel(2), "Listado");
    EXPECT_EQ(sp::texto_panel(6), "fin");
    EXPECT_EQ(sp::texto_panel(3), "");

    constexpr std::array anchos{999, 1636, 1636, 1454, 2454, -1};
    kit::barra_estado_partes(anchos, 1);
    EXPECT_EQ(sp::partes(), std::vector<int>(anchos.begin(), anchos.end()));
    kit::barra_estado_partes(std::span<const int>(anchos).first(2), 1);
    EXPECT_EQ(sp::partes(), (std::vector<int>{999, 1636}));

    sp::reinicia();
    EXPECT_EQ(sp::texto_panel(2), "");
    EXPECT_TRUE(sp::partes().empty());
}

TEST(ancho_pantalla, SinPantallaYPitidos) {
    prueba::reinicia_todo();
    EXPECT_EQ(kit::ancho_pantalla(), 1920);
    kit::pitido();
    kit::pitido();
    EXPECT_EQ(sp::pitidos(), 2);
    sp::reinicia();
    EXPECT_EQ(sp::pitidos(), 0);
}

TEST(fija_cursor, FormaActualEHistoria) {
    prueba::reinicia_todo();
    EXPECT_EQ(kit::cursor(), kit::kCursorFlecha);
    for (const int forma : {2013, kit::kCursorCuatroFlechas, 2008, kit::kCursorFlecha})
        kit::fija_cursor(forma);
    EXPECT_EQ(kit::cursor(), kit::kCursorFlecha);
    EXPECT_EQ(sp::cursores(), (std::vector<int>{2013, 6, 2008, 0}));
    sp::reinicia();
    EXPECT_TRUE(sp::cursores().empty());
}

// A run of hours writes status texts and cursor shapes without end (several per analysis of an
// optimisation) and may answer a box per warning: the transcript, the cursor history and the boxes keep
// the newest entries, in order, within a bound instead of growing with the run.
TEST(transcripcion, UnaCorridaLargaGuardaLoUltimoSinCrecerSinFin) {
    prueba::reinicia_todo();
    constexpr int kVeces = 300'000;
    for (int i = 1; i <= kVeces; ++i) {
        kit::barra_estado_texto(0, "paso " + std::to_string(i));
        kit::fija_cursor(i % 2 == 0 ? kit::kCursorFlecha : 2013);
    }
    const std::vector<std::string>& t = sp::transcripcion();
    EXPECT_GE(t.size(), 65'536u);
    EXPECT_LE(t.size(), 2u * 65'536u);
    ASSERT_GE(t.size(), 1'000u);
    // the newest lines in the order they were written, up to the last status text
    int anterior = 0;
    for (std::size_t k = t.size() - 1'000; k < t.size(); ++k)
        if (const std::size_t p = t[k].find("paso "); p != std::string::npos) {
            const int n = std::stoi(t[k].substr(p + 5));
            EXPECT_EQ(anterior == 0 ? n : anterior + 1, n);
            anterior = n;
        }
    EXPECT_EQ(anterior, kVeces);
    const std::vector<int>& c = sp::cursores();
    EXPECT_GE(c.size(), 65'536u);
    EXPECT_LE(c.size(), 2u * 65'536u);
    EXPECT_EQ(c.back(), kit::kCursorFlecha);
    EXPECT_EQ(c[c.size() - 2], 2013);
    sp::reinicia();
    EXPECT_TRUE(sp::transcripcion().empty());
    // the boxes answered by default, one per warning of a long run
    constexpr int kCajas = 2 * 65'536 + 10;
    for (int i = 1; i <= kCajas; ++i)
        kit::caja_mensaje(0, kit::kIconoAtencion, 1, std::to_string(i), "Aviso");
    EXPECT_GE(sp::cajas().size(), 65'536u);
    EXPECT_LE(sp::cajas().size(), 2u * 65'536u);
    EXPECT_EQ(sp::cajas().back().texto, std::to_string(kCajas));
    EXPECT_EQ(sp::cajas().front().texto, std::to_string(kCajas - static_cast<int>(sp::cajas().size()) + 1));
    sp::reinicia();
}

TEST(fija_color_paleta, SerieDeEntradas) {
    prueba::reinicia_todo();
    EXPECT_EQ(kit::color_paleta(1), -1);
    constexpr std::array rampa{255, 65280, 16711680};
    for (std::size_t i = 0; i < rampa.size(); ++i)
        kit::fija_color_paleta(static_cast<int>(i) + 1, rampa[i], i + 1 < rampa.size() ? 1 : 0);
    kit::fija_color_paleta(0, 1, 0);  // no entry 0
    EXPECT_EQ(kit::color_paleta(1), 255);
    EXPECT_EQ(kit::color_paleta(3), 16711680);
    EXPECT_EQ(kit::color_paleta(0), -1);
    EXPECT_EQ(sp::transcripcion(),
              (std::vector<std::string>{"paleta: 3 entradas"}));  // shown once, at the last
}

}  // namespace
