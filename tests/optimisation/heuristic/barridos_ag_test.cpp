// Tests of optimisation/heuristic/ga/barridos_ag.cpp on the five-bar truss of the fixtures (short runs):
// the swept settings run by run (float values of the tables), the run positions and layout of both
// graph files, repetitions with the Y offset and the same seed, steps over the X range, unrecognised
// codes, settings and names refused before any run, the run folder and its images, a stopped sweep and
// the reproducibility of a sweep whose seeds change between runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "platform/kit/kit.h"
#include "tests/optimisation/heuristic/cinco_barras_prueba.h"

namespace {

using heuristica::params_ag;
using prueba::Lineas;

// One record of the FvOpt file, read back list-directed.
struct Registro {
    int posicion = 0, exterior = 0, interior = 0;
    double x = 0, y = 0, fref = 0;
    int igenmej = 0;
    double fmed = 0, frefmed = 0;
    long semilla = 0;
};
Registro lee(const std::string& r) {
    Registro g;
    std::istringstream s(r);
    s >> g.posicion >> g.exterior >> g.interior >> g.x >> g.y >> g.fref >> g.igenmej >> g.fmed >> g.frefmed >>
        g.semilla;
    return g;
}

class Barridos : public prueba_ag::CincoBarras {
  protected:
    void SetUp() override {
        prueba_ag::CincoBarras::SetUp();
        resultados_ = carpeta_.ruta() / "Resultados";
        imagenes_ = carpeta_.ruta() / "Imagenes";
        std::filesystem::create_directories(resultados_);
        std::filesystem::create_directories(imagenes_);
        store::ficheros.DIRRES = resultados_.string() + "/";
        store::ficheros.DIRIMG = imagenes_.string() + "/";
        const int barras[] = {0, 0, 0, 0};
        ASSERT_EQ(kit::abre_marco(0, {10, 10, 200, 150}, 0, barras, "Marco"), 0);
        params_ag.MAXGEN = 3;  // short runs
        params_ag.NOWRITE = 1;
        // Each run's settings as the loop starts it.
        heuristica::ganchos_graficos_ag.dia_Progreso = [this](int iteracion, int, float, float,
                                                              std::string_view) {
            if (iteracion == 0) vistos_.push_back({params_ag.PMUTATE, params_ag.PCROSS, params_ag.NPOPSIZ});
            if (iteracion == 1 && static_cast<int>(vistos_.size()) == parar_en_)
                store::estado_general.IESTADO = 10;
        };
    }
    void TearDown() override {
        kit::cierra_marco();
        prueba_ag::CincoBarras::TearDown();
    }
    void barrido(std::string_view parst, int nix, int nfx, int incx, int niy, int nfy, int incy) {
        params_ag.TOPTIMAG = 1;
        params_ag.PARST = parst;
        params_ag.NINIXT = nix;
        params_ag.NFINXT = nfx;
        params_ag.INCXT = incx;
        params_ag.NINIYT = niy;
        params_ag.NFINYT = nfy;
        params_ag.INCYT = incy;
    }
    [[nodiscard]] Lineas grafica(std::string_view nombre) const {
        return prueba::lee_lineas(resultados_ / nombre);
    }
    struct Vistos {
        double pmutate, pcross;
        int npopsiz;
    };
    std::vector<Vistos> vistos_;
    int parar_en_ = 0;
    std::filesystem::path resultados_, imagenes_;
};

TEST_F(Barridos, MutacionPorCruce) {
    barrido("PMPC", 1, 3, 1, 11, 13, 1);
    heuristica::nOptimAG();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(avs_ya());
    ASSERT_EQ(vistos_.size(), 9u);
    const double pm[] = {0.0, 0.001f, 0.002f}, pc[] = {0.5f, 0.55f, 0.6f};
    const int posiciones[] = {11, 24, 37, 12, 25, 38, 13, 26, 39};
    const Lineas f = grafica("PMPC.grf");
    ASSERT_EQ(f.size(), 10u);
    EXPECT_EQ(f[0], "     9   1 2 'Mutation rate           ' 'Crossover rate          ' 'PMPC" +
                        std::string(96, ' ') + "'");
    for (int n = 0; n < 9; ++n) {
        SCOPED_TRACE(n);
        const auto k = static_cast<std::size_t>(n);
        EXPECT_EQ(vistos_[k].pmutate, pm[n % 3]);  // Y outer (PC), X inner (PM)
        EXPECT_EQ(vistos_[k].pcross, pc[n / 3]);
        const Registro r = lee(f[k + 1]);
        EXPECT_EQ(r.posicion, posiciones[n]);
        EXPECT_EQ(r.exterior, 1);
        EXPECT_EQ(r.interior, 1);
        EXPECT_NEAR(r.x, pm[n % 3], 5e-4);
        EXPECT_NEAR(r.y, pc[n / 3], 5e-4);
        EXPECT_EQ(r.semilla, -77);  // RECAI: every run from the initial seed
        EXPECT_EQ(f[k + 1].size(), 5u * 3 + 15 * 3 + 5 + 15 * 2 + 15);
    }
    // "VD-": the same header with the count as I4, "... Caso: " and the record, then the best design.
    const Lineas v = grafica("VD-PMPC.grf");
    ASSERT_EQ(v.size(), 1u + 9u * 2u);
    EXPECT_EQ(v[0], "   9   1 2 'Mutation rate           ' 'Crossover rate          ' 'PMPC" +
                        std::string(96, ' ') + "'");
    EXPECT_EQ(v[1], "... Caso: " + f[1]);
    EXPECT_EQ(v[2].size(), 5u * 15u);
    EXPECT_EQ(std::string(store::ficheros.NFGRF.recortado()), (resultados_ / "PMPC.grf").string());
    // A second call writes both files afresh.
    heuristica::nOptimAG();
    EXPECT_EQ(grafica("PMPC.grf").size(), 10u);
    EXPECT_EQ(grafica("VD-PMPC.grf").size(), 19u);
}

TEST_F(Barridos, RepeticionesConLaMismaSemilla) {
    params_ag.NREPE = 2;
    params_ag.NREPI = 3;
    std::filesystem::create_directories(imagenes_ / "CINCOAG" / "vieja");
    std::ofstream(imagenes_ / "suelta.png") << "x";
    heuristica::nOptimAG();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(avs_ya());
    const Lineas f = grafica("TLVD.grf");
    ASSERT_EQ(f.size(), 7u);
    EXPECT_TRUE(f[0].starts_with("     6   6 2 'Population Size         ' 'Generations             '"));
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        const Registro r = lee(f[static_cast<std::size_t>(n) + 1]);
        EXPECT_EQ(r.exterior, 1 + n / 3);
        EXPECT_EQ(r.interior, 1 + n % 3);
        EXPECT_EQ(r.x, 6.0);          // NPOPSIZ
        EXPECT_EQ(r.y, 3.0 + n / 3);  // MAXGEN, offset by the outer repetition
        EXPECT_EQ(r.semilla, -77);
        EXPECT_EQ(r.fref, lee(f[1]).fref);  // the same seed, the same run
    }
    // The run folder made anew, with an image per run; nothing else of the images folder touched.
    EXPECT_FALSE(std::filesystem::exists(imagenes_ / "CINCOAG" / "vieja"));
    EXPECT_TRUE(std::filesystem::exists(imagenes_ / "suelta.png"));
    EXPECT_TRUE(std::filesystem::exists(
        imagenes_ / "CINCOAG" /
        std::filesystem::path(u8"Celosía de cinco barras_ algoritmo genético_Opt_000006-6.000-3.000.png")));
    int pngs = 0;
    for (const auto& e : std::filesystem::directory_iterator(imagenes_ / "CINCOAG"))
        pngs += e.path().extension() == ".png";
    EXPECT_EQ(pngs, 6);
    // The evolution file holds the last run only: one page header, MAXGEN mutation summaries.
    params_ag.NOWRITE = 0;
    params_ag.NREPE = 1;
    params_ag.NREPI = 2;
    heuristica::nOptimAG();
    fileio::vacia_todo();
    const Lineas l = evd();
    EXPECT_EQ(std::ranges::count_if(
                  l, [](const std::string& s) { return s.starts_with("  Number of Jump Mutations  ="); }),
              3);
    EXPECT_EQ(
        std::ranges::count_if(l, [](const std::string& s) { return s.find("Página") != std::string::npos; }),
        1);
}

TEST_F(Barridos, PasoDosYCodigosDesconocidos) {
    barrido("PCTL", 1, 5, 2, 0, 0, 1);  // "TL" sweeps nothing: its index is free
    heuristica::nOptimAG();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(avs_ya());
    ASSERT_EQ(vistos_.size(), 3u);
    EXPECT_EQ(vistos_[0].pcross, 0.0);
    EXPECT_EQ(vistos_[1].pcross, 0.1f);
    EXPECT_EQ(vistos_[2].pcross, 0.2f);
    const Lineas f = grafica("PCTL.grf");
    ASSERT_EQ(f.size(), 4u);
    EXPECT_TRUE(f[0].starts_with(
        "     5   1 2 'Crossover rate          ' '                        '"));  // five announced
    // "TLVD": the settings as read, X and Y 0, blank labels.
    vistos_.clear();
    barrido("TLVD", 0, 0, 1, 0, 0, 1);
    params_ag.PCROSS = 0.6;
    heuristica::nOptimAG();
    ASSERT_EQ(vistos_.size(), 1u);
    EXPECT_EQ(vistos_[0].pcross, 0.6);
    EXPECT_EQ(vistos_[0].pmutate, 0.05);
    const Lineas t = grafica("TLVD.grf");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], "     1   1 2 '" + std::string(24, ' ') + "' '" + std::string(24, ' ') + "' 'TLVD" +
                        std::string(96, ' ') + "'");
    EXPECT_EQ(lee(t[1]).x, 0.0);
    EXPECT_EQ(lee(t[1]).y, 0.0);
    EXPECT_EQ(grafica("VD-TLVD.grf").size(), 3u);
}

TEST_F(Barridos, AjustesYNombresRechazados) {
    struct Caso {
        const char* id;
        const char* parst;
        int nix, nfx, incx;
        const char* idpr;
        const char* texto;  // the message names the setting
    };
    const Caso casos[] = {
        {"indices por defecto", "PMPC", 0, 0, 1, "CINCOAG", "NINIXT= 0 fuera de 1..41 (PM)"},
        {"mas alla de la tabla", "PMPC", 40, 42, 1, "CINCOAG", "NFINXT= 42 fuera de 1..41 (PM)"},
        {"poblacion de mas de 500", "TPPC", 19, 21, 1, "CINCOAG", "NFINXT= 21 fuera de 1..20 (TP)"},
        {"paso nulo", "PMPC", 1, 3, 0, "CINCOAG", "INCXT= 0 fuera de los enteros no nulos"},
        {"IDPR en blanco", "TLVD", 0, 0, 1, " ", "no vale como nombre de archivo IDPR"},
        {"IDPR ..", "TLVD", 0, 0, 1, "..", "no vale como nombre de archivo IDPR"},
        {"PARST .", ".", 0, 0, 1, "CINCOAG", "no vale como nombre de archivo PARST"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        vistos_.clear();
        barrido(c.parst, c.nix, c.nfx, c.incx, 11, 11, 1);
        store::control_problema.IDPR = c.idpr;
        heuristica::nOptimAG();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(vistos_.empty());
        EXPECT_TRUE(std::filesystem::is_empty(resultados_));
        const Lineas a = avs_ya();
        EXPECT_TRUE(std::ranges::any_of(a, [&](const std::string& r) {
            return r.find(c.texto) != std::string::npos;
        })) << ::testing::PrintToString(a);
    }
    EXPECT_TRUE(std::filesystem::exists(imagenes_));  // never removed
    // Separators in PARST stay inside the results folder.
    store::control_problema.IDPR = "CINCOAG";
    barrido("PC/..", 1, 1, 1, 0, 0, 1);
    heuristica::nOptimAG();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(std::filesystem::exists(resultados_ / "PC_...grf"));
}

TEST_F(Barridos, ParadaYReproducibilidad) {
    params_ag.RECAI = 0;
    barrido("PMTL", 1, 4, 1, 0, 0, 1);
    // the design the sweep starts from (it leaves its best run's design in the model)
    const auto copia = [](std::string_view nombre) {
        const auto v = store::vista<const double>(nombre);
        return std::vector<double>(v.begin(), v.end());
    };
    const std::vector<double> vdis = copia(catalogues::kVariablesDiseno),
                              vopt = copia(design::kVariablesOptimizador);
    const auto repone = [](std::string_view nombre, const std::vector<double>& valores) {
        const auto v = store::vista<double>(nombre);
        std::copy(valores.begin(), valores.end(), v.begin());
    };
    heuristica::nOptimAG();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const Lineas completo = grafica("PMTL.grf"), vd = grafica("VD-PMTL.grf");
    ASSERT_EQ(completo.size(), 5u);
    std::vector<long> semillas;
    for (std::size_t k = 1; k < completo.size(); ++k) semillas.push_back(lee(completo[k]).semilla);
    EXPECT_EQ(semillas[0], -77);
    for (std::size_t k = 1; k < semillas.size(); ++k) {
        EXPECT_LE(semillas[k], -77);  // -77 (5 u + 1), u in [0, 1)
        EXPECT_GT(semillas[k], -77 * 6);
    }
    EXPECT_NE(semillas[1], semillas[2]);
    // The same settings from the same design again: the same sweep.
    params_ag.IDUM = -77;
    repone(catalogues::kVariablesDiseno, vdis);
    repone(design::kVariablesOptimizador, vopt);
    heuristica::nOptimAG();
    EXPECT_EQ(grafica("PMTL.grf"), completo);
    EXPECT_EQ(grafica("VD-PMTL.grf"), vd);
    // Stopped in its second run: one record, IDUM back to that run's seed.
    params_ag.IDUM = -77;
    vistos_.clear();
    parar_en_ = 2;
    heuristica::nOptimAG();
    EXPECT_EQ(store::estado_general.IESTADO, 10);
    EXPECT_EQ(grafica("PMTL.grf").size(), 2u);
    EXPECT_EQ(params_ag.IDUM, semillas[1]);
}

}  // namespace
