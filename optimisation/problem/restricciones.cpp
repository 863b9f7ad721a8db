// optimisation/problem/restricciones.cpp: the objective and the restrictions of a finite-element design
// problem: MDIAO creates their arrays, reads ">FUNCION OBJETIVO" (efuno, objetivo.cpp) and the ten
// restriction sections in their fixed order (LecRestric: stress, global and local buckling, slenderness in
// restricciones_tension.cpp; displacement, global stability, constructive in restricciones_nodos.cpp;
// stress ratio, resizing, design scaling in restricciones_heuristicas.cpp), stores the counts and the total
// of restriction slots and writes the summary to the listing. Called by the loading of a finite-element
// design problem with the prefix "Pontrek " current; calls the section readers, the model queries, the
// keyword blocks, the store and the message routines.
// Store (under "Pontrek "): the arrays of the folder header's "Objective and restrictions" list; ICPD and
// ICON (1), (2). Blocks: reads Ficheros, LectorLineas; IESTADO 1 on failure.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "model/cargas.h"
#include "model/consultas.h"
#include "optimisation/problem/internal.h"
#include "optimisation/problem/restricciones_interno.h"

namespace problema {

using namespace restricciones_interno;

namespace {

// LecRestric = LECtura de RESTRICciones: the ten restriction sections in their fixed order, from the
// current line (which ended the objective section). 1 on failure (IESTADO 1, the later sections unread).
int LecRestric(Restricciones& r, Lector& lc) {
    input::LectorLineas& ll = input::lector_lineas;
    const std::int32_t sinasig = ll.SINASIG;
    ll.SINASIG = 1;
    const int resultado = seccion_tension(r, lc) != 0 || seccion_pandeo(r, lc, true) != 0 ||
                                  seccion_pandeo(r, lc, false) != 0 || seccion_esbeltez(r, lc) != 0 ||
                                  seccion_desplazamiento(r, lc) != 0 || seccion_estabilidad(r, lc) != 0 ||
                                  seccion_constructiva(r, lc) != 0 || seccion_stress_ratio(r, lc) != 0 ||
                                  seccion_redimensionado(r, lc) != 0 || seccion_escalado(r, lc) != 0
                              ? 1
                              : 0;
    ll.SINASIG = sinasig;
    return resultado;
}

// ---------------------------------------------------------------------------------------------------
// MDIAO: the store side

// Slots the evaluation takes (one per value it computes), kind by kind.
std::int32_t marcados(const std::vector<std::int32_t>& v) {
    return static_cast<std::int32_t>(std::ranges::count(v, 1));
}
std::int32_t huecos(const Restricciones& r) {
    const std::int32_t tension = r.rt.empty() ? 0
                                 : r.lred     ? r.npg * marcados(r.estc_rtp)
                                              : static_cast<std::int32_t>(r.rt.size());
    const std::int32_t esbeltez =
        r.re.empty() ? 0 : (r.lrede ? r.npg : static_cast<std::int32_t>(r.re.size())) * marcados(r.estc_re);
    const std::int32_t estabilidad = r.nreg > 0 ? marcados(r.estc_reg) : 0;
    return tension + static_cast<std::int32_t>(r.rpg.size() + r.rpl.size() + r.rd.size()) + esbeltez +
           estabilidad + r.nrm;
}

// Writes rows into a column-major integer array of `filas` rows (the first ncol columns).
template <std::size_t N>
void escribe_filas(std::string_view nombre, int filas, const std::vector<std::array<std::int32_t, N>>& v) {
    const auto a = store::vista<std::int32_t>(nombre);
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = 0; j < N; ++j) a[i + j * static_cast<std::size_t>(filas)] = v[i][j];
}
int escribe_casos(std::string_view nombre, const std::vector<std::int32_t>& v) {
    return store::ESCMDE_A(nombre, v);
}

// A list's array shrunk to its rows, or deleted with its reduced-set table when empty.
int ajusta_lista(const store::Nombre& lista_n, const store::Nombre* reducida, int cap, std::size_t n,
                 bool agrupada) {
    if (n < 1) return store::BORRA(lista_n) | (reducida ? store::BORRA(*reducida) : 0);
    int r = static_cast<int>(n) < cap ? store::REDUCE(lista_n, cap - static_cast<int>(n), 0, 0) : 0;
    if (reducida && !agrupada) r |= store::BORRA(*reducida);
    return r;
}

}  // namespace

// MDIAO = Modelo de DIseño: Analisis/Optimizacion: the objective and restriction data.
// Store:   creates the arrays of the folder header's list (full size), then shrinks or deletes them;
//          NREST; ICPD(1), ICON(1) = NREST, ICPD(2), ICON(2) = 0; PRPD(3) = NREST when it holds
//          kTodasRestricciones (NMAXRO not given); reads IRDC. May move arrays.
// Blocks:  IESTADO 1 on failure (arrays left at full size after a reader's failure) and after a number of
//          the list "RESTRICCIONES A CONSIDERAR" outside 1..NREST, refused at the list's line.
// Notes:   NREST counts the slots the evaluation fills: the rows of each list, but under grouping one per
//          property set and marked case (stress, slenderness), slenderness rows once per marked case, and
//          one per marked global-stability case. A shape design adds one restriction, the last: the
//          validity of its mesh (NRM = 1).
void MDIAO() {
    auto falla_mdiao = [] { store::ERRIRR("MDIAO"); };
    Restricciones r;
    std::int32_t n = 0;
    double x = 0.0;
    store::Texto<4> w;
    for (const auto& [orden, destino] : {std::pair{"NE  ", &r.ne},
                                         {"NU  ", &r.nu},
                                         {"NGDL", &r.ngdl},
                                         {"NR  ", &r.nr},
                                         {"NPG ", &r.npg},
                                         {"NHC ", &r.nhc}}) {
        if (model::inf_pc_a(0, orden, n, x, w) != 0) return falla_mdiao();
        *destino = n;
    }
    r.caprd = std::max(1, std::min(200, r.nhc * r.nu * r.ngdl - r.nr));
    const int ne = std::max(r.ne, 1), nhc = std::max(r.nhc, 1), npg = std::max(r.npg, 1);
    struct A {
        const store::Nombre nombre;
        std::string_view tipo;
        int nf, nc;
    };
    const std::vector<A> arrays{{kTipoObjetivo, "A4", 1, 1},
                                {kBaseCoste, "A4", npg, 1},
                                {kFactorCoste, "R", npg, 1},
                                {kCosteHormigon, "R", npg, 5},
                                {kNumRT, "E", 1, 1},
                                {kListaRT, "E", std::max(r.cap_rt(), 1), 6},
                                {kAgrupaRT, "L", 1, 1},
                                {kReducidaRT, "E", npg, nhc},
                                {kCasosRT, "E", nhc, 1},
                                {kNorma, "A8", 1, 1},
                                {kPandeo, "L", 1, 1},
                                {kAsce, "L", 1, 1},
                                {kTornillos, "L", 1, 1},
                                {kNumRPG, "E", 1, 1},
                                {kListaRPG, "E", std::max(r.cap_pg(), 1), 4},
                                {kAgrupaRPG, "L", 1, 1},
                                {kReducidaRPG, "E", npg, nhc},
                                {kPandeoGlobal, "A4", 1, 1},
                                {kCasosRPG, "E", nhc, 1},
                                {kHayPandeoGlobal, "L", 1, 1},
                                {kNumRE, "E", 1, 1},
                                {kListaRE, "E", ne, 3},
                                {kAgrupaRE, "L", 1, 1},
                                {kReducidaRE, "E", npg, nhc},
                                {kCasosRE, "E", nhc, 1},
                                {kNumRD, "E", 1, 1},
                                {kListaRD, "E", r.caprd, 3},
                                {kDesplazamientoAdmisible, "R", r.caprd, 2},
                                {kCasosRD, "E", nhc, 1},
                                {kNumRPL, "E", 1, 1},
                                {kListaRPL, "E", std::max(r.cap_pg(), 1), 4},
                                {kAgrupaRPL, "L", 1, 1},
                                {kReducidaRPL, "E", npg, nhc},
                                {kCasosRPL, "E", nhc, 1},
                                {kNumREG, "E", 1, 1},
                                {kCasosREG, "E", nhc, 1},
                                {kNumRM, "E", 1, 1},
                                {kPesoMontadorSi, "L", 1, 1},
                                {kPesoMontador, "D", 1, 1},
                                {kDireccionMontador, "D", 3, 1},
                                {kCasosPM, "E", nhc, 1},
                                {kCiclosSRInicio, "E", 1, 1},
                                {kViolacionSR, "D", 1, 1},
                                {kCiclosSRIteracion, "E", 1, 1},
                                {kExponenteTension, "D", 1, 1},
                                {kExponenteEsbeltez, "D", 1, 1},
                                {kExponenteDesplazamiento, "D", 1, 1},
                                {kExponenteEstabilidad, "D", 1, 1},
                                {kCasosSR, "E", nhc, 1},
                                {kSRDiscreto, "L", 1, 1},
                                {kCasosRedimensionado, "E", nhc, 1},
                                {kRedimensionado, "L", 1, 1},
                                {kEscalado, "L", 1, 1},
                                {kListaElementos, "E", std::max(ne, nhc), 1},
                                {kListaCasos, "E", std::max(ne, nhc), 1}};
    int p = 0;
    for (const A& a : arrays)
        if (store::CREA_C(a.nombre, a.tipo, a.nf, a.nc, 1, p) != 0) return falla_mdiao();
    for (auto* v : {&r.estc_rtp, &r.estc_rpg, &r.estc_rpl, &r.estc_re, &r.estc_rd, &r.estc_reg, &r.estc_pm,
                    &r.estc_sr, &r.estc_red})
        v->assign(static_cast<std::size_t>(r.nhc), 0);
    Objetivo o;
    Lector lc;
    lc.vigente = true;
    if (efuno(o, r.npg, lc) != 0 || LecRestric(r, lc) != 0) return;
    if (store::BORRA(kListaElementos) != 0 || store::BORRA(kListaCasos) != 0) return falla_mdiao();
    // Objective.
    if (store::ESCMDA(kTipoObjetivo, o.tipo.vista()) != 0) return falla_mdiao();
    if (o.tipo == "COST" || o.tipo == "COSC") {
        if (store::ESCMDA(kBaseCoste, std::span<const store::Texto<4>>(o.tcos)) != 0 ||
            store::ESCMDR_A(kFactorCoste, o.cost) != 0)
            return falla_mdiao();
    } else if (store::BORRA(kFactorCoste) != 0 || store::BORRA(kBaseCoste) != 0) {
        return falla_mdiao();
    }
    {
        const auto cosh = store::vista<float>(kCosteHormigon);
        for (std::size_t i = 0; i < o.cosh.size(); ++i)
            for (std::size_t j = 0; j < 5; ++j) cosh[i + j * o.cosh.size()] = o.cosh[i][j];
    }
    // The lists.
    escribe_filas(kListaRT, std::max(r.cap_rt(), 1), r.rt);
    escribe_filas(kListaRPG, std::max(r.cap_pg(), 1), r.rpg);
    escribe_filas(kListaRPL, std::max(r.cap_pg(), 1), r.rpl);
    escribe_filas(kListaRE, ne, r.re);
    escribe_filas(kListaRD, r.caprd, r.rd);
    {
        const auto dadm = store::vista<float>(kDesplazamientoAdmisible);
        for (std::size_t i = 0; i < r.dadm.size(); ++i) {
            dadm[i] = r.dadm[i][0];
            dadm[i + static_cast<std::size_t>(r.caprd)] = r.dadm[i][1];
        }
    }
    const auto cuenta = [](std::size_t v) { return static_cast<std::int32_t>(v); };
    if (escribe_casos(kCasosRT, r.estc_rtp) != 0 || escribe_casos(kCasosRPG, r.estc_rpg) != 0 ||
        escribe_casos(kCasosRPL, r.estc_rpl) != 0 || escribe_casos(kCasosRE, r.estc_re) != 0 ||
        escribe_casos(kCasosRD, r.estc_rd) != 0 || escribe_casos(kCasosREG, r.estc_reg) != 0 ||
        escribe_casos(kCasosPM, r.estc_pm) != 0 || escribe_casos(kCasosSR, r.estc_sr) != 0 ||
        escribe_casos(kCasosRedimensionado, r.estc_red) != 0 || store::ESCMDA(kNorma, r.norma.vista()) != 0 ||
        store::ESCMDL(kPesoMontadorSi, r.lpesom) != 0 || store::ESCMDD(kPesoMontador, r.pesom) != 0 ||
        store::ESCMDD_A(kDireccionMontador, r.dirpm) != 0 || store::ESCMDL(kSRDiscreto, r.srdisc) != 0 ||
        store::ESCMDL(kRedimensionado, r.redim) != 0 || store::ESCMDL(kEscalado, r.escal) != 0 ||
        store::ESCMDE(kNumRT, cuenta(r.rt.size())) != 0 || store::ESCMDL(kAgrupaRT, r.lred) != 0 ||
        ajusta_lista(kListaRT, &kReducidaRT, std::max(r.cap_rt(), 1), r.rt.size(), r.lred) != 0 ||
        store::ESCMDE(kNumRE, cuenta(r.re.size())) != 0 || store::ESCMDL(kAgrupaRE, r.lrede) != 0 ||
        ajusta_lista(kListaRE, &kReducidaRE, ne, r.re.size(), r.lrede) != 0 ||
        store::ESCMDE(kNumRD, cuenta(r.rd.size())) != 0 ||
        (r.rd.empty() ? store::BORRA(kDesplazamientoAdmisible)
         : static_cast<int>(r.rd.size()) < r.caprd
             ? store::REDUCE(kDesplazamientoAdmisible, r.caprd - static_cast<int>(r.rd.size()), 0, 0)
             : 0) != 0 ||
        ajusta_lista(kListaRD, nullptr, r.caprd, r.rd.size(), false) != 0 ||
        store::ESCMDL(kAsce, r.lasce) != 0 || store::ESCMDL(kHayPandeoGlobal, r.lpand_g) != 0 ||
        store::ESCMDE(kNumRPG, cuenta(r.rpg.size())) != 0 || store::ESCMDL(kAgrupaRPG, r.lredpg) != 0 ||
        ajusta_lista(kListaRPG, nullptr, std::max(r.cap_pg(), 1), r.rpg.size(), true) != 0 ||
        store::ESCMDE(kNumRPL, cuenta(r.rpl.size())) != 0 || store::ESCMDL(kAgrupaRPL, r.lredpl) != 0 ||
        ajusta_lista(kListaRPL, nullptr, std::max(r.cap_pg(), 1), r.rpl.size(), true) != 0 ||
        store::ESCMDE(kNumREG, r.nreg) != 0)
        return falla_mdiao();
    // A shape design restricts the validity of its mesh: a design whose mesh folds cannot be analysed.
    r.nrm = diseno_forma() ? 1 : 0;
    if (store::ESCMDE(kNumRM, r.nrm) != 0) return falla_mdiao();
    const std::int32_t nrest = huecos(r);
    for (const std::string& l :
         {std::string(), std::string(), std::string(), std::string(" Resumen de Restricciones de diseño"),
          raya('=', 34), " Numero total de restricciones      " + fileio::edita_i(nrest, 5),
          "    Norma:                          " + std::string(r.norma.vista()),
          "    de tension                      " + fileio::edita_i(cuenta(r.rt.size()), 5),
          "    de pandeo global de elementos   " + fileio::edita_i(cuenta(r.rpg.size()), 5),
          "    de pandeo local de elementos    " + fileio::edita_i(cuenta(r.rpl.size()), 5),
          "    de esbeltez de elementos        " + fileio::edita_i(cuenta(r.re.size()), 5),
          "    de desplazamiento               " + fileio::edita_i(cuenta(r.rd.size()), 5),
          "    de estabilidad global           " + fileio::edita_i(r.nreg, 5)})
        lista(l);
    if (r.nrm > 0) lista("    de validez de la malla          " + fileio::edita_i(r.nrm, 5));
    if (store::CREA_C(kNumRestricciones, "E", 1, 1, 1, p) != 0 ||
        store::ESCMDE(kNumRestricciones, nrest) != 0 || !store::EXISTE_B(design::kContadoresDiseno) ||
        !store::EXISTE_B(design::kControlOptimizador))
        return falla_mdiao();
    for (const store::Nombre* c : {&design::kContadoresDiseno, &design::kControlOptimizador}) {
        const auto v = store::vista<std::int32_t>(*c);
        v[0] = nrest;
        v[1] = 0;
    }
    // The list of restrictions to consider, read before they were counted.
    if (const int r = comprueba_restricciones_considerar(nrest); r != 0)
        return r == 1 ? falla_mdiao() : void();
    // A reduction block that does not bound the restrictions passed passes them all.
    if (store::EXISTE_B(kParametrosReduccion)) {
        double& nmaxro = store::vista<double>(kParametrosReduccion)[2];
        if (nmaxro == kTodasRestricciones) nmaxro = nrest;
    }
    if (store::ESCMDE(kCiclosSRInicio, r.nitsr0) != 0 || store::ESCMDE(kCiclosSRIteracion, r.nitsr1) != 0 ||
        store::ESCMDD(kViolacionSR, r.maxvsr) != 0 || store::ESCMDD(kExponenteTension, r.exprt) != 0 ||
        store::ESCMDD(kExponenteEsbeltez, r.expre) != 0 ||
        store::ESCMDD(kExponenteDesplazamiento, r.exprd) != 0 ||
        store::ESCMDD(kExponenteEstabilidad, r.expr_eg) != 0)
        return falla_mdiao();
}

}  // namespace problema
