// Tests of platform/kit/editores.cpp: text editors in windows (files in UTF-8 or Windows-1252, CR LF
// inside, UTF-8 with LF when saved), insertion, the editor's own commands, the command line and the
// user's edits by script; a save the system refuses is kept among the failed writes.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "tests/support/soporte.h"

namespace {

namespace sp = kit::sin_pantalla;

constexpr int kBarraEditor[] = {32101, 40073, 40145, 32103, 32104, 40159, 0, 32105, 0, 32141};

class Editores : public prueba::PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prueba::reinicia_todo();
        kit::registra_barra(30105, kBarraEditor);
        ASSERT_EQ(kit::abre_marco(167, {0, 0, 800, 600}, 0, {}, "P"), 0);
        editor_ = kit::abre_ventana(295, {100, 100, 659, 420}, 0, 30105, "Editor");
        ASSERT_EQ(kit::selecciona_ventana(editor_), 0);
    }
    int editor_ = 0;
};

TEST_F(Editores, ArchivoEnUtf8OWindows1252) {
    struct Caso {
        const char* id;
        const char* bytes;  // the file
        const char* texto;  // the editor's text (Windows-1252, CR LF)
    };
    constexpr Caso kCasos[] = {
        {"utf-8", "* Pórtico\nNUDOS\n", "* P\xF3rtico\r\nNUDOS\r\n"},
        {"windows-1252", "* P\xF3rtico\r\nNUDOS", "* P\xF3rtico\r\nNUDOS"},
        {"vacio", "", ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        const std::string ruta = carpeta_.archivo("modelo.ptk");
        prueba::escribe_archivo(ruta, c.bytes);
        EXPECT_EQ(kit::edita_archivo(ruta + "   ", 0, 8388704, "Todos (*.*)|*.*||"), 0);
        EXPECT_EQ(kit::texto_editor(), c.texto);
        EXPECT_EQ(kit::archivo_editor(), ruta);
        EXPECT_EQ(kit::longitud_editor(), static_cast<int>(std::string_view(c.texto).size()));
    }
}

TEST_F(Editores, SinArchivoInsercionYGuardado) {
    EXPECT_EQ(kit::edita_archivo(carpeta_.archivo("no_existe.rst"), 0, 0, ""), 1);
    EXPECT_EQ(kit::texto_editor(), "");
    EXPECT_EQ(kit::edita_archivo("   ", 0, 8396832, ""), 0);  // an empty, unnamed text
    EXPECT_EQ(kit::archivo_editor(), "");
    EXPECT_EQ(kit::guarda_editor(), 1);
    kit::pon_texto_editor("Avisos\r\n");
    kit::inserta_texto_editor("línea 2\r\n", kit::longitud_editor() + 1);
    kit::inserta_texto_editor(">", 1);
    kit::inserta_texto_editor("<", 999);  // past the end: appended
    EXPECT_EQ(kit::texto_editor(), ">Avisos\r\nl\xEDnea 2\r\n<");
    const std::string ruta = carpeta_.archivo("avisos.txt");
    ASSERT_EQ(kit::edita_archivo(ruta, 0, 0, ""), 1);  // not there yet: an empty text under its name
    kit::pon_texto_editor("uno\r\ndós\r\n");
    EXPECT_EQ(kit::guarda_editor(), 0);
    EXPECT_EQ(prueba::lee_bytes(ruta), "uno\nd\xC3\xB3s\n");
    // a file the system refuses is kept among the failed writes, with its reason, for the program to name
    static_cast<void>(fileio::toma_escrituras_fallidas());
    for (const auto& [nombre, razon] :
         {std::pair{"no/hay/carpeta.txt", ENOENT}, std::pair{"carpeta", EISDIR}}) {
        SCOPED_TRACE(nombre);
        std::filesystem::create_directories(carpeta_.ruta() / "carpeta");
        const std::string destino = carpeta_.archivo(nombre);
        ASSERT_EQ(kit::edita_archivo(destino, 0, 0, ""), 1);
        kit::pon_texto_editor("x");
        EXPECT_EQ(kit::guarda_editor(), 2);
        const std::vector<fileio::EscrituraFallida> fallidas = fileio::toma_escrituras_fallidas();
        ASSERT_EQ(fallidas.size(), 1u);
        EXPECT_EQ(fallidas[0].archivo, destino);
        EXPECT_EQ(fallidas[0].razon, std::strerror(razon));
    }
    ASSERT_EQ(kit::selecciona_ventana(0), 0);  // the frame holds no editor
    EXPECT_EQ(kit::texto_editor(), "");
    EXPECT_EQ(kit::guarda_editor(), 1);
}

TEST_F(Editores, OrdenesPropiasDelEditor) {
    const std::string ruta = carpeta_.archivo("datos.ptk");
    const std::string otro = carpeta_.archivo("otro datos.ptk");
    prueba::escribe_archivo(ruta, "A\n");
    prueba::escribe_archivo(otro, "B\n");
    ASSERT_EQ(kit::edita_archivo(ruta, 0, 0, "Datos (*.ptk)|*.ptk||"), 0);
    sp::guion("edit " + std::to_string(editor_) + " append C\\n\n" + "menu 32104 " + std::to_string(editor_) +
              "\n" + "menu 32103 " + std::to_string(editor_) + "\n" + "file-dialog ok " + otro + "\n" +
              "menu 32141 " + std::to_string(editor_) + "\n" + "menu 40159 " + std::to_string(editor_) +
              "\n");
    kit::Mensaje m;
    // The editor's own commands reach the program as no message; 40159 is the program's.
    EXPECT_EQ(kit::lee_mensaje(m), kit::kOrden);
    EXPECT_EQ(m.valor1, 40159);
    EXPECT_EQ(m.ventana, editor_);
    EXPECT_EQ(prueba::lee_bytes(ruta), "A\nC\n");  // saved by 32104
    EXPECT_EQ(kit::archivo_editor(), otro);        // opened by 32103
    EXPECT_EQ(kit::texto_editor(), "B\r\n");
    EXPECT_TRUE(sp::errores().empty());
    const auto& t = sp::transcripcion();
    EXPECT_NE(std::find(t.begin(), t.end(), "orden de editor 32141 en ventana " + std::to_string(editor_)),
              t.end());
}

TEST_F(Editores, LineaDeOrdenes) {
    kit::activa_tipo(kit::kLineaOrden, true);
    ASSERT_EQ(kit::edita_archivo(" ", 0, 12582960, ""), 0);
    kit::indicador_orden("Comando");
    kit::pon_orden("ayuda");
    const std::string w = std::to_string(editor_);
    sp::guion("command " + w + "\ncommand " + w + " x = 2.5\nedit " + w + " text nuevo\n");
    kit::Mensaje m;
    ASSERT_EQ(kit::lee_mensaje(m), kit::kLineaOrden);  // Enter at once: the command put
    EXPECT_EQ(m.ventana, editor_);
    EXPECT_EQ(kit::lee_orden(), "ayuda");
    ASSERT_EQ(kit::lee_mensaje(m), kit::kLineaOrden);
    EXPECT_EQ(kit::lee_orden(), "x = 2.5");
    EXPECT_EQ(kit::lee_mensaje(m), 0);
    EXPECT_EQ(kit::texto_editor(), "nuevo");
    sp::guion("edit 0 text x\n");  // the frame holds no editor
    EXPECT_EQ(kit::lee_mensaje(m), 0);
    ASSERT_EQ(sp::errores().size(), 1u);
    EXPECT_EQ(sp::errores()[0], "guion, línea 1 (edit 0 text x): la ventana 0 no tiene editor");
}

}  // namespace
