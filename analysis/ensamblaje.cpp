// analysis/ensamblaje.cpp: the assembly of the structure's stiffness matrix (mEnsamMRE and its kernel
// ENSAM): the element matrices of IERI or of the store added into the blocked band storage, the
// diagonal and conditioning checks, the job file RIBL of a matrix of several blocks and the store copy
// Kred of a small one-block matrix.
// Called by the driver (flag 4) and the non-linear increments; calls the file manager (IERI, RIBL), the
// store, the message routines, the frame's message pump (through avance) and the factorisation's team of
// threads (equipo_hilos.h), which shares each pass's rows.
// Buffers: BuferesBanda Kred ("rga", one block) or the pieces of RIBL's records (several). Store: reads
// ML, RIG (in-store form); creates Kred (copy).
// Blocks: EstadoModelo NEQ, NE, NEQB, NBANDA, NBLOQS, NBLOX, NDAC, NRIGE; EstadoNoLineal PivMin, PivMax,
// NumCon, ieq_diag_min, ieq_diag_max, tol_pivote, max_log10_numcon; IMSAN1, IMSAN2; IESTADO.
#include "analysis/ensamblaje.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/banda.h"
#include "analysis/equipo_hilos.h"
#include "analysis/factorizacion.h"
#include "analysis/matrices_elementos.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "platform/fileio/memoria.h"
#include "store/store.h"

namespace analysis {

namespace {

namespace msj = mensaje_ensamblaje;

// The element matrices of the current record (IERI) or of the whole group (store): columns of n
// equations and of m packed coefficients.
struct Matrices {
    std::span<const std::int32_t> ml;
    std::span<const double> rig;
    int n = 0, m = 0;
    int elementos = 0;        // columns in use
    std::vector<int> indice;  // n x n: position (0-based) in a RIG column of coefficient (k, l)
    void prepara_indice() {
        indice.resize(static_cast<std::size_t>(n) * n);
        for (int k = 1; k <= n; ++k)
            for (int l = 1; l <= n; ++l)
                indice[static_cast<std::size_t>((k - 1) * n + (l - 1))] = posicion_empaquetada(k, l, n) - 1;
    }
};

// Reads the next record of IERI: its header, then the location and packed matrices of its elements.
// Returns the I/O status (0 done).
int lee_registro(int unidad, int nblox, std::vector<std::int32_t>& ml, std::vector<double>& rig,
                 Matrices& mt) {
    std::array<std::int32_t, 4> cabecera{};
    if (const int ios = fileio::lee_sin_formato(unidad, {std::as_writable_bytes(std::span(cabecera))});
        ios != 0)
        return ios;
    if (const int ios = fileio::retrocede(unidad); ios != 0) return ios;
    mt.elementos = cabecera[0];
    if (cabecera[2] != mt.n) {
        mt.n = cabecera[2];
        mt.prepara_indice();
    }
    mt.m = cabecera[3];
    ml.resize(static_cast<std::size_t>(mt.n) * nblox);
    rig.resize(static_cast<std::size_t>(mt.m) * nblox);
    const int ios = fileio::lee_sin_formato(
        unidad, {std::as_writable_bytes(std::span(cabecera)), std::as_writable_bytes(std::span(ml)),
                 std::as_writable_bytes(std::span(rig))});
    mt.ml = ml;
    mt.rig = rig;
    return ios;
}

// Three lines of 80 characters under the assembly's header (SEGUIR).
void error_archivo(std::string_view linea, std::string detalle) {
    auto& l = store::texto_mensajes.lineas;
    l[1] = msj::kErrorEnsamblaje;
    l[2] = linea;
    l[3] = std::move(detalle);
    store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 80, 3);
}

// The running diagonal figures of the assembly.
struct Diagonal {
    double Q = 1.0;     // largest / smallest, accumulated over the passes
    double suma = 0.0;  // sum of the diagonal coefficients
    double menor = 0.0, mayor = 0.0;
    int ec_menor = 0, ec_mayor = 0;
    bool primera = true;  // no pass checked yet
};

// The line of one conditioning figure: value, equation, node and degree of freedom.
std::string linea_pivote(std::string_view texto, double valor, int ecuacion) {
    int etiqueta = 0, gdl = 0;
    static_cast<void>(nudo_gdl(ecuacion, etiqueta, gdl));
    return std::string(texto) + fileio::edita_1pe(valor, 14, 6) + std::string(msj::kGdlg) +
           fileio::edita_i(ecuacion, 6) + std::string(msj::kNudoGdll) + fileio::edita_i(etiqueta, 6) + "/" +
           fileio::edita_i(gdl, 1) + ")";
}

// The store arrays ML and RIG of the in-store form, with their first dimensions.
int matrices_almacen(Matrices& mt) {
    int nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    int n = 0;
    if (store::TAMANO(kMl, n, nc, np, tipo, palabras) != 0 ||
        store::TAMANO(kRig, mt.m, nc, np, tipo, palabras) != 0)
        return 1;
    if (n != mt.n) {
        mt.n = n;
        mt.prepara_indice();
    }
    mt.ml = store::vista<const std::int32_t>(kMl);
    mt.rig = store::vista<const double>(kRig);
    mt.elementos = model::estado_modelo.NE;
    return 0;
}

// The elements of one pass handed to the team at a time: columns columna.. of the current record (of
// the store arrays), elements primero..primero + elementos - 1.
struct Tanda {
    const Matrices& mt;
    int columna = 0;
    int primero = 0;
    int elementos = 0;
    std::span<const std::int32_t> hechos;
};

// One pass of the assembly: the rows lo..hi (equations) of blocks J (in A) and J + 1 (in B), cut into
// ranges of rows that the threads clear and fill, each range by one thread.
struct Pase {
    static constexpr int kTramosPorHilo = 4;  // ranges per thread: a thread slowed by others takes fewer

    Pase(int bloque, std::span<double> a, std::span<double> b, int hilos, bool limpia_resto)
        : J(bloque),
          neqb(model::estado_modelo.NEQB),
          nb(model::estado_modelo.NBANDA),
          lo((J - 1) * neqb + 1),
          hi(std::min((J + 1) * neqb, model::estado_modelo.NEQ)),
          tramos(hilos > 1 ? std::min(kTramosPorHilo * hilos, hi - lo + 1) : 1),
          A(a),
          B(b),
          resto(limpia_resto) {}

    const int J, neqb, nb;
    const int lo, hi;              // the rows of the pass
    const int tramos;              // its ranges of rows
    const std::span<double> A, B;  // blocks J and J + 1 (B empty in a pass of the last block alone)
    const bool resto;              // the blocks' rows past hi are cleared too

    // The rows of range t (0..tramos - 1): consecutive, together lo..hi.
    [[nodiscard]] std::pair<int, int> tramo(int t) const {
        const std::int64_t filas = hi - lo + 1;
        return {lo + static_cast<int>(filas * t / tramos),
                lo + static_cast<int>(filas * (t + 1) / tramos) - 1};
    }

    // Row U (lo <= U <= hi) in its block.
    [[nodiscard]] double* fila(int U) const {
        const bool primero = U <= J * neqb;
        return (primero ? A : B).data() +
               static_cast<std::ptrdiff_t>(U - 1 - (primero ? J - 1 : J) * neqb) * nb;
    }

    // Clears the rows of range t; with `resto` the last range also clears the blocks' rows past hi (a
    // short last block), which are written to RIBL as they are.
    void limpia(int t) const {
        const auto [desde, hasta] = tramo(t);
        for (int U = desde; U <= hasta; ++U) std::fill_n(fila(U), nb, 0.0);
        if (t != tramos - 1 || !resto) return;
        const auto libres = [&](std::span<double> bloque, std::int64_t usadas) {
            const auto desde = std::clamp<std::int64_t>(usadas * nb, 0, std::ssize(bloque));
            std::ranges::fill(bloque.subspan(static_cast<std::size_t>(desde)), 0.0);
        };
        libres(A, std::min(J * neqb, hi) - (J - 1) * neqb);
        libres(B, hi - J * neqb);
    }

    // Adds the coefficients of the elements of tanda not yet done whose row lies in range t, element
    // after element.
    void suma(const Tanda& tanda, int t) const {
        const auto [desde, hasta] = tramo(t);
        const Matrices& mt = tanda.mt;
        for (int i = 0; i < tanda.elementos; ++i) {
            if (tanda.hechos[static_cast<std::size_t>(tanda.primero - 1 + i)] != 0) continue;
            const std::int32_t* ml = mt.ml.data() + static_cast<std::ptrdiff_t>(tanda.columna + i) * mt.n;
            const double* rig = mt.rig.data() + static_cast<std::ptrdiff_t>(tanda.columna + i) * mt.m;
            for (int k = 0; k < mt.n; ++k) {
                const std::int32_t U = ml[k];
                if (U < desde || U > hasta) continue;
                double* f = fila(U);
                const int* indice = mt.indice.data() + static_cast<std::ptrdiff_t>(k) * mt.n;
                for (int l = 0; l < mt.n; ++l) {
                    const std::int32_t V = ml[l];
                    if (V >= U) f[V - U] += rig[indice[l]];
                }
            }
        }
    }

    // Sets the flag of every element of tanda none of whose equations fell outside lo..hi.
    void marca_completos(const Tanda& tanda, std::span<std::int32_t> hechos) const {
        const Matrices& mt = tanda.mt;
        for (int i = 0; i < tanda.elementos; ++i) {
            std::int32_t& hecho = hechos[static_cast<std::size_t>(tanda.primero - 1 + i)];
            const std::span ml(mt.ml.data() + static_cast<std::ptrdiff_t>(tanda.columna + i) * mt.n,
                               static_cast<std::size_t>(mt.n));
            if (hecho == 0 &&
                std::ranges::all_of(ml, [&](std::int32_t U) { return U <= 0 || (U >= lo && U <= hi); }))
                hecho = 1;
        }
    }
};

// Diagonal check of the rows lo..hi (equations, 1-based) of the pass.
void comprueba_diagonal(const Pase& pase, int lo, int hi, int iavis, Diagonal& dg) {
    const model::EstadoModelo& m = model::estado_modelo;
    model::EstadoNoLineal& nl = model::estado_no_lineal;
    const auto diagonal = [&](int N) { return *pase.fila(N); };
    double menor = diagonal(lo), mayor = menor;
    int ec_menor = lo, ec_mayor = lo;
    for (int N = lo; N <= hi; ++N) {
        const double d = diagonal(N);
        if (d <= 0.0 && iavis != 0)
            store::AVISOS("SEGUIR", std::string(msj::kRigidez) + fileio::edita_1pe(d, 12, 4) +
                                        std::string(msj::kEcuacion) + fileio::edita_i(N, 6) +
                                        std::string(msj::kBloque) + fileio::edita_i(bloque_de(N, m.NEQB), 4));
        dg.suma += d;
        if (d > mayor) {
            mayor = d;
            ec_mayor = N;
        }
        if (d < menor) {
            menor = d;
            ec_menor = N;
        }
    }
    if (dg.primera || menor < dg.menor) {
        dg.menor = menor;
        dg.ec_menor = ec_menor;
    }
    if (dg.primera || mayor > dg.mayor) {
        dg.mayor = mayor;
        dg.ec_mayor = ec_mayor;
    }
    dg.primera = false;
    dg.Q = std::max(dg.Q, mayor / std::max(menor, 1e-12 * nl.tol_pivote));
    nl.PivMin = dg.menor;
    nl.PivMax = dg.mayor;
    nl.ieq_diag_min = dg.ec_menor;
    nl.ieq_diag_max = dg.ec_mayor;
    nl.NumCon = dg.Q;
    if (std::log10(dg.Q) <= nl.max_log10_numcon) return;
    store::estado_general.IESTADO = 1;
    auto& l = store::texto_mensajes.lineas;
    l[1] = msj::kErrorCondicion;
    l[2] = linea_pivote(msj::kPivMin, menor, ec_menor);
    l[3] = linea_pivote(msj::kPivMax, mayor, ec_mayor);
    l[4] = std::string(msj::kSumDiag) + fileio::edita_1pe(dg.suma, 14, 6);
    l[5] = std::string(msj::kLog10) + fileio::edita_f(std::log10(dg.Q), 8, 3) + std::string(msj::kMaxLog10) +
           fileio::edita_f(nl.max_log10_numcon, 8, 3);
    store::AVISOSL(modo_avisos_analisis(), store::texto_mensajes.TEXMEN(), 70, 5);
}

}  // namespace

// ENSAM = ENSAMbla: the element matrices added into the band blocks, pass after pass.
//   fuente [in] IERI (its unit) or the store arrays; the unit of RIBL with several blocks
//   hechos [in,out] one flag per element (NE), 0 on entry; 1 once all its coefficients are in
//   iavis  [in] non-zero: non-positive diagonal coefficients are shown
// Buffers: one block: Kred, the whole matrix. Several: each pass fills blocks J and J + 1 in two pieces of
//          memory (fileio::pieza_libre, room for a record of RITB) and hands them to RIBL as its records
//          (one when J is the last block): no copy on the memory road, written out on disk.
// Store:   reads ML and RIG (in-store form; views taken again after every progress report).
// Blocks:  writes EstadoNoLineal PivMin, PivMax, ieq_diag_min, ieq_diag_max, NumCon; IESTADO 1 when the
//          conditioning limit is passed (five-line message, IFERR with IMSAN1 and IMSAN2 off); reads IMSAN1,
//          IMSAN2.
// Returns: 0 done, or stopped by the user (IESTADO not 0); 1 a read error of IERI or a write error of
//          RIBL (three-line message).
// Notes:   the factorisation's threads (hilos_factorizacion, wide bands only) share each pass by rows:
//          each clears and fills its own ranges of rows, taking every element in element order, so that
//          every coefficient is summed in the order of a one-thread run (the same bits for any number of
//          threads). The caller's thread reads the records, sets the flags, reports the progress and
//          checks the diagonal. A piece that cannot be had is kSinMemoriaBuferes (SEGUIR) and
//          ERRIRR("mEnsamMRE") (a stop).
int ENSAM(const FuenteMatrices& fuente, std::span<std::int32_t> hechos, int iavis) {
    const model::EstadoModelo& m = model::estado_modelo;
    const int nb = m.NBANDA, neqb = m.NEQB, nbloqs = m.NBLOQS;
    const bool varios = nbloqs > 1;
    const int nblox = std::max(m.NBLOX, 1);
    std::vector<std::int32_t> ml_registro;
    std::vector<double> rig_registro;
    Matrices mt;
    Diagonal dg;
    EquipoHilos& equipo =
        equipo_hilos(nb > kPanelPivotes ? hilos_factorizacion() : 1);  // narrow bands: nothing to share
    std::array<fileio::PiezaMemoria, 2> piezas;                        // several blocks: blocks J and J + 1
    const std::size_t valores = varios ? static_cast<std::size_t>(neqb) * nb : 0;
    for (int J = 1; J <= nbloqs; J += 2) {
        if (fuente.archivo && fileio::rebobina(fuente.unidad) != 0) {
            store::ERRIRR("mEnsamMRE");
            return 0;
        }
        const int bloques = varios ? std::min(2, nbloqs - J + 1) : 0;
        for (int k = 0; k < bloques; ++k) {
            piezas[static_cast<std::size_t>(k)] = fileio::pieza_libre(bytes_ritb());
            if (!piezas[static_cast<std::size_t>(k)].datos) {
                store::AVISOS("SEGUIR", mensaje_banda::kSinMemoriaBuferes);
                store::ERRIRR("mEnsamMRE");  // no memory: nothing of the run can go on
                return 0;
            }
        }
        // A short last block's rows past the matrix go to RIBL as they are: cleared for a job file on disk
        // (which holds no stale memory); in memory nobody reads them, and a fresh piece's rows left
        // untouched cost neither time nor memory.
        const Pase pase(J, varios ? piezas[0].como<double>(valores) : std::span<double>(buferes_banda.Kred),
                        piezas[1].como<double>(bloques == 2 ? valores : 0), equipo.hilos(),
                        varios && !plan_memoria.en_memoria);
        equipo.reparte(pase.tramos, [&](int t, int) { pase.limpia(t); });
        if (!fuente.archivo && matrices_almacen(mt) != 0) {
            store::ERRIRR("mEnsamMRE");
            return 0;
        }
        int columna = 0;  // next column of the current record (of the store arrays)
        if (fuente.archivo) mt.elementos = 0;
        for (int c = 1; c <= m.NE;) {
            if (fuente.archivo && columna >= mt.elementos) {
                if (const int ios = lee_registro(fuente.unidad, nblox, ml_registro, rig_registro, mt);
                    ios != 0) {
                    error_archivo(msj::kLecturaIeri,
                                  std::string(msj::kUnidad) + fileio::edita_i(fuente.unidad, 4) +
                                      std::string(msj::kParaElemento) + fileio::edita_i(c, 6) +
                                      std::string(msj::kIostat) + fileio::edita_i(ios, 4));
                    return 1;
                }
                columna = 0;
                continue;
            }
            // the elements c..ultimo: up to the end of the record and the next progress report
            const int ultimo = std::min({m.NE, c + mt.elementos - columna - 1,
                                         (c + kIntervaloAvance - 1) / kIntervaloAvance * kIntervaloAvance});
            const Tanda tanda{mt, columna, c, ultimo - c + 1, hechos};
            equipo.reparte(pase.tramos, [&](int t, int) { pase.suma(tanda, t); });
            pase.marca_completos(tanda, hechos);
            columna += tanda.elementos;
            c = ultimo + 1;
            if (ultimo % kIntervaloAvance == 0 || (ultimo == m.NE && m.NE >= kIntervaloAvance)) {
                const std::string texto =
                    J < nbloqs ? "Ensam, bqs:" + fileio::edita_i(J, 3) + "-" +
                                     fileio::edita_i(std::min(J + 1, nbloqs), 3) + "/" +
                                     fileio::edita_i(nbloqs, 3) + ", kE:" + fileio::edita_i(ultimo, 6)
                               : "Ensam., bq:" + fileio::edita_i(J, 3) + "/" + fileio::edita_i(nbloqs, 3) +
                                     ", kE:" + fileio::edita_i(ultimo, 6);
                if (avance(texto)) return 0;
                if (!fuente.archivo && matrices_almacen(mt) != 0) {
                    store::ERRIRR("mEnsamMRE");
                    return 0;
                }
            }
        }
        comprueba_diagonal(pase, pase.lo, varios && J < nbloqs ? pase.hi : std::min(J * neqb, m.NEQ), iavis,
                           dg);
        for (int k = 0; k < bloques; ++k) {
            auto& pieza = piezas[static_cast<std::size_t>(k)];
            if (const int ios = fileio::escribe_pieza(fuente.ribl, pieza, bytes_bloque()); ios != 0) {
                // a file the system refused is named by the program
                if (store::escritura_rechazada(fuente.ribl)) return 1;
                error_archivo(msj::kEscrituraRibl, std::string(msj::kUnidad) +
                                                       fileio::edita_i(fuente.ribl, 4) +
                                                       std::string(msj::kParaBloque) + fileio::edita_i(J, 6) +
                                                       std::string(msj::kIostat) + fileio::edita_i(ios, 4));
                return 1;
            }
        }
    }
    return 0;
}

namespace {

// The store copy Kred of a one-block matrix (NEQ x NBANDA, column by column: entry (r, c) at
// (c - 1) NEQ + r); 0 done, 1 the store refused it.
int copia_almacen() {
    const model::EstadoModelo& m = model::estado_modelo;
    if (int posicion = 0; store::CREA_C(kKred, "D", m.NEQ, m.NBANDA, 1, posicion) != 0) return 1;
    const auto copia = store::vista<double>(kKred);
    const auto& A = buferes_banda.Kred;
    for (int r = 0; r < m.NEQ; ++r)
        for (int c = 0; c < m.NBANDA; ++c)
            copia[static_cast<std::size_t>(c) * m.NEQ + r] = A[static_cast<std::size_t>(r) * m.NBANDA + c];
    return 0;
}

}  // namespace

// mEnsamMRE = Montaje (ENSAMblaje) de la Matriz de Rigidez de la Estructura: the assembly module.
//   exito [in,out] the driver's success word: 0 when the assembly failed
//   iavis [in] 0: a failure sets IESTADO and ends in ERRIRR("mEnsamMRE"); non-zero: only returns
// Store:   reads ML and RIG (in-store form) or creates nothing (IERI is read into the routine's own
//          vectors); creates the copy Kred (one block, NEQ x NBANDA <= Capacidades.MAXKRED).
// Files:   IERI read (closed, kept); RIBL deleted, then written with several blocks (closed); the RITB of
//          an earlier factorisation deleted (the matrix it factorised is being replaced).
// Blocks:  see ENSAM; reads EstadoModelo NEQ, NE, NGE, NBLOX, NBLOQS, NEQB, NBANDA.
// Notes:   a missing source: "** ERROR ** En ensamblaje" and its line (SEGUIR, 60 columns), exito 0
//          and IESTADO 1. Store or file-manager failures, and no memory for the matrix (kSinMemoriaBuferes
//          first), whatever iavis says: ERRIRR("mEnsamMRE"), IESTADO 1.
void mEnsamMRE(int& exito, int& iavis) {
    store::EscBarraEstado(kPanelMotor, "TEXTO", kEstadoEnsamblaje, 0);
    const model::EstadoModelo& m = model::estado_modelo;
    if (m.NEQ == 0) return;
    const bool varios = m.NBLOQS > 1;
    FuenteMatrices fuente;
    fuente.archivo = !en_almacen();
    auto irrecuperable = [&] {
        libera_buferes();
        exito = 0;
        store::ERRIRR("mEnsamMRE");
    };
    int existe = 0;
    if (fuente.archivo) {
        if (store::EXISTF(kArchivoMatrices, existe) != 0) return irrecuperable();
    } else {
        existe = store::EXISTE_B(kMl) && store::EXISTE_B(kRig) ? 1 : 0;
    }
    if (existe == 0) {
        auto& l = store::texto_mensajes.lineas;
        l[1] = mensaje_ensamblaje::kErrorEnsamblaje;
        l[2] = fuente.archivo ? mensaje_ensamblaje::kSinArchivo : mensaje_ensamblaje::kSinMatrices;
        store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 60, 2);
        exito = 0;
        store::estado_general.IESTADO = 1;
        return;
    }
    for (const std::string_view anterior : {kArchivoRibl, kArchivoRitb})
        if (store::EXISTF(anterior, existe) != 0 || (existe != 0 && store::BORRAF(anterior) != 0))
            return irrecuperable();
    if (store::EXISTE_B(kKred) && store::BORRA(kKred) != 0) return irrecuperable();
    libera_buferes();
    if (varios) {
        buferes_banda = {};  // the blocks live in the pieces of RIBL's records: no band buffer beside them
    } else if (reserva_buferes() != 0) {
        return irrecuperable();  // no memory for the matrix: nothing of the run can go on
    }
    if (varios && (crea_archivo_bloques(kArchivoRibl, fuente.ribl, longitud_registro_bloque()) != 0 ||
                   fileio::rebobina(fuente.ribl) != 0))
        return irrecuperable();
    if (fuente.archivo && store::ABRE(kArchivoMatrices, 'U', fuente.unidad) != 0) return irrecuperable();
    std::vector<std::int32_t> hechos(static_cast<std::size_t>(m.NE), 0);
    const int resultado = ENSAM(fuente, hechos, iavis);
    if (varios && store::CIERRA(kArchivoRibl) != 0) return irrecuperable();
    if (fuente.archivo && store::CIERRA(kArchivoMatrices) != 0) return irrecuperable();
    if (resultado != 0) {
        libera_buferes();
        exito = 0;
        if (iavis == 0) {
            store::estado_general.IESTADO = 1;
            store::ERRIRR("mEnsamMRE");
        }
        return;
    }
    if (varios) {
        libera_buferes();
        return;
    }
    if (std::int64_t{m.NEQ} * m.NBANDA <= model::capacidades.MAXKRED && copia_almacen() != 0) irrecuperable();
}

std::string_view modo_avisos_analisis() {
    const store::EstadoAuxiliar& a = store::estado_auxiliar;
    return a.IMSAN1 != 0 || a.IMSAN2 != 0 ? "SEGUIR" : "IFERR";
}

int producto_rigidez(std::span<const double> u, std::vector<double>& f) {
    const model::EstadoModelo& m = model::estado_modelo;
    VERIFICA(std::ssize(u) >= m.NEQ, "the displacements hold NEQ values");
    f.assign(static_cast<std::size_t>(std::max(m.NEQ, 0)), 0.0);
    FuenteMatrices fuente;
    fuente.archivo = !en_almacen();
    Matrices mt;
    if (fuente.archivo) {
        int existe = 0;
        if (store::EXISTF(kArchivoMatrices, existe) != 0 || existe == 0 ||
            store::ABRE(kArchivoMatrices, 'U', fuente.unidad) != 0)
            return 1;
    } else if (matrices_almacen(mt) != 0) {
        return 1;
    }
    const struct Cierra {
        bool archivo;
        ~Cierra() {
            if (archivo) static_cast<void>(store::CIERRA(kArchivoMatrices));
        }
    } cierra{fuente.archivo};
    if (fuente.archivo && fileio::rebobina(fuente.unidad) != 0) return 1;
    std::vector<std::int32_t> ml_registro;
    std::vector<double> rig_registro;
    int columna = 0;  // next column of the current record (of the store arrays)
    for (int c = 1; c <= m.NE; ++c, ++columna) {
        if (fuente.archivo && columna >= mt.elementos) {
            if (const int ios =
                    lee_registro(fuente.unidad, std::max(m.NBLOX, 1), ml_registro, rig_registro, mt);
                ios != 0) {
                error_archivo(msj::kLecturaIeri, std::string(msj::kUnidad) +
                                                     fileio::edita_i(fuente.unidad, 4) +
                                                     std::string(msj::kParaElemento) + fileio::edita_i(c, 6) +
                                                     std::string(msj::kIostat) + fileio::edita_i(ios, 4));
                return 1;
            }
            columna = 0;
        }
        const std::int32_t* ml = mt.ml.data() + static_cast<std::ptrdiff_t>(columna) * mt.n;
        const double* rig = mt.rig.data() + static_cast<std::ptrdiff_t>(columna) * mt.m;
        for (int k = 0; k < mt.n; ++k) {
            const std::int32_t U = ml[k];
            if (U <= 0) continue;
            const int* indice = mt.indice.data() + static_cast<std::ptrdiff_t>(k) * mt.n;
            double suma = 0.0;
            for (int l = 0; l < mt.n; ++l)
                if (const std::int32_t V = ml[l]; V > 0)
                    suma += rig[indice[l]] * u[static_cast<std::size_t>(V - 1)];
            f[static_cast<std::size_t>(U - 1)] += suma;
        }
    }
    return 0;
}

}  // namespace analysis
