// tests/model/cargas_prueba_casos.h: the table-driven runner of the load-section tests: one model read per
// row (the base model with the row's lines), the lines that must be shown in order in the warnings file
// and in the errors file, whether the read must fail, and a check of the arrays it left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/model/cargas_prueba.h"

namespace prueba {

inline constexpr std::string_view kErrorLectura = "** ERROR ** En la lectura de datos de análisis";
inline constexpr std::string_view kErrorCargas = "** ERROR ** En lectura de cargas";

struct CasoCargas {
    const char* id;
    std::vector<std::string> lineas;
    bool falla;                       // the read ends with "** ERROR ** En la lectura de datos de análisis"
    std::vector<std::string> avs;     // shown (warnings file), in this order
    std::vector<std::string> err;     // records of the errors file, in this order
    std::function<void()> comprueba;  // the arrays left (engine's prefix current); may be empty
};

// Each expected line is shown after the one before it.
inline void en_orden(const std::vector<std::string>& registros, const std::vector<std::string>& esperadas) {
    int anterior = -1;
    for (const std::string& e : esperadas) {
        SCOPED_TRACE(e);
        const int i = posicion_linea(registros, e);
        EXPECT_GT(i, anterior);
        anterior = i;
    }
}

class PruebaCasosCargas : public PruebaCargas {
  protected:
    // Reads each row's model (the base model, its lines, ">ESCRITURA DATOS" unless `sin_cierre`).
    void corre(const std::vector<CasoCargas>& casos, bool sin_cierre = false) {
        for (const CasoCargas& c : casos) {
            SCOPED_TRACE(c.id);
            reinicia_fila();
            const Registros registros;
            std::vector<std::string> l = modelo_base();
            l.insert(l.end(), c.lineas.begin(), c.lineas.end());
            if (!sin_cierre) l.emplace_back(">ESCRITURA DATOS");
            abre_lineas(carpeta_, l);
            lee();
            EXPECT_EQ(muestra_linea(registros.avs(), kErrorLectura), c.falla);
            en_orden(registros.avs(), c.avs);
            en_orden(registros.err(), c.err);
            if (c.comprueba) c.comprueba();
        }
    }
};

}  // namespace prueba
