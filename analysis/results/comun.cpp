// analysis/results/comun.cpp: the small services the results routines share: switching owner prefixes,
// writing records of the errors file and composing the names of the engine's per-group arrays.
// Called by longitudes.cpp and conversion.cpp; calls the store and platform/fileio.
// Blocks: reads Ficheros.IUERR.
#include <array>

#include "analysis/banda.h"
#include "analysis/renumeracion.h"
#include "analysis/results/leyes.h"
#include "analysis/results/internal.h"
#include "analysis/results/resultados.h"
#include "model/model.h"

namespace analysis {

int prefijo_motor() { return store::PONPREF(model::kPrefijoMotor1, model::kPrefijoMotor2); }

int prefijo_compartido() {
    return store::PONPREF(store::kPrefijoCompartido.substr(0, 4), store::kPrefijoCompartido.substr(4));
}

int prefijo_programa() { return store::PONPREF(kPrefijoPrograma1, kPrefijoPrograma2); }

void registro_errores(std::initializer_list<fileio::Elemento> elementos) {
    if (store::ficheros.IUERR > 0) static_cast<void>(fileio::escribe_libre(store::ficheros.IUERR, elementos));
}

void linea_errores(std::string_view texto) {
    if (store::ficheros.IUERR > 0) static_cast<void>(fileio::escribe_registro(store::ficheros.IUERR, texto));
}

int prepara_compartido(std::string_view nombre, std::string_view tipo, int nf, int nc) {
    int filas = 0, columnas = 0, planos = 0;
    store::Texto<4> codigo;
    std::int64_t palabras = 0;
    if (store::EXISTE_B(nombre) && store::TAMANO(nombre, filas, columnas, planos, codigo, palabras) == 0 &&
        filas == nf && columnas == nc && planos == 1)
        return 0;
    int posicion = 0;
    return store::CREA_C(nombre, tipo, nf, nc, 1, posicion);
}

int nombre_grupo(std::string_view base, int grupo, std::string& nombre) {
    std::array<char, 4> n{};
    if (store::NOMBRE(base, grupo, n) != 0) return 1;
    nombre.assign(n.data(), n.size());
    return 0;
}

void conecta_modelo() {
    model::ganchos_modelo.MLONG = [] { MLONG(); };
    model::ganchos_modelo.MCID_KVPK = [] { MCID_KVPK(); };
    model::ganchos_modelo.RenumerarNudos = [](int informe) { RenumerarNudos(informe); };
    model::ganchos_modelo.ResetArrIso = [] { reinicia_resultados_modelo(); };
}

// A model reset drops every result kept outside the store: the laws, the getters' positions and a kept
// one-block factor, so nothing of the old model is read for the new one.
void reinicia_resultados_modelo() {
    model::IniParamsNum();
    model::IniContadores();
    model::IniContadores();
    LiberarLeyes();
    reinicia_caches_resultados();
    libera_buferes();
    suelta_buferes();
}

}  // namespace analysis
