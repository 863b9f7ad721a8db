// tests/model/malla_archivos_test.cpp: the mesh data file read by EDMALLA: every field of a full file
// (free-format records split over lines, commas, values left over, a polar super-node), the echo
// "fichgen.rst", the limits of the counts, the neighbour capacity, and every refusal with its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "tests/model/malla_prueba.h"

namespace {

using model::datos_malla;

std::string fixture_malla(std::string_view nombre) {
    return (std::filesystem::path(PONTREK_FIXTURES) / "model" / "malla" / nombre).string();
}

class EDMALLA : public prueba::PruebaMalla {
  protected:
    void abre_fixture(std::string_view nombre) {
        ASSERT_EQ(fileio::abre(fileio::kUnidadMallado, fixture_malla(nombre), fileio::Forma::formateado,
                               fileio::Estado::old),
                  0);
    }
    // A valid file of two superelements (KORV), line by line: the refusal cases change one line.
    static std::vector<std::string> base() {
        return {">TITULO",
                "Malla de prueba",
                ">DATOS DE CONTROL",
                "   NSUP=    2   NNUD=    6  NSIST=    1",
                "   TIMP=    0   OREN=    0  TSAL= KORV",
                ">SISTEMAS DE COORDENADAS",
                "1 0.0 0.0",
                ">COORDENADAS",
                "0 1 0.0 0.0",
                "0 2 1.0 0.0",
                "0 3 1.0 1.0",
                "0 4 0.0 1.0",
                "0 5 2.0 0.0",
                "1 6 2.0 45.0",
                ">DATOS DE SUPERELEMENTOS",
                "1 1 1 2 1 2 3 4 1 1 2",
                "2 1 1 2 2 5 6 3 1 1 2"};
    }
};

// The full file: the fields read, polar conversion, continuation lines, and the echo with "STAN".
TEST_F(EDMALLA, LeeUnArchivoCompleto) {
    abre_fixture("completo.dat");
    ASSERT_EQ(model::EDMALLA("inter"), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const model::DatosMalla& d = datos_malla;
    EXPECT_EQ(d.titulo.recortado(), "Sección en cajón de prueba");
    EXPECT_EQ(d.NSUP, 2);
    EXPECT_EQ(d.NNUD, 7);
    EXPECT_EQ(d.NSIST, 2);
    EXPECT_EQ(d.TIMP, 0);
    EXPECT_EQ(d.OREN, 1);
    EXPECT_EQ(d.TSAL.vista(), "STAN");
    EXPECT_EQ(d.origen_x(2), 1.0F);
    EXPECT_EQ(d.origen_y(2), 2.0F);
    const struct {
        int n;
        float x, y;
    } nudos[] = {{1, 0.0F, 0.0F},  {2, 2.0F, 0.0F},   {3, 2.0F, 1.0F}, {4, 0.0F, 1.0F},
                 {5, 1.0F, 12.0F}, {6, 1.0F, -0.25F}, {7, 2.25F, 0.5F}};
    for (const auto& n : nudos) {
        SCOPED_TRACE(n.n);
        // radius 10 at 90 degrees about (1, 2): (1, 12) to single precision
        EXPECT_NEAR(d.x_supernudo(n.n), n.x, 1e-6);
        EXPECT_FLOAT_EQ(d.y_supernudo(n.n), n.y);
    }
    const model::Superelemento& s1 = d.superelementos(1);
    EXPECT_EQ((std::vector<int>{s1.filas, s1.columnas, s1.paso, s1.material, s1.propiedad, s1.tipo}),
              (std::vector<int>{2, 3, 2, 1, 2, 2}));
    EXPECT_EQ((std::vector<int>(s1.supernudos.v.begin(), s1.supernudos.v.end())),
              (std::vector<int>{2, 0, 3, 0, 4, 0, 1, 0}));
    const model::Superelemento& s2 = d.superelementos(2);
    EXPECT_EQ((std::vector<int>{s2.filas, s2.columnas, s2.paso, s2.material, s2.propiedad, s2.tipo}),
              (std::vector<int>{1, 1, 1, 2, 3, 3}));
    EXPECT_EQ((std::vector<int>(s2.supernudos.v.begin(), s2.supernudos.v.end())),
              (std::vector<int>{2, 7, 3, 5, 4, 1, 1, 6}));
    EXPECT_EQ(d.capacidad_vecinos, 24);  // a six-node type

    const std::vector<std::string> esperado = {
        "",
        "          NUMERO DE SUPERELEMENTOS INTRODUCIDOS=  2",
        "          NUMERO DE SUPERNUDOS INTRODUCIDOS=   7",
        "          NUMERO DE SISTEMAS POLARES AUXILIARES=   2",
        "          OPCION DE ELEMENTOS DE ORDEN VARIABLE=  0",
        "          OPCION DE RENUMERACION=  1",
        "",
        "",
        "",
        "          SISTEMAS DE COORDENADAS POLARES AUXILIARES",
        "",
        " NUMERO DEL SISTEMA   X OFFSET       Y OFFSET",
        "",
        "",
        "",
        "         1             0.00000        0.00000",
        "",
        "",
        "         2             1.00000        2.00000",
        " TITULO \"" + store::rellena("Sección en cajón de prueba", 60) + "\"",
        "",
        " COORDENADAS DE LA MALLA INTRODUCIDAS",
        "",
        " NUMERO      X-COORD        Y-COORD",
        "    1        0.00000        0.00000",
        "    2        2.00000        0.00000",
        "    3        2.00000        1.00000",
        "    4        0.00000        1.00000",
        "    5        1.00000       12.00000",
        "    6        1.00000       -0.25000",
        "    7        2.25000        0.50000"};
    EXPECT_EQ(eco(), esperado);
}

// The counts at their limits are read; one more fails with the two lines of its check, in check order.
TEST_F(EDMALLA, LimitesDeLasCuentas) {
    struct Caso {
        const char* id;
        int nsup, nnud, nsist;
        const char* tsal;
        std::vector<std::string> lineas;  // error lines; none: read
    };
    const Caso casos[] = {
        {"maximos", 20, 100, 20, "KORV", {}},
        {"NSUP 21",
         21,
         100,
         20,
         "KORV",
         {" Numero de superelementos a generar (  21)", " superior al maximo permitido (  20)"}},
        {"NNUD 101",
         20,
         101,
         21,
         "KORV",
         {" Numero de nodos de superelementos ( 101)", " superior al maximo permitido ( 100)"}},
        {"NSIST 21",
         20,
         100,
         21,
         "XXXX",
         {"", "", "     Numero de Sistemas de coordenadas auxiliares", "     superior al permitido."}},
        {"TSAL", 20, 100, 20, "korv", {"", "", "     Tipo de salida de datos korv no valida"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        prueba::FichGen f;
        f.tsal = c.tsal;
        for (int s = 1; s <= c.nsist; ++s) f.sistemas.push_back({s, 0.5 * s, -0.5 * s});
        for (int n = 1; n <= c.nnud; ++n) f.supernudos.push_back({n % 3, n, 1.0 * n, 2.0});
        for (int s = 1; s <= c.nsup; ++s)
            f.superelementos.push_back({s, 1, 1, 2, {1, 2, 3, 4}, 1, 1, 1 + s % 2});
        prueba::abre_fichgen(carpeta_, f);
        const int r = model::EDMALLA("inter");
        if (c.lineas.empty()) {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(datos_malla.NSUP, 20);
            EXPECT_EQ(datos_malla.superelementos(20).tipo, 1);
            EXPECT_FLOAT_EQ(datos_malla.x_supernudo(99), 99.0F);
            EXPECT_FLOAT_EQ(datos_malla.origen_y(20), -10.0F);
            continue;
        }
        EXPECT_EQ(r, 1);
        EXPECT_TRUE(irrecuperable("EDMALLA"));
        const std::vector<std::string> e = err();
        ASSERT_GE(e.size(), c.lineas.size());
        for (std::size_t i = 0; i < c.lineas.size(); ++i)
            EXPECT_EQ(store::recorta(e[i]), store::recorta(c.lineas[i]));
    }
}

// 8 neighbours per node for first-order meshes without transitions, 24 otherwise.
TEST_F(EDMALLA, CapacidadDeVecinos) {
    struct Caso {
        const char* id;
        int timp;
        std::vector<int> tipos;
        int capacidad;
    };
    const Caso casos[] = {{"tipos 1 y 2", 0, {1, 2}, 8},    {"un tipo 3", 0, {1, 3}, 24},
                          {"tipo 5", 0, {5}, 24},           {"con transiciones", 1, {1, 2}, 24},
                          {"sin superelementos", 0, {}, 8}, {"ninguno, con transiciones", 1, {}, 24}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        prueba::FichGen f;
        f.timp = c.timp;
        f.supernudos = {{0, 1, 0, 0}, {0, 2, 1, 0}, {0, 3, 1, 1}, {0, 4, 0, 1}};
        int n = 0;
        for (const int t : c.tipos) f.superelementos.push_back({++n, 1, 1, 2, {1, 2, 3, 4}, 1, 1, t});
        prueba::abre_fichgen(carpeta_, f);
        ASSERT_EQ(model::EDMALLA("inter"), 0);
        EXPECT_EQ(datos_malla.capacidad_vecinos, c.capacidad);
    }
}

// The echo file is opened by the first run and then follows: two runs leave two title lines; "KORV"
// echoes only the title and the coordinates word.
TEST_F(EDMALLA, EcoDeDosEjecuciones) {
    std::vector<std::string> lineas = base();
    prueba::abre_fichgen(carpeta_, lineas);
    ASSERT_EQ(model::EDMALLA("inter"), 0);
    lineas[1] = "Segunda malla";
    prueba::abre_fichgen(carpeta_, lineas);
    ASSERT_EQ(model::EDMALLA("inter"), 0);
    EXPECT_EQ(eco(), (std::vector<std::string>{
                         " TITULO \"" + store::rellena("Malla de prueba", 60) + "\"", " COORDENADAS",
                         " TITULO \"" + store::rellena("Segunda malla", 60) + "\"", " COORDENADAS"}));
}

// Each refusal writes its line to the errors file and ends with ERRIRR "EDMALLA".
TEST_F(EDMALLA, Rechazos) {
    struct Caso {
        const char* id;
        int linea;          // line of the base file replaced (1-based), 0 none
        const char* texto;  // its new text; nullptr: the file ends before that line
        const char* modo;
        const char* esperado;  // line of the errors file
    };
    const Caso casos[] = {
        {"modo", 0, "", "otro", " Modo de lectura de la malla no valido: otro"},
        {"NSUP no numerico", 4, "   NSUP=   x2   NNUD=    6  NSIST=    1", "inter",
         " Fallo de lectura de fichgen.dat en la linea    4"},
        {"sistema 21", 7, "21 0.0 0.0", "inter", " Numero de sistema polar (  21) 1 a  20"},
        {"sistema no definido", 14, "3 6 2.0 45.0", "inter", " Sistema polar no definido (   3)"},
        {"sistema de supernudo 21", 14, "21 6 2.0 45.0", "inter", " Numero de sistema polar (  21) 1 a  20"},
        {"supernudo 0", 9, "0 0 0.0 0.0", "inter", " Numero de supernudo (   0) 1 a 100"},
        {"supernudo 101", 9, "0 101 0.0 0.0", "inter", " Numero de supernudo ( 101) 1 a 100"},
        {"valor no numerico", 12, "0 4 abc 1.0", "inter",
         " Fallo de lectura de fichgen.dat en la linea   12"},
        {"entero con punto", 12, "0 4.0 0.0 1.0", "inter",
         " Fallo de lectura de fichgen.dat en la linea   12"},
        {"superelemento 3 de 2", 17, "3 1 1 2 2 5 6 3 1 1 2", "inter",
         " Numero de superelemento repetido o fuera de rango (   3) 1 a   2"},
        {"superelemento repetido", 17, "1 1 1 2 2 5 6 3 1 1 2", "inter",
         " Numero de superelemento repetido o fuera de rango (   1) 1 a   2"},
        {"paso 3", 16, "1 1 1 3 1 2 3 4 1 1 2", "inter",
         " Superelemento   1: paso de nudos no valido (1 o 2):   3"},
        {"tipo 6", 16, "1 1 1 2 1 2 3 4 1 1 6", "inter",
         " Superelemento   1: tipo de elemento no valido (1 a 5):   6"},
        {"tipo 0", 16, "1 1 1 2 1 2 3 4 1 1 0", "inter",
         " Superelemento   1: tipo de elemento no valido (1 a 5):   0"},
        {"filas 0", 16, "1 0 3 2 1 2 3 4 1 1 2", "inter",
         " Superelemento   1: filas y columnas deben ser 1 o mas:   0   3"},
        {"supernudo no definido", 17, "2 1 1 2 2 5 9 3 1 1 2", "inter", " Supernudo no definido (   9)"},
        {"supernudo 0 en superelemento", 17, "2 1 1 2 2 5 0 3 1 1 2", "inter",
         " Numero de supernudo (   0) 1 a 100"},
        {"fin de archivo", 17, nullptr, "inter", " Fin inesperado de fichgen.dat en la linea   17"},
        {"registro incompleto", 17, "2 1 1 2 2 5", "inter",
         " Fin inesperado de fichgen.dat en la linea   18"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        std::vector<std::string> lineas = base();
        if (c.linea > 0) {
            const auto i = static_cast<std::size_t>(c.linea - 1);
            if (c.texto == nullptr)
                lineas.resize(i);
            else
                lineas[i] = c.texto;
        }
        prueba::abre_fichgen(carpeta_, lineas);
        EXPECT_EQ(model::EDMALLA(c.modo), 1);
        EXPECT_TRUE(irrecuperable("EDMALLA"));
        const std::vector<std::string> e = err();
        ASSERT_FALSE(e.empty());
        EXPECT_EQ(store::recorta(e[0]), c.esperado);
    }
}

// A file the system refused to write stops the reading with no line and no irrecoverable error of
// EDMALLA (IESTADO 1): the echo taken by a folder (kept among the failed writes with the system's reason,
// for the program to name, and the command stops on it), and a data file its writer could not write (not
// open; the command stopped on it already). Before: " No se puede abrir el archivo de eco" and " No se
// puede rebobinar", each with ERRIRR "EDMALLA".
TEST_F(EDMALLA, UnArchivoRechazadoNoTieneLineasPropias) {
    struct Caso {
        const char* id;
        const char* archivo;  // the file refused
        bool carpeta;         // a folder takes its name (the echo); else its writer met the refusal
    };
    const Caso casos[] = {{"eco", "fichgen.rst", true}, {"datos", "fichgen.dat", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        const std::string ruta = carpeta_.archivo(c.archivo);
        if (c.carpeta) {
            std::filesystem::create_directory(ruta);
            prueba::abre_fichgen(carpeta_, base());
        } else {
            fileio::anota_escritura_fallida(ruta, "Is a directory");
            ASSERT_TRUE(store::escritura_rechazada(ruta));
        }
        EXPECT_EQ(model::EDMALLA("inter"), 1);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(store::estado_general.escritura_rechazada, 1);
        EXPECT_EQ(err(), std::vector<std::string>{});
        const std::vector<fileio::EscrituraFallida> fallidas = fileio::toma_escrituras_fallidas();
        ASSERT_EQ(fallidas.size(), 1U);
        EXPECT_EQ(fallidas[0].archivo, ruta);
        EXPECT_EQ(fallidas[0].razon, "Is a directory");
        std::filesystem::remove(ruta);
    }
}

}  // namespace
