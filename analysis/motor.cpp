// analysis/motor.cpp: the analysis driver, the only way into the engine. KORVAN sets the module flags
// from a mode word; KORVAN_EJEC runs the flagged linear road (camino.cpp) or the non-linear driver by the
// analysis type, under the engine's prefix. Called by the frame (load, "Analizar", stress laws) and the
// optimisers; calls the road, the non-linear driver (no_lineal.cpp), the store (prefixes, messages);
// refuses to run before every module of the road is installed (exige_modulos).
// Blocks: EstadoAnalisis; reads ParamsAnalisis.TIPAN, ControlProblema.TIPEJ; IESTADO.
#include "analysis/motor.h"

#include <string>
#include <vector>

#include "analysis/banda.h"
#include "analysis/barra_arqueada.h"
#include "model/model.h"
#include "platform/fileio/copias.h"
#include "store/store.h"

namespace analysis {

void reinicia_estado_analisis() {
    estado_analisis = {};
    reinicia_estado_nudos_moviles();
}
void reinicia_modulos_motor() {
    modulos_motor = modulos_lineales();
    reinicia_ganchos_no_lineal();
}

namespace {

namespace msj = mensaje_motor;

std::int32_t& iestado() { return store::estado_general.IESTADO; }

// An analysis that did not end: a failure (IESTADO 1; a stop keeps its -1 or 10) is counted and shows its
// cause, and an analysis problem (TIPEJ "AMEF") says so, unless a file it writes was refused: the program
// names that.
void analisis_fallido(const fileio::CopiaRegistros& causa) {
    if (iestado() == 1) ++estado_analisis.fallidos;
    if (store::estado_general.escritura_rechazada != 0) return;
    if (iestado() == 1) store::muestra_causa(causa);
    if (store::iguales_k(store::control_problema.TIPEJ.vista(), "AMEF", 4))
        store::AVISOS("ERROR_NoA", msj::kErrorAnalisis);
}

}  // namespace

// KORVAN = KORV ANalysis: the module flags from a mode word.
//   modo [in] any length; its first 8 characters, blank padded and upper-cased, are compared whole:
//             "NADA", "TODO", "ANALISIS", "ANAL-RED", "OPT_AG", "OPT_ISO", "OPT_", "CALCLTEN"
// Blocks:  writes EstadoAnalisis.banderas (all cleared first); reads EstadoModelo HAYBNAE, HAYBNRE.
// Notes:   the flags by fija_banderas; "CALCLTEN" runs the road at once as KORVAN_EJEC with IAVIS = 1.
void KORVAN(std::string_view modo) {
    if (!fija_banderas(modo)) return;
    int iavis = 1;
    KORVAN_EJEC(iavis);
}

// KORVAN_EJEC = KORVAN EJECuta: the flagged road under "Korv90  ", by the analysis type.
//   iavis [in,out] report flag, handed to the modules (1: failed modules reported, the road goes on)
// Blocks:  reads ParamsAnalisis.TIPAN ("LINE" the road, "NOLI" KorvNL, "ESTG" not available), TIPEJ;
//          writes the results flags, kms, fallidos (one more when it failed), latches, HAYRES; IESTADO 1
//          when the analysis failed, -1 or 10 kept when the user stopped it.
// Notes:   a road that reaches its end clears every flag; a failed one leaves them, shows the records its
//          routines wrote to the errors file without showing them (the cause: element, node, message) and
//          "** ERROR ** en el análisis" for an analysis problem, unless a job file was refused: its name is
//          shown. The caller's prefix is current again on return; a prefix that cannot be set ends in ERRIRR
//          "KORVAN". The band buffers' spare room is given back at the end (suelta_buferes), unless an
//          optimiser set the flags (EstadoAnalisis.diseno): the analyses of its designs then reuse the same
//          memory, touched once. A module table with an empty slot (the results' modules not installed) ends
//          the program first (exige_modulos).
void KORVAN_EJEC(int& iavis) {
    exige_modulos("KORVAN_EJEC");
    // What the routines of this analysis write to the errors file, for the cause of a failure.
    const fileio::CopiaRegistros causa(store::ficheros.IUERR);
    // The band buffers' room goes back to the system however the run ends.
    const struct Suelta {
        bool conserva;
        ~Suelta() {
            if (!conserva) suelta_buferes();
        }
    } suelta{estado_analisis.diseno != 0};
    const store::PrefijoPrestado prefijo(model::kPrefijoMotor1, model::kPrefijoMotor2);
    if (prefijo.estado() != 0) {
        store::ERRIRR("KORVAN");
        return;
    }
    const store::Texto<4>& tipan = store::params_analisis.TIPAN;
    if (tipan == "LINE") {
        if (recorre_camino_lineal(iavis)) {
            if (iestado() != 0) analisis_fallido(causa);
            return;
        }
    } else if (tipan == "NOLI") {
        if (modulos_motor.KorvNL)
            modulos_motor.KorvNL(iavis);
        else
            KorvNL(iavis);
        if (iestado() != 0) analisis_fallido(causa);
        return;
    } else if (tipan == "ESTG") {
        store::AVISOS("INFORMACION_NoA", msj::kEstgNoDisponible);
    } else {
        const std::string texto =
            std::string(msj::kTipoAnalisis) + std::string(tipan.vista()) + std::string(msj::kNoValido);
        store::linea_mensaje.LINMEN = texto;
        store::AVISOS("ERROR_NoA", texto);
    }
    if (!parada_pedida()) iestado() = 1;
    analisis_fallido(causa);
}

}  // namespace analysis
