// tests/app/estados_menu_test.cpp: item states in the three windows, the toolbars of each program state
// by model kind, the mouse modes switched off and their cursor, and the menu state codes of each
// program state.
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "model/model.h"
#include "tests/app/ventanas_prueba.h"

namespace {

using prueba::PruebaMarco;

// Each fixture is empty and carries the name of the function its tests exercise. Inside a test
// body that bare name means the fixture class, since the body is a member of a class derived from
// it, so calls to the function must keep the app:: qualifier.
class ActElementosBH : public PruebaMarco {};
class ActMenusBH : public PruebaMarco {};
class actMenuBH_SelRaton : public PruebaMarco {};
class RestauraCursor : public PruebaMarco {};
class ActMenusModelo : public PruebaMarco {};
class ActMenusDatos : public PruebaMarco {};
class ActMenusVista : public PruebaMarco {};
class OpcionesResultados : public PruebaMarco {};

// The element kinds of a model: rigid-jointed bars, pin-jointed bars, plane elements.
void tipos_modelo(bool rigidas, bool articuladas, bool planos) {
    // The model state is global and some tests change the element kinds case after case without a
    // reset. All four flags are therefore written on each call, so that no kind is left over from
    // the case before. Plane elements are represented by HAYEPTP alone and HAYEPDP stays 0.
    auto& e = model::estado_modelo;
    e.HAYBNRE = rigidas ? 1 : 0;
    e.HAYBNAE = articuladas ? 1 : 0;
    e.HAYEPTP = planos ? 1 : 0;
    e.HAYEPDP = 0;
}

TEST_F(ActElementosBH, StateWordsInTheThreeWindows) {
    abre_ventanas();
    struct Caso {
        const char* palabra;
        bool activo0, marcado0;  // before
        bool activo, marcado;    // after
    };
    // The table shows which of the two states each word touches. "Activo" and "Inactivo" leave the
    // check mark alone, and "NoPulsado" clears the mark without enabling the item. "Pulsado" and
    // "InvertirPulsado" also enable it: an item greyed and unchecked ends enabled and checked
    // after one "InvertirPulsado", while one enabled and checked ends enabled and unchecked.
    const Caso casos[] = {
        {"Activo", false, false, true, false},         {"Inactivo", true, true, false, true},
        {"Pulsado", false, false, true, true},         {"NoPulsado", false, true, false, false},
        {"InvertirActivo", true, false, false, false}, {"InvertirActivo", false, true, true, true},
        {"InvertirPulsado", false, false, true, true}, {"InvertirPulsado", true, true, true, false},
        {"Activo  ", false, false, true, false},  // trailing blanks are ignored
    };
    constexpr int kOrden = 40245;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.palabra);
        for (const int v : {0, modelo_, texto_}) {
            // fija_estado takes no window and acts on the current one, so the window has to be
            // selected before the two states are written. Window 0 is the frame.
            ASSERT_EQ(kit::selecciona_ventana(v), 0);
            kit::fija_estado(kOrden, kit::kEstadoActivo, c.activo0);
            kit::fija_estado(kOrden, kit::kEstadoMarcado, c.marcado0);
        }
        // The loop above leaves the text window current. Selecting the model window here gives the
        // call a known window to return to, which the next check compares.
        ASSERT_EQ(kit::selecciona_ventana(modelo_), 0);
        app::ActElementosBH(kOrden, c.palabra);
        EXPECT_EQ(kit::ventana_actual(), modelo_);  // the window current before is current again
        for (const int v : {0, modelo_, texto_}) {
            EXPECT_EQ(activo(v, kOrden), c.activo) << "ventana " << v;
            EXPECT_EQ(marcado(v, kOrden), c.marcado) << "ventana " << v;
        }
    }
    // A word that is not recognised raises a message box, as a later test shows, so an empty list
    // proves that every word of the table was accepted, the one with trailing blanks included.
    EXPECT_TRUE(cajas().empty());
}

TEST_F(ActElementosBH, InvertirPulsadoTwiceLeavesItUncheckedAndClosedWindowsArePassedOver) {
    app::AbreVentanaMarco();  // no model or text window: only the frame
    // Greyed beforehand so that the enabling done by "InvertirPulsado" can be seen: the first call
    // must leave the item both checked and enabled, and the second takes the check mark off again.
    kit::fija_estado(40290, kit::kEstadoActivo, 0);
    app::ActElementosBH(40290, "InvertirPulsado");
    EXPECT_EQ(marcado(0, 40290), 1);
    EXPECT_EQ(activo(0, 40290), 1);
    app::ActElementosBH(40290, "InvertirPulsado");
    EXPECT_EQ(marcado(0, 40290), 0);
}

TEST_F(ActElementosBH, UnknownWordIsReportedForEachWindowAndChangesNothing) {
    const prueba::Registros registros;
    abre_ventanas();
    // Enables the item in the three windows first. Without this known state, the later check that
    // the unknown word changed nothing would have no definite value to compare with.
    app::ActElementosBH(40245, "Activo");
    app::ActElementosBH(40245, "Encendido");
    const std::string texto = "En ActElementosBH. Modo *Encendido* no válido";
    // The word is examined once per window, so one bad call with the frame, model and text windows
    // open gives three identical boxes and, below, three lines in the warnings record.
    EXPECT_EQ(cajas(), std::vector<std::string>(3, texto));
    EXPECT_EQ(kit::sin_pantalla::cajas().front().icono, kit::kIconoAtencion);
    EXPECT_EQ(registros.avs().size(), 3u);
    for (const int v : {0, modelo_, texto_}) EXPECT_EQ(activo(v, 40245), 1);
    EXPECT_EQ(kit::ventana_actual(), 0);
}

// The toolbars of every program state for every kind of model, with and without results. The frame
// opens with 30104, 30109, 30109 and none in its four slots.
TEST_F(ActMenusBH, ToolbarsByProgramStateAndModelKind) {
    struct Caso {
        const char* id;
        const char* estado;
        bool rigidas, articuladas, planos;
        int hayres;
        int marco[4];  // toolbars in the frame's slots 1..4 afterwards
        int modelo;    // toolbar in the model window's slot 4 (0: none)
    };
    // Position 3 shows the rule for the kind of model. With results it is 30102 if there are
    // rigid-jointed bars, even alongside the other kinds, otherwise 30108 for pin-jointed bars,
    // otherwise 30107 for plane elements; without results the load, update and window states give
    // 30109. "DiseñoOptimo" picks by kind even with HAYRES 0. In the model window, 173 goes with
    // bars, 174 with plane elements, and 0 with a model without elements or a results state.
    const Caso casos[] = {
        {"inicio", "Inicio", false, false, false, 0, {30104, 30109, 30109, 108}, 0},
        {"carga sin resultados", "CargarArchivoDatos", true, false, false, 0, {30111, 108, 30109, 0}, 173},
        {"carga con resultados", "CargarArchivoDatos", true, false, false, 1, {30111, 108, 30102, 0}, 173},
        {"actualizar, articuladas", "ActualizarModelo", false, true, false, 1, {30111, 108, 30108, 0}, 173},
        {"actualizar sin elementos", "ActualizarModelo", false, false, false, 0, {30111, 108, 30109, 0}, 0},
        {"resultados rígidas", "ResultadosKorv", true, true, true, 1, {30104, 30109, 30102, 0}, 0},
        {"resultados barras y planos", "ResultadosKorv", false, true, true, 1, {30104, 30109, 30108, 0}, 0},
        {"resultados planos", "ResultadosKorv", false, false, true, 1, {30104, 30109, 30107, 0}, 0},
        {"diseño planos", "DiseñoOptimo", false, false, true, 0, {30111, 108, 30107, 30109}, 174},
        {"diseño sin elementos", "DiseñoOptimo", false, false, false, 0, {30104, 108, 0, 30109}, 0},
        {"ventanas sin resultados", "CambioConfVents", false, true, false, 0, {30111, 108, 30109, 0}, 173},
        {"ventanas con resultados", "CambioConfVents", false, false, true, 1, {30111, 108, 30107, 0}, 174},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Each case gets a reset and newly opened windows, because the expected slots include
        // toolbars from the opening: the results rows, for instance, still have 30104 and 30109 in
        // slots 1 and 2. A toolbar left by the previous case would spoil that comparison.
        reinicia_fila();
        abre_ventanas();
        tipos_modelo(c.rigidas, c.articuladas, c.planos);
        analysis::estado_analisis.HAYRES = c.hayres;
        // The text window is made current so that the check after the call can tell whether
        // ActMenusBH gives back the caller's window after working on the frame and the model
        // window.
        ASSERT_EQ(kit::selecciona_ventana(texto_), 0);
        app::ActMenusBH(c.estado);
        EXPECT_EQ(kit::ventana_actual(), texto_);
        for (int p = 1; p <= 4; ++p) EXPECT_EQ(barra(0, p), c.marco[p - 1]) << "posición " << p;
        EXPECT_EQ(barra(modelo_, 4), c.modelo);
        // IESTADO stays 0 for a state name that is accepted; the test of the unknown name below
        // expects 1.
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

TEST_F(ActMenusBH, DesignStateInstallsOptimisationThenResultsToolbarAtPosition3) {
    abre_ventanas();
    tipos_modelo(true, false, false);
    app::ActMenusBH("DiseñoOptimo");
    // Asking for the toolbar in slot 3 would show just the last one installed, so the sequence is
    // rebuilt from the transcript. The prefix "ventana 0 barra " is 16 characters long, hence
    // substr(16), and stoi stops at the blank after the number.
    std::vector<int> en_3;
    for (const std::string& l : kit::sin_pantalla::transcripcion())
        if (l.starts_with("ventana 0 barra ") && l.ends_with(" en la posición 3"))
            en_3.push_back(std::stoi(l.substr(16)));
    // Protects the two reads from the end of the vector. Only the last two entries are compared,
    // because the opening of the windows may have put toolbars in this position earlier.
    ASSERT_GE(en_3.size(), 2u);
    EXPECT_EQ((std::vector<int>{en_3.end()[-2], en_3.end()[-1]}), (std::vector<int>{30103, 30102}));
}

TEST_F(ActMenusBH, UnknownProgramStateIsAnError) {
    const prueba::Registros registros;
    abre_ventanas();
    app::ActMenusBH("Otro");
    // An unknown program state is an error of the whole call: it sets IESTADO and raises a single
    // box with the error icon. An unknown word in ActElementosBH gives instead one attention box
    // per window.
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0], "** ERROR ** en ActMenusBH. Modo Otro no válido");
    EXPECT_EQ(kit::sin_pantalla::cajas()[0].icono, kit::kIconoError);
}

TEST_F(actMenuBH_SelRaton, AllModesOffButThePointerMode) {
    abre_ventanas();
    auto& s = app::seleccion_raton;
    // Every mode starts on, here and in the two structures below, so that each zero checked later
    // must come from the call under test.
    s.modo_giro = s.modo_zoom = s.modo_encuadre = s.zoom_ventana = s.seleccion_ventana = 1;
    s.muestra_puntero = 1;
    auto& p = view3d::params_interaccion;
    p.ModoTeclas = p.ModoBoton1 = p.ModoBoton2 = 1;
    app::ajustes_dibujo.PunteroMuestra = app::ajustes_dibujo.PunteroSelecciona = 1;
    const int modos[] = {40102, 40104, 40106, 40070, 40294, 40261, 40290};
    for (const int id : modos) app::ActElementosBH(id, "Pulsado");

    // This word has to be tried while everything is still on; after the next call there would be
    // nothing left to show that it changes no mode and no button.
    app::actMenuBH_SelRaton("Ini+NoPulsado_ResS");  // nothing
    EXPECT_EQ(s.modo_giro, 1);
    EXPECT_EQ(marcado(0, 40102), 1);

    app::actMenuBH_SelRaton("Ini+NoPulsado_Todo");
    // The switches hold 0 or 1, so a sum of zero means that each one of them is off.
    EXPECT_EQ(s.modo_giro + s.modo_zoom + s.modo_encuadre + s.zoom_ventana + s.seleccion_ventana, 0);
    EXPECT_EQ(p.ModoTeclas + p.ModoBoton1 + p.ModoBoton2, 0);
    // These two drawing settings are cleared although s.muestra_puntero, checked below, survives.
    // They are separate switches, and RestauraCursor takes the pointer cursor from these two, as
    // the next test sets them.
    EXPECT_EQ(app::ajustes_dibujo.PunteroMuestra + app::ajustes_dibujo.PunteroSelecciona, 0);
    for (const int id : {40102, 40104, 40106, 40070, 40294, 40261})
        for (const int v : {0, modelo_}) EXPECT_EQ(marcado(v, id), 0) << id << " en " << v;
    EXPECT_EQ(s.muestra_puntero, 1);  // the pointer mode keeps its switch and its button
    EXPECT_EQ(marcado(0, 40290), 1);

    // The comparison is with the whole list of boxes, so besides the message for the invalid word
    // it proves that neither of the two earlier words raised one.
    app::actMenuBH_SelRaton("Todo");
    EXPECT_EQ(cajas(), std::vector<std::string>{"En actMenuBH_SelRaton. Modo *Todo* no válido"});
}

TEST_F(RestauraCursor, FirstModeOnGivesTheCursor) {
    struct Caso {
        const char* id;
        int puntero, zoom_ventana, encuadre, zoom, giro;
        int cursor;
    };
    // The rows fix the order of precedence when several modes are on: pointer, window zoom, pan,
    // zoom, rotation, and the arrow if none is. With pan, zoom and rotation all at 1, for example,
    // the cursor is 6, that of pan, and not 2008 or 2006.
    const Caso casos[] = {
        {"ninguno", 0, 0, 0, 0, 0, kit::kCursorFlecha},  {"giro", 0, 0, 0, 0, 1, 2006},
        {"zoom 3D antes que giro", 0, 0, 0, 1, 1, 2008}, {"encuadre", 0, 0, 1, 1, 1, 6},
        {"zoom ventana", 0, 1, 1, 0, 0, 2014},           {"puntero primero", 1, 1, 1, 1, 1, 2017},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        auto& s = app::seleccion_raton;
        app::ajustes_dibujo.PunteroMuestra = app::ajustes_dibujo.PunteroSelecciona = c.puntero;
        s.zoom_ventana = c.zoom_ventana;
        s.modo_encuadre = c.encuadre;
        s.modo_zoom = c.zoom;
        s.modo_giro = c.giro;
        // A cursor that no case expects, so that the row with every mode off passes only if
        // RestauraCursor really sets the arrow.
        kit::fija_cursor(1234);
        app::RestauraCursor();
        EXPECT_EQ(kit::cursor(), c.cursor);
    }
}

TEST_F(RestauraCursor, CancelaSelRatonEndsModesAndDrawingModeWithTheArrow) {
    abre_ventanas();
    auto& s = app::seleccion_raton;
    s.modo_zoom = 1;
    // The three other drawing modes start on and the linear one off, the reverse of what
    // CancelaSelRaton must leave. The linear mode is thus seen to be switched on, not merely kept.
    s.solido = s.alambrico = s.puntos = 1;
    s.lineal = 0;
    app::ajustes_dibujo.SolidoConBordes = 1;
    kit::fija_cursor(app::kCursorZoom);
    app::CancelaSelRaton();
    EXPECT_EQ(s.modo_zoom, 0);
    EXPECT_EQ(s.solido + s.alambrico + s.puntos + app::ajustes_dibujo.SolidoConBordes, 0);
    EXPECT_EQ(s.lineal, 1);
    EXPECT_EQ(kit::cursor(), kit::kCursorFlecha);
}

// A list of items and the state each should have in a window.
struct Estado {
    int orden;
    int activo;  // 1 enabled, 0 greyed
};

// Being outside the fixtures, it reads the states through the static estado_en of PruebaMarco. The
// checks are not fatal, so a wrong table of items is reported entry by entry, with the item and
// its window.
void comprueba(int ventana, std::initializer_list<Estado> estados) {
    for (const Estado& e : estados)
        EXPECT_EQ(PruebaMarco::estado_en(ventana, e.orden, kit::kEstadoActivo), e.activo)
            << "elemento " << e.orden << " en la ventana " << ventana;
}

// The start menus (the frame's opening), then an analysis model loaded, then its results.
TEST_F(ActMenusModelo, ItemStatesThroughTheProgramStates) {
    // The calls of this test build on each other in the same windows: everything is greyed, the
    // minimum enabled, then the analysis and data items added. Changing their order changes the
    // states expected at each step.
    abre_ventanas();
    // Start: the model menus greyed but the loading, window and About items.
    app::ActMenusModelo("DesactivarTodo");
    app::ActMenusModelo("ActivarMin");
    comprueba(
        0, {{40145, 1}, {40073, 1}, {40159, 1}, {20005, 1}, {4000, 1},  {4004, 1},  {4016, 1},  {40003, 1},
            {40081, 0}, {40092, 0}, {4008, 0},  {40037, 0}, {40158, 0}, {40082, 0}, {40012, 0}, {40110, 0},
            {40102, 0}, {40058, 0}, {40297, 0}, {40160, 0}, {40099, 0}, {40165, 0}, {40245, 0}, {40163, 0}});
    comprueba(modelo_, {{40245, 0}, {40252, 0}, {4027, 0}, {40152, 0}});  // the "Inactivo" ones everywhere
    // An analysis model: "ActivarKorv" and the data menus.
    app::ActMenusModelo("ActivarKorv");
    app::ActMenusDatos("ActivarDatos");
    // These states are the joint effect of the two calls above. 40100 and 40082 must stay greyed:
    // in later tests it is "ActivarTodo" that enables them, 40100 through ActMenusDatos and 40082
    // through ActMenusModelo.
    comprueba(0, {{40110, 1},
                  {40102, 1},
                  {40104, 1},
                  {40106, 1},
                  {40070, 1},
                  {40058, 1},
                  {40294, 1},
                  {40165, 1},
                  {40160, 1},
                  {40245, 1},
                  {40208, 1},
                  {40120, 1},
                  {40157, 1},
                  {40100, 0},
                  {40082, 0}});
    comprueba(modelo_, {{40300, 1},
                        {40023, 1},
                        {40290, 1},
                        {40261, 1},
                        {40163, 1},
                        {40237, 1},
                        {40152, 1},
                        {40307, 1},
                        {40072, 1},
                        {4005, 1},
                        {4003, 1},
                        {4009, 1},
                        {40141, 0},
                        {40185, 0}});
    // Greying the data menus again (a new load begins).
    app::ActMenusDatos("DesactivarTodo");
    // 40208, 40120 and 40157 were enabled in the frame a moment ago, so here the greying is seen
    // to undo the earlier step.
    comprueba(0, {{40208, 0}, {40120, 0}, {40072, 0}, {40157, 0}, {40100, 0}});
    comprueba(modelo_, {{40307, 0}, {4002, 0}, {40249, 0}, {40329, 0}, {20014, 0}});
}

TEST_F(ActMenusModelo, DesignProblemEnablesOptimisationRunsAndDesactivaMenusGreysThem) {
    abre_ventanas();
    app::ActMenusModelo("ActivarTodo");
    comprueba(0, {{40008, 1}, {1355, 1}, {40082, 1}, {40012, 1}, {40290, 1}, {40058, 1}});
    comprueba(modelo_, {{40023, 1}, {40297, 1}, {40245, 1}, {4027, 1}, {20005, 1}, {40160, 1}});
    const int optimizacion[] = {40118, 40121, 40156, 40040, 40041, 40039, 40093,
                                40153, 40147, 40148, 40149, 40150, 40154, 40151};
    // Enabled by hand in the current window, so that the greying checked at the end cannot pass
    // just because the items were grey from the start.
    for (const int id : optimizacion) kit::fija_estado(id, kit::kEstadoActivo, 1);
    // A word other than "DesactivarTodo" has no effect; 40118 serves as the sample before the real
    // call greys the whole list.
    app::DesactivaMenus("Otro");
    EXPECT_EQ(activo(0, 40118), 1);
    app::DesactivaMenus("DesactivarTodo");
    for (const int id : optimizacion) EXPECT_EQ(activo(0, id), 0) << id;
}

TEST_F(ActMenusModelo, ActualizarPressesTheMosaicOfTheCurrentCode) {
    abre_ventanas();
    struct Caso {
        const char* codigo;
        int pulsado;  // 0: none
    };
    // The cases share the same windows, so each one also checks that the mosaic of the previous
    // case is released. The last code belongs to none of the six items: after "TMTTT" has pressed
    // 4016, "OPT_AG" must leave all six unpressed.
    const Caso casos[] = {{"M", 20005},    {"MVTM", 4000},  {"MHMT", 4004}, {"MVT2M", 4013},
                          {"MHMT2", 4007}, {"TMTTT", 4016}, {"OPT_AG", 0}};
    const int mosaicos[] = {20005, 4000, 4004, 4013, 4007, 4016};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        app::ventanas_marco.mosaico_actual = c.codigo;
        app::ActMenusModelo("Actualizar");
        for (const int id : mosaicos) EXPECT_EQ(marcado(0, id), id == c.pulsado ? 1 : 0) << id;
    }
    // The same "Actualizar" also carries drawing settings to the model window: the global axes
    // check 40245 without touching 40252, the item of the local axes, and the grey range checks
    // 40328 and not 40250.
    app::ajustes_dibujo.EjesGlobales = 1;
    app::ajustes_dibujo.RangoGrises = 1;
    app::ActMenusModelo("Actualizar");
    EXPECT_EQ(marcado(modelo_, 40245), 1);
    EXPECT_EQ(marcado(modelo_, 40252), 0);
    EXPECT_EQ(marcado(modelo_, 40328), 1);
    EXPECT_EQ(marcado(modelo_, 40250), 0);
}

// "ActivarTodo" of the data menus by the element kinds present.
TEST_F(ActMenusDatos, ActivarTodoEnablesTheResultsOfTheElementKinds) {
    struct Caso {
        const char* id;
        bool rigidas, articuladas, planos;
        std::vector<int> activos, grises;
    };
    // The lists separate the kinds. 40126, 40133 and 40132 need rigid-jointed bars and stay grey
    // with pin-jointed ones alone, whereas 40131 is enabled with either. 4002 works the other way
    // round: it is enabled with pin-jointed bars alone and grey once rigid-jointed ones are
    // present.
    const Caso casos[] = {
        {"rígidas y articuladas",
         true,
         true,
         false,
         {40131, 40126, 40133, 40135, 40136, 40132, 40167, 40219, 40169, 4003, 4009},
         {4002, 40140, 40249, 4006}},
        {"solo articuladas",
         false,
         true,
         false,
         {40131, 40167, 4002, 40219, 40169},
         {40126, 40133, 40132, 40140}},
        {"planos",
         false,
         false,
         true,
         {40140, 40138, 40142, 40143, 40139, 40220, 40144, 40146, 40137, 40249, 40141, 40332, 4006, 4011},
         {40131, 4003, 40167}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        abre_ventanas();
        tipos_modelo(c.rigidas, c.articuladas, c.planos);
        // Greying first gives all the items a known start, so an item found enabled afterwards was
        // enabled by "ActivarTodo" for the kinds of this case.
        app::ActMenusDatos("DesactivarTodo");
        app::ActMenusDatos("ActivarTodo");
        for (const int v : {0, modelo_}) {
            for (const int id : c.activos) EXPECT_EQ(activo(v, id), 1) << id;
            for (const int id : c.grises) EXPECT_EQ(activo(v, id), 0) << id;
            // These seven are expected in both windows whatever the element kinds.
            for (const int id : {40116, 40123, 20014, 40185, 40248, 40314, 40313})
                EXPECT_EQ(activo(v, id), 1) << id;
        }
        EXPECT_EQ(activo(0, 40100), 1);
    }
}

TEST_F(ActMenusDatos, ActualizarChecksTheShownResult) {
    struct Caso {
        const char* id;
        const char* magnitud;
        int esfuerzo, tension;
        bool barras, planos;
        int marcado;  // the one result item checked (0: none)
    };
    // Force components 7 to 12 are shown as 1 to 6, that is, less 6: 7 checks the item of 1 and 12
    // that of 6, while 13 would give 7, outside the range, and checks nothing. A stress component
    // depends on the kind of model: 2 is 40219 with bars but 40138 with plane elements alone. With
    // both kinds present the bars decide, as the row of component 3 shows.
    const Caso casos[] = {
        {"geometría", "GEOM", 0, 0, true, false, 40307},
        {"propiedades", "PROP", 0, 0, true, false, 40155},
        {"materiales", "MATE", 0, 0, true, false, 40168},
        {"fuerzas en nudos", "FUNU", 0, 0, true, false, 40314},
        {"reacciones", "REAC", 0, 0, true, false, 40313},
        {"axil", "ESFU", 1, 0, true, false, 40131},
        {"Mz", "ESFU", 6, 0, true, false, 40132},
        {"componente 7 como 1", "ESFU", 7, 0, true, false, 40131},
        {"componente 12 como 6", "ESFU", 12, 0, true, false, 40132},
        {"componente 8 como 2", "ESFU", 8, 0, true, false, 40126},
        {"componente 13 fuera", "ESFU", 13, 0, true, false, 0},
        {"tensión normal en barras", "TENS", 0, 1, true, false, 40167},
        {"pandeo P1 en barras", "TENS", 0, 2, true, false, 40219},
        {"pandeo P2 en barras", "TENS", 0, 3, true, true, 40219},
        {"Von Mises en barras", "TENS", 0, 6, true, false, 40169},
        {"sigma Y en planos", "TENS", 0, 2, false, true, 40138},
        {"energía en planos", "TENS", 0, 10, false, true, 40249},
        {"desplazamientos: nunca", "DESP", 0, 0, true, false, 0},
    };
    const int resultados[] = {40307, 40155, 40168, 40314, 40313, 40248, 40131, 40126, 40133,
                              40135, 40136, 40132, 40167, 40219, 40169, 40140, 40138, 40142,
                              40143, 40139, 40220, 40144, 40146, 40137, 40249};
    // The windows are opened once for all the cases, so each row must also clear the result item
    // that the row before left checked.
    abre_ventanas();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        tipos_modelo(c.barras, false, c.planos);
        app::seleccion_raton.MagMostrada = c.magnitud;
        app::ajustes_dibujo.ComponenteEsfuerzos = c.esfuerzo;
        app::ajustes_dibujo.ComponenteTensiones = c.tension;
        app::ActMenusDatos("Actualizar");
        for (const int v : {0, modelo_})
            for (const int id : resultados) EXPECT_EQ(marcado(v, id), id == c.marcado ? 1 : 0) << id;
    }
}

TEST_F(ActMenusDatos, ActualizarChecksTheDrawingSwitches) {
    abre_ventanas();
    struct Caso {
        // A pointer to member lets one loop set a different switch of AjustesDibujo in each row;
        // the field is reached below with the .* operator.
        std::int32_t app::AjustesDibujo::*campo;
        int orden;
        bool solo_con_planos;
    };
    // Only the two mesh switches need plane elements to be checked. The check mark is independent
    // of the item being enabled: 4006 is checked here with bars alone, although "ActivarTodo"
    // leaves it grey for a model of bars.
    const Caso casos[] = {{&app::AjustesDibujo::VerCargas, 40300, false},
                          {&app::AjustesDibujo::DialogoDeformada, 40116, false},
                          {&app::AjustesDibujo::NoDeformada, 40123, false},
                          {&app::AjustesDibujo::VerApoyos, 40125, false},
                          {&app::AjustesDibujo::VerMalla, 40141, true},
                          {&app::AjustesDibujo::MallaImplosionada, 40332, true},
                          {&app::AjustesDibujo::NumerarNudos, 4005, false},
                          {&app::AjustesDibujo::EtiquetarNudos, 4010, false},
                          {&app::AjustesDibujo::NumerarElementos, 4003, false},
                          {&app::AjustesDibujo::NumerarElementos2, 4006, false},
                          {&app::AjustesDibujo::EtiquetarElementos, 4009, false},
                          {&app::AjustesDibujo::EtiquetarElementos2, 4011, false},
                          {&app::AjustesDibujo::EjesLocales, 40252, false},
                          {&app::AjustesDibujo::ValoresDiagramas, 40336, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        for (const bool planos : {false, true}) {
            tipos_modelo(!planos, false, planos);
            // Back to the defaults before each pass, so that the first "Actualizar" must remove
            // the mark left by the previous one and the second must set it from this single field.
            app::ajustes_dibujo = {};
            app::ActMenusDatos("Actualizar");
            EXPECT_EQ(marcado(modelo_, c.orden), 0);
            app::ajustes_dibujo.*c.campo = 1;
            app::ActMenusDatos("Actualizar");
            // The condition groups as (not solo_con_planos, or planos) ? 1 : 0. For 40141 it gives
            // 0 in the pass with bars, even with VerMalla at 1, and 1 in the pass with plane
            // elements.
            EXPECT_EQ(marcado(modelo_, c.orden), !c.solo_con_planos || planos ? 1 : 0) << "planos " << planos;
        }
    }
}

TEST_F(ActMenusVista, ViewItemsFollowTheViewName) {
    abre_ventanas();
    const int vistas[] = {40078, 40258, 40079, 40259, 40077, 40257, 40311, 20022, 20023, 20024};
    struct Caso {
        const char* vista;
        int marcado;
    };
    // The name is compared exactly, capitals included: "vistaxy" checks nothing although "VistaXY"
    // checks 40078. The unknown name follows "VistaXYZ4", so it also has to clear 20024.
    const Caso casos[] = {{"VistaXYZ1", 40311}, {"VistaXY", 40078}, {"VistaYZN", 40257},
                          {"VistaXYZ4", 20024}, {"Vista???", 0},    {"vistaxy", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vista);
        app::ajustes_dibujo.VistaActual = c.vista;
        app::ActMenusVista("Actualizar");
        for (const int id : vistas) EXPECT_EQ(marcado(0, id), id == c.marcado ? 1 : 0) << id;
    }
}

TEST_F(ActMenusVista, DrawingModeItemsAndTheSavedCopy) {
    abre_ventanas();
    struct Caso {
        const char* id;
        int solido, bordes, alambrico, puntos, lineal;
        int p40237, p40209, p40162, p40152, p40163;  // checked afterwards
    };
    // The solid mode has two items and the edges choose between them: 40237 with edges, 40209
    // without. Edges alone check neither, as the third row shows, and the other three modes can be
    // checked at the same time.
    const Caso casos[] = {
        {"sólido con bordes", 1, 1, 0, 0, 0, 1, 0, 0, 0, 0},
        {"sólido sin bordes", 1, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        {"bordes sin sólido", 0, 1, 1, 1, 1, 0, 0, 1, 1, 1},
    };
    auto& s = app::seleccion_raton;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        s.solido = c.solido;
        app::ajustes_dibujo.SolidoConBordes = c.bordes;
        s.alambrico = c.alambrico;
        s.puntos = c.puntos;
        s.lineal = c.lineal;
        app::ActMenusVista("Actualizar");
        EXPECT_EQ(marcado(modelo_, 40237), c.p40237);
        EXPECT_EQ(marcado(modelo_, 40209), c.p40209);
        EXPECT_EQ(marcado(modelo_, 40162), c.p40162);
        EXPECT_EQ(marcado(modelo_, 40152), c.p40152);
        EXPECT_EQ(marcado(modelo_, 40163), c.p40163);
    }
    // Saved, switched to linear, and back.
    s.solido = 1;
    app::ajustes_dibujo.SolidoConBordes = 1;
    s.alambrico = s.puntos = s.lineal = 0;
    // The copy must be taken before "DesactivarModeloDibujo", which overwrites the switches with
    // linear only. Solid with edges is saved because it differs from that in every switch checked
    // at the end, so the recovery cannot be mistaken for no change.
    app::ActMenusVista("GuardarModeloDibujo");
    app::ActMenusVista("DesactivarModeloDibujo");
    EXPECT_EQ(s.solido + s.alambrico + s.puntos + app::ajustes_dibujo.SolidoConBordes, 0);
    EXPECT_EQ(s.lineal, 1);
    app::ActMenusVista("RecuperarModeloDibujo");
    EXPECT_EQ(s.solido, 1);
    EXPECT_EQ(app::ajustes_dibujo.SolidoConBordes, 1);
    EXPECT_EQ(s.lineal, 0);
}

TEST_F(OpcionesResultados, ShownResultByOptionAndFirstGroupKind) {
    struct Caso {
        const char* opcion;
        int tipo_grupo;
        int tension_antes;
        const char* magnitud;
        int esfuerzo, tension;
    };
    // Options ignore case, and text after the blanks is dropped: "OPDEFO  X" counts as "OPDEFO",
    // but "OPDEFOXY" is unknown. The default options take the component from the group type: 1
    // gives force 1, 2 gives force 6, 3 gives stress 9. "OPDEFO" keeps a stress component already
    // chosen, so 4 stays 4 and 0 becomes 9.
    const Caso casos[] = {
        {"N", 1, 0, "ESFU", 1, 0},        {"mz", 1, 0, "ESFU", 6, 0},     {"TEVM", 1, 0, "TENS", 0, 9},
        {"OPDEFA", 1, 0, "ESFU", 1, 0},   {"opdefa", 2, 0, "ESFU", 6, 0}, {"OPDEFA", 3, 0, "TENS", 0, 9},
        {"OPDEFO", 1, 0, "REST", 1, 0},   {"OPDEFO", 2, 0, "REST", 6, 0}, {"OPDEFO", 3, 0, "REST", 0, 9},
        {"OPDEFO", 3, 4, "REST", 0, 4},   {"OTRA", 1, 0, "GEOM", 0, 0},   {"OPDEFO  X", 1, 0, "REST", 1, 0},
        {"OPDEFOXY", 1, 0, "GEOM", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.opcion) + " tipo " + std::to_string(c.tipo_grupo));
        app::seleccion_raton.MagMostrada = "GEOM";
        app::ajustes_dibujo = {};
        // Different from the "GEOM" set in MagMostrada. An unknown option leaves that one as it is
        // but still copies it here, so this field must end as "GEOM" too. The assignment comes
        // after the reset of the whole structure, which would erase it.
        app::ajustes_dibujo.MagnitudModelo = "CARG";
        app::ajustes_dibujo.ComponenteTensiones = c.tension_antes;
        model::estado_modelo.TIPGRU(1) = c.tipo_grupo;
        app::OpcionesResultados(c.opcion);
        EXPECT_EQ(app::seleccion_raton.MagMostrada.recortado(), std::string_view(c.magnitud));
        EXPECT_EQ(app::ajustes_dibujo.MagnitudModelo.recortado(), std::string_view(c.magnitud));
        EXPECT_EQ(app::ajustes_dibujo.ComponenteEsfuerzos, c.esfuerzo);
        EXPECT_EQ(app::ajustes_dibujo.ComponenteTensiones, c.tension);
    }
}

}  // namespace
