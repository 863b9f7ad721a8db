// The dialogs of the analysis model and its display on a real display (Xvfb in the test command, which fails
// without one; skipped elsewhere): the program starts with a pin-ended column set for the incremental
// analysis with the stability functions; the scripted user gives each dialog's command (general parameters,
// analysis types, data summary, calculator, deformed shape, display attributes), waits for the dialog on the
// screen and closes it with its close box; then gives "Analizar": the progress dialog comes up, the user
// clicks
// "= max" and "Analizar", answers the end box and the closing wait, and closes the frame, again and again
// until the program ends. The run reaches Euler's load. Screenshots of the attributes dialog and of the
// progress dialog during the run are left in the test's folder (and in PONTREK_CAPTURAS when set).
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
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

constexpr double kPlazoSegundos = 90;

// The column: 6 m in three bars, EI = 2.1e8 x 1943e-8 kN m2, 200 kN at the top; 8 increments up to 8.
constexpr std::string_view kPilar = R"(*CONTROL DEL PROBLEMA
IDPR = PILAR
TITU = "Pilar biarticulado"
IDPU = TOEF
TIPEJ = AMEF
TIPEST = EP_NR_XY
PAEF = KORV
SISUNI = mkN
*PARAMETROS_GENERALES
H = 6.0
*PARAMETROS DE ANALISIS
>TIPO DE ANALISIS
TIPAN = NOLI METAN = INCR
NINC = 8 FACM = 8.0
GD = NO GFA = FEST
>COORDENADAS
1 0 0 0
2 0 H/3 0
3 0 2*H/3 0
4 0 H 0
>RESTRICCIONES
TODO DZ GX GY
1 DX DY
4 DX
>MATERIALES
1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5
>PROPIEDADES
1 28.5E-4 0 0 6.98E-8 1943E-8 1943E-8 0.1 0.2
>ELEMENTOS
GRUPO 1 BNR
1 1 2 1 1
2 2 3 1 1
3 3 4 1 1
>CARGAS
ESTADO 1 "Carga en cabeza"
CARGAS EN NUDOS
4 0 -200.0
>ESCRITURA DATOS
>ESCRITURA RESULTADOS
>FIN
)";

struct Dialogo {
    int orden, dialogo;
    const char* captura;  // "" none
};
constexpr std::array<Dialogo, 6> kDialogos{
    {{app::kOrdenParametrosGenerales, app::kDialogoParametrosGenerales, ""},
     {app::kOrdenTiposAnalisis, app::kDialogoTiposAnalisis, ""},
     {app::kOrdenResumenAnalisis, app::kDialogoResumenAnalisis, ""},
     {app::kOrdenCalculadora, app::kDialogoCalculadora, ""},
     {app::kOrdenDeformada, app::kDialogoDeformada, ""},
     {app::kOrdenVisualizarAtributos, app::kDialogoVisualizarAtributos, "atributos.png"}}};

enum class Paso { carga, abre, espera_dialogo, espera_cierre, analiza, progreso, fin_analisis, sale };

struct Sesion : Espera {
    Paso paso = Paso::carga;
    std::size_t actual = 0;               // the dialog of kDialogos in turn
    std::vector<int> abiertos, cerrados;  // dialogs seen on the screen, and seen gone after their close box
    bool progreso = false, analizado = false;
    fs::path carpeta;
};
Sesion sesion;

// The shown button with this label, at any depth of a dialog's groups.
Fl_Button* boton(Fl_Group* g, std::string_view texto) {
    for (int i = 0; g != nullptr && i < g->children(); ++i) {
        if (auto* const b = dynamic_cast<Fl_Button*>(g->child(i));
            b != nullptr && b->label() != nullptr && texto == b->label() && b->visible_r())
            return b;
        if (Fl_Button* const b = boton(g->child(i)->as_group(), texto)) return b;
    }
    return nullptr;
}

// The dialog's pixels into a PNG of the test's folder (and of PONTREK_CAPTURAS).
void captura(Fl_Window* d, const char* nombre) {
    d->make_current();
    uchar* const rgb = fl_read_image(nullptr, 0, 0, d->w(), d->h());
    if (rgb == nullptr) return;
    kit::Imagen imagen{d->w(), d->h(), {}};
    imagen.rgba.resize(static_cast<std::size_t>(4 * d->w() * d->h()));
    for (int p = 0; p < d->w() * d->h(); ++p) {
        for (int c = 0; c < 3; ++c) imagen.rgba[static_cast<std::size_t>(4 * p + c)] = rgb[3 * p + c];
        imagen.rgba[static_cast<std::size_t>(4 * p + 3)] = 255;
    }
    delete[] rgb;
    static_cast<void>(kit::guarda_png((sesion.carpeta / nombre).string(), imagen));
    if (const char* const copia = std::getenv("PONTREK_CAPTURAS"); copia != nullptr && *copia != '\0')
        static_cast<void>(kit::guarda_png((fs::path(copia) / nombre).string(), imagen));
}

void orden(int id) { vr::encola({.tipo = kit::kOrden, .valor1 = id}); }

// The scripted user, every 0.25 s until the program ends.
void usuario(void*) {
    Fl::repeat_timeout(0.25, usuario);
    Sesion& s = sesion;
    if (mide(s) > kPlazoSegundos) s.paso = Paso::sale;
    switch (s.paso) {
        case Paso::carga:
            if (model::estado_modelo.HAYMODELO == 1 && reposa()) s.paso = Paso::abre;
            return;
        case Paso::abre:
            if (s.actual == kDialogos.size()) {
                s.paso = Paso::analiza;
                return;
            }
            orden(kDialogos[s.actual].orden);
            s.paso = Paso::espera_dialogo;
            return;
        case Paso::espera_dialogo: {
            const Dialogo& d = kDialogos[s.actual];
            Fl_Window* const w = vr::dialogo_fl(d.dialogo);
            if (w == nullptr || !w->shown()) return;
            s.abiertos.push_back(d.dialogo);
            if (*d.captura != '\0') captura(w, d.captura);
            w->do_callback();  // the close box
            s.paso = Paso::espera_cierre;
            return;
        }
        case Paso::espera_cierre:
            if (kit::dialogo_cargado(kDialogos[s.actual].dialogo)) return;
            s.cerrados.push_back(kDialogos[s.actual].dialogo);
            ++s.actual;
            s.paso = Paso::abre;
            return;
        case Paso::analiza:
            if (!reposa()) return;
            orden(app::kOrdenAnalizar);
            Fl::add_timeout(0.3, responde);  // the end box of the run (not earlier: the summary is modal)
            s.paso = Paso::progreso;
            return;
        case Paso::progreso: {
            Fl_Window* const w = vr::dialogo_fl(app::kDialogoAnalisisNoLineal);
            Fl_Button *const max = boton(w, "= max"), *const analizar = boton(w, "Analizar");
            if (w == nullptr || !w->shown() || max == nullptr || analizar == nullptr) return;
            s.progreso = true;
            captura(w, "no_lineal.png");
            clic_en(max);
            clic_en(analizar);
            s.paso = Paso::fin_analisis;
            return;
        }
        case Paso::fin_analisis: {
            // the end box is answered by responde; the closing wait by any button
            Fl_Window* const w = vr::dialogo_fl(app::kDialogoAnalisisNoLineal);
            if (Fl_Button* const b = boton(w, "Salir"); b != nullptr && w->shown() && Fl::modal() == nullptr)
                clic_en(b);
            if (kit::dialogo_cargado(app::kDialogoAnalisisNoLineal) || !reposa()) return;
            s.analizado = true;
            s.paso = Paso::sale;
            return;
        }
        case Paso::sale:
            if (Fl_Window* const marco = vr::ventana_fl(0)) marco->do_callback();
            return;
    }
}

class DialogosAnalisisEnPantalla : public PantallaReal {
  protected:
    DialogosAnalisisEnPantalla() : PantallaReal({usuario}) {}
    void SetUp() override {
        PantallaReal::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        instala();
        sesion = {};
        sesion.carpeta = carpeta_.ruta();
    }
};

TEST_F(DialogosAnalisisEnPantalla, EachDialogOpensFromItsCommandAndCloses) {
    const fs::path modelo = carpeta_.ruta() / "Datos" / "pilar.ptk";
    {
        std::ofstream f(modelo, std::ios::binary);
        f << kPilar;
    }
    const std::string ruta = modelo.string();
    const char* const argv[] = {"/opt/pontrek2024/bin/pontrek2024", ruta.c_str()};
    Fl::add_timeout(0.25, usuario);
    EXPECT_EQ(app::ProgramaPrincipal(2, argv), 0);
    ASSERT_EQ(kit::backend(), kit::Backend::ventanas);
    EXPECT_LT(sesion.esperado, kPlazoSegundos) << "la ejecución no terminó";
    std::vector<int> todos;
    for (const Dialogo& d : kDialogos) todos.push_back(d.dialogo);
    EXPECT_EQ(sesion.abiertos, todos);
    EXPECT_EQ(sesion.cerrados, todos);
    EXPECT_TRUE(sesion.progreso) << "el diálogo del análisis no lineal no apareció";
    EXPECT_TRUE(sesion.analizado);
    EXPECT_TRUE(fs::exists(carpeta_.ruta() / "atributos.png"));
    EXPECT_TRUE(fs::exists(carpeta_.ruta() / "no_lineal.png"));
    const double euler = std::numbers::pi * std::numbers::pi * 2.1e8 * 1943e-8 / 36.0 / 200.0;
    // the last accepted level, within TOLC (0.001) x the nominal step 1 below Euler's factor
    EXPECT_GE(model::estado_no_lineal.fccrit, euler - 0.001);
    EXPECT_LE(model::estado_no_lineal.fccrit, euler * (1 + 1e-9));
}

}  // namespace
