// optimisation/problem/configuracion.cpp: the configuration blocks that override the optimiser settings,
// read from the user options file (by CONFOPT) or from the model data file (by the design load): LECCONF
// makes the file the current input file, runs one reader per group and restores the previous input
// file. Calls the frame's services (ASIGES, CompruebaNombreArchivo, DiaTexto), the keyword blocks and
// LOCTEX of input, the store's transfers and the message routines.
// Blocks: reads and writes Ficheros (NFENT, IUENT, through ASIGES), ControlEjecucion, ParamsAnalisis,
// EstadoGeneral.IESTADO; reads ControlProblema.IDPU.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "model/rangos_analisis.h"
#include "optimisation/problem/internal.h"

namespace problema {

namespace {

constexpr std::array<std::int32_t, 1> kSinAvisos{0};
constexpr std::string_view kSi = "SI";
constexpr std::string_view kNo = "NO";

// Looks up a text key of the block into a working text of any width.
int busca_texto(std::string_view clave, std::span<char> valor) {
    std::int32_t encontrado = 0;
    return input::VARBLQ_A(clave, valor, interruptores(), encontrado);
}

// Looks up the block key of a setting into its working value (encontrado 0 when the block gives it): 0
// done, 1 failed, 2 a numeric value refused at its line (not a number of its type, or out of its range in
// kRangosAjustes). A logical is read as a text of 2: the key given "SI" makes it true, any other text
// false.
int busca_ajuste(const Ajuste& a, Valor& v, std::int32_t& encontrado) {
    const std::array<std::int32_t, 3> s = interruptores();
    encontrado = 1;
    switch (a.tipo.front()) {
        case 'E':
            return input::lee_ajuste_bloque(kRangosAjustes, a.clave, v.entero, s, encontrado);
        case 'D':
            return input::lee_ajuste_bloque(kRangosAjustes, a.clave, v.doble, s, encontrado);
        case 'L': {
            store::Texto<2> t{v.logico ? kSi : kNo};
            const int r = input::VARBLQ_A(a.clave, t.datos(), s, encontrado);
            v.logico = t.vista() == kSi;
            return r;
        }
        default:
            return input::VARBLQ_A(a.clave, v.texto.datos(), s, encontrado);
    }
}

// The working values of a group of named-scalar settings, in the order of its table, the line the block
// gave each on (empty: not given) and the count of values refused.
struct Grupo {
    std::span<const Ajuste> ajustes;
    std::vector<Valor> valores;
    std::vector<std::string> lineas;
    int rechazados = 0;

    explicit Grupo(std::span<const Ajuste> a) : ajustes(a), valores(a.size()), lineas(a.size()) {}
    // Reads every value from the store; 1 on failure.
    int lee() {
        for (std::size_t i = 0; i < ajustes.size(); ++i)
            if (lee_ajuste(ajustes[i], valores[i]) != 0) return 1;
        return 0;
    }
    // Looks up settings desde..hasta-1 whose reading condition is `condicion`; 1 on failure.
    int busca(std::size_t desde, std::size_t hasta, std::string_view condicion = {}) {
        for (std::size_t i = desde; i < hasta; ++i) {
            if (ajustes[i].condicion != condicion) continue;
            std::int32_t encontrado = 1;
            const int r = busca_ajuste(ajustes[i], valores[i], encontrado);
            if (r == 1) return 1;
            if (r == 2) ++rechazados;
            if (encontrado == 0) lineas[i] = input::linea_bloque();
        }
        return 0;
    }
    int busca(std::string_view condicion = {}) { return busca(0, ajustes.size(), condicion); }
    // Writes every value back to the store; 1 on failure.
    int escribe() const {
        for (std::size_t i = 0; i < ajustes.size(); ++i)
            if (escribe_ajuste(ajustes[i], valores[i]) != 0) return 1;
        return 0;
    }
    std::size_t indice(std::string_view nombre) const {
        for (std::size_t i = 0; i < ajustes.size(); ++i)
            if (ajustes[i].nombre.vista() == nombre) return i;
        VERIFICA(false, "Grupo::de: ajuste del grupo");
        return 0;
    }
    Valor& de(std::string_view nombre) { return valores[indice(nombre)]; }
    const std::string& linea_de(std::string_view nombre) const { return lineas[indice(nombre)]; }
};

// The common road of a group reader: current values, the block copy (search mode `modo`, no warnings),
// `claves` while BLOQUE holds the block (it returns 0 to go on, 1 on a failure, 2 on an invalid value
// that it has reported), the numeric values given checked against their ranges, the delete and the
// write-back. A failure ends in ERRIRR(rutina); an invalid value or a missing block leaves the settings
// as they were (a value out of its range is refused at its line with IESTADO 1).
void lee_grupo(Grupo& g, std::string_view cabecera, std::string_view modo, std::string_view rutina,
               const std::function<int(Grupo&)>& claves) {
    bool hallado = false;
    if (g.lee() != 0 || copia_bloque(cabecera, modo, kSinAvisos, hallado) != 0) {
        store::ERRIRR(rutina);
        return;
    }
    if (!hallado) return;
    int r = claves(g);
    if (r == 0 && g.rechazados > 0) r = 2;
    if (r == 1 || borra_bloque() != 0) {
        store::ERRIRR(rutina);
        return;
    }
    if (r == 2) return;
    if (g.escribe() != 0) store::ERRIRR(rutina);
}

// The refusal of ESOPT = SI.
constexpr std::string_view kSensibilidadesOptimo =
    "** ERROR ** ESOPT = SI no válido: las sensibilidades del óptimo varían un parámetro del problema y "
    "ningún problema lo define (válido: NO)";

// The approximations of the sequential approximate methods.
constexpr std::array<std::string_view, 6> kAproximaciones{"SLA", "SHA", "SIA", "GPA", "GHA", "MMA"};

// A value the group cannot take, refused already with its line: the list-directed records of the errors
// file. Returns 2, the group's road for a refused value.
int invalido(std::initializer_list<std::initializer_list<fileio::Elemento>> registros) {
    for (const auto& r : registros) input::registra_err(r);
    return 2;
}

// --- The execution-control section ---

// The key of a flag of an order list and the word it puts in the list.
struct PalabraLista {
    std::string_view clave;
    std::string_view palabra;
};
constexpr std::array<PalabraLista, 8> kPalabrasDiseno{{{"VARIABLES", "VDIS"},
                                                       {"FOBJ", "FOBJ"},
                                                       {"REST", "REST"},
                                                       {"DFOBJ", "DFOB"},
                                                       {"DREST", "DRES"},
                                                       {"COSTES", "VCOS"},
                                                       {"ANALISIS", "ANAL"},
                                                       {"OPTIMIZACION", "OPTI"}}};
constexpr std::array<PalabraLista, 10> kPalabrasOptimizacion{{{"VARIABLES", "VARS"},
                                                              {"FOBJ", "FOBJ"},
                                                              {"REST", "REST"},
                                                              {"MULTI", "MULT"},
                                                              {"DFOBJ", "DFOB"},
                                                              {"DREST", "DRES"},
                                                              {"PARPEN", "PARP"},
                                                              {"INFALG", "INFA"},
                                                              {"INFEVO", "IEVO"},
                                                              {"RESF", "RESF"}}};

// The working form of an order list: its iteration text and one "SI"/"NO" flag per word.
struct ListaTrabajo {
    std::span<const PalabraLista> palabras;
    store::Texto<8> iteracion;            // "TODAS" ... "NINGUNA", blank when the list has none
    std::vector<store::Texto<4>> marcas;  // one per word of `palabras`

    ListaTrabajo(std::span<const PalabraLista> p, const Ordenes& lista) : palabras(p) {
        for (const Iteracion& it : kIteraciones)
            if (contiene(lista, it.palabra)) iteracion = it.texto;
        for (const PalabraLista& w : palabras) marcas.emplace_back(contiene(lista, w.palabra) ? kSi : kNo);
    }
    // Looks up ITERACIONES and the flags in BLOQUE; 1 on failure.
    int busca() {
        if (busca_texto("ITERACIONES", iteracion.datos()) != 0) return 1;
        for (std::size_t i = 0; i < palabras.size(); ++i)
            if (busca_texto(palabras[i].clave, marcas[i].datos()) != 0) return 1;
        return 0;
    }
    // The list: the iteration word (when the text gives one), the words whose flag is "SI", blanks.
    [[nodiscard]] Ordenes lista() const {
        Ordenes r;
        std::size_t n = 0;
        for (const Iteracion& it : kIteraciones) {
            if (store::iguales_k(iteracion.vista(), it.texto, it.k)) {
                r[n++] = it.palabra;
                break;
            }
        }
        for (std::size_t i = 0; i < palabras.size(); ++i)
            if (store::iguales(marcas[i].vista(), kSi)) r[n++] = palabras[i].palabra;
        return r;
    }
};

store::Texto<4> si_no(std::int32_t interruptor) { return interruptor != 0 ? kSi : kNo; }

}  // namespace

// LECCONF = LEe la CONFiguracion: reads the configuration blocks of a file.
//   nombre     [in]  the file; nothing is read when its first 12 characters are blank or its first four
//                    "nulo" or "NULO"; the name of the current input file is taken whole
//   encontrado [out] 1 the file was read and the previous input file made current again; else 0
// Store:   the group readers write the settings; BLOQUE is created and deleted. May move arrays.
// Blocks:  Ficheros.NFENT and IUENT change for the duration (ASIGES); the readers write ControlEjecucion
//          and ParamsAnalisis; reads ControlProblema.IDPU (LECANA only for "TOEF").
// Notes:   a name refused by the frame's name check: its warning and ERRIRR("LECCONF"); the current input
//          file (the design load's model file) is not checked: it is open under its whole name. A file that
//          cannot be made the input file, or a previous file that cannot be restored: encontrado 0. A
//          failing reader is reported under its name and the next one still runs.
void LECCONF(std::string_view nombre, int& encontrado) {
    encontrado = 0;
    if (store::recorta(nombre.substr(0, std::min<std::size_t>(nombre.size(), 12))).empty() ||
        store::iguales_k(nombre, "nulo", 4) || store::iguales_k(nombre, "NULO", 4))
        return;
    const std::string anterior = archivo_entrada();
    // The name check guards the settings file's name; the model file read by the design load is the
    // current input file, open under its whole name, so its path is never cut nor refused here.
    int longitud = 0, codigo = 0;
    if (!store::iguales(nombre, anterior) &&
        marco_problema.CompruebaNombreArchivo(nombre, longitud, codigo, kSi) != 0) {
        store::ERRIRR("LECCONF");
        return;
    }
    int error = 0;
    marco_problema.ASIGES("NFENT", store::recorta(nombre), error);
    if (error != 0) return;
    if (marco_problema.DiaTexto) marco_problema.DiaTexto("ABRIR", "Lectura de la configuración", {});
    if (store::iguales(store::control_problema.IDPU.vista(), "TOEF")) LECANA();
    LECOPT_SR();
    LECOPT_MO();
    LECOPT_PM();
    LECOPT_AP();
    LECOPT_SD();
    LECOPT_SO();
    LECCOE();
    if (marco_problema.DiaTexto) marco_problema.DiaTexto("CERRAR", "Lectura de la configuración", {});
    marco_problema.ASIGES("NFENT", anterior, error);
    if (error == 0) encontrado = 1;
}

// LECANA = LEe el ANAlisis: the analysis parameters of the current input file.
// Store:   BLOQUE created and deleted.
// Blocks:  writes ParamsAnalisis (TIPAN, METAN, GD, GFA, NINC, NEC, TOLC, FACM) as read; sets
//          EstadoGeneral.IESTADO to 1 on a missing section or an invalid value.
// Notes:   the section "*PARAMETROS_ANALISIS" (else "*PARAMETROS DE ANALISIS") must exist: otherwise
//          the warning "No existe: *PARAMETROS DE ANALISIS" (ATENCION). In it the block
//          ">TIPO_ANALISIS" or ">TIPO DE ANALISIS" (alone on its line) is optional. Checks, each on its
//          own and at its line: TIPAN, METAN (for "NOLI"), GD and GFA against their words
//          (model::lee_palabras_analisis); NINC, NEC, TOLC and FACM numbers of their type within
//          model::kRangosAnalisis. A failing operation: ERRIRR("LECANA").
void LECANA() {
    namespace m = mensaje_problema;
    bool hallado = false;
    if (localiza_texto("*PARAMETROS_ANALISIS", hallado) != 0 ||
        (!hallado && localiza_texto("*PARAMETROS DE ANALISIS", hallado) != 0)) {
        store::ERRIRR("LECANA");
        return;
    }
    if (!hallado) {
        store::AVISOS("ATENCION", m::kSinAnalisis);
        store::estado_general.IESTADO = 1;
        return;
    }
    if (copia_bloque(".>TIPO_ANALISIS.>TIPO DE ANALISIS.", "LINEA", kSinAvisos, hallado) != 0) {
        store::ERRIRR("LECANA");
        return;
    }
    if (!hallado) return;
    store::ParamsAnalisis& pa = store::params_analisis;
    const std::array<std::int32_t, 3> s = interruptores();
    std::int32_t e = 0;
    const int palabras = model::lee_palabras_analisis(s);
    if (palabras == 1) {
        store::ERRIRR("LECANA");
        return;
    }
    // NINC, NEC, TOLC, FACM: each refused at its line (IESTADO 1) when not a number of its type or out of
    // its range; only a failing look-up fails.
    const auto lee = [&](std::string_view clave, auto& valor) {
        return input::lee_ajuste_bloque(model::kRangosAnalisis, clave, valor, s, e) == 1 ? 1 : 0;
    };
    const int fallos =
        lee("NINC", pa.NINC) | lee("NEC", pa.NEC) | lee("TOLC", pa.TOLC) | lee("FACM", pa.FACM);
    if (fallos != 0 || borra_bloque() != 0) {
        store::ERRIRR("LECANA");
        return;
    }
}

// LECOPT_SR: the block ">STRESS RATIO" (alone on its line): NITSR0, NITSR1, MAXVSR, EXPRT, EXPRE, EXPRD
// and DISC ("SI" sets SRDISC true, any other text false; without DISC SRDISC stays).
// Failure: ERRIRR("LECOPT_SR").
void LECOPT_SR() {
    Grupo g(kAjustesSR);
    lee_grupo(g, ".>STRESS RATIO.", "LINEA", "LECOPT_SR", [](Grupo& gr) { return gr.busca(); });
}

// LECOPT_MO: the block ">METODO DE OPTIMIZACION": METODO into METO, which must be "DIEX", "DIAP" or
// "DUAP" exactly ("DUEX" is refused: no optimiser runs it). An invalid method: two records of the errors
// file, ERRIRR("LECOPT_MO"), METO unchanged.
void LECOPT_MO() {
    namespace m = mensaje_problema;
    Grupo g(kAjustesMO);
    lee_grupo(g, ".>METODO DE OPTIMIZACION.", "LINEA", "LECOPT_MO", [](Grupo& gr) {
        if (gr.busca() != 0) return 1;
        const store::Texto<4>& metodo = gr.de(kMetodo).texto;
        constexpr std::array<std::string_view, 3> kMetodos{"DIEX", "DIAP", "DUAP"};
        if (input::comprueba_palabra("METODO", metodo.vista(), kMetodos, gr.linea_de(kMetodo)) == 0) return 0;
        return invalido({{m::kError}, {m::kMetodo, metodo.vista(), m::kNoValido}});
    });
}

// LECOPT_PM: the block ">PROGRAMACION MATEMATICA": ALGO first, which must be "NLPQ" or "VF13"; then
// ACC, MAXFUN, MAXIT, MODO, NRITR, COOS, MCOOS, MAXOS. With "VF13" MODO must be 2, 7 or 12. An invalid
// value: three records of the errors file, ERRIRR("LECOPT_PM"), and no setting of the group written.
void LECOPT_PM() {
    namespace m = mensaje_problema;
    Grupo g(kAjustesPM);
    lee_grupo(g, ".>PROGRAMACION MATEMATICA.", "LINEA", "LECOPT_PM", [](Grupo& gr) {
        if (gr.busca(0, 1) != 0) return 1;
        const store::Texto<4>& algoritmo = gr.de(kAlgoritmo).texto;
        constexpr std::array<std::string_view, 2> kAlgoritmos{"NLPQ", "VF13"};
        if (input::comprueba_palabra("ALGO", algoritmo.vista(), kAlgoritmos, gr.linea_de(kAlgoritmo)) != 0)
            return invalido(
                {{m::kError}, {m::kAlgoritmo, algoritmo.vista(), m::kNoValidoSin}, {m::kAlgoritmosValidos}});
        if (gr.busca(1, gr.ajustes.size()) != 0) return 1;
        const std::int32_t modo = gr.de(kModoAlgoritmo).entero;
        if (algoritmo == "VF13" && modo != 2 && modo != 7 && modo != 12) {
            input::rechaza_ajuste(
                "** ERROR ** MODO = " + std::to_string(modo) + " no válido con VF13 (válido: 2, 7, 12)",
                gr.linea_de(kModoAlgoritmo));
            return invalido({{m::kError}, {m::kModo, modo, m::kModoVF13}, {m::kModosValidos}});
        }
        return 0;
    });
}

// LECOPT_AP: the block ">CONTROL DE LA OPTIMIZACION": the common keys, then by the APRO just read: "GPA"
// P; "GHA" PMIN, PMAX; "MMA" T, ST, RL (ignored for any other approximation). Numbers out of their range
// and, with "GHA", PMIN above PMAX are refused at their line. Failure: ERRIRR("LECOPT_AP").
void LECOPT_AP() {
    Grupo g(kAjustesAP);
    lee_grupo(g, ".>CONTROL DE LA OPTIMIZACION.", "LINEA", "LECOPT_AP", [](Grupo& gr) {
        if (gr.busca() != 0) return 1;
        const std::string_view aproximacion = gr.de(kAproximacion).texto.recortado();
        if (aproximacion.empty()) return 0;
        if (input::comprueba_palabra("APRO", aproximacion, kAproximaciones, gr.linea_de(kAproximacion)) != 0)
            return 2;
        if (gr.busca(aproximacion) != 0) return 1;
        if (aproximacion != "GHA" || gr.rechazados > 0) return 0;
        const std::string& linea =
            gr.linea_de(kParametroPMAX).empty() ? gr.linea_de(kParametroPMIN) : gr.linea_de(kParametroPMAX);
        return input::comprueba_orden("PMIN", gr.de(kParametroPMIN).doble, "PMAX",
                                      gr.de(kParametroPMAX).doble, linea) != 0
                   ? 2
                   : 0;
    });
}

// LECOPT_SD: the block ">SENSIBILIDADES DEL DISE" (found anywhere on a line, whatever follows the "E"):
// TIPDFO, TIPDRE, TIPDANA, COMPDER into ODER entries 1-4, then EPSD, DDESP, DREAC; not validated here (a
// design load checks the pair TIPDFO, TIPDRE once every block is read: comprueba_derivadas).
// Failure (also a missing ODER): ERRIRR("LECOPT_SD").
void LECOPT_SD() {
    Grupo g(kAjustesSD);
    Ordenes oder;
    if (lee_ordenes(kOrdenesDerivadas, oder) != 0) {
        store::ERRIRR("LECOPT_SD");
        return;
    }
    lee_grupo(g, ".>SENSIBILIDADES DEL DISE.", "TEXTO", "LECOPT_SD", [&oder](Grupo& gr) {
        for (std::size_t i = 0; i < kEntradasODER.size(); ++i)
            if (busca_texto(kEntradasODER[i].clave, oder[i].datos()) != 0) return 1;
        if (gr.busca() != 0) return 1;
        return escribe_ordenes(kOrdenesDerivadas, oder);
    });
}

// LECOPT_SO: the block ">SENSIBILIDADES DEL OPTIMO": ESOPT, TIPSO into OSOP entries 1-2; IMPSFO, IMPSVD,
// IMPSRE put "IMPF", "IMPV", "IMPR" into entries 3-5 when given exactly "SI", else blanks (each starts
// as "SI" when its entry holds its word); then EPSO. ESOPT = SI is refused at its line (no problem has a
// parameter to vary), the group left as it was. Failure (also a missing OSOP): ERRIRR("LECOPT_SO").
void LECOPT_SO() {
    Grupo g(kAjustesSO);
    Ordenes osop;
    if (lee_ordenes(kOrdenesSensibilidad, osop) != 0) {
        store::ERRIRR("LECOPT_SO");
        return;
    }
    lee_grupo(g, ".>SENSIBILIDADES DEL OPTIMO.", "LINEA", "LECOPT_SO", [&osop](Grupo& gr) {
        std::string linea_esopt;  // the line that gives ESOPT (empty: none)
        for (std::size_t i = 0; i < kEntradasOSOP.size(); ++i) {
            const store::Texto<4> antes = osop[i];
            if (busca_texto(kEntradasOSOP[i].clave, osop[i].datos()) != 0) return 1;
            if (i == 0 && !(osop[i] == antes)) linea_esopt = input::linea_bloque();
        }
        // the sensitivities of the optimum vary a parameter of the problem, and no problem names one: the
        // perturbed runs would repeat the optimum and report rates of zero
        if (osop[0].vista().starts_with("SI")) {
            input::rechaza_ajuste(std::string(kSensibilidadesOptimo), linea_esopt);
            return 2;
        }
        constexpr std::size_t kPrimeraImpresion = kEntradasOSOP.size();
        for (std::size_t i = 0; i < kImpresionOSOP.size(); ++i) {
            store::Texto<4>& entrada_osop = osop[kPrimeraImpresion + i];
            store::Texto<4> pide{entrada_osop == kImpresionOSOP[i].palabra ? kSi : kNo};
            if (busca_texto(kImpresionOSOP[i].clave, pide.datos()) != 0) return 1;
            entrada_osop = pide == kSi ? kImpresionOSOP[i].palabra : std::string_view{};
        }
        if (gr.busca() != 0) return 1;
        return escribe_ordenes(kOrdenesSensibilidad, osop);
    });
}

// LECCOE = LEe el Control de la Ejecucion: the section "*CONTROL DE LA EJECUCION" with its blocks
// ">CHEQUEO DE DATOS" (VA, ECO, CHEDAT), ">SALIDA DE RESULTADOS DE DISEÑO" (ITERACIONES and the design
// flags), ">SALIDA DE RESULTADOS DE OPTIMIZACION" (ITERACIONES and the optimisation flags) and
// ">CONTROL INTERACTIVO" (REPFU); each block is optional, and so is the section.
// Store:   reads and rewrites DAT_IRD and DAT_IRO as whole lists; BLOQUE created and deleted.
// Blocks:  writes ControlEjecucion VA, ECO, CHEDAT, REPFU (1 for "SI", 0 otherwise).
// Notes:   the working values start from the current switches and lists. VA, ECO and CHEDAT must each be
//          "SI" or "NO": the first that is not gives one record of the errors file, ERRIRR("LECCOE"),
//          and nothing is stored. Iteration texts are recognised on their first 5 ("TODAS", "FINAL") or
//          7 characters; another text gives no iteration word. A failing operation: ERRIRR("LECCOE").
void LECCOE() {
    store::ControlEjecucion& ce = store::control_ejecucion;
    std::array<store::Texto<4>, 3> chequeo{si_no(ce.VA), si_no(ce.ECO), si_no(ce.CHEDAT)};
    constexpr std::array<std::string_view, 3> kClavesChequeo{"VA", "ECO", "CHEDAT"};
    std::array<std::string, 3> lineas_chequeo;  // where the block gave each (empty: not given)
    store::Texto<4> repfu = si_no(ce.REPFU);
    Ordenes ird, iro;
    if (lee_ordenes(kResultadosDiseno, ird) != 0 || lee_ordenes(kResultadosOptimizacion, iro) != 0) {
        store::ERRIRR("LECCOE");
        return;
    }
    ListaTrabajo diseno(kPalabrasDiseno, ird), optimizacion(kPalabrasOptimizacion, iro);

    bool seccion = false;
    if (localiza_texto("*CONTROL DE LA EJECUCION", seccion) != 0) {
        store::ERRIRR("LECCOE");
        return;
    }
    if (seccion) {
        const std::array<std::int32_t, 1> aviso{ce.VA};
        struct Bloque {
            std::string_view cabecera, modo;
            std::span<const std::int32_t> aviso;
            std::function<int()> claves;
        };
        const Bloque bloques[] = {
            {".>CHEQUEO DE DATOS.", "LINEA", kSinAvisos,
             [&] {
                 for (std::size_t i = 0; i < chequeo.size(); ++i) {
                     std::int32_t encontrado = 1;
                     if (input::VARBLQ_A(kClavesChequeo[i], chequeo[i].datos(), interruptores(),
                                         encontrado) != 0)
                         return 1;
                     if (encontrado == 0) lineas_chequeo[i] = input::linea_bloque();
                 }
                 return 0;
             }},
            {".>SALIDA DE RESULTADOS DE DISEÑO.", "TEXTO", aviso, [&] { return diseno.busca(); }},
            {".>SALIDA DE RESULTADOS DE OPTIMIZACION.", "LINEA", aviso, [&] { return optimizacion.busca(); }},
            {".>CONTROL INTERACTIVO.", "LINEA", aviso, [&] { return busca_texto("REPFU", repfu.datos()); }},
        };
        for (const Bloque& b : bloques) {
            bool hallado = false;
            if (copia_bloque(b.cabecera, b.modo, b.aviso, hallado) != 0 ||
                (hallado && (b.claves() != 0 || borra_bloque() != 0))) {
                store::ERRIRR("LECCOE");
                return;
            }
        }
    }

    for (std::size_t i = 0; i < chequeo.size(); ++i) {
        constexpr std::array<std::string_view, 2> kSiNo{kSi, kNo};
        if (input::comprueba_palabra(kClavesChequeo[i], chequeo[i].recortado(), kSiNo, lineas_chequeo[i]) !=
            0) {
            static_cast<void>(invalido(
                {{mensaje_problema::kParametros[i], chequeo[i].vista(), mensaje_problema::kNoValidoSin}}));
            return;
        }
    }
    ce.VA = chequeo[0] == kSi ? 1 : 0;
    ce.ECO = chequeo[1] == kSi ? 1 : 0;
    ce.CHEDAT = chequeo[2] == kSi ? 1 : 0;
    if (escribe_ordenes(kResultadosDiseno, diseno.lista()) != 0 ||
        escribe_ordenes(kResultadosOptimizacion, optimizacion.lista()) != 0) {
        store::ERRIRR("LECCOE");
        return;
    }
    ce.REPFU = repfu == kSi ? 1 : 0;
}

// comprueba_metodo: the sequential approximate methods' solver, approximation and mode. The dual subproblem
// is solved by VF13 alone, on the SHA or the MMA approximation (the others have no dual); NLPQL on the primal
// subproblem runs in the modes where the method evaluates the approximation between its steps (2 and 7, or
// 12 and 17: the others would have NLPQL evaluate it itself). Checked once a model's blocks are read, since
// the words may come from three blocks, from the user's settings file or from their defaults; a refusal
// names them (IESTADO 1). Nothing when IESTADO is already set. A special problem takes no stress-ratio
// cycles (NITSR0, NITSR1): they resize the sections of a finite-element model, and there is none.
void comprueba_metodo() {
    store::Texto<4> metodo, algoritmo, aproximacion;
    std::int32_t modo = 0;
    if (store::estado_general.IESTADO != 0 || store::LECMDA(kMetodo, metodo.datos()) != 0 ||
        store::LECMDA(kAlgoritmo, algoritmo.datos()) != 0 ||
        store::LECMDA(kAproximacion, aproximacion.datos()) != 0 || store::LECMDE(kModoAlgoritmo, modo) != 0)
        return;
    const std::string algo(algoritmo.recortado());
    if (metodo == "DUAP" && algoritmo != "VF13")
        input::rechaza_ajuste("** ERROR ** METODO = DUAP se resuelve con ALGO = VF13 (ALGO = " + algo + ")",
                              {});
    else if (metodo == "DUAP" && aproximacion != "SHA" && aproximacion != "MMA")
        input::rechaza_ajuste("** ERROR ** METODO = DUAP admite APRO = SHA o MMA (APRO = " +
                                  std::string(aproximacion.recortado()) + ")",
                              {});
    else if (metodo == "DIAP" && algoritmo == "NLPQ" && modo != 2 && modo != 7 && modo != 12 && modo != 17)
        input::rechaza_ajuste(
            "** ERROR ** METODO = DIAP con ALGO = NLPQ admite MODO = 2, 7, 12 o 17 (MODO = " +
                std::to_string(modo) + ")",
            {});
    if (store::estado_general.IESTADO != 0 || store::control_problema.IDPU == "TOEF") return;
    // the stress ratio resizes the sections of a finite-element model: a special problem has none
    for (const auto& [nombre, clave] :
         {std::pair{&kCiclosSRInicio, "NITSR0"}, std::pair{&kCiclosSRIteracion, "NITSR1"}}) {
        std::int32_t ciclos = 0;
        if (store::LECMDE(*nombre, ciclos) != 0 || ciclos == 0) continue;
        input::rechaza_ajuste("** ERROR ** " + std::string(clave) + " = " + std::to_string(ciclos) +
                                  ": el stress ratio es de los modelos de elementos finitos (IDPU = " +
                                  std::string(store::control_problema.IDPU.recortado()) + ")",
                              {});
        return;
    }
}

char regla_derivadas(std::string_view palabra) {
    for (const std::string_view w : {"DFF", "DFC", "DFX", "ANAF", "ANAC", "ANAX"})
        if (store::iguales(palabra, w)) return w.back();
    return 0;
}

bool derivadas_analiticas(std::string_view palabra) {
    return store::iguales(palabra, "ANAF") || store::iguales(palabra, "ANAC") ||
           store::iguales(palabra, "ANAX");
}

bool derivadas_validas(std::string_view o, std::string_view r, bool toef) {
    // the analytic sensitivities give the restrictions' derivatives only when asked for them too
    if (toef && store::iguales(o, "ANA")) return store::iguales(r, "ANA");
    const char ro = regla_derivadas(o), rr = regla_derivadas(r);
    return rr != 0 && (ro == rr || derivadas_analiticas(o));
}

void comprueba_derivadas() {
    if (store::estado_general.IESTADO != 0 || !store::EXISTE_B(kOrdenesDerivadas)) return;
    const auto oder = store::vista<const store::Texto<4>>(kOrdenesDerivadas);
    if (oder.size() < 2) return;
    const bool toef = store::control_problema.IDPU == "TOEF";
    if (derivadas_validas(oder[0].vista(), oder[1].vista(), toef)) return;
    input::rechaza_ajuste("** ERROR ** TIPDFO = '" + std::string(oder[0].recortado()) + "' y TIPDRE = '" +
                              std::string(oder[1].recortado()) +
                              "' no se combinan (válido: la misma regla, DFF, DFC o DFX, en los dos; TIPDFO "
                              "ANAF, ANAC o ANAX con una de ellas en TIPDRE" +
                              (toef ? "; o ANA en los dos)" : ")"),
                          {});
}

}  // namespace problema
