// optimisation/problem/secciones_diseno.cpp: the design sections of the model file, the laws that tie
// section properties, node coordinates and materials to the design variables: MDIOA creates their arrays
// and reads ">PROPIEDADES DE DISEÑO" (EPRODI), ">COORDENADAS DE DISEÑO" (EGEODI) and ">MATERIALES DE
// DISEÑO" (EMATDI). Called by the loading of a finite-element design problem after the model and its
// analysis; calls the model queries, the line reader, LOCTEX, the packing services, the design model
// (CONDIS), the profile library and the message routines.
// Store (under "Pontrek "): creates NVP NVG NVM NPD NCD NMD, INPD TIPP TIPV SUMP FACP INVP EXVP, SUMC
// FACC INVC EXVC IVCN, INMD TIPM SUMM FACM INVM EXVM, DISCP, PROPD; writes I_VDIS columns 1 and 2.
// Blocks: reads ControlProblema.TIPEJ, Ficheros; IESTADO 1 on failure.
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
#include "store/servicios.h"

namespace problema {

namespace {

constexpr int kTerminosP = 10, kFactoresP = 10;  // mtap, mvap
constexpr int kTerminosC = 10, kFactoresC = 5;   // mtac, mvac
constexpr int kTerminosM = 4, kFactoresM = 2;    // mtam, mvam
constexpr double kFactorMaximo = 21.47;          // the largest interpolation factor the packing holds

std::size_t at(std::int64_t i) { return static_cast<std::size_t>(i - 1); }

// One law family: its arrays and capacities.
struct Familia {
    const store::Nombre& suma;
    const store::Nombre& factores;
    const store::Nombre& variables;
    const store::Nombre& exponentes;
    int capacidad, terminos, pares;
};
const Familia kPropiedades{design::kSumaPropiedad,
                           catalogues::kFactoresLey,
                           catalogues::kVariablesLey,
                           catalogues::kExponentesLey,
                           0,
                           kTerminosP,
                           kFactoresP};
const Familia kCoordenadas{design::kSumaCoordenada,
                           design::kFactorCoordenada,
                           design::kVariableCoordenada,
                           design::kExponenteCoordenada,
                           0,
                           kTerminosC,
                           kFactoresC};
const Familia kMateriales{kSumaMaterial, kFactorMaterial, kVariableMaterial, kExponenteMaterial, 0,
                          kTerminosM,    kFactoresM};

// What the three readers share: the sizes, NVD and the used-variable flags.
struct Lectura {
    int ne = 0, nu = 0, ndim = 0, npg = 0, nvd = 0;
    int cap_p = 0, cap_c = 0, cap_m = 0;
    std::vector<char> usada;  // per design variable
    // per design property: its line as read, its terms and the most factors of one of them
    std::vector<std::string> lineas_p;
    std::vector<int> terminos_p, factores_p;
    std::int32_t& tipo(int v) { return store::vista<std::int32_t>(design::kDescriptorVariables)[at(v)]; }
    std::int32_t& ordinal(int v) {
        return store::vista<std::int32_t>(
            design::kDescriptorVariables)[at(v) + static_cast<std::size_t>(nvd)];
    }
    int usadas() const { return static_cast<int>(std::ranges::count(usada, 1)); }
};

// The law arrays of a family at capacity n.
int crea_familia(const Familia& f, int n) {
    int p = 0;
    return store::CREA_C(f.suma, "R", n, 1, 1, p) | store::CREA_C(f.factores, "R", n, f.terminos, 1, p) |
           store::CREA_C(f.variables, "E", n, f.terminos, f.pares, p) |
           store::CREA_C(f.exponentes, "R", n, f.terminos, f.pares, p);
}
// Shrinks a family to n rows, t terms and q pairs, or deletes it (and `extra`) when n is 0.
int ajusta_familia(const Familia& f, int cap, int n, int t, int q,
                   std::initializer_list<const store::Nombre*> extra) {
    if (n == 0) {
        int r = store::BORRA(f.suma) | store::BORRA(f.factores) | store::BORRA(f.variables) |
                store::BORRA(f.exponentes);
        for (const store::Nombre* e : extra) r |= store::BORRA(*e);
        return r;
    }
    t = std::max(t, 1);
    q = std::max(q, 1);
    int r = store::REDUCE(f.suma, cap - n, 0, 0) | store::REDUCE(f.factores, cap - n, f.terminos - t, 0) |
            store::REDUCE(f.variables, cap - n, f.terminos - t, f.pares - q) |
            store::REDUCE(f.exponentes, cap - n, f.terminos - t, f.pares - q);
    for (const store::Nombre* e : extra) r |= store::REDUCE(*e, cap - n, 0, 0);
    return r;
}

// One term of a law read from the current line: coefficient, count and pairs, stored as term t of row i.
struct Termino {
    double coeficiente = 0.0;
    std::vector<std::pair<std::int32_t, double>> pares;
};
void guarda_termino(const Familia& f, int cap, int i, int t, const Termino& term) {
    store::vista<float>(f.factores)[at(i) + static_cast<std::size_t>((t - 1) * cap)] =
        static_cast<float>(term.coeficiente);
    const auto inv = store::vista<std::int32_t>(f.variables);
    const auto exv = store::vista<float>(f.exponentes);
    for (std::size_t k = 0; k < term.pares.size(); ++k) {
        const std::size_t j =
            at(i) + static_cast<std::size_t>((t - 1) * cap) + k * static_cast<std::size_t>(cap * f.terminos);
        inv[j] = term.pares[k].first;
        exv[j] = static_cast<float>(term.pares[k].second);
    }
}

// The echo of a family's laws: per row its head line, per term its coefficient, per pair the variable
// and exponent.
void eco_leyes(const Familia& f, int cap, int n, const std::function<std::string(int)>& cabeza,
               const std::function<int(int)>& terminos, bool solo_positivos) {
    const auto suma = store::vista<float>(f.suma);
    const auto fac = store::vista<float>(f.factores);
    const auto inv = store::vista<std::int32_t>(f.variables);
    const auto exv = store::vista<float>(f.exponentes);
    for (int i = 1; i <= n; ++i) {
        lista(cabeza(i) + fileio::edita_e(suma[at(i)], 13, 5));
        for (int t = 1; t <= terminos(i); ++t) {
            const std::size_t j0 = at(i) + static_cast<std::size_t>((t - 1) * cap);
            if (solo_positivos && !(fac[j0] > 0.0f)) continue;
            lista("      Termino " + fileio::edita_i(t, 3) + "  Coeficiente " +
                  fileio::edita_e(fac[j0], 13, 5));
            for (int k = 0; k < f.pares; ++k) {
                const std::size_t j = j0 + static_cast<std::size_t>(k * cap * f.terminos);
                if (inv[j] < 1) continue;
                lista("         Variable " + fileio::edita_i(inv[j], 5) + "  Exponente " +
                      fileio::edita_e(exv[j], 13, 5));
            }
        }
    }
}

// Reads the term of the current line from field 1: real, integer nv, nv pairs (integer, number). 1 when
// a field is of the wrong kind.
int lee_termino(Termino& t, bool pares_sin_tipo) {
    if (!es_real(1) || !es_entero(2)) return 1;
    t.coeficiente = doble(1);
    const int nv = entero(2);
    if (nv < 0) return 1;
    t.pares.clear();
    for (int k = 0; k < nv; ++k) {
        const int c = 3 + 2 * k;
        if (!pares_sin_tipo && (!es_entero(c) || !es_numero(c + 1))) return 2;
        t.pares.emplace_back(entero(c), doble(c + 1));
    }
    return 0;
}

// Whether the current line is a section header (its first fields) or the section can be found.
int busca_seccion(std::initializer_list<std::string_view> cabeza, std::string_view texto, bool& hallado) {
    if (empiezan(cabeza)) {
        hallado = true;
        return 0;
    }
    return localiza_texto(texto, hallado);
}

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

// The kind of variable v may become `tipo`; 1 after the message when it holds another kind.
int asigna_tipo(Lectura& l, int v, int tipo, bool propiedad) {
    const std::int32_t actual = l.tipo(v);
    if (actual != 0 && actual != tipo) {
        if (propiedad) {
            static_cast<void>(
                input::rechaza_linea({" La variable " + std::to_string(v) + " ya tiene tipo asignado",
                                      " Tipo: " + std::to_string(actual)}));
        } else {
            input::registra_err({" **ERROR**"});
            input::registra_err({" Variable ", v, " ya tiene", " asignado tipo"});
            input::registra_err({" Tipo= ", actual});
            return input::rechaza_linea({"** ERROR ** Variable " + std::to_string(v) +
                                         " ya tiene asignado tipo " + std::to_string(actual)});
        }
        return 1;
    }
    l.tipo(v) = tipo;
    l.usada[at(v)] = 1;
    return 0;
}

// A variable number outside 1..NVD, refused at its line ("clase": propiedad, geometria or material); 1.
int variable_fuera(int v, int nvd, std::string_view clase) {
    input::registra_err({" **ERROR**"});
    input::registra_err({" Num. variable de ", clase, " ", v, " superior al numero ", " de variables ", nvd});
    input::registra_err({linea_actual()});
    return input::rechaza_linea(
        {"** ERROR ** Variable de diseño " + std::to_string(v) + " fuera de 1.." + std::to_string(nvd)});
}

// Term t of row i of a law family for the design `x` (NVD values): coefficient x prod x(v)^e. NaN where
// a power has no real value.
double valor_termino(const Familia& f, int cap, int i, int t, std::span<const double> x) {
    const auto inv = store::vista<std::int32_t>(f.variables);
    const auto exv = store::vista<float>(f.exponentes);
    const std::size_t j0 = at(i) + static_cast<std::size_t>((t - 1) * cap);
    double termino = store::vista<float>(f.factores)[j0];
    for (int k = 0; k < f.pares; ++k) {
        const std::size_t j = j0 + static_cast<std::size_t>(k * cap * f.terminos);
        if (inv[j] >= 1) termino *= std::pow(x[at(inv[j])], static_cast<double>(exv[j]));
    }
    return termino;
}

// The value of row i of a law family for the design `x`: constant + the sum of its nterm terms.
double valor_ley(const Familia& f, int cap, int i, int nterm, std::span<const double> x) {
    double valor = store::vista<float>(f.suma)[at(i)];
    for (int t = 1; t <= nterm; ++t) valor += valor_termino(f, cap, i, t, x);
    return valor;
}

// A number as edited, without its leading and trailing blanks.
std::string sin_blancos(const std::string& numero) {
    const std::string_view t = store::recorta(numero);
    return std::string(t.substr(std::min(t.find_first_not_of(' '), t.size())));
}

// One value a law gives, as the check of the law's bounds sees it: its name in the messages and the value.
struct ValorLey {
    std::string nombre;
    double valor = 0.0;
};
// What a law kind must give: the values of row i for the design x, and the words of the refusal.
struct ReglaLey {
    std::function<std::vector<ValorLey>(std::span<const double>)> valores;
    double minimo = 0.0, maximo = 0.0;  // valid range of every value; +-inf: no bound
    bool excluye_minimo = false;        // minimo itself is not valid
    std::string_view no_da;             // "un área positiva"...
};

// The law of a row, evaluated at the initial design, with every variable at its lower bound and with
// every variable at its upper bound: each value finite and inside the rule's range; otherwise the
// refusal naming the row, the value and the bound, and the row's line.
int comprueba_limites_ley(const ReglaLey& regla, const std::string& cabeza, const std::string& linea) {
    const auto vdis = store::vista<double>(catalogues::kVariablesDiseno);
    const auto dmin = store::vista<double>(design::kMinimosDiseno);
    const auto dmax = store::vista<double>(design::kMaximosDiseno);
    for (const auto& [x, cual] : {std::pair{vdis, "inicial"}, {dmin, "mínimo"}, {dmax, "máximo"}}) {
        for (const ValorLey& v : regla.valores(x)) {
            const bool dentro = std::isfinite(v.valor) &&
                                (regla.excluye_minimo ? v.valor > regla.minimo : v.valor >= regla.minimo) &&
                                v.valor <= regla.maximo;
            if (dentro) continue;
            muestra("SEGUIR",
                    {"** ERROR ** " + cabeza + ": " + v.nombre + " " +
                         sin_blancos(fileio::edita_g(v.valor, 12, 4)),
                     "   con las variables de diseño en su valor " + std::string(cual),
                     "   Los límites de sus variables de diseño no dan " + std::string(regla.no_da), linea});
            store::estado_general.IESTADO = 1;
            return 1;
        }
    }
    return 0;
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

// The material values a design material may set, as the design model names them (blank padded to 4,
// case as written), and the range of each: E, G and the yield stress positive, Poisson's ratio in
// (-1, 0.5], the density never negative, the expansion coefficient any finite number.
struct ValorMaterial {
    std::string_view palabra;
    double minimo, maximo;
    bool excluye_minimo;
    std::string_view no_da;
};
constexpr double kInfinito = std::numeric_limits<double>::infinity();
constexpr std::array<ValorMaterial, 6> kValoresMaterial = {{
    {"E   ", 0.0, kInfinito, true, "un módulo E positivo"},
    {"G   ", 0.0, kInfinito, true, "un módulo G positivo"},
    {"Nu  ", -1.0, 0.5, true, "un Poisson en (-1, 0.5]"},
    {"Rho ", 0.0, kInfinito, false, "una densidad no negativa"},
    {"Alfa", -kInfinito, kInfinito, false, "una dilatación finita"},
    {"SigE", 0.0, kInfinito, true, "un límite elástico positivo"},
}};
const ValorMaterial* valor_material(std::string_view palabra) {
    for (const ValorMaterial& v : kValoresMaterial)
        if (store::iguales(v.palabra, palabra)) return &v;
    return nullptr;
}

}  // namespace

// Whether the design runs on catalogue profiles: its profile type codes are split into catalogue ranges
// (CONDIS) when the model loads.
bool diseno_discreto() {
    const std::string_view tipej = store::control_problema.TIPEJ.vista();
    return tipej.starts_with("VDISC") || tipej.starts_with("OPTIMI") || tipej.starts_with("VINT");
}

// Whether every design property of a continuous design names a catalogue range: the resizing (a step of
// the continuous optimisation, or its own order) then steps its properties through the profiles, which
// CONDIS prepares as for a discrete design.
bool de_catalogo(int npd) {
    if (npd < 1 || !store::EXISTE_B(model::kTipp)) return false;
    const auto tipp = store::vista<const store::Texto<4>>(model::kTipp);
    return std::ssize(tipp) >= npd &&
           std::all_of(tipp.begin(), tipp.begin() + npd,
                       [](const store::Texto<4>& t) { return design::tipo_discreto(t.vista()); });
}

namespace {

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
            {"** ERROR ** Propiedad de diseño " + std::to_string(p) + ": tipo de perfil " +
                 std::string(store::recorta(tipp.vista())) + " no válido para la ley " +
                 std::string(store::recorta(tipv)),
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
        {"** ERROR ** Propiedad de diseño " + std::to_string(p) + ": espesor del conjunto de propiedades " +
             std::to_string(s) + ", que usa el elemento " + std::to_string(e) +
             " en deformación plana (EPDP)",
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
            muestra("SEGUIR", {"** ERROR ** " + cabeza + ": ley " + std::string(tipv) +
                                   " con el tipo de sección " + tipo,
                               hormigon ? "   Tipos válidos: VHSR, VHST, PHSR, PHSC"
                                        : "   Tipos válidos: DTDS, DTSS, DTAT, ZETA",
                               linea});
            store::estado_general.IESTADO = 1;
            return 1;
        }
        // Every dimension takes its terms: a shorter law would leave the last dimensions 0 (a thin-walled
        // section with no flange or no web, a beam with no width or no reinforcement).
        if (const int necesarios = por_dimension * dimensiones; nterm < necesarios) {
            muestra("SEGUIR", {"** ERROR ** " + cabeza + ": ley " + std::string(tipv) + " de " +
                                   std::to_string(nterm) + " términos",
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
    muestra("SEGUIR", {"** ERROR ** " + cabeza + ": ley * " + std::string(store::recorta(tipv)) +
                           " * no válida (AREA, INER, ESP, VARS o VL_M)",
                       linea});
    store::estado_general.IESTADO = 1;
    return 1;
}

}  // namespace

// EPRODI = Entrada de PROpiedades de DIseño: the design-property section.
//   l [in,out] sizes, NVD and the used-variable flags; npd [out] the design properties read
// Store:   writes INPD, TIPP, TIPV, SUMP, FACP, INVP, EXVP at capacity NE and I_VDIS columns 1 (kind 1).
// Blocks:  IESTADO 1 on failure ("En EPRODI").
// Notes:   property numbers must be 1..NPD, each once; variable numbers 1..NVD; more than 10 terms or
//          pairs are refused at their line, before anything of it is stored.
static void EPRODI(Lectura& l, int& npd, int& nvp) {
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
            static_cast<void>(input::rechaza_linea({"** ERROR ** Propiedad de diseño " + std::to_string(p) +
                                                    " fuera de 1.." + std::to_string(cap)}));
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
        static_cast<void>(input::rechaza_linea({"** ERROR ** Propiedades de diseño numeradas hasta la " +
                                                std::to_string(mayor_p) + " en " + std::to_string(npd) +
                                                " líneas: falta alguna"}));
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

namespace {

// The designs on catalogue profiles (interpolated between two, or snapped to one) read the law of every
// design property as one term of one factor, for all the properties at once: a law of more terms or
// factors (of any kind) would end the design in an irrecoverable error at its first evaluation. Refused
// at the line of the first such property (terminos and factores: the most of any property).
int comprueba_una_variable(const Lectura& l, int npd, int terminos, int factores) {
    if (terminos <= 1 && factores <= 1) return 0;
    for (int p = 1; p <= npd; ++p) {
        if (l.terminos_p[at(p)] <= 1 && l.factores_p[at(p)] <= 1) continue;
        muestra("SEGUIR", {"** ERROR ** Propiedad de diseño " + std::to_string(p) + ": ley con " +
                               std::to_string(l.terminos_p[at(p)]) + " término(s) y hasta " +
                               std::to_string(l.factores_p[at(p)]) + " variable(s) en un término",
                           "   Una propiedad no puede depender de mas de una variable sobre perfiles de "
                           "catálogo (TIPEJ = " +
                               std::string(store::recorta(store::control_problema.TIPEJ.vista())) + ")",
                           l.lineas_p[at(p)]});
        store::estado_general.IESTADO = 1;
        return 1;
    }
    return 0;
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
            muestra("SEGUIR", {"** ERROR ** " + cabeza + ": no hay perfiles de la gama " + gama +
                                   " (Perfiles/" + gama + ".PER) entre los que interpolar",
                               l.lineas_p[at(p)]});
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
                {"** ERROR ** Propiedades de diseño " + std::to_string(p) + " y " + std::to_string(q) +
                     ": la variable " + std::to_string(ley.variables[at(q)]) +
                     " con leyes o gamas de perfiles distintas",
                 "   Sobre perfiles de catálogo cada variable da un perfil: sus propiedades han de tener la "
                 "misma ley y la misma gama",
                 l.lineas_p[at(q)]});
            store::estado_general.IESTADO = 1;
            return 1;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// EGEODI

// A refused line of the coordinate and material readers: " **ERROR**", the text and the current line in
// the errors file, and the refusal of the line ("** ERROR **" and the text, then the line as read).
int error_geo(std::initializer_list<std::string_view> partes) {
    std::string texto;
    for (const std::string_view p : partes) texto += p;
    input::registra_err({" **ERROR**"});
    input::registra_err({texto});
    input::registra_err({linea_actual()});
    return input::rechaza_linea({"** ERROR **" + texto});
}

// A failed coordinate or material section: a refused line was shown (or the file ended inside the
// section, which the line reader reported); the state word 1 and the section's reader named.
void falla_seccion(std::string_view rutina) {
    store::estado_general.IESTADO = 1;
    store::AVISOS("ATENCION_NoA", "En " + std::string(rutina));
}

int direccion(std::string_view letra) {
    if (letra == "X" || letra == "x") return 1;
    if (letra == "Y" || letra == "y") return 2;
    if (letra == "Z" || letra == "z") return 3;
    return 0;
}

constexpr std::array<std::string_view, 7> kClavesSimetria = {"PXY", "PXZ", "PYZ", "EX", "EY", "EZ", "OSC"};

// IVCN(n, k) of the node table.
std::int32_t& ivcn(const Lectura& l, int n, int k) {
    return store::vista<std::int32_t>(
        design::kGeneracionNudos)[at(n) + static_cast<std::size_t>((k - 1) * l.nu)];
}

// The node subsections of ">COORDENADAS DE DISEÑO" from the current word line; 0 done, 1 a line refused
// or the end of the file, 2 a failed packing.
int subsecciones_nudos(const Lectura& l, int ncd) {
    for (;;) {
        if (palabra(1) != "COORDENADAS") return 0;
        const std::string_view clase = palabra(2);
        int cuenta = 0;
        std::vector<std::string> eco;
        const bool directas = clase == "DIRECTAS", simetricas = clase == "SIMETRICAS",
                   interpoladas = clase == "INTERPOLADAS", interseccion = clase == "INTERSECCION";
        if (!directas && !simetricas && !interpoladas && !interseccion) return 0;
        for (;;) {
            if (input::LEELIN() != 0) return 1;
            if (es_palabra(1)) break;
            const int n = entero(1);
            if (!es_entero(1) || n < 1 || n > l.nu) return error_geo({" Datos de geometria (1) no validos"});
            std::string e = " " + fileio::edita_i(n, 5);
            if (directas) {
                for (int k = 2; k + 1 <= input::lector_lineas.NCAMPOS && k <= 6; k += 2) {
                    const int d = direccion(palabra(k));
                    if (d == 0 || d > l.ndim)
                        return error_geo({" Dato ", palabra(k), " no valido", " en coordenadas directas"});
                    std::int32_t uno = 1, c = entero(k + 1), codigo = 0;
                    if (!es_entero(k + 1) || c < 1 || c > ncd)
                        return error_geo({" Datos de geometria (1) no validos"});
                    if (store::CODI2E(uno, c, codigo, "COD_4") != 0) return 2;
                    ivcn(l, n, d) = codigo;
                    e += "  " + std::string(palabra(k)) + fileio::edita_i(c, 6);
                }
            } else {
                int k = 2;
                std::vector<int> dirs;
                while (k <= 1 + l.ndim && direccion(palabra(k)) != 0) dirs.push_back(direccion(palabra(k++)));
                if (interseccion) {
                    std::array<int, 4> r{};
                    for (int j = 0; j < 4; ++j) {
                        r[at(j + 1)] = entero(2 + j);
                        if (!es_entero(2 + j) || r[at(j + 1)] < 1 || r[at(j + 1)] > l.nu)
                            return error_geo({" Datos de geometria (1) no validos"});
                    }
                    // Two lines that are one (the same two nodes) have no point in common to give: the
                    // node would be put on one of them, and a bar to it would have no length. A line needs
                    // two nodes, and the node defined cannot stand on the lines that define it.
                    if (std::ranges::find(r, n) != r.end())
                        return error_geo({" Nudo de referencia igual al definido"});
                    if (r[0] == r[1] || r[2] == r[3])
                        return error_geo({" Recta de interseccion definida por un solo nudo"});
                    if (std::min(r[0], r[1]) == std::min(r[2], r[3]) &&
                        std::max(r[0], r[1]) == std::max(r[2], r[3]))
                        return error_geo({" Rectas de interseccion coincidentes"});
                    for (int j = 0; j < 4; ++j) {
                        ivcn(l, n, l.ndim + 1 + j) = r[at(j + 1)];
                        e += fileio::edita_i(r[at(j + 1)], 6);
                    }
                    for (int d = 1; d <= l.ndim; ++d) ivcn(l, n, d) = 10;
                } else if (dirs.empty() || static_cast<int>(dirs.size()) > l.ndim ||
                           std::ranges::any_of(dirs, [&](int d) { return d > l.ndim; })) {
                    return error_geo({" Datos de geometria (1) no validos"});
                } else if (simetricas) {
                    const std::string_view clave = palabra(k);
                    std::string mayus(clave);
                    store::mayus(mayus);
                    const auto it = std::ranges::find(kClavesSimetria, std::string_view(mayus));
                    if (it == kClavesSimetria.end())
                        return error_geo({" Dato ", clave, " no valido", " en coordenadas simetricas"});
                    const int r = entero(k + 1);
                    if (!es_entero(k + 1) || r < 1 || r > l.nu)
                        return error_geo({" Datos de geometria (1) no validos"});
                    if (r == n) return error_geo({" Nudo de referencia igual al definido"});
                    const int codigo = 2 + static_cast<int>(it - kClavesSimetria.begin());
                    for (const int d : dirs) {
                        ivcn(l, n, d) = codigo;
                        ivcn(l, n, l.ndim + d) = r;
                        e += "  " + fileio::edita_i(codigo, 3) + fileio::edita_i(r, 6);
                    }
                } else {
                    const int ni = entero(k), nf = entero(k + 1);
                    if (!es_entero(k) || !es_entero(k + 1) || ni < 1 || ni > l.nu || nf < 1 || nf > l.nu)
                        return error_geo({" Datos de geometria (1) no validos"});
                    if (ni == n || nf == n) return error_geo({" Nudo de referencia igual al definido"});
                    std::int32_t factor = 0;
                    const std::string_view w = palabra(k + 2);
                    if (w == "FAC_X" || w == "FAC_Y" || w == "FAC_Z") {
                        factor = -direccion(w.substr(4));
                    } else {
                        double f = doble(k + 2);
                        if (!es_numero(k + 2) || f < 0.0 || f > kFactorMaximo)
                            return error_geo({" Datos de geometria (1) no validos"});
                        if (store::CODIRE(f, factor, "CODIF") != 0) return 2;
                    }
                    for (const int d : dirs) ivcn(l, n, d) = 9;
                    ivcn(l, n, l.ndim + 1) = ni;
                    ivcn(l, n, l.ndim + 2) = nf;
                    ivcn(l, n, l.ndim + 3) = factor;
                    for (int d = 1; d <= l.ndim; ++d)
                        e += std::ranges::find(dirs, d) != dirs.end() ? "    SI" : "    NO";
                    e += fileio::edita_i(ni, 6) + fileio::edita_i(nf, 6) + "  " + std::string(w);
                }
            }
            ++cuenta;
            eco.push_back(e);
        }
        lista("");
        if (directas) {
            lista(" Coordenadas directas (<0)");
            lista(" Numero de nudos con coordenadas directas   " + fileio::edita_i(cuenta, 5));
            lista(" Nudo  Coor-x  Coor-y   Coor-z");
        } else if (simetricas) {
            lista(" Coordenadas simetricas (2-8)");
            lista(" Numero de nudos con coordenadas simetricas " + fileio::edita_i(cuenta, 5));
        } else if (interpoladas) {
            lista(" Coordenadas interpoladas linealmente (9)");
            lista(" Numero de nudos con coords. interpoladas linealmente " + fileio::edita_i(cuenta, 5));
        } else {
            lista(" Coordenadas interseccion de rectas (10)");
            lista(" Numero de nudos con coords. interseccion de rectas " + fileio::edita_i(cuenta, 5));
        }
        for (const std::string& s : eco) lista(s);
    }
}

}  // namespace

// EGEODI = Entrada de GEOmetría de DIseño: the design-coordinate section and its node subsections.
//   l [in,out]; ncd [out] design coordinates; nvg [out] distinct variables of their laws
// Store:   writes SUMC, FACC, INVC, EXVC, IVCN and I_VDIS column 1 (kind 2).
// Blocks:  IESTADO 1 on failure: a refused line (shown with its number) or the end of the file inside
//          the section, then "En EGEODI"; a failed search or packing: ERRIRR("EGEODI").
// Notes:   nodes and reference nodes must be 1..NU, coordinate numbers 1..NCD, variables 1..NVD; an
//          interpolation factor must be 0 <= f <= 21.47 (the packed form holds no other); each
//          coordinate's law must give a finite value at the initial design and at its variables' bounds.
static void EGEODI(Lectura& l, int& ncd, int& nvg) {
    ncd = 0;
    nvg = 0;
    std::ranges::fill(l.usada, 0);
    bool hallado = false;
    if (busca_seccion({">COO", "DE", "DISE"}, ">COORDENADAS DE DISE", hallado) != 0)
        return store::ERRIRR("EGEODI");
    if (!hallado) return;
    const int cap = l.cap_c;
    std::vector<int> nterms;
    std::vector<std::string> lineas_c;  // each coordinate's line as read
    int mayor_t = 0, mayor_v = 0;
    auto falla = [] { falla_seccion("EGEODI"); };
    if (input::LEELIN() != 0) return falla();
    while (!es_palabra(1)) {
        if (!es_entero(1) || !es_real(2) || !es_entero(3) || entero(3) < 0)
            return static_cast<void>(error_geo({" Datos de geometria (1) no validos"})), falla();
        if (entero(1) != ncd + 1)
            return static_cast<void>(
                       error_geo({" Las coordenadas independientes han ", "de ser correlativas"})),
                   falla();
        const int c = ++ncd, nterm = entero(3);
        if (c > cap) {
            input::registra_err({" **ERROR**, num. excesivo de coordenadas"});
            input::registra_err({" NCD= ", c, " (", cap, ")"});
            static_cast<void>(input::rechaza_linea(
                {"** ERROR ** Número excesivo de coordenadas de diseño: " + std::to_string(c) + " (máximo " +
                 std::to_string(cap) + ")"}));
            return falla();
        }
        if (nterm > kTerminosC) {
            input::registra_err({" **ERROR**. Dimensiones insuficientes"});
            input::registra_err({" nmtac= ", nterm, " > mtac=", kTerminosC});
            static_cast<void>(
                input::rechaza_linea({"** ERROR ** Dimensiones insuficientes: " + std::to_string(nterm) +
                                      " términos (máximo " + std::to_string(kTerminosC) + ")"}));
            return falla();
        }
        store::vista<float>(design::kSumaCoordenada)[at(c)] = static_cast<float>(doble(2));
        nterms.push_back(nterm);
        lineas_c.push_back(input::linea_leida());
        mayor_t = std::max(mayor_t, nterm);
        int t = 0;
        for (;;) {
            if (input::LEELIN() != 0) return falla();
            if (t == nterm) break;
            if (es_palabra(1)) continue;
            Termino term;
            if (const int r = lee_termino(term, false); r != 0)
                return static_cast<void>(error_geo({r == 1 ? " Datos de geometria (2) no validos"
                                                           : " Datos de geometria (3) no validos"})),
                       falla();
            if (static_cast<int>(term.pares.size()) > kFactoresC) {
                input::registra_err({" **ERROR**. Dimensiones insuficientes"});
                input::registra_err(
                    {" nmvac= ", static_cast<std::int32_t>(term.pares.size()), " > mvac=", kFactoresC});
                static_cast<void>(input::rechaza_linea(
                    {"** ERROR ** Dimensiones insuficientes: " + std::to_string(term.pares.size()) +
                     " pares (máximo " + std::to_string(kFactoresC) + ")"}));
                return falla();
            }
            for (const auto& [v, e] : term.pares) {
                if (v < 1 || v > l.nvd)
                    return static_cast<void>(variable_fuera(v, l.nvd, "geometria")), falla();
                if (asigna_tipo(l, v, 2, false) != 0) return falla();
            }
            guarda_termino(kCoordenadas, cap, c, ++t, term);
            mayor_v = std::max(mayor_v, static_cast<int>(term.pares.size()));
        }
    }
    for (int c = 1; c <= ncd; ++c) {
        const ReglaLey real{
            [&](std::span<const double> x) {
                return std::vector<ValorLey>{{"valor", valor_ley(kCoordenadas, cap, c, nterms[at(c)], x)}};
            },
            -kInfinito, kInfinito, false, "un valor real"};
        if (comprueba_limites_ley(real, "Coordenada de diseño " + std::to_string(c), lineas_c[at(c)]) != 0)
            return falla();
    }
    nvg = l.usadas();
    if (ncd >= 1) {
        lista("");
        lista(" Relaciones Vars. Optimizacion/Vars. Geometria");
        lista(" Coordenadas: " + fileio::edita_i(ncd, 5) + "  Terminos: " + fileio::edita_i(mayor_t, 3) +
              "  Pares: " + fileio::edita_i(mayor_v, 3) + "  Variables: " + fileio::edita_i(nvg, 5));
        eco_leyes(
            kCoordenadas, cap, ncd, [](int c) { return " " + fileio::edita_i(c, 5); },
            [&](int c) { return nterms[at(c)]; }, true);
    }
    if (const int r = subsecciones_nudos(l, ncd); r != 0) return r == 2 ? store::ERRIRR("EGEODI") : falla();
}

// EMATDI = Entrada de MATeriales de DIseño: the design-material section; then the ordinals of every
// design variable within its kind.
//   l [in,out]; nmd [out] design materials (the last m); nvm [out] distinct variables of their laws
// Store:   writes INMD, TIPM, SUMM, FACM, INVM, EXVM and I_VDIS columns 1 (kind 3) and 2.
// Blocks:  IESTADO 1 on failure: a refused line (shown with its number) or the end of the file inside
//          the section, then "En EMATDI"; a failed search: ERRIRR("EMATDI").
// Notes:   material lines count from 0: the line k defines design material m = k + 1 acting on material m;
//          a second line for the same material is refused (one law, one value word per material).
//          The value word must be one the design model writes (kValoresMaterial) and the law must give a
//          value in its range at the initial design and at its variables' bounds.
static void EMATDI(Lectura& l, int& nmd, int& nvm) {
    nmd = 0;
    nvm = 0;
    std::ranges::fill(l.usada, 0);
    auto ordinales = [&] {
        std::array<int, 4> n{};
        for (int k = 1; k <= l.nvd; ++k) {
            const std::int32_t t = l.tipo(k);
            l.ordinal(k) = t >= 1 && t <= 3 ? ++n[static_cast<std::size_t>(t)] : 0;
        }
    };
    auto falla = [] { falla_seccion("EMATDI"); };
    bool hallado = false;
    if (busca_seccion({">MAT", "DE", "DISE"}, ">MATERIALES DE DISE", hallado) != 0)
        return store::ERRIRR("EMATDI");
    if (!hallado) return ordinales();
    const int cap = l.cap_m;
    std::vector<int> nterms(static_cast<std::size_t>(cap), 0);
    std::vector<std::string> lineas_m(static_cast<std::size_t>(cap));  // each material's line as read
    int mayor_t = 0, mayor_v = 0;
    if (input::LEELIN() != 0) return falla();
    while (!es_palabra(1)) {
        const int m = entero(1) + 1, nterm = entero(4);
        if (!es_entero(1) || !es_palabra(2) || !es_real(3) || !es_entero(4) || nterm < 0 || m < 1)
            return static_cast<void>(error_geo({" Datos de materiales no validos"})), falla();
        if (m > cap) {
            input::registra_err({" **ERROR**"});
            input::registra_err({" NMD= ", m, " (max ", cap, ")"});
            static_cast<void>(input::rechaza_linea(
                {"** ERROR ** Número excesivo de materiales de diseño: " + std::to_string(m) + " (máximo " +
                 std::to_string(cap) + ")"}));
            return falla();
        }
        if (nterm > kTerminosM) {
            input::registra_err({" **ERROR**. Dimensiones insuficientes"});
            input::registra_err({" nmtam= ", nterm, " > mtam=", kTerminosM});
            static_cast<void>(
                input::rechaza_linea({"** ERROR ** Dimensiones insuficientes: " + std::to_string(nterm) +
                                      " términos (máximo " + std::to_string(kTerminosM) + ")"}));
            return falla();
        }
        const ValorMaterial* valor = valor_material(palabra(2).substr(0, 4));
        if (valor == nullptr) {
            static_cast<void>(
                input::rechaza_linea({"** ERROR ** Valor de material * " + std::string(palabra(2)) +
                                      " * no válido (E, G, Nu, Rho, Alfa o SigE)"}));
            return falla();
        }
        if (!lineas_m[at(m)].empty()) {
            // one law per design material: a second would silently replace the first
            static_cast<void>(input::rechaza_linea(
                {"** ERROR ** El material de diseño " + std::to_string(m) + " ya tiene su ley (" +
                 std::string(store::recorta(store::vista<store::Texto<4>>(kValorMaterial)[at(m)].vista())) +
                 "): cada material de diseño admite una sola ley"}));
            return falla();
        }
        store::vista<std::int32_t>(kMaterialDiseno)[at(m)] = m;
        store::vista<store::Texto<4>>(kValorMaterial)[at(m)] = palabra(2).substr(0, 4);
        store::vista<float>(kSumaMaterial)[at(m)] = static_cast<float>(doble(3));
        nterms[at(m)] = nterm;
        lineas_m[at(m)] = input::linea_leida();
        nmd = m;
        mayor_t = std::max(mayor_t, nterm);
        for (int t = 1; t <= nterm; ++t) {
            if (input::LEELIN() != 0) return falla();
            Termino term;
            if (lee_termino(term, true) != 0)
                return static_cast<void>(error_geo({" Datos de materiales no validos"})), falla();
            if (static_cast<int>(term.pares.size()) > kFactoresM) {
                input::registra_err({" **ERROR**. Dimensiones insuficientes"});
                input::registra_err(
                    {" nmvam= ", static_cast<std::int32_t>(term.pares.size()), " > mvam=", kFactoresM});
                static_cast<void>(input::rechaza_linea(
                    {"** ERROR ** Dimensiones insuficientes: " + std::to_string(term.pares.size()) +
                     " pares (máximo " + std::to_string(kFactoresM) + ")"}));
                return falla();
            }
            for (const auto& [v, e] : term.pares) {
                if (v < 1 || v > l.nvd)
                    return static_cast<void>(variable_fuera(v, l.nvd, "material")), falla();
                if (asigna_tipo(l, v, 3, false) != 0) return falla();
            }
            guarda_termino(kMateriales, cap, m, t, term);
            mayor_v = std::max(mayor_v, static_cast<int>(term.pares.size()));
        }
        if (input::LEELIN() != 0) return falla();
    }
    for (int m = 1; m <= nmd; ++m) {
        const ValorMaterial* valor =
            valor_material(store::vista<store::Texto<4>>(kValorMaterial)[at(m)].vista());
        if (valor == nullptr) continue;  // a material number no line gave
        const ReglaLey regla{
            [&](std::span<const double> x) {
                return std::vector<ValorLey>{{std::string(store::recorta(valor->palabra)),
                                              valor_ley(kMateriales, cap, m, nterms[at(m)], x)}};
            },
            valor->minimo, valor->maximo, valor->excluye_minimo, valor->no_da};
        if (comprueba_limites_ley(regla, "Material de diseño " + std::to_string(m), lineas_m[at(m)]) != 0)
            return falla();
    }
    nvm = l.usadas();
    if (nmd >= 1) {
        lista("");
        lista(" Relaciones Vars. Optimizacion/Vars. Material");
        lista(" Materiales: " + fileio::edita_i(nmd, 5) + "  Terminos: " + fileio::edita_i(mayor_t, 3) +
              "  Pares: " + fileio::edita_i(mayor_v, 3) + "  Variables: " + fileio::edita_i(nvm, 5));
        const auto inmd = store::vista<std::int32_t>(kMaterialDiseno);
        const auto tipm = store::vista<store::Texto<4>>(kValorMaterial);
        eco_leyes(
            kMateriales, cap, nmd,
            [&](int m) {
                return " " + fileio::edita_i(m, 5) + fileio::edita_i(inmd[at(m)], 6) + "  " +
                       std::string(tipm[at(m)].vista());
            },
            [&](int m) { return nterms[at(m)]; }, false);
    }
    ordinales();
}

// avisa_no_usadas: one warning naming the design variables that no property, coordinate or material
// law uses (runs of consecutive numbers as "i A j"): they would be optimised without changing anything.
// Store:   reads I_VDIS column 1.
static void avisa_no_usadas(Lectura& l) {
    std::string lista_no_usadas;
    int cuenta = 0;
    for (int k = 1; k <= l.nvd; ++k) {
        if (l.tipo(k) != 0) continue;
        int fin = k;
        while (fin < l.nvd && l.tipo(fin + 1) == 0) ++fin;
        lista_no_usadas += (lista_no_usadas.empty() ? "" : ", ") + std::to_string(k) +
                           (fin > k ? " A " + std::to_string(fin) : "");
        cuenta += fin - k + 1;
        k = fin;
    }
    if (cuenta == 0) return;
    if (lista_no_usadas.size() > 60) lista_no_usadas = lista_no_usadas.substr(0, 56) + " ...";
    muestra("SEGUIR", {"* ATENCION * " + std::to_string(cuenta) +
                           " variables de diseño no intervienen en ninguna ley de diseño:",
                       "   " + lista_no_usadas});
}

// MDIOA = Modelo de DIseño: Optimizacion/Analisis: creates the law arrays, reads the three design
// sections, stores the counts and shrinks or deletes the arrays.
// Store:   see the file header; May move arrays.
// Blocks:  reads ControlProblema.TIPEJ; IESTADO 1 on failure (store failures: ERRIRR("MDIOA")).
void MDIOA() {
    Lectura l;
    std::int32_t n = 0;
    double x = 0.0;
    store::Texto<4> w;
    auto falla = [] { store::ERRIRR("MDIOA"); };
    if (model::inf_pc_a(0, "NE  ", n, x, w) != 0) return falla();
    l.ne = n;
    if (model::inf_pc_a(0, "NU  ", n, x, w) != 0) return falla();
    l.nu = n;
    if (model::inf_pc_a(0, "NDIM", n, x, w) != 0) return falla();
    l.ndim = n;
    if (model::inf_pc_a(0, "NPG ", n, x, w) != 0) return falla();
    l.npg = n;
    if (!store::EXISTE_B(design::kContadoresDiseno)) return falla();
    {
        const auto icpd = store::vista<std::int32_t>(design::kContadoresDiseno);
        l.nvd = icpd[2];
    }
    l.usada.assign(static_cast<std::size_t>(l.nvd), 0);
    l.cap_p = std::max(l.ne, 1);
    l.cap_c = std::max(25, static_cast<int>(std::lround(l.ndim * l.nu / 2.0)));
    l.cap_m = std::max(20, static_cast<int>(std::lround(l.ne / 4.0)));
    int p = 0;
    for (const store::Nombre* c :
         {&kVariablesPropiedad, &kVariablesGeometria, &kVariablesMaterial,
          &catalogues::kNumeroPropiedadesDiseno, &kNumeroCoordenadas, &kNumeroMateriales})
        if (store::CREA_C(*c, "E", 1, 1, 1, p) != 0) return falla();
    if (store::CREA_C(model::kInpd, "E", l.cap_p, 1, 1, p) != 0 ||
        store::CREA_C(model::kTipp, "A4", l.cap_p, 1, 1, p) != 0 ||
        store::CREA_C(catalogues::kTipoLey, "A4", l.cap_p, 1, 1, p) != 0 ||
        crea_familia(kPropiedades, l.cap_p) != 0 || crea_familia(kCoordenadas, l.cap_c) != 0 ||
        store::CREA_C(design::kGeneracionNudos, "E", std::max(l.nu, 1), l.ndim + 4, 1, p) != 0 ||
        store::CREA_C(kMaterialDiseno, "E", l.cap_m, 1, 1, p) != 0 ||
        store::CREA_C(kValorMaterial, "A4", l.cap_m, 1, 1, p) != 0 || crea_familia(kMateriales, l.cap_m) != 0)
        return falla();
    int npd = 0, nvp = 0, ncd = 0, nvg = 0, nmd = 0, nvm = 0;
    EPRODI(l, npd, nvp);
    if (store::estado_general.IESTADO != 0) return;
    EGEODI(l, ncd, nvg);
    if (store::estado_general.IESTADO != 0) return;
    EMATDI(l, nmd, nvm);
    if (store::estado_general.IESTADO != 0) return;
    avisa_no_usadas(l);
    const auto mayor = [](const Familia& f, int cap, int filas) {
        int t = 0, q = 0;
        const auto fac = store::vista<float>(f.factores);
        const auto inv = store::vista<std::int32_t>(f.variables);
        for (int i = 1; i <= filas; ++i)
            for (int tt = 1; tt <= f.terminos; ++tt)
                for (int k = 1; k <= f.pares; ++k) {
                    const std::size_t j =
                        at(i) + static_cast<std::size_t>((tt - 1) * cap + (k - 1) * cap * f.terminos);
                    if (inv[j] != 0 ||
                        (k == 1 && fac[at(i) + static_cast<std::size_t>((tt - 1) * cap)] != 0.0f)) {
                        t = std::max(t, tt);
                        if (inv[j] != 0) q = std::max(q, k);
                    }
                }
        return std::pair{t, q};
    };
    const auto [tm, qm] = mayor(kMateriales, l.cap_m, nmd);
    const auto [tc, qc] = mayor(kCoordenadas, l.cap_c, ncd);
    const auto [tp, qp] = mayor(kPropiedades, l.cap_p, npd);
    if (store::ESCMDE(kNumeroMateriales, nmd) != 0 ||
        ajusta_familia(kMateriales, l.cap_m, nmd, tm, qm, {&kMaterialDiseno, &kValorMaterial}) != 0 ||
        store::ESCMDE(kNumeroCoordenadas, ncd) != 0 ||
        (ncd == 0 && store::BORRA(design::kGeneracionNudos) != 0) ||
        ajusta_familia(kCoordenadas, l.cap_c, ncd, tc, qc, {}) != 0 ||
        store::ESCMDE(catalogues::kNumeroPropiedadesDiseno, npd) != 0 ||
        ajusta_familia(kPropiedades, l.cap_p, npd, tp, qp,
                       {&model::kInpd, &model::kTipp, &catalogues::kTipoLey}) != 0 ||
        store::ESCMDE(kVariablesPropiedad, nvp) != 0 || store::ESCMDE(kVariablesGeometria, nvg) != 0 ||
        store::ESCMDE(kVariablesMaterial, nvm) != 0)
        return falla();
    if (diseno_discreto() || de_catalogo(npd)) {
        design::CONDIS();
        if (store::estado_general.IESTADO != 0) return;
        catalogues::PERFIL("ABRE");
        if (comprueba_una_variable(l, npd, tp, qp) != 0 || comprueba_interpolacion(l, npd) != 0 ||
            comprueba_variables_compartidas(l, npd) != 0)
            return;
    }
    if (store::CREA_C(design::kPerfilesDiscretos, "L", 1, 1, 1, p) != 0 ||
        store::CREA_C(design::kCaminoPropiedad, "E", std::max(npd, 1), 1, 1, p) != 0)
        return falla();
}

}  // namespace problema
