// tests/app/entorno.h: a program run in a test: a clean state, an installation root of its own, no
// display, a virtual sleep and fixed clocks, and a record of what the stand-ins were asked to do.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/os/os.h"
#include "tests/support/soporte.h"

namespace prueba {

class PruebaPrograma : public prueba::PruebaPorFilas {
  protected:
    void SetUp() override {
        reinicia_todo();
        app::reinicia_marco();
        unsetenv("DISPLAY");
        for (const char8_t* c : {u8"Parámetros", u8"Perfiles", u8"Materiales", u8"Datos", u8"Resultados",
                                 u8"Imágenes", u8"Temporales", u8"Ayuda"})
            std::filesystem::create_directories(en_raiz(c));
        setenv("PONTREK_ROOT", carpeta_.ruta().string().c_str(), 1);
        os::fija_espera([this](std::int64_t ms) { esperas_.push_back(ms); });
        os::fija_monotono([this] { return reloj_ms_; });
        os::fija_reloj([] { return os::FechaHora{2024, 1, 26, 9, 5, 7, 42}; });
    }
    void TearDown() override {
        unsetenv("PONTREK_ROOT");
        reinicia_todo();
        app::reinicia_marco();
    }
    // Runs the program with these arguments after the program name; returns its exit status.
    int ejecuta(std::vector<std::string> argumentos = {}) {
        std::vector<const char*> argv{"/opt/pontrek2024/bin/pontrek2024"};
        for (const std::string& a : argumentos) argv.push_back(a.c_str());
        return app::ProgramaPrincipal(static_cast<int>(argv.size()), argv.data());
    }
    // A file of the root (a UTF-8 literal: the sources' plain literals are Windows-1252).
    [[nodiscard]] std::filesystem::path en_raiz(std::u8string_view relativo) const {
        return carpeta_.ruta() / std::filesystem::path(relativo);
    }

    CarpetaTemporal carpeta_;
    std::vector<std::int64_t> esperas_;  // every sleep asked for, ms
    std::int64_t reloj_ms_ = 0;          // the monotonic clock
};

}  // namespace prueba
