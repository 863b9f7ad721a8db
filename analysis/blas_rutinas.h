// analysis/blas_rutinas.h: the CBLAS routines the band factorisation and solution call, through the
// library that blas.h opens (prepara before a computation).
#pragma once

#include <cblas.h>

#include "analysis/blas.h"

namespace analysis::blas {

// The CBLAS routines, column-major (the arguments of cblas_dgemm, cblas_dtbsv, cblas_daxpy, cblas_ddot
// without the order).
void dgemm(CBLAS_TRANSPOSE ta, CBLAS_TRANSPOSE tb, int m, int n, int k, double alfa, const double* a, int lda,
           const double* b, int ldb, double beta, double* c, int ldc);
void dtbsv(CBLAS_UPLO uplo, CBLAS_TRANSPOSE t, CBLAS_DIAG diag, int n, int k, const double* a, int lda,
           double* x, int incx);
void daxpy(int n, double alfa, const double* x, int incx, double* y, int incy);
[[nodiscard]] double ddot(int n, const double* x, int incx, const double* y, int incy);

}  // namespace analysis::blas
