// Tests of platform/fileio/formatted.cpp: formatted records (write, read with cut and pad, end of
// file, line ends, UTF-8 and Windows-1252 lines, position shared by readers of two lengths, rewind
// and backspace on text files) and list-directed output records.
// Literals are Windows-1252 (the sources are compiled with -fexec-charset=CP1252); UTF-8 bytes
// are written as hexadecimal escapes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/support/soporte.h"

namespace {

using fileio::Estado;
using fileio::Forma;
using fileio::kFinFichero;

using namespace std::string_view_literals;

constexpr int kUnidad = 31;

class Formateado : public prueba::PruebaConArchivos {
  protected:
    // Writes the bytes to a file and opens it formatted on kUnidad.
    void abre_con(std::string_view bytes) {
        prueba::escribe_archivo(ruta_, bytes);
        ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::formateado, Estado::old), 0);
    }
    // The next record read into n characters.
    std::string lee(std::size_t n, int estado_esperado = 0) {
        std::string texto(n, '?');
        EXPECT_EQ(fileio::lee_registro(kUnidad, texto), estado_esperado);
        return texto;
    }
    std::string ruta_ = carpeta_.archivo("datos.txt");
};

TEST_F(Formateado, EscribeYReleeEnUtf8) {
    ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::formateado, Estado::unknown), 0);
    const std::string larga(200, 'x');
    ASSERT_EQ(fileio::escribe_registro(kUnidad, "DISEÑO € 1,5"), 0);
    ASSERT_EQ(fileio::escribe_registro(kUnidad, ""), 0);
    ASSERT_EQ(fileio::escribe_registro(kUnidad, larga), 0);
    // Flushed at once: another reader sees every record before any close or flush.
    EXPECT_EQ(prueba::lee_bytes(ruta_), "DISE\xC3\x91O \xE2\x82\xAC 1,5\n\n" + larga + "\n");
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    std::string linea;
    ASSERT_EQ(fileio::lee_linea(kUnidad, linea), 0);
    EXPECT_EQ(linea, "DISEÑO € 1,5");
    ASSERT_EQ(fileio::lee_linea(kUnidad, linea), 0);
    EXPECT_EQ(linea, "");
    ASSERT_EQ(fileio::lee_linea(kUnidad, linea), 0);
    EXPECT_EQ(linea, larga);
    EXPECT_EQ(fileio::lee_linea(kUnidad, linea), kFinFichero);
}

TEST_F(Formateado, CortaRellenaYFinDeFichero) {
    const std::string cien(100, 'a');
    abre_con("ABC\n" + cien + "\n");
    EXPECT_EQ(lee(80), "ABC" + std::string(77, ' '));
    EXPECT_EQ(lee(80), std::string(80, 'a'));
    EXPECT_EQ(lee(80, kFinFichero), std::string(80, ' '));
    EXPECT_EQ(lee(150, kFinFichero), std::string(150, ' '));  // end of file again
}

// A line longer than a record may be (a file without line ends, a device): its first mebibyte is kept,
// the rest read past, and the next line is read whole; the memory never holds the rest.
TEST_F(Formateado, UnaLineaEnormeSeCortaAUnMebibyte) {
    abre_con(std::string(3 << 20, 'x') + "\nfin\n");
    std::string linea;
    ASSERT_EQ(fileio::lee_linea(kUnidad, linea), 0);
    EXPECT_EQ(linea.size(), std::size_t{1} << 20);
    EXPECT_EQ(linea.find_first_not_of('x'), std::string::npos);
    ASSERT_EQ(fileio::lee_linea(kUnidad, linea), 0);
    EXPECT_EQ(linea, "fin");
    EXPECT_EQ(fileio::lee_linea(kUnidad, linea), kFinFichero);
}

// Line ends and bytes kept: LF, CR LF and a lone CR end a line, tabs and NULs kept, a last line
// without line end is a record; a backspace goes back over a line that a lone CR ended.
TEST_F(Formateado, FinesDeLinea) {
    abre_con("uno\r\ndos\tx\r\n\r\ntr\rs\0z\n\ncuatro"sv);
    const std::vector<std::string> esperadas = {"uno", "dos\tx", "", "tr", "s" + std::string(1, '\0') + "z",
                                                "",    "cuatro"};
    std::string linea;
    for (const auto& e : esperadas) {
        ASSERT_EQ(fileio::lee_linea(kUnidad, linea), 0);
        EXPECT_EQ(linea, e);
        EXPECT_EQ(fileio::registro_leido(kUnidad), &e - esperadas.data() + 1);  // the line's number
    }
    EXPECT_EQ(fileio::lee_linea(kUnidad, linea), kFinFichero);
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(fileio::lee_linea(kUnidad, linea), 0);
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);  // back over "tr", which a lone CR ended
    EXPECT_EQ(fileio::registro_leido(kUnidad), 3);
    ASSERT_EQ(fileio::lee_linea(kUnidad, linea), 0);
    EXPECT_EQ(linea, "tr");
    EXPECT_EQ(fileio::registro_leido(kUnidad), 4);
}

// A line that is valid UTF-8 is converted; one that is not is taken as Windows-1252; a UTF-8 line
// with a character Windows-1252 cannot hold is kept as bytes. Decoding comes before the cut.
TEST_F(Formateado, DecodificaAntesDeCortar) {
    std::string enes_utf8;
    for (int i = 0; i < 80; ++i) enes_utf8 += "\xC3\x91";
    abre_con(
        "*PARAMETROS DE DISE\xC3\x91O\n"  // UTF-8
        "*PARAMETROS DE DISE\xD1O\n"      // Windows-1252
        "Omega \xCE\xA9\n" +              // U+03A9: not in Windows-1252
        enes_utf8 +
        "\n"
        "\xE2\x80\x9C"
        "cita"
        "\xE2\x80\x9D"
        " \xC5\xA0\n");  // U+201C, U+201D, U+0160
    EXPECT_EQ(lee(24), "*PARAMETROS DE DISEÑO   ");
    EXPECT_EQ(lee(24), "*PARAMETROS DE DISEÑO   ");
    EXPECT_EQ(lee(9), "Omega \xCE\xA9 ");
    EXPECT_EQ(lee(80), std::string(80, '\xD1'));
    EXPECT_EQ(lee(8),
              "\x93"
              "cita"
              "\x94"
              " \x8A");
}

// The 150-character reader and the 80-character reader share one position; rewind and backspace
// with both.
TEST_F(Formateado, DosLectoresUnaPosicion) {
    std::string contenido;
    for (int i = 1; i <= 5; ++i) contenido += "linea " + std::to_string(i) + std::string(140, '.') + "\n";
    abre_con(contenido);
    const auto registro = [](int i, std::size_t n) {
        return ("linea " + std::to_string(i) + std::string(140, '.') + std::string(10, ' ')).substr(0, n);
    };
    EXPECT_EQ(lee(150), registro(1, 150));
    EXPECT_EQ(lee(80), registro(2, 80));
    EXPECT_EQ(lee(150), registro(3, 150));
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    EXPECT_EQ(lee(80), registro(3, 80));
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    EXPECT_EQ(lee(80), registro(1, 80));
    EXPECT_EQ(lee(150), registro(2, 150));
}

TEST_F(Formateado, Retrocede) {
    abre_con("r1\nr2\r\nr3");                  // CR LF in the middle, no line end at the end
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);  // at the start: nothing moves
    EXPECT_EQ(lee(2), "r1");
    EXPECT_EQ(lee(2), "r2");
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);  // twice in a row: two records back
    EXPECT_EQ(lee(2), "r1");
    EXPECT_EQ(lee(2), "r2");
    EXPECT_EQ(lee(2), "r3");
    EXPECT_EQ(lee(2, kFinFichero), "  ");
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);  // right after end of file: stays at the end
    EXPECT_EQ(lee(2, kFinFichero), "  ");
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);  // the second one goes before the last record
    EXPECT_EQ(lee(2), "r3");
    for (int i = 0; i < 5; ++i) ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    EXPECT_EQ(lee(2), "r1");
}

TEST_F(Formateado, RetrocedeSobreRegistrosLargos) {
    const std::string larga(10000, 'L');  // longer than the backward scan's block
    abre_con("a\n" + larga + "\n" + larga + "\nb\n");
    std::string linea;
    for (int i = 0; i < 4; ++i) ASSERT_EQ(fileio::lee_linea(kUnidad, linea), 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    ASSERT_EQ(fileio::lee_linea(kUnidad, linea), 0);
    EXPECT_EQ(linea, larga);
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    ASSERT_EQ(fileio::lee_linea(kUnidad, linea), 0);
    EXPECT_EQ(linea, "a");
}

// A write where the file does not end makes its record the last one.
TEST_F(Formateado, EscribirCortaElFichero) {
    abre_con("uno\ndos\ntres\n");
    EXPECT_EQ(lee(3), "uno");
    ASSERT_EQ(fileio::escribe_registro(kUnidad, "DOS"), 0);
    EXPECT_EQ(prueba::lee_bytes(ruta_), "uno\nDOS\n");
    EXPECT_EQ(lee(3, kFinFichero), "   ");
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    ASSERT_EQ(fileio::retrocede(kUnidad), 0);
    ASSERT_EQ(fileio::escribe_registro(kUnidad, "2"), 0);
    ASSERT_EQ(fileio::escribe_registro(kUnidad, "3"), 0);
    EXPECT_EQ(prueba::lee_bytes(ruta_), "uno\n2\n3\n");
    ASSERT_EQ(fileio::rebobina(kUnidad), 0);
    EXPECT_EQ(lee(3), "uno");
    EXPECT_EQ(lee(3), "2  ");
}

TEST_F(Formateado, UnknownSobreFicheroExistenteReemplaza) {
    prueba::escribe_archivo(ruta_, "viejo 1\nviejo 2\nviejo 3\n");
    ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::formateado, Estado::unknown), 0);
    ASSERT_EQ(fileio::escribe_registro(kUnidad, "nuevo"), 0);
    ASSERT_EQ(fileio::cierra(kUnidad), 0);
    EXPECT_EQ(prueba::lee_bytes(ruta_), "nuevo\n");
}

TEST_F(Formateado, EstadosDeError) {
    std::string linea;
    EXPECT_EQ(fileio::escribe_registro(kUnidad, "x"), fileio::kErrNoConectada);
    EXPECT_EQ(fileio::lee_linea(kUnidad, linea), fileio::kErrNoConectada);
    ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::sin_formato, Estado::unknown), 0);
    EXPECT_EQ(fileio::escribe_registro(kUnidad, "x"), fileio::kErrForma);
    EXPECT_EQ(fileio::lee_linea(kUnidad, linea), fileio::kErrForma);
    EXPECT_EQ(fileio::escribe_libre(kUnidad, {"x"}), fileio::kErrForma);
    // The console: unit 5 is only read, unit 6 only written.
    EXPECT_EQ(fileio::escribe_registro(fileio::kTeclado, "x"), fileio::kErrEscritura);
    EXPECT_EQ(fileio::lee_linea(fileio::kPantalla, linea), fileio::kErrLectura);
}

TEST_F(Formateado, FallosProvocados) {
    abre_con("uno\ndos\n");
    fileio::provoca_fallo(fileio::Fallo::lectura);
    EXPECT_EQ(lee(3, fileio::kErrLectura), "   ");
    EXPECT_EQ(lee(3), "uno");  // once only, and the failed read did not move the file
    fileio::provoca_fallo(fileio::Fallo::escritura);
    EXPECT_EQ(fileio::escribe_libre(kUnidad, {"x"}), fileio::kErrEscritura);
    EXPECT_EQ(prueba::lee_bytes(ruta_), "uno\ndos\n");
    EXPECT_EQ(fileio::escribe_registro(kUnidad, "DOS"), 0);
    EXPECT_EQ(prueba::lee_bytes(ruta_), "uno\nDOS\n");
}

TEST(texto_libre, Tabla) {
    struct Caso {
        const char* id;
        std::string obtenido;
        const char* esperado;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The record's blank, then for every number its own blank.
    const Caso casos[] = {
        {"vacio", fileio::texto_libre({}), " "},
        {"textos seguidos", fileio::texto_libre({"***ERROR", " En la gestión", "."}),
         " ***ERROR En la gestión."},
        {"mezcla", fileio::texto_libre({"Error en", 5, " con", 1.5}), " Error en 5 con 1.5"},
        {"enteros", fileio::texto_libre({-3, std::int64_t{12345678901}, 0}), "  -3 12345678901 0"},
        {"reales fijos", fileio::texto_libre({0.1, 1.0, -250.0, 0.0, 123456789.0, 1e-5}),
         "  0.1 1.0 -250.0 0.0 123456789.0 0.00001"},
        {"reales con exponente", fileio::texto_libre({1e20, 1.5e-7, 1e300, 9.999e-6, 1e16, -2.5e-100}),
         "  1.0E+20 1.5E-07 1.0E+300 9.999E-06 1.0E+16 -2.5E-100"},
        {"float mas corto", fileio::texto_libre({0.1f, 1.0f / 3.0f, 3e38f}), "  0.1 0.33333334 3.0E+38"},
        {"double mas corto", fileio::texto_libre({1.0 / 3.0}), "  0.3333333333333333"},
        {"logicos", fileio::texto_libre({true, false}), "  T F"},
        {"no finitos", fileio::texto_libre({nan, -std::numeric_limits<double>::infinity()}), "  NaN -Inf"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.obtenido, c.esperado);
    }
}

TEST_F(Formateado, EscribeLibre) {
    ASSERT_EQ(fileio::abre(kUnidad, ruta_, Forma::formateado, Estado::unknown), 0);
    ASSERT_EQ(fileio::escribe_libre(kUnidad, {"   Formato fuera de rango (", 3, 12, 80, ")"}), 0);
    ASSERT_EQ(fileio::escribe_libre(kUnidad, {"Atención"}), 0);
    EXPECT_EQ(prueba::lee_bytes(ruta_), "    Formato fuera de rango ( 3 12 80)\n Atenci\xC3\xB3n\n");
}

// Unit 5 reads the standard input as records (here a file put in its place).
TEST_F(Formateado, Teclado) {
    prueba::escribe_archivo(ruta_, "2 nudos\r\nDISE\xC3\x91O\n");
    ASSERT_NE(std::freopen(ruta_.c_str(), "rb", stdin), nullptr);
    std::string texto(8, '?');
    EXPECT_EQ(fileio::lee_registro(fileio::kTeclado, texto), 0);
    EXPECT_EQ(texto, "2 nudos ");
    EXPECT_EQ(fileio::lee_registro(fileio::kTeclado, texto), 0);
    EXPECT_EQ(texto, "DISEÑO  ");
    fileio::vacia_todo();
    EXPECT_EQ(fileio::lee_registro(fileio::kTeclado, texto), kFinFichero);
}

TEST(escribe_registro, Pantalla) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(fileio::escribe_registro(fileio::kPantalla, "Página"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "P\xC3\xA1gina\n");
}

}  // namespace
