// tests/platform/fltk_usuario.h: the scripted user of the program's tests on a real display: finding a
// toolbar button by its tooltip and clicking it through FLTK's event path, answering boxes with their
// default button, a clean copy of the installation tree, reading a file back.
#pragma once

// clang-format off
#include <gtest/gtest.h>  // before FLTK: the X11 headers that FLTK brings define None
// clang-format on

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/kit/kit.h"

namespace prueba::usuario {

namespace fs = std::filesystem;

inline Fl_Button* boton_con_consejo(Fl_Group* g, std::string_view consejo) {
    for (int i = 0; g != nullptr && i < g->children(); ++i) {
        Fl_Widget* const w = g->child(i);
        if (auto* const b = dynamic_cast<Fl_Button*>(w);
            b != nullptr && b->tooltip() != nullptr && consejo == b->tooltip())
            return b;
        if (Fl_Button* const b = boton_con_consejo(w->as_group(), consejo)) return b;
    }
    return nullptr;
}

// The first menu bar among a window's widgets, at any depth.
inline Fl_Menu_Bar* barra_menu(Fl_Group* g) {
    for (int i = 0; g != nullptr && i < g->children(); ++i) {
        if (auto* const m = dynamic_cast<Fl_Menu_Bar*>(g->child(i))) return m;
        if (Fl_Menu_Bar* const m = barra_menu(g->child(i)->as_group())) return m;
    }
    return nullptr;
}

inline void clic_en(Fl_Widget* w) {
    Fl_Window* const v = w->window();
    Fl::e_x = w->x() + w->w() / 2;
    Fl::e_y = w->y() + w->h() / 2;
    Fl::e_x_root = v->x_root() + Fl::e_x;
    Fl::e_y_root = v->y_root() + Fl::e_y;
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = FL_BUTTON1;
    Fl::e_is_click = 1;
    Fl::handle(FL_PUSH, v);
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, v);
}

// Answers every box or modal dialog that waits with its default button (Enter).
inline void responde(void*) {
    if (Fl_Window* const m = Fl::modal()) {
        Fl::e_keysym = FL_Enter;
        Fl::e_text = const_cast<char*>("\r");
        Fl::e_length = 1;
        Fl::handle(FL_KEYBOARD, m);
    }
    Fl::repeat_timeout(0.3, responde);
}

// What the screen shows of a window, raised above the frame (whose redraws may have covered it) and
// exposed by the server first, as an RGBA image; false when it cannot be read.
inline bool imagen_en_pantalla(Fl_Window* d, kit::Imagen& imagen) {
    d->show();
    for (int i = 0; i < 5; ++i) Fl::wait(0.05);
    Fl::flush();
    d->make_current();
    const std::unique_ptr<uchar[]> rgb(fl_read_image(nullptr, 0, 0, d->w(), d->h()));
    if (rgb == nullptr) return false;
    imagen.ancho = d->w();
    imagen.alto = d->h();
    imagen.rgba.resize(static_cast<std::size_t>(4 * d->w() * d->h()));
    for (int p = 0; p < d->w() * d->h(); ++p) {
        for (int c = 0; c < 3; ++c) imagen.rgba[static_cast<std::size_t>(4 * p + c)] = rgb[3 * p + c];
        imagen.rgba[static_cast<std::size_t>(4 * p + 3)] = 255;
    }
    return true;
}

inline std::string lee(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The installation tree as the repository holds it (the files a run leaves in a build tree's copy,
// its configuration and results, are not part of it).
inline void copia_instalacion(const fs::path& destino) {
    fs::copy(PONTREK_INSTALACION, destino, fs::copy_options::recursive);
    fs::remove(destino / fs::path(u8"Parámetros") / "Pontconf.par");
    for (const char* carpeta : {"Resultados", "Temporales"})
        for (const auto& a : fs::directory_iterator(destino / carpeta))
            if (a.path().filename() != ".keep") fs::remove_all(a.path());
}

}  // namespace prueba::usuario
