// optimisation/problem/secciones_diseno.cpp: the design sections of the model file, the laws that tie
// section properties, node coordinates and materials to the design variables: MDIOA creates their arrays
// and reads ">PROPIEDADES DE DISEÑO" (EPRODI, propiedades_diseno.cpp), ">COORDENADAS DE DISEÑO" (EGEODI,
// coordenadas_diseno.cpp) and ">MATERIALES DE DISEÑO" (EMATDI, materiales_diseno.cpp); here also the law
// helpers the three readers share (law arrays, terms, values and bounds of a law, refused lines). Called
// by the loading of a finite-element design problem after the model and its analysis; calls the section
// readers, the model queries, the line reader, LOCTEX, the design model (CONDIS), the profile library and
// the message routines.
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
#include "optimisation/problem/secciones_diseno_interno.h"
#include "store/servicios.h"

namespace problema::secciones_interno {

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
            return input::rechaza_linea(
                {msj::compone(msj::kVariableConTipo, {std::to_string(v), std::to_string(actual)})});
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
        {msj::compone(msj::kVariableFuera, {std::to_string(v), std::to_string(nvd)})});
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
                    {msj::compone(msj::kLimiteSeccion,
                                  {cabeza, v.nombre, sin_blancos(fileio::edita_g(v.valor, 12, 4))}),
                     "   con las variables de diseño en su valor " + std::string(cual),
                     "   Los límites de sus variables de diseño no dan " + std::string(regla.no_da), linea});
            store::estado_general.IESTADO = 1;
            return 1;
        }
    }
    return 0;
}

// A refused line of the coordinate and material readers: " **ERROR**", the text and the current line in
// the errors file, and the refusal of the line ("** ERROR **" and the text, then the line as read).
int error_geo(std::initializer_list<std::string_view> partes) {
    std::string texto;
    for (const std::string_view p : partes) texto += p;
    input::registra_err({" **ERROR**"});
    input::registra_err({texto});
    input::registra_err({linea_actual()});
    return input::rechaza_linea({std::string(msj::kErrorRegistro) + texto});
}

// A failed coordinate or material section: a refused line was shown (or the file ended inside the
// section, which the line reader reported); the state word 1 and the section's reader named.
void falla_seccion(std::string_view rutina) {
    store::estado_general.IESTADO = 1;
    store::AVISOS("ATENCION_NoA", "En " + std::string(rutina));
}

}  // namespace problema::secciones_interno

namespace problema {

using namespace secciones_interno;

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
        avisa_sin_torsion(l, npd);
    }
    if (store::CREA_C(design::kPerfilesDiscretos, "L", 1, 1, 1, p) != 0 ||
        store::CREA_C(design::kCaminoPropiedad, "E", std::max(npd, 1), 1, 1, p) != 0)
        return falla();
}

}  // namespace problema
