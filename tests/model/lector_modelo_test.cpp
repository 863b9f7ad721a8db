// tests/model/lector_modelo_test.cpp: the model data reader: the header rule and the section search, the
// analysis-type block (MLTIPO), and MLDATOS on fixture models: arrays and counts read, the order of the
// calls into later subsystems, the messages of missing sections and every failure road.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/model.h"
#include "tests/model/modelo_prueba.h"

namespace {

using model::estado_modelo;
using model::ReglaCabecera;

constexpr std::string_view kErrorLectura = "** ERROR ** En la lectura de datos de análisis";

std::vector<std::int32_t> enteros(std::string_view nombre) {
    const auto v = store::vista<std::int32_t>(nombre);
    return {v.begin(), v.end()};
}

std::vector<double> dobles(std::string_view nombre) {
    const auto v = store::vista<double>(nombre);
    return {v.begin(), v.end()};
}

// ---------------------------------------------------------------------------------------------------
// The header rule

TEST(es_cabecera, PalabraEnteraYNuncaLaSeccionDeDiseno) {
    struct Caso {
        const char* id;
        const char* linea;
        const char* cabecera;
        ReglaCabecera regla;
        bool esperado;
    };
    const Caso casos[] = {
        {"1.1", ">COORDENADAS", ">COORDENADAS", ReglaCabecera::al_inicio, true},
        {"1.2", "   >COORDENADAS   ! nudos del portico", ">COORDENADAS", ReglaCabecera::al_inicio, true},
        {"1.3", ">COORDENADAS DE DISEÑO", ">COORDENADAS", ReglaCabecera::al_inicio, false},
        {"1.4", ">COORDENADAS DE DISEÑO", ">COORDENADAS", ReglaCabecera::sola, false},
        {"1.5", ">COORDENADASX", ">COORDENADAS", ReglaCabecera::al_inicio, false},
        {"1.6", "X >COORDENADAS", ">COORDENADAS", ReglaCabecera::al_inicio, false},
        {"1.7", "! >COORDENADAS", ">COORDENADAS", ReglaCabecera::al_inicio, false},
        {"1.8", ">coordenadas", ">COORDENADAS", ReglaCabecera::al_inicio, false},
        {"1.9", ">COORDENADAS 3D", ">COORDENADAS", ReglaCabecera::al_inicio, true},
        {"2.1", ">MATERIALES DE DISEÑO", ">MATERIALES", ReglaCabecera::al_inicio, false},
        {"2.2", ">PROPIEDADES DE DISEÑO", ">PROPIEDADES", ReglaCabecera::al_inicio, false},
        {"2.3", ">CARACTERISTICAS DE DISEÑO", ">CARGAS", ReglaCabecera::al_inicio, false},
        {"2.4", ">PROPIEDADES, DE, DISEÑO", ">PROPIEDADES", ReglaCabecera::al_inicio, false},
        {"3.1", ">RESTRICCIONES", ">RESTRICCIONES", ReglaCabecera::sola, true},
        {"3.2", "\t>RESTRICCIONES ,", ">RESTRICCIONES", ReglaCabecera::sola, true},
        {"3.3", ">RESTRICCIONES DE TENSION", ">RESTRICCIONES", ReglaCabecera::sola, false},
        {"3.4", ">RESTRICCIONES ! de los apoyos", ">RESTRICCIONES", ReglaCabecera::sola, true},
        {"4.1", "*PARAMETROS DE ANALISIS", "*PARAMETROS DE ANALISIS", ReglaCabecera::al_inicio, true},
        {"4.2", "*PARAMETROS   DE  ANALISIS", "*PARAMETROS DE ANALISIS", ReglaCabecera::al_inicio, true},
        {"4.3", "*PARAMETROS DE", "*PARAMETROS DE ANALISIS", ReglaCabecera::al_inicio, false},
        {"4.4", ">ESCRITURA RESULTADOS", ">ESCRITURA DATOS", ReglaCabecera::al_inicio, false},
        {"4.5", ">ESCRITURA DATOS", ">ESCRITURA DATOS", ReglaCabecera::al_inicio, true},
        {"5.1", "", ">COORDENADAS", ReglaCabecera::al_inicio, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(model::es_cabecera(c.linea, c.cabecera, c.regla), c.esperado);
    }
}

// ---------------------------------------------------------------------------------------------------
// The section search

class LocalizaSeccion : public prueba::PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prueba::reinicia_todo();
    }
    // The first field of the next data line.
    std::string siguiente_campo() {
        EXPECT_EQ(input::LEELIN(), 0);
        return std::string(input::lector_lineas.TXT80CAM(1).recortado());
    }
};

// The search runs from the file's position to its end and once more from the top, passes over the
// design-mode header and leaves the file after the header it finds.
TEST_F(LocalizaSeccion, DaLaVueltaYSaltaLaCabeceraDeDiseno) {
    prueba::abre_lineas(
        carpeta_, {">COORDENADAS DE DISEÑO", "11 0 0", ">COORDENADAS", "21 0 0", ">MATERIALES", "31 1 1"});
    for (const char* campo :
         {">COORDENADAS", "11", ">COORDENADAS", "21"})  // the file goes on past the header
        EXPECT_EQ(siguiente_campo(), campo);
    std::int32_t encontrado = -1;
    ASSERT_EQ(model::localiza_seccion(">COORDENADAS", ReglaCabecera::al_inicio, true, encontrado), 0);
    EXPECT_EQ(encontrado, 0);
    EXPECT_EQ(siguiente_campo(), "21");
    ASSERT_EQ(model::localiza_seccion(">MATERIALES", ReglaCabecera::al_inicio, true, encontrado), 0);
    EXPECT_EQ(encontrado, 0);
    EXPECT_EQ(siguiente_campo(), "31");
}

// The current line is taken as the header without a search; once a search has gone past it, never.
TEST_F(LocalizaSeccion, AtajoEnLaLineaActual) {
    prueba::abre_lineas(carpeta_,
                        {">RESTRICCIONES", "1 DX", ">MATERIALES", "1 2 3", ">RESTRICCIONES", "2 DY"});
    EXPECT_EQ(siguiente_campo(), ">RESTRICCIONES");
    std::int32_t encontrado = -1;
    ASSERT_EQ(model::localiza_seccion(">RESTRICCIONES", ReglaCabecera::sola, true, encontrado), 0);
    EXPECT_EQ(encontrado, 0);
    EXPECT_EQ(siguiente_campo(), "1");  // no search: the line after the first header
    EXPECT_EQ(siguiente_campo(), ">MATERIALES");
    EXPECT_TRUE(model::es_cabecera_actual(">MATERIALES", ReglaCabecera::al_inicio));
    ASSERT_EQ(model::localiza_seccion(">ELEMENTOS", ReglaCabecera::al_inicio, true, encontrado), 0);
    EXPECT_EQ(encontrado, 1);
    EXPECT_FALSE(model::es_cabecera_actual(">MATERIALES", ReglaCabecera::al_inicio));
    ASSERT_EQ(model::localiza_seccion(">RESTRICCIONES", ReglaCabecera::sola, false, encontrado), 0);
    EXPECT_EQ(encontrado, 0);
    EXPECT_EQ(siguiente_campo(), "1");  // the search found the first header from the top
}

// A header that is not there: not found, and with the warnings switch on, a warning in the errors file.
TEST_F(LocalizaSeccion, NoEncontradaConAviso) {
    const prueba::Registros registros;
    prueba::abre_lineas(carpeta_, {">COORDENADAS DE DISEÑO", "1 0 0"});
    store::control_ejecucion.VA = 1;
    std::int32_t encontrado = -1;
    ASSERT_EQ(model::localiza_seccion(">COORDENADAS", ReglaCabecera::al_inicio, true, encontrado), 0);
    EXPECT_EQ(encontrado, 1);
    const auto err = prueba::lineas_mostradas(registros.err());
    ASSERT_GE(err.size(), 2u);
    EXPECT_EQ(err[0], " * ATENCION * Texto >COORDENADAS no encontrado en el archivo:");
    EXPECT_NE(err[1].find("modelo.ptk"), std::string::npos);
}

TEST_F(LocalizaSeccion, FalloDeLecturaEsUnError) {
    const prueba::Registros registros;
    prueba::abre_lineas(carpeta_, {">COORDENADAS", "1 0 0"});
    fileio::provoca_fallo(fileio::Fallo::lectura);
    std::int32_t encontrado = -1;
    EXPECT_EQ(model::localiza_seccion(">COORDENADAS", ReglaCabecera::al_inicio, false, encontrado), 1);
    EXPECT_TRUE(prueba::muestra_linea(registros.err(), "** ERROR ** En unidades lógicas (1590)"));
}

// ---------------------------------------------------------------------------------------------------
// MLTIPO

class Mltipo : public prueba::PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prueba::reinicia_todo();
    }
};

TEST_F(Mltipo, BloquesDeTipoDeAnalisis) {
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;
        int iestado;
        const char* tipan;
        const char* metan;
        int ninc;
        const char* mensaje;          // the refusal shown before "** ERROR ** En MLTIPO" ("" none)
        const char* linea = nullptr;  // the line shown between them (a value refused at its line)
    };
    const Caso casos[] = {
        {"1.1", {">COORDENADAS", "1 0 0 0"}, 0, "LINE", "INCR", 1, ""},
        {"1.2",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = LINE", "METAN = XYZW"},
         0,
         "LINE",
         "XYZW",
         1,
         ""},
        {"1.3",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = NOLI  METAN = INC2", "NINC = 1000"},
         0,
         "NOLI",
         "INC2",
         1000,
         ""},
        {"1.4",
         {"*PARAMETROS DE ANALISIS", "! sin bloque de tipo", ">COORDENADAS"},
         0,
         "LINE",
         "INCR",
         1,
         ""},
        {"1.5", {">TIPO DE ANALISIS", "TIPAN = NOLI"}, 0, "LINE", "INCR", 1, ""},
        {"2.1",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = ABCD"},
         1,
         "ABCD",
         "INCR",
         1,
         "** ERROR ** TIPAN = 'ABCD' no válido (válido: LINE, NOLI)",
         "Línea: TIPAN = ABCD"},
        {"2.2",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = NOLI", "METAN = INCX", ">COORDENADAS"},
         1,
         "NOLI",
         "INCX",
         1,
         "** ERROR ** METAN = 'INCX' no válido (válido: INCR, INC1, INC2)",
         "Línea: METAN = INCX"},
        {"2.7 GD",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = NOLI", "GD = XX"},
         1,
         "NOLI",
         "INCR",
         1,
         "** ERROR ** GD = 'XX' no válido (válido: SI, NO)",
         "Línea: GD = XX"},
        {"2.8 GFA",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = NOLI  GD = SI", "GFA = XX"},
         1,
         "NOLI",
         "INCR",
         1,
         "** ERROR ** GFA = 'XX' no válido (válido: NO, FEST, MRG)",
         "Línea: GFA = XX"},
        {"2.9 GFA under LINE",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = LINE", "GFA = FES"},
         1,
         "LINE",
         "INCR",
         1,
         "** ERROR ** GFA = 'FES' no válido (válido: NO, FEST, MRG)",
         "Línea: GFA = FES"},
        {"2.3",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = LINE", "NINC = -1"},
         1,
         "LINE",
         "INCR",
         1,
         "** ERROR ** NINC = -1 no válido (válido: [1, 1000])",
         "Línea: NINC = -1"},
        {"2.4",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = NOLI  METAN = INC2", "NINC = 0"},
         1,
         "NOLI",
         "INC2",
         1,
         "** ERROR ** NINC = 0 no válido (válido: [1, 1000])",
         "Línea: NINC = 0"},
        {"2.5",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = NOLI", "NINC = 2147483647"},
         1,
         "NOLI",
         "INCR",
         1,
         "** ERROR ** NINC = 2147483647 no válido (válido: [1, 1000])",
         "Línea: NINC = 2147483647"},
        {"2.6",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = NOLI", "NINC = 10.0"},
         1,
         "NOLI",
         "INCR",
         1,
         "** ERROR ** NINC = '10.0' no válido (válido: entero, [1, 1000])",
         "Línea: NINC = 10.0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prueba::reinicia_todo();
        const prueba::Registros registros;
        prueba::abre_lineas(carpeta_, c.lineas);
        model::MLTIPO();
        EXPECT_EQ(store::estado_general.IESTADO, c.iestado);
        EXPECT_EQ(store::params_analisis.TIPAN.recortado(), c.tipan);
        EXPECT_EQ(store::params_analisis.METAN.recortado(), c.metan);
        EXPECT_EQ(store::params_analisis.NINC, c.ninc);
        EXPECT_FALSE(store::EXISTE_B(input::kBloque));
        const auto avs = prueba::lineas_mostradas(registros.avs());
        if (c.iestado == 0) {
            EXPECT_FALSE(prueba::muestra_linea(registros.avs(), "** ERROR ** En MLTIPO"));
        } else {
            const int refusal = prueba::posicion_linea(registros.avs(), c.mensaje);
            ASSERT_GE(refusal, 0);
            const int siguiente = c.linea == nullptr ? refusal + 1 : refusal + 2;
            if (c.linea != nullptr) {
                EXPECT_EQ(prueba::posicion_linea(registros.avs(), c.linea), refusal + 1);
            }
            EXPECT_EQ(prueba::posicion_linea(registros.avs(), "** ERROR ** En MLTIPO"), siguiente);
        }
    }
}

// Every item of the block, several to a line, in any order; items the block does not give keep the
// values they had.
TEST_F(Mltipo, TodosLosElementosDelBloque) {
    store::params_analisis.GFA = "FEST";
    prueba::abre_lineas(carpeta_,
                        {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "FACM = 2.5, TOLC = 0.0625 NEC = 3",
                         "GD = SI TIPAN = NOLI", "METAN = INC1", "NINC = 20", ">COORDENADAS", "1 0 0 0"});
    model::MLTIPO();
    const store::ParamsAnalisis& p = store::params_analisis;
    EXPECT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(p.TIPAN.recortado(), "NOLI");
    EXPECT_EQ(p.METAN.recortado(), "INC1");
    EXPECT_EQ(p.GD.recortado(), "SI");
    EXPECT_EQ(p.GFA.recortado(), "FEST");
    EXPECT_EQ(p.NINC, 20);
    EXPECT_EQ(p.NEC, 3);
    EXPECT_EQ(p.TOLC, 0.0625);
    EXPECT_EQ(p.FACM, 2.5);
}

// ---------------------------------------------------------------------------------------------------
// MLDATOS

class Mldatos : public prueba::PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prueba::reinicia_todo();
        ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);  // the caller's prefix
        store::ConfBarraEstado(1);
        auto apunta = [this](std::string nombre) { return [this, nombre] { llamadas_.push_back(nombre); }; };
        model::ganchos_modelo.RenumerarNudos = [this](int n) {
            llamadas_.push_back("RenumerarNudos " + std::to_string(n));
        };
        model::ganchos_modelo.MLONG = apunta("MLONG");
        model::ganchos_modelo.MCID_KVPK = apunta("MCID_KVPK");
        model::ganchos_modelo.levanta_modelo_nuevo = apunta("modelo nuevo");
        model::ganchos_modelo.PreprocesoModelo = apunta("PreprocesoModelo");
        model::ganchos_modelo.activa_listado_datos = apunta("listado de datos");
        model::ganchos_modelo.activa_listado_resultados = apunta("listado de resultados");
    }
    // Reads the model under the engine's prefix and comes back to the caller's.
    void lee(int renumeracion = 0) {
        store::estado_general.IESTADO = 0;
        model::MLDATOS(renumeracion);
        EXPECT_EQ(prueba::prefijo_actual(), "Pontrek ");
        ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    }
    std::vector<std::string> llamadas_;
};

// The frame of a plane portal, labels 1..4: coordinates by label, every node restrained out of plane, the
// two supports also in DX, DY, GZ.
void comprueba_marco() {
    const model::EstadoModelo& m = estado_modelo;
    EXPECT_EQ(m.NU, 4);
    EXPECT_EQ(m.NUMAX, 4);
    EXPECT_EQ(m.NNR, 4);
    EXPECT_EQ(enteros(model::kNudi), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(dobles(model::kCoor), (std::vector<double>{0, 0, 6, 6, 0, 4, 4, 0, 0, 0, 0, 0}));
    EXPECT_EQ(enteros(model::kNudr), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(enteros(model::kIgdr), (std::vector<std::int32_t>{1, 1, 1, 1, 1, 1,  //
                                                                0, 0, 1, 1, 1, 0,  //
                                                                0, 0, 1, 1, 1, 0,  //
                                                                1, 1, 1, 1, 1, 1}));
}

// The model of Appendix-style portal: what the sections built so far read from it; the material and
// the property set given by numbers, stored as written.
TEST_F(Mldatos, PorticoCoordenadasYRestricciones) {
    prueba::abre_como_modelo(prueba::fixture_modelo("portico.ptk"));
    lee();
    comprueba_marco();
    EXPECT_EQ(store::params_analisis.TIPAN.recortado(), "LINE");
    EXPECT_EQ(estado_modelo.NPM, 1);
    EXPECT_EQ(estado_modelo.NPG, 1);
    EXPECT_EQ(dobles(model::kProm),
              (std::vector<double>{2.1e8, 8.1e7, 0.3, 78.5, 1.2e-5, 2.75e5, 2.75e5, 2.75e5}));
    const std::vector<double> proe = dobles(model::kProe);
    ASSERT_EQ(proe.size(), 22u);
    EXPECT_EQ(proe[0], 28.5e-4);
    EXPECT_EQ(proe[4], 1943e-8);
    EXPECT_EQ(proe[13], 0.2);
}

// The portal with its materials and profiles from the catalogues (unit system mkN): the shared arrays are
// found under the caller's prefix, EPRE under the engine's; a profile turned by 90 degrees. (The read
// stops later, at the element groups, until they are read.)
TEST_F(Mldatos, PorticoConCatalogos) {
    const std::string secciones = prueba::fixture_modelo("secciones");
    prueba::abre_como_modelo(secciones + "/portico_catalogo.ptk");
    store::ficheros.DIRPERF = secciones + "/Perfiles/";
    store::ficheros.DIRMAT = secciones + "/Materiales/";
    store::control_problema.SISUNI = "mkN";
    const prueba::Registros registros;
    lee();
    for (const std::string_view e :
         {"** ERROR ** En lectura de materiales", "** ERROR ** En lectura de Propiedades Geométricas"})
        EXPECT_FALSE(prueba::muestra_linea(registros.avs(), e)) << e;
    ASSERT_EQ(estado_modelo.NPM, 2);
    ASSERT_EQ(estado_modelo.NPG, 3);
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    const std::vector<double> prom = dobles(model::kProm);
    ASSERT_EQ(prom.size(), 16u);
    EXPECT_DOUBLE_EQ(prom[0], 2.1e8);    // E of material 1, 21000 kN/cm2
    EXPECT_DOUBLE_EQ(prom[10], 2.75e5);  // SigE of material 1, 2.75E8 N/m2
    EXPECT_DOUBLE_EQ(prom[11], 2.35e5);  // SigE of material 2
    const std::vector<double> proe = dobles(model::kProe);
    ASSERT_EQ(proe.size(), 66u);
    EXPECT_DOUBLE_EQ(proe[0], 2.85e-3);      // A of set 1, 28.5 cm2
    EXPECT_DOUBLE_EQ(proe[4 * 3], 1.42e-6);  // Iy of set 1: Iz of IPE 200, turned
    EXPECT_DOUBLE_EQ(proe[21 * 3], 90.0);    // Beta of set 1
    EXPECT_DOUBLE_EQ(proe[1], 3.34e-3);      // A of set 2, IPE 220
    EXPECT_DOUBLE_EQ(proe[2], 0.01);         // A of set 3
    EXPECT_FALSE(store::EXISTE_B(model::kEpre));
    ASSERT_EQ(store::PONPREF("Korv", "90  "), 0);
    const auto epre = store::vista<store::Texto<8>>(model::kEpre);
    ASSERT_EQ(epre.size(), 6u);
    EXPECT_EQ(epre[1].recortado(), "IPE");
    EXPECT_EQ(epre[4].recortado(), "IPE220");
    EXPECT_EQ(epre[5].recortado(), "Placa");
}

// A model of nodes and restraints only: read, then the node classification fails (no elements); every
// missing section reported, then the existence checks; the later subsystems called in order; the
// renumbering with the reader's argument.
TEST_F(Mldatos, ModeloDeNudosLeidoSinError) {
    const prueba::Registros registros;
    prueba::abre_como_modelo(prueba::fixture_modelo("marco_nudos.ptk"));
    lee(7);
    EXPECT_EQ(store::estado_general.IESTADO, 1);  // no elements: the node classification fails
    comprueba_marco();
    const store::ParamsAnalisis& p = store::params_analisis;
    EXPECT_EQ(p.TIPAN.recortado(), "NOLI");
    EXPECT_EQ(p.METAN.recortado(), "INC1");
    EXPECT_EQ(p.NINC, 4);
    EXPECT_EQ(p.FACM, 2.5);
    EXPECT_EQ(estado_modelo.HAYELEM, 1);
    EXPECT_EQ(estado_modelo.NIM, 0);  // no materials section was found
    EXPECT_EQ(llamadas_, (std::vector<std::string>{"RenumerarNudos 7", "MCID_KVPK", "modelo nuevo",
                                                   "PreprocesoModelo", "listado de resultados"}));
    const std::vector<std::string> avs = registros.avs();
    const std::string_view esperados[] = {"No se ha encontrado la instrucción >MATERIALES",
                                          "No se ha encontrado la instrucción >PROPIEDADES",
                                          "No se ha encontrado la instrucción >ELEMENTOS",
                                          "No se han definido Elementos",
                                          "No se han definido Propiedades Geométricas de Elementos",
                                          "No se han definido Materiales",
                                          "No se han definido Estados de Carga Simples"};
    int anterior = -1;
    for (const std::string_view e : esperados) {
        SCOPED_TRACE(e);
        const int i = prueba::posicion_linea(avs, e);
        EXPECT_GT(i, anterior);
        anterior = i;
    }
    for (const std::string_view nunca :
         {std::string_view("No se han definido Puntos Nodales"),
          std::string_view("No se han definido restricciones de gdl de Puntos Nodales"), kErrorLectura})
        EXPECT_FALSE(prueba::muestra_linea(avs, nunca)) << nunca;
    EXPECT_EQ(store::recorta(kit::sin_pantalla::texto_panel(model::kPanelEstado)),
              "Fin de la entrada de datos");
}

// The same model with its sections in another order and design-mode sections named like the analysis
// ones: the same arrays, counts and analysis parameters.
TEST_F(Mldatos, SeccionesEnOtroOrdenYCabecerasDeDiseno) {
    const prueba::Registros registros;
    prueba::abre_como_modelo(prueba::fixture_modelo("marco_desordenado.ptk"));
    lee();
    EXPECT_EQ(store::estado_general.IESTADO, 1);  // no elements: the node classification fails
    comprueba_marco();
    EXPECT_EQ(store::params_analisis.METAN.recortado(), "INC1");
    EXPECT_EQ(store::params_analisis.FACM, 2.5);
    EXPECT_TRUE(prueba::muestra_linea(registros.avs(), "No se ha encontrado la instrucción >MATERIALES"));
    EXPECT_EQ(llamadas_, (std::vector<std::string>{"RenumerarNudos 0", "MCID_KVPK", "modelo nuevo",
                                                   "PreprocesoModelo", "listado de resultados"}));
}

// Without a restraints section: reported where it is searched and again by the checks; read all the same.
TEST_F(Mldatos, SinRestricciones) {
    const prueba::Registros registros;
    prueba::abre_lineas(carpeta_, {">COORDENADAS", "1 0 0 0", "2 1 0 0", ">ESCRITURA DATOS"});
    lee();
    EXPECT_EQ(store::estado_general.IESTADO, 1);  // no elements: the node classification fails
    EXPECT_EQ(estado_modelo.NU, 2);
    EXPECT_EQ(estado_modelo.NNR, 0);
    EXPECT_FALSE(store::EXISTE_B(model::kNudr));
    const std::vector<std::string> avs = registros.avs();
    const int buscada = prueba::posicion_linea(avs, "No se ha encontrado la instrucción >RESTRICCIONES");
    ASSERT_GE(buscada, 0);
    EXPECT_GT(prueba::posicion_linea(avs, "No se han definido restricciones de gdl de Puntos Nodales"),
              buscada);
    EXPECT_EQ(llamadas_, (std::vector<std::string>{"MCID_KVPK", "modelo nuevo", "PreprocesoModelo",
                                                   "listado de datos"}));
}

// A materials section without lines is no error (NIM 8, NPM 0, no arrays); a design-mode header where
// the previous section ended is not the analysis section, and its lines are not read.
TEST_F(Mldatos, SeccionDeMaterialesVaciaYCabeceraDeDisenoActual) {
    struct Caso {
        const char* id;
        std::vector<std::string> seccion;
        int nim;
        bool no_localizada;
    };
    const Caso casos[] = {{"1 vacía", {">MATERIALES"}, 8, false},
                          {"2 de diseño", {">MATERIALES DE DISEÑO", "1 2 3"}, 0, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        const prueba::Registros registros;
        std::vector<std::string> lineas = {">COORDENADAS", "1 0 0 0"};
        lineas.insert(lineas.end(), c.seccion.begin(), c.seccion.end());
        lineas.emplace_back(">ESCRITURA DATOS");
        prueba::abre_lineas(carpeta_, lineas);
        lee();
        EXPECT_EQ(store::estado_general.IESTADO, 1);  // no elements: the node classification fails
        EXPECT_EQ(estado_modelo.NIM, c.nim);
        EXPECT_EQ(estado_modelo.NPM, 0);
        EXPECT_FALSE(store::EXISTE_B(model::kProm));
        const std::vector<std::string> avs = registros.avs();
        EXPECT_EQ(prueba::muestra_linea(avs, "No se ha encontrado la instrucción >MATERIALES"),
                  c.no_localizada);
        EXPECT_FALSE(prueba::muestra_linea(avs, "** ERROR ** En lectura de materiales"));
        EXPECT_TRUE(prueba::muestra_linea(avs, "No se han definido Materiales"));
    }
}

// Each failure stops the read with the section's messages and the reader's, IESTADO 1 and the caller's
// prefix current; nothing after the failing step runs.
TEST_F(Mldatos, CaminosDeFallo) {
    struct Caso {
        const char* id;
        std::vector<std::string> lineas;
        std::vector<std::string> mensajes;  // shown in this order, the reader's message last
        const char* falla_en;  // the hook that fails, or "lectura" for the next file read ("" none)
    };
    const std::string lectura(kErrorLectura);
    const Caso casos[] = {
        {"1 tipo de análisis",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = ESTA", ">COORDENADAS", "1 0 0 0"},
         {"** ERROR ** TIPAN = 'ESTA' no válido (válido: LINE, NOLI)", "Línea: TIPAN = ESTA",
          "** ERROR ** En MLTIPO", lectura},
         ""},
        {"2 fin de archivo en restricciones",
         {">COORDENADAS", "1 0 0 0", ">RESTRICCIONES", "1 DX DY DZ"},
         {"** ERROR ** En LREST", "** ERROR ** En lectura de restricciones de Puntos Nodales", lectura},
         ""},
        {"3 propiedades sin conjuntos",
         {">COORDENADAS", "1 0 0 0", ">PROPIEDADES", ">ELEMENTOS", ">CARGAS"},
         {"   No se han definido Propiedades Geométricas de elementos",
          "** ERROR ** En lectura de Propiedades Geométricas", lectura},
         ""},
        {"3b material negativo",
         {">COORDENADAS", "1 0 0 0", ">MATERIALES", "1 -1 0 0", ">PROPIEDADES", "1 1", ">ELEMENTOS"},
         {"El módulo de elasticidad longitudinal debe ser >= 0.0",
          "** ERROR ** En lectura de Propiedades de Materiales", "** ERROR ** En lectura de materiales",
          lectura},
         ""},
        {"3c propiedad negativa",
         {">COORDENADAS", "1 0 0 0", ">MATERIALES", "1 1 0 0", ">PROPIEDADES", "1 -1", ">ELEMENTOS"},
         {"El area de la seccion recta (o el espesor) debe ser positiva",
          "** ERROR ** En lectura de Propiedades de Elementos",
          "** ERROR ** En lectura de Propiedades Geométricas", lectura},
         ""},
        {"4 elementos sin grupos",
         {">COORDENADAS", "1 0 0 0", ">ELEMENTOS", ">CARGAS"},
         {"   No se han definido elementos", "** ERROR ** En lectura de elementos", lectura},
         ""},
        {"5 renumeración", {">COORDENADAS", "1 0 0 0", ">RENUMERACION"}, {lectura}, "RenumerarNudos"},
        {"6 conversión", {">COORDENADAS", "1 0 0 0", ">ESCRITURA DATOS"}, {lectura}, "MCID_KVPK"},
        {"7 lectura del archivo",
         {"*PARAMETROS DE ANALISIS", ">TIPO DE ANALISIS", "TIPAN = LINE", ">COORDENADAS", "1 0 0 0"},
         {"** ERROR ** En MLTIPO", lectura},
         "lectura"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        llamadas_.clear();
        if (std::string_view(c.falla_en) == "RenumerarNudos")
            model::ganchos_modelo.RenumerarNudos = [](int) { store::estado_general.IESTADO = 1; };
        if (std::string_view(c.falla_en) == "MCID_KVPK")
            model::ganchos_modelo.MCID_KVPK = [] { store::estado_general.IESTADO = 1; };
        const prueba::Registros registros;
        prueba::abre_lineas(carpeta_, c.lineas);
        if (std::string_view(c.falla_en) == "lectura") fileio::provoca_fallo(fileio::Fallo::lectura);
        lee();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        EXPECT_TRUE(llamadas_.empty() || llamadas_.back() != "PreprocesoModelo");
        const std::vector<std::string> avs = registros.avs();
        int anterior = -1;
        for (const std::string& m : c.mensajes) {
            SCOPED_TRACE(m);
            const int i = prueba::posicion_linea(avs, m);
            EXPECT_GT(i, anterior);
            anterior = i;
        }
        EXPECT_EQ(prueba::posicion_linea(avs, lectura), anterior);                  // shown once, last
        EXPECT_FALSE(prueba::muestra_linea(avs, "No se han definido Materiales"));  // no existence checks
        EXPECT_NE(store::recorta(kit::sin_pantalla::texto_panel(model::kPanelEstado)),
                  "Fin de la entrada de datos");
    }
}

}  // namespace
