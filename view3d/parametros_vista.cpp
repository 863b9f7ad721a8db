// view3d/parametros_vista.cpp: the camera description of the model window. Every routine of the view and
// of the frame reads and writes it only through these eight accessors, one per parameter, each with the
// mode word "PONER" (store) or "COGER" (return). The up vector is stored with unit length and the zoom
// only when above 0; the picture plane is never changed by the zoom or the framing point.
// Blocks: ParametrosVista (all of it).
#include <cmath>
#include <string>

#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "view3d/seleccion.h"

namespace view3d {

ParametrosVista parametros_vista;

void reinicia_parametros_vista() { parametros_vista = {}; }

namespace {

enum class Accion { poner, coger, ninguna };

// The action of a mode word; an unknown word writes its errors-file line and raises ERRIRR with the
// accessor's name.
Accion accion(std::string_view modo, std::string_view rutina) {
    if (store::iguales(modo, "PONER")) return Accion::poner;
    if (store::iguales(modo, "COGER")) return Accion::coger;
    if (store::ficheros.IUERR > 0)
        static_cast<void>(fileio::escribe_registro(
            store::ficheros.IUERR,
            std::string(mensaje_vista::kModo) + std::string(modo) + std::string(mensaje_vista::kNoValido)));
    store::ERRIRR(rutina);
    return Accion::ninguna;
}

// Copies a field into the block or out of it by the action.
template <typename T>
void copia(Accion a, T& campo, T& argumento) {
    if (a == Accion::poner)
        campo = argumento;
    else if (a == Accion::coger)
        argumento = campo;
}

}  // namespace

// PkM_modo: the mode number (no routine gives it a meaning).
void PkM_modo(std::string_view modo, std::int32_t& valor) {
    copia(accion(modo, "PkM_modo"), parametros_vista.modo, valor);
}

// PKM_CAMARA: the camera point.
void PKM_CAMARA(std::string_view modo, double& x, double& y, double& z) {
    const Accion a = accion(modo, "PKM_CAMARA");
    auto& c = parametros_vista.camara;
    copia(a, c[0], x);
    copia(a, c[1], y);
    copia(a, c[2], z);
}

// PKM_MOTIVO: the target point.
void PKM_MOTIVO(std::string_view modo, double& x, double& y, double& z) {
    const Accion a = accion(modo, "PKM_MOTIVO");
    auto& m = parametros_vista.motivo;
    copia(a, m[0], x);
    copia(a, m[1], y);
    copia(a, m[2], z);
}

// PLANO_CUADRO: the picture plane (left, right, bottom, top).
void PLANO_CUADRO(std::string_view modo, float& izquierda, float& derecha, float& abajo, float& arriba) {
    const Accion a = accion(modo, "PLANO_CUADRO");
    auto& p = parametros_vista.plano_cuadro;
    copia(a, p[0], izquierda);
    copia(a, p[1], derecha);
    copia(a, p[2], abajo);
    copia(a, p[3], arriba);
}

// PKM_ZOOM: the zoom factor. "PONER" of a value not above 0 shows "Zoom no valido (" z ")" (F12.6 in
// columns 17 to 28, mode ATENCION) and keeps the previous zoom.
void PKM_ZOOM(std::string_view modo, double& zoom) {
    const Accion a = accion(modo, "PKM_ZOOM");
    if (a == Accion::poner && !(zoom > 0.0)) {
        const std::string linea =
            std::string(mensaje_vista::kZoomNoValido) + fileio::edita_f(zoom, 12, 6) + ")";
        store::avisos_lineas("ATENCION", {linea}, 40);
        return;
    }
    copia(a, parametros_vista.zoom, zoom);
}

// PKM_ENCUADRE: the framing point.
void PKM_ENCUADRE(std::string_view modo, double& x, double& y) {
    const Accion a = accion(modo, "PKM_ENCUADRE");
    copia(a, parametros_vista.encuadre[0], x);
    copia(a, parametros_vista.encuadre[1], y);
}

// PKM_ANGULO: the view angle, radians.
void PKM_ANGULO(std::string_view modo, double& angulo) {
    copia(accion(modo, "PKM_ANGULO"), parametros_vista.angulo, angulo);
}

// PKM_UP: the up vector. "PONER" divides it by its length; a null vector is stored as it is, written to
// the errors file and raised as ERRIRR ("PKM_UP").
void PKM_UP(std::string_view modo, double& x, double& y, double& z) {
    const Accion a = accion(modo, "PKM_UP");
    auto& u = parametros_vista.arriba;
    if (a == Accion::coger) {
        x = u[0];
        y = u[1];
        z = u[2];
        return;
    }
    if (a != Accion::poner) return;
    const double longitud = std::sqrt(x * x + y * y + z * z);
    if (longitud != 0.0) {
        u = {x / longitud, y / longitud, z / longitud};
        return;
    }
    u = {x, y, z};
    if (store::ficheros.IUERR > 0)
        static_cast<void>(fileio::escribe_libre(
            store::ficheros.IUERR, {mensaje_vista::kVectorNulo, x, y, z, mensaje_vista::kNoValidoVector}));
    store::ERRIRR("PKM_UP");
}

}  // namespace view3d
