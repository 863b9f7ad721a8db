// store/avisos_repetidos.cpp: causes of warnings met element by element, written in full by their first
// element and summed up once with every element as ranges (store/lineas_mensaje.h).
#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/internal.h"
#include "store/lineas_mensaje.h"

namespace store {

namespace {

constexpr std::size_t kAncho = 78;           // columns of a summary line
constexpr std::size_t kLineasPorAviso = 20;  // lines of one message of a summary

// The causes met since the last summary, in the order they came: text, mode, elements as noted.
struct Causa {
    std::string texto, modo;
    std::vector<int> elementos;
};
std::vector<Causa> causas;

}  // namespace

std::vector<std::string> rangos_elementos(std::span<const int> elementos) {
    std::vector<std::string> piezas;
    for (std::size_t i = 0; i < elementos.size();) {
        std::size_t j = i;
        while (j + 1 < elementos.size() && elementos[j + 1] == elementos[j] + 1) ++j;
        piezas.push_back(std::to_string(elementos[i]) +
                         (j > i ? "-" + std::to_string(elementos[j]) : std::string()));
        i = j + 1;
    }
    return piezas;
}

void avisa_resumen(std::string_view modo, std::string_view causa, std::span<const int> elementos) {
    std::vector<std::string> lineas{std::string(causa),
                                    "   (repetido en " + std::to_string(elementos.size()) + " elementos: "};
    const std::vector<std::string> piezas = rangos_elementos(elementos);
    for (std::size_t i = 0; i < piezas.size(); ++i) {
        const std::string pieza = piezas[i] + (i + 1 < piezas.size() ? "," : ")");
        if (lineas.back().size() + pieza.size() + 1 > kAncho)
            lineas.emplace_back("   ");
        else if (lineas.back().back() != ' ')
            lineas.back() += ' ';
        lineas.back() += pieza;
    }
    for (std::size_t i = 0; i < lineas.size(); i += kLineasPorAviso)
        avisos_lineas(
            modo,
            std::span<const std::string>(lineas).subspan(i, std::min(kLineasPorAviso, lineas.size() - i)),
            80);
}

bool aviso_repetido(std::string_view causa, int e, std::string_view modo) {
    auto c = std::ranges::find_if(causas, [&](const Causa& x) { return x.texto == causa && x.modo == modo; });
    if (c == causas.end()) {
        causas.push_back({std::string(causa), std::string(modo), {e}});
        return false;
    }
    c->elementos.push_back(e);
    return true;
}

void olvida_avisos_repetidos() { causas.clear(); }

void resume_avisos_repetidos() {
    // the list is taken first: a summary's own message may not note a cause into it while it is read
    const std::vector<Causa> dichas = std::exchange(causas, {});
    for (Causa c : dichas) {
        std::ranges::sort(c.elementos);
        const auto [fin, ultimo] = std::ranges::unique(c.elementos);
        c.elementos.erase(fin, ultimo);
        if (c.elementos.size() > 1) avisa_resumen(c.modo, c.texto, c.elementos);
    }
}

}  // namespace store
