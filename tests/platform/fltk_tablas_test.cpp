// The analysis results tables on a real display (Xvfb in the test command, which fails without one; skipped
// elsewhere): the program starts with the example portal frame, the scripted user clicks "Analizar", then
// chooses "Resultados > Tablas > Análisis ..." in the frame's menu bar; the dialog comes up with its grids
// filled and each of its seven tabs as wide as its label (FLTK squeezes tabs that do not fit one over
// the next) (its screenshot is left in the test's folder, and copied to PONTREK_CAPTURA_TABLAS when set);
// a click on the "DY" column header of the displacements grid goes through FLTK's event path and the
// table is sorted on that column; "Salir" closes the dialog and the frame's close ends the run.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Table.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "app/app.h"
#include "model/model.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;
namespace fs = std::filesystem;
using namespace prueba::usuario;

constexpr double kPlazoSegundos = 60;
constexpr kit::IdRejilla kDesplazamientos{131, 1210};
constexpr std::string_view kRuta = "&Resultados/&Tablas/&An\xC3\xA1lisis ...";

struct Sesion : Espera {
    bool analizado = false, abierto = false, ordenado = false, cerrado = false;
    int filas = 0;
    int ancho_ventana = 0, ancho_columnas = 0;  // at open: the window's width, the widest grid's columns
    std::vector<std::string> recortadas;        // grids that did not show all their columns at open
    int pestanas = 0;                           // tabs of the tab control at open
    std::vector<std::string> tapadas;           // tabs narrower than their labels at open
    std::vector<double> dy;                     // the DY column after the click
    kit::Imagen captura;
    fs::path carpeta;
};
Sesion sesion;

bool plazo(void (*f)(void*)) { return en_plazo(sesion, kPlazoSegundos, f, cierra_marco); }

void sal(void*) {
    Fl_Window* const d = vr::dialogo_fl(app::kDialogoResultadosAnalisis);
    Fl_Button* const b = d == nullptr ? nullptr : busca_si<Fl_Button>(d, [](Fl_Button* x) {
        return x->label() != nullptr && std::string_view(x->label()) == "Salir";
    });
    if (b != nullptr) clic_en(b);
    sesion.cerrado = b != nullptr;
    Fl::add_timeout(0.5, [](void*) { cierra_marco(); });
}

// After the click, waits for the poll to sort the grid.
void espera_orden(void*) {
    std::vector<double> col;
    for (int f = 1; f <= kit::filas_rejilla(kDesplazamientos); ++f) {
        double v = 0.0;
        static_cast<void>(kit::lee_celda_doble(kDesplazamientos, 4, f, v));
        col.push_back(v);
    }
    sesion.dy = col;
    sesion.ordenado = !col.empty() && std::ranges::is_sorted(col) &&
                      kit::seleccion_rejilla(kDesplazamientos).primera_columna == 0;
    if (!sesion.ordenado && plazo(espera_orden)) return;
    Fl::add_timeout(0.25, sal);
}

// Waits for the dialog with its grids; takes its picture and clicks the "DY" header.
void espera_dialogo(void*) {
    Fl_Window* const d = vr::dialogo_fl(app::kDialogoResultadosAnalisis);
    Fl_Table* const t = d == nullptr || !d->shown() ? nullptr : busca_si<Fl_Table>(d, [](Fl_Table* x) {
        return x->visible_r() && x->rows() > 0;
    });
    if (t == nullptr) {
        static_cast<void>(plazo(espera_dialogo));
        return;
    }
    sesion.abierto = true;
    sesion.filas = kit::filas_rejilla(kDesplazamientos);
    sesion.ancho_ventana = d->w();
    static_cast<void>(busca_si<Fl_Table>(d, [](Fl_Table* x) {
        int columnas = x->row_header() ? x->row_header_width() : 0;
        for (int c = 0; c < x->cols(); ++c) columnas += x->col_width(c);
        sesion.ancho_columnas = std::max(sesion.ancho_columnas, columnas);
        if (x->w() < columnas + Fl::scrollbar_size())
            sesion.recortadas.push_back(std::to_string(x->cols()) + " columnas: " + std::to_string(x->w()) +
                                        " < " + std::to_string(columnas + Fl::scrollbar_size()));
        return false;
    }));
    // Each tab's own stretch of the tab row (where a click picks it) holds its label.
    if (Fl_Tabs* const tabs = busca_si<Fl_Tabs>(d, [](Fl_Tabs*) { return true; })) {
        sesion.pestanas = tabs->children();
        for (int i = 0; i < tabs->children(); ++i) {
            Fl_Widget* const pagina = tabs->child(i);
            int propio = 0;
            for (int x = tabs->x(); x < tabs->x() + tabs->w(); ++x)
                if (tabs->which(x, tabs->y() + 10) == pagina) ++propio;
            int ancho = 0, alto = 0;
            pagina->measure_label(ancho, alto);
            if (propio < ancho)
                sesion.tapadas.push_back(std::string(pagina->label()) + ": " + std::to_string(propio) +
                                         " < " + std::to_string(ancho));
        }
    }
    if (imagen_en_pantalla(d, sesion.captura)) {
        static_cast<void>(kit::guarda_png((sesion.carpeta / "tablas.png").string(), sesion.captura));
        if (const char* const copia = std::getenv("PONTREK_CAPTURA_TABLAS");
            copia != nullptr && *copia != '\0')
            static_cast<void>(kit::guarda_png(copia, sesion.captura));
    }
    int x = t->x() + Fl::box_dx(t->box()) + (t->row_header() ? t->row_header_width() : 0);
    for (int c = 0; c < 3; ++c) x += t->col_width(c);
    Fl::e_x = x + t->col_width(3) / 2;  // the fourth column's header: DY
    Fl::e_y = t->y() + Fl::box_dy(t->box()) + t->col_header_height() / 2;
    Fl::e_x_root = d->x_root() + Fl::e_x;
    Fl::e_y_root = d->y_root() + Fl::e_y;
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = FL_BUTTON1;
    Fl::e_clicks = 0;
    Fl::handle(FL_PUSH, d);
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, d);
    Fl::add_timeout(0.25, espera_orden);
}

// After the analysis, chooses the menu item.
void espera_analisis(void*) {
    const bool listo = reposa() && analysis::estado_analisis.HAYRES == 1;
    if (!listo) {
        plazo(espera_analisis);
        return;
    }
    sesion.analizado = true;
    Fl_Menu_Bar* const m = busca_si<Fl_Menu_Bar>(vr::ventana_fl(0), [](Fl_Menu_Bar*) { return true; });
    const Fl_Menu_Item* const item = m == nullptr ? nullptr : m->find_item(std::string(kRuta).c_str());
    if (item == nullptr || !item->active()) return cierra_marco();
    m->picked(item);
    Fl::add_timeout(0.25, espera_dialogo);
}

void juega(void*) {
    Fl_Window* const marco = vr::ventana_fl(0);
    Fl_Button* const b = marco != nullptr && marco->shown() ? boton_con_consejo(marco, "Analizar") : nullptr;
    const bool listo = b != nullptr && b->active() && model::estado_modelo.HAYMODELO == 1 && reposa();
    if (!listo) {
        plazo(juega);
        return;
    }
    clic_en(b);
    Fl::add_timeout(0.25, espera_analisis);
}

class TablasEnPantalla : public PantallaReal {
  protected:
    TablasEnPantalla() : PantallaReal({juega, espera_analisis, espera_dialogo, espera_orden, sal}) {}
    void SetUp() override {
        PantallaReal::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        instala();
        sesion = {};
        sesion.carpeta = carpeta_.ruta();
    }
};

TEST_F(TablasEnPantalla, ResultsTablesFromTheMenuSortOnAHeaderClick) {
    const std::string modelo = (carpeta_.ruta() / "Datos" / "portico.ptk").string();
    const char* const argv[] = {"/opt/pontrek2024/bin/pontrek2024", modelo.c_str()};
    Fl::add_timeout(0.25, juega);
    Fl::add_timeout(0.3, responde);
    EXPECT_EQ(app::ProgramaPrincipal(2, argv), 0);
    ASSERT_TRUE(sesion.analizado);
    ASSERT_TRUE(sesion.abierto) << "el diálogo de tablas no apareció";
    EXPECT_EQ(sesion.filas, 4 * 3);  // four nodes, three load cases
    // The dialog opens as wide as its grids' columns: every grid shows all of them.
    EXPECT_GE(sesion.ancho_ventana, sesion.ancho_columnas);
    EXPECT_GT(sesion.ancho_columnas, 442);
    EXPECT_TRUE(sesion.recortadas.empty()) << sesion.recortadas.front();
    EXPECT_EQ(sesion.pestanas, 7);
    EXPECT_TRUE(sesion.tapadas.empty())
        << sesion.tapadas.size() << " pestañas tapadas, " << sesion.tapadas.front();
    EXPECT_GT(sesion.captura.ancho, 100);
    EXPECT_TRUE(fs::exists(carpeta_.ruta() / "tablas.png"));
    EXPECT_TRUE(sesion.ordenado) << "el clic en la cabecera no ordenó la tabla";
    EXPECT_TRUE(sesion.cerrado);
}

}  // namespace
