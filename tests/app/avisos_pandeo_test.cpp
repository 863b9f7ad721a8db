// tests/app/avisos_pandeo_test.cpp: the warning that the buckling coefficients cannot be computed, in a
// second-order run on moving nodes (INCR, GD = SI) analysed headless by the program. A shallow two-bar
// truss of pin-jointed bars, pinned at (-2, 0) and (2, 0), pushed down at its apex (0, 0.2): by statics
// both bars are compressed (each carries P / (2 sin a), sin a = 0.2 / sqrt(4.04)) at every level. Their
// section gives the area only, so the radius of gyration is zero and no slenderness, hence no
// coefficient, exists: the warning is due, for both bars and both planes. Each recomputation of the
// stress laws at a level is the same run: the warning is written once per cause (by element 1) and the
// two bars are summed once per cause, "(repetido en 2 elementos: 1-2)".
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/carga_prueba.h"

namespace {

class AvisosPandeo : public prueba::PruebaPrograma {};

TEST_F(AvisosPandeo, UnaCorridaDeNudosMovilesAvisaUnaVezPorBarraYCausa) {
    const auto datos = en_raiz(u8"Datos");
    {
        std::ofstream f(datos / "cercha.ptk");
        f << "*CONTROL DEL PROBLEMA\nIDPR = CERCHA\nTITU = \"Cercha rebajada\"\nIDPU = TOEF\nTIPEJ = AMEF\n"
             "TIPEST = EP_NR_XY\nPAEF = KORV\nSISUNI = mkN\n*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\n"
             "TIPAN = NOLI\nMETAN = INCR\nGFA = MRG\nGD = SI\nNINC = 5\nFACM = 5\nTOLC = 1E-6\n"
             ">COORDENADAS\n1 -2 0 0\n2 0 0.2 0\n3 2 0 0\n>RESTRICCIONES\nTODO DZ GX GY GZ\n1 DX DY\n"
             "3 DX DY\n>MATERIALES\n1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5\n>PROPIEDADES\n1 1E-3\n"
             ">ELEMENTOS\nGRUPO 1 BNA\n1 1 2 1 1\n2 2 3 1 1\n>CARGAS\nESTADO 1 \"Apice\"\n"
             "CARGAS EN NUDOS\n2 0 -10.0\n>ESCRITURA DATOS\n>ESCRITURA RESULTADOS\n>FIN\n";
        std::ofstream g(datos / "cercha.guion");
        g << "menu 40120\n";
    }
    const std::string guion = (datos / "cercha.guion").string();
    ASSERT_EQ(setenv("PONTREK_GUION", guion.c_str(), 1), 0);
    testing::internal::CaptureStderr();
    const int salida = ejecuta({(datos / "cercha.ptk").string()});
    const std::string error = testing::internal::GetCapturedStderr();
    ASSERT_EQ(unsetenv("PONTREK_GUION"), 0);
    EXPECT_EQ(salida, store::kSalidaCorrecta) << error;

    const std::filesystem::path avs = datos.parent_path() / "Resultados" / "CERCHA.avs";
    ASSERT_TRUE(std::filesystem::exists(avs));
    const auto lineas = prueba::lee_lineas(avs);
    std::string texto;
    for (const auto& l : lineas) texto += l + "\n";
    // the run reached FACM through its five levels, each of which recomputed the stress laws
    EXPECT_EQ(prueba::cuenta(lineas, "Factor de carga crítico >="), 1) << texto;
    // each plane: its warning in full and its summary line, once in the whole run
    EXPECT_EQ(prueba::cuenta(lineas, "No se pueden calcular los coeficientes de pandeo en el plano 1"), 2)
        << texto;
    EXPECT_EQ(prueba::cuenta(lineas, "No se pueden calcular los coeficientes de pandeo en el plano 2"), 2)
        << texto;
    EXPECT_EQ(prueba::cuenta(lineas, "   en el elemento:     1. Se ponen a cero"), 2) << texto;
    EXPECT_EQ(prueba::cuenta(lineas, "   en el elemento:     2."), 0) << texto;
    // planes 1, 2, the missing inertias and the radius of gyration the buckling query met, each over both
    // bars
    EXPECT_EQ(prueba::cuenta(lineas, "(repetido en 2 elementos: 1-2)"), 4) << texto;
    EXPECT_EQ(prueba::cuenta(lineas, "Radio de giro elemento      1 < 1.0d-15"), 1) << texto;
}

}  // namespace
