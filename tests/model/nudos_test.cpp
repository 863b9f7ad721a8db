// tests/model/nudos_test.cpp: the node query InfNudos (every order, the whole coordinate table, the
// node range, the missing equation numbers, unknown orders, the caller's prefix, answers after the store
// moves) and the node classification eDefTipoNudo (bar kinds meeting at a node, plane models).
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "tests/model/nudos_prueba.h"

namespace {

using model::estado_modelo;

// A model of three nodes as the query finds it after a load and an equation numbering:
//   NUDI (engine): labels 1..5 with gaps, NUDI = (1, 0, 2, 0, 3)  (NUMAX 5, NU 3)
//   COOR (shared): node i at (i, 10 i, 100 i)
//   NECU (program): node 1 fully restrained, node 2 free, node 3 restrained in DX, DY and GZ
class InfNudos : public prueba::PruebaPorFilas {
  protected:
    // Three prefixes come into play, one for each array: NUDI is made under the engine's, COOR
    // under "####" and NECU under the program's. The last one stays current, so a test that
    // touches NUDI must first call prefijo_motor, while one that deletes NECU can do so directly.
    void SetUp() override {
        prueba::reinicia_todo();
        registros_.emplace();
        estado_modelo.NU = 3;
        estado_modelo.NUMAX = 5;
        prueba::prefijo_motor();
        ASSERT_EQ(store::crea<std::int32_t>(model::kNudi, 5), 0);
        ASSERT_EQ(store::ESCMDE_A(model::kNudi, std::vector<std::int32_t>{1, 0, 2, 0, 3}), 0);
        ASSERT_EQ(store::PONPREF("####", "####"), 0);
        // The store holds tables column by column: the X of the three nodes first, then their Y,
        // then their Z. Node 2 is therefore read at positions 2, 5 and 8 of the list, giving (2,
        // 20, 200).
        ASSERT_EQ(store::crea<double>(model::kCoor, 3, 3), 0);
        ASSERT_EQ(store::ESCMDD_A(model::kCoor, std::vector<double>{1, 2, 3, 10, 20, 30, 100, 200, 300}), 0);
        ASSERT_EQ(store::PONPREF(model::kPrefijoPrograma1, model::kPrefijoPrograma2), 0);
        crea_necu();
    }
    // Must run with the program's prefix current, as SetUp leaves it. A negative number marks a
    // restrained direction: row 3 takes the third value of each column, -7, -8, 7, 8, 9, -9, so
    // DX, DY and GZ are restrained.
    static void crea_necu() {
        ASSERT_EQ(store::crea<std::int32_t>(model::kNecu, 3, 6), 0);
        // column j holds NECU(1..3, j)
        ASSERT_EQ(store::ESCMDE_A(model::kNecu, std::vector<std::int32_t>{-1, 1, -7, -2, 2, -8, -3, 3, 7, -4,
                                                                          4, 8, -5, 5, 9, -6, 6, -9}),
                  0);
    }
    // Asks an order; the integer, real and text answers are kept.
    int pregunta(std::int32_t nudo, std::string_view orden, std::string_view texto = "") {
        // The marks -99 and '?' are values no expected answer contains, so a test can tell an
        // answer that was written from one left untouched, as the failure tests check.
        entero_.fill(-99);
        real_.fill(-99.0);
        texto_.fill('?');
        // The text argument carries input as well as output: "VECT" goes in through it to ask for
        // the whole table. The copy has to follow the fill, or the marks would overwrite it, and
        // it has no bound of its own, so the text may not exceed 12 characters.
        std::copy(texto.begin(), texto.end(), texto_.begin());
        return model::InfNudos(nudo, orden, entero_, real_, texto_);
    }
    // The buffer has no terminating null, so the length must be given; n may not exceed 12.
    [[nodiscard]] std::string texto(std::size_t n) const { return {texto_.data(), n}; }
    std::array<std::int32_t, 6> entero_{};
    std::array<double, 9> real_{};
    std::array<char, 12> texto_{};
    std::optional<prueba::Registros> registros_;
};

TEST_F(InfNudos, CadaOrden) {
    struct Caso {
        const char* id;
        std::int32_t nudo;
        const char* orden;
        std::vector<std::int32_t> entero;  // expected leading integers (empty: not looked at)
        std::vector<double> real;          // expected leading reals
    };
    // NUDI takes a label, the other orders an internal number from 1 to NU. Label 5 is thus valid
    // with only 3 nodes and answers 3, and an unused label such as 4 answers 0 without failing.
    // "CX  " and "CY" show that an order may come with or without trailing blanks.
    const Caso casos[] = {
        {"TIPN without the table: 1", 2, "TIPN", {1}, {}},
        {"NUDI of a used label", 3, "NUDI", {2}, {}},
        {"NUDI of a label between used ones", 4, "NUDI", {0}, {}},
        {"NUDI of the highest label, above NU", 5, "NUDI", {3}, {}},
        {"COOR", 2, "COOR", {}, {2, 20, 200}},
        {"CX", 3, "CX  ", {}, {3}},
        {"CY", 3, "CY", {}, {30}},
        {"CZ", 1, "CZ  ", {}, {100}},
        {"GDLN", 3, "GDLN", {-7, -8, 7, 8, 9, -9}, {}},
        {"REST fully restrained", 1, "REST", {1, 1, 1, 1, 1, 1}, {}},
        {"REST free", 2, "REST", {0, 0, 0, 0, 0, 0}, {}},
        {"REST DX DY GZ", 3, "REST", {1, 1, 0, 0, 0, 1}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(pregunta(c.nudo, c.orden), 0);
        // Only as many leading values as the case lists are compared; with an empty list both
        // sides are empty and the check says nothing about the integers.
        EXPECT_EQ(std::vector<std::int32_t>(entero_.begin(),
                                            entero_.begin() + static_cast<std::ptrdiff_t>(c.entero.size())),
                  c.entero);
        EXPECT_EQ(
            std::vector<double>(real_.begin(), real_.begin() + static_cast<std::ptrdiff_t>(c.real.size())),
            c.real);
    }
}

TEST_F(InfNudos, TablaCompletaTiposYNombresDeRestricciones) {
    // With "VECT" the node number does not select a row: all 9 reals come back in the store's
    // column order, which is why real_ has room for 3 x 3.
    ASSERT_EQ(pregunta(1, "COOR", "VECT"), 0);
    EXPECT_EQ(std::vector<double>(real_.begin(), real_.end()),
              (std::vector<double>{1, 2, 3, 10, 20, 30, 100, 200, 300}));

    // Once a table exists its entry is answered as it stands, including 0 for node 1; the answer 1
    // seen in CadaOrden belongs to the case without a table.
    estado_modelo.TIPN = {0, 12, 2};
    for (std::int32_t n = 1; n <= 3; ++n) {
        ASSERT_EQ(pregunta(n, "TIPN"), 0);
        EXPECT_EQ(entero_[0], (std::array<std::int32_t, 3>{0, 12, 2})[static_cast<std::size_t>(n - 1)]);
    }

    // Each restrained direction adds its two-letter name, packed to the left without gaps, and
    // blanks fill the 12 characters. Node 3 gives DX, DY and GZ in 6 characters plus 6 blanks.
    const struct {
        std::int32_t nudo;
        const char* nombres;
    } resc[] = {{3, "DXDYGZ      "}, {1, "DXDYDZGXGYGZ"}, {2, "            "}};
    for (const auto& r : resc) {
        ASSERT_EQ(pregunta(r.nudo, "RESC"), 0);
        EXPECT_EQ(texto(12), r.nombres);
    }
}

TEST_F(InfNudos, NudoFueraDeRangoUOrdenDesconocida) {
    struct Caso {
        const char* id;
        std::int32_t nudo;
        const char* orden;
        const char* linea;  // second line shown
    };
    // The upper limit depends on the order: NU = 3 for COOR and TIPN, NUMAX = 5 for NUDI. So 5 is
    // refused by TIPN although NUDI accepts it, and NUDI first fails at 6.
    const Caso casos[] = {
        {"node 0", 0, "COOR", "Orden: COOR, nudo     0 no válido"},
        {"node NU + 1", 4, "COOR", "Orden: COOR, nudo     4 no válido"},
        {"label NUMAX + 1", 6, "NUDI", "Orden: NUDI, nudo     6 no válido"},
        {"a label is no internal number for TIPN", 5, "TIPN", "Orden: TIPN, nudo     5 no válido"},
        {"unknown order", 1, "XXXX", "Orden: XXXX no válida"},
        {"orders are case-sensitive", 1, "coor", "Orden: coor no válida"},
        {"CX on the order of a node out of range", -1, "CX  ", "Orden: CX  , nudo    -1 no válido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        EXPECT_EQ(pregunta(c.nudo, c.orden), 1);
        EXPECT_EQ(real_[0], -99.0);
        const std::vector<std::string> avs = registros_->avs();
        const int p = prueba::posicion_linea(avs, "En Informacion de nudos");
        // posicion_linea gives -1 for a missing heading, and p + 1 would then be 0; without this
        // check a detail line standing first in the log would pass the next one.
        EXPECT_GE(p, 0);
        EXPECT_EQ(prueba::posicion_linea(avs, c.linea), p + 1);
        EXPECT_GT(prueba::posicion_linea(avs, "En Información de nudos (einf_nudos)"), p + 1);
    }
}

TEST_F(InfNudos, SinNumerosDeEcuacionFallanLasOrdenesQueLosLeen) {
    // The deletion acts on the current prefix, which is still the program's from SetUp.
    ASSERT_EQ(store::BORRA(model::kNecu), 0);
    for (const char* orden : {"REST", "GDLN", "RESC"}) {
        SCOPED_TRACE(orden);
        EXPECT_EQ(pregunta(1, orden), 1);
        EXPECT_EQ(entero_[0], -99);
        // These messages are looked for in the errors log, unlike those of a bad node or order,
        // which are read from avs().
        const std::vector<std::string> err = registros_->err();
        EXPECT_TRUE(prueba::contiene(err, " ** ERROR ** en InfNudos"));
        EXPECT_TRUE(
            prueba::contiene(err, "    Orden *" + std::string(orden) + "* no válida. No existe NECU"));
    }
    // the orders that do not read NECU are answered
    EXPECT_EQ(pregunta(2, "COOR"), 0);
    EXPECT_EQ(real_[1], 20.0);
}

TEST_F(InfNudos, SinNUDIFalla) {
    // NUDI belongs to the engine's prefix, so that one must be current for the deletion to find
    // it. The query then fails even for COOR, an order that takes an internal number and no label.
    prueba::prefijo_motor();
    ASSERT_EQ(store::BORRA(model::kNudi), 0);
    EXPECT_EQ(pregunta(1, "COOR"), 1);
    EXPECT_TRUE(prueba::contiene(registros_->avs(), "** ERROR (150). No existe NUDI"));
}

TEST_F(InfNudos, RestableceElPrefijoDelLlamador) {
    // The calls cover two successes, an unknown order and a node out of range, since the prefix
    // has to come back on the error exits too. None of the arrays is stored under "Abcd1234", so
    // the query can only answer by changing prefix itself.
    const struct {
        std::int32_t nudo;
        const char* orden;
        int resultado;
    } llamadas[] = {{1, "COOR", 0}, {1, "XXXX", 1}, {9, "REST", 1}, {5, "NUDI", 0}};
    for (const auto& l : llamadas) {
        SCOPED_TRACE(l.orden);
        ASSERT_EQ(store::PONPREF("Abcd", "1234"), 0);
        EXPECT_EQ(pregunta(l.nudo, l.orden), l.resultado);
        EXPECT_EQ(prueba::prefijo_actual(), "Abcd1234");
    }
}

TEST_F(InfNudos, RespondeTrasMoverseLasMatrices) {
    // A hole below the arrays: the compaction moves them; every call looks them up again.
    ASSERT_EQ(pregunta(3, "COOR"), 0);
    prueba::prefijo_motor();
    // enteros_de returns a copy, not a view into the store, so the values outlive the deletion and
    // can be written back to the new array.
    const std::vector<std::int32_t> nudi = prueba::enteros_de(model::kNudi);
    ASSERT_EQ(store::BORRA(model::kNudi), 0);
    ASSERT_EQ(store::crea<std::int32_t>(model::kNudi, 5), 0);
    ASSERT_EQ(store::ESCMDE_A(model::kNudi, nudi), 0);
    ASSERT_EQ(store::COMPAD(), 0);
    ASSERT_EQ(pregunta(3, "COOR"), 0);
    EXPECT_EQ(std::vector<double>(real_.begin(), real_.begin() + 3), (std::vector<double>{3, 30, 300}));
    ASSERT_EQ(pregunta(5, "NUDI"), 0);
    EXPECT_EQ(entero_[0], 3);
}

// ---------------------------------------------------------------------------------------------------
// Node types

constexpr store::Nombre kInfe{"INFE"};  // the program's element table (made by the data conversion)

// Element groups as the element query finds them: IGRU (engine) and the shared INFE with the nodes of
// every element.
struct Grupo {
    // In these tests class 1 is a pin-jointed bar, 2 a rigid-jointed bar and 3 a plane element,
    // whose subclass tells plane stress (1) from plane strain (2).
    std::int32_t clase, subclase, nudos_por_elemento;
    std::vector<std::array<std::int32_t, 2>> elementos;  // first two nodes of each element
};

// Builds IGRU and INFE from the list, which may not be empty because the first group is read to
// size INFE. NU and NUMAX are made equal, so there are no label gaps. The engine's prefix is
// current on return, and the caller relies on that to create NUDI.
void crea_grupos(std::int32_t nu, const std::vector<Grupo>& grupos) {
    estado_modelo.NU = nu;
    estado_modelo.NUMAX = nu;
    std::int32_t ne = 0;
    std::vector<std::int32_t> igru;
    for (const Grupo& g : grupos) {
        // Each group fills one column of four values in this order: class, number of elements,
        // subclass, nodes per element. The group articuladas gives 1, 2, 0, 2.
        igru.insert(igru.end(), {g.clase, static_cast<std::int32_t>(g.elementos.size()), g.subclase,
                                 g.nudos_por_elemento});
        ne += static_cast<std::int32_t>(g.elementos.size());
    }
    estado_modelo.NE = ne;
    estado_modelo.NGE = static_cast<std::int32_t>(grupos.size());
    prueba::prefijo_motor();
    ASSERT_EQ(store::crea<std::int32_t>(model::kIgru, 4, static_cast<int>(grupos.size())), 0);
    ASSERT_EQ(store::ESCMDE_A(model::kIgru, igru), 0);
    // The number of node columns follows the first group alone: 4 when a four-node plane group
    // leads, 2 when bars do, even if a plane group comes later.
    const std::int32_t nne = grupos[0].clase == 3 ? grupos[0].nudos_por_elemento : 2;
    std::vector<std::int32_t> infe(static_cast<std::size_t>(ne * (nne + 4)), 0);
    std::int32_t e = 0;
    for (const Grupo& g : grupos)
        for (const auto& nudos : g.elementos) {
            // Elements are numbered on through all the groups, one row each, with the first nodes
            // in column 1 and the second in column 2. With 4 bars in all, the third (3-4) has e =
            // 2 and writes 3 at index 2 and 4 at index 4 + 2 = 6. The other columns stay 0.
            infe[static_cast<std::size_t>(e)] = nudos[0];
            infe[static_cast<std::size_t>(ne + e)] = nudos[1];
            ++e;
        }
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    ASSERT_EQ(store::crea<std::int32_t>(kInfe, ne, nne + 4), 0);
    ASSERT_EQ(store::ESCMDE_A(kInfe, infe), 0);
    prueba::prefijo_motor();
}

TEST(eDefTipoNudo, TiposPorLasBarrasQueConcurren) {
    struct Caso {
        const char* id;
        std::int32_t nu;
        std::vector<Grupo> grupos;
        std::vector<std::int32_t> tipn;
    };
    // Together the two groups form the chain 1-2-3 pinned and 3-4-5 rigid. Only node 3 meets both
    // kinds and gets 12, whichever group comes first; node 6 touches no bar and gets 0.
    const Grupo articuladas{1, 0, 2, {{1, 2}, {2, 3}}};
    const Grupo rigidas{2, 0, 2, {{3, 4}, {5, 4}}};
    const std::vector<Caso> casos = {
        {"pin-jointed then rigid-jointed; node 6 without bars",
         6,
         {articuladas, rigidas},
         {1, 1, 12, 2, 2, 0}},
        {"rigid-jointed then pin-jointed", 6, {rigidas, articuladas}, {1, 1, 12, 2, 2, 0}},
        {"one kind only", 3, {articuladas}, {1, 1, 1}},
        {"a bar between a node and itself", 2, {{2, 0, 2, {{1, 1}}}}, {2, 0}},
        {"plane stress first: every node 3", 5, {{3, 1, 4, {{1, 2}}}, rigidas}, {3, 3, 3, 3, 3}},
        {"plane strain first: every node 4", 4, {{3, 2, 4, {{1, 2}}}}, {4, 4, 4, 4}},
        {"bars then a plane group: plane elements count for nothing",
         4,
         {articuladas, {3, 1, 4, {{3, 4}}}},
         {1, 1, 1, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        crea_grupos(c.nu, c.grupos);
        estado_modelo.TIPN = {7};  // a table of another length is made again
        model::eDefTipoNudo();
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        // The whole vector is compared, so its length must also have become NU. With a plane group
        // first every node takes the plane type, even those only bars reach; with bars first, node
        // 4, touched only by the plane element, stays 0.
        EXPECT_EQ(estado_modelo.TIPN, c.tipn);
        // the query answers what the classification found
        std::array<std::int32_t, 6> entero{};
        std::array<double, 1> real{};
        std::array<char, 12> texto{};
        // The query refuses to answer without NUDI, so the array has to exist, though no values
        // are written to it here: TIPN takes the internal number.
        ASSERT_EQ(store::crea<std::int32_t>(model::kNudi, c.nu), 0);
        ASSERT_EQ(store::PONPREF("####", "####"), 0);
        ASSERT_EQ(store::crea<double>(model::kCoor, c.nu, 3), 0);
        ASSERT_EQ(model::InfNudos(c.nu, "TIPN", entero, real, texto), 0);
        EXPECT_EQ(entero[0], c.tipn.back());
    }
}

}  // namespace
