// The configuration blocks: a table of options files -> settings, order arrays, order lists, switches,
// analysis parameters and messages; then the file handling of LECCONF (names refused or skipped, the
// model file's own blocks, a long model-file name restored whole).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "input/archivos_texto.h"
#include "optimisation/problem/problema.h"
#include "store/store.h"
#include "tests/optimisation/problema_prueba.h"

namespace {

using prueba::AjusteEsperado;
using prueba::Lineas;

// The model that is current while an options file is read. It holds no settings block, so a
// setting that differs from its built-in value after the read can only come from the options file
// or from what the row prepared.
const Lineas kModelo = {"*PARAMETROS_CONTROL_PROBLEMA", " TIPEJ = OPTIM", "*COORDENADAS", " 1  0.0  0.0"};

// What reading an options file leaves.
struct Esperado {
    // Each entry gives a name, a type letter and a value: 'E' an integer, 'D' a real, 'L' a
    // logical as 0 or 1, and 'A' a text, which goes in the fourth place after a 0. A setting that
    // is not listed must still hold its built-in value.
    std::vector<AjusteEsperado> cambios{};  // settings that differ from the built-in values
    // The order arrays start as the built-in ones, so a row that does not name them requires the
    // read to leave them as they were.
    Lineas oder = prueba::oder_inicial(), osop = prueba::osop_inicial();
    // Lists of result codes. ITERACIONES = FINAL or FINALES puts ITFI in front of the design list,
    // while the unknown word ALGUNAS adds no iteration code and raises no error; VDIS, FOBJ and
    // REST stay unless the block turns them off, as VARIABLES = NO does with VDIS.
    Lineas ird = prueba::ird_inicial(), iro = prueba::iro_inicial();
    std::array<int, 4> interruptores{0, 0, 0, 0};  // VA, ECO, CHEDAT, REPFU
    std::string tipan = "LINE", metan = "INCR";
    // A rejected NINC (0, -1, -2, 2000000000 or 1e3) is not stored, so the rows that send one keep
    // this 1.
    int ninc = 1;
    int estado = 0;
    Lineas avisos{};          // lines the warnings file shows
    // Leading blanks count in the comparison, trailing ones do not. Rejected METODO, ALGO, MODO
    // and ECO values leave a record here as well as a warning; a rejected APRO or an out-of-range
    // number leaves the warning alone.
    Lineas errores{};         // records of the errors file besides the irrecoverable-error report
    // No row of BloquesDeOpciones fills this list: a bad value sets the state to 1 without going
    // through the irrecoverable-error report.
    Lineas irrecuperables{};  // routines reported through ERRIRR
};

// The routines named by the irrecoverable-error records, and the other records, of an errors file.
Lineas rutinas(const Lineas& err) {
    // The routine name begins right after the final blank of this mark, so the length of the mark
    // is also the column where the name field starts.
    const std::string marca = " ** ERROR ** irrecuperable: ";
    Lineas r;
    for (const std::string& s : err) {
        // Besides choosing the records, this test guarantees that the record is at least as long
        // as the mark, which the substr below needs.
        if (!s.starts_with(marca)) continue;
        const std::string nombre = s.substr(marca.size(), 12);  // right-aligned in 12 columns
        // Drops the padding on the left, then the one on the right: "      ASIGES" has six blanks
        // before its six letters and gives "ASIGES".
        r.emplace_back(store::recorta(nombre.substr(nombre.find_first_not_of(' '))));
    }
    return r;
}
// The complement of rutinas: it drops the records of the irrecoverable-error report and keeps the
// others, in their order, without trailing blanks.
Lineas propios(const Lineas& err) {
    Lineas r;
    for (const std::string& s : err) {
        // The phrases are looked for anywhere in the record, not just at its start, so a routine's
        // own message that contained one of them would drop out of the comparison.
        const bool de_errirr =
            s.find("irrecuperable") != std::string::npos || s.find("Detectado en:") != std::string::npos ||
            s.find("Ver archivo:") != std::string::npos || s.find("Fin del proceso") != std::string::npos;
        if (!de_errirr) r.emplace_back(store::recorta(s));
    }
    return r;
}

// Takes the list by value, so the caller's list is not altered, and replaces entries by position.
// With {{0, "ANA"}, {1, "DFC"}, {3, "SI"}} entries 0, 1 and 3 change and entry 2 stays. The
// positions must exist in the list, because the index is not checked.
Lineas con(Lineas base, std::initializer_list<std::pair<std::size_t, std::string>> cambios) {
    for (const auto& [i, t] : cambios) base[i] = t;
    return base;
}

using LECCONF = prueba::PruebaProblema;

// Each row reads one options file over the built-in values and then compares the whole result,
// including the settings, lists and switches that the file does not name. A block that writes
// outside its own settings therefore fails its row.
TEST_F(LECCONF, BloquesDeOpciones) {
    struct Caso {
        const char* id;
        const char* idpu;  // problem kind: "TOEF" reads the analysis parameters too
        // The lines of the options file without the closing EOF, which the loop adds.
        Lineas archivo;
        Esperado e;
        // The value of SRDISC before the read. It separates a DISC that is read and is not SI,
        // which clears the flag, from a block without DISC, which leaves the flag alone; starting
        // from false, both would look the same.
        bool srdisc_previo = false;
    };
    // Mode 5 is refused for VF13, although the NLPQ row below accepts it. ACC and MAXIT are valid
    // here, yet they must not be stored either, because one bad value discards the whole block.
    const Lineas pm_vf13_5 = {">PROGRAMACION MATEMATICA", " ALGO = VF13  MODO = 5  ACC = 0.01  MAXIT = 90"};
    // A field that a row leaves out keeps the default of Esperado, meaning "unchanged". Rows with
    // state 1 and no cambios show that a block with a bad value stores nothing, even after several
    // faults are reported. The analysis parameters differ: TIPAN = ESTG and METAN = XXXX are
    // reported or passed over but still stored. Keys of another approximation are ignored
    // silently, such as T with SLA or P with GHA, and so is >CHEQUEO DE DATOS outside *CONTROL DE
    // LA EJECUCION.
    const Caso casos[] = {
        {"solo el metodo",
         "VA10",
         {">METODO DE OPTIMIZACION", " METODO = DUAP"},
         {.cambios = {{"METO", 'A', 0, "DUAP"}}}},
        {"aproximacion desconocida: nada del bloque",
         "VA10",
         {">CONTROL DE LA OPTIMIZACION", " APRO = XYZ  MAXISU = 7"},
         {.estado = 1,
          .avisos = {"** ERROR ** APRO = 'XYZ' no válido (válido: SLA, SHA, SIA, GPA, GHA, MMA)",
                     "Línea:  APRO = XYZ  MAXISU = 7"}}},
        {"metodo en minusculas",
         "VA10",
         {">METODO DE OPTIMIZACION", " METODO = diex"},
         {.estado = 1,
          .avisos = {"** ERROR ** METODO = 'diex' no válido (válido: DIEX, DIAP, DUAP)",
                     "Línea:  METODO = diex"},
          .errores = {"  ** ERROR **", "     Método de optimización diex no válido"}}},
        {"DUEX no lo ejecuta ningun optimizador",
         "VA10",
         {">METODO DE OPTIMIZACION", " METODO = DUEX"},
         {.estado = 1,
          .avisos = {"** ERROR ** METODO = 'DUEX' no válido (válido: DIEX, DIAP, DUAP)",
                     "Línea:  METODO = DUEX"},
          .errores = {"  ** ERROR **", "     Método de optimización DUEX no válido"}}},
        {"VF13 con modo 5: nada del bloque",
         "VA10",
         pm_vf13_5,
         {.estado = 1,
          .avisos = {"** ERROR ** MODO = 5 no válido con VF13 (válido: 2, 7, 12)",
                     "Línea:  ALGO = VF13  MODO = 5  ACC = 0.01  MAXIT = 90"},
          .errores = {"  ** ERROR **", "     Modo  5 no valido para VF13", "     Modos validos: 2, 7 y 12"}}},
        {"NLPQ con modo 5",
         "VA10",
         {">PROGRAMACION MATEMATICA", " ALGO = NLPQ  MODO = 5  ACC = 0.01  MAXIT = 90"},
         {.cambios = {{"MODE", 'E', 5}, {"ACC", 'D', 0.01}, {"MAXI", 'E', 90}}}},
        {"algoritmo desconocido",
         "VA10",
         {">PROGRAMACION MATEMATICA", " ALGO = SQP  MAXIT = 90"},
         {.estado = 1,
          .avisos = {"** ERROR ** ALGO = 'SQP' no válido (válido: NLPQ, VF13)",
                     "Línea:  ALGO = SQP  MAXIT = 90"},
          .errores = {"  ** ERROR **", "     Algoritmo de optimizacion SQP  no valido",
                      "     Algoritmos válidos: NLPQ y VF13"}}},
        {"stress ratio fuera de rango: nada del bloque",
         "VA10",
         {">STRESS RATIO", "NITSR0 = -3", "EXPRT = -2", "NITSR1 = 4"},
         {.estado = 1,
          .avisos = {"** ERROR ** NITSR0 = -3 no válido (válido: [0, 100000])", "Línea: NITSR0 = -3",
                     "** ERROR ** EXPRT = -2 no válido (válido: (0, 100])", "Línea: EXPRT = -2"}}},
        {"programacion matematica fuera de rango: nada del bloque",
         "VA10",
         {">PROGRAMACION MATEMATICA", "ALGO = NLPQ  ACC = -1  MAXIT = -5"},
         {.estado = 1,
          .avisos = {"** ERROR ** ACC = -1 no válido (válido: (0, 1])",
                     "Línea: ALGO = NLPQ  ACC = -1  MAXIT = -5",
                     "** ERROR ** MAXIT = -5 no válido (válido: [1, 100000])",
                     "Línea: ALGO = NLPQ  ACC = -1  MAXIT = -5"}}},
        {"perturbacion nula",
         "VA10",
         {">SENSIBILIDADES DEL DISEÑO", "EPSD = 0"},
         {.estado = 1, .avisos = {"** ERROR ** EPSD = 0 no válido (válido: (0, 1])", "Línea: EPSD = 0"}}},
        {"todas las claves de programacion matematica",
         "VA10",
         {">PROGRAMACION MATEMATICA", " ALGO = VF13  ACC = 1.0E-4  MAXFUN = 20  MAXIT = 60  MODO = 2",
          " NRITR = 3  COOS = NO  MCOOS = intE  MAXOS = 4"},
         {.cambios = {{"ALGO", 'A', 0, "VF13"},
                      {"ACC", 'D', 1.0e-4},
                      {"MAXF", 'E', 20},
                      {"MAXI", 'E', 60},
                      {"MODE", 'E', 2},
                      {"NRIT", 'E', 3},
                      {"COOS", 'A', 0, "NO"},
                      {"MCOOS", 'A', 0, "intE"},
                      {"MAXOS", 'E', 4}}}},
        {"MMA con sus parametros",
         "VA10",
         {">CONTROL DE LA OPTIMIZACION", " APRO = MMA  T = 0.3  ST = 0.5  RL = 0.6  P = 9.0",
          " ERRFUN = 1.0E-3  MAXISU = 25  TIPL = VMAX  TIPL2 = VMED", " ESCV = SI  MAXVP = -0.2",
          " INCVAR = 0.2  INCint = 0.3  INCVAR2 = 0.4  INCint2 = 0.5", " MIN_INF = 0.01  MIN_SUP = 0.02",
          " ERRVAR = 2.0E-3  LIMOV = NO  FACLV = 0.9  EXPLV = 1.1  IMPLV = SI  IMPVV = SI"},
         {.cambios = {{"APRO", 'A', 0, "MMA"},   {"TMM", 'D', 0.3},          {"STMM", 'D', 0.5},
                      {"RLMM", 'D', 0.6},        {"ERFU", 'D', 1.0e-3},      {"MAXS", 'E', 25},
                      {"TLIMS", 'A', 0, "VMAX"}, {"TLIMS2", 'A', 0, "VMED"}, {"ESCALV", 'A', 0, "SI"},
                      {"MAXVP", 'D', -0.2},      {"INCV", 'D', 0.2},         {"INCI", 'D', 0.3},
                      {"INCV2", 'D', 0.4},       {"INCI2", 'D', 0.5},        {"MINI", 'D', 0.01},
                      {"MINS", 'D', 0.02},       {"ERVA", 'D', 2.0e-3},      {"LIMOV", 'A', 0, "NO"},
                      {"FACLV", 'D', 0.9},       {"EXPLV", 'D', 1.1},        {"IMPLV", 'A', 0, "SI"},
                      {"IMPVV", 'A', 0, "SI"}}}},
        {"SLA no lee T",
         "VA10",
         {">CONTROL DE LA OPTIMIZACION", " APRO = SLA  T = 0.3"},
         {.cambios = {{"APRO", 'A', 0, "SLA"}}}},
        {"GHA lee PMIN y PMAX",
         "VA10",
         {">CONTROL DE LA OPTIMIZACION", " APRO = GHA  PMIN = 0.5  PMAX = 3.0  P = 9.0"},
         {.cambios = {{"APRO", 'A', 0, "GHA"}, {"PMIN", 'D', 0.5}, {"PMAX", 'D', 3.0}}}},
        {"GPA lee P",
         "VA10",
         {">CONTROL DE LA OPTIMIZACION", " APRO = GPA  P = 2.0  T = 0.3"},
         {.cambios = {{"APRO", 'A', 0, "GPA"}, {"PGPA", 'D', 2.0}}}},
        {"stress ratio",
         "VA10",
         {">STRESS RATIO", " NITSR0 = 2  NITSR1 = 1  MAXVSR = -0.5",
          " EXPRT = 0.8  EXPRE = 1.0  EXPRD = 0.9  DISC = SI"},
         {.cambios = {{"NITSR0", 'E', 2},
                      {"NITSR1", 'E', 1},
                      {"MAXVSR", 'D', -0.5},
                      {"EXPRT", 'D', 0.8},
                      {"EXPRE", 'D', 1.0},
                      {"EXPRD", 'D', 0.9},
                      {"SRDISC", 'L', 1}}}},
        {"DISC en minusculas", "VA10", {">STRESS RATIO", " DISC = si"}, {}, true},
        {"stress ratio sin DISC",
         "VA10",
         {">STRESS RATIO", " NITSR0 = 4"},
         {.cambios = {{"NITSR0", 'E', 4}, {"SRDISC", 'L', 1}}},
         true},
        {"resultados de diseno FINAL sin variables",
         "VA10",
         {"*CONTROL DE LA EJECUCION", ">SALIDA DE RESULTADOS DE DISEÑO",
          " ITERACIONES = FINAL  VARIABLES = NO"},
         {.ird = prueba::lista({"ITFI", "FOBJ", "REST"})}},
        {"iteracion que empieza por FINAL",
         "VA10",
         {"*CONTROL DE LA EJECUCION", ">SALIDA DE RESULTADOS DE DISEÑO",
          " ITERACIONES = FINALES  COSTES = SI"},
         {.ird = prueba::lista({"ITFI", "VDIS", "FOBJ", "REST", "VCOS"})}},
        {"iteracion desconocida",
         "VA10",
         {"*CONTROL DE LA EJECUCION", ">SALIDA DE RESULTADOS DE DISEÑO", " ITERACIONES = ALGUNAS",
          " DFOBJ = SI  DREST = SI  ANALISIS = SI  OPTIMIZACION = SI"},
         {.ird = prueba::lista({"VDIS", "FOBJ", "REST", "DFOB", "DRES", "ANAL", "OPTI"})}},
        {"resultados de optimizacion",
         "VA10",
         {"*CONTROL DE LA EJECUCION", ">SALIDA DE RESULTADOS DE OPTIMIZACION",
          " RESF = SI  ITERACIONES = TODAS  MULTI = SI  VARIABLES = SI", " INFEVO = SI  PARPEN = SI"},
         {.iro = prueba::lista({"ITTO", "VARS", "MULT", "PARP", "IEVO", "RESF"})}},
        {"chequeo de datos",
         "VA10",
         {"*CONTROL DE LA EJECUCION", ">CHEQUEO DE DATOS", " VA = SI  ECO = NO"},
         {.interruptores = {1, 0, 0, 0}}},
        {"ECO no valido: nada se guarda",
         "VA10",
         {"*CONTROL DE LA EJECUCION", ">CHEQUEO DE DATOS", " VA = SI  ECO = TAL  CHEDAT = SI",
          ">SALIDA DE RESULTADOS DE DISEÑO", " ITERACIONES = FINAL", ">CONTROL INTERACTIVO", " REPFU = SI"},
         {.estado = 1,
          .avisos = {"** ERROR ** ECO = 'TAL' no válido (válido: SI, NO)",
                     "Línea:  VA = SI  ECO = TAL  CHEDAT = SI"},
          .errores = {" ** ERROR ** Parametro ECO =TAL  no valido"}}},
        {"control interactivo",
         "VA10",
         {"*CONTROL DE LA EJECUCION", ">CONTROL INTERACTIVO", " REPFU = SI"},
         {.interruptores = {0, 0, 0, 1}}},
        {"bloques de ejecucion fuera de su seccion", "VA10", {">CHEQUEO DE DATOS", " VA = SI"}, {}},
        {"sensibilidades del diseno",
         "VA10",
         {">SENSIBILIDADES DEL DISEÑO", " TIPDFO = ANA  TIPDRE = DFC  COMPDER = SI",
          " EPSD = 1.0E-5  DDESP = SI"},
         {.cambios = {{"EPSD", 'D', 1.0e-5}, {"DDESP", 'A', 0, "SI"}},
          .oder = con(prueba::oder_inicial(), {{0, "ANA"}, {1, "DFC"}, {3, "SI"}})}},
        {"sensibilidades del optimo",
         "VA10",
         {">SENSIBILIDADES DEL OPTIMO", " ESOPT = NO  TIPSO = ANA  IMPSFO = SI  IMPSRE = si  EPSO = 0.001"},
         {.cambios = {{"EPSO", 'D', 0.001}},
          .osop = con(prueba::osop_inicial(), {{0, "NO"}, {1, "ANA"}, {2, "IMPF"}, {3, ""}, {4, ""}})}},
        // no problem names a parameter to vary: the perturbed runs would repeat the optimum
        {"sensibilidades del optimo pedidas",
         "VA10",
         {">SENSIBILIDADES DEL OPTIMO", " TIPSO = DFC", " ESOPT = SI  EPSO = 0.001"},
         {.estado = 1,
          .avisos = {"** ERROR ** ESOPT = SI no válido: las sensibilidades del óptimo varían un",
                     "   parámetro del problema y ningún problema lo define (válido: NO)",
                     "Línea:  ESOPT = SI  EPSO = 0.001"}}},
        {"analisis",
         "TOEF",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", " TIPAN = NOLI  METAN = INC2  NINC = 5"},
         {.tipan = "NOLI", .metan = "INC2", .ninc = 5}},
        {"ningun incremento",
         "TOEF",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = NOLI  METAN = INC2  NINC = 0"},
         {.tipan = "NOLI",
          .metan = "INC2",
          .estado = 1,
          .avisos = {"** ERROR ** NINC = 0 no válido (válido: [1, 1000])",
                     "Línea: TIPAN = NOLI  METAN = INC2  NINC = 0"}}},
        {"demasiados incrementos",
         "TOEF",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = NOLI", "NINC = 2000000000"},
         {.tipan = "NOLI",
          .estado = 1,
          .avisos = {"** ERROR ** NINC = 2000000000 no válido (válido: [1, 1000])",
                     "Línea: NINC = 2000000000"}}},
        {"incrementos que no son un entero",
         "TOEF",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = NOLI", "NINC = 1e3", "FACM = abc"},
         {.tipan = "NOLI",
          .estado = 1,
          .avisos = {"** ERROR ** NINC = '1e3' no válido (válido: entero, [1, 1000])", "Línea: NINC = 1e3",
                     "** ERROR ** FACM = 'abc' no válido (válido: > 0)", "Línea: FACM = abc"}}},
        {"entero escrito como real",
         "VA10",
         {">PROGRAMACION MATEMATICA", "ALGO = NLPQ  MAXIT = 1e3"},
         {.estado = 1,
          .avisos = {"** ERROR ** MAXIT = '1e3' no válido (válido: entero, [1, 100000])",
                     "Línea: ALGO = NLPQ  MAXIT = 1e3"}}},
        {"valor vacio",
         "VA10",
         {">PROGRAMACION MATEMATICA", "ALGO = NLPQ", "ACC ="},
         {.estado = 1, .avisos = {"** ERROR ** ACC = '' no válido (válido: (0, 1])", "Línea: ACC ="}}},
        {"perturbacion NaN",
         "VA10",
         {">SENSIBILIDADES DEL DISEÑO", "EPSD = nan"},
         {.estado = 1,
          .avisos = {"** ERROR ** EPSD = 'nan' no válido (válido: (0, 1])", "Línea: EPSD = nan"}}},
        {"PMIN mayor que PMAX",
         "VA10",
         {">CONTROL DE LA OPTIMIZACION", "APRO = GHA  PMIN = 3.0", "PMAX = 0.5"},
         {.estado = 1, .avisos = {"** ERROR ** PMIN = 3 mayor que PMAX = 0.5", "Línea: PMAX = 0.5"}}},
        {"analisis con la otra grafia",
         "TOEF",
         {"*PARAMETROS_ANALISIS", ">TIPO_ANALISIS", " TIPAN = NOLI  NINC = 8"},
         {.tipan = "NOLI", .ninc = 8}},
        {"incrementos negativos",
         "TOEF",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "NINC = -1"},
         {.estado = 1,
          .avisos = {"** ERROR ** NINC = -1 no válido (válido: [1, 1000])", "Línea: NINC = -1"}}},
        {"tipo de analisis no valido",
         "TOEF",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", " TIPAN = ESTG  METAN = XXXX"},
         {.tipan = "ESTG",
          .metan = "XXXX",
          .estado = 1,
          .avisos = {"** ERROR ** TIPAN = 'ESTG' no válido (válido: LINE, NOLI)",
                     "Línea:  TIPAN = ESTG  METAN = XXXX"}}},
        {"metodo no lineal no valido",
         "TOEF",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = NOLI  METAN = NEWT  NINC = -2"},
         {.tipan = "NOLI",
          .metan = "NEWT",
          .estado = 1,
          .avisos = {"** ERROR ** METAN = 'NEWT' no válido (válido: INCR, INC1, INC2)",
                     "Línea: TIPAN = NOLI  METAN = NEWT  NINC = -2",
                     "** ERROR ** NINC = -2 no válido (válido: [1, 1000])",
                     "Línea: TIPAN = NOLI  METAN = NEWT  NINC = -2"}}},
        {"TOEF sin seccion de analisis",
         "TOEF",
         {">METODO DE OPTIMIZACION", " METODO = DIAP"},
         {.cambios = {{"METO", 'A', 0, "DIAP"}},
          .estado = 1,
          .avisos = {"No existe: *PARAMETROS DE ANALISIS"}}},
        {"otro problema no mira el analisis",
         "CIM2",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", " TIPAN = NOLI"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // The store is global, so what one row changed or reported would otherwise reach the next
        // one.
        reinicia_fila();
        problema::CONFOPT();
        prueba::carga_modelo(carpeta_, kModelo);
        // Taken before the read, because LECCONF makes the options file the input for a while and
        // has to put this name back.
        const std::string modelo(store::ficheros.NFENT.recortado());
        // Set after the model is loaded and before the read, since the problem kind decides
        // whether the analysis section is looked for. With "TOEF" its absence is an error; with
        // "VA10" or "CIM2" the section is not consulted.
        store::control_problema.IDPU = c.idpu;
        // Must come after CONFOPT, which would write the built-in value over it.
        ASSERT_EQ(store::ESCMDL(problema::kSRDiscreto, c.srdisc_previo), 0);
        // A copy, because the table is constant and the EOF line has to be added.
        Lineas archivo = c.archivo;
        archivo.emplace_back("EOF");
        const std::string opciones = prueba::escribe_lineas(carpeta_, archivo, "opciones.par");
        // Makes sure that a state of 1 found below comes from LECCONF and not from the
        // preparation.
        ASSERT_EQ(store::estado_general.IESTADO, 0);

        int leido = 0;
        problema::LECCONF(opciones, leido);

        const Esperado& e = c.e;
        // The flag says that the file was read, not that its values were accepted: it is 1 in the
        // rejected rows too, and there only IESTADO tells of the failure.
        EXPECT_EQ(leido, 1);
        EXPECT_EQ(store::ficheros.NFENT.recortado(), modelo);
        EXPECT_EQ(store::estado_general.IESTADO, e.estado);
        std::vector<AjusteEsperado> cambios = e.cambios;
        // A row that starts with the flag on and does not list SRDISC expects it to end off. "DISC
        // en minusculas" takes this path, because "si" is not SI; "stress ratio sin DISC" lists
        // SRDISC as 1 and so expects it to survive.
        if (c.srdisc_previo &&
            std::ranges::none_of(cambios, [](const auto& a) { return a.nombre == "SRDISC"; }))
            cambios.push_back({"SRDISC", 'L', 0});
        // The call returns the settings that depart from the built-in values as amended by the
        // row, so an empty list means that they all match.
        EXPECT_EQ(prueba::diferencias(cambios), Lineas{});
        EXPECT_EQ(prueba::ordenes(problema::kOrdenesDerivadas), e.oder);
        EXPECT_EQ(prueba::ordenes(problema::kOrdenesSensibilidad), e.osop);
        EXPECT_EQ(prueba::ordenes(problema::kResultadosDiseno), e.ird);
        EXPECT_EQ(prueba::ordenes(problema::kResultadosOptimizacion), e.iro);
        const store::ControlEjecucion& ce = store::control_ejecucion;
        // The extra parentheses keep the preprocessor from splitting the macro argument at the
        // commas of the array.
        EXPECT_EQ((std::array<int, 4>{ce.VA, ce.ECO, ce.CHEDAT, ce.REPFU}), e.interruptores);
        EXPECT_EQ(store::params_analisis.TIPAN.recortado(), e.tipan);
        EXPECT_EQ(store::params_analisis.METAN.recortado(), e.metan);
        EXPECT_EQ(store::params_analisis.NINC, e.ninc);
        EXPECT_EQ(prueba::mostradas(avs()), e.avisos);
        // This check and the next split the errors file in two: first the messages of the readers
        // themselves, then the routines named in the irrecoverable-error report.
        EXPECT_EQ(propios(err()), e.errores);
        EXPECT_EQ(rutinas(err()), e.irrecuperables);
    }
}

// Names that read nothing, a name the frame's check refuses, a file that does not exist.
TEST_F(LECCONF, NombresQueNoSeLeen) {
    // The last two fields tell the outcomes apart: blank and null names are skipped in silence, a
    // refused name gives a warning and is reported by LECCONF, and a file that cannot be opened is
    // reported by ASIGES.
    struct Caso {
        const char* id;
        std::string nombre;
        Lineas avisos;
        Lineas irrecuperables;
    };
    // The part before the point has 96 characters, which is too long. The message shows only the
    // first 12, hence the twelve letters in the expected text.
    const std::string largo = std::string(96, 'a') + ".par";
    // The blank row has text after its first 12 columns and is still skipped as blank. The null
    // name counts in either case, with or without an extension. In the ".opciones" row nothing
    // stands before the point, so the name is too short, and the message pads it to 12 columns.
    const Caso casos[] = {
        {"en blanco", std::string(12, ' ') + "opciones.par", {}, {}},
        {"nulo", "nulo", {}, {}},
        {"NULO", "NULO.par", {}, {}},
        {"parte antes del punto de 96 caracteres",
         largo,
         {"* ATENCION * Nombre del archivo (aaaaaaaaaaaa) demasiado largo"},
         {"LECCONF"}},
        {"empieza por un punto",
         ".opciones",
         {"* ATENCION * Nombre del archivo (.opciones   ) demasiado corto"},
         {"LECCONF"}},
        {"no existe", carpeta_.archivo("no_existe.par"), {}, {"ASIGES"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        problema::CONFOPT();
        prueba::carga_modelo(carpeta_, kModelo);
        const std::string modelo(store::ficheros.NFENT.recortado());
        // The unit number is kept as well as the name, to show that the model is still connected
        // where it was.
        const int unidad = store::ficheros.IUENT;
        // Starts at 1, the opposite of the expected value, so the check fails if LECCONF returns
        // without setting it.
        int leido = 1;
        problema::LECCONF(c.nombre, leido);
        EXPECT_EQ(leido, 0);
        EXPECT_EQ(store::ficheros.NFENT.recortado(), modelo);
        EXPECT_EQ(store::ficheros.IUENT, unidad);
        // A name that is not read must not cost the model its connection, even when the attempt
        // got as far as ASIGES failing on a missing file.
        EXPECT_TRUE(fileio::conectada(unidad));
        EXPECT_EQ(prueba::mostradas(avs()), c.avisos);
        EXPECT_EQ(rutinas(err()), c.irrecuperables);
        // Skipped names are not errors: the state stays 0 unless the row expects a routine in the
        // irrecoverable-error report.
        EXPECT_EQ(store::estado_general.IESTADO, c.irrecuperables.empty() ? 0 : 1);
    }
}

// The model file's own blocks: nothing is reopened, the file stays current where it was.
TEST_F(LECCONF, BloquesDelPropioModelo) {
    problema::CONFOPT();
    // There is no EOF line here: the method block ends at the *COORDENADAS header. The file is
    // read as a model and, below, again as its own options file.
    prueba::carga_modelo(carpeta_, {"*CONTROL DEL PROBLEMA", " IDPU = CIM5", ">METODO DE OPTIMIZACION",
                                    " METODO = DIAP", "*COORDENADAS"});
    const int unidad = store::ficheros.IUENT;
    int leido = 0;
    // Passing the name of the current input file is what selects this road; the unit compared
    // below must be the same one.
    problema::LECCONF(store::ficheros.NFENT.recortado(), leido);
    EXPECT_EQ(leido, 1);
    EXPECT_EQ(store::ficheros.IUENT, unidad);
    EXPECT_EQ(prueba::diferencias({{"METO", 'A', 0, "DIAP"}}), Lineas{});
}

// A model file whose name passes 100 characters is made current again under its whole name.
TEST_F(LECCONF, NombreLargoDelModelo) {
    problema::CONFOPT();
    // A single folder name of 120 characters. With the two separators and the 10 characters of
    // "modelo.ptk" it adds 132 to the path of the test folder, so the name passes 130 wherever
    // that folder is.
    const std::filesystem::path profunda = carpeta_.ruta() / std::string(120, 'd');
    std::filesystem::create_directories(profunda);
    const std::string ruta = (profunda / "modelo.ptk").string();
    ASSERT_GT(ruta.size(), 130u);
    prueba::escribe_archivo(ruta, "*COORDENADAS\n 1  0.0  0.0\n");
    int error = 0;
    // Makes the file the current input directly through the frame's service, under its full path.
    problema::marco_problema.ASIGES("NFENT", ruta, error);
    ASSERT_EQ(error, 0);
    // A kind that does not look for the analysis section; with "TOEF" the short options file below
    // would end in an error.
    store::control_problema.IDPU = "VA10";
    const std::string opciones = prueba::escribe_lineas(
        carpeta_, {">METODO DE OPTIMIZACION", " METODO = DUAP", "EOF"}, "opciones.par");

    int leido = 0;
    problema::LECCONF(opciones, leido);

    EXPECT_EQ(leido, 1);
    // Compared with the full path, so a name cut at any length on the way out or back fails here.
    EXPECT_EQ(store::ficheros.NFENT.recortado(), ruta);
    ASSERT_TRUE(fileio::conectada(store::ficheros.IUENT));
    fileio::Consulta q;
    // Asks by path and not by unit: together with the unit check below, this shows that the input
    // unit is connected to this very file and not to the options file or to one with a shortened
    // name.
    ASSERT_EQ(fileio::consulta(ruta, q), 0);
    EXPECT_TRUE(q.abierto);
    EXPECT_EQ(q.unidad, store::ficheros.IUENT);
    EXPECT_EQ(prueba::diferencias({{"METO", 'A', 0, "DUAP"}}), Lineas{});
}

// With no input file to go back to, the blocks are read but the file does not count as read.
TEST_F(LECCONF, SinArchivoAlQueVolver) {
    // No model is loaded in this test, so LECCONF has no input file to make current again once the
    // options are read.
    problema::CONFOPT();
    store::control_problema.IDPU = "VA10";
    const std::string opciones = prueba::escribe_lineas(
        carpeta_, {">METODO DE OPTIMIZACION", " METODO = DUAP", "EOF"}, "opciones.par");
    // Starts at 1 so that the 0 expected below has to be written by the call.
    int leido = 1;
    problema::LECCONF(opciones, leido);
    EXPECT_EQ(leido, 0);
    // The single failure is the one of ASIGES on the way back; a problem in opening or reading the
    // options file would add or change a name in this list.
    EXPECT_EQ(rutinas(err()), Lineas{"ASIGES"});
}

}  // namespace
