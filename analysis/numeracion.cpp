// analysis/numeracion.cpp: equation numbering. Gives every degree of freedom of every node an equation
// number (free) or a reaction number (restrained), in internal node order. Called by the driver (flag 0)
// and by the non-linear driver; calls the store, the message routines and the errors file.
// Store: reads NUDI, NUDR, IGDR; creates NECU (CREA_C). Blocks: reads EstadoModelo NU, NUMAX, NNR, NGDL;
// writes NEQ, NR, HAYNECU; IESTADO 1 on failure.
#include "analysis/numeracion.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "analysis/camino.h"
#include "analysis/servicios.h"
#include "model/model.h"

namespace analysis {

namespace {

namespace msj = mensaje_numeracion;

std::string con_i11(std::string_view texto, std::int64_t valor, std::string_view cola = "") {
    return std::string(texto) + fileio::edita_i(valor, 11) + std::string(cola);
}

// Data error: the records, NEQ and NR back to 0; 1.
int error_datos(std::initializer_list<std::string> lineas) {
    linea_errores(msj::kErrorDatos);
    for (const std::string& l : lineas) linea_errores(l);
    model::estado_modelo.NEQ = 0;
    model::estado_modelo.NR = 0;
    return 1;
}

// The restraint codes of NUDR/IGDR into NECU (0 free, 1 restrained); 0 done, 1 a data error reported.
int pon_restricciones(std::span<std::int32_t> necu, std::span<const std::int32_t> nudr,
                      std::span<const std::int32_t> igdr, std::span<const std::int32_t> nudi) {
    const model::EstadoModelo& m = model::estado_modelo;
    if (m.NNR > m.NU)
        return error_datos({con_i11(msj::kMasRestringidos, m.NNR, ")"), con_i11(msj::kQueNudos, m.NU, ")")});
    VERIFICA(std::ssize(nudr) >= m.NNR && std::ssize(igdr) >= std::int64_t{m.NGDL} * m.NNR,
             "NUDR and IGDR hold NNR entries");
    for (int i = 0; i < m.NNR; ++i) {
        const std::int32_t etiqueta = nudr[static_cast<std::size_t>(i)];
        if (etiqueta <= 0 || etiqueta > m.NUMAX || etiqueta > std::ssize(nudi) ||
            nudi[static_cast<std::size_t>(etiqueta - 1)] == 0)
            return error_datos(
                {con_i11(msj::kNudoRestringido, etiqueta, ")") + std::string(msj::kFueraDeRango)});
        const std::int32_t n = nudi[static_cast<std::size_t>(etiqueta - 1)];
        if (n < 0 || n > m.NU)
            return error_datos(
                {con_i11(msj::kNudoRestringido, etiqueta, ")"), con_i11(msj::kInternaFuera, n, ")")});
        const auto codigos = igdr.subspan(static_cast<std::size_t>(i) * static_cast<std::size_t>(m.NGDL),
                                          static_cast<std::size_t>(m.NGDL));
        for (const std::int32_t c : codigos) {
            if (c == 0 || c == 1) continue;
            std::string linea = "    ";
            for (const std::int32_t d : codigos) linea += fileio::edita_i(d, 6);
            return error_datos(
                {con_i11(msj::kNudoRestringido, etiqueta, ")"), std::string(msj::kCodigosFuera), linea});
        }
        for (int j = 0; j < m.NGDL; ++j)
            necu[static_cast<std::size_t>(j) * static_cast<std::size_t>(m.NU) +
                 static_cast<std::size_t>(n - 1)] = codigos[static_cast<std::size_t>(j)];
    }
    return 0;
}

// The whole numbering after the status text; 0 done, 1 failed (reported, except the final message).
int numera() {
    model::EstadoModelo& m = model::estado_modelo;
    const struct {
        const store::Nombre& nombre;
        std::string_view falta;
    } entradas[] = {
        {model::kNudr, msj::kFaltaNudr}, {model::kIgdr, msj::kFaltaIgdr}, {model::kNudi, msj::kFaltaNudi}};
    bool faltan = false;
    for (const auto& e : entradas) {
        int existe = 0;
        if (store::EXISTE(e.nombre, existe) != 0) {
            store::ERRIRR("MCNECU");
            return 1;
        }
        if (existe == 0) {
            store::AVISOS("SEGUIR", e.falta);
            faltan = true;
        }
    }
    if (faltan) return 1;
    int posicion = 0;
    if (store::CREA_C(model::kNecu, "E", std::max(m.NU, 1), m.NGDL, 1, posicion) != 0) {
        store::ERRIRR("MCNECU");
        return 1;
    }
    const auto necu = store::vista<std::int32_t>(model::kNecu);
    if (pon_restricciones(necu, store::vista<const std::int32_t>(model::kNudr),
                          store::vista<const std::int32_t>(model::kIgdr),
                          store::vista<const std::int32_t>(model::kNudi)) != 0)
        return 1;
    std::int32_t ecuaciones = 0, reacciones = 0;
    if (m.NU >= 1) {
        const std::size_t total = static_cast<std::size_t>(m.NU) * static_cast<std::size_t>(m.NGDL);
        // Node by node, and within a node degree of freedom by degree of freedom.
        auto recorre = [&](auto&& accion) {
            for (std::size_t n = 0; n < static_cast<std::size_t>(m.NU); ++n)
                for (std::size_t j = 0; j < static_cast<std::size_t>(m.NGDL); ++j)
                    accion(necu[j * static_cast<std::size_t>(m.NU) + n]);
        };
        VERIFICA(necu.size() >= total, "NECU holds NU x NGDL entries");
        recorre([&](std::int32_t& v) { v = v == 0 ? ++ecuaciones : 0; });
        recorre([&](std::int32_t& v) {
            if (v <= 0) v = -(++reacciones);
        });
    }
    m.NEQ = ecuaciones;
    m.NR = reacciones;
    m.HAYNECU = 1;
    return 0;
}

}  // namespace

// MCNECU = Modelo: Calcula los Números de ECUaciones: the equation number of every degree of freedom.
// Store:   reads NUDI, NUDR, IGDR (engine prefix); creates or clears NECU (NU x NGDL). May move arrays.
// Blocks:  reads EstadoModelo NU, NUMAX, NNR, NGDL; writes NEQ, NR (0 after a data error), HAYNECU (1 when
//          done); IESTADO 1 on failure.
// Notes:   a missing NUDR, IGDR or NUDI is shown (SEGUIR) each; data errors (more restrained nodes than
//          nodes, a restrained label out of range or unused, an internal number out of range, a code other
//          than 0 and 1) are written to the errors file and stop at the first; every failure then shows
//          "En cálculo de números de ecuaciones (MCNECU)". A node listed twice keeps its last codes.
void MCNECU() {
    store::EscBarraEstado(kPanelMotor, "TEXTO", kEstadoNumeracion, 0);
    if (numera() != 0) {
        store::estado_general.IESTADO = 1;
        store::AVISOS("SEGUIR", msj::kEnMcnecu);
    }
}

}  // namespace analysis
