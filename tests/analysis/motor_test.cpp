// tests/analysis/motor_test.cpp: the analysis driver: the flags of every mode word, the order of the road
// with recording modules, the status texts, the results flags and their latches, the count of failed
// factorisations, failed modules and steps, the analysis types, a stop asked for, the road under the
// caller's prefix, the refusal of a module table with an empty slot, and a partial road through the
// stand-ins.
#include "analysis/motor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/generador_marcos.h"
#include "platform/kit/kit.h"
#include "tests/analysis/motor_prueba.h"
#include "tests/support/soporte.h"

namespace {

using Llamadas = std::vector<std::string>;

constexpr std::uint32_t kTodas = 0x7FFF;
constexpr std::uint32_t kAnalisisSinBarras = kTodas & ~((1U << 7) | (1U << 10));
constexpr std::uint32_t kOptimizacion = (1U << 1) | (1U << 2) | (1U << 3) | (1U << 4) | (1U << 5) |
                                        (1U << 6) | (1U << 7) | (1U << 8) | (1U << 9) | (1U << 11) |
                                        (1U << 14);
constexpr std::uint32_t kReducido = (1U << 2) | (1U << 4) | (1U << 5) | (1U << 6);

// Every module of the road of "TODO", in the order it must run.
const Llamadas kCaminoCompleto = {"MCNECU",
                                  "MCIA_KVPK",
                                  "MPARIG",
                                  "mrELEMS",
                                  "MCVCAR",
                                  "mEnsamMRE",
                                  "MTRIAN",
                                  "MRESOL",
                                  "ESTE ESFU",
                                  "ESTE TENS",
                                  "MFUNU",
                                  "MCONU",
                                  "COMBI",
                                  "ENVOL",
                                  "MCIR_KVPK",
                                  "Leyes esfuerzos Todos",
                                  "Leyes tensiones Todos"};

std::uint32_t banderas() {
    std::uint32_t r = 0;
    for (int b = 0; b < analysis::kBanderas; ++b)
        if (analysis::estado_analisis.banderas[static_cast<std::size_t>(b)] != 0) r |= 1U << b;
    return r;
}

// The texts of the message boxes shown, without their trailing blanks.
Llamadas cajas() {
    Llamadas r;
    for (const auto& c : kit::sin_pantalla::cajas()) r.emplace_back(store::recorta(c.texto));
    return r;
}

// A driver test: clean engine, recording modules that succeed, the caller's prefix "Pontrek ".
class Motor : public prueba::PruebaPorFilas {
  protected:
    // Also called again by the table tests, once per row.
    void SetUp() override {
        prueba::reinicia_motor();
        registros_.emplace();
        llamadas_.clear();
        fallos_.clear();
        ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
        auto& m = analysis::modulos_motor;
        auto anota = [this](std::string nombre) { return [this, nombre] { llamadas_.push_back(nombre); }; };
        m.MCNECU = [this] {
            llamadas_.push_back("MCNECU");
            prefijo_ = prueba::prefijo_actual();
            texto_inicial_ = prueba::panel_motor();
        };
        m.MCIA_KVPK = anota("MCIA_KVPK");
        m.MPARIG = [this](int&) { return apunta("MPARIG"); };
        m.mrELEMS = [this] { return apunta("mrELEMS"); };
        m.MCVCAR = [this] { return apunta("MCVCAR"); };
        m.mEnsamMRE = [this](int& exito, int&) { exito = apunta("mEnsamMRE") == 0 ? exito : 0; };
        m.MTRIAN = [this](double& pivmin, int&, int, int& estado, int) {
            estado = apunta("MTRIAN");
            if (estado >= 2) pivmin = 1.5e-16;
        };
        m.MRESOL = [this](int& exito, int&) { exito = apunta("MRESOL") == 0 ? exito : 0; };
        m.ESTE = [this](std::string_view clase, int& ok, int&) {
            if (apunta("ESTE " + std::string(clase)) != 0) ok = 0;
        };
        m.MFUNU = [this](int& exito, int&) { exito = apunta("MFUNU") == 0 ? exito : 0; };
        m.MCONU = [this](int& exito, int&) { exito = apunta("MCONU") == 0 ? exito : 0; };
        m.COMBI = [this](int&) { llamadas_.push_back("COMBI"); };
        m.ENVOL = [this](int&) { llamadas_.push_back("ENVOL"); };
        m.MCIR_KVPK = anota("MCIR_KVPK");
        m.CalculoLeyesEsfuerzos = [this](std::string_view casos) {
            llamadas_.push_back("Leyes esfuerzos " + std::string(casos));
        };
        m.CalculoLeyesTensiones = [this](std::string_view casos) {
            llamadas_.push_back("Leyes tensiones " + std::string(casos));
        };
        m.KorvNL = [this](int&) { llamadas_.push_back("KorvNL"); };
    }

    // Records the call; the status the test asked this module to give (0 when none).
    int apunta(const std::string& nombre) {
        llamadas_.push_back(nombre);
        const auto i = fallos_.find(nombre);
        return i == fallos_.end() ? 0 : i->second;
    }

    void ejecuta(std::string_view modo, int iavis = 1) {
        analysis::KORVAN(modo);
        analysis::KORVAN_EJEC(iavis);
    }

    Llamadas llamadas_;
    std::map<std::string, int> fallos_;  // module name -> status (or failure) it gives
    std::string prefijo_, texto_inicial_;
    std::optional<prueba::Registros> registros_;
};

TEST_F(Motor, FlagsByModeWord) {
    struct Caso {
        const char* modo;
        bool barras;
        std::uint32_t banderas;
        bool valido;
    };
    const Caso casos[] = {
        {"NADA", true, 0, true},
        {"TODO", false, kTodas, true},
        {"ANALISIS", false, kAnalisisSinBarras, true},
        {"ANALISIS", true, kTodas, true},
        {"analisis", true, kTodas, true},
        {"ANALISISXYZ", true, kTodas, true},  // judged by its first 8 characters
        {"ANAL-RED", false, kReducido, true},
        {"Anal-Red", true, kReducido | (1U << 7), true},
        {"OPT_AG", true, kOptimizacion, true},
        {"opt_iso", false, kOptimizacion, true},
        {"OPT_", true, kOptimizacion, true},
        {"OPT_XY", true, 0, false},
        {"OPT_ISOX", true, 0, false},
        {"ANALIS", true, 0, false},
        {"", true, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        model::estado_modelo.HAYBNRE = c.barras ? 1 : 0;
        analysis::estado_analisis.banderas.fill(1);
        analysis::KORVAN(c.modo);
        EXPECT_EQ(banderas(), c.banderas);
        std::string ocho = store::rellena(c.modo, 8);
        store::mayus(ocho);
        const std::string mensaje(store::recorta("Orden de análisis no válida: " + ocho));
        EXPECT_EQ(prueba::muestra_linea(registros_->avs(), mensaje), !c.valido);
    }
    EXPECT_TRUE(llamadas_.empty());
}

// "CalcLTen" in any case runs the stress laws at once (with "NOLI" the non-linear driver instead).
TEST_F(Motor, CalcLTenRunsTheStressLaws) {
    for (const char* modo : {"CalcLTen", "calclten"}) {
        SCOPED_TRACE(modo);
        llamadas_.clear();
        analysis::estado_analisis.HAYRES = 0;
        analysis::KORVAN(modo);
        EXPECT_EQ(llamadas_, Llamadas{"Leyes tensiones Todos"});
        EXPECT_EQ(analysis::estado_analisis.HAYRES, 1);
        EXPECT_EQ(banderas(), 0U);
        EXPECT_EQ(prueba::panel_motor(), "Fin del análisis");
        EXPECT_EQ(prueba::prefijo_actual(), "Pontrek ");
    }
    store::params_analisis.TIPAN = "NOLI";
    llamadas_.clear();
    analysis::KORVAN("CALCLTEN");
    EXPECT_EQ(llamadas_, Llamadas{"KorvNL"});
}

TEST_F(Motor, TodoRunsEveryModuleInOrder) {
    ejecuta("TODO");
    EXPECT_EQ(llamadas_, kCaminoCompleto);
    EXPECT_EQ(prefijo_, "Korv90  ");
    EXPECT_EQ(prueba::prefijo_actual(), "Pontrek ");
    EXPECT_EQ(texto_inicial_, "Análisis ...");
    EXPECT_EQ(prueba::panel_motor(), "Fin del análisis");
    EXPECT_EQ(banderas(), 0U);
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const model::EstadoNoLineal& nl = model::estado_no_lineal;
    EXPECT_EQ(nl.HAYDESP + nl.HAYESFU + nl.HAYTENS + nl.HAYFUNU, 4);
    EXPECT_EQ(analysis::estado_analisis.HAYRES, 1);
    EXPECT_TRUE(registros_->avs().empty());
}

// Flag 0 set by hand after "NADA": the numbering alone, with its own status texts (a model load).
TEST_F(Motor, NumberingAlone) {
    analysis::KORVAN("NADA");
    analysis::estado_analisis.banderas[analysis::bandera::kNumeracion] = 1;
    int iavis = 0;
    analysis::KORVAN_EJEC(iavis);
    EXPECT_EQ(llamadas_, (Llamadas{"MCNECU", "MCIA_KVPK"}));
    EXPECT_EQ(texto_inicial_, "Numeración de ecuaciones ...");
    EXPECT_EQ(prueba::panel_motor(), "Fin de numeración de ecuaciones");
    EXPECT_EQ(banderas(), 0U);
    EXPECT_EQ(analysis::estado_analisis.HAYRES, 0);
}

// Two runs on the same singular model show kms 1, then 2; the switches IMSAN1/IMSAN2 silence the lines
// (the errors file alone has them, and the failed analysis's box shows them) but kms still counts; a
// status 1 counts and fails without lines.
TEST_F(Motor, FailedFactorisationsAreCounted) {
    fallos_["MTRIAN"] = 2;
    for (int corrida = 1; corrida <= 2; ++corrida) {
        SCOPED_TRACE(corrida);
        store::estado_general.IESTADO = 0;
        ejecuta("ANALISIS");
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(analysis::estado_analisis.kms, corrida);
        EXPECT_TRUE(prueba::muestra_linea(registros_->avs(),
                                          "   Matriz singular (kms=    " + std::to_string(corrida) + ")"));
    }
    const auto avs = registros_->avs();
    EXPECT_TRUE(prueba::muestra_linea(avs, "** ERROR ** En la triangularización de la matriz de rigidez"));
    EXPECT_TRUE(prueba::muestra_linea(avs, "   PivMin =   1.500000E-16"));
    EXPECT_EQ(llamadas_.back(), "MTRIAN");
    EXPECT_NE(banderas(), 0U);  // a failed road leaves its flags
    EXPECT_EQ(prueba::prefijo_actual(), "Pontrek ");
    EXPECT_EQ(cajas(), Llamadas(2, "** ERROR ** en el análisis"));  // one per failed run

    store::estado_auxiliar.IMSAN1 = store::estado_auxiliar.IMSAN2 = 0;
    store::estado_general.IESTADO = 0;
    ejecuta("ANALISIS");
    EXPECT_EQ(analysis::estado_analisis.kms, 3);
    EXPECT_FALSE(prueba::muestra_linea(registros_->avs(), "   Matriz singular (kms=    3)"));
    // silenced, the lines go to the errors file alone, and the failed analysis shows them as its cause
    const Llamadas silenciada = cajas();
    ASSERT_EQ(silenciada.size(), 4U);
    EXPECT_NE(silenciada[2].find("   Matriz singular (kms=    3)"), std::string::npos) << silenciada[2];
    EXPECT_EQ(silenciada[3], "** ERROR ** en el análisis");

    fallos_["MTRIAN"] = 1;
    store::estado_auxiliar.IMSAN1 = 1;
    store::estado_general.IESTADO = 0;
    ejecuta("ANALISIS");
    EXPECT_EQ(analysis::estado_analisis.kms, 4);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_FALSE(prueba::muestra_linea(registros_->avs(), "   Matriz singular (kms=    4)"));
}

// Failed result modules: the road goes on to its end, the combined and envelope states are skipped,
// with IAVIS 1 the four-line message names the module label (the later failure wins), and the analysis
// has failed (IESTADO 1): its results are not the model's. Before, IESTADO stayed 0, and a run whose
// stresses could not be read from their job file ended with status 0.
TEST_F(Motor, FailedResultModulesAreReported) {
    struct Caso {
        const char* id;
        std::vector<std::string> fallan;
        int iavis;
        Llamadas llamadas;
        const char* etiqueta;  // nullptr: no message
    };
    const Caso casos[] = {
        {"solution: nothing derived from it runs",
         {"MRESOL"},
         1,
         {"MCNECU", "MCIA_KVPK", "MPARIG", "mrELEMS", "MCVCAR", "mEnsamMRE", "MTRIAN", "MRESOL"},
         ""},
        {"element forces",
         {"ESTE ESFU"},
         1,
         {"MCNECU", "MCIA_KVPK", "MPARIG", "mrELEMS", "MCVCAR", "mEnsamMRE", "MTRIAN", "MRESOL", "ESTE ESFU",
          "ESTE TENS", "MFUNU", "MCONU", "MCIR_KVPK", "Leyes esfuerzos Todos", "Leyes tensiones Todos"},
         "meste-Esfs"},
        {"both ESTE steps: the later label",
         {"ESTE ESFU", "ESTE TENS"},
         1,
         {"MCNECU", "MCIA_KVPK", "MPARIG", "mrELEMS", "MCVCAR", "mEnsamMRE", "MTRIAN", "MRESOL", "ESTE ESFU",
          "ESTE TENS", "MFUNU", "MCONU", "Leyes esfuerzos Todos", "Leyes tensiones Todos"},
         "meste-Tens"},
        {"nodal forces, IAVIS 0: no message",
         {"MFUNU"},
         0,
         {"MCNECU", "MCIA_KVPK", "MPARIG", "mrELEMS", "MCVCAR", "mEnsamMRE", "MTRIAN", "MRESOL", "ESTE ESFU",
          "ESTE TENS", "MFUNU", "MCONU", "MCIR_KVPK", "Leyes esfuerzos Todos", "Leyes tensiones Todos"},
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        store::ficheros.NFERR = "/datos/marco.err";
        for (const std::string& f : c.fallan) fallos_[f] = 1;
        ejecuta("TODO", c.iavis);
        EXPECT_EQ(llamadas_, c.llamadas);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_NE(banderas(), 0U);  // left set, as every failed road leaves them
        const auto mostradas = prueba::lineas_mostradas(registros_->avs());
        if (c.etiqueta == nullptr) {
            EXPECT_TRUE(mostradas.empty());
            continue;
        }
        EXPECT_EQ(
            mostradas,
            (Llamadas{std::string(store::recorta("***ERROR en análisis. Módulo: " + std::string(c.etiqueta))),
                      "   Ver archivo:", "   /datos/marco.err", "   Analisis finalizado"}));
    }
    EXPECT_EQ(model::estado_no_lineal.HAYFUNU, 1);  // set whatever MFUNU did
}

// A failed solution clears the displacement flag, its latch and HAYRES, and the flags of the results
// that an earlier solution left.
TEST_F(Motor, FailedSolutionClearsTheResultsFlags) {
    ejecuta("TODO");
    ASSERT_EQ(model::estado_no_lineal.HAYESFU, 1);
    fallos_["MRESOL"] = 1;
    ejecuta("ANALISIS");
    const model::EstadoNoLineal& nl = model::estado_no_lineal;
    EXPECT_EQ(nl.HAYDESP + nl.HAYESFU + nl.HAYTENS + nl.HAYFUNU, 0);
    EXPECT_EQ(analysis::estado_analisis.HAYRES, 0);
    EXPECT_EQ(analysis::estado_analisis.anuncio_desplazamientos, 0);
    EXPECT_EQ(analysis::estado_analisis.anuncio_esfuerzos, 1);
}

// A step that fails stops the road: IESTADO 1, the flags left set, no end text, the "AMEF" message.
TEST_F(Motor, FailingStepsStopTheRoad) {
    struct Caso {
        const char* id;
        const char* modulo;
        Llamadas llamadas;
    };
    const Caso casos[] = {
        {"parameters", "MPARIG", {"MCNECU", "MCIA_KVPK", "MPARIG"}},
        {"element matrices", "mrELEMS", {"MCNECU", "MCIA_KVPK", "MPARIG", "mrELEMS"}},
        {"load vectors", "MCVCAR", {"MCNECU", "MCIA_KVPK", "MPARIG", "mrELEMS", "MCVCAR"}},
        {"assembly", "mEnsamMRE", {"MCNECU", "MCIA_KVPK", "MPARIG", "mrELEMS", "MCVCAR", "mEnsamMRE"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        fallos_[c.modulo] = 1;
        const std::int32_t fallidos = analysis::estado_analisis.fallidos, kms = analysis::estado_analisis.kms;
        ejecuta("TODO");
        EXPECT_EQ(llamadas_, c.llamadas);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        // a failed analysis (the run's status 4), whatever the step; only a factorisation counts in kms
        EXPECT_EQ(analysis::estado_analisis.fallidos, fallidos + 1);
        EXPECT_EQ(analysis::estado_analisis.kms, kms);
        EXPECT_EQ(banderas(), kTodas);
        EXPECT_EQ(prueba::panel_motor(), "Análisis ...");
        EXPECT_EQ(prueba::prefijo_actual(), "Pontrek ");
        EXPECT_EQ(cajas(), Llamadas{"** ERROR ** en el análisis"});
    }
    // The numbering fails through IESTADO; for a design problem no "AMEF" message.
    reinicia_fila();
    store::control_problema.TIPEJ = "GENETICO";
    analysis::modulos_motor.MCNECU = [this] {
        llamadas_.push_back("MCNECU");
        store::estado_general.IESTADO = 1;
    };
    ejecuta("TODO");
    EXPECT_EQ(llamadas_, Llamadas{"MCNECU"});
    EXPECT_TRUE(cajas().empty());
}

TEST_F(Motor, AnalysisTypes) {
    struct Caso {
        const char* tipan;
        const char* caja;
    };
    const Caso casos[] = {{"ESTG", "Análisis de estabilidad global (ESTG) no disponible"},
                          {"XYZW", "Tipo de análisis *XYZW* no válido"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipan);
        reinicia_fila();
        store::params_analisis.TIPAN = c.tipan;
        ejecuta("ANALISIS");
        EXPECT_TRUE(llamadas_.empty());
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_NE(banderas(), 0U);
        EXPECT_EQ(cajas(), (Llamadas{c.caja, "** ERROR ** en el análisis"}));
    }
}

// A stop asked for while the pending messages are handled: no module runs, the end text is written, the
// flags are cleared and the state word keeps the stop; so does a stop during a step.
TEST_F(Motor, StopWhilePendingMessages) {
    store::ganchos.ProcesaMensajesPendientes = [] { store::estado_general.IESTADO = 10; };
    ejecuta("ANALISIS");
    EXPECT_TRUE(llamadas_.empty());
    EXPECT_EQ(store::estado_general.IESTADO, 10);
    EXPECT_EQ(prueba::panel_motor(), "Fin del análisis");
    EXPECT_EQ(banderas(), 0U);
    EXPECT_EQ(cajas(), Llamadas{"** ERROR ** en el análisis"});
    // A stop or the frame's close while a step pumps its messages ends the road there and is kept: it is
    // not turned into a failed analysis (1), in the linear road and in the sequence of the increments.
    for (const std::int32_t parada : {10, -1})
        for (const bool secuencia : {false, true}) {
            SCOPED_TRACE(std::to_string(parada) + (secuencia ? " sequence" : " road"));
            reinicia_fila();
            store::ganchos.ProcesaMensajesPendientes = nullptr;
            analysis::modulos_motor.mEnsamMRE = [this, parada](int&, int&) {
                llamadas_.push_back("mEnsamMRE");
                store::estado_general.IESTADO = parada;
            };
            int iavis = 1;
            const std::int32_t fallidos = analysis::estado_analisis.fallidos;
            analysis::KORVAN("ANALISIS");
            if (secuencia)
                analysis::KORVAN_SECU(iavis);
            else
                analysis::KORVAN_EJEC(iavis);
            EXPECT_EQ(llamadas_.back(), "mEnsamMRE");
            EXPECT_EQ(store::estado_general.IESTADO, parada);
            EXPECT_EQ(analysis::estado_analisis.fallidos, fallidos);
        }
}

// HAYRES after a road without laws is 1 only when a kind of result is announced for the first time. Each
// road is a command of its own: a failed one (the solution) leaves IESTADO 1 for its caller.
TEST_F(Motor, LatchesAnnounceFirstResultsOnly) {
    const struct {
        const char* falla;  // module that fails in this road, or ""
        int hayres;
    } corridas[] = {{"", 1}, {"", 0}, {"MRESOL", 0}, {"", 1}};
    for (const auto& c : corridas) {
        fallos_.clear();
        store::estado_general.IESTADO = 0;
        if (*c.falla != 0) fallos_[c.falla] = 1;
        ejecuta("OPT_", 0);
        EXPECT_EQ(analysis::estado_analisis.HAYRES, c.hayres);
    }
}

// KORVAN_SECU: the same road under the caller's prefix; a failure sets IESTADO and returns at once.
TEST_F(Motor, SequenceRunsUnderTheCurrentPrefix) {
    analysis::KORVAN("TODO");
    int iavis = 0;
    analysis::KORVAN_SECU(iavis);
    EXPECT_EQ(llamadas_, kCaminoCompleto);
    EXPECT_EQ(prefijo_, "Pontrek ");
    EXPECT_EQ(banderas(), 0U);
    EXPECT_EQ(prueba::panel_motor(), "Fin del análisis");

    llamadas_.clear();
    fallos_["MPARIG"] = 1;
    store::params_analisis.TIPAN = "NOLI";  // not read
    analysis::KORVAN("ANALISIS");
    analysis::KORVAN_SECU(iavis);
    EXPECT_EQ(llamadas_, (Llamadas{"MCNECU", "MCIA_KVPK", "MPARIG"}));
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_NE(banderas(), 0U);
    EXPECT_TRUE(cajas().empty());
}

// Both drivers run the road only with every slot of the module table filled: with the table as the
// engine alone leaves it (the results' modules not installed) or one slot emptied, the program ends
// through VERIFICA before any module runs, and the errors file names the empty slots.
TEST_F(Motor, RefusedWithAModuleMissing) {
    struct Caso {
        const char* que;
        std::function<void(analysis::ModulosMotor&)> vacia;
        std::string vacias;
    };
    const Caso casos[] = {
        {"the engine's alone", [](analysis::ModulosMotor& m) { m = analysis::modulos_lineales(); },
         "MCIA_KVPK ESTE MFUNU MCONU ENVOL MCIR_KVPK CalculoLeyesEsfuerzos CalculoLeyesTensiones "
         "InvalidaLeyes "
         "MCID_KVPK AvisosLeyesCorrida"},
        {"an engine stage", [](analysis::ModulosMotor& m) { m.MTRIAN = nullptr; }, "MTRIAN"},
        {"a result module", [](analysis::ModulosMotor& m) { m.ESTE = nullptr; }, "ESTE"},
        {"the laws' reset", [](analysis::ModulosMotor& m) { m.InvalidaLeyes = nullptr; }, "InvalidaLeyes"},
    };
    struct Conductor {
        const char* rutina;
        void (*corre)(int&);
    };
    const Conductor conductores[] = {{"KORVAN_EJEC", analysis::KORVAN_EJEC},
                                     {"KORVAN_SECU", analysis::KORVAN_SECU}};
    for (const Caso& c : casos) {
        for (const Conductor& d : conductores) {
            SCOPED_TRACE(std::string(c.que) + ", " + d.rutina);
            reinicia_fila();
            c.vacia(analysis::modulos_motor);
            analysis::KORVAN("TODO");
            int iavis = 1;
            int salida = -1;
            try {
                d.corre(iavis);
            } catch (const store::FinPrograma& fin) {
                salida = fin.estado;
            }
            EXPECT_EQ(salida, store::kSalidaVerificacion);
            EXPECT_TRUE(llamadas_.empty()) << ::testing::PrintToString(llamadas_);
            const std::vector<std::string> err = registros_->err();
            ASSERT_FALSE(err.empty());
            EXPECT_TRUE(err[0].starts_with(" ** VERIFICA ** " + std::string(d.rutina) + ": ")) << err[0];
            EXPECT_NE(err[0].find("modules not installed: " + c.vacias + " ("), std::string::npos) << err[0];
        }
    }
}

// The 3 x 2 x 2 frame read as the model, its job files (prefix "PONT") in the records' folder; the
// caller's prefix is current again.
void carga_marco(const prueba::Registros& registros) {
    analysis::conecta_modelo();
    ASSERT_EQ(store::INICIF("PONT", registros.carpeta().ruta().string() + "/"), 0);
    const std::string ruta = registros.carpeta().archivo("marco.ptk");
    ASSERT_EQ(analysis::escribe_marco({.nx = 3, .ny = 2, .nz = 2}, ruta), 0);
    prueba::abre_como_modelo(ruta);
    model::MLDATOS(0);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
}

// A frame read by the model reader and analysed by the engine's own modules (and the stand-ins of those
// still to come): the road reaches its end with the engine's numbering and plan and the displacements.
// With the budget cut to 4000 bytes the plan takes NEQB0 = trunc(0.4 x 4000 / (8 x 24)) = 8 equations a
// block (5 blocks) and one element a block, and the displacements are those of the one-block matrix.
TEST(KORVAN_EJEC, RoadOfAModelReadInOneBlockAndInSeveral) {
    struct Caso {
        std::int64_t presupuesto;
        int nbloqs, neqb;
    };
    std::vector<double> un_bloque;
    for (const Caso& c : {Caso{0, 1, 36}, Caso{4000, 5, 8}}) {
        SCOPED_TRACE(c.presupuesto);
        prueba::reinicia_motor();
        const prueba::Registros registros;
        ASSERT_NO_FATAL_FAILURE(carga_marco(registros));
        analysis::ajustes_plan.presupuesto = c.presupuesto;
        analysis::KORVAN("ANALISIS");
        int iavis = 1;
        analysis::KORVAN_EJEC(iavis);
        EXPECT_EQ(store::estado_general.IESTADO, 0)
            << ::testing::PrintToString(registros.avs()) << ::testing::PrintToString(registros.err());
        const model::EstadoModelo& m = model::estado_modelo;
        EXPECT_EQ(m.NEQ, 36);
        EXPECT_EQ(m.NBANDA, 6 * (3 + 1));  // beams along Y of level 1: labels 3 apart
        EXPECT_EQ(m.NBLOQS, c.nbloqs);
        EXPECT_EQ(m.NEQB, c.neqb);
        EXPECT_EQ(model::estado_no_lineal.HAYDESP, 1);
        EXPECT_EQ(prueba::panel_motor(), "Fin del análisis");
        EXPECT_EQ(prueba::prefijo_actual(), "Pontrek ");
        EXPECT_EQ(banderas(), 0U);
        prueba::prefijo_motor();
        if (!store::EXISTE_B("DE01")) {
            ADD_FAILURE() << "no displacements";
            continue;
        }
        const std::vector<double> de = prueba::dobles_de("DE01");
        if (un_bloque.empty()) {
            un_bloque = de;
            continue;
        }
        ASSERT_EQ(de.size(), un_bloque.size());
        double escala = 0.0;
        for (const double v : un_bloque) escala = std::max(escala, std::abs(v));
        EXPECT_GT(escala, 0.0);
        for (std::size_t k = 0; k < de.size(); ++k) EXPECT_NEAR(de[k], un_bloque[k], 1e-10 * escala) << k + 1;
    }
}

// The same frame in five blocks kept on disk (a memory budget of one byte) with the name of one of its job
// files taken by a folder: the road stops at the step that writes it, with IESTADO 1 and one more failed
// analysis; the file is kept among the failed writes with the system's reason for the program to name,
// and nothing else is written or shown: no line of the file manager, the assembly or the factorisation,
// no irrecoverable error, no "** ERROR ** en el análisis". Before, each job file gave its writer's lines,
// irrecoverable errors and the failed analysis's message (and the element matrices' a later step's too).
TEST(KORVAN_EJEC, AJobFileTakenByAFolderStopsTheRoadAndIsLeftToTheProgram) {
    for (const char* archivo : {"IERI", "RIBL", "AUX1", "AUX2", "RITB"}) {
        SCOPED_TRACE(archivo);
        prueba::reinicia_motor();
        const prueba::Registros registros;
        ASSERT_NO_FATAL_FAILURE(carga_marco(registros));
        const std::string carpeta = registros.carpeta().ruta().string() + "/";
        const std::string trabajo = carpeta + "PONT" + archivo + ".";
        std::filesystem::create_directory(trabajo);
        analysis::ajustes_plan.presupuesto = 4000;
        analysis::ajustes_plan.memoria = 1;
        const std::int32_t fallidos = analysis::estado_analisis.fallidos;
        analysis::KORVAN("ANALISIS");
        int iavis = 1;
        analysis::KORVAN_EJEC(iavis);
        EXPECT_EQ(model::estado_modelo.NBLOQS, 5);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_EQ(analysis::estado_analisis.fallidos, fallidos + 1);
        EXPECT_EQ(model::estado_no_lineal.HAYDESP, 0);
        const std::vector<fileio::EscrituraFallida> fallidas = fileio::toma_escrituras_fallidas();
        ASSERT_FALSE(fallidas.empty());
        for (const fileio::EscrituraFallida& f : fallidas) {
            EXPECT_EQ(f.archivo, trabajo);
            EXPECT_EQ(f.razon, std::strerror(EISDIR));
        }
        EXPECT_EQ(registros.err(), std::vector<std::string>{});
        EXPECT_EQ(registros.avs(), std::vector<std::string>{});
        EXPECT_TRUE(kit::sin_pantalla::cajas().empty());
        std::filesystem::remove(trabajo);
    }
}

}  // namespace
