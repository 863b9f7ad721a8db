// tests/app/salida_tabla_test.cpp: the table output (printed, saved as text and as escaped HTML into the
// results folder, a failing save reported) and the sort poll, on a grid of the test's own.
#include <filesystem>
#include <regex>
#include <string>

#include "tests/app/tablas_prueba.h"

namespace {

namespace fs = std::filesystem;
using prueba::PruebaTablas;

constexpr kit::ColumnaPlantilla kPlantilla[] = {{"Nudo", kit::TipoCelda::entero, 30, {}},
                                                {"Perfil <x>", kit::TipoCelda::texto, 40, {}}};
constexpr kit::IdRejilla kRejilla{901, 1};

class SalidaTabla : public PruebaTablas {
  protected:
    void SetUp() override {
        PruebaTablas::SetUp();
        store::control_problema.IDPR = "PORTICO";
        kit::fija_cola_impresion(carpeta_.archivo("cola"));
        ASSERT_EQ(kit::crea_rejilla(kRejilla, 10, kPlantilla), 0);
        kit::fija_filas_rejilla(kRejilla, 3);
        for (int f = 1; f <= 3; ++f) {
            kit::pon_celda_entero(kRejilla, 1, f, 4 - f);
            kit::pon_celda_texto(kRejilla, 2, f, f == 2 ? "IPE<200>&\"" : "HEB");
        }
    }
};

TEST_F(SalidaTabla, SavesTextAndEscapedHtmlIntoTheResultsFolder) {
    app::SalidaTabla("Guardar     ", kRejilla.dialogo, kRejilla.campo, 1, 2, 1, 3, "Reacciones",
                     "Reacciones  ");
    const std::string ruta = std::string(store::ficheros.DIRRES.recortado()) + "PORTICO_Reacciones.rst";
    const auto lineas = prueba::lee_lineas(ruta);
    ASSERT_EQ(lineas.size(), 6u);  // the table, the model (its identifier: no title), header and three rows
    EXPECT_EQ(lineas[0], "Tabla: Reacciones");
    EXPECT_EQ(lineas[1], "Modelo: PORTICO");
    EXPECT_NE(lineas[4].find("IPE<200>&\""), std::string::npos);
    EXPECT_TRUE(hay_caja("Guardado en: " + ruta));

    app::SalidaTabla("GuardarHTML ", kRejilla.dialogo, kRejilla.campo, 1, 2, 1, 3, "A & <B>", "Reacciones");
    const std::string html =
        prueba::lee_bytes(std::string(store::ficheros.DIRRES.recortado()) + "PORTICO_Reacciones.html");
    EXPECT_NE(html.find("IPE&lt;200&gt;&amp;&quot;"), std::string::npos);
    EXPECT_NE(html.find("<title>A &amp; &lt;B&gt; - PORTICO</title>"), std::string::npos);
    EXPECT_EQ(html.find("<200>"), std::string::npos);
}

// A print is one job, and says in one box which file of the spool received it; another mode does nothing.
TEST_F(SalidaTabla, PrintsOneJobAndIgnoresOtherModes) {
    const int antes = kit::trabajos_impresos();
    const auto cajas_antes = kit::sin_pantalla::cajas().size();
    app::SalidaTabla("Imprimir    ", kRejilla.dialogo, kRejilla.campo, 1, 2, 1, 3, "Reacciones",
                     "Reacciones");
    EXPECT_EQ(kit::trabajos_impresos(), antes + 1);
    ASSERT_EQ(kit::sin_pantalla::cajas().size(), cajas_antes + 1);
    EXPECT_TRUE(fs::is_regular_file(kit::destino_impresion())) << kit::destino_impresion();
    app::SalidaTabla("Dibujar     ", kRejilla.dialogo, kRejilla.campo, 1, 2, 1, 3, "Reacciones",
                     "Reacciones");
    EXPECT_EQ(kit::trabajos_impresos(), antes + 1);
    EXPECT_EQ(kit::sin_pantalla::cajas().size(), cajas_antes + 1);
}

// A save the system refuses names the file whole with the system's reason, as every file of the run that
// cannot be written, and gives the run's status 3.
TEST_F(SalidaTabla, AFailingSaveSaysSoAndNamesThePath) {
    store::ficheros.DIRRES = (carpeta_.ruta() / "no_existe" / "").string();
    app::SalidaTabla("Guardar     ", kRejilla.dialogo, kRejilla.campo, 1, 2, 1, 3, "Reacciones",
                     "Reacciones");
    const std::string ruta = std::string(store::ficheros.DIRRES.recortado()) + "PORTICO_Reacciones.rst";
    std::string cajas;  // a text longer than 80 characters is shown on lines of 80
    for (std::string c : prueba::PruebaCarga::cajas()) cajas += std::regex_replace(c, std::regex("\r\n"), "");
    EXPECT_NE(cajas.find("No se puede escribir el archivo:" + ruta + "   No such file or directory"),
              std::string::npos)
        << cajas;
    EXPECT_FALSE(hay_caja("Guardado en:"));
    EXPECT_FALSE(hay_caja("No se ha podido guardar en:"));
    EXPECT_EQ(store::estado_general.salida, store::kSalidaLectura);
}

TEST_F(SalidaTabla, UnsafeProblemIdentifiersMakeASafeName) {
    store::control_problema.IDPR = "../x";
    EXPECT_EQ(app::ruta_tabla("Nudos   ", ".rst"),
              std::string(store::ficheros.DIRRES.recortado()) + "___x_Nudos.rst");
}

TEST_F(SalidaTabla, SortPollOnAColumnAndOnTheWholeGrid) {
    int contador = 0, rehacer = 0;
    kit::detalle::selecciona_rejilla(kRejilla, {1, 1, 1, 3});
    app::OrdenaTabla(kRejilla, 3, 2, contador, rehacer);
    EXPECT_EQ(contador, 1);
    EXPECT_EQ(rehacer, 0);
    EXPECT_EQ(kit::texto_celda(kRejilla, 1, 1), "1");  // ascending
    app::OrdenaTabla(kRejilla, 3, 2, contador, rehacer);
    EXPECT_EQ(contador, 1);  // the selection was ended: nothing happens
    kit::detalle::selecciona_rejilla(kRejilla, {1, 1, 1, 3});
    app::OrdenaTabla(kRejilla, 3, 2, contador, rehacer);
    EXPECT_EQ(kit::texto_celda(kRejilla, 1, 1), "3");          // descending
    kit::detalle::selecciona_rejilla(kRejilla, {1, 1, 1, 2});  // not every row: nothing
    app::OrdenaTabla(kRejilla, 3, 2, contador, rehacer);
    EXPECT_EQ(contador, 2);
    kit::detalle::selecciona_rejilla(kRejilla, {1, 2, 1, 3});
    app::OrdenaTabla(kRejilla, 3, 2, contador, rehacer);
    EXPECT_EQ(contador, 0);
    EXPECT_EQ(rehacer, 1);
    EXPECT_EQ(esperas_.size(), 5u);
}

}  // namespace
