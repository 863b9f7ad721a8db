// Report lines: integers and reals inserted into fields (forms, alignment, "*" fill, refused fields), the
// 12-character text of a real by magnitude band, and the listing page header with a fixed clock.
// Expected texts are composed by hand from the field layouts; the free-format records of the errors file
// follow the record layer's rule (a number is one blank and its shortest form).
#include "store/informes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/os/os.h"
#include "store/bloques.h"
#include "tests/support/soporte.h"

namespace {

using Lineas = std::vector<std::string>;

// An 80-character line of points, so that every changed column shows.
std::string linea_de_puntos() { return std::string(80, '.'); }

// The line with `texto` written from column c.
std::string con(std::string_view texto, int c) {
    // A field that ends within column 80 leaves the rest of the line as points, so comparing whole
    // lines also catches a write outside the field.
    std::string s = linea_de_puntos();
    // Columns count from 1 and string positions from 0: "  12" at column 77 replaces positions 76
    // to 79. The text must end by column 80, since a longer one would make the expected line grow.
    s.replace(static_cast<std::size_t>(c - 1), texto.size(), texto);
    return s;
}

// --- eslii ---

TEST(eslii, CamposEnLaLinea) {
    struct Caso {
        const char* id;
        std::int32_t valor;
        int columna, ancho;
        const char* alineacion;
        std::string esperada;
    };
    // A value that needs more characters than the width fills the field with asterisks, whatever
    // the alignment: -123 needs 4, so width 4 holds it and width 3 gives "***". The last column a
    // field may use is 80, as with column 77 and width 4 (77 + 4 - 1 = 80).
    const Caso casos[] = {
        {"cero a la derecha", 0, 5, 3, "D", con("  0", 5)},
        {"cero a la izquierda", 0, 5, 3, "I", con("0  ", 5)},
        {"negativo justo", -123, 1, 4, "D", con("-123", 1)},
        {"negativo que no cabe", -123, 5, 3, "D", con("***", 5)},
        {"positivo que no cabe", 1000, 5, 3, "I", con("***", 5)},
        {"ancho 0: nada cambia", 7, 5, 0, "D", linea_de_puntos()},
        {"hasta la columna 80", 12, 77, 4, "D", con("  12", 77)},
        {"alineacion no I: derecha", 5, 1, 2, "X", con(" 5", 1)},
        {"minimo de 32 bits", std::numeric_limits<std::int32_t>::min(), 10, 11, "D", con("-2147483648", 10)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        std::string linea = linea_de_puntos();
        // The result is 0 for the asterisk cases too: a number that does not fit is no error, only
        // a field outside the line is.
        EXPECT_EQ(store::eslii(c.valor, c.columna, c.ancho, linea, c.alineacion), 0);
        EXPECT_EQ(linea, c.esperada);
    }
}

TEST(eslii, CampoFueraDeLaLineaSeRechaza) {
    struct Caso {
        const char* id;
        int columna, ancho;
        std::string rango;
    };
    // Columns 78 to 81 would be needed for width 4 at column 78, one past the end. The record of
    // the refusal lists column, width and line length in that order.
    const Caso casos[] = {
        {"columna 78 ancho 4 en 80", 78, 4, "    Formato fuera de rango ( 78 4 80)"},
        {"columna 0", 0, 2, "    Formato fuera de rango ( 0 2 80)"},
        {"columna 81 ancho 0", 81, 1, "    Formato fuera de rango ( 81 1 80)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        std::string linea = linea_de_puntos();
        EXPECT_EQ(store::eslii(-7, c.columna, c.ancho, linea, "D"), 1);
        EXPECT_EQ(linea, linea_de_puntos());
        EXPECT_EQ(logs.err(), (Lineas{" ***ERROR Al insertar el numero entero -7", c.rango}));
        const Lineas avs = logs.avs();  // the SEGUIR message, shown 2 columns wider than its text
        EXPECT_EQ(avs, Lineas{" ***ERROR en eslii. Formato fuera de rango  "});
        // The message reaches the notices file, yet the count of notices stays at 0.
        EXPECT_EQ(store::estado_auxiliar.NAVISOS, 0);
    }
}

// --- eslir ---

TEST(eslir, FormasPorMagnitud) {
    struct Caso {
        const char* id;
        float valor;
        int ancho, decimales;
        const char* alineacion;
        std::string campo;  // columns 11 .. 10 + ancho
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With decimals the fixed form is tried first and cuts the digits: 2.718 gives 2.71. The float
    // nearest 0.29 lies just below it and must still give .29. When the fixed form is too wide, or
    // would show only zeros, the exponent form follows, its digits limited to the width less 6:
    // 123456 in 8 columns asks for 3 decimals and gets 2, " .12E+06". If that does not fit either,
    // asterisks fill the field. Above a million the last digit is rounded: the float holds
    // 1234567.75 and the text ends in .8.
    const Caso casos[] = {
        {"3.14159 d2", 3.14159f, 8, 2, "D", "    3.14"},
        {"3.14159 d2 izquierda", 3.14159f, 8, 2, "I", "3.14    "},
        {"2.718 d2 trunca", 2.718f, 8, 2, "D", "    2.71"},
        {"0.29 d2 conserva el 9", 0.29f, 4, 2, "D", " .29"},
        {"0.25 sin cero delante", 0.25f, 8, 2, "D", "     .25"},
        {"-0.25", -0.25f, 8, 2, "D", "    -.25"},
        {"cero con decimales", 0.0f, 4, 2, "D", " .00"},
        {"123456 w8 d3: exponente d 2", 123456.0f, 8, 3, "D", " .12E+06"},
        {"0.0001 d3: exponente d 2", 0.0001f, 8, 3, "D", " .10E-03"},
        {"-12345.6 exponente negativo", -12345.6f, 8, 2, "D", "-.12E+05"},
        {"1e-8 d7: exponente d 3", 1.0e-8f, 9, 7, "I", ".100E-07 "},
        {"99.99 w5 d2 cabe fijo", 99.99f, 5, 2, "D", "99.99"},
        {"-9.5 w5 d2", -9.5f, 5, 2, "D", "-9.50"},
        {"-99.99 w5 d2: exponente que no cabe", -99.99f, 5, 2, "D", "*****"},
        {"123.456 w5 d2: exponente que no cabe", 123.456f, 5, 2, "D", "*****"},
        {"0.5 d6", 0.5f, 10, 6, "D", "   .500000"},
        {"encima de un millon: redondea", 1234567.8f, 10, 1, "D", " 1234567.8"},
        {"forma entera trunca", 12.7f, 4, 0, "D", "  12"},
        {"forma entera negativa", -12.7f, 4, 0, "I", "-12 "},
        {"forma entera de -0.5", -0.5f, 3, 0, "D", "  0"},
        {"forma entera de 2^62", 4611686018427387904.0f, 20, 0, "D", " 4611686018427387904"},
        {"NaN", nan, 6, 2, "D", "*     "},
        {"mayor que 9.223372e18", 1.0e19f, 8, 0, "D", "*       "},
    };
    // NaN and values beyond the 64-bit integer range (about 9.223372e18) leave one asterisk in the
    // first column of the field and blanks after it, even with alignment "D", and the call still
    // returns 0.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        std::string linea = linea_de_puntos();
        ASSERT_EQ(store::eslir(c.valor, 11, c.ancho, c.decimales, linea, c.alineacion), 0);
        EXPECT_EQ(linea, con(c.campo, 11));
    }
}

TEST(eslir, FormatoFueraDeRangoSeRechaza) {
    struct Caso {
        const char* id;
        float valor;
        int columna, ancho, decimales;
        Lineas registros;
    };
    // Each case breaks one limit. 1.0e-6 with 2 decimals goes to the exponent form, which needs a
    // width of at least d + 2 = 4 and has 3. Width 8 at column 75 would end at column 82. The
    // second record lists column, width, decimals and line length.
    const Caso casos[] = {
        {"d 0 y ancho 1",
         5.0f,
         1,
         1,
         0,
         {" ***ERROR Al insertar el numero real 5.0", "    Formato fuera de rango ( 1 1 0 80)"}},
        {"d 10",
         0.5f,
         1,
         20,
         10,
         {" ***ERROR Al insertar el numero real 0.5", "    Formato fuera de rango ( 1 20 10 80)"}},
        {"d negativo",
         2.5f,
         1,
         8,
         -1,
         {" ***ERROR Al insertar el numero real 2.5", "    Formato fuera de rango ( 1 8 -1 80)"}},
        {"exponente: ancho menor que d + 2",
         1.0e-6f,
         1,
         3,
         2,
         {" ***ERROR Al insertar el numero real 1.0E-06", "    Formato fuera de rango ( 1 3 2 80)"}},
        {"fuera de la linea",
         1.5f,
         75,
         8,
         2,
         {" ***ERROR Al insertar el numero real 1.5", "    Formato fuera de rango ( 75 8 2 80)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        std::string linea = linea_de_puntos();
        // A refusal returns 1 and must leave every column as it was, which the line of points
        // shows.
        EXPECT_EQ(store::eslir(c.valor, c.columna, c.ancho, c.decimales, linea, "D"), 1);
        EXPECT_EQ(linea, linea_de_puntos());
        EXPECT_EQ(logs.err(), c.registros);
        EXPECT_TRUE(logs.avs().empty());  // no message shown
    }
}

// --- The general form ---

TEST(inserta_numero, FormaDada) {
    struct Caso {
        const char* forma;
        std::int64_t entero;
        float real;
        int decimales;
        std::string campo;
    };
    // The letter fixes the form, with no change to another one when the number is too wide: 123456
    // under "F" gives asterisks, where eslir would turn to the exponent form. "I" takes the
    // integer argument, "F" and "E" the real one.
    const Caso casos[] = {
        {"I", -42, 0.0f, 0, "     -42"},
        {"F", 0, 2.718f, 3, "   2.718"},
        {"F", 0, 123456.0f, 3, "********"},  // 123456.000 does not fit 8 columns
        {"E", 0, 123456.0f, 3, " .123E+06"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma + std::string(" ") + c.campo);
        prueba::reinicia_todo();
        std::string linea = linea_de_puntos();
        // The width comes from the expected text, so its leading blanks count: " .123E+06" asks
        // for 9 columns, the others for 8.
        const int ancho = static_cast<int>(c.campo.size());
        ASSERT_EQ(store::inserta_numero(c.forma, c.entero, c.real, 3, ancho, c.decimales, linea, "D"), 0);
        EXPECT_EQ(linea, con(c.campo, 3));
    }
}

// An unknown letter is refused before anything is written to the line, and the second record names
// the letter.
TEST(inserta_numero, LetraIncorrecta) {
    prueba::reinicia_todo();
    const prueba::Registros logs;
    std::string linea = linea_de_puntos();
    EXPECT_EQ(store::inserta_numero("G", 1, 1.0f, 1, 5, 2, linea, "D"), 1);
    EXPECT_EQ(linea, linea_de_puntos());
    EXPECT_EQ(logs.err(), (Lineas{" ** ERROR ** En insercion de numero", "    formato incorrecto: G"}));
}

// --- RTEXTO ---

TEST(RTEXTO, BandasDeMagnitud) {
    struct Caso {
        const char* id;
        float valor;
        const char* texto;
    };
    // The text is 12 characters in all bands. Fixed forms use 8 columns and 4 blanks, rounded
    // (3.14159 gives 3.142), and lose decimals as the value grows: 3 up to 1000.0, then 2, 1 and
    // none up to a million. Outside that range the exponent is a multiple of 3, as in 500.000E-06.
    // The band ignores the sign, so -1000.0 keeps 3 decimals, needs 9 columns and becomes
    // asterisks.
    const Caso casos[] = {
        {"cero", 0.0f, "0.0         "},
        {"1e-33 es cero", 1.0e-33f, "0.0         "},
        {"0.0005 ingenieria", 0.0005f, " 500.000E-06"},
        {"-0.0005 ingenieria", -0.0005f, "-500.000E-06"},
        {"0.001 aun ingenieria", 0.001f, "   1.000E-03"},
        {"1.5e-30 ingenieria", 1.5e-30f, "   1.500E-30"},
        {"pi con 3 decimales", 3.14159f, "   3.142    "},
        {"1000.0 con 3 decimales", 1000.0f, "1000.000    "},
        {"1000.5 con 2 decimales", 1000.5f, " 1000.50    "},
        {"12345.67 con 1 decimal", 12345.67f, " 12345.7    "},
        {"123456.7 sin decimales", 123456.7f, " 123457.    "},
        {"un millon sin decimales", 1.0e6f, "1000000.    "},
        {"2e6 ingenieria", 2.0e6f, "   2.000E+06"},
        {"-1000.0 no cabe", -1000.0f, "********    "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(store::RTEXTO(c.valor).vista(), c.texto);
    }
}

// --- CABPAG ---

class CABPAG : public prueba::PruebaConArchivos {
  protected:
    static constexpr int kUnidadListado = 71, kUnidadEvolucion = 72, kUnidadOtra = 73;
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prueba::reinicia_todo();
        // The page header prints the time, so the clock must be fixed before the first CABPAG call
        // for the records to be predictable.
        os::fija_reloj([] { return os::FechaHora{2024, 3, 7, 9, 5, 3, 42}; });
        for (const auto& [unidad, nombre] :
             {std::pair{kUnidadListado, "p.rst"}, std::pair{kUnidadEvolucion, "p.evd"},
              std::pair{kUnidadOtra, "p.txt"}})
            ASSERT_EQ(fileio::abre(unidad, carpeta_.archivo(nombre), fileio::Forma::formateado,
                                   fileio::Estado::unknown),
                      0);
        // CABPAG keeps a page count only for the units named here as listing and evolution;
        // kUnidadOtra is left out on purpose to test a unit without one.
        store::ficheros.IUSAL = kUnidadListado;
        store::ficheros.IUEVD = kUnidadEvolucion;
        // The accented letter is a single byte, so padding and cutting by bytes match the printed
        // columns.
        store::control_problema.TITU = "P\xF3rtico de prueba";
    }
    [[nodiscard]] Lineas lineas(const char* nombre) const {
        return prueba::lee_lineas(carpeta_.archivo(nombre));
    }
    // The page number takes 5 columns, right aligned: 1 + 30 + 40 + 7 + 5 = 83 characters.
    static std::string registro_a(const char* pagina) {
        return " " + store::rellena("pontrek2024", 30) + std::string(40, ' ') + "P\xE1gina " + pagina;
    }
    // Title, time and date add up to the same 83: 1 + 59 + 12 + 1 + 10. Hours, minutes, seconds,
    // day and month take 2 columns and milliseconds 3, padded with blanks, not zeros.
    static std::string registro_b() {
        return " " + store::rellena("P\xF3rtico de prueba", 59) + " 9: 5: 3: 42  7- 3-2024";
    }
};

TEST_F(CABPAG, PrimeraPaginaTresRegistrosLuegoCinco) {
    int lineas_cabecera = 0;
    store::CABPAG(kUnidadListado, lineas_cabecera, 1);
    EXPECT_EQ(lineas_cabecera, 0);  // a reset does not set it
    // The count of header lines is set to 5 for the first page as well, though that page writes
    // only 3 records.
    store::CABPAG(kUnidadListado, lineas_cabecera, 0);
    EXPECT_EQ(lineas_cabecera, 5);
    lineas_cabecera = 0;
    // An argument of 2 writes a page just as 0 does; only 1 resets, and it writes nothing.
    store::CABPAG(kUnidadListado, lineas_cabecera, 2);
    EXPECT_EQ(lineas_cabecera, 5);
    // The first page is two text records and a blank one; later pages put two blank records before
    // them.
    const Lineas esperadas{registro_a("    1"), registro_b(), "", "", "",
                           registro_a("    2"), registro_b(), ""};
    EXPECT_EQ(lineas("p.rst"), esperadas);
    EXPECT_EQ(registro_a("    1").size(), 83u);
    EXPECT_EQ(registro_b().size(), 83u);
}

TEST_F(CABPAG, CuentasPorUnidadYReinicio) {
    int n = 0;
    store::CABPAG(kUnidadListado, n, 0);
    store::CABPAG(kUnidadListado, n, 0);
    store::CABPAG(kUnidadEvolucion, n, 0);  // the evolution file has its own count
    store::CABPAG(kUnidadListado, n, 1);    // reset: the next listing page is 1 again
    store::CABPAG(kUnidadListado, n, 0);
    store::CABPAG(kUnidadOtra, n, 0);  // no count: always a first page
    store::CABPAG(kUnidadOtra, n, 0);
    EXPECT_EQ(store::contador_paginas.listado, 1);
    // Still 1 after the listing was reset, so a reset touches only the count of its own unit.
    EXPECT_EQ(store::contador_paginas.evolucion, 1);
    const Lineas pagina1{registro_a("    1"), registro_b(), ""};
    Lineas listado = pagina1;
    // Page 2 brings its two leading blanks, but the page after the reset is a first page again and
    // follows with none.
    listado.insert(listado.end(), {"", "", registro_a("    2"), registro_b(), ""});
    listado.insert(listado.end(), pagina1.begin(), pagina1.end());
    EXPECT_EQ(lineas("p.rst"), listado);
    EXPECT_EQ(lineas("p.evd"), pagina1);
    Lineas otra = pagina1;
    otra.insert(otra.end(), pagina1.begin(), pagina1.end());
    EXPECT_EQ(lineas("p.txt"), otra);
}

TEST_F(CABPAG, TextosLargosSeCortan) {
    // Name and title are longer than their fields of 30 and 59 and must be cut, or the page number
    // and the date would move to the right. This clock replaces the one of SetUp with values that
    // fill all their columns.
    store::nombre_programa.NOMPROG = std::string(32, 'N');
    store::control_problema.TITU = std::string(80, 'T');
    os::fija_reloj([] { return os::FechaHora{1999, 12, 31, 23, 59, 59, 999}; });
    int n = 0;
    store::CABPAG(kUnidadListado, n, 0);
    EXPECT_EQ(lineas("p.rst"), (Lineas{" " + std::string(30, 'N') + std::string(40, ' ') + "P\xE1gina     1",
                                       " " + std::string(59, 'T') + "23:59:59:999 31-12-1999", ""}));
}

}  // namespace
