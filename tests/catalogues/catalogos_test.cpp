// Tests of the catalogue files: LEEPER's reading and failures, CARPRO's lookups and BUSMAG.
#include <gmock/gmock.h>

#include <string>

#include "catalogues/catalogues.h"
#include "input/input.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Runs the catalogue reader and the lookups built on it against fixture catalogues and small files
// written on the spot. Tests start from prepara, which resets the program, sets the folders and
// opens the library. LEEPER is given a full path and fills the library's shared arrays, which
// biblioteca exposes so that a test can read them back. CARPRO is given a catalogue name and finds
// the file through the folders in store::ficheros. Results come back in output arguments, in the
// program's error state and as lines in the errors and warnings files, so the tests check all
// three.
const std::string kFixtures = std::string(PONTREK_FIXTURES) + "/catalogues/";

// A clean program with the fixture folders and an open library.
void prepara() {
    // The reset goes first so that the folders and the open library set after it are what the test
    // sees.
    prueba::reinicia_todo();
    store::ficheros.DIRPERF = kFixtures + "Perfiles/";
    store::ficheros.DIRMAT = kFixtures + "Materiales/";
    catalogues::PERFIL("ABRE");
}

// The result gives access to the library's own storage, not a snapshot: tests fetch it before
// LEEPER runs and read the new contents through it afterwards. The library must already be open,
// as prepara leaves it.
catalogues::ArraysCatalogo biblioteca() {
    catalogues::PosicionesBiblioteca p;
    catalogues::CapacidadesBiblioteca c;
    catalogues::PERMEM("BUSC", p, c);
    return catalogues::arrays_biblioteca(p, c);
}

// Reads two catalogues in a row into the same arrays, so the second half also shows that nothing
// of the first file lingers.
TEST(LEEPER, ReadsContinuedHeaderRelationsAndRowsOverTwoLines) {
    prepara();
    const prueba::Registros registros;
    const auto a = biblioteca();
    catalogues::LecturaCatalogo l;
    int ausente = 0;
    input::lector_lineas.LINLEC = "1 IPE IPE200";  // the model reader's current line survives
    input::DECLIN();
    catalogues::LEEPER(kFixtures + "Perfiles/IPE.PER", a, l, ausente, "SI");
    ASSERT_EQ(l.completo, 1);
    EXPECT_EQ(ausente, 0);
    EXPECT_EQ(l.filas, 3);
    EXPECT_EQ(l.propiedades, 11);  // 8 before the "&", 3 after
    EXPECT_EQ(l.relaciones, 5);
    const char* ids[] = {"h", "b", "e", "e1", "A", "Iy", "Wy", "Iz", "Wz", "It", "p"};
    const char* unidades[] = {"mm", "mm", "mm", "mm", "cm2", "cm4", "cm3", "cm4", "cm3", "cm4", "kp/m"};
    for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(a.IPRO[c], ids[c]) << c;
        EXPECT_EQ(a.IDUN[c], unidades[c]) << c;
    }
    // The slot just after the eleven properties must be blank, so that a search over the names
    // cannot run into leftovers.
    EXPECT_EQ(a.IPRO[11], "");
    // IREL holds the relation names from slot 0 and their right-hand sides 30 slots further on:
    // the fifth relation, Aef = A, sits in slots 4 and 34.
    EXPECT_EQ(a.IREL[0], "Iyz");
    EXPECT_EQ(a.IREL[30], "0");
    EXPECT_EQ(a.IREL[4], "Aef");
    EXPECT_EQ(a.IREL[34], "A");
    EXPECT_EQ(a.IPER[2], "IPE220");
    // PRPE is stored by columns with room for 100 rows, so the index is row + 100 * column, both
    // from 0. Iy of IPE200 (row 1, column 5) is at 501, and p of the third row at 1002.
    EXPECT_DOUBLE_EQ(a.PRPE[2 + 0 * 100], 220.0);  // h of row 3
    EXPECT_DOUBLE_EQ(a.PRPE[2 + 10 * 100], 26.2);  // p, on the row's second line
    EXPECT_DOUBLE_EQ(a.PRPE[1 + 5 * 100], 1943.0);
    // DECLIN had split the line into "1", "IPE" and "IPE200"; the count and the third field must
    // be the same after a whole catalogue has been read.
    EXPECT_EQ(input::lector_lineas.NCAMPOS, 3);
    EXPECT_EQ(input::lector_lineas.TXT8CAM(3), "IPE200");

    // A file without relations gives 0 relations right after one with relations.
    catalogues::LEEPER(kFixtures + "Perfiles/L.PER", a, l, ausente, "SI");
    ASSERT_EQ(l.completo, 1);
    EXPECT_EQ(l.relaciones, 0);
    EXPECT_EQ(l.filas, 4);
    // Twelve characters, the width of the label texts: the label must arrive uncut.
    EXPECT_EQ(a.IPER[3], "LONGLABEL.77");
    // This slot held "e" from the IPE file, so a blank here shows that old names are cleared.
    EXPECT_EQ(a.IPRO[2], "");  // blanked over the whole capacity
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// The header decides where the label stands: with PERFIL last, the values come first. A row that
// ends without a label is still loaded, with a blank one.
TEST(LEEPER, LabelAfterTheLastValueAndMissingFile) {
    prepara();
    const prueba::Registros registros;
    const prueba::CarpetaTemporal carpeta;
    prueba::escribe_archivo(carpeta.archivo("X.PER"), "A Iy PERFIL\ncm2 cm4\n1.5 2.5\n3.5 4.5 FILA2\n");
    const auto a = biblioteca();
    catalogues::LecturaCatalogo l;
    int ausente = 0;
    catalogues::LEEPER(carpeta.archivo("X.PER"), a, l, ausente, "SI");
    ASSERT_EQ(l.completo, 1);
    EXPECT_EQ(l.filas, 2);
    EXPECT_EQ(a.IPER[0], "");
    EXPECT_EQ(a.IPER[1], "FILA2");
    EXPECT_DOUBLE_EQ(a.PRPE[1 + 100], 4.5);

    // The last argument decides whether a missing file is reported: "NO" only sets ausente, "SI"
    // also writes the warning. Neither raises the error state. The same l is reused, so completo
    // must fall back from 1 to 0.
    catalogues::LEEPER(carpeta.archivo("NADA.PER"), a, l, ausente, "NO");
    EXPECT_EQ(ausente, 1);
    EXPECT_EQ(l.completo, 0);
    EXPECT_THAT(registros.avs(), Not(Contains(HasSubstr("No existe el archivo"))));
    catalogues::LEEPER(carpeta.archivo("NADA.PER"), a, l, ausente, "SI");
    const auto avs = registros.avs();
    EXPECT_THAT(avs, Contains(HasSubstr("* ATENCION * No existe el archivo de perfiles o materiales")));
    EXPECT_THAT(avs, Contains(HasSubstr("  para la gama o material: " + carpeta.archivo("NADA.PER"))));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// Twenty identifiers and a continuation mark with no further line behind it; the reader must
// refuse it as too many properties.
std::string veinte_identificadores_y_continuacion() {
    std::string s;
    for (int i = 0; i < 20; ++i) s += "A ";
    return s + "&\n";
}

// One row more than the 100 that a column of PRPE holds.
std::string ciento_una_filas() {
    std::string s = "PERFIL A\ncm2\n";
    for (int i = 1; i <= 101; ++i) s += "F" + std::to_string(i) + " 1.0\n";
    return s;
}

// One relation more than the 30 that fit between the two halves of IREL. All are the same
// relation, so repeats count towards the limit.
std::string treinta_y_una_relaciones() {
    std::string s = "PERFIL A\ncm2\n";
    for (int i = 0; i < 31; ++i) s += "RELACIONES Ay = A\n";
    return s + "F1 1.0\n";
}

// Each malformed file must stop the reading with completo at 0, the error state raised and the
// file closed.
TEST(LEEPER, FormatFailures) {
    struct Caso {
        const char* id;
        std::string contenido;
        const char* err;  // errors-file line expected ("" none)
        const char* avs;  // warnings-file line expected ("" none)
        int numero;       // error number left in nError
    };
    // Cases with number -1 are told apart by their message alone. In the first case, comment and
    // blank lines do not count as a header, so the identifiers are reported missing.
    const Caso casos[] = {
        {"identificadores", "! solo un comentario\n\n", " Faltan identificadores en archivo de perfiles *",
         "", 920},
        {"unidades", "PERFIL A Iy\n", " Faltan unidades en archivo de perfiles *", "", 930},
        {"unidad de mas", "PERFIL A Iy\ncm2 cm4 cm\n", "", "   Hay    3, unidades y    2 propiedades", -1},
        {"unidad de menos", "PERFIL A Iy\ncm2\n", "", "   Hay kuni =    1 <  kpro =    2", -1},
        // the relations line where the units belong, with as many words as there are properties
        {"relaciones en lugar de unidades", "PERFIL A B C D\nRELACIONES Ay = A\nF1 1.0 2.0 3.0 4.0\n", "",
         "Línea 2: RELACIONES Ay = A", 930},
        {"sin filas", "PERFIL A\ncm2\nRELACIONES Ay = A\n",
         "** ERROR ** No hay perfiles, en archivo de perfiles *", "", 880},
        {"valor de mas", "PERFIL A\ncm2\nF1 1.0 2.0\n", "    Hay mas propiedades que identificadores", "",
         870},
        {"faltan valores", "PERFIL A Iy\ncm2 cm4\nF1 1.0\n",
         "    Faltan propiedades, en archivo de perfiles *", "", 940},
        {"demasiadas propiedades", "PERFIL " + veinte_identificadores_y_continuacion(),
         " Demasiadas propiedades en archivo de perfiles *", "", -1},
        {"demasiados perfiles", ciento_una_filas(), " Demasiados perfiles en archivo de perfiles *", "", -1},
        {"relaciones", treinta_y_una_relaciones(), "", "", -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Every case ends with the error state at 1, so the program is reset for each one.
        prepara();
        const prueba::Registros registros;
        const std::string archivo = registros.carpeta().archivo("MAL.PER");
        prueba::escribe_archivo(archivo, c.contenido);
        catalogues::LecturaCatalogo l;
        int ausente = 0;
        catalogues::LEEPER(archivo, biblioteca(), l, ausente, "SI");
        EXPECT_EQ(l.completo, 0);
        // A file that exists but is malformed must not be taken for a missing one.
        EXPECT_EQ(ausente, 0);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(store::estado_auxiliar.nError, c.numero);
        EXPECT_FALSE(fileio::conectada(fileio::kPoolNombresPrimera));  // the file was closed
        // An empty expected text skips the check; it does not assert that the file stayed empty.
        if (*c.err != '\0') {
            EXPECT_THAT(registros.err(), Contains(HasSubstr(c.err)));
        }
        if (*c.avs != '\0') {
            EXPECT_THAT(registros.avs(), Contains(HasSubstr(c.avs)));
        }
        // This case has both texts empty in the table, so its message is checked here. It goes to
        // the errors file, while the others must also leave the general line in the warnings file.
        if (std::string_view(c.id) == "relaciones") {
            EXPECT_THAT(registros.err(),
                        Contains(HasSubstr("Demasiadas relaciones en la gama de perfiles: ")));
        } else {
            EXPECT_THAT(registros.avs(),
                        Contains(HasSubstr("** ERROR ** En Carga de propiedades geométricas")));
        }
    }
}

TEST(LEEPER, ReadErrorReportsTheStatus) {
    prepara();
    const prueba::Registros registros;
    catalogues::LecturaCatalogo l;
    int ausente = 0;
    // Armed after the preparation, so that the failure falls on LEEPER's reading of a catalogue
    // that otherwise loads completely.
    fileio::provoca_fallo(fileio::Fallo::lectura);
    catalogues::LEEPER(kFixtures + "Perfiles/IPE.PER", biblioteca(), l, ausente, "SI");
    EXPECT_EQ(l.completo, 0);
    EXPECT_EQ(store::estado_auxiliar.nError, 950);
    EXPECT_THAT(registros.err(),
                Contains(HasSubstr("** ERROR ** Fallo en archivo de perfiles " + kFixtures)));
    EXPECT_THAT(registros.err(), Contains(HasSubstr("(IOS= 8)")));
}

// Status 0 means found, 2 an unknown label and 3 an unknown property, which wins when both are
// unknown. With reporting off, an unknown label still yields the last row's value: IPE999 gives
// the 33.4 cm2 of IPE220, as 33.4e-4 m2. Conversions go from the file's unit to the system's: h of
// 200 mm becomes 20 cm, and 18.8 kp/m becomes 18.8 * 9.8 = 184.24 N/m.
TEST(CARPRO, ValuesConvertedToTheUnitSystem) {
    struct Caso {
        const char* id;
        const char* catalogo;
        const char* etiqueta;
        const char* propiedad;
        const char* sistema;
        const char* extension;
        int estado;
        double valor;
    };
    // Published IPE 200 values in cm units; 1 cm2 = 1e-4 m2, 1 cm4 = 1e-8 m4, 1 kp = 9.8 N.
    const Caso casos[] = {
        {"A en SI", "IPE", "IPE200", "A", "SI", ".PER", 0, 28.5e-4},
        {"Iy en mkN", "IPE", "IPE200", "Iy", "mkN", ".PER", 0, 1943e-8},
        {"Wy en mkN", "IPE", "IPE200", "Wy", "mkN", ".PER", 0, 194e-6},
        {"h mm a cm", "IPE", "IPE200", "h", "cmkp", ".PER", 0, 20.0},
        {"p en SI", "IPE", "IPE180", "p", "SI", ".PER", 0, 18.8 * 9.8},
        {"relacion Im", "IPE", "IPE220", "Im", "cmkp", ".PER", 0, 2772.0},
        {"relacion Aef", "IPE", "IPE220", "Aef", "cmkp", ".PER", 0, 33.4},
        {"relacion a cero", "IPE", "IPE200", "Iyz", "SI", ".PER", 0, 0.0},
        {"sin propiedad", "IPE", "IPE200", "Ay", "SI", ".PER", 3, 0.0},
        {"Nu sin convertir", "ACERO", "S275", "Nu", "cmkp", ".BDM", 0, 0.3},
        {"SigC por SigE", "ACERO", "S235", "SigC", "cmkp", ".BDM", 0, 2400.0},
        {"Rho kp a N", "ACERO", "S235", "Rho", "SI", ".BDM", 0, 7850 * 9.8},
        {"nombre largo", "ACERO   de prueba", "S235", "Alfa", "SI", ".BDM", 0, 1.2e-5},
        {"sin etiqueta, ultima fila", "IPE", "IPE999", "A", "SI", ".PER", 2, 33.4e-4},
        {"sin etiqueta ni propiedad", "IPE", "IPE999", "Ay", "SI", ".PER", 3, 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara();
        const prueba::Registros registros;
        int estado = -1;
        // A start value that no case expects, so an expected 0.0 must really have been written.
        double valor = -99.0;
        catalogues::CARPRO(c.catalogo, c.etiqueta, c.propiedad, c.sistema, "NO", estado, valor, c.extension);
        EXPECT_EQ(estado, c.estado);
        // The relative part vanishes when 0.0 is expected; the small constant keeps a tolerance
        // there.
        EXPECT_NEAR(valor, c.valor, 1e-9 * std::abs(c.valor) + 1e-15);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

// With reporting on, the same unknown label is an error: the value stays as the caller had it
// instead of taking the last row's, and the message names that last profile.
TEST(CARPRO, UnknownLabelReportedWithSI) {
    prepara();
    const prueba::Registros registros;
    int estado = -1;
    double valor = -99.0;
    catalogues::CARPRO("IPE", "IPE999", "A", "SI", "SI", estado, valor, ".PER");
    EXPECT_EQ(estado, 2);
    EXPECT_EQ(valor, -99.0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const auto avs = registros.avs();
    EXPECT_THAT(avs, Contains(HasSubstr("No existe el perfil     :      IPE IPE999")));
    EXPECT_THAT(avs, Contains(HasSubstr("Último perfil de la gama:      IPE IPE220")));
    EXPECT_THAT(avs,
                Contains(HasSubstr("** ERROR ** En carga de propiedades geometricas de perfiles (CARPRO)")));
}

// A refused name behaves just like a missing catalogue: status 1, the same warning, the value
// untouched and no error state. NOEXISTE is the one case with no file behind it.
TEST(CARPRO, MissingAndRefusedCatalogues) {
    struct Caso {
        const char* id;
        const char* catalogo;
    };
    const Caso casos[] = {{"no existe", "NOEXISTE"},
                          {"barra", "x/IPE"},
                          {"dos puntos", "..IPE"},
                          {"contrabarra", "x\\IPE"},
                          {"unidad", "C:IPE"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara();
        const prueba::Registros registros;
        // Each refused name names a real file: only the check keeps it out.
        const std::string carpeta = registros.carpeta().ruta().string() + "/";
        std::filesystem::create_directories(registros.carpeta().ruta() / "x");
        for (const char* n : {"x/IPE.PER", "..IPE.PER", "x\\IPE.PER", "C:IPE.PER"})
            std::filesystem::copy_file(kFixtures + "Perfiles/IPE.PER", carpeta + n);
        // Set after prepara, which points the folder at the fixtures. The path ends in "/" because
        // the catalogue name is joined straight onto it.
        store::ficheros.DIRPERF = carpeta;
        int estado = -1;
        double valor = -99.0;
        catalogues::CARPRO(c.catalogo, "IPE200", "A", "SI", "SI", estado, valor, ".PER");
        EXPECT_EQ(estado, 1);
        EXPECT_EQ(valor, -99.0);
        EXPECT_THAT(registros.avs(),
                    Contains(HasSubstr("* ATENCION * No existe el archivo de perfiles o materiales")));
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

// PERF and CALI are known identifiers without a magnitude: they return 0 and a blank text, unlike
// an unknown one, which returns 1.
TEST(BUSMAG, MagnitudesAndUnknownIdentifier) {
    prepara();
    const prueba::Registros registros;
    struct Caso {
        const char* id;
        const char* magnitud;
    };
    const Caso casos[] = {{"Aef", "AREA"},  {"In", "MOM_INER"},  {"Wn", "MOD_RESI"}, {"et", "LONGITUD"},
                          {"p", "PESO_UL"}, {"SigT", "TENSION"}, {"Alfa", "Adim"},   {"Rho", "PESO_ESP"},
                          {"PERF", ""},     {"CALI", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Filled beforehand so that a blank result proves BUSMAG wrote it.
        store::Texto<8> m{"XXXXXXXX"};
        EXPECT_EQ(catalogues::BUSMAG(c.id, m), 0);
        EXPECT_EQ(m, c.magnitud);
    }
    // The failing call comes last because it raises the error state, which the cases above share.
    // On failure the output text must keep its previous contents.
    store::Texto<8> m{"XXXXXXXX"};
    EXPECT_EQ(catalogues::BUSMAG("iy  ", m), 1);  // case counts
    EXPECT_EQ(m, "XXXXXXXX");
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_THAT(registros.avs(), Contains(HasSubstr(" Propiedad de entrada iy   no válida")));
    EXPECT_THAT(registros.avs(), Contains(HasSubstr("En BUSMAG")));
}

}  // namespace
