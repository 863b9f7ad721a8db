// presentacion.cpp: the kit's presentation graphics: the chart state, its log, and the drawing of
// charts, surfaces, contour maps and their texts with OpenGL into the current window's context (made
// here when the window has none), the same in both backends. Called by the graphs window's charts;
// calls the kit's contexts (gl.cpp), its bitmap glyphs (texto_gl.cpp), palette and printing.
#include "platform/kit/presentacion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <numbers>

#include "platform/kit/funciones_dibujo.h"
#include "platform/kit/internal.h"
#include "platform/kit/kit.h"

namespace kit {

namespace {

// One display list for each byte code from 32 to 255; escribe subtracts 32 from the list base so
// that a character's code picks its list directly.
constexpr int kGlifos = 224;
constexpr int kAnchoMenorNegrita = 6;     // pixels: the narrowest cell of a bold text
constexpr int kMarcasMalla = 25;          // grid lines drawn at most each way over a surface
constexpr float kAltoCaja = 0.7f;         // height of the 3-D box against its floor's side
constexpr float kTamanoSimbolo = 0.012f;  // half the side of a line chart's symbols, window heights

// Style of one data set, kept by set number in EstadoPg::series. A set without an entry is still
// drawn: color_serie falls back to the palette and lineas_pg uses the set number as the symbol.
struct Serie {
    int linea = 0, simbolo = 0;
    std::int32_t color = kNegro;
};

// What the chart calls share: setters store here and the drawing calls read the values current at
// that moment, so area, ranges and view have to be set before the data is drawn. inicia_pg
// rebuilds it for each chart, and ventana stays 0 until a context of the right size is current.
struct EstadoPg {
    GraficoPg grafico{};
    std::string opcion;       // the option's text (the view in grafico does not outlive the call)
    int ventana = 0;          // the window drawn into (0: none: calls are only logged)
    int ancho = 0, alto = 0;  // its pixels
    // Plotting area as left, right, bottom, top in window fractions, y upwards.
    std::array<float, 4> area{0.1f, 0.9f, 0.1f, 0.9f};
    float xmin = 0, xmax = 1, ymin = 0, ymax = 1, zmin = 0, zmax = 1;
    // Both in degrees; vista_pg keeps the elevation between 0 and 45.
    float rotacion = 0.0f, elevacion = 22.5f;
    std::map<int, Serie> series;
    // Colours are packed with red in the low byte, then green, then blue.
    std::int32_t color = kNegro;
    std::int32_t color_superficie = 0x838383;
    // The value 102 asks escribe for bold; any other value writes in the regular weight.
    int fuente = 0;
    // Character cell: the width is a fraction of the window's width, the height a fraction of its
    // height.
    float ancho_car = 0.014f, alto_car = 0.03f;
    // The angle is in degrees; the offset is a percentage added to the gap between ticks and
    // numbers.
    float angulo_numeros = 0.0f, desplazamiento_numeros = 0.0f;
    std::vector<std::string> registro;
    // 0 while no lists are reserved.
    unsigned base = 0;  // glyph lists
    // The font the lists at base now hold; escribe compares against it to avoid building the
    // glyphs again for every text.
    FuenteGl fuente_listas{0, false, 0, 0, 0};
};
EstadoPg pg;

// Six significant digits, used for the log lines and not for the numbers drawn on axes (rotulo
// makes those).
std::string numero(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

void anota(std::string linea) { pg.registro.push_back(std::move(linea)); }

// The levels of a contour colouring for the log: ":" and each level, or nothing when there are none.
std::string lista_niveles(std::span<const float> niveles) {
    std::string r = niveles.empty() ? "" : ":";
    for (const float v : niveles) r += " " + numero(v);
    return r;
}

// The gate of the drawing calls, asked after the log line is written, so the log is the same with
// or without a window. It is also false when another window's context has become current, which
// keeps a chart from being drawn into the wrong window.
bool hay_dibujo() { return pg.ventana > 0 && ventana_gl_actual() == pg.ventana; }

// Unpacks red from the low byte: 0x0000FF is red and 0xFF0000 is blue.
void pon_color(std::int32_t c) {
    glColor3ub(static_cast<GLubyte>(c & 255), static_cast<GLubyte>((c >> 8) & 255),
               static_cast<GLubyte>((c >> 16) & 255));
}

// Window fractions, y upwards, depth -1..1 (larger: farther), with no test but in 3-D.
void proyeccion_ventana() {
    glViewport(0, 0, pg.ancho, pg.alto);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 1.0, 0.0, 1.0, -2.0, 2.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Data x to window fraction, not clamped: values beyond the range land outside the area and rely
// on Recorte to be cut. With area 0.1 to 0.9 and range 0 to 10, x = 2.5 gives 0.1 + 0.25 * 0.8 =
// 0.3. A range of zero width puts everything in the middle instead of dividing by zero.
float ax(float x) {
    const float d = pg.xmax - pg.xmin;
    return pg.area[0] + (d != 0.0f ? (x - pg.xmin) / d : 0.5f) * (pg.area[1] - pg.area[0]);
}
float ay(float y) {
    const float d = pg.ymax - pg.ymin;
    return pg.area[2] + (d != 0.0f ? (y - pg.ymin) / d : 0.5f) * (pg.area[3] - pg.area[2]);
}

// The data drawn inside the plotting area only.
class Recorte {
  public:
    // Sets the scissor from the area for as long as the object lives, so it must be a named local
    // of the drawing function. The added 1 includes the far border pixel: an area of 0.1 to 0.9 in
    // 500 pixels starts at 50 and is 450 - 50 + 1 = 401 wide.
    Recorte() {
        const auto px = [](float f, int n) {
            return static_cast<GLint>(std::lround(f * static_cast<float>(n)));
        };
        const GLint x0 = px(pg.area[0], pg.ancho), y0 = px(pg.area[2], pg.alto);
        glScissor(x0, y0, px(pg.area[1], pg.ancho) - x0 + 1, px(pg.area[3], pg.alto) - y0 + 1);
        glEnable(GL_SCISSOR_TEST);
    }
    ~Recorte() { glDisable(GL_SCISSOR_TEST); }
    Recorte(const Recorte&) = delete;
    Recorte& operator=(const Recorte&) = delete;
};

// --- 3-D: the box of the ranges turned by the rotation and tilted by the elevation ---
struct Punto3 {
    float x, y, profundidad;
};
// Brings each range to -0.5..0.5 (z is then scaled by kAltoCaja to -0.35..0.35), turns the floor
// about the vertical axis by the rotation and then tilts it by the elevation. The result is not
// yet in window fractions; proyecta does that step.
Punto3 gira(float x, float y, float z) {
    // A range of no width gives 0, the centre of the box, rather than a division by zero.
    const auto norma = [](float v, float a, float b) { return b != a ? (v - a) / (b - a) - 0.5f : 0.0f; };
    const float u = norma(x, pg.xmin, pg.xmax), v = norma(y, pg.ymin, pg.ymax);
    const float w = kAltoCaja * norma(z, pg.zmin, pg.zmax);
    const float r = pg.rotacion * std::numbers::pi_v<float> / 180.0f,
                e = pg.elevacion * std::numbers::pi_v<float> / 180.0f;
    const float u1 = u * std::cos(r) - v * std::sin(r), v1 = u * std::sin(r) + v * std::cos(r);
    // The tilt lifts far floor points on the screen (v1 * sin e) and brings high points nearer (-w
    // * sin e), which is what shows the surface from above.
    return {u1, w * std::cos(e) + v1 * std::sin(e), v1 * std::cos(e) - w * std::sin(e)};
}
// The box's projected bounds, to fit it to the plotting area.
std::array<float, 4> limites_caja() {
    // Started inside out, so that the first corner replaces all four bounds.
    std::array<float, 4> l{1e30f, -1e30f, 1e30f, -1e30f};
    // The three low bits of k choose the end of x, y and z: k = 5 is xmax, ymin, zmax.
    for (int k = 0; k < 8; ++k) {
        const Punto3 p =
            gira(k & 1 ? pg.xmax : pg.xmin, k & 2 ? pg.ymax : pg.ymin, k & 4 ? pg.zmax : pg.zmin);
        l = {std::min(l[0], p.x), std::max(l[1], p.x), std::min(l[2], p.y), std::max(l[3], p.y)};
    }
    return l;
}
// A data point of the 3-D chart in window fractions, with its depth.
Punto3 proyecta(float x, float y, float z) {
    // The bounds depend on the ranges and the view, so they are taken afresh for each point. Width
    // and height are scaled separately, and the box therefore fills the plotting area at every
    // angle, without keeping its proportions.
    const std::array<float, 4> l = limites_caja();
    const Punto3 p = gira(x, y, z);
    const float fx = l[1] > l[0] ? (p.x - l[0]) / (l[1] - l[0]) : 0.5f;
    const float fy = l[3] > l[2] ? (p.y - l[2]) / (l[3] - l[2]) : 0.5f;
    return {pg.area[0] + fx * (pg.area[1] - pg.area[0]), pg.area[2] + fy * (pg.area[3] - pg.area[2]),
            p.profundidad};
}
// The depth is negated because in the projection of proyeccion_ventana a smaller z lies farther
// away. Box depths stay below 0.8 in size, well inside the -2..2 that glOrtho keeps.
void vertice3(const Punto3& p) { glVertex3f(p.x, p.y, -p.profundidad); }

// --- Texts: bitmap glyphs of a fixed pitch ---
// The text at window fractions: justificacion 0 from the point, 1 centred on it, 2 ending at it (along
// its direction, turned 90 degrees when vertical, else by angulo); across its direction the baseline
// lies a third of the character height below the point. A text longer than the window is narrowed.
void escribe(float x, float y, std::string_view texto, int justificacion, bool vertical, float ancho_frac,
             float alto_frac, float angulo = 0.0f) {
    if (!hay_dibujo() || texto.empty()) return;
    // Direction in tenths of a degree: upright text is 900, and an angle of 30 becomes 300.
    const int escape = vertical ? 900 : static_cast<int>(std::lround(angulo * 10.0f));
    int alto = std::max(1, static_cast<int>(std::lround(alto_frac * static_cast<float>(pg.alto))));
    int ancho = std::max(1, static_cast<int>(std::lround(ancho_frac * static_cast<float>(pg.ancho))));
    const int disponible = static_cast<int>(0.98f * static_cast<float>(vertical ? pg.alto : pg.ancho));
    const int n = static_cast<int>(texto.size());
    // In a window 500 pixels wide a cell of 0.014 is 7 pixels; 100 characters would need 700, more
    // than the 490 available, so the cell shrinks to 490 / 100 = 4.
    if (ancho * n > disponible) ancho = std::max(1, disponible / n);  // too long a text is narrowed to fit
    // A narrowed text also loses height, at most three times its width: a 4 pixel cell is at most
    // 12 high.
    alto = std::min(alto, 3 * ancho);
    // A bold letter in a cell narrower than 6 pixels has no room between its strokes (a "v" drew as a
    // "¥"): so narrow a text is written in the regular weight, whose letters keep apart down to 4 pixels.
    const FuenteGl f{3, pg.fuente == 102 && ancho >= kAnchoMenorNegrita, alto, ancho, escape};
    // The lists can be used again when they hold this very font and still exist. glIsList asks the
    // context current now, so a base that this context does not know leads to a new build.
    const bool vigente = pg.base != 0 && glIsList(pg.base) && f.cara == pg.fuente_listas.cara &&
                         f.negrita == pg.fuente_listas.negrita && f.alto == pg.fuente_listas.alto &&
                         f.ancho == pg.fuente_listas.ancho && f.escape == pg.fuente_listas.escape;
    if (!vigente) {
        // New lists are reserved when there are none here; otherwise glifos_celda_gl refills the
        // same ones for the new font.
        if (pg.base == 0 || !glIsList(pg.base)) pg.base = reserva_listas_gl(kGlifos);
        if (pg.base == 0 || glifos_celda_gl(pg.base, f) != 0) return;
        pg.fuente_listas = f;
    }
    // Along the text: its length in window fractions; across it, a third of the height below the point.
    const float a = static_cast<float>(escape) * std::numbers::pi_v<float> / 1800.0f;
    // Distance in pixels to step back along the text: nothing from the point, half the length when
    // centred, the whole length when it ends there.
    const float largo = static_cast<float>(ancho * n) * (justificacion == 1   ? 0.5f
                                                         : justificacion == 2 ? 1.0f
                                                                              : 0.0f);
    const float bajo = static_cast<float>(alto) / 3.0f;
    // The shift is worked out in pixels, back along the direction and a third of the height across
    // it, and then divided by the window's width and height. Working in fractions from the start
    // would skew turned texts in a window that is not square. For upright text the baseline moves
    // to the right of the point.
    float dx = (-largo * std::cos(a) + bajo * std::sin(a)) / static_cast<float>(pg.ancho);
    float dy = (-largo * std::sin(a) - bajo * std::cos(a)) / static_cast<float>(pg.alto);
    // A level or upright text that would leave the window is moved back into it.
    if (escape == 0 || escape == 900) {
        const float lado = static_cast<float>(escape == 0 ? pg.ancho : pg.alto);
        float& d = escape == 0 ? dx : dy;
        // Start and end in pixels along the text, with a margin of 2 at both ends. The end is
        // corrected first and the start last, so when both cannot be kept the beginning of the
        // text stays visible.
        const float inicio = ((escape == 0 ? x : y) + d) * lado, fin = inicio + static_cast<float>(ancho * n);
        if (fin > lado - 2.0f) d -= (fin - (lado - 2.0f)) / lado;
        if (((escape == 0 ? x : y) + d) * lado < 2.0f) d = 2.0f / lado - (escape == 0 ? x : y);
    }
    glDisable(GL_DEPTH_TEST);
    // The raster position takes the colour current when it is set, so this call has to come before
    // glRasterPos2f.
    pon_color(pg.color);
    // OpenGL marks a raster position outside the view as invalid and then drops the bitmaps drawn
    // from it. The empty glBitmap moves the position without that test, so a text that starts
    // outside the window still shows the part that is inside.
    glRasterPos2f(0.5f, 0.5f);  // a valid position, then moved to the text's start by a bitmap
    glBitmap(0, 0, 0.0f, 0.0f, (x + dx - 0.5f) * static_cast<float>(pg.ancho),
             (y + dy - 0.5f) * static_cast<float>(pg.alto), nullptr);
    std::vector<GLubyte> bytes(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto b = static_cast<unsigned char>(texto[i]);
        // Codes below 32 have no list and 127 is no printable character; a space in their place
        // keeps the length that the placement above was computed with.
        bytes[i] = b < 32 || b == 127 ? GLubyte{' '} : b;
    }
    // Saves the list base, so that other code calling lists in this context finds its own again.
    glPushAttrib(GL_LIST_BIT);
    // Byte b calls list base + b - 32: "A" (65) is list base + 33.
    glListBase(pg.base - 32);
    glCallLists(static_cast<GLsizei>(bytes.size()), GL_UNSIGNED_BYTE, bytes.data());
    glPopAttrib();
}

// The chart's ticks of an axis over [a, b] (the values numbered).
std::vector<double> marcas(double a, double b) {
    std::vector<double> r;
    // Written as a negation so that a NaN bound also gives no ticks, as an empty or reversed range
    // does.
    if (!(b > a)) return r;
    // Aims at about five intervals: a fifth of the range is rounded up to 1, 2, 5 or 10 times a
    // power of ten. For 0 to 12 it is 2.4, p is 1 and the step becomes 5, with ticks at 0, 5 and
    // 10.
    const double bruto = (b - a) / 5.0, p = std::pow(10.0, std::floor(std::log10(bruto)));
    // Kept when the raw step is above 5 * p.
    double paso = 10.0 * p;
    for (const double m : {1.0, 2.0, 5.0})
        if (m * p >= bruto * (1.0 - 1e-6)) {  // ranges come in single precision
            paso = m * p;
            break;
        }
    // The tolerance of a millionth of a step keeps the ticks that fall on the ends of the range
    // despite rounding. Multiplying k by the step, rather than adding the step up, avoids a
    // growing error.
    for (double k = std::ceil(a / paso - 1e-6); k * paso <= b + 1e-6 * paso; k += 1.0) {
        const double v = k * paso;
        // A value that is zero but for rounding becomes a plain 0, which also prevents labels such
        // as "-0".
        r.push_back(std::abs(v) < 1e-9 * paso ? 0.0 : v);
    }
    return r;
}
// Decimals that show the step of the ticks.
int decimales(const std::vector<double>& m) {
    if (m.size() < 2) return 0;
    const double paso = m[1] - m[0];
    // A step of 0.5 gives ceil(0.301) = 1 decimal and 0.05 gives ceil(1.301) = 2; steps of 1 or
    // more give none. The small subtraction stops rounding in the logarithm from adding a decimal
    // to a step such as 0.1.
    return std::max(0, static_cast<int>(std::ceil(-std::log10(paso) - 1e-9)));
}
std::string rotulo(double v, int d) {
    char b[40];
    std::snprintf(b, sizeof b, "%.*f", d, v);
    return b;
}

// Symbols of the line charts, by symbol number: square, triangle, octagon, cross, diamond.
void simbolo(float x, float y, int s) {
    // The horizontal half side is corrected by the window's proportions so that symbols are as
    // wide as they are high: at 800 x 400 pixels, h is 0.012 and hx 0.006, both 4.8 pixels.
    const float h = kTamanoSimbolo,
                hx = h * static_cast<float>(pg.alto) / static_cast<float>(std::max(pg.ancho, 1));
    // Symbols repeat every five: 6 is a square again, and numbers below 1 count as 1.
    switch ((std::max(s, 1) - 1) % 5) {
        case 0:
            glBegin(GL_LINE_LOOP);
            glVertex2f(x - hx, y - h), glVertex2f(x + hx, y - h), glVertex2f(x + hx, y + h),
                glVertex2f(x - hx, y + h);
            glEnd();
            break;
        case 1:
            glBegin(GL_LINE_LOOP);
            glVertex2f(x - hx, y - h), glVertex2f(x + hx, y - h), glVertex2f(x, y + h);
            glEnd();
            break;
        case 2:
            glBegin(GL_LINE_LOOP);
            for (int k = 0; k < 8; ++k) {
                const float a = static_cast<float>(k) * std::numbers::pi_v<float> / 4.0f;
                glVertex2f(x + hx * std::cos(a), y + h * std::sin(a));
            }
            glEnd();
            break;
        case 3:
            glBegin(GL_LINES);
            glVertex2f(x - hx, y - h), glVertex2f(x + hx, y + h), glVertex2f(x - hx, y + h),
                glVertex2f(x + hx, y - h);
            glEnd();
            break;
        default:
            glBegin(GL_LINE_LOOP);
            glVertex2f(x - hx, y), glVertex2f(x, y - h), glVertex2f(x + hx, y), glVertex2f(x, y + h);
            glEnd();
            break;
    }
}

// Without a style of its own, set 1 takes palette entry 2, set 2 entry 3, and so on. The palette
// is read at drawing time, so loading another one changes these sets.
std::int32_t color_serie(int conjunto) {
    const auto s = pg.series.find(conjunto);
    return s == pg.series.end() ? color_entrada_rgb(conjunto + 1) : s->second.color;
}

// The bilinear value of the grid at fractional node coordinates (0..nx-1, 0..ny-1).
float bilineal(std::span<const float> z, int nx, int ny, float i, float j) {
    // The lower node stops at nx - 2, so the last node is reached as the far end of the last cell
    // (s = 1) and no column past the grid is read.
    const int i0 = std::clamp(static_cast<int>(std::floor(i)), 0, std::max(nx - 2, 0));
    const int j0 = std::clamp(static_cast<int>(std::floor(j)), 0, std::max(ny - 2, 0));
    const int i1 = std::min(i0 + 1, nx - 1), j1 = std::min(j0 + 1, ny - 1);
    const float s = i - static_cast<float>(i0), t = j - static_cast<float>(j0);
    // The grid is stored row by row with x running fastest: node (a, b) is at b * nx + a.
    const auto Z = [&](int a, int b) { return z[static_cast<std::size_t>(b * nx + a)]; };
    return (1 - s) * (1 - t) * Z(i0, j0) + s * (1 - t) * Z(i1, j0) + (1 - s) * t * Z(i0, j1) +
           s * t * Z(i1, j1);
}

}  // namespace

// inicia_pg = INICIA un grafico de PresentacioN: the chart's state afresh and the current window's
// context (made at its client size, or resized to it) current.
void inicia_pg(const GraficoPg& grafico) {
    // The log, the glyph lists and the font they hold outlive the reset: the log covers several
    // charts, and keeping the lists saves building the glyphs again for each one.
    auto registro = std::move(pg.registro);
    const unsigned base = pg.base;
    const FuenteGl listas = pg.fuente_listas;
    pg = {};
    pg.registro = std::move(registro);
    pg.base = base;
    pg.fuente_listas = listas;
    pg.grafico = grafico;
    pg.opcion = std::string(grafico.opcion);
    // The view points into the caller's text, so it is emptied once opcion has its copy.
    pg.grafico.opcion = {};
    anota("inicia tipo " + std::to_string(static_cast<int>(grafico.tipo)) + " estilo " +
          std::to_string(grafico.estilo) + " conjuntos " + std::to_string(grafico.conjuntos) + " nx " +
          std::to_string(grafico.nx) + " ny " + std::to_string(grafico.ny) +
          (grafico.tres_d ? " 3D" : " 2D") + " opcion \"" + pg.opcion + "\"");
    const int v = ventana_actual();
    const Medidas m = medidas_ventana();
    // From here each early return leaves pg.ventana at 0, and the calls that follow are logged
    // without drawing.
    if (v <= 0 || m.ancho < 1 || m.alto < 1) return;
    if (!tiene_contexto_gl(v)) {
        if (crea_contexto_gl(v, m.ancho, m.alto) != 0) return;
    } else if (selecciona_gl(v) != 0 || redimensiona_gl(v, m.ancho, m.alto) != 0) {
        return;
    }
    // Both ways above end here: whether the context was just made or resized, it must be the
    // current one before any OpenGL call.
    if (selecciona_gl(v) != 0) return;
    pg.ventana = v;
    pg.ancho = m.ancho;
    pg.alto = m.alto;
    proyeccion_ventana();
    // A context that existed already may carry settings from earlier drawing; lighting, depth test
    // or dashed lines left on would change the flat chart.
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LINE_STIPPLE);
    glLineWidth(1.0f);
}

void borra_pg(std::int32_t color) {
    anota("borra " + std::to_string(color));
    if (!hay_dibujo()) return;
    glClearColor(static_cast<float>(color & 255) / 255.0f, static_cast<float>((color >> 8) & 255) / 255.0f,
                 static_cast<float>((color >> 16) & 255) / 255.0f, 1.0f);
    // No Recorte is alive here, so the whole window is cleared and not just the plotting area.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void area_pg(float x0, float x1, float y0, float y1) {
    pg.area = {x0, x1, y0, y1};
    anota("area " + numero(x0) + " " + numero(x1) + " " + numero(y0) + " " + numero(y1));
}

// Reversed or equal limits are stored as given; ax, ay and gira cope with zero width. rejilla_pg
// places its nodes by the x and y ranges, so they must be set before it is called.
void rangos_pg(float xmin, float xmax, float ymin, float ymax, float zmin, float zmax) {
    pg.xmin = xmin, pg.xmax = xmax, pg.ymin = ymin, pg.ymax = ymax, pg.zmin = zmin, pg.zmax = zmax;
    anota("rangos x " + numero(xmin) + " " + numero(xmax) + " y " + numero(ymin) + " " + numero(ymax) +
          " z " + numero(zmin) + " " + numero(zmax));
}

void vista_pg(float rotacion, float elevacion) {
    // A rotation of a full turn or more, either way, becomes 0; a negative one is brought to its
    // positive equal: -30 becomes 330.
    if (std::abs(rotacion) >= 360.0f) rotacion = 0.0f;
    if (rotacion < 0.0f) rotacion += 360.0f;
    pg.rotacion = rotacion;
    pg.elevacion = std::clamp(elevacion, 0.0f, 45.0f);
    anota("vista " + numero(pg.rotacion) + " " + numero(pg.elevacion));
}

void serie_pg(int conjunto, int linea, int simbolo, std::int32_t color) {
    // Replaces an earlier style of the same set and lasts until the next inicia_pg.
    pg.series[conjunto] = {linea, simbolo, color};
    anota("serie " + std::to_string(conjunto) + " linea " + std::to_string(linea) + " simbolo " +
          std::to_string(simbolo) + " color " + std::to_string(color));
}

void color_pg(std::int32_t color) {
    pg.color = color;
    anota("color " + std::to_string(color));
}

void color_entrada_pg(int entrada) {
    // The entry is turned into a colour now, so a palette loaded later does not change the current
    // colour, unlike the sets that color_serie looks up.
    pg.color = color_entrada_rgb(entrada);
    anota("color entrada " + std::to_string(entrada));
}

void color_nombre_pg(std::string_view nombre) {
    static constexpr std::array<std::pair<std::string_view, std::int32_t>, 6> kNombres = {
        {{"black", 0},
         {"white", 0xFFFFFF},
         {"red", 0x0000FF},
         {"green", 0x00FF00},
         {"blue", 0xFF0000},
         {"grey", 0x808080}}};
    // Names must match exactly, in lower case; an unknown one leaves black.
    pg.color = kNegro;
    for (const auto& [n, c] : kNombres)
        if (n == nombre) pg.color = c;
    anota("color " + std::string(nombre));
}

void estilo_superficie_pg(int estilo, std::int32_t color) {
    // Used by superficie_pg when it is given no levels; with levels the bands of the palette
    // colour the surface.
    pg.color_superficie = color;
    anota("superficie estilo " + std::to_string(estilo) + " color " + std::to_string(color));
}

void fuente_pg(int fuente) {
    pg.fuente = fuente;
    anota("fuente " + std::to_string(fuente));
}

void caracteres_pg(float ancho, float alto) {
    pg.ancho_car = ancho;
    pg.alto_car = alto;
    anota("caracteres " + numero(ancho) + " " + numero(alto));
}

void titulo_pg(TituloPg titulo, std::string_view texto, float posicion, std::string_view opcion) {
    static constexpr std::array<std::string_view, 4> kNombres = {"principal", "x", "y", "z"};
    // The names are indexed by the value of TituloPg, so the table's order must follow the
    // enumeration's.
    anota("titulo " + std::string(kNombres[static_cast<std::size_t>(titulo)]) + " \"" + std::string(texto) +
          "\" " + numero(posicion) + " \"" + std::string(opcion) + "\"");
    // In the option, C centres the title on its position and V writes it upright; without C the
    // text starts at the position.
    const bool centrado = opcion.find('C') != std::string_view::npos;
    const bool vertical = opcion.find('V') != std::string_view::npos;
    const int j = centrado ? 1 : 0;
    const auto& a = pg.area;
    const float ax0 = a[0], ax1 = a[1], ay0 = a[2], ay1 = a[3];
    const float bajo = 2.6f * pg.alto_car;  // below the area: room for the x numbering
    switch (titulo) {
        case TituloPg::principal:
            // posicion runs from 0 to 1 along the area's width; the height is halfway between the
            // top of the area and the top of the window.
            escribe(ax0 + posicion * (ax1 - ax0), (ay1 + 1.0f) / 2.0f, texto, j, false, pg.ancho_car,
                    pg.alto_car);
            break;
        case TituloPg::x:
            // In 3-D the x and y titles share the strip below the box: x uses the left half of the
            // width and y the right half, so a position of 0.5 puts them at a quarter and at three
            // quarters.
            if (pg.grafico.tres_d)
                escribe(ax0 + posicion * 0.5f * (ax1 - ax0), std::max(ay0 - bajo, 0.02f), texto, j, vertical,
                        pg.ancho_car, pg.alto_car);
            else
                escribe(ax0 + posicion * (ax1 - ax0), std::max(ay0 - bajo, pg.alto_car), texto, j, vertical,
                        pg.ancho_car, pg.alto_car);
            break;
        case TituloPg::y:
            if (pg.grafico.tres_d)
                escribe(ax0 + (0.5f + posicion * 0.5f) * (ax1 - ax0), std::max(ay0 - bajo, 0.02f), texto, j,
                        vertical, pg.ancho_car, pg.alto_car);
            else
                escribe(ax0 * 0.3f, ay0 + posicion * (ay1 - ay0), texto, j, vertical, pg.ancho_car,
                        pg.alto_car);
            break;
        case TituloPg::z:
            escribe(ax0 * 0.3f, ay0 + posicion * (ay1 - ay0), texto, j, vertical, pg.ancho_car, pg.alto_car);
            break;
    }
}

void marco_pg() {
    anota("marco");
    if (!hay_dibujo()) return;
    glDisable(GL_DEPTH_TEST);
    pon_color(pg.color);
    if (!pg.grafico.tres_d) {
        glBegin(GL_LINE_LOOP);
        glVertex2f(pg.area[0], pg.area[2]), glVertex2f(pg.area[1], pg.area[2]);
        glVertex2f(pg.area[1], pg.area[3]), glVertex2f(pg.area[0], pg.area[3]);
        glEnd();
        return;
    }
    // The box's edges: the floor, the back walls' verticals and the top of the back walls.
    const float X[2] = {pg.xmin, pg.xmax}, Y[2] = {pg.ymin, pg.ymax}, Z[2] = {pg.zmin, pg.zmax};
    glBegin(GL_LINES);
    for (int k = 0; k < 12; ++k) {
        // k / 4 is the axis the edge runs along and the two low bits fix the ends of the other
        // two: k = 6 runs along y at xmin and zmax.
        const int eje = k / 4, a = k & 1, b = (k >> 1) & 1;
        const auto punto = [&](int t) {
            if (eje == 0) return proyecta(X[t], Y[a], Z[b]);
            if (eje == 1) return proyecta(X[a], Y[t], Z[b]);
            return proyecta(X[a], Y[b], Z[t]);
        };
        const Punto3 p = punto(0), q = punto(1);
        glVertex2f(p.x, p.y), glVertex2f(q.x, q.y);
    }
    glEnd();
}

void numeracion_pg(float angulo, float desplazamiento) {
    // The angle turns the x and y numbers of 3-D charts; the offset widens the gap of the numbers
    // on every axis.
    pg.angulo_numeros = angulo;
    pg.desplazamiento_numeros = desplazamiento;
    anota("numeracion " + numero(angulo) + " " + numero(desplazamiento));
}

void eje_pg(char eje, std::string_view opcion) {
    const bool numeros = opcion.find('N') != std::string_view::npos;
    // The x axis of a bar chart numbers the groups of bars 1 to nx instead of the values of the x
    // range.
    const bool barras =
        !pg.grafico.tres_d && eje == 'x' &&
        (pg.grafico.tipo == TipoGrafico::barras || pg.grafico.tipo == TipoGrafico::barras_apiladas);
    const float a = eje == 'x' ? pg.xmin : eje == 'y' ? pg.ymin : pg.zmin;
    const float b = eje == 'x' ? pg.xmax : eje == 'y' ? pg.ymax : pg.zmax;
    std::vector<double> m;
    if (barras) {
        const int n = std::max(pg.grafico.nx, 1);
        const std::vector<double> cada = marcas(0.0, static_cast<double>(n));
        // Above 20 groups they are numbered in steps of the usual ticks plus the first one: 100
        // groups give a step of 20 and the labels 1, 20, 40, 60, 80, 100.
        const int paso = std::max(1, cada.size() > 1 ? static_cast<int>(cada[1] - cada[0]) : 1);
        for (int i = 1; i <= n; ++i)
            if (n <= 20 || i == 1 || i % paso == 0) m.push_back(i);
    } else {
        m = marcas(a, b);
    }
    const int d = barras ? 0 : decimales(m);
    std::string linea = "eje " + std::string(1, eje) + " \"" + std::string(opcion) + "\":";
    for (const double v : m) linea += " " + rotulo(v, d);
    anota(linea);
    // The ticks are worked out before this test because the log line lists them even when nothing
    // is drawn.
    if (!hay_dibujo()) return;
    glDisable(GL_DEPTH_TEST);
    pon_color(pg.color);
    const float tic = 0.012f;
    // An offset of 50 makes the gap one and a half times as large.
    const float sep = 1.0f + pg.desplazamiento_numeros / 100.0f;
    for (const double v : m) {
        const auto f = static_cast<float>(v);
        const std::string r = rotulo(v, d);
        if (pg.grafico.tres_d) {
            // The numbered edges are the floor's at ymin for x, the floor's at xmax for y, and the
            // upright at xmin, ymin for z.
            const Punto3 p = eje == 'x'   ? proyecta(f, pg.ymin, pg.zmin)
                             : eje == 'y' ? proyecta(pg.xmax, f, pg.zmin)
                                          : proyecta(pg.xmin, pg.ymin, f);
            const float ox = eje == 'x' ? 0.0f : eje == 'y' ? tic : -tic;
            const float oy = eje == 'z' ? 0.0f : -tic;
            glBegin(GL_LINES);
            glVertex2f(p.x, p.y), glVertex2f(p.x + ox, p.y + oy);
            glEnd();
            if (numeros)
                escribe(p.x + 1.5f * ox * sep,
                        p.y + 1.5f * oy * sep - (eje == 'z' ? 0.0f : pg.alto_car * 0.5f), r,
                        eje == 'z'   ? 2
                        : eje == 'y' ? 0
                                     : 2,
                        false, pg.ancho_car, pg.alto_car, eje == 'z' ? 0.0f : pg.angulo_numeros);
            continue;
        }
        if (eje == 'x') {
            // A group's tick stands at the middle of its slot, as the bars of barras_pg do: with
            // four groups the first is at 0.5 / 4 = 0.125 of the width.
            const float x = barras
                                ? pg.area[0] + (f - 0.5f) / static_cast<float>(std::max(pg.grafico.nx, 1)) *
                                                   (pg.area[1] - pg.area[0])
                                : ax(f);
            glBegin(GL_LINES);
            glVertex2f(x, pg.area[2]), glVertex2f(x, pg.area[2] - tic);
            glEnd();
            if (numeros)
                escribe(x, pg.area[2] - tic - pg.alto_car * sep, r, 1, false, pg.ancho_car, pg.alto_car);
        } else {
            const float y = ay(f);
            glBegin(GL_LINES);
            glVertex2f(pg.area[0], y), glVertex2f(pg.area[0] - tic, y);
            glEnd();
            // The numbers keep clear of a turned title in the left 40 % of the margin.
            const float sitio = pg.area[0] * 0.6f - 2.0f * tic * sep;
            // With a left margin of 0.1 and no offset there is 0.06 - 0.024 = 0.036 for the
            // number, so four characters get at most 0.009 each instead of the usual 0.014.
            const float ancho =
                std::min(pg.ancho_car, sitio / static_cast<float>(std::max<std::size_t>(r.size(), 1)));
            // The number ends at the tick. The lower limit keeps the width positive when the
            // margin leaves no room at all.
            if (numeros)
                escribe(pg.area[0] - 2.0f * tic * sep, y, r, 2, false, std::max(ancho, 0.001f), pg.alto_car);
        }
    }
}

void lineas_pg(int conjunto, std::span<const float> y) {
    // The extremes are for the log; an empty set is answered apart because min_element would
    // return the end iterator, which must not be read.
    const auto [menor, mayor] = y.empty() ? std::pair<float, float>{0.0f, 0.0f}
                                          : std::pair<float, float>{*std::min_element(y.begin(), y.end()),
                                                                    *std::max_element(y.begin(), y.end())};
    anota("lineas " + std::to_string(conjunto) + " n " + std::to_string(y.size()) + " y " + numero(menor) +
          " .. " + numero(mayor));
    if (!hay_dibujo() || y.empty()) return;
    // Lives to the end of the function, so both the line and its symbols are cut at the area.
    const Recorte recorte;
    pon_color(color_serie(conjunto));
    glBegin(GL_LINE_STRIP);
    // Values have no x of their own: they stand at 1, 2, 3 and so on, which the x range has to
    // cover.
    for (std::size_t i = 0; i < y.size(); ++i) glVertex2f(ax(static_cast<float>(i + 1)), ay(y[i]));
    glEnd();
    const auto s = pg.series.find(conjunto);
    const int sim = s == pg.series.end() ? conjunto : s->second.simbolo;
    // Drawn after the line because OpenGL does not allow a glBegin inside another; a set of one
    // value shows as its symbol alone.
    for (std::size_t i = 0; i < y.size(); ++i) simbolo(ax(static_cast<float>(i + 1)), ay(y[i]), sim);
}

void barras_pg(std::span<const float> valores) {
    const int n = std::max(pg.grafico.nx, 0), c = std::max(pg.grafico.conjuntos, 1);
    anota("barras conjuntos " + std::to_string(c) + " n " + std::to_string(n));
    // valores holds one set after another, nx values each, and a shorter span is not drawn.
    if (!hay_dibujo() || n == 0 || valores.size() < static_cast<std::size_t>(n * c)) return;
    const Recorte recorte;
    const bool apiladas = pg.grafico.tipo == TipoGrafico::barras_apiladas || pg.grafico.estilo == 1024;
    const float hueco = (pg.area[1] - pg.area[0]) / static_cast<float>(n);
    // Bars start at zero, or at the nearest end of the y range when zero is outside it: with a
    // range of 5 to 20 they start at 5.
    const float base = std::clamp(0.0f, pg.ymin, pg.ymax);
    for (int i = 0; i < n; ++i) {
        float abajo = base;
        for (int k = 0; k < c; ++k) {
            const float v = valores[static_cast<std::size_t>(k * n + i)];
            // A group takes the middle 70 % of its slot and leaves 15 % free on each side.
            float x0 = pg.area[0] + (static_cast<float>(i) + 0.15f) * hueco, x1 = x0 + 0.7f * hueco;
            float y0 = base, y1 = v;
            if (apiladas) {
                // Each set of a stack starts where the one before ended, so the y range has to
                // cover the sums and not just the single values.
                y0 = abajo;
                y1 = abajo + v;
                abajo = y1;
            } else {
                // x1 goes first because the next line overwrites the x0 both are measured from.
                // With two sets the first bar covers 0.15 to 0.5 of the slot and the second 0.5 to
                // 0.85.
                x1 = x0 + 0.7f * hueco * static_cast<float>(k + 1) / static_cast<float>(c);
                x0 = x0 + 0.7f * hueco * static_cast<float>(k) / static_cast<float>(c);
            }
            pon_color(color_serie(k + 1));
            glRectf(x0, ay(y0), x1, ay(y1));
            pon_color(kNegro);
            glBegin(GL_LINE_LOOP);
            glVertex2f(x0, ay(y0)), glVertex2f(x1, ay(y0)), glVertex2f(x1, ay(y1)), glVertex2f(x0, ay(y1));
            glEnd();
        }
    }
}

// The band of a value, counted from 1 and used as palette entry. The levels must ascend, since the
// last one reached wins; the first is not compared, so anything below the second is band 1. For
// levels 0, 10, 20 the value 5 gives 1, 10 gives 2 and 25 gives 3.
int banda_pg(float valor, std::span<const float> niveles) {
    int k = 1;
    for (std::size_t i = 1; i < niveles.size(); ++i)
        if (valor >= niveles[i]) k = static_cast<int>(i) + 1;
    return k;
}

void superficie_pg(std::span<const float> z, std::span<const float> niveles) {
    const int nx = pg.grafico.nx, ny = pg.grafico.ny;
    anota("superficie " + std::to_string(nx) + " x " + std::to_string(ny) + " niveles " +
          std::to_string(niveles.size()) + lista_niveles(niveles));
    if (!hay_dibujo() || nx < 2 || ny < 2 || z.size() < static_cast<std::size_t>(nx * ny)) return;
    const Recorte recorte;
    const auto Z = [&](int i, int j) { return z[static_cast<std::size_t>(j * nx + i)]; };
    const auto X = [&](int i) {
        return pg.xmin + (pg.xmax - pg.xmin) * static_cast<float>(i) / static_cast<float>(nx - 1);
    };
    const auto Y = [&](int j) {
        return pg.ymin + (pg.ymax - pg.ymin) * static_cast<float>(j) / static_cast<float>(ny - 1);
    };
    // Heights beyond the z range are flattened to its ends, so the surface stays inside the box.
    const auto P = [&](int i, int j) { return proyecta(X(i), Y(j), std::clamp(Z(i, j), pg.zmin, pg.zmax)); };
    // The depth buffer is emptied for the new surface while the colours already drawn stay; the
    // scissor limits this to the plotting area.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the faces slightly back in depth. The grid lines drawn afterwards lie exactly on them
    // and would otherwise show broken where the rounding of depths differs.
    glPolygonOffset(1.0f, 1.0f);
    glBegin(GL_QUADS);
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            // One colour for each cell, from the mean of its four corners.
            const float media = (Z(i, j) + Z(i + 1, j) + Z(i + 1, j + 1) + Z(i, j + 1)) / 4.0f;
            pon_color(niveles.empty() ? pg.color_superficie : color_entrada_rgb(banda_pg(media, niveles)));
            vertice3(P(i, j)), vertice3(P(i + 1, j)), vertice3(P(i + 1, j + 1)), vertice3(P(i, j + 1));
        }
    glEnd();
    glDisable(GL_POLYGON_OFFSET_FILL);
    pon_color(kNegro);
    // A division rounded up: 101 nodes give (100 + 24) / 25 = 4, so every fourth grid line is
    // drawn, though each one passes through all the nodes along its length.
    const int pi = std::max(1, (nx - 1 + kMarcasMalla - 1) / kMarcasMalla);
    const int pj = std::max(1, (ny - 1 + kMarcasMalla - 1) / kMarcasMalla);
    for (int j = 0; j < ny; j += pj) {
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i < nx; ++i) vertice3(P(i, j));
        glEnd();
    }
    for (int i = 0; i < nx; i += pi) {
        glBegin(GL_LINE_STRIP);
        for (int j = 0; j < ny; ++j) vertice3(P(i, j));
        glEnd();
    }
    // Frames, axes and texts are flat and drawn in order, so the test must not stay on for them.
    glDisable(GL_DEPTH_TEST);
}

void contornos_pg(std::span<const float> z, std::span<const float> niveles, int resolucion) {
    const int nx = pg.grafico.nx, ny = pg.grafico.ny, r = std::max(resolucion, 1);
    anota("contornos " + std::to_string(nx) + " x " + std::to_string(ny) + " niveles " +
          std::to_string(niveles.size()) + " resolucion " + std::to_string(r) + lista_niveles(niveles));
    if (!hay_dibujo() || nx < 2 || ny < 2 || niveles.empty() || z.size() < static_cast<std::size_t>(nx * ny))
        return;
    const Recorte recorte;
    glDisable(GL_DEPTH_TEST);
    // Parts of at least a pixel: a finer split would draw nothing more.
    const auto partes = [r](float fraccion, int pixeles, int celdas) {
        // Pixels one cell covers, rounded up: 0.8 of 500 pixels over 9 cells is 44.4, so 45 parts
        // at most, and fewer when the resolution asked for is lower.
        const int p =
            static_cast<int>(std::ceil(fraccion * static_cast<float>(pixeles) / static_cast<float>(celdas)));
        return std::clamp(p, 1, r);
    };
    const int rx = partes(pg.area[1] - pg.area[0], pg.ancho, nx - 1);
    const int ry = partes(pg.area[3] - pg.area[2], pg.alto, ny - 1);
    const float dx = (pg.area[1] - pg.area[0]) / static_cast<float>((nx - 1) * rx);
    const float dy = (pg.area[3] - pg.area[2]) / static_cast<float>((ny - 1) * ry);
    for (int b = 0; b < (ny - 1) * ry; ++b)
        for (int a = 0; a < (nx - 1) * rx; ++a) {
            // The centre of the part in node units: with 4 parts a cell, part 5 is at 5.5 / 4 =
            // 1.375, between nodes 1 and 2.
            const float i = (static_cast<float>(a) + 0.5f) / static_cast<float>(rx);
            const float j = (static_cast<float>(b) + 0.5f) / static_cast<float>(ry);
            pon_color(color_entrada_rgb(banda_pg(bilineal(z, nx, ny, i, j), niveles)));
            const float x0 = pg.area[0] + static_cast<float>(a) * dx,
                        y0 = pg.area[2] + static_cast<float>(b) * dy;
            glRectf(x0, y0, x0 + dx, y0 + dy);
        }
}

// Turns scattered points into a regular grid over the current x and y ranges. Each node is the
// mean of the points within a rectangle hx by hy centred on it, weighted by the inverse square of
// their distance. It needs no window. It returns 1, with salida untouched, when there are no
// points, the grid is under 2 x 2 or salida is too short; otherwise 0.
int rejilla_pg(std::span<const float> x, std::span<const float> y, std::span<const float> z, int gx, int gy,
               float hx, float hy, std::span<float> salida) {
    const std::size_t n = std::min({x.size(), y.size(), z.size()});
    anota("rejilla " + std::to_string(n) + " puntos " + std::to_string(gx) + " x " + std::to_string(gy) +
          " h " + numero(hx) + " " + numero(hy));
    if (n == 0 || gx < 2 || gy < 2 || salida.size() < static_cast<std::size_t>(gx * gy)) return 1;
    const float mx = std::abs(hx) / 2.0f, my = std::abs(hy) / 2.0f;
    for (int j = 0; j < gy; ++j)
        for (int i = 0; i < gx; ++i) {
            const float xn =
                pg.xmin + (pg.xmax - pg.xmin) * static_cast<float>(i) / static_cast<float>(gx - 1);
            const float yn =
                pg.ymin + (pg.ymax - pg.ymin) * static_cast<float>(j) / static_cast<float>(gy - 1);
            double suma = 0.0, pesos = 0.0, cerca = std::numeric_limits<double>::max();
            float cercano = z[0];
            for (std::size_t k = 0; k < n; ++k) {
                const double ex = x[k] - xn, ey = y[k] - yn;
                // The nearest point is looked for among all of them, before the rectangle is
                // tested, so that a node with an empty rectangle still gets a value.
                if (const double d = ex * ex + ey * ey; d < cerca) {
                    cerca = d;
                    cercano = z[k];
                }
                if (std::abs(ex) > mx || std::abs(ey) > my) continue;
                // Distances are measured in half sides, so the two directions count alike even
                // when x and y have very different scales. A side of 0 admits just the points
                // exactly in line with the node.
                const double ux = mx > 0 ? ex / mx : 0.0, uy = my > 0 ? ey / my : 0.0;
                // A point halfway to the edge along one axis weighs 4 and one at the edge 1. The
                // small term avoids a division by zero and lets a point on the node itself
                // outweigh the rest.
                const double w = 1.0 / (ux * ux + uy * uy + 1e-12);
                suma += w * z[k];
                pesos += w;
            }
            salida[static_cast<std::size_t>(j * gx + i)] =
                pesos > 0.0 ? static_cast<float>(suma / pesos) : cercano;
        }
    return 0;
}

void carga_paleta_pg(std::span<const std::int32_t> colores) {
    anota("paleta " + std::to_string(colores.size()) + " colores");
    // Entries count from 1, and the mark that more follow stays at 1 until the last colour, so the
    // palette is presented once and not for each entry. Entries beyond the new ones keep their old
    // colours.
    for (std::size_t k = 0; k < colores.size(); ++k)
        fija_color_paleta(static_cast<int>(k) + 1, colores[k], k + 1 < colores.size() ? 1 : 0);
}

void restaura_paleta_pg() {
    // With no entries set, color_entrada_rgb answers with its greys.
    estado_kit.paleta.clear();
    anota("paleta por defecto");
}

std::int32_t color_entrada_rgb(int entrada) {
    const std::int32_t c = color_paleta(entrada);
    if (c >= 0) return c;
    // An entry without a colour is a grey that darkens as the number grows: entry 1 gives 254,
    // almost white, and 255 and above give black.
    const int g = 255 - std::clamp(entrada, 0, 255);
    return g + 256 * g + 65536 * g;
}

void texto_pg(float x, float y, std::string_view texto) {
    anota("texto " + numero(x) + " " + numero(y) + " \"" + std::string(texto) + "\"");
    // escribe makes the test for a window itself, so none is needed here.
    escribe(x, y, texto, 0, false, pg.ancho_car, pg.alto_car);
}

void caja_pg(float x0, float x1, float y0, float y1, int entrada) {
    anota("caja " + numero(x0) + " " + numero(x1) + " " + numero(y0) + " " + numero(y1) + " entrada " +
          std::to_string(entrada));
    if (!hay_dibujo()) return;
    glDisable(GL_DEPTH_TEST);
    pon_color(color_entrada_rgb(entrada));
    glRectf(x0, y0, x1, y1);
    // The fill takes the entry's colour and the outline the current one, so boxes of a legend keep
    // a visible border whatever their band.
    pon_color(pg.color);
    glBegin(GL_LINE_LOOP);
    glVertex2f(x0, y0), glVertex2f(x1, y0), glVertex2f(x1, y1), glVertex2f(x0, y1);
    glEnd();
}

void termina_pg() {
    anota("termina");
    // pg.ventana is kept, so fin_pagina_pg can still print the chart after this call.
    if (hay_dibujo()) intercambia_gl(pg.ventana);
}

int fin_pagina_pg() {
    anota("fin de pagina");
    // Without a window there is nothing to print and the answer is 1; otherwise it is what
    // imprime_imagen returns. Printing goes ahead even when another context is current, and just
    // the buffer swap is skipped.
    if (pg.ventana <= 0) return 1;
    if (hay_dibujo()) intercambia_gl(pg.ventana);
    return imprime_imagen(pg.ventana);
}

// A reference to the live log: later chart calls add to it and olvida_registro_pg empties it, so
// lines to be kept must be copied.
const std::vector<std::string>& registro_pg() { return pg.registro; }

namespace detalle {
// Unlike inicia_pg this also drops the log and the list base, and the next text reserves its lists
// anew.
void reinicia_presentacion() { pg = {}; }
}  // namespace detalle

// Empties the log alone; the chart in progress keeps its state and can go on drawing.
void olvida_registro_pg() { pg.registro.clear(); }

}  // namespace kit
