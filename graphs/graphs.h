// graphs/graphs.h: the graphs window (the header other folders include): the 2-D plot layer under the
// function plots, the evolution charts of optimisation runs and of the non-linear analysis, and the
// design-space plot.
//
// Index
//   graphs.h              the graphs window as other folders see it
//   graficas_aplazadas.h  the evolution graphs put off while nobody sees them, drawn whole when read
//
// Conventions
// - Colours of the 2-D layer are palette colour numbers of view3d::paleta; every primitive sets its
//   colour from the number's fractions. Reals are single precision.
// - The 2-D layer draws into the OpenGL context current when it is called, in world units of the
//   projection its caller set (PkF_proyeccion) inside the viewport it set (PkF_vista, pixels, y up).
//   Text sizes convert between pixels and world units with the vertical factor
//       s = (world top - world bottom) / (viewport top - viewport bottom).
// - Texts are Windows-1252 bytes; codes below 32 and 127 are drawn as blanks. A text's box is laid out
//   level by its alignments, then turned about the text's point by the font's escapement.
// - The charts draw with the kit's presentation graphics (kit::*_pg) into the current kit window; the
//   caller selects the window first. Series of a chart are one array vals(mValues, mSets) stored
//   column by column: series c (1-based) at (c - 1) mValues, its first nValues used.
// - The design space: a 100 x 100 grid over X1 and X2 in 0.35..35, X1 index fastest:
//       z(i, j) at (j - 1) 100 + i,  X1 = 0.35 i,  X2 = 0.35 j,  i, j = 1..100.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/kit.h"
#include "store/memoria.h"
#include "store/texto.h"

namespace graphs {

// --- Data blocks ---
// EstadoCapa2D: the last viewport, world window and font of the 2-D layer (written by plot2d.cpp only).
struct EstadoCapa2D {
    store::Texto<20> cara;             // face name of the current font; blank until the first set-up
    std::int32_t angulo = 0;           // escapement, tenths of a degree
    std::int32_t color_texto = 0;      // palette colour number of the texts
    std::int32_t horizontal = 0;       // alignment: 0, 1 left; 2 centred; 3 right
    std::int32_t vertical = 0;         // 0, 5 above the point; 1 below; 2 0.8; 3 centred; 4 0.2
    float relacion = 0.0f;             // character width over height
    std::int32_t alto = 0, ancho = 0;  // character height and width, pixels
    std::uint32_t base = 0;            // first of the 224 glyph lists (codes 32..255), 0 none
    std::array<float, 4> mundo{};      // world window: left, right, bottom, top
    std::array<float, 4> vista{};      // viewport: left, right, bottom, top, pixels
    std::int32_t primera_vez = 1;      // 1 until the glyph lists were reserved
};
extern EstadoCapa2D estado_capa_2d;

// EspacioDisenoAG: the design-space grid kept for repaints (espacio_diseno.cpp).
struct EspacioDisenoAG {
    std::int32_t calculado = 0;  // 1 once the grid holds the last request's values
    float zmin = 0.0f, zmax = 0.0f;
    std::vector<float> z;  // 100 x 100, layout above
};
extern EspacioDisenoAG espacio_diseno_ag;

inline constexpr int kLadoEspacio = 100;         // grid nodes a side
inline constexpr float kMaximoEspacio = 35.0f;   // X1 and X2 run up to this
inline constexpr float kTopeEspacio = 20000.0f;  // |objective| is capped here
inline constexpr int kParametrosEspacio = 10;    // the design: five X1 then five X2

// Resets (tests, model load).
void reinicia_capa_2d();
void reinicia_espacio_diseno();

// --- Messages ---
inline constexpr std::string_view kNoHayBase = "Fallo en PkF_creaFuente. No hay BASE";
inline constexpr std::string_view kFuenteNoDefinida = "Fuente de texto no definido (";  // + I4 + ")"
inline constexpr std::string_view kTipoPunto = "* ATENCION * Tipo de punto ";           // + I2 + kNoDefinido
inline constexpr std::string_view kNoDefinido = " no definido";
inline constexpr std::string_view kAtencionEvolucion = "¡ ATENCION ! En graficosEvolucion";
inline constexpr std::string_view kEspacioParametros =
    "El espacio de diseño necesita 10 parámetros del algoritmo genético; hay ";  // + count

// --- plot2d.cpp: the 2-D plot layer ---
// PkF_vista = PlotKit Funciones VISTA: the viewport (pixels, y up), truncated to whole pixels.
void PkF_vista(float izquierda, float derecha, float abajo, float arriba);
// PkF_proyeccion = PlotKit Funciones PROYECCION: the world window, an orthographic projection.
void PkF_proyeccion(float izquierda, float derecha, float abajo, float arriba);
// PkF_borra = PlotKit Funciones BORRA: the whole drawing target of the current context (colour and depth)
// cleared to palette colour `color`.
void PkF_borra(int color);
// PkF_marca = PlotKit Funciones MARCA: marker type 0-6 (0 none, 1 point, 2 cross, 3/5 square, 4/6
// filled square) of size tamano (world units) centred at (x, y).
void PkF_marca(int tipo, int color, float tamano, float x, float y);
// PkF_linea = PlotKit Funciones LINEA: the open polyline of n points, line type 1-4, width in pixels.
void PkF_linea(int tipo, int color, int n, std::span<const float> x, std::span<const float> y, float ancho);
// PkF_relleno = PlotKit Funciones RELLENO: the filled polygon of n corners (fill mode 1 solid).
void PkF_relleno(int modo, int color, int n, std::span<const float> x, std::span<const float> y);
// pkF_creaFuente = PlotKit Funciones CREA FUENTE: font 1-4, text colour, alignments, angle (degrees),
// size (fraction of the viewport height), width ratio.
void pkF_creaFuente(int fuente, int color, int horizontal, int vertical, float angulo, float tamano,
                    float relacion);
// PkF_texto = PlotKit Funciones TEXTO: the first n characters of the text at (x, y).
void PkF_texto(float x, float y, std::string_view texto, int n);
// PkF_extension = PlotKit Funciones EXTENSION: the box PkF_texto would fill, counter-clockwise from
// its lower left corner.
void PkF_extension(float x, float y, std::string_view texto, std::array<float, 4>& caja_x,
                   std::array<float, 4>& caja_y, int n);

// --- graficos_evolucion.cpp: evolution charts ---
// graficosEvolucion = GRAFICOS de EVOLUCION: a line chart of nSets series of nValues values.
void graficosEvolucion(std::span<const float> vals, int mValues, int nValues, int mSets, int nSets,
                       std::string_view nombre, std::string_view titulo, std::string_view titulo_x,
                       std::string_view titulo_y);
// barrasEvolucion = BARRAS de EVOLUCION: a stacked bar chart; ytop 0 chooses the top itself.
void barrasEvolucion(std::span<const float> vals, int mValues, int nValues, int ignorado, int nSets,
                     std::string_view nombre, std::string_view titulo, std::string_view titulo_x,
                     std::string_view titulo_y, float ytop);
// The graph windows' print switch: the frame sets it while a graph window is printed.
struct ImpresionGraficos {
    std::int32_t imprimir = 0;  // 1: the charts go to a printer page and end it
};
extern ImpresionGraficos impresion_graficos;

// The curve colours of the charts (entries 2 to 13 used, in turn): palette colour numbers.
inline constexpr std::array<std::int32_t, 13> kColoresCurvas = {1,  7,  19, 13, 22, 10, 16,
                                                                26, 27, 8,  20, 14, 23};

// --- espacio_diseno.cpp: the design space of a two-variable GA problem ---
// CalculaEspacioDiseno = CALCULA el ESPACIO de DISEÑO: evaluates the 10 000 designs into the kept grid.
// Returns 0 done; 1 NPARAM is not 10 (message, nothing kept).
[[nodiscard]] int CalculaEspacioDiseno();
// EspacioDiseno = ESPACIO de DISEÑO: draws the kept grid, computing it first when none is kept.
void EspacioDiseno();
// DibEspacioDiseno = DIBuja el ESPACIO de DISEÑO: the 3-D surface of a grid (nx x ny, x fastest).
void DibEspacioDiseno(std::span<const float> z, float xmin, float xmax, float ymin, float ymax, float zmin,
                      float zmax, int nx, int ny);
// (The design space evaluates through evalua_individuo_ag, below.)

// ===================================================================================================
// The genetic algorithm's result store, generation report and result windows (resultados_ag.cpp,
// ventanas_ag.cpp).
//
// - Tables are single precision, indexed from 1, stored column by column with the generation as the
//   row; g = generation, R = NGENRES rows:
//       FUNAG(g, c) at (c - 1) R + g - 1      c = 1..6   (the chart routines' vals(mValues, mSets))
//       VPRAG, VGEAG, VUSAG (g, j)            j = 1..60  (kColumnasVariablesAG)
//       RTEAG, RESAG, RDEAG, RUSAG (g, j)     j = 1..999 (kColumnasRestriccionesAG)
//       ESTAG(g, c)                           c = 1..11
//   POBAG holds a generation's population as one NPOPSIZ x NPARAM block (individual by rank, then
//   variable), generation after generation: POBAG(g, i, j) at (i - 1) + (j - 1) P + (g - 1) P V.
// - Names of the GA's results as the report reads them (optimisation/heuristic): IMEJAG = JMEJOR,
//   FVMIN = FREFAG, IGENV = IGENMEJ, IINDV = IRANMEJ, FPMED = FMEDAG, FVMED = FREFMED, FPMIN1 = FMIN1AG,
//   FITMED = APTMED, VDAG = VDIND, VMINAG/VMAXAG = VDMINAG/VDMAXAG, FITAG = APTI, FOAG = FOBPOB,
//   PENAG = PENPOB, FOBRK = FOBRAN, VALRK = FACTRAN, IINDAG = INDACT, nFilter = NFILTAG,
//   nEvalFunc = NEVAG; per kind k (T, E, D, U) of EstadoPenalAG: RMVk = worst value, IRMVk = its
//   position, SRVk = sum, NSRVk = NVIOL(k), the restriction values RMODAG, CoefCPk = COEFCP,
//   CoefCPPk = COEFCPP, NVIOk = NINDVIOL(k); medFuncValR = FMEDBUE, medPR = PORPENAG, PenCalcDNV and
//   PenApliDNV = PORDNVAG, CoefRPP/V/A = COEFRP1/2 and COEFRP, CZQJ = FPENAG.
// ===================================================================================================

inline constexpr int kColumnasFuncionesAG = 6;
inline constexpr int kColumnasVariablesAG = 60;
inline constexpr int kColumnasRestriccionesAG = 999;
inline constexpr int kColumnasEstadisticasAG = 11;
inline constexpr int kValoresFilaRestricciones = 998;  // more values of one kind are compacted

// ResultadosAG: the result store of the last run (from MemResultadosAG "CREA" to "BORRA").
struct ResultadosAG {
    std::int32_t NGENRES = 0;                       // MAXGEN at creation: rows of every per-generation table
    std::int32_t poblacion = 0;                     // NPOPSIZ at creation
    std::int32_t parametros = 0;                    // NPARAM at creation
    std::vector<float> POBAG;                       // variables of every individual, by rank (layout above)
    std::vector<float> FUNAG;                       // FITMED, Fo, Fp, FVMIN, FPMED, medFuncValR
    std::vector<float> VPRAG, VGEAG, VUSAG;         // property, geometry and user variables of the best
    std::vector<float> RTEAG, RESAG, RDEAG, RUSAG;  // stress, slenderness, displacement, user restrictions
    std::vector<float> ESTAG;                       // population statistics (the report's columns 1..11)
    std::int32_t NCRT = 0, NCRE = 0, NCRD = 0, NCRU = 0;  // curves each restriction table draws
};
extern ResultadosAG resultados_ag;

// InformeAGEstado: what the generation report keeps between its calls.
struct InformeAGEstado {
    double CoefCPUmax = 0.0, CZQJmax = 0.0;  // largest values since generation 1 of the run
    double CoefCPPUmax = 0.0;                // largest value since the program started
    std::int32_t aviso_T = 1, aviso_E = 1;   // the too-many-restrictions warning still to give (T, E)
};
extern InformeAGEstado informe_ag;

// DibujoAG: what the result windows keep between their calls (ventanas_ag.cpp).
struct DibujoAG {
    std::int32_t NGENDIB = 0;                 // generations drawn by the last call that was not a redraw
    std::int32_t GENPOBDIB = 1;               // generation whose population variables were drawn last
    float TOPEPOB = 0.0f;                     // upper limit of the population bars, set in generation 1
    std::array<float, 500> BARFO{}, BARFP{};  // objective, penalised objective by fitness order
};
extern DibujoAG dibujo_ag;

// What the report and the result windows need of others (the frame fills them at start-up; tests put
// stand-ins here). Empty EvalIndivAG and MP_RESU: the genetic algorithm's and the control's own.
struct ServiciosAG {
    std::function<void(int j, std::span<double> VD, double& F, double& FOBJ, double& PT, double& PE,
                       double& PD, double& PU, std::int32_t& FEAS)>
        EvalIndivAG;
    std::function<void()> MP_RESU;
    // The frame's graph windows: whether the layout holds them (ACTVFUN) and the kit handle of window
    // n = 1..NVENTF (IDVENTF, -1 closed); which window shows which slot is VentanasFunciones'.
    std::function<bool()> ACTVFUN;
    std::function<int(int n)> IDVENTF;
    std::function<void()> PreprocesoModelo;  // the model window redrawn with the current design
    std::int32_t falla_creacion = 0;         // tests: 1 makes the next "CREA" fail as memory would
};
extern ServiciosAG servicios_ag;

inline constexpr std::string_view kSinMemoriaAG =
    "No hay memoria para los resultados del algoritmo genético (generaciones, individuos, variables): ";

// Resets (tests): the store released, the report's and the windows' state as at program start.
void reinicia_resultados_ag();

// --- resultados_ag.cpp ---
// MemResultadosAG = MEMoria de RESULTADOS del AG: "CREA" the tables for MAXGEN, NPOPSIZ, NPARAM;
// "BORRA" them; any other mode nothing.
void MemResultadosAG(std::string_view modo);
// variables_ag: POBAG(igen, posicion, 1..) from the values of the individual ranked there.
void variables_ag(int igen, int posicion, std::span<const float> valores);
// InformeAG = INFORME del AG: the report of generation IGEN when IGEN > 0.
void InformeAG();
// EscribeInformeAG = ESCRIBE el INFORME del AG: the generation's re-evaluation, rows, texts and lines.
void EscribeInformeAG();
// evalua_individuo_ag: the GA's evaluation of a design (or the stand-in of ServiciosAG).
void evalua_individuo_ag(int j, std::span<double> VD, double& F, double& FOBJ, double& PT, double& PE,
                         double& PD, double& PU, std::int32_t& FEAS);

// --- ventanas_ag.cpp ---
// DibFunsAG = DIBuja FUNcioneS del AG: the result graphs of the windows asked for (a window handle,
// or any value above 20 for all); mode "rege" redraws the kept state, any other the current generation.
void DibFunsAG(int peticion, std::string_view modo);
// RepModelosAG = REPresenta MODELOS del AG: the individuals i1..i2 of generations g1..g2 in turn.
void RepModelosAG(int g1, int g2, int i1, int i2, float pausa);

// ===================================================================================================
// Function graphs: the plot settings, the graph definition and the scaled drawing of one graph
// (ajustes_funciones.cpp, grafica_funcion.cpp).
//
// Conventions
// - One graph is NF functions of NPT points each, taken from a real table T of the store in one of two
//   layouts: "VARFUN" (rows are points, columns functions: T(k, f)) or "FUNVAR" (T(f, k)).
// - World units: x = data x * B, y = data y; B makes one world unit the same number of pixels in x
//   and y inside the panel's viewport. The world window is
//       X1 = (XMIN - bx) B,  X2 = (XMAX + bx) B,  Y1 = YMIN - by,  Y2 = YMAX + by.
// - Panels: PanelesFunciones holds eight rectangles of a graph window (pixels, y up): panels 1-4 the
//   left column from the top, 5-8 the right column from the top.
// - The graph definition (arrays below) exists only during one DibujaGrafica; COFU(j, 1, i) is at
//   (j - 1) + (i - 1) 2 NPT, COFU(j, 2, i) at (j - 1) + NPT + (i - 1) 2 NPT (0-based element).
// ===================================================================================================

// AjustesGrafica: the current plot settings (one set for every graph window) and the scale of the
// graph being drawn. Zero at program start; orders (PkF_orden) and IniAjustesGrafica change them.
struct AjustesGrafica {
    store::Texto<80> ROTU, EJEX, EJEY;             // graph title, x-axis and y-axis titles
    std::int32_t LROTU = 0, LEJEX = 0, LEJEY = 0;  // their lengths, 0..80
    store::Texto<80> NOTAX;                        // a note written after the x title (EJEX clears it)
    std::int32_t LNOTAX = 0;                       // its length, 0..80
    float XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;  // ranges (an automatic range is written back)
    store::Texto<4> TR_X, TR_Y;                    // range modes: "AUTO" automatic, "DADO" given
    float INGX = 0, INGY = 0;                      // tick interval asked: > 0 at least, < 0 automatic,
                                                   // 0 one interval over the range
    float PORX = 0, PORY = 0;                      // grid line length, fraction of the plot height/width
    std::int32_t TTEJ = 0, CTEJ = 0;               // font (1-4) and colour of every text
    std::int32_t TLEJ = 0, CLEJ = 0, CLGR = 0;     // line type and colour of box and zero lines; grid colour
    std::int32_t EJES = 0, FUNC = 0, ETIQ = 0;     // switches: axes and titles, functions, value labels
    std::int32_t TPFU = 0, CPFU = 0;               // marker type (0-6) and colour (< 0: the function's cycle)
    std::int32_t TLFU = 0, CLFU = 0, TCFU = 0;     // curve line type, colour (< 0: cycle), curve switch
    std::int32_t TBFU = 0, CBFU = 0, CCFU = 0;     // bar style (0, 1, 2), fill and outline colours
    float MARGENX = 0, MARGENY = 0;                // fraction of the data range added to an automatic range
    float BORDEX = 0, BORDEY = 0;                  // border fractions of the world window
    // Scale of the graph being drawn (DibujaGrafica).
    float bx = 0, by = 0;                  // borders: BORDEX (XMAX - XMIN) / 2, BORDEY (YMAX - YMIN) / 2
    float sx = 0, sy = 0;                  // tick intervals
    float B = 0;                           // x factor
    float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;  // world window
};
extern AjustesGrafica ajustes_grafica;
void reinicia_ajustes_grafica();

// PanelesFunciones: the eight panels of a graph window; each: upper, left, lower, right edge (pixels).
struct PanelesFunciones {
    std::array<std::array<float, 4>, 8> panel{};
};
extern PanelesFunciones paneles_funciones;
void reinicia_paneles_funciones();

// Tests record every text a function graph draws here (the first n characters, at its point, before
// it is drawn; the font is estado_capa_2d's at that moment). Empty: nothing recorded.
struct ServiciosGrafica {
    std::function<void(float x, float y, std::string_view texto)> texto_dibujado;
};
extern ServiciosGrafica servicios_grafica;

// The function colour cycle: ROJO-M, MAGEN-M, OCRE-M, VERDE-M, CIANO-M, AZUL-M (function i takes entry
// (i - 1) mod 6).
inline constexpr std::array<std::int32_t, 6> kCicloFunciones = {7, 22, 10, 13, 16, 19};

// Store arrays of the graph definition (current owner prefix).
inline constexpr store::Nombre kCoordenadasFuncion{"COFU"};  // real NPT x 2 x NF: abscissa, ordinate
inline constexpr store::Nombre kTiposPunto{"TPFU"};          // integer NPT x NF: marker types
inline constexpr store::Nombre kColoresPunto{"CPFU"};        // integer NPT x NF: marker colours
inline constexpr store::Nombre kEtiquetasPunto{"EPFU"};      // A8 NPT x 1 x NF: value labels
inline constexpr store::Nombre kPuntosTabla{"NPFU"};         // integer R x NF: point of table index k
inline constexpr store::Nombre kLineasFuncion{"IPLI"};       // integer 3 x NF: curve switch, colour, type
inline constexpr store::Nombre kBarrasFuncion{"IBAR"};       // integer 6 x NF: bar style and colours
inline constexpr store::Nombre kXMundo{"CXPC"};              // real NPT x NF: world x
inline constexpr store::Nombre kYMundo{"CYPC"};              // real NPT x NF: world y
inline constexpr store::Nombre kPuntosMarcados{"LIPU"};      // integer M x NF, optional: labelled points

// Messages (ATENCION, shown 40 columns wide unless said; names placed over the template's blanks).
inline constexpr std::string_view kNoHayFuncion = "* ATENCION * No hay funcion (";  // name from 30
inline constexpr std::string_view kNoHayAbcisa = "* ATENCION * No hay abcisa (";    // name from 29
inline constexpr std::string_view kFuncionNoReal = "* ATENCION * Funcion (";        // name from 22
inline constexpr std::string_view kAbcisaNoReal = "* ATENCION * Abcisa (";          // name from 22
inline constexpr std::string_view kNoReal = ") no real";
inline constexpr std::string_view kTipoTablaMal = "* ATENCION * Tipo de tabla mal (";  // word from 32
inline constexpr std::string_view kProblemasCargando = "* ATENCION * Problemas cargando datos";
inline constexpr std::string_view kFaltanDatos = "* ATENCION * Faltan datos de la funcion (";  // 46 wide
inline constexpr std::string_view kFuncionNoDefinida = "* ATENCION * Funcion no definida (";
inline constexpr std::string_view kBarrasMal = "* ATENCION * Numero de barras mal ";          // count 36-39
inline constexpr std::string_view kLimitesMal = "* ATENCION * Limites de la funcion mal (";   // 62 wide
inline constexpr std::string_view kMinimoMayor = "* ATENCION * Minimo mayor que el maximo(";  // SEGUIR, 62

// --- ajustes_funciones.cpp: plot settings and graph definitions ---
// PkF_orden = PlotKit Funciones ORDEN: one setting by its 4-character order word (27 orders).
void PkF_orden(std::string_view orden, std::int32_t entero, const std::array<float, 2>& reales,
               std::string_view texto, int longitud);
// IniAjustesGrafica = INIcializa los AJUSTES de la GRAFICA: resets by group "TODO", "X" or "Y".
void IniAjustesGrafica(std::string_view grupo);
// MFUNDI = Monta la FUNcion a DIbujar: the graph definition from a table; 0 draw on, 1 nothing to draw.
[[nodiscard]] int MFUNDI(std::string_view tabla, std::string_view disposicion, int NF,
                         std::span<const std::int32_t> funciones, int NPT,
                         std::span<const std::int32_t> puntos, std::string_view abscisa, float factor);
// MFUNBO = Monta la FUNcion: BOrra: deletes the graph definition.
void MFUNBO();

// --- grafica_funcion.cpp: the drawing of one function graph ---
// DibujaGrafica = DIBUJA una GRAFICA: one graph of a table into panel 1-8 of the current graph window.
void DibujaGrafica(std::string_view tabla, std::string_view disposicion, int NF,
                   std::span<const std::int32_t> funciones, int NPT, std::span<const std::int32_t> puntos,
                   std::string_view abscisa, int panel, float factor, int redibuja, int& fallo);
// texto_grafica: the first n characters of a text of a graph at (x, y): recorded (servicios_grafica),
// then drawn with PkF_texto.
void texto_grafica(float x, float y, std::string_view texto, int n);
// MPARFU = Magnitudes y PARametros de la FUNcion: viewport, ranges, borders and tick intervals.
void MPARFU(int panel, std::string_view modo_rango);
// paso_escala: the tick step of w: the smallest of 2, 5, 10 times 10^(k-1) not below w (w itself
// outside 1e-37..1e36).
[[nodiscard]] double paso_escala(double w);
// DIBEJES = DIBuja los EJES: titles, grid, axis box, zero lines and axis numbers.
void DIBEJES();
void TITULOS();  // TITULOS: the graph title and the axis titles
// nota_eje_x: the note written after the x title of the following graphs (until the next EJEX order).
void nota_eje_x(std::string_view nota);
// TituloEjeX: where TITULOS writes the x title and its note, both centred on their x (world units): one
// font size for both, the note's left end one character past the title's right end, the pair centred
// under the plot.
struct TituloEjeX {
    float x_titulo = 0.0f, x_nota = 0.0f, y = 0.0f;  // centres and bottom of both texts
};
// dispone_titulo_x: the layout of the current graph's x title and note (sets the font of the x title).
[[nodiscard]] TituloEjeX dispone_titulo_x();
void REJILLA();    // REJILLA: the grid lines at the ticks
void MARCOEJES();  // MARCO de los EJES: the axis box and the zero lines
// ETEJE = ETiquetas del EJE: the numbers of axis "X" or "Y".
void ETEJE(std::string_view eje);
// EXPEJE = EXPonente del EJE: the power-of-ten label "*10" and exponent of axis "X" or "Y".
void EXPEJE(std::string_view eje, int exponente);
// dibufu = DIBUja las FUnciones: markers, curves and bars.
void dibufu(int NF, int NPT);
// barra1, barra2: bars of style 1 (from the base line) and range bars of style 2 (from y1 to y2).
void barra1(int n, std::span<const float> x, std::span<const float> y, int tipo, int color, int relleno,
            int color_relleno);
void barra2(int n, std::span<const float> x, std::span<const float> y1, std::span<const float> y2, int tipo,
            int color, int relleno, int color_relleno);
// METIPU = Muestra las ETIquetas de los PUntos: the value labels.
void METIPU(int NF, int NPT);

// ===================================================================================================
// Graph windows and the evolution graphs of an optimisation run (ventanas_funciones.cpp,
// registros_evolucion.cpp, graficas_evolucion.cpp, graficas_restricciones.cpp).
//
// - A graph window is divided into eight panels (PanelesFunciones, pixels, y up): 1-4 down the left
//   column, 5-8 down the right column; the right 2 % of the window stays empty:
//       half = int(0.98 W / 2), right = 0.98 W, q = int(H / 4)
//       panel k of a column: upper H - (k - 1) q, lower H - k q (panel 4 and 8: lower 0)
// - Evolution records: real arrays of the store under the design arrays' prefix, 100 rows (one a
//   recorded iteration, NITREG of store::EstadoAuxiliar in use) by one column a variable, restriction
//   or property set, column-major: X(k, j) at (j - 1) 100 + k - 1 (0-based). Restrictions are stored
//   clamped to -1..1.
// - The label REFU (four letters): I a new iteration row, V variables, F objective and restrictions,
//   S objective sensitivities. The I is consumed (blanked) once its row is recorded, so that repaints
//   and the further windows of one drawing pass only draw.
// - Ordinate ranges of value graphs: at the first row lower = min 0.8v, 1.2v and upper = max 0.8v,
//   1.2v over the scaled values v; later values only widen it; an empty range becomes -1..1.
// - Panels of the graphs: property (user) variables 1, geometry variables (user range chart) 2,
//   slenderness 3, sensitivities 4, objective 5, stress (user) restrictions 6, displacement 7, global
//   stability 8 (and the sensitivity bars when there are no global-stability restrictions). A user
//   problem, which has neither slenderness nor displacement restrictions, shows in 3 the legend of the
//   variables (the curves of panels 1 and 4) and in 7 the legend of the restriction graph.

inline constexpr int kFilasEvolucion = 100;  // rows of an evolution record
// Palette colour numbers of the evolution graphs.
inline constexpr int kColorNegro = 1, kColorBlanco = 2, kColorGrisM = 4, kColorVerdeM = 13, kColorCianoM = 16,
                     kColorAzulM = 19;
inline constexpr int kVentanasAG = 16;  // graph slots of a genetic-algorithm run
inline constexpr int kMaxVentanasFunciones = 11;

// VentanasFunciones: how many graph windows the frame opens and what each GA graph window shows
// (DefVentanasFunciones). The counts of the GA problem are kept for its result windows.
struct VentanasFunciones {
    std::int32_t NVENTF = 0;  // graph windows; 0 until DefVentanasFunciones
    std::array<std::int32_t, kVentanasAG> VentanasAG{
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};  // window 1..NVENTF, -1 none
    // Counts of the GA problem: property and geometry variables (a user problem: its design variables in
    // NVPAG), stress, slenderness and displacement restrictions (a user problem: its restrictions in NRTAG).
    std::int32_t NVPAG = 0, NVGAG = 0, NRTAG = 0, NREAG = 0, NRDAG = 0;
    // The size (pixels) each graph window was last drawn at and the size the panels were laid out for.
    std::array<std::array<std::int32_t, 2>, kMaxVentanasFunciones> tamano_ventana{};
    std::array<std::int32_t, 2> tamano_paneles{};
};
extern VentanasFunciones ventanas_funciones;
void reinicia_ventanas_funciones();

// What the frame hands to DIBFUNSG: its layout switch, the handles of its graph windows (one a window
// 1..NVENTF, -1 closed) and whether a run switch (automatic design, stress ratio, scaling, resizing,
// response surfaces) is on.
struct VentanasMarcoFunciones {
    std::int32_t ACTVFUN = 0;               // 1 while the layout holds graph windows
    std::span<const std::int32_t> IDVENTF;  // kit handles
    bool hay_ejecucion = false;             // one of the five run switches is 1
};

// EstadoEvolucion: the graph selection of the current label and the settings of the first recording
// after program start (registros_evolucion.cpp; read by the graphs).
struct EstadoEvolucion {
    std::int32_t VERFUN = 0, NUEVAIT = 0;                         // something to draw; a new row asked for
    std::int32_t VERVAR = 0, VERFOB = 0, VERRES = 0, VERSEN = 0;  // families to draw
    std::int32_t MEMVAR = 0, MEMFOB = 0, MEMRES = 0, MEMSEN = 0;  // letters seen since program start
    std::int32_t PRIMEV = 1;                                      // 1 until the first recording
    float ESCVPR = 1.0f;                                          // scale of the property variables
    store::Texto<6> ETIVPR;                                       // its label: "*10E+4" or blanks
    float ESCFOB = 1.0f, ESCVGE = 1.0f, ESCVGU = 1.0f;  // scales of objective, geometry, user variables
    float ESCRES = 1.0f, ESCSEN = 1.0f;                 // of restrictions and sensitivities
    char modo_sensibilidad = 'D';                       // the sensitivities are dF/dVDIS
    // Evolution graph and range chart switches of the variable graphs.
    std::int32_t VGU_evolucion = 1, VGU_rango = 1, VPR_evolucion = 1, VPR_rango = 0, VGE_evolucion = 1,
                 VGE_rango = 0;
    std::int32_t esbeltez_por_grupo = 1, esbeltez_resumen = 0, ajuste_tensiones = 0;
    std::int32_t nuevo_registro = 0;  // 1 while the call recorded a new row
};
extern EstadoEvolucion estado_evolucion;
void reinicia_estado_evolucion();

// The range and redraw state of one evolution graph.
struct RangoGrafica {
    float inferior = 0, superior = 0;  // ordinate bounds
    std::array<float, 4> ultimo{};     // range last drawn: x start, x end, y start, y end
    std::int32_t iniciado = 0;         // range charts: bounds set
};
// The graphs that keep a range.
enum class Grafica : int {
    vpr,
    vge,
    vgu,
    vpr_rango,
    vge_rango,
    vgu_rango,
    fob,
    rtp,
    rep,
    resd,
    reseg,
    resgu,
    sfo,
    sfo_barras,
    ser,
    leyenda_variables,
    leyenda_restricciones,
    numero
};
// RangosEvolucion: the end of the iteration axis and each graph's ranges (zero at program start).
struct RangosEvolucion {
    std::int32_t fin_iteraciones = 0;  // end of the iteration axis
    std::array<RangoGrafica, static_cast<std::size_t>(Grafica::numero)> grafica{};
    std::int32_t nsen = 0;             // derivatives whose range is tracked
    std::int32_t restriccion_ser = 0;  // restriction chosen by REP_SER
};
extern RangosEvolucion rangos_evolucion;
void reinicia_rangos_evolucion();
[[nodiscard]] inline RangoGrafica& rango(Grafica g) {
    return rangos_evolucion.grafica[static_cast<std::size_t>(g)];
}

// Store arrays of the evolution records (design prefix; R real, E integer).
inline constexpr store::Nombre kEvObjetivo{"EVFOBJ"};         // R 100 x 1: objective
inline constexpr store::Nombre kEvVariables{"EVVARS"};        // R 100 x nv: design variables
inline constexpr store::Nombre kEvSensibilidades{"EVDFOB"};   // R 100 x nv: objective derivatives
inline constexpr store::Nombre kEvRestricciones{"EVREST"};    // R 100 x NCOLEV: stress and slenderness
                                                              // restrictions and their summary columns
inline constexpr store::Nombre kEvUsuario{"EVRESGU"};         // R 100 x NRGU: user restrictions
inline constexpr store::Nombre kEvDesplazamientos{"EVRESD"};  // R 100 x NRD: displacement restrictions
inline constexpr store::Nombre kEvEstabilidad{"EVRESEG"};     // R 100 x NREG: global-stability restrictions
inline constexpr store::Nombre kEvTensionesGrupo{"EV_RTP"};   // R 100 x groups: least stress restriction
inline constexpr store::Nombre kEvEsbeltezGrupo{"EV_REP"};    // R 100 x groups: least slenderness one
inline constexpr store::Nombre kListaIteraciones{"LITER"};    // E 100: point list k -> k
inline constexpr store::Nombre kListaFunciones{"LIFUN"};      // E NCOLEV: functions of a graph
inline constexpr store::Nombre kValoresBarras{"VALFUN"};      // R 1 x NCOLEV: bars of REP_SER
inline constexpr store::Nombre kRangoVariables{"LIVARS"};     // R nv x 6: lower, upper bound, least and
                                                              // largest value reached, current (twice)

// The sizes MFUNS reads and hands to the graphs.
struct CuentasEvolucion {
    bool toef = true;              // a finite-element design problem (IDPU "TOEF")
    int nv = 0, nvo = 0, ndr = 0;  // design variables, optimiser variables, rows of DRES
    int NREST = 0, NVP = 0, NPG = 0, NRD = 0, NREG = 0, NRGU = 0;
    int grupos = 0;   // property sets ("TOEF") or nv
    int NCOLEV = 0;   // column capacity
    int IREGRES = 0;  // 1: EVREST exists
    double VMAXRC = 1.0;
};

// --- ventanas_funciones.cpp ---
// DefVentanasFunciones = DEFine las VENTANAS de FUNCIONES: NVENTF (and VentanasAG) for "ISO ", "PMNL",
// "AG  ".
void DefVentanasFunciones(std::string_view modo);
// CoordVentanasFunciones = COORDenadas de las VENTANAS de FUNCIONES: the eight panels of a W x H area.
void CoordVentanasFunciones(int ancho, int alto);
// DIBFUNSG = DIBuja FUNcioneS Graficas: every graph window redrawn with the evolution graphs.
void DIBFUNSG(const VentanasMarcoFunciones& marco);

// --- registros_evolucion.cpp ---
// MFUNS = Monta las FUNcioneS: records the iteration of the label REFU and draws (once per window).
void MFUNS();
// ORG_FUNS = ORGaniza las FUNcioneS: the first-recording settings and the selection from REFU.
void ORG_FUNS();
// AEV_FUNS = Añade la EVolución de las FUNcioneS: row k of every record from the design arrays.
void AEV_FUNS(int k, const CuentasEvolucion& c);
// lee_cuentas_evolucion: the sizes of step 1 of MFUNS; 1 after ERRIRR("MFUNS").
[[nodiscard]] int lee_cuentas_evolucion(CuentasEvolucion& c);
// lee_cuenta: a named integer scalar of the store (a count); false when absent or unreadable.
[[nodiscard]] bool lee_cuenta(std::string_view nombre, int& valor);
// recorta_restriccion: a restriction value as a record keeps it (single precision, -1..1).
[[nodiscard]] float recorta_restriccion(double r);

// --- graficas_evolucion.cpp ---
// ERG_FUNS = Representa las Graficas de las FUNcioneS: the selected graphs of row n into the panels.
void ERG_FUNS(int n, const CuentasEvolucion& c, std::string_view seleccion_usuario);
// rango_valores: the ordinate range of a value graph widened to scaled values (first: set anew).
void rango_valores(RangoGrafica& r, std::span<const double> valores, float escala, bool primero);
// marca_redibujo: 1 when the range differs from the one last drawn (which it becomes).
[[nodiscard]] int marca_redibujo(RangoGrafica& r, const std::array<float, 4>& rango);
// REP_FOB, REP_VPR, REP_VGE, REP_VGU, REP_SFO: objective, property, geometry and user variables,
// objective sensitivities.
void REP_FOB(int n, float escala, int panel);
void REP_VPR(int n, const CuentasEvolucion& c, int marcador, int panel1, int panel2);
void REP_VGE(int n, const CuentasEvolucion& c, int marcador, int panel1, int panel2);
void REP_VGU(int n, const CuentasEvolucion& c, int marcador, int panel1, int panel2);
void REP_SFO(int n, const CuentasEvolucion& c, int panel1, int panel2);
// leyenda_funciones: the legend of a graph's curves in a panel: one entry a function, a short line in the
// function's colour (its cycle entry) and its name, the prefix and its number; redrawn only when the
// numbers changed or the panel was cleared (the legend's range last drawn forgotten).
void leyenda_funciones(int panel, Grafica grafica, std::string_view prefijo,
                       const std::vector<std::int32_t>& numeros);
// restricciones_usuario_mostradas: the user restrictions the restriction graph draws for the selection
// word ("RMV": the smallest current one, the first of equals; "Todas": all; any other: none).
[[nodiscard]] std::vector<std::int32_t> restricciones_usuario_mostradas(std::string_view seleccion, int NRGU);
// dibuja_evolucion: a graph of functions over the points of a list (LIFUN takes the functions).
void dibuja_evolucion(std::string_view tabla, std::string_view disposicion,
                      const std::vector<std::int32_t>& funciones, const std::vector<std::int32_t>& puntos,
                      int panel, float escala, int redibuja);
// iteraciones: the points 1..min(n, 100) of an evolution graph (LITER entry n set to n).
[[nodiscard]] std::vector<std::int32_t> iteraciones(int n);
// secuencia: desde, desde + 1, ... (n numbers).
[[nodiscard]] std::vector<std::int32_t> secuencia(int desde, int n);
// textos_grafica: title and axis titles in the language of IDIOMA (1 Spanish, 2 English, else none).
void textos_grafica(std::string_view titulo_es, std::string_view titulo_en, std::string_view x_es,
                    std::string_view x_en, std::string_view y_es, std::string_view y_en);
// textos_evolucion: textos_grafica of a graph over the iterations; past the records' 100 rows the
// abscissa says that only the first 100 iterations are drawn, of how many.
void textos_evolucion(std::string_view titulo_es, std::string_view titulo_en, std::string_view x_en,
                      std::string_view y_es, std::string_view y_en);

// --- graficas_restricciones.cpp ---
struct TituloGrafica {
    std::string_view es, en;  // Spanish and English
};
// titulo_tensiones, titulo_esbeltez: the titles of the stress graph (by the kind of restriction 1 and,
// for "PAND", its buckling method) and of the slenderness graph (by its kind); outside their tables the
// generic "Rests." / "Const.".
[[nodiscard]] TituloGrafica titulo_tensiones(std::string_view clase, std::string_view metodo);
[[nodiscard]] TituloGrafica titulo_esbeltez(std::string_view clase);
// REP_RET, REP_REE, REP_RED, REP_REEG, REP_REGU: the restriction graphs (fixed range -1.01..1.01).
void REP_RET(int n, const CuentasEvolucion& c, int panel);
void REP_REE(int n, const CuentasEvolucion& c, int panel);
void REP_RED(int n, const CuentasEvolucion& c, int panel);
void REP_REEG(int n, const CuentasEvolucion& c, int panel);
void REP_REGU(int n, const CuentasEvolucion& c, std::string_view seleccion, int panel);
// REP_SER = REPresenta Sensibilidades de una Restricción: bars of the sensitivities of the most
// critical positioned restriction among restrictions 1..nres; DG (filas_dg rows) holds them by optimiser
// variable, DRES (filas_dres rows) by design variable, one row a restriction, column-major.
void REP_SER(std::span<const double> REST, int nres, std::span<const double> DG, int filas_dg,
             std::span<const double> DRES, int filas_dres, int nvd, int nvo, float escala, int panel);

// ===================================================================================================
// The interactive graphs window "Gráficos" and the surfaces of the genetic algorithm's graph files
// (graficos_interactivos.cpp, superficies.cpp).
//
// - Graph files (text, free format: items separated by blanks or commas, texts in apostrophes or
//   quotation marks; every record is one line, items beyond those read are ignored, trailing blank
//   lines are skipped):
//     FvOpt file (a sweep's results):  n nrep 2 'x label' 'y label' 'title'       (n: records planned)
//                                      i r k x y FVOpt NIterDV FPMedia MedFVOpt [seed]   (one a run)
//     datosxyz.grf (one run's trace):  G P V                       (generations, population, variables)
//                                      k VD(1) .. VD(V) F          (generation by generation)
//   A file whose records end inside a generation, that holds more records than its header allows, or
//   none at all, is reported and nothing is drawn; a run stopped after whole generations draws those.
// - Surfaces: DibSuperficie draws scattered points (x, y, z) gridded onto gx x gy nodes, as a 3-D
//   surface coloured at 30 contour levels (MODO3D 1) or a filled contour map (MODO3D 0), with the
//   kit's presentation graphics into the current window.
//       level k = zmin + k (zmax - zmin) / 31, k = 1..30;  colour set s = 1..31 (palette entries)

// ParamsGraficos: the settings the window's commands change (IniGraficos at start-up; never reset by a
// model load). Reals single precision; the ranges keep their last values.
struct ParamsGraficos {
    std::int32_t IVARX = 1, IVARY = 2;          // design variables of the GA surfaces over two variables
    float GVPX = 0.0f, GVPY = 0.0f;             // interpolation degree in x and y (>= 0)
    float FACZ = 1.0f;                          // factor of every z before plotting
    std::int32_t MODO3D = 1;                    // 1 3-D surface, 0 filled contour map
    std::int32_t FILX = 0, FILY = 0, FILZ = 0;  // value filters on (bounds included)
    float FILXMIN = 0.0f, FILXMAX = 0.0f, FILYMIN = 0.0f, FILYMAX = 0.0f, FILZMIN = 0.0f, FILZMAX = 0.0f;
    std::int32_t FILMINZ = 0, FILMAXZ = 0;      // coincident points keep the least (largest) z
    std::int32_t ESCX = 0, ESCY = 0, ESCZ = 0;  // fixed axis ranges
    float ESCXMIN = 0.0f, ESCXMAX = 0.0f, ESCYMIN = 0.0f, ESCYMAX = 0.0f, ESCZMIN = 0.0f, ESCZMAX = 0.0f;
    float ANGROT = 90.0f;             // rotation of the 3-D view, degrees
    float ANGELE = 22.5f;             // elevation of the 3-D view, degrees
    std::int32_t panel_grafico = -1;  // the window's graph pane (-1: the window is closed)
    store::Texto<80> orden;           // the command line just read
    store::Texto<900> salida;         // the output text repeated after every command ("ayuda"; "b" blanks it)
};
extern ParamsGraficos params_graficos;

// VentanaGraficos: the "Gráficos" window while it is open, and its items from one opening to the next.
struct VentanaGraficos {
    std::int32_t ventana = -1;         // the child window (-1: closed)
    std::int32_t panel_orden = -1;     // the command editor's pane
    std::int32_t panel_dialogo = -1;   // the pane of dialog 116
    std::int32_t item_actual = 40324;  // the graph item "a" and "Actualizar" redraw
    std::int32_t ultimo_item = 40324;  // the item last read from the tree (redraws of the pane)
    std::int32_t posicion = 1;         // where the next answer goes in the editor's text
};
extern VentanaGraficos ventana_graficos;

// What the surfaces need of the frame (filled by the frame at start-up; tests put stand-ins here).
struct ServiciosSuperficies {
    // The frame's file selection of a kind ("GRAF"): sets IESTADO 0 chosen (archivo the path), 1 failed,
    // 2 cancelled.
    std::function<void(std::string_view tipo, store::Texto<256>& archivo)> SeleccionArchivo;
    // The surface window, opened and marked as showing the sweep surfaces when it is not; its handle.
    std::function<int()> VentanaSuperficie;
    // The frame's handling of a redraw, resize or close of its other windows while the graphs window's
    // loop runs (empty: a close request closes the window, nothing else is done).
    std::function<void(const kit::Mensaje& mensaje, int tipo)> TrataMensajeVentanasHijas;
};
extern ServiciosSuperficies servicios_superficies;

void reinicia_graficos_interactivos();  // tests: ParamsGraficos as IniGraficos leaves it, window closed

// The window's resources: dialog 116 (tree view 1355 of the graph items, buttons 1353, 1354) and the
// tree's items, a menu table registered under kMenuArbolGraficos.
inline constexpr int kDialogoGraficos = 116;
inline constexpr int kArbolGraficos = 1355;
inline constexpr int kBotonActualizar = 1353;
inline constexpr int kBotonSalir = 1354;
inline constexpr int kMenuArbolGraficos = 30016;
inline constexpr int kItemFVOpt = 40324;    // "Valores óptimos"
inline constexpr int kItemSelFich = 40316;  // "Seleccionar archivo de datos"

// Messages of the window and the surfaces.
inline constexpr std::string_view kComandoDesconocido = "Comando desconocido";
inline constexpr std::string_view kPromptGraficos = "Comando: ";
inline constexpr std::string_view kErrorSeleccionFvOpt = "Error al seleccionar archivo FvOpt";
// A message of the graph files is shown in lines: its first (for kGrfLinea: the text, the line number
// and kGrfDelArchivo), the file name, and for kGrfLinea the reason (kGrfCabecera ... kGrfGeneracion).
inline constexpr std::string_view kGrfNoExiste = "No existe el archivo de datos gráficos:";
inline constexpr std::string_view kGrfLinea = "Error en la línea ";
inline constexpr std::string_view kGrfDelArchivo = " del archivo de datos gráficos:";
inline constexpr std::string_view kGrfSinRegistros = "No hay registros en el archivo de datos gráficos:";
inline constexpr std::string_view kGrfCabecera = "cabecera incompleta o no numérica";
inline constexpr std::string_view kGrfCuentas = "cuentas de la cabecera no válidas";
inline constexpr std::string_view kGrfRegistro = "registro incompleto o no numérico";
inline constexpr std::string_view kGrfDeMas = "hay más registros de los que anuncia la cabecera";
inline constexpr std::string_view kGrfGeneracion = "el archivo acaba dentro de una generación";
inline constexpr std::string_view kSinPuntos =
    "Ningún punto pasa los filtros en la superficie:";  // + title line

// --- graficos_interactivos.cpp ---
// IniGraficos = INIcializa GRAFICOS: the settings of ParamsGraficos (switches 0, the table's values).
void IniGraficos();
// AyudaGraficos = AYUDA de GRAFICOS: the help text into ParamsGraficos.salida.
void AyudaGraficos();
// OrdenGraficos = ORDEN de GRAFICOS: one settings command (lower case, trimmed), decoded by DECLIN.
// Returns 0 recognised (settings changed); 1 unknown, wrong field count or a negative width.
[[nodiscard]] int OrdenGraficos(std::string_view orden);
// ComandoGraficos = COMANDO de GRAFICOS: draws the graph of a tree item into the graph pane.
void ComandoGraficos(int item);
// GraficosInteractivos = GRAFICOS INTERACTIVOS: the "Gráficos" window with its own message loop.
void GraficosInteractivos();

// --- superficies.cpp ---
struct RegistroFvOpt {
    float x = 0, y = 0, FVOpt = 0;
    std::int32_t NIterDV = 0;
    float FPMedia = 0, MedFVOpt = 0;
};
struct ArchivoFvOpt {
    std::string etiqueta_x, etiqueta_y, titulo;  // up to 32, 32 and 100 characters
    std::vector<RegistroFvOpt> registros;
};
struct ArchivoXYZ {
    std::int32_t G = 0, P = 0, V = 0;  // the header's generations, population and variables
    std::int32_t generaciones = 0;     // whole generations read (G, or fewer for a stopped run)
    std::vector<float> VD;             // V values a record, record after record
    std::vector<float> F;              // penalty value of each record
};
// LeeFvOpt, LeeDatosXYZ: a whole graph file; 0 read, 1 after an ATENCION message naming the file (and
// the line), the output then unspecified.
[[nodiscard]] int LeeFvOpt(std::string_view ruta, ArchivoFvOpt& archivo);
[[nodiscard]] int LeeDatosXYZ(std::string_view ruta, ArchivoXYZ& archivo);
// SupParametricas = SUPerficies PARAMETRICAS: "SelFich", "Todo", "FVOpt", "NIterDV", "FPMedia" or
// "MedFVOpt" from the FvOpt file NFGRF, in the surface window; a name ending "_NoV" draws into the
// current window instead.
void SupParametricas(std::string_view modo);
// SupAjustePenalizacionAG = SUPerficies de AJUSTE y PENALIZACION del AG: "SPXY", "SAXY", "SPGP",
// "SAGP" or "Todo" from DIRRES/datosxyz.grf, variables ivx and ivy (limited to 1..V), current window.
void SupAjustePenalizacionAG(std::string_view nombre, int ivx, int ivy);
// DibSuperficie = DIBuja una SUPERFICIE: n scattered points; z is multiplied by FACZ in place, zmin
// and zmax may change (rounding, fixed scale).
void DibSuperficie(int n, std::span<const float> x, std::span<const float> y, std::span<float> z,
                   std::string_view titulo, std::string_view etiqueta_x, std::string_view etiqueta_y,
                   std::string_view etiqueta_z, float& zmin, float& zmax);

}  // namespace graphs
