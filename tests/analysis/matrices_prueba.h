// tests/analysis/matrices_prueba.h: what the tests of the element-matrix stage share: a clean program with
// its log files and the file manager started on a temporary "Temporales" folder; a model written straight
// into the engine's arrays (nodes and groups through modelo_motor.h, then NECU, PROM, PROE, LONG, IGRU
// word 3, ESF_A and NBLOX); the work arrays left in the store and the records of the IERI file read back
// from its bytes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/elementos_planos.h"
#include "analysis/matrices_elementos.h"
#include "analysis/results/resultados.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/analysis/modelo_motor.h"
#include "tests/support/soporte.h"

namespace prueba {

// Resets everything (also the isoline factors) before the members after it are built.
struct ReinicioMatrices {
    ReinicioMatrices() {
        reinicia_todo();
        analysis::reinicia_params_isolineas();
    }
    ~ReinicioMatrices() { analysis::reinicia_params_isolineas(); }
};

struct Material {
    double E, G, nu;
};
struct Propiedad {
    double A, Ay, Az, Ix, Iy, Iz;
};

// A clean program with its logs and job files, the engine's prefix current.
class EntornoMatrices {
    ReinicioMatrices reinicio_;

  public:
    Registros registros;
    std::string temporales;  // DIRTEMP, ending with "/"

    EntornoMatrices() {
        const std::filesystem::path carpeta = registros.carpeta().ruta() / "Temporales";
        std::filesystem::create_directory(carpeta);
        temporales = carpeta.string() + "/";
        store::ficheros.DIRTEMP = temporales;
        EXPECT_EQ(store::INICIF("PONT", store::ficheros.DIRTEMP.vista()), 0);
        prefijo_motor();
    }
    // The job file of IERI.
    [[nodiscard]] std::string ruta_ieri() const { return temporales + "PONTIERI."; }
    [[nodiscard]] bool hay_ieri() const { return std::filesystem::exists(ruta_ieri()); }

    // A model: nodes, groups, NECU(n, j) = 6 (n - 1) + j for the internal node n, materials, property
    // sets, LONG from the coordinates and NBLOX.
    void modelo(const std::vector<NudoMotor>& nudos, const std::vector<GrupoMotor>& grupos,
                const std::vector<Material>& materiales, const std::vector<Propiedad>& propiedades,
                int nblox) {
        pon_nudos(nudos);
        pon_grupos(grupos);
        pon_columnas_extra(grupos);
        pon_ecuaciones();
        pon_materiales(materiales);
        pon_propiedades(propiedades);
        pon_longitudes(nudos, grupos);
        model::estado_modelo.NBLOX = nblox;
    }

    // LONG: the distance of the first two nodes of every bar, 0 for plane elements.
    static void pon_longitudes(const std::vector<NudoMotor>& nudos, const std::vector<GrupoMotor>& grupos) {
        std::vector<double> longitudes;
        std::map<std::int32_t, NudoMotor> por_etiqueta;
        for (const NudoMotor& n : nudos) por_etiqueta.emplace(n.etiqueta, n);
        const auto busca = [&por_etiqueta](std::int32_t etiqueta) {
            const auto i = por_etiqueta.find(etiqueta);
            return i == por_etiqueta.end() ? NudoMotor{etiqueta, 0.0, 0.0, 0.0} : i->second;
        };
        for (const GrupoMotor& g : grupos)
            for (const auto& fila : g.filas) {
                const NudoMotor a = busca(fila.at(0)), b = busca(fila.at(1));
                longitudes.push_back(g.clase == 3 ? 0.0 : std::hypot(a.x - b.x, a.y - b.y, a.z - b.z));
            }
        prefijo_compartido();
        ASSERT_EQ(store::crea<double>(model::kLong, std::max<int>(static_cast<int>(longitudes.size()), 1)),
                  0);
        std::ranges::copy(longitudes, store::vista<double>(model::kLong).begin());
        prefijo_motor();
    }

    // The values of each element row after its nodes, material and property set (column 5 of a rigid-
    // jointed bar: the reference node), which pon_grupos leaves at 0.
    static void pon_columnas_extra(const std::vector<GrupoMotor>& grupos) {
        for (std::size_t g = 0; g < grupos.size(); ++g) {
            const std::string ie = nombre_grupo(analysis::kBaseElementos, static_cast<int>(g + 1));
            const auto& filas = grupos[g].filas;
            const std::size_t n = filas.size(), primera = static_cast<std::size_t>(grupos[g].k + 2);
            if (n == 0) continue;
            const auto v = store::vista<std::int32_t>(ie);
            for (std::size_t j = 0; j < n; ++j)
                for (std::size_t c = primera; c < filas[j].size(); ++c) v[c * n + j] = filas[j][c];
        }
    }

    static void pon_ecuaciones() {
        const int nu = model::estado_modelo.NU;
        ASSERT_EQ(store::crea<std::int32_t>(model::kNecu, nu, 6), 0);
        const auto necu = store::vista<std::int32_t>(model::kNecu);
        for (int n = 1; n <= nu; ++n)
            for (int j = 1; j <= 6; ++j)
                necu[static_cast<std::size_t>((j - 1) * nu + n - 1)] = 6 * (n - 1) + j;
    }
    static void pon_materiales(const std::vector<Material>& materiales) {
        prefijo_compartido();
        const int n = static_cast<int>(materiales.size());
        ASSERT_EQ(store::crea<double>(model::kProm, n, 8), 0);
        const auto prom = store::vista<double>(model::kProm);
        for (int m = 0; m < n; ++m) {
            const Material& x = materiales[static_cast<std::size_t>(m)];
            prom[static_cast<std::size_t>(m)] = x.E;
            prom[static_cast<std::size_t>(n + m)] = x.G;
            prom[static_cast<std::size_t>(2 * n + m)] = x.nu;
        }
        model::estado_modelo.NPM = n;
        model::estado_modelo.NIM = 8;
        prefijo_motor();
    }
    static void pon_propiedades(const std::vector<Propiedad>& propiedades) {
        prefijo_compartido();
        const int n = static_cast<int>(propiedades.size());
        ASSERT_EQ(store::crea<double>(model::kProe, n, 22), 0);
        const auto proe = store::vista<double>(model::kProe);
        for (int p = 0; p < n; ++p) {
            const Propiedad& x = propiedades[static_cast<std::size_t>(p)];
            const double valores[] = {x.A, x.Ay, x.Az, x.Ix, x.Iy, x.Iz};
            for (int c = 0; c < 6; ++c) proe[static_cast<std::size_t>(c * n + p)] = valores[c];
        }
        model::estado_modelo.NPG = n;
        model::estado_modelo.NIP = 22;
        prefijo_motor();
    }
    // IGRU word 3 (plane kind) of group g.
    static void pon_clase_plana(int g, int clase) {
        store::vista<std::int32_t>(model::kIgru)[static_cast<std::size_t>(4 * (g - 1) + 2)] = clase;
    }
    // Replaces LONG(e).
    static void pon_longitud(int e, double L) {
        prefijo_compartido();
        store::vista<double>(model::kLong)[static_cast<std::size_t>(e - 1)] = L;
        prefijo_motor();
    }
    // ESF_A (d1 x d2 x NE) with the given values of each element's entry (the rest 0); and the analysis
    // type that makes the geometric stiffness active with the given GFA.
    static void pon_esfuerzos(int d1, int d2, const std::vector<std::vector<double>>& valores,
                              std::string_view gfa) {
        const int ne = model::estado_modelo.NE;
        ASSERT_EQ(store::crea<double>(analysis::kEsfA, d1, d2, ne), 0);
        const auto esf = store::vista<double>(analysis::kEsfA);
        for (std::size_t e = 0; e < valores.size(); ++e)
            for (std::size_t i = 0; i < valores[e].size(); ++i)
                esf[e * static_cast<std::size_t>(d1 * d2) + i] = valores[e][i];
        store::params_analisis.TIPAN = "NOLI";
        store::params_analisis.GFA = gfa;
    }
};

// An engine array of the current prefix, copied (empty when absent).
template <typename T>
std::vector<T> arreglo(std::string_view nombre) {
    if (!store::EXISTE_B(nombre)) return {};
    const auto v = store::vista<const T>(nombre);
    return {v.begin(), v.end()};
}

// Entry (i, j) of the packed column k (1-based) of an in-store RIG or RIL of order m.
inline double empaquetada(const std::vector<double>& arreglo, int m, int k, int i, int j) {
    const int nrig = m * (m + 1) / 2;
    return arreglo.at(static_cast<std::size_t>((k - 1) * nrig + analysis::posicion_empaquetada(i, j, m) - 1));
}

// The records of an unformatted job file: each framed by its 4-byte length before and after.
inline std::vector<std::string> registros_sin_formato(const std::filesystem::path& ruta) {
    const std::string bytes = lee_bytes(ruta);
    std::vector<std::string> registros;
    std::size_t i = 0;
    while (i + 4 <= bytes.size()) {
        std::uint32_t n = 0;
        std::memcpy(&n, bytes.data() + i, 4);
        registros.push_back(bytes.substr(i + 4, n));
        i += 8 + n;
    }
    EXPECT_EQ(i, bytes.size()) << "the last record is complete";
    return registros;
}

// The first four int32 of each record of an unformatted job file (its header in IERI), read without
// loading the records.
inline std::vector<std::array<std::int32_t, 4>> cabeceras_sin_formato(const std::filesystem::path& ruta) {
    fileio::vacia_todo();
    std::ifstream f(ruta, std::ios::binary);
    std::vector<std::array<std::int32_t, 4>> cabeceras;
    std::uint32_t n = 0;
    while (f.read(reinterpret_cast<char*>(&n), 4)) {
        std::array<std::int32_t, 4> c{};
        f.read(reinterpret_cast<char*>(c.data()), 16);
        cabeceras.push_back(c);
        f.seekg(static_cast<std::streamoff>(n) - 16 + 4, std::ios::cur);
    }
    return cabeceras;
}

// The int32 at byte offset k of a record, and the double at byte offset k.
inline std::int32_t entero_en(const std::string& registro, std::size_t k) {
    std::int32_t v = 0;
    std::memcpy(&v, registro.data() + k, 4);
    return v;
}
inline double doble_en(const std::string& registro, std::size_t k) {
    double v = 0;
    std::memcpy(&v, registro.data() + k, 8);
    return v;
}

}  // namespace prueba
