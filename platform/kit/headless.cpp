// platform/kit/headless.cpp: the headless backend: it shows nothing, never blocks and records what it
// would have shown, for tests and batch runs. Boxes are answered with their default button and, with
// the echo on, printed to the standard error in UTF-8 (the batch run's console is its only screen).
// Calls fileio::a_utf8 for the echo.
#include <iostream>
#include <map>
#include <string>

#include "platform/fileio/fileio.h"
#include "platform/kit/internal.h"
#include "platform/kit/kit.h"

namespace kit::sin_pantalla {

namespace {

constexpr int kAnchoPantalla = 1920;  // pixels: the screen a batch run pretends to have

struct Registro {
    std::vector<Caja> cajas;
    std::map<int, std::string> paneles;  // panel number -> text
    std::vector<int> partes;
    int pitidos = 0;
    bool eco = false;
};
Registro registro;

// The box as the console shows it: the title between rules, then its lines (CR LF made line ends).
void imprime_caja(const Caja& caja) {
    std::string texto = caja.texto;
    for (std::size_t i = texto.find("\r\n"); i != std::string::npos; i = texto.find("\r\n", i))
        texto.replace(i, 2, "\n");
    std::cerr << "== " << fileio::a_utf8(caja.titulo) << " ==\n" << fileio::a_utf8(texto) << '\n';
}

int caja_mensaje(int botones, int icono, int defecto, std::string_view texto, std::string_view titulo) {
    registro.cajas.push_back({botones, icono, defecto, std::string(texto), std::string(titulo)});
    if (registro.eco) imprime_caja(registro.cajas.back());
    return defecto;
}

void barra_estado_texto(int panel, std::string_view texto) { registro.paneles[panel] = texto; }

void barra_estado_partes(std::span<const int> anchos, int /*estilo*/) {
    registro.partes.assign(anchos.begin(), anchos.end());
}

int ancho_pantalla() { return kAnchoPantalla; }

void pitido() { ++registro.pitidos; }

}  // namespace

const Operaciones operaciones{caja_mensaje, barra_estado_texto, barra_estado_partes, ancho_pantalla, pitido};

const std::vector<Caja>& cajas() { return registro.cajas; }

std::string texto_panel(int panel) {
    const auto p = registro.paneles.find(panel);
    return p == registro.paneles.end() ? std::string() : p->second;
}

const std::vector<int>& partes() { return registro.partes; }

int pitidos() { return registro.pitidos; }

void reinicia() { registro = {}; }

void eco(bool activo) { registro.eco = activo; }

}  // namespace kit::sin_pantalla
