// tests/app/presupuesto_test.cpp: the budget dialog (210) run headless from its menu command on small
// models: a concrete bar worked by hand (0.09 m2 x 3 m x 2500 kp/m3 = 675 kp, 300 EUR/m3 = 0.12 EUR/kp,
// 81 EUR), a 6 m steel IPE 200 (7850 kp/m3 x 28.48 cm2 = 22.36 kp/m against the published 22.4 kg/m) in
// three unit systems, the grouped rows of one and of two ranges, when a price edit counts, and a failing
// element query.
#include <filesystem>
#include <string>

#include "app/herramientas.h"
#include "model/model.h"
#include "tests/app/tablas_prueba.h"

namespace {

using prueba::PruebaTablas;

// The scripts below spell the dialog as the literal 210, so a change of kDialogoPresupuesto has to
// be carried into their "set" and "push" lines as well.
constexpr int kDialogo = app::kDialogoPresupuesto, gRejilla = 10022;

// A model of bars along X: the unit system, the coordinates' x values, the materials and properties
// lines and the elements "e i j mat prop".
std::string modelo(std::string_view sistema, std::initializer_list<double> x, std::string_view materiales,
                   std::string_view propiedades, std::initializer_list<std::string_view> elementos) {
    // The pieces are joined in the order the sections take in the file, and the callers' text goes
    // in unchecked: materials and properties may hold several lines, parted by \n but without a
    // closing one, which is added here.
    std::string t =
        "*CONTROL DEL PROBLEMA\nIDPR = PRESU\nTITU = \"Presupuesto\"\nIDPU = TOEF\nTIPEJ = AMEF\n"
        "TIPEST = EE_NR\nPAEF = KORV\nSISUNI = " +
        std::string(sistema) + "\n*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\nTIPAN = LINE\n>COORDENADAS\n";
    // Nodes are numbered from 1 in the order of x, so with {0, 2, 5, 6} the element "2 2 3 1 1"
    // runs from x = 2 to x = 5. std::to_string writes six decimals, so finer coordinates would be
    // rounded.
    int n = 0;
    for (const double v : x) t += std::to_string(++n) + " " + std::to_string(v) + " 0 0\n";
    t += ">RESTRICCIONES\n1 DX DY DZ GX GY GZ\n>MATERIALES\n" + std::string(materiales) + "\n>PROPIEDADES\n" +
         std::string(propiedades) + "\n>ELEMENTOS\nGRUPO 1 BNR\n";
    for (const std::string_view e : elementos) t += std::string(e) + "\n";
    // The load is on node 2 whatever the size of the model, so x needs at least two values.
    t += ">CARGAS\nESTADO 1 \"Punta\"\nCARGAS EN NUDOS\n2 0 -1\n>ESCRITURA DATOS\n>ESCRITURA RESULTADOS\n";
    return t;
}

class Presupuesto : public PruebaTablas {
  protected:
    // The base fixture goes first, because the copies below are written under the root that
    // en_raiz gives. The catalogues must be there before a test loads a model that names their
    // materials or profiles.
    void SetUp() override {
        PruebaTablas::SetUp();
        for (const char8_t* f : {u8"Perfiles/IPE.PER", u8"Perfiles/HEB.PER", u8"Materiales/ACERO.BDM"})
            std::filesystem::copy_file(prueba::instalacion() / std::filesystem::path(f), en_raiz(f),
                                       std::filesystem::copy_options::overwrite_existing);
        // A concrete of 2500 kp/m3, so that the hand-worked element reads its kind from a catalogue.
        prueba::escribe_archivo(en_raiz(u8"Materiales/HORMIGÓN.BDM"),
                                "CALIDAD E       G        Nu    Rho    Alfa    SigE\n"
                                "        N/m2    N/m2     Adim  kp/m3  Adim    N/m2\n"
                                "RELACIONES SigC = SigE  SigP = SigE\n"
                                "HA-25   3.0E10  1.25E10  0.2   2500   1.0E-5  2.5E7\n");
    }
    // Success is read from the global state word, 0 meaning that the load left no error. Tests
    // wrap this in ASSERT_TRUE, since the dialog's figures mean nothing without a model.
    bool carga_modelo(const std::string& texto) {
        carga(escribe("presu.ptk", texto));
        return store::estado_general.IESTADO == 0;
    }
    // Column comes before row, and the tests count both from 1.
    static std::string texto(int columna, int fila) {
        return kit::texto_celda({kDialogo, gRejilla}, columna, fila);
    }
    static double valor(int columna, int fila) { return celda(kDialogo, gRejilla, columna, fila); }
    static int n_filas() { return filas(kDialogo, gRejilla); }
    // A field of the dialog as shown, without the blanks that pad it.
    static std::string total(int id) {
        // For a blank field find_first_not_of gives npos; the min turns that into the text's size,
        // so substr returns an empty string instead of throwing.
        const std::string t = campo(kDialogo, id);
        return t.substr(std::min(t.size(), t.find_first_not_of(' ')));
    }
};

const std::string kIpe6m = modelo("mkp", {0, 6}, "1 ACERO S275", "1 IPE IPE200", {"1 1 2 1 1"});

TEST_F(Presupuesto, ConcreteElementWorkedByHand) {
    ASSERT_TRUE(carga_modelo(
        modelo("mkp", {0, 3}, "1 HORMIGÓN HA-25", "1 0.09 0 0 1E-3 6.75E-4 6.75E-4", {"1 1 2 1 1"})));
    // The checks live in a callback run at a redraw. Without this count, a script that never
    // reached its redraw would pass with nothing checked.
    int vistas = 0;
    // Setting 10031 to 1 lists the elements one by one instead of grouped by range; the redraw
    // then hands the filled grid to the callback.
    ejecuta(app::kOrdenPresupuesto, "set 210 10031 1\nredraw\n", [&] {
        ++vistas;
        ASSERT_EQ(n_filas(), 1);
        EXPECT_EQ(texto(1, 1), "1");
        EXPECT_EQ(texto(2, 1), "HORMIGÓN");
        EXPECT_EQ(texto(3, 1), "HA-25");
        EXPECT_NEAR(valor(6, 1), 3.0, 1e-9);
        // Weight per metre is area times density, 0.09 x 2500 = 225 kp/m; the next columns follow
        // from it, 225 x 3 = 675 kp and 675 x 0.12 = 81.
        EXPECT_NEAR(valor(7, 1), 225.0, 1e-9);
        EXPECT_NEAR(valor(8, 1), 675.0, 1e-9);
        EXPECT_NEAR(valor(9, 1), 0.12, 1e-12);
        EXPECT_NEAR(valor(10, 1), 81.0, 1e-9);
        EXPECT_EQ(texto(10, 1), "81.000E+00");
        EXPECT_EQ(total(10028), "81.000E+00");
        EXPECT_EQ(total(10027), "675.000E+00");
        // The price fields show both kinds, steel per kp and concrete per m3, although this model
        // holds concrete alone.
        EXPECT_EQ(total(10045), "1.60");
        EXPECT_EQ(total(10047), "300.00");
    });
    EXPECT_EQ(vistas, 1);
    EXPECT_FALSE(kit::dialogo_cargado(kDialogo));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST_F(Presupuesto, SteelIpe200InThreeUnitSystems) {
    struct Caso {
        const char* id;
        std::string texto;
        double tolerancia;  // relative: the catalogue's values mean the same in every unit system
    };
    const Caso casos[] = {
        {"mkp", kIpe6m, 1e-12},
        {"SI", modelo("SI", {0, 6}, "1 ACERO S275", "1 IPE IPE200", {"1 1 2 1 1"}), 1e-12},
        {"cmkp", modelo("cmkp", {0, 600}, "1 ACERO S275", "1 IPE IPE200", {"1 1 2 1 1"}), 1e-12},
    };
    // This gives 22.3568 kp/m, which is 0.0432 under the published figure and so inside the 0.05
    // allowed below.
    const double w = 7850 * 28.48e-4;  // kp/m
    EXPECT_NEAR(w, 22.4, 0.05);        // the published mass per metre
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(carga_modelo(c.texto));
        int vistas = 0;
        ejecuta(app::kOrdenPresupuesto, "redraw\n", [&] {
            ++vistas;
            ASSERT_EQ(n_filas(), 1);
            EXPECT_EQ(texto(4, 1), "IPE");
            EXPECT_EQ(texto(5, 1), "IPE200");
            // The cmkp model has its node at 600, so this also checks the change from centimetres
            // to metres.
            EXPECT_NEAR(valor(6, 1), 6.0, 1e-9);
            EXPECT_NEAR(valor(7, 1), w, c.tolerancia * w);
            EXPECT_NEAR(valor(8, 1), 6 * w, c.tolerancia * 6 * w);
            EXPECT_NEAR(valor(9, 1), 1.6, 1e-12);
            // 6 x 22.3568 = 134.1408 kp, and at 1.6 that makes about 214.63.
            EXPECT_NEAR(valor(10, 1), 6 * w * 1.6, c.tolerancia * 6 * w * 1.6);
        });
        EXPECT_EQ(vistas, 1);
    }
}

TEST_F(Presupuesto, LengthInCentimetresIsShownInMetres) {
    ASSERT_TRUE(carga_modelo(modelo("cmkp", {0, 300}, "1 ACERO S275", "1 IPE IPE200", {"1 1 2 1 1"})));
    ejecuta(app::kOrdenPresupuesto, "set 210 10031 1\nredraw\n", [&] {
        EXPECT_EQ(texto(6, 1), "3.000E+00");
        EXPECT_EQ(total(10026), "3.000E+00");
    });
}

TEST_F(Presupuesto, OneProfileGivesOneGroupedRowEqualToTheTotals) {
    // The three elements measure 2, 3 and 1 m, different lengths that add up to 6.
    ASSERT_TRUE(carga_modelo(modelo("mkp", {0, 2, 5, 6}, "1 ACERO S275", "1 IPE IPE200",
                                    {"1 1 2 1 1", "2 2 3 1 1", "3 3 4 1 1"})));
    int vistas = 0;
    ejecuta(app::kOrdenPresupuesto, "redraw\nset 210 10031 1\nredraw\n", [&] {
        ++vistas;
        // The second redraw comes after 10031 is set, so the single group has become three rows;
        // row 2 is the element from x = 2 to x = 5.
        if (vistas == 2) {
            ASSERT_EQ(n_filas(), 3);
            EXPECT_NEAR(valor(6, 2), 3.0, 1e-9);
            return;
        }
        ASSERT_EQ(n_filas(), 1);
        EXPECT_EQ(texto(1, 1), "1");
        // Cells and totals are compared as shown text, so their number format has to agree too.
        EXPECT_EQ(texto(6, 1), total(10026));
        EXPECT_EQ(texto(8, 1), total(10027));
        EXPECT_EQ(texto(10, 1), total(10028));
        EXPECT_NEAR(valor(6, 1), 6.0, 1e-9);
    });
    EXPECT_EQ(vistas, 2);
}

TEST_F(Presupuesto, TwoRangesGroupedInOrderOfAppearance) {
    // Properties are used in the order 2, 1, 3, 2. HEB100 must therefore lead although IPE200 is
    // property 1, and element 4 joins the first row: 1 + 4 = 5 m.
    ASSERT_TRUE(carga_modelo(modelo("mkp", {0, 1, 3, 6, 10}, "1 ACERO S275",
                                    "1 IPE IPE200\n2 HEB HEB100\n3 IPE IPE220",
                                    {"1 1 2 1 2", "2 2 3 1 1", "3 3 4 1 3", "4 4 5 1 2"})));
    ejecuta(app::kOrdenPresupuesto, "redraw\n", [&] {
        ASSERT_EQ(n_filas(), 3);
        const char* const esperadas[][2] = {{"HEB", "HEB100"}, {"IPE", "IPE200"}, {"IPE", "IPE220"}};
        const double longitudes[] = {1.0 + 4.0, 2.0, 3.0};
        for (int r = 1; r <= 3; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(texto(1, r), std::to_string(r));
            EXPECT_EQ(texto(4, r), esperadas[r - 1][0]);
            EXPECT_EQ(texto(5, r), esperadas[r - 1][1]);
            EXPECT_NEAR(valor(6, r), longitudes[r - 1], 1e-9);
        }
        EXPECT_NEAR(valor(7, 1), 7850 * 26.04e-4, 1e-9);  // HEB 100
        EXPECT_NEAR(valor(8, 1), 5 * 7850 * 26.04e-4, 1e-9);
    });
}

TEST_F(Presupuesto, PriceEditCountsAfterApplyOrRegrouping) {
    ASSERT_TRUE(carga_modelo(kIpe6m));
    const double w = 7850 * 28.48e-4;
    int vistas = 0;
    // The first redraw still finds 1.6 with 2.0 typed in; button 10052 makes 2.0 count, and the
    // switch of 10031 takes in 3.0 without that button.
    ejecuta(app::kOrdenPresupuesto,
            "set 210 10045 2.0\nredraw\npush 10052 210\nredraw\nset 210 10045 3.0\nset 210 10031 1\nredraw\n",
            [&] {
                ++vistas;
                // One price per redraw, indexed by the count: another redraw in the script needs
                // another entry here, or the index runs past the end.
                const double precio[] = {1.6, 2.0, 3.0};
                EXPECT_NEAR(valor(9, 1), precio[vistas - 1], 1e-12) << vistas;
                EXPECT_NEAR(valor(10, 1), 6 * w * precio[vistas - 1], 1e-9) << vistas;
            });
    EXPECT_EQ(vistas, 3);
}

// A material kind without a price: the first element's price is 0, a later one keeps the price before.
TEST_F(Presupuesto, KindWithoutPriceKeepsThePriceBefore) {
    prueba::escribe_archivo(en_raiz(u8"Materiales/PLASTICO.BDM"),
                            "CALIDAD E      G      Nu    Rho    Alfa    SigE\n"
                            "        N/m2   N/m2   Adim  kp/m3  Adim    N/m2\n"
                            "RELACIONES SigC = SigE  SigP = SigE\n"
                            "P1      1.0E9  4.0E8  0.3   1000   1.0E-4  1.0E7\n");
    // The materials run PLASTICO, ACERO, PLASTICO, so the unpriced kind is met both before and
    // after a priced one.
    ASSERT_TRUE(carga_modelo(modelo("mkp", {0, 1, 2, 3}, "1 PLASTICO P1\n2 ACERO S275", "1 IPE IPE200",
                                    {"1 1 2 1 1", "2 2 3 2 1", "3 3 4 1 1"})));
    ejecuta(app::kOrdenPresupuesto, "set 210 10031 1\nredraw\n", [&] {
        ASSERT_EQ(n_filas(), 3);
        EXPECT_EQ(texto(2, 1), "PLASTICO");
        EXPECT_NEAR(valor(7, 1), 1000 * 28.48e-4, 1e-9);
        // Element 1 has no earlier price to keep and gets 0; element 3 is the same plastic but
        // keeps the 1.6 of element 2.
        const double precios[] = {0.0, 1.6, 1.6};
        for (int r = 1; r <= 3; ++r) EXPECT_NEAR(valor(9, r), precios[r - 1], 1e-12) << r;
        EXPECT_NEAR(valor(10, 1), 0.0, 1e-12);
    });
}

TEST_F(Presupuesto, FailingElementQueryEndsTheDialogWithStateWord1) {
    ASSERT_TRUE(carga_modelo(kIpe6m));
    // The count becomes 2 while one element is loaded, so the query for element 2 fails.
    ++model::estado_modelo.NE;  // an element the model does not hold
    kit::sin_pantalla::guion("redraw\n");
    // The dialog is called directly, with its script queued beforehand, because its return value
    // is checked along with the state word.
    EXPECT_EQ(app::dia_Presupuesto(), 1);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_FALSE(kit::dialogo_cargado(kDialogo));
    // The count is global, so it is put back to match the loaded model.
    --model::estado_modelo.NE;
}

}  // namespace
