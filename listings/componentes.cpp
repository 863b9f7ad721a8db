// listings/componentes.cpp: the nodal force components of the results listing: MCOFU over the simple
// cases, MCOFUH one case: per node the force of each element meeting there and the applied load, each
// as magnitude, direction cosines and angles, and their resultant. Called by KORVRE under LISCOF.
// Blocks: reads EstadoModelo (NECS, NUMAX); IESTADO through ERRIRR.
// Store:   reads TIHC, NUDI, NEST, NUDS and the families EN, NN (engine prefix).
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <string_view>

#include "listings/internal.h"
#include "listings/listings.h"
#include "model/cargas.h"
#include "model/consultas.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "store/mensajes.h"

namespace listings {

namespace {

// The forces of one case: ENnn (k x 4) and NNnn (k x 2), row for row.
struct Componentes {
    std::span<const double> en_;
    std::span<const std::int32_t> nn;
    int k = 0, nf_en = 0, nf_nn = 0;
    [[nodiscard]] std::int32_t nudo(int p) const { return en(nn, nf_nn, p, 1); }
    [[nodiscard]] std::int32_t elemento(int p) const { return en(nn, nf_nn, p, 2); }
    [[nodiscard]] double valor(int p, int c) const { return en(en_, nf_en, p, c); }
};

// Magnitude, cosines and angles in degrees in the forms of the table.
void fuerza(Linea& l, double magnitud, const std::array<double, 3>& cosenos, int ndim) {
    l.x(1).e(magnitud, 10, 3);
    for (int d = 0; d < ndim; ++d) l.x(1).f(cosenos[static_cast<std::size_t>(d)], 7, 4);
    for (int d = 0; d < ndim; ++d) {
        const double c = std::clamp(cosenos[static_cast<std::size_t>(d)], -1.0, 1.0);
        l.x(1).f(std::acos(c) * 180.0 / std::numbers::pi, 7, 2);
    }
}

// MCOFUH: the table of one case over the selected node labels.
void MCOFUH(int caso, const Componentes& f, std::span<const std::int32_t> nudi, int ndim, Seleccion nudos,
            int longitud_pagina) {
    const int numax = std::min<int>(model::estado_modelo.NUMAX, static_cast<int>(nudi.size()));
    bool empezado = false;
    int lineas = 0;
    int p = 1;
    for (int j = 1; j <= numax; ++j) {
        if (nudi[static_cast<std::size_t>(j - 1)] == 0 || !nudos.elegido(j)) continue;
        nudos.pasa(j);
        while (p <= f.k && f.nudo(p) < j) ++p;
        if (p > f.k) return;
        if (f.nudo(p) != j) continue;
        std::array<double, 3> r{};
        bool primera = true;
        for (; p <= f.k && f.nudo(p) == j; ++p) {
            if (!empezado || lineas >= longitud_pagina) {
                empezado = true;
                lineas = cabecera_pagina() + 9;
                listado(Linea().x(1).t("Estado de cargas").i(caso, 3).t(":").x(1).t(titulo_caso(caso, 64)));
                listado(Linea().x(12).t("C O M P O N E N T E S   D E   F U E R Z A S   E N   N U D O S"));
                listado(Linea().x(1).guiones(73));
                listado(Linea().t("  Nudo Elemento   Fuerza ").x(10).t("Orientación respecto al SCG"));
                listado(Linea().x(8).t("del que").x(15).t("Cosenos directores").x(12).t("Ángulos"));
                listado(
                    Linea().x(8).t("Procede").x(11).t("    L       M       N       Alfa    Beta   Gamma"));
                listado(Linea().x(1).guiones(73));
                listado("");
            }
            Linea l;
            if (primera)
                l.x(1).i(j, 4).x(5);
            else
                l.x(10);
            primera = false;
            const std::int32_t e = f.elemento(p);
            if (e == 0)
                l.t("CARGA");
            else
                l.i(e, 5);
            const double magnitud = f.valor(p, 1);
            std::array<double, 3> cosenos{};
            for (int d = 0; d < ndim; ++d) {
                cosenos[static_cast<std::size_t>(d)] = f.valor(p, d + 2);
                r[static_cast<std::size_t>(d)] += magnitud * cosenos[static_cast<std::size_t>(d)];
            }
            fuerza(l, magnitud, cosenos, ndim);
            listado(l);
            ++lineas;
        }
        // A resultant of magnitude 0 has no direction: cosines 0, angles 90 degrees.
        const double modulo = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
        std::array<double, 3> cosenos{};
        if (modulo > 0.0)
            for (std::size_t d = 0; d < 3; ++d) cosenos[d] = r[d] / modulo;
        Linea g;
        g.x(9).t("GLOBAL");
        fuerza(g, modulo, cosenos, ndim);
        listado(g);
        listado("");
        lineas += 2;
    }
}

}  // namespace

// MCOFU = Modelo: COmponentes de FUerzas: the force components at the nodes of the selected simple
// cases (the arrays exist for the simple cases only, so the walk stops at NECS).
//   lisres          [in] whole-listing word: not 0 lists every case and node
//   longitud_pagina [in] lines of a page (60)
// Store:   reads TIHC, NUDI, NEST, NUDS, ENnn, NNnn (engine prefix).
// Notes:   a missing ENnn/NNnn ends the table with a warning; ERRIRR names MCOFU or MCOFUH.
void MCOFU(std::int32_t lisres, int longitud_pagina) {
    const std::array<std::string_view, 2> nombres = {model::kTihc, model::kNudi};
    const std::array<std::string_view, 2> textos = {"titulos de los estados de carga", "numeracion de nudos"};
    if (comprueba_tablas(nombres, textos, "MCOFU") != 0) return;
    std::int32_t ndim = 0;
    double real = 0.0;
    store::Texto<4> texto;
    if (model::inf_pc_a(0, "NDIM", ndim, real, texto) != 0 || ndim < 1 || ndim > 3)
        return store::ERRIRR("MCOFU");
    Seleccion casos, nudos;
    if (seleccion(kNest, lisres, casos) != 0) return store::ERRIRR("MCOFU");
    if (seleccion(kNuds, lisres, nudos) != 0) return store::ERRIRR("MCOFUH");
    for (int c = 1; c <= model::estado_modelo.NECS; ++c) {
        const bool elegido = casos.elegido(c);
        casos.pasa(c);
        if (!elegido) continue;
        std::string nombre_en, nombre_nn;
        if (nombre_familia(kBaseComponentes, c, nombre_en) != 0 ||
            nombre_familia(kBaseNudosComponentes, c, nombre_nn) != 0)
            return store::ERRIRR("MCOFUH");
        const Hallazgo he = busca(nombre_en), hn = busca(nombre_nn);
        if (he == Hallazgo::fallo || hn == Hallazgo::fallo) return store::ERRIRR("MCOFUH");
        if (he == Hallazgo::ausente || hn == Hallazgo::ausente) {
            errores(" * ATENCION * Falta informacion de componentes de fuerzas en nudos");
            return errores(Linea().t("   para el estado ").i(c, 4));
        }
        Componentes f;
        int nc = 0, np = 0, nc_nn = 0;
        if (dimensiones(nombre_en, f.nf_en, nc, np) != 0 || dimensiones(nombre_nn, f.nf_nn, nc_nn, np) != 0 ||
            nc < 4 || nc_nn < 2 || f.nf_nn < f.nf_en)
            return store::ERRIRR("MCOFUH");
        f.k = f.nf_en;
        f.en_ = store::vista<double>(nombre_en);
        f.nn = store::vista<std::int32_t>(nombre_nn);
        MCOFUH(c, f, store::vista<std::int32_t>(model::kNudi), ndim, nudos, longitud_pagina);
    }
}

}  // namespace listings
