// analysis/elementos_planos.cpp: the matrices of plane elements: location column, stiffness by 2 x 2 Gauss
// integration, stress matrices at the Gauss points, the nodes and the centre; the shape functions and
// the Jacobian; the isoline optimiser's state.
// Called by the element-matrix stage (mrGruposE); calls the block loop of the stage, the status bar and
// the frame's pending-message handling. Store: reads NECU, NUDI, COOR, IEnn, PROM, PROE through the
// stage's views; writes the work arrays ML, RIG, DBST, DBNE, ST. Blocks: reads EstadoModelo (NE, NPM,
// NPG), ParamsIsolineas; reads IESTADO after the pending messages.
#include "analysis/elementos_planos.h"

#include <algorithm>
#include <string>

#include "analysis/matrices_elementos.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

ParamsIsolineas params_isolineas;

void reinicia_params_isolineas() { params_isolineas = ParamsIsolineas{}; }

namespace {

constexpr std::string_view kErrorDatos = " ** ERROR ** en datos para analisis";
constexpr double kDeterminanteMinimo = 1e-8;  // det J of a degenerate point is taken as this
constexpr int kPasoProgreso = 5000;           // elements between progress texts and pending messages

using Elasticidad = std::array<double, 9>;  // D, 3 x 3 by columns

// elasticidad: D of plane stress (clase 1) or plane strain (clase 2) for E (kN/m2) and nu; 0 done, 1 another
// kind (D untouched).
int elasticidad(int clase, double E, double nu, Elasticidad& D) {
    double D11 = 0.0, D12 = 0.0, D33 = 0.0;  // kN/m2
    if (clase == 1) {
        D11 = E / (1.0 - nu * nu);
        D12 = nu * D11;
        D33 = (1.0 - nu) * D11 / 2.0;
    } else if (clase == 2) {
        D11 = E * (1.0 - nu) / ((1.0 + nu) * (1.0 - 2.0 * nu));
        D12 = nu * D11 / (1.0 - nu);
        D33 = (1.0 - 2.0 * nu) * D11 / 2.0 / (1.0 - nu);
    } else {
        return 1;
    }
    D = {D11, D12, 0.0, D12, D11, 0.0, 0.0, 0.0, D33};
    return 0;
}

// S = f D B (3 x 3n by columns) into s.
void multiplica(const Elasticidad& D, double f, std::span<const double> B, int n, std::span<double> s) {
    for (int c = 0; c < 3 * n; ++c)
        for (int i = 0; i < 3; ++i) {
            double suma = 0.0;
            for (int k = 0; k < 3; ++k)
                suma += D[static_cast<std::size_t>(3 * k + i)] * B[static_cast<std::size_t>(3 * c + k)];
            s[static_cast<std::size_t>(3 * c + i)] = f * suma;
        }
}

}  // namespace

// JACEPTD = JACobiano de un EPTD: the Jacobian determinant and the strain-displacement matrix at a point.
//   nudos   [in]  the element's n nodes (X, Y)
//   xi, eta [in]  the point, natural coordinates
//   det     [out] J11 J22 - J12 J21 (J1. = d(x, y)/dxi, J2. = d(x, y)/deta), at least 1e-8 on success
//   B       [out] 3 x 3n by columns (see the header)
//   il      [in]  the element's row of its group (named in the report)
// Returns: 0 done; 1 det < 0: " ** ERROR ** en datos para análisis", the element and det, then the corner
//          coordinates, the corner derivatives and the Jacobian as list-directed records, to the errors
//          file; B untouched.
// Notes:   a degenerate point (det 0) is not an error: det is taken as 1e-8.
int JACEPTD(const NudosPlano& nudos, double xi, double eta, double& det, std::span<double> B, int il) {
    std::array<double, 8> N{};
    std::array<double, 16> dN{};
    const int n = FFEPTD(xi, eta, nudos.n, N, dN);
    const auto [J11, J12, J21, J22] = model::jacobiano_plano(nudos.x, nudos.y, n, dN);
    det = J11 * J22 - J12 * J21;
    if (det < 0.0) {
        lineas_errores({" ** ERROR ** en datos para análisis",
                        "    Elemento" + texto_entero(il) + " muy distorsionado",
                        "    Determinante del Jacobiano =" + texto_real(det)});
        const auto& x = nudos.x;
        const auto& y = nudos.y;
        registro_errores({"coor = ", x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]});
        registro_errores({"dh   = ", dN[0], dN[1], dN[2], dN[3], dN[4], dN[5], dN[6], dN[7]});
        registro_errores({"jaco =", J11, J12, J21, J22});
        return 1;
    }
    det = std::max(det, kDeterminanteMinimo);
    std::ranges::fill(B.first(static_cast<std::size_t>(9 * n)), 0.0);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        const double dx = (J22 * dN[2 * i] - J12 * dN[2 * i + 1]) / det;
        const double dy = (-J21 * dN[2 * i] + J11 * dN[2 * i + 1]) / det;
        B[9 * i] = dx;  // column 3i - 2: (dN/dx, 0, dN/dy)
        B[9 * i + 2] = dy;
        B[9 * i + 4] = dy;  // column 3i - 1: (0, dN/dy, dN/dx)
        B[9 * i + 5] = dx;
    }
    return 0;
}

// MREPTD = Matrices de Rigidez de Elementos Planos de Tensión y Deformación: the matrices of the elements
// of one plane group, block by block to IERI or kept in the store.
//   g [in] the group (elements, IEnn, nodes n, plane kind, IERI unit and file flag, NBLOX)
// Store:   creates ML (3n), RIG (3n(3n+1)/2), DBST (3 x 3n x 4), DBNE (3 x 3n x (n+1)), ST (3 x 3) per
//          element column, NBLOX columns (deleted after the group with the file).
// Blocks:  reads ParamsIsolineas (ISOACTIVA, EGAUSS, FACNODISO); IESTADO after the pending messages.
// Returns: 0 done, or stopped by a stop request (IESTADO not 0 after the pending messages handled every
//          5000 elements; the records written so far stay), or after a store failure (ERRIRR "MREPTD");
//          1 an element refused (undefined node, material or property set out of range, thickness <= 0
//          in plane stress, E <= 0, nu outside (0, 0.5] or, in plane strain, nu >= 0.5, an unknown plane
//          kind, a node off the plane Z = 0, det J < 0, a negative diagonal) or a record not written.
int MREPTD(const GrupoElementos& g) {
    const auto& modelo = model::estado_modelo;
    const int n = g.nudos;
    const bool tension_plana = g.clase_plana == 1;
    ParamsIsolineas& iso = params_isolineas;
    VERIFICA(iso.ISOACTIVA == 0 || std::ssize(iso.FACNODISO) >= 4LL * modelo.NE,
             "FACNODISO holds four factors per element");
    const auto paso = [&](int e, int il, int kb, const Trabajo& t, const VistasModelo& v) {
        const auto refusa = [](std::string_view linea, std::string_view elemento) {
            lineas_errores({kErrorDatos, linea, elemento});
            return Paso::falla;
        };
        const auto elemento_il = [il] { return "    para el elemento" + texto_entero(il); };
        std::array<int, 8> nudos{};
        const auto ml = columna(t.ml, t.forma.ndofe, kb);
        for (int j = 1; j <= n; ++j) {
            const int nudo = nudo_elemento(g, v, e, il, j);
            if (nudo == 0) return Paso::falla;
            nudos[static_cast<std::size_t>(j - 1)] = nudo;
            for (int d = 1; d <= 3; ++d)
                ml[static_cast<std::size_t>(3 * (j - 1) + d - 1)] = ecuacion(v, nudo, d);
        }
        const auto st = columna(t.campo9, t.forma.filas9, kb);
        st[0] = st[4] = st[8] = 1.0;
        const int m = dato_elemento(g, v, il, n + 1);
        if (m < 1 || m > modelo.NPM)
            return refusa("    Hay un numero de grupo de material fuera de rango (" + texto_entero(m) + ")",
                          elemento_il());
        std::array<double, 4> factor = {1.0, 1.0, 1.0, 1.0};
        double factor_modulo = 1.0;
        if (iso.ISOACTIVA != 0) {
            for (int k = 1; k <= 4; ++k)
                factor[static_cast<std::size_t>(k - 1)] = factor_nodal(iso.FACNODISO, modelo.NE, e, k);
            if (iso.EGAUSS == 0) {
                factor_modulo = (factor[0] + factor[1] + factor[2] + factor[3]) / 4.0;
                factor.fill(1.0);
            }
        }
        const int p = dato_elemento(g, v, il, n + 2);
        if (p < 1 || p > modelo.NPG)
            return refusa(
                "    Hay un numero de grupo de propiedades fuera de rango (" + texto_entero(p) + ")",
                elemento_il());
        const double espesor = tension_plana ? propiedad(v, p, 1) : 1.0;  // m
        if (tension_plana && !(espesor > 0.0))
            return refusa("    Hay un espesor no positivo (" + texto_real(espesor) + ")",
                          "    para el elemento" + texto_entero(e));
        const double E = material(v, m, 1), nu = material(v, m, 3);
        if (!(E > 0.0))
            return refusa("    Modulo de elasticidad no válido (" + texto_real(E) + ")", elemento_il());
        if (!(nu > 0.0) || nu > 0.5 || (g.clase_plana == 2 && nu >= 0.5))
            return refusa("    Módulo de Poisson no válido (" + texto_real(nu) + ")", elemento_il());
        Elasticidad D{};
        if (elasticidad(g.clase_plana, E * factor_modulo, nu, D) != 0)
            return refusa("    Tipo de elemento plano no válido (" + texto_entero(g.clase_plana) + ")",
                          elemento_il());
        NudosPlano plano;
        plano.n = n;
        for (int j = 1; j <= n; ++j) {
            const int nudo = nudos[static_cast<std::size_t>(j - 1)];
            const double Z = coordenada(v, nudo, 3);
            if (Z != 0.0)
                return refusa("    Nudo" + texto_entero(j) + " fuera del plano XOY (Z=" + texto_real(Z) + ")",
                              elemento_il());
            plano.x[static_cast<std::size_t>(j - 1)] = coordenada(v, nudo, 1);
            plano.y[static_cast<std::size_t>(j - 1)] = coordenada(v, nudo, 2);
        }

        const int orden = 3 * n;
        const auto rig = columna(t.rig, t.forma.nrig, kb);
        std::ranges::fill(rig, 0.0);
        const auto dbst = columna(t.campo7, t.forma.filas7, kb);
        std::array<double, 72> matriz_B{};  // B of up to 8 nodes
        const std::span<double> B(matriz_B.data(), static_cast<std::size_t>(9 * n));
        for (std::size_t k = 0; k < 4; ++k) {
            double det = 0.0;
            if (JACEPTD(plano, kXiGauss[k], kEtaGauss[k], det, B, il) != 0) return Paso::falla;
            const double w = det * espesor;
            const auto S = dbst.subspan(k * static_cast<std::size_t>(9 * n), static_cast<std::size_t>(9 * n));
            multiplica(D, factor[k], B, n, S);
            for (int i = 1; i <= orden; ++i)
                for (int j = i; j <= orden; ++j) {
                    double suma = 0.0;
                    for (int s = 0; s < 3; ++s)
                        suma += B[static_cast<std::size_t>(3 * (i - 1) + s)] *
                                S[static_cast<std::size_t>(3 * (j - 1) + s)];
                    rig[static_cast<std::size_t>(posicion_empaquetada(i, j, orden) - 1)] += w * suma;
                }
        }
        for (int i = 1; i <= orden; ++i) {
            const double diagonal = rig[static_cast<std::size_t>(posicion_empaquetada(i, i, orden) - 1)];
            if (diagonal < 0.0)
                return refusa("    Diagonal principal negativa (" + texto_real(diagonal) + ")",
                              elemento_il() + " (Componente " + texto_entero(i) + ")");
        }
        const auto dbne = columna(t.campo8, t.forma.filas8, kb);
        for (int j = 1; j <= n + 1; ++j) {
            const auto k = static_cast<std::size_t>(j - 1);
            const double xi = j <= n ? kXiNudo[k] : 0.0, eta = j <= n ? kEtaNudo[k] : 0.0;
            double det = 0.0;
            if (JACEPTD(plano, xi, eta, det, B, il) != 0) return Paso::falla;
            multiplica(D, 1.0, B, n,
                       dbne.subspan(k * static_cast<std::size_t>(9 * n), static_cast<std::size_t>(9 * n)));
        }
        if (e % kPasoProgreso == 0) {
            store::EscBarraEstado(kPanelMotor, "TEXTO",
                                  "MatRigE. kG:" + std::to_string(g.grupo) + " kE:" + std::to_string(e) +
                                      "/" + std::to_string(modelo.NE),
                                  0);
            store::ProcesaMensajesPendientes();
            if (store::estado_general.IESTADO != 0) return Paso::termina;
        }
        return Paso::sigue;
    };
    return recorre_grupo(g, 3, "MREPTD", paso) == FinGrupo::fallo ? 1 : 0;
}

}  // namespace analysis
