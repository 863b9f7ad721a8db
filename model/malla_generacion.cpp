// model/malla_generacion.cpp: the quadrilateral mesh. MESH finds the shared sides of the superelements,
// maps each superelement's node grid, numbers its nodes (taking the nodes of a side shared with a
// superelement of the same type generated before it, merging coincident nodes otherwise), makes its
// elements, adds transition nodes and, on request, renumbers the nodes with RENMAL. Called by SD_KORV;
// calls the listing writers and ERRIRR. Blocks: reads the read fields of DatosMalla, writes its work
// fields and results; reads Ficheros (IUSAL, IUERR); IESTADO through ERRIRR.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/malla.h"
#include "model/malla_interno.h"
#include "model/nudos_interno.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace model {

namespace {

namespace mi = malla_interno;
namespace msj = mensaje_malla;
using malla_interno::con_parentesis;
using nudos_interno::con_numero;

constexpr std::string_view kRutina = "MESH";
constexpr float kTolerancia = 1.0e-6F;   // coincidence of two nodes, each coordinate
constexpr float kRazonDiagonal = 1.02F;  // |AC| / |BD| above which a cell is split along BD
constexpr std::array<float, 8> kS = {-1.0F, -1.0F, -1.0F, 0.0F, 1.0F, 1.0F, 1.0F, 0.0F};  // s of position p
constexpr std::array<float, 8> kT = {-1.0F, 0.0F, 1.0F, 1.0F, 1.0F, 0.0F, -1.0F, -1.0F};  // t of position p
// Direction of the copy of side m of an earlier superelement into side k: +1 same order, -1 reversed.
constexpr std::array<std::array<int, 4>, 4> kSentido = {
    {{-1, 1, 1, -1}, {1, -1, -1, 1}, {1, -1, -1, 1}, {-1, 1, 1, -1}}};

// The failure of the run: the lines in the listing and the errors file, then ERRIRR "MESH".
int falla(std::initializer_list<std::string_view> lineas) {
    mi::listado(lineas);
    mi::errores(lineas);
    store::ERRIRR(kRutina);
    return 1;
}

int falla_capacidad(std::string_view texto, std::int32_t cuenta, std::int32_t maximo) {
    const auto l = mi::excede(texto, cuenta, maximo);
    return falla({l[0], l[1]});
}

// Super-nodes of side k (1..4): start corner 2k - 1, end corner 2k + 1 (1 for side 4), mid-side 2k.
std::int32_t inicio(const Superelemento& se, int k) { return se.supernudos(2 * k - 1); }
std::int32_t fin(const Superelemento& se, int k) { return se.supernudos(k == 4 ? 1 : 2 * k + 1); }
std::int32_t medio(const Superelemento& se, int k) { return se.supernudos(2 * k); }

// Whether side k of a and side m of b run between the same corners in opposite directions (and through
// the same mid-side super-node when both have eight).
bool lados_coinciden(const Superelemento& a, int k, const Superelemento& b, int m) {
    return inicio(a, k) == fin(b, m) && fin(a, k) == inicio(b, m) &&
           (a.paso != 1 || b.paso != 1 || medio(a, k) == medio(b, m));
}

// Node lines of a grid of n element rows (or columns).
int lineas(int tipo, int n) { return tipo <= 2 ? n + 1 : 2 * n + 1; }

// The serendipity function of position p (1..8) at (s, t).
float forma(int p, float s, float t) {
    const float sk = kS[static_cast<std::size_t>(p - 1)];
    const float tk = kT[static_cast<std::size_t>(p - 1)];
    if (sk != 0.0F && tk != 0.0F) return 0.25F * (1.0F + s * sk) * (1.0F + t * tk) * (s * sk + t * tk - 1.0F);
    if (sk == 0.0F) return 0.5F * (1.0F - s * s) * (1.0F + t * tk);
    return 0.5F * (1.0F + s * sk) * (1.0F - t * t);
}

// The superelement in work: its record, grid size and the coordinates of its eight points.
struct EnCurso {
    int numero = 0;
    const Superelemento& se;
    int f = 0, e = 0;
    std::array<float, 8> px{}, py{};
};

// Node number of point p (1..U) of side k of the grid.
std::int32_t& punto_de_lado(DatosMalla& d, const EnCurso& c, int k, int p) {
    switch (k) {
        case 1:
            return d.rejilla(c.f)(p);
        case 2:
            return d.rejilla(p)(c.e);
        case 3:
            return d.rejilla(1)(p);
        default:
            return d.rejilla(p)(1);
    }
}
int puntos_de_lado(const EnCurso& c, int k) { return k == 2 || k == 4 ? c.f : c.e; }

// Writes the listings of step 2: the neighbours and the heading of the superelement lines.
void lista_conectividad(const DatosMalla& d) {
    mi::listado(
        {"", "", " " + std::string(msj::kConectividad), " " + std::string(msj::kCabeceraConectividad), ""});
    for (int a = 1; a <= d.NSUP; ++a) {
        std::string l = con_numero("  ", a, 4) + std::string(15, ' ');
        for (int k = 1; k <= 4; ++k) l += fileio::edita_i(d.vecino(a)(k), 4) + "      ";
        mi::listado({l});
    }
    mi::listado(
        {"", " " + std::string(msj::kInformacion), "", " " + std::string(msj::kCabeceraInformacion), ""});
}

void lista_superelemento(const EnCurso& c) {
    const Superelemento& se = c.se;
    std::string l = " " + fileio::edita_i(c.numero, 3) + "    " + fileio::edita_i(se.filas, 3) + "    " +
                    fileio::edita_i(se.columnas, 3) + "   " + fileio::edita_i(se.material, 3) + "     " +
                    fileio::edita_i(se.propiedad, 3) + "   ";
    for (int p = 1; p <= 8; p += se.paso) l += fileio::edita_i(se.supernudos(p), 4);
    mi::listado({l});
}

// Step 1: the neighbour across each side and the interface sides. A side that meets another side of its
// own superelement makes the superelement its own neighbour (refused in step 3).
void conectividad(DatosMalla& d) {
    for (int a = 1; a <= d.NSUP; ++a)
        for (int k = 1; k <= 4; ++k)
            for (int b = 1; b <= d.NSUP; ++b)
                for (int m = 1; m <= 4; ++m) {
                    if (a == b && k == m) continue;
                    if (!lados_coinciden(d.superelementos(a), k, d.superelementos(b), m)) continue;
                    d.vecino(a)(k) = b;
                    d.lado_interfaz(a) = k;
                    d.lado_interfaz(b) = m;
                }
}

// Step 3.4: the sides shared with superelements of the same type generated before; copiado(k) tells
// which sides took their nodes. 1 when the superelement is its own neighbour (reported).
int copia_lados(DatosMalla& d, const EnCurso& c, std::array<bool, 5>& copiado) {
    for (int k = 1; k <= 4; ++k) {
        const std::int32_t l = d.vecino(c.numero)(k);
        if (l == c.numero) return falla({msj::kErrorConectividad});
        if (l == 0 || l > c.numero || d.superelementos(l).tipo != c.se.tipo) continue;
        const int u = puntos_de_lado(c, k);
        for (int m = 1; m <= 4; ++m) {
            if (!lados_coinciden(c.se, k, d.superelementos(l), m)) continue;
            // sides of other subdivisions are not copied: their nodes merge where they coincide
            if (d.longitud_contorno(l)(m) != u) break;
            const bool directo =
                kSentido[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(k - 1)] == 1;
            for (int p = 1; p <= u; ++p)
                punto_de_lado(d, c, k, p) = d.contorno(l)(m)(directo ? p : u + 1 - p);
            copiado[static_cast<std::size_t>(k)] = true;
            break;
        }
    }
    return 0;
}

// Step 3.5: the coordinates of every grid point.
void mapea(DatosMalla& d, const EnCurso& c) {
    const float ds = 2.0F / static_cast<float>(c.f - 1);
    const float dt = 2.0F / static_cast<float>(c.e - 1);
    for (int i = 1; i <= c.f; ++i)
        for (int j = 1; j <= c.e; ++j) {
            const float s = 1.0F - static_cast<float>(i - 1) * ds;
            const float t = -1.0F + static_cast<float>(j - 1) * dt;
            float x = 0.0F, y = 0.0F;
            for (int p = 1; p <= 8; ++p) {
                const float n = forma(p, s, t);
                x += n * c.px[static_cast<std::size_t>(p - 1)];
                y += n * c.py[static_cast<std::size_t>(p - 1)];
            }
            d.x_rejilla(i)(j) = x;
            d.y_rejilla(i)(j) = y;
        }
}

// Step 3.6: numbers the grid points that no copied side holds, merging coincident nodes.
int numera(DatosMalla& d, const EnCurso& c, const std::array<bool, 5>& copiado) {
    const int i0 = copiado[3] ? 2 : 1, i1 = copiado[1] ? c.f - 1 : c.f;
    const int j0 = copiado[4] ? 2 : 1, j1 = copiado[2] ? c.e - 1 : c.e;
    for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j) {
            if (c.se.tipo == 5 && i % 2 == 0 && j % 2 == 0) {
                d.rejilla(i)(j) = 0;  // cell centre of an eight-node element: no node
                continue;
            }
            const float x = d.x_rejilla(i)(j), y = d.y_rejilla(i)(j);
            if (d.NN + 1 > kMaxNudosMalla)
                return falla_capacidad(msj::kNudosGenerados, d.NN + 1, kMaxNudosMalla);
            std::int32_t nudo = 0;
            for (std::int32_t n = 1; n <= d.NN && nudo == 0; ++n)
                if (std::abs(x - d.x(n)) <= kTolerancia && std::abs(y - d.y(n)) <= kTolerancia) nudo = n;
            if (nudo == 0) {
                nudo = ++d.NN;
                d.z(nudo) = 0.0F;
            }
            d.x(nudo) = x;
            d.y(nudo) = y;
            d.rejilla(i)(j) = nudo;
        }
    return 0;
}

// Step 3.8: the elements of the superelement, cell by cell.
int genera_elementos(DatosMalla& d, const EnCurso& c) {
    const Superelemento& se = c.se;
    const std::int32_t lado = d.lado_interfaz(c.numero);
    auto distancia = [&](int i1, int j1, int i2, int j2) {
        const float dx = d.x_rejilla(i1)(j1) - d.x_rejilla(i2)(j2);
        const float dy = d.y_rejilla(i1)(j1) - d.y_rejilla(i2)(j2);
        return std::sqrt(dx * dx + dy * dy);
    };
    for (int k = 1; k <= se.filas; ++k)
        for (int col = 1; col <= se.columnas; ++col) {
            const bool en_interfaz = (lado == 1 && k == se.filas) || (lado == 2 && col == se.columnas) ||
                                     (lado == 3 && k == 1) || (lado == 4 && col == 1);
            auto agrega = [&](std::initializer_list<std::int32_t> nudos) {
                if (d.NE + 1 > kMaxElementosMalla)
                    return falla_capacidad(msj::kElementosGenerar, d.NE + 1, kMaxElementosMalla);
                ElementoMalla& el = d.elementos(++d.NE);
                el = ElementoMalla{};
                el.tipo = se.tipo;
                el.material = se.material;
                el.propiedad = se.propiedad;
                el.interfaz = en_interfaz ? lado : 0;
                for (const std::int32_t n : nudos) {
                    el.nudos(++el.n_nudos) = n;
                    for (const std::int32_t o : nudos) d.diferencia = std::max(d.diferencia, std::abs(n - o));
                }
                return 0;
            };
            int r = 0;
            if (se.tipo <= 2) {
                // cell corners A (k+1, c), B (k+1, c+1), C (k, c+1), D (k, c)
                const std::int32_t a = d.rejilla(k + 1)(col), b = d.rejilla(k + 1)(col + 1);
                const std::int32_t cc = d.rejilla(k)(col + 1), dd = d.rejilla(k)(col);
                if (se.tipo == 2) {
                    r = agrega({a, b, cc, dd});
                } else if (distancia(k + 1, col, k, col + 1) / distancia(k + 1, col + 1, k, col) >
                           kRazonDiagonal) {
                    r = agrega({a, b, dd});
                    if (r == 0) r = agrega({b, cc, dd});
                } else {
                    r = agrega({a, b, cc});
                    if (r == 0) r = agrega({a, cc, dd});
                }
            } else {
                // block of 3 x 3 grid points: corners A, B, C, D, mid-sides, centre O
                const int i = 2 * k, j = 2 * col;
                const std::int32_t a = d.rejilla(i + 1)(j - 1), mab = d.rejilla(i + 1)(j),
                                   b = d.rejilla(i + 1)(j + 1);
                const std::int32_t mbc = d.rejilla(i)(j + 1), cc = d.rejilla(i - 1)(j + 1),
                                   mcd = d.rejilla(i - 1)(j);
                const std::int32_t dd = d.rejilla(i - 1)(j - 1), mda = d.rejilla(i)(j - 1),
                                   o = d.rejilla(i)(j);
                if (se.tipo == 5) {
                    r = agrega({a, mab, b, mbc, cc, mcd, dd, mda});
                } else if (distancia(i + 1, j - 1, i - 1, j + 1) / distancia(i + 1, j + 1, i - 1, j - 1) >
                           kRazonDiagonal) {
                    r = agrega({dd, a, b, mda, mab, o});
                    if (r == 0) r = agrega({b, cc, dd, mbc, mcd, o});
                } else {
                    r = agrega({a, b, cc, mab, mbc, o});
                    if (r == 0) r = agrega({cc, dd, a, mcd, mda, o});
                }
            }
            if (r != 0) return r;
        }
    return 0;
}

// One superelement: step 3 for superelement I.
int genera_superelemento(DatosMalla& d, int numero) {
    const Superelemento& se = d.superelementos(numero);
    VERIFICA(
        se.filas >= 1 && se.columnas >= 1 && (se.paso == 1 || se.paso == 2) && se.tipo >= 1 && se.tipo <= 5,
        "a superelement as EDMALLA checks it");
    EnCurso c{.numero = numero, .se = se, .f = lineas(se.tipo, se.filas), .e = lineas(se.tipo, se.columnas)};
    if (store::iguales(d.TSAL.vista(), "STAN")) lista_superelemento(c);
    if (c.f > kMaxLineasRejilla || c.e > kMaxLineasRejilla)
        return falla({"", "", msj::kSubdivisiones, msj::kExcede});

    for (int p = 1; p <= 8; p += se.paso) {
        const std::int32_t s = se.supernudos(p);
        VERIFICA(s >= 1 && s <= kMaxSupernudos, "super-nodes 1 to 100");
        c.px[static_cast<std::size_t>(p - 1)] = d.x_supernudo(s);
        c.py[static_cast<std::size_t>(p - 1)] = d.y_supernudo(s);
    }
    if (se.paso == 2)
        for (std::size_t p = 1; p < 8; p += 2) {
            const std::size_t siguiente = (p + 1) % 8;
            c.px[p] = (c.px[p - 1] + c.px[siguiente]) / 2.0F;
            c.py[p] = (c.py[p - 1] + c.py[siguiente]) / 2.0F;
        }

    d.rejilla = {};
    std::array<bool, 5> copiado{};
    if (copia_lados(d, c, copiado) != 0) return 1;
    mapea(d, c);
    if (numera(d, c, copiado) != 0) return 1;
    for (int k = 1; k <= 4; ++k) {
        const int u = puntos_de_lado(c, k);
        d.longitud_contorno(numero)(k) = u;
        for (int p = 1; p <= u; ++p) d.contorno(numero)(k)(p) = punto_de_lado(d, c, k, p);
    }
    return genera_elementos(d, c);
}

// Step 4: the mid-side nodes of six-node triangles with straight sides go to the midpoints of their sides.
void endereza_lados(DatosMalla& d) {
    for (int q = 1; q <= d.NE; ++q) {
        const ElementoMalla& el = d.elementos(q);
        if (el.tipo != 4) continue;
        for (int m = 1; m <= 3; ++m) {
            const std::int32_t a = el.nudos(m), b = el.nudos(m == 3 ? 1 : m + 1), medio = el.nudos(m + 3);
            d.x(medio) = (d.x(a) + d.x(b)) / 2.0F;
            d.y(medio) = (d.y(a) + d.y(b)) / 2.0F;
        }
    }
}

// Step 5: the mid-side node of each side of a second-order element on an interface goes into the
// first-order interface element that has that side (running the other way). An element that already
// holds kMaxNudosElemento nodes takes no more.
void transiciones(DatosMalla& d) {
    for (int q = 1; q <= d.NE; ++q) {
        const ElementoMalla& eq = d.elementos(q);
        if (eq.tipo < 3 || eq.interfaz == 0) continue;
        const int lados = eq.tipo == 5 ? 4 : 3;
        int previo = 0;
        for (int m = 1; m <= lados; ++m) {
            const bool ocho = eq.tipo == 5;
            const std::int32_t c1 = eq.nudos(ocho ? 2 * m - 1 : m);
            const std::int32_t medio = eq.nudos(ocho ? 2 * m : m + 3);
            const std::int32_t c2 = eq.nudos(ocho ? (m == 4 ? 1 : 2 * m + 1) : (m == 3 ? 1 : m + 1));
            int hallado = 0;
            for (int r = 1; r <= d.NE && hallado == 0; ++r) {
                ElementoMalla& er = d.elementos(r);
                if (r == q || r == previo || er.tipo > 2 || er.interfaz == 0 ||
                    er.n_nudos >= kMaxNudosElemento)
                    continue;
                for (int u = 1; u <= er.n_nudos; ++u) {
                    const int v = u == er.n_nudos ? 1 : u + 1;
                    if (er.nudos(u) != c2 || er.nudos(v) != c1) continue;
                    for (int w = er.n_nudos; w > u; --w) er.nudos(w + 1) = er.nudos(w);
                    er.nudos(u + 1) = medio;
                    ++er.n_nudos;
                    hallado = r;
                    break;
                }
            }
            previo = hallado;
        }
    }
}

// Step 6: the nodes that share an element with each node; 1 when a node has more than the capacity.
int lista_vecinos(DatosMalla& d) {
    VERIFICA(d.capacidad_vecinos >= 1 && d.capacidad_vecinos <= kMaxVecinos,
             "a neighbour capacity of 1 to 24");
    for (int n = 1; n <= d.NN; ++n) d.n_vecinos(n) = 0;
    for (int q = 1; q <= d.NE; ++q) {
        const ElementoMalla& el = d.elementos(q);
        for (int i = 1; i <= el.n_nudos; ++i) {
            const std::int32_t a = el.nudos(i);
            std::int32_t& n = d.n_vecinos(a);
            for (int j = 1; j <= el.n_nudos; ++j) {
                const std::int32_t b = el.nudos(j);
                const auto lista = std::span(d.vecinos(a).v).first(static_cast<std::size_t>(n));
                if (b == a || std::ranges::find(lista, b) != lista.end()) continue;
                if (n == d.capacidad_vecinos)
                    return falla({con_numero(msj::kVecinos, a, 5) +
                                  con_parentesis(msj::kSuperiorMaximo, d.capacidad_vecinos, 4)});
                d.vecinos(a)(++n) = b;
                d.diferencia = std::max(d.diferencia, std::abs(a - b));
            }
        }
    }
    return 0;
}

}  // namespace

// MESH = MESH generation: the nodes and elements of superelements 1..NSUP of DatosMalla, in that order.
// Blocks:  reads NSUP, the super-nodes, the superelements, TIMP, OREN, TSAL and the neighbour capacity;
//          clears and writes the work fields and the results (NN, x, y, z, NE, elements, node
//          difference, renumbering) of DatosMalla.
// Returns: 0 generated; 1 failed: a superelement of more than 21 node lines, the 1001st candidate node
//          (even one that would coincide with an existing node), the 1001st element, a node with more
//          neighbours than the capacity, or a superelement that is its own neighbour. The lines go to the
//          listing and the errors file, then ERRIRR "MESH"; NN and NE hold what was made before.
// Notes:   a side is taken from a neighbour of the same type generated before only when both have the same
//          number of points on it; other shared sides merge their nodes where both coordinates agree
//          within 1e-6. A side that meets another side of the same superelement is a connectivity error.
//          The new numbers of RENMAL are applied when the mesh is written into the model.
int MESH() {
    DatosMalla& d = datos_malla;
    d.NN = d.NE = 0;
    d.diferencia = 0;
    d.renumerada = 0;
    d.vecino = {};
    d.lado_interfaz = {};
    d.contorno = {};
    d.longitud_contorno = {};
    d.rejilla = {};
    d.x_rejilla = {};
    d.y_rejilla = {};
    VERIFICA(d.NSUP <= kMaxSuperelementos, "at most 20 superelements");
    conectividad(d);
    const bool stan = store::iguales(d.TSAL.vista(), "STAN");
    if (stan) lista_conectividad(d);
    for (int i = 1; i <= d.NSUP; ++i)
        if (genera_superelemento(d, i) != 0) return 1;
    endereza_lados(d);
    if (d.TIMP != 0) transiciones(d);
    if (d.OREN != 0) {
        if (lista_vecinos(d) != 0) return 1;
        if (stan)
            mi::listado({"", "", con_numero(" " + std::string(msj::kDiferenciaOriginal), d.diferencia, 4)});
        RENMAL();
    }
    return 0;
}

// RENMAL = RENumera la MALla: a numbering of the nodes that lowers the node difference.
// Blocks:  reads NN, the neighbour lists and the node difference D0 of DatosMalla; writes renumerada,
//          nuevo, viejo and, when a numbering is adopted, the node difference.
// Notes:   from every start node in turn, a breadth-first numbering that gives each node's unnumbered
//          neighbours (in list order) the next numbers; a start is abandoned as soon as a difference
//          reaches the best found so far (D0 at first) or when its nodes run out before all NN are
//          numbered (a mesh in several parts). The last complete start is the best; it is adopted when it
//          is below D0 (listing with "STAN"), otherwise the numbering stays as generated and the
//          listing says so whatever TSAL is.
void RENMAL() {
    DatosMalla& d = datos_malla;
    d.renumerada = 1;
    const std::int32_t d0 = d.diferencia;
    std::int32_t mejor = d0;
    const auto nn = static_cast<std::size_t>(d.NN);
    std::vector<std::int32_t> numero(nn + 1), mejor_numero;
    std::vector<std::int32_t> cola;
    cola.reserve(nn);
    for (std::int32_t v = 1; v <= d.NN; ++v) {
        std::ranges::fill(numero, 0);
        cola.assign(1, v);
        numero[static_cast<std::size_t>(v)] = 1;
        std::int32_t ultimo = 1, mayor = 0;
        bool abandonado = false;
        for (std::size_t k = 0; k < cola.size() && !abandonado; ++k) {
            const std::int32_t b = cola[k];
            const std::int32_t nb = numero[static_cast<std::size_t>(b)];
            for (int i = 1; i <= d.n_vecinos(b) && !abandonado; ++i) {
                const std::int32_t w = d.vecinos(b)(i);
                if (numero[static_cast<std::size_t>(w)] != 0) continue;
                numero[static_cast<std::size_t>(w)] = ++ultimo;
                cola.push_back(w);
                abandonado = ultimo - nb >= mejor;
                mayor = std::max(mayor, ultimo - nb);
            }
        }
        if (abandonado || ultimo != d.NN) continue;
        mejor_numero = numero;
        mejor = mayor;
    }
    if (!mejor_numero.empty() && mejor < d0) {
        d.diferencia = mejor;
        for (std::int32_t n = 1; n <= d.NN; ++n) {
            d.nuevo(n) = mejor_numero[static_cast<std::size_t>(n)];
            d.viejo(d.nuevo(n)) = n;
        }
        if (store::iguales(d.TSAL.vista(), "STAN"))
            mi::listado({con_numero(" " + std::string(msj::kDiferenciaNueva), mejor, 4), "", ""});
        return;
    }
    d.renumerada = 0;
    mi::listado(
        {"", "     " + std::string(msj::kOriginalMantenido), "     " + std::string(msj::kSemiancho), ""});
}

}  // namespace model
