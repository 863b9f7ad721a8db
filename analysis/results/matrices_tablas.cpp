// analysis/results/matrices_tablas.cpp: the matrix tables of the matrices dialog: one element's stiffness
// matrix in local ("kij") or global axes ("Kij") and its rotation matrix ("Rij"), the leading block of the
// assembled stiffness matrix expanded from band storage ("Kred"), and the load vectors ("Pred").
// Called by the matrices dialog; calls the store and the message routines. Store: reads the engine's RIL,
// RIG, ST, Kred and VCnn (nothing is written). Blocks: EstadoModelo (NEQ, NBANDA, NGE, NE, NBLOX, NECS);
// IESTADO 1 on a refusal.
#include <algorithm>
#include <string>

#include "analysis/banda.h"
#include "analysis/matrices_elementos.h"
#include "analysis/results/esfuerzos_interno.h"
#include "analysis/results/resultados.h"
#include "analysis/servicios.h"
#include "analysis/vectores_carga.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

namespace {

// Entry (r, c) of the caller's table, 1-based, column by column.
double& entrada(std::span<double> tabla, int filas, int r, int c) {
    return tabla[static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(filas) +
                 static_cast<std::size_t>(r - 1)];
}

// "kij", "Kij", "Rij" of element e into a t x t table (t = filas; RIL and RIG packed by upper triangles,
// ST by columns). Refused with more than one group or more than one block of elements.
void matriz_elemento(int e, std::string_view nombre, std::span<double> tabla, int filas, int columnas) {
    const auto& modelo = model::estado_modelo;
    const char* causa = modelo.NGE > 1             ? ") no disponibles cuando hay grupos de elementos"
                        : modelo.NBLOX < modelo.NE ? ") no disponibles cuando hay bloques de elementos"
                                                   : nullptr;
    if (causa != nullptr) {
        store::AVISOS("ATENCION_NoA", "Matrices (" + std::string(nombre) + causa);
        store::estado_general.IESTADO = 1;
        return;
    }
    const bool rotacion = nombre == "Rij";
    const store::Nombre arreglo = rotacion ? kSt : nombre == "kij" ? kRil : kRig;
    Dimensiones d;
    if (e < 1 || e > modelo.NE || !store::EXISTE_B(arreglo) || dimensiones(arreglo, d) != 0) return;
    const auto v = store::vista<const double>(arreglo);
    const int t = filas;
    if (rotacion) {
        // 3 x 3 per element (rigid-jointed bars), or a column of nf values (pin-jointed bars); the kind of
        // the one group tells them apart, since a single element's 3 x 3 x 1 has no third dimension
        const std::int64_t por_elemento = modelo.TIPGRU(1) == 2 ? std::int64_t{d.nf} * d.nc : d.nf;
        const std::int64_t inicio = (e - 1) * por_elemento;
        for (std::int64_t k = 0; k < std::min<std::int64_t>(por_elemento, std::int64_t{t} * columnas); ++k)
            if (inicio + k < std::ssize(v))
                entrada(tabla, filas, static_cast<int>(k % t) + 1, static_cast<int>(k / t) + 1) =
                    v[static_cast<std::size_t>(inicio + k)];
        return;
    }
    const int nrig = d.nf;  // packed length of the element's order
    int m = 0;
    while ((m + 1) * (m + 2) / 2 <= nrig) ++m;
    if (m * (m + 1) / 2 != nrig) return;
    const std::int64_t inicio = std::int64_t{e - 1} * nrig;
    if (inicio + nrig > std::ssize(v)) return;
    for (int j = 1; j <= std::min(columnas, m); ++j)
        for (int i = 1; i <= std::min(t, m); ++i)
            entrada(tabla, filas, i, j) =
                v[static_cast<std::size_t>(inicio + posicion_empaquetada(i, j, m) - 1)];
}

// "Kred": the leading filas x columnas block of K from the band copy Kred (NEQ x NBANDA, entry (i, k) =
// K(i, i + k - 1)), both triangles.
void matriz_estructura(std::span<double> tabla, int filas, int columnas) {
    const auto& modelo = model::estado_modelo;
    Dimensiones d;
    if (!store::EXISTE_B(kKred) || dimensiones(kKred, d) != 0) return;
    const auto kred = store::vista<const double>(kKred);
    const int neq = d.nf, b = d.nc;
    const int n = std::min({filas, columnas, neq, modelo.NEQ > 0 ? modelo.NEQ : neq});
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= b && i + k - 1 <= n; ++k) {
            const double v = kred[static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(neq) +
                                  static_cast<std::size_t>(i - 1)];
            entrada(tabla, filas, i, i + k - 1) = v;
            entrada(tabla, filas, i + k - 1, i) = v;
        }
}

// "Pred": column c the first filas values of VCc, c = 1..columnas; the first missing vector ends it.
void vectores_carga(std::span<double> tabla, int filas, int columnas) {
    for (int c = 1; c <= columnas; ++c) {
        const std::string nombre = nombre_caso(kBaseVectorCarga, c);
        if (nombre.empty() || !store::EXISTE_B(nombre)) return;
        const auto v = store::vista<const double>(nombre);
        for (int r = 1; r <= std::min<std::int64_t>(filas, std::ssize(v)); ++r)
            entrada(tabla, filas, r, c) = v[static_cast<std::size_t>(r - 1)];
    }
}

}  // namespace

// TablasMatrices: one matrix of the last analysis as a table of doubles, column by column.
//   elemento [in] the element of "kij", "Kij", "Rij" (1..NE)
//   nombre   [in] "kij" (local stiffness), "Kij" (global stiffness), "Rij" (rotation), "Kred" (the
//            structure's stiffness), "Pred" (load vectors of the simple cases)
//   tabla    [out] filas x columnas doubles, every entry set (0 where nothing is read)
//   filas, columnas [in] the table: t x t for an element (6 pin-jointed bar, 12 rigid-jointed); "Rij" 3 x 3
//            of a rigid-jointed bar, 6 x 1 of a pin-jointed bar (its direction cosines: -c, then c);
//            n x n with n = min(NEQ, 30) for "Kred" (the leading block); n x NECS for "Pred"
// Store:   reads RIL, RIG, ST, Kred, VCnn under "Korv90  "; nothing is created.
// Blocks:  IESTADO 1 when an element matrix is refused (more than one group, or more than one block of
//          elements: "Matrices (" name ") no disponibles cuando hay ..."); the caller resets it.
// Notes:   only the leading block of K is expanded, from the band's store copy (a one-block matrix of at
//          most MAXKRED words); without it the table stays 0. The caller's prefix is kept.
void TablasMatrices(int elemento, std::string_view nombre, std::span<double> tabla, int filas, int columnas) {
    VERIFICA(filas >= 0 && columnas >= 0 && std::ssize(tabla) >= std::int64_t{filas} * columnas,
             "the table fits");
    std::fill(tabla.begin(), tabla.end(), 0.0);
    const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
    if (prefijo.estado() != 0) return;
    if (nombre == "kij" || nombre == "Kij" || nombre == "Rij")
        matriz_elemento(elemento, nombre, tabla, filas, columnas);
    else if (nombre == "Kred")
        matriz_estructura(tabla, filas, columnas);
    else if (nombre == "Pred")
        vectores_carga(tabla, filas, columnas);
}

}  // namespace analysis
