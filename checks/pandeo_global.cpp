// checks/pandeo_global.cpp: the global-buckling restrictions of buckling macro-elements (MRESTPG_V, its
// per-row value PANDGE and the member forces ESFMEP, which the plate-buckling restrictions use too), and
// what both restriction families share: the macro-element lengths brought up to date and the writing of
// one value into the caller's arrays. Called by the restriction evaluation of the optimisation control
// and by pandeo_local.cpp; calls the element and force queries, mLongsMacroElementosPandeo,
// CoefPandeoOmega and the store. Store: reads I_RPG, NMEP, NCD, IMEP, LMEP (recomputed), LONG, INFE,
// PROM, TIPV, PROPEP or PROE, SIGM, BETA. Blocks: IESTADO (ERRIRR), Ficheros.IUERR.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "catalogues/catalogues.h"
#include "checks/acero_interno.h"
#include "checks/checks.h"
#include "checks/internal.h"
#include "model/model.h"
#include "store/estado_vigilado.h"
#include "store/store.h"

namespace checks {

namespace {

namespace msj = mensaje_pandeo_global;

constexpr double kPi2Global = 9.8696044;  // pi squared of the global-buckling omega
constexpr double kFactorUnEje = 0.9;      // bending stress factor with one bending axis

// Columns of PROPEP read here.
constexpr int kColArea = 1, kColWyNeg = 9, kColWyPos = 10, kColWzNeg = 11, kColWzPos = 12;
constexpr int kColRadio2 = 14, kColRadio1 = 15;
// Columns of PROE read here.
constexpr int kProeA = 1, kProeIy = 5, kProeIz = 6, kProeWy = 9, kProeWz = 10;

// The section values of one property set that the buckling stress reads.
struct SeccionPandeo {
    double A = 0, Wyn = 0, Wyp = 0, Wzn = 0, Wzp = 0, i1 = 0, i2 = 0;
};

// seccion_pandeo: the section of property set p. A set whose law is "VL_M" has its thin-walled section
// in row p of PROPEP (moduli by the sign of the moment, radii of its principal axes); every other set
// (an area, inertia or thickness law, or no design law) has only its row of PROE: A, one modulus per
// axis and the radii sqrt(Iy/A), sqrt(Iz/A).
// Returns: false when the set has no such row (or no positive area in PROE).
bool seccion_pandeo(int p, SeccionPandeo& s) {
    const auto tipv = tabla<store::Texto<4>>(catalogues::kTipoLey);
    if (tipv.tiene(p, 1) && tipv(p, 1) == "VL_M") {
        const auto propep = tabla<double>(catalogues::kPropiedadesPrincipales);
        if (!propep.tiene(p, kColRadio1)) return false;
        s = {propep(p, kColArea),  propep(p, kColWyNeg),  propep(p, kColWyPos), propep(p, kColWzNeg),
             propep(p, kColWzPos), propep(p, kColRadio1), propep(p, kColRadio2)};
        return true;
    }
    const auto proe = tabla<double>(model::kProe);
    if (!proe.tiene(p, kProeWz) || !(proe(p, kProeA) > 0.0)) return false;
    const double A = proe(p, kProeA);
    s = {A,
         proe(p, kProeWy),
         proe(p, kProeWy),
         proe(p, kProeWz),
         proe(p, kProeWz),
         std::sqrt(std::max(proe(p, kProeIz), 0.0) / A),
         std::sqrt(std::max(proe(p, kProeIy), 0.0) / A)};
    return true;
}

}  // namespace

// prepara_macroelementos: the number of macro-elements, with their lengths recomputed when the design
// moves nodes (NCD > 0) or they were never computed (LMEP(1) = 0).
//   nmep [out] NMEP (0 when it does not exist)
// Returns: 0 done; 1 NCD missing with NMEP > 0, or the recomputation failed (IESTADO 1).
int prepara_macroelementos(std::int32_t& nmep) {
    nmep = 0;
    if (!store::EXISTE_B(model::kNmep)) return 0;
    if (store::LECMDE(model::kNmep, nmep) != 0) return 1;
    if (nmep < 1) return 0;
    std::int32_t ncd = 0;
    if (store::LECMDE(kNcd, ncd) != 0) return 1;
    const auto lmep = tabla<double>(model::kLmep);
    if (ncd > 0 || !lmep.hay() || lmep.v[0] == 0.0) {
        const store::PrefijoPrestado compartido("####", "####");
        if (compartido.estado() != 0) return 1;
        if (store::vigila_estado([] { model::mLongsMacroElementosPandeo(); }) != 0) return 1;
    }
    return 0;
}

// anota_restriccion: value and descriptor (5, indice, caso) at row contador + 1 of the caller's arrays.
// Returns: true written (contador advanced); false no room in values or descriptors (one line, ERRIRR
//          rutina, nothing written).
bool anota_restriccion(const SalidaRestricciones& salida, double valor, int indice, int caso,
                       std::string_view rutina) {
    const int k = salida.contador + 1;
    const auto ld = static_cast<std::size_t>(salida.ld);
    const auto fila = static_cast<std::size_t>(k - 1);
    if (k > salida.ld || fila >= salida.valores.size() || fila + 2 * ld >= salida.descriptores.size()) {
        registro_errores({msj::kSinSitio, static_cast<std::int32_t>(k)});
        store::ERRIRR(rutina);
        return false;
    }
    salida.valores[fila] = valor;
    salida.descriptores[fila] = kClaseRestriccionPandeo;
    salida.descriptores[fila + ld] = indice;
    salida.descriptores[fila + 2 * ld] = caso;
    salida.contador = k;
    return true;
}

// ESFMEP = ESFuerzos de un MacroElemento de Pandeo: the forces of macro-element imp in load case ic.
//   r [out] N the mean axial force of its bars (tension positive: (N_J - N_I)/2 of a rigid-jointed bar
//           from its 12 end forces, -FX1 of a pin-jointed one; other kinds ignored); My, Mz the extreme
//           end moments with their signs (rigid-jointed bars: the larger of -My_I, My_J and of Mz_I,
//           -Mz_J, the later on a tie; the first of equal extremes over the bars stays); the first
//           element and its kind; the elements at the open ends 1 and 2 of the chain (each element
//           after the first must touch an open end of the chain before it: end 1 first)
// Store:   reads IMEP, INFE (shared).
// Returns: 0 done; 1 no bar in the macro-element (three lines), its elements not a chain in element
//          order (two lines; moments not determined) or a failed query, each with ERRIRR "ESFMEP".
int ESFMEP(int ic, int imp, EsfuerzosMacro& r) {
    r = {};
    const auto imep = tabla<std::int32_t>(model::kImep);
    const auto infe = tabla<std::int32_t>(model::kInfe);
    if (!imep.hay() || !infe.hay() || infe.columnas < 2) {
        store::ERRIRR("ESFMEP");
        return 1;
    }
    const int ne = std::min(infe.filas, imep.filas);
    int cuenta = 0;
    double suma = 0.0;
    std::array<std::int32_t, 2> abiertos{};
    for (int e = 1; e <= ne; ++e) {
        if (imep(e, 1) != imp) continue;
        std::array<store::Texto<4>, 1> clase;
        if (acero::textos_de(e, "TIPA", clase) != 0) {
            store::ERRIRR("ESFMEP");
            return 1;
        }
        if (r.primero == 0) {
            r.primero = r.extremo1 = r.extremo2 = e;
            r.clase = clase[0];
            abiertos = {infe(e, 1), infe(e, 2)};
        } else {
            const std::int32_t a = infe(e, 1), b = infe(e, 2);
            // the end it touches moves to its other node (its first node tried first)
            const int k = a == abiertos[0]   ? 0
                          : a == abiertos[1] ? 1
                          : b == abiertos[0] ? 2
                          : b == abiertos[1] ? 3
                                             : 4;
            if (k < 4) {
                abiertos[static_cast<std::size_t>(k % 2)] = k < 2 ? b : a;
                (k % 2 == 0 ? r.extremo1 : r.extremo2) = e;
            } else {
                registro_errores({msj::kDeteccion});
                registro_errores({msj::kExtremos, static_cast<std::int32_t>(imp)});
                store::ERRIRR("ESFMEP");
                return 1;
            }
        }
        if (clase[0] == "BNRE") {
            std::array<double, 12> f{};
            std::int32_t n = 0;
            if (acero::esfuerzos_de(e, ic, "ESFE", f, n) != 0) {
                store::ERRIRR("ESFMEP");
                return 1;
            }
            suma += (f[6] - f[0]) / 2.0;
            ++cuenta;
            const double by = std::abs(-f[4]) > std::abs(f[10]) ? -f[4] : f[10];
            const double bz = std::abs(f[5]) > std::abs(-f[11]) ? f[5] : -f[11];
            if (std::abs(by) > std::abs(r.My)) r.My = by;
            if (std::abs(bz) > std::abs(r.Mz)) r.Mz = bz;
        } else if (clase[0] == "BNAE") {
            double fx1 = 0.0;
            if (acero::esfuerzo_de(e, ic, "FX1 ", fx1) != 0) {
                store::ERRIRR("ESFMEP");
                return 1;
            }
            suma -= fx1;
            ++cuenta;
        }
    }
    if (cuenta == 0) {
        registro_errores({msj::kErrorEspacio});
        registro_errores({msj::kMacroelemento, static_cast<std::int32_t>(imp)});
        registro_errores({msj::kSinElementos});
        store::ERRIRR("ESFMEP");
        return 1;
    }
    r.N = suma / cuenta;
    return 0;
}

// PANDGE = PANDeo GEneral: the buckling restriction value of macro-element imp in load case ic.
//   valor [out] 1 - s/S2 with S2 the allowable compressive stress and s the buckling stress (0 in
//               tension): omega |N|/A for a pin-jointed member; for a rigid-jointed one also
//               max(omega1 |N|/A + 0.9 |Mz|/|Wz|, omega |N|/A) with moments about z only,
//               max(omega2 |N|/A + 0.9 |My|/|Wy|, omega |N|/A) about y only, omega |N|/A + |My|/|Wy|
//               + |Mz|/|Wz| about both; omega = max(omega1, omega2), plane 1 bending about z (radius
//               about z), plane 2 about y, with the length-weighted mean properties of its bars (each
//               set's section as seccion_pandeo finds it)
// Returns: 0 done; 1 nothing written: ESFMEP failed, a property set without its section row, a
//          property set or material outside its array,
//          or a member kind other than BNAE, BNRE (two lines, ERRIRR "PANDGE").
int PANDGE(int imp, int ic, double& valor) {
    EsfuerzosMacro f;
    if (ESFMEP(ic, imp, f) != 0) return 1;
    const auto imep = tabla<std::int32_t>(model::kImep);
    const auto infe = tabla<std::int32_t>(model::kInfe);
    const auto largo = tabla<double>(model::kLong);
    const auto lmep = tabla<double>(model::kLmep);
    const auto prom = tabla<double>(model::kProm);
    const auto sigm = tabla<float>(model::kSigm);
    const auto beta = tabla<float>(model::kBeta);
    if (!lmep.tiene(imp, 1) || !beta.tiene(imp, 2) || infe.columnas < 4) {
        store::ERRIRR("PANDGE");
        return 1;
    }
    const double L = lmep(imp, 1);
    double A = 0, Wyn = 0, Wyp = 0, Wzn = 0, Wzp = 0, i1 = 0, i2 = 0, E = 0, S2 = 0, S3 = 0;
    for (int e = 1; e <= std::min(infe.filas, imep.filas); ++e) {
        if (imep(e, 1) != imp) continue;
        const int p = infe(e, 4), mat = infe(e, 3);
        SeccionPandeo sec;
        if (!seccion_pandeo(p, sec) || !sigm.tiene(p, 3) || !prom.tiene(mat, 1) || !largo.tiene(e, 1)) {
            registro_errores({msj::kDatosElemento, static_cast<std::int32_t>(e), static_cast<std::int32_t>(p),
                              static_cast<std::int32_t>(mat)});
            store::ERRIRR("PANDGE");
            return 1;
        }
        const double w = L > 0.0 ? largo(e, 1) / L : 0.0;
        A += w * sec.A;
        Wyn += w * sec.Wyn;
        Wyp += w * sec.Wyp;
        Wzn += w * sec.Wzn;
        Wzp += w * sec.Wzp;
        i2 += w * sec.i2;
        i1 += w * sec.i1;
        E += w * prom(mat, 1);
        S2 += w * sigm(p, 2);
        S3 += w * sigm(p, 3);
    }
    const auto omega = [&](double b, double i) {
        const double lambda = i > 0.0 ? b * L / i : 0.0;
        return lambda > 0.0 ? CoefPandeoOmega(lambda, E, S3, std::sqrt(kPi2Global)) : 1.0;
    };
    const double w1 = omega(beta(imp, 1), i1), w2 = omega(beta(imp, 2), i2);
    const double Wy = f.My > 0.0 ? Wyp : Wyn, Wz = f.Mz > 0.0 ? Wzp : Wzn;
    double s = 0.0;
    if (f.N < 0.0) {
        const double w = std::max(w1, w2), n = std::abs(f.N) / A;
        if (f.clase == "BNAE") {
            s = w * n;
        } else if (f.clase == "BNRE") {
            const double sy = std::abs(f.My) / std::abs(Wy), sz = std::abs(f.Mz) / std::abs(Wz);
            if (f.My == 0.0 && f.Mz == 0.0)
                s = w * n;
            else if (f.Mz == 0.0)
                s = std::max(w2 * n + kFactorUnEje * sy, w * n);
            else if (f.My == 0.0)
                s = std::max(w1 * n + kFactorUnEje * sz, w * n);
            else
                s = w * n + sy + sz;
        } else {
            registro_errores({msj::kTipoElemento, f.clase.vista(), msj::kNoValido});
            registro_errores({msj::kTiposPosibles});
            store::ERRIRR("PANDGE");
            return 1;
        }
    }
    valor = 1.0 - std::max(s, 0.0) / S2;
    return 0;
}

// MRESTPG_V = Modelo: RESTricciones de Pandeo Global: one global-buckling value per row of I_RPG.
//   salida [in,out] the caller's values, descriptors (leading dimension ld) and count; row j of I_RPG
//                   (macro-element imp, load case ic) gives (PANDGE, 5, imp, ic) at the next row
//   nrpg   [in]     rows of I_RPG to evaluate, 1..its first dimension
// Store:   reads I_RPG and, through PANDGE, the member data; may recompute LMEP. May move arrays.
// Blocks:  IESTADO 1 through ERRIRR on every failure.
// Notes:   NMEP below 1: box "Num. macroelementos pandeo <= 0" (mode ERROR), ERRIRR "MRESTPG_V", nothing
//          written. nrpg <= 0 (two lines) or a row naming a macro-element or load case that does not
//          exist (one line): ERRIRR "ERESPG"; such a row, and one whose PANDGE failed, gets no value.
//          Rows are written while the caller's arrays have room ("ERESPG" when they do not).
void MRESTPG_V(const SalidaRestricciones& salida, int nrpg) {
    std::int32_t nmep = 0, nhc = 0;
    if (store::EXISTE_B(model::kNmep) && store::LECMDE(model::kNmep, nmep) != 0)
        return store::ERRIRR("MRESTPG_V");
    if (nmep < 1) {
        store::AVISOS("ERROR", msj::kSinMacroelementos);
        return store::ERRIRR("MRESTPG_V");
    }
    const auto irpg = tabla<std::int32_t>(kIRpg);
    if (!irpg.hay() || irpg.columnas < 2 || prepara_macroelementos(nmep) != 0 ||
        acero::modelo_de("NHC ", nhc) != 0)
        return store::ERRIRR("MRESTPG_V");
    if (nhc < 1) return;
    if (nrpg <= 0) {
        registro_errores({msj::kNumeroRestricciones});
        registro_errores({msj::kPandeoGlobalCero});
        return store::ERRIRR("ERESPG");
    }
    VERIFICA(nrpg <= irpg.filas, "rows of I_RPG");
    for (int j = 1; j <= nrpg; ++j) {
        const auto fila = tabla<std::int32_t>(kIRpg);  // taken again: PANDGE may move arrays
        const int imp = fila(j, 1), ic = fila(j, 2);
        if (imp < 1 || imp > nmep || ic < 1 || ic > nhc) {
            registro_errores({msj::kFilaNoValida, static_cast<std::int32_t>(j),
                              static_cast<std::int32_t>(imp), static_cast<std::int32_t>(ic)});
            store::ERRIRR("ERESPG");
            continue;
        }
        double valor = 0.0;
        if (PANDGE(imp, ic, valor) != 0) continue;
        if (!anota_restriccion(salida, valor, imp, ic, "ERESPG")) return;
    }
}

}  // namespace checks
