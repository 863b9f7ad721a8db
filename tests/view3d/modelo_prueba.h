// tests/view3d/modelo_prueba.h: what the tests of the display model share: the view's blocks reset, a
// model fixture or an installed example read and analysed headless (the listings' test set-up), the
// display model prepared as after a load, and readers of the display arrays and of the messages.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/listings/listados_prueba.h"
#include "view3d/view3d.h"

namespace prueba {

// The path of a view fixture and of an installed example.
inline std::string fixture_vista(std::string_view nombre) {
    return (std::filesystem::path(PONTREK_FIXTURES) / "view3d" / nombre).string();
}
inline std::string ejemplo_instalado(std::string_view nombre) {
    return (std::filesystem::path(PONTREK_FIXTURES).parent_path().parent_path() / "installation" / "Datos" /
            nombre)
        .string();
}

// The view's blocks as the start-up leaves them.
inline void reinicia_vista() {
    view3d::paleta = {};
    view3d::IniPaletas();
    view3d::ajustes_dibujo = {};
    view3d::IniAjustesDibujo();
    view3d::escalas_dibujo = {};
    view3d::factores_diagrama = {};
    view3d::rotulos_diagramas.clear();
    view3d::seleccion_raton = {};
    view3d::ventanas_modelo = {};
    view3d::BorraSeleccion();
    view3d::reinicia_parametros_vista();
}

// A test of the display model: a clean program and view, the view's hooks in the model reader.
class PruebaModeloDibujo : public PruebaListado {
  protected:
    void SetUp() override {
        PruebaListado::SetUp();
        reinicia_vista();
        view3d::conecta_modelo();
    }
    void TearDown() override {
        reinicia_vista();
        PruebaListado::TearDown();
    }
    // Reads a model, analyses it (unless told not to) and prepares its display model as the frame
    // does after a load: the load-time defaults, the geometry shown, the named view chosen.
    void prepara(const std::string& ruta, bool analizar = true) {
        ASSERT_NO_FATAL_FAILURE(carga_modelo(ruta));
        if (analizar) {
            ASSERT_NO_FATAL_FAILURE(analiza());
        }
        ASSERT_EQ(store::estado_general.IESTADO, 0) << muestra(mensajes());
        model::estado_modelo.HAYMODELO = 1;
        ASSERT_EQ(view3d::seleccion_raton.ModeloNuevo, 1);  // raised by the model reader's hook
        view3d::PreparaModelo();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << muestra(mensajes());
    }
    // Builds the display model of a quantity.
    static void construye(std::string_view magnitud) {
        view3d::seleccion_raton.MagMostrada = magnitud;
        view3d::CreaModeloDibujo();
    }
    // Every line written to the warnings, errors and evolution files, trailing blanks removed.
    [[nodiscard]] std::vector<std::string> mensajes() const {
        std::vector<std::string> r;
        for (const auto& lista : {registros_->avs(), registros_->err(), registros_->evd()})
            for (const std::string& l : lista) r.emplace_back(store::recorta(l));
        return r;
    }
    [[nodiscard]] bool hay_mensaje(std::string_view texto) const {
        // records of the warnings file begin with one blank
        const std::string t(store::recorta(texto));
        const std::vector<std::string> m = mensajes();
        return std::ranges::find_if(m, [&](const std::string& l) { return l == t || l == " " + t; }) !=
               m.end();
    }
};

// Whether a message line was written to the warnings, errors or evolution file (trailing blanks
// ignored; records of the warnings file begin with one blank); and how many lines begin with a text.
inline bool escrito(const Registros& r, std::string_view texto) {
    const std::string t(store::recorta(texto));
    for (const auto& lista : {r.avs(), r.err(), r.evd()})
        for (const std::string& l : lista) {
            const std::string_view v = store::recorta(l);
            if (v == t || (v.starts_with(' ') && v.substr(1) == t)) return true;
        }
    return false;
}
inline int empiezan(const Registros& r, std::string_view texto) {
    int n = 0;
    for (const auto& lista : {r.avs(), r.err(), r.evd()})
        for (const std::string& l : lista)
            n += l.starts_with(texto) || l.starts_with(" " + std::string(texto)) ? 1 : 0;
    return n;
}

// A display array read whole (shared prefix) and its rows.
template <typename T>
inline std::vector<T> lee(std::string_view nombre) {
    if (!store::EXISTE_B(nombre)) return {};
    const auto v = store::vista<T>(nombre);
    return {v.begin(), v.end()};
}
inline int filas(std::string_view nombre) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (!store::EXISTE_B(nombre) || store::TAMANO(nombre, nf, nc, np, tipo, palabras) != 0) return 0;
    return nf;
}
// The point row of a node label (0 when it has none).
inline int fila_punto(std::int32_t etiqueta) {
    const std::vector<std::int32_t> nupu = lee<std::int32_t>(view3d::kNupu);
    const auto i = std::ranges::find(nupu, etiqueta);
    return i == nupu.end() ? 0 : static_cast<int>(i - nupu.begin()) + 1;
}

}  // namespace prueba
