// tests/analysis/blas_test.cpp: the engine's BLAS. The four routines give the hand-computed values with the
// system's library and with the reference BLAS put in its place (LD_LIBRARY_PATH, in a child process of
// this test program), and the library in use is the one put there; a library without one of the routines
// is named with it. Under a short address space (a child,
// where the limit stays) the first call is not made until there is room for it, and a computation gets
// the threads whose work memory the room leaves, made before it runs. The library's own threads.
#include "analysis/blas.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "analysis/blas_rutinas.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

namespace blas = analysis::blas;
namespace fs = std::filesystem;

// The reference BLAS of Debian (package libblas3), a provider that is not OpenBLAS.
constexpr const char* kReferencia = "/usr/lib/x86_64-linux-gnu/blas";

// The address space the process has mapped, bytes.
std::int64_t espacio_usado() {
    std::int64_t paginas = 0;
    std::ifstream("/proc/self/statm") >> paginas;
    return paginas * sysconf(_SC_PAGESIZE);
}

// The values of the four routines on small data, one per line after the library's file.
std::string calcula() {
    std::ostringstream r;
    r << blas::biblioteca() << '\n';
    // A = [1 2; 3 4] column-major; A A^T = [5 11; 11 25]
    const std::array<double, 4> a = {1.0, 3.0, 2.0, 4.0};
    std::array<double, 4> c{};
    blas::dgemm(CblasNoTrans, CblasTrans, 2, 2, 2, 1.0, a.data(), 2, a.data(), 2, 0.0, c.data(), 2);
    // L = [1 0 0; 2 1 0; 0 3 1] as a unit lower band of width 1: L x = (1, 4, 10) gives x = (1, 2, 4);
    // L^T y = (1, 4, 10) gives y3 = 10, y2 = 4 - 30 = -26, y1 = 1 + 52 = 53
    const std::array<double, 6> banda = {1.0, 2.0, 1.0, 3.0, 1.0, 0.0};
    std::array<double, 3> x = {1.0, 4.0, 10.0};
    blas::dtbsv(CblasLower, CblasNoTrans, CblasUnit, 3, 1, banda.data(), 2, x.data(), 1);
    std::array<double, 3> y = {1.0, 4.0, 10.0};
    blas::dtbsv(CblasLower, CblasTrans, CblasUnit, 3, 1, banda.data(), 2, y.data(), 1);
    // 2 (1, 2, 4) + (53, -26, 10) = (55, -22, 18); (1, 2, 4) . (53, -26, 10) = 53 - 52 + 40 = 41
    std::array<double, 3> z = y;
    blas::daxpy(3, 2.0, x.data(), 1, z.data(), 1);
    const double p = blas::ddot(3, x.data(), 1, y.data(), 1);
    for (double v : c) r << v << ' ';
    for (double v : x) r << v << ' ';
    for (double v : y) r << v << ' ';
    for (double v : z) r << v << ' ';
    r << p << '\n';
    return r.str();
}

// The child's part: run by the tests below in a new process of this program, which names the file that
// receives the values, or (PONTREK_PRUEBA_BLAS_FALTA) the threads a computation gets and the two lines of
// its message.
TEST(blas, ValuesOfTheChildProcess) {
    const char* destino = std::getenv("PONTREK_PRUEBA_BLAS");
    if (destino == nullptr) GTEST_SKIP() << "run by the tests of the providers";
    if (std::getenv("PONTREK_PRUEBA_BLAS_FALTA") == nullptr) {
        std::ofstream(destino) << calcula();
        return;
    }
    prueba::reinicia_todo();
    const store::ErroresContenidos sin_irrecuperable;
    const int hilos = blas::hilos_con_memoria(2, "   No hay memoria para triangularizar", "MTRIAN");
    const auto& l = store::texto_mensajes.lineas;
    std::ofstream(destino) << hilos << '\n'
                           << store::recorta(l[2].vista()) << '\n'
                           << store::recorta(l[3].vista()) << '\n';
}

// The child's part of the test below: OPENBLAS_NUM_THREADS as the program found it in main, then once the
// library is loaded, and the process's threads then, written to the file named.
TEST(blas, EnvironmentOfTheChildProcess) {
    const char* destino = std::getenv("PONTREK_PRUEBA_BLAS_ENTORNO");
    if (destino == nullptr) GTEST_SKIP() << "run by the test of the library's threads";
    const auto valor = [] {
        const char* v = std::getenv("OPENBLAS_NUM_THREADS");
        return std::string(v != nullptr ? v : "(ninguno)");
    };
    const std::string al_empezar = valor();
    blas::inicia();
    const auto hilos = std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator());
    std::ofstream(destino) << al_empezar << ' ' << valor() << ' ' << hilos << '\n';
}

// The library's own threads are kept off the way its documentation allows, with nothing run before main:
// the program finds its environment as it was given, and once the library is loaded OPENBLAS_NUM_THREADS
// is 1 and the process has one thread (no pool of the library); a value the user gave is kept, and the
// library starts the pool it asks for (3 threads). Before, an entry run before main set the variable in
// place (or started the program again with it), over the user's value.
TEST(blas, TheLibrarysThreadsAreOffUnlessTheUserSetsThem) {
    prueba::reinicia_todo();
    const prueba::CarpetaTemporal carpeta;
    const fs::path destino = carpeta.ruta() / "entorno.txt";
    const std::string variable = "PONTREK_PRUEBA_BLAS_ENTORNO=" + destino.string();
    struct Caso {
        const char* del_usuario;  // the user's OPENBLAS_NUM_THREADS entry, or none
        const char* esperado;
    };
    const Caso casos[] = {{nullptr, "(ninguno) 1 1\n"}, {"OPENBLAS_NUM_THREADS=3", "3 3 3\n"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        std::vector<char*> entorno = {const_cast<char*>(variable.c_str())};
        if (c.del_usuario != nullptr) entorno.push_back(const_cast<char*>(c.del_usuario));
        entorno.push_back(nullptr);
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            char nombre[] = "blas_hijo";
            char filtro[] = "--gtest_filter=blas.EnvironmentOfTheChildProcess";
            char* argv[] = {nombre, filtro, nullptr};
            execve("/proc/self/exe", argv, entorno.data());
            _exit(98);
        }
        int estado = 0;
        waitpid(hijo, &estado, 0);
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
        EXPECT_EQ(prueba::lee_bytes(destino), c.esperado);
    }
}

TEST(blas, TheRoutinesGiveTheSameValuesOnAnyProvider) {
    prueba::reinicia_todo();
    ASSERT_TRUE(fs::exists(fs::path(kReferencia) / "libblas.so.3"))
        << "the package libblas3 is not installed";
    const std::string esperado = "5 11 11 25 1 2 4 53 -26 10 55 -22 18 41\n";
    const prueba::CarpetaTemporal carpeta;
    // the system's library, then the reference BLAS put in its place
    for (const char* biblioteca : {"", kReferencia}) {
        SCOPED_TRACE(biblioteca);
        const fs::path destino = carpeta.ruta() / "valores.txt";
        std::error_code ec;
        fs::remove(destino, ec);
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            setenv("PONTREK_PRUEBA_BLAS", destino.c_str(), 1);
            if (*biblioteca != '\0') setenv("LD_LIBRARY_PATH", biblioteca, 1);
            execl("/proc/self/exe", "blas_hijo", "--gtest_filter=blas.ValuesOfTheChildProcess",
                  static_cast<char*>(nullptr));
            _exit(98);
        }
        int estado = 0;
        waitpid(hijo, &estado, 0);
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
        std::istringstream leido(prueba::lee_bytes(destino));
        std::string archivo;
        std::getline(leido, archivo);
        std::string valores;
        std::getline(leido, valores);
        EXPECT_EQ(valores + "\n", esperado);
        ASSERT_FALSE(archivo.empty());
        if (*biblioteca != '\0') {
            EXPECT_EQ(fs::canonical(archivo).parent_path(), fs::canonical(biblioteca)) << archivo;
        } else {
            EXPECT_EQ(fs::canonical(archivo), fs::canonical("/usr/lib/x86_64-linux-gnu/libblas.so.3"))
                << archivo;
        }
    }
}

TEST(blas, TheThreadsGetTheWorkMemoryTheAddressSpaceHasRoomFor) {
    if (prueba::con_sanitizador())
        GTEST_SKIP() << "AddressSanitizer's shadow leaves no room for an address-space limit";
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        alarm(30);  // a wait for ever ends the child by a signal, which the parent reports
        // {work memory measured with 64 MB of room (-1: no first call), the same with room for the first
        //  call, threads of 5 asked given with room for two more threads' work memory (and the threads'
        //  stacks), the calls of those threads at once that ended with no room left for more work memory}
        std::array<std::int64_t, 4> r{-2, -2, -2, -2};
        rlimit limite{};
        getrlimit(RLIMIT_AS, &limite);
        limite.rlim_cur = static_cast<rlim_t>(espacio_usado() + (std::int64_t{64} << 20));
        if (setrlimit(RLIMIT_AS, &limite) == 0) {
            blas::inicia();
            r[0] = blas::trabajo_por_hilo();
            limite.rlim_cur =
                static_cast<rlim_t>(espacio_usado() + blas::kPrimeraLlamada + (std::int64_t{16} << 20));
            if (setrlimit(RLIMIT_AS, &limite) == 0) {
                blas::inicia();
                r[1] = blas::trabajo_por_hilo();
                limite.rlim_cur = static_cast<rlim_t>(espacio_usado() + 5 * r[1] / 2 + 5 * blas::kPilaHilo);
                if (r[1] > 0 && setrlimit(RLIMIT_AS, &limite) == 0) r[2] = blas::hilos_con_memoria(5, "", "");
            }
        }
        // the computation's own memory takes the room that is left; its threads then call at once
        limite.rlim_cur = static_cast<rlim_t>(espacio_usado() + (std::int64_t{48} << 20));
        if (r[2] > 0 && setrlimit(RLIMIT_AS, &limite) == 0) {
            constexpr int kLado = 200;
            const auto n = static_cast<std::size_t>(r[2]);
            std::vector<double> a(kLado * kLado, 1.0), c(kLado * kLado * n, 0.0);
            std::latch juntos(r[2]);
            std::vector<std::thread> llamadas;
            for (std::size_t h = 0; h < n; ++h)
                llamadas.emplace_back([&, h] {
                    juntos.arrive_and_wait();
                    blas::dgemm(CblasNoTrans, CblasNoTrans, kLado, kLado, kLado, 1.0, a.data(), kLado,
                                a.data(), kLado, 0.0, c.data() + h * kLado * kLado, kLado);
                });
            for (std::thread& t : llamadas) t.join();
            r[3] = static_cast<std::int64_t>(std::count(c.begin(), c.end(), double{kLado}));
        }
        static_cast<void>(write(tubo[1], r.data(), sizeof r));
        _exit(0);
    }
    close(tubo[1]);
    std::array<std::int64_t, 4> r{-3, -3, -3, -3};
    const ssize_t leidos = read(tubo[0], r.data(), sizeof r);
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    ASSERT_TRUE(WIFEXITED(estado)) << "the child ended by signal " << WTERMSIG(estado);
    ASSERT_EQ(leidos, static_cast<ssize_t>(sizeof r));
    EXPECT_EQ(r[0], -1);
    ASSERT_GE(r[1], 0);
    // the library loaded here maps work memory (OpenBLAS); one thread has it from the first call, the room
    // gives two more (the calls that map theirs may not meet in time on a busy machine: then one more at
    // least); their calls at once need no more and give A A = 200 in every entry (A all ones)
    if (r[1] > 0) {
        EXPECT_GE(r[2], 2);
        EXPECT_LE(r[2], 3);
        EXPECT_EQ(r[3], r[2] * 200 * 200);
    }
}

// A library behind libblas.so.3 that lacks cblas_dtbsv (built here from three empty routines): a computation
// gets no thread, and its message names the library's file and the routine, not a shortage of memory.
TEST(blas, ALibraryWithoutARoutineIsNamed) {
    prueba::reinicia_todo();
    const prueba::CarpetaTemporal carpeta;
    const fs::path fuente = carpeta.ruta() / "incompleta.c";
    std::ofstream(fuente)
        << "void cblas_dgemm(void) {}\nvoid cblas_daxpy(void) {}\ndouble cblas_ddot(void) { return 0; }\n";
    const fs::path biblioteca = carpeta.ruta() / "libblas.so.3";
    ASSERT_EQ(std::system(("cc -shared -fPIC -Wl,-soname,libblas.so.3 -o '" + biblioteca.string() + "' '" +
                           fuente.string() + "'")
                              .c_str()),
              0);
    const fs::path destino = carpeta.ruta() / "lineas.txt";
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        setenv("PONTREK_PRUEBA_BLAS", destino.c_str(), 1);
        setenv("PONTREK_PRUEBA_BLAS_FALTA", "1", 1);
        setenv("LD_LIBRARY_PATH", carpeta.ruta().c_str(), 1);
        execl("/proc/self/exe", "blas_hijo", "--gtest_filter=blas.ValuesOfTheChildProcess",
              static_cast<char*>(nullptr));
        _exit(98);
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    std::istringstream leido(prueba::lee_bytes(destino));
    std::string hilos, linea2, linea3;
    std::getline(leido, hilos);
    std::getline(leido, linea2);
    std::getline(leido, linea3);
    EXPECT_EQ(hilos, "0");
    EXPECT_EQ(linea2, "   La biblioteca BLAS " + biblioteca.string());
    EXPECT_EQ(linea3, "   no tiene la rutina cblas_dtbsv");
}

}  // namespace
