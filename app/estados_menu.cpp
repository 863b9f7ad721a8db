// app/estados_menu.cpp: the states of menu items and toolbar buttons. The item primitive
// (ActElementosBH) in the frame, the model window and the first text window; the toolbars of each
// program state (ActMenusBH); the mouse modes switched off and their cursor; and the menu state codes
// that enable, grey and check the items by what the program can do and what the model window shows
// (ActMenusModelo, ActMenusDatos, ActMenusVista, DesactivaMenus) and the shown result after an
// optimisation (OpcionesResultados). Called by the dispatcher, the frame, the start-up and the command
// handlers; every routine leaves current the window that was current when it was called.
// Blocks: reads VentanasMarco (handles, mosaic), EstadoModelo (element kinds, TIPGRU), EstadoAnalisis
// (HAYRES); reads and writes AjustesDibujo, SeleccionRaton, EstadoVistaModelo, CopiaModeloDibujo.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "analysis/motor.h"
#include "app/app.h"
#include "model/model.h"

namespace app {

CopiaModeloDibujo copia_modelo_dibujo;

namespace {

using Ids = std::initializer_list<int>;

// E (valor 1) or G (valor 0) for every item, in the current window.
void activa(Ids ids, int valor) {
    for (const int id : ids) kit::fija_estado(id, kit::kEstadoActivo, valor);
}
void marca(int id, bool marcado) { kit::fija_estado(id, kit::kEstadoMarcado, marcado ? 1 : 0); }
void estado_bh(Ids ids, std::string_view estado) {
    for (const int id : ids) ActElementosBH(id, estado);
}
void pulsado_si(int id, bool pulsado) { ActElementosBH(id, pulsado ? "Pulsado" : "NoPulsado"); }

void en_marco() { static_cast<void>(kit::selecciona_ventana(0)); }

// Runs the item settings in the model window when it is open, then in the frame, whose main menu carries
// the same items.
template <typename F>
void en_modelo(F&& ajusta) {
    if (const int m = ventanas_modelo.modelo[0]; m > 0 && kit::selecciona_ventana(m) == 0) ajusta();
    if (kit::selecciona_ventana(0) == 0) ajusta();
}

bool hay_planos() { return model::estado_modelo.HAYEPTP != 0 || model::estado_modelo.HAYEPDP != 0; }
bool hay_barras() { return model::estado_modelo.HAYBNAE != 0 || model::estado_modelo.HAYBNRE != 0; }

void modo_no_valido(std::string_view rutina, std::string_view modo) {
    store::AVISOS("ATENCION_NoA",
                  "En " + std::string(rutina) + ". Modo *" + std::string(modo) + "* no válido");
}

// Sets one item in the current window by a state word; false for an unknown word.
bool pon_estado(int id, std::string_view estado) {
    using store::iguales;
    const int activo = kit::kEstadoActivo, marcado = kit::kEstadoMarcado;
    if (iguales(estado, "Activo")) {
        kit::fija_estado(id, activo, 1);
    } else if (iguales(estado, "Inactivo")) {
        kit::fija_estado(id, activo, 0);
    } else if (iguales(estado, "Pulsado")) {
        kit::fija_estado(id, activo, 1);
        kit::fija_estado(id, marcado, 1);
    } else if (iguales(estado, "NoPulsado")) {
        kit::fija_estado(id, marcado, 0);
    } else if (iguales(estado, "InvertirActivo")) {
        kit::fija_estado(id, activo, kit::estado(id, activo) == 1 ? 0 : 1);
    } else if (iguales(estado, "InvertirPulsado")) {
        if (kit::estado(id, marcado) == 1) {
            kit::fija_estado(id, marcado, 0);
        } else {
            kit::fija_estado(id, activo, 1);
            kit::fija_estado(id, marcado, 1);
        }
    } else {
        return false;
    }
    return true;
}

// The three toolbars that fit the model: the first one, the model window's and the results one.
struct BarrasModelo {
    int primera, modelo, resultados;
};
BarrasModelo barras_modelo() {
    const auto& e = model::estado_modelo;
    if (e.HAYBNRE != 0) return {kBarraArchivosModelo, kBarraModeloBarras, kBarraResultadosRigidas};
    if (e.HAYBNAE != 0) return {kBarraArchivosModelo, kBarraModeloBarras, kBarraResultadosArticuladas};
    if (hay_planos()) return {kBarraArchivosModelo, kBarraModeloPlanos, kBarraResultadosPlanos};
    return {kBarraArchivos, 0, 0};
}

void barra_marco(int barra, int posicion) { static_cast<void>(kit::instala_barra(barra, 0, posicion)); }
void barra_modelo(int barra) {
    static_cast<void>(kit::instala_barra(barra, ventanas_modelo.modelo[0], kit::kPosicionesBarra));
}

// The result-map items of the internal forces (components 1..6, and 7..12 again) and of the stresses.
constexpr std::array<int, 6> kMapasEsfuerzos = {40131, 40126, 40133, 40135, 40136, 40132};
constexpr std::array<int, 10> kMapasTensionesPlanos = {40140, 40138, 40142, 40143, 40139,
                                                       40220, 40144, 40146, 40137, 40249};
constexpr int kTensionNormal = 40167, kTensionPandeo = 40219, kTensionVonMises = 40169;

// "Actualizar" of ActMenusDatos in the current window: every item unchecked, then checked by its
// condition.
void marca_datos() {
    const AjustesDibujo& a = ajustes_dibujo;
    const auto& mag = seleccion_raton.MagMostrada;
    const bool planos = hay_planos();
    for (const int id : {40307,          40155,           40300, 40168, 40116, 40123, 40125,
                         40141,          40332,           4005,  4010,  4003,  4006,  4009,
                         4011,           40252,           40336, 40248, 40314, 40313, kTensionNormal,
                         kTensionPandeo, kTensionVonMises})
        marca(id, false);
    for (const int id : kMapasEsfuerzos) marca(id, false);
    for (const int id : kMapasTensionesPlanos) marca(id, false);
    marca(40307, mag == "GEOM");
    marca(40155, mag == "PROP");
    marca(40300, a.VerCargas != 0);
    marca(40168, mag == "MATE");
    marca(40116, a.DialogoDeformada != 0);
    marca(40123, a.NoDeformada != 0);
    marca(40125, a.VerApoyos != 0);
    marca(40141, planos && a.VerMalla != 0);
    marca(40332, planos && a.MallaImplosionada != 0);
    marca(4005, a.NumerarNudos != 0);
    marca(4010, a.EtiquetarNudos != 0);
    marca(4003, a.NumerarElementos != 0);
    marca(4006, a.NumerarElementos2 != 0);
    marca(4009, a.EtiquetarElementos != 0);
    marca(4011, a.EtiquetarElementos2 != 0);
    marca(40252, a.EjesLocales != 0);
    marca(40336, a.ValoresDiagramas != 0);
    marca(40314, mag == "FUNU");
    marca(40313, mag == "REAC");
    if (const int c = a.ComponenteEsfuerzos; mag == "ESFU" && c >= 1 && c <= 12)
        marca(kMapasEsfuerzos[static_cast<std::size_t>((c - 1) % 6)], true);
    if (const int c = a.ComponenteTensiones; mag == "TENS") {
        if (hay_barras()) {
            if (c == 1) marca(kTensionNormal, true);
            if (c == 2 || c == 3) marca(kTensionPandeo, true);
            if (c == 6) marca(kTensionVonMises, true);
        } else if (planos && c >= 1 && c <= 10) {
            marca(kMapasTensionesPlanos[static_cast<std::size_t>(c - 1)], true);
        }
    }
}

// "Actualizar" of ActMenusVista: the frame's view items, then the model window's drawing items.
void marca_vista() {
    const AjustesDibujo& a = ajustes_dibujo;
    const SeleccionRaton& s = seleccion_raton;
    en_marco();
    marca(40160, a.Ortogonal != 0);
    for (const ItemVista& v : kVistas) marca(v.orden, false);
    for (const ItemVista& v : kVistas)
        if (a.VistaActual == v.vista) marca(v.orden, true);
    marca(40161, s.iluminacion != 0);
    marca(40069, s.ocultas != 0);
    marca(40165, s.transparencia != 0);
    en_modelo([&] {
        pulsado_si(40023, a.MallaPuntos != 0);
        marca(40300, a.VerCargas != 0);
        marca(40297, a.EstiloSolido != 0);
        marca(40299, a.EstiloLineal != 0);
        marca(40263, a.EstiloGraduado != 0);
        const bool solido = s.solido != 0, bordes = a.SolidoConBordes != 0;
        pulsado_si(40237, solido && bordes);
        pulsado_si(40209, solido && !bordes);
        pulsado_si(40162, s.alambrico != 0);
        pulsado_si(4027, a.Nudos3D != 0);
        marca(40152, s.puntos != 0);
        pulsado_si(40163, s.lineal != 0);
    });
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Item states, toolbars and mouse modes
// ---------------------------------------------------------------------------------------------------

// ActElementosBH = ACTualiza ELEMENTOS de Barras y Herramientas: one item in the frame, the model window
// and the first text window, in this order.
//   identificador [in] command id
//   estado        [in] "Activo" enabled, "Inactivo" greyed, "Pulsado" enabled and checked, "NoPulsado"
//                      unchecked, "InvertirActivo" greyed when enabled and enabled otherwise,
//                      "InvertirPulsado" unchecked when checked and otherwise enabled and checked
// Notes:   a window that is not open is passed over; an unknown word shows "En ActElementosBH. Modo *...*
//          no válido" (ATENCION_NoA) once for each window and changes nothing.
void ActElementosBH(int identificador, std::string_view estado) {
    const VentanaRecordada recordada;
    for (const int ventana : {0, ventanas_modelo.modelo[0], ventanas_marco.textos[0]}) {
        if (ventana < 0 || kit::selecciona_ventana(ventana) != 0) continue;
        if (!pon_estado(identificador, estado)) modo_no_valido("ActElementosBH", estado);
    }
}

// ActMenusBH = ACTualiza MENUS de Barras de Herramientas: the toolbars of a program state.
//   estado_programa [in] "Inicio": 30104 at 1, 108 at 4. "CargarArchivoDatos", "ActualizarModelo": 30111
//                   at 1, 108 at 2, the model window's toolbar in the model window, at 3 the results
//                   toolbar when there are results, 30109 otherwise. "ResultadosKorv": the results
//                   toolbar at 3. "DiseñoOptimo": the first toolbar at 1, 108 at 2, 30103 at 3, 30109 at 4,
//                   the model window's toolbar, the results toolbar at 3. "CambioConfVents": the first
//                   at 1, 108 at 2, the model window's, the results toolbar at 3 when there are results.
// Notes:   the first, model-window and results toolbars follow the element kinds: rigid-jointed bars
//          30111, 173, 30102; else pin-jointed bars 30111, 173, 30108; else plane elements 30111, 174,
//          30107; no elements 30104, none, none. An unknown state: "** ERROR ** en ActMenusBH. Modo ...
//          no válido" (ERROR_NoA) and IESTADO := 1.
void ActMenusBH(std::string_view estado_programa) {
    using store::iguales;
    const VentanaRecordada recordada;
    const BarrasModelo b = barras_modelo();
    const bool resultados = analysis::estado_analisis.HAYRES == 1;
    if (iguales(estado_programa, "Inicio")) {
        barra_marco(kBarraArchivos, 1);
        barra_marco(kBarraVentanas, 4);
    } else if (iguales(estado_programa, "CargarArchivoDatos") ||
               iguales(estado_programa, "ActualizarModelo")) {
        barra_marco(kBarraArchivosModelo, 1);
        barra_marco(kBarraVentanas, 2);
        barra_modelo(b.modelo);
        barra_marco(resultados ? b.resultados : kBarraVacia, 3);
    } else if (iguales(estado_programa, "ResultadosKorv")) {
        barra_marco(b.resultados, 3);
    } else if (iguales(estado_programa, "DiseñoOptimo")) {
        barra_marco(b.primera, 1);
        barra_marco(kBarraVentanas, 2);
        barra_marco(kBarraOptimizacion, 3);
        barra_marco(kBarraVacia, 4);
        barra_modelo(b.modelo);
        barra_marco(b.resultados, 3);
    } else if (iguales(estado_programa, "CambioConfVents")) {
        barra_marco(b.primera, 1);
        barra_marco(kBarraVentanas, 2);
        barra_modelo(b.modelo);
        if (resultados) barra_marco(b.resultados, 3);
    } else {
        store::AVISOS("ERROR_NoA",
                      "** ERROR ** en ActMenusBH. Modo " + std::string(estado_programa) + " no válido");
        store::estado_general.IESTADO = 1;
    }
}

// actMenuBH_SelRaton: switches the mouse modes off, the pointer mode excepted.
//   modo [in] "Ini+NoPulsado_Todo": drag codes, rotation, 3-D zoom, pan, window zoom and window
//             selection off, the pointer display and selection flags cleared, their items (40102,
//             40104, 40106, 40070, 40294, 40261) unchecked; "Ini+NoPulsado_ResS": nothing; another word
//             is reported (ATENCION_NoA)
// Blocks:  writes SeleccionRaton, the view's mouse modes (ParamsInteraccion), AjustesDibujo
//          (PunteroMuestra, PunteroSelecciona).
void actMenuBH_SelRaton(std::string_view modo) {
    if (store::iguales(modo, "Ini+NoPulsado_ResS")) return;
    if (!store::iguales(modo, "Ini+NoPulsado_Todo")) {
        modo_no_valido("actMenuBH_SelRaton", modo);
        return;
    }
    auto& s = seleccion_raton;
    auto& p = view3d::params_interaccion;
    p.ModoTeclas = p.ModoBoton1 = p.ModoBoton2 = 0;
    s.modo_giro = 0;
    ActElementosBH(40102, "NoPulsado");
    s.modo_zoom = 0;
    ActElementosBH(40104, "NoPulsado");
    s.modo_encuadre = 0;
    ActElementosBH(40106, "NoPulsado");
    s.zoom_ventana = 0;
    ActElementosBH(40070, "NoPulsado");
    ActElementosBH(40294, "NoPulsado");
    ajustes_dibujo.PunteroMuestra = 0;
    ajustes_dibujo.PunteroSelecciona = 0;
    s.seleccion_ventana = 0;
    ActElementosBH(40261, "NoPulsado");
}

// CancelaSelRaton = CANCELA la SELección con el RATON: the mouse modes off, the drawing mode back to
// linear, the cursor of the mode still on.
void CancelaSelRaton() {
    actMenuBH_SelRaton("Ini+NoPulsado_Todo");
    ActMenusVista("DesactivarModeloDibujo");
    RestauraCursor();
}

// RestauraCursor = RESTAURA el CURSOR: the cursor of the first mouse mode that is on: pointer display
// and selection 2017, window zoom 2014, pan 6, 3-D zoom 2008, rotation 2006; none: the arrow.
void RestauraCursor() {
    const auto& s = seleccion_raton;
    int forma = kit::kCursorFlecha;
    if (ajustes_dibujo.PunteroMuestra != 0 && ajustes_dibujo.PunteroSelecciona != 0)
        forma = kCursorPuntero;
    else if (s.zoom_ventana != 0)
        forma = kCursorZoomVentana;
    else if (s.modo_encuadre != 0)
        forma = kit::kCursorCuatroFlechas;
    else if (s.modo_zoom != 0)
        forma = kCursorZoom;
    else if (s.modo_giro != 0)
        forma = kCursorGiro;
    kit::fija_cursor(forma);
}

// ---------------------------------------------------------------------------------------------------
// Menu state codes
// ---------------------------------------------------------------------------------------------------

// ActMenusModelo = ACTualiza MENUS del MODELO: the model, view and window items.
//   modo [in] "DesactivarTodo", "ActivarMin" (both in the current window), "ActivarKorv" (an analysis
//             model), "ActivarTodo" (a design problem), "Actualizar" (the mosaic item of the current
//             code pressed, the view items, the axes and colour-range switches); another word: nothing
void ActMenusModelo(std::string_view modo) {
    using store::iguales;
    const VentanaRecordada recordada;
    const AjustesDibujo& a = ajustes_dibujo;
    if (iguales(modo, "DesactivarTodo")) {
        activa({40081, 40092, 4008,  40037, 40158, 40145, 40073, 40082, 40159, 40012, 40110, 40122,
                40101, 40103, 40032, 40102, 40104, 40106, 40058, 40023, 40297, 40300, 40299, 40263},
               0);
        estado_bh({40245, 40252, 40163, 40162, 40209, 40237, 4027, 40152}, "Inactivo");
        activa({40165, 40161, 40069, 40160, 40099, 20005, 4000, 4004, 4016, 40003}, 0);
    } else if (iguales(modo, "ActivarMin")) {
        activa({40145, 40073, 40159, 20005, 4000, 4004, 4016, 40003}, 1);
    } else if (iguales(modo, "ActivarKorv")) {
        en_marco();
        activa({40145, 40073, 40159, 40110, 40032, 40102, 40104, 40106, 40070, 40058, 40294, 20005, 4000,
                4004, 4016},
               1);
        estado_bh({40245, 40252}, "Activo");
        activa({40165, 40161, 40069, 40160, 40003}, 1);
        en_modelo([] {
            estado_bh({40245, 40252}, "Activo");
            activa({40300, 40023, 40263, 40297, 40299, 40290, 40261}, 1);
            estado_bh({40163, 40162, 40209, 40237, 4027, 40152}, "Activo");
        });
    } else if (iguales(modo, "ActivarTodo")) {
        en_marco();
        activa({40008, 1355, 40145, 40073, 40082, 40159, 40012, 40110, 40032, 40102, 40104, 40106, 40070,
                40294, 40290, 40261, 40058},
               1);
        en_modelo([] {
            activa({40023, 40300, 40297, 40299, 40263}, 1);
            estado_bh({40245, 40252, 40163, 40162, 40209, 40237, 4027, 40152}, "Activo");
            activa({20005, 4000, 4004, 4016, 40165, 40161, 40069, 40160}, 1);
        });
    } else if (iguales(modo, "Actualizar")) {
        for (const ItemMosaico& m : kOrdenesMosaico) ActElementosBH(m.orden, "NoPulsado");
        for (const ItemMosaico& m : kOrdenesMosaico)
            if (ventanas_marco.mosaico_actual == m.codigo) ActElementosBH(m.orden, "Pulsado");
        ActMenusVista("Actualizar");
        en_modelo([&] {
            pulsado_si(40245, a.EjesGlobales != 0);
            pulsado_si(40252, a.EjesLocales != 0);
            marca(40250, a.VerRangoColores != 0);
            marca(40328, a.RangoGrises != 0);
            marca(40331, a.ColoresSuavizados != 0);
        });
    }
}

// ActMenusDatos = ACTualiza MENUS de DATOS: the data and result items.
//   modo [in] "DesactivarTodo", "ActivarDatos" (a model loaded), "ActivarTodo" (results), "Actualizar"
//             (the checks of the shown quantity and the drawing switches); another word: nothing
// Notes:   "ActivarDatos" and "ActivarTodo" enable the items of the element kinds present: rigid-jointed
//          bars the six internal forces, else pin-jointed bars the axial force only, else plane elements
//          the stresses.
void ActMenusDatos(std::string_view modo) {
    using store::iguales;
    const VentanaRecordada recordada;
    const auto& e = model::estado_modelo;
    if (iguales(modo, "DesactivarTodo")) {
        en_marco();
        activa({40208, 40120, 40072, 40157, 40100}, 0);
        en_modelo([] {
            activa({40307, 40155, 40168, 40206, 40180, 20014, 40333, 40185, 20004, 20003, 40297, 40299,
                    40252, 40116, 40123, 40125, 40141, 40332, 4005,  4003,  4006,  4010,  4009,  4011,
                    40131, 4002,  40248, 40314, 40313, 40126, 40133, 40135, 40136, 40132, 40167, 40219,
                    40169, 40140, 40138, 40142, 40143, 40139, 40220, 40146, 40144, 40137, 40249, 40329},
                   0);
        });
    } else if (iguales(modo, "ActivarDatos")) {
        en_marco();
        activa({40208, 40120, 40157}, 1);
        en_modelo([] {
            activa({40307, 40155, 40168, 40206, 40180, 40072, 40125, 4005, 4010, 40252}, 1);
            if (hay_planos())
                activa({40141, 40332, 4006, 4011}, 1);
            else
                activa({4003, 4009}, 1);
        });
    } else if (iguales(modo, "ActivarTodo")) {
        en_marco();
        activa({40208, 40120, 40072, 40157, 40100}, 1);
        en_modelo([&] {
            activa({40116, 40123, 40307, 40155, 40168, 40206, 40180}, 1);
            estado_bh({20014, 40333, 40185, 20003, 20004, 40263, 40299, 40297}, "Activo");
            activa({40125, 4005, 4010, 40248, 40314, 40313}, 1);
            if (e.HAYBNRE != 0)
                activa({4003, 4009, 40252, 40131, 40126, 40133, 40135, 40136, 40132, 40167, 40219, 40169}, 1);
            else if (e.HAYBNAE != 0)
                activa({4003, 4009, 40252, 40131, 40167, 4002, 40219, 40169}, 1);
            else if (hay_planos())
                activa({4006, 4011, 40140, 40138, 40142, 40143, 40139, 40220, 40144, 40146, 40137, 40249,
                        40141, 40332},
                       1);
        });
    } else if (iguales(modo, "Actualizar")) {
        en_modelo(marca_datos);
    }
}

// ActMenusVista = ACTualiza MENUS de la VISTA: the view and drawing-mode items, and the drawing mode.
//   modo [in] "Actualizar": projection, view, lighting, hidden parts and transparency checks in the
//             frame, grid, loads, diagram styles and drawing mode in the model window;
//             "GuardarModeloDibujo", "RecuperarModeloDibujo": the drawing mode (solid, wire frame,
//             points, linear, solid edges) into or from the saved copy; "DesactivarModeloDibujo": only
//             linear on; another word: nothing
// Blocks:  reads AjustesDibujo and SeleccionRaton; the last three modes write them and CopiaModeloDibujo.
void ActMenusVista(std::string_view modo) {
    using store::iguales;
    auto& s = seleccion_raton;
    auto& a = ajustes_dibujo;
    auto& c = copia_modelo_dibujo;
    if (iguales(modo, "Actualizar")) {
        const VentanaRecordada recordada;
        marca_vista();
    } else if (iguales(modo, "GuardarModeloDibujo")) {
        c = {s.solido, s.alambrico, s.puntos, s.lineal, a.SolidoConBordes};
    } else if (iguales(modo, "RecuperarModeloDibujo")) {
        s.solido = c.solido;
        s.alambrico = c.alambrico;
        s.puntos = c.puntos;
        s.lineal = c.lineal;
        a.SolidoConBordes = c.bordes;
    } else if (iguales(modo, "DesactivarModeloDibujo")) {
        s.solido = s.alambrico = s.puntos = 0;
        a.SolidoConBordes = 0;
        s.lineal = 1;
    }
}

// DesactivaMenus = DESACTIVA los MENUS: "DesactivarTodo" greys the sixteen optimisation items in the
// current window (the design branch of a load enables those its problem can run); another word: nothing.
void DesactivaMenus(std::string_view modo) {
    if (!store::iguales(modo, "DesactivarTodo")) return;
    activa({40118, 40121, 40156, 40040, 40041, 40039, 40042, 40043, 40093, 40153, 40147, 40148, 40149, 40150,
            40154, 40151},
           0);
}

// OpcionesResultados = OPCIONES de RESULTADOS: the shown result after an optimisation.
//   opcion [in] upper-cased, its first 8 characters: "N" internal force 1, "MZ" internal force 6, "TEVM"
//               stress 9 (Von Mises); "OPDEFA" one of these three by the kind of the first element group
//               (1, 2, 3); "OPDEFO" the restrictions "REST", with internal force 1 (kind 1) or 6 (kind 2),
//               or stress 9 when the stress component is 0 (kind 3); another option changes nothing
// Blocks:  writes SeleccionRaton.MagMostrada, AjustesDibujo (ComponenteEsfuerzos, ComponenteTensiones and,
//          in every case, MagnitudModelo := MagMostrada).
void OpcionesResultados(std::string_view opcion) {
    std::string o(opcion.substr(0, std::min<std::size_t>(opcion.size(), 8)));
    store::mayus(o);
    const std::string_view palabra = store::recorta(o);
    auto& a = ajustes_dibujo;
    auto& mag = seleccion_raton.MagMostrada;
    const int tipo = model::estado_modelo.TIPGRU(1);
    const auto esfuerzo = [&](int componente) {
        mag = "ESFU";
        a.ComponenteEsfuerzos = componente;
    };
    const auto von_mises = [&] {
        mag = "TENS";
        a.ComponenteTensiones = 9;
    };
    if (palabra == "N" || (palabra == "OPDEFA" && tipo == 1)) {
        esfuerzo(1);
    } else if (palabra == "MZ" || (palabra == "OPDEFA" && tipo == 2)) {
        esfuerzo(6);
    } else if (palabra == "TEVM" || (palabra == "OPDEFA" && tipo == 3)) {
        von_mises();
    } else if (palabra == "OPDEFO") {
        mag = "REST";
        if (tipo == 1) a.ComponenteEsfuerzos = 1;
        if (tipo == 2) a.ComponenteEsfuerzos = 6;
        if (tipo == 3 && a.ComponenteTensiones == 0) a.ComponenteTensiones = 9;
    }
    a.MagnitudModelo = mag.vista();
}

}  // namespace app
