// checks/datos_pandeo.cpp: the buckling data of one element by order word (Inf_Pandeo and its evaluator
// ev_Pandeo): macro-element, maximum slenderness, buckling planes and axes, beta, member and buckling
// lengths, radius of gyration, slenderness, Euler stress and omega. Called by the stress laws of the
// results (buckling hook), the data and result dialogs and the optimisation control; calls the store,
// MAYUS, the message routines and CoefPandeoOmega. Store (shared prefix): reads INFE, LONG, PROE, PROM,
// NMEP, IMEP, LMEP and, when they exist, ESBM, BETA, PLANOSP. Blocks: reads EstadoModelo (NPG, NPM),
// writes IESTADO.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "checks/acero_interno.h"
#include "checks/checks.h"
#include "checks/internal.h"
#include "input/input.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace checks {

namespace {

namespace msj = mensaje_datos_pandeo;

constexpr double kPi2 = 9.8696097;  // pi squared of the Euler stress of these queries
constexpr double kSinPandeo = 1.0e12;
constexpr double kRadioMinimo = 1.0e-15;

struct Plano {
    std::string_view palabra, eje;
};
constexpr std::array<Plano, 4> kPlanos = {
    {{"PPXY", "Z   "}, {"PPXZ", "Y   "}, {"PPXM", "N   "}, {"PPXN", "M   "}}};
// Column of PROE of the moment of inertia of each plane code: Iz, Iy, In, Im.
constexpr std::array<int, 4> kColumnaInercia = {6, 5, 12, 11};

// The orders and the group each belongs to.
enum class Grupo { kmep, esbt, esbc, be, pp, epp, lmep, lp, rg, esb, scr, w };
struct Orden {
    std::string_view palabra;
    Grupo grupo;
    int plano;
};
constexpr std::array<Orden, 20> kOrdenes = {
    {{"KMEP", Grupo::kmep, 0}, {"ESBT", Grupo::esbt, 0}, {"ESBC", Grupo::esbc, 0}, {"BE1 ", Grupo::be, 1},
     {"BE2 ", Grupo::be, 2},   {"PP1 ", Grupo::pp, 1},   {"PP2 ", Grupo::pp, 2},   {"EPP1", Grupo::epp, 1},
     {"EPP2", Grupo::epp, 2},  {"LMEP", Grupo::lmep, 0}, {"LP1 ", Grupo::lp, 1},   {"LP2 ", Grupo::lp, 2},
     {"RG1 ", Grupo::rg, 1},   {"RG2 ", Grupo::rg, 2},   {"ESB1", Grupo::esb, 1},  {"ESB2", Grupo::esb, 2},
     {"SCR1", Grupo::scr, 1},  {"SCR2", Grupo::scr, 2},  {"W1  ", Grupo::w, 1},    {"W2  ", Grupo::w, 2}}};

// Closing messages of the evaluator: the warnings file gets the order and element; ires = 1.
void cierre(std::string_view orden, int ke, std::int32_t& ires) {
    ires = 1;
    store::AVISOS("IFAVS", msj::kEnCalculos);
    store::AVISOS("IFAVS", std::string(msj::kOrden) + std::string(orden) + std::string(msj::kElemento) +
                               std::to_string(ke));
}

// Common failure of Inf_Pandeo.
int falla(std::int32_t& ires) {
    store::AVISOS("SEGUIR", msj::kErrorInfPandeo);
    store::estado_general.IESTADO = 1;
    ires = 1;
    return 1;
}

// ev_Pandeo: the answer to one classified order for element ke (see Inf_Pandeo).
void ev_Pandeo(int ke, const Orden& o, std::int32_t& ires, double& dres, store::Texto<4>& tres) {
    ires = 0;
    const auto infe = tabla<std::int32_t>(model::kInfe);
    const auto longitudes = tabla<double>(model::kLong);
    const auto proe = tabla<double>(model::kProe);
    const auto prom = tabla<double>(model::kProm);
    std::int32_t nmep = 0;
    if (store::EXISTE_B(model::kNmep)) {
        const auto v = store::vista<const std::int32_t>(model::kNmep);
        if (!v.empty()) nmep = v[0];
    }
    const auto imep = tabla<std::int32_t>(model::kImep);
    const auto lmep = tabla<double>(model::kLmep);
    const auto& m = model::estado_modelo;
    const int ne = infe.filas;
    const bool elemento_valido = infe.hay() && infe.columnas >= 4 && ke >= 1 && ke <= ne;
    const int km = elemento_valido ? infe(ke, 3) : 0;
    const int kpg = elemento_valido ? infe(ke, 4) : 0;
    int kpp = ke;
    if (nmep > 0) kpp = imep.tiene(ke, 1) ? imep(ke, 1) : 0;
    if (!elemento_valido || km < 1 || km > m.NPM || !prom.tiene(km, 6) || kpg < 1 || kpg > m.NPG ||
        !proe.tiene(kpg, 12) || kpp < 1 || !longitudes.tiene(ke, 1) || (nmep > 0 && !lmep.tiene(kpp, 1))) {
        ires = 1;
        if (store::aviso_repetido(msj::kCausaDatosNoValidos, ke, "IFERR")) return;
        input::registra_err({"**ERROR**"});
        input::registra_err({msj::kDatosNoValidos, std::string(o.palabra) + "*"});
        input::registra_err({"  ke= ", static_cast<std::int32_t>(ke), " km= ", static_cast<std::int32_t>(km),
                             " kpg= ", static_cast<std::int32_t>(kpg),
                             " kpp= ", static_cast<std::int32_t>(kpp)});
        input::registra_err(
            {"  ne= ", static_cast<std::int32_t>(ne), " npm=", m.NPM, " npg= ", m.NPG, " nmep=", nmep});
        return cierre(o.palabra, ke, ires);
    }
    if (o.grupo == Grupo::kmep) {
        ires = kpp;
        return;
    }
    if (o.grupo == Grupo::esbt || o.grupo == Grupo::esbc) {
        const int c = o.grupo == Grupo::esbt ? 1 : 2;
        const auto esbm = tabla<float>(model::kEsbm);
        dres = esbm.tiene(kpp, c) ? esbm(kpp, c) : (c == 1 ? 300.0 : 200.0);
        return;
    }
    const int q = o.plano;
    const bool necesita_plano = o.grupo == Grupo::pp || o.grupo == Grupo::epp || o.grupo == Grupo::rg ||
                                o.grupo == Grupo::esb || o.grupo == Grupo::scr || o.grupo == Grupo::w;
    int codigo = q;
    if (necesita_plano) {
        const auto planos = tabla<std::int32_t>(model::kPlanosp);
        if (planos.tiene(kpp, q)) codigo = planos(kpp, q);
        if (codigo < 1 || codigo > 4) {
            ires = 1;
            if (store::aviso_repetido(msj::kPlanoNoValido, ke)) return;
            store::avisos_lineas(
                "SEGUIR",
                {msj::kPlanoNoValido, std::string(msj::kIndice) + fileio::edita_i(kpp, 4) +
                                          std::string(msj::kPlano) + fileio::edita_i(codigo, 4)},
                80);
            return cierre(o.palabra, ke, ires);
        }
        const Plano& p = kPlanos[static_cast<std::size_t>(codigo - 1)];
        if (o.grupo == Grupo::pp || o.grupo == Grupo::epp) {
            tres = o.grupo == Grupo::pp ? p.palabra : p.eje;
            return;
        }
    }
    const auto betas = tabla<float>(model::kBeta);
    const double beta = betas.tiene(kpp, q) ? betas(kpp, q) : 1.0;
    if (o.grupo == Grupo::be) {
        dres = beta;
        return;
    }
    const double Lm = nmep > 0 ? lmep(kpp, 1) : longitudes(ke, 1);
    if (o.grupo == Grupo::lmep || o.grupo == Grupo::lp) {
        dres = o.grupo == Grupo::lmep ? Lm : beta * Lm;
        return;
    }
    const double A = proe(kpg, 1);
    const double I = proe(kpg, kColumnaInercia[static_cast<std::size_t>(codigo - 1)]);
    const double radio = A > 0.0 && I >= 0.0 ? std::sqrt(I / A) : 0.0;
    if (o.grupo == Grupo::rg) {
        dres = radio;
        return;
    }
    if (radio < kRadioMinimo) {
        ires = 1;
        if (store::aviso_repetido(msj::kCausaRadioGiro, ke)) return;
        store::AVISOS("IFAVS",
                      std::string(msj::kRadioGiro) + fileio::edita_i(ke, 6) + std::string(msj::kRadioMenor));
        return cierre(o.palabra, ke, ires);
    }
    const double lambda = beta * Lm / radio;
    const double E = prom(km, 1);
    if (o.grupo == Grupo::esb) {
        dres = lambda;
    } else if (o.grupo == Grupo::scr) {
        dres = lambda > 0.0 ? kPi2 * E / (lambda * lambda) : kSinPandeo;
    } else {
        dres = lambda < 0.0 ? 0.0 : CoefPandeoOmega(lambda, E, prom(km, 6), std::sqrt(kPi2));
    }
}

}  // namespace

// Inf_Pandeo = INFormación de PANDEO: the buckling data of element ke by order word.
//   ke    [in]  element number
//   orden [in]  its first four characters, turned to upper case (blank padded): "KMEP" ires; "ESBT",
//               "ESBC", "BE1 ", "BE2 ", "LMEP", "LP1 ", "LP2 ", "RG1 ", "RG2 ", "ESB1", "ESB2", "SCR1",
//               "SCR2", "W1  ", "W2  " dres; "PP1 ", "PP2 ", "EPP1", "EPP2" tres; "A_IM", "C_IM" nothing
//   ires  [out] integer answer and status: 0 answered, 1 failed
// Returns: 1 for an order not in the table (boxes, IESTADO 1); 0 otherwise, with ires 1 after an
//          invalid element, plane code or radius of gyration (reported to the errors or warnings file by
//          the first element that meets the cause; the others are summed up with it, store::aviso_repetido).
// Notes:   the arrays are looked up on every call, so "A_IM" and "C_IM" have nothing to keep. Without
//          ESBM, BETA or PLANOSP the element's defaults answer: 300 and 200, beta 1.0, planes 1 and 2.
int Inf_Pandeo(int ke, std::string_view orden, std::int32_t& ires, double& dres, store::Texto<4>& tres) {
    ires = 0;
    std::array<char, 4> palabra{' ', ' ', ' ', ' '};
    std::copy_n(orden.begin(), std::min<std::size_t>(orden.size(), 4), palabra.begin());
    input::MAYUS(palabra, 4);
    const std::string_view o(palabra.data(), palabra.size());
    if (o == "A_IM" || o == "C_IM") return 0;
    const auto it = std::ranges::find(kOrdenes, o, &Orden::palabra);
    if (it == kOrdenes.end()) {
        input::registra_err({std::string(msj::kOrdenAst) + std::string(o) + std::string(msj::kNoValidaAst)});
        store::AVISOS("SEGUIR",
                      std::string(msj::kOrdenCaja) + std::string(o) + std::string(msj::kNoValidaCaja));
        return falla(ires);
    }
    const store::PrefijoPrestado compartido("####", "####");
    if (compartido.estado() != 0) return falla(ires);
    ev_Pandeo(ke, *it, ires, dres, tres);
    return 0;
}

}  // namespace checks
