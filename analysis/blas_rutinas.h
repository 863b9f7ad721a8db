// analysis/blas_rutinas.h: the CBLAS routines the band factorisation and solution call, column-major, of
// the BLAS the program is linked with (blas.h: hilos_con_memoria before a computation).
#pragma once

#include <cblas.h>

// The routines are referenced weakly: a library that lacks one leaves its address null, which blas.h's
// inicia reports naming the library before any computation calls it, instead of the dynamic loader ending
// the program.
#pragma weak cblas_dgemm
#pragma weak cblas_dtbsv
#pragma weak cblas_daxpy
#pragma weak cblas_ddot

#include "analysis/blas.h"

namespace analysis::blas {

// The CBLAS routines with the order fixed to column-major (the arguments of cblas_dgemm, cblas_dtbsv,
// cblas_daxpy, cblas_ddot without the order).
inline void dgemm(CBLAS_TRANSPOSE ta, CBLAS_TRANSPOSE tb, int m, int n, int k, double alfa, const double* a,
                  int lda, const double* b, int ldb, double beta, double* c, int ldc) {
    cblas_dgemm(CblasColMajor, ta, tb, m, n, k, alfa, a, lda, b, ldb, beta, c, ldc);
}
inline void dtbsv(CBLAS_UPLO uplo, CBLAS_TRANSPOSE t, CBLAS_DIAG diag, int n, int k, const double* a, int lda,
                  double* x, int incx) {
    cblas_dtbsv(CblasColMajor, uplo, t, diag, n, k, a, lda, x, incx);
}
inline void daxpy(int n, double alfa, const double* x, int incx, double* y, int incy) {
    cblas_daxpy(n, alfa, x, incx, y, incy);
}
[[nodiscard]] inline double ddot(int n, const double* x, int incx, const double* y, int incy) {
    return cblas_ddot(n, x, incx, y, incy);
}

}  // namespace analysis::blas
