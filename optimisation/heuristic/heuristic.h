// optimisation/heuristic/heuristic.h: the genetic-algorithm and isoline optimisers (the header other
// folders include). The isoline method (isolines/): its settings (the namelist group OPTIMISO of an
// "OPT_ISO" model, in analysis::ParamsIsolineas, the one isoline state the engine and the view read), the
// reset at a model load, the redistribution of material of a plane-element model and its eleven
// evolution graphs. The genetic algorithm (ga/): its settings (the namelist group GA of the model data
// file, read and checked at every load of an "OPT_AG" model) and the mapping of the marked design variables
// to GA parameters; the population, the chromosome layout and the one seeded random stream; the decoding of
// coded parameters into design values; the penalised fitness of one individual and the evaluation of a
// population (fitness, ranking, best individuals, statistics, the trace file datosxyz.grf); the operators
// (initial population, tournament selection, crossover, mutation, filters, elitism, niching, micro-GA
// restarts), the generation loop of one run, and the driver of repeated runs and sweeps with their graph
// files.
//
// Conventions
// - Blocks ParamsAG (settings and run results), PoblacionAG (the population) and EstadoPenalAG (the
//   penalty state) are static, zero at program start; arrays in them are indexed from 1 through the
//   helpers below (element 0 unused), as the settings name them (PARMIN(i), GENPAD(gene, individual)).
// - Logical settings are 32-bit integers: 1 true, 0 false. Texts are blank padded.
// - Chromosomes: parameter i takes NBITSAG(i) consecutive genes, starting after those of parameters
//   1..i-1; its code is the binary number of its genes, the first the most significant:
//       genes  | p1: b b b | p2: b b | ... |      LONCROM = sum of NBITSAG
//   A continuous parameter's value is code x PASOAG(i) + PMINAG(i), PASOAG(i) = (PARMAX - PARMIN) /
//   (NPOSIBL - 1); discrete kinds go through ConvVB_VD (catalogue tables, 1000/i, whole numbers).
// - Fitness: F = objective + penalty (smaller is better; -1.0 for a design that was not evaluated), then
//   the population's fitness APTI = ESCAPT / F (larger is better), ESCAPT = FMIN1AG^2 / sqrt(2) fixed in
//   generation 1.
// - Every random draw of a run comes from AleatorioAG, one stream seeded from IDUM; equal settings give
//   equal runs.
// - Failures: the state word IESTADO of EstadoGeneral (1 or 2 after an error, 10 an interruption);
//   callers test it after each call. Messages through the store's message routines.
// - Designs are evaluated through the optimisation control's processor (MPEFDA). The graphs window is
//   reached through the hook table GanchosGraficosAG; empty hooks do nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "store/store.h"

namespace heuristica {

// --- Capacities ---
inline constexpr int kMaxIndividuos = 500;       // individuals of a population (indmax)
inline constexpr int kMaxGenes = 1800;           // genes of a chromosome
inline constexpr int kMaxParametros = 60;        // GA parameters (nparmax)
inline constexpr int kMaxGeneraciones = 1500;    // generations of a run
inline constexpr int kMaxPosibles = 1 << 30;     // coded values of one parameter
inline constexpr int kMaxRestriccionesAG = 999;  // restrictions of one kind

// A 1-based array: element i at [i]; element 0 unused.
template <typename T, int N>
using Tabla = std::array<T, N + 1>;
// A 1-based matrix of R rows and C columns, column-major: (i, j) at [(j - 1) * R + (i - 1)].
template <typename T, int R, int C>
struct Matriz {
    std::array<T, static_cast<std::size_t>(R) * C> v{};
    [[nodiscard]] T& operator()(int i, int j) { return v[static_cast<std::size_t>(j - 1) * R + (i - 1)]; }
    [[nodiscard]] const T& operator()(int i, int j) const {
        return v[static_cast<std::size_t>(j - 1) * R + (i - 1)];
    }
    [[nodiscard]] std::span<T, R> columna(int j) {
        return std::span<T, R>(v.data() + static_cast<std::size_t>(j - 1) * R, R);
    }
    [[nodiscard]] std::span<const T, R> columna(int j) const {
        return std::span<const T, R>(v.data() + static_cast<std::size_t>(j - 1) * R, R);
    }
};

// --- Blocks ---

// The keys of the namelist group GA, in the group's order; the member initialisers are the defaults
// (keys without a default start from 0 at every read: nothing of another model's group survives).
struct AjustesAG {
    std::int32_t NRESTRT = 0;    // accepted and echoed
    std::int32_t NPOPSIZ = 0;    // individuals per generation, 1..500 (2.. when selection runs); required
    double PMUTATE = 0.0;        // jump mutation probability per gene, [0, 1]; required (not with MICROGA 1)
    std::int32_t MAXGEN = 0;     // generations of a run, 1..1500; required
    std::int32_t IDUM = -10000;  // seed of AleatorioAG (negative: start the stream again)
    std::int32_t RECAI = 1;      // every run of a sweep starts from the same seed
    double PCROSS = 0.0;         // crossover probability of a pair, [0, 1]; required (not with MICROGA 1)
    std::int32_t ISELECT = 1;    // selection: 1 tournament
    std::int32_t IELITE = 0;     // elitism 0..3
    std::int32_t ICREEP = 0;     // creep mutation switch
    double PCREEP = 0.0;         // creep mutation probability per parameter, [0, 1]
    std::int32_t IUNIFRM = 0;    // 1 uniform crossover, else single point
    std::int32_t INICHE = 0;     // niching
    std::int32_t ISKIP = 0;      // first individual evaluated (0: 1)
    std::int32_t IEND = 0;       // last individual evaluated (0: NPOPSIZ)
    std::int32_t NCHILD = 1;     // children per pair, 1 or 2
    std::int32_t NPARAM = 0;     // GA parameters, replaced by LimVarAG's count of marked design variables
    Tabla<double, kMaxParametros> PARMIN{};         // lower bound of each parameter (LimVarAG: DMIN)
    Tabla<double, kMaxParametros> PARMAX{};         // upper bound (LimVarAG: DMAX)
    Tabla<std::int32_t, kMaxParametros> NPOSIBL{};  // coded values of each parameter, 2..2^30
    std::int32_t NOWRITE = 0;                       // 0 writes the operators' trace lines
    Tabla<std::int32_t, kMaxParametros> NICHFLG = [] {
        Tabla<std::int32_t, kMaxParametros> t{};
        t.fill(1);
        return t;
    }();                             // parameters in the niching distance
    std::int32_t MICROGA = 0;        // 1 micro-genetic algorithm (forces the operator settings)
    std::int32_t KOUNTMX = 5;        // replaced by MAXGEN after every read
    store::Texto<4> TIPOFT, TIPORT;  // penalty form ("RepB", "Coef", "Fobj", "Fopt", "RMV") and violation
    double FACT = 0.0, EXPT = 0.0, TOLT = 0.0, ALFAT = 0.0;  //   measure ("RMV", "SRV") of kind T (stress)
    store::Texto<4> TIPOFE, TIPORE;                          // the same for kind E (slenderness)
    double FACE = 0.0, EXPE = 0.0, TOLE = 0.0, ALFAE = 0.0;
    store::Texto<4> TIPOFD, TIPORD;  // the same for kind D (displacements)
    double FACD = 0.0, EXPD = 0.0, TOLD = 0.0, ALFAD = 0.0;
    double FACU = 0.0, EXPU = 0.0, TOLU = 0.0;      // user restrictions of a special problem (kind U)
    double EXPF = 0.0;                              // exponent of the penalty factors
    std::int32_t TIPOPEN = 0;                       // penalty law: -2, -1 (kinds T, E, D); 0, 1, 2 (kind U)
    std::int32_t PENCP = 0, PENCPP = 0;             // history and population coefficients on
    std::int32_t PENDNV = 0;                        // dynamic penalty of the population on
    store::Texto<12> TIPOFUNREF{"LiMiMeFVFObj"};    // reference of the dynamic penalty
    double ALPHADNV = 0.0, COEFDNV = 1.0;           // its weight and coefficient
    std::int32_t PENDDNV = 1;                       // it grows with the generation
    double CPINI = 0.0;                             // starting history coefficient
    double ALPHA0 = 1.0, BETA1 = 1.0, BETA2 = 1.0;  // population rate; history increase and decrease
    std::int32_t DVINC = 0;                         // streak length that changes the history coefficient
    std::int32_t DIVRESTT = 0, DIVRESTE = 0, DIVRESTD = 0, DIVRESTU = 0;  // divide by the violations
    double SUMT = 0.0, SUME = 0.0, SUMD = 0.0;                            // shifts of the penalty law
    store::Texto<4> TIPODISC{"ENT"};  // decoding of discrete parameters: "ENT " code, "REAL" value
    double TOLCP1 = 0.001, FACCP1 = 1.0, TOLCP2 = 0.01, FACCP2 = 1.0;  // amplification, TOLCP2 > TOLCP1
    std::int32_t MODEFIC = 0;                                          // void material below MINVDP
    double MINVDP = 0.0;           // smallest design value of a present member
    double MINDIFFRAC = 0.05;      // micro-GA restart fraction
    std::int32_t REPALLMODEL = 0;  // redraw the model after each individual
    std::int32_t FILTERI = 0, FILTERC = 0, FILTERM = 0, FILTERCS = 0, FILTERMS = 0;  // filters
    std::int32_t MINBARS = 0;
    store::Texto<12> TIPOFILTERI{"No"};
    std::int32_t MITERFILTERI = 10;
    store::Texto<12> TIPOFILTERC{"No"};
    std::int32_t MITERFILTERC = 10;
    store::Texto<12> TIPOFILTERM{"No"};
    std::int32_t MITERFILTERM = 10;
    double PORINFVAL = 0.4, PORSUPVAL = 0.6;  // target share of feasible individuals
    std::int32_t PEND = 0;                    // penalty growth with the generation
    double COEFPD = 1.0, EXPPD = 1.0;
    std::int32_t TOPTIMAG = 0;  // sweep over one or two settings
    std::int32_t NINIXT = 0, NFINXT = 0, INCXT = 1, NINIYT = 0, NFINYT = 0, INCYT = 1;
    store::Texto<100> PARST{"TLVD"};  // swept settings and base name of the sweep's files
    std::int32_t PENZQJ = 0;
    double MAXCOEFZQJ = 100.0, BETA1M = 1.0, BETA2M = 1.0;
    std::int32_t NREPE = 1, NREPI = 1;  // outer and inner repetitions
    double COEFCPMIN = 1.0, COEFCPMAX = 1000000.0, COEFCPPMIN = 1.0, COEFCPPMAX = 1000000.0;
    std::int32_t PORVALDIN = 0;  // moving target share
    double BANDA = 0.2;
    std::int32_t AJUSTEDEDN_T = 0, AJUSTEDEDN_D = 0;  // weight by the strain-energy density
    std::int32_t PENACEL = 0;                         // penalty factor growing in steps with the generation
    std::int32_t IMAGENESGENS = 0, IMAGENESOPTS = 1;
    std::int32_t PENRP = 0;  // relative penalty of the population
    double ALPHARP0 = 0.05, WRP = 0.1, LANDARP = 0.0, PORDVALRP = 5.0;
};

// The settings and the results of a run (the graphs window reads both).
struct ParamsAG : AjustesAG {
    // Filled by LimVarAG for parameters 1..NPARAM:
    Tabla<double, kMaxParametros> VDMINAG{}, VDMAXAG{};  // bounds of the design variable behind each
    Tabla<store::Texto<4>, kMaxParametros> TIPVAG{};  // its kind: "CONT" "NENT" "ESP1" "SRIG" "Camp" "AISC"
    // Run results:
    std::int32_t IGEN = 0;                 // current generation, 1..MAXGEN
    std::int32_t LONCROM = 0;              // chromosome length in genes
    std::int32_t JMEJOR = 0, JMEJFAC = 0;  // best and best feasible individual of the generation
    double APTMEJ = 0.0, APTMEJFAC = 0.0;  // their fitness
    double FPMEJ = 0.0;                    // penalised objective of the best ("Fp")
    double FREFAG = 0.0;                   // lowest feasible objective found in the run ("Fv")
    double APTMED = 0.0;                   // mean fitness of the last generation
    std::int32_t NEVAG = 0;                // evaluations of the run
    std::int32_t NFILTAG = 0;              // individuals submitted to the filter
    std::int32_t INDACT = 0;               // individual under evaluation (negative: the reference individual)
    std::int32_t HAYFACT = 0;              // 1 when an individual of the last call was feasible
    double FMIN1AG = 0.0;                  // smallest penalised objective of generation 1
    double ESCAPT = 0.0;                   // fitness scale
    double FOBMEJFAC = 0.0;                // objective of the best feasible individual
    double FMEDAG = 0.0, FOBMEDAG = 0.0;   // mean penalised objective and objective (over NPOPSIZ)
    double FREFMED = 0.0;                  // running mean of FREFAG
    std::int32_t IGENMEJ = 0, IRANMEJ = 0;  // generation and rank position where FREFAG was last lowered
    double COEFRP1 = 1.0, COEFRP2 = 1.0, COEFRP = 1.0;  // factors of the relative penalty
    double FPENAG = 1.0;                                // global factor of the T/E/D penalty
    std::int32_t INIAG = 0;                             // 1 while the first evaluation of a run is pending
    // Per individual (1..500):
    Tabla<double, kMaxIndividuos> FOBPOB{}, PENPOB{}, COMPPOB{};  // objective, penalty F - objective,
    Tabla<std::int32_t, kMaxIndividuos> FACTPOB{};                // compliance; 1 feasible
    // Per rank position (1..500):
    Tabla<double, kMaxIndividuos> FOBRAN{}, PENRAN{}, COMPRAN{};
    Tabla<std::int32_t, kMaxIndividuos> FACTRAN{};
};
extern ParamsAG params_ag;

// The population of the current generation.
struct PoblacionAG {
    Matriz<std::int32_t, kMaxGenes, kMaxIndividuos> GENPAD;  // parents' chromosomes, genes 0 or 1
    Matriz<std::int32_t, kMaxGenes, kMaxIndividuos> GENHIJ;  // children's chromosomes
    Tabla<double, kMaxIndividuos> APTI{};                    // F, then the fitness of each parent
    Matriz<double, kMaxParametros, kMaxIndividuos> VDPOB;    // decoded values of each parent
    Matriz<double, kMaxParametros, kMaxIndividuos> VDHIJ;    // of each child
    Tabla<double, kMaxParametros> VDIND{};                   // the design being evaluated
    Tabla<double, kMaxParametros> VDMEJ{};          // the run's best valid design (FREFAG, IGENMEJ, IRANMEJ)
    Tabla<std::int32_t, kMaxParametros> NBITSAG{};  // genes of each parameter
    Tabla<double, kMaxParametros> PMINAG{}, RANGOAG{}, PASOAG{};  // PARMIN, PARMAX - PARMIN, step
    Matriz<std::int32_t, kMaxIndividuos, kMaxParametros> TOPOAG;  // member presence of filtered ones
};
// In pages of its own (7.8 MB): reinicia_ag clears only the pages that runs have touched.
extern PoblacionAG& poblacion_ag;

// Trace switch of a run: 1 writes datosxyz.grf and the marked evolution lines; messages switch of the
// graphs window's generation report.
struct SalidaAG {
    std::int32_t SALIDAAG = 1;
    std::int32_t MensajesAG = 1;  // 0 while repeated runs or a sweep run: the report then writes only
                                  // its penalty-factor and warning lines to the messages window
};
extern SalidaAG salida_ag;

// The state of the one random stream (kept for as long as the program runs).
struct EstadoAleatorioAG {
    std::array<std::int32_t, 56> tabla{};   // entries 1..55
    std::int32_t primero = 0, segundo = 0;  // cursors
    std::int32_t iniciado = 0;              // the table was set up
};
extern EstadoAleatorioAG estado_aleatorio_ag;

// Penalty kinds: T stress and buckling, E slenderness, D displacements, U user restrictions.
enum Clase : int { kT = 0, kE = 1, kD = 2, kU = 3 };

// The state the penalties carry between evaluations (the graphs window reads it).
struct EstadoPenalAG {
    double FOBJ0 = 0.0, FOBJ5 = 0.0;           // objective of the initial design, 5 x FOBJ0
    std::array<double, 3> PORVIOL{};           // % of individuals violating T, E, D in the last generation
    double PORINFU = 0.0;                      // % of evaluations infeasible in user restrictions
    double FACACEL = 1.0;                      // last PENACEL factor
    double FTRAZAAG = 0.0;                     // clip of the trace records
    std::int32_t inicio = 0;                   // 1 from the first call of a run until its values are set
    std::int32_t GENULT = 0;                   // generation of the last streak update
    std::array<std::int32_t, 4> CONTVIO{};     // streaks of the reference individual (T, E, D, U)
    std::array<std::int32_t, 4> NVIOL{};       // violations of the current evaluation
    std::array<std::int32_t, 4> VIOMEJ{};      // the reference individual violates the kind
    std::array<std::int32_t, 4> NVIOL_GRAF{};  // copies shown by the graphs window
    std::int32_t NEVALAG = 0;                  // evaluations of the run
    std::int32_t traza_poblacion = 0;          // 1 while EvalOut evaluates: only those evaluations are traced
    std::int32_t trazados = 0;                 // trace records of the run (their numbering)
    std::array<std::int32_t, 3> NINDVIOL{};    // individuals of the generation violating T, E, D
    std::int32_t NINFU = 0;                    // evaluations of the generation infeasible in U
    std::int32_t NRT = 0, NRE = 0, NRD = 0, NRU = 0;           // restriction counts
    struct PorClase {                                          // results of the last penalty of one kind
        std::array<double, kMaxRestriccionesAG + 1> RMODAG{};  // modified values 1..n
        double peor = 0.0;                                     // worst modified value
        std::int32_t posicion = 0;                             // its position
        double suma = 0.0;                                     // sum of the negative (U: violated) values
        double COEFCP = 1.0, COEFCPP = 1.0;                    // history and population coefficients
        double TOLDIN = 0.0;                                   // dynamic tolerance
    };
    std::array<PorClase, 4> clase{};
    std::vector<std::int32_t> MATORIG;     // material of every element at the run's start (MODEFIC)
    double FMEDBUE = 0.0, PORPENAG = 0.0;  // population adjustment: mean F of the good, % of penalty
    std::array<double, 2> PORDNVAG{};      // dynamic penalty as % of the smallest F (kept twice)
};
extern EstadoPenalAG estado_penal_ag;

// Everything of the genetic algorithm back to program start (tests).
void reinicia_ag();

// The graphs window's routines the GA calls; empty ones do nothing.
struct GanchosGraficosAG {
    std::function<void(std::string_view modo)> MemResultadosAG;  // "CREA" or "BORRA" the result store
    std::function<void()> InformeAG;                             // generation report
    std::function<void()> DIBFUNSG;                              // redraw the graph windows
    // The variables table of the result store: the values of the individual at rank position
    // `posicion` of generation `igen`, parameters 1..NPARAM.
    std::function<void(int igen, int posicion, std::span<const float> valores)> variables_ag;
    // Redraw the model after an evaluated individual (REPALLMODEL).
    std::function<void()> redibuja_modelo;
    // Read the sweep graph file named by Ficheros.NFGRF and redraw the sweep surfaces ("FVOpt").
    std::function<void(std::string_view modo)> SupParametricas;
    // The frame's progress dialog: iteracion 0 opens it with "Iter:" and the label, 1..maximo updates
    // the counter, the two values and the bar, maximo + 1 closes it; its stop button sets IESTADO 10.
    std::function<void(int iteracion, int maximo, float valor1, float valor2, std::string_view etiqueta)>
        dia_Progreso;
};
extern GanchosGraficosAG ganchos_graficos_ag;
void reinicia_ganchos_graficos_ag();

// The frame's, the model view's and the graphs window's routines the isoline method calls (the frame
// fills them at start-up; empty ones do nothing). The evolution curves go through the graphs window's
// curve routine, analysis::ganchos_no_lineal.graficosEvolucion.
struct GanchosIsolineas {
    // dia_Progreso = DIAlogo de PROGRESO: iteration 0 opens it with the label (8 characters); 1..maximo
    // shows the iteration, the two values and the bar; above maximo closes it. Its stop button sets IESTADO.
    std::function<void(int iteracion, int maximo, float valor1, float valor2, std::string_view etiqueta)>
        dia_Progreso;
    // The model window's shown quantity ("TENS", "MATE", ...) and stress component: read, and set (a
    // negative component keeps the one in force; when redibuja, the model is redrawn).
    std::function<void(store::Texto<4>& magnitud, std::int32_t& componente)> lee_magnitud;
    std::function<void(std::string_view magnitud, std::int32_t componente, bool redibuja)> muestra_magnitud;
    std::function<void()> PreprocesoModelo;  // the display model built again and the model redrawn
    // Saves the model window's picture as a PNG file; 0 saved.
    std::function<int(std::string_view ruta)> guarda_imagen_modelo;
    // Makes graph window `ventana` (1..11 of the list) current with its caption; false when it is not open.
    std::function<bool(int ventana, std::string_view titulo)> selecciona_grafica;
    std::function<void()> limpia_grafica;  // clears the current graph window
    // barrasEvolucion: stacked bars of nSets series (vals by columns of mValues), nValues bars, a name
    // (4 characters), the title, the axis titles and the top of the y axis (0 automatic).
    std::function<void(std::span<const float> vals, int mValues, int nValues, int ignorado, int nSets,
                       std::string_view nombre, std::string_view titulo, std::string_view eje_x,
                       std::string_view eje_y, float ytop)>
        barrasEvolucion;
    std::function<void()> IniEscalaDiagramas;  // the diagram scale factors back to 1.0
};
extern GanchosIsolineas ganchos_isolineas;
void reinicia_ganchos_isolineas();
// EstadoIsolineas: what an ended isoline run leaves for its graphs, whose iteration counter then stands
// at MITER: the iterations it ran, the history rows it wrote (-1 while a run goes on or none has ended).
struct EstadoIsolineas {
    std::int32_t iteraciones = -1;
};
extern EstadoIsolineas estado_isolineas;
void reinicia_estado_isolineas();

// The driver of runs and sweeps: what it keeps between its runs (and for the images of the loop).
struct EstadoBarridoAG {
    std::int32_t ejecuciones = 0;             // run counter: cleared when a sweep or repetition starts
    std::int32_t semilla_inicial = 0;         // IDUM when the driver started
    store::Texto<256> carpeta;                // the run folder: images folder + IDPR, with its separator
    store::Texto<256> FVOPTGRF;               // results folder + PARST + ".grf"
    store::Texto<256> VDGRF;                  // results folder + "VD-" + PARST + ".grf"
    store::Texto<25> etiqueta_x, etiqueta_y;  // long labels of the swept settings
    store::Texto<4> corta_x, corta_y;         // short labels
    double X = 0.0, Y = 0.0;                  // their current values
    // The result of the repeated runs or the sweep of the last command: the run whose best valid design
    // is the least (mejor, 0 when no run found a valid design; the first of equal ones), its objective,
    // generation and variables, and how many runs reached that objective.
    std::int32_t mejor = 0, iguales = 0;
    double FVMEJ = 0.0;
    std::int32_t IGENMEJ = 0;
    Tabla<double, kMaxParametros> VDMEJ{};
};
extern EstadoBarridoAG estado_barrido_ag;

// --- Messages ---
namespace mensaje_iso {
inline constexpr std::string_view kLectura = "En lectura de datos de OptimIso";
inline constexpr std::string_view kIostat = "   En lectura de NML: iostat = ";  // + status
inline constexpr std::string_view kNombreMal = "   Posiblemente hay algún nombre de parámetro mal";
inline constexpr std::string_view kFinArchivo = "Fin de archivo. No hay datos de OptimIso";
inline constexpr std::string_view kDato = "ERROR datos OptimIso: ";  // + key + "= " + value + kFuera + range
inline constexpr std::string_view kFuera = " fuera de ";
inline constexpr std::string_view kFunref = "En OptIsolineas. funref no válida";
inline constexpr std::string_view kSinElementos =
    "En OptIsolineas. Ningún elemento participa (volumen inicial nulo)";
inline constexpr std::string_view kNudoRef = "En OptIsolineas. Nudo de referencia fuera de rango: ";  // + n
inline constexpr std::string_view kNudoRef2 = "   Se toma el nudo 1";
inline constexpr std::string_view kCarpeta = "En OptIsolineas. No se puede preparar la carpeta de imágenes: ";
// A step refused (ATENCION_NoA): kPasoRechazado + iteration + the reason.
inline constexpr std::string_view kPasoRechazado = "En OptIsolineas. Paso rechazado en la iteración ";
inline constexpr std::string_view kCortaCamino = ": dejaría una carga sin material que la lleve a un apoyo";
inline constexpr std::string_view kCambioExcesivo = ": el volumen cambiaría un ";  // + U (F6.2) + kMayorQue
inline constexpr std::string_view kMayorQue = " %, más que MAXINCREDV = ";  // + MAXINCREDV (F6.2) + " %"
inline constexpr std::string_view kSeQueda = "   Se conserva el diseño de la iteración anterior";
// Why a run ended (listing and batch result line), by FinIsolineas.
inline constexpr std::array<std::string_view, 7> kFines = {
    "",
    "límite de iteraciones (MITER)",
    "reducción de volumen máxima (MAXREDV)",
    "nivel en su cota superior",
    "diseño estable: ningún material trabaja por debajo del nivel de referencia",
    "paso rechazado: cortaría el camino de las cargas",
    "paso rechazado: cambio de volumen mayor que MAXINCREDV"};
// The listing's final report.
inline constexpr std::string_view kTituloListado = "Optimización con isolíneas";
inline constexpr std::string_view kFin = "Fin: ";
inline constexpr std::string_view kIteraciones = "Iteraciones: ";
inline constexpr std::string_view kVolumenInicial = "Volumen inicial: ";
inline constexpr std::string_view kVolumenFinal = "Volumen final:   ";  // + V + " (" + % + kDelInicial
inline constexpr std::string_view kDelInicial = " % del inicial)";
inline constexpr std::string_view kTituloFactores = "Factores del módulo de elasticidad en los nudos";
inline constexpr std::string_view kCabeceraFactores =
    "  Elemento      Nudo 1      Nudo 2      Nudo 3      Nudo 4       Medio";
}  // namespace mensaje_iso

namespace mensaje_ag {
inline constexpr std::string_view kLecturaAG = "En lectura de datos del Algoritmo Genético";
inline constexpr std::string_view kIostat = "   En lectura de NML: iostat = ";  // + status (I5)
inline constexpr std::string_view kDato = "   En el dato: ";                    // + the item read
inline constexpr std::string_view kFinNamelist =
    "Fin del archivo durante la lectura del NAMELIST del algoritmo genético";
inline constexpr std::string_view kNpopsiz = "ERROR: npopsiz= ";  // + I6 + kIndmax + I6
inline constexpr std::string_view kIndmax = " > indmax=  ";
inline constexpr std::string_view kNparam = "ERROR datos AG: nparam= ";  // + I3 + kNparmax + I3
inline constexpr std::string_view kNparmax = " > nparmax=  ";
inline constexpr std::string_view kFalta = "ERROR datos AG: falta el dato ";  // + key
inline constexpr std::string_view kDatoAG = "ERROR datos AG: ";               // + key + "= " + value
inline constexpr std::string_view kFuera = " fuera de ";                      // + range
inline constexpr std::string_view kSeleccion = "ERROR datos AG: la selección necesita npopsiz >= 2";
inline constexpr std::string_view kExcesoVariables = "Número excesivo de variables";
inline constexpr std::string_view kTituloLimVar = "Error LimVarAG";
inline constexpr std::string_view kNombreArchivo =
    "ERROR datos AG: no vale como nombre de archivo ";                                     // + key
inline constexpr std::string_view kCarpetaAG = "ERROR: no se puede preparar la carpeta ";  // + folder
inline constexpr std::string_view kArchivoAG = "ERROR: no se puede escribir el archivo ";  // + file
// + the limit, " caracteres: " and the file
inline constexpr std::string_view kNombreLargoAG = "ERROR: el nombre del archivo pasa de ";
inline constexpr std::string_view kEnNOptimAG = "En nOptimAG";
inline constexpr std::string_view kEnFilterAG = "En FilterAG";
inline constexpr std::string_view kNiche = " iniche= 1 y nichflag(:) = 0";
inline constexpr std::string_view kSeleccionNoValida = " ERROR: type of selection = ";  // + I5 + " not valid"
// The sweep's result (SEGUIR): kMejorEjecucion + run + kDe + runs + kFuncionObjetivo + objective (G15.6,
// no blanks) + kHallada + equal runs + kDe + runs; or kBarridoSinValido.
inline constexpr std::string_view kMejorEjecucion = "Barrido: mejor ejecución ";
inline constexpr std::string_view kDe = " de ";
inline constexpr std::string_view kFuncionObjetivo = ", función objetivo = ";
inline constexpr std::string_view kHallada = ", hallada por ";
inline constexpr std::string_view kBarridoSinValido = "Barrido: ninguna ejecución halló un diseño válido";
}  // namespace mensaje_ag

// --- ajustes_ag.cpp: the settings group and the parameters ---
// LecParamsAG = LECtura de PARAMetroS del AG: the group GA of the model data file with its defaults and
// checks; echoes to the listing and the evolution file. IESTADO 0, or 1 / 2 after an error.
void LecParamsAG();
// LimVarAG = LIMites de las VARiables del AG: NPARAM, PARMIN, PARMAX, VDMINAG, VDMAXAG, TIPVAG from the
// marked design variables; ERRIRR "LimVarAG" when an array is missing or more than 60 are marked.
void LimVarAG();
// conecta_carga: the optimisation-data load calls the two readers above (problema::servicios_carga).
void conecta_carga();

// --- aleatorio_ag.cpp: the random stream ---
// AleatorioAG = ALEATORIO del AG: the next number of the stream in [0, 1); a negative seed (or the first
// call) sets the stream up again from it; the seed is then 1.
void AleatorioAG(std::int32_t& semilla, double& x);

// --- decodificacion_ag.cpp: the chromosome layout and the decoding ---
// disposicion_ag = DISPOSICION del cromosoma: NBITSAG, PMINAG, RANGOAG, PASOAG, LONCROM from the settings;
// 0, or 1 when the chromosome passes 1800 genes (message, IESTADO 1).
[[nodiscard]] int disposicion_ag();
// codigo_ag: the code of parameter i in a chromosome (genes 1..LONCROM at [0..]).
[[nodiscard]] std::int32_t codigo_ag(std::span<const std::int32_t> genes, int i);
// decodifica_ag: the design value of parameter i of a chromosome.
[[nodiscard]] double decodifica_ag(std::span<const std::int32_t> genes, int i);
// codifica_ag: the genes of parameter i from a value (the nearest code).
void codifica_ag(std::span<std::int32_t> genes, int i, double valor);
// repara_ag: a value above PARMAX of a parameter with spare codes drawn again among the possible ones.
[[nodiscard]] bool repara_ag(double& valor, std::span<std::int32_t> genes, int i);
// ConvVB_VD = CONVierte Valor Binario a Valor Discreto: a code or a value onto a catalogue of section
// values, 1000/i or whole numbers.
void ConvVB_VD(std::int32_t codigo, std::int32_t posibles, std::string_view tipo, double valor_real,
               double& valor, std::int32_t& desborde, double& mayor, std::string_view modo);

// --- aptitud_ag.cpp: one individual ---
// EvalIndivAG = EVALúa un INDIViduo del AG: the penalised objective F of the decoded design VD (NPARAM
// values, parameter i into the i-th marked design variable), evaluated through the evaluation processor.
void EvalIndivAG(int j, std::span<double> VD, double& F, double& FOBJ, double& PT, double& PE, double& PD,
                 double& PU, std::int32_t& FEAS);

// --- evaluacion_ag.cpp: a range of the population ---
// EvalOut = EVALúa la poblacion: decodes, evaluates and ranks individuals primero..ultimo (0: 1 and
// NPOPSIZ); fitness ESCAPT / F, the best and best feasible individuals, means, the reference value.
void EvalOut(int primero, int ultimo, std::span<std::int32_t> mejor, std::span<std::int32_t> mejor_factible,
             double& aptitud_media, double& aptitud_mejor, double& aptitud_mejor_factible,
             std::int32_t& jmejor, std::int32_t& jmejor_factible, double& fobj_mejor, std::int32_t& estado);

// --- operadores_ag.cpp: the operators ---
// iniciaAG = INICIA el AG: the chromosome layout, the stream started from IDUM and the random initial
// population (with its filter); A = sum of NPOSIBL, B = sum of 2^NBITSAG; estado 1 on failure.
void iniciaAG(double& A, double& B, std::int32_t& estado);
// crosovr = CROSsOVeR: crosses children j (and j + 1) copied from padre1 and padre2; adds to cruces.
void crosovr(std::int32_t& cruces, int j, int padre1, int padre2, std::int32_t& aceptado);
// mutate = MUTATE: jump and creep mutation of the children 1..NPOPSIZ, with their filter.
void mutate();
// NuevaGenAG = NUEVA GENeracion del AG: the children become the parents, then elitism 0..3.
void NuevaGenAG(int elite, double A, double B, std::span<const std::int32_t> mejor,
                std::span<const std::int32_t> mejor_factible);
// FilterAG = FILTER del AG: accepts (1) or rejects (0, -1, -2; 3 not judged) a new chromosome.
void FilterAG(std::string_view paso, std::string_view tipo, int k, std::span<const std::int32_t> genes,
              std::int32_t& resultado, double& ref1, double& ref2);
// DecodificaAG = DECODIFICA un individuo del AG: column j of valores from column j of cromosomas.
void DecodificaAG(int j, Matriz<double, kMaxParametros, kMaxIndividuos>& valores,
                  const Matriz<std::int32_t, kMaxGenes, kMaxIndividuos>& cromosomas);
// AjustaParamsAG = AJUSTA los PARAMetroS del AG: decodes every individual and redraws codes beyond PARMAX.
void AjustaParamsAG(Matriz<double, kMaxParametros, kMaxIndividuos>& valores,
                    Matriz<std::int32_t, kMaxGenes, kMaxIndividuos>& cromosomas);

// --- generaciones_ag.cpp: one run ---
// GeneracionesAG = GENERACIONES del AG: one run from its initial population to its last generation;
// IESTADO 0 completed, 10 interrupted, another value after an error.
void GeneracionesAG();

// --- barridos_ag.cpp: runs and sweeps ---
// nOptimAG = Optimiza con el AG: one run, repeated runs or a sweep over one or two settings, with the
// sweep graph files and the run images (menu "Algoritmos genéticos").
void nOptimAG();

// --- ajuste_poblacion_ag.cpp: the population after its evaluation ---
// ChkTiposAG = CHequea los TIPOS del AG: relative and dynamic penalties of the population, failed designs
// made the worst, the statistics of the generation report.
void ChkTiposAG();
// ValorCompliance = VALOR de la COMPLIANCE: sum over the nodes of load . displacement of a load case.
void ValorCompliance(double& compliance, int caso);

// --- isolines/ajustes_iso.cpp: the isoline settings and reset ---
// LecOptimIso = LECtura de OPTIMISO: the group OPTIMISO of the model data file with its defaults and
// checks, echoed to the evolution file. estado 0 read (or absent), 1 read error or a setting out of
// range, -1 the group not found (message only when aviso is "SI").
void LecOptimIso(std::int32_t& estado, std::string_view aviso);
// ResetArrIso = RESET de ARRays de ISOlineas: at a model reset: the factors freed, DIBISO cleared, the
// numerical settings, counters and laws of the results reset, the diagram scale back to 1.0.
void ResetArrIso();
// conecta_isolineas: the model reset calls ResetArrIso (model::ganchos_modelo).
void conecta_isolineas();

// --- isolines/graficos_iso.cpp: the evolution graphs ---
// DibFunsOptimIso = DIBuja FUNcioneS de OPTIMización por ISOlineas: the eleven graphs of HISTISO and the
// histograms (any mode word); only for an "OPT_ISO" model.
void DibFunsOptimIso(std::string_view modo);

// --- isolines/optimizacion_iso.cpp: the method ---
// Why an isoline run ended (ParamsIsolineas.fin_corrida; texts in mensaje_iso::kFines).
enum FinIsolineas : std::int32_t {
    kFinIsoIteraciones = 1,  // MITER iterations done
    kFinIsoReduccion,        // the volume reduction passed MAXREDV
    kFinIsoNivel,            // the level reached its upper bound (or a growing run its restarts)
    kFinIsoEstable,          // the level at the reference value and no factor changed: a fixed point
    kFinIsoCamino,           // a step that would cut the load path was refused
    kFinIsoCambio            // a step beyond MAXINCREDV after every retry was refused
};

// OptIsolineas = OPTimización por ISOLINEAS: redistributes the material of the plane elements.
void OptIsolineas();
// AreaSobreNivel = AREA SOBRE el NIVEL: the part of quarter k (1..4) of a w x h cell with corner values
// (a, b, c, d) that lies above the level, by bisection down to the smallest size smin.
[[nodiscard]] double AreaSobreNivel(int k, double w, double h, const std::array<double, 4>& celda,
                                    double nivel, double smin);
// HistogramaIso = HISTOGRAMA de ISOlineas: row `fila` (1, 2) of HISTOGISO from the nodal values of the
// taking-part elements; resultado := the upper bound of the class where the cumulative % reaches
// `porcentaje` (kept when never reached).
void HistogramaIso(std::span<const std::int32_t> participa, std::span<const double> valores,
                   double porcentaje, double& resultado, int fila);

}  // namespace heuristica
