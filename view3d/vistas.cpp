// view3d/vistas.cpp: the named views (VistasPredefinidas): the camera of the model window looking at the
// centre of the model box along an axis or one of four oblique directions, the view and its up axis
// chosen from the model's shape when none is set. Called by PreparaModelo when the view is to be chosen
// again; calls the view-parameter accessors.
// Blocks:  reads AjustesDibujo (VistaActual, EjeVertical, Caja); writes VistaActual and EjeVertical when
//          not set, AnchoEncuadre, AltoEncuadre, TamEncuadre; writes ParametrosVista.
#include <algorithm>
#include <array>
#include <cmath>

#include "store/pi.h"
#include "view3d/ajustes_dibujo.h"
#include "view3d/modelo_dibujo.h"
#include "view3d/seleccion.h"

namespace view3d {

namespace {

using store::kPi;
constexpr double kRaizTres = 1.7320508075688772;
constexpr float kCosenoTreinta = 0.8660248f;  // single-precision constant of the oblique framing
constexpr double kFraccionPlana = 0.025;      // a side at most this part of the largest counts as flat

// A named view and the camera offset from the centre in units of D (axis views) or of r = D / sqrt(3).
struct Vista {
    std::string_view nombre;
    std::array<double, 3> desplazamiento;
    bool oblicua;
};
constexpr std::array<Vista, 10> kVistas = {{{"VistaXY", {0, 0, 1}, false},
                                            {"VistaXYN", {0, 0, -1}, false},
                                            {"VistaXZ", {0, 1, 0}, false},
                                            {"VistaXZN", {0, -1, 0}, false},
                                            {"VistaYZ", {1, 0, 0}, false},
                                            {"VistaYZN", {-1, 0, 0}, false},
                                            {"VistaXYZ1", {1.5, 1.25, 0.5}, true},
                                            {"VistaXYZ2", {-1.5, 1.25, 0.5}, true},
                                            {"VistaXYZ3", {-1.5, -1.25, 0.5}, true},
                                            {"VistaXYZ4", {1.5, -1.25, 0.5}, true}}};

// Whether an axis is present in the model: its extremes not both 0, different, its side above 2.5 % of
// the largest.
bool presente(double minimo, double maximo, double lado, double mayor) {
    return !(minimo == 0.0 && maximo == 0.0) && minimo != maximo && mayor > 0.0 &&
           lado / mayor > kFraccionPlana;
}

}  // namespace

// VistasPredefinidas = VISTAS PREDEFINIDAS: places the camera of the named view.
// Blocks:  VistaActual and EjeVertical are written only when not set (a set name is one of the six axis
//          views or begins with "VistaXYZ"; a set axis is "EjeX", "EjeY" or "EjeZ"); the framing sizes
//          always; the view parameters: zoom 1, framing (0, 0), angle pi/180, target the box centre c,
//          up vector of EjeVertical ("EjeX" x, "EjeY" y, any other z), camera c + the view's offset.
// Notes:   the choice by the present axes x, y, z: all three "VistaXYZ4"/"EjeZ" framed (Lx + Ly) x 0.75 x
//          0.8660248 by Lz; x, y "VistaXY"/"EjeY" Lx by Ly; x, z "VistaXZN"/"EjeZ" Lx by Lz; x "VistaXY"
//          Lx by Lx/10; y, z "VistaYZ"/"EjeZ" Ly by Lz; y "VistaXY" Ly/10 by Ly; z "VistaYZ" Lz/10 by Lz;
//          none: name and axis unchanged, 0 by 0. Camera distance D = TamEncuadre x 0.5 / tan(angle / 2);
//          an unknown name puts the camera at c.
void VistasPredefinidas() {
    AjustesDibujo& a = ajustes_dibujo;
    const std::string_view nombre = a.VistaActual.vista();
    bool nombre_fijado = store::iguales_k(nombre, "VistaXYZ", 8);
    for (std::size_t k = 0; k < 6; ++k)
        nombre_fijado = nombre_fijado || store::iguales(nombre, kVistas[k].nombre);
    const bool eje_fijado = a.EjeVertical == "EjeX" || a.EjeVertical == "EjeY" || a.EjeVertical == "EjeZ";
    double zoom = 1.0, ex = 0.0, ey = 0.0, angulo = kPi / 180.0;
    PKM_ZOOM("PONER", zoom);
    PKM_ENCUADRE("PONER", ex, ey);
    PKM_ANGULO("PONER", angulo);
    {
        double x = 0.0, y = 0.0, z = 1.0;
        PKM_CAMARA("PONER", x, y, z);
        x = 0.0, y = 0.0, z = 0.0;
        PKM_MOTIVO("PONER", x, y, z);
        x = 0.0, y = 1.0, z = 0.0;
        PKM_UP("PONER", x, y, z);
    }
    const CajaModelo& c = a.Caja;
    double cx = c.XCEN, cy = c.YCEN, cz = c.ZCEN;
    PKM_MOTIVO("PONER", cx, cy, cz);
    const double lx = std::fabs(c.XMAX - c.XMIN), ly = std::fabs(c.YMAX - c.YMIN),
                 lz = std::fabs(c.ZMAX - c.ZMIN);
    const double l = std::max({lx, ly, lz});
    const bool x = presente(c.XMIN, c.XMAX, lx, l), y = presente(c.YMIN, c.YMAX, ly, l),
               z = presente(c.ZMIN, c.ZMAX, lz, l);
    std::string_view vista, eje;
    double ancho = 0.0, alto = 0.0;
    if (x && y && z) {
        vista = "VistaXYZ4", eje = "EjeZ", ancho = (lx + ly) * 0.75 * static_cast<double>(kCosenoTreinta),
        alto = lz;
    } else if (x && y) {
        vista = "VistaXY", eje = "EjeY", ancho = lx, alto = ly;
    } else if (x && z) {
        vista = "VistaXZN", eje = "EjeZ", ancho = lx, alto = lz;
    } else if (x) {
        vista = "VistaXY", eje = "EjeY", ancho = lx, alto = lx / 10.0;
    } else if (y && z) {
        vista = "VistaYZ", eje = "EjeZ", ancho = ly, alto = lz;
    } else if (y) {
        vista = "VistaXY", eje = "EjeY", ancho = ly / 10.0, alto = ly;
    } else if (z) {
        vista = "VistaYZ", eje = "EjeZ", ancho = lz / 10.0, alto = lz;
    }
    if (!vista.empty() && !nombre_fijado) a.VistaActual = vista;
    if (!eje.empty() && !eje_fijado) a.EjeVertical = eje;
    a.AnchoEncuadre = ancho;
    a.AltoEncuadre = alto;
    a.TamEncuadre = std::max(ancho, alto);
    double ux = 0.0, uy = 0.0, uz = 1.0;
    if (a.EjeVertical == "EjeX")
        ux = 1.0, uz = 0.0;
    else if (a.EjeVertical == "EjeY")
        uy = 1.0, uz = 0.0;
    PKM_UP("PONER", ux, uy, uz);
    const double D = a.TamEncuadre * 0.5 / std::tan(angulo / 2.0);
    std::array<double, 3> camara{c.XCEN, c.YCEN, c.ZCEN};
    for (const Vista& v : kVistas) {
        if (!store::iguales(a.VistaActual.vista(), v.nombre)) continue;
        const double escala = v.oblicua ? D / kRaizTres : D;
        for (std::size_t j = 0; j < 3; ++j) camara[j] += v.desplazamiento[j] * escala;
    }
    PKM_CAMARA("PONER", camara[0], camara[1], camara[2]);
}

}  // namespace view3d
