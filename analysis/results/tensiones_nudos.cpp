// analysis/results/tensiones_nudos.cpp: the stresses of plane elements averaged at the nodes: MTENU (the
// cases), MTTNKH (the groups of one case), EPTDEN (the elements of one plane group), then the derived rows.
// Called by ESTE at the end of the stress pass; calls the point steps of tensiones.cpp, the element query
// and the message routines. Store: reads NUDI, IGRU, IEnn, TEnn; creates TNnn (deletes it when the model
// has no plane group). Blocks: EstadoModelo (NU, NUMAX, NE, NGE, NECS); ParamsIsolineas (isoline weights);
// IESTADO through ERRIRR.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "analysis/elementos_planos.h"
#include "analysis/results/esfuerzos_interno.h"
#include "analysis/results/resultados.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

namespace {

constexpr std::string_view kError = " ** ERROR ** En tensiones en nudos";

// The running sums of one case: W(i) weights and At(i) tributary A t / 4 per internal node.
struct Sumas {
    std::vector<double> W, At;
    int subclase = 1;  // sub-kind of the last plane group processed
};

void error_nudos(std::initializer_list<std::string> lineas) {
    linea_errores(kError);
    for (const std::string& l : lineas) linea_errores(l);
}

// A real answer of the element query, the previous value kept when it fails; false when it failed.
bool consulta(int e, std::string_view orden, double& valor) {
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto{};
    const std::int32_t antes = store::estado_general.IESTADO;
    const bool bien =
        model::Inf_elems(e, orden, entero, real, texto) == 0 && store::estado_general.IESTADO == antes;
    store::estado_general.IESTADO = antes;
    if (bien) valor = real[0];
    return bien;
}

// The weight w of element e's stresses and the increment s of the weight sums.
struct Peso {
    double w = 1.0, s = 1.0;
};
Peso peso_elemento(int e) {
    ParamsIsolineas& iso = params_isolineas;
    if (iso.ISOACTIVA == 0) return {};
    const int ne = model::estado_modelo.NE;
    double f = 1.0;  // the element's modulus factor: the mean of its four factors
    if (std::ssize(iso.FACNODISO) >= 4LL * ne) {
        f = 0.0;
        for (int k = 1; k <= 4; ++k) f += factor_nodal(iso.FACNODISO, ne, e, k);
        f /= 4.0;
    }
    const bool vivo = f > iso.FACEMIN;
    const std::string_view modo = store::recorta(iso.PROMREF.vista());
    if (modo == "M") return {1.0, 1.0};
    if (modo == "MS") return {vivo ? 1.0 : 0.0, vivo ? 1.0 : 0.0};
    if (modo == "MP") return {f, f};
    if (modo == "MPS") return {vivo ? f : 0.0, vivo ? f : 0.0};
    if (modo == "MVP") return {f, 1.0};
    if (modo == "MVPS") return {vivo ? f : 0.0, vivo ? 1.0 : 0.0};
    return {0.0, 0.0};
}

// EPTDEN = EPTD: tensiones En Nudos: adds the node columns of the group's elements to TNnn and the sums.
void EPTDEN(std::span<double> tn, std::span<const double> te, int P, std::span<const std::int32_t> ie,
            int filas_ie, int primero, int ultimo, int nudos, Sumas& sumas) {
    const auto& modelo = model::estado_modelo;
    const auto nudi = store::vista<const std::int32_t>(model::kNudi);
    double A = 0.0, t = 0.0;
    for (int e = primero; e <= ultimo; ++e) {
        static_cast<void>(consulta(e, "AREA", A));
        static_cast<void>(consulta(e, "ESPB", t));
        const Peso p = peso_elemento(e);
        std::array<int, 8> vistos{};
        for (int j = 1; j <= nudos; ++j) {
            const std::int32_t etiqueta = ie[static_cast<std::size_t>((j - 1) * filas_ie + e - primero)];
            if (etiqueta < 1 || etiqueta > std::min<std::int64_t>(modelo.NUMAX, std::ssize(nudi))) continue;
            const std::int32_t i = nudi[static_cast<std::size_t>(etiqueta - 1)];
            if (i <= 0 || i > modelo.NU) continue;
            if (std::find(vistos.begin(), vistos.begin() + (j - 1), i) != vistos.begin() + (j - 1)) continue;
            vistos[static_cast<std::size_t>(j - 1)] = i;
            const auto origen = te.subspan((static_cast<std::size_t>(e - 1) * static_cast<std::size_t>(P) +
                                            static_cast<std::size_t>(5 + j - 1)) *
                                               kFilasTension,
                                           3);
            for (std::size_t r = 0; r < 3; ++r)
                tn[static_cast<std::size_t>(i - 1) * kFilasTension + r] += p.w * origen[r];
            sumas.W[static_cast<std::size_t>(i - 1)] += p.s;
            sumas.At[static_cast<std::size_t>(i - 1)] += A * t * 0.25;
        }
    }
}

// MTTNKH = Modelo: Tensiones en Nudos por grupos (KH, one hipótesis): the group loop of one case.
// Returns: 0 done, 1 failed (errors file written), 2 a store failure (ERRIRR "MTTNKH" called); plano
//          counts the plane groups processed.
int MTTNKH(std::span<double> tn, const std::string& ten, Sumas& sumas, int& plano) {
    const auto& modelo = model::estado_modelo;
    Dimensiones dte;
    if (dimensiones(ten, dte) != 0) {
        store::ERRIRR("MTTNKH");
        return 2;
    }
    const auto te = store::vista<const double>(ten);
    const auto igru = store::vista<const std::int32_t>(model::kIgru);
    VERIFICA(std::ssize(igru) >= 4LL * modelo.NGE, "IGRU holds a column per group");
    int primero = 1;
    for (int g = 1; g <= modelo.NGE; ++g) {
        const auto palabra = [&](int w) { return igru[static_cast<std::size_t>(4 * (g - 1) + w - 1)]; };
        const std::int32_t clase = palabra(1), n = palabra(2), subclase = palabra(3), k = palabra(4);
        if (n < 1 || n > modelo.NE || primero + n - 1 > modelo.NE) {
            error_nudos({"    La informacion de grupos",
                         "    contiene un numero de elementos fuera de rango (" + entero11(n) + ")",
                         "    Para el grupo " + entero11(g)});
            return 1;
        }
        std::string ie;
        Dimensiones die;
        if (nombre_grupo(kBaseElementos, g, ie) != 0) {
            store::ERRIRR("MTTNKH");
            return 2;
        }
        if (!store::EXISTE_B(ie) || dimensiones(ie, die) != 0 || die.nf < n || die.nc < k) {
            error_nudos({"    Falta informacion de elementos", "    (Para el grupo " + entero11(g) + ")"});
            return 1;
        }
        if (clase == 3) {
            VERIFICA(dte.nf == kFilasTension && dte.nc >= k + 5 && dte.np >= modelo.NE,
                     "TEnn holds the nodes");
            EPTDEN(tn, te, dte.nc, store::vista<const std::int32_t>(ie), die.nf, primero, primero + n - 1, k,
                   sumas);
            sumas.subclase = subclase;
            ++plano;
        } else if (clase != 1 && clase != 2) {
            error_nudos({"    La informacion de grupos",
                         "    contiene un identificador desconocido (" + entero11(clase) + ")",
                         "    Para el grupo " + entero11(g)});
            return 1;
        }
        primero += n;
    }
    return 0;
}

// The averages of a case and the rows derived from them.
void termina_caso(std::span<double> tn, const Sumas& sumas) {
    const auto& modelo = model::estado_modelo;
    const double facemin = params_isolineas.FACEMIN;
    for (int i = 1; i <= modelo.NU; ++i) {
        const double W = sumas.W[static_cast<std::size_t>(i - 1)];
        if (W == 0.0) continue;
        for (std::size_t r = 0; r < 3; ++r)
            tn[static_cast<std::size_t>(i - 1) * kFilasTension + r] /= std::max(W, facemin);
    }
    double nu = 0.0, E = 0.0;
    if (!consulta(-1, "Nu  ", nu) || !consulta(-1, "E   ", E)) {
        store::ERRIRR("EPTDEN");
        return;
    }
    for (int i = 1; i <= modelo.NU; ++i) {
        if (sumas.W[static_cast<std::size_t>(i - 1)] == 0.0) continue;
        const auto v = tn.subspan(static_cast<std::size_t>(i - 1) * kFilasTension, kFilasTension);
        v[9] = deriva_filas_tension(sumas.subclase, nu, E, v) * sumas.At[static_cast<std::size_t>(i - 1)];
    }
}

}  // namespace

// MTENU = Modelo: TENsiones en Nudos: TNnn (10 x NU) of every simple case, the mean over the plane elements
// at each node of their node-column stresses (rows 1 to 3), with rows 4 to 10 derived as at an element point.
//   ok [in,out] 0 when the step failed    iavis [in] 0: a failure ends in ERRIRR "MTENU"
// Store:   reads NUDI, IGRU, IEnn, TEnn; creates TNnn (deleted again when no plane group exists).
// Blocks:  ParamsIsolineas: during an isoline run the elements are weighted by the averaging mode and
// FACEMIN. Notes:   each element counts once per node (a repeated node of a degenerate element once); labels
// outside
//          1..NUMAX or without node are skipped; rows 6 and 10 use nu and E of material 1 and the sub-kind of
//          the last plane group.
void MTENU(int& ok, int iavis) {
    const auto& modelo = model::estado_modelo;
    const auto falla = [&] {
        ok = 0;
        if (iavis == 0) store::ERRIRR("MTENU");
    };
    if (!store::EXISTE_B(model::kNudi)) {
        error_nudos({"    Falta informacion de " + store::rellena("numeracion de nudos", 23)});
        return falla();
    }
    if (!store::EXISTE_B(model::kIgru)) {
        error_nudos({"    Falta informacion de " + store::rellena("grupos de elementos", 23)});
        return falla();
    }
    Sumas sumas;
    bool algun_plano = false;
    for (int caso = 1; caso <= modelo.NECS; ++caso) {
        const std::string ten = nombre_caso(kBaseTensiones, caso),
                          tnn = nombre_caso(kBaseTensionesNudos, caso);
        if (ten.empty() || tnn.empty()) return store::ERRIRR("MTENU");
        if (!store::EXISTE_B(ten)) {
            error_nudos({"    Falta informacion de esfuerzos en los elementos",
                         "    (Para el estado " + entero11(caso) + ")"});
            return falla();
        }
        int posicion = 0;
        if (store::CREA_C(tnn, "D", kFilasTension, std::max(modelo.NU, 1), 1, posicion) != 0)
            return store::ERRIRR("MTENU");
        sumas.W.assign(static_cast<std::size_t>(std::max(modelo.NU, 0)), 0.0);
        sumas.At.assign(sumas.W.size(), 0.0);
        int plano = 0;
        const int st = MTTNKH(store::vista<double>(tnn), ten, sumas, plano);
        if (st == 1) return falla();
        if (plano == 0 && !algun_plano) {
            if (store::BORRA(tnn) != 0) store::ERRIRR("MTENU");
            return;
        }
        algun_plano = algun_plano || plano != 0;
        if (st == 0) termina_caso(store::vista<double>(tnn), sumas);
    }
}

}  // namespace analysis
