// optimisation/problem/marco_provisional.cpp: provisional bodies of the application frame's services
// that the configuration reader calls (ASIGES for the model data file, the file-name check), held in the
// hook table MarcoProblema. The application frame replaces them at start-up with its own and adds its
// text dialog; tests and the libraries below the frame use these (no text dialog). Calls the pool units
// of input (ABRARE, CIEARC), the store (UNIDMD, UNIDAF) and the message routines.
// Blocks: writes Ficheros (NFENT, IUENT); MarcoProblema.
#include <algorithm>
#include <string>

#include "input/archivos_texto.h"
#include "optimisation/problem/problema.h"

namespace problema {

namespace {

constexpr int kLongitudMinima = 2;  // position of the first point (or blank) in an acceptable name
constexpr int kLongitudMaxima = 96;
constexpr std::string_view kAvisoNombre = "* ATENCION * Nombre del archivo (            )";
constexpr std::size_t kColumnaNombre = 33;  // the name is written over the blanks from column 34
constexpr std::size_t kAnchoNombre = 12;

// ASIGES, key "NFENT": opens the named file before closing the current model data file, so that a file
// that cannot be opened leaves the current one in place.
void asiges(std::string_view clave, std::string_view nombre, int& error) {
    error = 0;
    store::Ficheros& f = store::ficheros;
    if (!store::iguales(clave, "NFENT")) {
        input::registra_err({"*** archivo ", clave, " no definido"});
        store::ERRIRR("ASIGES");
        error = 1;
        return;
    }
    if (store::iguales(nombre, f.NFENT.vista())) return;
    int unidad = 0;
    if (input::ABRARE(nombre, "F", unidad) != 0 ||
        (!f.NFENT.recortado().empty() && input::CIEARC(f.NFENT.recortado()) != 0)) {
        store::ERRIRR("ASIGES");
        error = 1;
        return;
    }
    f.NFENT = nombre;
    f.IUENT = unidad;
    store::UNIDMD();
    store::UNIDAF();
}

// CompruebaNombreArchivo: the length of the name before its first point (or blank).
int comprueba_nombre(std::string_view nombre, int& longitud, int& codigo, std::string_view aviso) {
    std::size_t p = nombre.find('.');
    if (p == std::string_view::npos) p = nombre.find(' ');
    if (p == std::string_view::npos) p = nombre.size();
    longitud = static_cast<int>(p) + 1;
    codigo = 0;
    if (longitud >= kLongitudMinima && longitud <= kLongitudMaxima) return 0;
    codigo = longitud < kLongitudMinima ? 3 : 2;
    if (store::iguales(aviso, "SI")) {
        std::string linea(kAvisoNombre);
        linea.replace(kColumnaNombre, std::min(kAnchoNombre, nombre.size()), nombre.substr(0, kAnchoNombre));
        linea += codigo == 3 ? " demasiado corto" : " demasiado largo";
        store::AVISOS("ATENCION", linea);
    }
    return 1;
}

// The table of provisional bodies, without a text dialog.
MarcoProblema provisional() {
    MarcoProblema m;
    m.ASIGES = asiges;
    m.CompruebaNombreArchivo = comprueba_nombre;
    return m;
}

}  // namespace

MarcoProblema marco_problema = provisional();

void reinicia_marco_problema() { marco_problema = provisional(); }

}  // namespace problema
