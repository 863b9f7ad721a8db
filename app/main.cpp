// app/main.cpp: the program's entry point; everything happens in ProgramaPrincipal. The process then ends
// at once: the files are written out and closed first, and the memory of the store, the model, the
// results and the display is left to the system whole instead of freed piece by piece (seconds on a
// large model). Under the sanitizers the program ends normally, so that its leaks are still checked.
#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "platform/fileio/fileio.h"

int main(int argc, char** argv) {
    const int estado = app::ProgramaPrincipal(argc, argv);
#if defined(__SANITIZE_ADDRESS__)
    return estado;
#else
    fileio::cierra_todo();
    std::fflush(nullptr);
    std::_Exit(estado);
#endif
}
