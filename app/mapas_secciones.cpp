// app/mapas_secciones.cpp: the section pictures of the profiles dialog (bitmap resources 500-518):
// simple drawings of each range's cross-section, filled and cleared rectangles and discs on a 40 x 40
// pixel canvas, registered with the kit as two-colour XPM images. Called by the catalogue browsers.
#include <array>
#include <string>
#include <vector>

#include "app/herramientas.h"
#include "platform/kit/kit.h"

namespace app {

namespace {

constexpr int kLado = 40;  // pixels of the canvas
constexpr char kTinta = '#';
constexpr char kFondo = ' ';

// A drawing step: a rectangle (x0, y0) - (x1, y1), both corners included, or a disc of centre (x0, y0)
// and radius x1; filled with ink or cleared back to the background.
enum class Forma { rectangulo, disco };
struct Trazo {
    Forma forma;
    bool tinta;
    int x0, y0, x1, y1;
};
constexpr Trazo R(int x0, int y0, int x1, int y1) { return {Forma::rectangulo, true, x0, y0, x1, y1}; }
constexpr Trazo B(int x0, int y0, int x1, int y1) { return {Forma::rectangulo, false, x0, y0, x1, y1}; }
constexpr Trazo D(int cx, int cy, int r) { return {Forma::disco, true, cx, cy, r, 0}; }
constexpr Trazo H(int cx, int cy, int r) { return {Forma::disco, false, cx, cy, r, 0}; }

struct Dibujo {
    int mapa;
    std::vector<Trazo> trazos;
};

// The drawings, by bitmap number.
std::vector<Dibujo> dibujos() {
    return {
        {500, {R(6, 4, 33, 7), R(6, 32, 33, 35), R(18, 8, 21, 31)}},   // IPE
        {501, {R(9, 4, 30, 7), R(9, 32, 30, 35), R(9, 8, 13, 31)}},    // UPN
        {502, {R(6, 6, 33, 33), B(9, 9, 30, 30), R(14, 14, 25, 25)}},  // any other
        {503, {R(3, 4, 36, 8), R(3, 31, 36, 35), R(18, 9, 21, 30)}},   // HEA, HEB, HEM
        {504,
         {R(8, 4, 31, 6), R(13, 7, 26, 8), R(8, 33, 31, 35), R(13, 31, 26, 32), R(18, 9, 21, 30)}},  // IPN
        {505,
         {R(2, 4, 18, 7), R(2, 32, 18, 35), R(15, 8, 18, 31), R(21, 4, 37, 7), R(21, 32, 37, 35),
          R(21, 8, 24, 31)}},                        // UPNS: two back to back
        {506, {D(19, 19, 15)}},                      // CIRC
        {507, {R(7, 4, 11, 35), R(7, 31, 34, 35)}},  // L, L_NEW
        {508, {R(16, 4, 18, 35), R(3, 33, 18, 35), R(21, 4, 23, 35), R(21, 33, 36, 35)}},  // LC: two angles
        {509, {R(10, 3, 29, 36)}},                                                         // RECT
        {510, {D(19, 19, 15), H(19, 19, 11)}},                                             // SHC, TUBV
        {511, {R(9, 3, 30, 36), B(12, 6, 27, 33)}},                                        // SHR
        {512, {R(4, 4, 35, 35), B(7, 7, 32, 32)}},                                         // SHRC
        {513, {R(5, 4, 34, 7), R(5, 32, 34, 35), R(5, 8, 8, 31), R(31, 8, 34, 31)}},       // UPNC: box of two
        {514,
         {R(2, 4, 17, 6), R(2, 33, 17, 35), R(8, 7, 11, 32), R(22, 4, 37, 6), R(22, 33, 37, 35),
          R(28, 7, 31, 32)}},                                          // IPNC: two side by side
        {515, {R(6, 6, 33, 9), R(18, 10, 21, 33)}},                    // MIPE: half an IPE
        {516, {R(8, 6, 31, 8), R(13, 9, 26, 10), R(18, 11, 21, 33)}},  // MIPN: half an IPN
        {517, {R(9, 4, 30, 7), R(9, 32, 30, 35), R(9, 8, 13, 31), R(31, 2, 34, 37)}},  // UPNP: with a plate
        {518,
         {R(4, 2, 35, 4), R(7, 5, 32, 7), R(7, 32, 32, 34), R(4, 35, 35, 37), R(18, 8, 21, 31)}},  // IPND
    };
}

// The XPM lines of a drawing.
std::vector<std::string> xpm(const std::vector<Trazo>& trazos) {
    std::vector<std::string> filas(kLado, std::string(kLado, kFondo));
    for (const Trazo& t : trazos)
        for (int y = 0; y < kLado; ++y)
            for (int x = 0; x < kLado; ++x) {
                const bool dentro = t.forma == Forma::rectangulo
                                        ? x >= t.x0 && x <= t.x1 && y >= t.y0 && y <= t.y1
                                        : (x - t.x0) * (x - t.x0) + (y - t.y0) * (y - t.y0) <= t.x1 * t.x1;
                if (dentro)
                    filas[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                        t.tinta ? kTinta : kFondo;
            }
    std::vector<std::string> l{std::to_string(kLado) + " " + std::to_string(kLado) + " 2 1",
                               std::string(1, kFondo) + " c None", std::string(1, kTinta) + " c #2F4F6F"};
    l.insert(l.end(), filas.begin(), filas.end());
    return l;
}

}  // namespace

void registra_mapas_secciones() {
    for (const Dibujo& d : dibujos()) kit::registra_mapa_bits(d.mapa, xpm(d.trazos));
}

}  // namespace app
