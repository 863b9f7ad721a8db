// tests/app/carga_modelo_test.cpp: loading a model: the examples run headless from the command line and
// leave their listing in Resultados; a session loads from the recent files, analyses, stops an
// analysis and reloads from an editor window; wrong names are refused before anything is discarded, a
// model with errors leaves the program without a model, a missing recent file keeps the model.
#include <regex>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "design/design.h"
#include "model/model.h"
#include "tests/app/carga_prueba.h"

namespace {

using prueba::PruebaCarga;

// The lines of a listing without the page headers' date line (the clock differs).
std::vector<std::string> sin_fechas(const std::vector<std::string>& lineas) {
    static const std::regex fecha(R"(\d+:\s*\d+:\s*\d+:\s*\d+\s+\d+-\s*\d+-\d{4}\s*$)");
    std::vector<std::string> r;
    for (const std::string& l : lineas)
        if (!std::regex_search(l, fecha)) r.push_back(l);
    return r;
}

class CargaPrograma : public prueba::PruebaPrograma {
  protected:
    std::string copia_ejemplo(const std::string& nombre) {
        const auto destino = en_raiz(u8"Datos") / nombre;
        std::filesystem::copy_file(prueba::instalacion() / "Datos" / nombre, destino,
                                   std::filesystem::copy_options::overwrite_existing);
        return destino.string();
    }
    // A new run in the same installation root (the configuration file and the results stay).
    void nueva_ejecucion() {
        reinicia_fila();
        view3d::BorraSeleccion();
        analysis::reinicia_estado_analisis();
    }
};

TEST_F(CargaPrograma, ExamplesRunHeadlessAndLeaveTheirListingInResultados) {
    struct Caso {
        const char* modelo;
        const char* listado;  // in Resultados
    };
    const Caso casos[] = {{"celosia.ptk", "CELOSIA.rst"},
                          {"marco3d.ptk", "MARCO3D.rst"},
                          {"panel.ptk", "PANEL.rst"},
                          {"portico.ptk", "PORTICO.rst"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        nueva_ejecucion();
        const std::string ruta = copia_ejemplo(c.modelo);
        testing::internal::CaptureStdout();
        const int estado = ejecuta({ruta});
        const std::string salida = testing::internal::GetCapturedStdout();
        EXPECT_EQ(estado, 0);
        const auto listado = en_raiz(u8"Resultados") / c.listado;
        ASSERT_TRUE(std::filesystem::exists(listado)) << testing::PrintToString(PruebaCarga::cajas());
        EXPECT_NE(salida.find(" Listado de datos y resultados: " + listado.string()), std::string::npos)
            << salida;
        const auto lineas = prueba::lee_lineas(listado);
        // the analysis rewound the listing: the data listing once, then the results of every case
        EXPECT_EQ(prueba::cuenta(lineas, "I N F O R M A C I"), 1);
        EXPECT_GE(prueba::cuenta(lineas, "D E S P L A Z A M I E N T O S"), 1);
        EXPECT_EQ(analysis::estado_analisis.HAYRES, 1);
        for (const auto& caja : kit::sin_pantalla::cajas())
            EXPECT_EQ(caja.texto.find("ERROR"), std::string::npos) << caja.texto;
    }
}

TEST_F(CargaPrograma, RecentFileSessionAnalysesStopsAndAnalysesAgain) {
    const std::string ruta = copia_ejemplo("celosia.ptk");
    ASSERT_EQ(ejecuta({ruta}), 0);  // the load puts it first in the recent files
    nueva_ejecucion();
    kit::sin_pantalla::guion("redraw\nmenu 40204\nmenu 40120\nmenu 4001\nmenu 40120\n");
    ASSERT_EQ(ejecuta(), app::kSalidaInterrumpida);  // a stopped computation is the run's status
    EXPECT_TRUE(kit::sin_pantalla::errores().empty()) << testing::PrintToString(kit::sin_pantalla::errores());
    EXPECT_TRUE(kit::sin_pantalla::guion_agotado());
    EXPECT_EQ(store::ficheros.NFENT.recortado(), ruta);
    const std::vector<std::string> textos = PruebaCarga::cajas();
    EXPECT_NE(std::ranges::find(textos, "Proceso interrumpido"), textos.end());
    // the second "Analizar" could be chosen (the stopped one left it enabled) and completed
    EXPECT_EQ(analysis::estado_analisis.HAYRES, 1);
    const auto lineas = prueba::lee_lineas(en_raiz(u8"Resultados") / "CELOSIA.rst");
    EXPECT_GE(prueba::cuenta(lineas, "D E S P L A Z A M I E N T O S"),
              2);  // two load cases and one combination
}

class CargaModelo : public PruebaCarga {};

TEST_F(CargaModelo, TrussListingMatchesTheCheckedListing) {
    carga(fixture("celosia.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    orden(app::kOrdenAnalizar);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const auto esperado =
        prueba::lee_lineas(std::filesystem::path(PONTREK_FIXTURES) / "listings" / "celosia_analisis.rst");
    // the checked listing holds the data, the displacements and the element forces (at least)
    const auto obtenido = sin_fechas(listado());
    const auto previsto = sin_fechas(esperado);
    ASSERT_GE(obtenido.size(), previsto.size());
    for (std::size_t i = 0; i < previsto.size(); ++i)
        EXPECT_EQ(obtenido[i], previsto[i]) << "línea " << i + 1;
    // reactions by hand: sum FX: R1x + 10000 = 0; moments about node 1: 4 R2y - 2 x 20000 - 3 x 10000 = 0;
    // sum FY: R1y + R2y - 20000 = 0
    EXPECT_EQ(prueba::cuenta(obtenido, "      1 -1.0000E+04  2.5000E+03  0.0000E+00"),
              2);  // reactions, nodal forces
    EXPECT_EQ(prueba::cuenta(obtenido, "      2  0.0000E+00  1.7500E+04  0.0000E+00"), 1);
}

// The example truss of the installation (chord 8 m on supports at nodes 1 and 3, posts 3 m high): its
// listing gives each bar's axial force N, tension positive. By the method of joints, s = sqrt(13):
// case 1 (20 kN down at nodes 4 and 5; reactions 20 kN up): N3 = N6 = -20000 s / 3 = -24 038 N, the lower
// chord N1 = N2 = 2/3 x 20000 = 13 333 N (tension), the upper chord N7 = 2 N3 / s = -13 333 N; case 2
// (5 kN along X at node 4; R1x = -5000, R3y = 5000 x 3 / 8 = 1875 N, R1y = -1875 N): N3 = 1875 s / 3 =
// 2253.5 N, N1 = 5000 - 2 N3 / s = 3750 N.
TEST_F(CargaModelo, TrussListingGivesTheAxialForceTensionPositive) {
    carga(ejemplo("celosia.ptk"));
    orden(app::kOrdenAnalizar);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const auto l = listado();
    for (const char* fila :
         {"      1    1    2   1.333E+04", "      2    2    3   1.333E+04", "      3    1    4  -2.404E+04",
          "      6    5    3  -2.404E+04", "      7    4    5  -1.333E+04", "      1    1    2   3.750E+03",
          "      3    1    4   2.253E+03"})
        EXPECT_EQ(prueba::cuenta(l, fila), 1) << fila;
}

TEST_F(CargaModelo, LoadNumbersListsAndSetsTheMenus) {
    carga(ejemplo("celosia.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const auto& m = model::estado_modelo;
    EXPECT_EQ(m.HAYMODELO, 1);
    EXPECT_EQ(m.NU, 5);
    EXPECT_EQ(m.NE, 7);
    EXPECT_EQ(m.NEQ, 7);  // 5 nodes x (DX, DY) less the three restrained
    EXPECT_EQ(analysis::estado_analisis.HAYRES, 0);
    EXPECT_EQ(app::seleccion_raton.MagMostrada, "GEOM");
    EXPECT_EQ(activo(0, app::kOrdenAnalizar), 1);
    for (const int id : {40092, 4008, 40158, 40037, 40082}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(activo(0, id), 0);
    }
    // the data listing is written at the load, without results
    const auto lineas = listado();
    EXPECT_EQ(prueba::cuenta(lineas, "I N F O R M A C I"), 1);
    EXPECT_EQ(prueba::cuenta(lineas, "D E S P L A Z A M I E N T O S"), 0);
    EXPECT_EQ(store::ficheros.ARCHREC[0].recortado(), store::ficheros.NFCOM.recortado());
    EXPECT_EQ(store::control_problema.IDPR, "CELOSIA");
}

TEST_F(CargaModelo, ModelNameNeedsPtkAnywhereInUpperCase) {
    struct Caso {
        const char* nombre;
        bool modelo;
    };
    const Caso casos[] = {{"a/portico.ptk", true},  {"a/PORTICO.PTK", true}, {"a/copia.Ptk.bak", true},
                          {"a/portico.ptx", false}, {"a/notas.txt", false},  {"ptk", false},
                          {"a/.ptkx", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(app::es_nombre_modelo(c.nombre), c.modelo);
    }
}

TEST_F(CargaModelo, NonModelNameIsRefusedBeforeAnythingIsDiscarded) {
    const std::string ruta = ejemplo("celosia.ptk");
    carga(ruta);
    ASSERT_EQ(model::estado_modelo.HAYMODELO, 1);
    const std::string notas = escribe("notas.txt", "no es un modelo\n");
    carga(notas);
    EXPECT_TRUE(hay_caja("El archivo que se quiere cargar no es de datos\r\n   " + notas));
    EXPECT_EQ(model::estado_modelo.HAYMODELO, 1);
    EXPECT_EQ(model::estado_modelo.NU, 5);
    EXPECT_EQ(store::ficheros.NFENT.recortado(), ruta);
    EXPECT_TRUE(store::EXISTE_B("COOR"));
    EXPECT_EQ(activo(0, app::kOrdenAnalizar), 1);
}

TEST_F(CargaModelo, ModelWithErrorsLeavesNoModelWithTheReadersMessage) {
    carga(ejemplo("celosia.ptk"));
    ASSERT_EQ(model::estado_modelo.HAYMODELO, 1);
    const std::string malo =
        escribe("sin_materiales.ptk",
                "*CONTROL DEL PROBLEMA\nIDPR = MALO\nTITU = \"Sin materiales\"\nIDPU = TOEF\n"
                "TIPEJ = AMEF\nTIPEST = EP_NA_XY\nPAEF = KORV\nSISUNI = SI\n"
                "*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\nTIPAN = LINE\n"
                ">COORDENADAS\n1 0 0 0\n2 1 0 0\n>RESTRICCIONES\nTODO DZ GX GY GZ\n1 DX DY\n"
                "2 DY\n>PROPIEDADES\n1 1.0E-3\n>ELEMENTOS\nGRUPO 1 BNA\n1 1 2 1 1\n");
    carga(malo);
    EXPECT_NE(store::estado_general.IESTADO, 0);  // for the main loop
    EXPECT_TRUE(en_avisos("No se ha encontrado la instrucción >MATERIALES"));
    EXPECT_EQ(model::estado_modelo.HAYMODELO, 0);
    EXPECT_EQ(analysis::estado_analisis.HAYRES, 0);
    EXPECT_EQ(barra(0, 1), app::kBarraArchivos);  // the start toolbars
    EXPECT_FALSE(kit::orden_elegible(app::kOrdenAnalizar, 0));
    EXPECT_TRUE(kit::orden_elegible(app::kOrdenCargarDatos, 0));
}

TEST_F(CargaModelo, MissingFilesKeepTheLoadedModel) {
    const std::string ruta = ejemplo("celosia.ptk");
    carga(ruta);
    const std::string ausente = (en_raiz(u8"Datos") / "borrado.ptk").string();
    store::ficheros.ARCHREC[1] = ausente;
    orden(40216);
    EXPECT_TRUE(hay_caja("No existe el archivo de datos más reciente:\r\n   " + ausente));
    carga(ausente);
    EXPECT_TRUE(hay_caja("No existe el archivo de datos:\r\n   " + ausente));
    EXPECT_EQ(model::estado_modelo.HAYMODELO, 1);
    EXPECT_EQ(store::ficheros.NFENT.recortado(), ruta);
}

TEST_F(CargaModelo, SecondLoadDiscardsTheFirstModel) {
    carga(ejemplo("celosia.ptk"));
    orden(app::kOrdenAnalizar);
    ASSERT_EQ(analysis::estado_analisis.HAYRES, 1);
    view3d::actSelecNudos("SelT", {}, 0);
    design::primeras_llamadas = {.longitudes = false, .modelo_forma = false};
    design::posiciones_inf_vars.registro = 7;
    checks::cache_hormigon = {.registrada = 3, .infe = 12};
    carga(ejemplo("panel.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(design::primeras_llamadas.longitudes);  // the design writer starts again with the model
    EXPECT_TRUE(design::primeras_llamadas.modelo_forma);
    EXPECT_EQ(design::posiciones_inf_vars.registro, 0);
    EXPECT_EQ(checks::cache_hormigon.registrada, 0);  // the concrete query asks the store again
    EXPECT_EQ(checks::cache_hormigon.infe, 0);
    EXPECT_EQ(model::estado_modelo.NU, 9);
    EXPECT_EQ(model::estado_modelo.NE, 4);
    EXPECT_EQ(analysis::estado_analisis.HAYRES, 0);
    EXPECT_FALSE(view3d::lista_seleccion.SelNudos.existe);
    EXPECT_EQ(store::control_problema.IDPR, "PANEL");
    EXPECT_TRUE(std::filesystem::exists(en_raiz(u8"Resultados") / "PANEL.rst"));
    EXPECT_EQ(store::ficheros.ARCHREC[1].recortado(), (en_raiz(u8"Datos") / "celosia.ptk").string());
}

TEST_F(CargaModelo, ReloadFromTheEditorReadsTheEditedText) {
    const std::string ruta = ejemplo("celosia.ptk");
    carga(ruta);
    ASSERT_EQ(model::estado_modelo.NECS, 2);
    int ventana = -1;
    app::EditarArchivo(ruta, ventana);
    ASSERT_GE(ventana, 0);
    ASSERT_EQ(kit::selecciona_ventana(ventana), 0);
    std::string texto = kit::texto_editor();
    const std::string marca = ">COMBINACIONES";
    const auto donde = texto.find(marca);
    ASSERT_NE(donde, std::string::npos);
    texto.insert(donde, "ESTADO 3 \"Nieve\"\nCARGAS EN NUDOS\n4 0 -1000\n");
    texto.replace(texto.find("ESTADO 3 \"Mayorada\""), 18, "ESTADO 4 \"Mayorada\"");
    kit::pon_texto_editor(texto);
    app::bucle.mensaje.ventana = ventana;
    orden(app::kOrdenActualizarModelo);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(model::estado_modelo.NECS, 3);
    EXPECT_EQ(model::estado_modelo.HAYMODELO, 1);
    EXPECT_EQ(activo(0, app::kOrdenAnalizar), 1);
    EXPECT_NE(prueba::lee_bytes(ruta).find("\"Nieve\""), std::string::npos);  // the editor saved the file
}

// After results, the editor's "Abrir archivo" dialog is cancelled: the reload from the model's editor
// then reads the model again under its own name (IDPR CELOSIA, outputs CELOSIA.*), no results kept.
TEST_F(CargaModelo, ReloadAfterACancelledOpenDialogReloadsTheSameModel) {
    const std::string ruta = ejemplo("celosia.ptk");
    carga(ruta);
    orden(app::kOrdenAnalizar);
    ASSERT_EQ(analysis::estado_analisis.HAYRES, 1);
    int ventana = -1;
    app::EditarArchivo(ruta, ventana);
    ASSERT_GE(ventana, 0);
    kit::sin_pantalla::guion("file-dialog cancel");
    orden(app::kOrdenAbrirArchivo);
    EXPECT_EQ(app::nombre_carga.archivo.recortado(), ruta);
    app::bucle.mensaje.ventana = ventana;
    orden(app::kOrdenActualizarModelo);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(model::estado_modelo.HAYMODELO, 1);
    EXPECT_EQ(analysis::estado_analisis.HAYRES, 0);
    EXPECT_EQ(store::control_problema.IDPR, "CELOSIA");
    EXPECT_EQ(store::ficheros.NFSAL.recortado(), (en_raiz(u8"Resultados") / "CELOSIA.rst").string());
    EXPECT_EQ(activo(0, app::kOrdenAnalizar), 1);
}

// An editor left open on one model while another is loaded: its reload loads its own model, under that
// model's name in the frame's title, not under the title of the model loaded after it.
TEST_F(CargaModelo, ReloadFromAnOlderEditorLoadsItsModelUnderItsTitle) {
    const std::string marco = ejemplo("marco3d.ptk");
    carga(marco);
    int ventana = -1;
    app::EditarArchivo(marco, ventana);
    ASSERT_GE(ventana, 0);
    carga(ejemplo("portico.ptk"));
    ASSERT_EQ(store::control_problema.IDPR, "PORTICO");
    app::bucle.mensaje.ventana = ventana;
    orden(app::kOrdenActualizarModelo);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(store::control_problema.IDPR, "MARCO3D");
    ASSERT_EQ(kit::selecciona_ventana(0), 0);
    const std::string titulo = kit::texto_titulo();
    EXPECT_NE(titulo.find("MARCO3D"), std::string::npos) << titulo;
    EXPECT_EQ(titulo.find("PORTICO"), std::string::npos) << titulo;
}

}  // namespace
