// optimisation/problem/internal.h: what the files of this folder share: the table of the named-scalar
// settings (store name, type code, block key, built-in value), their working values, the iteration words
// of the order lists, the data-check switches and the writer of the evolution file.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "input/rangos.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"

namespace problema {

// The lines of the model file that a shape design's refusals show (empty: not given): ID_MOD and TIPP_OPT
// of the problem-control block (LecParamsCP), the line that ended the design-variable section
// (edatosg_pk).
struct LineasForma {
    std::string id_mod, tipp_opt, fin_variables;
};
extern LineasForma lineas_forma;
// comprueba_forma (carga_optimizacion.cpp): whether the built-in shape model of a shape design (TIPP_OPT
// "DOF" with design coordinates) can be meshed for the problem, before its first design is: 0 yes, or no
// shape design; 1 after the refusal of each datum at fault with its line (IESTADO 1).
[[nodiscard]] int comprueba_forma();
// diseno_forma (carga_optimizacion.cpp): whether the problem is a shape design: TIPP_OPT begins with "DOF"
// and it has design coordinates (NCD >= 1).
[[nodiscard]] bool diseno_forma();

// One named-scalar setting.
struct Ajuste {
    store::Nombre nombre;          // store name
    std::string_view tipo;         // type code: "E", "D", "L", "A" or "A4"
    std::string_view clave;        // identifier in its configuration block
    double inicial = 0.0;          // built-in value of E, D and L (0 false, 1 true) settings
    std::string_view texto{};      // built-in value of A and A4 settings
    std::string_view condicion{};  // read from the block only when APRO holds this approximation
};

// The groups, each in the order of its block's look-ups. A logical setting is read from its block as a
// text of 2: "SI" gives true, anything else false.
inline constexpr std::array<Ajuste, 7> kAjustesSR{{
    {kCiclosSRInicio, "E", "NITSR0", 0.0},
    {kCiclosSRIteracion, "E", "NITSR1", 0.0},
    {kViolacionSR, "D", "MAXVSR", -1.0},
    {kExponenteTension, "D", "EXPRT", 0.75},
    {kExponenteEsbeltez, "D", "EXPRE", 0.75},
    {kExponenteDesplazamiento, "D", "EXPRD", 0.75},
    {kSRDiscreto, "L", "DISC", 0.0},
}};
inline constexpr std::array<Ajuste, 1> kAjustesMO{{{kMetodo, "A4", "METODO", 0.0, "DIEX"}}};
inline constexpr std::array<Ajuste, 9> kAjustesPM{{
    {kAlgoritmo, "A4", "ALGO", 0.0, "NLPQ"},
    {kTolerancia, "D", "ACC", 0.001},
    {kMaxEvaluaciones, "E", "MAXFUN", 10.0},
    {kMaxIteraciones, "E", "MAXIT", 40.0},
    {kModoAlgoritmo, "E", "MODO", 12.0},
    {kReduccionIteraciones, "E", "NRITR", 10.0},
    {kControlOscilaciones, "A4", "COOS", 0.0, "SI"},
    {kModoOscilaciones, "A4", "MCOOS", 0.0, "AUTO"},
    {kMaxOscilaciones, "E", "MAXOS", -1.0},
}};
inline constexpr std::array<Ajuste, 25> kAjustesAP{{
    {kAproximacion, "A", "APRO", 0.0, "SHA"},       {kPrecisionFuncion, "D", "ERRFUN", 0.0001},
    {kPrecisionVariables, "D", "ERRVAR", 0.0001},   {kMaxSubproblemas, "E", "MAXISU", 40.0},
    {kLimitesMovimiento, "A", "LIMOV", 0.0, "SI"},  {kFactorLimites, "D", "FACLV", 1.0},
    {kExponenteLimites, "D", "EXPLV", 1.0},         {kTipoLimites, "A", "TIPL", 0.0, "VMIN"},
    {kTipoLimites2, "A", "TIPL2", 0.0, "VMIN"},     {kImprimeLimites, "A", "IMPLV", 0.0, "NO"},
    {kImprimeVariaciones, "A", "IMPVV", 0.0, "NO"}, {kIncrementoValor, "D", "INCVAR", 0.1},
    {kIncrementoIntervalo, "D", "INCint", 0.1},     {kIncrementoValor2, "D", "INCVAR2", 0.1},
    {kIncrementoIntervalo2, "D", "INCint2", 0.1},   {kMovimientoInferior, "D", "MIN_INF", 0.0},
    {kMovimientoSuperior, "D", "MIN_SUP", 0.0},     {kEscaladoVariables, "A", "ESCV", 0.0, "NO"},
    {kViolacionEscalado, "D", "MAXVP", -0.3},       {kParametroGPA, "D", "P", 1.0, {}, "GPA"},
    {kParametroPMIN, "D", "PMIN", 0.0, {}, "GHA"},  {kParametroPMAX, "D", "PMAX", 2.0, {}, "GHA"},
    {kParametroMMA, "D", "T", 0.25, {}, "MMA"},     {kRestriccionMMA, "D", "ST", 0.75, {}, "MMA"},
    {kRelajacionMMA, "D", "RL", 0.75, {}, "MMA"},
}};
inline constexpr std::array<Ajuste, 3> kAjustesSD{{
    {kPerturbacionDiseno, "D", "EPSD", 1.0e-7},
    {kDerivadasDesplazamientos, "A4", "DDESP", 0.0, "NO"},
    {kDerivadasReacciones, "A4", "DREAC", 0.0, "NO"},
}};
inline constexpr std::array<Ajuste, 1> kAjustesSO{{{kPerturbacionOptimo, "D", "EPSO", 0.0}}};

// The valid range of every numeric setting of the groups above, by block key (EXPR_EG: the exponent of
// the stress-ratio block of the design data; VMAXRO to MAXDRI: the design problem's reduction block;
// SCBOU, FE_FO: its scaling block). Counts are bounded by what a run can do; accuracies, perturbations
// and exponents are positive; quantities whose meaning allows any sign take any finite value (SCBOU: 0
// stands for 1000, a negative value asks for the solver's factors). FE_FO divides the objective when not
// 0 (0: scaled by its own value): a negative factor would turn the minimisation into a
// maximisation. A value found outside its range is refused at its line.
inline constexpr double kSinLimite = 1e300;  // any finite real
inline constexpr double kCuentaMaxima = 100000.0;
inline constexpr double kMinimasPorPropiedad = 1000.0;  // NMINRP: obligatory restrictions kept per property
inline constexpr input::RangoAjuste kRangosAjustes[] = {
    {"NITSR0", 0, kCuentaMaxima},
    {"NITSR1", 0, kCuentaMaxima},
    {"MAXVSR", -kSinLimite, kSinLimite},
    {"EXPRT", 0, 100, true},
    {"EXPRE", 0, 100, true},
    {"EXPRD", 0, 100, true},
    {"EXPR_EG", 0, 100, true},
    {"ACC", 0, 1, true},
    {"MAXFUN", 1, kCuentaMaxima},
    {"MAXIT", 1, kCuentaMaxima},
    {"MODO", 0, 99},
    {"NRITR", 0, kCuentaMaxima},
    {"MAXOS", -1, kCuentaMaxima},
    {"ERRFUN", 0, 1, true},
    {"ERRVAR", 0, 1, true},
    {"MAXISU", 1, kCuentaMaxima},
    {"FACLV", 0, kSinLimite, true},
    {"EXPLV", 0, 100},
    {"INCVAR", 0, kSinLimite},
    {"INCint", 0, kSinLimite},
    {"INCVAR2", 0, kSinLimite},
    {"INCint2", 0, kSinLimite},
    {"MIN_INF", 0, kSinLimite},
    {"MIN_SUP", 0, kSinLimite},
    {"MAXVP", -kSinLimite, kSinLimite},
    {"P", -kSinLimite, kSinLimite},
    {"PMIN", -kSinLimite, kSinLimite},
    {"PMAX", -kSinLimite, kSinLimite},
    {"T", 0, 1, true},
    {"ST", 0, 1, true},
    {"RL", 0, 1, true},
    {"EPSD", 0, 1, true},
    {"EPSO", 0, 1},
    {"VMAXRO", -kSinLimite, kSinLimite},
    {"NMINRO", 0, kCuentaMaxima},
    {"NMAXRO", 0, kCuentaMaxima},
    {"NMINRP", 0, kMinimasPorPropiedad},
    {"MAXDRI", 0, kSinLimite},
    {"SCBOU", -kSinLimite, kSinLimite},
    {"FE_FO", 0, kSinLimite},
};
// NMAXRO of a finite-element problem whose reduction block does not give it: every restriction (PRPD(3)
// becomes their count when MDIAO has read them).
inline constexpr std::int32_t kTodasRestricciones = -1;

// An entry of a shared order array that is a setting: its built-in value and its block key.
struct EntradaOrden {
    std::string_view inicial;
    std::string_view clave;
};
inline constexpr std::array<EntradaOrden, 4> kEntradasODER{
    {{"DFF", "TIPDFO"}, {"DFF", "TIPDRE"}, {"AUTO", "TIPDANA"}, {"NO", "COMPDER"}}};
inline constexpr std::array<EntradaOrden, 2> kEntradasOSOP{{{"NO", "ESOPT"}, {"DFC", "TIPSO"}}};
// OSOP entries 3-5, which the built-in values leave alone: the print word an entry holds, and the block
// key whose "SI" puts it there.
struct ImpresionOrden {
    std::string_view palabra;
    std::string_view clave;
};
inline constexpr std::array<ImpresionOrden, 3> kImpresionOSOP{
    {{"IMPF", "IMPSFO"}, {"IMPV", "IMPSVD"}, {"IMPR", "IMPSRE"}}};

// --- ajustes.cpp: values and store transfers of the settings ---
// The working value of a setting; only the member of its type counts.
struct Valor {
    std::int32_t entero = 0;
    double doble = 0.0;
    bool logico = false;
    store::Texto<4> texto;
};
// The built-in value of a setting.
[[nodiscard]] Valor valor_inicial(const Ajuste& ajuste);
// Store transfers of one setting under the current prefix; 0 done, 1 failed (store records written).
[[nodiscard]] int lee_ajuste(const Ajuste& ajuste, Valor& valor);
[[nodiscard]] int escribe_ajuste(const Ajuste& ajuste, const Valor& valor);
// The 15 entries of a shared order array (ODER, OSOP, DAT_IRD, DAT_IRO).
using Ordenes = std::array<store::Texto<4>, kEntradasOrdenes>;
[[nodiscard]] int lee_ordenes(std::string_view nombre, Ordenes& ordenes);
[[nodiscard]] int escribe_ordenes(std::string_view nombre, const Ordenes& ordenes);

// --- eco.cpp: order-list words, switches and the evolution file ---
// An iteration text of the order lists and its order word; the text is recognised on its first k
// characters.
struct Iteracion {
    std::string_view texto;
    std::string_view palabra;
    std::size_t k;
};
inline constexpr std::array<Iteracion, 5> kIteraciones{{{"TODAS", "ITTO", 5},
                                                        {"INICIAL", "ITIN", 7},
                                                        {"FINAL", "ITFI", 5},
                                                        {"INI_FIN", "ITIF", 7},
                                                        {"NINGUNA", "ITNI", 7}}};

// Whether a list holds a word (every entry examined).
// Whether the execution type designs on catalogue profiles (VDISC, VDISC_RU, OPTIMI, VDISCI, VINT).
[[nodiscard]] bool diseno_discreto();
// Whether the first npd design properties all name a catalogue range (profile type codes of discrete
// design), which the resizing steps through.
[[nodiscard]] bool de_catalogo(int npd);
[[nodiscard]] bool contiene(const Ordenes& ordenes, std::string_view palabra);

// The data-check switches VA, ECO, CHEDAT of ControlEjecucion, in the order the block look-ups take them.
[[nodiscard]] std::array<std::int32_t, 3> interruptores();

// Whether the evolution file (IUEVD of Ficheros) is open.
[[nodiscard]] bool evolucion_abierta();
// One record for the evolution file: written when it is open, otherwise kept in EcoPendiente.
void escribe_evolucion(std::string_view registro);
// A page header of the evolution file (page count continued), written or kept as escribe_evolucion.
void cabecera_evolucion();

// --- variables_diseno.cpp: what MDIAO shares with the problem definition ---
// comprueba_restricciones_considerar: the list IRDC against the restrictions 1..nrest once they are
// known; 0 valid (or no list), 1 the search of its line failed, 2 a number refused at the list's line.
[[nodiscard]] int comprueba_restricciones_considerar(std::int32_t nrest);

// --- lectura.cpp: what the readers of the model data file share ---
inline constexpr std::string_view kFinalesBloque = ".*.>.EOF.";  // a line holding "*", ">" or "EOF"
// The current input file's name (NFENT of Ficheros).
[[nodiscard]] std::string archivo_entrada();
// Copies a block of the current input file into BLOQUE (final texts kFinalesBloque); hallado when it
// was found and holds lines. 1 when the copy failed.
[[nodiscard]] int copia_bloque(std::string_view cabecera, std::string_view modo,
                               std::span<const std::int32_t> aviso, bool& hallado);
// Deletes BLOQUE; 1 on failure.
[[nodiscard]] int borra_bloque();
// Positions the current input file after the first line holding a text (mode "TEXTO", searched to the
// end and then from the start); 1 on failure.
[[nodiscard]] int localiza_texto(std::string_view texto, bool& hallado);
// Fields of the current line (1-based; a field beyond NCAMPOS is of no kind and blank).
[[nodiscard]] bool es_palabra(int k);           // ALFA
[[nodiscard]] bool es_entero(int k);            // ENTE
[[nodiscard]] bool es_real(int k);              // REAL or DOBL: written with a point or an exponent
[[nodiscard]] bool es_numero(int k);            // ENTE, REAL or DOBL
[[nodiscard]] std::string_view palabra(int k);  // the field as written, without trailing blanks
[[nodiscard]] std::int32_t entero(int k);
[[nodiscard]] double doble(int k);
// Whether fields 1, 2, ... of the current line begin with these texts, compared as written.
[[nodiscard]] bool empiezan(std::initializer_list<std::string_view> palabras);
// The current line without trailing blanks.
[[nodiscard]] std::string linea_actual();
// One record of the listing file (IUSAL), nothing while it is not open.
void lista(std::string_view registro);
// One list-directed record of the warnings file (IUAVS), nothing while it is not open.
void registra_avs(std::initializer_list<fileio::Elemento> elementos);
// Lines shown as one message (AVISOSL, 80 columns).
void muestra(std::string_view modo, std::initializer_list<std::string_view> lineas);

}  // namespace problema
