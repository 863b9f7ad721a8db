// graficos_evolucion.cpp: the evolution charts of optimisation runs and of the non-linear analysis: a
// line chart of series over the iterations with a power-of-ten scale, and a stacked bar chart. Called
// by the genetic-algorithm and isoline result windows and the non-linear evolution window; calls the
// kit's presentation graphics and the messages. Blocks: reads Paleta (background, curve colours) and
// ImpresionGraficos.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "store/lineas_mensaje.h"
#include "store/mensajes.h"
#include "view3d/view3d.h"

namespace graphs {

ImpresionGraficos impresion_graficos;

namespace {

constexpr int kSimbolosMaximos = 20;
constexpr int kColumnasAviso = 50;

// A warning of some lines, mode SEGUIR, 50 columns.
void aviso(std::initializer_list<std::string> lineas) {
    store::avisos_lineas("SEGUIR", std::span(lineas.begin(), lineas.size()), kColumnasAviso);
}

// Entry k (1-based) of the curve colours.
std::int32_t color_curva(int k) {
    return view3d::color_de_numero(kColoresCurvas[static_cast<std::size_t>(k - 1)]);
}

bool imprimiendo() { return graphs::impresion_graficos.imprimir != 0; }

// Value i (1-based) of series c (1-based) of vals(mValues, *).
float valor(std::span<const float> vals, int mValues, int c, int i) {
    const auto k = static_cast<std::size_t>((c - 1) * mValues + i - 1);
    return k < vals.size() ? vals[k] : 0.0f;
}

// The chart's end: a printer page when printing, else the window shows it.
void termina() {
    if (imprimiendo()) {
        static_cast<void>(kit::fin_pagina_pg());
    } else {
        kit::termina_pg();
    }
}

std::string dos_digitos(int e) {
    std::string d = std::to_string(std::abs(e));
    return d.size() < 2 ? "0" + d : d;
}

}  // namespace

// graficosEvolucion = GRAFICOS de EVOLUCION: a line chart, one curve a series, over the iterations.
//   vals [in] vals(mValues, mSets) by columns; mValues [in] values reserved a series; nValues [in] values
//        drawn a series (more than mValues: warning, mValues); mSets [in] most series allowed; nSets [in]
//        series (more than mSets: warning, mSets); nombre [in] chart kind (4 characters, no range rule
//        of its own); titulo, titulo_x, titulo_y [in] titles (trailing blanks ignored)
// Blocks:  reads Paleta and ImpresionGraficos.
// Notes:   y range: the values' least and largest (both 0: -1..1), the least lowered to -0.2 at most
//          and raised to -2.0 at least; scale f = 10^trunc(log10 m), m the largest magnitude, when m
//          passes 100 (title suffix "/1.0E+ee"); range ends and values trunc(v 1000 / f) / 1000.
void graficosEvolucion(std::span<const float> vals, int mValues, int nValues, int mSets, int nSets,
                       std::string_view /*nombre*/, std::string_view titulo, std::string_view titulo_x,
                       std::string_view titulo_y) {
    if (nSets > mSets) {
        aviso({std::string(kAtencionEvolucion),
               "  nSets = " + fileio::edita_i(nSets, 4) + " > mSets = " + fileio::edita_i(mSets, 4),
               "  Se continua con nSets = mSets = " + fileio::edita_i(mSets, 4)});
        nSets = mSets;
    }
    if (nValues > mValues) {
        aviso({std::string(kAtencionEvolucion),
               "  nValues = " + fileio::edita_i(nValues, 4) + " > mValues = " + fileio::edita_i(mValues, 4)});
        nValues = mValues;
    }
    nSets = std::max(nSets, 0);
    nValues = std::max(nValues, 0);
    kit::inicia_pg({kit::TipoGrafico::lineas, 0, nSets, nValues, 1, false, "P"});
    if (!imprimiendo()) kit::borra_pg(view3d::paleta.FondoF.compuesto);
    for (int c = 1; c <= nSets; ++c)
        kit::serie_pg(c, -1, std::min(c, kSimbolosMaximos), color_curva(2 + (c - 1) % 12));
    float ymin = 0.0f, ymax = 0.0f;
    bool primero = true;
    for (int c = 1; c <= nSets; ++c)
        for (int i = 1; i <= nValues; ++i) {
            const float v = valor(vals, mValues, c, i);
            ymin = primero ? v : std::min(ymin, v);
            ymax = primero ? v : std::max(ymax, v);
            primero = false;
        }
    if (ymin == 0.0f && ymax == 0.0f) {
        ymin = -1.0f;
        ymax = 1.0f;
    }
    ymin = std::max(std::min(ymin, -0.2f), -2.0f);
    const float m = std::max(std::abs(ymax), std::abs(ymin));
    const int e = static_cast<int>(std::trunc(std::log10(m)));
    float f = 1.0f;
    std::string sufijo = "   ";
    if (m > 100.0f) {
        f = std::pow(10.0f, static_cast<float>(e));
        sufijo = "/1.0E+" + dos_digitos(e);
    } else if (m < 0.1f) {
        f = std::pow(10.0f, static_cast<float>(e));
        sufijo = "/1.0E-" + dos_digitos(-e);
    }
    const auto escala = [f](float v) { return std::trunc(v * 1000.0f / f) / 1000.0f + 0.0f; };  // no -0
    ymin = escala(ymin);
    ymax = escala(ymax);
    kit::rangos_pg(1.0f, static_cast<float>(std::max(nValues, 1)), ymin, ymax);
    kit::area_pg(0.14f, 0.975f, 0.2f, 0.85f);
    kit::color_nombre_pg("black");
    kit::fuente_pg(102);
    kit::caracteres_pg(0.03f, 0.06f);
    kit::titulo_pg(kit::TituloPg::principal,
                   std::string(store::recorta(titulo)) + std::string(store::recorta(sufijo)), 0.5f, "C");
    kit::caracteres_pg(0.025f, 0.045f);
    kit::titulo_pg(kit::TituloPg::x, store::recorta(titulo_x), 0.7f, "C");
    kit::titulo_pg(kit::TituloPg::y, store::recorta(titulo_y), 0.8f, "CV");
    kit::marco_pg();
    kit::eje_pg('y', "N");
    kit::eje_pg('x', "N");
    if (nValues > 1) {
        std::vector<float> serie(static_cast<std::size_t>(nValues));
        for (int c = 1; c <= nSets; ++c) {
            for (int i = 1; i <= nValues; ++i)
                serie[static_cast<std::size_t>(i - 1)] = escala(valor(vals, mValues, c, i));
            kit::lineas_pg(c, serie);
        }
    }
    termina();
}

// barrasEvolucion = BARRAS de EVOLUCION: a stacked bar chart of nSets series over nValues iterations.
//   vals, mValues, nValues, nSets, nombre, titulos [in] as graficosEvolucion (the fourth argument is not
//        used); ytop [in] top of the y axis, 0: 1.1 times the largest total
// Notes:   bottom 0.9 times the least single value; scale f = 10^(3k), k = trunc(log10(ytop) / 3), when
//          ytop passes 1000 ("/1.0E+d") or is below 0.001 ("/1.0E-d"); bottom, top and bars divided by f.
void barrasEvolucion(std::span<const float> vals, int mValues, int nValues, int /*ignorado*/, int nSets,
                     std::string_view /*nombre*/, std::string_view titulo, std::string_view titulo_x,
                     std::string_view titulo_y, float ytop) {
    nSets = std::max(nSets, 0);
    nValues = std::clamp(nValues, 0, std::max(mValues, 0));
    float menor = 0.0f, mayor_total = 0.0f;
    for (int i = 1; i <= nValues; ++i) {
        float total = 0.0f;
        for (int c = 1; c <= nSets; ++c) {
            const float v = valor(vals, mValues, c, i);
            total += v;
            menor = i == 1 && c == 1 ? v : std::min(menor, v);
        }
        mayor_total = i == 1 ? total : std::max(mayor_total, total);
    }
    float ymin = 0.9f * menor;
    if (ytop == 0.0f) ytop = 1.1f * mayor_total;
    kit::inicia_pg({kit::TipoGrafico::barras_apiladas, 1024, nSets, nValues, 1, false, "P"});
    kit::borra_pg(view3d::paleta.FondoF.compuesto);
    for (int c = 1; c <= nSets; ++c) kit::serie_pg(c, -4, 0, color_curva(2 + 2 * ((c - 1) % 6)));
    double f = 1.0;
    std::string sufijo;
    if (ytop > 0.0f) {
        const int k = static_cast<int>(std::trunc(std::log10(static_cast<double>(ytop)) / 3.0));
        if (ytop > 1000.0f) {
            f = std::pow(10.0, 3 * k);
            sufijo = "/1.0E+" + std::to_string(3 * k);
        } else if (ytop < 0.001f) {
            f = std::pow(10.0, 3 * k);
            sufijo = "/1.0E" + std::to_string(3 * k);
        }
    }
    ymin = static_cast<float>(ymin / f);
    ytop = static_cast<float>(ytop / f);
    kit::rangos_pg(1.0f, static_cast<float>(std::max(nValues, 1)), ymin, ytop);
    kit::area_pg(0.125f, 0.975f, 0.2f, 0.85f);
    kit::color_nombre_pg("black");
    kit::caracteres_pg(0.03f, 0.06f);
    std::string t = std::string(store::recorta(titulo)) + " " + (f != 1.0 ? sufijo : std::string());
    kit::titulo_pg(kit::TituloPg::principal, store::recorta(t), 0.5f, "C");
    kit::caracteres_pg(0.025f, 0.075f);
    kit::titulo_pg(kit::TituloPg::x, store::recorta(titulo_x), 0.7f, "C");
    kit::titulo_pg(kit::TituloPg::y, store::recorta(titulo_y), 0.8f, "CV");
    kit::color_pg(view3d::color_de_numero(view3d::paleta.GrisO));
    kit::marco_pg();
    kit::caracteres_pg(0.02f, 0.055f);
    kit::color_nombre_pg("black");
    kit::eje_pg('x', "TN");
    kit::eje_pg('y', "N");
    std::vector<float> barras(static_cast<std::size_t>(nSets * nValues));
    for (int c = 1; c <= nSets; ++c)
        for (int i = 1; i <= nValues; ++i)
            barras[static_cast<std::size_t>((c - 1) * nValues + i - 1)] =
                static_cast<float>(valor(vals, mValues, c, i) / f);
    kit::barras_pg(barras);
    kit::termina_pg();
}

}  // namespace graphs
