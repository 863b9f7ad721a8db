// platform/kit/modulo.cpp: loads the module of the real windows and drawing libraries (modulo.h) once, at the
// first call that needs it, from the program's own folder (the folder of /proc/self/exe); a process that
// linked it already (the window tests) gets that copy. The path is made here rather than left to the
// loader's search of the program's run path, which a sanitizer's dlopen (called from its own library)
// does not use.
#include "platform/kit/modulo.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/fileio/fileio.h"

namespace kit::detalle {

namespace {

struct Carga {
    bool intentada = false;
    const Modulo* modulo = nullptr;
    std::string razon;
};
Carga carga;

// The module's file beside the program; its bare name when the program's path cannot be read.
std::string ruta_modulo() {
    std::error_code ec;
    const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(kArchivoModulo) : (programa.parent_path() / kArchivoModulo).string();
}

}  // namespace

// modulo = MODULO: loads the module with every symbol bound now (a module that does not fit the program
// fails here, not at a later call), binds the libraries' functions and takes its table. A module that
// cannot be loaded is said once, as a transcript line and on the standard error (echo on), and is no
// error of the run: what needed it (a context, an image, a font) is not made, and the run goes on.
const Modulo* modulo() {
    if (carga.intentada) return carga.modulo;
    carga.intentada = true;
    void* h = dlopen(kArchivoModulo, RTLD_NOW | RTLD_NOLOAD);
    if (h == nullptr) h = dlopen(ruta_modulo().c_str(), RTLD_NOW | RTLD_LOCAL);
    using Entrada = const Modulo* (*)();
    const auto entrada = h == nullptr ? nullptr : reinterpret_cast<Entrada>(dlsym(h, kEntradaModulo));
    if (entrada == nullptr) {
        const char* const por_que = dlerror();
        carga.razon = fileio::de_utf8(por_que != nullptr ? por_que : kArchivoModulo);
        if (h != nullptr) dlclose(h);
        sin_dibujo(aviso_sin_modulo());
        return nullptr;
    }
    enlaza_funciones(h);
    carga.modulo = entrada();
    return carga.modulo;
}

const Modulo* modulo_cargado() { return carga.modulo; }

std::string aviso_sin_modulo() {
    return "No se puede cargar el módulo de ventanas y dibujos: " + carga.razon;
}

}  // namespace kit::detalle
