// tests/app/memoria_corta_test.cpp: the program run on the example portal frame under address-space
// limits (setrlimit in a child process), from one that leaves no room for the store's area to one that
// leaves room for everything: each run ends within a minute with status 0, or with status 5 and the
// message that names what found no memory; never by a signal, never waiting for ever, and never leaving
// the lock of its outputs behind. The example optimisation run headless by its script under such limits
// and without an OpenGL driver.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/app/carga_prueba.h"
#include "tests/app/panel_prueba.h"
#include "tests/support/soporte.h"

namespace {

namespace fs = std::filesystem;

struct Corrida {
    int estado = -1;  // exit status; -1 ended by a signal (senal), -2 did not end within the minute
    int senal = 0;
    std::string error;  // its standard error (Windows-1252)
};

class MemoriaCorta : public prueba::PruebaPrograma {
  protected:
    // The program on a model under an address-space limit of `megas` MB (0: none), with the variables of
    // `entorno` set; killed after a minute.
    Corrida ejecuta_con_limite(const fs::path& modelo, std::int64_t megas,
                               const std::vector<std::pair<std::string, std::string>>& entorno = {}) {
        const fs::path archivo_error = carpeta_.ruta() / "error.txt";
        const pid_t hijo = fork();
        if (hijo == 0) {
            const int salida = open("/dev/null", O_WRONLY);
            const int error = open(archivo_error.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(salida, STDOUT_FILENO);
            dup2(error, STDERR_FILENO);
            setenv("PONTREK_SIN_PANTALLA", "1", 1);
            setenv("HOME", carpeta_.ruta().c_str(), 1);
            for (const auto& [nombre, valor] : entorno) setenv(nombre.c_str(), valor.c_str(), 1);
            rlimit limite{};
            getrlimit(RLIMIT_AS, &limite);
            limite.rlim_cur = megas > 0 ? static_cast<rlim_t>(megas << 20) : limite.rlim_max;
            if (setrlimit(RLIMIT_AS, &limite) != 0) _exit(99);
            execl(PONTREK_PROGRAMA, PONTREK_PROGRAMA, modelo.c_str(), static_cast<char*>(nullptr));
            _exit(98);
        }
        Corrida c;
        if (hijo < 0) return c;
        int estado = 0;
        // a safety net, not a measure of time
        if (!prueba::espera_con_plazo([&] { return waitpid(hijo, &estado, WNOHANG) == hijo; }, 60.0,
                                      [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); })) {
            kill(hijo, SIGKILL);
            waitpid(hijo, &estado, 0);
            c.estado = -2;
            c.error = fileio::de_utf8(prueba::lee_bytes(archivo_error));
            return c;
        }
        c.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        c.senal = WIFSIGNALED(estado) ? WTERMSIG(estado) : 0;
        c.error = fileio::de_utf8(prueba::lee_bytes(archivo_error));
        return c;
    }
    // A run ended by itself with the status `salida` (-1: 0 or 5), its status 5 naming `texto`, and no lock
    // of its outputs left.
    void comprueba(const Corrida& c, int salida, const std::string& texto) {
        ASSERT_NE(c.estado, -2) << "did not end within a minute\n" << c.error;
        ASSERT_NE(c.estado, -1) << "ended by signal " << c.senal << "\n" << c.error;
        if (salida >= 0) {
            EXPECT_EQ(c.estado, salida) << c.error;
        } else {
            EXPECT_TRUE(c.estado == 0 || c.estado == 5) << c.estado << "\n" << c.error;
        }
        if (c.estado == 5) {
            EXPECT_NE(c.error.find(texto), std::string::npos) << c.error;
        }
        for (const auto& e : fs::directory_iterator(en_raiz(u8"Resultados")))
            EXPECT_NE(e.path().extension(), ".lock") << e.path();
    }
};

TEST_F(MemoriaCorta, EveryLimitEndsWithStatus0OrWithStatus5AndWhatFoundNoMemory) {
    if (prueba::con_sanitizador())
        GTEST_SKIP() << "AddressSanitizer's shadow leaves no room for an address-space limit";
    const fs::path modelo = en_raiz(u8"Datos") / "portico.ptk";
    fs::copy_file(prueba::instalacion() / "Datos" / "portico.ptk", modelo);
    // {limit in MB, the status it must give (-1: 0 or 5, as the machine's threads leave room), a text its
    //  status 5 must name}
    struct Caso {
        std::int64_t megas;
        int salida;
        std::string texto;
    };
    const std::vector<Caso> casos = {
        {150, 5, "** ERROR ** No hay memoria para la MEMORIA DINAMICA"},
        {300, -1, "No hay memoria para "},
        {400, -1, "No hay memoria para "},
        {500, -1, "No hay memoria para "},
        {700, -1, "No hay memoria para "},
        {1000, -1, "No hay memoria para "},
        {1450, -1, "No hay memoria para "},
        {4000, 0, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.megas) + " MB");
        comprueba(ejecuta_con_limite(modelo, caso.megas), caso.salida, caso.texto);
    }
}

// A headless optimisation draws nothing, so it never starts OpenGL: under a short address space, or with
// no OpenGL driver to be had (the EGL vendor list names no file), the example five-bar truss optimised by
// its script ends with status 0 (or 5 naming what found no memory), never by a signal.
TEST_F(MemoriaCorta, AHeadlessOptimisationNeedsNoOpenGl) {
    if (prueba::con_sanitizador())
        GTEST_SKIP() << "AddressSanitizer's shadow leaves no room for an address-space limit";
    const fs::path modelo = en_raiz(u8"Datos") / "opt_directo_nlpq.ptk";
    const fs::path guion = en_raiz(u8"Datos") / "opt_directo_nlpq.guion";
    fs::copy_file(prueba::instalacion() / "Datos" / "opt_directo_nlpq.ptk", modelo);
    fs::copy_file(prueba::instalacion() / "Datos" / "opt_directo_nlpq.guion", guion);
    const std::pair<std::string, std::string> con_guion = {"PONTREK_GUION", guion.string()};
    const std::pair<std::string, std::string> sin_driver = {"__EGL_VENDOR_LIBRARY_FILENAMES",
                                                            (carpeta_.ruta() / "ninguno.json").string()};
    // {limit in MB (0: none), without an OpenGL driver, the status it must give (-1: 0 or 5)}
    struct Caso {
        std::int64_t megas;
        bool sin_gl;
        int salida;
    };
    for (const Caso& caso : {Caso{0, true, 0}, Caso{700, false, -1}, Caso{1000, false, -1},
                             Caso{1500, false, -1}, Caso{1000, true, -1}}) {
        SCOPED_TRACE(std::to_string(caso.megas) + " MB" + (caso.sin_gl ? ", sin OpenGL" : ""));
        std::vector<std::pair<std::string, std::string>> entorno = {con_guion};
        if (caso.sin_gl) entorno.push_back(sin_driver);
        comprueba(ejecuta_con_limite(modelo, caso.megas, entorno), caso.salida, "No hay memoria para ");
    }
}

// A 15,000-element panel (1500 x 10, a narrow band: its plan needs no memory probe) with 10 load cases
// needs more than the store's first 40,000,000 words: run with no limit it ends with status 0, the store's
// area grown as far as it needed; under an address-space limit that leaves the area no room to grow (500
// MB: the area may take a quarter of the room the limit leaves, at least its first size) it ends with
// status 5 and the message that names what found no memory, never by a signal; under 1 GB (where the
// solution's threads call the BLAS library at once) it ends within the minute, with status 0 or 5.
TEST_F(MemoriaCorta, APanelWithTenLoadCasesGrowsTheStoreOrEndsWithStatus5) {
    if (prueba::con_sanitizador())
        GTEST_SKIP() << "AddressSanitizer's shadow leaves no room for an address-space limit";
    const fs::path modelo = en_raiz(u8"Datos") / "panelg.ptk";
    prueba::escribe_archivo(modelo, prueba::panel_traccionado("PANELG", 1500, 10, 10, false));
    comprueba(ejecuta_con_limite(modelo, 0), 0, "");
    comprueba(ejecuta_con_limite(modelo, 500), 5, "** ERROR ** No hay memoria para ");
    comprueba(ejecuta_con_limite(modelo, 1000), -1, "** ERROR ** No hay memoria para ");
}

}  // namespace
