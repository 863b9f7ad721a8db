// analysis/results/tensiones.cpp: the stresses of plane elements at their stress points (centre, the four
// Gauss points, the nodes) and the values derived at a point (principal stresses, out-of-plane stress,
// maximum shear, principal angle, von Mises stress, energy term).
// Called by MESEKH in the stress pass (TensionesPuntosEPTD) and by the nodal stresses (the point steps).
// Calls the block reading of esfuerzos.cpp, the element query, the status bar and the frame's pending
// messages. Store: reads IEnn, PROM, DEnn, DBST, DBNE; writes TEnn. Blocks: EstadoModelo (NE, NPM), IESTADO.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "analysis/results/esfuerzos_interno.h"
#include "analysis/results/resultados.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

namespace {

constexpr double kGrados = 57.2957795;  // degrees per radian, as the listings have always used it
constexpr int kPasoProgreso = 5000;     // elements between progress texts and pending messages
constexpr int kMaxGdlPlano = 24;        // 3 translations x 8 nodes

// A real answer of the element query, the previous value kept when it fails.
void consulta_o_conserva(int e, std::string_view orden, double& valor) {
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto{};
    const std::int32_t antes = store::estado_general.IESTADO;
    if (model::Inf_elems(e, orden, entero, real, texto) == 0 && store::estado_general.IESTADO == antes)
        valor = real[0];
    store::estado_general.IESTADO = antes;
}

}  // namespace

// TensionesPrincipales: the principal values at one point from sx, sy, txy.
//   subclase [in] 1 plane stress (sz 0), 2 plane strain (sz = nu (s1 + s2))
// Returns: s1 = c + R, s2 = c - R with c = (sx + sy)/2 and R = sqrt(((sx - sy)/2)^2 + txy^2); theta, the
//          angle from X to the direction of s1 measured clockwise, -atan2(2 txy, sx - sy)/2 in degrees
//          (factor 57.2957795), in [-90, 90]; 0 when R = 0 (every direction is principal).
// Notes:   atan(2 txy / (sx - sy)) alone gives the principal axis nearest X, which is that of s2 when
//          sx < sy; atan2 keeps the quadrant of (sx - sy, 2 txy), the direction of s1 on Mohr's circle.
TensionesPunto TensionesPrincipales(int subclase, double nu, double sx, double sy, double txy) {
    TensionesPunto p;
    const double d = sx - sy, c = (sx + sy) / 2.0, q = (d / 2.0) * (d / 2.0) + txy * txy;
    p.R = q > 0.0 ? std::sqrt(q) : 0.0;
    p.s1 = c + p.R;
    p.s2 = c - p.R;
    p.theta = p.R > 0.0 ? -(std::atan2(2.0 * txy, d) / 2.0) * kGrados : 0.0;
    p.sz = subclase == 2 ? nu * (p.s1 + p.s2) : 0.0;
    return p;
}

// TensionEquivalente: for the kind "TEVM-TP" (upper-cased, blank padded) the von Mises stress
// sqrt(((s1 - s2)^2 + (s2 - sz)^2 + (sz - s1)^2) / 2), 0 when that is not positive; 0 for other kinds.
double TensionEquivalente(std::string_view clase, double s1, double s2, double sz) {
    store::Texto<8> palabra(clase);
    store::mayus(palabra.datos());
    if (!store::iguales(palabra.vista(), "TEVM-TP")) return 0.0;
    const double q = 0.5 * ((s1 - s2) * (s1 - s2) + (s2 - sz) * (s2 - sz) + (sz - s1) * (sz - s1));
    return q > 0.0 ? std::sqrt(q) : 0.0;
}

// deriva_filas_tension: rows 4 to 9 of a stress column from its rows 1 to 3 (sx, sy, txy): s1, s2, sz, R,
// theta (TensionesPrincipales) and the von Mises stress (TensionEquivalente "TEVM-TP").
//   subclase, nu [in] as TensionesPrincipales    E [in] Young's modulus, not 0
//   v [in,out] the column, at least 9 rows
// Returns: the energy density (s1^2 + s2^2 + sz^2) / (2E), which the caller scales by the area it stands
//          for into row 10.
double deriva_filas_tension(int subclase, double nu, double E, std::span<double> v) {
    const TensionesPunto p = TensionesPrincipales(subclase, nu, v[0], v[1], v[2]);
    v[3] = p.s1;
    v[4] = p.s2;
    v[5] = p.sz;
    v[6] = p.R;
    v[7] = p.theta;
    v[8] = TensionEquivalente("TEVM-TP", p.s1, p.s2, p.sz);
    return (p.s1 * p.s1 + p.s2 * p.s2 + p.sz * p.sz) * (1.0 / (2.0 * E));
}

// TensionesPuntosEPTD = TENSIONES en los PUNTOS de los EPTD: the stresses of one plane group for a case.
//   c [in,out] the case (TEnn written, columns 1 to k + 5 of each element of the group)
//   grupo, primero, ultimo [in] the group and its elements    nudos [in] k, 4..8
//   subclase [in] 1 plane stress, 2 plane strain
// Store:   reads IEnn of the group, PROM, DEnn and the blocks (DBST, DBNE); writes TEnn.
// Returns: 0 done, also when a stop was asked through the state word during the progress pause (the
//          rest of the group untouched); 1 a wrong sub-kind, material, Poisson's ratio or block read.
// Notes:   rows 4 to 10 come from deriva_filas_tension, the energy density scaled by (A/4) x t; A ("AREA")
// and t ("ESPB") keep the previous element's
//          value when their query fails.
int TensionesPuntosEPTD(const CasoPaso& c, int grupo, int primero, int ultimo, int nudos, int subclase) {
    if (subclase != 1 && subclase != 2) {
        error_paso(c.texto, {"    Tipo de elemento plano incorrecto (" + entero11(subclase) + ")",
                             "    para los elementos" + entero11(primero) + " a " + entero11(ultimo)});
        return 1;
    }
    VERIFICA(nudos >= 4 && nudos <= 8 && nudos + 5 <= c.te_columnas, "TEnn holds the group's points");
    const auto& modelo = model::estado_modelo;
    BloquesGrupo b;
    if (prepara_bloques(c, 3, nudos, primero, b) != 0) return 1;
    std::string ie;
    Dimensiones die;
    if (nombre_grupo(kBaseElementos, grupo, ie) != 0 || !store::EXISTE_B(ie) || dimensiones(ie, die) != 0 ||
        die.nf < ultimo - primero + 1 || die.nc < nudos + 1) {
        error_paso(c.texto,
                   {"    Falta informacion de elementos", "    (Para el grupo " + entero11(grupo) + ")"});
        return 1;
    }
    const int filas_ie = die.nf;
    const int nd = 3 * nudos;
    const auto P = static_cast<std::size_t>(c.te_columnas);
    std::array<double, kMaxGdlPlano> u{};
    double A = 0.0, t = 0.0;
    for (int e = primero; e <= ultimo; ++e) {
        if (e >= kPasoProgreso && e % kPasoProgreso == 0) {
            store::EscBarraEstado(
                kPanelResultados, "TEXTO",
                "Tensiones. kE:" + fileio::edita_i(e, 6) + "/" + fileio::edita_i(modelo.NE, 6), 0);
            store::ProcesaMensajesPendientes();
            if (store::estado_general.IESTADO != 0) return 0;
        }
        consulta_o_conserva(e, "AREA", A);
        consulta_o_conserva(e, "ESPB", t);
        const auto ie_v = store::vista<const std::int32_t>(ie);
        const std::int32_t m = ie_v[static_cast<std::size_t>(nudos * filas_ie + e - primero)];
        if (m < 1 || m > modelo.NPM) {
            error_paso(c.texto,
                       {"    Hay un numero de grupo de material fuera de rango (" + entero11(m) + ")",
                        "    para el elemento" + entero11(e)});
            return 1;
        }
        const auto prom = store::vista<const double>(model::kProm);
        const double E = prom[static_cast<std::size_t>(m - 1)];
        const double nu = prom[static_cast<std::size_t>(2 * modelo.NPM + m - 1)];
        if (nu <= 0.0) {
            error_paso(c.texto,
                       {"    Hay un modulo de Poisson no positivo (" + fileio::edita_f(nu, 15, 7) + ")",
                        "    para el elemento" + entero11(e)});
            return 1;
        }
        int s = 0;
        if (ranura_elemento(c, b, e, s) != 0) return 1;
        desplazamientos_elemento(c, b, s, std::span(u).first(static_cast<std::size_t>(nd)));
        const auto te = c.te.subspan(static_cast<std::size_t>(e - 1) * kFilasTension * P, kFilasTension * P);
        // the product of the 3 x 3k matrix number `matriz` of an array with u into column `columna` of TEnn
        const auto producto = [&](std::span<const double> arreglo, int matriz, int columna) {
            const auto M =
                arreglo.subspan(static_cast<std::size_t>(matriz - 1) * 3 * static_cast<std::size_t>(nd),
                                3 * static_cast<std::size_t>(nd));
            for (int i = 0; i < 3; ++i) {
                double v = 0.0;
                for (int j = 0; j < nd; ++j)
                    v += M[static_cast<std::size_t>(3 * j + i)] * u[static_cast<std::size_t>(j)];
                te[static_cast<std::size_t>((columna - 1) * kFilasTension + i)] = v;
            }
        };
        for (int g = 1; g <= 4; ++g) producto(b.campo7, 4 * (s - 1) + g, 1 + g);
        for (int p = 1; p <= nudos + 1; ++p)
            producto(b.campo8, (nudos + 1) * (s - 1) + p, p <= nudos ? 5 + p : 1);
        for (int col = 1; col <= nudos + 5; ++col) {
            const auto v = te.subspan(static_cast<std::size_t>((col - 1) * kFilasTension), kFilasTension);
            v[9] = deriva_filas_tension(subclase, nu, E, v) * (A * 0.25) * t;
        }
    }
    return 0;
}

}  // namespace analysis
