// app/pendientes.cpp: stand-ins of the routines that the command handlers, the window layouts, the
// palette and the graphs window will provide, and the frame's road to the model window's drawing and
// navigation (view3d). Each calls its hook of `pendientes` when a test or a later part sets one;
// otherwise it does the least that keeps the program's life whole: the command groups still to come
// log the command to the evolution file, the quit command sets the state word; the load and run
// commands, the analysis driver and the model window's routines are the real ones.
// The palette, the drawing defaults and the background colours are the view's (view3d). Called by the
// dispatcher, the main program, the message handling and the start-up.
// Blocks: EstadoGeneral (IESTADO), VentanasModelo, EstadoAuxiliarMarco.modelo_dibujado.
#include <string>

#include "analysis/motor.h"
#include "app/app.h"
#include "graphs/graphs.h"
#include "optimisation/heuristic/heuristic.h"
#include "platform/fileio/fileio.h"

namespace app {

Pendientes pendientes;

namespace {

constexpr int kOrdenTensionesNormales = 40167;
constexpr int kOrdenVonMises = 40169;
constexpr int kOrdenPandeo = 40219;
constexpr int kOrdenBarraFlotante = 4012;
constexpr int kOrdenSalir = 40124;

// Calls the hook with the arguments when it is set; true when it was.
template <typename F, typename... A>
bool llama(const F& gancho, A&&... argumentos) {
    if (!gancho) return false;
    gancho(std::forward<A>(argumentos)...);
    return true;
}

// Logs a command whose handler is still to come: "Orden <id> (<group>) sin efecto" to the evolution file
// when it is open.
void registra_orden(int orden, std::string_view grupo) {
    const int unidad = store::ficheros.IUEVD;
    if (unidad <= 0) return;
    const std::string linea = "Orden " + std::to_string(orden) + " (" + std::string(grupo) + ") sin efecto";
    static_cast<void>(fileio::escribe_registro(unidad, linea));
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

// OrdenArchivos: the stand-in opens the editor windows and the command editor (OrdenEditores), the
// result and model tables (OrdenTablas), the catalogue and budget dialogs (OrdenHerramientas), the
// mosaics (OrdenMosaico) and the dialogs of the analysis model and its display (OrdenDialogosAnalisis), quits
// on 40124 "&Salir", shows the floating toolbar on 4012 and the model-options dialog on 40061.
void OrdenArchivos(int orden) {
    if (llama(pendientes.OrdenArchivos, orden)) return;
    if (OrdenEditores(orden) || OrdenTablas(orden) || OrdenHerramientas(orden) || OrdenMosaico(orden) ||
        OrdenDialogosAnalisis(orden))
        return;
    if (orden == kOrdenSalir)
        store::estado_general.IESTADO = -1;
    else if (orden == kOrdenBarraFlotante)
        BarraFlotante("Abrir");
    else if (orden == kOrdenOpcionesModelos)
        dia_SeleccionarModelos();
    else if (orden == kOrdenDiagramas)
        dia_ResulAnalisisDiag();
    else
        registra_orden(orden, "archivos y ventanas");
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
// CoordVentanasFunciones: the graphs window's panel layout for a client area (nothing until it exists).
void CoordVentanasFunciones(int ancho, int alto) { llama(pendientes.CoordVentanasFunciones, ancho, alto); }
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
void DIBFUNSG() { llama(pendientes.DIBFUNSG); }
void DibFunsAG(const kit::Mensaje& m, std::string_view modo) { llama(pendientes.DibFunsAG, m, modo); }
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
