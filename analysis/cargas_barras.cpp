// analysis/cargas_barras.cpp: the bar-load step of the load-vector stage: MCOCB checks and copies the
// case's bar loads, MCOCBG walks the groups against them (pin-jointed bars take given fixed-end forces
// only), MCOCBR and its worker cocbr turn the loads of a rigid-jointed group into fixed-end forces with
// the clamped-beam coefficients of CMAT. Called by CVCAR (vectores_carga.cpp); uses the rigid-jointed
// bar procedures of cargas_termicas.cpp. Store: reads NBnn/FBnn, COOR, NUDI, NECU, IGRU, IEnn, CAnn,
// LNnn, PROM/PROE; adds to VCnn, NAnn/FAnn, NRnn/FRnn. Blocks: IESTADO 1 on the "SEGUIR" and "ERROR"
// failures and through ERRIRR.
#include "analysis/cargas_barras.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/cargas_interno.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace analysis {

namespace msj = mensaje_cargas;
namespace msb = mensaje_barras;

namespace {

constexpr int kFilasFb = 12;
constexpr int kFilaA = 7;  // FBnn row of a; b is in the next row

// The bar loads of one case, copied out of NBnn and FBnn.
struct CargasBarras {
    std::vector<std::int32_t> elementos;              // NBnn(1, i)
    std::vector<std::int32_t> tipos;                  // NBnn(2, i)
    std::vector<double> valores;                      // FBnn(., i), 12 per load
    [[nodiscard]] double FB(int fila, int i) const {  // FBnn(fila, i), 1-based
        return valores[static_cast<std::size_t>((i - 1) * kFilasFb + (fila - 1))];
    }
};

// The two error lines after the header of a bad load type.
void tipo_erroneo(std::string_view texto, std::string_view barra, std::int32_t t, std::int32_t e, int g,
                  int caso) {
    linea_errores(msj::kEnDatosMinusculas);
    linea_errores(std::string(texto) + n11(t) + ")");
    linea_errores(std::string(barra) + n11(e) + std::string(msb::kDelGrupo) + n11(g) +
                  std::string(msb::kYEstado) + n11(caso));
}

// The pin-jointed bars of a group with loads in the case: only given fixed-end forces (type 6); -FB(1) x
// at node 1 and -FB(7) x at node 2 of VCnn, (FB(1), FB(7)) added to their FAnn column.
int barras_articuladas(ContadoresCaso& cuenta, VistasCarga& v, const GrupoCargado& grupo,
                       const CargasBarras& cargas, int& k) {
    std::string fa;
    if (nombre_grupo(kBaseFuerzasArticuladas, cuenta.caso, fa) != 0) {
        store::ERRIRR("MCOCBG");
        return 2;
    }
    for (;;) {
        std::int32_t e = 0;
        const Siguiente s =
            siguiente_carga(cargas.elementos, grupo, cuenta.caso, msb::kBarraFueraRango, k, e);
        if (s == Siguiente::fin) break;
        if (s == Siguiente::error) return 1;
        const std::int32_t t = cargas.tipos[static_cast<std::size_t>(k - 1)];
        if (t != 6) {
            const bool otro_tipo = t >= 1 && t <= 5;
            tipo_erroneo(otro_tipo ? msb::kTipoFueraRango : msb::kTipoNoDefinido,
                         otro_tipo ? msb::kParaBarra : msb::kParaBarraArticulada, t, e, grupo.g, cuenta.caso);
            return 1;
        }
        Barra barra;
        if (barra_de(v, grupo, e - grupo.I, barra) != 0 || eje_de_barra(barra) != 0) return 1;
        int p = 0;
        if (const int r = columna_equivalente(cuenta, ClaseBarra::articulada, e, p); r != 0) {
            if (r == 2) store::ERRIRR("MCOCBG");
            return r;
        }
        const double f1 = cargas.FB(1, k), f2 = cargas.FB(kFilaA, k);
        for (int d = 1; d <= 3; ++d) {
            const double x = barra.x[static_cast<std::size_t>(d - 1)];
            suma_carga(v, barra.n1, d, -f1 * x);
            suma_carga(v, barra.n2, d, -f2 * x);
        }
        const auto FA = store::vista<double>(fa);
        FA[static_cast<std::size_t>(2 * (p - 1))] += f1;
        FA[static_cast<std::size_t>(2 * (p - 1) + 1)] += f2;
    }
    return 0;
}

// The "incoherente" message of a load off its bar (mode "SEGUIR"); IESTADO 1.
void carga_incoherente(std::int32_t e, int caso, double a, double b, double L) {
    auto& lineas = store::texto_mensajes.lineas;
    lineas[1] = msb::kIncoherente1;
    lineas[2] = std::string(msb::kIncoherente2) + fileio::edita_i(e, 6) + std::string(msb::kIncoherente2b);
    lineas[3] = std::string(msb::kIncoherente3) + fileio::edita_i(caso, 6);
    lineas[4] = std::string(msb::kIncoherente4) + fileio::edita_f(a, 10, 3);
    lineas[5] = std::string(msb::kIncoherente5) + fileio::edita_f(b, 10, 3);
    lineas[6] = std::string(msb::kIncoherente6) + fileio::edita_f(L, 10, 3);
    store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 79, 6);
    store::estado_general.IESTADO = 1;
}

// cocbr = Cargas en Barras Rígidas: the loads of the case on the bars of one rigid-jointed group.
//   k [in,out] bar loads processed in the case
// Returns: 0 done; 1 a data error (a load before the group, a bad type, a bar that cannot be used, a
//          load off its bar, a mechanism); 2 a store failure (ERRIRR "MCOCBR").
// Notes:   f = sum over sub-loads and ends of C(end) FLOC(sub-load); a trapezoid is a uniform load of q1
//          plus a rising triangle of q2 - q1.
int cocbr(ContadoresCaso& cuenta, VistasCarga& v, const GrupoCargado& grupo, const DatosRigidos& datos,
          const CargasBarras& cargas, int& k) {
    for (;;) {
        std::int32_t e = 0;
        const Siguiente s =
            siguiente_carga(cargas.elementos, grupo, cuenta.caso, msb::kBarraFueraRango, k, e);
        if (s == Siguiente::fin) break;
        if (s == Siguiente::error) return 1;
        const std::int32_t t = cargas.tipos[static_cast<std::size_t>(k - 1)];
        if (t < 1 || t > 6) {
            tipo_erroneo(msb::kTipoFueraRango, msb::kParaBarra, t, e, grupo.g, cuenta.caso);
            return 1;
        }
        std::array<std::array<double, 6>, 2> FLOC{};  // load values of up to two sub-loads
        double a = 0.0, b = 0.0;                      // m
        if (t <= 5) {
            a = cargas.FB(kFilaA, k);
            b = cargas.FB(kFilaA + 1, k);
            for (int j = 1; j <= 6; ++j) FLOC[0][static_cast<std::size_t>(j - 1)] = cargas.FB(j, k);
        }
        Barra barra;
        if (barra_de(v, grupo, e - grupo.I, barra) != 0 || eje_de_barra(barra) != 0) return 1;
        const double L = barra.L;
        if (a < 0.0 || b < 0.0 || a > L + kToleranciaTramo || b > L + kToleranciaTramo ||
            a + b > L + kToleranciaTramo) {
            carga_incoherente(e, cuenta.caso, a, b, L);
            return 1;
        }
        Rotacion R{};
        if (ejes_locales(v, grupo, datos, barra, R) != 0) return 1;

        VectorBarra f{};
        if (t == 6) {
            for (int i = 1; i <= kGdlBarraRigida; ++i) f[static_cast<std::size_t>(i - 1)] = cargas.FB(i, k);
        } else {
            std::array<int, 2> subtipos = {t, 0};
            if (t == 5) {
                for (std::size_t j = 0; j < 3; ++j)
                    FLOC[1][j] = cargas.FB(static_cast<int>(j + 4), k) - FLOC[0][j];
                for (std::size_t j = 3; j < 6; ++j) FLOC[0][j] = 0.0;
                subtipos = {2, 3};
            }
            for (std::size_t s = 0; s < 2 && subtipos[s] != 0; ++s)
                for (int extremo = 1; extremo <= 2; ++extremo) {
                    MatrizCoeficientes C{};
                    CMAT(subtipos[s], extremo, a, b, L, C);
                    for (std::size_t i = 0; i < 6; ++i) {
                        double suma = 0.0;
                        for (std::size_t j = 0; j < 6; ++j) suma += C[i + 6 * j] * FLOC[s][j];
                        f[static_cast<std::size_t>(6 * (extremo - 1)) + i] += suma;
                    }
                }
        }
        if (const int r = reparte_rigida(cuenta, v, datos, barra, R, f, "MCOCBR"); r != 0) return r;
    }
    return 0;
}

// MCOCBR = Modulo: COnversión de Cargas en Barras Rígidas: CAnn and LNnn of the group, then cocbr.
// Returns: 0 done; 1 CAnn or LNnn missing, or cocbr's data error; 2 a store failure (ERRIRR "MCOCBR").
int MCOCBR(ContadoresCaso& cuenta, VistasCarga& v, const GrupoCargado& grupo, const CargasBarras& cargas,
           int& k) {
    DatosRigidos datos;
    if (const int r = toma_rigidos(grupo, msb::kFaltaLiberaciones, datos); r != 0) {
        if (r == 2) store::ERRIRR("MCOCBR");
        return r;
    }
    return cocbr(cuenta, v, grupo, datos, cargas, k);
}

// MCOCBG = Modulo: COnversión de Cargas en Barras por Grupos: the walk of the groups against the case's
// bar loads; pin-jointed groups here, rigid-jointed ones by MCOCBR, other kinds passed over.
// Returns: 0 done; 1 a data error, or loads left that no bar group took (the four "SEGUIR" lines,
//          IESTADO 1); 2 a store failure (ERRIRR called).
int MCOCBG(ContadoresCaso& cuenta, VistasCarga& v, const CargasBarras& cargas) {
    int k = 0;
    const int r =
        recorre_grupos(v, cuenta.caso, cargas.elementos, k, "MCOCBG", [&](const GrupoCargado& grupo) {
            if (grupo.clase == 1) return barras_articuladas(cuenta, v, grupo, cargas, k);
            if (grupo.clase == 2) return MCOCBR(cuenta, v, grupo, cargas, k);
            return 0;
        });
    if (r != 0) return r;
    const auto n = std::ssize(cargas.elementos);
    if (k == n) return 0;
    auto& lineas = store::texto_mensajes.lineas;
    lineas[1] = msb::kCuenta1;
    lineas[2] = std::string(msb::kCuenta2) + fileio::edita_i(cuenta.caso, 4);
    lineas[3] = std::string(msb::kCuenta3) + fileio::edita_i(k, 4);
    lineas[4] = std::string(msb::kCuenta4) + fileio::edita_i(n, 4);
    store::AVISOSL("SEGUIR", store::texto_mensajes.TEXMEN(), 79, 4);
    store::estado_general.IESTADO = 1;
    return 1;
}

}  // namespace

// MCOCB = Modulo: COnversión de Cargas en Barras: the loads on bars of one simple case.
//   cuenta [in,out] the case, its capacity T and the entries used of NAnn/FAnn and NRnn/FRnn
// Store:   reads NBnn (2 x n) and FBnn (12 x n); then as MCOCBG.
// Returns: 0 done (or a store failure: ERRIRR "MCOCB" or of a step, IESTADO 1); 1 a data error: NBnn,
//          FBnn, COOR, PROM, PROE or IGRU missing (the first, in that order), or one of the walk's.
int MCOCB(ContadoresCaso& cuenta) {
    std::string nb, fb;
    if (nombre_grupo(kBaseBarrasCargadas, cuenta.caso, nb) != 0 ||
        nombre_grupo(kBaseCargasBarras, cuenta.caso, fb) != 0) {
        store::ERRIRR("MCOCB");
        return 0;
    }
    if (falta_alguno(msj::kEnDatos, msj::kAnchoFalta,
                     {{nb, msb::kFaltaBarras},
                      {fb, msb::kFaltaFuerzas},
                      {model::kCoor, msj::kFaltaCoordenadas},
                      {model::kProm, msj::kFaltaMateriales},
                      {model::kProe, msj::kFaltaPropiedades},
                      {model::kIgru, msj::kFaltaGrupos}}))
        return 1;
    int filas = 0, n = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    VistasCarga v;
    if (store::TAMANO(fb, filas, n, np, tipo, palabras) != 0 || toma_vistas(cuenta.caso, v) != 0) {
        store::ERRIRR("MCOCB");
        return 0;
    }
    const auto lista = store::vista<const std::int32_t>(nb);
    const auto valores = store::vista<const double>(fb);
    VERIFICA(std::ssize(lista) >= 2 * n && filas >= kFilasFb, "NBnn and FBnn describe every bar load");
    CargasBarras cargas;
    for (int i = 0; i < n; ++i) {
        cargas.elementos.push_back(lista[static_cast<std::size_t>(2 * i)]);
        cargas.tipos.push_back(lista[static_cast<std::size_t>(2 * i + 1)]);
        const auto columna = valores.subspan(static_cast<std::size_t>(i * filas), kFilasFb);
        cargas.valores.insert(cargas.valores.end(), columna.begin(), columna.end());
    }
    return MCOCBG(cuenta, v, cargas) == 1 ? 1 : 0;
}

// CMAT = Coeficientes de la MATriz: the clamped-beam end actions of one end per unit load value.
//   tipo    [in]  1 point load or moment at a, 2 uniform (forces, torque and distributed moments), 3
//                 rising triangle, 4 falling triangle (forces and torque)
//   extremo [in]  1 or 2
//   a, b    [in]  distances from node 1 to the start of the stretch (or the point) and from node 2 to its
//                 end, m; c = L - a - b
//   L       [in]  bar length, m, > 0
//   C       [out] C(i, j) at (i - 1) + 6 (j - 1); cleared first, entries not named stay 0
// Notes:   point load: s the distance from this end to the point, q = L - s; uniform: d the distance from
//          this end to the near edge, Dn = (d + c)^n - d^n; triangles: the point-load terms integrated
//          in closed form over the stretch. Distributed moments of the uniform load take the point
//          moment's terms integrated over the stretch: Q = (3 L D2 - 2 D3) / L^3 and C(5,5) = C(6,6) =
//          (2 L D2 - L^2 c - D3) / L^2; torques are shared between the ends as the axial forces.
void CMAT(int tipo, int extremo, double a, double b, double L, MatrizCoeficientes& C) {
    C.fill(0.0);
    auto c_ = [&](int i, int j) -> double& { return C[static_cast<std::size_t>((i - 1) + 6 * (j - 1))]; };
    const bool uno = extremo == 1;
    const double c = L - a - b;
    const double L2 = L * L, L3 = L2 * L;
    // The bending moments: +M about y under a load along z at end 1 (-M at end 2), -M about z under a
    // load along y at end 1 (+M at end 2); `signo` is +1 at end 1.
    auto momentos = [&](double M, double signo) {
        c_(5, 3) = signo * M;
        c_(6, 2) = -signo * M;
    };
    // The falling triangle (its intensity at the start of the stretch, 0 at its end) at end 1 (en_uno) or
    // 2 of a stretch a .. L - b; `signo` -1 gives the moments of its mirror image, the rising triangle.
    auto triangulo = [&](bool en_uno, double a1, double b1, double signo) {
        const double h = 3.0 * L - 3.0 * b1 - 2.0 * c;
        const double S =
            c * (10.0 * h * h * (3.0 * L + 6.0 * b1 + 4.0 * c) + c * c * (90.0 * b1 + 56.0 * c - 45.0 * L)) /
            (540.0 * L3);
        double M = 0.0;
        if (en_uno) {
            c_(1, 1) = c_(4, 4) = -(c / 2.0) * (L - a1 - c / 3.0) / L;
            c_(2, 2) = c_(3, 3) = -(c / 2.0 - S);
            M = -c *
                (30.0 * (3.0 * L + 3.0 * b1 + 2.0 * c) * h * h +
                 3.0 * c * c * (45.0 * b1 + 28.0 * c - 15.0 * L) - 270.0 * L2 * h) /
                (1620.0 * L2);
        } else {
            c_(1, 1) = c_(4, 4) = -(c / 2.0) * (L - b1 - 2.0 * c / 3.0) / L;
            c_(2, 2) = c_(3, 3) = -S;
            M = -c * (30.0 * (3.0 * b1 + 2.0 * c) * h * h + 3.0 * c * c * (45.0 * b1 + 28.0 * c - 30.0 * L)) /
                (1620.0 * L2);
        }
        momentos(signo * M, 1.0);
    };
    switch (tipo) {
        case 1: {
            const double s = uno ? a : L - a, q = L - s;
            c_(1, 1) = c_(4, 4) = -q / L;
            c_(2, 2) = c_(3, 3) = -q * q * (3.0 * s + q) / L3;
            momentos(s * q * q / L2, uno ? 1.0 : -1.0);
            const double Q = 6.0 * s * q / L3;
            c_(2, 6) = uno ? Q : -Q;
            c_(3, 5) = uno ? -Q : Q;
            c_(5, 5) = c_(6, 6) = q * (2.0 * s - q) / L2;
            break;
        }
        case 2: {
            const double d = uno ? a : b;
            auto delta = [&](int potencia) { return std::pow(d + c, potencia) - std::pow(d, potencia); };
            c_(1, 1) = c_(4, 4) = -c * (L - d - c / 2.0) / L;
            c_(2, 2) = c_(3, 3) = -(c - delta(3) / L2 + delta(4) / (2.0 * L3));
            momentos((6.0 * L2 * delta(2) - 8.0 * L * delta(3) + 3.0 * delta(4)) / (12.0 * L2),
                     uno ? 1.0 : -1.0);
            // the distributed moments: the point moment's terms integrated over the stretch
            const double Q = (3.0 * L * delta(2) - 2.0 * delta(3)) / L3;
            c_(2, 6) = uno ? Q : -Q;
            c_(3, 5) = uno ? -Q : Q;
            c_(5, 5) = c_(6, 6) = (2.0 * L * delta(2) - L2 * c - delta(3)) / L2;
            break;
        }
        case 3:  // the mirror image of the falling triangle: a and b exchanged, the other end
            triangulo(!uno, b, a, -1.0);
            break;
        case 4:
            triangulo(uno, a, b, 1.0);
            break;
        default:
            VERIFICA(false, "CMAT takes load types 1 to 4");
    }
}

}  // namespace analysis
