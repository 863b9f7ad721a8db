// optimisation/problem/propiedades_diseno.cpp: the section ">PROPIEDADES DE DISEÑO" (EPRODI) with the
// checks that serve it (the profile type code of a property, the thickness of a plane element, the bounds
// of each property's law) and the checks of the design properties against a design on catalogue profiles
// (one term of one factor, the interpolation between two profiles, a variable shared by properties).
// Called by MDIOA (secciones_diseno.cpp); calls the law helpers of secciones_diseno.cpp, the model
// queries, the line reader, the profile library and the message routines.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "catalogues/catalogues.h"
#include "catalogues/propiedades_seccion.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "input/lenguaje.h"
#include "model/consultas.h"
#include "optimisation/problem/internal.h"
#include "optimisation/problem/secciones_diseno_interno.h"
#include "store/servicios.h"

namespace problema::secciones_interno {

namespace {

// ---------------------------------------------------------------------------------------------------
// EPRODI

void falla_eprodi() {
    store::estado_general.IESTADO = 1;
    store::AVISOS("ATENCION_NoA", "En EPRODI");
}

// The refusal of a property or term line: its text, then the line as read with its number.
void no_validos_p(std::string_view tilde) {
    static_cast<void>(input::rechaza_linea({"Datos de propiedades de diseño no " + std::string(tilde)}));
}

// The law kinds of a design property: "AREA", "INER" and "ESP " give one positive value (constant plus
// terms); "VARS" gives the dimensions of a concrete section, one per term, and "VL_M" those of a
// thin-walled section, one per two terms: never negative (a lip or a reinforcement may be 0).
struct LeyPositiva {
    std::string_view ley, magnitud, no_da;
};
constexpr std::array<LeyPositiva, 3> kLeyesPositivas = {{{"AREA", "área", "un área positiva"},
                                                         {"INER", "inercia", "una inercia positiva"},
                                                         {"ESP ", "espesor", "un espesor positivo"}}};

// The profile type code of design property p against the codes its law and the execution type use: the
// catalogue ranges of a discrete design (CONDIS), the families the section fits know for an "AREA" or
// "INER" law (COEFSA), "ESP" for an "ESP" law. An unknown code is refused at its line: it would end every
// design's evaluation in an irrecoverable error. The section types of "VARS" and "VL_M" laws are checked
// with their dimensions.
int comprueba_tipo_perfil(int p, std::string_view tipv, const std::string& linea) {
    const store::Texto<4> tipp = store::vista<store::Texto<4>>(model::kTipp)[at(p)];
    const bool esp = tipv == "ESP ";
    if (tipv != "AREA" && tipv != "INER" && !esp) return 0;
    const bool valido = diseno_discreto() ? design::tipo_discreto(tipp.vista())
                        : esp             ? tipp == "ESP"
                                          : design::familia_ajustada(tipp.vista(), tipv);
    if (valido) return 0;
    muestra("SEGUIR",
            {msj::compone(msj::kTipoPerfilLey,
                          {std::to_string(p), store::recorta(tipp.vista()), store::recorta(tipv)}),
             diseno_discreto() ? "   Tipos válidos: LSdd, LCdd, TUBd, TUBV, MIPE, IPE, IPND, IPNC, IPN, "
                                 "HEB, UPNC, UPNP, UPN"
             : esp             ? "   Tipo válido: ESP"
             : tipv == "INER"  ? "   Tipos válidos: RECT, I/A2, I4A2"
                               : "   Tipos válidos: IPE, MIPE, IPN, IPND, IPNC, HEB, UPNC, UPNP, RECT, "
                                 "I/A2, I4A2, LS00, LS03 a LS08, LS10, LS12, LC00, LC04 a LC06, LC08, "
                                 "LC10, LC12, LC15, LC16, LC18, TUB2 a TUB6, TUB8, TUBV",
             linea});
    store::estado_general.IESTADO = 1;
    return 1;
}

// The first plane-strain element (of the ne of the model) whose property set is s; 0 when none.
int elemento_deformacion_plana(int ne, std::int32_t s) {
    for (int e = 1; e <= ne; ++e) {
        std::array<std::int32_t, 1> n{};
        std::array<double, 1> x{};
        std::array<store::Texto<4>, 1> clase{};
        if (model::Inf_elems(e, "TIPA", n, x, clase) == 0 && clase[0] == "EPDP" &&
            model::Inf_elems(e, "KPG ", n, x, clase) == 0 && n[0] == s)
            return e;
    }
    return 0;
}

// A thickness law ("ESP ") on the property set of a plane-strain element: plane strain analyses a slice
// of unit thickness, so the thickness changes the volume and nothing of the analysis, and a design would
// drive it to its lower bound. Refused at the property's line.
int comprueba_espesor(int ne, int p, std::string_view tipv, const std::string& linea) {
    if (tipv != "ESP ") return 0;
    const std::int32_t s = store::vista<const std::int32_t>(model::kInpd)[at(p)];
    const int e = elemento_deformacion_plana(ne, s);
    if (e == 0) return 0;
    muestra(
        "SEGUIR",
        {msj::compone(msj::kEspesorPlano, {std::to_string(p), std::to_string(s), std::to_string(e)}),
         "   La deformación plana analiza un espesor unidad: su espesor no es variable de diseño", linea});
    store::estado_general.IESTADO = 1;
    return 1;
}

// The design property p of law kind `tipv` must give valid values at the initial design and at its
// variables' bounds; a kind the design model does not know is refused too, and so is a law with fewer
// terms than its section type's dimensions take: two each for "VL_M" (at most 10 terms: a DTSS, DTAT or
// ZETA section cannot be given all its dimensions), one each for "VARS"; and a thickness of a plane-strain
// element (ne: the model's elements).
int comprueba_propiedad(int ne, int cap, int p, int nterm, std::string_view tipv, const std::string& linea) {
    const std::string cabeza = "Propiedad de diseño " + std::to_string(p);
    if (comprueba_tipo_perfil(p, tipv, linea) != 0 || comprueba_espesor(ne, p, tipv, linea) != 0) return 1;
    for (const LeyPositiva& l : kLeyesPositivas) {
        if (tipv != l.ley) continue;
        const ReglaLey regla{[&](std::span<const double> x) {
                                 return std::vector<ValorLey>{
                                     {std::string(l.magnitud), valor_ley(kPropiedades, cap, p, nterm, x)}};
                             },
                             0.0, kInfinito, true, l.no_da};
        return comprueba_limites_ley(regla, cabeza, linea);
    }
    if (tipv == "VARS" || tipv == "VL_M") {
        // A concrete section ("VARS") takes one term per dimension, a thin-walled one ("VL_M") two.
        const bool hormigon = tipv == "VARS";
        const int por_dimension = hormigon ? 1 : 2;
        // The dimensions are those of a section the calculator draws: a law of another section type (a
        // catalogue family) has no polygon to give them to, and the analysis would fail on it.
        const store::Texto<4> tipp = store::vista<store::Texto<4>>(model::kTipp)[at(p)];
        const std::string tipo(store::recorta(tipp.vista()));
        const int dimensiones = hormigon ? catalogues::valores_hormigon(tipp.vista())
                                         : catalogues::dimensiones_pared_delgada(tipp.vista());
        if (dimensiones == 0) {
            muestra("SEGUIR", {msj::compone(msj::kLeyTipoSeccion, {cabeza, tipv, tipo}),
                               hormigon ? "   Tipos válidos: VHSR, VHST, PHSR, PHSC"
                                        : "   Tipos válidos: DTDS, DTSS, DTAT, ZETA",
                               linea});
            store::estado_general.IESTADO = 1;
            return 1;
        }
        // Every dimension takes its terms: a shorter law would leave the last dimensions 0 (a thin-walled
        // section with no flange or no web, a beam with no width or no reinforcement).
        if (const int necesarios = por_dimension * dimensiones; nterm < necesarios) {
            muestra("SEGUIR", {msj::compone(msj::kLeyTerminos, {cabeza, tipv, std::to_string(nterm)}),
                               "   El tipo de sección " + tipo + " necesita " + std::to_string(necesarios) +
                                   (hormigon ? " (uno por dimensión)" : " (dos por dimensión)"),
                               linea});
            store::estado_general.IESTADO = 1;
            return 1;
        }
        const ReglaLey regla{
            [&](std::span<const double> x) {
                std::vector<ValorLey> d;
                for (int t = 1; t <= nterm; t += por_dimension) {
                    double v = 0.0;
                    for (int u = t; u < t + por_dimension && u <= nterm; ++u)
                        v += valor_termino(kPropiedades, cap, p, u, x);
                    d.push_back({"dimensión " + std::to_string((t - 1) / por_dimension + 1), v});
                }
                return d;
            },
            0.0, kInfinito, false, "dimensiones no negativas"};
        return comprueba_limites_ley(regla, cabeza, linea);
    }
    muestra("SEGUIR", {msj::compone(msj::kLeyNoValida, {cabeza, store::recorta(tipv)}), linea});
    store::estado_general.IESTADO = 1;
    return 1;
}

// The laws of the npd design properties as the catalogue paths read them, one term of one factor each
// (views: a loan).
design::Ley ley_catalogo(int npd) {
    return {store::vista<const float>(design::kSumaPropiedad),
            store::vista<const float>(catalogues::kFactoresLey),
            store::vista<const std::int32_t>(catalogues::kVariablesLey),
            store::vista<const float>(catalogues::kExponentesLey),
            npd,
            1,
            1};
}

}  // namespace

// EPRODI = Entrada de PROpiedades de DIseño: the design-property section.
//   l [in,out] sizes, NVD and the used-variable flags; npd [out] the design properties read
// Store:   writes INPD, TIPP, TIPV, SUMP, FACP, INVP, EXVP at capacity NE and I_VDIS columns 1 (kind 1).
// Blocks:  IESTADO 1 on failure ("En EPRODI").
// Notes:   property numbers must be 1..NPD, each once; variable numbers 1..NVD; more than 10 terms or
//          pairs are refused at their line, before anything of it is stored.
void EPRODI(Lectura& l, int& npd, int& nvp) {
    npd = 0;
    nvp = 0;
    std::ranges::fill(l.usada, 0);
    const auto ivdis = store::vista<std::int32_t>(design::kDescriptorVariables);
    std::fill(ivdis.begin(), ivdis.begin() + 2 * l.nvd, 0);
    bool hallado = false;
    if (busca_seccion({">PRO", "DE", "DISE"}, ">PROPIEDADES DE DISE", hallado) != 0) return falla_eprodi();
    if (!hallado) return;
    const int cap = l.cap_p;
    std::vector<char> vista_p(static_cast<std::size_t>(cap), 0);
    std::vector<std::string>& lineas_p = l.lineas_p;
    std::vector<int>& nterms = l.terminos_p;
    lineas_p.assign(static_cast<std::size_t>(cap), {});
    nterms.assign(static_cast<std::size_t>(cap), 0);
    l.factores_p.assign(static_cast<std::size_t>(cap), 0);
    int mayor_p = 0, mayor_t = 0, mayor_v = 0;
    for (;;) {
        if (input::LEELIN() != 0) return falla_eprodi();
        if (es_palabra(1)) break;
        if (!es_entero(1) || !es_entero(2) || !es_palabra(3) || !es_palabra(4) || !es_real(5) ||
            !es_entero(6)) {
            no_validos_p("válidos");
            return falla_eprodi();
        }
        const int p = entero(1), nterm = entero(6);
        if (p < 1 || p > cap) {
            registra_avs({"**ERROR** Superado el número máximo de propiedades de diseño"});
            registra_avs({"          kpd =", p, ", mpd = ", cap});
            static_cast<void>(input::rechaza_linea(
                {msj::compone(msj::kPropiedadFuera, {std::to_string(p), std::to_string(cap)})}));
            return falla_eprodi();
        }
        if (vista_p[at(p)] != 0 || entero(2) < 1 || entero(2) > l.npg || nterm < 0) {
            no_validos_p("válidos");
            return falla_eprodi();
        }
        if (nterm > kTerminosP) {
            static_cast<void>(input::rechaza_linea(
                {"Dimensiones insuficientes",
                 "   nmtap = " + std::to_string(nterm) + " > mtap =" + std::to_string(kTerminosP)}));
            return falla_eprodi();
        }
        vista_p[at(p)] = 1;
        lineas_p[at(p)] = input::linea_leida();
        store::vista<std::int32_t>(model::kInpd)[at(p)] = entero(2);
        store::vista<store::Texto<4>>(model::kTipp)[at(p)] = palabra(3).substr(0, 4);
        store::vista<store::Texto<4>>(catalogues::kTipoLey)[at(p)] = palabra(4).substr(0, 4);
        store::vista<float>(design::kSumaPropiedad)[at(p)] = static_cast<float>(doble(5));
        nterms[at(p)] = nterm;
        ++npd;
        mayor_p = std::max(mayor_p, p);
        mayor_t = std::max(mayor_t, nterm);
        for (int t = 1; t <= nterm; ++t) {
            if (input::LEELIN() != 0) return falla_eprodi();
            Termino term;
            if (lee_termino(term, false) != 0) {
                no_validos_p("validos");
                return falla_eprodi();
            }
            if (static_cast<int>(term.pares.size()) > kFactoresP) {
                static_cast<void>(input::rechaza_linea(
                    {"Dimensiones insuficientes", "   nmvap = " + std::to_string(term.pares.size()) +
                                                      " > mvap =" + std::to_string(kFactoresP)}));
                return falla_eprodi();
            }
            for (const auto& [v, e] : term.pares) {
                if (v < 1 || v > l.nvd) {
                    static_cast<void>(variable_fuera(v, l.nvd, "propiedad"));
                    return falla_eprodi();
                }
                if (asigna_tipo(l, v, 1, true) != 0) return falla_eprodi();
            }
            guarda_termino(kPropiedades, cap, p, t, term);
            mayor_v = std::max(mayor_v, static_cast<int>(term.pares.size()));
            l.factores_p[at(p)] = std::max(l.factores_p[at(p)], static_cast<int>(term.pares.size()));
        }
    }
    if (npd > l.npg) {
        muestra("SEGUIR", {"Número excesivo de propiedades de diseño",
                           " NPD = " + std::to_string(npd) + " NPG =  " + std::to_string(l.npg) + ")"});
        return falla_eprodi();
    }
    if (mayor_p > npd) {
        registra_avs({"**ERROR** Superado el número máximo de propiedades de diseño"});
        registra_avs({"          kpd =", mayor_p, ", mpd = ", npd});
        static_cast<void>(input::rechaza_linea(
            {msj::compone(msj::kPropiedadesHueco, {std::to_string(mayor_p), std::to_string(npd)})}));
        return falla_eprodi();
    }
    for (int p = 1; p <= npd; ++p)
        if (comprueba_propiedad(l.ne, cap, p, nterms[at(p)],
                                store::vista<store::Texto<4>>(catalogues::kTipoLey)[at(p)].vista(),
                                lineas_p[at(p)]) != 0)
            return falla_eprodi();
    nvp = l.usadas();
    for (const std::string_view s : {" *******************************", " INTERFASE OPTIMIZACION/ANALISIS",
                                     " *******************************"})
        lista(s);
    if (npd < 1) return;
    lista("");
    lista(" Relaciones Vars. Optimizacion/Vars. Propiedades");
    lista(" Propiedades: " + fileio::edita_i(npd, 5) + "  Terminos: " + fileio::edita_i(mayor_t, 3) +
          "  Pares: " + fileio::edita_i(mayor_v, 3) + "  Variables: " + fileio::edita_i(nvp, 5));
    lista(" Prop.  Conj.  Tipo  Ley       Constante  Terminos");
    const auto inpd = store::vista<std::int32_t>(model::kInpd);
    const auto tipp = store::vista<store::Texto<4>>(model::kTipp);
    const auto tipv = store::vista<store::Texto<4>>(catalogues::kTipoLey);
    eco_leyes(
        kPropiedades, cap, npd,
        [&](int p) {
            return " " + fileio::edita_i(p, 5) + "  " + fileio::edita_i(inpd[at(p)], 5) + "  " +
                   std::string(tipp[at(p)].vista()) + "  " + std::string(tipv[at(p)].vista()) + " " +
                   fileio::edita_i(nterms[at(p)], 3);
        },
        [&](int p) { return nterms[at(p)]; }, false);
}

// The designs on catalogue profiles (interpolated between two, or snapped to one) read the law of every
// design property as one term of one factor, for all the properties at once: a law of more terms or
// factors (of any kind) would end the design in an irrecoverable error at its first evaluation. Refused
// at the line of the first such property (terminos and factores: the most of any property).
int comprueba_una_variable(const Lectura& l, int npd, int terminos, int factores) {
    if (terminos <= 1 && factores <= 1) return 0;
    for (int p = 1; p <= npd; ++p) {
        if (l.terminos_p[at(p)] <= 1 && l.factores_p[at(p)] <= 1) continue;
        muestra("SEGUIR", {msj::compone(msj::kLeyVariasVariables,
                                        {std::to_string(p), std::to_string(l.terminos_p[at(p)]),
                                         std::to_string(l.factores_p[at(p)])}),
                           "   Una propiedad no puede depender de mas de una variable sobre perfiles de "
                           "catálogo (TIPEJ = " +
                               std::string(store::recorta(store::control_problema.TIPEJ.vista())) + ")",
                           l.lineas_p[at(p)]});
        store::estado_general.IESTADO = 1;
        return 1;
    }
    return 0;
}

// The interpolated design (design::interpola_catalogo) takes each design property of an "AREA", "INER"
// or "ESP " law between the two catalogue profiles around the value of its law: a value outside the
// smallest and the largest profile of its range at the initial design or at its variables' bounds would
// end the design in an irrecoverable error. Refused at the property's line (the library open, GAMAD and
// COND written; every law of one term of one factor).
int comprueba_interpolacion(const Lectura& l, int npd) {
    if (!design::interpola_catalogo(store::control_problema.TIPEJ.vista())) return 0;
    const std::string_view sistema = store::control_problema.SISUNI.vista();
    for (int p = 1; p <= npd; ++p) {
        const store::Texto<4> tipv = store::vista<const store::Texto<4>>(catalogues::kTipoLey)[at(p)];
        if (!(tipv == "AREA" || tipv == "INER" || tipv == "ESP ")) continue;
        const std::string gama(
            store::recorta(store::vista<const store::Texto<8>>(design::kGamaPropiedad)[at(p)].vista()));
        const std::string cabeza = "Propiedad de diseño " + std::to_string(p);
        double menor = 0.0, mayor = 0.0;
        if (design::extremos_catalogo(p, sistema, menor, mayor) != 0) {
            muestra("SEGUIR", {msj::compone(msj::kSinPerfilesGama, {cabeza, gama, gama}), l.lineas_p[at(p)]});
            store::estado_general.IESTADO = 1;
            return 1;
        }
        // (the law's views taken after the catalogue, whose reading may move the store's arrays)
        const design::Ley ley = ley_catalogo(npd);
        const std::string no_da = "un área entre los perfiles de la gama " + gama + " (" +
                                  sin_blancos(fileio::edita_g(menor, 12, 4)) + " a " +
                                  sin_blancos(fileio::edita_g(mayor, 12, 4)) + ")";
        const ReglaLey regla{[&](std::span<const double> x) {
                                 return std::vector<ValorLey>{{"área", design::valor_ley(ley, p, x, false)}};
                             },
                             menor, mayor, false, no_da};
        if (comprueba_limites_ley(regla, cabeza, l.lineas_p[at(p)]) != 0) return 1;
    }
    return 0;
}

// On catalogue profiles each design property is snapped to the profile just above the value of its law,
// and its variable moved back onto that profile by the inverse of the law: two properties that read one
// variable through different laws (constant, factor, exponent) or in different ranges or conditions would
// each move it onto their own profile, so that every evaluation of a design changes the design evaluated.
// Refused at the line of the second property (the ranges written by CONDIS).
int comprueba_variables_compartidas(const Lectura& l, int npd) {
    const design::Ley ley = ley_catalogo(npd);
    const auto gamad = store::vista<const store::Texto<8>>(design::kGamaPropiedad);
    const auto cond = store::vista<const store::Texto<12>>(design::kCondicionPropiedad);
    const auto tipv = store::vista<const store::Texto<4>>(catalogues::kTipoLey);
    const auto misma = [&](int p, int q) {
        return ley.suma[at(p)] == ley.suma[at(q)] && ley.factores[at(p)] == ley.factores[at(q)] &&
               ley.exponentes[at(p)] == ley.exponentes[at(q)] && gamad[at(p)] == gamad[at(q)] &&
               cond[at(p)] == cond[at(q)];
    };
    const auto de_perfil = [&](int p) { return tipv[at(p)] == "AREA" || tipv[at(p)] == "INER"; };
    for (int q = 2; q <= npd; ++q) {
        if (!de_perfil(q) || l.terminos_p[at(q)] != 1 || l.factores_p[at(q)] != 1) continue;
        for (int p = 1; p < q; ++p) {
            if (!de_perfil(p) || l.terminos_p[at(p)] != 1 || l.factores_p[at(p)] != 1 ||
                ley.variables[at(p)] != ley.variables[at(q)] || misma(p, q))
                continue;
            muestra(
                "SEGUIR",
                {msj::compone(msj::kVariableLeyesDistintas,
                              {std::to_string(p), std::to_string(q), std::to_string(ley.variables[at(q)])}),
                 "   Sobre perfiles de catálogo cada variable da un perfil: sus propiedades han de tener la "
                 "misma ley y la misma gama",
                 l.lineas_p[at(q)]});
            store::estado_general.IESTADO = 1;
            return 1;
        }
    }
    return 0;
}

// On catalogue profiles a design property takes its profile's torsion constant It from the range file;
// a range file without It (neither a column nor a relation answering it) cannot give it, and the
// property set keeps the It of the model file: said once, at the property's line, as a warning.
void avisa_sin_torsion(const Lectura& l, int npd) {
    const std::string_view sistema = store::control_problema.SISUNI.vista();
    for (int p = 1; p <= npd; ++p) {
        const store::Texto<4> tipv = store::vista<const store::Texto<4>>(catalogues::kTipoLey)[at(p)];
        if (!(tipv == "AREA" || tipv == "INER")) continue;
        const store::Texto<8> gama = store::vista<const store::Texto<8>>(design::kGamaPropiedad)[at(p)];
        int estado = 0;
        double it = 0.0;
        catalogues::CARPRO(gama.vista(), "", "It", sistema, "NO", estado, it, catalogues::kExtensionPerfiles);
        if (estado != 3) continue;
        const std::string nombre(store::recorta(gama.vista()));
        muestra("ATENCION", {"* ATENCION * Propiedad de diseño " + std::to_string(p) + ": la gama " + nombre +
                                 " (Perfiles/" + nombre + ".PER) no da It",
                             "   Sobre sus perfiles el conjunto de propiedades conserva el It de los datos",
                             l.lineas_p[at(p)]});
    }
}

}  // namespace problema::secciones_interno
