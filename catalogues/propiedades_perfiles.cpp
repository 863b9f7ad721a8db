// catalogues/propiedades_perfiles.cpp: the property-from-variable law of the design problem and the
// thin-walled polygons of the profile types (DATPER) in the work block TrabajoSecciones. Called by the
// section-property calculator, the parametric sections and the member checks; calls the store (BUSCA,
// TAMANO, ERRIRR). Reads INVP, FACP, EXVP, VDIS, TIPP (current prefix); writes TrabajoSecciones.
#include <algorithm>
#include <cmath>
#include <string>

#include "catalogues/catalogues.h"
#include "input/input.h"
#include "store/store.h"

namespace catalogues {

TrabajoSecciones trabajo_secciones;

void reinicia_trabajo_secciones() { trabajo_secciones = TrabajoSecciones{}; }

namespace {

// The elements of an array found by name (empty with status 1 when missing: BUSCA reports it).
template <typename T>
int busca_vista(std::string_view nombre, std::span<const T>& v) {
    int posicion = 0;
    if (store::BUSCA(nombre, posicion) != 0) return 1;
    v = store::vista<const T>(nombre);
    return 0;
}

// What a profile type needs and where its polygon comes from.
struct TipoPerfil {
    std::string_view codigo;  // TIPP word
    int dimensiones;          // D(1)..D(n), two terms each
};
constexpr TipoPerfil kTipos[] = {{"DTDS", 4}, {"DTSS", 6}, {"DTAT", 10}, {"ZETA", 10}};

// The plates of the I-shaped types and of the Z, as (start, end) points.
constexpr int kPlacasI[5][2] = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {2, 5}};
constexpr int kPlacasZ[5][2] = {{1, 2}, {2, 3}, {1, 4}, {4, 5}, {5, 6}};

// A polygon of 6 points, its 5 thicknesses and its stress points, before it goes into the block.
struct Seccion {
    std::array<double, 6> y{}, z{};
    std::array<double, 5> t{};
    const int (*placas)[2] = kPlacasI;
    std::array<double, kPuntosTension> ty{}, tz{};
    int puntos_tension = 0;
};

// The polygon of a type from its dimensions D[1..] (D[0] unused).
Seccion seccion_de(std::string_view tipo, const std::array<double, 11>& D) {
    Seccion s;
    const auto puntos = [&s](std::initializer_list<std::array<double, 2>> p) {
        int k = 0;
        for (const auto& q : p) {
            s.y[static_cast<std::size_t>(k)] = q[0];
            s.z[static_cast<std::size_t>(k++)] = q[1];
        }
    };
    const auto tensiones = [&s](std::initializer_list<std::array<double, 2>> p) {
        for (const auto& q : p) {
            s.ty[static_cast<std::size_t>(s.puntos_tension)] = q[0];
            s.tz[static_cast<std::size_t>(s.puntos_tension++)] = q[1];
        }
    };
    if (tipo == "DTDS") {
        const double h = D[1], b = D[2], tf = D[3], tw = D[4];
        puntos({{0, 0}, {b / 2, 0}, {b, 0}, {0, h - tf}, {b / 2, h - tf}, {b, h - tf}});
        s.t = {tf, tf, tf, tf, tw};
        tensiones({{0, -tf / 2},
                   {b, -tf / 2},
                   {0, h - tf / 2},
                   {b, h - tf / 2},
                   {b / 2, tf / 2},
                   {b / 2, h - 3 * tf / 2}});
    } else if (tipo == "DTSS") {
        const double h = D[1], b2 = D[2], b1 = D[3], t2 = D[4], t1 = D[5], tw = D[6];
        const double hc = h - t2 / 2 - t1 / 2;
        puntos({{0, 0}, {b1 / 2, 0}, {b1, 0}, {b1 / 2 - b2 / 2, hc}, {b1 / 2, hc}, {b1 / 2 + b2 / 2, hc}});
        s.t = {t1, t1, t2, t2, tw};
        tensiones({{0, -t1 / 2},
                   {b1, -t1 / 2},
                   {b1 / 2 - b2 / 2, h - t1 / 2},
                   {b1 / 2 + b2 / 2, h - t1 / 2},
                   {b1 / 2, t1 / 2},
                   {b1 / 2, h - t2 - t1 / 2}});
    } else if (tipo == "DTAT") {
        const double a1 = D[1], a2 = D[2], a3 = D[3], a4 = D[4], hc = D[5];
        const double e1 = D[6], e2 = D[7], e3 = D[8], e4 = D[9], tw = D[10];
        puntos({{0, 0}, {a1, 0}, {a1 + a2, 0}, {a1 - a3, hc}, {a1, hc}, {a1 + a4, hc}});
        s.t = {e1, e2, e3, e4, tw};
        tensiones({{0, -e1 / 2},
                   {a1 + a2, -e2 / 2},
                   {a1 - a3, hc + e3 / 2},
                   {a1 + a4, hc + e4 / 2},
                   {a1, e2 / 2},
                   {a1, hc - e3 / 2},
                   {a1, e1 / 2},
                   {a1, hc - e4 / 2}});
    } else {  // "ZETA"
        const double c1 = D[1], l1 = D[2], hw = D[3], c2 = D[4], l2 = D[5];
        puntos({{0, 0}, {c1, 0}, {c1, l1}, {0, hw}, {-c2, hw}, {-c2, hw - l2}});
        s.t = {D[6], D[7], D[8], D[9], D[10]};
        s.placas = kPlacasZ;
        tensiones({{c1 + D[7] / 2, l1},
                   {c1, D[6] / 2},
                   {c1, -D[6] / 2},
                   {0, -D[6] / 2},
                   {0, D[6] / 2},
                   {0, hw - D[9] / 2},
                   {0, hw + D[9] / 2},
                   {-c2, hw + D[9] / 2},
                   {-c2, hw - D[9] / 2},
                   {-c2 - D[10] / 2, hw - l2}});
    }
    return s;
}

}  // namespace

// busca_ley: the law arrays of the design problem under the current prefix.
//   ley [out] views of INVP, FACP, EXVP (rows x terms, the shape of INVP), VDIS and TIPP
// Returns: 0 found; 1 an array missing (the store's line in the warnings file) or FACP/EXVP holding fewer
//          elements than INVP.
int busca_ley(LeyDiseno& ley) {
    int nf = 0, nc = 0, np = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (busca_vista(kVariablesLey, ley.INVP) != 0 ||
        store::TAMANO(kVariablesLey, nf, nc, np, tipo, palabras) != 0 ||
        busca_vista(kVariablesDiseno, ley.VDIS) != 0 || busca_vista(kFactoresLey, ley.FACP) != 0 ||
        busca_vista(kExponentesLey, ley.EXVP) != 0 || busca_vista(kTipoSeccion, ley.TIPP) != 0)
        return 1;
    ley.filas = nf;
    ley.terminos = nc;
    const auto n = static_cast<std::size_t>(nf) * static_cast<std::size_t>(nc);
    return ley.FACP.size() < n || ley.EXVP.size() < n ? 1 : 0;
}

// termino_ley: t = FACP(d, j) * VDIS(INVP(d, j)) ** EXVP(d, j) in double precision.
//   ley   [in]  the law (busca_ley)
//   d, j  [in]  design property 1..rows and term 1..terms
//   valor [out] the term (untouched on a failure)
// Returns: 0 done; 1 a variable number outside VDIS with a factor other than 0, a negative variable
//          with a non-integer exponent, or a value that is not finite (two errors-file lines).
int termino_ley(const LeyDiseno& ley, int d, int j, double& valor) {
    VERIFICA(d >= 1 && d <= ley.filas && j >= 1 && j <= ley.terminos, "term inside the law's arrays");
    const auto k = static_cast<std::size_t>((d - 1) + (j - 1) * ley.filas);
    const std::int32_t v = ley.INVP[k];
    const double factor = ley.FACP[k], exponente = ley.EXVP[k];
    const bool dentro = v >= 1 && static_cast<std::size_t>(v) <= ley.VDIS.size();
    if (!dentro && factor == 0) {
        valor = 0;
        return 0;
    }
    const double x = dentro ? ley.VDIS[static_cast<std::size_t>(v - 1)] : 0.0;
    const double t = factor * std::pow(x, exponente);
    if (!dentro || (x < 0 && std::trunc(exponente) != exponente) || !std::isfinite(t)) {
        input::registra_err({mensaje_sec::kDominio});
        input::registra_err({mensaje_sec::kTermino, d, j, v, x, exponente});
        return 1;
    }
    valor = t;
    return 0;
}

int dimensiones_pared_delgada(std::string_view tipo) {
    const auto t = std::ranges::find_if(kTipos, [tipo](const TipoPerfil& c) { return c.codigo == tipo; });
    return t == std::ranges::end(kTipos) ? 0 : t->dimensiones;
}

// DATPER = DATos de PERfil: the thin-walled polygon of design property d in the work block.
//   d [in] design property, 1..rows of INVP and entries of TIPP
// Store:   reads INVP, FACP, EXVP, VDIS, TIPP.
// Blocks:  writes TrabajoSecciones: plates, points, thicknesses, calculation axes (0, 0, 0), the type's
//          stress points (6, 6, 8 or 10; the others keep theirs) and "SEJREF  "; YGO, ZGO, BETA untouched.
// Notes:   dimension k is D(k) = t(2k - 1) + t(2k). A missing array, an unknown type (three lines, compared
//          exactly), too few terms or a domain error of a term end with ERRIRR "DATPER" and leave the
//          block as it was.
void DATPER(int d) {
    LeyDiseno ley;
    if (busca_ley(ley) != 0) return store::ERRIRR("DATPER");
    VERIFICA(d >= 1 && static_cast<std::size_t>(d) <= ley.TIPP.size() && d <= ley.filas,
             "design property inside the design arrays");
    const store::Texto<4> tipo = ley.TIPP[static_cast<std::size_t>(d - 1)];
    const TipoPerfil* t = nullptr;
    for (const TipoPerfil& c : kTipos)
        if (tipo.vista() == c.codigo) t = &c;
    if (t == nullptr) {
        input::registra_err({mensaje_sec::kTipoAcceso});
        input::registra_err({mensaje_sec::kTipoDatper});
        input::registra_err({mensaje_sec::kTipoAbre, tipo.vista(), mensaje_sec::kTipoFinDatper});
        return store::ERRIRR("DATPER");
    }
    if (ley.terminos < 2 * t->dimensiones) {
        input::registra_err({mensaje_sec::kLeyCorta, d, ley.terminos});
        return store::ERRIRR("DATPER");
    }
    std::array<double, 11> D{};
    for (int k = 1; k <= t->dimensiones; ++k) {
        double t1 = 0, t2 = 0;
        if (termino_ley(ley, d, 2 * k - 1, t1) != 0 || termino_ley(ley, d, 2 * k, t2) != 0)
            return store::ERRIRR("DATPER");
        D[static_cast<std::size_t>(k)] = t1 + t2;
    }
    const Seccion s = seccion_de(t->codigo, D);
    TrabajoSecciones& b = trabajo_secciones;
    for (std::size_t i = 0; i < kPlacasPerfil; ++i) {
        b.inicio_placa[i] = s.placas[i][0];
        b.fin_placa[i] = s.placas[i][1];
    }
    b.y_punto = s.y;
    b.z_punto = s.z;
    b.espesor = s.t;
    b.ejes_calculo[0] = b.ejes_calculo[1] = b.ejes_calculo[2] = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(s.puntos_tension); ++k) {
        b.y_tension[k] = s.ty[k];
        b.z_tension[k] = s.tz[k];
    }
    b.ejes_puntos = "SEJREF";
}

}  // namespace catalogues
