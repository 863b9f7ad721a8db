// tests/analysis/renumeracion_hilos_test.cpp: the trials of the node renumbering shared out among the
// factorisation's threads keep the numbering one thread keeps (the first start of the smallest measure,
// among the many ties of a symmetric building grid), and a model in separate parts is reported as one
// thread reports it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/generador_marcos.h"
#include "analysis/renumeracion.h"
#include "tests/analysis/motor_prueba.h"
#include "tests/model/modelo_prueba.h"

namespace {

struct Renumeracion {
    int estado = 0, inicial = 0, final = 0;
    std::vector<std::int32_t> numeracion;
    std::vector<std::string> errores;
};

Renumeracion renumera(int hilos, const std::function<void()>& pon_modelo) {
    prueba::reinicia_motor();
    const prueba::Registros registros;
    pon_modelo();
    prueba::prefijo_motor();
    store::configuracion.NHILOS = hilos;
    analysis::DatosRenumeracion datos;
    Renumeracion r;
    EXPECT_EQ(analysis::MFOCON(analysis::kRanurasElemento, datos), 0);
    EXPECT_EQ(analysis::construye_adyacencia(analysis::kRanurasElemento, datos), 0);
    r.estado = analysis::MRENU(r.inicial, r.final, datos);
    r.numeracion = datos.numeracion;
    r.errores = registros.err();
    store::configuracion.NHILOS = 0;
    return r;
}

// Building grids (one of 640 nodes numbered level by level, one along its short side) and two chains that
// share no node, the first numbered across (the first trial's queue runs out): 2, 4 and 8 threads give one
// thread's numbering, measures and reports.
TEST(MRENU, TheSameWithAnyThreads) {
    struct Caso {
        const char* id;
        std::function<void()> pon_modelo;
        int estado;
    };
    // bars between consecutive labels of the list
    const auto cadena = [](const std::vector<std::int32_t>& etiquetas) {
        prueba::GrupoMotor g{1, 2, {}};
        for (std::size_t i = 0; i + 1 < etiquetas.size(); ++i)
            g.filas.push_back({etiquetas[i], etiquetas[i + 1], 1, 1});
        return g;
    };
    const Caso casos[] = {
        {"grid 10 x 8 x 8", [] { ASSERT_EQ(analysis::carga_marco({.nx = 10, .ny = 8, .nz = 8}), 0); }, 0},
        {"grid 6 x 9 x 5 along Y",
         [] {
             ASSERT_EQ(analysis::carga_marco({.nx = 6, .ny = 9, .nz = 5, .orden = {1, 0, 2}}), 0);
         },
         0},
        {"two chains",
         [&] {
             std::vector<prueba::NudoMotor> nudos;
             for (int l = 1; l <= 300; ++l) nudos.push_back({l, 1.0 * l, 0.0, 0.0});
             prueba::pon_nudos(nudos);
             // 1, 151, 2, 152, ..., 100, 250 (a band of 150), then 101..150, 251..300
             std::vector<std::int32_t> a, b;
             for (int l = 1; l <= 100; ++l) a.insert(a.end(), {l, l + 150});
             for (int l = 101; l <= 150; ++l) b.push_back(l);
             for (int l = 251; l <= 300; ++l) b.push_back(l);
             prueba::pon_grupos({cadena(a), cadena(b)});
         },
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Renumeracion uno = renumera(1, c.pon_modelo);
        ASSERT_EQ(uno.estado, c.estado);
        EXPECT_EQ(uno.errores.empty(), c.estado == 0);
        if (c.estado == 0) {
            EXPECT_LT(uno.final, uno.inicial);
        }
        for (const int hilos : {2, 4, 8}) {
            SCOPED_TRACE(std::to_string(hilos) + " threads");
            const Renumeracion r = renumera(hilos, c.pon_modelo);
            EXPECT_EQ(r.estado, uno.estado);
            EXPECT_EQ(r.inicial, uno.inicial);
            EXPECT_EQ(r.final, uno.final);
            EXPECT_EQ(r.numeracion, uno.numeracion);
            EXPECT_EQ(r.errores, uno.errores);
        }
    }
}

}  // namespace
