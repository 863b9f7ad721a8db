// analysis/results/fuerzas_nudos.cpp: the nodal forces and reactions of the simple load cases: MFUNU (checks,
// file or store mode, the case loop, the point loads and the self-weight correction), MFUNKH (the element end
// forces of one case, group by group) and the block walk that the nodal force components share.
// Called by the analysis driver (step 9) and the non-linear increments; calls the store, the file manager,
// the element and load queries of the model and the message routines.
// Store: reads NUDI, NECU, IGRU, ESnn, DEnn, NCnn, FNnn, ML, ST, RIG and IERI; creates FUnn and REnn.
// Blocks: EstadoModelo (NU, NUMAX, NE, NGE, NECS, NEQ, NR, NGDL, NBLOX; writes NDIM); IESTADO.
#include "analysis/results/fuerzas_nudos.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/results/esfuerzos_interno.h"
#include "analysis/results/fuerzas_nudos_interno.h"
#include "analysis/results/resultados.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "store/estado_vigilado.h"
#include "store/store.h"

namespace analysis {

namespace msj = mensaje_fuerzas;

int prepara_bloques_nudos(int clase, int nudos, bool archivo, int unidad, int nblox, BloquesNudos& b) {
    b = {};
    b.clase = clase;
    b.archivo = archivo;
    b.unidad = unidad;
    b.nblox = std::max(nblox, 1);
    b.forma = forma_bloque(clase, nudos);
    b.p = b.b = b.nblox;
    const auto B = static_cast<std::size_t>(b.nblox);
    if (archivo) {
        b.ndofe = b.forma.ndofe;
        b.filas_datos = clase == 3 ? b.forma.nrig : b.forma.filas8;
        b.ml_archivo.assign(static_cast<std::size_t>(b.ndofe) * B, 0);
        if (clase != 3) b.salto.assign(static_cast<std::size_t>(b.forma.nrig + b.forma.filas7) * B, 0.0);
        b.datos_archivo.assign(static_cast<std::size_t>(b.filas_datos) * B, 0.0);
        b.ml = b.ml_archivo;
        b.datos = b.datos_archivo;
        return 0;
    }
    const std::string_view datos = clase == 3 ? kRig.vista() : kSt.vista();
    Dimensiones dml, dd;
    if (!store::EXISTE_B(kMl) || !store::EXISTE_B(datos) || dimensiones(kMl, dml) != 0 ||
        dimensiones(datos, dd) != 0)
        return 1;
    b.ndofe = dml.nf;
    b.filas_datos = clase == 2 ? dd.nf * dd.nc : dd.nf;
    const int necesarias = clase == 3 ? b.forma.nrig : b.forma.filas8;
    b.ml = store::vista<const std::int32_t>(kMl);
    b.datos = store::vista<const double>(datos);
    const auto ne = static_cast<std::int64_t>(model::estado_modelo.NE);
    if (b.ndofe < b.forma.ndofe || b.filas_datos < necesarias || std::ssize(b.ml) < ne * b.ndofe ||
        std::ssize(b.datos) < ne * b.filas_datos)
        return 1;
    return 0;
}

int siguiente_ranura(BloquesNudos& b) {
    if (++b.p <= b.b) return 0;
    b.p = 1;
    if (!b.archivo) return 0;
    std::array<std::int32_t, 4> cabecera{};
    const int ios =
        b.clase == 3
            ? fileio::lee_sin_formato(b.unidad, {std::as_writable_bytes(std::span(cabecera)),
                                                 std::as_writable_bytes(std::span(b.ml_archivo)),
                                                 std::as_writable_bytes(std::span(b.datos_archivo))})
            : fileio::lee_sin_formato(b.unidad, {std::as_writable_bytes(std::span(cabecera)),
                                                 std::as_writable_bytes(std::span(b.ml_archivo)),
                                                 std::as_writable_bytes(std::span(b.salto)),
                                                 std::as_writable_bytes(std::span(b.datos_archivo))});
    if (ios != 0) return ios;
    if (cabecera[0] < 1 || cabecera[0] > b.nblox || cabecera[2] != b.forma.ndofe ||
        cabecera[3] != b.forma.nrig)
        return fileio::kErrRegistroMalo;
    b.b = cabecera[0];
    return 0;
}

namespace {

// Adds v at location code q (see the header's conventions); q = 0 adds nothing.
void suma(const CasoFuerzas& c, std::int32_t q, double v) {
    const int neq = model::estado_modelo.NEQ;
    if (q > 0) {
        assert(q <= neq);
        c.fu[static_cast<std::size_t>(q - 1)] += v;
    } else if (q < 0) {
        const auto r = static_cast<std::size_t>(-q);
        assert(r <= c.re.size() && neq + r <= c.fu.size());
        c.re[r - 1] += v;
        c.fu[static_cast<std::size_t>(neq) + r - 1] += v;
    }
}

// ESnn(i, j, e).
double es(const CasoFuerzas& c, int i, int j, int e) {
    return c.es[static_cast<std::size_t>(e - 1) * static_cast<std::size_t>(c.es_d1 * c.es_d2) +
                static_cast<std::size_t>((j - 1) * c.es_d1 + i - 1)];
}

void error(std::initializer_list<std::string> lineas) {
    linea_errores(msj::kError);
    for (const std::string& l : lineas) linea_errores(l);
}

// BNAEF = BNAE: Fuerzas: the end forces -N ST of pin-jointed bar e (slot in hand) at its six codes.
// Returns: true done; false a location code 0 (reported, ERRIRR "BNAEF"): the rest of the group is skipped.
bool BNAEF(const CasoFuerzas& c, const BloquesNudos& b, int e) {
    const int nc = std::min(model::estado_modelo.NGDL, 3);
    const double N = es(c, 1, 1, e);
    const auto ml = b.ml_ranura();
    const auto st = b.datos_ranura();
    for (int k = 1; k <= nc; ++k)
        for (int l = 1; l <= 2; ++l) {
            const auto i = static_cast<std::size_t>(k + nc * (l - 1) - 1);
            if (ml[i] == 0) {
                registro_errores({msj::kErrorCorto});
                registro_errores({msj::kEcuacionNoValida});
                registro_errores({" Elemento ", static_cast<std::int32_t>(e), " gdl= ",
                                  static_cast<std::int32_t>(k), " ext=", static_cast<std::int32_t>(l)});
                std::string codigos =
                    fileio::texto_libre({" ndac=", static_cast<std::int32_t>(b.ndofe),
                                         " nblox=", static_cast<std::int32_t>(b.nblox), " ml="});
                for (const std::int32_t q : b.ml) codigos += " " + std::to_string(q);
                linea_errores(codigos);
                store::ERRIRR("BNAEF");
                return false;
            }
            suma(c, ml[i], -N * st[i]);
        }
    return true;
}

// The twelve local end forces of rigid-jointed bar e turned to global axes (R^T by triplets) at its codes.
void barra_rigida(const CasoFuerzas& c, const BloquesNudos& b, int e) {
    const auto ml = b.ml_ranura();
    const auto R = b.datos_ranura();  // R(k, i) at (i - 1) 3 + k - 1
    for (int t = 0; t < 4; ++t)
        for (int i = 1; i <= 3; ++i) {
            double g = 0.0;
            for (int k = 1; k <= 3; ++k)
                g += es(c, 3 * t + k, 1, e) * R[static_cast<std::size_t>((i - 1) * 3 + k - 1)];
            suma(c, ml[static_cast<std::size_t>(3 * t + i - 1)], g);
        }
}

// K u of the plane element in hand at its codes (K packed by rows, upper triangle).
void elemento_plano(const CasoFuerzas& c, const BloquesNudos& b, std::span<const double> de) {
    const auto ml = b.ml_ranura();
    const auto K = b.datos_ranura();
    const int n = b.forma.ndofe;
    std::array<double, 24> u{};
    for (int j = 0; j < n; ++j) {
        const std::int32_t q = ml[static_cast<std::size_t>(j)];
        u[static_cast<std::size_t>(j)] = q > 0 ? de[static_cast<std::size_t>(q - 1)] : 0.0;
    }
    for (int i = 1; i <= n; ++i) {
        double f = 0.0;
        for (int j = 1; j <= n; ++j)
            f += K[static_cast<std::size_t>(posicion_empaquetada(i, j, n) - 1)] *
                 u[static_cast<std::size_t>(j - 1)];
        suma(c, ml[static_cast<std::size_t>(i - 1)], f);
    }
}

}  // namespace

// MFUNKH = Modelo: FUerzas en Nudos en Kada Hipótesis: the element end forces of one case.
//   c [in] the case: IGRU, ESnn with its first two dimensions, FUnn and REnn (added to), the mode
// Store:   reads DEnn of the case for plane groups, and ML, ST, RIG without the file.
// Blocks:  EstadoModelo (NE, NGE, NEQ, NGDL, NBLOX).
// Returns: 0 done (also after a location code 0 of a pin-jointed bar: the rest of that group skipped);
//          1 failed: ESnn missing for a bar group, the element arrays missing without the file, an unknown
//          kind, a read failure of IERI (errors file), DEnn missing for a plane group (message box).
// Notes:   in file mode the records are read in order; the caller rewinds IERI before each case.
int MFUNKH(const CasoFuerzas& c) {
    const auto& m = model::estado_modelo;
    int primero = 1;
    for (int g = 1; g <= m.NGE; ++g) {
        const auto palabra = [&](int w) { return c.igru[static_cast<std::size_t>(4 * (g - 1) + w - 1)]; };
        const std::int32_t clase = palabra(1), n = palabra(2), nudos = palabra(4);
        const int ultimo = primero + n - 1;
        VERIFICA(n >= 0 && ultimo <= m.NE, "the element counts of IGRU add up to at most NE");
        if (clase < 1 || clase > 3) {
            error({std::string(msj::kGrupos), std::string(msj::kIdentificador) + entero11(clase) + ")",
                   std::string(msj::kParaGrupo) + entero11(g)});
            return 1;
        }
        const bool sin_esfuerzos = c.es.empty() || (clase == 2 && c.es_d1 < 12) ||
                                   std::ssize(c.es) < std::int64_t{c.es_d1} * c.es_d2 * m.NE;
        if (clase != 3 && sin_esfuerzos) {
            error({std::string(msj::kFaltaEsfuerzos), std::string(msj::kParaEstado) + entero11(c.caso)});
            return 1;
        }
        std::span<const double> de;
        if (clase == 3) {
            const std::string nombre = nombre_caso(kBaseDesplazamientos, c.caso);
            if (nombre.empty() || !store::EXISTE_B(nombre)) {
                auto& l = store::texto_mensajes.lineas;
                l[1] = msj::kEnFuerzas;
                l[2] = msj::kFaltaDesplazamientos;
                l[3] = std::string(msj::kParaEstadoCarga) + fileio::edita_i(c.caso, 4);
                store::AVISOSL("ATENCION", store::texto_mensajes.TEXMEN(), 50, 3);
                return 1;
            }
            de = store::vista<const double>(nombre);
        }
        BloquesNudos b;
        if (prepara_bloques_nudos(clase, nudos, c.archivo, c.unidad, m.NBLOX, b) != 0) {
            error({std::string(msj::kFaltaMatrices)});
            return 1;
        }
        bool sigue = true;
        for (int e = primero; e <= ultimo; ++e) {
            const int bloque = b.b;
            if (const int ios = siguiente_ranura(b); ios != 0) {
                error({std::string(msj::kFalloIeri) + " (unidad=" + entero11(c.unidad) +
                           ", iostat=" + entero11(ios) + ")",
                       std::string(msj::kParaElementos) + entero11(e) + " a " + entero11(e + bloque - 1)});
                return 1;
            }
            if (!sigue) continue;
            if (clase == 1) {
                sigue = BNAEF(c, b, e);
            } else if (clase == 2) {
                barra_rigida(c, b, e);
            } else {
                VERIFICA(std::ssize(de) >= m.NEQ, "DEnn holds NEQ displacements");
                elemento_plano(c, b, de);
            }
        }
        primero = ultimo + 1;
    }
    return 0;
}

namespace {

// The message box of a missing array of MFUNU: kError and the line given, ATENCION; IESTADO 1.
void falta_caja(std::string_view linea) {
    auto& l = store::texto_mensajes.lineas;
    l[1] = msj::kError;
    l[2] = linea;
    store::AVISOSL("ATENCION", store::texto_mensajes.TEXMEN(), 60, 2);
    store::estado_general.IESTADO = 1;
}

// The internal node of a node label; 0 (with the errors-file lines) when the label names no node.
int nudo_cargado(std::int32_t etiqueta, int caso) {
    const auto nudi = store::vista<const std::int32_t>(model::kNudi);
    const int n =
        etiqueta >= 1 && etiqueta <= std::min<std::int64_t>(model::estado_modelo.NUMAX, std::ssize(nudi))
            ? nudi[static_cast<std::size_t>(etiqueta - 1)]
            : 0;
    if (n >= 1 && n <= model::estado_modelo.NU) return n;
    error({std::string(msj::kFueraDeRango) + entero11(etiqueta) + ")",
           std::string(msj::kParaEstadoCargas) + entero11(caso)});
    return 0;
}

// NECU(n, j).
std::int32_t codigo(std::span<const std::int32_t> necu, int n, int j) {
    return necu[static_cast<std::size_t>((j - 1) * model::estado_modelo.NU + n - 1)];
}

// The point loads of the case taken off the reactions. 0 done, 1 a label that names no node (reported).
int cargas_puntuales(const CasoFuerzas& c) {
    const auto& m = model::estado_modelo;
    const std::string fn = nombre_caso(model::kBaseCargasNudos, c.caso),
                      nc = nombre_caso(model::kBaseNudosCargados, c.caso);
    if (fn.empty() || nc.empty() || !store::EXISTE_B(fn) || !store::EXISTE_B(nc)) return 0;
    Dimensiones d;
    if (dimensiones(fn, d) != 0) return 0;
    const auto F = store::vista<const double>(fn);
    const auto etiquetas = store::vista<const std::int32_t>(nc);
    const auto necu = store::vista<const std::int32_t>(model::kNecu);
    const int filas = std::min(d.nf, m.NGDL);
    for (int j = 1; j <= d.nc && j <= std::ssize(etiquetas); ++j) {
        const int n = nudo_cargado(etiquetas[static_cast<std::size_t>(j - 1)], c.caso);
        if (n == 0) return 1;
        for (int k = 1; k <= filas; ++k) {
            const double v = F[static_cast<std::size_t>((j - 1) * d.nf + k - 1)];
            const std::int32_t q = codigo(necu, n, k);
            if (v != 0.0 && q < 0) suma(c, q, -v);
        }
    }
    return 0;
}

// An answer of the element query; false when it failed (the caller's IESTADO kept, raised by a failure).
bool consulta_elemento(int e, std::string_view orden, std::span<std::int32_t> entero, double& real) {
    std::array<double, 1> r{};
    std::array<store::Texto<4>, 1> t{};
    const bool bien = store::vigila_estado([&] { return model::Inf_elems(e, orden, entero, r, t); }) == 0;
    real = r[0];
    return bien;
}

// fucoppro = FUerzas: COrrección del PEso PROpio: L A rho g_j / 2 off each restrained translation at
// both ends of every element. 0 done (a failed query ends the correction: "En fucoppro"); 1 an element
// node that names no node (reported).
int fucoppro(const CasoFuerzas& c) {
    const auto& m = model::estado_modelo;
    std::array<std::int32_t, 1> entero{};
    std::array<double, 3> g{};
    std::array<store::Texto<4>, 1> texto{};
    std::int32_t fallo = 0;
    model::InfCargas(1, c.caso, 1, "VGRA", entero, g, texto, fallo);
    if (fallo != 0) {
        store::AVISOS("ATENCION_NoA", msj::kEnFucoppro);
        return 0;
    }
    if (std::max({std::abs(g[0]), std::abs(g[1]), std::abs(g[2])}) == 0.0) return 0;
    const int ndim = std::min(m.NDIM, 3);
    for (int e = 1; e <= m.NE; ++e) {
        std::array<std::int32_t, kMaxNudosElemento> nudos{};
        double nada = 0.0;
        if (!consulta_elemento(e, "NUDS", nudos, nada)) {
            store::AVISOS("ATENCION_NoA", msj::kEnFucoppro);
            return 0;
        }
        double peso = -1.0;  // L A rho, asked once per element
        for (int l = 0; l < 2; ++l) {
            const int n = nudo_cargado(nudos[static_cast<std::size_t>(l)], c.caso);
            if (n == 0) return 1;
            const auto necu = store::vista<const std::int32_t>(model::kNecu);
            for (int j = 1; j <= ndim; ++j) {
                const std::int32_t q = codigo(necu, n, j);
                if (q >= 0) continue;
                if (peso < 0.0) {
                    double L = 0.0, A = 0.0, rho = 0.0;
                    if (!consulta_elemento(e, "LONG", {}, L) || !consulta_elemento(e, "A   ", {}, A) ||
                        !consulta_elemento(e, "Rho ", {}, rho)) {
                        store::AVISOS("ATENCION_NoA", msj::kEnFucoppro);
                        return 0;
                    }
                    peso = L * A * rho;
                }
                suma(c, q, -peso * 0.5 * g[static_cast<std::size_t>(j - 1)]);
            }
        }
    }
    return 0;
}

// Closes IERI on every way out once opened.
struct CierraIeri {
    bool abierto;
    ~CierraIeri() {
        if (abierto) static_cast<void>(store::CIERRA(kArchivoMatrices));
    }
};

}  // namespace

// MFUNU = Modelo: FUerzas en NUdos: the nodal forces and reactions of every simple case.
//   exito [in,out] the driver's success word: 0 when the element end forces or the loads failed
//   iavis [in] the driver's report flag: not 0 a failure returns; 0 it ends in ERRIRR "MFUNU"
// Store:   reads NUDI, NECU, IGRU, ESnn, DEnn, NCnn, FNnn, the element data (IERI, or ML, ST, RIG);
//          creates FUnn (NEQ + NR) and REnn (max(NR, 1)) zero-filled (CREA_C).
// Blocks:  EstadoModelo (writes NDIM from inf_pc_a "NDIM"); IESTADO 1 for a missing array (message box,
//          exito unchanged); status-bar panel 6.
// Notes:   the self weight: L A rho g_j / 2 is taken off each restrained translation j at both ends of every
//          element, with the lengths, areas and densities of the element query; a failed query stops that
//          case's correction ("En fucoppro"). A node label that names no node is "Carga en nudo fuera de
//          rango", for point loads and element ends alike. The caller's prefix is current on return.
void MFUNU(int& exito, int& iavis) {
    store::EscBarraEstado(kPanelResultados, "TEXTO", msj::kEstado, 0);
    const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
    if (prefijo.estado() != 0) return store::ERRIRR("MFUNU");
    auto& m = model::estado_modelo;
    if (!store::EXISTE_B(model::kNudi)) return falta_caja(msj::kFaltaNumeracion);
    if (!store::EXISTE_B(model::kNecu)) return falta_caja(msj::kFaltaEcuaciones);
    if (!store::EXISTE_B(model::kIgru)) return falta_caja(msj::kFaltaGrupos);
    CasoFuerzas c;
    c.archivo = !en_almacen();
    if (c.archivo) {
        int existe = 0;
        if (store::EXISTF(kArchivoMatrices, existe) != 0) return store::ERRIRR("MFUNU");
        if (existe == 0) return falta_caja(msj::kFaltaIeri);
        if (store::ABRE(kArchivoMatrices, 'U', c.unidad) != 0) return store::ERRIRR("MFUNU");
    }
    CierraIeri cierre{c.archivo};
    std::int32_t ndim = 0;
    double real = 0.0;
    store::Texto<4> texto;
    if (model::inf_pc_a(1, "NDIM", ndim, real, texto) != 0) return store::ERRIRR("MFUNU");
    m.NDIM = ndim;
    const auto falla = [&] {
        exito = 0;
        if (iavis == 0) store::ERRIRR("MFUNU");
    };
    std::vector<std::int32_t> igru;
    {
        const auto v = store::vista<const std::int32_t>(model::kIgru);
        VERIFICA(std::ssize(v) >= 4LL * m.NGE, "IGRU holds a column per group");
        igru.assign(v.begin(), v.begin() + 4LL * m.NGE);
    }
    c.igru = igru;
    for (int caso = 1; caso <= m.NECS; ++caso) {
        c.caso = caso;
        if (c.archivo && fileio::rebobina(c.unidad) != 0) return store::ERRIRR("MFUNU");
        const std::string fu = nombre_caso(kBaseFuerzasNodales, caso),
                          re = nombre_caso(kBaseReacciones, caso), esn = nombre_caso(kBaseEsfuerzos, caso);
        if (fu.empty() || re.empty() || esn.empty()) return store::ERRIRR("MFUNU");
        int posicion = 0;
        if (store::CREA_C(fu, "D", m.NEQ + m.NR, 1, 1, posicion) != 0 ||
            store::CREA_C(re, "D", filas_reacciones(m.NR), 1, 1, posicion) != 0)
            return store::ERRIRR("MFUNU");
        c.es = {};
        c.es_d1 = c.es_d2 = 1;
        if (store::EXISTE_B(esn)) {
            Dimensiones d;
            if (dimensiones(esn, d) != 0) return store::ERRIRR("MFUNU");
            c.es = store::vista<const double>(esn);
            c.es_d1 = d.nf;
            c.es_d2 = d.nc;
        }
        c.fu = store::vista<double>(fu);
        c.re = store::vista<double>(re);
        if (MFUNKH(c) != 0 || cargas_puntuales(c) != 0) return falla();
        if (fucoppro(c) != 0) return falla();
    }
}

}  // namespace analysis
