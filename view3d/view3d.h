// view3d/view3d.h: the 3-D model view (the header other folders include).
//
// Index
//   paletas.h         the colour palettes: the named colours, the grey table and the colour ramps of the
//                     result ranges (block Paleta; paletas.cpp)
//   ajustes_dibujo.h  the drawing settings of the model window (block AjustesDibujo) and the scales of
//                     the load, force and diagram drawings (block EscalasDibujo; ajustes_dibujo.cpp)
//   bloques_marco.h   the frame's blocks the view reads: the mouse and selection state (SeleccionRaton)
//                     and the model windows (VentanasModelo; bloques_marco.cpp)
//   modelo_dibujo.h   the display model: its arrays, counts and box (modelo_dibujo.cpp), its build from
//                     the analysis model (construccion.cpp), the element results it shows
//                     (resultados_elementos.cpp), colour classes and value ranges (rangos.cpp), named
//                     views (vistas.cpp) and the build after a load or an analysis (preparacion.cpp)
//   seleccion.h       the view parameters (block ParametrosVista; parametros_vista.cpp), the selection of
//                     nodes and elements (block ListaSeleccion; seleccion.cpp) and the picked node and
//                     element descriptions (descripciones.cpp)
//   primitivas.h      the OpenGL primitives: points, lines, polygons, arrows, axes, element orientation,
//                     node and support symbols, cylinders, solid sections, isolines
//   textos.h          the viewport, window projection, font and texts of the model window (textos.cpp)
//   cargas_diagramas.h  the loads of the shown case (cargas_dibujo.cpp), the reactions, nodal forces and
//                     diagrams along the bars (diagramas.cpp), with their scales
//   ventana_modelo.h  the drawing of the model window: the driver (conductor.cpp), the display model drawn
//                     (dibujo_modelo.cpp), numbers and labels (numeracion.cpp), the legend (leyenda.cpp),
//                     titles and corner texts (titulos.cpp), view navigation (navegacion.cpp)
//   Kept though nothing in the program calls them yet, offered beside the live drawing:
//   CajaTexto2D (textos.h), PolilineaClases, TroncoCono3D and interpolacion_bilineal (primitivas.h).
#pragma once

#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/cargas_diagramas.h"
#include "view3d/modelo_dibujo.h"
#include "view3d/paletas.h"
#include "view3d/primitivas.h"
#include "view3d/seleccion.h"
#include "view3d/textos.h"
#include "view3d/ventana_modelo.h"
