// Tests of app/ordenes_archivos.cpp: the files, windows, tools and help commands played headless on a
// started program: saved images named from the title made safe and numbered across both save commands,
// restarting at a load, their pixels those of the window; captures on the clipboard; the print commands
// and their spool jobs; the window-kind switches; the help documents handed to the opener as one
// argument, a missing one named in a message; the store dump into the warnings file; the About box;
// "Salir".
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "graphs/graphs.h"
#include "platform/fileio/fileio.h"
#include "platform/os/os.h"
#include "tests/app/carga_prueba.h"
#include "tests/support/soporte.h"

namespace {

namespace fs = std::filesystem;
using prueba::PruebaCarga;

class OrdenesArchivos : public PruebaCarga {
  protected:
    void SetUp() override {
        PruebaCarga::SetUp();
        kit::fija_cola_impresion(carpeta_.archivo("cola"));
    }
    void TearDown() override {
        os::fija_abridor({});
        PruebaCarga::TearDown();
    }
    void carga_portico() {
        carga(ejemplo("portico.ptk"));
        ASSERT_EQ(store::estado_general.IESTADO, 0);
    }
    // A file of the images folder (name in UTF-8).
    fs::path imagen(const std::string& nombre) const { return en_raiz(u8"Imágenes") / nombre; }
    static kit::Imagen de_ventana(int ventana) {
        kit::Imagen i;
        EXPECT_EQ(kit::imagen_ventana(ventana, i), 0);
        return i;
    }
    static kit::Imagen de_archivo(const fs::path& ruta) {
        kit::Imagen i;
        EXPECT_EQ(kit::lee_png(fileio::de_utf8(ruta.string()), i), 0) << ruta;
        return i;
    }
    // Same size and the same colours (image files keep no alpha: the colour channels are compared).
    static void iguales(const kit::Imagen& a, const kit::Imagen& b) {
        ASSERT_EQ(a.ancho, b.ancho);
        ASSERT_EQ(a.alto, b.alto);
        ASSERT_GT(a.ancho * a.alto, 0);
        std::size_t distintos = 0;
        for (std::size_t k = 0; k < a.rgba.size() && k < b.rgba.size(); ++k)
            distintos += k % 4 != 3 && a.rgba[k] != b.rgba[k];
        EXPECT_EQ(distintos, 0u);
    }
    static int vista(int ventana) {
        const int actual = kit::ventana_actual();
        EXPECT_EQ(kit::selecciona_ventana(ventana), 0);
        const kit::Vista v = kit::vista_ventana();
        static_cast<void>(kit::selecciona_ventana(actual));
        return static_cast<int>(v);
    }
    static constexpr int kOculta = static_cast<int>(kit::Vista::oculta);
    // A box's text with its line ends taken out (a path may run over several lines).
    static std::string seguida(std::string texto) {
        for (std::size_t i; (i = texto.find("\r\n")) != std::string::npos;) texto.erase(i, 2);
        return texto;
    }
};

// "Guardar pantalla" and "Guardar ventana modelo" number their images together: the frame's image is
// …000001 and the model window's …000002, each holding that window's pixels; after a new load the count
// starts again at 1.
TEST_F(OrdenesArchivos, SavedImagesAreNumberedFromTheTitleAndRestartAtALoad) {
    ASSERT_NO_FATAL_FAILURE(carga_portico());
    const int modelo = app::ventanas_modelo.modelo[0];
    ASSERT_GE(modelo, 0);
    orden(40096);
    orden(20006);
    // "Pórtico simple de ejemplo": the accented letter and the blanks become "_".
    const fs::path primera = imagen("P_rtico_simple_de_ejemplo_000001.png");
    const fs::path segunda = imagen("P_rtico_simple_de_ejemplo_000002.png");
    ASSERT_TRUE(fs::exists(primera));
    ASSERT_TRUE(fs::exists(segunda));
    iguales(de_archivo(primera), de_ventana(0));
    iguales(de_archivo(segunda), de_ventana(modelo));

    ASSERT_NO_FATAL_FAILURE(carga_portico());
    fs::remove(primera);
    orden(20006);
    EXPECT_TRUE(fs::exists(primera));
    EXPECT_FALSE(fs::exists(imagen("P_rtico_simple_de_ejemplo_000003.png")));
    EXPECT_TRUE(cajas().empty());
}

// Titles that would leave the images folder or are blank.
TEST_F(OrdenesArchivos, ImageNamesAreOneSafeComponent) {
    ASSERT_NO_FATAL_FAILURE(carga_portico());
    struct Caso {
        const char* titulo;
        const char* idpr;
        const char* archivo;  // the k-th image of the table
    };
    const Caso casos[] = {{"  ../x/y: z", "PORTICO", "___x_y__z_000001.png"},
                          {"", "PORTICO", "PORTICO_000002.png"},
                          {"   ", "../a", "___a_000003.png"},
                          {"", "", "PONTREK_000004.png"},
                          {"Nave-2_B", "PORTICO", "Nave-2_B_000005.png"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.archivo);
        store::control_problema.TITU = c.titulo;
        store::control_problema.IDPR = c.idpr;
        orden(40096);
        EXPECT_TRUE(fs::exists(imagen(c.archivo)));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(en_raiz(u8"Imágenes")), fs::directory_iterator()), 5);
    EXPECT_FALSE(fs::exists(en_raiz(u8"x")));
}

// An image the system refuses to write (its folder is a file): no message of the command's own; the file is
// named once, with the system's reason, when the program names the files of the command it could not write
// (as the main loop does after each command), and the run's status is 3. Before, the command's own "No se
// ha podido guardar la imagen:" came first, without a reason.
TEST_F(OrdenesArchivos, AnImageThatCannotBeWrittenIsNamedInAMessage) {
    ASSERT_NO_FATAL_FAILURE(carga_portico());
    prueba::escribe_archivo(en_raiz(u8"bloque"), "no es una carpeta");
    const std::string carpeta = std::string(store::ficheros.DIRRAIZ.recortado()) + "bloque/";
    store::ficheros.DIRIMG = carpeta;
    orden(40096);
    EXPECT_TRUE(cajas().empty());
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(app::informa_escrituras_fallidas());
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(seguida(cajas()[0]), std::string(app::mensaje_carpetas::kNoEscrito) + carpeta +
                                       "P_rtico_simple_de_ejemplo_000001.png   Not a directory");
    EXPECT_EQ(store::estado_general.salida, store::kSalidaLectura);
}

TEST_F(OrdenesArchivos, CapturesGoToTheClipboard) {
    ASSERT_NO_FATAL_FAILURE(carga_portico());
    orden(40094);
    iguales(kit::portapapeles(), de_ventana(0));
    orden(40327);
    iguales(kit::portapapeles(), de_ventana(app::ventanas_modelo.modelo[0]));
    EXPECT_EQ(std::distance(fs::directory_iterator(en_raiz(u8"Imágenes")), fs::directory_iterator()), 0);
}

// The print commands: one spool job for a confirmed screen print or a maximised graph window; nothing
// when the print-options dialog is cancelled, for the printer set-up alone, or with no graph window
// maximised.
TEST_F(OrdenesArchivos, PrintCommandsSpoolOneJobWhenConfirmed) {
    ASSERT_NO_FATAL_FAILURE(carga_portico());
    app::ventanas_marco.mosaico_actual = "OPT_PMNL";  // a layout with one graph window
    app::ConfVentanas_ZQJ();
    const int grafica = app::ventanas_marco.funciones[0];
    ASSERT_GE(grafica, 0);
    struct Caso {
        const char* id;
        int orden;
        const char* respuesta;
        bool maximizada;
        int trabajos;
    };
    const Caso casos[] = {
        {"pantalla", 40110, "ok", false, 1},          {"pantalla cancelada", 40110, "cancel", false, 0},
        {"configurar", 40111, "ok", false, 0},        {"gráfica sin maximizar", 40012, "ok", false, 0},
        {"gráfica maximizada", 40012, "ok", true, 1}, {"gráfica cancelada", 40012, "cancel", true, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(kit::selecciona_ventana(grafica), 0);
        kit::muestra_ventana(c.maximizada ? kit::Vista::maximizada : kit::Vista::normal);
        static_cast<void>(kit::selecciona_ventana(0));
        kit::sin_pantalla::guion(std::string("print-dialog ") + c.respuesta);
        const int antes = kit::trabajos_impresos();
        orden(c.orden);
        EXPECT_EQ(kit::trabajos_impresos() - antes, c.trabajos);
        EXPECT_EQ(kit::ventana_actual(), 0);  // the frame's items stay the current ones
        EXPECT_TRUE(kit::sin_pantalla::guion_agotado());
    }
    EXPECT_EQ(graphs::impresion_graficos.imprimir, 0);
}

// The model and function windows are hidden and shown again in place, their item checked to match;
// the first text window likewise; a layout without text windows has none to show.
TEST_F(OrdenesArchivos, WindowKindSwitchesHideAndShowTheirWindows) {
    ASSERT_NO_FATAL_FAILURE(carga_portico());
    // The switch `orden` twice: the kind's count and check mark go to 0 and the window hides, then back
    // to 1 with the window shown.
    const auto alterna = [&](int orden_tipo, const std::int32_t& activas, int ventana) {
        SCOPED_TRACE(orden_tipo);
        for (const int encendida : {0, 1}) {
            orden(orden_tipo);
            EXPECT_EQ(activas, encendida);
            EXPECT_EQ(marcado(0, orden_tipo), encendida);
            EXPECT_EQ(vista(ventana) == kOculta, encendida == 0);
        }
    };
    const int modelo = app::ventanas_modelo.modelo[0];
    alterna(40122, app::ventanas_modelo.modelo_activas, modelo);
    EXPECT_EQ(app::ventanas_modelo.modelo[0], modelo);  // the same window: no new layout

    orden(40103);  // "M": no text window
    EXPECT_EQ(app::ventanas_marco.textos_activos, 0);
    EXPECT_EQ(marcado(0, 40103), 0);

    orden(4000);  // text window 1 beside the model
    const int texto = app::ventanas_marco.textos[0];
    ASSERT_GE(texto, 0);
    alterna(40103, app::ventanas_marco.textos_activos, texto);

    app::ventanas_marco.mosaico_actual = "OPT_PMNL";
    app::ConfVentanas_ZQJ();
    const int grafica = app::ventanas_marco.funciones[0];
    ASSERT_GE(grafica, 0);
    alterna(40101, app::ventanas_marco.funciones_activas, grafica);
}

// Every help command opens a document that the installation ships: the introduction (also opened by
// "Ayuda de Análisis") and the two user manuals go to the opener as one argument each, an existing file
// of the installed help folder. A document missing from the help folder is named in a message and the
// opener is not started; an opener that cannot be started is told the same way.
TEST_F(OrdenesArchivos, HelpCommandsOpenTheInstalledDocuments) {
    fs::copy(prueba::instalacion() / "Ayuda", en_raiz(u8"Ayuda"), fs::copy_options::recursive);
    std::vector<std::vector<std::string>> llamadas;
    os::fija_abridor([&](std::span<const std::string> a) {
        llamadas.emplace_back(a.begin(), a.end());
        return 0;
    });
    const std::string ayuda(store::ficheros.DIRAYUDA.recortado());
    struct Caso {
        int orden;
        const char8_t* documento;  // under the help folder
    };
    const Caso casos[] = {{20025, u8"Análisis/Introducción al programa pontrek.html"},
                          {20001, u8"Análisis/Introducción al programa pontrek.html"},
                          {40251, u8"Análisis/ManualUsuario_Pontrek-Análisis.html"},
                          {20000, u8"Optimización/Ayuda_Pontrek-Optimización.html"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        llamadas.clear();
        const std::size_t antes = cajas().size();
        orden(c.orden);
        const fs::path documento = en_raiz(u8"Ayuda") / fs::path(c.documento);
        ASSERT_EQ(llamadas.size(), 1u);
        EXPECT_EQ(llamadas[0], (std::vector<std::string>{"xdg-open", documento.string()}));
        EXPECT_TRUE(fs::is_regular_file(fs::path(llamadas[0][1]))) << llamadas[0][1];
        EXPECT_EQ(cajas().size(), antes);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
    // A manual missing from the help folder.
    fs::remove(en_raiz(u8"Ayuda") / fs::path(u8"Optimización/Ayuda_Pontrek-Optimización.html"));
    llamadas.clear();
    std::size_t antes = cajas().size();
    orden(20000);
    EXPECT_TRUE(llamadas.empty());
    ASSERT_EQ(cajas().size(), antes + 1);
    EXPECT_EQ(seguida(cajas().back()), "No se encuentra el documento de ayuda:" + ayuda +
                                           "Optimización/Ayuda_Pontrek-Optimización.html");
    // An opener that cannot be started.
    os::fija_abridor([](std::span<const std::string>) { return 1; });
    antes = cajas().size();
    orden(20025);
    ASSERT_EQ(cajas().size(), antes + 1);
    EXPECT_EQ(seguida(cajas().back()),
              "No se ha podido abrir el documento de ayuda:" + ayuda +
                  "Análisis/Introducción al programa pontrek.html" +
                  "Es una página web: ábrala con un navegador (instale uno si no hay ninguno).");
}

// An opener that gives up after the help command's wait (a busy machine's xdg-open took over 3 s to fail):
// its failure is named by the main loop's timer, whenever it comes, in the same message as an opener that
// fails at once (before, it came after the wait and was lost). A stand-in opener first on PATH fails after
// 5 s; the test plays the timer's ticks until the message comes (30 s at most).
TEST_F(OrdenesArchivos, AHelpOpenerThatFailsLateIsNamedByTheEventLoop) {
    fs::copy(prueba::instalacion() / "Ayuda", en_raiz(u8"Ayuda"), fs::copy_options::recursive);
    const fs::path bin = en_raiz(u8"bin");
    fs::create_directories(bin);
    prueba::escribe_archivo(bin / "xdg-open", "#!/bin/sh\nsleep 5\nexit 4\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string path_antes = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    ASSERT_EQ(setenv("PATH", (bin.string() + ":" + path_antes).c_str(), 1), 0);
    const std::size_t antes = cajas().size();
    orden(app::kOrdenIntroduccion);
    ASSERT_EQ(setenv("PATH", path_antes.c_str(), 1), 0);
    EXPECT_EQ(cajas().size(), antes);  // still running at the end of the wait
    prueba::espera_con_plazo([&] { return cajas().size() != antes; }, 30.0,
                             [] {
                                 std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                 kit::Mensaje tic;
                                 int tipo = kit::kTemporizador;
                                 app::TrataMensaje(tipo, tic, "");
                             });
    ASSERT_EQ(cajas().size(), antes + 1);
    EXPECT_EQ(seguida(cajas().back()), std::string(app::mensaje_archivos::kAyudaNoAbierta) +
                                           std::string(store::ficheros.DIRAYUDA.recortado()) +
                                           std::string(app::kDocumentoIntroduccion) +
                                           std::string(app::mensaje_archivos::kAyudaNavegador));
}

TEST_F(OrdenesArchivos, StoreDumpWritesTheTableOfContentsToTheWarningsFile) {
    ASSERT_NO_FATAL_FAILURE(carga_portico());
    const prueba::Registros registros;
    orden(40292);
    const std::vector<std::string> avs = registros.avs();
    EXPECT_EQ(prueba::cuenta(avs, " Tabla de Contenidos de la MEMORIA DINAMICA"), 1);
    EXPECT_GE(prueba::cuenta(avs, "COOR"), 1);  // the nodes' coordinates of the loaded model
}

// The About box shows the program's name and the banner's version line; its button closes it.
TEST_F(OrdenesArchivos, AboutBoxShowsTheProgramAndVersionLines) {
    kit::sin_pantalla::guion("push 1 103");
    orden(40003);
    EXPECT_TRUE(kit::sin_pantalla::guion_agotado());
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoAcercaDe));
    EXPECT_GE(lineas_con("103/1031 = \"pontrek2024\""), 1);
    EXPECT_GE(lineas_con("103/1032 = \"pontrek2024, v 26.22, 26 de enero de 2024\""), 1);
    EXPECT_TRUE(kit::sin_pantalla::errores().empty());
}

TEST_F(OrdenesArchivos, QuitSetsTheStateWord) {
    orden(40124);
    EXPECT_EQ(store::estado_general.IESTADO, -1);
}

}  // namespace
