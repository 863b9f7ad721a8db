// Tests of optimisation/heuristic/ga/ajustes_ag.cpp: the group GA read from model files (defaults, the
// read-error, end-of-file and range messages with the state word, the echoes in the listing and the
// evolution file, the micro-GA settings, nothing kept from an earlier model), the mapping of the marked
// design variables to parameters, and the whole optimisation-data load of an "OPT_AG" truss.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "listings/listings.h"
#include "optimisation/control/control.h"
#include "optimisation/heuristic/heuristic.h"
#include "platform/kit/kit.h"
#include "tests/optimisation/diseno_prueba.h"

namespace {

using heuristica::params_ag;
using prueba::Lineas;

// Each test writes a small model file, runs the reader on it and then looks at three results: the
// values in params_ag, the state word in estado_general and the text in the message, listing and
// evolution files.
class LecParamsAG : public prueba::PruebaDiseno {
  protected:
    // Reads the group from a model file of these lines (nothing else in it but a title line).
    void lee(const Lineas& lineas) {
        Lineas m{"*CONTROL DEL PROBLEMA"};
        m.insert(m.end(), lineas.begin(), lineas.end());
        modelo(m);
        heuristica::LecParamsAG();
    }
    [[nodiscard]] bool mostrado(std::string_view linea) const { return prueba::muestra(avs_ya(), linea); }
    // The output is flushed first, so that lines still held in a buffer are in the file when it is
    // read back.
    [[nodiscard]] Lineas evd_ya() const {
        fileio::vacia_todo();
        return evd();
    }
};

// A complete group: the required keys and a few others, over several records.
const Lineas kGrupo = {"&GA NPOPSIZ = 50, MAXGEN = 20, pmutate = 0.02,", "  PCROSS = 0.6 NPOSIBL = 3*8, 16",
                       "  TIPOFT = 'RepB' PARMIN(2) = 0.5 KOUNTMX = 7 /"};

TEST_F(LecParamsAG, GrupoCompletoConValoresPorDefecto) {
    // The group mixes lower and upper case keys, separators with and without commas, a repeat
    // count and a subscripted key, all of which the reader must accept.
    lee(kGrupo);
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(avs_ya());
    EXPECT_EQ(params_ag.NPOPSIZ, 50);
    EXPECT_EQ(params_ag.MAXGEN, 20);
    EXPECT_EQ(params_ag.PMUTATE, 0.02);
    EXPECT_EQ(params_ag.PCROSS, 0.6);
    // The tables are used from index 1, as in the group, hence the + 1. The text "3*8, 16" fills
    // entries 1 to 4 with 8, 8, 8, 16, and entry 5 keeps its default of 0.
    EXPECT_EQ((std::vector<std::int32_t>(params_ag.NPOSIBL.begin() + 1, params_ag.NPOSIBL.begin() + 6)),
              (std::vector<std::int32_t>{8, 8, 8, 16, 0}));
    EXPECT_EQ(params_ag.PARMIN[2], 0.5);
    EXPECT_EQ(params_ag.TIPOFT, "RepB");
    EXPECT_EQ(params_ag.KOUNTMX, 20);  // replaced by MAXGEN
    // Defaults of the table.
    EXPECT_EQ(params_ag.IDUM, -10000);
    EXPECT_EQ(params_ag.RECAI, 1);
    EXPECT_EQ(params_ag.NCHILD, 1);
    // The first and last entries are both checked, to show that the default reaches the whole
    // table of 60.
    EXPECT_EQ(params_ag.NICHFLG[1], 1);
    EXPECT_EQ(params_ag.NICHFLG[60], 1);
    EXPECT_EQ(params_ag.TIPOFUNREF.vista(), "LiMiMeFVFObj");
    EXPECT_EQ(params_ag.TIPODISC.vista(), "ENT ");
    EXPECT_EQ(params_ag.TOLCP2, 0.01);
    EXPECT_EQ(params_ag.COEFCPPMAX, 1000000.0);
    EXPECT_EQ(params_ag.PARST.recortado(), "TLVD");
    EXPECT_EQ(params_ag.PORDVALRP, 5.0);
    // KOUNTMX as read in the listing echo, as MAXGEN in the evolution echo; the keys in the group's order.
    const Lineas l = rst();
    EXPECT_TRUE(prueba::contiene_texto(l, " KOUNTMX = 7,"));
    EXPECT_TRUE(prueba::contiene_texto(evd_ya(), " KOUNTMX = 20,"));
    ASSERT_GE(l.size(), 124u);
    EXPECT_EQ(l[0], "&GA");
    EXPECT_EQ(l[1], " NRESTRT = 0,");
    // Equal neighbours are echoed as a repeat count, and the counts must add up to the table size:
    // 3 + 1 + 56 = 60.
    EXPECT_EQ(l[20], " NPOSIBL = 3*8, 16, 56*0,");
    EXPECT_EQ(l[21], " NOWRITE = 0,");
    EXPECT_EQ(l[22], " NICHFLG = 60*1,");
    EXPECT_EQ(l[23], " MICROGA = 0,");
    // A fixed position near the end catches a key that is missing, added or moved anywhere before
    // it: PORDVALRP has to be the last key, right before the closing slash.
    EXPECT_EQ(l[122], " PORDVALRP = 5.0,");
    EXPECT_EQ(l[123], " /");
}

// A read error must give the state word 1 and three messages: the general one, the iostat code and
// the key at fault. The code tells the cases apart: 19 for an unknown key, 18 for a subscript or
// repeat count beyond the table, 17 for a value of the wrong type.
TEST_F(LecParamsAG, ErroresDeLectura) {
    struct Caso {
        const char* id;
        const char* linea;
        int iostat;
        const char* dato;
    };
    const Caso casos[] = {
        {"clave desconocida", "&GA NPOPSIZ = 50, NPOPSIS = 3 /", 19, "NPOPSIS"},
        {"indice fuera", "&GA PARMIN(70) = 1 /", 18, "PARMIN(70)"},
        {"repeticion fuera", "&GA NICHFLG = 80*1 /", 18, "NICHFLG"},
        {"tipo", "&GA NPOPSIZ = 5.5 /", 17, "NPOPSIZ"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // Each row starts from a clean state, otherwise the state word and messages of the
        // previous row would make this one pass.
        reinicia_fila();
        lee({c.linea});
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(mostrado("En lectura de datos del Algoritmo Genético"));
        EXPECT_TRUE(mostrado("   En lectura de NML: iostat = " + fileio::edita_i(c.iostat, 5)));
        EXPECT_TRUE(mostrado(std::string("   En el dato: ") + c.dato));
        EXPECT_EQ(params_ag.NICHFLG[60], 1);                    // nothing written past a key
        EXPECT_FALSE(prueba::contiene_texto(evd_ya(), "&GA"));  // no evolution echo after the error
    }
}

// Limits are tested in pairs where possible, the last value accepted and the first one refused:
// 500 and 501 individuals, 60 and 61 parameters.
TEST_F(LecParamsAG, LimitesDeIndividuosYParametros) {
    struct Caso {
        const char* id;
        const char* linea;
        int iestado;
        const char* mensaje;
    };
    // All the rows give the four required keys, since a missing one raises its own message and
    // would hide the limit under test. Too many parameters is the one case with state word 2. A
    // single individual is refused because selection needs two, yet accepted with ISKIP=1. ISKIP
    // is bounded by IEND and IEND by NPOPSIZ, so ISKIP=4 fails against IEND=3 although there are 5
    // individuals.
    const Caso casos[] = {
        {"500", "&GA NPOPSIZ=500 MAXGEN=1 PMUTATE=0 PCROSS=0 /", 0, nullptr},
        {"501", "&GA NPOPSIZ=501 MAXGEN=1 PMUTATE=0 PCROSS=0 /", 1,
         "ERROR: npopsiz=    501 > indmax=     500"},
        {"60", "&GA NPOPSIZ=5 MAXGEN=1 PMUTATE=0 PCROSS=0 NPARAM=60 /", 0, nullptr},
        {"61", "&GA NPOPSIZ=5 MAXGEN=1 PMUTATE=0 PCROSS=0 NPARAM=61 /", 2,
         "ERROR datos AG: nparam=  61 > nparmax=   60"},
        {"0 individuos", "&GA NPOPSIZ=0 MAXGEN=1 PMUTATE=0 PCROSS=0 /", 1,
         "ERROR datos AG: NPOPSIZ= 0 fuera de 1..500"},
        {"1 individuo", "&GA NPOPSIZ=1 MAXGEN=1 PMUTATE=0 PCROSS=0 /", 1,
         "ERROR datos AG: la selección necesita npopsiz >= 2"},
        {"1 individuo sin seleccion", "&GA NPOPSIZ=1 ISKIP=1 MAXGEN=1 PMUTATE=0 PCROSS=0 /", 0, nullptr},
        {"generaciones", "&GA NPOPSIZ=5 MAXGEN=1501 PMUTATE=0 PCROSS=0 /", 1,
         "ERROR datos AG: MAXGEN= 1501 fuera de 1..1500"},
        {"hijos", "&GA NPOPSIZ=5 MAXGEN=1 PMUTATE=0 PCROSS=0 NCHILD=0 /", 1,
         "ERROR datos AG: NCHILD= 0 fuera de 1..2"},
        {"iend", "&GA NPOPSIZ=5 MAXGEN=1 PMUTATE=0 PCROSS=0 IEND=6 /", 1,
         "ERROR datos AG: IEND= 6 fuera de 0..NPOPSIZ"},
        {"iskip", "&GA NPOPSIZ=5 MAXGEN=1 PMUTATE=0 PCROSS=0 ISKIP=4 IEND=3 /", 1,
         "ERROR datos AG: ISKIP= 4 fuera de 0..IEND"},
        {"probabilidad", "&GA NPOPSIZ=5 MAXGEN=1 PMUTATE=1.5 PCROSS=0 /", 1,
         "ERROR datos AG: PMUTATE= 1.5 fuera de [0, 1]"},
        {"tolcp", "&GA NPOPSIZ=5 MAXGEN=1 PMUTATE=0 PCROSS=0 TOLCP2=0.001 /", 1,
         "ERROR datos AG: TOLCP2= 0.001 fuera de (TOLCP1, ...)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        lee({c.linea});
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado) << ::testing::PrintToString(avs_ya());
        // Accepted rows carry no message, so for them the state word is the whole check.
        if (c.mensaje) {
            EXPECT_TRUE(mostrado(c.mensaje)) << ::testing::PrintToString(avs_ya());
        }
    }
}

// Every numeric key has its valid range and the form keys their words: a value the group gives outside
// them is refused at its line (state word 1), NaN and infinities too; values on the edges are accepted.
// So is a sweep that cannot run as written.
TEST_F(LecParamsAG, ClavesFueraDeSuRangoRechazadasEnSuLinea) {
    struct Caso {
        const char* id;
        const char* linea;    // the group's second line
        const char* rechazo;  // nullptr: accepted
    };
    // PARST holds two codes of two letters, the first for the X indices and the second for the Y
    // ones. In 'PMPC', NFINYT=22 is therefore checked against the 21 entries of PC and not the 41
    // of PM. With TOPTIMAG off the sweep keys are not examined, so even 'XXYY' with its indices
    // reversed passes.
    const Caso casos[] = {
        {"en los bordes",
         "  FACT = 0, EXPF = 100, NPARAM = 0, TIPOPEN = -2, NICHFLG(60) = 0, TIPOFT = 'Coef' /", nullptr},
        {"factor negativo", "  FACT = -3 /", "** ERROR ** FACT = -3 no válido (válido: >= 0)"},
        {"exponente NaN", "  EXPF = nan /", "** ERROR ** EXPF = NaN no válido (válido: [0, 100])"},
        {"exponente infinito", "  EXPT = inf /", "** ERROR ** EXPT = Infinity no válido (válido: [0, 100])"},
        {"parametros negativos", "  NPARAM = -1 /", "** ERROR ** NPARAM = -1 no válido (válido: [0, 60])"},
        {"forma desconocida", "  TIPOFT = 'XXXX' /",
         "** ERROR ** TIPOFT = 'XXXX' no válido (válido: RepB, RMV, Coef, Fobj, Fopt)"},
        {"medida desconocida", "  TIPORD = 'MAX' /",
         "** ERROR ** TIPORD = 'MAX' no válido (válido: RMV, SRV)"},
        {"elemento de una tabla", "  NICHFLG(3) = 2 /", "** ERROR ** NICHFLG = 2 no válido (válido: [0, 1])"},
        {"paso de barrido nulo", "  INCXT = 0 /", "** ERROR ** INCXT = 0 no válido (válido: [1, 1000000])"},
        {"repeticiones sin tope", "  NREPE = 2000000000 /",
         "** ERROR ** NREPE = 2000000000 no válido (válido: [1, 1000000])"},
        // A sweep (TOPTIMAG on) that would run nothing or run other settings than those written: codes of
        // PARST without a value table, indices out of order or outside their code's table ("PM" has 41
        // entries, "PC" 21).
        {"barrido valido", "  TOPTIMAG=T PARST='PMPC' NINIXT=2 NFINXT=41 NINIYT=1 NFINYT=21 /", nullptr},
        {"PV con IV", "  TOPTIMAG=T PARST='PVIV' NINIXT=1 NFINXT=10 NINIYT=1 NFINYT=101 /", nullptr},
        {"sin barrido no se mira", "  PARST='XXYY' NINIXT=5 NFINXT=1 /", nullptr},
        {"codigo desconocido", "  TOPTIMAG=T PARST='XXPC' NINIXT=1 NFINXT=1 NINIYT=1 NFINYT=1 /",
         "ERROR datos AG: PARST= XXPC fuera de los códigos de barrido"},
        {"codigo Y desconocido", "  TOPTIMAG=T PARST='PMTL' NINIXT=1 NFINXT=1 NINIYT=1 NFINYT=1 /",
         "ERROR datos AG: PARST= PMTL fuera de los códigos de barrido"},
        {"al reves", "  TOPTIMAG=T PARST='PMPC' NINIXT=5 NFINXT=3 NINIYT=1 NFINYT=1 /",
         "ERROR datos AG: NINIXT= 5 mayor que NFINXT= 3"},
        {"fuera de la tabla", "  TOPTIMAG=T PARST='PMPC' NINIXT=1 NFINXT=1 NINIYT=20 NFINYT=22 /",
         "ERROR datos AG: NFINYT= 22 fuera de 1..21 (PC)"},
        {"indice 0", "  TOPTIMAG=T PARST='PMPC' NINIXT=0 NFINXT=1 NINIYT=1 NFINYT=1 /",
         "ERROR datos AG: NINIXT= 0 fuera de 1..41 (PM)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        lee({"&GA NPOPSIZ=5 MAXGEN=1 PMUTATE=0 PCROSS=0", c.linea});
        EXPECT_EQ(store::estado_general.IESTADO, c.rechazo ? 1 : 0) << ::testing::PrintToString(avs_ya());
        if (c.rechazo) {
            EXPECT_TRUE(prueba::rechazo_en_linea(avs_ya(), c.rechazo, std::string("Línea 3: ") + c.linea));
        }
    }
}

// The older range checks name the line too.
TEST_F(LecParamsAG, LosLimitesDeSiempreNombranSuLinea) {
    // MAXGEN is left out of the first line so that the number quoted has to be that of the line
    // holding the value, not that of the start of the group.
    lee({"&GA NPOPSIZ=5 PMUTATE=0 PCROSS=0", "  MAXGEN=1501 /"});
    EXPECT_TRUE(prueba::rechazo_en_linea(avs_ya(), "ERROR datos AG: MAXGEN= 1501 fuera de 1..1500",
                                         "Línea 3:   MAXGEN=1501 /"));
    const Lineas l = prueba::mostradas(avs_ya());
    // One match is the message and the other the quoted model line. A third would mean that the
    // same value had been reported twice, at its line and again in a later check.
    EXPECT_EQ(
        std::ranges::count_if(l, [](const std::string& x) { return x.find("MAXGEN") != std::string::npos; }),
        2);
}

TEST_F(LecParamsAG, MicroAG) {
    struct Caso {
        const char* id;
        const char* linea;
        double pcross, pmutate;
        int ielite, nchild;
    };
    const Caso casos[] = {
        {"un punto", "&GA NPOPSIZ=5 MAXGEN=3 MICROGA=1 IUNIFRM=0 PCROSS=0.3 NCHILD=2 /", 1.0, 0.0, 1, 1},
        {"uniforme", "&GA NPOPSIZ=5 MAXGEN=3 MICROGA=1 IUNIFRM=1 PMUTATE=0.2 /", 0.5, 0.0, 1, 1},
        {"microga 2", "&GA NPOPSIZ=5 MAXGEN=3 MICROGA=2 PMUTATE=0.2 PCROSS=0.3 NCHILD=2 IELITE=3 /", 0.3, 0.2,
         3, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        lee({c.linea});
        EXPECT_EQ(store::estado_general.IESTADO, 0)
            << ::testing::PrintToString(avs_ya());  // PMUTATE, PCROSS not needed
        EXPECT_EQ(params_ag.PCROSS, c.pcross);
        EXPECT_EQ(params_ag.PMUTATE, c.pmutate);
        EXPECT_EQ(params_ag.IELITE, c.ielite);
        EXPECT_EQ(params_ag.NCHILD, c.nchild);
    }
}

// The first read fills params_ag with values that differ from the defaults, so anything that
// survives into the second read is visible.
TEST_F(LecParamsAG, SinGrupoNadaDelModeloAnterior) {
    lee({"&GA NPOPSIZ = 50, MAXGEN = 20, PMUTATE = 0.02, PCROSS = 0.6, NPOSIBL = 8, TIPOFT = 'Coef',",
         "  IDUM = -7, CPINI = 2.5 /"});
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    reinicia_fila();
    // A group with another name is not taken for GA, so the search runs to the end of the file and
    // its NPOPSIZ = 3 must not be picked up.
    lee({"&OTRO NPOPSIZ = 3 /"});
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(mostrado("Fin del archivo durante la lectura del NAMELIST del algoritmo genético"));
    // All four required keys are reported in one run; the reader does not stop at the first one
    // missing.
    for (const char* clave : {"NPOPSIZ", "MAXGEN", "PMUTATE", "PCROSS"})
        EXPECT_TRUE(mostrado(std::string("ERROR datos AG: falta el dato ") + clave)) << clave;
    EXPECT_FALSE(mostrado("ERROR datos AG: NPOPSIZ= 0 fuera de 1..500"));  // once, as missing
    EXPECT_EQ(params_ag.NPOPSIZ, 0);
    EXPECT_EQ(params_ag.MAXGEN, 0);
    EXPECT_EQ(params_ag.PMUTATE, 0.0);
    EXPECT_EQ(params_ag.NPOSIBL[1], 0);
    EXPECT_EQ(params_ag.TIPOFT.recortado(), "");
    EXPECT_EQ(params_ag.CPINI, 0.0);
    // IDUM has a default other than zero, so it must go back to -10000 and neither keep the -7 of
    // the first model nor be cleared to 0.
    EXPECT_EQ(params_ag.IDUM, -10000);
    // Both echoes are written, with the values in force.
    EXPECT_TRUE(prueba::contiene_texto(rst(), " NPOPSIZ = 0,"));
    // Reaching the end of the file still leaves an evolution echo, unlike the read errors tested
    // above, after which there is none.
    EXPECT_TRUE(prueba::contiene_texto(evd_ya(), " NPOPSIZ = 0,"));
}

// LimVarAG on design arrays made here: 5 design variables, 2, 3 and 5 marked.
class LimVarAG : public prueba::PruebaDiseno {
  protected:
    // Builds by hand the design arrays that LimVarAG reads, one entry of estados per design
    // variable, where 1 marks the variable as active.
    void crea_diseno(const std::vector<std::int32_t>& estados) {
        const int n = static_cast<int>(estados.size());
        int p = 0;
        ASSERT_EQ(store::CREA("ICPD", "E", 6, 1, 1, p), 0);
        ASSERT_EQ(store::ESCMDE("ICPD", 0), 0);
        // The third entry of ICPD holds the number of design variables, and the other arrays are
        // dimensioned with that same n.
        store::vista<std::int32_t>("ICPD")[2] = n;
        ASSERT_EQ(store::CREA("I_VDIS", "E", n, 4, 1, p), 0);
        ASSERT_EQ(store::ESCMDE("I_VDIS", 0), 0);
        ASSERT_EQ(store::CREA("DMIN", "D", n, 1, 1, p), 0);
        ASSERT_EQ(store::CREA("DMAX", "D", n, 1, 1, p), 0);
        ASSERT_EQ(store::CREA("TDIS", "A8", n, 1, 1, p), 0);
        const auto estado = store::vista<std::int32_t>("I_VDIS");
        const auto dmin = store::vista<double>("DMIN");
        const auto dmax = store::vista<double>("DMAX");
        const auto tdis = store::vista<store::Texto<8>>("TDIS");
        // Some names are padded and one fills all eight characters, because the mapping keeps only
        // four: "SRIGxxxx" has to arrive as "SRIG".
        const char* tipos[] = {"CONT", "Camp    ", "ESP1", "NENT", "SRIGxxxx"};
        for (int j = 0; j < n; ++j) {
            // I_VDIS is stored by columns of n entries, so an offset of 2 * n selects the third
            // column. With n = 5, the mark of variable 2 (j = 1) is at position 11.
            estado[static_cast<std::size_t>(j + 2 * n)] = estados[static_cast<std::size_t>(j)];
            // The limits differ for every variable, so a parameter mapped from the wrong one is
            // noticed: variable 2 has 1.5 and 20, variable 5 has 4.5 and 50.
            dmin[static_cast<std::size_t>(j)] = j + 0.5;
            dmax[static_cast<std::size_t>(j)] = 10.0 * (j + 1);
            tdis[static_cast<std::size_t>(j)] = tipos[j % 5];
        }
    }
};

// The marked variables 2, 3 and 5 must become parameters 1, 2 and 3, packed without gaps and in
// their original order.
TEST_F(LimVarAG, ParametrosDeLasVariablesMarcadas) {
    params_ag.NPARAM = 5;  // as a group may set it: the mapping replaces it
    // Each mapped parameter needs at least 2 possible values, so these are set before the call to
    // keep it from being refused.
    for (int i = 1; i <= 3; ++i) params_ag.NPOSIBL[i] = 8;
    // A marker just past the three parameters expected, to detect a loop that writes too far.
    params_ag.PARMIN[4] = -1.0;
    crea_diseno({0, 1, 1, 0, 1});
    heuristica::LimVarAG();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(params_ag.NPARAM, 3);
    // These follow from the formulas in crea_diseno for j = 1, 2 and 4: j + 0.5 gives the minima
    // and 10 (j + 1) the maxima.
    const double minimos[] = {1.5, 2.5, 4.5}, maximos[] = {20.0, 30.0, 50.0};
    const char* tipos[] = {"Camp", "ESP1", "SRIG"};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(params_ag.PARMIN[i], minimos[i - 1]);
        // The limits are kept twice, in PARMIN and PARMAX and again in VDMINAG and VDMAXAG, and
        // after the mapping both copies must agree.
        EXPECT_EQ(params_ag.VDMINAG[i], minimos[i - 1]);
        EXPECT_EQ(params_ag.PARMAX[i], maximos[i - 1]);
        EXPECT_EQ(params_ag.VDMAXAG[i], maximos[i - 1]);
        EXPECT_EQ(params_ag.TIPVAG[i].vista(), tipos[i - 1]);
    }
    EXPECT_EQ(params_ag.PARMIN[4], -1.0);  // beyond NPARAM untouched
}

TEST_F(LimVarAG, SinMarcadasNiPosiblesValidos) {
    // A design with no marked variable is not an error: the count set by the group is replaced by
    // 0 and the type names stay blank.
    crea_diseno({0, 0});
    params_ag.NPARAM = 4;
    heuristica::LimVarAG();
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(params_ag.NPARAM, 0);
    EXPECT_EQ(params_ag.TIPVAG[1].vista(), "    ");
    // A marked variable whose parameter has 1 possible value (a step of 1/0) is refused.
    reinicia_fila();
    crea_diseno({1, 1});
    params_ag.NPOSIBL[1] = 1;
    params_ag.NPOSIBL[2] = 4;
    heuristica::LimVarAG();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::muestra(avs_ya(), "ERROR datos AG: NPOSIBL(1)= 1 fuera de 2..1073741824"));
    // The second variable has 4 possible values, which is valid, so the message may name only the
    // first.
    EXPECT_FALSE(prueba::contiene_texto(avs_ya(), "NPOSIBL(2)"));
}

TEST_F(LimVarAG, DemasiadasVariablesOFaltaUnArray) {
    // One variable more than the 60 parameters the algorithm admits.
    crea_diseno(std::vector<std::int32_t>(61, 1));
    heuristica::LimVarAG();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    // too many active variables are bad model data: refused with a message, not an irrecoverable error
    EXPECT_FALSE(prueba::irrecuperable(err_ya(), "LimVarAG"));
    EXPECT_TRUE(
        prueba::contiene_texto(avs_ya(), "61 variables de diseño activas: el algoritmo genético admite 60"));
    const auto& cajas = kit::sin_pantalla::cajas();  // the box
    EXPECT_TRUE(std::ranges::any_of(cajas, [](const kit::sin_pantalla::Caja& c) {
        return c.texto == "Número excesivo de variables" && c.titulo == "Error LimVarAG";
    }));
    reinicia_fila();
    // A missing array, in contrast to too many variables, must end in the irrecoverable error that
    // names the routine.
    heuristica::LimVarAG();  // no ICPD
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::irrecuperable(err_ya(), "LimVarAG"));
}

// The whole optimisation-data load of the truss as an "OPT_AG" problem: areas of both bars as design
// variables, the group GA after the design data.
TEST_F(LimVarAG, CargaDeUnModeloOptAG) {
    // The loader reaches the heuristic, control, analysis and listing code through connected
    // services, so these have to be in place before datos_pk runs.
    heuristica::conecta_carga();
    problema::servicios_carga.MTRSVO = [] { control::MTRSVO(); };
    analysis::conecta_modelo();
    listings::conecta_modelo();
    ASSERT_EQ(store::INICIF("PONT", carpeta_.ruta().string() + "/"), 0);
    problema::CONFOPT();
    store::control_problema.TIPEJ = "OPT_AG";
    // The group GA comes after the *FIN that closes the design data. Its NPARAM = 7 is
    // deliberately not the number of design variables, and 2*16 gives possible values for exactly
    // the two bar areas.
    modelo(prueba::celosia({">ESCRITURA DATOS",
                            ">CARACTERISTICAS DE DISEÑO",
                            "TENSIONES MAXIMAS",
                            "1 A 2 1000.0 1000.0 1000.0",
                            "*VARIABLES DE DISEÑO",
                            "1 A 2 AREA 0.1 1.0 10.0",
                            "FIN",
                            ">PROPIEDADES DE DISEÑO",
                            "1 1 IPE AREA 0.0 1",
                            "1.0 1 1 1.0",
                            "2 2 IPE AREA 0.0 1",
                            "1.0 1 2 1.0",
                            "FIN",
                            ">FUNCION OBJETIVO",
                            "TIPFUN = VOLU",
                            ">RESTRICCIONES DE TENSION",
                            "ELEMENTOS RESTRINGIDOS",
                            "TIPO TENSION ELEMENTOS = 1 A 2",
                            "*FIN",
                            "&GA NPOPSIZ = 10, MAXGEN = 5, PMUTATE = 0.05, PCROSS = 0.5, NPARAM = 7,",
                            "    NPOSIBL = 2*16 /"}));
    {
        // The inner block limits pk to the load itself, so it is destroyed before the results are
        // checked.
        const store::PrefijoPrestado pk("Pont", "rek ");
        problema::datos_pk();
    }
    ASSERT_EQ(store::estado_general.IESTADO, 0) << ::testing::PrintToString(avs_ya());
    EXPECT_EQ(params_ag.NPOPSIZ, 10);
    // The 7 read from the group has been replaced by the two marked areas, which shows that the
    // mapping runs after the group is read.
    EXPECT_EQ(params_ag.NPARAM, 2);
    // The line "1 A 2 AREA 0.1 1.0 10.0" applies to both bars: its first number is the minimum and
    // its last the maximum, so one limit is checked on each parameter.
    EXPECT_EQ(params_ag.PARMIN[1], 0.1);
    EXPECT_EQ(params_ag.PARMAX[2], 10.0);
    // The services are shared by the whole test program, so they are put back for the tests that
    // run afterwards.
    problema::reinicia_servicios_carga();
}

}  // namespace
