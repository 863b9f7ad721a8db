// platform/kit/headless.cpp: the headless backend's table of operations: it shows nothing and never
// blocks. Messages and modal dialogs come from the script (guion.cpp); boxes and the common dialogs take
// the script's answer or, without one, their default (boxes) or cancel (the others); every change is
// written to the transcript (transcripcion.cpp). Boxes are also kept for the tests and, with the echo
// on, printed to the standard error in UTF-8 (a batch run's console is its only screen). The screen is
// kAnchoPantalla x kAltoPantalla pixels. Calls fileio::a_utf8 for the echo.
#include <algorithm>
#include <charconv>
#include <iostream>

#include "platform/fileio/fileio.h"
#include "platform/kit/internal.h"

namespace kit::sin_pantalla {

namespace {

constexpr int kAnchoPantalla = 1920;  // pixels: the screen a batch run pretends to have
constexpr int kAltoPantalla = 1080;

struct Registro {
    std::vector<Caja> cajas;
    int pitidos = 0;
    bool eco = false;
};
Registro registro;

// The lines of a message text (CR LF between them) as the console shows them: UTF-8, one per line,
// trailing blanks dropped.
void imprime_lineas(std::string_view texto) {
    std::string salida;
    for (std::size_t i = 0;;) {
        const std::size_t j = texto.find("\r\n", i);
        std::string_view linea =
            texto.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i);
        while (!linea.empty() && linea.back() == ' ') linea.remove_suffix(1);
        salida += fileio::a_utf8(linea);
        salida += '\n';
        if (j == std::string_view::npos) break;
        i = j + 2;
    }
    std::cerr << salida << std::flush;
}

// The box as the console shows it: the title between rules, then its lines.
void imprime_caja(std::string_view titulo, std::string_view texto) {
    std::cerr << "== " << fileio::a_utf8(titulo) << " ==\n";
    imprime_lineas(texto);
}

// The position of the button an answer names in a button set (-1: the set has no such button).
int boton_de(int botones, std::string_view respuesta) {
    if (respuesta == "close") return 0;
    switch (botones) {
        case kBotonesAceptar:
            return respuesta == "ok" ? 1 : -1;
        case kBotonesAceptarCancelar:
            return respuesta == "ok" ? 1 : respuesta == "cancel" ? 2 : -1;
        case kBotonesSiNo:
            return respuesta == "yes" ? 1 : respuesta == "no" ? 2 : -1;
        case kBotonesSiNoCancelar:
            return respuesta == "yes" ? 1 : respuesta == "no" ? 2 : respuesta == "cancel" ? 3 : -1;
        default:
            return -1;
    }
}

int caja_mensaje(int botones, int icono, int defecto, std::string_view texto, std::string_view titulo,
                 std::string_view consola) {
    agrega_historia(registro.cajas, Caja{botones, icono, defecto, std::string(texto), std::string(titulo)});
    eco_caja(titulo, consola.empty() ? texto : consola);
    std::vector<std::string> palabras;
    int boton = defecto;
    if (!toma_respuesta("answer", palabras)) {
        politica("caja " + comillas(titulo) + ": botón por defecto " + std::to_string(defecto));
    } else if (const int b = palabras.size() == 1 ? boton_de(botones, palabras[0]) : -1; b >= 0) {
        boton = b;
    } else {
        error("respuesta no válida para la caja " + comillas(titulo) + ": botón por defecto " +
              std::to_string(defecto));
    }
    anota("caja " + comillas(titulo) + " " + comillas(texto) + " -> " + std::to_string(boton));
    return boton;
}

// A colour component written in decimal, 0..255; -1 otherwise.
int componente(std::string_view texto) {
    constexpr int kCanal = 255;
    int v = -1;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    return r.ec == std::errc() && r.ptr == texto.data() + texto.size() && v >= 0 && v <= kCanal ? v : -1;
}

// The answer of a file or folder dialog: "ok <path>", "cancel" or "fail" (none: cancelled).
int elige_ruta(std::string_view verbo, std::string_view titulo, std::string& ruta) {
    std::vector<std::string> palabras;
    int resultado = kCancelado;
    if (!toma_respuesta(verbo, palabras)) {
        politica(std::string(verbo) + " " + comillas(titulo) + ": cancelado");
    } else if (palabras.size() == 2 && palabras[0] == "ok" && !palabras[1].empty()) {
        ruta = palabras[1];
        resultado = kElegido;
    } else if (palabras.size() == 1 && (palabras[0] == "cancel" || palabras[0] == "fail")) {
        resultado = palabras[0] == "fail" ? kFallido : kCancelado;
    } else {
        error(std::string(verbo) + " " + comillas(titulo) + ": respuesta no válida, cancelado");
    }
    anota(std::string(verbo) + " " + comillas(titulo) + " -> " + std::to_string(resultado) +
          (resultado == kElegido ? " " + comillas(ruta) : std::string()));
    return resultado;
}

int elige_archivo(int /*estilo*/, std::string_view /*filtro*/, std::string_view titulo, std::string& ruta) {
    return elige_ruta("file-dialog", titulo, ruta);
}

int elige_carpeta(int /*estilo*/, std::string_view titulo, std::string& carpeta) {
    return elige_ruta("folder-dialog", titulo, carpeta);
}

int elige_color(std::string_view titulo, std::int32_t& color) {
    std::vector<std::string> palabras;
    int resultado = kCancelado;
    if (!toma_respuesta("colour", palabras)) {
        politica("colour " + comillas(titulo) + ": cancelado");
    } else if (palabras.size() == 4 && palabras[0] == "ok") {
        const int r = componente(palabras[1]), g = componente(palabras[2]), b = componente(palabras[3]);
        if (r >= 0 && g >= 0 && b >= 0) {
            color = r + 256 * g + 65536 * b;
            resultado = kElegido;
        } else {
            error("colour " + comillas(titulo) + ": componentes fuera de 0..255, cancelado");
        }
    } else if (!(palabras.size() == 1 && palabras[0] == "cancel")) {
        error("colour " + comillas(titulo) + ": respuesta no válida, cancelado");
    }
    anota("colour " + comillas(titulo) + " -> " + std::to_string(resultado) +
          (resultado == kElegido ? " " + std::to_string(color) : std::string()));
    return resultado;
}

bool confirma_impresion() {
    std::vector<std::string> palabras;
    bool confirmada = false;
    if (!toma_respuesta("print-dialog", palabras))
        politica("print-dialog: cancelado");
    else if (palabras.size() == 1 && (palabras[0] == "ok" || palabras[0] == "cancel"))
        confirmada = palabras[0] == "ok";
    else
        error("print-dialog: respuesta no válida, cancelado");
    anota(std::string("print-dialog -> ") + (confirmada ? "ok" : "cancel"));
    return confirmada;
}

int ancho_pantalla() { return kAnchoPantalla; }
int alto_pantalla() { return kAltoPantalla; }

void pitido() {
    ++registro.pitidos;
    anota("pitido");
}

bool captura(int /*ventana*/, Imagen& /*imagen*/) { return false; }  // headless windows have no pixels

// A headless dialog's width: a field column beside its longest caption, or its longest tree label
// indented by its level, at an average of 7 pixels a character.
int ancho_dialogo(int dialogo) {
    constexpr int kCaracter = 7, kCampo = 240, kNivel = 17, kMargenes = 60;
    const DialogoVivo* const d = dialogo_vivo(dialogo);
    if (d == nullptr) return 0;
    int ancho = kCampo;
    for (const CampoVivo& c : d->campos) {
        ancho = std::max(ancho, kCaracter * static_cast<int>(c.texto.size()) + kCampo / 2);
        for (const std::string& ruta : c.elementos) {
            const auto nivel = static_cast<int>(std::count(ruta.begin(), ruta.end(), '/'));
            const std::size_t barra = ruta.rfind('/');
            const std::size_t hoja = barra == std::string::npos ? ruta.size() : ruta.size() - barra - 1;
            ancho = std::max(ancho, kNivel * (nivel + 1) + kCaracter * static_cast<int>(hoja));
        }
    }
    return ancho + kMargenes;
}

// A headless dialog's height: its template's height in dialog units at 2 pixels a unit (a line of text
// is 8 units), and margins.
int alto_dialogo(int dialogo) {
    constexpr int kPixelesUnidad = 2, kMargenes = 20;
    const DialogoVivo* const d = dialogo_vivo(dialogo);
    return d == nullptr ? 0 : kPixelesUnidad * d->alto + kMargenes;
}

void espera_actividad() {}  // the script gives the next message at once

}  // namespace

const Operaciones operaciones{
    siguiente_mensaje,  muestra_modal, caja_mensaje,   elige_archivo, elige_carpeta, elige_color,
    confirma_impresion, transcribe,    ancho_pantalla, alto_pantalla, pitido,        captura,
    espera_actividad,   ancho_dialogo, alto_dialogo};

const std::vector<Caja>& cajas() { return registro.cajas; }

std::string texto_panel(int panel) {
    const auto p = estado_kit.paneles.find(panel);
    return p == estado_kit.paneles.end() ? std::string() : p->second;
}

const std::vector<int>& partes() { return estado_kit.partes; }

int pitidos() { return registro.pitidos; }

void reinicia() {
    registro = {};
    reinicia_estado();
    reinicia_guion();
    reinicia_graficos();
    reinicia_transcripcion();
}

void eco(bool activo) {
    if (activo && !registro.eco)
        for (const std::string& e : errores()) imprime_lineas(e);
    registro.eco = activo;
}

void eco_caja(std::string_view titulo, std::string_view texto) {
    if (registro.eco) imprime_caja(titulo, texto);
}

void eco_texto(std::string_view texto) {
    if (registro.eco) imprime_lineas(texto);
}

}  // namespace kit::sin_pantalla
