// tests/model/cargas_prueba.h: what the tests of the load section share: a small model (a beam of eight
// rigid-jointed bars along X over nodes 1..9, nodes 10..13 free, one plane element 9) to which a test
// adds its own sections, the reading of a model through the model data reader, and the arrays it left,
// read under the engine's prefix.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "tests/model/modelo_prueba.h"

namespace prueba {

// The sections of the model before the loads; elements 1..8 are the bars i -> i + 1, element 9 the
// plane element.
inline std::vector<std::string> modelo_base() {
    std::vector<std::string> l = {">COORDENADAS",   "1 0 0 0 L 11 1 1 0 0",
                                  "12 0 1 0",       "13 1 1 0",
                                  ">RESTRICCIONES", "1 DX DY DZ GX GY GZ",
                                  ">MATERIALES",    "1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5",
                                  ">PROPIEDADES",   "1 28.5E-4 0 14.0E-4 6.98E-8 1943E-8 142E-8 0.1 0.2",
                                  "2 0.2",          ">ELEMENTOS",
                                  "GRUPO 1 BNR"};
    for (int i = 1; i <= 8; ++i)
        l.push_back(std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + " 1 1");
    l.insert(l.end(), {"GRUPO 2 EPTP 4", "9 1 2 13 12 1 2"});
    return l;
}

// The base model followed by these lines and a closing ">ESCRITURA DATOS" line.
inline std::vector<std::string> con_lineas(const std::vector<std::string>& lineas) {
    std::vector<std::string> l = modelo_base();
    l.insert(l.end(), lineas.begin(), lineas.end());
    l.emplace_back(">ESCRITURA DATOS");
    return l;
}

// A test that reads models through MLDATOS (caller's prefix "Pontrek ") and looks at the engine's
// arrays afterwards.
class PruebaCargas : public PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        reinicia_todo();
        ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
        store::ConfBarraEstado(1);
    }
    // Reads the opened model, then makes the engine's prefix current.
    void lee() {
        store::estado_general.IESTADO = 0;
        model::MLDATOS(0);
        ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    }
    // Resets everything and reads the base model with these lines.
    void lee_lineas(const std::vector<std::string>& lineas) {
        reinicia_fila();
        abre_lineas(carpeta_, con_lineas(lineas));
        lee();
    }
};

inline std::vector<std::int32_t> enteros(std::string_view nombre) {
    if (!store::EXISTE_B(nombre)) return {};
    const auto v = store::vista<std::int32_t>(nombre);
    return {v.begin(), v.end()};
}

inline std::vector<double> dobles(std::string_view nombre) {
    if (!store::EXISTE_B(nombre)) return {};
    const auto v = store::vista<double>(nombre);
    return {v.begin(), v.end()};
}

inline std::vector<float> reales(std::string_view nombre) {
    if (!store::EXISTE_B(nombre)) return {};
    const auto v = store::vista<float>(nombre);
    return {v.begin(), v.end()};
}

// The words of a text array of 4-character words, trailing blanks dropped.
inline std::vector<std::string> palabras(std::string_view nombre) {
    std::vector<std::string> r;
    if (!store::EXISTE_B(nombre)) return r;
    for (const store::Texto<4>& w : store::vista<store::Texto<4>>(nombre)) r.emplace_back(w.recortado());
    return r;
}

// The title of case c from TIHC (rows = its row count), trailing blanks dropped.
inline std::string titulo(int c) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras_ = 0;
    EXPECT_EQ(store::TAMANO(model::kTihc, nf, nc, np, tipo, palabras_), 0);
    const auto tihc = store::vista<store::Texto<4>>(model::kTihc);
    std::string t;
    for (int w = 0; w < 20; ++w) t += tihc[static_cast<std::size_t>(w * nf + c - 1)].vista();
    return std::string(store::recorta(t));
}

// The dimensions nf, nc of an array.
inline std::pair<int, int> forma(std::string_view nombre) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t p = 0;
    EXPECT_EQ(store::TAMANO(nombre, nf, nc, np, tipo, p), 0);
    return {nf, nc};
}

}  // namespace prueba
