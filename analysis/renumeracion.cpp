// analysis/renumeracion.cpp: node renumbering. Builds the element connectivity and each node's neighbour
// list, tries a breadth-first numbering from every node, keeps the one with the smallest front and applies
// it to NUDI and COOR. Called by the model reader (hook RenumerarNudos) when the model file holds
// ">RENUMERACION"; calls the store, the message routines and the errors file.
// Store: reads IGRU, IEnn; reads and rewrites NUDI, COOR (current prefix). Blocks: reads EstadoModelo NU,
// NUMAX, NE, NGE, NDIM; LineaMensaje; IESTADO 1 only through ERRIRR when the store itself fails.
#include "analysis/renumeracion.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "analysis/camino.h"
#include "analysis/equipo_hilos.h"
#include "analysis/motor_interno.h"
#include "analysis/servicios.h"
#include "model/model.h"

namespace analysis {

namespace {

namespace msj = mensaje_renumeracion;

std::string con_i(std::string_view texto, std::int64_t valor, int ancho, std::string_view cola = "") {
    return std::string(texto) + fileio::edita_i(valor, ancho) + std::string(cola);
}

// Records of the errors file; 1.
int error(std::initializer_list<std::string> lineas) {
    for (const std::string& l : lineas) linea_errores(l);
    return 1;
}

// EXISTE for a step: 0 and the flag, or 1 after ERRIRR with the step's name.
int existe_o_falla(std::string_view nombre, std::string_view paso, int& existe) {
    if (store::EXISTE(nombre, existe) == 0) return 0;
    store::ERRIRR(paso);
    return 1;
}

}  // namespace

// MFOCON = Matriz: FOrma la CONectividad: the internal node of every slot of every element.
//   ranuras [in]  slots per element, >= 8 (an element of k nodes repeats its k-th node in the rest)
//   datos   [out] conectividad: ranuras x NE, element by element in group order
// Store:   reads NUDI, IGRU, IEnn. Blocks: reads NU, NUMAX, NE, NGE.
// Returns: 0 done; 1 a missing NUDI or IGRU, a group table out of range (counts 1..NE adding up to NE,
//          2 to 8 nodes), a missing IEnn or an undefined element node (errors file), or ERRIRR "MFOCON" /
//          "MCONKG" when the store fails. The group table is checked whole before the table is made.
int MFOCON(int ranuras, DatosRenumeracion& datos) {
    const model::EstadoModelo& m = model::estado_modelo;
    const struct {
        const store::Nombre& nombre;
        std::string_view texto;
    } arrays[] = {{model::kNudi, msj::kFaltaNudi}, {model::kIgru, msj::kFaltaIgru}};
    for (const auto& a : arrays) {
        int existe = 0;
        if (existe_o_falla(a.nombre, "MFOCON", existe) != 0) return 1;
        if (existe == 0)
            return error(
                {std::string(msj::kErrorAcento), std::string(msj::kFaltaInformacion) + std::string(a.texto)});
    }
    const FalloGrupos fallo = comprueba_grupos(store::vista<const std::int32_t>(model::kIgru), m.NGE, m.NE);
    const std::string grupos = std::string(msj::kInformacionGrupos);
    if (fallo.clase == FalloGrupos::Clase::elementos)
        return error({std::string(msj::kError),
                      con_i(grupos + std::string(msj::kElementosFuera) + std::string(msj::kRango),
                            fallo.valor, 11, ")"),
                      con_i(msj::kParaGrupo, fallo.grupo, 11)});
    if (fallo.clase == FalloGrupos::Clase::nudos)
        return error({std::string(msj::kError),
                      con_i(grupos + std::string(msj::kNudosFuera), fallo.valor, 11, ")"),
                      con_i(msj::kParaGrupo, fallo.grupo, 11)});
    datos.conectividad.assign(static_cast<std::size_t>(ranuras) * static_cast<std::size_t>(m.NE), 0);
    int primero = 1;
    for (int g = 1; g <= m.NGE; ++g) {
        if (MCONKG(g, primero, ranuras, datos) != 0) return 1;
        primero += store::vista<const std::int32_t>(model::kIgru)[static_cast<std::size_t>(4 * (g - 1) + 1)];
    }
    return 0;
}

// MCONKG = Matriz: CONectividad Por Grupo (KG): the elements of one group into the connectivity table.
//   grupo [in] 1..NGE;  primero [in] element number of its first element;  ranuras [in] slots per element
//   datos [in,out] conectividad: the group's rows written
// Store:   reads IGRU, NUDI, the group's IEnn. Returns: 0 done; 1 a missing IEnn, an undefined node
//          (errors file) or ERRIRR "MCONKG".
int MCONKG(int grupo, int primero, int ranuras, DatosRenumeracion& datos) {
    const model::EstadoModelo& m = model::estado_modelo;
    const auto igru = store::vista<const std::int32_t>(model::kIgru);
    const int nelg = igru[static_cast<std::size_t>(4 * (grupo - 1) + 1)];
    const int k = igru[static_cast<std::size_t>(4 * (grupo - 1) + 3)];
    ElementosGrupo elementos;
    int existe = 0;
    std::string nombre;
    if (lee_elementos_grupo(grupo, elementos, existe, nombre) != 0) {
        store::ERRIRR("MCONKG");
        return 1;
    }
    if (existe == 0)
        return error({std::string(msj::kErrorAcento),
                      con_i(std::string(msj::kFaltaElementos) + std::string(msj::kDelGrupo), grupo, 11)});
    const auto nudi = store::vista<const std::int32_t>(model::kNudi);
    for (int l = 1; l <= nelg; ++l) {
        const int e = primero + l - 1;
        const auto fila = std::span(datos.conectividad)
                              .subspan(static_cast<std::size_t>(e - 1) * static_cast<std::size_t>(ranuras),
                                       static_cast<std::size_t>(ranuras));
        for (int i = 1; i <= k; ++i) {
            const std::int32_t etiqueta = elementos.nudo(l, i);
            const std::int32_t n = etiqueta >= 1 && etiqueta <= m.NUMAX && etiqueta <= std::ssize(nudi)
                                       ? nudi[static_cast<std::size_t>(etiqueta - 1)]
                                       : 0;
            if (n < 1 || n > m.NU)
                return error({"", std::string(msj::kError), con_i(msj::kElemento, e, 11),
                              con_i(msj::kNudoNoDefinido, etiqueta, 11)});
            fila[static_cast<std::size_t>(i - 1)] = n;
        }
        std::fill(fila.begin() + k, fila.end(), fila[static_cast<std::size_t>(k - 1)]);
    }
    return 0;
}

// construye_adyacencia: the neighbours of every node, in the order in which they first appear when the
// elements are scanned in element order and each element's slots in order (no sorting).
//   ranuras [in] slots per element;  datos [in,out] conectividad read and then dropped; punteros and
//   adyacentes made (the list kept at its used length)
// Blocks:  reads NU, NE; LineaMensaje holds the last "Nudo" line.
// Returns: 0 done; 1 the list needs more than 40 x NU entries (errors file, then "No se renumeran ..."), or
//          nodes without elements (one "Nudo ... no conectado a elementos" each, then "No se renumeran ...").
// Notes:   node-to-element incidence lists, built in element order, give each node's elements in that
//          order without scanning every element for every node; a mark per node replaces the linear
//          search for a neighbour already listed. Both keep the order and the room limit of the scan.
int construye_adyacencia(int ranuras, DatosRenumeracion& datos) {
    const model::EstadoModelo& m = model::estado_modelo;
    const auto nu = static_cast<std::size_t>(m.NU), ne = static_cast<std::size_t>(m.NE);
    const auto r = static_cast<std::size_t>(ranuras);
    const auto ranura = [&](std::size_t e, std::size_t s) { return datos.conectividad[e * r + s]; };
    // Incidence: the elements of node n are incidencias[inicio[n - 1] .. inicio[n] - 1], ascending.
    std::vector<std::int64_t> inicio(nu + 1, 0);
    std::vector<std::int64_t> ultimo(nu + 1, -1);
    for (std::size_t e = 0; e < ne; ++e)
        for (std::size_t s = 0; s < r; ++s) {
            const auto n = static_cast<std::size_t>(ranura(e, s));
            if (ultimo[n] == static_cast<std::int64_t>(e)) continue;
            ultimo[n] = static_cast<std::int64_t>(e);
            ++inicio[n];
        }
    for (std::size_t n = 1; n <= nu; ++n) inicio[n] += inicio[n - 1];
    std::vector<std::int32_t> incidencias(static_cast<std::size_t>(inicio[nu]));
    std::vector<std::int64_t> libre(inicio.begin(), inicio.end() - 1);
    std::fill(ultimo.begin(), ultimo.end(), -1);
    for (std::size_t e = 0; e < ne; ++e)
        for (std::size_t s = 0; s < r; ++s) {
            const auto n = static_cast<std::size_t>(ranura(e, s));
            if (ultimo[n] == static_cast<std::int64_t>(e)) continue;
            ultimo[n] = static_cast<std::int64_t>(e);
            incidencias[static_cast<std::size_t>(libre[n - 1]++)] = static_cast<std::int32_t>(e);
        }

    const std::size_t sitio = static_cast<std::size_t>(kVecinosPorNudo) * nu;
    datos.punteros.assign(nu + 1, 0);
    datos.adyacentes.clear();
    std::vector<std::size_t> marca(nu + 1, 0);
    bool aislados = false;
    for (std::size_t n = 1; n <= nu; ++n) {
        datos.punteros[n - 1] = static_cast<std::int32_t>(datos.adyacentes.size() + 1);
        for (auto i = inicio[n - 1]; i < inicio[n]; ++i) {
            const auto e = static_cast<std::size_t>(incidencias[static_cast<std::size_t>(i)]);
            for (std::size_t s = 0; s < r; ++s) {
                const auto j = static_cast<std::size_t>(ranura(e, s));
                if (j == n || marca[j] == n) continue;
                if (datos.adyacentes.size() + 1 > sitio) {
                    static_cast<void>(
                        error({"", std::string(msj::kError),
                               std::string(msj::kMemoriaInsuficiente) + std::string(msj::kRenumeracion)}));
                    store::AVISOS("SEGUIR", msj::kNoSeRenumeran);
                    return 1;
                }
                marca[j] = n;
                datos.adyacentes.push_back(static_cast<std::int32_t>(j));
            }
        }
        if (static_cast<std::size_t>(datos.punteros[n - 1]) == datos.adyacentes.size() + 1) {
            const std::string linea = std::string(msj::kNudo) +
                                      fileio::edita_i(static_cast<std::int64_t>(n), 6) +
                                      std::string(msj::kNoConectado);
            store::linea_mensaje.LINMEN = linea;
            store::AVISOS("SEGUIR", linea);
            aislados = true;
        }
    }
    if (aislados) {
        store::AVISOS("SEGUIR", msj::kNoSeRenumeran);
        return 1;
    }
    datos.punteros[nu] = static_cast<std::int32_t>(datos.adyacentes.size() + 1);
    datos.adyacentes.shrink_to_fit();
    datos.conectividad = {};
    return 0;
}

namespace {

constexpr std::size_t kEnsayosPorTarea = 64;  // start nodes of one task of the team

// A trial's (measure, start) in one word, compared as the pair: a smaller measure, then an earlier start.
std::uint64_t empaqueta(std::int64_t medida, std::size_t s) {
    return (static_cast<std::uint64_t>(medida) << 32) | static_cast<std::uint64_t>(s);
}

// The neighbour lists of the nodes.
struct Vecinos {
    const DatosRenumeracion& datos;
    [[nodiscard]] std::span<const std::int32_t> operator()(std::size_t n) const {
        return std::span(datos.adyacentes)
            .subspan(static_cast<std::size_t>(datos.punteros[n - 1] - 1),
                     static_cast<std::size_t>(datos.punteros[n] - datos.punteros[n - 1]));
    }
};

// One breadth-first trial and its work arrays (one per thread).
class alignas(64) Ensayo {  // a cache line of its own: the threads update their counters at every node
  public:
    static constexpr std::int64_t kAbandonado = -1, kSinSalida = -2;
    explicit Ensayo(std::size_t nu) : nu_(nu), ensayo_(nu + 1, 0), cola_(nu, 0) {}

    // The trial from start s: s numbered first, then the not yet numbered neighbours of each queued node in
    // list order; its measure is the largest queue length (numbered count - queue position, at least 1)
    // after each node. kAbandonado as soon as (measure, s) is not below cota; kSinSalida when the queue
    // ran out before every node was numbered. The numbering stays until the next trial.
    std::int64_t recorre(const Vecinos& vecinos, std::size_t s, std::uint64_t cota) {
        for (std::size_t i = 0; i < c_; ++i) ensayo_[static_cast<std::size_t>(cola_[i])] = 0;
        ensayo_[s] = 1;
        cola_[0] = static_cast<std::int32_t>(s);
        c_ = 1;
        h_ = 0;
        std::int64_t medida = 1;
        do {
            ++h_;
            if (h_ > c_) return kSinSalida;
            for (const std::int32_t j : vecinos(static_cast<std::size_t>(cola_[h_ - 1]))) {
                if (ensayo_[static_cast<std::size_t>(j)] != 0) continue;
                ensayo_[static_cast<std::size_t>(j)] = static_cast<std::int32_t>(++c_);
                cola_[c_ - 1] = j;
            }
            medida = std::max(medida, static_cast<std::int64_t>(c_ - h_));
            if (empaqueta(medida, s) >= cota) return kAbandonado;
        } while (c_ < nu_);
        return medida;
    }
    // The last node taken from the queue before it ran out.
    [[nodiscard]] std::int32_t ultimo() const { return cola_[h_ - 2]; }
    // The new number of every node of the last trial, by node.
    void numeracion(std::vector<std::int32_t>& numeros) const {
        for (std::size_t i = 0; i < nu_; ++i) numeros[i] = ensayo_[i + 1];
    }

  private:
    std::size_t nu_;
    std::vector<std::int32_t> ensayo_, cola_;
    std::size_t c_ = 0, h_ = 0;  // numbered nodes, queue position
};

}  // namespace

// MRENU = Matriz: RENUmeración: the best breadth-first numbering.
//   dif_inicial [out] node band of the current numbering;  dif_final [out] measure of the kept numbering
//   datos [in,out] punteros, adyacentes read; numeracion: the kept numbering
// Store:   reads NUDI. Blocks: reads NU, NUMAX.
// Returns: 0 done; 1 no NUDI, a NUDI whose used entries are not NU numbers 1..NU, or a trial whose queue
//          ran out (a model in separate parts) (errors file), or ERRIRR "MRENU".
// Notes:   every node is tried as start node s = 1..NU. A trial numbers s first, then the not yet numbered
//          neighbours of each queued node in list order; its measure is the largest queue length (numbered
//          count - queue position, at least 1) after each node, and it is abandoned as soon as the measure
//          is not below the best so far, which starts at the node band of the current numbering. A trial
//          must do strictly better to be kept; no reversal. The trials run on the factorisation's threads;
//          the kept numbering is the one a single thread trying the starts in order keeps. The kept numbering
//          starts from the used NUDI entries in label order (the identity for the reader's ascending
//          numbering).
int MRENU(int& dif_inicial, int& dif_final, DatosRenumeracion& datos) {
    const model::EstadoModelo& m = model::estado_modelo;
    int existe = 0;
    if (existe_o_falla(model::kNudi, "MRENU", existe) != 0) return 1;
    if (existe == 0) return error({std::string(msj::kErrorAcento), std::string(msj::kFaltaNumeracion)});
    const auto nudi = store::vista<const std::int32_t>(model::kNudi);
    datos.numeracion.clear();
    bool en_rango = true;
    for (std::int64_t l = 0; l < std::min<std::int64_t>(m.NUMAX, std::ssize(nudi)); ++l) {
        const std::int32_t x = nudi[static_cast<std::size_t>(l)];
        if (x <= 0) continue;
        datos.numeracion.push_back(x);
        en_rango = en_rango && x <= m.NU;
    }
    if (std::ssize(datos.numeracion) != m.NU || !en_rango)
        return error({"", std::string(msj::kError), std::string(msj::kIncoherenciaNumeracion),
                      con_i(msj::kNudosExistentes, m.NU, 11),
                      con_i(msj::kNudosEncontrados, std::ssize(datos.numeracion), 11)});
    dif_inicial = dif_final = 0;
    if (m.NU < 1) return 0;
    const auto nu = static_cast<std::size_t>(m.NU);
    for (std::size_t n = 1; n <= nu; ++n)
        for (const std::int32_t j : Vecinos{datos}(n))
            dif_inicial = std::max(dif_inicial, j - static_cast<int>(n));
    // The trials from the start nodes are shared out among the factorisation's threads in ranges taken in
    // start order. The kept numbering is that of the first start whose measure is the smallest (and below
    // dif_inicial): a trial is abandoned as soon as it cannot be that one against the best (measure, start)
    // found so far by any thread, then the winner's trial is run again whole on this thread.
    const Vecinos vecinos{datos};
    std::atomic<std::uint64_t> mejor{empaqueta(dif_inicial, 0)};
    bool cortada = false;  // a trial's queue ran out: the model is in separate parts
    {
        const int hilos = nu >= 2 * kEnsayosPorTarea ? hilos_factorizacion() : 1;
        const auto tareas = static_cast<int>((nu + kEnsayosPorTarea - 1) / kEnsayosPorTarea);
        std::vector<Ensayo> ensayos(static_cast<std::size_t>(hilos), Ensayo(nu));
        std::atomic<bool> sin_salida{false};
        EquipoHilos& equipo = equipo_hilos(hilos);
        equipo.reparte(tareas, [&](int tarea, int hilo) {
            Ensayo& t = ensayos[static_cast<std::size_t>(hilo)];
            const std::size_t desde = static_cast<std::size_t>(tarea) * kEnsayosPorTarea + 1;
            for (std::size_t s = desde; s <= std::min(nu, desde + kEnsayosPorTarea - 1); ++s) {
                if (sin_salida.load(std::memory_order_relaxed)) return;
                const std::int64_t medida = t.recorre(vecinos, s, mejor.load(std::memory_order_relaxed));
                if (medida == Ensayo::kSinSalida) {
                    sin_salida = true;
                    return;
                }
                if (medida == Ensayo::kAbandonado) continue;
                const std::uint64_t propio = empaqueta(medida, s);
                std::uint64_t actual = mejor.load();
                while (propio < actual && !mejor.compare_exchange_weak(actual, propio)) {
                }
            }
        });
        cortada = sin_salida;
    }
    Ensayo t(nu);
    std::uint64_t ganador = mejor.load();
    if (cortada) {
        // the numbering tried from each start in order, as one thread does, for the report of the first
        // trial that runs out
        std::uint64_t cota = empaqueta(dif_inicial, 0);
        for (std::size_t s = 1; s <= nu; ++s) {
            const std::int64_t medida = t.recorre(vecinos, s, cota);
            if (medida == Ensayo::kSinSalida)
                return error({"", std::string(msj::kError), std::string(msj::kIncoherenciaConexion),
                              con_i(msj::kUltimoNudo, t.ultimo(), 11)});
            if (medida != Ensayo::kAbandonado) cota = empaqueta(medida, s);
        }
        ganador = cota;
    }
    if (const std::size_t s = ganador & 0xffffffffU; s != 0) {
        static_cast<void>(t.recorre(vecinos, s, empaqueta(std::numeric_limits<std::int32_t>::max(), 0)));
        t.numeracion(datos.numeracion);
    }
    dif_final = static_cast<int>(ganador >> 32);
    return 0;
}

// MCAMNU = Matriz: CAMbia la NUmeración: NUDI(l) = y and COOR(y, d) = COOR as read (x, d), y the kept
// number of x = NUDI(l), for every used label l.
//   datos [in] numeracion: the kept numbering
// Store:   reads and rewrites NUDI and COOR. Blocks: reads NU, NUMAX, NDIM.
// Returns: 0 done; 1 a missing NUDI or COOR (errors file) or ERRIRR "MCAMNU"; a failure writes nothing.
int MCAMNU(const DatosRenumeracion& datos) {
    const model::EstadoModelo& m = model::estado_modelo;
    const struct {
        const store::Nombre& nombre;
        std::string_view texto;
    } arrays[] = {{model::kNudi, msj::kFaltaNudi}, {model::kCoor, msj::kFaltaCoor}};
    for (const auto& a : arrays) {
        int existe = 0;
        if (existe_o_falla(a.nombre, "MCAMNU", existe) != 0) return 1;
        if (existe == 0)
            return error(
                {std::string(msj::kError), std::string(msj::kFaltaInformacion) + std::string(a.texto)});
    }
    const auto nu = static_cast<std::size_t>(m.NU);
    std::vector<double> leidas(store::vista<const double>(model::kCoor).size());
    if (store::LECMDD_B(model::kCoor, leidas) != 0) {
        store::ERRIRR("MCAMNU");
        return 1;
    }
    VERIFICA(leidas.size() >= nu * static_cast<std::size_t>(m.NDIM) && datos.numeracion.size() == nu,
             "COOR holds NU x NDIM values and the numbering NU numbers");
    const auto nudi = store::vista<std::int32_t>(model::kNudi);
    const auto coor = store::vista<double>(model::kCoor);
    for (std::int64_t l = 0; l < std::min<std::int64_t>(m.NUMAX, std::ssize(nudi)); ++l) {
        const std::int32_t x = nudi[static_cast<std::size_t>(l)];
        if (x == 0) continue;
        const std::int32_t y = datos.numeracion[static_cast<std::size_t>(x - 1)];
        nudi[static_cast<std::size_t>(l)] = y;
        for (std::size_t d = 0; d < static_cast<std::size_t>(m.NDIM); ++d)
            coor[d * nu + static_cast<std::size_t>(y - 1)] = leidas[d * nu + static_cast<std::size_t>(x - 1)];
    }
    return 0;
}

// RenumerarNudos = RENUMERAr los NUDOS: the four steps; on any failure NUDI and COOR stay as read.
//   informe [in] not 0: after a successful MRENU, "Renumeración: difNodInicial = " (I6) ", difNodFinal = "
//                (I6) is shown with SEGUIR (the model reader passes 0)
// Store:   reads IGRU, IEnn; rewrites NUDI and COOR. Blocks: LineaMensaje; IESTADO only through ERRIRR.
// Notes:   writes "Renumeración ..." and "Fin Renumeración" into panel 6 on every outcome.
void RenumerarNudos(int& informe) {
    store::EscBarraEstado(kPanelMotor, "TEXTO", kEstadoRenumeracion, 0);
    DatosRenumeracion datos;
    int dif_inicial = 0, dif_final = 0;
    if (MFOCON(kRanurasElemento, datos) == 0 && construye_adyacencia(kRanurasElemento, datos) == 0 &&
        MRENU(dif_inicial, dif_final, datos) == 0) {
        if (informe != 0) {
            const std::string linea = std::string(msj::kDifInicial) + fileio::edita_i(dif_inicial, 6) +
                                      std::string(msj::kDifFinal) + fileio::edita_i(dif_final, 6);
            store::linea_mensaje.LINMEN = linea;
            store::AVISOS("SEGUIR", linea);
        }
        static_cast<void>(MCAMNU(datos));
    }
    store::EscBarraEstado(kPanelMotor, "TEXTO", kEstadoFinRenumeracion, 0);
}

}  // namespace analysis
