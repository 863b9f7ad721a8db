// analysis/results/envolventes.cpp: the envelope load states: ENVOL and its four steps (displacements MendE,
// element forces MENES, stresses MENTE, nodal forces and reactions MENFU), the walk over an envelope's
// list of component states, and the criteria (ADEKH, ENEKH, ATEKH, AFUKH over aplica_criterio).
// Called by the analysis driver (step 14, after the combined states); calls the store, the file manager
// (storage switch on) and the message routines.
// Store: reads CRIT, NECU, NUDI, LEnn and the component states' DEnn, ESnn, TEnn, FUnn, REnn; deletes and
// creates those of the envelope states.
// Blocks: EstadoModelo (NECS, NECC, NECE, NEQ, NR, NU, NUMAX, NGDL, NE, plane flags); Configuracion.ALMFICH;
// Ficheros (IUERR, IUEVD); IESTADO; the message lines.
#include "analysis/results/envolventes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/results/esfuerzos_interno.h"
#include "analysis/results/fuerzas_nudos.h"
#include "analysis/results/resultados.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

namespace msj = mensaje_envolventes;

bool aplica_criterio(std::string_view criterio, bool primero, double x, double& y) {
    const double w = primero ? x : y;
    const auto es = [criterio](std::string_view palabra) { return store::iguales(criterio, palabra); };
    if (es("MAXI") || es("MAXP")) {
        y = std::max(w, x);
    } else if (es("MINI") || es("MINN")) {
        y = std::min(w, x);
    } else if (es("MAXA") || es("MINA")) {
        if (primero) y = x;
        if (es("MAXA") ? std::abs(x) > std::abs(y) : std::abs(x) < std::abs(y)) y = x;
    } else if (es("ABMA")) {
        y = std::max(std::abs(w), std::abs(x));
    } else if (es("ABMI")) {
        y = std::min(std::abs(w), std::abs(x));
    } else if (es("MINP")) {
        if (x > 0.0) y = w <= 0.0 ? x : std::min(w, x);
    } else if (es("MAXN")) {
        if (x < 0.0) y = w >= 0.0 ? x : std::max(w, x);
    } else {
        return false;
    }
    return true;
}

namespace {

// How an envelope state or a step ended.
enum class Fin {
    hecho,    // done
    fallo,    // failed, message written: ENVOL ends
    almacen,  // a store failure (ERRIRR written): the state in hand, or the step, ends
    parada,   // the state word asked to stop: the state in hand ends
};

void error(std::initializer_list<std::string> lineas) {
    linea_errores(msj::kError);
    for (const std::string& l : lineas) linea_errores(l);
}

// The missing-data message: "    Faltan datos (name)" and the step's text, on the same line or after.
void faltan_datos(std::string_view nombre, std::string_view durante, bool misma_linea) {
    const std::string faltan = std::string(msj::kFaltanDatos) + std::string(store::recorta(nombre)) + ")";
    if (misma_linea)
        error({faltan + std::string(durante)});
    else
        error({faltan, std::string(durante)});
}

// Whether an array is there: in the store, or (storage switch on) in its job file, then brought into the
// store (traido). Returns 0 found, 1 missing, 2 a store or file failure.
int halla(std::string_view nombre, bool& traido) {
    traido = false;
    if (store::EXISTE_B(nombre)) return 0;
    if (store::configuracion.ALMFICH == 0) return 1;
    int existe = 0;
    if (store::EXISTF(nombre, existe) != 0) return 2;
    if (existe == 0) return 1;
    int posicion = 0;
    if (store::COPIAM(nombre, posicion) != 0) return 2;
    traido = true;
    return 0;
}
int halla(std::string_view nombre) {
    bool traido = false;
    return halla(nombre, traido);
}

// CRIT(e, c) of the envelope; blanks beyond its columns.
struct Criterios {
    std::vector<store::Texto<4>> crit;
    int filas = 0;
    [[nodiscard]] std::string_view de(int e, int c) const {
        const auto i = static_cast<std::size_t>((c - 1) * filas + e - 1);
        return c >= 1 && i < crit.size() ? crit[i].vista() : std::string_view{};
    }
};
// Copies CRIT (found) into c; false when its size cannot be read.
bool lee_criterios(Criterios& c) {
    Dimensiones d;
    if (dimensiones(model::kCrit, d) != 0) return false;
    const auto v = store::vista<const store::Texto<4>>(model::kCrit);
    c.crit.assign(v.begin(), v.end());
    c.filas = d.nf;
    return true;
}

// The message of a bad criterion word met by ADEKH, ENEKH or AFUKH: shown, IESTADO 1.
void criterio_incorrecto(int c, int e, std::string_view palabra, std::string_view rutina) {
    store::texto_mensajes.lineas[1] = fileio::texto_libre(
        {msj::kCriterio, static_cast<std::int32_t>(c), msj::kDelEstado, static_cast<std::int32_t>(e),
         msj::kIncorrecto, store::rellena(palabra, 4), ")"});
    store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 80, 1);
    store::estado_general.IESTADO = 1;
    store::AVISOS("ATENCION_NoA", rutina);
}

// The component states of envelope state F applied in list order, with the first-state flag.
// aplica(j, primero) gives how component state j went.
Fin recorre_lista(std::string_view lista, const std::function<Fin(int j, bool primero)>& aplica) {
    std::vector<std::int32_t> le;
    {
        const auto v = store::vista<const std::int32_t>(lista);
        le.assign(v.begin(), v.end());
    }
    if (le.empty()) return Fin::hecho;
    const auto& m = model::estado_modelo;
    bool primero = true;
    std::size_t K = 0;
    for (int j = 1; j <= m.NECS + m.NECC; ++j) {
        if (le[K] != j) continue;
        if (const Fin f = aplica(j, primero); f != Fin::hecho) return f;
        primero = false;
        if (K + 1 < le.size()) ++K;
    }
    return Fin::hecho;
}

// Deletes an array when it exists and creates it anew (doubles); false when the store refused.
bool recrea(const std::string& nombre, int nf, int nc = 1, int np = 1) {
    int posicion = 0;
    return !nombre.empty() && !(store::EXISTE_B(nombre) && store::BORRA(nombre) != 0) &&
           store::CREA(nombre, "D", nf, nc, np, posicion) == 0;
}

// Finds the list of envelope state F; Fin::hecho found, fallo missing (message), almacen (ERRIRR paso).
Fin lista_de(int F, std::string& lista, bool& traida, std::string_view durante, bool misma_linea,
             std::string_view paso) {
    lista = nombre_caso(model::kBaseEnvolvente, F);
    const int h = lista.empty() ? 2 : halla(lista, traida);
    if (h == 1) {
        faltan_datos(lista, durante, misma_linea);
        return Fin::fallo;
    }
    if (h == 2) {
        store::ERRIRR(paso);
        return Fin::almacen;
    }
    return Fin::hecho;
}

// The views of NECU and NUDI and the walk over the degrees of freedom of every node: visita(k, q).
bool recorre_grados(const std::function<bool(int k, std::int32_t q)>& visita) {
    const auto& m = model::estado_modelo;
    const auto necu = store::vista<const std::int32_t>(model::kNecu);
    const auto nudi = store::vista<const std::int32_t>(model::kNudi);
    VERIFICA(std::ssize(necu) >= std::int64_t{m.NU} * m.NGDL, "NECU holds NGDL codes per node");
    const int numax = std::min<int>(m.NUMAX, static_cast<int>(nudi.size()));
    for (int i = 1; i <= numax; ++i) {
        const int n = nudi[static_cast<std::size_t>(i - 1)];
        if (n < 1 || n > m.NU) continue;
        for (int k = 1; k <= m.NGDL; ++k)
            if (!visita(k, necu[static_cast<std::size_t>((k - 1) * m.NU + n - 1)])) return false;
    }
    return true;
}

// ADEKH = Aplica DEsplazamientos en Kada Hipótesis: the criteria of envelope e on the free degrees of
// freedom of one component state. 0 done, 1 a bad criterion word (shown).
int ADEKH(const Criterios& crit, int e, std::span<double> env, std::span<const double> comp, bool primero) {
    const bool bien = recorre_grados([&](int k, std::int32_t q) {
        if (q <= 0) return true;
        const auto i = static_cast<std::size_t>(q - 1);
        if (aplica_criterio(crit.de(e, k), primero, comp[i], env[i])) return true;
        criterio_incorrecto(k, e, crit.de(e, k), msj::kEnAdekh);
        return false;
    });
    return bien ? 0 : 1;
}

// AFUKH = Aplica FUerzas en nudos en Kada Hipótesis: the criteria on the nodal forces and, at restrained
// degrees of freedom, on the reactions. 0 done, 1 a bad criterion word (shown).
int AFUKH(const Criterios& crit, int e, std::span<double> fu, std::span<const double> fu_c,
          std::span<double> re, std::span<const double> re_c, bool primero) {
    const int neq = model::estado_modelo.NEQ;
    const bool bien = recorre_grados([&](int k, std::int32_t q) {
        const std::string_view c = crit.de(e, k);
        bool valida = true;
        if (q > 0) {
            const auto i = static_cast<std::size_t>(q - 1);
            valida = aplica_criterio(c, primero, fu_c[i], fu[i]);
        } else if (q < 0) {
            const auto r = static_cast<std::size_t>(-q - 1), i = static_cast<std::size_t>(neq) + r;
            valida =
                aplica_criterio(c, primero, fu_c[i], fu[i]) && aplica_criterio(c, primero, re_c[r], re[r]);
        }
        if (!valida) criterio_incorrecto(k, e, c, msj::kEnAfukh);
        return valida;
    });
    return bien ? 0 : 1;
}

// ENEKH / ATEKH: the criteria CRIT(e, c) on every value (c, p, element) of a 3-D array of d1 x d2 values
// per element. 0 done; 1 a bad word (ENEKH shows it; ATEKH writes it to the errors file).
int criterios_3d(const Criterios& crit, int e, std::span<double> env, std::span<const double> comp,
                 const Dimensiones& d, bool primero, bool tensiones) {
    for (int el = 1; el <= d.np; ++el)
        for (int p = 1; p <= d.nc; ++p)
            for (int c = 1; c <= d.nf; ++c) {
                const auto i = static_cast<std::size_t>(((el - 1) * d.nc + p - 1) * d.nf + c - 1);
                if (aplica_criterio(crit.de(e, c), primero, comp[i], env[i])) continue;
                if (tensiones) {
                    error({std::string(msj::kCriterioErrores) + entero11(c) + std::string(msj::kDelEstado) +
                           entero11(e) + std::string(msj::kIncorrecto) + store::rellena(crit.de(e, c), 4) +
                           ")"});
                } else {
                    criterio_incorrecto(c, e, crit.de(e, c), msj::kEnEnekh);
                }
                return 1;
            }
    return 0;
}

// The envelope state number F of envelope e.
int estado_envolvente(int e) {
    const auto& m = model::estado_modelo;
    return m.NECS + m.NECC + e;
}

// Finds CRIT, NECU and NUDI (the missing-data message naming the first one missing); copies CRIT.
Fin datos_nodales(Criterios& crit, std::string_view durante, bool misma_linea, std::string_view paso) {
    for (const std::string_view nombre : {model::kCrit.vista(), model::kNecu.vista(), model::kNudi.vista()}) {
        const int h = halla(nombre);
        if (h == 1) {
            faltan_datos(nombre, durante, misma_linea);
            return Fin::fallo;
        }
        if (h == 2) {
            store::ERRIRR(paso);
            return Fin::almacen;
        }
    }
    if (!lee_criterios(crit)) {
        store::ERRIRR(paso);
        return Fin::almacen;
    }
    return Fin::hecho;
}

// MendE = Modelo: ENvolventes De dEsplazamientos: the displacement envelopes. 0 done, 1 failed.
int MendE() {
    const auto& m = model::estado_modelo;
    constexpr std::string_view paso = "MendE ";
    Criterios crit;
    if (const Fin f = datos_nodales(crit, msj::kDuranteDesplazamientos, true, paso); f != Fin::hecho)
        return f == Fin::fallo ? 1 : 0;
    for (int e = 1; e <= m.NECE; ++e) {
        const int F = estado_envolvente(e);
        const std::string de = nombre_caso(kBaseDesplazamientos, F);
        if (!recrea(de, m.NEQ)) {
            store::ERRIRR(paso);
            return 0;
        }
        std::string lista;
        bool traida = false;
        if (const Fin f = lista_de(F, lista, traida, msj::kDuranteDesplazamientos, true, paso);
            f != Fin::hecho)
            return f == Fin::fallo ? 1 : 0;
        const Fin f = recorre_lista(lista, [&](int j, bool primero) {
            const std::string dj = nombre_caso(kBaseDesplazamientos, j);
            if (dj.empty()) {
                store::ERRIRR("MEDEKH");
                return Fin::almacen;
            }
            if (!store::EXISTE_B(dj)) {
                error({std::string(msj::kFaltaDesplazamientos), std::string(msj::kParaEstado) + entero11(j),
                       ""});
                return Fin::fallo;
            }
            const auto comp = store::vista<const double>(dj);
            if (std::ssize(comp) < m.NEQ) {
                store::ERRIRR("MEDEKH");
                return Fin::almacen;
            }
            if (ADEKH(crit, e, store::vista<double>(de), comp, primero) != 0) return Fin::fallo;
            return store::estado_general.IESTADO != 0 ? Fin::parada : Fin::hecho;
        });
        if (f == Fin::fallo) return 1;
        if (store::configuracion.ALMFICH != 0) {
            int existe = 0;
            if ((traida && store::BORRA(lista) != 0) || store::EXISTF(de, existe) != 0 ||
                (existe != 0 && store::BORRAF(de) != 0) || store::GUARDA(de, 'F') != 0) {
                store::ERRIRR(paso);
                return 0;
            }
        }
    }
    return 0;
}

// The element-force (MENES) or stress (MENTE) envelopes. 0 done, 1 failed.
int envolventes_3d(bool tensiones) {
    const auto& m = model::estado_modelo;
    const std::string_view paso = tensiones ? "MENTE " : "MENES ",
                           por_estado = tensiones ? "METEKH" : "MENEKH";
    const std::string_view base = tensiones ? kBaseTensiones : kBaseEsfuerzos;
    const std::string primero_de = nombre_caso(base, 1);
    bool traido = false;
    const int h = primero_de.empty() ? 2 : halla(primero_de, traido);
    if (h == 1) {
        linea_errores(msj::kAtencion);
        linea_errores(msj::kSinEsfuerzos);
        return 0;
    }
    Dimensiones d;
    if (h == 2 || dimensiones(primero_de, d) != 0 || (traido && store::BORRA(primero_de) != 0)) {
        store::ERRIRR(paso);
        return 0;
    }
    const bool misma_linea = !tensiones;
    Criterios crit;
    if (const int hc = halla(model::kCrit); hc != 0 || !lee_criterios(crit)) {
        if (hc == 1) {
            faltan_datos(model::kCrit, msj::kDuranteEsfuerzos, misma_linea);
            return 1;
        }
        store::ERRIRR(paso);
        return 0;
    }
    for (int e = 1; e <= m.NECE; ++e) {
        const int F = estado_envolvente(e);
        std::string lista;
        bool traida = false;
        if (const Fin f = lista_de(F, lista, traida, msj::kDuranteEsfuerzos, misma_linea, paso);
            f != Fin::hecho)
            return f == Fin::fallo ? 1 : 0;
        const std::string env = nombre_caso(base, F);
        if (!recrea(env, d.nf, d.nc, d.np)) {
            store::ERRIRR(paso);
            return 0;
        }
        const Fin f = recorre_lista(lista, [&](int j, bool primero) {
            const std::string comp = nombre_caso(base, j);
            bool traido_j = false;
            const int hj = comp.empty() ? 2 : halla(comp, traido_j);
            if (hj == 1) {
                error({std::string(tensiones ? msj::kFaltaTensiones : msj::kFaltaEsfuerzos),
                       std::string(msj::kParaEstadoCargas) + entero11(j)});
                return Fin::fallo;
            }
            Dimensiones dj;
            if (hj == 2 || dimensiones(comp, dj) != 0 || dj.nf != d.nf || dj.nc != d.nc || dj.np != d.np) {
                store::ERRIRR(por_estado);
                return Fin::almacen;
            }
            if (criterios_3d(crit, e, store::vista<double>(env), store::vista<const double>(comp), d, primero,
                             tensiones) != 0)
                return Fin::fallo;
            if (tensiones && traido_j && store::BORRA(comp) != 0) {
                store::ERRIRR(por_estado);
                return Fin::almacen;
            }
            return Fin::hecho;
        });
        if (f == Fin::fallo) return 1;
    }
    return 0;
}

// MENFU = Modelo: ENvolventes de FUerzas en nudos: the nodal-force and reaction envelopes. 0 done, 1 failed.
int MENFU() {
    const auto& m = model::estado_modelo;
    constexpr std::string_view paso = "MENFU ";
    Criterios crit;
    if (const Fin f = datos_nodales(crit, msj::kDuranteFuerzas, true, paso); f != Fin::hecho)
        return f == Fin::fallo ? 1 : 0;
    for (int e = 1; e <= m.NECE; ++e) {
        const int F = estado_envolvente(e);
        const std::string fu = nombre_caso(kBaseFuerzasNodales, F), re = nombre_caso(kBaseReacciones, F);
        if (!recrea(fu, m.NEQ + m.NR) || !recrea(re, filas_reacciones(m.NR))) {
            store::ERRIRR(paso);
            return 0;
        }
        std::string lista;
        bool traida = false;
        if (const Fin f = lista_de(F, lista, traida, msj::kDuranteFuerzas, true, paso); f != Fin::hecho)
            return f == Fin::fallo ? 1 : 0;
        const Fin f = recorre_lista(lista, [&](int j, bool primero) {
            const std::string fj = nombre_caso(kBaseFuerzasNodales, j), rj = nombre_caso(kBaseReacciones, j);
            for (const std::string& nombre : {fj, rj}) {
                const int h = nombre.empty() ? 2 : halla(nombre);
                if (h == 1) {
                    faltan_datos(nombre, msj::kDuranteFuerzas, true);
                    return Fin::fallo;
                }
                if (h == 2) {
                    store::ERRIRR("MEFUKH");
                    return Fin::almacen;
                }
            }
            const auto fu_c = store::vista<const double>(fj);
            const auto re_c = store::vista<const double>(rj);
            const auto fu_e = store::vista<double>(fu);
            const auto re_e = store::vista<double>(re);
            if (fu_c.size() < fu_e.size() || re_c.size() < re_e.size()) {
                store::ERRIRR("MEFUKH");
                return Fin::almacen;
            }
            return AFUKH(crit, e, fu_e, fu_c, re_e, re_c, primero) != 0 ? Fin::fallo : Fin::hecho;
        });
        if (f == Fin::fallo) return 1;
    }
    return 0;
}

}  // namespace

int MENES() { return envolventes_3d(false); }

// ENVOL = ENVOLventes: the envelope load states.
//   iavis [in] the driver's report flag: not 0 "No existen estados envolventes" goes to the evolution file
//         when there are none and a failed step just ends ENVOL; 0 a failed step ends in ERRIRR "ENVOL"
// Store:   DEnn, ESnn, TEnn (plane models), FUnn and REnn of the envelope states NECS + NECC + 1 ..
//          NECS + NECC + NECE, deleted and created anew; reads CRIT, NECU, NUDI, LEnn and the component
//          states' arrays (storage switch on: brought from job files when not in the store; the envelope
//          DEnn is then written to its job file).
// Blocks:  EstadoModelo; Configuracion.ALMFICH; Ficheros.IUEVD; IESTADO (a non-zero state word ends each
//          displacement envelope after its first component state); status-bar panel 6.
// Notes:   the steps in order: displacements (only when NEQ > 0), element forces, stresses (only with plane
//          elements), nodal forces and reactions; after success the evolution file notes that the nodal
//          force components get no envelopes. The caller's prefix is current on return.
void ENVOL(int& iavis) {
    const auto& m = model::estado_modelo;
    if (m.NECE <= 0) {
        if (iavis != 0 && store::ficheros.IUEVD > 0)
            static_cast<void>(fileio::escribe_registro(store::ficheros.IUEVD, msj::kNoExisten));
        return;
    }
    store::EscBarraEstado(kPanelResultados, "TEXTO", msj::kEstado, 0);
    const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
    if (prefijo.estado() != 0) return store::ERRIRR("ENVOL");
    const bool planos = m.HAYEPTP != 0 || m.HAYEPDP != 0;
    const bool fallo =
        (m.NEQ > 0 && MendE() != 0) || MENES() != 0 || (planos && envolventes_3d(true) != 0) || MENFU() != 0;
    if (fallo) {
        if (iavis == 0) store::ERRIRR("ENVOL");
        return;
    }
    if (store::ficheros.IUEVD > 0)
        static_cast<void>(fileio::escribe_libre(store::ficheros.IUEVD, {msj::kNoImplementada}));
}

}  // namespace analysis
