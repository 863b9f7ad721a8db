// tests/listings/leyes_hilos_test.cpp: the force and stress laws of the bars computed on the
// factorisation's threads: a generated frame with bar loads, a combination and an envelope, analysed and
// listed with 1, 2 and 4 threads, gives the same element forces and stresses, laws, lengths and listing to
// the bit; the laws agree with the element forces and with the stresses asked of the model station by
// station.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/generador_marcos.h"
#include "analysis/results/leyes.h"
#include "tests/listings/listados_prueba.h"

namespace {

// The frame (8 x 6 x 5 nodes: 520 rigid-jointed bars, several ranges of elements per thread) with two
// load cases of nodal loads; case 1 also carries uniform loads on every third bar and point loads on
// every seventh column, and the file a combination (state 3) and an envelope of the three (state 4).
std::string escribe_modelo(const std::string& ruta) {
    EXPECT_EQ(analysis::escribe_marco({.nx = 8, .ny = 6, .nz = 5, .casos = 2}, ruta), 0);
    std::ifstream entrada(ruta);
    std::stringstream texto;
    texto << entrada.rdbuf();
    std::string modelo = texto.str();
    std::string barras = "CARGAS EN BARRAS\nUNIF\n";
    for (int e = 1; e <= 520; e += 3) barras += std::to_string(e) + " 0 0 -10.0\n";
    barras += "PUNT 1.0 2.5\n";  // on columns (3.5 m): each storey's first 48 bars
    for (int e = 2; e <= 520; e += 7)
        if ((e - 1) % 130 < 48) barras += std::to_string(e) + " 0 -4.0 -5.0\n";
    const std::size_t caso2 = modelo.find("ESTADO 2");
    EXPECT_NE(caso2, std::string::npos);
    modelo.insert(caso2, barras);
    const std::size_t fin = modelo.find(">ESCRITURA DATOS");
    EXPECT_NE(fin, std::string::npos);
    modelo.insert(fin,
                  ">COMBINACIONES\nESTADO 3 \"Mayorada\"\n1 1.5 2 1.35\n"
                  ">ENV\nESTADO 4 \"Envolvente\"\n1 A 3\n"
                  "MAXA MAXI MINI ABMA MAXA MINA MAXI MINI MAXA ABMA MINA MAXI\n");
    std::ofstream(ruta) << modelo;
    return ruta;
}

// What must not depend on the threads.
struct Resultados {
    std::vector<float> esfuerzos, tensiones;  // LEYESF, LEYTEN
    std::vector<double> longitudes;
    std::vector<std::vector<double>> arrays;  // ES01, ES02, TE01..TE04 of the engine
    std::vector<std::string> listado;
    std::vector<std::string> avisos;     // the warnings file
    std::vector<std::string> preguntas;  // the buckling coefficients asked, in order
};

class LeyesHilos : public prueba::PruebaListado {
  protected:
    // con_pandeo: the buckling hook answers w = 1 + e / 1000 but for every 50th bar (not computable);
    // without it no coefficient can be computed (a warning for each compressed bar).
    Resultados analiza_con(int hilos, bool con_pandeo) {
        Resultados r;
        prueba::reinicia_todo();
        listings::reinicia_opciones_listado();
        os::fija_reloj(prueba::hora_fija);
        registros_.reset();  // its files closed before the next run's are opened
        registros_ = std::make_unique<prueba::Registros>();
        abre_listado();
        carga_modelo(escribe_modelo(carpeta_.archivo("marco.ptk")));
        store::configuracion.NHILOS = hilos;
        preguntas_.clear();
        analysis::ganchos_leyes.Inf_Pandeo = {};
        if (con_pandeo)
            analysis::ganchos_leyes.Inf_Pandeo = [this](int e, std::string_view orden, std::int32_t& entero,
                                                        double& real, store::Texto<4>&) {
                preguntas_.push_back(std::to_string(e) + std::string(orden));
                entero = e % 50 == 0 ? 1 : 0;
                real = 1.0 + e / 1000.0;
            };
        analiza();
        r.avisos = registros_->avs();
        r.preguntas = preguntas_;
        EXPECT_EQ(store::estado_general.IESTADO, 0) << muestra(registros_->avs());
        const auto& l = analysis::leyes_esfuerzos;
        EXPECT_TRUE(l.esfuerzos_vigentes && l.vigentes);
        r.esfuerzos.assign(l.LEYESF.begin(), l.LEYESF.end());
        r.tensiones.assign(l.LEYTEN.begin(), l.LEYTEN.end());
        r.longitudes = l.longitudes;
        prueba::prefijo_motor();
        for (const char* nombre : {"ES01", "ES02", "TE01", "TE02", "TE03", "TE04"}) {
            EXPECT_TRUE(store::EXISTE_B(nombre)) << nombre;
            const auto v = store::vista<const double>(nombre);
            r.arrays.emplace_back(v.begin(), v.end());
        }
        int lineas = 0;
        EXPECT_EQ(fileio::rebobina(prueba::kUnidadListado), 0);
        store::CABPAG(store::ficheros.IUSAL, lineas, 1);
        listings::opciones_listado.LISDES = listings::opciones_listado.LISESF = 1;
        listings::opciones_listado.LISTNS = 1;
        listings::KORVRE();
        r.listado = listado();
        return r;
    }
    void TearDown() override {
        analysis::ganchos_leyes.Inf_Pandeo = {};
        prueba::PruebaListado::TearDown();
    }
    std::vector<std::string> preguntas_;  // the questions to the buckling hook of the run
};

// With and without buckling coefficients, 1, 2 and 4 threads: everything equal to one thread's to the
// bit, the warnings and the questions to the buckling hook in the same order. The threads take ranges of
// about 33 to 65 bars: a bar lost or computed twice at the edge of a range changes the laws. With one thread,
// the laws at the first station of every bar and case equal its end forces at node I (the loads' parts are
// zero there), and the stress laws at a few stations equal the stresses asked of the model there.
TEST_F(LeyesHilos, TheSameWithAnyThreads) {
    for (const bool con_pandeo : {false, true}) {
        SCOPED_TRACE(con_pandeo ? "buckling coefficients" : "no buckling coefficient");
        const Resultados uno = analiza_con(1, con_pandeo);
        if (HasFailure()) return;
        ASSERT_EQ(model::estado_modelo.NE, 520);
        ASSERT_EQ(uno.esfuerzos.size(), 520U * 4 * 6 * 21);
        const auto F = [&](int e, int c, int k, int i) {
            return uno
                .esfuerzos[((static_cast<std::size_t>(i - 1) * 6 + static_cast<std::size_t>(k - 1)) * 4 +
                            static_cast<std::size_t>(c - 1)) *
                               520 +
                           static_cast<std::size_t>(e - 1)];
        };
        for (int c = 1; c <= 2; ++c)
            for (int e = 1; e <= 520; ++e) {
                std::array<double, 6> fi{};
                std::int32_t cuenta = 0;
                ASSERT_EQ(analysis::inf_esfs(e, c, "EsfI", cuenta, fi), 0);
                const std::array<double, 6> signo{-1, 1, 1, 1, 1, -1};
                for (int k = 1; k <= 6; ++k)
                    EXPECT_EQ(F(e, c, k, 1), static_cast<float>(signo[static_cast<std::size_t>(k - 1)] *
                                                                fi[static_cast<std::size_t>(k - 1)]))
                        << "e " << e << " c " << c << " k " << k;
            }
        // a uniformly loaded bar of case 1 has a moment law that is not a straight line
        EXPECT_NE(F(1, 1, 5, 11), (F(1, 1, 5, 1) + F(1, 1, 5, 21)) / 2);
        for (const int e : {1, 64, 65, 130, 259, 520})
            for (const int c : {1, 2, 3})
                for (const int i : {1, 11, 21}) {
                    std::array<double, 24> esperado{};
                    analysis::TensionesElemento(e, c, i, esperado);
                    for (int p = 1; p <= 4; ++p)
                        for (int k = 1; k <= 6; ++k) {
                            const std::size_t posicion =
                                ((((static_cast<std::size_t>(p - 1) * 21 + static_cast<std::size_t>(i - 1)) *
                                       6 +
                                   static_cast<std::size_t>(k - 1)) *
                                      4 +
                                  static_cast<std::size_t>(c - 1)) *
                                     520 +
                                 static_cast<std::size_t>(e - 1));
                            EXPECT_EQ(
                                uno.tensiones[posicion],
                                static_cast<float>(esperado[static_cast<std::size_t>((p - 1) * 6 + k - 1)]))
                                << "e " << e << " c " << c << " i " << i << " p " << p << " k " << k;
                        }
                }
        for (const int hilos : {2, 4}) {
            SCOPED_TRACE(std::to_string(hilos) + " threads");
            const Resultados r = analiza_con(hilos, con_pandeo);
            if (HasFailure()) return;
            EXPECT_TRUE(r.esfuerzos == uno.esfuerzos);
            EXPECT_TRUE(r.tensiones == uno.tensiones);
            EXPECT_TRUE(r.longitudes == uno.longitudes);
            ASSERT_EQ(r.arrays.size(), uno.arrays.size());
            for (std::size_t a = 0; a < r.arrays.size(); ++a) EXPECT_TRUE(r.arrays[a] == uno.arrays[a]) << a;
            EXPECT_TRUE(r.listado == uno.listado);
            EXPECT_TRUE(r.avisos == uno.avisos);
            EXPECT_TRUE(r.preguntas == uno.preguntas);
        }
        EXPECT_EQ(uno.preguntas.empty(), !con_pandeo);
    }
}

}  // namespace
