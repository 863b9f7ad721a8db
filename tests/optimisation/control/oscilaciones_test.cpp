// tests/optimisation/control/oscilaciones_test.cpp: the oscillation control on sequences of designs
// written into the store: when a count passes the limit (a limit L needs L + 1 successive reversals,
// counted by hand on each sequence), steps without change, the callers' default limits, the events of
// the automatic mode over two runs, which quantity the message names, the message lines with their
// numbers in their columns, the question answered by the headless script, control off, and the
// irrecoverable errors of missing items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "optimisation/control/control.h"
#include "optimisation/problem/problema.h"
#include "platform/kit/kit.h"
#include "store/store.h"
#include "tests/optimisation/control/control_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba_control::crea_arreglo;
using prueba_control::lee;
using prueba_control::pon;
using Lineas = std::vector<std::string>;

// A design problem of nvd design variables (each carried by its optimiser variable) and nrd restrictions
// (all 0.5, satisfied), ACC 0.001, the oscillation settings, FOBJ 10 and the history arrays.
void prepara(int nvd, int nrd, std::string_view coos = "SI", int maxos = -1,
             std::string_view mcoos = "AUTO") {
    prueba::reinicia_todo();
    design::reinicia_posiciones_inf_vars();
    prueba_control::prefijo_programa();
    std::vector<std::int32_t> ivdis(static_cast<std::size_t>(4 * nvd), 1);
    std::vector<std::int32_t> indv;
    for (int i = 1; i <= nvd; ++i) {
        ivdis[static_cast<std::size_t>(nvd + i - 1)] = i;
        ivdis[static_cast<std::size_t>(3 * nvd + i - 1)] = i;
        indv.push_back(i);
    }
    crea_arreglo<std::int32_t>(design::kDescriptorVariables, ivdis, nvd, 4);
    for (const store::Nombre n : {catalogues::kVariablesDiseno, design::kMinimosDiseno,
                                  design::kMaximosDiseno, design::kVariablesOptimizador})
        crea_arreglo<double>(n, std::vector<double>(static_cast<std::size_t>(nvd), 1.0), nvd);
    crea_arreglo<std::int32_t>(design::kDisenoDeOptimizador, indv, nvd);
    crea_arreglo<std::int32_t>(catalogues::kVariablesLey, {0}, 1);
    crea_arreglo<std::int32_t>(design::kContadoresDiseno, {nrd, 0, nvd}, 6);
    crea_arreglo<double>(control::kValoresRestricciones,
                         std::vector<double>(static_cast<std::size_t>(nrd), 0.5), nrd);
    crea_arreglo<std::int32_t>(problema::kTablaRestricciones, {}, nrd, 4);
    crea_arreglo<std::int32_t>(control::kEvaluarRestriccion, {}, nrd);
    crea_arreglo<double>(problema::kParametrosReduccion, {1.0, 1.0, 1.0, 1.0, 0.0, 0.0}, 6);
    crea_arreglo<double>(problema::kTolerancia, {0.001}, 1);
    prueba_control::crea_texto(problema::kControlOscilaciones, coos);
    prueba_control::crea_texto(problema::kModoOscilaciones, mcoos);
    crea_arreglo<std::int32_t>(problema::kMaxOscilaciones, {maxos}, 1);
    crea_arreglo<double>(control::kValorObjetivo, {10.0}, 1);
    crea_arreglo<std::int32_t>(control::kOscilacionesVariable, {}, nvd);
    crea_arreglo<double>(control::kHistoriaVariables, {}, nvd, 2);
    crea_arreglo<std::int32_t>(control::kOscilacionesRestriccion, {}, nrd);
    crea_arreglo<std::int32_t>(control::kHistoriaRestricciones, {}, nrd);
}

// One evaluated design: its objective, design variables and restriction values (empty: unchanged).
struct Diseno {
    double fobj = 10.0;
    std::vector<double> vdis{};
    std::vector<double> rest{};
};

int inicia(int maximo_defecto) {
    int codigo = -1;
    EXPECT_EQ(control::OSCILA(1, maximo_defecto, codigo), 0);
    return codigo;
}

int paso(const Diseno& d) {
    pon<double>(control::kValorObjetivo, {d.fobj});
    if (!d.vdis.empty()) pon<double>(catalogues::kVariablesDiseno, d.vdis);
    if (!d.rest.empty()) pon<double>(control::kValoresRestricciones, d.rest);
    int codigo = -1;
    EXPECT_EQ(control::OSCILA(0, 0, codigo), 0);
    return codigo;
}

// The codes of a sequence of values of design variable 1.
std::vector<int> codigos_variable(const std::vector<double>& valores) {
    std::vector<int> r;
    for (const double x : valores) r.push_back(paso({10.0, {x}}));
    return r;
}

// The lines of a box, without trailing blanks.
Lineas lineas_de(const std::string& texto) {
    Lineas r;
    std::size_t i = 0;
    while (true) {
        const std::size_t j = texto.find("\r\n", i);
        r.emplace_back(store::recorta(std::string_view(texto).substr(i, j == std::string::npos ? j : j - i)));
        if (j == std::string::npos) return r;
        i = j + 2;
    }
}

TEST(OSCILA, AlternatingVariableReportedAtItsLimit) {
    prepara(1, 1, "SI", 4);
    prueba::Registros registros;
    EXPECT_EQ(inicia(4), control::kSinOscilacion);
    // reversals counted at the 3rd..7th values: 1 2 3 4 5; 5 > 4 at the seventh
    EXPECT_EQ(codigos_variable({5, 6, 5, 6, 5, 6, 5}),
              (std::vector<int>{0, 0, 0, 0, 0, 0, control::kFinValido}));
    EXPECT_EQ(lee<std::int32_t>(control::kOscilacionesVariable), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(lee<double>(control::kHistoriaVariables), (std::vector<double>{5.0, 6.0}));
    ASSERT_EQ(kit::sin_pantalla::cajas().size(), 1u);
    EXPECT_EQ(lineas_de(kit::sin_pantalla::cajas()[0].texto),
              (Lineas{"Oscilaciones en variable (  1 )", "Diseno SI valido.", "         Fin del proceso"}));
}

TEST(OSCILA, StepWithoutChangeBreaksTheSequence) {
    prepara(1, 1, "SI", 0);  // limit 0: any counted reversal is reported
    EXPECT_EQ(inicia(4), control::kSinOscilacion);
    EXPECT_EQ(codigos_variable({5, 6, 6, 5, 5, 6}), (std::vector<int>(6, 0)));
    EXPECT_EQ(lee<std::int32_t>(control::kOscilacionesVariable), (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(kit::sin_pantalla::cajas().empty());
}

TEST(OSCILA, DefaultLimitOfTheCaller) {
    struct Caso {
        const char* id;
        int maximo_defecto;
        std::vector<int> esperado;
    };
    const Caso casos[] = {
        {"aproximado", 4, {0, 0, 0, 0, 0, 0, control::kFinValido}},
        {"relacion de tensiones", 2, {0, 0, 0, 0, control::kFinValido}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara(1, 1, "SI", -1);
        EXPECT_EQ(inicia(c.maximo_defecto), control::kSinOscilacion);
        EXPECT_EQ(control::estado_oscilaciones.limite, c.maximo_defecto);
        const std::vector<double> valores{5, 6, 5, 6, 5, 6, 5};
        EXPECT_EQ(codigos_variable({valores.begin(), valores.begin() + static_cast<long>(c.esperado.size())}),
                  c.esperado);
    }
}

// An invalid design (restriction 1 at -1.25) oscillating in the automatic mode with MAXOS 2: one event
// at each step over the limit; the events outlive the run.
TEST(OSCILA, EventsOfInvalidDesigns) {
    prepara(1, 1, "SI", 2);
    prueba::Registros registros;
    pon<double>(control::kValoresRestricciones, {-1.25});
    EXPECT_EQ(inicia(4), 0);
    EXPECT_EQ(codigos_variable({5, 6, 5, 6, 5, 6, 5}),
              (std::vector<int>{0, 0, 0, 0, control::kSigueNoValido, control::kSigueNoValido,
                                control::kFinNoValido}));
    const auto& cajas = kit::sin_pantalla::cajas();
    ASSERT_EQ(cajas.size(), 3u);
    EXPECT_EQ(lineas_de(cajas[0].texto),
              (Lineas{"Oscilaciones en variable (  1 )", "Diseno NO valido. (Maxv=   -1.2500)",
                      "         Sigue el proceso"}));
    EXPECT_EQ(lineas_de(cajas[2].texto),
              (Lineas{"Oscilaciones en variable (  1 )", "Diseno NO valido. (Maxv=   -1.2500)",
                      "         Fin del proceso"}));
    const auto evd = registros.evd();
    EXPECT_EQ(std::ranges::count(evd, std::string(" oscilacion. maxvrd= -1.25")), 3);
    // A later run: the counts start again (its first value repeats the last one, which breaks the
    // sequence of the kept history); the events do not.
    EXPECT_EQ(inicia(4), 0);
    EXPECT_EQ(codigos_variable({5, 6, 5, 6, 5}), (std::vector<int>{0, 0, 0, 0, control::kFinNoValido}));
    EXPECT_EQ(control::estado_oscilaciones.eventos, 4);
}

// MAXOS negative: the events are limited by the limit in force (the caller's default given at the
// start, 2 here), not by the default of the counting calls (0), which would stop at the first event.
TEST(OSCILA, EventsWithTheDefaultLimit) {
    prepara(1, 1, "SI", -1);
    prueba::Registros registros;
    pon<double>(control::kValoresRestricciones, {-1.25});
    EXPECT_EQ(inicia(2), 0);
    EXPECT_EQ(codigos_variable({5, 6, 5, 6, 5, 6, 5}),
              (std::vector<int>{0, 0, 0, 0, control::kSigueNoValido, control::kSigueNoValido,
                                control::kFinNoValido}));
}

// Which quantity the message names: the highest restriction, else the highest variable, else the
// objective; limit 2, so the third successive reversal (the fifth value) is reported.
TEST(OSCILA, SubjectOfTheMessage) {
    struct Caso {
        const char* id;
        std::vector<Diseno> disenos;
        const char* linea1;
        int codigo;
    };
    const Caso casos[] = {
        {"restriccion antes que variable",
         {{10, {5, 1}, {0.5, 0.5}},
          {10, {6, 1}, {0.5, 0.5}},
          {10, {5, 1}, {0.5, -0.5}},
          {10, {6, 1}, {0.5, 0.5}},
          {10, {5, 1}, {0.5, -0.5}}},
         "Oscilaciones en rest. (     2 )",
         control::kSigueNoValido},
        {"la variable mas alta",
         {{10, {5, 5}}, {10, {6, 6}}, {10, {5, 5}}, {10, {6, 6}}, {10, {5, 5}}},
         "Oscilaciones en variable (  2 )",
         control::kFinValido},
        {"objetivo", {{10}, {12}, {10}, {12}, {10}}, "Oscilaciones en Func. Objetivo", control::kFinValido},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara(2, 2, "SI", 2);
        prueba::Registros registros;
        EXPECT_EQ(inicia(4), 0);
        std::vector<int> codigos;
        for (const Diseno& d : c.disenos) codigos.push_back(paso(d));
        EXPECT_EQ(codigos, (std::vector<int>{0, 0, 0, 0, c.codigo}));
        ASSERT_EQ(kit::sin_pantalla::cajas().size(), 1u);
        EXPECT_EQ(lineas_de(kit::sin_pantalla::cajas()[0].texto)[0], c.linea1);
    }
}

// The interactive mode asks; the headless script answers. MCOOS is compared on its first four
// characters whatever their case ("intE" is the settings' spelling).
TEST(OSCILA, InteractiveQuestion) {
    struct Caso {
        const char* modo;
        bool valido;
        const char* respuesta;
        int codigo;
        const char* linea2;
    };
    const Caso casos[] = {
        {"intE", true, "yes", 21, "Diseno SI valido."},
        {"Inte", false, "yes", 22, "Diseno NO valido. (Maxv=  -1.2500)"},
        {"INTE", true, "no", 1, "Diseno SI valido."},
        {"inte", false, "no", 2, "Diseno NO valido. (Maxv=  -1.2500)"},
        {"Inte", true, "close", 1, "Diseno SI valido."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.respuesta);
        prepara(1, 1, "SI", 1, c.modo);
        if (!c.valido) pon<double>(control::kValoresRestricciones, {-1.25});
        kit::sin_pantalla::guion(std::string("answer ") + c.respuesta + "\n");
        EXPECT_EQ(inicia(4), 0);
        EXPECT_EQ(codigos_variable({5, 6, 5, 6}), (std::vector<int>{0, 0, 0, c.codigo}));
        const auto& cajas = kit::sin_pantalla::cajas();
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_EQ(cajas[0].botones, kit::kBotonesSiNo);
        EXPECT_EQ(cajas[0].icono, kit::kIconoPregunta);
        EXPECT_EQ(cajas[0].titulo, "pontrek2024");
        EXPECT_EQ(lineas_de(cajas[0].texto),
                  (Lineas{"Oscilaciones en variable (    1)", c.linea2, "Fin de proceso Si/No?"}));
        EXPECT_TRUE(kit::sin_pantalla::errores().empty());
    }
}

TEST(OSCILA, InteractiveRestrictionLine) {
    prepara(1, 3, "SI", 0, "Inte");
    kit::sin_pantalla::guion("answer no\n");
    EXPECT_EQ(inicia(4), 0);
    EXPECT_EQ(paso({10, {}, {0.5, 0.5, -0.5}}), control::kPreguntaNoValido);
    ASSERT_EQ(kit::sin_pantalla::cajas().size(), 1u);
    EXPECT_EQ(lineas_de(kit::sin_pantalla::cajas()[0].texto)[0], "Oscilaciones en restricciones (       3)");
}

// COOS other than "SI": nothing is counted, cleared or reported, the start included.
TEST(OSCILA, ControlOff) {
    prepara(1, 1, "NO", 0);
    pon<std::int32_t>(control::kOscilacionesVariable, {7});
    int codigo = -1;
    EXPECT_EQ(control::OSCILA(1, 4, codigo), 0);
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(lee<std::int32_t>(control::kOscilacionesVariable), (std::vector<std::int32_t>{7}));
    EXPECT_EQ(codigos_variable({5, 6, 5, 6, 5}), (std::vector<int>(5, 0)));
    EXPECT_EQ(lee<double>(control::kHistoriaVariables), (std::vector<double>{0.0, 0.0}));
}

TEST(OSCILA, MissingItems) {
    struct Caso {
        const char* id;
        store::Nombre falta;
        int inicio;  // 1: fails at the start; 0: at the first counting step; -1: at the report
        const char* rutina;
    };
    const Caso casos[] = {
        {"COOS", problema::kControlOscilaciones, 1, "EOSCILA"},
        {"MAXOS", problema::kMaxOscilaciones, 1, "EOSCILA"},
        {"OSVD al iniciar", control::kOscilacionesVariable, 1, "EOSCILA"},
        {"OSRD al iniciar", control::kOscilacionesRestriccion, 1, "EOSCILA"},
        {"FOBJ", control::kValorObjetivo, 0, "OSCILA"},
        {"VD_OLD", control::kHistoriaVariables, 0, "OSCILA"},
        {"RD_OLD", control::kHistoriaRestricciones, 0, "OSCILA"},
        {"VDIS", catalogues::kVariablesDiseno, 0, "OSCILA"},
        {"MCOOS", problema::kModoOscilaciones, -1, "MOSCILA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara(1, 1, "SI", 0);
        prueba::Registros registros;
        int codigo = -1;
        if (c.inicio != 1) {
            ASSERT_EQ(control::OSCILA(1, 4, codigo), 0);
        }
        if (c.inicio == -1) {  // 5, 6 and then 5: a reversal over the limit 0
            ASSERT_EQ(paso({10, {5}}), 0);
            ASSERT_EQ(paso({10, {6}}), 0);
            pon<double>(catalogues::kVariablesDiseno, {5.0});
        }
        ASSERT_EQ(store::BORRA(c.falta), 0);
        codigo = -1;
        EXPECT_EQ(control::OSCILA(c.inicio == 1 ? 1 : 0, 4, codigo), 1);
        EXPECT_EQ(codigo, 0);
        EXPECT_TRUE(prueba::irrecuperable(registros.err(), c.rutina));
        EXPECT_EQ(store::estado_general.IESTADO, 1);
    }
}

TEST(OSCILA, UnknownMode) {
    prepara(1, 1, "SI", 0, "MANU");
    prueba::Registros registros;
    EXPECT_EQ(inicia(4), 0);
    EXPECT_EQ(paso({10, {5}}), 0);
    EXPECT_EQ(paso({10, {6}}), 0);
    int codigo = -1;
    pon<double>(catalogues::kVariablesDiseno, {5.0});
    EXPECT_EQ(control::OSCILA(0, 0, codigo), 1);
    EXPECT_EQ(codigo, 0);
    const auto err = registros.err();
    ASSERT_GE(err.size(), 2u);
    EXPECT_EQ(err[0], " ** ERROR **");
    EXPECT_EQ(err[1], "    Modo de control de oscilaciones *MANU* no valido");
    EXPECT_TRUE(prueba::irrecuperable(err, "MOSCILA"));
}

}  // namespace
