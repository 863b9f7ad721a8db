// analysis/banda.cpp: the band parameters of the stiffness matrix (MPARIG), the two block buffers of the
// blocked band storage, and the checks of the element-group table that the engine's stages share.
// Called by the driver (flag 1), the non-linear driver and, for the buffers, the assembly; calls the plan
// (plan.cpp), the store, the message routines and the errors file.
// Store: reads NECU, NUDI, IGRU, IEnn (engine prefix), TICA (shared). Blocks: reads EstadoModelo NU, NUMAX,
// NE, NGE, NGDL, NEQ; writes NBANDA (and, through MEMOAN, the plan); EstadoAnalisis.resumen_mostrado;
// TextoMensajes lines 1..7.
#include "analysis/banda.h"

#include <algorithm>
#include <limits>
#include <new>
#include <string>

#include "analysis/camino.h"
#include "analysis/motor_interno.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "platform/fileio/memoria.h"
#include "store/archivos_memoria.h"

namespace analysis {

BuferesBanda buferes_banda;
TrabajoFactorizacion trabajo_factorizacion;
AjustesPlan ajustes_plan;
ConfiguracionBloques configuracion_bloques;
PlanMemoria plan_memoria;

void reinicia_ajustes_plan() {
    ajustes_plan = {};
    plan_memoria = {};
}

namespace {

namespace msj = mensaje_banda;

std::string con_i(std::string_view texto, std::int64_t valor, int ancho, std::string_view cola = "") {
    return std::string(texto) + fileio::edita_i(valor, ancho) + std::string(cola);
}

// A data error of the band step: the header and the lines in the errors file; 1.
int error_datos(std::initializer_list<std::string> lineas) {
    linea_errores(msj::kErrorDatos);
    for (const std::string& l : lineas) linea_errores(l);
    return 1;
}

// The first missing array of NECU, NUDI, TICA, IGRU in the errors file; 0 all there, 1 one missing or
// the store failed (ERRIRR).
int comprueba_arrays() {
    const struct {
        const store::Nombre& nombre;
        std::string_view texto;
    } arrays[] = {{model::kNecu, msj::kFaltaNecu},
                  {model::kNudi, msj::kFaltaNudi},
                  {model::kTica, msj::kFaltaTica},
                  {model::kIgru, msj::kFaltaIgru}};
    for (const auto& a : arrays) {
        int existe = 0;
        if (store::EXISTE(a.nombre, existe) != 0) {
            store::ERRIRR("MPARIG");
            return 1;
        }
        if (existe == 0) {
            linea_errores(msj::kErrorParametros);
            linea_errores(std::string(msj::kFaltaInformacion) + std::string(a.texto));
            return 1;
        }
    }
    return 0;
}

// NBANDA from the equation numbers of every element's nodes; 0 done, 1 a data error or store failure.
int calcula_banda() {
    model::EstadoModelo& m = model::estado_modelo;
    const auto igru = store::vista<const std::int32_t>(model::kIgru);
    const FalloGrupos fallo = comprueba_grupos(igru, m.NGE, m.NE);
    if (fallo.clase == FalloGrupos::Clase::elementos)
        return error_datos(
            {con_i(std::string(msj::kElementoFuera) + std::string(msj::kRango), fallo.valor, 11, ")"),
             con_i(msj::kParaGrupo, fallo.grupo, 11)});
    if (fallo.clase == FalloGrupos::Clase::nudos)
        return error_datos(
            {con_i(std::string(msj::kNudosFuera) + std::string(msj::kFueraRango), fallo.valor, 11, ")"),
             con_i(msj::kParaGrupo, fallo.grupo, 11)});
    const auto nudi = store::vista<const std::int32_t>(model::kNudi);
    const auto necu = store::vista<const std::int32_t>(model::kNecu);
    VERIFICA(std::ssize(necu) >= std::int64_t{m.NU} * m.NGDL, "NECU holds NU x NGDL entries");
    m.NBANDA = 0;
    int primero = 1;
    for (int g = 1; g <= m.NGE; ++g) {
        const int nelg = igru[static_cast<std::size_t>(4 * (g - 1) + 1)];
        const int k = igru[static_cast<std::size_t>(4 * (g - 1) + 3)];
        ElementosGrupo elementos;
        int existe = 0;
        std::string nombre;
        if (lee_elementos_grupo(g, elementos, existe, nombre) != 0) {
            store::ERRIRR("MPARIG");
            return 1;
        }
        if (existe == 0) return error_datos({con_i(msj::kFaltaGrupo, g, 11)});
        for (int l = 1; l <= nelg; ++l) {
            std::int32_t mayor = 1, menor = m.NEQ;
            for (int i = 1; i <= k; ++i) {
                const std::int32_t etiqueta = elementos.nudo(l, i);
                const std::int32_t n = etiqueta >= 1 && etiqueta <= std::ssize(nudi)
                                           ? nudi[static_cast<std::size_t>(etiqueta - 1)]
                                           : 0;
                if (n < 1 || n > m.NU)
                    return error_datos(
                        {con_i(msj::kNudoConectado, primero + l - 1, 11),
                         con_i(std::string(msj::kInternaFuera) + std::string(msj::kRango), n, 11, ")")});
                for (int j = 0; j < m.NGDL; ++j) {
                    const std::int32_t ecuacion =
                        necu[static_cast<std::size_t>(j) * static_cast<std::size_t>(m.NU) +
                             static_cast<std::size_t>(n - 1)];
                    if (ecuacion <= 0) continue;
                    mayor = std::max(mayor, ecuacion);
                    menor = std::min(menor, ecuacion);
                }
            }
            m.NBANDA = std::max(m.NBANDA, mayor - menor + 1);
        }
        primero += nelg;
    }
    if (m.NBANDA < 1 || m.NBANDA > std::max(m.NEQ, 2))
        return error_datos({con_i(msj::kBandaFuera, m.NBANDA, 11, ")")});
    return 0;
}

// The seven-line summary into the message text; shown once per run for big systems.
void resumen() {
    const model::EstadoModelo& m = model::estado_modelo;
    auto& lineas = store::texto_mensajes.lineas;
    lineas[1] = msj::kInformacion;
    const struct {
        std::string_view texto;
        std::int32_t valor;
    } filas[] = {{msj::kNumeroEcuaciones, m.NEQ}, {msj::kAnchoBanda, m.NBANDA},
                 {msj::kNumeroBloques, m.NBLOQS}, {msj::kEcuacionesBloque, m.NEQB},
                 {msj::kNumeroElementos, m.NE},   {msj::kElementosBloque, m.NBLOX}};
    for (std::size_t i = 0; i < std::size(filas); ++i)
        lineas[i + 2] = con_i(filas[i].texto, filas[i].valor, 8);
    const std::int64_t banda = std::int64_t{m.NEQ} * m.NBANDA;
    if (estado_analisis.resumen_mostrado == 0 && (m.NEQ > 3000 || banda > 1'000'000)) {
        store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 60, 7);
        estado_analisis.resumen_mostrado = 1;
    }
}

}  // namespace

// comprueba_grupos: the group table checked whole, groups in order, before any table sized by it is made.
//   igru [in] IGRU, 4 words per group (kind, NELG, sub-kind, nodes k);  nge [in] groups;  ne [in] NE
// Returns: the first fault: a NELG outside 1..NE or one that takes the running sum above NE, a k outside
//          2..8; or, after the last group, a sum other than NE (group NGE, value the sum); else none.
FalloGrupos comprueba_grupos(std::span<const std::int32_t> igru, int nge, int ne) {
    VERIFICA(std::ssize(igru) >= 4 * std::int64_t{nge}, "IGRU holds 4 words per group");
    std::int64_t suma = 0;
    for (int g = 1; g <= nge; ++g) {
        const std::int32_t nelg = igru[static_cast<std::size_t>(4 * (g - 1) + 1)];
        const std::int32_t k = igru[static_cast<std::size_t>(4 * (g - 1) + 3)];
        if (nelg < 1 || nelg > ne || suma + nelg > ne) return {FalloGrupos::Clase::elementos, g, nelg};
        if (k < kMinNudosElemento || k > kMaxNudosElemento) return {FalloGrupos::Clase::nudos, g, k};
        suma += nelg;
    }
    if (suma != ne) return {FalloGrupos::Clase::elementos, nge, static_cast<std::int32_t>(suma)};
    return {};
}

// lee_elementos_grupo: the view of group g's IEnn under the current prefix.
//   grupo [in] 1..99;  elementos [out] the view and its rows (set when it exists);  existe [out] 1 or 0
//   nombre [out] the array's name
// Returns: 0 done (also when absent); 1 the store failed on the name, the lookup or the size.
int lee_elementos_grupo(int grupo, ElementosGrupo& elementos, int& existe, std::string& nombre) {
    existe = 0;
    if (nombre_grupo(kBaseElementos, grupo, nombre) != 0 || store::EXISTE(nombre, existe) != 0) return 1;
    if (existe == 0) return 0;
    int filas = 0, columnas = 0, planos = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::TAMANO(nombre, filas, columnas, planos, tipo, palabras) != 0) return 1;
    elementos.ie = store::vista<const std::int32_t>(nombre);
    elementos.filas = filas;
    return 0;
}

// longitud_registro_bloque, longitud_registro_ritb: record lengths of the job files in 4-byte units,
// 64-bit (see the header's table). Blocks: read EstadoModelo NEQB, NBANDA.
std::int64_t longitud_registro_bloque() {
    const model::EstadoModelo& m = model::estado_modelo;
    return 2 * std::int64_t{m.NEQB} * m.NBANDA;
}

std::int64_t longitud_registro_ritb() {
    const model::EstadoModelo& m = model::estado_modelo;
    return longitud_registro_bloque() + m.NEQB + m.NBANDA - 1;
}

std::size_t bytes_bloque() { return static_cast<std::size_t>(longitud_registro_bloque()) * 4; }
std::size_t bytes_ritb() { return static_cast<std::size_t>(longitud_registro_ritb()) * 4; }

// MPARIG = Matriz: PARámetros de RIGidez: the half band width and the memory plan of the analysis.
//   iavis [in] the driver's report flag (not used)
// Store:   reads NECU, NUDI, IGRU, IEnn (engine prefix) and TICA (shared); HUECO for the room.
// Blocks:  reads EstadoModelo NU, NE, NGE, NGDL, NEQ, AjustesPlan.sitio; writes NBANDA and, through MEMOAN,
//          NEQB, NBLOQS, NBLOX, NDAC, NRIGE; TextoMensajes lines 1..7 (the summary); resumen_mostrado.
// Returns: 0 done; 1 a missing array, a group table, element or band out of range (errors file), a failed
//          plan (messages), or a store failure (ERRIRR "MPARIG").
// Notes:   the room R is 70 % of the store's largest free gap, counting the words the area may still
//          grow by (up to its reserved range) as free above the data (in 4-byte words; the 30 % is
//          truncated in single precision), unless AjustesPlan.sitio gives it. NBANDA = the largest, over the
//          elements, of largest - smallest positive equation of the element's nodes + 1 (from 1 and NEQ). The
//          summary is shown once per program run, when NEQ > 3000 or NEQ x NBANDA > 1,000,000.
int MPARIG(int& /*iavis*/) {
    store::EscBarraEstado(kPanelMotor, "TEXTO", kEstadoParametros, 0);
    std::int64_t sitio = ajustes_plan.sitio;
    if (sitio <= 0) {
        int hueco = 0, posicion = 0;
        if (store::HUECO("E", hueco, posicion) != 0) {
            store::ERRIRR("MPARIG");
            return 1;
        }
        // The room the area may still grow by counts as a gap above the data.
        const std::int64_t crecer = std::int64_t{store::area_almacen.reservadas} - store::palabras_zona();
        const std::int64_t todo = std::int64_t{hueco} + crecer;
        sitio = todo - static_cast<std::int64_t>(0.3f * static_cast<float>(todo));
    }
    if (comprueba_arrays() != 0 || calcula_banda() != 0 || MEMOAN(sitio) != 0) return 1;
    resumen();
    store::EscBarraEstado(kPanelMotor, "TEXTO", kEstadoFinParametros, 0);
    return 0;
}

// reserva_buferes: Kred (NEQ x NBANDA) and rgb (one value) of a one-block matrix; their values are not
// cleared (the assembly clears the matrix it fills).
// Blocks:  reads EstadoModelo NEQ, NBANDA.
// Returns: 0 done; 1 the memory could not be had (kSinMemoriaBuferes shown, both buffers freed).
int reserva_buferes() {
    const model::EstadoModelo& m = model::estado_modelo;
    const std::int64_t n = std::int64_t{std::max(m.NEQ, 1)} * std::max(m.NBANDA, 1);
    try {
        buferes_banda.Kred.resize(static_cast<std::size_t>(n));
        buferes_banda.rgb.resize(1U);
    } catch (const std::bad_alloc&) {
        libera_buferes();
        store::AVISOS("SEGUIR", msj::kSinMemoriaBuferes);
        return 1;
    }
    return 0;
}

void libera_buferes() {
    buferes_banda.Kred.clear();
    buferes_banda.rgb.clear();
}

int crea_archivo_bloques(std::string_view nombre, int& unidad, std::int64_t recl) {
    const auto longitud = static_cast<int>(recl);
    return plan_memoria.en_memoria ? store::CREAFM(nombre, unidad, longitud)
                                   : store::CREAF(nombre, 'U', unidad, longitud);
}

void suelta_buferes() {
    for (BuferBanda* b : {&buferes_banda.Kred, &buferes_banda.rgb})
        if (b->capacity() > b->size()) BuferBanda(b->begin(), b->end()).swap(*b);
    trabajo_factorizacion = {};
    fileio::suelta_memoria();
}

}  // namespace analysis
