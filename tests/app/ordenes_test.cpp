// tests/app/ordenes_test.cpp: the menu command dispatcher: every command id reaches its group, empty ids
// do nothing, unknown ids and result maps take the common path, the six optimiser items are greyed
// first, and "&Configuración inicial" goes on by the initial mosaic.
#include <string>
#include <vector>

#include "tests/app/ventanas_prueba.h"

namespace {

using prueba::PruebaMarco;

// What reached the group handlers, "<group> <id>" each.
class ProcesaMensajesMenu : public PruebaMarco {
  protected:
    // Every group handler that the tests listen to is replaced by a recorder, so a command shows
    // its route and its id without the real work being run.
    void SetUp() override {
        PruebaMarco::SetUp();
        abre_ventanas();
        // The common path shows this cursor while it works and the arrow at its end; a value other
        // than the arrow lets the tests tell the two apart.
        app::estado_auxiliar_marco.ICURSOR = app::kCursorOcupado;
        // Makes the recorder of one group. The inner function keeps the fixture's pointer, so it
        // must not be called once the fixture is gone; the group name is a literal and outlives
        // it.
        auto anota = [this](const char* grupo) {
            return [this, grupo](int orden) {
                llegadas_.push_back(std::string(grupo) + " " + std::to_string(orden));
            };
        };
        auto& p = app::pendientes;
        p.OrdenCargaModelo = anota("carga");
        p.OrdenAnalisis = anota("analisis");
        p.OrdenVista = anota("vista");
        p.MapaResultados = anota("mapa");
        p.OrdenArchivos = anota("archivos");
        p.OrdenRaton = anota("raton");
    }
    // Calls the dispatcher directly with only the command id filled in, so no menu has to be
    // opened or event processed.
    static void orden(int id) {
        kit::Mensaje m;
        m.valor1 = id;
        app::ProcesaMensajesMenu(m);
    }
    // Grows with each command, so a test that sends several clears it before each one; otherwise
    // earlier entries would break the comparison.
    std::vector<std::string> llegadas_;
};

// The command ids of the menus and toolbars by group.
struct Grupo {
    const char* nombre;  // "" for the empty handlers
    // 4002 and 20007 are left out because they reach a handler under another id; they have tests
    // of their own below.
    std::vector<int> ordenes;
};
// clang-format off
const Grupo kGrupos[] = {
    {"carga", {40145, 40204, 40216, 40217, 40218, 40159}},
    {"analisis",
     {40120, 40072, 40100, 40118, 40156, 40039, 40040, 40041, 40042, 40043, 40121, 40329, 1355, 40008, 4001}},
    {"mapa", {40131, 40126, 40133, 40135, 40136, 40132, 40140, 40138, 40142, 40143, 40139, 40220, 40144, 40146,
              40137, 40249, 40248, 40314, 40313, 40167, 40169, 40219}},
    {"vista", {40307, 40153, 40149, 40155, 40168, 4025,  40206, 40180, 4024,  4005,  4010,  4003,  4006,  4009,
               4011,  4027,  40023, 40069, 40161, 40165, 40123, 40125, 40141, 40332, 40252, 40245, 40250, 40328,
               40331, 40336, 40160, 40099, 40300, 40297, 40299, 40263, 40163, 40162, 40209, 40237, 40152, 40078,
               40258, 40079, 40259, 40077, 40257, 40311, 20022, 20023, 20024, 40058, 40067, 40210, 40032, 40320,
               40319, 40318, 40315, 40312, 40334}},
    {"raton", {40102, 40104, 40106, 40070, 40290, 40261, 40281, 40264, 4014,  40295, 40287, 40294,
               40293, 40289, 40244, 20027, 20028, 40087, 40088, 40089, 40172, 40260, 40305}},
    {"archivos", {20011, 40073, 40081, 40092, 4008,  40082, 40158, 40037, 40124, 40111, 40110, 40012, 40094,
                  40327, 40096, 20006, 20005, 4000,  4004,  4007,  4013,  4016,  40122, 40101, 40103, 40059,
                  40060, 40071, 4012,  40075, 40157, 40093, 20018, 40191, 40208, 20014, 40333, 40185, 20003,
                  20004, 40052, 40061, 40335, 40116, 40200, 20019, 20020, 20021, 40003, 40243, 40292, 20025,
                  20001, 40251, 20000}},
    {"", {40019, 40021, 40022, 40027, 40029, 40030, 40049, 40050, 40051, 40053, 40054, 40055, 40056,
          40057, 40066, 40080, 40127, 40128, 40129, 40130, 40134, 40150, 40154, 40255, 40256}},
};
// clang-format on

// Ids with no handler: the menu items of the common path, the graph windows' menu, ids outside the
// blocks and the About box's push button.
// clang-format off
const int kSinManejador[] = {40038, 40044, 40045, 40046, 40047, 40113, 40190, 40192, 40076, 40176, 20015,
                             20016, 40227, 40194, 40187, 40197, 40117, 40084, 40085, 40173, 40269, 40272,
                             40274, 40280, 40277, 40282, 40285, 40286, 40291, 40147, 40148, 40151, 40178,
                             40179, 40215, 40246, 4015,  4017,  4023,  20008, 40223, 40242, 40316, 40326,
                             32101, 32162, 4026,  20029, 40002, 40337, 1,     1354,  0};
// clang-format on

TEST_F(ProcesaMensajesMenu, EveryCommandReachesItsGroup) {
    for (const Grupo& g : kGrupos) {
        for (const int id : g.ordenes) {
            SCOPED_TRACE(std::to_string(id));
            llegadas_.clear();
            orden(id);
            // The whole list is compared, not just searched: 40145 must leave exactly "carga
            // 40145", so a second delivery or a second group fails too.
            if (*g.nombre == '\0')
                EXPECT_TRUE(llegadas_.empty());
            else
                EXPECT_EQ(llegadas_,
                          std::vector<std::string>{std::string(g.nombre) + " " + std::to_string(id)});
        }
    }
}

TEST_F(ProcesaMensajesMenu, IdsWithoutHandlerTakeTheCommonPath) {
    for (const int id : kSinManejador) {
        SCOPED_TRACE(std::to_string(id));
        llegadas_.clear();
        app::seleccion_raton.MagMostrada = "PROP";  // the refresh checks 40155 and unchecks 40307
        // Set again for every id, since the refresh of the previous one has cleared it and a check
        // that was already off would prove nothing.
        kit::fija_estado(40307, kit::kEstadoMarcado, 1);
        kit::fija_cursor(kit::kCursorFlecha);
        // The cursor log only grows. Its length is taken after the arrow is set, so that the slice
        // below holds just the changes made by this command.
        const std::size_t cursores = kit::sin_pantalla::cursores().size();
        orden(id);
        EXPECT_TRUE(llegadas_.empty());
        EXPECT_EQ(marcado(0, 40155), 1);
        EXPECT_EQ(marcado(0, 40307), 0);
        const std::vector<int> despues(
            kit::sin_pantalla::cursores().begin() + static_cast<std::ptrdiff_t>(cursores),
            kit::sin_pantalla::cursores().end());
        EXPECT_EQ(despues, (std::vector<int>{app::estado_auxiliar_marco.ICURSOR, kit::kCursorFlecha}));
    }
}

// Uses the same stale check as the test above, which a refresh with "PROP" would clear: its
// survival shows that an empty handler returns before the common path.
TEST_F(ProcesaMensajesMenu, EmptyHandlerChangesNoMenuAndNoCursor) {
    app::seleccion_raton.MagMostrada = "PROP";
    kit::fija_estado(40307, kit::kEstadoMarcado, 1);
    const std::size_t cursores = kit::sin_pantalla::cursores().size();
    orden(40019);
    EXPECT_EQ(marcado(0, 40307), 1);
    EXPECT_EQ(kit::sin_pantalla::cursores().size(), cursores);
}

TEST_F(ProcesaMensajesMenu, ResultMapsRefreshTheMenusAnd4002IsThe40126Map) {
    int cursor_en_mapa = -1;
    // Stands in for the recorder and changes the shown quantity as a real map would. It refers to
    // a local variable, so it is valid only within this test.
    app::pendientes.MapaResultados = [&](int id) {
        llegadas_.push_back("mapa " + std::to_string(id));
        // Read inside the handler because the arrow is already back when the command returns.
        cursor_en_mapa = kit::cursor();
        app::seleccion_raton.MagMostrada = "ESFU";
        app::ajustes_dibujo.ComponenteEsfuerzos = 2;
    };
    orden(4002);
    EXPECT_EQ(llegadas_, std::vector<std::string>{"mapa 40126"});
    EXPECT_EQ(cursor_en_mapa, app::kCursorOcupado);
    EXPECT_EQ(marcado(modelo_, 40126), 1);  // the menus were refreshed after the map
    EXPECT_EQ(kit::cursor(), kit::kCursorFlecha);
}

TEST_F(ProcesaMensajesMenu, EveryCommandGreysTheSixOptimiserItemsFirst) {
    // The six take different routes themselves: 40039 goes to the analysis group, 40150 and 40154
    // have empty handlers, and 40147, 40148 and 40151 have none.
    const int optimizador[] = {40039, 40147, 40148, 40150, 40154, 40151};
    // One id for each route: empty handler, group handler, no handler and result map.
    for (const int id : {40019, 40145, 1, 40131}) {
        SCOPED_TRACE(std::to_string(id));
        // Enabled again for each id, as the previous command left them grey.
        for (const int o : optimizador) kit::fija_estado(o, kit::kEstadoActivo, 1);
        // Starts false so that a handler that is never called fails the check for 40145, the only
        // id here that reaches it.
        bool grises_antes = false;
        app::pendientes.OrdenCargaModelo = [&](int) {
            grises_antes = true;
            for (const int o : optimizador)
                grises_antes = grises_antes && kit::estado(o, kit::kEstadoActivo) == 0;
        };
        orden(id);
        for (const int o : optimizador) EXPECT_EQ(activo(0, o), 0) << o;
        if (id == 40145) {
            EXPECT_TRUE(grises_antes);
        }
    }
}

TEST_F(ProcesaMensajesMenu, InitialLayoutGoesOnByTheInitialMosaic) {
    struct Caso {
        const char* mosaico;
        const char* llega;  // "" nothing
    };
    const Caso casos[] = {{"M", "archivos 20005"},
                          {"MVTM", "archivos 4000"},
                          {"MHMT", "archivos 4004"},
                          {"TMTTT", "archivos 4016"},
                          {"MVT2M", ""},
                          {"OPT_AG", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mosaico);
        llegadas_.clear();
        app::ventanas_marco.mosaico_inicial = c.mosaico;
        orden(20007);
        // 20007 itself must not be recorded: "M" gives only "archivos 20005", and a mosaic without
        // a follow-on command gives an empty list.
        EXPECT_EQ(llegadas_,
                  *c.llega == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.llega});
    }
}

// These three commands have effects of the dispatcher's own, seen here with the group handlers
// empty. The status goes from 10 after 4001 to -1 after 40124, so neither check can pass on the
// other's value.
TEST_F(ProcesaMensajesMenu, QuitStopAndFloatingToolbarKeepWorkingWithoutTheirHandlers) {
    app::registra_recursos_arranque();
    app::pendientes.OrdenArchivos = nullptr;
    app::pendientes.OrdenAnalisis = nullptr;
    orden(4001);
    EXPECT_EQ(store::estado_general.IESTADO, 10);
    orden(4012);
    EXPECT_TRUE(kit::dialogo_cargado(app::kDialogoBarraFlotante));
    orden(40124);
    EXPECT_EQ(store::estado_general.IESTADO, -1);
}

}  // namespace
