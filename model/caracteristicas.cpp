// model/caracteristicas.cpp: the design-characteristics section (">CARACTERISTICAS DE DISEÑO"): ECARDI
// gives the bars their default buckling data, reads the sub-blocks (structural types, maximum stresses,
// buckling macro-elements, buckling planes and beta, maximum slenderness) in any order, echoes them to
// the listing file and computes the macro-element lengths. Called by the frame's model load and the
// design-mode data reading after the analysis; calls the line reader, LOCTEX, the store, the message
// routines and mLongsMacroElementosPandeo. Store (shared prefix): IMEP, NMEP, PLANOSP, BETA, ESBM,
// I_CARD, TIPTOR, SIGM, IEME. Blocks: reads NE, NPG, HAYBNAE, HAYBNRE, Ficheros; writes IESTADO.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "model/cargas.h"
#include "model/cargas_interno.h"
#include "model/consultas.h"

namespace model {

namespace {

namespace ci = cargas_interno;
namespace ni = nudos_interno;
namespace msj = mensaje_cargas;

constexpr std::string_view kBusqueda = ">CARACTERISTICAS DE DISE";  // the header stops before the Ñ
// The bolt type when the model gives none: ordinary bolts (class ORD) of 4t steel.
constexpr std::string_view kTornillosOrdinarios = "ORD 4t";
constexpr std::string_view kTipoTornilloListado = " Tipo de tornillo: ";  // + TIPTOR (listing)
constexpr std::string_view kTornilloNoValido =
    "** ERROR ** Tipo de tornillo no válido (TORNILLOS = ORD o CAL, 4t o 5t)";  // SEGUIR, then the line
constexpr std::string_view kEnTornillos = "** ERROR ** En lectura del tipo de tornillo";  // ATN
// Buckling planes by code 1..4.
constexpr std::array<std::string_view, 4> kPlanos = {"PPXY", "PPXZ", "PPXM", "PPXN"};

// One record of the listing file (nothing while it is not open).
void lista(std::string_view texto) {
    if (store::ficheros.IUSAL > 0) static_cast<void>(fileio::escribe_registro(store::ficheros.IUSAL, texto));
}

// Whether the fields of the current line begin with these texts, compared as written.
bool empieza(std::initializer_list<std::string_view> palabras) {
    const input::LectorLineas& ll = input::lector_lineas;
    int k = 0;
    for (const std::string_view p : palabras) {
        ++k;
        if (k > ll.NCAMPOS || !ll.TXT80CAM(k).vista().starts_with(p)) return false;
    }
    return true;
}

// Fails a sub-block: its explanatory lines (SEGUIR, `ancho` columns) and its own line (ATENCION_NoA).
void falla_sub(int ancho, std::initializer_list<std::string_view> lineas, std::string_view propia) {
    if (lineas.size() > 0) ci::avisa_ancho(ancho, lineas);
    store::AVISOS("ATENCION_NoA", propia);
    store::estado_general.IESTADO = 1;
}

std::string numero(std::int64_t n) { return std::to_string(n); }

// The range of a data line: e1, or e1 "A" e2; `primero` the first field after it.
struct Rango {
    std::int32_t desde = 0, hasta = 0;
    int primero = 2;
};
Rango rango() {
    Rango r;
    r.desde = ci::entero(1);
    r.hasta = r.desde;
    if (ni::es_tipo(2, input::kAlfa) && input::lector_lineas.TXT80CAM(2).recortado() == "A") {
        r.hasta = ci::entero(3);
        r.primero = 4;
    }
    return r;
}

// A range written backwards ("5 A 2") is refused at its line; true then (the reader fails).
bool al_reves(const Rango& r) {
    if (r.hasta >= r.desde) return false;
    static_cast<void>(input::rechaza_linea({input::mensaje_listas::kRangoAlReves}));
    return true;
}

// Element (i, k) of a column-major array of n rows.
std::size_t en(std::int64_t i, int k, std::int64_t n) {
    return static_cast<std::size_t>((k - 1) * n + i - 1);
}

// mIniDatosEcardi: the default buckling data of every element. Returns 0 done, 1 a store failure.
int mIniDatosEcardi() {
    const int ne = estado_modelo.NE;
    int posicion = 0;
    if (store::CREA_C(kImep, "E", ne, 1, 1, posicion) != 0 ||
        store::CREA_C(kNmep, "E", 1, 1, 1, posicion) != 0 ||
        store::CREA_C(kBeta, "R", ne, 2, 1, posicion) != 0 ||
        store::CREA_C(kPlanosp, "E", ne, 2, 1, posicion) != 0 ||
        store::CREA_C(kEsbm, "R", ne, 2, 1, posicion) != 0)
        return 1;
    const auto imep = store::vista<std::int32_t>(kImep);
    const auto planos = store::vista<std::int32_t>(kPlanosp);
    const auto beta = store::vista<float>(kBeta);
    const auto esbm = store::vista<float>(kEsbm);
    for (std::int32_t i = 1; i <= ne; ++i) {
        imep[en(i, 1, ne)] = i;
        planos[en(i, 1, ne)] = 1;
        planos[en(i, 2, ne)] = 2;
        beta[en(i, 1, ne)] = 1.0f;
        beta[en(i, 2, ne)] = 1.0f;
        esbm[en(i, 1, ne)] = 300.0f;
        esbm[en(i, 2, ne)] = 200.0f;
    }
    return 0;
}

// LTipoEstructural: the structural-type lines "n t" into I_CARD(n) (capacity 100). Returns the entries
// read, or -1 after a failure (reported).
int LTipoEstructural() {
    auto falla = [](int ancho, std::initializer_list<std::string_view> lineas) {
        falla_sub(ancho, lineas, msj::kEnLTipo);
        return -1;
    };
    int cuenta = 0, mayor = 0;
    for (;;) {
        if (input::LEELIN() != 0) return falla(50, {});
        if (ni::es_tipo(1, input::kAlfa)) break;
        const std::int32_t n = ci::entero(1);
        if (n < 1 || n > kCapacidadICard) return falla(50, {std::string(msj::kEntradaTipo) + numero(n)});
        ++cuenta;
        if (cuenta > kCapacidadICard) break;
        store::vista<std::int32_t>(kICard)[static_cast<std::size_t>(n - 1)] = ci::entero(2);
        mayor = std::max(mayor, n);
    }
    if (cuenta > kCapacidadICard)
        return falla(50,
                     {msj::kDimICard,
                      ni::con_numero(msj::kDimActuales, kCapacidadICard, 3) + "  " + fileio::edita_i(1, 3),
                      ni::con_numero(msj::kDimMinimas, cuenta, 3) + "  " + fileio::edita_i(1, 3)});
    if (mayor > cuenta)
        return falla(50, {msj::kFaltanTipos, ni::con_numero(msj::kIntroducidos, cuenta, 3) +
                                                 ni::con_numero(msj::kNecesarios, mayor, 3)});
    if (cuenta >= 1) {
        for (const std::string_view l : {"", "", "", " Tipos estructurales",
                                         " ===================", " Num.    Tipest", " --------------"})
            lista(l);
        const auto icard = store::vista<std::int32_t>(kICard);
        for (int i = 1; i <= cuenta; ++i)
            lista(" " + fileio::edita_i(i, 4) + fileio::edita_i(icard[static_cast<std::size_t>(i - 1)], 10));
    }
    return cuenta;
}

// LTensionesMaximas: the lines "g s1 s2 s3" or "g1 A g2 s1 s2 s3" into SIGM (NPG x 3). 0 read, 1 failed.
int LTensionesMaximas() {
    const int npg = estado_modelo.NPG;
    auto falla = [](std::initializer_list<std::string_view> lineas) {
        falla_sub(50, lineas, msj::kEnLTensiones);
        return 1;
    };
    std::int64_t cubiertas = 0;
    for (;;) {
        if (input::LEELIN() != 0) return falla({});
        if (ni::es_tipo(1, input::kAlfa)) break;
        const Rango r = rango();
        for (int k = r.primero; k < r.primero + 3; ++k)
            if (!ni::es_tipo(k, input::kReal))
                return falla({msj::kTensionesReales, std::string(msj::kNumeroPropiedad) + numero(r.desde)});
        // Every stress ratio divides by these values: zero, negative or infinite ones are refused here.
        for (int k = r.primero; k < r.primero + 3; ++k)
            if (const double v = ci::real(k); !(v > 0.0) || !std::isfinite(v)) {
                static_cast<void>(input::rechaza_linea(
                    {std::string(msj::kTensionNoPositiva) + std::to_string(k - r.primero + 1) + ": " +
                     std::string(input::lector_lineas.TXT80CAM(k).recortado())}));
                return falla({});
            }
        if (al_reves(r)) return falla({});
        const std::int32_t mayor = std::max(r.desde, r.hasta);
        const std::int32_t fuera = std::min(r.desde, r.hasta) < 1 ? std::min(r.desde, r.hasta) : mayor;
        if (mayor > npg || fuera < 1)
            return falla({msj::kTensionesNoValido, std::string(msj::kNumeroActualTension) + numero(fuera) +
                                                       std::string(msj::kNumeroMaximo) + numero(npg)});
        const auto sigm = store::vista<float>(kSigm);
        for (std::int32_t s = r.desde; s <= r.hasta; ++s)
            for (int k = 1; k <= 3; ++k) sigm[en(s, k, npg)] = ci::real(r.primero + k - 1);
        cubiertas += std::max(r.hasta - r.desde + 1, 0);
    }
    if (cubiertas < npg)
        return falla({msj::kFaltanTensiones, std::string(msj::kIntroducidos) + numero(cubiertas) +
                                                 std::string(msj::kNecesarios) + numero(npg)});
    for (const std::string_view l : {"", "", " Tensiones maximas", " =================",
                                     " Grupo             Tension Maxima        Limite elastico",
                                     " Propdes.      Traccion       Compresion      Pandeo"})
        lista(l);
    lista(" " + std::string(56, '-'));
    const auto sigm = store::vista<float>(kSigm);
    for (int s = 1; s <= npg; ++s) {
        std::string linea = "  " + fileio::edita_i(s, 5) + "  ";
        for (int k = 1; k <= 3; ++k) linea += fileio::edita_e(sigm[en(s, k, npg)], 16, 8);
        lista(linea);
    }
    return 0;
}

// The listing lines of one macro-element: its number and up to 7 elements to a line.
void lista_macroelemento(std::int32_t m, const std::vector<std::int32_t>& elementos) {
    std::string linea = std::string(7, ' ') + fileio::edita_i(m, 4) + std::string(5, ' ');
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        if (i > 0 && i % 7 == 0) {
            lista(linea);
            linea = std::string(15, ' ');
        }
        linea += fileio::edita_i(elementos[i], 8);
    }
    lista(linea);
}

// LMacroElementosPandeo: the lines "m k e1 .. ek" into IMEP; each element that no line lists gets a
// fresh macro-element number above the highest one given. 0 read, 1 failed (reported).
int LMacroElementosPandeo() {
    const int ne = estado_modelo.NE;
    auto falla = [](int ancho, std::initializer_list<std::string_view> lineas) {
        falla_sub(ancho, lineas, msj::kEnLMacro);
        return 1;
    };
    for (const std::string_view l : {"", "", " Macroelementos de Pandeo",
                                     " ========================", " Macroelem.", " de pandeo    Elementos"})
        lista(l);
    lista(" " + std::string(71, '-'));
    lista("");
    int lineas = 0, mayor = 0;
    std::vector<bool> listado(static_cast<std::size_t>(ne), false);
    for (;;) {
        if (input::LEELIN() != 0) return falla(60, {});
        if (!ni::es_tipo(1, input::kEnte)) break;
        const std::int32_t m = ci::entero(1);
        const std::int32_t k = ci::entero(2);
        if (m < 1 || m > ne)
            return falla(60, {std::string(msj::kMacroNoValido) + numero(m) + std::string(msj::kDeUnoA) +
                              numero(ne) + ")"});
        if (k > kCapacidadIeme)
            return falla(60, {msj::kDimIeme, std::string(msj::kDimActual) + numero(kCapacidadIeme) +
                                                 std::string(msj::kDimMinima) + numero(k)});
        if (k < 1 || k + 2 > input::lector_lineas.NCAMPOS)
            return falla(60, {std::string(msj::kLineaMacroCorta) + numero(m)});
        std::vector<std::int32_t> elementos;
        for (int c = 3; c <= k + 2; ++c) {
            const std::int32_t e = ci::entero(c);
            if (!ni::es_tipo(c, input::kEnte) || e < 1 || e > ne)
                return falla(60, {std::string(msj::kElementoMacroNoValido) + numero(e) +
                                  std::string(msj::kDeUnoA) + numero(ne) + ")"});
            elementos.push_back(e);
        }
        std::ranges::copy(elementos, store::vista<std::int32_t>(kIeme).begin());
        lista_macroelemento(m, elementos);
        ++lineas;
        mayor = std::max(mayor, m);
        const auto imep = store::vista<std::int32_t>(kImep);
        for (const std::int32_t e : elementos) {
            imep[static_cast<std::size_t>(e - 1)] = m;
            listado[static_cast<std::size_t>(e - 1)] = true;
        }
    }
    if (mayor > lineas)
        return falla(60, {msj::kFaltanMacro, ni::con_numero(msj::kIntroducidos, lineas, 3) +
                                                 ni::con_numero(msj::kNumeroMaximo, mayor, 3)});
    const auto imep = store::vista<std::int32_t>(kImep);
    std::int32_t libre = mayor;
    for (int e = 1; e <= ne; ++e)
        if (!listado[static_cast<std::size_t>(e - 1)]) imep[static_cast<std::size_t>(e - 1)] = ++libre;
    return 0;
}

// The code 1..4 of a buckling plane word (first four characters as written), 0 for none.
int codigo_plano(int k) {
    const std::string_view w = input::lector_lineas.CABCAM(k).vista();
    const auto i = std::ranges::find(kPlanos, w);
    return ni::es_tipo(k, input::kAlfa) && i != kPlanos.end() ? static_cast<int>(i - kPlanos.begin()) + 1 : 0;
}

// The message on an element number outside 1..NE.
std::string elemento_no_valido(std::int64_t e) {
    return ni::con_numero(msj::kNumeroElemento, e, 4) +
           ni::con_numero(msj::kNoValidoMaximo, estado_modelo.NE, 4);
}

// LPlanosCoefPandeo: the lines "e p1 b1 p2 b2" or "e1 A e2 p1 b1 p2 b2" into PLANOSP and BETA. 0 read,
// 1 failed (reported).
int LPlanosCoefPandeo() {
    const int ne = estado_modelo.NE;
    auto falla = [](int ancho, std::initializer_list<std::string_view> lineas) {
        falla_sub(ancho, lineas, msj::kEnPlanos);
        return 1;
    };
    int lineas = 0;
    std::int64_t cubiertas = 0;
    for (;;) {
        if (input::LEELIN() != 0) return falla(50, {});
        if (ni::es_tipo(1, input::kAlfa)) break;
        const Rango r = rango();
        for (const std::int32_t e : {r.desde, r.hasta})
            if (e < 1 || e > ne) return falla(80, {elemento_no_valido(e)});
        if (al_reves(r)) return falla(80, {});
        std::array<int, 2> codigos{};
        for (int i = 0; i < 2; ++i) {
            const int k = r.primero + 2 * i;
            codigos[static_cast<std::size_t>(i)] = codigo_plano(k);
            if (codigos[static_cast<std::size_t>(i)] == 0)
                return falla(80, {std::string(msj::kPlanoPandeo) + numero(i + 1) + ": " +
                                  std::string(input::lector_lineas.CABCAM(k).vista()) +
                                  std::string(msj::kNoValidoPlano)});
        }
        cubiertas += std::max(r.hasta - r.desde + 1, 0);
        if (cubiertas > ne)
            return falla(50, {msj::kPandeoExcesivo, ni::con_numero(msj::kDefinidos, cubiertas, 4) +
                                                        ni::con_numero(msj::kNumMaximo, ne, 3)});
        ++lineas;
        const auto planos = store::vista<std::int32_t>(kPlanosp);
        const auto beta = store::vista<float>(kBeta);
        for (std::int32_t e = r.desde; e <= r.hasta; ++e)
            for (int i = 0; i < 2; ++i) {
                planos[en(e, i + 1, ne)] = codigos[static_cast<std::size_t>(i)];
                beta[en(e, i + 1, ne)] = ci::real(r.primero + 2 * i + 1);
            }
    }
    if (lineas == 0) return 0;
    if (cubiertas >= 1 && cubiertas != ne)
        return falla(50, {msj::kFaltanPlanos, std::string(msj::kIntroducidosPlanos) + numero(cubiertas) +
                                                  std::string(msj::kNecesariosPlanos) + numero(ne)});
    for (const std::string_view l :
         {"", " Planos y coeficientes de pandeo BETA", " ====================================",
          "  Elem   Plano1   Beta   Plano2   Beta", " -------------------------------------"})
        lista(l);
    const auto planos = store::vista<std::int32_t>(kPlanosp);
    const auto beta = store::vista<float>(kBeta);
    for (int e = 1; e <= ne; ++e) {
        std::string linea = " " + fileio::edita_i(e, 5);
        for (int i = 1; i <= 2; ++i)
            linea += "     " + std::string(kPlanos[static_cast<std::size_t>(planos[en(e, i, ne)] - 1)]) +
                     fileio::edita_f(beta[en(e, i, ne)], 7, 3);
        lista(linea);
    }
    return 0;
}

// LEsbeltecesMaximas: the lines "e st sc" or "e1 A e2 st sc" into ESBM. 0 read, 1 failed (reported).
int LEsbeltecesMaximas() {
    const int ne = estado_modelo.NE;
    auto falla = [](std::initializer_list<std::string_view> lineas) {
        falla_sub(50, lineas, msj::kEnLEsbelteces);
        return 1;
    };
    std::int64_t cubiertas = 0;
    for (;;) {
        if (input::LEELIN() != 0) return falla({});
        if (ni::es_tipo(1, input::kAlfa)) break;
        const Rango r = rango();
        for (const std::int32_t e : {r.desde, r.hasta})
            if (e < 1 || e > ne) return falla({elemento_no_valido(e)});
        if (al_reves(r)) return falla({});
        const auto esbm = store::vista<float>(kEsbm);
        for (std::int32_t e = r.desde; e <= r.hasta; ++e)
            for (int k = 1; k <= 2; ++k) esbm[en(e, k, ne)] = ci::real(r.primero + k - 1);
        cubiertas += std::max(r.hasta - r.desde + 1, 0);
    }
    if (cubiertas != ne)
        return falla({msj::kFaltanEsbelteces, std::string(msj::kIntroducidos) + numero(cubiertas) +
                                                  std::string(msj::kNecesarios) + numero(ne)});
    for (const std::string_view l :
         {"", "", " Grupo             Esbeltez Maxima", " Prop.       Traccion     Compresion",
          " -----------------------------------"})
        lista(l);
    const auto esbm = store::vista<float>(kEsbm);
    for (std::int64_t e = 1; e <= cubiertas; ++e)
        lista(" " + fileio::edita_i(e, 5) + fileio::edita_e(esbm[en(e, 1, ne)], 15, 8) +
              fileio::edita_e(esbm[en(e, 2, ne)], 15, 8));
    return 0;
}

// The bolt type of the bolted members, TIPTOR, set to `tipo`; an empty `tipo` leaves a type already given
// and otherwise sets the ordinary bolts of 4t steel. 0 done, 1 a store failure.
int tipo_tornillo(std::string_view tipo) {
    int posicion = 0;
    if (!store::EXISTE_B(kTiptor) && store::CREA_C(kTiptor, "A8", 1, 1, 1, posicion) != 0) return 1;
    if (tipo.empty()) {
        store::Texto<8> actual;
        if (store::LECMDA(kTiptor, actual.datos()) != 0) return 1;
        if (!actual.recortado().empty()) return 0;
        tipo = kTornillosOrdinarios;
    }
    return store::ESCMDA(kTiptor, store::Texto<8>{tipo}.vista()) != 0 ? 1 : 0;
}

// LTornillos: the line "TORNILLOS [=] class steel" (class ORD or CAL, steel 4t or 5t) into TIPTOR. Returns
// 0 read (the next line current), 1 refused or failed (reported).
int LTornillos() {
    const input::LectorLineas& ll = input::lector_lineas;
    const int k = ll.NCAMPOS >= 2 && ll.TXT80CAM(2).recortado() == "=" ? 3 : 2;
    std::string clase, acero;
    if (k <= ll.NCAMPOS) clase = std::string(ll.TXT80CAM(k).recortado());
    if (k + 1 <= ll.NCAMPOS) acero = std::string(ll.TXT80CAM(k + 1).recortado());
    std::ranges::transform(clase, clase.begin(), [](unsigned char c) { return std::toupper(c); });
    std::ranges::transform(acero, acero.begin(), [](unsigned char c) { return std::tolower(c); });
    if ((clase != "ORD" && clase != "CAL") || (acero != "4t" && acero != "5t") || ll.NCAMPOS > k + 1)
        return input::rechaza_linea({kTornilloNoValido});
    if (tipo_tornillo(clase + " " + acero) != 0) {
        falla_sub(0, {}, kEnTornillos);
        return 1;
    }
    lista("");
    lista(std::string(kTipoTornilloListado) + clase + " " + acero);
    if (input::LEELIN() != 0) {
        falla_sub(0, {}, kEnTornillos);
        return 1;
    }
    return 0;
}

// One sub-block by the header on the current line; false when the line is no sub-block header.
bool lee_subbloque() {
    int posicion = 0;
    if (empieza({"TIPO", "ESTR"})) {
        if (store::CREA_C(kICard, "E", kCapacidadICard, 1, 1, posicion) != 0 || tipo_tornillo({}) != 0) {
            falla_sub(0, {}, msj::kEnMlTipo);
            return true;
        }
        const int cuenta = LTipoEstructural();
        if (cuenta == 0 ? store::BORRA(kICard) != 0
                        : cuenta > 0 && store::REDUCE(kICard, kCapacidadICard - cuenta, 0, 0) != 0)
            falla_sub(0, {}, msj::kEnMlTipo);
    } else if (empieza({"TENS", "MAXI"})) {
        if (store::CREA_C(kSigm, "R", estado_modelo.NPG, 3, 1, posicion) != 0)
            falla_sub(0, {}, msj::kEnTensionesMaximas);
        else
            static_cast<void>(LTensionesMaximas());
    } else if (empieza({"MACR", "DE", "PAND"})) {
        if (store::BUSCA(kImep, posicion) != 0 ||
            store::CREA_C(kIeme, "E", kCapacidadIeme, 1, 1, posicion) != 0) {
            falla_sub(0, {}, msj::kEnMacroelementos);
            return true;
        }
        static_cast<void>(LMacroElementosPandeo());
        if (store::BORRA(kIeme) != 0) falla_sub(0, {}, msj::kEnMacroelementos);
    } else if (empieza({"PLAN", "Y", "COEF", "DE", "PAND"})) {
        if (store::BUSCA(kBeta, posicion) != 0 || store::BUSCA(kPlanosp, posicion) != 0)
            falla_sub(0, {}, msj::kEnPlanos);
        else
            static_cast<void>(LPlanosCoefPandeo());
    } else if (empieza({"TORN"})) {
        static_cast<void>(LTornillos());
    } else if (empieza({"ESBE", "MAXI"})) {
        if (store::BUSCA(kEsbm, posicion) != 0)
            falla_sub(0, {}, msj::kEnMlEsbelteces);
        else
            static_cast<void>(LEsbeltecesMaximas());
    } else {
        return false;
    }
    return true;
}

}  // namespace

// ECARDI = Entrada de CARacterísticas de DIseño: the design characteristics of the model read.
// Store:   under the shared prefix: with bar elements, IMEP (i), NMEP (0), PLANOSP (1, 2), BETA (1.0,
//          1.0), ESBM (300.0, 200.0) per element; then by the sub-blocks I_CARD and TIPTOR, SIGM, IEME
//          (work, deleted), IMEP, PLANOSP, BETA, ESBM; at the end of a section read, NMEP = NE and LMEP.
//          May move arrays.
// Blocks:  IESTADO 1 on failure; the caller's prefix is current again on every way out.
// Notes:   the section is taken at the current line when its first fields begin ">CAR", "DE", "DISE",
//          else searched; a section not found leaves the defaults and NMEP 0. Sub-block headers are
//          compared as written. A macro-element sub-block gives every element it does not list a
//          macro-element of its own, numbered above the highest one given. The sub-blocks echo to the
//          listing file.
void ECARDI() {
    const EstadoModelo& m = estado_modelo;
    const store::PrefijoPrestado compartido("####", "####");
    std::int32_t& iestado = store::estado_general.IESTADO;
    if (compartido.estado() != 0) return falla_sub(0, {}, msj::kEnEcardi);
    const bool barras = m.HAYBNAE != 0 || m.HAYBNRE != 0;
    if (barras && mIniDatosEcardi() != 0) falla_sub(0, {}, msj::kEnIniDatos);
    if (!empieza({">CAR", "DE", "DISE"})) {
        int unidad = store::ficheros.IUENT;
        std::int32_t encontrado = 0;
        const std::array<std::int32_t, 1> interruptores = {store::control_ejecucion.VA};
        if (input::LOCTEX(store::ficheros.NFENT.recortado(), kBusqueda, "//", "//", "TEXTO", unidad,
                          interruptores, encontrado) != 0)
            return falla_sub(0, {}, msj::kEnEcardi);
        if (encontrado != 0) return;
    }
    for (const std::string_view l : {std::string_view(), msj::kTituloListado, msj::kRayaListado}) lista(l);
    if (input::LEELIN() != 0) return falla_sub(0, {}, msj::kEnEcardi);
    while (lee_subbloque())
        if (iestado != 0) return;
    if (!barras) return;
    if (store::ESCMDE(kNmep, m.NE) != 0) return falla_sub(0, {}, msj::kEnEcardi);
    mLongsMacroElementosPandeo();
}

}  // namespace model
