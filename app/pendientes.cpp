// app/pendientes.cpp: stand-ins of the routines that the command handlers, the window layouts, the
// palette and the graphs window will provide, and the frame's road to the model window's drawing and
// navigation (view3d). Each calls its hook of `pendientes` when a test or a later part sets one;
// otherwise the real routine runs: the command groups, the analysis driver and the model window's
// routines.
// The palette, the drawing defaults and the background colours are the view's (view3d). Called by the
// dispatcher, the main program, the message handling and the start-up.
// Blocks: EstadoGeneral (IESTADO), VentanasModelo, EstadoAuxiliarMarco.modelo_dibujado.
#include <algorithm>
#include <string>

#include "analysis/motor.h"
#include "app/app.h"
#include "graphs/graphs.h"
#include "optimisation/heuristic/heuristic.h"

namespace app {

Pendientes pendientes;

namespace {

constexpr int kOrdenTensionesNormales = 40167;
constexpr int kOrdenVonMises = 40169;
constexpr int kOrdenPandeo = 40219;

// Calls the hook with the arguments when it is set; true when it was.
template <typename F, typename... A>
bool llama(const F& gancho, A&&... argumentos) {
    if (!gancho) return false;
    gancho(std::forward<A>(argumentos)...);
    return true;
}

}  // namespace

// OrdenCargaModelo: the load commands (carga_modelo.cpp) unless a test takes them over.
void OrdenCargaModelo(int orden) {
    if (!llama(pendientes.OrdenCargaModelo, orden)) CargaModelo(orden);
}

// OrdenAnalisis: the run commands (analisis.cpp) unless a test takes them over.
void OrdenAnalisis(int orden) {
    if (!llama(pendientes.OrdenAnalisis, orden)) OrdenesEjecucion(orden);
}

// OrdenVista: the display and view commands (ordenes_vista.cpp) unless a test takes them over.
void OrdenVista(int orden) {
    if (!llama(pendientes.OrdenVista, orden)) OrdenesVista(orden);
}

// MapaResultados: the stress maps with laws are analisis.cpp's, the others ordenes_vista.cpp's.
void MapaResultados(int orden) {
    if (llama(pendientes.MapaResultados, orden)) return;
    if (orden == kOrdenTensionesNormales || orden == kOrdenVonMises || orden == kOrdenPandeo)
        MapaTensionesLeyes(orden);
    else
        MapaResultadosVista(orden);
}

// OrdenArchivos: the files, windows, tools and help commands (ordenes_archivos.cpp) unless a test takes
// them over.
void OrdenArchivos(int orden) {
    if (!llama(pendientes.OrdenArchivos, orden)) OrdenesArchivos(orden);
}

// OrdenRaton: the mouse, selection and colour commands (ordenes_raton.cpp) unless a test takes them over.
void OrdenRaton(int orden) {
    if (!llama(pendientes.OrdenRaton, orden)) OrdenesRaton(orden);
}

std::int32_t ColorPaleta(int numero) {
    return pendientes.ColorPaleta ? pendientes.ColorPaleta(numero) : view3d::color_de_numero(numero);
}

// The model window's keys and mouse: the view's handlers unless a test takes them over.
void TeclaModelo(int tipo, const kit::Mensaje& m) {
    if (!llama(pendientes.TeclaModelo, tipo, m)) view3d::TeclaModelo(m);
}
void TeclasModificadoras(int tipo, const kit::Mensaje& m) {
    if (!llama(pendientes.TeclasModificadoras, tipo, m)) view3d::TeclasModificadoras(m);
}
void BotonRaton(int tipo, const kit::Mensaje& m) {
    if (!llama(pendientes.BotonRaton, tipo, m)) view3d::BotonRaton(tipo, m);
}
void MueveRaton(int tipo, const kit::Mensaje& m) {
    if (!llama(pendientes.MueveRaton, tipo, m)) view3d::MueveRaton(m);
}
void DibujaBandaElastica(int tipo, const kit::Mensaje& m) {
    if (!llama(pendientes.DibujaBandaElastica, tipo, m)) view3d::DibujaBandaElastica(tipo, m);
}
void SeleccionPuntero(std::string_view modo, const kit::Mensaje& m) {
    if (!llama(pendientes.SeleccionPuntero, modo, m)) view3d::SeleccionPuntero(modo, m);
}
void SeleccionVentana(int tipo, const kit::Mensaje& m) {
    if (!llama(pendientes.SeleccionVentana, tipo, m)) view3d::SeleccionVentana(tipo, m);
}
// CoordVentanasFunciones: the graph windows' panel layout for a drawing area (the graphs window's).
void CoordVentanasFunciones(int ancho, int alto) {
    if (!llama(pendientes.CoordVentanasFunciones, ancho, alto)) graphs::CoordVentanasFunciones(ancho, alto);
}
// The model window's drawing (the view's), its drawn switch copied to the frame's block.
void RedibujaGL() {
    if (!llama(pendientes.RedibujaGL)) view3d::RedibujaGL(1, -1, 1);
}
void DibujoModelo() {
    if (llama(pendientes.DibujoModelo)) return;
    view3d::DibujoModelo();
    estado_auxiliar_marco.modelo_dibujado = view3d::dibujo_ventana.ModeloDibujado;
}
void PreprocesoModelo() {
    if (llama(pendientes.PreprocesoModelo)) return;
    view3d::PreprocesoModelo();
    estado_auxiliar_marco.modelo_dibujado = view3d::dibujo_ventana.ModeloDibujado;
}
void AjustaVentanaModelo(int numero) {
    if (!llama(pendientes.AjustaVentanaModelo, numero)) view3d::AjustaVentanaModelo(numero);
}
// DIBFUNSG: the evolution graphs in the frame's graph windows (the graphs window's drawing pass), with
// the layout switch, the open graph windows and the run switches of the frame.
void DIBFUNSG() {
    if (llama(pendientes.DIBFUNSG)) return;
    const VentanasMarco& v = ventanas_marco;
    const auto n =
        static_cast<std::size_t>(std::clamp<int>(v.n_funciones, 0, static_cast<int>(v.funciones.size())));
    const auto& g = estado_ejecucion.graficas;
    graphs::DIBFUNSG({.ACTVFUN = v.funciones_activas,
                      .IDVENTF = std::span<const std::int32_t>(v.funciones).first(n),
                      .hay_ejecucion = std::ranges::any_of(g, [](std::int32_t x) { return x != 0; })});
}
// DibFunsAG: the genetic algorithm's result windows, the one whose message this is.
void DibFunsAG(const kit::Mensaje& m, std::string_view modo) {
    if (!llama(pendientes.DibFunsAG, m, modo)) graphs::DibFunsAG(m.ventana, modo);
}
// RepModelosAG: the replay of designs of the last genetic-algorithm run in the result windows.
void RepModelosAG(int generacion_desde, int generacion_hasta, int individuo_desde, int individuo_hasta,
                  float pausa) {
    if (!llama(pendientes.RepModelosAG, generacion_desde, generacion_hasta, individuo_desde, individuo_hasta,
               pausa))
        graphs::RepModelosAG(generacion_desde, generacion_hasta, individuo_desde, individuo_hasta, pausa);
}
void DibFunsOptimIso(std::string_view modo) {
    if (!llama(pendientes.DibFunsOptimIso, modo)) heuristica::DibFunsOptimIso(modo);
}
// The surface window's redraws: the GA surfaces all four, over the graphs window's variables; the
// sweep surfaces their "FVOpt".
void SupAjustePenalizacionAG() {
    if (!llama(pendientes.SupAjustePenalizacionAG))
        graphs::SupAjustePenalizacionAG("Todo", graphs::params_graficos.IVARX, graphs::params_graficos.IVARY);
}
void SupParametricas() {
    if (!llama(pendientes.SupParametricas)) graphs::SupParametricas("FVOpt");
}
// EspacioDiseno: the graphs window's design-space plot unless a test takes it over.
void EspacioDiseno() {
    if (!llama(pendientes.EspacioDiseno)) graphs::EspacioDiseno();
}

// IniPaletas: the palette of the view (a hook replaces it in tests).
void IniPaletas() {
    if (!llama(pendientes.IniPaletas)) view3d::IniPaletas();
}

// IniVisualizacion: the display reset: the frame's mouse and selection state, then the view's.
void IniVisualizacion() {
    if (llama(pendientes.IniVisualizacion)) return;
    IniSeleccionRaton();
    view3d::IniVisualizacion();
}

void IniGraficos() {
    if (!llama(pendientes.IniGraficos)) graphs::IniGraficos();
}
// KORVAN: the analysis driver's mode word (a hook replaces it in tests).
void KORVAN(std::string_view modo) {
    if (!llama(pendientes.KORVAN, modo)) analysis::KORVAN(modo);
}

// The background colours of the palette: FondoVM (frame), FondoM (model windows), FondoT (text
// windows), FondoF (graph windows), by the colour numbers they hold now.
std::int32_t ColorFondo(Fondo fondo) {
    if (pendientes.ColorFondo) return pendientes.ColorFondo(static_cast<int>(fondo));
    const view3d::Paleta& p = view3d::paleta;
    switch (fondo) {
        case Fondo::marco:
            return view3d::color_de_numero(p.FondoVM.numero);
        case Fondo::modelo:
            return view3d::color_de_numero(p.FondoM.numero);
        case Fondo::texto:
            return view3d::color_de_numero(p.FondoT.numero);
        case Fondo::funciones:
            return view3d::color_de_numero(p.FondoF.numero);
    }
    return -1;
}

}  // namespace app
