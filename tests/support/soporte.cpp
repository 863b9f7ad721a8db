// tests/support/soporte.cpp: resets, temporary folders and log capture for the tests.
#include "tests/support/soporte.h"

#include <fstream>
#include <iterator>
#include <random>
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

void reinicia_todo() {
    fileio::cierra_todo();
    fileio::provoca_fallo(fileio::Fallo::ninguno);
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
    model::IniEstadoModelo();
    model::IniCapacidades();
    analysis::reinicia_estado_analisis();
    analysis::reinicia_modulos_motor();
    analysis::reinicia_ganchos_no_lineal();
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
    store::ganchos.fin_programa = [](int estado) { throw store::FinPrograma{estado}; };
    kit::inicia(kit::Backend::sin_pantalla);
    kit::sin_pantalla::reinicia();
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
        if (std::filesystem::create_directory(ruta_)) break;
    }
}

CarpetaTemporal::~CarpetaTemporal() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
}

std::string CarpetaTemporal::archivo(std::string_view nombre) const { return (ruta_ / nombre).string(); }

std::vector<std::string> lee_lineas(const std::filesystem::path& ruta) {
    fileio::vacia_todo();
    std::ifstream f(ruta, std::ios::binary);
    std::vector<std::string> lineas;
    std::string linea;
    while (std::getline(f, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        lineas.push_back(fileio::de_utf8(linea));
    }
    return lineas;
}

std::string lee_bytes(const std::filesystem::path& ruta) {
    fileio::vacia_todo();
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void PruebaConArchivos::SetUp() { fileio::cierra_todo(); }

void PruebaConArchivos::TearDown() {
    fileio::cierra_todo();
    fileio::provoca_fallo(fileio::Fallo::ninguno);
}

void escribe_archivo(const std::filesystem::path& ruta, std::string_view bytes) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Registros::Registros() {
    const struct {
        int unidad;
        const char* nombre;
        std::int32_t& destino;
    } logs[] = {{kUnidadErr, "prueba.err", store::ficheros.IUERR},
                {kUnidadAvs, "prueba.avs", store::ficheros.IUAVS},
                {kUnidadEvd, "prueba.evd", store::ficheros.IUEVD}};
    for (const auto& l : logs) {
        if (fileio::abre(l.unidad, carpeta_.archivo(l.nombre), fileio::Forma::formateado,
                         fileio::Estado::unknown) != 0)
            throw std::runtime_error(std::string("no se abre ") + l.nombre);
        l.destino = l.unidad;
    }
    store::ficheros.NFERR = carpeta_.archivo("prueba.err");
    store::UNIDMD();
}

std::vector<std::string> Registros::err() const { return lee_lineas(carpeta_.ruta() / "prueba.err"); }
std::vector<std::string> Registros::avs() const { return lee_lineas(carpeta_.ruta() / "prueba.avs"); }
std::vector<std::string> Registros::evd() const { return lee_lineas(carpeta_.ruta() / "prueba.evd"); }

}  // namespace prueba
