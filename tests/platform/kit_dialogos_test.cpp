// Tests of platform/kit/dialogos.cpp with the headless script: dialogs from templates, the put and get
// of every field kind (numbers shown through their formats), ranges, states, colours, tab pages; modal,
// modeless and semi-modeless dialogs driven by the script, a modal dialog nested in a modeless loop,
// and the policy for dialogs the script says nothing about.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/kit/arboles.h"
#include "platform/kit/kit.h"
#include "tests/support/soporte.h"

namespace {

namespace sp = kit::sin_pantalla;
using kit::Campo;

// Choices in a list count from 1: "+" is choice 1, "**" is choice 5, and 6 falls outside. A choice
// of 0 means nothing is chosen.
constexpr std::string_view kOperaciones[] = {"+", "-", "*", "/", "**"};
// Pages are dialogs themselves, so these numbers must match the dialogs 901 and 902 that
// registra() declares. The first one is the current page after a load.
constexpr int kPaginas[] = {901, 902};

// A dialog with one field of every kind.
constexpr kit::CampoDialogo kTodos[] = {
    {.id = 1, .tipo = Campo::etiqueta, .texto = "Fp/Fv:"},
    {.id = 10, .tipo = Campo::entero},
    {.id = 11, .tipo = Campo::giratorio, .minimo = 1, .maximo = 10},
    {.id = 12, .tipo = Campo::deslizador, .minimo = 0, .maximo = 100},
    {.id = 13, .tipo = Campo::progreso, .minimo = 0, .maximo = 1000},
    {.id = 14, .tipo = Campo::real, .formato = "(F12.6)"},
    {.id = 15, .tipo = Campo::doble, .formato = "(1PE12.3)"},
    {.id = 16, .tipo = Campo::doble, .formato = "(en12.3)"},
    {.id = 17, .tipo = Campo::texto, .texto = "Lista"},
    {.id = 18, .tipo = Campo::texto_multilinea},
    {.id = 19, .tipo = Campo::casilla, .texto = "Grandes desplazamientos"},
    {.id = 20, .tipo = Campo::radio, .texto = "Todos"},
    {.id = 21, .tipo = Campo::radio, .texto = "Lista"},
    {.id = 22, .tipo = Campo::radio, .texto = "Ninguno"},
    {.id = 40, .tipo = Campo::boton, .texto = "Aplicar"},
    {.id = 23, .tipo = Campo::radio, .texto = "Lineal", .grupo = 5},
    {.id = 24, .tipo = Campo::radio, .texto = "No lineal", .grupo = 5},
    {.id = 25, .tipo = Campo::lista, .elementos = kOperaciones},
    {.id = 26, .tipo = Campo::imagen},
    {.id = 27, .tipo = Campo::pestanas, .paginas = kPaginas},
    {.id = 28, .tipo = Campo::doble, .formato = "(F10.3)", .activo = false},
};
// The pages hold fields of their own, reached only while the page is the selected dialog; field 17
// of dialog 900 cannot be read from page 902.
constexpr kit::CampoDialogo kPagina1[] = {{.id = 30, .tipo = Campo::casilla, .texto = "Malla EF"}};
constexpr kit::CampoDialogo kPagina2[] = {{.id = 31, .tipo = Campo::texto}};

// A modeless dialog with a button that opens a modal one; the modal one's fields.
constexpr kit::CampoDialogo kExterior[] = {{.id = 1027, .tipo = Campo::boton, .texto = "Detalles"},
                                           {.id = 1018, .tipo = Campo::boton, .texto = "Aceptar"}};
// Field 1351 starts disabled, so the tests can tell the program's put, which reaches it, from the
// script's set, which is refused.
constexpr kit::CampoDialogo kInterior[] = {{.id = 1327, .tipo = Campo::texto, .texto = "Lista"},
                                           {.id = 1351, .tipo = Campo::entero, .activo = false},
                                           {.id = 1346, .tipo = Campo::boton, .texto = "Aceptar"}};
// The two dialogs whose policy answers are not the close button.
constexpr int kSigue140[] = {1461, 1283};
constexpr int kSigue107[] = {1271};
// The template lists 1283 before 1461, while kSigue140 pushes 1461 first. The expected order of
// the answers therefore comes from al_agotarse and not from the order of the fields.
constexpr kit::CampoDialogo kProgreso[] = {{.id = 1283, .tipo = Campo::boton, .texto = "Analizar"},
                                           {.id = 1461, .tipo = Campo::boton, .texto = "= max"},
                                           {.id = 1276, .tipo = Campo::real, .formato = "(F12.6)"}};
constexpr kit::CampoDialogo kTexto[] = {{.id = 1272, .tipo = Campo::texto_multilinea},
                                        {.id = 1271, .tipo = Campo::boton, .texto = "Seguir"},
                                        {.id = 1273, .tipo = Campo::boton, .texto = "Cerrar"}};

// Declares the templates that the tests load by number. Dialog 900 names 901 and 902 as its pages,
// so the three belong together; 117 has no al_agotarse list and so stands for the dialogs that are
// answered by closing.
void registra() {
    kit::registra_dialogo(900, {.titulo = "Todos", .ancho = 200, .alto = 100, .campos = kTodos});
    kit::registra_dialogo(901, {.campos = kPagina1});
    kit::registra_dialogo(902, {.campos = kPagina2});
    kit::registra_dialogo(117, {.titulo = "Opciones de modelos", .campos = kExterior});
    kit::registra_dialogo(115, {.titulo = "Selección de partes", .campos = kInterior});
    kit::registra_dialogo(140,
                          {.titulo = "Análisis No Lineal", .campos = kProgreso, .al_agotarse = kSigue140});
    kit::registra_dialogo(
        107, {.titulo = "Texto", .ancho = 170, .alto = 77, .campos = kTexto, .al_agotarse = kSigue107});
}

// Every test starts from a reset kit with the templates declared and the frame open as window 0.
// Nothing is loaded or shown yet: each test loads its own dialog, which becomes the current one
// that the field functions act on.
class Dialogos : public prueba::PruebaPorFilas {
  protected:
    void SetUp() override {
        prueba::reinicia_todo();
        registra();
        ASSERT_EQ(kit::abre_marco(167, {0, 0, 800, 600}, 0, {}, "P"), 0);
    }
    // Looks for a whole line, not a part of one, so the expected text must match the transcript to
    // the last blank and quote. Accented letters in the dialogs' own texts appear there as single
    // bytes, hence escapes such as \xE1 in the expected lines.
    static bool en_transcripcion(std::string_view linea) {
        const auto& t = sp::transcripcion();
        return std::find(t.begin(), t.end(), linea) != t.end();
    }
};

// Follows the current dialog through its life: a load makes it current, a selection moves to one
// of its pages, and an unload from the page takes the whole dialog away and leaves none current
// (0).
TEST_F(Dialogos, CargaSeleccionaDescarga) {
    // No template 999 is declared: the load answers 1 and leaves the current dialog as it was,
    // here none.
    EXPECT_EQ(kit::carga_dialogo(999), 1);
    EXPECT_EQ(kit::dialogo_actual(), 0);
    ASSERT_EQ(kit::carga_dialogo(900), 0);
    EXPECT_EQ(kit::dialogo_actual(), 900);
    EXPECT_TRUE(kit::dialogo_cargado(901));  // its pages come with it
    EXPECT_TRUE(kit::dialogo_cargado(902));
    EXPECT_EQ(kit::texto_campo(17), "Lista");  // the template's initial text
    EXPECT_FALSE(kit::campo_activo(28));       // ... and state
    // Changes the field so that the second load has something to undo; without this put the check
    // after it would pass even if the old contents were kept.
    kit::pon_texto(17, "3 5");
    ASSERT_EQ(kit::carga_dialogo(900), 0);  // loaded again: afresh
    EXPECT_EQ(kit::texto_campo(17), "Lista");
    ASSERT_EQ(kit::selecciona_dialogo(902), 0);
    kit::pon_texto(31, "en la página");
    std::string texto;
    EXPECT_EQ(kit::lee_texto(31, texto), 0);
    // The letter á comes back as the single byte E1, not as the two bytes it takes in UTF-8.
    EXPECT_EQ(texto, "en la p\xE1gina");
    EXPECT_EQ(kit::lee_texto(17, texto), -1);  // not a field of the page
    kit::descarga_dialogo();                   // a page unloads its dialog
    EXPECT_FALSE(kit::dialogo_cargado(900));
    EXPECT_FALSE(kit::dialogo_cargado(901));
    EXPECT_EQ(kit::dialogo_actual(), 0);
    EXPECT_EQ(kit::selecciona_dialogo(900), 1);
}

// Puts a value in a field of each kind and compares the text shown, then reads some of the fields
// back. The reads use what the last row for each field left there, so the order of the rows
// matters.
TEST_F(Dialogos, PonerYLeerCadaClaseDeCampo) {
    ASSERT_EQ(kit::carga_dialogo(900), 0);
    struct Caso {
        const char* id;
        int campo;
        void (*pon)();
        const char* mostrado;  // the text the field shows afterwards
    };
    // The expected texts keep the full width of the format. 12345.678 in (1PE12.3) gives the nine
    // characters 1.235E+04 after three blanks; 12345.0 needs seven characters, does not fit the
    // four of (F4.1) and becomes four asterisks. Numbers outside the range of the spin field, 1 to
    // 10, stop at its nearer end.
    const Caso kCasos[] = {
        {"entero", 10, [] { kit::pon_entero(10, -42); }, "-42"},
        {"giratorio dentro", 11, [] { kit::pon_entero(11, 7); }, "7"},
        {"giratorio por encima", 11, [] { kit::pon_entero(11, 5000); }, "10"},
        {"giratorio por debajo", 11, [] { kit::pon_entero(11, 0); }, "1"},
        {"deslizador", 12, [] { kit::pon_entero(12, 55); }, "55"},
        {"progreso lleno", 13, [] { kit::pon_entero(13, 1000); }, "1000"},
        {"real F12.6", 14, [] { kit::pon_real(14, 0.5f); }, "    0.500000"},
        {"real con formato dado", 14, [] { kit::pon_real(14, 1.26f, "(F5.1)"); }, "  1.3"},
        {"doble 1PE12.3", 15, [] { kit::pon_doble(15, 12345.678); }, "   1.235E+04"},
        {"doble en12.3", 16, [] { kit::pon_doble(16, 12345.678); }, "  12.346E+03"},
        {"doble justo", 16, [] { kit::pon_doble(16, 1.0, "(F3.1)"); }, "1.0"},
        {"doble desbordado", 16, [] { kit::pon_doble(16, 12345.0, "(F4.1)"); }, "****"},
        {"texto", 17, [] { kit::pon_texto(17, "1 a 12"); }, "1 a 12"},
        {"multilinea", 18, [] { kit::pon_texto(18, "uno\r\ndos"); }, "uno\r\ndos"},
        {"etiqueta", 1, [] { kit::pon_texto(1, "Fc:"); }, "Fc:"},
        {"lista", 25, [] { kit::pon_eleccion(25, 5); }, "**"},
        {"lista fuera", 25, [] { kit::pon_eleccion(25, 6); }, ""},
        {"desactivado", 28, [] { kit::pon_doble(28, 3.0); }, "     3.000"},  // puts reach disabled fields
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        c.pon();
        EXPECT_EQ(kit::texto_campo(c.campo), c.mostrado);
    }
    // The last put on field 11 was 0, which the range raised to 1; the read gives the value kept,
    // not the one asked for.
    int n = 0;
    EXPECT_EQ(kit::lee_entero(11, n), 0);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(kit::lee_entero(13, n), 0);
    EXPECT_EQ(n, 1000);
    float f = 0;
    EXPECT_EQ(kit::lee_real(14, f), 0);
    EXPECT_FLOAT_EQ(f, 1.3f);  // what is shown is what is read
    double d = 0;
    EXPECT_EQ(kit::lee_doble(15, d), 0);
    // The value put was 12345.678, but the field shows 1.235E+04, and that text is what gets read:
    // 12350.
    EXPECT_DOUBLE_EQ(d, 12350.0);
    EXPECT_EQ(kit::lee_doble(16, d), 1);   // "****" is no number
    EXPECT_EQ(kit::lee_doble(10, d), -1);  // an integer field holds no double
    // A read answers -1 when the field is of another kind (14 is a real) or does not exist (99),
    // and 1 when the kind is right but the contents are no number.
    EXPECT_EQ(kit::lee_entero(14, n), -1);
    EXPECT_EQ(kit::lee_entero(99, n), -1);
    kit::pon_texto(10, "doce");
    EXPECT_EQ(kit::lee_entero(10, n), 1);
    // The 1000 is left from the read of the progress bar above. None of the failed reads since
    // then wrote to n, so a caller keeps its old value on failure.
    EXPECT_EQ(n, 1000);  // unchanged
}

// Checks the fields whose value is a choice. A radio group answers with the id of the chosen
// button, a list with a position from 1, and a tab control with the dialog number of its page.
TEST_F(Dialogos, CasillasRadiosListasPestanas) {
    ASSERT_EQ(kit::carga_dialogo(900), 0);
    // Starts at -1, which is not a state of a check box, so the 0 expected below must have been
    // written by the read.
    int v = -1;
    EXPECT_EQ(kit::lee_casilla(19, v), 0);
    EXPECT_EQ(v, 0);
    kit::pon_casilla(19, 1);
    EXPECT_EQ(kit::lee_casilla(19, v), 0);
    EXPECT_EQ(v, 1);
    // A radio button is not read as a check box; the kinds are kept apart even though both are on
    // or off.
    EXPECT_EQ(kit::lee_casilla(20, v), -1);
    // Radios 20-22 form a group by being next to each other; 23-24 by their group number.
    EXPECT_EQ(kit::lee_radio(21, v), 0);
    // With no button of the group chosen the answer is 0, so 0 cannot serve as the id of a radio
    // button.
    EXPECT_EQ(v, 0);
    kit::pon_radio(21);
    kit::pon_radio(24);
    // Any button of the group can be asked: 20 is given here and the answer is 21, the chosen one.
    EXPECT_EQ(kit::lee_radio(20, v), 0);
    EXPECT_EQ(v, 21);
    kit::pon_radio(22);
    EXPECT_EQ(kit::lee_radio(21, v), 0);
    EXPECT_EQ(v, 22);
    EXPECT_EQ(kit::lee_radio(23, v), 0);
    // Choosing 21 and then 22 left 24 alone, since buttons 23 and 24 form a separate group.
    EXPECT_EQ(v, 24);
    // Lists: the template's items, then the program's.
    EXPECT_EQ(kit::lee_eleccion(25, v), 0);
    EXPECT_EQ(v, 0);
    kit::pon_eleccion(25, 3);
    EXPECT_EQ(kit::texto_campo(25), "*");
    const std::array<std::string, 2> unidades{"kN, m", "N, mm"};
    // Replaces the five items of the template with two and chooses the second in the same call, so
    // the earlier choice 3 does not outlive the items it pointed to.
    kit::pon_lista(25, unidades, 2);
    EXPECT_EQ(kit::lee_eleccion(25, v), 0);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(kit::texto_campo(25), "N, mm");
    // Pages: the first is current; only pages of the control can be chosen.
    EXPECT_EQ(kit::lee_pestana(27, v), 0);
    EXPECT_EQ(v, 901);
    kit::pon_pestana(27, 902);
    // Page 903 is not among kPaginas, so this call changes nothing and 902 stays current.
    kit::pon_pestana(27, 903);
    EXPECT_EQ(kit::lee_pestana(27, v), 0);
    EXPECT_EQ(v, 902);
    kit::pon_imagen(26, 519);
    // Clearing a check box leaves it off; it was on since the put of 1 above.
    kit::limpia_campo(19);
    EXPECT_EQ(kit::lee_casilla(19, v), 0);
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(en_transcripcion("campo 900/26 = 519"));
    EXPECT_TRUE(en_transcripcion("campo 900/25 = 2 \"N, mm\""));
}

// Changes the properties of fields and of the dialog after the load. Where no read function is
// used for a property, the check goes through the line it leaves in the transcript.
TEST_F(Dialogos, RangoEstadoColoresFocoTituloTamano) {
    ASSERT_EQ(kit::carga_dialogo(900), 0);
    kit::pon_entero(11, 9);
    // The value 9 was valid for 1 to 10. Narrowing the range to 1 to 4 moves the value to 4 at
    // once, in the number and in the text, with no new put.
    kit::rango_campo(11, 1, 4);
    int n = 0;
    EXPECT_EQ(kit::lee_entero(11, n), 0);
    EXPECT_EQ(n, 4);  // brought into the new range
    EXPECT_EQ(kit::texto_campo(11), "4");
    kit::activa_campo(11, false);
    EXPECT_FALSE(kit::campo_activo(11));
    // An unknown field counts as inactive, so a caller cannot tell it from a disabled one by this
    // answer.
    EXPECT_FALSE(kit::campo_activo(99));
    kit::colores_campo(14, 16777215, 255);
    kit::foco_campo(17);
    kit::titulo_dialogo("Análisis");
    // A width of -1 keeps the present one: the template's 200 stays and only the height changes,
    // giving 200x56.
    kit::tamano_dialogo(-1, 56);
    EXPECT_TRUE(en_transcripcion("campo 900/11 rango 1 4"));
    EXPECT_TRUE(en_transcripcion("campo 900/11 activo 0"));
    EXPECT_TRUE(en_transcripcion("campo 900/14 colores 16777215 255"));
    EXPECT_TRUE(en_transcripcion("campo 900/17 foco"));
    EXPECT_TRUE(en_transcripcion("diálogo 900 título \"An\xE1lisis\""));
    EXPECT_TRUE(en_transcripcion("diálogo 900 tamaño 200x56"));
}

// A modal showing runs its own loop inside muestra_dialogo, which takes actions from the script
// and returns the button that ended it. The dialog is shown twice: the first time a push ends it,
// the second time nothing in the script does.
TEST_F(Dialogos, ModalGuiadoPorElGuion) {
    sp::guion(
        "set 115 1327 3 5\n"
        "set 115 1351 12\n"  // disabled: refused
        "push 1346 115\n"
        "menu 40120\n");
    ASSERT_EQ(kit::carga_dialogo(115), 0);
    kit::pon_entero(1351, 12);
    // With 0 as the focus field, the first field of the template, 1327, takes the focus, as the
    // transcript line below shows.
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::modal, -1, -1, 0), 1346);
    EXPECT_TRUE(kit::dialogo_cargado(115));  // still loaded, hidden: its fields can be read
    std::string lista;
    EXPECT_EQ(kit::lee_texto(1327, lista), 0);
    EXPECT_EQ(lista, "3 5");
    ASSERT_EQ(sp::errores().size(), 1u);
    EXPECT_EQ(sp::errores()[0], "guion, línea 2 (set 115 1351 12): el campo está desactivado");
    EXPECT_TRUE(
        en_transcripcion("diálogo 115 mostrado modal en -1,-1 foco 1327: \"Selecci\xF3n de partes\""));
    EXPECT_TRUE(en_transcripcion("  115/1351 = \"12\" (desactivado)"));
    // Exhausted, or an action meant for something else: the modal dialog's policy answer (close).
    kit::descarga_dialogo();
    ASSERT_EQ(kit::carga_dialogo(115), 0);
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::modal, -1, -1, 0), kit::kBotonCerrar);
    EXPECT_EQ(sp::errores().back(), "guion, línea 4 (menu 40120): el diálogo modal 115 está abierto");
    EXPECT_FALSE(sp::guion_agotado());  // the action stays for after the dialog
}

// A modeless dialog's loop (as the frame's dialog routines run it: select, read without waiting) whose
// button opens a modal dialog; the script drives both.
TEST_F(Dialogos, ModalDentroDeUnBucleSinModo) {
    // The focus line of the script reaches the loop as a field-changed message, so that type is
    // turned on before the script runs.
    kit::activa_tipo(kit::kCampoCambiado, true);
    sp::guion(
        "push 1027 117\n"
        "set 115 1327 1 a 4\n"
        "push 1346 115\n"
        "focus 117 1018\n"
        "push 1018\n");
    ASSERT_EQ(kit::carga_dialogo(117), 0);
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::sin_modo, 50, 200, 0), 0);
    std::vector<std::string> hecho;
    // The loop ends only with button 1018. Dialog 117 is selected again on each turn because
    // loading and unloading 115 changes which dialog is current.
    for (bool sigue = true; sigue;) {
        ASSERT_EQ(kit::selecciona_dialogo(117), 0);
        kit::Mensaje m;
        switch (kit::lee_mensaje(m)) {
            case kit::kBoton:
                EXPECT_EQ(m.dialogo, 117);
                if (m.valor1 == 1027) {
                    ASSERT_EQ(kit::carga_dialogo(115), 0);
                    const int boton = kit::muestra_dialogo(kit::Modo::modal, -1, -1, 0);
                    std::string lista;
                    // Must come before the unload: the closed dialog is hidden but still holds its
                    // fields, and the unload discards them.
                    EXPECT_EQ(kit::lee_texto(1327, lista), 0);
                    kit::descarga_dialogo();
                    hecho.push_back(std::to_string(boton) + " " + lista);
                } else {
                    hecho.push_back("fin " + std::to_string(m.valor1));
                    sigue = false;
                }
                break;
            case kit::kCampoCambiado:
                // For a move of the focus, valor1 is the field left and valor2 the field entered:
                // 1027, the first field and so the one with the focus, then 1018.
                hecho.push_back("foco " + std::to_string(m.valor1) + " " + std::to_string(m.valor2));
                break;
            case 0:
                break;
            default:
                ADD_FAILURE() << "mensaje " << m.tipo;
        }
    }
    kit::descarga_dialogo();
    EXPECT_EQ(hecho, (std::vector<std::string>{"1346 1 a 4", "foco 1027 1018", "fin 1018"}));
    EXPECT_TRUE(sp::errores().empty());
    EXPECT_TRUE(sp::guion_agotado());
}

// A semi-modal showing returns at once, like a modeless one, and the caller reads the messages
// itself; but, like a modal one, it blocks the frame's menu until the dialog is hidden.
TEST_F(Dialogos, SemimodalSoloDejaSusCampos) {
    kit::activa_tipo(kit::kCampoCambiado, true);
    kit::activa_tipo(kit::kPestana, true);
    constexpr kit::EntradaMenu kMenu[] = {{0, 40120, "Analizar"}};
    kit::registra_menu(30001, kMenu);
    ASSERT_EQ(kit::instala_menu(30001), 0);
    // Seven actions for six messages: the menu choice is refused and leaves only an error. The
    // value 500 on the last set is beyond the track bar's maximum of 100.
    sp::guion(
        "menu 40120\nset 900 19 1\nset 900 25 **\ntab 900 902\nset 902 31 hola\nset 900 12 500\npush 40 "
        "900\n");
    ASSERT_EQ(kit::carga_dialogo(900), 0);
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::semimodal, -1, -1, 0), 0);
    EXPECT_FALSE(kit::orden_elegible(40120, 0));
    struct Esperado {
        int tipo, valor1, valor2, dialogo;
    };
    // A change within one field carries its id in both values, unlike a move of the focus, where
    // they differ. A page change carries the new page and then the tab control. Field 31 is
    // reported with dialog 902, the page it is on, not 900.
    constexpr Esperado kEsperados[] = {{kit::kCampoCambiado, 19, 19, 900}, {kit::kCampoCambiado, 25, 25, 900},
                                       {kit::kPestana, 902, 27, 900},      {kit::kCampoCambiado, 31, 31, 902},
                                       {kit::kCampoCambiado, 12, 12, 900}, {kit::kBoton, 40, 0, 900}};
    for (const Esperado& e : kEsperados) {
        kit::Mensaje m;
        // The refused menu line yields no empty read: the first call passes over it and already
        // returns the change of field 19.
        ASSERT_EQ(kit::lee_mensaje(m), e.tipo);
        EXPECT_EQ(m.valor1, e.valor1);
        EXPECT_EQ(m.valor2, e.valor2);
        EXPECT_EQ(m.dialogo, e.dialogo);
    }
    ASSERT_EQ(sp::errores().size(), 1u);
    EXPECT_EQ(sp::errores()[0],
              "guion, línea 1 (menu 40120): un diálogo modal o semimodal ocupa las ventanas");
    int v = 0;
    ASSERT_EQ(kit::selecciona_dialogo(900), 0);
    EXPECT_EQ(kit::lee_eleccion(25, v), 0);
    // The script gave the item by its text, "**", and the read gives its position, 5.
    EXPECT_EQ(v, 5);
    EXPECT_EQ(kit::lee_entero(12, v), 0);
    EXPECT_EQ(v, 100);  // the track bar stops at its end
    // Hiding is enough to free the frame; the dialog stays loaded, yet the menu command can be
    // chosen again.
    kit::oculta_dialogo();
    EXPECT_TRUE(kit::orden_elegible(40120, 0));
}

// Each row runs one script line that must be refused with its own error text, without sending a
// message and without changing a field.
TEST_F(Dialogos, ValoresTecleadosNoValidos) {
    struct Caso {
        const char* linea;
        const char* error;
    };
    // Among the refused values: a decimal comma, a check box state other than 0 or 1, turning a
    // radio button off (only choosing another does that), a sixth item in a list of five, and any
    // value for a progress bar, which only the program moves.
    constexpr Caso kCasos[] = {
        {"set 900 10 doce", "valor no válido para el campo"},
        {"set 900 14 1,5", "valor no válido para el campo"},
        {"set 900 19 2", "valor no válido para el campo"},
        {"set 900 21 0", "valor no válido para el campo"},
        {"set 900 25 6", "valor no válido para el campo"},
        {"set 900 13 5", "el campo no admite valores"},
        {"set 900 28 1.0", "el campo está desactivado"},
        {"set 900 77 1", "el diálogo 900 no tiene el campo 77"},
        {"set 901 30 1", "el diálogo 901 no está en pantalla"},
        {"push 41 900", "el diálogo 900 no tiene el botón 41"},
        {"tab 900 903", "el diálogo no tiene esa página"},
        {"set 900", "faltan el diálogo o sus datos"},
    };
    ASSERT_EQ(kit::carga_dialogo(900), 0);
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.linea);
        // Hides the dialog left by the row before. The row for page 901 needs this, since it
        // expects the dialog off the screen and does not show it again; the other rows do.
        kit::oculta_dialogo();
        if (std::string_view(c.linea).find("901") == std::string_view::npos) {
            EXPECT_EQ(kit::muestra_dialogo(kit::Modo::sin_modo, -1, -1, 0), 0);
        }
        sp::guion(c.linea);
        kit::Mensaje m;
        EXPECT_EQ(kit::lee_mensaje(m), 0);
        ASSERT_FALSE(sp::errores().empty());
        EXPECT_EQ(sp::errores().back(), "guion, línea 1 (" + std::string(c.linea) + "): " + c.error);
    }
    int v = 0;
    ASSERT_EQ(kit::selecciona_dialogo(900), 0);
    EXPECT_EQ(kit::lee_casilla(19, v), 0);
    EXPECT_EQ(v, 0);  // nothing changed
}

// The policy for dialogs a loop waits on when the script says nothing (more).
TEST_F(Dialogos, PoliticaDeDialogos) {
    struct Caso {
        const char* id;
        int dialogo;
        std::vector<int> botones;  // pushed, in order
    };
    // No row sets a script, so whatever is pushed comes from the policy. Dialog 140 checks that
    // several buttons come in their listed order, and 117 that a dialog without a list is closed.
    const Caso kCasos[] = {
        {"progreso no lineal: = max y Analizar", 140, {1461, 1283}},
        {"texto: Seguir", 107, {1271}},
        {"otro: cerrar", 117, {kit::kBotonCerrar}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        ASSERT_EQ(kit::carga_dialogo(c.dialogo), 0);
        EXPECT_EQ(kit::muestra_dialogo(kit::Modo::sin_modo, -1, -1, 0), 0);
        std::vector<int> pulsados;
        int vacias = 0;
        // The bound of 20 turns makes a missing answer fail the comparison below instead of
        // looping for ever.
        for (int vuelta = 0; vuelta < 20 && pulsados.size() < c.botones.size(); ++vuelta) {
            ASSERT_EQ(kit::selecciona_dialogo(c.dialogo), 0);
            kit::Mensaje m;
            const int tipo = kit::lee_mensaje(m);
            if (tipo == 0)
                ++vacias;
            else if (tipo == kit::kBoton && m.dialogo == c.dialogo)
                pulsados.push_back(m.valor1);
        }
        EXPECT_EQ(pulsados, c.botones);
        // For dialog 140 the reads go empty, empty, 1461, 1283: the second button follows at once,
        // with no new count of empty reads.
        EXPECT_EQ(vacias, 2);  // the third empty read in a row gets the answer
        // Answered once per showing: the pump, which selects no dialog, finds nothing either.
        kit::Mensaje m;
        // Three reads, because three empty ones in a row are what brought the answer before; fewer
        // would not show that the policy stays quiet.
        EXPECT_EQ(kit::lee_mensaje(m), 0);
        EXPECT_EQ(kit::lee_mensaje(m), 0);
        EXPECT_EQ(kit::lee_mensaje(m), 0);
        EXPECT_TRUE(sp::errores().empty());
    }
}

// A blocking wait cannot count empty reads, so with no script the policy answers the dialog on the
// first call.
TEST_F(Dialogos, EsperaBloqueanteSobreUnDialogo) {
    ASSERT_EQ(kit::carga_dialogo(107), 0);
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::semimodal, -1, -1, 1271), 0);
    kit::Mensaje m;
    EXPECT_EQ(kit::espera_mensaje(m), kit::kBoton);
    EXPECT_EQ(m.valor1, 1271);
    EXPECT_EQ(m.dialogo, 107);
    // Shown again: answered again; once answered, the wait gets the frame's close request.
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::semimodal, -1, -1, 1271), 0);
    EXPECT_EQ(kit::espera_mensaje(m), kit::kBoton);
    // The second showing has had its single answer. The wait must still return something, and it
    // returns the close request of window 0, the frame.
    EXPECT_EQ(kit::espera_mensaje(m), kit::kCierre);
    EXPECT_EQ(m.ventana, 0);
    // A dialog unloaded before its answer was read loses it.
    ASSERT_EQ(kit::carga_dialogo(140), 0);
    // The policy has two pushes for dialog 140. Only 1461 is read before the unload, so 1283 is
    // still pending when its dialog goes.
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::sin_modo, -1, -1, 1283), 0);
    EXPECT_EQ(kit::espera_mensaje(m), kit::kBoton);
    EXPECT_EQ(m.valor1, 1461);
    kit::descarga_dialogo();
    EXPECT_EQ(kit::lee_mensaje(m), 0);  // 1283 went with it
}

// A grid field: declared from its template at the load, gone at the unload; the user selects and types.
TEST_F(Dialogos, RejillaDeUnDialogoPorGuion) {
    constexpr kit::ColumnaPlantilla kColumnas[] = {{"Nudo", kit::TipoCelda::entero, 30, {}},
                                                   {"DX", kit::TipoCelda::doble, 50, "(F10.3)"}};
    kit::registra_plantilla_rejilla(135, kColumnas);
    // For a grid field, grupo is the number of the grid template, 135, and maximo is the largest
    // number of rows.
    constexpr kit::CampoDialogo kCampos[] = {
        {.id = 1210, .tipo = Campo::rejilla, .maximo = 50, .grupo = 135}};
    kit::registra_dialogo(131, {.campos = kCampos});
    ASSERT_EQ(kit::carga_dialogo(131), 0);
    // The grid is found by its field in the current dialog, so this must follow the load. The id
    // is kept to ask about the grid after the unload.
    const kit::IdRejilla id = kit::rejilla(1210);
    ASSERT_TRUE(kit::existe_rejilla(id));
    EXPECT_EQ(kit::filas_maximas_rejilla(id), 50);
    // The grid may hold 50 rows but now has 3, so the selection of column 2 below covers rows 1 to
    // 3.
    kit::fija_filas_rejilla(id, 3);
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::sin_modo, -1, 100, 0), 0);
    kit::activa_tipo(kit::kCampoCambiado, true);
    sp::guion(
        "select 131 1210 column 2\ncell 131 1210 2 3 1.5\nselect 131 1210 all\nselect 131 1210 cells 1 2 2 "
        "2\n");
    kit::Mensaje m;
    // One read runs two script lines: it goes on past the selection until the typing gives it a
    // message to return.
    EXPECT_EQ(kit::lee_mensaje(m), kit::kCampoCambiado);  // the selection sends nothing, the typing does
    EXPECT_EQ(m.valor1, 1210);
    kit::RangoRejilla r = kit::seleccion_rejilla(id);
    EXPECT_EQ(r.primera_columna, 2);
    EXPECT_EQ(r.ultima_columna, 2);
    EXPECT_EQ(r.primera_fila, 1);
    EXPECT_EQ(r.ultima_fila, 3);
    double x = 0;
    EXPECT_EQ(kit::lee_celda_doble(id, 2, 3, x), 0);
    EXPECT_DOUBLE_EQ(x, 1.5);
    // The last two lines are both selections, so this read runs them and returns empty. The second
    // replaces the first: row 2 of both columns is left, not the whole grid.
    EXPECT_EQ(kit::lee_mensaje(m), 0);
    r = kit::seleccion_rejilla(id);
    EXPECT_EQ(r.primera_columna, 1);
    EXPECT_EQ(r.ultima_columna, 2);
    EXPECT_EQ(r.primera_fila, 2);
    EXPECT_EQ(r.ultima_fila, 2);
    EXPECT_TRUE(sp::errores().empty());
    kit::descarga_dialogo();
    EXPECT_FALSE(kit::existe_rejilla(id));
}

// Leaves two dialogs loaded and a window open beside the frame, then ends the kit without closing
// any of them. Page 902 is checked too, since it came with 900 and was never loaded by itself.
TEST_F(Dialogos, TerminaCierraTodo) {
    ASSERT_EQ(kit::carga_dialogo(900), 0);
    ASSERT_EQ(kit::carga_dialogo(117), 0);
    ASSERT_GT(kit::abre_ventana(17, {0, 0, 100, 100}, 0, 0, "Modelo"), 0);
    kit::termina();
    EXPECT_FALSE(kit::dialogo_cargado(900));
    EXPECT_FALSE(kit::dialogo_cargado(902));
    EXPECT_FALSE(kit::dialogo_cargado(117));
    EXPECT_FALSE(kit::existe_ventana(0));
    EXPECT_FALSE(kit::existe_ventana(1));
}

}  // namespace

namespace {

// A tree view of two branches: a leaf greyed cannot be chosen (the script's choice refused as a user's
// click, the chosen leaf kept), enabled again it can; the dialog's width takes its longest label.
constexpr kit::EntradaMenu kArbol[] = {{0, 0, "Variables"},
                                       {1, 40001, "Propiedades"},
                                       {0, 0, "Superficies paramétricas"},
                                       {1, 40002, "Núm. iteraciones a diseño óptimo válido"}};
// For a tree field, grupo is the number of the menu whose entries make its branches and leaves, so
// menu 30999 must be registered before the dialog is loaded.
constexpr kit::CampoDialogo kConArbol[] = {{.id = 5, .tipo = Campo::arbol, .grupo = 30999},
                                           {.id = 6, .tipo = Campo::boton, .texto = "Salir"}};

TEST_F(Dialogos, HojasApagadasDelArbolYAnchoDeSusEtiquetas) {
    kit::registra_menu(30999, kArbol);
    kit::registra_dialogo(950, {.titulo = "", .ancho = 168, .alto = 220, .campos = kConArbol});
    // The script is set first but runs only inside the modal showing below, by which time leaf
    // 40001 has been greyed.
    sp::guion("set 950 5 40001\npush 6 950\n");
    ASSERT_EQ(kit::carga_dialogo(950), 0);
    // Chooses the other leaf, so that the refused choice has a selection it could wrongly replace.
    kit::pon_arbol(5, 40002);
    EXPECT_TRUE(kit::hoja_activa(5, 40001));
    kit::activa_hoja(5, 40001, false);
    EXPECT_FALSE(kit::hoja_activa(5, 40001));
    EXPECT_TRUE(kit::hoja_activa(5, 40002));
    EXPECT_FALSE(kit::hoja_activa(5, 12345));  // no such leaf
    // The refused line does not stop the script: the push that follows closes the dialog and gives
    // its button, 6.
    EXPECT_EQ(kit::muestra_dialogo(kit::Modo::modal, -1, -1, 0), 6);
    ASSERT_EQ(sp::errores().size(), 1u);
    EXPECT_EQ(sp::errores()[0], "guion, línea 1 (set 950 5 40001): el campo está desactivado");
    int hoja = 0;
    ASSERT_EQ(kit::lee_arbol(5, hoja), 0);
    EXPECT_EQ(hoja, 40002);
    kit::activa_hoja(5, 40001, true);
    EXPECT_TRUE(kit::hoja_activa(5, 40001));
    // the width: the longest label, 39 characters at the second level, is more than the field column
    const int ancho = kit::ancho_dialogo();
    // The bound is 273 + 34 = 307, so the width of 168 declared in the template is not what
    // decides here; the label is.
    EXPECT_GE(ancho, 7 * 39 + 2 * 17);
    kit::descarga_dialogo();
    EXPECT_EQ(kit::ancho_dialogo(), 0);  // none current
}

}  // namespace
