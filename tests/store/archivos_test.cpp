// The file manager: job-file names, INICIF (folder, code, table file), CREAF/ABRE/CIERRA/EXISTF/BORRAF on
// the unit pool, the table file written by ACABAF and read back, ESCRIU/TABLAF layouts, ERRIOF, the
// trace. Expected names and records are written by hand from the layouts in archivos.h.
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/store/archivos_prueba.h"

namespace {

using prueba_archivos::filas;
using prueba_archivos::Gestor;
using prueba_archivos::kCabecera;
using prueba_archivos::registros_errio;
using prueba_archivos::registros_seguir;
using Lineas = std::vector<std::string>;
namespace fs = std::filesystem;

bool existe(const std::string& ruta) { return fs::exists(ruta); }

// Writes a record of n bytes on an unformatted unit.
int escribe_bytes(int unidad, std::size_t n) {
    // The fill character is irrelevant because the tests look at the status alone, and that
    // depends on n. datos must outlive the call, since the byte span passed on only views it.
    const std::string datos(n, 'x');
    return fileio::escribe_sin_formato(unidad, {std::as_bytes(std::span(datos))});
}

// The free pool entries, in pool order.
std::vector<int> libres() {
    // A unit in use no longer counts as a positive entry, so it drops out here without disturbing
    // the others. With units 10 and 12 open the result runs 11, 13, 14 up to 29, which lets a test
    // check both how many units are free and which one the next element gets.
    std::vector<int> r;
    for (const std::int32_t u : store::gestion_archivos.pool)
        if (u > 0) r.push_back(u);
    return r;
}

// --- Names ---

TEST(NOMBREF, NombresDeLosArchivos) {
    const Gestor g;
    struct Caso {
        const char* id;
        std::string_view nombre;
        int resultado;
        std::string esperado;  // the name built, or the error record
    };
    // The first five rows give a usable name: trailing blanks are dropped and characters past the
    // fourth are ignored, so IERIXX ends as IERI. A name with nothing in it gives 3010, and one
    // with a character that cannot go in a job-file name gives 3011. The error record repeats the
    // argument between asterisks exactly as passed, blanks included, so four blanks and an empty
    // name give different records.
    const Caso casos[] = {
        {"cuatro letras", "AUX1", 0, g.ruta("AUX1")},
        {"dos letras", "ML", 0, g.ruta("ML")},
        {"blancos detras", "ML  ", 0, g.ruta("ML")},
        {"solo cuentan cuatro", "IERIXX", 0, g.ruta("IERI")},
        {"minusculas y cifras", "de05", 0, g.ruta("de05")},
        {"blanco", "    ", 1, kCabecera + "3010  *    *"},
        {"vacio", "", 1, kCabecera + "3010  **"},
        {"barra", "../x", 1, kCabecera + "3011  *../x*"},
        {"blanco dentro", "A B", 1, kCabecera + "3011  *A B*"},
        {"punto", "A.", 1, kCabecera + "3011  *A.*"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const std::size_t antes = g.err().size();
        // A marker that no built name can equal. If a refused name cleared or half-filled
        // nombre_fisico, the comparison in the error branch would show it.
        store::gestion_archivos.nombre_fisico = "sin cambiar";
        EXPECT_EQ(store::NOMBREF(c.nombre), c.resultado);
        if (c.resultado == 0) {
            EXPECT_EQ(store::gestion_archivos.nombre_fisico.recortado(), c.esperado);
            EXPECT_EQ(g.err().size(), antes);
        } else {
            EXPECT_EQ(store::gestion_archivos.nombre_fisico.recortado(), "sin cambiar");
            EXPECT_EQ(g.err().back(), c.esperado);
        }
    }
}

// A folder that does not fit makes INICIF fail, but a refused code does not: the call returns 0,
// keeps the code already in force and leaves the 3012 text in both the errors file and the
// warnings file.
TEST(INICIF, CarpetaYCodigo) {
    const Gestor g;
    struct Caso {
        const char* id;
        std::string codigo, carpeta;
        std::string nombre;  // job file of AUX1 afterwards
        bool codigo_refusado;
    };
    // One slash, 254 letters and one slash make 256 characters, the longest folder accepted; 257
    // is refused further down.
    const std::string c256 = "/" + std::string(254, 'c') + "/";
    // The order of the rows matters. The two refused codes expect PONT because the row before them
    // set it; placed right after the TOEF row they would have to expect TOEF. A blank folder gives
    // a bare name with no slash in front, PONTAUX1.
    const Caso casos[] = {
        {"problema", "TOEF", g.carpeta, g.ruta("AUX1", "TOEF"), false},
        {"blancos detras de la carpeta", "CIM2", g.carpeta + "   ", g.ruta("AUX1", "CIM2"), false},
        {"carpeta en blanco", "PONT", "     ", "PONTAUX1.", false},
        {"carpeta de 256", "PONT", c256, c256 + "PONTAUX1.", false},
        {"codigo con barra", "../x", g.carpeta, g.ruta("AUX1"), true},
        {"codigo corto", "CIM", g.carpeta, g.ruta("AUX1"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const std::size_t avisos = g.avs().size();
        EXPECT_EQ(store::INICIF(c.codigo, c.carpeta), 0);
        ASSERT_EQ(store::NOMBREF("AUX1"), 0);
        EXPECT_EQ(store::gestion_archivos.nombre_fisico.recortado(), c.nombre);
        if (c.codigo_refusado) {
            const std::string texto = "3012  *" + c.codigo + "*";
            EXPECT_EQ(g.err().back(), kCabecera + texto);
            EXPECT_EQ(g.avs().back(),
                      registros_seguir(prueba_archivos::kCabeceraTexto + "3012  *" + c.codigo + "*")[0]);
        } else {
            EXPECT_EQ(g.avs().size(), avisos);
        }
    }
    // A folder longer than the room is refused and nothing changes.
    ASSERT_EQ(store::INICIF("TOEF", g.carpeta), 0);
    EXPECT_EQ(store::INICIF("PONT", std::string(257, 'c')), 1);
    // The length is taken without trailing blanks: 302 characters are passed and the record says
    // 300.
    EXPECT_EQ(store::CAMIFD(std::string(300, 'c') + "  "), 1);
    ASSERT_EQ(store::NOMBREF("AUX1"), 0);
    EXPECT_EQ(store::gestion_archivos.nombre_fisico.recortado(), g.ruta("AUX1", "TOEF"));
    // Three records for two refusals: INICIF adds its own 999 record after the 3013, while CAMIFD
    // leaves the 3013 alone.
    const Lineas err = g.err();
    EXPECT_EQ(Lineas(err.end() - 3, err.end()),
              (Lineas{kCabecera + "3013  257 256", " 999 Operacion INICIF", kCabecera + "3013  300 256"}));
    // CAMIFD replaces the folder and keeps the code, so the next name still carries TOEF. The
    // folder need not exist, as building a name does not touch the disk.
    EXPECT_EQ(store::CAMIFD("/otra/"), 0);
    ASSERT_EQ(store::NOMBREF("ML"), 0);
    EXPECT_EQ(store::gestion_archivos.nombre_fisico.recortado(), "/otra/TOEFML.");
}

// --- The scenario: create, open, close, exists, delete; the table file written and read back ---

TEST(ACABAF, EscenarioCompleto) {
    const Gestor g;
    int u1 = 0, u2 = 0, u3 = 0;
    ASSERT_EQ(store::CREAF("AUX1", 'U', u1, 10), 0);
    ASSERT_EQ(store::CREAF("IERI", 'F', u2, 0), 0);
    ASSERT_EQ(store::ABRE("RIBL", 'U', u3), 0);  // neither listed nor on disk: created, record length 0
    // Units are handed out from the front of the pool, lowest first, so three elements on a fresh
    // pool get 10, 11 and 12. Later expectations rely on these numbers.
    EXPECT_EQ((std::array{u1, u2, u3}), (std::array{10, 11, 12}));
    EXPECT_TRUE(existe(g.ruta("AUX1")) && existe(g.ruta("IERI")) && existe(g.ruta("RIBL")));
    // The second number of AUX1 is the record length given to CREAF, kept in c4 while the manager
    // is running. The run of six blanks is the empty four-character type between its two
    // separators.
    EXPECT_EQ(filas(),
              (Lineas{"AUX1 L 10 10 0 0      U", "IERI L 11 0 0 0      F", "RIBL L 12 0 0 0      U"}));
    EXPECT_EQ(escribe_bytes(u1, 40), 0);
    // The length is counted in words of four bytes: 10 words hold 40 bytes, so 40 fits and 44,
    // which is 11 words, is refused.
    EXPECT_EQ(escribe_bytes(u1, 44), fileio::kErrRecl);  // record length 10 words
    EXPECT_EQ(escribe_bytes(u3, 4000), 0);               // no record length
    EXPECT_EQ(fileio::escribe_registro(u2, "linea"), 0);

    EXPECT_EQ(store::CIERRA("AUX1"), 0);
    EXPECT_FALSE(fileio::conectada(10));
    // Closing keeps the row and turns the unit negative, so -10 reads as "closed, last on unit
    // 10". The unit itself goes back to the pool and can be given to another element.
    EXPECT_EQ(prueba_archivos::fila(1).unidad, -10);
    EXPECT_EQ(store::CIERRA("AUX1"), 0);  // closed already: nothing changes
    EXPECT_EQ(prueba_archivos::fila(1).unidad, -10);
    // The freed unit returns to its old place at the front and not to the end of the pool, which
    // is why reopening AUX1 below gets 10 again.
    EXPECT_EQ(libres().front(), 10);

    // Starts at a value that is neither answer, so a call that returned 0 without setting e would
    // be caught. The return value is the status; whether the element exists comes back in e.
    int e = -1;
    EXPECT_EQ(store::EXISTF("AUX1", e), 0);
    EXPECT_EQ(e, 1);
    EXPECT_EQ(store::EXISTF("NADA", e), 0);
    EXPECT_EQ(e, 0);

    int u4 = 0;
    ASSERT_EQ(store::ABRE("AUX1", 'U', u4), 0);  // the listed row is reused, with its record length
    EXPECT_EQ(u4, 10);
    EXPECT_EQ(store::gestion_archivos.filas_uso, 3);
    // ABRE takes no record length, so this refusal shows that the 10 words kept in the row were
    // applied again.
    EXPECT_EQ(escribe_bytes(u4, 44), fileio::kErrRecl);

    EXPECT_EQ(store::BORRAF("IERI"), 0);  // open on unit 11: closed with deletion
    EXPECT_FALSE(existe(g.ruta("IERI")));
    EXPECT_FALSE(fileio::conectada(11));
    EXPECT_EQ(libres(),
              (std::vector<int>{11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    // The rows stay contiguous: with IERI gone from the middle, RIBL moves up from row 3 to row 2
    // and keeps its unit.
    EXPECT_EQ(filas(), (Lineas{"AUX1 L 10 10 0 0      U", "RIBL L 12 0 0 0      U"}));

    // These nine records come before the first row, both in the evolution file and in the table
    // file. The count takes four columns after the equals sign. It can be reused for the table
    // file below because the code and the number of rows are still the same there.
    const Lineas cabecera = {"",
                             " TABLA DE archivoS EN DISCO",
                             " ==========================",
                             " Raiz (base)         = PONT",
                             " Numero de elementos =    2",
                             "",
                             "",
                             " archivo Tipo Unidad   Filas  Colum.  Planos Tipo Forma",
                             " ======================================================"};
    EXPECT_EQ(store::TABLAF(), 0);
    Lineas listado = cabecera;
    // The Filas column shows 0 although the row holds a record length of 10 in c4: for an element
    // of kind L the length is not listed. It is therefore lost on the way through the table file,
    // and the rows read back below have 0 there.
    listado.push_back("    AUX1    L     10       0       0       0          U");
    listado.push_back("    RIBL    L     12       0       0       0          U");
    EXPECT_EQ(g.evd(), listado);

    EXPECT_EQ(store::ACABAF(), 0);  // the open elements are closed first
    EXPECT_FALSE(fileio::conectada(10));
    EXPECT_FALSE(fileio::conectada(12));
    EXPECT_FALSE(fileio::conectada(fileio::kUnidadTrabajo));
    Lineas tabla = cabecera;
    tabla.push_back("    AUX1    L    -10       0       0       0          U");
    tabla.push_back("    RIBL    L    -12       0       0       0          U");
    EXPECT_EQ(prueba::lee_lineas(g.ruta("TCF1")), tabla);
    // Both results start at values ACTIVF should not leave, so the test can tell an inactive
    // manager with a blank code from a call that wrote nothing.
    int activo = -1;
    store::Texto<4> codigo{"????"};
    EXPECT_EQ(store::ACTIVF(activo, codigo), 0);
    EXPECT_EQ(activo, 0);
    EXPECT_EQ(codigo.vista(), "    ");

    ASSERT_EQ(store::INICIF("PONT", g.carpeta), 0);
    // The rows come back with negative units, as closed elements, so they take nothing from the
    // pool and all 20 units are free.
    EXPECT_EQ(filas(), (Lineas{"AUX1 L -10 0 0 0      U", "RIBL L -12 0 0 0      U"}));
    EXPECT_EQ(libres().size(), 20u);
    EXPECT_EQ(store::ACTIVF(activo, codigo), 0);
    EXPECT_EQ(activo, 1);
    EXPECT_EQ(codigo.vista(), "PONT");
    EXPECT_EQ(store::CIERRA("RIBL"), 0);  // read back closed: nothing to close
    // The two refused writes above left no record because they went straight to fileio. Any
    // message here would come from the file manager, and the whole scenario should produce none.
    EXPECT_TRUE(g.err().empty());
    EXPECT_TRUE(g.avs().empty());
}

// Calls ESCRIU directly on a file of its own. Unit 30 lies just past the pool, which ends at 29,
// so it cannot clash with the unit of an element created in the same test.
TEST(ESCRIU, TablaVaciaYFilaDeOtraClase) {
    const Gestor g;
    const std::string destino = g.registros.carpeta().archivo("tabla.txt");
    ASSERT_EQ(fileio::abre(30, destino, fileio::Forma::formateado, fileio::Estado::unknown), 0);
    EXPECT_EQ(store::ESCRIU(30, prueba::Registros::kUnidadErr, "TCF1", 0, 100, "PONT", "CABECERA "), 0);
    ASSERT_EQ(fileio::cierra(30), 0);
    // With no rows the header stops after the two blank records that follow the count: 7 records
    // in place of 9, without the titles and the line under them.
    EXPECT_EQ(prueba::lee_lineas(destino).size(), 7u);

    int u = 0;
    ASSERT_EQ(store::CREAF("AUX1", 'U', u, 0), 0);
    ASSERT_EQ(store::CREAF("AUX2", 'U', u, 0), 0);
    // CREAF gives rows of kind L, so the kind that ESCRIU does not know has to be put into the
    // table by hand. It goes in row 2 to leave one good row before it.
    store::FilaTabla f = prueba_archivos::fila(2);
    f.clase = 'X';
    prueba_archivos::pon_fila(2, f);
    ASSERT_EQ(fileio::abre(30, destino, fileio::Forma::formateado, fileio::Estado::unknown), 0);
    EXPECT_EQ(store::ESCRIU(30, prueba::Registros::kUnidadErr, "TCF1", 2, 100, "PONT", "CABECERA "), 1);
    // NOTA is not a table, so the call fails before writing to unit 30: the file ends up with the
    // 9 header records and the single good row, 10 in all, from the call before.
    EXPECT_EQ(store::ESCRIU(30, prueba::Registros::kUnidadErr, "NOTA", 2, 100, "PONT", "CABECERA "), 1);
    ASSERT_EQ(fileio::cierra(30), 0);
    const Lineas escrito = prueba::lee_lineas(destino);
    ASSERT_EQ(escrito.size(), 10u);  // the rows before the bad one stay written
    EXPECT_EQ(escrito[9], "    AUX1    L     10       0       0       0          U");
    EXPECT_EQ(g.err(), (Lineas{" CABECERA 2800 AUX2 X", " Operacion ESCRIU"}));
    EXPECT_EQ(store::TABLAF(), 1);  // the same table to the evolution file
}

// --- The unit pool ---

TEST(CREAF, VeintiunElementosYUnidadReutilizada) {
    // Twenty elements use up units 10 to 29 and the next one has to wait for a unit. The names run
    // from EL00 to EL19, so element k sits on unit 10 + k.
    const Gestor g;
    for (int k = 0; k < 20; ++k) {
        std::array<char, 4> nombre{};
        ASSERT_EQ(store::NOMBRE("EL", k, nombre), 0);
        int u = 0;
        ASSERT_EQ(store::CREAF(std::string_view(nombre.data(), 4), 'F', u, 0), 0);
        EXPECT_EQ(u, 10 + k);
    }
    int u = -7;
    EXPECT_EQ(store::CREAF("EL20", 'F', u, 0), 1);
    // A refused CREAF leaves the caller's unit variable as it was, and adds no row to the table.
    EXPECT_EQ(u, -7);
    EXPECT_EQ(g.err().back(), kCabecera + "2352 EL20");
    EXPECT_TRUE(g.avs().empty());  // a numbered error of its own: no further message
    EXPECT_EQ(store::gestion_archivos.filas_uso, 20);
    // EL04 was on unit 14, the one unit free afterwards, so EL20 must get it. Its row is the 21st:
    // closing EL04 did not remove its row, and the limit of 20 applies to open units and not to
    // listed elements.
    EXPECT_EQ(store::CIERRA("EL04"), 0);
    EXPECT_EQ(store::CREAF("EL20", 'F', u, 0), 0);
    EXPECT_EQ(u, 14);
    EXPECT_EQ(store::CIERRA("TODO"), 0);
    EXPECT_EQ(libres().size(), 20u);
    for (int k = fileio::kPoolArchivosPrimera; k <= fileio::kPoolArchivosUltima; ++k)
        EXPECT_FALSE(fileio::conectada(k)) << k;
    EXPECT_EQ(prueba_archivos::fila(21).unidad, -14);
}

// Each case is refused before a unit is taken or a row added, so the checks on the pool and the
// row count hold after every one of them.
TEST(CREAF, ErroresPropiosYMensajes) {
    const Gestor g;
    int u = 0;
    ASSERT_EQ(store::CREAF("LIST", 'U', u, 0), 0);
    ASSERT_EQ(store::CIERRA("LIST"), 0);
    // Changes the listed element to kind M while its file stays on disk. That combination is what
    // the 2300 case needs, and CREAF does not produce it by itself.
    store::FilaTabla m = prueba_archivos::fila(1);
    m.clase = 'M';
    prueba_archivos::pon_fila(1, m);
    const std::string creaf = " Operacion CREAF. Nombre,forma,numu,recl =";
    struct Caso {
        const char* id;
        std::function<int(int&)> llamada;
        std::string registro;  // the errors-file record
        std::string seguir;    // the SEGUIR message, "" when none
    };
    // Some refusals leave just their numbered record. A bad name in CREAF also shows the arguments
    // of the call: two blanks as the name, form F, the caller's unit 5 and length 3. In ABRE a bad
    // name ends with a 999 record, and that is the last one in the errors file.
    const Caso casos[] = {
        {"TODO", [](int& v) { return store::CREAF("TODO", 'U', v, 0); }, kCabecera + " 2350", ""},
        {"forma", [](int& v) { return store::CREAF("AUX1", 'X', v, 0); }, kCabecera + "2354 AUX1 X", ""},
        {"fila M con archivo", [](int& v) { return store::CREAF("LIST", 'U', v, 0); },
         kCabecera + "2300 LIST", ""},
        {"ABRE TODO", [](int& v) { return store::ABRE("TODO", 'U', v); }, kCabecera + " 2350", ""},
        {"nombre en blanco", [](int& v) { return store::CREAF("  ", 'F', v, 3); }, kCabecera + "3010  *  *",
         creaf + "  F 5 3"},
        {"ABRE nombre malo", [](int& v) { return store::ABRE("A/B", 'U', v); }, " 999 Operacion ABRE", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const std::size_t avisos = g.avs().size();
        // The 5 serves twice: it must come back unchanged, and it is the unit printed in the CREAF
        // message of the blank-name case.
        int v = 5;
        EXPECT_EQ(c.llamada(v), 1);
        EXPECT_EQ(v, 5);
        EXPECT_EQ(g.err().back(), c.registro);
        const Lineas avs = g.avs();
        if (c.seguir.empty()) {
            EXPECT_EQ(avs.size(), avisos);
        } else {
            ASSERT_EQ(avs.size(), avisos + 1);
            EXPECT_EQ(avs.back(), registros_seguir(c.seguir)[0]);
        }
        EXPECT_EQ(libres().size(), 20u);
        EXPECT_EQ(store::gestion_archivos.filas_uso, 1);
    }
}

// Fills the 100 rows of the table while the pool stays whole, so that the refusal can come from
// the table and not from a lack of units.
TEST(CREAF, TablaLlenaSinUnidadTomada) {
    const Gestor g;
    store::FilaTabla f;
    // Rows of kind M added directly hold no unit and need no file, which is what lets the table
    // fill up without opening anything.
    f.clase = 'M';
    f.forma = 'F';
    for (int k = 1; k <= 100; ++k) {
        std::array<char, 4> nombre{};
        ASSERT_EQ(store::NOMBRE("M", k - 1, nombre), 0);
        f.nombre = std::string_view(nombre.data(), 4);
        store::anade_fila(f);
    }
    int u = 0;
    EXPECT_EQ(store::CREAF("NUEV", 'U', u, 0), 1);
    EXPECT_EQ(store::ABRE("NUEV", 'U', u), 1);
    // The lack of room must be noticed before the file is created. Otherwise a file would be left
    // on disk that no row lists, with its unit taken.
    EXPECT_FALSE(fs::exists(g.ruta("NUEV")));
    EXPECT_EQ(libres().size(), 20u);
    EXPECT_FALSE(fileio::conectada(10));
    const Lineas err = g.err();
    EXPECT_EQ(Lineas(err.end() - 3, err.end()),
              (Lineas{kCabecera + "3100 TCF1  100", kCabecera + "3100 TCF1  100", " 999 Operacion ABRE"}));
    // This is the whole warnings file: ABRE, refused for the same reason, put its extra record in
    // the errors file. Unlike the 2352 of an exhausted pool, the 3100 of a full table is followed
    // by the CREAF message with its arguments.
    EXPECT_EQ(g.avs(), registros_seguir(" Operacion CREAF. Nombre,forma,numu,recl =NUEVU 0 0"));
}

// --- CIERRA, EXISTF, BORRAF ---

TEST(CIERRA, CasosDeUnElemento) {
    const Gestor g;
    int u = 0;
    // Not listed, on disk and open on a unit of its own: that unit is closed.
    ASSERT_EQ(fileio::abre(33, g.ruta("SUEL"), fileio::Forma::formateado, fileio::Estado::unknown), 0);
    // With no row to give a unit, the file is found by its name. Unit 33 is outside the pool, so
    // closing it must not add anything to the free units.
    EXPECT_EQ(store::CIERRA("SUEL"), 0);
    EXPECT_FALSE(fileio::conectada(33));
    EXPECT_EQ(store::CIERRA("NADA"), 0);  // neither listed nor on disk
    // Listed and deleted from outside while open: the row goes and its unit is freed.
    ASSERT_EQ(store::CREAF("BORR", 'U', u, 0), 0);
    fs::remove(g.ruta("BORR"));
    EXPECT_EQ(store::CIERRA("BORR"), 0);
    EXPECT_EQ(store::gestion_archivos.filas_uso, 0);
    // u still holds the number CREAF gave; CIERRA does not change it. The unit must be
    // disconnected even though its file had already gone.
    EXPECT_FALSE(fileio::conectada(u));
    EXPECT_EQ(libres().size(), 20u);
    // A row of kind M whose file is there.
    ASSERT_EQ(store::CREAF("MATR", 'U', u, 0), 0);
    store::FilaTabla m = prueba_archivos::fila(1);
    m.clase = 'M';
    prueba_archivos::pon_fila(1, m);
    EXPECT_EQ(store::CIERRA("MATR"), 1);
    EXPECT_EQ(g.err().back(), kCabecera + "2400 MATR");
    EXPECT_TRUE(g.avs().empty());
    // A bad name: the message with the unit and status.
    EXPECT_EQ(store::CIERRA("A.B"), 1);
    // No unit was looked up for a name that cannot be built, so the unit and the status are both
    // shown as 0.
    EXPECT_EQ(g.avs(), registros_seguir(" Operacion CIERRA. Nombre,unidad,ios =A.B 0 0"));
}

// An element exists for EXISTF when it is listed and its file is on disk. The first two parts
// break one condition each, and both answer 0 with a successful status.
TEST(EXISTF, ListadoYEnDisco) {
    const Gestor g;
    prueba::escribe_archivo(g.ruta("SUEL"), "x");
    int e = -1, u = 0;
    EXPECT_EQ(store::EXISTF("SUEL", e), 0);  // on disk but not listed
    EXPECT_EQ(e, 0);
    ASSERT_EQ(store::CREAF("AUX1", 'F', u, 0), 0);
    ASSERT_EQ(store::CREAF("AUX2", 'F', u, 0), 0);
    ASSERT_EQ(store::CIERRA("AUX1"), 0);
    fs::remove(g.ruta("AUX1"));
    EXPECT_EQ(store::EXISTF("AUX1", e), 0);  // listed, deleted from outside: the row goes
    EXPECT_EQ(e, 0);
    // The question itself changes the table: the row of the missing file is removed and AUX2 moves
    // up to row 1, still open on unit 11.
    EXPECT_EQ(filas(), (Lineas{"AUX2 L 11 0 0 0      F"}));
    EXPECT_EQ(store::EXISTF("AUX2xxxx", e), 0);  // the first four characters count
    EXPECT_EQ(e, 1);
    EXPECT_EQ(store::EXISTF(" ", e), 1);
    EXPECT_EQ(g.err().back(), " 999 Operacion EXISTF");
}

// Deletes a mix of open and closed elements, formatted and unformatted. Removing a row shifts the
// ones after it, so with three rows an element skipped during the sweep would leave its file or
// its row behind.
TEST(BORRAF, TodoConTresFilas) {
    const Gestor g;
    int u = 0;
    ASSERT_EQ(store::CREAF("UNO", 'F', u, 0), 0);
    ASSERT_EQ(store::CREAF("DOS", 'U', u, 0), 0);
    ASSERT_EQ(store::CREAF("TRES", 'F', u, 0), 0);
    ASSERT_EQ(store::CIERRA("DOS"), 0);  // closed: opened on unit 1 to be deleted
    EXPECT_EQ(store::BORRAF("TODO"), 0);
    for (const char* n : {"UNO", "DOS", "TRES"}) EXPECT_FALSE(existe(g.ruta(n))) << n;
    EXPECT_EQ(store::gestion_archivos.filas_uso, 0);
    // TCF1 is seen here as plain integers, 100 rows by 8 columns stored by columns, so row r of
    // column c, both from 0, is at r + 100 * c: the second row of the third column is at 201. The
    // rows given up must be zero in all eight columns and not merely fall outside the count.
    const auto tcf1 = store::vista<std::int32_t>(store::kTablaArchivos);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 3; ++r) EXPECT_EQ(tcf1[static_cast<std::size_t>(r + 100 * c)], 0);
    EXPECT_EQ(libres().size(), 20u);
    EXPECT_FALSE(fileio::conectada(fileio::kUnidadTrabajo));
    // Deleting an element that is neither listed nor on disk counts as done, without an error
    // record.
    EXPECT_EQ(store::BORRAF("NADA"), 0);
    EXPECT_TRUE(g.err().empty());
}

TEST(BORRAF, SinTabla) {
    const Gestor g;
    ASSERT_EQ(store::ACABAF(), 0);
    EXPECT_EQ(store::BORRAF("TODO"), 1);
    EXPECT_EQ(g.err().back(), " 999 Operacion BORRAF");
}

// --- The table file read back: bad files ---

TEST(INICIF, ArchivosDeTablaMalos) {
    const Gestor g;
    // Stops just before the count record, which each case adds with its own value; used by itself
    // it is the file that ends before the count.
    const std::string cabecera =
        "\n TABLA DE archivoS EN DISCO\n ==========================\n Raiz (base)         = PONT\n";
    // The line under the titles is shorter than the one ESCRIU writes. The two-row case is still
    // read correctly, so its length does not matter to the reader.
    const std::string titulos = "\n\n archivo Tipo Unidad   Filas  Colum.  Planos Tipo Forma\n =====\n";
    // The bad rows are cut from this one by column. The first 13 characters reach as far as the
    // kind, so substr(13) keeps everything from the unit on; the unit takes the next 7, so
    // substr(20) keeps what follows it.
    const std::string f1 = "    AUX1    L     10       0       0       0" + std::string(10, ' ') + "U\n";
    const std::string f2 = "    DE01    M      0       3       4       1 D" + std::string(8, ' ') + "F\n";
    struct Caso {
        const char* id;
        std::string contenido;
        int resultado, ios;
        Lineas filas;
    };
    // A count of zero or less means no rows and is no error; 101 is refused because the table
    // holds 100. The unit 10 of AUX1 comes back as -10, since nothing is open after reading. A bad
    // row stops the reading at that point, and a count of 3 with two rows present ends with the
    // end-of-file status.
    const Caso casos[] = {
        {"cero filas", cabecera + " Numero de elementos =    0\n", 0, 0, {}},
        {"filas negativas", cabecera + " Numero de elementos =   -5\n", 0, 0, {}},
        {"dos filas",
         cabecera + " Numero de elementos =    2\n" + titulos + f1 + f2,
         0,
         0,
         {"AUX1 L -10 0 0 0      U", "DE01 M 0 3 4 1 D    F"}},
        {"cuenta basura", cabecera + " Numero de elementos =   xy\n", 1, fileio::kErrCampo, {}},
        {"mas de cien", cabecera + " Numero de elementos =  101\n", 1, fileio::kErrCampo, {}},
        {"nombre con barra",
         cabecera + " Numero de elementos =    1\n" + titulos + "    ../X    L" + f1.substr(13),
         1,
         fileio::kErrCampo,
         {}},
        {"clase desconocida",
         cabecera + " Numero de elementos =    2\n" + titulos + f1 + "    AUX2    Q" + f1.substr(13),
         1,
         fileio::kErrCampo,
         {"AUX1 L -10 0 0 0      U"}},
        {"numero basura",
         cabecera + " Numero de elementos =    1\n" + titulos + "    AUX1    L    1x0" + f1.substr(20),
         1,
         fileio::kErrCampo,
         {}},
        {"registro corto",
         cabecera + " Numero de elementos =    2\n" + titulos + f1 + "    AUX2\n",
         1,
         fileio::kErrCampo,
         {"AUX1 L -10 0 0 0      U"}},
        {"fin temprano",
         cabecera + " Numero de elementos =    3\n" + titulos + f1 + f2,
         1,
         fileio::kFinFichero,
         {"AUX1 L -10 0 0 0      U", "DE01 M 0 3 4 1 D    F"}},
        {"sin cuenta", cabecera, 1, fileio::kFinFichero, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::escribe_archivo(g.ruta("TCF1"), c.contenido);
        const std::size_t avisos = g.avs().size();
        EXPECT_EQ(store::INICIF("PONT", g.carpeta), c.resultado);
        EXPECT_EQ(filas(), c.filas);  // a failure keeps the rows read
        // Holds for the failing cases too. A work unit left connected would get in the way of the
        // next case, which rewrites and reads the same file.
        EXPECT_FALSE(fileio::conectada(fileio::kUnidadTrabajo));
        if (c.resultado == 0) {
            EXPECT_EQ(g.avs().size(), avisos);
            continue;
        }
        EXPECT_EQ(g.err().back(), " 999 Operacion INICIF");
        const Lineas avs = g.avs();
        const Lineas esperado = registros_errio("3002 ", g.ruta("TCF1"), c.ios);
        // Compares all the records added by this call and not just the last one, because the
        // message includes the full path and may take more than one line.
        EXPECT_EQ(Lineas(avs.begin() + static_cast<std::ptrdiff_t>(avisos), avs.end()), esperado);
    }
}

// INICIF may be called while elements are still open. It must disconnect their units before
// starting a new table, or the units would stay connected with no row left to close them through.
TEST(INICIF, CierraLasUnidadesDelPool) {
    const Gestor g;
    int u = 0;
    ASSERT_EQ(store::CREAF("AUX1", 'U', u, 0), 0);
    ASSERT_EQ(store::INICIF("PONT", g.carpeta), 0);
    EXPECT_FALSE(fileio::conectada(u));
    EXPECT_EQ(store::gestion_archivos.filas_uso, 0);  // no table file: the row is forgotten
    ASSERT_EQ(store::CREAF("AUX1", 'U', u, 0), 0);    // the file is still there: the unit is free again
    EXPECT_EQ(u, 10);
}

// --- ERRIOF for each failed operation, and the trace ---

TEST(ERRIOF, CadaOperacionQueFalla) {
    const Gestor g;
    int u = 0, e = 0;
    // I: the folder is a symbolic link to itself, so the inquiry fails.
    fs::create_directory_symlink("bucle", g.temporales / "bucle");
    const std::string bucle = g.carpeta + "bucle/";
    ASSERT_EQ(store::CAMIFD(bucle), 0);
    EXPECT_EQ(store::EXISTF("AUX1", e), 1);
    // Puts the good folder back; the failures that follow must come from the operation provoked
    // and not from the folder.
    ASSERT_EQ(store::CAMIFD(g.carpeta), 0);
    // O: the open fails.
    fileio::provoca_fallo(fileio::Fallo::apertura);
    // The provoked failure is spent on this open: CREAF of AUX2 further down works without
    // anything being reset.
    EXPECT_EQ(store::CREAF("AUX1", 'U', u, 0), 1);
    // E: the table file cannot be written; the partial file is removed. C: the close of an element fails
    // (the unit is disconnected all the same). The system refused both files: the program names them,
    // so nothing is shown here, and the command stops on them.
    fileio::provoca_fallo(fileio::Fallo::escritura);
    EXPECT_EQ(store::ACABAF(), 1);
    EXPECT_FALSE(existe(g.ruta("TCF1")));
    // Works although ACABAF has just been called: having failed to write the table file, it left
    // the manager active.
    ASSERT_EQ(store::CREAF("AUX2", 'U', u, 0), 0);
    fileio::provoca_fallo(fileio::Fallo::cierre);
    EXPECT_EQ(store::CIERRA("AUX2"), 1);
    EXPECT_FALSE(fileio::conectada(u));
    EXPECT_EQ(store::estado_general.escritura_rechazada, 1);
    // The list keeps the order of the failures, the table file first and the element second.
    // Taking it also clears the mark checked on the line above, so the check has to come first.
    EXPECT_EQ(prueba_archivos::rechazadas(), (Lineas{g.ruta("TCF1"), g.ruta("AUX2")}));
    // L: the table file ends early.
    prueba::escribe_archivo(g.ruta("TCF1"), "\n");
    EXPECT_EQ(store::INICIF("PONT", g.carpeta), 1);

    // The expected warnings in order: the inquiry, the open together with the CREAF message, and
    // the early end of the table file. The failed write and the failed close must not appear among
    // them. The name in the looping folder is written by hand because ruta() uses the normal one.
    Lineas esperado = registros_errio("3000 ", bucle + "PONTAUX1.", fileio::kErrApertura);
    for (const Lineas& l : {registros_errio("3001 ", g.ruta("AUX1"), fileio::kErrApertura),
                            registros_seguir(" Operacion CREAF. Nombre,forma,numu,recl =AUX1U 0 0"),
                            registros_errio("3002 ", g.ruta("TCF1"), fileio::kFinFichero)})
        esperado.insert(esperado.end(), l.begin(), l.end());
    EXPECT_EQ(g.avs(), esperado);
    // The failed CREAF and CIERRA leave nothing in this file, so four records cover the other
    // three failing calls, with ESCRIU adding its own before that of ACABAF.
    EXPECT_EQ(g.err(), (Lineas{" 999 Operacion EXISTF", " Operacion ESCRIU", " 999 Operacion ACABAF",
                               " 999 Operacion INICIF"}));
}

// The trace goes to the errors file, and the whole file is compared, so a record too many would
// also fail. ABRE has to create AUX2 here and still leaves a single record, its own.
TEST(TRAZAF, RegistrosDeTraza) {
    const Gestor g;
    EXPECT_EQ(store::TRAZAF("SI"), 0);
    int u = 0, e = 0;
    ASSERT_EQ(store::CREAF("AUX1", 'U', u, 0), 0);
    ASSERT_EQ(store::ABRE("AUX2", 'U', u), 0);
    ASSERT_EQ(store::EXISTF("AUX1", e), 0);
    ASSERT_EQ(store::CIERRA("AUX1"), 0);
    ASSERT_EQ(store::BORRAF("AUX1"), 0);
    ASSERT_EQ(store::TABLAF(), 0);
    EXPECT_EQ(store::TRAZAF("NO"), 0);
    // Done with the trace off: the expected list has no record for AUX2 being closed.
    ASSERT_EQ(store::CIERRA("AUX2"), 0);
    EXPECT_EQ(store::TRAZAF("QUIZ"), 1);
    EXPECT_EQ(g.err(),
              (Lineas{"  Operacion CREAF para el elemento AUX1", "  Operacion ABRE para el elemento AUX2",
                      "  Operacion EXISTF para el elemento AUX1", "  Operacion CIERRA para el elemento AUX1",
                      "  Operacion BORRAF", "  Operacion TABLAF", kCabecera + "2900 QUIZ"}));
    // The refused QUIZ leaves the trace as NO had set it, and starting the manager again does not
    // turn it on.
    EXPECT_EQ(store::gestion_archivos.traza, 0);
    EXPECT_EQ(store::INICIF("PONT", g.carpeta), 0);
    EXPECT_EQ(store::gestion_archivos.traza, 0);
}

}  // namespace
