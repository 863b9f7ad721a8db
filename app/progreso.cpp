// app/progreso.cpp: the progress dialog of an iterative run (dialog 148): a progress bar, the iteration
// and its limit, the label and two values. The mathematical-programming optimisers call dia_Progreso
// through their services table (ServiciosMP, filled at start-up); the run is stopped by "Finalizar proceso
// actual" (4001), which the busy scope of the optimisation command lets through. Calls the kit's dialogs.
#include <algorithm>
#include <array>
#include <string>

#include "app/app.h"
#include "platform/kit/arboles.h"

namespace app {

namespace {

constexpr int kDialogoProgreso = 148;
constexpr int kBarra = 1324, kIteracion = 1007, kLimite = 1323, kEtiqueta = 1377, kValor1 = 1006,
              kValor2 = 1008;
constexpr int kBarraLimite = 14801, kBarraValores = 14802;  // the static texts "/" and " /"
constexpr int kEscalaBarra = 1000;                          // the bar's range: per mille

constexpr std::array<kit::CampoDialogo, 8> kCampos{{
    {.id = kBarra, .tipo = kit::Campo::progreso, .minimo = 0, .maximo = kEscalaBarra},
    {.id = kIteracion, .tipo = kit::Campo::entero},
    {.id = kBarraLimite, .tipo = kit::Campo::etiqueta, .texto = "/"},
    {.id = kLimite, .tipo = kit::Campo::entero},
    {.id = kEtiqueta, .tipo = kit::Campo::etiqueta, .texto = "Fp/Fv:"},
    {.id = kValor1, .tipo = kit::Campo::real, .formato = "(en12.3)"},
    {.id = kBarraValores, .tipo = kit::Campo::etiqueta, .texto = " /"},
    {.id = kValor2, .tipo = kit::Campo::real, .formato = "(en12.3)"},
}};

// Shows the loaded progress dialog (the current one) modeless at the point of the frame's client area
// (the screen's, without a frame) that lies at 734.375 / 1280 of its width and 741.84 / 800 of its height
// (on a frame that fills the screen, where the screen's fractions put it), moved back as far as the
// strip's size needs to lie inside that area (to its left or top edge when it is larger). The current
// window is kept.
void muestra_en_el_marco() {
    kit::Medidas m{kit::ancho_pantalla(), kit::alto_pantalla(), 0, 0, 0, 0};
    const int anterior = kit::ventana_actual();
    if (kit::selecciona_ventana(0) == 0) m = kit::medidas_ventana();
    if (anterior >= 0) static_cast<void>(kit::selecciona_ventana(anterior));
    const int x = m.izquierda_cliente + static_cast<int>(m.ancho * 734.375 / 1280.0);
    const int y = m.arriba_cliente + static_cast<int>(m.alto * 741.84 / 800.0);
    const int derecha = m.izquierda_cliente + m.ancho - kit::ancho_dialogo();
    const int abajo = m.arriba_cliente + m.alto - kit::alto_dialogo();
    static_cast<void>(kit::muestra_dialogo(kit::Modo::sin_modo,
                                           std::max(m.izquierda_cliente, std::min(x, derecha)),
                                           std::max(m.arriba_cliente, std::min(y, abajo)), 0));
}

}  // namespace

// dia_Progreso = DIAlogo de PROGRESO: the progress of an iterative run in dialog 148.
//   iteracion [in] 0 loads and shows it; 1..maximo shows the iteration, the limit, the two values and the
//                  bar (iteracion x 1000 / maximo); above maximo unloads it; negative: nothing
//   maximo    [in] the limit (>= 1 for the bar)
//   valor1, valor2 [in] the two values shown
//   etiqueta  [in] the label in place of "Fp/Fv:" (a single blank keeps it)
// Notes:   the dialog is modeless, inside the frame at the same fractions of its client area as the
//          screen's (x = 734.375 / 1280, y = 741.84 / 800), and follows the frame when it changes size
//          (RecolocaProgreso): a strip placed by the screen was left outside a smaller frame. A stop
//          asked during the run (EstadoEjecucion.parada) is given back in the state word (IESTADO 10),
//          which the evaluations since may have cleared: the runs stop between their iterations.
void dia_Progreso(int iteracion, int maximo, float valor1, float valor2, std::string_view etiqueta) {
    if (iteracion < 0) return;
    const int anterior = kit::dialogo_actual();
    if (iteracion == 0) {
        kit::registra_dialogo(kDialogoProgreso, {.titulo = "", .ancho = 326, .alto = 10, .campos = kCampos});
        if (kit::carga_dialogo(kDialogoProgreso) != 0) return;
        if (etiqueta != " ") kit::pon_texto(kEtiqueta, etiqueta);
        muestra_en_el_marco();
    } else if (kit::selecciona_dialogo(kDialogoProgreso) == 0) {
        if (iteracion > maximo) {
            kit::descarga_dialogo();
        } else {
            kit::pon_entero(kIteracion, iteracion);
            kit::pon_entero(kLimite, maximo);
            kit::pon_real(kValor1, valor1);
            kit::pon_real(kValor2, valor2);
            kit::pon_entero(kBarra, maximo > 0 ? iteracion * kEscalaBarra / maximo : 0);
        }
    }
    if (anterior != 0 && anterior != kDialogoProgreso) static_cast<void>(kit::selecciona_dialogo(anterior));
    if (estado_ejecucion.parada != 0 && store::estado_general.IESTADO == 0)
        store::estado_general.IESTADO = 10;
}

// RecolocaProgreso: the progress dialog of a run, when it is loaded, placed again inside the frame as
// dia_Progreso places it (called when the frame changes size). The current dialog is kept.
void RecolocaProgreso() {
    if (!kit::dialogo_cargado(kDialogoProgreso)) return;
    const int anterior = kit::dialogo_actual();
    if (kit::selecciona_dialogo(kDialogoProgreso) != 0) return;
    muestra_en_el_marco();
    if (anterior != 0 && anterior != kDialogoProgreso) static_cast<void>(kit::selecciona_dialogo(anterior));
}

}  // namespace app
