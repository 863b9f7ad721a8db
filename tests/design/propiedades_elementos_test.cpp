// Tests of the element properties from the design variables (MAPROE): the law, the continuous path by
// the fitted families with the Beta swap, the interpolated and discrete catalogue paths against the
// installed IPE catalogue, the interpolation table in the listing, and the refusals.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/design/diseno_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba::contiene;
using prueba::crea_array;

constexpr int kUnidadListado = 64;

// The installed catalogue rows used (A cm2, Iy Iz It cm4, Wy Wz cm3; Im = Iy, In = Iz by its relations).
struct FilaIPE {
    double A, Iy, Wy, Iz, Wz, It;
};
constexpr FilaIPE kIPE100 = {10.32, 171, 34.2, 15.92, 5.789, 1.202};
constexpr FilaIPE kIPE200 = {28.48, 1943, 194.3, 142.4, 28.47, 6.98};
constexpr FilaIPE kIPE220 = {33.37, 2772, 252, 204.9, 37.25, 9.066};

// One design property: type codes, property set, constant, and per term its factor and (variable,
// exponent) factors; PROPD.
struct Propiedad {
    std::string tipp, tipv;
    int conjunto;
    float suma;
    std::vector<float> factores;
    std::vector<std::vector<std::pair<int, float>>> variables;
    int camino = 0;
};

// The design arrays of the properties (T and F the largest counts), PROE with npg sets of 22 values
// -1 and the given Beta angles, EPRE, and the model's NPG.
void crea_propiedades(const std::vector<Propiedad>& props, const std::vector<double>& vdis,
                      const std::vector<double>& betas, bool discp = false) {
    const int npd = static_cast<int>(props.size()), npg = static_cast<int>(betas.size());
    int T = 1, F = 1;
    for (const auto& p : props) {
        T = std::max(T, static_cast<int>(p.factores.size()));
        for (const auto& t : p.variables) F = std::max(F, static_cast<int>(t.size()));
    }
    std::vector<std::int32_t> invp(static_cast<std::size_t>(npd * T * F), 0);
    std::vector<float> exvp(invp.size(), 0.0f), facp(static_cast<std::size_t>(npd * T), 0.0f), sump;
    std::vector<std::int32_t> inpd, propd;
    std::vector<std::string> tipp, tipv;
    for (int p = 0; p < npd; ++p) {
        const Propiedad& x = props[static_cast<std::size_t>(p)];
        tipp.push_back(x.tipp);
        tipv.push_back(x.tipv);
        inpd.push_back(x.conjunto);
        sump.push_back(x.suma);
        propd.push_back(x.camino);
        for (std::size_t t = 0; t < x.factores.size(); ++t) {
            facp[static_cast<std::size_t>(p) + t * static_cast<std::size_t>(npd)] = x.factores[t];
            for (std::size_t f = 0; f < x.variables[t].size(); ++f) {
                const std::size_t k = static_cast<std::size_t>(p) + t * static_cast<std::size_t>(npd) +
                                      f * static_cast<std::size_t>(npd * T);
                invp[k] = x.variables[t][f].first;
                exvp[k] = x.variables[t][f].second;
            }
        }
    }
    prueba::prefijo_programa();
    crea_array<double>(catalogues::kVariablesDiseno, vdis, static_cast<int>(vdis.size()));
    prueba::crea_textos<4>(catalogues::kTipoSeccion, tipp);
    prueba::crea_textos<4>(catalogues::kTipoLey, tipv);
    crea_array<std::int32_t>(model::kInpd, inpd, npd);
    crea_array<float>(design::kSumaPropiedad, sump, npd);
    crea_array<float>(catalogues::kFactoresLey, facp, npd, T);
    crea_array<std::int32_t>(catalogues::kVariablesLey, invp, npd, T, F);
    crea_array<float>(catalogues::kExponentesLey, exvp, npd, T, F);
    crea_array<std::int32_t>(design::kCaminoPropiedad, propd, npd);
    prueba::crea_logico(design::kPerfilesDiscretos, discp);
    std::vector<std::string> gamas;  // the range and condition CONDIS gives the IPE codes
    for (const auto& t : tipp) gamas.push_back(t.starts_with("IPE") ? "IPE" : "");
    prueba::crea_textos<8>(design::kGamaPropiedad, gamas);
    prueba::crea_textos<12>(design::kCondicionPropiedad, gamas);
    prueba::crea_textos<12>(design::kPerfilElegido, std::vector<std::string>(gamas.size()));
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    std::vector<double> proe(static_cast<std::size_t>(npg * 22), -1.0);
    for (int s = 0; s < npg; ++s)
        proe[static_cast<std::size_t>(s + 21 * npg)] = betas[static_cast<std::size_t>(s)];
    crea_array<double>(model::kProe, proe, npg, 22);
    ASSERT_EQ(store::PONPREF(model::kPrefijoMotor1, model::kPrefijoMotor2), 0);
    std::vector<store::Texto<8>> epre(static_cast<std::size_t>(2 * npg), store::Texto<8>{"-"});
    crea_array<store::Texto<8>>(model::kEpre, epre, npg, 2);
    prueba::prefijo_programa();
    model::estado_modelo.NPG = npg;
    model::estado_modelo.NIP = 22;
}

void prepara(std::string_view tipej = "OPTIM") {
    prueba::reinicia_todo();
    store::control_problema.SISUNI = "cmkp";
    store::control_problema.TIPEJ = tipej;
    store::ficheros.DIRPERF =
        (std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() / "installation" / "Perfiles")
            .string() +
        "/";
    catalogues::PERFIL("ABRE");
}

// PROE(s, j).
double proe(int s, int j) {
    const auto v = store::vista<const double>(model::kProe);
    const auto npg = v.size() / 22;
    return v[static_cast<std::size_t>(s - 1) + static_cast<std::size_t>(j - 1) * npg];
}

// One variable, factor `f`: x = suma + f v.
Propiedad simple(std::string tipp, std::string tipv, int conjunto, float suma, float factor, int variable = 1,
                 int camino = 0) {
    return {std::move(tipp), std::move(tipv), conjunto, suma, {factor}, {{{variable, 1.0f}}}, camino};
}

TEST(MAPROE, LawOfTermsAndFactors) {
    prepara();
    // x = 2 + 3 v1^2 v2 + 0 (skipped term) = 2 + 3 * 4 * 0.5 = 8; "ESP " of both kinds writes A only.
    crea_propiedades({{"ESP ", "ESP ", 1, 2.0f, {3.0f, 0.0f}, {{{1, 2.0f}, {2, 1.0f}}, {{1, 1.0f}}}},
                      {"ESP ", "ESP ", 2, 5.0f, {0.0f}, {{{1, 1.0f}}}}},
                     {2.0, 0.5}, {0.0, 0.0});
    design::MAPROE();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(proe(1, 1), 8.0);
    EXPECT_EQ(proe(2, 1), 5.0);  // all factors 0.0: x = SUMP
    EXPECT_EQ(proe(1, 2), -1.0);
    EXPECT_EQ(proe(1, 5), -1.0);
}

TEST(MAPROE, ContinuousFitsAndTheBetaSwap) {
    prepara();
    // The same IPE law of area 28.48 cm2 (IPE 200) on four sets turned by 0, 90, -90 and 89.999 degrees.
    std::vector<Propiedad> props;
    for (int s = 1; s <= 4; ++s) props.push_back(simple("IPE ", "AREA", s, 0.0f, 1.0f));
    crea_propiedades(props, {kIPE200.A}, {0.0, 90.0, -90.0, 89.999});
    design::MAPROE();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(proe(1, 1), kIPE200.A);
    EXPECT_NEAR(proe(1, 5), kIPE200.Iy, 0.05 * kIPE200.Iy);
    EXPECT_NEAR(proe(1, 9), kIPE200.Wy, 0.05 * kIPE200.Wy);
    EXPECT_EQ(proe(1, 2), 0.0);          // Ay: no fit
    EXPECT_EQ(proe(1, 11), proe(1, 5));  // Im follows Iy
    EXPECT_EQ(proe(1, 22), 0.0);         // Beta untouched
    for (const int s : {2, 3}) {
        SCOPED_TRACE(s);
        for (const auto& [j, k] : {std::pair{2, 3}, {5, 6}, {9, 10}, {11, 12}}) {
            EXPECT_EQ(proe(s, j), proe(1, k));
            EXPECT_EQ(proe(s, k), proe(1, j));
        }
        EXPECT_NE(proe(1, 11), proe(1, 12));  // Im and In differ, so their exchange shows
    }
    for (int j = 1; j <= 21; ++j) EXPECT_EQ(proe(4, j), proe(1, j)) << j;
    EXPECT_EQ(proe(4, 22), 89.999);
}

TEST(MAPROE, LaterPropertyOnTheSameSetWins) {
    prepara();
    crea_propiedades({simple("ESP ", "ESP ", 1, 3.0f, 0.0f), simple("ESP ", "ESP ", 1, 4.0f, 0.0f)}, {1.0},
                     {0.0});
    design::MAPROE();
    EXPECT_EQ(proe(1, 1), 4.0);
}

TEST(MAPROE, InterpolatedCatalogueProfiles) {
    struct Caso {
        const char* id;
        double x;
        FilaIPE esperado;
        const char* perfil;
    };
    const double f = (30.0 - kIPE200.A) / (kIPE220.A - kIPE200.A);  // independent interpolation by hand
    const auto entre = [&](double a, double b) { return a + (b - a) * f; };
    const Caso casos[] = {
        {"exact catalogue area", kIPE200.A, kIPE200, "IPE200"},
        {"between IPE 200 and 220",
         30.0,
         {30.0, entre(kIPE200.Iy, kIPE220.Iy), entre(kIPE200.Wy, kIPE220.Wy), entre(kIPE200.Iz, kIPE220.Iz),
          entre(kIPE200.Wz, kIPE220.Wz), entre(kIPE200.It, kIPE220.It)},
         "IPE200"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara("VINT");
        prueba::CarpetaTemporal carpeta;
        ASSERT_EQ(fileio::abre(kUnidadListado, carpeta.archivo("l.rst"), fileio::Forma::formateado,
                               fileio::Estado::unknown),
                  0);
        store::ficheros.IUSAL = kUnidadListado;
        crea_propiedades({simple("IPE ", "AREA", 2, 0.0f, 1.0f)}, {c.x}, {0.0, 0.0});
        design::MAPROE();
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_NEAR(proe(2, 1), c.esperado.A, 1e-12);
        EXPECT_NEAR(proe(2, 5), c.esperado.Iy, 1e-9 * c.esperado.Iy);
        EXPECT_NEAR(proe(2, 6), c.esperado.Iz, 1e-9 * c.esperado.Iz);
        EXPECT_NEAR(proe(2, 9), c.esperado.Wy, 1e-9 * c.esperado.Wy);
        EXPECT_NEAR(proe(2, 10), c.esperado.Wz, 1e-9 * c.esperado.Wz);
        EXPECT_NEAR(proe(2, 11), c.esperado.Iy, 1e-9 * c.esperado.Iy);
        EXPECT_NEAR(proe(2, 12), c.esperado.Iz, 1e-9 * c.esperado.Iz);
        EXPECT_NEAR(proe(2, 4), c.esperado.It, 1e-9 * c.esperado.It);  // the profiles' It, not the set's
        EXPECT_EQ(proe(2, 2), -1.0);                                   // other columns unchanged
        EXPECT_EQ(proe(1, 1), -1.0);
        EXPECT_EQ(store::vista<store::Texto<12>>(design::kPerfilElegido)[0], c.perfil);
        {
            const store::PrefijoPrestado motor(model::kPrefijoMotor1, model::kPrefijoMotor2);
            EXPECT_EQ(store::vista<store::Texto<8>>(model::kEpre)[3], c.perfil);
        }
        const auto l = prueba::lee_lineas(carpeta.archivo("l.rst"));
        ASSERT_GE(l.size(), 10u);
        EXPECT_EQ(l[0], "1");
        EXPECT_EQ(l[3], " Propiedades geometricas (interpoladas)");
        EXPECT_EQ(l[4], " " + std::string(37, '='));
        EXPECT_EQ(l[5], "   kpg   kpd  T. Perfil   T. Var.    N. Var.       Valor Var.    Gama        Cond");
        EXPECT_EQ(
            l[6],
            "           A          Iy          Iz          Wy          Wz               Im          In");
        EXPECT_EQ(l[7], " " + std::string(94, '-'));
        EXPECT_EQ(l[8], "     2     1      IPE         AREA          1    " + fileio::edita_e(c.x, 12, 5) +
                            "    IPE         IPE         ");
        std::string valores = "     ";
        for (const double v : {c.esperado.A, c.esperado.Iy, c.esperado.Iz, c.esperado.Wy, c.esperado.Wz,
                               c.esperado.Iy, c.esperado.Iz})
            valores += fileio::edita_e(v, 12, 5);
        EXPECT_EQ(l[9], valores);
        ASSERT_EQ(fileio::cierra(kUnidadListado), 0);
    }
}

TEST(MAPROE, DiscreteProfilesMoveTheDesign) {
    prepara();
    // x = 2 v = 30 cm2 -> IPE 220 (33.37): v becomes 16.685; x = SUMP 30 -> SUMP becomes 33.37.
    crea_propiedades(
        {simple("IPE ", "AREA", 1, 0.0f, 2.0f, 1, 2), simple("IPE ", "AREA", 2, 30.0f, 1.0f, 0, 2),
         simple("IPE ", "AREA", 3, 0.0f, 1.0f, 1, 1)},
        {15.0}, {0.0, 0.0, 0.0}, true);
    design::MAPROE();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    for (const int s : {1, 2}) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(proe(s, 1), kIPE220.A, 1e-12);
        EXPECT_NEAR(proe(s, 5), kIPE220.Iy, 1e-9 * kIPE220.Iy);
        EXPECT_NEAR(proe(s, 10), kIPE220.Wz, 1e-9 * kIPE220.Wz);
        EXPECT_NEAR(proe(s, 4), kIPE220.It, 1e-9 * kIPE220.It);  // the profile's It, not the set's
        EXPECT_EQ(proe(s, 2), -1.0);
        EXPECT_EQ(store::vista<store::Texto<12>>(design::kPerfilElegido)[static_cast<std::size_t>(s - 1)],
                  "IPE220");
    }
    EXPECT_NEAR(store::vista<double>(catalogues::kVariablesDiseno)[0], kIPE220.A / 2.0, 1e-12);
    EXPECT_EQ(store::vista<float>(design::kSumaPropiedad)[1], static_cast<float>(kIPE220.A));
    // Property 3 (continuous path, PROPD 1) works on the moved variable: A = 16.685.
    EXPECT_NEAR(proe(3, 1), kIPE220.A / 2.0, 1e-12);
}

// A range file without It (no column, no relation): the catalogue paths take every other value of the
// profile and the set keeps its own It, without an error. Two rows of IPE 200 and 220 (A, Iy, Iz, Wy, Wz).
TEST(MAPROE, RangeWithoutTorsionKeepsTheSetsIt) {
    for (const char* tipej : {"OPTIM", "VINT"}) {
        SCOPED_TRACE(tipej);
        prepara(tipej);
        prueba::CarpetaTemporal carpeta;
        const std::filesystem::path gama = carpeta.archivo("IPE.PER");
        prueba::escribe_archivo(
            gama,
            "PERFIL A Iy Iz Wy Wz\n       cm2 cm4 cm4 cm3 cm3\nRELACIONES Im = Iy  In = Iz\n"
            "IPE200 28.48 1943 142.4 194.3 28.47\nIPE220 33.37 2772 204.9 252 37.25\n");
        store::ficheros.DIRPERF = gama.parent_path().string() + "/";
        const prueba::Registros registros;
        crea_propiedades({simple("IPE ", "AREA", 1, 0.0f, 1.0f, 1, 2)}, {30.0}, {0.0},
                         tipej == std::string("OPTIM"));
        design::MAPROE();
        EXPECT_EQ(store::estado_general.IESTADO, 0) << testing::PrintToString(registros.err());
        EXPECT_GT(proe(1, 1), 28.0);
        EXPECT_GT(proe(1, 5), 1900.0);
        EXPECT_EQ(proe(1, 4), -1.0);
    }
}

TEST(MAPROE, DiscreteRefusalsWriteNothing) {
    struct Caso {
        const char* id;
        Propiedad propiedad;
        const char* linea;
        const char* rutina;
    };
    const Caso casos[] = {
        // x = SUMP = 30 with a variable of factor 0: the law cannot be inverted.
        {"zero factor", simple("IPE ", "AREA", 1, 30.0f, 0.0f, 1, 2), "Ley no invertible", "EAPROD"},
        // x = 10 - v^2 = 9 -> IPE 100 (10.32); (10.32 - 10) / -1 < 0 under the power 1/2.
        {"negative base",
         {"IPE ", "AREA", 1, 10.0f, {-1.0f}, {{{1, 2.0f}}}, 2},
         "Ley no invertible",
         "EAPROD"},
        {"two terms",
         {"IPE ", "AREA", 1, 0.0f, {1.0f, 1.0f}, {{{1, 1.0f}}, {{1, 1.0f}}}, 2},
         "    Una propiedad no puede depender de mas de una variable",
         "EAPROD"},
        {"no profile above", simple("IPE ", "AREA", 1, 5000.0f, 1.0f, 1, 2), " No hay perfil", "EAPROD"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara();
        const prueba::Registros registros;
        crea_propiedades({c.propiedad}, {1.0}, {0.0}, true);
        design::MAPROE();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(store::vista<double>(catalogues::kVariablesDiseno)[0], 1.0);
        EXPECT_EQ(store::vista<float>(design::kSumaPropiedad)[0], c.propiedad.suma);
        for (int j = 1; j <= 21; ++j) EXPECT_EQ(proe(1, j), -1.0) << j;
        const auto err = registros.err();
        EXPECT_TRUE(contiene(err, c.linea));
        EXPECT_TRUE(contiene(err, std::string("Detectado en: ") + c.rutina));
    }
}

TEST(MAPROE, InterpolatedPathRefusesLawsOfSeveralTerms) {
    prepara("VDISCI");
    const prueba::Registros registros;
    crea_propiedades({{"IPE ", "AREA", 1, 0.0f, {1.0f}, {{{1, 1.0f}, {1, 0.0f}}}}}, {30.0}, {0.0});
    design::MAPROE();
    EXPECT_EQ(proe(1, 1), -1.0);
    const auto err = registros.err();
    EXPECT_TRUE(contiene(err, "   Una propiedad no puede depender de mas de una variable"));
    EXPECT_TRUE(contiene(err, "   nmta=  1   nmva=  2"));
    EXPECT_TRUE(contiene(err, "Detectado en: EAPROI"));
}

TEST(MAPROE, BadKindOrSetAndMissingArrays) {
    {
        SCOPED_TRACE("unknown kind stops the call");
        prepara();
        const prueba::Registros registros;
        crea_propiedades({simple("ESP ", "XXXX", 1, 3.0f, 0.0f), simple("ESP ", "ESP ", 2, 4.0f, 0.0f)},
                         {1.0}, {0.0, 0.0});
        design::MAPROE();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(proe(2, 1), -1.0);
        EXPECT_TRUE(contiene(registros.avs(), "Tipo variable independiente *XXXX* no válida"));
        EXPECT_TRUE(contiene(registros.avs(), "En MAPROE"));
    }
    {
        SCOPED_TRACE("set outside PROE: next property");
        prepara();
        const prueba::Registros registros;
        crea_propiedades({simple("ESP ", "ESP ", 3, 3.0f, 0.0f), simple("ESP ", "ESP ", 2, 4.0f, 0.0f)},
                         {1.0}, {0.0, 0.0});
        design::MAPROE();
        EXPECT_EQ(proe(2, 1), 4.0);
        EXPECT_TRUE(contiene(registros.err(), "Detectado en: MAPROE"));
    }
    {
        SCOPED_TRACE("missing PROPD");
        prepara();
        const prueba::Registros registros;
        crea_propiedades({simple("ESP ", "ESP ", 1, 3.0f, 0.0f)}, {1.0}, {0.0});
        ASSERT_EQ(store::BORRA(design::kCaminoPropiedad), 0);
        design::MAPROE();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(proe(1, 1), -1.0);
        EXPECT_TRUE(contiene(registros.avs(), "En MAPROE"));
    }
}

// The views MAPROE keeps from one design property to the next are taken again when the arrays move: the
// first property's family is refused (a SEGUIR message), and while it is shown an array below all the
// others is deleted and the store compacted; the second property's row must still go to PROE where it
// now is, with the laws of its own TIPV, and the refused property's row stays as it was.
TEST(MAPROE, ArraysMovedBetweenTwoPropertiesAreFoundAgain) {
    for (const bool mueve : {false, true}) {
        SCOPED_TRACE(mueve ? "arrays moved down" : "arrays in place");
        prepara();
        const prueba::Registros registros;
        prueba::prefijo_programa();
        crea_array<double>("DELANTE", std::vector<double>(64, 0.0), 64);
        crea_propiedades({simple("ZZZZ", "AREA", 1, 0.0f, 1.0f), simple("IPE ", "AREA", 2, 0.0f, 1.0f)},
                         {kIPE200.A}, {0.0, 0.0});
        int antes = 0, despues = 0;
        const auto gancho = store::ganchos.EscribeVentanaAvisos;
        store::ganchos.EscribeVentanaAvisos = [&](std::string_view) {
            if (!mueve || antes != 0) return;
            const store::PrefijoPrestado compartido("####", "####");
            ASSERT_EQ(store::BUSCA(model::kProe, antes), 0);
            {
                const store::PrefijoPrestado programa("Pont", "rek ");
                ASSERT_EQ(store::BORRA("DELANTE"), 0);
            }
            ASSERT_EQ(store::COMPAD(), 0);
            ASSERT_EQ(store::BUSCA(model::kProe, despues), 0);
        };
        store::estado_auxiliar.ventana_avisos = 1;
        design::MAPROE();
        store::ganchos.EscribeVentanaAvisos = gancho;
        if (mueve) {
            EXPECT_LT(despues, antes);  // PROE did move
        }
        EXPECT_TRUE(contiene(registros.avs(), "En COEFSA"));
        EXPECT_EQ(proe(2, 1), kIPE200.A);
        EXPECT_NEAR(proe(2, 5), kIPE200.Iy, 0.05 * kIPE200.Iy);
        EXPECT_NEAR(proe(2, 10), kIPE200.Wz, 0.05 * kIPE200.Wz);
        EXPECT_EQ(proe(2, 2), 0.0);  // Ay: no fit
        for (int j = 1; j <= 21; ++j) EXPECT_EQ(proe(1, j), -1.0) << j;
    }
}

// "VARS" goes to the concrete sections' service, which finds no NPD here and says so.
TEST(MAPROE, ConcreteKindGoesToItsService) {
    prepara();
    const prueba::Registros registros;
    crea_propiedades({simple("VHSR", "VARS", 1, 3.0f, 0.0f)}, {1.0}, {0.0});
    design::MAPROE();
    EXPECT_TRUE(contiene(registros.err(), "Detectado en: MPROE_H"));
    EXPECT_EQ(proe(1, 1), -1.0);
}

}  // namespace
