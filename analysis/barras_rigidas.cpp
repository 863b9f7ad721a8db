// analysis/barras_rigidas.cpp: the matrices of rigid-jointed 3-D bars: local axes from a reference node or
// point, local stiffness with shear deformation, stability functions (GFA "FEST") or the linear geometric
// stiffness (GFA "MRG") of the bar's axial force, condensation of the end releases and the transformation
// to global axes.
// Called by the element-matrix stage (mrGruposE); calls the block loop of the stage. Store: reads CAnn and
// LNnn, and NECU, NUDI, COOR, IEnn, PROM, PROE, ESF_A through the stage's views; writes the work arrays
// ML, RIG, STRI, ST, RIL. Blocks: reads EstadoModelo (NPM, NPG), ParamsAnalisis.GFA.
#include "analysis/barras_rigidas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "analysis/barra_arqueada.h"
#include "analysis/matrices_elementos.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

namespace {

constexpr std::string_view kErrorRigidez = " ** ERROR ** en cálculo de matrices de rigidez.";
constexpr double kMinimoCuadrado = 1e-20;    // m2 (L^2) and m6 (|v|^2): below it there are no axes
constexpr double kEsfuerzoRelativo = 1e-6;   // |N| L2 / max(E Iy, E Iz) below it: no stability functions
constexpr double kInerciaNula = 1e-12;       // E I below this share of max(E Iy, E Iz) is about 0
constexpr double kDeterminanteNulo = 1e-9;   // |D| / phi below it: the stability functions have a pole
constexpr double kPivoteLiberacion = 1e-12;  // K(i, i) of a released degree of freedom below it: no stiffness

double& en(Matriz12& K, int i, int j) { return K[static_cast<std::size_t>((j - 1) * 12 + (i - 1))]; }
// Sets K(i, j) and K(j, i).
void pon(Matriz12& K, int i, int j, double valor) { en(K, i, j) = en(K, j, i) = valor; }

// One entry (i, j) of the upper triangle of a symmetric 12 x 12 matrix.
struct Entrada {
    int i, j;
    double valor;
};

// R(i, j) of a rotation stored by columns.
double rotacion(std::span<const double> R, int i, int j) {
    return R[static_cast<std::size_t>((j - 1) * 3 + (i - 1))];
}

// The linear geometric stiffness of the beam-column under the compression N, added to K: (-N / L) times
// 6/5 (shear), L/10 (shear-rotation) and 2L^2/15, -L^2/30 (rotations) in both bending planes.
void suma_geometrica(Matriz12& K, double N, double L) {
    const double f = -N / L;  // kN/m
    const double c = 1.2 * f, d = L / 10.0 * f, r = 2.0 * L * L / 15.0 * f, s = -L * L / 30.0 * f;
    const std::initializer_list<Entrada> entradas = {
        {2, 2, c},  {8, 8, c},  {2, 8, -c},  {3, 3, c},   {9, 9, c},   {3, 9, -c}, {2, 6, d},
        {2, 12, d}, {6, 8, -d}, {8, 12, -d}, {3, 5, -d},  {3, 11, -d}, {5, 9, d},  {9, 11, d},
        {5, 5, r},  {6, 6, r},  {11, 11, r}, {12, 12, r}, {5, 11, s},  {6, 12, s}};
    for (const auto& [i, j, valor] : entradas) {
        en(K, i, j) += valor;
        if (i != j) en(K, j, i) += valor;
    }
}

// The turn of the end shears of a bar on moved nodes with its chord, added to K: -V / L (e z^T + z e^T)
// with V the local y (Vy) and z (Vz) forces of the second end, on the relative translations of the ends.
void suma_giro_cortantes(Matriz12& K, double Vy, double Vz, double L) {
    for (const auto& [j, V] : {std::pair{2, Vy}, std::pair{3, Vz}}) {
        const double c = -V / L;  // kN/m
        for (const auto& [a, b, valor] :
             {Entrada{1, j, c}, Entrada{7, j + 6, c}, Entrada{1, j + 6, -c}, Entrada{7, j, -c}}) {
            en(K, a, b) += valor;
            en(K, b, a) += valor;
        }
    }
}

// The five-line report of a bar without local axes, to the errors file: a design whose variables bring a
// bar's nodes together fails its analysis here, which shows the bar (the failure's cause, KORVAN_EJEC).
void sin_ejes(int e, int ia, int ib, std::string_view causa, double L) {
    const std::array<std::string, 5> lineas = {
        " ** ERROR ** en datos para el analisis", "    Existe un elemento (" + texto_entero(e) + ")",
        "    conectado a los nudos " + texto_entero(ia) + " y " + texto_entero(ib), std::string(causa),
        "    (Longitud del elemento= " + texto_real(L) + ")"};
    for (const std::string& l : lineas) linea_errores(l);
}

}  // namespace

// ejes_barra: the length and local axes of a bar.
//   X1, X2 [in]  its first and second node;  X3 [in] its reference point (local y points toward it), m
//   R      [out] 9 values, R(i, j) at 3(j - 1) + i - 1; the rows of R are the local x, y, z in global
//                components (untouched when the result is not 0)
//   L      [out] |X2 - X1|, m (also on failure, for the report)
// Returns: 0 done; 1 L^2 <= 1e-20 or not a number; 2 |v|^2 <= 1e-20 or not a number, v = L^2 b - (a.b) a
//          the part of b = X3 - X2 square to the axis a = X2 - X1 (X3 on the axis).
int ejes_barra(const Punto& X1, const Punto& X2, const Punto& X3, std::span<double> R, double& L) {
    Punto a{}, b{};
    for (std::size_t k = 0; k < 3; ++k) {
        a[k] = X2[k] - X1[k];
        b[k] = X3[k] - X2[k];
    }
    const auto punto = [](const Punto& p, const Punto& q) { return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]; };
    const double L2 = punto(a, a);
    L = std::sqrt(L2);
    if (!(L2 > kMinimoCuadrado)) return 1;
    const double ab = punto(a, b);
    Punto v{};
    for (std::size_t k = 0; k < 3; ++k) v[k] = L2 * b[k] - ab * a[k];
    const double vv = punto(v, v);
    if (!(vv > kMinimoCuadrado)) return 2;
    const double nv = std::sqrt(vv);
    Punto x{}, y{};
    for (std::size_t k = 0; k < 3; ++k) {
        x[k] = a[k] / L;
        y[k] = v[k] / nv;
    }
    const Punto z{x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
    for (std::size_t j = 0; j < 3; ++j) {
        R[3 * j] = x[j];
        R[3 * j + 1] = y[j];
        R[3 * j + 2] = z[j];
    }
    return 0;
}

// rigidez_local_barra: the local stiffness of a rigid-jointed bar.
//   s [in] moduli and section;  L [in] length, m, > 0
//   a [in] bending coefficients of plane x-y (about z, Iz);  b [in] of plane x-z (about y, Iy), both with
//          their shear deformation (flexion_barra)
//   K [out] the full 12 x 12 matrix (see the header's table)
void rigidez_local_barra(const SeccionBarra& s, double L, const CoeficientesFlexion& a,
                         const CoeficientesFlexion& b, Matriz12& K) {
    K.fill(0.0);
    const double Cz = s.E * s.Iz / (L * L), Cy = s.E * s.Iy / (L * L);  // kN
    const double axil = s.E * s.A / L, torsion = s.G * s.Ix / L;
    const double vz = a.c3 * Cz / L, mz = a.c4 * Cz, vy = b.c3 * Cy / L, my = b.c4 * Cy;  // shear terms
    const double gy = b.c1 * Cy * L, hy = b.c2 * Cy * L, gz = a.c1 * Cz * L, hz = a.c2 * Cz * L;  // rotation
    const std::initializer_list<Entrada> entradas = {
        {1, 1, axil}, {7, 7, axil}, {1, 7, -axil}, {4, 4, torsion}, {10, 10, torsion}, {4, 10, -torsion},
        {2, 2, vz},   {8, 8, vz},   {2, 8, -vz},   {2, 6, mz},      {2, 12, mz},       {6, 8, -mz},
        {8, 12, -mz}, {6, 6, gz},   {12, 12, gz},  {6, 12, hz},     {3, 3, vy},        {9, 9, vy},
        {3, 9, -vy},  {3, 5, -my},  {3, 11, -my},  {5, 9, my},      {9, 11, my},       {5, 5, gy},
        {11, 11, gy}, {5, 11, hy}};
    for (const auto& [i, j, valor] : entradas) pon(K, i, j, valor);
}

// flexion_barra: the bending coefficients of the two planes of a bar with shear deformation.
//   s   [in]  moduli and section (E > 0, G >= 0, shear areas and inertias >= 0, as mrBNRE2 checks them)
//   L   [in]  length, m, > 0 and finite
//   N   [in]  compression, kN, finite (tension negative; 0 the linear bar)
//   a   [out] plane x-y (Iz, Ay);  b [out] plane x-z (Iy, Az): see the header's table
//   phi [out] on a result 1, L sqrt(|N*| / E I) of the plane whose functions have a pole
// Returns: 0 done; -2 L, -3 N out of range; 1 a pole of the stability functions (at t* or of c4* / (1 + 2
// beta c4*)); 2 N >= G As of
//          a plane with a shear area: the bar shears off under its own axial force. a and b are set only
//          on 0.
// Notes:   a plane whose E I is below kInerciaNula of the larger one keeps the linear coefficients with
//          its shear deformation (t = 0); a zero shear area (or G) has no shear deformation (beta = 0).
//          Derivation: the energy E I psi'^2 / 2 + G As (v' - psi)^2 / 2 - N v'^2 / 2 of the section's turn
//          psi and the deflection v from the chord, minimised with the ends given: the moment obeys
//          m'' + (N* / E I) m = 0, and the ends turn by the slender bar's rotations at N* plus the shear's
//          (m1 + m2) / (L G As) (Timoshenko & Gere, Theory of Elastic Stability, on the shearing force's
//          effect on the critical load).
int flexion_barra(const SeccionBarra& s, double L, double N, CoeficientesFlexion& a, CoeficientesFlexion& b,
                  double& phi) {
    if (!std::isfinite(L) || !(L > 0.0)) return -2;
    if (!std::isfinite(N)) return -3;
    const double EI_max = std::max(s.E * s.Iy, s.E * s.Iz);
    std::array<CoeficientesFlexion, 2> c;
    const std::array<std::pair<double, double>, 2> planos = {{{s.Iz, s.Ay}, {s.Iy, s.Az}}};
    for (std::size_t k = 0; k < 2; ++k) {
        const double EI = s.E * planos[k].first, GAs = s.G * planos[k].second;
        const double t = EI > kInerciaNula * EI_max ? N * L * L / EI : 0.0;
        const double beta = GAs > 0.0 ? EI / (L * L * GAs) : 0.0;
        const double divisor = t == 0.0 ? 1.0 : 1.0 - beta * t;  // 1 - N / G As
        if (!(divisor > 0.0)) return 2;
        const double t_esbelta = t / divisor;
        phi = std::sqrt(std::abs(t_esbelta));
        CoeficientesFlexion esbelta;
        DerivadasEstabilidad con;
        if (coeficientes_estabilidad(phi, t_esbelta > 0.0, esbelta) != 0 ||
            con_cortante({{esbelta.c1}, {esbelta.c2}}, {beta}, con) != 0)
            return 1;
        c[k] = {con.c1.v, con.c2.v, 2.0 * (con.c1.v + con.c2.v) - t, con.c1.v + con.c2.v};
    }
    a = c[0];
    b = c[1];
    return 0;
}

SeccionBarra seccion_barra(std::span<const double> prom, int filas_prom, int m, std::span<const double> proe,
                           int filas_proe, int p) {
    const auto material = [&](int k) { return prom[static_cast<std::size_t>((k - 1) * filas_prom + m - 1)]; };
    const model::SeccionLocal s = model::seccion_local(proe, filas_proe, p);
    return {material(1), material(2), s.A, s.Ay, s.Az, s.It, s.Iy, s.Iz};
}

// coeficientes_estabilidad: the stability functions of a bar under an axial force.
//   phi        [in]  L sqrt(|N| / E I), >= 0
//   compresion [in]  true for compression (N > 0), false for tension
//   c          [out] c1 (4), c2 (2), c3 (12), c4 (6) at phi = 0; untouched when the result is 1
// Returns: 0 done; 1 compression with |D| <= 1e-9 phi, D = 2(1 - cos phi) - phi sin phi (a pole of the
//          functions, first at phi = 2 pi).
// Notes:   c4 = c1 + c2 and c3 = 2 c4 - t with t = phi^2 (compression) or -phi^2 (tension). For
//          phi^2 < 0.25 the series in t to t^5, which avoids the cancellation in D (about phi^4 / 12); in
//          tension the formulas scaled by 2 exp(-phi) and divided by phi, free of overflow for any phi.
int coeficientes_estabilidad(double phi, bool compresion, CoeficientesFlexion& c) {
    const double t = compresion ? phi * phi : -phi * phi;
    double c1 = 0.0, c2 = 0.0;
    if (phi * phi < kSerieEstabilidad) {
        for (auto k = kSerieC1.size(); k-- > 0;) {
            c1 = kSerieC1[k] + t * c1;
            c2 = kSerieC2[k] + t * c2;
        }
    } else if (compresion) {
        const double s = std::sin(phi), co = std::cos(phi);
        const double D = 2.0 * (1.0 - co) - phi * s;
        if (!(std::abs(D) > kDeterminanteNulo * phi)) return 1;
        c1 = (phi * s - phi * phi * co) / D;
        c2 = (phi * phi - phi * s) / D;
    } else {
        const double q = std::exp(-phi);
        const double Ds = (1.0 - q * q) - 2.0 * (1.0 - q) * (1.0 - q) / phi;  // D / (phi e^phi / 2)
        c1 = (phi * (1.0 + q * q) - (1.0 - q * q)) / Ds;
        c2 = ((1.0 - q * q) - 2.0 * phi * q) / Ds;
    }
    c.c1 = c1;
    c.c2 = c2;
    c.c4 = c1 + c2;
    c.c3 = 2.0 * c.c4 - t;
    return 0;
}

// grados_liberados: the local degrees of freedom of one end released by its code, digit k (from the left of
// six) for degree of freedom k: a code not below 10^(6 - k), after the larger powers were subtracted,
// releases k and loses that power. Digits above 1 are taken by the same rule.
std::array<int, 6> grados_liberados(std::int32_t codigo) {
    std::array<int, 6> liberados{};
    std::int32_t potencia = 100000;
    for (int& l : liberados) {
        if (codigo >= potencia) {
            l = 1;
            codigo -= potencia;
        }
        potencia /= 10;
    }
    return liberados;
}

// condensa_grado: static condensation of degree of freedom i: K(p, q) -= K(p, i) K(i, q) / K(i, i) and
// f(p) -= K(p, i) f(i) / K(i, i); row and column i of K and f(i) end at 0.
//   K [in,out] full 12 x 12;  i [in] 1..12;  f [in,out] 12 end forces, or empty
// Returns: 0 done; 1 K(i, i) <= 1e-12 (no stiffness): row, column and f(i) zeroed, nothing divided.
int condensa_grado(Matriz12& K, int i, std::span<double> f) {
    const double pivote = en(K, i, i);
    if (!(pivote > kPivoteLiberacion)) {
        for (int k = 1; k <= 12; ++k) pon(K, i, k, 0.0);
        if (!f.empty()) f[static_cast<std::size_t>(i - 1)] = 0.0;
        return 1;
    }
    std::array<double, 12> r{};  // column i of K before the condensation
    for (int k = 1; k <= 12; ++k) r[static_cast<std::size_t>(k - 1)] = en(K, k, i);
    const double fi = f.empty() ? 0.0 : f[static_cast<std::size_t>(i - 1)];
    for (int p = 1; p <= 12; ++p) {
        const double rp = r[static_cast<std::size_t>(p - 1)];
        if (!f.empty()) f[static_cast<std::size_t>(p - 1)] -= rp * fi / pivote;
        for (int q = 1; q <= 12; ++q) en(K, p, q) -= rp * r[static_cast<std::size_t>(q - 1)] / pivote;
    }
    for (int k = 1; k <= 12; ++k) pon(K, i, k, 0.0);
    if (!f.empty()) f[static_cast<std::size_t>(i - 1)] = 0.0;
    return 0;
}

// mrBNRE2: the stiffness matrices and the end-force matrix of one rigid-jointed bar.
//   b     [in]     the bar: numbers, length, accumulated axial end forces, release codes, end labels
//   v     [in]     the model's views (PROM, PROE)
//   c     [in,out] its ST column on entry; its RIL, STRI and RIG columns on exit
//   fallo [in,out] set to 1 when a released degree of freedom has no stiffness (the bar is completed)
// Blocks:  reads NPM, NPG and GFA.
// Returns: 0 done; 1 a material or property set out of range, E <= 0, G < 0, A <= 0, a negative shear
//          area or inertia, a pole of the stability functions, or a compression at or above a plane's
//          G As (errors-file lines, columns untouched).
// Notes:   with GFA "FEST" and |N| L2 > 1e-6 max(E Iy, E Iz) the bending coefficients of each plane are those
//          of the beam-column with shear deformation under N (flexion_barra; the linear ones for an E I
//          about 0); with "MRG" the linear ones plus the linear geometric stiffness. A release without
//          stiffness zeroes its row and column.
int mrBNRE2(const BarraRigida& b, const VistasModelo& v, const ColumnasBarraRigida& c, int& fallo) {
    const auto& modelo = model::estado_modelo;
    if (b.m < 1 || b.m > modelo.NPM || b.p < 1 || b.p > modelo.NPG) {
        const bool es_material = b.m < 1 || b.m > modelo.NPM;
        lineas_errores(
            {kErrorRigidez,
             std::string(es_material ? "    Hay un número de grupo de material fuera de rango ("
                                     : "    Hay un número de grupo de propiedades fuera de rango (") +
                 texto_entero(es_material ? b.m : b.p) + "), ",
             "    para el elemento " + texto_entero(b.il) + "."});
        return 1;
    }
    const SeccionBarra s = seccion_barra(v.prom, modelo.NPM, b.m, v.proe, modelo.NPG, b.p);
    const auto refusa = [&](std::string_view linea) {
        lineas_errores({kErrorRigidez, linea, "    para el elemento " + texto_entero(b.e) + "."});
        return 1;
    };
    if (!(s.E > 0.0))
        return refusa("    Hay un módulo de elasticidad logitudinal E no positivo (" + texto_real(s.E) +
                      "), ");
    if (s.G < 0.0)
        return refusa("    Hay un módulo de elasticidad transversal G no positivo (" + texto_real(s.G) +
                      "), ");
    const std::array<std::pair<std::string_view, double>, 6> positivos = {{{"Area", s.A},
                                                                           {"Area a cortante Y", s.Ay},
                                                                           {"Area a cortante Z", s.Az},
                                                                           {"Inercia X", s.Ix},
                                                                           {"Inercia Y", s.Iy},
                                                                           {"Inercia Z", s.Iz}}};
    for (std::size_t k = 0; k < positivos.size(); ++k) {
        const auto& [nombre, valor] = positivos[k];
        if (k == 0 ? !(valor > 0.0) : valor < 0.0)
            return refusa("    Hay una " + store::rellena(nombre, 17) + "  no positiva (" +
                          texto_real(valor) + ")");
    }

    const double N = (b.P1 + b.P2) / 2.0;  // compression, kN
    const std::string_view gfa = store::params_analisis.GFA.vista();
    const double EI_max = std::max(s.E * s.Iy, s.E * s.Iz);
    // The axial force is weighed by the bar's Euler scale EI / L2, so the switch is the same in any unit
    // of length (against EI alone a model in millimetres never took the stability functions).
    const bool estabilidad =
        store::iguales(gfa, "FEST") && EI_max > 0.0 && std::abs(N) * b.L * b.L / EI_max > kEsfuerzoRelativo;
    CoeficientesFlexion flexion_z, flexion_y;
    double phi = 0.0;
    switch (flexion_barra(s, b.L, estabilidad ? N : 0.0, flexion_z, flexion_y, phi)) {
        case 0:
            break;
        case 1:
            return refusa("    Funciones de estabilidad singulares (phi =" + texto_real(phi) + "), ");
        case -3:
            return refusa("    Esfuerzo axil no finito (N =" + texto_real(N) + "), ");
        case 2:
            return refusa("    Compresión no menor que la rigidez a cortante G As (N =" + texto_real(N) +
                          "), ");
        default:
            VERIFICA(false, "a bar's length is positive (ejes_barra)");
    }
    Matriz12 K{};
    rigidez_local_barra(s, b.L, flexion_z, flexion_y, K);
    if (store::iguales(gfa, "MRG")) suma_geometrica(K, N, b.L);

    for (int extremo = 1; extremo <= 2; ++extremo) {
        const std::array<int, 6> liberados =
            grados_liberados(b.liberacion[static_cast<std::size_t>(extremo - 1)]);
        for (int k = 1; k <= 6; ++k) {
            if (liberados[static_cast<std::size_t>(k - 1)] == 0) continue;
            if (condensa_grado(K, 6 * (extremo - 1) + k) == 0) continue;
            lineas_errores({kErrorRigidez,
                            "    Movimiento de sólido rígido para el elemento " + texto_entero(b.e) + ", ",
                            "    posiblemente la liberación " + texto_entero(k) + " del nudo extremo " +
                                texto_entero(b.etiquetas[static_cast<std::size_t>(extremo - 1)]) + "."});
            fallo = 1;
        }
    }

    for (int i = 1; i <= 12; ++i)
        for (int j = i; j <= 12; ++j)
            c.ril[static_cast<std::size_t>(posicion_empaquetada(i, j, 12) - 1)] = en(K, i, j);
    // STRI = K T, T = diag(R, R, R, R): column 3B + j of STRI is sum_i K(., 3B + i) R(i, j). The tangent
    // KT adds the turn of the end shears and the bowing's coupling, which the end forces (STRI) do not see.
    const auto stri = [&c](int r, int col) -> double& {
        return c.stri[static_cast<std::size_t>((col - 1) * 12 + (r - 1))];
    };
    Matriz12 giro{};
    suma_giro_cortantes(giro, b.Vy, b.Vz, b.L);
    // on moved nodes the coupling of the bending and the axial force that the force pass solved together
    const auto& acoplamientos = estado_nudos_moviles.acoplamientos;
    if (estado_nudos_moviles.tangente_arco && store::iguales(gfa, "FEST") && b.e >= 1 &&
        std::cmp_less_equal(b.e, acoplamientos.size()) &&
        acoplamientos[static_cast<std::size_t>(b.e - 1)].valido)
        suma_acoplamiento_arco(giro, acoplamientos[static_cast<std::size_t>(b.e - 1)], b.L, s.E * s.A);
    Matriz12 KT{};
    for (int r = 1; r <= 12; ++r)
        for (int B = 0; B < 4; ++B)
            for (int j = 1; j <= 3; ++j) {
                double suma = 0.0, tangente = 0.0;
                for (int i = 1; i <= 3; ++i) {
                    suma += en(K, r, 3 * B + i) * rotacion(c.st, i, j);
                    tangente += en(giro, r, 3 * B + i) * rotacion(c.st, i, j);
                }
                stri(r, 3 * B + j) = suma;
                en(KT, r, 3 * B + j) = suma + tangente;
            }
    // RIG = T^T KT: row 3A + i is sum_k R(k, i) KT(3A + k, .)
    for (int A = 0; A < 4; ++A)
        for (int i = 1; i <= 3; ++i)
            for (int col = 3 * A + i; col <= 12; ++col) {
                double suma = 0.0;
                for (int k = 1; k <= 3; ++k) suma += rotacion(c.st, k, i) * en(KT, 3 * A + k, col);
                c.rig[static_cast<std::size_t>(posicion_empaquetada(3 * A + i, col, 12) - 1)] = suma;
            }
    return 0;
}

// MRBNRE = Matrices de Rigidez de Barras de Nudos Rígidos en el Espacio: the matrices of the bars of one
// rigid-jointed group, block by block to IERI or kept in the store.
//   g [in] the group (elements, IEnn, IERI unit and file flag, NBLOX, geometric-stiffness flag)
// Store:   reads CAnn and LNnn of the group; creates ML (12), RIG (78), STRI (12 x 12), ST (3 x 3), RIL (78)
//          x NBLOX (deleted after the group with the file).
// Returns: 0 done (also after a store failure: ERRIRR("MRBNRE"), IESTADO 1); 1 a missing CAnn or LNnn,
//          an undefined node, a bar without local axes or with a data error (the group ends there), a
//          released degree of freedom without stiffness (after the last bar), or a record not written.
int MRBNRE(const GrupoElementos& g) {
    std::string ca, ln;
    if (nombre_grupo(kBaseReferencias, g.grupo, ca) != 0 ||
        nombre_grupo(kBaseLiberaciones, g.grupo, ln) != 0) {
        store::ERRIRR("MRBNRE");
        return 0;
    }
    for (const auto& [nombre, que] :
         {std::pair{ca, "    Falta información de coordenadas auxiliares del grupo"},
          std::pair{ln, "    Falta información de liberación de nudos del grupo"}}) {
        if (store::EXISTE_B(nombre)) continue;
        lineas_errores({" ** ERROR ** en datos para análisis", que + texto_entero(g.grupo)});
        return 1;
    }
    int filas_ca = 0, filas_ln = 0, columnas = 0, planos = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::TAMANO(ca, filas_ca, columnas, planos, tipo, palabras) != 0 ||
        store::TAMANO(ln, filas_ln, columnas, planos, tipo, palabras) != 0) {
        store::ERRIRR("MRBNRE");
        return 0;
    }
    const int nelg = g.ultimo - g.primero + 1;
    VERIFICA(filas_ca >= nelg && filas_ln >= nelg, "CAnn and LNnn hold a row per bar");
    // Views taken before the work arrays are created: creating arrays does not move the others.
    const auto referencias = store::vista<const double>(ca);
    const auto liberaciones = store::vista<const std::int32_t>(ln);
    VERIFICA(std::ssize(referencias) >= 3LL * filas_ca && std::ssize(liberaciones) >= 2LL * filas_ln,
             "CAnn has 3 columns and LNnn 2");
    int fallo = 0;
    const auto paso = [&](int e, int il, int kb, const Trabajo& t, const VistasModelo& v) {
        const int ia = nudo_elemento(g, v, e, il, 1);
        const int ib = ia == 0 ? 0 : nudo_elemento(g, v, e, il, 2);
        if (ib == 0) return Paso::falla;
        const auto ml = columna(t.ml, t.forma.ndofe, kb);
        for (int j = 1; j <= 6; ++j) {
            ml[static_cast<std::size_t>(j - 1)] = ecuacion(v, ia, j);
            ml[static_cast<std::size_t>(j + 5)] = ecuacion(v, ib, j);
        }
        Punto X1{}, X2{}, X3{};
        const int ir = dato_elemento(g, v, il, 5) != 0 ? nudo_elemento(g, v, e, il, 5) : -1;
        if (ir == 0) return Paso::falla;
        for (int d = 1; d <= 3; ++d) {
            const auto k = static_cast<std::size_t>(d - 1);
            X1[k] = coordenada(v, ia, d);
            X2[k] = coordenada(v, ib, d);
            X3[k] = ir > 0 ? coordenada(v, ir, d)
                           : referencias[static_cast<std::size_t>((d - 1) * filas_ca + il - 1)];
        }
        const auto st = columna(t.campo8, t.forma.filas8, kb);
        double L = 0.0;
        if (const int r = ejes_barra(X1, X2, X3, st, L); r != 0) {
            sin_ejes(e, ia, ib,
                     r == 1 ? "    que son coincidentes o muy proximos"
                            : "    con problemas con el punto auxiliar",
                     L);
            return Paso::falla;
        }
        const double P1 = esfuerzo_acumulado(g, v, e, 1);
        const BarraRigida barra{e,
                                il,
                                dato_elemento(g, v, il, 3),
                                dato_elemento(g, v, il, 4),
                                L,
                                P1,
                                g.d1 >= 7 ? -esfuerzo_acumulado(g, v, e, 7) : P1,
                                g.moviles && g.d1 >= 9 ? esfuerzo_acumulado(g, v, e, 8) : 0.0,
                                g.moviles && g.d1 >= 9 ? esfuerzo_acumulado(g, v, e, 9) : 0.0,
                                {liberaciones[static_cast<std::size_t>(il - 1)],
                                 liberaciones[static_cast<std::size_t>(filas_ln + il - 1)]},
                                {dato_elemento(g, v, il, 1), dato_elemento(g, v, il, 2)}};
        const ColumnasBarraRigida c{st, columna(t.campo9, t.forma.filas9, kb),
                                    columna(t.campo7, t.forma.filas7, kb), columna(t.rig, t.forma.nrig, kb)};
        return mrBNRE2(barra, v, c, fallo) == 0 ? Paso::sigue : Paso::falla;
    };
    const FinGrupo fin = recorre_grupo(g, 2, "MRBNRE", paso);
    if (fin == FinGrupo::almacen) return 0;
    return fin == FinGrupo::fallo || fallo != 0 ? 1 : 0;
}

}  // namespace analysis
