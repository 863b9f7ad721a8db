// input/param_bloque.cpp: the general-parameter block "*PARAMETROS_GENERALES" of the model data file
// and the definition of variables by assignments. The model load calls LecParamsG("INIP") after the
// problem-control block; the decoder calls LecParamsG("VARS") for a line name = value whose name is
// not a parameter yet. Calls LOCTEX, LEELIN, MLISTA, the parameter table and the message routines.
// Blocks: ParamsLenguaje (emptied by INIP, entries appended); LectorLineas (reads the current line;
// writes ASIGACT); reads Ficheros.NFENT, ControlEjecucion.VA; writes Ficheros.IUENT (the unit LOCTEX
// gives) and EstadoGeneral.IESTADO.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "platform/fileio/fileio.h"
#include "store/lineas_mensaje.h"
#include "store/store.h"

namespace input {

namespace {

// What became of one line of the block.
enum class Resultado {
    hecha,              // a parameter or a named list defined
    ignorada,           // first field not a plain word: reported, not an error
    erronea,            // a line of another form: reported, the block fails at its end
    definicion_fallida  // name too long, reserved or table full: reported, the reading ends at once
};

// The first 70 characters of the current line, for the messages.
std::string linea_70() { return std::string(store::recorta(lector_lineas.LINLEC.vista().substr(0, 70))); }

bool es_numerico(const store::Texto<4>& tipo) { return tipo == kEnte || tipo == kReal || tipo == kDobl; }

bool es_reservado(std::string_view nombre) {
    for (const std::string_view r : NombresReservados)
        if (nombre == r) return true;
    return false;
}

// The ending message of a failed block or definition.
void termina_con_error() {
    store::AVISOS("SEGUIR", mensaje_parametros::kFinParametros);
    store::estado_general.IESTADO = 1;
}

// Defines a parameter from the current line name = value (field 3 numeric).
Resultado define_parametro(std::string_view desc) {
    const LectorLineas& ll = lector_lineas;
    std::string_view nombre = ll.TXT12CAM(1).recortado();
    if (nombre.ends_with('=')) nombre.remove_suffix(1);
    const std::string texto_desc(desc);
    if (nombre.size() > 8) {
        store::avisos_lineas("SEGUIR",
                             {"Excedido el máximo de caracteres de " + texto_desc,
                              "Número máximo de caracteres permitido" + fileio::edita_i(8, 6),
                              "   Línea: " + std::string(ll.LINLEC.recortado())},
                             60);
        return Resultado::definicion_fallida;
    }
    if (es_reservado(nombre)) {
        std::vector<std::string> lineas = {
            " Nombre de " + texto_desc + ":" + std::string(nombre) + " reservado", " Nombres reservados: "};
        for (std::size_t i = 0; i < NombresReservados.size(); i += 8) {
            std::string texto = "   ";
            for (std::size_t j = i; j < std::min(i + 8, NombresReservados.size()); ++j)
                texto += store::rellena(NombresReservados[j], 8) + " ";
            lineas.push_back(texto);
        }
        lineas.push_back(linea_leida());
        store::avisos_lineas("SEGUIR", lineas, 80);
        return Resultado::definicion_fallida;
    }
    if (params_lenguaje.NPARG >= kMaxParametros) {
        store::avisos_lineas("SEGUIR",
                             {"Excedido el número máximo de " + texto_desc,
                              "Número máximo permitido: " + fileio::edita_i(kMaxParametros, 4)},
                             60);
        return Resultado::definicion_fallida;
    }
    const store::Texto<4>& tipo = ll.TIPCAM(3);
    const double valor = tipo == kEnte   ? static_cast<double>(ll.IVALCAM(3))
                         : tipo == kReal ? static_cast<double>(ll.RVALCAM(3))
                                         : ll.DVALCAM(3);
    VERIFICA(anade_parametro(nombre, tipo.vista(), valor) == 0, "the parameter table has room");
    return Resultado::hecha;
}

// One line of the block, or the line of a VARS run.
Resultado trata_linea(std::string_view desc) {
    const LectorLineas& ll = lector_lineas;
    const bool forma_lista = ll.TXT80CAM(2) == "=" && (ll.TIPCAM(3) == kLisa || ll.TIPCAM(3) == kList);
    // A saved list (a LIST word that does not begin with LIST) may be redefined by name = {items}.
    const bool lista_guardada = ll.TIPCAM(1) == kList && !store::iguales_k(ll.CABCAM(1).vista(), kList, 4);
    if (ll.TIPCAM(1) != kAlfa && !(lista_guardada && forma_lista)) {
        store::avisos_lineas(
            "SEGUIR",
            {"Error LecParamsG, en la lectura de " + std::string(desc), "   Línea: " + linea_70(),
             "El nombre tiene que ser alfanumérico *" + std::string(ll.CABCAM(1).vista()) + "*"},
            60);
        return Resultado::ignorada;
    }
    if (ll.NCAMPOS == 3 && ll.TXT80CAM(2).c[0] == '=' && es_numerico(ll.TIPCAM(3)))
        return define_parametro(desc);
    if (forma_lista) {
        int error = 0;
        MLISTA("SI", error);
        return Resultado::hecha;
    }
    store::avisos_lineas("SEGUIR",
                         {" Error en " + std::string(desc) + ": " + std::string(ll.TXT80CAM(1).recortado()),
                          "   Línea: " + linea_70()},
                         50);
    return Resultado::erronea;
}

enum class Busqueda { encontrada, ausente, fallida };

// Positions the model file after the block's header, written with "_" or with a blank.
Busqueda localiza_bloque() {
    const std::array<std::int32_t, 1> interruptores = {store::control_ejecucion.VA};
    for (const std::string_view cabecera : {"*PARAMETROS_GENERALES", "*PARAMETROS GENERALES"}) {
        std::int32_t encontrado = 1;
        if (LOCTEX(store::ficheros.NFENT.recortado(), cabecera, "//", "//", "TEXTO", store::ficheros.IUENT,
                   interruptores, encontrado) != 0)
            return Busqueda::fallida;
        if (encontrado == 0) return Busqueda::encontrada;
    }
    return Busqueda::ausente;
}

}  // namespace

// LecParamsG = LEe PARAMetroS Generales: reads the general-parameter block, or defines one variable.
//   modo [in] "INIP": empties the table, finds "*PARAMETROS_GENERALES" (or "*PARAMETROS GENERALES") in
//             the model data file and reads the block up to the next line whose first field begins
//             with "*" (it stays the current line); a file without the block leaves the table empty,
//             with no message. "VARS": treats the current line once. Any other word: reads lines
//             from the current position like "INIP", without emptying or searching.
// Blocks:  ParamsLenguaje: entries appended (name = number: the number's kind and value); LectorLineas:
//          ASIGACT := 0 while the block is read (the reader turns assignments on around its own
//          decodes, so the lines name = value of the block are applied by the decoder and reach this
//          routine through "VARS") and 1 on every return; IESTADO := 1 on failure.
// Notes:   the messages are listed in lenguaje.h (mensaje_parametros), desc "Parámetro General" in
//          mode INIP and "Variable" otherwise. A line name = {items} or name = list name defines a
//          named list (MLISTA "SI"); a saved list's name may stand first there. A line of another form
//          is reported and the block fails at its end; a name over 8 characters, a reserved name or a
//          full table end the reading at once (entries defined before stay); the end of the file
//          inside the block, or a failed search, is a failure too.
void LecParamsG(std::string_view modo) {
    LectorLineas& ll = lector_lineas;
    const bool inip = store::iguales(modo, "INIP");
    const std::string_view desc = inip ? "Parámetro General" : "Variable";
    if (store::iguales(modo, "VARS")) {
        const Resultado r = trata_linea(desc);
        ll.ASIGACT = 1;
        if (r == Resultado::erronea || r == Resultado::definicion_fallida) termina_con_error();
        return;
    }
    if (inip) {
        reinicia_params_lenguaje();
        const Busqueda b = localiza_bloque();
        if (b != Busqueda::encontrada) {
            ll.ASIGACT = 1;
            if (b == Busqueda::fallida) termina_con_error();
            return;
        }
    }
    ll.ASIGACT = 0;
    bool fallido = false;
    for (;;) {
        if (LEELIN() != 0) {
            fallido = true;
            break;
        }
        if (ll.TXT80CAM(1).c[0] == '*') break;
        const Resultado r = trata_linea(desc);
        if (r == Resultado::definicion_fallida) {
            fallido = true;
            break;
        }
        if (r == Resultado::erronea) fallido = true;
    }
    ll.ASIGACT = 1;
    if (fallido) termina_con_error();
}

}  // namespace input
