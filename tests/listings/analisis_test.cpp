// tests/listings/analisis_test.cpp: the listings of fixture models analysed by the engine, as "Analizar"
// leaves them: the data listing, then the tables of the results listing, against expected files whose
// numbers were checked against independent values: closed forms, statics, and for combined and envelope
// cases the simple cases' rows of the same listing read back.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/listings/listados_prueba.h"

namespace {

// The results tables read back from a listing.
enum class Tabla { ninguna, desplazamientos, esfuerzos, tensiones, reacciones, fuerzas };

// One row of a results table: its labels and its values with their printed precision.
struct Fila {
    std::string clave;         // the labels: node ("2"), bar end ("1 2": element, node), bar ("1 1 2")
    int componente = 0;        // result component of the first value less 1 (6 on a bar's end-J line)
    std::vector<double> v;     // the values (round-off below 1E-9 in magnitude read as 0)
    std::vector<double> semi;  // half a unit of the last printed digit of each value
};

// The rows of every table and case of a listing, keyed by table and case number.
using Tablas = std::map<std::pair<Tabla, int>, std::vector<Fila>>;

// The results tables' titles (the second line of a case title).
constexpr std::pair<std::string_view, Tabla> kTitulos[] = {
    {"D E S P L A Z A M I E N T O S", Tabla::desplazamientos},
    {"E S F U E R Z O S   E N   E L E M E N T O S", Tabla::esfuerzos},
    {"T E N S I O N E S   E N   E L E M E N T O S", Tabla::tensiones},
    {"R E A C C I O N E S", Tabla::reacciones},
    {"F U E R Z A S   E N   N U D O S", Tabla::fuerzas}};

// The table a case title's second line names (data-listing titles name none).
Tabla tabla_de(const std::string& titulo) {
    for (const auto& [texto, tabla] : kTitulos)
        if (titulo.find(texto) != std::string::npos) return tabla;
    return Tabla::ninguna;
}

// The title of a table, for the failure traces.
std::string nombre(Tabla tabla) {
    for (const auto& [texto, t] : kTitulos)
        if (t == tabla) return std::string(texto);
    return "-";
}

// Reads the results tables of a listing: a case title (" Estado de cargas  n:") and its next line set
// the table and case; a line of labels followed by numbers in scientific form is a row.
Tablas lee_tablas(const std::vector<std::string>& lineas) {
    static const std::regex kCaso(R"(^ ?Estado de cargas *(\d+):)");
    static const std::regex kEntero(R"(^-?\d+$)");
    static const std::regex kReal(R"(^-?\d\.(\d+)E([+-]\d+)$)");
    Tablas t;
    Tabla tabla = Tabla::ninguna;
    int caso = 0;
    std::string elemento;  // the element of the last start-end line of a bar-force table
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        std::smatch m;
        if (std::regex_search(lineas[i], m, kCaso)) {
            caso = std::stoi(m[1]);
            tabla = i + 1 < lineas.size() ? tabla_de(lineas[i + 1]) : Tabla::ninguna;
            if (tabla != Tabla::ninguna) t[{tabla, caso}];
            continue;
        }
        if (tabla == Tabla::ninguna) continue;
        std::vector<std::string> enteros;
        Fila f;
        bool es_fila = true;
        std::istringstream palabras(lineas[i]);
        for (std::string p; palabras >> p && es_fila;) {
            std::smatch r;
            if (f.v.empty() && std::regex_match(p, kEntero)) {
                enteros.push_back(p);
            } else if (std::regex_match(p, r, kReal)) {
                const double x = std::stod(p);
                f.v.push_back(std::abs(x) < 1e-9 ? 0.0 : x);
                f.semi.push_back(0.5 * std::pow(10.0, std::stoi(r[2]) - static_cast<int>(r[1].length())));
            } else {
                es_fila = false;
            }
        }
        if (!es_fila || enteros.empty() || f.v.empty()) continue;
        if (tabla == Tabla::esfuerzos && enteros.size() == 2) elemento = enteros[0];
        if (tabla == Tabla::esfuerzos && enteros.size() == 1) {
            enteros.insert(enteros.begin(), elemento);
            f.componente = 6;
        }
        for (const std::string& e : enteros) f.clave += (f.clave.empty() ? "" : " ") + e;
        t[{tabla, caso}].push_back(f);
    }
    return t;
}

// The row of a table and case with this key; a row of six zeros when the case has none (the reactions
// table leaves out the rows that are all zero).
Fila fila(const Tablas& t, Tabla tabla, int caso, const std::string& clave) {
    if (const auto it = t.find({tabla, caso}); it != t.end())
        for (const Fila& f : it->second)
            if (f.clave == clave) return f;
    Fila cero;
    cero.clave = clave;
    cero.v.assign(6, 0.0);
    cero.semi.assign(6, 0.0);
    return cero;
}

// The keys of a table over some cases, each once.
std::set<std::string> claves(const Tablas& t, Tabla tabla, const std::vector<int>& casos) {
    std::set<std::string> c;
    for (const int caso : casos)
        if (const auto it = t.find({tabla, caso}); it != t.end())
            for (const Fila& f : it->second) c.insert(f.clave);
    return c;
}

constexpr double kRedondeo = 1e-9;  // the round-off of an analysis the tables show as 0
constexpr double kNoSeComprueba = std::numeric_limits<double>::quiet_NaN();

// A value of the listing that hand statics or a closed form gives.
struct ValorConocido {
    const char* id;
    Tabla tabla;
    int caso;
    const char* clave;
    std::array<double, 6> valores;  // kNoSeComprueba where the value has no independent check
};

// Checks the values against the listing within their printed precision and `relativa` of the value (the
// hand values' own precision, or the effect of what a closed form neglects).
void comprueba_valores(const Tablas& t, std::span<const ValorConocido> casos, double relativa = 1e-6) {
    for (const ValorConocido& c : casos) {
        SCOPED_TRACE(c.id);
        const auto it = t.find({c.tabla, c.caso});
        ASSERT_NE(it, t.end());
        const auto f = std::find_if(it->second.begin(), it->second.end(),
                                    [&](const Fila& x) { return x.clave == c.clave; });
        ASSERT_NE(f, it->second.end());
        for (std::size_t i = 0; i < f->v.size(); ++i) {
            if (std::isnan(c.valores[i])) continue;
            EXPECT_NEAR(f->v[i], c.valores[i], f->semi[i] + kRedondeo + relativa * std::abs(c.valores[i]))
                << "valor " << i + 1;
        }
    }
}

// The resultant of the loads of a case about the origin, worked out by hand from the load lines.
struct CargaTotal {
    int caso;
    std::array<double, 3> fuerza;
    std::array<double, 3> momento;
};

// Equilibrium: the reactions of each case and its applied loads add up to zero, forces and moments about
// the origin (coordenadas: the restrained nodes' positions). The tolerance is what the printed digits
// allow, lever arms included.
void comprueba_equilibrio(const Tablas& t, std::span<const CargaTotal> cargas,
                          const std::map<std::string, std::array<double, 3>>& coordenadas) {
    for (const CargaTotal& c : cargas) {
        SCOPED_TRACE("estado " + std::to_string(c.caso));
        const auto it = t.find({Tabla::reacciones, c.caso});
        ASSERT_NE(it, t.end());
        ASSERT_FALSE(it->second.empty());
        std::array<double, 6> suma{}, tolerancia{};
        for (int d = 0; d < 3; ++d) {
            suma[d] = c.fuerza[d];
            suma[d + 3] = c.momento[d];
            tolerancia[d] = 1e-6 * (1.0 + std::abs(c.fuerza[d]));
            tolerancia[d + 3] = 1e-6 * (1.0 + std::abs(c.momento[d]));
        }
        for (const Fila& f : it->second) {
            ASSERT_TRUE(coordenadas.contains(f.clave)) << f.clave;
            const std::array<double, 3>& r = coordenadas.at(f.clave);
            const double brazo = std::abs(r[0]) + std::abs(r[1]) + std::abs(r[2]);
            const double semi_fuerza = std::max({f.semi[0], f.semi[1], f.semi[2]});
            for (int d = 0; d < 3; ++d) {
                const int d1 = (d + 1) % 3, d2 = (d + 2) % 3;
                suma[d] += f.v[d];
                suma[d + 3] += f.v[d + 3] + r[d1] * f.v[d2] - r[d2] * f.v[d1];
                tolerancia[d] += f.semi[d] + kRedondeo;
                tolerancia[d + 3] += f.semi[d + 3] + brazo * semi_fuerza + kRedondeo;
            }
        }
        for (int d = 0; d < 6; ++d) EXPECT_NEAR(suma[d], 0.0, tolerancia[d]) << "componente " << d + 1;
    }
}

// An envelope case, its component cases and its criterion for each of the twelve result components.
struct Envolvente {
    int caso;
    std::vector<int> casos;
    std::array<std::string_view, 12> criterios;
};

// The envelope of the values x of the component cases, in their order, by the criterion's definition.
double envuelve(std::string_view criterio, const std::vector<double>& x) {
    const auto por_modulo = [](double a, double b) { return std::abs(a) < std::abs(b); };
    if (criterio == "MAXI") return *std::max_element(x.begin(), x.end());
    if (criterio == "MINI") return *std::min_element(x.begin(), x.end());
    if (criterio == "MAXA") return *std::max_element(x.begin(), x.end(), por_modulo);
    if (criterio == "MINA") return *std::min_element(x.begin(), x.end(), por_modulo);
    if (criterio == "ABMA") return std::abs(*std::max_element(x.begin(), x.end(), por_modulo));
    if (criterio == "ABMI") return std::abs(*std::min_element(x.begin(), x.end(), por_modulo));
    ADD_FAILURE() << "criterio " << criterio;
    return 0.0;
}

class Analisis : public prueba::PruebaListado {
  protected:
    // Loads, analyses and lists a fixture; the listing lines. Without `completo` the results listing holds
    // the displacements, element forces and element stresses; with it also the reactions and the nodal
    // forces; `componentes` adds the nodal force components (which the engine gives for pin-jointed bars
    // only).
    std::vector<std::string> lista(const std::string& modelo, bool completo = false,
                                   bool componentes = false) {
        carga_modelo(prueba::fixture_listado(modelo + ".ptk"));
        analiza();
        return escribe_listados(completo, componentes);
    }
    // The data and results listings of the analysed model, from the start of the listing file.
    std::vector<std::string> escribe_listados(bool completo, bool componentes = false) {
        int lineas = 0;
        EXPECT_EQ(fileio::rebobina(prueba::kUnidadListado), 0);
        store::CABPAG(store::ficheros.IUSAL, lineas, 1);
        listings::KorvEscDatos();
        listings::OpcionesListado& o = listings::opciones_listado;
        o.LISRES = completo ? 1 : 0;
        o.LISDES = o.LISESF = o.LISTNS = 1;
        o.LISCOF = componentes ? 1 : 0;
        listings::KORVRE();
        return listado();
    }
    // Whether the listing holds this line.
    static bool tiene(const std::vector<std::string>& l, const std::string& linea) {
        return std::find(l.begin(), l.end(), linea) != l.end();
    }
};

// The plane truss (SI): free displacements from its 3 x 3 stiffness system solved by hand, u2x =
// 2.2222E-04 m, u3x = 3.9011E-04 m, u3y = -3.2207E-04 m; bar forces by the method of joints, N1 =
// 11 666.7 N (tension), N2 = -21 032.4 N, N3 = -3 004.6 N (compression), which the engine stores as the
// force at end I, -N, and the listing's pin-jointed bar table gives as N, tension positive.
TEST_F(Analisis, Celosia) {
    const std::vector<std::string> l = lista("celosia");
    EXPECT_TRUE(tiene(l, "      2  2.2222E-04  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00"));
    EXPECT_TRUE(tiene(l, "      3  3.9011E-04 -3.2207E-04  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00"));
    EXPECT_TRUE(tiene(l, "      1    1    2   1.167E+04"));
    EXPECT_TRUE(tiene(l, "      2    2    3  -2.103E+04"));
    EXPECT_TRUE(tiene(l, "      3    3    1  -3.005E+03"));
    prueba::compara_con_esperado(l, prueba::fixture_listado("celosia_analisis.rst"));
}

// The truss with every results table, the nodal force components included. Reactions by statics: node 1
// (-10000, 2500) N, node 2 (0, 17500) N. A component row carries a bar's end force at the node, -N along
// the bar from the node towards its other end (s = sqrt(13): the bars at node 3 lean (2, 3)/s), so the
// rows of a node's bars add up to the external force there: the reaction at nodes 1 and 2 (magnitude
// 10308 N at 165.96 and 75.96 degrees; 17500 N along Y), the load (10000, -20000) N, 22361 N, at node 3;
// the resultant row then adds the load row again at node 3 (44721 N).
TEST_F(Analisis, CelosiaCompleta) {
    const std::vector<std::string> l = lista("celosia", true, true);
    EXPECT_TRUE(err().empty()) << muestra(err());
    for (const char* fila : {"    1         1 -1.167E+04  1.0000  0.0000  0.0000    0.00   90.00   90.00",
                             "              3  3.005E+03  0.5547  0.8321  0.0000   56.31   33.69   90.00",
                             "         GLOBAL  1.031E+04 -0.9701  0.2425  0.0000  165.96   75.96   90.00",
                             "    2         1 -1.167E+04 -1.0000  0.0000  0.0000  180.00   90.00   90.00",
                             "              2  2.103E+04 -0.5547  0.8321  0.0000  123.69   33.69   90.00",
                             "         GLOBAL  1.750E+04  0.0000  1.0000  0.0000   90.00    0.00   90.00",
                             "    3         2  2.103E+04  0.5547 -0.8321  0.0000   56.31  146.31   90.00",
                             "              3  3.005E+03 -0.5547 -0.8321  0.0000  123.69  146.31   90.00",
                             "          CARGA  2.236E+04  0.4472 -0.8944  0.0000   63.43  153.43   90.00",
                             "         GLOBAL  4.472E+04  0.4472 -0.8944  0.0000   63.43  153.43   90.00"})
        EXPECT_TRUE(tiene(l, fila)) << fila;
    const Tablas t = lee_tablas(l);
    const ValorConocido kConocidos[] = {
        {"1", Tabla::reacciones, 1, "1", {-10000, 2500, 0, 0, 0, 0}},
        {"2", Tabla::reacciones, 1, "2", {0, 17500, 0, 0, 0, 0}},
        {"3", Tabla::fuerzas, 1, "3", {10000, -20000, 0, 0, 0, 0}},
    };
    comprueba_valores(t, kConocidos);
    const CargaTotal kCargas[] = {{1, {10000, -20000, 0}, {0, 0, 2 * -20000 - 3 * 10000}}};
    comprueba_equilibrio(t, kCargas, {{"1", {0, 0, 0}}, {"2", {4, 0, 0}}});
    prueba::compara_con_esperado(l, prueba::fixture_listado("celosia_completo.rst"));
}

// The plane-stress panel (mmkN) under uniform tension Sx = 100 kN / (1000 mm x 10 mm) = 1.0E-02 kN/mm2:
// the bilinear elements reproduce the uniform state exactly, u = Sx x / E (9.5238E-02 mm at x = 2000),
// v = -nu Sx y / E (-1.4286E-02 mm at y = 1000); Sigma 1 = von Mises = 1.0E-02, angle 0.
TEST_F(Analisis, Panel) {
    const std::vector<std::string> l = lista("panel");
    std::vector<std::string> r(l.size());
    std::transform(l.begin(), l.end(), r.begin(), prueba::sin_redondeo);
    EXPECT_TRUE(tiene(r, "      3  9.5238E-02 0  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00"));
    EXPECT_TRUE(tiene(r, "      6  9.5238E-02 -1.4286E-02  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00"));
    // Sxy and Sz are round-off or exact zeros, depending on the order of the arithmetic.
    std::transform(l.begin(), l.end(), r.begin(), prueba::sin_redondeo_ni_ceros);
    EXPECT_TRUE(tiene(r, "      1 M.  1.000E-02 0 0  1.000E-02 0   0.0  1.000E-02"));
    prueba::compara_con_esperado(l, prueba::fixture_listado("panel_analisis.rst"));
}

// The space cantilever (mkN, L = 2 m, E = 2.1E8 kN/m2, Iz = 142E-8 m4), closed forms of a cantilever:
// case 1, uniform w = 10 kN/m: tip deflection wL^4/8EI = 6.7069E-02 m, tip rotation wL^3/6EI =
// 4.4713E-02 rad, at the support V = wL = 20 kN and M = wL^2/2 = 20 kN*m, at mid-span V = 10 kN and
// M = wL^2/8 = 5 kN*m; case 2, P = 10 kN at a = 1 m: deflection Pa^3/3EI = 1.1178E-02 m there and
// Pa^2(3L - a)/6EI = 2.7945E-02 m at the tip, rotation Pa^2/2EI = 1.6767E-02 rad beyond the load, at
// the support V = P and M = Pa = 10 kN*m.
TEST_F(Analisis, Voladizo3d) {
    const std::vector<std::string> l = lista("voladizo3d");
    std::vector<std::string> r(l.size());
    std::transform(l.begin(), l.end(), r.begin(), prueba::sin_redondeo);
    for (const char* fila :
         {"      3  0.0000E+00 -6.7069E-02  0.0000E+00  0.0000E+00  0.0000E+00 -4.4713E-02",
          "      2  0.0000E+00 -1.1178E-02  0.0000E+00  0.0000E+00  0.0000E+00 -1.6767E-02",
          "      3  0.0000E+00 -2.7945E-02  0.0000E+00  0.0000E+00  0.0000E+00 -1.6767E-02",
          "     1    1   0.000E+00  2.000E+01  0.000E+00   0.000E+00  0.000E+00  2.000E+01",
          "          2   0.000E+00 -1.000E+01  0.000E+00   0.000E+00  0.000E+00 -5.000E+00",
          "     1    1   0.000E+00  1.000E+01  0.000E+00   0.000E+00  0.000E+00  1.000E+01"})
        EXPECT_TRUE(tiene(r, fila)) << fila;
    prueba::compara_con_esperado(l, prueba::fixture_listado("voladizo3d_analisis.rst"));
}

// The portal (cmkp: columns of 400 cm, beam of 600 cm, A = 28.5 cm2, E = 2.1E6 kp/cm2), every results
// table of its simple, combined and envelope cases.
// - Case 1 (1000 kp down on each column head) is symmetric and, with the loads over the columns, exact
//   with the beam translating rigidly: the heads sink PL/EA = 6.6834E-03 cm, the columns carry N = 1000 kp
//   (end forces +1000 at the foot, -1000 at the head), normal stress -N/A = -35.09 kp/cm2, the beam and
//   every moment and shear 0, the reactions 1000 kp up at each foot.
// - Case 2 has a null load: every value 0, no reaction row.
// - Case 3 (H = 500 kp at the head of column 1) by slope-deflection, axial strains neglected (they change
//   these values by less than 0.1 %): with I = Iz = 142 cm4 in the plane, h = 400 and L = 600 cm, the
//   beam-to-column stiffness ratio (I/L)/(I/h) = 2/3 gives the heads' rotation 0.75 sway/h, the sway
//   H h^3/(15 E I) = 7.1540 cm, each column a shear H/2 and the moment H h/2 shared 0.6 at the foot
//   (60000 kp*cm) and 0.4 at the head (40000 kp*cm); the feet react -H/2 along x.
// - Reactions balance the loads of cases 1, 3 and 4 (forces and moments about node 1).
TEST_F(Analisis, Combinaciones) {
    const std::vector<std::string> l = lista("combinaciones", true);
    EXPECT_TRUE(err().empty()) << muestra(err());
    const Tablas t = lee_tablas(l);
    prueba::compara_con_esperado(l, prueba::fixture_listado("combinaciones_analisis.rst"));

    constexpr double P = 1000.0, N = P, A = 28.5, hundimiento = P * 400.0 / (2.1e6 * A);
    constexpr double X = kNoSeComprueba;
    const ValorConocido kConocidos[] = {
        {"1.1", Tabla::desplazamientos, 1, "2", {0, -hundimiento, 0, 0, 0, 0}},
        {"1.2", Tabla::desplazamientos, 1, "3", {0, -hundimiento, 0, 0, 0, 0}},
        {"1.3", Tabla::esfuerzos, 1, "1 1", {N, 0, 0, 0, 0, 0}},
        {"1.4", Tabla::esfuerzos, 1, "1 2", {-N, 0, 0, 0, 0, 0}},
        {"1.5", Tabla::esfuerzos, 1, "2 2", {0, 0, 0, 0, 0, 0}},
        {"1.6", Tabla::esfuerzos, 1, "2 3", {0, 0, 0, 0, 0, 0}},
        {"1.7", Tabla::esfuerzos, 1, "3 4", {N, 0, 0, 0, 0, 0}},
        {"1.8", Tabla::esfuerzos, 1, "3 3", {-N, 0, 0, 0, 0, 0}},
        {"1.9", Tabla::tensiones, 1, "1 1 2", {-N / A, X, X, N / A, X, X}},
        {"1.10", Tabla::tensiones, 1, "3 4 3", {-N / A, X, X, N / A, X, X}},
        {"1.11", Tabla::reacciones, 1, "1", {0, P, 0, 0, 0, 0}},
        {"1.12", Tabla::reacciones, 1, "4", {0, P, 0, 0, 0, 0}},
        {"1.13", Tabla::fuerzas, 1, "2", {0, -P, 0, 0, 0, 0}},
        {"1.14", Tabla::fuerzas, 1, "3", {0, -P, 0, 0, 0, 0}},
    };
    comprueba_valores(t, kConocidos);

    constexpr double H = 500.0, h = 400.0, giro = 0.75 / h, desplome = H * h * h * h / (15.0 * 2.1e6 * 142.0);
    constexpr double pie = 0.6 * H * h / 2, cabeza = 0.4 * H * h / 2;
    const ValorConocido kDesplome[] = {
        {"3.1", Tabla::desplazamientos, 3, "2", {desplome, X, 0, 0, 0, -giro * desplome}},
        {"3.2", Tabla::desplazamientos, 3, "3", {desplome, X, 0, 0, 0, -giro * desplome}},
        {"3.3", Tabla::esfuerzos, 3, "1 1", {X, H / 2, 0, 0, 0, pie}},
        {"3.4", Tabla::esfuerzos, 3, "1 2", {X, -H / 2, 0, 0, 0, cabeza}},
        {"3.5", Tabla::esfuerzos, 3, "3 4", {X, H / 2, 0, 0, 0, pie}},
        {"3.6", Tabla::esfuerzos, 3, "3 3", {X, -H / 2, 0, 0, 0, cabeza}},
        {"3.7", Tabla::reacciones, 3, "1", {-H / 2, X, 0, 0, 0, pie}},
        {"3.8", Tabla::reacciones, 3, "4", {-H / 2, X, 0, 0, 0, pie}},
    };
    comprueba_valores(t, kDesplome, 1e-3);

    for (const Tabla tabla : {Tabla::desplazamientos, Tabla::esfuerzos, Tabla::tensiones, Tabla::fuerzas}) {
        SCOPED_TRACE(nombre(tabla));
        ASSERT_TRUE(t.contains({tabla, 2}));
        for (const Fila& f : t.at({tabla, 2}))
            for (const double x : f.v) EXPECT_EQ(x, 0.0) << f.clave;
    }
    EXPECT_TRUE(t.at({Tabla::reacciones, 2}).empty());

    // Load resultants about node 1 (x right, y up): case 1 -1000 kp at x = 0 and at x = 600 cm; case 3
    // +500 kp along x at y = 400 cm; case 4 = 1.35 x case 1 + 1.5 x case 3.
    const CargaTotal kCargas[] = {
        {1, {0, -2 * P, 0}, {0, 0, -600 * P}},
        {3, {500, 0, 0}, {0, 0, -400 * 500.0}},
        {4, {1.5 * 500, -1.35 * 2 * P, 0}, {0, 0, -1.35 * 600 * P - 1.5 * 400 * 500}}};
    comprueba_equilibrio(t, kCargas, {{"1", {0, 0, 0}}, {"4", {600, 0, 0}}});
}

// The portal's case 4 is 1.35 x case 1 + 1.5 x case 3, row by row, in every table that combines linearly.
// (The stresses are left out: each case's stresses come from its own force laws, the normal stress being
// that of the most stressed fibre, which does not combine linearly.)
TEST_F(Analisis, CombinacionesEstadoCombinado) {
    const Tablas t = lee_tablas(lista("combinaciones", true));
    for (const Tabla tabla : {Tabla::desplazamientos, Tabla::esfuerzos, Tabla::reacciones, Tabla::fuerzas}) {
        SCOPED_TRACE(nombre(tabla));
        ASSERT_TRUE(t.contains({tabla, 4}));
        ASSERT_FALSE(t.at({tabla, 4}).empty());
        for (const std::string& clave : claves(t, tabla, {1, 3, 4})) {
            const Fila a = fila(t, tabla, 1, clave), b = fila(t, tabla, 3, clave),
                       c = fila(t, tabla, 4, clave);
            for (std::size_t i = 0; i < c.v.size(); ++i)
                EXPECT_NEAR(c.v[i], 1.35 * a.v[i] + 1.5 * b.v[i],
                            1.35 * a.semi[i] + 1.5 * b.semi[i] + c.semi[i] + kRedondeo)
                    << clave << ", valor " << i + 1;
        }
    }
}

// The portal's envelope rows are the criterion of each result component over the cases of the envelope.
// (Not the stresses: the engine envelopes them at every station and section point of the stress laws,
// where the listing shows one value per bar.)
TEST_F(Analisis, CombinacionesEnvolventes) {
    const Tablas t = lee_tablas(lista("combinaciones", true));
    // The criteria of the fixture's envelopes.
    const Envolvente kEnvolventes[] = {
        {5,
         {1, 2, 3},
         {"MAXI", "MINI", "MAXA", "MINA", "ABMA", "MAXA", "MINI", "MAXI", "ABMI", "MINA", "ABMA", "ABMA"}},
        {6,
         {1, 2, 3, 4},
         {"ABMA", "MAXA", "MINI", "MAXI", "ABMI", "MINI", "MAXA", "MINA", "ABMA", "MAXI", "MINA", "MAXI"}}};
    for (const Envolvente& e : kEnvolventes)
        for (const Tabla tabla :
             {Tabla::desplazamientos, Tabla::esfuerzos, Tabla::reacciones, Tabla::fuerzas}) {
            SCOPED_TRACE("estado " + std::to_string(e.caso) + ", " + nombre(tabla));
            ASSERT_TRUE(t.contains({tabla, e.caso}));
            ASSERT_FALSE(t.at({tabla, e.caso}).empty());
            std::vector<int> todos = e.casos;
            todos.push_back(e.caso);
            for (const std::string& clave : claves(t, tabla, todos)) {
                const Fila env = fila(t, tabla, e.caso, clave);
                for (std::size_t i = 0; i < env.v.size(); ++i) {
                    std::vector<double> x;
                    double tolerancia = env.semi[i] + kRedondeo;
                    for (const int caso : e.casos) {
                        const Fila f = fila(t, tabla, caso, clave);
                        x.push_back(f.v[i]);
                        tolerancia = std::max(tolerancia, f.semi[i] + env.semi[i] + kRedondeo);
                    }
                    const std::string_view criterio =
                        e.criterios[static_cast<std::size_t>(env.componente) + i];
                    EXPECT_NEAR(env.v[i], envuelve(criterio, x), tolerancia)
                        << clave << ", valor " << i + 1 << " (" << criterio << ")";
                }
            }
        }
}

// With the storage switch on, the envelope step leaves the envelope displacements in job files only; the
// listing brings them back and is the same as with the switch off.
TEST_F(Analisis, CombinacionesConAlmacenEnArchivos) {
    store::configuracion.ALMFICH = 1;
    carga_modelo(prueba::fixture_listado("combinaciones.ptk"));
    analiza();
    prueba::prefijo_motor();
    for (const char* envolvente : {"DE05", "DE06"}) {
        SCOPED_TRACE(envolvente);
        int en_almacen = 1, en_archivo = 0;
        ASSERT_EQ(store::EXISTE(envolvente, en_almacen), 0);
        ASSERT_EQ(store::EXISTF(envolvente, en_archivo), 0);
        EXPECT_EQ(en_almacen, 0);
        EXPECT_EQ(en_archivo, 1);
    }
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    const std::vector<std::string> l = escribe_listados(true);
    EXPECT_TRUE(err().empty()) << muestra(err());
    prueba::compara_con_esperado(l, prueba::fixture_listado("combinaciones_analisis.rst"));
}

// The space frame (mkN; A = 28.5E-4 m2, G = 8.1E7 kN/m2, It = 6.98E-8 m4, unit weight 78.5 kN/m3), bar
// loads in local axes. Local axes by hand: bar 1 (node 1 to 2) x = Z, y = Y; bar 2 (2 to 3) x = X,
// y = Y, z = Z; bar 3 (4 to 3, reference node 5) x = Z, y = (-6, 5, 0)/s, z = (-5, -6, 0)/s with
// s = sqrt(61); bar 4 (2 to 5, point (0, 0, 10)) x = Y, y = Z, z = X.
// - Case 1 resultants: bar 1 triangle 2 kN/m along x, +4 kN in Z on the Z axis; bar 2 -10 kN/m along z,
//   -60 kN in Z at (3, 0, 4); bar 4 -5 kN along z, -5 kN in X at (0, 1.5, 4); bar 3 the given fixed-end
//   forces f1..f12, applied as -R^T f: forces (27, 8, -s)/s at node 4 and (93, 14, -7s)/s at node 3,
//   moments (60, 11, -4s)/s and (126, 17, -10s)/s. Total force (-5 + 120/s, 22/s, -64), moment about
//   node 1 (130/s, 208 + 400/s, 132/s - 6.5).
// - Case 2: the self weight w = 78.5 x 28.5E-4 kN/m lumped half at each end of the 19 m of bars, -19 w in
//   Z, moment (-12.5 w, 42 w, 0); the thermal loads are self-balanced.
// - Members that statics settles: bar 4 is a cantilever from node 2 (node 5 free): case 1 end I carries
//   Vz = 5, My = -5 x 1.5; case 2 the lumped tip load w L/2 and its moment w L^2/2, L = 5 m. Node 3
//   turns about Z against bar 3's torsion alone (bar 2 is released there about y and z): GZ = -f10 L/GIt
//   and the torque at node 4 is f4 + f10. Bar 2's released end has no bending moments. In case 2 the
//   nodal forces of the free nodes are the lumped weights: node 2 7.5 w, node 3 5 w, node 5 2.5 w down.
TEST_F(Analisis, Marco3d) {
    const std::vector<std::string> l = lista("marco3d", true);
    EXPECT_TRUE(err().empty()) << muestra(err());
    const Tablas t = lee_tablas(l);

    const double s = std::sqrt(61.0), w = 78.5 * 28.5e-4, GIt = 8.1e7 * 6.98e-8;
    constexpr double X = kNoSeComprueba;
    const ValorConocido kConocidos[] = {
        {"1.1", Tabla::desplazamientos, 1, "3", {X, X, X, X, X, -10.0 * 4.0 / GIt}},
        {"1.2", Tabla::esfuerzos, 1, "3 4", {X, X, X, 4.0 + 10.0, X, X}},
        {"1.3", Tabla::esfuerzos, 1, "3 3", {X, X, X, 0, X, X}},
        {"1.4", Tabla::esfuerzos, 1, "4 2", {0, 0, 5.0, 0, -5.0 * 1.5, 0}},
        {"1.5", Tabla::esfuerzos, 1, "4 5", {0, 0, 0, 0, 0, 0}},
        {"1.6", Tabla::esfuerzos, 1, "2 3", {X, X, X, X, 0, 0}},
        {"1.7", Tabla::fuerzas, 1, "2", {0, 0, 0, 0, 0, 0}},
        {"1.8", Tabla::fuerzas, 1, "3", {0, 0, 0, 0, 0, 0}},
        {"1.9", Tabla::fuerzas, 1, "5", {0, 0, 0, 0, 0, 0}},
        {"2.1", Tabla::esfuerzos, 2, "4 2", {0, w * 5.0 / 2, 0, 0, 0, w * 25.0 / 2}},
        {"2.2", Tabla::esfuerzos, 2, "4 5", {0, -w * 5.0 / 2, 0, 0, 0, 0}},
        {"2.3", Tabla::esfuerzos, 2, "2 3", {X, X, X, X, 0, 0}},
        {"2.4", Tabla::fuerzas, 2, "2", {0, 0, -7.5 * w, 0, 0, 0}},
        {"2.5", Tabla::fuerzas, 2, "3", {0, 0, -5.0 * w, 0, 0, 0}},
        {"2.6", Tabla::fuerzas, 2, "5", {0, 0, -2.5 * w, 0, 0, 0}},
    };
    comprueba_valores(t, kConocidos);

    const CargaTotal kCargas[] = {
        {1, {-5.0 + 120.0 / s, 22.0 / s, -64.0}, {130.0 / s, 208.0 + 400.0 / s, 132.0 / s - 6.5}},
        {2, {0, 0, -19.0 * w}, {-12.5 * w, 42.0 * w, 0}}};
    comprueba_equilibrio(t, kCargas, {{"1", {0, 0, 0}}, {"4", {6, 0, 0}}});
    prueba::compara_con_esperado(l, prueba::fixture_listado("marco3d_analisis.rst"));
}

}  // namespace
