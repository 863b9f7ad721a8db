// primitivas.cpp: the OpenGL primitives from which the model window builds its picture: point symbols,
// stippled lines, polygons coloured by palette colours or by the colour classes of values, face normals
// and the faces of extruded bodies. Called by the drawing of the display model, the solid sections, the
// legend and the load drawings, inside the display list being compiled. Reads the drawing model and the
// alpha of SeleccionRaton, the edge settings and the colour range of AjustesDibujo, the palette.
#include "view3d/primitivas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/kit/funciones_dibujo.h"
#include "store/texto.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/internal.h"
#include "view3d/modelo_dibujo.h"
#include "view3d/paletas.h"

namespace view3d {

namespace {

// Vertex i (1-based) of a table of leading dimension ld.
Punto3 vertice(std::span<const float> xyz, int ld, int i) {
    const auto k = static_cast<std::size_t>(i - 1), l = static_cast<std::size_t>(ld);
    return {xyz[k], xyz[l + k], xyz[2 * l + k]};
}

// The face mode of a filled polygon by the drawing model.
void modo_caras() {
    const SeleccionRaton& s = seleccion_raton;
    if (s.solido != 0) {
        glPolygonMode(GL_FRONT, GL_FILL);
    } else if (s.lineal != 0 || s.alambrico != 0) {
        glEnable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT, GL_LINE);
    } else if (s.puntos != 0) {
        glEnable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT, GL_POINT);
    } else {
        avisos("SEGUIR", {kNadaActivado});
    }
}

// The vertices a filled polygon is drawn with: the last is left out when it repeats its neighbour or the
// first vertex.
int vertices_relleno(std::span<const float> xyz, int ld, int n) {
    if (n < 2) return n;
    auto distancia = [&](int i, int j) {
        const Punto3 a = vertice(xyz, ld, i), b = vertice(xyz, ld, j);
        return std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]);
    };
    return (distancia(n, n - 1) == 0.0f || distancia(n, 1) == 0.0f) ? n - 1 : n;
}

// The edges of a polygon: "peri" its perimeter through all n vertices, "long" the segments 1-4 and 2-3.
void bordes(std::span<const float> xyz, int ld, int n, std::string_view tipo) {
    const bool peri = store::iguales(tipo, "peri"), largo = store::iguales(tipo, "long");
    if (!peri && !(largo && n >= 4)) return;
    glLineWidth(ajustes_dibujo.GrosorContorno);
    glEnable(GL_LINE_SMOOTH);
    color_gl3(ajustes_dibujo.ColorVerde);
    if (peri) {
        glBegin(GL_LINE_LOOP);
        for (int i = 1; i <= n; ++i) glVertex3fv(vertice(xyz, ld, i).data());
    } else {
        glBegin(GL_LINES);
        for (const int i : {1, 4, 2, 3}) glVertex3fv(vertice(xyz, ld, i).data());
    }
    glEnd();
    glDisable(GL_LINE_SMOOTH);
}

// The class of a value in the current colour range, and its colour.
struct Clase {
    std::int32_t clase = 0, color = 0;
};
Clase clase_de(float v) {
    const AjustesDibujo& a = ajustes_dibujo;
    Clase c;
    ClaseColor(v, c.color, c.clase, a.LimitesClases, a.ColorClase, a.NumeroColoresRango, a.ModoColor);
    return c;
}
float limite(int k) {
    const int i = std::clamp(k, 1, kMaxLimitesClases);
    return ajustes_dibujo.LimitesClases[static_cast<std::size_t>(i - 1)];
}
std::int32_t color_clase(int c) {
    return ajustes_dibujo.ColorClase[static_cast<std::size_t>(std::clamp(c, 0, kMaxLimitesClases + 1))];
}

}  // namespace

void color_gl(std::int32_t color, float alfa) {
    if (color < 1 || color > kNumeroColores) return;
    glColor4f(paleta.RojoColores(color), paleta.VerdeColores(color), paleta.AzulColores(color), alfa);
}

void color_gl3(std::int32_t color) {
    if (color < 1 || color > kNumeroColores) return;
    glColor3f(paleta.RojoColores(color), paleta.VerdeColores(color), paleta.AzulColores(color));
}

// SimboloPunto = SIMBOLO de PUNTO: the symbol of a point of the given kind.
//   tipo    [in] kind: up to 1000 nothing; 1001..1999 one point; 2000 and above nothing and the message
//   color   [in] palette colour (no alpha)
//   tamano  [in] point size in pixels, 0 taken as 0.5
//   x, y, z [in] the point
void SimboloPunto(std::int32_t tipo, std::int32_t color, float tamano, float x, float y, float z) {
    color_gl3(color);
    if (tamano == 0.0f) tamano = 0.5f;
    if (tipo <= 1000) return;
    if (tipo >= 2000) {
        avisos("ATENCION", {con_entero(kTipoDePunto, tipo, static_cast<int>(kTipoDePunto.size()) + 1, 4) +
                            std::string(kNoDefinido)});
        return;
    }
    glPointSize(tamano);
    glBegin(GL_POINTS);
    glVertex3f(x, y, z);
    glEnd();
}

// LineaPunteada3D = LINEA PUNTEADA 3D: the segment p1-p2, smoothed, in the stipple of the style.
//   estilo  [in] 1 solid, 2 dashes, 3 dash and dot, 4 dots (others taken as solid)
//   colores [in] palette colours at p1 and at p2 (smooth shading blends them)
//   ancho   [in] line width, pixels
void LineaPunteada3D(std::int32_t estilo, std::array<std::int32_t, 2> colores, const Punto3& p1,
                     const Punto3& p2, float ancho) {
    const bool punteada = estilo >= 2 && estilo <= 4;
    if (punteada) {
        glLineStipple(1, kPatronesLinea[static_cast<std::size_t>(estilo - 1)]);
        glEnable(GL_LINE_STIPPLE);
    }
    glLineWidth(ancho);
    glEnable(GL_LINE_SMOOTH);
    glBegin(GL_LINES);
    color_gl3(colores[0]);
    glVertex3fv(p1.data());
    color_gl3(colores[1]);
    glVertex3fv(p2.data());
    glEnd();
    glDisable(GL_LINE_SMOOTH);
    if (punteada) glDisable(GL_LINE_STIPPLE);
}

// PoligonosContorno = POLIGONOS por colores de CONTORNO.
//   colores [in] palette colour of each vertex (n entries); all 0: nothing is filled
//   xyz, ld, n [in] the vertices (table of leading dimension ld)
//   bordes  [in] != 0: the edges of the kind are drawn (also when nothing is filled)
//   tipo_bordes [in] "peri" the perimeter through all n vertices, "long" segments 1-4 and 2-3
// Notes:   the fill leaves out a last vertex that repeats its neighbour or the first one.
void PoligonosContorno(std::span<const std::int32_t> colores, std::span<const float> xyz, int ld, int n,
                       std::int32_t bordes_, std::string_view tipo_bordes) {
    const float alfa = seleccion_raton.AlfaTransparencia;
    if (n >= 1 && *std::max_element(colores.begin(), colores.begin() + n) != 0) {
        modo_caras();
        const int m = vertices_relleno(xyz, ld, n);
        glBegin(GL_POLYGON);
        for (int i = 1; i <= m; ++i) {
            color_gl(colores[static_cast<std::size_t>(i - 1)], alfa);
            glVertex3fv(vertice(xyz, ld, i).data());
        }
        glEnd();
    }
    if (bordes_ != 0) bordes(xyz, ld, n, tipo_bordes);
}

// PoligonosRelleno = POLIGONOS de RELLENO: the polygon coloured by the colour classes of its values.
//   valores [in] value at each vertex (n entries)
//   xyz, ld, n, bordes, tipo_bordes [in] as PoligonosContorno
// Blocks:  reads the colour range of AjustesDibujo (LimitesClases, ColorClase, NumeroColoresRango,
//          ModoColor, ColoresSuavizados) and AlfaTransparencia.
// Notes:   classes cmin..cmax of the extreme values: a span up to a third of the classes is one polygon
//          graded between the vertices' class colours; a wider one is one polygon per class c, made of the
//          vertices of classes c and c + 1 and the points where the edges cross the limits L(c), L(c + 1)
//          (x and y kept between the edge's ends).
void PoligonosRelleno(std::span<const float> valores, std::span<const float> xyz, int ld, int n,
                      std::int32_t bordes_, std::string_view tipo_bordes) {
    const float alfa = seleccion_raton.AlfaTransparencia;
    if (n >= 1) {
        const auto [vmin, vmax] = std::minmax_element(valores.begin(), valores.begin() + n);
        const int cmin = clase_de(*vmin).clase, cmax = clase_de(*vmax).clase;
        std::vector<Clase> clases(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            clases[static_cast<std::size_t>(i)] = clase_de(valores[static_cast<std::size_t>(i)]);
        if (cmax - cmin <= ajustes_dibujo.NumeroColoresRango / 3) {
            if (std::ranges::any_of(clases, [](const Clase& c) { return c.color != 0; })) {
                modo_caras();
                const int m = vertices_relleno(xyz, ld, n);
                glBegin(GL_POLYGON);
                for (int i = 1; i <= m; ++i) {
                    color_gl(clases[static_cast<std::size_t>(i - 1)].color, alfa);
                    glVertex3fv(vertice(xyz, ld, i).data());
                }
                glEnd();
            }
        } else {
            const bool degradado = ajustes_dibujo.ColoresSuavizados != 0;
            modo_caras();
            for (int c = cmin; c <= cmax; ++c) {
                glBegin(GL_POLYGON);
                for (int i = 1; i <= n; ++i) {
                    const int j = i == n ? 1 : i + 1;
                    const Clase& ki = clases[static_cast<std::size_t>(i - 1)];
                    const Clase& kj = clases[static_cast<std::size_t>(j - 1)];
                    const Punto3 pi = vertice(xyz, ld, i), pj = vertice(xyz, ld, j);
                    if (ki.clase == c || ki.clase == c + 1) {
                        color_gl(degradado ? ki.color : color_clase(c), alfa);
                        glVertex3fv(pi.data());
                    }
                    if (ki.clase == kj.clase) continue;
                    const float vi = valores[static_cast<std::size_t>(i - 1)];
                    const float vj = valores[static_cast<std::size_t>(j - 1)];
                    const int paso = kj.clase > ki.clase ? 1 : -1;
                    for (int k = std::max(ki.clase, 1);; k += paso) {
                        if (k < 1) break;
                        if ((k == c || k == c + 1) && vj != vi) {
                            const float t = (limite(k) - vi) / (vj - vi);
                            Punto3 p;
                            for (std::size_t d = 0; d < 3; ++d) p[d] = pi[d] + t * (pj[d] - pi[d]);
                            for (std::size_t d = 0; d < 2; ++d)
                                p[d] = std::clamp(p[d], std::min(pi[d], pj[d]), std::max(pi[d], pj[d]));
                            color_gl(degradado ? color_clase(k) : color_clase(c), alfa);
                            glVertex3fv(p.data());
                        }
                        if (k == kj.clase) break;
                    }
                }
                glEnd();
            }
        }
    }
    if (bordes_ != 0) bordes(xyz, ld, n, tipo_bordes);
}

// NormalCara = NORMAL de una CARA: the unit normal of (p1 - p0) x (p2 - p0).
//   normal [in,out] the normal; left as it was when p1 or p2 coincides with p0 (message, SEGUIR)
//   numero [in]     line, polygon or face number shown in the message
// Notes:   three collinear points give (0, 0, 1), whatever their heights: no NaN reaches OpenGL.
void NormalCara(const Punto3& p0, const Punto3& p1, const Punto3& p2, Punto3& normal, std::int32_t numero) {
    const Punto3 a{p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    const Punto3 b{p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
    const Punto3 cero{};
    if (a == cero || b == cero) {
        const std::string l3 =
            con_entero(kLineaPoligonoCara, numero, static_cast<int>(kLineaPoligonoCara.size()) + 1, 4);
        avisos("SEGUIR", {kErrorProdVec, kPuntosNoValidos, l3, con_reales("cP0 = ", p0, 8, 3),
                          con_reales("cP1 = ", p1, 8, 3), con_reales("cP2 = ", p2, 8, 3),
                          con_reales("v1  = ", a, 8, 3), con_reales("v2  = ", b, 8, 3)});
        return;
    }
    const Punto3 m{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const float l = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
    if (l == 0.0f || !std::isfinite(l)) {
        normal = {0.0f, 0.0f, 1.0f};
        return;
    }
    normal = {m[0] / l, m[1] / l, m[2] / l};
}

// PoligonosExtruidos = POLIGONOS EXTRUIDOS: the faces of an extruded body.
//   ld, xyz [in]  the body's vertices
//   caras   [in]  faces; nv [in] entries per face
//   vertices [in] vertex numbers of each face, ended by an entry below 1; a face whose first entry is
//                 below 1 ends the drawing
//   colores [in]  palette colour of each face vertex; a negative first colour draws the face blended
// Blocks:  sets AlfaTransparencia to 0.75 while drawing and gives back its value.
// Notes:   each face takes the normal of its first, second and last vertices (the previous normal, or
//          (0, 0, 1) for the first face, when these coincide).
void PoligonosExtruidos(int ld, int caras, int nv, std::span<const float> xyz,
                        std::span<const std::int32_t> vertices, std::span<const std::int32_t> colores) {
    SeleccionRaton& s = seleccion_raton;
    const float alfa = s.AlfaTransparencia;
    const std::int32_t transparencias = s.transparencia;
    s.AlfaTransparencia = 0.75f;
    if (s.solido != 0)
        glPolygonMode(GL_BACK, GL_FILL);
    else if (s.alambrico != 0)
        glPolygonMode(GL_BACK, GL_LINE);
    else if (s.puntos != 0)
        glPolygonMode(GL_BACK, GL_POINT);
    Punto3 normal{0.0f, 0.0f, 1.0f};
    std::vector<float> cara(3 * static_cast<std::size_t>(nv));
    std::vector<std::int32_t> colores_cara(static_cast<std::size_t>(nv));
    auto entrada = [&](std::span<const std::int32_t> t, int f, int i) {
        return t[static_cast<std::size_t>((f - 1) + (i - 1) * caras)];
    };
    for (int f = 1; f <= caras; ++f) {
        if (entrada(vertices, f, 1) < 1) break;
        int n = 0;
        while (n < nv && entrada(vertices, f, n + 1) >= 1) {
            const Punto3 p = vertice(xyz, ld, entrada(vertices, f, n + 1));
            for (std::size_t d = 0; d < 3; ++d)
                cara[d * static_cast<std::size_t>(nv) + static_cast<std::size_t>(n)] = p[d];
            colores_cara[static_cast<std::size_t>(n)] = std::abs(entrada(colores, f, n + 1));
            ++n;
        }
        const bool mezcla = entrada(colores, f, 1) < 0;
        if (mezcla) glEnable(GL_BLEND);
        NormalCara(vertice(cara, nv, 1), vertice(cara, nv, std::min(2, n)), vertice(cara, nv, n), normal, f);
        glNormal3fv(normal.data());
        PoligonosContorno(colores_cara, cara, nv, n, 0, "");
        if (mezcla) glDisable(GL_BLEND);
    }
    s.AlfaTransparencia = alfa;
    s.transparencia = transparencias;
}

// PolilineaClases = POLILINEA por CLASES de color: a polyline whose points carry class colours.
//   colores [in] palette colour of each point (n entries); a point takes as its value the lower limit of
//                the first class of that colour (class 0 when no class has it)
//   xyz, ld, n [in] the points (table of leading dimension ld)
//   estilos, anchos [in] line style (1..4) and width of each segment i - i + 1 (n - 1 entries)
// Blocks:  reads the colour range of AjustesDibujo (LimitesClases, ColorClase, NumeroColoresRango).
// Notes:   each segment runs from its first point in its class colour, through a point at each class limit
//          strictly between the classes of its ends (in the colour of the class the limit begins, placed
//          by the values), to its second point; when the first two points share a colour only the first
//          segment is drawn, in that colour.
void PolilineaClases(std::span<const std::int32_t> colores, std::span<const float> xyz, int ld, int n,
                     std::span<const std::int32_t> estilos, std::span<const float> anchos) {
    if (n < 2) return;
    const int clases = std::clamp(ajustes_dibujo.NumeroColoresRango, 1, kMaxLimitesClases + 1);
    auto clase = [&](std::int32_t color) {
        for (int c = 0; c <= clases; ++c)
            if (color_clase(c) == color) return c;
        return 0;
    };
    auto punto = [&](const Punto3& a, const Punto3& b, float t) {
        return Punto3{a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
    };
    const int segmentos = colores[0] == colores[1] ? 1 : n - 1;
    for (int i = 1; i <= segmentos; ++i) {
        const auto s = static_cast<std::size_t>(i - 1);
        const int ci = clase(colores[s]), cj = clase(colores[s + 1]);
        const float vi = limite(ci), vj = limite(cj);
        const Punto3 pi = vertice(xyz, ld, i), pj = vertice(xyz, ld, i + 1);
        Punto3 a = pi;
        std::int32_t color_a = colores[s];
        const int paso = cj > ci ? 1 : -1;
        for (int k = ci + paso; k != cj && vj != vi; k += paso) {
            const Punto3 b = punto(pi, pj, (limite(k) - vi) / (vj - vi));
            LineaPunteada3D(estilos[s], {color_a, color_clase(k)}, a, b, anchos[s]);
            a = b;
            color_a = color_clase(k);
        }
        LineaPunteada3D(estilos[s], {color_a, colores[s + 1]}, a, pj, anchos[s]);
    }
}

}  // namespace view3d
