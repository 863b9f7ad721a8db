// app/app.h: the application frame (the header other folders and the tests include).
//
// Index
//   carpetas.h  the program's folders, output file names and units; the configuration file and the
//               recent model files (configuracion.cpp, carpetas.cpp)
//   programa.h  the main program and main loop, message handling, start-up and shutdown, and the
//               stand-ins of the frame's parts still to come (programa.cpp, mensajes_ventana.cpp,
//               arranque.cpp, pendientes.cpp)
//   marco.h     the frame and child windows, the menu command dispatcher, item states, toolbars,
//               mouse modes and the menu resources (marco.cpp, ordenes.cpp, estados_menu.cpp,
//               recursos_menus.cpp)
//   carga_modelo.h  loading a model and the run commands: analysis, listings, optimisation orders,
//               stress maps with laws, stop (carga_modelo.cpp, analisis.cpp)
//   tablas.h    the result and model tables and their output (salida_tabla.cpp, resultados_analisis.cpp,
//               resultados_nudos.cpp, resultados_elementos.cpp, matrices.cpp, datos_modelo.cpp,
//               tablas_ordenes.cpp)
//   editores.h  the editor windows, the file and folder dialogs and the commands that open editors
//               (editores.cpp, editores_ordenes.cpp)
//   dialogos_analisis.h  the dialogs of the analysis model and its display: general parameters,
//               analysis types, non-linear progress, data summary, deformed shape, display attributes
//               and the calculator (dialogos_analisis.cpp, dialogo_no_lineal.cpp,
//               dialogos_visualizacion.cpp, calculadora.cpp)
//   herramientas.h  the catalogue browsers and the budget, with the section pictures
//               (catalogos_dialogos.cpp, presupuesto.cpp, mapas_secciones.cpp, herramientas_ordenes.cpp)
// The drawing settings (view3d::AjustesDibujo), the mouse and selection state (view3d::SeleccionRaton)
// and the model windows (view3d::VentanasModelo) belong to the 3-D view, the lowest library that reads
// them; the frame reads, writes and resets the one block of each under the names below.
#pragma once

#include "app/carga_modelo.h"
#include "app/carpetas.h"
#include "app/dialogos_analisis.h"
#include "app/editores.h"
#include "app/herramientas.h"
#include "app/marco.h"
#include "app/programa.h"
#include "app/tablas.h"
#include "view3d/view3d.h"

namespace app {
using view3d::AjustesDibujo;
using view3d::ajustes_dibujo;
using view3d::SeleccionRaton;
using view3d::seleccion_raton;
using view3d::VentanasModelo;
using view3d::ventanas_modelo;
}  // namespace app
