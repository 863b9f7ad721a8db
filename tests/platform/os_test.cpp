// Operating-system services: clock and CPU-time sources and their test replacements, the memory probe
// under an address-space limit, folders and files by Windows-1252 path, the program's own folder, the
// desktop's document opener.
#include "platform/os/os.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/bloque_paginas.h"
#include "platform/os/cerrojo.h"
#include "tests/support/hijo_en_espera.h"
#include "tests/support/soporte.h"

namespace {

namespace fs = std::filesystem;

std::string contenido(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(fecha_hora_local, SistemaYSustituto) {
    prueba::reinicia_todo();
    // std::time may read a coarser clock than the real-time one, so take the bounds from the same clock.
    const auto ahora = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
    const std::time_t antes = ahora();
    const os::FechaHora f = os::fecha_hora_local();
    const std::time_t despues = ahora();
    std::tm tm{};
    tm.tm_year = f.anio - 1900;
    tm.tm_mon = f.mes - 1;
    tm.tm_mday = f.dia;
    tm.tm_hour = f.hora;
    tm.tm_min = f.minuto;
    tm.tm_sec = f.segundo;
    tm.tm_isdst = -1;
    const std::time_t leido = std::mktime(&tm);  // local fields back to the same instant
    EXPECT_GE(leido, antes);
    EXPECT_LE(leido, despues);
    EXPECT_GE(f.milisegundo, 0);
    EXPECT_LE(f.milisegundo, 999);

    const os::FechaHora fija{2024, 2, 29, 23, 59, 58, 7};
    os::fija_reloj([&] { return fija; });
    const os::FechaHora r = os::fecha_hora_local();
    EXPECT_EQ(r.anio, 2024);
    EXPECT_EQ(r.dia, 29);
    EXPECT_EQ(r.milisegundo, 7);
    os::fija_reloj({});
    EXPECT_GE(os::fecha_hora_local().anio, 2024);
}

TEST(tiempo_cpu, CreceConElTrabajoYSeSustituye) {
    prueba::reinicia_todo();
    const double t0 = os::tiempo_cpu();
    EXPECT_GE(t0, 0.0);
    volatile double suma = 0;
    for (int i = 0; i < 20'000'000; ++i) suma = suma + i * 0.5;  // about 20 ms of user time
    const double t1 = os::tiempo_cpu();
    EXPECT_GT(t1, t0);

    os::fija_cpu([] { return 12.5; });
    EXPECT_EQ(os::tiempo_cpu(), 12.5);
    os::fija_cpu({});
    EXPECT_GE(os::tiempo_cpu(), t1);
}

// A pause lasts at least what was asked on the monotonic clock, which never goes back; 0 or less returns
// (a pause there could only be seen by timing it, which a test does not do); a replaced sleep gets every
// call, those of 0 ms or less too, and does not pause.
TEST(espera_ms, SinPausaConCeroONegativo) {
    prueba::reinicia_todo();
    const std::int64_t t0 = os::reloj_monotono_ms();
    os::espera_ms(0);
    os::espera_ms(-20);
    os::espera_ms(1);
    const std::int64_t t1 = os::reloj_monotono_ms();
    EXPECT_GE(t1, t0 + 1);
    os::espera_ms(25);
    EXPECT_GE(os::reloj_monotono_ms(), t1 + 25);

    std::vector<std::int64_t> pedidas;
    os::fija_espera([&](std::int64_t ms) { pedidas.push_back(ms); });
    os::espera_ms(0);
    os::espera_ms(-20);
    os::espera_ms(3'600'000);  // an hour: returns at once, replaced
    os::fija_espera({});
    EXPECT_EQ(pedidas, (std::vector<std::int64_t>{0, -20, 3'600'000}));
}

TEST(pitido, SinTerminalNoFalla) {
    // Under the test runner the standard error is a pipe or a file: nothing rings and 0 comes back.
    if (isatty(STDERR_FILENO)) GTEST_SKIP() << "the standard error is a terminal";
    EXPECT_EQ(os::pitido(4000, 200), 0);
}

TEST(memoria_disponible, AcotadaPorMeminfoYPorElLimite) {
    const std::int64_t libre = os::memoria_disponible();
    EXPECT_GT(libre, 0);
    std::ifstream meminfo("/proc/meminfo");
    std::string clave;
    std::int64_t kb = 0, total = 0;
    while (meminfo >> clave >> kb) {
        if (clave == "MemTotal:") total = kb * 1024;
        std::getline(meminfo, clave);
    }
    EXPECT_LE(libre, total);

    // In a child process: a soft address-space limit 64 MB above the space in use leaves at most 64 MB.
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        std::int64_t paginas = 0;
        std::ifstream("/proc/self/statm") >> paginas;
        const std::int64_t usado = paginas * sysconf(_SC_PAGESIZE);
        constexpr std::int64_t margen = 64 << 20;
        rlimit limite{};
        getrlimit(RLIMIT_AS, &limite);
        limite.rlim_cur = static_cast<rlim_t>(usado + margen);
        std::int64_t respuesta = -1;
        if (setrlimit(RLIMIT_AS, &limite) == 0) respuesta = os::memoria_disponible();
        static_cast<void>(write(tubo[1], &respuesta, sizeof respuesta));
        _exit(0);
    }
    close(tubo[1]);
    std::int64_t respuesta = -2;
    ASSERT_EQ(read(tubo[0], &respuesta, sizeof respuesta), static_cast<ssize_t>(sizeof respuesta));
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    // The space in use moves by a few pages between the child's reading and the probe's.
    EXPECT_GT(respuesta, 32 << 20);
    EXPECT_LE(respuesta, (64 << 20) + (1 << 20));
}

// Buffers of the band blocks: a large one starts on a 2 MB boundary (where huge pages can back it) and
// is usable to its last value; a small one is plain; both go back to the system (ASan checks the frees).
TEST(AsignadorPaginasGrandes, GrandesAlineadosYPequenosCorrientes) {
    using Bufer = std::vector<double, os::AsignadorPaginasGrandes<double>>;
    constexpr std::size_t kDosMB = std::size_t{2} << 20;
    for (const std::size_t n : {std::size_t{1}, std::size_t{1000}, kDosMB / 8, 3 * kDosMB / 8 + 5}) {
        SCOPED_TRACE(n);
        Bufer b;
        b.assign(n, 0.0);
        b.back() = 1.0;
        b.front() += 2.0;
        EXPECT_EQ(b.front() + b.back(), n == 1 ? 6.0 : 3.0);  // one value: 1 + 2, twice
        if (n * sizeof(double) >= kDosMB) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.data()) % kDosMB, 0U);
        }
        Bufer otro(2, 5.0);
        std::swap(b, otro);
        EXPECT_EQ(b.size(), 2U);
        EXPECT_EQ(otro.size(), n);
    }
}

// A block emptied between runs: zero at start; emptying it while nothing touched it touches no page; the
// values written (at either end and across a page boundary) read zero after each emptying, their pages
// kept; a write just past its end stops the run.
TEST(BloquePaginas, VaciaDejaEnCeroSoloLasPaginasTocadas) {
    struct Tablas {
        std::array<std::int32_t, 5000> enteros{};
        std::array<double, 3001> reales{};
    };
    const auto pagina = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t paginas = (sizeof(Tablas) + pagina - 1) / pagina;
    os::BloquePaginas<Tablas> b;
    const auto residentes = [&] {
        std::vector<unsigned char> v(paginas);
        EXPECT_EQ(mincore(&*b, paginas * pagina, v.data()), 0);
        return std::ranges::count_if(v, [](unsigned char c) { return (c & 1) != 0; });
    };
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&*b) % pagina, 0U);
    b.vacia();
    EXPECT_EQ(residentes(), 0);
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta);
        b->enteros.front() = 7;
        b->enteros[1024] = 8;  // the first value of the second page
        b->reales.back() = 2.5;
        EXPECT_EQ(b->enteros.front() + b->enteros[1024], 15);
        b.vacia();
        EXPECT_EQ(b->enteros.front(), 0);
        EXPECT_EQ(b->enteros[1024], 0);
        EXPECT_EQ(b->reales.back(), 0.0);
        EXPECT_EQ(residentes(), 3);
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(reinterpret_cast<volatile char*>(&*b)[paginas * pagina] = 1, "");
}

// Ranges of a 40-page block cleared: every byte of the range reads zero, the bytes around it keep their
// 0x5A; a long range's whole pages that were never touched stay untouched.
TEST(BloquePaginas, VaciaMemoriaLimpiaElTramoYNadaMas) {
    const auto pagina = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    constexpr std::size_t kPaginas = 40;
    auto* const bloque = static_cast<unsigned char*>(os::reserva_bloque_paginas(kPaginas * pagina));
    struct Tramo {
        std::size_t desde, bytes;
    };
    const Tramo tramos[] = {{3, 10},                     // inside one page: written
                            {pagina - 5, 10},            // across a page boundary
                            {100, 20 * pagina + 7},      // long, starting and ending inside pages
                            {2 * pagina, 16 * pagina}};  // long, whole pages only
    for (const Tramo& t : tramos) {
        SCOPED_TRACE(t.desde);
        std::memset(bloque, 0x5A, kPaginas * pagina);
        os::vacia_memoria(bloque + t.desde, t.bytes);
        for (std::size_t i = 0; i < kPaginas * pagina; ++i)
            ASSERT_EQ(bloque[i], i >= t.desde && i < t.desde + t.bytes ? 0 : 0x5A) << i;
    }
    // a fresh block: clearing from inside page 0 to its end touches page 0 alone
    auto* const nuevo = static_cast<unsigned char*>(os::reserva_bloque_paginas(kPaginas * pagina));
    os::vacia_memoria(nuevo + 8, kPaginas * pagina - 8);
    std::vector<unsigned char> v(kPaginas);
    ASSERT_EQ(mincore(nuevo, kPaginas * pagina, v.data()), 0);
    EXPECT_EQ(std::ranges::count_if(v, [](unsigned char c) { return (c & 1) != 0; }), 1);
}

TEST(nombre_usuario, NoVacio) { EXPECT_FALSE(os::nombre_usuario().empty()); }

TEST(Carpetas, CreaConPadresYConsulta) {
    prueba::reinicia_todo();
    const prueba::CarpetaTemporal tmp;
    // "Imágenes" is one byte per character in the program and UTF-8 on disk; trailing blanks are dropped.
    const std::string carpeta = tmp.archivo("") + "Imágenes/a/b";
    EXPECT_FALSE(os::existe(carpeta));
    EXPECT_EQ(os::crea_carpeta(carpeta + "   "), 0);
    EXPECT_TRUE(fs::is_directory(tmp.ruta() / "Im\xC3\xA1genes" / "a" / "b"));
    EXPECT_TRUE(os::existe(carpeta));
    EXPECT_TRUE(os::es_carpeta(carpeta));
    EXPECT_EQ(os::crea_carpeta(carpeta), 0);  // already there

    prueba::escribe_archivo(tmp.ruta() / "archivo", "x");
    EXPECT_TRUE(os::existe(tmp.archivo("archivo")));
    EXPECT_FALSE(os::es_carpeta(tmp.archivo("archivo")));
    EXPECT_EQ(os::crea_carpeta(tmp.archivo("archivo")), 1);            // a file stands there
    EXPECT_EQ(os::crea_carpeta(tmp.archivo("archivo") + "/hija"), 1);  // and in the way
}

TEST(Archivos, CopiaYBorra) {
    prueba::reinicia_todo();
    const prueba::CarpetaTemporal tmp;
    prueba::escribe_archivo(tmp.ruta() / "origen.txt", "l\xC3\xADnea 1\n");
    prueba::escribe_archivo(tmp.ruta() / "destino.txt", "antiguo y m\xC3\xA1s largo\n");

    const struct {
        const char* id;
        std::string origen, destino;
        int esperado;
    } casos[] = {
        {"nuevo", tmp.archivo("origen.txt"), tmp.archivo("Año.txt"), 0},
        {"reemplaza", tmp.archivo("origen.txt"), tmp.archivo("destino.txt"), 0},
        {"origen ausente", tmp.archivo("no-hay.txt"), tmp.archivo("otro.txt"), 1},
        {"carpeta destino ausente", tmp.archivo("origen.txt"), tmp.archivo("no-hay/otro.txt"), 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(os::copia_archivo(c.origen, c.destino), c.esperado);
    }
    EXPECT_EQ(contenido(tmp.ruta() / "A\xC3\xB1o.txt"), "l\xC3\xADnea 1\n");
    EXPECT_EQ(contenido(tmp.ruta() / "destino.txt"), "l\xC3\xADnea 1\n");
    EXPECT_FALSE(fs::exists(tmp.ruta() / "otro.txt"));

    EXPECT_EQ(os::borra_archivo(tmp.archivo("Año.txt")), 0);
    EXPECT_FALSE(fs::exists(tmp.ruta() / "A\xC3\xB1o.txt"));
    EXPECT_EQ(os::borra_archivo(tmp.archivo("Año.txt")), 1);  // gone already
    fs::create_directory(tmp.ruta() / "carpeta");
    EXPECT_EQ(os::borra_archivo(tmp.archivo("carpeta")), 1);  // a folder is not a file
    EXPECT_TRUE(fs::is_directory(tmp.ruta() / "carpeta"));
}

TEST(borra_carpeta_hija, SoloUnaHijaDirecta) {
    prueba::reinicia_todo();
    const prueba::CarpetaTemporal tmp;
    const fs::path madre = tmp.ruta() / "Im\xC3\xA1genes";
    fs::create_directories(madre / "CASO" / "dentro");
    prueba::escribe_archivo(madre / "CASO" / "dentro" / "a.png", "x");
    prueba::escribe_archivo(madre / "suelta.png", "x");
    fs::create_directories(tmp.ruta() / "fuera");
    fs::create_directory_symlink(tmp.ruta() / "fuera", madre / "enlace");
    const std::string m = tmp.archivo("") + "Imágenes/";
    const struct {
        const char* id;
        std::string nombre;
        int esperado;
    } casos[] = {
        {"en blanco", "", 1},
        {"punto", ".", 1},
        {"dos puntos", "..", 1},
        {"con separador", "CASO/dentro", 1},
        {"un archivo", "suelta.png", 1},
        {"un enlace", "enlace", 1},
        {"no existe", "NADA", 0},
        {"la hija", "CASO", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(os::borra_carpeta_hija(m, c.nombre), c.esperado);
    }
    EXPECT_FALSE(fs::exists(madre / "CASO"));
    EXPECT_TRUE(fs::exists(madre / "suelta.png"));
    EXPECT_TRUE(fs::is_directory(tmp.ruta() / "fuera"));
    EXPECT_TRUE(fs::is_directory(madre));
}

TEST(carpeta_ejecutable, TerminaEnBarraYTieneElPrograma) {
    const std::string carpeta = os::carpeta_ejecutable();
    ASSERT_FALSE(carpeta.empty());
    EXPECT_EQ(carpeta.back(), '/');
    EXPECT_TRUE(os::existe(carpeta + "platform_tests"));
}

// abre_documento starts the opener found in PATH with the path as its one argument, never through a
// shell: a stand-in opener writes the arguments it got, one per line; a name full of shell syntax comes
// through whole and runs nothing. With no opener in PATH the start fails.
TEST(abre_documento, OneArgumentWithoutAShell) {
    prueba::CarpetaTemporal carpeta;
    const fs::path bin = carpeta.ruta() / "bin";
    fs::create_directories(bin);
    const fs::path salida = carpeta.ruta() / "argumentos.txt";
    const fs::path abridor = bin / "xdg-open";
    {
        std::ofstream f(abridor);
        f << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << salida.string()
          << ".tmp\"\n"
          << "mv \"" << salida.string() << ".tmp\" \"" << salida.string() << "\"\n";
    }
    fs::permissions(abridor, fs::perms::owner_all);
    const char* const path_antes = std::getenv("PATH");
    const std::string path_guardado = path_antes != nullptr ? path_antes : "";
    ASSERT_EQ(setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1), 0);

    const fs::path marca = carpeta.ruta() / "ejecutado";
    // Windows-1252 "Manual ñ; touch <marca> $(touch <marca>) `touch <marca>` 'x'.pdf"
    const std::string nombre = carpeta.archivo("Manual \xf1; touch " + marca.string() + " $(touch " +
                                               marca.string() + ") `touch " + marca.string() + "` 'x'.pdf");
    EXPECT_EQ(os::abre_documento(nombre + "   "), 0);
    // the opener runs on its own
    ASSERT_TRUE(prueba::espera_con_plazo([&] { return fs::exists(salida); }, 10.0,
                                         [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }));
    EXPECT_EQ(contenido(salida),
              carpeta.archivo("Manual \xc3\xb1; touch " + marca.string() + " $(touch " + marca.string() +
                              ") `touch " + marca.string() + "` 'x'.pdf") +
                  "\n");
    EXPECT_FALSE(fs::exists(marca));

    ASSERT_EQ(setenv("PATH", carpeta.archivo("vacia").c_str(), 1), 0);
    EXPECT_EQ(os::abre_documento(nombre), 1);
    ASSERT_EQ(setenv("PATH", path_guardado.c_str(), 1), 0);
}

TEST(abre_documento, TheReplacementGetsTheVectorInUtf8) {
    std::vector<std::string> visto;
    os::fija_abridor([&](std::span<const std::string> a) {
        visto.assign(a.begin(), a.end());
        return 7;
    });
    EXPECT_EQ(os::abre_documento("/ayuda/Introducci\xf3n.html  "), 7);
    EXPECT_EQ(visto, (std::vector<std::string>{"xdg-open", "/ayuda/Introducci\xc3\xb3n.html"}));
    os::fija_abridor({});
}

// The run's lock file under a terminating signal, in a child process: SIGTERM ends the run and deletes
// it; a SIGHUP the run ignores (nohup) leaves the run and its lock as they were, let go later as usual.
TEST(cerrojo, ATerminatingSignalDeletesTheRunsLockFileAndAnIgnoredOneLeavesIt) {
    const prueba::CarpetaTemporal carpeta;
    for (const int senal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(senal);
        const fs::path archivo = carpeta.ruta() / ("salidas" + std::to_string(senal) + ".lock");
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            if (senal == SIGHUP) signal(SIGHUP, SIG_IGN);
            std::string otro;
            if (os::toma_cerrojo(archivo.string(), "prueba", otro) != 0) _exit(3);
            raise(senal);
            const bool sigue = fs::exists(archivo);
            os::suelta_cerrojo();
            _exit(sigue && !fs::exists(archivo) ? 0 : 4);
        }
        int estado = 0;
        waitpid(hijo, &estado, 0);
        if (senal == SIGTERM) {
            ASSERT_TRUE(WIFSIGNALED(estado));
            EXPECT_EQ(WTERMSIG(estado), SIGTERM);
        } else {
            ASSERT_TRUE(WIFEXITED(estado));
            EXPECT_EQ(WEXITSTATUS(estado), 0);
        }
        EXPECT_FALSE(fs::exists(archivo));
    }
}

// A child made by fork while the run holds its lock (as the document opener's watcher is) inherits the
// signal handler: a SIGTERM that ends the child leaves the run's lock file, which only its holder deletes.
// Before, the child's handler deleted it, and a second run could then write the same outputs at once.
TEST(cerrojo, OnlyTheProcessThatHoldsTheLockDeletesItOnASignal) {
    const prueba::CarpetaTemporal carpeta;
    const fs::path archivo = carpeta.ruta() / "salidas.lock";
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        std::string otro;
        if (os::toma_cerrojo(archivo.string(), "prueba", otro) != 0) _exit(3);
        const pid_t vigia = fork();
        if (vigia == 0) {
            raise(SIGTERM);
            _exit(5);
        }
        int estado_vigia = 0;
        waitpid(vigia, &estado_vigia, 0);
        if (!WIFSIGNALED(estado_vigia)) _exit(6);
        const bool sigue = fs::exists(archivo);
        os::suelta_cerrojo();
        _exit(sigue && !fs::exists(archivo) ? 0 : 4);
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
}

// A run in a child process: it names its own folder in `madre` (showing the process number `numero`, or
// its own when 0; in a process namespace of its own when `espacio_propio`, where it is process 1), writes a
// job file in it, sends the folder's path on a pipe and waits until its pipe of orders gives a byte.
struct Corrida {
    pid_t pid = -1;
    int ordenes = -1;
    fs::path carpeta;
};
Corrida arranca_corrida(const std::string& madre, long numero, bool espacio_propio) {
    std::array<int, 2> hecho{}, ordenes{};
    EXPECT_EQ(pipe(hecho.data()), 0);
    EXPECT_EQ(pipe(ordenes.data()), 0);
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(hecho[0]);
        close(ordenes[1]);
        if (espacio_propio) prueba::pasa_a_espacio_propio();
        const std::string propia =
            numero == 0 ? os::carpeta_propia(madre) : os::carpeta_propia(madre, numero);
        std::ofstream(propia + "TOEFIERI.") << "matrices " << getpid();
        static_cast<void>(write(hecho[1], propia.data(), propia.size()));
        close(hecho[1]);
        char c = 0;
        static_cast<void>(read(ordenes[0], &c, 1));
        os::suelta_carpeta_propia();
        _exit(0);
    }
    close(hecho[1]);
    close(ordenes[0]);
    std::string ruta(4096, '\0');
    const ssize_t n = read(hecho[0], ruta.data(), ruta.size());
    ruta.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    if (ruta.ends_with('/')) ruta.pop_back();
    close(hecho[0]);
    return Corrida{hijo, ordenes[1], fs::path(ruta)};
}

// A run let go: its pipe of orders gives a byte; its exit status.
int termina_corrida(const Corrida& c) {
    const char uno = 1;
    static_cast<void>(write(c.ordenes, &uno, 1));
    close(c.ordenes);
    int estado = 0;
    waitpid(c.pid, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// A run killed by SIGKILL leaves its own folder of job files behind; the next run that names its own
// folder removes it, and leaves alone the folder of a run still alive and folders its runs did not make
// (named by a process number or not).
TEST(carpeta_propia, RemovesTheFoldersOfEndedRunsOnly) {
    prueba::reinicia_todo();
    const prueba::CarpetaTemporal carpeta;
    const std::string madre = carpeta.ruta().string() + "/Temporales/";
    const Corrida muerta = arranca_corrida(madre, 0, false);
    const Corrida viva = arranca_corrida(madre, 0, false);
    ASSERT_GT(muerta.pid, 0);
    ASSERT_GT(viva.pid, 0);
    ASSERT_EQ(kill(muerta.pid, SIGKILL), 0);
    int estado = 0;
    ASSERT_EQ(waitpid(muerta.pid, &estado, 0), muerta.pid);
    close(muerta.ordenes);
    ASSERT_TRUE(fs::exists(muerta.carpeta / "TOEFIERI.")) << "the killed run left its folder";
    fs::create_directories(fs::path(madre) / "1");
    fs::create_directories(fs::path(madre) / "otra");
    const std::string propia = os::carpeta_propia(madre);
    EXPECT_TRUE(propia.starts_with(madre + std::to_string(getpid()) + "-")) << propia;
    EXPECT_TRUE(fs::is_directory(propia));
    EXPECT_FALSE(fs::exists(muerta.carpeta));
    EXPECT_TRUE(fs::exists(viva.carpeta / "TOEFIERI."));
    EXPECT_TRUE(fs::exists(fs::path(madre) / "1"));
    EXPECT_TRUE(fs::exists(fs::path(madre) / "otra"));
    os::suelta_carpeta_propia();
    EXPECT_FALSE(fs::exists(propia));
    EXPECT_EQ(termina_corrida(viva), 0);
    EXPECT_FALSE(fs::exists(viva.carpeta)) << "a run ended in order removes its own folder";
}

// Runs that see the same process number (two containers' runs are each process 1) have folders of their
// own: two live runs and a third named after them each keep their job file. Once in process namespaces of
// their own (where the test runs as root, which may make them), once with the number given to the
// folder's naming, where the first run is killed before the third is named: the third removes the killed
// run's folder, never the live one's, and keeps its own. Before, every run of number 1 used
// Temporales/1/, and each new one removed the folder of the one before.
TEST(carpeta_propia, RunsOfOneProcessNumberNeverShareAFolder) {
    for (const bool espacio_propio : {true, false}) {
        SCOPED_TRACE(espacio_propio ? "process namespaces" : "number given");
        if (espacio_propio && geteuid() != 0) {
            std::cout << "[ SKIPPED  ] process namespaces: only root may make them\n";
            continue;
        }
        prueba::reinicia_todo();
        const prueba::CarpetaTemporal carpeta;
        const std::string madre = carpeta.ruta().string() + "/Temporales/";
        const long numero = espacio_propio ? 0 : 1;
        const Corrida a = arranca_corrida(madre, numero, espacio_propio);
        const Corrida b = arranca_corrida(madre, numero, espacio_propio);
        ASSERT_TRUE(a.carpeta.filename().string().starts_with("1")) << a.carpeta;
        ASSERT_TRUE(b.carpeta.filename().string().starts_with("1")) << b.carpeta;
        EXPECT_NE(a.carpeta, b.carpeta);
        EXPECT_TRUE(fs::exists(a.carpeta / "TOEFIERI."));
        EXPECT_TRUE(fs::exists(b.carpeta / "TOEFIERI."));
        if (!espacio_propio) {
            ASSERT_EQ(kill(a.pid, SIGKILL), 0);
            ASSERT_EQ(waitpid(a.pid, nullptr, 0), a.pid);
        }
        const Corrida c = arranca_corrida(madre, numero, espacio_propio);
        EXPECT_NE(c.carpeta, a.carpeta);
        EXPECT_NE(c.carpeta, b.carpeta);
        EXPECT_TRUE(fs::exists(c.carpeta / "TOEFIERI."));
        EXPECT_TRUE(fs::exists(b.carpeta / "TOEFIERI."));
        EXPECT_EQ(fs::exists(a.carpeta), espacio_propio) << "only a killed run's folder is removed";
        if (espacio_propio) {
            EXPECT_EQ(termina_corrida(a), 0);
        } else {
            close(a.ordenes);
        }
        EXPECT_EQ(termina_corrida(b), 0);
        EXPECT_EQ(termina_corrida(c), 0);
        EXPECT_TRUE(fs::is_empty(madre));
    }
}

}  // namespace
