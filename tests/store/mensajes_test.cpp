// User messages: the wrapping of texts (never cut), the mode table (box, log file, window, count), the limits
// of boxed and fatal messages, the messages before the log files are open, ERRIRR, PASAPOR and VERIFICA.
// Expected texts are composed by hand from the message layouts (blank-padded fields, CR LF joins).
#include "store/mensajes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "store/bloques.h"
#include "store/ganchos.h"
#include "store/lineas_mensaje.h"
#include "tests/support/soporte.h"

namespace {

using store::rellena;
using Cajas = std::vector<kit::sin_pantalla::Caja>;
using Lineas = std::vector<std::string>;

const Cajas& cajas() { return kit::sin_pantalla::cajas(); }

// What the frame's hooks received. Built after prueba::reinicia_todo(), which empties the hooks.
struct Ganchos {
    Lineas ventana;
    std::vector<std::pair<int, std::string>> comandos;
    Ganchos() {
        store::ganchos.EscribeVentanaAvisos = [this](std::string_view t) { ventana.emplace_back(t); };
        store::ganchos.ActElementosBH = [this](int id, std::string_view estado) {
            comandos.emplace_back(id, estado);
        };
    }
};

// The status that fin_programa was called with, -1 when the program did not end.
int estado_de_fin(const std::function<void()>& f) {
    try {
        f();
    } catch (const store::FinPrograma& fin) {
        return fin.estado;
    }
    return -1;
}

// A text of n characters whose characters tell their position (cuts are visible).
std::string texto_de(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('A' + i % 26);
    return s;
}

std::string blancos(std::size_t n) { return std::string(n, ' '); }

// --- AVISOS: cutting a text into lines and the column width ---

// A text without blanks on lines of 79 columns: every character shown, none cut.
Lineas trozos_de_79(const std::string& s) {
    Lineas r;
    for (std::size_t i = 0; i == 0 || i < s.size(); i += 79) r.push_back(s.substr(i, 79));
    return r;
}

TEST(AVISOS, PartesElTextoEnLineasDe79) {
    struct Caso {
        const char* id;
        std::string texto, caja, ventana;
        Lineas registros;
    };
    std::vector<Caso> casos = {{"vacio: una linea de 2 columnas", "", "    ", "", {"   "}},
                               {"solo blancos", "     ", "    ", "", {"   "}},
                               {"corto", "Hola", "Hola    ", "Hola", {" Hola  "}},
                               {"blancos finales ignorados", "Hola   ", "Hola    ", "Hola", {" Hola  "}},
                               {"78 caracteres: 79 columnas",
                                texto_de(78),
                                texto_de(78) + " " + "  ",
                                texto_de(78),
                                {" " + texto_de(78) + " "}}};
    // texts without blanks: lines of 79, the last padded; the 80th character starts line 2
    for (const std::size_t n : {79u, 80u, 81u, 158u, 159u, 2000u}) {
        const std::string s = texto_de(n);
        const Lineas partes = trozos_de_79(s);
        Caso c{"sin blancos", s, "", "", {}};
        for (std::size_t k = 0; k < partes.size(); ++k) {
            const std::string linea = rellena(partes[k], 79);
            c.caja += linea + (k + 1 < partes.size() ? "\r\n" : "  ");
            c.registros.push_back(" " + linea);
        }
        c.ventana = std::string(store::recorta(c.caja));
        casos.push_back(c);
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.texto.size()));
        prueba::reinicia_todo();
        const prueba::Registros logs;
        const Ganchos g;
        store::AVISOS("ATENCION", c.texto);
        ASSERT_EQ(cajas().size(), 1u);
        EXPECT_EQ(cajas()[0].texto, c.caja);
        EXPECT_EQ(g.ventana, Lineas{c.ventana});
        EXPECT_EQ(logs.avs(), c.registros);
        EXPECT_TRUE(logs.err().empty());
        EXPECT_EQ(store::estado_auxiliar.NAVISOS, 1);
    }
}

// parte_linea: cut before the last blank that fits, the blanks there dropped; a word longer than the
// width split after its last "/" or "_" within the last quarter of the width (a path between its folders
// and names, not inside one), else at the width; a path alone on its line is never cut at a blank (the
// blanks of its names are kept); continuation lines keep an indentation of at most half the width.
TEST(parte_linea, CortaEnBlancosSinPerderNada) {
    struct Caso {
        std::string linea;
        std::size_t ancho;
        Lineas partes;
    };
    const Caso casos[] = {
        {"", 10, {""}},
        {"corta   ", 10, {"corta"}},
        {"exactamente", 11, {"exactamente"}},
        {"uno dos tres", 7, {"uno dos", "tres"}},
        {"uno  dos   tres", 4, {"uno", "dos", "tres"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"ab abcdefghij", 4, {"ab", "abcd", "efgh", "ij"}},
        {"  No se pueden definir Estados de Carga Combinados. No se consideran",
         60,
         {"  No se pueden definir Estados de Carga Combinados. No se", "  consideran"}},
        {"      sangria grande", 10, {"      sang", "ria grande"}},
        {"algo", 0, {""}},
        {"/carpeta/de/datos/Resultados/CELODIS.rst", 24, {"/carpeta/de/datos/", "Resultados/CELODIS.rst"}},
        {"modelo_de_prueba_largo", 12, {"modelo_de_", "prueba_largo"}},
        {"/abcdefghijklmnop", 8, {"/abcdefg", "hijklmno", "p"}},
        {"ver /inst/Resultados/CELODIS.rst", 16, {"ver", "/inst/Resultados", "/CELODIS.rst"}},
        {"/inst/Ayuda/Intro al programa pontrek.html",
         32,
         {"/inst/Ayuda/Intro al programa po", "ntrek.html"}},
        {"/inst/Un dir/Manual de usuario.html", 16, {"/inst/Un dir/", "Manual de usuari", "o.html"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea + " / " + std::to_string(c.ancho));
        EXPECT_EQ(store::parte_linea(c.linea, c.ancho), c.partes);
    }
}

// A long path in a message: on the screen (the box) it breaks after a "/" near the line's end, never inside
// a folder's or file's name; on the standard error (a batch run's echo) no line is wrapped, so the path is
// whole on one line, in boxes and in the messages window's lines alike.
TEST(avisos_lineas, RutaEnteraEnLaConsolaPartidaEnBarrasEnPantalla) {
    const std::string carpeta = "/home/ingeniera/proyectos/estructuras/pontrek2024/instalacion/Resultados/";
    const std::string ruta = carpeta + "CELODIS.rst";  // 85 characters
    ASSERT_GT(ruta.size(), 79u);
    for (const char* modo : {"ERROR", "SEGUIR"}) {
        SCOPED_TRACE(modo);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        const Ganchos g;
        store::estado_auxiliar.ventana_avisos = 1;
        kit::sin_pantalla::eco(true);
        testing::internal::CaptureStderr();
        store::avisos_lineas(modo, {"No se puede escribir el archivo:", ruta, "   Es una carpeta"}, 80);
        const std::string consola = testing::internal::GetCapturedStderr();
        kit::sin_pantalla::eco(false);
        EXPECT_NE(consola.find("\n" + ruta + "\n"), std::string::npos) << consola;
        if (std::string_view(modo) == "ERROR") {
            ASSERT_EQ(cajas().size(), 1u);
            EXPECT_NE(cajas()[0].texto.find(rellena(carpeta, 79) + "\r\nCELODIS.rst"), std::string::npos)
                << cajas()[0].texto;
        } else {
            ASSERT_EQ(g.ventana.size(), 1u);
            EXPECT_NE(g.ventana[0].find(rellena(carpeta, 79) + "\r\nCELODIS.rst"), std::string::npos)
                << g.ventana[0];
        }
    }
}

// Every routine that shows message lines, at every width it is given, shows every word of a line longer
// than that width, in order, on lines no wider than it: the words of what reaches the log file are the
// words given. A line of a data file (any length) and a path shown by the wrappers of the readers too.
TEST(AVISOSL, NingunaLineaSeCorta) {
    const std::string frase =
        "  No se pueden definir Estados de Carga Combinados. No se consideran las lineas "
        "12345678901234567890 del "
        "archivo /carpeta/de/datos/modelo_de_prueba.ptk";
    const std::string ochenta = texto_de(80);  // exactly a message line: its 80th character was lost
    const auto palabras = [](const Lineas& lineas) {
        std::string todo;
        for (const std::string& l : lineas) todo += l + " ";
        std::vector<std::string> r;
        for (std::size_t i = todo.find_first_not_of(' '); i != std::string::npos;
             i = todo.find_first_not_of(' ', i)) {
            const std::size_t j = todo.find(' ', i);
            r.push_back(todo.substr(i, j - i));
            i = j;
        }
        return r;
    };
    struct Caso {
        const char* id;
        std::function<void()> llamada;
        std::string dado;
        std::size_t ancho;
    };
    store::TextoMensajes t;
    t.lineas[1] = ochenta;
    const Caso casos[] = {
        {"AVISOS", [&] { store::AVISOS("SEGUIR", frase); }, frase, 79},
        {"AVISOSL 80 columnas, linea de 80", [&] { store::AVISOSL("SEGUIR", t.TEXMEN(), 80, 1); }, ochenta,
         79},
        {"AVISOSL 60 columnas", [&] { store::AVISOSL("SEGUIR", t.TEXMEN(), 60, 1); }, ochenta, 60},
        {"AVISOSL 12 columnas", [&] { store::AVISOSL("SEGUIR", t.TEXMEN(), 12, 1); }, ochenta, 12},
        {"avisos_lineas 60", [&] { store::avisos_lineas("SEGUIR", {frase}, 60); }, frase, 60},
        {"avisos_lineas 50", [&] { store::avisos_lineas("SEGUIR", {frase}, 50); }, frase, 50},
        {"avisos_lineas 80", [&] { store::avisos_lineas("SEGUIR", {frase}, 80); }, frase, 79},
        {"AVISOST", [&] { store::AVISOST("SEGUIR", frase); }, frase, 79},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        c.llamada();
        Lineas registros = logs.avs();
        ASSERT_GT(registros.size(), 1u);
        for (std::string& r : registros) {
            EXPECT_LE(r.size(), c.ancho + 1) << r;  // the record's leading blank
            r.erase(0, 1);
        }
        // a word split at the width (no blank to cut at) is joined again
        const Lineas dadas = {c.dado};
        std::string juntas;
        for (const std::string& r : registros) juntas += std::string(store::recorta(r));
        std::string sin_blancos;
        for (const char ch : c.dado)
            if (ch != ' ') sin_blancos += ch;
        std::string juntas_sin_blancos;
        for (const char ch : juntas)
            if (ch != ' ') juntas_sin_blancos += ch;
        EXPECT_EQ(juntas_sin_blancos, sin_blancos);
        if (c.dado == frase) {
            EXPECT_EQ(palabras(registros), palabras(dadas));
        }
    }
    // une_lineas (the question boxes) likewise
    const std::array<std::string, 2> pregunta{ochenta, ""};
    EXPECT_EQ(store::une_lineas(pregunta, 80, 1), ochenta);
    EXPECT_EQ(store::une_lineas(pregunta, 40, 2),
              ochenta.substr(0, 40) + "\r\n" + ochenta.substr(40) + "\r\n");
}

// --- The mode table ---

TEST(AVISOSL, ModosCajaArchivoVentanaYCuenta) {
    enum Archivo { evd, err, avs };
    struct Caso {
        std::string modo;
        const char* titulo;  // nullptr: no box
        int icono;
        bool valido;  // false: the box shows the invalid-mode text
        Archivo archivo;
        bool ventana;
        int cuenta;
    };
    constexpr int E = kit::kIconoError, A = kit::kIconoAtencion, I = kit::kIconoInformacion;
    const Caso casos[] = {
        {"SEGUIR", nullptr, 0, true, avs, true, 0},
        {"SEGUIR_NoA", nullptr, 0, true, avs, false, 0},
        {"ERROR", "Error", E, true, err, true, 1},
        {"ERROR_NoA", "Error", E, true, err, false, 1},
        {"ATENCION", "Atenci\xF3n", A, true, avs, true, 1},
        {"ATENCION_NoA", "Atenci\xF3n", A, true, avs, false, 1},
        {"ATENCION    ", "Atenci\xF3n", A, true, avs, true, 1},  // trailing blanks ignored
        {"INFORMACION", "Informaci\xF3n", I, true, avs, true, 1},
        {"INFORMACION_NoA", "Informaci\xF3n", I, true, avs, false, 1},
        {"IFEVD", nullptr, 0, true, evd, false, 0},
        {"IFEVDX", nullptr, 0, true, evd, false, 0},  // first five characters
        {"IFAVS", nullptr, 0, true, avs, false, 0},
        {"IFERR", nullptr, 0, true, err, false, 0},
        // Any other word: invalid-mode box, errors file; counted unless it begins with SEGUIR.
        {"SEGUIRX", "Error", E, false, err, true, 0},
        {"atencion", "Error", E, false, err, true, 1},
        {"OTRO_NoA", "Error", E, false, err, false, 1},
    };
    const Lineas lineas{" Mensaje de prueba  "};  // 17 characters shown 19 columns wide
    const std::string texto_caja = "Mensaje de prueba    ";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        const Ganchos g;
        store::AVISOS(c.modo, "Mensaje de prueba");
        if (c.titulo == nullptr) {
            EXPECT_TRUE(cajas().empty());
        } else {
            ASSERT_EQ(cajas().size(), 1u);
            EXPECT_EQ(cajas()[0].titulo, c.titulo);
            EXPECT_EQ(cajas()[0].icono, c.icono);
            EXPECT_EQ(cajas()[0].botones, 0);
            EXPECT_EQ(cajas()[0].defecto, 1);
            EXPECT_EQ(cajas()[0].texto,
                      c.valido ? texto_caja
                               : rellena("** ERROR en AVISOS () Modo * " + c.modo + " * no v\xE1lido ", 50));
        }
        EXPECT_EQ(logs.evd(), c.archivo == evd ? lineas : Lineas{});
        EXPECT_EQ(logs.err(), c.archivo == err ? lineas : Lineas{});
        EXPECT_EQ(logs.avs(), c.archivo == avs ? lineas : Lineas{});
        const int comando = c.archivo == evd   ? store::kComandoAbreEvolucion
                            : c.archivo == err ? store::kComandoAbreErrores
                                               : store::kComandoAbreAvisos;
        EXPECT_EQ(g.comandos, (std::vector<std::pair<int, std::string>>{{comando, "Activo"}}));
        EXPECT_EQ(g.ventana, c.ventana ? Lineas{"Mensaje de prueba"} : Lineas{});
        EXPECT_EQ(store::estado_auxiliar.NAVISOS, c.cuenta);
    }
}

TEST(AVISOSL, ModoNoValidoLargoSeCortaA50) {
    prueba::reinicia_todo();
    const prueba::Registros logs;
    store::AVISOS("MODO_DESCONOCIDO_MUY_LARGO", "x");
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].texto, "** ERROR en AVISOS () Modo * MODO_DESCONOCIDO_MUY_");
    EXPECT_EQ(logs.err(), Lineas{" x  "});
}

// --- Lines and columns of AVISOSL ---

TEST(AVISOSL, LineasYColumnas) {
    store::TextoMensajes t;
    // lines that fit every width below but 0 (wider lines are wrapped: NingunaLineaSeCorta)
    for (int k = 1; k <= 7; ++k) t.lineas[k] = "Linea " + std::to_string(k);
    const auto linea = [&](int k, std::size_t m) { return rellena(t.lineas[k].vista(), m); };
    struct Caso {
        const char* id;
        int ncol, nlin;
        std::string caja;
        Lineas registros;
    };
    const Caso casos[] = {
        {"nlin 0: caja vacia, sin registros", 40, 0, "", {}},
        {"nlin negativo", 40, -3, "", {}},
        {"ncol 0", 0, 2, "\r\n  ", {" ", " "}},
        {"ncol 12, 2 lineas",
         12,
         2,
         linea(1, 12) + "\r\n" + linea(2, 12) + "  ",
         {" " + linea(1, 12), " " + linea(2, 12)}},
        {"ncol 200: 79 columnas", 200, 1, linea(1, 79) + "  ", {" " + linea(1, 79)}},
        {"nlin 9 con 7 lineas: las que faltan en blanco",
         8,
         9,
         linea(1, 8) + "\r\n" + linea(2, 8) + "\r\n" + linea(3, 8) + "\r\n" + linea(4, 8) + "\r\n" +
             linea(5, 8) + "\r\n" + linea(6, 8) + "\r\n" + linea(7, 8) + "\r\n" + blancos(8) + "\r\n" +
             blancos(8) + "  ",
         {" " + linea(1, 8), " " + linea(2, 8), " " + linea(3, 8), " " + linea(4, 8), " " + linea(5, 8),
          " " + linea(6, 8), " " + linea(7, 8), " " + blancos(8), " " + blancos(8)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        const Ganchos g;
        store::AVISOSL("ERROR", t.TEXMEN(), c.ncol, c.nlin);
        ASSERT_EQ(cajas().size(), 1u);
        EXPECT_EQ(cajas()[0].texto, c.caja);
        EXPECT_EQ(logs.err(), c.registros);
        ASSERT_EQ(g.ventana.size(), 1u);  // an empty message is an empty line of the window
        EXPECT_EQ(g.ventana[0], store::recorta(c.caja));
        EXPECT_EQ(store::estado_auxiliar.NAVISOS, 1);
    }
}

// --- Before the log files are open ---

TEST(AVISOS, SinArchivoDeErroresSoloLaCaja) {
    const std::string s100 = texto_de(100);
    store::TextoMensajes t;
    t.lineas[1] = "Primera linea";
    t.lineas[2] = "Segunda linea";
    struct Caso {
        const char* id;
        std::function<void()> llamada;
        std::string caja;
    };
    const Caso casos[] = {
        {"AVISOS ATENCION: el texto entero", [&] { store::AVISOS("ATENCION", s100); }, s100},
        {"AVISOS SEGUIR tambien", [&] { store::AVISOS("SEGUIR", "corto"); }, rellena("corto", 80)},
        {"AVISOSL: la linea 1 entera", [&] { store::AVISOSL("INFORMACION", t.TEXMEN(), 20, 2); },
         rellena("Primera linea", 80)},
        {"ERRIRR", [&] { store::ERRIRR("CREA"); }, rellena("** ERROR ** irrecuperable. nError =   -1", 80)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const Ganchos g;
        c.llamada();
        ASSERT_EQ(cajas().size(), 1u);
        EXPECT_EQ(cajas()[0].titulo, "Error");
        EXPECT_EQ(cajas()[0].icono, kit::kIconoError);
        EXPECT_EQ(cajas()[0].texto, c.caja);
        EXPECT_TRUE(g.ventana.empty());
        EXPECT_TRUE(g.comandos.empty());
        EXPECT_EQ(store::estado_auxiliar.NAVISOS, 0);
    }
}

// --- The limit of boxed messages ---

TEST(AVISOS, DecimoAvisoYDespues) {
    prueba::reinicia_todo();
    const prueba::Registros logs;
    const Ganchos g;
    for (int k = 1; k <= 9; ++k) store::AVISOS("ATENCION", "Aviso " + std::to_string(k));
    EXPECT_EQ(cajas().size(), 9u);
    EXPECT_EQ(store::estado_auxiliar.NAVISOS, 9);

    store::AVISOS("ATENCION", "Aviso 10");
    ASSERT_EQ(cajas().size(), 11u);
    EXPECT_EQ(cajas()[9].texto, "Aviso 10    ");
    EXPECT_EQ(cajas()[10].titulo, "Error");
    EXPECT_EQ(cajas()[10].icono, kit::kIconoInformacion);
    EXPECT_EQ(cajas()[10].texto,
              "Demasiados avisos de INFORMACION o ATENCION\r\nSe escribe en archivo de avisos");
    EXPECT_EQ(store::estado_auxiliar.NAVISOS, 11);

    // From now on no box, and every message goes to the warnings file; the window still follows the mode.
    store::AVISOS("ATENCION", "Once");
    store::AVISOS("ERROR", "Doce");
    store::AVISOS("IFEVD", "Evolucion");
    store::AVISOS("IFERR", "Errores");
    store::AVISOS("SEGUIRX", "Invalido");
    EXPECT_EQ(cajas().size(), 11u);
    EXPECT_EQ(store::estado_auxiliar.NAVISOS, 13);
    EXPECT_TRUE(logs.err().empty());
    EXPECT_TRUE(logs.evd().empty());
    const Lineas avs = logs.avs();
    ASSERT_EQ(avs.size(), 15u);
    EXPECT_EQ(avs[9], " Aviso 10  ");
    EXPECT_EQ(Lineas(avs.begin() + 10, avs.end()),
              (Lineas{" Once  ", " Doce  ", " Evolucion  ", " Errores  ", " Invalido  "}));
    EXPECT_EQ(Lineas(g.ventana.end() - 3, g.ventana.end()), (Lineas{"Once", "Doce", "Invalido"}));
    EXPECT_EQ(g.comandos.back(), (std::pair<int, std::string>{store::kComandoAbreAvisos, "Activo"}));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST(AVISOS, MasDeMilAvisosTerminaElPrograma) {
    prueba::reinicia_todo();
    const prueba::Registros logs;
    store::estado_auxiliar.NAVISOS = 999;
    store::AVISOS("ATENCION", "Mil");
    EXPECT_EQ(store::estado_auxiliar.NAVISOS, 1000);
    EXPECT_TRUE(cajas().empty());
    EXPECT_EQ(estado_de_fin([] { store::AVISOS("INFORMACION", "Mil uno"); }), store::kSalidaDemasiadosAvisos);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].titulo, "Error");
    EXPECT_EQ(cajas()[0].icono, kit::kIconoError);
    EXPECT_EQ(cajas()[0].texto, "Demasiados avisos de INFORMACI\xD3N o ATENCI\xD3N\r\nFin del programa");
    EXPECT_EQ(logs.avs(), (Lineas{" Mil  ", " Mil uno  "}));  // the notice itself is not logged
    EXPECT_TRUE(logs.err().empty());
}

// --- AVISOSF and AVISOST ---

TEST(AVISOSF, ModoErrorYCuentaDoble) {
    struct Caso {
        std::string modo;
        int cuenta, iestado;
        bool fatal;  // the "ERROR FATAL" message follows
    };
    const Caso casos[] = {
        {"ERROR", 3, 1, true},       {"ERROR  ", 3, 1, true},    {"SEGUIR", 0, 0, false},
        {"SEGUIR_NoA", 1, 0, false}, {"ERROR_NoA", 2, 0, false}, {"INFORMACION", 2, 0, false},
        {"IFEVD", 1, 0, false},
    };
    store::TextoMensajes t;
    t.lineas[1] = "Fallo grave";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        store::AVISOSF(c.modo, t.TEXMEN(), 11, 1);
        EXPECT_EQ(store::estado_auxiliar.NAVISOS, c.cuenta);
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado);
        if (c.fatal) {
            ASSERT_EQ(cajas().size(), 2u);
            EXPECT_EQ(cajas()[1].titulo, "Error");
            EXPECT_EQ(cajas()[1].texto, rellena("ERROR FATAL. Fin del programa", 50) + "  ");
            EXPECT_EQ(logs.err(),
                      (Lineas{" Fallo grave", " " + rellena("ERROR FATAL. Fin del programa", 50)}));
        }
    }
}

TEST(AVISOSF, ErrorConIestadoPendiente) {
    struct Caso {
        int antes, despues;
    };
    for (const Caso c : {Caso{0, 1}, Caso{-5, 1}, Caso{2, 2}, Caso{10, 10}}) {
        SCOPED_TRACE(c.antes);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        store::estado_general.IESTADO = c.antes;
        store::AVISOST("ERROR", "Fallo");
        EXPECT_EQ(store::estado_general.IESTADO, c.despues);
    }
}

TEST(AVISOST, PasaElLimiteYTerminaElPrograma) {
    struct Caso {
        const char* id;
        const char* modo;
        int previos;  // counted ATENCION messages before
        int iestado;
        int cuenta;  // NAVISOS at the end
    };
    const Caso casos[] = {
        {"ATENCION tras cuatro", "ATENCION", 4, 0, 7},
        {"ATENCION tras cuatro con IESTADO 2", "ATENCION", 4, 2, 7},
        {"ERROR tras tres", "ERROR", 3, 0, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        for (int k = 0; k < c.previos; ++k) store::AVISOS("ATENCION", "Previo");
        store::estado_general.IESTADO = c.iestado;
        EXPECT_EQ(estado_de_fin([&] { store::AVISOST(c.modo, "Cuidado"); }), store::kSalidaDemasiadosAvisos);
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado > 0 ? c.iestado : 1);
        EXPECT_EQ(store::estado_auxiliar.NAVISOS, c.cuenta);
        ASSERT_GE(cajas().size(), 2u);
        EXPECT_EQ(cajas()[c.previos].texto, "Cuidado" + blancos(10) + "  ");  // L + 10 columns
        const kit::sin_pantalla::Caja& ultima = cajas().back();
        EXPECT_EQ(ultima.titulo, "Error");
        EXPECT_EQ(ultima.texto, rellena("Demasiados avisos de INFORMACI\xD3N o ATENCI\xD3N", 50) + "\r\n" +
                                    rellena("Fin del programa", 50) + "  ");
        // The files were flushed and closed by the exit: the final lines are in the errors file.
        const Lineas err = logs.err();
        ASSERT_GE(err.size(), 2u);
        EXPECT_EQ(err[err.size() - 2],
                  " " + rellena("Demasiados avisos de INFORMACI\xD3N o ATENCI\xD3N", 50));
        EXPECT_EQ(err.back(), " " + rellena("Fin del programa", 50));
        if (std::string_view(c.modo) == "ATENCION") {
            EXPECT_EQ(logs.avs().back(), " Cuidado" + blancos(10));
        }
    }
}

void rutina_verificada(int n) { VERIFICA(n > 0, "n positivo"); }

// --- ERRIRR ---

TEST(ERRIRR, RegistroCajaYEstado) {
    struct Caso {
        const char* rutina;
        int nerror;
        const char* nferr;  // nullptr: the errors file of the test
        std::string registro, linea1, linea2, linea3;
    };
    const std::string largo = "/carpeta/" + texto_de(80) + ".err";
    const Caso casos[] = {
        {"CREA", -1, nullptr, "** ERROR ** irrecuperable:         CREA nError:   -1",
         "** ERROR ** irrecuperable. nError =   -1", "   Detectado en: CREA", ""},
        {"CREA    ", 7, nullptr, "** ERROR ** irrecuperable:         CREA nError:    7",
         "** ERROR ** irrecuperable. nError =    7", "   Detectado en: CREA", ""},
        {"RUTINA_MUY_LARGA_DE_NOMBRE_EXTENSO", 12345, largo.c_str(),
         "** ERROR ** irrecuperable: RUTINA_MUY_L nError: ****", "** ERROR ** irrecuperable. nError =12345",
         // the routine's whole name on the message line (the record's field keeps 12 columns)
         "   Detectado en: RUTINA_MUY_LARGA_DE_NOMBRE_EXTENSO", "   Ver archivo: " + largo.substr(0, 64)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rutina);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        const Ganchos g;
        if (c.nferr != nullptr) store::ficheros.NFERR = c.nferr;
        const std::string linea3 =
            c.nferr != nullptr ? c.linea3 : "   Ver archivo: " + logs.carpeta().archivo("prueba.err");
        store::estado_auxiliar.nError = c.nerror;
        store::estado_general.IESTADO = 2;
        store::ERRIRR(c.rutina);

        EXPECT_EQ(store::linea_mensaje.LINMEN.vista(), rellena(c.registro, 80));
        const Lineas lineas{c.linea1, c.linea2, linea3, "   Fin del proceso"};
        for (std::size_t k = 0; k < lineas.size(); ++k)
            EXPECT_EQ(store::texto_mensajes.lineas[k + 1].vista(), rellena(lineas[k], 80));
        // shown: the errors file's whole path, on lines of its own when it does not fit after the label
        Lineas mostradas{c.linea1, c.linea2, linea3, "   Fin del proceso"};
        if (c.nferr != nullptr)
            mostradas = {c.linea1,          c.linea2,
                         "   Ver archivo:", largo.substr(0, 79),
                         largo.substr(79),  "   Fin del proceso"};
        Lineas esperado{" " + rellena(c.registro, 80)};
        std::string caja;
        for (std::size_t k = 0; k < mostradas.size(); ++k) {
            esperado.push_back(" " + rellena(mostradas[k], 79));
            caja += rellena(mostradas[k], 79) + (k + 1 < mostradas.size() ? "\r\n" : "  ");
        }
        EXPECT_EQ(logs.err(), esperado);
        ASSERT_EQ(cajas().size(), 1u);
        EXPECT_EQ(cajas()[0].titulo, "Error");
        EXPECT_EQ(cajas()[0].texto, caja);
        EXPECT_TRUE(g.ventana.empty());  // ERROR_NoA
        EXPECT_EQ(store::estado_auxiliar.nError, -1);
        EXPECT_EQ(store::estado_auxiliar.NAVISOS, 1);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
    }
}

// A file the system refused to write (kept by fileio for the program to name) stops the command when its
// writer asks about it, by name or by the unit it is open on: the mark stands, ERRIRR then shows and logs
// nothing and leaves the run's status (also to a failed analysis) for the naming of the file (3); nError
// and IESTADO are set as ever. Another file refused, or none, leaves ERRIRR as it is; a failed VERIFICA is
// reported whatever stands.
TEST(ERRIRR, TrasUnArchivoRechazadoNoSeMuestra) {
    struct Caso {
        const char* id;
        std::function<bool(const prueba::Registros&)> pregunta;  // refuses a file, then asks its writer's way
        bool rechazada;
    };
    const auto rechaza = [](const prueba::Registros& logs, const char* archivo) {
        fileio::anota_escritura_fallida(logs.carpeta().archivo(archivo), "Is a directory");
    };
    const Caso casos[] = {
        {"the file asked, by name",
         [&](const prueba::Registros& logs) {
             rechaza(logs, "fichgen.dat");
             return store::escritura_rechazada(logs.carpeta().archivo("fichgen.dat") + "   ");
         },
         true},
        {"the file open on the unit",
         [](const prueba::Registros& logs) {
             EXPECT_EQ(fileio::abre(fileio::kUnidadMallado, logs.carpeta().archivo("fichgen.dat"),
                                    fileio::Forma::formateado, fileio::Estado::unknown),
                       0);
             fileio::provoca_fallo(fileio::Fallo::escritura);
             EXPECT_NE(fileio::escribe_registro(fileio::kUnidadMallado, "x"), 0);
             return store::escritura_rechazada(fileio::kUnidadMallado);
         },
         true},
        {"another file",
         [&](const prueba::Registros& logs) {
             rechaza(logs, "otro.dat");
             return store::escritura_rechazada(logs.carpeta().archivo("fichgen.dat"));
         },
         false},
        {"none", [](const prueba::Registros&) { return store::escritura_rechazada(fileio::kUnidadMallado); },
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        EXPECT_EQ(c.pregunta(logs), c.rechazada);
        static_cast<void>(fileio::cierra(fileio::kUnidadMallado));
        EXPECT_EQ(store::estado_general.escritura_rechazada, c.rechazada ? 1 : 0);
        store::estado_auxiliar.nError = 7;
        store::ERRIRR("MGENFICH");
        store::anota_salida(store::kSalidaAnalisis);
        EXPECT_EQ(store::estado_auxiliar.nError, -1);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(cajas().size(), c.rechazada ? 0u : 1u);
        EXPECT_EQ(logs.err().empty(), c.rechazada);
        EXPECT_EQ(store::estado_general.salida,
                  c.rechazada ? store::kSalidaCorrecta : store::kSalidaIrrecuperable);
        if (c.rechazada) {
            EXPECT_EQ(estado_de_fin([] { rutina_verificada(0); }), store::kSalidaVerificacion);
            EXPECT_EQ(cajas().size(), 1u);
        }
    }
}

// A routine's failure its caller takes as a result (ErroresContenidos): ERRIRR shows and logs nothing and
// leaves the run's status; nError and IESTADO are set as ever. Once the guard is gone, ERRIRR is itself.
TEST(ERRIRR, ContenidoNoSeMuestra) {
    prueba::reinicia_todo();
    const prueba::Registros logs;
    {
        const store::ErroresContenidos contenidos;
        store::estado_auxiliar.nError = 7;
        store::ERRIRR("CMFSTI");
        EXPECT_EQ(store::estado_auxiliar.nError, -1);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(cajas().empty());
        EXPECT_TRUE(logs.err().empty());
        EXPECT_EQ(store::estado_general.salida, store::kSalidaCorrecta);
    }
    EXPECT_EQ(store::estado_general.errores_contenidos, 0);
    store::ERRIRR("CMFSTI");
    EXPECT_EQ(cajas().size(), 1u);
    EXPECT_EQ(store::estado_general.salida, store::kSalidaIrrecuperable);
}

// --- PASAPOR ---

TEST(PASAPOR, NivelesDeTraza) {
    for (const int nivel : {1, 0, 2}) {
        SCOPED_TRACE(nivel);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        const Ganchos g;
        store::PASAPOR("LEELIN  ", nivel);
        EXPECT_EQ(store::linea_mensaje.LINMEN.vista(), rellena("Pasa por: LEELIN\r\n", 80));
        EXPECT_TRUE(cajas().empty());
        EXPECT_EQ(store::estado_auxiliar.NAVISOS, 0);
        // Shown: the line (its CR LF included, 18 characters shown 20 wide) and a message of one blank.
        EXPECT_EQ(g.ventana, nivel <= 1 ? (Lineas{"Pasa por: LEELIN\r\n", ""}) : Lineas{});
        EXPECT_EQ(g.comandos.size(), nivel <= 1 ? 2u : 0u);
    }
}

// --- VERIFICA ---

TEST(VERIFICA, RegistraYTermina) {
    prueba::reinicia_todo();
    const prueba::Registros logs;
    rutina_verificada(1);
    EXPECT_TRUE(cajas().empty());
    EXPECT_EQ(estado_de_fin([] { rutina_verificada(0); }), store::kSalidaVerificacion);
    const Lineas err = logs.err();
    ASSERT_EQ(err.size(), 6u);
    EXPECT_TRUE(err[0].starts_with(" ** VERIFICA ** rutina_verificada: falla n > 0 (n positivo) en "))
        << err[0];
    EXPECT_TRUE(err[0].find("mensajes_test.cpp, l\xEDnea ") != std::string::npos) << err[0];
    EXPECT_EQ(err[1], " " + rellena("** ERROR ** irrecuperable: rutina_verif nError:   -1", 80));
    EXPECT_EQ(err[3], " " + rellena("   Detectado en: rutina_verificada", 79));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

}  // namespace

// --- Causes met element by element: the first in full, the others summed up with their ranges ---

namespace {

// The log lines without their trailing blanks.
Lineas recortadas(const Lineas& lineas) {
    Lineas r;
    for (const std::string& l : lineas) r.emplace_back(store::recorta(l));
    return r;
}

}  // namespace

// Cause A met by elements 7, 3, 4, 5, 3, 10 (warnings file), cause B by 2 and 3 (errors file), cause C by 1
// alone: only the first element of each writes its message (aviso_repetido false); the summary then
// writes A with "3-5, 7, 10" (five elements, 3 once) and B with "2-3", nothing of C, and re-arms them all.
TEST(aviso_repetido, FirstElementInFullThenOneSummaryWithTheRanges) {
    prueba::reinicia_todo();
    const prueba::Registros logs;
    const std::vector<std::tuple<std::string_view, int, std::string_view, bool>> avisos{
        {"Causa A", 7, "IFAVS", false}, {"Causa A", 3, "IFAVS", true}, {"Causa B", 2, "IFERR", false},
        {"Causa A", 4, "IFAVS", true},  {"Causa A", 5, "IFAVS", true}, {"Causa C", 1, "IFAVS", false},
        {"Causa A", 3, "IFAVS", true},  {"Causa B", 3, "IFERR", true}, {"Causa A", 10, "IFAVS", true}};
    for (const auto& [causa, e, modo, repetido] : avisos)
        EXPECT_EQ(store::aviso_repetido(causa, e, modo), repetido) << causa << " " << e;
    EXPECT_TRUE(logs.avs().empty());
    store::resume_avisos_repetidos();
    EXPECT_EQ(recortadas(logs.avs()), (Lineas{" Causa A", "    (repetido en 5 elementos: 3-5, 7, 10)"}));
    EXPECT_EQ(recortadas(logs.err()), (Lineas{" Causa B", "    (repetido en 2 elementos: 2-3)"}));
    EXPECT_FALSE(store::aviso_repetido("Causa A", 8));  // a new computation writes it again
    store::reinicia_cuenta_avisos();                    // a new load forgets it
    EXPECT_FALSE(store::aviso_repetido("Causa A", 9));
}

// 60 elements 1, 3, 5 ... 119: every one in the summary, none cut to "...", on lines of at most 78
// columns (the log's leading blank aside).
TEST(aviso_repetido, ALongSummaryWrapsWithEveryElement) {
    prueba::reinicia_todo();
    const prueba::Registros logs;
    for (int e = 1; e < 120; e += 2) static_cast<void>(store::aviso_repetido("Causa larga", e));
    store::resume_avisos_repetidos();
    const Lineas lineas = recortadas(logs.avs());
    ASSERT_GE(lineas.size(), 3u);
    std::string junto;
    for (std::size_t i = 1; i < lineas.size(); ++i) {
        EXPECT_LE(lineas[i].size(), 79u) << lineas[i];
        junto += lineas[i].substr(lineas[i].find_first_not_of(' ')) + " ";
    }
    std::string esperado = "(repetido en 60 elementos: 1,";
    for (int e = 3; e < 120; e += 2) esperado += " " + std::to_string(e) + (e < 119 ? "," : ")");
    EXPECT_EQ(junto, esperado + " ");
    EXPECT_EQ(junto.find("..."), std::string::npos);
}
