// tests/app/lote_test.cpp: batch runs (no display) that scripts can trust: the exit status of small bad
// models and the lines they write to the standard error (message text and line number), the same texts
// shown in the boxes and the messages window; bad runs of the examples (scripts, design and
// optimisation runs, configuration, long names); a read-only "Resultados" run as a user who cannot
// write it, and a full one; an irrecoverable error that ends the run after the command that met it.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/app/carga_prueba.h"
#include "tests/app/modelos_malos.h"

namespace {

// The example portal frame of the installation: the bad models change one of its lines.
std::string portico() {
    return prueba::lee_bytes(prueba::instalacion() / "Datos" / "portico.ptk");
}

class Lote : public prueba::PruebaLote {
  protected:
    // Runs a bad model and checks its exit status and its lines, each once and in order, on the standard
    // error and in a box or the messages window.
    void comprueba_lote(const prueba::ModeloMalo& c) {
        SCOPED_TRACE(c.id);
        const std::string ruta = c.texto.empty() ? (en_raiz(u8"Datos") / c.archivo).string()
                                                 : escribe_datos(c.archivo, c.texto);
        std::string error;
        EXPECT_EQ(ejecuta_lote(ruta, error), c.salida) << error;
        std::size_t desde = 0;
        for (const std::string& l : c.lineas) {
            const std::size_t i = error.find(l, desde);
            ASSERT_NE(i, std::string::npos) << l << "\n" << error;
            desde = i + l.size();
            if (l.size() > 8) {
                EXPECT_EQ(error.find(l, desde), std::string::npos) << "twice: " << l;
            }
            // the same text went to a box or to the messages window (recorded headless)
            EXPECT_TRUE(prueba::PruebaCarga::hay_caja(l) || prueba::PruebaCarga::en_avisos(l)) << l;
        }
        // a correct run writes no error; a model that failed to read says why (a file that is no model
        // gets an "Atención" box, not an error)
        if (c.salida != store::kSalidaSinModelo) {
            EXPECT_EQ(error.find("ERROR") == std::string::npos, c.salida == store::kSalidaCorrecta) << error;
        }
    }
    std::string escribe_datos(const std::string& nombre, std::string_view texto) {
        const auto ruta = en_raiz(u8"Datos") / nombre;
        prueba::escribe_archivo(ruta, texto);
        return ruta.string();
    }
};

using Avisos = prueba::PruebaCarga;

TEST_F(Lote, BadModelsGiveTheirExitStatusAndTheirLinesOnStandardError) {
    for (const prueba::ModeloMalo& c : prueba::modelos_malos(portico())) comprueba_lote(c);
}

// Bad design data is refused at its line (status 3, the line on the standard error) or warned about.
TEST_F(Lote, BadDesignDataGivesItsLineOnStandardError) {
    const auto ejemplo = [](const char* nombre) { return prueba::lee_bytes(prueba::instalacion() / "Datos" / nombre); };
    for (const prueba::ModeloMalo& c : prueba::disenos_malos(ejemplo("celosia_diseno.ptk"), ejemplo("cim2.ptk"),
                                                            ejemplo("cim5.ptk"), ejemplo("va10.ptk")))
        comprueba_lote(c);
}

TEST_F(Lote, SettingsOutOfTheirRangeAreRefusedAtTheirLine) {
    const auto ejemplo = [](std::string_view nombre) {
        return prueba::lee_bytes(prueba::instalacion() / "Datos" / std::string(nombre));
    };
    for (const prueba::ModeloMalo& c : prueba::ajustes_malos(ejemplo)) comprueba_lote(c);
}

// A batch run whose command meets an irrecoverable error ends once that command has unwound: the
// commands after it are not run and the exit status is 5; the console names the errors file.
TEST_F(Lote, IrrecoverableErrorEndsTheRunAfterItsCommand) {
    std::vector<int> ordenes;
    const auto manejador = [&](int orden) {
        ordenes.push_back(orden);
        if (orden == app::kOrdenCargarDatos) store::ERRIRR("Prueba");
    };
    app::pendientes.OrdenCargaModelo = manejador;
    app::pendientes.OrdenArchivos = manejador;
    kit::sin_pantalla::guion("menu 20025\n");
    testing::internal::CaptureStderr();
    const int estado = ejecuta({"modelo.ptk"});
    const std::string error = fileio::de_utf8(testing::internal::GetCapturedStderr());
    EXPECT_EQ(estado, store::kSalidaIrrecuperable);
    EXPECT_EQ(ordenes, std::vector<int>{app::kOrdenCargarDatos});
    EXPECT_NE(error.find("Detectado en: Prueba"), std::string::npos) << error;
    EXPECT_NE(error.find("Ver archivo: "), std::string::npos) << error;
}

// Bad runs of the installation's examples, each with its exit status and the lines it must write to the
// standard error, in this order: scripts that cannot be read (nothing is written then) or that have
// lines the program refuses, an irrecoverable error inside an optimisation, a design whose analysis
// fails, an enabled optimisation order on the unchanged example, a user configuration file that is
// missing, a model path longer than the program reads.
TEST_F(Lote, BadRunsGiveTheirExitStatusAndTheirLinesOnStandardError) {
    enum class Guion { ninguno, texto, falta, carpeta };
    struct Caso {
        const char* id;
        const char* modelo;  // an example of the installation, copied into Datos
        Guion guion;
        std::string texto;  // the script's text, or for "modelo largo" the folders the model lies in
        int salida;
        std::vector<std::string> lineas;
        bool sin_salidas;  // nothing is written in Resultados
    };
    const std::string ilegible = "No se puede leer el guion:";
    const std::string largo = std::string(130, 'c') + "/" + std::string(130, 'c');
    const std::vector<Caso> casos = {
        {"1 guion que no existe", "portico.ptk", Guion::falta, "", store::kSalidaGuion,
         {ilegible, "falta.guion", "   No such file or directory"}, true},
        {"2 guion que es una carpeta", "portico.ptk", Guion::carpeta, "", store::kSalidaGuion,
         {ilegible, "   Is a directory"}, true},
        {"3 acción desconocida", "portico.ptk", Guion::texto, "redraw\nsaltar 3\n", store::kSalidaGuion,
         {".guion, línea 2 (saltar 3): acción desconocida"}, false},
        {"4 palabra por número", "portico.ptk", Guion::texto, "redraw\nmenu cuarenta\n", store::kSalidaGuion,
         {".guion, línea 2 (menu cuarenta): menu <orden> [ventana]"}, false},
        {"5 número enorme", "portico.ptk", Guion::texto, "redraw\nmenu 99999999999\n", store::kSalidaGuion,
         {".guion, línea 2 (menu 99999999999): menu <orden> [ventana]"}, false},
        {"6 orden desactivada", "celosia_diseno.ptk", Guion::texto, "redraw\nmenu 40121\n", store::kSalidaGuion,
         {".guion, línea 2 (menu 40121): la orden está desactivada"}, false},
        {"7 ventana enorme", "portico.ptk", Guion::texto, "redraw\nresize frame 999999999 999999999\n",
         store::kSalidaGuion, {"resize <ventana> <ancho> <alto> (de 1 a 32767 píxeles)"}, false},
        {"8 error irrecuperable en la optimización", "cim5.ptk", Guion::texto,
         prueba::lee_bytes(prueba::instalacion() / "Datos" / "cim5.guion"), store::kSalidaIrrecuperable,
         {"Detectado en: CMFSTI", "Ver archivo: "}, false},
        {"9 análisis del diseño que falla", "celosia_diseno.ptk", Guion::ninguno, "", store::kSalidaAnalisis,
         {"Pivote <= 0", "Corresponde al GDL DY del nudo      3"}, false},
        {"10 variables continuas", "celosia_diseno.ptk", Guion::texto, "redraw\nmenu 40042\n",
         store::kSalidaCorrecta, {}, false},
        {"11 configuración de usuario que falta", "portico.ptk", Guion::ninguno, "", store::kSalidaIrrecuperable,
         {"Detectado en: ASIGES"}, false},
        {"12 modelo de nombre largo", "portico.ptk", Guion::ninguno, largo, store::kSalidaSinModelo,
         {"El nombre del archivo de datos pasa de 250 caracteres:"}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        TearDown();
        for (const auto& f : std::filesystem::directory_iterator(carpeta_.ruta())) std::filesystem::remove_all(f.path());
        SetUp();
        const std::filesystem::path datos = en_raiz(u8"Datos");
        const std::filesystem::path carpeta = c.guion == Guion::ninguno && !c.texto.empty() ? datos / c.texto : datos;
        std::filesystem::create_directories(carpeta);
        std::string modelo = prueba::lee_bytes(prueba::instalacion() / "Datos" / c.modelo);
        if (std::string_view(c.id).starts_with("8 "))
            modelo = prueba::cambia_linea(modelo, "FI= 30.0 COH= 0.0 SADM= 30000.0", "FI= 30.0 COH= 0.0 SADM= 61");
        if (std::string_view(c.id).starts_with("9 ")) {  // node 2 left free: the truss is a mechanism
            const std::size_t i = modelo.find("\n2 DX DY\n");
            ASSERT_NE(i, std::string::npos);
            modelo.erase(i, std::string_view("\n2 DX DY").size());
        }
        if (std::string_view(c.id).starts_with("11 ")) {
            const std::string hueco = "   <" + std::string(150, ' ') + ">\n";
            prueba::escribe_archivo(en_raiz(u8"Parámetros") / "Pontconf.par",
                                    "CONFIGURACION POR DEFECTO\n"
                                    "Utilizar configuracion por defecto        <SI>\n"
                                    "CONFIGURACION DE USUARIO\n"
                                    "Utilizar configuracion de usuario         <SI>\n"
                                    "Avisar fallos en configuracion de usuario <NO>\n"
                                    "archivo de configuracion de usuario       <Nofalta.par >\n"
                                    "Path del directorio de trabajo del usuario\n" +
                                        hueco + "archivo de datos de la ultima ejecucion\n" + hueco +
                                        "Ultimos cuatro archivos\n       0\n" + hueco + hueco + hueco + hueco);
        }
        const std::filesystem::path ruta_modelo = carpeta / c.modelo;
        prueba::escribe_archivo(ruta_modelo, modelo);
        const std::filesystem::path ruta_guion = c.guion == Guion::carpeta ? datos
                                                 : c.guion == Guion::falta ? datos / "falta.guion"
                                                                           : datos / "prueba.guion";
        if (c.guion == Guion::texto) prueba::escribe_archivo(ruta_guion, c.texto);
        if (c.guion != Guion::ninguno) {
            ASSERT_EQ(setenv("PONTREK_GUION", ruta_guion.c_str(), 1), 0);
        }
        std::string error;
        const int salida = ejecuta_lote(ruta_modelo.string(), error);
        ASSERT_EQ(unsetenv("PONTREK_GUION"), 0);
        EXPECT_EQ(salida, c.salida) << error;
        std::size_t desde = 0;
        for (const std::string& l : c.lineas) {
            const std::size_t i = error.find(l, desde);
            ASSERT_NE(i, std::string::npos) << l << "\n" << error;
            desde = i + l.size();
        }
        if (c.salida == store::kSalidaCorrecta) {
            EXPECT_EQ(error.find("ERROR"), std::string::npos) << error;
        }
        if (c.sin_salidas) {
            EXPECT_TRUE(std::filesystem::is_empty(en_raiz(u8"Resultados")));
        }
    }
}

// A results folder that is full: each output file that could not be written is named with the system's
// reason and the run ends with status 3 (before, the files were left empty and the run said 0). A small
// tmpfs mounted on the test's "Resultados", filled up first; skipped where it cannot be mounted.
TEST_F(Lote, FullResultadosNamesTheFilesAndGivesStatus3) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a tmpfs";
    const std::filesystem::path resultados = en_raiz(u8"Resultados");
    if (std::system(("mount -t tmpfs -o size=16k tmpfs " + resultados.string() + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "a tmpfs cannot be mounted here";
    struct Desmonta {
        std::string carpeta;
        ~Desmonta() { static_cast<void>(std::system(("umount " + carpeta).c_str())); }
    } desmonta{resultados.string()};
    {
        std::ofstream relleno(resultados / "relleno", std::ios::binary);
        const std::string bloque(4096, 'x');
        for (int i = 0; i < 64 && relleno.write(bloque.data(), static_cast<std::streamsize>(bloque.size())); ++i)
            relleno.flush();
    }
    std::string error;
    EXPECT_EQ(ejecuta_lote(escribe_datos("portico.ptk", portico()), error), store::kSalidaLectura) << error;
    EXPECT_NE(error.find("No se puede escribir el archivo:"), std::string::npos) << error;
    EXPECT_NE(error.find("PORTICO.rst"), std::string::npos) << error;
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
}

// More than 100 messages of one kind in one load: the window shows 100 and one line counts the rest;
// another kind is shown all the same.
TEST_F(Avisos, MessagesOfOneKindStopAtOneHundredWithACountingLine) {
    carga(ejemplo("portico.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    store::reinicia_cuenta_avisos();
    for (int i = 1; i <= 130; ++i) store::AVISOS("SEGUIR", "Aviso de prueba " + std::to_string(i));
    store::AVISOS("SEGUIR", "Otro aviso");
    store::escribe_avisos_omitidos();
    const std::string& ventana = app::editores.texto_avisos;
    EXPECT_NE(ventana.find("Aviso de prueba 100\r\n"), std::string::npos);
    EXPECT_EQ(ventana.find("Aviso de prueba 101"), std::string::npos);
    EXPECT_NE(ventana.find("Otro aviso"), std::string::npos);
    EXPECT_NE(ventana.find("(se omiten 30 mensajes más como: Aviso de prueba #)"), std::string::npos);
}

// "Resultados" that the user cannot write: one message naming the folder with the system's reason, the
// run ends with status 3 and nothing is written there. Run as the user "nobody" (the test may run as
// root, who writes anywhere); skipped where that cannot be done.
TEST_F(Lote, ReadOnlyResultadosGivesOneMessageAndNoFiles) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as another user";
    if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no setpriv";
    const std::filesystem::path raiz = carpeta_.ruta() / "instalacion";
    std::filesystem::copy(prueba::instalacion(), raiz, std::filesystem::copy_options::recursive);
    const std::string modelo = (raiz / "Datos" / "portico.ptk").string();
    const std::filesystem::path resultados = raiz / std::filesystem::path(u8"Resultados");
    for (const auto& f : std::filesystem::directory_iterator(resultados)) std::filesystem::remove_all(f.path());
    const std::string orden = "chmod 755 " + carpeta_.ruta().string() + " && chown -R 65534:65534 " +
                              raiz.string() + " && chmod 555 " + resultados.string();
    ASSERT_EQ(std::system(orden.c_str()), 0);
    const std::string ejecutar = "cd / && env -u DISPLAY PONTREK_SIN_PANTALLA=1 PONTREK_ROOT=" + raiz.string() +
                                 " setpriv --reuid=65534 --regid=65534 --clear-groups " PONTREK_PROGRAMA " " +
                                 modelo + " 2>&1 >/dev/null";
    FILE* tubo = ::popen(ejecutar.c_str(), "r");
    ASSERT_NE(tubo, nullptr);
    std::string error;
    std::array<char, 4096> bloque{};
    for (std::size_t n; (n = std::fread(bloque.data(), 1, bloque.size(), tubo)) > 0;) error.append(bloque.data(), n);
    const int estado = ::pclose(tubo);
    if (error.find("Permission denied") != std::string::npos && error.find("pontrek2024") == std::string::npos &&
        error.find("carpeta") == std::string::npos)
        GTEST_SKIP() << "the program cannot be run as nobody here: " << error;
    ASSERT_TRUE(WIFEXITED(estado)) << error;
    EXPECT_EQ(WEXITSTATUS(estado), store::kSalidaLectura) << error;
    // The message line, then the folder on lines of 79 characters whatever the length of its path.
    const std::string leido = fileio::de_utf8(error);
    const std::size_t i = leido.find(fileio::de_utf8("No se puede escribir en la carpeta:\n"));
    ASSERT_NE(i, std::string::npos) << error;
    std::string carpeta;
    for (std::size_t j = leido.find('\n', i) + 1, k; j < leido.size() && leido[j] != ' '; j = k + 1) {
        k = leido.find('\n', j);
        carpeta += leido.substr(j, k - j);
    }
    EXPECT_EQ(carpeta, fileio::de_utf8((raiz / "Resultados").string() + "/")) << error;
    EXPECT_EQ(leido.find("No se puede escribir", i + 1), std::string::npos) << error;
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    EXPECT_EQ(leido.find("irrecuperable"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_empty(resultados));
}

}  // namespace
