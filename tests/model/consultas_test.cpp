// tests/model/consultas_test.cpp: the model-size and group query inf_pc_a (sizes, the group of an
// element, kinds, counts per kind, refused orders and kinds, no group table) and the element query
// Inf_elems (every order on a mixed model, set, material and design property named directly, the
// whole-model forms, the two writing orders, missing arrays and numbers out of range).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "tests/model/nudos_prueba.h"

namespace {

using model::estado_modelo;

// ASSERT_EQ needs a function returning void, and its failure leaves only this helper: the calling
// test goes on with whatever prefix was in force.
void prefijo_programa() { ASSERT_EQ(store::PONPREF(model::kPrefijoPrograma1, model::kPrefijoPrograma2), 0); }
void prefijo_compartido() { ASSERT_EQ(store::PONPREF("####", "####"), 0); }

// IGRU under the engine's prefix, one column per group (kind, count, sub-kind, nodes per element), with
// room for more groups than NGE as the model data reader makes it.
void crea_igru(const std::vector<std::array<std::int32_t, 4>>& grupos) {
    // The engine's prefix stays in force on return, so a test that needs another one must select
    // it after this call.
    prueba::prefijo_motor();
    // Stored by columns, so group g (from 0) takes the four values from 4 * g on; the extra column
    // starts as zeros.
    std::vector<std::int32_t> igru(4 * (grupos.size() + 1), 0);
    for (std::size_t g = 0; g < grupos.size(); ++g)
        std::copy(grupos[g].begin(), grupos[g].end(), igru.begin() + static_cast<std::ptrdiff_t>(4 * g));
    // Were it read, the groups of 10, 5 and 20 elements in GrupoDeCadaElemento would be followed
    // by a fourth, and element 36 would be answered instead of refused.
    igru[4 * grupos.size()] = 9;  // a column beyond NGE that must never be read
    igru[4 * grupos.size() + 1] = 100;
    // Lets one test change its groups by calling this again, as GrupoDeCadaElemento and
    // OrdenesRechazadas do.
    if (store::EXISTE_B(model::kIgru)) {
        ASSERT_EQ(store::BORRA(model::kIgru), 0);
    }
    ASSERT_EQ(store::crea<std::int32_t>(model::kIgru, 4, static_cast<int>(grupos.size() + 1)), 0);
    ASSERT_EQ(store::ESCMDE_A(model::kIgru, igru), 0);
    // One less than the columns of the array: the queries must take the number of groups from here
    // and not from the shape of IGRU.
    estado_modelo.NGE = static_cast<std::int32_t>(grupos.size());
}

// ---------------------------------------------------------------------------------------------------
// inf_pc_a

class InfPcA : public ::testing::Test {
  protected:
    // The log capture is an optional so that it is built here, after the reset, and not together
    // with the fixture object.
    void SetUp() override {
        prueba::reinicia_todo();
        registros_.emplace();
    }
    // Asks an order; the answers are kept (entero_ starts at -99 to see it unwritten).
    int pregunta(std::int32_t elemento, std::string_view orden) {
        // Markers that differ from the 0, 0.0 and blanks of a normal answer, so a test can tell an
        // answer of zero from one left unwritten.
        entero_ = -99;
        real_ = -1.0;
        texto_ = "????";
        return model::inf_pc_a(elemento, orden, entero_, real_, texto_);
    }
    std::int32_t entero_ = 0;
    double real_ = 0.0;
    store::Texto<4> texto_;
    std::optional<prueba::Registros> registros_;
};

// A size order writes all three answers: the number, and 0.0 and blanks over the markers of the
// other two.
TEST_F(InfPcA, TamanosDelModelo) {
    auto& m = estado_modelo;
    // The sizes 11 to 17, 8 and 22 differ from one another, so an order wired to the wrong field
    // shows.
    m.NU = 11, m.NE = 12, m.NEQ = 13, m.NR = 14, m.NNR = 15, m.NPM = 16, m.NIM = 8, m.NPG = 17;
    m.NIP = 22, m.NECS = 3, m.NECC = 2, m.NECE = 1;
    crea_igru({{1, 12, 0, 2}});
    // NGE is 1 from the single group made above, and NHC is the sum of the three kinds of load
    // case, 3 + 2 + 1 = 6.
    const struct {
        const char* orden;
        std::int32_t valor;
    } casos[] = {{"NU  ", 11}, {"NE  ", 12}, {"NGE ", 1},  {"NEQ ", 13}, {"NR  ", 14},
                 {"NNR ", 15}, {"NDIM", 3},  {"NPM ", 16}, {"NIM ", 8},  {"NPG ", 17},
                 {"NIP ", 22}, {"NGDL", 6},  {"NHC ", 6}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.orden);
        ASSERT_EQ(pregunta(4, c.orden), 0);
        EXPECT_EQ(entero_, c.valor);
        EXPECT_EQ(real_, 0.0);
        EXPECT_EQ(texto_.vista(), "    ");
    }
    m.NDIM = 2;  // "NDIM" is the constant 3 whatever the block holds
    ASSERT_EQ(pregunta(1, "NDIM"), 0);
    EXPECT_EQ(entero_, 3);
}

TEST_F(InfPcA, GrupoDeCadaElemento) {
    // Counts 10, 5 and 20 give the ranges 1 to 10, 11 to 15 and 16 to 35, and the table asks both
    // ends of each. There is no lower limit: 0 and -4 answer group 1.
    crea_igru({{1, 10, 0, 2}, {2, 5, 0, 2}, {3, 20, 1, 4}});
    const struct {
        std::int32_t elemento, grupo;
    } casos[] = {{1, 1}, {10, 1}, {11, 2}, {15, 2}, {16, 3}, {35, 3}, {0, 1}, {-4, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.elemento);
        ASSERT_EQ(pregunta(c.elemento, "KGRU"), 0);
        EXPECT_EQ(entero_, c.grupo);
    }
    // beyond the last group (the column past NGE is not a group)
    EXPECT_EQ(pregunta(36, "KGRU"), 1);
    EXPECT_EQ(entero_, -99);
    // A single group of kind 2 separates the two meanings: KGRU answers the position of the group,
    // 1, and not its kind.
    crea_igru({{2, 7, 0, 2}});
    ASSERT_EQ(pregunta(7, "KGRU"), 0);
    EXPECT_EQ(entero_, 1);
    EXPECT_EQ(pregunta(8, "KGRU"), 1);
}

TEST_F(InfPcA, ClaseYCuentasPorGrupo) {
    // One element per group, so element and group numbers agree. The last two groups share kind 3
    // and differ in the sub-kind, which decides between EPTP and EPDP, and in the nodes, which NNE
    // takes from the fourth value.
    crea_igru({{1, 1, 0, 2}, {2, 1, 0, 2}, {3, 1, 1, 8}, {3, 1, 2, 4}});
    const struct {
        std::int32_t elemento;
        std::int32_t clase;
        const char* palabra;
        std::int32_t nne, nesf, nten, nie;
    } casos[] = {{1, 1, "BNAE", 2, 2, 6, 6},
                 {2, 2, "BNRE", 2, 12, 6, 6},
                 {3, 3, "EPTP", 8, 5, 9, 12},
                 {4, 3, "EPDP", 4, 5, 9, 8}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.palabra);
        ASSERT_EQ(pregunta(c.elemento, "T_EL"), 0);
        EXPECT_EQ(entero_, c.clase);
        EXPECT_EQ(texto_.vista(), c.palabra);
        ASSERT_EQ(pregunta(c.elemento, "NNE "), 0);
        EXPECT_EQ(entero_, c.nne);
        ASSERT_EQ(pregunta(c.elemento, "NESF"), 0);
        EXPECT_EQ(entero_, c.nesf);
        ASSERT_EQ(pregunta(c.elemento, "NTEN"), 0);
        EXPECT_EQ(entero_, c.nten);
        ASSERT_EQ(pregunta(c.elemento, "NIE "), 0);
        EXPECT_EQ(entero_, c.nie);
    }
}

TEST_F(InfPcA, ValoresPorElementoSegunLasClasesPresentes) {
    // The answers follow an order of precedence and not the larger value: rigid-jointed bars come
    // first, then plane elements, then pin-jointed bars. Row 1 shows it, with NMTE 6 although
    // plane stress alone would call for 9.
    const struct {
        const char* id;
        std::int32_t bna, bnr, eptp, epdp;
        std::int32_t nmes, nmte;  // -99: not written
    } casos[] = {{"rigid-jointed and plane", 0, 1, 1, 0, 12, 6},
                 {"plane strain only", 0, 0, 0, 1, 5, 9},
                 {"plane stress and pin-jointed", 1, 0, 1, 0, 5, 9},
                 {"pin-jointed only", 1, 0, 0, 0, 2, 6},
                 {"no elements", 0, 0, 0, 0, -99, -99}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        // The flags are set directly and no IGRU is made, so these two orders must answer without
        // a group table.
        estado_modelo.HAYBNAE = c.bna, estado_modelo.HAYBNRE = c.bnr;
        estado_modelo.HAYEPTP = c.eptp, estado_modelo.HAYEPDP = c.epdp;
        // With no kind present the query still succeeds and leaves the marker, so a caller cannot
        // tell that case by the result.
        ASSERT_EQ(pregunta(1, "NMES"), 0);
        EXPECT_EQ(entero_, c.nmes);
        ASSERT_EQ(pregunta(1, "NMTE"), 0);
        EXPECT_EQ(entero_, c.nmte);
    }
}

TEST_F(InfPcA, OrdenesRechazadas) {
    estado_modelo.NU = 5;
    // no IGRU: the size orders answer, the group orders fail
    ASSERT_EQ(pregunta(1, "NU  "), 0);
    EXPECT_EQ(entero_, 5);
    // The same call that answered NU fails here, and the integer must stay unwritten so that no
    // stale group is taken for an answer.
    for (const char* orden : {"KGRU", "T_EL", "NNE ", "NESF", "NTEN", "NIE "}) {
        SCOPED_TRACE(orden);
        EXPECT_EQ(pregunta(1, orden), 1);
        EXPECT_EQ(entero_, -99);
    }
    EXPECT_TRUE(prueba::contiene(registros_->err(), "No existe IGRU"));
    // unknown orders, among them the lower-case form of a valid one
    for (const char* orden : {"nu  ", "Nu  ", "XXXX"}) {
        // Orders are compared with case, so "nu  " is as unknown as "XXXX".
        SCOPED_TRACE(orden);
        EXPECT_EQ(pregunta(1, orden), 1);
        EXPECT_EQ(entero_, -99);
    }
    EXPECT_TRUE(prueba::contiene(registros_->err(), "Orden *nu  * no valida"));
    // a bad kind and a bad plane sub-kind
    crea_igru({{7, 1, 0, 2}, {3, 1, 5, 4}});
    // Element 1 is in the group of kind 7, which none of these orders knows. The sub-kind is a
    // separate check, made on element 2, whose kind 3 is valid.
    for (const char* orden : {"T_EL", "NNE ", "NESF", "NTEN"}) {
        SCOPED_TRACE(orden);
        EXPECT_EQ(pregunta(1, orden), 1);
    }
    EXPECT_TRUE(prueba::contiene(registros_->err(), "Elemento * 7 * no valido"));
    for (const char* orden : {"T_EL", "NESF", "NTEN"}) {
        SCOPED_TRACE(orden);
        EXPECT_EQ(pregunta(2, orden), 1);
    }
    EXPECT_TRUE(prueba::contiene(registros_->err(), "S-Elemento * 5 * no valido"));
    // the obsolete order answers nothing and succeeds
    EXPECT_EQ(pregunta(1, "NUDS"), 0);
    EXPECT_EQ(entero_, -99);
}

TEST_F(InfPcA, DevuelveElPrefijoDelLlamador) {
    crea_igru({{1, 2, 0, 2}});
    // Has to follow crea_igru, which leaves the engine's prefix selected. The query must find IGRU
    // under that prefix and still hand back this one.
    prefijo_programa();
    ASSERT_EQ(pregunta(2, "T_EL"), 0);
    // A refused order leaves by another path, and the prefix is read only after it, so both ways
    // out are covered.
    EXPECT_EQ(pregunta(2, "xxxx"), 1);
    std::array<char, 4> a{}, b{};
    ASSERT_EQ(store::COGPREF(a, b), 0);
    EXPECT_EQ(std::string(a.data(), 4) + std::string(b.data(), 4), "Pontrek ");
}

// ---------------------------------------------------------------------------------------------------
// Inf_elems

// A mixed model as the queries find it after a load and the data conversion:
//   group 1: three rigid-jointed bars; group 2: two plane-strain elements of 4 nodes; INFE has
//   4 + 4 columns (the largest nodes per element), bars leave columns 3 and 4 at 0.
//   element: nodes | material, set, local-axes datum, design datum
//     1: 1 2 0 0 | 1 1 0 1     2: 2 3 0 0 | 2 2 5 2     3: 3 4 0 0 | 1 3 0 3
//     4: 1 2 5 6 | 2 2 0 9     5: 2 3 6 7 | 1 1 0 0
//   PROE(k, c) = 100 k + c but set 2 has A = 4, Iy = 16; PROM(k, c) = 1000 k + c.
//   NPD 2, INPD = (3, 1): design property 1 uses set 3, design property 2 set 1; set 2 has none.
class InfElems : public prueba::PruebaPorFilas {
  protected:
    // The order matters: arrays are created under the prefix in force, so the engine's come first,
    // then the shared ones and then the program's, which stays selected for the test.
    void SetUp() override {
        prueba::reinicia_todo();
        registros_.emplace();
        auto& m = estado_modelo;
        m.NU = 7, m.NE = 5, m.NPM = 2, m.NIM = 8, m.NPG = 3, m.NIP = 22, m.HAYBNRE = 1, m.HAYEPDP = 1;
        crea_igru({{2, 3, 0, 2}, {3, 2, 2, 4}});
        prueba::prefijo_motor();
        // Three rows by two columns, filled by columns: set 2 has HEB in the first, answered by
        // GAMA, and HEB100 in the second, answered by PERF.
        crea_textos<8>(model::kEpre, 3, {"IPE", "HEB", "UPN", "IPE200", "HEB100", "UPN80"});
        ASSERT_EQ(store::crea<std::int32_t>(model::kIe01, 10, 6), 0);
        prefijo_compartido();
        // Filled by columns of five: the first twenty values are the nodes, then come the
        // materials 1 2 1 2 1, the sets 1 2 3 2 1, the local-axes data and the design data.
        crea_enteros(model::kInfe, 5, 8, {1, 2, 3, 1, 2, 2, 3, 4, 2, 3, 0, 0, 0, 5, 6, 0, 0, 0, 6, 7,
                                          1, 2, 1, 2, 1, 1, 2, 3, 2, 1, 0, 5, 0, 0, 0, 1, 2, 3, 9, 0});
        // Six digits per bar end, one per degree of freedom: 100101 has its ones in places 1, 4
        // and 6, which LIBI answers as "146".
        crea_enteros(model::kLibe, 5, 2, {100101, 0, 0, 111111, 0, 0, 0, 0, 0, 0});
        crea_dobles(model::kCkvp, 5, 3, {0, 1.5, 0, 0, 0, 0, 2.5, 0, 0, 0, 0, 3.5, 0, 0, 0});
        crea_dobles(model::kLong, 5, 1, {5, 3, 4, 12.5, 1});
        std::vector<double> proe(66), prom(16);
        // The value tells its own set and column, so a wrong index shows at once: set 3, column 7
        // is element 6 * 3 + 2 = 20 and holds 307.
        for (int c = 1; c <= 22; ++c)
            for (int k = 1; k <= 3; ++k) proe[static_cast<std::size_t>((c - 1) * 3 + k - 1)] = 100 * k + c;
        // Elements 1 and 13 are columns 1 and 5 of set 2; with 4 and 16 there the radius ry of
        // element 2 is exactly sqrt(16 / 4) = 2.
        proe[1] = 4, proe[4 * 3 + 1] = 16;
        for (int c = 1; c <= 8; ++c)
            for (int k = 1; k <= 2; ++k) prom[static_cast<std::size_t>((c - 1) * 2 + k - 1)] = 1000 * k + c;
        crea_dobles(model::kProe, 3, 22, proe);
        crea_dobles(model::kProm, 2, 8, prom);
        crea_textos<12>(model::kMats, 2, {"ACERO", "HORMIGON", "S275JR", "HA-25"});
        prefijo_programa();
        ASSERT_EQ(store::crea<std::int32_t>(model::kNpd, 1), 0);
        ASSERT_EQ(store::ESCMDE(model::kNpd, 2), 0);
        // Element 1 has set 1, which is the second entry, so its design property is 2; the arrays
        // by design property below are then read at their second row.
        crea_enteros(model::kInpd, 2, 1, {3, 1});
        crea_textos<4>(model::kTipp, 2, {"DTDS", "ZETA"});
        // Three rows for the three bars: element 3 answers 9, and element 4, a plane element,
        // answers 0.
        crea_enteros(model::kICard, 3, 1, {7, 8, 9});
        // One entry per element, unlike DTOR, EPER and BPER, which have one per design property.
        crea_enteros(model::kNtor, 5, 1, {4, 0, 6, 0, 0});
        crea_dobles(model::kDtor, 2, 1, {20, 16});
        crea_dobles(model::kEper, 2, 1, {8, 6});
        crea_dobles(model::kBper, 2, 1, {150, 100});
    }
    // Static because the lambdas of LasRespuestasSiguenAlModelo call it without capturing the
    // fixture. The values must come by columns, nf * nc of them, and the array goes to the prefix
    // in force.
    static void crea_enteros(std::string_view nombre, int nf, int nc, const std::vector<std::int32_t>& v) {
        ASSERT_EQ(store::crea<std::int32_t>(nombre, nf, nc), 0);
        ASSERT_EQ(store::ESCMDE_A(nombre, v), 0);
    }
    static void crea_dobles(std::string_view nombre, int nf, int nc, const std::vector<double>& v) {
        ASSERT_EQ(store::crea<double>(nombre, nf, nc), 0);
        ASSERT_EQ(store::ESCMDD_A(nombre, v), 0);
    }
    template <std::size_t N>
    static void crea_textos(std::string_view nombre, int nf, const std::vector<std::string_view>& v) {
        // The columns come from the length of the list, which must be a multiple of nf: six texts
        // in three rows make two columns.
        ASSERT_EQ(store::crea<store::Texto<N>>(nombre, nf, static_cast<int>(v.size()) / nf), 0);
        std::vector<store::Texto<N>> t(v.begin(), v.end());
        ASSERT_EQ(store::ESCMDA(nombre, std::span<const store::Texto<N>>(t)), 0);
    }
    // Selects the prefix itself and leaves it selected, so code that goes on to touch shared
    // arrays must choose their prefix again.
    static void borra(std::string_view nombre, bool motor = false) {
        if (motor) {
            prueba::prefijo_motor();
        } else {
            prefijo_programa();
        }
        ASSERT_EQ(store::BORRA(nombre), 0);
    }
    // Asks an order (texto "VECT" for the whole-model forms); the answers are kept.
    int pregunta(int elemento, std::string_view orden, std::string_view palabra = "") {
        // The buffers are larger than the longest answer asked here, 22 reals or the 20 nodes of
        // the whole model, and are refilled for each question so that no earlier answer survives.
        entero_.assign(64, -99);
        real_.assign(32, -1.0);
        texto_.assign(8, store::Texto<4>{"????"});
        // The first text is input as well as output: "VECT" there asks for the whole model, and
        // any other content, such as the marker, for a single element.
        if (!palabra.empty()) texto_[0] = palabra;
        return model::Inf_elems(elemento, orden, entero_, real_, texto_);
    }
    // Texts come back in words of four characters with their blanks, so the joined string has a
    // multiple of four characters and the expected ones are padded to match.
    [[nodiscard]] std::string palabras(std::size_t n) const {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += texto_[i].vista();
        return s;
    }
    std::vector<std::int32_t> entero_;
    std::vector<double> real_;
    std::vector<store::Texto<4>> texto_;
    std::optional<prueba::Registros> registros_;
};

TEST_F(InfElems, OrdenesEnteras) {
    // A negative number names a set, material or design property directly. KPD for -5 gives back 5
    // although only two design properties exist, while KGKD for -2 looks up design property 2 and
    // finds set 1. NNE is 4 even for a bar, as it is the number of node columns in INFE.
    const struct {
        int elemento;
        const char* orden;
        std::vector<std::int32_t> valores;
    } casos[] = {
        {3, "TIPA", {2}},          {4, "TIPA", {3}},          {1, "NNE ", {4}},         {1, "NNEx", {4}},
        {2, "NUDS", {2, 3, 0, 0}}, {5, "NUDS", {2, 3, 6, 7}}, {1, "LIBE", {100101, 0}}, {3, "NE  ", {5}},
        {3, "KGRU", {1}},          {5, "KGRU", {2}},          {2, "KMAT", {2}},         {3, "KPG ", {3}},
        {1, "KPD ", {2}},          {3, "KDKG", {1}},          {1, "KGKD", {1}},         {2, "IDSL", {5}},
        {4, "INFD", {9}},          {1, "TIPE", {7}},          {3, "TIPE", {9}},         {4, "TIPE", {0}},
        {1, "NTOR", {4}},          {3, "NTOR", {6}},          {-5, "KPD ", {5}},        {-2, "KMAT", {2}},
        {-2, "KGKD", {1}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.orden) + " " + std::to_string(c.elemento));
        ASSERT_EQ(pregunta(c.elemento, c.orden), 0);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        // Only as many integers as the row lists are compared; the rest of the buffer is not
        // looked at.
        EXPECT_EQ(std::vector<std::int32_t>(entero_.begin(),
                                            entero_.begin() + static_cast<std::ptrdiff_t>(c.valores.size())),
                  c.valores);
    }
    // an element whose set no design property uses: the relation warning, and 0 all the same
    ASSERT_EQ(pregunta(2, "KPD "), 0);
    EXPECT_EQ(entero_[0], 0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(prueba::contiene(registros_->avs(), "no válida"));
}

TEST_F(InfElems, OrdenesReales) {
    // Without SIGM the allowable stresses come from the material: column 6 for SIGT and SigP,
    // column 7 for SIGC. The bolt data go through the design property: element 1 has set 1, so
    // design property 2 and DTOR 16, while element 3 has set 3, so design property 1 and BPER 150.
    const struct {
        int elemento;
        const char* orden;
        std::vector<double> valores;
    } casos[] = {
        {2, "CKVP", {1.5, 2.5, 3.5}},
        {4, "LONG", {12.5}},
        {4, "AREA", {12.5}},
        {3, "A   ", {301}},
        {3, "Iyz ", {307}},
        {3, "J   ", {304}},
        {3, "Ix  ", {304}},
        {1, "e   ", {119}},
        {1, "Beta", {122}},
        {2, "ry  ", {2}},
        {3, "rn  ", {std::sqrt(312.0 / 301.0)}},
        {3, "ESPB", {301}},
        {-2, "A   ", {4}},
        {2, "E   ", {2001}},
        {1, "Nu  ", {1003}},
        {1, "SigU", {1006}},
        {1, "SIGT", {1006}},
        {1, "SigP", {1006}},
        {1, "SIGC", {1007}},
        {1, "DTOR", {16}},
        {3, "BPER", {150}},
        {-1, "EPER", {8}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.orden) + " " + std::to_string(c.elemento));
        ASSERT_EQ(pregunta(c.elemento, c.orden), 0);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        for (std::size_t i = 0; i < c.valores.size(); ++i) EXPECT_DOUBLE_EQ(real_[i], c.valores[i]);
    }
    // the whole value lists
    ASSERT_EQ(pregunta(3, "PROE"), 0);
    // For a whole list the integer answer is the number of values, 22 columns for a set and 8 for
    // a material.
    EXPECT_EQ(entero_[0], 22);
    EXPECT_EQ(real_[21], 322);
    ASSERT_EQ(pregunta(-2, "PROM"), 0);
    EXPECT_EQ(entero_[0], 8);
    EXPECT_EQ(real_[7], 2008);
    // with SIGM the set's three allowable stresses
    prefijo_programa();
    // Made after SIGT and SIGC have already been answered from PROM, so the query must notice the
    // new array. It is filled by columns, and set 3 therefore has 3, 6 and 9.
    ASSERT_EQ(store::crea<float>(model::kSigm, 3, 3), 0);
    ASSERT_EQ(store::ESCMDR_A(model::kSigm, std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9}), 0);
    for (const auto& [orden, valor] : {std::pair{"SIGT", 3.0}, {"SIGC", 6.0}, {"SigP", 9.0}}) {
        SCOPED_TRACE(orden);
        ASSERT_EQ(pregunta(3, orden), 0);
        EXPECT_EQ(real_[0], valor);
    }
}

TEST_F(InfElems, OrdenesDeTexto) {
    // TIPP shows the two ways of asking: element 1 reaches design property 2 through its set and
    // answers ZETA, while -1 names design property 1 and answers DTDS.
    const struct {
        int elemento;
        const char* orden;
        std::string texto;
    } casos[] = {
        {1, "TIPA", "BNRE"},         {5, "TIPA", "EPDP"},         {1, "LIBI", "146     "},
        {1, "LIBJ", "        "},     {4, "LIBI", "123456  "},     {1, "TIPP", "ZETA"},
        {-1, "TIPP", "DTDS"},        {3, "GAMA", "UPN         "}, {2, "PERF", "HEB100      "},
        {1, "TIPM", "ACERO       "}, {4, "CALM", "HA-25       "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.orden) + " " + std::to_string(c.elemento));
        ASSERT_EQ(pregunta(c.elemento, c.orden), 0);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        // The length of the expected text fixes how many words are joined, 12 characters being
        // three.
        EXPECT_EQ(palabras(c.texto.size() / 4), c.texto);
    }
}

TEST_F(InfElems, FormasDeTodoElModelo) {
    ASSERT_EQ(pregunta(1, "TIPA", "VECT"), 0);
    EXPECT_EQ(std::vector<std::int32_t>(entero_.begin(), entero_.begin() + 5),
              (std::vector<std::int32_t>{2, 2, 2, 3, 3}));
    EXPECT_EQ(palabras(5), "BNREBNREBNREEPDPEPDP");
    ASSERT_EQ(pregunta(1, "NUDS", "VECT"), 0);
    // The nodes come in the storage order of INFE, by columns and not element by element: those of
    // element 1 are at positions 0, 5, 10 and 15.
    EXPECT_EQ(std::vector<std::int32_t>(entero_.begin(), entero_.begin() + 20),
              (std::vector<std::int32_t>{1, 2, 3, 1, 2, 2, 3, 4, 2, 3, 0, 0, 0, 5, 6, 0, 0, 0, 6, 7}));
    ASSERT_EQ(pregunta(1, "INFD", "VECT"), 0);
    EXPECT_EQ(std::vector<std::int32_t>(entero_.begin(), entero_.begin() + 5),
              (std::vector<std::int32_t>{1, 2, 3, 9, 0}));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST_F(InfElems, OrdenesQueEscriben) {
    // Here the integer buffer is input. The 7 is stored although the model has only two materials,
    // so the order does not check the value against NPM.
    entero_.assign(1, 7);
    ASSERT_EQ(model::Inf_elems(4, "KMES", entero_, real_, texto_), 0);
    // pregunta refills the buffer with markers first, so the 7 read back can only come from the
    // model.
    ASSERT_EQ(pregunta(4, "KMAT"), 0);
    EXPECT_EQ(entero_[0], 7);
    entero_.assign(1, 2);
    // Unlike the check made for KMES, this one looks at two places: the material in INFE, read
    // back by KMAT, and the copy in IE01.
    ASSERT_EQ(model::Inf_elems(3, "EMAT", entero_, real_, texto_), 0);
    ASSERT_EQ(pregunta(3, "KMAT"), 0);
    EXPECT_EQ(entero_[0], 2);
    prueba::prefijo_motor();
    EXPECT_EQ(prueba::enteros_de(model::kIe01)[4 * 5 + 2], 2);  // column NNE + 1 by INFE's row count
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST_F(InfElems, SinLosDatosOpcionales) {
    borra(model::kEpre, true);
    borra(model::kTipp);
    borra(model::kNtor);
    // A missing optional text is answered with asterisks in all its words, and missing bolts with
    // 0; neither counts as a failure.
    ASSERT_EQ(pregunta(1, "GAMA"), 0);
    EXPECT_EQ(palabras(4), "****************");
    ASSERT_EQ(pregunta(1, "TIPP"), 0);
    EXPECT_EQ(palabras(1), "****");
    ASSERT_EQ(pregunta(1, "NTOR"), 0);
    EXPECT_EQ(entero_[0], 0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    // without I_CARD "TIPE" is a failure of the query itself
    borra(model::kICard);
    // The result is 1 here, whereas the refusals of OrdenesRechazadas return 0 and show only in
    // IESTADO.
    EXPECT_EQ(pregunta(1, "TIPE"), 1);
    EXPECT_EQ(entero_[0], -99);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene(registros_->avs(), "No existe I_CARD"));
    // and without INFE every order
    store::estado_general.IESTADO = 0;
    // INFE was made under the shared prefix, and borra has left the program's selected.
    prefijo_compartido();
    ASSERT_EQ(store::BORRA(model::kInfe), 0);
    EXPECT_EQ(pregunta(1, "NE  "), 1);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene(registros_->avs(), "En Información de elementos (Inf_elems)"));
}

// Each order refused: its array missing, or its element, set, material or design property out of range.
// The result stays 0, IESTADO becomes 1, the answer is not written and the order's lines appear.
TEST_F(InfElems, OrdenesRechazadas) {
    struct Caso {
        const char* id;
        int elemento;
        const char* orden;
        const char* borrada;  // array deleted first (nullptr: none)
        bool motor;           // it belongs to the engine's prefix
    };
    // The limits come from SetUp: 5 elements, 3 sets, 2 materials and 2 design properties, so 6,
    // -4 and -3 are the first numbers outside. DTOR is refused without NTOR, although NTOR itself
    // then answers 0, and RY is unknown while ry is a valid order.
    const Caso casos[] = {
        {"element 6", 6, "NUDS", nullptr, false},
        {"element 0", 0, "LONG", nullptr, false},
        {"element 9", 9, "KMES", nullptr, false},
        {"element -1", -1, "CKVP", nullptr, false},
        {"element 6", 6, "A   ", nullptr, false},
        {"element 6", 6, "KMAT", nullptr, false},
        {"element 6", 6, "TIPA", nullptr, false},
        {"set 4", -4, "A   ", nullptr, false},
        {"material 3", -3, "E   ", nullptr, false},
        {"material 3", -3, "TIPM", nullptr, false},
        {"set 4", -4, "GAMA", nullptr, false},
        {"set 4", -4, "SIGT", nullptr, false},
        {"design property 3", -3, "TIPP", nullptr, false},
        {"design property 3", -3, "KGKD", nullptr, false},
        {"set without design property", 2, "KGKD", nullptr, false},
        {"set without design property", 2, "DTOR", nullptr, false},
        {"bolts beyond the elements", 6, "NTOR", nullptr, false},
        {"element 0", 0, "IDSL", nullptr, false},
        {"no LONG", 1, "LONG", "LONG", false},
        {"no LIBE", 1, "LIBI", "LIBE", false},
        {"no CKVP", 1, "CKVP", "CKVP", false},
        {"no PROE", 1, "Wz  ", "PROE", false},
        {"no PROM", 1, "E   ", "PROM", false},
        {"no MATS", 1, "CALM", "MATS", false},
        {"no IE01", 1, "EMAT", "IE01", true},
        {"no NTOR", 1, "DTOR", "NTOR", false},
        {"no BPER", 1, "BPER", "BPER", false},
        {"unknown", 1, "RY  ", nullptr, false},
        {"unknown", 1, "WY  ", nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.id) + " " + c.orden);
        // Makes the model again, so an array deleted for one row is there for the next.
        reinicia_fila();
        if (c.borrada != nullptr) borra(c.borrada, c.motor);
        // The result does not tell a refusal from an answer, so the checks below rest on IESTADO
        // and on the untouched markers.
        ASSERT_EQ(pregunta(c.elemento, c.orden), 0);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(entero_[0], -99);
        EXPECT_EQ(real_[0], -1.0);
        EXPECT_TRUE(prueba::contiene(registros_->avs(), "En Información de elementos (eInf_elems)"));
        EXPECT_TRUE(prueba::contiene(registros_->avs(), std::string("Orden: ") + c.orden + " kent:"));
    }
    EXPECT_TRUE(prueba::contiene(registros_->avs(), "Orden: WY   no válida"));
}

// The queries keep where they found each array while the store's directory is unchanged: every change
// of the model between two questions (a value rewritten in place, an array enlarged, moved by a
// compaction, deleted and made again, created after it was found missing) shows in the next answer.
TEST_F(InfElems, LasRespuestasSiguenAlModelo) {
    // Gives a view on the stored values themselves: writing element 2, the area of set 3, changes
    // the model without any call that the store could record.
    const auto proe = [] {
        prefijo_compartido();
        return store::vista<double>(model::kProe);
    };
    struct Caso {
        const char* id;
        int elemento;
        const char* orden;
        // Both are real so that one table serves integer and real orders; -1 is the marker of an
        // unanswered real.
        double antes, despues;
        std::function<void()> cambia;
    };
    const Caso casos[] = {
        {"a value rewritten", 3, "A   ", 301, 999, [&] { proe()[2] = 999; }},
        {"PROE enlarged by a row", 3, "Iyz ", 307, 307,
         [] {
             // A fourth row changes the step between columns: Iyz of set 3 moves from element 20
             // to element 6 * 4 + 2 = 26, and a kept row count would read another value.
             prefijo_compartido();
             ASSERT_EQ(store::AMPLIA(model::kProe, 1, 0, 0), 0);
         }},
        {"PROE enlarged, a new set", -4, "A   ", -1, 0,
         [] {
             prefijo_compartido();
             ASSERT_EQ(store::AMPLIA(model::kProe, 1, 0, 0), 0);
             // The new row alone is not enough, since set 4 stays out of range until NPG counts
             // it; its area is then 0.
             estado_modelo.NPG = 4;
         }},
        {"INFE moved down by a compaction", 3, "KPG ", 3, 3,
         [] {
             // IE01 was created before INFE, so deleting it leaves a gap that the compaction
             // closes by moving the later arrays down.
             prueba::prefijo_motor();
             ASSERT_EQ(store::BORRA(model::kIe01), 0);
             ASSERT_EQ(store::COMPAD(), 0);
         }},
        {"INFE made again with other sets", 3, "KPG ", 3, 1,
         [] {
             prefijo_compartido();
             ASSERT_EQ(store::BORRA(model::kInfe), 0);
             // Forty ones for 5 rows by 8 columns, which puts every element in set 1.
             crea_enteros(model::kInfe, 5, 8, std::vector<std::int32_t>(40, 1));
         }},
        {"SIGM made after it was found missing", 3, "SIGC", 1007, 6,
         [] {
             prefijo_programa();
             ASSERT_EQ(store::crea<float>(model::kSigm, 3, 3), 0);
             ASSERT_EQ(store::ESCMDR_A(model::kSigm, std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9}), 0);
         }},
        {"fewer design properties", 1, "KPD ", 2, 0,
         [] {
             prefijo_programa();
             // INPD keeps both entries, but only the first, set 3, still counts, so set 1 of
             // element 1 has no design property and the answer is 0.
             ASSERT_EQ(store::ESCMDE(model::kNpd, 1), 0);
         }},
        {"other groups", 4, "TIPA", 3, 2,
         [] {
             // The bars now take elements 1 to 4, so element 4 changes from plane strain to
             // rigid-jointed bar.
             crea_igru({{2, 4, 0, 2}, {3, 1, 2, 4}});
         }},
        {"the store emptied and the model made again", 2, "E   ", 2001, 2001, [this] { reinicia_fila(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.id) + ": " + c.orden + " " + std::to_string(c.elemento));
        reinicia_fila();
        const auto respuesta = [&] {
            // Lists the integer orders used in the table; a new row with another integer order has
            // to be added here, or its answer would be read from the real buffer.
            if (std::string_view(c.orden) == "KPG " || std::string_view(c.orden) == "KPD " ||
                std::string_view(c.orden) == "TIPA")
                return static_cast<double>(entero_[0]);
            return real_[0];
        };
        // a first question fills the slots; the answers of missing rows are refused
        static_cast<void>(pregunta(c.elemento, c.orden));
        EXPECT_EQ(respuesta(), c.antes);
        // The first question may have been refused, as the one on set 4 is, and its 1 would
        // otherwise be taken for a failure of the second.
        store::estado_general.IESTADO = 0;
        c.cambia();
        ASSERT_EQ(pregunta(c.elemento, c.orden), 0);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_EQ(respuesta(), c.despues);
    }
}

TEST_F(InfElems, OrdenesDeLaCacheYPrefijo) {
    prueba::prefijo_motor();
    // Both orders are accepted and succeed but write no integer answer.
    for (const char* orden : {"A_IM", "C_IM"}) {
        SCOPED_TRACE(orden);
        ASSERT_EQ(pregunta(1, orden), 0);
        EXPECT_EQ(entero_[0], -99);
    }
    ASSERT_EQ(pregunta(2, "Iz  "), 0);
    EXPECT_EQ(real_[0], 206);
    // An unknown order returns 0 like any other, and it comes last so that the prefix is also
    // checked after a refusal.
    EXPECT_EQ(pregunta(2, "zzzz"), 0);
    std::array<char, 4> a{}, b{};
    ASSERT_EQ(store::COGPREF(a, b), 0);
    EXPECT_EQ(std::string(a.data(), 4) + std::string(b.data(), 4), "Korv90  ");
}

}  // namespace
