// model/consultas.cpp: the model-size and element-group query inf_pc_a and the element query Inf_elems
// with its evaluator. Called by the analysis engine, the data conversion, the listings, the view, the
// design model, the optimisation and the node classification of this folder; they call the store
// (prefixes, EXISTE, TAMANO, views), the errors file and the message routines.
// Store: reads IGRU, EPRE, IE01 ("Korv90  "); INFE, LIBE, CKVP, LONG, PROM, PROE, MATS (shared); NPD,
// INPD, TIPP, SIGM, I_CARD, NTOR, DTOR, EPER, BPER ("Pontrek "); writes INFE and IE01 ("KMES", "EMAT").
// Blocks: reads the sizes and kind flags of EstadoModelo; writes IESTADO and TablasConsultas (where
// each array was found, taken again after any change of the store's directory).
#include "model/consultas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "input/archivos_texto.h"
#include "model/estado.h"
#include "model/nudos.h"
#include "model/nudos_interno.h"
#include "model/secciones.h"
#include "store/estado_vigilado.h"
#include "store/store.h"

namespace model {

TablasConsultas tablas_consultas;

namespace {

namespace msj = mensaje_consultas;

enum class Prefijo { motor, programa };

[[nodiscard]] bool pon(Prefijo p) {
    return p == Prefijo::motor ? store::PONPREF(kPrefijoMotor1, kPrefijoMotor2) == 0
                               : store::PONPREF(kPrefijoPrograma1, kPrefijoPrograma2) == 0;
}

using store::numero_palabra;
// The number of a word written in the code.
consteval std::uint32_t W(std::string_view s) { return numero_palabra(s); }

// A store array seen as a table of rows x columns (first index fastest); empty when it does not exist.
template <typename T>
struct Tabla {
    std::span<T> v;
    int filas = 0;
    int columnas = 0;
    bool hay = false;
    [[nodiscard]] T& operator()(int i, int k) const {
        return v[static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(filas) +
                 static_cast<std::size_t>(i - 1)];
    }
    [[nodiscard]] bool fila(int i) const { return hay && i >= 1 && i <= filas; }
};

// Where each array of the queries is found: its name and owner prefix (shared arrays are found under
// any prefix).
struct LugarTabla {
    std::string_view nombre;
    Prefijo prefijo;
};
constexpr std::array<LugarTabla, kTablasConsultas> kLugares = {{
    {kInfe, Prefijo::programa}, {kIgru, Prefijo::motor},    {kEpre, Prefijo::motor},
    {kIe01, Prefijo::motor},    {kMats, Prefijo::motor},    {kLibe, Prefijo::programa},
    {kCkvp, Prefijo::programa}, {kLong, Prefijo::programa}, {kProe, Prefijo::programa},
    {kProm, Prefijo::programa}, {kNpd, Prefijo::programa},  {kInpd, Prefijo::programa},
    {kTipp, Prefijo::programa}, {kSigm, Prefijo::programa}, {kICard, Prefijo::programa},
    {kNtor, Prefijo::programa}, {kDtor, Prefijo::programa}, {kEper, Prefijo::programa},
    {kBper, Prefijo::programa},
}};

// Finds the array of a slot again, by a look-up under its prefix; the caller's prefix is current again
// on return. The slot is left empty when the array is missing or the prefix cannot be set.
template <typename T>
[[gnu::noinline]] void renueva_hueco(TablasConsultas::Hueco& h, TablaConsulta cual, std::uint64_t cambios) {
    const LugarTabla& lugar = kLugares[static_cast<std::size_t>(cual)];
    h = TablasConsultas::Hueco{};
    int planos = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    const store::PrefijoPrestado guarda;
    if (guarda.estado() == 0 && pon(lugar.prefijo) && store::EXISTE_B(lugar.nombre) &&
        store::TAMANO(lugar.nombre, h.filas, h.columnas, planos, tipo, palabras) == 0) {
        h.bytes = std::as_writable_bytes(store::vista<T>(lugar.nombre));
        h.hay = true;
    } else {
        h.filas = h.columnas = 0;
    }
    h.cambios = cambios;
    h.leida = true;
}

// The array of a slot: taken from the slot while the store's directory is unchanged since it was found
// (no array created, deleted or moved), else found again. Each slot is always read with the same
// element type, which the look-up checks.
template <typename T>
[[nodiscard]] Tabla<T> tabla(TablaConsulta cual) {
    TablasConsultas::Hueco& h = tablas_consultas.huecos[static_cast<std::size_t>(cual)];
    const std::uint64_t cambios = store::cambios_directorio();
    if (!h.leida || h.cambios != cambios) [[unlikely]]
        renueva_hueco<T>(h, cual, cambios);
    return {{reinterpret_cast<T*>(h.bytes.data()), h.bytes.size() / sizeof(T)}, h.filas, h.columnas, h.hay};
}

// The errors-file records of a refused group order: header, the entry line, the reason.
int falla_grupo(std::string_view cabecera, std::string_view entrada, std::int32_t elemento,
                std::string_view orden, const std::string& motivo) {
    input::registra_err({cabecera});
    input::registra_err({entrada, elemento, msj::kOperacion, orden, std::string_view(" *")});
    input::registra_err({std::string_view(motivo)});
    return 1;
}

std::string con_numero(std::string_view texto, std::int64_t n, std::string_view cola = {}) {
    return std::string(texto) + std::to_string(n) + std::string(cola);
}

// The place values of the release digits 1 to 6 of an end code.
constexpr std::array<std::int32_t, 6> kPlazas = {100000, 10000, 1000, 100, 10, 1};

// Columns of PROE answered by the section value orders, and of PROM by the material value orders.
constexpr std::array<std::pair<std::uint32_t, int>, 23> kColumnasSeccion = {{
    {W("A   "), 1},  {W("Ay  "), 2},  {W("Az  "), 3},  {W("Ix  "), 4},  {W("J   "), 4},  {W("Iy  "), 5},
    {W("Iz  "), 6},  {W("Iyz "), 7},  {W("Wx  "), 8},  {W("Wy  "), 9},  {W("Wz  "), 10}, {W("Im  "), 11},
    {W("In  "), 12}, {W("b   "), 13}, {W("h   "), 14}, {W("De  "), 15}, {W("et  "), 16}, {W("h1  "), 17},
    {W("e1  "), 18}, {W("e   "), 19}, {W("e2  "), 20}, {W("ez  "), 21}, {W("Beta"), 22},
}};
constexpr std::array<std::pair<std::uint32_t, int>, 4> kColumnasGiro = {
    {{W("ry  "), 5}, {W("rz  "), 6}, {W("rm  "), 11}, {W("rn  "), 12}}};
constexpr std::array<std::pair<std::uint32_t, int>, 7> kColumnasMaterial = {{{W("E   "), 1},
                                                                             {W("G   "), 2},
                                                                             {W("Nu  "), 3},
                                                                             {W("Rho "), 4},
                                                                             {W("Alfa"), 5},
                                                                             {W("SigE"), 6},
                                                                             {W("SigU"), 6}}};

[[nodiscard]] int columna_de(std::span<const std::pair<std::uint32_t, int>> tabla_columnas,
                             std::uint32_t orden) {
    for (const auto& [palabra, c] : tabla_columnas)
        if (orden == palabra) return c;
    return 0;
}

// What the evaluator knows of the element asked for.
struct Elemento {
    std::int32_t e = 0;
    store::Texto<4> orden;
    std::uint32_t w = 0;  // the order as one number (numero_palabra)
    std::int32_t clase = 0;
    store::Texto<4> palabra;
    Tabla<std::int32_t> infe;
    int nne = 0;
    std::int32_t km = 0, kpg = 0;
    // the design property and NPD, INPD: found only for the orders that read them (else 0 and empty)
    std::int32_t kpd = 0;
    std::int32_t npd = 0;  // design properties (0 without NPD)
    Tabla<std::int32_t> inpd;
};

// The evaluator's failure: the lines of the cause (mode SEGUIR), then the general lines; IESTADO 1.
void falla_orden(const Elemento& x, std::initializer_list<std::string_view> causa) {
    if (causa.size() > 0) nudos_interno::avisa(causa);
    const std::string segunda = std::string(msj::kOrden) + std::string(x.orden.vista()) +
                                std::string(msj::kKent) + std::to_string(x.e);
    nudos_interno::avisa({msj::kEnEinfElems, segunda});
    store::estado_general.IESTADO = 1;
}
void falla_rango(const Elemento& x, std::int64_t numero) {
    falla_orden(x, {con_numero(msj::kFueraDeRango, numero)});
}
void falla_falta(const Elemento& x, std::string_view nombre) {
    falla_orden(x, {std::string(msj::kNoExiste) + std::string(nombre)});
}

// The answer of one order: the element and the caller's answer arrays, the checks every answer makes,
// and one routine per order (or group of orders of the same form) of eInf_elems.
struct RespuestaElemento {
    const Elemento& x;
    const std::span<std::int32_t> entero;
    const std::span<double> real;
    const std::span<store::Texto<4>> texto;
    const std::uint32_t w = x.w;
    const int e = x.e;
    const Tabla<std::int32_t>& infe = x.infe;
    const bool vect = !texto.empty() && numero_palabra(texto[0].vista()) == W("VECT");

    // An answer array of at least n places, or the order's failure.
    template <typename S>
    bool cabe(S s, std::size_t n) const {
        if (s.size() >= n) return true;
        falla_rango(x, static_cast<std::int64_t>(n));
        return false;
    }
    // The element's row of INFE, or the order's failure.
    bool fila() const {
        if (infe.fila(e)) return true;
        falla_rango(x, e);
        return false;
    }
    // An existing array of a prefix with the number in 1..its rows, or the order's failure.
    template <typename T>
    bool busca(TablaConsulta cual, std::int32_t numero, Tabla<T>& t) const {
        t = tabla<T>(cual);
        if (!t.hay) {
            falla_falta(x, kLugares[static_cast<std::size_t>(cual)].nombre);
            return false;
        }
        if (t.fila(numero)) return true;
        falla_rango(x, numero);
        return false;
    }
    // A text of 8 or 12 characters as the three words of the answer (blanks past its end).
    void tres_palabras(std::string_view s) const {
        for (std::size_t k = 0; k < 3; ++k) texto[k] = s.substr(std::min(4 * k, s.size()), 4);
    }
    // The whole row of a set's or a material's values: the count of columns, then the values.
    void fila_entera(TablaConsulta cual, std::int32_t numero) const {
        Tabla<double> td;
        if (!busca(cual, numero, td) || !cabe(entero, 1) ||
            !cabe(real, static_cast<std::size_t>(td.columnas)))
            return;
        entero[0] = td.columnas;
        for (int c = 1; c <= td.columnas; ++c) real[static_cast<std::size_t>(c - 1)] = td(numero, c);
    }

    // "TIPA": the element's kind code and word; with "VECT" those of every element.
    void tipo_elemento() const {
        if (!vect) {
            if (!cabe(entero, 1) || !cabe(texto, 1)) return;
            entero[0] = x.clase;
            texto[0] = x.palabra;
            return;
        }
        const auto n = static_cast<std::size_t>(infe.filas);
        if (!cabe(entero, n) || !cabe(texto, n)) return;
        double r = 0.0;
        for (std::int32_t i = 1; i <= infe.filas; ++i) {
            const auto k = static_cast<std::size_t>(i - 1);
            if (inf_pc_a(i, "T_EL", entero[k], r, texto[k]) != 0) return falla_orden(x, {});
        }
    }
    // "CKVP": the reference point of the element's local axes.
    void punto_referencia() const {
        Tabla<double> td;
        if (!fila() || !busca(TablaConsulta::ckvp, e, td) || !cabe(real, 3)) return;
        for (int k = 1; k <= 3; ++k) real[static_cast<std::size_t>(k - 1)] = td(e, k);
    }
    // "NUDS": the element's nodes; with "VECT" those of every element, column after column.
    void nudos() const {
        if (vect) {
            if (!cabe(entero, static_cast<std::size_t>(infe.filas) * static_cast<std::size_t>(x.nne))) return;
            for (int k = 1; k <= x.nne; ++k)
                for (int i = 1; i <= infe.filas; ++i)
                    entero[static_cast<std::size_t>((k - 1) * infe.filas + i - 1)] = infe(i, k);
            return;
        }
        if (!fila() || !cabe(entero, static_cast<std::size_t>(x.nne))) return;
        for (int k = 1; k <= x.nne; ++k) entero[static_cast<std::size_t>(k - 1)] = infe(e, k);
    }
    // "LONG", "AREA": the length of a bar, the area of a plane element.
    void longitud() const {
        Tabla<double> td;
        if (fila() && busca(TablaConsulta::longitud, e, td) && cabe(real, 1))
            real[0] = td.v[static_cast<std::size_t>(e - 1)];
    }
    // "LIBE": the release codes of both ends.
    void liberaciones() const {
        Tabla<std::int32_t> te;
        if (!fila() || !busca(TablaConsulta::libe, e, te) || !cabe(entero, 2)) return;
        entero[0] = te(e, 1);
        entero[1] = te(e, 2);
    }
    // "LIBI", "LIBJ": the released degrees of freedom of end I or J as digits packed from the left.
    void digitos_liberacion() const {
        Tabla<std::int32_t> te;
        if (!fila() || !busca(TablaConsulta::libe, e, te) || !cabe(texto, 2)) return;
        std::int32_t codigo = te(e, w == W("LIBI") ? 1 : 2);
        std::string digitos;
        for (std::size_t d = 0; d < kPlazas.size(); ++d)
            if (codigo >= kPlazas[d]) {
                digitos += static_cast<char>('1' + d);
                codigo -= kPlazas[d];
            }
        digitos.resize(8, ' ');
        texto[0] = std::string_view(digitos).substr(0, 4);
        texto[1] = std::string_view(digitos).substr(4, 4);
    }
    // "KGRU": the group that holds the element.
    void grupo() const {
        double r = 0.0;
        store::Texto<4> t;
        if (cabe(entero, 1) && inf_pc_a(e, "KGRU", entero[0], r, t) != 0) falla_orden(x, {});
    }
    // "KPD ", "KDKG": kpd, after the relation warning when it lies outside 1..NPD.
    void propiedad_diseno() const {
        if (!cabe(entero, 1)) return;
        if (x.npd >= 1 && (x.kpd < 1 || x.kpd > x.npd) && !store::aviso_repetido(msj::kRelacionAviso, e)) {
            store::avisos_lineas(
                "IFAVS",
                {msj::kRelacionAviso,
                 con_numero("  kpg= ", x.kpg) + con_numero("   kpd=", x.kpd) + con_numero("   npd=", x.npd)},
                60);
        }
        entero[0] = x.kpd;
    }
    // "KGKD": the geometric property set of design property kpd, which must lie in 1..NPG.
    void propiedad_geometrica() const {
        if (!cabe(entero, 1)) return;
        if (!x.inpd.fila(x.kpd)) return falla_rango(x, x.kpd);
        const std::int32_t kg = x.inpd.v[static_cast<std::size_t>(x.kpd - 1)];
        if (kg < 1 || kg > estado_modelo.NPG)
            return falla_orden(
                x, {msj::kRelacionInversa, con_numero("  kpd= ", x.kpd) + con_numero("   kpg=", kg) +
                                               con_numero("   npg=", estado_modelo.NPG)});
        entero[0] = kg;
    }
    // "INFD": the element's design datum; with "VECT" that of every element.
    void dato_diseno() const {
        if (vect) {
            if (!cabe(entero, static_cast<std::size_t>(infe.filas))) return;
            for (int i = 1; i <= infe.filas; ++i)
                entero[static_cast<std::size_t>(i - 1)] = infe(i, x.nne + 4);
            return;
        }
        if (fila() && cabe(entero, 1)) entero[0] = infe(e, x.nne + 4);
    }
    // "TIPE": the structural type of the element's design datum, 0 beyond I_CARD.
    void tipo_estructural() const {
        if (!fila() || !cabe(entero, 1)) return;
        const Tabla<std::int32_t> te = tabla<std::int32_t>(TablaConsulta::icard);
        const std::int32_t t = infe(e, x.nne + 4);
        entero[0] = te.fila(t) ? te(t, 1) : 0;
    }
    // "TIPP": the type word of design property kpd.
    void tipo_propiedad() const {
        Tabla<store::Texto<4>> tipp;
        if (cabe(texto, 1) && busca(TablaConsulta::tipp, x.kpd, tipp))
            texto[0] = tipp.v[static_cast<std::size_t>(x.kpd - 1)];
    }
    // "GAMA", "PERF": the range name or the profile designation of set kpg.
    void etiqueta_seccion() const {
        Tabla<store::Texto<8>> epre;
        if (!cabe(texto, 3) || !busca(TablaConsulta::epre, x.kpg, epre)) return;
        tres_palabras(epre(x.kpg, w == W("GAMA") ? 1 : 2).vista());
    }
    // "SIGT", "SIGC", "SigP": the allowable stress of set kpg in SIGM, else of material km in PROM.
    void tension_admisible() const {
        if (!cabe(real, 1)) return;
        const int k = w == W("SIGT") ? 1 : w == W("SIGC") ? 2 : 3;
        Tabla<double> td;
        if (Tabla<float> sigm = tabla<float>(TablaConsulta::sigm); sigm.hay) {
            if (busca(TablaConsulta::sigm, x.kpg, sigm)) real[0] = static_cast<double>(sigm(x.kpg, k));
        } else if (busca(TablaConsulta::prom, x.km, td)) {
            real[0] = td(x.km, k == 2 ? 7 : 6);
        }
    }
    // "ESPB": the thickness of a plane element, PROE(kpg, 1).
    void espesor() const {
        Tabla<double> td;
        if (busca(TablaConsulta::proe, x.kpg, td) && cabe(real, 1)) real[0] = td(x.kpg, 1);
    }
    // "TIPM", "CALM": the name or the grade of material km.
    void nombre_material() const {
        Tabla<store::Texto<12>> mats;
        if (!cabe(texto, 3) || !busca(TablaConsulta::mats, x.km, mats)) return;
        tres_palabras(mats(x.km, w == W("TIPM") ? 1 : 2).vista());
    }
    // "NTOR": the element's bolt count, 0 without NTOR.
    void tornillos() const {
        if (!cabe(entero, 1)) return;
        const Tabla<std::int32_t> te = tabla<std::int32_t>(TablaConsulta::ntor);
        if (!te.hay) {
            entero[0] = 0;
        } else if (e < 1 || e > infe.filas || e > static_cast<int>(te.v.size())) {
            falla_orden(x, {con_numero(msj::kNtorElemento, e, msj::kNtorSuperior),
                            con_numero(msj::kNtorComponentes, infe.filas, " *")});
        } else {
            entero[0] = te.v[static_cast<std::size_t>(e - 1)];
        }
    }
    // "DTOR", "BPER", "EPER": the bolt datum of design property kpd, which must lie in 1..NPD.
    void dato_tornillos() const {
        if (!cabe(real, 1)) return;
        const TablaConsulta cual = w == W("DTOR")   ? TablaConsulta::dtor
                                   : w == W("BPER") ? TablaConsulta::bper
                                                    : TablaConsulta::eper;
        const Tabla<double> td = tabla<double>(cual);
        if (!td.hay || !tabla<std::int32_t>(TablaConsulta::ntor).hay)
            return falla_falta(x, kLugares[static_cast<std::size_t>(cual)].nombre);
        if (x.kpd < 1 || x.kpd > x.npd || !td.fila(x.kpd)) {
            input::registra_err({msj::kErrorErr});
            input::registra_err({msj::kRelacionError});
            input::registra_err({std::string_view("  kpg= "), x.kpg, std::string_view("   kpd="), x.kpd,
                                 std::string_view("   npd="), x.npd});
            return falla_orden(x, {});
        }
        real[0] = td.v[static_cast<std::size_t>(x.kpd - 1)];
    }
    // "EMAT": writes the element's material number into INFE and IE01.
    void escribe_material() const {
        if (!fila() || !cabe(entero, 1)) return;
        const Tabla<std::int32_t> te = tabla<std::int32_t>(TablaConsulta::ie01);
        const auto k = static_cast<std::size_t>(x.nne) * static_cast<std::size_t>(infe.filas) +
                       static_cast<std::size_t>(e - 1);
        if (!te.hay) return falla_falta(x, kIe01);
        if (k >= te.v.size()) return falla_rango(x, e);
        infe(e, x.nne + 1) = entero[0];
        te.v[k] = entero[0];
    }
    // Any other order: a section value, a radius of gyration or a material value, else an unknown order.
    void valor_tabla() const {
        Tabla<double> td;
        if (const int c = columna_de(kColumnasSeccion, w); c > 0) {
            if (busca(TablaConsulta::proe, x.kpg, td) && cabe(real, 1)) real[0] = td(x.kpg, c);
        } else if (const int cg = columna_de(kColumnasGiro, w); cg > 0) {
            if (busca(TablaConsulta::proe, x.kpg, td) && cabe(real, 1))
                real[0] = std::sqrt(td(x.kpg, cg) / td(x.kpg, 1));
        } else if (const int cm = columna_de(kColumnasMaterial, w); cm > 0) {
            if (busca(TablaConsulta::prom, x.km, td) && cabe(real, 1)) real[0] = td(x.km, cm);
        } else {
            falla_orden(x, {msj::kEnInformacion, std::string(msj::kOrden) + std::string(x.orden.vista()) +
                                                     std::string(msj::kNoValida)});
        }
    }
};

// eInf_elems = Evaluador de INFormación de ELEMentoS: answers the order from the arrays.
//   x       [in]  the element, the order, its kind (code and word), INFE, NNE, km, kpg, kpd, NPD, INPD
//   entero, real, texto [in,out] as for Inf_elems
// Store:   reads the arrays of the order; "KMES" writes INFE, "EMAT" writes INFE and IE01.
// Notes:   every element, set, material and design-property number is checked against its array before
//          it is read; a refused order shows its lines and sets IESTADO to 1 (falla_orden).
void eInf_elems(const Elemento& x, std::span<std::int32_t> entero, std::span<double> real,
                std::span<store::Texto<4>> texto) {
    const RespuestaElemento r{x, entero, real, texto};
    const std::uint32_t w = x.w;
    const bool nne = (w >> 8) == (W("NNE ") >> 8);  // the first 3 characters "NNE"
    const bool del_modelo =
        w == W("NE  ") || nne || (r.vect && (w == W("TIPA") || w == W("NUDS") || w == W("INFD")));
    if (x.e >= 1 && !del_modelo && !r.fila()) return;
    if (nne) {
        if (r.cabe(entero, 1)) entero[0] = x.nne;
        return;
    }
    switch (w) {
        case W("TIPA"):
            return r.tipo_elemento();
        case W("CKVP"):
            return r.punto_referencia();
        case W("NUDS"):
            return r.nudos();
        case W("LONG"):
        case W("AREA"):
            return r.longitud();
        case W("LIBE"):
            return r.liberaciones();
        case W("LIBI"):
        case W("LIBJ"):
            return r.digitos_liberacion();
        case W("NE  "):
            if (r.cabe(entero, 1)) entero[0] = x.infe.filas;
            return;
        case W("KMES"):
            if (r.fila() && r.cabe(entero, 1)) x.infe(x.e, x.nne + 1) = entero[0];
            return;
        case W("KGRU"):
            return r.grupo();
        case W("KMAT"):
            if (r.cabe(entero, 1)) entero[0] = x.km;
            return;
        case W("KPG "):
            if (r.cabe(entero, 1)) entero[0] = x.kpg;
            return;
        case W("KPD "):
        case W("KDKG"):
            return r.propiedad_diseno();
        case W("KGKD"):
            return r.propiedad_geometrica();
        case W("IDSL"):
            if (r.fila() && r.cabe(entero, 1)) entero[0] = x.infe(x.e, x.nne + 3);
            return;
        case W("INFD"):
            return r.dato_diseno();
        case W("TIPE"):
            return r.tipo_estructural();
        case W("TIPP"):
            return r.tipo_propiedad();
        case W("GAMA"):
        case W("PERF"):
            return r.etiqueta_seccion();
        case W("SIGT"):
        case W("SIGC"):
        case W("SigP"):
            return r.tension_admisible();
        case W("PROE"):
            return r.fila_entera(TablaConsulta::proe, x.kpg);
        case W("ESPB"):
            return r.espesor();
        case W("PROM"):
            return r.fila_entera(TablaConsulta::prom, x.km);
        case W("TIPM"):
        case W("CALM"):
            return r.nombre_material();
        case W("NTOR"):
            return r.tornillos();
        case W("DTOR"):
        case W("BPER"):
        case W("EPER"):
            return r.dato_tornillos();
        case W("EMAT"):
            return r.escribe_material();
        default:
            return r.valor_tabla();
    }
}

// The group order Inf_elems asks for the kind of every element.
constexpr store::Texto<4> kOrdenClase{"T_EL"};

// The group orders of inf_pc_a ("KGRU", "T_EL", "NNE ", "NESF", "NTEN", "NIE "), the order o given also
// as its number w: the element's group found in IGRU, then the answer of its kind; failures as
// inf_pc_a's (records of the errors file, 1).
int orden_de_grupo(std::int32_t elemento, const store::Texto<4>& o, std::uint32_t w, std::int32_t& entero,
                   store::Texto<4>& texto) {
    const EstadoModelo& m = estado_modelo;
    const bool nne = w == W("NNE ");
    const std::string_view cabecera = nne ? msj::kErrorCorto : msj::kError;
    const std::string_view entrada = nne ? msj::kEntradaNne : msj::kEntrada;
    const Tabla<std::int32_t> igru = tabla<std::int32_t>(TablaConsulta::igru);
    if (!igru.hay || igru.filas < 4)
        return falla_grupo(cabecera, entrada, elemento, o, std::string(msj::kSinIgru));
    const int ngrupos = std::min(m.NGE, igru.columnas);
    int g = 1;
    if (elemento >= 1) {
        std::int64_t total = ngrupos >= 1 ? igru(2, 1) : 0;
        while (total < elemento && g < ngrupos) total += igru(2, ++g);
        if (total < elemento) g = 0;
    }
    if (ngrupos < 1 || g == 0)
        return falla_grupo(cabecera, entrada, elemento, o, std::string(msj::kFueraDeGrupos));
    const std::int32_t clase = igru(1, g), subclase = igru(3, g), nudos = igru(4, g);
    const bool subclase_valida = subclase == 1 || subclase == 2;
    if (w == W("KGRU") || w == W("NIE ")) {
        entero = w == W("KGRU") ? g : nudos + 4;
        return 0;
    }
    if (clase < 1 || clase > 3)
        return falla_grupo(cabecera, entrada, elemento, o,
                           con_numero(nne ? msj::kElementoNne : msj::kElemento, clase, msj::kNoValido));
    if (clase == 3 && !subclase_valida && !nne) {
        input::registra_err({w == W("NTEN") ? msj::kErrorSub : msj::kError});
        input::registra_err({std::string_view(con_numero(msj::kSubElemento, subclase, msj::kNoValido))});
        return 1;
    }
    if (w == W("T_EL")) {
        entero = clase;
        texto = clase == 1 ? "BNAE" : clase == 2 ? "BNRE" : subclase == 1 ? "EPTP" : "EPDP";
    } else if (nne) {
        entero = clase == 3 ? nudos : 2;
    } else if (w == W("NESF")) {
        entero = clase == 1 ? 2 : clase == 2 ? 12 : 5;
    } else {
        entero = clase == 3 ? 9 : 6;
    }
    return 0;
}

}  // namespace

// inf_pc_a = INFormación del Pontrek: answers a model size, or a fact of the element's group.
//   elemento [in]  global element number 1..NE for the group orders ("KGRU", "T_EL", "NNE ", "NESF",
//                  "NTEN", "NIE "); below 1 means group 1; any value for the size orders
//   orden    [in]  4 characters, compared whole and as written: "NU  ", "NE  ", "NGE ", "NEQ ", "NR  ",
//                  "NNR ", "NDIM" (3), "NPM ", "NIM ", "NPG ", "NIP ", "NGDL", "NHC " (all load cases),
//                  "NMES", "NMTE" (force and stress values per element over the kinds present, not
//                  written without elements), the group orders and the obsolete "NUDS" (a warning)
//   entero   [out] the answer; unwritten on failure
//   real     [out] 0.0
//   texto    [out] four blanks; the kind word ("BNAE", "BNRE", "EPTP", "EPDP") for "T_EL"
// Store:   reads IGRU under "Korv90  " for the group orders. Blocks: reads EstadoModelo, TablasConsultas.
// Returns: 0 answered; 1 unknown order, no IGRU, an element beyond the groups, a bad kind or sub-kind
//          (records of the errors file), or a prefix that could not be set.
int inf_pc_a(std::int32_t elemento, std::string_view orden, std::int32_t& entero, double& real,
             store::Texto<4>& texto) {
    const EstadoModelo& m = estado_modelo;
    real = 0.0;
    texto = "    ";
    const store::Texto<4> o{orden};
    const store::PrefijoPrestado guarda;
    if (guarda.estado() != 0) return 1;
    const std::array<std::pair<std::string_view, std::int32_t>, 13> tamanos = {{
        {"NU  ", m.NU},
        {"NE  ", m.NE},
        {"NGE ", m.NGE},
        {"NEQ ", m.NEQ},
        {"NR  ", m.NR},
        {"NNR ", m.NNR},
        {"NDIM", 3},
        {"NPM ", m.NPM},
        {"NIM ", m.NIM},
        {"NPG ", m.NPG},
        {"NIP ", m.NIP},
        {"NGDL", m.NGDL},
        {"NHC ", m.NECS + m.NECC + m.NECE},
    }};
    for (const auto& [palabra, valor] : tamanos)
        if (o == palabra) {
            entero = valor;
            return 0;
        }
    const bool planos = m.HAYEPTP != 0 || m.HAYEPDP != 0;
    if (o == "NMES" || o == "NMTE") {
        const bool mes = o == "NMES";
        if (m.HAYBNRE != 0)
            entero = mes ? 12 : 6;
        else if (planos)
            entero = mes ? 5 : 9;
        else if (m.HAYBNAE != 0)
            entero = mes ? 2 : 6;
        return 0;
    }
    if (o == "NUDS") {
        store::AVISOS("ATENCION_NoA", msj::kObsoleta);
        return 0;
    }
    if (o != "KGRU" && o != "T_EL" && o != "NNE " && o != "NESF" && o != "NTEN" && o != "NIE ") {
        input::registra_err({msj::kErrorCorto});
        input::registra_err({msj::kOrdenPc, o.vista(), msj::kNoValidaPc});
        return 1;
    }
    return orden_de_grupo(elemento, o, numero_palabra(o.vista()), entero, texto);
}

// Inf_elems = INFormación de ELEMentoS: answers an order word about element e, or about property set,
// material and design property -e (the orders: model.h index, consultas.h; evaluator eInf_elems).
//   elemento [in]  1..NE an element; <= 0 names set, material and design property -elemento
//   orden    [in]  4 characters, compared whole and as written; "A_IM" and "C_IM" answer nothing
//   entero   [in,out] integer answers (the value to write for "KMES", "EMAT")
//   real     [out] real answers
//   texto    [in,out] 4-character words; "VECT" in word 1 asks the whole-model form of "TIPA", "NUDS",
//                  "INFD"
// Store:   reads INFE and the arrays of the order; "KMES", "EMAT" write INFE (and IE01).
// Blocks:  reads EstadoModelo; IESTADO 1 on any failure. The caller's prefix is current on return.
// Returns: 0 answered, or the order refused (IESTADO 1, its lines shown); 1 the kind query failed, INFE
//          is missing, or "TIPE" without I_CARD ("En Información de elementos (Inf_elems)").
// Notes:   an array is looked up again after any change of the store's directory (TablasConsultas), so
//          the answers follow any move of the store and the position-cache orders "A_IM" and "C_IM"
//          have nothing to do.
int Inf_elems(int elemento, std::string_view orden, std::span<std::int32_t> entero, std::span<double> real,
              std::span<store::Texto<4>> texto) {
    Elemento x;
    x.e = elemento;
    x.orden = orden;
    x.w = numero_palabra(orden);  // from the caller's text: the copy's bytes are not read back at once
    const std::uint32_t w = x.w;
    if (w == W("A_IM") || w == W("C_IM")) return 0;
    auto falla = [](std::string_view causa) {
        if (!causa.empty()) store::AVISOS("SEGUIR", causa);
        store::AVISOS("SEGUIR", msj::kEnInfElems);
        store::estado_general.IESTADO = 1;
        return 1;
    };
    // the arrays are found under their own prefixes (tabla), so the caller's stays current throughout
    x.infe = tabla<std::int32_t>(TablaConsulta::infe);
    if (!x.infe.hay || x.infe.columnas < 4)
        return falla(std::string(msj::kNoExiste) + std::string(kInfe.vista()));
    // the kind of an element beyond INFE is not asked: the orders that need the element refuse it
    if (elemento <= x.infe.filas && orden_de_grupo(elemento, kOrdenClase, W("T_EL"), x.clase, x.palabra) != 0)
        return falla({});
    x.nne = x.infe.columnas - 4;
    if (w == W("TIPE") && !tabla<std::int32_t>(TablaConsulta::icard).hay) {
        store::AVISOS("IFAVS", msj::kErrorAvs);
        store::AVISOS("IFAVS", std::string(msj::kSinICard1) + std::string(msj::kSinICard2));
        return falla({});
    }

    if (elemento >= 1 && elemento <= x.infe.filas) {
        x.km = x.infe(elemento, x.nne + 1);
        x.kpg = x.infe(elemento, x.nne + 2);
    } else if (elemento <= 0) {
        x.km = x.kpg = x.kpd = -elemento;
    }
    // the design property (a search of INPD) only for the orders that read it
    const bool propiedad_diseno = w == W("KPD ") || w == W("KDKG") || w == W("KGKD") || w == W("TIPP") ||
                                  w == W("DTOR") || w == W("BPER") || w == W("EPER");
    if (propiedad_diseno) {
        if (const Tabla<std::int32_t> npd = tabla<std::int32_t>(TablaConsulta::npd);
            npd.hay && !npd.v.empty()) {
            x.npd = npd.v[0];
            x.inpd = tabla<std::int32_t>(TablaConsulta::inpd);
            x.inpd.filas = std::min<int>(x.npd, static_cast<int>(x.inpd.v.size()));
        }
        if (elemento >= 1) x.kpd = x.npd >= 1 ? store::POSENT(x.inpd.filas, x.inpd.v, x.kpg) : x.kpg;
    }

    const bool sin_texto = (w == W("GAMA") || w == W("PERF"))
                               ? !tabla<store::Texto<8>>(TablaConsulta::epre).hay
                           : w == W("TIPP") ? !tabla<store::Texto<4>>(TablaConsulta::tipp).hay
                                            : false;
    if (sin_texto) {
        const std::size_t n = std::min<std::size_t>(texto.size(), w == W("TIPP") ? 1 : 4);
        for (std::size_t w = 0; w < n; ++w) texto[w] = "****";
        return 0;
    }
    eInf_elems(x, entero, real, texto);
    return 0;
}

// real_elemento: Inf_elems asked for one real, its refusal (shown only in IESTADO) made a status.
//   elemento [in] element number, or -set   orden [in] the order word   valor [out] the answer
// Blocks:  IESTADO ends as the larger of its value on entry and the query's.
// Returns: 0 done; 1 the query failed or set IESTADO (valor unwritten).
int real_elemento(int elemento, std::string_view orden, double& valor) {
    std::array<std::int32_t, 1> entero{};
    std::array<double, 1> real{};
    std::array<store::Texto<4>, 1> texto{};
    if (store::vigila_estado([&] { return Inf_elems(elemento, orden, entero, real, texto); }) != 0) return 1;
    valor = real[0];
    return 0;
}

}  // namespace model
