// leyes_dibujo.cpp: what the solid drawing asks about an element's results: the quantity it is coloured
// by (its own colour when selected or shown) with the chosen component, and the law of a force or stress
// component along the bar. Called by the solid sections (perfiles.cpp, cilindros.cpp). Reads
// SeleccionRaton.MagMostrada, the components of AjustesDibujo and the selection; reads the laws of the
// results module, computing them first when they are not current.
#include <algorithm>
#include <array>

#include "analysis/results/leyes.h"
#include "store/bloques.h"
#include "store/mensajes.h"
#include "store/texto.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/primitivas.h"
#include "view3d/seleccion.h"

namespace view3d {

namespace {

constexpr std::array<std::string_view, 6> kComponentesEsfuerzo = {"N   ", "Vy  ", "Vz  ",
                                                                  "T   ", "My  ", "Mz  "};
constexpr std::array<std::string_view, 6> kComponentesTension = {"SxE ", "Pa1E", "Pa2E",
                                                                 "TxyE", "TxzE", "TEVM"};
constexpr std::string_view kLeyesNoCalculadas =
    "En DatosLeyes: Leyes de esfuerzos no calculadas. Se calculan";

int indice(std::span<const std::string_view> tabla, std::string_view palabra) {
    for (std::size_t i = 0; i < tabla.size(); ++i)
        if (store::iguales(tabla[i], palabra)) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

// FactoresDiagramas: the quantity and component words of an element.
//   magnitud   [out] "SELE" for a selected or shown element, else SeleccionRaton.MagMostrada
//   componente [out] "ESFU": N, Vy, Vz, T, My, Mz by ComponenteEsfuerzos; "TENS": SxE, Pa1E, Pa2E, TxyE,
//                    TxzE, TEVM by ComponenteTensiones; blanks otherwise
void FactoresDiagramas(std::int32_t elemento, store::Texto<4>& magnitud, store::Texto<4>& componente) {
    std::int32_t seleccionado = 0, mostrado = 0;
    EstadoElemento("Seleccion", elemento, seleccionado);
    EstadoElemento("Mostrado", elemento, mostrado);
    magnitud = (seleccionado != 0 || mostrado != 0) ? store::Texto<4>{"SELE"} : seleccion_raton.MagMostrada;
    componente = store::Texto<4>{};
    const AjustesDibujo& a = ajustes_dibujo;
    if (magnitud == "ESFU" && a.ComponenteEsfuerzos >= 1 && a.ComponenteEsfuerzos <= 6)
        componente = kComponentesEsfuerzo[static_cast<std::size_t>(a.ComponenteEsfuerzos - 1)];
    if (magnitud == "TENS" && a.ComponenteTensiones >= 1 && a.ComponenteTensiones <= 6)
        componente = kComponentesTension[static_cast<std::size_t>(a.ComponenteTensiones - 1)];
}

// DatosLeyes: the law of a component along element e in load case c.
//   magnitud, componente [in] "ESFU" with a force word, or "TENS" with a stress word
//   npuntos [in] points from the first end to the second (>= 2); valores [out] npuntos values
//   punto_seccion [in] section point 1..4 of a stress law
// Returns: 0 done; 1 an unknown quantity or component, or no law could be computed (nothing written).
// Notes:   laws that do not belong to the current solution are computed first (message, SEGUIR).
int DatosLeyes(std::string_view magnitud, std::string_view componente, std::int32_t elemento,
               std::int32_t caso, int npuntos, std::span<float> valores, int punto_seccion) {
    const bool esfuerzo = store::iguales(magnitud, "ESFU"), tension = store::iguales(magnitud, "TENS");
    const int k =
        esfuerzo ? indice(kComponentesEsfuerzo, componente) : indice(kComponentesTension, componente);
    if ((!esfuerzo && !tension) || k == 0 || npuntos < 2 || std::ssize(valores) < npuntos ||
        punto_seccion < 1 || punto_seccion > analysis::kPuntosSeccion)
        return 1;
    analysis::LeyesEsfuerzos& l = analysis::leyes_esfuerzos;
    if (!l.esfuerzos_vigentes || (tension && !l.vigentes)) {
        store::AVISOS("SEGUIR", kLeyesNoCalculadas);
        const std::int32_t antes = store::estado_general.IESTADO;
        analysis::CalculoLeyes("Todos");
        if (store::estado_general.IESTADO != antes) return 1;
    }
    for (int j = 1; j <= npuntos; ++j) {
        double x = 0.0;
        if (esfuerzo) {
            std::array<double, 6> v{};
            analysis::ValorLeyEsfuerzo(elemento, caso, j, npuntos, v, x);
            valores[static_cast<std::size_t>(j - 1)] = static_cast<float>(v[static_cast<std::size_t>(k - 1)]);
        } else {
            std::array<double, 24> v{};
            analysis::ValorLeyTension(elemento, caso, j, npuntos, 4, v, x);
            valores[static_cast<std::size_t>(j - 1)] =
                static_cast<float>(v[static_cast<std::size_t>((punto_seccion - 1) * 6 + k - 1)]);
        }
    }
    return 0;
}

}  // namespace view3d
