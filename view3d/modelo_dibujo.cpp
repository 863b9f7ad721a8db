// view3d/modelo_dibujo.cpp: the display arrays as a whole: their deletion (BorraModelo), the model box
// (MCajaCentro) and the 8-character texts of numbers and values that every builder writes. Called by
// the display-model build and, later, by the special problems' drawing; calls the store.
// Also the two message helpers of internal.h.
// Store:   deletes NUPU .. IEPU, LINS .. NULI, IPOL .. VAPO, INPE ICPE ETPE; reads CPUN.
// Blocks:  writes AjustesDibujo (NPUN, NLIN, NPOL, NIPO, Caja, DimensionModelo, TamanoModelo).
#include "view3d/modelo_dibujo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "store/informes.h"
#include "store/lineas_mensaje.h"
#include "store/mensajes.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/internal.h"

namespace view3d {

namespace {

// The three families in their creation order; each pass deletes from the last name to the first.
constexpr std::array<std::string_view, 8> kPuntos = {kNupu, kCpun, kCopc, kPuvi, kEpun, kItpu, kIcpu, kIepu};
constexpr std::array<std::string_view, 7> kLineas = {kLins, kElin, kItli, kIcli, kIeli, kVali, kNuli};
constexpr std::array<std::string_view, 6> kPoligonos = {kIpol, kInpo, kEpol, kIcpo, kNupo, kVapo};
constexpr std::array<std::string_view, 3> kSolidos = {kInpe, kIcpe, kEtpe};

// Deletes the existing arrays of one family, last name first; 1 when the store failed.
int borra_familia(std::span<const std::string_view> nombres) {
    for (auto n = nombres.rbegin(); n != nombres.rend(); ++n)
        if (store::EXISTE_B(*n) && store::BORRA(*n) != 0) return 1;
    return 0;
}

}  // namespace

// BorraModelo = BORRA el MODELO de dibujo: deletes the display model in four passes.
// Store:   deletes each existing array of the points, then of the lines, then of the polygons, then of
//          the extruded solids (last name of each list first); other arrays are not touched.
// Blocks:  NPUN := 0 after the point pass, NLIN := 0 after the line pass, NPOL and NIPO := 0 after the
//          polygon pass.
// Notes:   a store failure calls ERRIRR ("BorraModelo"); the counts of the passes not completed stay.
//          The solids go too, so that a model loaded after a special problem's drawing shows none of them.
void BorraModelo() {
    AjustesDibujo& a = ajustes_dibujo;
    if (borra_familia(kPuntos) != 0) return store::ERRIRR("BorraModelo");
    a.NPUN = 0;
    if (borra_familia(kLineas) != 0) return store::ERRIRR("BorraModelo");
    a.NLIN = 0;
    if (borra_familia(kPoligonos) != 0) return store::ERRIRR("BorraModelo");
    a.NPOL = 0;
    a.NIPO = 0;
    if (borra_familia(kSolidos) != 0) return store::ERRIRR("BorraModelo");
}

// MCajaCentro = Modelo: CAJA y CENTRO: the extremes, centre and sides of the display points.
// Store:   reads CPUN (its rows N, found under any prefix).
// Blocks:  writes AjustesDibujo.Caja, DimensionModelo (TAMMOD, the largest side) and TamanoModelo
//          (TAMMED, the mean side).
// Notes:   extremes in single precision from +inf and -inf; N = 0 gives minima 3.4028235e38, maxima
//          -3.4028235e38, centres 0 and negative sides. No CPUN: nothing changes. A store failure calls
//          ERRIRR ("MCajaCentro") and the box keeps its values.
void MCajaCentro() {
    if (!store::EXISTE_B(kCpun)) return;
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::TAMANO(kCpun, nf, nc, np, tipo, palabras) != 0) return store::ERRIRR("MCajaCentro");
    const auto c = store::vista<float>(kCpun);
    constexpr float kMayor = std::numeric_limits<float>::max();
    std::array<float, 3> minimo{kMayor, kMayor, kMayor}, maximo{-kMayor, -kMayor, -kMayor};
    for (int j = 0; j < 3 && j < nc; ++j)
        for (int p = 0; p < nf; ++p) {
            const float v = c[static_cast<std::size_t>(j * nf + p)];
            minimo[static_cast<std::size_t>(j)] = std::min(minimo[static_cast<std::size_t>(j)], v);
            maximo[static_cast<std::size_t>(j)] = std::max(maximo[static_cast<std::size_t>(j)], v);
        }
    AjustesDibujo& a = ajustes_dibujo;
    CajaModelo& k = a.Caja;
    k.XMIN = minimo[0], k.YMIN = minimo[1], k.ZMIN = minimo[2];
    k.XMAX = maximo[0], k.YMAX = maximo[1], k.ZMAX = maximo[2];
    k.XCEN = (k.XMIN + k.XMAX) * 0.5, k.YCEN = (k.YMIN + k.YMAX) * 0.5, k.ZCEN = (k.ZMIN + k.ZMAX) * 0.5;
    k.LADOX = k.XMAX - k.XMIN, k.LADOY = k.YMAX - k.YMIN, k.LADOZ = k.ZMAX - k.ZMIN;
    k.LADMAX = std::max({k.LADOX, k.LADOY, k.LADOZ});
    a.DimensionModelo = k.LADMAX;
    a.TamanoModelo = (k.LADOX + k.LADOY + k.LADOZ) / 3.0;
}

// texto_entero: the integer left-aligned in 8 characters ("********" when wider).
store::Texto<8> texto_entero(std::int32_t valor) {
    std::array<char, 8> linea;
    linea.fill(' ');
    static_cast<void>(store::eslii(valor, 1, 8, linea, "I"));
    return store::Texto<8>(std::string_view(linea.data(), linea.size()));
}

// texto_valor: the value label of a display item, left-aligned in 8 characters by store::eslir.
//   valor  [in]  the value
//   limite [in]  magnitude from which 1 decimal is written (1000, or 10000 for section properties);
//                below it 3 decimals, below 1 six
//   texto  [out] the label (unchanged on failure)
// Returns: 0 written; 1 eslir failed (its records are in the errors file).
int texto_valor(float valor, float limite, store::Texto<8>& texto) {
    const float m = std::fabs(valor);
    const int decimales = m < 1.0f ? 6 : (m < limite ? 3 : 1);
    std::array<char, 8> linea;
    linea.fill(' ');
    if (store::eslir(valor, 1, 8, decimales, linea, "I") != 0) return 1;
    texto = std::string_view(linea.data(), linea.size());
    return 0;
}

std::string con_entero(std::string_view texto, std::int32_t valor, int columna, int ancho) {
    std::string linea(texto);
    if (std::ssize(linea) < columna + ancho - 1)
        linea.resize(static_cast<std::size_t>(columna + ancho - 1), ' ');
    static_cast<void>(store::eslii(valor, columna, ancho, linea, "D"));
    return linea;
}

std::string con_reales(std::string_view texto, std::span<const float> valores, int ancho, int decimales) {
    std::string linea(texto);
    for (const float v : valores) linea += fileio::edita_f(v, ancho, decimales);
    return linea;
}

void avisos(std::string_view modo, std::initializer_list<std::string_view> lineas) {
    store::avisos_lineas(modo, std::span(lineas.begin(), lineas.size()), 79);
}

}  // namespace view3d
