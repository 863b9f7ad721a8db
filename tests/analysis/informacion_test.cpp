// tests/analysis/informacion_test.cpp: the conversions of an analysis run to the program's side: NECU by
// label and VGRA over all cases (MCIA_KVPK), ESF and TEN of all cases (MCIR_KVPK) for bar and plane
// models, with the stress-law hook, shorter blocks, and the failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/results/resultados.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/matrices_prueba.h"

namespace {

void pon(std::string_view nombre, int nf, int nc, int np, const std::vector<double>& valores) {
    ASSERT_EQ(store::crea<double>(nombre, nf, nc, np), 0);
    const auto v = store::vista<double>(nombre);
    for (std::size_t i = 0; i < valores.size(); ++i) v[i] = valores[i];
}

// Labels 1, 2, 4 renumbered to engine rows 3, 1, 2 (label 3 unused); NECU row r = 10 r + d.
TEST(MCIA_KVPK, NumeracionPorEtiquetaYGravedadDeTodosLosEstados) {
    prueba::ReinicioMatrices reinicio;
    prueba::Registros registros;
    prueba::prefijo_motor();
    auto& m = model::estado_modelo;
    m.NU = 3;
    m.NUMAX = 4;
    m.NECS = 2;
    m.NECC = 1;
    m.NECE = 1;
    ASSERT_EQ(store::crea<std::int32_t>(model::kNudi, 4), 0);
    const std::int32_t nudi[] = {3, 1, 0, 2};
    std::ranges::copy(nudi, store::vista<std::int32_t>(model::kNudi).begin());
    ASSERT_EQ(store::crea<std::int32_t>(model::kNecu, 3, 6), 0);
    for (int d = 1; d <= 6; ++d)
        for (int r = 1; r <= 3; ++r)
            store::vista<std::int32_t>(model::kNecu)[static_cast<std::size_t>((d - 1) * 3 + r - 1)] =
                10 * r + d;
    ASSERT_EQ(store::crea<std::int32_t>(model::kIgru, 4, 1), 0);
    pon(model::kVgra, 2, 3, 1, {1, 2, 3, 4, 5, 6});
    const store::PrefijoPrestado guardado("Pont", "rek ");
    analysis::MCIA_KVPK();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    std::array<char, 4> p1{}, p2{};
    ASSERT_EQ(store::COGPREF(p1, p2), 0);
    EXPECT_EQ(std::string(p1.data(), 4) + std::string(p2.data(), 4), "Pontrek ")
        << "the caller's prefix kept";
    const auto necu = store::vista<const std::int32_t>(model::kNecu);
    ASSERT_EQ(necu.size(), 18u);
    // label 1 -> row 3, label 2 -> row 1, label 3 (as the row of label 3 of NU rows) -> NUDI 0: zeros
    const std::vector<std::int32_t> columna1(necu.begin(), necu.begin() + 3);
    EXPECT_EQ(columna1, (std::vector<std::int32_t>{31, 11, 0}));
    EXPECT_EQ(necu[15], 36);
    const auto vgra = store::vista<const double>(model::kVgra);
    EXPECT_EQ(std::vector<double>(vgra.begin(), vgra.end()),
              (std::vector<double>{1, 2, 0, 0, 3, 4, 0, 0, 5, 6, 0, 0}));
}

TEST(MCIA_KVPK, SinNumeracionDeNudos) {
    prueba::ReinicioMatrices reinicio;
    prueba::Registros registros;
    analysis::MCIA_KVPK();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    std::vector<std::string> avs;
    for (const std::string& l : registros.avs()) avs.emplace_back(store::recorta(l));
    EXPECT_EQ(avs, (std::vector<std::string>{
                       " ** ERROR **. Faltan datos de KORV, para convertir a datos de PONTREK",
                       "    Falta: NUDI, NECU y/o VGRA", " En conversión inf. análisis KV->PK (MCIA_KVPK)"}));
}

// Two pin-jointed bars, 2 simple cases and 1 combined: NMES 2, NMTE 6. ES0m(i, j, e) = 100 m + 10 e + i +
// 2 (j - 1); TE0m(k, j, e) = 1000 m + 10 e + k + 6 (j - 1) as the stress laws leave it.
class ConversionResultados : public ::testing::Test {
  protected:
    prueba::ReinicioMatrices reinicio;
    prueba::Registros registros;
    void SetUp() override {
        analysis::ganchos_resultados = {};  // no stress laws
        prueba::pon_nudos({{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 0, 0}});
        prueba::pon_grupos({{1, 2, {{1, 2, 1, 1}, {2, 3, 1, 1}}, {{0, 0, 1}, {0, 0, 1}}}});
        auto& m = model::estado_modelo;
        m.NECS = 2;
        m.NECC = 1;
        for (int caso = 1; caso <= 3; ++caso) {
            std::vector<double> es, te;
            for (int e = 1; e <= 2; ++e) {
                for (int v = 0; v < 4; ++v) es.push_back(100 * caso + 10 * e + 1 + v);
                for (int v = 0; v < 12; ++v) te.push_back(1000 * caso + 10 * e + 1 + v);
            }
            pon("ES0" + std::to_string(caso), 2, 2, 2, es);
            pon("TE0" + std::to_string(caso), 6, 2, 2, te);
        }
    }
    void TearDown() override { analysis::ganchos_resultados = {}; }
    static double tabla(std::string_view nombre, int e, int k, int m, int columnas) {
        const auto v = prueba::compartido<double>(nombre);
        return v.at(static_cast<std::size_t>(((m - 1) * columnas + k - 1) * 2 + e - 1));
    }
};

TEST_F(ConversionResultados, BarrasSinLeyesYConLeyes) {
    analysis::MCIR_KVPK();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(tabla(analysis::kEsf, 2, 1, 3, 2), 321.0);
    EXPECT_EQ(tabla(analysis::kEsf, 1, 2, 1, 2), 112.0);
    EXPECT_EQ(tabla(analysis::kTen, 2, 3, 2, 12), 2023.0);  // end I, component 3
    EXPECT_EQ(tabla(analysis::kTen, 2, 9, 2, 12), 2029.0);  // end J, component 3
    // with stress laws, their end values replace TEnn's
    analysis::ganchos_resultados.hay_leyes_tensiones = [] { return true; };
    analysis::ganchos_resultados.ExtremosTensionLey = [](int e, int caso, int k, double& i, double& j) {
        i = -(100.0 * e + 10.0 * caso + k);
        j = -i;
    };
    analysis::MCIR_KVPK();
    EXPECT_EQ(tabla(analysis::kTen, 2, 3, 2, 12), -223.0);
    EXPECT_EQ(tabla(analysis::kTen, 2, 9, 2, 12), 223.0);
}

TEST_F(ConversionResultados, EstadoSinEsfuerzosNiTensiones) {
    ASSERT_EQ(store::BORRA("ES02"), 0);
    ASSERT_EQ(store::BORRA("TE02"), 0);
    analysis::MCIR_KVPK();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(tabla(analysis::kEsf, 1, 1, 1, 2), 111.0) << "the cases before it converted";
    EXPECT_EQ(tabla(analysis::kEsf, 1, 1, 3, 2), 0.0) << "the cases after it untouched";
    std::vector<std::string> avs;
    for (const std::string& l : registros.avs()) avs.emplace_back(store::recorta(l));
    ASSERT_EQ(avs.size(), 4u);
    EXPECT_EQ(avs[0], " Faltan datos de KORV (esfuerzos y tensiones)");
    EXPECT_EQ(avs[3], " En MCIR_MKH");
}

// A model whose first group is of plane elements: ESF takes the von Mises row of TEnn at the centre and
// the Gauss points; TEN keeps what it had. A pin-jointed bar's block of 4 values fills 4 of the 5 columns.
TEST(MCIR_KVPK, ElementosPlanosPrimero) {
    prueba::ReinicioMatrices reinicio;
    analysis::ganchos_resultados = {};
    prueba::Registros registros;
    prueba::pon_nudos({{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 1, 1, 0}, {4, 0, 1, 0}});
    prueba::pon_grupos({{3, 4, {{1, 2, 3, 4, 1, 1}}}, {1, 2, {{1, 3, 1, 1}}, {{0, 0, 1}}}});
    auto& m = model::estado_modelo;
    m.HAYEPTP = 1;
    m.NECS = 1;
    std::vector<double> te(10 * 9 * 2, 0.0);
    for (int c = 1; c <= 9; ++c) te[static_cast<std::size_t>((c - 1) * 10 + 8)] = 50.0 + c;
    pon("TE01", 10, 9, 2, te);
    pon("ES01", 2, 2, 2, {0, 0, 0, 0, -7, 0.5, 7, 0});
    analysis::MCIR_KVPK();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const auto esf = prueba::compartido<double>(analysis::kEsf);
    ASSERT_EQ(esf.size(), 10u);  // NE 2 x NMES 5
    EXPECT_EQ((std::vector<double>{esf[0], esf[2], esf[4], esf[6], esf[8]}),
              (std::vector<double>{51, 52, 53, 54, 55}));
    EXPECT_EQ((std::vector<double>{esf[1], esf[3], esf[5], esf[7], esf[9]}),
              (std::vector<double>{-7, 0.5, 7, 0, 0}));
    const auto ten = prueba::compartido<double>(analysis::kTen);
    EXPECT_TRUE(std::all_of(ten.begin(), ten.end(), [](double v) { return v == 0.0; }));
}

}  // namespace
