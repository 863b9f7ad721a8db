// store/bloques.h: the shared data blocks that the store and the services below the frame read.
// Each block is a struct with one global instance and one reset routine. The application frame and the
// optimisation problem reader fill them; subsystems 1 and 2 read them. Units are 32-bit integers, 0 or
// less while the file is not open. Folder texts end with "/".
#pragma once

#include <cstdint>

#include "store/texto.h"

namespace store {

// The file units and names of the loaded model.
struct Ficheros {
    std::int32_t IUENT = 0;  // unit of the model data file
    Texto<256> NFENT;        // name of the model data file
    std::int32_t IUSAL = 0;  // unit of the listing file (.rst)
    std::int32_t IUEVD = 0;  // unit of the evolution file (.evd)
    std::int32_t IUERR = 0;  // unit of the errors file (.err), the program log
    std::int32_t IUAVS = 0;  // unit of the warnings file (.avs)
    Texto<256> NFERR;        // name of the errors file
    Texto<256> DIRTEMP;      // temporary-files folder: installation root + "Temporales/"
};
extern Ficheros ficheros;
void reinicia_ficheros();

// The state word of the main loop.
struct EstadoGeneral {
    std::int32_t IESTADO = 0;  // 0 idle, 1 error shown or stop asked, 2 cancelled, 3 and -2 the cancel and
                               // exit buttons of the non-linear dialog, 10 interrupt, -1 quit, -5 load
};
extern EstadoGeneral estado_general;
void reinicia_estado_general();

// The fields used by the message routines.
struct EstadoAuxiliar {
    std::int32_t NAVISOS = 0;           // count of counted messages
    std::int32_t nError = -1;           // number of the irrecoverable error, -1 when none
    std::int32_t ventana_avisos = 1;    // messages window switch: not 0 writes to the "Avisos" window
};
extern EstadoAuxiliar estado_auxiliar;
void reinicia_estado_auxiliar();

// The program-name text shown in captions and listing page headers.
struct NombrePrograma {
    Texto<32> NOMPROG{"pontrek2024"};
};
extern NombrePrograma nombre_programa;
void reinicia_nombre_programa();

// Sizes used by the status-bar layout.
struct DatosVentanas {
    std::int32_t ancho_pantalla = 0;  // screen width in pixels, from the kit at start-up
    std::int32_t W1 = 0;              // widths of the current child-window layout, pixels
    std::int32_t W2 = 0;
    std::int32_t num_paneles = 0;     // number of status-bar panels
};
extern DatosVentanas datos_ventanas;
void reinicia_datos_ventanas();

// Settings of the configuration file.
struct Configuracion {
    std::int32_t ALMFICH = 0;  // storage switch: 0 per-case arrays stay in the store, else job files
};
extern Configuracion configuracion;
void reinicia_configuracion();

// Switches of the ".>CHEQUEO DE DATOS." block: 1 SI, 0 NO.
struct ControlEjecucion {
    std::int32_t VA = 0;      // warnings switch (first element of the switch array)
    std::int32_t ECO = 0;     // echo every record read to the evolution file and the messages window
    std::int32_t CHEDAT = 0;  // echo every value found by the identifier and block look-ups
};
extern ControlEjecucion control_ejecucion;
void reinicia_control_ejecucion();

// Problem-control values read from the model data file.
struct ControlProblema {
    Texto<80> TITU;  // problem title
    Texto<4> IDPU;   // identifier of the problem kind (file-set code of the job files)
};
extern ControlProblema control_problema;
void reinicia_control_problema();

}  // namespace store
