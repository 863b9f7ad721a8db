// analysis/no_lineal_acumulados.cpp: the updates of the accumulated arrays of the non-linear analysis:
// coordinates moved by a case's displacements (MCOOR_A), accumulated displacements (MDESP_A) and element
// forces (MESF_A), equal load increments (MCARGA_A), and the element-by-element kernels they run.
// Called by KorvNLInc and KorvNLIncV; calls the store (lookups, views), the model query inf_pc_a, the
// message routines and the errors file.
// Store: reads COOR, NUDI, NECU, DEnn, ESnn, CARGA_T; writes COOR, DESP_A, ESF_A, VCnn, VC_A (engine
// prefix). Blocks: reads EstadoModelo (NU, NUMAX, NEQ), Configuracion.ALMFICH; IESTADO through ERRIRR.
#include <algorithm>
#include <string>

#include "analysis/matrices_elementos.h"
#include "analysis/no_lineal.h"
#include "analysis/servicios.h"
#include "analysis/vectores_carga.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

namespace msj = mensaje_no_lineal;

void suma_vector(std::span<const double> a, std::span<double> b, int n) {
    VERIFICA(n >= 0 && std::ssize(a) >= n && std::ssize(b) >= n, "a and b hold n values");
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) b[i] += a[i];
}

void suma_tridimensional(std::span<const double> a, std::span<double> b, int n1, int n2, int n3) {
    VERIFICA(n1 >= 0 && n2 >= 0 && n3 >= 0, "sizes are not negative");
    const std::int64_t n = std::int64_t{n1} * n2 * n3;
    VERIFICA(std::ssize(a) >= n && std::ssize(b) >= n, "a and b hold n1 x n2 x n3 values");
    for (int k = 0; k < n3; ++k)
        for (int j = 0; j < n2; ++j)
            for (int i = 0; i < n1; ++i) {
                const auto p = static_cast<std::size_t>((std::int64_t{k} * n2 + j) * n1 + i);
                b[p] += a[p];
            }
}

void fraccion_carga(std::span<const double> total, std::span<double> vc, std::span<double> acumulada, int neq,
                    int n) {
    VERIFICA(n != 0, "a non-zero number of increments");
    VERIFICA(neq >= 0 && std::ssize(total) >= neq && std::ssize(vc) >= neq && std::ssize(acumulada) >= neq,
             "the three vectors hold NEQ values");
    const double f = 1.0 / n;
    for (std::size_t i = 0; i < static_cast<std::size_t>(neq); ++i) {
        vc[i] = total[i] * f;
        acumulada[i] += vc[i];
    }
}

void mueve_nudos(const NudosDesplazados& a, double factor) {
    VERIFICA(a.ndim >= 0 && a.ndim <= 6, "at most six directions per node");
    VERIFICA(std::ssize(a.nudi) >= a.numax && std::ssize(a.coor) >= std::int64_t{a.nu} * a.ndim &&
                 std::ssize(a.necu) >= std::int64_t{a.nu} * a.ndim,
             "NUDI holds NUMAX labels, COOR and NECU NU rows");
    for (int etiqueta = 1; etiqueta <= a.numax; ++etiqueta) {
        const std::int32_t n = a.nudi[static_cast<std::size_t>(etiqueta - 1)];
        if (n <= 0 || n > a.nu) continue;
        for (int k = 1; k <= a.ndim; ++k) {
            const auto p = static_cast<std::size_t>(std::int64_t{k - 1} * a.nu + (n - 1));
            const std::int32_t e = a.necu[p];
            if (e <= 0) continue;
            VERIFICA(e <= std::ssize(a.desplazamientos), "equation numbers within DEnn");
            a.coor[p] += factor * a.desplazamientos[static_cast<std::size_t>(e - 1)];
        }
    }
}

namespace {

// The four-character name of a case's array family ("DE", 1 -> "DE01"); 1 refused (the store's record).
int nombre_caso(std::string_view base, int caso, std::string& nombre) {
    return nombre_grupo(base, caso, nombre);
}

// Whether an array is there: as a job file while the storage switch is on, in the store otherwise.
bool hay_coordenadas(std::string_view nombre) {
    if (store::configuracion.ALMFICH == 0) return store::EXISTE_B(nombre);
    int existe = 0;
    return store::EXISTF(nombre, existe) == 0 && existe != 0;
}

void falta(std::string_view modo, std::string_view texto, std::string_view nombre) {
    store::AVISOS(modo, std::string(texto) + std::string(nombre) + ")");
}

// Dimensions and type code of an array; 1 when it does not exist (the store's record).
struct Forma {
    int n1 = 0, n2 = 0, n3 = 0;
    store::Texto<4> tipo;
};
int forma(std::string_view nombre, Forma& f) {
    std::int64_t palabras = 0;
    return store::TAMANO(nombre, f.n1, f.n2, f.n3, f.tipo, palabras);
}

}  // namespace

// MCOOR_A = Modifica COORdenadas Acumuladas: the nodes moved by a case's displacements.
//   caso   [in] simple case nn whose DEnn moves the nodes, 1..99
//   cuenta [in] the caller's step count (not used)
//   factor [in] multiplier of the displacements (1.0 a whole step, 0.5 half a step)
// Store:   reads NUDI, NECU, DEnn; writes COOR (engine prefix).
// Blocks:  reads NU, NUMAX, Configuracion.ALMFICH; IESTADO 1 through ERRIRR.
// Returns: 0 done; 1 COOR, NUDI or DEnn missing ("* ATENCION * Falta información de ..." with the name,
//          ATENCION_NoA), or NECU missing ("Faltan desplazamientos (NECU)", then ERRIRR "MCOOR_A"), or a
//          store failure (ERRIRR "MCOOR_A").
// Notes:   COOR(n, k) += factor x DEnn(NECU(n, k)) for every label with a node and every direction
//          k = 1..NDIM (inf_pc_a "NDIM") with a free equation; restrained directions keep their
//          coordinate. With the storage switch on COOR and NUDI are looked for as job files.
int MCOOR_A(int caso, int /*cuenta*/, double factor) {
    for (const std::string_view nombre : {std::string_view(model::kCoor), std::string_view(model::kNudi)}) {
        if (hay_coordenadas(nombre)) continue;
        falta("ATENCION_NoA", msj::kFaltaCoordenadas, nombre);
        return 1;
    }
    std::string de;
    if (nombre_caso(kBaseDesplazamientos, caso, de) != 0) {
        store::ERRIRR("MCOOR_A");
        return 1;
    }
    if (!store::EXISTE_B(de)) {
        falta("ATENCION_NoA", msj::kFaltaDesplazamientosCaso, de);
        return 1;
    }
    if (!store::EXISTE_B(model::kNecu)) store::AVISOS("ATENCION_NoA", msj::kFaltaNecu);
    int posicion = 0;
    for (const std::string_view nombre :
         {std::string_view(model::kCoor), std::string_view(model::kNudi), std::string_view(model::kNecu)}) {
        if (store::BUSCA(nombre, posicion) == 0) continue;
        store::ERRIRR("MCOOR_A");
        return 1;
    }
    std::int32_t ndim = 0;
    double real = 0.0;
    store::Texto<4> texto;
    if (model::inf_pc_a(0, "NDIM", ndim, real, texto) != 0) {
        store::ERRIRR("MCOOR_A");
        return 1;
    }
    const model::EstadoModelo& m = model::estado_modelo;
    mueve_nudos(
        {store::vista<double>(model::kCoor), store::vista<const std::int32_t>(model::kNudi),
         store::vista<const std::int32_t>(model::kNecu), store::vista<const double>(de), m.NU, m.NUMAX, ndim},
        factor);
    return 0;
}

// MDESP_A = Modifica DESPlazamientos Acumulados: DESP_A += DEnn of the case, over NEQ values.
//   caso [in] simple case nn, 1..99
// Store:   reads DEnn; writes DESP_A (engine prefix).
// Returns: 0 done; 1 DEnn missing ("** ATENCION Faltan desplazamientos (DEnn)", SEGUIR) or a store
//          failure (ERRIRR "MDESP_A").
int MDESP_A(int caso) {
    std::string de;
    if (nombre_caso(kBaseDesplazamientos, caso, de) != 0) {
        store::ERRIRR("MDESP_A");
        return 1;
    }
    if (!store::EXISTE_B(de)) {
        falta("SEGUIR", msj::kFaltanDesplazamientos, de);
        return 1;
    }
    const int neq = model::estado_modelo.NEQ;
    Forma a, b;
    if (forma(de, a) != 0 || forma(kDesplazamientosAcumulados, b) != 0 ||
        std::int64_t{a.n1} * a.n2 * a.n3 < neq || std::int64_t{b.n1} * b.n2 * b.n3 < neq) {
        store::ERRIRR("MDESP_A");
        return 1;
    }
    suma_vector(store::vista<const double>(de), store::vista<double>(kDesplazamientosAcumulados), neq);
    return 0;
}

// MESF_A = Modifica ESFuerzos Acumulados: ESF_A += ESnn of the case, element by element.
//   caso [in] simple case nn, 1..99
// Store:   reads ESnn; writes ESF_A (engine prefix); both r x 2 x NE.
// Returns: 0 done; 1 ESnn missing ("** ATENCION Faltan esfuerzos (ESnn)", SEGUIR), or ESF_A missing or
//          of another shape or type (ERRIRR "MESF_A").
int MESF_A(int caso) {
    std::string es;
    if (nombre_caso(kBaseEsfuerzos, caso, es) != 0) {
        store::ERRIRR("MESF_A");
        return 1;
    }
    if (!store::EXISTE_B(es)) {
        falta("SEGUIR", msj::kFaltanEsfuerzos, es);
        return 1;
    }
    Forma a, b;
    if (forma(es, a) != 0 || forma(kEsfA, b) != 0 || a.n1 != b.n1 || a.n2 != b.n2 || a.n3 != b.n3 ||
        !(a.tipo == b.tipo.vista())) {
        store::ERRIRR("MESF_A");
        return 1;
    }
    suma_tridimensional(store::vista<const double>(es), store::vista<double>(kEsfA), a.n1, a.n2, a.n3);
    return 0;
}

// MCARGA_A = Modifica CARGAs Acumuladas: one equal load increment of the case.
//   caso [in] simple case nn, 1..99
//   n    [in] number of equal increments, not 0
// Store:   reads CARGA_T; writes VCnn and VC_A (engine prefix), over NEQ values.
// Returns: 0 done; 1 CARGA_T missing (errors file "**ERROR** En Cargas acumuladas" and "  Falta
//          informacion de vectores de cargas", then ERRIRR "MCARGA_A") or a store failure (ERRIRR).
int MCARGA_A(int caso, int n) {
    VERIFICA(n != 0, "a non-zero number of increments");
    if (!store::EXISTE_B(kCargaTotal)) {
        linea_errores(msj::kErrorCargas);
        linea_errores(msj::kFaltaCargas);
        store::ERRIRR("MCARGA_A");
        return 1;
    }
    std::string vc;
    const int neq = model::estado_modelo.NEQ;
    Forma t, c, a;
    if (nombre_caso(kBaseVectorCarga, caso, vc) != 0 || forma(kCargaTotal, t) != 0 || forma(vc, c) != 0 ||
        forma(kCargaAcumulada, a) != 0 || std::min({t.n1, c.n1, a.n1}) < neq) {
        store::ERRIRR("MCARGA_A");
        return 1;
    }
    fraccion_carga(store::vista<const double>(kCargaTotal), store::vista<double>(vc),
                   store::vista<double>(kCargaAcumulada), neq, n);
    return 0;
}

}  // namespace analysis
