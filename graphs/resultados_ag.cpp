// resultados_ag.cpp: the result store of a genetic-algorithm run and its generation report: the tables
// created at the start of a run (MemResultadosAG), the ranked variables of every generation
// (variables_ag), and after each generation the re-evaluation of its best individual, its rows of the
// store, the status-bar texts, the messages-window lines, the running maxima of the adaptive penalty
// coefficients, the redraw of the result windows and, after the last generation, the results of the
// best valid design (InformeAG, EscribeInformeAG). Called by the generation loop of the genetic
// algorithm through its hooks; calls the GA's evaluation, the control's final results, the store's
// scalars and messages, the status bar and the stopwatch.
// Blocks: ResultadosAG, InformeAGEstado; reads ParamsAG, PoblacionAG.VDIND, EstadoPenalAG,
// ControlProblema.IDPU, SalidaAG.MensajesAG, EstadoBarridoAG; IESTADO back to 0 after every
// evaluation. Store: reads NVP, NVG, ICPD, TXVD, VDIS.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "graphs/graphs.h"
#include "model/estado.h"
#include "optimisation/control/control.h"
#include "optimisation/heuristic/heuristic.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "problems/problems.h"
#include "store/ganchos.h"
#include "store/mensajes.h"
#include "store/servicios.h"

namespace graphs {

ResultadosAG resultados_ag;
InformeAGEstado informe_ag;
ServiciosAG servicios_ag;

namespace {

using fileio::edita_1pe;
using fileio::edita_f;
using fileio::edita_i;
using heuristica::kD;
using heuristica::kE;
using heuristica::kT;
using heuristica::kU;

// gen w.d e: fixed point with d significant digits in w - e - 2 characters and e + 2 blanks when the
// value rounded to d digits lies in [0.1, 10^d) (or is 0), else 0.ddd..E+xxx with e exponent digits.
std::string gen(double x, int w, int d, int e) {
    if (e == 2) return fileio::edita_g(x, w, d);
    const std::string g = fileio::edita_g(x, w - e + 2, d);
    if (g.size() >= 4 && g.compare(g.size() - 4, 4, "    ") == 0)
        return g + std::string(static_cast<std::size_t>(e - 2), ' ');
    std::string t = fileio::edita_e(x, w - e + 2, d);
    const std::size_t signo = t.find_last_of("+-");
    if (signo == std::string::npos || signo == 0 || t.find('*') != std::string::npos)
        return std::string(static_cast<std::size_t>(w), '*');
    int cifras = static_cast<int>(t.size() - signo - 1);
    if (t[signo - 1] != 'E') {
        t.insert(signo, "E");
        --cifras;
    }
    const std::size_t pos = t.find_last_of("+-") + 1;
    t.insert(pos, static_cast<std::size_t>(std::max(e - cifras, 0)), '0');
    if (static_cast<int>(t.size()) > w) {
        const std::size_t sobra = t.size() - static_cast<std::size_t>(w);
        if (t.find_first_not_of(' ') < sobra) return std::string(static_cast<std::size_t>(w), '*');
        t.erase(0, sobra);
    }
    return std::string(static_cast<std::size_t>(w) - t.size(), ' ') + t;
}

void seguir(std::string_view linea) { store::AVISOS("SEGUIR", linea); }

bool mensajes() { return heuristica::salida_ag.MensajesAG == 1; }

bool es_toef() { return store::control_problema.IDPU == "TOEF"; }

// Row g of an R-row table of c columns: element (g, col) at (col - 1) R + g - 1.
float& celda(std::vector<float>& tabla, int g, int col) {
    const auto R = static_cast<std::size_t>(resultados_ag.NGENRES);
    return tabla[static_cast<std::size_t>(col - 1) * R + static_cast<std::size_t>(g - 1)];
}

// The evaluation results of one restriction kind of the last evaluation.
struct Resultado {
    double RMV = 0.0;       // worst value
    std::int32_t IRMV = 0;  // its position
    double SRV = 0.0;       // sum of the violated (negative) values
    std::int32_t NSRV = 0;  // violations
};
Resultado resultado(int k) {
    const auto& e = heuristica::estado_penal_ag;
    const auto& c = e.clase[static_cast<std::size_t>(k)];
    return {c.peor, c.posicion, c.suma, e.NVIOL[static_cast<std::size_t>(k)]};
}

// The violation threshold the evaluation applied to kind k: the dynamic tolerance for the form "RepB",
// the kind's tolerance otherwise.
double umbral(int k) {
    const auto& p = heuristica::params_ag;
    const auto& c = heuristica::estado_penal_ag.clase[static_cast<std::size_t>(k)];
    switch (k) {
        case kT:
            return p.TIPOFT == "RepB" ? c.TOLDIN : p.TOLT;
        case kE:
            return p.TIPOFE == "RepB" ? c.TOLDIN : p.TOLE;
        case kD:
            return p.TIPOFD == "RepB" ? c.TOLDIN : p.TOLD;
        default:
            return p.TOLU;
    }
}

// Row g of a restriction table from kind k's n values; the count of curves the windows draw.
//   umbral_dibujado: the negated threshold is drawn as the last curve (displacement, user).
void fila_restricciones(std::vector<float>& tabla, int g, int k, int n, bool umbral_dibujado,
                        std::int32_t& curvas) {
    const auto& R = heuristica::estado_penal_ag.clase[static_cast<std::size_t>(k)].RMODAG;
    n = std::clamp(n, 0, heuristica::kMaxRestriccionesAG);
    const int m = std::min(n, kValoresFilaRestricciones);
    for (int i = 1; i <= m; ++i) celda(tabla, g, i) = static_cast<float>(R[static_cast<std::size_t>(i)]);
    if (n > kValoresFilaRestricciones) {
        double menor = R[1];
        for (int i = 2; i <= n; ++i) menor = std::min(menor, R[static_cast<std::size_t>(i)]);
        celda(tabla, g, 1) = static_cast<float>(menor);
    }
    celda(tabla, g, m + 1) = static_cast<float>(-umbral(k));
    curvas = m + (umbral_dibujado ? 1 : 0);
}

// The too-many-restrictions warning of kind T or E, given once while the program runs.
void aviso_restricciones(int n, std::int32_t& aviso, std::string_view texto) {
    if (n <= kValoresFilaRestricciones || aviso == 0) return;
    seguir(texto);
    aviso = 0;
}

void seguir_variables(const std::vector<std::string>& piezas) {
    std::string linea;
    for (std::size_t j = 0; j < piezas.size(); ++j) {
        linea = std::string(store::recorta(linea)) + std::string(store::recorta(piezas[j]));
        if (j % 4 == 3 || j + 1 == piezas.size()) {
            seguir(linea);
            linea.clear();
        }
    }
}

// The final report after the last generation: the best valid design found, evaluated again.
void informe_final() {
    const auto& p = heuristica::params_ag;
    auto& q = heuristica::poblacion_ag;
    std::int32_t& iestado = store::estado_general.IESTADO;
    if (servicios_ag.MP_RESU)
        servicios_ag.MP_RESU();
    else
        control::MP_RESU(0);
    if (iestado != 0) return;
    if (p.IGENMEJ <= 0) {
        for (const std::string_view l :
             {"===========================", "No hay ningún diseño válido", "==========================="})
            seguir(l);
        return;
    }
    store::ProcesaMensajesPendientes();
    std::int32_t nvp = 0, nvg = 0;
    const bool toef = es_toef();
    if (toef && (store::LECMDE(problema::kVariablesPropiedad, nvp) != 0 ||
                 store::LECMDE(problema::kVariablesGeometria, nvg) != 0))
        return;
    const ResultadosAG& r = resultados_ag;
    const int nparam = std::min({p.NPARAM, r.parametros, heuristica::kMaxParametros});
    if (p.IGENMEJ > r.NGENRES || p.IRANMEJ < 1 || p.IRANMEJ > r.poblacion) return;
    for (int j = 1; j <= nparam; ++j)
        q.VDIND[j] =
            r.POBAG[static_cast<std::size_t>(p.IRANMEJ - 1) + static_cast<std::size_t>(j - 1) * r.poblacion +
                    static_cast<std::size_t>(p.IGENMEJ - 1) * r.poblacion * r.parametros];
    double Fp = 0, Fo = 0, PT = 0, PE = 0, PD = 0, PU = 0;
    std::int32_t factible = 0;
    evalua_individuo_ag(p.IGENMEJ, std::span<double>(q.VDIND).subspan(1, static_cast<std::size_t>(nparam)),
                        Fp, Fo, PT, PE, PD, PU, factible);
    if (iestado == 0) control::resultado_de_busqueda(false);  // the run delivers the design just evaluated
    iestado = 0;
    if (servicios_ag.ACTVFUN && servicios_ag.ACTVFUN()) DibFunsAG(100, "actv");
    seguir("");
    seguir("===================================");
    seguir("Resultados del diseño óptimo válido");
    seguir("===================================");
    seguir("Generación: " + edita_i(p.IGENMEJ, 4) + ", individuo: " + edita_i(p.IRANMEJ, 4));
    seguir("Función objetivo= " + edita_f(Fo, 10, 3));
    seguir("Media de Funciones objetivo= " + edita_f(p.FREFMED, 10, 3));
    if (toef) {
        const Resultado t = resultado(kT), e = resultado(kE), d = resultado(kD);
        seguir("       PT=" + edita_f(PT, 10, 6) + "   PE=" + edita_f(PE, 10, 6) +
               "   PD =" + edita_f(PD, 10, 6));
        seguir("     RMVT(" + edita_i(t.IRMV, 4) + ") =" + edita_f(t.RMV, 10, 6) + " RMVE(" +
               edita_i(e.IRMV, 4) + ") =" + edita_f(e.RMV, 10, 6) + " RMVD(" + edita_i(d.IRMV, 4) +
               ") =" + edita_f(d.RMV, 10, 6));
        seguir("     SRVT(" + edita_i(t.NSRV, 4) + ") =" + edita_f(t.SRV, 10, 6) + " SRVE(" +
               edita_i(e.NSRV, 4) + ") =" + edita_f(e.SRV, 10, 6) + " SRVD(" + edita_i(d.NSRV, 4) +
               ") =" + edita_f(d.SRV, 10, 6));
    } else {
        const Resultado u = resultado(kU);
        seguir("     RMVU =" + edita_f(u.RMV, 10, 6) + " SRVU =" + edita_f(u.SRV, 10, 6) +
               " PU =" + edita_f(PU, 12, 3));
    }
    seguir("Fp =  " + edita_f(Fp, 12, 3));
    seguir("Fv =  " + edita_f(p.FREFAG, 12, 3));
    if (!store::EXISTE_B(problema::kNombresVariables) || !store::EXISTE_B(catalogues::kVariablesDiseno))
        return;
    if (store::control_problema.IDPU == "VA10")
        seguir("Peso =" + edita_f(problems::geometria_va10.PESOVA, 12, 3));
    const auto TXVD = store::vista<const store::Texto<8>>(problema::kNombresVariables);
    const auto VDIS = store::vista<const double>(catalogues::kVariablesDiseno);
    const auto nombre = [&](int j) {
        return j >= 1 && j <= static_cast<int>(TXVD.size())
                   ? std::string(TXVD[static_cast<std::size_t>(j - 1)].vista())
                   : std::string(8, ' ');
    };
    const auto valor_vd = [&](int j) { return j >= 1 && j <= heuristica::kMaxParametros ? q.VDIND[j] : 0.0; };
    const auto bloque = [&](std::string_view titulo, std::string_view raya, int desde, int n) {
        seguir(titulo);
        seguir(raya);
        std::vector<std::string> piezas;
        for (int j = desde + 1; j <= desde + n; ++j)
            piezas.push_back("   " + nombre(j).substr(0, 4) + "= " + edita_f(valor_vd(j), 8, 3));
        seguir_variables(piezas);
    };
    if (toef) {
        if (nvp > 0) bloque("Variables de propiedades", "========================", 0, nvp);
        if (nvg > 0) bloque("Variables de geometría", "======================", nvp, nvg);
        return;
    }
    if (!store::EXISTE_B(design::kContadoresDiseno)) return;
    const int nvd = std::min(store::vista<const std::int32_t>(design::kContadoresDiseno)[2],
                             static_cast<std::int32_t>(VDIS.size()));
    seguir(std::string(20, ' ') + "Variables de usuario");
    seguir("====================");
    std::string linea;
    for (int j = 1; j <= nvd; ++j) {
        linea = std::string(store::recorta(linea)) + "   " + std::string(store::recorta(nombre(j))) +
                std::string(store::recorta("=" + edita_f(VDIS[static_cast<std::size_t>(j - 1)], 10, 3)));
        if (j % 4 == 0 || j == nvd) {
            seguir(linea);
            linea.clear();
        }
    }
}

}  // namespace

void reinicia_resultados_ag() {
    resultados_ag = {};
    informe_ag = {};
    dibujo_ag = {};
}

void evalua_individuo_ag(int j, std::span<double> VD, double& F, double& FOBJ, double& PT, double& PE,
                         double& PD, double& PU, std::int32_t& FEAS) {
    if (servicios_ag.EvalIndivAG)
        servicios_ag.EvalIndivAG(j, VD, F, FOBJ, PT, PE, PD, PU, FEAS);
    else
        heuristica::EvalIndivAG(j, VD, F, FOBJ, PT, PE, PD, PU, FEAS);
}

// MemResultadosAG = MEMoria de RESULTADOS del AG: the result store of a run.
//   modo [in] "CREA": the tables released, then made for MAXGEN, NPOPSIZ and NPARAM (a negative size
//             counts as 0), the restriction tables zeroed; "BORRA": released; any other: nothing
// Blocks:  ResultadosAG; reads ParamsAG; IESTADO 1 when the memory cannot be had (ATENCION message
//          naming the sizes, nothing kept), so the run that asked ends at once.
void MemResultadosAG(std::string_view modo) {
    ResultadosAG& r = resultados_ag;
    if (store::iguales(modo, "BORRA")) {
        r = {};
        return;
    }
    if (!store::iguales(modo, "CREA")) return;
    r = {};
    const auto& p = heuristica::params_ag;
    const auto G = static_cast<std::size_t>(std::max(p.MAXGEN, 0));
    const auto P = static_cast<std::size_t>(std::max(p.NPOPSIZ, 0));
    const auto V = static_cast<std::size_t>(std::max(p.NPARAM, 0));
    try {
        if (servicios_ag.falla_creacion != 0) {
            servicios_ag.falla_creacion = 0;
            throw std::bad_alloc();
        }
        r.POBAG.resize(G * P * V);
        r.FUNAG.resize(G * kColumnasFuncionesAG);
        for (std::vector<float>* t : {&r.VPRAG, &r.VGEAG, &r.VUSAG}) t->resize(G * kColumnasVariablesAG);
        for (std::vector<float>* t : {&r.RTEAG, &r.RESAG, &r.RDEAG, &r.RUSAG})
            t->assign(G * kColumnasRestriccionesAG, 0.0f);
        r.ESTAG.resize(G * kColumnasEstadisticasAG);
    } catch (const std::bad_alloc&) {
        r = {};
        store::AVISOS("ATENCION", std::string(kSinMemoriaAG) + std::to_string(G) + ", " + std::to_string(P) +
                                      ", " + std::to_string(V));
        store::estado_general.IESTADO = 1;
        return;
    }
    r.NGENRES = static_cast<std::int32_t>(G);
    r.poblacion = static_cast<std::int32_t>(P);
    r.parametros = static_cast<std::int32_t>(V);
}

// variables_ag: the values of the individual ranked at posicion in generation igen into POBAG.
// Notes:   a generation or position outside the store (or no store) is not kept.
void variables_ag(int igen, int posicion, std::span<const float> valores) {
    ResultadosAG& r = resultados_ag;
    if (igen < 1 || igen > r.NGENRES || posicion < 1 || posicion > r.poblacion) return;
    const auto P = static_cast<std::size_t>(r.poblacion), V = static_cast<std::size_t>(r.parametros);
    const std::size_t n = std::min(valores.size(), V);
    for (std::size_t j = 0; j < n; ++j)
        r.POBAG[static_cast<std::size_t>(posicion - 1) + j * P + static_cast<std::size_t>(igen - 1) * P * V] =
            valores[j];
}

// InformeAG = INFORME del AG: EscribeInformeAG when a generation exists (IGEN > 0).
void InformeAG() {
    if (heuristica::params_ag.IGEN > 0) EscribeInformeAG();
}

// EscribeInformeAG = ESCRIBE el INFORME del AG: the report of generation g = IGEN, once per generation
// (the run calls it; redraws of the windows never do).
// Store:   reads NVP, NVG (finite-element problem) or ICPD (another), TXVD and VDIS (final report).
// Blocks:  ResultadosAG rows g; InformeAGEstado; ParamsAG.INDACT = -JMEJOR for the evaluation, NEVAG
//          counts it; VDIND (the final report loads the best valid design); IESTADO 0 after each
//          evaluation.
// Notes:   the generation text goes to status-bar panel 3 (panel 4 holds the restriction text). A
//          failed read of NVP, NVG or ICPD ends the report there (the store has given its message).
//          Nothing is kept of a generation beyond the store's rows.
void EscribeInformeAG() {
    auto& p = heuristica::params_ag;
    auto& q = heuristica::poblacion_ag;
    const auto& e = heuristica::estado_penal_ag;
    ResultadosAG& r = resultados_ag;
    InformeAGEstado& s = informe_ag;
    const int g = p.IGEN;
    const bool toef = es_toef();
    const int nparam = std::clamp(p.NPARAM, 0, heuristica::kMaxParametros);
    // 1. The generation's best individual evaluated again.
    p.INDACT = -p.JMEJOR;
    double Fp = 0, Fo = 0, PT = 0, PE = 0, PD = 0, PU = 0;
    std::int32_t factible = 0;
    evalua_individuo_ag(-p.JMEJOR, std::span<double>(q.VDIND).subspan(1, static_cast<std::size_t>(nparam)),
                        Fp, Fo, PT, PE, PD, PU, factible);
    store::estado_general.IESTADO = 0;
    const Resultado t = resultado(kT), es = resultado(kE), d = resultado(kD), u = resultado(kU);
    // 2. Its lines in the messages window.
    if (mensajes()) {
        seguir("g=" + edita_i(g, 5) + " Fo=" + gen(Fo, 15, 5, 3) + " Fp=" + gen(Fp, 15, 5, 3) + " Fv=" +
               gen(p.FREFAG, 15, 5, 3) + " (" + edita_i(p.IGENMEJ, 5) + "/" + edita_i(p.IRANMEJ, 5) + ")");
        if (toef) {
            const auto& m = model::estado_no_lineal;
            seguir("PivMin = " + gen(m.PivMin, 15, 5, 3) +
                   ", log10(NumCon)= " + edita_f(m.NumCon > 0.0 ? std::log10(m.NumCon) : 0.0, 8, 3));
            seguir("   F0 =" + gen(Fo, 15, 5, 3) + " Fp=" + gen(Fp, 15, 5, 3));
            seguir("   PT=" + gen(PT, 15, 5, 3) + " PE=" + gen(PE, 15, 5, 3) + " PD=" + gen(PD, 15, 5, 3));
            seguir("   RMVT(" + edita_i(t.IRMV, 5) + ")=" + gen(t.RMV, 12, 5, 2) + " RMVE(" +
                   edita_i(es.IRMV, 5) + ")=" + gen(es.RMV, 12, 5, 2) + " RMVD(" + edita_i(d.IRMV, 5) +
                   ")=" + gen(d.RMV, 12, 5, 2));
            seguir("   SRVT(" + edita_i(t.NSRV, 5) + ")=" + gen(t.SRV, 12, 5, 2) + " SRVE(" +
                   edita_i(es.NSRV, 4) + ")=" + gen(es.SRV, 12, 5, 2) + " SRVD(" + edita_i(d.NSRV, 4) +
                   ")=" + gen(d.SRV, 12, 5, 2));
        } else {
            seguir("   RMVU(" + edita_i(u.IRMV, 5) + ")=" + edita_f(u.RMV, 10, 3) + " SRVU(" +
                   edita_i(u.NSRV, 5) + ")=" + edita_f(u.SRV, 10, 3) + " PU=" + edita_f(PU, 10, 3));
        }
    }
    // 3-6. The status bar.
    std::int32_t h = 0, mi = 0, se = 0, ms = 0;
    store::CRONO("TIEMPO", h, mi, se, ms);
    const auto& b = heuristica::estado_barrido_ag;
    const bool barrido = p.TOPTIMAG != 0 || p.NREPE > 1 || p.NREPI > 1;
    store::EscBarraEstado(1, "TEXTO",
                          "T-CPU: " + edita_i(h, 3) + ":" + edita_i(mi, 2) + ":" + edita_i(se, 2) + "." +
                              edita_i(ms, 3) + " (" + edita_i(barrido ? b.ejecuciones : 0, 3) + "-" +
                              edita_i(p.NEVAG, 6) + ")",
                          0);
    if (g == 1 && mensajes()) {
        store::EscBarraEstado(1, "LIMPIA", "", 0);
        store::EscBarraEstado(2, "TEXTO",
                              "Fvi=" + edita_1pe(p.FREFAG, 12, 3) + " Fpi=" + edita_1pe(Fp, 12, 3), 0);
    }
    store::EscBarraEstado(3, "TEXTO",
                          "Gen=" + edita_i(g, 5) + " Fo=" + edita_1pe(Fo, 12, 3) +
                              " Fp=" + edita_1pe(Fp, 12, 3) + " FpM=" + edita_1pe(p.FMEDAG, 12, 3),
                          0);
    store::EscBarraEstado(4, "TEXTO",
                          toef ? "SRV: T=" + edita_f(t.SRV, 10, 4) + " E=" + edita_f(es.SRV, 10, 4) +
                                     " RMVD=" + edita_f(d.RMV, 10, 4)
                               : "RMVU=" + edita_f(u.RMV, 10, 4) + " SRVU=" + edita_f(u.SRV, 10, 4) +
                                     " PU=" + edita_f(PU, 10, 4),
                          0);
    store::EscBarraEstado(5, "TEXTO",
                          "iGv=" + edita_i(p.IGENMEJ, 5) + " iPv=" + edita_i(p.IRANMEJ, 5) +
                              " Fv=" + edita_1pe(p.FREFAG, 15, 6),
                          0);
    if (g < 1 || g > r.NGENRES) return;  // no row for it in the store
    // 7. The variables of the generation.
    const auto vd = [&](int j) {
        return j >= 1 && j <= heuristica::kMaxParametros ? static_cast<float>(q.VDIND[j]) : 0.0f;
    };
    if (toef) {
        std::int32_t nvp = 0, nvg = 0;
        if (store::LECMDE(problema::kVariablesPropiedad, nvp) != 0 ||
            store::LECMDE(problema::kVariablesGeometria, nvg) != 0)
            return;
        nvp = std::clamp(nvp, 0, kColumnasVariablesAG);
        nvg = std::clamp(nvg, 0, kColumnasVariablesAG);
        for (int j = 1; j <= nvp; ++j) celda(r.VPRAG, g, j) = vd(j);
        for (int j = 1; j <= nvg; ++j) celda(r.VGEAG, g, j) = vd(nvp + j);
    } else {
        int posicion = 0;
        if (store::BUSCA(design::kContadoresDiseno, posicion) != 0) return;
        const int nvd = std::clamp(store::vista<const std::int32_t>(design::kContadoresDiseno)[2], 0,
                                   kColumnasVariablesAG);
        for (int j = 1; j <= nvd; ++j) celda(r.VUSAG, g, j) = vd(j);
    }
    // 8. The function values.
    const std::array<double, kColumnasFuncionesAG> funciones = {p.APTMED, Fo,       Fp,
                                                                p.FREFAG, p.FMEDAG, e.FMEDBUE};
    for (int c = 1; c <= kColumnasFuncionesAG; ++c)
        celda(r.FUNAG, g, c) = static_cast<float>(funciones[static_cast<std::size_t>(c - 1)]);
    // 9. The restriction rows.
    if (toef) {
        aviso_restricciones(e.NRT, s.aviso_T, " nRT > maxRestT-1. Se corrige");
        aviso_restricciones(e.NRE, s.aviso_E, " nRE > maxRestE-1. Se corrige");
        if (e.NRT > 0) fila_restricciones(r.RTEAG, g, kT, e.NRT, false, r.NCRT);
        if (e.NRE > 0) fila_restricciones(r.RESAG, g, kE, e.NRE, false, r.NCRE);
        if (e.NRD > 0) fila_restricciones(r.RDEAG, g, kD, e.NRD, true, r.NCRD);
    } else if (e.NRU > 0) {
        fila_restricciones(r.RUSAG, g, kU, e.NRU, true, r.NCRU);
    }
    // 10. The population: the valid individuals by rank.
    const int n = std::clamp(p.NPOPSIZ, 0, heuristica::kMaxIndividuos);
    int nDV = 0, jDV = n + 1;
    for (int i = n; i >= 1; --i)
        if (p.FACTRAN[i] != 0) {
            ++nDV;
            jDV = i;
        }
    const double FDV = jDV <= n ? p.FOBRAN[jDV] : p.FREFAG;
    // 11. The global penalty factor.
    if (p.PENZQJ != 0) {
        if (g == 1) s.CZQJmax = 0.0;
        s.CZQJmax = std::max(s.CZQJmax, p.FPENAG);
        seguir("   CZQJ =" + edita_f(p.FPENAG, 8, 3) + ", CZQJmax =" + edita_f(s.CZQJmax, 8, 3));
    }
    // 12. The statistics.
    const double nf = n > 0 ? n : 1;
    const auto cls = [&](int k) -> const auto& { return e.clase[static_cast<std::size_t>(k)]; };
    std::array<double, 3> penal = {1.0, 1.0, 1.0};
    if (p.PENCP != 0) {
        penal = {cls(kT).COEFCP, cls(kE).COEFCP, cls(kD).COEFCP};
    } else if (p.PENCPP != 0) {
        penal = {cls(kT).COEFCPP, cls(kE).COEFCPP, cls(kD).COEFCPP};
    } else if (p.PENDNV != 0) {
        const double calculada = std::min(e.PORDNVAG[0], 0.1 * Fp),
                     aplicada = std::min(e.PORDNVAG[1], 0.1 * Fp);
        const double anterior = g > 1 ? celda(r.ESTAG, g - 1, 8) : 0.0;
        penal = {calculada, aplicada, ((g - 1) * anterior + aplicada) / g};
    } else if (p.PENRP != 0) {
        penal = {p.COEFRP1, p.COEFRP2, p.COEFRP};
    }
    const std::array<double, kColumnasEstadisticasAG> estadisticas = {100.0 * jDV / nf,
                                                                      100.0 * nDV / nf,
                                                                      100.0 - 100.0 * e.NINDVIOL[kT] / nf,
                                                                      100.0 - 100.0 * e.NINDVIOL[kE] / nf,
                                                                      100.0 - 100.0 * e.NINDVIOL[kD] / nf,
                                                                      penal[0],
                                                                      penal[1],
                                                                      penal[2],
                                                                      e.PORPENAG,
                                                                      static_cast<double>(p.NFILTAG),
                                                                      static_cast<double>(p.NEVAG)};
    for (int c = 1; c <= kColumnasEstadisticasAG; ++c)
        celda(r.ESTAG, g, c) = static_cast<float>(estadisticas[static_cast<std::size_t>(c - 1)]);
    // 13. The valid individuals.
    if (mensajes())
        seguir("   jDV =" + edita_i(jDV, 3) + ", FDV =" + edita_f(FDV, 12, 3) + ", nDV = " + edita_i(nDV, 3) +
               " (" + edita_f(100.0 * nDV / nf, 5, 1) + " %)");
    // 14. The user penalty coefficients.
    if (!toef) {
        if (p.PENCP != 0) {
            if (g == 1) s.CoefCPUmax = 0.0;
            s.CoefCPUmax = std::max(s.CoefCPUmax, cls(kU).COEFCP);
            if (mensajes())
                seguir("   CoefCPU = " + edita_f(cls(kU).COEFCP, 10, 3) +
                       ", CoefCPUmax = " + edita_f(s.CoefCPUmax, 10, 3));
            celda(r.ESTAG, g, 3) = static_cast<float>(cls(kU).COEFCP);
        }
        if (p.PENCPP != 0) {
            s.CoefCPPUmax = std::max(s.CoefCPPUmax, cls(kU).COEFCPP);
            if (mensajes())
                seguir("   CoefCPPU =" + edita_f(cls(kU).COEFCPP, 10, 3) +
                       ", CoefCPPUmax =" + edita_f(s.CoefCPPUmax, 10, 3));
            celda(r.ESTAG, g, 4) = static_cast<float>(cls(kU).COEFCPP);
        }
    }
    // 15. The result windows.
    if (servicios_ag.ACTVFUN && servicios_ag.ACTVFUN()) DibFunsAG(100, "actv");
    // 16. After the last generation, the best valid design.
    if (g == p.MAXGEN && mensajes()) informe_final();
}

}  // namespace graphs
