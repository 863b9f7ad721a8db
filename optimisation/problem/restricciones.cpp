// optimisation/problem/restricciones.cpp: the objective and the restrictions of a finite-element design
// problem: MDIAO creates their arrays, reads ">FUNCION OBJETIVO" (efuno) and the ten restriction sections
// (LecRestric: stress, global and local buckling, slenderness, displacement, global stability,
// constructive, stress ratio, resizing, design scaling), stores the counts and the total of restriction
// slots and writes the summary to the listing. Called by the loading of a finite-element design problem
// with the prefix "Pontrek " current; calls the model queries, the line reader, LOCTEX, the list decoder,
// the keyword blocks, the store and the message routines.
// Store (under "Pontrek "): the arrays of the folder header's "Objective and restrictions" list; ICPD and
// ICON (1), (2). Blocks: reads Ficheros, LectorLineas; IESTADO 1 on failure.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "model/cargas.h"
#include "model/consultas.h"
#include "optimisation/problem/internal.h"

namespace problema {

namespace {

std::size_t at(std::int64_t i) { return static_cast<std::size_t>(i - 1); }
std::string raya(char c, int n) { return " " + std::string(static_cast<std::size_t>(n), c); }

// Stress kinds of the file and their codes.
struct Clase {
    std::string_view palabra;
    std::int32_t codigo;
};
constexpr std::array<Clase, 8> kClasesTension{{{"TENSION", 1},
                                               {"TENN_H", 6},
                                               {"TENT_H", 7},
                                               {"TORS_H", 8},
                                               {"TEVM", 17},
                                               {"PANDEO_E", 21},
                                               {"PANDEO_W", 22},
                                               {"PANDEO_A", 23}}};

// The stress kinds that the steel check by element kind evaluates (TENSIO): on a rigid-jointed space bar
// they need a bending rule of its profile family, unless a standard or the ASCE checks take the bar.
constexpr bool comprobacion_acero(std::int32_t codigo) { return codigo == 1 || codigo == 21 || codigo == 22; }
constexpr std::string_view kRedimensionadoSinCatalogo =
    "** ERROR ** El redimensionado necesita propiedades de diseño de catálogo:";
constexpr std::string_view kTiposCatalogo = "   (tipos de perfil de gama: LSdd, LCdd, TUBd, MIPE, IPE, ...)";
constexpr std::string_view kRedimensionadoConDesplazamiento =
    "** ERROR ** El redimensionado no admite restricciones de desplazamiento:";
constexpr std::string_view kDiscretoSinDesplazamiento =
    "** ERROR ** El diseño discreto (VDISC) no admite restricciones de desplazamiento:";
constexpr std::string_view kRedimensionadoDesplazamiento =
    "   el redimensionado cambia perfiles por tensiones, pandeo y esbeltez, no por desplazamientos";
constexpr std::string_view kEstabilidadSinMedida =
    "** ERROR ** La restricción de estabilidad global no se puede medir:";
constexpr std::string_view kTiposEstructurales =
    "   (TIPOS ESTRUCTURALES y su número en la línea del elemento)";
constexpr std::int32_t kCodigoVonMises = 17;  // TEVM
constexpr std::string_view kSoloVonMises = "   (en elementos planos: TIPO TEVM, tensión de Von Mises)";
constexpr std::string_view kSinReglaFlexion =
    "   (válidos: TUBV SHC SRED IPE IPN IPNC HEB HEA HEM UPNC UPNP SHR SHRC)";

// Everything the restriction sections read, held until MDIAO stores it.
struct Restricciones {
    int ne = 0, nu = 0, ngdl = 0, nr = 0, npg = 0, nhc = 0, caprd = 0;
    // stress
    std::vector<std::array<std::int32_t, 3>> rt;  // element, case, code
    bool lred = false, lasce = false;
    std::vector<std::int32_t> estc_rtp;
    store::Texto<8> norma{"NO"};
    // global and local buckling
    std::vector<std::array<std::int32_t, 3>> rpg, rpl;
    bool lredpg = false, lredpl = false, lpand_g = false;
    std::vector<std::int32_t> estc_rpg, estc_rpl;
    // slenderness
    std::vector<std::array<std::int32_t, 3>> re;  // element, 0, code
    bool lrede = false;
    std::vector<std::int32_t> estc_re;
    // displacement
    std::vector<std::array<std::int32_t, 3>> rd;  // node, dof, case
    std::vector<std::array<float, 2>> dadm;
    std::vector<std::int32_t> estc_rd;
    // global stability
    std::int32_t nreg = 0;
    std::vector<std::int32_t> estc_reg;
    // constructive
    bool lpesom = false;
    double pesom = 0.0;
    std::array<double, 3> dirpm{0.0, 0.0, -1.0};
    std::vector<std::int32_t> estc_pm;
    // stress ratio, resizing, scaling
    std::int32_t nitsr0 = 0, nitsr1 = 0;
    double maxvsr = -2.0, exprt = 0.75, expre = 0.75, exprd = 0.75, expr_eg = 0.75;
    bool srdisc = false, redim = false, escal = false;
    std::vector<std::int32_t> estc_sr, estc_red;

    int cap_rt() const { return 3 * nhc * ne; }
    int cap_pg() const { return nhc * ne; }
};

// The reader's state between sections: whether the current line ended a section that was read (only
// then may it be the next header).
struct Lector {
    bool vigente = false;
};

int falla() {
    store::estado_general.IESTADO = 1;
    return 1;
}
// Reads the next line; 1 at the end of the file (a failure).
int lee(Lector& lc) {
    lc.vigente = false;
    if (input::LEELIN() != 0) return falla();
    lc.vigente = true;
    return 0;
}

// Finds a section: the current line when it is the header, else a search. hallado tells it was found.
int busca(Lector& lc, std::initializer_list<std::string_view> cabeza, std::string_view texto, bool& hallado) {
    if (lc.vigente && empiezan(cabeza)) {
        hallado = true;
        return 0;
    }
    lc.vigente = false;
    if (localiza_texto(texto, hallado) != 0) return falla();
    return 0;
}

// What a warning code of the list decoder means to the user.
std::string_view motivo_lista(int error) {
    switch (error) {
        case 2:
            return "SALTO sin paso o con paso 0";
        case 3:
            return "rango al revés: el número tras A es menor que el anterior";
        case 4:
            return "falta un entero a un lado de A";
        case 5:
            return "dato que no es un número entero";
        default:
            return "demasiados números";
    }
}

// Decodes a list of elements or load cases (`que` names one in the refusal) from field `desde`: every
// number must lie in 1..alto, a first word beginning with T takes them all. A number outside is refused
// at its line (the decoder would clamp it to a bound and the restriction would bind another element or
// case), and so is a list the decoder warns about (the errors file also names the list).
int decodifica(int desde, int alto, std::string_view nombre, std::string_view que,
               std::vector<std::int32_t>& lista) {
    const bool todos =
        es_palabra(desde) && (palabra(desde).starts_with('T') || palabra(desde).starts_with('t'));
    lista.assign(static_cast<std::size_t>(std::max(alto, 1)) * 4 + 16, 0);
    int cuenta = 0, error = 0;
    input::DECLISTA(desde, lista, cuenta, todos ? 1 : input::kMinEnteroLista,
                    todos ? alto : input::kMaxEnteroLista, "NO", error);
    lista.resize(static_cast<std::size_t>(std::max(cuenta, 0)));
    const auto fuera = std::ranges::find_if(lista, [alto](std::int32_t n) { return n < 1 || n > alto; });
    if (fuera != lista.end()) {
        input::registra_err({" **ERROR** En lista ", nombre, " (", *fuera, ")"});
        return input::rechaza_linea({"** ERROR ** " + std::string(que) + " no válido: " +
                                     std::to_string(*fuera) + " (1 a " + std::to_string(alto) + ")"});
    }
    if (error != 0) {
        input::registra_err({" **ERROR** En lista ", nombre, " (", error, ")"});
        return input::rechaza_linea({"** ERROR ** Lista no válida: " + std::string(motivo_lista(error))});
    }
    return 0;
}
// The load cases of a load-case line (from field 2), marked with 1 in `marcas`.
int casos(const Restricciones& r, std::vector<std::int32_t>& en_vigor, std::vector<std::int32_t>* marcas) {
    if (decodifica(2, r.nhc, "INDL2", "Estado de carga", en_vigor) != 0) return 1;
    if (marcas)
        for (const std::int32_t c : en_vigor) (*marcas)[at(c)] = 1;
    return 0;
}
std::vector<std::int32_t> todos(int n) {
    std::vector<std::int32_t> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = i + 1;
    return v;
}
bool es_si(int k) { return palabra(k).starts_with("SI") || palabra(k).starts_with("si"); }
// The field after a keyword and its optional "=".
int tras_igual(int k) { return palabra(k) == "=" ? k + 1 : k; }

// ---------------------------------------------------------------------------------------------------
// Sections 1 to 4: group structure

// What a group line gives a section: the handler of its type line (returns 0 accepted, 1 failure,
// 2 not a type line), the case array it marks, and whether a load-case line clears it first.
struct Grupos {
    std::string_view agrupa;  // grouping keyword
    bool* agrupado;
    std::vector<std::int32_t>* marcas;
    bool limpia;  // a load-case line clears the marks first (slenderness)
    std::function<int(const std::vector<std::int32_t>& en_vigor, bool dados)> tipo;
    std::function<int()> norma;  // stress only: a standard line; 2 when not one
    bool leido = false;          // a type line was read
};

// Reads the section level and its groups from the line after the header. The line that ends the
// section stays current. Returns 1 on failure.
int lee_grupos(Restricciones& r, Lector& lc, Grupos& g) {
    if (lee(lc) != 0) return 1;
    for (;;) {
        if (palabra(1).starts_with(g.agrupa)) {
            if (es_si(2)) *g.agrupado = true;
            if (lee(lc) != 0) return 1;
            continue;
        }
        if (!(palabra(1).starts_with("ELEM") && palabra(2).starts_with("REST"))) return 0;
        std::vector<std::int32_t> en_vigor = todos(r.nhc);
        bool dados = false;
        for (;;) {
            if (lee(lc) != 0) return 1;
            if (palabra(1).starts_with("ESTA")) {
                if (g.limpia) std::ranges::fill(*g.marcas, 0);
                if (casos(r, en_vigor, g.marcas) != 0) return 1;
                dados = true;
                continue;
            }
            if (g.norma) {
                const int n = g.norma();
                if (n == 1) return 1;
                if (n == 0) continue;
            }
            if (palabra(1) == "TIPO") {
                const int t = g.tipo(en_vigor, dados);
                if (t == 1) return 1;
                if (t == 0) {
                    g.leido = true;
                    continue;
                }
            }
            break;  // back to the section level with this line
        }
    }
}

// The list of a type line starting at field k: an optional "ELEMENTOS"/"ELEMS..." word (or `clave`) and
// its optional "=" before it.
int lista_tipo(int k, std::string_view clave, int alto, std::vector<std::int32_t>& lista) {
    if (palabra(k) == clave || palabra(k) == "ELEMENTOS" || palabra(k).starts_with("ELEMS"))
        k = tras_igual(k + 1);
    return decodifica(k, alto, "INDL", "Elemento", lista);
}

// The runs of a list: consecutive rows with consecutive elements, one case and one kind, one line each.
void eco_tramos(const std::vector<std::array<std::int32_t, 3>>& filas, bool con_caso,
                const std::function<std::string_view(std::int32_t)>& palabra_de) {
    lista("");
    lista("");
    lista(" krest_i  krest_f   kele_i   kele_f      khc      Tipo");
    lista(raya('-', 53));
    std::size_t i = 0;
    while (i < filas.size()) {
        std::size_t j = i;
        while (j + 1 < filas.size() && filas[j + 1][0] == filas[j][0] + 1 && filas[j + 1][1] == filas[i][1] &&
               filas[j + 1][2] == filas[i][2])
            ++j;
        const auto ii = static_cast<std::int64_t>(i + 1), jj = static_cast<std::int64_t>(j + 1);
        lista(" " + fileio::edita_i(ii, 7) + " a" + fileio::edita_i(jj, 7) + "  " +
              fileio::edita_i(filas[i][0], 7) + " a" + fileio::edita_i(filas[j][0], 7) + "  " +
              (con_caso ? fileio::edita_i(filas[i][1], 7) : std::string("  todas")) + "  " +
              store::rellena(palabra_de(filas[i][2]), 8));
        i = j + 1;
    }
}

// The first element of the list that is a rigid-jointed space bar whose design property's profile family
// has no bending rule of the steel check (familia: that family); 0 when none. A bar of a set that no
// design property describes is left to the evaluation.
std::int32_t barra_sin_regla(const std::vector<std::int32_t>& elementos, store::Texto<4>& familia) {
    if (!store::EXISTE_B(model::kInpd) || !store::EXISTE_B(model::kTipp)) return 0;
    for (const std::int32_t e : elementos) {
        std::array<std::int32_t, 1> n{};
        std::array<double, 1> x{};
        std::array<store::Texto<4>, 1> clase{};
        if (model::Inf_elems(e, "TIPA", n, x, clase) != 0 || !(clase[0] == "BNRE") ||
            model::Inf_elems(e, "KPG ", n, x, clase) != 0)
            continue;
        const auto inpd = store::vista<const std::int32_t>(model::kInpd);
        const auto tipp = store::vista<const store::Texto<4>>(model::kTipp);
        const auto d = std::ranges::find(inpd, n[0]);
        if (d == inpd.end() || static_cast<std::size_t>(d - inpd.begin()) >= tipp.size()) continue;
        familia = tipp[static_cast<std::size_t>(d - inpd.begin())];
        if (suma_flexion(familia) == SumaFlexion::ninguna) return e;
    }
    return 0;
}

// The first element of the list without the structural type its standard needs (TIPOS ESTRUCTURALES of
// the design characteristics, named by the design datum of its element line); 0 when none. The ASCE
// checks of an angle member take their rules from a type other than 0; the NBE-MV checks read the type
// of every member (0 among them) for its buckling length, so they need the types given.
std::int32_t elemento_sin_tipo(const std::vector<std::int32_t>& elementos, bool asce) {
    for (const std::int32_t e : elementos) {
        std::array<std::int32_t, 1> tipo{};
        std::array<double, 1> x{};
        std::array<store::Texto<4>, 1> t{};
        if (store::EXISTE_B(model::kICard) && model::Inf_elems(e, "TIPE", tipo, x, t) == 0 &&
            (!asce || tipo[0] != 0))
            continue;
        return e;
    }
    return 0;
}
// The refusal of an element without its structural type, with the line as read.
int rechaza_sin_tipo(std::int32_t e, std::string_view norma, const std::string& linea) {
    store::avisos_lineas(
        "SEGUIR",
        {"** ERROR ** Elemento " + std::to_string(e) + " sin tipo estructural (" + std::string(norma) + ")",
         std::string(kTiposEstructurales), linea},
        80);
    return falla();
}
// A listed angle member without its ASCE type would never be checked: refused at its type line.
int sin_tipo_asce(const std::vector<std::int32_t>& elementos) {
    const std::int32_t e = elemento_sin_tipo(elementos, true);
    return e == 0 ? 0 : rechaza_sin_tipo(e, "ASCE", input::linea_leida());
}

// The first plane element (EPTP or EPDP) of the list, and its kind word; 0 when none.
std::int32_t elemento_plano(const std::vector<std::int32_t>& elementos, store::Texto<4>& clase) {
    for (const std::int32_t e : elementos) {
        std::array<std::int32_t, 1> n{};
        std::array<double, 1> x{};
        std::array<store::Texto<4>, 1> t{};
        if (model::Inf_elems(e, "TIPA", n, x, t) == 0 && (t[0] == "EPTP" || t[0] == "EPDP")) {
            clase = t[0];
            return e;
        }
    }
    return 0;
}

// Section 1, ">RESTRICCIONES DE TENSION".
int seccion_tension(Restricciones& r, Lector& lc) {
    r.rt.clear();
    r.lred = r.lasce = false;
    r.norma = "NO";
    std::ranges::fill(r.estc_rtp, 0);
    bool hallado = false;
    if (busca(lc, {">RES", "DE", "TENS"}, ">RESTRICCIONES DE TENSION", hallado) != 0) return 1;
    if (!hallado) return 0;
    // the refusal of the first type line that binds a rigid-jointed space bar of a family without a
    // bending rule, and that line as read: shown once the section shows that no standard and no ASCE
    // check takes the bar
    std::vector<std::string> sin_regla;
    // the first element of a steel-check line without a structural type, and that line as read: refused
    // once the section shows that the NBE-MV standard checks it
    std::int32_t sin_tipo_nbe = 0;
    std::string linea_sin_tipo;
    Grupos g{"ARESTT", &r.lred, &r.estc_rtp, false, nullptr, nullptr};
    g.norma = [&]() {
        if (palabra(1) != "NORMA") return 2;
        const std::string_view w = palabra(tras_igual(2));
        if (w.starts_with("NBE-MV"))
            r.norma = "NBE-MV";
        else if (w.starts_with("ASCE"))
            r.norma = "ASCE";
        else if (!w.starts_with("NO")) {
            input::registra_err({" **ERROR**"});
            input::registra_err({"   Norma * ", w, " * no implementada"});
            return falla();
        }
        return 0;
    };
    g.tipo = [&](const std::vector<std::int32_t>& en_vigor, bool dados) {
        const int k = tras_igual(2);
        const std::string_view w = palabra(k);
        const auto it = std::ranges::find_if(kClasesTension, [&](const Clase& c) { return c.palabra == w; });
        if (it == kClasesTension.end()) {
            input::registra_err({"**ERROR**"});
            input::registra_err({"  Tipo de restricción de tensión ", w, " no válida"});
            return falla();
        }
        std::vector<std::int32_t> elementos;
        if (lista_tipo(k + 1, "ELEMENTOS", r.ne, elementos) != 0) return 1;
        // The checks of members (steel, concrete, ASCE) take the forces of bars: on a plane element only
        // the Von Mises stress is measured, and any other kind would end the first evaluation in an
        // irrecoverable error.
        store::Texto<4> plano;
        if (it->codigo != kCodigoVonMises)
            if (const std::int32_t e = elemento_plano(elementos, plano); e != 0) {
                store::avisos_lineas(
                    "SEGUIR",
                    {"** ERROR ** Elemento plano " + std::to_string(e) + " (" +
                         std::string(plano.recortado()) + "): restricción " + std::string(w) + " de barras",
                     std::string(kSoloVonMises), input::linea_leida()},
                    80);
                return falla();
            }
        if (it->codigo == 23) {
            if (sin_tipo_asce(elementos) != 0) return 1;
            r.lasce = true;
        }
        if (sin_tipo_nbe == 0 && (comprobacion_acero(it->codigo) || it->codigo == 23))
            if ((sin_tipo_nbe = elemento_sin_tipo(elementos, false)) != 0)
                linea_sin_tipo = input::linea_leida();
        store::Texto<4> familia;
        if (sin_regla.empty() && comprobacion_acero(it->codigo))
            if (const std::int32_t e = barra_sin_regla(elementos, familia); e != 0)
                sin_regla = {"** ERROR ** Barra rígida " + std::to_string(e) + " de perfil " +
                                 std::string(familia.recortado()) + ": sin comprobación de tensiones",
                             input::linea_leida()};
        if (!dados) std::ranges::fill(r.estc_rtp, 1);
        for (const std::int32_t c : en_vigor)
            for (const std::int32_t e : elementos) r.rt.push_back({e, c, it->codigo});
        return 0;
    };
    if (lee_grupos(r, lc, g) != 0) return 1;
    if (!g.leido) {
        input::registra_err({"** ERROR **"});
        input::registra_err({"   No se han definido el tipo y los"});
        input::registra_err({" elementos con restriccion de tension"});
        return falla();
    }
    if (sin_tipo_nbe != 0 && r.norma.vista().starts_with("NBE-MV"))
        return rechaza_sin_tipo(sin_tipo_nbe, "NBE-MV", linea_sin_tipo);
    if (!sin_regla.empty() && !r.lasce && !r.norma.vista().starts_with("NBE-MV")) {
        store::avisos_lineas("SEGUIR", {sin_regla[0], kSinReglaFlexion, sin_regla[1]}, 80);
        return falla();
    }
    const auto nrt = static_cast<std::int32_t>(r.rt.size());
    if (nrt > r.cap_rt()) {
        input::registra_err({" ** ERROR **"});
        input::registra_err({"    Numero excesivo de rests. de tension"});
        input::registra_err({"    nrt=", nrt, ". Maximo=", r.cap_rt()});
        return falla();
    }
    lista("");
    lista("");
    lista(" Restricciones de Tension/pandeo");
    lista(raya('=', 31));
    lista(" Numero restricciones de tension/pandeo " + fileio::edita_i(nrt, 5));
    lista(" Agrupamiento de restricciones          " + fileio::edita_l(r.lred, 5));
    lista(raya('-', 44));
    eco_tramos(r.rt, true, [](std::int32_t codigo) {
        for (const Clase& c : kClasesTension)
            if (c.codigo == codigo) return c.palabra;
        return std::string_view();
    });
    return 0;
}

// Sections 2 and 3, global and local buckling.
int seccion_pandeo(Restricciones& r, Lector& lc, bool global) {
    auto& filas = global ? r.rpg : r.rpl;
    auto& marcas = global ? r.estc_rpg : r.estc_rpl;
    bool& agrupado = global ? r.lredpg : r.lredpl;
    filas.clear();
    agrupado = false;
    if (global) r.lpand_g = false;
    std::ranges::fill(marcas, 1);
    bool hallado = false;
    if (busca(lc,
              global ? std::initializer_list<std::string_view>{">RES", "DE", "PAND", "DE", "ELEM"}
                     : std::initializer_list<std::string_view>{">RES", "DE", "PAND", "LOCA"},
              global ? ">RESTRICCIONES DE PANDEO DE ELEMENTOS" : ">RESTRICCIONES DE PANDEO LOCAL",
              hallado) != 0)
        return 1;
    if (!hallado) return 0;
    Grupos g{global ? "ARESTPG" : "ARESTPL", &agrupado, &marcas, false, nullptr, nullptr};
    g.tipo = [&](const std::vector<std::int32_t>& en_vigor, bool) {
        const int k = tras_igual(2);
        if (palabra(k) != "N_MV_103") return 2;
        std::vector<std::int32_t> numeros;
        if (lista_tipo(k + 1, "MACROELEMS", r.ne, numeros) != 0) return 1;
        for (const std::int32_t c : en_vigor)
            for (const std::int32_t e : numeros) filas.push_back({e, c, 1});
        return 0;
    };
    if (lee_grupos(r, lc, g) != 0) return 1;
    const auto n = static_cast<std::int32_t>(filas.size());
    if (!g.leido) {
        input::registra_err({global ? "** ERROR **" : "**ERROR**"});
        input::registra_err(
            {global ? "   No se han definido el tipo y los" : "  No se han definido el tipo y los"});
        input::registra_err({global ? "   elementos con restriccion de pandeo global"
                                    : " elementos con restriccion de pandeo local"});
        return falla();
    }
    if (n > r.cap_pg()) {
        input::registra_err({" ** ERROR **"});
        input::registra_err({global ? "    Num. excesivo de rests. de pandeo global"
                                    : "    Numero excesivo de rests. de pandeo local"});
        input::registra_err({global ? "    nrpg=" : "    nrpl=", n, ". Maximo=", r.cap_pg()});
        return falla();
    }
    if (global) r.lpand_g = n > 0;
    lista("");
    lista("");
    lista(global ? " Restricciones de pandeo global" : " Restricciones de pandeo local");
    lista(raya('=', global ? 30 : 29));
    lista(" Numero de restricciones            " + fileio::edita_i(n, 5));
    lista(" Agrupamiento de restricciones      " + fileio::edita_l(agrupado, 5));
    return 0;
}

// The global-stability restriction is the critical load factor less 1, which only the non-linear
// analysis with geometric stiffness brackets: why the analysis data cannot measure it ("" when they
// can). A linear analysis gives no factor at all; without geometric stiffness the non-linear one never
// finds instability and reads its largest factor, FACM, at every design.
std::string_view sin_factor_critico() {
    const store::ParamsAnalisis& p = store::params_analisis;
    if (!(p.TIPAN == "NOLI")) return "   el análisis lineal no da factor de carga crítico (use TIPAN = NOLI)";
    if (p.GFA == "NO") return "   sin rigidez geométrica (GFA = NO) no hay factor de carga crítico";
    return {};
}

// Section 4, slenderness.
int seccion_esbeltez(Restricciones& r, Lector& lc) {
    r.re.clear();
    r.lrede = false;
    std::ranges::fill(r.estc_re, 1);
    bool hallado = false;
    if (busca(lc, {">RES", "DE", "ESBE"}, ">RESTRICCIONES DE ESBELTEZ", hallado) != 0) return 1;
    if (!hallado) return 0;
    Grupos g{"ARESTE", &r.lrede, &r.estc_re, true, nullptr, nullptr};
    g.tipo = [&](const std::vector<std::int32_t>&, bool) {
        if (palabra(2) != "=") return 2;
        const std::string_view w = palabra(3);
        const std::int32_t codigo = w.starts_with("NORM") ? 31 : w.starts_with("ASCE") ? 32 : 0;
        if (codigo == 0) return 2;
        const bool con_clave =
            (palabra(4) == "ELEMENTOS" || palabra(4).starts_with("ELEMS")) && palabra(5) == "=";
        std::vector<std::int32_t> elementos;
        if (decodifica(con_clave ? 6 : 3, r.ne, "RE", "Elemento", elementos) != 0) return 1;
        if (codigo == 32) {
            if (sin_tipo_asce(elementos) != 0) return 1;
            r.lasce = true;
        }
        for (const std::int32_t e : elementos) r.re.push_back({e, 0, codigo});
        return 0;
    };
    if (lee_grupos(r, lc, g) != 0) return 1;
    if (!g.leido) {
        muestra("SEGUIR", {"** ERROR ** En la lectura de las restricciones de esbeltez",
                           "            No se han definido el tipo y los elementos"});
        return falla();
    }
    const auto n = static_cast<std::int32_t>(r.re.size());
    if (n > r.ne) {
        input::registra_err({" ** ERROR **"});
        input::registra_err({"    Numero excesivo de rests. de esbeltez"});
        input::registra_err({"    nre=", n, ". Maximo=", r.ne});
        return falla();
    }
    if (n == 0) return 0;
    lista("");
    lista("");
    lista(" Restricciones de Esbeltez");
    lista(raya('=', 25));
    lista(" Numero de restricciones            " + fileio::edita_i(n, 5));
    lista(" Agrupamiento de restricciones      " + fileio::edita_l(r.lrede, 5));
    eco_tramos(r.re, false, [](std::int32_t codigo) { return codigo == 31 ? "NORM" : "ASCE"; });
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// Sections 5 to 7

int seccion_desplazamiento(Restricciones& r, Lector& lc) {
    r.rd.clear();
    r.dadm.clear();
    std::ranges::fill(r.estc_rd, 0);
    bool hallado = false;
    if (busca(lc, {">RES", "DE", "DESP"}, ">RESTRICCIONES DE DESPLAZAMIENTO", hallado) != 0) return 1;
    if (!hallado) return 0;
    std::vector<std::int32_t> en_vigor = todos(r.nhc);
    bool dados = false;
    for (;;) {
        if (lee(lc) != 0) return 1;
        if (es_palabra(1)) {
            if (!palabra(1).starts_with("ESTA")) break;
            if (casos(r, en_vigor, &r.estc_rd) != 0) return 1;
            dados = true;
            continue;
        }
        // The iterative discrete design resizes its first design and every violated one, and the resizing
        // grows profiles for stresses, buckling and slenderness: a displacement it could never make good.
        if (store::iguales(store::control_problema.TIPEJ.vista(), "VDISC")) {
            store::avisos_lineas(
                "SEGUIR",
                {kDiscretoSinDesplazamiento, kRedimensionadoDesplazamiento, std::string(linea_actual())}, 80);
            return falla();
        }
        const int nudo = entero(1), gdl = entero(2);
        if (!es_entero(1) || !es_entero(2) || !es_real(3) || !es_real(4) || nudo < 1 || nudo > r.nu ||
            gdl < 1 || gdl > 6 || !(doble(3) > 0.0) || !(doble(4) > 0.0)) {
            muestra("SEGUIR", {"Datos de restricciones de desplazamiento no válidos", linea_actual()});
            return falla();
        }
        if (!dados) std::ranges::fill(r.estc_rd, 1);
        for (const std::int32_t c : en_vigor) {
            const auto n = static_cast<std::int32_t>(r.rd.size()) + 1;
            if (n > r.caprd) {
                input::registra_err({" **ERROR**"});
                input::registra_err({" dimension de i_rd() insuficiente."});
                input::registra_err({" Minimo", n});
                return falla();
            }
            r.rd.push_back({nudo, gdl, c});
            r.dadm.push_back({static_cast<float>(doble(3)), static_cast<float>(doble(4))});
        }
    }
    if (r.rd.empty()) return 0;
    for (const std::string& l :
         {std::string(), std::string(), std::string(" Restricciones de Desplazamiento"), raya('=', 31),
          std::string(),
          " Numero de restricciones de desplazamiento   " +
              fileio::edita_i(static_cast<std::int64_t>(r.rd.size()), 4),
          std::string(), std::string(" Num.   Num.   Num.   Est.    Desp. máx.    Desp. máx."),
          std::string(" Nudo  GDLL.  GDLG.  Carga      Positivo      Negativo"), raya('-', 53)})
        lista(l);
    for (std::size_t i = 0; i < r.rd.size(); ++i) {
        const auto& f = r.rd[i];
        lista(" " + fileio::edita_i(f[0], 4) + "      " + fileio::edita_i(f[1], 1) + "   " +
              fileio::edita_i(static_cast<std::int64_t>(f[0] - 1) * r.ngdl + f[1], 4) + "   " +
              fileio::edita_i(f[2], 4) + "  " + fileio::edita_e(r.dadm[i][0], 13, 6) + "  " +
              fileio::edita_e(r.dadm[i][1], 13, 6));
    }
    return 0;
}

int seccion_estabilidad(Restricciones& r, Lector& lc) {
    r.nreg = 0;
    std::ranges::fill(r.estc_reg, 0);
    bool hallado = false;
    if (busca(lc, {">RES", "DE", "ESTA", "GLOB"}, ">RESTRICCIONES DE ESTABILIDAD GLOBAL", hallado) != 0)
        return 1;
    if (!hallado) return 0;
    std::string primera;  // the section's first line, shown with a refusal of the whole section
    for (;;) {
        if (lee(lc) != 0) return 1;
        if (primera.empty()) primera = input::linea_leida();
        if (!es_palabra(1)) {
            input::registra_err({" **ERROR**"});
            input::registra_err({" Datos de rest. de estab. no validos"});
            input::registra_err({linea_actual().substr(0, 80)});
            return falla();
        }
        if (!palabra(1).starts_with("ESTA")) break;
        std::vector<std::int32_t> c;
        if (casos(r, c, &r.estc_reg) != 0) return 1;
    }
    if (const std::string_view motivo = sin_factor_critico(); !motivo.empty()) {
        store::avisos_lineas("SEGUIR", {kEstabilidadSinMedida, motivo, primera}, 80);
        return falla();
    }
    r.nreg = 1;
    for (const std::string& l :
         {std::string(), std::string(), std::string(" Restricciones de Estabilidad global"), raya('=', 35),
          std::string(), " Numero de restricciones de estabilidad global   " + fileio::edita_i(r.nreg, 4),
          std::string(), std::string(" Num.   Est."), std::string(" Nudo   Carga"),
          std::string(" ------------")})
        lista(l);
    int k = 0;
    for (int c = 1; c <= r.nhc; ++c)
        if (r.estc_reg[at(c)] == 1) lista(" " + fileio::edita_i(++k, 4) + "    " + fileio::edita_i(c, 4));
    return 0;
}

int seccion_constructiva(Restricciones& r, Lector& lc) {
    r.lpesom = false;
    std::ranges::fill(r.estc_pm, 0);
    r.pesom = 0.0;
    r.dirpm = {0.0, 0.0, -1.0};
    bool hallado = false;
    if (busca(lc, {">RES", "CONS"}, ">RESTRICCIONES CONSTRUCTIVAS", hallado) != 0) return 1;
    if (!hallado) return 0;
    for (;;) {
        if (lee(lc) != 0) return 1;
        if (palabra(1) == "TIPO") {
            // The one constructive restriction: the fitter's weight, "PESO MONTAdoR" in any case. Any
            // other word would leave it out in silence, and the optimum would carry no fitter.
            const int k = tras_igual(2);
            store::Texto<4> peso(palabra(k));
            store::Texto<8> montador(palabra(k + 1));
            store::mayus(peso.datos());
            store::mayus(montador.datos());
            if (peso != "PESO" || !store::iguales(montador.vista(), "MONTADOR") ||
                palabra(k + 1).size() > montador.size())
                return input::rechaza_linea(
                    {"** ERROR ** Restricción constructiva no válida (válida: TIPO = PESO MONTADOR)"});
            r.lpesom = true;
        } else if (palabra(1).starts_with("PESOM")) {
            r.pesom = doble(2);
            r.dirpm = {doble(4), doble(5), doble(6)};
        } else if (palabra(1).starts_with("ESTA")) {
            std::vector<std::int32_t> c;
            if (casos(r, c, nullptr) != 0) return 1;
            for (const std::int32_t e : c) r.estc_pm[at(e)] = e;
        } else {
            break;
        }
    }
    if (!r.lpesom) return 0;
    auto f = [](double v) { return fileio::edita_f(v, 10, 3); };
    for (const std::string& l :
         {std::string(), std::string(" Restricciones constructivas"), raya('=', 27), std::string(" Montador"),
          std::string(" --------"), " Peso del montador:               " + f(r.pesom),
          " Direccion: Coseno director eje X:" + f(r.dirpm[0]),
          "            Coseno director eje Y:" + f(r.dirpm[1]),
          "            Coseno director eje Z:" + f(r.dirpm[2])})
        lista(l);
    for (int i = 0; i < r.nhc; i += 10) {
        std::string l = " Estados de carga:   ";
        for (int j = i; j < std::min(i + 10, r.nhc); ++j)
            l += fileio::edita_i(r.estc_pm[static_cast<std::size_t>(j)], 4);
        lista(l);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// Sections 8 to 10

// Reads lines up to one whose first word begins with ">" or "*" (or is "EOF"), handing the others to
// `linea`; 1 on failure (also the end of the file before such a line).
int hasta_cabecera(Lector& lc, const std::function<int()>& linea) {
    for (;;) {
        if (lee(lc) != 0) return 1;
        const std::string_view w = palabra(1);
        if (es_palabra(1) && (w.starts_with(">") || w.starts_with("*") || w == "EOF")) return 0;
        const int r = linea();
        if (r == 1) return 1;
        if (r == 2) return 0;
    }
}

// The stress ratio and the design scaling multiply the variable of each property set by that set's own
// factor: a variable that the design properties of two property sets read would be given two, an
// irrecoverable error at their first step. Refused when the model asks for either (`que`, the setting and
// its value), naming the variable and the two properties.
int comprueba_variable_de_dos_conjuntos(const std::string& que) {
    int p = 0, q = 0;
    const std::int32_t x = variable_de_dos_conjuntos(p, q);
    if (x == 0) return 0;
    const auto inpd = store::vista<const std::int32_t>(model::kInpd);
    store::avisos_lineas(
        "SEGUIR",
        {"** ERROR ** " + que + ": la variable de diseño " + std::to_string(x) +
             " afecta a varias propiedades (" + std::to_string(p) + " y " + std::to_string(q) +
             ", conjuntos " + std::to_string(inpd[static_cast<std::size_t>(p - 1)]) + " y " +
             std::to_string(inpd[static_cast<std::size_t>(q - 1)]) + ")",
         "   el stress ratio y el escalado del diseño dan a cada conjunto de propiedades su factor"},
        80);
    return falla();
}

int seccion_stress_ratio(Restricciones& r, Lector& lc) {
    std::ranges::fill(r.estc_sr, 1);
    bool hallado = false;
    lc.vigente = false;
    if (copia_bloque(".>STRESS RATIO.", "LINEA", {}, hallado) != 0) return falla();
    if (hallado) {
        const auto s = interruptores();
        std::int32_t e = 0;
        store::Texto<2> disc{"NO"};
        // Each value given is checked where it is read: a number of its type within its range.
        int fallos = 0, rechazados = 0;
        const auto valor = [&](std::string_view clave, auto& v) {
            const int r = input::lee_ajuste_bloque(kRangosAjustes, clave, v, s, e);
            fallos |= r == 1 ? 1 : 0;
            rechazados += r == 2 ? 1 : 0;
        };
        valor("NITSR0", r.nitsr0);
        valor("NITSR1", r.nitsr1);
        valor("MAXVSR", r.maxvsr);
        valor("EXPRT", r.exprt);
        valor("EXPRE", r.expre);
        valor("EXPRD", r.exprd);
        valor("EXPR_EG", r.expr_eg);
        if ((fallos | input::VARBLQ_A("DISC", disc.datos(), s, e)) != 0 || borra_bloque() != 0)
            return falla();
        if (rechazados > 0) return 1;
        r.srdisc = disc.vista() == "SI";
        bool hay = false;
        if (localiza_texto(">STRESS RATIO", hay) != 0 || !hay) return falla();
        if (hasta_cabecera(lc, [&]() {
                if (!palabra(1).starts_with("ESTA")) return 0;
                std::ranges::fill(r.estc_sr, 0);
                std::vector<std::int32_t> c;
                return casos(r, c, &r.estc_sr) != 0 ? 1 : 2;
            }) != 0)
            return 1;
        lc.vigente = false;
    }
    if (r.nitsr0 <= 0 && r.nitsr1 <= 0) return 0;
    if (comprueba_variable_de_dos_conjuntos("NITSR0 = " + std::to_string(r.nitsr0) +
                                            ", NITSR1 = " + std::to_string(r.nitsr1)) != 0)
        return 1;
    for (const std::string& l :
         {std::string(), std::string(), std::string(), std::string(" Optimizacion por Stress Ratio"),
          raya('=', 29), " Numero de iteraciones iniciales     " + fileio::edita_i(r.nitsr0, 10),
          std::string(" Maxima violacion permitida para"),
          "  no realizar un Stress Ratio        " + fileio::edita_f(r.maxvsr, 10, 3),
          " Numero de iteraciones posteriores   " + fileio::edita_i(r.nitsr1, 10),
          " Exponente relajacion/aceleracion rest. tension " + fileio::edita_f(r.exprt, 6, 3),
          " Exponente relajacion/aceleracion rest. esbeltez" + fileio::edita_f(r.expre, 6, 3),
          " Exponente relajacion/aceleracion rest. desplaz." + fileio::edita_f(r.exprd, 6, 3)})
        lista(l);
    return 0;
}

int seccion_redimensionado(Restricciones& r, Lector& lc) {
    std::ranges::fill(r.estc_red, 1);
    r.redim = false;
    bool hallado = false;
    if (busca(lc, {">RED"}, ">REDIMENSIONADO", hallado) != 0) return 1;
    if (!hallado) return 0;
    std::string linea;  // the line that asks for the resizing
    const int fin = hasta_cabecera(lc, [&]() {
        if (palabra(1) == "REDIM") {
            if (palabra(tras_igual(2)).starts_with("SI")) {
                r.redim = true;
                linea = std::string(linea_actual());
            }
        } else if (palabra(1).starts_with("ESTA")) {
            std::ranges::fill(r.estc_red, 0);
            std::vector<std::int32_t> c;
            if (casos(r, c, &r.estc_red) != 0) return 1;
        }
        return 0;
    });
    if (fin != 0 || !r.redim) return fin;
    // The resizing steps the design properties through catalogue profiles, for stresses, buckling and
    // slenderness: a continuous design whose properties name no catalogue range cannot be resized, and a
    // displacement restriction cannot be made good by it.
    std::int32_t npd = 0;
    if (!diseno_discreto() && store::EXISTE_B(catalogues::kNumeroPropiedadesDiseno) &&
        (store::LECMDE(catalogues::kNumeroPropiedadesDiseno, npd) != 0 || !de_catalogo(npd))) {
        store::avisos_lineas("SEGUIR", {kRedimensionadoSinCatalogo, kTiposCatalogo, linea}, 80);
        return falla();
    }
    if (!r.rd.empty()) {
        store::avisos_lineas("SEGUIR",
                             {kRedimensionadoConDesplazamiento, kRedimensionadoDesplazamiento, linea}, 80);
        return falla();
    }
    return 0;
}

int seccion_escalado(Restricciones& r, Lector& lc) {
    r.escal = false;
    bool hallado = false;
    if (lc.vigente && palabra(1).starts_with(">ESC") && palabra(3).starts_with("DISE")) {
        hallado = true;
    } else {
        lc.vigente = false;
        if (localiza_texto(">ESCALADO DEL DISE", hallado) != 0) return falla();
    }
    if (!hallado) return 0;
    if (hasta_cabecera(lc, [&]() {
            if (palabra(1) == "ESCAL" && palabra(tras_igual(2)).starts_with("SI")) r.escal = true;
            return 0;
        }) != 0)
        return 1;
    return r.escal ? comprueba_variable_de_dos_conjuntos("ESCAL = SI") : 0;
}

// LecRestric = LECtura de RESTRICciones: the ten restriction sections in their fixed order, from the
// current line (which ended the objective section). 1 on failure (IESTADO 1, the later sections unread).
int LecRestric(Restricciones& r, Lector& lc) {
    input::LectorLineas& ll = input::lector_lineas;
    const std::int32_t sinasig = ll.SINASIG;
    ll.SINASIG = 1;
    const int resultado = seccion_tension(r, lc) != 0 || seccion_pandeo(r, lc, true) != 0 ||
                                  seccion_pandeo(r, lc, false) != 0 || seccion_esbeltez(r, lc) != 0 ||
                                  seccion_desplazamiento(r, lc) != 0 || seccion_estabilidad(r, lc) != 0 ||
                                  seccion_constructiva(r, lc) != 0 || seccion_stress_ratio(r, lc) != 0 ||
                                  seccion_redimensionado(r, lc) != 0 || seccion_escalado(r, lc) != 0
                              ? 1
                              : 0;
    ll.SINASIG = sinasig;
    return resultado;
}

// ---------------------------------------------------------------------------------------------------
// efuno

struct Objetivo {
    store::Texto<4> tipo{"PESO"};
    std::vector<store::Texto<4>> tcos;
    std::vector<float> cost;
    std::vector<std::array<float, 5>> cosh;
};

// A refused objective section: its records are in the errors file; the line is shown and the load stops.
int falla_efuno() { return input::rechaza_linea({"** ERROR ** Datos de la función objetivo no válidos"}); }

// The factor lines of "FACTORES DE COSTE" up to a word line.
int factores_coste(Objetivo& o, int npg, Lector& lc) {
    if (lee(lc) != 0) return 1;
    if (!(palabra(1).starts_with("FACT") && palabra(2).starts_with("DE") && palabra(3).starts_with("COST"))) {
        input::registra_err({"** ERROR **"});
        input::registra_err({"   Falta la instruccion FACTORES DE COSTE"});
        return falla_efuno();
    }
    int cuenta = 0;
    const bool hormigon = o.tipo == "COSH";
    for (;;) {
        if (lee(lc) != 0) return 1;
        if (es_palabra(1)) break;
        const std::int32_t p = entero(1);
        const bool rango = palabra(2) == "A";
        const std::int32_t q = rango ? entero(3) : p;
        const int v = rango ? 4 : 2;
        if (q > npg || p < 1 || q < p) {
            input::registra_err({"** ERROR ** en FACTORES DE COSTE."});
            input::registra_err({"    Nº de factores ", q > npg ? q : p, " excesivo"});
            input::registra_err({"    Rango válido de 1 a ", npg, "."});
            return falla_efuno();
        }
        for (std::int32_t k = p; k <= q; ++k) {
            if (hormigon) {
                for (int j = 0; j < 5; ++j)
                    o.cosh[at(k)][static_cast<std::size_t>(j)] = static_cast<float>(doble(v + j));
            } else {
                o.tcos[at(k)] = palabra(v).substr(0, 4);
                o.cost[at(k)] = static_cast<float>(doble(v + 1));
            }
        }
        cuenta += q - p + 1;
    }
    if (cuenta != npg) {
        input::registra_err({"** ERROR ** en FACTORES DE COSTE."});
        input::registra_err({"   Numero de factores (", cuenta, " ) distinto "});
        input::registra_err({"   del numero de propiedades (", npg, " )"});
        return falla_efuno();
    }
    return 0;
}

// efuno = Entrada de la FUNción Objetivo: the section ">FUNCION OBJETIVO". 1 on failure.
int efuno(Objetivo& o, int npg, Lector& lc) {
    for (const std::string& l : {std::string(" "), std::string(), raya('*', 31),
                                 std::string(" INTERFASE ANALISIS/OPTIMIZACION"), raya('*', 31)})
        lista(l);
    o.tipo = "PESO";
    o.tcos.assign(static_cast<std::size_t>(npg), store::Texto<4>());
    o.cost.assign(static_cast<std::size_t>(npg), 0.0f);
    o.cosh.assign(static_cast<std::size_t>(npg), {});
    bool hallado = false;
    if (busca(lc, {">FUN", "OBJE"}, ">FUNCION OBJETIVO", hallado) != 0) return 1;
    if (!hallado) {
        muestra("SEGUIR", {"** ERROR ** Falta la sección >FUNCION OBJETIVO"});
        return falla();
    }
    input::LectorLineas& ll = input::lector_lineas;
    const std::int32_t sinasig = ll.SINASIG;
    ll.SINASIG = 1;
    const int leida = lee(lc);
    ll.SINASIG = sinasig;
    if (leida != 0) return 1;
    if (palabra(1).starts_with("TIPF")) o.tipo = palabra(palabra(2).starts_with("=") ? 3 : 2).substr(0, 4);
    constexpr std::array<std::string_view, 7> kTipos = {"PESO", "VOLU", "LONG", "SUPE",
                                                        "COST", "COSC", "COSH"};
    if (std::ranges::none_of(kTipos, [&](std::string_view t) { return o.tipo == t; })) {
        input::registra_err({"**ERROR** Funcion Objetivo *", o.tipo.vista(), "* no valida"});
        return input::rechaza_linea({"** ERROR ** Función objetivo * " + std::string(o.tipo.recortado()) +
                                     " * no válida (PESO VOLU LONG SUPE COST COSC COSH)"});
    }
    // COSC has no cost of its own: its evaluation would store COST's sum and then stop the run
    if (o.tipo == "COSC")
        return input::rechaza_linea({"** ERROR ** Función objetivo * COSC * no implementada (use COST)"});
    const bool coste = o.tipo == "COST" || o.tipo == "COSC";
    if ((coste || o.tipo == "COSH") && factores_coste(o, npg, lc) != 0) return 1;
    for (const std::string& l :
         {std::string(), std::string(), std::string(), std::string(" Funcion Objetivo"), raya('*', 16),
          std::string(), " Tipo de Funcion Objetivo              " + std::string(o.tipo.vista())})
        lista(l);
    if (coste) {
        for (const std::string& l : {std::string(), std::string(), std::string(" Factores de coste"),
                                     std::string(" Prop.    Tipo      Factor"), raya('-', 25)})
            lista(l);
        for (int p = 1; p <= npg; ++p)
            lista(" " + fileio::edita_i(p, 5) + "    " + std::string(o.tcos[at(p)].vista()) +
                  fileio::edita_e(o.cost[at(p)], 12, 5));
    } else if (o.tipo == "COSH") {
        for (const std::string& l :
             {std::string(), std::string(), std::string(" Factores de coste para hormigon"),
              std::string(" Prop.        F!        CH        CE       CAL       CAT"), raya('-', 55)})
            lista(l);
        for (int p = 1; p <= npg; ++p) {
            std::string l = " " + fileio::edita_i(p, 5);
            for (const float f : o.cosh[at(p)]) l += fileio::edita_f(f, 10, 1);
            lista(l);
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// MDIAO: the store side

// Slots the evaluation takes (one per value it computes), kind by kind.
std::int32_t marcados(const std::vector<std::int32_t>& v) {
    return static_cast<std::int32_t>(std::ranges::count(v, 1));
}
std::int32_t huecos(const Restricciones& r) {
    const std::int32_t tension = r.rt.empty() ? 0
                                 : r.lred     ? r.npg * marcados(r.estc_rtp)
                                              : static_cast<std::int32_t>(r.rt.size());
    const std::int32_t esbeltez =
        r.re.empty() ? 0 : (r.lrede ? r.npg : static_cast<std::int32_t>(r.re.size())) * marcados(r.estc_re);
    const std::int32_t estabilidad = r.nreg > 0 ? marcados(r.estc_reg) : 0;
    return tension + static_cast<std::int32_t>(r.rpg.size() + r.rpl.size() + r.rd.size()) + esbeltez +
           estabilidad;
}

// Writes rows into a column-major integer array of `filas` rows (the first ncol columns).
template <std::size_t N>
void escribe_filas(std::string_view nombre, int filas, const std::vector<std::array<std::int32_t, N>>& v) {
    const auto a = store::vista<std::int32_t>(nombre);
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = 0; j < N; ++j) a[i + j * static_cast<std::size_t>(filas)] = v[i][j];
}
int escribe_casos(std::string_view nombre, const std::vector<std::int32_t>& v) {
    return store::ESCMDE_A(nombre, v);
}

// A list's array shrunk to its rows, or deleted with its reduced-set table when empty.
int ajusta_lista(const store::Nombre& lista_n, const store::Nombre* reducida, int cap, std::size_t n,
                 bool agrupada) {
    if (n < 1) return store::BORRA(lista_n) | (reducida ? store::BORRA(*reducida) : 0);
    int r = static_cast<int>(n) < cap ? store::REDUCE(lista_n, cap - static_cast<int>(n), 0, 0) : 0;
    if (reducida && !agrupada) r |= store::BORRA(*reducida);
    return r;
}

}  // namespace

// suma_flexion: the bending rule of a profile family in the rigid-jointed space bar's steel check.
SumaFlexion suma_flexion(const store::Texto<4>& familia) {
    constexpr std::array<std::string_view, 3> kVectorial{"TUBV", "SHC ", "SRED"};
    constexpr std::array<std::string_view, 10> kAbsoluta{"IPE ", "IPN ", "IPNC", "HEB ", "HEA ",
                                                         "HEM ", "UPNC", "UPNP", "SHR ", "SHRC"};
    const auto es = [&](std::string_view f) { return familia == f; };
    if (std::ranges::any_of(kVectorial, es)) return SumaFlexion::vectorial;
    if (std::ranges::any_of(kAbsoluta, es)) return SumaFlexion::absoluta;
    return SumaFlexion::ninguna;
}

// MDIAO = Modelo de DIseño: Analisis/Optimizacion: the objective and restriction data.
// Store:   creates the arrays of the folder header's list (full size), then shrinks or deletes them;
//          NREST; ICPD(1), ICON(1) = NREST, ICPD(2), ICON(2) = 0; PRPD(3) = NREST when it holds
//          kTodasRestricciones (NMAXRO not given); reads IRDC. May move arrays.
// Blocks:  IESTADO 1 on failure (arrays left at full size after a reader's failure) and after a number of
//          the list "RESTRICCIONES A CONSIDERAR" outside 1..NREST, refused at the list's line.
// Notes:   NREST counts the slots the evaluation fills: the rows of each list, but under grouping one per
//          property set and marked case (stress, slenderness), slenderness rows once per marked case, and
//          one per marked global-stability case.
void MDIAO() {
    auto falla_mdiao = [] { store::ERRIRR("MDIAO"); };
    Restricciones r;
    std::int32_t n = 0;
    double x = 0.0;
    store::Texto<4> w;
    for (const auto& [orden, destino] : {std::pair{"NE  ", &r.ne},
                                         {"NU  ", &r.nu},
                                         {"NGDL", &r.ngdl},
                                         {"NR  ", &r.nr},
                                         {"NPG ", &r.npg},
                                         {"NHC ", &r.nhc}}) {
        if (model::inf_pc_a(0, orden, n, x, w) != 0) return falla_mdiao();
        *destino = n;
    }
    r.caprd = std::max(1, std::min(200, r.nhc * r.nu * r.ngdl - r.nr));
    const int ne = std::max(r.ne, 1), nhc = std::max(r.nhc, 1), npg = std::max(r.npg, 1);
    struct A {
        const store::Nombre nombre;
        std::string_view tipo;
        int nf, nc;
    };
    const std::vector<A> arrays{{kTipoObjetivo, "A4", 1, 1},
                                {kBaseCoste, "A4", npg, 1},
                                {kFactorCoste, "R", npg, 1},
                                {kCosteHormigon, "R", npg, 5},
                                {kNumRT, "E", 1, 1},
                                {kListaRT, "E", std::max(r.cap_rt(), 1), 6},
                                {kAgrupaRT, "L", 1, 1},
                                {kReducidaRT, "E", npg, nhc},
                                {kCasosRT, "E", nhc, 1},
                                {kNorma, "A8", 1, 1},
                                {kPandeo, "L", 1, 1},
                                {kAsce, "L", 1, 1},
                                {kTornillos, "L", 1, 1},
                                {kNumRPG, "E", 1, 1},
                                {kListaRPG, "E", std::max(r.cap_pg(), 1), 4},
                                {kAgrupaRPG, "L", 1, 1},
                                {kReducidaRPG, "E", npg, nhc},
                                {kPandeoGlobal, "A4", 1, 1},
                                {kCasosRPG, "E", nhc, 1},
                                {kHayPandeoGlobal, "L", 1, 1},
                                {kNumRE, "E", 1, 1},
                                {kListaRE, "E", ne, 3},
                                {kAgrupaRE, "L", 1, 1},
                                {kReducidaRE, "E", npg, nhc},
                                {kCasosRE, "E", nhc, 1},
                                {kNumRD, "E", 1, 1},
                                {kListaRD, "E", r.caprd, 3},
                                {kDesplazamientoAdmisible, "R", r.caprd, 2},
                                {kCasosRD, "E", nhc, 1},
                                {kNumRPL, "E", 1, 1},
                                {kListaRPL, "E", std::max(r.cap_pg(), 1), 4},
                                {kAgrupaRPL, "L", 1, 1},
                                {kReducidaRPL, "E", npg, nhc},
                                {kCasosRPL, "E", nhc, 1},
                                {kNumREG, "E", 1, 1},
                                {kCasosREG, "E", nhc, 1},
                                {kPesoMontadorSi, "L", 1, 1},
                                {kPesoMontador, "D", 1, 1},
                                {kDireccionMontador, "D", 3, 1},
                                {kCasosPM, "E", nhc, 1},
                                {kCiclosSRInicio, "E", 1, 1},
                                {kViolacionSR, "D", 1, 1},
                                {kCiclosSRIteracion, "E", 1, 1},
                                {kExponenteTension, "D", 1, 1},
                                {kExponenteEsbeltez, "D", 1, 1},
                                {kExponenteDesplazamiento, "D", 1, 1},
                                {kExponenteEstabilidad, "D", 1, 1},
                                {kCasosSR, "E", nhc, 1},
                                {kSRDiscreto, "L", 1, 1},
                                {kCasosRedimensionado, "E", nhc, 1},
                                {kRedimensionado, "L", 1, 1},
                                {kEscalado, "L", 1, 1},
                                {kListaElementos, "E", std::max(ne, nhc), 1},
                                {kListaCasos, "E", std::max(ne, nhc), 1}};
    int p = 0;
    for (const A& a : arrays)
        if (store::CREA_C(a.nombre, a.tipo, a.nf, a.nc, 1, p) != 0) return falla_mdiao();
    for (auto* v : {&r.estc_rtp, &r.estc_rpg, &r.estc_rpl, &r.estc_re, &r.estc_rd, &r.estc_reg, &r.estc_pm,
                    &r.estc_sr, &r.estc_red})
        v->assign(static_cast<std::size_t>(r.nhc), 0);
    Objetivo o;
    Lector lc;
    lc.vigente = true;
    if (efuno(o, r.npg, lc) != 0 || LecRestric(r, lc) != 0) return;
    if (store::BORRA(kListaElementos) != 0 || store::BORRA(kListaCasos) != 0) return falla_mdiao();
    // Objective.
    if (store::ESCMDA(kTipoObjetivo, o.tipo.vista()) != 0) return falla_mdiao();
    if (o.tipo == "COST" || o.tipo == "COSC") {
        if (store::ESCMDA(kBaseCoste, std::span<const store::Texto<4>>(o.tcos)) != 0 ||
            store::ESCMDR_A(kFactorCoste, o.cost) != 0)
            return falla_mdiao();
    } else if (store::BORRA(kFactorCoste) != 0 || store::BORRA(kBaseCoste) != 0) {
        return falla_mdiao();
    }
    {
        const auto cosh = store::vista<float>(kCosteHormigon);
        for (std::size_t i = 0; i < o.cosh.size(); ++i)
            for (std::size_t j = 0; j < 5; ++j) cosh[i + j * o.cosh.size()] = o.cosh[i][j];
    }
    // The lists.
    escribe_filas(kListaRT, std::max(r.cap_rt(), 1), r.rt);
    escribe_filas(kListaRPG, std::max(r.cap_pg(), 1), r.rpg);
    escribe_filas(kListaRPL, std::max(r.cap_pg(), 1), r.rpl);
    escribe_filas(kListaRE, ne, r.re);
    escribe_filas(kListaRD, r.caprd, r.rd);
    {
        const auto dadm = store::vista<float>(kDesplazamientoAdmisible);
        for (std::size_t i = 0; i < r.dadm.size(); ++i) {
            dadm[i] = r.dadm[i][0];
            dadm[i + static_cast<std::size_t>(r.caprd)] = r.dadm[i][1];
        }
    }
    const auto cuenta = [](std::size_t v) { return static_cast<std::int32_t>(v); };
    if (escribe_casos(kCasosRT, r.estc_rtp) != 0 || escribe_casos(kCasosRPG, r.estc_rpg) != 0 ||
        escribe_casos(kCasosRPL, r.estc_rpl) != 0 || escribe_casos(kCasosRE, r.estc_re) != 0 ||
        escribe_casos(kCasosRD, r.estc_rd) != 0 || escribe_casos(kCasosREG, r.estc_reg) != 0 ||
        escribe_casos(kCasosPM, r.estc_pm) != 0 || escribe_casos(kCasosSR, r.estc_sr) != 0 ||
        escribe_casos(kCasosRedimensionado, r.estc_red) != 0 || store::ESCMDA(kNorma, r.norma.vista()) != 0 ||
        store::ESCMDL(kPesoMontadorSi, r.lpesom) != 0 || store::ESCMDD(kPesoMontador, r.pesom) != 0 ||
        store::ESCMDD_A(kDireccionMontador, r.dirpm) != 0 || store::ESCMDL(kSRDiscreto, r.srdisc) != 0 ||
        store::ESCMDL(kRedimensionado, r.redim) != 0 || store::ESCMDL(kEscalado, r.escal) != 0 ||
        store::ESCMDE(kNumRT, cuenta(r.rt.size())) != 0 || store::ESCMDL(kAgrupaRT, r.lred) != 0 ||
        ajusta_lista(kListaRT, &kReducidaRT, std::max(r.cap_rt(), 1), r.rt.size(), r.lred) != 0 ||
        store::ESCMDE(kNumRE, cuenta(r.re.size())) != 0 || store::ESCMDL(kAgrupaRE, r.lrede) != 0 ||
        ajusta_lista(kListaRE, &kReducidaRE, ne, r.re.size(), r.lrede) != 0 ||
        store::ESCMDE(kNumRD, cuenta(r.rd.size())) != 0 ||
        (r.rd.empty() ? store::BORRA(kDesplazamientoAdmisible)
         : static_cast<int>(r.rd.size()) < r.caprd
             ? store::REDUCE(kDesplazamientoAdmisible, r.caprd - static_cast<int>(r.rd.size()), 0, 0)
             : 0) != 0 ||
        ajusta_lista(kListaRD, nullptr, r.caprd, r.rd.size(), false) != 0 ||
        store::ESCMDL(kAsce, r.lasce) != 0 || store::ESCMDL(kHayPandeoGlobal, r.lpand_g) != 0 ||
        store::ESCMDE(kNumRPG, cuenta(r.rpg.size())) != 0 || store::ESCMDL(kAgrupaRPG, r.lredpg) != 0 ||
        ajusta_lista(kListaRPG, nullptr, std::max(r.cap_pg(), 1), r.rpg.size(), true) != 0 ||
        store::ESCMDE(kNumRPL, cuenta(r.rpl.size())) != 0 || store::ESCMDL(kAgrupaRPL, r.lredpl) != 0 ||
        ajusta_lista(kListaRPL, nullptr, std::max(r.cap_pg(), 1), r.rpl.size(), true) != 0 ||
        store::ESCMDE(kNumREG, r.nreg) != 0)
        return falla_mdiao();
    const std::int32_t nrest = huecos(r);
    for (const std::string& l :
         {std::string(), std::string(), std::string(), std::string(" Resumen de Restricciones de diseño"),
          raya('=', 34), " Numero total de restricciones      " + fileio::edita_i(nrest, 5),
          "    Norma:                          " + std::string(r.norma.vista()),
          "    de tension                      " + fileio::edita_i(cuenta(r.rt.size()), 5),
          "    de pandeo global de elementos   " + fileio::edita_i(cuenta(r.rpg.size()), 5),
          "    de pandeo local de elementos    " + fileio::edita_i(cuenta(r.rpl.size()), 5),
          "    de esbeltez de elementos        " + fileio::edita_i(cuenta(r.re.size()), 5),
          "    de desplazamiento               " + fileio::edita_i(cuenta(r.rd.size()), 5),
          "    de estabilidad global           " + fileio::edita_i(r.nreg, 5)})
        lista(l);
    if (store::CREA_C(kNumRestricciones, "E", 1, 1, 1, p) != 0 ||
        store::ESCMDE(kNumRestricciones, nrest) != 0 || !store::EXISTE_B(design::kContadoresDiseno) ||
        !store::EXISTE_B(design::kControlOptimizador))
        return falla_mdiao();
    for (const store::Nombre* c : {&design::kContadoresDiseno, &design::kControlOptimizador}) {
        const auto v = store::vista<std::int32_t>(*c);
        v[0] = nrest;
        v[1] = 0;
    }
    // The list of restrictions to consider, read before they were counted.
    if (const int r = comprueba_restricciones_considerar(nrest); r != 0)
        return r == 1 ? falla_mdiao() : void();
    // A reduction block that does not bound the restrictions passed passes them all.
    if (store::EXISTE_B(kParametrosReduccion)) {
        double& nmaxro = store::vista<double>(kParametrosReduccion)[2];
        if (nmaxro == kTodasRestricciones) nmaxro = nrest;
    }
    if (store::ESCMDE(kCiclosSRInicio, r.nitsr0) != 0 || store::ESCMDE(kCiclosSRIteracion, r.nitsr1) != 0 ||
        store::ESCMDD(kViolacionSR, r.maxvsr) != 0 || store::ESCMDD(kExponenteTension, r.exprt) != 0 ||
        store::ESCMDD(kExponenteEsbeltez, r.expre) != 0 ||
        store::ESCMDD(kExponenteDesplazamiento, r.exprd) != 0 ||
        store::ESCMDD(kExponenteEstabilidad, r.expr_eg) != 0)
        return falla_mdiao();
}

std::int32_t variable_de_dos_conjuntos(int& p, int& q) {
    std::int32_t npd = 0;
    if (!store::EXISTE_B(catalogues::kNumeroPropiedadesDiseno) ||
        store::LECMDE(catalogues::kNumeroPropiedadesDiseno, npd) != 0 || npd < 2 ||
        !store::EXISTE_B(catalogues::kVariablesLey) || !store::EXISTE_B(model::kInpd))
        return 0;
    const auto invp = store::vista<const std::int32_t>(catalogues::kVariablesLey);
    const auto inpd = store::vista<const std::int32_t>(model::kInpd);
    if (std::ssize(invp) < npd || std::ssize(inpd) < npd) return 0;
    for (std::size_t j = 1; j < static_cast<std::size_t>(npd); ++j)
        for (std::size_t i = 0; i < j; ++i)
            if (invp[j] >= 1 && invp[i] == invp[j] && inpd[i] != inpd[j]) {
                p = static_cast<int>(i) + 1;
                q = static_cast<int>(j) + 1;
                return invp[j];
            }
    return 0;
}

}  // namespace problema
