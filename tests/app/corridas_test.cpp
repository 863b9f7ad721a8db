// tests/app/corridas_test.cpp: batch runs that did nothing, or were stopped, or met their surroundings,
// never reported as results: a stopped optimisation ends with status 6 and says it was interrupted (the
// genetic algorithm between two generations); the optimisation orders are greyed for the models they
// cannot work on; a load finishes before a close, a wheel turn or a drag acts; a picture too large and an
// exception no routine caught end in order; a model path that is no regular file is refused at once; an
// installation without "Parámetros" gets it; an output name taken by a folder is named; two runs never
// write the genetic algorithm's shared graph files at once.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <new>
#include <regex>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/app/carga_prueba.h"

namespace {

namespace fs = std::filesystem;

class Corridas : public prueba::PruebaLote {
  protected:
    // Copies an example of the installation into Datos; its path.
    std::string ejemplo(const std::string& nombre) {
        const fs::path destino = en_raiz(u8"Datos") / nombre;
        fs::copy_file(prueba::instalacion() / "Datos" / nombre, destino,
                      fs::copy_options::overwrite_existing);
        return destino.string();
    }
    // Runs a model headless with a script (none when empty); the exit status, the standard error and output.
    int corre(const std::string& modelo, const std::string& guion, std::string& error, std::string& salida) {
        const fs::path ruta = en_raiz(u8"Datos") / "prueba.guion";
        if (!guion.empty()) {
            prueba::escribe_archivo(ruta, guion);
            EXPECT_EQ(setenv("PONTREK_GUION", ruta.c_str(), 1), 0);
        }
        const int estado = ejecuta_lote(modelo, error, &salida);
        EXPECT_EQ(unsetenv("PONTREK_GUION"), 0);
        return estado;
    }
    // The last line of a text that is not empty.
    static std::string ultima_linea(const std::string& texto) {
        const std::size_t fin = texto.find_last_not_of("\r\n");
        if (fin == std::string::npos) return {};
        const std::size_t inicio = texto.rfind('\n', fin);
        return texto.substr(inicio == std::string::npos ? 0 : inicio + 1,
                            fin - (inicio == std::string::npos ? 0 : inicio + 1) + 1);
    }
    // No lock file is left in Resultados.
    void sin_cerrojos() {
        for (const auto& e : fs::directory_iterator(en_raiz(u8"Resultados"))) {
            EXPECT_NE(e.path().extension(), ".lock") << e.path();
        }
    }
};

// "Finalizar proceso actual" or a close of the frame while an optimisation runs (the script's next line is
// played at the first message the run reads): the run ends with status 6 and its last line says it was
// interrupted, with no objective; the genetic algorithm stops at the end of its generation (its example
// asks for 30). Before, the line gave F = 0 and the status 0, and the genetic
// algorithm ran every generation.
TEST_F(Corridas, AStoppedOptimisationEndsWithStatus6AndNoResult) {
    struct Caso {
        const char* modelo;
        std::string guion;
        const char* evolucion;  // the evolution file: the generations it holds are counted (none: empty)
    };
    const std::vector<Caso> casos = {
        {"opt_directo_nlpq.ptk", "redraw\nmenu 40118\nmenu 4001\n", ""},
        {"opt_genetico.ptk", "redraw\nmenu 40121\nmenu 4001\n", "GENETICO.evd"},
        {"opt_genetico.ptk", "redraw\nmenu 40121\nclose\n", "GENETICO.evd"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo + (": " + c.guion));
        std::string error, salida;
        EXPECT_EQ(corre(ejemplo(c.modelo), c.guion, error, salida), app::kSalidaInterrumpida)
            << error << salida;
        EXPECT_TRUE(std::regex_match(ultima_linea(salida),
                                     std::regex(R"( Optimización: interrumpida, análisis: \d+)")))
            << salida;
        EXPECT_EQ(salida.find("función objetivo"), std::string::npos) << salida;
        if (*c.evolucion != '\0') {
            const int generaciones = prueba::cuenta(prueba::lee_lineas(en_raiz(u8"Resultados") / c.evolucion),
                                                    "===================== Generaci");
            EXPECT_LE(generaciones, 1);
        }
        sin_cerrojos();
    }
}

// The optimisation orders are greyed where they cannot work: every one on an analysis model, the discrete
// design on the special problems (the girder, the footings). A script line is refused (status 2); before,
// such an order ended in status 5 or "succeeded" after no analysis with F = 0.
TEST_F(Corridas, OptimisationOrdersAreGreyedForModelsTheyCannotWorkOn) {
    struct Caso {
        const char* modelo;
        int orden;
    };
    const std::vector<Caso> casos = {{"portico.ptk", 40156}, {"portico.ptk", 40121}, {"portico.ptk", 40118},
                                     {"portico.ptk", 40040}, {"portico.ptk", 40041}, {"portico.ptk", 40042},
                                     {"portico.ptk", 40043}, {"va10.ptk", 40043},    {"cim5.ptk", 40043},
                                     {"cim2.ptk", 40043}};
    for (const Caso& c : casos) {
        const std::string linea = "menu " + std::to_string(c.orden);
        SCOPED_TRACE(std::string(c.modelo) + ": " + linea);
        std::string error, salida;
        EXPECT_EQ(corre(ejemplo(c.modelo), "redraw\n" + linea + "\n", error, salida), store::kSalidaGuion)
            << error;
        EXPECT_NE(error.find("(" + linea + "): la orden está desactivada"), std::string::npos) << error;
        EXPECT_EQ(salida.find(" Optimización:"), std::string::npos) << salida;
    }
}

// A script whose actions reach the program while the model named on the command line loads: a close of
// the frame, a wheel turn and a drag wait until the load has ended or are not acted on (there
// is no model yet): the model loads, nothing is written on the standard error. Before, the load failed
// without a word and the run ended with status 3.
TEST_F(Corridas, ALoadFinishesBeforeACloseAWheelOrADragActs) {
    for (const char* guion :
         {"redraw\nclose\n", "redraw\nwheel up 3\n", "redraw\nwheel down 2\nclose\n",
          "redraw\nmouse down 2 200 200 1\nmouse move 2 240 260 1\nmouse up 2 240 260 1\n"}) {
        SCOPED_TRACE(guion);
        std::string error, salida;
        EXPECT_EQ(corre(ejemplo("portico.ptk"), guion, error, salida), store::kSalidaCorrecta) << error;
        EXPECT_EQ(error, "");
        EXPECT_GT(fs::file_size(en_raiz(u8"Resultados") / "PORTICO.rst"), 0u);
    }
}

// A frame the script makes as large as it may be (32767 x 32767 pixels), then "Guardar pantalla" and
// "Guardar ventana modelo": each picture is refused with a message naming its file (status 3) and the run
// ends in order, its lock released. Before, the run aborted on an allocation (status 134).
TEST_F(Corridas, APictureTooLargeIsRefusedWithAMessage) {
    std::string error, salida;
    EXPECT_EQ(corre(ejemplo("portico.ptk"), "redraw\nresize frame 32767 32767\nmenu 40096\nmenu 20006\n",
                    error, salida),
              store::kSalidaLectura)
        << error;
    // the frame's picture and the model window's (its OpenGL pixels), each refused
    const std::size_t primera = error.find("No se ha podido guardar la imagen:");
    EXPECT_NE(error.find("No se ha podido guardar la imagen:", primera + 1), std::string::npos) << error;
    EXPECT_NE(error.find("píxeles pasa de 268435456 píxeles"), std::string::npos) << error;
    EXPECT_NE(salida.find(" Listado de datos y resultados: "), std::string::npos) << salida;
    sin_cerrojos();
}

// An exception that no routine catches (here no memory in a command after the load) ends the run with
// status 5 and a message, after the orderly shutdown: the outputs are written and the lock is released.
TEST_F(Corridas, AnExceptionAtTheTopEndsTheRunInOrder) {
    const std::string modelo = ejemplo("portico.ptk");
    app::pendientes.OrdenArchivos = [](int) { throw std::bad_alloc(); };
    kit::sin_pantalla::guion("redraw\nmenu 20025\n");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const int estado = ejecuta({modelo});
    static_cast<void>(testing::internal::GetCapturedStdout());
    const std::string error = fileio::de_utf8(testing::internal::GetCapturedStderr());
    EXPECT_EQ(estado, store::kSalidaIrrecuperable) << error;
    EXPECT_NE(error.find("** ERROR ** Error irrecuperable: excepción"), std::string::npos) << error;
    EXPECT_GT(fs::file_size(en_raiz(u8"Resultados") / "PORTICO.rst"), 0u);
    sin_cerrojos();
}

// A model path that names no regular file (a folder, a link to a device, a named pipe) is refused at once
// with status 2: nothing is read from it (a device never ends, a pipe waits for a writer for ever).
TEST_F(Corridas, AModelPathThatIsNoRegularFileIsRefusedAtOnce) {
    const fs::path datos = en_raiz(u8"Datos");
    fs::create_directories(datos / "carpeta.ptk");
    fs::create_symlink("/dev/zero", datos / "cero.ptk");
    ASSERT_EQ(::mkfifo((datos / "tubo.ptk").c_str(), 0644), 0);
    for (const char* nombre : {"carpeta.ptk", "cero.ptk", "tubo.ptk"}) {
        SCOPED_TRACE(nombre);
        std::string error, salida;
        EXPECT_EQ(corre((datos / nombre).string(), "", error, salida), store::kSalidaSinModelo) << error;
        EXPECT_NE(error.find("No es un archivo de datos"), std::string::npos) << error;
        EXPECT_NE(error.find(nombre), std::string::npos) << error;
    }
}

// An installation without its "Parámetros" folder: it is made, as the working folders are, and the run
// writes its configuration there. Before, three bare irrecoverable errors of GUACON.
TEST_F(Corridas, AnInstallationWithoutParametrosMakesIt) {
    fs::remove_all(en_raiz(u8"Parámetros"));
    std::string error, salida;
    EXPECT_EQ(corre(ejemplo("portico.ptk"), "", error, salida), store::kSalidaCorrecta) << error;
    EXPECT_EQ(error.find("GUACON"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_regular_file(en_raiz(u8"Parámetros") / "Pontconf.par"));
}

// An output file whose name a folder takes: the file is named with the system's reason and the run ends
// with status 3. Before, status 5 and "En unidades lógicas (1200)".
TEST_F(Corridas, AnOutputNameTakenByAFolderIsNamed) {
    const fs::path carpeta = en_raiz(u8"Resultados") / "PORTICO.evd";
    fs::create_directories(carpeta);
    std::string error, salida;
    EXPECT_EQ(corre(ejemplo("portico.ptk"), "", error, salida), store::kSalidaLectura) << error;
    EXPECT_NE(error.find("No se puede escribir el archivo:\n"), std::string::npos) << error;
    EXPECT_NE(error.find("PORTICO.evd"), std::string::npos) << error;
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
    EXPECT_EQ(error.find("unidades l"), std::string::npos) << error;
    EXPECT_EQ(error.find("irrecuperable"), std::string::npos) << error;
    sin_cerrojos();
}

// The genetic algorithm's graph files are shared by every problem of the installation: a run whose graph
// files another run is writing (its lock held) stops before writing them, naming them and the other run
// (status 3). Before, two runs of problems of different names wrote datosxyz.grf at once.
TEST_F(Corridas, TwoRunsNeverWriteTheGeneticGraphFilesAtOnce) {
    const fs::path resultados = en_raiz(u8"Resultados");
    const fs::path cerrojo = resultados / "datosxyz.lock";
    const std::string otro = "proceso 4242: modelo /obra/otro_genetico.ptk\n";
    prueba::escribe_archivo(cerrojo, otro);
    const int fd = ::open(cerrojo.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    std::string error, salida;
    EXPECT_EQ(corre(ejemplo("opt_genetico.ptk"), "redraw\nmenu 40121\n", error, salida),
              store::kSalidaLectura)
        << error;
    ::close(fd);
    EXPECT_NE(error.find("Otra ejecución está escribiendo los archivos de salida:\n"), std::string::npos)
        << error;
    EXPECT_NE(error.find("datosxyz.grf"), std::string::npos) << error;
    EXPECT_NE(error.find("(proceso 4242: modelo /obra/otro_genetico.ptk)"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(resultados / "datosxyz.grf"));
    EXPECT_EQ(prueba::lee_bytes(cerrojo), otro);
    EXPECT_EQ(salida.find(" Optimización:"), std::string::npos) << salida;
}

}  // namespace
