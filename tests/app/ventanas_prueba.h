// tests/app/ventanas_prueba.h: a headless frame with the program's menus and toolbars, a model window
// and a text window, and readers of item states and installed toolbars.
#pragma once

#include <string>

#include "analysis/motor.h"
#include "tests/app/entorno.h"

namespace prueba {

class PruebaMarco : public PruebaPrograma {
  protected:
    void SetUp() override {
        PruebaPrograma::SetUp();
        kit::inicia(kit::Backend::sin_pantalla);
        app::registra_recursos_menus();
        app::EscalaPantalla();
        analysis::reinicia_estado_analisis();
    }
    void TearDown() override {
        analysis::reinicia_estado_analisis();
        PruebaPrograma::TearDown();
    }
    // Opens the frame as the start-up does, then a model window and a text window registered as the
    // first of their kinds; the frame is current again.
    void abre_ventanas() {
        app::AbreVentanaMarco();
        modelo_ = kit::abre_ventana(kit::kEstiloHija, {0, 0, 5000, 9999}, 0, 0, "Modelo");
        texto_ = kit::abre_ventana(kit::kEstiloHija, {5000, 0, 4999, 9999}, 0, 0, "Textos");
        app::ventanas_modelo.modelo[0] = modelo_;
        app::ventanas_marco.textos[0] = texto_;
        static_cast<void>(kit::selecciona_ventana(0));
    }

  public:
    // An item's state in a window (the current window is kept).
    static int estado_en(int ventana, int orden, int clase) {
        const int actual = kit::ventana_actual();
        static_cast<void>(kit::selecciona_ventana(ventana));
        const int e = kit::estado(orden, clase);
        static_cast<void>(kit::selecciona_ventana(actual));
        return e;
    }
    static int activo(int ventana, int orden) { return estado_en(ventana, orden, kit::kEstadoActivo); }
    static int marcado(int ventana, int orden) { return estado_en(ventana, orden, kit::kEstadoMarcado); }
    // The toolbar last installed in a slot of a window, read from the transcript (0: none installed).
    static int barra(int ventana, int posicion) {
        const std::string cola = " en la posición " + std::to_string(posicion);
        const std::string cabeza = "ventana " + std::to_string(ventana) + " barra ";
        const auto& t = kit::sin_pantalla::transcripcion();
        for (auto l = t.rbegin(); l != t.rend(); ++l)
            if (l->starts_with(cabeza) && l->ends_with(cola))
                return std::stoi(l->substr(cabeza.size(), l->size() - cabeza.size() - cola.size()));
        return 0;
    }
    // The number of transcript lines that hold a text.
    static int lineas_con(std::string_view que) {
        int n = 0;
        for (const std::string& l : kit::sin_pantalla::transcripcion()) n += l.find(que) != std::string::npos;
        return n;
    }
    // The texts of the message boxes shown.
    static std::vector<std::string> cajas() {
        std::vector<std::string> t;
        for (const auto& c : kit::sin_pantalla::cajas()) t.emplace_back(store::recorta(c.texto));
        return t;
    }

  protected:
    int modelo_ = -1, texto_ = -1;
};

}  // namespace prueba
