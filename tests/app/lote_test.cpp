// tests/app/lote_test.cpp: batch runs (no display) that scripts can trust: the exit status of small bad
// models and the lines they write to the standard error (message text and line number), the same texts
// shown in the boxes and the messages window; a read-only "Resultados" run as a user who cannot write
// it; an irrecoverable error that ends the run after the command that met it.
#include <unistd.h>

#include <string>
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
    std::string escribe_datos(const std::string& nombre, std::string_view texto) {
        const auto ruta = en_raiz(u8"Datos") / nombre;
        prueba::escribe_archivo(ruta, texto);
        return ruta.string();
    }
};

using Avisos = prueba::PruebaCarga;

TEST_F(Lote, BadModelsGiveTheirExitStatusAndTheirLinesOnStandardError) {
    for (const prueba::ModeloMalo& c : prueba::modelos_malos(portico())) {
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
    std::string error;
    const int estado = prueba::ejecuta_orden(ejecutar, error);
    if (error.find("Permission denied") != std::string::npos && error.find("pontrek2024") == std::string::npos &&
        error.find("carpeta") == std::string::npos)
        GTEST_SKIP() << "the program cannot be run as nobody here: " << error;
    EXPECT_EQ(estado, store::kSalidaLectura) << error;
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
