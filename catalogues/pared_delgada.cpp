// catalogues/pared_delgada.cpp: flexural properties of a thin-walled polygon (PROPIF), the coordinate
// transformation that every section routine shares (TRCOOR) and the tree test of a polygon. Called by the
// section-property calculator (MPPROP) and by the member checks; calls the store's messages and
// platform/fileio for the listing. Reads Ficheros.IUSAL and IUERR; writes no store array of its own (the
// work arrays are the caller's).
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "input/input.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace catalogues {

namespace {

using input::registra_err;

// The angle of a segment by its increments, in [-pi/2, pi/2]: vertical segments +-pi/2 by their sense.
double angulo_segmento(double dy, double dz) {
    double a = 0;
    if (std::abs(dy) >= kToleranciaSeccion)
        a = std::atan(dz / dy);
    else
        a = dz > 0 ? kMedioPi : -kMedioPi;
    if (a < -kMedioPi) a += kPi;
    if (a > kMedioPi) a -= kPi;
    return a;
}

// A modulus I / c, 0 when the extreme coordinate is within the tolerance of 0.
double modulo(double I, double c) { return std::abs(c) <= kToleranciaSeccion ? 0.0 : I / c; }

// The radius of gyration sqrt(I / A) (A > 0 here).
double radio(double I, double A) { return std::sqrt(I / A); }

// Index of (plate i, end e, face f) in an m x 2 x 2 array, all 1-based.
std::size_t esquina(int i, int e, int f, int m) {
    return static_cast<std::size_t>((i - 1) + (e - 1) * m + (f - 1) * 2 * m);
}

// The PROPIF listing on the listing file.
void lista_flexion(const PropiedadesFlexion& r) {
    const int u = store::ficheros.IUSAL;
    if (u <= 0) return;
    const auto linea = [u](const std::string& s) { (void)fileio::escribe_registro(u, s); };
    const auto E = [](double v) { return fileio::edita_e(v, 15, 8); };
    const auto F = [](double v) { return fileio::edita_f(v, 17, 8); };
    const std::string igual(30, '=');
    linea(" " + igual);
    linea(" = Características de flexión =");
    linea(" " + igual);
    linea("");
    linea(" AREA DE LA SECCION:");
    linea("     " + fileio::edita_f(r.A, 17, 4));
    linea("");
    linea(" CARACTERISTICAS RESPECTO A LOS EJES (Yo,Zo) DE REF.:");
    linea("     Posición del centro de gravedad");
    linea("         YGO=" + F(r.YGO));
    linea("         ZGO=" + F(r.ZGO));
    linea("     Momentos de inercia y producto de inercia");
    linea("         IYO=" + E(r.IYO));
    linea("         IZO=" + E(r.IZO));
    linea("         IYOZO=" + E(r.IYOZO));
    linea("");
    linea(" CARACTERISTICAS RESPECTO A LOS EJES (Yc,Zc) DE CALCULO:");
    linea("     Posición del centro de gravedad");
    linea("         YGC=" + F(r.YGC));
    linea("         ZGC=" + F(r.ZGC));
    linea("     Momentos de inercia y producto de inercia");
    linea("         IYC=" + E(r.IYC));
    linea("         IZC=" + E(r.IZC));
    linea("         IYZC=" + E(r.IYZC));
    linea("");
    linea(" CARACTERISTICAS RESPECTO A UNOS EJES (Yg,Zg) CON ORIGEN");
    linea(" EN EL C.D.G. Y PARALELOS A LOS EJES DE CALCULO:");
    linea("     Momentos de inercia y producto de inercia");
    linea("         IYG=" + E(r.IYG));
    linea("         IZG=" + E(r.IZG));
    linea("         IYZG=" + E(r.IYZG));
    linea("");
    linea(" CARACTERISTICAS DE LOS EJES PRINCIPALES CENTRALES (Y,Z):");
    linea("     Posición. Angulo antihorario del eje Y respecto al Yg");
    linea("         BETA=" + E(r.BETA) + " (" + fileio::edita_f(r.BETA * 180.0 / kPi, 8, 2) + " º)");
    linea("     Momentos principales de inercia");
    linea("         IY=" + E(r.IY));
    linea("         IZ=" + E(r.IZ));
    linea("");
    linea(" MODULOS RESISTENTES A FLEXION:");
    linea("     En el eje principal Y");
    linea("        WYPOS=" + E(r.WYPOS));
    linea("        WYNEG=" + E(r.WYNEG));
    linea("     En el eje principal Z");
    linea("        WZPOS=" + E(r.WZPOS));
    linea("        WZNEG=" + E(r.WZNEG));
    linea("");
}

}  // namespace

PoligonoSeccion poligono_trabajo(const TrabajoSecciones& t) {
    return {t.y_punto, t.z_punto, t.inicio_placa, t.fin_placa, t.espesor};
}

// TRCOOR = TRansformación de COORdenadas: between a point's coordinates (y, z) in outer axes and (yl, zl)
//   in axes of origin (y0, z0) and angle a (radians, counter-clockwise) given in the outer axes.
//   y, z      [in,out] outer coordinates: written by "D", read by "I"
//   a         [in]     angle of the inner axes
//   y0, z0    [in]     origin of the inner axes
//   yl, zl    [in,out] inner coordinates: read by "D", written by "I"
//   direccion [in]     its first character: "D" direct (y = cos a yl - sin a zl + y0, z = sin a yl +
//                      cos a zl + z0), "I" inverse
// Notes:   another direction writes four lines to the errors file and changes nothing; the program goes on.
void TRCOOR(double& y, double& z, double a, double y0, double z0, double& yl, double& zl,
            std::string_view direccion) {
    const char d = direccion.empty() ? ' ' : direccion.front();
    const double c = std::cos(a), s = std::sin(a);
    if (d == 'D') {
        y = c * yl + y0 - s * zl;
        z = s * yl + z0 + c * zl;
    } else if (d == 'I') {
        yl = c * (y - y0) + s * (z - z0);
        zl = c * (z - z0) - s * (y - y0);
    } else {
        for (const std::string_view l : {mensaje_sec::kTransformacion, mensaje_sec::kDireccion,
                                         mensaje_sec::kPosiblesD, mensaje_sec::kPosiblesI})
            registra_err({l});
    }
}

// es_arbol: whether every plate joins two different points of 1..n, there are n - 1 plates and every
//   point is reached from point 1 (a tree: no closed cell, no isolated point). No point and no plate is
//   no tree; one point and no plate is one.
bool es_arbol(const PoligonoSeccion& p) {
    const int n = static_cast<int>(p.y.size()), m = static_cast<int>(p.espesor.size());
    if (n < 1 || m != n - 1) return false;
    std::vector<int> raiz(static_cast<std::size_t>(n + 1));
    std::iota(raiz.begin(), raiz.end(), 0);
    const auto busca = [&raiz](int a) {
        while (raiz[static_cast<std::size_t>(a)] != a) a = raiz[static_cast<std::size_t>(a)];
        return a;
    };
    for (int i = 0; i < m; ++i) {
        const int a = p.inicio[static_cast<std::size_t>(i)], b = p.fin[static_cast<std::size_t>(i)];
        if (a < 1 || a > n || b < 1 || b > n) return false;
        const int ra = busca(a), rb = busca(b);
        if (ra == rb) return false;  // a closed cell (or a plate from a point to itself)
        raiz[static_cast<std::size_t>(ra)] = rb;
    }
    return true;  // n - 1 joins without a cycle connect all n points
}

// PROPIF = PROPIedades de Flexión: the flexural properties of a thin-walled polygon.
//   p      [in]  n points and m plates (plates as rectangles t x L on their segments)
//   ejes   [in]  calculation axes: origin and angle in reference axes
//   imprime[in]  write the listing to the listing file (IUSAL)
//   w      [out] per plate L, t L, angle; points in principal axes; the 4 m face corners in reference and
//                principal axes (face 1 on the +t/2 side of the plate's direction in [0, pi))
//   r      [out] the properties (Conventions of propiedades_seccion.h)
// Blocks:  reads Ficheros.IUSAL, IUERR; ERRIRR writes EstadoGeneral.IESTADO.
// Returns: 0 done; 1 a plate with a point 0, outside 1..n or from a point to itself, all thicknesses 0,
//          all y or all z 0, or an area below 1e-8 (each with its errors-file line and ERRIRR "PROPIF").
// Notes:   on a failure the outputs not computed yet keep their values (the per-plate arrays are written
//          before the area test). With |IYZG| <= 1e-8 the principal axes are the centroidal ones (BETA 0).
int PROPIF(const PoligonoSeccion& p, const EjesCalculo& ejes, bool imprime, const TrabajoFlexion& w,
           PropiedadesFlexion& r) {
    const int n = static_cast<int>(p.y.size()), m = static_cast<int>(p.espesor.size());
    const auto falla = [](std::initializer_list<std::string_view> lineas) {
        for (const std::string_view l : lineas) registra_err({l});
        store::ERRIRR("PROPIF");
        return 1;
    };
    // 1-2. Plates and extents.
    double tmax = 0, ymax = 0, zmax = 0;
    for (int i = 0; i < m; ++i) {
        const int a = p.inicio[static_cast<std::size_t>(i)], b = p.fin[static_cast<std::size_t>(i)];
        if (a <= 0 || b <= 0 || a == b || a > n || b > n) return falla({mensaje_sec::kIncidencias});
        tmax = std::max(tmax, p.espesor[static_cast<std::size_t>(i)]);
    }
    for (int k = 0; k < n; ++k) {
        ymax = std::max(ymax, std::abs(p.y[static_cast<std::size_t>(k)]));
        zmax = std::max(zmax, std::abs(p.z[static_cast<std::size_t>(k)]));
    }
    if (tmax == 0) registra_err({mensaje_sec::kEspesoresCero});
    if (ymax == 0)
        return zmax == 0 ? falla({mensaje_sec::kYCero, mensaje_sec::kZCero}) : falla({mensaje_sec::kYCero});
    if (zmax == 0) return falla({mensaje_sec::kZCero});
    if (tmax == 0) return falla({});

    // 3. Sums over the plates.
    const auto Y = [&p](int k) { return p.y[static_cast<std::size_t>(k - 1)]; };
    const auto Z = [&p](int k) { return p.z[static_cast<std::size_t>(k - 1)]; };
    double Iyy = 0, Izz = 0, Iyz = 0, Sy = 0, Sz = 0, A = 0;  // integrals of y^2, z^2, yz, y, z; area
    for (int i = 1; i <= m; ++i) {
        const auto ii = static_cast<std::size_t>(i - 1);
        const int I = p.inicio[ii], J = p.fin[ii];
        const double t = p.espesor[ii], dy = Y(J) - Y(I), dz = Z(J) - Z(I);
        const double L = std::sqrt(dz * dz + dy * dy), a = t * L, alfa = angulo_segmento(dy, dz);
        const double ym = (Y(J) + Y(I)) * 0.5, zm = (Z(J) + Z(I)) * 0.5;
        const double c = std::cos(alfa), s = std::sin(alfa);
        const double Ia = t * L * L * L * kDoceavo, Ib = L * t * t * t * kDoceavo;
        Iyy += s * s * Ib + c * c * Ia + ym * ym * a;
        Izz += c * c * Ib + s * s * Ia + zm * zm * a;
        Iyz += (Ib - Ia) * std::sin(-2 * alfa) * 0.5 + ym * zm * a;
        Sz += ym * a;
        Sy += zm * a;
        A += a;
        w.LONE[ii] = L;
        w.AREE[ii] = a;
        w.ALFE[ii] = alfa;
    }
    // 4-5. Area, centroid and reference-axes moments.
    if (A < kToleranciaSeccion) return falla({mensaje_sec::kAreaNula});
    r.A = A;
    r.YGO = Sz / A;
    r.ZGO = Sy / A;
    r.IYO = Izz;
    r.IZO = Iyy;
    r.IYOZO = Iyz;
    r.SY = Sy;
    r.SZ = Sz;
    // 6. Calculation axes.
    const double y0 = ejes.y0, z0 = ejes.z0, th = ejes.theta;
    const double Jz = Izz - 2 * z0 * Sy + z0 * z0 * A, Jy = Iyy - 2 * y0 * Sz + y0 * y0 * A;
    const double Jyz = Iyz - y0 * Sy - z0 * Sz + A * y0 * z0;
    const double c = std::cos(th), s = std::sin(th), c2 = std::cos(2 * th), s2 = std::sin(2 * th);
    r.IYC = c * c * Jz + s * s * Jy - s2 * Jyz;
    r.IZC = s * s * Jz + c * c * Jy + s2 * Jyz;
    r.IYZC = c2 * Jyz + (Jz - Jy) * 0.5 * s2;
    // 7. Centroidal axes.
    double ygo = r.YGO, zgo = r.ZGO;
    TRCOOR(ygo, zgo, th, y0, z0, r.YGC, r.ZGC, "I");
    r.IYG = r.IYC - r.ZGC * r.ZGC * A;
    r.IZG = r.IZC - r.YGC * r.YGC * A;
    r.IYZG = r.IYZC - r.ZGC * r.YGC * A;
    // 8-9. Principal axes.
    if (std::abs(r.IYZG) > kToleranciaSeccion) {
        const double diferencia = r.IZG - r.IYG;
        r.BETA =
            diferencia == 0 ? std::copysign(kCuartoPi, r.IYZG) : 0.5 * std::atan(2 * r.IYZG / diferencia);
        if (r.BETA < -kMedioPi) r.BETA += kPi;
        if (r.BETA > kMedioPi) r.BETA -= kPi;
        const double medio = (r.IYG + r.IZG) * 0.5;
        const double radio_mohr = std::sqrt(std::pow((r.IYG - r.IZG) * 0.5, 2) + r.IYZG * r.IYZG);
        const bool menor = (std::abs(r.BETA) <= kCuartoPi && r.IYG <= r.IZG) ||
                           (std::abs(r.BETA) > kCuartoPi && r.IYG > r.IZG);
        r.IY = menor ? medio - radio_mohr : medio + radio_mohr;
        r.IZ = menor ? medio + radio_mohr : medio - radio_mohr;
    } else {
        r.BETA = 0;
        r.IY = r.IYG;
        r.IZ = r.IZG;
    }
    // 10. Points in principal axes.
    const double ap = th + r.BETA;
    for (int k = 1; k <= n; ++k) {
        double y = Y(k), z = Z(k);
        TRCOOR(y, z, ap, r.YGO, r.ZGO, w.COPR[static_cast<std::size_t>(k - 1)],
               w.COPR[static_cast<std::size_t>(k - 1 + n)], "I");
    }
    // 11-12. Face corners and extreme fibres.
    double ymx = 0, ymn = 0, zmx = 0, zmn = 0;
    for (int i = 1; i <= m; ++i) {
        const auto ii = static_cast<std::size_t>(i - 1);
        const int puntos[2] = {p.inicio[ii], p.fin[ii]};
        double b = angulo_segmento(Y(puntos[1]) - Y(puntos[0]), Z(puntos[1]) - Z(puntos[0]));
        if (b < 0) b += kPi;
        const double mitad = p.espesor[ii] / 2;
        for (int e = 1; e <= 2; ++e) {
            double y = Y(puntos[e - 1]), z = Z(puntos[e - 1]), sl = 0, nl = 0;
            TRCOOR(y, z, b, 0, 0, sl, nl, "I");
            for (int f = 1; f <= 2; ++f) {
                const std::size_t k = esquina(i, e, f, m);
                double nc = f == 1 ? nl + mitad : nl - mitad;
                TRCOOR(w.CYOE[k], w.CZOE[k], b, 0, 0, sl, nc, "D");
                TRCOOR(w.CYOE[k], w.CZOE[k], ap, r.YGO, r.ZGO, w.CYES[k], w.CZES[k], "I");
                ymx = std::max(ymx, w.CYES[k]);
                ymn = std::min(ymn, w.CYES[k]);
                zmx = std::max(zmx, w.CZES[k]);
                zmn = std::min(zmn, w.CZES[k]);
            }
        }
    }
    r.WYPOS = modulo(r.IY, zmx);
    r.WYNEG = modulo(r.IY, zmn);
    r.WZPOS = modulo(r.IZ, ymx);
    r.WZNEG = modulo(r.IZ, ymn);
    // 13. Radii of gyration.
    r.RY = radio(r.IY, A);
    r.RZ = radio(r.IZ, A);
    r.RYO = radio(r.IYO, A);
    r.RZO = radio(r.IZO, A);
    r.RYC = radio(r.IYC, A);
    r.RZC = radio(r.IZC, A);
    r.RYG = radio(r.IYG, A);
    r.RZG = radio(r.IZG, A);
    if (imprime) lista_flexion(r);
    return 0;
}

}  // namespace catalogues
