// tests/analysis/blas_test.cpp: the work memory of BLAS under a short address space. In a child process
// (the limit stays there): each buffer takes the room prepara checks for (measured in the process's
// mappings); with room for two more buffers, a team that asks four more gets two, and asking again
// returns at once with what is there (OpenBLAS never waits for a buffer it cannot map).
#include "analysis/blas.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <fstream>

#include "tests/support/soporte.h"

namespace {

namespace blas = analysis::blas;

// The address space the process has mapped, bytes.
std::int64_t espacio_usado() {
    std::int64_t paginas = 0;
    std::ifstream("/proc/self/statm") >> paginas;
    return paginas * sysconf(_SC_PAGESIZE);
}

TEST(blas, TheThreadsGetTheWorkBuffersTheAddressSpaceHasRoomFor) {
    if (prueba::con_sanitizador())
        GTEST_SKIP() << "AddressSanitizer's shadow leaves no room for an address-space limit";
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        alarm(30);  // a wait for ever ends the child by a signal, which the parent reports
        // {threads of the first call, room of one new buffer, threads given with room for two more of the
        //  four asked, the same asked again, buffers in the end - buffers before}
        std::array<std::int64_t, 5> r{};
        r[0] = blas::prepara(1);
        const int antes = blas::buferes();
        const std::int64_t antes_de_uno = espacio_usado();
        static_cast<void>(blas::prepara(antes + 1));
        r[1] = espacio_usado() - antes_de_uno;
        rlimit limite{};
        getrlimit(RLIMIT_AS, &limite);
        limite.rlim_cur = static_cast<rlim_t>(espacio_usado() + 5 * blas::kBytesBufer / 2);
        if (setrlimit(RLIMIT_AS, &limite) == 0) {
            r[2] = blas::prepara(antes + 5) - (antes + 1);
            r[3] = blas::prepara(antes + 5) - (antes + 1);
            r[4] = blas::buferes() - antes;
        }
        static_cast<void>(write(tubo[1], r.data(), sizeof r));
        _exit(0);
    }
    close(tubo[1]);
    std::array<std::int64_t, 5> r{-1, -1, -1, -1, -1};
    const ssize_t leidos = read(tubo[0], r.data(), sizeof r);
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    ASSERT_TRUE(WIFEXITED(estado)) << "the child ended by signal " << WTERMSIG(estado);
    ASSERT_EQ(leidos, static_cast<ssize_t>(sizeof r));
    EXPECT_EQ(r[0], 1);
    // OpenBLAS maps 128 MB for a buffer (its build's BUFFER_SIZE); the check maps the same room (the rest of
    // the process's mappings moves by a few pages meanwhile)
    EXPECT_NEAR(static_cast<double>(r[1]), static_cast<double>(blas::kBytesBufer), 1 << 20);
    EXPECT_EQ(r[2], 2);
    EXPECT_EQ(r[3], 2);
    EXPECT_EQ(r[4], 3);
}

}  // namespace
