// design/escritura_diseno.cpp: the current design written into the analysis model. OintOA brings the
// design variables up to date from the optimiser variables, rewrites the section properties, the node
// coordinates by their laws or the parametric shape model (DF_DMOD), copies the coordinates into the
// analysis engine, recomputes the element lengths and rewrites the material values of the design
// materials. Called by the reader of finite-element design problems, before every analysis of a design and
// when the design results are evaluated again. Calls MTRSXD, MAPROE, EACOOR, the shape-model steps, the
// mesh generator SD_KORV, MCI_PKKV, MCI_MALLA, MLONG, the store, ERRIRR and, for a design that failed,
// store::muestra_causa. Blocks: PrimerasLlamadas (both switches), ControlProblema (TIPP_OPT, ID_MOD).
#include <array>
#include <cstdint>
#include <string_view>

#include "analysis/results/resultados.h"
#include "catalogues/catalogues.h"
#include "design/design.h"
#include "design/internal.h"
#include "input/input.h"
#include "model/model.h"
#include "platform/fileio/copias.h"
#include "store/store.h"

namespace design {

PrimerasLlamadas primeras_llamadas;
void reinicia_primeras_llamadas() { primeras_llamadas = PrimerasLlamadas{}; }

namespace {

bool ultimo_sin_malla = false;  // the last design OintOA wrote was a shape that gave no mesh

using namespace mensaje_dis;

// The PROM column of each material value a design material may set ("SigC" and "SigP" may not).
constexpr std::array<std::pair<std::string_view, int>, 6> kColumnasMaterial = {
    {{"E", 1}, {"G", 2}, {"Nu", 3}, {"Rho", 4}, {"Alfa", 5}, {"SigE", 6}}};

// The steps of one call, decided in step 1.
struct Pasos {
    bool transformacion = false, propiedades = false, leyes_coordenadas = false, modelo_forma = false,
         materiales = false;
};

// Step 1: the steps to run. A count that cannot be read ends the decision (ERRIRR "OintOA"); the steps
// not yet decided stay off.
Pasos decide() {
    Pasos p;
    std::int32_t npd = 0, ncd = 0, nmd = 0;
    if (store::EXISTE_B(kVariablesOptimizador)) {
        Extension icon;
        if (busca_extension(kControlOptimizador, icon) != 0 || icon.nf * icon.nc * icon.np < 3) {
            store::ERRIRR("OintOA");
            return p;
        }
        p.transformacion = store::vista<const std::int32_t>(kControlOptimizador)[2] > 0;
    }
    if (store::LECMDE(model::kNpd, npd) != 0) {
        store::ERRIRR("OintOA");
        return p;
    }
    p.propiedades = npd > 0;
    if (store::LECMDE(kNumeroCoordenadasDiseno, ncd) != 0) {
        store::ERRIRR("OintOA");
        return p;
    }
    if (ncd > 0) {
        p.modelo_forma = store::iguales_k(store::control_problema.TIPP_OPT.vista(), "DOF", 3);
        p.leyes_coordenadas = !p.modelo_forma;
    }
    if (store::LECMDE(kNumeroMaterialesDiseno, nmd) != 0) {
        store::ERRIRR("OintOA");
        return p;
    }
    p.materiales = nmd > 0;
    return p;
}

// Step 4 a to e: the coordinate laws through EACOOR on a scratch COORI of NCD rows.
void coordenadas_por_leyes() {
    Extension invc;
    int posicion = 0;
    if (busca_extension(kVariableCoordenada, invc) != 0 ||
        store::CREA_C(kValorCoordenadas, "D", invc.nf, 1, 1, posicion) != 0)
        return store::ERRIRR("MACOOR");
    DatosCoordenadas datos;
    const bool encontrados = busca_coordenadas(datos) == 0;
    if (encontrados) EACOOR(datos);
    if (store::BORRA(kValorCoordenadas) != 0 || !encontrados) store::ERRIRR("MACOOR");
}

// Step 7: the material laws. 0 done (or the arrays missing: ERRIRR "MAPROM"), 1 a design material
// refused (reported, ERRIRR "EAPROM"): OintOA then ends.
int materiales() {
    Extension vdis, inmd, tipm, summ, facm, invm, exvm, prom;
    if (busca_extension(catalogues::kVariablesDiseno, vdis) != 0 ||
        busca_extension(kMaterialDiseno, inmd) != 0 || busca_extension(kTipoMaterial, tipm) != 0 ||
        busca_extension(kSumaMaterial, summ) != 0 || busca_extension(kFactorMaterial, facm) != 0 ||
        busca_extension(kVariableMaterial, invm) != 0 || busca_extension(kExponenteMaterial, exvm) != 0 ||
        busca_extension(model::kProm, prom) != 0 || inmd.nf < invm.nf || tipm.nf < invm.nf ||
        summ.nf < invm.nf || facm.nf != invm.nf || facm.nc < invm.nc || exvm.nf != invm.nf ||
        exvm.nc != invm.nc || exvm.np != invm.np) {
        store::ERRIRR("MAPROM");
        return 0;
    }
    const Ley ley{store::vista<const float>(kSumaMaterial),
                  store::vista<const float>(kFactorMaterial),
                  store::vista<const std::int32_t>(kVariableMaterial),
                  store::vista<const float>(kExponenteMaterial),
                  invm.nf,
                  invm.nc,
                  invm.np};
    const auto VDIS = store::vista<const double>(catalogues::kVariablesDiseno);
    const auto INMD = store::vista<const std::int32_t>(kMaterialDiseno);
    const auto TIPM = store::vista<const store::Texto<4>>(kTipoMaterial);
    const auto PROM = store::vista<double>(model::kProm);
    for (int m = 1; m <= invm.nf; ++m) {
        const auto fila = static_cast<std::size_t>(m - 1);
        int columna = 0;
        for (const auto& [palabra, c] : kColumnasMaterial)
            if (store::iguales(TIPM[fila].vista(), palabra)) columna = c;
        const std::int32_t material = INMD[fila];
        if (columna == 0 || columna > prom.nc || material < 1 || material > prom.nf) {
            input::registra_err({kErrorMaterial});
            if (columna == 0)
                input::registra_err({kTipoMaterialMal, TIPM[fila].vista(), kNoValidoModelo});
            else
                input::registra_err({kMaterialFuera, m, kMaterialNumero, material, kMaximoVdis, prom.nf});
            store::ERRIRR("EAPROM");
            return 1;
        }
        PROM[static_cast<std::size_t>(material - 1 + (columna - 1) * prom.nf)] =
            valor_ley(ley, m, VDIS, false);
    }
    return 0;
}

// The steps of OintOA (its notes).
void transfiere() {
    const Pasos p = decide();
    if (p.transformacion) MTRSXD();
    if (p.propiedades) MAPROE();
    if (p.leyes_coordenadas) {
        coordenadas_por_leyes();
        analysis::MCI_PKKV();
    }
    // A shape model that did not mesh leaves COOR, INFE, NU and NE out of step with each other: nothing
    // is measured on them.
    bool sin_malla = false;
    if (p.modelo_forma) {
        DF_DMOD();
        sin_malla = store::estado_general.IESTADO != 0;
        if (!sin_malla) sin_malla = analysis::MCI_MALLA() != 0;
    }
    ultimo_sin_malla = sin_malla;
    if (!sin_malla && (p.leyes_coordenadas || p.modelo_forma || primeras_llamadas.longitudes)) {
        analysis::MLONG();
        primeras_llamadas.longitudes = false;
    }
    if (p.materiales) static_cast<void>(materiales());
}

}  // namespace

// OintOA = Optimizacion: INTerfaz de Optimizacion con el Analisis: the current design into the model.
// Store:   reads VOPT (its existence), ICON(3) = NVO, NPD, NCD, NMD; writes VDIS (MTRSXD), the property sets
//          (MAPROE), COOR (EACOOR, or the shape model's mesh through DF_DMOD with INFE), the engine's COOR
//          (MCI_PKKV; for a shape model MCI_MALLA, with the element table of its plane group), LONG
//          (MLONG), PROM (the material laws: PROM(INMD(m), c) = SUMM(m) + sum over terms of FACM x prod
//          VDIS(INVM)^EXVM, c by TIPM "E", "G", "Nu", "Rho", "Alfa", "SigE": 1..6, case as written). Creates
//          and deletes COORI. May move arrays.
// Blocks:  reads ControlProblema.TIPP_OPT; clears PrimerasLlamadas.longitudes; IESTADO through ERRIRR.
// Notes:   steps in order: 1 decide; 2 transformation when VOPT exists and NVO > 0 (whatever its values);
//          3 properties when NPD > 0; 4 coordinate laws when NCD > 0 and TIPP_OPT does not begin with "DOF"
//          (failures ERRIRR "MACOOR"), then MCI_PKKV in every case; 5 the shape model when NCD > 0 and
//          TIPP_OPT begins with "DOF" (DF_DMOD), then, when it meshed, MCI_MALLA: the mesh's nodes and
//          elements are the analysis model's (a model that is not that mesh is refused, IESTADO 1); 6 MLONG
//          after step 4 or 5, and on the first call after a model load, unless the shape model failed; 7
//          materials when NMD > 0, in order, the later of two on one value winning (arrays missing: ERRIRR
//          "MAPROM"; an unknown TIPM word or a material outside PROM: its lines, ERRIRR "EAPROM" and OintOA
//          ends, later materials keeping their values). Every other failure is reported by the step that
//          meets it and the next step runs; callers test IESTADO. A design that failed (IESTADO 1) shows its
//          cause, the records its steps wrote to the errors file (a section point that does not fit the mesh
//          file, a law's word), as a failed analysis does (store::muestra_causa), unless a file it writes
//          was refused: the program names that file.
bool diseno_sin_malla() { return ultimo_sin_malla; }

void OintOA() {
    const fileio::CopiaRegistros causa(store::ficheros.IUERR);
    transfiere();
    if (store::estado_general.IESTADO == 1 && store::estado_general.escritura_rechazada == 0)
        store::muestra_causa(causa);
}

// DF_DMOD = Dibujo de la Forma: Dispatcher of the MODel: one design of a shape-design problem.
// Store:   on the first call after a model load builds the model named by ID_MOD ("m1" to "m4", compared as
//          written: MD_M1 .. MD_M4); then COOR_PC (MACT_PC), the representation with the curves only
//          (DF_REPF), COOR_PD and TPD (MCOOR_PD), COOR_SE (MACT_CS), "fichgen.dat" (MGENFICH), and the mesh
//          into COOR, INFE, NU and NE (model::SD_KORV). May move arrays.
// Blocks:  reads ControlProblema.ID_MOD; clears PrimerasLlamadas.modelo_forma; IESTADO through ERRIRR.
// Notes:   an unknown identifier: " **ERROR**", "   Modelo " ID_MOD " no valido", ERRIRR "DF_DMOD". Every
//          step runs whatever the earlier ones met, each reporting its own failure (first "MACT_PC" when
//          no model was built); callers see them in IESTADO.
void DF_DMOD() {
    if (primeras_llamadas.modelo_forma) {
        const std::string_view id = store::control_problema.ID_MOD.vista();
        constexpr std::array<void (*)(), 4> kConstructores = {MD_M1, MD_M2, MD_M3, MD_M4};
        constexpr std::array<std::string_view, 4> kModelos = {"m1", "m2", "m3", "m4"};
        bool construido = false;
        for (std::size_t k = 0; k < kModelos.size() && !construido; ++k)
            if (id.substr(0, 2) == kModelos[k]) {
                kConstructores[k]();
                construido = true;
            }
        if (!construido) {
            input::registra_err({kErrorPuntos});
            input::registra_err({kModelo, id, kNoValidoModelo});
            store::ERRIRR("DF_DMOD");
        }
    }
    MACT_PC();
    DF_REPF(true, false, false);
    MCOOR_PD();
    MACT_CS();
    MGENFICH();
    model::SD_KORV();
    primeras_llamadas.modelo_forma = false;
}

}  // namespace design
