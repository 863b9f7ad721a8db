// store/medidas.cpp: units of measure: the label of a magnitude in a unit system (UNISIS) and the
// factors between units (FACUNI), from a unit to a system (FACSIS) and over an array (CAMUNI).
// Called by the catalogue readers, the profile dialogs and fits, the model view and the design model.
// The factor tables are built here at compile time from the labels of servicios.h and the unit sizes.
// Failures write to the errors file (IUERR of Ficheros) and call ERRIRR, or show messages (UNISIS).
// Blocks: reads Ficheros (IUERR); writes TextoMensajes (lines 1-3) for an undefined factor.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/fileio/fileio.h"
#include "store/bloques.h"
#include "store/mensajes.h"
#include "store/servicios.h"

namespace store {

namespace {

constexpr std::string_view kModoSeguir = "SEGUIR";
constexpr std::string_view kModoAtencionNoA = "ATENCION_NoA";
constexpr int kColumnasConversion = 60;  // columns of the undefined-factor message
constexpr int kLineasConversion = 3;

// --- The factor tables ---

// The size of a unit in N and m: 10^diez x 9.8^kp x 2.54^pulgada x 4.4482216152605^libra.
struct Tamano {
    int diez = 0, kp = 0, pulgada = 0, libra = 0;
};
consteval Tamano producto(Tamano a, Tamano b, int p) {
    return {a.diez + p * b.diez, a.kp + p * b.kp, a.pulgada + p * b.pulgada, a.libra + p * b.libra};
}

constexpr double kKilopondio = 9.8;         // N
constexpr double kPulgadaCm = 2.54;         // cm (1 in = 2.54 x 10^-2 m)
constexpr double kLibra = 4.4482216152605;  // N: 0.45359237 kg x 9.80665 m/s2
constexpr int kCifrasInexactas = 6;         // significant figures of an inexact factor

struct UnidadBase {
    std::string_view nombre;
    Tamano tamano;
};
constexpr std::array<UnidadBase, 5> kFuerzas = {
    {{"N", {}}, {"kp", {0, 1}}, {"t", {3, 1}}, {"kN", {3}}, {"lb", {0, 0, 0, 1}}}};
constexpr std::array<UnidadBase, 4> kLongitudes = {
    {{"m", {}}, {"cm", {-2}}, {"mm", {-3}}, {"in", {-2, 0, 1}}}};

template <std::size_t N>
consteval Tamano base(const std::array<UnidadBase, N>& unidades, std::string_view nombre) {
    for (const UnidadBase& u : unidades)
        if (u.nombre == nombre) return u.tamano;
    throw "unidad base desconocida";  // stops the compile-time build: the label table is malformed
}

// The size of a label: a force ("kN"), a length and its power ("cm4"), or a force over a length and its
// power ("kp/cm2").
consteval Tamano tamano_de(std::string_view etiqueta) {
    const auto potencia_de = [](std::string_view& longitud) {
        if (!longitud.empty() && longitud.back() >= '2' && longitud.back() <= '4') {
            const int p = longitud.back() - '0';
            longitud.remove_suffix(1);
            return p;
        }
        return 1;
    };
    if (const std::size_t barra = etiqueta.find('/'); barra != std::string_view::npos) {
        std::string_view longitud = etiqueta.substr(barra + 1);
        const int p = potencia_de(longitud);
        return producto(base(kFuerzas, etiqueta.substr(0, barra)), base(kLongitudes, longitud), -p);
    }
    for (const UnidadBase& f : kFuerzas)
        if (f.nombre == etiqueta) return f.tamano;
    std::string_view longitud = etiqueta;
    const int p = potencia_de(longitud);
    return producto(Tamano{}, base(kLongitudes, longitud), p);
}

consteval double potencia(double x, int n) {
    double r = 1.0;
    for (int i = 0; i < (n < 0 ? -n : n); ++i) r *= x;
    return n < 0 ? 1.0 / r : r;
}

// m x 10^e as the double nearest to that decimal (10^|e| is exact up to 10^22).
consteval double decimal(long long m, int e) {
    return e >= 0 ? static_cast<double>(m) * potencia(10.0, e) : static_cast<double>(m) / potencia(10.0, -e);
}

// x > 0 rounded half up to n significant figures.
consteval double redondea(double x, int n) {
    int s = 0;  // x 10^s has n digits before the point
    while (x * potencia(10.0, s) >= potencia(10.0, n)) --s;
    while (x * potencia(10.0, s) < potencia(10.0, n - 1)) ++s;
    return decimal(static_cast<long long>(x * potencia(10.0, s) + 0.5), -s);
}

// The held factor of a ratio of sizes.
consteval double factor_de(Tamano r) {
    if (r.pulgada != 0 || r.libra != 0)
        return redondea(potencia(10.0, r.diez) * potencia(kKilopondio, r.kp) *
                            potencia(kPulgadaCm, r.pulgada) * potencia(kLibra, r.libra),
                        kCifrasInexactas);
    switch (r.kp) {
        case -1:
            return decimal(1, r.diez) / kKilopondio;  // the exact reciprocal of the 9.8 factors
        case 0:
            return decimal(1, r.diez);
        case 1:
            return decimal(98, r.diez - 1);
        default:
            throw "factor con 9.8 elevado a mas de 1";
    }
}

using TablaFactores = std::array<std::array<double, kNumGrupos>, kNumGrupos>;  // [input group][output]

consteval std::array<TablaFactores, kNumMagnitudes> construye_factores() {
    std::array<TablaFactores, kNumMagnitudes> t{};
    for (int m = 0; m < kNumMagnitudes; ++m) {
        const auto& etiquetas = kEtiquetasUnidades[static_cast<std::size_t>(m)];
        for (std::size_t i = 0; i < kNumGrupos; ++i) {
            for (std::size_t j = 0; j < kNumGrupos; ++j) {
                if (etiquetas[i].empty() || etiquetas[j].empty()) continue;
                const Tamano a = tamano_de(etiquetas[i]);
                t[static_cast<std::size_t>(m)][i][j] = factor_de(producto(a, tamano_de(etiquetas[j]), -1));
            }
        }
    }
    return t;
}

constexpr std::array<TablaFactores, kNumMagnitudes> kFactores = construye_factores();

// --- Look-ups ---

// Upper-case letter of a character of a label (labels compare without regard to case).
constexpr char plegada(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether two texts hold the same unit label: the first 8 characters, blank padded, any case.
bool misma_unidad(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < kLongitudUnidad; ++i)
        if (plegada(caracter(a, i)) != plegada(caracter(b, i))) return false;
    return true;
}

struct Grupo {
    int magnitud;  // 0-based
    int grupo;     // 0-based
};

// The magnitude and group of a label: magnitude by magnitude, groups 1 to 8, the last match wins.
std::optional<Grupo> busca_unidad(std::string_view unidad) {
    if (recorta(unidad).empty()) return std::nullopt;
    std::optional<Grupo> encontrado;
    for (int m = 0; m < kNumMagnitudes; ++m)
        for (int g = 0; g < kNumGrupos; ++g) {
            const std::string_view etiqueta =
                kEtiquetasUnidades[static_cast<std::size_t>(m)][static_cast<std::size_t>(g)];
            if (!etiqueta.empty() && misma_unidad(etiqueta, unidad)) encontrado = Grupo{m, g};
        }
    return encontrado;
}

// The 0-based index of a name in a table, the text blank padded to n characters; -1 when absent.
template <std::size_t N>
int busca_nombre(const std::array<std::string_view, N>& nombres, std::string_view texto, std::size_t n) {
    for (std::size_t i = 0; i < N; ++i)
        if (iguales_k(nombres[i], texto, n)) return static_cast<int>(i);
    return -1;
}

// Two list-directed records of the errors file, then ERRIRR for the routine; returns 1.
int falla(std::string_view rutina, std::string_view cabecera,
          std::initializer_list<fileio::Elemento> segundo) {
    if (ficheros.IUERR > 0) {
        static_cast<void>(fileio::escribe_libre(ficheros.IUERR, {cabecera}));
        static_cast<void>(fileio::escribe_libre(ficheros.IUERR, segundo));
    }
    ERRIRR(rutina);
    return 1;
}

// UNISIS's report: the message with SEGUIR, then "En UNISIS" with ATENCION_NoA; returns 1.
int falla_unisis(const std::string& mensaje) {
    AVISOS(kModoSeguir, mensaje);
    AVISOS(kModoAtencionNoA, mensaje_um::kEnUnisis);
    return 1;
}

// FACUNI's length check of one unit text (FACUNI's records).
int comprueba_longitud_facuni(std::string_view unidad, std::string_view inicio) {
    if (unidad.size() <= kLongitudUnidad) return 0;
    return falla("FACUNI", mensaje_um::kError, {inicio, unidad, ")"});
}

// FACSIS's and CAMUNI's length check of a unit text.
int comprueba_longitud_unidad(std::string_view rutina, std::string_view unidad) {
    if (unidad.size() <= kLongitudUnidad) return 0;
    return falla(rutina, mensaje_um::kErrorCorto, {mensaje_um::kUnidadLarga, unidad, mensaje_um::kMal});
}

}  // namespace

// UNISIS = UNIdad en un SIStema: the label of a magnitude in a unit system.
//   sistema  [in]  system name, at most 4 characters as passed (SI, mkp, cmkp, mt, mkN, cmkN, mmkN, US-B)
//   magnitud [in]  magnitude name, at most 8 characters as passed (LONGITUD ... PESO_ESP)
//   unidad   [out] the label cut or blank padded to its length; unchanged on failure
// Returns: 0 found; 1 a text too long, or an unknown system or magnitude (first failure only): a SEGUIR
//          message naming it, then "En UNISIS" with ATENCION_NoA.
int UNISIS(std::string_view sistema, std::string_view magnitud, std::span<char> unidad) {
    if (sistema.size() > kLongitudSistema)
        return falla_unisis(std::string(mensaje_um::kSistemaLargo) + std::string(sistema) +
                            std::string(mensaje_um::kMal));
    if (magnitud.size() > kLongitudMagnitud)
        return falla_unisis(std::string(mensaje_um::kMagnitudLarga) + std::string(magnitud) +
                            std::string(mensaje_um::kMal));
    const int s = busca_nombre(kSistemasUnidades, sistema, kLongitudSistema);
    if (s < 0)
        return falla_unisis(std::string(mensaje_um::kSistema) + rellena(sistema, kLongitudSistema) +
                            std::string(mensaje_um::kNoDefinido));
    const int m = busca_nombre(kMagnitudes, magnitud, kLongitudMagnitud);
    if (m < 0)
        return falla_unisis(std::string(mensaje_um::kMagnitud) + rellena(magnitud, kLongitudMagnitud) +
                            std::string(mensaje_um::kNoDefinida));
    const std::int32_t grupo = kGrupoSistema[static_cast<std::size_t>(s)][static_cast<std::size_t>(m)];
    asigna(unidad, kEtiquetasUnidades[static_cast<std::size_t>(m)][static_cast<std::size_t>(grupo - 1)]);
    return 0;
}

// FACUNI = FACtor entre UNIdades: factor = the value of 1 input unit in the output unit.
//   entrada [in]  input unit label, at most 8 characters as passed, any case
//   salida  [in]  output unit label, likewise
//   factor  [out] the factor; unchanged on failure, except 0 when the table holds no factor
// Blocks:  writes lines 1-3 of TextoMensajes when the table holds no factor.
// Returns: 0 done (texts equal in any case give 1 without a look-up, two blank texts too); 1 a text
//          too long, a blank unit, an unknown label, labels of two magnitudes, or no factor: two
//          records of the errors file (the last case a SEGUIR message instead) and ERRIRR "FACUNI".
int FACUNI(std::string_view entrada, std::string_view salida, double& factor) {
    if (comprueba_longitud_facuni(entrada, mensaje_um::kEntradaLarga) != 0) return 1;
    if (comprueba_longitud_facuni(salida, mensaje_um::kSalidaLarga) != 0) return 1;
    if (misma_unidad(entrada, salida)) {
        factor = 1.0;
        return 0;
    }
    if (recorta(entrada).empty()) return falla("FACUNI", mensaje_um::kError, {mensaje_um::kFaltaEntrada});
    if (recorta(salida).empty()) return falla("FACUNI", mensaje_um::kError, {mensaje_um::kFaltaSalida});
    const std::string en = rellena(entrada, kLongitudUnidad);
    const std::string sa = rellena(salida, kLongitudUnidad);
    const std::optional<Grupo> e = busca_unidad(entrada);
    if (!e)
        return falla("FACUNI", mensaje_um::kError,
                     {mensaje_um::kEntradaNoDefinida, en, mensaje_um::kAsteriscoNoDefinida});
    const std::optional<Grupo> s = busca_unidad(salida);
    if (!s)
        return falla("FACUNI", mensaje_um::kError,
                     {mensaje_um::kSalidaNoDefinida, sa, mensaje_um::kAsteriscoNoDefinida});
    if (e->magnitud != s->magnitud)
        return falla("FACUNI", mensaje_um::kError,
                     {mensaje_um::kEntradaNoDefinida, en, mensaje_um::kNoHomogenea, sa, "*"});

    const double f = kFactores[static_cast<std::size_t>(e->magnitud)][static_cast<std::size_t>(e->grupo)]
                              [static_cast<std::size_t>(s->grupo)];
    if (f == 0.0) {
        auto& l = texto_mensajes.lineas;
        l[1] = mensaje_um::kConversion;
        l[2] = mensaje_um::kFactorNoDefinido;
        l[3] = std::string(mensaje_um::kParaConvertir) + en + " a " + sa;
        AVISOSL(kModoSeguir, texto_mensajes.TEXMEN(), kColumnasConversion, kLineasConversion);
        factor = 0.0;
        ERRIRR("FACUNI");
        return 1;
    }
    factor = f;
    return 0;
}

// FACSIS = FACtor al SIStema: factor = the value of 1 unit in the system's unit of its magnitude.
//   unidad  [in]  unit label, at most 8 characters as passed, any case
//   sistema [in]  system name, at most 4 characters as passed
//   factor  [out] the factor; unchanged on failure (see FACUNI for its no-factor case)
// Returns: 0 done (1 when the unit is the system's own); 1 a text too long, an unknown unit or system
//          (two records of the errors file and ERRIRR "FACSIS"), or FACUNI failed (its own reports).
int FACSIS(std::string_view unidad, std::string_view sistema, double& factor) {
    if (comprueba_longitud_unidad("FACSIS", unidad) != 0) return 1;
    if (sistema.size() > kLongitudSistema)
        return falla("FACSIS", mensaje_um::kErrorCorto,
                     {mensaje_um::kSistemaLargoFacsis, sistema, mensaje_um::kMal});
    const std::optional<Grupo> u = busca_unidad(unidad);
    if (!u)
        return falla("FACSIS", mensaje_um::kError,
                     {mensaje_um::kEntradaNoDefinida, rellena(unidad, kLongitudUnidad),
                      mensaje_um::kAsteriscoNoDefinida});
    const int s = busca_nombre(kSistemasUnidades, sistema, kLongitudSistema);
    if (s < 0)
        return falla(
            "FACSIS", mensaje_um::kErrorCorto,
            {mensaje_um::kSistemaFacsis, rellena(sistema, kLongitudSistema), mensaje_um::kNoDefinido});
    const std::size_t g = static_cast<std::size_t>(
        kGrupoSistema[static_cast<std::size_t>(s)][static_cast<std::size_t>(u->magnitud)] - 1);
    const std::string_view objetivo = kEtiquetasUnidades[static_cast<std::size_t>(u->magnitud)][g];
    if (misma_unidad(unidad, objetivo)) {
        factor = 1.0;
        return 0;
    }
    return FACUNI(unidad, objetivo, factor);
}

// CAMUNI = CAMbia de UNIdades: multiplies every value by the factor from one unit to another.
//   valores  [in,out] filas x columnas doubles stored by columns; converted, or unchanged on failure
//   filas, columnas [in] >= 0; valores holds at least filas x columnas values
//   entrada, salida [in] unit labels, at most 8 characters as passed, any case
// Returns: 0 done; 1 a unit text too long (two records of the errors file and ERRIRR "CAMUNI"), or
//          FACUNI failed (its own reports).
int CAMUNI(std::span<double> valores, int filas, int columnas, std::string_view entrada,
           std::string_view salida) {
    VERIFICA(filas >= 0 && columnas >= 0 &&
                 static_cast<std::int64_t>(filas) * columnas <= static_cast<std::int64_t>(valores.size()),
             "CAMUNI: filas x columnas valores");
    if (comprueba_longitud_unidad("CAMUNI", entrada) != 0) return 1;
    if (comprueba_longitud_unidad("CAMUNI", salida) != 0) return 1;
    double factor = 0.0;
    if (FACUNI(entrada, salida, factor) != 0) return 1;
    for (double& v : valores.first(static_cast<std::size_t>(filas) * static_cast<std::size_t>(columnas)))
        v *= factor;
    return 0;
}

}  // namespace store
