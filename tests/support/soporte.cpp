// tests/support/soporte.cpp: resets, temporary folders and log capture for the tests.
#include "tests/support/soporte.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "analysis/banda.h"
#include "analysis/elementos_planos.h"
#include "analysis/motor.h"
#include "analysis/no_lineal.h"
#include "analysis/results/evolucion_nl.h"
#include "analysis/results/leyes.h"
#include "analysis/results/resultados.h"
#include "analysis/simplex.h"
#include "catalogues/catalogues.h"
#include "design/design.h"
#include "input/input.h"
#include "model/model.h"
#include "optimisation/control/control.h"
#include "optimisation/heuristic/heuristic.h"
#include "optimisation/mp/mp.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "platform/kit/kit.h"
#include "platform/os/os.h"
#include "store/store.h"

namespace prueba {

// Gives the tests a known starting point and the means to look at what the program wrote.
// `reinicia_todo` puts the program's shared state back, module by module; it closes the open
// units, so it belongs before a `Registros`, which opens the log files in a `CarpetaTemporal` and
// puts their unit numbers in `store::ficheros`. What was written is read back through `lee_lineas`
// or `lee_bytes`, which first flush the units still open. `numeros_de_seccion` then picks values
// out of such lines, and `regenera_si_se_pide` rewrites an expected file from them.
void reinicia_todo() {
    fileio::cierra_todo();
    fileio::provoca_fallo(fileio::Fallo::ninguno);
    // Taken after closing and thrown away, so that write failures left by an earlier test do not
    // count in the next.
    static_cast<void>(fileio::toma_escrituras_fallidas());
    store::reinicia_ficheros();
    store::reinicia_estado_general();
    store::reinicia_estado_auxiliar();
    store::reinicia_contadores_optim();
    store::reinicia_cuenta_avisos();
    store::reinicia_nombre_programa();
    store::reinicia_datos_ventanas();
    store::reinicia_configuracion();
    store::reinicia_control_ejecucion();
    store::reinicia_control_problema();
    store::reinicia_params_analisis();
    store::reinicia_contador_paginas();
    store::reinicia_gestion_archivos();
    store::reinicia_tiempos_fases();
    store::reinicia_cronometro();
    store::INICMD();
    input::reinicia_pool_unidades();
    input::reinicia_lector_lineas();
    input::reinicia_params_lenguaje();
    input::reinicia_lenguaje_modelo();
    catalogues::reinicia_trabajo_secciones();
    model::reinicia_ganchos_modelo();
    problema::reinicia_marco_problema();
    problema::reinicia_eco_pendiente();
    problema::reinicia_cache_inf_rests();
    mp::reinicia_estado_nlpql();
    mp::reinicia_estado_vf13();
    mp::reinicia_estado_derivadas();
    mp::reinicia_servicios_mp();
    control::reinicia_estado_oscilaciones();
    control::reinicia_servicios_oscilacion();
    control::reinicia_servicios_problemas();
    control::reinicia_estado_procesador();
    control::reinicia_primeras_llamadas_control();
    control::reinicia_servicios_redibujo();
    control::reinicia_servicios_derivadas();
    heuristica::reinicia_ag();
    heuristica::reinicia_ganchos_isolineas();
    heuristica::reinicia_estado_isolineas();
    model::IniEstadoModelo();
    model::IniCapacidades();
    analysis::reinicia_estado_analisis();
    analysis::reinicia_modulos_motor();
    analysis::conecta_motor();  // the result modules, as the program's start-up installs them
    analysis::reinicia_ganchos_no_lineal();
    analysis::reinicia_fin_no_lineal();
    analysis::reinicia_evolucion_nl();
    analysis::reinicia_ajustes_plan();
    analysis::configuracion_bloques = {};
    analysis::reinicia_params_isolineas();
    analysis::reinicia_tabla_simplex();
    analysis::reinicia_caches_resultados();
    analysis::LiberarLeyes();
    analysis::libera_buferes();
    design::reinicia_posiciones_inf_vars();
    design::reinicia_primeras_llamadas();
    store::ganchos = {};
    // Set after the hooks are cleared, or it would be cleared with them. The end of the program
    // becomes an exception that the caller can catch, so the test process goes on.
    store::ganchos.fin_programa = [](int estado) { throw store::FinPrograma{estado}; };
    kit::inicia(kit::Backend::sin_pantalla);
    kit::sin_pantalla::reinicia();
    // Empty arguments, here and in the four calls below, drop whatever a test had put in place of
    // these system services.
    os::fija_reloj({});
    os::fija_cpu({});
    os::fija_memoria({});
    os::fija_monotono({});
    os::fija_espera({});
}

CarpetaTemporal::CarpetaTemporal() {
    std::random_device azar;
    for (;;) {
        ruta_ = std::filesystem::temp_directory_path() / ("pontrek-prueba-" + std::to_string(azar()));
        // create_directory gives false when the name is already taken, so another number is tried;
        // the folder is therefore new and empty. Other errors throw.
        if (std::filesystem::create_directory(ruta_)) break;
    }
}

CarpetaTemporal::~CarpetaTemporal() {
    std::error_code ec;
    // The form with an error code does not throw, as a destructor must not; a folder that cannot
    // be removed is left behind.
    std::filesystem::remove_all(ruta_, ec);
}

// Only joins the path; it neither creates the file nor checks that it exists.
std::string CarpetaTemporal::archivo(std::string_view nombre) const { return (ruta_ / nombre).string(); }

std::vector<std::string> lee_lineas(const std::filesystem::path& ruta) {
    // Records may still be in the buffers of open units; without this a test would read a file cut
    // short.
    fileio::vacia_todo();
    std::ifstream f(ruta, std::ios::binary);
    std::vector<std::string> lineas;
    std::string linea;
    while (std::getline(f, linea)) {
        // Takes off one carriage return, so files with either line ending give the same records.
        // The text then goes from UTF-8 to the program's own characters, where one character is
        // one byte and columns can be counted.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        lineas.push_back(fileio::de_utf8(linea));
    }
    return lineas;
}

// Nothing is converted here: line ends and encoding stay as they are in the file.
std::string lee_bytes(const std::filesystem::path& ruta) {
    fileio::vacia_todo();
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void PruebaConArchivos::SetUp() { fileio::cierra_todo(); }

void PruebaConArchivos::TearDown() {
    fileio::cierra_todo();
    // A failure provoked by a test must not outlive it, or later tests would meet it.
    fileio::provoca_fallo(fileio::Fallo::ninguno);
}

void escribe_archivo(const std::filesystem::path& ruta, std::string_view bytes) {
    // Binary, so that bytes go out unchanged, and truncating, so that nothing of an older file
    // remains. The folder must already exist.
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {

// Takes the exponent letter D as well as E. Columns that touch still split, because a sign starts
// a new match: "0.15E+01-0.25E+00" gives 1.5 and -0.25.
const std::regex kNumero(R"([-+]?(\d+\.?\d*|\.\d+)([EeDd][-+]?\d+)?)");

std::vector<double> numeros(std::string_view texto) {
    std::vector<double> r;
    const std::string t(texto);
    for (auto i = std::sregex_iterator(t.begin(), t.end(), kNumero); i != std::sregex_iterator(); ++i) {
        std::string n = i->str();
        // stod does not know the exponent letter D: "0.25D+01" would stop there and give 0.25
        // instead of 2.5.
        std::ranges::replace(n, 'D', 'E');
        std::ranges::replace(n, 'd', 'E');
        r.push_back(std::stod(n));
    }
    return r;
}

}  // namespace

// Gives the numbers that follow `titulo` on the first line that begins with it, leading blanks
// aside, and has no other words after it. Without numbers there, the next line that is not blank
// is used, whatever it holds. The result is empty when no line fits.
std::vector<double> numeros_de_seccion(const std::vector<std::string>& lineas, std::string_view titulo) {
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        const std::string_view l = lineas[k];
        const std::size_t inicio = l.find_first_not_of(' ');
        if (inicio == std::string_view::npos || l.substr(inicio, titulo.size()) != titulo) continue;
        const std::string_view resto = l.substr(inicio + titulo.size());
        // Numbers go first, so that an exponent letter does not count as a word: for the title
        // "Peso", "Peso = 1.5E+02" is taken and gives 150, while "Peso total = 3" is passed over.
        const std::string sin_numeros = std::regex_replace(std::string(resto), kNumero, "");
        // The cast is needed because isalpha is undefined for negative values, which accented
        // characters have where char is signed.
        const auto letra = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
        if (std::ranges::any_of(sin_numeros, letra)) continue;
        if (std::vector<double> r = numeros(resto); !r.empty()) return r;
        for (std::size_t j = k + 1; j < lineas.size(); ++j)
            if (lineas[j].find_first_not_of(' ') != std::string::npos) return numeros(lineas[j]);
        return {};
    }
    return {};
}

// Only the presence of the variable counts; set to an empty text, it still demands a screen.
bool exige_pantalla() { return std::getenv(kExigePantalla) != nullptr; }

void regenera_si_se_pide(const std::vector<std::string>& lineas, const std::filesystem::path& esperado) {
    if (std::getenv("PONTREK_REGENERA") == nullptr) return;
    std::string bytes;
    // The reverse of the conversion in `lee_lineas`, so the file read back gives these same lines.
    for (const std::string& l : lineas) bytes += fileio::a_utf8(l) + "\n";
    escribe_archivo(esperado, bytes);
    // A run that rewrites expected files always fails, so new contents cannot pass as checked by
    // the run that made them.
    ADD_FAILURE() << "PONTREK_REGENERA: " << esperado.string()
                  << " escrito de nuevo: la prueba no pasa hasta que se lea y se ejecute sin la variable";
}

Registros::Registros() {
    const struct {
        int unidad;
        const char* nombre;
        // A reference into `store::ficheros`, so the loop below sets the program's own unit
        // numbers.
        std::int32_t& destino;
    } logs[] = {{kUnidadErr, "prueba.err", store::ficheros.IUERR},
                {kUnidadAvs, "prueba.avs", store::ficheros.IUAVS},
                {kUnidadEvd, "prueba.evd", store::ficheros.IUEVD}};
    for (const auto& l : logs) {
        // A constructor cannot use ASSERT, so a log that does not open throws; the temporary
        // folder, already built as a member, is still removed.
        if (fileio::abre(l.unidad, carpeta_.archivo(l.nombre), fileio::Forma::formateado,
                         fileio::Estado::unknown) != 0)
            throw std::runtime_error(std::string("no se abre ") + l.nombre);
        l.destino = l.unidad;
    }
    store::ficheros.NFERR = carpeta_.archivo("prueba.err");
    store::UNIDMD();
}

// Read from disk at each call, after a flush, so a test can look at a log while it is still open
// for writing.
std::vector<std::string> Registros::err() const { return lee_lineas(carpeta_.ruta() / "prueba.err"); }
std::vector<std::string> Registros::avs() const { return lee_lineas(carpeta_.ruta() / "prueba.avs"); }
std::vector<std::string> Registros::evd() const { return lee_lineas(carpeta_.ruta() / "prueba.evd"); }

// Looks for the AddressSanitizer entry point among the symbols of the running process, so the
// answer does not depend on how this source was compiled. Other sanitizers are not detected.
bool con_sanitizador() { return dlsym(RTLD_DEFAULT, "__asan_init") != nullptr; }

}  // namespace prueba
