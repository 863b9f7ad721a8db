// Tests of problems/cim5_datos.cpp: the reader of the tower-leg footings: the counts it declares by
// grouping and records, the record limit, the keyed >ESTRUCTURA block (a missing key refused), sections in
// any order, the echo, the turn of the records to the design system by leg (CARSCD) and the reduction of
// equal records (REDCASOS).
#include <gtest/gtest.h>

#include <algorithm>

#include "design/design.h"
#include "tests/problems/cim5_prueba.h"

namespace {

using prueba::Lineas;

class Datos_Cim5 : public prueba::PruebaCim5 {
  protected:
    // A >CARGAS section of nhip hypotheses of four legs, each record "leg 1000 0 -50000 0 0 0".
    static Lineas cargas(int nhip, std::string_view redcar = "NO") {
        Lineas l{">CARGAS", "NHIP= " + std::to_string(nhip)};
        for (int h = 0; h < nhip; ++h)
            for (int p = 1; p <= 4; ++p) l.push_back(std::to_string(p) + " 1000 0 -50000 0 0 0");
        l.push_back("REDCAR= " + std::string(redcar));
        return l;
    }
};

TEST_F(Datos_Cim5, CuentasSegunAgrupamientoYRegistros) {
    const struct {
        const char* id;
        int nhip;
        const char* agrup;
        int nrest;
    } casos[] = {
        {"agrupadas", 3, "SI", 56}, {"3 x 4 sin reducir", 3, "NO", 39 + 17 * 12}, {"1 x 4", 1, "NO", 107}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        auto s = con_cargas(cargas(c.nhip));
        s[8].back() = "AGRUP= " + std::string(c.agrup);
        lee(s);
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        const auto icpd = prueba::del_programa<std::int32_t>(design::kContadoresDiseno);
        EXPECT_EQ(icpd[0], c.nrest);
        EXPECT_EQ(icpd[1], 0);
        EXPECT_EQ(icpd[2], 20);
        EXPECT_EQ(prueba::del_programa<std::int32_t>(problema::kNumRestricciones)[0], c.nrest);
        EXPECT_EQ(prueba::del_programa<std::int32_t>(problems::kVariablesUsuario)[0], 20);
        EXPECT_EQ(problems::cargas_cim5.NCASOS, 4 * c.nhip);
    }
}

TEST_F(Datos_Cim5, MasDeQuinceRegistrosSeRechazan) {
    lee(con_cargas(cargas(4)));
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene_texto(avs_ya(), " Cimentación CIM5: NHIP x NPATAS = 16 fuera de 0 a 15"));
    EXPECT_FALSE(prueba::existe_en_programa(design::kContadoresDiseno));
    EXPECT_EQ(problems::datos_cim5.NPATAS, 0);  // nothing kept
}

TEST_F(Datos_Cim5, ClaveAusenteOValorIlegibleSonErroresDeCarga) {
    const struct {
        const char* id;
        int seccion, linea;
        const char* texto;
        const char* dato;
    } casos[] = {{"sin Z0", 0, 6, "", "    Dato: Z0"},
                 {"NPATAS real", 0, 1, "NPATAS = 4.5", "    Dato: NPATAS"},
                 {"FI ilegible", 4, 2, "FI= treinta COH= 0 SADM= 30000", "    Dato: FI"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        auto s = prueba::secciones_cim5();
        auto& l = s[static_cast<std::size_t>(c.seccion)];
        if (*c.texto == '\0')
            l.erase(l.begin() + c.linea);
        else
            l[static_cast<std::size_t>(c.linea)] = c.texto;
        lee(s);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const Lineas err = err_ya();
        EXPECT_TRUE(prueba::contiene_texto(err, c.dato)) << ::testing::PrintToString(err);
        // bad data: shown and refused (status 3), never an irrecoverable error
        EXPECT_TRUE(prueba::contiene_texto(avs_ya(), c.dato)) << ::testing::PrintToString(avs_ya());
        EXPECT_FALSE(prueba::contiene_texto(err, "Detectado en:")) << ::testing::PrintToString(err);
        EXPECT_FALSE(prueba::existe_en_programa(design::kContadoresDiseno));
    }
}

// Values outside their valid ranges (a key of >ESTRUCTURA, values of the sections, limits out of order)
// are refused at their line, naming the value and the range: no irrecoverable error, nothing kept.
TEST_F(Datos_Cim5, ValoresFueraDeRango) {
    const struct {
        const char* id;
        int seccion, linea;   // line of a section replaced
        const char* texto;    // its new text
        const char* mensaje;  // the refusal shown
        const char* en;       // the line shown below it
    } casos[] = {
        {"sin patas", 0, 1, "NPATAS = 0", "** ERROR ** NPATAS = 0 no válido (válido: [1, 100])",
         "Línea: NPATAS = 0"},
        {"rozamiento de 95 grados", 4, 2, "FI= 95 COH= 0 SADM= 30000",
         "** ERROR ** FI = 95 no válido (válido: [0, 90])", "Línea 33: FI= 95 COH= 0 SADM= 30000"},
        {"coeficiente de seguridad nulo", 6, 1, "CSEST= 0",
         "** ERROR ** CSEST = 0 no válido (válido: (0, 100])", "Línea 44: CSEST= 0"},
        {"limites cruzados", 8, 3, "A2MAX= 0.5 A2MIN= 0.6", "** ERROR ** A2MIN = 0.6 mayor que A2MAX = 0.5",
         "Línea 53: A2MAX= 0.5 A2MIN= 0.6"},
        // words that choose a method, and a load on a leg the tower (legs 1 to 4) does not have
        {"metodo de presiones", 3, 2, "METPRES= LINEAL",
         "** ERROR ** METPRES = 'LINEAL' no válido (válido: NUCLEO, AREAEF)", "Línea 26: METPRES= LINEAL"},
        {"terreno", 4, 1, "TIPTER= XXX PET= 1800",
         "** ERROR ** TIPTER = 'XXX' no válido (válido: ARENAS, ARCILLAS)",
         "Línea 32: TIPTER= XXX PET= 1800"},
        {"pata que no existe", 5, 5, "5 3000 0 -60000 0 0 0",
         "** ERROR ** PATA = 5 no válido (válido: [1, 4])", "Línea 41: 5 3000 0 -60000 0 0 0"},
        // words that choose a rule or a switch, matched as written: "si" would be taken for "NO"
        {"anclaje", 1, 1, "TIPANC= TOTALES LANCMIN= 1.5",
         "** ERROR ** TIPANC = 'TOTALES' no válido (válido: TOTAL, PARCIAL)",
         "Línea 12: TIPANC= TOTALES LANCMIN= 1.5"},
        {"altura del cono", 4, 3, "ANGCONO= 30 HCONO= H",
         "** ERROR ** HCONO = 'H' no válido (válido: HTOT, PARCIAL)", "Línea 34: ANGCONO= 30 HCONO= H"},
        {"reduccion en minusculas", 5, 6, "REDCAR= si",
         "** ERROR ** REDCAR = 'si' no válido (válido: SI, NO)", "Línea 42: REDCAR= si"},
        {"agrupamiento", 8, 9, "AGRUP= YES", "** ERROR ** AGRUP = 'YES' no válido (válido: SI, NO)",
         "Línea 59: AGRUP= YES"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        auto s = prueba::secciones_cim5();
        s[static_cast<std::size_t>(c.seccion)][static_cast<std::size_t>(c.linea)] = c.texto;
        lee(s);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(prueba::rechazo_en_linea(avs_ya(), c.mensaje, c.en));
        EXPECT_FALSE(prueba::contiene_texto(err_ya(), "Detectado en:"));
        EXPECT_FALSE(prueba::existe_en_programa(design::kContadoresDiseno));
    }
}

TEST_F(Datos_Cim5, SeccionesEnCualquierOrdenYEco) {
    auto s = prueba::secciones_cim5();
    std::reverse(s.begin() + 1, s.end());  // >ESTRUCTURA stays first after the header
    s[0][2] = "LADOA0 = 8";                // an integer where a length is expected
    lee(s);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    const problems::DatosCIM5& p = problems::datos_cim5;
    EXPECT_EQ(p.NPATAS, 4);
    EXPECT_DOUBLE_EQ(p.LADOA0, 8.0);
    EXPECT_EQ(p.TIPANC.recortado(), "PARCIAL");
    EXPECT_DOUBLE_EQ(p.FI, 30.0);
    EXPECT_EQ(p.HCONO.recortado(), "HTOT");
    EXPECT_DOUBLE_EQ(p.CUART, 1.2);
    EXPECT_DOUBLE_EQ(p.CGFUS, 0.004);
    EXPECT_EQ(p.NREDB3, 3);
    const Lineas l = rst();
    const auto eco = [](std::string etiqueta, std::string_view valor) {
        etiqueta.resize(39, ' ');
        return "  " + etiqueta + std::string(valor);
    };
    for (const std::string& texto : {std::string("  Datos Cimentación patas separadas fuste-placa (CIM5)"),
                                     eco("Número de patas de la torre", "         4"),
                                     eco("Separación de patas plano XZ global", "     8.000 m."),
                                     eco("Módulo de deformación lineal hormigón", " 0.27000E+10 Kp/m2."),
                                     eco("Angulo de rozamiento interno terreno", "    30.000 grad. s."),
                                     std::string("  (Acciones exteriores sobre la cimentación. S.C.G.)"),
                                     std::string("  (Acciones exteriores sobre la cimentación. S.C.D.)"),
                                     eco("Reducción de estados de carga \"iguales\"", "        NO"),
                                     eco("Relación mánima entre lados a3 y b3", "     0.500")})
        EXPECT_TRUE(prueba::contiene_texto(l, texto)) << texto << ::testing::PrintToString(l);
    // Leg 1 changes the sign of Fx in the design system.
    EXPECT_TRUE(
        prueba::contiene_texto(l, "   1   1    3000.0       0.0  -60000.0       0.0       0.0       0.0"));
    EXPECT_TRUE(
        prueba::contiene_texto(l, "   1   1   -3000.0      -0.0  -60000.0      -0.0      -0.0       0.0") ||
        prueba::contiene_texto(l, "   1   1   -3000.0       0.0  -60000.0       0.0       0.0       0.0"));
}

TEST(CARSCD, SignosPorPata) {
    problems::CargasCIM5 c;
    c.NHIP = 1;
    const std::array<double, 6> f{100, 200, 300, 400, 500, 600};
    for (std::size_t k = 0; k < 5; ++k) {
        c.IPATA[k] = static_cast<std::int32_t>(k + 1);
        c.FCAR[k] = f;
    }
    problems::CARSCD(5, c);
    using V = std::array<double, 6>;
    EXPECT_EQ(c.FCAR[0], (V{-100, -200, 300, -400, -500, 600}));
    EXPECT_EQ(c.FCAR[1], (V{100, -200, 300, -400, 500, -600}));  // leg 2: Mz 600 -> -600
    EXPECT_EQ(c.FCAR[2], f);
    EXPECT_EQ(c.FCAR[3], (V{-100, 200, 300, 400, -500, 600}));  // leg 4 keeps Mz
    EXPECT_EQ(c.FCAR[4], f);                                    // leg 5: no rule
}

TEST(REDCASOS, RegistrosIgualesHasta100) {
    using V = std::array<double, 6>;
    const V r{1000, 2000, -50000, 300, 400, 0};
    const auto mas = [&](std::size_t i, double d) {
        V x = r;
        x[i] += d;
        return x;
    };
    const struct {
        const char* id;
        std::vector<V> registros;
        std::vector<int> quedan;  // indices of the records kept, in order
    } casos[] = {
        {"1 y 3 iguales", {r, mas(2, 5000), mas(0, 50)}, {0, 1}},
        {"exactamente 100", {r, mas(3, 100)}, {0}},
        {"100.001", {r, mas(3, 100.001)}, {0, 1}},
        {"tres iguales seguidos", {r, mas(1, 60), mas(1, -60), mas(5, 5000)}, {0, 3}},
        {"uno solo", {r}, {0}},
        {"ninguno", {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        problems::CargasCIM5 cargas;
        cargas.NHIP = static_cast<std::int32_t>(c.registros.size());
        for (std::size_t k = 0; k < c.registros.size(); ++k) {
            cargas.FCAR[k] = c.registros[k];
            cargas.IPATA[k] = static_cast<std::int32_t>(k + 1);
        }
        std::int32_t n = -1;
        problems::REDCASOS(1, cargas, n);
        ASSERT_EQ(n, static_cast<int>(c.quedan.size()));
        for (std::size_t k = 0; k < c.quedan.size(); ++k) {
            EXPECT_EQ(cargas.FCAR[k], c.registros[static_cast<std::size_t>(c.quedan[k])]);
            EXPECT_EQ(cargas.IPATA[k], c.quedan[k] + 1);  // the leg numbers move with their records
        }
    }
}

TEST_F(Datos_Cim5, ReduccionSoloConSI) {
    for (const char* redcar : {"SI", "NO"}) {
        SCOPED_TRACE(redcar);
        reinicia_fila();
        lee(con_cargas(cargas(2, redcar)));
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        // The four legs' records of both hypotheses are equal in the design system but leg 1's and 4's
        // (Fx changes sign there): 2 kept with "SI".
        EXPECT_EQ(problems::cargas_cim5.NCASOS, std::string_view(redcar) == "SI" ? 2 : 8);
        EXPECT_EQ(prueba::del_programa<std::int32_t>(design::kContadoresDiseno)[0],
                  39 + 17 * problems::cargas_cim5.NCASOS);
    }
}

}  // namespace
