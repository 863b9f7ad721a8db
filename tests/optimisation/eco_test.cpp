// The settings echo: the built-in settings compared with an expected evolution file, the extra lines of
// the approximations, a method word that has no line, a section that cannot be read, and the echo kept
// while the evolution file is not open.
#include <gtest/gtest.h>

#include <string>

#include "input/lenguaje.h"
#include "optimisation/problem/problema.h"
#include "platform/os/os.h"
#include "store/store.h"
#include "tests/optimisation/problema_prueba.h"

namespace {

using prueba::Lineas;

// The records without trailing blanks (the expected file is kept without them).
Lineas recortadas(const Lineas& registros) {
    Lineas r;
    for (const std::string& s : registros) r.emplace_back(store::recorta(s));
    return r;
}

Lineas esperado_por_defecto() {
    return prueba::lee_lineas(std::string(PONTREK_FIXTURES) + "/optimisation/eco_por_defecto.evd");
}

// The records that follow the first record equal to `desde`, `n` of them.
Lineas tras(const Lineas& registros, const std::string& desde, std::size_t n) {
    const auto i = std::ranges::find(registros, desde);
    if (i == registros.end() || registros.end() - i <= static_cast<std::ptrdiff_t>(n)) return {};
    return Lineas(i + 1, i + 1 + static_cast<std::ptrdiff_t>(n));
}

class Eco : public prueba::PruebaProblema {
  protected:
    void SetUp() override {
        PruebaProblema::SetUp();
        os::fija_reloj([] { return os::FechaHora{2024, 12, 25, 12, 34, 56, 789}; });
    }
};
using ESCOPT = Eco;

// CONFOPT with the built-in switches: the "POR DEFECTO" header and the whole report.
TEST_F(ESCOPT, ValoresInicialesComoElArchivoEsperado) {
    problema::CONFOPT();
    EXPECT_EQ(recortadas(evd()), esperado_por_defecto());
}

// Before the model's files are open the echo is kept, never written to a unit; it goes to the
// evolution file once that is open. A later CONFOPT replaces what was kept.
TEST_F(ESCOPT, EcoGuardadoHastaAbrirLaEvolucion) {
    const int unidad = store::ficheros.IUEVD;
    store::ficheros.IUEVD = 0;
    problema::CONFOPT();
    problema::CONFOPT();
    store::ficheros.IUEVD = unidad;
    EXPECT_TRUE(evd().empty());

    problema::vuelca_eco_pendiente();
    EXPECT_EQ(recortadas(evd()), esperado_por_defecto());
    problema::vuelca_eco_pendiente();  // nothing is left to write
    EXPECT_EQ(recortadas(evd()), esperado_por_defecto());
}

// A unit number whose file is not open counts as a closed evolution file.
TEST_F(ESCOPT, UnidadSinArchivo) {
    const int unidad = store::ficheros.IUEVD;
    store::ficheros.IUEVD = 77;
    problema::CONFOPT();
    EXPECT_FALSE(fileio::conectada(77));
    store::ficheros.IUEVD = unidad;
    problema::vuelca_eco_pendiente();
    EXPECT_EQ(recortadas(evd()), esperado_por_defecto());
}

// The parameters of "GPA", "GHA" and "MMA" follow the approximation section after two empty lines.
TEST_F(ESCOPT, ParametrosDeLaAproximacion) {
    struct Caso {
        const char* aproximacion;
        Lineas lineas;  // the records after the last line of the section
    };
    const std::string ultima = " Maxima violacion permitida para no escalar       -0.3000D+00";
    const Caso casos[] = {
        {"SHA", {"", "", "", " Parametros para calculo de Sensibilidades del Diseno"}},
        {"GPA", {"", "", " Parametro P                                       0.1000D+01", ""}},
        {"GHA",
         {"", "", " Parametro PMIN                                    0.0000D+00",
          " Parametro PMAX                                    0.2000D+01"}},
        {"MMA",
         {"", "", " Parametro (t)                                     0.2500D+00",
          " Factor de restriccion (st)                        0.7500D+00",
          " Factor de relajacion  (rl)                        0.7500D+00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aproximacion);
        reinicia_fila();
        store::configuracion.CONFDEF = "NO";
        problema::CONFOPT();
        ASSERT_EQ(store::ESCMDA(problema::kAproximacion, store::rellena(c.aproximacion, 4)), 0);
        problema::ESCOPT();
        EXPECT_EQ(tras(recortadas(evd()), ultima, c.lineas.size()), c.lineas);
    }
}

// A derivative word without a line of its own leaves that line out and keeps the heading; other echo
// values come straight from the settings.
TEST_F(ESCOPT, PalabrasYValores) {
    store::configuracion.CONFDEF = "NO";
    problema::CONFOPT();
    auto oder = store::vista<store::Texto<4>>(problema::kOrdenesDerivadas);
    oder[0] = "XYZ";
    oder[1] = "ANA";
    auto osop = store::vista<store::Texto<4>>(problema::kOrdenesSensibilidad);
    osop[1] = "ANAC";
    osop[3] = "IMPV";
    ASSERT_EQ(store::ESCMDE(problema::kMaxOscilaciones, 1234567), 0);
    ASSERT_EQ(store::ESCMDD(problema::kPerturbacionDiseno, -2.5e-12), 0);
    ASSERT_EQ(store::ESCMDL(problema::kSRDiscreto, true), 0);
    store::control_ejecucion.CHEDAT = 1;
    problema::ESCOPT();
    store::control_ejecucion.CHEDAT = 0;
    const Lineas r = recortadas(evd());
    EXPECT_EQ(tras(r, " Derivadas de la Funcion Objetivo:", 2),
              (Lineas{"", " Derivadas de las Restricciones:"}));
    EXPECT_EQ(tras(r, " Derivadas de las Restricciones:", 1),
              (Lineas{"    Analiticas                          (ANA )"}));
    EXPECT_EQ(tras(r, " Sensibilidades del Optimo:", 2),
              (Lineas{"", " Valor para perturbacion parámetros   0.00000E+00"}));
    EXPECT_EQ(tras(r, "    Funcion objetivo:     NO", 1), (Lineas{"    Variables de diseno:  SI"}));
    EXPECT_TRUE(prueba::muestra(r, "Numero maximo de oscilaciones                    ******"));
    EXPECT_TRUE(prueba::muestra(r, "Valor para perturbacion de variables -0.25000E-11"));
    EXPECT_TRUE(prueba::muestra(r, "Stress Ratio con variables discretas      SI"));
    EXPECT_TRUE(prueba::muestra(r, "- Chequeo de datos                          SI"));
}

// The general-parameter table goes to the listing file, when it is open, and not to the evolution file.
TEST_F(ESCOPT, ParametrosGeneralesAlListado) {
    constexpr int kUnidadListado = 64;
    const std::string listado = carpeta_.archivo("prueba.rst");
    ASSERT_EQ(fileio::abre(kUnidadListado, listado, fileio::Forma::formateado, fileio::Estado::unknown), 0);
    store::ficheros.IUSAL = kUnidadListado;
    ASSERT_EQ(input::anade_parametro("LUZ", "DOBL", 5.0), 0);
    store::configuracion.CONFDEF = "NO";
    problema::CONFOPT();
    problema::ESCOPT();
    EXPECT_TRUE(prueba::muestra(prueba::lee_lineas(listado), "PARÁMETROS GENERALES DEL PROBLEMA"));
    EXPECT_FALSE(prueba::muestra(evd(), "PARÁMETROS GENERALES DEL PROBLEMA"));
    EXPECT_TRUE(prueba::muestra(evd(), "PARAMETROS DE CONFIGURACION"));
}

// A section whose setting is missing writes nothing and is reported; the next sections follow.
TEST_F(ESCOPT, SeccionSinAjuste) {
    store::configuracion.CONFDEF = "NO";
    problema::CONFOPT();
    ASSERT_EQ(store::BORRA(problema::kMetodo), 0);
    problema::ESCOPT();
    const Lineas r = recortadas(evd());
    EXPECT_TRUE(prueba::irrecuperable(err(), "ESCOPT_MO"));
    EXPECT_FALSE(prueba::muestra(r, "Parametros del metodo de optimizacion"));
    EXPECT_EQ(tras(r, " realizar las iteraciones de Stress Ratio    -0.1000D+01", 4),
              (Lineas{" Stress Ratio con variables discretas      NO", "", "",
                      " Parametros de Programacion Matematica"}));
    EXPECT_EQ(store::estado_general.IESTADO, 1);
}

}  // namespace
