// Tests of writing a design into the analysis model (OintOA, DF_DMOD): a shape-design problem on model 1
// meshed anew through "fichgen.dat" and the mesh generator, its element lengths from the new coordinates;
// a second design moving only coordinates; an optimiser variable of 0.0 transformed like any other; a
// second shape model after a model load; the design materials; the lengths of a problem without design
// coordinates; and the bad inputs with their lines.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "design/design.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/analysis/modelo_motor.h"
#include "tests/design/forma_prueba.h"
#include "tests/support/soporte.h"

namespace {

using prueba::crea_array;
using prueba::crea_textos;

// A design problem: the counts NPD, NCD, NMD, the design variables, TIPP_OPT and ID_MOD; the engine holds
// one bar from label 1 (0, 0, 0) to label 2 (3, 4, 0), so MLONG gives its length from the engine's rows 1
// and 2, which MCI_PKKV fills from the program's first two nodes.
class EscrituraDiseno : public prueba::PruebaConArchivos {
  protected:
    void SetUp() override {
        PruebaConArchivos::SetUp();
        prepara();
    }
    // The bar; or, given the sizes of a mesh, the analysis model of a shape design: the mesh of its shape
    // model, here as many nodes (along X) and as many elements (of one group of 4-node plane elements) as
    // the mesh has, which OintOA gives their places and their nodes.
    void prepara(int nudos_malla = 0, int elementos_malla = 0) {
        prueba::reinicia_todo();
        registros_.emplace();
        store::ficheros.NFSAL = carpeta_.archivo("PRUEBA.rst");
        store::ficheros.DIRTEMP = carpeta_.ruta().string() + "/";
        if (nudos_malla == 0) {
            prueba::pon_nudos({{1, 0, 0, 0}, {2, 3, 4, 0}});
            prueba::pon_grupos({{1, 2, {{1, 2, 1, 1}}}});
        } else {
            std::vector<prueba::NudoMotor> nudos;
            for (int i = 1; i <= nudos_malla; ++i) nudos.push_back({i, static_cast<double>(i), 0.0, 0.0});
            prueba::pon_nudos(nudos);
            prueba::pon_grupos({{3, 4,
                                 std::vector<std::vector<std::int32_t>>(
                                     static_cast<std::size_t>(elementos_malla), {1, 2, 3, 4, 1, 1})}});
        }
        prueba::prefijo_programa();
    }
    static void problema(std::string_view tipo, std::string_view id, const std::vector<double>& vdis, int ncd,
                         int nmd = 0) {
        store::control_problema.TIPP_OPT = tipo;
        prueba::problema_forma(id, vdis);
        crea_array<std::int32_t>(model::kNpd, {0}, 1);
        crea_array<std::int32_t>(design::kNumeroCoordenadasDiseno, {ncd}, 1);
        crea_array<std::int32_t>(design::kNumeroMaterialesDiseno, {nmd}, 1);
    }
    // LONG(1), the length of the engine's bar or the area of its plane element (the program's prefix
    // current again after it).
    static double longitud() {
        const double l = prueba::compartido<double>(model::kLong).at(0);
        prueba::prefijo_programa();
        return l;
    }
    // Program COOR and INFE as vectors.
    static std::vector<double> coor() { return prueba::lee_array<double>(model::kCoor); }
    static std::vector<std::int32_t> infe() { return prueba::lee_array<std::int32_t>(model::kInfe); }
    [[nodiscard]] std::string fichgen() const {
        EXPECT_EQ(fileio::vacia(fileio::kUnidadMallado), 0);
        return prueba::lee_bytes(carpeta_.archivo("fichgen.dat"));
    }
    [[nodiscard]] bool irrecuperable(std::string_view rutina) const {
        return store::estado_general.IESTADO == 1 && prueba::contiene(registros_->err(), rutina);
    }
    std::optional<prueba::Registros> registros_;
};

// The node of the program's COOR at (x, y), 0 when none.
int nudo_en(double x, double y) {
    const auto c = prueba::lee_array<double>(model::kCoor);
    const std::size_t nu = static_cast<std::size_t>(model::estado_modelo.NE > 0 ? c.size() / 3 : 0);
    for (std::size_t i = 0; i < nu; ++i)
        if (std::abs(c[i] - x) < 1e-4 && std::abs(c[nu + i] - y) < 1e-4) return static_cast<int>(i + 1);
    return 0;
}

// The area of element 1 of the program's INFE (a triangle: its first node repeated) on its COOR.
double area_elemento_1(const std::vector<double>& c, const std::vector<std::int32_t>& e) {
    const std::size_t nu = c.size() / 3, ne = e.size() / 8;
    double a = 0.0;
    for (std::size_t k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(e[k * ne] - 1),
                   j = static_cast<std::size_t>(e[(k + 1) % 4 * ne] - 1);
        a += c[i] * c[nu + j] - c[j] * c[nu + i];
    }
    return a / 2.0;
}

// The sizes of the meshes of models 1 and 2 (triangles), the same for every design: the superelements
// and their subdivisions do not change.
constexpr int kNudosM1 = 175, kElementosM1 = 288;
constexpr int kNudosM2 = 448, kElementosM2 = 784;

TEST_F(EscrituraDiseno, ShapeModelIsMeshedAnewForEveryDesign) {
    prepara(kNudosM1, kElementosM1);
    problema("DOF ", "m1 2    ", {0, 20, 20}, 1);
    design::OintOA();
    ASSERT_EQ(store::estado_general.IESTADO, 0) << testing::PrintToString(registros_->err());
    EXPECT_EQ(fichgen(), prueba::lee_bytes(std::string(PONTREK_FIXTURES) + "/design/fichgen_m1.dat"));
    const auto c1 = coor();
    const auto e1 = infe();
    const int ne = model::estado_modelo.NE;
    ASSERT_GT(ne, 4);
    EXPECT_EQ(e1.size(), static_cast<std::size_t>(ne) * 8U);
    // The mesh reaches the plate's corners and the control points' curve end (155, 45).
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {200.0, 0.0}, {200.0, 45.0}, {0.0, 90.0}, {155.0, 45.0}})
        EXPECT_GT(nudo_en(x, y), 0) << x << " " << y;
    // The engine analyses that mesh: its nodes where the mesh puts them, its element 1 the mesh's.
    EXPECT_EQ(model::estado_modelo.NU, kNudosM1);
    EXPECT_EQ(ne, kElementosM1);
    EXPECT_NEAR(longitud(), area_elemento_1(c1, e1), 1e-9);
    {
        prueba::prefijo_motor();
        const auto motor = prueba::lee_array<double>(model::kCoor);
        const auto ie = prueba::lee_array<std::int32_t>(model::kIe01);
        prueba::prefijo_programa();
        const std::size_t nu = c1.size() / 3;
        for (const std::size_t i : {std::size_t{0}, nu / 2, nu - 1}) {
            EXPECT_DOUBLE_EQ(motor[i], c1[i]) << i;
            EXPECT_DOUBLE_EQ(motor[nu + i], c1[nu + i]) << i;
        }
        for (std::size_t c = 0; c < 6; ++c)
            EXPECT_EQ(ie[c * static_cast<std::size_t>(ne)], e1[c * static_cast<std::size_t>(ne)]) << c;
    }

    // Another design: as many nodes and elements, other coordinates, the superelement records unchanged.
    ASSERT_EQ(store::ESCMDD_A(catalogues::kVariablesDiseno, std::vector<double>{0, 35, 5}), 0);
    const std::string antes = fichgen();
    design::OintOA();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(model::estado_modelo.NE, ne);  // the cells split by their shorter diagonals may differ
    EXPECT_EQ(infe().size(), e1.size());
    const auto c2 = coor();
    ASSERT_EQ(c2.size(), c1.size());
    EXPECT_NE(c2, c1);
    const std::string despues = fichgen();
    EXPECT_NE(despues, antes);
    EXPECT_EQ(despues.substr(despues.find(">DATOS DE SUPER")), antes.substr(antes.find(">DATOS DE SUPER")));
    EXPECT_NEAR(longitud(), area_elemento_1(c2, infe()), 1e-9);
}

// An analysis model that is not the mesh of its shape model (the one bar of the fixture) is refused with
// both sizes: the analysis would run on the model's own elements with the mesh's first nodes.
TEST_F(EscrituraDiseno, ModelThatIsNotTheMeshIsRefused) {
    problema("DOF ", "m1 2    ", {0, 20, 20}, 1);
    design::OintOA();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    const auto mensajes = registros_->avs();
    EXPECT_TRUE(prueba::contiene(mensajes, "la malla del modelo de forma tiene 175 nudos y 288"))
        << testing::PrintToString(mensajes);
    EXPECT_TRUE(prueba::contiene(mensajes, "el modelo de análisis, 2 nudos y 1 elementos"));
    EXPECT_EQ(model::estado_modelo.NU, 2);
    EXPECT_EQ(model::estado_modelo.NE, 1);
}

TEST_F(EscrituraDiseno, OptimiserVariableZeroIsTransformed) {
    // VDIS = VCD0 + MTRS VOPT with VCD0 (0, 20, 5), MTRS's column (0, 0, 1) and VOPT (0.0): VDIS(3) = 5.
    prepara(kNudosM1, kElementosM1);
    problema("DOF ", "m1 2    ", {0, 20, 20}, 1);
    crea_array<std::int32_t>(design::kControlOptimizador, {0, 0, 1, 0, 0, 0}, 6);
    crea_array<std::int32_t>(design::kContadoresDiseno, {0, 0, 3, 0, 0, 0}, 6);
    crea_array<double>(design::kConstantesTransformacion, {0, 20, 5}, 3);
    crea_array<double>(design::kMatrizTransformacion, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 3, 3);
    crea_array<double>(design::kVariablesOptimizador, {0.0}, 1);
    design::OintOA();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_EQ(prueba::lee_array<double>(catalogues::kVariablesDiseno), (std::vector<double>{0, 20, 5}));
    EXPECT_DOUBLE_EQ(prueba::puntos(design::kPuntosControl)[1].y, 50.0);
}

TEST_F(EscrituraDiseno, SecondShapeModelAfterAModelLoad) {
    prepara(kNudosM1, kElementosM1);
    problema("DOF ", "m1 2    ", {0, 20, 20}, 1);
    design::OintOA();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    // A model load empties the store and resets the model-dependent blocks.
    prepara(kNudosM2, kElementosM2);
    problema("DOF ", "m2 2  1 ", {0, 10, 12, 10}, 1);
    design::OintOA();
    // Model 2 is built and meshed; its mesh folds one triangle over (clockwise, an area of -0.128), which
    // the analysis is not given.
    EXPECT_FALSE(irrecuperable("MACT_PC"));
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene(registros_->avs(), "el elemento 306 (nudos 188 182 181 188) de la"))
        << testing::PrintToString(registros_->avs());
    const std::string f = fichgen();
    EXPECT_NE(f.find("   NSUP=    8   NNUD=   40"), std::string::npos);
    // Without the reset the second model is never built: its first step finds no geometry.
    prepara();
    design::primeras_llamadas.modelo_forma = false;
    problema("DOF ", "m2 2  1 ", {0, 10, 12, 10}, 1);
    design::OintOA();
    EXPECT_TRUE(irrecuperable("MACT_PC"));
}

TEST_F(EscrituraDiseno, LengthsWithoutDesignCoordinatesOnlyOnTheFirstCall) {
    problema("PROP", "********", {1}, 0);
    design::OintOA();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_DOUBLE_EQ(longitud(), 5.0);
    // The engine's node 2 moves to (6, 8, 0): the lengths stay until the next model load.
    {
        prueba::prefijo_motor();
        store::vista<double>(model::kCoor)[1] = 6.0;
        store::vista<double>(model::kCoor)[3] = 8.0;
        prueba::prefijo_programa();
    }
    design::OintOA();
    EXPECT_DOUBLE_EQ(longitud(), 5.0);
    design::reinicia_primeras_llamadas();
    design::OintOA();
    EXPECT_DOUBLE_EQ(longitud(), 10.0);
}

// Design materials of three materials (E G Nu Rho Alfa SigE SigC SigP each). Laws: 1 "E" of material 2
// = 100 + 2 VDIS(1)^2; 2 "Nu" of material 1 = 0.3 (all factors 0.0); 3 "E" of material 2 again = 7 +
// VDIS(2) (the later wins); 4 "Rho" of material 3 = 3 x VDIS(3)^-1 with VDIS(3) negative.
void materiales(const std::vector<std::string>& tipos, const std::vector<std::int32_t>& inmd) {
    crea_array<double>(model::kProm, std::vector<double>(24, -1.0), 3, 8);
    crea_array<std::int32_t>(design::kMaterialDiseno, inmd, 4);
    crea_textos<4>(design::kTipoMaterial, tipos);
    crea_array<float>(design::kSumaMaterial, {100, 0.3F, 7, 0}, 4);
    crea_array<float>(design::kFactorMaterial, {2, 0, 1, 3, /**/ 0, 0, 0, 0}, 4, 2);
    crea_array<std::int32_t>(design::kVariableMaterial,
                             {1, 1, 2, 3, /**/ 0, 0, 0, 0, /**/ 0, 0, 0, 0, /**/ 0, 0, 0, 0}, 4, 2, 2);
    crea_array<float>(design::kExponenteMaterial,
                      {2, 1, 1, -1, /**/ 0, 0, 0, 0, /**/ 0, 0, 0, 0, /**/ 0, 0, 0, 0}, 4, 2, 2);
}
double prom(int material, int columna) {
    return prueba::lee_array<double>(
        model::kProm)[static_cast<std::size_t>(material - 1 + (columna - 1) * 3)];
}

TEST_F(EscrituraDiseno, DesignMaterials) {
    problema("PROP", "********", {3, 5, -2}, 0, 4);
    materiales({"E", "Nu", "E", "Rho"}, {2, 1, 2, 3});
    design::OintOA();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    EXPECT_DOUBLE_EQ(prom(2, 1), 12.0);  // 7 + 5 after 100 + 2 x 9
    EXPECT_DOUBLE_EQ(prom(1, 3), static_cast<double>(0.3F));
    EXPECT_DOUBLE_EQ(prom(3, 4), -1.5);
    EXPECT_DOUBLE_EQ(prom(1, 1), -1.0);
}

TEST_F(EscrituraDiseno, BadInputsGiveTheirLinesAndLaterStepsFailSoftly) {
    struct Caso {
        const char* id;
        const char* tipo;
        const char* modelo;
        std::vector<std::string> tipos_material;
        std::vector<std::string> lineas;
    };
    const std::vector<Caso> casos = {
        {"unknown model",
         "DOF ",
         "M1 2    ",
         {},
         {"   Modelo M1 2     no valido", "DF_DMOD", "MACT_PC", "DF_REPF"}},
        {"degree not 2 or 3", "DOF ", "m1 4    ", {}, {"DF_REPF", "MCOOR_PD", "MACT_CS"}},
        {"unknown material word",
         "PROP",
         "********",
         {"E", "SigC", "E", "Rho"},
         {"   Tipo de Material SigC no valido", "EAPROM"}},
        {"material word in lower case",
         "PROP",
         "********",
         {"E", "Nu", "e", "Rho"},
         {"   Tipo de Material e    no valido", "EAPROM"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara();
        problema(c.tipo, c.modelo, {3, 5, 2}, c.tipos_material.empty() ? 1 : 0,
                 c.tipos_material.empty() ? 0 : 4);
        if (!c.tipos_material.empty()) materiales(c.tipos_material, {2, 1, 2, 3});
        design::OintOA();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const auto err = registros_->err();
        for (const auto& l : c.lineas) EXPECT_TRUE(prueba::contiene(err, l)) << l;
        if (!c.tipos_material.empty()) {
            EXPECT_DOUBLE_EQ(prom(2, 1), 118.0);  // the first material was written
            EXPECT_DOUBLE_EQ(prom(3, 4), -1.0);   // the one after the refused word was not
        }
    }
}

// The mesh data file or its echo taken by a folder: the design stops on it with IESTADO 1 and the file is
// kept among the failed writes with the system's reason, for the program to name; neither its writer nor
// the mesh generator that reads the data file writes a line or an irrecoverable error. Before, the data
// file ended in MGENFICH's irrecoverable error without its name, then the generator's failed rewind and
// its error; the echo in the generator's line and error.
TEST_F(EscrituraDiseno, AMeshFileTakenByAFolderIsLeftToTheProgramToName) {
    for (const char* archivo : {"fichgen.dat", "fichgen.rst"}) {
        SCOPED_TRACE(archivo);
        prepara();
        std::filesystem::create_directory(carpeta_.ruta() / archivo);
        problema("DOF ", "m1 2    ", {0, 20, 20}, 1);
        design::OintOA();
        EXPECT_EQ(store::estado_general.IESTADO, 1);
        const std::vector<fileio::EscrituraFallida> fallidas = fileio::toma_escrituras_fallidas();
        ASSERT_EQ(fallidas.size(), 1U);
        EXPECT_EQ(fallidas[0].archivo, carpeta_.archivo(archivo));
        EXPECT_EQ(fallidas[0].razon, std::strerror(EISDIR));
        EXPECT_EQ(registros_->err(), std::vector<std::string>{});
        std::filesystem::remove(carpeta_.ruta() / archivo);
    }
}

// The mesh data file and its echo lie in folders of the run, never in the process's current folder: with
// no results listing of a folder, the results folder, then the temporary-files folder, then the system's.
// Before, a run without DIRRES (a results listing named without a folder) wrote "fichgen.dat" into the
// current folder, and one without DIRTEMP its echo too.
TEST_F(EscrituraDiseno, TheMeshFilesLieInTheRunsFoldersNeverInTheCurrentOne) {
    const std::filesystem::path actual = carpeta_.ruta() / "actual", sistema = carpeta_.ruta() / "sistema";
    std::filesystem::create_directories(actual);
    std::filesystem::create_directories(sistema);
    const std::filesystem::path antes = std::filesystem::current_path();
    const char* tmpdir = std::getenv("TMPDIR");
    const std::string tmpdir_antes = tmpdir != nullptr ? tmpdir : "";
    ASSERT_EQ(setenv("TMPDIR", sistema.c_str(), 1), 0);
    std::filesystem::current_path(actual);
    struct Caso {
        const char* id;
        bool temporales;                   // DIRTEMP given (the results listing and DIRRES never are)
        std::filesystem::path datos, eco;  // where the data file and its echo lie
    };
    const Caso casos[] = {
        {"con carpeta de temporales", true, carpeta_.ruta(), carpeta_.ruta()},
        {"sin carpetas de la ejecución", false, sistema, sistema},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        prepara(kNudosM1, kElementosM1);
        store::ficheros.NFSAL = "PRUEBA.rst";
        store::ficheros.DIRRES = "";
        store::ficheros.DIRTEMP = c.temporales ? carpeta_.ruta().string() + "/" : "";
        problema("DOF ", "m1 2    ", {0, 20, 20}, 1);
        design::OintOA();
        EXPECT_EQ(store::estado_general.IESTADO, 0) << testing::PrintToString(registros_->err());
        EXPECT_EQ(fileio::vacia(fileio::kUnidadMallado), 0);
        EXPECT_TRUE(std::filesystem::exists(c.datos / "fichgen.dat"));
        EXPECT_TRUE(std::filesystem::exists(c.eco / "fichgen.rst"));
        EXPECT_TRUE(std::filesystem::is_empty(actual));
        fileio::cierra_todo();
        std::filesystem::remove(c.datos / "fichgen.dat");
        std::filesystem::remove(c.eco / "fichgen.rst");
    }
    std::filesystem::current_path(antes);
    if (tmpdir_antes.empty())
        unsetenv("TMPDIR");
    else
        setenv("TMPDIR", tmpdir_antes.c_str(), 1);
}

// A design that moves the shape so far that an element of its mesh folds over ends with the element named
// on the screen (IESTADO 1) and is not analysed: the engine keeps the last mesh it was given.
TEST_F(EscrituraDiseno, ADesignWhoseMeshFoldsIsNotAnalysed) {
    prepara(kNudosM1, kElementosM1);
    problema("DOF ", "m1 2    ", {0, 20, 20}, 1);
    design::OintOA();
    ASSERT_EQ(store::estado_general.IESTADO, 0);
    prueba::prefijo_motor();
    const auto motor = prueba::lee_array<double>(model::kCoor);
    prueba::prefijo_programa();
    // the first control point 150 to the left of its base point: the curve crosses the bracket's body
    ASSERT_EQ(store::ESCMDD_A(catalogues::kVariablesDiseno, std::vector<double>{0, -150, 20}), 0);
    design::OintOA();
    EXPECT_EQ(store::estado_general.IESTADO, 1);
    EXPECT_TRUE(prueba::contiene(registros_->avs(), "queda plegado: el diseño no da una malla válida"))
        << testing::PrintToString(registros_->avs());
    prueba::prefijo_motor();
    EXPECT_EQ(prueba::lee_array<double>(model::kCoor), motor);
    prueba::prefijo_programa();
}

}  // namespace
