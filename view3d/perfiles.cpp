// perfiles.cpp: bars drawn as solids: the cross-section outline of the element's profile range (I, H and
// T profiles, tapered IPN, rectangles, circular and rectangular hollow sections) or of its section
// numbers, extruded along the element between its ends, turned by its local axes and Beta, coloured by
// its own colours or by the shown result along it; and the display lines drawn as arrows or cylinders.
// RepElems3D is the entry, called by the drawing of the display model for each line drawn as a solid.
// Reads the drawing model, TamanoPerfiles, SolidoConBordes (switched off for a while by some members and
// always given back), CasoMostrado; asks the element query (TIPA, GAMA, PERF, section values, CKVP, Beta)
// and the laws (leyes_dibujo.cpp); draws through primitivas.cpp and cilindros.cpp.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/consultas.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/funciones_dibujo.h"
#include "store/bloques.h"
#include "store/mensajes.h"
#include "store/texto.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/internal.h"
#include "view3d/primitivas.h"

namespace view3d {

namespace {

constexpr int kPuntosLey = 21;  // NPuntosLey: stations of a law

// The element query's answer of one real value: false when it failed (it has reported itself).
bool valor_elemento(std::int32_t elemento, std::string_view orden, double& valor) {
    std::array<std::int32_t, 1> e{};
    std::array<double, 3> r{};
    std::array<store::Texto<4>, 3> t{};
    std::int32_t& iestado = store::estado_general.IESTADO;
    const std::int32_t antes = iestado;
    if (model::Inf_elems(elemento, orden, e, r, t) != 0 || (antes == 0 && iestado != 0)) return false;
    valor = r[0];
    return true;
}
bool punto_k(std::int32_t elemento, Punto3& k) {
    std::array<std::int32_t, 1> e{};
    std::array<double, 3> r{};
    std::array<store::Texto<4>, 3> t{};
    std::int32_t& iestado = store::estado_general.IESTADO;
    const std::int32_t antes = iestado;
    if (model::Inf_elems(elemento, "CKVP", e, r, t) != 0 || (antes == 0 && iestado != 0)) return false;
    k = {static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2])};
    return true;
}
// The 8-character answer of "GAMA" or "PERF" (two words); false when the query failed (IESTADO kept).
bool texto_elemento(std::int32_t elemento, std::string_view orden, std::string& texto) {
    std::array<std::int32_t, 1> e{};
    std::array<double, 1> r{};
    std::array<store::Texto<4>, 3> t{};
    std::int32_t& iestado = store::estado_general.IESTADO;
    const std::int32_t antes = iestado;
    if (model::Inf_elems(elemento, orden, e, r, t) != 0 || iestado != antes) {
        iestado = antes;
        return false;
    }
    texto = std::string(t[0].vista()) + std::string(t[1].vista());
    return true;
}

bool es_una_de(std::string_view gama, std::initializer_list<std::string_view> nombres) {
    return std::ranges::any_of(nombres, [&](std::string_view n) { return store::iguales(gama, n); });
}

void pon(Contornos& c, int ld, std::initializer_list<std::vector<std::pair<double, double>>> contornos) {
    c.ld = ld;
    c.numero = 0;
    for (const auto& puntos : contornos) {
        const auto k = static_cast<std::size_t>(c.numero++);
        c.n[k] = static_cast<int>(puntos.size());
        c.y[k].assign(static_cast<std::size_t>(ld), 0.0f);
        c.z[k].assign(static_cast<std::size_t>(ld), 0.0f);
        for (std::size_t i = 0; i < puntos.size(); ++i) {
            c.y[k][i] = static_cast<float>(puntos[i].first);
            c.z[k][i] = static_cast<float>(puntos[i].second);
        }
    }
}
using Puntos = std::vector<std::pair<double, double>>;

// The upper half closed by its mirror in z, taken in reverse order.
Puntos con_simetrico(const Puntos& superior) {
    Puntos r = superior;
    for (auto i = superior.rbegin(); i != superior.rend(); ++i) r.emplace_back(i->first, -i->second);
    return r;
}
// The upper half of a half profile closed along the cut, lowered so that the flange face lies at ez.
Puntos media_seccion(Puntos superior, double ee, double hh, double ez) {
    superior.emplace_back(-ee, 0.0);
    superior.emplace_back(ee, 0.0);
    for (auto& p : superior) p.second -= hh - ez;
    return superior;
}

// How the members extrude: end faces, and whether segments stop on a failure with their message.
enum class Miembro { perfil_i, rectangulo, tubular };

// The values along the element and the segments extruded for every outline (shared by the members).
// Returns: 0 drawn; 1 a failed query of K (ERRIRR with the member's name).
int extruye(std::int32_t elemento, const Punto3& p1, const Punto3& p2, const Contornos& c,
            std::array<std::int32_t, 2> colores, std::array<float, 2> valores, Miembro miembro,
            std::string_view nombre) {
    Punto3 k{};
    if (!punto_k(elemento, k)) {
        store::ERRIRR(nombre);
        return 1;
    }
    store::Texto<4> magnitud, componente;
    char plano = 'y';
    int uniforme = 0;
    FactoresDiagramas(elemento, magnitud, componente, plano, uniforme);
    const bool tevm = componente == "TEVM";
    // Law table: stations x 4 section points.
    int estaciones = 2;
    std::array<std::array<float, kPuntosLey>, 4> ley{};
    const std::int32_t caso = caso_de_magnitud(magnitud.vista());
    if (magnitud == "ESFU" || magnitud == "DESP") {
        if (DatosLeyes(magnitud.vista(), componente.vista(), elemento, caso, kPuntosLey, ley[0], 1) == 0) {
            estaciones = kPuntosLey;
            ley[1] = ley[2] = ley[3] = ley[0];
        }
    } else if (magnitud == "TENS") {
        const std::string_view cp = tevm ? std::string_view("SxE ") : componente.vista();
        estaciones = kPuntosLey;
        for (int p = 1; p <= 4 && estaciones == kPuntosLey; ++p)
            if (DatosLeyes("TENS", cp, elemento, caso, kPuntosLey, ley[static_cast<std::size_t>(p - 1)], p) !=
                0)
                estaciones = 2;
    }
    const bool por_valor = !(magnitud == "GEOM" || magnitud == "SELE");
    std::int32_t& bordes = ajustes_dibujo.SolidoConBordes;
    const std::int32_t bordes_antes = bordes;
    if (miembro == Miembro::rectangulo && estaciones > 2) bordes = 0;
    std::int32_t& iestado = store::estado_general.IESTADO;
    for (int o = 0; o < c.numero; ++o) {
        const auto ko = static_cast<std::size_t>(o);
        const int n = c.n[ko];
        std::vector<std::int32_t> col(2 * static_cast<std::size_t>(n));
        std::vector<float> val(2 * static_cast<std::size_t>(n));
        for (int j = 1; j < estaciones; ++j) {
            const float ta = static_cast<float>(j - 1) / static_cast<float>(estaciones - 1);
            const float tb = static_cast<float>(j) / static_cast<float>(estaciones - 1);
            Punto3 pa{}, pb{};
            for (std::size_t d = 0; d < 3; ++d) {
                pa[d] = p1[d] + (p2[d] - p1[d]) * ta;
                pb[d] = p1[d] + (p2[d] - p1[d]) * tb;
            }
            for (int i = 0; i < n; ++i) {
                const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(n + i);
                col[a] = colores[0];
                col[b] = colores[1];
                if (estaciones == 2) {
                    val[a] = valores[0];
                    val[b] = valores[1];
                    continue;
                }
                const float u = c.W != 0.0f ? (c.y[ko][a] + c.W / 2.0f) / c.W : 0.5f;
                const float v = c.H != 0.0f ? (c.z[ko][a] + c.H / 2.0f) / c.H : 0.5f;
                auto interpola = [&](int estacion) {
                    const auto s = static_cast<std::size_t>(estacion - 1);
                    const float r = (1 - u) * (1 - v) * ley[0][s] + u * (1 - v) * ley[1][s] +
                                    u * v * ley[2][s] + (1 - u) * v * ley[3][s];
                    return tevm ? std::fabs(r) : r;
                };
                val[a] = interpola(j);
                val[b] = interpola(j + 1);
            }
            const bool cara_a = miembro == Miembro::rectangulo && j == 1;
            const bool cara_b = miembro == Miembro::rectangulo && j == estaciones - 1;
            const std::int32_t antes = iestado;
            RepPerfilExtruido(pa, pb, k, c.y[ko], c.z[ko], n, col, val, elemento, cara_a, cara_b, por_valor);
            if (miembro != Miembro::rectangulo && antes == 0 && iestado != 0) {
                if (miembro == Miembro::perfil_i)
                    avisos("SEGUIR", {con_entero(kElementoLongitudCero, elemento, 10, 4)});
                else
                    avisos("SEGUIR", {std::string(kElementoTubo) + fileio::edita_i(elemento, 6) +
                                      std::string(kTuboCero)});
                bordes = bordes_antes;
                return 0;
            }
        }
    }
    bordes = bordes_antes;
    if (miembro == Miembro::rectangulo && estaciones > 2 && bordes != 0) {
        Contornos r;
        static_cast<void>(PerfilRECT4(c.W, c.H, r));
        const std::vector<std::int32_t> ceros(8, 0);
        const std::vector<float> nulos(8, 0.0f);
        RepPerfilExtruido(p1, p2, k, r.y[0], r.z[0], 4, ceros, nulos, elemento, true, true, por_valor);
    }
    return 0;
}

}  // namespace

// RepElems3D = REPresenta ELEMentos 3D: one display line drawn as a solid.
//   elemento [in]  element number (LINS column 3)
//   p1, p2   [in]  ends, model units (deformed when the model is drawn deformed)
//   tipo     [in]  1 an element with its section; 10 an arrow; 11 a cylinder; others nothing
//   tamano   [in]  kind 1 the section area; kinds 10 and 11 the line's size
//   colores, valores [in] palette colours and shown values at the two ends
//   error    [out] 0, or 1 when the line is not drawn because of an error (IESTADO then 1 as well)
// Notes:   the state word is never cleared here. Ends that are not numbers: "En RepElems3D. Ver iferr"
//          (INFORMACION_NoA) and the ends in the errors file; shorter than 1e-12: the five-line message
//          (SEGUIR). A failed "TIPA": ERRIRR ("RepElems3D"). Kind 1 draws pin- and rigid-jointed bars
//          only, by the family of their profile range (or by their section numbers).
void RepElems3D(std::int32_t elemento, const Punto3& p1, const Punto3& p2, std::int32_t tipo, float tamano,
                std::array<std::int32_t, 2> colores, std::array<float, 2> valores, std::int32_t& error) {
    error = 0;
    std::int32_t& iestado = store::estado_general.IESTADO;
    auto falla = [&] {
        error = 1;
        iestado = 1;
    };
    std::int32_t grupo = 0;
    store::Texto<4> palabra;
    std::string gama = "XXXX", perfil;
    if (tipo < 10) {
        std::array<std::int32_t, 1> e{};
        std::array<double, 1> r{};
        std::array<store::Texto<4>, 1> t{};
        const std::int32_t antes = iestado;
        if (model::Inf_elems(elemento, "TIPA", e, r, t) != 0 || (antes == 0 && iestado != 0)) {
            store::ERRIRR("RepElems3D");
            error = 1;
            return;
        }
        grupo = e[0];
        palabra = t[0];
        if ((grupo == 1 || grupo == 2) && texto_elemento(elemento, "GAMA", gama)) {
            if (store::iguales(gama, "-") || !texto_elemento(elemento, "PERF", perfil)) {
                gama = "XXXX";
                perfil.clear();
            }
        } else {
            gama = "XXXX";
        }
    }
    const float suma = p1[0] + p1[1] + p1[2] + p2[0] + p2[1] + p2[2];
    if (std::isnan(suma)) {
        avisos("INFORMACION_NoA", {kEnRepElems3D});
        if (store::ficheros.IUERR > 0) {
            auto linea = [](const Punto3& p) {
                std::string l;
                for (const float v : p) l += fileio::edita_1pe(v, 12, 4);
                return l;
            };
            for (const std::string& l : {std::string(kCoordenadasIJ), linea(p1), linea(p2)})
                static_cast<void>(fileio::escribe_registro(store::ficheros.IUERR, l));
        }
        return falla();
    }
    const float dx = p2[0] - p1[0], dy = p2[1] - p1[1], dz = p2[2] - p1[2];
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < 1e-12f) {
        avisos("SEGUIR", {kErrorRepElems3D, kLongitudCero, con_entero("   Linea = ", elemento, 12, 4),
                          con_reales("   coorI = ", p1, 12, 4), con_reales("   coorF = ", p2, 12, 4)});
        return falla();
    }
    const SeleccionRaton& s = seleccion_raton;
    int caras = 12, pilas = 12;
    if (s.solido != 0) {
        caras = s.NCarasSolido;
        pilas = 1;
    } else if (s.alambrico != 0) {
        pilas = 1;
    } else if (s.puntos != 0) {
        pilas = 4;
    }
    if (tipo == 10) return FlechaLinea(p1, p2, tamano, colores[0]);
    if (tipo == 11) return CilindroLinea(p1, p2, tamano, caras, pilas, colores);
    if (tipo != 1 || !(palabra == "BNAE" || palabra == "BNRE")) return;
    if (es_una_de(gama, {"IPE", "HEA", "HEB", "HEM", "MIPE", "MHE"}))
        return RepPerfilesE(elemento, p1, p2, colores, valores, gama);
    if (es_una_de(gama, {"IPN", "MIPN", "IPNC"}))
        return RepPerfilIPN(elemento, p1, p2, colores, valores, gama);
    double b = 0.0, h = 0.0, De = 0.0, et = 0.0;
    auto pide = [&](std::string_view o1, double& v1, std::string_view o2, double& v2) {
        return valor_elemento(elemento, o1, v1) && valor_elemento(elemento, o2, v2);
    };
    const auto f = [](double v) { return static_cast<float>(v); };
    if (store::iguales(gama, "RECT")) {
        if (!pide("b   ", b, "h   ", h)) return;
        return RepPerfilRECT(elemento, p1, p2, tamano, f(b), f(h), colores, valores);
    }
    if (es_una_de(gama, {"CIRC", "SHR", "SHRC", "TUBV", "SHC"})) {
        if (grupo == 1 && es_una_de(gama, {"TUBV", "SHC"}) && !pide("De  ", De, "et  ", et)) return;
        return RepPerfilesTubulares(elemento, p1, p2, colores, valores, gama);
    }
    if (grupo == 2) {
        if (!pide("b   ", b, "h   ", h)) return;
        if (b > 0.0 && h > 0.0) return RepPerfilRECT(elemento, p1, p2, tamano, f(b), f(h), colores, valores);
        if (!pide("De  ", De, "et  ", et)) return;
        if (De > 0.0 && et > 0.0)
            return RepBarraCircular(elemento, grupo, p1, p2, tamano, f(De), f(et), caras, pilas, colores,
                                    valores);
        return RepPerfilRECT(elemento, p1, p2, tamano, 0.0f, 0.0f, colores, valores);
    }
    if (!pide("De  ", De, "et  ", et)) return;
    if (De > 0.0 && et > 0.0)
        return RepBarraCircular(elemento, grupo, p1, p2, tamano, f(De), f(et), caras, pilas, colores,
                                valores);
    if (!pide("b   ", b, "h   ", h)) return;
    if (b > 0.0 && h > 0.0) return RepPerfilRECT(elemento, p1, p2, tamano, f(b), f(h), colores, valores);
    RepBarraCircular(elemento, grupo, p1, p2, tamano, 0.0f, 0.0f, caras, pilas, colores, valores);
}

namespace {

// What the I outlines share: whether the range is an "M" one (the T cut from the I) and the side f of the
// root fillets; for a T the depth h and the web depth h1 are doubled to those of the whole I.
struct MedidasI {
    bool media = false;
    double f = 0.0;
};
MedidasI medidas_perfil_i(std::string_view gama, double& h, double& h1, double e1) {
    const bool media = store::recorta(gama).starts_with('M');
    const double f = media ? h - e1 - h1 : (h - 2.0 * e1 - h1) / 2.0;
    if (media) {
        h *= 2.0;
        h1 *= 2.0;
    }
    return {media, f};
}

}  // namespace

// perfil_e: the outline of an I or H profile (16 points) or of the T cut from it ("M" ranges, 10
// points), root fillets as chamfers of side f; dimensions scaled. Returns 1 when b, h, e or e1 is not
// above 0 (no outline).
int perfil_e(std::string_view gama, double b, double h, double h1, double e, double e1, double ez,
             Contornos& c) {
    if (!(b > 0.0 && h > 0.0 && e > 0.0 && e1 > 0.0)) return 1;
    const auto [media, f] = medidas_perfil_i(gama, h, h1, e1);
    const double ee = e / 2.0, bb = b / 2.0, hh = h / 2.0, z1 = h1 / 2.0, a = hh - e1;
    const Puntos superior{{ee, z1},  {ee + f, a}, {bb, a},        {bb, hh},
                          {-bb, hh}, {-bb, a},    {-(ee + f), a}, {-ee, z1}};
    pon(c, kLdPerfilesI, {media ? media_seccion(superior, ee, hh, ez) : con_simetrico(superior)});
    return 0;
}

// perfil_ipn: the tapered-flange outline of an IPN (20 points), two of them side by side touching at
// y = 0 for "IPNC" (the second mirrored in y, kept counter-clockwise), or the T of "MIPN" (12 points).
int perfil_ipn(std::string_view gama, double b, double h, double h1, double e, double e1, double e2,
               double ez, Contornos& c) {
    if (!(b > 0.0 && h > 0.0 && e > 0.0 && e1 > 0.0)) return 1;
    const auto [media, f] = medidas_perfil_i(gama, h, h1, e1);
    const double ee = e / 2.0, bb = b / 2.0, hh = h / 2.0, z1 = 0.95 * h1 / 2.0;
    const double zc = z1 + 0.6 * f, yt = bb - 0.3 * f, zt = hh - e2 - 0.36 * f;
    const Puntos superior{{ee, z1},  {ee + f, zc},   {yt, zt},  {bb, hh - e2},   {bb, hh},
                          {-bb, hh}, {-bb, hh - e2}, {-yt, zt}, {-(ee + f), zc}, {-ee, z1}};
    if (media) {
        pon(c, kLdPerfilesI, {media_seccion(superior, ee, hh, ez)});
        return 0;
    }
    Puntos entero = con_simetrico(superior);
    if (!store::iguales(gama, "IPNC")) {
        pon(c, kLdPerfilesI, {entero});
        return 0;
    }
    for (auto& p : entero) p.first += bb;
    Puntos espejo(entero.rbegin(), entero.rend());
    for (auto& p : espejo) p.first = -p.first;
    pon(c, kLdPerfilesI, {entero, espejo});
    return 0;
}

// PerfilRECT: the rectangle b x h: divisiones 1 its 4 corners from (b/2, h/2); 4 every side cut in four,
// 16 points from the middle of the right side. PerfilRECT4: the 4 corners. Return 1 for a zero side.
int PerfilRECT(float b, float h, int divisiones, Contornos& c) {
    if (divisiones != 4) return PerfilRECT4(b, h, c);
    if (!(b > 0.0f && h > 0.0f)) return 1;
    const double y = b / 2.0, z = h / 2.0;
    pon(c, kLdPerfiles,
        {{{y, 0},
          {y, z / 2},
          {y, z},
          {y / 2, z},
          {0, z},
          {-y / 2, z},
          {-y, z},
          {-y, z / 2},
          {-y, 0},
          {-y, -z / 2},
          {-y, -z},
          {-y / 2, -z},
          {0, -z},
          {y / 2, -z},
          {y, -z},
          {y, -z / 2}}});
    return 0;
}
int PerfilRECT4(float b, float h, Contornos& c) {
    if (!(b > 0.0f && h > 0.0f)) return 1;
    const double y = b / 2.0, z = h / 2.0;
    pon(c, kLdPerfiles, {{{y, z}, {-y, z}, {-y, -z}, {y, -z}}});
    return 0;
}

// PerfilHC: the outer circle of radius R (12 points from angle 0) and the inner one scaled by
// (R - et) / R (at least 0). Returns 1 for R not above 0.
int PerfilHC(double R, double et, Contornos& c) {
    if (!(R > 0.0)) return 1;
    const int n = std::min(kLdPerfiles / 2, 12);
    const double interior = std::max(R - et, 0.0) / R;
    Puntos fuera, dentro;
    for (int k = 1; k <= n; ++k) {
        const double th = (k - 1) * 6.28318530718 / n;
        fuera.emplace_back(R * std::cos(th), R * std::sin(th));
        dentro.emplace_back(interior * R * std::cos(th), interior * R * std::sin(th));
    }
    pon(c, kLdPerfiles, {fuera, dentro});
    return 0;
}

// perfil_rectangular_hueco: the hollow rectangle b x h of wall e: the outer outline with its corners cut
// by e (8 points) and the inner one scaled by (b - e) / b across and (h - e) / h up. Returns 1 for a zero
// side.
int perfil_rectangular_hueco(double b, double h, double e, Contornos& c) {
    if (!(b > 0.0 && h > 0.0)) return 1;
    const double bb = b / 2.0, hh = h / 2.0;
    const Puntos fuera{{bb, hh - e},     {bb - e, hh},     {-(bb - e), hh}, {-bb, hh - e},
                       {-bb, -(hh - e)}, {-(bb - e), -hh}, {bb - e, -hh},   {bb, -(hh - e)}};
    Puntos dentro = fuera;
    for (auto& p : dentro) {
        p.first *= (b - e) / b;
        p.second *= (h - e) / h;
    }
    pon(c, kLdPerfiles, {fuera, dentro});
    return 0;
}

namespace {

// An I, H or T profile drawn extruded along the element: b, h, h1, e, e1, with ahusado (tapered flanges)
// e2, and for a T ("M" ranges) ez asked in that order; the outline of perfil_ipn when ahusado, else of
// perfil_e. A failed query: ERRIRR (rutina); no outline: a plain line.
void dibuja_perfil_i(std::int32_t elemento, const Punto3& p1, const Punto3& p2,
                     std::array<std::int32_t, 2> colores, std::array<float, 2> valores, std::string_view gama,
                     bool ahusado, std::string_view rutina) {
    const bool media = store::recorta(gama).starts_with('M');
    double b = 0, h = 0, h1 = 0, e = 0, e1 = 0, e2 = 0, ez = 0;
    for (const auto& [orden, v] : {std::pair<std::string_view, double*>{"b   ", &b},
                                   {"h   ", &h},
                                   {"h1  ", &h1},
                                   {"e   ", &e},
                                   {"e1  ", &e1}})
        if (!valor_elemento(elemento, orden, *v)) return store::ERRIRR(rutina);
    if (ahusado && !valor_elemento(elemento, "e2  ", e2)) return store::ERRIRR(rutina);
    if (media && !valor_elemento(elemento, "ez  ", ez)) return store::ERRIRR(rutina);
    const double s = ajustes_dibujo.TamanoPerfiles;
    Contornos c;
    const int st = ahusado ? perfil_ipn(gama, s * b, s * h, s * h1, s * e, s * e1, s * e2, s * ez, c)
                           : perfil_e(gama, s * b, s * h, s * h1, s * e, s * e1, s * ez, c);
    if (st != 0) return linea_simple(p1, p2, colores);
    c.W = static_cast<float>(s * b);
    c.H = static_cast<float>(s * h);
    static_cast<void>(extruye(elemento, p1, p2, c, colores, valores, Miembro::perfil_i, rutina));
}

}  // namespace

// RepPerfilesE = REPresenta PERFILES de la serie E: an I, H or T profile of an "IPE", "HEA", "HEB", "HEM",
// "MIPE" or "MHE" range (b, h, h1, e, e1 and, for a T, ez asked; ERRIRR "RepPerfilesE" on a failure).
void RepPerfilesE(std::int32_t elemento, const Punto3& p1, const Punto3& p2,
                  std::array<std::int32_t, 2> colores, std::array<float, 2> valores, std::string_view gama) {
    dibuja_perfil_i(elemento, p1, p2, colores, valores, gama, false, "RepPerfilesE");
}

// RepPerfilIPN = REPresenta PERFILES IPN: a tapered-flange profile of an "IPN", "MIPN" or "IPNC" range
// (b, h, h1, e, e1, e2 and, for a T, ez asked; ERRIRR "RepPerfilIPN" on a failure).
void RepPerfilIPN(std::int32_t elemento, const Punto3& p1, const Punto3& p2,
                  std::array<std::int32_t, 2> colores, std::array<float, 2> valores, std::string_view gama) {
    dibuja_perfil_i(elemento, p1, p2, colores, valores, gama, true, "RepPerfilIPN");
}

// RepPerfilRECT = REPresenta un PERFIL RECTangular: a solid rectangle b x h (b or h 0: b = sqrt(A/2),
// h = 2 b, so that b h = A; A <= 0 a plain line), its end faces at the element's ends; 4 corners for the
// quantities "GEOM", "PROP", "MATE", else 16 points.
void RepPerfilRECT(std::int32_t elemento, const Punto3& p1, const Punto3& p2, float area, float b, float h,
                   std::array<std::int32_t, 2> colores, std::array<float, 2> valores) {
    if (b == 0.0f || h == 0.0f) {
        if (!(area > 0.0f)) return linea_simple(p1, p2, colores);
        b = std::sqrt(area / 2.0f);
        h = 2.0f * b;
    }
    b *= ajustes_dibujo.TamanoPerfiles;
    h *= ajustes_dibujo.TamanoPerfiles;
    const store::Texto<4>& m = seleccion_raton.MagMostrada;
    Contornos c;
    if (PerfilRECT(b, h, (m == "GEOM" || m == "PROP" || m == "MATE") ? 1 : 4, c) != 0)
        return linea_simple(p1, p2, colores);
    c.W = b;
    c.H = h;
    static_cast<void>(extruye(elemento, p1, p2, c, colores, valores, Miembro::rectangulo, "RepPerfilRECT"));
}

// RepPerfilesTubulares = REPresenta PERFILES TUBULARES: a circular ("TUBV", "SHC", "CIRC": De, et) or
// rectangular ("SHR", "SHRC": b, h, e) hollow section, outer and inner faces, no end faces; the edges
// switch is off while a circular one is drawn. A failed query: ERRIRR ("RepPerfilesTubulares").
void RepPerfilesTubulares(std::int32_t elemento, const Punto3& p1, const Punto3& p2,
                          std::array<std::int32_t, 2> colores, std::array<float, 2> valores,
                          std::string_view gama) {
    const double s = ajustes_dibujo.TamanoPerfiles;
    Contornos c;
    const bool circular = es_una_de(gama, {"TUBV", "SHC", "CIRC"});
    if (circular) {
        double De = 0, et = 0;
        if (!valor_elemento(elemento, "De  ", De) || !valor_elemento(elemento, "et  ", et))
            return store::ERRIRR("RepPerfilesTubulares");
        if (PerfilHC(s * De / 2.0, s * et, c) != 0) return linea_simple(p1, p2, colores);
        c.W = c.H = static_cast<float>(s * De);
    } else {
        double b = 0, h = 0, e = 0;
        if (!valor_elemento(elemento, "b   ", b) || !valor_elemento(elemento, "h   ", h) ||
            !valor_elemento(elemento, "e   ", e))
            return store::ERRIRR("RepPerfilesTubulares");
        if (perfil_rectangular_hueco(s * b, s * h, s * e, c) != 0) return linea_simple(p1, p2, colores);
        c.W = static_cast<float>(s * b);
        c.H = static_cast<float>(s * h);
    }
    std::int32_t& bordes = ajustes_dibujo.SolidoConBordes;
    const std::int32_t antes = bordes;
    if (circular) bordes = 0;
    static_cast<void>(
        extruye(elemento, p1, p2, c, colores, valores, Miembro::tubular, "RepPerfilesTubulares"));
    bordes = antes;
}

// RepPerfilExtruido = REPresenta un PERFIL EXTRUIDO: one prism segment.
//   pa, pb, k [in] segment ends and the element's auxiliary point
//   y, z, n   [in] the outline (n points)
//   colores, valores [in] per prism vertex, 2n each (1..n at pa, n + 1..2n at pb)
//   elemento  [in] for the angles and Beta
//   cara_a, cara_b [in] draw the end faces; por_valor [in] colour by value classes (else by colours)
// Notes:   side faces (i, i + 1, n + i + 1, n + i) with the normal of their vertices 1, 2, 4; the points
//          model adds the middle section. A failed "Beta": ERRIRR ("RepPerfilExtruido"), nothing drawn.
void RepPerfilExtruido(const Punto3& pa, const Punto3& pb, const Punto3& k, std::span<const float> y,
                       std::span<const float> z, int n, std::span<const std::int32_t> colores,
                       std::span<const float> valores, std::int32_t elemento, bool cara_a, bool cara_b,
                       bool por_valor) {
    if (n < 1) return;
    float gx = 0.0f, gy = 0.0f, gz = 0.0f;
    AngulosElemento(pa, pb, k, elemento, gx, gy, gz);
    double beta = 0.0;
    if (!valor_elemento(elemento, "Beta", beta)) return store::ERRIRR("RepPerfilExtruido");
    const float dx = pb[0] - pa[0], dy = pb[1] - pa[1], dz = pb[2] - pa[2];
    const float Ls = std::sqrt(dx * dx + dy * dy + dz * dz);
    const std::int32_t bordes = ajustes_dibujo.SolidoConBordes;
    glEnable(GL_NORMALIZE);  // lit faces keep unit normals under scaled views
    glPushMatrix();
    glTranslatef(pa[0], pa[1], pa[2]);
    glRotatef(gz, 0.0f, 0.0f, 1.0f);
    glRotatef(gy, 0.0f, 1.0f, 0.0f);
    glRotatef(gx + static_cast<float>(beta), 1.0f, 0.0f, 0.0f);
    auto lista_cara = [&](bool inversa, int desde) {
        std::vector<int> l(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) l[static_cast<std::size_t>(i)] = inversa ? desde + n - 1 - i : desde + i;
        return l;
    };
    // A polygon of the listed prism vertices (1-based: 1..n at x = 0, n + 1..2n at x = Ls; the middle
    // section at Ls / 2, its colours and values the means of vertices i and n + i).
    auto poligono_lista = [&](const std::vector<int>& l, std::string_view tipo, bool medio) {
        const int m = static_cast<int>(l.size());
        std::vector<float> xyz(3 * static_cast<std::size_t>(m));
        std::vector<std::int32_t> col(static_cast<std::size_t>(m));
        std::vector<float> val(static_cast<std::size_t>(m));
        for (int i = 0; i < m; ++i) {
            const int v = l[static_cast<std::size_t>(i)];
            const auto s = static_cast<std::size_t>((v - 1) % n), o = s + static_cast<std::size_t>(n);
            const auto ui = static_cast<std::size_t>(i), um = static_cast<std::size_t>(m);
            xyz[ui] = medio ? Ls / 2.0f : (v > n ? Ls : 0.0f);
            xyz[um + ui] = y[s];
            xyz[2 * um + ui] = z[s];
            col[ui] = medio ? (colores[s] + colores[o]) / 2 : colores[static_cast<std::size_t>(v - 1)];
            val[ui] = medio ? (valores[s] + valores[o]) / 2.0f : valores[static_cast<std::size_t>(v - 1)];
        }
        if (por_valor)
            PoligonosRelleno(val, xyz, m, m, bordes, tipo);
        else
            PoligonosContorno(col, xyz, m, m, bordes, tipo);
    };
    if (cara_a) poligono_lista(lista_cara(true, 1), "peri", false);
    Punto3 normal{0.0f, 0.0f, 1.0f};
    for (int i = 1; i <= n; ++i) {
        const int j = i == n ? 1 : i + 1;
        const auto ui = static_cast<std::size_t>(i - 1), uj = static_cast<std::size_t>(j - 1);
        NormalCara({0.0f, y[ui], z[ui]}, {0.0f, y[uj], z[uj]}, {Ls, y[ui], z[ui]}, normal, elemento);
        glNormal3fv(normal.data());
        poligono_lista({i, j, n + j, n + i}, "long", false);
    }
    if (cara_b) poligono_lista(lista_cara(false, n + 1), "peri", false);
    if (seleccion_raton.puntos != 0) poligono_lista(lista_cara(false, 1), "long", true);
    glPopMatrix();
}

}  // namespace view3d
