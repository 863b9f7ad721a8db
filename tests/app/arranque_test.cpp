// tests/app/arranque_test.cpp: start-up initialisation (the steps in order, the order arrays, the
// resets), the shutdown reports and the empty "Temporales" after a normal end.
#include <string>
#include <vector>

#include "listings/listings.h"
#include "model/model.h"
#include "tests/app/entorno.h"

namespace {

using prueba::PruebaPrograma;

class Arranque : public PruebaPrograma {};

bool existe(std::string_view nombre) { return store::EXISTE_B(nombre); }

TEST_F(Arranque, IniPontrekRunsItsStepsInOrder) {
    std::vector<std::string> pasos;
    store::nombre_programa.NOMPROG = "otro";
    app::editores.n_entradas = 7;
    store::contadores_optim.ITEROPT = 12;
    app::pendientes.IniPaletas = [&] {
        pasos.push_back("IniPaletas");  // 3: after the errors unit was cleared, before the name is set
        EXPECT_EQ(store::ficheros.IUERR, -1);
        EXPECT_EQ(store::nombre_programa.NOMPROG.recortado(), "otro");
    };
    app::pendientes.KORVAN = [&](std::string_view modo) {
        pasos.push_back("KORVAN " + std::string(modo));  // 15: between the two groups of order arrays
        EXPECT_TRUE(existe(app::kCabg));
        EXPECT_TRUE(existe(app::kOfda));
        EXPECT_FALSE(existe(app::kOiao));
        EXPECT_EQ(app::estado_auxiliar_marco.ICURSOR, app::kCursorOcupado);  // 9 came before
        EXPECT_EQ(store::contadores_optim.ITEROPT, 0);
        EXPECT_GT(store::ficheros.IUERR, 0);  // 4: the output files are open
    };
    app::pendientes.IniVisualizacion = [&] {
        if (store::datos_ventanas.ancho_pantalla == kit::ancho_pantalla()) pasos.push_back("IniVentanas");  // 22
        pasos.push_back("IniVisualizacion");
        EXPECT_TRUE(existe(app::kKres));
    };
    app::pendientes.IniGraficos = [&] {
        pasos.push_back("IniGraficos");
        EXPECT_EQ(app::editores.n_entradas, 7);  // 25 comes after
    };
    app::IniPontrek();
    EXPECT_EQ(pasos, (std::vector<std::string>{"IniPaletas", "KORVAN NADA", "IniVentanas", "IniVisualizacion",
                                               "IniGraficos"}));
    EXPECT_EQ(app::editores.n_entradas, 0);
    EXPECT_EQ(store::nombre_programa.NOMPROG.recortado(), "pontrek2024");
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(std::filesystem::exists(en_raiz(u8"Parámetros/Pontconf.par")));
}

TEST_F(Arranque, OrderArraysAfterIniOrdenes) {
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    app::iniOrdenes();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    struct Caso {
        const char* nombre;
        std::size_t elementos;
    };
    const Caso listas[] = {{"OSIS", 25}, {"OOPT", 25}, {"OFDA", 25}, {"OIAO", 15},
                           {"ODER", 15}, {"OSOP", 15}, {"ORDA", 15}};
    for (const Caso& c : listas) {
        SCOPED_TRACE(c.nombre);
        const auto lista = store::vista<store::Texto<4>>(c.nombre);
        ASSERT_EQ(lista.size(), c.elementos);
        for (const auto& t : lista) EXPECT_EQ(t.vista(), "****");
    }
    EXPECT_EQ(store::vista<std::int32_t>(app::kIlla)[0], 1);
    for (const std::string_view n : {"IMRO", "IMRD", "REPG", "KRES"}) EXPECT_TRUE(existe(n)) << n;
}

TEST_F(Arranque, StartUpLeavesSharedArraysAndCapacities) {
    app::IniPontrek();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    ASSERT_EQ(store::PONPREF("PROB", "LEMA"), 0);  // shared arrays are found under any prefix
    for (const std::string_view n : {"CABG", "REFU", "OSIS", "OFDA", "ODER", "KRES"})
        EXPECT_TRUE(existe(n)) << n;
    for (const auto& t : store::vista<store::Texto<4>>(app::kOfda)) EXPECT_EQ(t.vista(), "****");
    EXPECT_EQ(model::capacidades.MAXCAS, 99);
    EXPECT_EQ(model::capacidades.MAXMAT, 1000);  // more than 1000 bars allowed: materials stay 1000
    EXPECT_EQ(app::usuario.NOMUSU.recortado(), os::nombre_usuario());
}

TEST_F(Arranque, ResetsGiveTheTabledValues) {
    listings::OpcionesListado& o = listings::opciones_listado;
    o.LISDAT = o.LISRES = o.LISDES = o.LISESF = o.LISTNS = o.LISREA = o.LISFUE = o.LISCOF = 1;
    o.datos.fill(1);
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    app::iniOrdenes();
    // The per-table results switches keep their values; the whole-listing words and every data switch
    // are cleared.
    EXPECT_EQ(o.LISRES, 0);
    for (const std::int32_t s : {o.LISDES, o.LISESF, o.LISTNS, o.LISREA, o.LISFUE, o.LISCOF}) EXPECT_EQ(s, 1);
    EXPECT_EQ(o.LISDAT, 0);
    for (const std::int32_t d : o.datos) EXPECT_EQ(d, 0);

    app::IniSeleccionRaton();
    EXPECT_EQ(app::seleccion_raton.MagMostrada.vista(), "GEOM");
    EXPECT_EQ(app::seleccion_raton.forma_ventana.vista(), "Rectangular ");
    EXPECT_EQ(app::seleccion_raton.ancho_seleccion, 12);
    EXPECT_EQ(kit::cursor(), kit::kCursorFlecha);

    app::IniEditores();
    EXPECT_EQ(app::editores.archivos[4].recortado(), "Nuevo");
    EXPECT_EQ(app::editores.archivos[5].recortado(), "");
    EXPECT_EQ(app::editores.ventanas[8], -1);

    app::IniCiclosResultados();
    EXPECT_EQ(app::ciclos_resultados.componente_desplazamiento, -1);
    app::IniContadoresOptim();
    EXPECT_EQ(store::contadores_optim.subproblema, -1);
    app::IniEstadoAuxiliar();
    EXPECT_EQ(store::estado_auxiliar.nError, -1);
    EXPECT_EQ(app::estado_auxiliar_marco.graficas_evolucion, -1);
}

TEST_F(Arranque, OrderArraysCreatedTwiceFailAsIniOrdenes) {
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    app::iniOrdenes();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    app::iniOrdenes();  // the store was not emptied: the first creation fails
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

TEST_F(Arranque, ShutdownWritesTheReportsSavesTheConfigurationAndClosesTheFiles) {
    EXPECT_EQ(ejecuta(), 0);
    const auto avs = prueba::lee_lineas(en_raiz(u8"Resultados/PONTREK.avs"));
    const auto linea = [&](std::string_view texto) {
        return std::find(avs.begin(), avs.end(), " " + std::string(texto)) != avs.end();
    };
    EXPECT_TRUE(linea(app::kCabeceraMemoria));
    EXPECT_TRUE(linea(std::string(41, '-')));
    EXPECT_TRUE(linea(app::kCabeceraArchivos));
    EXPECT_TRUE(linea(std::string(40, '-')));
    // a clean run's reports are not errors: no line of the warnings file says ERROR
    for (const std::string& l : avs) EXPECT_EQ(l.find("ERROR"), std::string::npos) << l;
    for (const std::int32_t u :
         {store::ficheros.IUSAL, store::ficheros.IUEVD, store::ficheros.IUERR, store::ficheros.IUAVS})
        EXPECT_EQ(u, 0);
    EXPECT_EQ(store::estado_general.IESTADO, -1);  // kept through the closes
    EXPECT_FALSE(existe(app::kOfda));              // the store was emptied
    EXPECT_EQ(prueba::lee_lineas(en_raiz(u8"Parámetros/Pontconf.par")).size(), 17u);
    EXPECT_TRUE(std::filesystem::is_empty(en_raiz(u8"Temporales")));  // not even the empty table file
}

}  // namespace
