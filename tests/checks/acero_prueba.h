// tests/checks/acero_prueba.h: what the tests of the steel-member checks share: a bar model written
// straight into the store as the queries find it after a load, an analysis and the design data (groups,
// nodes, elements, sections, materials, structural type codes, bolt data and element forces), the log
// files, and the reading of boxes and records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/results/resultados.h"
#include "checks/checks.h"
#include "model/model.h"
#include "platform/kit/kit.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace prueba {

// Section and material data of one property set (all in the model's units).
struct Seccion {
    double A = 10.0, Iy = 100.0, Iz = 100.0, Im = 100.0, In = 100.0, Wy = 10.0, Wz = 10.0;
    double E = 2.1e6, sigt = 2600.0, sigc = 2600.0, sigp = 2600.0;
    double dtor = 0.0, eper = 0.0, bper = 0.0;  // bolt diameter, leg thickness and width
    std::string_view tipp = "IPE";              // profile type
    std::string_view perfil = "";               // profile name (12 characters)
};

// One bar: its nodes, rigid-jointed or not, property set, structural type code and bolts.
struct Barra {
    std::int32_t n1 = 1, n2 = 2;
    bool rigida = true;
    std::int32_t conjunto = 1;
    std::int32_t tipo = 0;
    std::int32_t ntor = 0;
};

// End forces of a bar in one load case: FX1, MY1, MZ1, FX2, MY2, MZ2 (FX1 > 0 compression).
struct Fuerzas {
    double FX1 = 0.0, MY1 = 0.0, MZ1 = 0.0, FX2 = 0.0, MY2 = 0.0, MZ2 = 0.0;
};

// A bar model in the store. Rigid-jointed bars form group 1, pin-jointed bars group 2, so the element
// numbers are those of the rigid bars in order, then those of the pin-jointed ones; every element's
// design datum is its own number (I_CARD row), every set is its own design property.
class ModeloAcero {
  public:
    std::vector<std::array<double, 3>> nudos;
    std::vector<Barra> barras;
    std::vector<Seccion> secciones{Seccion{}};
    int ncasos = 1;
    std::vector<std::vector<Fuerzas>> fuerzas;  // [case][element - 1]
    std::string_view tiptor = "ORD 4t";
    std::vector<std::int32_t> estc;  // ESTC_RTP (all 1 when empty)

    // The element number of bar b (0-based position in `barras`).
    [[nodiscard]] int elemento(std::size_t b) const {
        int e = 0;
        for (std::size_t i = 0; i < barras.size(); ++i)
            if (barras[i].rigida == barras[b].rigida) {
                ++e;
                if (i == b) break;
            }
        return barras[b].rigida ? e : e + nrigidas();
    }
    [[nodiscard]] int nrigidas() const {
        return static_cast<int>(std::ranges::count_if(barras, [](const Barra& b) { return b.rigida; }));
    }
    [[nodiscard]] double longitud(std::size_t b) const {
        const auto& p = nudos[static_cast<std::size_t>(barras[b].n1 - 1)];
        const auto& q = nudos[static_cast<std::size_t>(barras[b].n2 - 1)];
        return std::sqrt((q[0] - p[0]) * (q[0] - p[0]) + (q[1] - p[1]) * (q[1] - p[1]) +
                         (q[2] - p[2]) * (q[2] - p[2]));
    }
    Fuerzas& fuerza(std::size_t b, int caso = 1) {
        fuerzas.resize(static_cast<std::size_t>(ncasos), std::vector<Fuerzas>(barras.size()));
        for (auto& f : fuerzas) f.resize(barras.size());
        return fuerzas[static_cast<std::size_t>(caso - 1)][b];
    }

    // Writes everything into the store (after prueba::reinicia_todo()).
    void escribe() {
        fuerzas.resize(static_cast<std::size_t>(ncasos), std::vector<Fuerzas>(barras.size()));
        for (auto& f : fuerzas) f.resize(barras.size());
        const int ne = static_cast<int>(barras.size()), nu = static_cast<int>(nudos.size());
        const int npg = static_cast<int>(secciones.size());
        auto& m = model::estado_modelo;
        m.NU = m.NUMAX = nu;
        m.NDIM = 3;
        m.NE = ne;
        m.NPG = npg;
        m.NPM = npg;
        m.NIM = 8;
        m.NIP = 22;
        m.NECS = ncasos;
        const int nr = nrigidas();
        m.HAYBNRE = nr > 0 ? 1 : 0;
        m.HAYBNAE = nr < ne ? 1 : 0;
        std::vector<std::int32_t> igru;
        if (nr > 0) igru.insert(igru.end(), {2, nr, 0, 2});
        if (nr < ne) igru.insert(igru.end(), {1, ne - nr, 0, 2});
        m.NGE = static_cast<std::int32_t>(igru.size() / 4);
        igru.insert(igru.end(), {0, 0, 0, 0});

        // element rows in element order
        std::vector<std::size_t> orden(barras.size());
        for (std::size_t b = 0; b < barras.size(); ++b) orden[static_cast<std::size_t>(elemento(b) - 1)] = b;

        prefijo("Korv", "90  ");
        enteros(model::kIgru, 4, m.NGE + 1, igru);
        std::vector<std::int32_t> nudi(static_cast<std::size_t>(nu));
        for (int i = 0; i < nu; ++i) nudi[static_cast<std::size_t>(i)] = i + 1;
        enteros(model::kNudi, nu, 1, nudi);
        std::vector<store::Texto<8>> epre(static_cast<std::size_t>(2 * npg));
        for (int k = 0; k < npg; ++k) {
            const std::string nombre = store::rellena(secciones[static_cast<std::size_t>(k)].perfil, 12);
            epre[static_cast<std::size_t>(k)] = std::string_view(nombre).substr(0, 4);  // family column
            epre[static_cast<std::size_t>(npg + k)] = std::string_view(nombre).substr(0, 8);
        }
        textos<8>(model::kEpre, npg, epre);

        prefijo("####", "####");
        std::vector<std::int32_t> infe(static_cast<std::size_t>(6 * ne));
        std::vector<double> largo(static_cast<std::size_t>(ne));
        for (int e = 1; e <= ne; ++e) {
            const std::size_t b = orden[static_cast<std::size_t>(e - 1)];
            const Barra& x = barras[b];
            const std::array<std::int32_t, 6> fila = {x.n1, x.n2, x.conjunto, x.conjunto, 0, e};
            for (std::size_t c = 0; c < 6; ++c)
                infe[c * static_cast<std::size_t>(ne) + static_cast<std::size_t>(e - 1)] = fila[c];
            largo[static_cast<std::size_t>(e - 1)] = longitud(b);
        }
        enteros(model::kInfe, ne, 6, infe);
        dobles(model::kLong, ne, 1, largo);
        std::vector<double> proe(static_cast<std::size_t>(22 * npg)), prom(static_cast<std::size_t>(8 * npg));
        for (int k = 0; k < npg; ++k) {
            const Seccion& s = secciones[static_cast<std::size_t>(k)];
            const auto pon = [&](std::vector<double>& v, int c, double x) {
                v[static_cast<std::size_t>((c - 1) * npg + k)] = x;
            };
            pon(proe, 1, s.A), pon(proe, 5, s.Iy), pon(proe, 6, s.Iz), pon(proe, 9, s.Wy),
                pon(proe, 10, s.Wz);
            pon(proe, 11, s.Im), pon(proe, 12, s.In);
            pon(prom, 1, s.E);
        }
        dobles(model::kProe, npg, 22, proe);
        dobles(model::kProm, npg, 8, prom);
        std::vector<double> esf(static_cast<std::size_t>(ne * 12 * ncasos));
        for (int c = 1; c <= ncasos; ++c)
            for (int e = 1; e <= ne; ++e) {
                const std::size_t b = orden[static_cast<std::size_t>(e - 1)];
                const Fuerzas& f = fuerzas[static_cast<std::size_t>(c - 1)][b];
                const std::array<double, 12> v = {f.FX1, 0, 0, 0, f.MY1, f.MZ1, f.FX2, 0, 0, 0, f.MY2, f.MZ2};
                for (int k = 1; k <= 12; ++k)
                    esf[static_cast<std::size_t>(((c - 1) * 12 + (k - 1)) * ne + (e - 1))] =
                        v[static_cast<std::size_t>(k - 1)];
            }
        ASSERT_EQ(store::crea<double>(analysis::kEsf, ne, 12, ncasos), 0);
        ASSERT_EQ(store::ESCMDD_A(analysis::kEsf, esf), 0);
        std::vector<store::Texto<8>> tipo_tornillo{store::Texto<8>{tiptor}};
        textos<8>(model::kTiptor, 1, tipo_tornillo);

        prefijo("Pont", "rek ");
        std::vector<double> coor(static_cast<std::size_t>(3 * nu));
        for (int i = 0; i < nu; ++i)
            for (std::size_t d = 0; d < 3; ++d)
                coor[d * static_cast<std::size_t>(nu) + static_cast<std::size_t>(i)] =
                    nudos[static_cast<std::size_t>(i)][d];
        dobles(model::kCoor, nu, 3, coor);
        std::vector<std::int32_t> icard(static_cast<std::size_t>(ne)), ntor(static_cast<std::size_t>(ne));
        for (int e = 1; e <= ne; ++e) {
            const Barra& x = barras[orden[static_cast<std::size_t>(e - 1)]];
            icard[static_cast<std::size_t>(e - 1)] = x.tipo;
            ntor[static_cast<std::size_t>(e - 1)] = x.ntor;
        }
        enteros(model::kICard, ne, 1, icard);
        enteros(model::kNtor, ne, 1, ntor);
        ASSERT_EQ(store::crea<std::int32_t>(model::kNpd, 1), 0);
        ASSERT_EQ(store::ESCMDE(model::kNpd, npg), 0);
        std::vector<std::int32_t> inpd(static_cast<std::size_t>(npg));
        std::vector<float> sigm(static_cast<std::size_t>(3 * npg));
        std::vector<double> dtor(static_cast<std::size_t>(npg)), eper(dtor), bper(dtor);
        std::vector<store::Texto<4>> tipp(static_cast<std::size_t>(npg));
        for (int k = 0; k < npg; ++k) {
            const Seccion& s = secciones[static_cast<std::size_t>(k)];
            const auto i = static_cast<std::size_t>(k);
            inpd[i] = k + 1;
            sigm[i] = static_cast<float>(s.sigt);
            sigm[static_cast<std::size_t>(npg) + i] = static_cast<float>(s.sigc);
            sigm[static_cast<std::size_t>(2 * npg) + i] = static_cast<float>(s.sigp);
            dtor[i] = s.dtor, eper[i] = s.eper, bper[i] = s.bper;
            tipp[i] = s.tipp;
        }
        enteros(model::kInpd, npg, 1, inpd);
        ASSERT_EQ(store::crea<float>(model::kSigm, npg, 3), 0);
        ASSERT_EQ(store::ESCMDR_A(model::kSigm, sigm), 0);
        dobles(model::kDtor, npg, 1, dtor);
        dobles(model::kEper, npg, 1, eper);
        dobles(model::kBper, npg, 1, bper);
        textos<4>(model::kTipp, npg, tipp);
        std::vector<std::int32_t> casos = estc;
        casos.resize(static_cast<std::size_t>(ncasos), 1);
        enteros(checks::kEstcRtp, ncasos, 1, casos);
    }

    static void prefijo(std::string_view a, std::string_view b) { ASSERT_EQ(store::PONPREF(a, b), 0); }
    static void enteros(std::string_view nombre, int nf, int nc, const std::vector<std::int32_t>& v) {
        ASSERT_EQ(store::crea<std::int32_t>(nombre, nf, nc), 0);
        ASSERT_EQ(store::ESCMDE_A(nombre, v), 0);
    }
    static void dobles(std::string_view nombre, int nf, int nc, const std::vector<double>& v) {
        ASSERT_EQ(store::crea<double>(nombre, nf, nc), 0);
        ASSERT_EQ(store::ESCMDD_A(nombre, v), 0);
    }
    template <std::size_t N>
    static void textos(std::string_view nombre, int nf, const std::vector<store::Texto<N>>& v) {
        ASSERT_EQ(store::crea<store::Texto<N>>(nombre, nf, static_cast<int>(v.size()) / nf), 0);
        ASSERT_EQ(store::ESCMDA(nombre, std::span<const store::Texto<N>>(v)), 0);
    }
};

// omega = SigE / s with s the smaller root of the Perry-Robertson equation
// (SigE - s)(sigma_cr - s) = 0.3 (SigE / sigma_cr) sigma_cr s, sigma_cr = pi^2 E / lambda^2, by bisection.
inline double omega_perry(double lambda, double E, double sigE) {
    const double cr = std::numbers::pi * std::numbers::pi * E / (lambda * lambda);
    const auto f = [&](double s) { return (sigE - s) * (cr - s) - 0.3 * sigE * s; };
    double lo = 0.0, hi = std::min(sigE, cr);
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (lo + hi);
        (f(m) > 0.0 ? lo : hi) = m;
    }
    return sigE / lo;
}

// Writes a named double (scalar or vector) under the program's prefix.
inline void escribe_dobles(std::string_view nombre, const std::vector<double>& v) {
    ModeloAcero::prefijo("Pont", "rek ");
    if (store::EXISTE_B(nombre)) {
        ASSERT_EQ(store::BORRA(nombre), 0);
    }
    ModeloAcero::dobles(nombre, static_cast<int>(v.size()), 1, v);
}

// A test of the steel checks: a clean state and the errors, warnings and evolution files.
class PruebaAcero : public prueba::PruebaPorFilas {
  protected:
    void SetUp() override {
        reinicia_todo();
        registros_.emplace();
    }
    [[nodiscard]] std::vector<std::string> err() const { return registros_->err(); }
    [[nodiscard]] std::vector<std::string> evd() const { return registros_->evd(); }
    [[nodiscard]] std::vector<std::string> avs() const { return registros_->avs(); }
    // Whether some record of the log holds the text.
    static bool contiene(const std::vector<std::string>& registros, std::string_view texto) {
        return std::ranges::any_of(registros,
                                   [&](const std::string& r) { return r.find(texto) != std::string::npos; });
    }
    // Whether some box shown so far holds the text.
    static bool caja_con(std::string_view texto) {
        for (const auto& c : kit::sin_pantalla::cajas())
            if (c.texto.find(texto) != std::string::npos) return true;
        return false;
    }
    // The state word, then cleared for the next step.
    static std::int32_t estado() {
        const std::int32_t e = store::estado_general.IESTADO;
        store::estado_general.IESTADO = 0;
        return e;
    }
    std::optional<Registros> registros_;
};

}  // namespace prueba
