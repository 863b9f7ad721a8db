// analysis/results/informacion.cpp: the conversions of an analysis run to the program's side: the equation
// numbers by node label and the gravity vectors of all cases (MCIA_KVPK, right after the numbering), and
// the element forces and stresses of all cases into the shared ESF and TEN (MCIR_KVPK, at the end of the
// road, after the stress laws and after each non-linear step).
// Called by the analysis driver and the non-linear analysis; calls the store, the model query inf_pc_a,
// the stress-law hooks and the message routines. Store: reads the engine's NUDI, NECU, IGRU, VGRA, ESnn,
// TEnn; writes the program's NECU and VGRA and the shared ESF and TEN. Blocks: EstadoModelo; IESTADO.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "analysis/results/esfuerzos_interno.h"
#include "analysis/results/resultados.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

GanchosResultados ganchos_resultados;

namespace {

constexpr std::string_view kEnMcia = "En conversión inf. análisis KV->PK (MCIA_KVPK)";
constexpr std::string_view kEnMcir = "En conversión inf. Esf-Tens KV->PK (MCIR_KVPK)";
constexpr std::string_view kEnMcirCaso = "En MCIR_MKH";

void falla(std::string_view texto) {
    store::AVISOS("SEGUIR", texto);
    store::estado_general.IESTADO = 1;
}

int numero_casos() {
    const auto& m = model::estado_modelo;
    return m.NECS + m.NECC + m.NECE;
}

// The shared table of this name: the existing one of this shape, else a new zero-filled one.
int prepara_tabla(std::string_view nombre, int nf, int nc, int np) {
    Dimensiones d;
    if (store::EXISTE_B(nombre) && dimensiones(nombre, d) == 0 && d.nf == nf && d.nc == nc && d.np == np)
        return 0;
    int posicion = 0;
    return store::CREA_C(nombre, "D", nf, nc, np, posicion);
}

int pregunta(std::string_view orden) {
    std::int32_t entero = 0;
    double real = 0.0;
    store::Texto<4> texto;
    return model::inf_pc_a(0, orden, entero, real, texto) == 0 ? entero : 0;
}

// One case of the results conversion; 0 done, 1 failed (shown).
int convierte_caso(int m, int nmes, int nmte, int primera_clase, const std::vector<bool>& plano) {
    const auto& modelo = model::estado_modelo;
    const int ne = modelo.NE, ncas = numero_casos();
    const std::string esn = nombre_caso(kBaseEsfuerzos, m), ten = nombre_caso(kBaseTensiones, m);
    if (esn.empty() || ten.empty()) return 1;
    const bool hay_es = store::EXISTE_B(esn), hay_te = store::EXISTE_B(ten);
    if (!hay_es && !hay_te) {
        auto& l = store::texto_mensajes.lineas;
        l[1] = "Faltan datos de KORV (esfuerzos y tensiones)";
        l[2] = "en el estado de carga " + fileio::texto_libre({static_cast<std::int32_t>(m)});
        l[3] = "para convertir a datos de PONTREK";
        store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 50, 3);
        return 1;
    }
    if (prefijo_compartido() != 0) return 1;
    const auto esf = store::vista<double>(kEsf);
    const auto tabla_ten = store::vista<double>(kTen);
    if (prefijo_motor() != 0) return 1;
    // ESF(e, k, m) and TEN(e, k, m), 1-based
    const auto ESF = [&](int e, int k) -> double& {
        return esf[(static_cast<std::size_t>(m - 1) * static_cast<std::size_t>(nmes) +
                    static_cast<std::size_t>(k - 1)) *
                       static_cast<std::size_t>(ne) +
                   static_cast<std::size_t>(e - 1)];
    };
    const auto TEN = [&](int e, int k) -> double& {
        return tabla_ten[(static_cast<std::size_t>(m - 1) * 2 * static_cast<std::size_t>(nmte) +
                          static_cast<std::size_t>(k - 1)) *
                             static_cast<std::size_t>(ne) +
                         static_cast<std::size_t>(e - 1)];
    };
    VERIFICA(
        std::ssize(esf) >= std::int64_t{ne} * nmes * ncas && std::ssize(tabla_ten) >= 2LL * ne * nmte * ncas,
        "ESF and TEN hold every case");
    if (hay_es) {
        Dimensiones d;
        if (dimensiones(esn, d) != 0) return 1;
        const auto es = store::vista<const double>(esn);
        const int bloque = d.nf * d.nc, n = std::min(nmes, bloque);
        for (int e = 1; e <= std::min(ne, d.np); ++e)
            for (int k = 1; k <= nmes; ++k)
                ESF(e, k) = k <= n ? es[static_cast<std::size_t>(e - 1) * static_cast<std::size_t>(bloque) +
                                        static_cast<std::size_t>(k - 1)]
                                   : 0.0;
    }
    if (hay_te) {
        Dimensiones d;
        if (dimensiones(ten, d) != 0) return 1;
        const auto te = store::vista<const double>(ten);
        const auto valor = [&](int k, int c, int e) {
            return te[(static_cast<std::size_t>(e - 1) * static_cast<std::size_t>(d.nc) +
                       static_cast<std::size_t>(c - 1)) *
                          static_cast<std::size_t>(d.nf) +
                      static_cast<std::size_t>(k - 1)];
        };
        if (primera_clase == 3) {
            if (d.nf >= 9)
                for (int e = 1; e <= std::min(ne, d.np); ++e)
                    if (plano[static_cast<std::size_t>(e - 1)])
                        for (int c = 1; c <= std::min({5, d.nc, nmes}); ++c) ESF(e, c) = valor(9, c, e);
        } else if (primera_clase >= 0 && primera_clase < 3) {
            const auto& g = ganchos_resultados;
            const bool leyes = g.hay_leyes_tensiones && g.ExtremosTensionLey && g.hay_leyes_tensiones();
            for (int e = 1; e <= std::min(ne, d.np); ++e)
                for (int k = 1; k <= nmte; ++k) {
                    double i = 0.0, j = 0.0;
                    if (leyes)
                        g.ExtremosTensionLey(e, m, k, i, j);
                    else if (k <= d.nf && d.nc >= 2) {
                        i = valor(k, 1, e);
                        j = valor(k, 2, e);
                    }
                    TEN(e, k) = i;
                    TEN(e, nmte + k) = j;
                }
        }
    }
    return 0;
}

}  // namespace

// MCIA_KVPK = Modelo: Conversión de Información de Análisis KorV -> PonteK: the program's NECU(i, k) = the
// engine's NECU(NUDI(i), k) for the labels i = 1..NU, and VGRA over all cases (rows of combined and
// envelope cases 0).
// Store:   reads the engine's NUDI, NECU, IGRU, VGRA; creates the program's NECU (NU x NGDL x 1) and VGRA
//          (NCAS x NDIM x 1) zero-filled at every call.
// Blocks:  sets NDIM to 3; IESTADO 1 on failure ("En conversión inf. análisis KV->PK (MCIA_KVPK)").
// Notes:   a label without node (NUDI 0 or beyond NUMAX) keeps a zero row. The caller's prefix is kept.
void MCIA_KVPK() {
    const store::PrefijoPrestado guardado;
    if (guardado.estado() != 0 || prefijo_motor() != 0) return falla(kEnMcia);
    if (!store::EXISTE_B(model::kNudi)) {
        auto& l = store::texto_mensajes.lineas;
        l[1] = "** ERROR **. Faltan datos de KORV, para convertir a datos de PONTREK";
        l[2] = "   Falta: NUDI, NECU y/o VGRA";
        store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 80, 2);
        return falla(kEnMcia);
    }
    int posicion = 0;
    if (store::BUSCA(model::kNudi, posicion) != 0 || store::BUSCA(model::kNecu, posicion) != 0 ||
        store::BUSCA(model::kIgru, posicion) != 0 || store::BUSCA(model::kVgra, posicion) != 0)
        return falla(kEnMcia);
    auto& modelo = model::estado_modelo;
    modelo.NDIM = 3;
    const int nu = modelo.NU, ngdl = modelo.NGDL, ndim = modelo.NDIM, ncas = numero_casos();
    Dimensiones dvgra, dnecu;
    if (dimensiones(model::kVgra, dvgra) != 0 || dimensiones(model::kNecu, dnecu) != 0) return falla(kEnMcia);
    if (prefijo_programa() != 0 ||
        store::CREA_C(model::kNecu, "E", std::max(nu, 1), ngdl, 1, posicion) != 0 ||
        store::CREA_C(model::kVgra, "D", std::max(ncas, 1), ndim, 1, posicion) != 0)
        return falla(kEnMcia);
    const auto necu = store::vista<std::int32_t>(model::kNecu);
    const auto vgra = store::vista<double>(model::kVgra);
    if (prefijo_motor() != 0) return falla(kEnMcia);
    const auto nudi = store::vista<const std::int32_t>(model::kNudi);
    const auto necu_motor = store::vista<const std::int32_t>(model::kNecu);
    const auto vgra_motor = store::vista<const double>(model::kVgra);
    VERIFICA(dnecu.nf >= nu && dnecu.nc >= ngdl, "the engine's NECU holds NU x NGDL");
    for (int k = 1; k <= ngdl; ++k)
        for (int i = 1; i <= std::min<std::int64_t>(nu, std::ssize(nudi)); ++i) {
            const std::int32_t fila = nudi[static_cast<std::size_t>(i - 1)];
            if (fila < 1 || fila > nu) continue;
            necu[static_cast<std::size_t>((k - 1) * nu + i - 1)] =
                necu_motor[static_cast<std::size_t>((k - 1) * dnecu.nf + fila - 1)];
        }
    const int necs = std::min(modelo.NECS, dvgra.nf);
    for (int c = 1; c <= std::min(ndim, dvgra.nc); ++c)
        for (int r = 1; r <= necs; ++r)
            vgra[static_cast<std::size_t>((c - 1) * std::max(ncas, 1) + r - 1)] =
                vgra_motor[static_cast<std::size_t>((c - 1) * dvgra.nf + r - 1)];
}

// MCIR_KVPK = Modelo: Conversión de Información de Resultados KorV -> PonteK: ESF(e, k, m) from the block of
// ESnn and, by the kind of the first group, TEN(e, k, m) (bars: TEnn's two end columns, or the stress laws'
// end values when they exist) or ESF(e, 1..5, m) = the von Mises row of TEnn (for the elements of plane
// groups, so that the forces of the bars of a mixed model stay).
// Store:   reads ESnn, TEnn, IGRU; creates ESF (NE x NMES x NCAS) and TEN (NE x 2 NMTE x NCAS) zero-filled
//          at the first conversion (or when their shape changed), then overwrites them case by case.
// Blocks:  status-bar panel 6; IESTADO 1 on failure ("En MCIR_MKH" in the case loop, else "En conversión
//          inf. Esf-Tens KV->PK (MCIR_KVPK)").
// Notes:   an element block or TEnn shorter than NMES or NMTE values gives zeros in the columns it lacks;
//          the cases before a failing case stay converted. The caller's prefix is kept.
void MCIR_KVPK() {
    store::EscBarraEstado(kPanelResultados, "TEXTO", estado_resultados::kConversion, 0);
    const store::PrefijoPrestado guardado;
    if (guardado.estado() != 0) return falla(kEnMcir);
    const auto& modelo = model::estado_modelo;
    const int ncas = numero_casos(), ne = modelo.NE;
    const int nmes = pregunta("NMES"), nmte = pregunta("NMTE");
    if (ne < 1 || ncas < 1 || nmes < 1 || nmte < 1) return;
    if (prefijo_compartido() != 0 || prepara_tabla(kEsf, ne, nmes, ncas) != 0 ||
        prepara_tabla(kTen, ne, 2 * nmte, ncas) != 0 || prefijo_motor() != 0)
        return falla(kEnMcir);
    int primera_clase = -1;
    std::vector<bool> plano(static_cast<std::size_t>(ne), false);  // the elements of plane groups
    if (store::EXISTE_B(model::kIgru) && modelo.NGE >= 1) {
        const auto igru = store::vista<const std::int32_t>(model::kIgru);
        primera_clase = igru[0];
        int e = 0;
        for (int g = 0; g < modelo.NGE && 4 * g + 3 < std::ssize(igru); ++g)
            for (int j = 0; j < igru[static_cast<std::size_t>(4 * g + 1)] && e < ne; ++j)
                plano[static_cast<std::size_t>(e++)] = igru[static_cast<std::size_t>(4 * g)] == 3;
    }
    for (int m = 1; m <= ncas; ++m)
        if (convierte_caso(m, nmes, nmte, primera_clase, plano) != 0) return falla(kEnMcirCaso);
}

}  // namespace analysis
