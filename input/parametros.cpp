// input/parametros.cpp: the general-parameter table: named values of the model file that later fields
// and expressions use by name. The block reader and the decoder's assignments fill it, DO lines add
// and remove their loop variable; the decoder, the expression interpreter and the listings read it.
// Calls CABPAG and the record layer for the listing.
// Blocks: ParamsLenguaje (all); reads Ficheros.IUSAL.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "input/lenguaje.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace input {

ParamsLenguaje params_lenguaje;

void reinicia_params_lenguaje() {
    params_lenguaje.NPARG = 0;
    params_lenguaje.NOMPARG.v.fill(store::Texto<8>{});
    params_lenguaje.VALPARG.v.fill(0.0);
    params_lenguaje.TIPPARG.v.fill(store::Texto<4>{});
}

namespace {
// The key of a name: its first 8 characters without trailing blanks.
std::string_view clave(std::string_view nombre) { return store::recorta(nombre.substr(0, 8)); }

// The integer part of a value, held within +-9e18 (beyond that it fills any field with "*").
std::int64_t parte_entera(double v) {
    constexpr double kLimite = 9e18;
    if (std::isnan(v)) return 0;
    return static_cast<std::int64_t>(std::clamp(std::trunc(v), -kLimite, kLimite));
}
}  // namespace

// BusParamG = BUSca PARAMetro General: the first entry of a name.
//   nombre  [in]  text of which the first 8 characters count, trailing blanks ignored, case kept
//   hallado [out] 1 found, 0 not
//   indice  [out] the entry 1..NPARG, 0 when not found
//   tipo    [out] its kind; untouched when not found
//   valor   [out] its value; 0 when not found
// Blocks:  reads ParamsLenguaje.
void BusParamG(std::string_view nombre, int& hallado, int& indice, store::Texto<4>& tipo, double& valor) {
    hallado = 0;
    valor = 0.0;
    indice = 0;
    const std::string_view buscado = clave(nombre);
    for (int i = 1; i <= params_lenguaje.NPARG; ++i) {
        if (params_lenguaje.NOMPARG(i).recortado() != buscado) continue;
        hallado = 1;
        indice = i;
        tipo = params_lenguaje.TIPPARG(i);
        valor = params_lenguaje.VALPARG(i);
        return;
    }
}

// BorParamG = BORra PARAMetro General: deletes the first entry of a name.
//   nombre [in] as in BusParamG; a name that is not there changes nothing
// Blocks:  ParamsLenguaje: the last entry goes (NPARG - 1); an earlier one keeps its place and its
//          name gets "*" as first character, so that no look-up finds it.
void BorParamG(std::string_view nombre) {
    int hallado = 0, indice = 0;
    store::Texto<4> tipo;
    double valor = 0.0;
    BusParamG(nombre, hallado, indice, tipo, valor);
    if (hallado == 0) return;
    if (indice == params_lenguaje.NPARG) {
        params_lenguaje.NOMPARG(indice) = "";
        params_lenguaje.VALPARG(indice) = 0.0;
        params_lenguaje.TIPPARG(indice) = "";
        --params_lenguaje.NPARG;
    } else {
        params_lenguaje.NOMPARG(indice).c[0] = '*';
    }
}

// anade_parametro: appends an entry to the table without searching it first.
//   nombre [in] the name, cut to 8 characters; tipo [in] ENTE, REAL or DOBL; valor [in] its value
// Blocks:  ParamsLenguaje.
// Returns: 0 appended (entry NPARG); 1 the table holds kMaxParametros entries already (unchanged).
int anade_parametro(std::string_view nombre, std::string_view tipo, double valor) {
    if (params_lenguaje.NPARG >= kMaxParametros) return 1;
    const int i = ++params_lenguaje.NPARG;
    params_lenguaje.NOMPARG(i) = nombre.substr(0, std::min<std::size_t>(nombre.size(), 8));
    params_lenguaje.TIPPARG(i) = tipo;
    params_lenguaje.VALPARG(i) = valor;
    return 0;
}

// EscParamsG = ESCribe PARAMetroS Generales: lists the table on the listing file.
// Blocks:  reads ParamsLenguaje, Ficheros.IUSAL.
// Notes:   a page header (CABPAG mode 0), the title and its rule, one record per entry
//          " NAME     = value    (KIND)" with the value by kind (ENTE I12 of the integer part, REAL
//          E13.6 of the single value, DOBL D13.6; other kinds are not written), then one blank record.
//          Nothing at all when the table is empty. Write failures are left to the record layer.
void EscParamsG() {
    if (params_lenguaje.NPARG <= 0) return;
    const int unidad = store::ficheros.IUSAL;
    int lineas = 0;
    store::CABPAG(unidad, lineas, 0);
    (void)fileio::escribe_registro(unidad, " PARÁMETROS GENERALES DEL PROBLEMA");
    (void)fileio::escribe_registro(unidad, " " + std::string(33, '='));
    for (int i = 1; i <= params_lenguaje.NPARG; ++i) {
        const store::Texto<4>& tipo = params_lenguaje.TIPPARG(i);
        const double v = params_lenguaje.VALPARG(i);
        std::string valor;
        if (tipo == kEnte)
            valor = fileio::edita_i(parte_entera(v), 12);
        else if (tipo == kReal)
            valor = fileio::edita_e(static_cast<double>(static_cast<float>(v)), 13, 6);
        else if (tipo == kDobl)
            valor = fileio::edita_d(v, 13, 6);
        else
            continue;
        std::string registro = " ";
        registro += params_lenguaje.NOMPARG(i).vista();
        registro += " = ";
        registro += valor;
        registro += "    (";
        registro += tipo.vista();
        registro += ")";
        (void)fileio::escribe_registro(unidad, registro);
    }
    (void)fileio::escribe_registro(unidad, " ");
}

}  // namespace input
