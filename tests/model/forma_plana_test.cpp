// tests/model/forma_plana_test.cpp: the verdict on a plane element's shape: sound quadrilaterals of 4 and
// 8 nodes (straight and gently curved sides), corners clockwise, on one line or crossed, a reentrant
// corner (its Jacobian negative at a Gauss point, or only at the corner), two corners on one node, and
// mid-side nodes out of the middle half of their sides.
#include <gtest/gtest.h>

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

}  // namespace
