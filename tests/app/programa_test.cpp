// tests/app/programa_test.cpp: the main program: banner, command line, the main loop on the state word,
// no start picture's pause headless, and the exit status.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/entorno.h"

namespace {

using prueba::PruebaPrograma;

// Two commands of the start menu whose handlers are stand-ins that a test can take over.
constexpr int kOrdenPrueba = 40200;   // "&Calculadora ...": does what the case asks
constexpr int kOrdenTestigo = 20025;  // "&Introducción a pontrek": records what it finds

class Programa : public PruebaPrograma {
  protected:
    // Every command of the loading and the files groups goes to one test handler.
    static void toma_ordenes(const std::function<void(int)>& manejador) {
        app::pendientes.OrdenCargaModelo = manejador;
        app::pendientes.OrdenArchivos = manejador;
    }
};

TEST_F(Programa, BannerAndDateLineOnStandardOutputThenNormalEnd) {
    testing::internal::CaptureStdout();
    const int estado = ejecuta();
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_EQ(estado, 0);
    const std::string asteriscos(55, '*');
    EXPECT_EQ(salida, " " + asteriscos + "\n" +
                          " pontrek2024, v 26.22, 26 de enero de 2024              \n" +  // padded to 55
                          " " + asteriscos + "\n" + "  \n" + "    9: 5: 7. 42 26- 1-2024\n");
    EXPECT_EQ(std::ranges::count(esperas_, 2000), 0);  // headless: no start picture, no pause for it
    EXPECT_TRUE(std::filesystem::exists(en_raiz(u8"Parámetros/Pontconf.par")));
    EXPECT_FALSE(kit::existe_ventana(0));  // the shutdown closed the frame
    EXPECT_TRUE(kit::sin_pantalla::errores().empty());
}

TEST_F(Programa, CommandLineRules) {
    const std::string largo(300, 'x');
    struct Caso {
        const char* id;
        std::vector<std::string> argumentos;
        int nargs;
        bool carga;
        int iestado;
        std::string nfcom;
    };
    const Caso casos[] = {
        {"sin argumentos", {}, 0, false, 0, ""},
        {"Error solo", {"Error"}, 1, false, -2, ""},
        {"Error y algo", {"Error: fichero no encontrado", "x"}, 2, false, -2, ""},
        {"otro caso de letras", {"error.ptk"}, 1, true, 0, "error.ptk"},
        {"ERROR mayusculas", {"ERRORES.PTK"}, 1, true, 0, "ERRORES.PTK"},
        {"ruta partida",
         {"/home/ana/mis", "modelos/portico.ptk"},
         2,
         true,
         0,
         "/home/ana/mis modelos/portico.ptk"},
        {"blancos finales y quinto", {"a  ", "b ", "c", "d", "e"}, 5, true, 0, "a b c d"},
        {"argumento de 300", {largo}, 1, true, 0, std::string(250, 'x')},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        app::reinicia_marco();
        std::vector<const char*> argv{"/opt/p/pontrek2024"};
        for (const std::string& a : c.argumentos) argv.push_back(a.c_str());
        app::lee_linea_ordenes(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(store::ficheros.RUTAEXE.recortado(), "/opt/p/pontrek2024");
        EXPECT_EQ(app::bucle.NARGS, c.nargs);
        EXPECT_EQ(app::bucle.cargar, c.carga);
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado);
        EXPECT_EQ(store::ficheros.NFCOM.recortado(), c.nfcom);
    }
}

// Records the commands the dispatcher gets, with the state word and cursor in force at that moment.
struct Orden {
    int orden, iestado, cursor;
};

TEST_F(Programa, NamedModelIsLoadedFirstWithStateMinus5) {
    std::vector<Orden> ordenes;
    toma_ordenes([&](int orden) {
        ordenes.push_back({orden, store::estado_general.IESTADO, kit::cursor()});
        if (orden == app::kOrdenCargarDatos) kit::fija_cursor(app::kCursorOcupado);
    });
    kit::sin_pantalla::guion("redraw\nmenu 20025\n");  // the start-up takes the first message unhandled
    EXPECT_EQ(ejecuta({"mis", "modelos/portico.ptk"}), 0);
    ASSERT_GE(ordenes.size(), 2u);
    EXPECT_EQ(ordenes[0].orden, app::kOrdenCargarDatos);
    EXPECT_EQ(ordenes[0].iestado, -5);
    EXPECT_EQ(ordenes[1].orden, kOrdenTestigo);
    EXPECT_EQ(ordenes[1].iestado, 0);
    EXPECT_EQ(ordenes[1].cursor, kit::kCursorFlecha);  // -5 is cleared with the arrow
    EXPECT_EQ(store::ficheros.NFCOM.recortado(), "mis modelos/portico.ptk");
}

TEST_F(Programa, ErrorArgumentStartsWithoutLoad) {
    std::vector<int> ordenes;
    toma_ordenes([&](int orden) { ordenes.push_back(orden); });
    EXPECT_EQ(ejecuta({"Error al abrir"}), 0);
    EXPECT_TRUE(ordenes.empty());
}

TEST_F(Programa, StateWordTable) {
    struct Caso {
        const char* id;
        int valor;           // state word left by a command that showed the busy cursor
        bool sigue;          // the loop goes on to the next command
        int cursor_despues;  // cursor the next command finds
    };
    constexpr int ocupado = app::kCursorOcupado;
    const Caso casos[] = {
        {"0 nada", 0, true, ocupado},
        {"1 error", 1, true, kit::kCursorFlecha},
        {"2 cancelado", 2, true, kit::kCursorFlecha},
        {"3 cancelar", 3, true, ocupado},
        {"10 parar", 10, true, ocupado},
        {"-2 salir sin error", -2, true, ocupado},
        {"-5 cargar", -5, true, kit::kCursorFlecha},
        {"-1 salir", -1, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        std::vector<Orden> testigos;
        toma_ordenes([&](int orden) {
            if (orden == kOrdenPrueba) {
                kit::fija_cursor(app::kCursorOcupado);
                store::estado_general.IESTADO = c.valor;
            } else {
                testigos.push_back({orden, store::estado_general.IESTADO, kit::cursor()});
            }
        });
        kit::sin_pantalla::guion("redraw\nmenu 40200\nmenu 20025\n");
        EXPECT_EQ(ejecuta(), 0);
        if (c.sigue) {
            ASSERT_EQ(testigos.size(), 1u);
            EXPECT_EQ(testigos[0].iestado, 0);
            EXPECT_EQ(testigos[0].cursor, c.cursor_despues);
        } else {
            EXPECT_TRUE(testigos.empty());
        }
        EXPECT_FALSE(kit::existe_ventana(0));
    }
}

TEST_F(Programa, ProgramExitFunctionEndsWithItsStatusAfterTheShutdown) {
    bool despues = false;
    toma_ordenes([&](int orden) {
        if (orden == kOrdenPrueba) store::fin_programa(store::kSalidaDemasiadosAvisos);
        despues = true;
    });
    kit::sin_pantalla::guion("redraw\nmenu 40200\nmenu 20025\n");
    EXPECT_EQ(ejecuta(), store::kSalidaDemasiadosAvisos);
    EXPECT_FALSE(despues);
    EXPECT_FALSE(kit::existe_ventana(0));
    EXPECT_TRUE(std::filesystem::exists(en_raiz(u8"Parámetros/Pontconf.par")));
}

TEST_F(Programa, FloatingToolbarOpensBesideTheFrameAndClosesWithButton2) {
    app::registra_recursos_arranque();
    app::ventanas_marco.izquierda = 30;
    app::ventanas_marco.arriba = 20;
    app::BarraFlotante("Abrir");
    EXPECT_TRUE(kit::dialogo_cargado(app::kDialogoBarraFlotante));
    app::BarraFlotante("Otro");
    EXPECT_TRUE(kit::dialogo_cargado(app::kDialogoBarraFlotante));
    kit::Mensaje m;
    m.valor1 = kit::kBotonCerrar;
    int tipo = kit::kBoton;
    app::TrataMensaje(tipo, m, "ProcesarMensaje");
    EXPECT_FALSE(kit::dialogo_cargado(app::kDialogoBarraFlotante));
}

}  // namespace
