// tests/analysis/sistema_prueba.h: what the tests of the assembly, the factorisation and the solution
// share: a clean program with its logs and job files; a system of equations given as element matrices
// (the in-store form ML and RIG of one group) over nodes whose six degrees of freedom are all free, with
// the plan's values set by hand; the dense matrix of the same elements and a dense reference solve.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "analysis/banda.h"
#include "analysis/ensamblaje.h"
#include "analysis/factorizacion.h"
#include "analysis/matrices_elementos.h"
#include "analysis/motor.h"
#include "analysis/solucion.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/analysis/modelo_motor.h"
#include "tests/support/soporte.h"

namespace prueba {

// An element: its equations (1-based, <= 0 restrained) and its symmetric matrix, by rows (n x n).
struct ElementoSistema {
    std::vector<std::int32_t> ecuaciones;
    std::vector<double> K;
};

// A clean program with its logs and job files on a temporary "Temporales" folder, the engine's prefix.
class EntornoSistema {
    struct Reinicio {
        Reinicio() { reinicia_todo(); }
    } reinicio_;  // before the logs are opened

  public:
    Registros registros;
    std::string temporales;

    EntornoSistema() {
        analysis::reinicia_ajustes_plan();
        analysis::reinicia_estado_factorizacion();
        analysis::libera_buferes();
        const std::filesystem::path carpeta = registros.carpeta().ruta() / "Temporales";
        std::filesystem::create_directory(carpeta);
        temporales = carpeta.string() + "/";
        store::ficheros.DIRTEMP = temporales;
        EXPECT_EQ(store::INICIF("PONT", store::ficheros.DIRTEMP.vista()), 0);
        prefijo_motor();
    }
    ~EntornoSistema() { analysis::libera_buferes(); }
    [[nodiscard]] bool existe(std::string_view archivo) const {
        return std::filesystem::exists(temporales + "PONT" + std::string(archivo) + ".");
    }
};

// Nodes 1..nu (labels = internal numbers), NECU(n, j) = 6 (n - 1) + j: all free, NEQ = 6 nu.
inline void pon_nudos_libres(int nu) {
    auto& m = model::estado_modelo;
    ASSERT_EQ(store::crea<std::int32_t>(model::kNudi, nu), 0);
    ASSERT_EQ(store::crea<std::int32_t>(model::kNecu, nu, 6), 0);
    const auto nudi = store::vista<std::int32_t>(model::kNudi);
    const auto necu = store::vista<std::int32_t>(model::kNecu);
    for (int n = 1; n <= nu; ++n) {
        nudi[static_cast<std::size_t>(n - 1)] = n;
        for (int j = 1; j <= 6; ++j) necu[static_cast<std::size_t>((j - 1) * nu + n - 1)] = 6 * (n - 1) + j;
    }
    m.NU = m.NUMAX = nu;
    m.NGDL = 6;
    m.NDIM = 3;
    m.NEQ = 6 * nu;
}

// The elements as the store arrays ML (n x NE) and RIG (n(n+1)/2 x NE) of one group, and the plan:
// NBANDA from the elements, NEQB equations per block (0: one block), NBLOX = NE.
inline void pon_elementos(const std::vector<ElementoSistema>& elementos, int neqb) {
    auto& m = model::estado_modelo;
    const int ne = static_cast<int>(elementos.size());
    const int n = static_cast<int>(elementos.front().ecuaciones.size());
    const int mr = n * (n + 1) / 2;
    ASSERT_EQ(store::crea<std::int32_t>(analysis::kMl, n, ne), 0);
    ASSERT_EQ(store::crea<double>(analysis::kRig, mr, ne), 0);
    const auto ml = store::vista<std::int32_t>(analysis::kMl);
    const auto rig = store::vista<double>(analysis::kRig);
    m.NBANDA = 1;
    for (int e = 0; e < ne; ++e) {
        const ElementoSistema& el = elementos[static_cast<std::size_t>(e)];
        int menor = m.NEQ, mayor = 1;
        for (int k = 0; k < n; ++k) {
            const std::int32_t U = el.ecuaciones[static_cast<std::size_t>(k)];
            ml[static_cast<std::size_t>(e * n + k)] = U;
            if (U > 0) menor = std::min(menor, U), mayor = std::max(mayor, U);
            for (int l = k; l < n; ++l)
                rig[static_cast<std::size_t>(e * mr + analysis::posicion_empaquetada(k + 1, l + 1, n) - 1)] =
                    el.K[static_cast<std::size_t>(k * n + l)];
        }
        m.NBANDA = std::max(m.NBANDA, mayor - menor + 1);
    }
    m.NE = ne;
    m.NGE = 1;
    m.NBLOX = ne;
    m.NEQB = neqb > 0 ? neqb : m.NEQ;
    m.NBLOQS = (m.NEQ - 1) / m.NEQB + 1;
}

// A random symmetric positive definite matrix of order n (B B^T + n I), by rows.
inline std::vector<double> matriz_definida(int n, std::mt19937& azar) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> B(static_cast<std::size_t>(n * n)), K(static_cast<std::size_t>(n * n), 0.0);
    for (double& b : B) b = u(azar);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            double s = i == j ? n : 0.0;
            for (int k = 0; k < n; ++k)
                s += B[static_cast<std::size_t>(i * n + k)] * B[static_cast<std::size_t>(j * n + k)];
            K[static_cast<std::size_t>(i * n + j)] = s;
        }
    return K;
}

// Two-node elements joining node i to node i + salto (i = 1..nu - salto), random SPD 12 x 12 matrices:
// the band is 6 (salto + 1); every node is reached, the whole matrix is positive definite.
inline std::vector<ElementoSistema> cadena(int nu, int salto, unsigned semilla) {
    std::mt19937 azar(semilla);
    std::vector<ElementoSistema> elementos;
    for (int i = 1; i + salto <= nu; ++i) {
        ElementoSistema el;
        for (const int nudo : {i, i + salto})
            for (int j = 1; j <= 6; ++j) el.ecuaciones.push_back(6 * (nudo - 1) + j);
        el.K = matriz_definida(12, azar);
        elementos.push_back(std::move(el));
    }
    return elementos;
}

// The dense matrix (neq x neq, by rows) of the elements.
inline std::vector<double> matriz_densa(const std::vector<ElementoSistema>& elementos, int neq) {
    std::vector<double> K(static_cast<std::size_t>(neq) * neq, 0.0);
    for (const ElementoSistema& el : elementos) {
        const auto n = el.ecuaciones.size();
        for (std::size_t k = 0; k < n; ++k)
            for (std::size_t l = 0; l < n; ++l) {
                const int U = el.ecuaciones[k], V = el.ecuaciones[l];
                if (U > 0 && V > 0) K[static_cast<std::size_t>((U - 1) * neq + V - 1)] += el.K[k * n + l];
            }
    }
    return K;
}

// Gaussian elimination with partial pivoting: the solution of K x = f (K by rows).
inline std::vector<double> resuelve_denso(std::vector<double> K, std::vector<double> f) {
    const auto n = f.size();
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t p = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(K[r * n + c]) > std::abs(K[p * n + c])) p = r;
        for (std::size_t j = 0; j < n; ++j) std::swap(K[c * n + j], K[p * n + j]);
        std::swap(f[c], f[p]);
        for (std::size_t r = c + 1; r < n; ++r) {
            const double factor = K[r * n + c] / K[c * n + c];
            for (std::size_t j = c; j < n; ++j) K[r * n + j] -= factor * K[c * n + j];
            f[r] -= factor * f[c];
        }
    }
    std::vector<double> x(n);
    for (std::size_t i = n; i-- > 0;) {
        double s = f[i];
        for (std::size_t j = i + 1; j < n; ++j) s -= K[i * n + j] * x[j];
        x[i] = s / K[i * n + i];
    }
    return x;
}

// Largest |a - b| over largest |b|.
inline double diferencia_relativa(const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0.0, escala = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        d = std::max(d, std::abs(a.at(i) - b[i]));
        escala = std::max(escala, std::abs(b[i]));
    }
    return d / escala;
}

// A load vector VCnn (the engine's prefix).
inline void pon_carga(int caso, const std::vector<double>& f) {
    const std::string nombre = nombre_grupo("VC", caso);
    ASSERT_EQ(store::crea<double>(nombre, static_cast<int>(f.size())), 0);
    std::ranges::copy(f, store::vista<double>(nombre).begin());
}

// An array of doubles of the engine's prefix, copied (empty when absent).
inline std::vector<double> dobles(std::string_view nombre) {
    if (!store::EXISTE_B(nombre)) return {};
    const auto v = store::vista<const double>(nombre);
    return {v.begin(), v.end()};
}

// Assembly and factorisation of the system in the store; the factorisation's status.
inline int ensambla_y_factoriza(double& pivmin) {
    int exito = 1, iavis = 1, estado = 0;
    analysis::mEnsamMRE(exito, iavis);
    EXPECT_EQ(exito, 1);
    analysis::MTRIAN(pivmin, exito, 1, estado, 1);
    return estado;
}

// The driver's road ("ANALISIS", IAVIS 1) on the model read, from the program's prefix with IESTADO 0;
// the engine's prefix is current afterwards and IESTADO says how the road ended.
inline void corre_analisis() {
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    store::estado_general.IESTADO = 0;
    analysis::KORVAN("ANALISIS");
    int iavis = 1;
    analysis::KORVAN_EJEC(iavis);
    ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
}

}  // namespace prueba
