// tests/app/corridas_test.cpp: batch runs that did nothing, or were stopped, or met their surroundings,
// never reported as results: a stopped optimisation ends with status 6 and says it was interrupted (the
// genetic algorithm between two generations); the optimisation orders are greyed for the models they
// cannot work on, and an order the frame greys is refused in the model window's menu too; a load
// finishes before a close, a wheel turn or a drag acts; a picture too large and an exception no routine
// caught end in order; a model path that is no regular file is refused at once; an installation without
// "Parámetros" gets it; an output name taken by a folder is named, whatever file of the run it is; two
// runs never write the shared graph and image files at once; a help document no program opens is named.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/os/cerrojo.h"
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

// An order the frame greys is refused in every menu a script can reach with it: the model window's popup
// carries "Invertir selección" (40295), which no program state enables, and a script line aimed at that
// window's menu gets the frame's refusal (status 2), while an enabled order of the same popup is played.
// Before, the popup's copy of a greyed order was taken as enabled.
TEST_F(Corridas, AnOrderGreyedInTheFrameIsRefusedInTheModelWindowsMenuToo) {
    std::string error, salida;
    ASSERT_EQ(corre(ejemplo("portico.ptk"), "redraw\n", error, salida), store::kSalidaCorrecta) << error;
    const std::string ventana = std::to_string(view3d::ventanas_modelo.modelo[0]);  // the same in every run
    for (const char* modelo : {"portico.ptk", "panel.ptk", "opt_genetico.ptk"}) {
        SCOPED_TRACE(modelo);
        const std::string emergente = "mouse down 3 100 100 0 " + ventana + "\n";
        const std::string gris = "menu 40295 " + ventana, activa = "menu 40210 " + ventana;
        // a command first: it waits for the load, which drops the mouse meanwhile
        const std::string guion =
            "redraw\nmenu 40058 frame\n" + emergente + gris + "\n" + emergente + activa + "\n";
        EXPECT_EQ(corre(ejemplo(modelo), guion, error, salida), store::kSalidaGuion) << error;
        EXPECT_NE(error.find("(" + gris + "): la orden está desactivada"), std::string::npos) << error;
        EXPECT_EQ(error.find(activa), std::string::npos) << error;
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

// No memory where no routine checks for it (a command after the load, a step of the analysis) ends the
// run with status 5 and the message naming what was being done, after the orderly shutdown: the outputs
// are written and the lock is released. Any other exception likewise, with its text.
TEST_F(Corridas, AnExceptionAtTheTopEndsTheRunInOrder) {
    const std::string modelo = ejemplo("portico.ptk");
    struct Caso {
        const char* id;
        bool en_analisis;  // thrown by the solution of the analysis, else by a command after the load
        bool memoria;      // std::bad_alloc, else another exception
        std::string mensaje;
    };
    for (const Caso& c :
         {Caso{"command", false, true, "** ERROR ** No hay memoria para la orden en curso\n"},
          Caso{"solution", true, true, "** ERROR ** No hay memoria para calcular desplazamientos\n"},
          Caso{"other", false, false, "** ERROR ** Error irrecuperable: excepción prueba\n"}}) {
        SCOPED_TRACE(c.id);
        const auto lanza = [memoria = c.memoria] {
            if (memoria) throw std::bad_alloc();
            throw std::runtime_error("prueba");
        };
        app::pendientes.OrdenArchivos = [&](int) {
            if (!c.en_analisis) lanza();
        };
        if (c.en_analisis) analysis::modulos_motor.MRESOL = [&](int&, int&) { lanza(); };
        kit::sin_pantalla::guion("redraw\nmenu 20025\n");
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int estado = ejecuta({modelo});
        static_cast<void>(testing::internal::GetCapturedStdout());
        const std::string error = fileio::de_utf8(testing::internal::GetCapturedStderr());
        EXPECT_EQ(estado, store::kSalidaIrrecuperable) << error;
        EXPECT_NE(error.find(c.mensaje), std::string::npos) << error;
        EXPECT_GT(fs::file_size(en_raiz(u8"Resultados") / "PORTICO.rst"), 0u);
        sin_cerrojos();
        analysis::reinicia_modulos_motor();
        app::pendientes.OrdenArchivos = {};
    }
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

// A file of the run whose name a folder takes, of each kind the run writes (the model's outputs and the
// start-up's, the configuration, the job files of the analysis: the element matrices of a model of two
// element groups and the table of the job files written at the end; a table saved from its dialog, the
// listing's copy for its editor, the genetic algorithm's graph files, a sweep's, a saved picture): the file
// is named once, whole, with the system's reason, by no other message (its writer's, an irrecoverable
// error, a failed analysis, a reader of the file), and the run ends with status 3; an analysis that could
// not write its job files lists no results. The name is the one a run that could write it used, or one
// known whole (a file the run deletes before it ends). Before, a model output gave status 5 and "En
// unidades lógicas (1200)", a table "No se ha podido guardar en:" without a reason and status 0, the graph
// file a warning and status 0; the configuration, the job files and the start-up's outputs ended in
// irrecoverable errors (status 5) besides the name, the listing's copy in "** ERROR ** En EditarArchivo"
// without a name, a picture and a sweep's graph file in messages of their own as well.
TEST_F(Corridas, AnOutputNameTakenByAFolderIsNamed) {
    struct Caso {
        const char* modelo;
        const char* guion;
        const char8_t* carpeta;   // under the installation
        const char* final;        // the end of the file's name
        bool conocido;            // `final` is the whole name, known before the run: no run looks for it
        bool listado;             // the run lists the model's results all the same
        bool dos_grupos = false;  // the model's last two bars in a group of their own
    };
    const char* const kTabla =
        "redraw\nmenu 40120\nmenu 40185\nset 130 1368 1\npush 1397 130\npush 1209 130\n";
    const Caso casos[] = {
        {"portico.ptk", "", u8"Resultados", "PORTICO.evd", false, false},
        {"portico.ptk", kTabla, u8"Resultados", "PORTICO_Reacciones.rst", false, true},
        {"opt_genetico.ptk", "redraw\nmenu 40121\n", u8"Resultados", "datosxyz.grf", false, true},
        {"portico.ptk", "redraw\nmenu 40096\n", u8"Imágenes", "_000001.png", false, true},
        {"portico.ptk", "", u8"Parámetros", "Pontconf.par", false, true},
        {"portico.ptk", "", u8"Resultados", "PONTREK.err", true, true},
        {"portico.ptk", "", u8"Temporales", "TOEFTCF1.", true, true},
        {"portico.ptk", "", u8"Temporales", "TOEFIERI.", true, false, true},
        {"portico.ptk", "redraw\nmenu 40120\nmenu 40092\n", u8"Temporales", "DatosyResultados.TMP", true,
         true},
        {"opt_genetico_barrido.ptk", "redraw\nmenu 40121\n", u8"Resultados", "VD-PMPC.grf", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.final);
        const std::string modelo = ejemplo(c.modelo);
        if (c.dos_grupos) {
            std::string texto = prueba::lee_bytes(modelo);
            texto.replace(texto.find("2 2 3 1 1\n"), 0, "GRUPO 2 BNR\n");
            prueba::escribe_archivo(modelo, texto);
        }
        std::string error, salida;
        // the job files and the editors' copies lie in the run's own folder of "Temporales", named here
        // first: the run, in this process, is given the same
        const fs::path carpeta =
            std::u8string_view(c.carpeta) == u8"Temporales"
                ? fs::path(os::carpeta_propia(fileio::de_utf8(en_raiz(c.carpeta).string()) + "/"))
                : en_raiz(c.carpeta);
        fs::path archivo = carpeta / c.final;
        if (!c.conocido) {
            ASSERT_EQ(corre(modelo, c.guion, error, salida), store::kSalidaCorrecta) << error;
            archivo.clear();
            for (const auto& e : fs::directory_iterator(carpeta))
                if (e.is_regular_file() && e.path().filename().string().ends_with(c.final))
                    archivo = e.path();
            ASSERT_FALSE(archivo.empty());
        }
        fs::remove(archivo);  // also one an earlier run left
        fs::create_directories(archivo);
        EXPECT_EQ(corre(modelo, c.guion, error, salida), store::kSalidaLectura) << error;
        const std::string ruta = fileio::de_utf8(archivo.string());
        std::string junto = error;
        std::erase(junto, '\n');
        const std::string nombrado =
            std::string(app::mensaje_carpetas::kNoEscrito) + ruta + "   Is a directory";
        EXPECT_NE(junto.find(nombrado), std::string::npos) << error;
        // the file is named once: the kit that writes pictures and tables leaves the naming to the program
        int veces = 0;
        for (std::size_t p = junto.find(ruta); p != std::string::npos; p = junto.find(ruta, p + 1)) ++veces;
        EXPECT_EQ(veces, 1) << error;
        EXPECT_EQ(error.find("unidades l"), std::string::npos) << error;
        EXPECT_EQ(error.find("irrecuperable"), std::string::npos) << error;
        EXPECT_EQ(error.find("No se ha podido guardar en"), std::string::npos) << error;
        EXPECT_EQ(error.find("ERROR"), std::string::npos) << error;
        EXPECT_EQ(error.find("== Atenci"), std::string::npos) << error;
        EXPECT_EQ(salida.find(" Listado de datos y resultados: ") != std::string::npos, c.listado) << salida;
        sin_cerrojos();
        fs::remove_all(archivo);
    }
}

// The genetic algorithm's graph files and the image folders its runs and the isoline method empty and fill
// are shared by every problem of the installation: a run of either whose shared files another run is
// writing (its lock held) stops before writing them, naming them and the other run (status 3), and writes
// no image. Before, two runs of problems of different names wrote datosxyz.grf at once, and an isoline run
// emptied and filled "Imágenes/PONTREK" whatever other run was writing there.
TEST_F(Corridas, TwoRunsNeverWriteTheSharedGraphAndImageFilesAtOnce) {
    struct Caso {
        const char* modelo;
        const char* guion;
    };
    const Caso casos[] = {{"opt_genetico.ptk", "redraw\nmenu 40121\n"},
                          {"opt_isolineas.ptk", "redraw\nmenu 40329\n"}};
    const fs::path resultados = en_raiz(u8"Resultados"), imagenes = en_raiz(u8"Imágenes");
    const fs::path cerrojo = resultados / "datosxyz.lock";
    const std::string otro = "proceso 4242: modelo /obra/otro_genetico.ptk\n";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        for (const auto& e : fs::directory_iterator(imagenes)) fs::remove_all(e.path());
        prueba::escribe_archivo(cerrojo, otro);
        const int fd = ::open(cerrojo.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        std::string error, salida;
        EXPECT_EQ(corre(ejemplo(c.modelo), c.guion, error, salida), store::kSalidaLectura) << error;
        ::close(fd);
        EXPECT_NE(error.find("Otra ejecución está escribiendo los archivos de salida:\n"), std::string::npos)
            << error;
        EXPECT_NE(error.find("datosxyz.grf"), std::string::npos) << error;
        EXPECT_NE(error.find("y las carpetas de imágenes de sus ejecuciones"), std::string::npos) << error;
        EXPECT_NE(error.find("(proceso 4242: modelo /obra/otro_genetico.ptk)"), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(resultados / "datosxyz.grf"));
        for (const auto& e : fs::recursive_directory_iterator(imagenes)) {
            EXPECT_FALSE(e.is_regular_file()) << e.path();
        }
        EXPECT_EQ(prueba::lee_bytes(cerrojo), otro);
        EXPECT_EQ(salida.find(" Optimización:"), std::string::npos) << salida;
    }
}

// "Ayuda" where the desktop's opener starts but no program opens the document (xdg-open ends with a
// failure, as "no method available" does): a box names the document as when no opener can be started;
// an opener that succeeds gets no box. Before, nothing was shown. A stand-in opener first on PATH.
TEST_F(Corridas, AHelpDocumentNoProgramOpensIsNamed) {
    fs::copy(prueba::instalacion() / "Ayuda", en_raiz(u8"Ayuda"), fs::copy_options::recursive);
    const fs::path bin = en_raiz(u8"bin");
    fs::create_directories(bin);
    const std::string path_antes = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    const std::string documento = fileio::de_utf8(
        (en_raiz(u8"Ayuda") / fs::path(u8"Análisis/Introducción al programa pontrek.html")).string());
    for (const int estado_abridor : {3, 0}) {
        SCOPED_TRACE(estado_abridor);
        const fs::path abridor = bin / "xdg-open";
        const fs::path recibido = bin / "recibido";
        fs::remove(recibido);
        prueba::escribe_archivo(abridor, "#!/bin/sh\nprintf '%s' \"$1\" > '" + recibido.string() +
                                             "'\necho 'xdg-open: no method available' >&2\nexit " +
                                             std::to_string(estado_abridor) + "\n");
        fs::permissions(abridor, fs::perms::owner_all);
        ASSERT_EQ(setenv("PATH", (bin.string() + ":" + path_antes).c_str(), 1), 0);
        std::string error, salida;
        const int estado = corre(ejemplo("portico.ptk"), "redraw\nmenu 20025\n", error, salida);
        ASSERT_EQ(setenv("PATH", path_antes.c_str(), 1), 0);
        EXPECT_EQ(estado, store::kSalidaCorrecta) << error;
        EXPECT_EQ(fileio::de_utf8(prueba::lee_bytes(recibido)), documento);
        const std::string cabecera(app::mensaje_archivos::kAyudaNoAbierta);
        EXPECT_EQ(prueba::PruebaCarga::hay_caja(cabecera), estado_abridor != 0) << error;
        std::string junto = error;
        std::erase(junto, '\n');
        EXPECT_EQ(junto.find(cabecera + documento) != std::string::npos, estado_abridor != 0) << error;
    }
}

// A genetic run of a problem named "datosxyz": its output lock is the lock of the shared graph files, which
// the run holds already; the run does not stop on it (status 0) and leaves no lock. Before, it stopped on
// its own lock, "Otra ejecución está escribiendo los archivos de salida", status 3.
TEST_F(Corridas, AGeneticRunNamedAsTheSharedFilesDoesNotStopOnItsOwnLock) {
    const std::string modelo = ejemplo("opt_genetico.ptk");
    std::string texto = prueba::lee_bytes(modelo);
    texto.replace(texto.find("IDPR = GENETICO"), std::string("IDPR = GENETICO").size(), "IDPR = datosxyz");
    prueba::escribe_archivo(modelo, texto);
    std::string error, salida;
    EXPECT_EQ(corre(modelo, "redraw\nmenu 40121\n", error, salida), store::kSalidaCorrecta) << error;
    EXPECT_EQ(error.find(app::mensaje_carpetas::kOtraEjecucion), std::string::npos) << error;
    EXPECT_NE(salida.find(" Optimización:"), std::string::npos) << salida;
    sin_cerrojos();
}

// An installation that cannot be written and a home folder where the per-user folders cannot be made (each
// lies under a file): one message names both places with the system's reasons, and the run ends with
// status 3 before anything is read or written. Before, a bare irrecoverable error, status 5.
TEST_F(Corridas, NoWritableInstallationNorHomeGivesOneMessageAndStatus3) {
    const fs::path tapon = en_raiz(u8"Datos") / "tapon";
    prueba::escribe_archivo(tapon, "un archivo, no una carpeta\n");
    const std::string raiz = (tapon / "instalacion").string() + "/", xdg = (tapon / "xdg").string();
    const std::string modelo = ejemplo("portico.ptk");
    ASSERT_EQ(setenv("PONTREK_ROOT", raiz.c_str(), 1), 0);
    ASSERT_EQ(setenv("XDG_DATA_HOME", xdg.c_str(), 1), 0);
    std::string error, salida;
    const int estado = corre(modelo, "", error, salida);
    unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(setenv("PONTREK_ROOT", carpeta_.ruta().string().c_str(), 1), 0);
    EXPECT_EQ(estado, store::kSalidaLectura) << error;
    const std::string cabecera(app::mensaje_carpetas::kNoEscribible);
    const std::size_t i = error.find(cabecera);
    ASSERT_NE(i, std::string::npos) << error;
    EXPECT_EQ(error.find(cabecera, i + 1), std::string::npos) << error;
    EXPECT_NE(error.find(fileio::de_utf8(raiz)), std::string::npos) << error;
    EXPECT_NE(error.find(std::string(app::mensaje_carpetas::kNiEnUsuario) + "\n" + fileio::de_utf8(xdg) +
                         "/pontrek2024/"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
    EXPECT_EQ(error.find("irrecuperable"), std::string::npos) << error;
    EXPECT_EQ(salida.find(" Listado"), std::string::npos) << salida;
}

}  // namespace
