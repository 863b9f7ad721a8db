// tests/problems/va10_prueba.h: what the tests of the plate girder share: its design block as model lines
// (the worked girder: span 1000 cm, point loads 10000 kp at 300 and 700 cm, 20 kp/cm, both factors 1.5),
// the program state with the listing open and the girder's reader and entry connected, and an evaluation
// order of its 35 restrictions.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/problems.h"
#include "tests/problems/cim2_prueba.h"

namespace prueba {

// The nine lines of the block, in order.
inline Lineas lineas_va10() {
    return {"LVIGA= 1000 DCARGA= 300 DENTRE= 400 DARRI= 250",
            "QREP= 20 PPUN= 10000",
            "GAMG= 1.5 GAMQ= 1.5",
            "EVIGA= 2.1E6 NUVIGA= 0.3 Sigu= 2600 PESA= 0.00785",
            "FLMAX= 0.002",
            "LRL= 500",
            "CCALMA= 1 CCALAS= 1 CCRT= 1 CCRL= 1",
            "IVH= 1 IVE= 2 IVBS= 3 IVBI= 4",
            "IVE1S= 5 IVE1I= 6 IVSRT= 7 IVHRL= 0 IVLRL= 0"};
}

// The model lines of a block: control block, header, the lines given.
inline Lineas bloque_va10(const Lineas& lineas, std::string_view cabecera = "*PARAMETROS DE DISEÑO") {
    Lineas r{"*CONTROL DEL PROBLEMA", "IDPU = VA10", std::string(cabecera)};
    r.insert(r.end(), lineas.begin(), lineas.end());
    r.push_back("*FIN");
    return r;
}

// The worked design: h 100, e 1, bs 30, bi 30, e1s 2, e1i 2, srt 250 (cm).
inline const std::vector<double> kDisenoVa10{100, 1, 30, 30, 2, 2, 250};

class PruebaVa10 : public PruebaDiseno {
  protected:
    void SetUp() override {
        PruebaDiseno::SetUp();
        store::control_problema.IDPU = "VA10";
        problems::reinicia_problema_va10();
        problems::conecta_problemas();
    }
    void TearDown() override {
        problema::reinicia_servicios_carga();
        control::reinicia_servicios_problemas();
        PruebaDiseno::TearDown();
    }
    // Reads the block of the lines given under the program's prefix.
    void lee(const Lineas& lineas, std::string_view cabecera = "*PARAMETROS DE DISEÑO") {
        modelo(bloque_va10(lineas, cabecera));
        const store::PrefijoPrestado pk("Pont", "rek ");
        problems::Datos_VA10();
    }
    // The index of the first listing line holding a text, -1 when none.
    static int linea(const Lineas& l, std::string_view texto) {
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].find(texto) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace prueba
