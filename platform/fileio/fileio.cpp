// fileio.cpp: the unit table and the connections: open, close, inquire, rewind, backspace, flush,
// and the test hook. Called by every subsystem that reads or writes files; calls the C library,
// POSIX open/ftruncate/fstat and std::filesystem, and a_utf8 for file names.
// Touches the block tabla_unidades (the one unit table, with the console units 5 and 6).
#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/fileio/internal.h"
#include "platform/fileio/memoria.h"

namespace fileio {

namespace detalle {

void CierraArchivo::operator()(std::FILE* f) const {
    if (f != stdin && f != stdout) std::fclose(f);
}

TablaUnidades::TablaUnidades() {
    Conexion teclado;
    teclado.archivo.reset(stdin);
    teclado.consola = true;
    teclado.admite_escritura = false;
    conexiones.emplace(kTeclado, std::move(teclado));
    Conexion pantalla;
    pantalla.archivo.reset(stdout);
    pantalla.consola = true;
    pantalla.admite_lectura = false;
    conexiones.emplace(kPantalla, std::move(pantalla));
}

TablaUnidades::~TablaUnidades() {
    for (auto& [unidad, c] : conexiones) libera_pendiente(c);
}

TablaUnidades tabla_unidades;

Conexion* busca(int unidad) {
    const auto it = tabla_unidades.conexiones.find(unidad);
    return it == tabla_unidades.conexiones.end() ? nullptr : &it->second;
}

int conexion_de(int unidad, Forma forma, Conexion*& c) {
    c = busca(unidad);
    if (c == nullptr) return kErrNoConectada;
    // A memory file has no stream: only its unformatted operations reach it.
    return c->forma == forma && (!c->memoria || forma == Forma::sin_formato) ? 0 : kErrForma;
}

bool consume_fallo(Fallo fallo) {
    if (tabla_unidades.fallo != fallo) return false;
    tabla_unidades.fallo = Fallo::ninguno;
    return true;
}

int prepara_lectura(Conexion& c) {
    if (!c.admite_lectura || vacia_pendiente(c) != 0) return kErrLectura;
    // A read after a write on one stream needs a positioning call in between.
    if (c.ultima == Transferencia::escritura && !c.consola && std::fseek(c.archivo.get(), 0, SEEK_CUR) != 0)
        return kErrLectura;
    c.ultima = Transferencia::lectura;
    c.al_final = false;
    return 0;
}

int prepara_escritura(Conexion& c) {
    if (!c.admite_escritura) return fallo_escritura(c, kErrEscritura, EACCES);  // opened read-only
    if (!c.consola && !c.al_final) {
        std::FILE* f = c.archivo.get();
        const off_t posicion = ftello(f);
        if (posicion < 0 || std::fflush(f) != 0 || ftruncate(fileno(f), posicion) != 0 ||
            fseeko(f, posicion, SEEK_SET) != 0)
            return fallo_escritura(c, kErrEscritura);
        c.bytes = posicion;
    }
    c.ultima = Transferencia::escritura;
    c.al_final = true;
    c.tras_fin = false;
    return 0;
}

bool incompleto(const Conexion& c) {
    return !c.consola && !c.memoria && c.admite_escritura && c.sin_escribir;
}

void quita_incompleto(const std::filesystem::path& ruta) {
    std::error_code ec;
    // a regular file only: a device (/dev/full), a pipe or a link is never the program's to delete
    if (std::filesystem::symlink_status(ruta, ec).type() == std::filesystem::file_type::regular)
        std::filesystem::remove(ruta, ec);
}

int fallo_escritura(Conexion& c, int estado, int error) {
    if (estado != kErrCierre)
        c.sin_escribir = true;  // a close that fails keeps the file (the hook's contract)
    if (c.consola || c.fallo_anotado) return estado;
    c.fallo_anotado = true;
    tabla_unidades.fallidas.push_back(
        {de_utf8(c.ruta.string()), de_utf8(std::strerror(error != 0 ? error : EIO))});
    return estado;
}

void descarta_no_escrito(std::FILE* f) {
    std::clearerr(f);
    __fpurge(f);
}

void anota_escritura(Conexion& c) {
    if (c.consola) return;
    const off_t posicion = ftello(c.archivo.get());
    if (posicion > c.bytes) c.bytes = posicion;
}

bool lee_bytes(std::FILE* f, void* destino, std::size_t n) { return std::fread(destino, 1, n, f) == n; }

}  // namespace detalle

namespace {

using detalle::Conexion;
using detalle::tabla_unidades;

bool es_consola(int unidad) { return unidad == kTeclado || unidad == kPantalla; }

// A name without its trailing blanks and NULs (names come blank padded from fixed texts).
std::string_view recorta(std::string_view nombre) {
    while (!nombre.empty() && (nombre.back() == ' ' || nombre.back() == '\0')) nombre.remove_suffix(1);
    return nombre;
}

// The file-system path of a Windows-1252 name (trailing blanks dropped).
std::filesystem::path ruta_de(std::string_view nombre) {
    return std::filesystem::path(a_utf8(recorta(nombre)));
}

// The canonical path of a file (std::filesystem::weakly_canonical), which names one file however its path
// is spelt. The job files are asked for many times per analysis under the same folder, whose canonical
// path is kept while the folder's path still names the same folder (one stat) and joined with the file's
// name when the name is no link (one lstat); relative paths, names "." and "..", links and folders that
// cannot be read are resolved whole. ec: the resolution's failure. existe (when given): whether the file
// exists (for a link, what it names), told by the lstat where it can tell.
std::filesystem::path canonica_de(const std::filesystem::path& ruta, std::error_code& ec,
                                  bool* existe = nullptr) {
    ec.clear();
    auto entera = [&] {
        if (existe != nullptr) {
            std::error_code ignorado;
            *existe = std::filesystem::exists(ruta, ignorado);
        }
        return std::filesystem::weakly_canonical(ruta, ec);
    };
    const std::filesystem::path nombre = ruta.filename();
    if (!ruta.is_absolute() || nombre.empty() || nombre == "." || nombre == "..") return entera();
    struct stat propio {};
    const bool hay = lstat(ruta.c_str(), &propio) == 0;
    if (hay ? S_ISLNK(propio.st_mode) : errno != ENOENT) return entera();
    const std::filesystem::path madre = ruta.parent_path();
    struct stat carpeta {};
    if (stat(madre.c_str(), &carpeta) != 0 || !S_ISDIR(carpeta.st_mode)) return entera();
    detalle::CarpetaCanonica& c = tabla_unidades.carpetas[madre.native()];
    if (c.canonica.empty() || c.dispositivo != carpeta.st_dev || c.nodo != carpeta.st_ino) {
        c.canonica = std::filesystem::canonical(madre, ec);
        if (ec) {
            tabla_unidades.carpetas.erase(madre.native());
            return entera();
        }
        c.dispositivo = carpeta.st_dev;
        c.nodo = carpeta.st_ino;
    }
    if (existe != nullptr) *existe = hay;
    return c.canonica / nombre;
}

// The unit whose file has this canonical path, -1 when none.
int unidad_de(const std::filesystem::path& canonica) {
    for (const auto& [unidad, c] : tabla_unidades.conexiones)
        if (!c.consola && c.canonica == canonica) return unidad;
    return -1;
}

// Opens the file with POSIX open (read and write, created when asked), falling back to read only
// when the system refuses writing; only for reading when asked. Returns the descriptor, or -1 with
// errno set.
int abre_descriptor(const std::filesystem::path& ruta, bool crear, Acceso acceso, bool& solo_lectura) {
    solo_lectura = acceso == Acceso::lectura;
    if (solo_lectura) return ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    const int fd = ::open(ruta.c_str(), O_RDWR | O_CLOEXEC | (crear ? O_CREAT : 0), 0644);
    if (fd >= 0 || (errno != EACCES && errno != EROFS)) return fd;
    const int rechazo = errno;
    solo_lectura = true;
    const int lectura = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    // a file that is not there to be read was refused by the write: that refusal is the reason (a read-only
    // folder), not the missing file
    if (lectura < 0 && errno == ENOENT) errno = rechazo;
    return lectura;
}

// Whether a byte ends a line: LF, or CR (alone or before LF).
bool fin_de_linea(char c) { return c == '\n' || c == '\r'; }

// Moves a formatted file back over one record: from a record start to the start of the record
// before it (the position is just after a line end, or at the end of a last line without one). Line
// ends are LF, CR LF or a lone CR.
int retrocede_linea(std::FILE* f) {
    off_t p = ftello(f);
    if (p < 0) return kErrPosicion;
    bool saltado_fin = false;  // the line end of the record itself was passed
    std::array<char, 4096> bloque{};
    while (p > 0) {
        const off_t n = std::min<off_t>(p, static_cast<off_t>(bloque.size()));
        if (fseeko(f, p - n, SEEK_SET) != 0 ||
            !detalle::lee_bytes(f, bloque.data(), static_cast<std::size_t>(n)))
            return kErrPosicion;
        off_t k = n;
        if (!saltado_fin) {
            saltado_fin = true;
            if (bloque[static_cast<std::size_t>(k - 1)] == '\n') --k;
            if (k > 0 && bloque[static_cast<std::size_t>(k - 1)] == '\r') --k;
        }
        while (k > 0 && !fin_de_linea(bloque[static_cast<std::size_t>(k - 1)])) --k;
        if (k > 0) {
            p = p - n + k;
            break;
        }
        p -= n;
    }
    return fseeko(f, p, SEEK_SET) == 0 ? 0 : kErrPosicion;
}

// Moves an unformatted file back over one record, by its trailing and leading length markers.
int retrocede_registro(std::FILE* f) {
    const off_t p = ftello(f);
    if (p < 0) return kErrPosicion;
    if (p == 0) return 0;
    std::int32_t fin = 0, inicio = 0;
    if (p < 8 || fseeko(f, p - 4, SEEK_SET) != 0 || !detalle::lee_bytes(f, &fin, 4) || fin < 0 ||
        p - 8 - fin < 0 || fseeko(f, p - 8 - fin, SEEK_SET) != 0 || !detalle::lee_bytes(f, &inicio, 4) ||
        inicio != fin) {
        static_cast<void>(fseeko(f, p, SEEK_SET));
        return kErrRegistroMalo;
    }
    return fseeko(f, p - 8 - fin, SEEK_SET) == 0 ? 0 : kErrPosicion;
}

}  // namespace

// abre = ABRE: connects the file `nombre` to `unidad` (OPEN).
//   unidad [in] any unit but 5 and 6; it must not be connected
//   nombre [in] file name, Windows-1252, trailing blanks ignored
//   forma  [in] formatted (text lines), unformatted (framed records) or stream (raw bytes)
//   estado [in] UNKNOWN: created when missing; OLD: must exist. Either way the file is at its start.
//   recl   [in] unformatted only: maximum record length in 4-byte units, 0 for none
//   acceso [in] lectura: opened for reading only (a missing file is never created; writes fail)
// Returns: 0 done; kErrConsola unit 5 or 6; kErrConectada unit connected already; kErrRecl recl < 0;
//          kErrNoExiste OLD and missing; kErrYaAbierto the file is open on another unit; kErrApertura
//          empty name, a directory, or the system refused (also on the test hook).
// Notes:   a file the system refuses to write is opened for reading (its writes then fail).
//          A failed open touches no unit. A memory file of the name (memoria.h) is connected instead of
//          any file on disk.
int abre(int unidad, std::string_view nombre, Forma forma, Estado estado, int recl, Acceso acceso) {
    if (es_consola(unidad)) return kErrConsola;
    if (detalle::busca(unidad) != nullptr) return kErrConectada;
    if (recl < 0) return kErrRecl;
    if (recorta(nombre).empty()) return kErrApertura;
    if (detalle::consume_fallo(Fallo::apertura)) return kErrApertura;
    const std::filesystem::path ruta = ruta_de(nombre);
    std::error_code ec;
    const std::filesystem::path canonica = canonica_de(ruta, ec);
    if (ec) return kErrApertura;
    if (unidad_de(canonica) >= 0) return kErrYaAbierto;
    if (const auto it = tabla_unidades.en_memoria.find(canonica); it != tabla_unidades.en_memoria.end()) {
        Conexion c;
        c.ruta = ruta;
        c.canonica = canonica;
        c.forma = forma;
        c.recl_bytes = forma == Forma::sin_formato ? 4 * static_cast<std::int64_t>(recl) : 0;
        c.admite_escritura = acceso == Acceso::lectura_escritura;
        c.memoria = it->second;
        tabla_unidades.conexiones.emplace(unidad, std::move(c));
        return 0;
    }

    // A file opened to be written (created when missing) that the system refuses is kept among the
    // failed writes, with its reason (a folder of its name, no permission, no space).
    const bool para_escribir = estado == Estado::unknown && acceso != Acceso::lectura;
    const auto rechazada = [&](int error) {
        if (para_escribir) anota_escritura_fallida(recorta(nombre), de_utf8(std::strerror(error)));
        return kErrApertura;
    };
    bool solo_lectura = false;
    const int fd = abre_descriptor(ruta, para_escribir, acceso, solo_lectura);
    if (fd < 0) {
        if (errno == ENOENT && (estado == Estado::old || acceso == Acceso::lectura)) return kErrNoExiste;
        return rechazada(errno);
    }
    struct stat st {};
    std::FILE* f = nullptr;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) ||
        (f = fdopen(fd, solo_lectura ? "rb" : "r+b")) == nullptr) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return rechazada(error);
    }
    Conexion c;
    c.archivo.reset(f);
    c.ruta = ruta;
    c.canonica = canonica;
    c.forma = forma;
    c.recl_bytes = forma == Forma::sin_formato ? 4 * static_cast<std::int64_t>(recl) : 0;
    c.admite_escritura = !solo_lectura;
    c.bytes = st.st_size;
    c.al_final = st.st_size == 0;
    tabla_unidades.conexiones.emplace(unidad, std::move(c));
    return 0;
}

// cierra = CIERRA: disconnects a unit (CLOSE), keeping or deleting its file.
// Returns: 0 done, also when the unit was not connected (nothing to do); kErrConsola unit 5 or 6;
//          kErrCierre the close or delete failed (the unit is disconnected all the same). A failed
//          write of the records it still held, or a failed close, is kept among the failed writes
//          (toma_escrituras_fallidas), which is how the program learns of it.
int cierra(int unidad, Cierre cierre) {
    if (es_consola(unidad)) return kErrConsola;
    const auto it = tabla_unidades.conexiones.find(unidad);
    if (it == tabla_unidades.conexiones.end()) return 0;
    const std::filesystem::path ruta = it->second.ruta;
    if (it->second.memoria) {
        const std::filesystem::path canonica = it->second.canonica;
        tabla_unidades.conexiones.erase(it);
        if (detalle::consume_fallo(Fallo::cierre)) return kErrCierre;
        if (const auto m = tabla_unidades.en_memoria.find(canonica);
            cierre == Cierre::borrar && m != tabla_unidades.en_memoria.end()) {
            detalle::corta_memoria(*m->second, 0);
            tabla_unidades.en_memoria.erase(m);
        }
        return 0;
    }
    detalle::libera_pendiente(it->second);  // a failed write of the records it still held is kept
    std::FILE* f = it->second.archivo.release();
    int estado = std::fclose(f) == 0 ? 0 : detalle::fallo_escritura(it->second, kErrCierre);
    if (detalle::consume_fallo(Fallo::cierre)) estado = detalle::fallo_escritura(it->second, kErrCierre, EIO);
    const bool incompleto = detalle::incompleto(it->second);
    tabla_unidades.conexiones.erase(it);
    if (incompleto && (cierre == Cierre::conservar || estado != 0)) detalle::quita_incompleto(ruta);
    if (estado != 0) return estado;
    if (cierre == Cierre::borrar) {
        std::error_code ec;
        if (!std::filesystem::remove(ruta, ec) || ec) estado = kErrCierre;
    }
    return estado;
}

// cierra_todo = CIERRA TODO: closes every unit but the console, keeping the files (those a write failed
// on aside, taken out as cierra does); flushes the console.
void cierra_todo() {
    for (auto it = tabla_unidades.conexiones.begin(); it != tabla_unidades.conexiones.end();) {
        detalle::Conexion& c = it->second;
        if (c.consola) {
            ++it;
            continue;
        }
        detalle::libera_pendiente(c);
        if (c.admite_escritura && c.archivo && std::fflush(c.archivo.get()) != 0)
            static_cast<void>(detalle::fallo_escritura(c, kErrEscritura, errno));
        const bool incompleto = detalle::incompleto(c);
        const std::filesystem::path ruta = c.ruta;
        it = tabla_unidades.conexiones.erase(it);
        if (incompleto) detalle::quita_incompleto(ruta);
    }
    std::fflush(stdout);
}

// consulta = CONSULTA: inquire by name (INQUIRE FILE=): whether the file exists, whether it is
// connected, to which unit and with which form. The same-file test compares canonical paths.
// Returns: 0 done; kErrApertura when the name is empty or the path cannot be resolved.
int consulta(std::string_view nombre, Consulta& respuesta) {
    respuesta = Consulta{};
    if (recorta(nombre).empty()) return kErrApertura;
    const std::filesystem::path ruta = ruta_de(nombre);
    std::error_code ec;
    bool en_disco = false;
    const std::filesystem::path canonica = canonica_de(ruta, ec, &en_disco);
    if (ec) return kErrApertura;
    respuesta.existe = en_disco || tabla_unidades.en_memoria.contains(canonica);
    respuesta.unidad = unidad_de(canonica);
    respuesta.abierto = respuesta.unidad >= 0;
    if (respuesta.abierto) respuesta.forma = detalle::busca(respuesta.unidad)->forma;
    return 0;
}

bool conectada(int unidad) { return detalle::busca(unidad) != nullptr; }

// crea_en_memoria = CREA EN MEMORIA: the name becomes an empty memory file (see memoria.h); a file of the
// name on disk is deleted, a memory file of the name emptied.
// Returns: 0 done; kErrApertura an empty name or a path that cannot be resolved; kErrYaAbierto the name is
//          connected to a unit.
int crea_en_memoria(std::string_view nombre) {
    if (recorta(nombre).empty()) return kErrApertura;
    const std::filesystem::path ruta = ruta_de(nombre);
    std::error_code ec;
    const std::filesystem::path canonica = canonica_de(ruta, ec);
    if (ec) return kErrApertura;
    if (unidad_de(canonica) >= 0) return kErrYaAbierto;
    std::filesystem::remove(ruta, ec);
    auto& archivo = tabla_unidades.en_memoria[canonica];
    if (archivo)
        detalle::corta_memoria(*archivo, 0);
    else
        archivo = std::make_shared<detalle::ArchivoMemoria>();
    return 0;
}

// rebobina = REBOBINA: puts the file of a unit at its start (REWIND).
// Returns: 0 done; kErrNoConectada; kErrPosicion for the console or when the system fails.
int rebobina(int unidad) {
    Conexion* c = detalle::busca(unidad);
    if (c == nullptr) return kErrNoConectada;
    if (c->consola) return kErrPosicion;
    if (c->memoria)
        c->registro = 0;
    else if (detalle::vacia_pendiente(*c) != 0 || std::fflush(c->archivo.get()) != 0 ||
             fseeko(c->archivo.get(), 0, SEEK_SET) != 0)
        return kErrPosicion;
    c->tras_fin = false;
    c->al_final = false;
    c->ultima = detalle::Transferencia::ninguna;
    c->registros_leidos = 0;
    return 0;
}

// retrocede = RETROCEDE: moves back one record (BACKSPACE): before the last record read or written.
// At the start of the file nothing moves. Right after an end of file the file stays at its end,
// so that the next read gives end of file again.
// Returns: 0 done; kErrNoConectada; kErrForma on a stream unit; kErrPosicion for the console or when
//          the system fails; kErrRegistroMalo when the length markers of an unformatted file are broken
//          (the position is then unchanged).
int retrocede(int unidad) {
    Conexion* c = detalle::busca(unidad);
    if (c == nullptr) return kErrNoConectada;
    if (c->consola) return kErrPosicion;
    if (c->forma == Forma::flujo) return kErrForma;
    c->al_final = false;
    if (c->tras_fin) {
        c->tras_fin = false;
        return 0;
    }
    if (c->memoria) {
        if (c->registro > 0) --c->registro;
        return 0;
    }
    std::FILE* f = c->archivo.get();
    if (detalle::vacia_pendiente(*c) != 0 || std::fflush(f) != 0) return kErrPosicion;
    c->ultima = detalle::Transferencia::ninguna;
    if (c->forma != Forma::formateado) return retrocede_registro(f);
    const bool al_inicio = ftello(f) == 0;
    const int st = retrocede_linea(f);
    if (st == 0 && !al_inicio && c->registros_leidos > 0) --c->registros_leidos;
    return st;
}

// registro_leido = REGISTRO LEIDO: the number of the formatted record last read on the unit, counted
// from 1 at the start of the file (an open or a rewind starts again; a backspace goes back one), 0 when
// none was read or the unit is not connected. Line numbers of the messages about a file's lines.
std::int64_t registro_leido(int unidad) {
    const Conexion* c = detalle::busca(unidad);
    return c == nullptr ? 0 : c->registros_leidos;
}

// vacia_todo = VACIA TODO: flushes every unit that is written, the screen included (before any exit).
// Units only read are left alone: flushing the keyboard would drop what was typed ahead.
void vacia_todo() {
    for (auto& [unidad, c] : tabla_unidades.conexiones)
        if (c.admite_escritura && c.archivo && detalle::vacia_pendiente(c) == 0 &&
            std::fflush(c.archivo.get()) != 0) {
            const int error = errno;
            if (!c.consola) detalle::descarta_no_escrito(c.archivo.get());
            static_cast<void>(detalle::fallo_escritura(c, kErrEscritura, error));
        }
}

// provoca_fallo = PROVOCA FALLO: test hook; the next open, read or write fails once with its status
// (kErrApertura, kErrLectura, kErrEscritura), or the next close of a connected unit fails with
// kErrCierre, the file kept. Fallo::ninguno withdraws a pending request.
void provoca_fallo(Fallo fallo) { tabla_unidades.fallo = fallo; }

std::vector<EscrituraFallida> toma_escrituras_fallidas() {
    return std::exchange(tabla_unidades.fallidas, {});
}

void anota_escritura_fallida(std::string_view archivo, std::string_view razon) {
    tabla_unidades.fallidas.push_back({std::string(archivo), std::string(razon)});
}

bool escritura_fallida(std::string_view archivo) {
    const std::string_view nombre = recorta(archivo);
    return std::ranges::any_of(tabla_unidades.fallidas,
                               [&](const EscrituraFallida& e) { return e.archivo == nombre; });
}

bool escritura_incompleta(int unidad) {
    const Conexion* c = detalle::busca(unidad);
    return c != nullptr && detalle::incompleto(*c);
}

bool escritura_fallida(int unidad) {
    const Conexion* c = detalle::busca(unidad);
    return c != nullptr && !c->consola && escritura_fallida(de_utf8(c->ruta.string()));
}

}  // namespace fileio
