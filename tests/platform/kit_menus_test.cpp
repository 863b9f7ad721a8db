// Tests of platform/kit/menus.cpp and the busy scope of mensajes.cpp: menus and toolbars from
// resources, item states and texts per window, popups, which commands a user (the script) can choose,
// and the greying of a busy scope.
#include <gtest/gtest.h>

#include <array>

#include "platform/kit/kit.h"
#include "tests/support/soporte.h"

namespace {

namespace sp = kit::sin_pantalla;
using kit::kEstadoActivo;
using kit::kEstadoMarcado;

constexpr kit::EntradaMenu kInicio[] = {
    {0, 0, "&Archivo"},
    {1, 40145, "&Cargar datos ..."},
    {1, 0, ""},
    {1, 40120, "&Analizar", false},
    {1, 0, "&Recientes"},
    {2, 40204, "1"},
    {0, 0, "&Ver"},
    {1, 40102, "&Girar", true, true},
    {1, 4001, "&Finalizar proceso actual"},
    {1, 40124, "&Salir"},
};
constexpr kit::EntradaMenu kEmergente[] = {{0, 40281, "&Cancelar"}, {0, 40244, "&Diálogo de selección"}};
constexpr int kBarraArchivos[] = {20011, 0, 40073, 40145, 0, 40251};
constexpr int kBarraModelo[] = {4025, 40191};

class Menus : public ::testing::Test {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        kit::registra_menu(30006, kInicio);
        kit::registra_menu(30002, kEmergente);
        kit::registra_barra(30104, kBarraArchivos);
        kit::registra_barra(173, kBarraModelo);
        ASSERT_EQ(kit::abre_marco(167, {0, 0, 800, 600}, 30006, std::array{30104}, "P"), 0);
        modelo_ = kit::abre_ventana(16 + 1, {0, 0, 5000, 5000}, 0, 0, "Modelo");
        ASSERT_EQ(kit::instala_barra(173, modelo_, 4), 0);
    }
    // What the script's user gets for one line: the command read, or 0 with the error recorded.
    static int elige(std::string_view linea) {
        sp::guion(linea);
        kit::Mensaje m;
        const int tipo = kit::lee_mensaje(m);
        return tipo == kit::kOrden ? m.valor1 : 0;
    }
    int modelo_ = 0;
};

TEST_F(Menus, EstadosDelRecursoYPorVentana) {
    EXPECT_EQ(kit::estado(40145, kEstadoActivo), 1);
    EXPECT_EQ(kit::estado(40120, kEstadoActivo), 0);   // greyed in the resource
    EXPECT_EQ(kit::estado(40102, kEstadoMarcado), 1);  // checked in the resource
    EXPECT_EQ(kit::estado(40251, kEstadoActivo), 1);   // toolbar button only: enabled
    EXPECT_EQ(kit::estado(99999, kEstadoActivo), 0);   // not in this window
    kit::fija_estado(40120, kEstadoActivo, 1);
    kit::fija_estado(40102, kEstadoMarcado, 0);
    EXPECT_EQ(kit::estado(40120, kEstadoActivo), 1);
    EXPECT_EQ(kit::estado(40102, kEstadoMarcado), 0);
    // Another window keeps its own states.
    ASSERT_EQ(kit::selecciona_ventana(modelo_), 0);
    EXPECT_EQ(kit::estado(40120, kEstadoActivo), 0);
    kit::fija_estado(4025, kEstadoActivo, 0);
    EXPECT_EQ(kit::estado(4025, kEstadoActivo), 0);
    ASSERT_EQ(kit::selecciona_ventana(0), 0);
    EXPECT_EQ(kit::estado(4025, kEstadoActivo), 0);
    // Installing the menu again gives its items the resource's states.
    EXPECT_EQ(kit::instala_menu(30006), 0);
    EXPECT_EQ(kit::estado(40120, kEstadoActivo), 0);
    EXPECT_EQ(kit::estado(40102, kEstadoMarcado), 1);
    EXPECT_EQ(kit::instala_menu(31111), 1);
    const std::vector<std::string>& t = sp::transcripcion();
    EXPECT_NE(std::find(t.begin(), t.end(), "ventana 0 elemento 40120 activo 1"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "ventana 1 elemento 4025 activo 0"), t.end());
}

TEST_F(Menus, BarrasYTextos) {
    EXPECT_EQ(kit::instala_barra(777, 0, 1), 1);
    EXPECT_EQ(kit::instala_barra(173, 55, 1), 2);
    EXPECT_EQ(kit::instala_barra(173, 0, 5), 3);
    EXPECT_EQ(kit::instala_barra(173, 0, 0), 3);
    EXPECT_TRUE(kit::orden_elegible(40073, 0));
    EXPECT_EQ(kit::instala_barra(0, 0, 1), 0);  // slot 1 emptied
    EXPECT_FALSE(kit::orden_elegible(40073, 0));
    EXPECT_TRUE(kit::orden_elegible(40145, 0));  // still in the menu
    EXPECT_EQ(kit::texto_menu(40204), "1");
    kit::fija_texto_menu(40204, "1 Pórtico.ptk");
    EXPECT_EQ(kit::texto_menu(40204), "1 P\xF3rtico.ptk");
    EXPECT_EQ(kit::texto_menu(4001), "&Finalizar proceso actual");
    EXPECT_EQ(kit::texto_menu(12345), "");
}

TEST_F(Menus, LoQueElUsuarioPuedeElegir) {
    struct Caso {
        const char* id;
        const char* linea;
        int orden;  // the command read, 0 refused
    };
    const Caso kCasos[] = {
        {"activa", "menu 40145", 40145},
        {"desactivada", "menu 40120", 0},
        {"ausente", "menu 40131", 0},
        {"de la barra", "menu 40073 frame", 40073},
        {"de otra ventana", "menu 40073 1", 0},
        {"barra del modelo", "menu 4025 1", 4025},
        {"ventana inexistente", "menu 40145 9", 0},
        {"sin numero", "menu Analizar", 0},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        const std::size_t errores = sp::errores().size();
        EXPECT_EQ(elige(c.linea), c.orden);
        EXPECT_EQ(sp::errores().size(), errores + (c.orden == 0 ? 1 : 0));
    }
    EXPECT_EQ(sp::errores()[0], "guion, línea 1 (menu 40120): la orden está desactivada");
    EXPECT_EQ(sp::errores()[1],
              "guion, línea 1 (menu 40131): la orden no está en los menús ni barras de la ventana");
    EXPECT_FALSE(sp::transcripcion().empty());
}

TEST_F(Menus, MenuEmergente) {
    EXPECT_EQ(elige("menu 40281"), 0);  // not open
    ASSERT_EQ(kit::selecciona_ventana(modelo_), 0);
    EXPECT_EQ(kit::menu_emergente(30002, 120, 80), 0);
    EXPECT_EQ(kit::menu_emergente(30009, 0, 0), 1);
    EXPECT_EQ(elige("menu 40281 1"), 40281);
    EXPECT_EQ(elige("menu 40244 1"), 0);  // the popup closed with the message read
    EXPECT_EQ(sp::transcripcion()[sp::transcripcion().size() - 3], "guion: menu 40281 1");
}

TEST_F(Menus, OcupadoDesactivaTodoMenosLoPermitido) {
    constexpr std::array permitidas{4001, 40102};
    {
        const kit::Ocupado ocupado(permitidas);
        EXPECT_TRUE(kit::ocupado());
        EXPECT_TRUE(kit::orden_elegible(4001, 0));
        EXPECT_TRUE(kit::orden_elegible(40102, 0));
        EXPECT_FALSE(kit::orden_elegible(40145, 0));
        EXPECT_FALSE(kit::orden_elegible(4025, modelo_));
        // The program's states are kept and can change meanwhile.
        EXPECT_EQ(kit::estado(40145, kEstadoActivo), 1);
        kit::fija_estado(40120, kEstadoActivo, 1);
        EXPECT_FALSE(kit::orden_elegible(40120, 0));
        {
            const kit::Ocupado anidado(std::array{40145});
            EXPECT_TRUE(kit::orden_elegible(40145, 0));
            EXPECT_TRUE(kit::orden_elegible(4001, 0));
        }
        EXPECT_FALSE(kit::orden_elegible(40145, 0));
        EXPECT_TRUE(kit::ocupado());
    }
    EXPECT_FALSE(kit::ocupado());
    EXPECT_TRUE(kit::orden_elegible(40145, 0));
    EXPECT_TRUE(kit::orden_elegible(40120, 0));  // as the program set it while busy
    EXPECT_TRUE(kit::orden_elegible(4025, modelo_));
    const std::vector<std::string>& t = sp::transcripcion();
    EXPECT_EQ(std::count(t.begin(), t.end(), "ocupado"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "libre"), 1);
}

TEST_F(Menus, OcupadoRetieneLasOrdenesDelGuion) {
    kit::fija_estado(40120, kEstadoActivo, 1);
    sp::guion("menu 40145\nmenu 4001\n");
    kit::Mensaje m;
    {
        const kit::Ocupado ocupado(std::array{4001});
        // "Cargar datos" waits for the computation to end; nothing else is waiting meanwhile.
        EXPECT_EQ(kit::lee_mensaje(m), 0);
        EXPECT_EQ(kit::lee_mensaje(m), 0);
        // A blocking wait (a drag inside the pump) gets a redraw, not the frame's close.
        EXPECT_EQ(kit::espera_mensaje(m), kit::kRedibujo);
        EXPECT_EQ(m.ventana, 0);
    }
    EXPECT_EQ(kit::lee_mensaje(m), kit::kOrden);
    EXPECT_EQ(m.valor1, 40145);
    EXPECT_EQ(kit::lee_mensaje(m), kit::kOrden);
    EXPECT_EQ(m.valor1, 4001);
    EXPECT_TRUE(sp::errores().empty());
    sp::guion("redraw\nmenu 40120\nmenu 4001\nclose 1\nclose frame\n");
    const kit::Ocupado ocupado(std::array{4001});
    EXPECT_EQ(kit::lee_mensaje(m), kit::kRedibujo);  // redraws go through
    EXPECT_EQ(kit::lee_mensaje(m), 0);               // "Analizar" waits, and what follows it
}

TEST_F(Menus, OcupadoDejaPasarLaParadaYElCierre) {
    sp::guion("key 27 1\nmenu 4001\nclose frame\n");
    kit::Mensaje m;
    const kit::Ocupado ocupado(std::array{4001});
    EXPECT_EQ(kit::lee_mensaje(m), kit::kTecla);
    EXPECT_EQ(m.ventana, modelo_);
    EXPECT_EQ(kit::lee_mensaje(m), kit::kOrden);
    EXPECT_EQ(kit::lee_mensaje(m), kit::kCierre);
    EXPECT_EQ(m.ventana, 0);
    EXPECT_EQ(kit::lee_mensaje(m), 0);
}

}  // namespace
