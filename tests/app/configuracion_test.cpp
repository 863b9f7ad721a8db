// Tests of app/configuracion.cpp: Pontconf.par written with the defaults, read and rewritten with its
// exact columns, damaged files, and the rotation of the recent files with their menu texts.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "analysis/banda.h"
#include "app/carpetas.h"
#include "app/programa.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "platform/os/cerrojo.h"
#include "store/store.h"
#include "tests/support/hijo_en_espera.h"
#include "tests/support/soporte.h"

namespace {

// The current folder given back when a test that moves about ends.
struct VuelveCarpeta {
    std::filesystem::path antes = std::filesystem::current_path();
    VuelveCarpeta() = default;
    VuelveCarpeta(const VuelveCarpeta&) = delete;
    VuelveCarpeta& operator=(const VuelveCarpeta&) = delete;
    ~VuelveCarpeta() { std::filesystem::current_path(antes); }
};

class Configuracion : public prueba::PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prueba::reinicia_todo();
        raiz_ = carpeta_.ruta().string() + "/";
        store::ficheros.DIRRAIZ = raiz_;
        store::ficheros.DIRPARAM = raiz_;
        store::ficheros.NFENT = "teclado";
        ASSERT_EQ(kit::abre_marco(167, {0, 0, 800, 600}, 0, {}, "P"), 0);
    }
    [[nodiscard]] std::vector<std::string> archivo() const {
        return prueba::lee_lineas(carpeta_.archivo("Pontconf.par"));
    }
    [[nodiscard]] static std::string valor(std::string_view nombre) {
        return "   <" + store::rellena(nombre, 150) + ">";
    }
    // The provisional files of Pontconf.par of the writers with process number `numero`, sorted.
    [[nodiscard]] std::vector<std::filesystem::path> provisionales(long numero) const {
        const std::string prefijo = "Pontconf.par." + std::to_string(numero) + "-";
        std::vector<std::filesystem::path> halladas;
        for (const auto& e : std::filesystem::directory_iterator(carpeta_.ruta()))
            if (e.path().filename().string().starts_with(prefijo)) halladas.push_back(e.path());
        std::ranges::sort(halladas);
        return halladas;
    }
    std::string raiz_;
};

// The file a clean installation gets, line by line as the layout fixes it.
TEST_F(Configuracion, REPCONCreatesTheDefaultFile) {
    ASSERT_EQ(app::REPCON(), 0);
    const std::vector<std::string> esperado = {"CONFIGURACION POR DEFECTO",
                                               "Utilizar configuracion por defecto        <SI>",
                                               "CONFIGURACION DE USUARIO",
                                               "Utilizar configuracion de usuario         <NO>",
                                               "Avisar fallos en configuracion de usuario <NO>",
                                               "archivo de configuracion de usuario       <Pontconf.par>",
                                               "Path del directorio de trabajo del usuario",
                                               valor(raiz_ + "Datos/"),
                                               "archivo de datos de la última ejecución   ",
                                               valor("teclado"),
                                               "Últimos cuatro archivos                   ",
                                               "       0",
                                               valor(""),
                                               valor(""),
                                               valor(""),
                                               valor(""),
                                               "Hilos de la factorizacion (0: los nucleos)< 0>",
                                               "Memoria de la matriz en MB (0: automatica)<       0>"};
    EXPECT_EQ(archivo(), esperado);
    const std::string bytes = prueba::lee_bytes(carpeta_.archivo("Pontconf.par"));
    EXPECT_NE(bytes.find("\xC3\xBAltima"), std::string::npos) << "written as UTF-8";
    for (const int orden : app::kOrdenesRecientes) EXPECT_EQ(kit::texto_menu(orden), "  ");
}

// Values in their columns are read whatever the labels say; the model name is not kept; a count of 2
// shows two entries whatever lines 15 and 16 hold; the rewrite gives the same columns back.
TEST_F(Configuracion, REPCONReadsColumnsAndGUACONRewritesThem) {
    const std::string editado = std::string("x\n") + "etiqueta cambiada                         <NO>\n" +
                                "y\n" + "Otra                                      <SI>\n" +
                                "z                                         <SI>\n" +
                                "w                                         <Mio.par     >\n" + "\n" +
                                valor("/trabajo/") + "\n\n" + valor("/m/viejo.ptk") + "\n\n" + "       2\n" +
                                valor("/m/a.ptk") + "\n" + valor("/m/b.ptk") + "\n" + valor("/m/c.ptk") +
                                "\n" + valor("/m/d.ptk") + "\n";
    prueba::escribe_archivo(carpeta_.archivo("Pontconf.par"), editado);
    ASSERT_EQ(app::REPCON(), 0);
    const auto& c = store::configuracion;
    const auto& f = store::ficheros;
    EXPECT_EQ(c.CONFDEF.vista(), "NO");
    EXPECT_EQ(c.CONFUSU.vista(), "SI");
    EXPECT_EQ(c.AVISOCONF.vista(), "SI");
    EXPECT_EQ(c.ARCHCONF.vista(), "Mio.par     ");
    EXPECT_EQ(f.DIRTRAB.recortado(), "/trabajo/");
    EXPECT_EQ(f.NFENT.recortado(), "Nuevo");
    EXPECT_EQ(f.NARCHREC, 2);
    EXPECT_EQ(kit::texto_menu(40204), "1 /m/a.ptk");
    EXPECT_EQ(kit::texto_menu(40216), "2 /m/b.ptk");
    EXPECT_EQ(kit::texto_menu(40217), "  ");
    EXPECT_EQ(kit::texto_menu(40218), "  ");

    EXPECT_EQ(c.NHILOS, 0);  // a file of 16 lines, written before the threads line
    EXPECT_EQ(analysis::configuracion_bloques.MEMANAL, 0);
    ASSERT_EQ(app::GUACON(), 0);
    const auto l = archivo();
    ASSERT_EQ(l.size(), 18u);
    EXPECT_EQ(l[1], "Utilizar configuracion por defecto        <NO>");
    EXPECT_EQ(l[5], "archivo de configuracion de usuario       <Mio.par     >");
    EXPECT_EQ(l[7], valor("/trabajo/"));
    EXPECT_EQ(l[9], valor("Nuevo"));
    EXPECT_EQ(l[11], "       2");
    EXPECT_EQ(l[14], valor("/m/c.ptk"));
}

// Line 17 sets the threads of the factorisation: a value outside 0..8 or no number reads as 0 (the
// machine's cores); line 18 the MB of the band matrix's blocks in memory: a value outside 0..99999999
// or no number reads as 0 (half the physical memory); a file of 17 lines (written before line 18) reads
// its threads and MB 0. Neither touches the rest of the file, and GUACON writes both back.
TEST_F(Configuracion, ThreadsAndMemoryLines) {
    ASSERT_EQ(app::REPCON(), 0);
    const auto base = archivo();
    ASSERT_EQ(base.size(), 18u);
    const std::string hilos = "Hilos de la factorizacion (0: los nucleos)";
    const std::string memoria = "Memoria de la matriz en MB (0: automatica)";
    struct Caso {
        std::string linea17, linea18;  // "-" drops the line (and those after it)
        int hilos, mb;
    };
    const Caso casos[] = {{"< 4>", "<    2048>", 4, 2048},
                          {"< 8>", "<99999999>", 8, 99999999},
                          {"< 9>", "<-1>", 0, 0},
                          {"<-1>", "<1e3>", 0, 0},
                          {"<xx>", "<     512>", 0, 512},
                          {"", "", 0, 0},
                          {"< 3>", "-", 3, 0},
                          {"-", "-", 0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea17 + " | " + c.linea18);
        store::configuracion.NHILOS = 5;
        analysis::configuracion_bloques.MEMANAL = 7;
        std::string texto;
        for (std::size_t k = 0; k < 16; ++k) texto += base[k] + "\n";
        if (c.linea17 != "-") texto += hilos + c.linea17 + "\n";
        if (c.linea17 != "-" && c.linea18 != "-") texto += memoria + c.linea18 + "\n";
        prueba::escribe_archivo(carpeta_.archivo("Pontconf.par"), texto);
        ASSERT_EQ(app::REPCON(), 0);
        EXPECT_EQ(store::configuracion.NHILOS, c.hilos);
        EXPECT_EQ(analysis::configuracion_bloques.MEMANAL, c.mb);
        EXPECT_EQ(store::ficheros.DIRTRAB.recortado(), raiz_ + "Datos/");
    }
    store::configuracion.NHILOS = 4;
    analysis::configuracion_bloques.MEMANAL = 3000;
    ASSERT_EQ(app::GUACON(), 0);
    const auto escrito = archivo();
    ASSERT_EQ(escrito.size(), 18u);
    EXPECT_EQ(escrito[16], hilos + "< 4>");
    EXPECT_EQ(escrito[17], memoria + "<    3000>");
    ASSERT_EQ(app::REPCON(), 0);
    EXPECT_EQ(analysis::configuracion_bloques.MEMANAL, 3000);
}

// A file in Windows-1252 reads like one in UTF-8; counts outside 0..4 are clamped; a damaged file is
// replaced by the defaults with a warning.
TEST_F(Configuracion, REPCONOddFiles) {
    std::string base;
    for (int i = 0; i < 11; ++i) base += (i == 7 ? valor("/t\xE1/") : "") + "\n";
    struct Caso {
        const char* id;
        std::string contenido;
        int narchrec;
        std::string dirtrab;
    };
    const Caso casos[] = {
        {"cp1252 and count 9",
         base + "       9\n" + valor("a") + "\n" + valor("b") + "\n" + valor("c") + "\n" + valor("d") + "\n",
         4, "/t\xE1/"},
        {"count -3", base + "      -3\n\n\n\n\n", 0, "/t\xE1/"},
        {"ends early", base, 0, raiz_ + "Datos/"},
        {"no count", base + "    ab\n\n\n\n\n", 0, raiz_ + "Datos/"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        store::ficheros.NARCHREC = 3;
        prueba::escribe_archivo(carpeta_.archivo("Pontconf.par"), c.contenido);
        ASSERT_EQ(app::REPCON(), 0);
        EXPECT_EQ(store::ficheros.NARCHREC, c.narchrec);
        EXPECT_EQ(store::ficheros.DIRTRAB.recortado(), c.dirtrab);
        const bool rehecho = c.dirtrab == raiz_ + "Datos/";
        EXPECT_EQ(archivo().front() == "CONFIGURACION POR DEFECTO", rehecho);
    }
}

// The name fields are read between their delimiters and trimmed, wherever the line puts them: a field one
// blank short or one blank long (an edited file) gives the same folder and recent file, never a name
// that ends in blanks and ">"; a name longer than the field is not used.
TEST_F(Configuracion, REPCONReadsNameFieldsBetweenTheirDelimiters) {
    ASSERT_EQ(app::REPCON(), 0);
    const auto base = archivo();
    ASSERT_EQ(base.size(), 18u);
    struct Caso {
        const char* id;
        std::string linea;  // lines 8 and 13, the working folder "/trabajo/" and the recent file "/m/a.ptk"
        const char* dirtrab;
        const char* reciente;
    };
    const auto linea = [](std::string_view sangria, std::string_view nombre, std::size_t ancho) {
        return std::string(sangria) + "<" +
               (ancho == 0 ? std::string(nombre) : store::rellena(nombre, ancho)) + ">";
    };
    const std::string defecto = raiz_ + "Datos/";
    const std::vector<Caso> casos = {{"en sus columnas", "", "/trabajo/", "/m/a.ptk"},
                                     {"un blanco de menos", "  ", "/trabajo/", "/m/a.ptk"},
                                     {"un blanco de más", "    ", "/trabajo/", "/m/a.ptk"},
                                     {"sin relleno", " ", "/trabajo/", "/m/a.ptk"},
                                     {"más largo que el campo", "+", defecto.c_str(), ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        std::vector<std::string> l = base;
        const std::string_view sangria =
            c.linea.empty() || c.linea == "+" ? "   " : std::string_view(c.linea);
        const std::size_t ancho = c.linea == " " ? 0 : 150;
        l[7] = c.linea == "+" ? linea(sangria, "/" + std::string(150, 't') + "/", 0)
                              : linea(sangria, "/trabajo/", ancho);
        l[11] = "       1";
        l[12] = c.linea == "+" ? linea(sangria, "/" + std::string(150, 'm') + ".ptk", 0)
                               : linea(sangria, "/m/a.ptk", ancho);
        std::string texto;
        for (const std::string& x : l) texto += x + "\n";
        prueba::escribe_archivo(carpeta_.archivo("Pontconf.par"), texto);
        store::ficheros.DIRTRAB = defecto;
        ASSERT_EQ(app::REPCON(), 0);
        EXPECT_EQ(store::ficheros.DIRTRAB.recortado(), c.dirtrab);
        EXPECT_EQ(store::ficheros.ARCHREC[0].recortado(), c.reciente);
    }
}

// The working folder the file names, by the root as the run reached it: a folder of another
// installation (a copy's file naming the original's) is set aside with a model or without one; any other
// folder outside the root only with a model named on the command line; the root's own folders are taken
// however the root was reached (a link, a relative path, "..").
TEST_F(Configuracion, WorkingFolderOutsideThisInstallation) {
    namespace fs = std::filesystem;
    const fs::path base = carpeta_.ruta();
    for (const std::u8string_view c :
         {u8"copia/Parámetros", u8"copia/Perfiles", u8"copia/Datos", u8"original/Parámetros",
          u8"original/Perfiles", u8"original/Datos", u8"proyectos"})
        fs::create_directories(base / fs::path(c));
    fs::create_directory_symlink(base / "copia", base / "enlace");
    const VuelveCarpeta vuelve;
    fs::current_path(base / "proyectos");
    struct Caso {
        const char* raiz;
        const char* dir;
        bool cargar;
        bool tomada;
    };
    const Caso casos[] = {
        {"copia/", "original/Datos/", false, false}, {"copia/", "original/Datos/", true, false},
        {"copia/", "proyectos/", false, true},       {"copia/", "proyectos/", true, false},
        {"copia/", "copia/Datos/", true, true},      {"enlace/", "copia/Datos/", true, true},
        {"../copia/", "copia/Datos/", true, true},   {"copia/", "proyectos/../copia/Datos/", true, true},
        {"enlace/", "copia/Datos/", false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.raiz) + " " + c.dir + (c.cargar ? " con modelo" : " sin modelo"));
        const std::string raiz = std::string(c.raiz).starts_with("..") ? c.raiz : raiz_ + c.raiz;
        const std::string dir = raiz_ + c.dir;
        store::ficheros.DIRRAIZ = fileio::de_utf8(raiz);
        store::ficheros.DIRTRAB = std::string(store::ficheros.DIRRAIZ.recortado()) + "Datos/";
        const std::string inicial(store::ficheros.DIRTRAB.recortado());
        app::bucle.cargar = c.cargar;
        app::bucle.trabajo_apartado = "";
        std::string texto;
        for (int i = 0; i < 11; ++i) texto += (i == 7 ? valor(dir) : "") + "\n";
        prueba::escribe_archivo(carpeta_.archivo("Pontconf.par"), texto + "       0\n\n\n\n\n");
        ASSERT_EQ(app::REPCON(), 0);
        EXPECT_EQ(store::ficheros.DIRTRAB.recortado(), c.tomada ? dir : inicial);
        EXPECT_EQ(app::bucle.trabajo_apartado.recortado(), c.tomada ? "" : dir);
        ASSERT_EQ(app::GUACON(), 0);
        EXPECT_EQ(archivo()[7], valor(dir)) << "the file keeps the folder it named";
    }
    app::bucle.cargar = false;
    app::bucle.trabajo_apartado = "";
}

TEST_F(Configuracion, FailuresRaiseTheIrrecoverableError) {
    prueba::Registros registros;
    store::ficheros.DIRPARAM = raiz_;
    fileio::provoca_fallo(fileio::Fallo::apertura);
    EXPECT_EQ(app::GUACON(), 1);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const auto err = registros.err();
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.front().rfind(" *** Fallo en open de " + raiz_ + "Pontconf.par ", 0), 0u) << err.front();
}

// Runs that start and end together each write and read Pontconf.par: four processes, each writing the
// file 200 times and reading it back after each write, all with the same three recent files. A reader
// must find those files every time: a file seen half written would be read as damaged and replaced by
// the defaults (no recent files). No provisional file is left beside it.
TEST_F(Configuracion, RunsAtOnceNeverReadTheFileHalfWritten) {
    store::Ficheros& f = store::ficheros;
    f.DIRTRAB = raiz_ + "Datos/";
    f.NARCHREC = 3;
    f.ARCHREC[0] = "/m/a.ptk";
    f.ARCHREC[1] = "/m/b.ptk";
    f.ARCHREC[2] = "/m/c.ptk";
    ASSERT_EQ(app::GUACON(), 0);
    constexpr int kProcesos = 4;
    std::vector<pid_t> hijos;
    for (int k = 0; k < kProcesos; ++k) {
        const pid_t hijo = fork();
        if (hijo == 0) {
            int fallos = 0;
            for (int i = 0; i < 200; ++i) {
                if (app::GUACON() != 0 || app::REPCON() != 0 || f.NARCHREC != 3 ||
                    f.ARCHREC[2].recortado() != "/m/c.ptk")
                    ++fallos;
                f.NARCHREC = 3;  // what a damaged read put in its place is not written again
                f.ARCHREC[0] = "/m/a.ptk";
                f.ARCHREC[1] = "/m/b.ptk";
                f.ARCHREC[2] = "/m/c.ptk";
            }
            _exit(fallos == 0 ? 0 : 1);
        }
        ASSERT_GT(hijo, 0);
        hijos.push_back(hijo);
    }
    for (const pid_t hijo : hijos) {
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "a run read a damaged file";
    }
    for (const auto& e : std::filesystem::directory_iterator(carpeta_.ruta()))
        EXPECT_FALSE(e.path().filename().string().starts_with("Pontconf.par.")) << e.path();
    EXPECT_EQ(archivo().at(12), valor("/m/a.ptk"));
}

// A writer of Pontconf.par killed mid-write (SIGKILL: nothing of its own cleans up) leaves its
// provisional file; the next write removes it. The file of a writer still writing is kept with what it
// holds, and so is a file of the same stem that no writer names ("Pontconf.par.bak").
TEST_F(Configuracion, TheNextWriteRemovesTheFilesOfWritersKilledMidWrite) {
    const std::string destino = raiz_ + "Pontconf.par";
    // A writer that makes its provisional file, writes two of its lines, says so, then waits for an order.
    const auto arranca = [&]() {
        return prueba::arranca_hijo_en_espera([&](const std::function<void()>& listo) {
            const os::EscrituraProvisional provisional(destino);
            std::ofstream(provisional.ruta()) << "CONFIGURACION POR DEFECTO\nUtilizar";
            listo();
        });
    };
    const prueba::HijoEnEspera muerto = arranca();
    const prueba::HijoEnEspera vivo = arranca();
    ASSERT_GT(muerto.pid, 0);
    ASSERT_GT(vivo.pid, 0);
    ASSERT_EQ(kill(muerto.pid, SIGKILL), 0);
    int estado = 0;
    ASSERT_EQ(waitpid(muerto.pid, &estado, 0), muerto.pid);
    const std::vector<std::filesystem::path> de_muertos = provisionales(muerto.pid);
    const std::vector<std::filesystem::path> de_vivos = provisionales(vivo.pid);
    ASSERT_EQ(de_muertos.size(), 1u);
    ASSERT_EQ(de_vivos.size(), 1u);
    const std::filesystem::path& de_muerto = de_muertos[0];
    const std::filesystem::path& de_vivo = de_vivos[0];
    ASSERT_TRUE(std::filesystem::exists(de_muerto)) << "the killed writer left its file";
    std::ofstream(destino + ".bak") << "copia";
    ASSERT_EQ(app::GUACON(), 0);
    EXPECT_FALSE(std::filesystem::exists(de_muerto));
    EXPECT_EQ(prueba::lee_bytes(de_vivo), "CONFIGURACION POR DEFECTO\nUtilizar");
    EXPECT_EQ(prueba::lee_bytes(destino + ".bak"), "copia");
    EXPECT_EQ(archivo().size(), 18u);
    const char c = 1;
    EXPECT_EQ(write(vivo.ordenes, &c, 1), 1);
    close(vivo.ordenes);
    close(muerto.ordenes);
    ASSERT_EQ(waitpid(vivo.pid, &estado, 0), vivo.pid);
    std::filesystem::remove(de_vivo);
}

// Two writers of Pontconf.par that see the same process number (each process 1 of its own namespace, as
// two containers on one installation are; or the number given): each writes a file of its own, neither
// empties nor waits for the other's, and a write meanwhile keeps both. Before, both wrote
// "Pontconf.par.1": the second emptied the first's file and then waited for its lock for ever. Process
// namespaces need root: skipped otherwise.
TEST_F(Configuracion, WritersWithOneProcessNumberWriteFilesOfTheirOwn) {
    const std::string destino = raiz_ + "Pontconf.par";
    for (const bool espacio_propio : {true, false}) {
        SCOPED_TRACE(espacio_propio ? "process namespaces" : "number given");
        if (espacio_propio && geteuid() != 0) {
            std::cout << "[ SKIPPED  ] process namespaces: only root may make them\n";
            continue;
        }
        // A writer that makes its provisional file, writes `texto` in it, says so, then waits for an order.
        const auto arranca = [&](const std::string& texto) {
            return prueba::arranca_hijo_en_espera([&](const std::function<void()>& listo) {
                if (espacio_propio) prueba::pasa_a_espacio_propio();
                std::optional<os::EscrituraProvisional> provisional;
                if (espacio_propio)
                    provisional.emplace(destino);
                else
                    provisional.emplace(destino, 1);
                std::ofstream(provisional->ruta()) << texto;
                listo();
            });
        };
        const prueba::HijoEnEspera a = arranca("A");
        const prueba::HijoEnEspera b = arranca("B");
        ASSERT_GT(a.pid, 0);
        ASSERT_GT(b.pid, 0);
        const std::vector<std::filesystem::path> halladas = provisionales(1);
        std::vector<std::string> textos;
        for (const std::filesystem::path& h : halladas) textos.push_back(prueba::lee_bytes(h));
        std::ranges::sort(textos);
        EXPECT_EQ(textos, (std::vector<std::string>{"A", "B"}));
        ASSERT_EQ(app::GUACON(), 0);
        EXPECT_EQ(provisionales(1), halladas) << "a live writer's file is kept";
        EXPECT_EQ(archivo().size(), 18u);
        for (const prueba::HijoEnEspera& h : {a, b}) {
            const char c = 1;
            EXPECT_EQ(write(h.ordenes, &c, 1), 1);
            close(h.ordenes);
            int estado = 0;
            ASSERT_EQ(waitpid(h.pid, &estado, 0), h.pid);
            EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
        }
        for (const std::filesystem::path& h : halladas) std::filesystem::remove(h);
    }
}

// The rotation: a new name pushes the others down, a listed one moves to the top, "Act" and "teclado"
// are never added, a fifth name drops the oldest.
TEST_F(Configuracion, ActArchivosRecientesRotation) {
    struct Paso {
        const char* nombre;
        int narchrec;
        std::array<const char*, 4> lista;
    };
    const Paso pasos[] = {{"a", 1, {"a", "", "", ""}},        {"b", 2, {"b", "a", "", ""}},
                          {"teclado", 2, {"b", "a", "", ""}}, {"Act", 2, {"b", "a", "", ""}},
                          {"c", 3, {"c", "b", "a", ""}},      {"a", 3, {"a", "c", "b", ""}},
                          {"a", 3, {"a", "c", "b", ""}},      {"d", 4, {"d", "a", "c", "b"}},
                          {"b", 4, {"b", "d", "a", "c"}},     {"e", 4, {"e", "b", "d", "a"}}};
    const auto ruta = [&](std::string_view n) { return n.empty() ? std::string() : raiz_ + std::string(n); };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        const std::string_view dado = p.nombre;
        app::ActArchivosRecientes(dado == "teclado" || dado == "Act" ? std::string(dado) : ruta(dado));
        EXPECT_EQ(store::ficheros.NARCHREC, p.narchrec);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(store::ficheros.ARCHREC[k].recortado(), ruta(p.lista[k]));
            const std::string menu =
                static_cast<int>(k) < p.narchrec ? std::to_string(k + 1) + " " + ruta(p.lista[k]) : "  ";
            EXPECT_EQ(kit::texto_menu(app::kOrdenesRecientes[k]), menu);
        }
    }
    const std::string largo(151, 'x');
    app::ActArchivosRecientes(raiz_ + largo);
    EXPECT_EQ(store::ficheros.ARCHREC[0].recortado(), ruta("e"))
        << "a name that cannot be written whole is not kept";
}

// One model file named from several folders, through "..", "." and a link to its folder: one entry, its
// absolute path, which opens from any folder.
TEST_F(Configuracion, ActArchivosRecientesOneAbsoluteEntryPerFile) {
    namespace fs = std::filesystem;
    fs::create_directories(carpeta_.ruta() / "casa" / "obra");
    fs::create_directories(carpeta_.ruta() / "otra");
    fs::create_directory_symlink(carpeta_.ruta() / "casa" / "obra", carpeta_.ruta() / "enlace");
    prueba::escribe_archivo(carpeta_.ruta() / "casa" / "obra" / "viga.ptk", "*\n");
    const std::string absoluta = raiz_ + "casa/obra/viga.ptk";
    const VuelveCarpeta vuelve;
    struct Paso {
        const char* carpeta;
        const char* nombre;
    };
    const Paso pasos[] = {{"casa/obra", "viga.ptk"},
                          {"casa", "obra/viga.ptk"},
                          {"otra", "../casa/obra/viga.ptk"},
                          {".", "./casa/../casa/obra/viga.ptk"},
                          {".", "enlace/viga.ptk"}};
    for (const Paso& p : pasos) {
        SCOPED_TRACE(std::string(p.carpeta) + " " + p.nombre);
        fs::current_path(carpeta_.ruta() / p.carpeta);
        app::ActArchivosRecientes(p.nombre);
        fs::current_path(carpeta_.ruta() / "otra");
        EXPECT_EQ(store::ficheros.NARCHREC, 1);
        EXPECT_EQ(store::ficheros.ARCHREC[0].recortado(), absoluta);
        EXPECT_TRUE(fs::exists(std::string(store::ficheros.ARCHREC[0].recortado())));
    }
}

}  // namespace
