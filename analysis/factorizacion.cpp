// analysis/factorizacion.cpp: the factorisation of the blocked band stiffness matrix (MTRIAN and its
// kernel FactorizarBloques), the pivot reports (mNudoGDLL) and the progress reports that the assembly,
// the factorisation and the solution share.
// Called by the driver (flag 5) and the non-linear increments; calls the file manager (RIBL, AUX1, AUX2,
// RITB), the store (LOCO), the message routines, the frame's message pump, BLAS (dgemm) and the thread
// team of equipo_hilos.cpp.
// Buffers: BuferesBanda Kred (one block) or the pieces of the job files' records (several). Store: LOCO
// (engine prefix); reads NUDI, NECU for the reports.
// Blocks: EstadoModelo NEQ, NEQB, NBANDA, NBLOQS, NUMAX, NU; EstadoNoLineal.tol_pivote; EstadoAuxiliar
// IMSAN1; IESTADO; EstadoFactorizacion.
#include "analysis/factorizacion.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/banda.h"
#include "analysis/blas_rutinas.h"
#include "analysis/camino.h"
#include "analysis/equipo_hilos.h"
#include "analysis/matrices_elementos.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "platform/fileio/memoria.h"
#include "store/store.h"

namespace analysis {

EstadoFactorizacion estado_factorizacion;
void reinicia_estado_factorizacion() { estado_factorizacion = {}; }

namespace {

namespace msj = mensaje_factorizacion;

constexpr int kColumnasHoja = 16;  // columns of a panel factorised column by column
constexpr int kFilasTrozo = 512;   // rows of one task of a panel's update of the rows below it

// The dense copy of one panel: columns p..p+w-1 of L (block rows, 0-based) over the window rows
// p..p+M-1 that its band reaches, column by column (P[jj M + ii] = entry (p + ii, p + jj)); entries
// outside the band are 0.
struct Panel {
    Panel(BuferBanda& panel, BuferBanda& escalado) : P(panel), W(escalado) {}
    BuferBanda& P;               // M x w
    BuferBanda& W;               // work: columns of P scaled by f
    int p = 0;                   // its first column (block row)
    int w = 0;                   // its columns
    int M = 0;                   // its rows: w, then the M - w rows below it that the profile reaches
    std::vector<double> f;       // per column: the pivot d when good, 0 when bad (it updates nothing)
    std::span<const double> a0;  // per column: its equation's assembled diagonal coefficient
};

// The factorisation of one block in progress: its buffer, its window past the block, sizes, bad pivots
// and report counts.
struct Bloque {
    std::span<double> A;             // the block, row by row (NEQB x NBANDA)
    std::span<double> E;             // the window rows past the block (ext x NBANDA), the updates they take
    int b = 1;                       // its number, 1-based
    int filas = 0;                   // its rows
    int ext = 0;                     // window rows past the block within the matrix: min(NBANDA - 1, left)
    int nb = 1;                      // NBANDA
    int base = 0;                    // equations before it
    double referencia = 0.0;         // the pivot reference (absolute)
    std::span<const double> a0;      // the assembled diagonal of every equation of the matrix
    std::vector<char> malo;          // per row: the pivot was bad
    std::vector<std::int32_t> loco;  // LOCO of its window (1-based rows)
    int informes = 0;                // pivot reports of its own rows so far
};

// Row r of the window (0-based: block rows, then the rows of E) as a band row: its diagonal first.
double* fila(Bloque& q, int r) {
    return r < q.filas ? q.A.data() + static_cast<std::ptrdiff_t>(r) * q.nb
                       : q.E.data() + static_cast<std::ptrdiff_t>(r - q.filas) * q.nb;
}

// The profile tops of the block's window: LOCO, 1-based rows: the first block row with a non-zero
// coefficient in column K, else min(K, rows - 1) + 1. The rows are read once each, in order (a walk down
// each column would touch one memory page per coefficient), in runs shared out among the threads: each
// run keeps the first row of its own for every column it reaches, and the earliest run that has one wins.
void calcula_loco(Bloque& q, int ventana, EquipoHilos& equipo) {
    constexpr int kFilasTramo = 1024;
    const int tramos = (q.filas + kFilasTramo - 1) / kFilasTramo;
    // run t: rows t kFilasTramo.., columns from its first row on: the columns it reaches, q.nb - 1 past it
    const auto columnas_tramo = [&](int t) {
        return std::min(kFilasTramo + q.nb - 1, ventana - t * kFilasTramo);
    };
    std::vector<std::vector<std::int32_t>> topes(static_cast<std::size_t>(tramos));
    equipo.reparte(tramos, [&](int t, int) {
        const int i0 = t * kFilasTramo, i1 = std::min(q.filas, i0 + kFilasTramo);
        std::vector<std::int32_t>& tope = topes[static_cast<std::size_t>(t)];
        tope.assign(static_cast<std::size_t>(columnas_tramo(t)), -1);
        for (int i = i0; i < i1; ++i) {
            const double* r = q.A.data() + static_cast<std::ptrdiff_t>(i) * q.nb;
            std::int32_t* c_t = tope.data() + (i - i0);
            const int hasta = std::min(q.nb, ventana - i);
            for (int c = 0; c < hasta; ++c)
                if (r[c] != 0.0 && c_t[c] < 0) c_t[c] = i;
        }
    });
    std::vector<std::int32_t> tope(static_cast<std::size_t>(ventana), -1);
    for (int t = 0; t < tramos; ++t) {  // in row order: the earliest run's row stays
        std::int32_t* g = tope.data() + static_cast<std::ptrdiff_t>(t) * kFilasTramo;
        for (const std::int32_t propio : topes[static_cast<std::size_t>(t)]) {
            if (*g < 0) *g = propio;
            ++g;
        }
    }
    q.loco.assign(static_cast<std::size_t>(ventana), 1);
    for (int K = 1; K < ventana; ++K) {
        const std::int32_t primera = tope[static_cast<std::size_t>(K)];
        q.loco[static_cast<std::size_t>(K)] = (primera >= 0 ? primera : std::min(K, q.filas - 1)) + 1;
    }
}

// pivote_malo: a pivot below the reference, below kPerdidaPivote times its assembled diagonal a0, or not
// a number.
bool pivote_malo(double d, double a0, double referencia) {
    return !(d >= referencia && d >= kPerdidaPivote * a0);
}

// A bad pivot: the report, while the phase has reports left; one that passed the reference but lost
// its diagonal is reported with that diagonal.
void informa_pivote(const Bloque& q, int j, double pivote, int& informes, int& estado) {
    estado = 2;
    if (informes >= kMaxInformesPivoteBloque) return;
    ++informes;
    const double a0 = q.a0[static_cast<std::size_t>(q.base + j)];
    static_cast<void>(mNudoGDLL(pivote, j + 1, q.b, q.base + j + 1, pivote >= q.referencia ? a0 : 0.0));
}

// The bad pivot j (already factorised) again for every row K (block rows kmin..kmax) whose column holds
// a(j, K) != 0: those rows are reduced without it.
void informa_filas(const Bloque& q, int j, int kmin, int kmax, int& informes, int& estado) {
    const double pivote = q.A[static_cast<std::size_t>(j) * q.nb];
    for (int K = std::max(kmin, j + 1); K <= std::min(kmax, j + q.nb - 1); ++K)
        if (q.A[static_cast<std::size_t>(j) * q.nb + (K - j)] != 0.0)
            informa_pivote(q, j, pivote, informes, estado);
}

// The assembled diagonal of a block's rows (equations base + 1..), taken as the block is first read,
// before any pivot reduces it: the reference of the relative pivot test.
void guarda_diagonal(std::span<const double> bloque, int base, int filas, int nb, std::span<double> a0) {
    for (int r = 0; r < filas; ++r)
        a0[static_cast<std::size_t>(base + r)] =
            bloque[static_cast<std::size_t>(r) * static_cast<std::size_t>(nb)];
}

std::string texto_avance(std::string_view fase, int b, int nbloqs, int fila, int filas) {
    return std::string(fase) + fileio::edita_i(b, 4) + "/" + fileio::edita_i(nbloqs, 4) +
           ", Ec:" + fileio::edita_i(fila, 6) + "/" + fileio::edita_i(filas, 6);
}

// The panel's rows: from its first column to the last window row whose profile reaches the panel
// (rows below it have no coefficient in the panel's columns, so the panel changes nothing there).
int filas_panel(const Bloque& q, int p, int w) {
    const int kd = q.nb - 1;
    int m = std::min(kd, q.filas + q.ext - (p + w));
    while (m > 0 && q.loco[static_cast<std::size_t>(p + w + m - 1)] - 1 >= p + w) --m;
    return w + m;
}

// The panel copied from the band (rows of the block and of E), the rows above each column's diagonal and
// below the band cleared.
void copia_panel(Bloque& q, Panel& pn) {
    pn.P.resize(static_cast<std::size_t>(pn.M) * pn.w);
    for (int jj = 0; jj < pn.w; ++jj) {
        const double* r = fila(q, pn.p + jj);
        const int hasta = std::min(pn.M, jj + q.nb);
        double* c = pn.P.data() + static_cast<std::ptrdiff_t>(jj) * pn.M;
        std::fill(c, c + jj, 0.0);
        std::copy(r, r + (hasta - jj), c + jj);
        std::fill(c + hasta, c + pn.M, 0.0);
    }
}

// The factorised panel back into the band.
void devuelve_panel(Bloque& q, const Panel& pn) {
    for (int jj = 0; jj < pn.w; ++jj) {
        const int hasta = std::min(pn.M, jj + q.nb);
        const double* c = pn.P.data() + static_cast<std::ptrdiff_t>(jj) * pn.M + jj;
        std::copy(c, c + (hasta - jj), fila(q, pn.p + jj));
    }
}

// Columns c0..c1-1 of the panel (all its rows) one after the other: pivot d = P(j, j); a bad one leaves
// its column as it is (the reduced coefficients, not divided) and updates nothing; a good one updates
// the later columns of the group, then its column becomes l = u / d.
void columnas_hoja(Panel& pn, int c0, int c1, double referencia, double& pivmin,
                   const std::function<void(int)>& informa) {
    const int M = pn.M;
    for (int j = c0; j < c1; ++j) {
        double* __restrict cj = pn.P.data() + static_cast<std::ptrdiff_t>(j) * M;
        const double d = cj[j];
        pivmin = std::min(pivmin, d);
        if (pivote_malo(d, pn.a0[static_cast<std::size_t>(j)], referencia)) {
            pn.f[static_cast<std::size_t>(j)] = 0.0;
            informa(j);
            continue;
        }
        pn.f[static_cast<std::size_t>(j)] = d;
        for (int k = j + 1; k < c1; ++k) {
            const double lk = cj[k] / d;
            if (lk == 0.0) continue;
            double* __restrict ck = pn.P.data() + static_cast<std::ptrdiff_t>(k) * M;
            for (int r = k; r < M; ++r) ck[r] -= cj[r] * lk;
        }
        for (int r = j + 1; r < M; ++r) cj[r] /= d;
    }
}

// W = the rows r0..M-1 of columns c0..c0+n-1 of P, each column scaled by its f (n columns, r0.. rows).
void escala_columnas(Panel& pn, int c0, int n, int r0) {
    const int nr = pn.M - r0;
    pn.W.resize(static_cast<std::size_t>(nr) * n);
    for (int k = 0; k < n; ++k) {
        const double fk = pn.f[static_cast<std::size_t>(c0 + k)];
        const double* c = pn.P.data() + static_cast<std::ptrdiff_t>(c0 + k) * pn.M + r0;
        double* w = pn.W.data() + static_cast<std::ptrdiff_t>(k) * nr;
        for (int i = 0; i < nr; ++i) w[i] = c[i] * fk;
    }
}

// L D L^T of the panel's columns c0..c1-1 over all its rows, by halves: the left half, its update of the
// right half (one matrix product), the right half.
void factoriza_columnas(Panel& pn, int c0, int c1, double referencia, double& pivmin,
                        const std::function<void(int)>& informa) {
    if (c1 - c0 <= kColumnasHoja) return columnas_hoja(pn, c0, c1, referencia, pivmin, informa);
    const int h = (c1 - c0) / 2 / 8 * 8 + 8;  // a multiple of 8, less than c1 - c0
    const int r0 = c0 + h, M = pn.M;
    factoriza_columnas(pn, c0, r0, referencia, pivmin, informa);
    escala_columnas(pn, c0, h, r0);
    const int nr = M - r0;
    double* P = pn.P.data();
    blas::dgemm(CblasNoTrans, CblasTrans, nr, c1 - r0, h, -1.0, pn.W.data(), nr,
                P + static_cast<std::ptrdiff_t>(c0) * M + r0, M, 1.0,
                P + static_cast<std::ptrdiff_t>(r0) * M + r0, M);
    factoriza_columnas(pn, r0, c1, referencia, pivmin, informa);
}

// The panel's update of the window rows below it, T -= W L^T (lower triangle of the rows p+w..p+M-1),
// with W = L D of the panel (bad pivots 0, made by prepara_panel). The band is a dense matrix of leading
// dimension NBANDA - 1 while the row and column stay within it: entry (r, c), c <= r <= c + NBANDA - 1, of a
// run of rows of one buffer sits at c (NBANDA - 1) + r from the buffer's start. Tasks: strips of a panel's
// width of columns, never across the block's end (the block and E are two buffers), each cut into pieces of
// rows; the first piece of a strip holds its diagonal square, which goes through a work tile. A strip owns
// whole columns, so once the pieces of the strips over the first `columnas` columns are done the caller's
// thread runs entretanto (the next panel, which reads only those columns) while the others go on: those
// pieces are shared by every thread, so the next panel waits for a fraction of its columns' update.
// Every entry is one product of the same operands whatever the cut, so the result does not depend on it.
void actualiza_debajo(Bloque& q, Panel& pn, EquipoHilos& equipo, std::vector<BuferBanda>& teselas,
                      int columnas, const std::function<void()>& entretanto) {
    const int m = pn.M - pn.w;
    if (m <= 0) return entretanto();
    const int kd = q.nb - 1, w = pn.w, M = pn.M, inicio = pn.p + w, fin = inicio + m;
    struct Trozo {
        int c0, c1;  // columns c0..c1-1 (window rows)
        int r0, r1;  // rows r0..r1-1; r0 == c0: the diagonal square and the rows below it
    };
    std::vector<Trozo> trozos;
    int previas = 0;  // the pieces of the strips over the first `columnas` columns
    for (int c0 = inicio; c0 < fin;) {
        int c1 = std::min(c0 + kPanelPivotes, fin);
        if (c0 < q.filas && c1 > q.filas) c1 = q.filas;
        for (int r0 = c0; r0 < fin;) {
            const int r1 = std::min(fin, (r0 == c0 ? c1 : r0) + kFilasTrozo);
            trozos.push_back({c0, c1, r0, r1});
            if (c0 < inicio + columnas) ++previas;
            r0 = r1;
        }
        c0 = c1;
    }
    const double* W = pn.W.data();
    const double* L = pn.P.data() + w;
    const auto trozo = [&](int t, int hilo) {
        const auto [c0, c1, r0, r1] = trozos[static_cast<std::size_t>(t)];
        const int nc = c1 - c0;
        const int j0 = c0 - inicio;  // the strip's first column in L
        double* T = fila(q, c0);     // entry (c0, c0); (r, c) at (c - c0) kd + (r - c0)
        int desde = r0;              // the piece's first row of the rectangle under the square
        if (r0 == c0) {
            BuferBanda& tesela = teselas[static_cast<std::size_t>(hilo)];
            tesela.resize(static_cast<std::size_t>(nc) * nc);
            blas::dgemm(CblasNoTrans, CblasTrans, nc, nc, w, 1.0, W + j0, m, L + j0, M, 0.0, tesela.data(),
                        nc);
            for (int cc = 0; cc < nc; ++cc) {
                double* __restrict t_c = T + static_cast<std::ptrdiff_t>(cc) * kd;
                const double* __restrict s_c = tesela.data() + static_cast<std::ptrdiff_t>(cc) * nc;
                for (int rr = cc; rr < nc; ++rr) t_c[rr] -= s_c[rr];
            }
            desde = c1;
        }
        if (r1 > desde)
            blas::dgemm(CblasNoTrans, CblasTrans, r1 - desde, nc, w, -1.0, W + (desde - inicio), m, L + j0, M,
                        1.0, T + (desde - c0), kd);
    };
    equipo.reparte(static_cast<int>(trozos.size()), trozo, previas, entretanto);
}

// Panel p of the block (pivots p..p+w-1) copied from the band, factorised and put back; its bad pivots
// marked and reported; W = its rows below it scaled by the pivots, for its update.
void prepara_panel(Bloque& q, Panel& pn, int p, double referencia, double& pivmin, int& estado) {
    pn.p = p;
    pn.w = std::min(kPanelPivotes, q.filas - p);
    pn.M = filas_panel(q, p, pn.w);
    pn.f.assign(static_cast<std::size_t>(pn.w), 0.0);
    pn.a0 = q.a0.subspan(static_cast<std::size_t>(q.base + p), static_cast<std::size_t>(pn.w));
    copia_panel(q, pn);
    factoriza_columnas(pn, 0, pn.w, referencia, pivmin, [&](int jj) {
        const int j = p + jj;
        q.malo[static_cast<std::size_t>(j)] = 1;
        const double* c = pn.P.data() + static_cast<std::ptrdiff_t>(jj) * pn.M;
        informa_pivote(q, j, c[jj], q.informes, estado);
        for (int ii = jj + 1; ii < std::min(pn.M, q.filas - p); ++ii)
            if (c[ii] != 0.0) informa_pivote(q, j, c[jj], q.informes, estado);
    });
    devuelve_panel(q, pn);
    escala_columnas(pn, 0, pn.w, pn.w);
}

// The block's own rows, panel after panel: each panel factorised densely, put back, and its update of
// the window rows below it (those of the block and those past it, in E). The next panel is made ready
// by the caller's thread as soon as its columns are updated, while the other threads update the rest.
// Returns false when a stop was asked.
bool filas_propias(Bloque& q, double referencia, double& pivmin, int nbloqs, int& estado,
                   EquipoHilos& equipo) {
    pivmin = q.A[0];
    TrabajoFactorizacion& t = trabajo_factorizacion;
    Panel a{t.paneles[0], t.escalados[0]}, b{t.paneles[1], t.escalados[1]};
    Panel* pn = &a;
    Panel* siguiente = &b;
    t.teselas.resize(static_cast<std::size_t>(equipo.hilos()));
    prepara_panel(q, *pn, 0, referencia, pivmin, estado);
    for (int p = 0; p < q.filas; p += kPanelPivotes) {
        const int p2 = p + pn->w;
        const bool hay_siguiente = p2 < q.filas;
        actualiza_debajo(q, *pn, equipo, t.teselas, hay_siguiente ? std::min(kPanelPivotes, q.filas - p2) : 0,
                         [&] {
                             if (hay_siguiente) prepara_panel(q, *siguiente, p2, referencia, pivmin, estado);
                         });
        std::swap(pn, siguiente);
        for (int ec = p + 1; ec <= p2; ++ec)
            if (ec % kIntervaloAvance == 0 || (ec == q.filas && q.filas >= kIntervaloAvance))
                if (avance(texto_avance("FacAA, bq:", q.b, nbloqs, ec, q.filas))) return false;
    }
    return true;
}

// Block B (buffer destino, its first row at window row `desplazamiento` of block b) takes the updates
// that block b's pivots left in E for its rows. Returns false when a stop was asked.
bool bloque_siguiente(const Bloque& q, std::span<double> destino, int desplazamiento, int filas_destino,
                      int& estado) {
    int informes = 0;
    for (int j = 0; j < q.filas; ++j)
        if (q.malo[static_cast<std::size_t>(j)] != 0)
            informa_filas(q, j, desplazamiento, desplazamiento + filas_destino - 1, informes, estado);
    const int ultima = std::min(q.filas + q.ext, desplazamiento + filas_destino);
    for (int r = std::max(q.filas, desplazamiento); r < ultima; ++r) {
        const double* __restrict e = q.E.data() + static_cast<std::ptrdiff_t>(r - q.filas) * q.nb;
        double* __restrict t = destino.data() + static_cast<std::ptrdiff_t>(r - desplazamiento) * q.nb;
        for (int s = 0; s < q.nb; ++s) t[s] += e[s];
        const int posicion = r + 1;
        if ((posicion % kIntervaloAvance == 0 || (posicion == ultima && ultima >= kIntervaloAvance)) &&
            avance("FacAB, bq:" + fileio::edita_i(q.b, 8) + ", Ec: " + fileio::edita_i(posicion, 8) + " de" +
                   fileio::edita_i(ultima, 8)))
            return false;
    }
    return true;
}

// The file-error lines under the kernel's header (SEGUIR); status 1. A write of a job file the system
// refused (escrita: its unit) shows nothing: the program names the file.
int error_archivo(std::string linea1, std::string linea2, int& estado, int escrita = 0) {
    estado = 1;
    if (escrita != 0 && store::escritura_rechazada(escrita)) return 1;
    auto& l = store::texto_mensajes.lineas;
    l[1] = msj::kCabecera;
    l[2] = std::move(linea1);
    l[3] = std::move(linea2);
    store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 80, 3);
    return 1;
}

// The next block of a job file in a piece with room for a record of RITB: the record's own piece in
// memory, read into the piece from disk.
int lee_bloque(int unidad, fileio::PiezaMemoria& pieza) {
    return fileio::toma_registro(unidad, pieza, bytes_bloque(), bytes_ritb());
}

// An assembled block from RIBL, which is read once: on disk its pages go back at once, so that the blocks
// written to RITB next take pages already in use instead of fresh ones.
int lee_bloque_ribl(int unidad, fileio::PiezaMemoria& pieza) {
    const int ios = lee_bloque(unidad, pieza);
    return ios != 0 ? ios : fileio::libera_leido(unidad);
}

// The block in the piece as the next record of AUX2 (the piece handed over).
int escribe_bloque(int unidad, fileio::PiezaMemoria& pieza) {
    return fileio::escribe_pieza(unidad, pieza, bytes_bloque());
}

// The factorised block in the piece, then its LOCO, as the next record of RITB (the piece handed over).
int escribe_ritb(int unidad, fileio::PiezaMemoria& pieza, std::span<const std::int32_t> loco) {
    const auto cola = pieza.como<std::byte>(bytes_ritb()).subspan(bytes_bloque());
    std::ranges::copy(std::as_bytes(loco), cola.begin());
    return fileio::escribe_pieza(unidad, pieza, bytes_ritb());
}

}  // namespace

bool avance(std::string_view texto) {
    store::EscBarraEstado(kPanelMotor, "TEXTO", texto, 0);
    store::ProcesaMensajesPendientes();
    return store::estado_general.IESTADO != 0;
}

// nudo_gdl: the node label L and degree of freedom n with NECU(NUDI(L), n) = ecuacion, labels 1..NUMAX.
// Returns: 0 done (0 and 0 when no node has it); 1 NUDI or NECU is not in the store.
int nudo_gdl(int ecuacion, int& etiqueta, int& gdl) {
    etiqueta = 0;
    gdl = 0;
    if (!store::EXISTE_B(model::kNudi) || !store::EXISTE_B(model::kNecu)) return 1;
    const model::EstadoModelo& m = model::estado_modelo;
    const auto nudi = store::vista<const std::int32_t>(model::kNudi);
    const auto necu = store::vista<const std::int32_t>(model::kNecu);
    const int ngdl = std::min(m.NGDL, 6);
    for (int L = 1; L <= std::min<std::int64_t>(m.NUMAX, std::ssize(nudi)); ++L) {
        const std::int32_t n = nudi[static_cast<std::size_t>(L - 1)];
        if (n < 1 || n > m.NU) continue;
        for (int j = 1; j <= ngdl; ++j)
            if (necu[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(m.NU) +
                     static_cast<std::size_t>(n - 1)] == ecuacion) {
                etiqueta = L;
                gdl = j;
                return 0;
            }
    }
    return 0;
}

// mNudoGDLL = Nudo y GDL Local: the report of a bad pivot.
//   pivote [in] the pivot; ecuacion_bloque, bloque [in] its row in its block and the block (1-based);
//   ecuacion [in] its global equation
//   diagonal [in] > 0: the pivot passed the reference but lost almost all of this assembled diagonal
//                 coefficient, and the pivot line says so; 0: it is below the reference
// Store:   reads NUDI and NECU (current prefix).
// Blocks:  reads IMSAN1; EstadoFactorizacion.mensajes_errores (IFERR reports counted, none after 100).
// Returns: 0 done; 1 NUDI or NECU missing (that message shown instead).
// Notes:   mode SEGUIR while IMSAN1 is not 0, else IFERR (errors file only); nothing during a non-linear
//          run (EstadoFactorizacion.pivotes_callados). A node not found is shown as 0 with a blank degree of
//          freedom.
int mNudoGDLL(double pivote, int ecuacion_bloque, int bloque, int ecuacion, double diagonal) {
    if (estado_factorizacion.pivotes_callados) return 0;
    const bool al_archivo = store::estado_auxiliar.IMSAN1 == 0;
    if (al_archivo && estado_factorizacion.mensajes_errores >= kMaxMensajesPivoteErrores) return 0;
    const std::string_view modo = al_archivo ? "IFERR" : "SEGUIR";
    if (al_archivo) ++estado_factorizacion.mensajes_errores;
    if (!store::EXISTE_B(model::kNudi)) {
        store::AVISOS(modo, msj::kFaltaNudi);
        return 1;
    }
    int etiqueta = 0, gdl = 0;
    if (nudo_gdl(ecuacion, etiqueta, gdl) != 0) {
        store::AVISOS(modo, msj::kFaltaNecu);
        return 1;
    }
    auto& l = store::texto_mensajes.lineas;
    l[1] = msj::kPivoteError;
    l[2] = std::string(msj::kPivote) + fileio::edita_1pe(pivote, 12, 3) + ")" +
           (diagonal > 0.0 ? std::string(msj::kCasiNulo) + fileio::edita_1pe(diagonal, 12, 3) + ")"
                           : std::string());
    l[3] = std::string(msj::kEcuacion) + fileio::edita_i(ecuacion, 6) + std::string(msj::kGlobal) +
           fileio::edita_i(ecuacion_bloque, 6) + std::string(msj::kDelBloque) + fileio::edita_i(bloque, 4);
    l[4] = std::string(msj::kCorresponde) + std::string(gdl >= 1 ? kNombresGdl[gdl - 1] : "  ") +
           std::string(msj::kDelNudo) + fileio::edita_i(etiqueta, 6);
    store::AVISOSL(modo, store::texto_mensajes.TEXMEN(), 80, 4);
    return 0;
}

// FactorizarBloques: L D L^T of the assembled blocks, block by block.
//   unidades   [in] RIBL (assembled blocks), RITB (factorised blocks and their LOCO), AUX1 and AUX2 (the
//                   following blocks partly reduced); several blocks only
//   referencia [in] the absolute pivot floor (tol_pivote, 1.0e-14): a pivot below it is bad
//   pivmin     [out] the smallest pivot of the last block
//   estado     [out] 0 done; 1 a file error (message shown); 2 at least one bad pivot (reported)
// Buffers: one block: Kred, the whole matrix, which stays factorised. Several: the block being factorised
//          and the following one in pieces taken out of the records of RIBL and AUX1 and handed to AUX2 and
//          RITB (no copy on the memory road; two pieces read and written on disk). Store: LOCO written for
//          every block.
// Blocks:  reads EstadoModelo NEQ, NEQB, NBANDA, NBLOQS; IESTADO (a stop ends the kernel with 0).
// Returns: 0 status 0 or a stop; 1 status 1 or 2.
// Notes:   every block is factorised by panels (see the header), its updates of the following blocks
//          gathered in a window buffer and added to each following block as it passes; bad pivots are
//          reported (at most 20 per block and phase), left out of every update, and the factorisation goes
//          on. The threads (hilos_factorizacion) share each panel's update; the result does not depend on
//          their number.
int FactorizarBloques(UnidadesFactorizacion unidades, double referencia, double& pivmin, int& estado,
                      int hilos) {
    const model::EstadoModelo& m = model::estado_modelo;
    const int neqb = m.NEQB, nb = m.NBANDA, nbloqs = m.NBLOQS;
    const int ventana = neqb + nb - 1;
    const int e = (nb - 2) / neqb + 1;
    const bool varios = nbloqs > 1;
    estado = 0;
    int aux1 = unidades.aux1, aux2 = unidades.aux2;
    EquipoHilos& equipo = equipo_hilos(hilos);
    BuferBanda& ventana_siguiente = trabajo_factorizacion.ventana;  // E: the window rows past the block
    ventana_siguiente.resize(static_cast<std::size_t>(std::min(nb - 1, m.NEQ)) * nb);
    BuferBanda& diagonal = trabajo_factorizacion.diagonal;
    diagonal.resize(static_cast<std::size_t>(m.NEQ));
    fileio::PiezaMemoria actual, siguiente;  // several blocks: the block being factorised, a following one
    const std::size_t valores = static_cast<std::size_t>(neqb) * nb;
    if (varios) {
        if (const int ios = lee_bloque_ribl(unidades.ribl, actual); ios != 0)
            return error_archivo(std::string(msj::kLecturaRibl) + fileio::edita_i(ios, 4) + ")",
                                 std::string(msj::kUnidadBloque) + fileio::edita_i(unidades.ribl, 4) +
                                     std::string(msj::kParaBloque) + fileio::edita_i(1, 4),
                                 estado);
    }
    const auto filas_bloque = [&](int b) { return b < nbloqs ? neqb : m.NEQ - neqb * (nbloqs - 1); };
    guarda_diagonal(varios ? actual.como<double>(valores) : std::span<const double>(buferes_banda.Kred), 0,
                    filas_bloque(1), nb, diagonal);
    for (int b = 1; b <= nbloqs; ++b) {
        Bloque q;
        q.A = varios ? actual.como<double>(valores) : std::span<double>(buferes_banda.Kred);
        q.b = b;
        q.nb = nb;
        q.base = (b - 1) * neqb;
        q.referencia = referencia;
        q.a0 = diagonal;
        q.filas = filas_bloque(b);
        q.ext = std::min(nb - 1, m.NEQ - q.base - q.filas);
        q.E = std::span(ventana_siguiente.data(), static_cast<std::size_t>(q.ext) * nb);
        std::ranges::fill(q.E, 0.0);
        q.malo.assign(static_cast<std::size_t>(q.filas), 0);
        calcula_loco(q, ventana, equipo);
        if (!filas_propias(q, referencia, pivmin, nbloqs, estado, equipo)) return 0;
        for (int B = b + 1; varios && B <= std::min(b + e, nbloqs); ++B) {
            const bool de_ribl = b == 1 || B == b + e;
            const int unidad = de_ribl ? unidades.ribl : aux1;
            if (const int ios = de_ribl ? lee_bloque_ribl(unidad, siguiente) : lee_bloque(unidad, siguiente);
                ios != 0)
                return de_ribl ? error_archivo(std::string(msj::kLecturaRibl) + fileio::edita_i(ios, 4) + ")",
                                               std::string(msj::kUnidadBloque) + fileio::edita_i(unidad, 4) +
                                                   std::string(msj::kParaBloque) + fileio::edita_i(B, 4),
                                               estado)
                               : error_archivo(std::string(msj::kLecturaAux) + fileio::edita_i(ios, 4) + ")",
                                               std::string(msj::kUnidades) + fileio::edita_i(aux1, 4) +
                                                   " y " + fileio::edita_i(aux2, 4),
                                               estado);
            const int filas_b = filas_bloque(B);
            if (de_ribl)
                guarda_diagonal(siguiente.como<double>(valores), (B - 1) * neqb, filas_b, nb, diagonal);
            if (!bloque_siguiente(q, siguiente.como<double>(valores), (B - b) * neqb, filas_b, estado))
                return 0;
            if (e > 1)
                if (const int ios = escribe_bloque(aux2, siguiente); ios != 0)
                    return error_archivo(std::string(msj::kLecturaAux) + fileio::edita_i(ios, 4) + ")",
                                         std::string(msj::kUnidades) + fileio::edita_i(aux1, 4) + " y " +
                                             fileio::edita_i(aux2, 4),
                                         estado, aux2);
        }
        if (store::ESCMDE_A(kLoco, q.loco) != 0) {
            store::ERRIRR("MTRIAN");
            return 0;
        }
        if (!varios) break;
        if (const int ios = escribe_ritb(unidades.ritb, actual, q.loco); ios != 0)
            return error_archivo(std::string(msj::kEscrituraRitb) + fileio::edita_i(b, 4),
                                 std::string(msj::kUnidadIostat) + fileio::edita_i(unidades.ritb, 4) +
                                     ", IOSTAT =" + fileio::edita_i(ios, 4) + ")",
                                 estado, unidades.ritb);
        if (b == nbloqs) break;
        if (e == 1) {
            actual = std::move(siguiente);
            continue;
        }
        std::swap(aux1, aux2);
        if (fileio::rebobina(aux1) != 0 || fileio::rebobina(aux2) != 0) {
            store::ERRIRR("MTRIAN");
            return 0;
        }
        if (const int ios = lee_bloque(aux1, actual); ios != 0)
            return error_archivo(
                std::string(msj::kLecturaAux) + fileio::edita_i(ios, 4) + ")",
                std::string(msj::kUnidades) + fileio::edita_i(aux1, 4) + " y " + fileio::edita_i(aux2, 4),
                estado);
    }
    return estado == 0 ? 0 : 1;
}

namespace {

// Opens RIBL and creates AUX1, AUX2 and RITB (memory files when the plan keeps the blocks in memory); 0
// done, 1 a file-manager failure.
int abre_archivos(UnidadesFactorizacion& u) {
    const std::int64_t bloque = longitud_registro_bloque();
    if (store::ABRE(kArchivoRibl, 'U', u.ribl) != 0 || fileio::rebobina(u.ribl) != 0) return 1;
    if (crea_archivo_bloques(kArchivoAux1, u.aux1, bloque) != 0 ||
        crea_archivo_bloques(kArchivoAux2, u.aux2, bloque) != 0)
        return 1;
    if (crea_archivo_bloques(kArchivoRitb, u.ritb, longitud_registro_ritb()) != 0) return 1;
    return fileio::rebobina(u.aux1) != 0 || fileio::rebobina(u.aux2) != 0 || fileio::rebobina(u.ritb) != 0
               ? 1
               : 0;
}

// Deletes a job file when it is listed and present; 0 done, 1 the file manager failed.
int borra_si_existe(std::string_view nombre) {
    int existe = 0;
    if (store::EXISTF(nombre, existe) != 0) return 1;
    return existe != 0 ? store::BORRAF(nombre) : 0;
}

// The job files of a factorisation of several blocks after it ended: AUX1, AUX2 and RIBL deleted, RITB
// closed when kept, else deleted; 0 done, 1 the file manager failed.
int cierra_archivos(bool conserva_ritb) {
    if (borra_si_existe(kArchivoAux2) != 0 || borra_si_existe(kArchivoAux1) != 0) return 1;
    if ((conserva_ritb ? store::CIERRA(kArchivoRitb) : borra_si_existe(kArchivoRitb)) != 0) return 1;
    return borra_si_existe(kArchivoRibl);
}

}  // namespace

// MTRIAN = Matriz: TRIANgulariza: L D L^T of the band matrix that the assembly left.
//   pivmin   [out] the smallest pivot of the last block (of the matrix with one block)
//   exito    [in,out] the driver's success word: set to 0 on failure
//   informe  [in] 0: a failure ends in ERRIRR("MTRIAN"); else the routine only returns
//   estado   [out] 0 done; 1 a missing RIBL, a file error or no work memory for BLAS; 2 bad pivots
//                  (reported)
//   informe2 [in] not used (the driver passes 1)
// Store:   creates LOCO (CREA_C); with several blocks deletes it at the end. May move arrays.
// Files:   several blocks: reads RIBL (deleted at the end), uses AUX1 and AUX2 (deleted), writes RITB
//          (closed and kept on success, deleted on failure); RITB of an earlier factorisation is deleted.
// Blocks:  reads EstadoModelo NEQ, NEQB, NBANDA, NBLOQS, EstadoNoLineal.tol_pivote; IESTADO.
// Notes:   BLAS's work memory for the threads is got first; without room for it (not even for one
//          thread) "   No hay memoria para triangularizar" and ERRIRR("MTRIAN"), nothing factorised.
//          With one block Kred and LOCO hold the factorisation afterwards; they stay, for the solution
//          and the sensitivity solves, until the next assembly or factorisation.
void MTRIAN(double& pivmin, int& exito, int informe, int& estado, int /*informe2*/) {
    namespace msjf = mensaje_factorizacion;
    estado = 0;
    const model::EstadoModelo& m = model::estado_modelo;
    if (m.NEQ == 0) return;
    const bool varios = m.NBLOQS > 1;
    auto falla = [&] {
        exito = 0;
        if (informe == 0) store::ERRIRR("MTRIAN");
    };
    auto irrecuperable = [&] {
        libera_buferes();
        exito = 0;
        store::ERRIRR("MTRIAN");
    };
    // The assembled blocks are missing: on disk (several blocks) or in memory (one).
    auto sin_bloques = [&] {
        auto& l = store::texto_mensajes.lineas;
        l[1] = msjf::kErrorTriangularizacion;
        l[2] = msjf::kFaltaRibl;
        store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 60, 2);
        estado = 1;
        falla();
    };
    if (varios) {
        int existe = 0;
        if (store::EXISTF(kArchivoRibl, existe) != 0) return irrecuperable();
        if (existe == 0) return sin_bloques();
    } else if (std::ssize(buferes_banda.Kred) < std::int64_t{m.NEQ} * m.NBANDA) {
        return sin_bloques();
    }
    // the work memory of BLAS for the threads that share the panels (narrow bands: nothing to share)
    const int hilos = blas::hilos_con_memoria(m.NBANDA > kPanelPivotes ? hilos_factorizacion() : 1,
                                              mensaje_banda::kSinMemoriaTriangular, "MTRIAN");
    if (hilos == 0) {  // reported as an irrecoverable error whatever informe says: nothing can go on
        libera_buferes();
        estado = 1;
        exito = 0;
        return;
    }
    if (borra_si_existe(kArchivoRitb) != 0) return irrecuperable();
    if (int posicion = 0; store::CREA_C(kLoco, "E", m.NEQB + m.NBANDA - 1, 1, 1, posicion) != 0)
        return irrecuperable();
    UnidadesFactorizacion unidades;
    if (varios && abre_archivos(unidades) != 0) return irrecuperable();
    const int resultado =
        FactorizarBloques(unidades, model::estado_no_lineal.tol_pivote, pivmin, estado, hilos);
    if (estado_analisis.diseno == 0) trabajo_factorizacion = {};  // only a next design's analysis wants it
    const bool parada = store::estado_general.IESTADO != 0;
    if (!varios) {
        buferes_banda.rgb = {};
        if (resultado != 0) falla();
        return;
    }
    const bool bien = resultado == 0 && !parada;
    if (cierra_archivos(bien) != 0) return irrecuperable();
    if (store::BORRA(kLoco) != 0) return irrecuperable();
    if (resultado != 0) falla();
}

}  // namespace analysis
