// analysis/results/componentes_nudos.cpp: the nodal force components of the pin-jointed bars: MCONU (checks,
// file or store mode, the case loop, the point loads, the sort by node label) and MCONKH (the group loop
// with the bar-end rows).
// Called by the analysis driver (step 10); calls the block walk of fuerzas_nudos.cpp, the store, the file
// manager and the message routines.
// Store: reads IGRU, IEnn, ESnn, NCnn, FNnn, NUDI, ST and IERI; creates ENnn and NNnn (deleted again when
// the model has no pin-jointed bars).
// Blocks: EstadoModelo (NUMAX, NE, NGE, NECS, NGDL, NBLOX).
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "analysis/results/esfuerzos_interno.h"
#include "analysis/results/fuerzas_nudos.h"
#include "analysis/results/fuerzas_nudos_interno.h"
#include "analysis/results/resultados.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

namespace {

namespace msj = mensaje_componentes;

void error(std::string_view cabecera, std::initializer_list<std::string> lineas) {
    linea_errores(cabecera);
    for (const std::string& l : lineas) linea_errores(l);
}
void error(std::initializer_list<std::string> lineas) { error(msj::kError, lineas); }

// The arrays of one case being filled: ENnn (M x 4) and NNnn (M x 2), and the rows filled so far.
struct Componentes {
    int caso = 0;
    int M = 0;
    int filas = 0;
    std::span<double> en;
    std::span<std::int32_t> nn;
    std::span<const double> es;  // ESnn
    int es_d1 = 1, es_d2 = 1;
    double& valor(int fila, int columna) const {
        return en[static_cast<std::size_t>((columna - 1) * M + fila - 1)];
    }
    std::int32_t& nudo(int fila, int columna) const {
        return nn[static_cast<std::size_t>((columna - 1) * M + fila - 1)];
    }
};

// How the group loop ended.
enum class FinGrupos { hecho, fallo, almacen };

// The read-failure lines of IERI.
void error_lectura(int unidad, int e, int bloque) {
    error({std::string(msj::kFalloIeri) + entero11(unidad) + ")",
           std::string(msj::kParaElementos) + entero11(e) + " a " + entero11(e + bloque - 1)});
}

// Reads past the records of a group of n elements that gives no rows (file mode). false: a read failed.
bool salta_registros(int unidad, int n, int primero) {
    int leidos = 0, bloque = 0;
    while (leidos < n) {
        std::array<std::int32_t, 1> k{};
        if (fileio::lee_sin_formato(unidad, {std::as_writable_bytes(std::span(k))}) != 0 || k[0] < 1) {
            error_lectura(unidad, primero + leidos, bloque);
            return false;
        }
        bloque = k[0];
        leidos += bloque;
    }
    return true;
}

// The two rows of every bar of a pin-jointed group (primero..ultimo, IEnn of `filas_ie` rows).
// false: a read of IERI failed (reported).
bool filas_barras(Componentes& x, BloquesNudos& b, std::span<const std::int32_t> ie, int filas_ie,
                  int primero, int ultimo) {
    const int nc = std::min(model::estado_modelo.NGDL, 3);
    for (int e = primero; e <= ultimo; ++e) {
        const int bloque = b.b;
        if (siguiente_ranura(b) != 0) {
            error_lectura(b.unidad, e, bloque);
            return false;
        }
        const auto st = b.datos_ranura();
        const auto il = static_cast<std::size_t>(e - primero);
        const double N = x.es[static_cast<std::size_t>(e - 1) * static_cast<std::size_t>(x.es_d1 * x.es_d2)];
        for (int l = 1; l <= 2; ++l) {
            const int r = x.filas + l;
            x.nudo(r, 1) = ie[static_cast<std::size_t>(l - 1) * static_cast<std::size_t>(filas_ie) + il];
            x.nudo(r, 2) = e;
            x.valor(r, 1) = N;
            for (int k = 1; k <= nc; ++k)
                x.valor(r, 1 + k) = -st[static_cast<std::size_t>(nc * (l - 1) + k - 1)];
        }
        x.filas += 2;
    }
    return true;
}

// MCONKH = Modelo: COmponentes en Nudos en Kada Hipótesis: the group loop of one case.
//   x [in,out] the case's arrays; rows added   articuladas [out] true when a group is pin-jointed
// Returns: hecho; fallo (reported: IEnn missing, an unknown kind, ST missing without the file, a read
//          failure); almacen (a store failure: ERRIRR "MCONKH", the rows made so far stay).
// Notes:   in file mode the records of the other kinds are read past, so that every pin-jointed group
//          reads its own records.
FinGrupos MCONKH(Componentes& x, std::span<const std::int32_t> igru, bool archivo, int unidad,
                 bool& articuladas) {
    const auto& m = model::estado_modelo;
    int primero = 1;
    for (int g = 1; g <= m.NGE; ++g) {
        const auto palabra = [&](int w) { return igru[static_cast<std::size_t>(4 * (g - 1) + w - 1)]; };
        const std::int32_t clase = palabra(1), n = palabra(2), nudos = palabra(4);
        const int ultimo = primero + n - 1;
        VERIFICA(n >= 0 && ultimo <= m.NE, "the element counts of IGRU add up to at most NE");
        const std::string ie = nombre_caso(kBaseElementos, g);
        if (ie.empty()) {
            store::ERRIRR("MCONKH");
            return FinGrupos::almacen;
        }
        if (!store::EXISTE_B(ie)) {
            error({std::string(msj::kFaltaElementos) + entero11(g)});
            return FinGrupos::fallo;
        }
        if (clase == 1) {
            articuladas = true;
            Dimensiones d;
            if (dimensiones(ie, d) != 0) {
                store::ERRIRR("MCONKH");
                return FinGrupos::almacen;
            }
            BloquesNudos b;
            if (prepara_bloques_nudos(clase, nudos, archivo, unidad, m.NBLOX, b) != 0) {
                error(msj::kErrorElementos, {std::string(msj::kFaltaMatrices)});
                return FinGrupos::fallo;
            }
            VERIFICA(d.nf >= n && d.nc >= 2, "IEnn holds a row per element and the two end nodes");
            if (!filas_barras(x, b, store::vista<const std::int32_t>(ie), d.nf, primero, ultimo))
                return FinGrupos::fallo;
        } else if (clase == 2 || clase == 3) {
            if (archivo && !salta_registros(unidad, n, primero)) return FinGrupos::fallo;
        } else {
            error({std::string(msj::kGrupos), std::string(msj::kIdentificador) + entero11(clase) + ")",
                   std::string(msj::kParaGrupo) + entero11(g)});
            return FinGrupos::fallo;
        }
        primero = ultimo + 1;
    }
    return FinGrupos::hecho;
}

// The rows of the point loads of the case; false: a label that names no node (reported).
bool filas_cargas(Componentes& x, std::span<const double> F, int filas_f,
                  std::span<const std::int32_t> etiquetas, int cargas) {
    const auto& m = model::estado_modelo;
    const int nc = std::min({m.NGDL, 3, filas_f});
    const bool con_nudi = store::EXISTE_B(model::kNudi);
    const auto nudi =
        con_nudi ? store::vista<const std::int32_t>(model::kNudi) : std::span<const std::int32_t>{};
    for (int j = 1; j <= cargas; ++j) {
        const std::int32_t L = etiquetas[static_cast<std::size_t>(j - 1)];
        const bool valida =
            L >= 1 && L <= m.NUMAX &&
            (!con_nudi || (L <= std::ssize(nudi) && nudi[static_cast<std::size_t>(L - 1)] != 0));
        if (!valida) {
            error({std::string(msj::kCarga), std::string(msj::kDelEstado) + entero11(x.caso) + ")",
                   std::string(msj::kFueraDeRango) + entero11(L) + ")"});
            return false;
        }
        const int r = ++x.filas;
        x.nudo(r, 1) = L;
        x.nudo(r, 2) = 0;
        const auto carga =
            F.subspan(static_cast<std::size_t>((j - 1) * filas_f), static_cast<std::size_t>(nc));
        double v2 = 0.0;
        for (const double f : carga) v2 += f * f;
        const double v = std::sqrt(v2);
        x.valor(r, 1) = v;
        for (int k = 1; k <= nc; ++k)  // a pure moment (v = 0) keeps direction 0
            x.valor(r, 1 + k) = v > 0.0 ? carga[static_cast<std::size_t>(k - 1)] / v : 0.0;
    }
    return true;
}

// Sorts all M rows of both arrays by node label, ascending; equal labels keep their order.
void ordena(const Componentes& x) {
    std::vector<int> orden(static_cast<std::size_t>(x.M));
    std::iota(orden.begin(), orden.end(), 1);
    std::ranges::stable_sort(orden, {}, [&x](int fila) { return x.nudo(fila, 1); });
    const std::vector<double> en(x.en.begin(), x.en.end());
    const std::vector<std::int32_t> nn(x.nn.begin(), x.nn.end());
    for (int i = 1; i <= x.M; ++i) {
        const auto de = static_cast<std::size_t>(orden[static_cast<std::size_t>(i - 1)] - 1);
        for (int c = 1; c <= 4; ++c) x.valor(i, c) = en[static_cast<std::size_t>((c - 1) * x.M) + de];
        for (int c = 1; c <= 2; ++c) x.nudo(i, c) = nn[static_cast<std::size_t>((c - 1) * x.M) + de];
    }
}

// Closes IERI on every way out once opened.
struct CierraIeri {
    bool abierto;
    ~CierraIeri() {
        if (abierto) static_cast<void>(store::CIERRA(kArchivoMatrices));
    }
};

}  // namespace

// MCONU = Modelo: COmponentes de fuerzas en NUdos: ENnn and NNnn of every simple case.
//   exito [in,out] the driver's success word: 0 when the step failed
//   iavis [in] the driver's report flag: not 0 a failure returns; 0 it ends in ERRIRR "MCONU"
// Store:   reads IGRU, IEnn, ESnn, NCnn, FNnn, NUDI, the bars' direction values (IERI, or ST);
//          creates ENnn (M x 4) and NNnn (M x 2) zero-filled, M = point loads + 2 NE; a model without
//          pin-jointed bars deletes the pair of case 1 and ends (no case has them): one of rigid-jointed
//          bars and plane elements only before it asks for the bar forces, which plane elements lack.
// Blocks:  EstadoModelo; status-bar panel 6.
// Notes:   a failed case keeps the rows it filled; later cases get no arrays. A point load whose label
//          names no node (outside 1..NUMAX, or NUDI 0) is "en un nudo fuera de rango"; a pure moment has
//          value 0 and direction 0. The caller's prefix is current on return.
void MCONU(int& exito, int& iavis) {
    store::EscBarraEstado(kPanelResultados, "TEXTO", msj::kEstado, 0);
    const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
    if (prefijo.estado() != 0) return store::ERRIRR("MCONU");
    const auto& m = model::estado_modelo;
    const auto falla = [&] {
        exito = 0;
        if (iavis == 0) store::ERRIRR("MCONU");
    };
    if (!store::EXISTE_B(model::kIgru)) {
        error({std::string(msj::kFaltaGrupos)});
        return falla();
    }
    const bool archivo = !en_almacen();
    int unidad = 0;
    if (archivo) {
        int existe = 0;
        if (store::EXISTF(kArchivoMatrices, existe) != 0) return store::ERRIRR("MCONU");
        if (existe == 0) {
            error({std::string(msj::kFaltaIeri)});
            return falla();
        }
        if (store::ABRE(kArchivoMatrices, 'U', unidad) != 0) return store::ERRIRR("MCONU");
    }
    CierraIeri cierre{archivo};
    std::vector<std::int32_t> igru;
    {
        const auto v = store::vista<const std::int32_t>(model::kIgru);
        VERIFICA(std::ssize(v) >= 4LL * m.NGE, "IGRU holds a column per group");
        igru.assign(v.begin(), v.begin() + 4LL * m.NGE);
    }
    // Without pin-jointed bars no case has components, nor the bar forces they come from (a model of plane
    // elements alone has none): the pair of case 1 is deleted, as when the groups are walked.
    bool sin_articuladas = true;  // every group of rigid-jointed bars or plane elements
    for (int g = 0; g < m.NGE; ++g) {
        const std::int32_t clase = igru[static_cast<std::size_t>(4 * g)];
        sin_articuladas = sin_articuladas && (clase == 2 || clase == 3);
    }
    if (sin_articuladas) {
        for (const std::string& nombre :
             {nombre_caso(kBaseComponentesNudo, 1), nombre_caso(kBaseComponentesValor, 1)})
            if (store::EXISTE_B(nombre) && store::BORRA(nombre) != 0) store::ERRIRR("MCONU");
        return;
    }
    for (int caso = 1; caso <= m.NECS; ++caso) {
        if (archivo && fileio::rebobina(unidad) != 0) return store::ERRIRR("MCONU");
        const std::string fn = nombre_caso(model::kBaseCargasNudos, caso),
                          nc = nombre_caso(model::kBaseNudosCargados, caso),
                          en = nombre_caso(kBaseComponentesValor, caso),
                          nn = nombre_caso(kBaseComponentesNudo, caso),
                          esn = nombre_caso(kBaseEsfuerzos, caso);
        if (fn.empty() || nc.empty() || en.empty() || nn.empty() || esn.empty())
            return store::ERRIRR("MCONU");
        const bool hay_cargas = store::EXISTE_B(fn) && store::EXISTE_B(nc);
        Dimensiones dfn, des;
        if (store::EXISTE_B(esn) && dimensiones(esn, des) != 0) return store::ERRIRR("MCONU");
        if (!store::EXISTE_B(esn) || des.np < m.NE) {
            error({std::string(msj::kFaltaEsfuerzos), std::string(msj::kParaEstado) + entero11(caso)});
            return falla();
        }
        if (hay_cargas && dimensiones(fn, dfn) != 0) return store::ERRIRR("MCONU");
        Componentes x;
        x.caso = caso;
        x.M = dfn.nc + 2 * m.NE;
        int posicion = 0;
        if (store::CREA_C(en, "D", x.M, 4, 1, posicion) != 0 ||
            store::CREA_C(nn, "E", x.M, 2, 1, posicion) != 0)
            return store::ERRIRR("MCONU");
        x.en = store::vista<double>(en);
        x.nn = store::vista<std::int32_t>(nn);
        x.es = store::vista<const double>(esn);
        x.es_d1 = des.nf;
        x.es_d2 = des.nc;
        bool articuladas = false;
        if (MCONKH(x, igru, archivo, unidad, articuladas) == FinGrupos::fallo) return falla();
        if (!articuladas) {
            if (store::BORRA(nn) != 0 || store::BORRA(en) != 0) store::ERRIRR("MCONU");
            return;
        }
        if (hay_cargas) {
            const auto etiquetas = store::vista<const std::int32_t>(nc);
            if (!filas_cargas(x, store::vista<const double>(fn), dfn.nf, etiquetas,
                              std::min<int>(dfn.nc, static_cast<int>(etiquetas.size()))))
                return falla();
        }
        ordena(x);
    }
}

}  // namespace analysis
