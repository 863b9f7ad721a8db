// tests/app/simultaneas_test.cpp: the program run as child processes, as a user runs it from a shell. Two
// runs at once on models of different names (two panel analyses, two shape designs), and twelve analyses
// started at once, give what each gives alone; a run ended by SIGTERM or SIGINT during an analysis or a
// genetic run leaves no job file and no lock file, and no output that looks whole.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "design/design.h"
#include "tests/app/carga_prueba.h"
#include "tests/support/soporte.h"

namespace {

namespace fs = std::filesystem;

// The line a file the run was writing ends with when a signal ended the run (UTF-8, as written).
const std::string kDetenida =
    reinterpret_cast<const char*>(u8" ** Ejecución detenida por una señal: este archivo está incompleto");

// A plane-stress panel of nx x ny square elements of 100 mm in two element groups (so that its element
// matrices go to a job file), held on its left edge and pulled on its right edge by `carga` kN a node.
std::string panel(std::string_view idpr, int nx, int ny, int carga) {
    const auto nudo = [nx](int i, int j) { return j * (nx + 1) + i + 1; };
    std::string t = "*CONTROL DEL PROBLEMA\nIDPR = " + std::string(idpr) +
                    "\nIDPU = TOEF\nTIPEJ = AMEF\nTIPEST = EP_EF_XY\nPAEF = KORV\nSISUNI = mmkN\n"
                    "*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\nTIPAN = LINE\n>COORDENADAS\n";
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            t += std::to_string(nudo(i, j)) + " " + std::to_string(100 * i) + " " + std::to_string(100 * j) +
                 " 0\n";
    t += ">RESTRICCIONES\nTODO DZ GX GY GZ\n";
    for (int j = 0; j <= ny; ++j) t += std::to_string(nudo(0, j)) + " DX DY\n";
    t += ">MATERIALES\n1 210 81 0.3 7.85E-8 1.2E-5 0.275\n>PROPIEDADES\n1 10\n>ELEMENTOS\n";
    int e = 0;
    for (int j = 0; j < ny; ++j) {
        if (j == 0) t += "GRUPO 1 EPTP\n";
        if (j == ny / 2) t += "GRUPO 2 EPTP\n";
        for (int i = 0; i < nx; ++i)
            t += std::to_string(++e) + " " + std::to_string(nudo(i, j)) + " " +
                 std::to_string(nudo(i + 1, j)) + " " + std::to_string(nudo(i + 1, j + 1)) + " " +
                 std::to_string(nudo(i, j + 1)) + " 1 1\n";
    }
    t += ">CARGAS\nESTADO 1 \"Traccion\"\nCARGAS EN NUDOS\n";
    for (int j = 0; j <= ny; ++j) t += std::to_string(nudo(nx, j)) + " " + std::to_string(carga) + "\n";
    t += ">ESCRITURA DATOS\n>ESCRITURA RESULTADOS\n";
    return t;
}

// A listing's lines without those that tell when the run happened (date, hour, times).
std::vector<std::string> sin_horas(const std::vector<std::string>& lineas) {
    static const std::regex hora(R"([0-9]+: *[0-9]+|[0-9]+/[0-9]+/[0-9]+|[Tt]iempo|TIEMPO|CPU)");
    std::vector<std::string> r;
    for (const std::string& l : lineas)
        if (!std::regex_search(l, hora)) r.push_back(l);
    return r;
}

// The last line of a file that is not empty.
std::string ultima_linea(const fs::path& archivo) {
    const std::vector<std::string> l = prueba::lee_lineas(archivo);
    for (auto i = l.rbegin(); i != l.rend(); ++i)
        if (!i->empty()) return *i;
    return {};
}

class Simultaneas : public prueba::PruebaPrograma {
  protected:
    // Starts the program headless on a model, with a script when one is given; its standard output and
    // error go to <nombre>.out and <nombre>.err in the test's folder.
    // A limit on the size of every file it writes (RLIMIT_FSIZE, with SIGXFSZ ignored: a write past it
    // fails as on a full disk) when limite is not 0.
    pid_t lanza(const fs::path& modelo, const fs::path& guion, const std::string& nombre,
                rlim_t limite = 0) const {
        const fs::path salida = carpeta_.ruta() / (nombre + ".out"),
                       error = carpeta_.ruta() / (nombre + ".err");
        const pid_t hijo = fork();
        if (hijo == 0) {
            const int fd_salida = open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int fd_error = open(error.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd_salida, STDOUT_FILENO);
            dup2(fd_error, STDERR_FILENO);
            setenv("PONTREK_SIN_PANTALLA", "1", 1);
            setenv("HOME", carpeta_.ruta().c_str(), 1);
            if (limite != 0) {
                signal(SIGXFSZ, SIG_IGN);
                const rlimit tamano{limite, limite};
                if (setrlimit(RLIMIT_FSIZE, &tamano) != 0) _exit(97);
            }
            if (!guion.empty())
                setenv("PONTREK_GUION", guion.c_str(), 1);
            else
                unsetenv("PONTREK_GUION");
            execl(PONTREK_PROGRAMA, PONTREK_PROGRAMA, modelo.c_str(), static_cast<char*>(nullptr));
            _exit(98);
        }
        return hijo;
    }
    // Waits for a run: its exit status, or minus the signal that ended it.
    static int espera(pid_t hijo) {
        int estado = 0;
        if (waitpid(hijo, &estado, 0) != hijo) return -1000;
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -WTERMSIG(estado);
    }
    // A run to its end: its exit status.
    int corre(const fs::path& modelo, const fs::path& guion, const std::string& nombre) const {
        return espera(lanza(modelo, guion, nombre));
    }
    // What a run wrote on a standard stream ("out" or "err"), in Windows-1252.
    [[nodiscard]] std::string escrito(const std::string& nombre, const std::string& flujo) const {
        return fileio::de_utf8(prueba::lee_bytes(carpeta_.ruta() / (nombre + "." + flujo)));
    }
    // The first file named `nombre` that appears under a folder, polled against a deadline; empty when
    // none did (or the run ended first).
    static fs::path aparece(const fs::path& carpeta, std::string_view nombre, pid_t corriendo) {
        fs::path hallado;
        prueba::espera_con_plazo(
            [&] {
                std::error_code ec;
                for (fs::recursive_directory_iterator i(carpeta, ec), fin; !ec && i != fin; i.increment(ec)) {
                    if (i->path().filename() == nombre) {
                        hallado = i->path();
                        return true;
                    }
                }
                return waitpid(corriendo, nullptr, WNOHANG) != 0;
            },
            120.0, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
        return hallado;
    }
    // Everything under a folder.
    static std::vector<fs::path> contenido(const fs::path& carpeta) {
        std::vector<fs::path> r;
        for (const auto& e : fs::recursive_directory_iterator(carpeta)) r.push_back(e.path());
        return r;
    }
    // The lock files in "Resultados".
    [[nodiscard]] std::vector<fs::path> cerrojos() const {
        std::vector<fs::path> r;
        for (const auto& e : fs::directory_iterator(en_raiz(u8"Resultados")))
            if (e.path().extension() == ".lock") r.push_back(e.path());
        return r;
    }
    // An example and its script copied into Datos under another problem name; the model's path.
    [[nodiscard]] fs::path ejemplo_como(const std::string& ejemplo, const std::string& idpr_original,
                                        const std::string& idpr) const {
        std::string texto = prueba::lee_bytes(prueba::instalacion() / "Datos" / (ejemplo + ".ptk"));
        const std::string linea = "IDPR = " + idpr_original + "\n";
        const std::size_t i = texto.find(linea);
        EXPECT_NE(i, std::string::npos) << ejemplo;
        if (i != std::string::npos) texto.replace(i, linea.size(), "IDPR = " + idpr + "\n");
        const fs::path modelo = en_raiz(u8"Datos") / (idpr + ".ptk");
        prueba::escribe_archivo(modelo, texto);
        fs::copy_file(prueba::instalacion() / "Datos" / (ejemplo + ".guion"),
                      en_raiz(u8"Datos") / (idpr + ".guion"), fs::copy_options::overwrite_existing);
        return modelo;
    }
};

// Two panels of different names analysed at once: the second runs whole while the first is held between
// writing its element matrices to its job file and reading them back for the stresses. Each listing is
// the one its model gives alone, and both end with status 0. Before, both runs used the one job file
// Temporales/TOEFIERI.: the held run read the other's matrices (wrong stresses, status 0) or found the
// file gone ("Fallo en lectura del archivo IERI", still status 0).
TEST_F(Simultaneas, TwoAnalysesAtOnceListWhatEachListsAlone) {
    const fs::path a = en_raiz(u8"Datos") / "panela.ptk", b = en_raiz(u8"Datos") / "panelb.ptk";
    prueba::escribe_archivo(a, panel("PANELA", 60, 30, 10));
    prueba::escribe_archivo(b, panel("PANELB", 40, 20, 25));
    const fs::path listado_a = en_raiz(u8"Resultados") / "PANELA.rst",
                   listado_b = en_raiz(u8"Resultados") / "PANELB.rst";
    ASSERT_EQ(corre(a, {}, "sola_a"), 0) << escrito("sola_a", "err");
    ASSERT_EQ(corre(b, {}, "sola_b"), 0) << escrito("sola_b", "err");
    const std::vector<std::string> solo_a = sin_horas(prueba::lee_lineas(listado_a));
    const std::vector<std::string> solo_b = sin_horas(prueba::lee_lineas(listado_b));
    ASSERT_GT(solo_a.size(), 1000U);

    const pid_t primera = lanza(a, {}, "a");
    const fs::path ieri = aparece(en_raiz(u8"Temporales"), "TOEFIERI.", primera);
    ASSERT_FALSE(ieri.empty()) << "the first run wrote no element matrices\n" << escrito("a", "err");
    ASSERT_EQ(kill(primera, SIGSTOP), 0);
    const int estado_b = corre(b, {}, "b");
    ASSERT_EQ(kill(primera, SIGCONT), 0);
    const int estado_a = espera(primera);
    EXPECT_EQ(estado_a, 0) << escrito("a", "err");
    EXPECT_EQ(estado_b, 0) << escrito("b", "err");
    EXPECT_TRUE(sin_horas(prueba::lee_lineas(listado_a)) == solo_a);
    EXPECT_TRUE(sin_horas(prueba::lee_lineas(listado_b)) == solo_b);
    EXPECT_TRUE(contenido(en_raiz(u8"Temporales")).empty());
    EXPECT_TRUE(cerrojos().empty());
}

// Twelve analyses started at once in one installation, each on a panel of its own name, twice over: each
// run ends with status 0 and lists what its model lists alone, and nothing is left in "Temporales" and no
// start-up file or lock in "Resultados". Before, every run opened Resultados/PONTREK.rst, .evd, .err and
// .avs at start-up, before its model named its own files, and the run that had made them deleted them at
// its load under the others, which then ended with status 3 and a listing cut short.
TEST_F(Simultaneas, TwelveAnalysesStartedAtOnceListWhatEachListsAlone) {
    constexpr int kEjecuciones = 12;
    std::vector<fs::path> modelos, listados;
    std::vector<std::vector<std::string>> solos;
    for (int k = 0; k < kEjecuciones; ++k) {
        const std::string idpr = "PANEL" + std::to_string(k);
        modelos.push_back(en_raiz(u8"Datos") / (idpr + ".ptk"));
        listados.push_back(en_raiz(u8"Resultados") / (idpr + ".rst"));
        prueba::escribe_archivo(modelos.back(), panel(idpr, 4 + k, 3, 10 + k));
        ASSERT_EQ(corre(modelos.back(), {}, "sola"), 0) << escrito("sola", "err");
        solos.push_back(sin_horas(prueba::lee_lineas(listados.back())));
        ASSERT_GT(solos.back().size(), 50U);
    }
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta);
        for (const fs::path& listado : listados) fs::remove(listado);
        std::vector<pid_t> hijos;
        for (int k = 0; k < kEjecuciones; ++k)
            hijos.push_back(lanza(modelos[k], {}, "a" + std::to_string(k)));
        for (int k = 0; k < kEjecuciones; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(espera(hijos[k]), 0) << escrito("a" + std::to_string(k), "err");
            const std::vector<std::string> listado = sin_horas(prueba::lee_lineas(listados[k]));
            const auto [i, j] = std::ranges::mismatch(listado, solos[k]);
            EXPECT_TRUE(i == listado.end() && j == solos[k].end())
                << "first difference: \"" << (i == listado.end() ? "(end)" : *i) << "\" alone \""
                << (j == solos[k].end() ? "(end)" : *j) << "\"";
        }
        EXPECT_TRUE(contenido(en_raiz(u8"Temporales")).empty());
        EXPECT_TRUE(cerrojos().empty());
        for (const char* extension : {".rst", ".evd", ".err", ".avs"})
            EXPECT_FALSE(fs::exists(en_raiz(u8"Resultados") / ("PONTREK" + std::string(extension))));
    }
}

// The shape design's mesh file lies in the run's own folder of job files, never in a folder other runs
// write: two shape designs of different names run at once each end with the result it gives alone.
// Before, both wrote and read Resultados/fichgen.dat.
TEST_F(Simultaneas, TwoShapeDesignsAtOnceEndAsEachEndsAlone) {
    store::ficheros.NFSAL = (en_raiz(u8"Resultados") / "FORMA.rst").string();
    store::ficheros.DIRTEMP = (en_raiz(u8"Temporales") / "4242").string() + "/";
    EXPECT_EQ(design::ruta_fichgen(), (en_raiz(u8"Temporales") / "4242" / "fichgen.dat").string());

    const fs::path uno = ejemplo_como("opt_forma", "FORMA", "FORMA1");
    const fs::path dos = ejemplo_como("opt_forma", "FORMA", "FORMA2");
    const auto guion = [](const fs::path& modelo) { return fs::path(modelo).replace_extension(".guion"); };
    ASSERT_EQ(corre(uno, guion(uno), "solo1"), 0) << escrito("solo1", "err");
    ASSERT_EQ(corre(dos, guion(dos), "solo2"), 0) << escrito("solo2", "err");
    const auto resultado = [&](const std::string& nombre) {
        const std::string salida = escrito(nombre, "out");
        const std::size_t i = salida.find(" Optimización:");
        return i == std::string::npos ? std::string() : salida.substr(i, salida.find('\n', i) - i);
    };
    const std::string solo1 = resultado("solo1"), solo2 = resultado("solo2");
    ASSERT_FALSE(solo1.empty()) << escrito("solo1", "out");
    // the second starts once the first has loaded its model (its start design meshed), so that both
    // designs run at once; two runs that start at the same instant also share the installation's
    // configuration file as it is written, which this test does not judge
    const pid_t p1 = lanza(uno, guion(uno), "uno");
    ASSERT_FALSE(aparece(en_raiz(u8"Temporales"), "fichgen.dat", p1).empty()) << escrito("uno", "err");
    const pid_t p2 = lanza(dos, guion(dos), "dos");
    EXPECT_EQ(espera(p1), 0) << escrito("uno", "err");
    EXPECT_EQ(espera(p2), 0) << escrito("dos", "err");
    EXPECT_EQ(resultado("uno"), solo1);
    EXPECT_EQ(resultado("dos"), solo2);
    EXPECT_FALSE(fs::exists(en_raiz(u8"Resultados") / "fichgen.dat"));
    EXPECT_TRUE(contenido(en_raiz(u8"Temporales")).empty());
}

// SIGTERM or SIGINT while a panel is analysed (its element matrices written) or while the genetic example
// runs (its shared files locked): the run ends by the signal, its job files and every lock it made are
// gone, and each output it had begun to write ends with the line that says it was stopped. Before, the job
// file and the genetic run's datosxyz.lock stayed, and the cut outputs ended as whole ones do.
TEST_F(Simultaneas, ASignalLeavesNoJobFileNoLockAndNoOutputThatLooksWhole) {
    prueba::escribe_archivo(en_raiz(u8"Datos") / "panela.ptk", panel("PANELA", 60, 30, 10));
    const fs::path genetico = ejemplo_como("opt_genetico", "GENETICO", "GENETICO");
    struct Caso {
        const char* id;
        fs::path modelo, guion;
        const char8_t* carpeta;  // where the file that shows the run is under way appears
        const char* senal_de;    // that file
        std::vector<const char*> salidas;
        int senal;
    };
    const std::vector<Caso> casos = {
        {"análisis, SIGTERM",
         en_raiz(u8"Datos") / "panela.ptk",
         {},
         u8"Temporales",
         "TOEFIERI.",
         {"PANELA.rst"},
         SIGTERM},
        {"análisis, SIGINT",
         en_raiz(u8"Datos") / "panela.ptk",
         {},
         u8"Temporales",
         "TOEFIERI.",
         {"PANELA.rst"},
         SIGINT},
        {"algoritmo genético, SIGTERM",
         genetico,
         fs::path(genetico).replace_extension(".guion"),
         u8"Resultados",
         "datosxyz.lock",
         {"GENETICO.rst", "GENETICO.evd", "datosxyz.grf"},
         SIGTERM},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const pid_t hijo = lanza(c.modelo, c.guion, "senal");
        const fs::path marca = aparece(en_raiz(c.carpeta), c.senal_de, hijo);
        ASSERT_FALSE(marca.empty()) << escrito("senal", "err");
        ASSERT_EQ(kill(hijo, c.senal), 0);
        EXPECT_EQ(espera(hijo), -c.senal) << escrito("senal", "err");
        EXPECT_TRUE(contenido(en_raiz(u8"Temporales")).empty());
        EXPECT_TRUE(cerrojos().empty());
        for (const char* salida : c.salidas) {
            const fs::path archivo = en_raiz(u8"Resultados") / salida;
            if (fs::exists(archivo) && fs::file_size(archivo) > 0) {
                EXPECT_EQ(ultima_linea(archivo), fileio::de_utf8(kDetenida)) << salida;
            }
        }
        for (const auto& e : fs::directory_iterator(en_raiz(u8"Resultados"))) fs::remove_all(e.path());
    }
}

// An optimisation whose results folder fills up (every file limited to 20,000 bytes, as a disk with that
// room: the evolution file passes it during the optimisation): the run names the file it could not write and
// ends with status 3; it stops at that file, and the standard output gives no result line. Before, the
// optimisation ran all its analyses after the failed write and printed its result line, and the listing was
// announced.
TEST_F(Simultaneas, AFullResultsFolderStopsAnOptimisationAtTheFileItCannotWrite) {
    const fs::path modelo = ejemplo_como("opt_directo_nlpq", "OPTNLPQ", "OPTNLPQ");
    const int estado = espera(lanza(modelo, fs::path(modelo).replace_extension(".guion"), "llena", 20000));
    const std::string error = escrito("llena", "err"), salida = escrito("llena", "out");
    EXPECT_EQ(estado, store::kSalidaLectura) << error;
    EXPECT_NE(error.find(app::mensaje_carpetas::kNoEscrito), std::string::npos) << error;
    EXPECT_EQ(salida.find(" Optimización:"), std::string::npos) << salida;
    EXPECT_TRUE(cerrojos().empty());
}

}  // namespace
