// view3d/bloques_marco.cpp: the instances of the frame's blocks that the view reads (SeleccionRaton,
// VentanasModelo). The frame resets and writes them; the display-model build reads them.
#include "view3d/bloques_marco.h"

namespace view3d {

SeleccionRaton seleccion_raton;
VentanasModelo ventanas_modelo;

}  // namespace view3d
