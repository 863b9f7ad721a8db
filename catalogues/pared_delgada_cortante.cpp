// catalogues/pared_delgada_cortante.cpp: shear centre and warping properties of a thin-walled open polygon
// (PROPIC): traversal of the plate tree, sectorial coordinates, shear centre, warping constant and the
// sectorial static moments at the plate ends. Called by the section-property calculator (MPPROP) after
// PROPIF; calls TRCOOR, the store's messages and platform/fileio for the listing. Reads Ficheros.IUSAL and
// IUERR; works in the caller's arrays.
#include <cmath>
#include <string>

#include "catalogues/catalogues.h"
#include "input/input.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace catalogues {

namespace {

// The PROPIC listing on the listing file.
void lista_cortante(const PropiedadesCortante& r, const TrabajoCortante& w, int n, int m) {
    const int u = store::ficheros.IUSAL;
    if (u <= 0) return;
    const auto linea = [u](const std::string& s) { (void)fileio::escribe_registro(u, s); };
    const auto E = [](double v) { return fileio::edita_e(v, 15, 8); };
    const auto I4 = [](int v) { return fileio::edita_i(v, 4); };
    const std::string igual(31, '=');
    linea(" " + igual);
    linea(" = Características de cortante =");
    linea(" " + igual);
    linea("");
    linea("");
    linea(" AREAS SECTORIALES (\"OM\"). (Polo en G, origen en nudo 1):");
    linea(" Nudo         OM(nudo)");
    linea(" ----     ---------------");
    for (int k = 1; k <= n; ++k) linea(" " + I4(k) + "     " + E(w.ASPE[static_cast<std::size_t>(k - 1)]));
    linea("");
    linea(" MOMENTOS LINEALES SECTORIALES:");
    linea(" ISECY= " + E(r.ISECY));
    linea(" ISECZ= " + E(r.ISECZ));
    linea("");
    linea(" POSICION DEL CENTRO DE ESFUERZOS CORTANTES:");
    linea(" respecto al s.e.p.");
    linea("     YCEC= " + E(r.YCEC));
    linea("     ZCEC= " + E(r.ZCEC));
    linea(" respecto al s.e.r.");
    linea("     YCECO= " + E(r.YCECO));
    linea("     ZCECO= " + E(r.ZCECO));
    linea(" respecto al s.e.c.");
    linea("     YCECC= " + E(r.YCECC));
    linea("     ZCECC= " + E(r.ZCECC));
    linea("");
    linea(" AREAS SECTORIALES NORMALIZADAS (\"OMnorm\")");
    linea("     (Polo en G, origen en nudo 1):");
    linea(" Nudo       OMnorm(nudo)");
    linea(" ----     ---------------");
    for (int k = 1; k <= n; ++k) linea(" " + I4(k) + "     " + E(w.ASNP[static_cast<std::size_t>(k - 1)]));
    linea("");
    linea(" MOMENTO DE INERCIA SECTORIAL (\"ISEC\"):");
    linea(" ISEC=" + E(r.ISEC));
    linea("");
    linea(" MOMENTOS ESTATICOS SECTORIALES (\"SOMELE\"):");
    linea(" Elem        Som(nudoi)          Som(nudof)");
    linea(" ----     ---------------     ---------------");
    for (int i = 1; i <= m; ++i)
        linea(" " + I4(i) + "     " + E(w.MESP[static_cast<std::size_t>(i - 1)]) + "     " +
              E(w.MESP[static_cast<std::size_t>(i - 1 + m)]));
    linea("");
    linea("");
}

}  // namespace

// PROPIC = PROPIedades de Cortante: the torsion-related properties of a thin-walled open polygon.
//   p       [in]  n points and m plates forming a tree (es_arbol)
//   ejes    [in]  calculation axes: origin and angle in reference axes
//   f       [in]  PROPIF's results for the same polygon (A, YGO, ZGO, IY, IZ, BETA)
//   AREE    [in]  m plate areas from PROPIF
//   imprime [in]  write the listing to the listing file (IUSAL)
//   w       [out] traversal (ESTN, TOCA, INCO, PUNT, ORDE), principal and shear-centre coordinates (COPR,
//                 COCE), sectorial coordinates (ASPE pole G, ASNP normalised, both 0 at point 1 before the
//                 mean is taken off), plate-end static moments (MESP, work in GRAD, KNUD, KELE, SOMN)
//   r       [out] ISECY, ISECZ, the shear centre in four systems and the warping constant ISEC
// Blocks:  reads Ficheros.IUSAL, IUERR; ERRIRR writes EstadoGeneral.IESTADO.
// Returns: 0 done; 1 the polygon is no tree (errors-file line, ERRIRR "PROPIC", nothing written).
// Notes:   sectorial increment along a plate from a to b: y(b) z(a) - y(a) z(b). Shear centre from G:
//          YCEC = -ISECZ / IY, ZCEC = ISECY / IZ (0 when that inertia is 0); Vlasov's thin-walled theory.
int PROPIC(const PoligonoSeccion& p, const EjesCalculo& ejes, const PropiedadesFlexion& f,
           std::span<const double> AREE, bool imprime, const TrabajoCortante& w, PropiedadesCortante& r) {
    const int n = static_cast<int>(p.y.size()), m = static_cast<int>(p.espesor.size());
    if (!es_arbol(p)) {
        input::registra_err({mensaje_sec::kNoArbol});
        store::ERRIRR("PROPIC");
        return 1;
    }
    const auto P = [](std::span<double> a, int k) -> double& { return a[static_cast<std::size_t>(k - 1)]; };
    const auto Pe = [](std::span<std::int32_t> a, int k) -> std::int32_t& {
        return a[static_cast<std::size_t>(k - 1)];
    };
    const auto col2 = [](std::span<double> a, int k, int c, int filas) -> double& {
        return a[static_cast<std::size_t>((k - 1) + (c - 1) * filas)];
    };
    const auto col2e = [](std::span<std::int32_t> a, int k, int c, int filas) -> std::int32_t& {
        return a[static_cast<std::size_t>((k - 1) + (c - 1) * filas)];
    };
    const double ap = ejes.theta + f.BETA;
    // 1. Points in principal axes.
    for (int k = 1; k <= n; ++k) {
        double y = p.y[static_cast<std::size_t>(k - 1)], z = p.z[static_cast<std::size_t>(k - 1)];
        TRCOOR(y, z, ap, f.YGO, f.ZGO, col2(w.COPR, k, 1, n), col2(w.COPR, k, 2, n), "I");
    }
    // 2. Traversal from point 1: each plate oriented from its reached point to the other.
    std::fill(w.ESTN.begin(), w.ESTN.end(), 0);
    std::fill(w.TOCA.begin(), w.TOCA.end(), 0);
    if (n >= 1) Pe(w.ESTN, 1) = 1;
    int colocadas = 0;
    for (int pasada = 1; pasada <= n && colocadas < m; ++pasada)
        for (int q = 1; q <= n && colocadas < m; ++q)
            for (int i = 1; i <= m && colocadas < m; ++i) {
                if (Pe(w.TOCA, i) != 0) continue;
                const int a = p.inicio[static_cast<std::size_t>(i - 1)],
                          b = p.fin[static_cast<std::size_t>(i - 1)];
                if ((q != a && q != b) || (Pe(w.ESTN, a) == 0 && Pe(w.ESTN, b) == 0)) continue;
                const bool desde_a = Pe(w.ESTN, a) != 0;
                col2e(w.INCO, i, 1, m) = desde_a ? a : b;
                col2e(w.INCO, i, 2, m) = desde_a ? b : a;
                Pe(w.ESTN, desde_a ? b : a) = 1;
                Pe(w.TOCA, i) = 1;
                Pe(w.PUNT, ++colocadas) = i;
            }
    for (int k = 1; k <= m; ++k)
        for (int c = 1; c <= 2; ++c) col2e(w.ORDE, k, c, m) = col2e(w.INCO, Pe(w.PUNT, k), c, m);
    const auto area_placa = [&](int k) { return AREE[static_cast<std::size_t>(Pe(w.PUNT, k) - 1)]; };
    // Sectorial coordinates along the traversal from point 1 (0 there) with coordinates `c`.
    const auto sectorial = [&](std::span<double> c, std::span<double> om) {
        std::fill(om.begin(), om.end(), 0.0);
        for (int k = 1; k <= m; ++k) {
            const int a = col2e(w.ORDE, k, 1, m), b = col2e(w.ORDE, k, 2, m);
            const double ya = col2(c, a, 1, n), za = col2(c, a, 2, n);
            const double yb = col2(c, b, 1, n), zb = col2(c, b, 2, n);
            P(om, b) = P(om, a) + (yb - ya) * za - ya * (zb - za);
        }
    };
    // 3-4. Sectorial coordinates with the pole at G; their products with y and z.
    sectorial(w.COPR, w.ASPE);
    r.ISECY = r.ISECZ = 0;
    for (int k = 1; k <= m; ++k) {
        const int a = col2e(w.ORDE, k, 1, m), b = col2e(w.ORDE, k, 2, m);
        const double oa = P(w.ASPE, a), ob = P(w.ASPE, b), Ap = area_placa(k);
        const double ya = col2(w.COPR, a, 1, n), yb = col2(w.COPR, b, 1, n);
        const double za = col2(w.COPR, a, 2, n), zb = col2(w.COPR, b, 2, n);
        r.ISECY += Ap / 6 * (2 * (oa * ya + ob * yb) + yb * oa + ya * ob);
        r.ISECZ += Ap / 6 * (2 * (oa * za + ob * zb) + zb * oa + za * ob);
    }
    // 5. Shear centre in the four systems.
    r.YCEC = f.IY == 0 ? 0.0 : -r.ISECZ / f.IY;
    r.ZCEC = f.IZ == 0 ? 0.0 : r.ISECY / f.IZ;
    TRCOOR(r.YCECO, r.ZCECO, ap, f.YGO, f.ZGO, r.YCEC, r.ZCEC, "D");
    TRCOOR(r.YCECO, r.ZCECO, ejes.theta, ejes.y0, ejes.z0, r.YCECC, r.ZCECC, "I");
    TRCOOR(r.YCECO, r.ZCECO, ejes.theta, f.YGO, f.ZGO, r.YCECG, r.ZCECG, "I");
    // 6. Points from the shear centre.
    for (int k = 1; k <= n; ++k)
        TRCOOR(col2(w.COPR, k, 1, n), col2(w.COPR, k, 2, n), 0, r.YCEC, r.ZCEC, col2(w.COCE, k, 1, n),
               col2(w.COCE, k, 2, n), "I");
    // 7. Normalised sectorial coordinates: pole at the shear centre, mean over the area taken off.
    sectorial(w.COCE, w.ASNP);
    double media = 0;
    for (int k = 1; k <= m; ++k)
        media +=
            (P(w.ASNP, col2e(w.ORDE, k, 1, m)) + P(w.ASNP, col2e(w.ORDE, k, 2, m))) * area_placa(k) * 0.5;
    media = f.A == 0 ? 0.0 : media / f.A;
    for (double& o : w.ASNP) o -= media;
    // 8. Sectorial static moments at the plate ends, from the free ends inwards.
    std::fill(w.SOMN.begin(), w.SOMN.end(), 0.0);
    std::fill(w.MESP.begin(), w.MESP.end(), 0.0);
    std::fill(w.GRAD.begin(), w.GRAD.end(), 0);
    std::fill(w.KNUD.begin(), w.KNUD.end(), 0);
    std::fill(w.KELE.begin(), w.KELE.end(), 0);
    for (int i = 1; i <= m; ++i) {
        ++Pe(w.GRAD, p.inicio[static_cast<std::size_t>(i - 1)]);
        ++Pe(w.GRAD, p.fin[static_cast<std::size_t>(i - 1)]);
    }
    int completos = 0;
    for (int k = 1; k <= n; ++k) completos += Pe(w.GRAD, k) == 0 ? 1 : 0;  // a lone point (n = 1)
    while (completos < n) {
        for (int q = 1; q <= n; ++q) {
            if (Pe(w.GRAD, q) - Pe(w.KNUD, q) != 1) continue;
            for (int i = 1; i <= m; ++i) {
                const int a = p.inicio[static_cast<std::size_t>(i - 1)],
                          b = p.fin[static_cast<std::size_t>(i - 1)];
                if (Pe(w.KELE, i) == 1 || (q != a && q != b)) continue;
                const int otro = q == a ? b : a;
                const double s = P(w.SOMN, q);
                const double en_otro =
                    -(AREE[static_cast<std::size_t>(i - 1)] * 0.5 * (P(w.ASNP, q) + P(w.ASNP, otro)) + s);
                col2(w.MESP, i, q == a ? 1 : 2, m) = s;
                col2(w.MESP, i, q == a ? 2 : 1, m) = en_otro;
                P(w.SOMN, otro) -= en_otro;
                P(w.SOMN, q) = 0;
                Pe(w.KELE, i) = 1;
                for (const int extremo : {q, otro})
                    if (++Pe(w.KNUD, extremo) == Pe(w.GRAD, extremo)) ++completos;
            }
        }
    }
    // 9. Warping constant.
    r.ISEC = 0;
    for (int k = 1; k <= m; ++k) {
        const double oa = P(w.ASNP, col2e(w.ORDE, k, 1, m)), ob = P(w.ASNP, col2e(w.ORDE, k, 2, m));
        r.ISEC += (oa * oa + ob * ob + oa * ob) * area_placa(k) / 3;
    }
    if (imprime) lista_cortante(r, w, n, m);
    return 0;
}

}  // namespace catalogues
