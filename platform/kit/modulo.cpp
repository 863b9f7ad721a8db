// platform/kit/modulo.cpp: loads the module of the real windows and drawing libraries (modulo.h) once, at the
// first call that needs it, from the program's own folder (the folder of /proc/self/exe); a process that
// linked it already (the window tests) gets that copy. Before the loader maps the file, the file is read
// (never mapped, so a short file is a short read rather than a bus error at the first call) and checked: a
// shared object of the program's own kind, whole (every loaded segment and the section table inside the
// file) and carrying the program's stamp (sello_modulo.h), so a module built for another program, with other
// options, or cut short never runs a line. The path is made here rather than left to the loader's search of
// the program's run path, which a sanitizer's dlopen (called from its own library) does not use.
#include "platform/kit/modulo.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/fileio/fileio.h"
#include "platform/kit/sello_modulo.h"

namespace kit::detalle {

const FuncionesDibujo* funciones_dibujo = nullptr;

namespace {

struct Carga {
    bool intentada = false;
    const Modulo* modulo = nullptr;
    std::string razon;
};
Carga carga;

#ifndef PONTREK_ENLACE_DIRECTO
// Why a module that is not this program's is refused.
constexpr const char* kAjeno =
    "no es el módulo de este programa (otra versión u otras opciones de compilación)";

// The module's file beside the program; its bare name when the program's path cannot be read.
std::string ruta_modulo() {
    std::error_code ec;
    const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(kArchivoModulo) : (programa.parent_path() / kArchivoModulo).string();
}

// A file read by pieces at given places, each inside the file or refused.
class Archivo {
  public:
    explicit Archivo(const std::string& ruta) : f_(ruta, std::ios::binary) {
        std::error_code ec;
        tamano_ = std::filesystem::file_size(ruta, ec);
        if (ec) f_.close();
    }
    [[nodiscard]] bool abierto() const { return f_.is_open(); }
    // true when [desde, desde + n) lies in the file.
    [[nodiscard]] bool dentro(std::uint64_t desde, std::uint64_t n) const {
        return desde <= tamano_ && n <= tamano_ - desde;
    }
    // The n bytes at `desde` into `destino`; false when they are not all in the file.
    [[nodiscard]] bool lee(std::uint64_t desde, void* destino, std::uint64_t n) {
        if (!dentro(desde, n)) return false;
        f_.seekg(static_cast<std::streamoff>(desde));
        return static_cast<bool>(f_.read(static_cast<char*>(destino), static_cast<std::streamsize>(n)));
    }

  private:
    std::ifstream f_;
    std::uint64_t tamano_ = 0;
};

// The ELF header of the program itself, which the module's must match in class, byte order and machine.
bool cabecera_propia(ElfW(Ehdr) & propia) {
    Archivo programa("/proc/self/exe");
    return programa.abierto() && programa.lee(0, &propia, sizeof propia);
}

// valida_modulo = VALIDA MODULO: the module's file checked before the loader maps it.
//   ruta [in] the module's file
// Returns: "" when the file is a shared object of the program's class, byte order and machine, every
//          loaded segment and its section table inside the file, and its stamp section the program's
//          stamp (or when it cannot be opened: the loader then says why); else why it is refused.
std::string valida_modulo(const std::string& ruta) {
    Archivo f(ruta);
    if (!f.abierto()) return {};
    ElfW(Ehdr) e{};
    ElfW(Ehdr) propia{};
    if (!f.lee(0, &e, sizeof e) || std::memcmp(e.e_ident, ELFMAG, SELFMAG) != 0 || e.e_type != ET_DYN ||
        (cabecera_propia(propia) &&
         (e.e_ident[EI_CLASS] != propia.e_ident[EI_CLASS] || e.e_ident[EI_DATA] != propia.e_ident[EI_DATA] ||
          e.e_machine != propia.e_machine)) ||
        e.e_phentsize != sizeof(ElfW(Phdr)) || e.e_shentsize != sizeof(ElfW(Shdr)))
        return "no es una biblioteca compartida de este sistema";
    constexpr const char* kCortado = "el archivo está incompleto";
    for (std::uint64_t i = 0; i < e.e_phnum; ++i) {
        ElfW(Phdr) p{};
        if (!f.lee(e.e_phoff + i * sizeof p, &p, sizeof p)) return kCortado;
        if (p.p_type == PT_LOAD && !f.dentro(p.p_offset, p.p_filesz)) return kCortado;
    }
    std::vector<ElfW(Shdr)> secciones(e.e_shnum);
    if (secciones.empty() || !f.lee(e.e_shoff, secciones.data(), secciones.size() * sizeof(ElfW(Shdr))) ||
        e.e_shstrndx >= secciones.size())
        return kCortado;
    const ElfW(Shdr)& nombres = secciones[e.e_shstrndx];
    const std::string_view buscada = kSeccionSello;
    for (const ElfW(Shdr) & s : secciones) {
        std::string nombre(buscada.size() + 1, '\0');  // the name and its end, or the start of a longer one
        if (s.sh_name >= nombres.sh_size) continue;
        const std::uint64_t n = std::min<std::uint64_t>(nombre.size(), nombres.sh_size - s.sh_name);
        if (!f.lee(nombres.sh_offset + s.sh_name, nombre.data(), n) ||
            std::string_view(nombre.c_str()) != buscada)
            continue;
        std::array<char, kSelloModulo.size()> sello{};
        if (s.sh_size == sello.size() && f.lee(s.sh_offset, sello.data(), sello.size()) &&
            sello == kSelloModulo)
            return {};
        break;
    }
    return kAjeno;
}

// The first name of the table that has no function, or nullptr when the table is whole.
const char* funcion_que_falta(const FuncionesDibujo& t) {
#define KIT_SI_FALTA(nombre) \
    if (t.nombre == nullptr) return #nombre;
    KIT_FUNCIONES_DIBUJO(KIT_SI_FALTA)
#undef KIT_SI_FALTA
    return nullptr;
}

// The module refused (the loader's handle h, or nullptr when it was refused before the loader mapped it):
// the reason (Windows-1252) kept and said once; nothing of the module runs again.
const Modulo* rechaza_modulo(void* h, std::string razon) {
    carga.razon = std::move(razon);
    if (h != nullptr) dlclose(h);
    sin_dibujo(aviso_sin_modulo());
    return nullptr;
}

#endif

}  // namespace

// modulo = MODULO: loads the module with every symbol bound now, once its file has been checked (a module
// that does not fit the program fails here, not at a later call), and takes its table and its libraries'
// functions, every one of them there. A module that cannot be loaded is said once, as a transcript line and
// on the standard error (echo on), and is no error of the run: what needed it (a context, an image, a font)
// is not made, and the run goes on.
const Modulo* modulo() {
    if (carga.intentada) return carga.modulo;
    carga.intentada = true;
#ifdef PONTREK_ENLACE_DIRECTO
    // the program links the module's sources and the libraries
    const Modulo* const m = pontrek2024_modulo_ventanas(kSelloModulo.data());
#else
    std::string ruta = kArchivoModulo;
    const auto rechaza = [&ruta](void* h, std::string_view causa) {
        return rechaza_modulo(h, fileio::de_utf8(ruta) + ": " + std::string(causa));
    };
    void* h = dlopen(kArchivoModulo, RTLD_NOW | RTLD_NOLOAD);
    if (h == nullptr) {
        ruta = ruta_modulo();
        if (const std::string causa = valida_modulo(ruta); !causa.empty()) return rechaza(nullptr, causa);
        h = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    using Entrada = const Modulo* (*)(const char*);
    const auto entrada = h == nullptr ? nullptr : reinterpret_cast<Entrada>(dlsym(h, kEntradaModulo));
    if (entrada == nullptr) {  // the loader's reason names the file
        const char* const por_que = dlerror();
        return rechaza_modulo(h, fileio::de_utf8(por_que != nullptr ? por_que : kArchivoModulo));
    }
    const Modulo* const m = entrada(kSelloModulo.data());
    if (m == nullptr || m->funciones == nullptr) return rechaza(h, kAjeno);
    if (const char* const falta = funcion_que_falta(*m->funciones); falta != nullptr)
        return rechaza(h, std::string("falta la función ") + falta);
#endif
    funciones_dibujo = m->funciones;
    carga.modulo = m;
    return carga.modulo;
}

const Modulo* modulo_cargado() { return carga.modulo; }

std::string aviso_sin_modulo() {
    return "No se puede cargar el módulo de ventanas y dibujos: " + carga.razon;
}

}  // namespace kit::detalle
