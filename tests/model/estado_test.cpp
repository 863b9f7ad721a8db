// tests/model/estado_test.cpp: the model-state resets (IniEstadoModelo, LibTablasNudos, IniParamsNum,
// IniContadores) and the capacities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "tests/support/soporte.h"

namespace {

using model::estado_modelo;
using model::estado_no_lineal;

// Every field of both blocks set to a value the resets must change.
void ensucia_bloques() {
    // Both check functions below go through the same fields. A field added to either block has to
    // be added here as well as there, or a reset that forgets it would pass unnoticed.
    model::EstadoModelo& m = estado_modelo;
    for (std::int32_t* campo :
         {&m.NU,      &m.NUMAX,   &m.NNR,    &m.NE,    &m.NPM,       &m.NIM,     &m.NPG,
          &m.NIP,     &m.NGE,     &m.NECS,   &m.NECC,  &m.NECE,      &m.HAYBNAE, &m.HAYBNRE,
          &m.HAYEPTP, &m.HAYEPDP, &m.MAXEGR, &m.NEQ,   &m.NR,        &m.NBANDA,  &m.NEQB,
          &m.NBLOQS,  &m.NBLOX,   &m.NDAC,   &m.NRIGE, &m.HAYMODELO, &m.HAYELEM, &m.HAYNECU})
        *campo = 7;
    // 2 and 3 differ from the 3 and 6 that a reset must restore.
    m.NDIM = 2;
    m.NGDL = 3;
    // The first and the last group are both set, so a reset loop that starts late or ends one
    // group short is caught.
    m.TIPGRU(1) = 3;
    m.TIPGRU(model::kMaxGrupos) = 2;
    m.SUBGRU(1) = 1;
    m.SUBGRU(model::kMaxGrupos) = 2;
    m.TIPN.assign(4, 12);
    model::EstadoNoLineal& s = estado_no_lineal;
    for (std::int32_t* campo :
         {&s.HAYDESP, &s.HAYESFU, &s.HAYFUNU, &s.HAYTENS, &s.HAYLTEN, &s.NINCR, &s.NINCLIM, &s.NITER,
          &s.NITLIM, &s.ieq_diag_min, &s.ieq_diag_max, &s.MAXITER})
        *campo = 5;
    // tol_pivote and max_log10_numcon belong here too: their reset values are not zero, and 2.5
    // differs from those as well.
    for (double* valor :
         {&s.DFAC, &s.FACACU, &s.fccrit, &s.PivMin, &s.PivMax, &s.NumCon, &s.tol_pivote, &s.max_log10_numcon})
        *valor = 2.5;
}

// Whether every count, table entry and flag of EstadoModelo is 0 and the dimensions are 3 and 6.
void comprueba_sin_modelo() {
    // Uses EXPECT, not ASSERT, so one run reports every field left over. The loop over the counts
    // does not name the field that failed; the group loop does give its number.
    const model::EstadoModelo& m = estado_modelo;
    for (const std::int32_t campo :
         {m.NU,      m.NUMAX,   m.NNR,    m.NE,    m.NPM,       m.NIM,     m.NPG,
          m.NIP,     m.NGE,     m.NECS,   m.NECC,  m.NECE,      m.HAYBNAE, m.HAYBNRE,
          m.HAYEPTP, m.HAYEPDP, m.MAXEGR, m.NEQ,   m.NR,        m.NBANDA,  m.NEQB,
          m.NBLOQS,  m.NBLOX,   m.NDAC,   m.NRIGE, m.HAYMODELO, m.HAYELEM, m.HAYNECU})
        EXPECT_EQ(campo, 0);
    for (int g = 1; g <= model::kMaxGrupos; ++g) {
        EXPECT_EQ(m.TIPGRU(g), 0) << "grupo " << g;
        EXPECT_EQ(m.SUBGRU(g), 0) << "grupo " << g;
    }
    EXPECT_EQ(m.NDIM, 3);
    EXPECT_EQ(m.NGDL, 6);
    EXPECT_TRUE(m.TIPN.empty());
}

// Whether EstadoNoLineal is as IniParamsNum and IniContadores leave it.
void comprueba_analisis_reiniciado() {
    // tol_pivote and max_log10_numcon are left out of the zero check because they return to
    // working values, tested at the end.
    const model::EstadoNoLineal& s = estado_no_lineal;
    for (const std::int32_t campo : {s.HAYDESP, s.HAYESFU, s.HAYFUNU, s.HAYTENS, s.HAYLTEN, s.NINCR,
                                     s.NINCLIM, s.NITER, s.NITLIM, s.ieq_diag_min, s.ieq_diag_max, s.MAXITER})
        EXPECT_EQ(campo, 0);
    for (const double valor : {s.DFAC, s.FACACU, s.fccrit, s.PivMin, s.PivMax, s.NumCon})
        EXPECT_EQ(valor, 0.0);
    // Compared exactly, since both are assigned constants and not computed. They match each other:
    // 14 is the decimal exponent of 1.0e-14 with its sign changed.
    EXPECT_EQ(s.tol_pivote, 1.0e-14);
    EXPECT_EQ(s.max_log10_numcon, 14.0);
}

// The blocks are dirtied after the general reset, so the values checked can only come from
// IniEstadoModelo, which must restore the analysis block along with the model block.
TEST(IniEstadoModelo, DejaElEstadoSinModelo) {
    prueba::reinicia_todo();
    ensucia_bloques();
    model::IniEstadoModelo();
    comprueba_sin_modelo();
    comprueba_analisis_reiniciado();
}

// The second call starts from zeroed counts and an empty TIPN, and must end in the same state as
// the first.
TEST(IniEstadoModelo, DosVecesSeguidasEsInocuo) {
    prueba::reinicia_todo();
    ensucia_bloques();
    model::IniEstadoModelo();
    model::IniEstadoModelo();
    comprueba_sin_modelo();
    comprueba_analisis_reiniciado();
}

// The scale of the load arrows is reset first, the results module last.
TEST(IniEstadoModelo, LlamaALaEscalaYAlReinicioDeResultadosEnOrden) {
    prueba::reinicia_todo();
    std::vector<std::string> llamadas;
    model::ganchos_modelo.IniEscalaCargas = [&] { llamadas.emplace_back("IniEscalaCargas"); };
    model::ganchos_modelo.ResetArrIso = [&] {
        llamadas.emplace_back("ResetArrIso");
        EXPECT_EQ(estado_modelo.NDIM, 3);  // the model state is already reset when the results module runs
    };
    // Gives the check inside ResetArrIso its meaning: it sees 3 only if the model block was reset
    // before that hook was called.
    estado_modelo.NDIM = 2;
    model::IniEstadoModelo();
    // Comparing the whole list checks the order and also that each hook runs exactly once.
    EXPECT_EQ(llamadas, (std::vector<std::string>{"IniEscalaCargas", "ResetArrIso"}));
}

TEST(LibTablasNudos, LiberaTablaDeTiposYBanderasPeroNoLosTamanos) {
    prueba::reinicia_todo();
    ensucia_bloques();
    model::LibTablasNudos();
    // A reference, not a copy, so the last check also sees the state after the second call.
    const model::EstadoModelo& m = estado_modelo;
    EXPECT_EQ(m.HAYMODELO, 0);
    EXPECT_EQ(m.HAYELEM, 0);
    EXPECT_EQ(m.HAYNECU, 0);
    EXPECT_TRUE(m.TIPN.empty());
    // The sizes, the group table and the dimension must keep the values set by ensucia_bloques;
    // only the node type table and the three flags are cleared.
    EXPECT_EQ(m.NU, 7);
    EXPECT_EQ(m.NNR, 7);
    EXPECT_EQ(m.TIPGRU(1), 3);
    EXPECT_EQ(m.NDIM, 2);
    model::LibTablasNudos();  // with no table allocated
    EXPECT_TRUE(m.TIPN.empty());
}

// Each of the two resets of the analysis state touches only its own fields.
TEST(IniParamsNum, ToleranciaYLimiteExactosSinTocarLasBanderas) {
    prueba::reinicia_todo();
    ensucia_bloques();
    model::IniParamsNum();
    const model::EstadoNoLineal& s = estado_no_lineal;
    EXPECT_EQ(s.tol_pivote, 1.0e-14);
    EXPECT_EQ(s.max_log10_numcon, 14.0);
    EXPECT_EQ(s.NITER, 0);
    EXPECT_EQ(s.MAXITER, 0);
    EXPECT_EQ(s.PivMin, 0.0);
    // The step flags still hold the 5 written by ensucia_bloques: clearing them is left to
    // IniContadores.
    EXPECT_EQ(s.HAYDESP, 5);
    EXPECT_EQ(s.HAYLTEN, 5);
}

TEST(IniContadores, BorraLasBanderasDePasosYDeLeyes) {
    prueba::reinicia_todo();
    ensucia_bloques();
    model::IniContadores();
    const model::EstadoNoLineal& s = estado_no_lineal;
    for (const std::int32_t bandera : {s.HAYDESP, s.HAYESFU, s.HAYFUNU, s.HAYTENS, s.HAYLTEN})
        EXPECT_EQ(bandera, 0);
    // The counterpart of the previous test: the iteration count and the pivot tolerance, which
    // IniParamsNum resets, must keep their 5 and 2.5.
    EXPECT_EQ(s.NITER, 5);
    EXPECT_EQ(s.tol_pivote, 2.5);
}

TEST(IniCapacidades, ValoresDerivadosYTopesFijos) {
    prueba::reinicia_todo();
    // Clears the capacities first, so that values from an earlier call cannot satisfy the checks.
    model::capacidades = {};
    model::IniCapacidades();
    const model::Capacidades& c = model::capacidades;
    EXPECT_GE(c.MAXNUD, 1000);
    // Derived values are checked against the fields they depend on, not against fixed numbers.
    // Materials and property sets follow the bar capacity up to a ceiling: a MAXBAR of 400 would
    // give 400, and one of 20000 would give 1000.
    EXPECT_EQ(c.MAXBAR, std::max(c.MAXBNA, c.MAXBNR));
    EXPECT_EQ(c.MAXPLA, c.MAXEPT);
    EXPECT_EQ(c.MAXMAT, std::min(c.MAXBAR, 1000));
    EXPECT_EQ(c.MAXPRO, std::min(c.MAXBAR, 1000));
    EXPECT_EQ(c.MAXCAS, 99);
    EXPECT_EQ(c.MAXBAR2, 2 * c.MAXBAR);
    EXPECT_EQ(c.MAXPLA2, 2 * c.MAXEPT);
    EXPECT_EQ(c.MAXVD, 1000);
    EXPECT_EQ(c.MAXRES, 5000);
    EXPECT_EQ(c.MAXKRED, 60000);
}

}  // namespace
