// view3d/ajustes_dibujo.h: the drawing settings of the model window (block AjustesDibujo): what is
// shown and how, the sizes of symbols and texts, the default colours and fonts of the drawn categories;
// and the user scales of the load, force and diagram drawings (block EscalasDibujo). Included through
// view3d/view3d.h.
//
// Conventions
// - Flags are 32-bit integers, 0 off and anything else on; reals are 32-bit unless declared double;
//   texts are blank padded. Colour fields hold colour numbers of the palette (paletas.h).
// - The member initialisers are the defaults that IniAjustesDibujo stores, except the colour fields,
//   which start at 0 (no colour) and take their numbers from the palette in IniAjustesDibujo, and the
//   result-selection fields, which start at 0 and take their values when a model is prepared for
//   display (3, -, -, 1, 1, 0.0); IniAjustesDibujo leaves the result selection as it is.
// - Text heights are fractions of the window height; symbol sizes are multiplied by the view's length
//   unit; TamanoModelo is the length unit of every load, force and diagram scale.
// - The frame changes the fields through its menu commands and dialogs; the drawing routines read them.
// - Names of the display routines and the fields here: NombreVista VistaActual, FactorZoom FactorEncuadre,
//   TAMMOD DimensionModelo, TAMMED TamanoModelo, CompProp IndicePropiedad, CompMate IndiceMaterial,
//   CompDesp/CompFunu/CompReac/CompEsfu/CompTens Componente..., FactorAmpl FactorDeformada,
//   LeyendaColores VerRangoColores, NClasesColor NumeroColoresRango, OrdenClases ModoColor,
//   PaletaGrises RangoGrises, Degradado ColoresSuavizados, TipoNudos ModoNudos, ColorElemento
//   ColorElementos.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "store/texto.h"

namespace view3d {

inline constexpr int kMaxLimitesClases = 80;  // room for the limits of a colour range
inline constexpr int kMagnitudesRango = 11;   // quantities that remember a range (RangoUniforme)

// The model box: extremes, centre and sides of the display points (doubles, model length units).
struct CajaModelo {
    double XMIN = 0.0, XMAX = 0.0, YMIN = 0.0, YMAX = 0.0, ZMIN = 0.0, ZMAX = 0.0;
    double XCEN = 0.0, YCEN = 0.0, ZCEN = 0.0;     // (minimum + maximum) x 0.5
    double LADOX = 0.0, LADOY = 0.0, LADOZ = 0.0;  // maximum - minimum
    double LADMAX = 0.0;                           // the largest side
};

struct AjustesDibujo {
    // View and projection
    store::Texto<16> VistaActual{"Vista???"};   // current named view ("VistaXY", "VistaXYN", "VistaXZ",
                                                //   "VistaXZN", "VistaYZ", "VistaYZN", "VistaXYZ1".."4")
    store::Texto<16> VistaInicial{"Vista???"};  // the view "Vista &inicial modelo" (40058) restores
    std::array<std::int32_t, 6> MarcasVista{};  // switches the view placement sets per named view
    std::int32_t Ortogonal = 1;                 // 1 orthographic projection, 0 perspective (40160, 40099)
    double DimensionModelo = 0.0;               // "TAMMOD": largest side of the model box
    double TamanoModelo = 0.0;                  // "TAMMED": mean side of the model box, (X + Y + Z) / 3
    double FactorEncuadre = 1.5;                // "FactorZoom": the projection frames this many times the
                                                //   framed area (1.5)
    double FactorEncuadreInicial = 1.5;         // copied back by 40058 and "Limpiar modelo" (4025)
    store::Texto<4> EjeVertical{"????"};        // up axis of the named views: "EjeX", "EjeY", "EjeZ";
                                                //   "????" lets VistasPredefinidas choose it
    double AnchoEncuadre = 0.0;                 // width of the framed area, model length units
    double AltoEncuadre = 0.0;                  // height of the framed area
    double TamEncuadre = 0.0;                   // the larger of the two
    float LongPorPixel = 0.0f;                  // model length of one pixel (the drawing driver sets it)
    // What is shown
    store::Texto<4> MagnitudModelo{"GEOM"};  // quantity of the model drawing: "GEOM", "CARG", a result
                                             //   (the frame copies SeleccionRaton.MagMostrada here)
    std::int32_t IndicePropiedad = 0;        // "CompProp": column of PROE shown for "PROP", 1..22 (1 A,
                                             //   2 Ay, 3 Az, 4 Ix, 5 Iy, 6 Iz, ...)
    std::int32_t IndiceMaterial = 0;         // "CompMate": column of PROM shown for "MATE", 1..8 (1 E, 2 G,
                                             //   3 Nu, 4 Rho, 5 Alfa, 6 SigP, ...)
    std::int32_t CasoMostrado = 0;           // load case of loads, reactions, forces and diagrams
    std::int32_t CasoEsfuerzos = 0;          // force case of the diagrams dialog
    std::int32_t CasoTensiones = 0;          // stress case of the diagrams dialog
    std::int32_t VerCargas = 0;              // loads drawn (40300)
    std::int32_t ValoresCargas = 0;          // the value of each load written beside it (40336)
    std::int32_t ValoresDiagramas = 0;       // values written on diagrams, reactions and nodal forces (40336)
    std::int32_t EstiloSolido = 0;           // diagram style "DiagramasSolidos" (40297)
    std::int32_t EstiloLineal = 0;           // diagram style "DiagramasLineales" (40299)
    std::int32_t EstiloGraduado = 0;         // diagram style "LineasGraduadas" (40263)
    std::int32_t MallaPuntos = 0;            // 2-D grid of points drawn (40023)
    std::int32_t MallaPuntosAjustada = 0;    // 1 once the model drawing adjusted the grid
    std::int32_t VerApoyos = 0;              // restraints (supports) drawn (40125)
    std::int32_t ApoyosSegunTipo = 1;        // supports drawn with the symbols of the structure type
    std::int32_t EjesGlobales = 0;           // global axes of the model drawn (40245)
    std::int32_t EjesLocales = 0;            // local axes of the elements drawn (40252)
    std::int32_t VerMalla = 0;               // finite-element mesh drawn (40141)
    std::int32_t MallaImplosionada = 0;      // mesh elements shrunk towards their centres (40332)
    float FactorImplosion = 0.1f;            // shrink factor of the imploded mesh
    std::int32_t DialogoDeformada = 0;       // 1 while the deformed-shape dialog (40116) is open
    std::int32_t NumerarNudos = 0;           // node numbers written (4005; clears EtiquetarNudos)
    std::int32_t NumerarElementos = 0;       // element numbers written (bar models' item 4003)
    std::int32_t NumerarElementos2 = 0;      // companion of NumerarElementos (plane elements' item 4006),
                                             //   cleared by "Limpiar modelo"
    std::int32_t EtiquetarNudos = 0;         // node labels written (4010; clears NumerarNudos)
    std::int32_t EtiquetarElementos = 0;     // element labels written (bar models' item 4009)
    std::int32_t EtiquetarElementos2 = 0;    // companion of EtiquetarElementos (4011 sets both)
    std::int32_t SolidoConBordes = 0;        // solid drawn with its edges (40237 sets, 40209 and 40163 clear)
    std::int32_t VerRangoColores = 0;   // colour-range legend shown (40250; an analysis and the loads set it)
    float TamanoPerfiles = 1.0f;        // size factor of solid profiles, arrows and symbols (>= 0.01)
    std::int32_t MarcaRedibujo = 0;     // set by the key handler and the redraw, cleared by the frame
    std::int32_t FondoColor = 1;        // 1 the model window keeps its own backgrounds; 0 "Fondo blanco"
    std::int32_t FondoColorPrevio = 1;  // FondoColor saved by "Fondo blanco" (40260)
    std::int32_t PunteroMuestra = 0;    // showing by pointer (40290)
    std::int32_t PunteroSelecciona = 0;    // selecting by pointer (40290, with PunteroMuestra)
    std::int32_t Nudos3D = 0;              // nodes drawn as 3-D symbols (4027)
    std::int32_t Nudos3DPrevio = 0;        // copy kept by the drawing-attributes dialog for "Cancelar"
    std::int32_t NoDeformada = 0;          // undeformed structure drawn with the deformed one (40123)
    std::int32_t NumeroColoresRango = 75;  // colours of the range palette; the range uses this - 2
    std::int32_t RangoGrises = 0;          // grey levels instead of colours in the range (40328)
    std::int32_t ColoresSuavizados = 0;    // smoothed colours (40331)
    std::array<store::Texto<200>, 10> LineasTitulo{};  // title and legend lines of the model window
    // Result selection (not restored by IniAjustesDibujo)
    std::int32_t ComponenteDesplazamientos = 0;  // "DESP": 0 the translation's length, 1..6 DX DY DZ GX GY GZ
    std::int32_t ComponenteFuerzasNudos = 0;     // "FUNU": 1..6 FX .. MZ (40314)
    std::int32_t ComponenteReacciones = 0;       // "REAC": 1..6 (40313)
    std::int32_t ComponenteEsfuerzos = 0;        // "ESFU": 1 N, 2 Vy, 3 Vz, 4 T, 5 My, 6 Mz
    std::int32_t ComponenteTensiones = 0;        // "TENS": bars 1..6, plane elements 1..10
    float FactorDeformada = 0.0f;                // "FactorAmpl": points drawn at coordinates + factor x
                                                 //   displacement (0 the undeformed shape)
    // Shown results, colour range and display model (restored by IniAjustesDibujo; a model load sets the
    // results part again, see PreparaModelo)
    float FactorEsfuerzos = 0.0f;  // multiplier of the shown element forces (1.0 after a load)
    float FactorTensiones = 0.0f;  // multiplier of the shown element stresses (1.0 after a load)
    store::Texto<4> TipoRango;     // "AUTO": the colour range follows the shown values
    std::int32_t TensCentro = 0;   // plane-element stresses shown: the centre value everywhere,
    std::int32_t TensGauss = 0;    //   the four Gauss-point values, the averages at the nodes
    std::int32_t TensNudos = 1;    //   (TN) then the centre, or the element's own node values
    std::int32_t TensNodales = 0;  //   then the centre; the first switch on counts
    // Colour range ("RangoColores"; NumeroColoresRango is its n, ModoColor its sense). The limits
    // L(1)..L(n - 2) ascending; class k of ColorClase(k), k = 0..n - 1.
    std::array<float, kMaxLimitesClases> LimitesClases{};          // L(k) at index k - 1
    std::array<float, kMaxLimitesClases> LimitesClasesCopia{};     // the copy every RangoUniforme makes
    float TolRango = 0.0f;                                         // tolerance t of the range
    std::int32_t RangoUnico = 0;                                   // 1: every value takes class 1
    std::array<std::int32_t, kMaxLimitesClases + 2> ColorClase{};  // palette colour of class k at index k
    std::array<double, kMagnitudesRango> MaxRango{};  // last maximum of a range per quantity index - 1
    std::array<double, kMagnitudesRango> MinRango{};  // last minimum
    std::int32_t PrimerValorNudos = 0;                // the next value of the node range is its first
    std::int32_t PrimerValorElems = 0;                // the next value of the element range is its first
    // Build of the display model (modelo_dibujo.h)
    std::int32_t FiltroMaterial = 0;   // show only the elements of this material (0: no filter)
    std::int32_t FiltroPropiedad = 0;  // ... of this property set
    std::int32_t FiltroGrupo = 0;      // ... of this group
    std::int32_t ColPunto = 0;         // colour of free points when the quantity does not colour them
    std::int32_t ColLinea = 0;         // colour of lines when the quantity does not colour by value
    std::int32_t ColPoligono = 0;      // colour of polygons likewise
    std::int32_t TipoLinea = 1;        // line type given to ordinary display lines (ITLI)
    std::int32_t NPUN = 0;             // display points
    std::int32_t NLIN = 0;             // display lines
    std::int32_t NPOL = 0;             // display polygons
    std::int32_t NIPO = 0;             // entries used of the vertex list IPOL
    CajaModelo Caja;                   // the model box (MCajaCentro); LADMAX is also DimensionModelo
    // Sizes
    std::int32_t TamanoTextos = 12;            // text size of the drawing-attributes dialog (168, 1427)
    std::int32_t TamanoTextosReferencia = 12;  // the text size at which the heights below are the defaults
    std::int32_t TextosTrueType = 0;           // 1: texts drawn with polygon glyphs ("Textos True Type")
    float AlturaTexto1 = 0.015f;               // restraint and axis labels
    float AlturaTexto2 = 0.015f;               // node and element numbers
    float AlturaTexto3 = 0.015f;               // node and element numbers, second default
    float AlturaValoresCargas = 0.015f;        // load values
    float AlturaValoresDiagramas = 0.015f;     // diagram, reaction and nodal-force values
    float ParametroTexto = -1.0f;              // text parameter of the drawn categories
    float TamanoPuntos = 1.5f;                 // point symbols
    float RadioFlechaNudos = 1.5f;          // arrows of nodal loads, weight, thermal loads, reactions, forces
    float RadioFlechaElementos = 1.5f;      // arrows of element loads
    float GrosorElementos = 1.4f;           // element lines (times TamanoPerfiles) and axes beside diagrams
    float GrosorNoDeformada = 1.4f;         // lines of the undeformed structure (times TamanoPerfiles)
    float GrosorResaltado = 1.75f;          // lines of selected or shown elements (times TamanoPerfiles)
    float GrosorLinea3 = 1.75f;             // element highlight
    float GrosorContorno = 0.42f;           // outlines of contour polygons
    float GrosorDiagrama = 2.8f;            // base line width of diagrams
    float TamanoLeyenda = 0.055f;           // colour-range legend
    std::int32_t TipoLineaNoDeformada = 2;  // line kind of the undeformed structure
    // Default fonts and colours of the drawn categories (colours: palette numbers, set by IniAjustesDibujo)
    std::int32_t ColorTextoLeyenda = 0;   // NEGRO: legend font
    std::int32_t ColorCategoria1 = 0;     // ROJO-M: default colour of the categories
    std::int32_t ColorCategoria2 = 0;     // ROJO-M: second default colour
    std::int32_t ColorPuntos = 0;         // AZUL-B: point symbols
    std::int32_t ColorLineas1 = 0;        // AZUL-B: lines of the model drawing
    std::int32_t ColorResaltado = 0;      // AZUL-B: lines of selected elements
    std::int32_t ColorNumeros = 0;        // GRIS-O: node and element numbers
    std::int32_t ColorFuente1 = 0;        // GRIS-O: restraint labels
    std::int32_t ColorFuente2 = 0;        // GRIS-O: title lines
    std::int32_t FuenteNumeros = 3;       // font of numbers and restraint labels: face 1..4, > 4 face/10 bold
    std::int32_t FuenteValores = 3;       // font of diagram, reaction and force values
    std::int32_t FuenteLeyenda = 3;       // font of the legend
    std::int32_t ColorRojo1 = 0;          // ROJO-B: model drawing
    std::int32_t ColorRojo2 = 0;          // ROJO-B: model drawing and a highlighted element
    std::int32_t ColorVerde = 0;          // VERDE-O: polygon outlines
    std::int32_t ColorAzul1 = 0;          // AZUL-M: default colour of the categories
    std::int32_t ColorAzul2 = 0;          // AZUL-M: second default colour
    std::int32_t ColorValoresCargas = 0;  // AZUL-O: load values
    std::int32_t ColorValoresDiagramas = 0;  // AZUL-O: diagram, reaction and force values
    // MAGEN-M: the load, reaction and nodal-force symbols; a colour outside the ramps of the colour
    // ranges, so that no symbol reads as a class of the legend and none is lost among the elements
    std::int32_t ColorCargas = 0;
    std::int32_t ColorElementos = 0;      // Elemento: element lines and element axes beside diagrams
    std::int32_t ColorElementos2 = 0;     // Elemento
    std::int32_t ColorNoDeformada = 0;    // Elemento: undeformed structure (NEGRO under "Fondo blanco")
    std::int32_t ModoColor = 1;           // order of the range classes, 1 or 2
    std::int32_t TipoLineaElementos = 1;  // line kind of the element lines
    std::int32_t TipoLineaResaltado = 1;  // line kind of the lines of selected elements
    std::int32_t Modo4 = 1;               // mode of the element highlight
    std::int32_t Modo5 = 1, Modo6 = 1, Modo7 = 1;        // modes of the display-model builder
    std::int32_t Opcion1 = 0, Opcion2 = 0, Opcion3 = 0;  // options of the model drawing
    std::int32_t ModoNudos = 2;     // "TipoNudos": node kind k of the point type codes, 0, 2 or 3, set by
                                    //   the display-model builder
    std::int32_t ModoProblema = 2;  // 1 for the special-problem drawings
    std::int32_t FuenteEnUso = 0;   // 1 while a font of the text routines is current
    std::int32_t TipoTexto = -2;    // text kind selector of the text routines
    std::int32_t Conmutador1 = 0, Conmutador2 = 1, Conmutador3 = 0, Conmutador4 = 0;  // model drawing
};
extern AjustesDibujo ajustes_dibujo;

// The user scales of the drawings, kept beside the settings (IniAjustesDibujo does not touch them).
struct EscalasDibujo {
    float EscalaCargas = 1.0f;            // loads; reset with the model (IniEscalaCargas)
    float EscalaCargasInicial = 1.0f;     // restored by 40318
    float EscalaDiagramas = 1.0f;         // diagrams; reset with the results (IniEscalaDiagramas)
    float EscalaDiagramasInicial = 1.0f;  // restored by 40318
    float EscalaFuerzas = 1.0f;           // reactions and nodal forces; never reset
    float EscalaFuerzasInicial = 1.0f;    // restored by 40318
};
extern EscalasDibujo escalas_dibujo;

inline constexpr float kAlturaTextoReferencia = 0.015f;  // text height at the reference text size

// --- ajustes_dibujo.cpp ---
// IniAjustesDibujo = INIcializa los AJUSTES de DIBUJO: every default, colours from the palette's numbers.
void IniAjustesDibujo();
// TamanoFlechas = TAMAÑO de las FLECHAS: the five text heights from the dialog's text size.
void TamanoFlechas(int tamano);
// IniEscalaCargas = INIcializa la ESCALA de CARGAS: EscalaCargas and its initial value 1.0.
void IniEscalaCargas();
// IniEscalaDiagramas = INIcializa la ESCALA de DIAGRAMAS: EscalaDiagramas and its initial value 1.0.
void IniEscalaDiagramas();
// caso_de_magnitud: the load case a quantity is shown for, so that its drawing, its values, its colour
// legend and the title's case agree: "ESFU" CasoEsfuerzos, "TENS" CasoTensiones, any other CasoMostrado.
[[nodiscard]] std::int32_t caso_de_magnitud(std::string_view magnitud);

}  // namespace view3d
