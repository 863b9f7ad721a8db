// tests/model/coordenadas_test.cpp: the coordinates section: numbering by ascending label, generation of
// rows, planes and blocks by increments, the setting lines MODIFICAR NUDOS, SUMA and FACT, the line left
// pending by a generation, the refusal of labels with gaps, and every error of a line with its messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "tests/model/nudos_prueba.h"

namespace {

using model::estado_modelo;
namespace msj = model::mensaje_nudos;

// This text and the next differ in the capital of "Lectura" and in the (LCOOR) suffix. This one
// closes the message list of an error found in a line, the next one reports label gaps and a
// failure to create the arrays.
constexpr std::string_view kErrorLcoor = "** ERROR ** En Lectura de coordenadas de Puntos Nodales (LCOOR)";
constexpr std::string_view kErrorCoordenadas = "** ERROR ** En lectura de coordenadas de Puntos Nodales";

// One expected node. Its coordinates are compared with == on doubles, so table values must be
// exact results of the reader's arithmetic, not rounded ones.
struct Nudo {
    std::int32_t etiqueta;
    std::vector<double> xyz;
};

class MLCOOR : public prueba::PruebaConArchivos {
  protected:
    // Order matters: the base prepares first, then the program state is reset, and only then is
    // the message record built, so it starts from the reset state.
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prueba::reinicia_todo();
        registros_.emplace();
    }
    // Writes the section (header, lines, a closing header) and reads it.
    void lee(const std::vector<std::string>& lineas) {
        std::vector<std::string> archivo = {">COORDENADAS"};
        archivo.insert(archivo.end(), lineas.begin(), lineas.end());
        // A following header is what ends the section normally. A file that stops without one is
        // an error, tested through lee_archivo.
        archivo.emplace_back(">RESTRICCIONES");
        lee_archivo(archivo);
    }
    // Takes the whole file as given, for tests in which the headers themselves, or the lack of a
    // closing one, are what matters.
    void lee_archivo(const std::vector<std::string>& lineas) {
        prueba::abre_lineas(carpeta_, lineas);
        prueba::lee_coordenadas();
    }
    // Dereferences the optional, so it may be called only after SetUp has filled it.
    [[nodiscard]] std::vector<std::string> avisos() const { return registros_->avs(); }
    // Optional so that construction waits for SetUp instead of happening with the fixture object,
    // before the reset.
    std::optional<prueba::Registros> registros_;
};

// ---------------------------------------------------------------------------------------------------
// Numbering

TEST_F(MLCOOR, EtiquetasDesordenadasConHuecosSeNumeranYSeRechazan) {
    prueba::abre_como_modelo(prueba::fixture_nudos("etiquetas.ptk"));
    prueba::lee_coordenadas();
    // NU counts the nodes and NUMAX is the highest label. They are equal only when the labels run
    // from 1 without gaps, here 3 against 10.
    EXPECT_EQ(estado_modelo.NU, 3);
    EXPECT_EQ(estado_modelo.NUMAX, 10);
    // The array is indexed by label and holds the internal number, with 0 for a label that has no
    // node. Labels 5, 7 and 10 therefore hold 1, 2 and 3, and the length is NUMAX.
    EXPECT_EQ(prueba::enteros_de(model::kNudi), (std::vector<std::int32_t>{0, 0, 0, 0, 1, 0, 2, 0, 0, 3}));
    // rows in the order of the labels 5, 7, 10, column by column
    EXPECT_EQ(prueba::dobles_de(model::kCoor), (std::vector<double>{2, 3, 1, 0, 0, 0, 0, 0, 0}));
    // The refusal comes on top of filled arrays: the numbering above is complete even though the
    // state is 1.
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::muestra_linea(avisos(), "Numeración de nudos con huecos: falta el nudo 1"));
    // The upper limit in the message is the number of nodes, 3, not the highest label, 10.
    EXPECT_TRUE(prueba::muestra_linea(avisos(), "Los nudos deben numerarse de 1 a 3, sin huecos"));
    EXPECT_TRUE(prueba::muestra_linea(avisos(), kErrorCoordenadas));
}

TEST_F(MLCOOR, HuecoInteriorNombraElPrimerNudoQueFalta) {
    // Labels 3 and 5 are both missing. The message names the lower one, and its range ends at 4
    // because four nodes were read.
    lee({"1 0 0 0", "2 1 0 0", "4 3 0 0", "6 5 0 0"});
    EXPECT_EQ(estado_modelo.NU, 4);
    EXPECT_EQ(estado_modelo.NUMAX, 6);
    EXPECT_EQ(prueba::enteros_de(model::kNudi), (std::vector<std::int32_t>{1, 2, 0, 3, 0, 4}));
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::muestra_linea(avisos(), "Numeración de nudos con huecos: falta el nudo 3"));
    EXPECT_TRUE(prueba::muestra_linea(avisos(), "Los nudos deben numerarse de 1 a 4, sin huecos"));
}

// ---------------------------------------------------------------------------------------------------
// Node lines, generation and the setting lines

TEST_F(MLCOOR, LineasDeNudoYGeneracion) {
    // Widening 0.1f to double gives a value slightly different from the double 0.1, so comparing
    // with a plain 0.1 would fail.
    const double x01 = static_cast<double>(0.1f);  // increments are read in single precision
    struct Caso {
        const char* id;
        // Settings traced: with FACT 2 2 2 and SUMA 1 0 0, "1 3 3 3" gives 3*2+1 = 7 and 3*2 = 6,
        // and an increment of 0.5 becomes 1, so node 2 is (8, 7, 7). Values left out fall back to
        // factor 1 and shift 0, which is why a bare FACT or SUMA cancels the earlier one. In row
        // 4.2 the offset 2 replaces 1, so label 1 becomes 3; adding them would give 4 and leave a
        // gap.
        std::vector<std::string> lineas;
        std::int32_t nu;
        // Only the nodes worth checking in each row; nu covers the total.
        std::vector<Nudo> nudos;
    };
    // After L, P or E come the count, the label increment and the X, Y, Z increments. The count
    // includes what already exists: "1 0 0 0 L 3 1 1 0 0" makes labels 1 to 3, "P 2 3 0 1 0" adds
    // one copy of that row with labels 4 to 6 and y = 1, and E repeats the whole plane in the same
    // way. With a negative label increment, "3 0 0 0 L 3 -1 -1 0 0" runs down through labels 3, 2,
    // 1 with x = 0, -1, -2.
    const Caso casos[] = {
        {"1.1 row of 4",
         {"1 0 0 0 L 4 1 2.5 0 0"},
         4,
         {{1, {0, 0, 0}}, {2, {2.5, 0, 0}}, {3, {5, 0, 0}}, {4, {7.5, 0, 0}}}},
        {"1.2 row and plane",
         {"1 0 0 0 L 3 1 1 0 0", "P 2 3 0 1 0"},
         6,
         {{1, {0, 0, 0}}, {3, {2, 0, 0}}, {4, {0, 1, 0}}, {6, {2, 1, 0}}}},
        {"1.3 row, plane and block",
         {"1 0 0 0 L 2 1 1 0 0", "P 2 2 0 1 0", "E 2 4 0 0 1"},
         8,
         {{1, {0, 0, 0}}, {2, {1, 0, 0}}, {3, {0, 1, 0}}, {5, {0, 0, 1}}, {8, {1, 1, 1}}}},
        {"1.5 single-precision increment", {"1 0 0 0 L 2 1 0.1 0 0"}, 2, {{2, {x01, 0, 0}}}},
        {"1.6 the line after L is a node line",
         {"1 0 0 0 L 2 1 1 0 0", "3 9 9 9"},
         3,
         {{2, {1, 0, 0}}, {3, {9, 9, 9}}}},
        {"1.7 E without P is ignored", {"1 0 0 0 L 2 1 1 0 0", "E 2 10 0 0 1"}, 2, {{2, {1, 0, 0}}}},
        {"1.8 P after a node line without L is ignored",
         {"1 0 0 0", "P 2 10 0 1 0", "2 1 0 0"},
         2,
         {{2, {1, 0, 0}}}},
        {"1.9 generation ending the section", {"1 0 0 0 L 2 1 1 0 0"}, 2, {{2, {1, 0, 0}}}},
        {"2.1 missing coordinates are 0", {"1 2.0"}, 1, {{1, {2, 0, 0}}}},
        {"2.4 generation with negative label increment",
         {"3 0 0 0 L 3 -1 -1 0 0"},
         3,
         {{1, {-2, 0, 0}}, {3, {0, 0, 0}}}},
        {"3.1 FACT and SUMA: increments doubled, not shifted",
         {"FACT 2 2 2", "SUMA 1 0 0", "1 3 3 3 L 2 1 0.5 0.5 0.5"},
         2,
         {{1, {7, 6, 6}}, {2, {8, 7, 7}}}},
        {"3.2 missing SUMA and FACT values", {"FACT 2", "SUMA 1", "1 1 1 1"}, 1, {{1, {3, 1, 1}}}},
        {"3.3 SUMA and FACT replaced by later lines",
         {"FACT 3 3 3", "SUMA 1 1 1", "FACT", "SUMA", "1 1 1 1"},
         1,
         {{1, {1, 1, 1}}}},
        {"3.4 lower-case keywords",
         {"fact 2 2 2", "1 1 1 1 l 2 1 1 1 1", "p 1 0 0 0 0"},
         2,
         {{2, {4, 4, 4}}}},
        {"4.1 MODIFICAR NUDOS", {"1 0 0 0", "MODIFICAR NUDOS 1", "1 5 0 0"}, 2, {{2, {5, 0, 0}}}},
        {"4.2 the offset is replaced, not added",
         {"MODIFICAR NUDOS 1", "MODI NUDO 2", "1 4 0 0", "MODI NUDOS 0", "2 1 0 0", "1 0 0 0"},
         3,
         {{3, {4, 0, 0}}}},
        {"4.3 the offset applies to the generation",
         {"MODIFICAR NUDOS 1", "0 0 0 0 L 2 1 1 0 0"},
         2,
         {{2, {1, 0, 0}}}},
        {"4.4 MODIFICAR without field 3 keeps the offset",
         {"MODIFICAR NUDOS 1", "MODIFICAR NUDOS", "0 0 0 0"},
         1,
         {{1, {0, 0, 0}}}},
        {"4.5 other word lines are ignored",
         {"NUDOS", "MODIFICAR ELEMENTOS 5", "1 1 1 1"},
         1,
         {{1, {1, 1, 1}}}},
        {"5.1 parameters and expressions", {"1 0 0 0", "2 1+1 2*3 0"}, 2, {{2, {2, 6, 0}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // SetUp runs once per test, not per row, so the state must be reset here or a row would
        // see the nodes, error state and messages of the one before.
        reinicia_fila();
        lee(c.lineas);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_EQ(estado_modelo.NU, c.nu);
        // Same expected value as NU: every row of this table ends with labels 1 to nu without
        // gaps.
        EXPECT_EQ(estado_modelo.NUMAX, c.nu);
        for (const Nudo& n : c.nudos)
            EXPECT_EQ(prueba::coordenadas_de(n.etiqueta), n.xyz) << "nudo " << n.etiqueta;
    }
}

TEST_F(MLCOOR, MODIFICARSinDesplazamientoAvisa) {
    // No offset is in force yet, so ignoring the line leaves label 1 as written and the section is
    // still read without error.
    lee({"MODIFICAR NUDOS", "1 0 0 0"});
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(prueba::muestra_linea(avisos(), "Faltan datos para MODIFICAR NUDOS. Se ignora"));
}

TEST_F(MLCOOR, BloqueGeneradoDesdeUnaLineaYFilaDesplazada) {
    prueba::abre_como_modelo(prueba::fixture_nudos("bloque.ptk"));
    prueba::lee_coordenadas();
    // The checks below look up labels 1 to 16, so the test stops here if the section was not read
    // in full.
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    ASSERT_EQ(estado_modelo.NU, 16);
    EXPECT_EQ(estado_modelo.NUMAX, 16);
    int nudos = 0;
    for (int c = 0; c < 2; ++c)
        for (int b = 0; b < 2; ++b)
            for (int a = 0; a < 3; ++a) {
                // Labels advance by 1 along a row, 3 between rows and 6 between planes. The last
                // node, a = 2, b = 1, c = 1, is 1 + 2 + 3 + 6 = 12, at (5, 4, 3).
                const std::int32_t etiqueta = 1 + a + 3 * b + 6 * c;
                EXPECT_EQ(prueba::coordenadas_de(etiqueta), (std::vector<double>{2.5 * a, 4.0 * b, 3.0 * c}))
                    << "nudo " << etiqueta;
                ++nudos;
            }
    // These 12 nodes and the separate row of 4 make up the 16 expected in NU.
    EXPECT_EQ(nudos, 12);
    // FACT 2 and SUMA (1, 0, 0) on "1 3 3 3", increments (0.5, 0.25, 0) doubled, labels 13 to 16
    for (int a = 0; a < 4; ++a)
        EXPECT_EQ(prueba::coordenadas_de(13 + a), (std::vector<double>{7.0 + a, 6.0 + 0.5 * a, 6.0}))
            << "nudo " << 13 + a;
    // internal numbers follow the labels: COOR row i is the node labelled i
    std::vector<std::int32_t> identidad(16);
    for (int i = 0; i < 16; ++i) identidad[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(prueba::enteros_de(model::kNudi), identidad);
}

// ---------------------------------------------------------------------------------------------------
// The section, its search and the arrays

TEST_F(MLCOOR, SeccionAusenteOSinNudosNoEsError) {
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;
        std::string_view mensaje;
    };
    // None of these is an error, only a notice. The second row shows that a longer header
    // beginning with the same word is not taken for the section, and the third that a setting line
    // alone makes no node.
    const Caso casos[] = {
        {"absent", {">RESTRICCIONES", "1 DX"}, msj::kSinCoordenadas},
        {"only its design namesake", {">COORDENADAS DE DISEÑO", "1 0 0 0", ">FIN"}, msj::kSinCoordenadas},
        {"no nodes", {">COORDENADAS", "SUMA 1 1 1", ">RESTRICCIONES"}, msj::kSinNudos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        lee_archivo(c.lineas);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_EQ(estado_modelo.NU, 0);
        // Without nodes the arrays are not created at all, so code that uses them must check that
        // they exist.
        EXPECT_FALSE(store::EXISTE_B(model::kCoor));
        EXPECT_FALSE(store::EXISTE_B(model::kNudi));
        EXPECT_TRUE(prueba::muestra_linea(avisos(), c.mensaje));
    }
}

TEST_F(MLCOOR, LaLineaActualEsLaCabeceraSinBuscar) {
    // Two sections: with the second header as the current line, a search would wrap to the first.
    lee_archivo({">COORDENADAS", "1 1 1 1", ">X", ">COORDENADAS", "1 2 2 2", ">Y"});
    ASSERT_EQ(prueba::coordenadas_de(1), (std::vector<double>{1, 1, 1}));
    // Reading stops with the closing header as the current line. The next LEELIN therefore yields
    // the second coordinates header.
    ASSERT_TRUE(input::lector_lineas.TXT80CAM(1) == ">X");
    ASSERT_EQ(input::LEELIN(), 0);  // the second header
    // Both arrays are left from the first read and must go first, because creating one that
    // already exists is an error.
    ASSERT_EQ(store::BORRA(model::kCoor), 0);
    ASSERT_EQ(store::BORRA(model::kNudi), 0);
    // Called directly, with the header already current. Label 1 appears in both sections, so its
    // coordinates tell which one was read: (1, 1, 1) would mean the first.
    model::MLCOOR();
    EXPECT_EQ(prueba::coordenadas_de(1), (std::vector<double>{2, 2, 2}));
    EXPECT_TRUE(input::lector_lineas.TXT80CAM(1) == ">Y");  // the end line stays current
}

TEST_F(MLCOOR, FalloDelAlmacenAlCrearLasMatrices) {
    prueba::prefijo_motor();
    // The array is put in place beforehand, in the 1 by 3 shape that a single node needs, so that
    // MLCOOR finds it already there when it creates its own.
    ASSERT_EQ(store::crea<double>(model::kCoor, 1, 3), 0);
    lee({"1 0 0 0"});
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::muestra_linea(avisos(), kErrorCoordenadas));
}

// ---------------------------------------------------------------------------------------------------
// Errors of the lines

TEST_F(MLCOOR, ErroresDeLineaDetienenLaSeccion) {
    struct Caso {
        const char* id;
        // 0 leaves the capacity as it stands after the row's reset.
        std::int32_t maxnud;
        std::vector<std::string> lineas;  // the section's lines (no closing header when it must end early)
        bool cierra;                      // a closing header after the lines
        // Listed in the order in which they must appear.
        std::vector<std::string> mensajes;
        // Includes nodes already generated when the error came, not just those written on lines.
        std::int32_t nu;  // nodes read before the error
    };
    // Ends every row's list, so it must come after the specific messages.
    const std::string fin = std::string(kErrorLcoor);
    // Counts traced: in 2.2, labels 3 to 10 are stored before 11 is refused, so 8 nodes remain. In
    // 2.2b the count 12 exceeds the capacity 10 and is refused before anything is generated,
    // leaving only the line's own node. In 1.6 the label is 3 - 5 = -2, but the message shows the
    // 3 that was written. In 3.2 and 3.3 only node 1 exists, because a generation waits for the
    // line after L or P to know whether it continues, and the file ends first.
    const Caso casos[] = {
        {"1.1 word after the coordinates",
         0,
         {"1 0 0 0 X"},
         true,
         {std::string(msj::kSoloGeneracion), std::string(msj::kIdentificadorGeneracion), "1 0 0 0 X", fin},
         1},
        {"1.2 real label",
         0,
         {"2 0 0 0", "1.5 0 0 0"},
         true,
         {"El número de nudo debe ser entero * 1.5      *", "1.5 0 0 0", fin},
         1},
        {"1.3 quoted label",
         0,
         {"\"uno\" 0 0 0"},
         true,
         {"El número de nudo debe ser entero * \"uno     *", fin},
         0},
        {"1.4 label 0", 0, {"0 0 0 0"}, true, {"El número de nudo debe ser positivo * 0    *", fin}, 0},
        {"1.5 negative label",
         0,
         {"-3 0 0 0"},
         true,
         {"El número de nudo debe ser positivo * -3   *", fin},
         0},
        {"1.6 label below 1 by the offset",
         0,
         {"MODIFICAR NUDOS -5", "3 0 0 0"},
         true,
         {"El número de nudo debe ser positivo * 3    *", fin},
         0},
        {"2.1 label above MAXNUD",
         10,
         {"1 0 0 0", "11 0 0 0"},
         true,
         {"Número de nudo fuera de capacidad: 11", "Los nudos pueden numerarse entre 1 y 10",
          "** ERROR ** En COMNUC", "11 0 0 0", fin},
         1},
        {"2.2 generated label above MAXNUD",
         10,
         {"3 0 0 0 L 9 1 1 0 0"},
         true,
         {"Número de nudo fuera de capacidad: 11", "** ERROR ** En COMNUC", fin},
         8},
        {"2.2b more generated labels than MAXNUD, none made",
         10,
         {"1 0 0 0 L 12 1 1 0 0"},
         true,
         {"   La generación pasa de 10 nudos", "1 0 0 0 L 12 1 1 0 0", fin},
         1},
        {"2.3 generated label below 1",
         0,
         {"1 0 0 0 L 3 -1 1 0 0"},
         true,
         {"El número de nudo debe ser positivo * 0 *", "** ERROR ** En COMNUC", fin},
         1},
        // a node defined a second time, by its line or by a generation, is refused naming the first line
        // (the second coordinates used to replace the first in silence)
        {"2.4 label read again",
         0,
         {"1 0 0 0", "1 5 5 5"},
         true,
         {"** ERROR ** Nudo definido dos veces: 1 (la primera vez en la línea 2)", "** ERROR ** En COMNUC",
          "1 5 5 5", fin},
         1},
        {"2.5 generated label read again",
         0,
         {"2 7 7 7", "1 0 0 0 L 2 1 1 0 0"},
         true,
         {"** ERROR ** Nudo definido dos veces: 2 (la primera vez en la línea 2)", "** ERROR ** En COMNUC",
          fin},
         2},
        {"2.6 count 3 without label increment",
         0,
         {"1 0 0 0 L 3 0 1 0 0"},
         true,
         {"** ERROR ** Nudo definido dos veces: 1 (la primera vez en la línea 2)", fin},
         1},
        {"3.1 end of file inside the section",
         0,
         {"1 0 0 0"},
         false,
         {"Fin de archivo de datos de lectura. Unidad:    40",
          std::string(input::mensaje_lenguaje::kFinDentroDeSeccion), fin},
         1},
        {"3.2 end of file after an L line",
         0,
         {"1 0 0 0 L 2 1 1 0 0"},
         false,
         {std::string(input::mensaje_lenguaje::kFinDentroDeSeccion), "** ERROR ** En GCOOR", fin},
         1},
        {"3.3 end of file after a P line",
         0,
         {"1 0 0 0 L 2 1 1 0 0", "P 2 2 0 1 0"},
         false,
         {"** ERROR ** En GCOOR", fin},
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        if (c.maxnud > 0) model::capacidades.MAXNUD = c.maxnud;
        std::vector<std::string> archivo = {">COORDENADAS"};
        archivo.insert(archivo.end(), c.lineas.begin(), c.lineas.end());
        if (c.cierra) archivo.emplace_back(">RESTRICCIONES");
        lee_archivo(archivo);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(estado_modelo.NU, c.nu);
        const std::vector<std::string> avs = avisos();
        // Starts below 0 so that a first message at position 0 passes, while one not found still
        // fails. The max below keeps a missing message from loosening the order required of later
        // ones.
        int anterior = -1;
        for (const std::string& m : c.mensajes) {
            const int p = prueba::posicion_linea(avs, m);
            EXPECT_GT(p, anterior) << m;  // shown, and after the previous one
            anterior = std::max(anterior, p);
        }
        // the arrays are made from the nodes read before the error
        EXPECT_EQ(store::EXISTE_B(model::kCoor), c.nu > 0);
        // A line error must not bring this message as well, even in row 2.2, where nodes 3 to 10
        // exist but 1 and 2 do not.
        EXPECT_FALSE(prueba::contiene(avs, msj::kNudoNoDefinido));
    }
}

// Same fixture under another name, since TEST_F takes the suite name from the class.
class COGECO : public MLCOOR {};

TEST_F(COGECO, CadaComprobacionConSuMensaje) {
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;
        std::string_view mensaje;
    };
    // Between one and five values may follow the letter, hence the refusal of none and of six. The
    // rows for P and E first need valid lines before them, because without those the line would be
    // ignored instead of checked.
    const Caso casos[] = {
        {"1.1 L without count", {"1 0 0 0 L"}, msj::kNumeroDatos},
        {"1.2 too many fields after L", {"1 0 0 0 L 2 1 1 0 0 7"}, msj::kNumeroDatos},
        {"1.3 P alone", {"1 0 0 0 L 2 1 1 0 0", "P"}, msj::kNumeroDatos},
        {"1.4 P with 6 values", {"1 0 0 0 L 2 1 1 0 0", "P 2 3 0 0 0 9"}, msj::kNumeroDatos},
        {"2.1 real count", {"1 0 0 0 L 2.5 1"}, msj::kGenerarEntero},
        {"2.2 count 0", {"1 0 0 0 L 0 1"}, msj::kGenerarPositivo},
        {"2.3 E with count -1", {"1 0 0 0 L 2 1 1 0 0", "P 2 2 0 1 0", "E -1 4"}, msj::kGenerarPositivo},
        {"3.1 real label increment", {"1 0 0 0 L 2 1.5"}, msj::kIncrementoEntero},
        {"4.1 X increment a word", {"1 0 0 0 L 2 1 abc"}, msj::kIncrementoNumero[0]},
        {"4.2 Y increment a word", {"1 0 0 0 L 2 1 0 abc"}, msj::kIncrementoNumero[1]},
        {"4.3 Z increment a quoted text", {"1 0 0 0 L 2 1 0 0 \"z\""}, msj::kIncrementoNumero[2]},
        {"4.4 P with a word for Y", {"1 0 0 0 L 2 1 1 0 0", "P 2 2 0 dy 0"}, msj::kIncrementoNumero[1]},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        lee(c.lineas);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const std::vector<std::string> avs = avisos();
        const int p = prueba::posicion_linea(avs, store::recorta(c.mensaje));
        // Needed besides the order checks: with p = -1 those would pass wherever their own
        // messages stood.
        EXPECT_GE(p, 0);
        EXPECT_GT(prueba::posicion_linea(avs, "** ERROR ** En COGECO"), p);
        EXPECT_GT(prueba::posicion_linea(avs, kErrorLcoor), p);
    }
}

TEST_F(COGECO, LineaCorrectaPasa) {
    // Everything after the count may be left out, a count of 1 and a label increment of 0 are
    // accepted, and 2D0 is a real with a D exponent, equal to 2.0.
    const char* lineas[] = {"1 0 0 0 L 2", "1 0 0 0 L 2 1", "1 0 0 0 L 2 1 1.5 2 3", "P 1",
                            "P 1 0 0.5 1 2D0"};
    // Field number of the letter, counted from 1: L is the fifth field after the label and three
    // coordinates, P the first.
    const int posiciones[] = {5, 5, 5, 1, 1};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(lineas[i]);
        // The line is placed directly in the reader, without a file. DECLIN must then split it
        // into fields before COGECO can check them.
        input::lector_lineas.LINLEC = lineas[i];
        input::DECLIN();
        EXPECT_EQ(model::COGECO(3, posiciones[i]), 0);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

}  // namespace
