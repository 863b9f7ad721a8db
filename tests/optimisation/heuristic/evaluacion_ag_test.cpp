// Tests of optimisation/heuristic/ga/aptitud_ag.cpp and evaluacion_ag.cpp on the five-bar truss of the
// fixtures (two panels of 100 cm, height 100 cm, 2000 kp at the middle lower node; bars 1-2 and 2-3 carry
// 1000 kp, the diagonals -1414.2 kp, the post 2-4 2000 kp; an area per bar, 1000 kp/cm2 allowed, weight
// = sum rho L A with rho = 7.85e-3 kp/cm3): the penalised objective of one individual against the weight
// by hand, the penalty of a bar below |N| / sigma as the weight of the material it lacks (form "RepB") or
// by the law of the form "Coef"; the population: fitness, ties to the lower individual, and a seeded
// population evaluated twice with the same fitness, ranking, best individuals and trace.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "tests/optimisation/heuristic/cinco_barras_prueba.h"

namespace {

using heuristica::params_ag;
using heuristica::poblacion_ag;
using prueba::Lineas;
using prueba_ag::kRho;
using prueba_ag::peso;

class CincoBarras : public prueba_ag::CincoBarras {
  protected:
    void SetUp() override {
        prueba_ag::CincoBarras::SetUp();
        ASSERT_EQ(heuristica::disposicion_ag(), 0);
        heuristica::salida_ag.SALIDAAG = 0;
        params_ag.IGEN = 1;
        params_ag.INIAG = 1;
    }
    struct Resultado {
        double F = 0, FOBJ = 0, PT = 0, PE = 0, PD = 0, PU = 0;
        std::int32_t FEAS = 0;
    };
    Resultado evalua(int j, std::vector<double> areas) {
        Resultado r;
        heuristica::EvalIndivAG(j, areas, r.F, r.FOBJ, r.PT, r.PE, r.PD, r.PU, r.FEAS);
        return r;
    }
};

TEST_F(CincoBarras, PesoYPenalizacionDeUnIndividuo) {
    struct Caso {
        const char* id;
        const char* forma;
        double fact;
        std::vector<double> areas;
        double penal;  // by hand
        std::int32_t factible;
    };
    const std::vector<double> justas{1.0, 1.0, 1.5, 1.5, 2.0};  // every stress within 1000
    const std::vector<double> corta{1.0, 1.0, 1.5, 1.5, 1.6};   // the post at 1250 kp/cm2: g = -0.25
    const Caso casos[] = {
        {"RepB factible", "RepB", 1.0, justas, 0.0, 1},
        // The post needs 2.0 cm2: 0.4 cm2 x 100 cm of steel are missing.
        {"RepB una barra", "RepB", 1.0, corta, 0.4 * 100.0 * kRho, 0},
        {"RepB factor", "RepB", 3.0, corta, 3.0 * 0.4 * 100.0 * kRho, 0},
        // "Coef", worst value, law -2: FACT x 0.25.
        {"Coef una barra", "Coef", 1000.0, corta, 250.0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        params_ag.TIPOFT = c.forma;
        params_ag.FACT = c.fact;
        const Resultado r = evalua(1, c.areas);  // the first of generation 1: the run starts again
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(avs_ya());
        EXPECT_NEAR(r.FOBJ, peso(c.areas), 1e-9);
        EXPECT_NEAR(r.F - r.FOBJ, c.penal, 1e-9);
        EXPECT_NEAR(r.PT, c.penal, 1e-9);
        EXPECT_EQ(r.FEAS, c.factible);
        EXPECT_EQ(r.PE + r.PD + r.PU, 0.0);
        // The marked design variables hold the individual's values.
        const auto vdis = prueba_control::lee<double>(catalogues::kVariablesDiseno);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(vdis[i], c.areas[i], 1e-12);
    }
    EXPECT_EQ(params_ag.NEVAG, 4);
    EXPECT_EQ(params_ag.INIAG, 0);
    EXPECT_NEAR(params_ag.FREFAG, 5.0 * peso({1, 1, 1, 1, 1}), 1e-9);  // 5 x the initial design's weight
}

// The population: codes c give areas 0.1 + 0.66 c. Individuals 2 and 5 take the lightest design that
// holds (codes 2 2 2 2 3: 1.42 for the chords and diagonals, 2.08 for the post), the others the heaviest.
class PoblacionCincoBarras : public CincoBarras {
  protected:
    void llena(int j, const std::vector<int>& codigos) {
        for (int i = 1; i <= 5; ++i)
            heuristica::codifica_ag(poblacion_ag.GENPAD.columna(j), i,
                                    0.1 + 0.66 * codigos[static_cast<std::size_t>(i - 1)]);
    }
    struct Salida {
        std::vector<double> apti, fobran;
        std::int32_t jmejor = 0, jfactible = 0;
        double media = 0, mejor = 0, mejor_factible = 0, fobj = 0;
        Lineas traza;
    };
    // Evaluates the whole population as the loop's generation g (the first starts the run), the trace on.
    Salida evalua_poblacion(int generacion = 1) {
        const std::string ruta = carpeta_.archivo("datosxyz.grf");
        EXPECT_EQ(
            fileio::abre(fileio::kUnidadGrafica, ruta, fileio::Forma::formateado, fileio::Estado::unknown),
            0);
        heuristica::salida_ag.SALIDAAG = 1;
        params_ag.IGEN = generacion;
        params_ag.INIAG = generacion == 1 ? 1 : 0;
        Salida s;
        std::array<std::int32_t, heuristica::kMaxGenes> mejor{}, factible{};
        std::int32_t estado = 0;
        heuristica::EvalOut(0, 0, mejor, factible, s.media, s.mejor, s.mejor_factible, s.jmejor, s.jfactible,
                            s.fobj, estado);
        EXPECT_EQ(estado, 0);
        EXPECT_EQ(fileio::cierra(fileio::kUnidadGrafica), 0);
        s.apti.assign(poblacion_ag.APTI.begin() + 1, poblacion_ag.APTI.begin() + 7);
        s.fobran.assign(params_ag.FOBRAN.begin() + 1, params_ag.FOBRAN.begin() + 7);
        s.traza = prueba::lee_lineas(ruta);
        return s;
    }
};

TEST_F(PoblacionCincoBarras, AptitudYEmpates) {
    for (int j = 1; j <= 6; ++j)
        llena(j, j == 2 || j == 5 ? std::vector<int>{2, 2, 2, 2, 3} : std::vector<int>(5, 15));
    const Salida s = evalua_poblacion();
    const double ligero = peso({1.42, 1.42, 1.42, 1.42, 2.08}), pesado = peso(std::vector<double>(5, 10.0));
    EXPECT_EQ(s.jmejor, 2);  // a tie: the lower individual
    EXPECT_EQ(s.jfactible, 2);
    EXPECT_NEAR(s.fobj, ligero, 1e-9);
    // Fitness ESCAPT / F, ESCAPT = Fmin^2 / sqrt(2): the best Fmin / sqrt(2), the others Fmin^2 / (sqrt 2 F).
    EXPECT_NEAR(s.mejor, ligero / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(s.apti[0], ligero * ligero / (std::sqrt(2.0) * pesado), 1e-9);
    EXPECT_NEAR(params_ag.FPMEJ, ligero, 1e-9);
    // Ranking: the two light ones first; FREFAG lowered to the best feasible objective at rank 1.
    EXPECT_NEAR(s.fobran[0], ligero, 1e-9);
    EXPECT_NEAR(s.fobran[1], ligero, 1e-9);
    EXPECT_NEAR(s.fobran[2], pesado, 1e-9);
    EXPECT_NEAR(params_ag.FREFAG, ligero, 1e-9);
    EXPECT_EQ(params_ag.IRANMEJ, 1);
    EXPECT_EQ(params_ag.HAYFACT, 1);
    // The trace: the header MAXGEN NPOPSIZ NPARAM, then one record per individual, numbered.
    ASSERT_EQ(s.traza.size(), 7u);
    EXPECT_EQ(s.traza[0], "  10 6 5");
    for (int j = 1; j <= 6; ++j)
        EXPECT_TRUE(s.traza[static_cast<std::size_t>(j)].starts_with("  " + std::to_string(j) + " "));
}

// The best valid design keeps the generation and rank position that recorded it: a later generation
// without a better one moves neither, even when it ranks elsewhere its individual of the number that
// position had (that individual is another design: the final report evaluates the recorded position).
TEST_F(PoblacionCincoBarras, MejorValidoConservaSuGeneracionYPosicion) {
    for (int j = 1; j <= 6; ++j) llena(j, j == 1 ? std::vector<int>{2, 2, 2, 2, 3} : std::vector<int>(5, 15));
    static_cast<void>(evalua_poblacion());
    ASSERT_EQ(params_ag.IGENMEJ, 1);
    ASSERT_EQ(params_ag.IRANMEJ, 1);
    const double ligero = peso({1.42, 1.42, 1.42, 1.42, 2.08});
    ASSERT_NEAR(params_ag.FREFAG, ligero, 1e-9);
    // Generation 2: all valid and heavier; individual 1 the heaviest, ranked last.
    for (int j = 1; j <= 6; ++j) llena(j, std::vector<int>(5, j == 1 ? 15 : 10));
    const Salida s = evalua_poblacion(2);
    ASSERT_NEAR(s.fobran[5], peso(std::vector<double>(5, 10.0)), 1e-9);
    EXPECT_EQ(params_ag.IGENMEJ, 1);
    EXPECT_EQ(params_ag.IRANMEJ, 1);
    EXPECT_NEAR(params_ag.FREFAG, ligero, 1e-9);
}

TEST_F(PoblacionCincoBarras, MismaSemillaMismoResultado) {
    const auto siembra = [&] {
        std::int32_t semilla = params_ag.IDUM;  // -77 from the group
        for (int j = 1; j <= 6; ++j)
            for (int g = 1; g <= params_ag.LONCROM; ++g) {
                double r = 0.0;
                heuristica::AleatorioAG(semilla, r);
                poblacion_ag.GENPAD(g, j) = r >= 0.5 ? 1 : 0;
            }
    };
    siembra();
    const Salida a = evalua_poblacion();
    const std::vector<int> genes_a(poblacion_ag.GENPAD.v.begin(),
                                   poblacion_ag.GENPAD.v.begin() + 6 * heuristica::kMaxGenes);
    siembra();
    const Salida b = evalua_poblacion();
    EXPECT_EQ(std::vector<int>(poblacion_ag.GENPAD.v.begin(),
                               poblacion_ag.GENPAD.v.begin() + 6 * heuristica::kMaxGenes),
              genes_a);
    EXPECT_EQ(a.apti, b.apti);
    EXPECT_EQ(a.fobran, b.fobran);
    EXPECT_EQ(a.jmejor, b.jmejor);
    EXPECT_EQ(a.jfactible, b.jfactible);
    EXPECT_EQ(a.mejor, b.mejor);
    EXPECT_EQ(a.media, b.media);
    EXPECT_EQ(a.traza, b.traza);
    EXPECT_EQ(a.traza.size(), 7u);
    for (const double x : a.apti) EXPECT_TRUE(std::isfinite(x) && x > 0.0);
}

}  // namespace
