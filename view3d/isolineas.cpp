// isolineas.cpp: the isoline of the isoline optimiser over the plane-element mesh: the line along which
// a nodal function of load case 1 (von Mises stress or strain-energy density) equals the current level,
// traced through the four triangles of every 4-node plane element. Called by the drawing of the display
// model while the isoline drawing is on. Asks the nodal values of every element at once (inf_Tens
// "VECT"), then, for the elements the level crosses only, their kind, nodes and node coordinates.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/results/resultados.h"
#include "model/consultas.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "platform/kit/funciones_dibujo.h"
#include "store/bloques.h"
#include "store/mensajes.h"
#include "store/texto.h"
#include "view3d/internal.h"
#include "view3d/primitivas.h"

namespace view3d {

namespace {

struct Vertice {
    Punto3 p;
    float v;
};

// The point of an edge where the function equals the level (inclusive); an edge lying on the level
// gives its first end.
bool cruce(const Vertice& a, const Vertice& b, float nivel, Punto3& p) {
    if (nivel < std::min(a.v, b.v) || nivel > std::max(a.v, b.v)) return false;
    const float t = a.v == b.v ? 0.0f : (nivel - a.v) / (b.v - a.v);
    for (std::size_t d = 0; d < 3; ++d) p[d] = a.p[d] + t * (b.p[d] - a.p[d]);
    return true;
}

}  // namespace

// isolinea_elemento: the isoline of one 4-node element: split at its centre (mean point, mean value) into
// the triangles (P1, P2, C), (P2, P3, C), (P3, P4, C), (P4, P1, C); each triangle whose values span the
// level (inclusive) gives one line strip through the crossings of its edges A-B, B-C, C-A.
void isolinea_elemento(const std::array<Punto3, 4>& esquinas, const std::array<float, 4>& valores,
                       float nivel) {
    std::array<Vertice, 5> p{};  // corners 1..4, then the centre
    for (std::size_t i = 0; i < 4; ++i) {
        p[i] = {esquinas[i], valores[i]};
        for (std::size_t d = 0; d < 3; ++d) p[4].p[d] += esquinas[i][d];
        p[4].v += valores[i];
    }
    for (std::size_t d = 0; d < 3; ++d) p[4].p[d] *= 0.25f;
    p[4].v *= 0.25f;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::array<Vertice, 3> t{p[i], p[(i + 1) % 4], p[4]};
        const auto [lo, hi] = std::minmax({t[0].v, t[1].v, t[2].v});
        if (nivel < lo || nivel > hi) continue;
        glBegin(GL_LINE_STRIP);
        for (std::size_t a = 0; a < 3; ++a) {
            Punto3 q{};
            if (cruce(t[a], t[(a + 1) % 3], nivel, q)) glVertex3fv(q.data());
        }
        glEnd();
    }
}

// interpolacion_bilineal: the value at natural coordinates (xi, eta) in [-1, 1] of a 4-node element of
// corner values v1..v4 (corners at (-1, -1), (1, -1), (1, 1), (-1, 1)), by the bilinear shape functions.
float interpolacion_bilineal(const std::array<float, 4>& valores, float xi, float eta) {
    const std::array<float, 4> n{(1.0f - xi) * (1.0f - eta), (1.0f + xi) * (1.0f - eta),
                                 (1.0f + xi) * (1.0f + eta), (1.0f - xi) * (1.0f + eta)};
    float v = 0.0f;
    for (std::size_t i = 0; i < 4; ++i) v += 0.25f * n[i] * valores[i];
    return v;
}

// CurvasNivel = CURVAS de NIVEL: the isoline of a level.
//   referencia [in] "TEVM-VMN" von Mises stress at the nodes, "EDN-VMN" strain-energy density at the nodes
//   nivel      [in] the level; color [in] palette colour (no alpha); ancho [in] line width, pixels
// Notes:   elements whose corner values do not span the level are passed over before their nodes are
//          asked; elements that are not 4-node plane elements are passed over. Each element is split at
//          its centre (mean point, mean value) into four triangles; a triangle the level crosses gives
//          one line strip through its edge crossings. Another reference word: "En Curvas de nivel. Valor
//          de referencia: " (ATENCION), nothing drawn. Before an analysis gave stresses (a repaint while
//          the isoline run analyses its first design) nothing is drawn and nothing is said: a repaint
//          must not stop the computation it interrupts. A failed query: IESTADO 1, drawing stops.
void CurvasNivel(std::string_view referencia, float nivel, std::int32_t color, float ancho) {
    color_gl3(color);
    glLineWidth(ancho);
    const std::string_view r = store::recorta(referencia);
    std::string_view orden;
    if (r == "TEVM-VMN") orden = "TVMN";
    if (r == "EDN-VMN") orden = "EDN ";
    if (orden.empty()) {
        avisos("ATENCION",
               {std::string(kCurvasNivel) + store::rellena(referencia, 8) + std::string(kNoValidoCurvas)});
        return;
    }
    const model::EstadoModelo& m = model::estado_modelo;
    const std::int32_t ne = m.NE, nu = m.NU;
    std::int32_t& iestado = store::estado_general.IESTADO;
    if (ne < 1 || nu < 1 || !analysis::hay_tabla_tensiones()) return;
    std::vector<double> valores(4 * static_cast<std::size_t>(ne));
    const std::int32_t antes = iestado;
    if (analysis::inf_Tens(1, 1, orden, valores, "VECT") != 0 || (antes == 0 && iestado != 0)) {
        iestado = 1;
        return;
    }
    for (std::int32_t e = 1; e <= ne; ++e) {
        std::array<float, 4> v{};
        for (std::size_t i = 0; i < 4; ++i)
            v[i] = static_cast<float>(
                valores[i * static_cast<std::size_t>(ne) + static_cast<std::size_t>(e - 1)]);
        if (nivel < *std::ranges::min_element(v) || nivel > *std::ranges::max_element(v)) continue;
        std::array<std::int32_t, 8> nudos{};
        std::array<std::int32_t, 1> nne{};
        std::array<double, 1> real{};
        std::array<store::Texto<4>, 1> tipo{};
        if (model::Inf_elems(e, "TIPA", nne, real, tipo) != 0 || (antes == 0 && iestado != 0)) {
            iestado = 1;
            return;
        }
        if (nne[0] != 3) continue;
        if (model::inf_pc_a(e, "NNE ", nne[0], real[0], tipo[0]) != 0 || nne[0] != 4) continue;
        if (model::Inf_elems(e, "NUDS", nudos, real, tipo) != 0 || (antes == 0 && iestado != 0)) {
            iestado = 1;
            return;
        }
        std::array<Punto3, 4> esquinas{};
        for (std::size_t i = 0; i < 4; ++i) {
            std::array<double, 3> c{};
            std::array<std::int32_t, 1> x{};
            if (model::InfNudos(nudos[i], "COOR", x, c, {}) != 0) {
                iestado = 1;
                return;
            }
            esquinas[i] = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
        }
        isolinea_elemento(esquinas, v, nivel);
    }
}

}  // namespace view3d
