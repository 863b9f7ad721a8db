// The optimisation commands from the menu bar on a real display (Xvfb in the test command, which fails
// without one; skipped elsewhere): the program starts in real windows with an example of the installation
// named on its command line and, once the model is loaded and the program rests, a scripted user picks the
// command from the frame's menu bar, answers every box with its default button and closes the frame when the
// program rests again. The direct and the sequential approximate methods ("&Automático", 40118) on the
// five-bar trusses end at the optimum worked by hand, as the headless runs do; the isoline method
// ("Optimizar con isolíneas", 40329) on the cantilever plate runs to its end with its step images
// although the model window is repainted while it analyses (a repaint before the first stresses once
// stopped it with "En inf_Tens"); the genetic algorithm ("Algoritmos genéticos", 40121) leaves the same
// files as its headless script, for one run and for a sweep; a genetic run whose frame is closed while it
// runs ends with the status of a stopped computation, its standard output and listing saying so; a
// genetic run whose frame is made smaller keeps its progress strip inside the frame.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/motor.h"
#include "app/app.h"
#include "model/model.h"
#include "optimisation/control/control.h"
#include "optimisation/heuristic/heuristic.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "tests/app/carga_prueba.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"
#include "view3d/view3d.h"

namespace {

namespace vr = kit::ventanas_reales;
namespace fs = std::filesystem;
using namespace prueba::usuario;

constexpr double kPlazoSegundos = 300;                // a run is given up (the frame closed) after this long
constexpr int kAnchoMinimo = 640, kAltoMinimo = 420;  // the least frame a user can make (see the kit)
constexpr int kDialogoProgreso = 148;                 // the progress strip of a run

// The scripted user of one run: the menu item to pick, and what it saw.
struct Usuario : Espera {
    std::string item;     // the label of the menu bar's item
    int cerrar_tras = 0;  // > 0: the frame is closed once the computation has made this many analyses
    // > 0: the frame is made the least size once the computation has made this many analyses; then, until
    // the progress strip lies inside the frame or 20 s have passed, the two rectangles are noted.
    int redimensionar_tras = 0;
    bool redimensionado = false, tira_vista = false;
    std::chrono::steady_clock::time_point plazo_tira;
    std::array<int, 4> rect_marco{}, rect_tira{};  // x, y, w, h on the screen (client areas)
    bool elegido = false;                          // picked (through FLTK's menu callback)
    bool sin_item = false;                         // no active item of that label
    std::int32_t estado = -99;                     // the state word as the command's driver left it
    kit::Imagen marco, modelo;  // the frame and the model window when the program rested at the end
    int graficas = 0;           // the graph windows open then
    // Whether "Finalizar proceso actual" could be chosen in the frame: resting before the command, while
    // the command's computation ran, resting after it.
    int finalizar_antes = -1, finalizar_durante = -1, finalizar_despues = -1;
};
Usuario usuario;

// The drivers of the commands, as the program's start-up installed them, noting the state word they
// leave (the main loop clears it after the command).
void anota_estados() {
    auto& c = app::conductores_optimizacion;
    c.MP_OPTIM = [conductor = c.MP_OPTIM](std::string_view orden, std::int32_t& estado) {
        usuario.finalizar_durante = kit::orden_elegible(app::kOrdenFinalizar, 0) ? 1 : 0;
        conductor(orden, estado);
        usuario.estado = estado;
    };
    c.nOptimAG = [conductor = c.nOptimAG] {
        conductor();
        usuario.estado = store::estado_general.IESTADO;
    };
    c.OptIsolineas = [conductor = c.OptIsolineas] {
        conductor();
        usuario.estado = store::estado_general.IESTADO;
    };
}

// Every quarter second: waits until the program rests in its main loop (no box up, nothing running,
// twice in a row); then picks the item once the model is loaded, and closes the frame when it rests
// after the command. The close is repeated while the program goes on: a close that arrives while a
// computation pumps the messages does not end the program (it stops the computation or is lost in it).
// The progress strip's rectangle on the screen, and whether it lies inside the frame's; both noted.
bool tira_dentro_del_marco(Fl_Window* marco) {
    Fl_Window* const tira = vr::dialogo_fl(kDialogoProgreso);
    if (tira == nullptr || !tira->shown()) return false;
    usuario.rect_marco = {marco->x(), marco->y(), marco->w(), marco->h()};
    usuario.rect_tira = {tira->x(), tira->y(), tira->w(), tira->h()};
    const auto& f = usuario.rect_marco;
    const auto& t = usuario.rect_tira;
    return t[0] >= f[0] && t[1] >= f[1] && t[0] + t[2] <= f[0] + f[2] && t[1] + t[3] <= f[1] + f[3];
}

// The user's resize of the frame while the computation runs (see Usuario::redimensionar_tras): true while
// it is under way.
bool redimensiona_durante(Fl_Window* marco) {
    if (usuario.redimensionar_tras <= 0 || usuario.tira_vista || marco == nullptr ||
        app::estado_ejecucion.calculando == 0)
        return false;
    if (!usuario.redimensionado) {
        if (control::estado_procesador.n_analisis < usuario.redimensionar_tras) return false;
        XResizeWindow(fl_display, fl_xid(marco), kAnchoMinimo, kAltoMinimo);
        XFlush(fl_display);
        usuario.redimensionado = true;
        usuario.plazo_tira = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        return true;
    }
    const bool tamano = marco->w() == kAnchoMinimo && marco->h() == kAltoMinimo;
    usuario.tira_vista =
        (tamano && tira_dentro_del_marco(marco)) || std::chrono::steady_clock::now() >= usuario.plazo_tira;
    return true;
}

void vigila(void*) {
    Fl_Window* const marco = vr::ventana_fl(0);
    if (redimensiona_durante(marco)) return Fl::repeat_timeout(0.25, vigila);
    if (usuario.cerrar_tras > 0 && app::estado_ejecucion.calculando != 0 &&
        control::estado_procesador.n_analisis >= usuario.cerrar_tras && marco != nullptr) {
        marco->do_callback();  // the frame's close box while the computation runs
        return Fl::repeat_timeout(0.25, vigila);
    }
    if (!descansa(usuario, kPlazoSegundos)) return Fl::repeat_timeout(0.25, vigila);
    if (!usuario.elegido && model::estado_modelo.HAYMODELO == 1 && usuario.esperado < kPlazoSegundos) {
        usuario.finalizar_antes = kit::orden_elegible(app::kOrdenFinalizar, 0) ? 1 : 0;
        usuario.elegido = true;
        anota_estados();
        if (elige_etiqueta(marco, usuario.item)) return Fl::repeat_timeout(0.25, vigila);
        usuario.sin_item = true;
    }
    if (marco != nullptr) {
        usuario.finalizar_despues = kit::orden_elegible(app::kOrdenFinalizar, 0) ? 1 : 0;
        static_cast<void>(vr::captura_ventana(0, true, usuario.marco));
        static_cast<void>(kit::lee_pixeles_gl(view3d::ventanas_modelo.modelo[0], usuario.modelo));
        usuario.graficas = app::ventanas_marco.n_funciones;
        marco->do_callback();  // the frame's close box
    }
    // Again until the program ends: a close that comes during a computation only stops it.
    Fl::repeat_timeout(0.25, vigila);
}

class OptimizacionEnPantalla : public PantallaReal {
  protected:
    OptimizacionEnPantalla() : PantallaReal({vigila}) {}
    // One run of the program with a display on an example of the installation, in a fresh installation
    // copy under the test's folder, the menu item picked once it is loaded.
    void ejecuta(const std::string& modelo, const std::string& item, int cerrar_tras = 0,
                 int redimensionar_tras = 0) {
        prueba::reinicia_todo();
        app::reinicia_marco();
        view3d::BorraSeleccion();
        analysis::reinicia_estado_analisis();
        raiz_ = carpeta_.ruta() / fs::path(modelo).stem();
        instala_en(raiz_);
        usuario = {};
        usuario.item = item;
        usuario.cerrar_tras = cerrar_tras;
        usuario.redimensionar_tras = redimensionar_tras;
        const std::string ruta = (raiz_ / "Datos" / modelo).string();
        const char* const argv[] = {"/opt/pontrek2024/bin/pontrek2024", ruta.c_str()};
        Fl::add_timeout(0.25, vigila);
        Fl::add_timeout(0.3, responde);
        testing::internal::CaptureStdout();
        const int salida = app::ProgramaPrincipal(2, argv);
        fileio::vacia_todo();
        salida_estandar_ = testing::internal::GetCapturedStdout();
        EXPECT_EQ(salida, cerrar_tras > 0 ? app::kSalidaInterrumpida : 0);
        Fl::remove_timeout(responde);
        Fl::remove_timeout(vigila);
        ASSERT_EQ(kit::backend(), kit::Backend::ventanas);
        EXPECT_LT(usuario.esperado, kPlazoSegundos) << "la ejecución no terminó";
        EXPECT_TRUE(usuario.elegido && !usuario.sin_item) << "no se pudo elegir " << item;
    }
    [[nodiscard]] std::vector<std::string> resultado(const std::string& archivo) const {
        return prueba::lee_lineas(raiz_ / "Resultados" / archivo);
    }
    [[nodiscard]] int imagenes(const std::string& carpeta) const {
        int n = 0;
        for (const auto& f : fs::directory_iterator(raiz_ / fs::path(u8"Imágenes") / carpeta))
            n += f.path().extension() == ".png" ? 1 : 0;
        return n;
    }
    fs::path raiz_;
    std::string salida_estandar_;  // what the run wrote on the standard output
};

// No box of the run said ERROR.
void sin_errores_en_cajas() {
    for (const std::string& l : kit::sin_pantalla::transcripcion()) {
        if (!l.starts_with("caja ")) continue;
        EXPECT_EQ(l.find("ERROR"), std::string::npos) << l;
    }
}

// The two five-bar trusses (two panels of L = 100 cm, height L, P = 2000 kp at the middle lower node,
// the vertical deflection there at most delta = 0.1 cm, E 2.1e6, rho 7.85e-3) by NLPQL and by VF13:
// the lightest truss has its areas in proportion to the bar forces (Lagrange) and weighs
// W* = 16 rho P L^2 / (E delta); every restriction holds to ACC 1e-6. "Finalizar proceso actual" can be
// chosen only while the method runs.
TEST_F(OptimizacionEnPantalla, DirectMethodFromTheMenuReachesTheOptimum) {
    constexpr double kRho = 7.85e-3, kP = 2000.0, kL = 100.0, kE = 2.1e6, kDelta = 0.1, kAcc = 1e-6;
    const double w = 16.0 * kRho * kP * kL * kL / (kE * kDelta);
    for (const auto& [modelo, idpr] : {std::pair<std::string, std::string>{"opt_directo_nlpq.ptk", "OPTNLPQ"},
                                       {"opt_directo_vf13.ptk", "OPTVF13"}}) {
        SCOPED_TRACE(modelo);
        ejecuta(modelo, utf8(u8"&Automático (SR+E+PMNL)"));
        EXPECT_EQ(usuario.estado, 0);
        // "Finalizar proceso actual" is greyed while nothing runs, enabled while the method runs
        EXPECT_EQ(usuario.finalizar_antes, 0);
        EXPECT_EQ(usuario.finalizar_durante, 1);
        EXPECT_EQ(usuario.finalizar_despues, 0);
        const auto evd = resultado(idpr + ".evd");
        EXPECT_NEAR(prueba::ultimo_valor(evd, " Funcion Objetivo: "), w, 1e-4);
        const auto rest = prueba::ultimo_bloque(evd, " Restricciones:", prueba::kPatronRestricciones);
        EXPECT_FALSE(rest.empty());
        for (std::size_t k = 0; k < rest.size(); ++k) EXPECT_GE(rest[k], -kAcc) << "restricción " << k + 1;
        sin_errores_en_cajas();
    }
}

// The same trusses by sequential approximate subproblems (moving asymptotes with NLPQL in the primal,
// the hybrid approximation with VF13 in the dual), picked from the same menu item: the run converges to
// the same optimum W* and every restriction holds to ACC 1e-6.
TEST_F(OptimizacionEnPantalla, ApproximateMethodsFromTheMenuReachTheOptimum) {
    constexpr double kRho = 7.85e-3, kP = 2000.0, kL = 100.0, kE = 2.1e6, kDelta = 0.1, kAcc = 1e-6;
    const double w = 16.0 * kRho * kP * kL * kL / (kE * kDelta);
    for (const auto& [modelo, idpr] : {std::pair<std::string, std::string>{"opt_aprox_primal.ptk", "OPTAPRO"},
                                       {"opt_aprox_dual.ptk", "OPTDUAL"}}) {
        SCOPED_TRACE(modelo);
        ejecuta(modelo, utf8(u8"&Automático (SR+E+PMNL)"));
        EXPECT_EQ(usuario.estado, 0);
        const auto evd = resultado(idpr + ".evd");
        EXPECT_NEAR(prueba::ultimo_valor(evd, " Funcion Objetivo: "), w, 1e-3);
        const auto rest = prueba::ultimo_bloque(evd, " Restricciones:", prueba::kPatronRestricciones);
        EXPECT_FALSE(rest.empty());
        for (std::size_t k = 0; k < rest.size(); ++k) EXPECT_GE(rest[k], -kAcc) << "restricción " << k + 1;
        const auto rst = resultado(idpr + ".rst");
        EXPECT_TRUE(std::ranges::any_of(
            rst, [](const std::string& l) { return l.find("Satisfecho el criterio") != std::string::npos; }));
        sin_errores_en_cajas();
    }
}

// The isoline method on the example cantilever plate: the run ends with state word 0, having saved its
// step images ("T-" at iteration 1, every 5 and the last; "M-" of settled iterations), and the model
// window at the end shows the plate (screenshots saved in the test's folder and beside PONTREK_CAPTURA,
// "-isolineas.png" and "-isolineas-modelo.png", when that is set).
TEST_F(OptimizacionEnPantalla, IsolinesFromTheMenuEndWithTheirStepImages) {
    ejecuta("opt_isolineas.ptk", utf8(u8"Opti&mizar con isolíneas"));
    EXPECT_EQ(usuario.estado, 0);
    const fs::path pasos = raiz_ / fs::path(u8"Imágenes") / "PONTREK";
    ASSERT_TRUE(fs::is_directory(pasos));
    int t = 0, m = 0;
    for (const auto& f : fs::directory_iterator(pasos)) {
        const std::string n = f.path().filename().string();
        t += n.starts_with("PONTREK_Opt_T-");
        m += n.starts_with("PONTREK_Opt_M-");
    }
    // the run may end before its 80 iterations (the level held at the reference value changing nothing
    // more, or a step refused): a "T-" image for iteration 1 and one for every fifth iteration it made
    EXPECT_GE(t, 2);
    EXPECT_LE(t, 17);
    EXPECT_GE(m, 1);
    EXPECT_TRUE(fs::exists(pasos / "PONTREK_Opt_T-000005.png"));
    kit::Imagen primera;
    ASSERT_EQ(kit::lee_png(fileio::de_utf8((pasos / "PONTREK_Opt_T-000001.png").string()), primera), 0);
    EXPECT_GT(primera.ancho, 100);
    for (const std::string& l : resultado("VOLADIZO.avs"))
        EXPECT_EQ(l.find("inf_Tens"), std::string::npos) << l;
    for (const std::string& l : kit::sin_pantalla::transcripcion()) {
        if (!l.starts_with("caja ")) continue;
        EXPECT_EQ(l.find("inf_Tens"), std::string::npos) << l;
        EXPECT_EQ(l.find("ERROR"), std::string::npos) << l;
    }
    ASSERT_GT(usuario.modelo.ancho, 100);
    ASSERT_GT(usuario.marco.ancho, 100);
    static_cast<void>(kit::guarda_png((carpeta_.ruta() / "isolineas.png").string(), usuario.marco));
    static_cast<void>(kit::guarda_png((carpeta_.ruta() / "isolineas-modelo.png").string(), usuario.modelo));
    if (const char* const copia = std::getenv("PONTREK_CAPTURA"); copia != nullptr && *copia != '\0') {
        static_cast<void>(kit::guarda_png(std::string(copia) + "-isolineas.png", usuario.marco));
        static_cast<void>(kit::guarda_png(std::string(copia) + "-isolineas-modelo.png", usuario.modelo));
    }
}

// The genetic algorithm ("Algoritmos genéticos", 40121) on the five-bar truss with 8 discrete areas per
// bar, one seeded run of 30 generations of 20: the same files as the headless run of its script (the
// generation lines and the summary in the evolution file, datosxyz.grf with its header and 30 x 20
// records, an image per generation) and the discrete optimum worked by hand (each bar the smallest
// area >= |N| / 1000 kp/cm2: 1.0, 1.0, 1.5, 1.5, 2.0 cm2, weight 0.785 (4 + 3 sqrt 2) kp); the eleven
// result windows open at the end.
TEST_F(OptimizacionEnPantalla, GeneticAlgorithmFromTheMenuLeavesItsFiles) {
    ejecuta("opt_genetico.ptk", utf8(u8"Algoritmos &genéticos"));
    EXPECT_EQ(usuario.estado, 0);
    const auto evd = resultado("GENETICO.evd");
    EXPECT_EQ(prueba::cuenta(evd, "===================== Generación"), 30);
    EXPECT_EQ(prueba::cuenta(evd, "Resumen de resultados:"), 1);
    const auto traza = resultado("datosxyz.grf");
    ASSERT_EQ(traza.size(), 601u);
    EXPECT_EQ(traza[0], "  30 20 5");
    EXPECT_EQ(imagenes("GENETICO"), 30);
    EXPECT_NEAR(heuristica::params_ag.FREFAG, 7.85e-3 * 100.0 * (4.0 + 3.0 * std::sqrt(2.0)), 1e-9);
    sin_errores_en_cajas();
    // The eleven result windows at the end (screenshot "genetico.png" in the test's folder and beside
    // PONTREK_CAPTURA when that is set).
    EXPECT_EQ(usuario.graficas, 11);
    ASSERT_GT(usuario.marco.ancho, 100);
    static_cast<void>(kit::guarda_png((carpeta_.ruta() / "genetico.png").string(), usuario.marco));
    if (const char* const copia = std::getenv("PONTREK_CAPTURA"); copia != nullptr && *copia != '\0')
        static_cast<void>(kit::guarda_png(std::string(copia) + "-genetico.png", usuario.marco));
}

// The sweep of opt_genetico_barrido.ptk from the same item: two mutation rates by three crossover rates,
// six runs, one record each in the graph file of the best objective (with its header) and two in the
// design-variable file, and an image per run.
TEST_F(OptimizacionEnPantalla, GeneticSweepFromTheMenuLeavesItsGraphFiles) {
    ejecuta("opt_genetico_barrido.ptk", utf8(u8"Algoritmos &genéticos"));
    EXPECT_EQ(usuario.estado, 0);
    const auto fvopt = resultado("PMPC.grf");
    ASSERT_EQ(fvopt.size(), 7u);
    EXPECT_TRUE(
        fvopt[0].starts_with("     6   1 2 'Mutation rate           ' 'Crossover rate          ' 'PMPC"));
    EXPECT_EQ(resultado("VD-PMPC.grf").size(), 1u + 6u * 2u);
    EXPECT_EQ(imagenes("GENBARR"), 6);
    sin_errores_en_cajas();
}

// The genetic run of opt_genetico.ptk, its frame closed by the user after 60 analyses (3 of its 30
// generations of 20): the run ends with status 6, its standard output names the listing as a batch run's
// does and says the optimisation was stopped, and the listing says where it was cut.
TEST_F(OptimizacionEnPantalla, GeneticRunClosedMidwayEndsWithTheStoppedStatus) {
    ejecuta("opt_genetico.ptk", utf8(u8"Algoritmos &genéticos"), 60);
    const std::string listado = (raiz_ / "Resultados" / "GENETICO.rst").string();
    EXPECT_NE(salida_estandar_.find(" Listado de datos y resultados: " + listado), std::string::npos)
        << salida_estandar_;
    EXPECT_NE(salida_estandar_.find(utf8(u8" Optimización: interrumpida, análisis: ")), std::string::npos)
        << salida_estandar_;
    EXPECT_EQ(prueba::cuenta(resultado("GENETICO.rst"),
                             " ** Proceso interrumpido por el usuario: el listado acaba en este punto **"),
              1);
}

// The genetic run of opt_genetico.ptk, its frame made the least size (640 x 420) by the user after 40
// analyses: the progress strip of the run, shown in the lower right part of the frame, moves with it and
// lies inside the smaller frame while the run goes on; the run then ends as it does unresized.
TEST_F(OptimizacionEnPantalla, GeneticRunsProgressStripStaysInsideTheResizedFrame) {
    ejecuta("opt_genetico.ptk", utf8(u8"Algoritmos &genéticos"), 0, 40);
    EXPECT_TRUE(usuario.redimensionado);
    EXPECT_EQ(usuario.rect_marco[2], kAnchoMinimo);
    EXPECT_EQ(usuario.rect_marco[3], kAltoMinimo);
    const auto& f = usuario.rect_marco;
    const auto& t = usuario.rect_tira;
    ASSERT_GT(t[2], 0);
    EXPECT_GE(t[0], f[0]);
    EXPECT_GE(t[1], f[1]);
    EXPECT_LE(t[0] + t[2], f[0] + f[2]);
    EXPECT_LE(t[1] + t[3], f[1] + f[3]);
    EXPECT_EQ(usuario.estado, 0);
    EXPECT_EQ(prueba::cuenta(resultado("GENETICO.evd"), "===================== Generación"), 30);
}

}  // namespace
