// tests/model/restricciones_test.cpp: the restraints section: selections by label, braced list, named
// list and TODO; degree-of-freedom codes OR-ed over lines; the label offset; the generation by label
// increments with its "P" and "E" lines and the line it leaves pending; the warnings that let the reading
// go on; every error with its messages; the trimming or deletion of NUDR and IGDR.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "tests/model/nudos_prueba.h"

namespace {

using model::estado_modelo;
namespace msj = model::mensaje_nudos;

// Closing line of a failed section read. It is absent when the reading fails because NUDR is full,
// so the overflow test checks that it does not appear.
constexpr std::string_view kErrorLrest = "** ERROR ** En LREST";
// Shown after the reader's own lines in both kinds of failure, a bad line and a full NUDR, so the
// tests expect it last.
constexpr std::string_view kErrorBloque = "** ERROR ** En lectura de restricciones de Puntos Nodales";

using Columna = std::array<std::int32_t, 6>;  // codes DX DY DZ GX GY GZ
// A node named without codes still takes a place in NUDR, with this column of zeros beside it.
constexpr Columna kLibre{0, 0, 0, 0, 0, 0};
constexpr Columna kDx{1, 0, 0, 0, 0, 0};

// NUDR and the columns of IGDR, read under the engine's prefix.
struct Restricciones {
    // Labels in order of first appearance, not sorted: lines for 7, 2 and 7 again give {7, 2}.
    std::vector<std::int32_t> nudr;
    // Parallel to nudr: igdr[k] holds the codes of node nudr[k], so both vectors must have the
    // same length and order.
    std::vector<Columna> igdr;
};

// Turns the two stored arrays into vectors that can be compared whole. The tests call it after the
// restraints block has run, whether it succeeded or failed.
Restricciones restricciones() {
    Restricciones r;
    // The block deletes both arrays when no node is restrained. An empty result stands for that
    // state, and the arrays are not opened when one is absent.
    if (!store::EXISTE_B(model::kNudr) || !store::EXISTE_B(model::kIgdr)) return r;
    r.nudr = prueba::enteros_de(model::kNudr);
    const std::vector<std::int32_t> igdr = prueba::enteros_de(model::kIgdr);
    // IGDR stores six consecutive codes per node, so 12 values give columns starting at k = 0 and
    // k = 6. The bound k + 6 keeps the copy inside the data if the length were not a multiple of
    // six.
    for (std::size_t k = 0; k + 6 <= igdr.size(); k += 6) {
        Columna c{};
        std::copy_n(igdr.begin() + static_cast<std::ptrdiff_t>(k), 6, c.begin());
        r.igdr.push_back(c);
    }
    return r;
}

// Drives the coordinates reader and then the restraints block on a small file written for the
// test, and keeps the log records so that results and messages can be checked together.
class LREST : public prueba::PruebaConArchivos {
  protected:
    // The base set-up goes first, then the global state is reset, and the records are opened last,
    // so they start from the reset state.
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prueba::reinicia_todo();
        // emplace destroys any earlier records object before building the new one, so two of them
        // never exist at once in this member.
        registros_.emplace();
    }
    // A model of nudos nodes labelled 1..nudos (none when 0) and a restraints section of these lines
    // (closed by a header when cierra); the result of the restraints block, -1 when it was not found.
    int lee(const std::vector<std::string>& lineas, std::int32_t nudos = 10, bool cierra = true,
            const std::vector<std::string>& prologo = {}) {
        // The prologue goes before the coordinates because a named list has to be defined before
        // the restraints lines use it.
        std::vector<std::string> archivo = prologo;
        if (nudos > 0) {
            archivo.emplace_back(">COORDENADAS");
            // One generating line makes all the nodes: for nudos = 3 it reads "1 0 0 0 L 3 1 1 0
            // 0", a count of 3 and a label step of 1, giving labels 1, 2 and 3.
            archivo.emplace_back("1 0 0 0 L " + std::to_string(nudos) + " 1 1 0 0");
        }
        archivo.emplace_back(">RESTRICCIONES");
        archivo.insert(archivo.end(), lineas.begin(), lineas.end());
        // Without this header the file ends inside the section, which the reader treats as an
        // error and not as a normal end.
        if (cierra) archivo.emplace_back(">MATERIALES");
        prueba::abre_lineas(carpeta_, archivo);
        prueba::lee_coordenadas();
        // Checked between the two readings, so that an error state seen later can be put down to
        // the restraints block.
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        return prueba::lee_restricciones();
    }
    [[nodiscard]] std::vector<std::string> avisos() const { return registros_->avs(); }
    [[nodiscard]] std::vector<std::string> errores() const { return registros_->err(); }
    // Optional because it is built in SetUp, after the reset, and not with the fixture. avisos and
    // errores dereference it, so they need SetUp to have run.
    std::optional<prueba::Registros> registros_;
};

// ---------------------------------------------------------------------------------------------------
// Selections, codes, offset and generation

TEST_F(LREST, SeleccionesCodigosYGeneracion) {
    // Codes DZ GX GY in the order DX DY DZ GX GY GZ: the third, fourth and fifth are 1.
    const Columna dz_gx_gy{0, 0, 1, 1, 1, 0};
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;
        std::vector<std::int32_t> nudr;
        std::vector<Columna> igdr;
    };
    // In 5.2 node 1 gives 1 and 3 by the E step 2, then 5 and 7 by the P step 4, and the L step 1
    // repeats this from 2: 2, 4, 6, 8. In 4.1 the offset 2 turns label 1 into 3, while {1} stays
    // 1. In 4.2 the second offset replaces the first, so 1 becomes 1 + 1 = 2, and the L step 2
    // adds 4. In 3.1 the list comes out in ascending order without 99 and 0, whereas 1.6 keeps a
    // single label 50.
    const std::vector<Caso> casos = {
        {"1.1 one line", {"3 DX DY GZ"}, {3}, {{1, 1, 0, 0, 0, 1}}},
        {"1.2 codes OR-ed over lines", {"3 DX", "3 GZ"}, {3}, {{1, 0, 0, 0, 0, 1}}},
        {"1.3 any case", {"2 dx Dy dZ"}, {2}, {{1, 1, 1, 0, 0, 0}}},
        {"1.4 order of first appearance",
         {"7 GX", "2 GY", "7 GZ"},
         {7, 2},
         {{0, 0, 0, 1, 0, 1}, {0, 0, 0, 0, 1, 0}}},
        {"1.5 a node without codes is listed", {"4"}, {4}, {kLibre}},
        {"1.6 a label with no coordinates is stored as given", {"50 DX"}, {50}, {kDx}},
        {"2.1 TODO then one node",
         {"TODO DZ GX GY", "1 DX DY"},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {{1, 1, 1, 1, 1, 0},
          dz_gx_gy,
          dz_gx_gy,
          dz_gx_gy,
          dz_gx_gy,
          dz_gx_gy,
          dz_gx_gy,
          dz_gx_gy,
          dz_gx_gy,
          dz_gx_gy}},
        {"2.2 TODO after nodes keeps their places",
         {"9 DX", "TODO GZ"},
         {9, 1, 2, 3, 4, 5, 6, 7, 8, 10},
         {{1, 0, 0, 0, 0, 1},
          {0, 0, 0, 0, 0, 1},
          {0, 0, 0, 0, 0, 1},
          {0, 0, 0, 0, 0, 1},
          {0, 0, 0, 0, 0, 1},
          {0, 0, 0, 0, 0, 1},
          {0, 0, 0, 0, 0, 1},
          {0, 0, 0, 0, 0, 1},
          {0, 0, 0, 0, 0, 1},
          {0, 0, 0, 0, 0, 1}}},
        {"3.1 braced list, non-nodes skipped", {"{4 2 99 0} DX"}, {2, 4}, {kDx, kDx}},
        {"3.2 braced range with step",
         {"{1 A 9 SALTO 4} GZ"},
         {1, 5, 9},
         {{0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1}}},
        {"3.4 no generation for lists", {"{1 2} DX L 3 1"}, {1, 2}, {kDx, kDx}},
        {"4.1 offset on single nodes, not on lists",
         {"MODIFICAR NUDOS 2", "1 DX", "{1} DY"},
         {3, 1},
         {kDx, {0, 1, 0, 0, 0, 0}}},
        {"4.2 offset replaced and applied to the generation",
         {"MODI NUDO 5", "MODIFICAR NUDOS 1", "1 DX L 2 2"},
         {2, 4},
         {kDx, kDx}},
        {"5.1 linear generation",
         {"1 DZ GX GY L 5 2"},
         {1, 3, 5, 7, 9},
         {dz_gx_gy, dz_gx_gy, dz_gx_gy, dz_gx_gy, dz_gx_gy}},
        {"5.2 L, P and E: the L direction outermost",
         {"1 DX L 2 1", "P 2 4", "E 2 2"},
         {1, 3, 5, 7, 2, 4, 6, 8},
         {kDx, kDx, kDx, kDx, kDx, kDx, kDx, kDx}},
        {"5.3 the line after L is a node line",
         {"1 DX L 2 1", "5 DY"},
         {1, 2, 5},
         {kDx, kDx, {0, 1, 0, 0, 0, 0}}},
        {"5.4 the line after P is a node line",
         {"1 DX L 2 1", "P 2 5", "9 DY"},
         {1, 6, 2, 7, 9},
         {kDx, kDx, kDx, kDx, {0, 1, 0, 0, 0, 0}}},
        {"5.5 E without P is ignored", {"1 DX L 2 1", "E 2 5"}, {1, 2}, {kDx, kDx}},
        {"5.6 P after a line without L is ignored", {"1 DX", "P 2 5"}, {1}, {kDx}},
        {"5.7 lower-case letters", {"1 dx l 2 3", "p 2 1"}, {1, 2, 4, 5}, {kDx, kDx, kDx, kDx}},
        {"5.8 no increment: one node", {"3 DX L 4"}, {3}, {kDx}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // The rows share one fixture object, so the reset must come before lee; otherwise nodes
        // and messages of the previous row could enter this one.
        reinicia_fila();
        EXPECT_EQ(lee(c.lineas), 0);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        // NNR must agree with the trimmed arrays, since it is the count of restrained nodes kept
        // apart from them.
        EXPECT_EQ(estado_modelo.NNR, static_cast<std::int32_t>(c.nudr.size()));
        const Restricciones r = restricciones();
        EXPECT_EQ(r.nudr, c.nudr);
        EXPECT_EQ(r.igdr, c.igdr);
        // A zero result is not enough: this also requires that the reader's error line was not
        // shown on the way.
        EXPECT_FALSE(prueba::contiene(avisos(), kErrorLrest));
    }
}

// The list expands to 6, 7, 8 and 20. Node 20 is dropped because the model has 10 nodes, and the
// offset 1 set between the two uses does not turn 6, 7, 8 into 7, 8, 9. The second use adds GX to
// the DY already stored.
TEST_F(LREST, ListaConNombreDeLosParametrosGenerales) {
    // A name that begins with LIST would define a list on a line of its own: a list used as a selector is
    // named in the general-parameter block.
    EXPECT_EQ(lee({"APOYOS DY", "MODIFICAR NUDOS 1", "APOYOS GX"}, 10, true,
                  {"*PARAMETROS_GENERALES", "APOYOS = {6 A 8 , 20}", "*FIN"}),
              0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const Restricciones r = restricciones();
    EXPECT_EQ(r.nudr, (std::vector<std::int32_t>{6, 7, 8}));
    const Columna dy_gx{0, 1, 0, 1, 0, 0};
    EXPECT_EQ(r.igdr, (std::vector<Columna>{dy_gx, dy_gx, dy_gx}));
}

// Reads a model file from the fixtures in place of lines built by lee, so it calls the two readers
// itself, in the same order.
TEST_F(LREST, BloqueYFilaDeUnFixture) {
    prueba::abre_como_modelo(prueba::fixture_nudos("bloque.ptk"));
    prueba::lee_coordenadas();
    // An assertion that stops the test, because the arrays compared below mean nothing if the
    // block failed.
    ASSERT_EQ(prueba::lee_restricciones(), 0);
    const Columna desplazamientos{1, 1, 1, 0, 0, 0}, giros{0, 0, 0, 1, 1, 1};
    const Restricciones r = restricciones();
    EXPECT_EQ(r.nudr, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 13, 15}));
    EXPECT_EQ(r.igdr,
              (std::vector<Columna>{desplazamientos, desplazamientos, desplazamientos, desplazamientos,
                                    desplazamientos, desplazamientos, giros, giros}));
}

// ---------------------------------------------------------------------------------------------------
// Warnings: the reading goes on

TEST_F(LREST, AvisosNoDetienenLaLectura) {
    // Each row pairs a faulty line with the nodes that still result from it, so it fixes both the
    // message and how the reader recovers.
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;
        std::vector<std::int32_t> nudr;
        std::vector<std::string> en_errores;  // texts of records of the errors file
        std::vector<std::string> en_avisos;   // lines shown
    };
    // Real numbers lose their fraction: count 2.5 generates 2 nodes, and step 1.5 acts as 1,
    // giving 1 and 2. Count 0 leaves just the node of the line. In 3.1 the extra 4 is ignored and
    // P 2 3 gives 1, 4, 2, 5. In 3.2 the count 0 of E cancels the L and P generation too, so node
    // 1 alone remains.
    const std::vector<Caso> casos = {
        {"1.1 unknown degree of freedom",
         {"3 DW DX"},
         {3},
         {" * ATENCION * El dato DW   no corresponde a una restriccion de nudo"},
         {}},
        {"1.2 a number among the codes",
         {"3 DX 5"},
         {3},
         {" * ATENCION * El tipo del dato número  3 no es válido", " En LREST: 3 DX 5"},
         {}},
        {"1.3 MODIFICAR without offset",
         {"MODIFICAR NUDOS", "2 DX"},
         {2},
         {" * ATENCION * Faltan datos para MODIFICAR NUDOS. Se ignora"},
         {}},
        {"2.1 generation without codes",
         {"1 L 3 1", "2 DX"},
         {1, 2},
         {" * ATENCION * No existe ninguna restricción valida antes de generar"},
         {}},
        {"2.2 a second L",
         {"1 DX L 2 1 L"},
         {1, 2},
         {" * ATENCION * El numero de datos no corresponde con el esperado", "   tara generacion lineal"},
         {"No se puede hacer más de una generacion lineal"}},
        {"2.3 count 0", {"1 DX L 0 1"}, {1}, {}, {"El número de nudos a generar debe ser positivo (GR)"}},
        {"2.4 real count",
         {"1 DX L 2.5 1"},
         {1, 2},
         {},
         {"El número de nudos a generar debe ser entero (GR)"}},
        {"2.5 real increment",
         {"1 DX L 2 1.5"},
         {1, 2},
         {},
         {"El incremento del número de nudos a generar debe ser entero (GR)"}},
        {"2.6 L without count",
         {"1 DX L"},
         {1},
         {" * ATENCION * El numero de datos no corresponde con el esperado", "   tara generacion lineal"},
         {"El número de nudos a generar debe ser entero (GR)"}},
        {"3.1 P with three values",
         {"1 DX L 2 1", "P 2 3 4"},
         {1, 4, 2, 5},
         {" * ATENCION * El numero de datos no corresponde con el esperado", "   tara generacion plana"},
         {}},
        {"3.2 E alone: count 0 generates nothing",
         {"1 DX L 2 1", "P 2 3", "E"},
         {1},
         {" * ATENCION * El numero de datos no corresponde con el esperado", "   para generacion espacial"},
         {"El número de nudos a generar debe ser entero (GR)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        EXPECT_EQ(lee(c.lineas), 0);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        // Labels alone are compared here; the codes of these rows are not checked.
        EXPECT_EQ(restricciones().nudr, c.nudr);
        const std::vector<std::string> err = errores();
        // The texts are looked for one by one, in no set order, and the failing text is printed to
        // tell apart rows that expect several.
        for (const std::string& t : c.en_errores) EXPECT_TRUE(prueba::contiene(err, t)) << t;
        const std::vector<std::string> avs = avisos();
        for (const std::string& t : c.en_avisos) EXPECT_TRUE(prueba::muestra_linea(avs, t)) << t;
    }
}

// ---------------------------------------------------------------------------------------------------
// Errors

TEST_F(LREST, ErroresDetienenLaSeccion) {
    // A row gives a section that must fail and the lines that lead from the cause up to the
    // block's closing error.
    struct Caso {
        const char* id;
        std::int32_t nudos;  // nodes of the coordinates section, 0 for none
        std::vector<std::string> lineas;
        bool cierra;
        std::vector<std::string> mensajes;  // lines shown, in this order
    };
    const std::string trailer(kErrorLrest), bloque(kErrorBloque);
    // In 1.2 the offset makes 2 - 3 = -1, so the check for a positive label applies after the
    // offset, not to the number written. In 2.2 and 2.3 the generation reader is waiting for a
    // possible P or E line when the file ends, so its own line "En GREST" comes before the
    // section's.
    const std::vector<Caso> casos = {
        {"1.1 label 0",
         10,
         {"2 DX", "0 DX"},
         true,
         {"El numero de nudo debe ser > 0", "0 DX", trailer, bloque}},
        {"1.2 label below 1 by the offset",
         10,
         {"MODIFICAR NUDOS -3", "2 DX"},
         true,
         {"El numero de nudo debe ser > 0", trailer, bloque}},
        {"1.3 real label",
         10,
         {"1.5 DX"},
         true,
         {"El numero de nudo debe ser entero", "1.5 DX", trailer, bloque}},
        {"1.4 quoted label",
         10,
         {"\"uno\" DX"},
         true,
         {"El numero de nudo debe ser entero", trailer, bloque}},
        {"1.5 TODO without nodes",
         0,
         {"TODO DZ"},
         true,
         {"Opcion TODO no valida antes de definir nudos", "TODO DZ", trailer, bloque}},
        {"2.1 end of file inside the section",
         10,
         {"1 DX"},
         false,
         {"Fin de archivo de datos de lectura. Unidad:    40",
          std::string(input::mensaje_lenguaje::kFinDentroDeSeccion), trailer, bloque}},
        {"2.2 end of file after an L line",
         10,
         {"1 DX L 2 1"},
         false,
         {std::string(input::mensaje_lenguaje::kFinDentroDeSeccion), "En GREST", trailer, bloque}},
        {"2.3 end of file after a P line",
         10,
         {"1 DX L 2 1", "P 2 3"},
         false,
         {std::string(input::mensaje_lenguaje::kFinDentroDeSeccion), "En GREST", trailer, bloque}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        // The block must return 1 and also leave the global state at 1, as the next check
        // requires.
        EXPECT_EQ(lee(c.lineas, c.nudos, c.cierra), 1);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const std::vector<std::string> avs = avisos();
        // Starts below the first valid position, so the first message may stand at position 0.
        int anterior = -1;
        for (const std::string& m : c.mensajes) {
            const int p = prueba::posicion_linea(avs, m);
            EXPECT_GT(p, anterior) << m;
            // Keeps the furthest position reached, so a missing line fails by itself without
            // loosening the order for the rest: positions 4, -1, 6 fail at the second, and 6 is
            // still compared with 4.
            anterior = std::max(anterior, p);
        }
    }
}

TEST_F(LREST, NUDRLlenoLeeHastaElFinYFalla) {
    // Has to be set after SetUp and before lee, so that the reading works with room for three
    // nodes.
    model::capacidades.MAXNUD = 3;
    // The first three lines fill NUDR. "3 GX" still succeeds because node 3 already has a place,
    // "4 DX" is the first to overflow, and "1 GZ" shows that known nodes are still updated after
    // it.
    EXPECT_EQ(lee({"1 DX", "2 DX", "3 DX", "3 GX", "4 DX", "5 DY", "1 GZ"}, 3), 1);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    // the lines after the overflow are read: node 1 gets GZ; nodes 4 and 5 find no room
    const Restricciones r = restricciones();
    EXPECT_EQ(r.nudr, (std::vector<std::int32_t>{1, 2, 3}));
    // Node 1 joins DX and GZ, node 2 keeps DX, and node 3 joins DX and GX. The arrays stay
    // readable although the block failed.
    EXPECT_EQ(r.igdr, (std::vector<Columna>{{1, 0, 0, 0, 0, 1}, kDx, {1, 0, 0, 1, 0, 0}}));
    const std::vector<std::string> err = errores();
    EXPECT_TRUE(prueba::contiene(err, " ** ERROR ** en lectura de datos"));
    // The blanks before the number belong to the text compared, so a change in the width of the
    // number field would break this check.
    EXPECT_TRUE(
        prueba::contiene(err, "    Memoria insuficiente para almacenar           4 nudos restringidos"));
    EXPECT_TRUE(prueba::contiene(err, " Numero maximo de nudos admisible=           3"));
    const std::vector<std::string> avs = avisos();
    EXPECT_GE(prueba::posicion_linea(avs, "En SREST"), 0);
    // The storing step reports before the block does, so the cause is read first and the closing
    // error after it.
    EXPECT_GT(prueba::posicion_linea(avs, kErrorBloque), prueba::posicion_linea(avs, "En SREST"));
    EXPECT_FALSE(prueba::contiene(avs, kErrorLrest));
}

TEST_F(LREST, SinNudosRestringidosNoQuedanMatrices) {
    // Three ways to end with no node: no lines, a list whose labels 20 and 30 are both outside the
    // 10 nodes, and an offset with no node line after it.
    const std::vector<std::vector<std::string>> secciones = {{}, {"{20 30} DX"}, {"MODIFICAR NUDOS 3"}};
    for (const auto& lineas : secciones) {
        // The test for an empty section is needed because its first line does not exist and must
        // not be indexed.
        SCOPED_TRACE(lineas.empty() ? "empty" : lineas[0]);
        reinicia_fila();
        EXPECT_EQ(lee(lineas), 0);
        EXPECT_EQ(estado_modelo.NNR, 0);
        // Both arrays must be gone, not left with zero columns, since restricciones and other
        // callers of EXISTE_B tell the two states apart by existence.
        EXPECT_FALSE(store::EXISTE_B(model::kNudr));
        EXPECT_FALSE(store::EXISTE_B(model::kIgdr));
    }
}

TEST_F(LREST, MatricesRecortadasAlNumeroDeNudos) {
    // Two nodes are far fewer than the ten of the model, so arrays left at a larger size would
    // show in the dimensions below.
    ASSERT_EQ(lee({"2 DX", "5 GY"}), 0);
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    ASSERT_EQ(store::TAMANO(model::kNudr, nf, nc, np, tipo, palabras), 0);
    // NUDR is one row with a column per restrained node, here 2.
    EXPECT_EQ((std::array<int, 3>{nf, nc, np}), (std::array<int, 3>{1, 2, 1}));
    ASSERT_EQ(store::TAMANO(model::kIgdr, nf, nc, np, tipo, palabras), 0);
    // IGDR has six rows, one per degree of freedom, and the same two columns as NUDR.
    EXPECT_EQ((std::array<int, 3>{nf, nc, np}), (std::array<int, 3>{6, 2, 1}));
    // tipo was filled again by the second TAMANO call, so this checks the type of IGDR and not
    // that of NUDR.
    EXPECT_TRUE(tipo == "E");
    // the line that ended the section stays current for the next section reader
    EXPECT_TRUE(input::lector_lineas.TXT80CAM(1) == ">MATERIALES");
}

}  // namespace
