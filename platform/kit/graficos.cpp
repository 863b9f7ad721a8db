// graficos.cpp: what the grids, images, printing and OpenGL files share: their lines in the kit's
// transcript (through the backend, as everything shown) and in its error list, file names converted
// for the system, and whole-file writes. Calls fileio::a_utf8 and the kit's presenta and error list;
// resets the other files' state on request.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "platform/fileio/fileio.h"
#include "platform/kit/graficos_internos.h"
#include "platform/kit/internal.h"

namespace kit {

namespace detalle {

namespace {
std::string dibujo_no_hecho;  // the line of the last drawing that could not be made (sin_dibujo)
}  // namespace

void anota(std::string linea) { presenta({.clase = Clase::otro, .texto = std::move(linea)}); }

void rechaza(std::string linea) { sin_pantalla::error(std::move(linea)); }

void sin_dibujo(const std::string& linea) {
    sin_pantalla::anota(linea);
    sin_pantalla::eco_texto(linea);
    dibujo_no_hecho = linea;
}

std::string toma_sin_dibujo() { return std::exchange(dibujo_no_hecho, std::string()); }

void no_escrito(std::string_view ruta, std::string_view razon) {
    const std::string nombre(ruta.substr(0, ruta.find_last_not_of(' ') + 1));
    fileio::anota_escritura_fallida(nombre, razon);
    anota("no se pudo escribir " + nombre + ": " + std::string(razon));
}

std::string ruta_sistema(std::string_view ruta) {
    const std::size_t fin = ruta.find_last_not_of(' ');
    return fileio::a_utf8(fin == std::string_view::npos ? std::string_view() : ruta.substr(0, fin + 1));
}

// escribe_archivo = ESCRIBE ARCHIVO: the whole file, replacing any earlier one; a file that could not be
// written whole is deleted.
//   ruta  [in] Windows-1252 name
//   bytes [in] the content, written as it is
// Returns: 0 done; 1 the file cannot be opened or written (no_escrito).
int escribe_archivo(std::string_view ruta, std::string_view bytes) {
    errno = 0;
    std::FILE* const f = std::fopen(ruta_sistema(ruta).c_str(), "wb");
    bool hecho = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    int error = errno;
    if (f != nullptr && std::fclose(f) != 0 && hecho) {
        hecho = false;
        error = errno;
    }
    if (!hecho) {
        // a file opened and then not written whole is taken out: no empty or cut file passes for a good one
        if (f != nullptr) std::remove(ruta_sistema(ruta).c_str());
        no_escrito(ruta, fileio::de_utf8(std::strerror(error != 0 ? error : EIO)));
        return 1;
    }
    return 0;
}

}  // namespace detalle

namespace sin_pantalla {

void reinicia_graficos() {
    detalle::dibujo_no_hecho.clear();
    detalle::reinicia_rejillas();
    detalle::reinicia_impresion();
    detalle::reinicia_imagenes();
    libera_gl_todo();
    detalle::reinicia_presentacion();
}

}  // namespace sin_pantalla

}  // namespace kit
