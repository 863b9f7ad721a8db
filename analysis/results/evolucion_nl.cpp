// analysis/results/evolucion_nl.cpp: the evolution window of the incremental non-linear analysis
// (VentanaEvolucionNL). Called by the frame's progress dialog of the non-linear analysis; calls the kit
// (child window, caption, selection) and the drawing hooks graficosEvolucion and IGrSelect.
// Blocks: EstadoEvolucionNL (points, open flag, window handle); reads EstadoNoLineal FACACU and DFAC.
#include "analysis/results/evolucion_nl.h"

#include <algorithm>
#include <span>
#include <string>

#include "analysis/no_lineal.h"
#include "model/model.h"
#include "platform/kit/kit.h"
#include "store/texto.h"

namespace analysis {

EstadoEvolucionNL evolucion_nl;

void reinicia_evolucion_nl() { evolucion_nl = {}; }

namespace {

// The child window: system menu, minimise and maximise boxes; at (5000, 300), 3000 x 3000 window units.
constexpr int kEstiloVentana =
    kit::kEstiloHija | kit::kEstiloMaximizar | kit::kEstiloMinimizar | kit::kEstiloMenuSistema;
constexpr kit::Rectangulo kRectangulo{5000, 300, 3000, 3000};
constexpr int kDestinoPrincipal = 1;  // the main drawing target (the model window)

void selecciona_principal() {
    if (ganchos_no_lineal.IGrSelect) ganchos_no_lineal.IGrSelect(kDestinoPrincipal);
}

// The plot of the first `puntos` rows, both curves over the point number.
void dibuja(int puntos) {
    if (!ganchos_no_lineal.graficosEvolucion) return;
    namespace t = textos_evolucion;
    ganchos_no_lineal.graficosEvolucion(std::span<const float>(evolucion_nl.tabla), kPuntosEvolucion, puntos,
                                        2, 2, store::rellena(t::kIdentificador, 4),
                                        store::rellena(t::kTitulo, 30), store::rellena(t::kEjeX, 20),
                                        store::rellena(t::kEjeY, 20));
}

// Row i (1-based) of the table.
void pon_punto(int i, float factor, float paso) {
    evolucion_nl.tabla[static_cast<std::size_t>(i - 1)] = factor;
    evolucion_nl.tabla[static_cast<std::size_t>(kPuntosEvolucion + i - 1)] = paso;
}

}  // namespace

// VentanaEvolucionNL = VENTANA de EVOLUCIÓN No Lineal: the evolution window by mode (compared whole).
//   modo [in] "ABRIR" opens the child window captioned "Evolución Análisis No Lineal", empties the table
//             and draws one point at the origin; "CERRAR" closes an open window, then makes the main
//             drawing target current; any other ("SEGUIR") adds the point (FACACU, DFAC) as the next row
//             (the last row once the table is full) and draws the rows so far into the window
// Blocks:  EstadoEvolucionNL; reads EstadoNoLineal FACACU, DFAC.
// Notes:   a window the kit cannot open (no frame) leaves the window closed. With the window closed,
//          "SEGUIR" only makes the main drawing target current. The table and its count survive "CERRAR".
void VentanaEvolucionNL(std::string_view modo) {
    EstadoEvolucionNL& v = evolucion_nl;
    if (store::iguales(modo, "ABRIR")) {
        const int ventana =
            kit::abre_ventana(kEstiloVentana, kRectangulo, 0, 0, textos_evolucion::kTituloVentana);
        if (ventana <= 0) return;
        v.ventana = ventana;
        v.abierta = 1;
        v.puntos = 0;
        pon_punto(1, 0.0F, 0.0F);
        if (kit::selecciona_ventana(v.ventana) == 0) dibuja(1);
        return;
    }
    if (store::iguales(modo, "CERRAR")) {
        if (v.abierta != 0) {
            kit::cierra_ventana(v.ventana);
            v.abierta = 0;
            v.ventana = 0;
        }
        selecciona_principal();
        return;
    }
    if (v.abierta == 0 || kit::selecciona_ventana(v.ventana) != 0) {
        selecciona_principal();
        return;
    }
    const model::EstadoNoLineal& nl = model::estado_no_lineal;
    v.puntos = std::min(v.puntos + 1, kPuntosEvolucion);
    pon_punto(v.puntos, static_cast<float>(nl.FACACU), static_cast<float>(nl.DFAC));
    dibuja(v.puntos);
}

}  // namespace analysis
