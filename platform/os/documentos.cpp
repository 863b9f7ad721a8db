// platform/os/documentos.cpp: opens a document with the desktop's program for its kind (xdg-open). The
// program is started with an argument vector, never through a shell, so that no character of a name
// can become a command; it runs on its own, and this program waits a short while (kEsperaAbridor) for
// its answer: an opener that ends at once with a failure ("no method available": no program opens the
// kind) is reported. One that has not answered by then is watched through its pipe: the frame's event
// loop asks for the openers that failed since (abridores_fallidos), however late they answer. Called by
// the frame's help commands and its timer; tests replace the start (fija_abridor) and read the vector
// they get.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/os/os.h"

namespace os {

namespace {

std::function<int(std::span<const std::string>)> abridor_sustituto;

// An opener that had not answered at the end of the wait: the read end of its watcher's pipe and the
// document it was asked to open. The pipe is closed when the answer is read.
struct AbridorPendiente {
    int tubo = -1;
    std::string ruta;  // Windows-1252, as given to abre_documento
};
std::vector<AbridorPendiente> abridores_pendientes;

// Reads the watcher's byte from the pipe once it can be read: 0 the opener ended well, 1 it failed (or the
// watcher ended without a word).
char respuesta(int tubo) {
    char fallo = 0;
    ssize_t leidos = 0;
    do {
        leidos = read(tubo, &fallo, 1);
    } while (leidos < 0 && errno == EINTR);
    return leidos == 1 ? fallo : char{1};
}

// How long the opener's answer is waited for: an opener that cannot show the document ends within it,
// one that shows it may stay (a browser run in the foreground) and is let be.
constexpr std::chrono::milliseconds kEsperaAbridor{3000};

// Starts the program of argumentos[0] with the vector, detached: a first child starts a watcher and ends
// at once, so the watcher is no child of ours and leaves nothing to reap; the watcher starts the program,
// waits for it and writes one byte to a pipe: 0 it ended with status 0, 1 it failed (not started, ended
// with another status or by a signal). The byte is waited for up to kEsperaAbridor; after it the pipe is
// kept among the pending openers (abridores_fallidos reads it later).
//   ruta [in] the document, as the caller named it (for the late report)
// Returns: 0 started, and it ended well or is still running at the end of the wait; 1 the first child
// could not be made, or the program could not be started or ended with a failure within the wait.
int arranca_separado(std::span<const std::string> argumentos, std::string_view ruta) {
    std::vector<char*> argv;
    argv.reserve(argumentos.size() + 1);
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) return 1;
    const pid_t hijo = fork();
    if (hijo < 0) {
        close(tubo[0]);
        close(tubo[1]);
        return 1;
    }
    if (hijo == 0) {
        // Only async-signal-safe calls here.
        const pid_t vigia = fork();
        if (vigia == 0) {
            // The watcher outlives the wait: it keeps no file of ours open (an output lock would stay
            // held), the pipe's end excepted.
            close_range(3, static_cast<unsigned>(tubo[1]) - 1, 0);
            close_range(static_cast<unsigned>(tubo[1]) + 1, ~0U, 0);
            char fallo = 1;
            const pid_t abridor = fork();
            if (abridor == 0) {
                execvp(argv[0], argv.data());
                _exit(127);
            }
            int estado = 0;
            pid_t r = -1;
            while (abridor > 0 && (r = waitpid(abridor, &estado, 0)) < 0 && errno == EINTR) {
            }
            if (r == abridor && WIFEXITED(estado) && WEXITSTATUS(estado) == 0) fallo = 0;
            static_cast<void>(write(tubo[1], &fallo, 1));  // after the wait no one reads: SIGPIPE ends it
            _exit(0);
        }
        _exit(vigia < 0 ? 1 : 0);
    }
    close(tubo[1]);
    int estado = 0;
    while (waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        close(tubo[0]);
        return 1;
    }
    pollfd espera{tubo[0], POLLIN, 0};
    const auto limite = std::chrono::steady_clock::now() + kEsperaAbridor;
    for (;;) {
        const auto queda =
            std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
        const int r = poll(&espera, 1, static_cast<int>(std::max<std::int64_t>(queda.count(), 0)));
        if (r < 0 && errno == EINTR) continue;
        if (r == 0) break;  // no answer yet: watched from now on
        const char fallo = respuesta(tubo[0]);
        close(tubo[0]);
        return fallo != 0 ? 1 : 0;
    }
    abridores_pendientes.push_back({tubo[0], std::string(ruta)});
    return 0;
}

}  // namespace

// abre_documento: the desktop's opener (xdg-open) with the document's path as its one argument.
//   ruta [in] path of the document (Windows-1252; trailing blanks dropped; given in UTF-8)
// Returns: 0 the opener started and did not fail within the wait; 1 it could not be started (no such
//          program, no process left) or it ended with a failure within the wait (no program opens the
//          document's kind).
// Notes:   an opener that fails after the wait is the desktop's to report.
int abre_documento(std::string_view ruta) {
    const std::size_t fin = ruta.find_last_not_of(' ');
    const std::string_view documento = ruta.substr(0, fin == std::string_view::npos ? 0 : fin + 1);
    const std::vector<std::string> argumentos{std::string(kAbridorDocumentos), fileio::a_utf8(documento)};
    return abridor_sustituto ? abridor_sustituto(argumentos) : arranca_separado(argumentos, documento);
}

// abridores_fallidos: the documents whose opener answered a failure after abre_documento's wait, since the
// last call, in the order they were opened; never waits. The openers that answered are forgotten, those
// still running stay watched.
std::vector<std::string> abridores_fallidos() {
    std::vector<std::string> fallidos;
    std::erase_if(abridores_pendientes, [&](AbridorPendiente& a) {
        pollfd espera{a.tubo, POLLIN, 0};
        int r = 0;
        while ((r = poll(&espera, 1, 0)) < 0 && errno == EINTR) {
        }
        if (r == 0) return false;
        if (respuesta(a.tubo) != 0) fallidos.push_back(std::move(a.ruta));
        close(a.tubo);
        return true;
    });
    return fallidos;
}

void fija_abridor(std::function<int(std::span<const std::string>)> abridor) {
    abridor_sustituto = std::move(abridor);
}

}  // namespace os
