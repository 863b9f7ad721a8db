// cargas_dibujo.cpp: the loads of the shown load case drawn into display list 2311: self weight, nodal
// forces and moments, element point, distributed and end loads, thermal loads; a combined case as the
// superposition of its simple cases times their factors. Also the arrow and arc of a nodal value that
// the reactions share. Called by the model drawing (conductor.cpp); calls the load queries, the node and
// element queries, the displacement getter, the arrows, colour ranges and texts of the view.
// Blocks:  reads AjustesDibujo (loads switches, sizes, case, box, ColorCargas, LongPorPixel),
//          EscalasDibujo; writes FactoresCargas.
// Every symbol takes the load colour ColorCargas: the magnitude is in its length (and in its value
// when the values are shown), so the loads set no colour range and no legend speaks for them.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/results/resultados.h"
#include "model/cargas.h"
#include "model/consultas.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "platform/kit/funciones_dibujo.h"
#include "store/bloques.h"
#include "store/mensajes.h"
#include "store/servicios.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/bloques_marco.h"
#include "view3d/cargas_diagramas.h"
#include "view3d/internal.h"
#include "view3d/modelo_dibujo.h"
#include "view3d/primitivas.h"
#include "view3d/seleccion.h"
#include "view3d/textos.h"
#include "view3d/ventana_modelo.h"

namespace view3d {

FactoresCargas factores_cargas;

namespace {

namespace md = mensaje_diagramas;

constexpr double kEpsilon = 1e-12;
constexpr double kFactorMinimo = 1e-6;  // cases of a smaller combination factor are left out
constexpr float kSinCargas = 1e20f;     // the scale of a kind without loads
constexpr int kMaxCombinados = 100;
// The least on-screen length of a load symbol (an arrow, an arc's radius) at the drawing's view, in
// pixels, and as a fraction of the model size (which a fitted view spreads over the window).
constexpr double kPixelesMinimos = 30.0;
constexpr double kFraccionMinima = 0.1;
constexpr std::string_view kNombresNudos = "FXFYFZMXMYMZ";
constexpr std::string_view kNombresPuntuales = "FxFyFzMxMyMz";
constexpr std::string_view kNombresRepartidas = "qxqyqzmxmymz";

std::string_view nombre(std::string_view nombres, std::size_t i) { return nombres.substr(2 * i, 2); }

// One order of the load query; its failure flag.
std::int32_t consulta(std::int32_t entidad, std::int32_t caso, std::int32_t item, std::string_view orden,
                      std::span<std::int32_t> entero, std::span<double> real) {
    std::array<store::Texto<4>, 20> texto{};
    std::int32_t fallo = 0;
    model::InfCargas(entidad, caso, item, orden, entero, real, texto, fallo);
    return fallo;
}

// The extremes of one kind of loads (0 included, as unloaded nodes and elements count with 0).
struct Extremos {
    double minimo = 0.0, maximo = 0.0;
    void anade(double v) {
        minimo = std::min(minimo, v);
        maximo = std::max(maximo, v);
    }
    [[nodiscard]] double mayor(double f) const {
        return std::max({kEpsilon, std::abs(f * minimo), std::abs(f * maximo)});
    }
};
struct ExtremosCaso {
    Extremos fuerza_nudo, momento_nudo, fuerza_puntual, momento_puntual, repartida, momento_repartido;
};

// One element load as the query gives it: type, the 12 values, a and b in values 7 and 8.
struct CargaElemento {
    std::int32_t tipo = 0;
    std::array<double, 12> v{};
};

int carga_elemento(std::int32_t elemento, std::int32_t caso, std::int32_t j, CargaElemento& c) {
    std::array<std::int32_t, 1> e{};
    if (consulta(elemento, caso, j, "TDCAE", e, c.v) != 0) return 1;
    c.tipo = e[0];
    return 0;
}

std::int32_t numero_cargas_elemento(std::int32_t elemento, std::int32_t caso) {
    std::array<std::int32_t, 1> e{};
    std::array<double, 1> r{};
    if (consulta(elemento, caso, 0, "NCAE", e, r) != 0) return 0;
    return e[0];
}

// The start and end values of component i (0-based) of a distributed load (types 2..5).
std::array<double, 2> valores_repartida(const CargaElemento& c, std::size_t i) {
    switch (c.tipo) {
        case 3:
            return {0.0, c.v[i]};
        case 4:
            return {c.v[i], 0.0};
        case 5:
            return {c.v[i], c.v[i + 3]};
        default:
            return {c.v[i], c.v[i]};
    }
}

// The extremes of the nodal and element loads of one simple case. 1 when a nodal query failed
// ("En ValsExtsCN", IESTADO 1; the extremes gathered so far stay).
int extremos_caso(std::int32_t caso, ExtremosCaso& x) {
    const model::EstadoModelo& m = model::estado_modelo;
    std::array<std::int32_t, 1> e{};
    std::array<double, 12> r{};
    auto falla = [] {
        store::AVISOS("ATENCION_NoA", md::kEnValsExtsCN);
        store::estado_general.IESTADO = 1;
        return 1;
    };
    if (consulta(0, caso, 0, "NTCAN", e, r) != 0) return falla();
    if (e[0] > 0)
        for (std::int32_t nudo = 1; nudo <= m.NU; ++nudo) {
            if (consulta(nudo, caso, 0, "DCAN", e, r) != 0) return falla();
            for (std::size_t i = 0; i < 6; ++i) (i < 3 ? x.fuerza_nudo : x.momento_nudo).anade(r[i]);
        }
    for (std::int32_t elemento = 1; elemento <= m.NE; ++elemento) {
        const std::int32_t n = numero_cargas_elemento(elemento, caso);
        for (std::int32_t j = 1; j <= n; ++j) {
            CargaElemento c;
            if (carga_elemento(elemento, caso, j, c) != 0) continue;
            for (std::size_t i = 0; i < 6; ++i) {
                if (c.tipo == 1 || c.tipo == 6) {
                    Extremos& k = i < 3 ? x.fuerza_puntual : x.momento_puntual;
                    k.anade(c.v[i]);
                    if (c.tipo == 6) k.anade(c.v[i + 6]);
                } else if (c.tipo >= 2 && c.tipo <= 5 && i < 3) {
                    for (const double q : valores_repartida(c, i)) x.repartida.anade(q);
                } else if (c.tipo == 2) {
                    x.momento_repartido.anade(c.v[i]);
                }
            }
        }
    }
    return 0;
}

void flecha(const Punto3& p1, const Punto3& p2, float tamano, float cabeza, float ancho, std::int32_t color) {
    Flecha3D("3D", p1, p2, tamano, cabeza, ancho, color);
}

Punto3 suma(const Punto3& p, double x, double y, double z) {
    return {static_cast<float>(p[0] + x), static_cast<float>(p[1] + y), static_cast<float>(p[2] + z)};
}

// The point and the displacement-moved point of a node; 1 when a query failed.
int punto_nudo(std::int32_t nudo, std::int32_t caso, Punto3& p) {
    std::array<std::int32_t, 1> e{};
    std::array<double, 3> c{};
    if (model::InfNudos(nudo, "COOR", e, c, {}) != 0) return 1;
    const float d = ajustes_dibujo.FactorDeformada;
    if (d > 0.0f) {
        std::array<double, 6> u{};
        std::int32_t estado = 0;
        if (analysis::inf_desp(nudo, caso, "DESN", estado, u) != 0) return 1;
        for (std::size_t k = 0; k < 3; ++k) c[k] += d * u[k];
    }
    p = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
    return 0;
}

// The ends of an element and its length (the moved ends' distance, or "LONG"); 1 when a query failed.
int extremos_elemento(std::int32_t elemento, std::int32_t caso, Punto3& p1, Punto3& p2, double& L) {
    std::array<std::int32_t, 8> nudos{};
    std::array<double, 3> real{};
    std::array<store::Texto<4>, 3> texto{};
    if (model::Inf_elems(elemento, "NUDS", nudos, real, texto) != 0) return 1;
    if (punto_nudo(nudos[0], caso, p1) != 0 || punto_nudo(nudos[1], caso, p2) != 0) return 1;
    if (ajustes_dibujo.FactorDeformada > 0.0f) {
        L = std::hypot(p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]);
        return 0;
    }
    if (model::Inf_elems(elemento, "LONG", nudos, real, texto) != 0) return 1;
    L = real[0];
    return 0;
}

}  // namespace

// largo_visible: see internal.h.
double largo_visible(double largo) {
    const AjustesDibujo& a = ajustes_dibujo;
    const double minimo = std::min(kPixelesMinimos * static_cast<double>(a.LongPorPixel),
                                   kFraccionMinima * static_cast<double>(a.TamanoModelo));
    if (largo == 0.0 || std::abs(largo) >= minimo) return largo;
    return std::copysign(minimo, largo);
}

// arco: see internal.h.
void arco(const Punto3& c, double r, double u, int eje, float tamano, float ancho, std::int32_t color) {
    auto punto = [&](int j) {
        const double t = (eje == 0 ? -1.0 : 1.0) * j * u;
        const double a = r * std::cos(t), b = r * std::sin(t);
        return eje == 0 ? suma(c, 0.0, a, b) : eje == 1 ? suma(c, a, 0.0, b) : suma(c, a, b, 0.0);
    };
    for (int j = 0; j < kArcoSegmentos; ++j) {
        const bool ultimo = j == kArcoSegmentos - 1;
        flecha(punto(j), punto(j + 1), tamano, ultimo ? 1.0f : 0.0f, ultimo ? 3.0f : ancho, color);
    }
}

// simbolo_nudo: see internal.h (radius RadioFlechaNudos LongPorPixel, heads 0.25 and 3.0).
void simbolo_nudo(const Punto3& P, std::size_t i, double valor, double escala, std::int32_t color,
                  bool escribe, double texto) {
    const float tamano = ajustes_dibujo.RadioFlechaNudos * ajustes_dibujo.LongPorPixel;
    if (i < 3) {
        std::array<double, 3> d{};
        d[i] = largo_visible(escala * valor);
        const Punto3 cola = suma(P, -d[0], -d[1], -d[2]);
        flecha(cola, P, tamano, 0.25f, 3.0f, color);
        if (escribe)
            NumeroPunto3D(0.5f * (cola[0] + P[0]), 0.5f * (cola[1] + P[1]), 0.5f * (cola[2] + P[2]),
                          static_cast<float>(texto));
        return;
    }
    arco(P, std::abs(largo_visible(escala * valor)), kPasoArco * (valor < 0.0 ? -1.0 : 1.0),
         static_cast<int>(i - 3), tamano, 0.0f, color);
    if (escribe) NumeroPunto3D(P[0], P[1], P[2], static_cast<float>(texto));
}

int FactoresRepCargas(std::string_view componente, float& factor, char& direccion) {
    const FactoresCargas& f = factores_cargas;
    struct Fila {
        std::string_view nombres;
        const float* factor;
    };
    const std::array<Fila, 6> tabla{{{"FXFYFZ", &f.FactorFuerzaNudo},
                                     {"MXMYMZ", &f.FactorMomentoNudo},
                                     {"FxFyFz", &f.FactorFuerzaPuntual},
                                     {"MxMyMz", &f.FactorMomentoPuntual},
                                     {"qxqyqz", &f.FactorRepartida},
                                     {"mxmymz", &f.FactorMomentoRepartido}}};
    const std::string_view c = store::recorta(componente);
    if (c == "VGRA") {
        factor = f.FactorPesoPropio;
        direccion = 'A';
        return 0;
    }
    for (const Fila& t : tabla)
        for (std::size_t k = 0; k < 3; ++k)
            if (c.size() == 2 && t.nombres.substr(2 * k, 2) == c) {
                factor = *t.factor;
                direccion = c[1];
                return 0;
            }
    avisos("ATENCION_NoA", {md::kEnFactoresRepCargas, std::string(md::kComponente) + std::string(c)});
    return 1;
}

// RepCargasNudos = REPresenta las CARGAS en NUDOS: the six components of the node's load in case k.
//   nudo [in] node 1..NU; caso [in] a simple case; factor [in] its combination factor
// Blocks:  reads VerCargas, ValoresCargas, FactorDeformada; writes FactoresCargas.FactorActual.
// Notes:   a failed coordinate, displacement or load query: ERRIRR ("RepCargasNudos"), nothing drawn.
void RepCargasNudos(std::int32_t nudo, std::int32_t caso, double factor) {
    const AjustesDibujo& a = ajustes_dibujo;
    if (a.VerCargas == 0) return;
    std::array<std::int32_t, 1> e{};
    std::array<double, 6> r{};
    if (consulta(0, caso, 0, "NTCAN", e, r) != 0) return store::ERRIRR("RepCargasNudos");
    if (e[0] <= 0) return;
    e[0] = 0;
    if (consulta(nudo, caso, 0, "DCAN", e, r) != 0) return store::ERRIRR("RepCargasNudos");
    if (e[0] <= 0) return;
    Punto3 P{};
    if (punto_nudo(nudo, caso, P) != 0) return store::ERRIRR("RepCargasNudos");
    for (std::size_t i = 0; i < 6; ++i) {
        if (r[i] == 0.0) continue;
        float escala = 0.0f;
        char direccion = ' ';
        if (FactoresRepCargas(nombre(kNombresNudos, i), escala, direccion) == 0)
            factores_cargas.FactorActual = static_cast<float>(escala * factor);
        simbolo_nudo(P, i, r[i], factores_cargas.FactorActual, a.ColorCargas, a.ValoresCargas != 0,
                     factor * r[i]);
    }
}

// RepCargasElementos = REPresenta las CARGAS en ELEMENTOS: the loads of element e in case k, in the
// element's frame.
//   elemento [in] 1..NE; caso [in] a simple case; factor [in] its combination factor
// Blocks:  reads VerCargas, ValoresCargas, RadioFlechaElementos, FactorDeformada, SISUNI, ColorCargas;
//          writes FactorActual.
// Notes:   a type outside 1..6: its message (SEGUIR), that load skipped; types 3..5 of a moment
//          component are not drawn. A failed query: ERRIRR ("RepCargasElementos").
void RepCargasElementos(std::int32_t elemento, std::int32_t caso, double factor) {
    const AjustesDibujo& a = ajustes_dibujo;
    if (a.VerCargas == 0) return;
    const std::int32_t n = numero_cargas_elemento(elemento, caso);
    if (n <= 0) return;
    Punto3 p1{}, p2{};
    double L = 0.0;
    std::array<std::int32_t, 3> e{};
    std::array<double, 3> k{};
    std::array<store::Texto<4>, 3> t{};
    if (extremos_elemento(elemento, caso, p1, p2, L) != 0 || model::Inf_elems(elemento, "CKVP", e, k, t) != 0)
        return store::ERRIRR("RepCargasElementos");
    double metro = 1.0;
    if (store::FACSIS("m", store::control_problema.SISUNI.recortado(), metro) != 0) metro = 1.0;
    float gx = 0.0f, gy = 0.0f, gz = 0.0f;
    AngulosElemento(p1, p2, {static_cast<float>(k[0]), static_cast<float>(k[1]), static_cast<float>(k[2])},
                    elemento, gx, gy, gz);
    glPushMatrix();
    glTranslatef(p1[0], p1[1], p1[2]);
    glRotatef(gz, 0.0f, 0.0f, 1.0f);
    glRotatef(gy, 0.0f, 1.0f, 0.0f);
    glRotatef(gx, 1.0f, 0.0f, 0.0f);
    const float tamano = a.RadioFlechaElementos * a.LongPorPixel;
    const std::int32_t color = a.ColorCargas;
    const bool escribe = a.ValoresCargas != 0;
    float& FA = factores_cargas.FactorActual;
    const auto numero = [&](double x, double y, double z, double v) {
        if (escribe)
            NumeroPunto3D(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                          static_cast<float>(factor * v));
    };
    // An arrow ending at (x, 0, 0) across or along the axis, its tail at minus the scaled value.
    const auto flecha_en = [&](double x, std::size_t eje, double v) {
        std::array<double, 3> d{};
        d[eje] = largo_visible(FA * v);
        const Punto3 punta = suma({}, x, 0.0, 0.0), cola = suma(punta, -d[0], -d[1], -d[2]);
        flecha(cola, punta, tamano, 0.25f, 3.0f, color);
        numero(0.5 * (cola[0] + punta[0]), 0.5 * (cola[1] + punta[1]), 0.5 * (cola[2] + punta[2]), v);
    };
    for (std::int32_t j = 1; j <= n; ++j) {
        CargaElemento c;
        if (carga_elemento(elemento, caso, j, c) != 0) {
            store::ERRIRR("RepCargasElementos");
            break;
        }
        if (c.tipo < 1 || c.tipo > 6) {
            store::AVISOS("SEGUIR",
                          con_entero(md::kTipoCarga, c.tipo, static_cast<int>(md::kTipoCarga.size()) + 1, 4));
            continue;
        }
        const bool puntual = c.tipo == 1 || c.tipo == 6;
        for (std::size_t i = 0; i < 6; ++i) {
            if (c.v[i] == 0.0 || (c.tipo >= 3 && c.tipo <= 5 && i >= 3)) continue;
            float escala = 0.0f;
            char direccion = ' ';
            if (FactoresRepCargas(nombre(puntual ? kNombresPuntuales : kNombresRepartidas, i), escala,
                                  direccion) == 0)
                FA = static_cast<float>(escala * factor);
            const std::size_t eje = i % 3;
            const double va = c.v[i];
            if (c.tipo == 1) {
                const double x = c.v[6];
                if (i < 3) {
                    flecha_en(x, eje, va);
                } else {
                    arco(suma({}, x, 0.0, 0.0), std::abs(largo_visible(FA * va)),
                         kPasoArco * (va < 0.0 ? -1.0 : 1.0), static_cast<int>(eje), tamano, 1.0f, color);
                    numero(x, 0.0, 0.0, va);
                }
            } else if (c.tipo == 6) {
                const double vb = c.v[i + 6];
                const std::array<std::pair<double, double>, 2> simbolos{{{0.05 * L, va}, {L - 0.05 * L, vb}}};
                for (const auto& [x, v] : simbolos) {
                    if (i >= 3) {
                        arco(suma({}, x, 0.0, 0.0), std::abs(largo_visible(FA * v)),
                             kPasoArco * (v < 0.0 ? -1.0 : 1.0), static_cast<int>(eje), tamano, 1.0f, color);
                        numero(x, 0.0, 0.0, v);
                    } else if (eje == 0) {
                        const Punto3 p = suma({}, x, 0.0, 0.0), q = suma(p, largo_visible(FA * v), 0.0, 0.0);
                        flecha(p, q, tamano, 0.25f, 3.0f, color);
                        numero(0.5 * (p[0] + q[0]), 0.0, 0.0, v);
                    } else {
                        std::array<double, 3> d{};
                        d[eje] = 0.5 * largo_visible(FA * v);
                        const Punto3 p = suma({}, x - d[0], -d[1], -d[2]), q = suma({}, x + d[0], d[1], d[2]);
                        flecha(p, q, tamano, 0.25f, 3.0f, color);
                        numero(x, 0.0, 0.0, v);
                    }
                }
            } else {
                const auto [q1, q2] = valores_repartida(c, i);
                const double x0 = c.v[6], x1 = L - c.v[7], D = x1 - x0;
                const double s = std::min(metro, FA * (std::abs(q1) + std::abs(q2)));
                const int nf =
                    s > 0.0 ? static_cast<int>(std::clamp(std::trunc(D / s) + 1.0, 2.0, 15.0)) : 15;
                for (int p = 1; p <= nf; ++p) {
                    const double x = x0 + (p - 1) * D / (nf - 1);
                    const double K = q1 + (q2 - q1) * (p - 1) / (nf - 1);
                    const double l = largo_visible(FA * K);
                    if (eje == 0) {
                        const double y =
                            0.075 * FA * factores_cargas.MaximoRepartida * (K < 0.0 ? -1.0 : 1.0);
                        const Punto3 p1x = suma({}, K > 0.0 ? x : x - l, y, 0.0);
                        const Punto3 p2x = suma({}, K > 0.0 ? x + l : x, y, 0.0);
                        flecha(p1x, p2x, tamano, 0.25f, 3.0f, color);
                    } else {
                        std::array<double, 3> d{};
                        d[eje] = l;
                        flecha(suma({}, x, -d[1], -d[2]), suma({}, x, 0.0, 0.0), tamano, 0.25f, 3.0f, color);
                    }
                    const bool rotula = c.tipo == 2 ? p == nf / 2 : (p == 1 || p == nf);
                    if (rotula) numero(x, 0.0, 0.0, K);
                }
                if (eje != 0) {
                    std::array<double, 3> d1{}, d2{};
                    d1[eje] = -largo_visible(FA * q1);
                    d2[eje] = -largo_visible(FA * q2);
                    flecha(suma({}, x0, d1[1], d1[2]), suma({}, x1, d2[1], d2[2]), tamano, 0.0f, 1.0f, color);
                }
            }
        }
    }
    glPopMatrix();
}

// RepCargas = REPresenta las CARGAS: list 2311 for the case shown.
// Blocks:  reads VerCargas, ValoresCargas, CasoMostrado, EscalaCargas, TamanoModelo, the radii, the model
//          centre, ColorCargas, NU, NE, NECS, NECC; writes FactoresCargas. The colour range, the legend
//          and its switch VerRangoColores stay those of the shown quantity.
// Notes:   nothing while VerCargas is off (the list keeps what it holds). An envelope case (or no case)
//          empties the list. Failed combination factors: ERRIRR ("RepCargas"), the list untouched.
void RepCargas() {
    const AjustesDibujo& a = ajustes_dibujo;
    if (a.VerCargas == 0) return;
    const model::EstadoModelo& m = model::estado_modelo;
    const std::int32_t c = a.CasoMostrado;
    std::vector<std::pair<std::int32_t, double>> casos;
    if (c >= 1 && c <= m.NECS) {
        casos.emplace_back(c, 1.0);
    } else if (c > m.NECS && c <= m.NECS + m.NECC) {
        std::vector<double> f(static_cast<std::size_t>(std::max(m.NECS, kMaxCombinados)));
        std::array<std::int32_t, 1> e{};
        if (consulta(0, c, 0, "Combinaciones", e, f) != 0) return store::ERRIRR("RepCargas");
        for (std::int32_t k = 1; k <= m.NECS; ++k)
            if (std::abs(f[static_cast<std::size_t>(k - 1)]) >= kFactorMinimo)
                casos.emplace_back(k, f[static_cast<std::size_t>(k - 1)]);
    } else {
        glNewList(kListaCargas, GL_COMPILE);
        glEndList();
        return;
    }
    if (a.ValoresCargas != 0)
        PkM_creaFuente(4, a.ColorValoresCargas, 2, 3, 0.0f, a.AlturaValoresCargas, 0.5f);
    glNewList(kListaCargas, GL_COMPILE);
    // Extremes of each kind, for the scales
    std::vector<ExtremosCaso> extremos(casos.size());
    for (std::size_t k = 0; k < casos.size(); ++k)
        static_cast<void>(extremos_caso(casos[k].first, extremos[k]));
    // Scales
    FactoresCargas& f = factores_cargas;
    f = FactoresCargas{kSinCargas, kSinCargas, kSinCargas, kSinCargas,    0.0f,
                       kSinCargas, kSinCargas, 0.0f,       f.FactorActual};
    const double L0 = a.TamanoModelo, s = escalas_dibujo.EscalaCargas;
    const auto minimo_con = [](float& factor, double valor) {
        factor = static_cast<float>(std::min(static_cast<double>(factor), valor));
    };
    for (std::size_t k = 0; k < casos.size(); ++k) {
        const double fk = casos[k].second;
        const ExtremosCaso& x = extremos[k];
        minimo_con(f.FactorFuerzaNudo, 1.5 * s * L0 / 6.0 / x.fuerza_nudo.mayor(fk));
        minimo_con(f.FactorMomentoNudo, 1.5 * s * L0 / 18.0 / x.momento_nudo.mayor(fk));
        minimo_con(f.FactorFuerzaPuntual, 0.75 * s * L0 / 6.0 / x.fuerza_puntual.mayor(fk));
        minimo_con(f.FactorMomentoPuntual, 0.75 * s * L0 / 18.0 / x.momento_puntual.mayor(fk));
        f.MaximoRepartida = static_cast<float>(x.repartida.mayor(fk));
        minimo_con(f.FactorRepartida, 0.75 * s * L0 / 6.0 / f.MaximoRepartida);
        minimo_con(f.FactorMomentoRepartido, 0.75 * s * L0 / 18.0 / x.momento_repartido.mayor(fk));
    }
    f.FactorPesoPropio = static_cast<float>(s * L0 / 5.0);
    // The symbols, case by case (self weight, nodes, elements, thermal loads)
    const float tamano_nudos = a.RadioFlechaNudos * a.LongPorPixel;
    for (const auto& [k, fk] : casos) {
        std::array<std::int32_t, 1> e{};
        std::array<double, 3> g{};
        if (consulta(0, k, 0, "VGRA", e, g) != 0) {
            store::ERRIRR("RepCargasPesoPropio");
        } else if (g[0] != 0.0 || g[1] != 0.0 || g[2] != 0.0) {
            const double mayor = std::max({g[0], g[1], g[2]}), menor = std::min({g[0], g[1], g[2]});
            const double v = std::abs(menor) > std::abs(mayor) ? menor : mayor;
            f.FactorActual = static_cast<float>(f.FactorPesoPropio * fk);
            const Punto3 C{static_cast<float>(a.Caja.XCEN), static_cast<float>(a.Caja.YCEN),
                           static_cast<float>(a.Caja.ZCEN)};
            const double largo = f.FactorActual * std::hypot(g[0], g[1], g[2]);
            const double e = largo > 0.0 ? largo_visible(largo) / largo : 1.0;  // kept visible
            const Punto3 cola =
                suma(C, -e * f.FactorActual * g[0], -e * f.FactorActual * g[1], -e * f.FactorActual * g[2]);
            std::int32_t& solido = seleccion_raton.solido;
            const std::int32_t antes = solido;
            solido = 1;
            flecha(cola, C, 3.0f * tamano_nudos, 0.4f, 3.0f, a.ColorCargas);
            solido = antes;
            if (a.ValoresCargas != 0)
                NumeroPunto3D(0.5f * (cola[0] + C[0]), 0.5f * (cola[1] + C[1]), 0.5f * (cola[2] + C[2]),
                              static_cast<float>(fk * v));
        }
        for (std::int32_t nudo = 1; nudo <= m.NU; ++nudo)
            if (nudo_dibujado(nudo)) RepCargasNudos(nudo, k, fk);
        for (std::int32_t elemento = 1; elemento <= m.NE; ++elemento)
            if (elemento_dibujado(elemento)) RepCargasElementos(elemento, k, fk);
        for (std::int32_t elemento = 1; elemento <= m.NE; ++elemento) {
            std::array<double, 1> t{};
            if (!elemento_dibujado(elemento) || consulta(elemento, k, 0, "DCTE", e, t) != 0 || t[0] <= 0.0)
                continue;
            Punto3 p1{}, p2{};
            double L = 0.0;
            if (extremos_elemento(elemento, k, p1, p2, L) != 0) {
                store::ERRIRR("RepCargasTermicas");
                continue;
            }
            flecha(p1, p2, 3.0f * tamano_nudos, 0.0f, 1.0f, a.ColorCargas);
            if (a.ValoresCargas != 0)
                NumeroPunto3D(0.5f * (p1[0] + p2[0]), 0.5f * (p1[1] + p2[1]), 0.5f * (p1[2] + p2[2]),
                              static_cast<float>(fk * t[0]));
        }
    }
    glEndList();
}

}  // namespace view3d
