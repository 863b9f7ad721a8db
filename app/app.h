// app/app.h: the application frame (the header other folders and the tests include).
//
// Index
//   carpetas.h  the program's folders, output file names and units; the configuration file and the
//               recent model files (configuracion.cpp, carpetas.cpp)
//   programa.h  the main program and main loop, message handling, start-up and shutdown, and the
//               stand-ins of the frame's parts still to come (programa.cpp, mensajes_ventana.cpp,
//               arranque.cpp, pendientes.cpp)
#pragma once

#include "app/carpetas.h"
#include "app/programa.h"
