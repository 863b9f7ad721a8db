// platform/kit/kit.cpp: the kit's entry points: the backend chosen at start-up and the dispatch of
// every call to that backend's table of operations (internal.h). Called by the store's services and
// the application frame; calls headless.cpp (and, when it comes, the real-window backend).
#include "platform/kit/kit.h"

#include "platform/kit/internal.h"

namespace kit {

namespace {

Backend backend_elegido = Backend::sin_pantalla;

// One table of operations per backend, in the order of Backend. Until the real-window backend is built,
// a run with windows records what it would show, as the headless backend does.
const Operaciones* const kOperaciones[] = {&sin_pantalla::operaciones, &sin_pantalla::operaciones};

const Operaciones& operaciones() { return *kOperaciones[static_cast<int>(backend_elegido)]; }

}  // namespace

void inicia(Backend backend) { backend_elegido = backend; }
Backend backend() { return backend_elegido; }

int caja_mensaje(int botones, int icono, int defecto, std::string_view texto, std::string_view titulo) {
    return operaciones().caja_mensaje(botones, icono, defecto, texto, titulo);
}
void barra_estado_texto(int panel, std::string_view texto) { operaciones().barra_estado_texto(panel, texto); }
void barra_estado_partes(std::span<const int> anchos, int estilo) {
    operaciones().barra_estado_partes(anchos, estilo);
}
int ancho_pantalla() { return operaciones().ancho_pantalla(); }
void pitido() { operaciones().pitido(); }

}  // namespace kit
