// analysis/results/leyes_interno.h: what the law files share: positions in the law arrays, the element
// queries they ask, and the envelope criteria.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/results/leyes.h"
#include "analysis/servicios.h"
#include "store/texto.h"

namespace analysis::leyes {

// LEYESF(e, c, k, i) and LEYTEN(e, c, k, i, p) of the current allocation, 1-based.
inline float& esfuerzo(int e, int c, int k, int i) {
    const auto& l = leyes_esfuerzos;
    const auto ne = static_cast<std::size_t>(l.ne_esfuerzos), nhc = static_cast<std::size_t>(l.nhc_esfuerzos);
    return leyes_esfuerzos
        .LEYESF[((static_cast<std::size_t>(i - 1) * kComponentesLey + static_cast<std::size_t>(k - 1)) * nhc +
                 static_cast<std::size_t>(c - 1)) *
                    ne +
                static_cast<std::size_t>(e - 1)];
}
inline float& tension(int e, int c, int k, int i, int p) {
    const auto& l = leyes_esfuerzos;
    const auto ne = static_cast<std::size_t>(l.ne_tensiones), nhc = static_cast<std::size_t>(l.nhc_tensiones);
    return leyes_esfuerzos
        .LEYTEN[(((static_cast<std::size_t>(p - 1) * NPLT + static_cast<std::size_t>(i - 1)) *
                      kComponentesLey +
                  static_cast<std::size_t>(k - 1)) *
                     nhc +
                 static_cast<std::size_t>(c - 1)) *
                    ne +
                static_cast<std::size_t>(e - 1)];
}

// The element's kind word ("TIPA") and length ("LONG"); 0 answered, 1 failed.
[[nodiscard]] int tipo_elemento(int e, store::Texto<4>& tipo);
[[nodiscard]] int longitud_elemento(int e, double& L);
[[nodiscard]] inline bool es_barra(const store::Texto<4>& tipo) { return tipo == "BNAE" || tipo == "BNRE"; }

// The envelope criterion `palabra` applied to the envelope's value y and a component state's value z, by
// the rule of the envelope states' results (aplica_criterio of envolventes.h); primero: z is the first
// state's (y is then formed from 0). false (y left) when the word is none of the ten criteria.
[[nodiscard]] bool aplica_criterio(const store::Texto<4>& palabra, bool primero, float& y, float z);

// The envelope data of state v: its six criterion words (of the twelve the query answers) and its
// component states, each one of the states 1..nhc; 0 answered, 1 failed.
[[nodiscard]] int datos_envolvente(int v, int nhc, std::array<store::Texto<4>, 12>& criterios,
                                   std::vector<std::int32_t>& estados);

// The envelope states desde..hasta one after the other: each one's data asked (datos_envolvente), then
// forma(v, criterios, estados). false at the first envelope whose data failed.
template <class Forma>
[[nodiscard]] bool forma_envolventes(int desde, int hasta, int nhc, Forma forma) {
    std::array<store::Texto<4>, 12> criterios;
    std::vector<std::int32_t> estados;
    for (int v = desde; v <= hasta; ++v) {
        if (datos_envolvente(v, nhc, criterios, estados) != 0) return false;
        forma(v, criterios, estados);
    }
    return true;
}

// An envelope's data taken once for all the bars of a computation.
struct Envolvente {
    bool tomada = false;
    bool valida = false;  // the words of the six components are all criteria (no message to write)
    std::array<store::Texto<4>, 12> criterios;
    std::vector<std::int32_t> estados;
    // Takes the data of envelope state v the first time; false when datos_envolvente failed.
    [[nodiscard]] bool toma(int v, int nhc);
};

// The laws of a computation: plan.toma(e) asks the data of elements 1, 2, ... in order on this thread
// until one fails (false), then plan.calcula(e) computes the laws of every element taken on the
// factorisation's threads. false when a take failed.
template <class Plan>
bool toma_y_calcula(Plan& plan, int ne) {
    int tomados = 0;
    bool completo = true;
    while (completo && tomados < ne) completo = plan.toma(++tomados);
    reparte_elementos(tomados, [&](int primero, int ultimo) {
        for (int e = primero; e <= ultimo; ++e) plan.calcula(e);
    });
    return completo;
}

// Reserves a law array of `valores` 4-byte reals set to 0; false (array emptied) when it is larger than
// the allowed size or the memory cannot be had.
[[nodiscard]] bool reserva(ArregloLey& arreglo, std::int64_t valores);
// Sets every value of a law array to 0, on the factorisation's threads.
void anula(ArregloLey& arreglo);

}  // namespace analysis::leyes
