// Integer lists and named lists: the item grammar of the expanders (numbers, ranges and steps, reversed
// ranges, T, continuation lines, invalid items, bounds, capacity) through LECLISTA and DECLISTA with
// their warnings; named lists defined by MLISTA and MLISTA_B, found by BUSLIS and recalled by RECLIS,
// with the refused names (store arrays of other owners, a 101st name) and the recall failures; and a
// model file with a parameter block, list lines and braced lists read end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "tests/input/lenguaje_prueba.h"

namespace {

using input::lector_lineas;
using input::tabla_listas;
namespace msj = input::mensaje_listas;

std::vector<std::int32_t> lisec() {
    return {lector_lineas.LISLEC.v.begin(), lector_lineas.LISLEC.v.begin() + lector_lineas.NLISLEC};
}

std::vector<std::int32_t> secuencia(std::int32_t desde, std::int32_t hasta) {
    std::vector<std::int32_t> v(static_cast<std::size_t>(hasta - desde + 1));
    std::iota(v.begin(), v.end(), desde);
    return v;
}

class Listas : public prueba::PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        limpia();
    }
    void limpia() {
        prueba::reinicia_todo();
        logs_.emplace();
    }
    // Opens the records as the model data file (the lines a list may go on with).
    void abre(const std::vector<std::string>& registros) { prueba::abre_modelo(carpeta_, registros); }
    std::vector<std::string> avs() const { return logs_->avs(); }
    std::optional<prueba::Registros> logs_;
};

// --- LECLISTA and the item grammar ---

struct CasoLista {
    const char* id;
    const char* linea;                 // the current line
    std::vector<std::string> despues;  // the lines of the file the list may go on with
    std::vector<std::int32_t> esperada;
    int error;
    int iestado;  // IESTADO afterwards (1 before the call)
};

const CasoLista kListas[] = {
    {"1.1", "{5 1 3 3}", {}, {1, 3, 3, 5}, 0, 1},
    {"1.2", "{1 A 10 SALTO 3}", {}, {1, 4, 7, 10}, 0, 1},
    {"1.3", "{1 A 10 SALTO 4}", {}, {1, 5, 9}, 0, 1},
    {"1.4", "{10 A 1 SALTO -3}", {}, {1, 4, 7, 10}, 0, 1},
    {"1.5", "{4 A 4}", {}, {4}, 0, 1},
    {"1.6", "{1 a 3 salto 1}", {}, {1, 2, 3}, 0, 1},
    {"1.7", "{1 A 3 A 5}", {}, {1, 2, 3, 4, 5}, 0, 1},
    {"1.8", "{-3 A 3 SALTO 3 0}", {}, {-3, 0, 0, 3}, 0, 1},
    {"1.9", "X = {9 8} Y {1}", {}, {8, 9}, 0, 1},  // the first braces only
    {"1.10", "{3 1", {}, {1, 3}, 0, 1},            // no closing brace: to the end of the line
    {"1.11", "{2147483647 -2147483647}", {}, {-2147483647, 2147483647}, 0, 1},
    // parameters and expressions give integers
    {"2.1", "{N A M}", {}, {2, 3, 4}, 0, 1},
    {"2.2", "{2*N 1 A N-1}", {}, {1, 4}, 0, 1},
    {"2.3", "{TOPE}", {}, {3}, 0, 1},  // a parameter beginning with T is a number, not "every number"
    // reversed ranges and missing integers
    {"3.1", "{10 A 1}", {}, {}, 3, 1},
    {"3.2", "{7 10 A 1 2}", {}, {2, 7}, 3, 1},
    {"3.3", "{1 A 5 SALTO -1}", {}, {}, 3, 1},
    {"3.4", "{A 5}", {}, {5}, 4, 1},
    {"3.5", "{3 A X}", {}, {}, 5, 1},
    {"3.6", "{1 A}", {}, {}, 4, 1},
    {"3.7", "{1.5 A 3}", {}, {3}, 4, 1},
    // steps
    {"4.1", "{1 A 5 SALTO}", {}, {1, 2, 3, 4, 5}, 5, 1},  // code 2, then SALTO is an invalid item
    {"4.2", "{1 A 5 SALTO 0}", {}, {1, 2, 3, 4, 5}, 2, 1},
    {"4.3", "{1 A 5 SALTO X 9}", {}, {1, 2, 3, 4, 5, 9}, 5, 1},
    // invalid items
    {"5.1", "{1.5 2}", {}, {2}, 5, 1},
    {"5.2", "{\"ab\" 2 XYZ}", {}, {2}, 5, 1},
    {"5.3", "{LISTX 1 2}", {}, {1, 2}, 5, 1},  // a list-definition word inside braces defines nothing
    // continuation lines
    {"6.1", "{}", {"1 2 3"}, {1, 2, 3}, 0, 1},
    {"6.2", "{1 2 &}", {"3 4"}, {1, 2, 3, 4}, 0, 1},
    {"6.3", "{9 :}", {"! comentario", "1 A 3 &", "0"}, {0, 1, 2, 3, 9}, 0, 1},
    {"6.4", "{5 &}", {"A 7"}, {5, 7}, 4, 1},  // the range cannot reach back over the line
    {"6.5", "{}", {}, {}, 0, 0},              // end of the file: IESTADO := 0
    {"6.6", "{9 1 &}", {}, {9, 1}, 0, 0},     // what was taken stays, unsorted
};

TEST_F(Listas, LECLISTAItemGrammar) {
    for (const CasoLista& c : kListas) {
        SCOPED_TRACE(c.id);
        limpia();
        prueba::define("N", "ENTE", 2);
        prueba::define("M", "ENTE", 4);
        prueba::define("TOPE", "ENTE", 3);
        abre(c.despues);
        prueba::decodifica(c.linea);
        const int ncampos = lector_lineas.NCAMPOS;
        const store::Texto<4> tipo1 = lector_lineas.TIPCAM(1);
        lector_lineas.LINLIST = 1;  // the flags come back as they were
        store::estado_general.IESTADO = 1;
        int error = -1;
        input::LECLISTA(1, "NO", error);
        EXPECT_EQ(lisec(), c.esperada);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado);
        EXPECT_EQ(lector_lineas.LINLEC.recortado(), c.linea);
        EXPECT_EQ(lector_lineas.NCAMPOS, ncampos);
        EXPECT_EQ(lector_lineas.TIPCAM(1), tipo1.vista());
        EXPECT_EQ(lector_lineas.LINLIST, 1);
        EXPECT_FALSE(prueba::contiene(avs(), "ATENCION"));  // silent with report "NO"
        EXPECT_EQ(tabla_listas.NLISTAS, 0);                 // the contents of braces define nothing
    }
}

TEST_F(Listas, LECLISTAAllNumbersIsTooLong) {
    prueba::decodifica("{T}");
    int error = -1;
    input::LECLISTA(1, "SI", error);
    EXPECT_EQ(error, 6);
    ASSERT_EQ(lector_lineas.NLISLEC, input::kMaxLisLec);
    EXPECT_EQ(lector_lineas.LISLEC(1), -2147483647);
    EXPECT_EQ(lector_lineas.LISLEC(2), -2147483646);
    EXPECT_EQ(lector_lineas.LISLEC(input::kMaxLisLec), -2147483647 + input::kMaxLisLec - 1);
    EXPECT_TRUE(prueba::muestra(avs(), "* ATENCION * Lista demasiado larga"));
    EXPECT_TRUE(prueba::muestra(avs(), "  Solo caben 100000numeros"));  // capacity in columns 14-19
}

TEST_F(Listas, LECLISTAClearsTheBufferFirst) {
    prueba::decodifica("{1 A 9}");
    int error = -1;
    input::LECLISTA(1, "NO", error);
    prueba::decodifica("{4}");
    input::LECLISTA(1, "NO", error);
    EXPECT_EQ(lisec(), std::vector<std::int32_t>{4});
    EXPECT_EQ(lector_lineas.LISLEC(2), 0);
}

TEST_F(Listas, Warnings) {
    struct Caso {
        const char* id;
        const char* linea;
        std::vector<std::string> mostradas;  // lines of the warnings file, in order
    };
    const Caso casos[] = {
        {"5", "{1.5 2}", {"* ATENCION * Dato  1 (REAL) no válido. Se omite.", "Línea: 1.5 2"}},
        {"4 antes", "{A 5}", {"* ATENCION * Dato   1no es entero"}},
        {"4 despues", "{1 2 A}", {"* ATENCION * Dato   3no es entero."}},
        {"3", "{10 A 1}", {"* ATENCION * Datos contiguos del   2mal"}},
        {"2", "{1 A 3 SALTO 0}", {"* ATENCION * Se asigna Salto = 1"}},
        {"2 y 5",
         "{1 A 3 SALTO}",
         {"* ATENCION * Se asigna Salto = 1", "* ATENCION * Dato  4 (ALFA) no válido. Se omite.",
          "Línea: 1 A 3 SALTO"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        limpia();
        prueba::decodifica(c.linea);
        int error = -1;
        input::LECLISTA(1, "SI", error);
        EXPECT_EQ(prueba::mostradas(avs()), c.mostradas);
        EXPECT_EQ(store::estado_auxiliar.NAVISOS, 0);  // SEGUIR: not counted
    }
}

// --- DECLISTA: bounds and capacity ---

TEST_F(Listas, DECLISTABoundsAndCapacity) {
    struct Caso {
        const char* id;
        const char* linea;
        int primero, capacidad;
        std::int32_t bajo, alto;
        std::vector<std::int32_t> esperada;
        int error;
    };
    const Caso casos[] = {
        {"clamped", "0 5 20", 1, 10, 1, 10, {1, 5, 10}, 0},
        {"T", "T", 1, 10, 1, 10, secuencia(1, 10), 0},
        {"todos", "NUDOS todos 99", 2, 10, 1, 10, secuencia(1, 10), 0},
        {"T empty bounds", "T", 1, 10, 1, 0, {}, 0},
        {"range clamped", "8 A 20 SALTO 1", 1, 10, 1, 10, {8, 9, 10}, 0},
        {"range start clamped", "-5 A 3", 1, 10, 1, 10, {1, 2, 3}, 0},
        {"from field 3", "PILAS = 3 1 2", 3, 10, 1, 10, {1, 2, 3}, 0},
        {"full", "9 1 A 5", 1, 3, 1, 10, {9, 1, 2}, 6},  // unsorted: the expansion stopped
        {"T full", "T", 1, 3, 1, 10, {1, 2, 3}, 6},
        {"capacity 0", "1", 1, 0, 1, 10, {}, 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        limpia();
        prueba::decodifica(c.linea);
        std::vector<std::int32_t> lista(static_cast<std::size_t>(c.capacidad), -99);
        int cuenta = -1, error = -1;
        input::DECLISTA(c.primero, lista, cuenta, c.bajo, c.alto, "NO", error);
        lista.resize(static_cast<std::size_t>(std::max(cuenta, 0)));
        EXPECT_EQ(lista, c.esperada);
        EXPECT_EQ(error, c.error);
    }
    limpia();
    prueba::decodifica("0 20");
    std::vector<std::int32_t> lista(2);
    int cuenta = 0, error = 0;
    input::DECLISTA(1, lista, cuenta, 1, 10, "NO", error);
    EXPECT_EQ(lector_lineas.IVALCAM(1), 1);  // the clamped value replaces the field's integer
    EXPECT_EQ(lector_lineas.IVALCAM(2), 10);
}

// --- Named lists ---

TEST_F(Listas, DefinedRecalledAndRedefined) {
    prueba::decodifica("LISTAPIL {1 A 9}");
    EXPECT_EQ(lector_lineas.LINLIST, 1);
    EXPECT_EQ(lector_lineas.LINLEC.recortado(), "LISTAPIL {1 A 9}");
    ASSERT_EQ(tabla_listas.NLISTAS, 1);
    EXPECT_EQ(tabla_listas.NOMLIS(1), "LISTAPIL");
    EXPECT_EQ(tabla_listas.LONLIS(1), 9);
    int hallada = 0, indice = 0, longitud = 0;
    input::BUSLIS("LISTAPIL", hallada, indice, longitud);
    EXPECT_EQ(hallada, 1);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(longitud, 9);
    input::BUSLIS("listapil", hallada, indice, longitud);
    EXPECT_EQ(hallada, 0);
    EXPECT_EQ(indice, 0);
    EXPECT_EQ(longitud, 0);

    // a shared array of 32-bit integers, n x 1 x 1, found under any owner prefix
    ASSERT_EQ(store::PONPREF("OTRO", "DUEN"), 0);
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    ASSERT_EQ(store::TAMANO("LISTAPIL", nf, nc, np, tipo, palabras), 0);
    EXPECT_EQ(tipo, "E");
    EXPECT_EQ(nf * nc * np, 9);
    EXPECT_EQ(input::RECLIS("LISTAPIL", lector_lineas.LISLEC.v, lector_lineas.NLISLEC), 0);
    EXPECT_EQ(lisec(), secuencia(1, 9));

    // a word naming the list is of kind LIST
    lector_lineas.LINLIST = 0;
    prueba::decodifica("1 LISTAPIL listapil");
    EXPECT_EQ(lector_lineas.TIPCAM(2), "LIST");
    EXPECT_EQ(lector_lineas.TIPCAM(3), "ALFA");
    EXPECT_EQ(lector_lineas.LINLIST, 0);

    // a redefinition replaces numbers and length in the same entry
    prueba::decodifica("LISTAPIL {4 2}");
    EXPECT_EQ(tabla_listas.NLISTAS, 1);
    EXPECT_EQ(tabla_listas.LONLIS(1), 2);
    EXPECT_EQ(input::RECLIS("LISTAPIL", lector_lineas.LISLEC.v, lector_lineas.NLISLEC), 0);
    EXPECT_EQ(lisec(), (std::vector<std::int32_t>{2, 4}));

    // a data line beginning with the list's name redefines it from its own fields 3 on
    prueba::decodifica("LISTAPIL 7 9 8");
    EXPECT_EQ(input::RECLIS("LISTAPIL", lector_lineas.LISLEC.v, lector_lineas.NLISLEC), 0);
    EXPECT_EQ(lisec(), (std::vector<std::int32_t>{8, 9}));

    // without braces the items are fields 3 on
    prueba::decodifica("LISTB = 3 1 T");
    EXPECT_EQ(input::RECLIS("LISTB", lector_lineas.LISLEC.v, lector_lineas.NLISLEC), 0);
    EXPECT_EQ(lisec(), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(store::estado_general.IESTADO, 1);  // the T of field 5 is an invalid item (code 5)
    EXPECT_EQ(tabla_listas.NLISTAS, 2);
}

TEST_F(Listas, NamedListHoldsAtMost5000Numbers) {
    prueba::decodifica("LISTGRAN {1 A 6000}");
    ASSERT_EQ(tabla_listas.NLISTAS, 1);
    EXPECT_EQ(tabla_listas.LONLIS(1), input::kMaxElementosLista);
    EXPECT_EQ(store::estado_general.IESTADO, 1);  // the warning code 6 through the decoder
    EXPECT_TRUE(prueba::muestra(avs(), "  Solo caben   5000numeros"));
    EXPECT_EQ(input::RECLIS("LISTGRAN", lector_lineas.LISLEC.v, lector_lineas.NLISLEC), 0);
    EXPECT_EQ(lisec(), secuencia(1, input::kMaxElementosLista));
}

TEST_F(Listas, ContinuedDefinitionIsConsumedByTheReader) {
    abre({"LISTAPO {1 A 3 &}", "  7 9", "LISTA2 = 8 &", "4", "DATO 1"});
    ASSERT_EQ(input::LEELIN(), 0);
    EXPECT_EQ(lector_lineas.LINLEC.recortado(), "DATO 1");
    EXPECT_EQ(input::RECLIS("LISTAPO", lector_lineas.LISLEC.v, lector_lineas.NLISLEC), 0);
    EXPECT_EQ(lisec(), (std::vector<std::int32_t>{1, 2, 3, 7, 9}));
    EXPECT_EQ(input::RECLIS("LISTA2", lector_lineas.LISLEC.v, lector_lineas.NLISLEC), 0);
    EXPECT_EQ(lisec(), (std::vector<std::int32_t>{4, 8}));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

TEST_F(Listas, EmptyDefinitions) {
    struct Caso {
        const char* id;
        const char* linea;
        std::vector<std::string> despues;
    };
    const Caso casos[] = {{"invalid items", "LISTC {x 1.5}", {}}, {"end of file", "LISTC {}", {}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        limpia();
        abre(c.despues);
        const std::int32_t entradas = store::ctrlmd.N;
        prueba::decodifica(c.linea);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(tabla_listas.NLISTAS, 0);
        EXPECT_EQ(store::ctrlmd.N, entradas);  // no array
    }
    // an empty redefinition deletes the array; the name stays a list, of length 0
    limpia();
    prueba::decodifica("LISTC {1 2}");
    const std::int32_t L = store::ctrlmd.L;
    EXPECT_GT(L, 0);
    prueba::decodifica("LISTC {x}");
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_EQ(store::ctrlmd.L, 0);
    ASSERT_EQ(tabla_listas.NLISTAS, 1);
    EXPECT_EQ(tabla_listas.LONLIS(1), 0);
    store::estado_general.IESTADO = 0;
    lector_lineas.NLISLEC = 7;
    EXPECT_EQ(input::RECLIS("LISTC", lector_lineas.LISLEC.v, lector_lineas.NLISLEC), 1);
    EXPECT_EQ(lector_lineas.NLISLEC, 7);
    EXPECT_TRUE(prueba::muestra(avs(), std::string(msj::kNoExiste) + "LISTC"));
    EXPECT_TRUE(prueba::muestra(avs(), msj::kErrorRecuperacion));
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

TEST_F(Listas, RefusedNames) {
    // store arrays of the model, under the model's prefix and under another one
    ASSERT_EQ(store::PONPREF("MODE", "LO01"), 0);
    ASSERT_EQ(store::crea<double>("LISTCOOR", 3, 2), 0);
    ASSERT_EQ(store::crea<std::int32_t>("LISTIGRU", 4), 0);
    ASSERT_EQ(store::PONPREF("LECT", "OR01"), 0);
    ASSERT_EQ(store::crea<std::int32_t>("LISTMIA", 4), 0);
    const std::int32_t N = store::ctrlmd.N, L = store::ctrlmd.L;
    struct Caso {
        const char* id;
        const char* linea;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"other type", "LISTCOOR {1 2}", std::string(msj::kNombreOcupado) + "LISTCOOR"},
        {"other owner", "LISTIGRU {1 2}", std::string(msj::kNombreOcupado) + "LISTIGRU"},
        {"own, not shared", "LISTMIA {1 2}", std::string(msj::kNombreOcupado) + "LISTMIA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        store::estado_general.IESTADO = 0;
        prueba::decodifica(c.linea);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(prueba::muestra(avs(), c.mensaje));
        EXPECT_EQ(tabla_listas.NLISTAS, 0);
        EXPECT_EQ(store::ctrlmd.N, N);
        EXPECT_EQ(store::ctrlmd.L, L);
    }
    // the model's array is untouched
    ASSERT_EQ(store::PONPREF("MODE", "LO01"), 0);
    EXPECT_EQ(store::vista<double>("LISTCOOR").size(), 6U);
    // a name the store refuses
    int error = -1;
    prueba::decodifica("TODOS = {1}");
    input::MLISTA("SI", error);
    EXPECT_EQ(error, 7);
    EXPECT_TRUE(prueba::muestra(avs(), std::string(msj::kNombreNoValido) + "TODOS"));
}

TEST_F(Listas, HundredAndFirstName) {
    for (int i = 1; i <= input::kMaxListas; ++i)
        prueba::decodifica("LIST" + std::to_string(1000 + i) + " {" + std::to_string(i) + "}");
    ASSERT_EQ(tabla_listas.NLISTAS, input::kMaxListas);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const std::int32_t N = store::ctrlmd.N;
    prueba::decodifica("LISTOTRA {1 2}");
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::muestra(avs(), msj::kExcesoListas));
    EXPECT_EQ(tabla_listas.NLISTAS, input::kMaxListas);
    EXPECT_EQ(store::ctrlmd.N, N);
    // a name already listed is still redefined
    store::estado_general.IESTADO = 0;
    prueba::decodifica("LIST1050 {7 A 9}");
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(tabla_listas.LONLIS(50), 3);
    // and INILIS empties the table
    input::INILIS();
    EXPECT_EQ(tabla_listas.NLISTAS, 0);
    int hallada = 1, indice = 1, longitud = 1;
    input::BUSLIS("LIST1001", hallada, indice, longitud);
    EXPECT_EQ(hallada, 0);
}

TEST_F(Listas, MLISTA_B) {
    prueba::decodifica("PARES 0 2 4 20");
    int error = -1;
    input::MLISTA_B(2, "PARES", 1, 10, "NO", error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(tabla_listas.NLISTAS, 0);  // not listed
    EXPECT_EQ(input::RECLIS("PARES", lector_lineas.LISLEC.v, lector_lineas.NLISLEC), 0);
    EXPECT_EQ(lisec(), (std::vector<std::int32_t>{1, 2, 4, 10}));
    // braces: their contents from field 1, whatever `primero` says
    prueba::decodifica("X Y {3 A 5}");
    input::MLISTA_B(9, "PARES", 1, 10, "NO", error);
    EXPECT_EQ(input::RECLIS("PARES", lector_lineas.LISLEC.v, lector_lineas.NLISLEC), 0);
    EXPECT_EQ(lisec(), (std::vector<std::int32_t>{3, 4, 5}));
    EXPECT_EQ(lector_lineas.LINLEC.recortado(), "X Y {3 A 5}");
    // a list line may not take over an unlisted list
    prueba::decodifica("PARES = {1}");
    input::MLISTA("NO", error);
    EXPECT_EQ(error, 7);
    EXPECT_TRUE(prueba::muestra(avs(), std::string(msj::kNombreOcupado) + "PARES"));
    // nor may MLISTA_B take another array's name
    ASSERT_EQ(store::crea<float>("ALTURAS", 5), 0);
    prueba::decodifica("1 2");
    input::MLISTA_B(1, "ALTURAS", 1, 10, "NO", error);
    EXPECT_EQ(error, 7);
    EXPECT_EQ(store::vista<float>("ALTURAS").size(), 5U);
}

TEST_F(Listas, RECLISFailures) {
    prueba::decodifica("LISTAPIL {1 A 9}");
    ASSERT_EQ(store::crea<double>("VECR", 2), 0);
    ASSERT_EQ(store::crea<std::int32_t>("MAT", 3, 2), 0);
    struct Caso {
        const char* id;
        const char* nombre;
        int capacidad;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"missing", "NADA", 10, std::string(msj::kNoExiste) + "NADA"},
        {"too small", "LISTAPIL", 8, std::string(msj::kTamanoInsuficiente) + "LISTAPIL"},
        {"not integers", "VECR", 10, std::string(msj::kNoEsDeEnteros) + "VECR"},
        {"full size counts", "MAT", 4, std::string(msj::kTamanoInsuficiente) + "MAT"},  // 3 rows, 6 elements
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        store::estado_general.IESTADO = 0;
        std::vector<std::int32_t> lista(static_cast<std::size_t>(c.capacidad), -99);
        int cuenta = -1;
        EXPECT_EQ(input::RECLIS(c.nombre, lista, cuenta), 1);
        EXPECT_EQ(cuenta, -1);
        EXPECT_TRUE(std::ranges::all_of(lista, [](std::int32_t v) { return v == -99; }));
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(prueba::muestra(avs(), c.mensaje));
    }
    EXPECT_TRUE(prueba::muestra(avs(), msj::kErrorRecuperacion));
    std::vector<std::int32_t> justa(9);
    int cuenta = 0;
    EXPECT_EQ(input::RECLIS("LISTAPIL", justa, cuenta), 0);
    EXPECT_EQ(justa, secuencia(1, 9));
    EXPECT_EQ(cuenta, 9);
}

TEST_F(Listas, ModelResetEmptiesListsAndReaderState) {
    prueba::decodifica("LISTAPIL {1}");
    input::estado_lector.LECACT = 0;
    input::estado_lector.nniveles_if = 2;
    input::reinicia_lenguaje_modelo();
    EXPECT_EQ(tabla_listas.NLISTAS, 0);
    EXPECT_EQ(input::estado_lector.LECACT, 1);
    EXPECT_EQ(input::estado_lector.nniveles_if, 0);
}

// --- A model file read end to end ---

TEST_F(Listas, ModelFileWithParametersAndLists) {
    const std::string ruta = std::string(PONTREK_FIXTURES) + "/input/listas/modelo_listas.ptk";
    ASSERT_EQ(input::ABRARE(ruta, "F", store::ficheros.IUENT), 0);
    store::ficheros.NFENT = ruta;

    input::LecParamsG("INIP");
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(lector_lineas.ASIGACT, 1);
    EXPECT_EQ(lector_lineas.LINLEC.recortado(), "*NUDOS");
    const auto& p = input::params_lenguaje;
    ASSERT_EQ(p.NPARG, 3);
    EXPECT_EQ(p.NOMPARG(1), "LUZ");
    EXPECT_EQ(p.TIPPARG(1), "REAL");
    EXPECT_EQ(p.VALPARG(1), 10.0);  // LUZ = 10 changed the value, kept the kind
    EXPECT_EQ(p.NOMPARG(2), "N");
    EXPECT_EQ(p.TIPPARG(2), "ENTE");
    EXPECT_EQ(p.VALPARG(2), 4.0);
    EXPECT_EQ(p.NOMPARG(3), "H");
    EXPECT_EQ(p.TIPPARG(3), "REAL");
    EXPECT_EQ(p.VALPARG(3), 3.125);  // 12.5 / 4, computed before LUZ changed
    EXPECT_EQ(tabla_listas.NLISTAS, 2);

    // the data lines of the next section, with what each one's list is
    std::vector<std::string> lineas;
    std::vector<std::vector<std::int32_t>> listas;
    while (input::LEELIN() == 0) {
        lineas.emplace_back(lector_lineas.LINLEC.recortado());
        std::vector<std::int32_t> lista;
        for (int k = 1; k <= lector_lineas.NCAMPOS; ++k) {
            if (lector_lineas.TIPCAM(k) == "LIST") {
                EXPECT_EQ(
                    input::RECLIS(lector_lineas.TXT8CAM(k), lector_lineas.LISLEC.v, lector_lineas.NLISLEC),
                    0);
                lista = lisec();
            } else if (lector_lineas.TIPCAM(k) == "LISA") {
                int error = -1;
                input::LECLISTA(1, "SI", error);
                EXPECT_EQ(error, 0);
                lista = lisec();
            }
        }
        listas.push_back(lista);
    }
    const std::vector<std::string> esperadas = {
        "1 0 0", "PILAS 5.0", "VIGAS 2.5", "{N A 1 SALTO -1} 3.0", "PILAS 6.0", "APOYOS LISTAAPO", "*FIN"};
    const std::vector<std::vector<std::int32_t>> listas_esperadas = {
        {}, {2, 4}, {1, 3, 5, 7}, {1, 2, 3, 4}, {6, 7, 8}, {1, 2, 3, 7, 9}, {}};
    EXPECT_EQ(lineas, esperadas);
    EXPECT_EQ(listas, listas_esperadas);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_FALSE(prueba::contiene(avs(), "ERROR"));
    EXPECT_FALSE(prueba::contiene(avs(), "ATENCION"));
}

}  // namespace
