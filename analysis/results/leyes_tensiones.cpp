// analysis/results/leyes_tensiones.cpp: the stress laws along the bars (LEYTEN): six stresses at four
// section points at every station from the force laws and the section, envelopes by their criteria; the
// nodal stress extremes into TEnn (bar models only) and the conversion of the results. The bars' data and
// buckling coefficients are asked on the caller's thread in element order, their stresses then computed
// on the factorisation's threads (reparte_elementos).
// Called by the analysis road (stress-law step), the "CalcLTen" mode, the non-linear analysis and the
// drawing of the laws (CalculoLeyes: both kinds of law). Calls the force laws, Inf_elems, InfCargas, the
// buckling hook Inf_Pandeo, the store and MCIR_KVPK.
// Blocks: LeyesEsfuerzos (LEYTEN, TENAUX, their sizes, the once-only warnings, vigentes); EstadoModelo;
// EstadoNoLineal.HAYLTEN; IESTADO. Store: creates TEnn under the current prefix.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/results/leyes_interno.h"
#include "analysis/results/resultados.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/pi.h"
#include "store/store.h"

namespace analysis {

namespace {

using leyes::tension;

constexpr double kUmbral = 1.0e-12;          // smallest section value taken as given
constexpr double kToleranciaAngulo = 0.001;  // degrees, the section angle's test of +-90
using store::kDosPi;
using store::kPi;

void falla() {
    store::estado_general.IESTADO = 1;
    store::AVISOS("SEGUIR", mensaje_leyes::kErrorTensiones);
}

void falla_elemento() {
    store::estado_general.IESTADO = 1;
    store::AVISOS("SEGUIR", mensaje_leyes::kErrorTensionesElemento);
}

// Lines to the warnings file, each wrapped and padded to ncol columns.
void avisos(const std::vector<std::string>& textos, int ncol) { store::avisos_lineas("IFAVS", textos, ncol); }

// The causes of the per-element warnings (bits of LeyesEsfuerzos.avisos_elemento): bending My, Mz,
// buckling planes 1, 2, and the section without Iy or Iz, or without b, h and De.
enum CausaAviso : std::uint8_t {
    kFlexionMy = 1,
    kFlexionMz = 2,
    kPandeo1 = 4,
    kPandeo2 = 8,
    kInercias = 16,
    kDimensiones = 32
};

// Whether element e has warned of this cause in the computation (or the run).
bool avisado(int e, CausaAviso causa) {
    const auto& l = leyes_esfuerzos;
    return e >= 1 && e <= std::ssize(l.avisos_elemento) &&
           (l.avisos_elemento[static_cast<std::size_t>(e - 1)] & causa) != 0;
}

// Marks element e as warning of this cause in the computation; true when it had not yet.
bool marca_aviso(int e, CausaAviso causa) {
    auto& l = leyes_esfuerzos;
    if (e < 1) return true;
    if (std::ssize(l.avisos_elemento) < e) l.avisos_elemento.resize(static_cast<std::size_t>(e), 0);
    std::uint8_t& escritos = l.avisos_elemento[static_cast<std::size_t>(e - 1)];
    if ((escritos & causa) != 0) return false;
    escritos |= causa;
    return true;
}

// True the first time in a computation that element e warns of this cause; later times only count.
bool primer_aviso(int e, CausaAviso causa) {
    if (marca_aviso(e, causa)) return true;
    ++leyes_esfuerzos.avisos_repetidos;
    return false;
}

// True the first time in a computation that any element warns of this cause: only that element's warning
// is written in full, the others are listed by the closing summary of the cause (resume_avisos).
bool primera_causa(CausaAviso causa) {
    auto& l = leyes_esfuerzos;
    if ((l.causas_escritas & causa) != 0) return false;
    l.causas_escritas |= causa;
    return true;
}

// Whether element e writes its warning of this cause: its first in the computation and the cause's first.
bool escribe_aviso(int e, CausaAviso causa) { return primer_aviso(e, causa) && primera_causa(causa); }

// The closing summary of each cause that more than one element warned of in the computation: the cause,
// how many elements and all of them as ranges (store::avisa_resumen).
void resume_avisos() {
    static constexpr std::array<std::pair<CausaAviso, std::string_view>, 6> kCausas{{
        {kFlexionMy, "No se pueden calcular las tensiones normales de flexión (My)"},
        {kFlexionMz, "No se pueden calcular las tensiones normales de flexión (Mz)"},
        {kPandeo1, "No se pueden calcular los coeficientes de pandeo en el plano 1"},
        {kPandeo2, "No se pueden calcular los coeficientes de pandeo en el plano 2"},
        {kInercias, "No hay datos suficientes (falta Iy y/o Iz, o son muy pequeños)"},
        {kDimensiones, "No hay datos suficientes (falta b y/o h y/o De, o son muy pequeños)"},
    }};
    const auto& l = leyes_esfuerzos;
    for (const auto& [causa, texto] : kCausas) {
        std::vector<int> elementos;
        for (std::size_t e = 0; e < l.avisos_elemento.size(); ++e)
            if ((l.avisos_elemento[e] & causa) != 0) elementos.push_back(static_cast<int>(e) + 1);
        if (elementos.size() > 1) store::avisa_resumen("IFAVS", texto, elementos);
    }
}

// The close of the warnings of a computation or run: the causes summed up, the repeats counted.
void cierra_avisos() {
    resume_avisos();
    store::resume_avisos_repetidos();  // the causes the buckling queries met over many bars
    const std::int64_t repetidos = leyes_esfuerzos.avisos_repetidos;
    if (repetidos > 0)
        avisos({std::string(mensaje_leyes::kAvisosRepetidos) + fileio::edita_i(repetidos, 10)}, 80);
}

// Reserves LEYTEN and TENAUX for (NE, nhc) unless they already have these sizes; all values set to 0.
// false: refused (message, irrecoverable error: IESTADO 1, the run's status 5; stress laws absent).
bool prepara_tensiones(int ne, int nhc) {
    auto& l = leyes_esfuerzos;
    if (l.hay_tensiones && l.ne_tensiones == ne && l.nhc_tensiones == nhc) {
        leyes::anula(l.LEYTEN);
        return true;
    }
    l.hay_tensiones = false;
    l.ne_tensiones = ne;
    l.nhc_tensiones = nhc;
    if (!leyes::reserva(l.LEYTEN, std::int64_t{ne} * nhc * kComponentesLey * NPLT * kPuntosSeccion) ||
        !leyes::reserva(l.TENAUX, std::int64_t{NPLT} * kPuntosSeccion)) {
        l.LEYTEN.clear();
        l.TENAUX.clear();
        store::estado_general.IESTADO = 1;
        store::AVISOS("SEGUIR", mensaje_leyes::kSinMemoriaTensiones);
        store::ERRIRR("CalculoLeyesTensiones");  // a shortage of memory ends the run (status 5)
        return false;
    }
    l.hay_tensiones = true;
    return true;
}

// The force laws exist for the current model sizes and solution.
bool hay_leyes_esfuerzos(int ne, int nhc) {
    const auto& l = leyes_esfuerzos;
    return l.hay_esfuerzos && l.esfuerzos_vigentes && l.ne_esfuerzos == ne && l.nhc_esfuerzos == nhc;
}

void guarda(int e, int c, int i, std::span<const double, 24> valores) {
    for (int p = 1; p <= kPuntosSeccion; ++p)
        for (int k = 1; k <= kComponentesLey; ++k)
            tension(e, c, k, i, p) =
                static_cast<float>(valores[static_cast<std::size_t>((p - 1) * kComponentesLey + k - 1)]);
}

// What the stresses of a bar need from the model: its kind and its section values, as stored and in its
// local axes; and its buckling coefficients of planes 1 and 2 once answered (they depend on the bar
// alone, and a bar asks for them at every compressed station of every state).
struct DatosBarra {
    store::Texto<4> tipo;
    bool barra = false;           // a pin-jointed or rigid-jointed bar (else no stresses)
    std::array<double, 22> P{};   // PROE of its property set, Beta (degrees) last
    model::SeccionLocal s;        // the same in the bar's local axes
    double euler = 0.0;           // its Euler load pi^2 E I / L^2 with the smaller inertia
    std::array<double, 2> w{};    // the coefficients of planes 1 and 2 answered so far
    std::array<bool, 2> hay_w{};  // whether w of the plane was answered
    std::array<bool, 2> sin_w{};  // whether the plane's query failed (its data give no coefficient)
    // the plane's first question was asked ahead (by the plan of the laws) and not answered: its warning
    // is written, the station that would have asked it takes 0
    std::array<bool, 2> sin_respuesta{};
};

// The buckling coefficient of plane 1 or 2 of bar e: the one answered before, else the query; an answer
// is kept, and so is a failure: the bar's data do not change between its stations, and the query that
// failed would warn again at each (a radius of gyration below its least value), so its warning is written
// once per element and plane, the later stations taking 0 and counting among the repeats.
double coeficiente_pandeo(int e, int plano, double Iy, double Iz, DatosBarra& d) {
    const auto q = static_cast<std::size_t>(plano - 1);
    if (d.hay_w[q]) return d.w[q];
    if (d.sin_w[q]) {
        static_cast<void>(primer_aviso(e, plano == 1 ? kPandeo1 : kPandeo2));
        return 0.0;
    }
    if (d.sin_respuesta[q]) {
        d.sin_respuesta[q] = false;
        return 0.0;
    }
    const CausaAviso causa = plano == 1 ? kPandeo1 : kPandeo2;
    // its query failed at an earlier level of the run: the bar's data, the same, would fail again
    if (leyes_esfuerzos.avisos_de_corrida && avisado(e, causa)) {
        d.sin_w[q] = true;
        static_cast<void>(primer_aviso(e, causa));
        return 0.0;
    }
    std::int32_t no_calculable = 1;
    double w = 0.0;
    store::Texto<4> texto;
    if (ganchos_leyes.Inf_Pandeo)
        ganchos_leyes.Inf_Pandeo(e, plano == 1 ? "W1  " : "W2  ", no_calculable, w, texto);
    if (no_calculable == 0) {
        d.hay_w[q] = true;
        d.w[q] = w;
        return w;
    }
    d.sin_w[q] = true;
    if (!escribe_aviso(e, causa)) return 0.0;
    avisos({plano == 1 ? "No se pueden calcular los coeficientes de pandeo en el plano 1"
                       : "No se pueden calcular los coeficientes de pandeo en el plano 2",
            "   en el elemento: " + fileio::edita_i(e, 5) + ". Se ponen a cero",
            "   Iy = " + fileio::edita_e(Iy, 12, 5) + "   Iz = " + fileio::edita_e(Iz, 12, 5)},
           70);
    return 0.0;
}

// Which section values of a bar are given: Iy, Iz, the extents along local y and z, De.
struct Presentes {
    bool iy, iz, y, z, de;
};
Presentes presentes(const model::SeccionLocal& s) {
    return {s.Iy >= kUmbral, s.Iz > kUmbral, s.lado_y > kUmbral, s.lado_z > kUmbral, s.De > kUmbral};
}

// Whether the stresses of a bar whose data were answered can write no warning of missing section values
// (the once-only ones and the bending ones): its inertias given and, for a rigid-jointed bar, its
// rectangle or its diameter.
bool seccion_completa(const DatosBarra& d) {
    const Presentes p = presentes(d.s);
    return p.iy && p.iz && (d.tipo != "BNRE" || (p.y && p.z) || p.de);
}

// The queries of a bar's data; 0 done, 1 a query failed.
int datos_barra(int e, DatosBarra& d) {
    d.hay_w = {};
    d.sin_w = {};
    d.sin_respuesta = {};
    if (leyes::tipo_elemento(e, d.tipo) != 0) return 1;
    d.barra = leyes::es_barra(d.tipo);
    if (!d.barra) return 0;
    std::array<std::int32_t, 1> entero{};
    std::array<store::Texto<4>, 1> texto{};
    std::array<double, 22> material{};
    std::array<double, 1> longitud{};
    if (model::Inf_elems(e, "PROE", entero, d.P, texto) != 0 ||
        model::Inf_elems(e, "PROM", entero, material, texto) != 0 ||
        model::Inf_elems(e, "LONG", entero, longitud, texto) != 0)
        return 1;
    d.s = model::seccion_local(d.P, 1, 1);
    const double L = longitud[0], I = std::max(0.0, std::min(d.s.Iy, d.s.Iz));
    d.euler = L > 0.0 ? kPi * kPi * material[0] * I / (L * L) : 0.0;
    return 0;
}

// Whether a bar of data d is compressed by the axial force N so that its buckling coefficients apply: a
// compression within the round-off of the solution against its Euler load (the scale a compression must
// reach to matter for buckling) is none. The factor stands well above the round-off of an axial force
// (about 1e-15 EA, and the Euler load of a bar of slenderness 300 is 1e-4 EA) and well below any
// compression that changes a stress.
bool comprimida(double N, const DatosBarra& d) {
    constexpr double kRedondeo = 1.0e-8;
    return -N > kRedondeo * d.euler;
}

// The once-only and per-element warnings cleared.
void anula_avisos() {
    auto& l = leyes_esfuerzos;
    l.causas_escritas = 0;
    l.avisos_elemento.assign(static_cast<std::size_t>(std::max(model::estado_modelo.NE, 0)), 0);
    l.avisos_repetidos = 0;
}

// The once-only and per-element warnings re-armed at the first element, state and station (not while a
// run keeps them).
void rearma_avisos(int e, int c, int i) {
    if (e == 1 && c == 1 && i == 1 && !leyes_esfuerzos.avisos_de_corrida) anula_avisos();
}

void tensiones_barra(int e, int c, int i, DatosBarra& d, std::span<double, 24> valores);

// The sets of states of a computation and the model's counts of states.
struct EstadosTensiones {
    bool simples = false, combinados = false, envolventes = false;
    int necs = 0, necc = 0, nhc = 0;
};

// The stresses of bar e at the stations of its simple and combined states up to state hasta (a
// pin-jointed bar's simple states computed once and copied to every station), from its data d (con_datos
// false: zeros and "En TensionesElemento" at every station).
void estaciones(int e, DatosBarra& d, bool con_datos, const EstadosTensiones& s, int hasta) {
    std::array<double, 24> valores{};
    const auto tensiones = [&](int c, int i) {
        rearma_avisos(e, c, i);
        if (con_datos) return tensiones_barra(e, c, i, d, valores);
        std::ranges::fill(valores, 0.0);
        falla_elemento();
    };
    if (s.simples)
        for (int c = 1; c <= std::min(s.necs, hasta); ++c) {
            if (d.tipo == "BNAE") {
                tensiones(c, 1);
                for (int i = 1; i <= NPLT; ++i) guarda(e, c, i, valores);
            } else {
                for (int i = 1; i <= NPLT; ++i) {
                    tensiones(c, i);
                    guarda(e, c, i, valores);
                }
            }
        }
    if (s.combinados)
        for (int c = s.necs + 1; c <= std::min(s.necs + s.necc, hasta); ++c)
            for (int i = 1; i <= NPLT; ++i) {
                tensiones(c, i);
                guarda(e, c, i, valores);
            }
}

// Envelope state v of bar e: the criterion of force component k applied to stress component k over all its
// states, as the envelope states' results apply it (a word that is no criterion keeps the first state's
// stresses and is reported each time).
void envuelve(int e, int v, const std::array<store::Texto<4>, 12>& criterios,
              std::span<const std::int32_t> estados) {
    for (int p = 1; p <= kPuntosSeccion; ++p)
        for (int i = 1; i <= NPLT; ++i)
            for (int k = 1; k <= kComponentesLey; ++k)
                tension(e, v, k, i, p) = tension(e, estados[0], k, i, p);
    for (std::size_t n = 0; n < estados.size(); ++n)
        for (int k = 1; k <= kComponentesLey; ++k) {
            const auto& palabra = criterios[static_cast<std::size_t>(k - 1)];
            for (int i = 1; i <= NPLT; ++i)
                for (int p = 1; p <= kPuntosSeccion; ++p)
                    if (!leyes::aplica_criterio(palabra, n == 0, tension(e, v, k, i, p),
                                                tension(e, estados[n], k, i, p)))
                        store::AVISOS("SEGUIR", std::string(mensaje_leyes::kCriterioTensiones) +
                                                    std::string(palabra.vista()) +
                                                    std::string(mensaje_leyes::kNoImplemantado));
        }
}

// The stresses of bar e as the road computes them, every question and message at its place: its stations,
// then each envelope's data asked and the envelope formed. false when an envelope's data failed (the
// general failure reported, what was filled kept).
bool tensiones_consultas(int e, DatosBarra& d, bool con_datos, const EstadosTensiones& s) {
    estaciones(e, d, con_datos, s, s.nhc);
    const auto forma = [e](int v, const auto& criterios, const auto& estados) {
        envuelve(e, v, criterios, estados);
    };
    if (s.envolventes && !leyes::forma_envolventes(s.necs + s.necc + 1, s.nhc, s.nhc, forma)) {
        falla();
        return false;
    }
    return true;
}

// What the stress laws of the bars read, taken on the caller's thread element by element in order before
// the bars are shared out among the threads: each bar's data and buckling coefficients and the envelopes'
// data, each asked where the road would first ask it. A bar that could write a message at its stations
// (element 1, where the warnings are re-armed; a bar without data or without the section values the
// bending needs; a buckling coefficient that cannot be computed; a word that is no criterion) is computed
// at its place by tensiones_consultas.
class PlanTensiones {
  public:
    PlanTensiones(const EstadosTensiones& s, int ne)
        : s_(s),
          datos_(static_cast<std::size_t>(ne)),
          hasta_(static_cast<std::size_t>(ne), 0),
          envolventes_(static_cast<std::size_t>(s.nhc - s.necs - s.necc)) {}

    // Takes element e; false when a query failed (the general failure reported; the states of e before
    // the failing one are then computed from the plan, as the road leaves them).
    bool toma(int e);
    // The stress laws of element e from the plan (nothing for an element that is not its to compute).
    // Any thread; each element's data are touched by the thread of the element only.
    void calcula(int e);

  private:
    bool pandeo(int e, DatosBarra& d) const;
    bool consultas(int e, DatosBarra& d, bool con_datos) {
        const bool hecho = tensiones_consultas(e, d, con_datos, s_);
        d.barra = false;  // computed here, not from the plan
        return hecho;
    }

    EstadosTensiones s_;
    std::vector<DatosBarra> datos_;    // per element (barra false: not computed from the plan)
    std::vector<std::int32_t> hasta_;  // per element: its last state computed from the plan
    std::vector<leyes::Envolvente> envolventes_;
};

// The buckling coefficients of a bar compressed at a station its stresses are computed at, asked ahead as
// that station asks them (planes 1 and 2, a failure's warning between); false when one was not answered
// (its question then marked as asked).
bool PlanTensiones::pandeo(int e, DatosBarra& d) const {
    const bool articulada = d.tipo == "BNAE";
    const auto en_compresion = [&](int c, int ultima) {
        for (int i = 1; i <= ultima; ++i)
            if (comprimida(static_cast<double>(leyes::esfuerzo(e, c, 1, i)), d)) return true;
        return false;
    };
    bool alguna = false;
    if (s_.simples)
        for (int c = 1; c <= s_.necs && !alguna; ++c) alguna = en_compresion(c, articulada ? 1 : NPLT);
    if (s_.combinados)
        for (int c = s_.necs + 1; c <= s_.necs + s_.necc && !alguna; ++c) alguna = en_compresion(c, NPLT);
    if (!alguna) return true;
    for (int plano = 1; plano <= 2; ++plano) {
        static_cast<void>(coeficiente_pandeo(e, plano, d.s.Iy, d.s.Iz, d));
        const auto q = static_cast<std::size_t>(plano - 1);
        d.sin_respuesta[q] = !d.hay_w[q];
    }
    return d.hay_w[0] && d.hay_w[1];
}

bool PlanTensiones::toma(int e) {
    store::Texto<4> tipo;
    if (leyes::tipo_elemento(e, tipo) != 0) {
        falla();
        return false;
    }
    if (!leyes::es_barra(tipo)) return true;
    DatosBarra& d = datos_[static_cast<std::size_t>(e - 1)];
    const bool con_datos = datos_barra(e, d) == 0;
    if (e == 1 || !con_datos || !seccion_completa(d) || !pandeo(e, d)) return consultas(e, d, con_datos);
    hasta_[static_cast<std::size_t>(e - 1)] = s_.necs + s_.necc;
    if (s_.envolventes)
        for (int v = s_.necs + s_.necc + 1; v <= s_.nhc; ++v) {
            leyes::Envolvente& x = envolventes_[static_cast<std::size_t>(v - s_.necs - s_.necc - 1)];
            if (!x.toma(v, s_.nhc)) {
                falla();
                return false;
            }
            if (!x.valida) return consultas(e, d, con_datos);
            hasta_[static_cast<std::size_t>(e - 1)] = v;
        }
    return true;
}

void PlanTensiones::calcula(int e) {
    DatosBarra& d = datos_[static_cast<std::size_t>(e - 1)];
    if (!d.barra) return;
    const int hasta = hasta_[static_cast<std::size_t>(e - 1)];
    estaciones(e, d, true, s_, hasta);
    if (s_.envolventes)
        for (int v = s_.necs + s_.necc + 1; v <= std::min(s_.nhc, hasta); ++v) {
            const leyes::Envolvente& x = envolventes_[static_cast<std::size_t>(v - s_.necs - s_.necc - 1)];
            envuelve(e, v, x.criterios, x.estados);
        }
}

// The state numbers of a case set: first and last.
std::pair<int, int> estados_de(std::string_view conjunto) {
    const auto& m = model::estado_modelo;
    const int nhc = m.NECS + m.NECC + m.NECE;
    if (conjunto == "Simples") return {1, m.NECS};
    if (conjunto == "Combinados") return {m.NECS + 1, m.NECS + m.NECC};
    if (conjunto == "Envolventes") return {m.NECS + m.NECC + 1, nhc};
    if (conjunto == "Todos") return {1, nhc};
    return {1, 0};
}

}  // namespace

// CalculoLeyesTensiones = CÁLCULO de las LEYES de TENSIONES: LEYTEN(e, c, k, 1..21, 1..4) of every bar.
//   casos [in] "Simples", "Combinados", "Envolventes" or "Todos" (trailing blanks ignored)
// Store:   TEnn of the case set's states (6 x 2 x NE) rewritten when the model has no plane groups.
// Blocks:  LeyesEsfuerzos: LEYTEN and TENAUX reused while NE and NHC stay; the force laws computed first
//          when they do not exist for these sizes and this solution ("Leyes de esfuerzos no calculadas.
//          Se calculan").
//          HAYLTEN 0 at the start, 1 at the normal end; IESTADO 1 on failure.
// Notes:   a pin-jointed bar's stresses are computed once per simple case and copied to every station;
//          combined states from their own force laws; envelopes by the criterion of force component k for
//          stress component k. At the end the laws are marked as the current solution's and MCIR_KVPK
//          takes their nodal extremes to the program's side; a cause that more than one element warned
//          of is summed up once, with the count and ranges of its elements, and the warnings of an
//          element left out as repeats are counted in one closing line. A failed query ends the computation
//          with
//          "** ERROR **  En Cálculo Leyes Tensiones", before the copy and the conversion. The queries,
//          the buckling hook and the messages come on the caller's thread in element order
//          (PlanTensiones), the stresses are then computed on the factorisation's threads: the same
//          values for any number of threads.
void CalculoLeyesTensiones(std::string_view casos) {
    const std::string_view conjunto = store::recorta(casos);
    auto& estado = model::estado_no_lineal;
    estado.HAYLTEN = 0;
    store::Texto<4> tipo;
    if (leyes::tipo_elemento(1, tipo) != 0) return falla();
    if (!leyes::es_barra(tipo)) return;
    store::EscBarraEstado(kPanelResultados, "TEXTO", mensaje_leyes::kEstadoTensiones, 0);
    const auto& m = model::estado_modelo;
    const int ne = m.NE, nhc = m.NECS + m.NECC + m.NECE;
    if (!prepara_tensiones(ne, nhc)) return;
    if (!hay_leyes_esfuerzos(ne, nhc)) {
        store::AVISOS("SEGUIR", mensaje_leyes::kNoCalculadas);
        CalculoLeyesEsfuerzos("Todos");
        if (!hay_leyes_esfuerzos(ne, nhc)) return falla();
    }
    auto& l = leyes_esfuerzos;
    EstadosTensiones s;
    s.simples = conjunto == "Simples" || conjunto == "Todos";
    s.combinados = conjunto == "Combinados" || conjunto == "Todos";
    s.envolventes = conjunto == "Envolventes" || conjunto == "Todos";
    s.necs = m.NECS;
    s.necc = m.NECC;
    s.nhc = nhc;
    // The bars' data taken in element order on this thread (every query and message stays here), then
    // their stresses computed from them on the factorisation's threads, each element's by one thread.
    PlanTensiones plan(s, ne);
    if (!leyes::toma_y_calcula(plan, ne)) return;
    if (!l.avisos_de_corrida) cierra_avisos();
    if (m.HAYEPTP == 0 && m.HAYEPDP == 0) mCopiaTensiones(conjunto);
    l.vigentes = true;
    ganchos_resultados.hay_leyes_tensiones = [] {
        return leyes_esfuerzos.hay_tensiones && leyes_esfuerzos.vigentes;
    };
    ganchos_resultados.ExtremosTensionLey = [](int e, int c, int k, double& i, double& j) {
        std::array<double, 2> par{};
        ExtremosTensiones(e, c, k, par);
        i = par[0];
        j = par[1];
    };
    MCIR_KVPK();
    estado.HAYLTEN = 1;
}

void AvisosLeyesCorrida(bool abre) {
    auto& l = leyes_esfuerzos;
    if (abre) {
        anula_avisos();
        l.avisos_de_corrida = true;
        return;
    }
    if (!l.avisos_de_corrida) return;
    l.avisos_de_corrida = false;
    cierra_avisos();
}

// CalculoLeyes = CÁLCULO de LEYES: the force laws and then the stress laws of the case set. It lives with
// the stress laws, which use the force laws, so that the force-law file calls nothing of this one.
void CalculoLeyes(std::string_view casos) {
    CalculoLeyesEsfuerzos(casos);
    CalculoLeyesTensiones(casos);
}

// TensionesElemento: the stresses of element e in load state c at station i.
//   valores [out] 24 values: SxE, Pa1E, Pa2E, TxyE, TxzE, TEVM of section point 1, then points 2, 3, 4;
//           0 for elements that are not bars, for a failed query and for states or stations outside the
//           force laws
// Blocks:  LeyesEsfuerzos (reads LEYESF; re-arms the two once-only warnings at e = c = i = 1).
// Notes:   forces from LEYESF at the station, Va, Vb, Ma, Mb = Vy, Vz, My, Mz, and the section in the bar's
//          local axes (model::seccion_local, as the bar's matrix bends it): points at the corners of the
//          rectangle, (z, y) = (+-h/2, +-b/2), b and h exchanged for a set turned by Beta +-90, or on the
//          circle of diameter De at the angle of (Mb, Ma);
//          sa = -c1 Ma / Iy, sb = -c2 Mb / Iz, sN = N / A (times w1, w2 in compression for Pa1E, Pa2E);
//          torsion |T / It| max(b/2, h) (De/2 for circles) plus Va / Ay, Vb / Az. The points turn by one
//          place unless beta is +-90. Missing data give zero parts and warnings (warnings file): each
//          cause's warning written in a computation by the first element with it (later elements marked,
//          for the summary of CalculoLeyesTensiones), the repeats of an element and cause counted.
void TensionesElemento(int e, int c, int i, std::span<double, 24> valores) {
    rearma_avisos(e, c, i);
    DatosBarra d;
    if (datos_barra(e, d) != 0) {
        std::ranges::fill(valores, 0.0);
        return falla_elemento();
    }
    tensiones_barra(e, c, i, d, valores);
}

namespace {

// The stresses of TensionesElemento for a bar whose data were queried (a body that is no bar: zeros).
void tensiones_barra(int e, int c, int i, DatosBarra& d, std::span<double, 24> valores) {
    std::ranges::fill(valores, 0.0);
    auto& l = leyes_esfuerzos;
    if (!d.barra) return;
    const store::Texto<4>& tipo = d.tipo;
    const model::SeccionLocal& S = d.s;
    if (!l.hay_esfuerzos || e < 1 || e > l.ne_esfuerzos || c < 1 || c > l.nhc_esfuerzos || i < 1 || i > NPLE)
        return;
    const bool rigida = tipo == "BNRE";
    const double A = S.A, Ay = S.Ay, Az = S.Az, It = S.It, Iy = S.Iy, Iz = S.Iz, De = S.De;
    const double b = d.P[12], h = d.P[13];  // the profile's own width and depth
    const double B = d.P[model::kColumnaBeta - 1];
    const auto [hay_iy, hay_iz, hay_y, hay_z, hay_de] = presentes(S);
    if ((!hay_iy || !hay_iz) && marca_aviso(e, kInercias) && primera_causa(kInercias)) {
        avisos({"**AVISO** No hay datos suficientes (falta Iy y/o Iz, o son muy pequeños),",
                "          para calcular tensiones normales de flexión y pandeo,",
                "          en algunos elementos, el primero: " + fileio::edita_i(e, 5) + ".",
                "          Se ponen a cero estas tensiones."},
               80);
    }
    if (rigida && (!hay_y || !hay_z) && !hay_de && marca_aviso(e, kDimensiones) &&
        primera_causa(kDimensiones)) {
        avisos({"**AVISO No hay datos suficientes (falta b y/o h y/o De, o son muy pequeños),",
                "        para calcular tensiones normales de flexión.",
                "        en algunos elementos, el primero: " + fileio::edita_i(e, 5) + ".",
                "        Se ponen a cero estas tensiones."},
               80);
    }
    const auto F = [&](int k) { return static_cast<double>(leyes::esfuerzo(e, c, k, i)); };
    // The forces and the section's values are both in the bar's local axes: My bends about y by Iy over
    // the extent along z, Mz about z by Iz over the extent along y.
    const double N = F(1);
    double T = 0.0, Va = 0.0, Vb = 0.0, Ma = 0.0, Mb = 0.0;
    if (rigida) {
        T = F(4);
        Va = F(2);
        Vb = F(3);
        Ma = F(5);
        Mb = F(6);
    }
    std::array<double, 4> c1{}, c2{};  // z and y of the section points
    if (hay_y || hay_z) {
        const double u = S.lado_z / 2.0, w = S.lado_y / 2.0;
        c1 = {u, -u, -u, u};
        c2 = {w, w, -w, -w};
    } else if (hay_de) {
        const double R = De / 2.0, t = std::atan(std::abs(Ma) / std::max(std::abs(Mb), kUmbral));
        const double theta = Mb >= 0.0 && Ma >= 0.0 ? t
                             : Mb >= 0.0            ? kDosPi - t
                             : Ma >= 0.0            ? kPi - t
                                                    : kPi + t;
        const double s = R * std::sin(theta), co = R * std::cos(theta);
        c1 = {s, -s, -s, s};
        c2 = {co, co, -co, -co};
    }
    // The dimension of the section that a bending stress needs and is missing, for its warning.
    const auto dimension = [&](bool a_lo_largo_de_z) {
        const bool ancho = a_lo_largo_de_z == S.girada;  // b lies along z only when turned
        return std::string(ancho ? ", b = " : ", h = ") + fileio::edita_f(ancho ? b : h, 10, 3);
    };
    std::array<double, 4> sa{}, sb{};
    if (rigida) {
        if (hay_iy && (hay_z || hay_de)) {
            for (std::size_t p = 0; p < 4; ++p) sa[p] = -c1[p] * Ma / Iy;
        } else if (std::abs(Ma) > 0.0 && escribe_aviso(e, kFlexionMy)) {
            avisos({"No se pueden calcular las tensiones normales de flexión (My).",
                    "   en el elemento: " + fileio::edita_i(e, 5) + ". Se ponen a cero.",
                    "   Iy = " + fileio::edita_e(Iy, 12, 5) + dimension(true) +
                        ", De = " + fileio::edita_f(De, 10, 3) + ", My = " + fileio::edita_f(Ma, 15, 3)},
                   70);
        }
        if (hay_iz && (hay_y || hay_de)) {
            for (std::size_t p = 0; p < 4; ++p) sb[p] = -c2[p] * Mb / Iz;
        } else if (std::abs(Mb) > 0.0 && escribe_aviso(e, kFlexionMz)) {
            avisos({"No se pueden calcular las tensiones normales de flexión (Mz).",
                    "   en el elemento: " + fileio::edita_i(e, 5) + ". Se ponen a cero",
                    "   Iz = " + fileio::edita_e(Iz, 12, 5) + dimension(false) +
                        ", De = " + fileio::edita_f(De, 10, 3) + ", Mz = " + fileio::edita_f(Mb, 15, 3)},
                   70);
        }
    }
    const double sN = A > 0.0 ? N / A : 0.0;
    double w1 = 1.0, w2 = 1.0;
    if (comprimida(N, d)) {
        w1 = coeficiente_pandeo(e, 1, Iy, Iz, d);
        w2 = coeficiente_pandeo(e, 2, Iy, Iz, d);
    }
    double txy = 0.0, txz = 0.0;
    if (rigida) {
        const double r = hay_y || hay_z ? std::max(b / 2.0, h) : hay_de ? De / 2.0 : 0.0;
        const double tT = It > 0.0 && r > 0.0 ? std::abs(T / It) * r : 0.0;
        txy = tT + (Ay > 0.0 ? Va / Ay : 0.0);
        txz = tT + (Az > 0.0 ? Vb / Az : 0.0);
    }
    std::array<std::array<double, 6>, 4> punto{};
    for (std::size_t p = 0; p < 4; ++p) {
        const double flexion = sa[p] + sb[p];
        const double sx = sN + flexion;
        punto[p] = {sx, w1 * sN + flexion, w2 * sN + flexion, txy, txz, std::abs(sx)};
    }
    std::array<std::size_t, 4> orden = {3, 0, 1, 2};  // new point p is computed point orden[p]
    if (std::abs(B - 90.0) <= kToleranciaAngulo)
        orden = {0, 1, 2, 3};
    else if (std::abs(B + 90.0) <= kToleranciaAngulo)
        orden = {2, 3, 0, 1};
    for (std::size_t p = 0; p < 4; ++p)
        std::ranges::copy(punto[orden[p]], valores.begin() + static_cast<std::ptrdiff_t>(6 * p));
}

}  // namespace

// mCopiaTensiones: TEnn(k, 1, e) and TEnn(k, 2, e) = ExtremosTensiones(e, n, k) for every state n of the
// case set, every element and stress component.
//   casos [in] "Simples", "Combinados", "Envolventes", "Todos"; any other word copies nothing
// Store:   creates (or refills) TEnn, 6 x 2 x NE doubles, under the current prefix. May move arrays.
// Notes:   a failure of NOMBRE or CREA_C writes "** ERROR ** En mCopiaTensiones" and ends the copy. The
//          elements of a state are shared out among the factorisation's threads.
void mCopiaTensiones(std::string_view casos) {
    const auto [primero, ultimo] = estados_de(store::recorta(casos));
    const int ne = model::estado_modelo.NE;
    for (int n = primero; n <= ultimo; ++n) {
        std::array<char, 4> nombre{};
        int posicion = 0;
        if (store::NOMBRE(kBaseTensiones, n, nombre) != 0 ||
            store::CREA_C(std::string_view(nombre.data(), nombre.size()), "D", kComponentesLey, 2, ne,
                          posicion) != 0) {
            store::AVISOS("SEGUIR", mensaje_leyes::kErrorCopia);
            return;
        }
        const auto te = store::vista<double>(std::string_view(nombre.data(), nombre.size()));
        reparte_elementos(ne, [&](int desde, int hasta) {
            for (int e = desde; e <= hasta; ++e)
                for (int k = 1; k <= kComponentesLey; ++k) {
                    std::array<double, 2> par{};
                    ExtremosTensiones(e, n, k, par);
                    const auto base = static_cast<std::size_t>((e - 1) * 2 * kComponentesLey + k - 1);
                    te[base] = par[0];
                    te[base + kComponentesLey] = par[1];
                }
        });
    }
}

}  // namespace analysis
