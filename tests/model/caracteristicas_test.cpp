// tests/model/caracteristicas_test.cpp: the design-characteristics section (ECARDI) and the buckling
// macro-element lengths (mLongsMacroElementosPandeo) after the base model (8 bars, 1 plane element, 2
// property sets) was read and converted: the defaults, every sub-block with its arrays and listing lines,
// every refusal with its messages. Element lengths are set by hand (LONG(e) = e), so each macro-element
// length is a sum worked out from the macro-element lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/model/cargas_prueba_casos.h"

namespace {

using prueba::enteros;
using prueba::reales;

constexpr int kUnidadListado = 64;

class ECARDI : public prueba::PruebaCargas {
  protected:
    // Reads the base model followed by the lines, gives the elements the lengths LONG(e) = e, opens the
    // listing file and runs ECARDI under the program's prefix.
    void ejecuta(const std::vector<std::string>& lineas) {
        reinicia_fila();
        registros_ = std::make_unique<prueba::Registros>();
        std::vector<std::string> l = prueba::con_lineas({});
        l.insert(l.end(), lineas.begin(), lineas.end());
        prueba::abre_lineas(carpeta_, l);
        lee();
        {
            const store::PrefijoPrestado compartido("####", "####");
            ASSERT_EQ(store::crea<double>(model::kLong, 9), 0);
            ASSERT_EQ(store::crea<std::int32_t>(model::kInfe, 9, 6), 0);  // as the model conversion leaves it
            const auto longitudes = store::vista<double>(model::kLong);
            for (std::size_t e = 0; e < longitudes.size(); ++e) longitudes[e] = static_cast<double>(e + 1);
        }
        listado_ = carpeta_.archivo("prueba.rst");
        ASSERT_EQ(fileio::abre(kUnidadListado, listado_, fileio::Forma::formateado, fileio::Estado::unknown),
                  0);
        store::ficheros.IUSAL = kUnidadListado;
        ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
        store::estado_general.IESTADO = 0;
        model::ECARDI();
        EXPECT_EQ(prueba::prefijo_actual(), "Pontrek ");
    }
    // ejecuta on a design-characteristics section of these sub-block lines.
    void ejecuta_seccion(const std::vector<std::string>& subbloques) {
        std::vector<std::string> l = {">CARACTERISTICAS DE DISEÑO"};
        l.insert(l.end(), subbloques.begin(), subbloques.end());
        l.emplace_back(">FIN");
        ejecuta(l);
    }
    std::vector<std::string> listado() const { return prueba::lee_lineas(listado_); }
    std::string listado_;
    std::unique_ptr<prueba::Registros> registros_;  // the log files of the last run
};

TEST_F(ECARDI, SinSeccionQuedanLosValoresPorDefecto) {
    ejecuta({});
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(enteros(model::kImep), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    std::vector<std::int32_t> planos(9, 1);
    planos.resize(18, 2);
    EXPECT_EQ(enteros(model::kPlanosp), planos);
    EXPECT_EQ(reales(model::kBeta), std::vector<float>(18, 1.0f));
    std::vector<float> esbm(9, 300.0f);
    esbm.resize(18, 200.0f);
    EXPECT_EQ(reales(model::kEsbm), esbm);
    EXPECT_EQ(enteros(model::kNmep), (std::vector<std::int32_t>{0}));
    for (const auto n : {model::kLmep, model::kSigm, model::kICard}) EXPECT_FALSE(store::EXISTE_B(n));
    EXPECT_TRUE(listado().empty());
}

// Every sub-block, in any order: the arrays, the fresh macro-elements of the unlisted elements, the
// macro-element lengths and the listing.
TEST_F(ECARDI, TodosLosSubbloques) {
    ejecuta({">CARACTERISTICAS DE DISEÑO", "MACROELEMENTOS DE PANDEO", "1 2 5 6", "2 1 7", "TIPO ESTRUCTURAL",
             "1 5", "2 7", "TENSIONES MAXIMAS", "1 A 2 2400.0 2400.0 2000.0",
             "PLANOS Y COEFICIENTES DE PANDEO", "1 A 9 PPXY 0.7 PPXZ 1.0", "ESBELTECES MAXIMAS",
             "1 A 9 250 180", ">FIN"});
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(enteros(model::kICard), (std::vector<std::int32_t>{5, 7}));
    EXPECT_EQ(reales(model::kSigm), (std::vector<float>{2400, 2400, 2400, 2400, 2000, 2000}));
    EXPECT_EQ(enteros(model::kImep), (std::vector<std::int32_t>{3, 4, 5, 6, 1, 1, 2, 7, 8}));
    EXPECT_EQ(enteros(model::kNmep), (std::vector<std::int32_t>{9}));
    EXPECT_EQ(prueba::dobles(model::kLmep), (std::vector<double>{5 + 6, 7, 1, 2, 3, 4, 8, 9, 0}));
    std::vector<float> beta(9, 0.7f);
    beta.resize(18, 1.0f);
    EXPECT_EQ(reales(model::kBeta), beta);
    std::vector<float> esbm(9, 250.0f);
    esbm.resize(18, 180.0f);
    EXPECT_EQ(reales(model::kEsbm), esbm);
    EXPECT_FALSE(store::EXISTE_B(model::kIeme));
    EXPECT_TRUE(store::EXISTE_B(model::kTiptor));
    const std::vector<std::string> l = listado();
    for (const char* linea :
         {" Características de diseño", " *************************", " Macroelementos de Pandeo",
          "          1            5       6", "          2            7", " Tipos estructurales",
          "    1         5", "    2         7", " Tensiones maximas",
          "      2    0.24000000E+04  0.24000000E+04  0.20000000E+04",
          " Planos y coeficientes de pandeo BETA", "     9     PPXY  0.700     PPXZ  1.000",
          " Grupo             Esbeltez Maxima", "     1 0.25000000E+03 0.18000000E+03"})
        EXPECT_NE(std::ranges::find(l, linea), l.end()) << linea;
}

// Each refusal: the explanatory lines, the sub-block's own line, IESTADO 1 and no macro-element lengths.
TEST_F(ECARDI, SubbloquesRechazados) {
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;
        std::vector<std::string> mensajes;
    };
    const std::string tensiones = "**ERROR** en lectura de Tensiones Máximas";
    const std::string macro = "En lectura de Macroelementos de pandeo";
    const std::string planos = "En lectura de Planos y Coeficientes de Pandeo";
    const std::vector<Caso> casos = {
        {"1 tensión entera",
         {"TENSIONES MAXIMAS", "1 A 2 2400 2400.0 2000.0"},
         {"Las TENSIONES MAXIMAS deben ser reales", "Número propiedad: 1", tensiones}},
        {"2 tensiones que faltan",
         {"TENSIONES MAXIMAS", "2 2400.0 2400.0 2000.0"},
         {"Faltan datos de TENSIONES MAXIMAS", "Introducidos: 1, necesarios: 2", tensiones}},
        {"3 conjunto fuera",
         {"TENSIONES MAXIMAS", "1 A 3 2400.0 2400.0 2000.0"},
         {"Número de TENSIONES MAXIMAS no válido", "Número actual: 3, número máximo: 2", tensiones}},
        {"4 tipos que faltan",
         {"TIPO ESTRUCTURAL", "1 5", "2 7", "4 1"},
         {"Faltan datos de TIPOS ESTRUCTURALES", "Introducidos:   3, necesarios:   4",
          "** ERROR ** En LTipoEstructural"}},
        {"5 tipo fuera de I_CARD",
         {"TIPO ESTRUCTURAL", "101 5"},
         {"Entrada de TIPOS ESTRUCTURALES no válida: 101", "** ERROR ** En LTipoEstructural"}},
        {"6 macroelementos que faltan",
         {"MACROELEMENTOS DE PANDEO", "1 2 5 6", "3 1 7"},
         {"Falta definir macroelementos", "Introducidos:   2, número máximo:   3", macro}},
        {"7 elemento fuera",
         {"MACROELEMENTOS DE PANDEO", "1 2 5 12"},
         {"Elemento no válido: 12 (1 a 9)", macro}},
        {"8 línea corta",
         {"MACROELEMENTOS DE PANDEO", "1 3 5 6"},
         {"Faltan elementos en la línea del macroelemento 1", macro}},
        {"9 planos que faltan",
         {"PLANOS Y COEFICIENTES DE PANDEO", "1 A 8 PPXY 0.7 PPXZ 1.0"},
         {"Faltan datos de planos de pandeo y coefs. beta", "Introducidos 8, necesarios 9", planos}},
        {"10 plano en minúsculas",
         {"PLANOS Y COEFICIENTES DE PANDEO", "1 ppxy 0.7 PPXZ 1"},
         {"Plano de pandeo 1: ppxy no válido", planos}},
        {"11 segundo plano",
         {"PLANOS Y COEFICIENTES DE PANDEO", "1 PPXY 0.7 PPXX 1"},
         {"Plano de pandeo 2: PPXX no válido", planos}},
        {"12 elemento de planos fuera",
         {"PLANOS Y COEFICIENTES DE PANDEO", "10 PPXY 0.7 PPXZ 1"},
         {"Número de elemento:  10,no válido (máximo:   9", planos}},
        {"13 esbelteces que faltan",
         {"ESBELTECES MAXIMAS", "1 A 8 250 180"},
         {"Faltan datos de ESBELTECES MAXIMAS", "Introducidos: 8, necesarios: 9",
          "** ERROR ** En LEsbeltecesMaximas"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        ejecuta_seccion(c.lineas);
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        prueba::en_orden(registros_->avs(), c.mensajes);
        EXPECT_EQ(enteros(model::kNmep), (std::vector<std::int32_t>{0}));
        EXPECT_FALSE(store::EXISTE_B(model::kLmep));
    }
}

// Slenderness lines covering element 3 twice and element 9 not at all: accepted (9 entries), element 9
// keeps its defaults; a planes line with beta written as an integer.
TEST_F(ECARDI, CuentaDeEsbeltecesYBetaEntera) {
    ejecuta({">CARACTERISTICAS DE DISEÑO", "ESBELTECES MAXIMAS", "1 A 8 250 180", "3 100 90",
             "PLANOS Y COEFICIENTES DE PANDEO", "1 A 9 PPXM 2 PPXN 1", ">FIN"});
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    const std::vector<float> esbm = reales(model::kEsbm);
    ASSERT_EQ(esbm.size(), 18u);
    EXPECT_EQ(esbm[2], 100.0f);
    EXPECT_EQ(esbm[11], 90.0f);
    EXPECT_EQ(esbm[8], 300.0f);
    EXPECT_EQ(esbm[17], 200.0f);
    const std::vector<std::int32_t> planos = enteros(model::kPlanosp);
    EXPECT_EQ(planos[0], 3);
    EXPECT_EQ(planos[9], 4);
    EXPECT_EQ(reales(model::kBeta)[0], 2.0f);
    EXPECT_EQ(prueba::dobles(model::kLmep), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));  // one each
}

// The bolt type of the bolted members (TIPTOR): ordinary bolts of 4t steel when the structural types
// come without a TORNILLOS line, the class and steel of that line before or after them (the steel's "t" in
// either case), and a class or steel outside the bolt table refused at its line.
TEST_F(ECARDI, TipoDeTornillo) {
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;
        const char* tipo;  // "": refused
    };
    const Caso casos[] = {
        {"sin línea", {"TIPO ESTRUCTURAL", "1 5"}, "ORD 4t"},
        {"tras los tipos", {"TIPO ESTRUCTURAL", "1 5", "TORNILLOS = CAL 5t"}, "CAL 5t"},
        {"antes de los tipos", {"TORNILLOS ORD 5T", "TIPO ESTRUCTURAL", "1 5"}, "ORD 5t"},
        {"acero que no existe", {"TORNILLOS = ORD 6t"}, ""},
        {"clase que no existe", {"TORNILLOS = ALT 4t"}, ""},
        {"sin acero", {"TORNILLOS ORD"}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        ejecuta_seccion(c.lineas);
        if (*c.tipo == '\0') {
            EXPECT_EQ(store::estado_general.IESTADO, 1);
            EXPECT_TRUE(prueba::muestra_linea(
                registros_->avs(), "** ERROR ** Tipo de tornillo no válido (TORNILLOS = ORD o CAL, 4t o 5t)"))
                << ::testing::PrintToString(registros_->avs());
            continue;
        }
        EXPECT_EQ(store::estado_general.IESTADO, 0);
        const store::PrefijoPrestado compartido("####", "####");
        store::Texto<8> tipo;
        ASSERT_EQ(store::LECMDA(model::kTiptor, tipo.datos()), 0);
        EXPECT_EQ(tipo.recortado(), c.tipo);
    }
}

// A file that ends inside a sub-block: the sub-block fails.
TEST_F(ECARDI, FinDeArchivoEnUnSubbloque) {
    ejecuta({">CARACTERISTICAS DE DISEÑO", "ESBELTECES MAXIMAS", "1 A 9 250 180"});
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::muestra_linea(registros_->avs(), "** ERROR ** En LEsbeltecesMaximas"));
}

class MacroElementos : public ECARDI {};

// The lengths are recomputed from zero when the element lengths change.
TEST_F(MacroElementos, SegundaLlamadaRecalcula) {
    ejecuta({">CARACTERISTICAS DE DISEÑO", "MACROELEMENTOS DE PANDEO", "1 3 1 2 3", ">FIN"});
    EXPECT_EQ(prueba::dobles(model::kLmep), (std::vector<double>{6, 4, 5, 6, 7, 8, 9, 0, 0}));
    {
        const store::PrefijoPrestado compartido("####", "####");
        const auto longitudes = store::vista<double>(model::kLong);
        std::fill(longitudes.begin(), longitudes.end(), 0.5);
        model::mLongsMacroElementosPandeo();
        EXPECT_EQ(prueba::dobles(model::kLmep),
                  (std::vector<double>{1.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0, 0}));
    }
}

// Without IMEP (a model without bars): the irrecoverable-error report.
TEST(mLongsMacroElementosPandeo, SinMacroElementos) {
    prueba::reinicia_todo();
    const prueba::Registros registros;
    ASSERT_EQ(store::PONPREF("####", "####"), 0);
    ASSERT_EQ(store::crea<std::int32_t>(model::kNmep, 1), 0);
    model::mLongsMacroElementosPandeo();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_FALSE(store::EXISTE_B(model::kLmep));
    EXPECT_TRUE(std::ranges::any_of(registros.err(), [](const std::string& r) {
        return r.find("mLongsMacroElementosPandeo") != std::string::npos;
    }));
}

}  // namespace
