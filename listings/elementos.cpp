// listings/elementos.cpp: the element-group tables of the data listing: MEELEM checks the model arrays,
// EELEM walks the groups, MENNOD/ENNOD write a pin-jointed bar or plane-element group, MEBNRE/EBNRE a
// rigid-jointed bar group. Called by KorvEscDatos.
// Blocks: reads EstadoModelo (NGE, NU, NUMAX), ControlProblema (length label); IESTADO through ERRIRR.
// Store:   reads IGRU, COOR, NUDI and the families IEnn, CAnn, LNnn (engine prefix).
#include "model/elementos.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "listings/internal.h"
#include "listings/listings.h"
#include "model/consultas.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "store/bloques.h"
#include "store/mensajes.h"

namespace listings {

namespace {

constexpr std::string_view kFaltaGrupos = " * ATENCION * Falta informacion de grupos de elementos";
constexpr std::string_view kErrorEscritura = " ** ERROR ** en escritura de datos";
constexpr std::string_view kSinNumeracion =
    "    Existe informacion de coordenadas, pero no de numeracion de nudos";
constexpr std::string_view kFaltaElementos = " * ATENCION * Falta informacion de elementos del grupo";
constexpr std::string_view kFaltaElementosBnre = " * ATENCION * Falta informacion de los elementos del grupo";
constexpr std::string_view kFaltaAuxiliares =
    " * ATENCION * Falta informacion de coordenadas de los puntos auxiliares";
constexpr std::string_view kFaltaLiberaciones =
    " * ATENCION * Falta informacion de los codigos de liberacion";
constexpr std::string_view kDeLosElementos = "    de los elementos del grupo";
constexpr std::string_view kNudoAuxiliar =
    " * ATENCION * Nudo auxiliar no definido para el elemento";  // + e (I6)
constexpr std::string_view kTituloGrupo = " E L E M E N T O S   D E L   G R U P O ";

// The node data that EELEM hands to the group tables; coor and nudi are empty without coordinates.
struct Nudos {
    bool coordenadas = false;
    std::span<const double> coor;
    int nu = 0, ndim = 0;
    std::span<const std::int32_t> nudi;
};

// The length of a bar between two internal nodes.
double longitud(const Nudos& n, int a, int b) {
    double s = 0.0;
    for (int k = 1; k <= n.ndim; ++k) {
        const double d = en(n.coor, n.nu, b, k) - en(n.coor, n.nu, a, k);
        s += d * d;
    }
    return std::sqrt(s);
}

// Checks both ends of bar e (start first); on an undefined node writes the error and ERRIRR(rutina).
bool extremos(const Nudos& n, int e, std::int32_t ini, std::int32_t fin, std::string_view existe,
              std::string_view rutina, int& a, int& b) {
    a = nudo_interno(n.nudi, n.nu, ini);
    b = nudo_interno(n.nudi, n.nu, fin);
    const std::int32_t malo = a == 0 ? ini : b == 0 ? fin : 0;
    if (a != 0 && b != 0) return true;
    errores(kErrorEscritura);
    errores(Linea().t(existe).i(e, 11).t(")").texto());
    errores(Linea().t("    conectado a un nudo no definido: ").i(malo, 11).texto());
    store::ERRIRR(rutina);
    return false;
}

// ENNOD: the table of a pin-jointed bar group (sub-kind 0) or a plane-element group.
void ENNOD(const Nudos& n, std::span<const std::int32_t> ie, int m, int nne, int subtipo, int g, int l0) {
    static_cast<void>(cabecera_pagina());
    listado(Linea().t(kTituloGrupo).i(g, 5));
    if (subtipo == 0) {
        listado(" E L E M E N T O S   B A R R A  (Nudos articulados)");
    } else {
        listado(" E L E M E N T O S   P L A C A");
        listado(Linea().t(subtipo == 1 ? " TENSION PLANA (" : " DEFORMACION PLANA (").i(nne, 3).t(" Nodos)"));
        listado("");
    }
    const bool con_longitud = subtipo == 0 && n.coordenadas;
    if (con_longitud) {
        listado(Linea().x(1).guiones(51));
        listado("  Núm.  Núm.  Núm. Núm.  Núm.     Longitud    Nudos");
        listado(Linea()
                    .t("   de  Prop. Prop. Ejes  Elem.")
                    .x(6)
                    .t("(")
                    .u(store::control_problema.etiquetas.ETQ_LONG.vista(), 2)
                    .t(")"));
        listado(Linea().t(" Elem. Mate. Geom. Loca  Dise.").x(12));
        listado(Linea().x(1).guiones(51));
    } else {
        listado(Linea().x(1).guiones(69));
        listado(Linea().t("  Núm.  Núm.  Núm.  Núm.  Núm.").x(17).t("Nodos"));
        listado("   de  Prop. Prop. Ejes  Elem.");
        listado(" Elem. Mate. Geom. Loca. Dise.");
        listado(Linea().x(1).guiones(77));
    }
    for (int j = 1; j <= m; ++j) {
        const int e = l0 + j;
        Linea l;
        l.i(e, 5);
        for (int k = nne + 1; k <= nne + 4; ++k) l.x(1).i(en(ie, m, j, k), 5);
        if (con_longitud) {
            int a = 0, b = 0;
            if (!extremos(n, e, en(ie, m, j, 1), en(ie, m, j, 2), "    Existe un elemento (", "ENNOD", a, b))
                return;
            l.x(1).e0(longitud(n, a, b), 12, 4).i(en(ie, m, j, 1), 5).i(en(ie, m, j, 2), 5);
        } else {
            for (int k = 1; k <= nne; ++k) l.i(en(ie, m, j, k), 6);
        }
        listado(l);
    }
}

// EBNRE: the table of a rigid-jointed bar group, two lines per element.
void EBNRE(const Nudos& n, std::span<const std::int32_t> ie, int m, std::span<const double> ca, int nfca,
           std::span<const std::int32_t> ln, int nfln, int g, int l0) {
    static_cast<void>(cabecera_pagina());
    listado(Linea().t(kTituloGrupo).i(g, 5));
    listado(" E L E M E N T O S   B A R R A  (Nudos Rígidos)");
    const int guiones = n.coordenadas ? 78 : 68;
    listado(Linea().x(1).guiones(guiones));
    listado(Linea()
                .t(" Núm. Nudo Núm. Núm. Núm. Núm. Cód.Li.   Coordenadas Punto Auxiliar")
                .t(n.coordenadas ? "   Longitud" : ""));
    listado(" Ele. Ini. Mat. Pro. Ejes Dise. N.Ini.     X         Y         Z    ");
    listado(n.coordenadas ? "      Fin.                      N.Fin."
                          : "      FIN.                      N.Fin.");
    listado(Linea().x(1).guiones(guiones));
    if (n.coordenadas) listado("");
    for (int j = 1; j <= m; ++j) {
        const int e = l0 + j;
        int a = 0, b = 0;
        if (n.coordenadas &&
            !extremos(n, e, en(ie, m, j, 1), en(ie, m, j, 2), "    existe un elemento (", "EBNRE", a, b))
            return;
        Linea l;
        for (const std::int32_t v :
             {e, en(ie, m, j, 1), en(ie, m, j, 3), en(ie, m, j, 4), en(ie, m, j, 5), en(ie, m, j, 6)})
            l.x(1).i(v, 4);
        l.x(1).i(en(ln, nfln, j, 1), 6).x(1);
        const std::int32_t auxiliar = en(ie, m, j, 5);
        if (auxiliar == 0) {
            for (int k = 1; k <= 3; ++k) l.e(en(ca, nfca, j, k), 10, 3);
        } else if (const int p = n.coordenadas ? nudo_interno(n.nudi, n.nu, auxiliar) : 0; p != 0) {
            for (int k = 1; k <= 3; ++k) l.e(en(n.coor, n.nu, p, k), 10, 3);
        } else {
            l.t(std::string(30, '*'));
            errores(Linea().t(kNudoAuxiliar).i(e, 6).texto());
        }
        if (n.coordenadas) l.e(longitud(n, a, b), 10, 3);
        listado(l);
        listado(Linea().x(6).i(en(ie, m, j, 2), 4).x(21).i(en(ln, nfln, j, 2), 6));
    }
}

// The element data of group g (IEnn) with its row count; 1 failure, 2 missing (warned), 0 found.
int datos_grupo(std::string_view base, int g, std::string_view rutina, std::string& nombre, int& nf) {
    int nc = 0, np = 0;
    if (nombre_familia(base, g, nombre) != 0) {
        store::ERRIRR(rutina);
        return 1;
    }
    const Hallazgo h = busca(nombre);
    if (h == Hallazgo::fallo || (h == Hallazgo::presente && dimensiones(nombre, nf, nc, np) != 0)) {
        store::ERRIRR(rutina);
        return 1;
    }
    return h == Hallazgo::ausente ? 2 : 0;
}

// MENNOD: finds IEnn of a pin-jointed bar or plane-element group and writes its table.
void MENNOD(const Nudos& n, int g, int l0, int m, int nne, int subtipo) {
    std::string nombre;
    int nf = 0;
    const int st = datos_grupo(model::kBaseConectividad, g, "MENNOD", nombre, nf);
    if (st == 2) aviso_falta({Linea().t(kFaltaElementos).i(g, 4).texto()});
    if (st != 0) return;
    if (m > 0 && nf < m) return store::ERRIRR("MENNOD");
    ENNOD(n, store::vista<std::int32_t>(nombre), m, nne, subtipo, g, l0);
}

// MEBNRE: finds IEnn, CAnn and LNnn of a rigid-jointed bar group and writes its table.
void MEBNRE(const Nudos& n, int g, int l0, int m) {
    std::string ie, ca, ln;
    int nfie = 0, nfca = 0, nfln = 0;
    int st = datos_grupo(model::kBaseConectividad, g, "MEBNRE", ie, nfie);
    if (st == 2) aviso_falta({Linea().t(kFaltaElementosBnre).i(g, 4).texto()});
    if (st == 0) {
        st = datos_grupo(model::kBaseReferencia, g, "MEBNRE", ca, nfca);
        if (st == 2) aviso_falta({kFaltaAuxiliares, Linea().t(kDeLosElementos).i(g, 4).texto()});
    }
    if (st == 0) {
        st = datos_grupo(model::kBaseLiberaciones, g, "MEBNRE", ln, nfln);
        if (st == 2) aviso_falta({kFaltaLiberaciones, Linea().t(kDeLosElementos).i(g, 4).texto()});
    }
    if (st != 0) return;
    if (m > 0 && (nfie < m || nfca < m || nfln < m)) return store::ERRIRR("MEBNRE");
    EBNRE(n, store::vista<std::int32_t>(ie), m, store::vista<double>(ca), nfca,
          store::vista<std::int32_t>(ln), nfln, g, l0);
}

// EELEM: the tables of all groups in group order; an unrecognised kind stops the walk.
void EELEM(const Nudos& n, std::span<const std::int32_t> igru, int nge) {
    int l0 = 0;
    for (int g = 1; g <= nge; ++g) {
        const std::int32_t tipo = en(igru, 4, 1, g), m = en(igru, 4, 2, g), subtipo = en(igru, 4, 3, g),
                           nne = en(igru, 4, 4, g);
        if (tipo == 1 || tipo == 3) {
            MENNOD(n, g, l0, m, nne, tipo == 1 ? 0 : subtipo);
        } else if (tipo == 2) {
            MEBNRE(n, g, l0, m);
        } else {
            aviso_falta({kErrorEscritura, "    La informacion de grupos",
                         Linea().t("    contiene un identificador desconocido (").i(tipo, 11).t(")").texto(),
                         Linea().t("    para el grupo ").i(g, 11).texto()});
            return store::ERRIRR("EELEM");
        }
        l0 += m;
    }
}

}  // namespace

// MEELEM = Modelo: Escribe ELEMentos: the element tables of every group on the listing unit.
// Store:   reads IGRU, COOR, NUDI and the per-group families (engine prefix).
// Blocks:  reads EstadoModelo (NGE, NU, NUMAX); IESTADO through ERRIRR.
// Notes:   a missing IGRU is warned about and nothing is written; COOR without NUDI is an error
//          (ERRIRR MEELEM); without COOR the bar tables have no lengths.
void MEELEM() {
    const Hallazgo hg = busca(model::kIgru), hc = busca(model::kCoor), hn = busca(model::kNudi);
    if (hg == Hallazgo::fallo || hc == Hallazgo::fallo || hn == Hallazgo::fallo)
        return store::ERRIRR("MEELEM");
    if (hg == Hallazgo::ausente) return aviso_falta({kFaltaGrupos});
    if (hc == Hallazgo::presente && hn == Hallazgo::ausente) {
        errores(kErrorEscritura);
        errores(kSinNumeracion);
        return store::ERRIRR("MEELEM");
    }
    const int nge = model::estado_modelo.NGE;
    int nf = 0, nc = 0, np = 0;
    if (dimensiones(model::kIgru, nf, nc, np) != 0 || nf < 4 || nc < nge) return store::ERRIRR("MEELEM");
    Nudos n;
    if (hc == Hallazgo::presente) {
        std::int32_t ndim = 0;
        double real = 0.0;
        store::Texto<4> texto;
        if (model::inf_pc_a(0, "NDIM", ndim, real, texto) != 0 ||
            dimensiones(model::kCoor, nf, nc, np) != 0 || nc < ndim)
            return store::ERRIRR("MEELEM");
        n = {true, store::vista<double>(model::kCoor), nf, ndim, store::vista<std::int32_t>(model::kNudi)};
    }
    if (nge >= 1) EELEM(n, store::vista<std::int32_t>(model::kIgru), nge);
}

}  // namespace listings
