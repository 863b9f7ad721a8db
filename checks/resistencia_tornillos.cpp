// checks/resistencia_tornillos.cpp: the member and bolt resistance table of a lattice structure checked
// by the ASCE rules, written to the listing file: per design property, one line per member with its
// largest tension and compression over the checked load cases, the resisting loads of the net section,
// of the member in compression and of its bolted joint, and a safety factor. Called by the
// mathematical-programming driver after a run (setting LASCE); calls the store (NPD, ESTC_RTP, TIPTOR),
// the element, force and model queries, the slenderness rules of angulares_asce.cpp, the listing and
// errors files and ERRIRR. Blocks: Ficheros (IUSAL), EstadoGeneral.IESTADO.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/results/resultados.h"
#include "checks/acero_interno.h"
#include "checks/checks.h"
#include "input/input.h"
#include "model/model.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace checks {

namespace {

namespace msj = mensaje_tornillos;

constexpr double kSinLimite = 999.99;      // safety factor that nothing limits
constexpr double kTraccionNula = 1.0e-8;   // smallest tension that limits the net section
constexpr double kAreaCirculo = 0.785398;  // pi / 4 of the bolt's shear area

void escribe(int unidad, std::string_view linea) {
    if (unidad > 0) static_cast<void>(fileio::escribe_registro(unidad, linea));
}

// The shear and bearing factors of the bolt class and the bolt steel's strength; 1 for an unknown type.
int tornillo(const store::Texto<8>& tipo, double& kv, double& kb, double& fb) {
    const std::string_view t = tipo.vista();
    if (t.substr(0, 3) == "ORD") {
        kv = 0.65, kb = 2.0;
    } else if (t.substr(0, 3) == "CAL") {
        kv = 0.8, kb = 2.5;
    } else {
        return 1;
    }
    if (t.substr(4, 2) == "4t") {
        fb = 2400.0;
    } else if (t.substr(4, 2) == "5t") {
        fb = 3000.0;
    } else {
        return 1;
    }
    return 0;
}

}  // namespace

// ERESB = Elemento: RESistencia de Barra y tornillos: writes the table line of one member.
//   ke [in] the element; nhc [in] load cases; unidad [in] the output unit; estc [in] 1 marks a checked
//   load case (nhc values)
// Notes:   tension is FX1 <= 0 (its largest |FX1|, a later equal one replacing), compression FX1 > 0 (the
//          first largest); a member with code 0 gets no line. A failed query or search, an invalid second
//          digit, an unknown bolt type or a fourth digit other than 1 or 2 write their lines and raise
//          ERRIRR "ERESB"; the line is then not written.
void ERESB(int ke, int nhc, int unidad, std::span<const std::int32_t> estc) {
    std::int32_t codigo = 0;
    if (acero::entero_de(ke, "TIPE", codigo) != 0) {
        store::ERRIRR("ERESB");
        return;
    }
    if (codigo == 0) return;
    std::int32_t n1 = 0, n2 = 0;
    double A = 0.0, dtor = 0.0, eper = 0.0, sigt = 0.0, sigc = 0.0, E = 0.0;
    acero::Angular a;
    a.e = ke;
    if (acero::nudos_de(ke, n1, n2) != 0 ||
        store::CODI4E(a.d[0], a.d[1], a.d[2], a.d[3], codigo, "DEC_1") != 0 ||
        acero::real_de(ke, "A   ", A) != 0 || acero::real_de(ke, "DTOR", dtor) != 0 ||
        acero::real_de(ke, "EPER", eper) != 0 || acero::real_de(ke, "LONG", a.L) != 0 ||
        acero::real_de(ke, "ry  ", a.ry) != 0 || acero::real_de(ke, "rn  ", a.rn) != 0 ||
        acero::real_de(ke, "SIGT", sigt) != 0 || acero::real_de(ke, "SIGC", sigc) != 0 ||
        acero::entero_de(ke, "NTOR", a.ntor) != 0 || acero::real_de(ke, "E   ", E) != 0) {
        store::ERRIRR("ERESB");
        return;
    }
    constexpr std::array<char, 4> kLetras = {'M', 'D', 'H', 'C'};
    const char letra = a.d[0] >= 1 && a.d[0] <= 3 ? kLetras[static_cast<std::size_t>(a.d[0] - 1)] : 'C';

    int kT = 0, kC = 0;
    double Tmax = 0.0, Cmax = 0.0;
    for (int k = 1; k <= nhc && k <= std::ssize(estc); ++k) {
        if (estc[static_cast<std::size_t>(k - 1)] != 1) continue;
        double fx1 = 0.0;
        if (acero::esfuerzo_de(ke, k, "FX1 ", fx1) != 0) {
            store::ERRIRR("ERESB");
            return;
        }
        if (fx1 <= 0.0 && (kT == 0 || -fx1 >= Tmax)) {
            kT = k;
            Tmax = -fx1;
        } else if (fx1 > 0.0 && (kC == 0 || fx1 > Cmax)) {
            kC = k;
            Cmax = fx1;
        }
    }
    double An = 0.0, RT = 0.0, ST = kSinLimite;
    if (kT != 0) {
        double agujero = 0.0;
        if (acero::diametro_agujero(dtor, agujero) != 0) {
            store::ERRIRR("ERESB");
            return;
        }
        An = A - agujero * eper;
        RT = sigt * An;
        if (Tmax >= kTraccionNula) ST = RT / Tmax;
    }
    double KLr = 0.0, RC = 0.0, SC = kSinLimite;
    if (kC != 0) {
        double g = 0.0;
        bool bandera = false;
        if (acero::esbeltez_asce(a, kC, Cmax, "ERESB", g, bandera) != 0) return;
        KLr = acero::esbeltez_efectiva(a, g, bandera);
        RC = A * acero::tension_admisible_asce(KLr, E, sigc);
        SC = RC / Cmax;
    }
    store::Texto<8> tiptor;
    double kv = 0.0, kb = 0.0, fb = 0.0;
    if (store::LECMDA(model::kTiptor, tiptor.datos()) != 0) {
        store::ERRIRR("ERESB");
        return;
    }
    if (tornillo(tiptor, kv, kb, fb) != 0) {
        input::registra_err({msj::kErrorEspacio});
        input::registra_err({msj::kTipoTornillo, tiptor.vista(), msj::kNoValido});
        store::ERRIRR("ERESB");
        return;
    }
    const std::int32_t planos = a.d[3];
    if (planos != 1 && planos != 2) {
        input::registra_err({msj::kErrorEspacio});
        input::registra_err({msj::kTipoInd4, planos, msj::kNoValido});
        store::ERRIRR("ERESB");
        return;
    }
    const double Rs = dtor * dtor * kAreaCirculo * kv * fb * planos;
    const double Rb = kb * eper * dtor * std::min(sigt, fb);
    const double RB = a.ntor * std::min(Rb, Rs);
    const double mayor = std::max(Tmax, Cmax);
    const double SB = mayor > 0.0 ? RB / mayor : kSinLimite;
    const double S = std::min({kSinLimite, ST, SC, SB});
    const std::string designacion = "M" + fileio::edita_i(static_cast<std::int64_t>(10.0 * dtor), 2);
    const auto f = [](double v, int w, int d) { return "  " + fileio::edita_f(v, w, d); };
    const auto i2 = [](std::int64_t v) { return "  " + fileio::edita_i(v, 2); };
    escribe(unidad, "      " + fileio::edita_i(ke, 4) + "  " + fileio::edita_i(n1, 4) + "  " +
                        fileio::edita_i(n2, 4) + "     " + letra + i2(kT) + f(An, 5, 2) + f(Tmax, 8, 0) +
                        f(RT, 8, 0) + i2(kC) + f(a.L, 5, 1) + f(KLr, 5, 1) + f(Cmax, 8, 0) + f(RC, 8, 0) +
                        i2(a.ntor) + "  " + designacion + f(RB, 8, 1) + f(S, 6, 2));
}

// MRESB = Modelo: RESistencia de Barras y tornillos: the resistance table of every member with a
// structural type code, grouped by design property, in the listing file.
// Store:   reads NPD, ESTC_RTP ("Pontrek "), TIPTOR and the element data through the queries.
// Notes:   a failed read of NPD, "NHC ", "NE  ", ESTC_RTP, "PERF", "KGKD" or "KPD " raises ERRIRR
//          "MRESB" and ends the table; a member whose line fails is left out (ERRIRR "ERESB").
void MRESB() {
    std::int32_t npd = 0, nhc = 0, ne = 0;
    std::vector<std::int32_t> estc;
    {
        const store::PrefijoPrestado prefijo(analysis::kPrefijoPrograma1, analysis::kPrefijoPrograma2);
        int nf = 0, nc = 0, np = 0;
        store::Texto<4> tipo;
        std::int64_t palabras = 0;
        if (prefijo.estado() != 0 || store::LECMDE(model::kNpd, npd) != 0 ||
            acero::modelo_de("NHC ", nhc) != 0 || acero::modelo_de("NE  ", ne) != 0 ||
            store::TAMANO(kEstcRtp, nf, nc, np, tipo, palabras) != 0) {
            store::ERRIRR("MRESB");
            return;
        }
        estc.resize(static_cast<std::size_t>(std::max(nf * nc * np, 0)));
        if (store::LECMDE_B(kEstcRtp, estc) != 0) {
            store::ERRIRR("MRESB");
            return;
        }
    }
    const int unidad = store::ficheros.IUSAL;
    const std::string margen(6, ' ');
    escribe(unidad, margen + std::string(22, ' ') + std::string(msj::kCabecera1));
    escribe(unidad, margen + std::string(msj::kCabecera2));
    escribe(unidad, margen + std::string(msj::kCabecera3));
    for (std::int32_t i = 1; i <= npd; ++i) {
        std::array<store::Texto<4>, 3> perfil;
        std::int32_t kg = 0;
        if (acero::textos_de(-i, "PERF", perfil) != 0 || acero::entero_de(-i, "KGKD", kg) != 0) {
            store::ERRIRR("MRESB");
            return;
        }
        escribe(unidad, margen + std::string(msj::kPropiedadDiseno) + fileio::edita_i(i, 4) +
                            std::string(msj::kPropiedadGeometrica) + fileio::edita_i(kg, 4) +
                            std::string(msj::kPerfil) + std::string(perfil[0].vista()) +
                            std::string(perfil[1].vista()) + std::string(perfil[2].vista()));
        escribe(unidad, margen + std::string(70, '='));
        for (int e = 1; e <= ne; ++e) {
            std::int32_t kpd = 0;
            if (acero::entero_de(e, "KPD ", kpd) != 0) {
                store::ERRIRR("MRESB");
                return;
            }
            if (kpd == i) ERESB(e, nhc, unidad, estc);
        }
    }
}

}  // namespace checks
