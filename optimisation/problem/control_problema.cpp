// optimisation/problem/control_problema.cpp: the problem-control block of the model data file, read
// first at every model load: problem identifier, title, problem kind, execution type, structure type,
// analysis program and unit system, with the unit labels and the working mode they give. Called by the
// frame's load road after CONFOPT. Calls the keyword blocks of input (COPBLQ, VARBLQ_A, BORBLQ), ETIUNI
// and the message routines; the header search of the model reader (model::localiza_seccion).
// Blocks: writes ControlProblema, EstadoGeneral (IESTADO, MODOTRAB); reads Ficheros (NFENT),
// ControlEjecucion (the data-check switches).
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "model/model.h"
#include "optimisation/problem/internal.h"
#include "platform/fileio/fileio.h"
#include "store/lineas_mensaje.h"

namespace problema {

LineasForma lineas_forma;

namespace {

// The header in either of its two spellings, and the end of the block: a line holding "*" or "EOF".
constexpr std::array<std::string_view, 2> kCabeceras = {"*PARAMETROS_CONTROL_PROBLEMA",
                                                        "*CONTROL DEL PROBLEMA"};
constexpr std::string_view kFinales = ".*.EOF.";

constexpr std::array<std::string_view, 11> kTiposEjecucion = {
    "AMEF", "OPTIM", "OPTCON", "TEST", "VDISC", "VDISC_RU", "VINT", "OPTIMI", "VDISCI", "OPT_AG", "OPT_ISO"};
constexpr std::array<std::string_view, 12> kTiposEstructura = {
    "EP_NA_XY", "EP_NA_XZ", "EP_NA_YZ", "EP_NR_XY", "EP_NR_XZ", "EP_NR_YZ",
    "EM_NR_XY", "EM_NR_XZ", "EM_NR_YZ", "EE_NA",    "EE_NR",    "EP_EF_XY"};
constexpr std::string_view kProgramaAnalisis = "KORV";
constexpr std::array<std::string_view, 7> kSistemas = {"SI", "mkp", "cmkp", "mt", "mkN", "mmkN", "US-B"};

// Whether a blank-padded field is one of the accepted values, exactly (case and blanks count).
template <std::size_t N>
bool aceptado(std::string_view valor, const std::array<std::string_view, N>& validos) {
    return std::ranges::any_of(validos, [&](std::string_view v) { return store::iguales(valor, v); });
}

// Shows message lines in one box of 80 columns.
void muestra(std::string_view modo, std::initializer_list<std::string> lineas) {
    store::avisos_lineas(modo, std::span(lineas.begin(), lineas.size()), 80);
}

// The two headers as a delimited text list for the block copy.
std::string lista_cabeceras() {
    std::string lista = ".";
    for (const std::string_view c : kCabeceras) lista += std::string(c) + ".";
    return lista;
}

// Finds the header by the header rule of the model reader (its words are the first fields of the line)
// and leaves the model file on the header line, so that the block copy starts there. hallado: found.
// Returns 1 when the file cannot be read or repositioned.
int localiza_cabecera(bool& hallado) {
    hallado = false;
    for (const std::string_view cabecera : kCabeceras) {
        std::int32_t encontrado = 0;
        if (model::localiza_seccion(cabecera, model::ReglaCabecera::al_inicio, false, encontrado) != 0)
            return 1;
        if (encontrado == 0) {
            hallado = true;
            return fileio::retrocede(store::ficheros.IUENT) > 0 ? 1 : 0;
        }
    }
    return 0;
}

// Looks up a text key into its field; a missing key keeps the start value. Look-up failures are
// recorded by the keyword blocks themselves and do not stop the reader.
// Returns the line that gave it as the refusals show it, empty when the block does not give it.
std::string busca(std::string_view clave, std::span<char> campo, std::span<const std::int32_t> s) {
    std::int32_t hallado = 0;
    if (input::VARBLQ_A(clave, campo, s, hallado) != 0 || hallado != 0) return {};
    return input::linea_bloque();
}

}  // namespace

// LecParamsCP = LEe los PARAMetroS de Control del Problema: reads "*PARAMETROS_CONTROL_PROBLEMA" (or
// "*CONTROL DEL PROBLEMA") of the model data file into ControlProblema.
// Store:   creates and deletes BLOQUE (under the current prefix). May move arrays.
// Blocks:  writes ControlProblema (IDPR, TITU, IDPU, TIPP_OPT, ID_MOD, TIPEJ, TIPEST, PAEF, SISUNI and,
//          for an accepted unit system, the unit labels); EstadoGeneral.IESTADO (0 on entry, 1 on any
//          failure) and MODOTRAB ("ANAL" when TIPEJ begins with "AMEF" or "OPT_ISO", else "DISE").
// Notes:   the header is recognised by the model reader's rule (its words are the first fields of the
//          line, as one blank-separated text); the block ends at the next line holding "*" or "EOF".
//          Every value is checked and reported on its own (execution type: five SEGUIR lines; structure
//          type: six ATENCION_NoA lines; analysis program: two ATENCION lines; unit system: two
//          ATENCION_NoA lines, and the unit labels keep their texts; optimisation problem type, "PROP" or
//          a word beginning "DOF", as written: two ATENCION_NoA lines), so one load shows every mistake.
//          An IDPR longer than its 8 characters is cut to them with a warning (SEGUIR) naming them.
//          The lines of TIPP_OPT and ID_MOD are kept in lineas_forma for the checks of a shape design.
//          The checks compare the text as written; TIPEJ is upper-cased afterwards. A missing block:
//          one message, state word 1, every field at its start value. A failing copy or release of the
//          block: ERRIRR("LecParamsCP"), and the working mode is not set.
void LecParamsCP() {
    namespace m = mensaje_problema;
    store::estado_general.IESTADO = 0;
    lineas_forma = {};
    store::ControlProblema& cp = store::control_problema;
    const std::array<std::int32_t, 3> s = interruptores();
    const std::string nombre(store::ficheros.NFENT.recortado());

    bool cabecera = false;
    std::int32_t hallado = 0;
    if (localiza_cabecera(cabecera) != 0 ||
        (cabecera &&
         input::COPBLQ(nombre, input::kBloque, lista_cabeceras(), kFinales, "TEXTO", s, hallado) != 0)) {
        store::ERRIRR("LecParamsCP");
        return;
    }
    if (!cabecera || hallado != 0) {
        store::AVISOS("ATENCION_NoA", m::kSinControl);
        store::estado_general.IESTADO = 1;
    } else {
        store::Texto<12> idpr(cp.IDPR.recortado());  // the widest word a block look-up delivers
        busca("IDPR", idpr.datos(), s);
        cp.IDPR = idpr.recortado();
        if (idpr.recortado().size() > cp.IDPR.size())
            muestra("SEGUIR", {std::string(m::kIdprLargo) + std::string(idpr.recortado()) +
                                   std::string(m::kIdprCortado) + std::string(cp.IDPR.vista()),
                               input::linea_bloque()});
        busca("TITU", cp.TITU.datos(), s);
        busca("IDPU", cp.IDPU.datos(), s);
        lineas_forma.tipp_opt = busca("TIPP_OPT", cp.TIPP_OPT.datos(), s);
        if (!store::iguales(cp.TIPP_OPT.vista(), "PROP") &&
            !store::iguales_k(cp.TIPP_OPT.vista(), "DOF", 3)) {
            muestra("ATENCION_NoA", {std::string(m::kTipoOptimizacion) + std::string(cp.TIPP_OPT.vista()) +
                                         std::string(m::kNoValido),
                                     std::string(m::kTiposOptimizacionValidos), lineas_forma.tipp_opt});
            store::estado_general.IESTADO = 1;
        }
        lineas_forma.id_mod = busca("ID_MOD", cp.ID_MOD.datos(), s);
        const std::string linea_tipej = busca("TIPEJ", cp.TIPEJ.datos(), s);
        if (!aceptado(cp.TIPEJ.vista(), kTiposEjecucion)) {
            muestra("SEGUIR", {std::string(m::kErrorControl),
                               std::string(m::kTipoEjecucion) + std::string(cp.TIPEJ.vista()) +
                                   std::string(m::kNoValida),
                               std::string(m::kTipoAnalisisValido), std::string(m::kTiposOptimizacion1),
                               std::string(m::kTiposOptimizacion2), linea_tipej});
            store::estado_general.IESTADO = 1;
        }
        const std::string linea_tipest = busca("TIPEST", cp.TIPEST.datos(), s);
        if (!aceptado(cp.TIPEST.vista(), kTiposEstructura)) {
            const auto& t = m::kTiposEstructura;
            muestra("ATENCION_NoA", {std::string(m::kTipoEstructura) + std::string(cp.TIPEST.vista()) +
                                         std::string(m::kNoValido),
                                     std::string(t[0]), std::string(t[1]), std::string(t[2]),
                                     std::string(t[3]), std::string(t[4]), linea_tipest});
            store::estado_general.IESTADO = 1;
        }
        const std::string linea_paef = busca("PAEF", cp.PAEF.datos(), s);
        if (!store::iguales(cp.PAEF.vista(), kProgramaAnalisis)) {
            muestra("ATENCION",
                    {std::string(m::kPrograma) + std::string(cp.PAEF.vista()) + std::string(m::kNoValido),
                     std::string(m::kProgramaValido), linea_paef});
            store::estado_general.IESTADO = 1;
        }
        const std::string linea_sisuni = busca("SISUNI", cp.SISUNI.datos(), s);
        if (aceptado(cp.SISUNI.vista(), kSistemas)) {
            ETIUNI();
        } else {
            muestra("ATENCION_NoA",
                    {std::string(m::kSistema) + std::string(cp.SISUNI.vista()) + std::string(m::kNoValido),
                     std::string(m::kSistemasValidos), linea_sisuni});
            store::estado_general.IESTADO = 1;
        }
    }
    if (input::BORBLQ(s, hallado) != 0) {
        store::ERRIRR("LecParamsCP");
        return;
    }
    store::mayus(cp.TIPEJ.datos());
    const bool analisis =
        store::iguales_k(cp.TIPEJ.vista(), "AMEF", 4) || store::iguales_k(cp.TIPEJ.vista(), "OPT_ISO", 7);
    store::estado_general.MODOTRAB = analisis ? "ANAL" : "DISE";
}

}  // namespace problema
