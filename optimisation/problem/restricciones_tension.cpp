// optimisation/problem/restricciones_tension.cpp: restriction sections 1 to 4 (stress, global and local
// buckling, slenderness) with the load-time refusals of the steel check that serve them (a rigid-jointed
// space bar of a family without bending rule, a member without the structural type its standard needs, a
// plane element under a stress kind other than Von Mises), and the bending rule of a profile family
// (suma_flexion). Called by LecRestric (restricciones.cpp) and the steel check; calls the reading helpers
// of restricciones_lectura.cpp, the model queries and the message routines.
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
#include "optimisation/problem/restricciones_interno.h"

namespace problema::restricciones_interno {

namespace {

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
constexpr std::string_view kTiposEstructurales =
    "   (TIPOS ESTRUCTURALES y su número en la línea del elemento)";
constexpr std::int32_t kCodigoVonMises = 17;  // TEVM
constexpr std::string_view kSoloVonMises = "   (en elementos planos: TIPO TEVM, tensión de Von Mises)";
constexpr std::string_view kSinReglaFlexion =
    "   (válidos: TUBV SHC SRED IPE IPN IPNC HEB HEA HEM UPNC UPNP SHR SHRC)";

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
    store::avisos_lineas("SEGUIR",
                         {msj::compone(msj::kSinTipoEstructural, {std::to_string(e), norma}),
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

}  // namespace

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
                    {msj::compone(msj::kPlanoRestriccionBarras, {std::to_string(e), plano.recortado(), w}),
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
                sin_regla = {msj::compone(msj::kBarraSinRegla, {std::to_string(e), familia.recortado()}),
                             input::linea_leida()};
        if (!dados) std::ranges::fill(r.estc_rtp, 1);
        for (const std::int32_t c : en_vigor)
            for (const std::int32_t e : elementos) r.rt.push_back({e, c, it->codigo});
        return 0;
    };
    if (lee_grupos(r, lc, g) != 0) return 1;
    if (!g.leido) {
        input::registra_err({msj::kErrorRegistro});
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
        input::registra_err({msj::kError});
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
        input::registra_err({global ? msj::kErrorRegistro : msj::kErrorRegistroCorto});
        input::registra_err(
            {global ? "   No se han definido el tipo y los" : "  No se han definido el tipo y los"});
        input::registra_err({global ? "   elementos con restriccion de pandeo global"
                                    : " elementos con restriccion de pandeo local"});
        return falla();
    }
    if (n > r.cap_pg()) {
        input::registra_err({msj::kError});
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
        muestra("SEGUIR", {msj::kLecturaEsbeltez, "            No se han definido el tipo y los elementos"});
        return falla();
    }
    const auto n = static_cast<std::int32_t>(r.re.size());
    if (n > r.ne) {
        input::registra_err({msj::kError});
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

}  // namespace problema::restricciones_interno

namespace problema {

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

}  // namespace problema
