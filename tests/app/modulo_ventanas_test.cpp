// tests/app/modulo_ventanas_test.cpp: the program run headless as its own process maps no library of the
// windows or the drawings (FLTK, X11, OpenGL, GLU, EGL, FreeType, fontconfig, libpng, libjpeg, nor the module
// of the real windows that links them) unless its script asks for an image, as the dynamic loader reports
// every object it maps (LD_DEBUG=files); a run whose script's image cannot be made (no module beside the
// program, no OpenGL driver) names the image not written with the reason and ends with status 3; and a
// module not made for the program is refused as a missing one.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/app/carga_prueba.h"

namespace {

namespace fs = std::filesystem;

// The file names (without their folders) of the objects of the windows and drawings that a run's loader
// report names.
std::set<std::string> bibliotecas_graficas(const std::string& informe) {
    static const std::vector<std::string> kPrefijos = {
        "libfltk",     "libX11",        "libxcb", "libGL",   "libOpenGL",           "libEGL",
        "libfreetype", "libfontconfig", "libpng", "libjpeg", "pontrek2024_ventanas"};
    std::set<std::string> r;
    const std::regex archivo(R"(file=(\S+))");
    for (std::sregex_iterator m(informe.begin(), informe.end(), archivo), fin; m != fin; ++m) {
        const std::string nombre = fs::path((*m)[1].str()).filename().string();
        for (const std::string& p : kPrefijos)
            if (nombre.starts_with(p)) r.insert(nombre);
    }
    return r;
}

// Whether a run's standard error names a file as not written (its path may be broken over lines).
bool nombra_no_escrito(std::string error, const fs::path& archivo) {
    std::erase(error, '\n');
    return error.find("No se puede escribir el archivo:" + archivo.string()) != std::string::npos;
}

class ModuloVentanas : public prueba::PruebaPrograma {
  protected:
    // A model of the installation copied into the root's Datos (with its script, when it has one).
    fs::path copia_modelo(const std::string& archivo) {
        const fs::path modelo = en_raiz(u8"Datos") / archivo;
        fs::copy_file(prueba::instalacion() / "Datos" / archivo, modelo,
                      fs::copy_options::overwrite_existing);
        return modelo;
    }
    // The program at `programa` run headless on a model, played by the script file `guion` when one is
    // named, with the variables `entorno` (NAME=value ...) set: its exit status; its standard error in
    // `error` (Windows-1252).
    int corre(const fs::path& programa, const fs::path& modelo, const fs::path& guion,
              const std::string& entorno, std::string& error) {
        std::string orden = "env -u DISPLAY PONTREK_SIN_PANTALLA=1 HOME=" + carpeta_.ruta().string();
        if (!guion.empty()) orden += " PONTREK_GUION=" + guion.string();
        orden += " " + entorno + " " + programa.string() + " " + modelo.string() + " 2>&1 >/dev/null";
        const int estado = prueba::ejecuta_orden(orden, error);
        error = fileio::de_utf8(error);
        return estado;
    }
    // A script file of the root holding `texto`.
    fs::path guion(const std::string& texto) {
        const fs::path archivo = carpeta_.ruta() / "guion.txt";
        prueba::escribe_archivo(archivo, texto);
        return archivo;
    }
};

// {what the run does, the model, its script, whether it asks for an image}. The frame's image (window 0)
// is a PNG file: the module, which links libpng, is loaded for it and nothing else.
TEST_F(ModuloVentanas, AHeadlessRunMapsTheDrawingLibrariesOnlyWhenItsScriptAsksForAnImage) {
    const fs::path png = en_raiz(u8"Resultados") / "marco.png";
    struct Caso {
        const char* que;
        const char* modelo;
        fs::path guion;
        bool imagen;
    };
    const Caso casos[] = {
        {"an analysis and its listing", "portico.ptk", {}, false},
        {"an optimisation by its script", "opt_directo_nlpq.ptk", copia_modelo("opt_directo_nlpq.guion"),
         false},
        {"the frame's image saved", "portico.ptk", guion("image 0 " + png.string() + "\n"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const fs::path modelo = copia_modelo(c.modelo);
        std::string informe;
        EXPECT_EQ(corre(PONTREK_PROGRAMA, modelo, c.guion, "LD_DEBUG=files", informe), store::kSalidaCorrecta)
            << informe.substr(informe.size() > 4000 ? informe.size() - 4000 : 0);
        const std::set<std::string> graficas = bibliotecas_graficas(informe);
        // the report names what every run maps (the C library): it is read
        EXPECT_NE(informe.find("libc.so.6"), std::string::npos);
        if (!c.imagen) {
            EXPECT_TRUE(graficas.empty()) << *graficas.begin();
            continue;
        }
        EXPECT_TRUE(graficas.contains("pontrek2024_ventanas.so"));
        EXPECT_TRUE(graficas.contains("libpng16.so.16"));
        EXPECT_TRUE(fs::exists(png));
    }
}

// {the module beside the program, the image written, the loader's message}: the same run (the portal frame
// analysed, its frame's image saved by the script) by a copy of the program in a folder of its own, with and
// without the module beside it. With it the run ends with status 0; without it the image the script asked
// for is a file not written, named with the loader's message as the reason, and the run ends with status 3
// (its listing written all the same). Before, the run without the module ended with status 0, as if the
// image had been saved.
TEST_F(ModuloVentanas, AnImageTheScriptCannotGetWithoutTheModuleEndsWithStatus3) {
    const fs::path modelo = copia_modelo("portico.ptk");
    const fs::path png = en_raiz(u8"Resultados") / "marco.png";
    const fs::path modulo = fs::path(PONTREK_PROGRAMA).parent_path() / "pontrek2024_ventanas.so";
    ASSERT_TRUE(fs::exists(modulo));
    struct Caso {
        bool con_modulo;
        bool imagen;
        bool aviso;
    };
    for (const Caso c : {Caso{false, false, true}, Caso{true, true, false}}) {
        SCOPED_TRACE(c.con_modulo ? "with the module" : "without the module");
        fs::remove(png);
        const fs::path carpeta = carpeta_.ruta() / (c.con_modulo ? "con" : "sin");
        fs::create_directories(carpeta);
        const auto enlaza = [&](const fs::path& origen) {
            std::error_code ec;
            fs::create_hard_link(origen, carpeta / origen.filename(), ec);
            if (ec) fs::copy_file(origen, carpeta / origen.filename());
        };
        enlaza(PONTREK_PROGRAMA);
        if (c.con_modulo) enlaza(modulo);
        std::string error;
        EXPECT_EQ(corre(carpeta / "pontrek2024", modelo, guion("image 0 " + png.string() + "\n"), "", error),
                  c.imagen ? store::kSalidaCorrecta : store::kSalidaLectura)
            << error;
        EXPECT_EQ(fs::exists(png), c.imagen);
        EXPECT_TRUE(fs::exists(en_raiz(u8"Resultados") / "PORTICO.rst"));
        const std::string aviso = "No se puede cargar el módulo de ventanas y dibujos: ";
        EXPECT_EQ(error.find(aviso) != std::string::npos, c.aviso) << error;
        if (c.aviso) {
            EXPECT_NE(error.find("pontrek2024_ventanas.so"), std::string::npos) << error;
            EXPECT_TRUE(nombra_no_escrito(error, png)) << error;
        }
    }
}

// The same image asked for where no OpenGL driver can be had (the EGL vendor list names no file): the run
// says so, names the image not written with that reason and ends with status 3, its listing written, as
// the run without the module does. Before, it ended with status 0 (and earlier, the failed context was an
// error of the kit and the run ended with status 2).
TEST_F(ModuloVentanas, AnImageWithoutAnOpenGlDriverEndsWithStatus3) {
    const fs::path modelo = copia_modelo("portico.ptk");
    const fs::path png = en_raiz(u8"Resultados") / "marco.png";
    std::string error;
    EXPECT_EQ(corre(PONTREK_PROGRAMA, modelo, guion("image 0 " + png.string() + "\n"),
                    "__EGL_VENDOR_LIBRARY_FILENAMES=" + (carpeta_.ruta() / "ninguno.json").string(), error),
              store::kSalidaLectura)
        << error;
    EXPECT_NE(error.find("OpenGL no disponible: "), std::string::npos) << error;
    EXPECT_TRUE(nombra_no_escrito(error, png)) << error;
    EXPECT_FALSE(fs::exists(png));
    EXPECT_TRUE(fs::exists(en_raiz(u8"Resultados") / "PORTICO.rst"));
}

// {the module beside the program, why it is refused}: a module cut short (its first 64 kB: the loader
// mapped what the file lacks and the first image was a bus error), a library of another program (no stamp),
// a module built with other options (it brought another run-time, which ended the run with status 1 and left
// the model's lock) and one whose table lacks the libraries' functions are each refused before any of it
// runs, as the missing module is: the message naming the file and why, the status of the same run with no
// module, the listing written and no lock left.
TEST_F(ModuloVentanas, AModuleNotMadeForTheProgramIsRefusedAsAMissingOne) {
    const fs::path modelo = copia_modelo("portico.ptk");
    const fs::path png = en_raiz(u8"Resultados") / "marco.png";
    const fs::path ajenos = PONTREK_MODULOS_AJENOS;
    struct Caso {
        const char* que;
        fs::path modulo;          // copied beside the program as its module; empty: none
        std::uintmax_t longitud;  // the copy cut to this many bytes; 0: whole
        const char* causa;        // why it is refused; nullptr: the missing module's loader message
    };
    const Caso casos[] = {
        {"no module", {}, 0, nullptr},
        {"cut short", fs::path(PONTREK_PROGRAMA).parent_path() / "pontrek2024_ventanas.so", 64 * 1024,
         "el archivo está incompleto"},
        {"a library of another program", ajenos / "modulo_sin_sello.so", 0,
         "no es el módulo de este programa"},
        {"built with other options", ajenos / "modulo_otro_sello.so", 0, "no es el módulo de este programa"},
        {"a table without the functions", ajenos / "modulo_tabla_vacia.so", 0, "falta la función glBegin"},
    };
    int sin_modulo = -1;  // the status of the run with no module
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        fs::remove(png);
        std::string nombre = c.que;  // a folder of its own, named without blanks (the run is a shell command)
        std::replace(nombre.begin(), nombre.end(), ' ', '_');
        const fs::path carpeta = carpeta_.ruta() / nombre;
        fs::create_directories(carpeta);
        fs::copy_file(PONTREK_PROGRAMA, carpeta / "pontrek2024");
        if (!c.modulo.empty()) {
            ASSERT_TRUE(fs::exists(c.modulo));
            fs::copy_file(c.modulo, carpeta / "pontrek2024_ventanas.so");
            if (c.longitud > 0) fs::resize_file(carpeta / "pontrek2024_ventanas.so", c.longitud);
        }
        std::string error;
        const int estado =
            corre(carpeta / "pontrek2024", modelo, guion("image 0 " + png.string() + "\n"), "", error);
        if (sin_modulo < 0) sin_modulo = estado;
        EXPECT_EQ(estado, sin_modulo) << error;
        EXPECT_NE(error.find("No se puede cargar el módulo de ventanas y dibujos: "), std::string::npos)
            << error;
        EXPECT_NE(error.find("pontrek2024_ventanas.so"), std::string::npos) << error;
        if (c.causa != nullptr) {
            EXPECT_NE(error.find(c.causa), std::string::npos) << error;
        }
        EXPECT_FALSE(fs::exists(png));
        EXPECT_TRUE(fs::exists(en_raiz(u8"Resultados") / "PORTICO.rst"));
        EXPECT_FALSE(fs::exists(en_raiz(u8"Resultados") / "PORTICO.lock"));
    }
}

}  // namespace
