// optimisation/problem/restricciones_heuristicas.cpp: restriction sections 8 to 10 (stress ratio,
// resizing, design scaling) with their load-time refusals (resizing without catalogue design properties
// or with displacement restrictions, a design variable of two property sets under the stress ratio or the
// scaling), and the query of such a variable (variable_de_dos_conjuntos). Called by LecRestric
// (restricciones.cpp) and the loading of the design; calls the reading helpers of
// restricciones_lectura.cpp, the store and the message routines.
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

constexpr std::string_view kTiposCatalogo = "   (tipos de perfil de gama: LSdd, LCdd, TUBd, MIPE, IPE, ...)";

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
        {msj::compone(msj::kVariableVariasPropiedades,
                      {que, std::to_string(x), std::to_string(p), std::to_string(q),
                       std::to_string(inpd[static_cast<std::size_t>(p - 1)]),
                       std::to_string(inpd[static_cast<std::size_t>(q - 1)])}),
         "   el stress ratio y el escalado del diseño dan a cada conjunto de propiedades su factor"},
        80);
    return falla();
}

}  // namespace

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
        store::avisos_lineas("SEGUIR", {msj::kRedimensionadoSinCatalogo, kTiposCatalogo, linea}, 80);
        return falla();
    }
    if (!r.rd.empty()) {
        store::avisos_lineas(
            "SEGUIR", {msj::kRedimensionadoConDesplazamiento, kRedimensionadoDesplazamiento, linea}, 80);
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

}  // namespace problema::restricciones_interno

namespace problema {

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
