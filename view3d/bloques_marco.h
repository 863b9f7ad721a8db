// view3d/bloques_marco.h: the frame's blocks that the view reads: the mouse and selection state
// (block SeleccionRaton) and the model windows of the window data (block VentanasModelo). The frame
// writes them (its menu commands, mouse modes and window layouts) and resets them (IniSeleccionRaton at
// start-up and at every model load, IniVentanas); the display-model build reads the shown quantity and
// the view and box switches. Included through view3d/view3d.h.
//
// Conventions
// - Switches are 32-bit integers, 0 off; texts blank padded.
// - The member initialisers are the values after the frame's reset.
#pragma once

#include <array>
#include <cstdint>

#include "store/texto.h"

namespace view3d {

// Mouse and selection switches, the shown quantity and the view switches of the model drawing.
struct SeleccionRaton {
    std::int32_t modo_zoom = 0;          // 1: a zoom drag is on
    std::int32_t modo_encuadre = 0;      // 1: a pan drag is on
    std::int32_t modo_giro = 0;          // 1: a rotation drag is on
    std::int32_t arrastre_ventana = 0;   // 1: a selection window is being dragged
    std::int32_t muestra_puntero = 0;    // 1: moving the pointer shows the node or element under it
    std::int32_t zoom_ventana = 0;       // 1: the zoom-window mode is on (command 40070)
    std::int32_t seleccion_ventana = 0;  // 1: the selection-by-window mode is on (command 40261)
    std::int32_t iluminacion = 0;        // 1: lighting on (40161)
    std::int32_t transparencia = 0;      // 1: transparency on (40165)
    std::int32_t ocultas = 0;            // 1: hidden parts removed (40069)
    std::int32_t sombreado_plano = 0;    // 1: flat shading of the solid model
    std::int32_t solido = 0;             // drawing modes of the model window, 0 or 1: solid (40209),
    std::int32_t alambrico = 0;          //   wire frame (40162), points (40152) and linear (40163);
    std::int32_t puntos = 0;             //   linear after reset
    std::int32_t lineal = 1;
    std::int32_t NCarasSolido = 12;            // facets of round shapes in the solid model
    std::int32_t PilasEsferas = 12;            // stacks of the node spheres
    std::array<std::int32_t, 8> contadores{};  // the other switches and counters of the mouse modes, 0
    std::int32_t ancho_seleccion = 12;         // size of the pointer's pick box, pixels
    std::int32_t alto_seleccion = 12;
    std::array<std::int32_t, 5> palabras_seleccion{};  // work words of the selection, 0
    std::array<std::int32_t, 2> conmutadores{1, 1};    // two switches, 1 after reset
    store::Texto<12> forma_ventana{"Rectangular"};     // "Rectangular " or "Eliptica    "
    std::array<std::int32_t, 2> conmutadores2{1, 1};   // two further switches, 1 after reset
    store::Texto<4> MagMostrada{"GEOM"};  // the quantity shown in the model window: "GEOM", "MATE", "PROP",
                                          //   "REST", "DESP", "FUNU", "REAC", "ESFU", "TENS" or "DISE"
    std::int32_t ModeloNuevo = 0;     // 1: a model was read; the next build applies the load-time defaults
    std::int32_t ReiniciarVista = 0;  // 1: the next build chooses the named view again
    std::int32_t RecalcCaja = 1;      // 1: the next display-model build computes the model box
    std::int32_t RegenerarVista = 0;  // 1 for one build: the frame asks for the view and box again
    double DistCamara = 0.0;          // camera-to-target distance of the view, model length units
    // The display-model builder's copies of the numbering switches (the menu copies are AjustesDibujo's;
    // the commands 4005, 4010, 4003/4006, 4009/4011 and dialog 117 set both), the marker switch of
    // dialog 117, the selection scope and the pointer-selection switch kept while a drag mode is on.
    std::int32_t NumerarNudos = 0, EtiquetarNudos = 0, NumerarElementos = 0, EtiquetarElementos = 0;
    std::int32_t MarcarNudos = 0;                 // "Marcar" of dialog 117
    std::int32_t SeleccionTodo = 1;               // 1 the whole model ("Todo"), 0 a part ("Parte")
    std::int32_t seleccion_puntero_guardada = 0;  // ListaSeleccion.seleccion_puntero saved by 40102 ...
    float AlfaTransparencia = 0.0f;  // alpha of the model colours (0.8 while transparency is active)
};
extern SeleccionRaton seleccion_raton;

// The model windows of the frame's window data ("HayVentanaModelo" is modelo[0] >= 0).
struct VentanasModelo {
    std::int32_t n_modelo = 1;                           // "NVentanasModelo": model windows of the layout
    std::int32_t modelo_activas = 1;                     // 1: model windows take resizes
    std::array<std::int32_t, 4> modelo{-1, -1, -1, -1};  // "IdVentanaModelo": kit handles, -1 an empty slot
};
extern VentanasModelo ventanas_modelo;

}  // namespace view3d
