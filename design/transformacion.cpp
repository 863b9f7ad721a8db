// design/transformacion.cpp: the affine transformation between optimiser variables and design
// variables, VDIS = VCD0 + MTRS x VOPT, forward (MTRSXD) and back (MTRSDX with its worker ETRSDX).
// Called by the evaluation, the design writer and the optimisation control's operations that change
// VDIS directly; calls the store (lookup, dump) and ERRIRR. Arrays: ICON, ICPD, VDIS, VCD0, MTRS, VOPT,
// I_VDIS (read), VDIS or VOPT (written).
#include <vector>

#include "catalogues/catalogues.h"
#include "design/design.h"
#include "design/internal.h"
#include "platform/fileio/fileio.h"
#include "store/store.h"

namespace design {

int busca_extension(std::string_view nombre, Extension& e) {
    int posicion = 0;
    store::Texto<4> tipo;
    std::int64_t palabras = 0;
    if (store::BUSCA(nombre, posicion) != 0) return 1;
    return store::TAMANO(nombre, e.nf, e.nc, e.np, tipo, palabras);
}

namespace {

// NVO and NVD from ICON(3) and ICPD(3).
void cuentas(int& nvo, int& nvd) {
    const auto icon = store::vista<std::int32_t>(kControlOptimizador);
    const auto icpd = store::vista<std::int32_t>(kContadoresDiseno);
    VERIFICA(icon.size() >= 3 && icpd.size() >= 3, "ICON and ICPD hold at least 3 counts");
    nvo = icon[2];
    nvd = icpd[2];
}

}  // namespace

// MTRSXD = Matriz de TRansformacion, de X a D: VDIS = VCD0 + MTRS x VOPT.
// Store:   reads ICON(3) = NVO, ICPD(3) = NVD, VCD0, MTRS (first NVO columns), VOPT; writes VDIS(1..NVD).
// Blocks:  IESTADO through ERRIRR.
// Notes:   the product is summed column by column (increasing j for every row). NVD <= 0 writes nothing;
//          NVO <= 0 gives VDIS = VCD0. An array missing: ERRIRR "MTRSXD", VDIS unchanged.
void MTRSXD() {
    Extension icon, icpd, vdis, vcd0, mtrs, vopt;
    if (busca_extension(kControlOptimizador, icon) != 0 || busca_extension(kContadoresDiseno, icpd) != 0 ||
        busca_extension(catalogues::kVariablesDiseno, vdis) != 0 ||
        busca_extension(kConstantesTransformacion, vcd0) != 0 ||
        busca_extension(kMatrizTransformacion, mtrs) != 0 ||
        busca_extension(kVariablesOptimizador, vopt) != 0)
        return store::ERRIRR("MTRSXD");
    int nvo = 0, nvd = 0;
    cuentas(nvo, nvd);
    if (nvd <= 0) return;
    nvo = std::max(nvo, 0);
    VERIFICA(vdis.nf >= nvd && vcd0.nf >= nvd && mtrs.nf >= nvd && mtrs.nc >= nvo && vopt.nf >= nvo,
             "the transformation arrays hold NVD rows and NVO columns");
    const auto MTRS = store::vista<const double>(kMatrizTransformacion);
    const auto VOPT = store::vista<const double>(kVariablesOptimizador);
    const auto VCD0 = store::vista<const double>(kConstantesTransformacion);
    const auto VDIS = store::vista<double>(catalogues::kVariablesDiseno);
    const auto ld = static_cast<std::size_t>(mtrs.nf);
    std::vector<double> t(static_cast<std::size_t>(nvd), 0.0);
    for (std::size_t j = 0; j < static_cast<std::size_t>(nvo); ++j)
        for (std::size_t i = 0; i < t.size(); ++i) t[i] += MTRS[i + j * ld] * VOPT[j];
    for (std::size_t i = 0; i < t.size(); ++i) VDIS[i] = VCD0[i] + t[i];
}

// MTRSDX = Matriz de TRansformacion, de D a X: the optimiser variables that reproduce the design.
//   nombre_diseno      [in] the design-variable array (callers pass "VDIS")
//   nombre_optimizador [in] the optimiser-variable array (callers pass "VOPT"), written
// Store:   reads ICON, ICPD, VCD0, MTRS, I_VDIS; see ETRSDX.
// Notes:   an array missing: ERRIRR "MTRSDX", nothing changed.
void MTRSDX(std::string_view nombre_diseno, std::string_view nombre_optimizador) {
    Extension dis, opt, icon, icpd, vcd0, mtrs, ivdis;
    if (busca_extension(nombre_diseno, dis) != 0 || busca_extension(nombre_optimizador, opt) != 0 ||
        busca_extension(kControlOptimizador, icon) != 0 || busca_extension(kContadoresDiseno, icpd) != 0 ||
        busca_extension(kConstantesTransformacion, vcd0) != 0 ||
        busca_extension(kMatrizTransformacion, mtrs) != 0 ||
        busca_extension(kDescriptorVariables, ivdis) != 0)
        return store::ERRIRR("MTRSDX");
    int nvo = 0, nvd = 0;
    cuentas(nvo, nvd);
    if (nvd <= 0) return;
    VERIFICA(dis.nf >= nvd && vcd0.nf >= nvd && mtrs.nf == nvd && mtrs.nc >= nvo && opt.nf >= nvo &&
                 ivdis.nf == nvd && ivdis.nc >= 3,
             "the transformation arrays hold NVD rows and NVO columns");
    ETRSDX(nvd, store::vista<const double>(nombre_diseno),
           store::vista<const double>(kConstantesTransformacion),
           store::vista<const double>(kMatrizTransformacion), nvo, store::vista<double>(nombre_optimizador),
           store::vista<const std::int32_t>(kDescriptorVariables), store::ficheros.IUERR);
}

// ETRSDX = Ejecuta la TRansformacion de D a X: for every active design variable i (I_VDIS(i, 3) = 1),
//   every optimiser variable j with MTRS(i, j) != 0.0 gets (VDIS(i) - VCD0(i)) / MTRS(i, j).
//   nvd            [in]  NVD, the leading dimension of MTRS and I_VDIS
//   VDIS, VCD0     [in]  NVD values
//   MTRS           [in]  NVD x NVD (first nvo columns read)
//   nvo            [in]  NVO; <= 0 does nothing
//   VOPT           [out] NVO values; those reached only by inactive rows keep theirs
//   I_VDIS         [in]  NVD x 4
//   unidad_errores [in]  unit of the error lines
// Store:   dumps MTRS to the evolution file on the failure.
// Notes:   the row processed last (highest i) decides a column several active rows reach. An active row
//          with no non-zero entry writes its lines and the MTRS dump, ERRIRR "ETRSDX", and the pass
//          stops there (the rows before it keep their values).
void ETRSDX(int nvd, std::span<const double> VDIS, std::span<const double> VCD0, std::span<const double> MTRS,
            int nvo, std::span<double> VOPT, std::span<const std::int32_t> I_VDIS, int unidad_errores) {
    if (nvo <= 0) return;
    const auto ld = static_cast<std::size_t>(nvd);
    for (std::size_t i = 0; i < ld; ++i) {
        if (I_VDIS[i + 2 * ld] != 1) continue;
        bool alguna = false;
        for (std::size_t j = 0; j < static_cast<std::size_t>(nvo); ++j) {
            const double m = MTRS[i + j * ld];
            if (m == 0.0) continue;
            VOPT[j] = (VDIS[i] - VCD0[i]) / m;
            alguna = true;
        }
        if (alguna) continue;
        if (unidad_errores > 0) {
            static_cast<void>(fileio::escribe_libre(unidad_errores, {mensaje_dis::kErrorTransformacion}));
            static_cast<void>(fileio::escribe_libre(unidad_errores, {mensaje_dis::kNoCompleta}));
            static_cast<void>(fileio::escribe_libre(unidad_errores, {" nvdis= ", nvd, " nvopt= ", nvo}));
            static_cast<void>(fileio::escribe_libre(
                unidad_errores, {" ivdis= ", static_cast<std::int32_t>(i + 1), " ivopt= ", nvo}));
            static_cast<void>(fileio::escribe_libre(unidad_errores, {mensaje_dis::kVolcada}));
        }
        if (store::ficheros.IUEVD > 0)
            static_cast<void>(store::VUELCA(kMatrizTransformacion, store::ficheros.IUEVD));
        store::ERRIRR("ETRSDX");
        return;
    }
}

}  // namespace design
