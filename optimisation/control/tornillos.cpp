// optimisation/control/tornillos.cpp: the bolt counts of bolted members (MTORNIL), sized once per run
// for the largest axial force over the load cases by bearing and by shear of the bolt, with the bolt
// diameter, thickness and leg width of the catalogue profile of each design property, which
// PERFILES_TORNILLOS takes again at every later pass from the profile of the design's area. Called by
// OintAO at the restriction passes; calls the element and force queries, the profile selection SELPRO, the
// unit factors and the code splitter CODI4E. The ASCE checks of angle members read what it writes.
// Store: reads GAMAD, COND, NPD, TIPTOR; creates or rewrites NTOR, DTOR, EPER, BPER.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "analysis/results/resultados.h"
#include "catalogues/catalogues.h"
#include "checks/checks.h"
#include "design/design.h"
#include "input/archivos_texto.h"
#include "model/cargas.h"
#include "model/consultas.h"
#include "optimisation/control/control.h"
#include "optimisation/control/internal.h"

namespace control {

namespace {

namespace msj = mensaje_control;
namespace msjt = checks::mensaje_tornillos;

constexpr double kCuartoPi = 0.785398;  // area of a bolt of diameter d: kCuartoPi d^2

// The constants of the bolt type: bearing factor J, shear factor K, bolt stress M (problem units).
struct ClaseTornillo {
    double J = 0.0, K = 0.0, M = 0.0;
};

int falla(std::string_view rutina) {
    store::ERRIRR(rutina);
    return 1;
}

// The constants of TIPTOR: characters 1-3 "ORD" (J 2.0, K 0.65) or "CAL" (2.5, 0.8), characters 5-6 "4t"
// (2400 kp/cm2) or "5t" (3000 kp/cm2); 1 for another type (reported).
int clase_tornillo(const store::Texto<8>& tiptor, ClaseTornillo& c) {
    const std::string_view t = tiptor.vista();
    const std::string_view clase = t.substr(0, 3), acero = t.substr(4, 2);
    double tension_kp_cm2 = 0.0;
    if (clase == "ORD")
        c.J = 2.0, c.K = 0.65;
    else if (clase == "CAL")
        c.J = 2.5, c.K = 0.8;
    if (acero == "4t")
        tension_kp_cm2 = 2400.0;
    else if (acero == "5t")
        tension_kp_cm2 = 3000.0;
    if (c.J == 0.0 || tension_kp_cm2 == 0.0) {
        input::registra_err({msjt::kErrorEspacio});
        input::registra_err({msjt::kTipoTornillo, t, msjt::kNoValido});
        return falla("ETORNIL");
    }
    double f_kp = 0.0, f_cm = 0.0;
    const std::string_view sistema = store::control_problema.SISUNI.vista();
    if (store::FACSIS("KP      ", sistema, f_kp) != 0 || store::FACSIS("CM      ", sistema, f_cm) != 0)
        return falla("ETORNIL");
    c.M = tension_kp_cm2 * f_kp / (f_cm * f_cm);
    return 0;
}

// The arrays of the profile data, DTOR, EPER, BPER: found at npd entries, else (re-)created.
int arrays_perfiles(int npd) {
    for (const store::Nombre* n : {&model::kDtor, &model::kEper, &model::kBper}) {
        int nd = 0, nc = 0;
        if (dimensiones(*n, nd, nc) && nd == npd) continue;
        if ((store::EXISTE_B(*n) && store::BORRA(*n) != 0) || store::crea<double>(*n, npd) != 0) return 1;
    }
    return 0;
}

// The arrays of the counts: found when NTOR exists at these sizes, else (re-)created; NTOR zeroed.
int arrays_tornillos(int ne, int npd) {
    int nf = 0, nc = 0;
    const bool existen = dimensiones(model::kNtor, nf, nc) && nf == ne;
    if (arrays_perfiles(npd) != 0) return 1;
    if (!existen && ((store::EXISTE_B(model::kNtor) && store::BORRA(model::kNtor) != 0) ||
                     store::crea<std::int32_t>(model::kNtor, ne) != 0))
        return 1;
    const auto ntor = store::vista<std::int32_t>(model::kNtor);
    std::fill(ntor.begin(), ntor.end(), 0);
    return 0;
}

// Step 3: "d", "e" and "b" of the profile next below the area of each design property; of the range's
// smallest profile when the area lies below every profile (a continuous design may start there).
int datos_perfiles(int npd) {
    const auto gamas_v = store::vista<const store::Texto<8>>(design::kGamaPropiedad);
    const auto condiciones_v = store::vista<const store::Texto<12>>(design::kCondicionPropiedad);
    const std::vector<store::Texto<8>> gamas(gamas_v.begin(), gamas_v.end());
    const std::vector<store::Texto<12>> condiciones(condiciones_v.begin(), condiciones_v.end());
    const std::string_view sistema = store::control_problema.SISUNI.vista();
    for (int d = 1; d <= npd; ++d) {
        std::int32_t k = 0;
        double A = 0.0;
        if (!entero_elemento(-d, "KGKD", k) || !real_elemento(-k, "A   ", A)) return falla("ETORNIL");
        const auto i = static_cast<std::size_t>(d - 1);
        const auto selecciona = [&](std::string_view modo, double area, std::string_view propiedad,
                                    std::array<double, 1>& valor) {
            std::array<store::Texto<12>, 1> perfil{};
            return catalogues::SELPRO(std::span(gamas).subspan(i, 1), std::span(condiciones).subspan(i, 1), 1,
                                      modo, "A", std::array{area}, sistema, propiedad, valor, sistema,
                                      perfil) == 0;
        };
        std::array<double, 1> menor{};  // the area of the range's smallest profile
        if (!selecciona("PSUP", 0.0, "A", menor)) return falla("ETORNIL");
        const std::string_view modo = A < menor[0] ? "PSUP" : "PINF";
        for (const auto& [propiedad, nombre] :
             {std::pair{"d", &model::kDtor}, {"e", &model::kEper}, {"b", &model::kBper}}) {
            std::array<double, 1> valor{};
            if (!selecciona(modo, A, propiedad, valor)) return falla("ETORNIL");
            store::vista<double>(*nombre)[i] = valor[0];
        }
    }
    return 0;
}

// Bolts of one element for an axial force N: n = trunc(N / min(Q, P)) + 1, even and at least 2 when
// ind1 = 1; 1 (reported) for ind4 other than 1, 2 or a capacity not above zero.
int cuenta_tornillos(int elemento, std::int32_t tipo, double sigt, double d, double e, double N,
                     const ClaseTornillo& c, std::int32_t& n) {
    std::int32_t ind1 = 0, ind2 = 0, ind3 = 0, ind4 = 0;
    if (store::CODI4E(ind1, ind2, ind3, ind4, tipo, "DEC_1") != 0) return falla("ETORNIL");
    if (ind4 != 1 && ind4 != 2) {
        input::registra_err({msjt::kErrorEspacio});
        input::registra_err({msjt::kTipoInd4, ind4, msjt::kNoValido});
        return falla("ETORNIL");
    }
    const double P = d * d * kCuartoPi * c.K * c.M * (ind4 == 2 ? 2.0 : 1.0);
    const double Q = d * e * c.J * std::min(sigt, c.M);
    if (!(P > 0.0) || !(Q > 0.0)) {
        input::registra_err({msj::kErrorCorto});
        input::registra_err({msj::kCapacidadNula, elemento});
        return falla("ETORNIL");
    }
    n = static_cast<std::int32_t>(std::trunc(N / std::min(Q, P))) + 1;
    if (ind1 == 1) {
        n = std::max(n, 2);
        if (n % 2 != 0) ++n;
    }
    return 0;
}

}  // namespace

// MTORNIL = Modelo: TORNILlos: the bolt counts of the bolted elements.
// Store:   NTOR (NE) created, or found when it exists at NE (DTOR, EPER, BPER at NPD likewise), and
//          zeroed; DTOR(d), EPER(d), BPER(d) = the catalogue's "d", "e", "b" of the profile SELPRO selects
//          ("PINF") for the area of design property d; NTOR(e) = the largest count over the load cases of
//          element e of structural type ("TIPE") not 0 and with a design property ("KPD " >= 1).
//          Reads GAMAD, COND, NPD, TIPTOR. May move arrays.
// Blocks:  reads ControlProblema.SISUNI; IESTADO 1 after a failure: a store failure (ERRIRR "MTORNIL"), a
//          bolt type or ind4 not in the tables, a bolt capacity Q or P not above zero, a failing query or
//          selection (ERRIRR "ETORNIL"). Each ends the computation; counts stored stay.
// Notes:   bolt stress M = 2400 or 3000 kp/cm2 converted to the problem's units; shear P = d^2 0.785398 K M
//          (twice in double shear, ind4 = 2), bearing Q = d e J min(SIGT, M).
void MTORNIL() {
    std::int32_t ne = 0, npd = 0;
    if (!entero_elemento(0, "NE  ", ne) || !store::EXISTE_B(design::kGamaPropiedad) ||
        !store::EXISTE_B(design::kCondicionPropiedad) || !store::EXISTE_B(model::kNpd) ||
        store::LECMDE(model::kNpd, npd) != 0 || arrays_tornillos(ne, std::max(npd, 1)) != 0) {
        store::ERRIRR("MTORNIL");
        return;
    }
    store::Texto<8> tiptor;
    if (!store::EXISTE_B(model::kTiptor) || store::LECMDA(model::kTiptor, tiptor.datos()) != 0) {
        store::ERRIRR("MTORNIL");
        return;
    }
    if (datos_perfiles(npd) != 0) return;
    std::int32_t nhc = 0;
    std::array<double, 1> nada{};
    if (analysis::inf_esfs(0, 0, "NHC ", nhc, nada) != 0) {
        store::ERRIRR("ETORNIL");
        return;
    }
    ClaseTornillo clase;
    bool clase_leida = false;
    for (int caso = 1; caso <= nhc; ++caso) {
        for (int e = 1; e <= ne; ++e) {
            std::int32_t tipo = 0, d = 0, n = 0;
            double sigt = 0.0, fx1 = 0.0;
            if (!entero_elemento(e, "TIPE", tipo)) return store::ERRIRR("ETORNIL");
            if (tipo == 0) continue;
            if (!real_elemento(e, "SIGT", sigt) || !entero_elemento(e, "KPD ", d) ||
                !fuerza_elemento(e, caso, "FX1 ", fx1))
                return store::ERRIRR("ETORNIL");
            if (d < 1 || d > npd) continue;
            if (!clase_leida && clase_tornillo(tiptor, clase) != 0) return;
            clase_leida = true;
            const auto i = static_cast<std::size_t>(d - 1);
            if (cuenta_tornillos(e, tipo, sigt, store::vista<const double>(model::kDtor)[i],
                                 store::vista<const double>(model::kEper)[i], std::fabs(fx1), clase, n) != 0)
                return;
            std::int32_t& ntor = store::vista<std::int32_t>(model::kNtor)[static_cast<std::size_t>(e - 1)];
            ntor = std::max(ntor, n);
        }
    }
}

void PERFILES_TORNILLOS() {
    std::int32_t npd = 0, ne = 0;
    int nf = 0, nc = 0;
    if (!store::EXISTE_B(model::kNtor)) return;
    if (!entero_elemento(0, "NE  ", ne) || !store::EXISTE_B(design::kGamaPropiedad) ||
        !store::EXISTE_B(design::kCondicionPropiedad) || store::LECMDE(model::kNpd, npd) != 0 ||
        !dimensiones(model::kNtor, nf, nc) || nf != ne || arrays_perfiles(std::max(npd, 1)) != 0)
        return store::ERRIRR("MTORNIL");
    static_cast<void>(datos_perfiles(npd));
}

}  // namespace control
