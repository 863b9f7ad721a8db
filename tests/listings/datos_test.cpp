// tests/listings/datos_test.cpp: the data listing KorvEscDatos: golden files of fixture models read
// through the model reader, and table-level cases from arrays written into the store.
#include <limits>
#include <string>
#include <vector>

#include "tests/listings/listados_prueba.h"

namespace {

using prueba::pon;

class KorvEscDatos : public prueba::PruebaListado {
  protected:
    // A small model of arrays written directly: labels 1..numax with the used ones given by nudi.
    void nudos(const std::vector<std::int32_t>& nudi, const std::vector<double>& coor) {
        prueba::prefijo_motor();
        const int nu = static_cast<int>(coor.size() / 3);
        pon<std::int32_t>(model::kNudi, static_cast<int>(nudi.size()), 1, nudi);
        pon<double>(model::kCoor, nu, 3, coor);
        model::estado_modelo.NU = nu;
        model::estado_modelo.NUMAX = static_cast<int>(nudi.size());
    }
    // The listing lines after the first page header's three lines, for tables that start page 1.
    std::vector<std::string> cuerpo() const {
        const std::vector<std::string> l = listado();
        return l.size() > 3 ? std::vector<std::string>(l.begin() + 3, l.end()) : std::vector<std::string>{};
    }
};

// The data listing of each fixture model, read by the model reader, against its expected file.
TEST_F(KorvEscDatos, ListadosDeModelos) {
    for (const char* modelo : {"celosia", "marco3d", "panel", "combinaciones"}) {
        SCOPED_TRACE(modelo);
        reinicia_fila();
        carga_modelo(prueba::fixture_listado(std::string(modelo) + ".ptk"));
        ASSERT_EQ(listings::opciones_listado.LISDAT, 1);  // set by ">ESCRITURA DATOS"
        listings::KorvEscDatos();
        prueba::compara_con_esperado(listado(), prueba::fixture_listado(std::string(modelo) + "_datos.rst"));
        EXPECT_EQ(listings::opciones_listado.LISDAT, 0);
    }
}

// Page header of the first page: program name, page number, title and the (fixed) time.
TEST_F(KorvEscDatos, CabeceraYControl) {
    model::estado_modelo.NU = 12;
    model::estado_modelo.NUMAX = 13;
    store::control_problema.SISUNI = "SI";
    listings::opciones_listado.datos[listings::tabla_datos::kControl] = 1;
    listings::KorvEscDatos();
    const std::vector<std::string> l = listado();
    ASSERT_EQ(l.size(), 16u);
    EXPECT_EQ(l[0], " pontrek2024" + std::string(19, ' ') + std::string(40, ' ') + "Página     1");
    EXPECT_EQ(l[1], " " + store::rellena("Modelo de prueba", 59) + "10: 5:30:250 14-12-2026");
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[4], " " + std::string(69, '='));
    EXPECT_EQ(l[5], " Número de nudos . . . . . . . . . . . . . . .    12");
    EXPECT_EQ(l[6], " Nudo más alto definido  . . . . . . . . . . .    13");
    EXPECT_EQ(l[15], " Sistema de Unidades . . . . . . . . . . . . .     SI");
    EXPECT_TRUE(err().empty());
}

// With every switch off nothing is written and the caller's prefix stays; a second call after a
// listing writes nothing either.
TEST_F(KorvEscDatos, SinInterruptoresNoEscribe) {
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    listings::KorvEscDatos();
    EXPECT_TRUE(listado().empty());
    std::array<char, 4> a{}, b{};
    ASSERT_EQ(store::COGPREF(a, b), 0);
    EXPECT_EQ(std::string(a.data(), 4) + std::string(b.data(), 4), "Pontrek ");

    listings::opciones_listado.LISDAT = 1;
    listings::KorvEscDatos();
    const std::size_t escritas = listado().size();
    EXPECT_GT(escritas, 0u);
    listings::KorvEscDatos();
    EXPECT_EQ(listado().size(), escritas);
    EXPECT_EQ(evd().size(), 4u) << "two notices: no combined and no envelope cases";
}

// NUMAX = 7 with labels 3 and 6 unused: four numbering rows, the last with label 7 alone; the unused
// labels show index 0 there and have no coordinate row. Units "mmkN" show "(mm)".
TEST_F(KorvEscDatos, NumeracionYCoordenadas) {
    nudos({1, 2, 0, 3, 4, 0, 5}, {0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1.5});
    store::control_problema.SISUNI = "mmkN";
    problema::ETIUNI();
    listings::opciones_listado.datos[listings::tabla_datos::kNumeracion] = 1;
    listings::opciones_listado.datos[listings::tabla_datos::kCoordenadas] = 1;
    listings::KorvEscDatos();
    const std::vector<std::string> l = cuerpo();
    // A label and its index: 7 blanks, I5, 10 blanks, I5 (the second pair after 17 blanks).
    const auto fila = [](int etiqueta, int indice) {
        return std::string(7, ' ') + std::string(4, ' ') + std::to_string(etiqueta) +
               std::string(10 + 4, ' ') + std::to_string(indice);
    };
    const auto fila2 = [&](int etiqueta, int indice) {
        return std::string(10, ' ') + fila(etiqueta, indice);
    };
    const std::vector<std::string> esperado = {
        " N U M E R A C I O N   I N T E R N A   D E   L O S   N U D O S",
        " --------------------------           --------------------------",
        "  Numeración     Numeración            Numeración     Numeración",
        " del usuario        interna           del usuario        interna",
        " --------------------------           --------------------------",
        fila(1, 1) + fila2(2, 2),
        fila(3, 0) + fila2(4, 3),
        fila(5, 4) + fila2(6, 0),
        fila(7, 5),
        "",
        "",
        " pontrek2024" + std::string(19 + 40, ' ') + "Página     2",
        " " + store::rellena("Modelo de prueba", 59) + "10: 5:30:250 14-12-2026",
        "",
        " C O O R D E N A D A S   D E   L O S   N U D O S",
        " -----------------------------------------------",
        "   Número                   Coordenadas           ",
        "       de           X             Y             Z ",
        "     nudo         (mm)          (mm)          (mm)",
        " ----------------------------------------------------",
        "        1    0.000000E+00  0.000000E+00  0.000000E+00 ",
        "        2    1.000000E+00  0.000000E+00  0.000000E+00 ",
        "        4    2.000000E+00  0.000000E+00  0.000000E+00 ",
        "        5    3.000000E+00  0.000000E+00  0.000000E+00 ",
        "        7    4.000000E+00  0.000000E+00 -1.500000E+00 ",
    };
    EXPECT_EQ(l, esperado);
}

// Numbers are rounded (not truncated); NaN and infinities fill the field with asterisks; -0.0 is written
// as 0; an exponent beyond 99 takes three digits in place of the letter.
TEST_F(KorvEscDatos, FormaDeLosNumeros) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    nudos({1, 2}, {nan, 999.99999987, -0.0, -inf, 1.5e-150, -2.99999996e-5});
    listings::opciones_listado.datos[listings::tabla_datos::kCoordenadas] = 1;
    listings::KorvEscDatos();
    const std::vector<std::string> l = cuerpo();
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[6], "        1   *************  0.000000E+00  1.500000-150 ");
    EXPECT_EQ(l[7], "        2    1.000000E+03 ************* -3.000000E-05 ");
}

// A missing NUDI warns twice (numbering and coordinates) and the listing goes on with the restraints.
TEST_F(KorvEscDatos, FaltaNumeracion) {
    prueba::prefijo_motor();
    pon<double>(model::kCoor, 1, 3, {0, 0, 0});
    pon<std::int32_t>(model::kNudr, 1, 1, {4});
    pon<std::int32_t>(model::kIgdr, 6, 1, {1, 1, 1, 0, 0, 0});
    model::estado_modelo.NNR = 1;
    for (const int t : {listings::tabla_datos::kNumeracion, listings::tabla_datos::kCoordenadas,
                        listings::tabla_datos::kRestricciones})
        listings::opciones_listado.datos[t] = 1;
    listings::KorvEscDatos();
    const std::vector<std::string> e = err();
    const std::vector<std::string> aviso = {"", " * ATENCION * Falta información de numeración de nudos"};
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(e.begin(), e.begin() + 2), aviso);
    EXPECT_EQ(std::vector<std::string>(e.begin() + 2, e.end()), aviso);
    const std::vector<std::string> l = cuerpo();
    const std::vector<std::string> esperado = {
        " R E S T R I C C I O N E S   D E   L O S   N U D O S",
        " ---------------------------------------------------",
        "   Número             Condiciones de contorno",
        "       de          Desplazamientos     Giros",
        "     nudo           DX   DY   DZ   GX   GY   GZ",
        " ----------------------------------------------",
        "        4           DX   DY   DZ               ",
    };
    EXPECT_EQ(l, esperado);
}

// Materials and property sets in "cmkp" units; the seventh and eighth material values are not shown;
// blank labels still take their line.
TEST_F(KorvEscDatos, MaterialesYPropiedades) {
    store::control_problema.SISUNI = "cmkp";
    problema::ETIUNI();
    prueba::prefijo_motor();
    pon<double>(model::kProm, 1, 8, {2.1e6, 8.1e5, 0.3, 7.85e-3, 1.2e-5, 2750, 99, 98});
    std::vector<double> proe(22, 0.0);
    proe[0] = 28.5;
    proe[3] = 6.98;
    proe[4] = 1943;
    proe[5] = 142;
    proe[10] = 1943.3;
    proe[11] = 141.75;
    pon<double>(model::kProe, 1, 22, proe);
    int posicion = 0;
    ASSERT_EQ(store::CREA(model::kEpre, "A8", 1, 2, 1, posicion), 0);
    model::estado_modelo.NPM = 1;
    model::estado_modelo.NPG = 1;
    listings::opciones_listado.datos[listings::tabla_datos::kMateriales] = 1;
    listings::opciones_listado.datos[listings::tabla_datos::kPropiedades] = 1;
    listings::KorvEscDatos();
    const std::vector<std::string> l = cuerpo();
    ASSERT_EQ(l.size(), 22u);
    EXPECT_EQ(l[5], "           (kp/cm2)    (kp/cm2)                (kp/cm3)    (m/m ºC)    (kp/cm2)");
    EXPECT_EQ(l[7], "      1  2.1000E+06  8.1000E+05  3.0000E-01  7.8500E-03  1.2000E-05  2.7500E+03");
    EXPECT_EQ(l[18], "                    (cm2)      (cm4)      (cm4)      (cm4)      (cm4)      (cm4)");
    EXPECT_EQ(l[20], "         ");
    EXPECT_EQ(l[21], "             1 2.8500E+01 1.9433E+03 1.4175E+02 6.9800E+00 1.9430E+03 1.4200E+02");
}

// Element groups: an unrecognised kind in group 2 of 3 writes group 1, its error, and nothing more; a
// bar whose end node is undefined stops its group after the bars before it.
TEST_F(KorvEscDatos, GruposDeElementos) {
    nudos({1, 2, 3}, {0, 3, 3, 0, 4, 7, 0, 0, 0});
    pon<std::int32_t>(model::kIgru, 4, 3, {1, 3, 0, 2, 7, 1, 0, 2, 1, 1, 0, 2});
    pon<std::int32_t>("IE01", 3, 6, {1, 2, 3, 2, 3, 9, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0});
    model::estado_modelo.NGE = 3;
    listings::opciones_listado.datos[listings::tabla_datos::kElementos] = 1;
    listings::KorvEscDatos();
    const std::vector<std::string> l = cuerpo();
    const std::vector<std::string> esperado = {
        " E L E M E N T O S   D E L   G R U P O     1",
        " E L E M E N T O S   B A R R A  (Nudos articulados)",
        " ---------------------------------------------------",
        "  Núm.  Núm.  Núm. Núm.  Núm.     Longitud    Nudos",
        "   de  Prop. Prop. Ejes  Elem.      ( m)",
        " Elem. Mate. Geom. Loca  Dise.            ",
        " ---------------------------------------------------",
        "    1     1     1     0     0   0.5000E+01    1    2",
        "    2     1     1     0     0   0.3000E+01    2    3",
    };
    EXPECT_EQ(l, esperado);
    const std::vector<std::string> e = err();
    const std::vector<std::string> esperado_err = {
        " ** ERROR ** en escritura de datos",
        "    Existe un elemento (          3)",
        "    conectado a un nudo no definido:           9",
    };
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(e.begin(), e.begin() + 3), esperado_err);
    const std::vector<std::string> desconocido = {
        "", " ** ERROR ** en escritura de datos", "    La informacion de grupos",
        "    contiene un identificador desconocido (          7)", "    para el grupo           2"};
    bool hallado = false;
    for (std::size_t i = 0; i + desconocido.size() <= e.size(); ++i)
        hallado =
            hallado || std::equal(desconocido.begin(), desconocido.end(), e.begin() + static_cast<long>(i));
    EXPECT_TRUE(hallado);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

// Loads: a case with nothing gets one line on the errors file and no page; a node whose six
// components are zero has no row; an unknown element-load type shows "????".
TEST_F(KorvEscDatos, CargasDeCasos) {
    prueba::prefijo_motor();
    prueba::pon_titulos({"Nudos", "Vacio", "Tipo raro"});
    pon<std::int32_t>(model::kTica, 6, 3, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});
    pon<double>(model::kVgra, 3, 3, std::vector<double>(9, 0.0));
    pon<std::int32_t>("NC01", 1, 2, {5, 7});
    pon<double>("FN01", 6, 2, {0, 0, 0, 0, 0, 0, 1.5, 0, 0, 0, 0, -2.25});
    pon<std::int32_t>("NB03", 2, 1, {4, 9});
    pon<double>("FB03", 12, 1, {1, 2, 3, 4, 5, 6, 0.5, 0.25, 0, 0, 0, 0});
    model::estado_modelo.NECS = 3;
    listings::opciones_listado.datos[listings::tabla_datos::kCargas] = 1;
    listings::KorvEscDatos();
    const std::vector<std::string> l = cuerpo();
    ASSERT_EQ(l.size(), 23u);
    EXPECT_EQ(l[0], " Estado de cargas    1: Nudos" + std::string(67, ' '));
    EXPECT_EQ(l[5], " Nudo        ( kN)       ( kN)       ( kN)     ( kN*m)     ( kN*m)     ( kN*m)");
    EXPECT_EQ(l[7], "      7  1.5000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00 -2.2500E+00");
    EXPECT_EQ(l[13], " Estado de cargas    3: Tipo raro" + std::string(63, ' '));
    EXPECT_EQ(l[21], "     4  ????  1.000E+00  2.000E+00  3.000E+00  4.000E+00  5.000E+00  6.000E+00");
    EXPECT_EQ(l[22], "              5.000E-01  2.500E-01");
    const std::vector<std::string> e = err();
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e[0], " * ATENCION * El estado   2 no tiene ningun tipo de cargas");
}

// Envelopes: twelve enveloped cases show ten on the first line and two after 18 blanks.
TEST_F(KorvEscDatos, EnvolventeDeDoceCasos) {
    prueba::prefijo_motor();
    std::vector<std::string> titulos(13, "Simple");
    titulos[12] = "Envolvente";
    prueba::pon_titulos(titulos);
    int posicion = 0;
    ASSERT_EQ(store::CREA(model::kCrit, "A4", 1, 12, 1, posicion), 0);
    const auto crit = store::vista<store::Texto<4>>(model::kCrit);
    crit[0] = "MAXA";
    crit[1] = "MINA";
    pon<std::int32_t>("LE13", 12, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    model::estado_modelo.NECS = 12;
    model::estado_modelo.NECE = 1;
    listings::opciones_listado.datos[listings::tabla_datos::kEnvolventes] = 1;
    listings::KorvEscDatos();
    const std::vector<std::string> l = cuerpo();
    const std::vector<std::string> esperado = {
        " Estado de cargas   13: " + store::rellena("Envolvente", 72),
        " E S T A D O   E N V O L V E N T E",
        "",
        "",
        " Estados incluidos    1    2    3    4    5    6    7    8    9   10",
        "                     11   12",
        "",
        "",
        " Criterios: MAXA MINA" + std::string(50, ' '),
        "",
        "",
    };
    EXPECT_EQ(l, esperado);
}

}  // namespace
