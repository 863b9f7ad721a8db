// tests/app/caminos_optimizacion_test.cpp: the optimisation roads run headless on small problems whose
// optimum is known independently of the program: each row names a model (an example of the installation,
// or a model written here), the command its script gives, the optimum with the derivation it comes from,
// and checks the exit status, that no irrecoverable error came, the result line's objective and that its
// most violated restriction is satisfied (up to the solver's tolerance).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/fileio/fileio.h"
#include "tests/app/carga_prueba.h"

namespace {

constexpr const char* kAutomatico = "redraw\nmenu 40118\n";
constexpr const char* kRedimensionado = "redraw\nmenu 40041\n";
constexpr const char* kRelacionTensiones = "redraw\nmenu 40156\n";
constexpr const char* kEscalado = "redraw\nmenu 40040\n";
constexpr const char* kDiscretas = "redraw\nmenu 40043\n";
constexpr const char* kContinuas = "redraw\nmenu 40042\n";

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

// A plate of 2000 x 1000 mm in plane stress (four 4-node elements), held along its left edge (node 1 in
// both directions, nodes 4 and 7 along x) and pulled by P = 100 kN on its right edge (25, 50, 25 kN at
// its nodes): the stress is uniform, sigma_x = P / (b t) with b = 1000 mm, and so is the Von Mises stress.
// Its thickness t is the design variable (0.1 to 20 mm, 10 at the start) with an allowable stress of
// 0.1 kN/mm2: the least volume has sigma = 0.1, t* = P / (b 0.1) = 1 mm, V* = 2000 x 1000 x t* = 2e6 mm3.
std::string placa(std::string_view restriccion, int nitsr0 = 2) {
    std::string m =
        "*CONTROL DEL PROBLEMA\nIDPR = PLACA\nIDPU = TOEF\nTIPEJ = OPTIM\nTIPEST = EP_EF_XY\nPAEF = KORV\n"
        "SISUNI = mmkN\n*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\nTIPAN = LINE\n>COORDENADAS\n"
        "1 0 0 0\n2 1000 0 0\n3 2000 0 0\n4 0 500 0\n5 1000 500 0\n6 2000 500 0\n7 0 1000 0\n"
        "8 1000 1000 0\n9 2000 1000 0\n>RESTRICCIONES\nTODO DZ GX GY GZ\n1 DX DY\n4 DX\n7 DX\n"
        ">MATERIALES\n1 210 81 0.3 7.85E-8 1.2E-5 0.275\n>PROPIEDADES\n1 10\n>ELEMENTOS\nGRUPO 1 EPTP\n"
        "1 1 2 5 4 1 1\n2 2 3 6 5 1 1\n3 4 5 8 7 1 1\n4 5 6 9 8 1 1\n>CARGAS\nESTADO 1 \"Traccion\"\n"
        "CARGAS EN NUDOS\n3 25\n6 50\n9 25\n>CARACTERISTICAS DE DISEÑO\nTENSIONES MAXIMAS\n1 0.1 0.1 0.1\n"
        "*OPTIMIZACION\n>METODO DE OPTIMIZACION\nMETODO = DIEX\n>PROGRAMACION MATEMATICA\nALGO = NLPQ\n"
        "ACC = 1.0E-6\nMAXIT = 60\n*VARIABLES DE DISEÑO\n1 T 0.1 10.0 20.0\nFIN\n>PROPIEDADES DE DISEÑO\n"
        "1 1 ESP ESP 0.0 1\n1.0 1 1 1.0\nFIN\n>FUNCION OBJETIVO\nTIPFUN = VOLU\n"
        ">RESTRICCIONES DE TENSION\nELEMENTOS RESTRINGIDOS\n";
    m.append(restriccion)
        .append("\n>STRESS RATIO\nNITSR0 = ")
        .append(std::to_string(nitsr0))
        .append("\nEXPRT = 1.0\n*FIN\n");
    return m;
}

// A bracket of two bars on catalogue angles (Perfiles/L.PER), a discrete design under a steel code: bar 1
// from (0, 0) to the loaded node 3 (100, 0), bar 2 from (0, 75) to node 3 (125 cm); P = 1500 kp down at
// node 3, so bar 1 carries 1500 x 100 / 75 = 2000 kp in compression and bar 2 1500 x 125 / 75 = 2500 kp in
// tension; E = 2.1E6 kp/cm2 and 1400 kp/cm2 of allowable stress (the yield stress of the ASCE compression
// formula). `tipo` is the structural type of both bars (design datum 1), `restricciones` the stress
// section's lines; least volume.
std::string escuadra(std::string_view tipo, std::string_view restricciones) {
    std::string m =
        "*CONTROL DEL PROBLEMA\nIDPR = ESCUADRA\nTITU = \"Escuadra de angulares\"\nIDPU = TOEF\nTIPEJ = "
        "VDISC\n"
        "TIPEST = EP_NA_XY\nPAEF = KORV\nSISUNI = cmkp\n*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\n"
        "TIPAN = LINE\n>COORDENADAS\n1 0 0 0\n2 0 75 0\n3 100 0 0\n>RESTRICCIONES\nTODO DZ GX GY GZ\n"
        "1 DX DY\n2 DX DY\n>MATERIALES\n1 2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 2600.0\n>PROPIEDADES\n"
        "1 1.0 0 0 0.5 1.8 0.16\n2 1.0 0 0 0.5 1.8 0.16\n>ELEMENTOS\nGRUPO 1 BNA\n1 1 3 1 1 0 1\n"
        "2 2 3 1 2 0 1\n>CARGAS\nESTADO 1 \"Carga en el nudo 3\"\nCARGAS EN NUDOS\n3 0 -1500\n"
        ">CARACTERISTICAS DE DISEÑO\nTIPOS ESTRUCTURALES\n1 ";
    m.append(tipo).append(
        "\nTENSIONES MAXIMAS\n1 A 2 1400.0 1400.0 1400.0\n*OPTIMIZACION\n>METODO DE OPTIMIZACION\n"
        "METODO = DIEX\n>PROGRAMACION MATEMATICA\nALGO = NLPQ\nACC = 1.0E-4\nMAXIT = 40\n"
        "*VARIABLES DE DISEÑO\n1 A 2 AREA 0.1 3.0 10.0\nFIN\n>REDUCCION DEL PROBLEMA DE DISEÑO\nNMINRO = 2\n"
        "NMAXRO = 2\n>TRANSFORMACION DE VARIABLES\nTRSV = OM1T\n>PROPIEDADES DE DISEÑO\n1 1 LS00 AREA 0.0 1\n"
        "1.0 1 1 1.0\n2 2 LS00 AREA 0.0 1\n1.0 1 2 1.0\nFIN\n>FUNCION OBJETIVO\nTIPFUN = VOLU\n"
        ">RESTRICCIONES DE TENSION\nELEMENTOS RESTRINGIDOS\n");
    m.append(restricciones).append("\n*FIN\n");
    return m;
}

// The control block of the approximate examples (opt_aprox_primal.ptk): moving asymptotes solved by NLPQ,
// move limits of half the value shrinking by 0.85; `escalado` adds the design scaling of a start violated
// by more than 1 %.
std::string aproximado_ejemplo(bool escalado) {
    return std::string(
               ">CONTROL DE LA OPTIMIZACION\nAPRO = MMA\nERRFUN = 1.0E-7\nERRVAR = 1.0E-5\nMAXISU = 100\n"
               "LIMOV = SI\nTIPL = VMIN\nINCVAR = 0.5\nINCint = 0.5\nFACLV = 0.85\n") +
           (escalado ? "ESCV = SI\nMAXVP = -0.01\n" : "");
}

// A truss in inches and pounds (E = 1e7 psi, 0.1 lb/in3) whose property set g is design variable g (area
// from `minimo` to 40 in2, `inicio` at the start), minimum weight by the primal of the moving asymptotes
// with the examples' settings: nudos "x y z" lines, barras "a b g" lines, cargas per case ("node fx fy fz"
// lines), tensiones per set "tension compression", desplazamientos "node dof" lines limited to +-`limite`.
std::string celosia_pulgadas(const std::string& idpr, const char* tipest, const std::string& apoyos,
                             const std::vector<std::string>& nudos, const std::vector<std::string>& barras,
                             const std::vector<std::string>& cargas,
                             const std::vector<std::string>& tensiones,
                             const std::vector<std::string>& desplazamientos, double limite, double minimo,
                             double inicio, bool escalado) {
    std::string m = "*CONTROL DEL PROBLEMA\nIDPR = " + idpr +
                    "\nIDPU = TOEF\nTIPEJ = OPTIM\nTIPEST = " + tipest +
                    "\nPAEF = KORV\nSISUNI = US-B\n*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\nTIPAN = LINE\n"
                    ">COORDENADAS\n";
    for (std::size_t i = 0; i < nudos.size(); ++i) m += std::to_string(i + 1) + " " + nudos[i] + "\n";
    m += ">RESTRICCIONES\n" + apoyos + ">MATERIALES\n1 1.0E7 3.8E6 0.3 0.1 6.5E-6 36000.0\n>PROPIEDADES\n";
    const std::string a0 = std::to_string(inicio), n = std::to_string(tensiones.size());
    for (std::size_t g = 1; g <= tensiones.size(); ++g)
        m += std::to_string(g) + " " + a0 + " 0 0 0.5 1.8 0.16\n";
    m += ">ELEMENTOS\nGRUPO 1 BNA\n";
    for (std::size_t e = 0; e < barras.size(); ++e) m += std::to_string(e + 1) + " " + barras[e] + "\n";
    m += ">CARGAS\n";
    for (std::size_t c = 0; c < cargas.size(); ++c)
        m += "ESTADO " + std::to_string(c + 1) + " \"Caso\"\nCARGAS EN NUDOS\n" + cargas[c];
    m += ">CARACTERISTICAS DE DISEÑO\nTENSIONES MAXIMAS\n";
    for (std::size_t g = 0; g < tensiones.size(); ++g) m += std::to_string(g + 1) + " " + tensiones[g] + "\n";
    const std::string nr =
        std::to_string(barras.size() * cargas.size() + desplazamientos.size() * cargas.size());
    m += "*OPTIMIZACION\n>METODO DE OPTIMIZACION\nMETODO = DIAP\n>PROGRAMACION MATEMATICA\nALGO = NLPQ\n"
         "ACC = 1.0E-8\nMAXIT = 100\n" +
         aproximado_ejemplo(escalado) + "*VARIABLES DE DISEÑO\n1 A " + n + " AREA " + std::to_string(minimo) +
         " " + a0 + " 40.0\nFIN\n>REDUCCION DEL PROBLEMA DE DISEÑO\nNMINRO = " + nr + "\nNMAXRO = " + nr +
         "\n>TRANSFORMACION DE VARIABLES\nTRSV = NULA\n>PROPIEDADES DE DISEÑO\n";
    for (std::size_t g = 1; g <= tensiones.size(); ++g)
        m += std::to_string(g) + " " + std::to_string(g) + " IPE AREA 0.0 1\n1.0 1 " + std::to_string(g) +
             " 1.0\n";
    m += "FIN\n>FUNCION OBJETIVO\nTIPFUN = PESO\n>RESTRICCIONES DE TENSION\nELEMENTOS RESTRINGIDOS\n"
         "TIPO TENSION ELEMENTOS = 1 A " +
         std::to_string(barras.size()) + "\n";
    if (!desplazamientos.empty()) {
        m += ">RESTRICCIONES DE DESPLAZAMIENTO\n";
        const std::string l = std::to_string(limite);
        for (const std::string& d : desplazamientos) m += d + " " + l + " " + l + "\n";
    }
    return m + "*FIN\n";
}

// The classic ten-bar cantilever truss: two bays of 360 in, nodes 5 and 6 on the wall, 100 kips down at
// the free lower nodes 2 and 4, areas from 0.1 in2 (10 at the start), every bar +-25 ksi; `desplazamiento`
// adds a limit of +-2 in on every free node in x and y.
std::string diez_barras(bool desplazamiento, bool escalado) {
    std::vector<std::string> barras, desp;
    const int conex[10][2] = {{5, 3}, {3, 1}, {6, 4}, {4, 2}, {3, 4}, {1, 2}, {5, 4}, {6, 3}, {3, 2}, {4, 1}};
    for (int e = 0; e < 10; ++e)
        barras.push_back(std::to_string(conex[e][0]) + " " + std::to_string(conex[e][1]) + " 1 " +
                         std::to_string(e + 1));
    if (desplazamiento)
        for (int nudo = 1; nudo <= 4; ++nudo)
            for (int gdl = 1; gdl <= 2; ++gdl)
                desp.push_back(std::to_string(nudo) + " " + std::to_string(gdl));
    return celosia_pulgadas("DIEZ", "EP_NA_XY", "TODO DZ GX GY GZ\n5 DX DY\n6 DX DY\n",
                            {"720 360 0", "720 0 0", "360 360 0", "360 0 0", "0 360 0", "0 0 0"}, barras,
                            {"2 0 -100000\n4 0 -100000\n"},
                            std::vector<std::string>(10, "25000.0 25000.0 25000.0"), desp, 2.0, 0.1, 10.0,
                            escalado);
}

// The classic 25-bar transmission tower (nodes 7 to 10 on the ground, eight groups of bars), two load
// cases, +-40 ksi in tension and the groups' buckling stresses in compression, +-0.35 in on every free
// node in x, y and z, areas from 0.01 in2 (1 at the start).
std::string torre_25_barras() {
    const int conex[25][3] = {{1, 2, 1}, {1, 4, 2}, {2, 3, 2}, {1, 5, 2}, {2, 6, 2}, {2, 4, 3}, {2, 5, 3},
                              {1, 3, 3}, {1, 6, 3}, {3, 6, 4}, {4, 5, 4}, {3, 4, 5}, {5, 6, 5}, {3, 10, 6},
                              {6, 7, 6}, {4, 9, 6}, {5, 8, 6}, {3, 8, 7}, {4, 7, 7}, {6, 9, 7}, {5, 10, 7},
                              {3, 7, 8}, {4, 8, 8}, {5, 9, 8}, {6, 10, 8}};
    std::vector<std::string> barras, desp;
    for (const auto& b : conex)
        barras.push_back(std::to_string(b[0]) + " " + std::to_string(b[1]) + " 1 " + std::to_string(b[2]));
    for (int nudo = 1; nudo <= 6; ++nudo)
        for (int gdl = 1; gdl <= 3; ++gdl) desp.push_back(std::to_string(nudo) + " " + std::to_string(gdl));
    std::vector<std::string> tensiones;
    for (const char* c : {"35092", "11590", "17305", "35092", "35092", "6759", "6959", "11082"})
        tensiones.push_back(std::string("40000.0 ") + c + ".0 40000.0");
    return celosia_pulgadas("TORRE", "EE_NA",
                            "TODO GX GY GZ\n7 DX DY DZ\n8 DX DY DZ\n9 DX DY DZ\n10 DX DY DZ\n",
                            {"-37.5 0 200", "37.5 0 200", "-37.5 37.5 100", "37.5 37.5 100", "37.5 -37.5 100",
                             "-37.5 -37.5 100", "-100 100 0", "100 100 0", "100 -100 0", "-100 -100 0"},
                            barras,
                            {"1 1000 10000 -5000\n2 0 10000 -5000\n3 500 0 0\n6 500 0 0\n",
                             "1 0 20000 -5000\n2 0 -20000 -5000\n"},
                            tensiones, desp, 0.35, 0.01, 1.0, true);
}

// The 72-bar space tower of the literature (Venkayya 1971; Schmit and Farshi 1974): four storeys of 60 in
// on a square of 120 in, nodes 1 to 4 on top and 17 to 20 on the ground; per storey (the top one first)
// four legs, eight face diagonals, four horizontals and two plan diagonals at its top, a group each (16
// groups); E = 1e7 psi, 0.1 lb/in3, every bar +-25 ksi, nodes 1 to 4 within +-0.25 in in x and y, areas
// from 0.1 in2 (1 at the start). Case 1: 5 kips along x and y and 5 kips down at node 1; case 2: 5 kips
// down at each of nodes 1 to 4. Its least weight is 379.6 lb (Schmit and Miura, "Approximation concepts
// for efficient structural synthesis", NASA CR-2552, 1976; 379.61 lb to SLSQP from many starts).
constexpr double kPesoTorre72 = 379.61;
struct Torre72 {
    std::vector<std::string> nudos, barras;
    std::array<double, 16> longitudes{};  // the total length of each group's bars, in
};
Torre72 torre_72() {
    Torre72 t;
    const double esquinas[4][2] = {{0.0, 0.0}, {120.0, 0.0}, {120.0, 120.0}, {0.0, 120.0}};
    for (int nivel = 0; nivel <= 4; ++nivel)
        for (const auto& e : esquinas)
            t.nudos.push_back(std::to_string(e[0]) + " " + std::to_string(e[1]) + " " +
                              std::to_string(240.0 - 60.0 * nivel));
    const auto nudo = [](int nivel, int esquina) { return 4 * nivel + esquina % 4 + 1; };
    const auto barra = [&](int a, int b, int g) {
        t.barras.push_back(std::to_string(a) + " " + std::to_string(b) + " 1 " + std::to_string(g));
        double l2 = 0.0;
        for (int k = 0; k < 3; ++k) {
            const auto coordenada = [&](int n) {
                const int c = (n - 1) % 4, nivel = (n - 1) / 4;
                return k < 2 ? esquinas[c][k] : 240.0 - 60.0 * nivel;
            };
            l2 += std::pow(coordenada(a) - coordenada(b), 2);
        }
        t.longitudes[static_cast<std::size_t>(g - 1)] += std::sqrt(l2);
    };
    for (int s = 0; s < 4; ++s) {
        for (int c = 0; c < 4; ++c) barra(nudo(s, c), nudo(s + 1, c), 4 * s + 1);
        for (int c = 0; c < 4; ++c) {
            barra(nudo(s, c), nudo(s + 1, c + 1), 4 * s + 2);
            barra(nudo(s, c + 1), nudo(s + 1, c), 4 * s + 2);
        }
        for (int c = 0; c < 4; ++c) barra(nudo(s, c), nudo(s, c + 1), 4 * s + 3);
        barra(nudo(s, 0), nudo(s, 2), 4 * s + 4);
        barra(nudo(s, 1), nudo(s, 3), 4 * s + 4);
    }
    return t;
}
std::string torre_72_barras() {
    const Torre72 t = torre_72();
    std::vector<std::string> desp;
    for (int nudo = 1; nudo <= 4; ++nudo)
        for (int gdl = 1; gdl <= 2; ++gdl) desp.push_back(std::to_string(nudo) + " " + std::to_string(gdl));
    return celosia_pulgadas(
        "TORRE72", "EE_NA", "TODO GX GY GZ\n17 DX DY DZ\n18 DX DY DZ\n19 DX DY DZ\n20 DX DY DZ\n", t.nudos,
        t.barras, {"1 5000 5000 -5000\n", "1 0 0 -5000\n2 0 0 -5000\n3 0 0 -5000\n4 0 0 -5000\n"},
        std::vector<std::string>(16, "25000.0 25000.0 25000.0"), desp, 0.25, 0.1, 1.0, false);
}

// A bracket of two pin-jointed bars of a simple continuous family (I/A2: I = A^2 for the area A, W = A):
// bar 1 from (0, 0) to the loaded node 3 (400, 0), L1 = 400 cm, bar 2 from (0, 300) to node 3, L2 = 500
// cm; P = 1500 kp down at node 3, so bar 1 carries N1 = 1500 x 400 / 300 = 2000 kp in compression and
// bar 2 N2 = 1500 x 500 / 300 = 2500 kp in tension whatever the areas (statically determinate); E = 2.1E6
// kp/cm2, 1400 kp/cm2 allowed, yield 2600 kp/cm2; one area variable a bar (0.1 to 10 cm2, 3 at the
// start), least volume V = 400 A1 + 500 A2 by NLPQL. `restricciones` is the type line of the stress
// section, `resto` the sections after it.
std::string escuadra_larga(std::string_view restricciones, std::string_view resto = "") {
    std::string m =
        "*CONTROL DEL PROBLEMA\nIDPR = ESCLARGA\nTITU = \"Escuadra\"\nIDPU = TOEF\nTIPEJ = OPTIM\n"
        "TIPEST = EP_NA_XY\nPAEF = KORV\nSISUNI = cmkp\n*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\n"
        "TIPAN = LINE\n>COORDENADAS\n1 0 0 0\n2 0 300 0\n3 400 0 0\n>RESTRICCIONES\nTODO DZ GX GY GZ\n"
        "1 DX DY\n2 DX DY\n>MATERIALES\n1 2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 2600.0\n>PROPIEDADES\n"
        "1 1.0 0 0 0.5 1.8 0.16\n2 1.0 0 0 0.5 1.8 0.16\n>ELEMENTOS\nGRUPO 1 BNA\n1 1 3 1 1\n2 2 3 1 2\n"
        ">CARGAS\nESTADO 1 \"Carga en el nudo 3\"\nCARGAS EN NUDOS\n3 0 -1500\n"
        ">CARACTERISTICAS DE DISEÑO\nTENSIONES MAXIMAS\n1 A 2 1400.0 1400.0 1400.0\n*OPTIMIZACION\n"
        ">METODO DE OPTIMIZACION\nMETODO = DIEX\n>PROGRAMACION MATEMATICA\nALGO = NLPQ\nACC = 1.0E-6\n"
        "MAXIT = 60\n*VARIABLES DE DISEÑO\n1 A 2 AREA 0.1 3.0 10.0\nFIN\n>REDUCCION DEL PROBLEMA DE DISEÑO\n"
        "NMINRO = 4\nNMAXRO = 4\n>TRANSFORMACION DE VARIABLES\nTRSV = NULA\n>PROPIEDADES DE DISEÑO\n"
        "1 1 I/A2 AREA 0.0 1\n1.0 1 1 1.0\n2 2 I/A2 AREA 0.0 1\n1.0 1 2 1.0\nFIN\n>FUNCION OBJETIVO\n"
        "TIPFUN = VOLU\n>RESTRICCIONES DE TENSION\nELEMENTOS RESTRINGIDOS\n";
    m.append(restricciones).append("\n").append(resto).append("*FIN\n");
    return m;
}

// A two-bar truss whose height is a design variable: supports (-B, 0) and (B, 0), B = 100 cm, the bars
// meeting at node 3 (0, H), where P = 2000 kp acts upwards; variable 1 the area A of both bars (0.1 to 10
// cm2, 1 at the start), variable 2 the height H, the y coordinate of node 3 (20 to 300 cm, 50 at the
// start); 1000 kp/cm2 allowed, least volume by NLPQL.
std::string altura_variable() {
    return "*CONTROL DEL PROBLEMA\nIDPR = ALTURA\nTITU = \"Dos barras de altura variable\"\nIDPU = TOEF\n"
           "TIPEJ = OPTIM\nTIPEST = EP_NA_XY\nPAEF = KORV\nSISUNI = cmkp\n*PARAMETROS DE ANALISIS\n"
           ">TIPO DE ANALISIS\nTIPAN = LINE\n>COORDENADAS\n1 -100 0 0\n2 100 0 0\n3 0 50 0\n>RESTRICCIONES\n"
           "TODO DZ GX GY GZ\n1 DX DY\n2 DX DY\n>MATERIALES\n1 2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 2600.0\n"
           ">PROPIEDADES\n1 1.0 0 0 0.5 1.8 0.16\n>ELEMENTOS\nGRUPO 1 BNA\n1 1 3 1 1\n2 2 3 1 1\n>CARGAS\n"
           "ESTADO 1 \"Carga en el nudo 3\"\nCARGAS EN NUDOS\n3 0 2000\n>CARACTERISTICAS DE DISEÑO\n"
           "TENSIONES MAXIMAS\n1 1000.0 1000.0 1000.0\n*OPTIMIZACION\n>METODO DE OPTIMIZACION\nMETODO = "
           "DIEX\n"
           ">PROGRAMACION MATEMATICA\nALGO = NLPQ\nACC = 1.0E-6\nMAXIT = 60\n*VARIABLES DE DISEÑO\n"
           "1 A 0.1 1.0 10.0\n2 H 20.0 50.0 300.0\nFIN\n>REDUCCION DEL PROBLEMA DE DISEÑO\nNMINRO = 2\n"
           "NMAXRO = 2\n>TRANSFORMACION DE VARIABLES\nTRSV = NULA\n>PROPIEDADES DE DISEÑO\n"
           "1 1 IPE AREA 0.0 1\n1.0 1 1 1.0\nFIN\n>COORDENADAS DE DISEÑO\n1 0.0 1\n1.0 1 2 1.0\n"
           "COORDENADAS DIRECTAS\n3 Y 1\nFIN\n>FUNCION OBJETIVO\nTIPFUN = VOLU\n>RESTRICCIONES DE TENSION\n"
           "ELEMENTOS RESTRINGIDOS\nTIPO TENSION ELEMENTOS = 1 A 2\n*FIN\n";
}

// The optimum of the five-bar trusses (opt_directo_*, opt_aprox_*): the stresses are inactive, and
// Lagrange's condition gives areas proportional to |N| and W* = 16 rho P L^2 / (E delta) with rho 7.85e-3
// kp/cm3, P 2000 kp, L 100 cm, E 2.1e6 kp/cm2, delta 0.1 cm.
constexpr double kRho = 7.85e-3, kP = 2000.0, kL = 100.0, kE = 2.1e6, kSigma = 1000.0, kDelta = 0.1;
constexpr double kPesoCincoBarras = 16.0 * kRho * kP * kL * kL / (kE * kDelta);
constexpr const char* kTensiones = "ELEMENTOS RESTRINGIDOS\nTIPO TENSION ELEMENTOS = 1 A 5\n";
constexpr const char* kFlecha = ">RESTRICCIONES DE DESPLAZAMIENTO\n2 2 0.1 0.1\n";

// The text with each `de` replaced by `a` (the replacement must happen).
std::string cambia(std::string texto, std::string_view de, std::string_view a) {
    const std::size_t i = texto.find(de);
    EXPECT_NE(i, std::string::npos) << de;
    if (i != std::string::npos) texto.replace(i, de.size(), a);
    return texto;
}

// A truss of celosia_pulgadas solved in the dual: the same approximation, its subproblems solved by VF13 on
// the multipliers to ACC = 1e-10. The design x(lambda) meets the approximate restrictions only as closely as
// the multipliers are found: with the examples' 1e-8 the ten-bar truss under its stresses keeps designs
// about 1e-5 outside them and ends by its oscillation control at 1593.41.
std::string dual(const std::string& modelo) {
    return cambia(modelo, "METODO = DIAP\n>PROGRAMACION MATEMATICA\nALGO = NLPQ\nACC = 1.0E-8",
                  "METODO = DUAP\n>PROGRAMACION MATEMATICA\nALGO = VF13\nACC = 1.0E-10");
}

// The ten-bar truss of diez_barras with its displacement limits as a discrete problem of the genetic
// algorithm: each area one of 16 values from 0.1 to 40 in2 (a step of 2.66 in2), 20 members over 30
// generations; a member within TOLT = TOLD = 0.05 of its stress and displacement restrictions counts as
// valid for it, so that its best design may violate them by up to 5 %.
std::string diez_barras_ag() {
    return cambia(cambia(diez_barras(true, false), "TIPEJ = OPTIM", "TIPEJ = OPT_AG"), "IDPR = DIEZ\n",
                  "IDPR = DIEZ\nTITU = \"Diez barras\"\n") +
           "&GA NPOPSIZ = 20, MAXGEN = 30, PMUTATE = 0.02, PCROSS = 0.8, IDUM = -42, IELITE = 1,\n"
           "    NPOSIBL = 10*16,\n"
           "    TIPOFT = 'RepB', TIPORT = 'RMV', FACT = 3.0, EXPT = 1.0, TOLT = 0.05, EXPF = 1.0, TIPOPEN = "
           "-2,\n"
           "    TIPOFD = 'RepB', TIPORD = 'RMV', FACD = 3.0, EXPD = 1.0, TOLD = 0.05 /\n";
}

// The five-bar truss with its load ten times as large (20000 kp at node 2) on IPE profiles between which
// the section is interpolated (TIPEJ = VINT): every area variable from `minimo` to `maximo`, `inicio` at
// the start.
std::string vint_ipe(double minimo, double inicio, double maximo) {
    const std::string m = cinco_barras("VINTIPE", {1, 2, 3, 4, 5}, "NMINRO = 5\nNMAXRO = 5\n", kTensiones);
    return cambia(
        cambia(cambia(m, "TIPEJ = OPTIM", "TIPEJ = VINT"), "2 0 -2000\n", "2 0 -20000\n"),
        "AREA 0.1 1.0 10.0",
        "AREA " + std::to_string(minimo) + " " + std::to_string(inicio) + " " + std::to_string(maximo));
}

struct Camino {
    const char* id;
    const char* ejemplo;  // the example model of the installation (empty: `modelo`)
    std::string modelo;   // a model written here
    const char* guion;    // the script
    double optimo;        // the objective at the optimum
    double tolerancia;
    std::string referencia;
    double holgura = 1e-5;                // how far the most violated restriction may fall below 0
    bool sin_errores = false;             // nothing written to the errors file
    int estado = store::kSalidaCorrecta;  // the exit status
};

class CaminosOptimizacion : public prueba::PruebaEjemplo {
  protected:
    // A fresh row with the catalogue of equal-leg angles (Perfiles/L.PER) beside the model.
    void fila_con_angulares() {
        reinicia_fila();
        std::filesystem::copy_file(prueba::instalacion() / "Perfiles" / "L.PER",
                                   en_raiz(u8"Perfiles") / "L.PER",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The figures of the result line (the standard output, UTF-8): objective and most violated restriction
    // (0 when there is none), whether or not the line first says that the design violates.
    static bool linea_resultado(const std::string& utf8, double& objetivo, double& restriccion) {
        const std::string salida = fileio::de_utf8(utf8);
        const std::string clave = "función objetivo = ";
        const std::size_t l = salida.rfind(" Optimización: ");
        if (l == std::string::npos) return false;
        const std::size_t i = salida.find(clave, l);
        if (i == std::string::npos || i > salida.find('\n', l)) return false;
        objetivo = std::strtod(salida.c_str() + i + clave.size(), nullptr);
        restriccion = 0.0;
        const std::size_t fin = salida.find('\n', i);
        const std::size_t j = salida.find(" = ", i + clave.size());
        if (j != std::string::npos && j < fin) restriccion = std::strtod(salida.c_str() + j + 3, nullptr);
        return true;
    }
};

TEST_F(CaminosOptimizacion, CadaCaminoLlegaAlOptimoConocido) {
    const std::string lagrange = "Lagrange: areas proportional to |N|, W* = 16 rho P L^2 / (E delta)";
    // Fully stressed (statically determinate): A = |N| / sigma, W = rho sum L |N| / sigma = rho 800 cm3.
    const double totalmente_tensada =
        kRho * (2.0 * kL * kP / 2.0 + 2.0 * std::sqrt(2.0) * kL * kP / std::sqrt(2.0) + kL * kP) / kSigma;
    const std::string tensada = "fully stressed: A = |N| / sigma, W = rho sum L |N| / sigma = rho 800 cm3";
    // Two bars: fully stressed, V = 2000/1000 * 500 + 1300/1000 * 1300 = 2690 cm3; resized on the lightest
    // angles whose area reaches N / 1000 (L 30.4, 2.267 cm2; L 25.3, 1.423 cm2): V = 2983.4 cm3.
    const double dos_continuo = 2.0 * 500.0 + 1.3 * 1300.0, dos_perfiles = 2.267 * 500.0 + 1.423 * 1300.0;
    // Three bars: with A1 = A3 and P / sigma = 2 cm2 the tension of bar 1 in case 1,
    // sigma1 = P (sqrt2 A1 + A2) / (sqrt2 A1^2 + 2 A1 A2), is the active restriction (the compression of bar
    // 3 stays near 268 kp/cm2); W = rho L (2 sqrt2 A1 + A2) on it is least (d W / d A1 = 0) at A1 = (P /
    // sigma) (3 + sqrt3) / 6, A2 = (P / sigma) / sqrt6 (Schmit's three-bar truss).
    const double a1 = kP / kSigma * (3.0 + std::sqrt(3.0)) / 6.0, a2 = kP / kSigma / std::sqrt(6.0);
    const double tres = kRho * kL * (2.0 * std::sqrt(2.0) * a1 + a2);
    const std::string placa_ref = "uniform tension: sigma = P / (b t) = 0.1, t* = 1 mm";
    // The bracket's bar 1 (N1 = 2000 kp, L1 = 400 cm) under Euler buckling, and under the omega method
    // (solved by bisection: omega(A) N1 / A falls as A grows).
    constexpr double kPi2 = 9.8696097, kN1 = 2000.0, kL1 = 400.0, kFy = 2600.0, kAdm = 1400.0;
    const double a_euler = kL1 * std::sqrt(kN1 / (kPi2 * kE));
    const auto omega = [&](double a) {
        const double r = kFy / (kPi2 * kE * a / (kL1 * kL1)), b = 0.65 * r + 0.5;
        return b + std::sqrt(b * b - r);
    };
    double a_omega = 0.1;
    for (double alto = 10.0; alto - a_omega > 1e-12;) {
        const double medio = 0.5 * (a_omega + alto);
        (omega(medio) * kN1 / medio > kAdm ? a_omega : alto) = medio;
    }

    const std::string cinco = cinco_barras("CINCO", {1, 2, 3, 4, 5}, "NMINRO = 5\nNMAXRO = 5\n", kTensiones);
    const std::string vdisc = prueba::lee_bytes(prueba::instalacion() / "Datos" / "celosia_vdisc.ptk");
    const Camino caminos[] = {
        {"direct method, NLPQL", "opt_directo_nlpq.ptk", "", kAutomatico, kPesoCincoBarras, 1e-4, lagrange},
        {"direct method, VF13", "opt_directo_vf13.ptk", "", kAutomatico, kPesoCincoBarras, 1e-4, lagrange},
        {"primal approximations (moving asymptotes), NLPQL", "opt_aprox_primal.ptk", "", kAutomatico,
         kPesoCincoBarras, 1e-4, lagrange, 1e-3},
        {"dual approximations, VF13", "opt_aprox_dual.ptk", "", kAutomatico, kPesoCincoBarras, 1e-4, lagrange,
         1e-3},
        {"stress ratio, two-bar truss", "celosia_diseno.ptk", "", kRelacionTensiones, 2690.0, 1e-2,
         "equilibrium of node 3: N = 2000 and 1300 kp, A = N / 1000, V = 2.0 x 500 + 1.3 x 1300", 1e-3},
        {"design scaling, two-bar truss", "celosia_diseno.ptk", "", kEscalado, 3600.0, 1e-2,
         "one factor for both areas, the largest ratio 2000 / 1000 = 2: V = 2 x 500 + 2 x 1300", 1e-3},
        {"discrete design on catalogue angles", "celosia_vdisc.ptk", "", kDiscretas, 2983.40, 1e-2,
         "the lightest angles of Perfiles/L.PER whose area reaches N / 1000: L 30.4 (2.267 cm2) and L 25.3 "
         "(1.423 cm2), V = 2.267 x 500 + 1.423 x 1300",
         1e-3},
        {"stress ratio, plate thickness under Von Mises", "", placa("TIPO TEVM ELEMENTOS = 1 A 4"),
         kRelacionTensiones, 2.0e6, 1.0, placa_ref, 1e-3},
        {"design scaling, plate thickness under Von Mises", "", placa("TIPO TEVM ELEMENTOS = 1 A 4"),
         kEscalado, 2.0e6, 1.0, "uniform tension: one variable scaled by sigma / 0.1, t* = 1 mm", 1e-3},
        {"automatic run, plate thickness under Von Mises", "", placa("TIPO TEVM ELEMENTOS = 1 A 4"),
         kAutomatico, 2.0e6, 1.0, placa_ref, 1e-3},
        {"grouped stress restrictions (ARESTT SI), two restricted bars in each of two property sets", "",
         cinco_barras("GRUPOS", {1, 1, 2, 2, 3}, "NMINRO = 3\nNMAXRO = 3\n",
                      "ARESTT SI\n" + std::string(kTensiones)),
         kAutomatico, totalmente_tensada, 2e-5 * totalmente_tensada, tensada, 1e-5, true},
        {"ARESTT SI and two more property sets that hold no bar", "",
         cinco_barras("GRUPOS", {1, 1, 2, 2, 3}, "NMINRO = 3\nNMAXRO = 3\n",
                      "ARESTT SI\n" + std::string(kTensiones), 2),
         kAutomatico, totalmente_tensada, 2e-5 * totalmente_tensada, tensada, 1e-5, true},
        {"restrictions to consider (REDENR): the five stresses, not the deflection", "",
         cinco_barras("CONSIDER", {1, 2, 3, 4, 5},
                      "REDENR = SI\nNMINRO = 5\nNMAXRO = 5\nRESTRICCIONES A CONSIDERAR\n1 A 5\n",
                      std::string(kTensiones) + kFlecha),
         kAutomatico, totalmente_tensada, 2e-5 * totalmente_tensada, tensada},
        {"restrictions to consider (REDENR): the deflection alone", "",
         cinco_barras("CONSIDER", {1, 2, 3, 4, 5},
                      "REDENR = SI\nNMINRO = 5\nNMAXRO = 5\nRESTRICCIONES A CONSIDERAR\n6\n",
                      std::string(kTensiones) + kFlecha),
         kAutomatico, kPesoCincoBarras, 2e-5 * kPesoCincoBarras, lagrange},
        {"resizing on catalogue angles inside a continuous problem (REDIM = SI)", "", dos_barras(),
         kAutomatico, dos_continuo, 2e-5 * dos_continuo, "equilibrium of node 3, V = 2.0 x 500 + 1.3 x 1300"},
        {"the resizing order alone on a continuous problem", "", dos_barras(), kRedimensionado, dos_perfiles,
         2e-5 * dos_perfiles,
         "the lightest angles whose area reaches N / 1000, V = 2.267 x 500 + 1.423 x 1300"},
        // the line gives the last design whose objective and restrictions were both evaluated, which the
        // dual brings within 5e-5 of the optimum; its oscillation control stops it, which the line and
        // the status say (not converged)
        {"dual of the hybrid approximation on two load cases", "", tres_barras(), kAutomatico, tres,
         1e-4 * tres, "Schmit's three-bar truss: A1 = (P / sigma)(3 + sqrt3) / 6, A2 = (P / sigma) / sqrt6",
         1e-5, false, store::kSalidaNoConvergida},
        // Group 96e: plane-element thickness, the steel-code checks of catalogue angles, member buckling.
        // The plate's four Von Mises restrictions are equal at every design: the direct method from t = 10
        // stopped at t = 1.337 (restriction 0.25) and called it the optimum.
        {"direct method (NLPQL), plate thickness under Von Mises", "", placa("TIPO TEVM ELEMENTOS = 1 A 4"),
         kContinuas, 2.0e6, 1.0, placa_ref, 1e-3},
        {"automatic run without stress-ratio cycles (NITSR0 = 0), plate thickness under Von Mises", "",
         placa("TIPO TEVM ELEMENTOS = 1 A 4", 0), kAutomatico, 2.0e6, 1.0, placa_ref, 1e-3},
        // ASCE, type 1111 (KLr = L / rn): compression Fa = (1 - KLr^2 / (2 Cc^2)) Fy, Cc = pi sqrt(2 E / Fy)
        // = 172.07 (Fa = pi^2 E / KLr^2 beyond); tension on A - d e (one hole of the angle's bolt d, its
        // thickness e). Bar 1 (C 2000, L 100): L 30.4 (A 2.267, rn 0.5766) has KLr 173.4 > Cc, Fa 689.1,
        // 1562 kp; L 35.4 (A 2.667, rn 0.6784) KLr 147.4, Fa (1 - 147.4^2 / 59217) 1400 = 886.3, 2364 kp.
        // Bar 2 (T 2500): L 25.4 (1.853 - 0.6 x 0.4) 1400 = 2258 and L 30.3 (1.737 - 0.8 x 0.3) 1400 = 2096
        // fall short, L 30.4 (2.267 - 0.8 x 0.4) 1400 = 2726. V = 2.667 x 100 + 2.267 x 125.
        {"ASCE checks of catalogue angles (PANDEO_A), discrete design", "",
         escuadra("1111", "TIPO PANDEO_A ELEMENTOS = 1 A 2"), kDiscretas, 2.667 * 100.0 + 2.267 * 125.0, 1e-2,
         "ASCE by hand: bar 1 L 35.4 (Fa 886.3 kp/cm2), bar 2 L 30.4 (net area 1.947 cm2)", 1e-3, true},
        // NBE-MV (type 51111, beta 1): net area = area (hole of diameter 0), s = N / A against 1400: bar 1
        // needs 2000 / 1400 = 1.429 cm2, L 30.3 (1.737; L 25.3 has 1.423); bar 2 2500 / 1400 = 1.786 cm2,
        // L 25.4 (1.853). V = 1.737 x 100 + 1.853 x 125.
        {"NBE-MV checks of catalogue angles, discrete design", "",
         escuadra("51111", "NORMA = NBE-MV\nTIPO TENSION ELEMENTOS = 1 A 2"), kDiscretas,
         1.737 * 100.0 + 1.853 * 125.0, 1e-2, "NBE-MV by hand: A >= N / 1400, bar 1 L 30.3, bar 2 L 25.4",
         1e-3, true},
        // Member global buckling on the bars in tension (1-2, 2-3 and the post): never active, so the
        // optimum stays fully stressed, and the restriction selection finds each member's property.
        {"member global buckling (N_MV_103) on the bars in tension", "",
         cinco_barras("PANDEO", {1, 2, 3, 4, 5}, "NMINRO = 5\nNMAXRO = 8\n",
                      std::string(kTensiones) +
                          ">RESTRICCIONES DE PANDEO DE ELEMENTOS\nELEMENTOS RESTRINGIDOS\n"
                          "TIPO N_MV_103 MACROELEMS = 1 2 5\n"),
         kAutomatico, totalmente_tensada, 2e-5 * totalmente_tensada, tensada, 1e-5, true},
        // Approximate methods and discrete design on the classic trusses
        {"primal of the moving asymptotes, ten-bar truss under stress limits", "", diez_barras(false, false),
         kAutomatico, 1593.18, 0.05,
         "ten-bar truss with every bar at +-25 ksi: 1593.18 lb (Haftka and Gurdal, 1593.2 lb; the direct "
         "method reaches 1593.18 on this model)"},
        {"primal of the moving asymptotes, ten-bar truss under stress and displacement limits", "",
         diez_barras(true, true), kAutomatico, 5076.67, 0.1,
         "ten-bar truss, +-25 ksi and +-2 in: Rizzi's 5076.66 lb, the KKT point the direct method reaches "
         "too (5076.67)"},
        {"primal of the moving asymptotes, 25-bar tower, two load cases", "", torre_25_barras(), kAutomatico,
         545.16, 0.05,
         "25-bar tower, +-0.35 in: 545.2 lb (Rizzi, 545.22; the direct method reaches 545.163)"},
        {"dual of the moving asymptotes (VF13), ten-bar truss under stress limits", "",
         dual(diez_barras(false, false)), kAutomatico, 1593.18, 0.05,
         "ten-bar truss with every bar at +-25 ksi: 1593.18 lb (Haftka and Gurdal, 1593.2 lb; the direct "
         "method reaches 1593.18 on this model)"},
        {"dual of the moving asymptotes (VF13), ten-bar truss under stress and displacement limits", "",
         dual(diez_barras(true, true)), kAutomatico, 5076.67, 0.1,
         "ten-bar truss, +-25 ksi and +-2 in: Rizzi's 5076.66 lb, the KKT point the direct method reaches "
         "too (5076.67)"},
        {"dual of the moving asymptotes (VF13), 25-bar tower, two load cases", "", dual(torre_25_barras()),
         kAutomatico, 545.16, 0.05,
         "25-bar tower, +-0.35 in: 545.2 lb (Rizzi, 545.22; the direct method reaches 545.163)"},
        // Execution types with their commands, and the objectives: the five-bar truss under its stresses
        // alone is statically determinate, so each bar's area A = |N| / sigma (1, 1, sqrt2, sqrt2, 2 cm2)
        // is least whatever the objective grows with.
        {"\"Opt. Variables continuas\" on a continuous problem", "", cinco, kContinuas, totalmente_tensada,
         2e-5 * totalmente_tensada, tensada},
        {"objective VOLU", "", cambia(cinco, "TIPFUN = PESO", "TIPFUN = VOLU"), kAutomatico, 800.0,
         2e-5 * 800.0, "fully stressed: V = sum L |N| / sigma = 2 x 100 x 1 + 2 x 141.42 x 1.4142 + 100 x 2"},
        {"objective SUPE", "", cambia(cinco, "TIPFUN = PESO", "TIPFUN = SUPE"), kAutomatico,
         4.0 + 2.0 * std::sqrt(2.0), 2e-5 * 6.83, "fully stressed: sum A = 1 + 1 + sqrt2 + sqrt2 + 2 cm2"},
        {"objective COST by volume (CPUV 2.0)", "",
         cambia(cinco, "TIPFUN = PESO", "TIPFUN = COST\nFACTORES DE COSTE\n1 A 5 CPUV 2.0"), kAutomatico,
         1600.0, 2e-5 * 1600.0, "fully stressed: 2.0 x V, V = 800 cm3"},
        // Between catalogue profiles (VINT): the area is the law's value itself, so a truss has the
        // continuous optimum; the load ten times the five-bar truss's puts every area among the IPE's
        // (IPE 80, 7.643 cm2, to IPE 600, 156 cm2)
        {"continuous variables between catalogue IPE profiles (VINT)", "", vint_ipe(8.0, 30.0, 100.0),
         kContinuas, 10.0 * totalmente_tensada, 2e-5 * 10.0 * totalmente_tensada,
         "fully stressed under 20000 kp: A = |N| / sigma = 10, 10, 14.14, 14.14, 20 cm2, W = rho 8000 cm3"},
        {"automatic run of a discrete design (VDISC) on catalogue angles", "", vdisc, kAutomatico, 2983.40,
         1e-2,
         "the lightest angles of Perfiles/L.PER whose area reaches N / 1000: V = 2.267 x 500 + 1.423 x 1300",
         1e-3},
        // The one-shot rounding (VDISC_RU) delivers the rounded angles: its line gives their volume and
        // restrictions (bar 2-3: 1 - 1300 / (1.423 x 1000) = 0.0864), not the continuous 2690 whose design
        // it no longer holds.
        {"automatic run of a one-shot rounding (VDISC_RU) on catalogue angles", "",
         cambia(vdisc, "TIPEJ = VDISC\n", "TIPEJ = VDISC_RU\n"), kAutomatico, 2983.40, 1e-2,
         "each area rounded up to the lightest angle of Perfiles/L.PER that reaches it: L 30.4 (2.267 cm2) "
         "and "
         "L 25.3 (1.423 cm2), V = 2.267 x 500 + 1.423 x 1300",
         1e-3},
        // A node coordinate as design variable: each bar is L = sqrt(B^2 + H^2) long and carries N = P L /
        // (2 H), so at its stress limit A = N / sigma and V = 2 A L = P (B^2 + H^2) / (sigma H), least where
        // dV / dH = 0: H* = B = 100 cm, A* = sqrt2 cm2, V* = 2 P B / sigma = 400 cm3.
        {"a node coordinate as design variable (the height of a two-bar truss)", "", altura_variable(),
         kAutomatico, 2.0 * kP * kL / kSigma, 2e-5 * 400.0,
         "two-bar truss of height H: H* = B, V* = 2 P B / sigma"},
        // A material law E = 2.1E6 m (m from 0.5 to 2) under the deflection alone: the weight does not
        // depend on m and the deflection falls as 1 / m at any areas, so m* = 2 and Lagrange's areas for E =
        // 4.2E6 kp/cm2: W* = 16 rho P L^2 / (2 E delta).
        {"a material variable: Young's modulus E = 2.1E6 m under the deflection", "",
         cambia(cambia(cambia(cinco_barras("MODULO", {1, 2, 3, 4, 5}, "NMINRO = 1\nNMAXRO = 1\n", kFlecha),
                              ">RESTRICCIONES DE TENSION\n", ""),
                       "1 A 5 AREA 0.1 1.0 10.0\n", "1 A 5 AREA 0.1 1.0 10.0\n6 M 0.5 1.0 2.0\n"),
                ">FUNCION OBJETIVO",
                ">MATERIALES DE DISEÑO\n0 E 0.0 1\n2.1E6 1 6 1.0\nFIN\n>FUNCION OBJETIVO"),
         kAutomatico, kPesoCincoBarras / 2.0, 2e-5 * kPesoCincoBarras,
         lagrange + " with E = 2 x 2.1E6, m at its bound"},
        // A material law rho = 7.85E-3 m (m from 0.5 to 2) under the stresses alone: the fully stressed
        // areas do not depend on the material, W = rho0 m 800 cm3 is least at m* = 0.5.
        {"a material variable: the density rho = 7.85E-3 m under the stresses", "",
         cambia(cambia(cinco, "1 A 5 AREA 0.1 1.0 10.0\n", "1 A 5 AREA 0.1 1.0 10.0\n6 M 0.5 1.0 2.0\n"),
                ">FUNCION OBJETIVO",
                ">MATERIALES DE DISEÑO\n0 Rho 0.0 1\n7.85E-3 1 6 1.0\nFIN\n>FUNCION OBJETIVO"),
         kAutomatico, 0.5 * totalmente_tensada, 2e-5 * totalmente_tensada,
         "fully stressed whatever the material: W = 0.5 rho0 800 cm3"},
        // Euler buckling of bar 1 (PANDEO_E): the critical stress of I/A2 is pi^2 E I / (A L^2) = pi^2 E A /
        // L^2, below 1400 at the optimum, so N1 / A1 = pi^2 E A1 / L1^2 gives A1 = L1 sqrt(N1 / (pi^2 E)) =
        // 3.9293 cm2 (509 kp/cm2); bar 2 in tension A2 = N2 / 1400.
        {"Euler buckling restrictions (PANDEO_E)", "", escuadra_larga("TIPO PANDEO_E ELEMENTOS = 1 A 2"),
         kAutomatico, 400.0 * a_euler + 500.0 * 2500.0 / 1400.0, 2e-5 * 2464.6,
         "Euler: A1 = L1 sqrt(N1 / (pi^2 E)), A2 = N2 / 1400", 1e-5, true},
        // Buckling by the omega method (PANDEO_W): bar 1 needs omega(lambda) N1 / A1 = 1400, lambda = L1 /
        // sqrt(A1), omega = a + sqrt(a^2 - r), a = 0.65 r + 0.5, r = fy / (pi^2 E / lambda^2), fy = 2600
        // kp/cm2: A1 = 6.3082 cm2 (omega 4.4157); bar 2 A2 = N2 / 1400.
        {"omega buckling restrictions (PANDEO_W)", "", escuadra_larga("TIPO PANDEO_W ELEMENTOS = 1 A 2"),
         kAutomatico, 400.0 * a_omega + 500.0 * 2500.0 / 1400.0, 2e-5 * 3416.1,
         "omega method: omega(L1 / sqrt(A1)) N1 / A1 = 1400 solved for A1, A2 = N2 / 1400", 1e-5, true},
        // Slenderness (NORM, lambda = L / sqrt(A) at most 200 in compression and 300 in tension) over the
        // stresses: A1 = max(2000 / 1400, (400 / 200)^2) = 4, A2 = max(2500 / 1400, (500 / 300)^2) = 2.7778.
        {"slenderness restrictions (NORM) with the stresses", "",
         escuadra_larga(
             "TIPO TENSION ELEMENTOS = 1 A 2",
             ">RESTRICCIONES DE ESBELTEZ\nELEMENTOS RESTRINGIDOS\nTIPO = NORM ELEMENTOS = 1 A 2\n"),
         kAutomatico, 400.0 * 4.0 + 500.0 * 25.0 / 9.0, 2e-5 * 2988.9,
         "slenderness: A >= (L / lambda_max)^2, 200 in compression, 300 in tension", 1e-5, true},
        // The fitter's weight W = 20 kp at mid-span, across every bar of the plane (direction (0, 0, -1)),
        // adds W L / (4 Wy) = W L / (4 A) to the stress of bar 2 in tension: A2 = (N2 + W L2 / 4) / 1400 =
        // 5000 / 1400; bar 1 in compression keeps its Euler area.
        {"the fitter's weight (PESO MONTAdoR) on the bar in tension, Euler buckling on the other", "",
         escuadra_larga("TIPO PANDEO_E ELEMENTOS = 1 A 2",
                        ">RESTRICCIONES CONSTRUCTIVAS\nTIPO PESO MONTAdoR\nPESOM 20.0 DIRPM 0.0 0.0 -1.0\n"
                        "ESTADOS 1\n"),
         kAutomatico, 400.0 * a_euler + 500.0 * (2500.0 + 20.0 * 500.0 / 4.0) / 1400.0, 2e-5 * 3357.4,
         "fitter's weight: A2 = (N2 + W L2 / 4) / 1400, A1 = L1 sqrt(N1 / (pi^2 E))", 1e-5, true},
        // An objective constant in the variables (LONG, the bars' total length 300 + 200 sqrt2 cm): every
        // design meeting the stresses is optimal; NLPQL, with no gradient pulling it further in, stopped
        // 1.5e-5 outside the restrictions, within the sum test sqrt(ACC) but not within ACC.
        {"objective LONG, constant in the area variables", "",
         cambia(cinco, "TIPFUN = PESO", "TIPFUN = LONG"), kAutomatico, 300.0 + 200.0 * std::sqrt(2.0),
         1e-5 * 583.0, "the total length of the bars, 300 + 200 sqrt2 cm, met within ACC = 1e-6", 1e-6},
    };
    for (const Camino& c : caminos) {
        SCOPED_TRACE(std::string(c.id) + " (" + c.referencia + ")");
        reinicia_fila();
        const std::string modelo =
            *c.ejemplo != '\0' ? prueba::lee_bytes(prueba::instalacion() / "Datos" / c.ejemplo) : c.modelo;
        // the angles' catalogue of the discrete designs and the resizing; the files of one example carry the
        // model and the script of the row
        for (const char* catalogo : {"L.PER", "IPE.PER"})
            std::filesystem::copy_file(prueba::instalacion() / "Perfiles" / catalogo,
                                       en_raiz(u8"Perfiles") / catalogo,
                                       std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq", c.guion, modelo), c.estado) << error_;
        EXPECT_EQ((salida_ + error_).find("irrecuperable"), std::string::npos) << salida_ << error_;
        if (c.sin_errores) {
            EXPECT_EQ(salida_.find(" Archivo de errores: "), std::string::npos) << salida_;
        }
        double objetivo = 0.0, restriccion = 0.0;
        ASSERT_TRUE(linea_resultado(salida_, objetivo, restriccion)) << salida_ << error_;
        EXPECT_NEAR(objetivo, c.optimo, c.tolerancia) << salida_;
        EXPECT_GE(restriccion, -c.holgura) << salida_;
    }
}

// The sequential approximations on the classic trusses with published optima, by each method (the primal
// of the moving asymptotes, the dual) with the settings of the method's example (opt_aprox_primal.ptk,
// opt_aprox_dual.ptk) and with their built-in settings: a run either reaches the published optimum
// within 0.5 % and says it converged (status 0), or says that its last design has not converged, on the
// result line, in the listing and with status 7; never an irrecoverable error. They stopped 1 to 9 % above
// the optimum and called it converged, or ended in an irrecoverable error (at the subproblem limit, or "DUAL"
// on the tower).
TEST_F(CaminosOptimizacion, LasAproximacionesSucesivasLleganAlOptimoODicenQueNoConvergen) {
    // the settings between "*OPTIMIZACION" and "*VARIABLES DE DISEÑO" (the examples are not in UTF-8)
    const auto ajustes = [](const std::string& modelo) {
        const std::size_t i = modelo.find("*OPTIMIZACION\n"), j = modelo.find("*VARIABLES DE DISE");
        EXPECT_TRUE(i != std::string::npos && j != std::string::npos && i < j);
        return modelo.substr(i, j - i);
    };
    const auto con = [&](const std::string& modelo, const std::string& bloque) {
        return cambia(modelo, ajustes(modelo), bloque);
    };
    const std::string primal_ejemplo =
        ajustes(prueba::lee_bytes(prueba::instalacion() / "Datos" / "opt_aprox_primal.ptk"));
    const std::string dual_ejemplo =
        ajustes(prueba::lee_bytes(prueba::instalacion() / "Datos" / "opt_aprox_dual.ptk"));
    const std::string primal_propios =
        "*OPTIMIZACION\n>METODO DE OPTIMIZACION\nMETODO = DIAP\n>PROGRAMACION MATEMATICA\nALGO = NLPQ\n";
    const std::string dual_propios =
        "*OPTIMIZACION\n>METODO DE OPTIMIZACION\nMETODO = DUAP\n>PROGRAMACION MATEMATICA\nALGO = VF13\n";
    struct Celosia {
        const char* id;
        const char* idpr;
        std::string modelo;
        double publicado;
    };
    // Haftka and Gurdal, ten-bar truss, every bar at +-25 ksi: 1593.18 lb; the same with +-2 in on the
    // free nodes: 5060.85 lb; the 25-bar transmission tower, two load cases, +-0.35 in: 545.04 lb
    const Celosia diez{"ten-bar truss, stresses", "DIEZ", diez_barras(false, false), 1593.18};
    const Celosia diez_desp{"ten-bar truss, stresses and displacements", "DIEZ", diez_barras(true, false),
                            5060.85};
    const Celosia torre{"25-bar tower", "TORRE", torre_25_barras(), 545.04};
    struct Caso {
        const Celosia& c;
        const char* metodo;
        const std::string& bloque;
    };
    const Caso casos[] = {
        {diez, "primal, the example's settings", primal_ejemplo},
        {diez_desp, "primal, the example's settings", primal_ejemplo},
        {torre, "primal, the example's settings", primal_ejemplo},
        {diez, "dual, the example's settings", dual_ejemplo},
        {diez_desp, "dual, the example's settings", dual_ejemplo},
        {torre, "dual, the example's settings", dual_ejemplo},
        {diez, "primal, built-in settings", primal_propios},
        {diez_desp, "primal, built-in settings", primal_propios},
        {torre, "primal, built-in settings", primal_propios},
        {diez, "dual, built-in settings", dual_propios},
        {diez_desp, "dual, built-in settings", dual_propios},
        {torre, "dual, built-in settings", dual_propios},
    };
    for (const auto& [c, metodo, bloque] : casos) {
        SCOPED_TRACE(std::string(c.id) + ", " + metodo);
        reinicia_fila();
        const int estado = ejecuta_ejemplo("opt_directo_nlpq", kAutomatico, con(c.modelo, bloque));
        const std::string salida = fileio::de_utf8(salida_);
        EXPECT_EQ((salida_ + error_).find("irrecuperable"), std::string::npos) << salida_ << error_;
        double objetivo = 0.0, restriccion = 0.0;
        ASSERT_TRUE(linea_resultado(salida_, objetivo, restriccion)) << salida_ << error_;
        if (estado == store::kSalidaCorrecta) {
            EXPECT_NE(salida.find(", convergido, "), std::string::npos) << salida;
            EXPECT_NEAR(objetivo, c.publicado, 0.005 * c.publicado) << salida;
            EXPECT_GE(restriccion, -1e-3) << salida;
        } else {
            EXPECT_EQ(estado, store::kSalidaNoConvergida) << salida_ << error_;
            EXPECT_NE(salida.find(", NO convergido ("), std::string::npos) << salida;
            const std::vector<std::string> listado = resultado(std::string(c.idpr) + ".rst");
            EXPECT_TRUE(std::ranges::any_of(listado, [](const std::string& l) {
                return fileio::de_utf8(l).find("NO ha convergido") != std::string::npos;
            })) << salida;
        }
    }
}

// What keeps the primal with its built-in settings from the ten-bar optimum is its subproblem limit: the
// move limits of 10 % of a variable's value, never shrunk (FACLV = EXPLV = 1), take a bar from its start
// of 10 in2 to the bound 0.1 in2 of the optimum by a factor 0.9 a subproblem, 0.9^k 10 <= 0.1 / 0.9 for
// k >= 43, beyond the 40 subproblems; with 80 it reaches the published 1593.18 lb and says it converged.
TEST_F(CaminosOptimizacion, ElPrimalConSusAjustesPropiosLlegaAlOptimoConMasSubproblemas) {
    reinicia_fila();
    const std::string modelo = diez_barras(false, false);
    const std::size_t i = modelo.find("*OPTIMIZACION\n"), j = modelo.find("*VARIABLES DE DISE");
    ASSERT_TRUE(i != std::string::npos && j != std::string::npos && i < j);
    const std::string propios_80 =
        "*OPTIMIZACION\n>METODO DE OPTIMIZACION\nMETODO = DIAP\n>PROGRAMACION MATEMATICA\nALGO = NLPQ\n"
        ">CONTROL DE LA OPTIMIZACION\nMAXISU = 80\n";
    EXPECT_EQ(
        ejecuta_ejemplo("opt_directo_nlpq", kAutomatico, cambia(modelo, modelo.substr(i, j - i), propios_80)),
        store::kSalidaCorrecta)
        << salida_ << error_;
    EXPECT_NE(fileio::de_utf8(salida_).find(", convergido, "), std::string::npos) << salida_;
    double objetivo = 0.0, restriccion = 0.0;
    ASSERT_TRUE(linea_resultado(salida_, objetivo, restriccion)) << salida_;
    EXPECT_NEAR(objetivo, 1593.18, 0.005 * 1593.18) << salida_;
    EXPECT_GE(restriccion, -1e-3) << salida_;
}

// A run stopped by its oscillation control is not an optimum: the primal example with the sequential
// linear approximation (APRO = SLA) from a start 15 % above the optimum either reaches W* = 16 rho P L^2 /
// (E delta) = 11.9619 kp within 0.5 % and says it converged, or says it stopped by the oscillation
// control (status 7); it printed the result line of a converged run, status 0.
TEST_F(CaminosOptimizacion, UnaCorridaDetenidaPorOscilacionLoDice) {
    const std::string modelo =
        cambia(prueba::lee_bytes(prueba::instalacion() / "Datos" / "opt_aprox_primal.ptk"), "APRO = MMA",
               "APRO = SLA");
    const int estado = ejecuta_ejemplo("opt_aprox_primal", kAutomatico, modelo);
    const std::string salida = fileio::de_utf8(salida_);
    double objetivo = 0.0, restriccion = 0.0;
    ASSERT_TRUE(linea_resultado(salida_, objetivo, restriccion)) << salida_ << error_;
    if (estado == store::kSalidaCorrecta) {
        EXPECT_NE(salida.find(", convergido, "), std::string::npos) << salida;
        EXPECT_NEAR(objetivo, kPesoCincoBarras, 0.005 * kPesoCincoBarras) << salida;
    } else {
        EXPECT_EQ(estado, store::kSalidaNoConvergida) << salida_ << error_;
        EXPECT_NE(salida.find(", NO convergido (control de oscilaciones), "), std::string::npos) << salida;
    }
}

// A discrete design on catalogue profiles is a search that rounds the continuous optimum up, not a search
// of the catalogue's combinations: its result line says so, with how the continuous optimum ended.
TEST_F(CaminosOptimizacion, ElDisenoDiscretoDiceQueRedondeaElOptimoContinuo) {
    fila_con_angulares();
    const std::string vdisc = prueba::lee_bytes(prueba::instalacion() / "Datos" / "celosia_vdisc.ptk");
    EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq", kAutomatico, vdisc), store::kSalidaCorrecta) << error_;
    EXPECT_NE(fileio::de_utf8(salida_).find(", diseño discreto por redondeo desde el óptimo continuo"),
              std::string::npos)
        << salida_;
}

// A range file without the torsion constant It (here the angles' file with its It column renamed Ay, which
// its relations answer as zero first): the discrete design loads with a warning at the design property's
// line that the range gives no It and the property set keeps the model file's, and runs to its result, no
// irrecoverable error.
TEST_F(CaminosOptimizacion, UnaGamaSinItLoDiceYElDisenoDiscretoSigue) {
    reinicia_fila();
    std::string gama = prueba::lee_bytes(prueba::instalacion() / "Perfiles" / "L.PER");
    const std::string cabecera = "PERFIL       b      h      e      r      A      It ";
    ASSERT_NE(gama.find(cabecera), std::string::npos);
    gama.replace(gama.find(cabecera), cabecera.size(), "PERFIL       b      h      e      r      A      Ay ");
    prueba::escribe_archivo(en_raiz(u8"Perfiles") / "L.PER", gama);
    const std::string vdisc = prueba::lee_bytes(prueba::instalacion() / "Datos" / "celosia_vdisc.ptk");
    EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq", kDiscretas, vdisc), store::kSalidaCorrecta) << error_;
    const std::string error = fileio::de_utf8(error_);
    for (const char* linea : {"Propiedad de diseño 1: la gama L (Perfiles/L.PER) no da It",
                              "Sobre sus perfiles el conjunto de propiedades conserva el It de los datos",
                              "Línea 69: 1 1 LS00 AREA 0.0 1"})
        EXPECT_NE(error.find(linea), std::string::npos) << linea << "\n" << error_;
    EXPECT_EQ((salida_ + error_).find("irrecuperable"), std::string::npos) << salida_ << error_;
    double objetivo = 0.0, restriccion = 0.0;
    EXPECT_TRUE(linea_resultado(salida_, objetivo, restriccion)) << salida_;
}

// The resizing steps catalogue profiles for stresses, buckling and slenderness: a model it cannot run is
// refused when it loads, or its order when it is given, with the reason (it ended in "En MAPROE" on
// properties without catalogue ranges, and in the irrecoverable error EPROPS_V on a violated
// displacement).
TEST_F(CaminosOptimizacion, ElRedimensionadoQueNoPuedeCorrerSeRechaza) {
    std::string rect = dos_barras();
    for (std::size_t i = rect.find("LS00"); i != std::string::npos; i = rect.find("LS00"))
        rect.replace(i, 4, "RECT");
    std::string sin_orden = rect;
    sin_orden.erase(sin_orden.find(">REDIMENSIONADO"), std::string(">REDIMENSIONADO\nREDIM = SI\n").size());
    std::string con_flecha = dos_barras();
    con_flecha.insert(con_flecha.find(">REDIMENSIONADO"), ">RESTRICCIONES DE DESPLAZAMIENTO\n3 2 0.5 0.5\n");
    std::string vdisc = prueba::lee_bytes(prueba::instalacion() / "Datos" / "celosia_vdisc.ptk");
    vdisc.insert(vdisc.rfind("*FIN"), ">RESTRICCIONES DE DESPLAZAMIENTO\n3 2 0.5 0.5\n");
    struct Caso {
        const char* id;
        std::string modelo;
        const char* guion;
        int estado;
        std::string mensaje;  // a line of the refusal
    };
    const Caso casos[] = {
        {"REDIM = SI on properties of no catalogue range", rect, kAutomatico, store::kSalidaLectura,
         "El redimensionado necesita propiedades de diseño de catálogo"},
        {"REDIM = SI with a displacement restriction", con_flecha, kAutomatico, store::kSalidaLectura,
         "El redimensionado no admite restricciones de desplazamiento"},
        {"VDISC with a displacement restriction", vdisc, kDiscretas, store::kSalidaLectura,
         "El diseño discreto (VDISC) no admite restricciones de desplazamiento"},
        {"the resizing order on properties of no catalogue range", sin_orden, kRedimensionado,
         store::kSalidaCorrecta, "Las propiedades de diseño no son de catálogo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        fila_con_angulares();
        EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq", c.guion, c.modelo), c.estado) << salida_ << error_;
        EXPECT_NE(fileio::de_utf8(salida_ + error_).find(c.mensaje), std::string::npos) << salida_ << error_;
        EXPECT_EQ((salida_ + error_).find("irrecuperable"), std::string::npos) << salida_ << error_;
        EXPECT_EQ((salida_ + error_).find("MAPROE"), std::string::npos) << salida_ << error_;
    }
}

// Designs a road could never run are refused when the model loads, with the reason and the line of the
// design property or restriction: on catalogue profiles, an interpolation (VINT) of an area outside the
// IPE range (7.643 to 156 cm2; it ended in the irrecoverable error EAPROI) and a law of two variables (it
// ended in EAPROI or EAPROD), a variable that two properties snap to different profiles (the design kept
// was not the one reported); the thickness of plane-strain elements, which the analysis takes as a unit
// slice (the design drove it to its lower bound and reported success); a member check on plane elements
// (it ended in the irrecoverable error TENSIO at the first evaluation); stress-ratio cycles or design
// scaling with a variable that two property sets read (the irrecoverable error EESCV at their first step;
// the scaling order is declined with the reason).
TEST_F(CaminosOptimizacion, LasVariablesQueNoPuedenDisenarseSeRechazanAlCargar) {
    // the discrete design straight from the continuous optimum (no stress-ratio cycles)
    const std::string vdisc = cambia(prueba::lee_bytes(prueba::instalacion() / "Datos" / "celosia_vdisc.ptk"),
                                     "NITSR0 = 2", "NITSR0 = 0");
    const std::string dos_variables =
        cambia(cambia(vint_ipe(8.0, 30.0, 100.0), "1 A 5 AREA", "1 A 6 AREA"),
               "5 5 IPE AREA 0.0 1\n1.0 1 5 1.0", "5 5 IPE AREA 0.0 1\n1.0 2 5 1.0 6 1.0");
    struct Caso {
        const char* id;
        std::string modelo;
        const char* guion;
        std::vector<std::string> mensaje;  // lines of the refusal
        int estado = store::kSalidaLectura;
    };
    const Caso casos[] = {
        {"VINT with areas from 0.1 cm2, below the smallest IPE",
         vint_ipe(0.1, 1.0, 10.0),
         kContinuas,
         {"Propiedad de diseño 1: área 1", "no dan un área entre los perfiles de la gama IPE (7.643 a 156",
          "1 1 IPE AREA 0.0 1"}},
        {"VINT with areas up to 200 cm2, above the largest IPE",
         vint_ipe(8.0, 30.0, 200.0),
         kAutomatico,
         {"Propiedad de diseño 1: área 200", "con las variables de diseño en su valor máximo"}},
        {"VINT with a property of two variables",
         dos_variables,
         kContinuas,
         {"Propiedad de diseño 5", "Una propiedad no puede depender de mas de una variable",
          "5 5 IPE AREA 0.0 1"}},
        {"a discrete design (VDISC) with a property of two variables",
         cambia(vdisc, "2 2 LS00 AREA 0.0 1\n1.0 1 2 1.0", "2 2 LS00 AREA 0.0 1\n1.0 2 1 1.0 2 1.0"),
         kAutomatico,
         {"Propiedad de diseño 2: ley con 1 término(s) y hasta 2 variable(s) en un término",
          "2 2 LS00 AREA 0.0 1"}},
        // snapped to its angle, each property moves the shared variable onto its own profile (bar 1 to an
        // angle's area, bar 2 to its angle's area over 0.65): the run kept a design of 4486.6 cm3 and its
        // result line gave 3391.60
        {"a discrete design (VDISC) whose variable drives two properties by different laws",
         cambia(vdisc, "2 2 LS00 AREA 0.0 1\n1.0 1 2 1.0", "2 2 LS00 AREA 0.0 1\n0.65 1 1 1.0"),
         kAutomatico,
         {"Propiedades de diseño 1 y 2: la variable 1 con leyes o gamas de perfiles distintas",
          "2 2 LS00 AREA 0.0 1"}},
        {"a steel stress check (TENSION) on plane elements",
         placa("TIPO TENSION ELEMENTOS = 1 A 4"),
         kAutomatico,
         {"Elemento plano 1 (EPTP): restricción TENSION de barras", "TIPO TENSION ELEMENTOS = 1 A 4"}},
        {"stress-ratio cycles with a variable that two property sets read",
         cambia(cinco_barras("COMPARTE", {1, 2, 3, 4, 5}, "NMINRO = 5\nNMAXRO = 5\n",
                             std::string(kTensiones) + ">STRESS RATIO\nNITSR0 = 2\nEXPRT = 1.0\n"),
                "5 5 IPE AREA 0.0 1\n1.0 1 5 1.0", "5 5 IPE AREA 0.0 1\n1.0 1 4 1.0"),
         kAutomatico,
         {"NITSR0 = 2, NITSR1 = 0: la variable de diseño 4 afecta a varias propiedades (4 y 5, conjuntos 4 y "
          "5)"}},
        {"design scaling with a variable that two property sets read",
         cambia(cinco_barras("COMPARTE", {1, 2, 3, 4, 5}, "NMINRO = 5\nNMAXRO = 5\n",
                             std::string(kTensiones) + ">ESCALADO DEL DISEÑO\nESCAL = SI\n"),
                "5 5 IPE AREA 0.0 1\n1.0 1 5 1.0", "5 5 IPE AREA 0.0 1\n1.0 1 4 1.0"),
         kAutomatico,
         {"ESCAL = SI: la variable de diseño 4 afecta a varias propiedades"}},
        {"the design scaling order with a variable that two property sets read",
         cambia(cinco_barras("COMPARTE", {1, 2, 3, 4, 5}, "NMINRO = 5\nNMAXRO = 5\n", kTensiones),
                "5 5 IPE AREA 0.0 1\n1.0 1 5 1.0", "5 5 IPE AREA 0.0 1\n1.0 1 4 1.0"),
         kEscalado,
         {"Escalado de Diseño no válido:", "La variable de diseño 4 afecta a varias propiedades (4 y 5)"},
         store::kSalidaCorrecta},
        {"thickness design of plane-strain elements",
         cambia(placa("TIPO TEVM ELEMENTOS = 1 A 4"), "GRUPO 1 EPTP", "GRUPO 1 EPDP"),
         kAutomatico,
         {"Propiedad de diseño 1: espesor del conjunto de propiedades 1, que usa el elemento 1 en "
          "deformación "
          "plana",
          "1 1 ESP ESP 0.0 1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        for (const char* catalogo : {"L.PER", "IPE.PER"})
            std::filesystem::copy_file(prueba::instalacion() / "Perfiles" / catalogo,
                                       en_raiz(u8"Perfiles") / catalogo,
                                       std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq", c.guion, c.modelo), c.estado) << salida_ << error_;
        const std::string texto = fileio::de_utf8(salida_ + error_);
        for (const std::string& m : c.mensaje)
            EXPECT_NE(texto.find(m), std::string::npos) << m << "\n" << texto;
        EXPECT_EQ(texto.find("irrecuperable"), std::string::npos) << texto;
    }
}

// The result line names the design the command delivered, never a design it did not evaluate. The
// five-bar truss with one area A for every bar (one variable, stresses alone): the post carries P = 2000
// kp, the most of any bar, so the post's restriction 5 is the most violated for any A, g5 = 1 - P / (A
// sigma), and the weight is W = rho A sum L (sum L = 300 + 200 sqrt2 cm): any design evaluated has g5 =
// 1 - P rho sum L / (W sigma), and the optimum is A = 2, W* = 2 rho sum L, g5 = 0. Stopped at its first
// iteration the direct method has evaluated the start design alone, A = 1, g5 = -1 (not valid); with the
// area at most 1.5 no design is valid, and the run ends on the least violated, A = 1.5, g5 = -1/3. The
// line says first that the design it delivers violates its restrictions.
TEST_F(CaminosOptimizacion, LaLineaDeResultadoEsDelMejorDisenoEvaluado) {
    const double suma_l = 300.0 + 200.0 * std::sqrt(2.0);
    const auto g5 = [&](double w) { return 1.0 - kP * kRho * suma_l / (w * kSigma); };
    const std::string una_area =
        cinco_barras("UNAAREA", {1, 1, 1, 1, 1}, "NMINRO = 5\nNMAXRO = 5\n", kTensiones);
    struct Caso {
        const char* id;
        std::string modelo;
        const char* guion;
        int estado;
        const char* linea;      // the start of the result line ("": none)
        const char* aviso;      // a message on the standard error ("": none looked for)
        double objetivo = 0.0;  // with the figures: the objective expected (0: any, on the relation g5(W))
    };
    const Caso casos[] = {
        // stopped by its iteration limit: not converged, status 7
        {"a direct run stopped at its first iteration: the start design, the one evaluated",
         cambia(una_area, "MAXIT = 60", "MAXIT = 1"), kAutomatico, store::kSalidaNoConvergida,
         " Optimización: el diseño final viola restricciones: función objetivo = ", "", kRho * suma_l},
        {"an infeasible run to MAXIT: its least violated design, marked",
         cambia(una_area, "AREA 0.1 1.0 10.0", "AREA 0.1 1.0 1.5"), kAutomatico, store::kSalidaCorrecta,
         " Optimización: el diseño final viola restricciones: función objetivo = ", "", 1.5 * kRho * suma_l},
        {"a stress ratio of 0 cycles evaluates nothing", una_area, kRelacionTensiones, store::kSalidaCorrecta,
         " Optimización: ningún diseño evaluado, análisis: 0", ""},
        {"discrete variables on a continuous problem evaluate nothing", una_area, kDiscretas,
         store::kSalidaCorrecta, " Optimización: ningún diseño evaluado, análisis: 0", ""},
        {"the automatic command on a TEST problem evaluates nothing",
         cambia(una_area, "TIPEJ = OPTIM", "TIPEJ = TEST"), kAutomatico, store::kSalidaCorrecta,
         " Optimización: ningún diseño evaluado", ""},
        {"the automatic command refuses joint optimisation (OPTCON)",
         cambia(una_area, "TIPEJ = OPTIM", "TIPEJ = OPTCON"), kAutomatico, store::kSalidaLectura,
         " Optimización: ningún diseño evaluado, análisis: 0",
         "En MPOPTI: Optimizacion conjunta NO INCLUIDA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        reinicia_fila();
        EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq", c.guion, c.modelo), c.estado) << error_;
        EXPECT_EQ((salida_ + error_).find("irrecuperable"), std::string::npos) << salida_ << error_;
        if (*c.aviso != '\0') {
            EXPECT_NE(fileio::de_utf8(error_).find(c.aviso), std::string::npos) << error_;
        }
        const std::string salida = fileio::de_utf8(salida_);
        const std::size_t i = salida.rfind(" Optimización: ");
        ASSERT_NE(i, std::string::npos) << salida_;
        const std::string linea = salida.substr(i, salida.find('\n', i) - i);
        EXPECT_TRUE(linea.starts_with(c.linea)) << linea;
        // never the zeros of a design that was not evaluated
        EXPECT_EQ(linea.find("= 0.00000"), std::string::npos) << linea;
        const std::string figuras = " función objetivo = ";
        if (const std::size_t f = linea.find(figuras); f != std::string::npos) {
            const double w = std::strtod(linea.c_str() + f + figuras.size(), nullptr);
            const std::string clave = "restricción más violada 5 = ";
            const std::size_t k = linea.find(clave);
            ASSERT_NE(k, std::string::npos) << linea;
            const double g = std::strtod(linea.c_str() + k + clave.size(), nullptr);
            // objective and restriction of one design (6 significant figures printed)
            EXPECT_NEAR(g, g5(w), 2e-5 * (1.0 + std::fabs(g))) << linea;
            if (c.objetivo > 0.0) {
                EXPECT_NEAR(w, c.objetivo, 1e-5 * c.objetivo) << linea;
            }
        }
    }
}

// The result line gives the design the command delivers, the one its listing's final analysis holds, and
// says first when it violates a restriction. The primal of the moving asymptotes stopped by its subproblem
// limit (MAXISU = 3) on the 72-bar tower ends on its third subproblem's solution, which overloads bars of
// the tower, while the design it started that subproblem from met every restriction: the line gave that
// earlier design (433.99 lb, "restricción más violada 145 = 0.0248") while the listing held the delivered
// one. Checked against the listing itself: the weight of its final areas (0.1 lb/in3 times each group's
// length and area) and its final stresses against +-25 ksi (the bars' restrictions 1 - |sigma| / 25000).
TEST_F(CaminosOptimizacion, LaLineaEsDelDisenoEntregadoAlLimiteDeSubproblemas) {
    reinicia_fila();
    const Torre72 t = torre_72();
    EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq", kAutomatico,
                              cambia(torre_72_barras(), "MAXISU = 100", "MAXISU = 3")),
              store::kSalidaNoConvergida)
        << salida_ << error_;
    const std::string salida = fileio::de_utf8(salida_);
    EXPECT_NE(salida.find(", NO convergido (límite de subproblemas), "), std::string::npos) << salida;
    double objetivo = 0.0, restriccion = 0.0;
    ASSERT_TRUE(linea_resultado(salida_, objetivo, restriccion)) << salida;
    std::vector<std::string> listado;
    for (const std::string& l : resultado("TORRE72.rst")) listado.push_back(fileio::de_utf8(l));
    // the final data listing's areas: " -  g  A ..." under the last table of geometric properties
    const auto tabla = std::ranges::find_if(listado.rbegin(), listado.rend(), [](const std::string& l) {
        return l.find("P R O P I E D A D E S   G E O M E T R I C A S") != std::string::npos;
    });
    ASSERT_NE(tabla, listado.rend());
    double peso = 0.0;
    int grupos = 0;
    for (auto l = tabla.base(); l != listado.end() && grupos < 16; ++l) {
        int g = 0;
        double a = 0.0;
        if (std::sscanf(l->c_str(), " - %d %lf", &g, &a) != 2) continue;
        ASSERT_EQ(g, grupos + 1) << *l;
        peso += 0.1 * t.longitudes[static_cast<std::size_t>(g - 1)] * a;
        ++grupos;
    }
    ASSERT_EQ(grupos, 16);
    EXPECT_NEAR(objetivo, peso, 2e-4 * peso) << salida;
    // the largest stress of the final analysis, both load cases: " e  a  b  sigma ..."
    double tension = 0.0;
    for (const std::string& l : listado) {
        int e = 0, a = 0, b = 0;
        double sigma = 0.0;
        if (std::sscanf(l.c_str(), " %d %d %d %lf", &e, &a, &b, &sigma) == 4 && e >= 1 && e <= 72)
            tension = std::max(tension, std::fabs(sigma));
    }
    const double g_tension = 1.0 - tension / 25000.0;
    ASSERT_LT(g_tension, -1e-3) << "the delivered design no longer overloads a bar";
    EXPECT_LE(restriccion, g_tension + 5e-4) << salida;
    EXPECT_NE(salida.find(" Optimización: el diseño final viola restricciones: función objetivo = "),
              std::string::npos)
        << salida;
}

// The genetic algorithm on the discrete ten-bar truss (diez_barras_ag) ends by evaluating again the best
// design it found valid within its tolerances (5 %) and printing it: that is the design it delivers, and
// the result line gives its figures and says that it violates its restrictions (it gave those of another
// design, the lightest that met every restriction within ACC = 1e-8, printed nowhere). Checked against the
// final report: its objective, and the weight of the areas it prints (0.1 lb/in3, six bars of 360 in and four
// of 360 sqrt2 in).
TEST_F(CaminosOptimizacion, LaLineaEsDelDisenoEntregadoPorElGenetico) {
    reinicia_fila();
    EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq", "redraw\nmenu 40121\n", diez_barras_ag()),
              store::kSalidaCorrecta)
        << error_;
    const std::string salida = fileio::de_utf8(salida_), error = fileio::de_utf8(error_);
    double objetivo = 0.0, restriccion = 0.0;
    ASSERT_TRUE(linea_resultado(salida_, objetivo, restriccion)) << salida;
    const std::size_t informe = error.find("Resultados del diseño óptimo válido");
    ASSERT_NE(informe, std::string::npos) << error;
    const std::string fo = "Función objetivo= ";
    const std::size_t f = error.find(fo, informe);
    ASSERT_NE(f, std::string::npos) << error;
    EXPECT_NEAR(objetivo, std::strtod(error.c_str() + f + fo.size(), nullptr), 5e-4 + 1e-6 * objetivo)
        << salida << error;
    double peso = 0.0;
    int barras = 0;
    for (std::size_t k = error.find("AREA", f); k != std::string::npos && barras < 10;
         k = error.find("AREA", k + 4)) {
        const std::size_t igual = error.find("= ", k);
        if (igual == std::string::npos) break;
        const double a = std::strtod(error.c_str() + igual + 2, nullptr);
        peso += 0.1 * (barras < 6 ? 360.0 : 360.0 * std::sqrt(2.0)) * a;
        ++barras;
    }
    ASSERT_EQ(barras, 10) << error;
    EXPECT_NEAR(objetivo, peso, 2e-4 * peso) << salida << error;
    EXPECT_EQ(salida.find("sin diseño válido"), std::string::npos) << salida;
    EXPECT_EQ(restriccion < -1e-8, salida.find("el diseño final viola restricciones: ") != std::string::npos)
        << salida;
}

// The built-in settings of the approximate methods cannot reach the ten-bar truss's optimum: its four bars
// at the least area 0.1 in2 start from 10, and a move limit of 10 % of the value a subproblem brings an area
// from 10 to 0.1 in ln(100) / ln(1 / 0.9) = 43.7 subproblems, more than the 40 allowed. The run says it
// stopped at its subproblem limit (the errors file, no question), and its result line gives its last
// design as not converged with status 7, in either approximation (it asked, took "finish" headless and
// ended in the irrecoverable error).
TEST_F(CaminosOptimizacion, ConLosAjustesPropiosElPrimalDiceQueLlegoASuLimite) {
    ASSERT_GT(std::log(100.0) / std::log(1.0 / 0.9), 40.0);
    for (const char* control : {"", ">CONTROL DE LA OPTIMIZACION\nAPRO = MMA\n"}) {
        SCOPED_TRACE(control);
        reinicia_fila();
        std::string m = diez_barras(false, false);
        const std::size_t i = m.find(">CONTROL DE LA OPTIMIZACION");
        m.replace(i, m.find("*VARIABLES") - i, control);
        EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq", kAutomatico, m), store::kSalidaNoConvergida);
        EXPECT_EQ((salida_ + error_).find("MP_OPTIM_APRO"), std::string::npos) << error_;
        EXPECT_NE(fileio::de_utf8(salida_).find(", NO convergido (límite de subproblemas), "),
                  std::string::npos)
            << salida_;
        const std::vector<std::string> errores = resultado("DIEZ.err");
        EXPECT_NE(std::find(errores.begin(), errores.end(), "  Numero maximo de subproblemas"),
                  errores.end());
    }
}

// The ten-bar truss of diez_barras in cm and kp on catalogue angles (Perfiles/L.PER), with the approximate
// method and no ">CONTROL DE LA OPTIMIZACION": steel (E = 2.1E6 kp/cm2, rho = 7.85E-3 kp/cm3), bays of 360
// cm, 2000 kp down at nodes 2 and 4, every bar +-1000 kp/cm2, areas from 0.1 to 20 cm2 and 1 at the start,
// where the bars by the wall are about six times over their allowable stress. With moves of 10 % of each
// variable no point of the first subproblem's box meets the approximate restrictions: NLPQL failed ten
// times (errors 13 and 2) and the run ended in the irrecoverable error "En alg. de optimizacion NLPQL".
std::string diez_barras_angulares() {
    const auto todas = [](std::string t, std::string_view de, std::string_view a) {
        for (std::size_t k = t.find(de); k != std::string::npos; k = t.find(de, k + a.size()))
            t.replace(k, de.size(), a);
        return t;
    };
    std::string m = diez_barras(false, false);
    const std::size_t i = m.find(">CONTROL DE LA OPTIMIZACION");
    m.replace(i, m.find("*VARIABLES") - i, "");
    m = cambia(cambia(m, "SISUNI = US-B", "SISUNI = cmkp"), "1.0E7 3.8E6 0.3 0.1 6.5E-6 36000.0",
               "2.1E6 8.1E5 0.3 7.85E-3 1.2E-5 2600.0");
    m = cambia(cambia(m, "2 0 -100000\n4 0 -100000\n", "2 0 -2000\n4 0 -2000\n"),
               "AREA 0.100000 10.000000 40.0", "AREA 0.1 1.0 20.0");
    return todas(todas(todas(m, "25000.0", "1000.0"), " 10.000000 0 0", " 1.0 0 0"), "IPE AREA", "LS00 AREA");
}

// Without its control block the approximate method runs on its built-in settings (the hybrid approximation,
// move limits of 10 %, no design scaling); from a violated start its subproblems have no solution within
// their move limits, and the run scales the design and goes on to the optimum.
TEST_F(CaminosOptimizacion, ElAproximadoSinBloqueDeControlPartiendoDeUnDisenoViolado) {
    // the direct method (NLPQL on the exact functions, ACC 1e-8) on the same model: 62.8927 kp, its most
    // violated restriction -6e-14
    constexpr double kOptimo = 62.8927;
    const std::string m = diez_barras_angulares();
    struct Caso {
        const char* id;
        std::string modelo;
        bool discreto;  // a discrete design: valid and no lighter than the continuous optimum
    };
    const Caso casos[] = {
        {"TIPEJ = OPTIM, areas as variables", m, false},
        {"TIPEJ = OPTIM, inverse areas as variables (OM1T)", cambia(m, "TRSV = NULA", "TRSV = OM1T"), false},
        {"TIPEJ = VDISC, then the catalogue angles", cambia(m, "TIPEJ = OPTIM", "TIPEJ = VDISC"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        fila_con_angulares();
        EXPECT_EQ(ejecuta_ejemplo("opt_directo_nlpq", kAutomatico, c.modelo), store::kSalidaCorrecta)
            << error_;
        EXPECT_EQ((salida_ + error_).find("irrecuperable"), std::string::npos) << error_;
        double objetivo = 0.0, restriccion = 0.0;
        ASSERT_TRUE(linea_resultado(salida_, objetivo, restriccion)) << salida_;
        if (c.discreto) {
            EXPECT_GE(objetivo, kOptimo * (1.0 - 1e-5));
            EXPECT_GE(restriccion, 0.0);
        } else {
            EXPECT_NEAR(objetivo, kOptimo, 1e-4 * kOptimo);
            EXPECT_GE(restriccion, -1e-5);
        }
    }
}

}  // namespace
