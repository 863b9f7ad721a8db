// optimisation/control/oscilaciones.cpp: the oscillation control of the iterative methods. OSCILA counts,
// for the objective, every design variable and every restriction, how many successive steps reversed
// their direction (or changed the restriction's state); past the limit it tells the user and answers
// whether the run should stop. Called by the sequential approximate optimisation and the stress-ratio
// routines; calls INF_VARS, the services of ServiciosOscilacion (inf_rests, MREVRE, PreguntaSiNo), the
// number inserters, the message routines and ERRIRR.
// Store: reads COOS, MAXOS, MCOOS, FOBJ; reads and writes OSVD, VD_OLD, OSRD, RD_OLD.
// Blocks: EstadoOscilaciones; Ficheros (IUEVD, IUERR).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "design/design.h"
#include "input/archivos_texto.h"
#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "store/lineas_mensaje.h"

namespace control {

EstadoOscilaciones estado_oscilaciones;

void reinicia_estado_oscilaciones() { estado_oscilaciones = EstadoOscilaciones{}; }

namespace {

namespace msj = mensaje_control;

int falla(std::string_view rutina) {
    store::ERRIRR(rutina);
    return 1;
}

// Whether the new value v reverses the step from u (second-last) to w (last); a step without change
// never counts.
bool invierte(double u, double w, double v) {
    return (w - v > 0.0 && u - w < 0.0) || (w - v < 0.0 && u - w > 0.0);
}

// The first dimension of an array holding at least `n` x `nc` elements of T; 0 when it is missing or
// smaller.
template <typename T>
int filas(store::Nombre nombre, int n, int nc) {
    if (!store::EXISTE_B(nombre)) return 0;
    int nf = 0, c = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::TAMANO(nombre, nf, c, np, tipo, palabras) != 0 || nf < n || c * np < nc) return 0;
    static_cast<void>(store::vista<T>(nombre));  // the element kind must match (a bug otherwise)
    return nf;
}

// What one counting step found: the highest design variable and restriction over the limit (0: none)
// and whether the objective is over it.
struct Deteccion {
    int variable = 0, restriccion = 0;
    bool objetivo = false;
    [[nodiscard]] bool alguna() const { return variable != 0 || restriccion != 0 || objetivo; }
};

// Counting (init 0): the objective, the design variables and the restrictions; 1 after ERRIRR "OSCILA".
int cuenta(Deteccion& d) {
    EstadoOscilaciones& e = estado_oscilaciones;
    double fobj = 0.0;
    if (store::LECMDD(kValorObjetivo, fobj) != 0) return falla("OSCILA");
    std::int32_t nvd = 0, entero = 0;
    double real = 0.0;
    store::Texto<4> texto;
    if (design::INF_VARS(0, "NVD ", nvd, real, texto) != 0) return falla("OSCILA");
    std::vector<double> variables(static_cast<std::size_t>(std::max(nvd, 0)));
    for (int i = 1; i <= nvd; ++i)
        if (design::INF_VARS(i, "VDIS", entero, variables[static_cast<std::size_t>(i - 1)], texto) != 0)
            return falla("OSCILA");
    std::int32_t nrd = 0;
    if (servicios_oscilacion.inf_rests(0, 0, "NRD ", nrd, real, texto) != 0) return falla("OSCILA");
    std::vector<std::int32_t> estados(static_cast<std::size_t>(std::max(nrd, 0)));
    for (int j = 1; j <= nrd; ++j)
        if (servicios_oscilacion.inf_rests(j, 0, "ESTA", estados[static_cast<std::size_t>(j - 1)], real,
                                           texto) != 0)
            return falla("OSCILA");
    const int nf_historia = filas<double>(kHistoriaVariables, nvd, 2);
    if (filas<std::int32_t>(kOscilacionesVariable, nvd, 1) == 0 || nf_historia == 0 ||
        filas<std::int32_t>(kOscilacionesRestriccion, nrd, 1) == 0 ||
        filas<std::int32_t>(kHistoriaRestricciones, nrd, 1) == 0)
        return falla("OSCILA");

    e.cuenta_objetivo = invierte(e.objetivo_penultimo, e.objetivo_ultimo, fobj) ? e.cuenta_objetivo + 1 : 0;
    e.objetivo_penultimo = e.objetivo_ultimo;
    e.objetivo_ultimo = fobj;
    d.objetivo = e.cuenta_objetivo > e.limite;

    const auto osvd = store::vista<std::int32_t>(kOscilacionesVariable);
    const auto vd_old = store::vista<double>(kHistoriaVariables);
    for (int i = 1; i <= nvd; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        double& ultimo = vd_old[k];
        double& penultimo = vd_old[k + static_cast<std::size_t>(nf_historia)];
        if (invierte(penultimo, ultimo, variables[k]))
            ++osvd[k];
        else if (osvd[k] >= 0)
            osvd[k] = 0;
        penultimo = ultimo;
        ultimo = variables[k];
        if (osvd[k] > e.limite) d.variable = i;
    }

    const auto osrd = store::vista<std::int32_t>(kOscilacionesRestriccion);
    const auto rd_old = store::vista<std::int32_t>(kHistoriaRestricciones);
    for (int j = 1; j <= nrd; ++j) {
        const auto k = static_cast<std::size_t>(j - 1);
        if (estados[k] != rd_old[k])
            ++osrd[k];
        else if (osrd[k] >= 0)
            osrd[k] = 0;
        rd_old[k] = estados[k];
        if (osrd[k] > e.limite) d.restriccion = j;
    }
    return 0;
}

// A piece of a message line with a number's field in it (columns from 1), in the modes "AUTO" (0) and
// "Inte" (1).
struct Campo {
    std::string_view texto;
    int columna, ancho;
};
constexpr std::array<Campo, 2> kRestriccion = {
    {{msj::kRestriccionAuto, 24, 6}, {msj::kRestriccionInte, 32, 8}}};
constexpr std::array<Campo, 2> kVariable = {{{msj::kVariableAuto, 27, 3}, {msj::kVariableInte, 27, 5}}};
constexpr std::array<Campo, 2> kNoValido = {
    {{msj::kDisenoNoValidoAuto, 25, 10}, {msj::kDisenoNoValidoInte, 25, 9}}};
constexpr std::array<std::string_view, 2> kObjetivo = {msj::kObjetivoAuto, msj::kObjetivoInte};

}  // namespace

// OSCILA = OSCILAciones: the oscillation control of one run.
//   inicio         [in]  not 0: start a run (objective count 0, OSVD and OSRD cleared, limit = MAXOS or,
//                        when MAXOS is negative, maximo_defecto); 0: count the design just evaluated
//   maximo_defecto [in]  the caller's default limit (the sequential approximate method 4, the stress-ratio
//                        routines 2)
//   codigo         [out] kSinOscilacion (also whenever COOS does not begin with "SI"), kFinValido,
//                        kSigueNoValido, kFinNoValido ("AUTO"), kPreguntaValido, kPreguntaNoValido, + 20 on
//                        a Yes ("Inte")
// Store:   reads COOS, MAXOS, MCOOS (its first four characters, whatever their case), FOBJ; reads and
//          writes OSVD, VD_OLD (NVD x 2: last, second-last), OSRD, RD_OLD.
// Blocks:  EstadoOscilaciones (limit, objective count and values, events); Ficheros.IUEVD, IUERR.
// Returns: 0 done; 1 COOS or MAXOS missing or OSVD/OSRD not cleared (ERRIRR "EOSCILA"), a history array
//          missing or short, FOBJ missing or a failed query (ERRIRR "OSCILA"), MCOOS missing, another mode
//          (errors file kErrorModo, kModo + mode + kModoNoValido) or a number that does not fit its field
//          (ERRIRR "MOSCILA"); a failing MREVRE reports itself. codigo is then 0.
// Notes:   a count grows only while reversals follow one another: a limit L means L + 1 successive
//          reversals. Past it the design is checked (MREVRE) and " oscilacion. maxvrd=" with the lowest
//          restriction value goes to the evolution file; the message names the restriction, else the
//          variable, else the objective. "AUTO" with an invalid design counts an event, which the program
//          run keeps; more events than MAXOS (the limit in force when MAXOS is negative) stop the run.
int OSCILA(int inicio, int maximo_defecto, int& codigo) {
    codigo = kSinOscilacion;
    EstadoOscilaciones& e = estado_oscilaciones;
    store::Texto<4> coos;
    if (store::LECMDA(problema::kControlOscilaciones, coos.datos()) != 0) return falla("EOSCILA");
    if (!coos.vista().starts_with("SI")) return 0;
    if (inicio != 0) {
        std::int32_t maxos = 0;
        if (store::LECMDE(problema::kMaxOscilaciones, maxos) != 0) return falla("EOSCILA");
        e.cuenta_objetivo = 0;
        e.limite = maxos < 0 ? maximo_defecto : maxos;
        if (store::LIMPIA(kOscilacionesVariable) != 0 || store::LIMPIA(kOscilacionesRestriccion) != 0)
            return falla("EOSCILA");
        return 0;
    }

    Deteccion d;
    if (cuenta(d) != 0) return 1;
    if (!d.alguna()) return 0;

    std::int32_t violado = 0, violado_contado = 0;
    double maxv = 0.0;
    if (servicios_oscilacion.MREVRE(violado, violado_contado, maxv) != 0) return 1;
    if (store::ficheros.IUEVD > 0)
        static_cast<void>(fileio::escribe_libre(store::ficheros.IUEVD, {msj::kMaxima, maxv}));
    store::Texto<4> modo;
    if (store::LECMDA(problema::kModoOscilaciones, modo.datos()) != 0) return falla("MOSCILA");
    store::Texto<4> palabra = modo;
    store::mayus(palabra.datos());
    const bool automatico = palabra == "AUTO", interactivo = palabra == "INTE";
    if (!automatico && !interactivo) {
        input::registra_err({msj::kErrorModo});
        input::registra_err({msj::kModo, modo.vista(), msj::kModoNoValido});
        return falla("MOSCILA");
    }

    const bool valido = violado == 0;
    const std::size_t m = automatico ? 0 : 1;
    std::array<std::string, 3> lineas;
    // a line's text blank padded up to the end of the field written into it
    const auto hasta = [](std::string texto, const Campo& c) {
        texto.resize(std::max(texto.size(), static_cast<std::size_t>(c.columna + c.ancho - 1)), ' ');
        return texto;
    };
    const std::string oscilaciones(msj::kOscilaciones);
    int insercion = 0;
    if (d.restriccion != 0 || d.variable != 0) {
        const Campo& c = d.restriccion != 0 ? kRestriccion[m] : kVariable[m];
        lineas[0] = hasta(oscilaciones + std::string(c.texto), c);
        insercion =
            store::eslii(d.restriccion != 0 ? d.restriccion : d.variable, c.columna, c.ancho, lineas[0], "D");
    } else {
        lineas[0] = oscilaciones + std::string(kObjetivo[m]);
    }
    if (valido) {
        lineas[1] = msj::kDisenoValido;
    } else {
        lineas[1] = hasta(std::string(kNoValido[m].texto), kNoValido[m]);
        insercion += store::eslir(static_cast<float>(maxv), kNoValido[m].columna, kNoValido[m].ancho, 4,
                                  lineas[1], "D");
    }
    if (insercion != 0) return falla("MOSCILA");

    if (automatico) {
        int resultado = kFinValido;
        if (!valido) {
            std::int32_t maxos = 0;
            if (store::LECMDE(problema::kMaxOscilaciones, maxos) != 0) return falla("EOSCILA");
            ++e.eventos;
            resultado = e.eventos > (maxos < 0 ? e.limite : maxos) ? kFinNoValido : kSigueNoValido;
        }
        lineas[2] = resultado == kSigueNoValido ? msj::kSigueProceso : msj::kFinProceso;
        store::avisos_lineas("ATENCION_NoA", lineas, 80);
        codigo = resultado;
        return 0;
    }
    lineas[2] = msj::kPreguntaFin;
    std::int32_t respuesta = 0;
    static_cast<void>(servicios_oscilacion.PreguntaSiNo(lineas, 80, 3, respuesta));
    codigo = (valido ? kPreguntaValido : kPreguntaNoValido) + (respuesta == 1 ? kRespuestaFin : 0);
    return 0;
}

}  // namespace control
