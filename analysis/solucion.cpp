// analysis/solucion.cpp: the solution of the simple load cases (MRESOL) and of the sensitivity
// right-hand sides (MSENSI) by forward reduction and back substitution with the factorised band matrix.
// Called by the driver (flag 6), the non-linear increments and the sensitivity computation of the
// optimisation control; calls the file manager (RITB), the store, the message routines, the pump, BLAS
// (dtbsv, daxpy, ddot) and the factorisation's team of threads (several load cases solved together).
// Buffers: BuferesBanda Kred (the one-block factor); several blocks: the records of RITB, read in place in
// memory or one at a time from disk. Store: reads VCnn, LOCO; creates DEnn. Blocks: EstadoModelo NEQ,
// NEQB, NBANDA, NBLOQS, NECS; IESTADO.
#include "analysis/solucion.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "analysis/banda.h"
#include "analysis/blas_rutinas.h"
#include "analysis/equipo_hilos.h"
#include "analysis/factorizacion.h"
#include "analysis/matrices_elementos.h"
#include "analysis/servicios.h"
#include "analysis/vectores_carga.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "platform/fileio/memoria.h"
#include "store/store.h"

namespace analysis {

namespace {

namespace msj = mensaje_solucion;

constexpr int kCasosJuntos = 16;  // load cases solved together by the threads (their vectors in memory)

// Rows of block b (1-based).
int filas_bloque(int b) {
    const model::EstadoModelo& m = model::estado_modelo;
    return b < m.NBLOQS ? m.NEQB : m.NEQ - m.NEQB * (m.NBLOQS - 1);
}

// The factor as the solution reads it, block by block: one block, the buffer Kred; several, the records of
// RITB, where they lie in memory (no copy), or read from disk into a piece of its own.
class Factor {
  public:
    Factor() = default;
    Factor(const Factor&) = delete;
    Factor& operator=(const Factor&) = delete;
    ~Factor() { fileio::devuelve_pieza(reserva_); }
    int unidad = 0;             // RITB (several blocks)
    const double* A = nullptr;  // the current block, row by row
    // The next record of RITB as the current block (its LOCO is not needed here); I/O status.
    int lee() {
        std::span<const std::byte> vista;
        const int ios = fileio::mira_registro(unidad, bytes_bloque(), reserva_, vista);
        A = ios == 0 ? reinterpret_cast<const double*>(vista.data()) : nullptr;
        return ios;
    }
    // The record of RITB before the one just read as the current block, stepped over again (the back
    // substitution walks the blocks backwards); I/O status.
    int lee_anterior() {
        if (fileio::retrocede(unidad) != 0 || lee() != 0) return 1;
        return fileio::retrocede(unidad);
    }

  private:
    fileio::PiezaMemoria reserva_;  // on disk: the block read
};

// The four lines of a read error of RITB in the errors file; 1.
int error_ritb(std::string_view cabecera, int unidad, int b) {
    for (const std::string& l : {std::string(cabecera), std::string(msj::kFalloRitb),
                                 std::string(msj::kUnidad) + fileio::edita_i(unidad, 11) + ")",
                                 std::string(msj::kParaBloque) + fileio::edita_i(b, 11)})
        linea_errores(l);
    return 1;
}

bool informa(int i, int filas) {
    return i % kIntervaloAvance == 0 || (i == filas && filas >= kIntervaloAvance);
}

// The factorisation is there: one block, the buffer and LOCO; several, RITB. 0 yes, 1 no, -1 the store
// or the file manager failed.
int hay_factorizacion() {
    const model::EstadoModelo& m = model::estado_modelo;
    if (m.NBLOQS > 1) {
        int existe = 0;
        if (store::EXISTF(kArchivoRitb, existe) != 0) return -1;
        return existe != 0 ? 0 : 1;
    }
    return store::EXISTE_B(kLoco) && std::ssize(buferes_banda.Kred) >= std::int64_t{m.NEQ} * m.NBANDA ? 0 : 1;
}

// The factor made ready: one block, the buffer; several, RITB open. 0 done, -1 a file failure.
int prepara_bloques(Factor& factor) {
    if (model::estado_modelo.NBLOQS <= 1) {
        factor.A = buferes_banda.Kred.data();
        return 0;
    }
    return store::ABRE(kArchivoRitb, 'U', factor.unidad) != 0 ? -1 : 0;
}

// The forward reduction of rows [i0, i1) of block b (A, row by row) on its part yb of one vector: the
// run's own triangle (BLAS dtbsv on the band, LAPACK's lower band layout), then the run's last
// NBANDA - 1 values subtracted from the later values they reach (daxpy along each factor row).
void reduce_tramo(const double* A, int b, int i0, int i1, double* yb) {
    const model::EstadoModelo& m = model::estado_modelo;
    const int nb = m.NBANDA, kd = nb - 1;
    blas::dtbsv(CblasLower, CblasNoTrans, CblasUnit, i1 - i0, kd, A + static_cast<std::ptrdiff_t>(i0) * nb,
                nb, yb + i0, 1);
    const int hasta = std::min(i1 + kd, m.NEQ - (b - 1) * m.NEQB);  // rows the run's last columns reach
    for (int j = std::max(i0, i1 - kd); j < i1; ++j)
        if (const int n = std::min(j + kd + 1, hasta) - i1; n > 0 && yb[j] != 0.0)
            blas::daxpy(n, -yb[j], A + static_cast<std::ptrdiff_t>(j) * nb + (i1 - j), 1, yb + i1, 1);
}

// y(r) divided by the pivot d(r) of block b, where d(r) != 0.
void divide_pivotes(const double* A, int b, double* yb) {
    const int nb = model::estado_modelo.NBANDA, filas = filas_bloque(b);
    for (int i = 0; i < filas; ++i) {
        const double d = A[static_cast<std::size_t>(i) * nb];
        if (d != 0.0) yb[i] /= d;
    }
}

// The back substitution of rows [i0, i1) of block b (A, row by row) on its part xb of one vector: the
// run's last NBANDA - 1 values take the later values they reach (a dot product along each factor row),
// then the run's own triangle (BLAS dtbsv, transposed).
void sustituye_tramo(const double* A, int b, int i0, int i1, double* xb) {
    const model::EstadoModelo& m = model::estado_modelo;
    const int nb = m.NBANDA, kd = nb - 1;
    const int hasta = std::min(i1 + kd, m.NEQ - (b - 1) * m.NEQB);
    for (int j = std::max(i0, i1 - kd); j < i1; ++j)
        if (const int n = std::min(j + kd + 1, hasta) - i1; n > 0)
            xb[j] -= blas::ddot(n, A + static_cast<std::ptrdiff_t>(j) * nb + (i1 - j), 1, xb + i1, 1);
    blas::dtbsv(CblasLower, CblasTrans, CblasUnit, i1 - i0, kd, A + static_cast<std::ptrdiff_t>(i0) * nb, nb,
                xb + i0, 1);
}

// The solve of several vectors at once, the columns of x (NEQ values each), shared by a team of threads:
// each block is read once for all of them and each vector takes the steps of reduccion_directa and
// sustitucion_inversa in their order, whichever thread runs it, so its result is the one of its own solve
// to the bit. One progress report per block and pass. 0 done or stopped, 1 a read error.
int resuelve_varios(std::span<double> x, int nvec, Factor& factor, EquipoHilos& equipo) {
    const model::EstadoModelo& m = model::estado_modelo;
    const bool varios = m.NBLOQS > 1;
    const auto neq = static_cast<std::ptrdiff_t>(m.NEQ);
    const int unidad = factor.unidad;
    if (varios && fileio::rebobina(unidad) != 0) return 1;
    for (int b = 1; b <= m.NBLOQS; ++b) {
        if (varios && factor.lee() != 0) return error_ritb(msj::kErrorLecturaDirecta, unidad, b);
        const int filas = filas_bloque(b);
        equipo.reparte(nvec, [&](int v, int) {
            double* yb = x.data() + v * neq + static_cast<std::ptrdiff_t>(b - 1) * m.NEQB;
            for (int i0 = 0; i0 < filas; i0 += kIntervaloAvance)
                reduce_tramo(factor.A, b, i0, std::min(i0 + kIntervaloAvance, filas), yb);
            divide_pivotes(factor.A, b, yb);
        });
        if (avance("RedVecC. bq:" + fileio::edita_i(b, 2) + "/" + fileio::edita_i(m.NBLOQS, 3) +
                   ", Ec:" + fileio::edita_i(filas, 6) + "/" + fileio::edita_i(filas, 6)))
            return 0;
    }
    if (varios && fileio::retrocede(unidad) != 0)
        return error_ritb(msj::kErrorLecturaInversa, unidad, m.NBLOQS);
    for (int b = m.NBLOQS; b >= 1; --b) {
        const int filas = filas_bloque(b);
        equipo.reparte(nvec, [&](int v, int) {
            double* xb = x.data() + v * neq + static_cast<std::ptrdiff_t>(b - 1) * m.NEQB;
            for (int i1 = filas; i1 > 0; i1 -= kIntervaloAvance)
                sustituye_tramo(factor.A, b, std::max(i1 - kIntervaloAvance, 0), i1, xb);
        });
        if (avance("Desps. bq:" + fileio::edita_i(b, 4) + ", Ec:" + fileio::edita_i(1, 6) + "/" +
                   fileio::edita_i(filas, 6)))
            return 0;
        if (varios && b > 1 && factor.lee_anterior() != 0)
            return error_ritb(msj::kErrorLecturaInversa, unidad, b - 1);
    }
    return 0;
}

// reduccion_directa: L y = f, then y = D^-1 y.
//   y           [in,out] f on entry (NEQ values by equation), D^-1 L^-1 f on exit
//   factor [in] the factor; several blocks: RITB at its start
// Returns: 0 done (RITB after its last record, the last block the current one), or stopped by the user;
//          1 a read error (four lines in the errors file).
// Notes:   by runs of kIntervaloAvance rows of a block: the run's own triangle (BLAS dtbsv on the band,
//          which is LAPACK's lower band layout), then the run's last NBANDA - 1 values subtracted from
//          the later values they reach (daxpy along each factor row); y(r) is divided by d(r) only when
//          d(r) != 0.
int reduccion_directa(std::span<double> y, Factor& factor) {
    const model::EstadoModelo& m = model::estado_modelo;
    for (int b = 1; b <= m.NBLOQS; ++b) {
        if (m.NBLOQS > 1 && factor.lee() != 0) return error_ritb(msj::kErrorLecturaDirecta, factor.unidad, b);
        const int filas = filas_bloque(b);
        double* yb = y.data() + static_cast<std::ptrdiff_t>(b - 1) * m.NEQB;
        for (int i0 = 0; i0 < filas; i0 += kIntervaloAvance) {
            const int i1 = std::min(i0 + kIntervaloAvance, filas);
            reduce_tramo(factor.A, b, i0, i1, yb);
            if (informa(i1, filas) &&
                avance("RedVecC. bq:" + fileio::edita_i(b, 2) + "/" + fileio::edita_i(m.NBLOQS, 3) +
                       ", Ec:" + fileio::edita_i(i1, 6) + "/" + fileio::edita_i(filas, 6)))
                return 0;
        }
        divide_pivotes(factor.A, b, yb);
    }
    return 0;
}

// sustitucion_inversa: L^T x = y, blocks from the last to the first.
//   x           [in,out] y on entry (the forward reduction's result), the solution on exit
//   factor [in] the factor; several blocks: RITB just after its last record, the last block the current one
// Returns: 0 done, or stopped by the user; 1 a read error (four lines in the errors file).
// Notes:   by runs of kIntervaloAvance rows from a block's end: the run's last NBANDA - 1 values take the
//          later values they reach (a dot product along each factor row), then the run's own triangle
//          (BLAS dtbsv, transposed).
int sustitucion_inversa(std::span<double> x, Factor& factor) {
    const model::EstadoModelo& m = model::estado_modelo;
    const bool varios = m.NBLOQS > 1;
    if (varios && fileio::retrocede(factor.unidad) != 0)
        return error_ritb(msj::kErrorLecturaInversa, factor.unidad, m.NBLOQS);
    for (int b = m.NBLOQS; b >= 1; --b) {
        const int filas = filas_bloque(b);
        double* xb = x.data() + static_cast<std::ptrdiff_t>(b - 1) * m.NEQB;
        for (int i1 = filas; i1 > 0; i1 -= kIntervaloAvance) {
            const int i0 = std::max(i1 - kIntervaloAvance, 0);
            sustituye_tramo(factor.A, b, i0, i1, xb);
            if (informa(filas - i0, filas) &&
                avance("Desps. bq:" + fileio::edita_i(b, 4) + ", Ec:" + fileio::edita_i(i0 + 1, 6) + "/" +
                       fileio::edita_i(filas, 6)))
                return 0;
        }
        if (!varios || b == 1) continue;
        if (factor.lee_anterior() != 0) return error_ritb(msj::kErrorLecturaInversa, factor.unidad, b - 1);
    }
    return 0;
}

// The solve of one vector: forward reduction and back substitution; 0 done or stopped, 1 read error.
int resuelve(std::span<double> x, Factor& factor) {
    if (model::estado_modelo.NBLOQS > 1 && fileio::rebobina(factor.unidad) != 0) return 1;
    if (reduccion_directa(x, factor) != 0) return 1;
    if (store::estado_general.IESTADO != 0) return 0;
    return sustitucion_inversa(x, factor);
}

}  // namespace

// MRESOL = Matriz: RESOLución: DEnn = K^-1 VCnn for every simple case nn = 1..NECS.
//   exito [in,out] the driver's success word: 0 when the solution failed
//   iavis [in] 0: a failure ends in ERRIRR("MRESOL") (IESTADO 1); non-zero: only returns
// Store:   reads VCnn and LOCO; creates DEnn (CREA_C). May move arrays.
// Files:   RITB read (several blocks), closed and kept.
// Blocks:  reads EstadoModelo NEQ, NECS, NEQB, NBANDA, NBLOQS; IESTADO.
// Notes:   a missing factorisation shows "Falta inf. matriz triang. RGA" (one block) or "... RITB"
//          (SEGUIR); a missing VCnn writes three lines to the errors file naming the case; the cases
//          before it keep their displacements. BLAS's work memory for the threads is got first; without
//          room for it "   No hay memoria para calcular desplazamientos" and ERRIRR("MRESOL") (MSENSI
//          likewise with its own name), nothing solved. With one block the factorisation stays (see the
//          header). With several cases and threads (hilos_factorizacion), up to kCasosJuntos cases are solved
//          together, each block read once for them, one case a thread at a time: each case's
//          displacements are those of its own solve to the bit.
void MRESOL(int& exito, int& iavis) {
    store::EscBarraEstado(kPanelMotor, "TEXTO", kEstadoSolucion, 0);
    const model::EstadoModelo& m = model::estado_modelo;
    if (m.NEQ == 0) return;
    const bool varios = m.NBLOQS > 1;
    Factor factor;
    auto falla = [&] {
        if (varios) static_cast<void>(store::CIERRA(kArchivoRitb));
        exito = 0;
        if (iavis == 0) store::ERRIRR("MRESOL");
    };
    const int hay = hay_factorizacion();
    if (hay < 0) return falla();
    if (hay > 0) {
        store::AVISOS("SEGUIR", varios ? msj::kFaltaRitb : msj::kFaltaRga);
        return falla();
    }
    // the cases solved together by the factorisation's threads, a group at a time, with BLAS's work memory
    // for each of them
    const int hilos = blas::hilos_con_memoria(m.NECS > 1 ? hilos_factorizacion() : 1,
                                              mensaje_banda::kSinMemoriaDesplazamientos, "MRESOL");
    if (hilos == 0) {
        exito = 0;
        return;
    }
    if (prepara_bloques(factor) != 0) return falla();
    EquipoHilos& equipo = equipo_hilos(hilos);
    const int juntos = equipo.hilos() > 1 ? kCasosJuntos : 1;
    const auto neq = static_cast<std::size_t>(m.NEQ);
    std::vector<double> x(neq * static_cast<std::size_t>(std::min(juntos, m.NECS)));
    std::vector<std::string> desplazamientos;
    for (int primero = 1; primero <= m.NECS; primero += juntos) {
        desplazamientos.clear();
        bool falta = false;  // a case of the group has no load vector: those before it are solved first
        for (int caso = primero; caso < primero + juntos && caso <= m.NECS; ++caso) {
            std::string vc, de;
            if (nombre_grupo(kBaseVectorCarga, caso, vc) != 0 ||
                nombre_grupo(kBaseDesplazamientos, caso, de) != 0) {
                store::ERRIRR("RESOL ");
                return falla();
            }
            if (!store::EXISTE_B(vc)) {
                falta = true;
                break;
            }
            const auto columna = std::span(x).subspan(desplazamientos.size() * neq, neq);
            if (int posicion = 0; store::CREA_C(de, "D", std::max(m.NEQ, 1), 1, 1, posicion) != 0 ||
                                  store::LECMDD_B(vc, columna) != 0) {
                store::ERRIRR("RESOL ");
                return falla();
            }
            desplazamientos.push_back(std::move(de));
        }
        const int n = static_cast<int>(desplazamientos.size());
        if (n > 0 &&
            (n == 1 ? resuelve(std::span(x).first(neq), factor) : resuelve_varios(x, n, factor, equipo)) != 0)
            return falla();
        if (store::estado_general.IESTADO != 0) break;
        for (std::size_t k = 0; k < desplazamientos.size(); ++k)
            if (store::ESCMDD_A(desplazamientos[k], std::span(x).subspan(k * neq, neq)) != 0) {
                store::ERRIRR("RESOL ");
                return falla();
            }
        if (falta) {
            linea_errores(msj::kErrorDesplazamientos);
            linea_errores(msj::kFaltaCargas);
            linea_errores(std::string(msj::kParaEstado) + fileio::edita_i(primero + n, 11));
            return falla();
        }
    }
    if (varios && store::CIERRA(kArchivoRitb) != 0) {
        exito = 0;
        store::ERRIRR("MRESOL");
    }
}

// MSENSI = Matriz: SENSIbilidades: the sensitivity right-hand sides solved with the factorisation.
//   unidad_entrada [in] unit of the right-hand sides: `cuenta` records of three integers and NEQ doubles
//   unidad_salida  [in] unit of the solutions: the same records, the doubles solved
//   cuenta         [in] right-hand sides to solve, >= 0
// Files:   both units rewound first; RITB read (several blocks) and closed.
// Returns: 0 done; 1 no factorisation (two lines in the errors file), or a failure: a record that cannot
//          be read or written, RITB or the store (ERRIRR "MSENSI"); a failed solve ends the loop.
// Notes:   the caller sets the engine's prefix around the call. With one block the factorisation kept
//          by MTRIAN and MRESOL (the buffer Kred and LOCO) serves.
int MSENSI(int unidad_entrada, int unidad_salida, int cuenta) {
    const model::EstadoModelo& m = model::estado_modelo;
    const bool varios = m.NBLOQS > 1;
    const int hay = hay_factorizacion();
    if (hay != 0 || m.NEQ == 0) {
        if (hay < 0) {
            store::ERRIRR("MSENSI");
            return 1;
        }
        linea_errores(msj::kErrorSensibilidades);
        linea_errores(msj::kFaltaTriangularizada);
        return 1;
    }
    Factor factor;
    auto termina = [&](int resultado) {
        if (varios) {
            if (store::CIERRA(kArchivoRitb) != 0) resultado = 1;
            suelta_buferes();
        }
        if (resultado != 0) store::ERRIRR("MSENSI");
        return resultado;
    };
    if (blas::hilos_con_memoria(1, mensaje_banda::kSinMemoriaDesplazamientos, "MSENSI") == 0) return 1;
    if (prepara_bloques(factor) != 0) return termina(1);
    std::vector<double> x(static_cast<std::size_t>(m.NEQ));
    std::array<std::int32_t, 3> enteros{};
    if (fileio::rebobina(unidad_entrada) != 0 || fileio::rebobina(unidad_salida) != 0) return termina(1);
    for (int i = 1; i <= cuenta; ++i) {
        if (fileio::lee_sin_formato(unidad_entrada, {std::as_writable_bytes(std::span(enteros)),
                                                     std::as_writable_bytes(std::span(x))}) != 0)
            return termina(1);
        if (resuelve(x, factor) != 0) return termina(1);
        if (store::estado_general.IESTADO != 0) break;
        if (fileio::escribe_sin_formato(
                unidad_salida, {std::as_bytes(std::span(enteros)), std::as_bytes(std::span(x))}) != 0) {
            static_cast<void>(store::escritura_rechazada(unidad_salida));  // then named by the program
            return termina(1);
        }
    }
    return termina(0);
}

}  // namespace analysis
