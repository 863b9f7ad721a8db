// graficos_iso.cpp: the eleven evolution graphs of an isoline run (DibFunsOptimIso), one per graph window
// of the isoline layout: volume, its change, the level and the mean reference value, the level step, the
// changed nodes, the two histograms and the three products with the volume. Called by the isoline method
// after every iteration and by the frame at every repaint of a graph window; draws through the graphs
// window's curve routine (analysis::ganchos_no_lineal.graficosEvolucion) and the hooks of
// GanchosIsolineas (window selection, clearing, bars).
// Blocks: reads ParamsIsolineas (HISTISO, HISTOGISO, ITERISO and settings), ControlProblema (TIPEJ).
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/elementos_planos.h"
#include "analysis/no_lineal.h"
#include "optimisation/heuristic/internal.h"
#include "platform/fileio/fileio.h"

namespace heuristica {

namespace {

constexpr int kVentanas = 11;
constexpr int kColumnasHistoria = 15;
constexpr std::string_view kTituloEvolucion = "Evolución";
constexpr std::string_view kIteracion = "Iteración";
constexpr std::string_view kValor = "Valor";
constexpr std::string_view kValorPorcentaje = "Valor %";

std::string f62(double x) { return fileio::edita_f(x, 6, 2); }
std::string g123(double x) { return fileio::edita_g(x, 12, 3); }

// The curves of `series` columns of values (by columns of `filas`) of which n are drawn.
void curvas(std::span<const float> valores, int filas, int n, int series, std::string_view leyenda,
            std::string_view eje_y) {
    const auto& g = analysis::ganchos_no_lineal.graficosEvolucion;
    if (!g) return;
    g(valores, filas, n, series, series, series > 1 ? "VARS" : "FM02", leyenda, kIteracion, eje_y);
}

}  // namespace

// DibFunsOptimIso = DIBuja FUNcioneS de OPTIMización por ISOlineas: the eleven graphs.
//   modo [in] any word ("TODO"): every graph is drawn
// Blocks:  reads ParamsIsolineas (ITERISO, MITER, HISTISO, HISTOGISO, NDIVH, MAXREDV, MAXINCREDV,
//          INCREDVA, FUNREF, REFISO, PORFILT) and TIPEJ of ControlProblema.
// Notes:   nothing for another execution type; before the first iteration (or without a history) each
//          graph window is cleared. Rows 1..min(ITERISO, MITER) are drawn, after a run's end those it ran
//          (EstadoIsolineas: its counter then stands at MITER, the rows beyond are zeros); windows 9 and 10
//          limit every value to max(1.1 x row 1, row n). A window that is not open is passed over.
void DibFunsOptimIso(std::string_view /*modo*/) {
    if (store::control_problema.TIPEJ != "OPT_ISO") return;
    const analysis::ParamsIsolineas& p = analysis::params_isolineas;
    const GanchosIsolineas& h = ganchos_isolineas;
    const auto selecciona = [&](int ventana, std::string_view titulo) {
        return h.selecciona_grafica && h.selecciona_grafica(ventana, titulo);
    };
    const int filas = p.MITER;
    const int corridas = estado_isolineas.iteraciones;  // an ended run: the iterations it ran
    const int n = std::min({p.ITERISO, p.MITER, corridas >= 0 ? corridas : p.MITER});
    if (n <= 0 || std::ssize(p.HISTISO) < static_cast<std::int64_t>(filas) * kColumnasHistoria) {
        for (int v = 1; v <= kVentanas; ++v)
            if (selecciona(v, kTituloEvolucion) && h.limpia_grafica) h.limpia_grafica();
        return;
    }
    const std::span<const float> H(p.HISTISO);
    const auto columna = [&](int j, int cuantas) {
        return H.subspan(static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(filas),
                         static_cast<std::size_t>(cuantas) * static_cast<std::size_t>(filas));
    };
    const auto ultimo = [&](int j) {
        return static_cast<double>(columna(j, 1)[static_cast<std::size_t>(n - 1)]);
    };
    const std::string funref(p.FUNREF.recortado());
    if (selecciona(1, kTituloEvolucion))
        curvas(columna(1, 1), filas, n, 1,
               "FracVol (" + f62(ultimo(1)) + "/" + f62(100.0 - p.MAXREDV) + " % i)", kValorPorcentaje);
    if (selecciona(2, kTituloEvolucion))
        curvas(columna(2, 1), filas, n, 1,
               p.INCREDVA != 0 ? "RedFracVol (" + f62(ultimo(2)) + "/" + f62(p.MAXINCREDV) + " % a" +
                                     f62(ultimo(3)) + " % i)"
                               : "RedFracVol (" + f62(ultimo(2)) + " % a" + f62(ultimo(3)) + "/" +
                                     f62(p.MAXINCREDV) + " % i)",
               kValor);
    if (selecciona(3, kTituloEvolucion))
        curvas(columna(4, 2), filas, n, 2,
               funref + "(VR:" + g123(ultimo(4)) + ", VMd:" + g123(ultimo(5)) + ") ", kValorPorcentaje);
    if (selecciona(4, kTituloEvolucion))
        curvas(columna(6, 1), filas, n, 1, "Inc" + funref + " (" + g123(ultimo(6)) + ") ", kValor);
    if (selecciona(5, kTituloEvolucion))
        curvas(columna(7, 2), filas, n, 2, "cRF+FR (" + f62(ultimo(7)) + " % a," + f62(ultimo(8)) + " % i)",
               kValorPorcentaje);
    if (selecciona(6, kTituloEvolucion))
        curvas(columna(9, 2), filas, n, 2,
               "cRF (" + f62(ultimo(9)) + " % a), cFR (" + f62(ultimo(10)) + " % a)", kValorPorcentaje);
    // The histograms: the classes of one row of HISTOGISO as bars.
    const int clases = std::clamp(p.NDIVH, 1, 100);
    const std::string eje_histograma = std::string(p.REFISO.recortado()) + " (% de Ma)";
    for (int fila = 1; fila <= 2; ++fila) {
        if (!selecciona(6 + fila, fila == 1 ? "Histograma TEVM en nodos" : "Histograma ED en nodos"))
            continue;
        std::vector<float> barras(static_cast<std::size_t>(clases));
        for (int c = 1; c <= clases; ++c)
            barras[static_cast<std::size_t>(c - 1)] =
                p.HISTOGISO[static_cast<std::size_t>(2 * (c - 1) + fila - 1)];
        if (h.barrasEvolucion)
            h.barrasEvolucion(
                barras, clases, clases, 0, 1, "FM02",
                std::string(fila == 1 ? "TEVM (" : "EDN (") + f62(p.PORFILT) + " % nodos activos)",
                eje_histograma, kValorPorcentaje, 0.0f);
    }
    // The products with the volume; 9 and 10 limited so that a first spike does not flatten the rest.
    const auto limitada = [&](int j) {
        const auto c = columna(j, 1);
        const float tope = std::max(1.1f * c[0], c[static_cast<std::size_t>(n - 1)]);
        std::vector<float> v(c.begin(), c.begin() + n);
        for (float& x : v) x = std::min(x, tope);
        return v;
    };
    if (selecciona(9, kTituloEvolucion))
        curvas(limitada(12), n, n, 1, "TEVMMd*Vol (" + g123(ultimo(12)) + ")", kValor);
    if (selecciona(10, kTituloEvolucion))
        curvas(limitada(11), n, n, 1, "DespR*Vol (" + g123(ultimo(11)) + ")", kValor);
    if (selecciona(11, kTituloEvolucion)) {
        std::vector<float> v(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            v[static_cast<std::size_t>(i)] =
                columna(11, 1)[static_cast<std::size_t>(i)] * columna(12, 1)[static_cast<std::size_t>(i)];
        curvas(v, n, n, 1, "TEVMMd*DespR*Vol (" + g123(ultimo(11) * ultimo(12)) + ")", kValor);
    }
}

}  // namespace heuristica
