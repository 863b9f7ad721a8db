// listings/resultados.cpp: the results listing's driver KORVRE, the displacement table (MESDE, MESDEH)
// and the reactions and nodal-forces tables (MESFU, MESFUH, MERKH, MEFKH). Called by the frame's
// "Analizar" and results-listing commands and by the optimisation control; calls MEESTE and MCOFU.
// Blocks: reads EstadoModelo (NECS, NECC, NECE, NEQ, NR, NUMAX), ControlProblema (unit labels); clears the
// results switches of OpcionesListado; sets IESTADO on a missing displacement array.
// Store:   reads TIHC, NECU, NUDI, NEST, NUDS and the families DE, RE, FU (engine prefix); with ALMFICH on,
//          copies a DEnn missing from the store from its job file (it stays in the store).
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "analysis/no_lineal.h"
#include "listings/internal.h"
#include "listings/listings.h"
#include "model/cargas.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "store/bloques.h"
#include "store/mensajes.h"

namespace listings {

namespace {

constexpr std::string_view kParaElEstado = "   para el estado ";  // + case (I4)

// The arrays that a results table over the nodes reads; filled by tablas_nudos.
struct TablasNudos {
    std::span<const std::int32_t> necu, nudi;
    int nu = 0;
};

// Checks TIHC, NECU and NUDI in this order (warning texts[k] for the first missing: 2; ERRIRR(rutina): 1)
// and takes NECU and NUDI; 0 when all are found.
int tablas_nudos(const std::array<std::string_view, 3>& textos, std::string_view rutina, TablasNudos& t) {
    const std::array<std::string_view, 3> nombres = {model::kTihc, model::kNecu, model::kNudi};
    if (const int st = comprueba_tablas(nombres, textos, rutina); st != 0) return st;
    int nf = 0, nc = 0, np = 0;
    if (dimensiones(model::kNecu, nf, nc, np) != 0 || nc < model::estado_modelo.NGDL) {
        store::ERRIRR(rutina);
        return 1;
    }
    t.necu = store::vista<std::int32_t>(model::kNecu);
    t.nu = nf;
    t.nudi = store::vista<std::int32_t>(model::kNudi);
    return 0;
}

// Walks the selected labels of the model's nodes, one row each (`fila` says whether it wrote one); a page,
// with the table heading that `cabecera` writes, starts before the first row and whenever one is full.
void filas_de_nudos(const TablasNudos& t, Seleccion nudos, int longitud_pagina,
                    const std::function<void()>& cabecera, const std::function<bool(int j, int n)>& fila) {
    bool empezado = false;
    int lineas = 0;
    for (int j = 1; j <= model::estado_modelo.NUMAX; ++j) {
        const bool elegido = nudos.elegido(j);
        nudos.pasa(j);
        const int n = elegido ? nudo_interno(t.nudi, t.nu, j) : 0;
        if (n == 0) continue;
        if (!empezado || lineas >= longitud_pagina) {
            empezado = true;
            lineas = cabecera_pagina() + 8;
            cabecera();
        }
        if (fila(j, n)) ++lineas;
    }
}

// The unit line of a six-component heading: `inicio` blanks, then "(" label ")" groups `entre` apart.
Linea unidades(int inicio, std::span<const store::Texto<6>, 6> etiquetas, int ancho, int entre,
               bool enteras) {
    Linea l;
    l.x(inicio);
    for (std::size_t k = 0; k < etiquetas.size(); ++k) {
        if (k > 0) l.x(entre);
        l.t("(");
        if (enteras)
            l.a(etiquetas[k].vista(), 6);
        else
            l.u(etiquetas[k].vista(), ancho);
        l.t(")");
    }
    return l;
}

// The displacement table of one case over the selected labels.
void desplazamientos_caso(int caso, const TablasNudos& t, std::span<const double> de, Seleccion nudos) {
    const auto& u = store::control_problema.etiquetas.ETQ_DESP;
    const int neq = model::estado_modelo.NEQ;
    const auto cabecera = [&] {
        listado(titulo_resultados(caso));
        listado(Linea().x(22).t("D E S P L A Z A M I E N T O S (SCG)"));
        listado(Linea().x(1).guiones(78));
        listado(Linea().x(1).t("  Nudo").x(14).t("Traslaciones").x(27).t("Giros"));
        listado(Linea().x(13).t("DX").x(10).t("DY").x(10).t("DZ").x(10).t("GX").x(10).t("GY").x(10).t("GZ"));
        listado(unidades(11, u, 3, 7, false));
        listado(Linea().x(1).guiones(78));
    };
    filas_de_nudos(t, nudos, kLongitudPagina, cabecera, [&](int j, int n) {
        Linea l;
        l.x(1).i(j, 6);
        for (int d = 1; d <= 6; ++d) {
            const std::int32_t ieq = en(t.necu, t.nu, n, d);
            l.e(ieq >= 1 && ieq <= neq ? de[static_cast<std::size_t>(ieq - 1)] : 0.0, 12, 4);
        }
        listado(l);
        return true;
    });
}

// MESDE: the displacement table over the selected cases.
void MESDE(std::int32_t lisres) {
    TablasNudos t;
    if (tablas_nudos({"títulos de los estados de carga", "números de ecuaciones", "numeración de nudos"},
                     "MESDE", t) != 0)
        return;
    Seleccion casos, nudos;
    if (seleccion(kNest, lisres, casos) != 0) return store::ERRIRR("MESDE");
    if (seleccion(kNuds, lisres, nudos) != 0) return store::ERRIRR("MESDEH");
    const model::EstadoModelo& m = model::estado_modelo;
    for (int c = 1; c <= m.NECS + m.NECC + m.NECE; ++c) {
        const bool elegido = casos.elegido(c);
        casos.pasa(c);
        if (!elegido) continue;
        std::string nombre;
        if (nombre_familia(analysis::kBaseDesplazamientos, c, nombre) != 0) return store::ERRIRR("MESDEH");
        // With the storage switch on, the envelopes leave their displacements in job files only.
        const Hallazgo h = busca_o_archivo(nombre);
        if (h == Hallazgo::fallo || (h == Hallazgo::presente && a_memoria(nombre) != 0))
            return store::ERRIRR("MESDEH");
        if (h == Hallazgo::ausente) {
            store::TextoMensajes& tm = store::texto_mensajes;
            tm.blanquea();
            tm.lineas[1] = " ** ERROR ** en mEsDeH";
            tm.lineas[2] = "    Falta la información de desplazamientos";
            tm.lineas[3] = "    del estado de carga: " + std::string(store::recorta(Linea().i(c, 3).texto()));
            store::AVISOSL("ERROR", tm.TEXMEN(), 60, 3);
            store::estado_general.IESTADO = 1;
            return;
        }
        const auto de = store::vista<double>(nombre);
        if (std::ssize(de) < m.NEQ) return store::ERRIRR("MESDEH");
        desplazamientos_caso(c, t, de, nudos);
    }
}

// The heading of the reactions (reacciones) or nodal-forces table of one case.
void cabecera_fuerzas(int caso, bool reacciones) {
    const auto& u = store::control_problema.etiquetas.ETQ_FNUD;
    listado(titulo_resultados(caso));
    if (reacciones)
        listado(Linea().x(24).t("R E A C C I O N E S (SCG)"));
    else
        listado(Linea().x(20).t("F U E R Z A S   E N   N U D O S (SCG)"));
    listado(Linea().x(1).guiones(78));
    if (reacciones) {
        listado(Linea().x(1).t("  Nudo").x(15).t("Fuerzas").x(28).t("Momentos"));
        listado(Linea().x(13).t("FX").x(10).t("FY").x(10).t("FZ").x(10).t("MX").x(10).t("MY").x(10).t("MZ"));
    } else {
        listado(Linea().x(1).t("  Nudo").x(16).t("Fuerzas").x(28).t("Momentos"));
        listado(Linea().x(14).t("X").x(11).t("Y").x(11).t("Z").x(11).t("X").x(11).t("Y").x(11).t("Z"));
    }
    listado(unidades(11, u, 6, 4, true));
    listado(Linea().x(1).guiones(78));
}

// MEFKH, MERKH: the nodal forces or reactions of one case; rows of reactions only where one is not 0.
void fuerzas_caso(int caso, const TablasNudos& t, std::span<const double> v, bool reacciones, Seleccion nudos,
                  int longitud_pagina) {
    const int neq = model::estado_modelo.NEQ;
    const auto cabecera = [&] { cabecera_fuerzas(caso, reacciones); };
    filas_de_nudos(t, nudos, longitud_pagina, cabecera, [&](int j, int n) {
        std::array<double, 6> fila{};
        bool alguno = false;
        for (int d = 1; d <= 6; ++d) {
            const std::int32_t e = en(t.necu, t.nu, n, d);
            const std::int64_t k = reacciones ? (e < 0 ? -static_cast<std::int64_t>(e) : 0)
                                              : (e >= 1 ? e : static_cast<std::int64_t>(neq) - e);
            const double valor = k >= 1 && k <= std::ssize(v) ? v[static_cast<std::size_t>(k - 1)] : 0.0;
            fila[static_cast<std::size_t>(d - 1)] = valor;
            alguno = alguno || !(valor == 0.0);
        }
        if (reacciones && !alguno) return false;
        Linea l;
        l.x(1).i(j, 6);
        for (const double x : fila) l.e(x, 12, 4);
        listado(l);
        return true;
    });
}

}  // namespace

// MESFU = Modelo: Escribe FUerzas: the reactions ("REAC") or nodal forces ("FUER") of every selected case.
//   lisres          [in] whole-listing word: not 0 lists every case and node
//   longitud_pagina [in] lines of a page (60)
//   clase           [in] "REAC" or "FUER"; any other word writes no table (the checks still run)
// Store:   reads TIHC, NECU, NUDI, NEST, NUDS, REnn, FUnn (engine prefix).
// Notes:   a missing REnn/FUnn leaves its case out with a warning; store failures report ERRIRR naming
//          MESFU, MESFUH (node list), MERKH or MEFKH (the case's array).
void MESFU(std::int32_t lisres, int longitud_pagina, std::string_view clase) {
    TablasNudos t;
    if (tablas_nudos({"titulos de los estados de carga", "numeros de ecuaciones", "numeracion de nudos"},
                     "MESFU", t) != 0)
        return;
    Seleccion casos, nudos;
    if (seleccion(kNest, lisres, casos) != 0) return store::ERRIRR("MESFU");
    if (seleccion(kNuds, lisres, nudos) != 0) return store::ERRIRR("MESFUH");
    const bool reacciones = store::iguales(clase, "REAC");
    if (!reacciones && !store::iguales(clase, "FUER")) return;
    const std::string_view rutina = reacciones ? "MERKH" : "MEFKH";
    const model::EstadoModelo& m = model::estado_modelo;
    for (int c = 1; c <= m.NECS + m.NECC + m.NECE; ++c) {
        const bool elegido = casos.elegido(c);
        casos.pasa(c);
        if (!elegido) continue;
        std::string nombre;
        if (nombre_familia(reacciones ? kBaseReacciones : analysis::kBaseFuerzasNodales, c, nombre) != 0) {
            store::ERRIRR(rutina);
            continue;
        }
        const Hallazgo h = busca(nombre);
        if (h == Hallazgo::fallo) {
            store::ERRIRR(rutina);
            continue;
        }
        if (h == Hallazgo::ausente) {
            errores(reacciones ? " * ATENCION * Falta informacion de reacciones"
                               : " * ATENCION * Falta informacion de fuerzas en nudos");
            errores(Linea().t(kParaElEstado).i(c, 4).texto());
            continue;
        }
        fuerzas_caso(c, t, store::vista<double>(nombre), reacciones, nudos, longitud_pagina);
    }
}

// The outcome of a non-linear analysis, before its results: the method and its words, and what the factor
// reached means (the results are those of that factor).
void resumen_no_lineal() {
    const store::ParamsAnalisis& p = store::params_analisis;
    static_cast<void>(cabecera_pagina());
    listado(" A N Á L I S I S   N O   L I N E A L");
    listado(Linea().x(1).t(std::string(36, '=')));
    listado(Linea()
                .x(1)
                .t("Método METAN = ")
                .t(p.METAN.recortado())
                .t(", GD = ")
                .t(p.GD.recortado())
                .t(", GFA = ")
                .t(p.GFA.recortado())
                .t(", NINC =")
                .i(p.NINC, 5)
                .t(", NEC =")
                .i(p.NEC, 3));
    for (const std::string& l : analysis::lineas_factor(model::estado_no_lineal.fccrit))
        listado(Linea().x(1).t(l));
    listado(Linea().x(1).t(analysis::linea_cuentas()));
    for (const std::string& l : analysis::lineas_horquilla()) listado(Linea().x(1).t(l));
    listado("");
}

// KORVRE = KORV REsultados: the results listing: displacements, element forces, element stresses,
// reactions and nodal forces under LISRES or their own words, the force components under LISCOF.
// Store:   reads the results under "Korv90  " (the caller's prefix is current again at the end).
// Blocks:  reads EstadoModelo (NEQ); clears the seven results switches; IESTADO through the tables.
// Notes:   a failure inside one table ends that table; the listing goes on with the next. After a
//          non-linear analysis the tables follow its outcome (resumen_no_lineal).
void KORVRE() {
    const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
    if (prefijo.estado() != 0) return store::ERRIRR("KORVRE");
    OpcionesListado& o = opciones_listado;
    const std::int32_t lisres = o.LISRES;
    if (store::params_analisis.TIPAN == "NOLI" && (lisres != 0 || o.LISDES != 0 || o.LISESF != 0))
        resumen_no_lineal();
    if ((lisres != 0 || o.LISDES != 0) && model::estado_modelo.NEQ != 0) MESDE(lisres);
    if (lisres != 0 || o.LISESF != 0) MEESTE("ESFU", lisres, kLongitudPagina);
    if (lisres != 0 || o.LISTNS != 0) MEESTE("TENS", lisres, kLongitudPagina);
    if (lisres != 0 || o.LISREA != 0) MESFU(lisres, kLongitudPagina, "REAC");
    if (lisres != 0 || o.LISFUE != 0) MESFU(lisres, kLongitudPagina, "FUER");
    if (o.LISCOF != 0) MCOFU(lisres, kLongitudPagina);
    o.LISRES = o.LISDES = o.LISESF = o.LISTNS = o.LISREA = o.LISFUE = o.LISCOF = 0;
}

}  // namespace listings
