// listings/esfuerzos.cpp: the element forces and stresses of the results listing (MEESTE over the cases,
// MEEKH one case over the groups) and the averaged stresses at the nodes (METEN, no live caller).
// Called by KORVRE, forces first, then stresses.
// Blocks: reads EstadoModelo (NECS, NECC, NECE, NGE, NUMAX), ControlProblema (force, stress and end-force
// labels); IESTADO through ERRIRR.
// Store:   reads TIHC, NUDI, IGRU, NEST, NELS, NUDS and the families ES, TE, TN, IE (engine prefix).
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "listings/internal.h"
#include "listings/listings.h"
#include "model/cargas.h"
#include "model/elementos.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "platform/fileio/fileio.h"
#include "store/bloques.h"
#include "store/mensajes.h"

namespace listings {

namespace {

constexpr std::string_view kFaltaInformacion = " * ATENCION * Falta informacion de ";  // + what is missing
constexpr std::string_view kParaElEstado = "   para el estado de cargas ";             // + case (I4)
constexpr std::string_view kNoHayEsfuerzos = "* ATENCION * No hay esfuerzos para elementos EPTP o EPDP";
constexpr std::string_view kTensionesTraccion = "T E N S I O N E S   E N   E L E M E N T O S (Tracción +)";
constexpr std::string_view kEsfuerzos = "E S F U E R Z O S   E N   E L E M E N T O S (SCL)";
constexpr std::string_view kBarrasArticuladas = "   Elementos Barra de Nudos Articulados";
constexpr std::string_view kBarrasRigidas = "   Elementos Barra de Nudos Rígidos";
constexpr std::array<std::string_view, 4> kPuntosGauss = {"G1", "G2", "G3", "G4"};
constexpr std::array<int, 7> kComponentesPlano = {1, 2, 3, 4, 5, 8, 9};  // Sx Sy Txy S1 S2 angle VM

// An element result family of one case: values by component, station and element.
struct Resultados {
    std::span<const double> v;
    int nf = 0, nc = 0;
    // Component k at station s of element e (1-based).
    [[nodiscard]] double en(int k, int s, int e) const {
        const std::size_t i = static_cast<std::size_t>((e - 1) * nf * nc + (s - 1) * nf + (k - 1));
        return i < v.size() ? v[i] : 0.0;
    }
    // The i-th value (1-based) of the block of element e.
    [[nodiscard]] double bloque(int i, int e) const {
        const std::size_t j = static_cast<std::size_t>((e - 1) * nf * nc + (i - 1));
        return j < v.size() ? v[j] : 0.0;
    }
};

// What a case hands to the group tables.
struct Caso {
    int numero = 0;
    bool esfuerzos = true;  // mode "ESFU"
    Resultados r;           // ESnn or TEnn
    Resultados tn;          // TNnn; empty when the case has none
    std::span<const std::int32_t> nudi;
    int longitud_pagina = kLongitudPagina;
};

// The stress values of one line of a plane element: five scientific, the angle, von Mises.
void valores_plano(Linea& l, const Resultados& r, int s, int e) {
    for (const int k : kComponentesPlano) {
        if (k == 8)
            l.f(r.en(k, s, e), 6, 1);
        else
            l.e(r.en(k, s, e), 11, 3);
    }
}

// The heading of a stress table of bars (the four stresses).
void cabecera_tensiones_barras() {
    const std::string_view t = store::control_problema.etiquetas.ETQ_TEN.vista();
    listado(Linea().x(1).guiones(63));
    listado(" Elem. Nudo Nudo     Tensión      Pandeo      Pandeo        TEVM   ");
    listado("                      Normal     Plano 1     Plano 2   ");
    Linea u;
    u.x(20);
    for (int k = 0; k < 4; ++k) (k > 0 ? u.x(4) : u).t("(").a(t, 6).t(")");
    listado(u);
    listado(Linea().x(1).guiones(63));
}

// Page start of a group table: header, case title, table title, group line and heading.
enum class Tabla { fuerzas_articuladas, tensiones_articuladas, fuerzas_rigidas, tensiones_rigidas, plano };
int nueva_pagina(const Caso& c, Tabla tabla, int g, int subtipo) {
    const store::EtiquetasUnidades& u = store::control_problema.etiquetas;
    const int lineas = cabecera_pagina() + 10;
    listado(titulo_resultados(c.numero));
    switch (tabla) {
        case Tabla::fuerzas_articuladas:
            listado(Linea().x(20).t(kEsfuerzos));
            listado(Linea().t(" Grupo").i(g, 3).t(kBarrasArticuladas));
            listado(Linea().x(1).guiones(47));
            listado("  Elem. Nudo Nudo    Esfuerzo   ");
            listado("                        Axial   ");
            listado(Linea().x(21).t("(").a(u.ETQ_FUER.vista(), 6).t(")"));
            listado(Linea().x(1).guiones(28));
            break;
        case Tabla::tensiones_articuladas:
            listado(Linea().x(20).t(kTensionesTraccion));
            listado(Linea().t(" Grupo").i(g, 3).t(kBarrasArticuladas));
            cabecera_tensiones_barras();
            break;
        case Tabla::fuerzas_rigidas: {
            listado(Linea().x(15).t(kEsfuerzos));
            listado(Linea().t(" Grupo").i(g, 3).t(kBarrasRigidas));
            listado(Linea().x(1).guiones(78));
            listado(Linea().x(1).t("Elem.").x(1).t("Nudo").x(14).t("Fuerzas").x(27).t("Momentos"));
            listado(Linea()
                        .x(17)
                        .t("Axial")
                        .x(2)
                        .t("Cortante-Y")
                        .x(1)
                        .t("Cortante-Z")
                        .x(6)
                        .t("Torsor")
                        .x(2)
                        .t("Flector-Y")
                        .x(2)
                        .t("Flector-Z"));
            Linea l;
            l.x(15);
            for (std::size_t k = 0; k < u.ETQ_ESF.size(); ++k)
                (k > 0 ? l.x(3) : l).t("(").a(u.ETQ_ESF[k].vista(), 6).t(")");
            listado(l);
            listado(Linea().x(1).guiones(78));
            break;
        }
        case Tabla::tensiones_rigidas:
            listado(Linea().x(5).t("T E N S I O N E S   E N   E L E M E N T O S (tracción +)"));
            listado(Linea().t(" Grupo").i(g, 3).t(kBarrasRigidas));
            cabecera_tensiones_barras();
            break;
        case Tabla::plano: {
            const std::string_view t = u.ETQ_TEN.vista();
            listado(Linea().x(20).t(kTensionesTraccion));
            listado(Linea().t(" Grupo").i(g, 3).t(subtipo == 1 ? "   Elementos a Tensión Plana"
                                                               : "   Elementos a Deformación Plana"));
            listado(Linea().x(1).guiones(80));
            listado("  Num.Punto           Tensiones           Tensiones Principales Angu.  Von-Mises");
            listado("   de             (Sistema Global)");
            listado(" Elem.     Sigma-X    Sigma-Y     Tau-XY    Sigma 1   Sigma 2  X-Sig1");
            Linea unidades;  // the stress unit in brackets over each stress column, degrees over the angle
            for (const int hueco : {10, 3, 3, 3, 2}) unidades.x(hueco).t("(").a(t, 6).t(")");
            listado(unidades.x(2).t("(º sexa)").x(2).t("(").a(t, 6).t(")"));
            listado(Linea().x(1).guiones(80));
            break;
        }
    }
    return lineas;
}

// The lines of one element; returns the lines it adds to the page count.
int escribe_elemento(const Caso& c, Tabla tabla, std::span<const std::int32_t> ie, int m, int nne, int j,
                     int e) {
    const Resultados& r = c.r;
    const std::int32_t ni = en(ie, m, j, 1), nf = en(ie, m, j, 2);
    switch (tabla) {
        case Tabla::fuerzas_articuladas:
            listado(Linea().x(2).i(e, 5).i(ni, 5).i(nf, 5).x(1).e(axil_traccion(r.bloque(1, e)), 11, 3));
            return 1;
        case Tabla::tensiones_articuladas:
        case Tabla::tensiones_rigidas: {
            Linea l;
            l.x(tabla == Tabla::tensiones_articuladas ? 2 : 1).i(e, 5).i(ni, 5).i(nf, 5);
            for (const int k : {1, 2, 3, 6}) l.x(1).e(r.en(k, 1, e), 11, 3);
            listado(l);
            return 1;
        }
        case Tabla::fuerzas_rigidas:
            for (const int extremo : {0, 1}) {
                Linea l;
                if (extremo == 0)
                    l.x(1).i(e, 5).i(ni, 5);
                else
                    l.x(6).i(nf, 5);
                l.x(1);
                for (int k = 1; k <= 3; ++k) l.e(r.bloque(6 * extremo + k, e), 11, 3);
                l.x(1);
                for (int k = 4; k <= 6; ++k) l.e(r.bloque(6 * extremo + k, e), 11, 3);
                listado(l);
            }
            return 2;
        case Tabla::plano: {
            Linea centro;
            centro.x(1).i(e, 6).x(1).t("M.");
            valores_plano(centro, r, 1, e);
            listado(centro);
            for (int s = 2; s <= 5; ++s) {
                Linea l;
                l.x(6).t(kPuntosGauss[static_cast<std::size_t>(s - 2)]);
                valores_plano(l, r, s, e);
                listado(l);
            }
            for (int k = 1; k <= nne; ++k) {
                Linea l;
                l.x(2).i(en(ie, m, j, k), 6);
                valores_plano(l, r, 5 + k, e);
                listado(l);
            }
            int lineas = 6 + nne;
            if (!c.tn.v.empty()) {
                for (int k = 1; k <= nne; ++k) {
                    const std::int32_t etiqueta = en(ie, m, j, k);
                    const std::int32_t n = etiqueta >= 1 && etiqueta <= std::ssize(c.nudi)
                                               ? c.nudi[static_cast<std::size_t>(etiqueta - 1)]
                                               : 0;
                    Linea l;
                    l.x(2).i(etiqueta, 6);
                    valores_plano(l, c.tn, n, 1);
                    listado(l);
                }
                lineas += nne;
            }
            listado("");
            return lineas;
        }
    }
    return 0;
}

// MEEKH = Modelo: Escribe Esfuerzos de un caso (KH): the tables of one case over every group.
void MEEKH(const Caso& c, std::span<const std::int32_t> igru, int nge, std::int32_t lisres,
           Seleccion& elementos) {
    bool plano_visto = false;
    int l0 = 0;
    for (int g = 1; g <= nge; ++g) {
        const std::int32_t tipo = en(igru, 4, 1, g), m = en(igru, 4, 2, g), subtipo = en(igru, 4, 3, g),
                           nne = en(igru, 4, 4, g);
        std::string nombre;
        if (nombre_familia(model::kBaseConectividad, g, nombre) != 0) return store::ERRIRR("MEEKH");
        const Hallazgo h = busca(nombre);
        if (h == Hallazgo::fallo) return store::ERRIRR("MEEKH");
        if (h == Hallazgo::ausente) {
            errores(Linea().t(" * ATENCION * Falta informacion de los elementos del grupo ").i(g, 4).texto());
            return;
        }
        int nfie = 0, nc = 0, np = 0;
        if (dimensiones(nombre, nfie, nc, np) != 0 || (m > 0 && (nfie < m || nc < nne)))
            return store::ERRIRR("MEEKH");
        Tabla tabla{};
        int extra = 0;  // the page test: count + extra > page length
        if (tipo == 1) {
            tabla = c.esfuerzos ? Tabla::fuerzas_articuladas : Tabla::tensiones_articuladas;
        } else if (tipo == 2) {
            tabla = c.esfuerzos ? Tabla::fuerzas_rigidas : Tabla::tensiones_rigidas;
            extra = 2;
        } else if (tipo == 3) {
            tabla = Tabla::plano;
            extra = 9;
            plano_visto = plano_visto || c.esfuerzos;
        } else {
            aviso_falta({" * ATENCION * La informacion de grupos",
                         Linea().t("   contiene un identificador desconocido (").i(tipo, 4).t(")").texto(),
                         Linea().t("   para el grupo ").i(g, 4).texto()});
            l0 += m;
            continue;
        }
        if (tipo == 3 && c.esfuerzos) {
            l0 += m;
            continue;
        }
        const auto ie = store::vista<std::int32_t>(nombre);
        bool primero = true;
        int lineas = 0;
        for (int j = 1; j <= m; ++j) {
            const int e = l0 + j;
            if (!elementos.elegido(e)) continue;
            elementos.pasa(e);
            if (primero || lineas + extra > c.longitud_pagina) lineas = nueva_pagina(c, tabla, g, subtipo);
            primero = false;
            lineas += escribe_elemento(c, tabla, ie, m, nne, j, e);
        }
        l0 += m;
    }
    if (plano_visto && lisres == 0)
        static_cast<void>(fileio::escribe_libre(store::ficheros.IUERR, {kNoHayEsfuerzos}));
}

// The view and its first two dimensions of an existing double array of a case family; 1 on failure.
int resultados(std::string_view nombre, Resultados& r) {
    int np = 0;
    if (dimensiones(nombre, r.nf, r.nc, np) != 0) return 1;
    r.v = store::vista<double>(nombre);
    return 0;
}

}  // namespace

// axil_traccion = AXIL de TRACCION: the axial force N of a pin-jointed bar, tension positive.
//   fuerza_inicio [in] its end force at the start node in local axes (x from the start node to the end
//                      node), which a stretched bar has negative
// Returns: -fuerza_inicio; a zero force without sign.
double axil_traccion(double fuerza_inicio) { return fuerza_inicio == 0.0 ? 0.0 : -fuerza_inicio; }

// MEESTE = Modelo: Escribe ESfuerzos y TEnsiones: the element forces ("ESFU") or stresses ("TENS") of
// every selected case, group by group.
//   modo            [in] "ESFU" or "TENS"
//   lisres          [in] whole-listing word: not 0 lists every case and element, and a case without
//                        results is skipped silently
//   longitud_pagina [in] lines of a page (60)
// Store:   reads TIHC, NUDI, IGRU, NEST, NELS, ESnn or TEnn, TNnn and IEnn (engine prefix).
// Notes:   ERRIRR names MEESTE (opening checks, NEST), MESEEH (NELS, the cases) or MEEKH (inside a case).
void MEESTE(std::string_view modo, std::int32_t lisres, int longitud_pagina) {
    const std::array<std::string_view, 3> nombres = {model::kTihc, model::kNudi, model::kIgru};
    if (comprueba_tablas(nombres,
                         std::array<std::string_view, 3>{"titulos de los estados de carga",
                                                         "numeracion de nudos", "grupos de elementos"},
                         "MEESTE") != 0)
        return;
    const model::EstadoModelo& m = model::estado_modelo;
    int nf = 0, nc = 0, np = 0;
    if (dimensiones(model::kIgru, nf, nc, np) != 0 || nf < 4 || nc < m.NGE) return store::ERRIRR("MEESTE");
    Seleccion casos, elementos;
    if (seleccion(kNest, lisres, casos) != 0) return store::ERRIRR("MEESTE");
    if (seleccion(kNels, lisres, elementos) != 0) return store::ERRIRR("MESEEH");
    const bool esfuerzos = store::iguales(modo, "ESFU");
    for (int j = 1; j <= m.NECS + m.NECC + m.NECE; ++j) {
        if (!casos.elegido(j)) continue;
        casos.pasa(j);
        Caso c;
        c.numero = j;
        c.esfuerzos = esfuerzos;
        c.longitud_pagina = longitud_pagina;
        std::string nombre, nombre_tn;
        if (nombre_familia(esfuerzos ? analysis::kBaseEsfuerzos : analysis::kBaseTensiones, j, nombre) != 0 ||
            nombre_familia(analysis::kBaseTensionesNudos, j, nombre_tn) != 0)
            return store::ERRIRR("MESEEH");
        const Hallazgo h = busca(nombre), htn = busca(nombre_tn);
        if (h == Hallazgo::fallo || htn == Hallazgo::fallo) return store::ERRIRR("MESEEH");
        if (h == Hallazgo::ausente) {
            if (lisres != 0) continue;
            errores(Linea().t(kFaltaInformacion).t(esfuerzos ? "esfuerzos" : "tensiones").texto());
            errores(Linea().t(kParaElEstado).i(j, 4).texto());
            continue;
        }
        if (resultados(nombre, c.r) != 0 || (htn == Hallazgo::presente && resultados(nombre_tn, c.tn) != 0))
            return store::ERRIRR("MESEEH");
        c.nudi = store::vista<std::int32_t>(model::kNudi);
        Seleccion elementos_caso = elementos;
        if (m.NGE >= 1) MEEKH(c, store::vista<std::int32_t>(model::kIgru), m.NGE, lisres, elementos_caso);
    }
}

// METEN = Modelo: Escribe TENsiones en nudos: the stresses averaged at the nodes of every selected case.
//   lisres, longitud_pagina [in] as for MEESTE.
// Store:   reads TIHC, NUDI, NEST, NUDS, TNnn (engine prefix).
// Notes:   a case without TNnn gets a warning and ends the table; ERRIRR names METEN or METENH.
void METEN(std::int32_t lisres, int longitud_pagina) {
    const std::array<std::string_view, 2> nombres = {model::kTihc, model::kNudi};
    if (comprueba_tablas(
            nombres,
            std::array<std::string_view, 2>{"titulos de los estados de carga", "numeracion de nudos"},
            "METEN") != 0)
        return;
    Seleccion casos, nudos;
    if (seleccion(kNest, lisres, casos) != 0) return store::ERRIRR("METEN");
    if (seleccion(kNuds, lisres, nudos) != 0) return store::ERRIRR("METENH");
    const model::EstadoModelo& m = model::estado_modelo;
    for (int c = 1; c <= m.NECS + m.NECC + m.NECE; ++c) {
        if (!casos.elegido(c)) continue;
        casos.pasa(c);
        std::string nombre;
        if (nombre_familia(analysis::kBaseTensionesNudos, c, nombre) != 0) return store::ERRIRR("METENH");
        const Hallazgo h = busca(nombre);
        if (h == Hallazgo::fallo) return store::ERRIRR("METENH");
        if (h == Hallazgo::ausente) {
            errores(" * ATENCION * Falta informacion de tensiones en nudos");
            errores(Linea().t("   para el estado ").i(c, 4).texto());
            return;
        }
        Resultados tn;
        if (resultados(nombre, tn) != 0) return store::ERRIRR("METENH");
        const auto nudi = store::vista<std::int32_t>(model::kNudi);
        Seleccion nudos_caso = nudos;
        bool empezado = false;
        int lineas = 0;
        for (int j = 1; j <= std::min<int>(m.NUMAX, static_cast<int>(nudi.size())); ++j) {
            const std::int32_t n = nudi[static_cast<std::size_t>(j - 1)];
            if (n == 0 || !nudos_caso.elegido(j)) continue;
            nudos_caso.pasa(j);
            if (!empezado || lineas >= longitud_pagina) {
                empezado = true;
                lineas = cabecera_pagina() + 9;
                listado(titulo_resultados(c));
                listado(Linea().x(20).t("T E N S I O N E S   E N   N O D O S (Tracción +)"));
                listado(Linea().x(1).guiones(77));
                listado(" Nudo               Tensiones           Tensiones Principales Angu.  Von-Mises");
                listado("                (Sistema Global)");
                listado("         Sigma-X    Sigma-Y     Tau-XY    Sigma 1   Sigma 2 X-Sig1");
                listado(Linea().x(1).guiones(77));
            }
            Linea l;
            l.x(1).i(j, 4).x(1);
            for (int k = 1; k <= tn.nf; ++k) {
                const int posicion = (k - 1) % 7;
                if (k > 1 && posicion == 0) {
                    listado(l);
                    l = Linea().x(6);
                }
                if (posicion == 5)
                    l.f(tn.en(k, n, 1), 6, 1);
                else
                    l.e(tn.en(k, n, 1), 11, 3);
            }
            listado(l);
            ++lineas;
        }
    }
}

}  // namespace listings
