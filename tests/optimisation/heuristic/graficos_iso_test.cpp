// Tests of optimisation/heuristic/isolines/graficos_iso.cpp: the eleven evolution graphs of an isoline run
// as the graphs window's routines receive them (windows, captions, series, legends), the windows cleared
// before the first iteration, nothing for another execution type, and at most MITER rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/elementos_planos.h"
#include "analysis/no_lineal.h"
#include "optimisation/heuristic/heuristic.h"
#include "tests/support/soporte.h"

namespace {

using analysis::params_isolineas;

// One drawing as the hooks got it.
struct Dibujo {
    // The window last selected: the drawing hooks are not told it, so it comes from the selection
    // made before.
    int ventana;
    std::string caption, clase;  // "curvas", "barras" or "limpia"
    std::vector<float> valores;  // the drawn values of every series, series after series
    // Stays 0 for a cleared window.
    int series = 0;
    std::string nombre, titulo, eje_x, eje_y;
};

// Replaces the window routines with hooks that record each call in dibujos_, so DibFunsOptimIso is
// tested without a window. Selecting a window only notes its number and caption; the next drawing
// or clearing takes them.
class DibFunsOptimIso : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset comes first, since the execution type, the hooks and the history below are set
        // on top of it.
        prueba::reinicia_todo();
        store::control_problema.TIPEJ = "OPT_ISO";
        auto& g = heuristica::ganchos_isolineas;
        g.selecciona_grafica = [this](int v, std::string_view t) {
            ventana_ = v;
            caption_ = t;
            return true;
        };
        // Recorded as a drawing without values, so that clearing can be counted and ordered like
        // the rest.
        g.limpia_grafica = [this] {
            dibujos_.push_back({ventana_, caption_, "limpia", {}, 0, "", "", "", ""});
        };
        // m is the distance between the starts of two series and n the values drawn of each. With
        // m = 3, n = 2 and two series, elements 0, 1, 3 and 4 are kept.
        g.barrasEvolucion = [this](std::span<const float> v, int m, int n, int, int series,
                                   std::string_view nombre, std::string_view titulo, std::string_view x,
                                   std::string_view y, float) {
            // The texts arrive as views, so they are copied to outlast the call.
            Dibujo d{
                ventana_,       caption_,      "barras", {}, series, std::string(nombre), std::string(titulo),
                std::string(x), std::string(y)};
            for (int s = 0; s < series; ++s)
                for (int i = 0; i < n; ++i) d.valores.push_back(v[static_cast<std::size_t>(s * m + i)]);
            dibujos_.push_back(d);
        };
        // Curves go through the hook of the non-linear analysis, not the isoline group. The data
        // layout is the same as for the bars.
        analysis::ganchos_no_lineal.graficosEvolucion = [this](std::span<const float> v, int m, int n, int,
                                                               int series, std::string_view nombre,
                                                               std::string_view titulo, std::string_view x,
                                                               std::string_view y) {
            Dibujo d{
                ventana_,       caption_,      "curvas", {}, series, std::string(nombre), std::string(titulo),
                std::string(x), std::string(y)};
            for (int s = 0; s < series; ++s)
                for (int i = 0; i < n; ++i) d.valores.push_back(v[static_cast<std::size_t>(s * m + i)]);
            dibujos_.push_back(d);
        };
        auto& p = params_isolineas;
        p.MITER = 3;
        // 15 columns of MITER rows, stored column after column. The size has to follow MITER,
        // which is also the stride.
        p.HISTISO.assign(3 * 15, 0.0f);
    }
    // Row and column count from 1: row 2 of column 4 is element 3 x 3 + 1 = 10. The 3 is the MITER
    // of SetUp.
    void pon(int fila, int columna, float x) {
        params_isolineas.HISTISO[static_cast<std::size_t>((columna - 1) * 3 + fila - 1)] = x;
    }
    int ventana_ = 0;
    std::string caption_;
    std::vector<Dibujo> dibujos_;
};

TEST_F(DibFunsOptimIso, OnceGraficasDeLaHistoria) {
    auto& p = params_isolineas;
    // Two of the three rows are filled, so drawing up to ITERISO differs from drawing up to MITER.
    p.ITERISO = 2;
    p.NDIVH = 4;
    // The two histograms alternate in HISTOGISO: class c has its TEVM share at 2(c - 1) and its ED
    // share just after. Windows 7 and 8 must separate them again.
    for (int c = 1; c <= 4; ++c) p.HISTOGISO[static_cast<std::size_t>(2 * (c - 1))] = 10.0f * c;
    for (int c = 1; c <= 4; ++c) p.HISTOGISO[static_cast<std::size_t>(2 * (c - 1) + 1)] = 1.0f * c;
    pon(1, 1, 100.0f), pon(2, 1, 95.5f);
    pon(2, 2, 4.5f), pon(2, 3, 4.25f);
    // Columns 4 and 5 are the two series of window 3. Their first row stays 0, hence the zeros
    // expected there.
    pon(2, 4, 12.5f), pon(2, 5, 250.0f);
    pon(1, 11, 2.0f), pon(2, 11, 5.0f);    // limited to max(1.1 x 2, 5) = 5
    pon(1, 12, 10.0f), pon(2, 12, 30.0f);  // limited to max(11, 30)
    // Would appear as a third value in window 1 if the rows were not cut at ITERISO.
    p.HISTISO[2] = 77.0f;                  // row 3, not drawn yet
    heuristica::DibFunsOptimIso("TODO");
    ASSERT_EQ(dibujos_.size(), 11u);
    for (int v = 1; v <= 11; ++v) {
        const Dibujo& d = dibujos_[static_cast<std::size_t>(v - 1)];
        SCOPED_TRACE(v);
        EXPECT_EQ(d.ventana, v);
        EXPECT_EQ(d.clase, v == 7 || v == 8 ? "barras" : "curvas");
        // The name depends on the number of series alone: "VARS" for several, "FM02" for one.
        EXPECT_EQ(d.nombre, d.series > 1 ? "VARS" : "FM02");
        // The histograms are left out: they have captions of their own and one value per class,
        // NDIVH in all, instead of one per iteration.
        if (v != 7 && v != 8) {
            EXPECT_EQ(d.caption, "Evolución");
            EXPECT_EQ(d.eje_x, "Iteración");
            EXPECT_EQ(d.valores.size(), static_cast<std::size_t>(2 * d.series));  // rows 1..ITERISO
        }
    }
    const auto& d = dibujos_;
    // The title quotes the latest row, 95.5, not the first.
    EXPECT_EQ(d[0].titulo, "FracVol ( 95.50/  0.10 % i)");
    EXPECT_EQ(d[0].valores, (std::vector<float>{100.0f, 95.5f}));
    EXPECT_EQ(d[0].eje_y, "Valor %");
    EXPECT_EQ(d[1].titulo, "RedFracVol (  4.50/  1.00 % a  4.25 % i)");
    EXPECT_EQ(d[1].eje_y, "Valor");
    EXPECT_EQ(d[2].titulo, "medVRef(VR:    12.5    , VMd:    250.    ) ");
    EXPECT_EQ(d[2].series, 2);
    EXPECT_EQ(d[2].valores, (std::vector<float>{0.0f, 12.5f, 0.0f, 250.0f}));
    EXPECT_EQ(d[6].caption, "Histograma TEVM en nodos");
    EXPECT_EQ(d[6].titulo, "TEVM ( 99.00 % nodos activos)");
    EXPECT_EQ(d[6].eje_x, "TEVM-VMN (% de Ma)");
    EXPECT_EQ(d[6].valores, (std::vector<float>{10, 20, 30, 40}));
    EXPECT_EQ(d[7].caption, "Histograma ED en nodos");
    EXPECT_EQ(d[7].titulo, "EDN ( 99.00 % nodos activos)");
    EXPECT_EQ(d[7].valores, (std::vector<float>{1, 2, 3, 4}));
    // Windows 9 and 10 take the columns in reverse: column 12 here, column 11 in the next.
    EXPECT_EQ(d[8].valores, (std::vector<float>{10.0f, 30.0f}));
    EXPECT_EQ(d[9].valores, (std::vector<float>{2.0f, 5.0f}));
    // Window 11 multiplies columns 11 and 12 row by row: 2 x 10 = 20 and 5 x 30 = 150.
    EXPECT_EQ(d[10].valores, (std::vector<float>{20.0f, 150.0f}));
    EXPECT_EQ(d[10].titulo, "TEVMMd*DespR*Vol (    150.    )");
    // Without INCREDVA the limit moves to the second percentage.
    dibujos_.clear();
    // The history stays the same, so only the place of the 1.00 in the title may change.
    p.INCREDVA = 0;
    heuristica::DibFunsOptimIso("TODO");
    EXPECT_EQ(dibujos_[1].titulo, "RedFracVol (  4.50 % a  4.25/  1.00 % i)");
}

TEST_F(DibFunsOptimIso, AntesDeLaPrimeraIteracionLimpiaYConMasFilasDibujaMITER) {
    // No iteration has been recorded since the reset, so all eleven windows are emptied, the
    // histograms included.
    heuristica::DibFunsOptimIso("TODO");
    ASSERT_EQ(dibujos_.size(), 11u);
    for (const Dibujo& d : dibujos_) EXPECT_EQ(d.clase, "limpia");
    dibujos_.clear();
    // More iterations than rows: with a stride of 3, a fourth row of column 1 would already be the
    // first of column 2.
    params_isolineas.ITERISO = 9;
    heuristica::DibFunsOptimIso("TODO");
    ASSERT_EQ(dibujos_.size(), 11u);
    EXPECT_EQ(dibujos_[0].valores.size(), 3u);
}

TEST_F(DibFunsOptimIso, NadaConOtroTipoDeEjecucion) {
    store::control_problema.TIPEJ = "AMEF";
    // Iterations are present, so it is the execution type alone that stops the drawing.
    params_isolineas.ITERISO = 2;
    heuristica::DibFunsOptimIso("TODO");
    EXPECT_TRUE(dibujos_.empty());
    // Not even a window was selected: the routine returns before touching the graphs.
    EXPECT_EQ(ventana_, 0);
}

}  // namespace
