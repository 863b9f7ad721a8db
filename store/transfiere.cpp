// store/transfiere.cpp: named arrays to and from job files: GUARDA, COPIAF, REPONE, COPIAM and their
// engines MEMFIC and FICMEM, in forms "U" (one unformatted record) and "F" (text, see archivos.h).
// Called by the results and listing code while the storage switch ALMFICH is on. Calls the file
// manager's helpers (NOMBREF, BUSCAF, QUITAF, ERRIOF), the store (BUSCA, TAMANO, CREA, BORRA, CAMBIA)
// and fileio on unit 1. Touches the named array, TCF1 and GestionArchivos.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "store/archivos.h"
#include "store/internal.h"
#include "store/mensajes.h"

namespace store {

namespace {

GestionArchivos& ga = gestion_archivos;

// How form "F" writes the values of one type code.
enum class Campo { entero, real, doble, texto, logico };
struct Disposicion {
    std::string_view codigo;  // the stored code, compared blank padded to 4
    int por_linea;            // values per line
    int ancho;                // columns per value
    Campo campo;
    int tamano;  // bytes per element
};
constexpr Disposicion kDisposiciones[] = {{"E2", 5, 12, Campo::entero, 2},  {"E", 5, 12, Campo::entero, 4},
                                          {"R", 5, 15, Campo::real, 4},     {"D", 3, 25, Campo::doble, 8},
                                          {"A", 15, 5, Campo::texto, 4},    {"A8", 5, 10, Campo::texto, 8},
                                          {"A12", 4, 15, Campo::texto, 12}, {"A40", 1, 40, Campo::texto, 40},
                                          {"A80", 1, 80, Campo::texto, 80}, {"L", 20, 4, Campo::logico, 4}};
constexpr int kDecimalesReal = 8;    // E15.8
constexpr int kDecimalesDoble = 18;  // D25.18: 19 significant digits, enough for every double
constexpr int kAnchoCabecera = 54;   // columns of line 1 of form F
constexpr int kAnchoDimension = 11;  // I11 of nf, nc, np, W

// The layout of a code in form F, nullptr when form F does not take it.
const Disposicion* disposicion_de(std::string_view codigo) {
    const Texto<4> c{codigo};
    for (const Disposicion& d : kDisposiciones)
        if (c.vista() == Texto<4>{d.codigo}.vista()) return &d;
    return nullptr;
}

// The header of a job file: the array's name, shape, size in words and type code.
struct Cabecera {
    Texto<4> nombre;
    std::int32_t nf = 0, nc = 0, np = 0, W = 0;
    Texto<4> tipo;
};

std::string_view letra(const char& c) { return {&c, 1}; }
std::string_view cabecera_fa() { return ga.cabecera_error.vista(); }

// --- Form F ---

// Line 1 of form F: " ", name, nf, nc, np, W (I11), " ", code: 54 columns.
std::string linea_cabecera(const Cabecera& c) {
    using fileio::edita_i;
    return " " + std::string(c.nombre.vista()) + edita_i(c.nf, kAnchoDimension) +
           edita_i(c.nc, kAnchoDimension) + edita_i(c.np, kAnchoDimension) + edita_i(c.W, kAnchoDimension) +
           " " + std::string(c.tipo.vista());
}

// Reads line 1 of form F. Returns 0 read; an I/O status (kErrCampo a short line or a bad number).
int lee_cabecera_f(Cabecera& c) {
    std::string linea;
    if (const int st = fileio::lee_linea(fileio::kUnidadTrabajo, linea); st != 0) return st;
    if (std::ssize(linea) < kAnchoCabecera) return fileio::kErrCampo;
    const std::string_view l = linea;
    c.nombre = l.substr(1, 4);
    std::int32_t* dimensiones[] = {&c.nf, &c.nc, &c.np, &c.W};
    for (int k = 0; k < 4; ++k)
        if (const int st =
                fileio::lee_i(l.substr(static_cast<std::size_t>(5 + k * kAnchoDimension), kAnchoDimension),
                              *dimensiones[k]);
            st != 0)
            return st;
    c.tipo = l.substr(50, 4);
    return 0;
}

// One value of form F from the element's bytes.
std::string edita_valor(const Disposicion& d, const std::byte* p) {
    switch (d.campo) {
        case Campo::entero: {
            if (d.tamano == 2) {
                std::int16_t v = 0;
                std::memcpy(&v, p, 2);
                return fileio::edita_i(v, d.ancho);
            }
            std::int32_t v = 0;
            std::memcpy(&v, p, 4);
            return fileio::edita_i(v, d.ancho);
        }
        case Campo::real: {
            float v = 0;
            std::memcpy(&v, p, 4);
            return fileio::edita_e(v, d.ancho, kDecimalesReal);
        }
        case Campo::doble: {
            double v = 0;
            std::memcpy(&v, p, 8);
            return fileio::edita_d(v, d.ancho, kDecimalesDoble);
        }
        case Campo::logico: {
            std::int32_t v = 0;
            std::memcpy(&v, p, 4);
            return fileio::edita_l(v != 0, d.ancho);
        }
        case Campo::texto:
            break;
    }
    std::string t(static_cast<std::size_t>(d.ancho - d.tamano), ' ');
    t.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(d.tamano));
    std::replace(t.begin(), t.end(), '\0', ' ');  // zero bytes of a new text array are blanks in a text file
    return t;
}

// One value of form F into the element's bytes. Returns 0; kErrCampo a field that does not read as the
// code's kind or does not fit it.
int lee_valor(const Disposicion& d, std::string_view campo, std::byte* p) {
    switch (d.campo) {
        case Campo::entero: {
            std::int32_t v = 0;
            if (const int st = fileio::lee_i(campo, v); st != 0) return st;
            if (d.tamano == 2) {
                if (v < std::numeric_limits<std::int16_t>::min() ||
                    v > std::numeric_limits<std::int16_t>::max())
                    return fileio::kErrCampo;
                const auto corto = static_cast<std::int16_t>(v);
                std::memcpy(p, &corto, 2);
            } else {
                std::memcpy(p, &v, 4);
            }
            return 0;
        }
        case Campo::real: {
            double v = 0;
            if (const int st = fileio::lee_e(campo, v); st != 0) return st;
            if (std::isfinite(v) && std::abs(v) > std::numeric_limits<float>::max()) return fileio::kErrCampo;
            const auto r = static_cast<float>(v);
            std::memcpy(p, &r, 4);
            return 0;
        }
        case Campo::doble: {
            double v = 0;
            if (const int st = fileio::lee_e(campo, v); st != 0) return st;
            std::memcpy(p, &v, 8);
            return 0;
        }
        case Campo::logico: {
            bool v = false;
            if (const int st = fileio::lee_l(campo, v); st != 0) return st;
            const std::int32_t l = v ? 1 : 0;
            std::memcpy(p, &l, 4);
            return 0;
        }
        case Campo::texto:
            break;
    }
    std::memcpy(p, campo.data() + (d.ancho - d.tamano), static_cast<std::size_t>(d.tamano));
    return 0;
}

// Writes the n elements from `datos` in lines of the layout. Returns 0 or the status of a failed write.
int escribe_valores(const Disposicion& d, const std::byte* datos, std::int64_t n) {
    for (std::int64_t k = 0; k < n; k += d.por_linea) {
        std::string linea;
        for (std::int64_t j = k; j < std::min<std::int64_t>(n, k + d.por_linea); ++j)
            linea += edita_valor(d, datos + j * d.tamano);
        if (const int st = fileio::escribe_registro(fileio::kUnidadTrabajo, linea); st != 0) return st;
    }
    return 0;
}

// Reads n elements into `datos` from lines of the layout, each line holding its values whole.
// Returns 0; the status of a failed read (kFinFichero: the file ended first; kErrCampo: a short line or a
// bad field).
int lee_valores(const Disposicion& d, std::byte* datos, std::int64_t n) {
    for (std::int64_t k = 0; k < n; k += d.por_linea) {
        std::string linea;
        if (const int st = fileio::lee_linea(fileio::kUnidadTrabajo, linea); st != 0) return st;
        const std::int64_t en_linea = std::min<std::int64_t>(n - k, d.por_linea);
        if (std::ssize(linea) < en_linea * d.ancho) return fileio::kErrCampo;
        for (std::int64_t j = 0; j < en_linea; ++j) {
            const std::string_view campo = std::string_view(linea).substr(
                static_cast<std::size_t>(j * d.ancho), static_cast<std::size_t>(d.ancho));
            if (const int st = lee_valor(d, campo, datos + (k + j) * d.tamano); st != 0) return st;
        }
    }
    return 0;
}

// --- Form U ---

// The header items of the record of form U (24 bytes).
int lee_cabecera_u(Cabecera& c, std::span<std::byte> datos = {}) {
    return fileio::lee_sin_formato(
        fileio::kUnidadTrabajo,
        {std::as_writable_bytes(c.nombre.datos()), std::as_writable_bytes(std::span(&c.nf, 1)),
         std::as_writable_bytes(std::span(&c.nc, 1)), std::as_writable_bytes(std::span(&c.np, 1)),
         std::as_writable_bytes(std::span(&c.W, 1)), std::as_writable_bytes(c.tipo.datos()), datos});
}

// Opens the job file just named on unit 1 with status OLD in a form ('U' or 'F').
int abre_viejo(char forma) {
    return fileio::abre(fileio::kUnidadTrabajo, ga.nombre_fisico.vista(),
                        forma == 'U' ? fileio::Forma::sin_formato : fileio::Forma::formateado,
                        fileio::Estado::old);
}

// Reads the header in a form from the start of the file open on unit 1.
int lee_cabecera(char forma, Cabecera& c) { return forma == 'U' ? lee_cabecera_u(c) : lee_cabecera_f(c); }

// The header record 2706: the word, the name and what the header holds.
void cabecera_distinta(std::string_view palabra, std::string_view nombre, const Cabecera& c) {
    escribe_fa({cabecera_fa(), mensaje_fa::kCabeceraDistinta, palabra, " ", nombre, " nf=", c.nf,
                " nc=", c.nc, " np=", c.np, " W=", c.W, " tipo=", c.tipo.vista()});
}

// The name of the array that FICMEM builds before it replaces the store's copy ("~" and the name).
std::string nombre_provisional(std::string_view nombre) { return "~" + std::string(nombre); }

}  // namespace

// MEMFIC = MEMoria a FIChero: writes a named array into the job file of the same name.
//   nombre [in] the array and element name, 1 to 4 characters;  forma [in] 'U' or 'F'
//   borrar [in] true: the array is deleted from the store afterwards (GUARDA)
//   palabra [in] "GUARDA" or "COPIAF", for the records
// Store:   reads the array (deleted with `borrar`); TCF1: the element's old row is removed and an M row
//          (name, "M", 0, nf, nc, np, code, form) added at the end.
// Returns: 0 done; 1 a form letter not U or F (2602) or a code form F does not take (2600), both before
//          anything changes; or the array absent, a bad name (3010, 3011), TCF1 not found, a full table
//          (3100), a failed open, write (the partial file deleted) or close (ERRIOF), a failed deletion:
//          these end with "Operacion " and the word.
// Notes:   every check comes before the file is opened; unit 1 is closed on every way out.
int MEMFIC(std::string_view nombre, char forma, bool borrar, std::string_view palabra) {
    traza_fa({" Operacion ", palabra, " para el elemento ", nombre});
    const std::string_view n = recorta(nombre);
    VERIFICA(n.size() <= 4, "an array saved in a job file has a name of 1 to 4 characters");
    const auto falla = [&] {
        escribe_fa({"Operacion ", palabra});
        return 1;
    };
    if (forma != 'U' && forma != 'F') {
        escribe_fa({cabecera_fa(), mensaje_fa::kFormaGuarda, palabra, " ", nombre, " ", letra(forma)});
        return 1;
    }
    int posicion = 0;
    Cabecera c;
    std::int64_t palabras = 0;
    if (BUSCA(n, posicion) != 0 || TAMANO(n, c.nf, c.nc, c.np, c.tipo, palabras) != 0) return falla();
    char l = ' ';
    int s = 0;
    VERIFICA(TIPOMD(c.tipo.vista(), l, s) == 0, "TAMANO has just decoded the stored code");
    const Disposicion* d = disposicion_de(c.tipo.vista());
    if (forma == 'F' && d == nullptr) {
        escribe_fa({cabecera_fa(), mensaje_fa::kTipoGuarda, palabra, " ", nombre, " ", c.tipo.vista()});
        return 1;
    }
    c.nombre = n;
    c.W = static_cast<std::int32_t>(palabras);
    if (NOMBREF(nombre) != 0) return falla();
    int fila = 0;
    const int r = BUSCAF(n, fila);
    if (r == 2) return falla();
    if (r == 0) QUITAF(fila);
    if (tabla_llena()) return falla();

    if (const int st = fileio::abre(fileio::kUnidadTrabajo, ga.nombre_fisico.vista(),
                                    forma == 'U' ? fileio::Forma::sin_formato : fileio::Forma::formateado,
                                    fileio::Estado::unknown);
        st != 0) {
        ERRIOF('O', st);
        return falla();
    }
    UnidadAbierta archivo(fileio::kUnidadTrabajo);
    const std::byte* datos = zona.get() + static_cast<std::int64_t>(posicion - 1) * s;
    const std::int64_t n_elementos = elementos_de(c.nf, c.nc, c.np);
    int st = 0;
    if (forma == 'U') {
        st = fileio::escribe_sin_formato(
            fileio::kUnidadTrabajo,
            {std::as_bytes(c.nombre.datos()), std::as_bytes(std::span(&c.nf, 1)),
             std::as_bytes(std::span(&c.nc, 1)), std::as_bytes(std::span(&c.np, 1)),
             std::as_bytes(std::span(&c.W, 1)), std::as_bytes(c.tipo.datos()),
             std::span<const std::byte>(datos, static_cast<std::size_t>(palabras) * 4)});
    } else {
        st = fileio::escribe_registro(fileio::kUnidadTrabajo, linea_cabecera(c));
        if (st == 0) st = escribe_valores(*d, datos, n_elementos);
    }
    if (st != 0) {
        archivo.borra_al_salir();
        ERRIOF('E', st);
        return falla();
    }
    if (const int st_cierre = archivo.cierra(fileio::Cierre::conservar); st_cierre != 0) {
        ERRIOF('C', st_cierre);
        return falla();
    }
    anade_fila({c.nombre, 'M', 0, c.nf, c.nc, c.np, c.tipo, forma});
    if (borrar && BORRA(n) != 0) return falla();
    return 0;
}

// FICMEM = FIChero a MEMoria: recreates a named array from the job file of the same name.
//   nombre [in] the array and element name, 1 to 4 characters
//   posicion [out] the new array's position in the view of its element size (set only on success)
//   borrar [in] true: the file and its row are deleted afterwards (REPONE)
//   palabra [in] "REPONE" or "COPIAM", for the records
// Store:   the array is built under "~" + name and renamed at the end (CAMBIA), replacing an array of the
//          name (own or shared); TCF1: an unlisted file gets an M row (COPIAM), REPONE removes the row.
// Returns: 0 done; 1 no file (2704), a row form not U or F (2700), a code form F does not take (2702),
//          a header that disagrees with the name, the row or its own W (2706), an unlisted file of neither
//          form (2708); or a bad name (3010, 3011, or one the store refuses), TCF1 not found, a full table
//          (3100), a store operation or ERRIOF ("I", "O", "L" a read, an early end or a bad field, "C")
//          failed: these end with "Operacion ", the word, " (iostat=", the last I/O status, ")".
// Notes:   every check of the file comes before the store changes: on any failure the store keeps the
//          array it had under the name, and the temporary array is gone; unit 1 is closed on every way
//          out. An unlisted file is recognised as form U when its first record reads as the header.
int FICMEM(std::string_view nombre, int& posicion, bool borrar, std::string_view palabra) {
    traza_fa({" Operacion ", palabra, " para el elemento ", nombre});
    const std::string_view n = recorta(nombre);
    VERIFICA(n.size() <= 4, "an array saved in a job file has a name of 1 to 4 characters");
    int ios = 0;
    const auto falla = [&] {
        escribe_fa({"Operacion ", palabra, " (iostat=", static_cast<std::int32_t>(ios), ")"});
        return 1;
    };
    const auto error_io = [&](char clase, int st) {
        ios = st;
        ERRIOF(clase, st);
        return falla();
    };
    Texto<4> mitad1, mitad2;  // a name the store refuses would fail the final rename
    if (NOMBREF(nombre) != 0 || VALNOM(n, mitad1, mitad2) != 0) return falla();
    fileio::Consulta consulta;
    if (const int st = fileio::consulta(ga.nombre_fisico.vista(), consulta); st != 0)
        return error_io('I', st);
    if (!consulta.existe) {
        escribe_fa({cabecera_fa(), mensaje_fa::kSinArchivo, palabra, " ", nombre});
        return 1;
    }
    int fila = 0;
    const int r = BUSCAF(n, fila);
    if (r == 2) return falla();

    // The form and the header: the row's, checked against the file; or found from the file.
    Cabecera c;
    char forma = ' ';
    std::optional<UnidadAbierta> archivo;
    if (r == 0) {
        TablaArchivos tabla;
        VERIFICA(busca_tabla(kTablaArchivos, ga.filas_tabla, tabla) == 0, "BUSCAF has just found TCF1");
        const FilaTabla f = tabla.lee(fila);
        forma = f.forma;
        if (forma != 'U' && forma != 'F') {
            escribe_fa({cabecera_fa(), mensaje_fa::kFormaRepone, palabra, " ", nombre, " ", letra(forma)});
            return 1;
        }
        if (const int st = abre_viejo(forma); st != 0) return error_io('O', st);
        archivo.emplace(fileio::kUnidadTrabajo);
        if (const int st = lee_cabecera(forma, c); st != 0) return error_io('L', st);
        if (!iguales(f.nombre.vista(), c.nombre.vista()) || f.clase != 'M' || f.c4 != c.nf || f.c5 != c.nc ||
            f.c6 != c.np || f.tipo.vista() != c.tipo.vista()) {
            cabecera_distinta(palabra, nombre, c);
            return 1;
        }
    } else {
        for (const char intento : {'U', 'F'}) {
            if (const int st = abre_viejo(intento); st != 0) return error_io('O', st);
            archivo.emplace(fileio::kUnidadTrabajo);
            if (lee_cabecera(intento, c) == 0) {
                forma = intento;
                break;
            }
            archivo.reset();
        }
        if (forma == ' ') {
            escribe_fa({cabecera_fa(), mensaje_fa::kSinForma, palabra, " ", nombre});
            return 1;
        }
        if (!borrar && tabla_llena()) return falla();
    }
    const Disposicion* d = disposicion_de(c.tipo.vista());
    if (forma == 'F' && d == nullptr) {
        escribe_fa({cabecera_fa(), mensaje_fa::kTipoRepone, palabra, " ", nombre, " ", c.tipo.vista()});
        return 1;
    }
    char l = ' ';
    int s = 0;
    if (TIPOMD(c.tipo.vista(), l, s) != 0) return falla();
    if (!iguales(c.nombre.vista(), Texto<4>{n}.vista()) || c.W != palabras_de(c.nf, c.nc, c.np, s)) {
        cabecera_distinta(palabra, nombre, c);
        return 1;
    }
    if (const int st = fileio::rebobina(fileio::kUnidadTrabajo); st != 0) return error_io('L', st);

    // The array under its temporary name, filled from the file; removed again on any failure.
    const std::string provisional = nombre_provisional(n);
    int nueva = 0;
    if (CREA(provisional, c.tipo.vista(), c.nf, c.nc, c.np, nueva) != 0) return falla();
    const auto descarta = [&] {
        static_cast<void>(BORRA(provisional));
        return falla();
    };
    std::byte* datos = zona.get() + static_cast<std::int64_t>(nueva - 1) * s;
    int st = 0;
    Cabecera otra;  // the header read again before the values
    if (forma == 'U') {
        st = lee_cabecera_u(otra, std::span<std::byte>(datos, static_cast<std::size_t>(c.W) * 4));
    } else {
        st = lee_cabecera_f(otra);
        if (st == 0) st = lee_valores(*d, datos, elementos_de(c.nf, c.nc, c.np));
    }
    if (st != 0) {
        ios = st;
        ERRIOF('L', st);
        return descarta();
    }
    if (const int st_cierre = archivo->cierra(borrar ? fileio::Cierre::borrar : fileio::Cierre::conservar);
        st_cierre != 0) {
        ios = st_cierre;
        ERRIOF('C', st_cierre);
        return descarta();
    }
    if (CAMBIA(provisional, n) != 0) return descarta();
    if (r == 0 && borrar) QUITAF(fila);
    if (r == 1 && !borrar) anade_fila({c.nombre, 'M', 0, c.nf, c.nc, c.np, c.tipo, forma});
    posicion = nueva;
    return 0;
}

// GUARDA: MEMFIC deleting the array from the store.
int GUARDA(std::string_view nombre, char forma) { return MEMFIC(nombre, forma, true, "GUARDA"); }
// COPIAF = COPIA a Fichero: MEMFIC keeping the array.
int COPIAF(std::string_view nombre, char forma) { return MEMFIC(nombre, forma, false, "COPIAF"); }
// REPONE: FICMEM deleting the file and its row.
int REPONE(std::string_view nombre, int& posicion) { return FICMEM(nombre, posicion, true, "REPONE"); }
// COPIAM = COPIA a Memoria: FICMEM keeping the file and its row.
int COPIAM(std::string_view nombre, int& posicion) { return FICMEM(nombre, posicion, false, "COPIAM"); }

}  // namespace store
