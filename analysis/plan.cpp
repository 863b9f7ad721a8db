// analysis/plan.cpp: the memory plan of the analysis (MEMOAN): how many equations form one block of the
// band matrix, how many blocks there are and how many elements form one block of element matrices, within
// a budget of bytes and a room of store words. Called by MPARIG; calls the store (memory probe, table of
// contents), the message routines and the evolution file.
// Store: reads IGRU (engine prefix), TICA (shared), the first members DE01, ES01, TE01, TN01, FU01.
// Blocks: reads EstadoModelo, AjustesPlan, ConfiguracionBloques; writes NEQB, NBLOQS, NBLOX, NDAC, NRIGE,
// PlanMemoria, EstadoAnalisis.plan_escrito; IESTADO 1 when the parameters cannot be fitted.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "analysis/banda.h"
#include "analysis/camino.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "store/lineas_mensaje.h"

namespace analysis {

namespace {

namespace msj = mensaje_banda;

constexpr double kTopePresupuesto = 1.0e9;                // bytes: the budget never goes above this
constexpr std::int64_t kPresupuestoPequeno = 10'001'000;  // bytes: the budget of a band up to 1e6 words
constexpr std::int64_t kBandaPequena = 1'000'000;         // NEQ x NBANDA of a small system
constexpr std::int64_t kBandaInforme = 2'000'000;         // NEQ x NBANDA above which the probe is shown
constexpr int kEcuacionesInforme = 3000;
constexpr double kPalabrasElementoPlano = 834.0;  // budget words per element for nblox1, plane models
constexpr double kPalabrasElementoBarra = 630.0;  // the same, bar models

// Per-element needs of one element kind, in words (see the table of MEMOAN's header).
struct Necesidad {
    std::int64_t etapa = 0;      // element-matrix stage
    std::int64_t esfuerzos = 0;  // element forces
    std::int64_t tensiones = 0;  // nodal stresses
    std::int64_t fuerzas = 0;    // nodal forces
    std::int32_t ndac = 0;       // degrees of freedom of one element
    std::int32_t nrige = 0;      // length of its packed stiffness matrix
};

// The needs of kind `clase` with n nodes per element; false for an unknown kind.
bool necesidad_de(int clase, std::int64_t n, Necesidad& r) {
    const std::int64_t ngdl = model::estado_modelo.NGDL, ndim = model::estado_modelo.NDIM;
    switch (clase) {
        case 1:
            r = {ngdl + 4 * ngdl * (ngdl + 1) / 2 + 36,           24, 12, 12, static_cast<std::int32_t>(ngdl),
                 static_cast<std::int32_t>(ngdl * (ngdl + 1) / 2)};
            return true;
        case 2:
            r = {4 * ngdl * (2 * ngdl + 1) + 2 * ngdl + 306,
                 288,
                 0,
                 18,
                 static_cast<std::int32_t>(2 * ngdl),
                 static_cast<std::int32_t>(ngdl * (2 * ngdl + 1))};
            return true;
        case 3: {
            const std::int64_t d = ndim * n;
            r = {2 * (18 * n * (n + 1) + 72 * n + d + d * (d + 1)) + 36,
                 72 * n + 18,
                 0,
                 d * (d + 1),
                 static_cast<std::int32_t>(d),
                 static_cast<std::int32_t>(d * (d + 1) / 2)};
            return true;
        }
        default:
            return false;
    }
}

// The largest of each need over the groups, and what the plan needs to know of the groups.
struct Grupos {
    Necesidad maximo;
    std::int64_t maxegr = 0;        // largest element count of one group
    std::int64_t nudos_planos = 0;  // largest node count of a plane group (0: none)
};

// A failed plan: "** ERROR ** en analisis", the line, the available and the needed words (SEGUIR); 1.
int falla_plan(std::string_view linea, std::int64_t disponible, std::int64_t necesaria) {
    store::avisos_lineas(
        "SEGUIR",
        {msj::kErrorAnalisis, linea, std::string(msj::kDisponible) + fileio::edita_i(disponible, 14),
         std::string(msj::kNecesaria) + fileio::edita_i(necesaria, 14)},
        80);
    return 1;
}

// The words of a result family of every simple case, 0 when its first member exists already.
std::int64_t familia(std::string_view primero, std::int64_t palabras) {
    return store::EXISTE_B(primero) ? 0 : palabras;
}

// Q and P: the sums over the simple cases of the positive rows 5 and 6 of TICA.
void cargas_equivalentes(std::int64_t& q, std::int64_t& p) {
    q = p = 0;
    if (!store::EXISTE_B(model::kTica)) return;
    const auto tica = store::vista<const std::int32_t>(model::kTica);
    const std::int64_t casos = std::min<std::int64_t>(model::estado_modelo.NECS, std::ssize(tica) / 6);
    for (std::int64_t c = 0; c < casos; ++c) {
        q += std::max(tica[static_cast<std::size_t>(6 * c + 4)], 0);
        p += std::max(tica[static_cast<std::size_t>(6 * c + 5)], 0);
    }
}

// The once-per-run report of the plan in the evolution file.
void informa(const std::array<bool, 5>& sin_sitio, const std::array<std::int64_t, 5>& necesarias) {
    const int u = store::ficheros.IUEVD;
    if (u <= 0 || estado_analisis.plan_escrito != 0) return;
    estado_analisis.plan_escrito = 1;
    static_cast<void>(store::VUELCA("TCM ", u));
    const model::EstadoModelo& m = model::estado_modelo;
    const PlanMemoria& p = plan_memoria;
    auto linea = [u](std::string_view texto, std::int64_t valor) {
        static_cast<void>(fileio::escribe_registro(u, std::string(texto) + fileio::edita_i(valor, 12)));
    };
    const std::string asteriscos(38, '*');
    for (const std::string_view t :
         {std::string_view(asteriscos), std::string_view("MEMORIA PARA EL PROCESADOR DE ANALISIS"),
          std::string_view(asteriscos)})
        static_cast<void>(fileio::escribe_registro(u, t));
    linea("Memoria disponible: ", p.sitio);
    static_cast<void>(fileio::escribe_registro(u, "Maximo NBLOX permitido:"));
    constexpr std::array<std::string_view, 5> limites = {"  por maximo de elementos en un grupo (nblox1) : ",
                                                         "  para calcular matrices de elementos (nblox2) : ",
                                                         "  para calcular esfuerzos en elementos (nblox3): ",
                                                         "  para calcular esfuerzos en nudos (nblox4)    : ",
                                                         "  para calcular fuerzas en nudos (nblox5)      : "};
    for (std::size_t i = 0; i < limites.size(); ++i) linea(limites[i], p.nblox[i]);
    linea("Valor maximo de NBLOX para poder ejecutar todos los modulos:", m.NBLOX);
    static_cast<void>(fileio::escribe_registro(u, "   Maximo NEQB permitido:"));
    linea("     para ensamblar       : ", p.neqb0);
    linea("     para triangularizar  : ", p.sitio_triangulacion);
    linea("     para desplazamientos : ", p.sitio_desplazamientos);
    static_cast<void>(fileio::escribe_registro(u, "   Ocupacion de memoria por modulo (palabras):"));
    constexpr std::array<std::string_view, 5> modulos = {
        "", "matrices de elementos", "esfuerzos en elementos", "esfuerzos en nudos", "fuerzas en nudos"};
    for (std::size_t i = 1; i < modulos.size(); ++i) {
        linea("     " + std::string(modulos[i]) + ": ", necesarias[i]);
        if (sin_sitio[i])
            static_cast<void>(fileio::escribe_registro(
                u, " * ATENCION * No hay memoria para " + std::string(modulos[i]) +
                       fileio::edita_i(p.sitio, 12) + fileio::edita_i(necesarias[i], 12)));
    }
    static_cast<void>(fileio::escribe_registro(u, "   Parametros asignados:"));
    linea("     NEQ    = ", m.NEQ);
    linea("     NBANDA = ", m.NBANDA);
    linea("     NBLOQS = ", m.NBLOQS);
    linea("     NEQB   = ", m.NEQB);
    linea("     NBLOX  = ", m.NBLOX);
}

// The memory budget of the blocks in bytes: AjustesPlan.memoria, else the configuration's MEMANAL MB, else
// half the physical memory; never more than the system can give now.
std::int64_t memoria_bloques() {
    if (ajustes_plan.memoria > 0) return ajustes_plan.memoria;
    const std::int64_t mb = configuracion_bloques.MEMANAL;
    const std::int64_t pedida =
        mb > 0 ? mb << 20 : std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / 2;
    return std::min(pedida, os::memoria_disponible());
}

// Whether the job files of several blocks fit the budget as memory files. At the peak of the
// factorisation they hold the assembled blocks not yet read, the factors written (in the memory of the
// blocks read), the following blocks of AUX1 and AUX2 (twice the coupled blocks) and the buffers of two
// blocks; each record takes a sixteenth more room.
void plan_bloques_en_memoria() {
    const model::EstadoModelo& m = model::estado_modelo;
    PlanMemoria& plan = plan_memoria;
    plan.memoria = 0;
    plan.necesidad_memoria = 0;
    plan.en_memoria = false;
    if (m.NBLOQS <= 1) return;  // one block lives in its own buffer: no budget to ask the system for
    plan.memoria = memoria_bloques();
    const std::int64_t bloque = 8 * std::int64_t{m.NEQB} * m.NBANDA;
    const std::int64_t acoplados = std::min((m.NBANDA - 2) / m.NEQB + 1, m.NBLOQS);
    plan.necesidad_memoria = (std::int64_t{m.NBLOQS} + 2 * acoplados + 3) * (bloque + bloque / 16);
    plan.en_memoria = plan.necesidad_memoria <= plan.memoria;
}

}  // namespace

// MEMOAN = MEMOria del ANálisis: the block plan of the band matrix and of the element matrices.
//   sitio [in] the room R: 4-byte words of the store the analysis may use, >= 0
// Store:   reads IGRU, TICA; EXISTE of DE01, ES01, TE01, TN01, FU01; VUELCA "TCM " to the evolution file.
// Blocks:  reads EstadoModelo NEQ, NR, NBANDA, NE, NGE, NU, NECS, NGDL, NDIM, AjustesPlan.presupuesto; writes
//          NEQB, NBLOQS, NBLOX, NDAC, NRIGE, PlanMemoria; IESTADO 1 when nothing fits.
// Returns: 0 done; 1 an unknown element kind, no room for the element matrices, the assembly, the
//          factorisation or the displacements, or the parameters cannot be fitted (messages shown).
// Notes:   budget B (bytes): 10,001,000 for NEQ x NBANDA <= 1e6, else the memory probe MEMDIS (its line
//          shown when NEQ > 3000 or NEQ x NBANDA > 2e6); B' = min(B, 1e9). One block when
//          0.8 B' / (8 NBANDA) >= NEQ, else NEQB0 = 0.4 B' / (8 NBANDA). nblox1 = min(0.2 B' / 834 (plane
//          elements) or / 630, the largest group); nblox2 = min(0.2 B' / w, R / w), w the largest
//          element-stage need; nblox3..5 = (R - fixed needs) / per-element need, below 1 replaced by
//          nblox1. Then the trials of NEQB = min(Rt, Rs, NEQB0, NEQ) with Rt = R - W - NBANDA + 1 (less
//          NBLOX w when one group fits one element block) and Rs = R - (2 NECS + 2) NEQ - NBANDA + 1,
//          shrinking NBLOX (to the largest of NBLOX - max(NE / 100, 10), (4 NBLOX + 4) / 5 and FMIN, never
//          above NBLOX) until accepted. Per-element needs (words), n nodes, d = NDIM n:
//              kind 1: NGDL + 2 NGDL (NGDL + 1) + 36 | 24 | 12 | 12        (stage | forces | nodal
//              kind 2: 4 NGDL (2 NGDL + 1) + 2 NGDL + 306 | 288 | 0 | 18     stresses | nodal forces)
//              kind 3: 2 (18 n (n + 1) + 72 n + d + d (d + 1)) + 36 | 72 n + 18 | 0 | d (d + 1)
//          The fixed needs of the result modules (our sizing, by simple case): load vectors and
//          displacements NEQ doubles, element forces 2 x (12 with rigid-jointed bars, else 2) x NE
//          doubles, stresses 12 per bar or 10 (n + 5) per plane element doubles, nodal stresses 6 NU
//          doubles (plane models), nodal forces NEQ + 2 NR doubles; a family already in the store is not
//          counted. The plan is reported once per run in the evolution file. Last, whether several
//          blocks keep their job files in memory (PlanMemoria.en_memoria, within the memory budget).
int MEMOAN(std::int64_t sitio) {
    model::EstadoModelo& m = model::estado_modelo;
    PlanMemoria& plan = plan_memoria;
    plan = {};
    plan.sitio = sitio;
    const std::int64_t neq = m.NEQ, nb = std::max(m.NBANDA, 1), ne = m.NE, necs = std::max(m.NECS, 0);
    const std::int64_t banda = neq * nb;

    // 1, 2: the budget and the equations per block it allows.
    std::int64_t presupuesto = ajustes_plan.presupuesto;
    if (presupuesto <= 0) {
        presupuesto = kPresupuestoPequeno;
        if (banda > kBandaPequena)
            store::MEMDIS(presupuesto, "B", neq > kEcuacionesInforme || banda > kBandaInforme ? 1 : 0);
    }
    const double b = std::trunc(std::min(static_cast<double>(presupuesto), kTopePresupuesto));
    plan.presupuesto = static_cast<std::int64_t>(b);
    const std::int64_t neqb0 = 0.8 * b / (8.0 * static_cast<double>(nb)) >= static_cast<double>(neq)
                                   ? neq
                                   : static_cast<std::int64_t>(0.4 * b / (8.0 * static_cast<double>(nb)));
    plan.neqb0 = neqb0;

    // 3, 4: the needs of the element kinds over the groups.
    Grupos grupos;
    const auto igru = store::vista<const std::int32_t>(model::kIgru);
    for (int g = 1; g <= m.NGE; ++g) {
        const int clase = igru[static_cast<std::size_t>(4 * (g - 1))];
        const std::int64_t nelg = igru[static_cast<std::size_t>(4 * (g - 1) + 1)];
        const std::int64_t k = igru[static_cast<std::size_t>(4 * (g - 1) + 3)];
        Necesidad n;
        if (!necesidad_de(clase, k, n)) {
            store::avisos_lineas(
                "SEGUIR",
                {msj::kErrorAnalisis, std::string(msj::kTipoDesconocido) + fileio::edita_i(clase, 11) + ")",
                 std::string(msj::kParaGrupoElementos) + fileio::edita_i(g, 11) + ")"},
                80);
            return 1;
        }
        Necesidad& x = grupos.maximo;
        x = {std::max(x.etapa, n.etapa),         std::max(x.esfuerzos, n.esfuerzos),
             std::max(x.tensiones, n.tensiones), std::max(x.fuerzas, n.fuerzas),
             std::max(x.ndac, n.ndac),           std::max(x.nrige, n.nrige)};
        grupos.maxegr = std::max(grupos.maxegr, nelg);
        if (clase == 3) grupos.nudos_planos = std::max(grupos.nudos_planos, k);
    }
    const bool planos = grupos.nudos_planos > 0;
    const std::int64_t w = std::max<std::int64_t>(grupos.maximo.etapa, 1);
    std::int64_t fmin = std::min(std::max<std::int64_t>(ne / 10, 100), ne);

    // 5: the fixed needs of the result modules for all simple cases.
    const std::int64_t d1 = m.HAYBNRE != 0 ? 12 : 2;
    const std::int64_t vectores = 2 * necs * neq + familia("DE01", 2 * necs * neq);
    const std::int64_t esfuerzos =
        familia("ES01", 2 * necs * d1 * 2 * ne) +
        familia("TE01", 2 * necs * (planos ? 10 * (grupos.nudos_planos + 5) : 12) * ne);
    const std::int64_t tensiones_nudos = planos ? familia("TN01", 2 * necs * 6 * m.NU) : 0;
    const std::int64_t fuerzas = familia("FU01", 2 * necs * (neq + 2 * std::int64_t{m.NR}));
    const std::array<std::int64_t, 5> fijas = {
        0, 0, vectores + esfuerzos, vectores + esfuerzos + tensiones_nudos, vectores + esfuerzos + fuerzas};

    // 6: the element limits.
    const std::int64_t un_grupo = m.NGE == 1 ? w : 0;
    const std::array<std::int64_t, 5> por_elemento = {
        0, w, grupos.maximo.esfuerzos + grupos.maximo.ndac + un_grupo, grupos.maximo.tensiones + un_grupo,
        grupos.maximo.fuerzas + grupos.maximo.ndac + un_grupo};
    std::array<std::int64_t, 5>& nblox = plan.nblox;
    nblox[0] = std::min(
        static_cast<std::int64_t>(0.2 * b / (planos ? kPalabrasElementoPlano : kPalabrasElementoBarra)),
        grupos.maxegr);
    nblox[1] = std::min(static_cast<std::int64_t>(0.2 * b / static_cast<double>(w)), sitio / w);
    if (nblox[1] < 1) return falla_plan(msj::kSinMemoriaMatrices, sitio, w);
    std::array<bool, 5> sin_sitio{};
    std::array<std::int64_t, 5> necesarias{};
    for (std::size_t i = 2; i < 5; ++i) {
        necesarias[i] = fijas[i] + por_elemento[i];
        nblox[i] = por_elemento[i] > 0 ? (sitio - fijas[i]) / por_elemento[i] : nblox[0];
        sin_sitio[i] = nblox[i] < 1;
        if (sin_sitio[i]) nblox[i] = nblox[0];
    }
    necesarias[1] = w;
    const std::int64_t nblox_paso6 = std::max<std::int64_t>(*std::min_element(nblox.begin(), nblox.end()), 1);

    // 7: equations per block and blocks, by trials.
    std::int64_t q = 0, p = 0;
    cargas_equivalentes(q, p);
    const std::int64_t cargas = necs * (4 * (q + m.NGDL * p) + q + 2 * neq + p);
    const std::int64_t rs = sitio - (2 * necs + 2) * neq - nb + 1;
    std::int64_t nblox_actual = nblox_paso6, neqb = 0, nbloqs = 0;
    struct Ensayo {
        std::int64_t neqb = -1, nbloqs = -1, nblox = -1;
    } anterior;
    for (;;) {
        const std::int64_t rt =
            sitio - cargas - nb + 1 - (nblox_actual >= ne && m.NGE == 1 ? nblox_actual * w : 0);
        plan.sitio_triangulacion = rt;
        plan.sitio_desplazamientos = rs;
        bool encoge = false;
        if (neqb0 < 1 && neq > 0) {
            if (nblox_actual <= 1) return falla_plan(msj::kSinMemoriaEnsamblar, plan.presupuesto / 4, 5 * nb);
            encoge = true;
        } else if (nblox_actual < ne) {
            if (rt < 1) return falla_plan(msj::kSinMemoriaTriangular, sitio, sitio - rt + 1);
            if (rs < 1) return falla_plan(msj::kSinMemoriaDesplazamientos, sitio, sitio - rs + 1);
        } else if (rt < 1 || rs < 1) {
            encoge = true;
        }
        if (!encoge) {
            // At least 1: a system without equations (NEQB0 = NEQ = 0) has one empty block row.
            neqb = std::max<std::int64_t>(std::min({rt, rs, neqb0, std::max<std::int64_t>(neq, 1)}), 1);
            nbloqs = (neq - 1) / neqb + 1;
            if (neqb0 >= neq || neqb0 >= std::min(rt, rs) || nblox_actual <= fmin) break;
        }
        if (neqb == anterior.neqb && nbloqs == anterior.nbloqs && nblox_actual == anterior.nblox) {
            if (fmin < 2) {
                store::avisos_lineas("SEGUIR",
                                     {msj::kNoAjustable, "   FMIN=" + fileio::edita_i(fmin, 10) +
                                                             " NBLOQS=" + fileio::edita_i(nbloqs, 10) +
                                                             " NEQB=" + fileio::edita_i(neqb, 10) +
                                                             " NBLOX=" + fileio::edita_i(nblox_actual, 10)},
                                     80);
                store::estado_general.IESTADO = 1;
                return 1;
            }
            fmin /= 2;
        }
        anterior = {neqb, nbloqs, nblox_actual};
        nblox_actual = std::min(
            std::max({nblox_actual - std::max<std::int64_t>(ne / 100, 10), (4 * nblox_actual + 4) / 5, fmin}),
            nblox_actual);  // a shrink never grows it
    }
    const std::int64_t registro = 2 * neqb * nb + neqb + nb - 1;
    if (registro > std::numeric_limits<std::int32_t>::max())
        return falla_plan(msj::kBloqueGrande, std::numeric_limits<std::int32_t>::max(), registro);
    m.NEQB = static_cast<std::int32_t>(neqb);
    m.NBLOQS = static_cast<std::int32_t>(nbloqs);
    m.NBLOX = static_cast<std::int32_t>(std::max<std::int64_t>(nblox_actual, 1));
    m.NDAC = grupos.maximo.ndac;
    m.NRIGE = grupos.maximo.nrige;
    plan_bloques_en_memoria();
    informa(sin_sitio, necesarias);
    return 0;
}

}  // namespace analysis
