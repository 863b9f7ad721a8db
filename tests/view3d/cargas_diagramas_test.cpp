// Tests of view3d/cargas_dibujo.cpp, view3d/diagramas.cpp and view3d/leyes_dibujo.cpp. Small models are
// read (and analysed where results are drawn), lists 2311 and 2312 compiled and read back by GL feedback
// under an orthographic view of the XY plane, and the symbols measured in model units against closed
// forms: arrow lengths 1.5 EscalaCargas TamanoModelo / 6 and the like, reactions of a simply supported
// beam in the ratio (L - a) / a of statics, the bending moment q L^2 xi (1 - xi) / 2 of a simply
// supported beam under a uniform load and P (L - x) of a cantilever; pixels where colours matter.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "model/estado.h"
#include "store/bloques.h"
#include "tests/view3d/modelo_gl.h"

namespace {

using prueba::Primitiva;
namespace v3 = view3d;

constexpr int kAncho = 600, kAlto = 600;

// A model of the mkN system with the given coordinates, restraints, groups and loads.
std::string modelo(std::string_view tipest, std::string_view cuerpo) {
    return std::string(R"(*CONTROL DEL PROBLEMA
IDPR = PRUEBA
TITU = "Prueba"
IDPU = TOEF
TIPEJ = AMEF
TIPEST = )") +
           std::string(tipest) +
           R"(
PAEF = KORV
SISUNI = mkN
*PARAMETROS DE ANALISIS
>TIPO DE ANALISIS
TIPAN = LINE
)" + std::string(cuerpo) +
           R"(
>ESCRITURA DATOS
>ESCRITURA RESULTADOS
)";
}

// A plane beam along X of length L (nodes 1 and 2, pinned and on rollers) of one rigid-jointed bar,
// with the load lines given.
std::string viga(double L, std::string_view cargas) {
    return modelo("EP_NR_XY", ">COORDENADAS\n1 0 0 0\n2 " + std::to_string(L) +
                                  " 0 0\n>RESTRICCIONES\nTODO DZ GX GY\n1 DX DY\n2 DY\n"
                                  ">MATERIALES\n1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5\n"
                                  ">PROPIEDADES\n1 28.5E-4 0 0 1.0E-5 1.0E-5 1.0E-5 0.1 0.2 0 0 \"PERFIL\"\n"
                                  ">ELEMENTOS\nGRUPO 1 BNR\n1 1 2 1 1\n>CARGAS\n" +
                                  std::string(cargas));
}

class CargasDiagramas : public prueba::ModeloGl {
  protected:
    // Reads (and analyses) a model written into the test's folder, the selections made, the line model.
    void lee(const std::string& texto, bool analizar = true) {
        const std::string ruta = carpeta_.archivo("prueba.ptk");
        prueba::escribe_archivo(ruta, texto);
        ASSERT_NO_FATAL_FAILURE(prepara(ruta, analizar));
        v3::actSelecNudos("Sel0", {}, 0);
        v3::actSelecElementos("Sel0", {}, 0);
        v3::ajustes_dibujo.VerCargas = 0;
        v3::ajustes_dibujo.EstiloSolido = v3::ajustes_dibujo.EstiloLineal =
            v3::ajustes_dibujo.EstiloGraduado = 0;
        v3::ajustes_dibujo.CasoMostrado = 1;
        v3::ajustes_dibujo.LongPorPixel = 1e-5f;  // arrows and shafts of no width
        v3::seleccion_raton.lineal = 1;
        abre(kAncho, kAlto);
    }
    // The list's primitives under a view of X x0..x1, Y y0..y1 (Z -10..10 in depth).
    std::vector<Primitiva> lista(unsigned numero, double x0, double x1, double y0, double y1) {
        x0_ = x0, x1_ = x1, y0_ = y0, y1_ = y1;
        proyeccion(x0, x1, y0, y1, 10.0);
        return primitivas([numero] { glCallList(numero); });
    }
    // A window vertex in model coordinates.
    [[nodiscard]] std::array<double, 3> en_modelo(const std::array<float, 3>& v) const {
        return {x0_ + v[0] / kAncho * (x1_ - x0_), y0_ + v[1] / kAlto * (y1_ - y0_),
                10.0 * (1.0 - 2.0 * v[2])};
    }
    // Every vertex of the primitives, in model coordinates.
    [[nodiscard]] std::vector<std::array<double, 3>> vertices(const std::vector<Primitiva>& p) const {
        std::vector<std::array<double, 3>> r;
        for (const Primitiva& q : p)
            for (const auto& v : q.v) r.push_back(en_modelo(v));
        return r;
    }
    double x0_ = 0, x1_ = 1, y0_ = 0, y1_ = 1;
};

// The extent of the vertices along one axis.
std::array<double, 2> extension(const std::vector<std::array<double, 3>>& v, std::size_t eje) {
    std::array<double, 2> e{1e30, -1e30};
    for (const auto& p : v) {
        e[0] = std::min(e[0], p[eje]);
        e[1] = std::max(e[1], p[eje]);
    }
    return e;
}

// The line segments of the primitives that run along window y (constant x), in model units: x, y0, y1.
std::vector<std::array<double, 3>> verticales(const std::vector<std::array<double, 3>>& v) {
    std::vector<std::array<double, 3>> r;
    for (std::size_t i = 0; i + 1 < v.size(); i += 2)
        if (std::fabs(v[i][0] - v[i + 1][0]) < 1e-3 && std::fabs(v[i][1] - v[i + 1][1]) > 1e-6)
            r.push_back({v[i][0], std::min(v[i][1], v[i + 1][1]), std::max(v[i][1], v[i + 1][1])});
    return r;
}

TEST_F(CargasDiagramas, NodalForceArrowEndsAtItsNodeInTheLoadColour) {
    ASSERT_NO_FATAL_FAILURE(lee(viga(4.0, "ESTADO 1\nCARGAS EN NUDOS\n2 10.0\n"), false));
    v3::AjustesDibujo& a = v3::ajustes_dibujo;
    a.VerCargas = 1;
    v3::RangoUniforme(3.0, -3.0, 0.0, "DESP");  // the shown quantity's range and legend switch
    a.VerRangoColores = 0;
    const auto limites = a.LimitesClases;
    v3::RepCargas();
    const double largo = 1.5 * v3::escalas_dibujo.EscalaCargas * a.TamanoModelo / 6.0;
    const auto v = vertices(lista(v3::kListaCargas, -1.0, 5.0, -3.0, 3.0));
    ASSERT_FALSE(v.empty());
    const auto x = extension(v, 0);
    EXPECT_NEAR(x[1], 4.0, 2e-3);  // the head touches node 2
    EXPECT_NEAR(x[1] - x[0], largo, 2e-3);
    EXPECT_NEAR(extension(v, 1)[1] - extension(v, 1)[0], 0.0, 2e-3);  // along +X only
    // The loads leave the range and the legend of the shown quantity alone (no legend speaks for them),
    // and the arrow takes the load colour, MAGEN-M, which no class of a range has (a thick solid arrow
    // probed).
    EXPECT_EQ(a.LimitesClases, limites);
    EXPECT_EQ(a.VerRangoColores, 0);
    ASSERT_EQ(a.ColorCargas, v3::paleta.MagenM);
    for (int k = 0; k < a.NumeroColoresRango; ++k)
        EXPECT_NE(prueba::rgb_paleta(a.ColorClase[static_cast<std::size_t>(k)]),
                  prueba::rgb_paleta(a.ColorCargas))
            << k;
    v3::seleccion_raton.lineal = 0;
    v3::seleccion_raton.solido = 1;
    a.LongPorPixel = 0.02f;
    v3::RepCargas();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    proyeccion(-1.0, 5.0, -3.0, 3.0, 10.0);
    dibuja([] { glCallList(v3::kListaCargas); });
    const int px = static_cast<int>((4.0 - 0.5 * largo + 1.0) / 6.0 * kAncho), py = kAlto / 2;
    EXPECT_EQ(pixel(px, py), prueba::rgb_paleta(a.ColorCargas));
}

// The sense of a moment's arc: no vertex lies in the 71 degrees the 15 steps of 135/7 degrees leave
// open, just below +X for a positive MZ (counter-clockwise from 0), just above for a negative one.
class ArcosMomento : public CargasDiagramas {
  protected:
    // The arc of MZ = mz at node 2; no vertex between the angles hueco_desde and hueco_hasta (degrees).
    void comprueba(double mz, double hueco_desde, double hueco_hasta) {
        ASSERT_NO_FATAL_FAILURE(
            lee(viga(4.0, "ESTADO 1\nCARGAS EN NUDOS\n2 0 0 0 0 0 " + std::to_string(mz) + "\n"), false));
        v3::ajustes_dibujo.VerCargas = 1;
        v3::RepCargas();
        const double r = 1.5 * v3::ajustes_dibujo.TamanoModelo / 18.0;  // the largest moment's radius
        const auto v = vertices(lista(v3::kListaCargas, 1.0, 7.0, -3.0, 3.0));
        ASSERT_FALSE(v.empty());
        std::set<int> sectores;
        for (const auto& p : v) {
            const double dx = p[0] - 4.0, dy = p[1];
            EXPECT_NEAR(std::hypot(dx, dy), r, 0.02 * r);
            double t = std::atan2(dy, dx) * 180.0 / 3.14159265358979;
            if (t < 0) t += 360.0;
            EXPECT_FALSE(t > hueco_desde && t < hueco_hasta) << t;
            sectores.insert(static_cast<int>(t / 30.0));
        }
        EXPECT_GE(sectores.size(), 9u);  // the arc goes round most of the circle
        EXPECT_NEAR(v3::factores_cargas.FactorMomentoNudo * std::fabs(mz), r, 1e-6 * r);
    }
};

// The sense of a moment's arc: no vertex lies in the 71 degrees that 15 steps of 135/7 degrees leave
// open: just below +X for a positive MZ (counter-clockwise from 0), just above it for a negative one.
TEST_F(ArcosMomento, PositiveMomentTurnsCounterClockwise) { comprueba(5.0, 295.0, 355.0); }
TEST_F(ArcosMomento, NegativeMomentTurnsClockwise) { comprueba(-5.0, 5.0, 65.0); }

// Arrows too short to see at the drawing's view are lengthened to 30 pixels (LongPorPixel), but never
// beyond a tenth of the model size. Beside a nodal force of 1000 (the longest arrow, 1.5 TamanoModelo / 6)
// one of 1 would be a thousandth of it: at 0.002 model units a pixel it is drawn 0.06 long, at 0.01 a
// pixel (30 pixels 0.3) 0.1 TamanoModelo long. The reactions of a point load of 1000 at 4 mm from the
// pinned end of a 4 m beam (R2 = 1, a thousandth of R1) likewise.
class MinimoVisible : public CargasDiagramas {
  protected:
    // The extent in y of the arrow at x = x0 (the vertices within 0.05 of it) in a list.
    double flecha_en(unsigned numero, double x0) {
        std::vector<std::array<double, 3>> cerca;
        for (const auto& p : vertices(lista(numero, -6.0, 6.0, -6.0, 6.0)))
            if (std::fabs(p[0] - x0) < 0.05) cerca.push_back(p);
        const auto y = extension(cerca, 1);
        return y[1] - y[0];
    }
    // The list drawn by dibuja at each unit of a pixel: its arrow at x0 as long as the case says.
    void comprueba(unsigned numero, double x0, void (*dibuja)()) {
        v3::AjustesDibujo& a = v3::ajustes_dibujo;
        ASSERT_GT(0.1 * a.TamanoModelo, 0.06);
        ASSERT_LT(0.1 * a.TamanoModelo, 0.3);
        struct Caso {
            const char* id;
            float long_por_pixel;
            double minimo;
        };
        const Caso casos[] = {{"30 pixeles", 0.002f, 0.06},
                              {"una decima del modelo", 0.01f, 0.1 * a.TamanoModelo}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.id);
            a.LongPorPixel = c.long_por_pixel;
            dibuja();
            EXPECT_NEAR(flecha_en(numero, x0), c.minimo, 2e-3);
        }
    }
};

TEST_F(MinimoVisible, SmallLoads) {
    ASSERT_NO_FATAL_FAILURE(lee(viga(4.0, "ESTADO 1\nCARGAS EN NUDOS\n2 1000.0\n1 0 1.0\n"), false));
    v3::AjustesDibujo& a = v3::ajustes_dibujo;
    a.VerCargas = 1;
    comprueba(v3::kListaCargas, 0.0, [] { v3::RepCargas(); });
    a.LongPorPixel = 1e-5f;  // no minimum to speak of: the plain proportion
    v3::RepCargas();
    EXPECT_NEAR(flecha_en(v3::kListaCargas, 0.0),
                1.5 * v3::escalas_dibujo.EscalaCargas * a.TamanoModelo / 6.0 / 1000.0, 2e-3);
}

TEST_F(MinimoVisible, SmallReactions) {
    ASSERT_NO_FATAL_FAILURE(lee(viga(4.0, "ESTADO 1\nCARGAS EN BARRAS\nPUNT 0.004\n1 0 -1000.0\n")));
    v3::seleccion_raton.MagMostrada = "REAC";
    v3::ajustes_dibujo.ComponenteReacciones = 2;
    v3::ajustes_dibujo.EstiloLineal = 1;
    comprueba(v3::kListaDiagramas, 4.0, [] { v3::RepDiagramas("Activos"); });
}

// Arrows of a uniform load: the spacing is min(1 m, scaled |q1| + |q2|), their number trunc(D / s) + 1 kept
// within 2..15: 20 m at 1 m gets 15, not 21.
TEST_F(CargasDiagramas, UniformLoadArrowsAreCountedAndCapped) {
    ASSERT_NO_FATAL_FAILURE(lee(viga(20.0, "ESTADO 1\nCARGAS EN BARRAS\nUNIF\n1 0 -2.0\n"), false));
    v3::ajustes_dibujo.VerCargas = 1;
    v3::RepCargas();
    const auto v = vertices(lista(v3::kListaCargas, -1.0, 21.0, -11.0, 11.0));
    std::set<long> posiciones;
    for (const auto& s : verticales(v)) posiciones.insert(std::lround(s[0] * 10.0));
    EXPECT_EQ(posiciones.size(), 15u);
    EXPECT_EQ(*posiciones.begin(), 0);
    EXPECT_EQ(*posiciones.rbegin(), 200);
    // Each arrow points down onto the axis: its tail at +0.75 s L0 / 6 (the load is -2 in local y).
    const double largo = 0.75 * v3::ajustes_dibujo.TamanoModelo / 6.0;
    EXPECT_NEAR(extension(v, 1)[1], largo, 1e-3 * largo + 2e-3);
    EXPECT_NEAR(extension(v, 1)[0], 0.0, 2e-3);
}

// Self weight: one arrow of length EscalaCargas TamanoModelo / 5 x 9.81 ending at the model centre.
TEST_F(CargasDiagramas, SelfWeightIsOneArrowOntoTheCentre) {
    ASSERT_NO_FATAL_FAILURE(lee(viga(4.0, "ESTADO 1\nPESO PROPIO\n0 -9.81 0\n"), false));
    v3::AjustesDibujo& a = v3::ajustes_dibujo;
    a.VerCargas = 1;
    v3::RepCargas();
    const auto v = vertices(lista(v3::kListaCargas, -5.0, 9.0, -7.0, 7.0));
    ASSERT_FALSE(v.empty());
    const auto y = extension(v, 1);
    EXPECT_NEAR(y[0], a.Caja.YCEN, 2e-3);
    EXPECT_NEAR(y[1] - y[0], a.TamanoModelo / 5.0 * 9.81, 2e-3);
    EXPECT_NEAR(extension(v, 0)[0], a.Caja.XCEN, 0.05);  // the head's cone is narrow at this unit
}

// A combined case of factors 1.5 and 0 draws only the first case, with the lengths of that case shown
// alone (the scales divide by the factored extremes) and its values times 1.5; an envelope case empties
// the list.
TEST_F(CargasDiagramas, CombinedCaseKeepsLengthsAndEnvelopeEmptiesTheList) {
    ASSERT_NO_FATAL_FAILURE(lee(viga(4.0,
                                     "ESTADO 1\nCARGAS EN NUDOS\n2 10.0\nESTADO 2\nCARGAS EN NUDOS\n1 0 7.0\n"
                                     ">COMBINACIONES\nESTADO 3\n1 1.5 2 0\n>ENVOLVENTES\nESTADO 4\n1 A 2\n"
                                     "MAXP MINP MAXP MINP MAXP MINP\n"),
                                false));
    v3::AjustesDibujo& a = v3::ajustes_dibujo;
    a.VerCargas = 1;
    v3::RepCargas();
    const auto solo = vertices(lista(v3::kListaCargas, -1.0, 5.0, -3.0, 3.0));
    const float factor_solo = v3::factores_cargas.FactorFuerzaNudo;
    a.CasoMostrado = 3;
    v3::RepCargas();
    const auto combinado = vertices(lista(v3::kListaCargas, -1.0, 5.0, -3.0, 3.0));
    ASSERT_EQ(combinado.size(), solo.size());  // case 2 (factor 0) is not drawn
    EXPECT_NEAR(extension(combinado, 0)[0], extension(solo, 0)[0], 1e-4);
    EXPECT_FLOAT_EQ(v3::factores_cargas.FactorActual, 1.5f * v3::factores_cargas.FactorFuerzaNudo);
    EXPECT_FLOAT_EQ(v3::factores_cargas.FactorFuerzaNudo * 1.5f, factor_solo);
    a.CasoMostrado = 4;
    v3::RepCargas();
    EXPECT_TRUE(lista(v3::kListaCargas, -1.0, 5.0, -3.0, 3.0).empty());
}

// Reactions of a simply supported beam under P at a = 1 m of L = 4 m: R1 = P (L - a) / L, R2 = P a / L,
// so the arrows are in the ratio (L - a) / a = 3 and the longer is 1.5 EscalaFuerzas TamanoModelo / 6.
// A reaction of 1e-11 (node 1 balancing a load of 1e-11 along X) gets no arrow; a selected node is left
// out of the drawing and of the scale.
TEST_F(CargasDiagramas, ReactionsFollowStatics) {
    ASSERT_NO_FATAL_FAILURE(
        lee(viga(4.0, "ESTADO 1\nCARGAS EN NUDOS\n2 1E-11\nCARGAS EN BARRAS\nPUNT 1.0\n1 0 -10.0\n")));
    v3::AjustesDibujo& a = v3::ajustes_dibujo;
    v3::seleccion_raton.MagMostrada = "REAC";
    a.ComponenteReacciones = 2;
    a.EstiloLineal = 1;
    v3::RepDiagramas("Activos");
    const double largo = 1.5 * v3::escalas_dibujo.EscalaFuerzas * a.TamanoModelo / 6.0;
    auto alturas = [&] {
        std::map<long, double> h;  // node x (tenths) -> arrow length
        for (const auto& p : vertices(lista(v3::kListaDiagramas, -1.0, 5.0, -3.0, 3.0))) {
            double& y = h[std::lround(p[0] * 10.0)];
            y = std::max(y, std::fabs(p[1]));
        }
        std::map<long, double> r;
        for (const auto& [x, y] : h)
            if (x <= 1 && x >= -1)
                r[0] = std::max(r[0], y);
            else if (x >= 39 && x <= 41)
                r[40] = std::max(r[40], y);
        return r;
    };
    auto h = alturas();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_NEAR(h[0], largo, 2e-3);
    EXPECT_NEAR(h[0] / h[40], 3.0, 1e-3);
    a.ComponenteReacciones = 1;
    v3::RepDiagramas("Activos");
    EXPECT_TRUE(lista(v3::kListaDiagramas, -1.0, 5.0, -3.0, 3.0).empty());
    a.ComponenteReacciones = 2;
    const std::int32_t nudo1 = 1;
    v3::actSelecNudos("ListaMas", std::span(&nudo1, 1), 1);
    std::int32_t seleccionado = 0;
    v3::EstadoNudo("Seleccion", 1, seleccionado);
    ASSERT_EQ(seleccionado, 1);
    v3::RepDiagramas("Activos");
    h = alturas();
    ASSERT_EQ(h.count(0), 0u);
    EXPECT_NEAR(h[40], largo, 2e-3);  // node 2 alone sets the scale now
}

// Mz of the simply supported beam of 4 m under q = 10 kN/m: M(x) = q x (L - x) / 2, peak q L^2 / 8 = 20,
// ordinates FactorDiagrama M at the 21 stations; the cantilever of 2 m under P = 10 at its tip: P (L - x),
// linear from 20 to 0.
class Momentos : public CargasDiagramas {
  protected:
    // The Mz diagram of a fixture against M(x) at its 21 stations, in the linear style.
    void comprueba(std::string_view fixture, double L, double (*M)(double x)) {
        ASSERT_NO_FATAL_FAILURE(lee(prueba::lee_bytes(prueba::fixture_vista(fixture))));
        v3::AjustesDibujo& a = v3::ajustes_dibujo;
        v3::seleccion_raton.MagMostrada = "ESFU";
        a.ComponenteEsfuerzos = 6;
        a.EstiloLineal = 1;
        v3::RangoUniforme(20.0, 0.0, 0.0, "ESFU");
        v3::RepDiagramas("Activos");
        const double F = v3::factores_diagrama.FactorDiagrama;
        EXPECT_NEAR(F, std::max(a.TamanoModelo / 5.0, 50.0 * a.LongPorPixel) / 20.0, 1e-6);
        std::map<long, double> ordenadas;
        for (const auto& s : verticales(vertices(lista(v3::kListaDiagramas, -1.0, 5.0, -3.0, 3.0))))
            if (std::fabs(s[1]) < 1e-4 || std::fabs(s[2]) < 1e-4)
                ordenadas[std::lround(s[0] / L * 20.0)] = std::max(std::fabs(s[1]), std::fabs(s[2]));
        EXPECT_GE(ordenadas.size(), 19u);
        for (const auto& [i, y] : ordenadas) EXPECT_NEAR(y, F * M(L * i / 20.0), 1e-3 * F * 20.0) << i;
        EXPECT_NEAR(ordenadas[10], F * M(L / 2.0), 1e-3 * F * 20.0);
    }
};

// Mz of the simply supported beam of 4 m under q = 10 kN/m: M(x) = q x (L - x) / 2, peak q L^2 / 8 = 20 at
// midspan, ordinates FactorDiagrama M at the 21 stations.
TEST_F(Momentos, SimplySupportedBeamIsAParabola) {
    comprueba("viga.ptk", 4.0, [](double x) { return 10.0 * x * (4.0 - x) / 2.0; });
}
// The cantilever of 2 m under P = 10 kN at its tip: M(x) = P (L - x), linear from P L = 20 to 0.
TEST_F(Momentos, CantileverIsLinear) {
    comprueba("voladizo.ptk", 2.0, [](double x) { return 10.0 * (2.0 - x); });
}

// "My" lies in the local xz plane (ordinates along global Z for a bar along X), "Mz" in the local xy plane.
TEST_F(CargasDiagramas, MyAndMzLieInTheirPlanes) {
    std::string texto = prueba::lee_bytes(prueba::fixture_vista("voladizo.ptk"));
    texto.replace(texto.find("2 0 -10.0"), 9, "2 0 -10.0 -5.0");
    ASSERT_NO_FATAL_FAILURE(lee(texto));
    v3::AjustesDibujo& a = v3::ajustes_dibujo;
    v3::seleccion_raton.MagMostrada = "ESFU";
    a.EstiloLineal = 1;
    for (const int c : {5, 6}) {
        SCOPED_TRACE(c);
        a.ComponenteEsfuerzos = c;
        v3::RangoUniforme(20.0, -20.0, 0.0, "ESFU");
        v3::RepDiagramas("Activos");
        const auto v = vertices(lista(v3::kListaDiagramas, -1.0, 3.0, -2.0, 2.0));
        ASSERT_FALSE(v.empty());
        const auto y = extension(v, 1), z = extension(v, 2);
        const double expected = v3::factores_diagrama.FactorDiagrama * (c == 5 ? 10.0 : 20.0);  // 5 L, 10 L
        if (c == 5) {
            EXPECT_NEAR(y[1] - y[0], 0.0, 1e-3);
            EXPECT_NEAR(z[1] - z[0], expected, 1e-2 * expected);
        } else {
            EXPECT_NEAR(z[1] - z[0], 0.0, 1e-3);
            EXPECT_NEAR(y[1] - y[0], expected, 1e-2 * expected);
        }
    }
}

// Stresses of a rigid-jointed bar in the solid style: two filled diagrams, the maximum over the section
// points (tension, above the axis) and the minimum (compression, below), of equal size for the
// symmetric section; the force diagram is one, on one side.
TEST_F(CargasDiagramas, SolidStressDiagramsAreTwo) {
    ASSERT_NO_FATAL_FAILURE(lee(prueba::lee_bytes(prueba::fixture_vista("viga.ptk"))));
    v3::AjustesDibujo& a = v3::ajustes_dibujo;
    a.EstiloSolido = 1;
    auto extension_y = [&](std::string_view magnitud) {
        v3::seleccion_raton.MagMostrada = magnitud;
        v3::RangoUniforme(100.0, -100.0, 0.0, magnitud);
        v3::RepDiagramas("Activos");
        std::vector<Primitiva> p = lista(v3::kListaDiagramas, -1.0, 5.0, -3.0, 3.0);
        std::erase_if(p, [](const Primitiva& q) { return q.tipo != GL_POLYGON_TOKEN; });
        return extension(vertices(p), 1);
    };
    a.ComponenteEsfuerzos = 6;
    const auto uno = extension_y("ESFU");
    EXPECT_TRUE(uno[0] > -1e-4 || uno[1] < 1e-4);  // one side only
    a.ComponenteTensiones = 1;
    const auto dos = extension_y("TENS");
    EXPECT_LT(dos[0], -1e-3);
    EXPECT_GT(dos[1], 1e-3);
    EXPECT_NEAR(dos[1], -dos[0], 1e-3 * dos[1]);
}

// No diagram without bars: a model of plane elements leaves list 2312 empty in every style.
TEST_F(CargasDiagramas, NoDiagramWithoutBars) {
    ASSERT_NO_FATAL_FAILURE(lee(prueba::lee_bytes(prueba::fixture_vista("parche.ptk"))));
    v3::AjustesDibujo& a = v3::ajustes_dibujo;
    a.EstiloSolido = a.EstiloLineal = a.EstiloGraduado = 1;
    for (const std::string_view m : {"ESFU", "TENS", "DESP"}) {
        SCOPED_TRACE(m);
        v3::seleccion_raton.MagMostrada = m;
        v3::RepDiagramas("Activos");
        EXPECT_TRUE(lista(v3::kListaDiagramas, -10.0, 10.0, -10.0, 10.0).empty());
    }
}

// Geometry shown, or no style on, leaves list 2312 empty; the element under the pointer gets no diagram.
TEST_F(CargasDiagramas, NoDiagramForGeometryOrThePointedElement) {
    ASSERT_NO_FATAL_FAILURE(lee(prueba::lee_bytes(prueba::fixture_vista("viga.ptk"))));
    v3::AjustesDibujo& a = v3::ajustes_dibujo;
    v3::seleccion_raton.MagMostrada = "ESFU";
    a.ComponenteEsfuerzos = 6;
    v3::RepDiagramas("Activos");
    EXPECT_TRUE(lista(v3::kListaDiagramas, -1.0, 5.0, -3.0, 3.0).empty());
    a.EstiloLineal = 1;
    v3::RepDiagramas("Activos");
    EXPECT_FALSE(lista(v3::kListaDiagramas, -1.0, 5.0, -3.0, 3.0).empty());
    v3::lista_seleccion.elemento_mostrado = 1;
    v3::RepDiagramas("Activos");
    EXPECT_TRUE(lista(v3::kListaDiagramas, -1.0, 5.0, -3.0, 3.0).empty());
    v3::lista_seleccion.elemento_mostrado = 0;
    v3::seleccion_raton.MagMostrada = "GEOM";
    v3::RepDiagramas("Activos");
    EXPECT_TRUE(lista(v3::kListaDiagramas, -1.0, 5.0, -3.0, 3.0).empty());
}

// The factor of the diagrams: EscalaDiagramas 1, range -100..50, TamanoModelo 10 and 50 LongPorPixel below
// 2 give 10 / 5 / 100 = 0.02; a displacement law rises linearly between the end values.
TEST_F(CargasDiagramas, DiagramFactorAndDisplacementLaw) {
    ASSERT_NO_FATAL_FAILURE(lee(prueba::lee_bytes(prueba::fixture_vista("voladizo.ptk"))));
    v3::AjustesDibujo& a = v3::ajustes_dibujo;
    a.TamanoModelo = 10.0;
    a.EstiloLineal = 1;
    v3::seleccion_raton.MagMostrada = "DESP";
    v3::RangoUniforme(50.0, -100.0, 0.0, "DESP");
    v3::RepDiagramas("Activos");
    EXPECT_FLOAT_EQ(v3::factores_diagrama.FactorDiagrama, 0.02f);
    a.ComponenteDesplazamientos = 2;
    std::vector<float> d(5);
    ASSERT_EQ(v3::DatosLeyes("DESP", "    ", 1, 1, 5, d, 0), 0);
    const double tip = -10.0 * 8.0 / (3.0 * 2.1e8 * 1.0e-5);  // P L^3 / 3 E I, down
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(d[static_cast<std::size_t>(i)], tip * i / 4.0, 1e-6) << i;
}

// The values written on the diagrams, against hand computations (rows below), with ValoresDiagramas on:
// each bar's ends and the peaks of its law, an end value once where the bars meeting at a node give the
// same text.
class Rotulos : public CargasDiagramas {
  public:
    struct Rotulo {
        std::int32_t elemento;
        int estacion;
        std::string texto;
        bool operator==(const Rotulo&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& o, const Rotulo& r) {
        return o << r.elemento << "/" << r.estacion << " \"" << r.texto << "\"";
    }

  protected:
    // The Mz diagram of case 1 in the linear style; the values written, in order.
    std::vector<Rotulo> momentos(const std::string& texto, double rango) {
        EXPECT_NO_FATAL_FAILURE(lee(texto));
        v3::AjustesDibujo& a = v3::ajustes_dibujo;
        v3::seleccion_raton.MagMostrada = "ESFU";
        a.ComponenteEsfuerzos = 6;
        a.EstiloLineal = 1;
        a.ValoresDiagramas = 1;
        v3::RangoUniforme(rango, -rango, 0.0, "ESFU");
        v3::RepDiagramas("Activos");
        std::vector<Rotulo> r;
        for (const v3::RotuloDiagrama& q : v3::rotulos_diagramas)
            r.push_back({q.elemento, q.estacion, q.texto});
        return r;
    }
};

struct CasoRotulos {
    const char* nombre;
    std::string modelo;
    double rango;  // of the colours, which the diagram's factor divides
    std::vector<Rotulos::Rotulo> esperados;
};
void PrintTo(const CasoRotulos& c, std::ostream* o) { *o << c.nombre; }
class RotulosMomentos : public Rotulos, public testing::WithParamInterface<CasoRotulos> {};

TEST_P(RotulosMomentos, EndsAndPeaksOfTheMomentLaws) {
    EXPECT_EQ(momentos(GetParam().modelo, GetParam().rango), GetParam().esperados);
}

std::vector<CasoRotulos> casos_rotulos() {
    return {
        // The portal of the examples (columns 4 m, beam 6 m, one section, fixed bases) under 10 kN at the
        // top of the windward column: slope-deflection with the beam's stiffness 2/3 of a column's gives
        // the joint rotation 8 / EI and the sway angle 32 / (3 EI): base moments 12, column tops and beam
        // ends 8 kN m (axial strain neglected; three figures agree). Each column's law changes sign on its
        // way up (zero 2.4 m above the base) and the beam's is antisymmetric: straight laws, no peak. The
        // beam's first end, 8 at node 2 as the top of column 1, is written once.
        {"portal",
         prueba::lee_bytes(prueba::ejemplo_instalado("portico.ptk")),
         12.0,
         {{1, 0, "-12"}, {1, 20, "8"}, {2, 20, "-8"}, {3, 0, "-12"}, {3, 20, "8"}}},
        // A simply supported beam of 4 m under 10 kN at 1 m: M = P a b / L = 10 x 1 x 3 / 4 = 7.5 at
        // station 5, not at midspan; 0 at the supports.
        {"point_load",
         viga(4.0, "ESTADO 1\nCARGAS EN BARRAS\nPUNT 1.0\n1 0 -10.0\n"),
         10.0,
         {{1, 0, "0"}, {1, 20, "0"}, {1, 5, "7.5"}}},
        // Two spans of 4 m under 10 kN/m: the middle support's moment -q L^2 / 8 = -20 (written once, for
        // both bars), the end reactions 3 q L / 8 = 15 and the span moments 15 x - 5 x^2, 11.2 at
        // x = 1.4 and 1.6 m (stations 7 and 8 of the first bar, 12 and 13 of the second): a flat top is
        // written at its first station.
        {"two_spans",
         modelo(
             "EP_NR_XY",
             ">COORDENADAS\n1 0 0 0\n2 4 0 0\n3 8 0 0\n>RESTRICCIONES\nTODO DZ GX GY\n1 DX DY\n2 DY\n3 DY\n"
             ">MATERIALES\n1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5\n"
             ">PROPIEDADES\n1 28.5E-4 0 0 1.0E-5 1.0E-5 1.0E-5 0.1 0.2 0 0 \"PERFIL\"\n"
             ">ELEMENTOS\nGRUPO 1 BNR\n1 1 2 1 1\n2 2 3 1 1\n>CARGAS\nESTADO 1\nCARGAS EN BARRAS\nUNIF\n"
             "1 0 -10.0\n2 0 -10.0\n"),
         20.0,
         {{1, 0, "0"}, {1, 20, "-20"}, {1, 7, "11.2"}, {2, 20, "0"}, {2, 12, "11.2"}}},
    };
}
INSTANTIATE_TEST_SUITE_P(Casos, RotulosMomentos, testing::ValuesIn(casos_rotulos()),
                         [](const testing::TestParamInfo<CasoRotulos>& i) {
                             return std::string(i.param.nombre);
                         });

// A value whose place lies nearer to one written before than the wider text is left out: the cantilever
// of 2 m writes its fixed end's value and its tip's, 1.7 m further along, at a pixel of 1e-5 m; when a
// pixel is 1 m (the bar 2 pixels long, a text of 5-pixel wide characters metres wide) only the fixed
// end's (the diagram's scale made small, so that its ordinates do not part the two); with values off,
// nothing is written.
TEST_F(Rotulos, OverlappingValuesAreLeftOut) {
    const std::string texto = prueba::lee_bytes(prueba::fixture_vista("voladizo.ptk"));
    v3::escalas_dibujo.EscalaDiagramas = 1e-3f;
    EXPECT_EQ(momentos(texto, 20.0).size(), 2u);
    v3::ajustes_dibujo.LongPorPixel = 1.0f;
    v3::RepDiagramas("Activos");
    ASSERT_EQ(v3::rotulos_diagramas.size(), 1u);
    EXPECT_EQ(v3::rotulos_diagramas[0].estacion, 0);
    v3::ajustes_dibujo.ValoresDiagramas = 0;
    v3::RepDiagramas("Activos");
    EXPECT_TRUE(v3::rotulos_diagramas.empty());
}

// The stations written: the ends, then the turns of the law in order; a flat top at its first station;
// a constant law once, at the middle.
TEST(EstacionesRotuladas, EndsThenTurns) {
    struct Caso {
        std::vector<float> valores;
        std::vector<int> estaciones;
    };
    const std::vector<Caso> casos{
        {{3.0f, 3.0f, 3.0f}, {v3::kEstacionMedia}},  {{0.0f, 1.0f, 2.0f}, {0, 2}},
        {{0.0f, 2.0f, 1.0f, 3.0f}, {0, 3, 1, 2}},    {{0.0f, 1.0f, 1.0f, 0.0f}, {0, 3, 1}},
        {{-12.0f, -2.0f, 8.0000001f, 8.0f}, {0, 3}},  // round-off of a straight law is no turn
    };
    for (const Caso& c : casos) EXPECT_EQ(v3::estaciones_rotuladas(c.valores), c.estaciones);
}

// The texts of the values: three significant figures, whole numbers from 1000, an exponent from a
// million; a magnitude at most a millionth of the reference is 0.
TEST(TextoValorDiagrama, ThreeFiguresAndZero) {
    struct Caso {
        double valor, referencia;
        const char* texto;
    };
    for (const Caso& c : std::vector<Caso>{{12.0021, 12.0, "12"},
                                           {-7.99894, 12.0, "-8"},
                                           {0.0104567, 0.01, "0.0105"},
                                           {-0.5, 1.0, "-0.5"},
                                           {1e-15, 12.0, "0"},
                                           {999.7, 1.0, "1000"},
                                           {12345.6, 1.0, "12346"},
                                           {2.5e6, 1.0, "2.5e+06"}})
        EXPECT_EQ(v3::texto_valor_diagrama(c.valor, c.referencia), c.texto) << c.valor;
}

// The model window's title states the scale of the ordinates: with the range 12 and TamanoModelo 10 the
// ordinate factor is (10 / 5) / 12 = 1/6 m per kN m, so 1 m stands for 6 kN m; the graduated style
// draws no ordinates and states none.
TEST_F(Rotulos, TitleStatesTheScaleOfTheOrdinates) {
    ASSERT_NO_FATAL_FAILURE(lee(prueba::lee_bytes(prueba::ejemplo_instalado("portico.ptk"))));
    v3::AjustesDibujo& a = v3::ajustes_dibujo;
    a.TamanoModelo = 10.0;
    v3::seleccion_raton.MagMostrada = "ESFU";
    a.ComponenteEsfuerzos = 6;
    v3::RangoUniforme(12.0, -12.0, 0.0, "ESFU");
    const std::string momento(store::control_problema.etiquetas.ETQ_ESF[5].recortado());
    for (const int estilo : {1, 2, 3}) {
        SCOPED_TRACE(estilo);
        a.EstiloGraduado = estilo == 1 ? 1 : 0;
        a.EstiloLineal = estilo == 2 ? 1 : 0;
        a.EstiloSolido = estilo == 3 ? 1 : 0;
        v3::RepDiagramas("Activos");
        v3::TextoInfoModel("ESFU");
        EXPECT_EQ(a.LineasTitulo[2].recortado(),
                  estilo == 1 ? "" : "Escala de diagramas: 1 m = 6 " + momento);
    }
}

}  // namespace
