// analysis/combinaciones.cpp: the combined load states: COMBI and its four steps (displacements, element
// forces, stresses, nodal forces with reactions), each one pass of the same combination over a table of
// array families.
// Called by the analysis driver (step 11); calls the store and the message routines.
// Store: reads ESCO, ES01, TE01 and the simple cases' DEnn, ESnn, TEnn, FUnn, REnn; deletes and creates
// those of the combined states.
// Blocks: EstadoModelo (NECS, NECC, NEQ, NR, HAYEPTP, HAYEPDP); Ficheros (IUERR, IUEVD); IESTADO (ERRIRR).
#include "analysis/combinaciones.h"

#include <array>
#include <string>

#include "analysis/matrices_elementos.h"
#include "analysis/servicios.h"
#include "model/model.h"
#include "store/store.h"

namespace analysis {

namespace {

namespace msj = mensaje_combinaciones;

// One array family of a step: its base, its shape, and the lines naming a missing array of a simple case.
struct Familia {
    std::string_view base;
    Dimensiones forma;
    std::string_view falta;  // "    Falta informacion de ..."
    std::string_view para;   // kParaEstado or kParaEstadoCargas, the case number follows
    bool linea_vacia;        // an empty line closes the message
};

// One step: its names for ERRIRR, the lines of a missing ESCO and its one or two families.
struct Paso {
    std::string_view nombre;      // step
    std::string_view trabajador;  // worker for one combined state
    std::string_view esco1, esco2;
    std::array<Familia, 2> familias;
    int n_familias;
};

void error(std::initializer_list<std::string_view> lineas) {
    linea_errores(msj::kError);
    for (const std::string_view l : lineas) linea_errores(l);
}

// What the worker of one combined state ended with.
enum class Estado { hecho, fallo, abandonado };

// The worker of combined state c: adds f x (array of case i) into the state's arrays for every simple
// case i with a non-zero factor.
Estado combina_estado(const Paso& p, int c, const Dimensiones& desco) {
    const auto& m = model::estado_modelo;
    const int k = c - m.NECS;
    for (int i = 1; i <= m.NECS; ++i) {
        const double f =
            store::vista<const double>(model::kEsco)[static_cast<std::size_t>((i - 1) * desco.nf + k - 1)];
        if (f == 0.0) continue;
        std::array<std::string, 2> nombres;
        for (int n = 0; n < p.n_familias; ++n) {
            const Familia& fam = p.familias[static_cast<std::size_t>(n)];
            nombres[static_cast<std::size_t>(n)] = nombre_caso(fam.base, i);
            if (nombres[static_cast<std::size_t>(n)].empty()) {
                store::ERRIRR(p.trabajador);
                return Estado::abandonado;
            }
            if (!store::EXISTE_B(nombres[static_cast<std::size_t>(n)])) {
                const std::string caso = std::string(fam.para) + entero11(i);
                if (fam.linea_vacia)
                    error({fam.falta, caso, ""});
                else
                    error({fam.falta, caso});
                return Estado::fallo;
            }
        }
        for (int n = 0; n < p.n_familias; ++n) {
            const auto x = store::vista<const double>(nombres[static_cast<std::size_t>(n)]);
            const auto y = store::vista<double>(nombre_caso(p.familias[static_cast<std::size_t>(n)].base, c));
            if (x.size() < y.size()) {
                store::ERRIRR(p.trabajador);
                return Estado::abandonado;
            }
            for (std::size_t v = 0; v < y.size(); ++v) y[v] += f * x[v];
        }
    }
    return Estado::hecho;
}

// The step: ESCO, then every combined state deleted, created and combined. 0 done (or ended by a store
// failure, ERRIRR with the step's name), 1 failed (message written).
int combina(const Paso& p) {
    const auto& m = model::estado_modelo;
    if (!store::EXISTE_B(model::kEsco)) {
        error({p.esco1, p.esco2});
        return 1;
    }
    Dimensiones desco;
    if (dimensiones(model::kEsco, desco) != 0 || desco.nf < m.NECC || desco.nc < m.NECS) {
        store::ERRIRR(p.nombre);
        return 0;
    }
    for (int c = m.NECS + 1; c <= m.NECS + m.NECC; ++c) {
        for (int n = 0; n < p.n_familias; ++n) {
            const Familia& fam = p.familias[static_cast<std::size_t>(n)];
            const std::string nombre = nombre_caso(fam.base, c);
            int posicion = 0;
            if (nombre.empty() || (store::EXISTE_B(nombre) && store::BORRA(nombre) != 0) ||
                store::CREA(nombre, "D", fam.forma.nf, fam.forma.nc, fam.forma.np, posicion) != 0) {
                store::ERRIRR(p.nombre);
                return 0;
            }
        }
        if (combina_estado(p, c, desco) == Estado::fallo) return 1;
    }
    return 0;
}

// The shape of the reference array of state 1 (ES01, TE01); false when it does not exist (the notice
// written) or its size cannot be read (ERRIRR with the step's name).
bool forma_referencia(std::string_view base, std::string_view aviso, std::string_view paso, Dimensiones& d) {
    const std::string nombre = nombre_caso(base, 1);
    if (!nombre.empty() && !store::EXISTE_B(nombre)) {
        linea_errores(msj::kAtencion);
        linea_errores(aviso);
        return false;
    }
    if (nombre.empty() || dimensiones(nombre, d) != 0) {
        store::ERRIRR(paso);
        return false;
    }
    return true;
}

}  // namespace

// MSDESE: the displacements DEnn (NEQ) of every combined state.
int MSDESE() {
    const Familia de{kBaseDesplazamientos,
                     {model::estado_modelo.NEQ, 1, 1},
                     msj::kFaltaDesplazamientos,
                     msj::kParaEstado,
                     true};
    return combina({"MSDESE", "MSDEKH", msj::kFaltaCoeficientes, msj::kDuranteDesplazamientos, {de, de}, 1});
}

// MSESFE: the element forces ESnn (the shape of ES01); nothing when ES01 does not exist (notice).
int MSESFE() {
    Dimensiones d;
    if (!forma_referencia(kBaseEsfuerzos, msj::kSinEsfuerzos, "MSESFE", d)) return 0;
    const Familia es{kBaseEsfuerzos, d, msj::kFaltaEsfuerzos, msj::kParaEstadoCargas, false};
    return combina({"MSESFE", "MSESKH", msj::kFaltanLosCoeficientes, msj::kDuranteEsfuerzos, {es, es}, 1});
}

// MSTENE: the element stresses TEnn (the shape of TE01); nothing when TE01 does not exist (notice).
int MSTENE() {
    Dimensiones d;
    if (!forma_referencia(kBaseTensiones, msj::kSinTensiones, "MSTENE", d)) return 0;
    const Familia te{kBaseTensiones, d, msj::kFaltaTensiones, msj::kParaEstadoCargas, false};
    return combina({"MSTENE", "MSTEKH", msj::kFaltanLosCoeficientes, msj::kDuranteTensiones, {te, te}, 1});
}

// MSFNUE: the nodal forces FUnn (NEQ + NR) and the reactions REnn (max(NR, 1)).
int MSFNUE() {
    const auto& m = model::estado_modelo;
    const Familia fu{kBaseFuerzasNodales, {m.NEQ + m.NR, 1, 1}, msj::kFaltaFuerzas, msj::kParaEstado, false};
    const Familia re{
        kBaseReacciones, {filas_reacciones(m.NR), 1, 1}, msj::kFaltaReacciones, msj::kParaEstado, false};
    return combina({"MSFNUE", "MSFUKH", msj::kFaltaCoeficientes, msj::kDuranteFuerzas, {fu, re}, 2});
}

// COMBI = COMBInaciones: the combined load states.
//   iavis [in] the driver's report flag: not 0 "No existen estados combinados" goes to the evolution file
//         when there are none, and a failed step just ends COMBI; 0 a failed step ends in ERRIRR "COMBI"
// Store:   the arrays of the combined states NECS + 1 .. NECS + NECC (see the header), from ESCO and the
//          simple cases' arrays; deleted and created anew on every run.
// Blocks:  EstadoModelo; Ficheros.IUEVD; status-bar panel 6; IESTADO (through ERRIRR).
// Notes:   the steps in order: displacements (only when NEQ > 0), element forces, stresses (only with
//          plane elements), nodal forces and reactions; a failed step ends COMBI, the combined state in
//          hand keeping what was added. The caller's prefix is current on return.
void COMBI(int& iavis) {
    const auto& m = model::estado_modelo;
    if (m.NECC <= 0) {
        if (iavis != 0 && store::ficheros.IUEVD > 0)
            static_cast<void>(fileio::escribe_registro(store::ficheros.IUEVD, msj::kNoExisten));
        return;
    }
    store::EscBarraEstado(kPanelMotor, "TEXTO", msj::kEstado, 0);
    const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
    if (prefijo.estado() != 0) return store::ERRIRR("COMBI");
    const bool planos = m.HAYEPTP != 0 || m.HAYEPDP != 0;
    const bool fallo =
        (m.NEQ != 0 && MSDESE() != 0) || MSESFE() != 0 || (planos && MSTENE() != 0) || MSFNUE() != 0;
    if (fallo && iavis == 0) store::ERRIRR("COMBI");
}

}  // namespace analysis
