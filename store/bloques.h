// store/bloques.h: the shared data blocks that the store and the services below the frame read.
// Each block is a struct with one global instance and one reset routine. The application frame and the
// optimisation problem reader fill them; subsystems 1 and 2 read them. Units are 32-bit integers, 0 or
// less while the file is not open. Folder texts end with "/".
#pragma once

#include <array>
#include <cstdint>

#include "store/texto.h"

namespace store {

// The file units and names of the loaded model, the program's folders and the recent files. Every
// name is blank padded; folder texts end with "/" (their length is recorta(...).size()).
struct Ficheros {
    std::int32_t IUENT = 0;  // unit of the model data file
    Texto<256> NFENT;        // name of the model data file: "Nuevo" when none is loaded, the console
                             // input name "teclado" ("keyboard" in English) at start-up
    std::int32_t IUSAL = 0;  // unit of the listing file (.rst)
    std::int32_t IUEVD = 0;  // unit of the evolution file (.evd)
    std::int32_t IUERR = 0;  // unit of the errors file (.err), the program log
    std::int32_t IUAVS = 0;  // unit of the warnings file (.avs)
    Texto<256> NFERR;        // name of the errors file
    Texto<256> DIRTEMP;      // the run's temporary-files folder: root + "Temporales/<pid>/" (or per user)
    Texto<256> NFSAL;        // name of the listing file: output folder + IDPR + ".rst"
    Texto<256> NFEVD;        // name of the evolution file (".evd")
    Texto<256> NFAVS;        // name of the warnings file (".avs")
    Texto<256> NFGRF;    // graph file of the graphs window: the last GA sweep's FvOpt file, or the one chosen
    Texto<256> NFCOM;    // model file named on the command line (blank when none)
    Texto<256> RUTAEXE;  // full path of the running program
    Texto<256> DIRRAIZ;  // installation root (the folder holding "Parámetros/", "Perfiles/", ...)
    Texto<256> DIRTRAB;  // working folder chosen by the user; default root + "Datos/"
    Texto<256> DIRDATOS;                // folder offered by the model-file dialog: the working folder
    Texto<256> DIRPARAM;                // root + "Parámetros/": the configuration file (or per user)
    Texto<256> DIRPERF;                 // root + "Perfiles/": steel-profile catalogues
    Texto<256> DIRMAT;                  // root + "Materiales/": material catalogues
    Texto<256> DIRMOTOR;                // root + "Datos/Korv/": data files of the analysis engine
    Texto<256> DIRRES;                  // root + "Resultados/": results and graph files (or per user)
    Texto<256> DIRIMG;                  // root + "Imágenes/": screen and window captures (or per user)
    Texto<256> DIRAYUDA;                // root + "Ayuda/": help documents
    std::array<Texto<256>, 4> ARCHREC;  // recent model files, the most recent first
    std::int32_t NARCHREC = 0;          // recent files in use, 0..4
};
extern Ficheros ficheros;
void reinicia_ficheros();

// The state word of the main loop.
struct EstadoGeneral {
    std::int32_t IESTADO = 0;  // 0 idle, 1 error shown or stop asked, 2 cancelled, 3 and -2 the cancel and
                               // exit buttons of the non-linear dialog, 10 interrupt, -1 quit, -5 load
    Texto<4> MODOTRAB;         // working mode set by the problem-control block: "ANAL" analysis model,
                               // "DISE" design model; blank before the first model
    std::int32_t salida = 0;   // exit status of a batch run: 0, or its first failure's (mensajes.h)
    std::int32_t escritura_rechazada = 0;  // 1 while the current command stops on a file the system refused
                                           // to write, until the program names it (escritura_rechazada)
    std::int32_t errores_contenidos = 0;   // > 0 while a caller takes a routine's failure as a result
                                           // (ErroresContenidos): ERRIRR shows nothing then
};
extern EstadoGeneral estado_general;
void reinicia_estado_general();

// The fields used by the message routines.
struct EstadoAuxiliar {
    std::int32_t NAVISOS = 0;            // count of counted messages
    std::int32_t nError = -1;            // number of the irrecoverable error, -1 when none
    std::int32_t ventana_avisos = 1;     // messages window switch: not 0 writes to the "Avisos" window
    std::int32_t nivel_perfiles = 0;     // use count of the profile library (PERFIL), >= 0
    std::int32_t registro_perfiles = 0;  // position PERMEM registered with REGPMD, 0 when none
    std::int32_t IMSAN1 = 1;             // analysis-message switches: the singular-matrix, pivot and
    std::int32_t IMSAN2 = 1;             // conditioning messages show while either is not 0
    std::int32_t IPRIMEV = 0;            // 1 once the first evaluation of the loaded model's problem is made
    std::int32_t IREEVAL = 0;            // 1 while the current design is newer than its last evaluation
    std::int32_t PASOSBL = 0;            // 1 while the NLPQL iteration returns for line-search evaluations
                                         // beyond the first step
    // The graph windows' evolution graphs (all back to these values at every model load):
    std::int32_t NITREG = 0;                    // rows of the evolution records in use, 0..100
    std::int32_t iteraciones_sin_registro = 0;  // new iterations past the 100th: not recorded, so the
                                                // graphs show the recorded rows only
    std::int32_t IREPIT = 0;                    // 1: a new-iteration label rewrites the last row
    std::int32_t PRIDIB = 1;   // 1: the next drawing pass is the model's first (clears, resets)
    std::int32_t GRAFDIB = 0;  // 1: the graph windows have been drawn (repaints redraw them)
    std::int32_t PRIMSEN = 0;  // 1 once the sensitivity graph's range was set
};
extern EstadoAuxiliar estado_auxiliar;
void reinicia_estado_auxiliar();

// Optimisation counters shown in the window footer (negative: not shown); reset at start-up only, so
// they survive a model load. The optimisers set ITEROPT to 0 before a run and advance it.
struct ContadoresOptim {
    std::int32_t ITEROPT = 0;              // optimisation iteration
    std::int32_t subproblema = -1;         // sub-problem (NUMSUBP)
    std::int32_t diseno_discreto = -1;     // discrete-design step
    std::int32_t relacion_tensiones = -1;  // stress-ratio step
    std::int32_t escalado_variables = -1;  // variable-scaling step
    std::int32_t fin = 0;                  // how the last method run ended (FinOptimizacion), 0 none
};
// How a mathematical-programming run ended (ContadoresOptim.fin).
enum FinOptimizacion : std::int32_t {
    kFinConvergido = 1,  // the stopping test met with every restriction satisfied
    kFinOscilacion,      // stopped by the oscillation control
    kFinSubproblemas,    // stopped at the subproblem limit, not converged
    kFinIteraciones      // the solver stopped at its iteration limit, not converged
};
extern ContadoresOptim contadores_optim;
void reinicia_contadores_optim();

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
    std::int32_t num_paneles = 0;  // number of status-bar panels
};
extern DatosVentanas datos_ventanas;
void reinicia_datos_ventanas();

// Settings of the configuration file.
struct Configuracion {
    std::int32_t ALMFICH = 0;  // storage switch: 0 per-case arrays stay in the store, else job files
    Texto<2> CONFDEF{"SI"};    // "Utilizar configuracion por defecto": "SI" announces and echoes the
                               // built-in optimiser settings
    Texto<2> CONFUSU{"NO"};    // "Utilizar configuracion de usuario": "SI" reads the user options file
    Texto<2> AVISOCONF{"NO"};  // "Avisar fallos en configuracion de usuario" (stored, not used here)
    Texto<12> ARCHCONF{"Pontconf.par"};  // "archivo de configuracion de usuario": the user options file
    std::int32_t IDIOMA = 1;  // language of the console names: 1 Spanish (the program's), 2 English
    std::int32_t NHILOS =
        0;  // threads of the band factorisation: 1..8, or 0 for the machine's cores (8 at most)
};
extern Configuracion configuracion;
void reinicia_configuracion();

// Switches of the ".>CHEQUEO DE DATOS." block: 1 SI, 0 NO.
struct ControlEjecucion {
    std::int32_t VA = 0;      // warnings switch (first element of the switch array)
    std::int32_t ECO = 0;     // echo every record read to the evolution file and the messages window
    std::int32_t CHEDAT = 0;  // echo every value found by the identifier and block look-ups
    std::int32_t REPFU = 0;   // ".>CONTROL INTERACTIVO.": 1 draws the evolution functions while optimising
};
extern ControlEjecucion control_ejecucion;
void reinicia_control_ejecucion();

// Unit labels of the model's unit system (6 characters each, blank padded), filled from SISUNI by the
// problem-control reader; the listings, the model view and the result dialogs print them.
struct EtiquetasUnidades {
    Texto<6> ETQ_ANG;                   // angle: "rad"
    Texto<6> ETQ_TEMP;                  // temperature: "ºC"
    Texto<6> ETQ_DILA;                  // thermal expansion coefficient: "m/m ºC"
    Texto<6> ETQ_LONG;                  // length
    Texto<6> ETQ_FUER;                  // force
    Texto<6> ETQ_MOM;                   // moment: force*length
    Texto<6> ETQ_TEN;                   // stress: force/length2
    Texto<6> ETQ_AREA;                  // area
    Texto<6> ETQ_INER;                  // moment of inertia
    Texto<6> ETQ_MODR;                  // section modulus
    Texto<6> ETQ_PESE;                  // specific weight: force/length3
    Texto<6> ETQ_MOM2;                  // moment again (read by the model view)
    std::array<Texto<6>, 6> ETQ_ESF;    // end forces N Vy Vz Mx My Mz: 3 force, 3 moment labels
    std::array<Texto<6>, 6> ETQ_FNUD;   // nodal forces FX FY FZ MX MY MZ: 3 force, 3 moment labels
    std::array<Texto<6>, 6> ETQ_DESP;   // displacements DX DY DZ GX GY GZ: 3 length labels, 3 "rad"
    std::array<Texto<6>, 16> ETQ_PROP;  // section properties A Ay Az It Iy Iz Iyz Wx Wy Wz Im In b h De et
    std::array<Texto<6>, 6> ETQ_MAT;    // material values E G Nu Rho Alfa SigP, stored right after ETQ_PROP
};

// Problem-control values read from the model data file. The member initialisers are the start values
// of every model load; the unit labels keep their texts from one load to the next until a valid unit
// system replaces them.
struct ControlProblema {
    Texto<80> TITU;               // problem title
    Texto<4> IDPU{"TOEF"};        // problem kind: "TOEF" finite-element design problem, "CIM2", "CIM5",
                                  // "VA10" special design problems (also the file-set code of the job files)
    Texto<8> IDPR{"PONTREK"};     // problem identifier, the stem of the output file names
    Texto<4> TIPP_OPT{"PROP"};    // optimisation problem type (any text)
    Texto<8> ID_MOD{"********"};  // model identifier; its first two letters may choose a parametric shape
    Texto<8> TIPEJ{"AMEF"};       // execution type: "AMEF" analysis, or an optimisation procedure
    Texto<8> TIPEST{"EE_NR"};     // structure type ("EP_NA_XY" ... "EP_EF_XY")
    Texto<4> PAEF{"KORV"};        // analysis program: "KORV"
    Texto<4> SISUNI{"SI"};        // unit system: "SI", "mkp", "cmkp", "mt", "mkN", "mmkN", "US-B"
    EtiquetasUnidades etiquetas;  // unit labels of SISUNI
};
extern ControlProblema control_problema;
void reinicia_control_problema();

// Analysis parameters: the ">TIPO DE ANALISIS" keys of the model file (or of the optimiser options),
// read by the model reader, the element matrices and the non-linear analysis. The member initialisers
// are the values every model load starts from.
struct ParamsAnalisis {
    Texto<4> TIPAN{"LINE"};  // analysis type: "LINE", "NOLI", "ESTG" (global stability)
    Texto<4> METAN{"INCR"};  // non-linear method: "INCR", "INC1", "INC2"; for "ESTG" "LINE" or "NOLI"
    std::int32_t NEC = 1;    // load case of the incremental analysis
    std::int32_t NINC = 1;   // number of load increments, >= 0
    Texto<4> GD{"NO"};       // large displacements: "SI" or "NO"
    Texto<4> GFA{"NO"};      // geometric stiffness: "FEST" stability functions, "MRG" matrix, "NO"
    double FACM = 1.0;       // largest load factor
    double TOLC = 0.001;     // load tolerance factor
};
extern ParamsAnalisis params_analisis;
void reinicia_params_analisis();

}  // namespace store
