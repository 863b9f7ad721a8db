// lectura_bloque.cpp: the checked reads of a design block of the model data file that the readers of the
// special problems share: the search of a header with LOCTEX and list-directed reads of "label value"
// lines whose failures name the section, the value and the line, whose numeric values are checked
// against the block's ranges, and the refusal of bad data. Called by DATOS_CIM2, Datos_Cim5 and
// Datos_VA10; calls LOCTEX, lee_lista, the range checks and the message routines.
// Blocks: reads Ficheros (NFENT, IUENT, IUERR); IESTADO 1 after a refusal (ERRIRR when the file cannot
// be searched).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "problems/internal.h"
#include "store/lineas_mensaje.h"

namespace problems {

fileio::Destino a_real(double& x) { return fileio::Reales{std::span(&x, 1)}; }
fileio::Destino a_entero(std::int32_t& x) { return fileio::Enteros{std::span(&x, 1)}; }

bool rechaza_datos(std::initializer_list<std::string_view> lineas) {
    store::avisos_lineas("SEGUIR", lineas, 80);
    store::estado_general.IESTADO = 1;
    return false;
}

// localiza: the model file positioned on the line after `cabecera` (searched from the current line with
// a wrap to the top of the file, so that sections may stand in any order).
//   cabecera [in] the header's text (found anywhere on a line)
//   aviso    [in] empty: a missing header is refused as "Falta la sección <cabecera>"; else the text
//                 shown when it is missing
// Returns: true found; false after ERRIRR rutina (the search failed) or rechaza_datos (missing).
bool LecturaBloque::localiza(std::string_view cabecera, std::string_view aviso) {
    const std::array<std::int32_t, 1> avisos = {aviso.empty() ? 1 : 0};
    std::int32_t encontrado = 1;
    if (input::LOCTEX(store::ficheros.NFENT.recortado(), cabecera, "//", "//", "TEXTO", store::ficheros.IUENT,
                      avisos, encontrado) != 0) {
        store::ERRIRR(rutina_);
        return false;
    }
    if (encontrado != 0) {
        if (!aviso.empty()) return rechaza_datos({aviso});
        return rechaza_datos({std::string(mensaje_problemas::kFaltaSeccion) + std::string(cabecera)});
    }
    seccion_ = cabecera;
    return true;
}

// lee: one list-directed read (from the next line on) into the items in order.
// Returns: true every item got a value; false after three records in the errors file (the section, the
//          item and the line, the cause), shown too with the line as read: a value missing ("/" or the
//          end of the file first) or not of its item's kind. The items read before it keep their values.
bool LecturaBloque::lee(std::initializer_list<Dato> datos) {
    // each label into a text of its own, checked against the name of the value after it
    std::vector<store::Texto<8>> etiquetas(datos.size());
    std::vector<fileio::Destino> destinos;
    for (const Dato& d : datos)
        destinos.push_back(d.nombre.empty() ? a_palabra(etiquetas[destinos.size()]) : d.destino);
    std::int64_t leidos = 0;
    const int st = fileio::lee_lista(store::ficheros.IUENT, destinos, leidos);
    if (st == 0 && leidos == std::ssize(destinos))
        return etiquetas_validas(datos, etiquetas) && en_rango(datos);
    std::string_view nombre;
    for (auto it = datos.begin() + leidos; it != datos.end() && nombre.empty(); ++it) nombre = it->nombre;
    const auto linea = static_cast<std::int32_t>(fileio::registro_leido(store::ficheros.IUENT));
    return falla(
        nombre, linea,
        st == fileio::kFinFichero ? mensaje_problemas::kFinArchivo : mensaje_problemas::kValorNoValido);
}

// etiquetas_validas: each label read names the value after it: its name, or its name followed by "="
// (both on their first 8 characters, as a label is read), so that a value written under another name
// is not taken for the one the line holds in that place.
// Returns: true all named so; false after the refusal of the first label that is not, with its line.
bool LecturaBloque::etiquetas_validas(std::initializer_list<Dato> datos,
                                      std::span<const store::Texto<8>> etiquetas) const {
    const auto primeros = [](std::string_view t) {
        return store::recorta(t.substr(0, std::min<std::size_t>(t.size(), 8)));
    };
    for (std::size_t i = 0; i + 1 < datos.size(); ++i) {
        const std::string_view nombre = datos.begin()[i + 1].nombre;
        if (!datos.begin()[i].nombre.empty() || nombre.empty()) continue;
        const std::string_view etiqueta = etiquetas[i].recortado();
        if (etiqueta == primeros(nombre) || etiqueta == primeros(std::string(nombre) + "=")) continue;
        return rechaza_datos({"** ERROR ** Dato desconocido: " + std::string(etiqueta) + " (se esperaba " +
                                  std::string(nombre) + ")",
                              linea()});
    }
    return true;
}

bool LecturaBloque::lee_limites(std::span<const Limites> limites) {
    for (const Limites& x : limites)
        if (!lee({{{}, w()}, {x.nombre_max, a_real(*x.max)}, {{}, w()}, {x.nombre_min, a_real(*x.min)}}) ||
            input::comprueba_orden(x.nombre_min, *x.min, x.nombre_max, *x.max, linea()) != 0)
            return false;
    return true;
}

// en_rango: the values just read against the block's ranges (none given: all numbers accepted) and the
// words of its word values.
// Returns: true all valid; false after the refusal of the first one outside its range or not one of its
//          words, with its line.
bool LecturaBloque::en_rango(std::initializer_list<Dato> datos) const {
    for (const Dato& d : datos) {
        if (const auto* t = std::get_if<fileio::Textos>(&d.destino)) {
            const auto w = std::ranges::find_if(
                palabras_, [&](const input::PalabrasAjuste& p) { return p.clave == d.nombre; });
            if (!d.nombre.empty() && w != palabras_.end() &&
                input::comprueba_palabra(d.nombre,
                                         std::string_view(t->v.data(), static_cast<std::size_t>(t->longitud)),
                                         w->validas, linea()) != 0)
                return false;
            continue;
        }
        if (rangos_.empty()) continue;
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
    if (n <= 0 || fileio::retrocede(u) != 0 || fileio::lee_linea(u, registro) != 0)
        return input::linea_numerada(0, "");
    return input::linea_numerada(n, registro);
}

// The records of a refused value, then the same lines and the line as read (the load stops here) shown
// as one message.
bool LecturaBloque::falla(std::string_view nombre, std::int32_t numero_linea, std::string_view causa) const {
    namespace msj = mensaje_problemas;
    if (const std::int32_t u = store::ficheros.IUERR; u > 0) {
        static_cast<void>(fileio::escribe_libre(u, {msj::kErrorLectura, seccion_}));
        static_cast<void>(fileio::escribe_libre(u, {msj::kDato, nombre, msj::kLinea, numero_linea}));
        static_cast<void>(fileio::escribe_libre(u, {causa}));
    }
    const std::string dato = std::string(msj::kDato) + std::string(nombre) + std::string(msj::kLinea) +
                             std::to_string(numero_linea);
    return rechaza_datos({std::string(msj::kErrorLectura) + std::string(seccion_), dato, causa, linea()});
}

}  // namespace problems
