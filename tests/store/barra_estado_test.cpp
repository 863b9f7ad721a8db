// Status bar, clock, beeps, pauses, phase timer, stopwatch and integer packing. Panel texts and layouts
// are read from what the headless kit recorded; times come from a fake processor clock; packed codes
// are worked by hand from the packing formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "store/bloques.h"
#include "store/ganchos.h"
#include "store/servicios.h"
#include "tests/store/servicios_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba_servicios::en_avisos;
using prueba_servicios::irrecuperable_en;
using prueba_servicios::Lineas;

// The store routines fill a panel text up to 80 columns, so an emptied panel holds 80 blanks and
// not an empty string.
std::string panel(std::string_view texto) { return store::rellena(texto, 80); }

// The log files of Registros and a listing file, the processor clock under the test's control.
class Servicios : public ::testing::Test {
  protected:
    // Unit number under which the listing file is opened; the store has to be given the same
    // number in IUSAL for its lines to reach that file.
    static constexpr int kUnidadSal = 64;
    void SetUp() override { prepara(); }
    void TearDown() override { prueba::reinicia_todo(); }
    // A clean program state with new, empty log files (each case of a table starts here).
    void prepara() {
        // The reset comes first because the unit, IUSAL and the clock set below have to outlive
        // it. An ASSERT that fails in here leaves only prepara, not the test that called it.
        prueba::reinicia_todo();
        // Calling emplace on a filled optional destroys the old Registros before building the new
        // one, so a case never sees the records of the case before.
        logs_.emplace();
        ASSERT_EQ(fileio::abre(kUnidadSal, logs_->carpeta().archivo("prueba.rst"), fileio::Forma::formateado,
                               fileio::Estado::unknown),
                  0);
        store::ficheros.IUSAL = kUnidadSal;
        // The function reads reloj_ at each call, so a test moves the clock just by assigning to
        // it. It holds the fixture's this pointer and must not be called after the fixture is
        // gone.
        os::fija_cpu([this] { return reloj_; });
    }
    // Reads the file from disk at each call while the unit is still open, so it sees only lines
    // that have already been written out.
    [[nodiscard]] Lineas rst() const { return prueba::lee_lineas(logs_->carpeta().ruta() / "prueba.rst"); }
    [[nodiscard]] const prueba::Registros& logs() const { return *logs_; }
    // The clock has to be set before the call, since TIEMPOSCPU takes the time at which the phase
    // opens or closes from it.
    void en(double segundos, std::string_view nombre) {
        reloj_ = segundos;
        store::TIEMPOSCPU(nombre);
    }
    // Not touched by prepara, so a test that prepares again in a loop keeps the last time it set.
    double reloj_ = 0.0;  // processor time, s
  private:
    std::optional<prueba::Registros> logs_;
};
// One suite per routine.
class TIEMPOSCPU : public Servicios {};
// TEST_F takes the suite name from the fixture class, so an empty class is enough to give a
// routine its own suite. The classes share their names with the routines, which is why calls are
// written with store:: in front.
class PROGRESO : public Servicios {};
class CRONO : public Servicios {};
class CODI2E : public Servicios {};
class CODI4E : public Servicios {};
class codi5e : public Servicios {};
class CODIRE : public Servicios {};

// The report line of a closed phase.
std::string informe(std::string_view nombre, std::string_view Te, std::string_view Ts, std::string_view dT) {
    // The times arrive already formatted, right-aligned in ten columns, so the expected text shows
    // the exact blanks. dT is Ts less Te, passed in and not computed here.
    return "  *Tiempos* " + store::rellena(nombre, 8) + " / Te " + std::string(Te) + "/ Ts " +
           std::string(Ts) + "/ T. emp. " + std::string(dT) + "/ seg.";
}

// --- EscBarraEstado, ConfBarraEstado, ConfBarraPartes ---

TEST(EscBarraEstado, TextosDelPanel) {
    struct Caso {
        const char* id;
        const char* modo;
        std::string texto;
        std::int32_t numero;
        std::string esperado;  // panel 2 afterwards, before padding to 80
    };
    // A number is right-aligned in ten columns after a blank: -5 takes eight blanks and two
    // characters, while 2147483647 fills the field. With 75 letters in front, only blanks of that
    // field fit within 80 columns and the digit 7 is cut off. TEXTOS is not taken for TEXTO,
    // although blanks after the word are ignored.
    const Caso casos[] = {
        {"texto sin blancos finales", "TEXTO", "Leyendo modelo   ", 0, "Leyendo modelo"},
        {"texto de 90 cortado", "TEXTO", std::string(90, 'x'), 0, std::string(80, 'x')},
        {"numero -5", "NUMERO", "ignorado", -5, " " + std::string(8, ' ') + "-5"},
        {"numero de 10 cifras", "NUMERO", "", 2147483647, " 2147483647"},
        {"texto y numero", "TEXNUM", "Nudos: ", 12, "Nudos: " + std::string(8, ' ') + "12"},
        {"texto y numero cortados a 80", "TEXNUM", std::string(75, 'a'), 7, std::string(75, 'a') + "     "},
        {"modo con blancos", "TEXTO   ", "Hola", 0, "Hola"},
        {"otra palabra no cambia nada", "TEXTOS", "Hola", 0, "previo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        // A known text goes in before each call, so a word that should change nothing can be told
        // from one that clears the panel.
        kit::barra_estado_texto(2, "previo");
        store::EscBarraEstado(2, c.modo, c.texto, c.numero);
        // The text set directly through the kit is not padded, so the case that leaves it in place
        // is compared as it is and the others after padding to 80.
        EXPECT_EQ(kit::sin_pantalla::texto_panel(2), c.esperado == "previo" ? c.esperado : panel(c.esperado));
    }
}

TEST(EscBarraEstado, LimpiaHastaElNumeroDePaneles) {
    prueba::reinicia_todo();
    // One panel more than this count is filled below, to show that clearing stops at num_paneles
    // and does not reach panel 4.
    store::datos_ventanas.num_paneles = 3;
    for (int p = 1; p <= 4; ++p) kit::barra_estado_texto(p, "x");
    store::EscBarraEstado(0, "LIMPIA", "", 0);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(kit::sin_pantalla::texto_panel(p), panel("")) << p;
    EXPECT_EQ(kit::sin_pantalla::texto_panel(4), "x");
}

TEST(ConfBarraEstado, AnchosDeLasDosDisposiciones) {
    struct Caso {
        const char* id;
        std::int32_t W1, W2, S;
        int disposicion;
        std::vector<int> anchos;
    };
    // Each width is a multiple of k cut to a whole number: with k = 909, 1.1 k = 999.9 gives 999
    // and 0.05 k = 45.45 gives 45. The last entry stays at -1 whatever k is. A screen width of 0
    // must be caught before the division and counts as v = 0.
    const Caso casos[] = {
        // 2 (300 + 400) div 1920 = 0: k = 9999 div 11 = 909
        {"v 0, disposicion 1", 300, 400, 1920, 1, {999, 1636, 1636, 1454, 2454, -1}},
        {"v 0, disposicion 2", 300, 400, 1920, 2, {999, 45, 2090, 2227, 3090, -1}},
        {"pantalla sin medir: v 0", 300, 400, 0, 1, {999, 1636, 1636, 1454, 2454, -1}},
        // 2 (500 + 500) div 1920 = 1: k = 19998 div 11 = 1818; 1.1 k = 1999.8, 0.05 k = 90.9, 2.45 k = 4454.1
        {"v 1, disposicion 1", 500, 500, 1920, 1, {1999, 3272, 3272, 2908, 4908, -1}},
        {"v 1, disposicion 2", 500, 500, 1920, 2, {1999, 90, 4181, 4454, 6181, -1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        store::datos_ventanas.W1 = c.W1;
        store::datos_ventanas.W2 = c.W2;
        store::datos_ventanas.ancho_pantalla = c.S;
        // All six panels are filled so that the check at the end proves that setting a layout also
        // empties them.
        for (int p = 1; p <= 6; ++p) kit::barra_estado_texto(p, "x");
        store::ConfBarraEstado(c.disposicion);
        EXPECT_EQ(kit::sin_pantalla::partes(), c.anchos);
        EXPECT_EQ(store::datos_ventanas.num_paneles, 6);
        for (int p = 1; p <= 6; ++p) EXPECT_EQ(kit::sin_pantalla::texto_panel(p), panel("")) << p;
    }
}

TEST(ConfBarraEstado, OtraDisposicionEsUnFalloDelLlamador) {
    prueba::reinicia_todo();
    // Only 1 and 2 are layouts. Any failure here reaches the caller as an exception, not as a
    // return value that could be ignored.
    EXPECT_THROW(store::ConfBarraEstado(3), store::FinPrograma);
}

TEST(ConfBarraPartes, PanelesIguales) {
    struct Caso {
        int n;
        std::vector<int> anchos;
    };
    // Each width is 9999 div n, and what is left over is not shared out: seven panels of 1428 add
    // up to 9996. Unlike in ConfBarraEstado, no -1 closes the list.
    const Caso casos[] = {{1, {9999}}, {3, {3333, 3333, 3333}}, {7, std::vector<int>(7, 1428)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        prueba::reinicia_todo();
        // Only the last panel is filled and checked, which is enough to show that clearing reaches
        // panel n.
        kit::barra_estado_texto(c.n, "x");
        store::ConfBarraPartes(c.n);
        EXPECT_EQ(kit::sin_pantalla::partes(), c.anchos);
        EXPECT_EQ(store::datos_ventanas.num_paneles, c.n);
        EXPECT_EQ(kit::sin_pantalla::texto_panel(c.n), panel(""));
    }
}

// --- FECHORA, PITIDO, ESPERA ---

TEST(FECHORA, FechaYHoraDelReloj) {
    prueba::reinicia_todo();
    // The seven fields all differ, so any two outputs swapped would show. The clock gives the year
    // first, while FECHORA returns the day first.
    os::fija_reloj([] { return os::FechaHora{2024, 2, 29, 23, 59, 58, 999}; });
    std::int32_t d = 0, mes = 0, a = 0, h = 0, mi = 0, s = 0, ms = 0;
    store::FECHORA(d, mes, a, h, mi, s, ms);
    EXPECT_EQ((std::vector<std::int32_t>{d, mes, a, h, mi, s, ms}),
              (std::vector<std::int32_t>{29, 2, 2024, 23, 59, 58, 999}));
    // These are plain TEST cases with no TearDown, so the fixed clock is removed by hand before
    // the next test.
    prueba::reinicia_todo();
}

TEST(PITIDO, PitidosYResultado) {
    struct Caso {
        int n, pitidos;
    };
    // Zero and negative counts make no sound, yet the result is 1 in these cases too, so it does
    // not tell how many beeps were made.
    const Caso casos[] = {{0, 0}, {-2, 0}, {1, 1}, {3, 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        prueba::reinicia_todo();
        EXPECT_EQ(store::PITIDO(c.n), 1);
        EXPECT_EQ(kit::sin_pantalla::pitidos(), c.pitidos);
    }
}

TEST(ESPERA, MilisegundosTruncados) {
    struct Caso {
        float segundos;
        std::int64_t ms;
    };
    // The result is the wait in whole milliseconds, cut and not rounded: 0.0015 s is 1.5 ms and
    // gives 1, 0.0009 s gives 0. Negative times and NaN count as no wait; NaN needs its own care
    // because converting it to an integer is undefined in C++.
    const Caso casos[] = {
        {0.0015f, 1}, {0.0009f, 0}, {0.0f, 0}, {-1.0f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
        {0.002f, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.segundos);
        EXPECT_EQ(store::ESPERA(c.segundos), c.ms);
    }
}

// --- TIEMPOSCPU ---

TEST_F(TIEMPOSCPU, InformaSoloLasFasesConocidas) {
    struct Caso {
        const char* nombre;
        bool informa;
    };
    // A phase is reported only if its name is one of the known ones, in capitals: MPSIS falls
    // short of MPSIST and mpsist differs in case. MPEFDA12 shows that a name with digits at the
    // end is accepted.
    const Caso casos[] = {{"MPSIST", true},  {"MPEFDA12", true}, {"MPAPRO", true},  {"MRESTT", true},
                          {"TIEMPOS", true}, {"MPSIS", false},   {"mpsist", false}, {"ANALISIS", false}};
    en(2.0, "INICIAL");
    Lineas esperadas;
    for (const Caso& c : casos) {
        // The first call with a name opens the phase and the second closes it. OTRA opens inside
        // the phase and closes after it, so phases may overlap without being nested. The clock
        // goes back to 3 for each case, while the origin set at 2 by INICIAL stays.
        en(3.0, c.nombre);
        en(7.5, "OTRA");
        en(8.0, c.nombre);  // Te = 1, Ts = 6 since INICIAL
        en(9.0, "OTRA");
        if (c.informa) esperadas.push_back(informe(c.nombre, "      1.00", "      6.00", "      5.00"));
    }
    // Phases that give no report are closed as well, so the table must be empty after all the
    // cases.
    EXPECT_EQ(store::tiempos_fases.n_fases, 0);
    EXPECT_EQ(logs().evd(), esperadas);
    EXPECT_EQ(rst(), esperadas);
}

TEST_F(TIEMPOSCPU, TodoCierraLasFasesConInformes) {
    en(1.0, "INICIAL");
    en(2.0, "ANALISIS");
    en(3.5, "MPAPRO");
    en(6.0, "TODO");
    const Lineas esperadas = {informe("TODO", "      1.00", "      5.00", "      4.00"),
                              informe("TODO", "      2.50", "      5.00", "      2.50")};
    EXPECT_EQ(logs().evd(), esperadas);
    EXPECT_EQ(rst(), esperadas);
    EXPECT_EQ(store::tiempos_fases.n_fases, 0);
    en(7.0, "MPAPRO");  // closed by TODO: opens again
    EXPECT_EQ(store::tiempos_fases.n_fases, 1);
    // INICIAL also empties the table: the phase opened at 7 disappears without being closed.
    en(9.0, "INICIAL");
    EXPECT_EQ(store::tiempos_fases.n_fases, 0);
}

TEST_F(TIEMPOSCPU, DecimoSextaFaseSustituyeALaUltima) {
    en(0.0, "INICIAL");
    // Fifteen open phases fill the table exactly, so no warning is due yet.
    for (int i = 1; i <= 15; ++i) en(i, "F" + std::to_string(i));
    EXPECT_TRUE(logs().err().empty());
    // With no slot left, the new phase is written over the last one, at index 14. The count stays
    // at 15 and the warning names the phase that came in, not F15, which is lost.
    en(16.0, "F16");
    EXPECT_EQ(logs().err(), (Lineas{"", " ** AVISO **", " Almacenamiento de tiempos excedido",
                                    " Posible error en tiempos de: F16     "}));
    EXPECT_EQ(store::tiempos_fases.n_fases, 15);
    EXPECT_EQ(store::tiempos_fases.fases[14].nombre, "F16");
    EXPECT_EQ(store::tiempos_fases.fases[14].inicio, 16.0f);
    en(17.0, "F16");  // open: closed
    EXPECT_EQ(store::tiempos_fases.n_fases, 14);
    en(18.0, "F15");  // replaced, so not open: opened
    EXPECT_EQ(store::tiempos_fases.n_fases, 15);
    // Still the four lines of the first warning: closing F16 freed a slot, so opening F15 again
    // does not overflow the table.
    EXPECT_EQ(logs().err().size(), 4u);
}

// --- PROGRESO, CRONO ---

TEST_F(PROGRESO, CadaPorCientoEntero) {
    // The caller keeps the last percentage written and hands it back at each call; nothing is
    // written until the new one is at least 1 higher. Here 90 / 200 gives 45, 91 / 200 gives 45.5
    // and is skipped, and 92 / 200 gives 46. A total of 0 returns before the division and leaves
    // the value alone.
    float ultimo = 0.0f;
    store::PROGRESO(200.0f, 90.0f, ultimo);  // 45 %
    EXPECT_EQ(ultimo, 45.0f);
    store::PROGRESO(200.0f, 91.0f, ultimo);  // 45.5 %: less than one more
    EXPECT_EQ(ultimo, 45.0f);
    store::PROGRESO(200.0f, 92.0f, ultimo);  // 46 %
    store::PROGRESO(0.0f, 5.0f, ultimo);     // no total: nothing
    EXPECT_EQ(ultimo, 46.0f);
    EXPECT_EQ(logs().evd(), (Lineas{"+ realizado  45.00 %", "+ realizado  46.00 %"}));
}

TEST_F(CRONO, TiempoDesdeElInicio) {
    struct Caso {
        const char* id;
        const char* inicio;
        const char* tiempo;
        double transcurrido;  // s
        std::vector<std::int32_t> esperado;
    };
    // 3723.5 s is 3600 + 2 * 60 + 3 + 0.5, hence 1, 2, 3 and 500 ms. Words are compared by their
    // first six letters in either case, so INICIOS starts the stopwatch as INICIO does. The
    // fractions used are exact in binary, so no millisecond is lost in the cut.
    const Caso casos[] = {
        {"una hora y algo", "INICIO", "TIEMPO", 3723.5, {1, 2, 3, 500}},
        {"en minusculas", "inicio", "Tiempo", 59.25, {0, 0, 59, 250}},
        {"seis primeras letras", "INICIOS", "TIEMPOS", 60.0, {0, 1, 0, 0}},
        {"otra palabra no hace nada", "INICIO", "HORA", 10.0, {-1, -1, -1, -1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // The -1 marks let the test see that starting the stopwatch, or giving an unknown word,
        // writes to none of the four outputs.
        std::vector<std::int32_t> r(4, -1);
        // Starting at 10 and not at 0 makes the test fail if the time were taken from the clock
        // itself and not from the start.
        reloj_ = 10.0;
        store::CRONO(c.inicio, r[0], r[1], r[2], r[3]);
        EXPECT_EQ(r, (std::vector<std::int32_t>(4, -1)));
        reloj_ = 10.0 + c.transcurrido;
        store::CRONO(c.tiempo, r[0], r[1], r[2], r[3]);
        EXPECT_EQ(r, c.esperado);
    }
}

// --- Packers ---

TEST_F(CODI2E, IdaYVuelta) {
    // The hundred-thousands digit carries both signs, so the sign of e2 survives when e1 is 0: (0,
    // -1) gives 200001. A zero counts as positive, so (-3, 0) takes f = 3 and gives 10000 * (3 +
    // 30) = 330000.
    struct Caso {
        std::int32_t e1, e2, codigo;
    };
    // 10000 (|e1| + 10 f) + |e2|, f = 1 (+ +), 2 (+ -), 3 (- +), 4 (- -)
    const Caso casos[] = {{-3, 0, 330000},     {2, -45, 220045}, {0, 0, 100000}, {9, 9999, 199999},
                          {-9, -9999, 499999}, {0, -1, 200001},  {1, 7, 110007}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        std::int32_t e1 = c.e1, e2 = c.e2, codigo = 0;
        ASSERT_EQ(store::CODI2E(e1, e2, codigo, "COD_4"), 0);
        EXPECT_EQ(codigo, c.codigo);
        // Both numbers are spoilt first, so the decoder has to set them and cannot pass on what
        // the encoder was given.
        e1 = e2 = 77;
        ASSERT_EQ(store::CODI2E(e1, e2, codigo, "DEC_4"), 0);
        EXPECT_EQ(e1, c.e1);
        EXPECT_EQ(e2, c.e2);
    }
    // A code without a sign digit is not an error: 99 div 10000 gives e1 = 0, the remainder gives
    // e2 = 99, and neither gets a minus.
    std::int32_t e1 = 5, e2 = 5, codigo = 99;  // below 100000: no sign code
    ASSERT_EQ(store::CODI2E(e1, e2, codigo, "DEC_4"), 0);
    EXPECT_EQ(e1, 0);
    EXPECT_EQ(e2, 99);
    EXPECT_TRUE(logs().err().empty());
}

TEST_F(CODI2E, Rechazos) {
    struct Caso {
        const char* id;
        std::int32_t e1, e2;
        const char* operacion;
        int resultado;
        Lineas registros;  // of the errors file, before ERRIRR's
    };
    // e1 is limited to one digit and e2 to four, but the record prints the limits of e2 in either
    // case. The lowest 32-bit integer has no positive counterpart in 32 bits, so a check through
    // its absolute value would overflow. COD_1 and DEC_3 are accepted as words: they return 0 and
    // change nothing, while COD_9 is an error.
    const Caso casos[] = {
        {"e1 de dos cifras",
         10,
         0,
         "COD_4",
         1,
         {" **ERROR**", " Enteros no validos. Operacion COD_4", " e1= 10 e2= 0",
          " min.= -9999   max.= 9999"}},
        {"e1 -10",
         -10,
         5,
         "COD_4",
         1,
         {" **ERROR**", " Enteros no validos. Operacion COD_4", " e1= -10 e2= 5",
          " min.= -9999   max.= 9999"}},
        {"e2 10000",
         0,
         10000,
         "COD_4",
         1,
         {" **ERROR**", " Enteros no validos. Operacion COD_4", " e1= 0 e2= 10000",
          " min.= -9999   max.= 9999"}},
        {"e1 minimo de 32 bits",
         std::numeric_limits<std::int32_t>::min(),
         0,
         "COD_4",
         1,
         {" **ERROR**", " Enteros no validos. Operacion COD_4", " e1= -2147483648 e2= 0",
          " min.= -9999   max.= 9999"}},
        {"palabra desconocida", 1, 1, "COD_9", 1, {" **ERROR**", " Operacion *COD_9* no valida"}},
        {"COD_1 no cambia nada", 1, 1, "COD_1", 0, {}},
        {"DEC_3 no cambia nada", 1, 1, "DEC_3", 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara();
        std::int32_t e1 = c.e1, e2 = c.e2, codigo = 123;
        EXPECT_EQ(store::CODI2E(e1, e2, codigo, c.operacion), c.resultado);
        EXPECT_EQ(codigo, 123);
        EXPECT_EQ(e1, c.e1);
        EXPECT_EQ(e2, c.e2);
        const Lineas err = logs().err();
        // Checked before the range below is built, since err.begin() + size would run past the end
        // of a shorter log. More records may follow, written by ERRIRR.
        ASSERT_GE(err.size(), c.registros.size());
        EXPECT_EQ(Lineas(err.begin(), err.begin() + static_cast<std::ptrdiff_t>(c.registros.size())),
                  c.registros);
        // The returned value and the global state go together: 1 after a refusal and 0 when the
        // word is accepted without effect.
        EXPECT_EQ(store::estado_general.IESTADO, c.resultado);
        EXPECT_EQ(irrecuperable_en(err, "CODI2E"), c.resultado != 0);
    }
}

TEST_F(CODI4E, IdaYVuelta) {
    struct Caso {
        const char* codifica;
        const char* decodifica;
        std::int32_t e1, e2, e3, e4, codigo;
    };
    // COD_2 gives two decimal digits to each number and COD_1 one, with e1 at the highest place:
    // 1, 2, 3, 4 become 1020304. Leading zeros vanish from the code, as in 102 for 0, 1, 0, 2, and
    // come back on decoding. The code does not tell its own width, so it must be decoded with the
    // word of the same digit.
    const Caso casos[] = {{"COD_2", "DEC_2", 1, 2, 3, 4, 1020304},
                          {"COD_2", "DEC_2", 99, 99, 99, 99, 99999999},
                          {"COD_1", "DEC_1", 9, 8, 7, 6, 9876},
                          {"COD_1", "DEC_1", 0, 0, 0, 0, 0},
                          {"COD_1", "DEC_1", 0, 1, 0, 2, 102}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        std::int32_t e1 = c.e1, e2 = c.e2, e3 = c.e3, e4 = c.e4, codigo = -1;
        ASSERT_EQ(store::CODI4E(e1, e2, e3, e4, codigo, c.codifica), 0);
        EXPECT_EQ(codigo, c.codigo);
        e1 = e2 = e3 = e4 = -1;
        ASSERT_EQ(store::CODI4E(e1, e2, e3, e4, codigo, c.decodifica), 0);
        EXPECT_EQ((std::vector<std::int32_t>{e1, e2, e3, e4}),
                  (std::vector<std::int32_t>{c.e1, c.e2, c.e3, c.e4}));
    }
}

TEST_F(CODI4E, Rechazos) {
    struct Caso {
        const char* id;
        std::int32_t e1, e2, e3, e4;
        const char* operacion;
        Lineas err;  // before ERRIRR's records
        Lineas sal;  // listing file
    };
    // For a number out of range the errors file gets only the heading and the details go to the
    // listing; an unknown word is named in the errors file and leaves the listing empty. DEC_3 is
    // refused here, although CODI2E lets it pass without effect.
    const Caso casos[] = {
        {"COD_1 con 10",
         10,
         0,
         0,
         0,
         "COD_1",
         {" **ERROR**"},
         {" Enteros no validos", " e1= 10 e2= 0 e3= 0 e4= 0", " min.= 0   max.= 9"}},
        {"COD_1 con -1",
         1,
         -1,
         2,
         3,
         "COD_1",
         {" **ERROR**"},
         {" Enteros no validos", " e1= 1 e2= -1 e3= 2 e4= 3", " min.= 0   max.= 9"}},
        {"COD_2 con 100",
         1,
         2,
         3,
         100,
         "COD_2",
         {" **ERROR**"},
         {" Enteros no validos", " e1= 1 e2= 2 e3= 3 e4= 100", " min.= 0   max.= 99"}},
        {"palabra desconocida", 1, 2, 3, 4, "DEC_3", {" **ERROR**", " Operacion *DEC_3* no valida"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara();
        std::int32_t e1 = c.e1, e2 = c.e2, e3 = c.e3, e4 = c.e4, codigo = 123;
        EXPECT_EQ(store::CODI4E(e1, e2, e3, e4, codigo, c.operacion), 1);
        EXPECT_EQ(codigo, 123);
        // The inputs are passed by reference, because decoding writes to them, so a refusal has to
        // leave them as they were.
        EXPECT_EQ((std::vector<std::int32_t>{e1, e2, e3, e4}),
                  (std::vector<std::int32_t>{c.e1, c.e2, c.e3, c.e4}));
        const Lineas err = logs().err();
        ASSERT_GE(err.size(), c.err.size());
        EXPECT_EQ(Lineas(err.begin(), err.begin() + static_cast<std::ptrdiff_t>(c.err.size())), c.err);
        EXPECT_TRUE(irrecuperable_en(err, "CODI4E"));
        EXPECT_EQ(rst(), c.sal);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
    }
}

TEST_F(codi5e, CodificaYDecodifica) {
    std::int32_t d1 = 1, d2 = 2, d3 = 3, d4 = 4, d5 = 5, codigo = 0;
    ASSERT_EQ(store::codi5e(d1, d2, d3, d4, d5, codigo, "CODI"), 0);
    EXPECT_EQ(codigo, 12345);
    d1 = d2 = d3 = d4 = d5 = -1;
    codigo = 90817;
    // The code given here differs from the one just built, so the digits must come from codigo.
    // The zeros inside 90817 must come out as digits of their own.
    ASSERT_EQ(store::codi5e(d1, d2, d3, d4, d5, codigo, "decodifica"), 0);  // first four, upper-cased
    EXPECT_EQ((std::vector<std::int32_t>{d1, d2, d3, d4, d5}), (std::vector<std::int32_t>{9, 0, 8, 1, 7}));
    d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 9;
    ASSERT_EQ(store::codi5e(d1, d2, d3, d4, d5, codigo, "codi"), 0);
    EXPECT_EQ(codigo, 9);
    EXPECT_TRUE(logs().avs().empty());
}

TEST_F(codi5e, AvisosDeDigitoYDePalabra) {
    struct Caso {
        const char* id;
        std::int32_t d1, d2;
        const char* operacion;
        int resultado;
        std::int32_t codigo;  // afterwards (starts at -7)
        std::string aviso;
    };
    // A digit above 9 gives a warning but is still added at its place: 10000 + 12 * 1000 + 345 =
    // 22345, so that code no longer decodes to the same numbers. With 300000 the sum passes 3 *
    // 10^9, more than 32 bits hold; the call then returns 1 and keeps the old code, with the same
    // warning.
    const Caso casos[] = {
        {"segundo digito 12: se codifica igual", 1, 12, "CODI", 0, 22345,
         "Error en codificación: ent > 9 en codi5e"},
        {"codigo que no cabe en 32 bits", 300000, 0, "CODI", 1, -7,
         "Error en codificación: ent > 9 en codi5e"},
        {"palabra desconocida", 1, 2, "COD_", 1, -7, "Operación no válida en codi5e"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara();
        std::int32_t d1 = c.d1, d2 = c.d2, d3 = 3, d4 = 4, d5 = 5, codigo = -7;
        EXPECT_EQ(store::codi5e(d1, d2, d3, d4, d5, codigo, c.operacion), c.resultado);
        EXPECT_EQ(codigo, c.codigo);
        EXPECT_EQ(logs().avs(), Lineas{en_avisos(c.aviso)});
        // This routine only warns: unlike the other packers, it leaves the general state at 0 even
        // when it returns 1.
        EXPECT_EQ(store::estado_general.IESTADO, 0);
    }
}

TEST_F(CODIRE, IdaYVuelta) {
    struct Caso {
        double valor;
        std::int32_t codigo;
        double vuelta;
    };
    // The value is rounded to seven decimals and stored times 10^8, so the last digit of the code
    // is 0: 1.23456789 becomes 1.2345679 and then 123456790. Half a unit of the seventh decimal
    // goes away from zero with either sign, so 0.00000005 gives 10. The limit 21.47 gives
    // 2147000000, just below the 32-bit maximum 2147483647.
    const Caso casos[] = {{1.23456789, 123456790, 1.2345679},
                          {-1.5, -150000000, -1.5},
                          {21.47, 2147000000, 21.47},
                          {-21.47, -2147000000, -21.47},
                          {0.00000005, 10, 0.0000001},
                          {-0.00000005, -10, -0.0000001},
                          {0.0, 0, 0.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        double valor = c.valor;
        std::int32_t codigo = -1;
        ASSERT_EQ(store::CODIRE(valor, codigo, "CODIF"), 0);
        EXPECT_EQ(codigo, c.codigo);
        ASSERT_EQ(store::CODIRE(valor, codigo, "DECOD"), 0);
        // Compared without tolerance, so decoding must give the very double the literal stands
        // for. Dividing the code by 10^8 does, as both are exact; multiplying by 1e-8 could miss
        // the last bit.
        EXPECT_EQ(valor, c.vuelta);
    }
}

TEST_F(CODIRE, Rechazos) {
    struct Caso {
        const char* id;
        double valor;
        const char* operacion;
        Lineas registros;  // before ERRIRR's
    };
    // 21.48 would need 2148000000, which no longer fits in 32 bits. NaN is false in every ordered
    // comparison, so it is refused only if the check asks whether the value lies inside the
    // limits, not whether it lies outside.
    const Caso casos[] = {
        {"21.48",
         21.48,
         "CODIF",
         {" **ERROR**", " Real no valido. Operacion CODIF", " valor= 21.48", " min.= -21.47   max.= 21.47"}},
        {"-1000",
         -1000.0,
         "CODIF",
         {" **ERROR**", " Real no valido. Operacion CODIF", " valor= -1000.0",
          " min.= -21.47   max.= 21.47"}},
        {"no es un numero",
         std::nan(""),
         "CODIF",
         {" **ERROR**", " Real no valido. Operacion CODIF", " valor= NaN", " min.= -21.47   max.= 21.47"}},
        {"palabra desconocida", 1.0, "CODIG", {" **ERROR**", " Operacion *CODIG* no valida"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara();
        double valor = c.valor;
        std::int32_t codigo = 123;
        EXPECT_EQ(store::CODIRE(valor, codigo, c.operacion), 1);
        // The code keeps its earlier value after a refusal, so a caller that ignores the result
        // goes on with the old code and not with a partial one.
        EXPECT_EQ(codigo, 123);
        const Lineas err = logs().err();
        ASSERT_GE(err.size(), c.registros.size());
        EXPECT_EQ(Lineas(err.begin(), err.begin() + static_cast<std::ptrdiff_t>(c.registros.size())),
                  c.registros);
        EXPECT_TRUE(irrecuperable_en(err, "CODIRE"));
        EXPECT_EQ(store::estado_general.IESTADO, 1);
    }
}

}  // namespace
