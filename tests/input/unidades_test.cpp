// Logical units: console names, the pool 31..45 (lowest free first, reuse, exhaustion), opening for
// writing and opening existing files, closing by name, UNILOG, and every numbered error with its records.
// Expected records are composed from the record layouts (list-directed: a blank first, numbers as a blank
// and their digits).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "platform/fileio/fileio.h"
#include "store/bloques.h"
#include "store/mensajes.h"
#include "tests/support/soporte.h"

namespace {

using Lineas = std::vector<std::string>;

// The leading blank belongs to the record. For example, 2000 gives " ** ERROR ** En unidades
// lógicas (2000)".
std::string cabecera(int numero) {
    return " ** ERROR ** En unidades lógicas (" + std::to_string(numero) + ")";
}

class Unidades : public prueba::PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prueba::reinicia_todo();
        logs_.emplace();
    }
    [[nodiscard]] std::string ruta(const char* nombre) const { return carpeta_.archivo(nombre); }
    // Opens n new files with ABRARC and expects the units in order from 31.
    void abre_varios(int n) {
        // The numbering 31 + k holds only if the pool is untouched when this is called. The files
        // stay open, so a test can fill the pool with n = 15. A failed ASSERT here leaves this
        // helper but not the test that called it.
        for (int k = 0; k < n; ++k) {
            int u = 0;
            ASSERT_EQ(input::ABRARC(ruta(("f" + std::to_string(k) + ".txt").c_str()), "F", u), 0);
            ASSERT_EQ(u, 31 + k);
        }
    }
    // Adds up the pool's flags, so the result is the number of units taken. The tests use it to
    // see that a failed opening or a closing leaves none behind.
    [[nodiscard]] static int tomadas() {
        int n = 0;
        for (const auto f : input::pool_unidades.tomada) n += f;
        return n;
    }
    std::optional<prueba::Registros> logs_;  // opened after the reset, which closes every unit
};

// One suite per routine, all on the fixture above.
using UNICON = Unidades;
using ABRARC = Unidades;
using ABRARE = Unidades;
using CIEARC = Unidades;
using UNILOG = Unidades;

TEST_F(UNICON, NombreEnteroSolamente) {
    struct Caso {
        std::string nombre;
        int resultado, unidad;
    };
    // Trailing blanks are ignored, a leading one is not. Small letters, capitals and a capital
    // first letter are accepted, but the mixed "TecLado" is not. The whole name must match:
    // "PANTALL" is too short and "TECLADOS.DAT" too long.
    const Caso casos[] = {
        {"keyboard", 1, 5},       {store::rellena("SCREEN", 256), 1, 6},
        {"Pantalla", 1, 6},       {"TECLADO", 1, 5},
        {"screen", 1, 6},         {"TECLADOS.DAT", 0, -7},
        {"KEYBOARDS.DAT", 0, -7}, {"PANTALL", 0, -7},
        {"TecLado", 0, -7},       {" TECLADO", 0, -7},
        {"datos.ptk", 0, -7},     {"", 0, -7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("[" + c.nombre + "]");
        // A value that is no console unit, so the rows that find nothing also show that the unit
        // is left alone.
        int u = -7;
        EXPECT_EQ(input::UNICON(c.nombre, u), c.resultado);
        EXPECT_EQ(u, c.unidad);
    }
}

TEST_F(ABRARC, ConsolaNoAbreNadaNiMiraLaForma) {
    int u = 0;
    // The form "x" would be refused for a file. That the call succeeds shows the console name is
    // settled before the form is looked at; the same goes for "?" below.
    EXPECT_EQ(input::ABRARC(store::rellena("SCREEN", 256), "x", u), 0);
    EXPECT_EQ(u, 6);
    EXPECT_EQ(input::ABRARE("teclado", "?", u), 0);
    EXPECT_EQ(u, 5);
    // Closing a console name succeeds although nothing was taken from the pool, and leaves no
    // error record.
    EXPECT_EQ(input::CIEARC("PANTALLA"), 0);
    EXPECT_EQ(tomadas(), 0);
    EXPECT_TRUE(logs_->err().empty());
}

TEST_F(ABRARC, ArchivoLlamadoComoConsolaEsUnArchivo) {
    int u = 0;
    // The file name begins with a console name, so a comparison by prefix would send the record to
    // the console unit and leave no file to read back.
    ASSERT_EQ(input::ABRARC(ruta("TECLADOS.DAT"), "F", u), 0);
    EXPECT_EQ(u, 31);
    EXPECT_EQ(fileio::escribe_registro(u, "dato"), 0);
    EXPECT_EQ(input::CIEARC(ruta("TECLADOS.DAT")), 0);
    EXPECT_EQ(prueba::lee_lineas(ruta("TECLADOS.DAT")), Lineas{"dato"});
}

TEST_F(ABRARC, PoolMenorLibrePrimeroYReutilizado) {
    abre_varios(2);  // 31 and 32
    // Frees 31 while 32 stays taken, which leaves a gap at the front of the pool. The next opening
    // must fill that gap and not go on to 33.
    EXPECT_EQ(input::CIEARC(ruta("f0.txt")), 0);
    EXPECT_FALSE(fileio::conectada(31));
    int u = 0;
    ASSERT_EQ(input::ABRARC(ruta("otro.txt"), "U", u), 0);
    EXPECT_EQ(u, 31);
    fileio::Consulta c;
    ASSERT_EQ(fileio::consulta(ruta("otro.txt"), c), 0);
    // The form letter "U" opens the file unformatted; the other openings here use "F".
    EXPECT_EQ(c.forma, fileio::Forma::sin_formato);
    EXPECT_EQ(tomadas(), 2);
}

TEST_F(ABRARC, DecimosextoArchivoSinUnidadLibre) {
    // Takes all of 31 to 45, so the next new file has no unit left.
    abre_varios(15);
    int u = -3;
    const std::string nombre = ruta("f15.txt");
    EXPECT_EQ(input::ABRARC(nombre, "F", u), 1);
    EXPECT_EQ(u, -3);
    EXPECT_EQ(input::ABRARE(ruta("f0.txt"), "F", u), 0);  // open already: its unit, no pool unit needed
    EXPECT_EQ(u, 31);
    // ABRARE needs an existing file: without this one it would stop at error 1100 before asking
    // the pool for a unit.
    prueba::escribe_archivo(nombre, "x\n");
    EXPECT_EQ(input::ABRARE(nombre, "F", u), 1);
    // The first two records are those UNILOG writes when it finds no free unit, and the third,
    // naming the file, is added by the opening routine.
    const Lineas bloque{cabecera(2000), "    No hay unidades libres",
                        "           Durante la apertura de " + nombre};
    // The same block is expected twice, once from ABRARC and once from ABRARE. The successful
    // opening of f0.txt between them must add no record.
    Lineas esperadas = bloque;
    esperadas.insert(esperadas.end(), bloque.begin(), bloque.end());
    EXPECT_EQ(logs_->err(), esperadas);
}

TEST_F(ABRARC, FormaIncorrecta) {
    struct Caso {
        const char* id;
        bool existente;
        const char* forma;
        int numero;
        const char* letra;
    };
    // The letters are case-sensitive: "f" and "u" are refused like any other letter. An empty form
    // is shown as one blank between the brackets. The error number tells the routine: 1010 for
    // ABRARC, 1130 for ABRARE.
    const Caso casos[] = {
        {"ABRARC minuscula", false, "f", 1010, "f"},
        {"ABRARC otra letra", false, "X", 1010, "X"},
        {"ABRARE minuscula", true, "u", 1130, "u"},
        {"ABRARE vacia", true, "", 1130, " "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Each row gets a reset and then its own log files, in that order because the reset closes
        // every unit. The records compared below are then those of this row alone.
        prueba::reinicia_todo();
        const prueba::Registros logs;
        const std::string nombre = ruta("forma.txt");
        if (c.existente) prueba::escribe_archivo(nombre, "x\n");
        int u = -3;
        const int r = c.existente ? input::ABRARE(nombre, c.forma, u) : input::ABRARC(nombre, c.forma, u);
        EXPECT_EQ(r, 1);
        EXPECT_EQ(u, -3);
        EXPECT_EQ(tomadas(), 0);  // the unit taken goes back to the pool
        EXPECT_FALSE(fileio::conectada(31));
        EXPECT_EQ(logs.err(), (Lineas{cabecera(c.numero), std::string("    Forma incorrecta (") + c.letra +
                                                              ") para el archivo " + nombre}));
    }
}

TEST_F(ABRARC, ReemplazaElContenido) {
    const std::string nombre = ruta("listado.rst");
    // Two old lines against one new line: if the file were overwritten in place without being
    // emptied, a remnant of the old text would show up after "nuevo".
    prueba::escribe_archivo(nombre, "viejo 1\nviejo 2\n");
    int u = 0;
    ASSERT_EQ(input::ABRARC(nombre, "F", u), 0);
    ASSERT_EQ(fileio::escribe_registro(u, "nuevo"), 0);
    // The file is closed before it is read back, so the written record is in it.
    ASSERT_EQ(input::CIEARC(nombre), 0);
    EXPECT_EQ(prueba::lee_lineas(nombre), Lineas{"nuevo"});
    EXPECT_EQ(tomadas(), 0);
}

TEST_F(ABRARE, ArchivoYaAbiertoConservaUnidadYPosicion) {
    const std::string nombre = ruta("modelo.ptk");
    prueba::escribe_archivo(nombre, "linea 1\nlinea 2\n");
    int u = 0;
    ASSERT_EQ(input::ABRARE(nombre, "F", u), 0);
    EXPECT_EQ(u, 31);
    std::string linea(80, ' ');
    // Moves the unit past the first line. The second opening must not rewind it, so the next read
    // has to give "linea 2"; a rewound or newly opened file would give "linea 1".
    ASSERT_EQ(fileio::lee_registro(u, linea), 0);
    int otra = 0;
    EXPECT_EQ(input::ABRARE(nombre, "u", otra), 0);  // the form is not examined
    EXPECT_EQ(otra, 31);
    ASSERT_EQ(fileio::lee_registro(otra, linea), 0);
    EXPECT_EQ(store::recorta(linea), "linea 2");
    // Both openings share unit 31, so the pool counts one unit and not two.
    EXPECT_EQ(tomadas(), 1);
}

TEST_F(ABRARE, ErroresDeABRAREYABRARC) {
    // The file name alone has more than 55 characters, so the message cuts the path whatever
    // folder it lies in.
    const std::string largo = ruta("un_nombre_de_archivo_bastante_largo_que_pasa_de_55_caracteres.ptk");
    const std::string largo256 = store::rellena(largo, 256);
    const std::string existe = ruta("existe.ptk");
    prueba::escribe_archivo(existe, "x\n");
    struct Caso {
        const char* id;
        bool abrarc;
        std::string nombre;
        bool fallo_apertura;
        Lineas registros;
    };
    // The name follows "de" directly and with its own blanks, then comes a blank and the status in
    // brackets. A name of three blanks therefore leaves four blanks before the bracket. Only the
    // message for a missing file cuts the name to 55 characters.
    const Caso casos[] = {
        {"1100: no existe, 55 caracteres",
         false,
         largo256,
         false,
         {cabecera(1100), "    El archivo " + largo.substr(0, 55) + " no existe"}},
        {"1110: inquire de un nombre blanco",
         false,
         "   ",
         false,
         {cabecera(1110), "    Fallo en inquire de    ( 3)"}},
        {"1120: open fallido",
         false,
         existe,
         true,
         {cabecera(1120), "    Fallo en open de" + existe + " ( 3)"}},
        {"1000: open fallido",
         true,
         existe,
         true,
         {cabecera(1000), "    Fallo en open de" + existe + " ( 3)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros logs;
        // The failure is set up after the log files are open, so it falls on the opening under
        // test and not on theirs. The file exists, which takes ABRARE past its check for a missing
        // file.
        if (c.fallo_apertura) fileio::provoca_fallo(fileio::Fallo::apertura);
        int u = -3;
        EXPECT_EQ(c.abrarc ? input::ABRARC(c.nombre, "F", u) : input::ABRARE(c.nombre, "F", u), 1);
        EXPECT_EQ(u, -3);
        // In the rows with a failed opening the unit must be given back, or repeated failures
        // would use up the pool.
        EXPECT_EQ(tomadas(), 0);
        EXPECT_EQ(logs.err(), c.registros);
    }
}

TEST_F(CIEARC, ArchivoInexistenteAvisaYSigue) {
    const std::string nombre = store::rellena(ruta("no_esta.ptk"), 256);
    // A missing file is a warning and not a failure: the call returns 0, IESTADO is set to 1 and
    // the errors file stays empty.
    EXPECT_EQ(input::CIEARC(nombre), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(logs_->err().empty());
    // the message line (the name without its trailing blanks) wrapped at the 40 columns shown, at its
    // blanks, never cut
    const std::string linea2 = "   El archivo:" + std::string(store::recorta(nombre)) + " no existe";
    // Continuation lines are indented by three blanks, which leaves 37 of the 40 columns for text.
    // The rest is therefore expected as its first 37 characters and then the remainder, which
    // holds as long as two such lines are enough.
    const std::string resto = linea2.substr(std::string_view("   El ").size());
    // A record is one leading blank plus the 40 columns shown. The header text already contains
    // that blank, so it is padded to 41, while the other lines get the blank in front of 40.
    EXPECT_EQ(logs_->avs(), (Lineas{store::rellena(cabecera(1200), 41), " " + store::rellena("   El", 40),
                                    " " + store::rellena("   " + resto.substr(0, 37), 40),
                                    " " + store::rellena("   " + resto.substr(37), 40)}));
    EXPECT_EQ(store::estado_auxiliar.NAVISOS, 0);  // SEGUIR_NoA: not counted, no box
}

TEST_F(CIEARC, ArchivoCerradoNoHaceNada) {
    const std::string nombre = ruta("cerrado.ptk");
    prueba::escribe_archivo(nombre, "x\n");
    // The file exists but is not connected to a unit, so there is nothing to close. Unlike a
    // missing file, this gives no warning and leaves IESTADO at 0.
    EXPECT_EQ(input::CIEARC(nombre), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_TRUE(logs_->err().empty());
    EXPECT_TRUE(logs_->avs().empty());
}

TEST_F(CIEARC, FueraDelPoolCierraYFalla2010) {
    const std::string nombre = ruta("ajeno.ptk");
    // Opened directly through fileio on unit 70, outside the pool of 31 to 45. CIEARC finds the
    // unit by the file's name and closes it, and then fails with 2010 because the pool has no such
    // unit to take back. The return value 1 therefore does not mean that the file is still open.
    ASSERT_EQ(fileio::abre(70, nombre, fileio::Forma::formateado, fileio::Estado::unknown), 0);
    EXPECT_EQ(input::CIEARC(nombre), 1);
    EXPECT_FALSE(fileio::conectada(70));
    EXPECT_EQ(logs_->err(), (Lineas{cabecera(2010), "    Unidad  70 inexistente"}));
}

TEST_F(CIEARC, CierreFallido1220LiberaLaUnidad) {
    abre_varios(1);
    const std::string nombre = ruta("f0.txt");
    // Set up after the file is open, so the failure falls on the closing in CIEARC.
    fileio::provoca_fallo(fileio::Fallo::cierre);
    EXPECT_EQ(input::CIEARC(nombre), 1);
    EXPECT_FALSE(fileio::conectada(31));
    EXPECT_EQ(tomadas(), 0);  // the unit is no longer connected: it goes back to the pool
    EXPECT_EQ(logs_->err(), (Lineas{cabecera(1220), "    Fallo en close de" + nombre + " ( 13)"}));
}

TEST_F(CIEARC, NombreBlanco1210) {
    // An empty name fails at the inquiry, before there is any unit to close. It is the counterpart
    // of error 1110 in ABRARE, under a number of its own.
    EXPECT_EQ(input::CIEARC(""), 1);
    EXPECT_EQ(logs_->err(), (Lineas{cabecera(1210), "    Fallo en inquire de ( 3)"}));
}

TEST_F(UNILOG, TomaYDevuelve) {
    int u = 0;
    // The operation is accepted with or without its trailing blank, as the next call shows.
    EXPECT_EQ(input::UNILOG("ABRIR ", u), 0);
    EXPECT_EQ(u, 31);
    EXPECT_EQ(input::UNILOG("ABRIR", u), 0);
    EXPECT_EQ(u, 32);
    u = 31;
    EXPECT_EQ(input::UNILOG("CERRAR", u), 0);
    EXPECT_EQ(input::UNILOG("CERRAR", u), 0);  // already free: done
    // Unit 45 was not taken in this test; giving back a free unit of the pool succeeds just like
    // giving back 31 twice.
    u = 45;
    EXPECT_EQ(input::UNILOG("CERRAR", u), 0);
    // Unit 31 was given back above and 32 is still taken, so the lowest free unit is 31 again.
    EXPECT_EQ(input::UNILOG("ABRIR ", u), 0);
    EXPECT_EQ(u, 31);
    EXPECT_TRUE(logs_->err().empty());

    // 12 lies below the pool and 46 just past its end, so both are refused with 2010, where a free
    // unit inside the pool was accepted.
    u = 12;
    EXPECT_EQ(input::UNILOG("CERRAR", u), 1);
    u = 46;
    EXPECT_EQ(input::UNILOG("CERRAR", u), 1);
    // `u` is still 46 here, yet the error is 2020 and not 2010: an unknown operation is reported
    // as such whatever the unit. Small letters make an operation unknown too, and the message
    // repeats it with its trailing blank.
    EXPECT_EQ(input::UNILOG("BORRAR", u), 1);
    EXPECT_EQ(input::UNILOG("abrir ", u), 1);
    EXPECT_EQ(logs_->err(), (Lineas{cabecera(2010), "    Unidad  12 inexistente", cabecera(2010),
                                    "    Unidad  46 inexistente", cabecera(2020),
                                    "    Operacion incorrecta para UNILOG: BORRAR", cabecera(2020),
                                    "    Operacion incorrecta para UNILOG: abrir "}));
}

TEST_F(UNILOG, SinUnidadesLibres) {
    int u = 0;
    // Fifteen calls use up the pool, and the last one gives 45, its upper end.
    for (int k = 0; k < 15; ++k) ASSERT_EQ(input::UNILOG("ABRIR ", u), 0);
    EXPECT_EQ(u, 45);
    u = -3;
    EXPECT_EQ(input::UNILOG("ABRIR ", u), 1);
    // On failure the unit argument keeps its old value, so a caller has to go by the return value.
    EXPECT_EQ(u, -3);
    // Two records here: UNILOG knows no file name, so the third line seen with ABRARC and ABRARE
    // is missing.
    EXPECT_EQ(logs_->err(), (Lineas{cabecera(2000), "    No hay unidades libres"}));
}

}  // namespace
