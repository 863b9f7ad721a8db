// tests/listings/secciones_giradas_test.cpp: the stresses of a catalogue profile turned by Beta follow the
// axis that the analysis bends. A 1 m IPE 300 cantilever with 10 kN at its tip, in a space frame (the load
// across each of its two local axes, one case each, their sum and their envelope) and in a plane XY frame,
// with Beta 0, 90 and -90: the axis bent is told by the tip deflection (P L^3 / 3 E I against the catalogue's
// two inertias), and the normal stress at the fixed end, in the stress arrays and in the listing's table of
// element stresses, is M / W of that axis with W from the catalogue; the shear stress, P over the shear area
// of the load's direction. The same cantilever whose set is written by a design on the turned profile (its
// area a design variable, by the fitted laws, interpolated between catalogue profiles or snapped onto one)
// bends the axes the catalogue says and holds the set the model reader holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/results/leyes.h"
#include "catalogues/catalogues.h"
#include "design/design.h"
#include "tests/listings/listados_prueba.h"

namespace {

namespace fs = std::filesystem;

// IPE 300 of the installed catalogue (EN 10365), m4 and m3: strong axis (y of the profile), weak axis.
constexpr double kIFuerte = 8356e-8, kIDebil = 603.8e-8;
constexpr double kWFuerte = 557.1e-6, kWDebil = 80.5e-6;
// Its shear areas, m2: the web's (shear along the depth, bending about the strong axis), the flanges'.
constexpr double kAsAlma = 25.68e-4, kAsAlas = 32.1e-4;
constexpr double kAreaIPE300 = 53.81e-4;  // m2
constexpr double kE = 2.1e8, kG = 8.1e7;  // kN/m2
constexpr double kP = 10.0, kL = 1.0;     // kN, m
constexpr double kM = kP * kL;            // kN m at the fixed end

// The cantilever along X fixed at node 1, its tip load down Y (case 1) and, in a space frame, down Z
// (case 2), their sum (state 3) and their envelope by largest magnitude (state 4).
std::string modelo(bool espacial, int beta) {
    std::ostringstream m;
    m << "*CONTROL DEL PROBLEMA\nIDPR = VOLADIZO\nTITU = \"Voladizo IPE 300 girado\"\nIDPU = TOEF\n"
      << "TIPEJ = AMEF\nTIPEST = " << (espacial ? "EE_NR" : "EP_NR_XY") << "\nPAEF = KORV\nSISUNI = mkN\n"
      << "*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\nTIPAN = LINE\n>COORDENADAS\n1 0 0 0\n2 1 0 0\n"
      << ">RESTRICCIONES\n"
      << (espacial ? "1 DX DY DZ GX GY GZ\n" : "TODO DZ GX GY\n1 DX DY GZ\n")
      << ">MATERIALES\n1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5\n>PROPIEDADES\n1 IPE IPE300 " << beta << "\n"
      << ">ELEMENTOS\nGRUPO 1 BNR\n1 1 2 1 1\n>CARGAS\nESTADO 1 \"Punta Y\"\nCARGAS EN NUDOS\n2 0 -10\n";
    if (espacial)
        m << "ESTADO 2 \"Punta Z\"\nCARGAS EN NUDOS\n2 0 0 -10\n"
          << ">COMBINACIONES\nESTADO 3 \"Suma\"\n1 1 2 1\n"
          << ">ENVOLVENTES\nESTADO 4 \"Envolvente\"\n1 A 2\n"
          << "ABMA ABMA ABMA ABMA ABMA ABMA ABMA ABMA ABMA ABMA ABMA ABMA\n";
    m << ">ESCRITURA DATOS\n>ESCRITURA RESULTADOS\n>FIN\n";
    return m.str();
}

// The numbers of a listing line after its first n fields.
std::vector<double> numeros(const std::string& linea, int saltados) {
    std::istringstream in(linea);
    std::string campo;
    std::vector<double> r;
    for (int k = 0; in >> campo; ++k)
        if (k >= saltados) r.push_back(std::strtod(campo.c_str(), nullptr));
    return r;
}

// The lines that follow each line holding the title and begin with the start, in order.
std::vector<std::string> filas_tras(const std::vector<std::string>& listado, const std::string& titulo,
                                    const std::string& inicio) {
    std::vector<std::string> r;
    bool dentro = false;
    for (const std::string& l : listado) {
        if (l.find(titulo) != std::string::npos) dentro = true;
        if (dentro && l.rfind(inicio, 0) == 0) {
            r.push_back(l);
            dentro = false;
        }
    }
    return r;
}

class SeccionesGiradas : public prueba::PruebaListado {
  protected:
    // Loads and analyses the model and lists its displacements and stresses; `disena`, when given, runs
    // between the load and the analysis.
    void analiza_modelo(bool espacial, int beta, const std::function<void()>& disena = {}) {
        prueba::reinicia_todo();
        listings::reinicia_opciones_listado();
        registros_.reset();
        registros_ = std::make_unique<prueba::Registros>();
        abre_listado();
        const fs::path instalacion = fs::path(PONTREK_FIXTURES).parent_path().parent_path() / "installation";
        store::ficheros.DIRPERF = fileio::de_utf8((instalacion / "Perfiles").string() + "/");
        const std::string ruta = carpeta_.archivo("voladizo.ptk");
        std::ofstream(ruta) << modelo(espacial, beta);
        carga_modelo(ruta);
        if (disena) {
            disena();
            if (HasFatalFailure()) return;
        }
        analiza();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << muestra(registros_->avs()) << muestra(err());
        int lineas = 0;
        ASSERT_EQ(fileio::rebobina(prueba::kUnidadListado), 0);
        store::CABPAG(store::ficheros.IUSAL, lineas, 1);
        listings::opciones_listado.LISDES = listings::opciones_listado.LISTNS = 1;
        listings::KORVRE();
    }
};

TEST_F(SeccionesGiradas, StressIsMOverWOfTheAxisBent) {
    struct Caso {
        const char* id;
        bool espacial;
        int beta;
    };
    constexpr Caso kCasos[] = {{"espacial, Beta 0", true, 0},     {"espacial, Beta 90", true, 90},
                               {"espacial, Beta -90", true, -90}, {"plano XY, Beta 0", false, 0},
                               {"plano XY, Beta 90", false, 90},  {"plano XY, Beta -90", false, -90}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        analiza_modelo(c.espacial, c.beta);
        if (HasFailure()) return;
        const std::vector<std::string> l = listado();
        const std::vector<std::string> puntas = filas_tras(l, "D E S P L A Z A M I E N T O S", "      2 ");
        const std::vector<std::string> tensiones =
            filas_tras(l, "T E N S I O N E S   E N   E L E M E N T O S", "     1    1    2 ");
        const int casos = c.espacial ? 2 : 1;
        ASSERT_GE(std::ssize(puntas), casos);
        ASSERT_EQ(std::ssize(tensiones), c.espacial ? 4 : 1);
        prueba::prefijo_motor();
        double envolvente = 0.0;
        for (int caso = 1; caso <= casos; ++caso) {
            SCOPED_TRACE("caso " + std::to_string(caso));
            const std::vector<double> d = numeros(puntas[static_cast<std::size_t>(caso - 1)], 1);
            ASSERT_GE(d.size(), 3U);
            const double flecha = std::abs(d[static_cast<std::size_t>(caso)]);  // DY, then DZ
            ASSERT_GT(flecha, 0.0);
            // the axis bent: the inertia of the deflection (shear adds a little) against the two inertias
            const double I = kP * kL * kL * kL / (3.0 * kE * flecha);
            const bool fuerte = I > std::sqrt(kIFuerte * kIDebil);
            const double esperada = kM / (fuerte ? kWFuerte : kWDebil);
            envolvente = std::max(envolvente, esperada);
            const auto te = store::vista<const double>(caso == 1 ? "TE01" : "TE02");
            EXPECT_NEAR(std::abs(te[0]), esperada, 0.005 * esperada) << "SxE at the fixed end";
            EXPECT_NEAR(te[5], esperada, 0.005 * esperada) << "TEVM at the fixed end";
            // the shear of the load's direction (TxyE in case 1, TxzE in case 2) over its shear area
            const double cortante = kP / (fuerte ? kAsAlma : kAsAlas);
            EXPECT_NEAR(std::abs(te[caso == 1 ? 3 : 4]), cortante, 0.005 * cortante) << "shear";
            const std::vector<double> t = numeros(tensiones[static_cast<std::size_t>(caso - 1)], 3);
            ASSERT_FALSE(t.empty());
            EXPECT_NEAR(std::abs(t[0]), esperada, 0.005 * esperada)
                << tensiones[static_cast<std::size_t>(caso - 1)];
        }
        if (c.espacial) {
            // the two cases bend the two axes: their sum bends both (M / W of each at a corner), and the
            // largest stress of their envelope is that of the weak axis
            EXPECT_NEAR(envolvente, kM / kWDebil, 0.005 * kM / kWDebil);
            const double suma = kM / kWFuerte + kM / kWDebil;
            for (const auto& [estado, esperada] : {std::pair{3, suma}, std::pair{4, envolvente}}) {
                SCOPED_TRACE("estado " + std::to_string(estado));
                const auto te = store::vista<const double>(estado == 3 ? "TE03" : "TE04");
                EXPECT_NEAR(std::abs(te[0]), esperada, 0.005 * esperada);
                const std::string& fila = tensiones[static_cast<std::size_t>(estado - 1)];
                const std::vector<double> t = numeros(fila, 3);
                ASSERT_FALSE(t.empty());
                EXPECT_NEAR(std::abs(t[0]), esperada, 0.005 * esperada) << fila;
            }
        }
    }
}

// A one-row array of the program's prefix holding the value.
template <typename T>
void crea_uno(std::string_view nombre, T valor) {
    ASSERT_EQ(store::crea<T>(nombre, 1, 1, 1), 0) << nombre;
    store::vista<T>(nombre)[0] = valor;
}

// The design of set 1 from one design variable, its area: the law A = v with v the given area, on the IPE
// range, by the path PROPD gives (0 the fitted laws, 2 snapped onto a catalogue profile, 3 interpolated).
void disena_area(double area, int camino) {
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    crea_uno<double>(catalogues::kVariablesDiseno, area);
    crea_uno(catalogues::kTipoSeccion, store::Texto<4>("IPE"));
    crea_uno(catalogues::kTipoLey, store::Texto<4>("AREA"));
    crea_uno<std::int32_t>(model::kInpd, 1);
    crea_uno<float>(design::kSumaPropiedad, 0.0f);
    crea_uno<float>(catalogues::kFactoresLey, 1.0f);
    crea_uno<std::int32_t>(catalogues::kVariablesLey, 1);
    crea_uno<float>(catalogues::kExponentesLey, 1.0f);
    crea_uno<std::int32_t>(design::kCaminoPropiedad, camino);
    int posicion = 0;
    ASSERT_EQ(store::CREA(design::kPerfilesDiscretos, "L", 1, 1, 1, posicion), 0);
    ASSERT_EQ(store::ESCMDL(design::kPerfilesDiscretos, camino != 0), 0);
    crea_uno(design::kGamaPropiedad, store::Texto<8>("IPE"));
    crea_uno(design::kCondicionPropiedad, store::Texto<12>("IPE"));
    crea_uno(design::kPerfilElegido, store::Texto<12>());
    if (::testing::Test::HasFatalFailure()) return;
    design::MAPROE();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
}

// The 21 values of set 1 (all but Beta).
std::vector<double> conjunto_1() {
    const store::PrefijoPrestado compartido("####", "####");
    const auto proe = store::vista<const double>(model::kProe);
    const std::size_t filas = proe.size() / model::kValoresPropiedad;
    std::vector<double> r;
    for (std::size_t j = 0; j + 1 < model::kValoresPropiedad; ++j) r.push_back(proe[j * filas]);
    return r;
}

// The tip deflections DY (case 1) and DZ (case 2) of the space cantilever, from the listing.
std::vector<double> flechas(const std::vector<std::string>& listado) {
    const std::vector<std::string> puntas = filas_tras(listado, "D E S P L A Z A M I E N T O S", "      2 ");
    std::vector<double> r;
    for (std::size_t caso = 1; caso <= 2 && caso <= puntas.size(); ++caso) {
        const std::vector<double> d = numeros(puntas[caso - 1], 1);
        if (d.size() > caso) r.push_back(std::abs(d[caso]));
    }
    return r;
}

// IPE 300 turned by 90 degrees, its set written by a design: the load down Y bends the profile's strong
// axis and the load down Z its weak one, the tip deflection P L^3 / 3 E I + P L / G As with the catalogue's
// inertia and shear area of that axis (the catalogue paths keep the set's shear areas); the set holds what
// the model reader holds for the profile turned (the fitted laws within their fit), so the deflections
// equal those of the model read alone.
TEST_F(SeccionesGiradas, DesignOfATurnedProfileBendsTheAxesOfTheReader) {
    analiza_modelo(true, 90);
    if (HasFatalFailure()) return;
    const std::vector<double> leido = conjunto_1();
    const std::vector<double> flechas_leido = flechas(listado());
    ASSERT_EQ(flechas_leido.size(), 2U);
    struct Caso {
        const char* id;
        double area;  // the design variable, m2
        int camino;
        double tolerancia;  // relative, on the set and the deflections
    };
    // snapped from just below the profile's area; interpolated at it; the fits of IPE are rough (Iz of
    // IPE 300 by some 17 %), the two axes differ fourteenfold
    const Caso casos[] = {{"discrete", kAreaIPE300 - 1e-7, 2, 1e-9},
                          {"interpolated", kAreaIPE300, 3, 1e-9},
                          {"continuous", kAreaIPE300, 0, 0.25}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        analiza_modelo(true, 90, [&] { disena_area(c.area, c.camino); });
        if (HasFatalFailure()) return;
        const std::vector<double> disenado = conjunto_1();
        for (const int j : {1, 5, 6, 9, 10, 11, 12}) {  // A, Iy, Iz, Wy, Wz, Im, In
            const double v = leido[static_cast<std::size_t>(j - 1)];
            EXPECT_NEAR(disenado[static_cast<std::size_t>(j - 1)], v, c.tolerancia * v) << "column " << j;
        }
        const std::vector<double> f = flechas(listado());
        ASSERT_EQ(f.size(), 2U);
        for (std::size_t caso = 0; caso < 2; ++caso) {
            SCOPED_TRACE("caso " + std::to_string(caso + 1));
            const double I = caso == 0 ? kIFuerte : kIDebil;
            if (c.camino != 0) {
                const double As = caso == 0 ? kAsAlma : kAsAlas;
                const double esperada = kP * kL * kL * kL / (3.0 * kE * I) + kP * kL / (kG * As);
                EXPECT_NEAR(f[caso], esperada, 0.005 * esperada);
                EXPECT_NEAR(f[caso], flechas_leido[caso], 1e-6 * flechas_leido[caso]);
            } else {
                EXPECT_NEAR(kP * kL * kL * kL / (3.0 * kE * f[caso]), I, c.tolerancia * I);
            }
        }
    }
}

}  // namespace
