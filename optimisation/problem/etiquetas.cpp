// optimisation/problem/etiquetas.cpp: the unit labels of the problem-control block, filled from the
// model's unit system once its problem-control block has been read. Called by LecParamsCP. The unit of
// each magnitude comes from the store's unit tables (store/servicios.h); moments and the lists of forces,
// displacements, section properties and material values are built from those units here.
// Blocks: reads ControlProblema.SISUNI; writes ControlProblema.etiquetas.
#include <algorithm>
#include <array>
#include <string>

#include "optimisation/problem/internal.h"

namespace problema {

namespace {

// The unit systems of the model file, in the order they are recognised, each on its first k characters.
struct SistemaReconocido {
    std::string_view nombre;
    std::size_t k;
};
constexpr std::array<SistemaReconocido, 7> kReconocidos{
    {{"SI", 2}, {"mkN", 3}, {"mmkN", 4}, {"mkp", 3}, {"cmkp", 4}, {"mt", 2}, {"US-B", 4}}};

// Magnitudes of the store's tables (index into kMagnitudes).
enum Magnitud : std::size_t {
    kLongitud = 0,
    kArea = 1,
    kModulo = 2,
    kInercia = 3,
    kFuerza = 5,
    kTension = 6,
    kPesoEspecifico = 7
};

// The label of a magnitude in a store unit system (index into kSistemasUnidades).
std::string_view unidad(std::size_t sistema, Magnitud magnitud) {
    const auto grupo = static_cast<std::size_t>(store::kGrupoSistema[sistema][magnitud]);
    return store::kEtiquetasUnidades[magnitud][grupo - 1];
}

// The store's index of a unit system name.
std::size_t indice_sistema(std::string_view nombre) {
    const auto i = std::ranges::find(store::kSistemasUnidades, nombre);
    VERIFICA(i != store::kSistemasUnidades.end(), "ETIUNI: sistema de las tablas de unidades");
    return static_cast<std::size_t>(i - store::kSistemasUnidades.begin());
}

}  // namespace

// ETIUNI = ETIquetas de UNIdades: the unit labels of the model's unit system.
// Blocks:  reads ControlProblema.SISUNI, which must be one of SI, mkN, mmkN, mkp, cmkp, mt, US-B
//          (recognised on 2, 3, 3, 4, 4, 2 and 4 characters, in that order; the caller has checked it);
//          writes every label of ControlProblema.etiquetas.
// Notes:   angle "rad", temperature "ºC" and thermal expansion "m/m ºC" for every system; moment
//          force*length, stress force/length2, specific weight force/length3 (as the store's tables give
//          them). No failure.
void ETIUNI() {
    store::EtiquetasUnidades& e = store::control_problema.etiquetas;
    e.ETQ_ANG = "rad";
    e.ETQ_TEMP = "ºC";
    e.ETQ_DILA = "m/m ºC";

    const std::string_view sisuni = store::control_problema.SISUNI.vista();
    const auto reconocido = std::ranges::find_if(
        kReconocidos, [&](const SistemaReconocido& r) { return store::iguales_k(sisuni, r.nombre, r.k); });
    VERIFICA(reconocido != kReconocidos.end(), "ETIUNI: SISUNI es un sistema de unidades aceptado");
    const std::size_t s = indice_sistema(reconocido->nombre);

    const std::string longitud(unidad(s, kLongitud));
    const std::string fuerza(unidad(s, kFuerza));
    e.ETQ_LONG = longitud;
    e.ETQ_FUER = fuerza;
    e.ETQ_MOM = fuerza + "*" + longitud;
    e.ETQ_TEN = unidad(s, kTension);
    e.ETQ_AREA = unidad(s, kArea);
    e.ETQ_INER = unidad(s, kInercia);
    e.ETQ_MODR = unidad(s, kModulo);
    e.ETQ_PESE = unidad(s, kPesoEspecifico);
    e.ETQ_MOM2 = e.ETQ_MOM;

    const store::Texto<6> f = e.ETQ_FUER, mo = e.ETQ_MOM, l = e.ETQ_LONG, a = e.ETQ_AREA, i = e.ETQ_INER,
                          w = e.ETQ_MODR, t = e.ETQ_TEN;
    e.ETQ_ESF = {f, f, f, mo, mo, mo};
    e.ETQ_FNUD = e.ETQ_ESF;
    e.ETQ_DESP = {l, l, l, e.ETQ_ANG, e.ETQ_ANG, e.ETQ_ANG};
    e.ETQ_PROP = {a, a, a, i, i, i, i, w, w, w, i, i, l, l, l, l};
    e.ETQ_MAT = {t, t, store::Texto<6>{}, e.ETQ_PESE, e.ETQ_DILA, t};
}

}  // namespace problema
