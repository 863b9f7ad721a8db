// Tests of graphs/graficos_interactivos.cpp: the settings commands as a table (rules tried in order,
// field counts, refused negative widths), the help text, and the window played by the headless script:
// commands typed in its command pane (echo, unknown commands, the help repeated until "b", blank lines,
// "salir"), the tree's items and buttons, the graph pane drawn, the status bar, and the GA files.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "graphs/graphs.h"
#include "platform/kit/kit.h"
#include "platform/kit/presentacion.h"
#include "store/bloques.h"
#include "store/servicios.h"
#include "tests/support/soporte.h"
#include "tests/view3d/arnes_gl.h"

namespace {

namespace sp = kit::sin_pantalla;
using graphs::params_graficos;
using graphs::ParamsGraficos;

class Interactivos : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        sp::reinicia_graficos();
        prueba::reinicia_dibujo();
        graphs::reinicia_graficos_interactivos();
        graphs::IniGraficos();
        kit::olvida_registro_pg();
        store::ficheros.DIRRES = carpeta_.ruta().string();
    }
    void TearDown() override {
        graphs::reinicia_graficos_interactivos();
        kit::termina();
    }
    prueba::CarpetaTemporal carpeta_;
};

// The commands as the window hands them over (lower case, trimmed): recognised or not, and the
// settings they leave, from the start-up settings.
TEST_F(Interactivos, OrdenGraficos_Table) {
    struct Caso {
        const char* orden;
        int esperado;
        std::function<bool(const ParamsGraficos&)> cumple;
    };
    const auto sin_cambios = [](const ParamsGraficos& p) {
        return p.IVARX == 1 && p.IVARY == 2 && p.GVPX == 0.0f && p.GVPY == 0.0f && p.FACZ == 1.0f &&
               p.MODO3D == 1;
    };
    const std::vector<Caso> casos = {
        {"vars,3,4", 0, [](const ParamsGraficos& p) { return p.IVARX == 3 && p.IVARY == 4; }},
        {"v,3,4", 0, [](const ParamsGraficos& p) { return p.IVARX == 3 && p.IVARY == 4; }},
        {"vxy 3 4", 0, [](const ParamsGraficos& p) { return p.IVARX == 3 && p.IVARY == 4; }},
        {"vars,3", 1, sin_cambios},
        {"vars,3,4,5", 1, sin_cambios},
        {"gvpx,1.5", 0, [](const ParamsGraficos& p) { return p.GVPX == 1.5f && p.GVPY == 0.0f; }},
        {"gvpy,2", 0, [](const ParamsGraficos& p) { return p.GVPX == 0.0f && p.GVPY == 2.0f; }},
        {"gvp,0.25", 0, [](const ParamsGraficos& p) { return p.GVPX == 0.25f && p.GVPY == 0.25f; }},
        {"gvpz,3", 0, [](const ParamsGraficos& p) { return p.GVPX == 3.0f && p.GVPY == 3.0f; }},
        {"gvpx,-1", 1, sin_cambios},
        {"gvpy,-0.5", 1, sin_cambios},
        {"gvp,-2", 1, sin_cambios},
        {"gvpx,1,2", 1, sin_cambios},
        {"g2d", 0, [](const ParamsGraficos& p) { return p.MODO3D == 0; }},
        {"g2dplano", 0, [](const ParamsGraficos& p) { return p.MODO3D == 0; }},
        {"g2d,1", 1, sin_cambios},
        {"escx,1,2", 0,
         [](const ParamsGraficos& p) { return p.ESCX == 1 && p.ESCXMIN == 1.0f && p.ESCXMAX == 2.0f; }},
        {"escyy,-1,5.5", 0,
         [](const ParamsGraficos& p) { return p.ESCY == 1 && p.ESCYMIN == -1.0f && p.ESCYMAX == 5.5f; }},
        {"escz,10,20", 0,
         [](const ParamsGraficos& p) { return p.ESCZ == 1 && p.ESCZMIN == 10.0f && p.ESCZMAX == 20.0f; }},
        {"escx,1", 1, sin_cambios},
        {"filx,0,5", 0,
         [](const ParamsGraficos& p) { return p.FILX == 1 && p.FILXMIN == 0.0f && p.FILXMAX == 5.0f; }},
        {"fily,1,2", 0,
         [](const ParamsGraficos& p) { return p.FILY == 1 && p.FILYMIN == 1.0f && p.FILYMAX == 2.0f; }},
        {"filz,3,4", 0,
         [](const ParamsGraficos& p) { return p.FILZ == 1 && p.FILZMIN == 3.0f && p.FILZMAX == 4.0f; }},
        {"filminz", 0, [](const ParamsGraficos& p) { return p.FILMINZ == 1 && p.FILMAXZ == 0; }},
        {"filmaxz", 0, [](const ParamsGraficos& p) { return p.FILMAXZ == 1 && p.FILMINZ == 0; }},
        {"filmin", 1, sin_cambios},
        {"facz,2", 0, [](const ParamsGraficos& p) { return p.FACZ == 2.0f; }},
        {"facz,1,2", 1, sin_cambios},
        {"angrot,45", 0, [](const ParamsGraficos& p) { return p.ANGROT == 45.0f && p.ANGELE == 22.5f; }},
        {"angele,30", 0, [](const ParamsGraficos& p) { return p.ANGELE == 30.0f && p.ANGROT == 90.0f; }},
        {"incangele,-5", 0, [](const ParamsGraficos& p) { return p.ANGELE == 17.5f; }},
        {"incangrot,15", 0, [](const ParamsGraficos& p) { return p.ANGROT == 105.0f; }},
        {"xyz", 1, sin_cambios},
        {"ang", 1, sin_cambios},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        graphs::reinicia_graficos_interactivos();
        graphs::IniGraficos();
        EXPECT_EQ(graphs::OrdenGraficos(c.orden), c.esperado);
        EXPECT_TRUE(c.cumple(params_graficos));
    }
}

// Commands that act on settings already changed: the fixed scales, the filters, the angles.
TEST_F(Interactivos, OrdenGraficos_Resets) {
    for (const char* o :
         {"escx,1,2", "escy,1,2", "escz,1,2", "filx,1,2", "fily,1,2", "filz,1,2", "filminz", "filmaxz"})
        ASSERT_EQ(graphs::OrdenGraficos(o), 0) << o;
    ASSERT_EQ(graphs::OrdenGraficos("esc0,1,2"), 0);  // any field count
    EXPECT_EQ(params_graficos.ESCX + params_graficos.ESCY + params_graficos.ESCZ, 0);
    EXPECT_EQ(params_graficos.ESCXMAX, 2.0f);  // the ranges stay
    EXPECT_EQ(graphs::OrdenGraficos("fil0,1"), 1);
    ASSERT_EQ(graphs::OrdenGraficos("fil0"), 0);
    EXPECT_EQ(params_graficos.FILX + params_graficos.FILY + params_graficos.FILZ + params_graficos.FILMINZ +
                  params_graficos.FILMAXZ,
              0);
    for (int k = 0; k < 3; ++k) ASSERT_EQ(graphs::OrdenGraficos("incangrot,15"), 0);
    EXPECT_EQ(params_graficos.ANGROT, 135.0f);
    ASSERT_EQ(graphs::OrdenGraficos("ang0"), 0);
    EXPECT_EQ(params_graficos.ANGROT, 90.0f);
    EXPECT_EQ(params_graficos.ANGELE, 22.5f);
    // IniGraficos puts the switches back but keeps the ranges.
    params_graficos.FILX = 1;
    graphs::IniGraficos();
    EXPECT_EQ(params_graficos.FILX, 0);
    EXPECT_EQ(params_graficos.FILXMAX, 2.0f);
}

TEST_F(Interactivos, AyudaGraficos_Text) {
    graphs::AyudaGraficos();
    const std::string t(params_graficos.salida.recortado());
    EXPECT_TRUE(t.starts_with(
        "Comandos:\r\n\tayuda/ay/?\tMostrar esta ayuda \r\n\tvars,xi,xj\tNúmeros de variables\r\n"));
    EXPECT_NE(t.find("\r\n\tfil0\t\tTodos los valores\r\n"), std::string::npos);
    EXPECT_NE(t.find("\r\n\tincangrot,val\tIncremento angulo de rotación\r\n"), std::string::npos);
    EXPECT_TRUE(t.ends_with("\r\n\tsalir/s\tSalir del editor de comandos"));
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 22);
    EXPECT_LE(t.size(), 900u);
}

// The window played by the script. Handles: the frame 0, the window 1, its panes: the dialog's 2 and
// the right part 3, divided into the graph pane 4 and the command pane 5. A redraw of the frame is a
// probe: the frame's handler (a stand-in) takes what the window shows at that moment.
class Ventana : public Interactivos {
  protected:
    static constexpr int kGrafico = 4, kOrdenes = 5;
    struct Sonda {
        std::string texto;  // the command pane's text
        ParamsGraficos params;
        graphs::VentanaGraficos ventana;
        std::string panel;      // status-bar part 1, trailing blanks dropped
        std::string principal;  // the last main title drawn
    };
    void SetUp() override {
        Interactivos::SetUp();
        ASSERT_EQ(kit::abre_marco(0, {0, 0, 1200, 900}, 0, {}, "Marco"), 0);
        graphs::servicios_superficies.TrataMensajeVentanasHijas = [this](const kit::Mensaje& m, int tipo) {
            if (m.ventana != 0 || tipo != kit::kRedibujo) return;
            Sonda s{"", params_graficos, graphs::ventana_graficos,
                    std::string(store::recorta(sp::texto_panel(1))), ""};
            const int previa = kit::ventana_actual();
            if (kit::selecciona_ventana(kOrdenes) == 0) s.texto = kit::texto_editor();
            static_cast<void>(kit::selecciona_ventana(previa));
            for (const std::string& l : kit::registro_pg())
                if (l.starts_with("titulo principal")) s.principal = l;
            sondas_.push_back(s);
        };
    }
    std::vector<Sonda> sondas_;
};

TEST_F(Ventana, CommandsTypedInTheCommandPane) {
    graphs::AyudaGraficos();
    const std::string ayuda(params_graficos.salida.recortado());
    params_graficos.salida = "";
    sp::guion(
        "command 5 VARS,3,4\nredraw frame\n"
        "command 5   vars,3  \nredraw frame\n"
        "command 5 ayuda\nredraw frame\n"
        "command 5 g2d\nredraw frame\n"
        "command 5 b\nredraw frame\n"
        "command 5    \nredraw frame\n"
        "command 5 G3D\nredraw frame\n"
        "command 5 facz,1,2\nredraw frame\n"
        "command 5 facz,2\nredraw frame\n"
        "command 5 s\n"
        "command 5 vars,7,8\n");
    graphs::GraficosInteractivos();
    EXPECT_TRUE(sp::errores().empty()) << sp::errores().front();
    ASSERT_EQ(sondas_.size(), 9u);
    const std::string primero = "VARS,3,4\r\n", segundo = primero + "vars,3\r\nComando desconocido\r\n";
    const std::string tercero = segundo + "ayuda\r\n" + ayuda + "\r\n";
    const std::vector<std::string> textos = {primero,
                                             segundo,
                                             tercero,
                                             tercero + "g2d\r\n" + ayuda + "\r\n",
                                             "",
                                             "",
                                             "G3D\r\n",
                                             "G3D\r\nfacz,1,2\r\nComando desconocido\r\n",
                                             "G3D\r\nfacz,1,2\r\nComando desconocido\r\nfacz,2\r\n"};
    for (std::size_t k = 0; k < textos.size(); ++k) EXPECT_EQ(sondas_[k].texto, textos[k]) << k;
    EXPECT_EQ(sondas_[0].params.IVARX, 3);
    EXPECT_EQ(sondas_[0].params.IVARY, 4);
    EXPECT_EQ(sondas_[3].params.MODO3D, 0);
    EXPECT_EQ(sondas_[6].params.MODO3D, 1);
    EXPECT_EQ(sondas_[7].params.FACZ, 1.0f);
    EXPECT_EQ(sondas_[8].params.FACZ, 2.0f);
    EXPECT_TRUE(sondas_[4].params.salida.recortado().empty());
    // "s" closed the window at once: the command after it was never read.
    EXPECT_EQ(graphs::ventana_graficos.ventana, -1);
    EXPECT_FALSE(sp::guion_agotado());
    EXPECT_EQ(params_graficos.IVARX, 3);
    EXPECT_FALSE(kit::existe_ventana(1));
    EXPECT_FALSE(kit::existe_ventana(kOrdenes));
}

// The tree and the buttons draw into the graph pane; the file selection keeps the current item.
TEST_F(Ventana, TreeButtonsAndGraphPane) {
    // datosxyz.grf of 2 generations of 3 over 2 variables; a sweep file to choose.
    std::string xyz = "2 3 2\n";
    for (int k = 1; k <= 6; ++k)
        xyz += std::to_string(k) + " " + std::to_string(k % 3) + ".0 " + std::to_string(k / 3) + ".5 " +
               std::to_string(10 * k) + ".0\n";
    prueba::escribe_archivo(carpeta_.archivo("datosxyz.grf"), xyz);
    const std::string barrido = carpeta_.archivo("PMPC.grf");
    prueba::escribe_archivo(barrido,
                            "4 1 2 'Poblacion' 'Mutacion' 'PMPC'\n"
                            "1 1 1 2.0 13.0 1250.5 12 1300.0 1260.0 -42\n"
                            "2 1 1 2.0 14.0 1100.0 8 1200.0 1150.0 -43\n"
                            "3 1 1 3.0 13.0 1000.0 5 1120.0 1090.0 -44\n"
                            "4 1 1 3.0 14.0 980.25 30 1050.0 1010.0 -45\n");
    int selecciones = 0;
    graphs::servicios_superficies.SeleccionArchivo = [&](std::string_view, store::Texto<256>& archivo) {
        ++selecciones;
        store::estado_general.IESTADO = kit::kElegido;
        archivo = barrido;
    };
    const std::string png = carpeta_.archivo("spxy.png"), png2d = carpeta_.archivo("spxy_2d.png");
    sp::guion(
        "redraw frame\n"
        "set 116 1355 40240\nredraw frame\n"
        "image 4 " +
        png +
        "\n"
        "command 5 g2d\ncommand 5 a\nredraw frame\n"
        "image 4 " +
        png2d +
        "\n"
        "set 116 1355 40316\nredraw frame\n"
        "push 1353 116\nredraw frame\n"
        "redraw 4\nredraw frame\n"
        "set 116 1355 40223\nredraw frame\n"
        "push 1354 116\n");
    graphs::GraficosInteractivos();
    // the objective without a run's records is greyed: its choice is refused, as a user's click
    ASSERT_EQ(sp::errores().size(), 1u);
    EXPECT_NE(sp::errores().front().find("(set 116 1355 40223): el campo está desactivado"),
              std::string::npos)
        << sp::errores().front();
    ASSERT_EQ(sondas_.size(), 7u);
    // Opened: nothing chosen in the tree ("Pasa"), the current item "Valores óptimos".
    EXPECT_EQ(sondas_[0].panel, "Función: Pasa");
    EXPECT_EQ(sondas_[0].ventana.item_actual, graphs::kItemFVOpt);
    // SPXY over variables 1 and 2 in 3-D, then in 2-D by "a".
    EXPECT_EQ(sondas_[1].panel, "Función: SPXY");
    EXPECT_EQ(sondas_[1].principal.find("titulo principal \"Superficie de penalización (gvpX/Y="), 0u)
        << sondas_[1].principal;
    EXPECT_EQ(sondas_[2].principal.find("titulo principal \"Superficie de penalización (Fp)  (gvpX/Y="), 0u)
        << sondas_[2].principal;
    // The file selection draws the sweep's FVOpt and keeps SPXY as the current item.
    EXPECT_EQ(selecciones, 1);
    EXPECT_EQ(sondas_[3].panel, "Función: SelFich");
    EXPECT_EQ(sondas_[3].principal.find("titulo principal \"PMPC (f(x))"), 0u) << sondas_[3].principal;
    EXPECT_EQ(sondas_[3].ventana.item_actual, 40240);
    EXPECT_EQ(store::ficheros.NFGRF.recortado(), barrido);
    // "Actualizar" redraws SPXY; a redraw of the pane the last item read (the file's FVOpt, not chosen
    // again).
    EXPECT_EQ(sondas_[4].panel, "Función: SPXY");
    EXPECT_EQ(sondas_[5].panel, "Función: FVOpt");
    EXPECT_EQ(selecciones, 1);
    // An item without a graph is greyed: nothing is chosen or drawn, the last item read stays.
    EXPECT_EQ(sondas_[6].panel, "Función: FVOpt");
    EXPECT_EQ(sondas_[6].ventana.ultimo_item, sondas_[5].ventana.ultimo_item);
    // "Salir" closed the window.
    EXPECT_EQ(graphs::ventana_graficos.ventana, -1);
    EXPECT_TRUE(sp::guion_agotado());
    // The pane's images: the surface in colours, not a blank pane.
    for (const std::string& archivo : {png, png2d}) {
        SCOPED_TRACE(archivo);
        kit::Imagen im;
        ASSERT_EQ(kit::lee_png(archivo, im), 0);
        std::vector<std::uint32_t> colores;
        for (std::size_t i = 0; i + 3 < im.rgba.size(); i += 4)
            colores.push_back(im.rgba[i] | (im.rgba[i + 1] << 8) | (im.rgba[i + 2] << 16));
        std::sort(colores.begin(), colores.end());
        EXPECT_GT(std::unique(colores.begin(), colores.end()) - colores.begin(), 20);
    }
}

}  // namespace
