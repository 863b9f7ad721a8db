// tests/problems/cim5_prueba.h: what the tests of the tower-leg footings share: their design block as
// model lines (changed section by section), the program state with the listing open, and a design.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/problems.h"
#include "tests/optimisation/diseno_prueba.h"
#include "tests/problems/cim2_prueba.h"

namespace prueba {

// The sections of the design block, in the order of the manual: 4 legs, one hypothesis (one record per
// leg), no reduction, no grouping. Section 4 (>CARGAS) is the one the tests change most.
inline std::vector<Lineas> secciones_cim5() {
    return {
        {">ESTRUCTURA", "NPATAS = 4", "LADOA0 = 8.0", "LADOB0 = 8.0", "X0 = 0.0", "Y0 = 0.0", "Z0 = 0.0"},
        {">GEOMETRIA DE LA CIMENTACION", "TIPANC= PARCIAL LANCMIN= 1.5", "ANGAXZ= 0.0 ANGAYZ= 0.0",
         "ANCHXZ= 0.15 ANCHYZ= 0.15", "HSOBRE= 0.3 HPIRAM= 0.2", "RMPLA= 0.1 RMPLB= 0.1",
         "RMESA= 0.1 RMESB= 0.1", "RMFUA= 0.1 RMFUB= 0.1 RMBASE= 0.1", "RECFU= 0.05 RECES= 0.05 RECPL= 0.05",
         "NREDA3= 3 NREDB3= 3"},
        {">MATERIALES", "EH= 2.7E9 PEH= 2400 FCK= 2.0E6 GAMC= 1.5",
         "EA= 2.1E10 PEA= 7850 FYK= 4.1E7 GAMS= 1.15"},
        {">MODELO DE ANALISIS", "KPAS= 1.0", "METPRES= NUCLEO", "FCAES= 1.0 FCAPL= 1.0",
         "FDFES= 1.0 FDFPL= 1.0", "DVCOM= 1.0 DVARR= 1.0", "FEXCOM= 1.0"},
        {">TERRENO", "TIPTER= ARENAS PET= 1800", "FI= 30 COH= 0 SADM= 30000", "ANGCONO= 30 HCONO= HTOT",
         "NFREA= 10 PETSUM= 1000 PEHSUM= 1400"},
        {">CARGAS", "NHIP= 1", "1 3000 0 -60000 0 0 0", "2 3000 0 -60000 0 0 0", "3 3000 0 -60000 0 0 0",
         "4 3000 0 -60000 0 0 0", "REDCAR= NO"},
        {">COEFICIENTES DE SEGURIDAD", "CSEST= 1.5", "CSARR= 1.5 CSCOM= 1.0", "CSVARR= 1.5 CSVCOM= 1.5"},
        {">FUNCION OBJETIVO", "FCOSTE= 1.0 CUHOR= 60 CUEXC= 10 CUCOM= 5",
         "CUANC= 20 CUENC= 15 CUARL= 1.0 CUART= 1.2"},
        {">RESTRICCIONES", "A1MAX= 5.0 A1MIN= 1.0", "B1MAX= 5.0 B1MIN= 1.0", "A2MAX= 3.0 A2MIN= 0.6",
         "B2MAX= 3.0 B2MIN= 0.6", "R1MAX= 1.5 R1MIN= 0.5", "R2MAX= 1.5 R2MIN= 0.5", "R3MAX= 1.5 R3MIN= 0.5",
         "CGPLA= 0.001 CGESC= 0.001 CGFUS= 0.004", "AGRUP= NO"},
    };
}

// The block's lines: the header and the sections in the order given.
inline Lineas bloque_cim5(const std::vector<Lineas>& secciones) {
    Lineas r{"*CONTROL DEL PROBLEMA", "IDPU = CIM5", "*PARAMETROS DE DISEÑO"};
    for (const Lineas& s : secciones) r.insert(r.end(), s.begin(), s.end());
    r.push_back("*FIN");
    return r;
}

// The design of the worked example: P1..P9 = 0.5, 0.5, 0.4, 0.3, 0.3, 0.3, 0.3, 0.3, 2.0 (a1 = b1 = 2.2,
// a2 = b2 = 1.2, a3 = b3 = 0.6, t1 0.4, t2 0.3, t3 2.0, depth 2.7), the bars given, angles 0.
inline std::vector<double> diseno_cim5(double barras = 0.002) {
    std::vector<double> x{0.5, 0.5, 0.4, 0.3, 0.3, 0.3, 0.3, 0.3, 2.0};
    x.push_back(0.004);   // ASLF
    x.push_back(0.0005);  // ASTF
    for (int i = 12; i <= 17; ++i) x.push_back(barras);
    x.insert(x.end(), {0.0, 0.0, 0.0});
    return x;
}

// A program state for the footings: the listing open, IDPU "CIM5", the blocks reset, the hooks filled.
class PruebaCim5 : public PruebaDiseno {
  protected:
    void SetUp() override {
        PruebaDiseno::SetUp();
        store::control_problema.IDPU = "CIM5";
        problems::reinicia_problema_cim5();
        problems::reinicia_modelo_cim();
        problems::conecta_problemas();
    }
    void TearDown() override {
        problema::reinicia_servicios_carga();
        control::reinicia_servicios_problemas();
        PruebaDiseno::TearDown();
    }
    // Reads the block of the sections given under the program's prefix.
    void lee(const std::vector<Lineas>& secciones) {
        modelo(bloque_cim5(secciones));
        const store::PrefijoPrestado pk("Pont", "rek ");
        problems::Datos_Cim5();
    }
    // The sections with the load section replaced.
    static std::vector<Lineas> con_cargas(const Lineas& cargas) {
        auto s = secciones_cim5();
        s[5] = cargas;
        return s;
    }
};

}  // namespace prueba
