// app/main.cpp: the program's entry point.
// With no display the kit runs headless: the program starts, initialises the store and its services,
// and shuts down through the normal path. Loading and analysing a model come with the model reader.
#include <cstdlib>

#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "store/store.h"

int main() {
    kit::inicia(std::getenv("DISPLAY") ? kit::Backend::ventanas : kit::Backend::sin_pantalla);
    store::INICMD();
    fileio::cierra_todo();
    return EXIT_SUCCESS;
}
