// tests/input/editor_ordenes_test.cpp: the command editor: a scripted session of help, history,
// decoded lines, the "vars" box and the axial-force command, and the ways it ends.
#include <cmath>
#include <string>
#include <vector>

#include "input/input.h"
#include "platform/kit/kit.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

constexpr std::string_view kAyuda =
    "Comandos:\r\n\tVars _iX1 _iX2\r\n\tayuda/?/a\tMostrar esta ayuda \r\n\tb\t\tBorrar historia de "
    "comandos.\r\n"
    "\tsalir/s\tSalir del editor de comandos.\r\n";

// A frame to open the editor in, and the frame's handlers replaced by records of what reached them.
class EditorComandos : public prueba::PruebaPorFilas {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        ASSERT_EQ(kit::abre_marco(kit::kEstiloMenuSistema, {0, 0, 800, 600}, 0, {}, "Marco"), 0);
        const int sonda = kit::abre_ventana(kit::kEstiloMenuSistema, {0, 0, 10, 10}, 0, 0, "");
        kit::cierra_ventana(sonda);
        editor_ = sonda + 1;  // handles are given in order and never reused
        store::ganchos.ProcesaMensajesMenu = [this](const kit::Mensaje& m) { ordenes_.push_back(m.valor1); };
        store::ganchos.TrataMensaje = [this](int tipo, const kit::Mensaje&, std::string_view modo) {
            tratados_.push_back(std::to_string(tipo) + " " + std::string(modo));
        };
        input::lector_lineas.ASIGACT = 1;  // as after a model's general parameters were read
    }
    void TearDown() override { prueba::reinicia_todo(); }
    // Plays a script of lines given to the editor's window ("" is Enter on what the line holds), then
    // runs the editor; returns its history as it was when the session ended.
    std::string sesion(const std::vector<std::string>& lineas, const std::string& fin = "salir") {
        std::string guion;
        for (const std::string& l : lineas) guion += "command " + std::to_string(editor_) + " " + l + "\n";
        if (!fin.empty()) guion += "command " + std::to_string(editor_) + " " + fin + "\n";
        kit::sin_pantalla::guion(guion);
        historia_.clear();
        input::EditorComandos();
        return historia_;
    }
    static std::vector<std::string> cajas() {
        std::vector<std::string> t;
        for (const auto& c : kit::sin_pantalla::cajas()) t.emplace_back(store::recorta(c.texto));
        return t;
    }
    // The value of a general parameter (NaN when it does not exist).
    static double parametro(std::string_view nombre) {
        int hallado = 0, indice = 0;
        store::Texto<4> tipo;
        double valor = 0.0;
        input::BusParamG(nombre, hallado, indice, tipo, valor);
        return hallado != 0 ? valor : std::nan("");
    }

    int editor_ = -1;
    std::vector<int> ordenes_;
    std::vector<std::string> tratados_;
    std::string historia_;
};

TEST_F(EditorComandos, ScriptedSession) {
    // The history is read just before "salir" through a redraw message the frame's handler sees.
    store::ganchos.TrataMensaje = [this](int, const kit::Mensaje&, std::string_view) {
        static_cast<void>(kit::selecciona_ventana(editor_));
        historia_ = kit::texto_editor();
    };
    const std::string guion = "command " + std::to_string(editor_) + "\n" +  // Enter: "ayuda" is there
                              "command " + std::to_string(editor_) + " vars 3 4\n" + "command " +
                              std::to_string(editor_) + " x = 2.5\n" + "command " + std::to_string(editor_) +
                              " n\n" + "redraw " + std::to_string(editor_) + "\n" + "command " +
                              std::to_string(editor_) + " salir\n";
    kit::sin_pantalla::guion(guion);
    input::EditorComandos();
    EXPECT_EQ(historia_, "ayuda\r\n" + std::string(kAyuda) +
                             "vars 3 4\r\nComando a procesar\r\n"
                             "x = 2.5\r\nComando a procesar\r\n"
                             "n\r\nComando a procesar\r\n");
    EXPECT_EQ(cajas(), std::vector<std::string>{"iX1 =     3 iX2 =     4"});
    EXPECT_DOUBLE_EQ(parametro("x"), 2.5);
    EXPECT_EQ(ordenes_, std::vector<int>{40131});
    EXPECT_FALSE(kit::existe_ventana(editor_));
    EXPECT_EQ(input::editor_ordenes.ventana, -1);
    EXPECT_EQ(kit::ventana_actual(), 0);
    EXPECT_TRUE(kit::sin_pantalla::errores().empty());
}

TEST_F(EditorComandos, CommandsAreLoweredBeforeTheyAreRead) {
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;
        std::vector<int> ordenes;
        std::vector<std::string> cajas;
        double x;  // NaN: no parameter x
    };
    const double nada = std::nan("");
    const Caso casos[] = {
        {"AYUDA y B borran", {"AYUDA", "B"}, {}, {}, nada},
        {"axiles", {"AXILES"}, {40131}, {}, nada},
        {"ax solo se decodifica", {"ax"}, {}, {}, nada},
        {"X mayuscula es x", {"X = 2.5"}, {}, {}, 2.5},
        {"vars con dos campos", {"vars 3"}, {}, {}, nada},
        {"vars que no cabe", {"VARS 123456 -7"}, {}, {"iX1 = ***** iX2 =    -7"}, nada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        ordenes_.clear();
        reinicia_fila();  // a clean program, parameters included
        sesion(c.lineas, "Salir");
        EXPECT_EQ(ordenes_, c.ordenes);
        EXPECT_EQ(cajas(), c.cajas);
        if (std::isnan(c.x))
            EXPECT_TRUE(std::isnan(parametro("x")));
        else
            EXPECT_DOUBLE_EQ(parametro("x"), c.x);
        EXPECT_FALSE(kit::existe_ventana(editor_));
    }
}

TEST_F(EditorComandos, HistoryClearedWithBAndLongCommandsEchoedWhole) {
    store::ganchos.TrataMensaje = [this](int, const kit::Mensaje&, std::string_view) {
        static_cast<void>(kit::selecciona_ventana(editor_));
        historia_ = kit::texto_editor();
    };
    const std::string largo = "v1 = 1 " + std::string(120, ' ') + "v2 = 2";  // v2 lies past column 100
    const std::string w = std::to_string(editor_);
    kit::sin_pantalla::guion("command " + w + " a\ncommand " + w + " b\ncommand " + w + " " + largo +
                             "\nredraw " + w + "\ncommand " + w + " s\n");
    input::EditorComandos();
    EXPECT_EQ(historia_, largo + "\r\nComando a procesar\r\n");
    EXPECT_DOUBLE_EQ(parametro("v1"), 1.0);
    EXPECT_TRUE(std::isnan(parametro("v2")));
}

TEST_F(EditorComandos, CloseRequestsEndTheEditorAndOtherMessagesGoToTheFrame) {
    const std::string w = std::to_string(editor_);
    kit::sin_pantalla::guion("redraw frame\ncommand " + w + " vars 1 2\nclose frame\n");
    input::EditorComandos();
    EXPECT_FALSE(kit::existe_ventana(editor_));
    EXPECT_TRUE(kit::existe_ventana(0));  // the frame's close request closed only the editor
    EXPECT_EQ(tratados_, std::vector<std::string>{"7 ProcesarMensaje"});
    EXPECT_EQ(cajas(), std::vector<std::string>{"iX1 =     1 iX2 =     2"});

    // With nothing more in the script the headless user closes the frame: the editor ends too.
    sesion({"a"}, "");
    EXPECT_FALSE(kit::existe_ventana(editor_));
}

}  // namespace
