// Tests of app/dialogos_texto.cpp with the headless kit: the text dialog's four modes (lines cut to 80
// characters or the width given, none at all, the text alone without its buttons in "SEGUIR", "Seguir"
// and "Cerrar" in "ESPERAR", the batch run going on, a wrong mode word), the settings reader's road to it,
// and the yes/no box answered Sí, No and by its close box.
#include <array>
#include <string>

#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "tests/app/carga_prueba.h"

namespace {

using prueba::PruebaCarga;

class DialogosTexto : public PruebaCarga {
  protected:
    // The text the dialog holds now (it must be loaded).
    static std::string texto() {
        const int anterior = kit::dialogo_actual();
        EXPECT_EQ(kit::selecciona_dialogo(app::kDialogoTexto), 0);
        std::string t = kit::texto_campo(1272);
        if (anterior != 0) static_cast<void>(kit::selecciona_dialogo(anterior));
        return t;
    }
};

const std::string k90(90, 'x');
const std::array<std::string, 3> kLineas{"Primera línea   ", k90, "  tercera"};

TEST_F(DialogosTexto, ModesShowWaitAndClose) {
    struct Caso {
        const char* id;
        const char* guion;
        const char* modo;
        int ancho, n;
        std::string texto;  // the text shown
        bool cargado;       // dialog 107 loaded afterwards
        int estado;         // IESTADO afterwards
        bool guion_agotado;
    };
    const std::string x80(80, 'x'), x10(10, 'x');
    std::string diez_x9;  // the 90 x in lines of 10
    for (int k = 0; k < 9; ++k) diez_x9 += "\r\n" + x10;
    const Caso casos[] = {
        // SEGUIR returns at once: the script's push is still waiting
        {"SEGUIR", "push 1273 107\n", "SEGUIR", 80, 3,
         "Primera línea\r\n" + x80 + "\r\n" + x10 + "\r\n  tercera", true, 0, false},
        // lines wider than the width go on over the next lines, none cut
        {"SEGUIR con ancho 10", "", "SEGUIR", 10, 2, "Primera\r\nlínea" + diez_x9, true, 0, true},
        {"sin líneas", "", "SEGUIR", 80, 0, "", true, 0, true},
        {"ESPERAR Seguir", "push 1271 107\n", "ESPERAR", 80, 1, "Primera línea", true, 0, true},
        {"ESPERAR Cerrar", "push 1273 107\n", "ESPERAR", 80, 1, "", false, 1, true},
        {"ESPERAR sin guion", "", "ESPERAR", 80, 1, "Primera línea", true, 0, true},  // batch: "Seguir"
        {"ESPERAR cierre del marco", "close frame\n", "ESPERAR", 80, 1, "", false, -1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        store::estado_general.IESTADO = 0;
        kit::sin_pantalla::guion(c.guion);
        app::DiaTexto("ABRIR", "", {}, 80, 0);
        ASSERT_TRUE(kit::dialogo_cargado(app::kDialogoTexto));
        app::DiaTexto(c.modo, "Lectura de datos", kLineas, c.ancho, c.n);
        EXPECT_EQ(kit::dialogo_cargado(app::kDialogoTexto), c.cargado);
        if (c.cargado) {
            EXPECT_EQ(texto(), c.texto);
        }
        EXPECT_EQ(store::estado_general.IESTADO, c.estado);
        EXPECT_EQ(kit::sin_pantalla::guion_agotado(), c.guion_agotado);
        app::DiaTexto("CERRAR", "", {}, 80, 0);
        EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoTexto));
    }
    EXPECT_GT(lineas_con("diálogo 107 título \"Lectura de datos\""), 0);
    // SEGUIR keeps the width and leaves the buttons, 57 units down, outside the 56 units of the text.
    EXPECT_GT(lineas_con("diálogo 107 tamaño 170x56"), 0);
    EXPECT_GT(lineas_con("diálogo 107 mostrado semimodal en -1,-1 foco 1271"), 0);
    EXPECT_GT(lineas_con("campo 107/1272 colores -1 13684944"), 0);  // grey 208, 208, 208
}

TEST_F(DialogosTexto, WrongModeWarnsAndStops) {
    app::DiaTexto("abrir", "", {}, 80, 0);  // mode words are compared with their case
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoTexto));
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(hay_caja("** ERROR ** Modo incorrecto (abrir) en DiaTexto"));
}

// The settings reader opens and closes the dialog through its hook, which the start-up filled.
TEST_F(DialogosTexto, SettingsReaderReachesTheDialog) {
    problema::marco_problema.DiaTexto("ABRIR", "Lectura de la configuración", {});
    EXPECT_TRUE(kit::dialogo_cargado(app::kDialogoTexto));
    problema::marco_problema.DiaTexto("CERRAR", "Lectura de la configuración", {});
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoTexto));
}

TEST_F(DialogosTexto, YesNoQuestion) {
    struct Caso {
        const char* respuesta;
        int boton, valor;
    };
    const Caso casos[] = {{"yes", 1, 1}, {"no", 2, 0}, {"close", 0, 0}};
    const std::array<std::string, 2> pregunta{"¿Seguir con la optimización?", "(No: terminar)"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.respuesta);
        const std::size_t antes = kit::sin_pantalla::cajas().size();
        kit::sin_pantalla::guion(std::string("answer ") + c.respuesta + "\n");
        std::int32_t respuesta = -1;
        // through the optimisers' hook, as they ask
        EXPECT_EQ(control::servicios_oscilacion.PreguntaSiNo(pregunta, 80, 2, respuesta), c.boton);
        EXPECT_EQ(respuesta, c.valor);
        ASSERT_EQ(kit::sin_pantalla::cajas().size(), antes + 1);
        const auto& caja = kit::sin_pantalla::cajas().back();
        EXPECT_EQ(caja.titulo, "Pontrek");
        EXPECT_EQ(caja.botones, kit::kBotonesSiNo);
        EXPECT_EQ(caja.icono, kit::kIconoPregunta);
        EXPECT_EQ(caja.defecto, 1);
        EXPECT_EQ(caja.texto, "¿Seguir con la optimización?\r\n(No: terminar)");
    }
}

}  // namespace
