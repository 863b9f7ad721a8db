// tests/model/propiedades_test.cpp: the properties section: sets by numbers with their trailing labels,
// sets of catalogue profiles (two fields or RANGE_DESIGNATION) converted to the unit system, the turn by
// +-90 degrees, the offset and numbering warning, the deferred failure of a missing range file or
// profile, every error exit with its messages; and SEPGAMA.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "tests/model/secciones_prueba.h"

namespace {

using model::estado_modelo;
namespace msj = model::mensaje_secciones;

constexpr std::string_view kErrorLprope = "** ERROR ** En lectura de Propiedades de Elementos";

using Valores = std::vector<double>;  // the 22 values of a set
using Etiquetas = std::pair<std::string, std::string>;

// IPE 200 of the fixture catalogue in m (mkN): A 28.5 cm2, Ay 17.0 cm2, Az 14.0 cm2, It 6.98 cm4,
// Iy 1943 cm4, Iz 142 cm4, Iyz 0, Wx 0, Wy 194 cm3, Wz 28.5 cm3, Im = Iy, In = Iz, b 100 mm, h 200 mm,
// De 0, et 0, h1 159 mm, e1 8.5 mm, e 5.6 mm, e2 0, ez 0, Beta.
Valores ipe200(double beta) {
    return {2.85e-3, 1.7e-3, 1.4e-3, 6.98e-8, 1.943e-5, 1.42e-6, 0,      0,      1.94e-4, 2.85e-5, 1.943e-5,
            1.42e-6, 0.1,    0.2,    0,       0,        0.159,   0.0085, 0.0056, 0,       0,       beta};
}
// The same turned by 90 degrees: the y and z values of each pair exchanged.
Valores ipe200_girado(double beta) {
    return {2.85e-3,  1.4e-3, 1.7e-3, 6.98e-8, 1.42e-6, 1.943e-5, 0,      0,      2.85e-5, 1.94e-4, 1.42e-6,
            1.943e-5, 0.1,    0.2,    0,       0,       0.159,    0.0085, 0.0056, 0,       0,       beta};
}

class LPROPE : public prueba::PruebaSecciones {
  protected:
    int lee(const std::vector<std::string>& lineas, bool cierra = true) {
        return lee_seccion(">PROPIEDADES", lineas, cierra);
    }
    static Valores conjunto(std::int32_t i) { return prueba::fila(model::kProe, i, 22); }
    static Etiquetas etiquetas(std::int32_t i) { return prueba::nombres<8>(model::kEpre, i); }
    static void comprueba(const Valores& obtenidos, const Valores& esperados) {
        ASSERT_EQ(obtenidos.size(), esperados.size());
        for (std::size_t j = 0; j < esperados.size(); ++j)
            EXPECT_TRUE(prueba::cerca(obtenidos[j], esperados[j]))
                << model::kRotulosPropiedad[j] << ": " << obtenidos[j] << " != " << esperados[j];
    }
};

// The fixture of the reading of a set in local axes: the sets read as LPROPE reads them.
class seccion_local : public LPROPE {};

// Sets by numbers: the given columns A, Ay, Az, It, Iy, Iz, b, h, De, et (absent ones 0) and the label
// of each form of trailing text.
TEST_F(LPROPE, ConjuntoPorNumeros) {
    struct Caso {
        const char* id;
        const char* linea;
        Valores esperado;
        Etiquetas etiquetas;
    };
    Valores completo(22, 0.0);
    for (auto [j, v] :
         {std::pair{0, 28.5e-4}, {2, 14.0e-4}, {3, 6.98e-8}, {4, 1943e-8}, {5, 142e-8}, {12, 0.1}, {13, 0.2}})
        completo[static_cast<std::size_t>(j)] = v;
    Valores solo_area(22, 0.0);
    solo_area[0] = 0.25;
    Valores dimensiones(22, 0.0);
    for (auto [j, v] : {std::pair{0, 1.0}, {12, 0.3}, {13, 0.5}, {14, 0.2}, {15, 0.01}})
        dimensiones[static_cast<std::size_t>(j)] = v;
    Valores tres(22, 0.0);
    tres[0] = 1;
    tres[1] = 2;
    tres[2] = 3;
    const Caso casos[] = {
        {"1 solo el área", "1 0.25", solo_area, {"-", "-"}},
        {"2 completo con texto",
         "1 28.5E-4 0 14.0E-4 6.98E-8 1943E-8 142E-8 0.1 0.2 0 0 \"IPE200\"",
         completo,
         {"-", "IPE200"}},
        {"3 texto largo", "1 0.25 \"Perfil armado\"", solo_area, {"-", "Perfil a"}},
        {"4 dos palabras", "1 1 2 3 SOLD PL300", tres, {"SOLD", "PL300"}},
        {"5 una palabra con _", "1 1 2 3 UPN_UPN100", tres, {"UPN", "UPN100"}},
        {"6 dimensiones", "1 1 0 0 0 0 0 0.3 0.5 0.2 0.01", dimensiones, {"-", "-"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        ASSERT_EQ(lee({c.linea}), 0);
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        ASSERT_EQ(estado_modelo.NPG, 1);
        comprueba(conjunto(1), c.esperado);
        EXPECT_EQ(etiquetas(1), c.etiquetas);
    }
}

// Catalogue profiles in mkN; Beta 0, +-90 (exchanged y and z values) and a fifth field (Beta 0); a line
// of numbers over a profile set writes only its own columns.
TEST_F(LPROPE, PerfilDeCatalogo) {
    ASSERT_EQ(lee({"1 IPE IPE200", "2 IPE_IPE200", "{3 A 4} IPE IPE200 90", "5 IPE IPE200 -90",
                   "6 IPE IPE200 90 X", "7 IPE IPE200", "7 0.25"}),
              0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    ASSERT_EQ(estado_modelo.NPG, 7);
    comprueba(conjunto(1), ipe200(0));
    comprueba(conjunto(2), ipe200(0));
    comprueba(conjunto(3), ipe200_girado(90));
    comprueba(conjunto(4), ipe200_girado(90));
    comprueba(conjunto(5), ipe200_girado(-90));
    EXPECT_EQ(etiquetas(4), Etiquetas("IPE", "IPE200"));
    Valores sobre_perfil = ipe200(0);
    for (std::size_t j : {1u, 2u, 3u, 4u, 5u, 12u, 13u, 14u, 15u}) sobre_perfil[j] = 0.0;
    sobre_perfil[0] = 0.25;
    comprueba(conjunto(6), ipe200(0));
    comprueba(conjunto(7), sobre_perfil);
    EXPECT_EQ(etiquetas(7), Etiquetas("-", "-"));
}

// The sets in their bars' local axes: an IPE 200 unturned keeps its values, with its width b = 0.1 along
// local y and its depth h = 0.2 along local z; turned by 90 or -90 it is bent by its weak axis about local y
// (Iy 142 cm4, Wy 28.5 cm3, Ay the web's 14 cm2) with its depth along y and its width along z; a set by
// numbers is taken as written (Beta 0), its b along y and h along z.
TEST_F(seccion_local, CatalogoGiradoYNumeros) {
    ASSERT_EQ(lee({"1 IPE IPE200", "2 IPE IPE200 90", "3 IPE IPE200 -90",
                   "4 0.02 0.001 0.002 3e-6 4e-5 1e-5 0.1 0.3"}),
              0);
    ASSERT_EQ(estado_modelo.NPG, 4);
    struct Caso {
        std::int32_t conjunto;
        double Ay, Az, Iy, Iz, Wy, Wz, lado_y, lado_z;
        bool girada;
    };
    constexpr Caso kCasos[] = {{1, 1.7e-3, 1.4e-3, 1.943e-5, 1.42e-6, 1.94e-4, 2.85e-5, 0.1, 0.2, false},
                               {2, 1.4e-3, 1.7e-3, 1.42e-6, 1.943e-5, 2.85e-5, 1.94e-4, 0.2, 0.1, true},
                               {3, 1.4e-3, 1.7e-3, 1.42e-6, 1.943e-5, 2.85e-5, 1.94e-4, 0.2, 0.1, true},
                               {4, 0.001, 0.002, 4e-5, 1e-5, 0.0, 0.0, 0.1, 0.3, false}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.conjunto);
        const model::SeccionLocal s =
            model::seccion_local(store::vista<const double>(model::kProe), estado_modelo.NPG, c.conjunto);
        for (const auto& [obtenido, esperado] : {std::pair{s.Ay, c.Ay},
                                                 {s.Az, c.Az},
                                                 {s.Iy, c.Iy},
                                                 {s.Iz, c.Iz},
                                                 {s.Wy, c.Wy},
                                                 {s.Wz, c.Wz},
                                                 {s.lado_y, c.lado_y},
                                                 {s.lado_z, c.lado_z}})
            EXPECT_TRUE(prueba::cerca(obtenido, esperado)) << obtenido << " != " << esperado;
        EXPECT_EQ(s.girada, c.girada);
    }
}

// A lower-case range names no file (names are exact): warned, the set keeps only its Beta, and the
// section fails at its end.
TEST_F(LPROPE, GamaEnMinusculasNoExiste) {
    ASSERT_EQ(lee({"5 ipe IPE200 -90"}), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(muestra_en_orden({"* ATENCION * No existe el archivo de la gama de perfiles: ipe"}));
    Valores beta(22, 0.0);
    beta[21] = -90;
    comprueba(conjunto(5), beta);
}

// A property neither a column nor a relation: 0 and a warning naming the profile; no failure.
TEST_F(LPROPE, PropiedadInexistente) {
    ASSERT_EQ(lee({"1 HEB HEB200"}), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const Valores v = conjunto(1);
    EXPECT_TRUE(prueba::cerca(v[0], 78.1e-4));
    EXPECT_TRUE(prueba::cerca(v[9], 200e-6));
    EXPECT_EQ(v[20], 0.0);
    EXPECT_TRUE(muestra_en_orden({"* ATENCION * No existe la propiedad: ez", "  del perfil: HEB HEB200"}));
}

// A missing range file or profile: the section is read to its end (set 2 stored), then IESTADO 1.
// A catalogue file with a bad units line: the loader's messages and the error exit at once.
TEST_F(LPROPE, CatalogoAusenteOMal) {
    struct Caso {
        const char* id;
        const char* linea;
        bool sigue;  // set 2 is read
        std::vector<std::string> mensajes;
    };
    const Caso casos[] = {
        {"1 sin archivo",
         "1 UPN UPN100",
         true,
         {"* ATENCION * No existe el archivo de perfiles o materiales",
          "* ATENCION * No existe el archivo de la gama de perfiles: UPN"}},
        {"2 sin perfil",
         "1 IPE IPE999",
         true,
         {"** ERROR ** En carga de propiedades geometricas de perfiles (CARPRO)"}},
        {"3 unidades mal",
         "1 MALA M100",
         false,
         {"** ERROR **. Faltan unidades en archivo de perfiles:",
          "** ERROR ** En Carga de propiedades geométricas", std::string(kErrorLprope), "1 MALA M100"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        ASSERT_EQ(lee({c.linea, "2 IPE IPE200"}), 0);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(muestra_en_orden(c.mensajes));
        EXPECT_EQ(prueba::muestra_linea(avisos(), kErrorLprope), !c.sigue);
        EXPECT_EQ(estado_modelo.NPG, c.sigue ? 2 : 0);
        if (c.sigue) comprueba(conjunto(2), ipe200(0));
    }
}

// Sets 1 and 5 only, through an offset: the warning on screen and in the errors file; NPG 5 and the sets
// in between zero. A MODIFICAR line without its value is ignored with a warning.
TEST_F(LPROPE, DesplazamientoYNumeracion) {
    ASSERT_EQ(lee({"1 0.5", "MODIFICAR PROPIEDADES 4", "MODI PROP", "1 0.75"}), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    ASSERT_EQ(estado_modelo.NPG, 5);
    EXPECT_EQ(conjunto(1)[0], 0.5);
    EXPECT_EQ(conjunto(3), Valores(22, 0.0));
    EXPECT_EQ(conjunto(5)[0], 0.75);
    EXPECT_TRUE(muestra_en_orden({std::string(msj::kFaltanDatosPropiedades),
                                  "* ATENCION * se han definido    2 conjuntos de propiedades",
                                  "  geométricas, que se han numerado hasta la    5"}));
    const std::vector<std::string> err = prueba::lineas_mostradas(errores());
    EXPECT_NE(std::ranges::find(err, "Se han definido    2 conjuntos de propiedades geometricas,"),
              err.end());
    EXPECT_NE(std::ranges::find(err, "habiendose numerado hasta el   5. Comprobar la numeración"), err.end());
}

// Each error exit: its message, the error and the line; IESTADO 1; the sets read before stay.
TEST_F(LPROPE, ErroresDeLinea) {
    struct Caso {
        const char* id;
        const char* linea;
        std::vector<std::string> mensajes;
    };
    const Caso casos[] = {
        {"1 área negativa", "2 -1", {"El area de la seccion recta (o el espesor) debe ser positiva"}},
        {"2 área no numérica", "2 {2} 3", {" El area, o espesor, de la sección recta debe ser real"}},
        {"3 Ay negativa", "2 1 -2", {"El area a cortante segun el eje y no puede ser negativa"}},
        {"4 Iz negativa", "2 1 1 1 1 1 -1", {"La inercia segun el eje z no puede ser negativa"}},
        {"5 b negativa", "2 1 1 1 1 1 1 -0.3", {"La dimensión b no puede ser negativa"}},
        {"6 h antes que De", "2 1 1 1 1 1 1 0 -1 -1", {"La dimensión h no puede ser negativa"}},
        {"7 De", "2 1 1 1 1 1 1 0 0 -1", {"La dimensión De no puede ser negativa"}},
        {"8 De no numérico", "2 1 1 1 1 1 1 1 1 {1} 1", {" El diámetro \"De\" debe ser real"}},
        {"9 número no entero", "2.5 1", {std::string(msj::kElementoEntero)}},
        {"10 texto como número", "\"dos\" 1", {std::string(msj::kElementoEntero)}},
        {"11 número 0", "0 1", {std::string(msj::kElementoPositivo)}},
        {"12 capacidad",
         "1001 1",
         {"Memoria insuficiente en Lectura de datos,", "para almacenar 1001 propiedades de elementos",
          "máximo número de propiedades admisible 1000"}},
        {"13 Beta 45", "2 IPE IPE200 45", {std::string(msj::kBetaNoValido)}},
        // a number past the reader's range is named as written (before: read as 0, refused later as an
        // area that is not positive)
        {"14 área fuera de rango", "2 1e308", {"** ERROR ** Dato fuera de rango en el campo 2: 1e308"}},
        {"15 inercia fuera de rango",
         "2 1 1 1 1 1 2e400",
         {"** ERROR ** Dato fuera de rango en el campo 7: 2e400"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        ASSERT_EQ(lee({"1 0.5", c.linea, "3 0.5"}), 0);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        std::vector<std::string> esperados = c.mensajes;
        esperados.emplace_back(kErrorLprope);
        esperados.push_back(std::string(c.linea));
        EXPECT_TRUE(muestra_en_orden(esperados));
        EXPECT_EQ(estado_modelo.NPG, 0);
        EXPECT_EQ(conjunto(1)[0], 0.5);
        EXPECT_EQ(conjunto(2), Valores(22, 0.0));
    }
}

// The end of the file inside the section is the error exit.
TEST_F(LPROPE, FinDeArchivo) {
    ASSERT_EQ(lee({"1 0.5"}, false), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(muestra_en_orden({std::string(kErrorLprope)}));
}

// SEPGAMA: the parts of NAME_PART, or blanks and the warning.
TEST(SEPGAMA, Particiones) {
    struct Caso {
        const char* id;
        const char* especificacion;
        const char* gama;
        const char* designacion;
        const char* aviso;  // "" none
    };
    const Caso casos[] = {
        {"1.1", "IPE_IPE200", "IPE", "IPE200", ""},
        {"1.2", "HORMIGÓN_H25", "HORMIGÓN", "H25", ""},  // 8 bytes in Windows-1252
        {"1.3", "12345678_123", "12345678", "123", ""},
        {"1.4", "A_B_C", "A", "B_C", ""},
        {"2.1", "123456789_X", "", "", "* ATENCION * Especificación de gama incorrecta:123456789_X"},
        {"2.2", "_IPE200", "", "", "* ATENCION * Especificación de gama incorrecta:_IPE200"},
        {"2.3", "IPE200", "", "", "* ATENCION * Especificación de gama incorrecta:IPE200"},
        {"2.4", "IPE_", "", "", "* ATENCION * Especificacion de componente incorrecta:IPE_"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        store::Texto<8> gama("XXXXXXXX");
        store::Texto<12> designacion("XXXXXXXXXXXX");
        model::SEPGAMA(store::Texto<12>(c.especificacion).vista(), gama, designacion);
        EXPECT_EQ(gama.recortado(), c.gama);
        EXPECT_EQ(designacion.recortado(), c.designacion);
        const std::vector<std::string> avs = prueba::lineas_mostradas(registros.avs());
        if (std::string_view(c.aviso).empty())
            EXPECT_TRUE(avs.empty());
        else
            EXPECT_EQ(avs, std::vector<std::string>{c.aviso});
    }
}

}  // namespace
