// tests/app/documentacion_test.cpp: the README and the user manuals say what the program does. Every
// run command of the README runs the built program on a copy of the installation with the exit status
// and the output files the README gives; the script actions and the command numbers it lists are the
// kit's and the menus'. Every complete example of the manuals loads and runs headless, every fragment
// the manuals show is a piece of one of their complete examples, and every link between the help
// documents names an installed file.
#include <algorithm>
#include <array>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/app/carga_prueba.h"

namespace {

namespace fs = std::filesystem;

// The repository: the installation tree's parent.
fs::path raiz_fuentes() { return prueba::instalacion().parent_path(); }

// The README's lines.
std::vector<std::string> lineas_readme() { return prueba::lee_lineas(raiz_fuentes() / "README.md"); }

// The contents of the blocks <pre class="clase"> of an HTML text, their entities decoded.
std::vector<std::string> bloques(const std::string& html, const std::string& clase) {
    const std::string apertura = "<pre class=\"" + clase + "\">\n";
    std::vector<std::string> r;
    for (std::size_t i = html.find(apertura); i != std::string::npos; i = html.find(apertura, i)) {
        i += apertura.size();
        const std::size_t fin = html.find("</pre>", i);
        if (fin == std::string::npos) break;
        std::string texto = html.substr(i, fin - i);
        for (const auto& [entidad, caracter] : std::array<std::pair<std::string, std::string>, 4>{
                 {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}})
            for (std::size_t k = texto.find(entidad); k != std::string::npos; k = texto.find(entidad, k + 1))
                texto.replace(k, entidad.size(), caracter);
        r.push_back(std::move(texto));
        i = fin;
    }
    return r;
}

// The cells of a Markdown table row, trimmed ("| a | b |" gives a, b); empty for any other line.
std::vector<std::string> celdas(const std::string& linea) {
    std::vector<std::string> r;
    if (!linea.starts_with('|')) return r;
    for (std::size_t i = 1, j; (j = linea.find('|', i)) != std::string::npos; i = j + 1) {
        const std::string celda = linea.substr(i, j - i);
        const std::size_t a = celda.find_first_not_of(' '), b = celda.find_last_not_of(' ');
        r.push_back(a == std::string::npos ? std::string() : celda.substr(a, b - a + 1));
    }
    return r;
}

// The rows of the README table whose header row starts with these cells.
std::vector<std::vector<std::string>> tabla_readme(const std::vector<std::string>& cabecera) {
    const std::vector<std::string> lineas = lineas_readme();
    std::vector<std::vector<std::string>> filas;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const std::vector<std::string> c = celdas(lineas[i]);
        if (c.size() < cabecera.size() || !std::equal(cabecera.begin(), cabecera.end(), c.begin())) continue;
        for (std::size_t k = i + 2; k < lineas.size() && lineas[k].starts_with('|'); ++k)
            filas.push_back(celdas(lineas[k]));
        break;
    }
    return filas;
}

// The README's run commands, each as written and as the shell runs it on a copy of the installation:
// the built program in place of the run script (which would check the packages and build first), the
// copy in place of installation/, no display. Each ends with status 0, an analysis prints the path of its
// listing on the standard output, and every results file that the README names exists afterwards. The test
// command itself (scripts/pruebas.sh) is what runs this test: it is there and executable.
TEST(Readme, EveryRunCommandRunsAndLeavesTheFilesItNames) {
    prueba::CarpetaTemporal carpeta;
    const fs::path copia = carpeta.ruta() / "installation";
    fs::copy(prueba::instalacion(), copia, fs::copy_options::recursive);
    for (const char8_t* trabajo : {u8"Resultados", u8"Imágenes", u8"Temporales", u8"Parámetros"})
        for (const auto& f : fs::directory_iterator(copia / fs::path(trabajo))) fs::remove_all(f.path());
    const std::string guion = "bash scripts/pontrek2024.sh";
    int ordenes = 0, listados = 0;
    bool pruebas = false;
    for (const std::string& linea : lineas_readme()) {
        if (!linea.starts_with("    ")) continue;
        std::string orden = linea.substr(4);
        if (orden == "bash scripts/pruebas.sh") {
            pruebas = true;
            continue;
        }
        const std::size_t i = orden.find(guion);
        if (i == std::string::npos) continue;
        SCOPED_TRACE(orden);
        ++ordenes;
        orden.replace(i, guion.size(), PONTREK_PROGRAMA);
        const std::string instalacion = "installation/", destino = copia.string() + "/";
        for (std::size_t k = orden.find(instalacion); k != std::string::npos;
             k = orden.find(instalacion, k)) {
            orden.replace(k, instalacion.size(), destino);
            k += destino.size();
        }
        std::string salida;
        const int estado = prueba::ejecuta_orden(
            "cd " + carpeta.ruta().string() + " && env -u DISPLAY PONTREK_SIN_PANTALLA=1 PONTREK_ROOT=" +
                copia.string() + " " + orden + " 2>/dev/null",
            salida);
        EXPECT_EQ(estado, 0) << salida;
        // An analysis prints the path of its listing.
        const std::string etiqueta = " Listado de datos y resultados: ";
        if (const std::size_t j = salida.find(etiqueta); j != std::string::npos) {
            ++listados;
            const std::string listado =
                salida.substr(j + etiqueta.size(), salida.find('\n', j) - j - etiqueta.size());
            EXPECT_TRUE(listado.starts_with((copia / "Resultados").string())) << listado;
            EXPECT_TRUE(fs::is_regular_file(fs::path(listado))) << listado;
        }
    }
    EXPECT_GE(ordenes, 2);
    EXPECT_GE(listados, 1);
    EXPECT_TRUE(pruebas);
    const fs::path script_pruebas = raiz_fuentes() / "scripts" / "pruebas.sh";
    EXPECT_TRUE(fs::is_regular_file(script_pruebas));
    EXPECT_EQ(fs::status(script_pruebas).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    const std::regex nombrado("installation/Resultados/([A-Za-z0-9_.-]+)");
    int nombrados = 0;
    for (const std::string& linea : lineas_readme())
        for (std::sregex_iterator m(linea.begin(), linea.end(), nombrado), fin; m != fin; ++m) {
            ++nombrados;
            EXPECT_TRUE(fs::is_regular_file(copia / "Resultados" / (*m)[1].str())) << (*m)[1].str();
        }
    EXPECT_GE(nombrados, 3);
}

using Documentacion = prueba::PruebaCarga;

// The script actions of the README's table are the kit's (a script line of each is no unknown action),
// and the main commands' table gives each command's menu item as the menus show it.
TEST_F(Documentacion, ReadmeScriptActionsAndCommandNumbersAreTheProgramOnes) {
    carga(ejemplo("portico.ptk"));
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    const auto ordenes = tabla_readme({"command", "menu", "item"});
    ASSERT_GE(ordenes.size(), 10u);
    for (const auto& fila : ordenes) {
        SCOPED_TRACE(fila[0]);
        std::string texto = kit::texto_menu(std::stoi(fila[0]));
        std::erase(texto, '&');
        EXPECT_EQ(texto, fila[2]);
    }
    const auto acciones = tabla_readme({"action", "arguments"});
    ASSERT_GE(acciones.size(), 20u);
    const std::regex verbo("`([a-z-]+)`");
    for (const auto& fila : acciones)
        for (std::sregex_iterator m(fila[0].begin(), fila[0].end(), verbo), fin; m != fin; ++m) {
            SCOPED_TRACE((*m)[1].str());
            const std::size_t antes = kit::sin_pantalla::errores().size();
            kit::sin_pantalla::guion((*m)[1].str() + "\n");
            const auto& errores = kit::sin_pantalla::errores();
            for (std::size_t k = antes; k < errores.size(); ++k)
                EXPECT_EQ(errores[k].find("desconocida"), std::string::npos) << errores[k];
        }
    kit::sin_pantalla::guion("");
}

using Manuales = prueba::PruebaLote;

// Each complete example of the two user manuals, written to a model file as the manual shows it (with the
// installed profile and material catalogues beside it), loads and runs headless with status 0 and no
// error; each fragment is a piece of a complete example of its manual, so that a fragment cannot drift
// from what loads.
TEST_F(Manuales, EveryExampleLoadsAndEveryFragmentIsPartOfOne) {
    const fs::path ayuda = prueba::instalacion() / "Ayuda";
    const fs::path manuales[] = {ayuda / fs::path(u8"Análisis/ManualUsuario_Pontrek-Análisis.html"),
                                 ayuda / fs::path(u8"Optimización/Ayuda_Pontrek-Optimización.html")};
    for (const char* catalogos : {"Perfiles", "Materiales"})
        fs::copy(prueba::instalacion() / catalogos, carpeta_.ruta() / catalogos,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    int n = 0;
    for (const fs::path& manual : manuales) {
        SCOPED_TRACE(manual.string());
        const std::string html = prueba::lee_bytes(manual);
        const std::vector<std::string> modelos = bloques(html, "modelo");
        ASSERT_GE(modelos.size(), 4u);
        for (const std::string& fragmento : bloques(html, "fragmento")) {
            bool hallado = false;
            for (const std::string& m : modelos) hallado = hallado || m.find(fragmento) != std::string::npos;
            EXPECT_TRUE(hallado) << fragmento;
        }
        for (const std::string& modelo : modelos) {
            const fs::path ruta = en_raiz(u8"Datos") / ("ejemplo" + std::to_string(++n) + ".ptk");
            SCOPED_TRACE(ruta.filename().string());
            prueba::escribe_archivo(ruta, modelo);
            std::string error;
            EXPECT_EQ(ejecuta_lote(ruta.string(), error), store::kSalidaCorrecta) << error;
            EXPECT_EQ(error.find("ERROR"), std::string::npos) << error;
        }
    }
}

// Every link between the help documents (href to another file, a "#" part aside) names a file of the
// installed help folder.
TEST(Ayuda, LinksBetweenHelpDocumentsNameInstalledFiles) {
    const fs::path ayuda = prueba::instalacion() / "Ayuda";
    const std::regex enlace("href=\"([^\"#]+)[^\"]*\"");
    int enlaces = 0;
    for (const auto& f : fs::recursive_directory_iterator(ayuda)) {
        if (f.path().extension() != ".html") continue;
        SCOPED_TRACE(f.path().string());
        const std::string html = prueba::lee_bytes(f.path());
        for (std::sregex_iterator m(html.begin(), html.end(), enlace), fin; m != fin; ++m) {
            ++enlaces;
            const fs::path destino =
                f.path().parent_path() /
                fs::path(std::u8string(reinterpret_cast<const char8_t*>((*m)[1].str().c_str())));
            EXPECT_TRUE(fs::is_regular_file(destino)) << (*m)[1].str();
        }
    }
    EXPECT_GE(enlaces, 4);
}

// The classes of file the file dialogs offer besides all files are each named and explained in the user
// manual: a ".krv" file is told apart from a model.
TEST(Ayuda, TheFileClassesOfTheDialogsAreExplained) {
    std::string html = prueba::lee_bytes(prueba::instalacion() / "Ayuda" /
                                         fs::path(u8"Análisis/ManualUsuario_Pontrek-Análisis.html"));
    std::ranges::replace(html, '\n', ' ');
    for (const char* texto : {"Datos Pontrek (*.ptk)", "Datos Korv (*.krv)",
                              "archivos de datos en el formato propio de Korv", "pero no es un modelo"})
        EXPECT_NE(html.find(texto), std::string::npos) << texto;
}

}  // namespace
