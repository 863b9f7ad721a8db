// barridos_ag.cpp: the driver of the genetic algorithm (nOptimAG, menu "Algoritmos genéticos"): one
// run, repeated runs, or a sweep over one or two settings taken from value tables, with the two sweep
// graph files (FvOpt and "VD-") rewritten after every run, the sweep surfaces refreshed and an image of
// the model saved per run in the run folder. Called by the frame's command; calls GeneracionesAG, the
// store's timer, status bar, page header, compaction and messages, the kit's images and os folders.
// Blocks: reads ControlProblema (IDPR, TITU), Ficheros (DIRRES, DIRIMG, IUEVD); writes ParamsAG (the
// swept settings, IDUM and, for repetitions, the six range settings), EstadoBarridoAG, SalidaAG
// (restored on every way out), Ficheros.NFGRF; IESTADO.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "model/model.h"
#include "optimisation/control/control.h"
#include "optimisation/heuristic/internal.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"

namespace heuristica {

namespace {

constexpr int kPanelBarrido = 2;
constexpr int kMaxGeneracionesNA = 1500;  // generations a run of a function-evaluation sweep may take

// The value tables of the sweep codes. Entries k = 1..n; "single" values are the float rounding of the
// decimal value.
struct TablaBarrido {
    std::string_view codigo;
    int n;  // entries
    std::string_view larga_x, corta_x, larga_y, corta_y;
};
constexpr TablaBarrido kTablas[] = {
    {"PC", 21, "Crossover rate", "CroR", "Crossover rate", "CroR"},
    {"PM", 41, "Mutation rate", "MutR", "Mutation rate", "MutR"},
    {"FA", 69, "fac_A", "facA", "fac_A", "facA"},
    {"EA", 41, "exp_A", "expA", "exp_A", "expA"},
    {"BM", 41, "BetaM", "BetM", "BetaM", "BetM"},
    {"BE", 41, "Beta", "Beta", "Beta", "Beta"},
    {"GV", 10, "mGV", "mGV ", "mGV.", "mGV."},
    {"CP", 10, "mCoefZQJ", "mZQJ", "mCoefZQJ", "mZQJ"},
    {"TP", 40, "Population Size", "PopS", "Population Size", "PSiz"},
    {"NG", 40, "Generations", "nGen", "Generaciones máximas", "GenM"},
    {"NA", 50, "Function Evaluations", "FunE", "Function Evaluations", "FunE"},
    {"AV", 21, "AlphaDNV", "ADNV", "AlphaDNV", "ADNV"},
    {"CV", 21, "CoefDNV", "CDNV", "CoefDNV", "CDNV"},
    {"RP", 101, "pordValRP", "PVRP", "pordValRP", "PVRP"},
    {"PV", 10, "porInfVal (%)", "pInf", "porSupVal (%)", "pSup"},
};

const TablaBarrido* tabla_de(std::string_view codigo) {
    for (const TablaBarrido& t : kTablas)
        if (t.codigo == codigo) return &t;
    return nullptr;
}

float sencillo(double x) { return static_cast<float>(x); }

// The value of entry k of a code's table (the settings untouched).
double entrada(std::string_view c, int k) {
    if (c == "PC") return sencillo(0.05 * (k - 1));
    if (c == "PM") return sencillo(0.001 * (k - 1));
    if (c == "FA") return 250.0 * k;
    if (c == "EA") return sencillo(1.0 + 0.1 * (k - 1));
    if (c == "BM" || c == "BE") return sencillo(1.0 + 0.01 * (k - 1));
    if (c == "GV") return k;
    if (c == "CP") return 10.0 * k;
    if (c == "TP" || c == "NG") return 25.0 * k;
    if (c == "NA") return 2500.0 * k;
    if (c == "AV" || c == "CV") return sencillo(0.1 * (k - 1));
    if (c == "RP") return k - 1;
    if (c == "PV") return k < 10 ? 10.0 * k : 90.0;
    return 0.0;
}

// The settings a code sets from its value v (not "NA", "PV": the steps below).
void pon_ajuste(std::string_view c, double v) {
    ParamsAG& p = params_ag;
    const auto entero = static_cast<std::int32_t>(v);
    if (c == "PC")
        p.PCROSS = v;
    else if (c == "PM")
        p.PMUTATE = v;
    else if (c == "FA")
        p.FACT = p.FACE = p.FACD = p.FACU = v;
    else if (c == "EA")
        p.EXPT = p.EXPE = p.EXPD = p.EXPU = v;
    else if (c == "BM")
        p.BETA1M = p.BETA2M = v;
    else if (c == "BE")
        p.BETA1 = p.BETA2 = v;
    else if (c == "GV")
        p.DVINC = entero;
    else if (c == "CP")
        p.MAXCOEFZQJ = v;
    else if (c == "TP")
        p.NPOPSIZ = entero;
    else if (c == "NG")
        p.MAXGEN = entero;
    else if (c == "AV")
        p.ALPHADNV = v;
    else if (c == "CV")
        p.COEFDNV = v;
    else if (c == "RP")
        p.PORDVALRP = v;
}

// X and Y pass through single precision except the real tables "FA" and "CP".
double valor_xy(std::string_view c, double v) { return c == "FA" || c == "CP" ? v : sencillo(v); }

std::string_view codigo_x() { return params_ag.PARST.vista().substr(0, 2); }
std::string_view codigo_y() { return params_ag.PARST.vista().substr(2, 2); }

// The Y step: the Y setting from entry y of code characters 3-4, Y and its labels.
void paso_y(int y) {
    ParamsAG& p = params_ag;
    EstadoBarridoAG& b = estado_barrido_ag;
    const std::string_view c = codigo_y();
    const TablaBarrido* t = tabla_de(c);
    if (t == nullptr || c == "PV") return;
    b.etiqueta_y = t->larga_y;
    b.corta_y = t->corta_y;
    const double v = entrada(c, y);
    if (c == "NA") {
        if (codigo_x() == "NG")
            p.NPOPSIZ = std::min(static_cast<std::int32_t>(v) / std::max(p.MAXGEN, 1), kMaxIndividuos);
        b.Y = v;
        return;
    }
    pon_ajuste(c, v);
    b.Y = valor_xy(c, v);
}

// The X step: the X setting from entry x of code characters 1-2 (y the current Y index), X and its
// labels ("PV" sets both shares of feasible individuals, Y and the Y labels too).
void paso_x(int x, int y) {
    ParamsAG& p = params_ag;
    EstadoBarridoAG& b = estado_barrido_ag;
    const std::string_view c = codigo_x(), cy = codigo_y();
    const TablaBarrido* t = tabla_de(c);
    if (t == nullptr) return;
    b.etiqueta_x = t->larga_x;
    b.corta_x = t->corta_x;
    const double v = entrada(c, x);
    if (c == "NA") {
        const auto E = static_cast<std::int32_t>(v);
        if (cy == "TP") p.MAXGEN = std::min(E / std::max(p.NPOPSIZ, 1), kMaxGeneracionesNA);
        if (cy == "NG") p.NPOPSIZ = std::min(E / std::max(p.MAXGEN, 1), kMaxIndividuos);
        b.X = v;
    } else if (c == "TP" && cy == "NA") {
        p.NPOPSIZ = static_cast<std::int32_t>(v);
        p.MAXGEN = std::min(static_cast<std::int32_t>(entrada("NA", y)) / p.NPOPSIZ, kMaxGeneracionesNA);
        b.X = sencillo(v);
    } else if (c == "PV") {
        p.PORINFVAL = sencillo(entrada("RP", y) / 100.0);
        p.PORSUPVAL = std::min(static_cast<double>(sencillo(p.PORINFVAL + sencillo(v / 100.0))), 1.0);
        b.X = sencillo(100.0 * p.PORINFVAL);
        b.Y = sencillo(100.0 * p.PORSUPVAL);
        b.etiqueta_y = t->larga_y;
        b.corta_y = t->corta_y;
    } else {
        pon_ajuste(c, v);
        b.X = valor_xy(c, v);
    }
}

// Trip count of first..last by step (step not 0).
int viajes(int primero, int ultimo, int paso) { return std::max(0, (ultimo - primero + paso) / paso); }

// The index range of one swept setting checked against its table: a step not 0, the first index not
// above the last, and the indices a sweep visits entries of the table ("TP" only up to 500
// individuals). Adds one refusal (key, text) per wrong setting.
void comprueba_rango(std::string_view codigo, int tamano, std::string_view nini, int primero,
                     std::string_view nfin, int ultimo, std::string_view ninc, int paso,
                     std::vector<RechazoBarrido>& rechazos) {
    const auto rechaza = [&](std::string_view clave, int valor, const std::string& rango) {
        rechazos.push_back({clave, std::string(mensaje_ag::kDatoAG) + std::string(clave) + "= " +
                                       std::to_string(valor) + std::string(mensaje_ag::kFuera) + rango});
    };
    if (paso == 0) {
        rechaza(ninc, paso, "los enteros no nulos");
        return;
    }
    if (tamano == 0) return;  // an unrecognised code: no table, no setting changed
    if (primero > ultimo) {
        rechazos.push_back({nini, std::string(mensaje_ag::kDatoAG) + std::string(nini) + "= " +
                                      std::to_string(primero) + " mayor que " + std::string(nfin) + "= " +
                                      std::to_string(ultimo)});
        return;
    }
    const int maximo = codigo == "TP" ? kMaxIndividuos / 25 : tamano;
    const int n = viajes(primero, ultimo, paso);
    if (n == 0) return;
    const std::string rango = "1.." + std::to_string(maximo) + " (" + std::string(codigo) + ")";
    if (primero < 1 || primero > maximo) rechaza(nini, primero, rango);
    const int visitado = primero + (n - 1) * paso;
    if (visitado < 1 || visitado > maximo) rechaza(nfin, ultimo, rango);
}

// The table size of a code; 0 when it has none.
int tamano_tabla(std::string_view c) {
    const TablaBarrido* t = tabla_de(c);
    return t == nullptr ? 0 : t->n;
}

// The sweep's settings checked before its first run; false after the message (IESTADO 1).
bool barrido_valido() {
    std::vector<std::string> lineas;
    for (const RechazoBarrido& r : rechazos_barrido()) lineas.push_back(r.texto);
    if (lineas.empty()) return true;
    muestra("ATENCION", lineas);
    store::estado_general.IESTADO = 1;
    return false;
}

// The names taken from the model as file-name components; false after the message (IESTADO 1).
bool nombres_validos(std::string& idpr, std::string& titulo, std::string& parst) {
    const store::ControlProblema& cp = store::control_problema;
    idpr = componente_archivo(cp.IDPR.vista());
    titulo = componente_archivo(cp.TITU.vista());
    parst = componente_archivo(params_ag.PARST.vista());
    std::vector<std::string> lineas;
    for (const auto& [clave, nombre] : {std::pair<std::string_view, const std::string*>{"IDPR", &idpr},
                                        {"TITU", &titulo},
                                        {"PARST", &parst}})
        if (nombre->empty()) lineas.push_back(std::string(mensaje_ag::kNombreArchivo) + std::string(clave));
    if (lineas.empty()) return true;
    muestra("ATENCION", lineas);
    store::estado_general.IESTADO = 1;
    return false;
}

// The header of both graph files (the record count as I6 or I4).
std::string cabecera(int ancho_cuenta) {
    const ParamsAG& p = params_ag;
    const EstadoBarridoAG& b = estado_barrido_ag;
    const std::int64_t n =
        std::int64_t{p.NFINXT - p.NINIXT + 1} * (p.NFINYT - p.NINIYT + 1) * p.NREPE * p.NREPI;
    const auto columnas = [](std::string_view t, std::size_t w) {
        std::string r(t.substr(0, std::min(t.size(), w)));
        r.resize(w, ' ');
        return r;
    };
    return fileio::edita_i(n, ancho_cuenta) + fileio::edita_i(std::int64_t{p.NREPE} * p.NREPI, 4) +
           fileio::edita_i(2, 2) + " '" + columnas(b.etiqueta_x.vista(), 24) + "' '" +
           columnas(b.etiqueta_y.vista(), 24) + "' '" + columnas(p.PARST.vista(), 100) + "'";
}

// Writes a whole text file: 0, or 1 after a message (a file the system refuses to open or write is named
// with its reason by the program after the command: fileio keeps it among the failed writes).
int escribe_archivo(const std::string& ruta, const std::vector<std::string>& registros) {
    int u = 0;
    if (input::ABRARC(ruta, "F", u) != 0) return 1;
    if (fileio::rebobina(u) != 0) u = 0;
    int st = u == 0 ? 1 : 0;
    for (const std::string& r : registros)
        if (st == 0) st = fileio::escribe_registro(u, r);
    if (input::CIEARC(ruta) != 0) st = 1;
    if (st != 0) avisa_no_escrito(ruta);
    return st != 0 ? 1 : 0;
}

// A whole number as I9, any other value as F9.3.
std::string numero_9(double v) {
    return v == std::trunc(v) && std::abs(v) < 1e9 ? fileio::edita_i(static_cast<std::int64_t>(v), 9)
                                                   : fileio::edita_f(v, 9, 3);
}

// A text without its leading and trailing blanks.
std::string sin_blancos(std::string_view t) {
    const std::size_t i = t.find_first_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(store::recorta(t.substr(i)));
}

std::string seis_cifras(int n) {
    std::string t = fileio::edita_i(n, 6);
    std::replace(t.begin(), t.end(), ' ', '0');
    return t;
}

// SALIDAAG given back on every way out of the driver.
// The trace switch and the generation report's messages switch, given back when the driver returns
// (repeated runs and sweeps clear both).
class SalidaGuardada {
  public:
    SalidaGuardada() : salida_(salida_ag.SALIDAAG), mensajes_(salida_ag.MensajesAG) {}
    ~SalidaGuardada() {
        salida_ag.SALIDAAG = salida_;
        salida_ag.MensajesAG = mensajes_;
    }
    SalidaGuardada(const SalidaGuardada&) = delete;
    SalidaGuardada& operator=(const SalidaGuardada&) = delete;

  private:
    std::int32_t salida_, mensajes_;
};

// The seed of the next run: RECAI on, the initial seed; off, trunc(initial seed x (5 u + 1)) in single
// precision, u uniform in [0, 1) from the call's generator (seeded by the initial seed, never the clock).
void siguiente_semilla(std::mt19937& generador) {
    ParamsAG& p = params_ag;
    const std::int32_t inicial = estado_barrido_ag.semilla_inicial;
    if (p.RECAI != 0) {
        p.IDUM = inicial;
        return;
    }
    std::uniform_real_distribution<float> uniforme(0.0f, 1.0f);
    const double nueva = sencillo(static_cast<float>(inicial) * (5.0f * uniforme(generador) + 1.0f));
    p.IDUM = static_cast<std::int32_t>(
        std::clamp(nueva, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

// A run of the sweep just ended: when its best valid design is below the sweep's best it becomes the
// sweep's best (run number, objective, generation, variables); one equal to it (to a relative 1e-6, the
// figures the records keep) is counted.
void anota_ejecucion(EstadoBarridoAG& b) {
    const ParamsAG& p = params_ag;
    if (p.IGENMEJ <= 0) return;
    const double tolerancia = 1e-6 * std::max(std::abs(b.FVMEJ), std::abs(p.FREFAG));
    if (b.mejor > 0 && std::abs(p.FREFAG - b.FVMEJ) <= tolerancia) {
        ++b.iguales;
        return;
    }
    if (b.mejor > 0 && p.FREFAG > b.FVMEJ) return;
    b.mejor = b.ejecuciones;
    b.iguales = 1;
    b.FVMEJ = p.FREFAG;
    b.IGENMEJ = p.IGENMEJ;
    b.VDMEJ = poblacion_ag.VDMEJ;
}

// The sweep's result: its best run's design evaluated again, so that the model, its objective and its
// restrictions are that design's (the last run's are not a result), and a line that names it: the run,
// of how many, its objective and how many runs reached it.
void resultado_barrido() {
    const EstadoBarridoAG& b = estado_barrido_ag;
    ParamsAG& p = params_ag;
    PoblacionAG& q = poblacion_ag;
    if (b.mejor <= 0) {
        store::AVISOS("SEGUIR", mensaje_ag::kBarridoSinValido);
        return;
    }
    const auto nparam = static_cast<std::size_t>(std::clamp(p.NPARAM, 0, kMaxParametros));
    q.VDIND = b.VDMEJ;
    const auto vd = std::span<double>(q.VDIND).subspan(1, nparam);
    double F = 0.0, fobj = 0.0, pt = 0.0, pe = 0.0, pd = 0.0, pu = 0.0;
    std::int32_t factible = 0;
    // the evaluation is the model's and the store's only: the run values and the penalties' state stay as
    // the last run left them, so that the same settings give the same sweep again
    const ParamsAG params = p;
    const EstadoPenalAG penal = estado_penal_ag;
    EvalIndivAG(b.IGENMEJ, vd, F, fobj, pt, pe, pd, pu, factible);
    p = params;
    estado_penal_ag = penal;
    if (store::estado_general.IESTADO != 0) return;
    control::resultado_de_busqueda(false);  // the sweep delivers the design just evaluated
    if (model::ganchos_modelo.PreprocesoModelo) model::ganchos_modelo.PreprocesoModelo();
    const std::string de(mensaje_ag::kDe), total = std::to_string(b.ejecuciones);
    store::AVISOS("SEGUIR", std::string(mensaje_ag::kMejorEjecucion) + std::to_string(b.mejor) + de + total +
                                std::string(mensaje_ag::kFuncionObjetivo) +
                                sin_blancos(fileio::edita_g(b.FVMEJ, 15, 6)) +
                                std::string(mensaje_ag::kHallada) + std::to_string(b.iguales) + de + total);
}

// The repeated runs and the sweep: the loops over the outer repetitions, Y, X and the inner repetitions.
void barrido(const std::string& titulo) {
    ParamsAG& p = params_ag;
    EstadoBarridoAG& b = estado_barrido_ag;
    std::int32_t& iestado = store::estado_general.IESTADO;
    const bool con_tablas = p.TOPTIMAG != 0;
    std::mt19937 generador(static_cast<std::uint32_t>(b.semilla_inicial));
    std::vector<std::string> fvopt, vd;
    const int ny = viajes(p.NINIYT, p.NFINYT, p.INCYT), nx = viajes(p.NINIXT, p.NFINXT, p.INCXT);
    for (int r = 1; r <= p.NREPE; ++r)
        for (int iy = 0, y = p.NINIYT; iy < ny; ++iy, y += p.INCYT) {
            if (con_tablas)
                paso_y(y);
            else {
                b.Y = p.MAXGEN;
                b.etiqueta_y = "Generations";
                b.corta_y = "Gens";
            }
            for (int ix = 0, x = p.NINIXT; ix < nx; ++ix, x += p.INCXT) {
                if (con_tablas)
                    paso_x(x, y);
                else {
                    b.X = p.NPOPSIZ;
                    b.etiqueta_x = "Population Size";
                    b.corta_x = "PopS";
                }
                for (int i = 1; i <= p.NREPI; ++i) {
                    std::string corta_x(b.corta_x.recortado()), corta_y(b.corta_y.recortado());
                    corta_x.resize(4, ' ');
                    corta_y.resize(4, ' ');
                    store::EscBarraEstado(kPanelBarrido, "TEXTO",
                                          corta_x + "(" + fileio::edita_i(x, 2) + ")=" + numero_9(b.X) +
                                              ", " + corta_y + "(" + fileio::edita_i(y, 2) +
                                              ")=" + numero_9(b.Y) + ", RE=" + fileio::edita_i(r, 2) +
                                              ", RI=" + fileio::edita_i(i, 2),
                                          0);
                    ++b.ejecuciones;
                    if (const std::int32_t u = store::ficheros.IUEVD; u > 0 && fileio::rebobina(u) == 0) {
                        int lineas = 0;
                        store::CABPAG(u, lineas, 1);
                        store::CABPAG(u, lineas, 0);
                    }
                    if (store::COMPAD() != 0) {
                        iestado = 1;
                        store::AVISOS("ATENCION_NoA", mensaje_ag::kEnNOptimAG);
                        return;
                    }
                    const std::int32_t semilla = p.IDUM;
                    GeneracionesAG();
                    if (iestado != 0) {
                        p.IDUM = semilla;
                        return;
                    }
                    const int posicion = p.NFINYT * (x - 1) + y;
                    const std::string campos =
                        fileio::edita_i(posicion, 5) + fileio::edita_i(r, 5) + fileio::edita_i(i, 5) +
                        fileio::edita_f(sencillo(b.X), 15, 3) +
                        fileio::edita_f(sencillo(b.Y + (r - 1)), 15, 3) +
                        fileio::edita_f(sencillo(p.FREFAG), 15, 3) + fileio::edita_i(p.IGENMEJ, 5) +
                        fileio::edita_f(sencillo(std::min(p.FMEDAG, 100.0 * p.FREFAG)), 15, 6) +
                        fileio::edita_f(sencillo(p.FREFMED), 15, 6) + fileio::edita_i(semilla, 15);
                    if (fvopt.empty()) {
                        fvopt.push_back(cabecera(6));
                        vd.push_back(cabecera(4));
                        store::ficheros.NFGRF = b.FVOPTGRF.vista();
                    }
                    fvopt.push_back(campos);
                    vd.push_back("... Caso: " + campos);
                    // the design of FVOpt: the run's best valid one (none found: the last best)
                    const auto& diseno = p.IGENMEJ > 0 ? poblacion_ag.VDMEJ : poblacion_ag.VDIND;
                    for (int k = 1; k <= p.NPARAM; k += 5) {
                        std::string l;
                        for (int m = k; m <= std::min(k + 4, p.NPARAM); ++m)
                            l += fileio::edita_f(diseno[m], 15, 3);
                        vd.push_back(l);
                    }
                    anota_ejecucion(b);
                    static_cast<void>(escribe_archivo(std::string(b.FVOPTGRF.recortado()), fvopt));
                    static_cast<void>(escribe_archivo(std::string(b.VDGRF.recortado()), vd));
                    if (ganchos_graficos_ag.SupParametricas) ganchos_graficos_ag.SupParametricas("FVOpt");
                    if (p.IMAGENESOPTS != 0) {
                        const std::string ruta = une_ruta(
                            b.carpeta.recortado(), titulo + "_Opt_" + seis_cifras(b.ejecuciones) + "-" +
                                                       sin_blancos(fileio::edita_f(b.X, 15, 3)) + "-" +
                                                       sin_blancos(fileio::edita_f(b.Y, 15, 3)) + ".png");
                        static_cast<void>(kit::selecciona_ventana(0));
                        if (kit::guarda_imagen_ventana(0, ruta) != 0) avisa_no_escrito(ruta);
                    }
                    siguiente_semilla(generador);
                }
            }
        }
}

}  // namespace

std::string componente_archivo(std::string_view texto) {
    std::string r = sin_blancos(texto);
    for (char& c : r) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127 || std::string_view("/\\:*?\"'<>|").find(c) != std::string_view::npos) c = '_';
    }
    if (r == "." || r == "..") return {};
    return r;
}

std::string une_ruta(std::string_view carpeta, std::string_view nombre) {
    std::string r(store::recorta(carpeta));
    if (!r.empty() && r.back() != '/') r += '/';
    return r + std::string(nombre);
}

void avisa_no_escrito(std::string_view ruta) {
    if (!fileio::escritura_fallida(ruta))
        store::AVISOS("SEGUIR_NoA", std::string(mensaje_ag::kArchivoAG) + std::string(ruta));
}

// rechazos_barrido: the refusals of the index settings of a sweep over PARST's codes (see
// comprueba_rango); a code without a table changes nothing and bounds nothing ("PV" sweeps X only; its
// Y index, with the code "IV", selects the lower share from the "RP" table).
std::vector<RechazoBarrido> rechazos_barrido() {
    const ParamsAG& p = params_ag;
    const std::string_view cx = codigo_x(), cy = codigo_y();
    const int tx = tamano_tabla(cx);
    const int ty = cx == "PV" && cy == "IV" ? tamano_tabla("RP") : cy == "PV" ? 0 : tamano_tabla(cy);
    std::vector<RechazoBarrido> rechazos;
    comprueba_rango(cx, tx, "NINIXT", p.NINIXT, "NFINXT", p.NFINXT, "INCXT", p.INCXT, rechazos);
    comprueba_rango(cy, ty, "NINIYT", p.NINIYT, "NFINYT", p.NFINYT, "INCYT", p.INCYT, rechazos);
    return rechazos;
}

// codigos_barrido: the refusal of PARST when either of its codes has no value table (Y "IV" with X
// "PV" and Y "PV" accepted), and the line of the codes; empty when both have one.
std::array<std::string, 2> codigos_barrido() {
    const std::string_view cx = codigo_x(), cy = codigo_y();
    if (tabla_de(cx) != nullptr && (tabla_de(cy) != nullptr || (cx == "PV" && cy == "IV"))) return {};
    std::string validos = "   Códigos:";
    for (const TablaBarrido& t : kTablas) validos += " " + std::string(t.codigo);
    return {std::string(mensaje_ag::kDatoAG) + "PARST= " + std::string(params_ag.PARST.vista().substr(0, 4)) +
                std::string(mensaje_ag::kFuera) + "los códigos de barrido",
            validos + " (IV como Y de PV)"};
}

// nOptimAG = Optimiza con el AG: the command "Algoritmos genéticos".
// Blocks:  see the file's header. IESTADO as the last run left it; 1 when a name of the model or a
//          sweep setting is refused (nothing run), a graph file's name would pass its 256 characters
//          (message naming it, the run's status 3, nothing run), the run folder cannot be made or the
//          store cannot be compacted.
// Notes:   IDPR, TITU and PARST become single file-name components; blank, "." or ".." are refused.
//          The run folder (images folder / IDPR) is emptied and made anew at every call; it is removed
//          only as a direct child of the images folder. Both graph files are written afresh by each
//          call, header first. With RECAI off each new seed is trunc(IDUM0 (5 u + 1)), u from a
//          generator seeded by the initial IDUM0, so equal settings give equal sweeps. A single run
//          leaves IDUM by the same rule (RECAI on: the seed it started from), so that the command
//          repeated gives the same run.
//          A stopped or failed run ends the sweep: no record for it, IDUM back to its seed. A sweep (or
//          repeated runs) that ends whole gives as its result the run with the least valid objective: its
//          design evaluated again (the model, FOBJ and REST are that design's, not the last run's) and
//          the line "Barrido: mejor ejecución k de n, función objetivo = f, hallada por m de n" (or that
//          no run found a valid design); EstadoBarridoAG keeps it. The command is a search for the
//          result line (control::resultado_de_busqueda) until its result is evaluated again: a run or
//          sweep without a valid design delivers the least violated design it evaluated.
void nOptimAG() {
    ParamsAG& p = params_ag;
    EstadoBarridoAG& b = estado_barrido_ag;
    std::int32_t& iestado = store::estado_general.IESTADO;
    iestado = 0;
    b.mejor = b.iguales = b.IGENMEJ = 0;  // the result of this command's runs, none yet
    control::resultado_de_busqueda(true);
    b.FVMEJ = 0.0;
    std::int32_t h = 0, m = 0, s = 0, ms = 0;
    store::CRONO("INICIO", h, m, s, ms);
    std::string idpr, titulo, parst;
    if (!nombres_validos(idpr, titulo, parst)) return;
    if (p.TOPTIMAG != 0 && !barrido_valido()) return;
    // the sweep's graph files are named whole or not at all (PARST may take 100 characters)
    const std::string resultados(store::ficheros.DIRRES.recortado());
    const std::string fvopt = une_ruta(resultados, parst + ".grf"),
                      vd = une_ruta(resultados, "VD-" + parst + ".grf");
    if (vd.size() > b.VDGRF.size()) {
        store::AVISOS("ERROR", std::string(mensaje_ag::kNombreLargoAG) + std::to_string(b.VDGRF.size()) +
                                   " caracteres: " + vd);
        store::anota_salida(store::kSalidaLectura);
        iestado = 1;
        return;
    }
    const std::string imagenes(store::ficheros.DIRIMG.recortado());
    const std::string carpeta = une_ruta(imagenes, idpr);
    if (os::borra_carpeta_hija(imagenes, idpr) != 0 || os::crea_carpeta(carpeta) != 0) {
        store::AVISOS("ATENCION", std::string(mensaje_ag::kCarpetaAG) + carpeta);
        iestado = 1;
        return;
    }
    b.carpeta = carpeta;
    b.semilla_inicial = p.IDUM;
    b.etiqueta_x = b.etiqueta_y = "";
    b.corta_x = b.corta_y = "";
    b.X = b.Y = 0.0;
    b.FVOPTGRF = fvopt;
    b.VDGRF = vd;
    const SalidaGuardada salida;
    if (p.TOPTIMAG != 0) {
        if (p.NREPE < 1) return;
    } else if (p.NREPE > 1 || p.NREPI > 1) {
        if (p.NREPE < 1) return;
        p.NINIXT = p.NFINXT = p.INCXT = p.NINIYT = p.NFINYT = p.INCYT = 1;
    } else {
        const std::int32_t semilla = p.IDUM;
        GeneracionesAG();
        if (iestado != 0) {
            p.IDUM = semilla;
        } else {
            std::mt19937 generador(static_cast<std::uint32_t>(b.semilla_inicial));
            siguiente_semilla(generador);
        }
        return;
    }
    b.ejecuciones = 0;
    salida_ag.SALIDAAG = 0;
    salida_ag.MensajesAG = 0;
    barrido(titulo);
    if (iestado == 0) resultado_barrido();
}

}  // namespace heuristica
