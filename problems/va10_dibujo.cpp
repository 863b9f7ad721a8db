// va10_dibujo.cpp: the drawing of the welded plate girder "VA10" for the model window: the web, the two
// flanges and the longitudinal stiffener as boxes, each pair of transverse stiffeners as two boxes, the
// supports and the laterally braced points as typed points and the loads as arrows, the cross-section
// magnified by the section scale of the drawing settings. Called by D_Graficos_Cims; calls GEOVA10,
// PESOVA10, intervalos_rigidizadores and the switches of the model view.
// Blocks: reads DatosVA10 and AjustesDibujo.TamanoPerfiles; writes GeometriaVA10 (GEOVA10, PESOVA10),
//         AjustesDibujo.EjeVertical and SeleccionRaton.ocultas.
#include <algorithm>
#include <array>
#include <cmath>

#include "problems/internal.h"
#include "view3d/view3d.h"

namespace problems {

namespace {

// Palette colour numbers of the drawing (whatever colour the palette gives them).
constexpr std::int32_t kColorArriostrado = 4;
constexpr std::int32_t kColorRigidizador = 5;
constexpr std::int32_t kColorCargaPuntual = 7;
constexpr std::int32_t kColorCargaRepartida = 13;
constexpr std::int32_t kColorChapa = 20;
// Point types of the supports and the braced points; line type of the arrows.
constexpr std::int32_t kApoyoFijo = 1111, kApoyoMovil = 1011, kArriostrado = 1001;
constexpr std::int32_t kFlecha = 10;
constexpr double kLargoFlechaPuntual = 250.0;  // cm, times the section scale
constexpr double kPasoFlechas = 100.0;         // cm between the arrows of the distributed load, at most

// The count of equal parts of a length: trunc(cociente), or 0 when it is not a finite positive number.
int partes(double cociente) {
    if (!(cociente >= 1.0) || !std::isfinite(cociente)) return 0;
    return static_cast<int>(std::min(std::trunc(cociente), 1e6));
}

}  // namespace

// DIB_VA10 = DIBujo de la Viga Armada 10: the current design of the plate girder as a display model.
//   d [in,out] the design (VDIS, nvar) and the arrays at their capacities; on exit with L = LVIGA, nb =
//              trunc(L / DARRI), ns = round((L - tT) / srt), nq = trunc(L / 100): 34 + (nb + 1) +
//              16 (ns + 1) + 4 + 2 (nq + 1) points, 2 + (nq + 1) lines, 4 + 2 (ns + 1) solids of 6 faces
//              of 4 vertices, no polygons, 3 coordinates
// Blocks:  GEOVA10 and PESOVA10 first (the drawing never relies on an earlier evaluation); the hidden-face
//          switch off, EjeVertical "EjeY".
// Notes:   x along the girder, y up (0 at mid-height of the web), z across. Section dimensions are
//          multiplied by K = TamanoPerfiles (the girder block keeps the real ones); the stiffeners are
//          drawn 8 sqrt(K) times as thick as they are. Points 1-16 the end section at x = 0 (bottom flange
//          1 2 3 6, web 4 5 12 13, longitudinal stiffener 7-10 on the +z face at (L - LRL) / 2, top flange
//          11 14 15 16), 17-32 the same at x = L (23-26 at (L + LRL) / 2); 33, 34 the supports (1111,
//          1011); the braced points on the edge of the top flange (1001, colour 4); 16 points per
//          stiffener pair; two per arrow. Solids 1-4 bottom flange, web, top flange (colour 20) and
//          longitudinal stiffener (colour 5), then two per stiffener pair (colour 5); the first label
//          "PE 00001". A longitudinal stiffener of no length (LRL 0) or width keeps its number but gets no
//          faces (they would have no area and no normal). Where the data leave no spacing (nb, ns or nq of 0,
//          PPUN 0) the braced points and the stiffener pairs stand at the two ends only and the distributed
//          load has no arrows; an entity beyond a capacity is left out with one warning.
void DIB_VA10(DibujoProblema& d) {
    VERIFICA(arreglos_completos(d), "the display arrays hold their capacities");
    view3d::seleccion_raton.ocultas = 0;
    view3d::ajustes_dibujo.EjeVertical = "EjeY";
    std::fill(d.ITPU.begin(), d.ITPU.end(), 0);
    std::fill(d.ICPU.begin(), d.ICPU.end(), 1);
    std::fill(d.IEPU.begin(), d.IEPU.end(), 0.0f);
    d.npun = d.nlin = d.npol = d.nipo = d.nsol = d.ncaras = d.nvert = 0;
    d.ncoor = kCoordenadas;
    GEOVA10(d.nvar, d.VDIS);
    double coste = 0.0;
    PESOVA10(coste);
    const DatosVA10& datos = datos_va10;
    const GeometriaVA10& g = geometria_va10;
    const double K = view3d::ajustes_dibujo.TamanoPerfiles, L = datos.LVIGA;
    const double h = K * g.h, e = K * g.e, bs = K * g.bs, e1s = K * g.e1s, bi = K * g.bi, e1i = K * g.e1i;
    const double HRL = K * g.HRL, BRIGL = K * g.BRIGL, BRIGT = K * g.BRIGT;
    const double tL = 8.0 * std::sqrt(K) * g.ERIGL, tT = 8.0 * std::sqrt(K) * g.ERIGT;
    Dibujante dib(d);
    // The end sections: (z, y) of points 1-16, at x = 0 and again at x = L.
    const double yc = h / 2.0 + e1s / 2.0 - HRL;
    const std::array<std::array<double, 2>, 16> seccion = {{{-bi / 2, -h / 2 - e1i},
                                                            {bi / 2, -h / 2 - e1i},
                                                            {-bi / 2, -h / 2},
                                                            {-e / 2, -h / 2},
                                                            {e / 2, -h / 2},
                                                            {bi / 2, -h / 2},
                                                            {e / 2, yc - tL / 2},
                                                            {e / 2 + BRIGL, yc - tL / 2},
                                                            {e / 2, yc + tL / 2},
                                                            {e / 2 + BRIGL, yc + tL / 2},
                                                            {-bs / 2, h / 2},
                                                            {-e / 2, h / 2},
                                                            {e / 2, h / 2},
                                                            {bs / 2, h / 2},
                                                            {-bs / 2, h / 2 + e1s},
                                                            {bs / 2, h / 2 + e1s}}};
    for (int extremo = 0; extremo < 2; ++extremo)
        for (int i = 1; i <= 16; ++i) {
            const bool rigidizador = i >= 7 && i <= 10;
            const double x = rigidizador ? (extremo == 0 ? L - g.LRL : L + g.LRL) / 2.0 : extremo * L;
            const auto& [z, y] = seccion[static_cast<std::size_t>(i - 1)];
            dib.punto(16 * extremo + i, x, y, z);
        }
    dib.caja(1, {1, 2, 6, 3}, {17, 18, 22, 19}, kColorChapa);
    dib.caja(2, {4, 5, 13, 12}, {20, 21, 29, 28}, kColorChapa);
    dib.caja(3, {11, 14, 16, 15}, {27, 30, 32, 31}, kColorChapa);
    if (g.LRL > 0.0 && g.BRIGL > 0.0)  // a stiffener of no length or width would have faces of no area
        dib.caja(4, {7, 8, 10, 9}, {23, 24, 26, 25}, kColorRigidizador);
    if (!d.ETPE.empty()) d.ETPE[0] = "PE 00001";
    dib.punto(33, 0.0, 0.0, 0.0, kApoyoFijo, 0, 0.0f);
    dib.punto(34, L, 0.0, 0.0, kApoyoMovil, 0, 0.0f);
    int p = 34;
    // Braced points on the edge of the top flange.
    const int nb = partes(L / datos.DARRI);
    for (int k = 0; k <= std::max(nb, 1) && !d.lleno; ++k)
        dib.punto(++p, nb > 0 ? k * L / nb : k * L, h / 2.0 + e1s / 2.0, -bs / 2.0, kArriostrado,
                  kColorArriostrado, 0.0f);
    // Transverse stiffener pairs: a box on each face of the web, half a drawn thickness apart.
    const int ns = g.srt > 0.0 ? intervalos_rigidizadores(L - tT, g.srt) : 0;
    int s = 4;
    for (int k = 1; k <= std::max(ns, 1) + 1 && !d.lleno; ++k) {
        const double x0 = ns > 0 ? (k - 1) * (L - tT) / ns : (k - 1) * (L - tT);
        const double abajo = -h / 2.0;
        const std::array<std::array<double, 3>, 8> caras = {{{x0, abajo + 2.0 * g.ERIGT, e / 2},
                                                             {x0, abajo + 2.0 * g.ERIGT, e / 2 + BRIGT},
                                                             {x0, h / 2, e / 2},
                                                             {x0, h / 2, e / 2 + BRIGT},
                                                             {x0 + tT / 2, abajo + tT, -e / 2 - BRIGT},
                                                             {x0 + tT / 2, abajo + tT, -e / 2},
                                                             {x0 + tT / 2, h / 2, -e / 2 - BRIGT},
                                                             {x0 + tT / 2, h / 2, -e / 2}}};
        const int base = p;
        for (int caja = 0; caja < 2; ++caja)
            for (int extremo = 0; extremo < 2; ++extremo)
                for (int i = 0; i < 4; ++i) {
                    const auto& c = caras[static_cast<std::size_t>(4 * caja + i)];
                    dib.punto(++p, c[0] + extremo * tT, c[1], c[2]);
                }
        if (d.lleno) break;  // a pair whose points did not all fit gets no boxes
        dib.caja(++s, {base + 1, base + 2, base + 4, base + 3}, {base + 5, base + 6, base + 8, base + 7},
                 kColorRigidizador);
        dib.caja(++s, {base + 9, base + 10, base + 12, base + 11},
                 {base + 13, base + 14, base + 16, base + 15}, kColorRigidizador);
    }
    // The point loads, then the distributed load, as arrows down onto the top of the web.
    int l = 0;
    for (const double x : {datos.DCARGA, datos.DCARGA + datos.DENTRE}) {
        if (d.lleno) break;  // no arrow whose ends did not fit
        dib.punto(++p, x, h / 2.0 + kLargoFlechaPuntual * K, 0.0);
        if (!dib.punto(++p, x, h / 2.0, 0.0)) break;
        dib.linea(++l, p - 1, p, kFlecha, 20.0f, kColorCargaPuntual);
    }
    const int nq = partes(L / kPasoFlechas);
    if (nq > 0 && datos.PPUN != 0.0) {
        const double paso = L / nq, relativa = paso * datos.QREP / datos.PPUN;
        for (int i = 0; i <= nq && !d.lleno; ++i) {
            dib.punto(++p, i * paso, h / 2.0 + 1000.0 * K * relativa, 0.0);
            if (!dib.punto(++p, i * paso, h / 2.0, 0.0)) break;
            dib.linea(++l, p - 1, p, kFlecha, static_cast<float>(100.0 * relativa), kColorCargaRepartida);
        }
    }
}

}  // namespace problems
