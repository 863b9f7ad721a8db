// tests/problems/cim2_prueba.h: what the tests of the stepped footing share: its design block as model
// lines (changed line by line), the program state with the listing open, and an evaluation order.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "optimisation/control/control.h"
#include "problems/problems.h"
#include "tests/optimisation/diseno_prueba.h"

namespace prueba {

inline constexpr double kPhi30 = 0.5235987755982988;  // 30 degrees, rad

// The sections of the design block, in the order of the manual, one load case: Fz 20000 (uplift),
// Fx 1000, My 10000.
inline std::vector<Lineas> secciones_cim2() {
    return {
        {">ESTRUCTURA", "NPAT= 4 SEPXZ= 0.4 SEPYZ= 0.3", "XANC= 0 YANC= 0 ZANC= 0"},
        {">GEOMETRIA DE LA CIMENTACION", "TANCL= PARCIAL LANCMIN= 1.0", "ANGXZ= 0.1 ANGYZ= 0.05",
         "HSOBRE= 0.2 HPIR= 0.3", "RLIXZ= 0.1 RLSXZ= 0.1", "RLIYZ= 0.1 RLSYZ= 0.1", "RBASE= 0.1"},
        {">MATERIALES", "PESH= 2400"},
        {">TERRENO", "TTERR= COHESI PEST= 1800", "PADM1= 20000 PADM05= 15000 PHI= 0.5235987755982988",
         "CC2M= 4.0E6 CCCOMP= 2.0E6 FVAR= CONST."},
        {">CARGAS", "NECIM= 1", "1000 0 20000 0 10000 0", "REDUCCION= NO"},
        {">FUNCION OBJETIVO", "FCOSTE= 1.0 CUHOR= 100 CUEXC= 10", "CUANC= 5 CUCOM= 3 CUENC= 20"},
        {">RESTRICCIONES", "A1MAX= 3.0 A1MIN= 0.5", "B1MAX= 2.5 B1MIN= 0.5", "A2MAX= 2.0 A2MIN= 0.4",
         "B2MAX= 2.0 B2MIN= 0.4", "R1MAX= 2.0 R1MIN= 0.5", "R2MAX= 2.0 R2MIN= 0.5", "TMAX= 3.0 TMIN= 1.0",
         "AGRUP= NO"},
    };
}

// The block's lines: the header and the sections in the order given.
inline Lineas bloque_cim2(const std::vector<Lineas>& secciones) {
    Lineas r{"*CONTROL DEL PROBLEMA", "IDPU = CIM2", "*PARAMETROS DE DISEÑO"};
    for (const Lineas& s : secciones) r.insert(r.end(), s.begin(), s.end());
    r.push_back("*FIN");
    return r;
}

// A program state for the footing: the listing open, IDPU "CIM2", the block reset, the hooks filled.
class PruebaCim2 : public PruebaDiseno {
  protected:
    void SetUp() override {
        PruebaDiseno::SetUp();
        store::control_problema.IDPU = "CIM2";
        problems::reinicia_problema_cim2();
        problems::conecta_problemas();
    }
    void TearDown() override {
        problema::reinicia_servicios_carga();
        control::reinicia_servicios_problemas();
        PruebaDiseno::TearDown();
    }
    // Reads the block of the sections given into ProblemaCim2 under the program's prefix.
    void lee(const std::vector<Lineas>& secciones) {
        modelo(bloque_cim2(secciones));
        const store::PrefijoPrestado pk("Pont", "rek ");
        problems::DATOS_CIM2();
    }
};

// An evaluation order of the footing with its own arrays: all restrictions wanted.
struct Orden {
    std::vector<double> vdis, fobj{-7.0}, rest, dfob{0.0};
    std::vector<std::int32_t> ifob{1}, ires, idfo{1};
    control::EvaluacionProblema e;
    explicit Orden(std::vector<double> v, int nrest)
        : vdis(std::move(v)), rest(nrest, -99.0), ires(nrest, 1) {
        e.nvar = static_cast<int>(vdis.size());
        e.VDIS = vdis;
        e.nrest = nrest;
        e.FOBJ = fobj;
        e.IFOB = ifob;
        e.REST = rest;
        e.IRES = ires;
        e.DFOB = dfob;
        e.IDFO = idfo;
        e.objetivo = e.restricciones = true;
    }
    Orden(const Orden&) = delete;
};

}  // namespace prueba
