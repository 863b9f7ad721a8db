// tests/app/arranque_test.cpp: start-up initialisation (the steps in order, the order arrays, the
// resets, every hook filled), the shutdown reports and the empty "Temporales" after a normal end.
#include <functional>
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "analysis/no_lineal.h"
#include "analysis/results/leyes.h"
#include "analysis/results/resultados.h"
#include "graphs/graphs.h"
#include "listings/listings.h"
#include "model/model.h"
#include "optimisation/control/control.h"
#include "optimisation/heuristic/heuristic.h"
#include "optimisation/mp/mp.h"
#include "optimisation/problem/problema.h"
#include "tests/app/entorno.h"
#include "view3d/view3d.h"

namespace {

using prueba::PruebaPrograma;

// Adds no set-up of its own. The unqualified helpers en_raiz and ejecuta come from the base
// fixture; the rest of the suite drives the start-up routines directly.
class Arranque : public PruebaPrograma {};

// Answers for the store as it stands at the moment of the call, so the same name may be missing
// inside one hook and present in a later one. The tests use that to place a creation between two
// steps.
bool existe(std::string_view nombre) { return store::EXISTE_B(nombre); }

// The pendientes hooks serve as probes: start-up calls each at its own place in the sequence,
// where it records its name and checks what has and has not been done yet. A hook set here runs
// instead of the frame's own routine for that step.
TEST_F(Arranque, IniPontrekRunsItsStepsInOrder) {
    std::vector<std::string> pasos;
    // These three values differ from what start-up leaves (a fixed name, 0 entries, 0 iterations),
    // so a check can tell whether the step that replaces them has already run. With the final
    // values in place from the beginning, a wrong order would pass unnoticed.
    store::nombre_programa.NOMPROG = "otro";
    app::editores.n_entradas = 7;
    store::contadores_optim.ITEROPT = 12;
    app::pendientes.IniPaletas = [&] {
        pasos.push_back("IniPaletas");  // 3: after the errors unit was cleared, before the name is set
        // IUERR goes through two states that the probes tell apart: -1 here, once cleared, and
        // greater than 0 in the KORVAN probe, once its file is open. The opening therefore falls
        // between the two hooks.
        EXPECT_EQ(store::ficheros.IUERR, -1);
        EXPECT_EQ(store::nombre_programa.NOMPROG.recortado(), "otro");
    };
    app::pendientes.KORVAN = [&](std::string_view modo) {
        // The mode is joined to the name, so the later comparison fixes the argument as well as
        // the place: a call with a mode other than NADA would give a different entry.
        pasos.push_back("KORVAN " + std::string(modo));  // 15: between the two groups of order arrays
        // CABG and OFDA present with OIAO still missing is what places this call between the two
        // creations. If both groups were created together, one side of the check would fail.
        EXPECT_TRUE(existe(app::kCabg));
        EXPECT_TRUE(existe(app::kOfda));
        EXPECT_FALSE(existe(app::kOiao));
        EXPECT_EQ(app::estado_auxiliar_marco.ICURSOR, app::kCursorOcupado);  // 9 came before
        // Seeded with 12 above, so 0 proves that the optimisation counters were reset before this
        // call.
        EXPECT_EQ(store::contadores_optim.ITEROPT, 0);
        EXPECT_GT(store::ficheros.IUERR, 0);  // 4: the output files are open
    };
    app::pendientes.IniVisualizacion = [&] {
        // IniVentanas has no probe in this test, so it is recognised by its effect, the stored
        // screen width matching the one kit reports. If it had not run yet, its entry would be
        // missing from pasos and the final comparison would fail.
        if (store::datos_ventanas.ancho_pantalla == kit::ancho_pantalla())
            pasos.push_back("IniVentanas");  // 22
        pasos.push_back("IniVisualizacion");
        // KRES stands for the arrays created after the KORVAN call, so drawing is initialised once
        // the order arrays are complete.
        EXPECT_TRUE(existe(app::kKres));
    };
    app::pendientes.IniGraficos = [&] {
        pasos.push_back("IniGraficos");
        // Still the seeded 7: the editors' reset to 0 has not happened. The check after IniPontrek
        // sees the 0, and the two together place that reset after this hook.
        EXPECT_EQ(app::editores.n_entradas, 7);  // 25 comes after
    };
    app::IniPontrek();
    // Comparing the whole list catches a missing step, a repeated one and a swapped pair alike,
    // which separate searches for each name would not.
    EXPECT_EQ(pasos, (std::vector<std::string>{"IniPaletas", "KORVAN NADA", "IniVentanas", "IniVisualizacion",
                                               "IniGraficos"}));
    EXPECT_EQ(app::editores.n_entradas, 0);
    EXPECT_EQ(store::nombre_programa.NOMPROG.recortado(), "pontrek2024");
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(std::filesystem::exists(en_raiz(u8"Parámetros/Pontconf.par")));
}

TEST_F(Arranque, OrderArraysAfterIniOrdenes) {
    // iniOrdenes is called here without IniPontrek, so the test sets the shared prefix itself
    // beforehand. PONPREF returns 0 when it succeeds, and going on without the prefix would make
    // the later checks meaningless.
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    app::iniOrdenes();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    struct Caso {
        const char* nombre;
        std::size_t elementos;
    };
    // Sizes are counted in four-character entries, not bytes: three lists of 25 and four of 15,
    // 135 entries in all.
    const Caso listas[] = {{"OSIS", 25}, {"OOPT", 25}, {"OFDA", 25}, {"OIAO", 15},
                           {"ODER", 15}, {"OSOP", 15}, {"ORDA", 15}};
    for (const Caso& c : listas) {
        SCOPED_TRACE(c.nombre);
        const auto lista = store::vista<store::Texto<4>>(c.nombre);
        // The size is asserted before the entries are read, because the loop below would pass
        // without checking anything on an empty view.
        ASSERT_EQ(lista.size(), c.elementos);
        // Four asterisks fill the whole four-character entry, so a partly written one, or one left
        // blank, fails.
        for (const auto& t : lista) EXPECT_EQ(t.vista(), "****");
    }
    EXPECT_EQ(store::vista<std::int32_t>(app::kIlla)[0], 1);
    for (const std::string_view n : {"IMRO", "IMRD", "REPG", "KRES"}) EXPECT_TRUE(existe(n)) << n;
}

TEST_F(Arranque, StartUpLeavesSharedArraysAndCapacities) {
    app::IniPontrek();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    // The prefix is moved away from the shared one on purpose. Finding the arrays under PROB/LEMA
    // shows that their lookup does not depend on the prefix they were created with.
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
    // All the switches start at 1, so the ones that iniOrdenes clears can be told from the ones it
    // leaves alone. Starting from 0, both kinds would look the same.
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
    // The trailing blank belongs to the expected value: the word has 11 letters and the text
    // compared has 12 characters. The comparison is on the full text, not the trimmed one.
    EXPECT_EQ(app::seleccion_raton.forma_ventana.vista(), "Rectangular ");
    EXPECT_EQ(app::seleccion_raton.ancho_seleccion, 12);
    EXPECT_EQ(kit::cursor(), kit::kCursorFlecha);

    app::IniEditores();
    // Slots 4 and 5 are checked as a pair: one is given a name and its neighbour is left blank, so
    // filling the whole list with the same text would fail.
    EXPECT_EQ(app::editores.archivos[4].recortado(), "Nuevo");
    EXPECT_EQ(app::editores.archivos[5].recortado(), "");
    EXPECT_EQ(app::editores.ventanas[8], -1);

    app::IniCiclosResultados();
    EXPECT_EQ(app::ciclos_resultados.componente_desplazamiento, -1);
    app::IniContadoresOptim();
    // This counter restarts at -1 while ITEROPT, in the same structure, restarts at 0. Replacing
    // the reset with a plain zero fill would break this check.
    EXPECT_EQ(store::contadores_optim.subproblema, -1);
    app::IniEstadoAuxiliar();
    EXPECT_EQ(store::estado_auxiliar.nError, -1);
    EXPECT_EQ(app::estado_auxiliar_marco.graficas_evolucion, -1);
}

TEST_F(Arranque, OrderArraysCreatedTwiceFailAsIniOrdenes) {
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    app::iniOrdenes();
    // The first call has to succeed for the test to mean anything; otherwise the error state
    // checked at the end could come from it and not from the repeated creation.
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    app::iniOrdenes();  // the store was not emptied: the first creation fails
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

// Runs the whole program through ejecuta and then judges it from outside, by the files it left on
// disk and by the global state that outlives the shutdown.
TEST_F(Arranque, ShutdownWritesTheReportsSavesTheConfigurationAndClosesTheFiles) {
    EXPECT_EQ(ejecuta(), 0);
    const auto avs = prueba::lee_lineas(en_raiz(u8"Resultados/PONTREK.avs"));
    // Matches a complete line, including the one blank that precedes each text in the file. A line
    // that merely contains the text does not count.
    const auto linea = [&](std::string_view texto) {
        return std::find(avs.begin(), avs.end(), " " + std::string(texto)) != avs.end();
    };
    EXPECT_TRUE(linea(app::kCabeceraMemoria));
    // The two underlines differ by one hyphen, 41 here and 40 for the files report. As whole lines
    // are compared, neither can stand in for the other, so both must have been written.
    EXPECT_TRUE(linea(std::string(41, '-')));
    EXPECT_TRUE(linea(app::kCabeceraArchivos));
    EXPECT_TRUE(linea(std::string(40, '-')));
    // a clean run's reports are not errors: no line of the warnings file says ERROR
    for (const std::string& l : avs) EXPECT_EQ(l.find("ERROR"), std::string::npos) << l;
    for (const std::int32_t u :
         {store::ficheros.IUSAL, store::ficheros.IUEVD, store::ficheros.IUERR, store::ficheros.IUAVS})
        EXPECT_EQ(u, 0);
    // The state the run ended with must survive the closing of the files: a close that stored its
    // own result here would lose it.
    EXPECT_EQ(store::estado_general.IESTADO, -1);  // kept through the closes
    EXPECT_FALSE(existe(app::kOfda));              // the store was emptied
    // Counts the lines of the saved configuration, so a setting added to or dropped from what
    // shutdown writes changes this number too.
    EXPECT_EQ(prueba::lee_lineas(en_raiz(u8"Parámetros/Pontconf.par")).size(), 18u);
    EXPECT_TRUE(std::filesystem::is_empty(en_raiz(u8"Temporales")));  // not even the empty table file
}

// A hook table as the running program left it: its name, its size, the bytes of its members that are
// not hooks, and each hook by name with whether it is filled.
struct Gancho {
    std::string_view nombre;
    // A copy taken when the table is built, not a live view: filling or emptying the hook
    // afterwards does not change it.
    bool lleno;
    // Blank by default, which means the hook must be filled. Giving a reason permits an empty hook
    // but does not demand one, so a filled hook with a reason passes as well.
    std::string_view vacio_porque = {};  // why it may be empty (the program calls something else then)
};
struct TablaGanchos {
    std::string_view nombre;
    // tamano is the sizeof of the whole table and otros the bytes of its members that are not
    // hooks. The size check needs both to work out how many hooks the table really has.
    std::size_t tamano, otros;
    std::vector<Gancho> ganchos;
};

// Why a hook may stay empty: the caller then runs its own routine; the stress laws fill theirs when
// they are computed (the caller asks whether they are there first).
constexpr std::string_view kPropia = "empty: the caller's own routine runs";
// These hooks depend on a calculation that a plain start-up does not make, so being empty at that
// point is accepted.
constexpr std::string_view kLeyes = "filled by the stress laws once computed";

// Every hook table the lower folders call the frame and each other through, after a start-up of the
// program. Not walked: app::pendientes (an empty hook runs the frame's own routine), the graphs'
// ServiciosGrafica (the tests' recorder of drawn texts) and control's ServiciosSensibilidadOptimo (a
// problem's parameter exchange; without one the accepted problems exchange nothing, as documented).
std::vector<TablaGanchos> tablas_ganchos() {
    // The tables are bound by reference, and sizeof on a reference gives the size of the object it
    // names, so the sizes below are those of the real tables. The hooks are read when this
    // function is called, so it has to be called after the program has run.
    const auto& g = store::ganchos;
    const auto& mo = model::ganchos_modelo;
    const auto& v = view3d::ganchos_vista;
    const auto& ag = heuristica::ganchos_graficos_ag;
    const auto& iso = heuristica::ganchos_isolineas;
    const auto& nl = analysis::ganchos_no_lineal;
    const auto& mm = analysis::modulos_motor;
    const auto& osc = control::servicios_oscilacion;
    const auto& pr = control::servicios_problemas;
    const auto& rd = control::servicios_redibujo;
    const auto& smp = mp::servicios_mp;
    const auto& mpr = problema::marco_problema;
    const auto& ca = problema::servicios_carga;
    const auto& sag = graphs::servicios_ag;
    const auto& sup = graphs::servicios_superficies;
    const auto& co = app::conductores_optimizacion;
    // Each entry gives the table's name, its size, the bytes that are not hooks and then its
    // hooks. When a hook is added to a table, add its line here; when a plain member is added, add
    // its size to the third value.
    return {
        {"store::ganchos",
         sizeof g,
         0,
         {{"EscribeVentanaAvisos", bool(g.EscribeVentanaAvisos)},
          {"ActElementosBH", bool(g.ActElementosBH)},
          {"ProcesaMensajesMenu", bool(g.ProcesaMensajesMenu)},
          {"TrataMensaje", bool(g.TrataMensaje)},
          {"ProcesaMensajesPendientes", bool(g.ProcesaMensajesPendientes)},
          {"fin_programa", bool(g.fin_programa)}}},
        {"model::ganchos_modelo",
         sizeof mo,
         0,
         {{"IniEscalaCargas", bool(mo.IniEscalaCargas)},
          {"ResetArrIso", bool(mo.ResetArrIso)},
          {"RenumerarNudos", bool(mo.RenumerarNudos)},
          {"MLONG", bool(mo.MLONG)},
          {"MCID_KVPK", bool(mo.MCID_KVPK)},
          {"levanta_modelo_nuevo", bool(mo.levanta_modelo_nuevo)},
          {"PreprocesoModelo", bool(mo.PreprocesoModelo)},
          {"activa_listado_datos", bool(mo.activa_listado_datos)},
          {"activa_listado_resultados", bool(mo.activa_listado_resultados)}}},
        {"view3d::ganchos_vista",
         sizeof v,
         0,
         {{"CancelaSelRaton", bool(v.CancelaSelRaton)},
          {"ProcesaMensajesPendientes", bool(v.ProcesaMensajesPendientes)},
          {"ActMenusVista", bool(v.ActMenusVista)},
          {"ActMenusModelo", bool(v.ActMenusModelo)},
          {"TipoRestriccion", bool(v.TipoRestriccion)},
          {"inf_rests", bool(v.inf_rests)},
          {"mg_PU", bool(v.mg_PU)},
          {"RepCargas", bool(v.RepCargas), kPropia},
          {"RepDiagramas", bool(v.RepDiagramas), kPropia}}},
        {"heuristica::ganchos_graficos_ag",
         sizeof ag,
         0,
         {{"MemResultadosAG", bool(ag.MemResultadosAG)},
          {"InformeAG", bool(ag.InformeAG)},
          {"DIBFUNSG", bool(ag.DIBFUNSG), "nothing calls it"},
          {"variables_ag", bool(ag.variables_ag)},
          {"redibuja_modelo", bool(ag.redibuja_modelo)},
          {"SupParametricas", bool(ag.SupParametricas)},
          {"dia_Progreso", bool(ag.dia_Progreso)}}},
        {"heuristica::ganchos_isolineas",
         sizeof iso,
         0,
         {{"dia_Progreso", bool(iso.dia_Progreso)},
          {"lee_magnitud", bool(iso.lee_magnitud)},
          {"muestra_magnitud", bool(iso.muestra_magnitud)},
          {"PreprocesoModelo", bool(iso.PreprocesoModelo)},
          {"guarda_imagen_modelo", bool(iso.guarda_imagen_modelo)},
          {"selecciona_grafica", bool(iso.selecciona_grafica)},
          {"limpia_grafica", bool(iso.limpia_grafica)},
          {"barrasEvolucion", bool(iso.barrasEvolucion)},
          {"IniEscalaDiagramas", bool(iso.IniEscalaDiagramas)}}},
        {"analysis::ganchos_no_lineal",
         sizeof nl,
         0,
         {{"dia_AnalisisNoLineal", bool(nl.dia_AnalisisNoLineal)},
          {"graficosEvolucion", bool(nl.graficosEvolucion)},
          {"IGrSelect", bool(nl.IGrSelect)},
          {"fija_caso_mostrado", bool(nl.fija_caso_mostrado)}}},
        {"analysis::ganchos_leyes",
         sizeof analysis::ganchos_leyes,
         0,
         {{"Inf_Pandeo", bool(analysis::ganchos_leyes.Inf_Pandeo)}}},
        {"analysis::ganchos_resultados",
         sizeof analysis::ganchos_resultados,
         0,
         {{"hay_leyes_tensiones", bool(analysis::ganchos_resultados.hay_leyes_tensiones), kLeyes},
          {"ExtremosTensionLey", bool(analysis::ganchos_resultados.ExtremosTensionLey), kLeyes}}},
        {"analysis::modulos_motor",
         sizeof mm,
         0,
         {{"MCNECU", bool(mm.MCNECU)},
          {"MPARIG", bool(mm.MPARIG)},
          {"mrELEMS", bool(mm.mrELEMS)},
          {"MCVCAR", bool(mm.MCVCAR)},
          {"mEnsamMRE", bool(mm.mEnsamMRE)},
          {"MTRIAN", bool(mm.MTRIAN)},
          {"MRESOL", bool(mm.MRESOL)},
          {"COMBI", bool(mm.COMBI)},
          {"MCIA_KVPK", bool(mm.MCIA_KVPK)},
          {"ESTE", bool(mm.ESTE)},
          {"MFUNU", bool(mm.MFUNU)},
          {"MCONU", bool(mm.MCONU)},
          {"ENVOL", bool(mm.ENVOL)},
          {"MCIR_KVPK", bool(mm.MCIR_KVPK)},
          {"CalculoLeyesEsfuerzos", bool(mm.CalculoLeyesEsfuerzos)},
          {"CalculoLeyesTensiones", bool(mm.CalculoLeyesTensiones)},
          {"InvalidaLeyes", bool(mm.InvalidaLeyes)},
          {"MCID_KVPK", bool(mm.MCID_KVPK)},
          {"AvisosLeyesCorrida", bool(mm.AvisosLeyesCorrida)},
          {"KorvNL", bool(mm.KorvNL), kPropia}}},
        {"control::servicios_oscilacion",
         sizeof osc,
         0,
         {{"inf_rests", bool(osc.inf_rests)},
          {"MREVRE", bool(osc.MREVRE)},
          {"PreguntaSiNo", bool(osc.PreguntaSiNo)}}},
        {"control::servicios_problemas",
         sizeof pr,
         0,
         {{"EV_CIM2", bool(pr.EV_CIM2)}, {"EV_CIM5", bool(pr.EV_CIM5)}, {"EV_VA10", bool(pr.EV_VA10)}}},
        {"control::servicios_redibujo",
         sizeof rd,
         0,
         {{"MagMostrada", bool(rd.MagMostrada)},
          {"DIBFUNSG", bool(rd.DIBFUNSG)},
          {"RefrescaEditores", bool(rd.RefrescaEditores)}}},
        {"control::servicios_derivadas",
         sizeof control::servicios_derivadas,
         0,
         {{"intDER", bool(control::servicios_derivadas.intDER)}}},
        {"mp::servicios_mp",
         sizeof smp,
         0,
         {{"dia_Progreso", bool(smp.dia_Progreso)},
          {"StressRatio", bool(smp.StressRatio)},
          {"M_ESCD", bool(smp.M_ESCD)},
          {"MREDIM", bool(smp.MREDIM)},
          {"MVDISC", bool(smp.MVDISC)},
          {"MP_StressRatio", bool(smp.MP_StressRatio)},
          {"mp_EscalV", bool(smp.mp_EscalV)},
          {"MOPT_SR", bool(smp.MOPT_SR)},
          {"MP_OPTIM_APRO", bool(smp.MP_OPTIM_APRO)},
          {"DREACS", bool(smp.DREACS)},
          {"DERCON", bool(smp.DERCON)},
          {"NLPQL", bool(smp.NLPQL)},
          {"VF13", bool(smp.VF13)},
          {"DIREQL", bool(smp.DIREQL)},
          {"DIREVF", bool(smp.DIREVF)},
          {"DUALVF", bool(smp.DUALVF)}}},
        {"problema::marco_problema",
         sizeof mpr,
         0,
         {{"ASIGES", bool(mpr.ASIGES)},
          {"CompruebaNombreArchivo", bool(mpr.CompruebaNombreArchivo)},
          {"DiaTexto", bool(mpr.DiaTexto)}}},
        {"problema::servicios_carga",
         sizeof ca,
         0,
         {{"LecParamsAG", bool(ca.LecParamsAG)},
          {"LimVarAG", bool(ca.LimVarAG)},
          {"DATOS_CIM2", bool(ca.DATOS_CIM2)},
          {"Datos_Cim5", bool(ca.Datos_Cim5)},
          {"Datos_VA10", bool(ca.Datos_VA10)},
          {"MTRSVO", bool(ca.MTRSVO)},
          {"OintOA", bool(ca.OintOA)}}},
        {"graphs::servicios_ag",
         sizeof sag,
         sizeof sag.falla_creacion,
         {{"EvalIndivAG", bool(sag.EvalIndivAG), kPropia},
          {"MP_RESU", bool(sag.MP_RESU), kPropia},
          {"ACTVFUN", bool(sag.ACTVFUN)},
          {"IDVENTF", bool(sag.IDVENTF)},
          {"PreprocesoModelo", bool(sag.PreprocesoModelo)}}},
        {"graphs::servicios_superficies",
         sizeof sup,
         0,
         {{"SeleccionArchivo", bool(sup.SeleccionArchivo)},
          {"VentanaSuperficie", bool(sup.VentanaSuperficie)},
          {"TrataMensajeVentanasHijas", bool(sup.TrataMensajeVentanasHijas)}}},
        {"app::conductores_optimizacion",
         sizeof co,
         0,
         {{"MP_OPTIM", bool(co.MP_OPTIM)},
          {"DefVentanasFunciones", bool(co.DefVentanasFunciones)},
          {"nOptimAG", bool(co.nOptimAG)},
          {"OptIsolineas", bool(co.OptIsolineas)},
          {"GraficosInteractivos", bool(co.GraficosInteractivos)},
          {"dia_ModelosAG", bool(co.dia_ModelosAG)},
          {"LecOptimIso", bool(co.LecOptimIso)},
          {"datos_pk", bool(co.datos_pk)}}},
    };
}

// After a start-up of the program every hook it can call is filled: an empty one would silently do
// nothing. Each table is walked whole: its size is that of the hooks listed (plus its other members),
// so a hook added to a table and not to this walk fails here too.
TEST_F(Arranque, StartUpFillsEveryHookTheProgramCalls) {
    // Must come before tablas_ganchos(), which copies the state of the hooks as it finds it. The
    // hooks are read after the program has ended, so the test also relies on shutdown leaving them
    // filled.
    EXPECT_EQ(ejecuta(), 0);
    // One size is used for hooks of any signature. This holds while std::function objects take the
    // same space whatever they call, and while the tables keep their hooks in that type.
    constexpr std::size_t kHook = sizeof(std::function<void()>);
    for (const TablaGanchos& t : tablas_ganchos()) {
        SCOPED_TRACE(t.nombre);
        // Example with a table of 3 hooks and no other members, taking 32 bytes per hook: 96 bytes
        // are expected and sizes from 96 to 127 pass. A fourth hook missing from the walk makes
        // 128 and fails the upper limit.
        const std::size_t hooks = t.ganchos.size() * kHook;
        EXPECT_GE(t.tamano, hooks + t.otros);
        // The margin of just under one hook leaves room for alignment padding after members that
        // are not hooks, yet is too small to hide a whole extra hook.
        EXPECT_LT(t.tamano, hooks + t.otros + kHook) << "la tabla tiene ganchos que la prueba no recorre";
        for (const Gancho& h : t.ganchos)
            EXPECT_TRUE(h.lleno || !h.vacio_porque.empty()) << t.nombre << "." << h.nombre << " vacío";
    }
}

}  // namespace
