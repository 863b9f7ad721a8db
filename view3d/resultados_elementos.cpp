// view3d/resultados_elementos.cpp: the element results for display (LEEKEL): the shown force or stress
// component of one element and load case at the ends of a bar, or at the nodes and centre of a plane
// element, or the extremes of a bar's law for the automatic range. Called by the display-model build;
// calls the law copies of the results and the message routines.
// Blocks:  reads AjustesDibujo (TensCentro, TensGauss, TensNudos, TensNodales); Ficheros.IUERR, NE.
#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "analysis/results/leyes.h"
#include "model/estado.h"
#include "platform/fileio/fileio.h"
#include "store/bloques.h"
#include "store/mensajes.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/internal.h"
#include "view3d/modelo_dibujo.h"

namespace view3d {

namespace {

constexpr int kComponentesBarra = 6;   // forces and stresses of a bar per end
constexpr int kComponentesPlano = 10;  // stresses of a plane element
constexpr int kEstacionNodos = 6;      // first node station of a plane element's TEnn

// Value i (1-based) of the force block of element e; 0 outside the array.
double bloque(const ResultadosDibujo& r, std::int32_t e, int i) {
    const std::size_t j = static_cast<std::size_t>((e - 1) * r.es_k * r.es_s + (i - 1));
    return e >= 1 && i >= 1 && j < r.es.size() ? r.es[j] : 0.0;
}
// Stress component c at station s of element e; 0 outside the array.
double tension(const ResultadosDibujo& r, int c, int s, std::int32_t e) {
    const std::size_t j = static_cast<std::size_t>(((e - 1) * r.te_s + (s - 1)) * r.te_k + (c - 1));
    return e >= 1 && c >= 1 && c <= r.te_k && s >= 1 && s <= r.te_s && j < r.te.size() ? r.te[j] : 0.0;
}
// Averaged stress component c at the node of this label; 0 for a label without node or data.
double tension_nudo(const ResultadosDibujo& r, int c, std::int32_t etiqueta) {
    if (etiqueta < 1 || etiqueta > std::ssize(r.nudi) || c < 1 || c > r.tn_k) return 0.0;
    const std::int32_t i = r.nudi[static_cast<std::size_t>(etiqueta - 1)];
    const std::size_t j = static_cast<std::size_t>((i - 1) * r.tn_k + (c - 1));
    return i >= 1 && j < r.tn.size() ? r.tn[j] : 0.0;
}

// A refused component or quantity: the message once per build step.
void rechaza(int& aviso, const std::string& texto) {
    if (aviso != 0) return;
    store::AVISOS("ATENCION", texto);
    aviso = 1;
}

// The two values of a bar replaced by the maximum and minimum of its law; a law that is not there
// (the copy leaves the pair as it found it) keeps the end values.
void extremos_ley(bool esfuerzos, std::int32_t e, std::int32_t caso, int c, std::span<float> v) {
    constexpr double kGrande = std::numeric_limits<float>::max();
    std::array<double, 2> par{-kGrande, kGrande};
    if (esfuerzos)
        analysis::CopiaLeyEsfuerzosElemento(e, caso, c, par);
    else
        analysis::CopiaLeyTensionesElemento(e, caso, c, par);
    if (par[0] == -kGrande && par[1] == kGrande) return;
    v[0] = static_cast<float>(par[0]);
    v[1] = static_cast<float>(par[1]);
}

}  // namespace

// LEEKEL = LEE K ELemento: the shown values of one element.
//   magnitud  [in]     "ESFU" or "TENS"
//   r         [in]     the result arrays of the case (ESnn, TEnn, TNnn, NUDI)
//   elemento  [in]     element number e, 1..NE
//   clase     [in]     1 pin-jointed bar, 2 rigid-jointed bar, 3 plane element
//   caso      [in]     load case (for the laws)
//   comp_esfu [in]     force component: pin-jointed 1 N, 2 strain-energy density; rigid-jointed 1..6 N Vy
//                      Vz T My Mz, 7..12 the same force c - 6
//   comp_tens [in]     stress component: bars 1..6, plane elements 1..10
//   factor    [in]     display multiplier of every value given
//   aviso     [in,out] 0 until a message was shown in this build step; then 1 (no further messages)
//   valores   [out]    9 values, 0 unless given
//   cuenta    [out]    values given: 2 for a bar; for a plane element 9 (centre), 4 (Gauss), n + 1 (nodes
//                      then centre), or 9 with the values 0 when refused
//   nudos     [in]     the element's node labels (n = its size)
//   leyes     [in]     not 0: a bar's two values are the maximum and minimum of its law
// Notes:   N = -(value 1 of the force block), tension positive, for both bar kinds; the other rigid-jointed
//          forces (-R(c), +R(c + 6)) for c = 1, 4, 6 and (+R(c), -R(c + 6)) for c = 2, 3, 5. Refused: a
//          rigid-jointed force outside 1..12 ("Esfuerzo    no valido. (Elementos BNRE) "), a rigid-jointed
//          stress outside 1..6, another quantity on a rigid-jointed bar, forces of a plane element (with
//          "Elemento" and NE in the errors file), a plane stress outside 1..10 (its number in 8 columns).
void LEEKEL(std::string_view magnitud, const ResultadosDibujo& r, std::int32_t elemento, int clase,
            std::int32_t caso, int comp_esfu, int comp_tens, float factor, int& aviso,
            std::span<float> valores, int& cuenta, std::span<const std::int32_t> nudos, int leyes) {
    namespace m = mensaje_dibujo;
    VERIFICA(valores.size() >= static_cast<std::size_t>(kValoresElemento), "room for nine values");
    std::fill(valores.begin(), valores.end(), 0.0f);
    const bool esfu = store::iguales(magnitud, "ESFU"), tens = store::iguales(magnitud, "TENS");
    const std::int32_t e = elemento;
    auto pon = [&](double a, double b) {
        valores[0] = static_cast<float>(a);
        valores[1] = static_cast<float>(b);
    };
    cuenta = 0;
    if (clase == 1 || clase == 2) {
        cuenta = 2;
        int ley = 0;  // the component of the law, 0 no law
        bool ley_esfuerzos = true;
        if (esfu && clase == 1) {
            if (comp_esfu == 1) {
                pon(-bloque(r, e, 1), -bloque(r, e, 1));
                ley = 1;
            } else if (comp_esfu == 2) {
                pon(bloque(r, e, 2), bloque(r, e, 2));
            }
        } else if (esfu) {
            if (comp_esfu >= 1 && comp_esfu <= 2 * kComponentesBarra) {
                const int c = comp_esfu > kComponentesBarra ? comp_esfu - kComponentesBarra : comp_esfu;
                const double ri = bloque(r, e, c), rj = bloque(r, e, c + kComponentesBarra);
                if (c == 1 || c == 4 || c == 6)
                    pon(-ri, rj);
                else
                    pon(ri, -rj);
                ley = c;
            } else {
                rechaza(aviso, con_entero(m::kEsfuerzoBnre, comp_esfu, 9, 3));
            }
        } else if (tens) {
            if (comp_tens >= 1 && comp_tens <= kComponentesBarra) {
                pon(tension(r, comp_tens, 1, e), tension(r, comp_tens, 2, e));
                ley = comp_tens;
                ley_esfuerzos = false;
            } else if (clase == 2) {
                rechaza(aviso, con_entero(m::kTensionBnre, comp_tens, 9, 3));
            }
        } else if (clase == 2) {
            rechaza(aviso, std::string(m::kModoBnre));
        }
        if (leyes != 0 && ley != 0) extremos_ley(ley_esfuerzos, e, caso, ley, valores);
    } else if (clase == 3) {
        const AjustesDibujo& a = ajustes_dibujo;
        const int n = static_cast<int>(nudos.size());
        cuenta = kValoresElemento;
        if (esfu) {
            if (aviso == 0 && store::ficheros.IUERR > 0)
                static_cast<void>(fileio::escribe_libre(store::ficheros.IUERR,
                                                        {m::kElementoErrores, model::estado_modelo.NE}));
            rechaza(aviso, std::string(m::kEsfuerzosPlanos));
        } else if (tens && comp_tens >= 1 && comp_tens <= kComponentesPlano) {
            const int c = comp_tens;
            auto v = [&](int i) -> float& { return valores[static_cast<std::size_t>(i)]; };
            if (a.TensCentro != 0) {
                for (int i = 0; i < kValoresElemento; ++i) v(i) = static_cast<float>(tension(r, c, 1, e));
            } else if (a.TensGauss != 0) {
                for (int i = 0; i < 4; ++i) v(i) = static_cast<float>(tension(r, c, 2 + i, e));
                cuenta = 4;
            } else if (a.TensNudos != 0 || a.TensNodales != 0) {
                for (int i = 0; i < n; ++i)
                    v(i) = static_cast<float>(a.TensNudos != 0
                                                  ? tension_nudo(r, c, nudos[static_cast<std::size_t>(i)])
                                                  : tension(r, c, kEstacionNodos + i, e));
                v(n) = static_cast<float>(tension(r, c, 1, e));
                cuenta = n + 1;
            }
        } else if (tens) {
            rechaza(aviso, std::string(m::kTensionPlano) + con_entero("", comp_tens, 1, 8) +
                               std::string(m::kNoValidaPlano));
        }
    }
    for (int i = 0; i < cuenta; ++i) valores[static_cast<std::size_t>(i)] *= factor;
}

}  // namespace view3d
