// tests/analysis/matrices_elementos_test.cpp: the element-matrix stage (mrELEMS): the missing-data and group-
// count reports, the choice between the store and the IERI file, the record layout read back from the
// file's bytes (one record per block, NBLOX columns each, zeros after the K-th), the group loop's failure
// rules, the missing accumulated forces of the geometric stiffness, a failed write, and the packed index.
#include "analysis/matrices_elementos.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/analysis/matrices_prueba.h"

namespace {

using prueba::EntornoMatrices;
using prueba::GrupoMotor;
using prueba::NudoMotor;

const std::vector<NudoMotor> kNudos = {
    {1, 0.0, 0.0, 0.0}, {2, 3.0, 4.0, 0.0}, {3, 3.0, 0.0, 0.0}, {4, 0.0, 4.0, 0.0}, {5, 0.0, 0.0, 0.0}};
const std::vector<prueba::Material> kMateriales = {{200.0, 80.0, 0.25}};
const std::vector<prueba::Propiedad> kPropiedades = {{0.5, 0.0, 0.0, 0.01, 0.02, 0.03}};

// Pin-jointed bars 1-2, 1-3, 2-3, 3-4, 1-4 (in this order, as many as asked).
GrupoMotor barras_articuladas(int n) {
    const std::vector<std::vector<std::int32_t>> filas = {
        {1, 2, 1, 1}, {1, 3, 1, 1}, {2, 3, 1, 1}, {3, 4, 1, 1}, {1, 4, 1, 1}};
    return {1, 2, {filas.begin(), filas.begin() + n}};
}
// One rigid-jointed bar 1-3 along X with the reference point (0, 1, 0); or 1-5, whose nodes coincide.
GrupoMotor barra_rigida(bool coincidentes = false) {
    return {2, 2, {{1, coincidentes ? 5 : 3, 1, 1}}, {{0.0, 1.0, 0.0}}, {{0, 0}}};
}

std::string panel() {
    return std::string(store::recorta(kit::sin_pantalla::texto_panel(analysis::kPanelMotor)));
}

TEST(posicion_empaquetada, FilasDelTrianguloSuperior) {
    struct Caso {
        int i, j, m, posicion;
    };
    const Caso casos[] = {{1, 1, 3, 1},  {1, 3, 3, 3},   {2, 2, 3, 4},    {3, 2, 3, 5},
                          {3, 3, 3, 6},  {1, 4, 6, 4},   {4, 4, 6, 16},   {6, 6, 6, 21},
                          {2, 1, 12, 2}, {2, 2, 12, 13}, {12, 12, 12, 78}};
    for (const Caso& c : casos)
        EXPECT_EQ(analysis::posicion_empaquetada(c.i, c.j, c.m), c.posicion) << c.i << c.j;
}

// The first missing array of the six is reported; nothing is computed and the status bar shows Error (1).
TEST(mrELEMS, FaltanDatos) {
    struct Caso {
        const char* nombre;
        bool compartido;
        const char* que;
    };
    const Caso casos[] = {
        {"NECU", false, "numeros de ecuaciones    "}, {"NUDI", false, "numeracion de nudos      "},
        {"COOR", false, "coordenadas              "}, {"PROM", true, "propiedades de materiales"},
        {"PROE", true, "propiedades de elementos "},  {"IGRU", false, "grupos de elementos      "}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntornoMatrices x;
        x.modelo(kNudos, {barras_articuladas(1)}, kMateriales, kPropiedades, 4);
        if (c.compartido) prueba::prefijo_compartido();
        ASSERT_EQ(store::BORRA(c.nombre), 0);
        prueba::prefijo_motor();
        EXPECT_EQ(analysis::mrELEMS(), 1);
        EXPECT_EQ(x.registros.err(),
                  (std::vector<std::string>{"** ERROR ** En datos para analisis",
                                            std::string("   Falta informacion de ") + c.que}));
        EXPECT_EQ(panel(), "Error (1) en cálculo matrices rigidez elementos");
        EXPECT_FALSE(store::EXISTE_B(analysis::kMl));
    }
}

// Group counts are checked across all groups before any matrix is made.
TEST(mrELEMS, CuentasDeLosGrupos) {
    struct Caso {
        const char* id;
        int grupo, palabra, valor;  // IGRU(palabra, grupo) := valor after the model is made
        int NE;                     // NE after the model is made (0: as made)
        std::vector<std::string> lineas;
    };
    const Caso casos[] = {
        {"negative count",
         1,
         2,
         -1,
         0,
         {"    Hay un numero elemento  fuera de rango (         -1)", "    para el grupo          1"}},
        {"more elements than NE",
         2,
         2,
         3,
         0,
         {"    Hay un numero elemento  fuera de rango (          3)", "    para el grupo          2"}},
        {"fewer elements than NE",
         1,
         2,
         1,
         0,
         {"    Los grupos suman          2 elementos", "    y el modelo tiene          3"}},
        {"NE larger", 1, 2, 2, 4, {"    Los grupos suman          3 elementos"}},
        {"bar of 3 nodes",
         1,
         4,
         3,
         0,
         {"    Hay un tipo de elementos con numero de nudos fuera de rango (          3)"}},
        {"plane group of 2 nodes",
         2,
         1,
         3,
         0,
         {"    Hay un tipo de elementos con numero de nudos fuera de rango (          2)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoMatrices x;
        x.modelo(kNudos, {barras_articuladas(2), barra_rigida()}, kMateriales, kPropiedades, 4);
        store::vista<std::int32_t>(
            model::kIgru)[static_cast<std::size_t>(4 * (c.grupo - 1) + c.palabra - 1)] = c.valor;
        if (c.NE != 0) model::estado_modelo.NE = c.NE;
        EXPECT_EQ(analysis::mrELEMS(), 1);
        const auto err = x.registros.err();
        EXPECT_EQ(err.front(), " ** ERROR ** en datos para analisis");
        for (const std::string& l : c.lineas)
            EXPECT_TRUE(prueba::contiene(err, l)) << l << testing::PrintToString(err);
        EXPECT_EQ(panel(), "Error (1) en cálculo matrices rigidez elementos");
        EXPECT_FALSE(x.hay_ieri());
        EXPECT_FALSE(store::EXISTE_B(analysis::kMl));
    }
}

// One group of 2 NBLOX + 1 bars writes three records: K = 2, 2, 1, each with all NBLOX columns, the
// third zero after its first column; the work arrays are deleted. The records carry what the in-store
// form of the same model holds.
TEST(mrELEMS, TresRegistrosDeUnGrupo) {
    std::vector<double> rig_almacen, stri_almacen;
    std::vector<std::int32_t> ml_almacen;
    {
        EntornoMatrices x;
        x.modelo(kNudos, {barras_articuladas(5)}, kMateriales, kPropiedades, 5);
        ASSERT_EQ(analysis::mrELEMS(), 0);
        EXPECT_FALSE(x.hay_ieri());
        rig_almacen = prueba::arreglo<double>(analysis::kRig);
        stri_almacen = prueba::arreglo<double>(analysis::kStri);
        ml_almacen = prueba::arreglo<std::int32_t>(analysis::kMl);
        ASSERT_EQ(rig_almacen.size(), 21U * 5U);
    }
    EntornoMatrices x;
    x.modelo(kNudos, {barras_articuladas(5)}, kMateriales, kPropiedades, 2);
    ASSERT_EQ(analysis::mrELEMS(), 0);
    EXPECT_EQ(panel(), "Fin cálculo matrices rigidez elementos");
    EXPECT_EQ(prueba::prefijo_actual(), "Korv90  ");
    for (const std::string_view a : {"ML", "RIG", "RIL", "ST", "STRI"}) EXPECT_FALSE(store::EXISTE_B(a)) << a;
    const auto registros = prueba::registros_sin_formato(x.ruta_ieri());
    ASSERT_EQ(registros.size(), 3U);
    // 4 integers, ML 6 x 2 integers, then RIG 21 x 2, STRI 6 x 2, ST 6 x 2, RIL 21 x 2 doubles
    const std::size_t ml0 = 16, rig0 = ml0 + 4 * 12, stri0 = rig0 + 8 * 42, st0 = stri0 + 8 * 12,
                      ril0 = st0 + 8 * 12;
    const int K[] = {2, 2, 1}, ultimo[] = {2, 4, 5};
    for (std::size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r + 1);
        const std::string& reg = registros[r];
        ASSERT_EQ(reg.size(), ril0 + 8 * 42);
        EXPECT_EQ(prueba::entero_en(reg, 0), K[r]);
        EXPECT_EQ(prueba::entero_en(reg, 4), ultimo[r]);
        EXPECT_EQ(prueba::entero_en(reg, 8), 6);
        EXPECT_EQ(prueba::entero_en(reg, 12), 21);
        for (std::size_t k = 0; k < 2; ++k) {
            const std::size_t e = 2 * r + k;  // element number - 1
            const bool hay = k < static_cast<std::size_t>(K[r]);
            for (std::size_t i = 0; i < 6; ++i) {
                EXPECT_EQ(prueba::entero_en(reg, ml0 + 4 * (6 * k + i)), hay ? ml_almacen[6 * e + i] : 0);
                EXPECT_EQ(prueba::doble_en(reg, stri0 + 8 * (6 * k + i)),
                          hay ? stri_almacen[6 * e + i] : 0.0);
            }
            for (std::size_t i = 0; i < 21; ++i)
                EXPECT_EQ(prueba::doble_en(reg, rig0 + 8 * (21 * k + i)),
                          hay ? rig_almacen[21 * e + i] : 0.0);
        }
        EXPECT_EQ(prueba::doble_en(reg, ril0),
                  r == 0 ? 20.0 : 25.0);  // k = E A / L of bars 1, 3, 5 (L = 5, 4, 4)
    }
}

// Two groups always use the file, even when each fits in one block; a group without elements writes no
// record. Records: bars 1 (2 elements), then the rigid-jointed bar, then plane elements ... in group order.
TEST(mrELEMS, DosGruposEnArchivo) {
    EntornoMatrices x;
    x.modelo(kNudos, {barras_articuladas(2), barras_articuladas(1), barra_rigida()}, kMateriales,
             kPropiedades, 10);
    // Group 2 emptied as the model reader leaves a group without elements: no IE02.
    store::vista<std::int32_t>(model::kIgru)[5] = 0;
    model::estado_modelo.NE = 3;
    ASSERT_EQ(store::BORRA("IE02"), 0);
    ASSERT_EQ(analysis::mrELEMS(), 0);
    const auto registros = prueba::registros_sin_formato(x.ruta_ieri());
    ASSERT_EQ(registros.size(), 2U);
    EXPECT_EQ(prueba::entero_en(registros[0], 0), 2);
    EXPECT_EQ(prueba::entero_en(registros[0], 4), 2);
    EXPECT_EQ(prueba::entero_en(registros[0], 8), 6);
    EXPECT_EQ(registros[0].size(), 16U + 4U * 6U * 10U + 8U * (21U + 6U + 6U + 21U) * 10U);
    EXPECT_EQ(prueba::entero_en(registros[1], 0), 1);
    EXPECT_EQ(prueba::entero_en(registros[1], 4), 3);
    EXPECT_EQ(prueba::entero_en(registros[1], 8), 12);
    EXPECT_EQ(prueba::entero_en(registros[1], 12), 78);
    EXPECT_EQ(registros[1].size(), 16U + 4U * 12U * 10U + 8U * (78U + 144U + 9U + 78U) * 10U);
    for (const std::string_view a : {"ML", "RIG", "RIL", "ST", "STRI"}) EXPECT_FALSE(store::EXISTE_B(a)) << a;
}

// A failing rigid-jointed group lets the later groups be computed; a failing pin-jointed group ends the
// stage at once. Both end with Error (2).
TEST(mrELEMS, ReglasDeFalloDeLosGrupos) {
    struct Caso {
        const char* id;
        std::vector<GrupoMotor> grupos;
        std::size_t registros;
    };
    const Caso casos[] = {{"rigid-jointed group fails", {barra_rigida(true), barras_articuladas(2)}, 1},
                          {"pin-jointed group fails", {{1, 2, {{1, 5, 1, 1}}}, barras_articuladas(2)}, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoMatrices x;
        x.modelo(kNudos, c.grupos, kMateriales, kPropiedades, 4);
        EXPECT_EQ(analysis::mrELEMS(), 1);
        EXPECT_EQ(panel(), "Error (2) en cálculo matrices rigidez elementos");
        EXPECT_EQ(prueba::registros_sin_formato(x.ruta_ieri()).size(), c.registros);
    }
}

// A missing IEnn and an unknown kind end the stage with their report.
TEST(mrELEMS, GrupoSinElementosOTipoDesconocido) {
    struct Caso {
        const char* id;
        int clase;
        bool borra_ie;
        std::vector<std::string> lineas;
    };
    const Caso casos[] = {
        {"missing IE02",
         1,
         true,
         {" ** ERROR ** en datos para analisis",
          "    Falta informacion de los elementos del grupo          2"}},
        {"kind 4",
         4,
         false,
         {"    Tipo de elementos desconocido (          4)", "    Para el grupo          2"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EntornoMatrices x;
        x.modelo(kNudos, {barras_articuladas(1), barras_articuladas(1)}, kMateriales, kPropiedades, 4);
        store::vista<std::int32_t>(model::kIgru)[4] = c.clase;
        if (c.borra_ie) {
            ASSERT_EQ(store::BORRA("IE02"), 0);
        }
        EXPECT_EQ(analysis::mrELEMS(), 1);
        for (const std::string& l : c.lineas) EXPECT_TRUE(prueba::contiene(x.registros.err(), l)) << l;
        EXPECT_EQ(prueba::registros_sin_formato(x.ruta_ieri()).size(), 1U);
    }
}

// With the geometric stiffness active and no ESF_A: the three-line warning, result 0, no matrices, and the
// IERI of an earlier run deleted. A non-linear analysis with GFA "NO" does not need ESF_A.
TEST(mrELEMS, FaltanEsfuerzosAcumulados) {
    EntornoMatrices x;
    x.modelo(kNudos, {barras_articuladas(2), barra_rigida()}, kMateriales, kPropiedades, 4);
    ASSERT_EQ(analysis::mrELEMS(), 0);
    ASSERT_TRUE(x.hay_ieri());
    store::params_analisis.TIPAN = "NOLI";
    store::params_analisis.GFA = "MRG";
    EXPECT_EQ(analysis::mrELEMS(), 0);
    EXPECT_FALSE(x.hay_ieri());
    const auto avs = x.registros.avs();
    EXPECT_TRUE(prueba::contiene(avs, " *** ATENCION en análisis"));
    EXPECT_TRUE(prueba::contiene(avs, "    Falta información de esfuerzos acumulados"));
    EXPECT_TRUE(prueba::contiene(avs, "    para cálculo de metrices de rigidez geométricas"));
    EXPECT_EQ(panel(), "Cálculo matrices rigidez elementos ...");
    store::params_analisis.GFA = "NO";
    EXPECT_EQ(analysis::mrELEMS(), 0);
    EXPECT_EQ(prueba::registros_sin_formato(x.ruta_ieri()).size(), 2U);
}

// A record the system refuses to write (the test hook's failed write): the stage fails, and IERI is kept
// among the failed writes with the system's reason for the program to name, the command stopping on it;
// none of the three lines with the status, the unit and the block's elements, which were shown before.
TEST(mrELEMS, FalloDeEscritura) {
    EntornoMatrices x;
    x.modelo(kNudos, {barras_articuladas(3), barra_rigida()}, kMateriales, kPropiedades, 4);
    fileio::provoca_fallo(fileio::Fallo::escritura);
    EXPECT_EQ(analysis::mrELEMS(), 1);
    const auto avs = x.registros.avs();
    EXPECT_FALSE(prueba::contiene(avs, "** ERROR ** en datos para el analisis (MRBNAE)"))
        << testing::PrintToString(avs);
    EXPECT_FALSE(prueba::contiene(avs, "   Error en escritura del archivo IERI"));
    const std::vector<fileio::EscrituraFallida> fallidas = fileio::toma_escrituras_fallidas();
    ASSERT_EQ(fallidas.size(), 1U);
    EXPECT_EQ(fallidas[0].archivo, x.ruta_ieri());
    EXPECT_EQ(fallidas[0].razon, std::strerror(EIO));
    EXPECT_EQ(store::estado_general.escritura_rechazada, 1);
    EXPECT_EQ(panel(), "Error (2) en cálculo matrices rigidez elementos");
    for (const std::string_view a : {"ML", "RIG", "RIL", "ST", "STRI"}) EXPECT_FALSE(store::EXISTE_B(a)) << a;
}

// Without the file manager the stage cannot delete IERI: an irrecoverable error, result 0, IESTADO 1.
TEST(mrELEMS, SinGestorDeArchivos) {
    EntornoMatrices x;
    x.modelo(kNudos, {barras_articuladas(1)}, kMateriales, kPropiedades, 4);
    store::reinicia_gestion_archivos();
    ASSERT_EQ(store::PONPREF("Pont", "rek "), 0);
    ASSERT_EQ(store::BORRA("TCF1"), 0);
    EXPECT_EQ(analysis::mrELEMS(), 0);
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene(x.registros.err(), "mrELEMS"));
    EXPECT_EQ(prueba::prefijo_actual(), "Pontrek ");
}

}  // namespace
