// Tests of platform/fileio/lista.cpp: list-directed reads (values over several records, repeats, nulls,
// quoted texts, "/" ending, end of file, bad values) and namelist groups (search among other records,
// indexed items, names in any case, comments, every error status with the item named, the group not
// found), and the namelist echo read back into fresh storage.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/support/soporte.h"

namespace {

using fileio::Clave;
using fileio::Destino;

constexpr int kUnidad = 31;

// Each test writes its input to a file and reads it through one unit, so what a read leaves behind
// (its position, the rest of a record) can be checked by the next read.
class Lista : public prueba::PruebaConArchivos {
  protected:
    // A fatal assertion here returns only from this helper. The calling test goes on, and its own
    // status checks then report the unit that did not open.
    void abre_con(std::string_view bytes) {
        prueba::escribe_archivo(ruta_, bytes);
        ASSERT_EQ(fileio::abre(kUnidad, ruta_, fileio::Forma::formateado, fileio::Estado::old), 0);
    }
    std::string ruta_ = carpeta_.archivo("datos.txt");
};

TEST_F(Lista, ValoresRepeticionesNulosYTextos) {
    // Record 1 gives 3 to n, the repeat 2*1.5 to both elements of x, the text with its doubled
    // quote read as one, and .TRUE. to l. Nothing is left for v, so the read goes on to record 2:
    // 7, a null, then four nines, six elements in all. The third record must stay unread.
    abre_con(
        "3, 2*1.5 , 'it''s', .TRUE.\n"
        "7 ,, 4*9\n"
        "next record\n");
    std::int32_t n = 0;
    std::array<double, 2> x{};
    std::array<char, 6> t{};
    std::array<std::int32_t, 1> l{};
    std::array<std::int32_t, 6> v{-1, -1, -1, -1, -1, -1};
    // Values are handed out in the order of this list, and a scalar takes part as a span of one
    // element. The second argument of Textos is the length of one text, so t is a single text of 6
    // characters, padded with blanks.
    const std::array<Destino, 5> d = {fileio::Enteros{std::span(&n, 1)}, fileio::Reales{x},
                                      fileio::Textos{t, 6}, fileio::Logicos{l}, fileio::Enteros{v}};
    ASSERT_EQ(fileio::lee_lista(kUnidad, d), 0);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(x, (std::array<double, 2>{1.5, 1.5}));
    EXPECT_EQ(std::string(t.data(), 6), "it's  ");
    EXPECT_EQ(l[0], 1);
    EXPECT_EQ(v, (std::array<std::int32_t, 6>{7, -1, 9, 9, 9, 9}));  // the null kept -1
    // The rest of the last record read was skipped: the next read starts with the next record.
    std::string linea;
    ASSERT_EQ(fileio::lee_linea(kUnidad, linea), 0);
    EXPECT_EQ(linea, "next record");
}

TEST_F(Lista, BarraFinDeFicheroYValorMalo) {
    struct Caso {
        const char* id;
        const char* archivo;
        int estado;
        std::array<std::int32_t, 3> esperado;
        std::int64_t leidos;  // the element a bad value was meant for, or how far "/" or the end got
    };
    // A null counts as an element passed: in "2* 5" the repeat without a value skips two elements,
    // 5 goes to the third and the count is 3. Values stored before an error or the end of the file
    // stay, and elements after it keep -1.
    const Caso casos[] = {
        {"todos", "1 2 3 4\n", 0, {1, 2, 3}, 3},
        {"barra", "1 2 / 3\n", 0, {1, 2, -1}, 2},
        {"nulos r*", "2* 5\n", 0, {-1, -1, 5}, 3},
        {"coma inicial", ", 4 5\n", 0, {-1, 4, 5}, 3},
        {"fin", "1\n2\n", fileio::kFinFichero, {1, 2, -1}, 2},
        {"vacio", "", fileio::kFinFichero, {-1, -1, -1}, 0},
        {"texto en entero", "1 'a' 3\n", fileio::kErrSintaxis, {1, -1, -1}, 1},
        {"real en entero", "1 2.5 3\n", fileio::kErrSintaxis, {1, -1, -1}, 1},
        {"entero escrito con punto", "1 2 3.0\n", fileio::kErrSintaxis, {1, 2, -1}, 2},
        {"repeticion 0", "0*1 2 3\n", fileio::kErrSintaxis, {-1, -1, -1}, 0},
        {"texto sin cierre", "1 'ab\n", fileio::kErrSintaxis, {1, -1, -1}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Every case uses the same unit and the same path, so the previous case's file is closed
        // before it is rewritten and opened again.
        fileio::cierra_todo();
        abre_con(c.archivo);
        std::array<std::int32_t, 3> v{-1, -1, -1};
        const std::array<Destino, 1> d = {fileio::Enteros{v}};
        // Starts at a value no case expects, so the cases that expect 0 show that the read sets
        // the count itself.
        std::int64_t leidos = -1;
        EXPECT_EQ(fileio::lee_lista(kUnidad, d, leidos), c.estado);
        EXPECT_EQ(v, c.esperado);
        EXPECT_EQ(leidos, c.leidos);
    }
}

// The storage of a small group.
struct Grupo {
    std::int32_t npop = 0;
    std::array<double, 4> pmin{};
    std::array<std::int32_t, 4> flags{1, 1, 1, 1};
    std::array<char, 8> tipos{};  // two texts of 4
    std::int32_t activo = 0;
    // The keys refer to this object's own members: a group read through them writes here, so the
    // object must outlive them, and a copy of it needs keys of its own.
    std::array<Clave, 5> claves() {
        return {{{"NPOP", fileio::Enteros{std::span(&npop, 1)}},
                 {"PMIN", fileio::Reales{pmin}},
                 {"FLAGS", fileio::Enteros{flags}},
                 {"TIPOS", fileio::Textos{tipos, 4}},
                 {"ACTIVO", fileio::Logicos{std::span(&activo, 1)}}}};
    }
};

TEST_F(Lista, GrupoEntreOtrosRegistros) {
    // The search passes over &OTRO and the plain text and matches "&grupo" in any case. pmin(3)
    // starts at the third element, so its two values fill elements 3 and 4. What follows "!" is
    // dropped, so npop stays 40 and not 7. flags gets 0, a null and 0, with its fourth element not
    // mentioned. The "/" ends the group before the later &GRUPO, which would set npop to 1.
    abre_con(
        "&OTRO npop = 99 /\n"
        " texto cualquiera\n"
        "  &grupo  Npop= 40, pmin(3) = 0.5 1e-3 ! un comentario, npop = 7\n"
        "  flags = 0, , 0\n"
        "  TIPOS(2)='RepB' activo=.true.\n"
        "/\n"
        "&GRUPO npop = 1 /\n");
    Grupo g;
    g.pmin = {-1, -1, -1, -1};
    const auto claves = g.claves();
    // Filled beforehand so that the check after the read shows that success empties it.
    std::string dato = "x";
    ASSERT_EQ(fileio::lee_grupo(kUnidad, "GRUPO", claves, dato), 0);
    EXPECT_EQ(dato, "");
    EXPECT_EQ(g.npop, 40);
    EXPECT_EQ(g.pmin, (std::array<double, 4>{-1, -1, 0.5, 1e-3}));
    EXPECT_EQ(g.flags, (std::array<std::int32_t, 4>{0, 1, 0, 1}));
    // The explicit length 8 is needed because the literal begins with NULs. The first text was not
    // named in the group and keeps them.
    EXPECT_EQ(std::string(g.tipos.data(), 8), std::string("\0\0\0\0RepB", 8));
    EXPECT_EQ(g.activo, 1);
}

TEST_F(Lista, ErroresDelGrupo) {
    struct Caso {
        const char* id;
        const char* archivo;
        int estado;
        const char* dato;
        std::int32_t npop;  // what npop holds afterwards: items before the error keep their values
    };
    // Subscripts count from 1, and the item is reported as the file spells it, with its subscript
    // if it has one. pmin(3) has room for two values, so the third of "1 2 3" is an index error.
    // Without the closing "/" the end of the file is reported although npop already holds 3.
    // &GRUPOS must not match, since the whole name is compared.
    const Caso casos[] = {
        {"nombre desconocido", "&GRUPO npop=3 npops=4 /\n", fileio::kErrNombre, "npops", 3},
        {"indice fuera", "&GRUPO npop=3, pmin(70) = 1 /\n", fileio::kErrIndice, "pmin(70)", 3},
        {"indice 0", "&GRUPO pmin(0) = 1 /\n", fileio::kErrIndice, "pmin(0)", 0},
        {"repeticion fuera", "&GRUPO flags = 80*1 /\n", fileio::kErrIndice, "flags", 0},
        {"valores de mas", "&GRUPO pmin(3) = 1 2 3 /\n", fileio::kErrIndice, "pmin(3)", 0},
        {"tipo", "&GRUPO npop = 'a' /\n", fileio::kErrSintaxis, "npop", 0},
        {"sin igual", "&GRUPO npop 3 /\n", fileio::kErrSintaxis, "npop", 0},
        {"sin fin", "&GRUPO npop = 3\n", fileio::kFinFichero, "npop", 3},
        {"sin grupo", "&OTRO npop = 3 /\n", fileio::kFinFichero, "", 0},
        {"prefijo del nombre", "&GRUPOS npop = 3 /\n", fileio::kFinFichero, "", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        fileio::cierra_todo();
        abre_con(c.archivo);
        Grupo g;
        const auto claves = g.claves();
        std::string dato;
        // Asked for in lower case while the files write &GRUPO, so the case of the caller's name
        // does not matter either.
        EXPECT_EQ(fileio::lee_grupo(kUnidad, "grupo", claves, dato), c.estado);
        EXPECT_EQ(dato, c.dato);
        EXPECT_EQ(g.npop, c.npop);
        EXPECT_EQ(g.flags, (std::array<std::int32_t, 4>{1, 1, 1, 1}));  // nothing written past a key
    }
}

TEST_F(Lista, EcoReleido) {
    Grupo g;
    g.npop = -12;
    // Equal neighbours are written as one repeat, here 2*0.1, and the three leading ones of flags
    // as 3*1.
    g.pmin = {0.1, 0.1, 1e20, 2.0};
    g.flags = {1, 1, 1, 0};
    // Copies exactly 8 characters without a terminator: "it's" and a text of four blanks. The echo
    // drops trailing blanks, so the second is written as ''.
    std::copy_n("it's    ", 8, g.tipos.begin());
    g.activo = 1;
    auto claves = g.claves();
    ASSERT_EQ(fileio::abre(kUnidad, ruta_, fileio::Forma::formateado, fileio::Estado::unknown), 0);
    ASSERT_EQ(fileio::escribe_grupo(kUnidad, "GRUPO", claves), 0);
    // Closed so that the unit can be opened again, this time as an existing file read from its
    // start.
    ASSERT_EQ(fileio::cierra(kUnidad), 0);
    EXPECT_EQ(prueba::lee_lineas(ruta_),
              (std::vector<std::string>{"&GRUPO", " NPOP = -12,", " PMIN = 2*0.1, 1.0E+20, 2.0,",
                                        " FLAGS = 3*1, 0,", " TIPOS = 'it''s', '',", " ACTIVO = T,", " /"}));
    ASSERT_EQ(fileio::abre(kUnidad, ruta_, fileio::Forma::formateado, fileio::Estado::old), 0);
    Grupo h;
    const auto otras = h.claves();
    std::string dato;
    ASSERT_EQ(fileio::lee_grupo(kUnidad, "GRUPO", otras, dato), 0);
    EXPECT_EQ(h.npop, g.npop);
    EXPECT_EQ(h.pmin, g.pmin);
    EXPECT_EQ(h.flags, g.flags);
    // The storage of h began as NULs, so equality also shows that '' is read back as four blanks
    // and not skipped like a null.
    EXPECT_EQ(h.tipos, g.tipos);
    EXPECT_EQ(h.activo, 1);
}

}  // namespace
