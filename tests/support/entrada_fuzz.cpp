// tests/support/entrada_fuzz.cpp: one fuzz input through the line reader or the model reader.
#include "tests/support/entrada_fuzz.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "input/input.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"
#include "tests/support/soporte.h"

namespace prueba {

namespace {

constexpr int kUnidadModelo = 40;
constexpr int kUnidadErrores = 61;
constexpr int kMaxLineasEntregadas = 20'000;  // data lines taken from the line reader per input

// Whether the errors file tells of a failed VERIFICA (a bug, unlike the message limit).
bool verificacion_fallida(const std::filesystem::path& errores) {
    std::ifstream f(errores);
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

bool lee_entrada_fuzz(std::span<const std::uint8_t> datos, const std::filesystem::path& carpeta) {
    if (datos.empty()) return true;
    reinicia_todo();
    const std::string modelo = (carpeta / "modelo.ptk").string(), errores = (carpeta / "errores.err").string();
    {
        std::ofstream f(modelo, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(datos.data() + 1), static_cast<std::streamsize>(datos.size() - 1));
    }
    if (fileio::abre(kUnidadModelo, modelo, fileio::Forma::formateado, fileio::Estado::old, 0,
                     fileio::Acceso::lectura) != 0 ||
        fileio::abre(kUnidadErrores, errores, fileio::Forma::formateado, fileio::Estado::unknown) != 0)
        std::abort();
    store::ficheros.IUENT = kUnidadModelo;
    store::ficheros.NFENT = modelo;
    store::ficheros.IUERR = kUnidadErrores;
    store::ficheros.NFERR = errores;
    bool sana = true;
    try {
        if (datos[0] % 2 == 0)
            lee_lineas();
        else
            lee_modelo();
    } catch (const store::FinPrograma&) {
        fileio::cierra_todo();
        sana = !verificacion_fallida(errores);
    }
    fileio::cierra_todo();
    return sana;
}

}  // namespace prueba
