// optimisation/problem/eco.cpp: the settings echo, a labelled report of the problem-control data, the
// analysis parameters and every optimiser setting on the evolution file, so that each run records the
// configuration it used; and the evolution-file writer that keeps the records while that file is not
// open. Called by CONFOPT and by the design load after the model's own blocks. Calls the store's
// transfers, CABPAG, EscParamsG (listing file) and ERRIRR.
// Blocks: reads ControlProblema, ParamsAnalisis, ControlEjecucion, Ficheros (IUEVD, IUSAL); writes
// EcoPendiente.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "input/lenguaje.h"
#include "optimisation/problem/internal.h"
#include "platform/fileio/fileio.h"

namespace problema {

EcoPendiente eco_pendiente;
void reinicia_eco_pendiente() { eco_pendiente = {}; }

bool evolucion_abierta() { return store::ficheros.IUEVD > 0 && fileio::conectada(store::ficheros.IUEVD); }

void escribe_evolucion(std::string_view registro) {
    if (evolucion_abierta())
        static_cast<void>(fileio::escribe_registro(store::ficheros.IUEVD, registro));
    else
        eco_pendiente.registros.push_back({false, std::string(registro)});
}

void cabecera_evolucion() {
    if (evolucion_abierta()) {
        int lineas = 0;
        store::CABPAG(store::ficheros.IUEVD, lineas, 0);
    } else {
        eco_pendiente.registros.push_back({true, {}});
    }
}

bool contiene(const Ordenes& ordenes, std::string_view palabra) {
    return std::ranges::any_of(ordenes, [&](const store::Texto<4>& t) { return t == palabra; });
}

std::array<std::int32_t, 3> interruptores() {
    const store::ControlEjecucion& ce = store::control_ejecucion;
    return {ce.VA, ce.ECO, ce.CHEDAT};
}

namespace {

constexpr int kAnchoTexto = 6;   // field of a text value
constexpr int kAnchoEntero = 6;  // field of an integer value
constexpr int kAnchoD = 13;      // D13.4
constexpr int kDecimalesD = 4;
constexpr int kAnchoE = 12;  // E12.5
constexpr int kDecimalesE = 5;

std::string forma_d(double v) { return fileio::edita_d(v, kAnchoD, kDecimalesD); }
std::string forma_e(double v) { return fileio::edita_e(v, kAnchoE, kDecimalesE); }
std::string_view si_no(bool si) { return si ? "SI" : "NO"; }

void vacias(int n) {
    for (int i = 0; i < n; ++i) escribe_evolucion("");
}

// How a line of a section shows its setting.
enum class Forma { ninguna, texto, entero, doble, si_no };

// One line of a section: a fixed label and the setting it shows (none when nombre is empty).
struct Linea {
    std::string_view etiqueta;
    std::string_view nombre;
    Forma forma;
};

// The value of a line's setting, read from the store; 1 on failure.
int lee(const Linea& l, Valor& v) {
    switch (l.forma) {
        case Forma::texto:
            return store::LECMDA(l.nombre, v.texto.datos());
        case Forma::entero:
            return store::LECMDE(l.nombre, v.entero);
        case Forma::doble:
            return store::LECMDD(l.nombre, v.doble);
        case Forma::si_no:
            return store::LECMDL(l.nombre, v.logico);
        case Forma::ninguna:
            return 0;
    }
    return 0;
}

std::string registro(const Linea& l, const Valor& v) {
    std::string r(l.etiqueta);
    switch (l.forma) {
        case Forma::texto:
            return r + fileio::edita_a(v.texto.vista(), kAnchoTexto);
        case Forma::entero:
            return r + fileio::edita_i(v.entero, kAnchoEntero);
        case Forma::doble:
            return r + forma_d(v.doble);
        case Forma::si_no:
            return r + std::string(si_no(v.logico));
        case Forma::ninguna:
            return r;
    }
    return r;
}

// The values of a section's lines; false (after ERRIRR(rutina)) when a read fails.
bool lee_seccion(std::span<const Linea> lineas, std::vector<Valor>& valores, std::string_view rutina) {
    valores.assign(lineas.size(), Valor{});
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (lee(lineas[i], valores[i]) != 0) {
            store::ERRIRR(rutina);
            return false;
        }
    }
    return true;
}

// Two empty lines, the title and its rule.
void titulo(std::string_view texto, std::string_view raya) {
    vacias(2);
    escribe_evolucion(texto);
    escribe_evolucion(raya);
}

// A section made only of labelled lines: read every value, then the title and the lines.
void seccion(std::string_view rutina, std::string_view texto, std::string_view raya,
             std::span<const Linea> lineas) {
    std::vector<Valor> valores;
    if (!lee_seccion(lineas, valores, rutina)) return;
    titulo(texto, raya);
    for (std::size_t i = 0; i < lineas.size(); ++i) escribe_evolucion(registro(lineas[i], valores[i]));
}

constexpr std::array<Linea, 10> kLineasSR{{
    {" Numero de ciclos de Stress Ratio          ", {}, Forma::ninguna},
    {"   al principio del problema               ", kCiclosSRInicio, Forma::entero},
    {"   en sucesivas iteraciones de optimizacion", kCiclosSRIteracion, Forma::entero},
    {" Exponentes de aceleracion/relajacion      ", {}, Forma::ninguna},
    {"   para las restricciones de tension/pandeo", kExponenteTension, Forma::doble},
    {"   para las restricciones de esbeltez      ", kExponenteEsbeltez, Forma::doble},
    {"   para las restricciones de desplazamiento", kExponenteDesplazamiento, Forma::doble},
    {" Maxima violacion de restricciones para    ", {}, Forma::ninguna},
    {" realizar las iteraciones de Stress Ratio  ", kViolacionSR, Forma::doble},
    {" Stress Ratio con variables discretas      ", kSRDiscreto, Forma::si_no},
}};

constexpr std::array<Linea, 1> kLineasMO{
    {{" Metodo de optimizacion                         ", kMetodo, Forma::texto}}};

constexpr std::string_view kVacia50 = "                                                  ";  // 50 blanks
constexpr std::array<Linea, 12> kLineasPM{{
    {" Algoritmo de optimizacion                        ", kAlgoritmo, Forma::texto},
    {kVacia50, {}, Forma::ninguna},
    {" Tolerancia (precision final deseada)             ", kTolerancia, Forma::doble},
    {" Num. max. eval. funcion en busqueda lineal       ", kMaxEvaluaciones, Forma::entero},
    {" Numero maximo de iteraciones (o subproblemas)    ", kMaxIteraciones, Forma::entero},
    {" Tipo de flujo de ejecucion (depende del algoritmo", kModoAlgoritmo, Forma::entero},
    {" Numero de reduccion de iteraciones               ", kReduccionIteraciones, Forma::entero},
    {kVacia50, {}, Forma::ninguna},
    {" Control de oscilaciones                          ", kControlOscilaciones, Forma::texto},
    {" Modo de control de oscilaciones                  ", kModoOscilaciones, Forma::texto},
    {" Numero maximo de oscilaciones                    ", kMaxOscilaciones, Forma::entero},
    {" (-1 para asignacion automatica)                  ", {}, Forma::ninguna},
}};

constexpr std::array<Linea, 23> kLineasAP{{
    {" Aproximacion a emplear                         ", kAproximacion, Forma::texto},
    {" Precision final de la Funcion objetivo         ", kPrecisionFuncion, Forma::doble},
    {" Precision final de las variables               ", kPrecisionVariables, Forma::doble},
    {" Maximo numero de iteraciones por subproblema   ", kMaxSubproblemas, Forma::entero},
    {" Limites de movimiento de las variables         ", kLimitesMovimiento, Forma::texto},
    {" Tipo de limites de movimiento (1)              ", kTipoLimites, Forma::texto},
    {" Tipo de limites de movimiento (2)              ", kTipoLimites2, Forma::texto},
    {" Impresion de limites de las variables          ", kImprimeLimites, Forma::texto},
    {" Impresion de variaciones de las variables      ", kImprimeVariaciones, Forma::texto},
    {" Limite  de movimiento de las variables (1)", {}, Forma::ninguna},
    {"    (tanto por uno del valor de la variable)    ", kIncrementoValor, Forma::doble},
    {" Limite de movimiento de las variables (1)", {}, Forma::ninguna},
    {"    (tanto por uno del valor del intervalo)     ", kIncrementoIntervalo, Forma::doble},
    {" Limite  de movimiento de las variables (2)", {}, Forma::ninguna},
    {"    (tanto por uno del valor de la variable)    ", kIncrementoValor2, Forma::doble},
    {" Limite de movimiento de las variables (2)", {}, Forma::ninguna},
    {"    (tanto por uno del valor del intervalo)     ", kIncrementoIntervalo2, Forma::doble},
    {" Factor de actualizacion de limites de variables", kFactorLimites, Forma::doble},
    {" Exponente de actualizacion de limites de vars. ", kExponenteLimites, Forma::doble},
    {" Movimiento minimo inferior de variables        ", kMovimientoInferior, Forma::doble},
    {" Movimiento minimo superior de variables        ", kMovimientoSuperior, Forma::doble},
    {" Escalado de variables de propiedades           ", kEscaladoVariables, Forma::texto},
    {" Maxima violacion permitida para no escalar     ", kViolacionEscalado, Forma::doble},
}};

// The parameter lines of the approximations that have them, after two empty lines.
struct ParametrosAproximacion {
    std::string_view aproximacion;
    std::span<const Linea> lineas;
};
constexpr std::array<Linea, 1> kLineasGPA{
    {{" Parametro P                                    ", kParametroGPA, Forma::doble}}};
constexpr std::array<Linea, 2> kLineasGHA{{
    {" Parametro PMIN                                 ", kParametroPMIN, Forma::doble},
    {" Parametro PMAX                                 ", kParametroPMAX, Forma::doble},
}};
constexpr std::array<Linea, 3> kLineasMMA{{
    {" Parametro (t)                                  ", kParametroMMA, Forma::doble},
    {" Factor de restriccion (st)                     ", kRestriccionMMA, Forma::doble},
    {" Factor de relajacion  (rl)                     ", kRelajacionMMA, Forma::doble},
}};
constexpr std::array<ParametrosAproximacion, 3> kParametrosAproximacion{
    {{"GPA", kLineasGPA}, {"GHA", kLineasGHA}, {"MMA", kLineasMMA}}};

// The method line of a derivative word of ODER.
struct LineaMetodo {
    std::string_view palabra;
    std::string_view linea;
};
constexpr std::array<LineaMetodo, 7> kMetodosDerivadas{{
    {"DFC", "    Diferencias finitas centrales (DFC )"},
    {"DFF", "    Diferencias finitas hacia adelante (DFF )"},
    {"DFX", "    Diferencias finitas centrales (DFX )"},
    {"ANAF", "    Analiticas y Dif. finitas hacia adelante (DFF )"},
    {"ANAC", "    Analiticas y Dif. finitas centrales (DFC )"},
    {"ANAX", "    Analiticas y Dif. finitas centrales (DFX )"},
    {"ANA", "    Analiticas                          (ANA )"},
}};
constexpr std::array<LineaMetodo, 3> kMetodosOptimo{{
    {"DFC", "    Diferencias finitas centrales (DFC)"},
    {"DFF", "    Diferencias finitas hacia adelante (DFF)"},
    {"ANA", "    Analiticas (ANA)"},
}};

// The line of a method word, when the table has it.
template <std::size_t N>
void linea_metodo(const std::array<LineaMetodo, N>& metodos, const store::Texto<4>& palabra) {
    for (const LineaMetodo& m : metodos) {
        if (palabra == m.palabra) {
            escribe_evolucion(m.linea);
            return;
        }
    }
}

// A labelled "SI"/"NO" line of the execution-control section: "SI" when the list holds the word.
struct LineaLista {
    std::string_view etiqueta;
    std::string_view palabra;
};
constexpr std::array<LineaLista, 8> kLineasDiseno{{
    {" - Variables                                 ", "VDIS"},
    {" - Costes                                    ", "VCOS"},
    {" - Analisis                                  ", "ANAL"},
    {" - Optimizacion                              ", "OPTI"},
    {" - Funcion Objetivo                          ", "FOBJ"},
    {" - Restricciones                             ", "REST"},
    {" - Derivadas funcion objetivo                ", "DFOB"},
    {" - Derivadas restricciones                   ", "DRES"},
}};
constexpr std::array<LineaLista, 10> kLineasOptimizacion{{
    {" - Variables                                 ", "VARS"},
    {" - Funcion Objetivo                          ", "FOBJ"},
    {" - Restricciones                             ", "REST"},
    {" - Derivadas funcion objetivo                ", "DFOB"},
    {" - Derivadas restricciones                   ", "DRES"},
    {" - Multiplicadores de Lagrange               ", "MULT"},
    {" - Informacion algoritmo                     ", "INFA"},
    {" - Parametros de penalizacion                ", "PARP"},
    {" - Resultados finales optimizacion           ", "RESF"},
    {" - Informacion de la evolucion               ", "IEVO"},
}};
constexpr std::string_view kIteracionesEco = " - Iteraciones                               ";

// The iteration line and the flag lines of an order list.
template <std::size_t N>
void lineas_lista(const Ordenes& lista, const std::array<LineaLista, N>& lineas) {
    store::Texto<8> iteracion;
    for (const Iteracion& it : kIteraciones)
        if (contiene(lista, it.palabra)) iteracion = it.texto;
    escribe_evolucion(std::string(kIteracionesEco) + std::string(iteracion.vista()));
    for (const LineaLista& l : lineas)
        escribe_evolucion(std::string(l.etiqueta) + std::string(si_no(contiene(lista, l.palabra))));
}

}  // namespace

// ESCOPT = ESCribe el OPTimizador: the settings report on the evolution file.
// Store:   reads every setting (under the current prefix), ODER, OSOP, DAT_IRD, DAT_IRO.
// Blocks:  reads ControlProblema, ParamsAnalisis, ControlEjecucion; the general-parameter table goes to
//          the listing file (IUSAL) when it is open.
// Notes:   a page header (page count continued), the title, the problem-control data, the analysis
//          parameters, then the sections ESCOPT_SR, _MO, _PM, _AP, _SD, _SO and ESCCOE. A section whose
//          settings cannot be read writes nothing and reports ERRIRR under its name; the next section is
//          still written. Records go to the evolution file when it is open and are kept otherwise.
void ESCOPT() {
    const store::ControlProblema& cp = store::control_problema;
    const store::ParamsAnalisis& pa = store::params_analisis;
    const std::string cuatro(4, ' ');
    cabecera_evolucion();
    vacias(2);
    escribe_evolucion(" ***************************");
    escribe_evolucion(" PARAMETROS DE CONFIGURACION");
    escribe_evolucion(" ***************************");

    titulo(" Parámetros de control del problema", " ==================================");
    escribe_evolucion(" Titulo: " + std::string(cp.TITU.vista()));
    escribe_evolucion(" Identificador           : " + std::string(cp.IDPR.vista()));
    escribe_evolucion(" Tipo de problema        : " + cuatro + std::string(cp.IDPU.vista()));
    escribe_evolucion(" Tipo de optimizacion    : " + cuatro + std::string(cp.TIPP_OPT.vista()));
    escribe_evolucion(" Identificador del modelo: " + std::string(cp.ID_MOD.vista()));
    escribe_evolucion(" Tipo de ejecucion       : " + std::string(cp.TIPEJ.vista()));
    escribe_evolucion(" Programa de analisis    : " + std::string(cp.PAEF.vista()));
    escribe_evolucion(" Unidades                : " + cuatro + std::string(cp.SISUNI.vista()));

    if (store::ficheros.IUSAL > 0 && fileio::conectada(store::ficheros.IUSAL)) input::EscParamsG();

    titulo(" Parametros de analisis", " ======================");
    escribe_evolucion(" Tipo de analisis       : " + std::string(pa.TIPAN.vista()));
    escribe_evolucion(" Metodo de analisis     : " + std::string(pa.METAN.vista()));
    escribe_evolucion(" Numero de incrementos  : " + fileio::edita_i(pa.NINC, 4));

    ESCOPT_SR();
    ESCOPT_MO();
    ESCOPT_PM();
    ESCOPT_AP();
    ESCOPT_SD();
    ESCOPT_SO();
    ESCCOE();
}

// ESCOPT_SR: cycles, exponents, the violation threshold and the discrete switch. Failure:
// ERRIRR("ESCOPT_SR").
void ESCOPT_SR() {
    seccion("ESCOPT_SR", " Parametros de Stress Ratio", " ==========================", kLineasSR);
}

// ESCOPT_MO: the method (METO in 6 columns). Failure: ERRIRR("ESCOPT_MO").
void ESCOPT_MO() {
    seccion("ESCOPT_MO", " Parametros del metodo de optimizacion",
            " =====================================", kLineasMO);
}

// ESCOPT_PM: the solver, its tolerance and limits, the oscillation control. Failure: ERRIRR("ESCOPT_PM").
void ESCOPT_PM() {
    seccion("ESCOPT_PM", " Parametros de Programacion Matematica",
            " =====================================", kLineasPM);
}

// ESCOPT_AP: the approximation, tolerances and move limits, then after two empty lines the parameters
// of "GPA" (P), "GHA" (PMIN, PMAX) or "MMA" (t, st, rl); other approximations add nothing.
// Failure: ERRIRR("ESCOPT_AP").
void ESCOPT_AP() {
    std::vector<Valor> valores;
    if (!lee_seccion(kLineasAP, valores, "ESCOPT_AP")) return;
    const store::Texto<4> aproximacion = valores.front().texto;
    const ParametrosAproximacion* extra = nullptr;
    for (const ParametrosAproximacion& p : kParametrosAproximacion)
        if (aproximacion == p.aproximacion) extra = &p;
    std::vector<Valor> parametros;
    if (extra != nullptr && !lee_seccion(extra->lineas, parametros, "ESCOPT_AP")) return;

    titulo(" Parametros de Aproximaciones                   ",
           " ============================                   ");
    for (std::size_t i = 0; i < kLineasAP.size(); ++i) escribe_evolucion(registro(kLineasAP[i], valores[i]));
    if (extra == nullptr) return;
    vacias(2);
    for (std::size_t i = 0; i < extra->lineas.size(); ++i)
        escribe_evolucion(registro(extra->lineas[i], parametros[i]));
}

// ESCOPT_SD: the comparison switch and the methods of ODER entries 4, 1, 2, then EPSD (E12.5).
// Notes:   a method word not in the table writes no method line (the heading and the empty line stay).
//          DDESP and DREAC are read but not shown. Failure (also a missing ODER): ERRIRR("ESCOPT_SD").
void ESCOPT_SD() {
    Ordenes oder;
    Valor epsd, ddesp, dreac;
    if (lee_ordenes(kOrdenesDerivadas, oder) != 0 || store::LECMDD(kPerturbacionDiseno, epsd.doble) != 0 ||
        store::LECMDA(kDerivadasDesplazamientos, ddesp.texto.datos()) != 0 ||
        store::LECMDA(kDerivadasReacciones, dreac.texto.datos()) != 0) {
        store::ERRIRR("ESCOPT_SD");
        return;
    }
    vacias(3);
    escribe_evolucion(" Parametros para calculo de Sensibilidades del Diseno");
    escribe_evolucion(" ====================================================");
    escribe_evolucion(" Comprobacion de derivadas: " + std::string(oder[3].vista()));
    vacias(1);
    escribe_evolucion(" Derivadas de la Funcion Objetivo:");
    linea_metodo(kMetodosDerivadas, oder[0]);
    vacias(1);
    escribe_evolucion(" Derivadas de las Restricciones:");
    linea_metodo(kMetodosDerivadas, oder[1]);
    vacias(1);
    escribe_evolucion(" Valor para perturbacion de variables " + forma_e(epsd.doble));
}

// ESCOPT_SO: the switch and method of OSOP entries 1-2, EPSO (E12.5) and the print switches ("SI" when
// entries 3, 4, 5 hold "IMPF", "IMPV", "IMPR"). A method word other than DFC, DFF, ANA writes no method
// line. Failure (also a missing OSOP): ERRIRR("ESCOPT_SO").
void ESCOPT_SO() {
    Ordenes osop;
    Valor epso;
    if (lee_ordenes(kOrdenesSensibilidad, osop) != 0 || store::LECMDD(kPerturbacionOptimo, epso.doble) != 0) {
        store::ERRIRR("ESCOPT_SO");
        return;
    }
    vacias(2);
    escribe_evolucion(" Parametros para calculo de Sensibilidades del Optimo");
    escribe_evolucion(" ====================================================");
    escribe_evolucion(" Calculo de sensibilidades del optimo: " + std::string(osop[0].vista()));
    vacias(1);
    escribe_evolucion(" Sensibilidades del Optimo:");
    linea_metodo(kMetodosOptimo, osop[1]);
    vacias(1);
    escribe_evolucion(" Valor para perturbacion parámetros  " + forma_e(epso.doble));  // label of 37
    vacias(1);
    escribe_evolucion(" Impresion de sensibilidades:");
    constexpr std::array<std::string_view, 3> kEtiquetas{
        "    Funcion objetivo:     ", "    Variables de diseno:  ", "    Restricciones:        "};
    for (std::size_t i = 0; i < kImpresionOSOP.size(); ++i) {
        const bool imprime = osop[kEntradasOSOP.size() + i] == kImpresionOSOP[i].palabra;
        escribe_evolucion(std::string(kEtiquetas[i]) + store::rellena(si_no(imprime), 4));
    }
}

// ESCCOE = ESCribe el Control de la Ejecucion: the data-check switches, the iteration text and flags of
// DAT_IRD and DAT_IRO (every entry examined, in any order) and REPFU. Failure: ERRIRR("ESCCOE").
void ESCCOE() {
    const store::ControlEjecucion& ce = store::control_ejecucion;
    Ordenes ird, iro;
    if (lee_ordenes(kResultadosDiseno, ird) != 0 || lee_ordenes(kResultadosOptimizacion, iro) != 0) {
        store::ERRIRR("ESCCOE");
        return;
    }
    vacias(3);
    escribe_evolucion(" Control de la ejecucion");
    escribe_evolucion(" =======================");
    escribe_evolucion(" Chequeo de datos                            ");
    escribe_evolucion(" - Variable de aviso                         " + std::string(si_no(ce.VA != 0)));
    escribe_evolucion(" - Eco                                       " + std::string(si_no(ce.ECO != 0)));
    escribe_evolucion(" - Chequeo de datos                          " + std::string(si_no(ce.CHEDAT != 0)));
    vacias(1);
    escribe_evolucion(" Salida de resultados de diseno              ");
    lineas_lista(ird, kLineasDiseno);
    vacias(1);
    escribe_evolucion(" Salida de resultados de optimizacion        ");
    lineas_lista(iro, kLineasOptimizacion);
    vacias(1);
    escribe_evolucion(" Control interactivo                         ");
    escribe_evolucion(" - Representacion de funciones de evolucion  " + std::string(si_no(ce.REPFU != 0)));
}

// vuelca_eco_pendiente: writes the kept records (and page headers) to the evolution file and forgets
// them; nothing while the file is not open.
// Blocks:  reads Ficheros.IUEVD; empties EcoPendiente.
void vuelca_eco_pendiente() {
    if (!evolucion_abierta()) return;
    const std::vector<EcoPendiente::Registro> registros = std::move(eco_pendiente.registros);
    reinicia_eco_pendiente();
    for (const EcoPendiente::Registro& r : registros) {
        if (r.cabecera)
            cabecera_evolucion();
        else
            escribe_evolucion(r.texto);
    }
}

}  // namespace problema
