// The program on a real display (Xvfb in the test command, which fails without one; skipped elsewhere): it
// starts with the example model (the main road loads it), its frame (menus, toolbars, status bar, messages
// window) is on the screen, big and not blank; a click on the "Analizar" toolbar button goes through FLTK's
// event path to the program, which analyses the model and writes the results listing; the user opens the
// listing with its toolbar button and the screenshot is taken with its window on the frame; closing the frame
// ends the run normally. The screenshot is left in the test's
// folder, and copied to the file named by PONTREK_CAPTURA when that variable is set (to look at it).
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "app/app.h"
#include "model/model.h"
#include "platform/kit/fltk.h"
#include "platform/kit/internal.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;
namespace fs = std::filesystem;
using namespace prueba::usuario;

constexpr int kAnalizar = 40120;  // the analysis command
// The tooltip (UTF-8) of the toolbar button that opens the data and results listing.
constexpr std::string_view kVerListado = "Datos y Resultados An\xC3\xA1lisis";
constexpr double kPlazoSegundos = 60;  // the run is given up (the frame closed) after this long

// What the scripted user saw and did, filled in from FLTK's timer queue during the run.
struct Sesion : Espera {
    kit::Imagen captura;
    int ancho_marco = 0, alto_marco = 0;
    bool boton_analizar = false;  // the button was there, enabled, and clicked
    bool listado_completo = false;
    int ventana_listado = 0;  // the window that shows the listing
    fs::path carpeta, listado;
};
Sesion sesion;

// The screenshot of the whole frame, kept and saved.
void fotografia() {
    Fl_Window* const marco = vr::ventana_fl(0);
    sesion.ancho_marco = marco->w();
    sesion.alto_marco = marco->h();
    static_cast<void>(vr::captura_ventana(0, true, sesion.captura));
    static_cast<void>(kit::guarda_png((sesion.carpeta / "marco.png").string(), sesion.captura));
    if (const char* const copia = std::getenv("PONTREK_CAPTURA"); copia != nullptr && *copia != '\0')
        static_cast<void>(kit::guarda_png(copia, sesion.captura));
}

// The kit window that shows the results listing in an editor (0: none yet).
int ventana_del_listado() {
    for (const auto& [ventana, v] : kit::estado_kit.ventanas)
        if (v.editor && v.vista != kit::Vista::oculta &&
            v.texto.find("D E S P L A Z A M I E N T O S") != std::string::npos)
            return ventana;
    return 0;
}

// Waits until the listing's window is on the screen, then takes the screenshot and closes.
void espera_ventana(void*) {
    sesion.ventana_listado = ventana_del_listado();
    if (sesion.ventana_listado == 0 && mide(sesion) < kPlazoSegundos)
        return Fl::repeat_timeout(0.25, espera_ventana);
    fotografia();
    cierra_marco();
}

// Waits (from the timer queue, so inside the program's own waits) until the analysis is over and its
// listing holds the displacements of the last load case; then the user opens the listing with its
// toolbar button.
void espera_listado(void*) {
    const bool terminado = reposa() && analysis::estado_analisis.HAYRES == 1 && fs::exists(sesion.listado) &&
                           lee(sesion.listado).find("Estado de cargas  3") != std::string::npos;
    if (!terminado && mide(sesion) < kPlazoSegundos) return Fl::repeat_timeout(0.25, espera_listado);
    sesion.listado_completo = terminado;
    Fl_Button* const b = boton_con_consejo(vr::ventana_fl(0), kVerListado);
    if (!terminado || b == nullptr || !b->active()) {
        fotografia();
        return cierra_marco();
    }
    clic_en(b);
    Fl::add_timeout(0.25, espera_ventana);
}

// Once the model is loaded (the frame shown and "Analizar" enabled), clicks it.
void juega(void*) {
    Fl_Window* const marco = vr::ventana_fl(0);
    Fl_Button* const b = marco != nullptr && marco->shown() ? boton_con_consejo(marco, "Analizar") : nullptr;
    const bool listo = b != nullptr && b->active() && model::estado_modelo.HAYMODELO == 1 && reposa();
    if (!listo && mide(sesion) < kPlazoSegundos) return Fl::repeat_timeout(0.25, juega);
    if (!listo) return cierra_marco();
    sesion.boton_analizar = true;
    clic_en(b);
    Fl::add_timeout(0.25, espera_listado);
}

// The value of one column of a node's row in the displacement table of a load case.
struct Desplazamiento {
    const char* id;
    int caso, nudo;
    int columna;        // 1 DX, 2 DY, ..., 6 GZ
    double esperado;    // hand value
    double tolerancia;  // relative
};

double lee_desplazamiento(const std::string& listado, int caso, int nudo, int columna) {
    const std::size_t estado = listado.find("Estado de cargas  " + std::to_string(caso));
    const std::size_t tabla = listado.find("D E S P L A Z A M I E N T O S", estado);
    if (estado == std::string::npos || tabla == std::string::npos) return NAN;
    std::istringstream lineas(listado.substr(tabla));
    for (std::string linea; std::getline(lineas, linea);) {
        std::istringstream campos(linea);
        int n = 0;
        std::vector<double> v(6);
        if (campos >> n >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5] && n == nudo)
            return v[static_cast<std::size_t>(columna - 1)];
    }
    return NAN;
}

class ProgramaEnPantalla : public PantallaReal {
  protected:
    ProgramaEnPantalla() : PantallaReal({juega, espera_listado, espera_ventana}) {}
    void SetUp() override {
        PantallaReal::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        instala();
        sesion = {};
        sesion.carpeta = carpeta_.ruta();
        sesion.listado = carpeta_.ruta() / "Resultados" / "PORTICO.rst";
    }
};

TEST_F(ProgramaEnPantalla, MarcoConElModeloDeEjemploYClicEnAnalizar) {
    const std::string modelo = (carpeta_.ruta() / "Datos" / "portico.ptk").string();
    const char* const argv[] = {"/opt/pontrek2024/bin/pontrek2024", modelo.c_str()};
    Fl::add_timeout(0.25, juega);
    Fl::add_timeout(0.3, responde);
    EXPECT_EQ(app::ProgramaPrincipal(2, argv), 0);
    ASSERT_EQ(kit::backend(), kit::Backend::ventanas);

    // The click reached the program as the analysis command from the frame, and the analysis wrote
    // the listing.
    ASSERT_TRUE(sesion.boton_analizar) << "el modelo no se cargó o Analizar no se activó";
    const auto& t = kit::sin_pantalla::transcripcion();
    EXPECT_NE(std::find(t.begin(), t.end(), "mensaje 2 " + std::to_string(kAnalizar) + " ventana 0"),
              t.end());
    ASSERT_TRUE(sesion.listado_completo) << sesion.listado;
    EXPECT_NE(sesion.ventana_listado, 0) << "el listado no se abrió en una ventana";
    // The sway of the portal under the 10 kN wind at node 2 (case 1), by slope-deflection with the
    // columns fixed at their bases and axial strains neglected: h = 4 m, L = 6 m, EI = 2.1E8 x 142E-8
    // kN m2 in the plane of the frame; the joint rotations equal 0.75 of the chord rotation psi, and the
    // storey shear gives P h = 3.75 EI psi: DX = P h^2 / (3.75 EI) = 0.14308 m, GZ = -0.75 DX / h.
    // Self weight (case 2) moves the symmetric frame only down; the supports do not move.
    const std::string listado = lee(sesion.listado);
    const Desplazamiento kCasos[] = {{"viento DX nudo 2", 1, 2, 1, 0.14308, 0.005},
                                     {"viento DX nudo 3", 1, 3, 1, 0.14308, 0.005},
                                     {"viento GZ nudo 2", 1, 2, 6, -0.026827, 0.005},
                                     {"peso propio DX nudo 2", 2, 2, 1, 0, 0},
                                     {"apoyo nudo 1", 1, 1, 1, 0, 0},
                                     {"apoyo nudo 4", 3, 4, 2, 0, 0}};
    for (const Desplazamiento& c : kCasos) {
        SCOPED_TRACE(c.id);
        const double v = lee_desplazamiento(listado, c.caso, c.nudo, c.columna);
        ASSERT_FALSE(std::isnan(v)) << "no está en el listado";
        EXPECT_NEAR(v, c.esperado, std::max(std::abs(c.esperado) * c.tolerancia, 1e-12));
    }

    // The screenshot, after the analysis: the whole frame, as large as the screen lets a maximised frame
    // be, and not blank: many colours, and no colour covers nearly everything.
    ASSERT_GT(sesion.ancho_marco, 0);
    EXPECT_EQ(sesion.captura.ancho, sesion.ancho_marco);
    EXPECT_EQ(sesion.captura.alto, sesion.alto_marco);
    EXPECT_GE(sesion.captura.ancho, kit::ancho_pantalla() / 2);
    EXPECT_GE(sesion.captura.alto, kit::alto_pantalla() / 2);
    std::map<std::uint32_t, std::size_t> colores;
    for (std::size_t p = 0; p + 3 < sesion.captura.rgba.size(); p += 4)
        ++colores[sesion.captura.rgba[p] | (sesion.captura.rgba[p + 1] << 8) |
                  (sesion.captura.rgba[p + 2] << 16)];
    EXPECT_GT(colores.size(), 16u);
    std::size_t mayor = 0;
    for (const auto& [color, cuantos] : colores) mayor = std::max(mayor, cuantos);
    EXPECT_LT(mayor, sesion.captura.rgba.size() / 4 * 19 / 20);
    EXPECT_TRUE(fs::exists(carpeta_.ruta() / "marco.png"));
}

}  // namespace
