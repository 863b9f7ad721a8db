// tests/support/hijo_en_espera.h: a child process that makes its files, says so, and waits to be told to
// end or to be killed: the other process a test needs beside it (a writer killed mid-write, a run that
// dies holding its folder).
#pragma once

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>

namespace prueba {

// A child started by arranca_hijo_en_espera: its process and the pipe that tells it to end.
struct HijoEnEspera {
    pid_t pid = -1;    // -1: fork failed (the test has failed)
    int ordenes = -1;  // a byte written here ends its wait; close it when done
};

// Forks a child that runs cuerpo(listo): cuerpo makes what it must, then calls listo(), which tells the
// parent and waits until the parent writes a byte to `ordenes` (or closes it, or kills the child); what
// cuerpo does after listo() runs then, and the child ends with status 0. Returns once the child has
// called listo(), or has ended without it (the test has failed).
inline HijoEnEspera arranca_hijo_en_espera(
    const std::function<void(const std::function<void()>& listo)>& cuerpo) {
    std::array<int, 2> hecho{}, ordenes{};
    EXPECT_EQ(pipe(hecho.data()), 0);
    EXPECT_EQ(pipe(ordenes.data()), 0);
    const pid_t hijo = fork();
    if (hijo == 0) {
        cuerpo([&] {
            char c = 1;
            static_cast<void>(write(hecho[1], &c, 1));
            static_cast<void>(read(ordenes[0], &c, 1));
        });
        _exit(0);
    }
    // the parent's end closed first: a child that ends before listo() ends the read too (a failed test,
    // not a wait without end)
    close(hecho[1]);
    char c = 0;
    EXPECT_EQ(read(hecho[0], &c, 1), 1);
    close(hecho[0]);
    close(ordenes[0]);
    return HijoEnEspera{hijo, ordenes[1]};
}

// Makes the calling child process 1 of a process namespace of its own (root only): the child forks that
// process 1 and, in its own place, waits for it and ends with its status (90: no namespace could be made,
// 91: process 1 ended by a signal). Returns in process 1.
inline void pasa_a_espacio_propio() {
    if (unshare(CLONE_NEWPID) != 0) _exit(90);
    const pid_t primero = fork();
    if (primero != 0) {
        int estado = 0;
        waitpid(primero, &estado, 0);
        _exit(WIFEXITED(estado) ? WEXITSTATUS(estado) : 91);
    }
}

}  // namespace prueba
