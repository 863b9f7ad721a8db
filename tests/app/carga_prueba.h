// tests/app/carga_prueba.h: a started program without a display, in the test's own process: the
// start-up initialisation done, the frame open, models loaded through the load command with the file
// named as on the command line (state word -5). The example models of the installation and the
// listing fixtures are copied into the test's Datos folder.
#pragma once

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/app/ventanas_prueba.h"
#include "view3d/view3d.h"

namespace prueba {

// The installation tree of the repository.
inline std::filesystem::path instalacion() {
    return std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() / "installation";
}

// The number of lines that hold a text.
inline int cuenta(const std::vector<std::string>& lineas, std::string_view texto) {
    return static_cast<int>(std::ranges::count_if(
        lineas, [&](const std::string& l) { return l.find(texto) != std::string::npos; }));
}

class PruebaCarga : public PruebaMarco {
  protected:
    void SetUp() override {
        PruebaMarco::SetUp();
        view3d::BorraSeleccion();
        view3d::reinicia_parametros_vista();
        app::instala_ganchos();
        app::IniPontrek();
        app::AbreVentanaMarco();
        kit::sin_pantalla::guion("");
    }
    void TearDown() override {
        view3d::BorraSeleccion();
        PruebaMarco::TearDown();
    }
    // Copies an example model of the installation (or a listings fixture) into Datos; its path.
    std::string ejemplo(const std::string& nombre) { return copia(instalacion() / "Datos" / nombre, nombre); }
    std::string fixture(const std::string& nombre) {
        return copia(std::filesystem::path(PONTREK_FIXTURES) / "listings" / nombre, nombre);
    }
    // Writes a model file into Datos; its path.
    std::string escribe(const std::string& nombre, std::string_view texto) {
        const std::filesystem::path destino = en_raiz(u8"Datos") / nombre;
        escribe_archivo(destino, texto);
        return destino.string();
    }
    // "Cargar datos" of a file, as the main program does for one named on the command line.
    static void carga(const std::string& ruta) {
        store::ficheros.NFCOM = ruta;
        store::estado_general.IESTADO = -5;
        orden(app::kOrdenCargarDatos);
    }
    static void orden(int id) {
        kit::Mensaje m;
        m.valor1 = id;
        app::ProcesaMensajesMenu(m);
    }

  public:
    // The texts of the message boxes shown so far, one string each: lines joined by CR LF, without the
    // blanks that pad them to the box's width.
    static std::vector<std::string> cajas() {
        static const std::regex relleno(" +(\r\n|$)");
        std::vector<std::string> r;
        for (const auto& c : kit::sin_pantalla::cajas())
            r.push_back(std::regex_replace(c.texto, relleno, "$1"));
        return r;
    }
    static bool hay_caja(std::string_view texto) {
        const auto c = cajas();
        return std::ranges::any_of(c,
                                   [&](const std::string& t) { return t.find(texto) != std::string::npos; });
    }
    // Whether the messages window received a text.
    static bool en_avisos(std::string_view texto) {
        return app::editores.texto_avisos.find(texto) != std::string::npos;
    }

  protected:
    // A status-bar panel's text without its trailing blanks.
    static std::string panel(int numero) {
        return std::string(store::recorta(kit::sin_pantalla::texto_panel(numero)));
    }
    // The listing file of the loaded model.
    static std::vector<std::string> listado() { return lee_lineas(store::ficheros.NFSAL.recortado()); }

  private:
    std::string copia(const std::filesystem::path& origen, const std::string& nombre) {
        const std::filesystem::path destino = en_raiz(u8"Datos") / nombre;
        std::filesystem::copy_file(origen, destino, std::filesystem::copy_options::overwrite_existing);
        return destino.string();
    }
};

}  // namespace prueba
