// platform/os/documentos.cpp: opens a document with the desktop's program for its kind (xdg-open). The
// program is started with an argument vector, never through a shell, so that no character of a name
// can become a command; it runs on its own and this program does not wait for it. Called by the
// frame's help commands; tests replace the start (fija_abridor) and read the vector they get.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/os/os.h"

namespace os {

namespace {

std::function<int(std::span<const std::string>)> abridor_sustituto;

// Starts the program of argumentos[0] with the vector, detached: a first child starts a second one and
// ends at once, so the second is no child of ours and leaves nothing to reap. 0 started, 1 the first
// child could not be made or the program could not be started.
int arranca_separado(std::span<const std::string> argumentos) {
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
        // Only async-signal-safe calls here. The grandchild's failed exec writes one byte to the pipe;
        // a successful one closes it (O_CLOEXEC).
        const pid_t nieto = fork();
        if (nieto == 0) {
            close(tubo[0]);
            execvp(argv[0], argv.data());
            const char fallo = 1;
            static_cast<void>(write(tubo[1], &fallo, 1));
            _exit(127);
        }
        _exit(nieto < 0 ? 1 : 0);
    }
    close(tubo[1]);
    int estado = 0;
    while (waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
    }
    char fallo = 0;
    ssize_t leidos = 0;
    do {
        leidos = read(tubo[0], &fallo, 1);
    } while (leidos < 0 && errno == EINTR);
    close(tubo[0]);
    const bool arrancado = WIFEXITED(estado) && WEXITSTATUS(estado) == 0 && leidos == 0;
    return arrancado ? 0 : 1;
}

}  // namespace

// abre_documento: the desktop's opener (xdg-open) with the document's path as its one argument.
//   ruta [in] path of the document (Windows-1252; trailing blanks dropped; given in UTF-8)
// Returns: 0 the opener started; 1 it could not be started (no such program, no process left).
// Notes:   the opener's own failure to show the document (no viewer for the kind) is the desktop's to
//          report; it is not waited for.
int abre_documento(std::string_view ruta) {
    const std::size_t fin = ruta.find_last_not_of(' ');
    const std::vector<std::string> argumentos{
        std::string(kAbridorDocumentos),
        fileio::a_utf8(ruta.substr(0, fin == std::string_view::npos ? 0 : fin + 1))};
    return abridor_sustituto ? abridor_sustituto(argumentos) : arranca_separado(argumentos);
}

void fija_abridor(std::function<int(std::span<const std::string>)> abridor) {
    abridor_sustituto = std::move(abridor);
}

}  // namespace os
