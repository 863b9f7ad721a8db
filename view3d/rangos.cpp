// view3d/rangos.cpp: colour classes and value ranges: the uniform range between two extremes remembered
// per shown quantity (RangoUniforme), the class and colour of a value (ClaseColor) and the palette
// colours of the classes (PaletaRangos). Called by the display-model build, the load-time defaults and,
// later, the legend, the load and diagram drawings; calls the palette ramps and the message routines.
// Blocks:  reads and writes the colour range of AjustesDibujo; writes Paleta entries 41 onwards.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "store/mensajes.h"
#include "store/texto.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/modelo_dibujo.h"
#include "view3d/paletas.h"

namespace view3d {

namespace {

// Quantity words by their index 1..11.
constexpr std::array<std::string_view, kMagnitudesRango> kMagnitudes = {
    "GEOM", "PROP", "MATE", "DESP", "ESFU", "FUNU", "REAC", "TENS", "CARG", "CATE", "REST"};

constexpr int kPrimeraEntradaClases = 41;  // palette entry of class 1

// The index of a mode word, the "Modo (...) no válido" message and index 1 for an unknown word.
int indice_o_aviso(std::string_view palabra, std::string_view modo) {
    const int k = indice_magnitud(palabra);
    if (k != 0) return k;
    store::AVISOS("SEGUIR", std::string(mensaje_dibujo::kModo) + std::string(store::recorta(modo)) +
                                std::string(mensaje_dibujo::kNoValidoRango));
    return 1;
}

}  // namespace

int indice_magnitud(std::string_view magnitud) {
    for (std::size_t k = 0; k < kMagnitudes.size(); ++k)
        if (store::iguales(magnitud, kMagnitudes[k])) return static_cast<int>(k) + 1;
    return 0;
}

// RangoUniforme = RANGO UNIFORME: makes the colour range between two extremes, or restores one.
//   maximo, minimo [in] the extremes M and m (read when factor is 0 and the mode is not "Recu...")
//   factor         [in] not 0: m = L(1) and M = L(n - 2) x factor (the top of the current range scaled)
//   modo           [in] a quantity word (GEOM, PROP, MATE, DESP, ESFU, FUNU, REAC, TENS, CARG, CATE,
//                       REST) to make and remember the range, or "Recu" + the word to restore the last
//                       range of that quantity; another word: "Modo (<word>) no válido para Rango
//                       Uniforme" (SEGUIR) and index 1
// Blocks:  reads NumeroColoresRango (n); writes LimitesClases L(1..n - 2), LimitesClasesCopia, TolRango,
//          RangoUnico, MaxRango and MinRango of the quantity.
// Notes:   s = |M| + |m| (1e-12 when 0); |M - m| / s <= 1e-5 is degenerate: L(1) = m - 1e-12, L(2..n - 3)
//          = M, L(n - 2) = M + 1e-12; otherwise L(j) = m + (j - 1)(M - m)/(n - 3), L(1) = m with one
//          limit. t = max((M - m) 1e-6, 1e-6) in single precision; RangoUnico when |M - m| < t.
void RangoUniforme(double maximo, double minimo, double factor, std::string_view modo) {
    AjustesDibujo& a = ajustes_dibujo;
    const int n = std::min(a.NumeroColoresRango, kMaxLimitesClases + 2);
    const int nl = n - 2;  // limits
    auto L = [&](int j) -> float& { return a.LimitesClases[static_cast<std::size_t>(j - 1)]; };
    double M = maximo, m = minimo;
    if (store::iguales_k(modo, "Recu", 4)) {
        const std::size_t k = static_cast<std::size_t>(
            indice_o_aviso(modo.substr(std::min<std::size_t>(4, modo.size())), modo) - 1);
        M = a.MaxRango[k];
        m = a.MinRango[k];
    } else {
        if (factor != 0.0 && nl >= 1) {
            m = L(1);
            M = static_cast<double>(L(nl)) * factor;
        }
        const std::size_t k = static_cast<std::size_t>(indice_o_aviso(modo, modo) - 1);
        a.MaxRango[k] = M;
        a.MinRango[k] = m;
    }
    double s = std::fabs(M) + std::fabs(m);
    if (s == 0.0) s = 1e-12;
    if (std::fabs(M - m) / s <= 1e-5) {
        for (int j = 1; j <= nl; ++j) L(j) = static_cast<float>(M);
        if (nl >= 1) L(1) = static_cast<float>(m - 1e-12);
        if (nl >= 2) L(nl) = static_cast<float>(M + 1e-12);
    } else {
        for (int j = 1; j <= nl; ++j)
            L(j) = nl == 1 ? static_cast<float>(m) : static_cast<float>(m + (j - 1) * (M - m) / (nl - 1));
    }
    if (nl >= 1) std::copy_n(a.LimitesClases.begin(), nl, a.LimitesClasesCopia.begin());
    a.TolRango = static_cast<float>(std::max((M - m) * 1e-6, 1e-6));
    a.RangoUnico = std::fabs(M - m) < static_cast<double>(a.TolRango) ? 1 : 0;
}

// ClaseColor = CLASE de COLOR: the class of a value in the current range and its palette colour.
//   valor   [in]  v
//   color   [out] the palette colour of the class
//   clase   [out] the class, 0..n - 2
//   limites [in]  L(1) .. L(n - 2) at indices 0 .. n - 3 (LimitesClases or LimitesClasesCopia)
//   colores [in]  the colour of class k at index k (ColorClase)
//   n       [in]  classes of the range (NumeroColoresRango)
//   sentido [in]  1 ascending, 2 descending; any other value takes ModoColor
// Blocks:  reads RangoUnico, TolRango, ModoColor.
// Notes:   RangoUnico: class 1, colores(1). m = n - 2 < 1: class 0, colores(0). Thresholds T(1) = L(1) - t,
//          T(k) = L(k), T(m) = L(m) + t; k the largest index with v >= T(k) (none: class 0, colores(0));
//          ascending: class k, colores(k); descending: class m + 1 - k, colores(m - k).
void ClaseColor(float valor, std::int32_t& color, std::int32_t& clase, std::span<const float> limites,
                std::span<const std::int32_t> colores, int n, int sentido) {
    const AjustesDibujo& a = ajustes_dibujo;
    auto colorde = [&](int k) { return colores[static_cast<std::size_t>(k)]; };
    if (a.RangoUnico != 0) {
        clase = 1;
        color = colorde(1);
        return;
    }
    const int orden = sentido == 1 || sentido == 2 ? sentido : a.ModoColor;
    const int m = n - 2;
    clase = 0;
    color = colorde(0);
    if (m < 1) return;
    const float t = a.TolRango;
    int k = 0;
    for (int j = 1; j <= m; ++j) {
        float umbral = limites[static_cast<std::size_t>(j - 1)];
        if (j == 1)
            umbral -= t;
        else if (j == m)
            umbral += t;
        if (valor >= umbral) k = j;
    }
    if (k == 0) return;
    if (orden == 2) {
        clase = m + 1 - k;
        color = colorde(m - k);
    } else {
        clase = k;
        color = colorde(k);
    }
}

// PaletaRangos = PALETA de RANGOS: the palette colours of the colour classes.
// Blocks:  reads NumeroColoresRango (n), RangoGrises; writes Paleta entries 41 .. 40 + (n - 2) (the ramp
//          of n - 2 colours, "Grises" or "Colores", at most 256) and ColorClase: class 0 BLANCO, class k =
//          1 .. n - 3 entry 40 + k, class n - 2 GRIS-B, class n - 1 NEGRO.
void PaletaRangos() {
    AjustesDibujo& a = ajustes_dibujo;
    Paleta& p = paleta;
    const int n = std::clamp(a.NumeroColoresRango, 3, kMaxLimitesClases + 2);
    const int m = std::min(n - 2, kEntradasRampa);
    TipoPaleta(m, a.RangoGrises != 0 ? "Grises" : "Colores");
    for (int k = 1; k <= m; ++k) {
        const int entrada = kPrimeraEntradaClases - 1 + k;
        p.RojoColores(entrada) = p.RampaRojo(k);
        p.VerdeColores(entrada) = p.RampaVerde(k);
        p.AzulColores(entrada) = p.RampaAzul(k);
    }
    auto& c = a.ColorClase;
    c.fill(0);
    c[0] = p.Blanco;
    for (int k = 1; k <= n - 3; ++k) c[static_cast<std::size_t>(k)] = kPrimeraEntradaClases - 1 + k;
    c[static_cast<std::size_t>(n - 2)] = p.GrisB;
    c[static_cast<std::size_t>(n - 1)] = p.Negro;
}

}  // namespace view3d
