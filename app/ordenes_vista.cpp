// app/ordenes_vista.cpp: the display and view commands of the model window: the result maps and their
// component cycles, the model quantities, the load case drawn, the drawing switches, the diagram styles,
// the drawing modes, the standard views and the sizes of diagrams and profiles. They only set switches
// of the drawing settings and of the mouse and selection state, then rebuild (PreprocesoModelo) or
// redraw (DibujoModelo) the model window; none changes the model. Called by the dispatcher (the view
// group and the result maps); calls the menu states, the view's drawing and the editors' refresh.
// Blocks: AjustesDibujo, EscalasDibujo, SeleccionRaton, CiclosResultados; reads the model's sizes and
//         analysis::EstadoAnalisis.HAYRES.
#include <algorithm>
#include <array>
#include <optional>

#include "analysis/motor.h"
#include "app/app.h"
#include "model/model.h"

namespace app {

namespace {

namespace msj = mensaje_carga;

constexpr int kOrdenGeometria = 40307, kOrdenLineal = 40163, kOrdenAlambrico = 40162;
constexpr int kOrdenPropiedadesCiclo = 40155, kOrdenMaterialesCiclo = 40168;
constexpr int kPropiedades = 16, kMateriales = 6;
constexpr float kFactorDiagramas = 1.25f, kFactorPerfiles = 1.2f, kPerfilMinimo = 0.01f;

// The result maps with a fixed quantity and component.
struct Mapa {
    int orden;
    std::string_view magnitud;
    int componente;
};
constexpr std::array<Mapa, 17> kMapas{{{40131, "ESFU", 1},
                                       {40126, "ESFU", 2},
                                       {4002, "ESFU", 2},
                                       {40133, "ESFU", 3},
                                       {40135, "ESFU", 4},
                                       {40136, "ESFU", 5},
                                       {40132, "ESFU", 6},
                                       {40140, "TENS", 1},
                                       {40138, "TENS", 2},
                                       {40142, "TENS", 3},
                                       {40143, "TENS", 4},
                                       {40139, "TENS", 5},
                                       {40220, "TENS", 6},
                                       {40144, "TENS", 7},
                                       {40146, "TENS", 8},
                                       {40137, "TENS", 9},
                                       {40249, "TENS", 10}}};

// What a switch command refreshes and how it redraws.
enum class Menus { ninguno, datos, modelo };
enum class Redibujo { reconstruye, redibuja };

// The shown quantity and its copy in the drawing settings.
void muestra(std::string_view magnitud, bool copia = true) {
    seleccion_raton.MagMostrada = magnitud;
    if (copia) ajustes_dibujo.MagnitudModelo = magnitud;
}

void toggle(std::int32_t& conmutador) { conmutador = conmutador == 0 ? 1 : 0; }

// The redraw of a command, with the busy cursor when asked.
void redibuja(Redibujo r, bool ocupado) {
    const std::optional<CursorOcupado> cursor =
        ocupado ? std::optional<CursorOcupado>(std::in_place) : std::nullopt;
    if (r == Redibujo::reconstruye)
        PreprocesoModelo();
    else
        DibujoModelo();
    if (cursor) cursor->restaura();
}

// The component limit of the displacement, nodal-force and reaction cycles (0: never wraps).
int limite_ciclo() {
    const auto& m = model::estado_modelo;
    if (m.HAYBNRE != 0) return 6;
    if (m.HAYBNAE != 0) return 3;
    if (m.HAYEPTP != 0) return 2;
    return 0;
}

// One step of a component cycle: the counter + 1, back to `inicio` past the limit.
std::int32_t avanza(std::int32_t& contador, int inicio) {
    const int limite = limite_ciclo();
    ++contador;
    if (limite > 0 && contador > limite) contador = inicio;
    return contador;
}

bool hay_barras() {
    const auto& m = model::estado_modelo;
    return m.HAYBNAE != 0 || m.HAYBNRE != 0;
}

// The item is checked in the frame's menu.
bool marcado_en_marco(int orden) {
    const VentanaRecordada recordada;
    if (kit::selecciona_ventana(0) != 0) return false;
    return kit::estado(orden, kit::kEstadoMarcado) != 0;
}

// A drawing switch of the table of switches.
struct Conmutador {
    int orden;
    Menus menus;
    Redibujo redibujo;
    bool ocupado;
};
constexpr std::array<Conmutador, 21> kConmutadores{{
    {4005, Menus::datos, Redibujo::reconstruye, false},
    {4010, Menus::datos, Redibujo::reconstruye, false},
    {4003, Menus::datos, Redibujo::reconstruye, false},
    {4006, Menus::datos, Redibujo::reconstruye, false},
    {4009, Menus::datos, Redibujo::reconstruye, false},
    {4011, Menus::datos, Redibujo::reconstruye, false},
    {4027, Menus::ninguno, Redibujo::reconstruye, true},
    {40023, Menus::ninguno, Redibujo::redibuja, true},
    {40069, Menus::ninguno, Redibujo::redibuja, true},
    {40161, Menus::ninguno, Redibujo::redibuja, true},
    {40165, Menus::ninguno, Redibujo::redibuja, true},
    {40123, Menus::datos, Redibujo::reconstruye, true},
    {40125, Menus::datos, Redibujo::reconstruye, true},
    {40141, Menus::datos, Redibujo::reconstruye, true},
    {40332, Menus::datos, Redibujo::reconstruye, true},
    {40252, Menus::datos, Redibujo::reconstruye, true},
    {40245, Menus::modelo, Redibujo::reconstruye, true},
    {40250, Menus::modelo, Redibujo::reconstruye, true},
    {40328, Menus::ninguno, Redibujo::reconstruye, true},
    {40331, Menus::ninguno, Redibujo::reconstruye, true},
    {40336, Menus::datos, Redibujo::redibuja, true},
}};

// The switch of a command of the table, with its side effects.
void conmuta(int orden) {
    AjustesDibujo& a = ajustes_dibujo;
    SeleccionRaton& s = seleccion_raton;
    switch (orden) {
        case 4005:
            toggle(a.NumerarNudos);
            s.NumerarNudos = a.NumerarNudos;
            a.EtiquetarNudos = 0;
            break;
        case 4010:
            toggle(a.EtiquetarNudos);
            s.EtiquetarNudos = a.EtiquetarNudos;
            if (a.EtiquetarNudos != 0) a.NumerarNudos = 0;
            break;
        case 4003:
        case 4006:
            toggle(a.NumerarElementos);
            a.NumerarElementos2 = a.NumerarElementos;
            s.NumerarElementos = a.NumerarElementos;
            break;
        case 4009:
        case 4011:
            toggle(a.EtiquetarElementos);
            a.EtiquetarElementos2 = a.EtiquetarElementos;
            s.EtiquetarElementos = a.EtiquetarElementos;
            break;
        case 4027:
            toggle(a.Nudos3D);
            break;
        case 40023:
            toggle(a.MallaPuntos);
            break;
        case 40069:
            toggle(s.ocultas);
            break;
        case 40161:
            toggle(s.iluminacion);
            break;
        case 40165:
            toggle(s.transparencia);
            break;
        case 40123:
            toggle(a.NoDeformada);
            break;
        case 40125:
            toggle(a.VerApoyos);
            break;
        case 40141:
            toggle(a.VerMalla);
            a.SolidoConBordes = a.VerMalla;
            break;
        case 40332:
            toggle(a.MallaImplosionada);
            break;
        case 40252:
            toggle(a.EjesLocales);
            break;
        case 40245:
            toggle(a.EjesGlobales);
            break;
        case 40250:
            toggle(a.VerRangoColores);
            AjustaVentanaModelo(1);
            break;
        case 40328:
            toggle(a.RangoGrises);
            view3d::PaletaRangos();
            break;
        case 40331:
            toggle(a.ColoresSuavizados);
            break;
        case 40336:
            toggle(a.ValoresDiagramas);
            a.ValoresCargas = a.ValoresDiagramas;
            break;
        default:
            break;
    }
}

// The diagram commands: the command's style on and the others off, or geometry when it was on.
void diagramas(int orden) {
    AjustesDibujo& a = ajustes_dibujo;
    std::int32_t& propio = orden == 40297   ? a.EstiloSolido
                           : orden == 40299 ? a.EstiloLineal
                                            : a.EstiloGraduado;
    if (propio != 0) return EncaminaOrden(kOrdenGeometria);
    a.EstiloSolido = a.EstiloLineal = a.EstiloGraduado = 0;
    propio = 1;
    redibuja(Redibujo::redibuja, true);  // solid diagrams are drawn with hidden parts removed on every redraw
}

// The drawing modes of the model window.
void modo_dibujo(int orden) {
    SeleccionRaton& s = seleccion_raton;
    AjustesDibujo& a = ajustes_dibujo;
    const bool barras = hay_barras();
    const auto apaga = [&] { s.solido = a.SolidoConBordes = s.alambrico = s.puntos = s.lineal = 0; };
    const auto luces = [&](std::int32_t v) {
        if (barras) s.ocultas = s.iluminacion = v;
    };
    switch (orden) {
        case kOrdenLineal:
            if (s.lineal != 0) return;
            apaga();
            s.lineal = 1;
            break;
        case kOrdenAlambrico:
            if (s.alambrico != 0) return EncaminaOrden(kOrdenLineal);
            apaga();
            s.alambrico = 1;
            break;
        case 40152:
            if (s.puntos != 0) {
                s.puntos = 0;
                return EncaminaOrden(kOrdenAlambrico);
            }
            apaga();
            s.puntos = 1;
            break;
        case 40209:
            if (s.solido != 0 && a.SolidoConBordes == 0) {
                s.solido = 0;
                luces(0);
                return EncaminaOrden(kOrdenLineal);
            }
            apaga();
            s.solido = 1;
            luces(1);
            break;
        case 40237:
            if (s.solido != 0 && a.SolidoConBordes != 0) return EncaminaOrden(kOrdenLineal);
            apaga();
            s.solido = a.SolidoConBordes = 1;
            luces(1);
            break;
        default:
            return;
    }
    redibuja(Redibujo::redibuja, true);
}

// The sizes of diagrams (the three scales move together) and of profiles (only in the solid, wire-frame
// and points models; the profile scale not below 0.01).
void tamanos(int orden) {
    view3d::EscalasDibujo& e = view3d::escalas_dibujo;
    const SeleccionRaton& s = seleccion_raton;
    float& perfiles = ajustes_dibujo.TamanoPerfiles;
    const bool modelo_con_perfiles = s.solido != 0 || s.alambrico != 0 || s.puntos != 0;
    switch (orden) {
        case 40320:
        case 40319: {
            const float f = orden == 40320 ? kFactorDiagramas : 1.0f / kFactorDiagramas;
            e.EscalaDiagramas *= f;
            e.EscalaCargas *= f;
            e.EscalaFuerzas *= f;
            break;
        }
        case 40318:
            e.EscalaDiagramas = e.EscalaDiagramasInicial;
            e.EscalaCargas = e.EscalaCargasInicial;
            e.EscalaFuerzas = e.EscalaFuerzasInicial;
            break;
        case 40315:
        case 40312:
        case 40334:
            if (!modelo_con_perfiles) return;
            perfiles = orden == 40315   ? perfiles * kFactorPerfiles
                       : orden == 40312 ? std::max(perfiles / kFactorPerfiles, kPerfilMinimo)
                                        : 1.0f;
            return redibuja(Redibujo::redibuja, false);
        default:
            return;
    }
    redibuja(Redibujo::redibuja, true);
}

// "Limpiar modelo": sizes and framing back, numbers, labels, loads, values, solid, axes and restraints
// off, the linear model, colour-graded diagrams, selections cleared; then geometry (40307).
void limpia_modelo() {
    const CursorOcupado cursor;
    AjustesDibujo& a = ajustes_dibujo;
    SeleccionRaton& s = seleccion_raton;
    a.DimensionModelo = 0.0;
    a.TamanoPerfiles = 1.0f;
    a.FactorEncuadre = a.FactorEncuadreInicial;
    a.NumerarNudos = a.NumerarElementos = a.NumerarElementos2 = 0;
    a.EtiquetarNudos = a.EtiquetarElementos = a.EtiquetarElementos2 = 0;
    a.VerCargas = a.ValoresCargas = a.ValoresDiagramas = 0;
    s.solido = s.alambrico = s.puntos = 0;
    a.SolidoConBordes = 0;
    s.lineal = 1;
    a.EjesGlobales = a.EjesLocales = a.VerApoyos = 0;
    ActMenusDatos("Actualizar");
    a.EstiloSolido = a.EstiloLineal = 0;
    a.EstiloGraduado = 1;
    s.iluminacion = 0;
    view3d::actSelecNudos("Sel0", {}, 0);
    view3d::actSelecElementos("Sel0", {}, 0);
    cursor.restaura();
    EncaminaOrden(kOrdenGeometria);
}

// The load case drawn: 40206 next, 40180 previous (cyclic), 4024 the first.
void caso_carga(int orden) {
    const auto& m = model::estado_modelo;
    const int n = m.NECS + m.NECC + m.NECE;
    AjustesDibujo& a = ajustes_dibujo;
    int c = a.CasoMostrado;
    if (orden == 4024) {
        if (c == 1) return;
        c = 1;
    } else {
        if (n <= 1) return;
        c = orden == 40206 ? (c >= n ? 1 : c + 1) : (c <= 1 ? n : c - 1);
    }
    a.CasoMostrado = a.CasoEsfuerzos = a.CasoTensiones = c;
    redibuja(Redibujo::reconstruye, true);
}

// The model quantities: geometry, properties, restrictions, the property and material cycles.
void magnitud_modelo(int orden) {
    AjustesDibujo& a = ajustes_dibujo;
    switch (orden) {
        case kOrdenGeometria:
            muestra("GEOM");
            a.EstiloSolido = a.EstiloLineal = a.EstiloGraduado = 0;
            break;
        case 40153:
            muestra("PROP", false);
            break;
        case 40149:
            muestra("REST", false);
            break;
        case kOrdenPropiedadesCiclo: {
            const bool marcado = marcado_en_marco(orden);
            muestra("PROP");
            a.IndicePropiedad =
                !marcado || model::estado_modelo.HAYEPTP != 0 || a.IndicePropiedad >= kPropiedades
                    ? 1
                    : a.IndicePropiedad + 1;
            break;
        }
        case kOrdenMaterialesCiclo: {
            const bool marcado = marcado_en_marco(orden);
            muestra("MATE");
            a.IndiceMaterial = !marcado || a.IndiceMaterial >= kMateriales ? 1 : a.IndiceMaterial + 1;
            break;
        }
        default:
            return;
    }
    ActMenusDatos("Actualizar");
    redibuja(Redibujo::reconstruye, true);
}

// The standard views and the view commands.
void vista(int orden) {
    AjustesDibujo& a = ajustes_dibujo;
    SeleccionRaton& s = seleccion_raton;
    if (const auto v = std::ranges::find(kVistas, orden, &ItemVista::orden); v != kVistas.end()) {
        a.VistaActual = v->vista;
        s.ReiniciarVista = 1;
        return redibuja(Redibujo::reconstruye, true);
    }
    switch (orden) {
        case 40058: {
            const CursorOcupado cursor;
            a.VistaActual = a.VistaInicial;
            s.ReiniciarVista = 1;
            a.DimensionModelo = 0.0;
            a.TamanoPerfiles = 1.0f;
            a.FactorEncuadre = a.FactorEncuadreInicial;
            s.RegenerarVista = 1;
            PreprocesoModelo();
            s.RegenerarVista = 0;
            cursor.restaura();
            return;
        }
        case 40067:
            return redibuja(Redibujo::reconstruye, true);
        case 40210:
            view3d::ajusta_vista_a_ventana();
            return redibuja(Redibujo::redibuja, true);
        case 40032: {
            const CursorOcupado cursor;
            ActElementosBH(orden, "Pulsado");
            DibujoModelo();
            DIBFUNSG();
            RefrescaEditores();
            ActElementosBH(orden, "NoPulsado");
            cursor.restaura();
            return;
        }
        default:
            return;
    }
}

}  // namespace

// MapaResultados de la vista: the result maps of fixed quantity and the three component cycles: the
// quantity and component set, then the rebuild when there are results, else "No hay resultados del
// análisis" (ATENCION_NoA). The dispatcher's common path sets the busy cursor before and refreshes the
// menus after.
//   orden [in] 40131 .. 40249 (kMapas), 40248 displacements, 40314 nodal forces, 40313 reactions
// Blocks:  writes MagMostrada, MagnitudModelo, the components of AjustesDibujo and CiclosResultados.
void MapaResultadosVista(int orden) {
    AjustesDibujo& a = ajustes_dibujo;
    CiclosResultados& c = ciclos_resultados;
    if (const auto m = std::ranges::find(kMapas, orden, &Mapa::orden); m != kMapas.end()) {
        muestra(m->magnitud);
        (m->magnitud == "ESFU" ? a.ComponenteEsfuerzos : a.ComponenteTensiones) = m->componente;
    } else if (orden == 40248) {
        muestra("DESP");
        a.ComponenteDesplazamientos = avanza(c.componente_desplazamiento, 0);
    } else if (orden == 40314) {
        muestra("FUNU");
        a.ComponenteFuerzasNudos = avanza(c.componente_fuerza_nodal, 1);
    } else if (orden == 40313) {
        muestra("REAC");
        a.ComponenteReacciones = avanza(c.componente_reaccion, 1);
    } else {
        return;
    }
    if (analysis::estado_analisis.HAYRES == 1)
        PreprocesoModelo();
    else
        store::AVISOS("ATENCION_NoA", msj::kSinResultados);
}

// OrdenesVista = ORDENES de VISTA: the display and view commands of the view group.
//   orden [in] a command id of the group (see the tables above); another id does nothing
// Blocks:  AjustesDibujo, EscalasDibujo, SeleccionRaton, ParamsInteraccion (view scales).
// Notes:   switches toggle (0 -> 1, anything else -> 0). The loads (40300) give the settings' quantity
//          copy "CARG" when switched on and the shown quantity back when switched off.
void OrdenesVista(int orden) {
    AjustesDibujo& a = ajustes_dibujo;
    if (const auto t = std::ranges::find(kConmutadores, orden, &Conmutador::orden);
        t != kConmutadores.end()) {
        conmuta(orden);
        if (t->menus == Menus::datos) ActMenusDatos("Actualizar");
        if (t->menus == Menus::modelo) ActMenusModelo("Actualizar");
        return redibuja(t->redibujo, t->ocupado);
    }
    switch (orden) {
        case kOrdenGeometria:
        case 40153:
        case 40149:
        case kOrdenPropiedadesCiclo:
        case kOrdenMaterialesCiclo:
            return magnitud_modelo(orden);
        case 4025:
            return limpia_modelo();
        case 40206:
        case 40180:
        case 4024:
            return caso_carga(orden);
        case 40300:
            if (a.VerCargas == 0) {
                a.VerCargas = 1;
                a.MagnitudModelo = "CARG";
            } else {
                a.VerCargas = 0;
                a.MagnitudModelo = seleccion_raton.MagMostrada;
            }
            return redibuja(Redibujo::reconstruye, true);
        case 40160:
        case 40099:
            a.Ortogonal = orden == 40160 ? (a.Ortogonal == 0 ? 1 : 0) : 0;
            seleccion_raton.ReiniciarVista = 1;
            return redibuja(Redibujo::reconstruye, true);
        case 40297:
        case 40299:
        case 40263:
            return diagramas(orden);
        case kOrdenLineal:
        case kOrdenAlambrico:
        case 40209:
        case 40237:
        case 40152:
            return modo_dibujo(orden);
        case 40320:
        case 40319:
        case 40318:
        case 40315:
        case 40312:
        case 40334:
            return tamanos(orden);
        default:
            return vista(orden);
    }
}

}  // namespace app
