// The optimiser settings: every built-in value, the two configuration switches, the failure of a group
// when the frame's order arrays are missing, and a second model load that returns every setting to its
// built-in value.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "optimisation/problem/problema.h"
#include "platform/kit/kit.h"
#include "store/store.h"
#include "tests/optimisation/problema_prueba.h"

namespace {

using prueba::Lineas;

// Makes a folder the current folder of the process for the scope (a bare options-file name is looked
// for there).
class CarpetaActual {
  public:
    explicit CarpetaActual(const std::filesystem::path& p) : anterior_(std::filesystem::current_path()) {
        std::filesystem::current_path(p);
    }
    ~CarpetaActual() { std::filesystem::current_path(anterior_); }
    CarpetaActual(const CarpetaActual&) = delete;
    CarpetaActual& operator=(const CarpetaActual&) = delete;

  private:
    std::filesystem::path anterior_;
};

// A user options file with a method block (and the analysis section the problem kind "TOEF" asks for).
const Lineas kOpcionesDUAP = {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", " TIPAN = LINE",
                              ">METODO DE OPTIMIZACION", " METODO = DUAP",    "EOF"};

const std::string kPorDefecto = " Lectura PARAMETROS DE CONFIGURACION POR DEFECTO";
const std::string kDeUsuario = " Lectura PARAMETROS DE CONFIGURACION DE USUARIO";
const std::string kEco = "PARAMETROS DE CONFIGURACION";

using CONFOPT = prueba::PruebaProblema;

TEST_F(CONFOPT, ValoresIniciales) {
    store::control_ejecucion = {1, 1, 1, 1};
    problema::CONFOPT();

    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(prueba::diferencias(), Lineas{});
    EXPECT_EQ(prueba::ordenes(problema::kOrdenesDerivadas), prueba::oder_inicial());
    EXPECT_EQ(prueba::ordenes(problema::kOrdenesSensibilidad), prueba::osop_inicial());
    EXPECT_EQ(prueba::ordenes(problema::kResultadosDiseno), prueba::ird_inicial());
    EXPECT_EQ(prueba::ordenes(problema::kResultadosOptimizacion), prueba::iro_inicial());
    const store::ControlEjecucion& ce = store::control_ejecucion;
    EXPECT_EQ(ce.VA + ce.ECO + ce.CHEDAT + ce.REPFU, 0);

    // The settings live under "Pontrek ", which is left current.
    store::Texto<4> p1, p2;
    ASSERT_EQ(store::COGPREF(p1.datos(), p2.datos()), 0);
    EXPECT_EQ(std::string(p1.vista()) + std::string(p2.vista()), "Pontrek ");
    EXPECT_EQ(store::recorta(kit::sin_pantalla::texto_panel(6)), "Leyendo la configuración por defecto");
}

// The built-in values reset the problem-control block and the analysis parameters, not the unit labels
// that the previous model's unit system gave.
TEST_F(CONFOPT, ReiniciaControlYAnalisisPeroNoLasEtiquetas) {
    store::ControlProblema& cp = store::control_problema;
    cp.IDPR = "VIGA";
    cp.TIPEJ = "OPTIM";
    cp.SISUNI = "cmkp";
    cp.etiquetas.ETQ_MOM = "kp*cm";
    store::params_analisis.TIPAN = "NOLI";
    store::params_analisis.NINC = 7;
    problema::CONFOPT();
    EXPECT_EQ(cp.IDPR.recortado(), "PONTREK");
    EXPECT_EQ(cp.TIPEJ.vista(), "AMEF    ");
    EXPECT_EQ(cp.TIPEST.vista(), "EE_NR   ");
    EXPECT_EQ(cp.SISUNI.recortado(), "SI");
    EXPECT_EQ(cp.ID_MOD.vista(), "********");
    EXPECT_EQ(cp.etiquetas.ETQ_MOM.recortado(), "kp*cm");
    EXPECT_EQ(store::params_analisis.TIPAN.recortado(), "LINE");
    EXPECT_EQ(store::params_analisis.NINC, 1);
    EXPECT_EQ(store::params_analisis.TOLC, 0.001);
}

// The two switches: the built-in values are written whatever they say; they decide the headers, the
// user options file and the echo.
TEST_F(CONFOPT, Interruptores) {
    struct Caso {
        const char* id;
        const char *por_defecto, *de_usuario;
        const char* archivo;  // ARCHCONF; the options file is written when it is not blank
        bool cabecera_defecto, cabecera_usuario, eco;
        const char* metodo;
    };
    const Caso casos[] = {
        {"SI NO", "SI", "NO", "opciones.par", true, false, true, "DIEX"},
        {"NO NO", "NO", "NO", "opciones.par", false, false, false, "DIEX"},
        {"SI SI sin nombre", "SI", "SI", "            ", true, false, false, "DIEX"},
        {"SI SI nulo", "SI", "SI", "nulo.par", true, false, false, "DIEX"},
        {"NO SI", "NO", "SI", "opciones.par", false, true, true, "DUAP"},
        {"SI SI", "SI", "SI", "opciones.par", true, true, true, "DUAP"},
        {"minusculas", "si", "si", "opciones.par", false, false, false, "DIEX"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        const CarpetaActual aqui(carpeta_.ruta());
        prueba::escribe_lineas(carpeta_, kOpcionesDUAP, "opciones.par");
        store::ficheros.NFENT = "TECLADO";  // the console input name, the input file at start-up
        store::configuracion.CONFDEF = c.por_defecto;
        store::configuracion.CONFUSU = c.de_usuario;
        store::configuracion.ARCHCONF = c.archivo;

        problema::CONFOPT();

        const Lineas registros = evd();
        EXPECT_EQ(prueba::muestra(registros, kPorDefecto), c.cabecera_defecto);
        EXPECT_EQ(prueba::muestra(registros, kDeUsuario), c.cabecera_usuario);
        EXPECT_EQ(prueba::muestra(registros, kEco), c.eco);
        EXPECT_EQ(prueba::diferencias({{"METO", 'A', 0, c.metodo}}), Lineas{});
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        EXPECT_EQ(store::ficheros.NFENT.recortado(), "TECLADO");
    }
}

// The headers are free-format records: one blank more than their text.
TEST_F(CONFOPT, CabecerasDeUsuario) {
    const CarpetaActual aqui(carpeta_.ruta());
    prueba::escribe_lineas(carpeta_, kOpcionesDUAP, "Pontconf.par");
    store::ficheros.NFENT = "TECLADO";
    store::configuracion.CONFDEF = "NO";
    store::configuracion.CONFUSU = "SI";
    problema::CONFOPT();
    const Lineas registros = evd();
    ASSERT_GE(registros.size(), 3u);
    EXPECT_EQ(registros[0], "  " + std::string(46, '='));
    EXPECT_EQ(registros[1], "  Lectura PARAMETROS DE CONFIGURACION DE USUARIO");
    EXPECT_EQ(registros[2], registros[0]);
}

// Without the frame's order arrays the design- and optimum-sensitivity groups fail under their names;
// the other groups are still written, and their named scalars are left as zero words.
TEST_F(CONFOPT, SinArreglosDeOrdenes) {
    prueba::reinicia_todo();
    logs_.emplace();
    problema::CONFOPT();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const Lineas errores = err();
    for (const char* rutina : {"INIOPT_SD", "INIOPT_SO", "ESCOPT_SD", "ESCOPT_SO"}) {
        SCOPED_TRACE(rutina);
        EXPECT_TRUE(prueba::irrecuperable(errores, rutina));
    }
    EXPECT_FALSE(prueba::irrecuperable(errores, "INIOPT_PM"));
    EXPECT_EQ(prueba::diferencias({{"EPSD", 'D', 0.0}, {"DDESP", 'A', 0, ""}, {"DREAC", 'A', 0, ""}}),
              Lineas{});
    EXPECT_EQ(prueba::ordenes(problema::kResultadosDiseno), prueba::ird_inicial());
    // The echo goes on past the failing sections.
    EXPECT_TRUE(prueba::muestra(evd(), "Control de la ejecucion"));
    EXPECT_FALSE(prueba::muestra(evd(), "Parametros para calculo de Sensibilidades del Diseno"));
}

// A group whose array cannot be created stops there and is reported under its creator's name.
TEST_F(CONFOPT, CreacionFallida) {
    ASSERT_EQ(store::PONPREF(problema::kPrefijo1, problema::kPrefijo2), 0);
    int posicion = 0;
    ASSERT_EQ(store::CREA(problema::kTolerancia, "D", 1, 1, 1, posicion), 0);  // ACC exists already
    problema::CONFOPT();
    EXPECT_TRUE(prueba::irrecuperable(err(), "DEFOPT_PM"));
    EXPECT_FALSE(prueba::irrecuperable(err(), "DEFOPT_AP"));
    // ALGO was created before ACC; MAXF, after it, was not, so the built-in values of PM stop at it.
    EXPECT_TRUE(store::EXISTE_B(problema::kAlgoritmo));
    EXPECT_FALSE(store::EXISTE_B(problema::kMaxEvaluaciones));
    EXPECT_TRUE(prueba::irrecuperable(err(), "INIOPT_PM"));
    EXPECT_TRUE(prueba::irrecuperable(err(), "ESCOPT_PM"));
    double acc = 0.0;
    ASSERT_EQ(store::LECMDD(problema::kTolerancia, acc), 0);
    EXPECT_EQ(acc, 0.001);
}

// A model whose own blocks changed the settings is followed by another: the load road clears the store,
// creates the order arrays and runs CONFOPT, which brings every setting back to its built-in value.
TEST_F(CONFOPT, SegundaCargaDevuelveLosValoresIniciales) {
    const Lineas primero = {"*PARAMETROS_CONTROL_PROBLEMA",
                            " IDPR = PRIMERO  TIPEJ = OPTIM  SISUNI = mkN",
                            "*PARAMETROS DE ANALISIS",
                            ">TIPO DE ANALISIS",
                            " TIPAN = NOLI  METAN = INC1  NINC = 5",
                            ">STRESS RATIO",
                            " NITSR0 = 3  EXPRT = 0.5  DISC = SI",
                            ">METODO DE OPTIMIZACION",
                            " METODO = DUAP",
                            ">PROGRAMACION MATEMATICA",
                            " ALGO = VF13  MODO = 7  ACC = 0.01",
                            ">CONTROL DE LA OPTIMIZACION",
                            " APRO = MMA  T = 0.3  LIMOV = NO",
                            ">SENSIBILIDADES DEL DISEÑO",
                            " TIPDFO = ANA  EPSD = 1.0E-5",
                            ">SENSIBILIDADES DEL OPTIMO",
                            " ESOPT = NO  IMPSFO = SI  EPSO = 0.01",
                            "*CONTROL DE LA EJECUCION",
                            ">CHEQUEO DE DATOS",
                            " VA = SI  ECO = NO  CHEDAT = NO",
                            ">SALIDA DE RESULTADOS DE DISEÑO",
                            " ITERACIONES = FINAL  DFOBJ = SI",
                            ">SALIDA DE RESULTADOS DE OPTIMIZACION",
                            " MULTI = SI",
                            ">CONTROL INTERACTIVO",
                            " REPFU = SI",
                            "EOF"};
    problema::CONFOPT();
    prueba::carga_modelo(carpeta_, primero, "primero.ptk");
    problema::LecParamsCP();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    int leido = 0;
    problema::LECCONF(store::ficheros.NFENT.recortado(), leido);
    ASSERT_EQ(leido, 1);
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    ASSERT_EQ(prueba::diferencias({{"NITSR0", 'E', 3},
                                   {"EXPRT", 'D', 0.5},
                                   {"SRDISC", 'L', 1},
                                   {"METO", 'A', 0, "DUAP"},
                                   {"ALGO", 'A', 0, "VF13"},
                                   {"MODE", 'E', 7},
                                   {"ACC", 'D', 0.01},
                                   {"APRO", 'A', 0, "MMA"},
                                   {"TMM", 'D', 0.3},
                                   {"LIMOV", 'A', 0, "NO"},
                                   {"EPSD", 'D', 1.0e-5},
                                   {"EPSO", 'D', 0.01}}),
              Lineas{});
    ASSERT_EQ(store::control_ejecucion.VA, 1);

    // The second load.
    store::INICMD();
    prueba::crea_ordenes();
    problema::CONFOPT();

    EXPECT_EQ(prueba::diferencias(), Lineas{});
    EXPECT_EQ(prueba::ordenes(problema::kOrdenesDerivadas), prueba::oder_inicial());
    EXPECT_EQ(prueba::ordenes(problema::kOrdenesSensibilidad), prueba::osop_inicial());
    EXPECT_EQ(prueba::ordenes(problema::kResultadosDiseno), prueba::ird_inicial());
    EXPECT_EQ(prueba::ordenes(problema::kResultadosOptimizacion), prueba::iro_inicial());
    const store::ControlEjecucion& ce = store::control_ejecucion;
    EXPECT_EQ(ce.VA + ce.ECO + ce.CHEDAT + ce.REPFU, 0);
    EXPECT_EQ(store::control_problema.IDPR.recortado(), "PONTREK");
    EXPECT_EQ(store::control_problema.TIPEJ.recortado(), "AMEF");
    EXPECT_EQ(store::params_analisis.TIPAN.recortado(), "LINE");
    EXPECT_EQ(store::params_analisis.METAN.recortado(), "INCR");
    EXPECT_EQ(store::params_analisis.NINC, 1);
}

}  // namespace
