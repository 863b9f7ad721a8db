// tests/analysis/consultas_resultados_test.cpp: the result getters inf_desp, inf_funu, inf_esfs, inf_Tens and
// AvisoUnFccrit: every order against hand-set arrays, the bad-input paths, the position cache ("A_IM",
// "C_IM", a compaction between calls) and the finite-difference table DDESPS.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/results/resultados.h"
#include "model/model.h"
#include "store/store.h"
#include "tests/analysis/matrices_prueba.h"
#include "tests/support/soporte.h"

namespace {

using analysis::inf_desp;
using analysis::inf_esfs;
using analysis::inf_funu;
using analysis::inf_Tens;

// Creates the array under whichever prefix is in force, so callers select the prefix first. A
// failed ASSERT here returns from this helper only; the calling SetUp goes on.
void pon_doble(std::string_view nombre, std::vector<double> valores) {
    ASSERT_EQ(store::crea<double>(nombre, static_cast<int>(valores.size())), 0);
    std::ranges::copy(valores, store::vista<double>(nombre).begin());
}

// Labels 1 and 3 (2 unused): label 3 is engine row 1 with equations 1..6, label 1 row 2 with the
// reactions 1..6. DE01 = 11..16, DE02 = 21..26; FU01 = 1..6 then the reactions 101..106. NECS 1, NECC 1.
class GettersNudos : public ::testing::Test {
  protected:
    // Members are built in declaration order and destroyed in reverse, so the log files are gone
    // before this object is destroyed.
    prueba::ReinicioMatrices reinicio;  // before the log files
    prueba::Registros registros;
    void SetUp() override {
        // The position caches outlive a single test, so they are cleared here and again in
        // TearDown; a registration left by one test would otherwise be seen by the next.
        analysis::reinicia_caches_resultados();
        prueba::prefijo_motor();
        // Created before the DE and FU arrays so that they lie above it: deleting it later leaves
        // a hole of 1000 doubles below them.
        ASSERT_EQ(store::crea<double>("HUECO", 1000), 0);  // freed later to make a compaction move the rest
        auto& m = model::estado_modelo;
        m.NU = 2;
        m.NUMAX = 3;
        m.NEQ = 6;
        m.NR = 6;
        m.NECS = 1;
        m.NECC = 1;
        ASSERT_EQ(store::crea<std::int32_t>(model::kNudi, 3), 0);
        // Indexed by label - 1 and holding the engine row. Entry 1 is not set here, and the "nudo
        // sin usar" case relies on label 2 being refused.
        const auto nudi = store::vista<std::int32_t>(model::kNudi);
        nudi[0] = 2;
        nudi[2] = 1;
        ASSERT_EQ(store::crea<std::int32_t>(model::kNecu, 2, 6), 0);
        const auto necu = store::vista<std::int32_t>(model::kNecu);
        // Column-major 2 x 6, engine row first: d = 3 sets necu[4] = 3 for row 1 and necu[5] = -3
        // for row 2. A positive entry is an equation number; a negative one is a reaction number,
        // found in FU01 after the NEQ equations, so -3 leads to entry 6 + 3 = 9, which is 103.
        for (int d = 1; d <= 6; ++d) {
            necu[static_cast<std::size_t>(2 * (d - 1))] = d;
            necu[static_cast<std::size_t>(2 * (d - 1) + 1)] = -d;
        }
        // One value per free equation only. The restrained label 1 has no entry here, which is why
        // its displacements must come back as 0.
        pon_doble("DE01", {11, 12, 13, 14, 15, 16});
        pon_doble("DE02", {21, 22, 23, 24, 25, 26});
        pon_doble("FU01", {1, 2, 3, 4, 5, 6, 101, 102, 103, 104, 105, 106});
        pon_doble("FU02", {1, 2, 3, 4, 5, 6, 201, 202, 203, 204, 205, 206});
    }
    void TearDown() override { analysis::reinicia_caches_resultados(); }
};

TEST_F(GettersNudos, Desplazamientos) {
    // Starts at 7 so that the 0 checked below proves the getter wrote it.
    std::int32_t estado = 7;
    std::array<double, 6> u{};
    ASSERT_EQ(inf_desp(3, 1, "DESN", estado, u), 0);
    EXPECT_EQ(estado, 0);
    EXPECT_EQ(u, (std::array<double, 6>{11, 12, 13, 14, 15, 16}));
    ASSERT_EQ(inf_desp(1, 1, "DESN", estado, u), 0);
    EXPECT_EQ(u, (std::array<double, 6>{}));  // restrained
    // A single-component order puts its value in u[0] whatever the component: GY is the fifth, so
    // case 2 reads the fifth value of DE02, 25.
    ASSERT_EQ(inf_desp(3, 2, "GY  ", estado, u), 0);
    EXPECT_EQ(u[0], 25.0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST_F(GettersNudos, FuerzasYReacciones) {
    std::array<std::int32_t, 6> banderas{};
    std::array<double, 6> f{};
    ASSERT_EQ(inf_funu(1, 1, "FUNU", banderas, f), 0);
    EXPECT_EQ(f, (std::array<double, 6>{101, 102, 103, 104, 105, 106}));
    ASSERT_EQ(inf_funu(1, 2, "REAC", banderas, f), 0);
    EXPECT_EQ(banderas, (std::array<std::int32_t, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(f, (std::array<double, 6>{201, 202, 203, 204, 205, 206}));
    // Label 3 has only positive equation numbers, so REAC gives flags and values of 0, not the
    // loads 1..6. MZ below does return the load of equation 6.
    ASSERT_EQ(inf_funu(3, 1, "REAC", banderas, f), 0);
    EXPECT_EQ(banderas, (std::array<std::int32_t, 6>{}));
    EXPECT_EQ(f, (std::array<double, 6>{}));
    ASSERT_EQ(inf_funu(3, 1, "MZ  ", banderas, f), 0);
    EXPECT_EQ(f[0], 6.0);
}

// Bad input: each fails with result 1 and IESTADO 1, except a label above NUMAX given to inf_desp
// (result 0, no value, IESTADO 1).
TEST_F(GettersNudos, EntradasNoValidas) {
    struct Caso {
        const char* id;
        bool desplazamiento;
        std::int32_t nudo, caso;
        const char* orden;
        int resultado;
    };
    // NECS + NECC = 2 cases, so case 3 is the first one out of range. "DESN" is valid for inf_desp
    // and must still be refused by inf_funu.
    const Caso casos[] = {
        {"caso 0", true, 3, 0, "DESN", 1},       {"caso NCAS+1", true, 3, 3, "DESN", 1},
        {"caso 0 f", false, 3, 0, "FUNU", 1},    {"nudo sin usar", true, 2, 1, "DESN", 1},
        {"nudo 0", false, 0, 1, "FUNU", 1},      {"nudo > NUMAX f", false, 4, 1, "FUNU", 1},
        {"orden", true, 3, 1, "DQ  ", 1},        {"orden f", false, 3, 1, "DESN", 1},
        {"nudo > NUMAX", true, 4, 1, "DESN", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Cleared for each case, since the previous one leaves it at 1 and would hide a getter
        // that fails to set it.
        store::estado_general.IESTADO = 0;
        std::int32_t estado = 7;
        std::array<std::int32_t, 6> banderas{};
        // The -1 fill shows that a refused call leaves the caller's array untouched, including the
        // call that returns 0.
        std::array<double, 6> v{-1, -1, -1, -1, -1, -1};
        const int r = c.desplazamiento ? inf_desp(c.nudo, c.caso, c.orden, estado, v)
                                       : inf_funu(c.nudo, c.caso, c.orden, banderas, v);
        EXPECT_EQ(r, c.resultado);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(v[0], -1.0) << "no value";
    }
}

TEST_F(GettersNudos, SinEcuacionesLibres) {
    model::estado_modelo.NEQ = 0;
    ASSERT_EQ(store::BORRA("DE01"), 0);
    ASSERT_EQ(store::BORRA("DE02"), 0);
    std::int32_t estado = 7;
    // Filled with ones so that the zeros expected below must have been written by the call. With
    // NEQ = 0 the deleted DE arrays are not an error, even though label 3 still carries equation
    // numbers.
    std::array<double, 6> u{1, 1, 1, 1, 1, 1};
    ASSERT_EQ(inf_desp(3, 2, "DESN", estado, u), 0);
    EXPECT_EQ(u, (std::array<double, 6>{}));
}

// "A_IM" registers one position; value calls use the cache; a compaction that moves the arrays is seen at
// the next call (a warning in the warnings file, then the right values); "C_IM" drops the registration.
TEST_F(GettersNudos, CacheDePosiciones) {
    std::int32_t estado = 0;
    std::array<double, 6> u{};
    ASSERT_EQ(inf_desp(0, 0, "A_IM", estado, u), 0);
    EXPECT_EQ(store::registro_posiciones.cuenta, 1);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(inf_desp(3, 1, "DX  ", estado, u), 0);
    EXPECT_EQ(u[0], 11.0);
    EXPECT_TRUE(registros.avs().empty());
    ASSERT_EQ(store::BORRA("HUECO"), 0);
    int antes = 0, despues = 0;
    // The positions are taken before and after the compaction to prove that DE02 moved; without
    // that move the recovery checked below would not be exercised.
    ASSERT_EQ(store::BUSCA("DE02", antes), 0);
    ASSERT_EQ(store::COMPAD(), 0);
    ASSERT_EQ(store::BUSCA("DE02", despues), 0);
    ASSERT_LT(despues, antes) << "the arrays moved";
    // First value call since the move, so the warning names its order, DESN, and not the DX of the
    // earlier calls.
    ASSERT_EQ(inf_desp(3, 2, "DESN", estado, u), 0);
    EXPECT_EQ(u, (std::array<double, 6>{21, 22, 23, 24, 25, 26}));
    std::vector<std::string> avs;
    for (const std::string& l : registros.avs()) avs.emplace_back(store::recorta(l));
    EXPECT_EQ(avs, (std::vector<std::string>{" Movimiento de memoria. Orden: DESN",
                                             " Se recuperan los nuevos índices"}));
    ASSERT_EQ(inf_desp(0, 0, "C_IM", estado, u), 0);
    EXPECT_EQ(store::registro_posiciones.cuenta, 0);
    EXPECT_EQ(inf_desp(0, 0, "C_IM", estado, u), 0) << "nothing registered";
}

TEST_F(GettersNudos, DerivadasPorDiferencias) {
    int variable = 1;
    // This call must come before DE01 is changed: it keeps the 11 that the second call compares
    // with the new 7. The result is old minus new times the factor, (11 - 7) * 0.5 = 2.
    analysis::DDESPS(1, 0.5, variable, 1, 2);
    store::vista<double>("DE01")[0] = 7.0;  // label 3, DX: 11 -> 7
    analysis::DDESPS(2, 0.5, variable, 1, 3);
    const store::PrefijoPrestado programa(analysis::kPrefijoPrograma1, analysis::kPrefijoPrograma2);
    // Six values per label, unused labels included: label 3 starts at (3 - 1) * 6 = 12, and
    // entries 6..11 belong to the unused label 2.
    const auto d = store::vista<const double>(analysis::kDderiv);
    EXPECT_EQ(d[0], 0.0);                  // label 1: restrained
    EXPECT_EQ(d[12], (11.0 - 7.0) * 0.5);  // label 3, DX
    EXPECT_EQ(d[13], 0.0);                 // label 3, DY: unchanged
    EXPECT_EQ(variable, 1);
}

// Three elements: 1 BNAE, 2 BNRE, 3 EPTP (so NMES 12, NMTE 6); ESF(e, k, m) = 100 e + k + 1000 (m - 1),
// TEN likewise; TN01 row r of engine row n = 10 n + r.
class GettersElementos : public ::testing::Test {
  protected:
    prueba::ReinicioMatrices reinicio;  // before the log files
    prueba::Registros registros;
    void SetUp() override {
        analysis::reinicia_caches_resultados();
        prueba::pon_nudos({{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 1, 1, 0}, {4, 0, 1, 0}});
        prueba::pon_grupos({{1, 2, {{1, 2, 1, 1}}, {{0, 0, 1}}},
                            {2, 2, {{2, 3, 1, 1}}, {{0, 0, 1}}, {{0, 0}}},
                            {3, 4, {{1, 2, 3, 4, 1, 1}}}});
        model::estado_modelo.HAYEPTP = 1;
        store::vista<std::int32_t>(model::kIgru)[10] = 1;
        model::estado_modelo.NECS = 2;
        // Needs the nodes and groups set above, and runs before the result arrays are filled by
        // hand.
        analysis::MCID_KVPK();
        ASSERT_EQ(store::estado_general.IESTADO, 0);
        prueba::prefijo_compartido();
        for (const auto& [nombre, columnas] :
             {std::pair{analysis::kEsf, 12}, std::pair{analysis::kTen, 12}}) {
            ASSERT_EQ(store::crea<double>(nombre, 3, columnas, 2), 0);
            // The element index runs fastest, then the column, then the case: e = 2, k = 7, m = 1
            // goes to index (0 * 12 + 6) * 3 + 1 = 19 with the value 207.
            const auto v = store::vista<double>(nombre);
            for (int m = 1; m <= 2; ++m)
                for (int k = 1; k <= columnas; ++k)
                    for (int e = 1; e <= 3; ++e)
                        v[static_cast<std::size_t>(((m - 1) * columnas + k - 1) * 3 + e - 1)] =
                            100 * e + k + 1000 * (m - 1);
        }
        // The nodal stresses go under the engine's prefix, whereas ESF and TEN above are under the
        // shared one. TN02 is the negative of TN01, so a mix-up of cases shows in the sign.
        prueba::prefijo_motor();
        ASSERT_EQ(store::crea<double>("TN01", 10, 4), 0);
        ASSERT_EQ(store::crea<double>("TN02", 10, 4), 0);
        for (int n = 1; n <= 4; ++n)
            for (int r = 1; r <= 10; ++r) {
                store::vista<double>("TN01")[static_cast<std::size_t>((n - 1) * 10 + r - 1)] = 10 * n + r;
                store::vista<double>("TN02")[static_cast<std::size_t>((n - 1) * 10 + r - 1)] = -(10 * n + r);
            }
    }
    void TearDown() override { analysis::reinicia_caches_resultados(); }
};

TEST_F(GettersElementos, OrdenesDeEsfuerzos) {
    struct Caso {
        int e, m;
        const char* orden;
        std::vector<double> valores;
    };
    // Element 1 stores one axial force, and its second end is the same value with the sign
    // changed, hence 101 and -101. Element 2 stores both ends, columns 1..6 and 7..12. Orders are
    // accepted in mixed case, and "Mzj" without its trailing blank; case 2 adds 1000 to each
    // value.
    const Caso casos[] = {
        {1, 1, "ESFE", {101, -101}},
        {1, 1, "ESF2", {-101}},
        {1, 1, "Nj  ", {-101}},
        {1, 1, "DEDN", {102}},
        {1, 1, "TEVM", {101, 102, 103, 104, 105}},
        {2, 1, "MZ2 ", {212}},
        {2, 1, "Mzj", {212}},
        {2, 1, "Ti  ", {204}},
        {2, 2, "ESF1", {1201, 1202, 1203, 1204, 1205, 1206}},
        {2, 1, "EsfJ", {207, 208, 209, 210, 211, 212}},
        {2, 1, "FY2 ", {208}},
        {2, 1, "DEDN", {0}},
        {3, 1, "TVMG", {302, 303, 304, 305}},
        {3, 1, "MZ1 ", {306}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        // The -1 is a count no order returns, so a call that leaves it unset fails the check.
        std::int32_t cuenta = -1;
        std::array<double, 12> v{};
        ASSERT_EQ(inf_esfs(c.e, c.m, c.orden, cuenta, v), 0);
        EXPECT_EQ(cuenta, static_cast<std::int32_t>(c.valores.size()));
        EXPECT_EQ(std::vector<double>(v.begin(), v.begin() + static_cast<long>(c.valores.size())), c.valores);
    }
    std::int32_t cuenta = 0;
    std::array<double, 12> v{};
    // NHC gives the number of cases and ignores the element and case arguments, so 99 and 99 are
    // accepted.
    ASSERT_EQ(inf_esfs(99, 99, "NHC ", cuenta, v), 0);
    EXPECT_EQ(cuenta, 2);
    EXPECT_EQ(inf_esfs(4, 1, "ESFE", cuenta, v), 1);
    EXPECT_EQ(inf_esfs(1, 3, "ESFE", cuenta, v), 1);
    EXPECT_EQ(inf_esfs(1, 1, "XXXX", cuenta, v), 1);
    EXPECT_EQ(store::estado_general.IESTADO, 0) << "inf_esfs leaves the state word";
}

TEST_F(GettersElementos, OrdenesDeTensiones) {
    struct Caso {
        int e, m;
        const char* orden;
        std::vector<double> valores;
    };
    // For bars, an order without an end gives both ends, NMTE = 6 columns apart: SXE9 reads
    // columns 1 and 7, 201 and 207. For the plane element the values come from one row of TN01 or
    // TN02 across its four nodes: TVMN is row 9, so node 2 gives 10 * 2 + 9 = 29.
    const Caso casos[] = {
        {2, 1, "TEN2", {207, 208, 209, 210, 211, 212}},
        {2, 1, "SXE9", {201, 207}},
        {2, 1, "SxE ", {201, 207}},
        {2, 1, "Pa2E", {202, 208}},
        {2, 1, "Pa1E", {203, 209}},
        {2, 1, "TEVM", {204, 210}},
        {2, 1, "TxyE", {0, 0}},
        {2, 2, "TVM2", {1210}},
        {2, 1, "SxJ ", {207}},
        {2, 1, "PXZ1", {202}},
        {3, 1, "TVMN", {19, 29, 39, 49}},
        {3, 2, "SIG1", {-14, -24, -34, -44}},
        {3, 1, "EDN ", {20, 30, 40, 50}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        std::array<double, 12> v{};
        ASSERT_EQ(inf_Tens(c.e, c.m, c.orden, v, "    "), 0);
        EXPECT_EQ(std::vector<double>(v.begin(), v.begin() + static_cast<long>(c.valores.size())), c.valores);
    }
    // every element at once, node-major: the bars' empty node columns give 0
    std::array<double, 12> v{};
    // Three elements for each of four node places fill the 12 entries. The first triple is the
    // first node of elements 1, 2 and 3, that is nodes 1, 2 and 1: 19, 29, 19. The third triple is
    // 0, 0, 39.
    ASSERT_EQ(inf_Tens(1, 1, "TVMN", v, "VECT"), 0);
    EXPECT_EQ(v, (std::array<double, 12>{19, 29, 19, 29, 39, 29, 0, 0, 39, 0, 0, 49}));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    // An element above 3, a case below 1 and an unknown order. Unlike inf_esfs, this getter also
    // sets the state word.
    for (const auto& [e, m, orden] :
         {std::tuple{4, 1, "TENE"}, std::tuple{1, 0, "TENE"}, std::tuple{1, 1, "XYZ "}}) {
        SCOPED_TRACE(orden);
        store::estado_general.IESTADO = 0;
        EXPECT_EQ(inf_Tens(e, m, orden, v, ""), 1);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
    }
    // The TN arrays still exist and element 3 is still a plane element; clearing the flag alone is
    // enough to refuse the order.
    model::estado_modelo.HAYEPTP = 0;
    store::estado_general.IESTADO = 0;
    EXPECT_EQ(inf_Tens(3, 1, "TVMN", v, ""), 1) << "no nodal stresses without plane elements";
}

TEST(AvisoUnFccrit, FactorCriticoConAviso) {
    prueba::ReinicioMatrices reinicio;
    prueba::Registros registros;
    model::estado_no_lineal.fccrit = 2.5;
    double f = 0.0;
    analysis::AvisoUnFccrit(1, f);
    EXPECT_EQ(f, 2.5);
    EXPECT_TRUE(registros.avs().empty());
    // Reset so that the second check cannot pass on the value left by the first call. The factor
    // is delivered in both calls; only the one with 3 adds a warning.
    f = 0.0;
    analysis::AvisoUnFccrit(3, f);
    EXPECT_EQ(f, 2.5);
    EXPECT_FALSE(registros.avs().empty());
}

}  // namespace
