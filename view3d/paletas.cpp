// view3d/paletas.cpp: the colour palettes: the table of named colours with the window and category
// colours (IniPaletas), the ramps of the result colour ranges and their transfer to the kit's palette
// (TipoPaleta), and the composed colour values. Called by the start-up and "Colores iniciales" of the
// frame, the colour-range set-up of the view and the surface drawing of the graph windows; calls the
// kit's palette and the message routines.
// Blocks: writes Paleta.
#include "view3d/paletas.h"

#include <cmath>
#include <string>

#include "platform/kit/kit.h"
#include "store/mensajes.h"

namespace view3d {

namespace {

// A named colour of IniPaletas: its name, its number variable and its fractions.
struct ColorNombrado {
    std::string_view nombre;
    std::int32_t Paleta::*numero;
    float rojo, verde, azul;
};

constexpr float kAzulClaroRojo = 218.5f / 255.0f;
constexpr float kAzulClaroVerde = 232.0f / 255.0f;

// Colours 1..30, in their numbers' order.
// clang-format off
constexpr ColorNombrado kColores[] = {
    {"NEGRO",    &Paleta::Negro,   0.0f,  0.0f,  0.0f},  {"BLANCO",   &Paleta::Blanco,  1.0f,  1.0f,  1.0f},
    {"GRIS-B",   &Paleta::GrisB,   0.75f, 0.75f, 0.75f}, {"GRIS-M",   &Paleta::GrisM,   0.45f, 0.45f, 0.45f},
    {"GRIS-O",   &Paleta::GrisO,   0.3f,  0.3f,  0.3f},  {"ROJO-B",   &Paleta::RojoB,   1.0f,  0.0f,  0.0f},
    {"ROJO-M",   &Paleta::RojoM,   0.8f,  0.0f,  0.0f},  {"ROJO-O",   &Paleta::RojoO,   0.5f,  0.0f,  0.0f},
    {"OCRE-B",   &Paleta::OcreB,   1.0f,  1.0f,  0.0f},  {"OCRE-M",   &Paleta::OcreM,   0.8f,  0.8f,  0.0f},
    {"OCRE-O",   &Paleta::OcreO,   0.5f,  0.5f,  0.0f},  {"VERDE-B",  &Paleta::VerdeB,  0.0f,  1.0f,  0.0f},
    {"VERDE-M",  &Paleta::VerdeM,  0.0f,  0.75f, 0.0f},  {"VERDE-O",  &Paleta::VerdeO,  0.0f,  0.5f,  0.0f},
    {"CIANO-B",  &Paleta::CianoB,  0.0f,  1.0f,  1.0f},  {"CIANO-M",  &Paleta::CianoM,  0.0f,  0.8f,  0.8f},
    {"CIANO-O",  &Paleta::CianoO,  0.0f,  0.5f,  0.5f},  {"AZUL-B",   &Paleta::AzulB,   0.0f,  0.0f,  1.0f},
    {"AZUL-M",   &Paleta::AzulM,   0.0f,  0.0f,  0.8f},  {"AZUL-O",   &Paleta::AzulO,   0.0f,  0.0f,  0.5f},
    {"MAGEN-B",  &Paleta::MagenB,  1.0f,  0.0f,  1.0f},  {"MAGEN-M",  &Paleta::MagenM,  0.8f,  0.0f,  0.8f},
    {"MAGEN-O",  &Paleta::MagenO,  0.5f,  0.0f,  0.5f},  {"MARRON-B", &Paleta::MarronB, 1.0f,  0.8f,  0.5f},
    {"MARRON-M", &Paleta::MarronM, 0.8f,  0.64f, 0.4f},  {"MARRON-O", &Paleta::MarronO, 0.5f,  0.4f,  0.25f},
    {"NARANJA",  &Paleta::Naranja, 1.0f,  0.5f,  0.0f},
    {"AZUL-C",   &Paleta::AzulC,   kAzulClaroRojo, kAzulClaroVerde, 1.0f},
    {"VERDE-OO", &Paleta::VerdeOO, 0.0f,  0.45f, 0.0f},  {"CIANO-OO", &Paleta::CianoOO, 0.0f,  0.45f, 0.5f},
};
// clang-format on
static_assert(std::size(kColores) == 30);

// A window or category colour: its name, its entry and the named colour whose fractions it copies.
struct ColorCopiado {
    std::string_view nombre;
    ColorVentana Paleta::*color;
    std::int32_t Paleta::*fuente;
    std::int32_t Paleta::*guardado;  // its second number (nullptr: none)
};
constexpr ColorCopiado kCopias[] = {
    {"FondoM", &Paleta::FondoM, &Paleta::AzulC, &Paleta::FondoMGuardado},
    {"FondoF", &Paleta::FondoF, &Paleta::AzulC, &Paleta::FondoFGuardado},
    {"FondoT", &Paleta::FondoT, &Paleta::Blanco, &Paleta::FondoTGuardado},
    {"TextoM", &Paleta::TextoM, &Paleta::Negro, nullptr},
    {"Nudos", &Paleta::Nudos, &Paleta::VerdeO, nullptr},
    {"Elemento", &Paleta::Elemento, &Paleta::VerdeM, nullptr},
};

std::int32_t compuesto_de(const Paleta& p, int k) {
    return color_compuesto(p.RojoColores(k), p.VerdeColores(k), p.AzulColores(k));
}

// Colour k gets its name and fractions.
void pon_color(Paleta& p, int k, std::string_view nombre, float rojo, float verde, float azul) {
    p.NombresColores(k) = nombre;
    p.RojoColores(k) = rojo;
    p.VerdeColores(k) = verde;
    p.AzulColores(k) = azul;
}

// What IniPaletas fills: the named colours, the grey table and Escalones16.
void llena_tablas(Paleta& p) {
    int k = 0;
    for (const ColorNombrado& c : kColores) {
        pon_color(p, ++k, c.nombre, c.rojo, c.verde, c.azul);
        p.*c.numero = k;
    }
    p.FondoVM.numero = ++k;
    pon_color(p, k, "FondoVM", kAzulClaroRojo, kAzulClaroVerde, 1.0f);
    p.FondoVM.compuesto = compuesto_de(p, k);
    for (const ColorCopiado& c : kCopias) {
        const int fuente = p.*c.fuente;
        pon_color(p, ++k, c.nombre, p.RojoColores(fuente), p.VerdeColores(fuente), p.AzulColores(fuente));
        (p.*c.color).numero = k;
        (p.*c.color).compuesto = compuesto_de(p, k);
        if (c.guardado != nullptr) p.*c.guardado = k;
    }
    p.NumeroGrises = kNivelesGris;
    for (int i = 0; i < kNivelesGris; ++i) {
        const auto v = static_cast<std::int32_t>(static_cast<float>(i) * 255.0f / 256.0f);
        p.ColoresGrises[static_cast<std::size_t>(i)] = v + 256 * v + 65536 * v;
    }
    for (std::size_t i = 0; i < p.Escalones16.size(); ++i)
        p.Escalones16[i] = 16 * static_cast<std::int32_t>(i);
}

Paleta paleta_inicial() {
    Paleta p;
    llena_tablas(p);
    return p;
}

// The four-segment ramp blue, cyan, green, yellow, red in entries n..1 of the ramp tables.
void rampa_colores(int n) {
    Paleta& p = paleta;
    for (int j = 1; j <= n; ++j) {
        float posicion = 1.0f / static_cast<float>(n) * 4.0f * static_cast<float>(j) - 0.1f;
        if (posicion < 0.0f) posicion = 0.0f;
        const float tramo = std::trunc(posicion);
        const float t = posicion - tramo;
        float r = 0.0f, g = 0.0f, b = 0.0f;
        switch (static_cast<int>(tramo)) {
            case 0:
                r = 1.0f, g = t;
                break;
            case 1:
                r = 1.0f - t, g = 1.0f;
                break;
            case 2:
                g = 1.0f, b = t;
                break;
            default:
                g = 1.0f - t, b = 1.0f;
                break;
        }
        const int k = n - j + 1;
        p.RampaRojo(k) = r;
        p.RampaVerde(k) = g;
        p.RampaAzul(k) = b;
        p.RampaCompuesta(k) = color_compuesto(r, g, b);
    }
}

// The grey levels (n - k) / n in entry k, accumulated from entry n (0) down to entry 1.
void rampa_grises(int n) {
    Paleta& p = paleta;
    const float paso = 1.0f / static_cast<float>(n);
    float nivel = 0.0f;
    for (int k = n; k >= 1; --k) {
        p.RampaRojo(k) = p.RampaVerde(k) = p.RampaAzul(k) = nivel;
        nivel += paso;
    }
}

}  // namespace

Paleta paleta = paleta_inicial();

// color_compuesto: red + 256 green + 65536 blue, each channel trunc(255 x fraction) in 32-bit floating
// point.
std::int32_t color_compuesto(float rojo, float verde, float azul) {
    auto canal = [](float f) { return static_cast<std::int32_t>(255.0f * f); };
    return canal(rojo) + 256 * canal(verde) + 65536 * canal(azul);
}

std::int32_t color_de_numero(int numero) {
    return numero < 1 || numero > kNumeroColores ? -1 : compuesto_de(paleta, numero);
}

// IniPaletas = INIcializa las PALETAS: the table of named colours and the grey levels.
// Blocks:  Paleta: names, fractions and number variables of colours 1..37, the composed values and the
//          second numbers of 31..37, NumeroGrises 256, ColoresGrises (entry i: v = trunc(i 255 / 256) on
//          each channel, so 0 and 1 are black and 255 is 254), Escalones16; the ramps and the colours
//          38..296 are not touched.
// Notes:   runs at start-up and at "Colores iniciales", before IniAjustesDibujo, whose colour defaults
//          are read from the number variables.
void IniPaletas() {
    Paleta& p = paleta;
    const Paleta nueva = paleta_inicial();
    for (int k = 1; k <= kColoresNombrados; ++k) {
        p.NombresColores(k) = nueva.NombresColores(k);
        p.RojoColores(k) = nueva.RojoColores(k);
        p.VerdeColores(k) = nueva.VerdeColores(k);
        p.AzulColores(k) = nueva.AzulColores(k);
    }
    for (const ColorNombrado& c : kColores) p.*c.numero = nueva.*c.numero;
    p.FondoVM = nueva.FondoVM;
    for (const ColorCopiado& c : kCopias) {
        p.*c.color = nueva.*c.color;
        if (c.guardado != nullptr) p.*c.guardado = nueva.*c.guardado;
    }
    p.NumeroGrises = nueva.NumeroGrises;
    p.ColoresGrises = nueva.ColoresGrises;
    p.Escalones16 = nueva.Escalones16;
}

// TipoPaleta = TIPO de PALETA: builds the ramp of a colour range.
//   n    [in] entries of the ramp, at most 256 (n < 1: "Colores" and "Grises" store nothing)
//   tipo [in] "Colores": entry n - j + 1 for j = 1..n takes the position p = 4 j / n - 0.1 (0 when
//             negative) on the segments (1, t, 0), (1 - t, 1, 0), (0, 1, t), (0, 1 - t, 1) of p's whole
//             part, t its fraction, and its composed value; entry 1 is the bluish end, entry n red.
//             "Grises": entry k the grey level (n - k) / n (RampaCompuesta untouched). "ColoresW": the
//             kit's palette entries 1..n take RampaCompuesta(1..n), all but the last marked as followed.
//             Compared exactly; any other text: the warning "Tipo de paleta: <tipo>, no válida"
//             (ATENCION_NoA) and nothing changes
// Blocks:  writes the ramps of Paleta. Computed in 32-bit floating point.
void TipoPaleta(int n, std::string_view tipo) {
    VERIFICA(n <= kEntradasRampa, "a ramp holds at most 256 entries");
    if (tipo == "Colores") {
        rampa_colores(n);
    } else if (tipo == "Grises") {
        if (n >= 1) rampa_grises(n);
    } else if (tipo == "ColoresW") {
        for (int i = 1; i <= n; ++i) kit::fija_color_paleta(i, paleta.RampaCompuesta(i), i < n ? 1 : 0);
    } else {
        store::AVISOS("ATENCION_NoA", std::string(kTipoPaletaNoValido) + std::string(store::recorta(tipo)) +
                                          std::string(kNoValida));
    }
}

// PaletaVacia = PALETA VACIA: the colour commands call it after each change; it has no effect.
void PaletaVacia() {}

}  // namespace view3d
