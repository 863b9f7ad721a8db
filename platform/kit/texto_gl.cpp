// texto_gl.cpp: OpenGL text from FreeType glyphs, one code for the real windows and the off-screen
// contexts: bitmap glyph lists (glBitmap), polygon glyph lists (outlines tessellated by GLU and
// extruded) and the kit's own text string drawn with the polygon glyphs. Texts are Windows-1252 bytes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "platform/kit/funciones_dibujo.h"
#include "platform/kit/graficos.h"
#include "platform/kit/modulo.h"
#include "platform/kit/presentacion.h"

namespace kit {

namespace {

constexpr const char* kCarpetaFuentes = "/usr/share/fonts/truetype/dejavu/";
constexpr int kPrimerCodigo = 32, kCodigos = 224;

// Unicode of the Windows-1252 codes 0x80..0x9F (0: undefined, a blank glyph).
constexpr std::array<std::uint16_t, 32> kCp1252Altos = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::uint32_t unicode(int codigo) {
    if (codigo >= 0x80 && codigo <= 0x9F) return kCp1252Altos[static_cast<std::size_t>(codigo - 0x80)];
    return static_cast<std::uint32_t>(codigo);
}

// A FreeType face open for the length of one build.
class Cara {
  public:
    explicit Cara(const FuenteGl& fuente) {
        const std::string archivo = archivo_fuente_gl(fuente.cara, fuente.negrita);
        if (archivo.empty() || detalle::modulo() == nullptr || FT_Init_FreeType(&biblioteca_) != 0) return;
        if (FT_New_Face(biblioteca_, archivo.c_str(), 0, &cara_) != 0) cara_ = nullptr;
    }
    ~Cara() {
        if (cara_ != nullptr) FT_Done_Face(cara_);
        if (biblioteca_ != nullptr) FT_Done_FreeType(biblioteca_);
    }
    Cara(const Cara&) = delete;
    Cara& operator=(const Cara&) = delete;
    [[nodiscard]] FT_Face cara() const { return cara_; }

  private:
    FT_Library biblioteca_ = nullptr;
    FT_Face cara_ = nullptr;
};

// The rotation of the text direction as FreeType's 16.16 matrix.
FT_Matrix rotacion(int decimos) {
    const double a = decimos * std::numbers::pi / 1800.0;
    const auto fijo = [](double v) { return static_cast<FT_Fixed>(std::lround(v * 65536.0)); };
    return {fijo(std::cos(a)), fijo(-std::sin(a)), fijo(std::sin(a)), fijo(std::cos(a))};
}

// A fixed pitch: the glyph's horizontal scale, the one that makes a digit `ancho` pixels wide (avance_cifra
// is a digit's advance at the face's size of 2 ancho x alto pixels), or less when the glyph would then be
// wider than `ancho`: a narrow glyph keeps its shape (stretched to the cell, an "l" or an "i" became a
// solid block), a wide one is narrowed into the cell. The scale is the face's own horizontal size, so
// that the glyph is hinted at the size it is drawn: narrowed afterwards by a transform, the hinted
// outline no longer met the pixel grid and small letters lost their shapes (a serif "F" drew as a "B",
// an "I" as a "["). `ajuste` multiplies that scale (see renderiza_glifo). Then the turn (FreeType
// transforms the advance with the glyph). Returns FreeType's error of the load at the face's size.
int ajusta_paso(FT_Face cara, FT_UInt indice, int ancho, int alto, double avance_cifra, FT_Matrix giro,
                double ajuste) {
    FT_Set_Transform(cara, nullptr, nullptr);
    const auto px = [](int pixeles) { return static_cast<FT_UInt>(pixeles); };
    if (const FT_Error e = FT_Set_Pixel_Sizes(cara, px(2 * ancho), px(alto)); e != 0) return e;
    if (const FT_Error e = FT_Load_Glyph(cara, indice, FT_LOAD_DEFAULT); e != 0) return e;
    const double avance = std::max(static_cast<double>(cara->glyph->advance.x) / 64.0, avance_cifra);
    const double escala = avance > 0.0 ? ajuste * ancho / avance : 1.0;
    const auto ppem = [](double pixeles) { return static_cast<FT_F26Dot6>(std::lround(pixeles * 64.0)); };
    if (const FT_Error e = FT_Set_Char_Size(cara, ppem(2.0 * ancho * escala), ppem(alto), 72, 72); e != 0)
        return e;
    FT_Set_Transform(cara, &giro, nullptr);
    return 0;
}

// --- Outlines: contours flattened into points, then tessellated ---
using Punto = std::array<double, 3>;
struct Contornos {
    std::vector<std::vector<Punto>> lineas;
    double escala = 1.0;  // font units to ems
    FT_Vector ultimo{};
    void anade(double x, double y) { lineas.back().push_back({x * escala, y * escala, 0.0}); }
};
constexpr int kTramosCurva = 8;

int mueve(const FT_Vector* a, void* d) {
    auto* c = static_cast<Contornos*>(d);
    c->lineas.emplace_back();
    c->anade(a->x, a->y);
    c->ultimo = *a;
    return 0;
}
int linea(const FT_Vector* a, void* d) {
    auto* c = static_cast<Contornos*>(d);
    c->anade(a->x, a->y);
    c->ultimo = *a;
    return 0;
}
int conica(const FT_Vector* p, const FT_Vector* a, void* d) {
    auto* c = static_cast<Contornos*>(d);
    const FT_Vector o = c->ultimo;
    for (int i = 1; i <= kTramosCurva; ++i) {
        const double t = static_cast<double>(i) / kTramosCurva, u = 1.0 - t;
        c->anade(u * u * o.x + 2 * u * t * p->x + t * t * a->x,
                 u * u * o.y + 2 * u * t * p->y + t * t * a->y);
    }
    c->ultimo = *a;
    return 0;
}
int cubica(const FT_Vector* p, const FT_Vector* q, const FT_Vector* a, void* d) {
    auto* c = static_cast<Contornos*>(d);
    const FT_Vector o = c->ultimo;
    for (int i = 1; i <= kTramosCurva; ++i) {
        const double t = static_cast<double>(i) / kTramosCurva, u = 1.0 - t;
        c->anade(u * u * u * o.x + 3 * u * u * t * p->x + 3 * u * t * t * q->x + t * t * t * a->x,
                 u * u * u * o.y + 3 * u * u * t * p->y + 3 * u * t * t * q->y + t * t * t * a->y);
    }
    c->ultimo = *a;
    return 0;
}

// Vertices the tessellator makes at crossings live until the polygon ends.
std::deque<Punto> nuevos;
void GLAPIENTRY combina(GLdouble coordenadas[3], void* [4], GLfloat[4], void** salida) {
    nuevos.push_back({coordenadas[0], coordenadas[1], coordenadas[2]});
    *salida = nuevos.back().data();
}
void GLAPIENTRY vertice(void* v) { glVertex3dv(static_cast<const GLdouble*>(v)); }
void GLAPIENTRY empieza(GLenum modo) { glBegin(modo); }
void GLAPIENTRY acaba() { glEnd(); }

// One face of the glyph at depth z, its normal along z (sign 1 front, -1 back).
void cara_glifo(GLUtesselator* t, std::vector<std::vector<Punto>>& lineas, double z, float signo) {
    for (auto& l : lineas)
        for (auto& p : l) p[2] = z;
    glNormal3f(0.0f, 0.0f, signo);
    gluTessBeginPolygon(t, nullptr);
    for (auto& l : lineas) {
        gluTessBeginContour(t);
        for (auto& p : l) gluTessVertex(t, p.data(), p.data());
        gluTessEndContour(t);
    }
    gluTessEndPolygon(t);
}

// The sides between the faces: one quad per contour segment.
void lados_glifo(const std::vector<std::vector<Punto>>& lineas, double fondo) {
    glBegin(GL_QUADS);
    for (const auto& l : lineas) {
        for (std::size_t i = 0; i < l.size(); ++i) {
            const Punto& a = l[i];
            const Punto& b = l[(i + 1) % l.size()];
            const double dx = b[0] - a[0], dy = b[1] - a[1], n = std::hypot(dx, dy);
            if (n > 0.0) glNormal3d(dy / n, -dx / n, 0.0);
            glVertex3d(a[0], a[1], 0.0);
            glVertex3d(b[0], b[1], 0.0);
            glVertex3d(b[0], b[1], -fondo);
            glVertex3d(a[0], a[1], -fondo);
        }
    }
    glEnd();
}

// --- The kit's own GL text ---
struct TextoKit {
    unsigned base = 0;
    int cara = 3;
    bool negrita = false;
    int cara_base = 0;  // face and weight of the lists at base
    bool negrita_base = false;
    int justificacion = 0;
    std::array<float, kCodigos> avances{};  // ems
};
TextoKit texto_kit;

unsigned char byte_visible(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < kPrimerCodigo || b == 127) ? static_cast<unsigned char>(' ') : b;
}

// Lists cannot be made while one is being compiled.
bool compilando() {
    GLint lista = 0;
    glGetIntegerv(GL_LIST_INDEX, &lista);
    return lista != 0;
}

}  // namespace

std::string archivo_fuente_gl(int cara, bool negrita) {
    static constexpr std::array<const char*, 4> kNombres = {"DejaVuSerif", "DejaVuSansMono", "DejaVuSans",
                                                            "DejaVuSerif"};
    if (cara < 1 || cara > 4) return {};
    return std::string(kCarpetaFuentes) + kNombres[static_cast<std::size_t>(cara - 1)] +
           (negrita ? "-Bold.ttf" : ".ttf");
}

unsigned reserva_listas_gl(int n) {
    if (n < 1 || compilando()) return 0;
    const GLuint base = glGenLists(n);
    if (base == 0 || base > kUltimaListaFija || base + static_cast<GLuint>(n) <= kPrimeraListaFija)
        return base;
    // The block covers the fixed numbers: reserve above them (the fixed numbers stay free) and give
    // the first block back.
    std::vector<GLuint> huecos;
    for (GLuint l = kPrimeraListaFija; l <= kUltimaListaFija; ++l)
        if (!glIsList(l)) huecos.push_back(l);
    for (const GLuint l : huecos) {
        glNewList(l, GL_COMPILE);
        glEndList();
    }
    glDeleteLists(base, n);
    const GLuint otra = glGenLists(n);
    for (const GLuint l : huecos) glDeleteLists(l, 1);
    return otra;
}

namespace {

// One rendered bitmap glyph: its rows from the bottom (as glBitmap takes them) and its placement.
struct GlifoBits {
    int columnas = 0, filas = 0;
    float x0 = 0.0f, y0 = 0.0f, avance_x = 0.0f, avance_y = 0.0f;
    std::vector<GLubyte> bits;
};
// The glyphs of one font and form, rendered in code order until one failed (resultado 2).
struct JuegoGlifos {
    int resultado = 0;
    std::vector<GlifoBits> glifos;
};
using ClaveGlifos = std::tuple<int, bool, int, int, int, bool, bool>;

// Glyph sets already rendered: the graphs and dialogs create the same fonts at every redraw, and
// rendering 224 hinted glyphs costs far more than compiling their lists. A few dozen sets at most.
std::map<ClaveGlifos, JuegoGlifos> juegos_glifos;
constexpr std::size_t kMaxJuegosGlifos = 64;

// One glyph of code point u (0: a blank) rendered into g at the face's size, or at its fixed pitch (see
// ajusta_paso; fijo_ancho 0: none) times ajuste. FreeType's error of the load.
int renderiza_a_escala(FT_Face cara, std::uint32_t u, int fijo_ancho, int alto, double avance_cifra,
                       FT_Matrix giro, double ajuste, GlifoBits& glifo) {
    const FT_UInt indice = u == 0 ? 0 : FT_Get_Char_Index(cara, u);
    if (fijo_ancho > 0)
        if (const FT_Error e = ajusta_paso(cara, indice, fijo_ancho, alto, avance_cifra, giro, ajuste);
            e != 0)
            return e;
    if (const FT_Error e = FT_Load_Glyph(cara, indice, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO); e != 0)
        return e;
    const FT_GlyphSlot g = cara->glyph;
    const FT_Bitmap& b = g->bitmap;
    glifo.filas = static_cast<int>(b.rows);
    glifo.columnas = static_cast<int>(b.width);
    const int bytes_fila = (glifo.columnas + 7) / 8;
    glifo.bits.assign(static_cast<std::size_t>(glifo.filas * bytes_fila), 0);
    const bool blanco = u == 0;
    for (int f = 0; f < glifo.filas && !blanco; ++f)
        for (int k = 0; k < bytes_fila; ++k)
            glifo.bits[static_cast<std::size_t>((glifo.filas - 1 - f) * bytes_fila + k)] =
                b.buffer[f * b.pitch + k];
    glifo.x0 = static_cast<float>(-g->bitmap_left);
    glifo.y0 = static_cast<float>(glifo.filas - g->bitmap_top);
    glifo.avance_x = static_cast<float>(g->advance.x) / 64.0f;
    glifo.avance_y = static_cast<float>(g->advance.y) / 64.0f;
    // Fixed pitch: the glyph centred in its cell, which advances `ancho` pixels along the text.
    if (const float largo = std::hypot(glifo.avance_x, glifo.avance_y); fijo_ancho > 0 && largo > 0.0f) {
        const float ux = glifo.avance_x / largo, uy = glifo.avance_y / largo;
        const float resto = (static_cast<float>(fijo_ancho) - largo) / 2.0f;
        glifo.x0 -= resto * ux;
        glifo.y0 -= resto * uy;
        glifo.avance_x = static_cast<float>(fijo_ancho) * ux;
        glifo.avance_y = static_cast<float>(fijo_ancho) * uy;
    }
    return 0;
}

// The inked pixels of a glyph as (x, y) from its pen position (y up), in row order.
using Tinta = std::vector<std::pair<int, int>>;
Tinta tinta(const GlifoBits& g) {
    Tinta t;
    const int bytes_fila = (g.columnas + 7) / 8;
    const int dx = static_cast<int>(std::lround(g.x0)), dy = static_cast<int>(std::lround(g.y0));
    for (int f = 0; f < g.filas; ++f)
        for (int c = 0; c < g.columnas; ++c)
            if ((g.bits[static_cast<std::size_t>(f * bytes_fila + c / 8)] >> (7 - c % 8)) & 1)
                t.emplace_back(c - dx, f - dy);
    return t;
}

// The runs of inked pixels of each row of t, from the top row down (an empty row has none): the first and
// last column of each run.
using Tramos = std::vector<std::pair<int, int>>;
std::vector<Tramos> tramos_filas(Tinta t) {
    std::vector<Tramos> filas;
    if (t.empty()) return filas;
    std::ranges::sort(t, [](const auto& a, const auto& b) {
        return std::pair(-a.second, a.first) < std::pair(-b.second, b.first);
    });
    const int techo = t.front().second;
    filas.resize(static_cast<std::size_t>(techo - t.back().second + 1));
    for (const auto& [x, y] : t) {
        Tramos& fila = filas[static_cast<std::size_t>(techo - y)];
        if (!fila.empty() && fila.back().second == x - 1)
            fila.back().second = x;
        else
            fila.emplace_back(x, x);
    }
    return filas;
}

// Two strokes that meet fused into a bar across the glyph: a row of one run under a row of two, wider
// than those two runs side by side with one pixel between them, over a narrower run lying within it. It
// is how the foot of a narrow "V" came out drawn as the bar of a "¥".
bool barra_de_union(const std::vector<Tramos>& filas) {
    const auto largo = [](const std::pair<int, int>& r) { return r.second - r.first + 1; };
    for (std::size_t i = 1; i + 1 < filas.size(); ++i) {
        const Tramos &arriba = filas[i - 1], &fila = filas[i], &abajo = filas[i + 1];
        if (arriba.size() == 2 && fila.size() == 1 && abajo.size() == 1 &&
            largo(fila[0]) > largo(arriba[0]) + largo(arriba[1]) + 1 && abajo[0].first > fila[0].first &&
            abajo[0].second < fila[0].second)
            return true;
    }
    return false;
}

// A glyph of a fixed pitch: rendered at its pitch's scale, unless upright its strokes come out fused into a
// bar where they meet (barra_de_union). Then at the nearest scale within 30 % whose upright drawing has no
// such bar and is no wider than its cell (or than the first drawing, if that was wider), trying narrower
// and wider by turns: the hinting puts the strokes of each size on other pixels, and a narrow "v" of a
// 5-pixel cell opens its arms one pixel wider. At the pitch's scale when none has (a "¥" keeps its bars).
// The scale is chosen upright and the glyph then turned, so that a vertical title draws the same letters.
// Other glyphs as renderiza_a_escala.
int renderiza_glifo(FT_Face cara, std::uint32_t u, int fijo_ancho, int alto, double avance_cifra,
                    FT_Matrix giro, GlifoBits& glifo) {
    if (fijo_ancho <= 0 || u == 0)
        return renderiza_a_escala(cara, u, fijo_ancho, alto, avance_cifra, giro, 1.0, glifo);
    constexpr FT_Matrix kDerecho{0x10000, 0, 0, 0x10000};
    const bool derecho = giro.xx == kDerecho.xx && giro.xy == 0 && giro.yx == 0 && giro.yy == kDerecho.yy;
    GlifoBits recto;
    if (const int e = renderiza_a_escala(cara, u, fijo_ancho, alto, avance_cifra, kDerecho, 1.0, recto);
        e != 0)
        return e;
    const auto bien_formado = [](const GlifoBits& g) { return !barra_de_union(tramos_filas(tinta(g))); };
    double ajuste = 1.0;
    const int columnas = std::max(fijo_ancho, recto.columnas);
    for (int paso = 1; paso <= 20 && !bien_formado(recto); ++paso) {
        const double otro_ajuste = 1.0 + (paso % 2 == 1 ? -0.03 : 0.03) * ((paso + 1) / 2);
        GlifoBits otro;
        if (const int e =
                renderiza_a_escala(cara, u, fijo_ancho, alto, avance_cifra, kDerecho, otro_ajuste, otro);
            e != 0)
            return e;
        if (otro.columnas <= columnas && bien_formado(otro)) {
            recto = std::move(otro);
            ajuste = otro_ajuste;
        }
    }
    if (!derecho) return renderiza_a_escala(cara, u, fijo_ancho, alto, avance_cifra, giro, ajuste, glifo);
    glifo = std::move(recto);
    return 0;
}

// The pixels t as the bitmap of g (its advance kept).
void pon_tinta(const Tinta& t, GlifoBits& g) {
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    for (const auto& [x, y] : t) {
        x0 = x1 < x0 ? x : std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = y1 < y0 ? y : std::min(y0, y);
        y1 = std::max(y1, y);
    }
    g.columnas = x1 - x0 + 1;
    g.filas = y1 - y0 + 1;
    const int bytes_fila = (g.columnas + 7) / 8;
    g.bits.assign(static_cast<std::size_t>(g.filas * bytes_fila), 0);
    for (const auto& [x, y] : t)
        g.bits[static_cast<std::size_t>((y - y0) * bytes_fila + (x - x0) / 8)] |=
            static_cast<GLubyte>(0x80 >> ((x - x0) % 8));
    g.x0 = static_cast<float>(-x0);
    g.y0 = static_cast<float>(-y0);
}

// The Windows-1252 letters that carry a mark above: code, base letter, spacing mark.
struct LetraMarcada {
    int codigo;
    std::uint32_t base, marca;
};
constexpr std::uint32_t kGrave = 0x60, kAgudo = 0xB4, kCircunflejo = 0x2C6, kTilde = 0x2DC, kDieresis = 0xA8,
                        kAnillo = 0x2DA, kCaron = 0x2C7, kIsinPunto = 0x131;
constexpr LetraMarcada kLetrasMarcadas[] = {
    {0x8A, 'S', kCaron},
    {0x8E, 'Z', kCaron},
    {0x9A, 's', kCaron},
    {0x9E, 'z', kCaron},
    {0x9F, 'Y', kDieresis},
    {0xC0, 'A', kGrave},
    {0xC1, 'A', kAgudo},
    {0xC2, 'A', kCircunflejo},
    {0xC3, 'A', kTilde},
    {0xC4, 'A', kDieresis},
    {0xC5, 'A', kAnillo},
    {0xC8, 'E', kGrave},
    {0xC9, 'E', kAgudo},
    {0xCA, 'E', kCircunflejo},
    {0xCB, 'E', kDieresis},
    {0xCC, 'I', kGrave},
    {0xCD, 'I', kAgudo},
    {0xCE, 'I', kCircunflejo},
    {0xCF, 'I', kDieresis},
    {0xD1, 'N', kTilde},
    {0xD2, 'O', kGrave},
    {0xD3, 'O', kAgudo},
    {0xD4, 'O', kCircunflejo},
    {0xD5, 'O', kTilde},
    {0xD6, 'O', kDieresis},
    {0xD9, 'U', kGrave},
    {0xDA, 'U', kAgudo},
    {0xDB, 'U', kCircunflejo},
    {0xDC, 'U', kDieresis},
    {0xDD, 'Y', kAgudo},
    {0xE0, 'a', kGrave},
    {0xE1, 'a', kAgudo},
    {0xE2, 'a', kCircunflejo},
    {0xE3, 'a', kTilde},
    {0xE4, 'a', kDieresis},
    {0xE5, 'a', kAnillo},
    {0xE8, 'e', kGrave},
    {0xE9, 'e', kAgudo},
    {0xEA, 'e', kCircunflejo},
    {0xEB, 'e', kDieresis},
    {0xEC, kIsinPunto, kGrave},
    {0xED, kIsinPunto, kAgudo},
    {0xEE, kIsinPunto, kCircunflejo},
    {0xEF, kIsinPunto, kDieresis},
    {0xF1, 'n', kTilde},
    {0xF2, 'o', kGrave},
    {0xF3, 'o', kAgudo},
    {0xF4, 'o', kCircunflejo},
    {0xF5, 'o', kTilde},
    {0xF6, 'o', kDieresis},
    {0xF9, 'u', kGrave},
    {0xFA, 'u', kAgudo},
    {0xFB, 'u', kCircunflejo},
    {0xFC, 'u', kDieresis},
    {0xFD, 'y', kAgudo},
    {0xFF, 'y', kDieresis},
};

// Small upright glyphs can lose their marks: the rasterizer drops a thin accent, so that "Ó" draws as
// "O" and "Ú" as "Ù". A marked letter whose ink is that of its base letter, or of another letter with
// that base, is drawn again as its base letter with its mark's own glyph one empty row above it, centred
// over it. Returns FreeType's error of a load.
int separa_marcas(FT_Face cara, int fijo_ancho, int alto, double avance_cifra, FT_Matrix giro,
                  std::vector<GlifoBits>& glifos) {
    // called on a whole set: every code has its glyph
    const auto glifo = [&](std::uint32_t u) -> GlifoBits& {
        return glifos[static_cast<std::size_t>(u) - kPrimerCodigo];
    };
    std::map<int, Tinta> tintas;
    for (const LetraMarcada& l : kLetrasMarcadas)
        tintas.emplace(l.codigo, tinta(glifo(static_cast<std::uint32_t>(l.codigo))));
    std::map<int, Tinta> perdidas;
    for (const LetraMarcada& l : kLetrasMarcadas) {
        const Tinta& propia = tintas.at(l.codigo);
        bool perdida = l.base < 0x80 && propia == tinta(glifo(l.base));
        for (const LetraMarcada& otra : kLetrasMarcadas)
            perdida = perdida ||
                      (otra.base == l.base && otra.codigo != l.codigo && propia == tintas.at(otra.codigo));
        if (!perdida) continue;
        // the base letter is in the set, but for the dotless "i" of the accented "i"s
        GlifoBits base, marca;
        if (l.base >= 0x80) {
            if (const int e = renderiza_glifo(cara, l.base, fijo_ancho, alto, avance_cifra, giro, base);
                e != 0)
                return e;
        } else {
            base = glifo(l.base);
        }
        if (const int e = renderiza_glifo(cara, l.marca, fijo_ancho, alto, avance_cifra, giro, marca); e != 0)
            return e;
        Tinta t = tinta(base);
        const Tinta m = tinta(marca);
        if (t.empty() || m.empty()) continue;
        const auto [bx0, bx1] = std::minmax_element(t.begin(), t.end());
        const auto [mx0, mx1] = std::minmax_element(m.begin(), m.end());
        int techo = t.front().second, suelo_marca = m.front().second;
        for (const auto& p : t) techo = std::max(techo, p.second);
        for (const auto& p : m) suelo_marca = std::min(suelo_marca, p.second);
        const int dx = (bx0->first + bx1->first - mx0->first - mx1->first) / 2, dy = techo + 2 - suelo_marca;
        for (const auto& [x, y] : m) t.emplace_back(x + dx, y + dy);
        perdidas.emplace(l.codigo, std::move(t));
    }
    for (const auto& [codigo, t] : perdidas) pon_tinta(t, glifo(static_cast<std::uint32_t>(codigo)));
    return 0;
}

// Renders the glyph set of a font: the font's em, or its cell as Windows sizes a font, each glyph
// advancing as it will, or exactly fuente.ancho pixels (fixed pitch). 1 when the face's file could not
// be opened (nothing kept).
int renderiza_glifos(const FuenteGl& fuente, bool alto_celda, bool paso_fijo, JuegoGlifos& juego) {
    const Cara c(fuente);
    FT_Face cara = c.cara();
    if (cara == nullptr) return 1;
    const int alto =
        alto_celda && cara->ascender - cara->descender > 0
            ? std::max(1, static_cast<int>(std::lround(static_cast<double>(fuente.alto) * cara->units_per_EM /
                                                       (cara->ascender - cara->descender))))
            : std::max(fuente.alto, 1);
    const int ancho = fuente.ancho > 0 ? 2 * fuente.ancho : 0;
    if (FT_Set_Pixel_Sizes(cara, static_cast<FT_UInt>(ancho), static_cast<FT_UInt>(alto)) != 0) {
        juego.resultado = 2;
        return 0;
    }
    FT_Matrix giro = rotacion(fuente.escape);
    const int fijo_ancho = paso_fijo && fuente.ancho > 0 ? fuente.ancho : 0;
    double avance_cifra = 0.0;
    if (fijo_ancho > 0 && FT_Load_Glyph(cara, FT_Get_Char_Index(cara, '0'), FT_LOAD_DEFAULT) == 0)
        avance_cifra = static_cast<double>(cara->glyph->advance.x) / 64.0;
    FT_Set_Transform(cara, &giro, nullptr);
    for (int codigo = kPrimerCodigo; codigo < kPrimerCodigo + kCodigos; ++codigo)
        if (renderiza_glifo(cara, unicode(codigo), fijo_ancho, alto, avance_cifra, giro,
                            juego.glifos.emplace_back()) != 0) {
            juego.glifos.pop_back();
            juego.resultado = 2;
            break;
        }
    if (juego.resultado == 0 && fuente.escape == 0 &&
        separa_marcas(cara, fijo_ancho, alto, avance_cifra, giro, juego.glifos) != 0)
        juego.resultado = 2;
    FT_Set_Transform(cara, nullptr, nullptr);
    return 0;
}

}  // namespace

// The bitmap glyphs of both forms (see renderiza_glifos), as lists from base on.
int glifos_bits(unsigned base, const FuenteGl& fuente, std::span<float> avances, bool alto_celda,
                bool paso_fijo) {
    if (compilando()) return 2;
    const ClaveGlifos clave{fuente.cara,   fuente.negrita, fuente.alto, fuente.ancho,
                            fuente.escape, alto_celda,     paso_fijo};
    auto hallado = juegos_glifos.find(clave);
    if (hallado == juegos_glifos.end()) {
        JuegoGlifos juego;
        if (renderiza_glifos(fuente, alto_celda, paso_fijo, juego) != 0) return 1;
        if (juegos_glifos.size() >= kMaxJuegosGlifos) juegos_glifos.clear();
        hallado = juegos_glifos.emplace(clave, std::move(juego)).first;
    }
    const JuegoGlifos& juego = hallado->second;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // pixel-store state is read when glBitmap is compiled
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    for (std::size_t i = 0; i < juego.glifos.size(); ++i) {
        const GlifoBits& g = juego.glifos[i];
        if (avances.size() >= kCodigos) avances[i] = std::hypot(g.avance_x, g.avance_y);
        glNewList(base + static_cast<unsigned>(i), GL_COMPILE);
        glBitmap(g.columnas, g.filas, g.x0, g.y0, g.avance_x, g.avance_y,
                 g.bits.empty() ? nullptr : g.bits.data());
        glEndList();
    }
    return juego.resultado;
}

int glifos_mapa_bits_gl(unsigned base, const FuenteGl& fuente, std::span<float> avances) {
    return glifos_bits(base, fuente, avances, false, false);
}

int glifos_celda_gl(unsigned base, const FuenteGl& fuente) {
    return glifos_bits(base, fuente, {}, true, true);
}

int glifos_contorno_gl(unsigned base, const FuenteGl& fuente, float fondo) {
    if (compilando()) return 2;
    const Cara c(fuente);
    FT_Face cara = c.cara();
    if (cara == nullptr) return 1;
    GLUtesselator* t = gluNewTess();
    if (t == nullptr) return 2;
    gluTessCallback(t, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(empieza));
    gluTessCallback(t, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(acaba));
    gluTessCallback(t, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(vertice));
    gluTessCallback(t, GLU_TESS_COMBINE, reinterpret_cast<_GLUfuncptr>(combina));
    gluTessProperty(t, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    const FT_Outline_Funcs funciones{mueve, linea, conica, cubica, 0, 0};
    int resultado = 0;
    for (int codigo = kPrimerCodigo; codigo < kPrimerCodigo + kCodigos; ++codigo) {
        const std::uint32_t u = unicode(codigo);
        const FT_UInt indice = u == 0 ? 0 : FT_Get_Char_Index(cara, u);
        if (FT_Load_Glyph(cara, indice, FT_LOAD_NO_SCALE) != 0) {
            resultado = 2;
            break;
        }
        Contornos contornos;
        contornos.escala = 1.0 / cara->units_per_EM;
        if (u != 0 && cara->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Decompose(&cara->glyph->outline, &funciones, &contornos);
        glNewList(base + static_cast<unsigned>(codigo - kPrimerCodigo), GL_COMPILE);
        if (!contornos.lineas.empty()) {
            cara_glifo(t, contornos.lineas, 0.0, 1.0f);
            if (fondo > 0.0f) {  // flat glyphs have neither back nor sides
                cara_glifo(t, contornos.lineas, -static_cast<double>(fondo), -1.0f);
                lados_glifo(contornos.lineas, fondo);
            }
        }
        glTranslated(static_cast<double>(cara->glyph->advance.x) * contornos.escala, 0.0, 0.0);
        glEndList();
        nuevos.clear();
    }
    gluDeleteTess(t);
    return resultado;
}

void fuente_texto_gl(int cara, bool negrita) {
    texto_kit.cara = cara;
    texto_kit.negrita = negrita;
}

void justifica_texto_gl(int justificacion) { texto_kit.justificacion = justificacion; }

void dibuja_texto_gl(std::string_view texto) {
    TextoKit& k = texto_kit;
    const bool vigente =
        k.base != 0 && glIsList(k.base) && k.cara_base == k.cara && k.negrita_base == k.negrita;
    if (!vigente) {
        if (k.base == 0 || !glIsList(k.base)) k.base = reserva_listas_gl(kCodigos);
        if (k.base == 0) return;
        const FuenteGl fuente{k.cara, k.negrita, 0, 0, 0};
        if (glifos_contorno_gl(k.base, fuente, 0.0f) != 0) return;
        k.cara_base = k.cara;
        k.negrita_base = k.negrita;
        const Cara c(fuente);
        for (int codigo = kPrimerCodigo; codigo < kPrimerCodigo + kCodigos; ++codigo) {
            const std::uint32_t u = unicode(codigo);
            const FT_UInt indice = u == 0 ? 0 : FT_Get_Char_Index(c.cara(), u);
            k.avances[static_cast<std::size_t>(codigo - kPrimerCodigo)] =
                FT_Load_Glyph(c.cara(), indice, FT_LOAD_NO_SCALE) == 0
                    ? static_cast<float>(c.cara()->glyph->advance.x) /
                          static_cast<float>(c.cara()->units_per_EM)
                    : 0.0f;
        }
    }
    std::vector<GLubyte> bytes(texto.size());
    float ancho = 0.0f;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        bytes[i] = byte_visible(texto[i]);
        ancho += k.avances[static_cast<std::size_t>(bytes[i] - kPrimerCodigo)];
    }
    glPushMatrix();
    if (k.justificacion == 1) glTranslatef(-ancho / 2.0f, 0.0f, 0.0f);
    if (k.justificacion == 2) glTranslatef(-ancho, 0.0f, 0.0f);
    glPushAttrib(GL_LIST_BIT);
    glListBase(k.base - kPrimerCodigo);
    glCallLists(static_cast<GLsizei>(bytes.size()), GL_UNSIGNED_BYTE, bytes.data());
    glPopAttrib();
    glPopMatrix();
}

}  // namespace kit
