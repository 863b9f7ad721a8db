// platform/kit/mensajes.cpp: the message loop's side of the kit: the blocking wait and the
// non-blocking read (messages of disabled kinds are dropped here, open popups close with every message),
// the enabling of kinds, the timers, and the busy scope of long computations. Called by the program's
// loops and pump; calls the backend's siguiente_mensaje. Touches Estado::tipos, temporizadores,
// permitidas, ocupado and VentanaViva::emergente.
#include <algorithm>

#include "platform/kit/internal.h"

namespace kit {

namespace {

constexpr int kTemporizadores = 9;  // timer numbers 1..9

void cierra_emergentes() {
    for (auto& [ventana, v] : estado_kit.ventanas) v.emergente = 0;
}

bool tipo_valido(int tipo) { return tipo >= 1 && tipo <= kTiposMensaje; }

// The backend's next message of an enabled kind; 0 when none is waiting (esperar false).
int siguiente(Mensaje& mensaje, bool esperar) {
    for (;;) {
        mensaje = {};
        const int tipo = operaciones().siguiente_mensaje(mensaje, esperar);
        mensaje.tipo = tipo;
        if (tipo == 0) return 0;
        cierra_emergentes();
        if (tipo_valido(tipo) && estado_kit.tipos[static_cast<std::size_t>(tipo)]) return tipo;
    }
}

}  // namespace

// espera_mensaje = ESPERA MENSAJE: the next message of an enabled kind (the headless backend never
// blocks: its script, or its policy when the script has nothing to say, always gives one).
// Returns: the message's kind, 1..14.
int espera_mensaje(Mensaje& mensaje) { return siguiente(mensaje, true); }

// lee_mensaje = LEE MENSAJE: the next message already waiting, without waiting.
// Returns: its kind; 0 none is waiting (mensaje then holds no message).
int lee_mensaje(Mensaje& mensaje) { return siguiente(mensaje, false); }

void espera_actividad() { operaciones().espera_actividad(); }

void activa_tipo(int tipo, bool activo) {
    if (!tipo_valido(tipo) || tipo == kCierre) return;
    estado_kit.tipos[static_cast<std::size_t>(tipo)] = activo;
}

bool tipo_activo(int tipo) { return tipo_valido(tipo) && estado_kit.tipos[static_cast<std::size_t>(tipo)]; }

void inicia_temporizador(int intervalo_ms, int numero) {
    if (numero < 1 || numero > kTemporizadores || intervalo_ms < 1) return;
    estado_kit.temporizadores[static_cast<std::size_t>(numero)] = intervalo_ms;
    presenta({.clase = Clase::temporizador, .id = numero, .valor = intervalo_ms});
}

void para_temporizador(int numero) {
    if (!temporizador_activo(numero)) return;
    estado_kit.temporizadores[static_cast<std::size_t>(numero)] = 0;
    presenta({.clase = Clase::temporizador, .id = numero, .valor = 0});
}

bool temporizador_activo(int numero) {
    return numero >= 1 && numero <= kTemporizadores &&
           estado_kit.temporizadores[static_cast<std::size_t>(numero)] > 0;
}

// Ocupado: a busy scope. The first one greys every item but the commands allowed (the items keep their
// own states, shown again when the last scope ends).
Ocupado::Ocupado(std::span<const int> ordenes_permitidas) : anadidas_(ordenes_permitidas.size()) {
    estado_kit.permitidas.insert(estado_kit.permitidas.end(), ordenes_permitidas.begin(),
                                 ordenes_permitidas.end());
    if (estado_kit.ocupado++ == 0) presenta({.clase = Clase::ocupado, .valor = 1});
}

Ocupado::~Ocupado() {
    auto& p = estado_kit.permitidas;
    p.erase(p.end() - static_cast<std::ptrdiff_t>(std::min(anadidas_, p.size())), p.end());
    if (estado_kit.ocupado > 0 && --estado_kit.ocupado == 0) presenta({.clase = Clase::ocupado, .valor = 0});
}

bool ocupado() { return estado_kit.ocupado > 0; }

bool orden_permitida(int orden) {
    return estado_kit.ocupado == 0 || std::find(estado_kit.permitidas.begin(), estado_kit.permitidas.end(),
                                                orden) != estado_kit.permitidas.end();
}

}  // namespace kit
