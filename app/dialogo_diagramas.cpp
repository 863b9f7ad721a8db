// app/dialogo_diagramas.cpp: the diagrams dialog 205 "Resultados del análisis: diagramas": which
// result the model window shows as diagrams (displacements, forces or stresses), each with its load
// case, amplification factor and component, the component lists by the first element group's kind.
// Called by the dispatcher (20014 "&Diagramas ...") and the non-linear analysis' progress dialog; calls
// the model queries, the kit's dialogs, the warnings and the model drawing (PreprocesoModelo).
// Blocks: AjustesDibujo (cases, factors, components, EstiloLineal), SeleccionRaton.MagMostrada.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/app.h"
#include "model/model.h"
#include "store/lineas_mensaje.h"

namespace app {

namespace {

using kit::Campo;
using kit::CampoDialogo;

constexpr int kDesplazamientos = 10001, kEsfuerzos = 10002, kTensiones = 10003;
constexpr int kAceptar = 10004, kCancelar = 10005;
constexpr int kGrupoMostrar = 1;
constexpr int kFactorMaximo = 200;

constexpr std::array<CampoDialogo, 24> kCampos205{{
    {.id = 1020, .tipo = Campo::etiqueta, .texto = "Mostrar"},
    {.id = kDesplazamientos, .tipo = Campo::radio, .texto = "Desplazamientos", .grupo = kGrupoMostrar},
    {.id = 1092, .tipo = Campo::etiqueta, .texto = "Estado de cargas"},
    {.id = 10006, .tipo = Campo::giratorio, .minimo = 1, .maximo = 1},
    {.id = 1093, .tipo = Campo::etiqueta, .texto = "Factor de amplificación"},
    {.id = 10007, .tipo = Campo::giratorio, .minimo = 0, .maximo = kFactorMaximo},
    {.id = 1085, .tipo = Campo::etiqueta, .texto = "Grado de libertad"},
    {.id = 10008, .tipo = Campo::lista},
    {.id = kEsfuerzos, .tipo = Campo::radio, .texto = "Esfuerzos", .grupo = kGrupoMostrar},
    {.id = 1002, .tipo = Campo::etiqueta, .texto = "Estado de cargas"},
    {.id = 10009, .tipo = Campo::giratorio, .minimo = 1, .maximo = 1},
    {.id = 1056, .tipo = Campo::etiqueta, .texto = "Factor de amplificación"},
    {.id = 10010, .tipo = Campo::giratorio, .minimo = 0, .maximo = kFactorMaximo},
    {.id = 1057, .tipo = Campo::etiqueta, .texto = "Esfuerzo"},
    {.id = 10011, .tipo = Campo::lista},
    {.id = kTensiones, .tipo = Campo::radio, .texto = "Tensiones", .grupo = kGrupoMostrar},
    {.id = 1003, .tipo = Campo::etiqueta, .texto = "Estado de cargas"},
    {.id = 10012, .tipo = Campo::giratorio, .minimo = 1, .maximo = 1},
    {.id = 1060, .tipo = Campo::etiqueta, .texto = "Factor de amplificación"},
    {.id = 10013, .tipo = Campo::giratorio, .minimo = 0, .maximo = kFactorMaximo},
    {.id = 1061, .tipo = Campo::etiqueta, .texto = "Tensión"},
    {.id = 10014, .tipo = Campo::lista},
    {.id = kAceptar, .tipo = Campo::boton, .texto = "Aceptar"},
    {.id = kCancelar, .tipo = Campo::boton, .texto = "Cancelar"},
}};

// The component lists: fixed texts of items of one width, of which the first n are offered.
constexpr std::string_view kGrados = "DX  DY  DZ  GX  GY  GZ  ";
constexpr std::string_view kFuerzas = "N VyVzMxMyMz";
constexpr std::string_view kTensionesPlanas =
    "Sigma x Sigma y Tau xy  Sigma 1 Sigma 2 Sigma 3 Tau Max Angulo  VonMisesEner.Def";
constexpr std::string_view kTensionesBarras =
    "Tensiones_x PandeosP1   PandeosP2   Txy         Txz         TEVM";

std::vector<std::string> elementos(std::string_view texto, std::size_t ancho, int n) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < texto.size() && static_cast<int>(r.size()) < n; i += ancho)
        r.emplace_back(store::recorta(texto.substr(i, ancho)));
    return r;
}

// One diagram kind: its radio button, its fields and its three settings.
struct Clase {
    int radio, caso, factor, lista;
    std::string_view magnitud;
    std::int32_t& caso_guardado;
    float& factor_guardado;
    std::int32_t& componente;
};
std::array<Clase, 3> clases() {
    AjustesDibujo& a = view3d::ajustes_dibujo;
    return {
        {{kDesplazamientos, 10006, 10007, 10008, "DESP", a.CasoMostrado, a.FactorDeformada,
          a.ComponenteDesplazamientos},
         {kEsfuerzos, 10009, 10010, 10011, "ESFU", a.CasoEsfuerzos, a.FactorEsfuerzos, a.ComponenteEsfuerzos},
         {kTensiones, 10012, 10013, 10014, "TENS", a.CasoTensiones, a.FactorTensiones,
          a.ComponenteTensiones}}};
}

// The warning of a load case out of 1..NHC: "Estado de cargas (nnnn) no definido." in 40 columns.
// Returns false when the number could not be inserted (the operation then ends through ERRIRR).
bool avisa_caso(std::int32_t caso) {
    std::string linea(mensaje_diagramas::kCasoNoDefinido);
    if (store::eslii(caso, 19, 4, linea, "D") != 0) return false;
    store::avisos_lineas("ATENCION", {linea}, 79);  // a typing slip: counted, never the end of the program
    return true;
}

}  // namespace

// dia_ResulAnalisisDiag = DIAlogo RESULtados del ANALISIS: DIAGramas: dialog 205.
// Blocks:  reads the model's NHC, NESF and first group kind and the structure type TIPEST; on "Aceptar"
//          writes EstiloLineal := 1, ValoresDiagramas := 1, MagMostrada by the radio button on ("DESP",
//          "ESFU", "TENS"), each kind's case, factor (a whole number 0..200 stored as a real) and component
//          (list position from 1, for displacements the degree's number); any other exit changes nothing.
// Notes:   lists by the first group's kind: "BNAE" DX DY DZ, the first NESF/2 forces, "Sigma x";
//          "BNRE" six degrees of freedom, NESF/2 forces, six bar stresses; plane elements DX DY, NESF
//          forces, ten stresses; of the degrees of freedom only those the structure type can move in (a
//          plane XY frame DX, DY, GZ). The radio button of the quantity shown is on, "Esfuerzos" when
//          that is no diagram. A case outside 1..NHC is warned about ("Estado de cargas (n) no
//          definido.", ATENCION, shown as other counted warnings are: the fatal-warning limit would end
//          the program at the third slip) and the stored case stays. A failing query ends in ERRIRR.
void dia_ResulAnalisisDiag() {
    std::int32_t nhc = 0, nesf = 0, clase = 0;
    double r = 0.0;
    store::Texto<4> tipo, nada;
    if (model::inf_pc_a(0, "NHC ", nhc, r, nada) != 0 || model::inf_pc_a(0, "NESF", nesf, r, nada) != 0 ||
        model::inf_pc_a(0, "T_EL", clase, r, tipo) != 0) {
        store::ERRIRR("dia_ResulAnalisisDiag");
        return;
    }
    kit::registra_dialogo(kDialogoDiagramas, {"Resultados del análisis: diagramas", 164, 215, kCampos205});
    if (kit::carga_dialogo(kDialogoDiagramas) != 0) return;
    const bool barras_articuladas = store::iguales(tipo, "BNAE"),
               barras_rigidas = store::iguales(tipo, "BNRE");
    const int fuerzas = std::clamp(barras_articuladas || barras_rigidas ? nesf / 2 : nesf, 0, 6);
    // The displacement list offers the degrees of freedom the structure type can move in (a plane XY
    // frame has no DZ, GX, GY): its positions are taken to and from the component's own number.
    std::vector<int> grados;
    const std::array<bool, 6> posibles = view3d::grados_estructura(store::control_problema.TIPEST.vista());
    for (int g = 1; g <= (barras_articuladas ? 3 : barras_rigidas ? 6 : 2); ++g)
        if (posibles[static_cast<std::size_t>(g - 1)]) grados.push_back(g);
    std::vector<std::string> nombres_grados;
    for (const int g : grados)
        nombres_grados.emplace_back(store::recorta(kGrados.substr(static_cast<std::size_t>(4 * (g - 1)), 4)));
    const std::array<std::vector<std::string>, 3> listas{
        nombres_grados, elementos(kFuerzas, 2, fuerzas),
        barras_articuladas ? elementos(kTensionesPlanas, 8, 1)
        : barras_rigidas   ? elementos(kTensionesBarras, 12, 6)
                           : elementos(kTensionesPlanas, 8, 10)};
    // The position of a component in its list, and back (the displacements by their numbers).
    const auto posicion = [&](std::size_t k, int componente) {
        if (k != 0) return componente;
        const auto g = std::ranges::find(grados, componente);
        return g == grados.end() ? 0 : static_cast<int>(g - grados.begin()) + 1;
    };
    const auto componente_de = [&](std::size_t k, int p) {
        return k != 0 || p < 1 || p > static_cast<int>(grados.size())
                   ? p
                   : grados[static_cast<std::size_t>(p - 1)];
    };
    // A quantity shown that is no diagram (the geometry, a colour map) opens the dialog on the forces, so
    // that Aceptar always draws a diagram.
    const bool diagrama = std::ranges::any_of(clases(), [](const Clase& k) {
        return store::iguales(view3d::seleccion_raton.MagMostrada, k.magnitud);
    });
    std::array<Clase, 3> c = clases();
    for (std::size_t k = 0; k < c.size(); ++k) {
        kit::pon_lista(c[k].lista, listas[k], posicion(k, c[k].componente));
        kit::rango_campo(c[k].caso, 1, nhc);
        kit::pon_entero(c[k].caso, c[k].caso_guardado);
        kit::rango_campo(c[k].factor, 0, kFactorMaximo);
        kit::pon_entero(c[k].factor, static_cast<int>(c[k].factor_guardado));
        if (store::iguales(view3d::seleccion_raton.MagMostrada, c[k].magnitud) ||
            (!diagrama && c[k].radio == kEsfuerzos))
            kit::pon_radio(c[k].radio);
    }
    const int boton = kit::muestra_dialogo(kit::Modo::modal, 50, 200, 0);
    if (boton == kAceptar) {
        // the line diagrams, with their values: an engineer reads the figures off the drawing
        view3d::ajustes_dibujo.EstiloLineal = 1;
        view3d::ajustes_dibujo.ValoresDiagramas = 1;
        int elegido = 0;
        static_cast<void>(kit::lee_radio(kDesplazamientos, elegido));
        for (std::size_t n = 0; n < c.size(); ++n) {
            Clase& k = c[n];
            if (elegido == k.radio) view3d::seleccion_raton.MagMostrada = k.magnitud;
            int caso = k.caso_guardado, factor = 0, componente = 0;
            static_cast<void>(kit::lee_entero(k.caso, caso));
            if (kit::lee_entero(k.factor, factor) == 0) k.factor_guardado = static_cast<float>(factor);
            if (kit::lee_eleccion(k.lista, componente) == 0) k.componente = componente_de(n, componente);
            if (caso >= 1 && caso <= nhc) {
                k.caso_guardado = caso;
            } else if (!avisa_caso(caso)) {
                kit::descarga_dialogo();
                store::ERRIRR("dia_ResulAnalisisDiag");
                return;
            }
        }
        kit::descarga_dialogo();
        PreprocesoModelo();
        ActMenusDatos("Actualizar");
        return;
    }
    kit::descarga_dialogo();
}

}  // namespace app
