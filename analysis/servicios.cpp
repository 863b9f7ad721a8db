// analysis/servicios.cpp: the small services the engine and the results routines share: switching owner
// prefixes, writing records of the errors file, composing the names of the per-group and per-case arrays
// and sharing the per-element passes out among the factorisation's threads (the laws).
// Called by the engine's stages and the results routines; calls the store, platform/fileio and the
// thread team. Blocks: reads Ficheros.IUERR.
#include "analysis/servicios.h"

#include <algorithm>
#include <array>

#include "analysis/equipo_hilos.h"
#include "model/model.h"
#include "store/store.h"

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

int dimensiones(std::string_view nombre, Dimensiones& d) {
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    return store::TAMANO(nombre, d.nf, d.nc, d.np, tipo, palabras);
}

std::string nombre_caso(std::string_view base, int caso) {
    std::string nombre;
    static_cast<void>(nombre_grupo(base, caso, nombre));
    return nombre;
}

std::string entero11(std::int64_t valor) { return fileio::edita_i(valor, 11); }

std::pair<int, int> tramo_elementos(int ne, int tramos, int t) {
    const auto limite = [&](int k) {
        return 1 + static_cast<int>(std::int64_t{ne} * k / std::max(tramos, 1));
    };
    return {limite(t), limite(t + 1) - 1};
}

// Ranges of at least kPorTramo elements, about four per thread so that a slow thread does not hold the
// others up; the team is only started when there are two ranges at least.
void reparte_elementos(int ne, const std::function<void(int, int)>& cuerpo) {
    constexpr int kPorTramo = 64;
    if (ne < 1) return;
    const int hilos = hilos_factorizacion();
    const int tramos = std::min(4 * hilos, ne / kPorTramo);
    if (hilos == 1 || tramos < 2) return cuerpo(1, ne);
    EquipoHilos& equipo = equipo_hilos(hilos);
    equipo.reparte(tramos, [&](int t, int) {
        const auto [primero, ultimo] = tramo_elementos(ne, tramos, t);
        cuerpo(primero, ultimo);
    });
}

}  // namespace analysis
