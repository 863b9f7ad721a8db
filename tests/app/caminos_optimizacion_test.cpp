// tests/app/caminos_optimizacion_test.cpp: optimisation roads run headless on small trusses whose optimum
// is known without the program: the automatic order ("&Automático", 40118) or the resizing order
// ("&Redimensionado", 40041) ends with status 0, no irrecoverable error, and a result line whose
// objective is the hand-worked optimum and whose most violated restriction is met (up to the solver's
// tolerance). Each row names the derivation of its figure.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/app/carga_prueba.h"

namespace {

constexpr const char* kAutomatico = "redraw\nmenu 40118\n";
constexpr const char* kRedimensionado = "redraw\nmenu 40041\n";

// The plane truss of two spans of L = 100 cm and height 100 cm of the examples (nodes 1 and 3 supported,
// P = 2000 kp down at node 2; steel, E = 2.1E6 kp/cm2, rho = 7.85E-3 kp/cm3, allowable stresses 1000
// kp/cm2). Bars 1-2 and 2-3 carry P/2, the diagonals 1-4 and 3-4 -P/sqrt(2) and the post 2-4 P whatever
// the areas (statically determinate). `conjuntos` gives each bar's property set, one area variable a
// set (0.1 to 10 cm2, 1 at the start), minimum weight by the direct method with NLPQ; `libres` more property
// sets hold no bar.
std::string cinco_barras(const std::string& idpr, const std::vector<int>& conjuntos,
                         const std::string& reduccion, const std::string& restricciones, int libres = 0) {
    int npg = 0;
    std::string elementos, propiedades, diseno;
    const char* barras[] = {"1 2", "2 3", "1 4", "3 4", "2 4"};
    for (int e = 1; e <= 5; ++e) {
        const int g = conjuntos[static_cast<std::size_t>(e - 1)];
        npg = std::max(npg, g);
        elementos += std::to_string(e) + " " + barras[e - 1] + " 1 " + std::to_string(g) + "\n";
    }
    for (int g = 1; g <= npg + libres; ++g) {
        const std::string s = std::to_string(g);
        propiedades += s + " 1.0 0 0 0.5 1.8 0.16\n";
        if (g <= npg) diseno += s + " " + s + " IPE AREA 0.0 1\n1.0 1 " + s + " 1.0\n";
    }
    const std::string n = std::to_string(npg), todos = std::to_string(npg + libres);
    return "*CONTROL DEL PROBLEMA\nIDPR = " + idpr +
           "\nTITU = \"Cinco barras\"\nIDPU = TOEF\nTIPEJ = OPTIM\nTIPEST = EP_NA_XY\nPAEF = KORV\nSISUNI = "
           "cmkp\n"
           "*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\nTIPAN = LINE\n>COORDENADAS\n1 0 0 0\n2 100 0 0\n"
           "3 200 0 0\n4 100 100 0\n>RESTRICCIONES\nTODO DZ GX GY GZ\n1 DX DY\n3 DY\n>MATERIALES\n"
           "1 2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 2600.0\n>PROPIEDADES\n" +
           propiedades + ">ELEMENTOS\nGRUPO 1 BNA\n" + elementos +
           ">CARGAS\nESTADO 1 \"Carga en el nudo 2\"\nCARGAS EN NUDOS\n2 0 -2000\n"
           ">CARACTERISTICAS DE DISEÑO\nTENSIONES MAXIMAS\n1 A " +
           todos +
           " 1000.0 1000.0 1000.0\n*OPTIMIZACION\n>METODO DE OPTIMIZACION\nMETODO = DIEX\n"
           ">PROGRAMACION MATEMATICA\nALGO = NLPQ\nACC = 1.0E-6\nMAXIT = 60\n*VARIABLES DE DISEÑO\n1 A " +
           n + " AREA 0.1 1.0 10.0\nFIN\n>REDUCCION DEL PROBLEMA DE DISEÑO\n" + reduccion +
           ">TRANSFORMACION DE VARIABLES\nTRSV = OM1T\n>PROPIEDADES DE DISEÑO\n" + diseno +
           "FIN\n>FUNCION OBJETIVO\nTIPFUN = PESO\n>RESTRICCIONES DE TENSION\n" + restricciones + "*FIN\n";
}

// The two-bar truss of the examples on equal-leg angles (Perfiles/L.PER), as a continuous problem: supports
// (-300, 400) and (1200, 500) cm, 2100 kp down at node 3 (0, 0); bar 1-3 (500 cm) carries 2000 kp, bar 2-3
// (1300 cm) 1300 kp, both in tension; minimum volume with 1000 kp/cm2, the resizing step on.
std::string dos_barras() {
    return "*CONTROL DEL PROBLEMA\nIDPR = DOSBAR\nTITU = \"Dos barras\"\nIDPU = TOEF\nTIPEJ = OPTIM\n"
           "TIPEST = EP_NA_XY\nPAEF = KORV\nSISUNI = cmkp\n*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\n"
           "TIPAN = LINE\n>COORDENADAS\n1 -300 400 0\n2 1200 500 0\n3 0 0 0\n>RESTRICCIONES\n"
           "TODO DZ GX GY GZ\n1 DX DY\n2 DX DY\n>MATERIALES\n1 2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 2600.0\n"
           ">PROPIEDADES\n1 1.0 0 0 0.5 1.8 0.16\n2 1.0 0 0 0.5 1.8 0.16\n>ELEMENTOS\nGRUPO 1 BNA\n1 1 3 1 "
           "1\n"
           "2 2 3 1 2\n>CARGAS\nESTADO 1 \"Carga en el nudo 3\"\nCARGAS EN NUDOS\n3 0 -2100\n"
           ">CARACTERISTICAS DE DISEÑO\nTENSIONES MAXIMAS\n1 A 2 1000.0 1000.0 1000.0\n*OPTIMIZACION\n"
           ">METODO DE OPTIMIZACION\nMETODO = DIEX\n>PROGRAMACION MATEMATICA\nALGO = NLPQ\nACC = 1.0E-4\n"
           "MAXIT = 40\n*VARIABLES DE DISEÑO\n1 A 2 AREA 0.1 1.0 10.0\nFIN\n>REDUCCION DEL PROBLEMA DE "
           "DISEÑO\n"
           "NMINRO = 2\nNMAXRO = 2\n>TRANSFORMACION DE VARIABLES\nTRSV = OM1T\n>ESCALADO DE FUNCIONES\n"
           "SCBOU = 1000.0\nESCF = SI\nESCR = NO\n>PROPIEDADES DE DISEÑO\n1 1 LS00 AREA 0.0 1\n1.0 1 1 1.0\n"
           "2 2 LS00 AREA 0.0 1\n1.0 1 2 1.0\nFIN\n>FUNCION OBJETIVO\nTIPFUN = VOLU\n"
           ">RESTRICCIONES DE TENSION\nELEMENTOS RESTRINGIDOS\nTIPO TENSION ELEMENTOS = 1 A 2\n"
           ">REDIMENSIONADO\nREDIM = SI\n*FIN\n";
}

// The symmetric three-bar truss: supports (-L, L), (0, L), (L, L), L = 100 cm, the bars meeting at (0, 0),
// where P = 2000 kp acts at 45 degrees down to the right (case 1) and down to the left (case 2); one area
// variable a bar (0.1 to 10 cm2, 1 at the start), 1000 kp/cm2 in tension, 750 in compression, minimum
// weight by the dual of the hybrid approximation with VF13.
std::string tres_barras() {
    return "*CONTROL DEL PROBLEMA\nIDPR = TRESBAR\nTITU = \"Tres barras\"\nIDPU = TOEF\nTIPEJ = OPTIM\n"
           "TIPEST = EP_NA_XY\nPAEF = KORV\nSISUNI = cmkp\n*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\n"
           "TIPAN = LINE\n>COORDENADAS\n1 -100 100 0\n2 0 100 0\n3 100 100 0\n4 0 0 0\n>RESTRICCIONES\n"
           "TODO DZ GX GY GZ\n1 DX DY\n2 DX DY\n3 DX DY\n>MATERIALES\n1 2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 "
           "2600.0\n"
           ">PROPIEDADES\n1 1.0 0 0 0.5 1.8 0.16\n2 1.0 0 0 0.5 1.8 0.16\n3 1.0 0 0 0.5 1.8 0.16\n"
           ">ELEMENTOS\nGRUPO 1 BNA\n1 1 4 1 1\n2 2 4 1 2\n3 3 4 1 3\n>CARGAS\nESTADO 1 \"Hacia la "
           "derecha\"\n"
           "CARGAS EN NUDOS\n4 1414.2136 -1414.2136\nESTADO 2 \"Hacia la izquierda\"\nCARGAS EN NUDOS\n"
           "4 -1414.2136 -1414.2136\n>CARACTERISTICAS DE DISEÑO\nTENSIONES MAXIMAS\n1 A 3 1000.0 750.0 "
           "1000.0\n"
           "*OPTIMIZACION\n>METODO DE OPTIMIZACION\nMETODO = DUAP\n>PROGRAMACION MATEMATICA\nALGO = VF13\n"
           "ACC = 1.0E-8\nMAXIT = 60\n>CONTROL DE LA OPTIMIZACION\nAPRO = SHA\nERRFUN = 1.0E-7\n"
           "ERRVAR = 1.0E-5\nMAXISU = 100\nLIMOV = SI\nTIPL = VMIN\nINCVAR = 0.5\nINCint = 0.5\nFACLV = "
           "0.85\n"
           "*VARIABLES DE DISEÑO\n1 A 3 AREA 0.1 1.0 10.0\nFIN\n>REDUCCION DEL PROBLEMA DE DISEÑO\nNMINRO = "
           "6\n"
           "NMAXRO = 6\n>TRANSFORMACION DE VARIABLES\nTRSV = NULA\n>PROPIEDADES DE DISEÑO\n"
           "1 1 IPE AREA 0.0 1\n1.0 1 1 1.0\n2 2 IPE AREA 0.0 1\n1.0 1 2 1.0\n3 3 IPE AREA 0.0 1\n1.0 1 3 "
           "1.0\nFIN\n"
           ">FUNCION OBJETIVO\nTIPFUN = PESO\n>RESTRICCIONES DE TENSION\nELEMENTOS RESTRINGIDOS\n"
           "TIPO TENSION ELEMENTOS = 1 A 3\n*FIN\n";
}

constexpr double kRho = 7.85e-3, kP = 2000.0, kL = 100.0, kE = 2.1e6, kSigma = 1000.0, kDelta = 0.1;
constexpr const char* kTensiones = "ELEMENTOS RESTRINGIDOS\nTIPO TENSION ELEMENTOS = 1 A 5\n";
constexpr const char* kFlecha = ">RESTRICCIONES DE DESPLAZAMIENTO\n2 2 0.1 0.1\n";

class CaminosOptimizacion : public prueba::PruebaLote {
  protected:
    void SetUp() override {
        PruebaLote::SetUp();
        std::filesystem::copy_file(prueba::instalacion() / "Perfiles" / "L.PER", en_raiz(u8"Perfiles/L.PER"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Runs a model text with a script; the exit status, and the result line's objective and most violated
    // restriction (NAN when the line is missing).
    int corre(const std::string& modelo, const std::string& guion, double& f, double& g, std::string& error) {
        const std::filesystem::path datos = en_raiz(u8"Datos");
        prueba::escribe_archivo(datos / "camino.ptk", modelo);
        prueba::escribe_archivo(datos / "camino.guion", guion);
        EXPECT_EQ(setenv("PONTREK_GUION", (datos / "camino.guion").c_str(), 1), 0);
        std::string salida;
        const int estado = ejecuta_lote((datos / "camino.ptk").string(), error, &salida);
        EXPECT_EQ(unsetenv("PONTREK_GUION"), 0);
        f = g = NAN;
        int k = 0;
        const std::size_t i = salida.find(" Optimización: función objetivo = ");
        if (i != std::string::npos)
            std::sscanf(salida.c_str() + i,
                        " Optimización: función objetivo = %lf, restricción más violada %d = %lf", &f, &k,
                        &g);
        error += salida;
        return estado;
    }
};

TEST_F(CaminosOptimizacion, EachRoadReachesTheOptimumWorkedByHand) {
    // Fully stressed (statically determinate): A = |N| / sigma, W = rho sum L |N| / sigma = rho 800 cm3.
    const double totalmente_tensada =
        kRho * (2.0 * kL * kP / 2.0 + 2.0 * std::sqrt(2.0) * kL * kP / std::sqrt(2.0) + kL * kP) / kSigma;
    // Deflection alone (Lagrange, stresses inactive): W = rho (sum L |N|)^2 / (P E delta) = 16 rho P L^2 / (E
    // delta).
    const double flecha = 16.0 * kRho * kP * kL * kL / (kE * kDelta);
    // Two bars: fully stressed, V = 2000/1000 * 500 + 1300/1000 * 1300 = 2690 cm3; resized on the lightest
    // angles whose area reaches N / 1000 (L 30.4, 2.267 cm2; L 25.3, 1.423 cm2): V = 2983.4 cm3.
    const double dos_continuo = 2.0 * 500.0 + 1.3 * 1300.0, dos_perfiles = 2.267 * 500.0 + 1.423 * 1300.0;
    struct Caso {
        const char* id;
        std::string modelo;
        const char* guion;
        double optimo;
        bool sin_errores;  // nothing written to the errors file
    };
    // Three bars: with A1 = A3 and P / sigma = 2 cm2 the tension of bar 1 in case 1,
    // sigma1 = P (sqrt2 A1 + A2) / (sqrt2 A1^2 + 2 A1 A2), is the active restriction (the compression of bar
    // 3 stays near 268 kp/cm2); W = rho L (2 sqrt2 A1 + A2) on it is least (d W / d A1 = 0) at A1 = (P /
    // sigma) (3 + sqrt3) / 6, A2 = (P / sigma) / sqrt6 (Schmit's three-bar truss).
    const double a1 = kP / kSigma * (3.0 + std::sqrt(3.0)) / 6.0, a2 = kP / kSigma / std::sqrt(6.0);
    const double tres = kRho * kL * (2.0 * std::sqrt(2.0) * a1 + a2);
    const std::vector<Caso> casos = {
        // grouped stress restrictions, two restricted bars in each of two property sets
        {"ARESTT SI",
         cinco_barras("GRUPOS", {1, 1, 2, 2, 3}, "NMINRO = 3\nNMAXRO = 3\n",
                      "ARESTT SI\n" + std::string(kTensiones)),
         kAutomatico, totalmente_tensada, true},
        // ... and two more property sets that hold no bar: their grouped slots hold no restriction
        {"ARESTT SI, conjuntos libres",
         cinco_barras("GRUPOS", {1, 1, 2, 2, 3}, "NMINRO = 3\nNMAXRO = 3\n",
                      "ARESTT SI\n" + std::string(kTensiones), 2),
         kAutomatico, totalmente_tensada, true},
        // a list of restrictions to consider: the five stresses and not the deflection (restriction 6)
        {"REDENR 1 A 5",
         cinco_barras("CONSIDER", {1, 2, 3, 4, 5},
                      "REDENR = SI\nNMINRO = 5\nNMAXRO = 5\nRESTRICCIONES A CONSIDERAR\n1 A 5\n",
                      std::string(kTensiones) + kFlecha),
         kAutomatico, totalmente_tensada, false},
        // ... and the deflection alone
        {"REDENR 6",
         cinco_barras("CONSIDER", {1, 2, 3, 4, 5},
                      "REDENR = SI\nNMINRO = 5\nNMAXRO = 5\nRESTRICCIONES A CONSIDERAR\n6\n",
                      std::string(kTensiones) + kFlecha),
         kAutomatico, flecha, false},
        // resizing on catalogue angles inside a continuous problem, then the continuous optimum
        {"OPTIM REDIM SI", dos_barras(), kAutomatico, dos_continuo, false},
        // the resizing order alone on the same problem
        {"Redimensionado", dos_barras(), kRedimensionado, dos_perfiles, false},
        // the dual of the approximations on two load cases
        {"DUAP", tres_barras(), kAutomatico, tres, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        double f = NAN, g = NAN;
        std::string error;
        EXPECT_EQ(corre(c.modelo, c.guion, f, g, error), store::kSalidaCorrecta) << error;
        EXPECT_EQ(error.find("irrecuperable"), std::string::npos) << error;
        EXPECT_NEAR(f, c.optimo, 2e-5 * c.optimo) << error;
        EXPECT_GE(g, -1e-5) << error;
        if (c.sin_errores) {
            EXPECT_EQ(error.find(" Archivo de errores: "), std::string::npos) << error;
        }
    }
}

}  // namespace
