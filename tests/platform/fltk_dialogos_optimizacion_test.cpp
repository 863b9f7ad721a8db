// The optimisation dialogs and the text, progress and question services on a real display (Xvfb in the
// test command, which fails without one; skipped elsewhere): the program starts with the example design
// truss; the scripted user picks "&Stress Ratio ---" (dialog 109), "&Datos/&Resumen de datos/&Optimización"
// (122) and "Representación de Modelos AG ..." (113) in the frame's menu bar, one after the other; each
// dialog comes up and is closed by its own button ("Cancelar", "Aceptar", "Salir" after "Parar"). Then, as
// long computations do, the text dialog waits until "Seguir" is clicked and shows its text alone, without the
// buttons, in "SEGUIR"; the progress dialog opens, fills and closes; the yes/no question is answered by
// its default button (Sí, Enter). Pictures of the dialogs (109.png, 122.png, 113.png, 107.png,
// 107_seguir.png, 148.png) are left in the test's folder and copied into the folder named by
// PONTREK_CAPTURA_OPTIMIZACION when set. The frame's close repeats until the program ends.
// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "model/model.h"
#include "optimisation/heuristic/heuristic.h"
#include "platform/kit/fltk.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "tests/platform/fltk_usuario.h"
#include "tests/support/soporte.h"

namespace {

namespace vr = kit::ventanas_reales;
namespace fs = std::filesystem;
using namespace prueba::usuario;

constexpr double kPlazoSegundos = 120;

// One dialog opened from the menu bar: its item's path, its number, the button that closes it.
struct Paso {
    std::u8string_view ruta;
    int dialogo;
    std::string_view cierre;
    bool abierto = false, cerrado = false;
};

struct Sesion : Espera {
    std::vector<Paso> pasos;
    std::size_t paso = 0;
    bool texto_visto = false, texto_seguido = false, progreso_visto = false, progreso_cerrado = false;
    bool solo_texto = false;  // SEGUIR: the window ends above its buttons
    std::int32_t respuesta = -1;
    bool terminado = false;
    std::vector<fs::path> fotos;
    fs::path carpeta;
};
Sesion sesion;

Fl_Button* boton(Fl_Window* d, std::string_view texto) {
    return busca_si<Fl_Button>(
        d, [&](Fl_Button* b) { return b->label() != nullptr && std::string_view(b->label()) == texto; });
}

// The frame's close box, again until the program ends (a close lost during a computation would hang).
void cierra(void*) {
    cierra_marco();
    Fl::repeat_timeout(0.25, cierra);
}
void termina() {
    sesion.terminado = true;
    Fl::add_timeout(0.25, cierra);
}

bool sigue_en_plazo(void (*f)(void*)) { return en_plazo(sesion, kPlazoSegundos, f, termina); }

// The dialog's picture into the test's folder (and the copy folder).
void fotografia(Fl_Window* d, std::string_view nombre) {
    const fs::path ruta = sesion.carpeta / std::string(nombre);
    if (prueba::usuario::fotografia(d, ruta, "PONTREK_CAPTURA_OPTIMIZACION")) sesion.fotos.push_back(ruta);
}

void servicios(void*);
void abre_siguiente(void*);

// Clicks the button that closes the dialog of the step; the replay's pause first ("Parar" is ignored
// outside a replay, so "Salir" still closes it).
void cierra_dialogo(void*) {
    Paso& p = sesion.pasos[sesion.paso];
    Fl_Window* const d = vr::dialogo_fl(p.dialogo);
    Fl_Button* const b = d == nullptr ? nullptr : boton(d, p.cierre);
    if (b == nullptr) return termina();
    if (p.dialogo == app::kDialogoModelosAG) clic_en(boton(d, "Parar"));
    clic_en(b);
    p.cerrado = true;
}

// Waits for the dialog of the step; takes its picture; closes it; waits for it to go.
void espera_dialogo(void*) {
    Paso& p = sesion.pasos[sesion.paso];
    Fl_Window* const d = vr::dialogo_fl(p.dialogo);
    if (!p.abierto) {
        if (d == nullptr || !d->shown()) return static_cast<void>(sigue_en_plazo(espera_dialogo));
        p.abierto = true;
        fotografia(d, std::to_string(p.dialogo) + ".png");
        Fl::add_timeout(0.25, cierra_dialogo);
        return static_cast<void>(sigue_en_plazo(espera_dialogo));
    }
    if (!p.cerrado || kit::dialogo_cargado(p.dialogo))
        return static_cast<void>(sigue_en_plazo(espera_dialogo));
    ++sesion.paso;
    Fl::add_timeout(0.25, abre_siguiente);
}

void abre_siguiente(void*) {
    if (sesion.paso >= sesion.pasos.size()) return Fl::add_timeout(0.25, servicios);
    const Paso& p = sesion.pasos[sesion.paso];
    Fl_Menu_Bar* const m = busca_si<Fl_Menu_Bar>(vr::ventana_fl(0), [](Fl_Menu_Bar*) { return true; });
    const std::string ruta(reinterpret_cast<const char*>(p.ruta.data()), p.ruta.size());
    const Fl_Menu_Item* const item = m == nullptr ? nullptr : m->find_item(ruta.c_str());
    if (item == nullptr || !item->active()) return termina();
    m->picked(item);
    Fl::add_timeout(0.25, espera_dialogo);
}

// Clicks "Seguir" of the text dialog once it is on the screen.
void sigue_texto(void*) {
    Fl_Window* const d = vr::dialogo_fl(app::kDialogoTexto);
    Fl_Button* const b = d == nullptr || !d->shown() ? nullptr : boton(d, "Seguir");
    if (b == nullptr) return static_cast<void>(sigue_en_plazo(sigue_texto));
    sesion.texto_visto = true;
    fotografia(d, "107.png");
    clic_en(b);
}

// The services, called as a long computation calls them.
void servicios(void*) {
    const std::array<std::string, 2> lineas{"Lectura de la configuración", "Pulse Seguir para continuar"};
    Fl::add_timeout(0.25, sigue_texto);
    app::DiaTexto("ABRIR", "", {}, 80, 0);
    app::DiaTexto("ESPERAR", "Texto de prueba", lineas, 80, 2);
    sesion.texto_seguido = kit::dialogo_cargado(app::kDialogoTexto) && store::estado_general.IESTADO == 0;
    app::DiaTexto("SEGUIR", "Texto de prueba", lineas, 80, 2);
    if (Fl_Window* const t = vr::dialogo_fl(app::kDialogoTexto); t != nullptr) {
        const Fl_Button* const b = boton(t, "Seguir");
        sesion.solo_texto = t->shown() && b != nullptr && b->y() >= t->h();
        fotografia(t, "107_seguir.png");
    }
    app::DiaTexto("CERRAR", "", {}, 80, 0);
    app::dia_Progreso(0, 4, 0.0f, 0.0f, "Gen:");
    for (int i = 1; i <= 3; ++i) app::dia_Progreso(i, 4, 10.0f * static_cast<float>(i), 1.0f, " ");
    Fl_Window* const d = vr::dialogo_fl(148);
    sesion.progreso_visto = d != nullptr && d->shown();
    if (sesion.progreso_visto) fotografia(d, "148.png");
    app::dia_Progreso(5, 4, 0.0f, 0.0f, " ");
    sesion.progreso_cerrado = !kit::dialogo_cargado(148);
    Fl::add_timeout(0.3, responde);  // only now: the modal dialogs above close by their own buttons
    static_cast<void>(app::PreguntaSiNo(lineas, 80, 2, sesion.respuesta));
    termina();
}

void juega(void*) {
    Fl_Window* const marco = vr::ventana_fl(0);
    const bool listo = marco != nullptr && marco->shown() && model::estado_modelo.HAYMODELO == 1 && reposa();
    if (!listo) return static_cast<void>(sigue_en_plazo(juega));
    Fl::add_timeout(0.25, abre_siguiente);
}

class DialogosOptimizacionEnPantalla : public PantallaReal {
  protected:
    DialogosOptimizacionEnPantalla()
        : PantallaReal(
              {juega, abre_siguiente, espera_dialogo, cierra_dialogo, servicios, sigue_texto, cierra}) {}
    void SetUp() override {
        PantallaReal::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        instala();
        sesion = {};
        sesion.carpeta = carpeta_.ruta();
        sesion.pasos = {
            {u8"&Optimización/&Stress Ratio ---", app::kDialogoStressRatio, "Cancelar"},
            {u8"&Datos/&Resumen de datos/&Optimización", app::kDialogoDatosOptim, "Aceptar"},
            {u8"&Optimización/Representación de Mode&los AG ...", app::kDialogoModelosAG, "Salir"}};
    }
    void TearDown() override {
        PantallaReal::TearDown();
        heuristica::reinicia_ag();
    }
};

TEST_F(DialogosOptimizacionEnPantalla, EachDialogOpensFromItsCommandAndCloses) {
    heuristica::params_ag.MAXGEN = 2;  // the limits of the replay's spinners
    heuristica::params_ag.NPOPSIZ = 3;
    const std::string modelo = (carpeta_.ruta() / "Datos" / "celosia_diseno.ptk").string();
    const char* const argv[] = {"/opt/pontrek2024/bin/pontrek2024", modelo.c_str()};
    Fl::add_timeout(0.25, juega);
    EXPECT_EQ(app::ProgramaPrincipal(2, argv), 0);
    ASSERT_EQ(kit::backend(), kit::Backend::ventanas);
    EXPECT_LT(sesion.esperado, kPlazoSegundos) << "la sesión no terminó";
    for (const Paso& p : sesion.pasos) {
        SCOPED_TRACE(p.dialogo);
        EXPECT_TRUE(p.abierto) << "el diálogo no apareció";
        EXPECT_TRUE(p.cerrado) << "el diálogo no se cerró con su botón";
    }
    EXPECT_TRUE(sesion.texto_visto);
    EXPECT_TRUE(sesion.texto_seguido) << "\"Seguir\" no devolvió el control con el diálogo cargado";
    EXPECT_TRUE(sesion.solo_texto) << "\"SEGUIR\" mostró los botones";
    EXPECT_TRUE(sesion.progreso_visto);
    EXPECT_TRUE(sesion.progreso_cerrado);
    EXPECT_EQ(sesion.respuesta, 1);  // the default button: Sí
    EXPECT_TRUE(sesion.terminado);
    for (const fs::path& f : sesion.fotos) EXPECT_TRUE(fs::exists(f)) << f;
}

}  // namespace
