// analysis/factorizacion.cpp: the factorisation of the blocked band stiffness matrix (MTRIAN and its
// kernel FactorizarBloques), the pivot reports (mNudoGDLL) and the progress reports that the assembly,
// the factorisation and the solution share.
// Called by the driver (flag 5) and the non-linear increments; calls the file manager (RIBL, AUX1, AUX2,
// RITB), the store (LOCO), the message routines and the frame's message pump.
// Buffers: BuferesBanda Kred and rgb. Store: LOCO (engine prefix); reads NUDI, NECU for the reports.
// Blocks: EstadoModelo NEQ, NEQB, NBANDA, NBLOQS, NUMAX, NU; EstadoNoLineal.tol_pivote; EstadoAuxiliar
// IMSAN1; IESTADO; EstadoFactorizacion.
#include "analysis/factorizacion.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/banda.h"
#include "analysis/matrices_elementos.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace analysis {

EstadoFactorizacion estado_factorizacion;
void reinicia_estado_factorizacion() { estado_factorizacion = {}; }

namespace {

namespace msj = mensaje_factorizacion;

constexpr int kFilasNucleo = 4;     // rows of the register tile of the panel update
constexpr int kColumnasNucleo = 8;  // columns of the register tile

// The pivots p0..p1-1 (block rows, 0-based) of a factorised panel, copied densely: u by rows and l by
// the rows they update, both over the columns p1 .. p1 + ancho - 1 of the block's window.
struct Panel {
    int p0 = 0, p1 = 0;
    int ancho = 0;          // NBANDA - 1: the columns the panel's band reaches past p1
    std::vector<double> U;  // (p1 - p0) x ancho: U[jj * ancho + m] = u(p0 + jj, p1 + m)
    std::vector<double> L;  // ancho x (p1 - p0): L[m * np + jj] = l(p1 + m, p0 + jj)
    [[nodiscard]] int np() const { return p1 - p0; }
};

// The factorisation of one block in progress: its buffer, sizes, bad pivots and report counts.
struct Bloque {
    std::span<double> A;             // the block, row by row (NEQB x NBANDA)
    int b = 1;                       // its number, 1-based
    int filas = 0;                   // its rows
    int nb = 1;                      // NBANDA
    int base = 0;                    // equations before it
    std::vector<char> malo;          // per row: the pivot was bad
    std::vector<std::int32_t> loco;  // LOCO of its window (1-based rows)
};

double* fila(std::span<double> A, int i, int nb) { return A.data() + static_cast<std::ptrdiff_t>(i) * nb; }

// prepara_panel: U and L of the panel from the factorised rows (l and d) of the block; bad pivots give
// zero rows, so that they take no part in any update.
void prepara_panel(const Bloque& q, Panel& pn) {
    const int nb = q.nb, np = pn.np();
    pn.ancho = nb - 1;
    pn.U.assign(static_cast<std::size_t>(np) * pn.ancho, 0.0);
    pn.L.assign(static_cast<std::size_t>(pn.ancho) * np, 0.0);
    for (int jj = 0; jj < np; ++jj) {
        const int j = pn.p0 + jj;
        if (q.malo[static_cast<std::size_t>(j)] != 0) continue;
        const double* r = q.A.data() + static_cast<std::ptrdiff_t>(j) * nb;
        const double d = r[0];
        const int s0 = pn.p1 - j;  // coefficient of row j at column p1
        double* u = pn.U.data() + static_cast<std::ptrdiff_t>(jj) * pn.ancho;
        for (int m = 0; m + s0 < nb; ++m) {
            u[m] = r[s0 + m] * d;
            pn.L[static_cast<std::size_t>(m) * np + jj] = r[s0 + m];
        }
    }
}

// One row k (0-based from p1) of the panel update, columns m = m0 .. ancho - 1:
// T[m - k] -= sum_jj L(k, jj) U(jj, m).
void actualiza_fila(const Panel& pn, int k, int m0, double* __restrict T) {
    const int np = pn.np(), ancho = pn.ancho;
    const double* __restrict l = pn.L.data() + static_cast<std::ptrdiff_t>(k) * np;
    const double* __restrict U = pn.U.data();
    for (int jj = 0; jj < np; ++jj) {
        const double c = l[jj];
        if (c == 0.0) continue;
        const double* __restrict u = U + static_cast<std::ptrdiff_t>(jj) * ancho;
        for (int m = m0; m < ancho; ++m) T[m - k] -= c * u[m];
    }
}

// actualiza_filas: the panel's update of the rows k = k_ini .. k_fin - 1 (0-based from p1), each
// T_k = destino + (k - k_ini) nb pointing at the row's diagonal; rows whose profile top lies below the
// panel (tope[k] >= p1, 0-based) are skipped. Four rows at a time share the loads of U; the 4 x 8 tile
// of sums stays in registers over the panel's pivots.
void actualiza_filas(const Panel& pn, int k_ini, int k_fin, double* destino, int nb, const std::int32_t* tope) {
    const int np = pn.np(), ancho = pn.ancho;
    auto activa = [&](int k) { return tope[k] - 1 < pn.p1; };
    int k = k_ini;
    for (; k + kFilasNucleo <= k_fin; k += kFilasNucleo) {
        if (!activa(k) && !activa(k + 1) && !activa(k + 2) && !activa(k + 3)) continue;
        double* T[kFilasNucleo];
        const double* l[kFilasNucleo];
        for (int r = 0; r < kFilasNucleo; ++r) {
            T[r] = destino + static_cast<std::ptrdiff_t>(k + r - k_ini) * nb;
            l[r] = pn.L.data() + static_cast<std::ptrdiff_t>(k + r) * np;
        }
        // The columns that only the first rows of the four reach.
        for (int r = 0; r < kFilasNucleo - 1; ++r)
            for (int m = k + r; m < std::min(k + kFilasNucleo - 1, ancho); ++m) {
                double s = 0.0;
                for (int jj = 0; jj < np; ++jj) s += l[r][jj] * pn.U[static_cast<std::size_t>(jj) * ancho + m];
                T[r][m - k - r] -= s;
            }
        int m = k + kFilasNucleo - 1;
        const double* __restrict U = pn.U.data();
        for (; m + kColumnasNucleo <= ancho; m += kColumnasNucleo) {
            double a0[kColumnasNucleo] = {}, a1[kColumnasNucleo] = {}, a2[kColumnasNucleo] = {},
                   a3[kColumnasNucleo] = {};
            for (int jj = 0; jj < np; ++jj) {
                const double* __restrict u = U + static_cast<std::ptrdiff_t>(jj) * ancho + m;
                const double c0 = l[0][jj], c1 = l[1][jj], c2 = l[2][jj], c3 = l[3][jj];
                for (int t = 0; t < kColumnasNucleo; ++t) {
                    a0[t] += c0 * u[t];
                    a1[t] += c1 * u[t];
                    a2[t] += c2 * u[t];
                    a3[t] += c3 * u[t];
                }
            }
            double* __restrict t0 = T[0] + (m - k);
            double* __restrict t1 = T[1] + (m - k - 1);
            double* __restrict t2 = T[2] + (m - k - 2);
            double* __restrict t3 = T[3] + (m - k - 3);
            for (int t = 0; t < kColumnasNucleo; ++t) {
                t0[t] -= a0[t];
                t1[t] -= a1[t];
                t2[t] -= a2[t];
                t3[t] -= a3[t];
            }
        }
        if (m < ancho)
            for (int r = 0; r < kFilasNucleo; ++r) actualiza_fila(pn, k + r, m, T[r]);
    }
    for (; k < k_fin; ++k)
        if (activa(k)) actualiza_fila(pn, k, k, destino + static_cast<std::ptrdiff_t>(k - k_ini) * nb);
}

// The profile tops of the block's window: LOCO, 1-based rows.
void calcula_loco(Bloque& q, int ventana) {
    q.loco.assign(static_cast<std::size_t>(ventana), 1);
    for (int K = 1; K < ventana; ++K) {
        const int ultima = std::min(K, q.filas - 1);
        int i = std::min(std::max(0, K - q.nb + 1), ultima);
        while (i < ultima && q.A[static_cast<std::size_t>(i) * q.nb + (K - i)] == 0.0) ++i;
        q.loco[static_cast<std::size_t>(K)] = i + 1;
    }
}

// A bad pivot: the report, while the phase has reports left.
void informa_pivote(const Bloque& q, int j, int& informes, int& estado) {
    estado = 2;
    if (informes >= kMaxInformesPivoteBloque) return;
    ++informes;
    static_cast<void>(mNudoGDLL(q.A[static_cast<std::size_t>(j) * q.nb], j + 1, q.b, q.base + j + 1));
}

// The bad pivot j again for every row K (block rows kmin..kmax) whose column holds a(j, K) != 0: those
// rows are reduced without it.
void informa_filas(const Bloque& q, int j, int kmin, int kmax, int& informes, int& estado) {
    for (int K = std::max(kmin, j + 1); K <= std::min(kmax, j + q.nb - 1); ++K)
        if (q.A[static_cast<std::size_t>(j) * q.nb + (K - j)] != 0.0) informa_pivote(q, j, informes, estado);
}

std::string texto_avance(std::string_view fase, int b, int nbloqs, int fila, int filas) {
    return std::string(fase) + fileio::edita_i(b, 4) + "/" + fileio::edita_i(nbloqs, 4) + ", Ec:" +
           fileio::edita_i(fila, 6) + "/" + fileio::edita_i(filas, 6);
}

// The block's own rows: panels factorised one after the other, each updating the later rows of the
// block that its band reaches. Returns false when a stop was asked.
bool filas_propias(Bloque& q, double referencia, double& pivmin, int nbloqs, int& estado) {
    const int nb = q.nb;
    int informes = 0;
    pivmin = q.A[0];
    Panel pn;
    for (int p0 = 0; p0 < q.filas; p0 += kPanelPivotes) {
        const int p1 = std::min(p0 + kPanelPivotes, q.filas);
        for (int j = p0; j < p1; ++j) {
            double* r = fila(q.A, j, nb);
            const double d = r[0];
            pivmin = std::min(pivmin, d);
            if (d < referencia) {
                q.malo[static_cast<std::size_t>(j)] = 1;
                informa_pivote(q, j, informes, estado);
                informa_filas(q, j, j + 1, q.filas - 1, informes, estado);
            } else {
                // Rows of the panel below j: right-looking update with u(j, .), whole rows.
                for (int K = j + 1; K < std::min(p1, j + nb); ++K) {
                    const int s = K - j;
                    if (r[s] == 0.0) continue;
                    const double lkj = r[s] / d;
                    double* __restrict t = fila(q.A, K, nb);
                    const double* __restrict u = r + s;
                    for (int c = 0; c < nb - s; ++c) t[c] -= lkj * u[c];
                }
                for (int c = 1; c < nb; ++c) r[c] /= d;
            }
            const int ec = j + 1;
            if (ec % kIntervaloAvance == 0 || (ec == q.filas && q.filas >= kIntervaloAvance))
                if (avance(texto_avance("FacAA, bq:", q.b, nbloqs, ec, q.filas))) return false;
        }
        pn.p0 = p0;
        pn.p1 = p1;
        prepara_panel(q, pn);
        const int k_fin = std::min(pn.ancho, q.filas - p1);
        if (k_fin > 0) actualiza_filas(pn, 0, k_fin, fila(q.A, p1, nb), nb, q.loco.data() + p1);
    }
    return true;
}

// Block B (buffer destino, its first row at window row `desplazamiento` of block b) reduced by every
// pivot of block b. Returns false when a stop was asked.
bool bloque_siguiente(const Bloque& q, std::span<double> destino, int desplazamiento, int filas_destino, int& estado) {
    int informes = 0;
    for (int j = 0; j < q.filas; ++j)
        if (q.malo[static_cast<std::size_t>(j)] != 0)
            informa_filas(q, j, desplazamiento, desplazamiento + filas_destino - 1, informes, estado);
    Panel pn;
    const int ultima = std::min(q.filas + q.nb - 1, desplazamiento + filas_destino);
    for (int p0 = std::max(0, desplazamiento - q.nb + 1) / kPanelPivotes * kPanelPivotes; p0 < q.filas;
         p0 += kPanelPivotes) {
        pn.p0 = p0;
        pn.p1 = std::min(p0 + kPanelPivotes, q.filas);
        prepara_panel(q, pn);
        const int k_ini = std::max(0, desplazamiento - pn.p1);
        const int k_fin = std::min(pn.ancho, desplazamiento + filas_destino - pn.p1);
        if (k_fin > k_ini)
            actualiza_filas(pn, k_ini, k_fin, fila(destino, pn.p1 + k_ini - desplazamiento, q.nb), q.nb,
                            q.loco.data() + pn.p1);
        const bool cruza = pn.p1 / kIntervaloAvance > p0 / kIntervaloAvance || pn.p1 == q.filas;
        if (cruza && q.filas >= kIntervaloAvance &&
            avance("FacAB, bq:" + fileio::edita_i(q.b, 8) + ", Ec: " + fileio::edita_i(pn.p1, 8) + " de" +
                   fileio::edita_i(ultima, 8)))
            return false;
    }
    return true;
}

// The file-error lines under the kernel's header (SEGUIR); status 1.
int error_archivo(std::string linea1, std::string linea2, int& estado) {
    auto& l = store::texto_mensajes.lineas;
    l[1] = msj::kCabecera;
    l[2] = std::move(linea1);
    l[3] = std::move(linea2);
    store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 80, 3);
    estado = 1;
    return 1;
}

int lee_bloque(int unidad, std::span<double> bufer) {
    return fileio::lee_sin_formato(unidad, {std::as_writable_bytes(bufer)});
}

int escribe_bloque(int unidad, std::span<const double> bufer) {
    return fileio::escribe_sin_formato(unidad, {std::as_bytes(bufer)});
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
            if (necu[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(m.NU) + static_cast<std::size_t>(n - 1)] ==
                ecuacion) {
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
// Store:   reads NUDI and NECU (current prefix).
// Blocks:  reads IMSAN1; EstadoFactorizacion.mensajes_errores (IFERR reports counted, none after 100).
// Returns: 0 done; 1 NUDI or NECU missing (that message shown instead).
// Notes:   mode SEGUIR while IMSAN1 is not 0, else IFERR (errors file only). A node not found is shown
//          as 0 with a blank degree of freedom.
int mNudoGDLL(double pivote, int ecuacion_bloque, int bloque, int ecuacion) {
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
    l[2] = std::string(msj::kPivote) + fileio::edita_1pe(pivote, 12, 3) + ")";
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
//   referencia [in] the pivot reference (1.0e-14): a pivot below it is bad
//   pivmin     [out] the smallest pivot of the last block
//   informe    [in] not used (the caller handles failures)
//   estado     [out] 0 done; 1 a file error (message shown); 2 at least one bad pivot (reported)
// Buffers: Kred the block being factorised (one block: the whole matrix, which stays factorised), rgb
//          the following block. Store: LOCO written for every block.
// Blocks:  reads EstadoModelo NEQ, NEQB, NBANDA, NBLOQS; IESTADO (a stop ends the kernel with 0).
// Returns: 0 status 0 or a stop; 1 status 1 or 2.
// Notes:   every block is factorised by panels (see the header); bad pivots are reported (at most 20 per
//          block and phase), left out of every update, and the factorisation goes on.
int FactorizarBloques(UnidadesFactorizacion unidades, double referencia, double& pivmin, int /*informe*/,
                      int& estado) {
    const model::EstadoModelo& m = model::estado_modelo;
    const int neqb = m.NEQB, nb = m.NBANDA, nbloqs = m.NBLOQS;
    const int ventana = neqb + nb - 1;
    const int e = (nb - 2) / neqb + 1;
    const bool varios = nbloqs > 1;
    BuferesBanda& bf = buferes_banda;
    estado = 0;
    int aux1 = unidades.aux1, aux2 = unidades.aux2;
    if (varios) {
        if (const int ios = lee_bloque(unidades.ribl, bf.Kred); ios != 0)
            return error_archivo(std::string(msj::kLecturaRibl) + fileio::edita_i(ios, 4) + ")",
                                 std::string(msj::kUnidadBloque) + fileio::edita_i(unidades.ribl, 4) +
                                     std::string(msj::kParaBloque) + fileio::edita_i(1, 4),
                                 estado);
    }
    for (int b = 1; b <= nbloqs; ++b) {
        Bloque q;
        q.A = bf.Kred;
        q.b = b;
        q.nb = nb;
        q.base = (b - 1) * neqb;
        q.filas = b < nbloqs ? neqb : m.NEQ - neqb * (nbloqs - 1);
        q.malo.assign(static_cast<std::size_t>(q.filas), 0);
        calcula_loco(q, ventana);
        if (!filas_propias(q, referencia, pivmin, nbloqs, estado)) return 0;
        for (int B = b + 1; varios && B <= std::min(b + e, nbloqs); ++B) {
            const bool de_ribl = b == 1 || B == b + e;
            const int unidad = de_ribl ? unidades.ribl : aux1;
            if (const int ios = lee_bloque(unidad, bf.rgb); ios != 0)
                return de_ribl ? error_archivo(std::string(msj::kLecturaRibl) + fileio::edita_i(ios, 4) + ")",
                                               std::string(msj::kUnidadBloque) + fileio::edita_i(unidad, 4) +
                                                   std::string(msj::kParaBloque) + fileio::edita_i(B, 4),
                                               estado)
                               : error_archivo(std::string(msj::kLecturaAux) + fileio::edita_i(ios, 4) + ")",
                                               std::string(msj::kUnidades) + fileio::edita_i(aux1, 4) + " y " +
                                                   fileio::edita_i(aux2, 4),
                                               estado);
            const int filas_b = B < nbloqs ? neqb : m.NEQ - neqb * (nbloqs - 1);
            if (!bloque_siguiente(q, bf.rgb, (B - b) * neqb, filas_b, estado)) return 0;
            if (e > 1)
                if (const int ios = escribe_bloque(aux2, bf.rgb); ios != 0)
                    return error_archivo(std::string(msj::kLecturaAux) + fileio::edita_i(ios, 4) + ")",
                                         std::string(msj::kUnidades) + fileio::edita_i(aux1, 4) + " y " +
                                             fileio::edita_i(aux2, 4),
                                         estado);
        }
        if (store::ESCMDE_A(kLoco, q.loco) != 0) {
            store::ERRIRR("MTRIAN");
            return 0;
        }
        if (!varios) break;
        if (const int ios = fileio::escribe_sin_formato(
                unidades.ritb, {std::as_bytes(std::span<const double>(bf.Kred)), std::as_bytes(std::span(q.loco))});
            ios != 0)
            return error_archivo(std::string(msj::kEscrituraRitb) + fileio::edita_i(b, 4),
                                 std::string(msj::kUnidadIostat) + fileio::edita_i(unidades.ritb, 4) +
                                     ", IOSTAT =" + fileio::edita_i(ios, 4) + ")",
                                 estado);
        if (b == nbloqs) break;
        if (e == 1) {
            std::swap(bf.Kred, bf.rgb);
            continue;
        }
        std::swap(aux1, aux2);
        if (fileio::rebobina(aux1) != 0 || fileio::rebobina(aux2) != 0) {
            store::ERRIRR("MTRIAN");
            return 0;
        }
        if (const int ios = lee_bloque(aux1, bf.Kred); ios != 0)
            return error_archivo(std::string(msj::kLecturaAux) + fileio::edita_i(ios, 4) + ")",
                                 std::string(msj::kUnidades) + fileio::edita_i(aux1, 4) + " y " +
                                     fileio::edita_i(aux2, 4),
                                 estado);
    }
    return estado == 0 ? 0 : 1;
}

namespace {

// Opens RIBL and creates AUX1, AUX2 and RITB; 0 done, 1 a file-manager failure.
int abre_archivos(UnidadesFactorizacion& u) {
    const auto bloque = static_cast<int>(longitud_registro_bloque());
    const auto ritb = static_cast<int>(longitud_registro_ritb());
    if (store::ABRE(kArchivoRibl, 'U', u.ribl) != 0 || fileio::rebobina(u.ribl) != 0) return 1;
    if (store::CREAF(kArchivoAux1, 'U', u.aux1, bloque) != 0 || store::CREAF(kArchivoAux2, 'U', u.aux2, bloque) != 0)
        return 1;
    if (store::CREAF(kArchivoRitb, 'U', u.ritb, ritb) != 0) return 1;
    return fileio::rebobina(u.aux1) != 0 || fileio::rebobina(u.aux2) != 0 || fileio::rebobina(u.ritb) != 0 ? 1 : 0;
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
//   estado   [out] 0 done; 1 a missing RIBL or a file error; 2 bad pivots (reported)
//   informe2 [in] not used (the driver passes 1)
// Store:   creates LOCO (CREA_C); with several blocks deletes it at the end. May move arrays.
// Files:   several blocks: reads RIBL (deleted at the end), uses AUX1 and AUX2 (deleted), writes RITB
//          (closed and kept on success, deleted on failure); RITB of an earlier factorisation is deleted.
// Blocks:  reads EstadoModelo NEQ, NEQB, NBANDA, NBLOQS, EstadoNoLineal.tol_pivote; IESTADO.
// Notes:   with one block Kred and LOCO hold the factorisation afterwards; they stay, for the solution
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
    if (varios) {
        int existe = 0;
        if (store::EXISTF(kArchivoRibl, existe) != 0) return irrecuperable();
        if (existe == 0) {
            auto& l = store::texto_mensajes.lineas;
            l[1] = msjf::kErrorTriangularizacion;
            l[2] = msjf::kFaltaRibl;
            store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 60, 2);
            estado = 1;
            return falla();
        }
    } else if (std::ssize(buferes_banda.Kred) < std::int64_t{m.NEQ} * m.NBANDA) {
        auto& l = store::texto_mensajes.lineas;
        l[1] = msjf::kErrorTriangularizacion;
        l[2] = msjf::kFaltaRibl;
        store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 60, 2);
        estado = 1;
        return falla();
    }
    if (borra_si_existe(kArchivoRitb) != 0) return irrecuperable();
    if (int posicion = 0; store::CREA_C(kLoco, "E", m.NEQB + m.NBANDA - 1, 1, 1, posicion) != 0)
        return irrecuperable();
    UnidadesFactorizacion unidades;
    if (varios) {
        if (reserva_buferes() != 0) {
            estado = 1;
            static_cast<void>(borra_si_existe(kArchivoRibl));
            return falla();
        }
        if (abre_archivos(unidades) != 0) return irrecuperable();
    }
    const int resultado = FactorizarBloques(unidades, model::estado_no_lineal.tol_pivote, pivmin, informe, estado);
    const bool parada = store::estado_general.IESTADO != 0;
    if (!varios) {
        buferes_banda.rgb = {};
        if (resultado != 0) falla();
        return;
    }
    const bool bien = resultado == 0 && !parada;
    if (cierra_archivos(bien) != 0) return irrecuperable();
    libera_buferes();
    if (store::BORRA(kLoco) != 0) return irrecuperable();
    if (resultado != 0) falla();
}

}  // namespace analysis
