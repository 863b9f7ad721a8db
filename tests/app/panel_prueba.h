// tests/app/panel_prueba.h: a rectangular plane-stress panel of nx x ny four-node elements (2000 mm x
// 1000 mm, 10 mm thick, E = 210 kN/mm2, nu = 0.3), its left side held in x (node 1 in y too) and its right
// side pulled by `casos` load cases, case k by k x 100 kN spread as consistent nodal loads (half at the
// two corners). Every element is then under the uniform stress sx = k x 100 / (10 x 1000) = 0.01 k kN/mm2,
// which four-node elements reproduce exactly, and the right side moves dx = sx L / E = 20 k / 210 mm
// (0.01 k x 2000 / 210).
#pragma once

#include <string>

namespace prueba {

// The node label of column i (0..nx) and row j (0..ny): numbered column by column, so that the band of a
// long panel stays narrow (2 (ny + 2) equations).
inline int nudo_panel(int ny, int i, int j) { return i * (ny + 1) + j + 1; }

// The model file of the panel, problem identifier `idpr`, with the listings of data and results when
// `listados`.
inline std::string panel_traccionado(const std::string& idpr, int nx, int ny, int casos, bool listados) {
    std::string t = "*CONTROL DEL PROBLEMA\nIDPR = " + idpr +
                    "\nTITU = \"Panel traccionado\"\nIDPU = TOEF\nTIPEJ = AMEF\nTIPEST = EP_EF_XY\n"
                    "PAEF = KORV\nSISUNI = mmkN\n*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\nTIPAN = LINE\n"
                    ">COORDENADAS\n";
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            t += std::to_string(nudo_panel(ny, i, j)) + " " + std::to_string(2000.0 * i / nx) + " " +
                 std::to_string(1000.0 * j / ny) + " 0\n";
    t += ">RESTRICCIONES\nTODO DZ GX GY GZ\n1 DX DY\n";
    for (int j = 1; j <= ny; ++j) t += std::to_string(nudo_panel(ny, 0, j)) + " DX\n";
    t += ">MATERIALES\n1 210 81 0.3 7.85E-8 1.2E-5 0.275\n>PROPIEDADES\n1 10\n>ELEMENTOS\nGRUPO 1 EPTP\n";
    int e = 1;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            t += std::to_string(e++) + " " + std::to_string(nudo_panel(ny, i, j)) + " " +
                 std::to_string(nudo_panel(ny, i + 1, j)) + " " +
                 std::to_string(nudo_panel(ny, i + 1, j + 1)) + " " +
                 std::to_string(nudo_panel(ny, i, j + 1)) + " 1 1\n";
    t += ">CARGAS\n";
    for (int k = 1; k <= casos; ++k) {
        t += "ESTADO " + std::to_string(k) + " \"T" + std::to_string(k) + "\"\nCARGAS EN NUDOS\n";
        for (int j = 0; j <= ny; ++j) {
            const double f = 100.0 * k / ny * (j == 0 || j == ny ? 0.5 : 1.0);
            t += std::to_string(nudo_panel(ny, nx, j)) + " " + std::to_string(f) + "\n";
        }
    }
    return t + (listados ? ">ESCRITURA DATOS\n>ESCRITURA RESULTADOS\n" : "*FIN\n");
}

}  // namespace prueba
