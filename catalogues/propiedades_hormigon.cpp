// catalogues/propiedades_hormigon.cpp: parametric reinforced-concrete sections: the dimension vector of a
// design property by its section type (EDATSEC_H) and the update of PROE for the design properties of law
// kind "VARS" (MPROE_H with its steps MPPROP_H and EPPROP_H). Called by the design model's property update
// and by the reinforced-concrete checks; calls the law (busca_ley, termino_ley) and the store. Reads NPD,
// TIPV, TIPP and the law arrays (program prefix); writes PROE (shared).
#include <algorithm>
#include <array>
#include <cmath>

#include "catalogues/catalogues.h"
#include "input/input.h"
#include "store/store.h"

namespace catalogues {

namespace {

using input::registra_err;

// The section types and the length of their vectors.
struct TipoHormigon {
    std::string_view codigo;
    int valores;
};
constexpr TipoHormigon kTiposHormigon[] = {{"VHSR", 5}, {"VHST", 7}, {"PHSR", 4}, {"PHSC", 3}};

const TipoHormigon* tipo_hormigon(std::string_view codigo) {
    for (const TipoHormigon& t : kTiposHormigon)
        if (codigo == t.codigo) return &t;
    return nullptr;
}

// The three lines of an unknown type, with the routine's second line.
void informa_tipo(std::string_view segunda, std::string_view codigo) {
    registra_err({mensaje_sec::kTipoAcceso});
    registra_err({segunda});
    registra_err({mensaje_sec::kTipoAbre, codigo, mensaje_sec::kTipoFinHormigon});
}

// Torsion constant of a solid rectangle h x b as a thin tube of wall e = min(h, b)/6: 2 h^2 b^2 e / (h + b).
double torsion_rectangulo(double h, double b) {
    const double e = std::min(h, b) / 6;
    return h + b == 0 ? 0.0 : (h * h * 2 * b * b * e) / (h + b);
}

// A, Ix, Iy, Iz of a section type from its first four values.
std::array<double, 4> propiedades_hormigon(std::string_view tipo,
                                           const std::array<double, kValoresSeccionHormigon>& D) {
    if (tipo == "VHSR") {
        const double h = D[0], b = D[1];
        return {h * b, torsion_rectangulo(h, b), h * b * b * b / 12, b * h * h * h / 12};
    }
    if (tipo == "VHST") {
        const double h = D[0], hf = D[1], bf = D[2], bw = D[3], hw = h - hf;
        const double Af = hf * bf, Aw = hw * bw;
        const double yc = Af + Aw == 0 ? 0.0 : ((hw + hf / 2) * Af + hw * Aw * 0.5) / (Af + Aw);
        return {(bf - bw) * hf + h * bw, torsion_rectangulo(hf, bf) + torsion_rectangulo(hw, bw),
                bf * bf * bf * hf / 12 + bw * bw * bw * hw / 12,
                bf * hf * hf * hf / 12 + Af * std::pow(h - hf / 2 - yc, 2) + bw * hw * hw * hw / 12 +
                    Aw * std::pow(yc - hw / 2, 2)};
    }
    if (tipo == "PHSR") {
        const double s1 = D[0], s2 = D[1];
        return {s1 * s2, torsion_rectangulo(s1, s2), s2 * s1 * s1 * s1 / 12, s1 * s2 * s2 * s2 / 12};
    }
    const double d = D[0], hueco = d - 2 * d / 6;  // "PHSC": a ring of wall d/6 for torsion
    const double I = kPi * std::pow(d, 4) * 0.015625;
    return {d * d * kPi * 0.25, 0.03125 * kPi * std::pow(d, 4) - 0.03125 * kPi * std::pow(hueco, 4), I, I};
}

}  // namespace

int valores_hormigon(std::string_view tipo) {
    const TipoHormigon* t = tipo_hormigon(tipo);
    return t == nullptr ? 0 : t->valores;
}

// EDATSEC_H = Entrada de DATos de SECción de Hormigón: the values of design property d, each one term of the
//   law: D(j) = FACP(d, j) * VDIS(INVP(d, j)) ** EXVP(d, j).
//   d         [in]  design property, 1..rows of INVP and entries of TIPP
//   valores   [out] "VHSR" h, b, two longitudinal areas, transverse area per length (5); "VHST" h, hf, bf,
//                   bw, two longitudinal areas, transverse (7); "PHSR" two sides, longitudinal, transverse
//                   (4); "PHSC" diameter, longitudinal, transverse (3); untouched on a failure
// Store:   reads INVP, FACP, EXVP, VDIS, TIPP.
// Returns: 0 done; 1 an array missing, a type none of the four (three lines, compared exactly), too few
//          terms, or a domain error of a term; each ends with ERRIRR "EDATSEC_H".
int EDATSEC_H(int d, std::span<double> valores) {
    LeyDiseno ley;
    if (busca_ley(ley) != 0) {
        store::ERRIRR("EDATSEC_H");
        return 1;
    }
    VERIFICA(d >= 1 && static_cast<std::size_t>(d) <= ley.TIPP.size() && d <= ley.filas,
             "design property inside the design arrays");
    const std::string_view codigo = ley.TIPP[static_cast<std::size_t>(d - 1)].vista();
    const TipoHormigon* t = tipo_hormigon(codigo);
    if (t == nullptr) {
        informa_tipo(mensaje_sec::kTipoDatsec, codigo);
        store::ERRIRR("EDATSEC_H");
        return 1;
    }
    VERIFICA(valores.size() >= static_cast<std::size_t>(t->valores), "room for the section's values");
    if (ley.terminos < t->valores) {
        registra_err({mensaje_sec::kLeyCorta, d, ley.terminos});
        store::ERRIRR("EDATSEC_H");
        return 1;
    }
    std::array<double, kValoresSeccionHormigon> D{};
    for (int j = 1; j <= t->valores; ++j)
        if (termino_ley(ley, d, j, D[static_cast<std::size_t>(j - 1)]) != 0) {
            store::ERRIRR("EDATSEC_H");
            return 1;
        }
    std::copy_n(D.begin(), t->valores, valores.begin());
    return 0;
}

// MPROE_H = Modifica PROE de Hormigón: for every design property d of law kind "VARS", A, 0, 0, Ix, Iy, Iz
//   into columns 1 to 6 of row d of PROE (the other columns keep theirs).
// Store:   reads NPD, TIPV, TIPP, the law arrays and PROE's shape; writes PROE.
// Notes:   Ix treats a solid section as a thin tube of wall min(side)/6 (D/6 for the circle). Failures:
//          NPD or TIPV missing: ERRIRR "MPROE_H", nothing done. Per property the steps report apart and the
//          loop goes on: the dimensions under EDATSEC_H, PROE missing or without row d under MPPROP_H, TIPP
//          missing or an unknown type under EPPROP_H (three lines); the row is written only when all three
//          succeeded (a failed dimension step never leaves stale dimensions in a row).
void MPROE_H() {
    std::int32_t npd = 0;
    int posicion = 0;
    if (store::LECMDE(kNumeroPropiedadesDiseno, npd) != 0 || store::BUSCA(kTipoLey, posicion) != 0)
        return store::ERRIRR("MPROE_H");
    std::array<double, kValoresSeccionHormigon> D{};
    for (int d = 1; d <= npd; ++d) {
        const auto tipv = store::vista<store::Texto<4>>(kTipoLey);
        if (static_cast<std::size_t>(d) > tipv.size()) break;
        if (!(tipv[static_cast<std::size_t>(d - 1)] == "VARS")) continue;
        const bool dimensiones = EDATSEC_H(d, D) == 0;
        // MPPROP_H: the row of PROE.
        int nf = 0, nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        if (store::BUSCA(kPropiedadesGeometricas, posicion) != 0 ||
            store::TAMANO(kPropiedadesGeometricas, nf, nc, np, tipo, palabras) != 0) {
            store::ERRIRR("MPPROP_H");
            continue;
        }
        if (d > nf || nc < 6) {
            registra_err({mensaje_sec::kFueraDeProe, d, nf});
            store::ERRIRR("MPPROP_H");
            continue;
        }
        // EPPROP_H: the properties by the section type.
        if (store::BUSCA(kTipoSeccion, posicion) != 0) {
            store::ERRIRR("EPPROP_H");
            continue;
        }
        const std::string_view codigo =
            store::vista<store::Texto<4>>(kTipoSeccion)[static_cast<std::size_t>(d - 1)].vista();
        if (tipo_hormigon(codigo) == nullptr) {
            informa_tipo(mensaje_sec::kTipoEpprop, codigo);
            store::ERRIRR("EPPROP_H");
            continue;
        }
        if (!dimensiones) continue;
        const std::array<double, 4> v = propiedades_hormigon(codigo, D);
        const std::array<double, 6> columnas = {v[0], 0.0, 0.0, v[1], v[2], v[3]};
        const auto proe = store::vista<double>(kPropiedadesGeometricas);
        for (std::size_t c = 0; c < columnas.size(); ++c)
            proe[static_cast<std::size_t>(d - 1) + c * static_cast<std::size_t>(nf)] = columnas[c];
    }
}

}  // namespace catalogues
