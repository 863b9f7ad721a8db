// platform/os/files.cpp: folders and files by Windows-1252 path: existence, creation with parents,
// copy, delete, the program's own folder and the run's lock on its output files. Called by the frame's
// folder set-up and the file services. Paths are converted to UTF-8 here (fileio::a_utf8); no error
// escapes as an exception.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <random>
#include <system_error>

#include "platform/fileio/fileio.h"
#include "platform/fileio/internal.h"
#include "platform/os/cerrojo.h"
#include "platform/os/clases_archivo.h"
#include "platform/os/internal.h"
#include "platform/os/os.h"

namespace os {

namespace fs = std::filesystem;

fs::path ruta_sistema(std::string_view ruta) {
    const std::size_t fin = ruta.find_last_not_of(' ');
    return fs::path(fileio::a_utf8(ruta.substr(0, fin == std::string_view::npos ? 0 : fin + 1)));
}

// existe: the path names a file or a folder.
bool existe(std::string_view ruta) {
    std::error_code ec;
    return fs::exists(ruta_sistema(ruta), ec);
}

// es_carpeta: the path names a folder.
bool es_carpeta(std::string_view ruta) {
    std::error_code ec;
    return fs::is_directory(ruta_sistema(ruta), ec);
}

// es_archivo: the path names a regular file (a link is followed), not a folder, device or pipe.
bool es_archivo(std::string_view ruta) {
    std::error_code ec;
    return fs::is_regular_file(ruta_sistema(ruta), ec);
}

// crea_carpeta: creates the folder and every missing parent. 0 done or already there, 1 failed (also
// when a file stands in the way).
int crea_carpeta(std::string_view ruta) {
    std::error_code ec;
    const fs::path carpeta = ruta_sistema(ruta);
    fs::create_directories(carpeta, ec);
    return !ec && fs::is_directory(carpeta, ec) ? 0 : 1;
}

// copia_archivo: copies a file, replacing the destination when it exists. The copy is the program's own
// file: writable by its owner even when the original was not (a read-only installation's configuration
// copied to the user's folder is written at the end of every run). 0 done, 1 failed; a destination that
// cannot be written (a folder of its name, no permission) is kept among the failed writes with its reason
// (razon_archivo_no_escribible), for the program to name.
int copia_archivo(std::string_view origen, std::string_view destino) {
    std::error_code ec;
    const fs::path copia = ruta_sistema(destino);
    fs::copy_file(ruta_sistema(origen), copia, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        if (const std::string razon = razon_archivo_no_escribible(destino); !razon.empty())
            fileio::anota_escritura_fallida(destino.substr(0, destino.find_last_not_of(' ') + 1), razon);
        return 1;
    }
    fs::permissions(copia, fs::perms::owner_write, fs::perm_options::add, ec);
    return ec ? 1 : 0;
}

// borra_archivo: deletes a file (not a folder). 0 done, 1 failed or no such file.
int borra_archivo(std::string_view ruta) {
    std::error_code ec;
    const fs::path archivo = ruta_sistema(ruta);
    if (fs::is_directory(archivo, ec)) return 1;
    return fs::remove(archivo, ec) && !ec ? 0 : 1;
}

// reemplaza_archivo: std::filesystem::rename, which replaces an existing file atomically. A destination
// that cannot be written (a folder of its name, no permission) is kept among the failed writes with its
// reason (razon_archivo_no_escribible), for the program to name.
int reemplaza_archivo(std::string_view origen, std::string_view destino) {
    std::error_code ec;
    fs::rename(ruta_sistema(origen), ruta_sistema(destino), ec);
    if (!ec) return 0;
    if (const std::string razon = razon_archivo_no_escribible(destino); !razon.empty())
        fileio::anota_escritura_fallida(destino.substr(0, destino.find_last_not_of(' ') + 1), razon);
    return 1;
}

// tamano_archivo: the size of a file in bytes; -1 when the path names no file (or a folder).
std::int64_t tamano_archivo(std::string_view ruta) {
    std::error_code ec;
    const std::uintmax_t n = fs::file_size(ruta_sistema(ruta), ec);
    return ec ? -1 : static_cast<std::int64_t>(n);
}

// borra_carpeta_hija: deletes folder madre/nombre with its contents, only as a direct child of madre.
// Returns: 0 deleted or nothing there; 1 a name that is no single component, a path that resolves
//          outside madre, a file or link in its place, or a failed removal.
int borra_carpeta_hija(std::string_view madre, std::string_view nombre) {
    if (nombre.empty() || nombre == "." || nombre == ".." || nombre.find('/') != std::string_view::npos ||
        nombre.find('\0') != std::string_view::npos)
        return 1;
    std::error_code ec;
    fs::path base = fs::weakly_canonical(ruta_sistema(madre), ec);
    if (ec) return 1;
    if (!base.has_filename()) base = base.parent_path();  // "…/Imágenes/" names the same folder
    const fs::path hija = base / ruta_sistema(nombre);
    const fs::file_status estado = fs::symlink_status(hija, ec);
    if (estado.type() == fs::file_type::not_found) return 0;
    if (ec) return 1;
    if (estado.type() != fs::file_type::directory || hija.parent_path() != base) return 1;
    fs::remove_all(hija, ec);
    return ec ? 1 : 0;
}

// carpeta_ejecutable: the folder of the running program (Windows-1252), ending in "/"; empty when the
// system does not tell.
std::string carpeta_ejecutable() {
    std::error_code ec;
    const fs::path programa = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    std::string carpeta = fileio::de_utf8(programa.parent_path().string());
    if (!carpeta.ends_with('/')) carpeta += '/';
    return carpeta;
}

// razon_no_escribible: creates the folder when missing, then creates (exclusively) and deletes a probe
// file in it. Empty when both worked; otherwise the system's reason for the step that failed.
std::string razon_no_escribible(std::string_view carpeta) {
    std::error_code ec;
    const fs::path ruta = ruta_sistema(carpeta);
    fs::create_directories(ruta, ec);
    if (ec) return fileio::de_utf8(ec.message());
    if (!fs::is_directory(ruta, ec))
        return fileio::de_utf8(std::make_error_code(std::errc::not_a_directory).message());
    const fs::path prueba = ruta / (".pontrek2024_prueba_" + std::to_string(::getpid()));
    // the file system's test hook fails this open as it fails a unit's
    if (fileio::detalle::consume_fallo(fileio::Fallo::apertura))
        return fileio::de_utf8(std::strerror(EACCES));
    const int fd = ::open(prueba.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return fileio::de_utf8(std::strerror(errno));
    ::close(fd);
    if (::unlink(prueba.c_str()) != 0) return fileio::de_utf8(std::strerror(errno));
    return {};
}

// razon_archivo_no_escribible: the file's kind and permission, from its status.
std::string razon_archivo_no_escribible(std::string_view archivo) {
    const fs::path ruta = ruta_sistema(archivo);
    struct stat datos {};
    if (::stat(ruta.c_str(), &datos) != 0)
        return errno == ENOENT ? std::string() : fileio::de_utf8(std::strerror(errno));
    if (S_ISDIR(datos.st_mode)) return fileio::de_utf8(std::strerror(EISDIR));
    if (!S_ISREG(datos.st_mode)) return "no es un archivo regular";
    if (::access(ruta.c_str(), W_OK) != 0) return fileio::de_utf8(std::strerror(errno));
    return {};
}

// razon_no_legible: opens the file for reading only and closes it. Empty when that worked; otherwise the
// system's reason (a folder opens for reading on this system, so it is refused by name).
std::string razon_no_legible(std::string_view archivo) {
    std::error_code ec;
    const fs::path ruta = ruta_sistema(archivo);
    if (fs::is_directory(ruta, ec))
        return fileio::de_utf8(std::make_error_code(std::errc::is_a_directory).message());
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fileio::de_utf8(std::strerror(errno));
    ::close(fd);
    return {};
}

// ruta_absoluta: a relative path completed with the current folder.
std::string ruta_absoluta(std::string_view ruta) {
    std::error_code ec;
    const fs::path absoluta = fs::absolute(ruta_sistema(ruta), ec);
    return ec ? std::string(ruta) : fileio::de_utf8(absoluta.string());
}

// ruta_canonica: std::filesystem's weakly canonical form of the absolute path.
std::string ruta_canonica(std::string_view ruta) {
    std::error_code ec;
    const fs::path absoluta = fs::absolute(ruta_sistema(ruta), ec);
    if (ec) return std::string(ruta);
    const fs::path canonica = fs::weakly_canonical(absoluta, ec);
    if (ec || canonica.empty()) return std::string(ruta);
    std::string r = fileio::de_utf8(canonica.string());
    const std::string_view dada = ruta.substr(0, ruta.find_last_not_of(' ') + 1);
    if (dada.ends_with('/') && !r.ends_with('/')) r += '/';
    return r;
}

namespace {

// What a terminating signal (SIGINT, SIGTERM, SIGHUP) removes before the run ends: the lock files the
// process holds and its own folder of job files. The handler uses async-signal-safe calls only and acts
// only in the process that registered each: a child made by fork (the document opener's watcher) inherits
// the handler and the registry but never removes its parent's files. It then gives the signal to the action
// installed before it (the buffered records written, then the signal's own end).
constexpr std::array<int, 3> kSenales = {SIGINT, SIGTERM, SIGHUP};
struct RutaSenal {
    std::atomic<int> en_uso{0};
    std::atomic<pid_t> dueno{0};    // the process that registered it
    std::array<char, 4096> ruta{};  // NUL-terminated UTF-8 path
};
std::array<RutaSenal, 4> cerrojos_senal;  // the lock files held
RutaSenal carpeta_senal;                  // the run's own folder (carpeta_propia)
std::array<struct sigaction, kSenales.size()> anteriores{};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free,
              "the signal handler reads the registry: its entries' flags must be lock-free");

// The files of a folder deleted, then the folder; async-signal-safe (getdents64, unlinkat, rmdir).
void vacia_carpeta_senal(const char* ruta) {
    const int fd = ::open(ruta, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    alignas(8) std::array<char, 4096> entradas{};
    for (;;) {
        const long n = ::syscall(SYS_getdents64, fd, entradas.data(), entradas.size());
        if (n <= 0) break;
        for (long p = 0; p < n;) {
            const char* registro = entradas.data() + p;
            std::uint16_t largo = 0;
            std::memcpy(&largo, registro + 16, sizeof largo);  // d_reclen of struct linux_dirent64
            const char* nombre = registro + 19;                // d_name
            if (std::strcmp(nombre, ".") != 0 && std::strcmp(nombre, "..") != 0)
                static_cast<void>(::unlinkat(fd, nombre, 0));
            p += largo;
        }
    }
    ::close(fd);
    static_cast<void>(::rmdir(ruta));
}

void limpia_al_terminar(int senal) {
    const int guardado = errno;
    const pid_t yo = ::getpid();
    const auto propia = [yo](const RutaSenal& r) { return r.en_uso.load() != 0 && r.dueno.load() == yo; };
    for (const RutaSenal& r : cerrojos_senal)
        if (propia(r)) static_cast<void>(::unlink(r.ruta.data()));
    if (propia(carpeta_senal)) vacia_carpeta_senal(carpeta_senal.ruta.data());
    for (std::size_t i = 0; i < kSenales.size(); ++i)
        if (kSenales[i] == senal) sigaction(senal, &anteriores[i], nullptr);
    errno = guardado;
    ::raise(senal);  // taken by the action before once this handler returns
}

// Puts a path in a registry entry of the handler (installed on the first call); false when it does not
// fit (the signal then leaves it behind).
bool registra_senal(RutaSenal& r, const fs::path& archivo) {
    r.en_uso.store(0);
    const std::string& ruta = archivo.native();
    if (ruta.size() >= r.ruta.size()) return false;
    std::memcpy(r.ruta.data(), ruta.c_str(), ruta.size() + 1);
    r.dueno.store(::getpid());
    static const bool instalado = [] {
        struct sigaction accion {};
        accion.sa_handler = limpia_al_terminar;
        sigemptyset(&accion.sa_mask);
        for (std::size_t i = 0; i < kSenales.size(); ++i) {
            sigaction(kSenales[i], &accion, &anteriores[i]);
            // a signal the run ignores (nohup) leaves it running: its files stay
            if (anteriores[i].sa_handler == SIG_IGN) sigaction(kSenales[i], &anteriores[i], nullptr);
        }
        return true;
    }();
    static_cast<void>(instalado);
    r.en_uso.store(1);
    return true;
}

// The terminating signals held back while it lives: a lock file created but not yet known to the handler
// would be left behind by a signal in between; held back, the signal comes once the file is registered
// (or was never made) and the handler deletes what the run holds.
class SenalesRetenidas {
  public:
    SenalesRetenidas() {
        sigset_t conjunto;
        sigemptyset(&conjunto);
        for (const int senal : kSenales) sigaddset(&conjunto, senal);
        pthread_sigmask(SIG_BLOCK, &conjunto, &anterior_);
    }
    ~SenalesRetenidas() { pthread_sigmask(SIG_SETMASK, &anterior_, nullptr); }
    SenalesRetenidas(const SenalesRetenidas&) = delete;
    SenalesRetenidas& operator=(const SenalesRetenidas&) = delete;

  private:
    sigset_t anterior_{};
};

// The lock this run holds on its output files.
Cerrojo cerrojo;

// What the holder of a lock file wrote in it (its first line), or the system's reason it cannot be read.
std::string lee_dueno(const fs::path& ruta) {
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fileio::de_utf8(std::strerror(errno));
    std::string texto(512, '\0');
    const ssize_t n = ::read(fd, texto.data(), texto.size());
    ::close(fd);
    texto.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    texto = texto.substr(0, texto.find('\n'));
    return fileio::de_utf8(texto);
}

// The run's own folder: its path (UTF-8) and the folder it was made in (as given), empty while it has
// none; the lock of its kLlaveCarpeta file, held while the run lives (-1: none).
fs::path carpeta_de_la_ejecucion;
fs::path madre_de_la_ejecucion;
int llave_carpeta = -1;

// The file in a run's own folder that the run holds locked (flock) for its whole life, its holder's line
// written in it once the lock is had: a folder whose file holds that line and can be locked by another
// process belongs to a run that ended.
constexpr std::string_view kLlaveCarpeta = ".en_uso";

// Whether a text is a process number: digits only, not empty.
bool es_numero(std::string_view texto) {
    return !texto.empty() && texto.find_first_not_of("0123456789") == std::string_view::npos;
}

// The characters of the random suffix of a provisional file's name (EscrituraProvisional).
constexpr std::size_t kSufijoProvisional = 6;

// The folders of runs that ended in `madre`, each removed with its files: those whose file kLlaveCarpeta
// holds its run's line and can be locked here. A folder is removed only so proved: a live run holds its
// lock; one still being made (its file missing, or empty while its run takes the lock) is left, and so is
// any folder without that file. The lock is held while the folder is removed; a run never makes a folder
// of a name that exists (mkdtemp), so no new run can be given the folder meanwhile.
void barre_carpetas_terminadas(const fs::path& madre) {
    std::error_code ec;
    for (fs::directory_iterator it(madre, ec), fin; !ec && it != fin; it.increment(ec)) {
        std::error_code ec_tipo;
        if (!it->is_directory(ec_tipo) || it->is_symlink(ec_tipo) || it->path() == carpeta_de_la_ejecucion)
            continue;
        const int fd = ::open((it->path() / kLlaveCarpeta).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        struct stat datos {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &datos) == 0 && datos.st_size > 0) {
            std::error_code ec_borra;
            fs::remove_all(it->path(), ec_borra);
        }
        ::close(fd);
    }
}

// A new folder of its own for this run in `madre` (made when missing): "<numero>-XXXXXX", the X made
// unique by the system (mkdtemp), its file kLlaveCarpeta created, locked and given the run's line. Its
// path (UTF-8), empty when it cannot be made; llave_carpeta the lock (-1 when it could not be had).
fs::path haz_carpeta_propia(const fs::path& madre, long numero) {
    std::string plantilla = (madre / (std::to_string(numero) + "-XXXXXX")).native();
    if (::mkdtemp(plantilla.data()) == nullptr) return {};
    const fs::path carpeta(plantilla);
    llave_carpeta =
        ::open((carpeta / kLlaveCarpeta).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    // the lock waited for: a sweep that found the file before its line holds it for a moment only
    const std::string linea = "proceso " + std::to_string(numero) + "\n";
    if (llave_carpeta >= 0 &&
        (::flock(llave_carpeta, LOCK_EX) != 0 || ::write(llave_carpeta, linea.data(), linea.size()) <= 0)) {
        ::close(llave_carpeta);
        llave_carpeta = -1;
    }
    return carpeta;
}

}  // namespace

// Cerrojo::toma: an exclusive flock on the lock file, never waited for. The file is created when missing;
// after the lock is had, the file must still be the one at the path (a holder that ended deletes its file
// while it still holds the lock, and a run that opened the old file tries again on the new one). The run
// that holds it writes "proceso <pid>: " + `dueno` as the file's one line; a terminating signal deletes
// the file while it is held.
int Cerrojo::toma(std::string_view ruta, std::string_view dueno, std::string& otro) {
    const fs::path archivo = ruta_sistema(ruta);
    if (fd_ >= 0 && ruta_ == archivo) return 0;
    suelta();
    // the run's lock on its output files may be this very file (a problem named as the shared files'
    // lock): the run holds it already, and its holder lets it go
    std::error_code ec;
    if (this != &cerrojo && cerrojo.fd_ >= 0 && fs::equivalent(cerrojo.ruta_, archivo, ec)) return 0;
    const SenalesRetenidas retenidas;
    for (int intento = 0; intento < 100; ++intento) {
        const int fd = ::open(archivo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            otro = fileio::de_utf8(std::strerror(errno));
            return 2;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error != EWOULDBLOCK) {
                otro = fileio::de_utf8(std::strerror(error));
                return 2;
            }
            otro = lee_dueno(archivo);
            return 1;
        }
        struct stat abierto {
        }, en_ruta{};
        if (::fstat(fd, &abierto) != 0 || ::stat(archivo.c_str(), &en_ruta) != 0 ||
            abierto.st_ino != en_ruta.st_ino || abierto.st_dev != en_ruta.st_dev) {
            ::close(fd);  // its holder deleted it in the meantime: the lock is on the new file
            continue;
        }
        const std::string linea =
            "proceso " + std::to_string(::getpid()) + ": " + fileio::a_utf8(dueno) + "\n";
        if (::ftruncate(fd, 0) != 0 ||
            ::write(fd, linea.data(), linea.size()) != static_cast<ssize_t>(linea.size())) {
            otro = fileio::de_utf8(std::strerror(errno));
            static_cast<void>(::unlink(archivo.c_str()));
            ::close(fd);
            return 2;
        }
        fd_ = fd;
        ruta_ = archivo;
        for (std::size_t i = 0; i < cerrojos_senal.size(); ++i)
            if (cerrojos_senal[i].en_uso.load() == 0 && registra_senal(cerrojos_senal[i], archivo)) {
                ranura_ = static_cast<int>(i);
                break;
            }
        return 0;
    }
    otro = fileio::de_utf8(std::strerror(EWOULDBLOCK));
    return 1;
}

// Cerrojo::suelta: the lock file deleted while still locked, then released.
void Cerrojo::suelta() {
    if (fd_ < 0) return;
    if (ranura_ >= 0) cerrojos_senal[static_cast<std::size_t>(ranura_)].en_uso.store(0);
    ranura_ = -1;
    static_cast<void>(::unlink(ruta_.c_str()));
    ::close(fd_);
    fd_ = -1;
    ruta_.clear();
}

// toma_cerrojo, suelta_cerrojo: the run's lock on its output files, one at a time.
int toma_cerrojo(std::string_view ruta, std::string_view dueno, std::string& otro) {
    return cerrojo.toma(ruta, dueno, otro);
}

void suelta_cerrojo() { cerrojo.suelta(); }

// carpeta_propia: the run's folder made in `madre` the first time it is named there (haz_carpeta_propia,
// after the folders of runs that ended are removed); the same folder while `madre` stays; a folder named
// in another `madre` lets the one before go.
std::string carpeta_propia(std::string_view madre) { return carpeta_propia(madre, ::getpid()); }

std::string carpeta_propia(std::string_view madre, long numero) {
    std::string padre(madre.substr(0, madre.find_last_not_of(' ') + 1));
    if (!padre.empty() && !padre.ends_with('/')) padre += '/';
    const fs::path ruta =
        ruta_sistema(padre.empty() ? std::string_view(".") : std::string_view(padre)).lexically_normal();
    if (carpeta_de_la_ejecucion.empty() || ruta != madre_de_la_ejecucion) {
        suelta_carpeta_propia();
        std::error_code ec;
        fs::create_directories(ruta, ec);
        barre_carpetas_terminadas(ruta);
        // a terminating signal waits until the folder is known to its handler
        const SenalesRetenidas retenidas;
        carpeta_de_la_ejecucion = haz_carpeta_propia(ruta, numero);
        if (carpeta_de_la_ejecucion.empty()) {
            // the folder is named all the same: its writers name the failure
            carpeta_de_la_ejecucion = ruta / (std::to_string(numero) + "-");
        }
        madre_de_la_ejecucion = ruta;
        static_cast<void>(registra_senal(carpeta_senal, carpeta_de_la_ejecucion));
    }
    return padre + fileio::de_utf8(carpeta_de_la_ejecucion.filename().string()) + "/";
}

// suelta_carpeta_propia: the run's own folder deleted with its files, then its lock released; nothing
// when it has none.
void suelta_carpeta_propia() {
    if (carpeta_de_la_ejecucion.empty()) return;
    carpeta_senal.en_uso.store(0);
    std::error_code ec;
    fs::remove_all(carpeta_de_la_ejecucion, ec);
    carpeta_de_la_ejecucion.clear();
    madre_de_la_ejecucion.clear();
    if (llave_carpeta >= 0) ::close(llave_carpeta);
    llave_carpeta = -1;
}

// barre_provisionales: each "<destino>.<number>-<suffix>" (and "<destino>.<number>", the name of earlier
// versions) is opened and tried for the lock, never waited for; a lock had means no writer holds it (a
// live writer's lock, this process's own included, is another open file's and is never had here), and the
// file is deleted before the lock is let go, so that a writer that opened it meanwhile finds it gone
// (EscrituraProvisional checks) and makes its own again. It is deleted only while the name is still that
// file: a writer that renamed it away in the meantime may have made a new one under the name, which it
// holds.
void barre_provisionales(std::string_view destino) {
    const fs::path ruta = ruta_sistema(destino);
    const std::string prefijo = ruta.filename().string() + ".";
    std::error_code ec;
    const fs::path carpeta = ruta.has_parent_path() ? ruta.parent_path() : fs::path(".");
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        if (!nombre.starts_with(prefijo)) continue;
        const std::string_view resto = std::string_view(nombre).substr(prefijo.size());
        const std::size_t guion = resto.find('-');
        std::error_code ec_tipo;
        if (!es_numero(resto.substr(0, guion)) ||
            (guion != std::string_view::npos && resto.size() - guion - 1 != kSufijoProvisional) ||
            !it->is_regular_file(ec_tipo) || it->is_symlink(ec_tipo))
            continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        struct stat abierto {
        }, en_ruta{};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &abierto) == 0 &&
            ::stat(it->path().c_str(), &en_ruta) == 0 && abierto.st_ino == en_ruta.st_ino &&
            abierto.st_dev == en_ruta.st_dev)
            static_cast<void>(::unlink(it->path().c_str()));
        ::close(fd);
    }
}

// EscrituraProvisional: the provisional file created new (O_EXCL: no other writer's, whatever process
// number it has) under a random suffix, and locked; after the lock is had it must still be the file at
// the path (another process sweeping the folder may have deleted it between the creation and the lock,
// holding the lock for that moment), or another is made. The lock is waited for: the file is new, so
// only a sweep can hold it, for the moment of its check.
EscrituraProvisional::EscrituraProvisional(std::string_view destino)
    : EscrituraProvisional(destino, ::getpid()) {}

EscrituraProvisional::EscrituraProvisional(std::string_view destino, long numero) {
    barre_provisionales(destino);
    const std::string raiz = std::string(destino.substr(0, destino.find_last_not_of(' ') + 1)) + "." +
                             std::to_string(numero) + "-";
    constexpr std::string_view kCifras = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device azar;
    std::uniform_int_distribution<std::size_t> cifra(0, kCifras.size() - 1);
    ruta_ = raiz + std::string(kSufijoProvisional, '0');  // named all the same when none can be made
    for (int intento = 0; intento < 100 && fd_ < 0; ++intento) {
        std::string nombre = raiz;
        for (std::size_t i = 0; i < kSufijoProvisional; ++i) nombre += kCifras[cifra(azar)];
        const fs::path archivo = ruta_sistema(nombre);
        const int fd = ::open(archivo.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return;
        struct stat abierto {
        }, en_ruta{};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &abierto) == 0 &&
            ::stat(archivo.c_str(), &en_ruta) == 0 && abierto.st_ino == en_ruta.st_ino &&
            abierto.st_dev == en_ruta.st_dev) {
            fd_ = fd;
            ruta_ = nombre;
        } else {
            ::close(fd);
        }
    }
}

EscrituraProvisional::~EscrituraProvisional() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace os
