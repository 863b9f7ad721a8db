// tests/model/elementos_test.cpp: the element groups section read by the model data reader: the group
// table IGRU, the per-group arrays of the four fixture models (truss, space frame, plane panel, mixed
// model), the group headers, generation, and every refusal with its message. Expected reference points
// are worked by hand from the node coordinates of each fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/model.h"
#include "tests/model/modelo_prueba.h"

namespace {

using model::estado_modelo;

std::vector<std::int32_t> enteros(std::string_view nombre) {
    const auto v = store::vista<std::int32_t>(nombre);
    return {v.begin(), v.end()};
}

std::vector<double> dobles(std::string_view nombre) {
    const auto v = store::vista<double>(nombre);
    return {v.begin(), v.end()};
}

// Position of the first record that holds the text (-1: none).
int posicion(const std::vector<std::string>& registros, std::string_view texto) {
    const auto i = std::ranges::find_if(
        registros, [&](const std::string& r) { return r.find(texto) != std::string::npos; });
    return i == registros.end() ? -1 : static_cast<int>(i - registros.begin());
}

// Whether the element groups section was read without failure (the steps after it are not looked at).
bool leidos(const prueba::Registros& registros) {
    return !prueba::muestra_linea(registros.avs(), "** ERROR ** En lectura de elementos");
}

class ELELEM : public prueba::PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prueba::reinicia_todo();
        ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
        store::ConfBarraEstado(1);
    }
    // Reads the model and makes the engine's prefix current to look at its arrays.
    void lee() {
        store::estado_general.IESTADO = 0;
        model::MLDATOS(0);
        ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    }
    // A model of nodes 1..n along the first axis (node i at x = i - 1), one material and two property
    // sets, with these element section lines. With a group of plane elements the nodes stand, eight by
    // eight, at the nodes of 8-node squares of side 2 set 3 apart: nodes 8b+1..8b+4 are a square's
    // corners, 8b+5..8b+8 its mid-side nodes, so that those four, the four corners and the eight make
    // sound elements (the loader refuses elements on one line).
    void lee_lineas(const std::vector<std::string>& elementos, int nudos = 30) {
        const bool planos = std::ranges::any_of(elementos, [](const std::string& e) {
            return e.find("EPTP") != e.npos || e.find("EPDP") != e.npos;
        });
        constexpr std::array<int, 8> kX{0, 2, 2, 0, 1, 2, 1, 0}, kY{0, 0, 2, 2, 0, 1, 2, 1};
        std::vector<std::string> l = {">COORDENADAS"};
        for (int i = 1; i <= nudos; ++i) {
            const auto j = static_cast<std::size_t>((i - 1) % 8);
            l.push_back(planos ? std::to_string(i) + " " + std::to_string(3 * ((i - 1) / 8) + kX[j]) + " " +
                                     std::to_string(kY[j]) + " 0"
                               : std::to_string(i) + " " + std::to_string(i - 1) + " 0 0");
        }
        l.insert(l.end(),
                 {">MATERIALES", "1 2.1E8 8.1E7 0.3 78.5", ">PROPIEDADES", "1 1E-3", "2 2E-3", ">ELEMENTOS"});
        l.insert(l.end(), elementos.begin(), elementos.end());
        l.emplace_back(">CARGAS");
        prueba::abre_lineas(carpeta_, l);
        lee();
    }
};

// The four fixture models: the group table, the counts and flags, and every per-group array.
TEST_F(ELELEM, ModelosDeCadaTipo) {
    struct Arreglo {
        const char* nombre;
        std::vector<std::int32_t> enteros;  // type E arrays
        std::vector<double> dobles;         // type D arrays
    };
    struct Caso {
        const char* archivo;
        std::vector<std::int32_t> igru;
        std::int32_t ne, maxegr;
        std::array<std::int32_t, 4> hay;  // HAYBNAE, HAYBNRE, HAYEPTP, HAYEPDP
        std::vector<Arreglo> arreglos;
        std::vector<const char*> ausentes;
    };
    const Caso casos[] = {
        {"celosia.ptk",
         {1, 7, 0, 2},
         7,
         7,
         {1, 0, 0, 0},
         {{"IE01",
           {1, 2, 3, 4, 1, 1, 4, 2, 3, 4, 1, 3, 4, 1, 1, 1, 1, 1, 1, 1, 1,
            1, 1, 2, 1, 2, 1, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
           {}},
          // along X: +L1 in Y; CAR; auxiliary node 3; along Y upwards: -L1 in X, downwards: +L1 in X
          {"CA01", {}, {0, 3, 3, 3, 0, -4, 4, 3, 0, 7, 4, 7, 0, 4, 0, 1, 0, 0, 0, 0, 0}}},
         {"LN01", "IE02"}},
        {"marco3d.ptk",
         {2, 5, 0, 2},
         5,
         5,
         {0, 1, 0, 0},
         {{"IE01",
           {1, 2, 4, 3, 1, 2, 3, 3, 5, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 5, 0, 0, 0, 0, 0, 2, 0},
           {}},
          {"CA01", {}, {-3, 0, 4, 1, 0, 0, 7, 3, 2, 4, 0, 0, 5, 3, 1}},
          {"LN01", {0, 111, 0, 0, 0, 0, 0, 0, 111000, 0}, {}}},
         {}},
        {"panel.ptk",
         {3, 4, 1, 4},
         4,
         4,
         {0, 0, 1, 0},
         {{"IE01",
           {1, 2, 4, 5, 2, 3, 5, 6, 5, 6, 8, 9, 4, 5, 7, 8, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
           {}}},
         {"CA01", "LN01"}},
        {"mixto.ptk",
         {1, 2, 0, 2, 3, 1, 2, 4},
         3,
         2,
         {1, 0, 0, 1},
         {{"IE01", {1, 2, 2, 3, 1, 1, 1, 1, 0, 0, 0, 0}, {}},
          {"CA01", {}, {0, 0, 1, 0, 0, 0}},
          {"IE02", {1, 2, 3, 4, 2, 2, 0, 0}, {}}},
         {"CA02"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.archivo);
        reinicia_fila();
        const prueba::Registros registros;
        prueba::abre_como_modelo(prueba::fixture_modelo(std::string("elementos/") + c.archivo));
        lee();
        EXPECT_TRUE(leidos(registros));
        const model::EstadoModelo& m = estado_modelo;
        EXPECT_EQ(enteros(model::kIgru), c.igru);
        EXPECT_EQ(m.NGE, static_cast<std::int32_t>(c.igru.size() / 4));
        EXPECT_EQ(m.NE, c.ne);
        EXPECT_EQ(m.MAXEGR, c.maxegr);
        EXPECT_EQ((std::array<std::int32_t, 4>{m.HAYBNAE, m.HAYBNRE, m.HAYEPTP, m.HAYEPDP}), c.hay);
        for (int g = 1; g <= m.NGE; ++g) {
            EXPECT_EQ(m.TIPGRU(g), c.igru[static_cast<std::size_t>(4 * (g - 1))]);
            EXPECT_EQ(m.SUBGRU(g), c.igru[static_cast<std::size_t>(4 * (g - 1) + 2)]);
        }
        for (const Arreglo& a : c.arreglos) {
            SCOPED_TRACE(a.nombre);
            ASSERT_TRUE(store::EXISTE_B(a.nombre));
            if (!a.enteros.empty()) {
                EXPECT_EQ(enteros(a.nombre), a.enteros);
            } else {
                EXPECT_EQ(dobles(a.nombre), a.dobles);
            }
        }
        for (const char* nombre : c.ausentes) EXPECT_FALSE(store::EXISTE_B(nombre)) << nombre;
    }
}

// Group headers: kind words by their first four characters, wrong group numbers, skipped groups,
// generation of elements of rigid-jointed bars in two levels and the offsets.
TEST_F(ELELEM, CabecerasGeneracionYDesplazamientos) {
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;
        std::vector<std::int32_t> igru;
        const char* arreglo;               // array checked, "" none
        std::vector<std::int32_t> datos;   // its contents
        std::vector<std::string> avisos;   // shown (messages file)
        std::vector<std::string> errores;  // written to the errors file
    };
    const Caso casos[] = {
        {"1 minúsculas",
         {"1 1 2 1 1", "grupo bnr", "1 1 2 1 1"},
         {2, 1, 0, 2},
         "IE01",
         {1, 2, 1, 1, 0, 0},
         {},
         {}},
        {"2 número de grupo",
         {"GRUP 1 BNA", "1 1 2 1 1", "GRUP 5 BNA", "2 2 3 1 1"},
         {1, 1, 0, 2, 1, 1, 0, 2},
         "IE02",
         {2, 3, 1, 1, 0, 0},
         {"* ATENCION * La numeracion del grupo es incorrecta (   5)", "Se adopta el número correcto (   2)"},
         {}},
        {"3 BNRE termina la sección",
         {"GRUP 1 BNA", "1 1 2 1 1", "GRUP 2 BNRE", "2 2 3 1 1"},
         {1, 1, 0, 2, 0, 0, 0, 0},
         "",
         {},
         {},
         {"* ATENCION * Tipo de elementos sin especificar, o inexistente"}},
        {"4 grupo saltado",
         {"GRUP 1 EPTP 9", "1 1 2 3 4 1 1", "GRUP EPDP 8", "1 1 2 3 4 5 6 7 8 1 2"},
         {0, 0, 0, 0, 3, 1, 2, 8},
         "IE02",
         {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 0, 0},
         {},
         {"* ATENCION * Número de nudos fuera de rango      9 para el grupo    1"}},
        {"5 L y P",
         {"GRUP 1 BNR", "1 1 2 1 1 0 0 L 4 1 1 1", "P 3 4 10 10"},
         {2, 12, 0, 2},
         "IE01",
         {1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24, 2, 3, 4, 5, 12, 13, 14, 15, 22, 23, 24, 25,
          1, 1, 1, 1, 1,  1,  1,  1,  1,  1,  1,  1,  1, 1, 1, 1, 1,  1,  1,  1,  1,  1,  1,  1,
          0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0,  0,  0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0,  0},
         {},
         {}},
        {"6 L, P y E en plano",
         {"GRUP 1 EPTP", "1 1 2 3 4 1 1 0 0 L 2 1 4 4 4 4", "P 2 2 20 20 20 20"},
         {3, 4, 1, 4},
         "IE01",
         {1, 5, 21, 25, 2, 6, 22, 26, 3, 7, 23, 27, 4, 8, 24, 28,
          1, 1, 1,  1,  1, 1, 1,  1,  0, 0, 0,  0,  0, 0, 0,  0},
         {},
         {}},
        {"7 MODI",
         {"GRUP 1 BNR", "MODI ELEM -100", "MODI CONE 10", "MODI PROP 1", "MODI INFO DISE 3", "101 1 2 1 1"},
         {2, 1, 0, 2},
         "IE01",
         {11, 2, 1, 2, 0, 3},
         {},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        const prueba::Registros registros;
        lee_lineas(c.lineas);
        EXPECT_TRUE(leidos(registros));
        EXPECT_EQ(enteros(model::kIgru), c.igru);
        if (*c.arreglo != '\0') {
            EXPECT_EQ(enteros(c.arreglo), c.datos);
        }
        for (const std::string& a : c.avisos) EXPECT_GE(posicion(registros.avs(), a), 0) << a;
        for (const std::string& e : c.errores) EXPECT_GE(posicion(registros.err(), e), 0) << e;
    }
}

// Many groups: IGRU holds every group read, up to the capacity of 99; the 100th header is refused at its
// line and the model read fails (keeping 99 groups would analyse another model than the one written).
TEST_F(ELELEM, LimiteDeGrupos) {
    struct Caso {
        const char* id;
        int grupos;
        bool rechazado;
    };
    const Caso casos[] = {{"30 grupos", 30, false}, {"99 grupos", 99, false}, {"100 grupos", 100, true}};
    const std::string exceso = "** ERROR ** Más grupos de elementos que los admisibles (  99)";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        const prueba::Registros registros;
        std::vector<std::string> lineas;
        for (int g = 1; g <= c.grupos; ++g) {
            lineas.push_back("GRUPO " + std::to_string(g) + " BNA");
            lineas.push_back(std::to_string(g) + " 1 2 1 1");
        }
        lee_lineas(lineas);
        EXPECT_EQ(leidos(registros), !c.rechazado);
        if (c.rechazado) {
            const int i = prueba::posicion_linea(registros.avs(), exceso);
            EXPECT_GE(i, 0);
            EXPECT_EQ(prueba::posicion_linea(registros.avs(), "GRUPO 100 BNA"), i + 1);
            continue;
        }
        EXPECT_EQ(estado_modelo.NGE, c.grupos);
        EXPECT_EQ(estado_modelo.NE, c.grupos);
        const std::vector<std::int32_t> igru = enteros(model::kIgru);
        ASSERT_EQ(igru.size(), static_cast<std::size_t>(4 * c.grupos));
        EXPECT_EQ((std::vector<std::int32_t>(igru.end() - 4, igru.end())),
                  (std::vector<std::int32_t>{1, 1, 0, 2}));
        EXPECT_EQ(estado_modelo.TIPGRU(c.grupos), 1);
    }
}

// Bad input: each refusal shows its message, the model read fails, and a refused line writes nothing.
TEST_F(ELELEM, EntradasErroneas) {
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;
        std::vector<std::string> avisos;   // shown in this order
        std::vector<std::string> errores;  // in the errors file
    };
    const std::string fallo = "** ERROR ** En lectura de elementos";
    const std::string fuera = "fuera de los nudos definidos, 1 a     30";
    const Caso casos[] = {
        {"1 nudo > NU",
         {"GRUP 1 BNR", "1 1 31 1 1"},
         {"Nudo de conexión     31 " + fuera, "** ERROR ** En lectura de datos de elementos de nudos rígidos",
          fallo},
         {}},
        {"2 nudo 0",
         {"GRUP 1 BNA", "1 0 2 1 1"},
         {"Nudo de conexión      0 " + fuera, "En LLNOD", fallo},
         {}},
        {"3 nudo de ejes", {"GRUP 1 BNR", "1 1 2 1 1 31"}, {"Nudo de conexión     31 " + fuera, fallo}, {}},
        {"4 fila < 1",
         {"GRUP 1 BNA", "1 1 2 1 1", "GRUP 2 EPTP", "1 1 2 3 4 1 1"},
         {"Número de elemento anterior al primero del grupo:        1", "En LLNOD", fallo},
         {}},
        {"5 nudo generado",
         {"GRUP 1 BNA", "1 1 2 1 1 0 0 L 30 1 1 1"},
         {"Nodo de conexión generado:     31 para elemento:     30",
          "fuera de los nudos definidos: 1 a     30", "** ERROR ** En CALNNG", fallo},
         {}},
        {"6 hueco de numeración",
         {"GRUP 1 BNA", "1 1 2 1 1", "2 2 3 1 1", "4 4 5 1 1"},
         {"Se han definido       3 elementos, y se ha numerado hasta el       4", fallo},
         {}},
        {"7 hueco en barras rígidas",
         {"GRUP 1 BNR", "1 1 2 1 1 0 0 L 4 1 1 1", "P 3 10 10 10"},
         {"Se han definido     12 elementos BNRE,", "habiendose numerado hasta el     24",
          "Compruebe la numeracion", fallo},
         {"* ATENCION * Se han definido    12 elementos, habiendose numerado hasta el     24",
          "Se debe comprobar la numeracion"}},
        {"8 material no definido",
         {"GRUP 1 BNA", "1 1 2 1 1", "2 2 3 2 1"},
         {"Elemento      2: material      2 no definido (1 a      1)", fallo},
         {}},
        {"9 propiedad no definida",
         {"GRUP 1 BNR", "1 1 2 1 3"},
         {"Elemento      1: conjunto de propiedades      3 no definido (1 a      2)", fallo},
         {}},
        {"10 dato incorrecto",
         {"GRUP 1 BNA", "1 1 2 1 1 0 0 X"},
         {"Dato incorrecto en lectura de elementos: X", "Después de la información de diseño sólo se puede",
          "Detectados    1 fallos", "En lectura de grupos de elementos (ELELEM)", fallo},
         {}},
        {"11 L fuera de su sitio",
         {"GRUP 1 EPTP", "1 1 2 5 4 1 1 L 3 1 1 1 1 1"},
         {"** ERROR ** Dato no numérico en el campo 8: L", "1 1 2 5 4 1 1 L 3 1 1 1 1 1"},
         {}},
        {"12 liberación repetida",
         {"GRUP 1 BNR", "1 1 2 1 1 0 0 LIBE 44 7"},
         {"Detectados    2 fallos", fallo},
         {"* ATENCION * Codigo de liberacion repetido (          4)",
          "* ATENCION * Codigo de liberacion fuera de rango (          7)"}},
        {"13 MODI sin valor",
         {"GRUP 1 BNA", "MODI MATE", "1 1 2 1 1"},
         {"Detectados    1 fallos", fallo},
         {"* ATENCION * Faltan datos para MODIFICAR MATERIALES. Se ignora"}},
        {"14 generación mal escrita",
         {"GRUP 1 BNR", "1 1 2 1 1 0 0 L 0 1 1 1 1"},
         {"Detectados    2 fallos", fallo},
         {"* ATENCION * El numero de datos no corresponde con el esperado",
          "* ATENCION * El numero de elementos a generar debe ser positivo"}},
        {"16 número de elemento",
         {"GRUP 1 BNR", "0 1 2 1 1"},
         {"Detectados    1 fallos", fallo},
         {"* ATENCION * El numero del elemento debe ser positivo"}},
        {"15 sin elementos", {"GRUP 1 BNA"}, {"No se han definido elementos", fallo}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        const prueba::Registros registros;
        lee_lineas(c.lineas);
        EXPECT_FALSE(leidos(registros));
        const std::vector<std::string> avs = registros.avs();
        int anterior = -1;
        for (const std::string& a : c.avisos) {
            const int i = posicion(avs, a);
            EXPECT_GT(i, anterior) << a;
            anterior = std::max(anterior, i);
        }
        for (const std::string& e : c.errores) EXPECT_GE(posicion(registros.err(), e), 0) << e;
    }
}

}  // namespace
