// tests/app/tablas_prueba.h: the table dialogs run headless on small models: a model written, loaded
// and analysed; a command run with a script; what the dialog shows read at each "redraw" of the script
// (the frame's redraw asks for the frame's background colour, whose hook the test takes) and the grids'
// and fields' values read back.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "tests/app/carga_prueba.h"

namespace prueba {

// A model of a linear analysis in mkN, as the small models of these tests are written: the problem-control
// and analysis blocks of the model idpr with its title and structure type (TIPEST), then `datos` (from its
// coordinates to its loads), then the data and results listings asked for.
inline std::string modelo_lineal(std::string_view idpr, std::string_view titulo, std::string_view tipest,
                                 std::string_view datos) {
    return "*CONTROL DEL PROBLEMA\nIDPR = " + std::string(idpr) + "\nTITU = \"" + std::string(titulo) +
           "\"\nIDPU = TOEF\nTIPEJ = AMEF\nTIPEST = " + std::string(tipest) +
           "\nPAEF = KORV\nSISUNI = mkN\n*PARAMETROS DE ANALISIS\n>TIPO DE ANALISIS\nTIPAN = LINE\n" +
           std::string(datos) + ">ESCRITURA DATOS\n>ESCRITURA RESULTADOS\n";
}

// A space cantilever along X (L = 2 m, fixed at node 1, E = 2.1e8 kN/m2, A = 28.5e-4 m2, I = 1943e-8 m4
// about both axes, It = 6.98e-8 m4, G = 8.1e7 kN/m2, no shear deformation); case 1 a tip load of 10 kN
// down (-Y), case 2 a tip load of 5 kN along X.
inline const std::string kVoladizo = modelo_lineal("VOLADIZO", "Voladizo", "EE_NR", R"(>COORDENADAS
1 0 0 0
2 2 0 0
>RESTRICCIONES
1 DX DY DZ GX GY GZ
>MATERIALES
1 2.1E8 8.1E7 0.3 78.5 1.2E-5 2.75E5
>PROPIEDADES
1 28.5E-4 0 0 6.98E-8 1943E-8 1943E-8
>ELEMENTOS
GRUPO 1 BNR
1 1 2 1 1
>CARGAS
ESTADO 1 "Punta"
CARGAS EN NUDOS
2 0 -10
ESTADO 2 "Axil"
CARGAS EN NUDOS
2 5
)");

class PruebaTablas : public PruebaCarga {
  protected:
    void SetUp() override {
        PruebaCarga::SetUp();
        for (const int tipo : {kit::kCampoCambiado, kit::kPestana}) kit::activa_tipo(tipo, true);
        kit::inicia_temporizador(1000, 1);
    }
    void TearDown() override {
        app::pendientes.ColorFondo = nullptr;
        PruebaCarga::TearDown();
    }
    // Writes, loads and analyses a model; true when both went well.
    bool analiza(const std::string& nombre, std::string_view texto) {
        carga(escribe(nombre, texto));
        if (store::estado_general.IESTADO != 0) return false;
        orden(app::kOrdenAnalizar);
        return store::estado_general.IESTADO == 0;
    }
    // Runs a command with a script; `mira` is called at each "redraw" of the script.
    void ejecuta(
        int id, const std::string& guion, std::function<void()> mira = [] {}) {
        app::pendientes.ColorFondo = [mira](int) {
            mira();
            return std::int32_t{-1};
        };
        kit::sin_pantalla::guion(guion);
        orden(id);
        app::pendientes.ColorFondo = nullptr;
    }

  public:
    static double celda(int pagina, int rejilla, int columna, int fila) {
        double v = std::nan("");
        static_cast<void>(kit::lee_celda_doble({pagina, rejilla}, columna, fila, v));
        return v;
    }
    static std::int64_t entero(int pagina, int rejilla, int columna, int fila) {
        std::int64_t v = -999;
        static_cast<void>(kit::lee_celda_entero({pagina, rejilla}, columna, fila, v));
        return v;
    }
    static int filas(int pagina, int rejilla) { return kit::filas_rejilla({pagina, rejilla}); }
    static int columnas(int pagina, int rejilla) { return kit::columnas_rejilla({pagina, rejilla}); }
    // A field of a dialog as shown.
    static std::string campo(int dialogo, int id) {
        const int actual = kit::dialogo_actual();
        static_cast<void>(kit::selecciona_dialogo(dialogo));
        std::string t = kit::texto_campo(id);
        static_cast<void>(kit::selecciona_dialogo(actual));
        return std::string(store::recorta(t));
    }
    static double doble(int dialogo, int id) {
        const int actual = kit::dialogo_actual();
        static_cast<void>(kit::selecciona_dialogo(dialogo));
        double v = std::nan("");
        static_cast<void>(kit::lee_doble(id, v));
        static_cast<void>(kit::selecciona_dialogo(actual));
        return v;
    }
};

}  // namespace prueba
