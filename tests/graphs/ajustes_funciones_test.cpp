// Tests of graphs/ajustes_funciones.cpp: the plot-setting orders, the resets by group, and the graph
// definition built from value tables of both layouts (coordinates, colours of the function cycle, value
// labels, dimension errors written to the errors file, and the warnings of a table that cannot be used).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "platform/kit/kit.h"
#include "store/store.h"
#include "tests/support/soporte.h"
#include "view3d/view3d.h"

namespace {

namespace sp = kit::sin_pantalla;
using graphs::ajustes_grafica;
using graphs::PkF_orden;

// These names recur as plain text further down: the expected messages spell out "TABLA" and
// "ABSC", and the case tables pass "ABSC" as the abscissa argument. Changing a constant here means
// changing those strings too.
constexpr store::Nombre kTabla{"TABLA"};
constexpr store::Nombre kAbscisas{"ABSC"};

// A substring match in one line is enough, so blanks around the text and the order of the lines
// are not checked.
bool contiene(const std::vector<std::string>& lineas, std::string_view texto) {
    return std::ranges::any_of(lineas,
                               [&](const std::string& l) { return l.find(texto) != std::string::npos; });
}

// The first line of each message box shown since `desde`, trailing blanks dropped.
std::vector<std::string> cajas_desde(std::size_t desde) {
    std::vector<std::string> r;
    // The log of boxes is read from an index, so a caller notes its size before the call under
    // test and gets just the boxes shown after it.
    for (std::size_t i = desde; i < sp::cajas().size(); ++i) {
        const std::string& t = sp::cajas()[i].texto;
        // A text without a line break gives npos, and substr then takes the whole text, so
        // one-line boxes need no special case.
        r.emplace_back(store::recorta(std::string_view(t).substr(0, t.find("\r\n"))));
    }
    return r;
}

// A real table rows x columns of the store, filled column by column.
void tabla(std::string_view nombre, int filas, int columnas, const std::vector<float>& valores) {
    // A failed ASSERT here returns from this helper but not from the calling test, which would run
    // on without its table. The copy below does no bounds check, so valores must not hold more
    // than filas x columnas numbers.
    ASSERT_EQ(store::crea<float>(nombre, filas, columnas), 0);
    std::ranges::copy(valores, store::vista<float>(nombre).begin());
}

// Fixture that gives each test an empty store, a filled palette and the starting plot settings.
// The palette is cleared and then filled by IniPaletas, because the tests compare colours with its
// entries.
class AjustesFunciones : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        view3d::paleta = {};
        view3d::IniPaletas();
        graphs::reinicia_ajustes_grafica();
    }
    // MFUNBO removes the arrays that MFUNDI leaves in the store. It also runs after tests that
    // built none, or that have already called it themselves.
    void TearDown() override { graphs::MFUNBO(); }
};

// Every one of the 27 orders changes its own setting.
TEST_F(AjustesFunciones, PkF_orden_EachOrderSetsItsSetting) {
    using A = graphs::AjustesGrafica;
    // One order with the three kinds of argument it may carry (integer, pair of reals, text) and a
    // predicate that tells whether its setting has taken effect.
    struct Caso {
        const char* orden;
        std::int32_t entero;
        std::array<float, 2> reales;
        const char* texto;
        std::function<bool(const A&)> puesto;
    };
    // Each value must differ from the one the reset leaves, or the check before the call fails.
    // Some predicates also pin side effects and cuts: RANX and RANY turn the range mode to "DADO",
    // "SIEMPRE" counts as on because it begins with "SI", and "AUTOMATICO" is kept as the four
    // letters "AUTO".
    const Caso casos[] = {
        {"ROTU", 0, {}, "Objetivo", [](const A& a) { return a.ROTU == "Objetivo" && a.LROTU == 8; }},
        {"EJEX", 0, {}, "Iter.", [](const A& a) { return a.EJEX == "Iter." && a.LEJEX == 5; }},
        {"EJEY", 0, {}, "F", [](const A& a) { return a.EJEY == "F" && a.LEJEY == 1; }},
        {"PORX", 0, {0.3f, 0}, "", [](const A& a) { return a.PORX == 0.3f; }},
        {"PORY", 0, {0.4f, 0}, "", [](const A& a) { return a.PORY == 0.4f; }},
        {"TTEJ", 3, {}, "", [](const A& a) { return a.TTEJ == 3; }},
        {"CTEJ", 19, {}, "", [](const A& a) { return a.CTEJ == 19; }},
        {"TLEJ", 2, {}, "", [](const A& a) { return a.TLEJ == 2; }},
        {"CLEJ", 5, {}, "", [](const A& a) { return a.CLEJ == 5; }},
        {"CLGR", 4, {}, "", [](const A& a) { return a.CLGR == 4; }},
        {"INGX", 0, {2.5f, 0}, "", [](const A& a) { return a.INGX == 2.5f; }},
        {"INGY", 0, {0.5f, 0}, "", [](const A& a) { return a.INGY == 0.5f; }},
        {"EJES", 0, {}, "SI", [](const A& a) { return a.EJES == 1; }},
        {"FUNC", 0, {}, "SIEMPRE", [](const A& a) { return a.FUNC == 1; }},
        {"ETIQ", 0, {}, "SI", [](const A& a) { return a.ETIQ == 1; }},
        {"RANX",
         0,
         {-1.0f, 7.0f},
         "",
         [](const A& a) { return a.XMIN == -1.0f && a.XMAX == 7.0f && a.TR_X == "DADO"; }},
        {"RANY",
         0,
         {2.0f, 3.0f},
         "",
         [](const A& a) { return a.YMIN == 2.0f && a.YMAX == 3.0f && a.TR_Y == "DADO"; }},
        {"TR_X", 0, {}, "AUTOMATICO", [](const A& a) { return a.TR_X == "AUTO"; }},
        {"TR_Y", 0, {}, "DA", [](const A& a) { return a.TR_Y == "DA"; }},
        {"TPFU", 6, {}, "", [](const A& a) { return a.TPFU == 6; }},
        {"CPFU", -1, {}, "", [](const A& a) { return a.CPFU == -1; }},
        {"TLFU", 3, {}, "", [](const A& a) { return a.TLFU == 3; }},
        {"CLFU", 13, {}, "", [](const A& a) { return a.CLFU == 13; }},
        {"TCFU", 1, {}, "", [](const A& a) { return a.TCFU == 1; }},
        {"TBFU", 2, {}, "", [](const A& a) { return a.TBFU == 2; }},
        {"CBFU", 12, {}, "", [](const A& a) { return a.CBFU == 12; }},
        {"CCFU", 14, {}, "", [](const A& a) { return a.CCFU == 14; }},
    };
    // Guards the table itself: a row lost or added by mistake fails here instead of quietly
    // changing what is covered.
    ASSERT_EQ(std::size(casos), 27u);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        // Without a reset per row, one order could prepare the result of another; RANX, for
        // instance, also writes TR_X, which has a row of its own.
        graphs::reinicia_ajustes_grafica();
        // Shows that the setting is not there beforehand; otherwise an order that did nothing
        // would pass the check after the call.
        ASSERT_FALSE(c.puesto(ajustes_grafica));
        PkF_orden(c.orden, c.entero, c.reales, c.texto, static_cast<int>(std::strlen(c.texto)));
        EXPECT_TRUE(c.puesto(ajustes_grafica));
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

// Titles keep 80 characters; switches need "SI" in capitals; RANX then TR_X "AUTO" is automatic again.
TEST_F(AjustesFunciones, PkF_orden_TitlesSwitchesAndRangeModes) {
    const std::string largo(120, 'T');
    PkF_orden("ROTU", 0, {}, largo, 120);
    EXPECT_EQ(ajustes_grafica.LROTU, 80);
    EXPECT_EQ(ajustes_grafica.ROTU, std::string(80, 'T'));
    // A negative length counts as zero, so the title becomes empty although the text has three
    // letters.
    PkF_orden("EJEY", 0, {}, "abc", -3);
    EXPECT_EQ(ajustes_grafica.LEJEY, 0);
    struct Caso {
        const char* texto;
        int esperado;
    };
    for (const Caso& c :
         {Caso{"SI", 1}, Caso{"si", 0}, Caso{"Si", 0}, Caso{"NO", 0}, Caso{"  ", 0}, Caso{"", 0}}) {
        SCOPED_TRACE(c.texto);
        // The switch starts at the opposite of the expected value: 0 before "SI", 1 before "si".
        // Both directions are thus seen as real changes, and a text that is not "SI" must actively
        // switch off.
        ajustes_grafica.EJES = 1 - c.esperado;
        PkF_orden("EJES", 0, {}, c.texto, static_cast<int>(std::strlen(c.texto)));
        EXPECT_EQ(ajustes_grafica.EJES, c.esperado);
    }
    // Giving a range sets the mode to "DADO" as well as the limits; the later TR_X changes the
    // mode and leaves the limits alone.
    PkF_orden("RANX", 0, {0.0f, 100.0f}, "", 0);
    EXPECT_EQ(ajustes_grafica.TR_X, "DADO");
    PkF_orden("TR_X", 0, {}, "AUTO", 4);
    EXPECT_EQ(ajustes_grafica.TR_X, "AUTO");
    EXPECT_EQ(ajustes_grafica.XMAX, 100.0f);  // kept until a drawing computes the range
}

// An unknown order: two errors-file lines, ERRIRR("PkF_orden"), no setting changed.
TEST_F(AjustesFunciones, PkF_orden_UnknownOrderIsReportedAndChangesNothing) {
    const prueba::Registros registros;
    // Puts the settings in a known state, and the title after it adds a value that is not a
    // default, so that an unwanted reset would show up too.
    graphs::IniAjustesGrafica("TODO");
    PkF_orden("ROTU", 0, {}, "Antes", 5);
    const graphs::AjustesGrafica antes = ajustes_grafica;
    PkF_orden("XXXX", 7, {1.0f, 2.0f}, "SI", 2);
    // Comparing the bytes of the whole structure covers all settings at once, including ones added
    // later, without naming them.
    EXPECT_EQ(std::memcmp(&antes, &ajustes_grafica, sizeof antes), 0);
    const std::vector<std::string> err = registros.err();
    EXPECT_TRUE(contiene(err, " *** Error ***"));
    EXPECT_TRUE(contiene(err, " Orden *XXXX* no definida"));
    EXPECT_TRUE(contiene(err, "PkF_orden"));
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

// The reset by groups: ranges by "X"/"Y"/"TODO", modes and grid fractions by "TODO", the rest always;
// titles, styles and switches stay.
TEST_F(AjustesFunciones, IniAjustesGrafica_ResetsByGroup) {
    auto& a = ajustes_grafica;
    // Puts non-default values in all the groups, so that what a reset restores and what it leaves
    // can be told apart. It runs again before each reset, since the one before has already
    // restored part of them. MARGENY is written directly, not through an order.
    const auto ensucia = [&] {
        PkF_orden("RANX", 0, {3.0f, 4.0f}, "", 0);
        PkF_orden("RANY", 0, {5.0f, 6.0f}, "", 0);
        PkF_orden("PORX", 0, {0.1f, 0}, "", 0);
        PkF_orden("INGX", 0, {9.0f, 0}, "", 0);
        PkF_orden("TTEJ", 2, {}, "", 0);
        PkF_orden("TLEJ", 3, {}, "", 0);
        PkF_orden("EJES", 0, {}, "SI", 2);
        PkF_orden("ROTU", 0, {}, "R", 1);
        a.MARGENY = 0.5f;
    };
    ensucia();
    graphs::IniAjustesGrafica("X");
    EXPECT_EQ(a.XMIN, 0.0f);
    EXPECT_EQ(a.XMAX, 20.0f);
    EXPECT_EQ(a.YMIN, 5.0f);
    // The limits are back at 0 and 20 but the mode is still "DADO": a reset of one axis does not
    // touch the modes, nor the fraction PORX below.
    EXPECT_EQ(a.TR_X, "DADO");
    EXPECT_EQ(a.PORX, 0.1f);
    EXPECT_EQ(a.INGX, -1.0f);
    EXPECT_EQ(a.MARGENY, 0.05f);
    EXPECT_EQ(a.TTEJ, 5);
    EXPECT_EQ(a.CTEJ, view3d::paleta.Negro);
    ensucia();
    graphs::IniAjustesGrafica("Y");
    // The mirror of the "X" case: the X range keeps its 3 while the Y range returns to 0 and 10.
    EXPECT_EQ(a.XMIN, 3.0f);
    EXPECT_EQ(a.YMIN, 0.0f);
    EXPECT_EQ(a.YMAX, 10.0f);
    ensucia();
    graphs::IniAjustesGrafica("TODO");
    EXPECT_EQ(a.XMAX, 20.0f);
    EXPECT_EQ(a.YMAX, 10.0f);
    // The two axes do not start alike: X goes to "INIC" and Y to "AUTO".
    EXPECT_EQ(a.TR_X, "INIC");
    EXPECT_EQ(a.TR_Y, "AUTO");
    EXPECT_EQ(a.PORX, 1.0f);
    EXPECT_EQ(a.PORY, 1.0f);
    EXPECT_EQ(a.INGY, -1.0f);
    EXPECT_EQ(a.MARGENX, 0.0f);
    EXPECT_EQ(a.BORDEX, 0.5f);
    EXPECT_EQ(a.BORDEY, 0.35f);
    // TLEJ keeps the 3 given by ensucia, whereas TTEJ, checked after the "X" reset, went back to
    // 5; not all the axis styles belong to the same group.
    EXPECT_EQ(a.TLEJ, 3);
    EXPECT_EQ(a.EJES, 1);
    EXPECT_EQ(a.ROTU, "R");
}

// Both layouts give the same coordinates from the same values; abscissae by order or from an array;
// the factor scales the ordinates.
TEST_F(AjustesFunciones, MFUNDI_CoordinatesFromBothLayouts) {
    // Values v(point k, function f) = 10 k + f, k = 1..4, f = 1..3.
    std::vector<float> varfun, funvar(12);
    // The store keeps tables column by column. Here the points are the rows, so the point index
    // runs fastest: v(2, 1) = 21 is element 1 of the 4 x 3 table.
    for (int f = 1; f <= 3; ++f)
        for (int k = 1; k <= 4; ++k) varfun.push_back(static_cast<float>(10 * k + f));
    // The transposed layout, with functions as rows: the same v(2, 1) = 21 falls on element (1 -
    // 1) + 3 * (2 - 1) = 3.
    for (int k = 1; k <= 4; ++k)
        for (int f = 1; f <= 3; ++f)
            funvar[static_cast<std::size_t>((f - 1) + 3 * (k - 1))] = static_cast<float>(10 * k + f);
    tabla(kAbscisas, 4, 1, {0.5f, 1.5f, 2.5f, 3.5f});
    // Both lists are out of order and leave entries out, so that confusing a position in the list
    // with a number in the table gives a wrong coordinate.
    const std::array<std::int32_t, 2> funciones{3, 1};
    const std::array<std::int32_t, 3> puntos{4, 2, 3};
    struct Caso {
        const char* disposicion;
        const std::vector<float>* valores;
        int filas, columnas;
        const char* abscisa;
        std::array<float, 3> x;
    };
    // By order, the abscissa is the position in the point list: 1, 2, 3. From the array it is
    // looked up by table point, so points 4, 2, 3 give 3.5, 1.5, 2.5.
    const Caso casos[] = {{"VARFUN", &varfun, 4, 3, "ORDEN", {1, 2, 3}},
                          {"FUNVAR", &funvar, 3, 4, "ORDENES", {1, 2, 3}},
                          {"VARFUN", &varfun, 4, 3, "ABSC", {3.5f, 1.5f, 2.5f}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.disposicion) + " " + c.abscisa);
        tabla(kTabla, c.filas, c.columnas, *c.valores);
        ASSERT_EQ(graphs::MFUNDI(kTabla, c.disposicion, 2, funciones, 3, puntos, c.abscisa, 2.0f), 0);
        const auto cofu = store::vista<float>(graphs::kCoordenadasFuncion);
        ASSERT_EQ(cofu.size(), 12u);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j) {
                // Each function takes 6 places, its 3 abscissae and then its 3 ordinates. For i =
                // 1, j = 2 the offset is 8, and the ordinate at 11 is 2 * (10 * 3 + 1) = 62.
                const auto c0 = static_cast<std::size_t>(j + 6 * i);
                EXPECT_EQ(cofu[c0], c.x[static_cast<std::size_t>(j)]);
                EXPECT_EQ(cofu[c0 + 3], 2.0f * static_cast<float>(10 * puntos[static_cast<std::size_t>(j)] +
                                                                  funciones[static_cast<std::size_t>(i)]));
            }
        // The table outlives MFUNBO and has to be deleted separately, so that the next case can
        // create it with another shape. The abscissae stay for all the cases.
        graphs::MFUNBO();
        ASSERT_EQ(store::BORRA(kTabla), 0);
    }
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// Styles per function: the colour cycle for negative colours (functions 1 and 7 ROJO-M, 2 MAGEN-M),
// the curve and bar words; labels 8 columns wide with the decimals of the magnitude.
TEST_F(AjustesFunciones, MFUNDI_ColourCycleStylesAndLabels) {
    // Three points by seven functions, column by column, so the first three elements are the
    // points of function 1 and the rest stay at 1.
    std::vector<float> v(3 * 7, 1.0f);
    v[0] = 0.5f;       // point 1 of function 1
    v[1] = 123.4f;     // point 2
    v[2] = -12345.6f;  // point 3
    tabla(kTabla, 3, 7, v);
    // Both the point colour and the line colour are made negative, since each is checked against
    // the cycle on its own.
    PkF_orden("CPFU", -1, {}, "", 0);
    PkF_orden("CLFU", -1, {}, "", 0);
    PkF_orden("TPFU", 4, {}, "", 0);
    PkF_orden("TCFU", 1, {}, "", 0);
    PkF_orden("TLFU", 2, {}, "", 0);
    PkF_orden("TBFU", 1, {}, "", 0);
    PkF_orden("CBFU", 12, {}, "", 0);
    PkF_orden("CCFU", 14, {}, "", 0);
    PkF_orden("ETIQ", 0, {}, "SI", 2);
    // The cycle has six colours, so a seventh function is needed to see it wrap round to the
    // first.
    const std::array<std::int32_t, 7> funciones{1, 2, 3, 4, 5, 6, 7};
    const std::array<std::int32_t, 4> puntos{1, 2, 3, 2};  // table row 2 twice: NPFU keeps the later
    ASSERT_EQ(graphs::MFUNDI(kTabla, "VARFUN", 7, funciones, 4, puntos, "ORDEN", 1.0f), 0);
    const auto cpfu = store::vista<std::int32_t>(graphs::kColoresPunto);
    const auto ipli = store::vista<std::int32_t>(graphs::kLineasFuncion);
    const auto ibar = store::vista<std::int32_t>(graphs::kBarrasFuncion);
    const auto tpfu = store::vista<std::int32_t>(graphs::kTiposPunto);
    const std::array<int, 7> ciclo{view3d::paleta.RojoM,  view3d::paleta.MagenM, view3d::paleta.OcreM,
                                   view3d::paleta.VerdeM, view3d::paleta.CianoM, view3d::paleta.AzulM,
                                   view3d::paleta.RojoM};
    // The numbers are pinned because the checks below compare with the palette itself and would
    // also pass if its entries were all equal.
    EXPECT_EQ(ciclo[0], 7);
    EXPECT_EQ(ciclo[1], 22);
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i + 1);
        // The first and the last of the function's four points are checked, as the colour belongs
        // to the function and not to the point.
        EXPECT_EQ(cpfu[4 * i], ciclo[i]);
        EXPECT_EQ(cpfu[4 * i + 3], ciclo[i]);
        EXPECT_EQ(tpfu[4 * i + 2], 4);
        EXPECT_EQ((std::array<std::int32_t, 3>{ipli[3 * i], ipli[3 * i + 1], ipli[3 * i + 2]}),
                  (std::array<std::int32_t, 3>{1, ciclo[i], 2}));
        // The bar colours 14 and 12 were given as positive numbers by CCFU and CBFU, so they are
        // the same for all seven functions and do not follow the cycle.
        EXPECT_EQ((std::array<std::int32_t, 6>{ibar[6 * i], ibar[6 * i + 1], ibar[6 * i + 2], ibar[6 * i + 3],
                                               ibar[6 * i + 4], ibar[6 * i + 5]}),
                  (std::array<std::int32_t, 6>{1, 2, 14, 1, 1, 12}));
    }
    const auto epfu = store::vista<store::Texto<8>>(graphs::kEtiquetasPunto);
    ASSERT_EQ(epfu.size(), 28u);
    EXPECT_EQ(std::string(epfu[0].vista()), "  .50000");  // below 1: 5 decimals, no leading zero
    EXPECT_EQ(std::string(epfu[1].vista()), "  123.40");  // below 1000: 2
    // The fraction is cut, not rounded: -12345.6 gives -12345. Labels are right-aligned in their 8
    // columns.
    EXPECT_EQ(std::string(epfu[2].vista()), "  -12345");  // 10000 and more: none
    EXPECT_EQ(std::string(epfu[4].vista()), "  1.0000");  // below 10: 4
    const auto npfu = store::vista<std::int32_t>(graphs::kPuntosTabla);
    ASSERT_EQ(npfu.size(), 3u * 7u);  // R = 3, the largest point-list entry
    // The array goes from table row to position in the point list, with 3 rows per function; these
    // are the rows of function 1.
    EXPECT_EQ(npfu[0], 1);
    EXPECT_EQ(npfu[1], 4);  // points 2 and 4 both come from row 2
    EXPECT_EQ(npfu[2], 3);
    // Besides the arrays read above, the two world-coordinate arrays must be gone as well after
    // this call.
    graphs::MFUNBO();
    for (const store::Nombre n : {graphs::kCoordenadasFuncion, graphs::kTiposPunto, graphs::kColoresPunto,
                                  graphs::kEtiquetasPunto, graphs::kPuntosTabla, graphs::kLineasFuncion,
                                  graphs::kBarrasFuncion, graphs::kXMundo, graphs::kYMundo})
        EXPECT_FALSE(store::EXISTE_B(n)) << n.vista();
}

// A point list beyond the table: the dimension error of the layout in the errors file, ERRIRR("LFUNDI"),
// and the drawing may go on (0).
TEST_F(AjustesFunciones, MFUNDI_DimensionErrorsOfBothLayouts) {
    struct Caso {
        const char* disposicion;
        int filas, columnas;
        std::array<std::int32_t, 6> puntos;
        const char* lineas[3];
    };
    // Both tables hold 10 values and 5 points, and the list asks for point 6. The limit it breaks
    // is the number of rows in VARFUN and of columns in FUNVAR, which is why the counts change
    // places in the messages.
    const Caso casos[] = {
        {"VARFUN",
         5,
         2,
         {1, 2, 3, 4, 5, 6},
         {"nftabla= 5 nctabla= 2", "kpu= 6 kfu= 1", "(comprobacion 1 *VARFUN*)"}},
        {"FUNVAR",
         2,
         5,
         {1, 2, 3, 4, 5, 6},
         {"nftabla= 2 nctabla= 5", "kfu= 1 kpu= 6", "(comprobacion 2 *FUNVAR*)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.disposicion);
        // The first case leaves the state word at 1 and its table in the store; without this reset
        // the second could pass the state check on the error of the first.
        prueba::reinicia_todo();
        const prueba::Registros registros;
        tabla(kTabla, c.filas, c.columnas, std::vector<float>(10, 1.0f));
        const std::array<std::int32_t, 1> funciones{1};
        EXPECT_EQ(graphs::MFUNDI(kTabla, c.disposicion, 1, funciones, 6, c.puntos, "ORDEN", 1.0f), 0);
        const std::vector<std::string> err = registros.err();
        EXPECT_TRUE(contiene(err, " **ERROR**"));
        EXPECT_TRUE(contiene(err, "   Dimensiones deTABLA mal"));
        for (const char* l : c.lineas) EXPECT_TRUE(contiene(err, l)) << l;
        EXPECT_TRUE(contiene(err, "LFUNDI"));
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        graphs::MFUNBO();
    }
}

// Tables that cannot be used: the warning, "Problemas cargando datos", result 1.
TEST_F(AjustesFunciones, MFUNDI_UnusableTablesWarn) {
    // The flags say what is put in the store before the call: whether the table and the abscissae
    // exist, and whether their type is float.
    struct Caso {
        const char* id;
        const char* disposicion;
        const char* abscisa;
        bool tabla_real, crea_tabla, crea_abscisa, abscisa_real;
        const char* aviso;
    };
    // Each row spoils one thing and keeps the rest usable, so the warning has a single cause.
    // Double abscissae are refused as "no real" just as an integer table is: the data must be
    // float.
    const Caso casos[] = {
        {"sin tabla", "VARFUN", "ORDEN", true, false, false, true, "* ATENCION * No hay funcion (TABLA)"},
        {"sin abscisa", "VARFUN", "ABSC", true, true, false, true, "* ATENCION * No hay abcisa (ABSC)"},
        {"tabla entera", "VARFUN", "ORDEN", false, true, false, true, "* ATENCION * Funcion (TABLA) no real"},
        {"abscisa doble", "VARFUN", "ABSC", true, true, true, false, "* ATENCION * Abcisa (ABSC) no real"},
        {"disposicion", "VARIAS", "ORDEN", true, true, false, true,
         "* ATENCION * Tipo de tabla mal (VARIAS)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        if (c.crea_tabla) {
            if (c.tabla_real)
                tabla(kTabla, 3, 2, std::vector<float>(6, 1.0f));
            else
                ASSERT_EQ(store::crea<std::int32_t>(kTabla, 3, 2), 0);
        }
        if (c.crea_abscisa) {
            // The array is left unfilled, because the refusal depends on its type and not on its
            // values.
            ASSERT_EQ(c.abscisa_real ? store::crea<float>(kAbscisas, 3) : store::crea<double>(kAbscisas, 3),
                      0);
        }
        // Taken after the reset and the creation of the arrays, so that the comparison covers the
        // boxes of MFUNDI alone.
        const std::size_t antes = sp::cajas().size();
        const std::array<std::int32_t, 1> funciones{1};
        const std::array<std::int32_t, 2> puntos{1, 2};
        EXPECT_EQ(graphs::MFUNDI(kTabla, c.disposicion, 1, funciones, 2, puntos, c.abscisa, 1.0f), 1);
        // Comparing whole lists demands exactly two boxes in this order, the specific cause first
        // and then the general one.
        EXPECT_EQ(cajas_desde(antes),
                  (std::vector<std::string>{c.aviso, "* ATENCION * Problemas cargando datos"}));
        // The cleanup must also work after a refused load, and no coordinates may remain for a
        // later drawing to pick up.
        graphs::MFUNBO();
        EXPECT_FALSE(store::EXISTE_B(graphs::kCoordenadasFuncion));
    }
}

}  // namespace
