// The evaluation processor: the order queue (ORDPRO), the decoding and the fixed order of the steps
// (MDEFDA), the completion of unfilled restriction slots (MPCOMR), the derivative transformation (MTRSDA)
// and the scaling (MESFDA), on the special design problem of evaluacion_prueba.h whose entry is a closed
// form (every value known by hand).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"
#include "tests/optimisation/control/evaluacion_prueba.h"

namespace {

using prueba::Lineas;
using prueba_control::huecos;
using prueba_control::lee;
using prueba_control::pon;

using Procesador = prueba_control::PruebaEspecial;

TEST_F(Procesador, ColaDeOrdenes) {
    control::ORDPRO("MPEFDA", "FOBJ", "PO");
    control::ORDPRO("MPEFDA", "FOBJ", "PO");  // warned, not queued twice
    control::ORDPRO("MPEFDA", "BORR", "PO");
    control::ORDPRO("MPEFDA", "BORR", "PO");  // "BORR" may repeat
    control::ORDPRO("MPEFDA", "REST", "AO");  // not queued: warned, nothing changes
    EXPECT_EQ(ofda(), huecos({"FOBJ", "BORR", "BORR"}, 25));
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const Lineas e = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(e, "     Orden *FOBJ* a insertar ya existe"));
    EXPECT_TRUE(prueba::contiene_texto(e, "  ** AVISO ** en ORDPRO"));
    EXPECT_TRUE(prueba::contiene_texto(e, "     Orden *REST* a anular no existe"));
    control::ORDPRO("MPEFDA", "FOBJ", "AO");
    EXPECT_EQ(ofda(), huecos({"****", "BORR", "BORR"}, 25));
    control::ORDPRO("MPEFDA", "", "IO");
    EXPECT_EQ(ofda(), huecos({}, 25));
}

TEST_F(Procesador, VectorLlenoYPalabrasRechazadas) {
    struct Caso {
        const char* id;
        const char* procesador;
        const char* accion;
        int veces;  // "BORR" queued this many times first
        const char* linea;
    };
    const Caso casos[] = {{"orden 26", "MPEFDA", "PO", 25, "     Vector de ordenes lleno"},
                          {"procesador", "MPEFDX", "PO", 0, "     Procesador *MPEFDX* no válido"},
                          {"accion", "MPEFDA", "XO", 0, "     Accion *XO* no válida"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        store::estado_general.IESTADO = 0;
        control::ORDPRO("MPEFDA", "", "IO");
        for (int i = 0; i < c.veces; ++i) control::ORDPRO("MPEFDA", "BORR", "PO");
        const Lineas antes = ofda();
        control::ORDPRO(c.procesador, "BORR", c.accion);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(ofda(), antes);
        const Lineas e = err_ya();
        EXPECT_TRUE(prueba::contiene_texto(e, c.linea));
        EXPECT_TRUE(prueba::irrecuperable(e, "ORDPRO"));
    }
}

TEST_F(Procesador, DecodificacionRechazaLoQueNoEsOrden) {
    // An empty vector.
    control::MDEFDA();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene_texto(err_ya(), "     No hay ninguna orden"));
    // A word that is no order ends the decoding.
    store::estado_general.IESTADO = 0;
    {
        const store::PrefijoPrestado compartido("####", "####");
        ASSERT_EQ(store::ESCMDA(control::kOrdenesProcesador, "XXXX"), 0);
    }
    control::MDEFDA();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const Lineas e = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(e, "  Operacion *XXXX* no definida"));
    EXPECT_TRUE(prueba::irrecuperable(e, "OPEFDA"));
    EXPECT_EQ(llamadas_, 0);
}

TEST_F(Procesador, InicioSeQuedaHastaQueSeAnula) {
    control::ORDPRO("MPEFDA", "MDIN", "PO");
    control::ORDPRO("MPEFDA", "FOBJ", "PO");
    control::ORDPRO("MPEFDA", "BORR", "PO");
    control::MDEFDA();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(llamadas_, 0);  // only the start ran
    EXPECT_EQ(ofda(), huecos({"MDIN", "FOBJ", "BORR"}, 25));
    EXPECT_EQ(prueba_control::forma(control::kValoresRestricciones), (std::vector<int>{3, 1}));
    EXPECT_EQ(prueba_control::forma(control::kEstadoDerivadasObjetivo), (std::vector<int>{2, 1}));
    control::ORDPRO("MPEFDA", "MDIN", "AO");
    control::MDEFDA();  // now FOBJ runs and BORR empties the vector
    EXPECT_EQ(llamadas_, 1);
    EXPECT_EQ(ofda(), huecos({}, 25));
    // "MDIN" without the problem counts.
    ASSERT_EQ(store::BORRA(design::kContadoresDiseno), 0);
    control::ORDPRO("MPEFDA", "MDIN", "PO");
    control::MDEFDA();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene_texto(avs_ya(), "No hay datos de variables y restricciones"));
    EXPECT_TRUE(prueba::irrecuperable(err_ya(), "MDEFDA"));
}

// Completion: only the slots the last evaluation did not fill become 999.0; a filled 0.0 (an exactly
// active restriction) stays.
TEST_F(Procesador, CompletaSoloHuecosSinRellenar) {
    inicio();
    pon<double>(control::kValoresRestricciones, {0.3, 0.0, 0.0});
    prueba_control::crea_arreglo<std::int32_t>(control::kRestriccionRellena, {1, 1, 0}, 3);
    control::MPCOMR();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(lee<double>(control::kValoresRestricciones), (std::vector<double>{0.3, 0.0, 999.0}));
    const Lineas e = evd_ya();
    EXPECT_TRUE(prueba::contiene_texto(e, "  * ATENCION * Restriccion  3 sin valor"));
    EXPECT_FALSE(prueba::contiene_texto(e, "  * ATENCION * Restriccion  2 sin valor"));
    EXPECT_TRUE(prueba::contiene_texto(e, "    Se pone a valor 999.0"));
    // No slot filled (no flags at all): every value completed, then the error.
    ASSERT_EQ(store::BORRA(control::kRestriccionRellena), 0);
    pon<double>(control::kValoresRestricciones, {0.3, -0.1, 0.2});
    control::MPCOMR();
    EXPECT_EQ(lee<double>(control::kValoresRestricciones), (std::vector<double>{999.0, 999.0, 999.0}));
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const Lineas r = err_ya();
    EXPECT_TRUE(prueba::contiene_texto(r, "     Todas las restricciones estan a cero"));
    EXPECT_TRUE(prueba::contiene_texto(r, "     nri=  0   nrest= 3"));
    EXPECT_TRUE(prueba::irrecuperable(r, "EPCOMR"));
}

// The special problem's entry fills every slot it was asked for: a value of exactly 0.0 survives the
// completion of a "RESD" run (x1 = 2 makes g1 = 1 - 2/2 = 0), and with the direct method on NLPQL the
// completion is not run at all.
TEST_F(Procesador, EvaluacionDeProblemaEspecialYCompletado) {
    ASSERT_EQ(store::ESCMDA(problema::kAlgoritmo, "VF13"), 0);
    inicio();
    pon<double>(design::kVariablesOptimizador, {2.0, 2.0});
    ASSERT_EQ(control::MRESTI("RESD"), 0);
    control::ORDPRO("MPEFDA", "FOBD", "PO");
    control::ORDPRO("MPEFDA", "RESD", "PO");
    control::ORDPRO("MPEFDA", "BORR", "PO");
    control::MDEFDA();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(lee<double>(control::kValorObjetivo), (std::vector<double>{16.0}));  // 3 x 2 + 5 x 2
    EXPECT_EQ(lee<double>(control::kValoresRestricciones), (std::vector<double>{0.0, 0.5, 0.0}));
    EXPECT_EQ(lee<std::int32_t>(control::kRestriccionRellena), (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_FALSE(prueba::contiene_texto(evd_ya(), "sin valor"));
}

// Each evaluation handles the pending messages (a special problem's evaluation runs no analysis, whose
// modules would): the windows are painted during the run and a stop asked meanwhile ends it before the
// completion.
TEST_F(Procesador, CadaEvaluacionAtiendeLosMensajesPendientes) {
    inicio();
    pon<double>(design::kVariablesOptimizador, {2.0, 2.0});
    int llamadas = 0;
    store::ganchos.ProcesaMensajesPendientes = [&llamadas] {
        ++llamadas;
        store::estado_general.IESTADO = 10;  // "Finalizar proceso actual"
    };
    control::ORDPRO("MPEFDA", "FOBJ", "PO");
    control::MDEFDA();
    store::ganchos.ProcesaMensajesPendientes = nullptr;
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(store::estado_general.IESTADO, 10);
    store::estado_general.IESTADO = 0;
}

TEST_F(Procesador, IdentificadoresSinEvaluador) {
    inicio();
    struct Caso {
        const char* idpu;
        const char* linea;
    };
    const Caso casos[] = {{"CIM1", "  ** ERROR **  Cimentación CIM1 no válida"},
                          {"CIM4", "  ** ERROR **  Cimentación CIM4 no válida"},
                          {"VA20", "  ** ERROR ** Tipo de viga armadaVA20 no válido"},
                          {"XXXX", "  ** ERROR ** Tipo de problemaXXXX no válido"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idpu);
        store::estado_general.IESTADO = 0;
        store::control_problema.IDPU = c.idpu;
        control::ORDPRO("MPEFDA", "FOBD", "PO");
        control::ORDPRO("MPEFDA", "BORR", "PO");
        control::MDEFDA();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const Lineas e = err_ya();
        EXPECT_TRUE(prueba::contiene_texto(e, c.linea)) << ::testing::PrintToString(e);
        EXPECT_TRUE(prueba::irrecuperable(e, "Efda_PU"));
    }
    EXPECT_EQ(llamadas_, 0);
}

// The objective scale of "VIES": 1/FE_FO, else |FOBJ| (at least 1.0e-4), only with ESFO "SI" and a fresh
// objective.
TEST_F(Procesador, FactorDeEscalaDelObjetivo) {
    inicio();
    struct Caso {
        const char* id;
        const char* esfo;
        std::int32_t ifob;
        double fe_fo, fobj, scfo;
    };
    const Caso casos[] = {{"valor", "SI", 1, 0.0, -250.0, 250.0},
                          {"minimo", "SI", 1, 0.0, 0.00001, 1.0e-4},
                          {"factor", "SI", 1, 4.0, -250.0, 0.25},
                          {"sin escala", "NO", 1, 4.0, -250.0, 1.0},
                          {"no fresco", "SI", 0, 4.0, -250.0, 1.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(store::ESCMDA(problema::kEscalaObjetivoSi, store::Texto<4>{c.esfo}.vista()), 0);
        ASSERT_EQ(store::ESCMDE(control::kMarcaObjetivo, c.ifob), 0);
        ASSERT_EQ(store::ESCMDD(problema::kFactorObjetivo, c.fe_fo), 0);
        ASSERT_EQ(store::ESCMDD(control::kValorObjetivo, c.fobj), 0);
        control::MESFDA(1, 0);
        double scfo = 0.0;
        ASSERT_EQ(store::LECMDD(problema::kEscalaObjetivo, scfo), 0);
        EXPECT_DOUBLE_EQ(scfo, c.scfo);
    }
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// The whole first call of the function evaluation on the special problem, then the scaling that a new
// evaluation needs: a second "ESCA" without one divides nothing again.
TEST_F(Procesador, EscaladoSoloTrasEvaluar) {
    inicio();
    control::M_FUNCS(1);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    // x = (1, 2): F = 13 scaled by itself; g = (0.5, 0.5, -1) all passed (NMAXRO 3), unscaled.
    EXPECT_EQ(lee<double>(mp::kObjetivo), (std::vector<double>{1.0}));
    EXPECT_EQ(lee<double>(mp::kRestricciones), (std::vector<double>{0.5, 0.5, -1.0}));
    EXPECT_EQ(lee<std::int32_t>(control::kRestriccionesOptimizador), (std::vector<std::int32_t>{1, 2, 3}));
    ASSERT_EQ(store::ESCMDD(control::kValorObjetivo, 26.0), 0);
    ASSERT_EQ(store::ESCMDE(control::kMarcaObjetivo, 1), 0);
    control::ORDPRO("MPEFDA", "ESCA", "PO");
    control::ORDPRO("MPEFDA", "BORR", "PO");
    control::MDEFDA();
    EXPECT_EQ(lee<double>(mp::kObjetivo), (std::vector<double>{1.0}));
    // A later call evaluates and scales again with the first call's factor: x1 = 3 gives F = 19 / 13.
    pon<double>(design::kVariablesOptimizador, {3.0, 2.0});
    control::M_FUNCS(0);
    EXPECT_DOUBLE_EQ(lee<double>(mp::kObjetivo)[0], 19.0 / 13.0);
    EXPECT_EQ(lee<double>(mp::kRestricciones), (std::vector<double>{-0.5, 0.5, 1.0}));
    EXPECT_EQ(llamadas_, 2);  // one for the first call's "FOBD" and "RESD", none for "ESCA", one later
    EXPECT_EQ(store::estado_general.IESTADO, 0);
}

// MTRSDA forms every optimiser variable's status before storing it at INDV(j): with INDV = (2, 1), the
// first optimiser variable moves both design variables (x2's derivative is missing), the second only x1.
TEST_F(Procesador, TransformacionDeDerivadas) {
    inicio();
    pon<std::int32_t>(design::kControlOptimizador, {1, 0, 2});
    ASSERT_EQ(control::ASMEOP(), 0);
    pon<std::int32_t>(design::kDisenoDeOptimizador, {2, 1});
    pon<double>(design::kMatrizTransformacion, {1.0, 1.0, 2.0, 0.0});  // MTRS(:,1) = (1, 1), (:,2) = (2, 0)
    pon<double>(control::kDerivadasObjetivo, {3.0, 5.0});
    pon<std::int32_t>(control::kEstadoDerivadasObjetivo, {-1, 1});
    pon<double>(mp::kDerivadaObjetivo, {7.0, 0.0});
    prueba_control::crea_arreglo<double>(control::kDerivadasRestriccionesDiseno, {0.25, -0.5}, 1, 2);
    prueba_control::crea_arreglo<std::int32_t>(control::kEstadoDerivadasRestricciones, {-1, 1}, 1, 2);
    pon<double>(mp::kDerivadasRestricciones, {9.0, 9.0});
    control::MTRSDA();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    EXPECT_EQ(lee<double>(mp::kDerivadaObjetivo), (std::vector<double>{7.0, 6.0, 0.0}));  // DF(2) = 2 x 3
    EXPECT_EQ(lee<std::int32_t>(control::kEstadoDerivadasObjetivo), (std::vector<std::int32_t>{-1, 1}));
    // DG(1, 2) = DRES(1, 1) MTRS(1, 2) + DRES(1, 2) MTRS(2, 2) = 0.5; DG(1, 1) kept (IDRES(1, 2) = 1).
    EXPECT_EQ(lee<double>(mp::kDerivadasRestricciones), (std::vector<double>{9.0, 0.5, 0.0}));
    // Scaling divides only the fresh entries and marks them scaled.
    ASSERT_EQ(store::ESCMDD(problema::kEscalaObjetivo, 2.0), 0);
    if (store::EXISTE_B(control::kRestriccionesOptimizador)) {
        ASSERT_EQ(store::BORRA(control::kRestriccionesOptimizador), 0);
    }
    prueba_control::crea_arreglo<std::int32_t>(control::kRestriccionesOptimizador, {3}, 1);
    pon<double>(control::kEscalasRestricciones, {1.0, 1.0, 4.0});
    control::MESFDA(0, 1);
    EXPECT_EQ(lee<double>(mp::kDerivadaObjetivo), (std::vector<double>{7.0, 3.0, 0.0}));
    EXPECT_EQ(lee<std::int32_t>(control::kEstadoDerivadasObjetivo), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(lee<double>(mp::kDerivadasRestricciones), (std::vector<double>{9.0, 0.125, 0.0}));
    EXPECT_EQ(lee<std::int32_t>(control::kEstadoDerivadasRestricciones), (std::vector<std::int32_t>{0, 1}));
}

// "IMPR" prints by DAT_IRD: "ITIN" only the run that sees ILLA = 1, "ITTO" every run.
TEST_F(Procesador, ImpresionPorIteraciones) {
    inicio();
    struct Caso {
        const char* iteraciones;
        int impresos;
    };
    for (const Caso& c : {Caso{"ITIN", 1}, Caso{"ITTO", 2}}) {
        SCOPED_TRACE(c.iteraciones);
        const Lineas ird = prueba::lista({c.iteraciones, "FOBJ"});
        std::vector<store::Texto<4>> t;
        for (const std::string& w : ird) t.emplace_back(w);
        ASSERT_EQ(store::ESCMDA(problema::kResultadosDiseno, std::span<const store::Texto<4>>(t)), 0);
        {
            const store::PrefijoPrestado compartido("####", "####");
            ASSERT_EQ(store::ESCMDE(control::kPrimeraEvaluacion, 1), 0);
        }
        const std::size_t antes = evd_ya().size();
        int impresos = 0;
        for (int vez = 0; vez < 2; ++vez) {
            const std::size_t n = evd_ya().size();
            control::ORDPRO("MPEFDA", "FOBD", "PO");
            control::ORDPRO("MPEFDA", "IMPR", "PO");
            control::ORDPRO("MPEFDA", "BORR", "PO");
            control::MDEFDA();
            ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
            const Lineas e = evd_ya();
            if (prueba::contiene_texto(Lineas(e.begin() + static_cast<long>(n), e.end()),
                                       " Funcion Objetivo: ")) {
                ++impresos;
            }
        }
        EXPECT_EQ(impresos, c.impresos);
        EXPECT_GT(evd_ya().size(), antes);
    }
}

}  // namespace
