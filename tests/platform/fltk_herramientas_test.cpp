// The "Herramientas" dialogs on a real display (Xvfb in the test command, which fails without one; skipped
// elsewhere): the program starts with the example portal frame; the scripted user chooses "Base de datos de
// materiales
// ...", "Base de datos de perfiles ..." and "Presupuesto ..." in the frame's menu bar, one after the
// other; each dialog comes up with its grid filled (screenshots perfiles.png, perfiles_heb.png,
// materiales.png and presupuesto.png are left in the test's folder, and copied into the folder named by
// PONTREK_CAPTURA_HERRAMIENTAS when set); in the profiles dialog the range "HEB" chosen in FLTK's list
// refills the grid; "Salir" closes each dialog and the frame's close ends the run.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Table.H>
#include <FL/Fl_Window.H>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
constexpr std::string_view kMenu = "&Herramientas/";

// One dialog of the tour: its menu item, its number and grid, and what was seen.
struct Paso {
    std::string_view item;
    int dialogo, rejilla;
    std::string_view foto;
    int filas = 0;
    bool abierto = false, cerrado = false, imagen = false;
};

struct Sesion : Espera {
    std::vector<Paso> pasos;
    std::size_t paso = 0;
    bool heb = false;  // the profiles grid was refilled with the range chosen in the list
    std::vector<fs::path> fotos;
    fs::path carpeta;
};
Sesion sesion;

bool plazo(void (*f)(void*)) { return en_plazo(sesion, kPlazoSegundos, f, cierra_marco); }

// The dialog's picture into the test's folder (and the copy folder).
void fotografia(Fl_Window* d, std::string_view nombre) {
    const fs::path ruta = sesion.carpeta / std::string(nombre);
    if (prueba::usuario::fotografia(d, ruta, "PONTREK_CAPTURA_HERRAMIENTAS")) sesion.fotos.push_back(ruta);
}

Fl_Table* rejilla_llena(Fl_Window* d) {
    return d == nullptr || !d->shown()
               ? nullptr
               : busca_si<Fl_Table>(d, [](Fl_Table* x) { return x->visible_r() && x->rows() > 0; });
}

void abre_siguiente(void*);

void sal(void*) {
    Paso& p = sesion.pasos[sesion.paso];
    Fl_Window* const d = vr::dialogo_fl(p.dialogo);
    Fl_Button* const b = d == nullptr ? nullptr : busca_si<Fl_Button>(d, [](Fl_Button* x) {
        return x->label() != nullptr && std::string_view(x->label()) == "Salir";
    });
    if (b == nullptr) return cierra_marco();
    clic_en(b);
    p.cerrado = true;
    ++sesion.paso;
    Fl::add_timeout(0.5, abre_siguiente);
}

// Waits for the profiles grid to hold the range chosen in the list.
void espera_heb(void*) {
    const kit::IdRejilla g{app::kDialogoPerfiles, 10015};
    if (kit::filas_rejilla(g) == 0 || kit::texto_celda(g, 1, 1) != "HEB") {
        if (plazo(espera_heb)) return;
        return;
    }
    sesion.heb = true;
    Fl::flush();
    fotografia(vr::dialogo_fl(app::kDialogoPerfiles), "perfiles_heb.png");
    Fl::add_timeout(0.25, sal);
}

// Waits for the dialog of the step with its grid; takes its picture; in the profiles dialog chooses
// "HEB" in the list of ranges.
void espera_dialogo(void*) {
    Paso& p = sesion.pasos[sesion.paso];
    Fl_Window* const d = vr::dialogo_fl(p.dialogo);
    if (rejilla_llena(d) == nullptr) {  // the picture then waits for the window to be drawn
        if (plazo(espera_dialogo)) return;
        return;
    }
    p.abierto = true;
    p.imagen = busca_si<Fl_Box>(d, [](Fl_Box* b) { return b->image() != nullptr; }) != nullptr;
    p.filas = kit::filas_rejilla({p.dialogo, p.rejilla});
    Fl::flush();
    fotografia(d, p.foto);
    if (p.dialogo != app::kDialogoPerfiles) {
        Fl::add_timeout(0.25, sal);
        return;
    }
    Fl_Choice* const gamas = busca_si<Fl_Choice>(d, [](Fl_Choice* c) { return c->find_index("HEB") >= 0; });
    if (gamas == nullptr) return cierra_marco();
    gamas->value(gamas->find_index("HEB"));
    gamas->do_callback();
    Fl::add_timeout(0.25, espera_heb);
}

void abre_siguiente(void*) {
    if (sesion.paso >= sesion.pasos.size()) return cierra_marco();
    const Paso& p = sesion.pasos[sesion.paso];
    Fl_Menu_Bar* const m = busca_si<Fl_Menu_Bar>(vr::ventana_fl(0), [](Fl_Menu_Bar*) { return true; });
    const std::string ruta = std::string(kMenu) + std::string(p.item);
    const Fl_Menu_Item* const item = m == nullptr ? nullptr : m->find_item(ruta.c_str());
    if (item == nullptr || !item->active()) return cierra_marco();
    m->picked(item);
    Fl::add_timeout(0.25, espera_dialogo);
}

void juega(void*) {
    Fl_Window* const marco = vr::ventana_fl(0);
    const bool listo = marco != nullptr && marco->shown() && model::estado_modelo.HAYMODELO == 1 && reposa();
    if (!listo) {
        plazo(juega);
        return;
    }
    Fl::add_timeout(0.25, abre_siguiente);
}

class HerramientasEnPantalla : public PantallaReal {
  protected:
    HerramientasEnPantalla() : PantallaReal({juega, abre_siguiente, espera_dialogo, espera_heb, sal}) {}
    void SetUp() override {
        PantallaReal::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        instala();
        sesion = {};
        sesion.carpeta = carpeta_.ruta();
        sesion.pasos = {{"Base &de datos de materiales ...", app::kDialogoMateriales, 1002, "materiales.png"},
                        {"&Base de datos de perfiles ...", app::kDialogoPerfiles, 10015, "perfiles.png"},
                        {"&Presupuesto ...", app::kDialogoPresupuesto, 10022, "presupuesto.png"}};
    }
};

TEST_F(HerramientasEnPantalla, CatalogueAndBudgetDialogsFromTheMenuWithFilledGrids) {
    const std::string modelo = (carpeta_.ruta() / "Datos" / "portico.ptk").string();
    const char* const argv[] = {"/opt/pontrek2024/bin/pontrek2024", modelo.c_str()};
    Fl::add_timeout(0.25, juega);
    Fl::add_timeout(0.3, responde);
    EXPECT_EQ(app::ProgramaPrincipal(2, argv), 0);
    for (const Paso& p : sesion.pasos) {
        SCOPED_TRACE(p.item);
        EXPECT_TRUE(p.abierto) << "el diálogo no apareció con su rejilla llena";
        EXPECT_GT(p.filas, 0);
        EXPECT_TRUE(p.cerrado);
    }
    EXPECT_TRUE(sesion.pasos[0].imagen && sesion.pasos[1].imagen) << "sin dibujo de la sección";
    EXPECT_EQ(sesion.pasos[2].filas, 1);  // the portal's three bars share one section
    EXPECT_TRUE(sesion.heb) << "elegir HEB en la lista no rellenó la rejilla";
    EXPECT_EQ(sesion.fotos.size(), 4u);
    for (const fs::path& f : sesion.fotos) EXPECT_TRUE(fs::exists(f)) << f;
}

}  // namespace
