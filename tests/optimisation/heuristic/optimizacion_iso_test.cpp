// Tests of optimisation/heuristic/isolines/optimizacion_iso.cpp: the area above a level against exact
// areas of planar fields, the histogram of nodal values worked by hand, and isoline runs on a small
// cantilever plate (initial volume, factors at the level, retries, the return of the level, step images,
// the history, a growing run, bad input) and on the example plate of the installation (material along
// the top and bottom edges).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/elementos_planos.h"
#include "analysis/motor.h"
#include "analysis/no_lineal.h"
#include "analysis/results/resultados.h"
#include "input/input.h"
#include "optimisation/heuristic/heuristic.h"
#include "tests/optimisation/diseno_prueba.h"

namespace {

using analysis::params_isolineas;
using heuristica::AreaSobreNivel;
using prueba::Lineas;

// --- AreaSobreNivel ---

// The cell spans [-1, 1] x [-1, 1] with corners 1 (-1,-1), 2 (1,-1), 3 (1,1), 4 (-1,1); quarter k is the
// unit square at corner k. For a planar field f the exact area of quarter k above the level is found by
// integrating the plane over the unit square (closed forms in exacta below).
struct Plano {
    const char* id;
    double gx, gy;  // f = gx x + gy y
};
// Exact area of the unit square [x0, x0 + 1] x [y0, y0 + 1] where gx x + gy y > L: by fine quadrature of
// the indicator, whose error (a 2000 x 2000 midpoint grid) is far below the tolerances used.
double exacta(const Plano& p, int k, double L) {
    const double x0 = (k == 1 || k == 4) ? -1.0 : 0.0, y0 = (k == 1 || k == 2) ? -1.0 : 0.0;
    constexpr int n = 2000;
    int dentro = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (p.gx * (x0 + (i + 0.5) / n) + p.gy * (y0 + (j + 0.5) / n) > L) ++dentro;
    return static_cast<double>(dentro) / (static_cast<double>(n) * n);
}
std::array<double, 4> esquinas(const Plano& p) {
    return {-p.gx - p.gy, p.gx - p.gy, p.gx + p.gy, -p.gx + p.gy};
}

TEST(AreaSobreNivel, PlanosContraAreasExactas) {
    // The finest cells the recursion tests are 1/8 of the quarter's side: the cells a straight isoline
    // crosses, at most 15 of area 1/64, are counted as below the level.
    constexpr double kResolucion = 16.0 / 64.0;
    const Plano planos[] = {{"x", 1.0, 0.0}, {"y", 0.0, 2.0}, {"x+y", 1.0, 1.0}, {"x-3y", 1.0, -3.0}};
    for (const Plano& p : planos) {
        const auto c = esquinas(p);
        for (int k = 1; k <= 4; ++k)
            for (double L = -4.1; L <= 4.1; L += 0.37) {
                SCOPED_TRACE(std::string(p.id) + " k=" + std::to_string(k) + " L=" + std::to_string(L));
                const double r = AreaSobreNivel(k, 1.0, 1.0, c, L, 0.1);
                const double e = exacta(p, k, L);
                EXPECT_LE(r, e + 1e-3);  // never above the exact area (quadrature error aside)
                EXPECT_GE(r, e - kResolucion);
            }
    }
}

TEST(AreaSobreNivel, CasosExactos) {
    struct Caso {
        const char* id;
        int k;
        std::array<double, 4> celda;
        double nivel, w, esperado;
    };
    const Caso casos[] = {
        {"all corners above", 3, {2, 3, 4, 5}, 1.5, 1.0, 1.0},
        {"all corners above, half quarter", 2, {2, 3, 4, 5}, 1.5, 0.5, 0.25},
        {"all corners below", 1, {2, 3, 4, 5}, 5.5, 1.0, 0.0},
        // f = x, level 0.3: in quarter 2 (x in [0, 1]) the columns of width 1/8 right of x = 0.375 are
        // above, the column holding 0.3 counts as below: 1 - 3/8.
        {"f = x, quarter 2", 2, {-1, 1, 1, -1}, 0.3, 1.0, 0.625},
        // The same level in quarter 1 (x in [-1, 0]): nothing above.
        {"f = x, quarter 1", 1, {-1, 1, 1, -1}, 0.3, 1.0, 0.0},
        // f = x, level -0.5 in quarter 4 (x in [-1, 0]): x > -0.5 is half; the column [-0.5, -0.375] has its
        // minimum on the level and counts as below: 3/8.
        {"f = x, level on a cell edge", 4, {-1, 1, 1, -1}, -0.5, 1.0, 0.375},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_DOUBLE_EQ(AreaSobreNivel(c.k, c.w, c.w, c.celda, c.nivel, 0.1), c.esperado);
    }
}

// --- HistogramaIso ---

TEST(HistogramaIso, ClasesContadasAMano) {
    prueba::reinicia_todo();
    auto& p = params_isolineas;
    p.NDIVH = 5;
    const std::vector<std::int32_t> participa = {1, 0};
    // Element 1 nodes 0, 1, 2, 4; element 2 (not taking part) 100 everywhere. NE x 4 by columns.
    const std::vector<double> v = {0, 100, 1, 100, 2, 100, 4, 100};
    p.FACNODISO.assign(8, 1.0);
    double r = -7.0;
    // vmax 4: width 1, bounds 0.5, 1.5, 2.5, 3.5, 4.5; one node in classes 1, 2, 3 and 5.
    heuristica::HistogramaIso(participa, v, 50.0, r, 1);
    const auto fila = [&](int f) {
        std::vector<float> h;
        for (int c = 1; c <= 5; ++c) h.push_back(p.HISTOGISO[static_cast<std::size_t>(2 * (c - 1) + f - 1)]);
        return h;
    };
    EXPECT_EQ(fila(1), (std::vector<float>{25, 25, 25, 0, 25}));
    EXPECT_DOUBLE_EQ(r, 1.5);
    // The node of value 4 turned void: vmax 2, width 0.5, bounds 0.25 .. 2.25; 99 % is reached at class 5.
    p.FACNODISO[6] = p.FACEMIN;
    heuristica::HistogramaIso(participa, v, 99.0, r, 2);
    const float tercio = static_cast<float>(100.0 / 3.0);
    EXPECT_EQ(fila(2), (std::vector<float>{tercio, 0, tercio, 0, tercio}));
    EXPECT_DOUBLE_EQ(r, 2.25);
    // REPFICT counts it again; a percentage never reached keeps the result.
    p.REPFICT = 1;
    heuristica::HistogramaIso(participa, v, 101.0, r, 2);
    EXPECT_EQ(fila(2), (std::vector<float>{25, 25, 25, 0, 25}));
    EXPECT_DOUBLE_EQ(r, 2.25);
}

// --- OptIsolineas ---

// A cantilever plate of nx x ny square elements of side a mm, 10 mm thick, in mm and kN: fixed on its
// left edge, 10 kN down at the middle of its right edge (the reference node NudoRef); the elements take
// part when `participan`; then the group lines given.
Lineas placa(int nx, int ny, const Lineas& grupo, bool participan = true, int nudo_ref = 0) {
    const int a = 100;
    const int ref = (ny / 2) * (nx + 1) + nx + 1;
    Lineas r{"*CONTROL DEL PROBLEMA",
             "IDPR = PLACA",
             "IDPU = TOEF",
             "TIPEJ = OPT_ISO",
             "TIPEST = EP_EF_XY",
             "PAEF = KORV",
             "SISUNI = mmkN",
             "*PARAMETROS_GENERALES",
             "NudoRef = " + std::to_string(nudo_ref != 0 ? nudo_ref : ref),
             "*PARAMETROS DE ANALISIS",
             ">TIPO DE ANALISIS",
             "TIPAN = LINE",
             ">COORDENADAS"};
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            r.push_back(std::to_string(j * (nx + 1) + i + 1) + " " + std::to_string(i * a) + " " +
                        std::to_string(j * a) + " 0");
    r.insert(r.end(), {">RESTRICCIONES", "TODO DZ GX GY GZ"});
    for (int j = 0; j <= ny; ++j) r.push_back(std::to_string(j * (nx + 1) + 1) + " DX DY");
    r.insert(r.end(), {">MATERIALES", "1 210 81 0.3 7.85E-8 1.2E-5 0.275", ">PROPIEDADES", "1 10",
                       ">ELEMENTOS", "GRUPO 1 EPTP"});
    int e = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int n1 = j * (nx + 1) + i + 1;
            r.push_back(std::to_string(++e) + " " + std::to_string(n1) + " " + std::to_string(n1 + 1) + " " +
                        std::to_string(n1 + nx + 2) + " " + std::to_string(n1 + nx + 1) + " 1 1 0 " +
                        (participan ? "1" : "0"));
        }
    r.insert(r.end(),
             {">CARGAS", "ESTADO 1 \"Carga\"", "CARGAS EN NUDOS", std::to_string(ref) + " 0 -10", "*FIN"});
    r.insert(r.end(), grupo.begin(), grupo.end());
    return r;
}

// A 400 x 200 mm panel of 4 x 2 square elements, 10 mm thick, in mm and kN, pulled along x by 20 kN
// spread as a uniform traction over its right edge (consistent nodal loads 5, 10, 5 kN) and held on its
// left edge in x only, node 1 also in y: every point carries sx = 20 / (200 x 10) = 0.01 kN/mm2 and
// nothing else, a field the bilinear elements reproduce exactly.
Lineas panel_traccion(const Lineas& grupo) {
    Lineas r{"*CONTROL DEL PROBLEMA", "IDPR = PANEL",
             "IDPU = TOEF",           "TIPEJ = OPT_ISO",
             "TIPEST = EP_EF_XY",     "PAEF = KORV",
             "SISUNI = mmkN",         "*PARAMETROS_GENERALES",
             "NudoRef = 10",          "*PARAMETROS DE ANALISIS",
             ">TIPO DE ANALISIS",     "TIPAN = LINE",
             ">COORDENADAS"};
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 4; ++i)
            r.push_back(std::to_string(j * 5 + i + 1) + " " + std::to_string(i * 100) + " " +
                        std::to_string(j * 100) + " 0");
    r.insert(r.end(),
             {">RESTRICCIONES", "TODO DZ GX GY GZ", "1 DX DY", "6 DX", "11 DX", ">MATERIALES",
              "1 210 81 0.3 7.85E-8 1.2E-5 0.275", ">PROPIEDADES", "1 10", ">ELEMENTOS", "GRUPO 1 EPTP"});
    int e = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i) {
            const int n1 = j * 5 + i + 1;
            r.push_back(std::to_string(++e) + " " + std::to_string(n1) + " " + std::to_string(n1 + 1) + " " +
                        std::to_string(n1 + 6) + " " + std::to_string(n1 + 5) + " 1 1 0 1");
        }
    r.insert(r.end(),
             {">CARGAS", "ESTADO 1 \"Traccion\"", "CARGAS EN NUDOS", "5 5 0", "10 10 0", "15 5 0", "*FIN"});
    r.insert(r.end(), grupo.begin(), grupo.end());
    return r;
}

// One call of the progress dialog.
struct Progreso {
    int iteracion, maximo;
    float nivel, volumen;
};

class OptIsolineas : public prueba::PruebaDiseno {
  protected:
    void SetUp() override {
        PruebaDiseno::SetUp();
        ASSERT_EQ(store::INICIF("PONT", carpeta_.ruta().string() + "/"), 0);  // the engine's job files
        store::ficheros.DIRIMG = (carpeta_.ruta() / "img").string() + "/";
        auto& g = heuristica::ganchos_isolineas;
        g.dia_Progreso = [this](int i, int m, float v1, float v2, std::string_view etiqueta) {
            progresos_.push_back({i, m, v1, v2});
            etiqueta_ = etiqueta;
            if (i == 0) iniciales_ = params_isolineas.FACNODISO;
            if (al_progreso_) al_progreso_(i);
        };
        g.guarda_imagen_modelo = [this](std::string_view ruta) {
            imagenes_.emplace_back(ruta);
            return 0;
        };
        g.PreprocesoModelo = [this] { finales_ = params_isolineas.FACNODISO; };
    }
    // Everything back to its start and the fixture set up again (a second model in one test).
    void reinicia() {
        prueba::reinicia_todo();
        reinicia_fila();
    }
    // Loads the model with its general parameters, reads its group, numbers and analyses it, then runs
    // the method; `tras_leer` may change what the load accepted (a value the load refuses, planted to
    // reach the method's own guard).
    void corre(const Lineas& lineas, const std::function<void()>& tras_leer = {}) {
        modelo(lineas);
        ASSERT_EQ(fileio::rebobina(store::ficheros.IUENT), 0);
        input::LecParamsG("INIP");
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        analysis::conecta_modelo();
        ASSERT_EQ(fileio::rebobina(store::ficheros.IUENT), 0);
        model::MLDATOS(0);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        std::int32_t estado = 0;
        heuristica::LecOptimIso(estado, "SI");
        ASSERT_EQ(estado, 0) << testing::PrintToString(avs_ya());
        if (tras_leer) tras_leer();
        analysis::KORVAN("ANALISIS");
        int iavis = 1;
        analysis::KORVAN_EJEC(iavis);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << testing::PrintToString(err_ya());
        heuristica::OptIsolineas();
    }
    [[nodiscard]] float historia(int fila, int columna) const {
        const auto& p = params_isolineas;
        return p.HISTISO[static_cast<std::size_t>(columna - 1) * static_cast<std::size_t>(p.MITER) +
                         static_cast<std::size_t>(fila - 1)];
    }
    [[nodiscard]] int llamadas(int iteracion) const {
        int n = 0;
        for (const Progreso& p : progresos_) n += p.iteracion == iteracion;
        return n;
    }
    std::vector<Progreso> progresos_;
    std::string etiqueta_;
    std::vector<double> iniciales_, finales_;
    std::vector<std::string> imagenes_;
    std::function<void(int)> al_progreso_;
};

// V0 by hand: 8 elements of 100 x 100 mm, 10 mm thick, every factor 1: 800 000 mm3. Row 1 of the history
// holds |DespR| x V0 in column 11, DespR the displacement of the first analysis (all factors 1).
TEST_F(OptIsolineas, VolumenInicialYPrimeraFilaDeLaHistoria) {
    double desp1 = 0.0;
    al_progreso_ = [&](int i) {
        if (i != 1 || desp1 != 0.0) return;
        std::array<double, 1> d{};
        std::int32_t estado = 0;
        ASSERT_EQ(analysis::inf_desp(10, 1, "DY  ", estado, d), 0);  // node 10: middle of the free edge
        desp1 = d[0];
    };
    corre(placa(4, 2, {"&OPTIMISO MITER = 3, MAXINCREDV = 100 /"}));
    ASSERT_EQ(store::estado_general.IESTADO, 0) << testing::PrintToString(avs_ya());
    ASSERT_LT(desp1, 0.0);
    EXPECT_FLOAT_EQ(historia(1, 11), static_cast<float>(std::abs(desp1) * 800000.0));
    EXPECT_EQ(historia(1, 1), 100.0f);
    for (const int j : {2, 3, 6}) EXPECT_EQ(historia(1, j), 0.0f) << j;  // nothing changed before row 1
    EXPECT_EQ(etiqueta_, "vR/fV:  ");
    ASSERT_FALSE(progresos_.empty());
    EXPECT_EQ(progresos_.front().iteracion, 0);
    EXPECT_EQ(progresos_.back().iteracion, 4);  // MITER + 1 closes the dialog
    // The run's end: the factors freed, the switches cleared, ITERISO = MITER, a finite history.
    const auto& p = params_isolineas;
    EXPECT_TRUE(p.FACNODISO.empty());
    EXPECT_TRUE(p.FACNODANT.empty());
    EXPECT_EQ(p.ISOACTIVA, 0);
    EXPECT_EQ(p.DIBISO, 0);
    EXPECT_EQ(p.DIBMATERIAL, 0);
    EXPECT_EQ(p.ITERISO, 3);
    for (const float h : p.HISTISO) EXPECT_TRUE(std::isfinite(h));
    for (const float h : p.HISTOGISO) EXPECT_TRUE(std::isfinite(h));
    EXPECT_FALSE(finales_.empty());  // the final analysis and redraw with the final factors
}

// With the strain-energy density as the reference function the nodal values are the engine's "EDN "
// values: a node whose element lies above the level at all four corners keeps 1, below gets FACEMIN.
TEST_F(OptIsolineas, FactoresSegunElNivel) {
    int arriba = 0, abajo = 0;
    al_progreso_ = [&](int i) {
        const auto& p = params_isolineas;
        if (i != 1 || p.NREINT != 0 || p.ValRefIso == 0.0 || arriba + abajo > 0) return;
        const int ne = model::estado_modelo.NE;
        if (p.FACNODISO == p.FACNODANT) return;  // step 21: the factors not changed yet
        std::vector<double> v(4 * static_cast<std::size_t>(ne));
        ASSERT_EQ(analysis::inf_Tens(1, 1, "EDN ", v, "VECT"), 0);
        for (int e = 1; e <= ne; ++e) {
            std::array<double, 4> c{}, f{};
            for (int k = 0; k < 4; ++k) {
                c[static_cast<std::size_t>(k)] = v[static_cast<std::size_t>(k * ne + e - 1)];
                f[static_cast<std::size_t>(k)] = p.FACNODISO[static_cast<std::size_t>(k * ne + e - 1)];
            }
            if (*std::ranges::min_element(c) > p.ValRefIso) {
                ++arriba;
                for (const double x : f) EXPECT_EQ(x, 1.0) << e;
            }
            if (*std::ranges::max_element(c) < p.ValRefIso) {
                ++abajo;
                for (const double x : f) EXPECT_EQ(x, p.FACEMIN) << e;
            }
        }
    };
    corre(placa(6, 3,
                {"&OPTIMISO MITER = 1, REFISO = 'EDN-VMN', NUTEER = 10, FUNREF = 'maxVRef',",
                 "  FACINCVALREF = 0.05, MAXINCREDV = 100 /"}));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_GT(arriba, 0);
    EXPECT_GT(abajo, 0);
}

// MAXINCREDV 0: every try removes too much; after MITERREDV 3 retries the fourth try is refused and said,
// and the run ends with the factors of the last accepted step (the start: every factor 1).
TEST_F(OptIsolineas, ReintentosLimitadosYElUltimoRechazado) {
    corre(placa(4, 2, {"&OPTIMISO MITER = 2, MAXINCREDV = 0, MITERREDV = 3 /"}));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(llamadas(1), 1 + 4);  // step 21, then four tries
    EXPECT_EQ(llamadas(2), 0);      // the refused step ended the run
    EXPECT_TRUE(
        prueba::contiene_texto(avs_ya(), "En OptIsolineas. Paso rechazado en la iteración 1: el volumen"))
        << testing::PrintToString(avs_ya());
    EXPECT_EQ(params_isolineas.fin_corrida, heuristica::kFinIsoCambio);
    ASSERT_EQ(finales_.size(), 32u);
    for (const double f : finales_) EXPECT_EQ(f, 1.0);
    EXPECT_EQ(params_isolineas.volumen_final, 800000.0);
    // Each retry lowers the level (never below Lmin).
    std::vector<float> niveles;
    for (const Progreso& p : progresos_)
        if (p.iteracion == 1) niveles.push_back(p.nivel);
    for (std::size_t i = 2; i < niveles.size(); ++i) EXPECT_LE(niveles[i], niveles[i - 1]);
}

// A panel in uniform tension has no material that works below the rest: every node works at the
// reference value, and the run keeps all of it (V0 = 400 x 200 x 10 = 800 000 mm3), ending as soon as the
// level held at the reference changes nothing; the listing says so with every factor 1.
TEST_F(OptIsolineas, PanelEnTraccionUniformeConservaSuMaterial) {
    corre(panel_traccion({"&OPTIMISO MITER = 60 /"}));
    ASSERT_EQ(store::estado_general.IESTADO, 0) << testing::PrintToString(avs_ya());
    ASSERT_EQ(finales_.size(), 32u);
    for (const double f : finales_) EXPECT_EQ(f, 1.0);
    const auto& p = params_isolineas;
    EXPECT_EQ(p.fin_corrida, heuristica::kFinIsoEstable);
    EXPECT_DOUBLE_EQ(p.volumen_inicial, 800000.0);
    EXPECT_DOUBLE_EQ(p.volumen_final, 800000.0);
    const Lineas l = rst();
    EXPECT_TRUE(prueba::contiene_texto(l, " Fin: diseño estable")) << testing::PrintToString(l);
    EXPECT_TRUE(prueba::contiene_texto(l, "(100.000 % del inicial)")) << testing::PrintToString(l);
}

// A run that ends before MITER (the panel in uniform tension, at its fixed point) leaves its iteration
// counter at MITER; its evolution graphs drawn after the end show the iterations it ran, those its
// progress dialog showed, not rows of zeros up to MITER.
TEST_F(OptIsolineas, TrasElFinLasGraficasMuestranLasIteracionesHechas) {
    constexpr int kMiter = 60;
    corre(panel_traccion({"&OPTIMISO MITER = 60 /"}));
    ASSERT_EQ(store::estado_general.IESTADO, 0) << testing::PrintToString(avs_ya());
    int hechas = 0;
    for (const Progreso& p : progresos_)
        if (p.iteracion <= kMiter) hechas = std::max(hechas, p.iteracion);
    ASSERT_GT(hechas, 0);
    ASSERT_LT(hechas, kMiter);
    EXPECT_EQ(params_isolineas.ITERISO, kMiter);
    std::vector<int> puntos;
    store::control_problema.TIPEJ = "OPT_ISO";  // as the frame's load of an isoline model leaves it
    heuristica::ganchos_isolineas.selecciona_grafica = [](int, std::string_view) { return true; };
    analysis::ganchos_no_lineal.graficosEvolucion = [&](std::span<const float>, int, int n, int, int,
                                                        std::string_view, std::string_view, std::string_view,
                                                        std::string_view) { puntos.push_back(n); };
    heuristica::DibFunsOptimIso("TODO");
    ASSERT_EQ(puntos.size(), 9u);  // windows 1 to 6 and 9 to 11; 7 and 8 are histograms
    for (const int n : puntos) EXPECT_EQ(n, hechas);
}

// The strain-energy density of a slender cantilever falls fast towards its loaded tip: with the level
// referred to the largest value (maxVRef), its first step (0.1 + 0.05 of that value, and each retry down
// to 0.1) would leave the load at the middle of the free edge (node 18) without material joining it to
// the wall. The step is refused and said, and the run ends with the material of the last accepted step:
// all of it (16 elements of 100 x 100 x 10 mm3, 1 600 000 mm3).
TEST_F(OptIsolineas, PasoQueCortaElCaminoDeLaCargaSeRechaza) {
    constexpr int nx = 8, ny = 2;
    corre(placa(nx, ny,
                {"&OPTIMISO FUNREF = 'maxVRef', REFISO = 'EDN-VMN', MITER = 300, MAXINCREDV = 100,",
                 "  MAXCAMBIO = 100, FACINCVALREF = 0.05 /"}));
    ASSERT_EQ(store::estado_general.IESTADO, 0) << testing::PrintToString(avs_ya());
    EXPECT_EQ(params_isolineas.fin_corrida, heuristica::kFinIsoCamino);
    // the message is wrapped on the warnings file
    EXPECT_TRUE(
        prueba::contiene_texto(avs_ya(), "En OptIsolineas. Paso rechazado en la iteración 1: dejaría"))
        << testing::PrintToString(avs_ya());
    EXPECT_TRUE(prueba::contiene_texto(avs_ya(), "material que la lleve a un apoyo"))
        << testing::PrintToString(avs_ya());
    EXPECT_DOUBLE_EQ(params_isolineas.volumen_final, 1600000.0);
    // node 18 is corner 3 of element 8 and corner 2 of element 16 (elements numbered row by row)
    ASSERT_EQ(finales_.size(), static_cast<std::size_t>(4 * nx * ny));
    EXPECT_EQ(finales_[static_cast<std::size_t>(2 * nx * ny + 8 - 1)], 1.0);
    EXPECT_EQ(finales_[static_cast<std::size_t>(1 * nx * ny + 16 - 1)], 1.0);
    EXPECT_TRUE(prueba::contiene_texto(rst(), " Fin: paso rechazado: cortaría el camino de las cargas"));
}

// A cantilever plate (fixed on its left edge, loaded at the middle of its free edge) whose moment falls
// linearly to the tip, M(x) = P (L - x): the material left follows it. The listing's factor table is read
// back and checked element by element against the final factors, its volume against the sum of the
// listed mean factors times the element volume (100 x 100 x 10 mm3), and the material of each column of
// elements against the moment: the column at the support keeps more than the one at the tip, and the
// support half more than the tip half.
TEST_F(OptIsolineas, VoladizoSigueAlMomentoSegunElListado) {
    constexpr int nx = 8, ny = 4;
    corre(placa(nx, ny, {"&OPTIMISO MITER = 80, MAXINCREDV = 5, FACINCVALREF = 0.05 /"}));
    ASSERT_EQ(store::estado_general.IESTADO, 0) << testing::PrintToString(avs_ya());
    const Lineas l = rst();
    const auto cabecera =
        std::ranges::find_if(l, [](const std::string& t) { return t.find("Nudo 1") != std::string::npos; });
    ASSERT_NE(cabecera, l.end()) << testing::PrintToString(l);
    ASSERT_EQ(finales_.size(), static_cast<std::size_t>(4 * nx * ny));
    std::vector<double> columna(nx, 0.0);
    double volumen = 0.0;
    auto fila = cabecera + 1;
    for (int e = 1; e <= nx * ny; ++e, ++fila) {
        ASSERT_NE(fila, l.end());
        std::istringstream in(*fila);
        int numero = 0;
        std::array<double, 4> f{};
        double medio = 0.0;
        in >> numero >> f[0] >> f[1] >> f[2] >> f[3] >> medio;
        ASSERT_EQ(numero, e) << *fila;
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(f[static_cast<std::size_t>(k)],
                        finales_[static_cast<std::size_t>(k * nx * ny + e - 1)], 5e-7)
                << e << " " << k;
        EXPECT_NEAR(medio, (f[0] + f[1] + f[2] + f[3]) / 4.0, 1e-6);
        columna[static_cast<std::size_t>((e - 1) % nx)] += medio;
        volumen += medio * 1e5;
    }
    SCOPED_TRACE(testing::PrintToString(columna));
    EXPECT_NEAR(params_isolineas.volumen_final, volumen, 1.0 * nx * ny);  // six decimals of each factor
    EXPECT_LT(params_isolineas.volumen_final, 0.95 * 8 * 4 * 1e5);        // material was removed
    EXPECT_GT(columna[0], columna[nx - 1]);
    double apoyo = 0.0, punta = 0.0;
    for (int i = 0; i < nx / 2; ++i) {
        apoyo += columna[static_cast<std::size_t>(i)];
        punta += columna[static_cast<std::size_t>(nx - 1 - i)];
    }
    EXPECT_GT(apoyo, punta);
    EXPECT_TRUE(prueba::contiene_texto(l, " Fin: ")) << testing::PrintToString(l);
}

// The level grows by X every iteration; every NUMITERR iterations it returns towards its earlier value.
// With the default NUMITERR 501 > MITER it never returns.
TEST_F(OptIsolineas, RetornoDelNivelCadaNUMITERR) {
    struct Caso {
        int numiterr;
        int retorno;  // row of the history whose level lies below the row before (0: none)
    };
    for (const Caso c : {Caso{501, 0}, Caso{4, 5}}) {
        SCOPED_TRACE(c.numiterr);
        corre(placa(4, 2,
                    {"&OPTIMISO MITER = 7, MAXINCREDV = 100, MAXCAMBIO = 100, NUMITERR = " +
                     std::to_string(c.numiterr) + " /"}));
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        for (int f = 3; f <= 7; ++f) {
            if (f == c.retorno)
                EXPECT_LT(historia(f, 4), historia(f - 1, 4)) << f;
            else
                EXPECT_GT(historia(f, 4), historia(f - 1, 4)) << f;
        }
        reinicia();
    }
}

// With the defaults INCREPVALS 1 and INCREPMATE 10, a "T-" image at every iteration and an "M-" one every
// 10 settled iterations, in the images folder's child PONTREK, emptied first; nothing else is touched.
TEST_F(OptIsolineas, ImagenesDePasos) {
    const auto img = carpeta_.ruta() / "img";
    std::filesystem::create_directories(img / "PONTREK");
    std::ofstream(img / "PONTREK" / "viejo.png") << "x";
    std::ofstream(img / "otro.png") << "x";
    corre(placa(4, 2, {"&OPTIMISO MITER = 20, MAXINCREDV = 100, MAXCAMBIO = 100 /"}));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    std::vector<std::string> esperadas;
    const std::string base = img.string() + "/PONTREK/PONTREK_Opt_";
    for (int p = 1; p <= 20; ++p) {
        char n[8];
        std::snprintf(n, sizeof n, "%06d", p);
        esperadas.push_back(base + "T-" + n + ".png");
        if (p % 10 == 0) esperadas.push_back(base + "M-" + n + ".png");
    }
    EXPECT_EQ(imagenes_, esperadas);
    EXPECT_FALSE(std::filesystem::exists(img / "PONTREK" / "viejo.png"));
    EXPECT_TRUE(std::filesystem::is_directory(img / "PONTREK"));
    EXPECT_TRUE(std::filesystem::exists(img / "otro.png"));
}

TEST_F(OptIsolineas, CrecerEmpiezaDe105FACEMIN) {
    corre(placa(4, 2, {"&OPTIMISO CRECER = T, MITER = 2, FACEMIN = 1e-3 /"}));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    ASSERT_EQ(iniciales_.size(), 32u);
    for (const double f : iniciales_) EXPECT_DOUBLE_EQ(f, 1.05e-3);
    EXPECT_DOUBLE_EQ(params_isolineas.FACEINI, 1.05e-3);
}

TEST_F(OptIsolineas, EntradasErroneas) {
    // The load refuses an unknown FUNREF and a reference node outside the model: both are planted after
    // it, so that the method's own guards are met.
    struct Caso {
        const char* id;
        bool participan;
        std::function<void()> planta;
        const char* mensaje;
        int iestado;
    };
    const Caso casos[] = {
        {"no element takes part",
         false,
         {},
         "En OptIsolineas. Ningún elemento participa (volumen inicial nulo)",
         1},
        {"unknown FUNREF", true, [] { params_isolineas.FUNREF = "otra"; },
         "En OptIsolineas. funref no válida", 1},
        {"reference node out of range", true,
         [] {
             int hallado = 0, indice = 0;
             store::Texto<4> tipo;
             double valor = 0.0;
             input::BusParamG("NudoRef", hallado, indice, tipo, valor);
             input::params_lenguaje.VALPARG(indice) = 99;
         },
         "En OptIsolineas. Nudo de referencia fuera de rango:", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia();
        corre(placa(4, 2, {"&OPTIMISO MITER = 2 /"}, c.participan), c.planta);
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado);
        EXPECT_TRUE(prueba::contiene_texto(avs_ya(), c.mensaje)) << testing::PrintToString(avs_ya());
        const auto& p = params_isolineas;
        EXPECT_TRUE(p.FACNODISO.empty());
        EXPECT_EQ(p.ISOACTIVA, 0);
        for (const float h : p.HISTISO) EXPECT_TRUE(std::isfinite(h));
    }
}

// The example plate (12 x 6 elements, fixed left edge, load at the middle of the free edge, the strain-
// energy density as the reference function) ends with more material along its top and bottom edges than
// along its middle, the truss-like layout of a cantilever: mean factor of the element rows.
TEST_F(OptIsolineas, VoladizoDejaMaterialEnLosBordes) {
    const auto ruta = std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() / "installation" /
                      "Datos" / "opt_isolineas.ptk";
    corre(prueba::lee_lineas(ruta));
    ASSERT_EQ(store::estado_general.IESTADO, 0) << testing::PrintToString(avs_ya());
    constexpr int nx = 12, ny = 6;
    ASSERT_EQ(finales_.size(), static_cast<std::size_t>(4 * nx * ny));
    std::vector<double> fila(ny, 0.0);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            for (int k = 0; k < 4; ++k)
                fila[static_cast<std::size_t>(j)] +=
                    finales_[static_cast<std::size_t>(k * nx * ny + j * nx + i)] / (4 * nx);
    SCOPED_TRACE(testing::PrintToString(fila));
    const double bordes = std::min(fila[0], fila[5]), medio = std::max(fila[2], fila[3]);
    EXPECT_GT(bordes, medio);
    EXPECT_LT(historia(params_isolineas.MITER, 1), 100.0f);  // material was removed
}

}  // namespace
