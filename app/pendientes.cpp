// app/pendientes.cpp: stand-ins of the routines that the frame windows, the menu dispatcher, the model
// load, the 3-D view and the graphs window will provide. Each calls its hook of `pendientes` when a
// test or a later part sets one; otherwise it does the least that keeps the program's life whole: the
// frame opens bare, the quit and stop commands set the state word, the messages window is an owned
// window. Called by the main program, the message handling and the start-up.
// Blocks: VentanasMarco (frame edges, messages window), EstadoGeneral (IESTADO).
#include "app/app.h"

namespace app {

Pendientes pendientes;

namespace {

constexpr int kOrdenFinalizarProceso = 4001;
constexpr int kOrdenBarraFlotante = 4012;
constexpr int kOrdenSalir = 40124;
constexpr int kEstiloMarco = kit::kEstiloMenuSistema + kit::kEstiloMinimizar + kit::kEstiloMaximizar +
                             kit::kEstiloBarraEstado + kit::kEstiloOculta;  // 167
constexpr int kEstiloAvisos =
    kit::kEstiloPropia + kit::kEstiloMenuSistema + kit::kEstiloMinimizar + kit::kEstiloMaximizar;

// Calls the hook with the arguments when it is set; true when it was.
template <typename F, typename... A>
bool llama(const F& gancho, A&&... argumentos) {
    if (!gancho) return false;
    gancho(std::forward<A>(argumentos)...);
    return true;
}

}  // namespace

// AbreVentanaMarco: the frame with the start menu, the status bar and the program's caption.
void AbreVentanaMarco() {
    if (llama(pendientes.AbreVentanaMarco)) return;
    const int ws = kit::ancho_pantalla(), hs = kit::alto_pantalla();
    const kit::Rectangulo r{ws / 10, hs / 20, ws * 8 / 10, hs * 8 / 10};
    static_cast<void>(
        kit::abre_marco(kEstiloMarco, r, kMenuInicio, {}, store::nombre_programa.NOMPROG.recortado()));
    kit::muestra_ventana(kit::Vista::maximizada);
    const kit::Medidas m = kit::medidas_ventana();
    ventanas_marco.izquierda = m.izquierda;
    ventanas_marco.arriba = m.arriba;
    ventanas_marco.marco_abierto = 1;
    store::ConfBarraEstado(1);
}

// ProcesaMensajesMenu: the dispatcher's stand-in knows the quit, stop and floating-toolbar commands.
void ProcesaMensajesMenu(const kit::Mensaje& mensaje) {
    if (llama(pendientes.ProcesaMensajesMenu, mensaje)) return;
    if (mensaje.valor1 == kOrdenSalir) store::estado_general.IESTADO = -1;
    if (mensaje.valor1 == kOrdenFinalizarProceso) store::estado_general.IESTADO = 10;
    if (mensaje.valor1 == kOrdenBarraFlotante) BarraFlotante("Abrir");
}

void TeclaModelo(int tipo, const kit::Mensaje& m) { llama(pendientes.TeclaModelo, tipo, m); }
void TeclasModificadoras(int tipo, const kit::Mensaje& m) { llama(pendientes.TeclasModificadoras, tipo, m); }
void BotonRaton(int tipo, const kit::Mensaje& m) { llama(pendientes.BotonRaton, tipo, m); }
void MueveRaton(int tipo, const kit::Mensaje& m) { llama(pendientes.MueveRaton, tipo, m); }
void DibujaBandaElastica(int tipo, const kit::Mensaje& m) { llama(pendientes.DibujaBandaElastica, tipo, m); }
void SeleccionPuntero(std::string_view modo, const kit::Mensaje& m) {
    llama(pendientes.SeleccionPuntero, modo, m);
}
void SeleccionVentana(int tipo, const kit::Mensaje& m) { llama(pendientes.SeleccionVentana, tipo, m); }
void RedibujaGL() { llama(pendientes.RedibujaGL); }
void DibujoModelo() { llama(pendientes.DibujoModelo); }
void PreprocesoModelo() { llama(pendientes.PreprocesoModelo); }
void AjustaVentanaModelo(int numero) { llama(pendientes.AjustaVentanaModelo, numero); }
void TamanoVentanasHijas() { llama(pendientes.TamanoVentanasHijas); }
void Mp_Ventanas(std::string_view modo) { llama(pendientes.Mp_Ventanas, modo); }
void DIBFUNSG() { llama(pendientes.DIBFUNSG); }
void DibFunsAG(const kit::Mensaje& m, std::string_view modo) { llama(pendientes.DibFunsAG, m, modo); }
void DibFunsOptimIso(std::string_view modo) { llama(pendientes.DibFunsOptimIso, modo); }
void SupAjustePenalizacionAG() { llama(pendientes.SupAjustePenalizacionAG); }
void SupParametricas() { llama(pendientes.SupParametricas); }
void EspacioDiseno() { llama(pendientes.EspacioDiseno); }
void RefrescaEditores() { llama(pendientes.RefrescaEditores); }
void RegistroEditoresCerrar(int ventana) { llama(pendientes.RegistroEditoresCerrar, ventana); }

// AbreVentanaAvisos: the messages window, an owned window below the toolbar.
void AbreVentanaAvisos() {
    if (llama(pendientes.AbreVentanaAvisos)) return;
    const kit::Rectangulo r{10, 135, kit::ancho_pantalla() / 2, 250};
    ventanas_marco.avisos = kit::abre_ventana(kEstiloAvisos, r, 0, 0, "Avisos");
}

void IniPaletas() { llama(pendientes.IniPaletas); }

// IniVisualizacion: the display reset; its stand-in resets the mouse and selection state.
void IniVisualizacion() {
    if (llama(pendientes.IniVisualizacion)) return;
    IniSeleccionRaton();
}

void IniGraficos() { llama(pendientes.IniGraficos); }
void actMenuBH_SelRaton(std::string_view modo) { llama(pendientes.actMenuBH_SelRaton, modo); }
void KORVAN(std::string_view modo) { llama(pendientes.KORVAN, modo); }

// EscalaPantalla: the screen width for the status-bar layout.
void EscalaPantalla() {
    if (llama(pendientes.EscalaPantalla)) return;
    store::datos_ventanas.ancho_pantalla = kit::ancho_pantalla();
}

void ActElementosBH(int identificador, std::string_view estado) {
    llama(pendientes.ActElementosBH, identificador, estado);
}

// The background colours of the palette: frame, model windows, text windows.
std::int32_t ColorFondo(Fondo fondo) {
    if (pendientes.ColorFondo) return pendientes.ColorFondo(static_cast<int>(fondo));
    switch (fondo) {
        case Fondo::marco:
            return kFondoMarcoDefecto;
        case Fondo::modelo:
            return kFondoModeloDefecto;
        case Fondo::texto:
            return kFondoTextoDefecto;
    }
    return kFondoTextoDefecto;
}

}  // namespace app
