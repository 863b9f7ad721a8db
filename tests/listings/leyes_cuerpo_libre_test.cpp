// tests/listings/leyes_cuerpo_libre_test.cpp: the force laws of a space cantilever under every class of
// bar load, read, analysed and computed as "Analizar" does, against the free body of the part beyond each
// station worked by hand; the tip rotations of the loads that only the bar loads' end actions carry
// (distributed moments, triangular torques) against the cantilever's closed forms; and the envelope
// laws by every criterion against hand values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/results/leyes.h"
#include "analysis/results/resultados.h"
#include "tests/listings/listados_prueba.h"

namespace {

// The cantilever: node 1 fixed at the origin, node 2 free at x = L, one rigid-jointed bar whose local axes
// are the global ones; E = 2.1E8, G = 8.1E7 kN/m2, It = 6.98E-8, Iy = 1943E-8, Iz = 142E-8 m4.
constexpr double kL = 4.0, kE = 2.1e8, kG = 8.1e7, kIt = 6.98e-8, kIy = 1943e-8, kIz = 142e-8;

// A load of the free body: a point load at a (a == fin), or one varying linearly from p at a to q at fin;
// six components each: forces along x, y, z and moments about x, y, z, local axes.
struct Carga {
    double a, fin;
    std::array<double, 6> p, q;
};
Carga puntual(double a, std::array<double, 6> P) { return {a, a, P, P}; }

// One load case: its bar-load block, the free body's loads, and the magnitude of the tip rotation when the
// case checks it (0: not checked).
struct Caso {
    const char* id;
    const char* bloque;
    std::vector<Carga> cuerpo;
    double giro_extremo;
};

// The six laws at x from the free body of the part beyond x (the stretch x < s <= L; a load at s = x
// belongs to the part before, as a station at a point load takes the load). With R the sums of the loads
// beyond and M their moments about the cut (r = s - x along x): N = Rx, Vy = -Ry, Vz = -Rz, T = -Rmx,
// My = sum r Pz - Rmy, Mz = Rmz + sum r Py: the end forces on that part at the cut with the laws' signs
// (N -F1, Vy F2, Vz F3, T F4, My F5, Mz -F6).
std::array<double, 6> cuerpo_libre(const std::vector<Carga>& cargas, double x) {
    std::array<double, 6> R{}, r{};  // r: sums of (s - x) times each component
    for (const Carga& c : cargas) {
        if (c.a == c.fin) {
            if (c.a <= x) continue;
            for (std::size_t j = 0; j < 6; ++j) {
                R[j] += c.p[j];
                r[j] += (c.a - x) * c.p[j];
            }
            continue;
        }
        const double desde = std::max(c.a, x);
        if (c.fin <= desde) continue;
        // Simpson's rule, exact for the quadratic integrands of a linear intensity
        const double medio = (desde + c.fin) / 2.0, h = c.fin - desde;
        for (std::size_t j = 0; j < 6; ++j) {
            const auto w = [&](double s) { return c.p[j] + (c.q[j] - c.p[j]) * (s - c.a) / (c.fin - c.a); };
            R[j] += h / 6.0 * (w(desde) + 4.0 * w(medio) + w(c.fin));
            r[j] +=
                h / 6.0 * ((desde - x) * w(desde) + 4.0 * (medio - x) * w(medio) + (c.fin - x) * w(c.fin));
        }
    }
    return {R[0], -R[1], -R[2], -R[3], r[2] - R[4], R[5] + r[1]};
}

// Cases 1 and 2 are the envelopes' component states (tip loads); then one case per load class.
const std::vector<Caso>& casos() {
    static const std::vector<Caso> c = {
        {"tip loads, envelope state 1",
         "PUNT 4.0\n1 5 8 -3 -4 0 0\n",
         {puntual(4.0, {5, 8, -3, -4, 0, 0})},
         0},
        {"tip loads, envelope state 2",
         "PUNT 4.0\n1 -2 -4 6 1 0 0\n",
         {puntual(4.0, {-2, -4, 6, 1, 0, 0})},
         0},
        // a point torque of 2 at the tip: -2 along the bar, 0 at the free end
        {"point torque at the tip", "PUNT 4.0\n1 0 0 0 2 0 0\n", {puntual(4.0, {0, 0, 0, 2, 0, 0})}, 0},
        {"point forces and moments",
         "PUNT 2.5\n1 3 -5 4 2 -1.5 2.5\n",
         {puntual(2.5, {3, -5, 4, 2, -1.5, 2.5})},
         0},
        {"uniform forces and torque over the bar",
         "UNIF 0 0\n1 1 -2 3 1.5 0 0\n",
         {{0, kL, {1, -2, 3, 1.5, 0, 0}, {1, -2, 3, 1.5, 0, 0}}},
         0},
        {"uniform load on a stretch",
         "UNIF 1.0 0.6\n1 -1 2 1.5 -0.5 0 0\n",
         {{1.0, 3.4, {-1, 2, 1.5, -0.5, 0, 0}, {-1, 2, 1.5, -0.5, 0, 0}}},
         0},
        // distributed moment mz = 2.5 over the cantilever: tip rotation mz L^2 / (2 E Iz)
        {"distributed moment about z",
         "UNIF 0 0\n1 0 0 0 0 0 2.5\n",
         {{0, kL, {0, 0, 0, 0, 0, 2.5}, {0, 0, 0, 0, 0, 2.5}}},
         2.5 * kL * kL / (2.0 * kE * kIz)},
        // my = -2 on [0.5, 3.5]: |M(x)| = 2 (3.5 - max(x, 0.5)) before 3.5, 0 after, so the tip rotation
        // is 2 (3 x 0.5 + 3^2 / 2) / (E Iy)
        {"distributed moment about y on a stretch",
         "UNIF 0.5 0.5\n1 0 0 0 0 -2 0\n",
         {{0.5, 3.5, {0, 0, 0, 0, -2, 0}, {0, 0, 0, 0, -2, 0}}},
         2.0 * (3.0 * 0.5 + 4.5) / (kE * kIy)},
        {"rising triangle with torque",
         "TRC 0.5 1.0\n1 2 -3 1 1.2 0 0\n",
         {{0.5, 3.0, {0, 0, 0, 0, 0, 0}, {2, -3, 1, 1.2, 0, 0}}},
         0},
        // rising torque 0 -> 3 over the cantilever: twist m L^2 / (3 G It)
        {"rising triangular torque over the bar",
         "TRC 0 0\n1 0 0 0 3 0 0\n",
         {{0, kL, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 3, 0, 0}}},
         3.0 * kL * kL / (3.0 * kG * kIt)},
        {"falling triangle with torque",
         "TRD 0 0\n1 -1 2 -2 -0.8 0 0\n",
         {{0, kL, {-1, 2, -2, -0.8, 0, 0}, {0, 0, 0, 0, 0, 0}}},
         0},
        {"trapezoid",
         "TRAP 1.0 0.5\n1 1 -2 3 3 1 -1\n",
         {{1.0, 3.5, {1, -2, 3, 0, 0, 0}, {3, 1, -1, 0, 0, 0}}},
         0},
        // the fixed-end forces of qx = 2, qy = 3, qz = -3, mx = 1 uniform over the bar clamped at both
        // ends: N = -qx L / 2, Vy = -qy L / 2, Vz = -qz L / 2, T = -mx L / 2 at each end; Mz = -+qy L^2 / 12,
        // My = +-qz L^2 / 12 (end 1, end 2)
        {"given fixed-end forces",
         "FEMP\n1 -4 -6 6 -2 -4 -4 -4 -6 6 -2 4 4\n",
         {{0, kL, {2, 3, -3, 1, 0, 0}, {2, 3, -3, 1, 0, 0}}},
         0},
    };
    return c;
}

// Envelopes of states 1 and 2 (and of state 1 alone), one criterion for every component. Hand values of
// N, Vy, Vz, T along the bar (state 1: 5, -8, 3, 4; state 2: -2, 4, -6, -1) and of My, Mz at the support
// (state 1: -12, 32; state 2: 24, -16).
struct Envolvente {
    const char* criterio;
    bool solo_primero;
    std::array<double, 6> esperado;  // N, Vy, Vz, T along the bar; My, Mz at the support
};
constexpr Envolvente kEnvolventes[] = {
    {"MAXI", false, {5, 4, 3, 4, 24, 32}},
    {"MINI", false, {-2, -8, -6, -1, -12, -16}},
    {"MAXA", false, {5, -8, -6, 4, 24, 32}},
    {"MINA", false, {-2, 4, 3, -1, -12, -16}},
    {"ABMA", false, {5, 8, 6, 4, 24, 32}},
    {"ABMI", false, {2, 4, 3, 1, 12, 16}},
    {"MAXP", false, {5, 4, 3, 4, 24, 32}},
    {"MINP", false, {5, 4, 3, 4, 24, 32}},
    {"MAXN", false, {-2, -8, -6, -1, -12, -16}},
    {"MINN", false, {-2, -8, -6, -1, -12, -16}},
    // the largest negative and the smallest positive of state 1 alone: 0 where it has none
    {"MAXN", true, {0, -8, 0, 0, -12, 0}},
    {"MINP", true, {5, 0, 3, 4, 0, 32}},
};

std::string escribe_modelo(const std::string& ruta) {
    std::string m =
        "*CONTROL DEL PROBLEMA\nIDPR = LEYES\nTITU = \"Voladizo con cargas en barras\"\nIDPU = TOEF\n"
        "TIPEJ = AMEF\nTIPEST = EE_NR\nPAEF = KORV\nSISUNI = mkN\n*PARAMETROS DE ANALISIS\n"
        ">TIPO DE ANALISIS\nTIPAN = LINE\n>COORDENADAS\n1 0 0 0\n2 4 0 0\n>RESTRICCIONES\n"
        "1 DX DY DZ GX GY GZ\n>MATERIALES\n1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5\n>PROPIEDADES\n"
        "1 28.5E-4 0 14.0E-4 6.98E-8 1943E-8 142E-8 0.1 0.2 0 0 \"IPE200\"\n>ELEMENTOS\nGRUPO 1 BNR\n1 1 2 1 "
        "1\n"
        ">CARGAS\n";
    const auto n = static_cast<int>(casos().size());
    for (int c = 1; c <= n; ++c)
        m += "ESTADO " + std::to_string(c) + " \"Caso\"\nCARGAS EN BARRAS\n" +
             casos()[static_cast<std::size_t>(c - 1)].bloque;
    m += ">ENV\n";
    int v = n;
    for (const Envolvente& e : kEnvolventes) {
        m += "ESTADO " + std::to_string(++v) + " \"Envolvente\"\n" + (e.solo_primero ? "1\n" : "1 A 2\n");
        for (int k = 0; k < 12; ++k) m += std::string(e.criterio) + (k < 11 ? " " : "\n");
    }
    m += ">ESCRITURA DATOS\n>ESCRITURA RESULTADOS\n";
    std::ofstream(ruta) << m;
    return ruta;
}

class LeyesCuerpoLibre : public prueba::PruebaListado {
  protected:
    void SetUp() override {
        PruebaListado::SetUp();
        carga_modelo(escribe_modelo(carpeta_.archivo("leyes.ptk")));
        analiza();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << muestra(registros_->avs()) << muestra(err());
    }
    static std::array<double, 6> ley(int caso, int estacion) {
        std::array<double, 6> valores{};
        double x = 0.0;
        analysis::ValorLeyEsfuerzo(1, caso, estacion, 21, valores, x);
        return valores;
    }
};

constexpr std::array<const char*, 6> kComponentes = {"N", "Vy", "Vz", "T", "My", "Mz"};

TEST_F(LeyesCuerpoLibre, EveryLoadClassAgainstTheFreeBody) {
    for (int c = 1; c <= static_cast<int>(casos().size()); ++c) {
        const Caso& caso = casos()[static_cast<std::size_t>(c - 1)];
        SCOPED_TRACE(caso.id);
        for (int i = 1; i <= 21; ++i) {
            const double x = (i - 1) * kL / 20.0;
            const std::array<double, 6> esperado = cuerpo_libre(caso.cuerpo, x), obtenido = ley(c, i);
            for (std::size_t k = 0; k < 6; ++k)
                EXPECT_NEAR(obtenido[k], esperado[k], 2e-4 * (1.0 + std::abs(esperado[k])))
                    << kComponentes[k] << " at x = " << x;
        }
        if (caso.giro_extremo == 0.0) continue;
        std::array<double, 6> u{};
        std::int32_t estado = 0;
        ASSERT_EQ(analysis::inf_desp(2, c, "DESN", estado, u), 0);
        EXPECT_NEAR(std::hypot(u[3], u[4], u[5]), caso.giro_extremo, 1e-6 * caso.giro_extremo);
    }
}

TEST_F(LeyesCuerpoLibre, EnvelopesByEveryCriterion) {
    int v = static_cast<int>(casos().size());
    for (const Envolvente& e : kEnvolventes) {
        ++v;
        SCOPED_TRACE(std::string(e.criterio) + (e.solo_primero ? " of state 1" : " of states 1 and 2"));
        for (int i = 1; i <= 20; ++i) {
            const std::array<double, 6> obtenido = ley(v, i);
            for (std::size_t k = 0; k < 4; ++k)
                EXPECT_NEAR(obtenido[k], e.esperado[k], 1e-4) << kComponentes[k] << " at station " << i;
        }
        const std::array<double, 6> apoyo = ley(v, 1);
        EXPECT_NEAR(apoyo[4], e.esperado[4], 1e-4) << "My";
        EXPECT_NEAR(apoyo[5], e.esperado[5], 1e-4) << "Mz";
    }
}

}  // namespace
