// tests/fuzz/lector_fuzz.cpp: a libFuzzer target (built by scripts/fuzz.sh with clang, never by the
// test suite) over the text of a model data file. The first byte chooses the road: even, the line
// reader (LEELIN, with its control lines, assignments, lists and expressions) delivers every data line
// of the rest of the input; odd, the model reader (general parameters, then MLDATOS) reads it as a
// whole model. A crash, a sanitizer report, a hang or a failed VERIFICA is a finding; messages, a
// refused model and the end through the message limit are not.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "input/input.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace {

constexpr int kUnidadModelo = 40;
constexpr int kUnidadErrores = 61;
constexpr int kMaxLineasEntregadas = 20'000;  // data lines taken from the line reader per input

const std::string& carpeta() {
    static const std::string c = "/tmp/pontrek_fuzz_" + std::to_string(::getpid()) + "/";
    return c;
}

// Whether the errors file tells of a failed VERIFICA (a bug, unlike the message limit).
bool verificacion_fallida() {
    std::ifstream f(carpeta() + "errores.err");
    std::string linea;
    while (std::getline(f, linea))
        if (linea.find("** VERIFICA **") != std::string::npos) return true;
    return false;
}

void lee_lineas() {
    for (int n = 0; n < kMaxLineasEntregadas && input::LEELIN() == 0; ++n) {
    }
}

// Small capacities, so that each input costs milliseconds (the readers size their tables by them).
void capacidades_pequenas() {
    model::Capacidades& c = model::capacidades;
    c.MAXNUD = c.MAXBNA = c.MAXBNR = c.MAXEPT = c.MAXBAR = c.MAXPLA = 300;
    c.MAXMAT = c.MAXPRO = 50;
    c.MAXBAR2 = c.MAXPLA2 = 600;
}

void lee_modelo() {
    capacidades_pequenas();
    input::LecParamsG("INIP");
    if (fileio::rebobina(kUnidadModelo) != 0) return;
    store::estado_general.IESTADO = 0;
    model::MLDATOS(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    if (n == 0) return 0;
    static const bool preparado = [] {
        std::system(("mkdir -p " + carpeta()).c_str());
        return true;
    }();
    static_cast<void>(preparado);
    prueba::reinicia_todo();
    const std::string modelo = carpeta() + "modelo.ptk", errores = carpeta() + "errores.err";
    {
        std::ofstream f(modelo, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(datos + 1), static_cast<std::streamsize>(n - 1));
    }
    if (fileio::abre(kUnidadModelo, modelo, fileio::Forma::formateado, fileio::Estado::old, 0,
                     fileio::Acceso::lectura) != 0 ||
        fileio::abre(kUnidadErrores, errores, fileio::Forma::formateado, fileio::Estado::unknown) != 0)
        std::abort();
    store::ficheros.IUENT = kUnidadModelo;
    store::ficheros.NFENT = modelo;
    store::ficheros.IUERR = kUnidadErrores;
    store::ficheros.NFERR = errores;
    try {
        if (datos[0] % 2 == 0)
            lee_lineas();
        else
            lee_modelo();
    } catch (const store::FinPrograma&) {
        fileio::cierra_todo();
        if (verificacion_fallida()) std::abort();
    }
    fileio::cierra_todo();
    return 0;
}
