// tests/model/forma_plana_test.cpp: the verdict on a plane element's shape: sound quadrilaterals of 4 and
// 8 nodes (straight and gently curved sides), corners clockwise, on one line or crossed, a reentrant
// corner (its Jacobian negative at a Gauss point, or only at the corner), two corners on one node, and
// mid-side nodes out of the middle half of their sides; the smallest corner sine that measures how far an
// element is from folding over.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/elementos.h"

namespace {

using model::FormaPlana;

struct Caso {
    const char* id;
    std::vector<double> x, y;
    FormaPlana forma;
    int punto;
};

// The Jacobian of a 4-node element is linear in xi and eta, c0 + c1 xi + c2 eta, and at a corner it is a
// quarter of the cross product of the corner's two sides (worked by hand below for the reentrant ones);
// Gauss point 3 is (a, a), a = 1/sqrt(3).
const Caso kCasos[] = {
    {"cuadrado", {-1, 1, 1, -1}, {-1, -1, 1, 1}, FormaPlana::buena, 0},
    {"horario", {-1, -1, 1, 1}, {-1, 1, 1, -1}, FormaPlana::area_no_positiva, 0},
    {"en una recta", {0, 1, 2, 3}, {0, 0, 0, 0}, FormaPlana::area_no_positiva, 0},
    // sides 2-3 and 4-1 cross at (2/3, 2/3); the corners still enclose 0.5
    {"cruzado", {0, 2, 0, 1}, {0, 0, 1, 1}, FormaPlana::cruzado, 0},
    // corner 3 at (0.5, 0.5): corner Jacobians 1, 0.25, -0.5, 0.25, so c0 = 0.25, c1 = c2 = -0.375 and
    // at Gauss point 3 (a, a) 0.25 - 0.75 a = -0.183
    {"esquina entrante", {0, 2, 0.5, 0}, {0, 0, 0.5, 2}, FormaPlana::jacobiano_negativo_gauss, 3},
    // corner 3 at (0.9, 0.9): corner Jacobians 1, 0.45, -0.1, 0.45, so c0 = 0.45, c1 = c2 = -0.275:
    // 0.133 at Gauss point 3, negative only near the corner
    {"esquina poco entrante", {0, 2, 0.9, 0}, {0, 0, 0.9, 2}, FormaPlana::jacobiano_negativo, 3},
    // corners 3 and 4 on one node: a triangle, Jacobian 0 at both (0.125 - 0.125 eta at the others)
    {"dos esquinas en un nudo", {0, 1, 0, 0}, {0, 0, 1, 1}, FormaPlana::jacobiano_nulo, 3},
    {"8 nudos", {-1, 1, 1, -1, 0, 1, 0, -1}, {-1, -1, 1, 1, -1, 0, 1, 0}, FormaPlana::buena, 0},
    // node 5 0.4 inside its side of 2 (a fifth of it): a curved side
    {"8 nudos, lado curvo", {-1, 1, 1, -1, 0, 1, 0, -1}, {-1, -1, 1, 1, -0.6, 0, 1, 0}, FormaPlana::buena, 0},
    // node 5 folded 0.6 in towards the opposite side: 0.3 of its side away from it
    {"8 nudos, plegado",
     {-1, 1, 1, -1, 0, 1, 0, -1},
     {-1, -1, 1, 1, -0.4, 0, 1, 0},
     FormaPlana::nodo_intermedio_fuera,
     5},
    {"8 nudos, muy fuera",
     {-1, 1, 1, -1, 0, 1, 0, -1},
     {-1, -1, 1, 1, -1.8, 0, 1, 0},
     FormaPlana::nodo_intermedio_fuera,
     5},
    // node 6 at 0.2 of its side from node 2
    {"8 nudos, junto a una esquina",
     {-1, 1, 1, -1, 0, 1, 0, -1},
     {-1, -1, 1, 1, -1, -0.6, 1, 0},
     FormaPlana::nodo_intermedio_fuera,
     6},
    // node 5 at a quarter of its side: x(xi) = xi/2 + ... has dx/dxi = 0 at corner 1, so the Jacobian
    // vanishes there (the quarter-point element of fracture mechanics)
    {"8 nudos, a un cuarto",
     {-1, 1, 1, -1, -0.5, 1, 0, -1},
     {-1, -1, 1, 1, -1, 0, 1, 0},
     FormaPlana::jacobiano_nulo,
     1},
    {"5 nudos", {-1, 1, 1, -1, 0}, {-1, -1, 1, 1, -1}, FormaPlana::buena, 0},
};

TEST(revisa_forma_plana, CasosDeForma) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        const model::RevisionPlana r = model::revisa_forma_plana(c.x, c.y, static_cast<int>(c.x.size()));
        EXPECT_EQ(static_cast<int>(r.forma), static_cast<int>(c.forma));
        EXPECT_EQ(r.punto, c.punto);
    }
}

// The smallest sine of the corner angles, counterclockwise: sin(angle) at a convex corner, negative at a
// reentrant one (its angle above 180 degrees) and at every corner of a clockwise element; a triangle (a node
// repeated) is judged on its three corners.
struct CasoSeno {
    const char* id;
    std::vector<double> x, y;
    double seno;
};
const CasoSeno kSenos[] = {
    {"cuadrado", {-1, 1, 1, -1}, {-1, -1, 1, 1}, 1.0},
    // corner 1 of 30 degrees between (1, 0) and (cos 30, sin 30): sin 30 = 0.5 (the other angles 150, 90, 90)
    {"rombo de 30 grados", {0, 1, 1 + std::sqrt(3.0) / 2, std::sqrt(3.0) / 2}, {0, 0, 0.5, 0.5}, 0.5},
    {"horario", {-1, -1, 1, 1}, {-1, 1, 1, -1}, -1.0},
    // corner 3 at (0.5, 0.5) between (-0.5, 1.5) and (1.5, -0.5): cross -2, lengths 2.5: -0.8
    {"esquina entrante", {0, 2, 0.5, 0}, {0, 0, 0.5, 2}, -0.8},
    // the right triangle (0,0) (1,0) (0,1) with node 4 on node 3: its 45-degree corners give 0.7071
    {"triangulo, ultimo nudo repetido", {0, 1, 0, 0}, {0, 0, 1, 1}, std::sqrt(0.5)},
    // the same triangle as the mesh writes it, its first node again: corners 1, 2, 3
    {"triangulo, primer nudo repetido", {0, 1, 0, 0}, {0, 0, 1, 0}, std::sqrt(0.5)},
    // a sliver: (0,0) (10,0) (5,0.1): the corners at the base have tan = 0.1/5, sin = 0.02/sqrt(1.0004)
    {"triangulo casi plano", {0, 10, 5, 0}, {0, 0, 0.1, 0}, 0.02 / std::sqrt(1.0004)},
    {"todos los nudos en uno", {1, 1, 1, 1}, {2, 2, 2, 2}, 1.0},
};

TEST(seno_minimo_esquinas, CasosDeEsquinas) {
    for (const CasoSeno& c : kSenos) {
        SCOPED_TRACE(c.id);
        EXPECT_NEAR(model::seno_minimo_esquinas(c.x, c.y), c.seno, 1e-12);
    }
}

}  // namespace
