// tests/graphs/evolucion_prueba.h: a user design problem ("CIM2") laid out in the store as an optimiser
// leaves it (design variables and bounds, objective, derivatives, restrictions, the counts, the label
// REFU under the shared prefix) and one graph window of 1000 x 803 pixels without a display, drawn by
// DIBFUNSG; every text the graphs draw is recorded with the viewport (pixels) it was drawn in, so that
// a graph's panel can be told from its title.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "graphs/graphs.h"
#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"
#include "optimisation/problem/problema.h"
#include "problems/problems.h"
#include "tests/support/soporte.h"
#include "tests/view3d/arnes_gl.h"

namespace prueba {

// A text drawn and the viewport it was drawn in: left, right, bottom, top.
struct TextoPanel {
    std::string texto;
    std::array<float, 4> vista;
};

class ProblemaEvolucion : public prueba::PruebaPorFilas {
  protected:
    static constexpr int kAncho = 1000, kAlto = 803;

    void SetUp() override {
        reinicia_todo();
        kit::sin_pantalla::reinicia_graficos();
        kit::aplaza_cuadros_gl(false);  // each pass draws at once, as under a display
        reinicia_dibujo();
        graphs::reinicia_ajustes_grafica();
        graphs::reinicia_paneles_funciones();
        graphs::reinicia_capa_2d();
        graphs::reinicia_ventanas_funciones();
        graphs::reinicia_estado_evolucion();
        graphs::reinicia_rangos_evolucion();
        ASSERT_EQ(store::PONPREF(problema::kPrefijo1, problema::kPrefijo2), 0);
        int posicion = 0;
        ASSERT_EQ(store::CREA_C(control::kRefu, "A", 1, 1, 1, posicion), 0);
        store::control_problema.IDPU = "CIM2";
        for (const store::Nombre& n :
             {problema::kVariablesPropiedad, problema::kVariablesGeometria, problema::kVariablesMaterial,
              problema::kNumRT, problema::kNumRE, problema::kNumRD, problema::kNumREG})
            escalar(n, 0);
        ASSERT_EQ(store::CREA(problema::kMetodo, "A4", 1, 1, 1, posicion), 0);
        ASSERT_EQ(store::ESCMDA(problema::kMetodo, "DIEX"), 0);
        graphs::servicios_grafica.texto_dibujado = [this](float, float, std::string_view t) {
            textos_.push_back({std::string(t), graphs::estado_capa_2d.vista});
        };
        ASSERT_EQ(kit::abre_marco(0, {20, 20, 1200, 900}, 0, {}, "Marco"), 0);
        ventana_ = kit::abre_ventana(kit::kEstiloHija, {0, 0, 9999, 9999}, 0, 0, "Funciones");
        ASSERT_GT(ventana_, 0);
        kit::cambia_tamano(ventana_, kAncho, kAlto);
    }
    void TearDown() override {
        graphs::servicios_grafica = {};
        kit::sin_pantalla::reinicia_graficos();
    }
    static void escalar(std::string_view nombre, std::int32_t valor) {
        if (!store::EXISTE_B(nombre)) {
            ASSERT_EQ(store::crea<std::int32_t>(nombre, 1), 0);
        }
        store::vista<std::int32_t>(nombre)[0] = valor;
    }
    static void doble(std::string_view nombre, const std::vector<double>& valores) {
        if (!store::EXISTE_B(nombre)) {
            ASSERT_EQ(store::crea<double>(nombre, static_cast<int>(valores.size())), 0);
        }
        std::ranges::copy(valores, store::vista<double>(nombre).begin());
    }
    // A user problem of nv variables (bounds 0.1..10) and nres user restrictions.
    static void problema(int nv, int nres) {
        escalar(problema::kNumRestricciones, nres);
        escalar(problems::kVariablesUsuario, nv);
        escalar(problems::kRestriccionesUsuario, nres);
        doble(design::kMinimosDiseno, std::vector<double>(static_cast<std::size_t>(nv), 0.1));
        doble(design::kMaximosDiseno, std::vector<double>(static_cast<std::size_t>(nv), 10.0));
        diseno(1.0, std::vector<double>(static_cast<std::size_t>(nv), 1.0),
               std::vector<double>(static_cast<std::size_t>(nv), 0.0),
               std::vector<double>(static_cast<std::size_t>(std::max(nres, 1)), 0.5));
    }
    // The current design as the optimiser leaves it.
    static void diseno(double f, const std::vector<double>& vdis, const std::vector<double>& dfob,
                       const std::vector<double>& rest) {
        doble(control::kValorObjetivo, {f});
        doble(catalogues::kVariablesDiseno, vdis);
        doble(control::kDerivadasObjetivo, dfob);
        doble(control::kValoresRestricciones, rest);
    }
    static void etiqueta(std::string_view refu) { ASSERT_EQ(store::ESCMDA(control::kRefu, refu), 0); }
    static std::string refu() {
        store::Texto<4> t;
        EXPECT_EQ(store::LECMDA(control::kRefu, t.datos()), 0);
        return std::string(t.vista());
    }
    // One drawing pass of the frame over n windows (all the one window) with the run switches on.
    void pasada(int ventanas = 1, bool ejecucion = true, int activas = 1) {
        std::vector<std::int32_t> ids(static_cast<std::size_t>(ventanas), ventana_);
        graphs::DIBFUNSG({.ACTVFUN = activas, .IDVENTF = ids, .hay_ejecucion = ejecucion});
    }
    // An optimiser's redraw request after an iteration: the design, the label, the pass.
    void iteracion(double f, std::string_view refu = "IVF ") {
        const auto v = store::vista<double>(catalogues::kVariablesDiseno);
        std::ranges::fill(v, 1.0);
        doble(control::kValorObjetivo, {f});
        etiqueta(refu);
        pasada();
    }
    // Element (k, j) of a 100-row record.
    static float registro(std::string_view nombre, int k, int j = 1) {
        return store::vista<float>(
            nombre)[static_cast<std::size_t>((j - 1) * graphs::kFilasEvolucion + k - 1)];
    }
    // The viewport of panel p (1..8) of the 1000 x 803 window: left, right, bottom, top.
    static std::array<float, 4> vista_panel(int p) {
        const auto& r = graphs::paneles_funciones.panel[static_cast<std::size_t>(p - 1)];
        return {r[1], r[3], r[2], r[0]};
    }
    // The panels a text was drawn in (in order, repeated once a drawing).
    [[nodiscard]] std::vector<int> paneles_de(std::string_view texto) const {
        std::vector<int> r;
        for (const TextoPanel& t : textos_)
            if (store::recorta(t.texto) == store::recorta(texto))
                for (int p = 1; p <= 8; ++p)
                    if (t.vista == vista_panel(p)) r.push_back(p);
        return r;
    }

    int ventana_ = -1;
    std::vector<TextoPanel> textos_;
};

}  // namespace prueba
