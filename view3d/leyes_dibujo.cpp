// leyes_dibujo.cpp: what the diagrams and the solid drawing ask about an element's results: the quantity
// and the law it shows, the plane and the ordinate factor of its diagram (FactoresDiagramas), and the
// values of that law at equally spaced stations (DatosLeyes). Called by the diagrams (diagramas.cpp) and
// the solid sections (perfiles.cpp, cilindros.cpp). Reads SeleccionRaton.MagMostrada, the components of
// AjustesDibujo and the selection; reads the laws of the results module, computing them first when they
// are not current, the displacements and the element properties.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "analysis/results/leyes.h"
#include "analysis/results/resultados.h"
#include "model/consultas.h"
#include "store/bloques.h"
#include "store/mensajes.h"
#include "store/texto.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/cargas_diagramas.h"
#include "view3d/internal.h"
#include "view3d/primitivas.h"
#include "view3d/seleccion.h"

namespace view3d {

FactoresDiagrama factores_diagrama;

namespace {

constexpr std::array<std::string_view, 6> kLeyesEsfuerzo = {"N   ", "Vy  ", "Vz  ", "T   ", "My  ", "Mz  "};
constexpr std::array<std::string_view, 6> kLeyesTension = {"SxE ", "Pa1E", "Pa2E", "TxyE", "TxzE", "TEVM"};
constexpr std::string_view kLeyDedn = "DEDN";
// Section properties and material values shown by "PROP" and "MATE", by IndicePropiedad and
// IndiceMaterial.
constexpr std::array<std::string_view, 16> kPropiedades = {"A   ", "Ay  ", "Az  ", "Ix  ", "Iy  ", "Iz  ",
                                                           "Iyz ", "Wx  ", "Wy  ", "Wz  ", "Im  ", "In  ",
                                                           "b   ", "h   ", "De  ", "et  "};
constexpr std::array<std::string_view, 6> kMateriales = {"E   ", "G   ", "Nu  ", "Rho ", "Alfa", "SigP"};
// Drawing plane of the force laws 1..6 (N, Vy, Vz, T, My, Mz): the local plane of the ordinates.
constexpr std::array<char, 6> kPlanosEsfuerzo = {'y', 'y', 'z', 'y', 'z', 'y'};
// Drawing sign of the force laws: the force-law computation keeps no sign of its own, so every law is
// drawn as computed.
constexpr double kSignoDibujo = 1.0;

constexpr int kBarraArticulada = 1, kBarraRigida = 2;

int indice(std::span<const std::string_view> tabla, std::string_view palabra) {
    for (std::size_t i = 0; i < tabla.size(); ++i)
        if (store::iguales(tabla[i], palabra)) return static_cast<int>(i) + 1;
    return 0;
}

// The element kind (1 pin-jointed bar, 2 rigid-jointed bar, 3 plane element) and its word; 1 when the
// query failed.
int clase_elemento(std::int32_t elemento, std::int32_t& clase, store::Texto<4>& palabra) {
    std::array<std::int32_t, 1> e{};
    std::array<double, 1> r{};
    std::array<store::Texto<4>, 1> t{};
    const std::int32_t antes = store::estado_general.IESTADO;
    if (model::Inf_elems(elemento, "TIPA", e, r, t) != 0 ||
        (antes == 0 && store::estado_general.IESTADO != 0))
        return 1;
    clase = e[0];
    palabra = t[0];
    return 0;
}

// The laws are current, or computed now with the message (SEGUIR); false when the computation failed.
bool leyes_al_dia(bool tension) {
    analysis::LeyesEsfuerzos& l = analysis::leyes_esfuerzos;
    if (l.esfuerzos_vigentes && (!tension || l.vigentes)) return true;
    store::AVISOS("SEGUIR", tension ? mensaje_diagramas::kTensionesNoCalculadas
                                    : mensaje_diagramas::kLeyesNoCalculadas);
    const std::int32_t antes = store::estado_general.IESTADO;
    analysis::CalculoLeyes("Todos");
    return store::estado_general.IESTADO == antes;
}

}  // namespace

// FactoresDiagramas: the quantity, law and plane of an element's diagram, and its ordinate factor.
//   magnitud [out] "SELE" for a selected or shown element, else SeleccionRaton.MagMostrada
//   ley      [out] the law name (see the table of the quantity); blanks when the quantity names none
//   plano    [out] 'y' the local xy plane, 'z' the local xz plane, 'x' the element under the pointer
//   uniforme [out] 1 when the value is the same along the element
// Blocks:  reads ComponenteEsfuerzos (1..12, 7..12 naming the laws of 1..6), ComponenteTensiones,
//          IndicePropiedad, IndiceMaterial; writes FactoresDiagrama.FactorElemento (FactorDiagrama times
//          the drawing sign), unchanged for "SELE".
// Notes:   a failed kind query: "En FactoresDiagramas" (ATENCION_NoA). "TENS" on an element that is not
//          a bar: its kind named, "En FactoresDiagramas", IESTADO 1, no law. An unknown quantity is
//          named (ATENCION_NoA).
void FactoresDiagramas(std::int32_t elemento, store::Texto<4>& magnitud, store::Texto<4>& ley, char& plano,
                       int& uniforme) {
    std::int32_t seleccionado = 0, mostrado = 0;
    EstadoElemento("Seleccion", elemento, seleccionado);
    EstadoElemento("Mostrado", elemento, mostrado);
    ley = store::Texto<4>{};
    plano = 'y';
    uniforme = 1;
    FactoresDiagrama& f = factores_diagrama;
    if (seleccionado != 0 || mostrado != 0) {
        magnitud = "SELE";
        ley = "SELE";
        plano = 'x';
        return;
    }
    magnitud = seleccion_raton.MagMostrada;
    f.FactorElemento = f.FactorDiagrama;
    std::int32_t clase = 0;
    store::Texto<4> palabra;
    if (clase_elemento(elemento, clase, palabra) != 0) {
        store::AVISOS("ATENCION_NoA", mensaje_diagramas::kEnFactoresDiagramas);
        magnitud = "GEOM";
        return;
    }
    const AjustesDibujo& a = ajustes_dibujo;
    if (magnitud == "ESFU") {
        uniforme = 0;
        const int c = a.ComponenteEsfuerzos;
        if (c < 1 || c > 12) return;
        const auto k = static_cast<std::size_t>((c - 1) % 6);
        ley = (k == 1 && clase == kBarraArticulada) ? kLeyDedn : kLeyesEsfuerzo[k];
        plano = kPlanosEsfuerzo[k];
        f.FactorElemento = static_cast<float>(kSignoDibujo * f.FactorDiagrama);
    } else if (magnitud == "TENS") {
        const int t = a.ComponenteTensiones;
        if (clase == kBarraArticulada) {
            if (t == 1 || t == 2 || t == 3 || t == 6) ley = kLeyesTension[static_cast<std::size_t>(t - 1)];
        } else if (clase == kBarraRigida) {
            uniforme = 0;
            if (t >= 1 && t <= 6) ley = kLeyesTension[static_cast<std::size_t>(t - 1)];
        } else {
            store::AVISOS("ATENCION_NoA",
                          std::string(mensaje_diagramas::kTipoElemento) + std::string(palabra.recortado()));
            store::AVISOS("ATENCION_NoA", mensaje_diagramas::kEnFactoresDiagramas);
            store::estado_general.IESTADO = 1;
        }
    } else if (magnitud == "MATE") {
        const int i = a.IndiceMaterial;
        if (i >= 1 && i <= std::ssize(kMateriales)) ley = kMateriales[static_cast<std::size_t>(i - 1)];
    } else if (magnitud == "PROP") {
        const int i = a.IndicePropiedad;
        if (i >= 1 && i <= std::ssize(kPropiedades)) ley = kPropiedades[static_cast<std::size_t>(i - 1)];
    } else if (magnitud == "DESP" || magnitud == "REST") {
        uniforme = 0;
    } else if (!(magnitud == "FUNU" || magnitud == "REAC" || magnitud == "DISE" || magnitud == "GEOM")) {
        store::AVISOS("ATENCION_NoA",
                      std::string(mensaje_diagramas::kMagnitudNoValida) + std::string(magnitud.recortado()));
    }
}

// DatosLeyes: the values of a quantity along element e in load case k at n equally spaced stations.
//   magnitud [in] "ESFU", "TENS", "DESP", "PROP", "MATE", "REST", "GEOM", "CARG"
//   ley      [in] the law (FactoresDiagramas): a force law, "DEDN", a stress law, a property name
//   npuntos  [in] stations from the first end to the second, >= 2; valores [out] npuntos values (0 first)
//   opcion   [in] stresses: 1..4 that section point; 0 at each station the larger in magnitude of the
//                 maximum and the minimum over the four points; -1 the maximum; -2 the minimum
// Returns: 0 the values given; 1 none could be had (the values stay 0): a failed kind query (ERRIRR
//          "DatosLeyes"), laws that could not be computed, an unknown law or quantity (its message).
// Notes:   laws not belonging to the current solution are computed first ("Todos", with a message).
//          "DESP": the end displacements interpolated linearly, component ComponenteDesplazamientos
//          (0 the length of the translation). "REST": no restriction of a design is queried here: 0.
int DatosLeyes(std::string_view magnitud, std::string_view ley, std::int32_t elemento, std::int32_t caso,
               int npuntos, std::span<float> valores, int opcion) {
    if (npuntos < 2 || std::ssize(valores) < npuntos || opcion < -2 || opcion > analysis::kPuntosSeccion)
        return 1;
    const auto n = static_cast<std::size_t>(npuntos);
    std::fill_n(valores.begin(), n, 0.0f);
    std::int32_t clase = 0;
    store::Texto<4> palabra;
    if (clase_elemento(elemento, clase, palabra) != 0) {
        store::ERRIRR("DatosLeyes");
        return 1;
    }
    if (store::iguales(magnitud, "ESFU")) {
        int k = indice(kLeyesEsfuerzo, ley);
        if (store::iguales(ley, kLeyDedn) && clase == kBarraArticulada) k = 2;
        if (k == 0) {
            store::AVISOS("ATENCION_NoA", std::string(mensaje_diagramas::kEsfuerzosTipo) + std::string(ley) +
                                              std::string(mensaje_diagramas::kNoImplementadas));
            return 1;
        }
        if (!leyes_al_dia(false)) return 1;
        for (std::size_t j = 0; j < n; ++j) {
            std::array<double, 6> v{};
            double x = 0.0;
            analysis::ValorLeyEsfuerzo(elemento, caso, static_cast<int>(j) + 1, npuntos, v, x);
            valores[j] = static_cast<float>(v[static_cast<std::size_t>(k - 1)]);
        }
        return 0;
    }
    if (store::iguales(magnitud, "TENS")) {
        const int k = indice(kLeyesTension, ley);
        if (k == 0) {
            store::AVISOS("ATENCION_NoA", std::string(mensaje_diagramas::kTensionesTipo) + std::string(ley) +
                                              std::string(mensaje_diagramas::kNoImplementadas));
            return 1;
        }
        if (!leyes_al_dia(true)) return 1;
        for (std::size_t j = 0; j < n; ++j) {
            std::array<double, 24> v{};
            double x = 0.0;
            analysis::ValorLeyTension(elemento, caso, static_cast<int>(j) + 1, npuntos, 4, v, x);
            const auto punto = [&](int p) { return v[static_cast<std::size_t>((p - 1) * 6 + k - 1)]; };
            double maximo = punto(1), minimo = punto(1);
            for (int p = 2; p <= analysis::kPuntosSeccion; ++p) {
                maximo = std::max(maximo, punto(p));
                minimo = std::min(minimo, punto(p));
            }
            const double valor = opcion >= 1                            ? punto(opcion)
                                 : opcion == -1                         ? maximo
                                 : opcion == -2                         ? minimo
                                 : std::abs(maximo) >= std::abs(minimo) ? maximo
                                                                        : minimo;
            valores[j] = static_cast<float>(valor);
        }
        return 0;
    }
    if (store::iguales(magnitud, "GEOM") || store::iguales(magnitud, "CARG") ||
        store::iguales(magnitud, "REST"))
        return 0;
    if (store::iguales(magnitud, "PROP") || store::iguales(magnitud, "MATE")) {
        std::array<std::int32_t, 4> e{};
        std::array<double, 4> r{};
        std::array<store::Texto<4>, 4> t{};
        if (model::Inf_elems(elemento, ley, e, r, t) != 0) return 1;
        std::fill_n(valores.begin(), n, static_cast<float>(r[0]));
        return 0;
    }
    if (store::iguales(magnitud, "DESP")) {
        std::array<std::int32_t, 8> nudos{};
        std::array<double, 3> real{};
        std::array<store::Texto<4>, 3> texto{};
        if (model::Inf_elems(elemento, "NUDS", nudos, real, texto) != 0) return 1;
        const int c = ajustes_dibujo.ComponenteDesplazamientos;
        std::array<double, 2> d{};
        for (std::size_t i = 0; i < 2; ++i) {
            std::array<double, 6> u{};
            std::int32_t estado = 0;
            if (analysis::inf_desp(nudos[i], caso, "DESN", estado, u) != 0) return 1;
            d[i] = c >= 1 && c <= 6 ? u[static_cast<std::size_t>(c - 1)]
                                    : std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        }
        for (std::size_t i = 0; i < n; ++i)
            valores[i] = static_cast<float>(d[0] + (d[1] - d[0]) * static_cast<double>(i) / (npuntos - 1));
        return 0;
    }
    store::AVISOS("SEGUIR", std::string(mensaje_diagramas::kFuncionesTipo) + std::string(magnitud) +
                                std::string(mensaje_diagramas::kNoImplementadas));
    return 1;
}

}  // namespace view3d
