// tests/app/lote_test.cpp: batch runs (no display) that scripts can trust: the exit status of small bad
// models and the lines they write to the standard error (message text and line number), the same texts
// shown in the boxes and the messages window; bad runs of the examples (scripts, design and
// optimisation runs, configuration, long names); a read-only "Resultados" run as a user who cannot
// write it, and a full one; an irrecoverable error that ends the run after the command that met it. What
// a run tells its caller on the standard output (the paths of its files, an optimisation's last line) and
// what it never loses: a run on output files another run is writing stops before writing anything; no
// empty start-up file is left; the program run from a source tree by a relative path finds the tree's
// installation; a copied installation's configuration never sends a command-line model's outputs to the
// original's folders. The run command (scripts/pontrek2024.sh): its usage, its start without a build when
// the program is newer than its sources, and its one-line build progress.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/app/carga_prueba.h"
#include "tests/app/modelos_malos.h"
#include "tests/app/panel_prueba.h"

namespace {

namespace fs = std::filesystem;

// The example portal frame of the installation: the bad models change one of its lines.
std::string portico() { return prueba::lee_bytes(prueba::instalacion() / "Datos" / "portico.ptk"); }

// The path a message box names on lines of its own after its first line (Windows-1252 text): the lines
// that follow it joined up to the first line that starts with a blank.
std::string ruta_del_mensaje(const std::string& texto, const std::string& cabecera) {
    const std::size_t i = texto.find(cabecera + "\n");
    if (i == std::string::npos) return {};
    std::string ruta;
    for (std::size_t j = i + cabecera.size() + 1, k; j < texto.size() && texto[j] != ' '; j = k + 1) {
        k = texto.find('\n', j);
        if (k == std::string::npos) k = texto.size();
        ruta += texto.substr(j, k - j);
    }
    return ruta;
}

// The names of the files in a folder.
std::set<std::string> nombres(const fs::path& carpeta) {
    std::set<std::string> r;
    for (const auto& e : fs::directory_iterator(carpeta)) r.insert(e.path().filename().string());
    return r;
}

class Lote : public prueba::PruebaLote {
  protected:
    // Runs a bad model and checks its exit status and its lines, each once and in order, on the standard
    // error and in a box or the messages window.
    void comprueba_lote(const prueba::ModeloMalo& c) {
        SCOPED_TRACE(c.id);
        const std::string ruta =
            c.texto.empty() ? (en_raiz(u8"Datos") / c.archivo).string() : escribe_datos(c.archivo, c.texto);
        std::string error;
        EXPECT_EQ(ejecuta_lote(ruta, error), c.salida) << error;
        std::size_t desde = 0;
        for (const std::string& l : c.lineas) {
            const std::size_t i = error.find(l, desde);
            ASSERT_NE(i, std::string::npos) << l << "\n" << error;
            desde = i + l.size();
            if (l.size() > 8) {
                EXPECT_EQ(error.find(l, desde), std::string::npos) << "twice: " << l;
            }
            // the same text went to a box or to the messages window (recorded headless)
            EXPECT_TRUE(prueba::PruebaCarga::hay_caja(l) || prueba::PruebaCarga::en_avisos(l)) << l;
        }
        // a correct run writes no error; a model that failed to read says why (a file that is no model
        // gets an "Atención" box, not an error)
        if (c.salida != store::kSalidaSinModelo) {
            EXPECT_EQ(error.find("ERROR") == std::string::npos, c.salida == store::kSalidaCorrecta) << error;
        }
        // the output files opened before the model named its own are not left behind empty, and no run
        // leaves its lock file
        for (const auto& e : fs::directory_iterator(en_raiz(u8"Resultados"))) {
            if (e.path().stem() == "PONTREK") {
                EXPECT_GT(fs::file_size(e.path()), 0u) << e.path();
            }
            EXPECT_NE(e.path().extension(), ".lock") << e.path();
        }
    }
    std::string escribe_datos(const std::string& nombre, std::string_view texto) {
        const auto ruta = en_raiz(u8"Datos") / nombre;
        prueba::escribe_archivo(ruta, texto);
        return ruta.string();
    }
};

using Avisos = prueba::PruebaCarga;

TEST_F(Lote, BadModelsGiveTheirExitStatusAndTheirLinesOnStandardError) {
    for (const prueba::ModeloMalo& c : prueba::modelos_malos(portico())) comprueba_lote(c);
}

// A parameter named with a word of the language is refused with the reserved names and its line.
TEST_F(Lote, AReservedParameterNameIsRefusedAtItsLine) {
    const std::string ruta =
        escribe_datos("pl.ptk", prueba::cambia_linea(portico(), "LUZ = 6.0", "LUZ = 6.0\nL = 6.0"));
    std::string error;
    EXPECT_EQ(ejecuta_lote(ruta, error), store::kSalidaLectura) << error;
    for (const char* l : {"Nombre de Variable:L reservado", "Línea 13: L = 6.0"}) {
        EXPECT_NE(error.find(l), std::string::npos) << l << "\n" << error;
        EXPECT_TRUE(prueba::PruebaCarga::hay_caja(l) || prueba::PruebaCarga::en_avisos(l)) << l;
    }
}

// A model without its nodes is told by what the user wrote (the section's keyword), not only by the failure
// of the routine that read its elements (before: "** ERROR ** En MLBNRE" alone), and never by the
// program's arrays ("Faltan COOR/NUDI de KORV para convertir a PONTREK").
TEST_F(Lote, AModelWithoutNodesIsToldByItsSection) {
    const std::string p = portico();
    struct Caso {
        const char* id;
        std::string texto;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"sin nudos",
         prueba::cambia_linea(
             p,
             ">COORDENADAS\n1 0 0 0\n2 0 H 0\n3 LUZ H 0\n4 LUZ 0 0\n>RESTRICCIONES\nTODO DZ GX "
             "GY\n1 DX DY GZ\n4 DX DY GZ",
             ""),
         "falta la instrucción >COORDENADAS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        std::string error;
        ejecuta_lote(escribe_datos("sin.ptk", c.texto), error);
        EXPECT_NE(error.find(c.mensaje), std::string::npos) << error;
        for (const char* interno : {"KORV", "MCID", "PONTREK", "COOR/"})
            EXPECT_EQ(error.find(interno), std::string::npos) << interno << "\n" << error;
    }
}

TEST_F(Lote, PlaneElementsTheAnalysisCannotTrustAreRefusedAtTheirLine) {
    const std::string panel = prueba::lee_bytes(prueba::instalacion() / "Datos" / "panel.ptk");
    for (const prueba::ModeloMalo& c : prueba::paneles_malos(panel)) comprueba_lote(c);
}

TEST_F(Lote, EveryFailedAnalysisNamesItsCauseOnStandardError) {
    const auto ejemplo = [](const char* nombre) {
        return prueba::lee_bytes(prueba::instalacion() / "Datos" / nombre);
    };
    for (const prueba::ModeloMalo& c :
         prueba::analisis_fallidos(ejemplo("pilar_no_lineal.ptk"), ejemplo("panel.ptk"),
                                   ejemplo("celosia.ptk"), ejemplo("celosia_diseno.ptk")))
        comprueba_lote(c);
}

// Second-order runs that cannot give a result (a stop for want of convergence, a datum whose products
// overflow, a bar shortened to nothing) say so on the standard error and end with the status of an
// analysis that failed, or of data that cannot be read.
TEST_F(Lote, SecondOrderRunsWithoutAResultSayWhyAndFail) {
    for (const prueba::ModeloMalo& c : prueba::pilares_sin_resultado(
             prueba::lee_bytes(prueba::instalacion() / "Datos" / "pilar_no_lineal.ptk")))
        comprueba_lote(c);
}

// One 8-node element in uniform tension: the tip moves PL/(EA) = 60 x 200 / (210 x 100 x 10) =
// 0.0571429 mm, exactly, with its mid-side node in the middle of its side or on a gentle curve of it; a
// mid-side node folded back towards the opposite side, far out of it or next to a corner gives the
// stiffness of another body and is refused at the element's line.
TEST_F(Lote, EightNodeElementsAreAnalysedOnlyWithTheirMidSideNodesInTheMiddleOfTheirSides) {
    struct Caso {
        const char* id;
        const char* nudo5;  // x y of the mid-side node of the bottom side
        int salida;
        double dx;  // the tip's displacement (node 6), when analysed
    };
    const Caso casos[] = {
        {"en su sitio", "100 0", store::kSalidaCorrecta, 60.0 * 200.0 / (210.0 * 100.0 * 10.0)},
        {"plegado hacia el lado opuesto", "100 60", store::kSalidaLectura, 0.0},
        {"muy fuera del elemento", "100 -80", store::kSalidaLectura, 0.0},
        {"junto a una esquina", "30 0", store::kSalidaLectura, 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        std::string error;
        ASSERT_EQ(ejecuta_lote(escribe_datos("placa8.ptk", prueba::placa_cuadratica(c.nudo5)), error),
                  c.salida)
            << error;
        if (c.salida != store::kSalidaCorrecta) {
            EXPECT_NE(
                error.find("** ERROR ** Elemento 1 (nudos 1 2 3 4 5 6 7 8): su nudo intermedio 5 está fuera "
                           "de la mitad central de su lado"),
                std::string::npos)
                << error;
            EXPECT_NE(error.find("Línea 32: 1 1 2 3 4 5 6 7 8 1 1"), std::string::npos) << error;
            continue;
        }
        const std::string rst = prueba::lee_bytes(en_raiz(u8"Resultados") / "PLACA8.rst");
        const std::size_t tabla = rst.find("D E S P L A Z A M I E N T O S");
        ASSERT_NE(tabla, std::string::npos);
        std::smatch m;
        const std::string resto = rst.substr(tabla);
        ASSERT_TRUE(std::regex_search(resto, m, std::regex("\n +6 +(\\S+)"))) << resto;
        EXPECT_NEAR(std::stod(m[1].str()), c.dx, 1e-4 * c.dx);
    }
}

// A model whose arrays outgrow the store's area is analysed all the same: the area (here 60,000 words
// after every INICMD, so that the analysis of a 20 x 10 panel with 10 load cases outgrows it) grows while
// the run goes on. Every case moves the pulled side by dx = 20 k / 210 mm (see panel_prueba.h).
TEST_F(Lote, AModelWhoseArraysOutgrowTheStoresAreaIsAnalysed) {
    struct AreaInicial {  // the store's first size for this test; kPalabras again when it ends
        AreaInicial() { store::fija_palabras_iniciales(60'000); }
        ~AreaInicial() {
            store::fija_palabras_iniciales(store::kPalabras);
            store::INICMD();
        }
    } const area;
    std::string error;
    ASSERT_EQ(ejecuta_lote(escribe_datos("panelg.ptk", prueba::panel_traccionado("PANELG", 20, 10, 10, true)),
                           error),
              store::kSalidaCorrecta)
        << error;
    EXPECT_GT(store::palabras_zona(), 60'000) << "the area grew";
    // The corner's line in the displacement tables (each case's over several pages; a spaced title such as
    // "F U E R Z A S" begins another table).
    const std::regex titulo(R"(^ {10,}([A-Z] ){4,})");
    const std::regex esquina("^ +" + std::to_string(prueba::nudo_panel(10, 20, 10)) + " +(\\S+)");
    std::vector<double> dx;
    bool desplazamientos = false;
    for (const std::string& l : prueba::lee_lineas(en_raiz(u8"Resultados") / "PANELG.rst")) {
        std::smatch m;
        if (std::regex_search(l, titulo))
            desplazamientos = l.find("D E S P L A Z A M I E N T O S") != std::string::npos;
        else if (desplazamientos && std::regex_search(l, m, esquina))
            dx.push_back(prueba::numero(m[1].str()));
    }
    ASSERT_EQ(dx.size(), 10u) << "one table a case";
    for (std::size_t k = 1; k <= dx.size(); ++k)
        EXPECT_NEAR(dx[k - 1], 20.0 * static_cast<double>(k) / 210.0, 1e-5) << "case " << k;
}

// Bad design data is refused at its line (status 3, the line on the standard error) or warned about.
TEST_F(Lote, BadDesignDataGivesItsLineOnStandardError) {
    const auto ejemplo = [](const char* nombre) {
        return prueba::lee_bytes(prueba::instalacion() / "Datos" / nombre);
    };
    for (const prueba::ModeloMalo& c :
         prueba::disenos_malos(ejemplo("celosia_diseno.ptk"), ejemplo("cim2.ptk"), ejemplo("cim5.ptk"),
                               ejemplo("va10.ptk"), ejemplo("opt_superficies.ptk")))
        comprueba_lote(c);
}

// A shape design whose shape model cannot be meshed for its problem is bad data: status 3, each datum at
// fault with its line, before any design is meshed (before, status 5 and the shape model's own error, its
// reason only in the errors file, or a mesh of sample points never computed); a start design that gives no
// mesh is refused after its cause.
TEST_F(Lote, ShapeModelsThatCannotBeMeshedAreRefusedAtTheirLine) {
    const std::string forma = prueba::lee_bytes(prueba::instalacion() / "Datos" / "opt_forma.ptk");
    const std::string m3 = prueba::lee_bytes(std::filesystem::path(PONTREK_FIXTURES) / "fuzz" /
                                             "diseno_forma_sin_variables.bin");
    for (const prueba::ModeloMalo& c : prueba::formas_malas(forma, m3)) comprueba_lote(c);
}

TEST_F(Lote, SettingsOutOfTheirRangeAreRefusedAtTheirLine) {
    const auto ejemplo = [](std::string_view nombre) {
        return prueba::lee_bytes(prueba::instalacion() / "Datos" / std::string(nombre));
    };
    for (const prueba::ModeloMalo& c : prueba::ajustes_malos(ejemplo)) comprueba_lote(c);
}

// A batch run whose command meets an irrecoverable error ends once that command has unwound: the
// commands after it are not run and the exit status is 5; the console names the errors file.
TEST_F(Lote, IrrecoverableErrorEndsTheRunAfterItsCommand) {
    std::vector<int> ordenes;
    const auto manejador = [&](int orden) {
        ordenes.push_back(orden);
        if (orden == app::kOrdenCargarDatos) store::ERRIRR("Prueba");
    };
    app::pendientes.OrdenCargaModelo = manejador;
    app::pendientes.OrdenArchivos = manejador;
    kit::sin_pantalla::guion("menu 20025\n");
    testing::internal::CaptureStderr();
    const int estado = ejecuta({"modelo.ptk"});
    const std::string error = fileio::de_utf8(testing::internal::GetCapturedStderr());
    EXPECT_EQ(estado, store::kSalidaIrrecuperable);
    EXPECT_EQ(ordenes, std::vector<int>{app::kOrdenCargarDatos});
    EXPECT_NE(error.find("Detectado en: Prueba"), std::string::npos) << error;
    EXPECT_NE(error.find("Ver archivo: "), std::string::npos) << error;
}

// Bad runs of the installation's examples, each with its exit status and the lines it must write to the
// standard error, in this order: scripts that cannot be read (nothing is written then) or that have
// lines the program refuses, an irrecoverable error inside an optimisation, a design whose analysis
// fails, an enabled optimisation order on the unchanged example, a user configuration file that is
// missing, a model path longer than the program reads. The limits of the paths: an installation root at
// its limit runs (an irrecoverable error there names its errors file whole) and one character over it
// stops before anything is written; a model name of two arguments longer than the program reads
// together; a working folder, a chosen file or a sweep's graph file whose path passes its field; a design
// model in the root at its limit. No path is ever cut. The greyed response-surface order on its example.
TEST_F(Lote, BadRunsGiveTheirExitStatusAndTheirLinesOnStandardError) {
    enum class Guion { ninguno, texto, falta, carpeta };
    struct Caso {
        const char* id;
        const char* modelo;  // an example of the installation, copied into Datos
        Guion guion;
        std::string texto;  // the script's text, or for "modelo largo" the folders the model lies in
        int salida;
        std::vector<std::string> lineas;
        bool sin_salidas;  // nothing is written in Resultados
    };
    const std::string ilegible = "No se puede leer el guion:";
    const std::string largo = std::string(130, 'c') + "/" + std::string(130, 'c');
    // the folders of an installation root of n characters (its path ending "/") below the test's root
    const auto raiz_de = [&](std::size_t n) {
        std::string r = carpeta_.ruta().string() + "/";
        while (n - r.size() > 52) r += std::string(50, 'r') + "/";
        return r + std::string(n - r.size() - 1, 'r') + "/";
    };
    const std::string limite = std::to_string(app::kLongitudRaiz);
    const std::string trabajo = raiz_de(256 - 12);  // no room for "PORTICO.lock" (8 + 5 characters)
    const std::string elegido = raiz_de(250) + "portico.ptk";
    const std::vector<Caso> casos = {
        {"1 guion que no existe",
         "portico.ptk",
         Guion::falta,
         "",
         store::kSalidaGuion,
         {ilegible, "falta.guion", "   No such file or directory"},
         true},
        {"2 guion que es una carpeta",
         "portico.ptk",
         Guion::carpeta,
         "",
         store::kSalidaGuion,
         {ilegible, "   Is a directory"},
         true},
        {"3 acción desconocida",
         "portico.ptk",
         Guion::texto,
         "redraw\nsaltar 3\n",
         store::kSalidaGuion,
         {".guion, línea 2 (saltar 3): acción desconocida"},
         false},
        {"4 palabra por número",
         "portico.ptk",
         Guion::texto,
         "redraw\nmenu cuarenta\n",
         store::kSalidaGuion,
         {".guion, línea 2 (menu cuarenta): menu <orden> [ventana]"},
         false},
        {"5 número enorme",
         "portico.ptk",
         Guion::texto,
         "redraw\nmenu 99999999999\n",
         store::kSalidaGuion,
         {".guion, línea 2 (menu 99999999999): menu <orden> [ventana]"},
         false},
        {"6 orden desactivada",
         "celosia_diseno.ptk",
         Guion::texto,
         "redraw\nmenu 40121\n",
         store::kSalidaGuion,
         {".guion, línea 2 (menu 40121): la orden está desactivada"},
         false},
        {"7 ventana enorme",
         "portico.ptk",
         Guion::texto,
         "redraw\nresize frame 999999999 999999999\n",
         store::kSalidaGuion,
         {"resize <ventana> <ancho> <alto> (de 1 a 32767 píxeles)"},
         false},
        // a section check that cannot converge for a design gives that design a violated restriction, and the
        // optimisation goes on (it ended the run in an irrecoverable error, status 5, though the design's
        // evaluation had gone on)
        {"8 comprobación que no converge en la optimización",
         "cim5.ptk",
         Guion::texto,
         prueba::lee_bytes(prueba::instalacion() / "Datos" / "cim5.guion"),
         store::kSalidaCorrecta,
         {"CIM5: datos imposibles para la comprobación CMFSTI, restricción = -1"},
         false},
        {"9 análisis del diseño que falla",
         "celosia_diseno.ptk",
         Guion::ninguno,
         "",
         store::kSalidaAnalisis,
         {"Pivote <= 0", "Corresponde al GDL DY del nudo      3"},
         false},
        {"10 variables continuas",
         "celosia_diseno.ptk",
         Guion::texto,
         "redraw\nmenu 40042\n",
         store::kSalidaCorrecta,
         {},
         false},
        // the user's settings file named in Pontconf.par: its whole path (relative to the current folder)
        // and the reason come before the irrecoverable error
        {"11 configuración de usuario que falta",
         "portico.ptk",
         Guion::ninguno,
         "",
         store::kSalidaIrrecuperable,
         {std::string(app::mensaje_carpetas::kNoLeido), "Nofalta.par", "   No such file or directory",
          "Detectado en: ASIGES"},
         false},
        {"12 modelo de nombre largo",
         "portico.ptk",
         Guion::ninguno,
         largo,
         store::kSalidaSinModelo,
         {"El nombre del archivo de datos pasa de 250 caracteres:"},
         true},
        // the configuration's name fields take 150 characters: a longer working folder or model name is
        // not kept there (warned), never cut
        {"13 instalación en el límite",
         "portico.ptk",
         Guion::ninguno,
         "",
         store::kSalidaCorrecta,
         {"* ATENCION * Directorio de trabajo de más de 150 caracteres: no se guarda",
          "* ATENCION * Nombre de más de 150 caracteres: no se guarda"},
         false},
        {"14 instalación de ruta larga",
         "portico.ptk",
         Guion::ninguno,
         "",
         store::kSalidaLectura,
         {std::string(app::mensaje_carpetas::kRaizLarga) + limite + " caracteres:\n" +
          raiz_de(app::kLongitudRaiz + 1).substr(0, 79)},
         true},
        {"15 error irrecuperable en la instalación del límite",
         "portico.ptk",
         Guion::ninguno,
         "",
         store::kSalidaIrrecuperable,
         {"Detectado en: ASIGES", "   Ver archivo:\n"},
         false},
        {"16 modelo de nombre largo en dos argumentos",
         "portico.ptk",
         Guion::ninguno,
         std::string(124, 'c') + " " + std::string(124, 'c'),
         store::kSalidaSinModelo,
         {"El nombre del archivo de datos pasa de 250 caracteres:"},
         true},
        {"17 carpeta de trabajo larga",
         "portico.ptk",
         Guion::texto,
         "redraw\nmenu 20011\nfolder-dialog ok " + trabajo + "\n",
         store::kSalidaLectura,
         {std::string(app::mensaje_carpetas::kTrabajoLargo) + "243 caracteres:\n" + trabajo.substr(0, 79)},
         false},
        // the response-surface method stays greyed: its example loads and is analysed, the order is refused
        {"18 superficies de respuesta",
         "opt_superficies.ptk",
         Guion::texto,
         "redraw\nmenu 40039\n",
         store::kSalidaGuion,
         {".guion, línea 2 (menu 40039): la orden está desactivada"},
         false},
        // the sweep's graph files under a long PARST in the root at its limit: "VD-" + PARST + ".grf" passes
        // the 256 characters of their names; nothing is run
        {"19 barrido de nombre largo",
         "opt_genetico_barrido.ptk",
         Guion::texto,
         "redraw\nmenu 40121\n",
         store::kSalidaLectura,
         {"ERROR: el nombre del archivo pasa de 256 caracteres:"},
         false},
        // a design model is read from a path of any length the program reads (its settings blocks too)
        {"20 diseño en la instalación del límite",
         "celosia_diseno.ptk",
         Guion::texto,
         "redraw\nmenu 40042\n",
         store::kSalidaCorrecta,
         {},
         false},
        {"21 archivo elegido de nombre largo",
         "portico.ptk",
         Guion::texto,
         "redraw\nmenu 40145\nfile-dialog ok " + elegido + "\n",
         store::kSalidaSinModelo,
         {std::string(app::mensaje_carpetas::kNombreLargo) + "256 caracteres:\n" + elegido.substr(0, 79)},
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila([this] {
            for (const auto& f : std::filesystem::directory_iterator(carpeta_.ruta()))
                std::filesystem::remove_all(f.path());
        });
        const std::string_view id(c.id);
        // rows 13 to 15, 19 and 20 run in an installation root of their own, at its limit or one character
        // over it
        fs::path raiz = carpeta_.ruta();
        if (id.starts_with("13 ") || id.starts_with("14 ") || id.starts_with("15 ") ||
            id.starts_with("19 ") || id.starts_with("20 ")) {
            const std::string r = raiz_de(app::kLongitudRaiz + (id.starts_with("14 ") ? 1 : 0));
            ASSERT_EQ(r.size(), app::kLongitudRaiz + (id.starts_with("14 ") ? 1 : 0));
            raiz = r.substr(0, r.size() - 1);
            for (const char8_t* sub :
                 {u8"Parámetros", u8"Perfiles", u8"Datos", u8"Resultados", u8"Imágenes", u8"Temporales"})
                fs::create_directories(raiz / fs::path(sub));
            ASSERT_EQ(setenv("PONTREK_ROOT", raiz.c_str(), 1), 0);
        }
        if (id.starts_with("17 ")) fs::create_directories(trabajo);
        const std::filesystem::path datos = raiz / "Datos";
        const std::filesystem::path carpeta =
            c.guion == Guion::ninguno && !c.texto.empty() ? datos / c.texto : datos;
        std::filesystem::create_directories(carpeta);
        std::string modelo = prueba::lee_bytes(prueba::instalacion() / "Datos" / c.modelo);
        if (std::string_view(c.id).starts_with("8 "))
            modelo =
                prueba::cambia_linea(modelo, "FI= 30.0 COH= 0.0 SADM= 30000.0", "FI= 30.0 COH= 0.0 SADM= 61");
        if (std::string_view(c.id).starts_with("9 ")) {  // node 2 left free: the truss is a mechanism
            const std::size_t i = modelo.find("\n2 DX DY\n");
            ASSERT_NE(i, std::string::npos);
            modelo.erase(i, std::string_view("\n2 DX DY").size());
        }
        if (id.starts_with("19 "))
            modelo = prueba::cambia_linea(modelo,
                                          "    TOPTIMAG = T, PARST = 'PMPC', NINIXT = 2, NFINXT = 3, INCXT = "
                                          "1, NINIYT = 13, NFINYT = 15, INCYT = 1,",
                                          "    TOPTIMAG = T, PARST = 'PMPC_barrido_largo', NINIXT = 2, "
                                          "NFINXT = 3, INCXT = 1, NINIYT = 13, NFINYT = 15, INCYT = 1,");
        if (id.starts_with("11 ") || id.starts_with("15 ")) {
            const std::string hueco = "   <" + std::string(150, ' ') + ">\n";
            prueba::escribe_archivo(raiz / fs::path(u8"Parámetros") / "Pontconf.par",
                                    "CONFIGURACION POR DEFECTO\n"
                                    "Utilizar configuracion por defecto        <SI>\n"
                                    "CONFIGURACION DE USUARIO\n"
                                    "Utilizar configuracion de usuario         <SI>\n"
                                    "Avisar fallos en configuracion de usuario <NO>\n"
                                    "archivo de configuracion de usuario       <Nofalta.par >\n"
                                    "Path del directorio de trabajo del usuario\n" +
                                        hueco + "archivo de datos de la ultima ejecucion\n" + hueco +
                                        "Ultimos cuatro archivos\n       0\n" + hueco + hueco + hueco +
                                        hueco);
        }
        // in the root at its limit a model's path holds at most 250 - 232 characters after "Datos/"
        const std::filesystem::path ruta_modelo = carpeta / (raiz == carpeta_.ruta() ? c.modelo : "m.ptk");
        prueba::escribe_archivo(ruta_modelo, modelo);
        const std::filesystem::path ruta_guion = c.guion == Guion::carpeta ? datos
                                                 : c.guion == Guion::falta ? datos / "falta.guion"
                                                                           : datos / "prueba.guion";
        if (c.guion == Guion::texto) prueba::escribe_archivo(ruta_guion, c.texto);
        if (c.guion != Guion::ninguno) {
            ASSERT_EQ(setenv("PONTREK_GUION", ruta_guion.c_str(), 1), 0);
        }
        std::string error;
        int salida = 0;
        if (id.starts_with("16 ")) {  // the model's folder name holds a blank: two arguments, split there
            const std::string ruta = ruta_modelo.string();
            const std::size_t blanco = ruta.find(' ');
            testing::internal::CaptureStderr();
            salida = ejecuta({ruta.substr(0, blanco), ruta.substr(blanco + 1)});
            error = fileio::de_utf8(testing::internal::GetCapturedStderr());
        } else {
            salida = ejecuta_lote(ruta_modelo.string(), error);
        }
        ASSERT_EQ(unsetenv("PONTREK_GUION"), 0);
        EXPECT_EQ(salida, c.salida) << error;
        std::size_t desde = 0;
        for (const std::string& l : c.lineas) {
            const std::size_t i = error.find(l, desde);
            ASSERT_NE(i, std::string::npos) << l << "\n" << error;
            desde = i + l.size();
        }
        if (c.salida == store::kSalidaCorrecta) {
            EXPECT_EQ(error.find("ERROR"), std::string::npos) << error;
        }
        if (id.starts_with("11 ")) {
            EXPECT_EQ(ruta_del_mensaje(error, std::string(app::mensaje_carpetas::kNoLeido)),
                      fileio::de_utf8((fs::current_path() / "Nofalta.par").string()))
                << error;
        }
        const fs::path resultados = raiz / "Resultados";
        if (id.starts_with("13 ")) {  // the outputs under their whole names; blank names in the configuration
            EXPECT_EQ(nombres(resultados),
                      (std::set<std::string>{"PORTICO.avs", "PORTICO.err", "PORTICO.evd", "PORTICO.rst"}));
            const std::vector<std::string> configuracion =
                prueba::lee_lineas(raiz / fs::path(u8"Parámetros") / "Pontconf.par");
            ASSERT_GE(configuracion.size(), 16u);
            for (const std::size_t i : {7u, 9u, 12u})
                EXPECT_EQ(configuracion[i], "   <" + std::string(150, ' ') + ">") << i;
        }
        if (id.starts_with("14 ")) {  // the message names the whole root
            EXPECT_EQ(ruta_del_mensaje(
                          error, std::string(app::mensaje_carpetas::kRaizLarga) + limite + " caracteres:"),
                      raiz.string() + "/")
                << error;
            EXPECT_TRUE(fs::is_empty(raiz / fs::path(u8"Parámetros")));
        }
        if (id.starts_with("15 ")) {
            EXPECT_EQ(ruta_del_mensaje(error, "   Ver archivo:"), (resultados / "PONTREK.err").string())
                << error;
        }
        if (id.starts_with("17 ")) {  // the working folder stays: the outputs go to Resultados
            EXPECT_EQ(ruta_del_mensaje(error,
                                       std::string(app::mensaje_carpetas::kTrabajoLargo) + "243 caracteres:"),
                      trabajo)
                << error;
            EXPECT_TRUE(fs::exists(resultados / "PORTICO.rst"));
            EXPECT_TRUE(fs::is_empty(trabajo));
        }
        if (id.starts_with("18 ")) {
            EXPECT_TRUE(fs::exists(resultados / "OPTSUPR.rst"));
        }
        if (id.starts_with("19 ")) {
            EXPECT_EQ(nombres(resultados),
                      (std::set<std::string>{"GENBARR.avs", "GENBARR.err", "GENBARR.evd", "GENBARR.rst"}));
        }
        if (id.starts_with("21 ")) {
            EXPECT_EQ(
                ruta_del_mensaje(error, std::string(app::mensaje_carpetas::kNombreLargo) + "256 caracteres:"),
                elegido)
                << error;
        }
        if (c.sin_salidas) {
            EXPECT_TRUE(std::filesystem::is_empty(resultados));
        }
    }
}

// A disk that is full: each output file that could not be written is named with the system's reason and
// the run ends with status 3 (before, the files were left empty and the run said 0); the lock of the
// model's outputs cannot be made either, so the run stops before them. The run is made in a child
// process whose files cannot grow at all (RLIMIT_FSIZE 0), so every write fails as on a full disk.
TEST_F(Lote, FullResultadosNamesTheFilesAndGivesStatus3) {
    const std::filesystem::path resultados = en_raiz(u8"Resultados");
    std::string error;
    EXPECT_EQ(ejecuta_lote_limitado(escribe_datos("portico.ptk", portico()), 0, error), store::kSalidaLectura)
        << error;
    EXPECT_NE(error.find("No se puede escribir el archivo:"), std::string::npos) << error;
    EXPECT_NE(error.find("PONTREK.evd"), std::string::npos) << error;
    EXPECT_NE(error.find(std::string(app::mensaje_carpetas::kSinCerrojo) + "\n" + resultados.string() +
                         "/PORTICO.lock"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
    EXPECT_EQ(error.find("irrecuperable"), std::string::npos) << error;
}

// A disk with room for the run's lock file and little more: the model's outputs are created but cannot be
// written whole. Each is named with the system's reason and the run ends with status 3; the standard
// output names no file that could not be written, and no empty output or lock file is left in "Resultados"
// (before, the listing and the evolution file were announced and four empty outputs stayed). The run is
// made in a child process whose files cannot grow past kTope bytes (RLIMIT_FSIZE).
TEST_F(Lote, AFullResultadosAnnouncesNoOutputAndLeavesNoneEmpty) {
    constexpr rlim_t kTope = 512;  // the lock file's line (the model's path) and no output's contents
    const fs::path resultados = en_raiz(u8"Resultados");
    std::string error, salida;
    EXPECT_EQ(ejecuta_lote_limitado(escribe_datos("portico.ptk", portico()), kTope, error, &salida),
              store::kSalidaLectura)
        << error;
    EXPECT_NE(error.find("No se puede escribir el archivo:"), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
    EXPECT_EQ(error.find(app::mensaje_carpetas::kSinCerrojo), std::string::npos) << error;
    EXPECT_EQ(salida.find(" Listado de datos y resultados:"), std::string::npos) << salida;
    EXPECT_EQ(salida.find(" Archivo de evolución:"), std::string::npos) << salida;
    for (const auto& e : fs::directory_iterator(resultados)) {
        EXPECT_GT(fs::file_size(e.path()), 0u) << e.path();
        EXPECT_NE(e.path().extension(), ".lock") << e.path();
    }
}

// A disk that fills during an optimisation: the listing and the evolution file were named on the standard
// output when the model loaded, and a later write to them fails, so the program deletes them. Each named
// file that is not on disk at the end is withdrawn by a line " Archivo no escrito: <path>" (before, the
// standard output still named them as written). The run is made in a child process whose files cannot
// grow past kTope bytes (RLIMIT_FSIZE): room for the load's lines, not for the optimisation's.
TEST_F(Lote, AFullDiskMidRunWithdrawsTheNamedFilesItDeleted) {
    constexpr rlim_t kTope = 20 * 1024;
    const fs::path datos = en_raiz(u8"Datos");
    for (const std::string archivo : {"opt_directo_nlpq.ptk", "opt_directo_nlpq.guion"})
        fs::copy_file(prueba::instalacion() / "Datos" / archivo, datos / archivo,
                      fs::copy_options::overwrite_existing);
    ASSERT_EQ(setenv("PONTREK_GUION", (datos / "opt_directo_nlpq.guion").c_str(), 1), 0);
    std::string error, salida;
    const int estado =
        ejecuta_lote_limitado((datos / "opt_directo_nlpq.ptk").string(), kTope, error, &salida);
    ASSERT_EQ(unsetenv("PONTREK_GUION"), 0);
    EXPECT_EQ(estado, store::kSalidaLectura) << error;
    EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
    int borrados = 0;
    std::istringstream lineas(salida);
    for (std::string linea; std::getline(lineas, linea);)
        for (const std::string_view texto : {" Listado de datos y resultados: ", " Archivo de evolución: ",
                                             " Archivo de errores: ", " Archivo de avisos: "}) {
            const std::string prefijo = fileio::de_utf8(texto);  // the output comes back in Windows-1252
            if (!linea.starts_with(prefijo)) continue;
            const std::string ruta = linea.substr(prefijo.size());
            if (fs::exists(fs::path(fileio::a_utf8(ruta)))) continue;
            ++borrados;
            EXPECT_NE(salida.find(" Archivo no escrito: " + ruta + "\n"), std::string::npos) << salida;
        }
    EXPECT_GT(borrados, 0) << "no named file was deleted: the limit no longer cuts the run\n" << salida;
}

// More than 100 messages of one kind in one load: the window shows 100 and one line counts the rest;
// another kind is shown all the same.
TEST_F(Avisos, MessagesOfOneKindStopAtOneHundredWithACountingLine) {
    carga(ejemplo("portico.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    store::reinicia_cuenta_avisos();
    for (int i = 1; i <= 130; ++i) store::AVISOS("SEGUIR", "Aviso de prueba " + std::to_string(i));
    store::AVISOS("SEGUIR", "Otro aviso");
    store::escribe_avisos_omitidos();
    const std::string& ventana = app::editores.texto_avisos;
    EXPECT_NE(ventana.find("Aviso de prueba 100\r\n"), std::string::npos);
    EXPECT_EQ(ventana.find("Aviso de prueba 101"), std::string::npos);
    EXPECT_NE(ventana.find("Otro aviso"), std::string::npos);
    EXPECT_NE(ventana.find("(se omiten 30 mensajes más como: Aviso de prueba #)"), std::string::npos);
}

// Why the program cannot meet a closed folder here when run as the user "nobody" (the caller runs as root
// and has setpriv), or empty when it can: as nobody the program must be executable and each folder of
// cerradas closed to writing. Asked before the program runs, so that what the program prints is always
// judged as its own output.
std::string nobody_no_puede(const std::vector<fs::path>& cerradas) {
    const std::string como = "cd / && setpriv --reuid=65534 --regid=65534 --clear-groups ";
    std::string salida;
    if (prueba::ejecuta_orden(como + "test -x " PONTREK_PROGRAMA " 2>&1", salida) != 0)
        return "the program cannot be run as nobody here " + salida;
    for (const fs::path& c : cerradas)
        if (prueba::ejecuta_orden(como + "test -w '" + c.string() + "' 2>&1", salida) == 0)
            return c.string() + " stays writable for nobody here";
    return {};
}

// A working folder that the user cannot write ("Resultados", or "Parámetros" that holds the configuration):
// one message naming the folder with the system's reason, given once, the run ends with status 3 and
// nothing is written there (before, a read-only "Parámetros" was reported as "No such file or directory",
// twice). Run as the user "nobody" (the test may run as root, who writes anywhere); skipped where that
// cannot be done, which is known before the run.
TEST_F(Lote, AReadOnlyWorkingFolderGivesOneMessageWithItsReasonAndNoFiles) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as another user";
    if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no setpriv";
    for (const std::u8string_view nombre : {u8"Resultados", u8"Parámetros"}) {
        SCOPED_TRACE(fs::path(nombre).string());
        const fs::path raiz = carpeta_.ruta() / "instalacion";
        fs::remove_all(raiz);
        fs::copy(prueba::instalacion(), raiz, fs::copy_options::recursive);
        const std::string modelo = (raiz / "Datos" / "portico.ptk").string();
        const fs::path cerrada = raiz / fs::path(nombre);
        for (const auto& f : fs::directory_iterator(cerrada)) fs::remove_all(f.path());
        const std::string orden = "chmod 755 " + carpeta_.ruta().string() + " && chown -R 65534:65534 " +
                                  raiz.string() + " && chmod 555 '" + cerrada.string() + "'";
        ASSERT_EQ(std::system(orden.c_str()), 0);
        if (const std::string motivo = nobody_no_puede({cerrada}); !motivo.empty()) GTEST_SKIP() << motivo;
        const std::string ejecutar =
            "cd / && env -u DISPLAY PONTREK_SIN_PANTALLA=1 PONTREK_ROOT=" + raiz.string() +
            " setpriv --reuid=65534 --regid=65534 --clear-groups " PONTREK_PROGRAMA " " + modelo +
            " 2>&1 >/dev/null";
        std::string error;
        const int estado = prueba::ejecuta_orden(ejecutar, error);
        EXPECT_EQ(estado, store::kSalidaLectura) << error;
        // The message line, then the folder on lines of 79 characters whatever the length of its path.
        const std::string leido = fileio::de_utf8(error);
        const std::string cabecera(app::mensaje_carpetas::kNoEscribible);
        EXPECT_EQ(ruta_del_mensaje(leido, cabecera), fileio::de_utf8(cerrada.string() + "/")) << error;
        EXPECT_EQ(leido.find("No se puede escribir", leido.find(cabecera) + 1), std::string::npos) << error;
        const std::size_t razon = error.find("Permission denied");
        EXPECT_NE(razon, std::string::npos) << error;
        EXPECT_EQ(error.find("Permission denied", razon + 1), std::string::npos) << error;
        EXPECT_EQ(error.find("No such file or directory"), std::string::npos) << error;
        EXPECT_EQ(leido.find("irrecuperable"), std::string::npos) << error;
        EXPECT_TRUE(fs::is_empty(cerrada));
        ASSERT_EQ(std::system(("chmod 755 '" + cerrada.string() + "'").c_str()), 0);
    }
}

}  // namespace

namespace {

// A run that finds the model's output files locked by another run (their lock file held, as a run still
// writing them holds it) stops before writing anything: one message naming those files and what the
// other run wrote in the lock file, exit status 3, no file of the model or of the start-up written and
// the other run's lock file left as it was. Once that lock is free the same run succeeds and leaves no
// lock file behind.
TEST_F(Lote, ARunOnOutputFilesAnotherRunWritesStopsBeforeWritingAnything) {
    const std::string modelo = escribe_datos("bien.ptk", portico());
    const fs::path resultados = en_raiz(u8"Resultados");
    const fs::path cerrojo = resultados / "PORTICO.lock";
    const std::string otro = "proceso 4242: modelo /obra/portico.ptk\n";
    prueba::escribe_archivo(cerrojo, otro);
    const int fd = ::open(cerrojo.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    std::string error;
    EXPECT_EQ(ejecuta_lote(modelo, error), store::kSalidaLectura) << error;
    ::close(fd);
    EXPECT_EQ(ruta_del_mensaje(error, std::string(app::mensaje_carpetas::kOtraEjecucion)),
              fileio::de_utf8((resultados / "PORTICO").string()) + ".rst, .evd, .err, .avs")
        << error;
    EXPECT_NE(error.find("   (proceso 4242: modelo /obra/portico.ptk)"), std::string::npos) << error;
    EXPECT_NE(error.find(app::mensaje_carpetas::kSinEscribir), std::string::npos) << error;
    EXPECT_EQ(nombres(resultados), std::set<std::string>{"PORTICO.lock"});
    EXPECT_EQ(prueba::lee_bytes(cerrojo), otro);

    EXPECT_EQ(ejecuta_lote(modelo, error), store::kSalidaCorrecta) << error;
    // only the model's own files: nothing of the start-up under the default names
    EXPECT_EQ(nombres(resultados),
              (std::set<std::string>{"PORTICO.avs", "PORTICO.err", "PORTICO.evd", "PORTICO.rst"}));
}

// A batch run says on the standard output where its files are: an analysis and a design model's load
// name the listing and the evolution file (the errors and warnings files only when they hold anything),
// each once (the order after the load does not name them again);
// an optimisation order ends with the final objective, the most violated restriction and the analyses it
// ran, the objective being the one the evolution file gives for the final design.
TEST_F(Lote, RunsPrintTheirFilesAndAnOptimisationItsLastLine) {
    const fs::path datos = en_raiz(u8"Datos"), resultados = en_raiz(u8"Resultados");
    for (const char* archivo : {"opt_directo_nlpq.ptk", "opt_directo_nlpq.guion"})
        fs::copy_file(prueba::instalacion() / "Datos" / archivo, datos / archivo);
    ASSERT_EQ(setenv("PONTREK_GUION", (datos / "opt_directo_nlpq.guion").c_str(), 1), 0);
    std::string error, salida;
    const int estado = ejecuta_lote((datos / "opt_directo_nlpq.ptk").string(), error, &salida);
    ASSERT_EQ(unsetenv("PONTREK_GUION"), 0);
    ASSERT_EQ(estado, store::kSalidaCorrecta) << error;
    std::vector<std::string> lineas;
    for (std::size_t i = 0, j; i < salida.size(); i = j + 1) {
        j = salida.find('\n', i);
        if (j == std::string::npos) j = salida.size();
        lineas.push_back(salida.substr(i, j - i));
    }
    const std::string raiz = fileio::de_utf8((resultados / "OPTNLPQ").string());
    for (const std::string& l :
         {" Listado de datos y resultados: " + raiz + ".rst", " Archivo de evolución: " + raiz + ".evd"})
        EXPECT_EQ(prueba::cuenta(lineas, l), 1) << l << "\n" << salida;  // after the load, not again
    // the errors file is named only when it holds anything
    if (prueba::cuenta(lineas, " Archivo de errores: ") == 0) {
        EXPECT_EQ(fs::file_size(resultados / "OPTNLPQ.err"), 0u) << salida;
    }
    ASSERT_FALSE(lineas.empty());
    while (!lineas.empty() && lineas.back().empty()) lineas.pop_back();
    std::smatch m;
    const std::string ultima = lineas.back();
    ASSERT_TRUE(std::regex_match(
        ultima, m,
        std::regex(
            R"( Optimización: función objetivo = (\S+), restricción más violada (\d+) = (\S+), convergido, análisis: (\d+))")))
        << salida;
    EXPECT_GT(std::stoi(m[4]), 1);
    EXPECT_GT(std::stoi(m[2]), 0);
    const double objetivo = std::stod(m[1]);
    const double evolucion =
        prueba::ultimo_valor(prueba::lee_lineas(resultados / "OPTNLPQ.evd"), " Funcion Objetivo: ");
    EXPECT_NEAR(objetivo, evolucion, 1e-5 * std::abs(evolucion)) << salida;
}

// A design that an optimisation method drives into a mechanism (the two-bar truss loaded along its first
// bar: the second carries nothing and its area falls to a lower bound of 1e-13 cm2) is a failed analysis
// of that design: the method stops, the run ends with status 4 naming the node and degree of freedom, and
// no "Optimización:" line follows, since there is no result to show. Stress ratio, the automatic design
// (its mathematical programming runs NLPQL) and the approximate subproblems in the primal and the dual.
// So is a design whose variables leave a node without a place: in the five-bar truss whose height H is a
// design variable, node 9 is the meeting of the line 5-6 with the line 7-8, whose end 8 rises out of the
// plane by H - 150: the lines meet at the initial design only, and the first design NLPQL tries apart
// from it has none (the lines cross without meeting).
TEST_F(Lote, AMechanismOrANodeWithoutAPlaceReachedByAnOptimisationIsAFailedAnalysisWithoutAResultLine) {
    const fs::path datos = en_raiz(u8"Datos");
    std::string mecanismo = prueba::lee_bytes(prueba::instalacion() / "Datos" / "celosia_diseno.ptk");
    mecanismo = prueba::cambia_linea(mecanismo, "3 0 -2100", "3 -1200 1600");
    mecanismo = prueba::cambia_linea(mecanismo, "1 A 2 AREA 0.1 1.0 10.0", "1 A 2 AREA 1.0E-13 1.0 10.0");
    prueba::escribe_archivo(datos / "mecanismo.ptk", mecanismo);
    std::string sin_geometria = prueba::lee_bytes(prueba::instalacion() / "Datos" / "opt_superficies.ptk");
    sin_geometria = prueba::cambia_linea(sin_geometria, "TIPEJ = VDISC", "TIPEJ = OPTIM");
    sin_geometria = prueba::cambia_linea(sin_geometria, "METODO = DIEX",
                                         "METODO = DIEX\n>PROGRAMACION MATEMATICA\nALGO = NLPQ");
    sin_geometria =
        prueba::cambia_linea(sin_geometria, "4 100 150 0",
                             "4 100 150 0\n5 300 0 0\n6 400 0 0\n7 350 -100 0\n8 350 100 0\n9 0 0 0");
    sin_geometria =
        prueba::cambia_linea(sin_geometria, "3 DY", "3 DY\n5 DX DY\n6 DX DY\n7 DX DY\n8 DX DY\n9 DX DY");
    sin_geometria =
        prueba::cambia_linea(sin_geometria, "1.0 1 6 1.0", "1.0 1 6 1.0\n2 -150.0 1\n1.0 1 6 1.0");
    sin_geometria = prueba::cambia_linea(sin_geometria, "4 Y 1",
                                         "4 Y 1\n8 Z 2\nCOORDENADAS INTERSECCION DE RECTAS\n9 5 6 7 8");
    prueba::escribe_archivo(datos / "sin_geometria.ptk", sin_geometria);
    struct Caso {
        const char* modelo;
        const char* guion;
        const char* error;  // on the standard error
    };
    const Caso casos[] = {
        {"mecanismo.ptk", "celosia_stress_ratio.guion", "Corresponde al GDL DY del nudo      3"},
        {"mecanismo.ptk", "opt_directo_nlpq.guion", "Corresponde al GDL DY del nudo      3"},
        {"mecanismo.ptk", "opt_aprox_primal.guion", "Corresponde al GDL DY del nudo      3"},
        {"mecanismo.ptk", "opt_aprox_dual.guion", "Corresponde al GDL DY del nudo      3"},
        {"sin_geometria.ptk", "opt_directo_nlpq.guion",
         "   corte de las rectas 5-6 y 7-8, que se cruzan sin cortarse"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + c.guion);
        ASSERT_EQ(setenv("PONTREK_GUION", (prueba::instalacion() / "Datos" / c.guion).c_str(), 1), 0);
        std::string error, salida;
        const int estado = ejecuta_lote((datos / c.modelo).string(), error, &salida);
        ASSERT_EQ(unsetenv("PONTREK_GUION"), 0);
        EXPECT_EQ(estado, store::kSalidaAnalisis) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(salida.find(" Optimización:"), std::string::npos) << salida;
    }
}

// The example portal sliding on its feet fails its analysis (status 4) at the load and again on
// "Analizar"; the maps of displacements and of forces asked for after it draw nothing from the failed
// solution: each says that there are no results.
TEST_F(Lote, AMechanismsMapsShowNoResults) {
    const fs::path datos = en_raiz(u8"Datos");
    prueba::escribe_archivo(datos / "desliza.ptk",
                            prueba::cambia_linea(prueba::cambia_linea(portico(), "1 DX DY GZ", "1 DY GZ"),
                                                 "4 DX DY GZ", "4 DY GZ"));
    prueba::escribe_archivo(datos / "desliza.guion", "redraw\nmenu 40120\nmenu 40248\nmenu 40131\n");
    ASSERT_EQ(setenv("PONTREK_GUION", (datos / "desliza.guion").c_str(), 1), 0);
    std::string error;
    const int estado = ejecuta_lote((datos / "desliza.ptk").string(), error);
    ASSERT_EQ(unsetenv("PONTREK_GUION"), 0);
    EXPECT_EQ(estado, store::kSalidaAnalisis) << error;
    EXPECT_NE(error.find("Matriz singular (kms=    2)"), std::string::npos) << error;
    int sin_resultados = 0;
    for (std::size_t i = error.find("No hay resultados"); i != std::string::npos;
         i = error.find("No hay resultados", i + 1))
        ++sin_resultados;
    EXPECT_EQ(sin_resultados, 2) << error;  // one for each map
}

// The program run from a source tree by a relative path (build/app/pontrek2024 from the tree's root,
// without PONTREK_ROOT) finds the tree's installation/ as the run command does: the run succeeds and
// writes its outputs in installation/Resultados, nothing beside the program. The tree is a copy (the
// program and the installation), so the repository's own installation is not written.
TEST_F(Lote, ProgramRunByARelativePathFindsTheTreesInstallation) {
    const fs::path arbol = carpeta_.ruta() / "arbol";
    fs::create_directories(arbol / "build" / "app");
    fs::copy(prueba::instalacion(), arbol / "installation", fs::copy_options::recursive);
    std::error_code ec;
    fs::create_hard_link(PONTREK_PROGRAMA, arbol / "build" / "app" / "pontrek2024", ec);
    if (ec) fs::copy_file(PONTREK_PROGRAMA, arbol / "build" / "app" / "pontrek2024");
    const fs::path resultados = arbol / "installation" / "Resultados";
    for (const auto& e : fs::directory_iterator(resultados)) fs::remove_all(e.path());
    std::string salida;
    const int estado = prueba::ejecuta_orden(
        "cd " + arbol.string() + " && env -u DISPLAY -u PONTREK_ROOT PONTREK_SIN_PANTALLA=1 HOME=" +
            carpeta_.ruta().string() + " build/app/pontrek2024 installation/Datos/portico.ptk 2>&1",
        salida);
    EXPECT_EQ(estado, store::kSalidaCorrecta) << salida;
    EXPECT_TRUE(fs::exists(resultados / "PORTICO.rst")) << salida;
    EXPECT_NE(salida.find(" Listado de datos y resultados: " +
                          (fs::canonical(resultados) / "PORTICO.rst").string()),
              std::string::npos)
        << salida;
    EXPECT_FALSE(fs::exists(arbol / "build" / "app" / "Resultados"));
}

// The installation reached by another path after a run by its absolute path (the configuration then
// names the absolute "Datos/" as the working folder): a symbolic link to the root, and the root relative
// to the current folder. The working folder is canonically the installation's own "Datos/", the default:
// the outputs go to "Resultados", never beside the models (they went to "Datos/", the folder's text being
// compared as written).
TEST_F(Lote, AnInstallationReachedByALinkOrARelativePathWritesItsOutputsInResultados) {
    const std::string modelo = escribe_datos("portico.ptk", portico());
    std::string error;
    ASSERT_EQ(ejecuta_lote(modelo, error), store::kSalidaCorrecta) << error;  // by the absolute path
    const fs::path raiz = carpeta_.ruta();
    const fs::path enlace = raiz.parent_path() / (raiz.filename().string() + "_enlace");
    fs::create_directory_symlink(raiz, enlace);
    const fs::path actual = fs::current_path();
    struct Deshace {
        fs::path enlace, actual;
        ~Deshace() {
            std::error_code ec;
            fs::current_path(actual, ec);
            fs::remove(enlace, ec);
        }
    } deshace{enlace, actual};
    struct Caso {
        const char* id;
        std::string raiz;  // PONTREK_ROOT
        fs::path carpeta;  // the current folder of the run
    };
    const Caso casos[] = {{"enlace", enlace.string(), actual},
                          {"relativa", raiz.filename().string(), raiz.parent_path()}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        fs::remove(en_raiz(u8"Resultados") / "PORTICO.rst");
        fs::current_path(c.carpeta);
        ASSERT_EQ(setenv("PONTREK_ROOT", c.raiz.c_str(), 1), 0);
        EXPECT_EQ(ejecuta_lote(modelo, error), store::kSalidaCorrecta) << error;
        fs::current_path(actual);
        EXPECT_TRUE(fs::exists(en_raiz(u8"Resultados") / "PORTICO.rst"));
        EXPECT_FALSE(fs::exists(en_raiz(u8"Datos") / "PORTICO.rst"));
        fs::remove(en_raiz(u8"Datos") / "PORTICO.rst");
    }
}

// Printing without a printer, in two runs: each run's job goes to a file of the spool that no earlier run
// wrote (before, every run numbered its jobs from trabajo_000001 again and the second run's job replaced the
// first one's), and each print says where it went, in a box and on the standard output. The spool is the
// system's temporary folder's, here the test's own (TMPDIR).
TEST_F(Lote, PrintJobsOfTwoRunsGoToTwoFilesAndSayWhere) {
    const std::string modelo = escribe_datos("portico.ptk", portico());
    const fs::path temporal = carpeta_.ruta() / "tmp";
    fs::create_directories(temporal);
    const char* const tmpdir = std::getenv("TMPDIR");
    const std::string tmpdir_antes = tmpdir != nullptr ? tmpdir : "";
    ASSERT_EQ(setenv("TMPDIR", temporal.c_str(), 1), 0);
    const fs::path guion = en_raiz(u8"Datos") / "imprime.guion";
    prueba::escribe_archivo(guion, "redraw\nmenu 40110\nprint-dialog ok\n");
    ASSERT_EQ(setenv("PONTREK_GUION", guion.c_str(), 1), 0);
    const fs::path cola = temporal / "pontrek2024_impresion";
    std::vector<std::string> destinos;
    for (int corrida = 1; corrida <= 2; ++corrida) {
        SCOPED_TRACE(corrida);
        std::string error, salida;
        EXPECT_EQ(ejecuta_lote(modelo, error, &salida), store::kSalidaCorrecta) << error;
        const std::string destino = (cola / ("trabajo_00000" + std::to_string(corrida) + ".png")).string();
        EXPECT_NE(salida.find(" Impreso en: " + destino + "\n"), std::string::npos) << salida;
        std::string cajas;  // a box shows a long path on lines of its own, broken at a "/"
        for (const std::string& c : prueba::PruebaCarga::cajas())
            cajas += std::regex_replace(c, std::regex("\r\n"), "");
        const auto impreso = cajas.find("Impreso en:");
        ASSERT_NE(impreso, std::string::npos) << cajas;
        EXPECT_NE(cajas.find(destino, impreso), std::string::npos) << cajas;
        destinos.push_back(destino);
    }
    unsetenv("PONTREK_GUION");
    if (tmpdir != nullptr)
        setenv("TMPDIR", tmpdir_antes.c_str(), 1);
    else
        unsetenv("TMPDIR");
    for (const std::string& d : destinos) {
        EXPECT_TRUE(fs::is_regular_file(d)) << d;
        EXPECT_GT(fs::file_size(d), 0u) << d;
    }
    EXPECT_EQ(nombres(cola).size(), 2u);
}

// A copied installation whose configuration names the original's working folder (an absolute path
// outside the installation in use): a model named on the command line is not run in that folder. Its
// outputs go to this installation's "Resultados", the standard output says why and where, nothing is
// written in the original's folder, and the configuration keeps the folder it named.
TEST_F(Lote, ACopiedInstallationsConfigurationNeverSendsOutputsToTheOriginal) {
    const std::string modelo = escribe_datos("bien.ptk", portico());
    std::string error, salida;
    ASSERT_EQ(ejecuta_lote(modelo, error), store::kSalidaCorrecta) << error;  // a used installation
    prueba::CarpetaTemporal otra;
    const fs::path original = otra.ruta() / "instalacion" / "Datos";
    fs::create_directories(original);
    const std::string trabajo = original.string() + "/";
    const fs::path configuracion = en_raiz(u8"Parámetros") / "Pontconf.par";
    std::vector<std::string> lineas = prueba::lee_lineas(configuracion);
    ASSERT_GE(lineas.size(), 16u);
    lineas[7] = "   <" + trabajo + std::string(150 - trabajo.size(), ' ') + ">";
    std::string texto;
    for (const std::string& l : lineas) texto += fileio::a_utf8(l) + "\n";
    prueba::escribe_archivo(configuracion, texto);
    fs::remove_all(en_raiz(u8"Resultados") / "PORTICO.rst");

    EXPECT_EQ(ejecuta_lote(modelo, error, &salida), store::kSalidaCorrecta) << error;
    EXPECT_TRUE(fs::exists(en_raiz(u8"Resultados") / "PORTICO.rst"));
    EXPECT_TRUE(fs::is_empty(original));
    EXPECT_NE(salida.find(std::string(app::mensaje_carpetas::kTrabajoApartado) + fileio::de_utf8(trabajo)),
              std::string::npos)
        << salida;
    EXPECT_NE(salida.find(std::string(app::mensaje_carpetas::kCarpetaSalidas) +
                          fileio::de_utf8(en_raiz(u8"Resultados").string()) + "/"),
              std::string::npos)
        << salida;
    EXPECT_EQ(prueba::lee_lineas(configuracion).at(7), lineas[7]);
}

// A read-only copy of an installation used before (its configuration names the original's working
// folder, which this user cannot write): the run falls back to the user's folders as a fresh read-only
// copy does, and succeeds; nothing is written in the copy or in the original. Run as "nobody" (the test
// may run as root, who writes anywhere); skipped where that cannot be done, which is known before the run.
TEST_F(Lote, AReadOnlyCopyOfAUsedInstallationRunsInTheUsersFolders) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as another user";
    if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no setpriv";
    const fs::path original = carpeta_.ruta() / "original", copia = carpeta_.ruta() / "copia",
                   casa = carpeta_.ruta() / "casa";
    fs::copy(prueba::instalacion(), original, fs::copy_options::recursive);
    fs::create_directories(casa);
    const auto corre = [&](const fs::path& raiz, const std::string& usuario, std::string& salida) {
        return prueba::ejecuta_orden(
            "cd / && env -u DISPLAY -u XDG_DATA_HOME PONTREK_SIN_PANTALLA=1 PONTREK_ROOT=" + raiz.string() +
                " HOME=" + casa.string() + " " + usuario + " " PONTREK_PROGRAMA " " +
                (raiz / "Datos" / "portico.ptk").string() + " 2>&1",
            salida);
    };
    std::string salida;
    ASSERT_EQ(corre(original, "", salida), store::kSalidaCorrecta) << salida;  // the original, used
    fs::copy(original, copia, fs::copy_options::recursive);
    for (const auto& f : fs::directory_iterator(copia / "Resultados")) fs::remove_all(f.path());
    const std::set<std::string> datos = nombres(original / "Datos");
    const std::string orden = "chmod 755 " + carpeta_.ruta().string() + " && chmod -R a-w " + copia.string() +
                              " && chown -R 65534:65534 " + casa.string();
    ASSERT_EQ(std::system(orden.c_str()), 0);
    if (const std::string motivo = nobody_no_puede({copia, copia / "Resultados"}); !motivo.empty())
        GTEST_SKIP() << motivo;
    const int estado = corre(copia, "setpriv --reuid=65534 --regid=65534 --clear-groups", salida);
    EXPECT_EQ(estado, store::kSalidaCorrecta) << salida;
    EXPECT_TRUE(fs::exists(casa / ".local/share/pontrek2024/Resultados/PORTICO.rst")) << salida;
    EXPECT_TRUE(fs::is_empty(copia / "Resultados"));
    EXPECT_EQ(nombres(original / "Datos"), datos);
    static_cast<void>(std::system(("chmod -R u+w " + copia.string()).c_str()));  // the folder can be removed
}

// Every installed example's listing (and its other output files), written by a batch run of the model
// alone, is UTF-8 text of characters of the program's code page (Windows-1252): nothing lost or doubled
// between encodings, no replacement character, no control character. The stepped footing's report names
// its rotation by the letter the program can write.
TEST_F(Lote, EveryExamplesOutputsHoldOnlyCharactersOfTheProgramsCodePage) {
    const fs::path datos = en_raiz(u8"Datos"), resultados = en_raiz(u8"Resultados");
    int ejemplos = 0;
    for (const auto& e : fs::directory_iterator(prueba::instalacion() / "Datos")) {
        if (e.path().extension() != ".ptk") continue;
        SCOPED_TRACE(e.path().filename().string());
        ++ejemplos;
        fs::copy_file(e.path(), datos / e.path().filename(), fs::copy_options::overwrite_existing);
        for (const auto& r : fs::directory_iterator(resultados)) fs::remove_all(r.path());
        std::string error;
        static_cast<void>(ejecuta_lote((datos / e.path().filename()).string(), error));
        int listados = 0;
        for (const auto& r : fs::directory_iterator(resultados)) {
            if (!r.is_regular_file()) continue;
            SCOPED_TRACE(r.path().filename().string());
            listados += r.path().extension() == ".rst" ? 1 : 0;
            const std::string bytes = prueba::lee_bytes(r.path());
            const std::string texto = fileio::de_utf8(bytes);
            // valid UTF-8 of Windows-1252 characters: decoded and encoded again it is the same
            EXPECT_EQ(fileio::a_utf8(texto), bytes);
            EXPECT_TRUE(texto != bytes || std::ranges::all_of(bytes, [](char c) {
                            return static_cast<unsigned char>(c) < 128;
                        }));
            for (const char c : texto) {
                const auto u = static_cast<unsigned char>(c);
                EXPECT_FALSE(u < 32 && c != '\n' && c != '\r' && c != '\t' && c != '\f')
                    << static_cast<int>(u);
                EXPECT_FALSE(u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D || u == 0x7F)
                    << static_cast<int>(u);
            }
            // a UTF-8 text decoded twice shows as "Ã" followed by a character of 0x80..0xBF
            EXPECT_FALSE(std::regex_search(texto, std::regex("\xC3[\x80-\xBF]"))) << texto.substr(0, 200);
        }
        EXPECT_EQ(listados, 1);
    }
    EXPECT_GE(ejemplos, 18);
}

// The run command: without a model it prints its usage and exits 2, before any build.
TEST(OrdenEjecucion, WithoutAModelPrintsItsUsageAndExits2) {
    const fs::path orden = prueba::instalacion().parent_path() / "scripts" / "pontrek2024.sh";
    std::string salida;
    EXPECT_EQ(prueba::ejecuta_orden("bash " + orden.string() + " 2>&1", salida), 2);
    EXPECT_NE(salida.find("uso: "), std::string::npos) << salida;
    EXPECT_EQ(salida.find("compil"), std::string::npos) << salida;
}

// The run command on a tree of its own (the command beside a build script and a program that only say
// what they were asked): a program newer than every source starts at once, without the build; after a
// source changed, and on first use, the build runs first and shows its progress on one line of steps
// done / total instead of the compiler's lines; a failed build shows them and stops.
TEST(OrdenEjecucion, StartsABuiltProgramAtOnceAndShowsABuildOnOneLine) {
    prueba::CarpetaTemporal carpeta;
    const fs::path arbol = carpeta.ruta();
    for (const char* c : {"scripts", "build/app", "app"}) fs::create_directories(arbol / c);
    fs::copy_file(prueba::instalacion().parent_path() / "scripts" / "pontrek2024.sh",
                  arbol / "scripts" / "pontrek2024.sh");
    const std::string registro = (arbol / "compilaciones").string();
    prueba::escribe_archivo(arbol / "programa", "#!/usr/bin/env bash\necho \"programa $*\"\n");
    const fs::path compila = arbol / "scripts" / "compila.sh";
    prueba::escribe_archivo(
        compila, "#!/usr/bin/env bash\necho \"$*\" >> " + registro +
                     "\nif [ -n \"${FALLA:-}\" ]; then echo 'error: falta un punto y coma'; exit 1; fi\n"
                     "for i in 1 2 3; do echo \"[$i/3] Building CXX object app/x$i.cpp.o\"; "
                     "echo 'aviso del compilador'; done\n"
                     "cp programa build/app/pontrek2024 && chmod +x build/app/pontrek2024\n");
    fs::permissions(compila, fs::perms::owner_all, fs::perm_options::add);
    prueba::escribe_archivo(arbol / "app" / "x.cpp", "int x;\n");
    const auto corre = [&](const std::string& entorno, std::string& salida) {
        return prueba::ejecuta_orden(
            "cd " + arbol.string() + " && " + entorno + " bash scripts/pontrek2024.sh modelo.ptk 2>&1",
            salida);
    };
    const auto compilaciones = [&] {
        return fs::exists(registro) ? prueba::lee_lineas(registro).size() : 0u;
    };
    std::string salida;
    // first use: the build, on one line, then the program
    EXPECT_EQ(corre("", salida), 0) << salida;
    EXPECT_EQ(compilaciones(), 1u);
    EXPECT_NE(salida.find("compilando: 3 / 3 pasos"), std::string::npos) << salida;
    EXPECT_EQ(salida.find("Building CXX"), std::string::npos) << salida;
    EXPECT_EQ(salida.find("aviso del compilador"), std::string::npos) << salida;
    EXPECT_NE(salida.find("programa modelo.ptk"), std::string::npos) << salida;
    // built and newer than its sources: at once
    EXPECT_EQ(corre("", salida), 0) << salida;
    EXPECT_EQ(compilaciones(), 1u) << salida;
    EXPECT_NE(salida.find("programa modelo.ptk"), std::string::npos) << salida;
    // a source newer than the program: built again
    fs::last_write_time(arbol / "build/app/pontrek2024",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(corre("", salida), 0) << salida;
    EXPECT_EQ(compilaciones(), 2u);
    // a failed build shows the compiler's lines and stops with status 1, the program not run
    fs::last_write_time(arbol / "build/app/pontrek2024",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(corre("FALLA=1", salida), 1) << salida;
    EXPECT_NE(salida.find("error: falta un punto y coma"), std::string::npos) << salida;
    EXPECT_EQ(salida.find("programa modelo.ptk"), std::string::npos) << salida;
}

}  // namespace
