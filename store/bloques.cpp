// store/bloques.cpp: the global instances of the shared data blocks and their resets.
// Start-up calls every reset; a model load calls the model-dependent ones again.
#include "store/bloques.h"

namespace store {

Ficheros ficheros;
EstadoGeneral estado_general;
EstadoAuxiliar estado_auxiliar;
ContadoresOptim contadores_optim;
NombrePrograma nombre_programa;
DatosVentanas datos_ventanas;
Configuracion configuracion;
ControlEjecucion control_ejecucion;
ControlProblema control_problema;
ParamsAnalisis params_analisis;

void reinicia_ficheros() { ficheros = {}; }
void reinicia_estado_general() { estado_general = {}; }
void reinicia_estado_auxiliar() { estado_auxiliar = {}; }
void reinicia_contadores_optim() { contadores_optim = {}; }
void reinicia_nombre_programa() { nombre_programa = {}; }
void reinicia_datos_ventanas() { datos_ventanas = {}; }
void reinicia_configuracion() { configuracion = {}; }
void reinicia_control_ejecucion() { control_ejecucion = {}; }
void reinicia_control_problema() { control_problema = {}; }
void reinicia_params_analisis() { params_analisis = {}; }

}  // namespace store
