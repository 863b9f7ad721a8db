// checks/consultas_acero.cpp: the queries of the steel-member checks seen as one status each. The
// element query reports a refused order through the state word, the force and node queries through
// their status; these wrappers turn both into 1 and keep the caller's state word. Also the net-area
// report shared by the NBE-MV and ASCE tension checks. Called by every steel-member file of checks/;
// calls Inf_elems, inf_pc_a, InfNudos, inf_esfs and the errors file. Blocks: EstadoGeneral.IESTADO.
#include <algorithm>
#include <array>
#include <cstdint>

#include "analysis/results/resultados.h"
#include "checks/acero_interno.h"
#include "checks/checks.h"
#include "input/input.h"
#include "model/model.h"
#include "store/estado_vigilado.h"
#include "store/store.h"

namespace checks::acero {

namespace {

constexpr std::size_t kMaxNudosElemento = 27;  // room for the nodes of any element kind

}  // namespace

int real_de(int elemento, std::string_view orden, double& valor) {
    return model::real_elemento(elemento, orden, valor);
}

int entero_de(int elemento, std::string_view orden, std::int32_t& valor) {
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto{};
    if (store::vigila_estado([&] { return model::Inf_elems(elemento, orden, entero, real, texto); }) != 0)
        return 1;
    valor = entero[0];
    return 0;
}

int textos_de(int elemento, std::string_view orden, std::span<store::Texto<4>> textos) {
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> real{};
    return store::vigila_estado([&] { return model::Inf_elems(elemento, orden, entero, real, textos); });
}

int nudos_de(int elemento, std::int32_t& nudo1, std::int32_t& nudo2) {
    std::array<std::int32_t, kMaxNudosElemento> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto{};
    if (store::vigila_estado([&] { return model::Inf_elems(elemento, "NUDS", entero, real, texto); }) != 0)
        return 1;
    nudo1 = entero[0];
    nudo2 = entero[1];
    return 0;
}

int esfuerzo_de(int elemento, int caso, std::string_view orden, double& valor) {
    std::array<double, 12> valores{};
    std::int32_t cuenta = 0;
    if (store::vigila_estado([&] { return analysis::inf_esfs(elemento, caso, orden, cuenta, valores); }) != 0)
        return 1;
    valor = valores[0];
    return 0;
}

int esfuerzos_de(int elemento, int caso, std::string_view orden, std::span<double, 12> valores,
                 std::int32_t& cuenta) {
    return store::vigila_estado([&] { return analysis::inf_esfs(elemento, caso, orden, cuenta, valores); });
}

int coordenadas_de(std::int32_t nudo, std::array<double, 3>& x) {
    std::array<std::int32_t, 1> entero{};
    std::array<double, 3> real{};
    std::array<char, 4> texto{' ', ' ', ' ', ' '};
    if (store::vigila_estado([&] { return model::InfNudos(nudo, "COOR", entero, real, texto); }) != 0)
        return 1;
    x = real;
    return 0;
}

int modelo_de(std::string_view orden, std::int32_t& valor) {
    double real = 0.0;
    store::Texto<4> texto;
    return store::vigila_estado([&] { return model::inf_pc_a(0, orden, valor, real, texto); });
}

int esbeltez_de(int elemento, int caso, std::string_view orden, double& valor) {
    return store::vigila_estado([&] { return Esbeltez(elemento, caso, orden, valor); });
}

void informa_area_neta(int elemento, double area_neta, double area_agujero, double area) {
    namespace msj = mensaje_acero;
    if (store::aviso_repetido(msj::kCausaAreaNeta, elemento, "IFERR")) return;
    input::registra_err({msj::kAreaNetaElemento, static_cast<std::int32_t>(elemento)});
    input::registra_err({msj::kAreaNetaValor, area_neta});
    input::registra_err({msj::kAreaAgujero, area_agujero});
    input::registra_err({msj::kAreaPerfil, area});
}

int diametro_agujero(double tornillo, double& agujero) {
    constexpr double kHolguraMm = 1.6;  // the hole's clearance over the bolt
    double factor = 0.0;
    if (store::FACSIS("mm", store::control_problema.SISUNI.vista(), factor) != 0) return 1;
    agujero = tornillo + kHolguraMm * factor;
    return 0;
}

}  // namespace checks::acero
