// The graphs window's charts on a real display (Xvfb in the test command, which fails without one; skipped
// elsewhere): the non-linear evolution window drawn during the incremental analysis of the example portal
// frame, and a design-space window; screenshots saved in the test's folder and copied to
// PONTREK_CAPTURA_GRAFICOS (a folder) when that is set, to be looked at. Each picture is checked for the
// background, the curves or the surface and for text in the title strip and left of the plotting area.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Tree.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/no_lineal.h"
#include "analysis/results/evolucion_nl.h"
#include "app/app.h"
#include "graphs/graphs.h"
#include "optimisation/heuristic/heuristic.h"
#include "optimisation/problem/problema.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "store/memoria.h"
#include "store/texto.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;
namespace fs = std::filesystem;
using namespace prueba::usuario;

constexpr double kPlazoSegundos = 60;  // a scripted user gives up (closes the graphs window) after this long

// Counts of a picture's pixels: of one colour, and of black ones in a rectangle of fractions.
struct Cuenta {
    const kit::Imagen& im;
    [[nodiscard]] int de(std::array<int, 3> c, int tolerancia = 1) const {
        int n = 0;
        for (std::size_t i = 0; i + 3 < im.rgba.size(); i += 4)
            n += std::abs(im.rgba[i] - c[0]) <= tolerancia && std::abs(im.rgba[i + 1] - c[1]) <= tolerancia &&
                 std::abs(im.rgba[i + 2] - c[2]) <= tolerancia;
        return n;
    }
    [[nodiscard]] int oscuros(double x0, double x1, double y0, double y1) const {  // y from the top
        int n = 0;
        for (int y = static_cast<int>(y0 * im.alto); y < static_cast<int>(y1 * im.alto); ++y)
            for (int x = static_cast<int>(x0 * im.ancho); x < static_cast<int>(x1 * im.ancho); ++x) {
                const auto i = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(im.ancho) +
                                    static_cast<std::size_t>(x));
                n += im.rgba[i] < 60 && im.rgba[i + 1] < 60 && im.rgba[i + 2] < 60;
            }
        return n;
    }
};

std::array<int, 3> rgb(int color) {
    const auto c = [](float f) { return static_cast<int>(std::lround(f * 255.0f)); };
    const auto& p = view3d::paleta;
    return {c(p.RojoColores(color)), c(p.VerdeColores(color)), c(p.AzulColores(color))};
}

class GraficosEnPantalla : public PantallaReal {
  protected:
    void SetUp() override {
        PantallaReal::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        instala();
        Fl::add_timeout(0.3, responde);
        kit::inicia(kit::Backend::ventanas);
        app::instala_ganchos();
        app::IniPontrek();
        app::AbreVentanaMarco();
        vr::actualiza_ventanas();
        Fl::check();
    }
    void TearDown() override {
        analysis::reinicia_ganchos_no_lineal();
        graphs::servicios_ag = {};
        PantallaReal::TearDown();
    }
    // Saves the picture in the test's folder and in PONTREK_CAPTURA_GRAFICOS when set.
    void guarda(const kit::Imagen& foto, const std::string& nombre) {
        EXPECT_EQ(kit::guarda_png((carpeta_.ruta() / nombre).string(), foto), 0);
        if (const char* const d = std::getenv("PONTREK_CAPTURA_GRAFICOS"); d != nullptr && *d != '\0')
            static_cast<void>(kit::guarda_png((fs::path(d) / nombre).string(), foto));
    }
};

// The analysis of the portal frame in four load steps with its progress stand-in (the dialog calls
// the evolution window as its steps go): the window's picture after the third step.
TEST_F(GraficosEnPantalla, NonLinearEvolutionWindowDuringTheAnalysis) {
    std::ifstream archivo(carpeta_.ruta() / "Datos" / "portico.ptk");
    std::string texto((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
    const std::size_t tipo = texto.find("TIPAN = LINE");
    ASSERT_NE(tipo, std::string::npos);
    texto.replace(tipo, 12, "TIPAN = NOLI METAN = INCR NEC = 2 NINC = 4 FACM = 1.5");
    const fs::path modelo = carpeta_.ruta() / "Datos" / "noli.ptk";
    std::ofstream(modelo) << texto;
    kit::Imagen foto;
    int pasos = 0;
    analysis::ganchos_no_lineal.dia_AnalisisNoLineal = [&](std::string_view modo, std::string_view) {
        if (store::iguales(modo, "ABRIR") || store::iguales(modo, "SEGUIR")) {
            analysis::VentanaEvolucionNL(modo);
            vr::actualiza_ventanas();
            Fl::check();
        }
        if (store::iguales(modo, "SEGUIR") && ++pasos == 3) {
            EXPECT_TRUE(vr::captura_ventana(0, true, foto));
        }
    };
    store::ficheros.NFCOM = modelo.string();
    store::estado_general.IESTADO = -5;
    kit::Mensaje m;
    m.valor1 = app::kOrdenCargarDatos;
    app::ProcesaMensajesMenu(m);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    m.valor1 = 40120;  // "Analizar"
    app::ProcesaMensajesMenu(m);
    ASSERT_GE(pasos, 3);
    ASSERT_GT(foto.ancho, 100);
    guarda(foto, "evolucion_no_lineal.png");
    // The evolution window's own pixels: background, the two curves, the titles.
    const int v = analysis::evolucion_nl.ventana;
    ASSERT_GT(v, 0);
    kit::Imagen ventana;
    ASSERT_EQ(kit::imagen_ventana(v, ventana), 0);
    guarda(ventana, "evolucion_no_lineal_ventana.png");
    const Cuenta c{ventana};
    EXPECT_GT(c.de(rgb(view3d::paleta.FondoF.numero)), ventana.ancho * ventana.alto / 3);
    EXPECT_GT(c.de(rgb(7)), 30);                    // the load factor's curve
    EXPECT_GT(c.de(rgb(19)), 30);                   // the step's curve
    EXPECT_GT(c.oscuros(0.2, 0.8, 0.0, 0.14), 30);  // the title
    EXPECT_GT(c.oscuros(0.0, 0.06, 0.2, 0.8), 20);  // the turned y title
}

// A design-space window of a stand-in problem (f = X1 + X2 / 2) on the screen.
TEST_F(GraficosEnPantalla, DesignSpaceWindow) {
    heuristica::params_ag.NPARAM = 10;
    graphs::servicios_ag.EvalIndivAG = [](int, std::span<double> VD, double& F, double&, double&, double&,
                                          double&, double&,
                                          std::int32_t&) { F = 300.0 * (VD[0] + VD[5] / 2.0); };
    const int v = app::AbreVentanaSuperficie();
    ASSERT_GT(v, 0);
    vr::actualiza_ventanas();
    Fl::check();
    ASSERT_EQ(kit::selecciona_ventana(v), 0);
    graphs::EspacioDiseno();
    vr::actualiza_ventanas();
    Fl::check();
    kit::Imagen foto;
    ASSERT_TRUE(vr::captura_ventana(v, true, foto));
    guarda(foto, "espacio_diseno.png");
    kit::Imagen ventana;
    ASSERT_EQ(kit::imagen_ventana(v, ventana), 0);
    const Cuenta c{ventana};
    EXPECT_GT(c.de({131, 131, 131}), ventana.ancho * ventana.alto / 10);  // the grey surface
    EXPECT_GT(c.oscuros(0.25, 0.75, 0.0, 0.1), 20);                       // "Espacio de diseño"
    EXPECT_GT(c.oscuros(0.0, 0.08, 0.2, 0.8), 20);                        // "Función objetivo", turned
}

// The "Gráficos" window on the screen (command 1355 of the frame): the penalty surface of a run chosen
// in its tree (an FLTK tree selection), then "g2d" and "a" in its command pane: the filled contour map
// fills the graph pane, the tree's pane beside it and the command pane below.
struct PasosGraficos : Espera {
    int paso = 0;
    kit::Imagen pantalla, panel;
    bool arbol = false;
};
PasosGraficos pasos_graficos;

// The frame's command 1355 "Representación de superficies ...": the window's loop runs until the steps
// (a timer that polls from its opening on) close it.
void abre_graficos(Fl_Timeout_Handler pasos) {
    Fl::add_timeout(0.1, pasos);
    kit::Mensaje m;
    m.valor1 = 1355;
    app::ProcesaMensajesMenu(m);
    Fl::remove_timeout(pasos);
}

void orden_graficos(std::string_view texto) {
    const int panel = graphs::ventana_graficos.panel_orden;
    if (kit::selecciona_ventana(panel) != 0) return;
    kit::pon_orden(texto);
    vr::encola({.tipo = kit::kLineaOrden, .ventana = panel});
}

// Whether the command pane still holds a line the window has not taken (it empties the pane when it
// takes one): the next line waits, or it would replace this one.
bool orden_sin_tomar() {
    const int panel = graphs::ventana_graficos.panel_orden;
    return kit::selecciona_ventana(panel) == 0 && !store::recorta(kit::lee_orden()).empty();
}

// One step once the window waits in its loop for the next message with none queued (the last step's
// choice or line handled and drawn); "s" once the time is up.
void paso_graficos(void*) {
    PasosGraficos& p = pasos_graficos;
    if (mide(p) >= kPlazoSegundos) return orden_graficos("s");
    if (!vr::en_reposo() || (p.paso > 1 && orden_sin_tomar())) return Fl::repeat_timeout(0.1, paso_graficos);
    switch (p.paso++) {
        case 0:
            if (Fl_Window* const d = vr::dialogo_fl(graphs::kDialogoGraficos))
                for (int k = 0; k < d->children(); ++k)
                    if (auto* const arbol = dynamic_cast<Fl_Tree*>(d->child(k))) {
                        Fl_Tree_Item* const item = arbol->find_item(
                            vr::utf8("Algoritmos genéticos/Superficie Penalizacion: vars. Xi - Xj").c_str());
                        p.arbol = item != nullptr;
                        if (item != nullptr) arbol->select(item, 1);
                    }
            break;
        case 1:
            orden_graficos("vars,1,2");
            break;
        case 2:
            orden_graficos("g2d");
            break;
        case 3:
            orden_graficos("a");
            break;
        default:
            static_cast<void>(vr::captura_ventana(0, true, p.pantalla));
            static_cast<void>(kit::imagen_ventana(graphs::params_graficos.panel_grafico, p.panel));
            orden_graficos("s");
            return;
    }
    Fl::repeat_timeout(0.1, paso_graficos);
}

TEST_F(GraficosEnPantalla, GraphsWindowWithAContourMap) {
    // A run's trace: 6 generations of 8 over 2 variables, F = (x1 - 3)^2 + (x2 - 2)^2 on a lattice.
    std::string traza = "6 8 2\n";
    for (int k = 0; k < 48; ++k) {
        const double x1 = k % 8, x2 = k / 8;
        traza += std::to_string(k + 1) + " " + std::to_string(x1) + " " + std::to_string(x2) + " " +
                 std::to_string((x1 - 3) * (x1 - 3) + (x2 - 2) * (x2 - 2)) + "\n";
    }
    std::ofstream(std::string(store::ficheros.DIRRES.recortado()) + "/datosxyz.grf") << traza;
    pasos_graficos = {};
    abre_graficos(paso_graficos);
    EXPECT_TRUE(pasos_graficos.arbol);
    EXPECT_EQ(graphs::ventana_graficos.ventana, -1);  // "s" closed it
    EXPECT_EQ(graphs::params_graficos.MODO3D, 0);
    ASSERT_GT(pasos_graficos.pantalla.ancho, 100);
    guarda(pasos_graficos.pantalla, "graficos_interactivos.png");
    const kit::Imagen& panel = pasos_graficos.panel;
    ASSERT_GT(panel.ancho, 100);
    guarda(panel, "graficos_interactivos_panel.png");
    // The map: many colours in the plotting area, the title above it, the legend at the right.
    std::vector<std::uint32_t> colores;
    for (int y = panel.alto / 5; y < 4 * panel.alto / 5; ++y)
        for (int x = panel.ancho * 15 / 100; x < panel.ancho * 80 / 100; ++x) {
            const auto i = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(panel.ancho) +
                                static_cast<std::size_t>(x));
            colores.push_back(panel.rgba[i] | (panel.rgba[i + 1] << 8) | (panel.rgba[i + 2] << 16));
        }
    std::sort(colores.begin(), colores.end());
    EXPECT_GT(std::unique(colores.begin(), colores.end()) - colores.begin(), 15);
    const Cuenta c{panel};
    EXPECT_GT(c.oscuros(0.2, 0.8, 0.0, 0.09), 20);  // the title
    EXPECT_GT(c.oscuros(0.86, 1.0, 0.1, 0.9), 20);  // the legend's values
}

// The tree of the "Gráficos" window on the screen, after a run that recorded three iterations of its
// objective (10, 8, 7) and nothing else: the items this window has nothing to draw of (the variables and
// restrictions without records, the material variables) are greyed and choosing one (an FLTK selection,
// as a click) leaves the current item; "Función objetivo" is enabled and draws its evolution into the
// graph pane (title and curve); every label shows whole inside the tree and its pane (none cut at the
// tree's edge, as "Seleccionar archivo de d" was).
struct ArbolVisto : Espera {
    std::vector<std::string> inactivas, activas, cortadas;
    int ultimo_antes = -1, tras_apagada = -1, tras_objetivo = -1;
    kit::Imagen panel;
    bool visto = false;
    int paso = 0;
};
ArbolVisto arbol_visto;

Fl_Tree* arbol_graficos() {
    Fl_Window* const d = vr::dialogo_fl(graphs::kDialogoGraficos);
    for (int k = 0; d != nullptr && k < d->children(); ++k)
        if (auto* const a = dynamic_cast<Fl_Tree*>(d->child(k))) return a;
    return nullptr;
}

void elige_en_arbol(std::string_view ruta) {
    if (Fl_Tree* const a = arbol_graficos())
        if (Fl_Tree_Item* const item = a->find_item(vr::utf8(ruta).c_str())) a->select(item, 1);
}

// Once the window waits in its loop with none queued (the last choice handled and drawn), the next step:
// reads the tree and chooses the greyed item; notes what that left and chooses "Función objetivo"; notes
// what that chose, takes the graph pane's picture and closes the window with "s" (at once once the time
// is up).
void mira_arbol(void*) {
    ArbolVisto& a = arbol_visto;
    if (mide(a) >= kPlazoSegundos) return orden_graficos("s");
    Fl_Tree* const arbol = arbol_graficos();
    if (arbol == nullptr || !vr::en_reposo()) return Fl::repeat_timeout(0.1, mira_arbol);
    switch (a.paso++) {
        case 0: {
            a.visto = true;
            const int derecha =
                std::min(arbol->x() + arbol->w() - Fl::scrollbar_size(), arbol->window()->w());
            for (Fl_Tree_Item* item = arbol->first(); item != nullptr; item = arbol->next(item)) {
                if (item == arbol->root() || item->label() == nullptr) continue;
                const std::string etiqueta = item->label();
                fl_font(item->labelfont(), item->labelsize());
                if (item->label_x() + static_cast<int>(fl_width(etiqueta.c_str())) > derecha)
                    a.cortadas.push_back(etiqueta);
                if (item->has_children()) continue;
                (item->is_active() != 0 ? a.activas : a.inactivas).push_back(etiqueta);
            }
            a.ultimo_antes = graphs::ventana_graficos.ultimo_item;
            elige_en_arbol("Variables/Propiedades");
            break;
        }
        case 1:
            a.tras_apagada = graphs::ventana_graficos.ultimo_item;
            elige_en_arbol("Función objetivo");
            break;
        default:
            a.tras_objetivo = graphs::ventana_graficos.ultimo_item;
            static_cast<void>(kit::imagen_ventana(graphs::params_graficos.panel_grafico, a.panel));
            orden_graficos("s");
            return;
    }
    Fl::repeat_timeout(0.1, mira_arbol);
}

TEST_F(GraficosEnPantalla, GraphsTreeDrawsTheRecordedObjectiveGreysTheRestAndShowsEveryLabelWhole) {
    {
        const store::PrefijoPrestado prefijo(problema::kPrefijo1, problema::kPrefijo2);
        int posicion = 0;
        ASSERT_EQ(store::CREA(graphs::kEvObjetivo, "R", graphs::kFilasEvolucion, 1, 1, posicion), 0);
        const auto ev = store::vista<float>(graphs::kEvObjetivo);
        ev[0] = 10.0f, ev[1] = 8.0f, ev[2] = 7.0f;
    }
    store::estado_auxiliar.NITREG = 3;
    arbol_visto = {};
    abre_graficos(mira_arbol);
    ASSERT_TRUE(arbol_visto.visto);
    EXPECT_EQ(graphs::ventana_graficos.ventana, -1);  // "s" closed it
    const std::vector<std::string> sin_grafica{"Propiedades", vr::utf8("Geometría"), "Material",
                                               "Usuario",     vr::utf8("Tensión"),   "Desplazamiento",
                                               "Usuario"};
    EXPECT_EQ(arbol_visto.inactivas, sin_grafica);
    EXPECT_EQ(arbol_visto.activas.size(), 10u);  // the objective, the four GA surfaces, the five sweep items
    EXPECT_TRUE(arbol_visto.cortadas.empty()) << testing::PrintToString(arbol_visto.cortadas);
    EXPECT_EQ(arbol_visto.tras_apagada, arbol_visto.ultimo_antes);  // the greyed item was not taken
    EXPECT_EQ(arbol_visto.tras_objetivo, 40223);
    const kit::Imagen& panel = arbol_visto.panel;
    ASSERT_GT(panel.ancho, 100);
    guarda(panel, "graficos_funcion_objetivo.png");
    const Cuenta c{panel};
    EXPECT_GT(c.oscuros(0.2, 0.8, 0.0, 0.14), 20);        // "Función objetivo"
    EXPECT_GT(c.de(rgb(graphs::kColoresCurvas[1])), 20);  // the curve, in the first series' colour
}

}  // namespace
