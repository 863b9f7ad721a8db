// input/rangos.cpp: the valid ranges of the numeric settings of the settings groups (the genetic
// algorithm's and the isoline method's namelist groups, the optimiser's configuration blocks, the data
// of the special design problems) and the words of their text settings: one table per group, one check
// for every value read, and the refusal that names the setting, its value and the line it was written
// on. Called by the readers of those groups; calls the message routines and fileio's line reads.
// Blocks: EstadoGeneral.IESTADO := 1 on a refusal.
#include "input/rangos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <type_traits>
#include <vector>

#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "input/lenguaje_interno.h"
#include "store/store.h"

namespace input {

namespace {

namespace msj = mensaje_rangos;

constexpr double kSinTope = 1e300;  // a bound this far stands for none

// A number as the refusals show it: whole values without decimals, others with 6 significant digits.
std::string numero(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0.0 ? "Infinity" : "-Infinity";
    std::array<char, 32> t{};
    if (std::fabs(x) < 1e15 && x == std::trunc(x))
        std::snprintf(t.data(), t.size(), "%.0f", x);
    else
        std::snprintf(t.data(), t.size(), "%.6g", x);
    return t.data();
}

constexpr std::size_t kAnchoAviso = 79;  // columns of a line of the messages

bool es_letra_nombre(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '&' || c == '$';
}

}  // namespace

std::string linea_numerada(std::int64_t numero_linea, std::string_view texto) {
    std::string r(mensaje_lenguaje::kPrefijoLinea);
    if (numero_linea > 0) r += " " + std::to_string(numero_linea);
    return r + ": " + std::string(store::recorta(texto));
}

// lee_doble_bloque = LEE un DOBLE del BLoque: the double of a value of kind R or D, or of kind E taken as
// a double; arguments, store, blocks and result as VARBLQ_D (the integer look-up only when that one
// delivered nothing).
int lee_doble_bloque(std::string_view clave, double& valor, std::span<const std::int32_t> interruptores,
                     std::int32_t& encontrado) {
    if (const int r = VARBLQ_D(clave, valor, interruptores, encontrado); r != 0 || encontrado == 0) return r;
    std::int32_t entero = 0;
    const int r = VARBLQ_E(clave, entero, interruptores, encontrado);
    if (r == 0 && encontrado == 0) valor = entero;
    return r;
}

namespace {

// The typed look-up of lee_ajuste_bloque, then the value against its range or, when the look-up took
// nothing, the refusal of a setting the block names with a value of another kind (or none).
template <typename T>
int lee_ajuste(std::span<const RangoAjuste> rangos, std::string_view clave, T& valor,
               std::span<const std::int32_t> interruptores, std::int32_t& encontrado) {
    constexpr bool kEntero = std::is_same_v<T, std::int32_t>;
    const RangoAjuste* const rango = rango_de(rangos, clave);
    VERIFICA(rango != nullptr, "todo ajuste numérico tiene su rango");
    T leido = valor;
    int r = 0;
    if constexpr (kEntero)
        r = VARBLQ_E(clave, leido, interruptores, encontrado);
    else
        r = lee_doble_bloque(clave, leido, interruptores, encontrado);
    if (r != 0) return 1;
    if (encontrado == 0) {
        if (comprueba_ajuste(rangos, clave, static_cast<double>(leido), linea_bloque()) != 0) return 2;
        valor = leido;
        return 0;
    }
    bool nombrado = false;
    std::string texto;
    if (TEXBLQ(clave, nombrado, texto) != 0) return 1;
    if (!nombrado) return 0;
    encontrado = 0;
    rechaza_ajuste(std::string(msj::kError) + std::string(clave) + " = '" + texto + "'" +
                       std::string(msj::kValidoEn) + (kEntero ? "entero, " : "") + texto_rango(*rango) + ")",
                   linea_bloque());
    return 2;
}

}  // namespace

// rechaza_ajuste = RECHAZA un AJUSTE: the refusal, cut at blanks into lines of at most 79 columns (the
// later ones indented by 3), and the line of the value (when known), shown together (SEGUIR).
// Blocks:  IESTADO := 1.
void rechaza_ajuste(const std::string& mensaje, std::string_view linea) {
    std::vector<std::string> lineas;
    std::string resto = mensaje;
    while (resto.size() > kAnchoAviso) {
        std::size_t corte = resto.rfind(' ', kAnchoAviso);
        if (corte == std::string::npos || corte <= 3) corte = kAnchoAviso;
        lineas.emplace_back(std::string_view(resto).substr(0, corte));
        resto = "   " + resto.substr(std::min(resto.find_first_not_of(' ', corte), resto.size()));
    }
    lineas.emplace_back(resto);
    if (!linea.empty()) lineas.emplace_back(linea);
    store::avisos_lineas("SEGUIR", lineas, 80);
    store::estado_general.IESTADO = 1;
}

int lee_ajuste_bloque(std::span<const RangoAjuste> rangos, std::string_view clave, std::int32_t& valor,
                      std::span<const std::int32_t> interruptores, std::int32_t& encontrado) {
    return lee_ajuste(rangos, clave, valor, interruptores, encontrado);
}

int lee_ajuste_bloque(std::span<const RangoAjuste> rangos, std::string_view clave, double& valor,
                      std::span<const std::int32_t> interruptores, std::int32_t& encontrado) {
    return lee_ajuste(rangos, clave, valor, interruptores, encontrado);
}

int texto_ajuste_bloque(std::string_view clave, std::string& texto, bool& nombrado) {
    return TEXBLQ(clave, nombrado, texto);
}

std::string linea_bloque() { return linea_numerada(0, lector_lineas.LINLEC.vista()); }

const RangoAjuste* rango_de(std::span<const RangoAjuste> rangos, std::string_view clave) {
    for (const RangoAjuste& r : rangos)
        if (store::iguales(r.clave, clave)) return &r;
    return nullptr;
}

bool en_rango(const RangoAjuste& r, double valor) {
    return std::isfinite(valor) && (r.excluye_minimo ? valor > r.minimo : valor >= r.minimo) &&
           valor <= r.maximo;
}

std::string texto_rango(const RangoAjuste& r) {
    if (r.maximo >= kSinTope) {
        if (r.minimo <= -kSinTope) return std::string(msj::kFinito);
        return (r.excluye_minimo ? "> " : ">= ") + numero(r.minimo);
    }
    return (r.excluye_minimo ? "(" : "[") + numero(r.minimo) + ", " + numero(r.maximo) + "]";
}

// comprueba_ajuste = COMPRUEBA un AJUSTE: a numeric setting against its range in its group's table.
//   rangos [in] the group's table; every numeric setting of the group has its row
//   clave  [in] the setting as its group names it (a row must exist: VERIFICA)
//   valor  [in] the value read (integers as doubles)
//   linea  [in] the line it was read on as the messages show it (linea_numerada); empty when unknown
// Blocks:  IESTADO := 1 on a refusal.
// Returns: 0 valid; 1 after the refusal "** ERROR ** CLAVE = v no válido (válido: [a, b])" and
//          the line (SEGUIR): a value out of its range, NaN or infinite.
int comprueba_ajuste(std::span<const RangoAjuste> rangos, std::string_view clave, double valor,
                     std::string_view linea) {
    const RangoAjuste* const r = rango_de(rangos, clave);
    VERIFICA(r != nullptr, "todo ajuste numérico tiene su rango");
    if (en_rango(*r, valor)) return 0;
    rechaza_ajuste(std::string(msj::kError) + std::string(clave) + " = " + numero(valor) +
                       std::string(msj::kValidoEn) + texto_rango(*r) + ")",
                   linea);
    return 1;
}

// comprueba_orden = COMPRUEBA el ORDEN: the lower and the upper bound of one quantity, each valid already.
// Returns: 0 minimo <= maximo; 1 after "** ERROR ** MIN = a mayor que MAX = b" and the line (SEGUIR),
//          IESTADO := 1.
int comprueba_orden(std::string_view clave_minimo, double minimo, std::string_view clave_maximo,
                    double maximo, std::string_view linea) {
    if (minimo <= maximo) return 0;
    rechaza_ajuste(std::string(msj::kError) + std::string(clave_minimo) + " = " + numero(minimo) +
                       std::string(msj::kMayorQue) + std::string(clave_maximo) + " = " + numero(maximo),
                   linea);
    return 1;
}

// comprueba_palabra = COMPRUEBA una PALABRA: a text setting against the words its group accepts.
//   validas [in] the accepted words, compared with trailing blanks ignored
// Returns: 0 accepted; 1 after "** ERROR ** CLAVE = 'text' no válido (válido: w1, w2, ...)" and
//          the line (SEGUIR), IESTADO := 1.
int comprueba_palabra(std::string_view clave, std::string_view valor,
                      std::span<const std::string_view> validas, std::string_view linea) {
    std::string lista;
    for (const std::string_view v : validas) {
        if (store::iguales(valor, v)) return 0;
        lista += (lista.empty() ? "" : ", ") + std::string(v);
    }
    rechaza_ajuste(std::string(msj::kError) + std::string(clave) + " = '" +
                       std::string(store::recorta(valor)) + "'" + std::string(msj::kValidoEn) + lista + ")",
                   linea);
    return 1;
}

// lineas_grupo = LINEAS de un GRUPO: where a namelist group gives each of its keys.
//   unidad [in] the file, rewound first and left where the scan ended (the group's last line)
//   grupo  [in] the group's name ("&GRUPO" or "$GRUPO" opens it), compared without regard to case
//   claves [in] the group's keys
// Returns: per key, "Línea N: record" of the last record where a name of the group followed by "=" or
//          "(" names it (names compared without regard to case; quoted texts and "!" comments skipped;
//          the group ends at a "/" or "&END"); empty when the group does not give it or is not found.
std::vector<std::string> lineas_grupo(int unidad, std::string_view grupo,
                                      std::span<const fileio::Clave> claves) {
    std::vector<std::string> lineas(claves.size());
    if (unidad <= 0 || !fileio::conectada(unidad) || fileio::rebobina(unidad) != 0) return lineas;
    const auto mayusculas = [](std::string_view s) {
        std::string r(s);
        for (char& c : r)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return r;
    };
    const std::string abre = mayusculas(grupo);
    bool dentro = false;
    std::string registro;
    while (fileio::lee_linea(unidad, registro) == 0) {
        std::size_t i = 0;
        if (!dentro) {
            i = registro.find_first_not_of(" \t");
            if (i == std::string::npos || (registro[i] != '&' && registro[i] != '$')) continue;
            std::size_t fin = i + 1;
            while (fin < registro.size() && es_letra_nombre(registro[fin])) ++fin;
            if (mayusculas(std::string_view(registro).substr(i + 1, fin - i - 1)) != abre) continue;
            dentro = true;
            i = fin;
        }
        while (i < registro.size()) {
            const char c = registro[i];
            if (c == '!') break;
            if (c == '/') return lineas;
            if (c == '\'' || c == '"') {
                const std::size_t cierre = registro.find(c, i + 1);
                i = cierre == std::string::npos ? registro.size() : cierre + 1;
                continue;
            }
            if (!es_letra_nombre(c)) {
                ++i;
                continue;
            }
            const std::size_t inicio = i;
            while (i < registro.size() && es_letra_nombre(registro[i])) ++i;
            const std::string nombre = mayusculas(std::string_view(registro).substr(inicio, i - inicio));
            if (nombre == "&END" || nombre == "$END") return lineas;
            const std::size_t sigue = registro.find_first_not_of(" \t", i);
            if (sigue == std::string::npos || (registro[sigue] != '=' && registro[sigue] != '(')) continue;
            for (std::size_t k = 0; k < claves.size(); ++k)
                if (mayusculas(claves[k].nombre) == nombre)
                    lineas[k] = linea_numerada(fileio::registro_leido(unidad), registro);
        }
    }
    return lineas;
}

// comprueba_grupo = COMPRUEBA un GRUPO: the keys of a namelist group that the group gave, against their
// ranges (integer and real keys, every element) and words (the text keys of `palabras`).
//   claves   [in] the group's keys
//   lineas   [in] one per key: the line the group gave it on (empty: not given, not checked)
//   rangos   [in] the group's ranges: a row for every integer and real key (VERIFICA)
//   palabras [in] the text keys that choose among words, with their words
//   omitidas [in] keys not to check (reported already by the caller)
// Returns: the number of keys refused, each once with its line (IESTADO := 1 when any).
int comprueba_grupo(std::span<const fileio::Clave> claves, std::span<const std::string> lineas,
                    std::span<const RangoAjuste> rangos, std::span<const PalabrasAjuste> palabras,
                    std::span<const std::string_view> omitidas) {
    VERIFICA(claves.size() == lineas.size(), "una línea por clave");
    int rechazadas = 0;
    for (std::size_t k = 0; k < claves.size(); ++k) {
        const std::string_view clave = claves[k].nombre;
        if (lineas[k].empty() || std::find(omitidas.begin(), omitidas.end(), clave) != omitidas.end())
            continue;
        const auto comprueba = [&](const auto& valores) {
            for (const auto v : valores)
                if (comprueba_ajuste(rangos, clave, static_cast<double>(v), lineas[k]) != 0) return 1;
            return 0;
        };
        if (const auto* e = std::get_if<fileio::Enteros>(&claves[k].destino)) rechazadas += comprueba(e->v);
        if (const auto* r = std::get_if<fileio::Reales>(&claves[k].destino)) rechazadas += comprueba(r->v);
        const auto* t = std::get_if<fileio::Textos>(&claves[k].destino);
        const auto w = std::find_if(palabras.begin(), palabras.end(),
                                    [&](const PalabrasAjuste& x) { return x.clave == clave; });
        if (t != nullptr && w != palabras.end())
            rechazadas +=
                comprueba_palabra(clave, std::string_view(t->v.data(), static_cast<std::size_t>(t->longitud)),
                                  w->validas, lineas[k]);
    }
    return rechazadas;
}

}  // namespace input
