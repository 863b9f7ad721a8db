// app/consultas_tablas.cpp: the element and node facts of the table dialogs, through the model queries
// Inf_elems and InfNudos. Called by the results tables, the element results dialog, the model data
// tables and the budget. Blocks: IESTADO (the queries set it on a refusal).
#include <algorithm>
#include <array>

#include "app/dialogos_analisis.h"
#include "app/programa.h"
#include "app/tablas_interno.h"
#include "model/model.h"
#include "platform/kit/kit.h"
#include "store/bloques.h"

namespace app {

bool pide_elemento(int elemento, std::string_view orden, std::span<std::int32_t> entero,
                   std::span<double> real, std::span<store::Texto<4>> palabras) {
    std::int32_t& estado = store::estado_general.IESTADO;
    const std::int32_t antes = estado;
    estado = 0;
    const bool bien = model::Inf_elems(elemento, orden, entero, real, palabras) == 0 && estado == 0;
    estado = bien ? antes : 1;
    return bien;
}

// consulta_elemento: "LONG", "TIPA", "NUDS" and "KGRU" of an element.
//   elemento [in] global element number   el [out] its facts (unchanged on failure)
// Returns: 0 done; 1 a query failed or refused the order (its message shown, IESTADO 1).
int consulta_elemento(int elemento, ElementoTabla& el) {
    std::array<std::int32_t, 27> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto{};
    ElementoTabla r;
    auto pide = [&](std::string_view orden) { return pide_elemento(elemento, orden, entero, real, texto); };
    if (!pide("LONG")) return 1;
    r.longitud = real[0];
    if (!pide("TIPA")) return 1;
    r.tipo = texto[0];
    if (!pide("NUDS")) return 1;
    r.nudo_i = entero[0];
    r.nudo_j = entero[1];
    if (!pide("KGRU")) return 1;
    r.grupo = entero[0];
    el = r;
    return 0;
}

// tipo_nudo: "TIPN" of a node.
int tipo_nudo(int nudo, int& tipo) {
    std::array<std::int32_t, 6> entero{};
    std::array<double, 3> real{};
    std::array<char, 4> texto{' ', ' ', ' ', ' '};
    if (model::InfNudos(nudo, "TIPN", entero, real, texto) != 0) return 1;
    tipo = entero[0];
    return 0;
}

int dialogo_objeto(const DialogoObjeto& d, int objeto, int caso,
                   const std::function<int(int objeto, int caso, int nhc)>& llena) {
    std::int32_t nhc = 0;
    double r = 0.0;
    store::Texto<4> t;
    if (model::inf_pc_a(0, "NHC ", nhc, r, t) != 0) return falla_dialogo(d.dialogo);
    if (kit::carga_dialogo(d.dialogo) != 0) return falla_dialogo(d.dialogo);
    caso = std::clamp(caso, 1, std::max(nhc, 1));
    bool mostrado = false;
    auto rellena = [&] {  // 0 filled and shown, 1 the fill failed
        if (llena(objeto, caso, nhc) != 0) return 1;
        if (!mostrado) {
            static_cast<void>(kit::muestra_dialogo(kit::Modo::sin_modo, -1, 150, 0));
            mostrado = true;
        }
        kit::foco_campo(d.salir);
        return 0;
    };
    if (rellena() != 0) return falla_dialogo(d.dialogo);
    for (;;) {
        kit::Mensaje m;
        const int tipo = lee_mensaje_dialogo(d.dialogo, m);
        if (tipo == kit::kRedibujo) {
            TrataMensajeVentanasHijas(m, tipo);
        } else if (tipo == kit::kCampoCambiado) {
            static_cast<void>(kit::lee_entero(d.objeto, objeto));
            static_cast<void>(kit::lee_entero(d.caso, caso));
            if (rellena() != 0) return falla_dialogo(d.dialogo);
        } else if ((tipo == kit::kBoton && (m.valor1 == d.salir || m.valor1 == kit::kBotonCerrar)) ||
                   tipo == kit::kCierre) {
            if (tipo == kit::kCierre) store::estado_general.IESTADO = -1;
            kit::descarga_dialogo();
            return 0;
        }
    }
}

}  // namespace app
