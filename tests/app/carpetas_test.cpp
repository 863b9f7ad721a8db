// Tests of app/carpetas.cpp: the installation root, the per-user folders, the output file names and units,
// ASIGES and the settings-file name check.
#include "app/carpetas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the scope and restores the earlier value.
class Entorno {
  public:
    // Sets the variable to valor, or removes it when valor is empty, so an empty text cannot be
    // set through this class. Guards nested in one test are destroyed in reverse order, which
    // brings back the value from before the first one.
    Entorno(const char* nombre, const std::string& valor) : nombre_(nombre) {
        // The earlier value is copied into a string before the change, because the pointer getenv
        // returns may no longer hold it after setenv or unsetenv.
        if (const char* v = std::getenv(nombre)) antes_ = v, habia_ = true;
        if (valor.empty())
            unsetenv(nombre);
        else
            setenv(nombre, valor.c_str(), 1);
    }
    ~Entorno() {
        if (habia_)
            setenv(nombre_, antes_.c_str(), 1);
        else
            unsetenv(nombre_);
    }
    // A copy would restore the variable a second time when it is destroyed, possibly in the middle
    // of another guard's scope.
    Entorno(const Entorno&) = delete;
    Entorno& operator=(const Entorno&) = delete;

  private:
    // Kept as a pointer for the destructor, not copied: the text must outlive the guard, as the
    // string literals used here do.
    const char* nombre_;
    std::string antes_;
    // Tells a variable that was unset from one set to an empty text; antes_ is empty in both
    // cases.
    bool habia_ = false;
};

// A folder made of Windows-1252 names (the program's texts) on disk.
void crea(const std::string& carpeta) { ASSERT_EQ(os::crea_carpeta(carpeta), 0) << carpeta; }
// Builds the six folders of an installation tree. The names are appended directly, so raiz must
// end in a slash. The folders above need not exist: RootSearch starts with "repo/installation/"
// before anything has made "repo".
void crea_arbol(const std::string& raiz) {
    for (const char* c : {"Parámetros", "Perfiles", "Datos", "Resultados", "Imágenes", "Temporales"})
        crea(raiz + c);
}

class Carpetas : public prueba::PruebaConArchivos {
  protected:
    // The base set-up runs first because the temporary folder is read from it; the program's
    // shared state is then reset. t_ ends in a slash so that the tests can append names directly.
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prueba::reinicia_todo();
        t_ = carpeta_.ruta().string() + "/";
    }
    std::string t_;
};

// Lays out three kinds of folder on disk and asks for the root from a program folder in each, then
// shows that the environment variable goes before the search.
TEST_F(Carpetas, RootSearch) {
    // A PONTREK_ROOT left in the developer's environment would decide the root and hide the
    // search.
    const Entorno sin_variable("PONTREK_ROOT", "");
    crea_arbol(t_ + "repo/installation/");
    crea(t_ + "repo/build/app");
    crea_arbol(t_ + "inst/");
    crea(t_ + "inst/bin");
    crea(t_ + "suelto/x");
    struct Caso {
        const char* id;
        std::string programa, raiz;
    };
    // From repo/build/app/ no folder above is itself a tree; the answer is the "installation"
    // folder inside repo, two levels up. The third case passes the folder without its final slash
    // and still expects one in the result.
    const Caso casos[] = {{"build tree", t_ + "repo/build/app/", t_ + "repo/installation/"},
                          {"tree above", t_ + "inst/bin/", t_ + "inst/"},
                          {"tree here", t_ + "inst", t_ + "inst/"},
                          {"no tree: own folder", t_ + "suelto/x/", t_ + "suelto/x/"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(app::raiz_instalacion(c.programa), c.raiz);
    }
    // The same program folder gave repo/installation/ in the first case. The folder "otra" is
    // never created, so the variable's value is taken without looking for a tree there, and gains
    // a final slash.
    const Entorno variable("PONTREK_ROOT", t_ + "otra");
    EXPECT_EQ(app::raiz_instalacion(t_ + "repo/build/app/"), t_ + "otra/");
}

// The root is worked out from the text of the path alone, so these Windows paths need not exist on
// the machine that runs the test.
TEST_F(Carpetas, WindowsRoot) {
    struct Caso {
        const char* id;
        const char* ruta;
        const char* raiz;
    };
    // The root is what stands before the PONTREK folder, in the spelling of the input:
    // "c:\prog\Pontrek\x64\Release\..." gives "c:\prog\". A Release or Debug folder may stand
    // before the program's name, and trailing blanks are ignored. A path without the expected
    // folders, or with more text after the program, gives an empty root.
    const Caso casos[] = {
        {"installed", "C:\\Prog\\PONTREK\\X64\\PONTREK2024_X64.EXE", "C:\\Prog\\"},
        {"any case", "c:\\prog\\Pontrek\\x64\\Release\\pontrek2024_x64.exe", "c:\\prog\\"},
        {"32-bit debug", "D:\\A\\PONTREK\\WIN32\\DEBUG\\PONTREK2024_WIN32.EXE  ", "D:\\A\\"},
        {"directly in F", "C:\\Prog\\PONTREK2024_X64.EXE", ""},
        {"not at the end", "C:\\PONTREK\\X64\\PONTREK2024_X64.EXE\\otro", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(app::raiz_windows(c.ruta), c.raiz);
    }
}

TEST_F(Carpetas, SafeFileNames) {
    struct Caso {
        const char* texto;
        const char* nombre;
    };
    // Trailing blanks are dropped, while a blank inside becomes an underscore. Replacement goes
    // character by character: the six characters of "../../" give six underscores, so no path
    // separator is left to lead out of the folder. The accented letter is one byte in Windows-1252
    // and gives one underscore.
    const Caso casos[] = {{"PONTREK ", "PONTREK"}, {"Porti-1_a", "Porti-1_a"}, {"../../x", "______x"},
                          {"a/b\\c:d", "a_b_c_d"}, {"Pórtico 2", "P_rtico_2"}, {"        ", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(app::nombre_archivo_seguro(c.texto), c.nombre);
    }
}

// Start-up: folders from the root, console input, the default problem's output files in Resultados/;
// a load with another working folder writes there and replaces earlier files; choosing a working folder
// (cancelled here) deletes nothing.
TEST_F(Carpetas, OutputFilesByMode) {
    const std::string raiz = t_ + "raiz/";
    crea_arbol(raiz);
    const Entorno variable("PONTREK_ROOT", raiz);
    auto& f = store::ficheros;
    ASSERT_EQ(app::iniFichsES("FEnt"), 0);
    EXPECT_EQ(f.DIRRAIZ.recortado(), raiz);
    EXPECT_EQ(f.DIRTRAB.recortado(), raiz + "Datos/");
    EXPECT_EQ(f.DIRDATOS.recortado(), raiz + "Datos/");
    EXPECT_EQ(f.DIRPARAM.recortado(), raiz + "Parámetros/");
    EXPECT_EQ(f.DIRMOTOR.recortado(), raiz + "Datos/Korv/");
    EXPECT_EQ(f.DIRIMG.recortado(), raiz + "Imágenes/");
    // the run's own folder: its process number and six characters the system made unique
    EXPECT_TRUE(std::regex_match(std::string(f.DIRTEMP.recortado()),
                                 std::regex(raiz + "Temporales/" + std::to_string(getpid()) + "-[^/]{6}/")))
        << f.DIRTEMP.recortado();
    EXPECT_EQ(f.NFENT.recortado(), "teclado");
    EXPECT_EQ(f.IUENT, fileio::kTeclado);
    EXPECT_EQ(f.NFSAL.recortado(), raiz + "Resultados/PONTREK.rst");
    EXPECT_EQ(f.NFEVD.recortado(), raiz + "Resultados/PONTREK.evd");
    EXPECT_EQ(f.NFERR.recortado(), raiz + "Resultados/PONTREK.err");
    EXPECT_EQ(f.NFAVS.recortado(), raiz + "Resultados/PONTREK.avs");
    EXPECT_TRUE(fileio::conectada(f.IUSAL) && fileio::conectada(f.IUEVD) && fileio::conectada(f.IUERR) &&
                fileio::conectada(f.IUAVS));

    const std::string trabajo = t_ + "trabajo/";
    crea(trabajo);
    // An earlier listing under the name the next load will use: the identifier "P/1" becomes "P_1"
    // in the file names.
    prueba::escribe_archivo(trabajo + "P_1.rst", "resultado anterior\n");
    f.DIRTRAB = trabajo;
    store::control_problema.IDPR = "P/1";
    ASSERT_EQ(app::iniFichsES("FSal"), 0);
    EXPECT_EQ(f.NFSAL.recortado(), trabajo + "P_1.rst");
    EXPECT_EQ(f.NFAVS.recortado(), trabajo + "P_1.avs");
    EXPECT_EQ(f.IUENT, fileio::kTeclado) << "the model file stays where it is";
    EXPECT_EQ(prueba::lee_bytes(trabajo + "P_1.rst"), "");

    // With a new record in the listing, the last check can tell a file left alone from one deleted
    // or emptied again; after the load it was empty, so both would otherwise look much alike.
    ASSERT_EQ(fileio::escribe_registro(f.IUSAL, "resultado nuevo"), 0);
    ASSERT_EQ(app::iniFichsES("DirT"), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 2) << "the headless folder dialog is cancelled";
    EXPECT_EQ(f.DIRTRAB.recortado(), raiz + "Datos/");
    EXPECT_EQ(f.NFSAL.recortado(), trabajo + "P_1.rst") << "outputs change at the next load only";
    EXPECT_EQ(prueba::lee_bytes(trabajo + "P_1.rst"), "resultado nuevo\n");
}

// "DirT": the working folder comes from the folder dialog on the installation's data folder, which sets
// the state word by the answer (0 chosen, 2 cancelled, 1 failed; the data folder stays the choice), also
// after an earlier choice was cancelled.
TEST_F(Carpetas, WorkingFolderFromTheFolderDialog) {
    const std::string raiz = t_ + "raiz/";
    crea_arbol(raiz);
    const std::string trabajo = t_ + "trabajo";
    crea(trabajo);
    const Entorno variable("PONTREK_ROOT", raiz);
    struct Caso {
        std::string respuesta;
        int estado;
        std::string carpeta;
    };
    // The order matters. The first case leaves the chosen folder in DIRTRAB, so the cancelled one
    // has to put the data folder back and cannot pass by leaving things as they were. The folder
    // is answered without a final slash and stored with one.
    const Caso casos[] = {{"folder-dialog ok " + trabajo, 0, trabajo + "/"},
                          {"folder-dialog cancel", 2, raiz + "Datos/"},
                          {"folder-dialog fail", 1, raiz + "Datos/"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.respuesta);
        kit::sin_pantalla::guion(c.respuesta);
        // Set again for each case, so that the 0 of a chosen folder and the 1 of a failed dialog
        // must be written by the call itself.
        store::estado_general.IESTADO = 2;  // the choice before was cancelled
        ASSERT_EQ(app::iniFichsES("DirT"), 0);
        EXPECT_EQ(store::estado_general.IESTADO, c.estado);
        EXPECT_EQ(store::ficheros.DIRTRAB.recortado(), c.carpeta);
        EXPECT_EQ(store::ficheros.DIRDATOS.recortado(), c.carpeta);
    }
}

// A root where no file can be created: the writable folders go to the user's data folder, with the
// root's configuration file copied there.
TEST_F(Carpetas, ReadOnlyRootUsesPerUserFolders) {
    const std::string raiz = t_ + "sistema/";
    crea_arbol(raiz);
    // This path goes straight to the file system, so the accented letter is written as its UTF-8
    // bytes; the names given to crea_arbol are in Windows-1252.
    prueba::escribe_archivo(raiz + "Par\xC3\xA1metros/Pontconf.par", "copia\n");
    const Entorno variable("PONTREK_ROOT", raiz);
    const Entorno xdg("XDG_DATA_HOME", t_ + "xdg");
    const std::string usuario = t_ + "xdg/pontrek2024/";
    EXPECT_EQ(app::carpeta_usuario(), usuario);
    // The folder itself stays writable, so the refusal is simulated by a forced open failure. It
    // must be requested right before the start-up call, whose first open is the probe; the output
    // files opened later succeed in the user's folder.
    fileio::provoca_fallo(fileio::Fallo::apertura);  // the probe file in the root
    ASSERT_EQ(app::iniFichsES("FEnt"), 0);
    const auto& f = store::ficheros;
    EXPECT_EQ(f.DIRPARAM.recortado(), usuario + "Parámetros/");
    EXPECT_EQ(f.DIRRES.recortado(), usuario + "Resultados/");
    EXPECT_EQ(f.DIRIMG.recortado(), usuario + "Imágenes/");
    EXPECT_TRUE(
        std::regex_match(std::string(f.DIRTEMP.recortado()),
                         std::regex(usuario + "Temporales/" + std::to_string(getpid()) + "-[^/]{6}/")))
        << f.DIRTEMP.recortado();
    // The profiles folder is not among those moved: it stays in the root although the root cannot
    // be written.
    EXPECT_EQ(f.DIRPERF.recortado(), raiz + "Perfiles/");
    EXPECT_EQ(f.NFSAL.recortado(), usuario + "Resultados/PONTREK.rst");
    EXPECT_TRUE(fs::is_directory(t_ + "xdg/pontrek2024/Im\xC3\xA1genes"));
    EXPECT_EQ(prueba::lee_bytes(t_ + "xdg/pontrek2024/Par\xC3\xA1metros/Pontconf.par"), "copia\n");
    EXPECT_FALSE(fs::exists(raiz + "Resultados/PONTREK.rst"));

    // Without XDG_DATA_HOME the user's folder is derived from HOME, under .local/share.
    const Entorno sin_xdg("XDG_DATA_HOME", "");
    const Entorno casa("HOME", t_ + "casa");
    EXPECT_EQ(app::carpeta_usuario(), t_ + "casa/.local/share/pontrek2024/");
}

TEST_F(Carpetas, ASIGESSharesUnitsAndRefusesUnknownKeys) {
    const std::string raiz = t_ + "raiz/";
    crea_arbol(raiz);
    const Entorno variable("PONTREK_ROOT", raiz);
    auto& f = store::ficheros;
    ASSERT_EQ(app::iniFichsES("FEnt"), 0);
    std::int32_t estado = 0;
    // The unit number is noted before any reassignment, since the checks below compare both keys
    // with it.
    const int unidad_avs = f.IUAVS;
    // A name already open under another key is not opened twice: the listing takes over the unit
    // of the warnings file, and both keys then share it.
    ASSERT_EQ(app::ASIGES("NFSAL", f.NFAVS.vista(), estado), 0);
    EXPECT_EQ(f.IUSAL, unidad_avs);
    EXPECT_EQ(f.NFSAL.recortado(), f.NFAVS.recortado());
    ASSERT_EQ(app::ASIGES("NFAVS", f.NFAVS.vista(), estado), 0);
    EXPECT_EQ(f.IUAVS, unidad_avs) << "the name in use: nothing moves";

    // Moving one key away from a shared file must give it a new unit and leave the old one
    // connected, because NFAVS still writes there.
    ASSERT_EQ(app::ASIGES("NFSAL", t_ + "otro.rst", estado), 0);
    EXPECT_NE(f.IUSAL, unidad_avs);
    EXPECT_TRUE(fileio::conectada(unidad_avs)) << "the shared file stays open for its other key";
    EXPECT_EQ(estado, 0);

    prueba::escribe_archivo(t_ + "m.ptk", "modelo\n");
    ASSERT_EQ(app::ASIGES("NFENT", t_ + "m.ptk", estado), 0);
    EXPECT_TRUE(fileio::conectada(f.IUENT));

    // NFERR is refused like an undefined key, although it is a field of the same structure.
    for (const char* clave : {"NFXXX", "NFERR"}) {
        SCOPED_TRACE(clave);
        // Cleared in each pass, so the 1 left by the first refused key cannot satisfy the check
        // for the second.
        estado = 0;
        EXPECT_EQ(app::ASIGES(clave, t_ + "x.err", estado), 1);
        EXPECT_EQ(estado, 1);
    }
    const auto err = prueba::lee_lineas(std::string(f.NFERR.recortado()));
    EXPECT_NE(std::find(err.begin(), err.end(), " *** archivo NFXXX no definido"), err.end());
}

TEST_F(Carpetas, CompruebaNombreArchivoCodes) {
    prueba::Registros registros;
    struct Caso {
        const char* id;
        std::string nombre;
        int longitud, efectiva, codigo, resultado;
        const char* aviso;
    };
    // The effective length is one more than the characters before the dot or the trailing blanks:
    // "Pontconf.par" gives 8 + 1 = 9, "Ab  " gives 3. A value of 1 means an empty name, code 3; 96
    // is still accepted and 97 gives code 2. The warning shows the name in a field of 12
    // characters, padded with blanks or cut.
    const Caso casos[] = {
        {"12 blanks", std::string(12, ' '), 12, 1, 3, 1,
         "* ATENCION * Nombre del archivo (            ) demasiado corto"},
        {"dot first", ".par", 4, 1, 3, 1, "* ATENCION * Nombre del archivo (.par        ) demasiado corto"},
        {"usual", "Pontconf.par", 12, 9, 0, 0, nullptr},
        {"no dot", "Ab  ", 4, 3, 0, 0, nullptr},
        {"96", std::string(95, 'a'), 95, 96, 0, 0, nullptr},
        {"97", std::string(96, 'a'), 96, 97, 2, 1,
         "* ATENCION * Nombre del archivo (aaaaaaaaaaaa) demasiado largo"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // The code starts at -1, a value no case expects, so a 0 proves that the call wrote it.
        int efectiva = 0, declarada = 0, codigo = -1;
        const std::size_t antes = registros.avs().size();
        EXPECT_EQ(app::CompruebaNombreArchivo(c.nombre, c.longitud, efectiva, declarada, "SI", codigo),
                  c.resultado);
        EXPECT_EQ(efectiva, c.efectiva);
        EXPECT_EQ(declarada, c.longitud);
        EXPECT_EQ(codigo, c.codigo);
        const auto avs = registros.avs();
        if (c.aviso == nullptr) {
            EXPECT_EQ(avs.size(), antes);
        } else {
            ASSERT_GT(avs.size(), antes);
            // The search begins after the lines counted before the call, so a warning from an
            // earlier case cannot be taken for this one.
            EXPECT_NE(
                std::find_if(avs.begin() + static_cast<std::ptrdiff_t>(antes), avs.end(),
                             [&](const std::string& l) { return l.find(c.aviso) != std::string::npos; }),
                avs.end());
        }
    }
    int efectiva = 0, declarada = 0, codigo = -1;
    const std::size_t antes = registros.avs().size();
    // An empty name of length 0 is still refused with result 1; "NO" in place of "SI" silences the
    // warning and does not change the answer.
    EXPECT_EQ(app::CompruebaNombreArchivo("", 0, efectiva, declarada, "NO", codigo), 1);
    EXPECT_EQ(registros.avs().size(), antes) << "no warning without the switch";
}

}  // namespace
