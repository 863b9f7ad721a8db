// tests/checks/resistencia_tornillos_test.cpp: the member and bolt resistance table of a lattice panel
// byte for byte: extreme tension and compression over the checked load cases (ties resolved as stated),
// the net section, the slenderness of members braced through their aligned bar (with and without the
// aligned bar in compression), the allowable stress, the bolt shear and bearing, the safety factor,
// members never in tension or compression or without force, a member without code left out, and fields
// that overflow into asterisks; then an unknown bolt type, a bad fourth and second digit, and a failing
// read of the table's data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/checks/acero_prueba.h"

namespace {

using prueba::Barra;
using prueba::ModeloAcero;
using prueba::Seccion;

// A lattice panel in kp and cm: the leg 1-2-3 on x = 0 (elements 1 and 2, family 22, L 80x8), the cross
// bars 4-2 and 2-5 through node 2 (elements 3 and 4, family 22, L 50x5), a bar 1-4 without code
// (element 5), a diagonal 3-5 with 10 cm bolts (element 6, code 1111) and a horizontal 1-5 without force
// (element 7, code 4111). Bolts "ORD 4t": kv 0.65, kb 2.0, fb 2400 kp/cm2.
//   case 1: FX1 = 8000, 6000, -3000, 2000, 0, -1000, 0
//   case 2: FX1 = -4000, 7000, -3000, 2000, 0, 123456789, 0
class Mresb : public prueba::PruebaAcero {
  protected:
    void modelo(std::string_view tiptor = "ORD 4t", std::int32_t tipo_diagonal = 1111) {
        store::control_problema.SISUNI = "cmkp";
        m_.nudos = {{0, 0, 0}, {0, 100, 0}, {0, 200, 0}, {-100, 100, 0}, {100, 100, 0}};
        Seccion l80, l50, l80_m100;
        l80.A = 12.3, l80.Iy = 2.42 * 2.42 * 12.3, l80.In = 1.55 * 1.55 * 12.3, l80.dtor = 1.6,
        l80.eper = 0.8;
        l80.perfil = "L80x8";
        l50.A = 4.8, l50.Iy = 1.51 * 1.51 * 4.8, l50.In = 0.98 * 0.98 * 4.8, l50.dtor = 1.2, l50.eper = 0.5;
        l50.perfil = "L50x5";
        l80_m100 = l80;
        l80_m100.dtor = 10.0;
        l80_m100.perfil = "L80x8M10";
        m_.secciones = {l80, l50, l80_m100};
        m_.barras = {Barra{1, 2, false, 1, 2211, 2}, Barra{2, 3, false, 1, 2211, 2},
                     Barra{4, 2, false, 2, 2211, 1}, Barra{2, 5, false, 2, 2211, 1},
                     Barra{1, 4, false, 2, 0, 1},    Barra{3, 5, false, 3, tipo_diagonal, 3},
                     Barra{1, 5, false, 2, 4111, 1}};
        m_.ncasos = 2;
        const std::vector<std::vector<double>> fx1 = {{8000, 6000, -3000, 2000, 0, -1000, 0},
                                                      {-4000, 7000, -3000, 2000, 0, 123456789, 0}};
        for (int c = 1; c <= 2; ++c)
            for (std::size_t b = 0; b < m_.barras.size(); ++b)
                m_.fuerza(b, c).FX1 = fx1[static_cast<std::size_t>(c - 1)][b];
        m_.tiptor = tiptor;
        m_.escribe();
        abre_listado();
    }
    void abre_listado() {
        ASSERT_EQ(fileio::abre(kListado, registros_->carpeta().archivo("modelo.rst"),
                               fileio::Forma::formateado, fileio::Estado::unknown),
                  0);
        store::ficheros.IUSAL = kListado;
    }
    [[nodiscard]] std::vector<std::string> listado() const {
        return prueba::lee_lineas(registros_->carpeta().ruta() / "modelo.rst");
    }
    static constexpr int kListado = 64;
    ModeloAcero m_;
};

TEST_F(Mresb, TablaDelPanel) {
    modelo();
    checks::MRESB();
    EXPECT_EQ(estado(), 0);
    const std::string rayas = "      " + std::string(70, '=');
    // the hole of a bolt is the bolt and 1.6 mm
    // element 1: tension 4000 (case 2) on 12.3 - 1.76 x 0.8 = 10.892 cm2: 28,319 kp; compression 8000
    //   (case 1), its aligned bar 2 carries 6000 >= 0.6 x 8000: g = max(100/1.55, (100 + 50)/2.42) = 64.52,
    //   KLr = 60 + g/2 = 92.26, Fa = (1 - KLr^2/(2 Cc^2)) 2600 = 1906.0, 12.3 Fa = 23,443 kp; bolts: shear
    //   1.6^2 x 0.785398 x 0.65 x 2400 = 3136.6 < bearing 2 x 0.8 x 1.6 x 2400 = 6144, two: 6273.1 kp
    // element 2: never in tension; 7000 (case 2) with its aligned bar 1 in tension: g = 200/2.42 = 82.64
    // element 3: the same tension in both cases: case 2; 4.8 - 1.36 x 0.5 = 4.12 cm2 net (10,712 kp), one
    //   bolt of 1764.3 kp
    // element 4: 2000 in both cases: case 1; g = 200/1.51 = 132.45 above 120 with one bolt: KLr = g,
    //   Euler Fa = 1181.4
    // element 6: 10 cm bolts ("M" and 100 in two columns), 12.3 - 10.16 x 0.8 = 4.172 cm2 net (10,847 kp),
    //   a compression wider than its field
    // element 7: no force: case 2 counts as tension of 0, nothing limits the safety factor
    const std::vector<std::string> esperado = {
        "                              **********TRACCION***********  *************COMPRESION*************  "
        "****TORNILLOS****",
        "      Ele.  Nud1  Nud2  Tipo  Hi  S.net    C. MAX    C. RES  Hi   Long    Klr    C. MAX     C.RES  "
        "N°  "
        "Met    C. RES  C. SEG",
        "      ----  ----  ----  ----  --  -----  --------  --------  --  -----  -----  --------  --------  "
        "--  "
        "---  --------  ------",
        "      Propiedad de Diseño   1. Propiedad geometrica   1. Perfil L80x8       ",
        rayas,
        "         1     1     2     D   2  10.89     4000.    28319.   1  100.0   92.3     8000.    23443.   "
        "2  "
        "M16    6273.1    0.78",
        "         2     2     3     D   0   0.00        0.        0.   2  100.0  101.3     7000.    21684.   "
        "2  "
        "M16    6273.1    0.90",
        "      Propiedad de Diseño   2. Propiedad geometrica   2. Perfil L50x5       ",
        rayas,
        "         3     4     2     D   2   4.12     3000.    10712.   0  100.0    0.0        0.        0.   "
        "1  "
        "M12    1764.3    0.59",
        "         4     2     5     D   0   0.00        0.        0.   1  100.0  132.5     2000.     5671.   "
        "1  "
        "M12    1764.3    0.88",
        "         7     1     5     C   2   4.12        0.    10712.   0  141.4    0.0        0.        0.   "
        "1  "
        "M12    1764.3  999.99",
        "      Propiedad de Diseño   3. Propiedad geometrica   3. Perfil L80x8M10    ",
        rayas,
        "         6     3     5     M   1   4.17     1000.    10847.   2  141.4   91.2  ********    23631.   "
        "3  "
        "M**  115200.0    0.00",
    };
    EXPECT_EQ(listado(), esperado);
}

TEST_F(Mresb, CasosNoComprobados) {
    m_.estc = {0, 1};  // only case 2
    modelo();
    checks::ERESB(1, 2, kListado, std::vector<std::int32_t>{0, 1});
    const std::vector<std::string> l = listado();
    ASSERT_EQ(l.size(), 1U);
    // element 1 has no compression in case 2: case 0, KLr 0, and the bolts limit with 4000 kp
    EXPECT_EQ(
        l[0],
        "         1     1     2     D   2  10.89     4000.    28319.   0  100.0    0.0        0.        0."
        "   2  M16    6273.1    1.57");
}

TEST_F(Mresb, TornillosYCodigosNoValidos) {
    struct Caso {
        const char* id;
        std::string_view tiptor;
        std::int32_t tipo;
        const char* linea;
    };
    const Caso casos[] = {
        {"clase de tornillo desconocida", "XXX 4t", 1111, "  Tipo de tornillo *XXX 4t  * no valido"},
        {"acero de tornillo desconocido", "CAL 6t", 1111, "  Tipo de tornillo *CAL 6t  * no valido"},
        {"cuarta cifra 3", "ORD 4t", 1113, "  Tipo estructural: ind4= 3* no valido"},
        {"segunda cifra sin regla", "ORD 4t", 1511, " **ERROR** en ind1= 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        modelo(c.tiptor, c.tipo);
        checks::ERESB(6, 2, kListado, std::vector<std::int32_t>{1, 1});
        EXPECT_TRUE(listado().empty());  // no line after a failure
        EXPECT_EQ(estado(), 1);
        EXPECT_TRUE(contiene(err(), c.linea)) << c.linea;
        EXPECT_TRUE(contiene(err(), "ERESB"));
    }
    // the table goes on with the other members when one fails
    reinicia_fila();
    modelo("ORD 4t", 1113);
    checks::MRESB();
    EXPECT_EQ(listado().size(), 14U);
}

TEST_F(Mresb, LecturasFallidas) {
    modelo();
    ModeloAcero::prefijo("Pont", "rek ");
    ASSERT_EQ(store::BORRA(checks::kEstcRtp), 0);
    checks::MRESB();
    EXPECT_TRUE(listado().empty());
    EXPECT_EQ(estado(), 1);
    EXPECT_TRUE(contiene(err(), "MRESB"));
}

}  // namespace
