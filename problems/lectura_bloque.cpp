// lectura_bloque.cpp: the checked reads of a design block of the model data file that the readers of the
// special problems share: the search of a header with LOCTEX and list-directed reads of "label value"
// lines whose failures name the section, the value and the line, and whose numeric values are checked
// against the block's ranges (a value outside them refused with its line). Called by DATOS_CIM2 and Datos_VA10;
// calls LOCTEX, lee_lista and the message routines.
// Blocks: reads Ficheros (NFENT, IUENT, IUERR); IESTADO 1 after a failure (ERRIRR).
#include <array>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "problems/internal.h"

namespace problems {

fileio::Destino a_real(double& x) { return fileio::Reales{std::span(&x, 1)}; }
fileio::Destino a_entero(std::int32_t& x) { return fileio::Enteros{std::span(&x, 1)}; }

// localiza: the model file positioned on the line after `cabecera` (searched from the current line with
// a wrap to the top of the file, so that sections may stand in any order).
//   cabecera [in] the header's text (found anywhere on a line)
//   aviso    [in] empty: LOCTEX reports a missing header in the errors file; else the text shown
//                 (ATENCION_NoA) when it is missing
// Returns: true found; false after ERRIRR (rutinas.busqueda when the search fails, rutinas.ausente when
//          the header is missing).
bool LecturaBloque::localiza(std::string_view cabecera, std::string_view aviso) {
    const std::array<std::int32_t, 1> avisos = {aviso.empty() ? 1 : 0};
    std::int32_t encontrado = 1;
    if (input::LOCTEX(store::ficheros.NFENT.recortado(), cabecera, "//", "//", "TEXTO", store::ficheros.IUENT,
                      avisos, encontrado) != 0) {
        store::ERRIRR(rutinas_.busqueda);
        return false;
    }
    if (encontrado != 0) {
        if (!aviso.empty()) store::AVISOS("ATENCION_NoA", aviso);
        store::ERRIRR(rutinas_.ausente);
        return false;
    }
    seccion_ = cabecera;
    return true;
}

// lee: one list-directed read (from the next line on) into the items in order.
// Returns: true every item got a value; false after three records in the errors file (the section, the
//          item and the line, the cause) and ERRIRR rutinas.lectura: a value missing ("/" or the end of
//          the file first) or not of its item's kind. The items read before it keep their values.
bool LecturaBloque::lee(std::initializer_list<Dato> datos) {
    std::vector<fileio::Destino> destinos;
    for (const Dato& d : datos) destinos.push_back(d.destino);
    std::int64_t leidos = 0;
    const int st = fileio::lee_lista(store::ficheros.IUENT, destinos, leidos);
    if (st == 0 && leidos == std::ssize(destinos)) return en_rango(datos);
    std::string_view nombre;
    for (auto it = datos.begin() + leidos; it != datos.end() && nombre.empty(); ++it) nombre = it->nombre;
    const auto linea = static_cast<std::int32_t>(fileio::registro_leido(store::ficheros.IUENT));
    falla(nombre, linea,
          st == fileio::kFinFichero ? mensaje_problemas::kFinArchivo : mensaje_problemas::kValorNoValido);
    return false;
}

// en_rango: the numeric values just read against the block's ranges (none given: all accepted).
// Returns: true all valid; false after the refusal of the first one outside its range, with its line.
bool LecturaBloque::en_rango(std::initializer_list<Dato> datos) const {
    if (rangos_.empty()) return true;
    for (const Dato& d : datos) {
        double v = 0.0;
        if (const auto* e = std::get_if<fileio::Enteros>(&d.destino))
            v = e->v[0];
        else if (const auto* r = std::get_if<fileio::Reales>(&d.destino))
            v = r->v[0];
        else
            continue;
        if (input::comprueba_ajuste(rangos_, d.nombre, v, linea()) != 0) return false;
    }
    return true;
}

// linea: the record the last read ended on, read again (the file is left where it stood).
std::string LecturaBloque::linea() const {
    const std::int32_t u = store::ficheros.IUENT;
    const std::int64_t n = fileio::registro_leido(u);
    std::string registro;
    if (n <= 0 || fileio::retrocede(u) != 0 || fileio::lee_linea(u, registro) != 0) return input::linea_numerada(0, "");
    return input::linea_numerada(n, registro);
}

void LecturaBloque::falla(std::string_view nombre, std::int32_t linea, std::string_view causa) const {
    namespace msj = mensaje_problemas;
    if (const std::int32_t u = store::ficheros.IUERR; u > 0) {
        static_cast<void>(fileio::escribe_libre(u, {msj::kErrorLectura, seccion_}));
        static_cast<void>(fileio::escribe_libre(u, {msj::kDato, nombre, msj::kLinea, linea}));
        static_cast<void>(fileio::escribe_libre(u, {causa}));
    }
    store::ERRIRR(rutinas_.lectura);
}

}  // namespace problems
