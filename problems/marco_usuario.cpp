// marco_usuario.cpp: what the user design problems share: the one-value counters that the rest of the
// program reads for a user problem, the hooks through which the loader and the evaluation reach the
// problems' routines, and the parameter interface of the stepped footing. Called by the problems'
// readers and by the frame at start-up; calls the store and the message routines.
// Blocks: fills problema::servicios_carga, control::servicios_problemas, mp::servicios_mp (DREACS,
//         DERCON) and chains model::ganchos_modelo.levanta_modelo_nuevo.
// Store: creates NREST, NVGU, NRGU, TFUN, NVP, NVG, NVM, NPD, NRT, NRE, NRD, NREG, LPESOM.
#include <string>
#include <utility>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "model/model.h"
#include "optimisation/mp/mp.h"
#include "optimisation/problem/problema.h"
#include "platform/fileio/fileio.h"
#include "problems/internal.h"

namespace problems {

// st_memoria_repfuns = memoria de REPresentacion de FUNcioneS: the counters of a user problem.
//   nrest [in] restrictions of the problem
//   nvar  [in] design variables
// Store:   creates (clean, 1 x 1 x 1, current owner prefix) NREST, NVGU, NRGU (integers), TFUN (text,
//          blank), NVP, NVG, NVM, NPD, NRT, NRE, NRD, NREG (integers) and LPESOM (logical); writes
//          NREST = NRGU = nrest, NVGU = nvar and 0 into the finite-element counts. May move arrays.
// Notes:   the finite-element counts are 0 so that every listing and drawing of finite-element
//          quantities finds nothing to do. The first failing store operation stops the sequence with
//          ERRIRR "st_memoria_repfuns". A second call resets the counters.
void st_memoria_repfuns(int nrest, int nvar) {
    struct Contador {
        std::string_view nombre, tipo;
    };
    static constexpr Contador kContadores[] = {{problema::kNumRestricciones, "E"},
                                               {kVariablesUsuario, "E"},
                                               {kRestriccionesUsuario, "E"},
                                               {problema::kTipoObjetivo, "A4"},
                                               {problema::kVariablesPropiedad, "E"},
                                               {problema::kVariablesGeometria, "E"},
                                               {problema::kVariablesMaterial, "E"},
                                               {catalogues::kNumeroPropiedadesDiseno, "E"},
                                               {problema::kNumRT, "E"},
                                               {problema::kNumRE, "E"},
                                               {problema::kNumRD, "E"},
                                               {problema::kNumREG, "E"},
                                               {problema::kPesoMontadorSi, "L"}};
    for (const Contador& c : kContadores) {
        int posicion = 0;
        if (store::CREA_C(c.nombre, c.tipo, 1, 1, 1, posicion) != 0)
            return store::ERRIRR("st_memoria_repfuns");
    }
    const std::pair<std::string_view, int> valores[] = {{problema::kNumRestricciones, nrest},
                                                        {kRestriccionesUsuario, nrest},
                                                        {kVariablesUsuario, nvar},
                                                        {problema::kVariablesPropiedad, 0},
                                                        {problema::kVariablesGeometria, 0},
                                                        {problema::kVariablesMaterial, 0},
                                                        {catalogues::kNumeroPropiedadesDiseno, 0},
                                                        {problema::kNumRT, 0},
                                                        {problema::kNumRE, 0},
                                                        {problema::kNumRD, 0},
                                                        {problema::kNumREG, 0}};
    for (const auto& [nombre, valor] : valores)
        if (store::ESCMDE(nombre, valor) != 0) return store::ERRIRR("st_memoria_repfuns");
    if (store::ESCMDL(problema::kPesoMontadorSi, false) != 0) return store::ERRIRR("st_memoria_repfuns");
}

// fija_contadores: ICPD(1..3) = NREST, 0, nvar, then the counters of st_memoria_repfuns.
// Store:   finds ICPD or creates it (integer 6 x 1 x 1) under the current prefix. May move arrays.
void fija_contadores(int nrest, int nvar, std::string_view rutina) {
    int existe = 0, posicion = 0;
    if (store::EXISTE(design::kContadoresDiseno, existe) != 0) return store::ERRIRR(rutina);
    const int st = existe != 0 ? store::BUSCA(design::kContadoresDiseno, posicion)
                               : store::CREA(design::kContadoresDiseno, "E", 6, 1, 1, posicion);
    if (st != 0) return store::ERRIRR(rutina);
    const auto icpd = store::vista<std::int32_t>(design::kContadoresDiseno);
    icpd[0] = nrest;
    icpd[1] = 0;
    icpd[2] = nvar;
    st_memoria_repfuns(nrest, nvar);
}

// conecta_problemas: the loader's readers and the evaluation's entries of the footings and the plate
// girder, the foundation-cost hooks of the derivative driver, and the reset of the footings' state that
// outlives an evaluation (drawing layout, foundation reactions) at every model load.
// Notes:   called by the frame at start-up (and by tests), after the model view has filled the model
//          reader's new-model hook, which keeps being called first.
void conecta_problemas() {
    problema::servicios_carga.DATOS_CIM2 = DATOS_CIM2;
    problema::servicios_carga.Datos_Cim5 = Datos_Cim5;
    problema::servicios_carga.Datos_VA10 = Datos_VA10;
    control::servicios_problemas.EV_CIM2 = EV_CIM2;
    control::servicios_problemas.EV_CIM5 = EV_CIM5;
    control::servicios_problemas.EV_VA10 = EV_VA10;
    mp::servicios_mp.DREACS = DREACS;
    mp::servicios_mp.DERCON = DERCON;
    auto& nuevo = model::ganchos_modelo.levanta_modelo_nuevo;
    nuevo = [vista = std::move(nuevo)] {
        if (vista) vista();
        reinicia_modelo_cim();
    };
}

// SO_CIM2 = Sensibilidad del Optimo, CIM2: the parameters of the stepped footing: 1 SEPXZ, 2 SEPYZ.
//   indice [in,out] "INIP": set to the number of parameters (2); else the parameter's number
//   valor  [in,out] "VP=P": receives the parameter; "P=VP": the parameter's new value
//   modo   [in]     "INIP", "VP=P" or "P=VP"
// Blocks:  reads or writes ProblemaCim2 SEPXZ, SEPYZ.
// Notes:   an index outside 1..2 does nothing; another mode writes its error to the standard output and
//          calls ERRIRR "SO_CIM2".
void SO_CIM2(int& indice, double& valor, std::string_view modo) {
    double* const parametros[] = {&problema_cim2.SEPXZ, &problema_cim2.SEPYZ};
    constexpr int n = 2;
    if (store::iguales(modo, "INIP")) {
        indice = n;
        return;
    }
    const bool leer = store::iguales(modo, "VP=P");
    if (!leer && !store::iguales(modo, "P=VP")) {
        for (const std::string& linea : {std::string(), std::string(), std::string(" ** ERROR ** "),
                                         " Tipo de función = " + std::string(modo) + " = no válida"})
            static_cast<void>(fileio::escribe_registro(fileio::kPantalla, linea));
        return store::ERRIRR("SO_CIM2");
    }
    if (indice < 1 || indice > n) return;
    if (leer)
        valor = *parametros[indice - 1];
    else
        *parametros[indice - 1] = valor;
}

}  // namespace problems
