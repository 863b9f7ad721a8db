// optimisation/problem/materiales_diseno.cpp: the section ">MATERIALES DE DISEÑO" (EMATDI) with the
// checks that serve it (the material values a design material may set and their ranges, one law per
// material), then the ordinals of every design variable within its kind. Called by MDIOA
// (secciones_diseno.cpp); calls the law helpers of secciones_diseno.cpp, the line reader and the message
// routines.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "model/consultas.h"
#include "optimisation/problem/internal.h"
#include "optimisation/problem/secciones_diseno_interno.h"
#include "store/servicios.h"

namespace problema::secciones_interno {

namespace {

// The material values a design material may set, as the design model names them (blank padded to 4,
// case as written), and the range of each: E, G and the yield stress positive, Poisson's ratio in
// (-1, 0.5], the density never negative, the expansion coefficient any finite number.
struct ValorMaterial {
    std::string_view palabra;
    double minimo, maximo;
    bool excluye_minimo;
    std::string_view no_da;
};
constexpr std::array<ValorMaterial, 6> kValoresMaterial = {{
    {"E   ", 0.0, kInfinito, true, "un módulo E positivo"},
    {"G   ", 0.0, kInfinito, true, "un módulo G positivo"},
    {"Nu  ", -1.0, 0.5, true, "un Poisson en (-1, 0.5]"},
    {"Rho ", 0.0, kInfinito, false, "una densidad no negativa"},
    {"Alfa", -kInfinito, kInfinito, false, "una dilatación finita"},
    {"SigE", 0.0, kInfinito, true, "un límite elástico positivo"},
}};
const ValorMaterial* valor_material(std::string_view palabra) {
    for (const ValorMaterial& v : kValoresMaterial)
        if (store::iguales(v.palabra, palabra)) return &v;
    return nullptr;
}

}  // namespace

// EMATDI = Entrada de MATeriales de DIseño: the design-material section; then the ordinals of every
// design variable within its kind.
//   l [in,out]; nmd [out] design materials (the last m); nvm [out] distinct variables of their laws
// Store:   writes INMD, TIPM, SUMM, FACM, INVM, EXVM and I_VDIS columns 1 (kind 3) and 2.
// Blocks:  IESTADO 1 on failure: a refused line (shown with its number) or the end of the file inside
//          the section, then "En EMATDI"; a failed search: ERRIRR("EMATDI").
// Notes:   material lines count from 0: the line k defines design material m = k + 1 acting on material m;
//          a second line for the same material is refused (one law, one value word per material).
//          The value word must be one the design model writes (kValoresMaterial) and the law must give a
//          value in its range at the initial design and at its variables' bounds.
void EMATDI(Lectura& l, int& nmd, int& nvm) {
    nmd = 0;
    nvm = 0;
    std::ranges::fill(l.usada, 0);
    auto ordinales = [&] {
        std::array<int, 4> n{};
        for (int k = 1; k <= l.nvd; ++k) {
            const std::int32_t t = l.tipo(k);
            l.ordinal(k) = t >= 1 && t <= 3 ? ++n[static_cast<std::size_t>(t)] : 0;
        }
    };
    auto falla = [] { falla_seccion("EMATDI"); };
    bool hallado = false;
    if (busca_seccion({">MAT", "DE", "DISE"}, ">MATERIALES DE DISE", hallado) != 0)
        return store::ERRIRR("EMATDI");
    if (!hallado) return ordinales();
    const int cap = l.cap_m;
    std::vector<int> nterms(static_cast<std::size_t>(cap), 0);
    std::vector<std::string> lineas_m(static_cast<std::size_t>(cap));  // each material's line as read
    int mayor_t = 0, mayor_v = 0;
    if (input::LEELIN() != 0) return falla();
    while (!es_palabra(1)) {
        const int m = entero(1) + 1, nterm = entero(4);
        if (!es_entero(1) || !es_palabra(2) || !es_real(3) || !es_entero(4) || nterm < 0 || m < 1)
            return static_cast<void>(error_geo({" Datos de materiales no validos"})), falla();
        if (m > cap) {
            input::registra_err({" **ERROR**"});
            input::registra_err({" NMD= ", m, " (max ", cap, ")"});
            static_cast<void>(input::rechaza_linea(
                {msj::compone(msj::kExcesoMateriales, {std::to_string(m), std::to_string(cap)})}));
            return falla();
        }
        if (nterm > kTerminosM) {
            input::registra_err({" **ERROR**. Dimensiones insuficientes"});
            input::registra_err({" nmtam= ", nterm, " > mtam=", kTerminosM});
            static_cast<void>(input::rechaza_linea({msj::compone(
                msj::kTerminosInsuficientes, {std::to_string(nterm), std::to_string(kTerminosM)})}));
            return falla();
        }
        const ValorMaterial* valor = valor_material(palabra(2).substr(0, 4));
        if (valor == nullptr) {
            static_cast<void>(
                input::rechaza_linea({msj::compone(msj::kValorMaterialNoValido, {palabra(2)})}));
            return falla();
        }
        if (!lineas_m[at(m)].empty()) {
            // one law per design material: a second would silently replace the first
            static_cast<void>(input::rechaza_linea({msj::compone(
                msj::kMaterialDosLeyes,
                {std::to_string(m),
                 store::recorta(store::vista<store::Texto<4>>(kValorMaterial)[at(m)].vista())})}));
            return falla();
        }
        store::vista<std::int32_t>(kMaterialDiseno)[at(m)] = m;
        store::vista<store::Texto<4>>(kValorMaterial)[at(m)] = palabra(2).substr(0, 4);
        store::vista<float>(kSumaMaterial)[at(m)] = static_cast<float>(doble(3));
        nterms[at(m)] = nterm;
        lineas_m[at(m)] = input::linea_leida();
        nmd = m;
        mayor_t = std::max(mayor_t, nterm);
        for (int t = 1; t <= nterm; ++t) {
            if (input::LEELIN() != 0) return falla();
            Termino term;
            if (lee_termino(term, true) != 0)
                return static_cast<void>(error_geo({" Datos de materiales no validos"})), falla();
            if (static_cast<int>(term.pares.size()) > kFactoresM) {
                input::registra_err({" **ERROR**. Dimensiones insuficientes"});
                input::registra_err(
                    {" nmvam= ", static_cast<std::int32_t>(term.pares.size()), " > mvam=", kFactoresM});
                static_cast<void>(input::rechaza_linea(
                    {msj::compone(msj::kParesInsuficientes,
                                  {std::to_string(term.pares.size()), std::to_string(kFactoresM)})}));
                return falla();
            }
            for (const auto& [v, e] : term.pares) {
                if (v < 1 || v > l.nvd)
                    return static_cast<void>(variable_fuera(v, l.nvd, "material")), falla();
                if (asigna_tipo(l, v, 3, false) != 0) return falla();
            }
            guarda_termino(kMateriales, cap, m, t, term);
            mayor_v = std::max(mayor_v, static_cast<int>(term.pares.size()));
        }
        if (input::LEELIN() != 0) return falla();
    }
    for (int m = 1; m <= nmd; ++m) {
        const ValorMaterial* valor =
            valor_material(store::vista<store::Texto<4>>(kValorMaterial)[at(m)].vista());
        if (valor == nullptr) continue;  // a material number no line gave
        const ReglaLey regla{
            [&](std::span<const double> x) {
                return std::vector<ValorLey>{{std::string(store::recorta(valor->palabra)),
                                              valor_ley(kMateriales, cap, m, nterms[at(m)], x)}};
            },
            valor->minimo, valor->maximo, valor->excluye_minimo, valor->no_da};
        if (comprueba_limites_ley(regla, "Material de diseño " + std::to_string(m), lineas_m[at(m)]) != 0)
            return falla();
    }
    nvm = l.usadas();
    if (nmd >= 1) {
        lista("");
        lista(" Relaciones Vars. Optimizacion/Vars. Material");
        lista(" Materiales: " + fileio::edita_i(nmd, 5) + "  Terminos: " + fileio::edita_i(mayor_t, 3) +
              "  Pares: " + fileio::edita_i(mayor_v, 3) + "  Variables: " + fileio::edita_i(nvm, 5));
        const auto inmd = store::vista<std::int32_t>(kMaterialDiseno);
        const auto tipm = store::vista<store::Texto<4>>(kValorMaterial);
        eco_leyes(
            kMateriales, cap, nmd,
            [&](int m) {
                return " " + fileio::edita_i(m, 5) + fileio::edita_i(inmd[at(m)], 6) + "  " +
                       std::string(tipm[at(m)].vista());
            },
            [&](int m) { return nterms[at(m)]; }, false);
    }
    ordinales();
}

}  // namespace problema::secciones_interno
