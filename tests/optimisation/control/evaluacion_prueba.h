// tests/optimisation/control/evaluacion_prueba.h: what the tests of the evaluation of designs share: a
// program state with the settings' built-in values, the frame's order arrays of the processor (OFDA,
// ILLA, ORDA, OIAO, KRES under the shared prefix) and the program's prefix current; a design problem
// defined from model-file lines (its variables read by the problem reader), and reads of the logs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design.h"
#include "optimisation/control/control.h"
#include "optimisation/mp/mp.h"
#include "optimisation/problem/problema.h"
#include "tests/optimisation/control/control_prueba.h"
#include "tests/optimisation/diseno_prueba.h"

namespace prueba_control {

using prueba::Lineas;

class PruebaEvaluacion : public prueba::PruebaDiseno {
  protected:
    void SetUp() override {
        prueba::PruebaDiseno::SetUp();
        {
            const store::PrefijoPrestado compartido("####", "####");
            int posicion = 0;
            ASSERT_EQ(
                store::CREA(control::kOrdenesProcesador, "A4", control::kHuecosProcesador, 1, 1, posicion),
                0);
            ASSERT_EQ(store::CREA(control::kOrdenesResultados, "A4", control::kHuecosOrdenes, 1, 1, posicion),
                      0);
            ASSERT_EQ(store::CREA(control::kOrdenesEvaluacion, "A4", control::kHuecosOrdenes, 1, 1, posicion),
                      0);
            ASSERT_EQ(store::CREA(control::kPrimeraEvaluacion, "E", 1, 1, 1, posicion), 0);
            ASSERT_EQ(store::CREA(control::kRestriccionesCalculo, "E", 1, 1, 1, posicion), 0);
            for (const store::Nombre& n :
                 {control::kOrdenesProcesador, control::kOrdenesResultados, control::kOrdenesEvaluacion})
                ASSERT_EQ(store::ESCMDA(n, "****"), 0);
            ASSERT_EQ(store::ESCMDE(control::kPrimeraEvaluacion, 1), 0);
        }
        prefijo_programa();
        problema::CONFOPT();
        prefijo_programa();
    }
    // A problem of the given kind (not "TOEF"): ICPD made as a special problem's reader makes it (nrest
    // restrictions, nri equalities), then the problem definition read from the lines given.
    void problema_especial(std::string_view idpu, int nrest, int nri, const Lineas& definicion) {
        store::control_problema.IDPU = idpu;
        crea_arreglo<std::int32_t>(design::kContadoresDiseno, {nrest, nri}, 6);
        Lineas m{"*CONTROL DEL PROBLEMA", " TIPEJ = OPTIM"};
        m.insert(m.end(), definicion.begin(), definicion.end());
        m.push_back("EOF");
        modelo(m);
        problema::datosg_pk();
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        prefijo_programa();
    }
    // The start of a run: "MDIN" queued, run and removed.
    void inicio() {
        control::ORDPRO("MPEFDA", "MDIN", "PO");
        control::MDEFDA();
        control::ORDPRO("MPEFDA", "MDIN", "AO");
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
    }
    // The queued orders, trailing blanks cut.
    static Lineas ofda() {
        const store::PrefijoPrestado compartido("####", "####");
        const auto v = store::vista<const store::Texto<4>>(control::kOrdenesProcesador);
        Lineas r;
        for (const auto& t : v) r.emplace_back(t.recortado());
        return r;
    }
    [[nodiscard]] Lineas evd_ya() const {
        fileio::vacia_todo();
        return evd();
    }
};

// The frame's shared arrays the optimisers write (CABG, REFU, OSIS, IMRO, IMRD), made as at start-up.
inline void arreglos_de_optimizadores() {
    const store::PrefijoPrestado compartido("####", "####");
    int posicion = 0;
    for (const store::Nombre& n : {control::kCabg, control::kRefu})
        ASSERT_EQ(store::CREA_C(n, "A", 1, 1, 1, posicion), 0);
    ASSERT_EQ(store::CREA(mp::kOsis, "A4", 25, 1, 1, posicion), 0);
    ASSERT_EQ(store::ESCMDA(mp::kOsis, "****"), 0);
    for (const store::Nombre& n : {mp::kOrdenImpresion, mp::kOrdenImpresionDiseno})
        ASSERT_EQ(store::CREA_C(n, "E", 1, 1, 1, posicion), 0);
}

// A special problem ("CIM5") whose evaluation entry is a closed form: two design variables x1 in
// [0.5, 4] from 1.0 and x2 in [1, 8] from 2.0 (transformation "NULA"), F = 3 x1 + 5 x2, g1 = 1 - x1 / 2,
// g2 = 1 - x2 / 4, g3 = x1 - x2, dF/dx = (3, 5); the objective scaled by its own value, the restrictions
// not scaled, up to three passed. llamadas_ counts the entry's calls.
class PruebaEspecial : public PruebaEvaluacion {
  protected:
    void SetUp() override {
        PruebaEvaluacion::SetUp();
        problema_especial(
            "CIM5", 3, 0,
            {"*VARIABLES DE DISEÑO", "1 X1 0.5 1.0 4.0", "2 X2 1.0 2.0 8.0", "FIN",
             ">TRANSFORMACION DE VARIABLES", "TRSV = NULA", ">ESCALADO DE FUNCIONES", "SCBOU = 1000.0",
             "ESCF = SI", "ESCR = NO", ">REDUCCION DEL PROBLEMA DE DISEÑO", "NMINRO = 1", "NMAXRO = 3"});
        control::MTRSVO();  // VOPT from the initial design
        ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(err_ya());
        control::servicios_problemas.EV_CIM5 = [this](control::EvaluacionProblema& e) {
            ++llamadas_;
            const double x1 = e.VDIS[0], x2 = e.VDIS[1];
            if (e.objetivo) e.FOBJ[0] = 3.0 * x1 + 5.0 * x2;
            if (e.restricciones) {
                e.REST[0] = 1.0 - x1 / 2.0;
                e.REST[1] = 1.0 - x2 / 4.0;
                e.REST[2] = x1 - x2;
            }
            if (e.dobjetivo) {
                e.DFOB[0] = 3.0, e.DFOB[1] = 5.0;
                e.IDFO[0] = e.IDFO[1] = -1;
            }
        };
    }
    void TearDown() override {
        control::reinicia_servicios_problemas();
        PruebaEvaluacion::TearDown();
    }
    // Queues the orders and "BORR", then runs the processor.
    static void ejecuta(std::initializer_list<std::string_view> ordenes) {
        for (const std::string_view o : ordenes) control::ORDPRO("MPEFDA", o, "PO");
        control::ORDPRO("MPEFDA", "BORR", "PO");
        control::MDEFDA();
    }
    int llamadas_ = 0;
};

// "****" n times after the words given.
inline Lineas huecos(Lineas palabras, std::size_t n) {
    palabras.resize(n, "****");
    return palabras;
}

}  // namespace prueba_control
