// analysis/blas_rutinas.h: the CBLAS routines the band factorisation and solution call, column-major, of
// the BLAS library the program loads (blas.h: hilos_con_memoria before a computation).
#pragma once

#include "analysis/blas.h"

namespace analysis::blas {

// The CBLAS routines with the order fixed to column-major (the arguments of cblas_dgemm, cblas_dtbsv,
// cblas_daxpy, cblas_ddot without the order).
inline void dgemm(CBLAS_TRANSPOSE ta, CBLAS_TRANSPOSE tb, int m, int n, int k, double alfa, const double* a,
                  int lda, const double* b, int ldb, double beta, double* c, int ldc) {
    rutinas().dgemm(CblasColMajor, ta, tb, m, n, k, alfa, a, lda, b, ldb, beta, c, ldc);
}
inline void dtbsv(CBLAS_UPLO uplo, CBLAS_TRANSPOSE t, CBLAS_DIAG diag, int n, int k, const double* a, int lda,
                  double* x, int incx) {
    rutinas().dtbsv(CblasColMajor, uplo, t, diag, n, k, a, lda, x, incx);
}
inline void daxpy(int n, double alfa, const double* x, int incx, double* y, int incy) {
    rutinas().daxpy(n, alfa, x, incx, y, incy);
}
[[nodiscard]] inline double ddot(int n, const double* x, int incx, const double* y, int incy) {
    return rutinas().ddot(n, x, incx, y, incy);
}

}  // namespace analysis::blas
