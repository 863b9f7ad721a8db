// optimisation/problem/carga_optimizacion.cpp: the loading of a design problem, the sequence of its
// readers: datos_pk (settings blocks of the model file, problem definition, then the finite-element
// problem or a special problem, the genetic algorithm's data, store compaction), DatosTOEF (model,
// first analysis, data and results listing, design characteristics, design sections, objective and
// restrictions, the design written into the model) and Datos_PU (the special problems' readers). Called
// by the frame's load road in working mode "DISE"; calls the readers of this folder, the model reader,
// the analysis driver, the listings, the hooks of ServiciosCarga and the message routines.
// Blocks: reads ControlProblema (IDPU, TIPEJ), Ficheros; IESTADO.
#include <string>

#include "analysis/motor.h"
#include "design/design.h"
#include "design/forma.h"
#include "input/lenguaje.h"
#include "input/rangos.h"
#include "listings/listings.h"
#include "model/model.h"
#include "optimisation/problem/internal.h"
#include "store/no_disponible.h"

namespace problema {

namespace {

constexpr std::string_view kCargando = "Cargando datos optimización...  ";
constexpr int kPanelCarga = 6;

// A reader of a later subsystem: its message and the state word 1.
std::function<void()> no_disponible(std::string_view nombre) {
    return [nombre] { store::orden_no_disponible(nombre); };
}

ServiciosCarga provisionales() {
    ServiciosCarga s;
    s.Datos_Cim5 = no_disponible("Datos_Cim5");
    s.MTRSVO = no_disponible("MTRSVO");
    s.OintOA = design::OintOA;
    return s;
}

void rebobina_modelo() {
    const std::int32_t u = store::ficheros.IUENT;
    if (u > 0 && fileio::conectada(u)) static_cast<void>(fileio::rebobina(u));
}

}  // namespace

ServiciosCarga servicios_carga = provisionales();

void reinicia_servicios_carga() { servicios_carga = provisionales(); }

bool diseno_forma() {
    std::int32_t ncd = 0;
    return store::iguales_k(store::control_problema.TIPP_OPT.vista(), "DOF", 3) &&
           store::EXISTE_B(design::kNumeroCoordenadasDiseno) &&
           store::LECMDE(design::kNumeroCoordenadasDiseno, ncd) == 0 && ncd >= 1;
}

namespace {

// diseno_inicial: the start design written into the model (OintOA). A shape design's start design that does
// not mesh (a section point beyond the mesh file's fields, a mesh the generator refuses) is data the program
// cannot analyse: OintOA shows its cause, and the load refuses it at the line that ended the design
// variables, whose start values gave it (IESTADO 1, no irrecoverable error).
void diseno_inicial() {
    if (!diseno_forma()) return servicios_carga.OintOA();
    {
        const store::ErroresContenidos contenidos;
        servicios_carga.OintOA();
    }
    if (store::estado_general.IESTADO == 0) return;
    input::rechaza_ajuste("** ERROR ** El diseño inicial no da una malla del modelo de forma " +
                              std::string(store::control_problema.ID_MOD.recortado()) +
                              " que se pueda analizar: la causa, arriba",
                          lineas_forma.fin_variables);
}

}  // namespace

// comprueba_forma: a shape design is one whose type TIPP_OPT begins with "DOF" and that has design
// coordinates (NCD >= 1): every design is then the mesh of the shape model that ID_MOD names. The model is
// checked against what its tables need (design::necesidades_forma), each datum at fault refused with its
// line: an identifier that names no model, or whose character 4 gives no degree of 2 or 3 (ID_MOD, else
// TIPP_OPT); a B-spline with more control points than the model holds (closed curves add three), curves
// that give more sample points than it holds or fewer than its points take (ID_MOD); fewer design variables
// than its control points take (the line that ended the design-variable section). Store:   reads NCD and
// ICPD(3) = NVD under the current prefix. Blocks:  reads ControlProblema (TIPP_OPT, ID_MOD), lineas_forma;
// IESTADO 1 after a refusal (SEGUIR). Returns: 0 no shape design, or one whose model can be meshed; 1
// refused.
int comprueba_forma() {
    if (!diseno_forma()) return 0;
    const store::ControlProblema& cp = store::control_problema;
    const std::string id(cp.ID_MOD.recortado());
    const std::string& linea_id = lineas_forma.id_mod.empty() ? lineas_forma.tipp_opt : lineas_forma.id_mod;
    const std::string clave = "** ERROR ** ID_MOD = '" + id + "'";
    const design::NecesidadesForma n = design::necesidades_forma(cp.ID_MOD.vista());
    if (n.modelo.empty()) {
        input::rechaza_ajuste(clave +
                                  " no válido: un diseño de forma (TIPP_OPT = DOF) genera su malla con el "
                                  "modelo de forma m1, m2, m3 o m4 que nombran sus caracteres 1 y 2",
                              linea_id);
        return 1;
    }
    const std::string modelo = "modelo de forma " + std::string(n.modelo);
    int rechazos = 0;
    auto rechaza = [&](const std::string& mensaje, std::string_view linea) {
        input::rechaza_ajuste(mensaje, linea);
        ++rechazos;
    };
    if (n.grado == 0) {
        rechaza(clave + ": el carácter 4 es el grado de las B-splines del " + modelo + " y ha de ser 2 o 3",
                linea_id);
    } else if (n.control_mayor > n.control_cabe) {
        rechaza(clave + ": con estas opciones una B-spline del " + modelo + " pasa por " +
                    std::to_string(n.control_mayor) + " puntos de control y el modelo admite " +
                    std::to_string(n.control_cabe),
                linea_id);
    } else if (n.muestras > n.capacidad) {
        rechaza(clave + ": con estas opciones las B-splines del " + modelo + " dan " +
                    std::to_string(n.muestras) + " puntos de muestra y caben " + std::to_string(n.capacidad),
                linea_id);
    } else if (n.muestra_mayor > n.muestras) {
        rechaza(clave + ": el " + modelo + " toma el punto de muestra " + std::to_string(n.muestra_mayor) +
                    " de sus B-splines y con estas opciones dan " + std::to_string(n.muestras) +
                    ": su malla no se puede generar",
                linea_id);
    }
    std::int32_t nvd = 0;
    if (store::EXISTE_B(design::kContadoresDiseno))
        nvd = store::vista<const std::int32_t>(design::kContadoresDiseno)[2];
    if (nvd < n.variables)
        rechaza("** ERROR ** El " + modelo + " mueve sus puntos de control con las variables de diseño 1 a " +
                    std::to_string(n.variables) + " y el problema tiene " + std::to_string(nvd),
                lineas_forma.fin_variables);
    return rechazos == 0 ? 0 : 1;
}

// DatosTOEF = DATOS del problema TOEF: the finite-element design problem after its definition.
// Store:   everything the model reader, the analysis and MDIOA/MDIAO create; the caller's owner prefix is
//          current again on return. May move arrays.
// Blocks:  IESTADO 1 on failure (a prefix operation: "En DatosTOEF", ATENCION_NoA).
// Notes:   the steps stop at the first failure; the first analysis runs the whole analysis road and its
//          results are listed with the data.
void DatosTOEF() {
    std::int32_t& iestado = store::estado_general.IESTADO;
    {
        const store::PrefijoPrestado prefijo(kPrefijo1, kPrefijo2);
        if (prefijo.estado() == 0) {
            rebobina_modelo();
            model::MLDATOS(0);
            if (iestado == 0) {
                analysis::KORVAN("ANALISIS");
                int iavis = 1;
                analysis::KORVAN_EJEC(iavis);
            }
            if (iestado == 0) {
                const std::int32_t u = store::ficheros.IUSAL;
                if (u > 0) {
                    int lineas = 0;
                    store::CABPAG(u, lineas, 0);
                }
                listings::KorvEscDatos();
                if (iestado == 0) listings::KORVRE();
            }
            // The line the model reader stopped on need not be where the file stands after the analysis
            // and listings: the design characteristics are searched for.
            input::lector_lineas.LINLEC = "";
            input::lector_lineas.NCAMPOS = 0;
            if (iestado == 0) model::ECARDI();
            if (iestado == 0) MDIOA();
            if (iestado == 0) MDIAO();
            if (iestado == 0) servicios_carga.MTRSVO();
            if (iestado == 0 && comprueba_forma() != 0) return;
            if (iestado == 0) diseno_inicial();
            return;
        }
    }
    store::AVISOS("ATENCION_NoA", "En DatosTOEF");
    iestado = 1;
}

// Datos_PU = DATOS de un Problema Unico: the reader of a special design problem by its kind (a reader
// that the frame has not filled in is refused like an unknown kind).
// Blocks:  reads ControlProblema.IDPU; IESTADO 0 on entry, 1 after a refused kind or a failed reader.
// Notes:   a problem read raises the view's new-model flag, as a model read does, so that its drawing is
//          framed anew.
void Datos_PU() {
    store::estado_general.IESTADO = 0;
    const std::string_view idpu = store::control_problema.IDPU.vista();
    std::function<void()>* lector = nullptr;
    if (idpu.starts_with("CIM")) {
        if (store::iguales(idpu, "CIM2") && servicios_carga.DATOS_CIM2) lector = &servicios_carga.DATOS_CIM2;
        if (store::iguales(idpu, "CIM5")) lector = &servicios_carga.Datos_Cim5;
        if (lector == nullptr)
            muestra("ATENCION_NoA", {" ** ERROR ** en Datos_PU",
                                     "    Tipo de cimentación * " + std::string(idpu) + " * no válido"});
    } else {
        if (store::iguales(idpu, "VA10") && servicios_carga.Datos_VA10) lector = &servicios_carga.Datos_VA10;
        if (lector == nullptr)
            muestra("ATENCION_NoA", {" ** ERROR ** en Datos_PU",
                                     "    Tipo de viga armada * " + std::string(idpu) + " * no válido"});
    }
    if (lector == nullptr) {
        store::estado_general.IESTADO = 1;
        return;
    }
    (*lector)();
    if (store::estado_general.IESTADO == 0 && model::ganchos_modelo.levanta_modelo_nuevo)
        model::ganchos_modelo.levanta_modelo_nuevo();
}

// datos_pk = DATOS del Problema (PK): the whole optimisation data load of a design model.
// Store:   everything its readers create, then compacted (ERRIRR "datos_pk" when that fails).
// Blocks:  reads ControlProblema (IDPU, TIPEJ), Ficheros.NFENT; IESTADO 1 after any failure.
// Notes:   for "TOEF" the problem definition comes before the model (the design sections refer to design
//          variables); for a special problem its own reader comes first (it creates ICPD).
void datos_pk() {
    std::int32_t& iestado = store::estado_general.IESTADO;
    store::EscBarraEstado(kPanelCarga, "TEXTO", kCargando, 0);
    int encontrado = 0;
    LECCONF(archivo_entrada(), encontrado);
    comprueba_metodo();
    comprueba_derivadas();
    if (iestado != 0) return;
    if (encontrado != 0) ESCOPT();
    const std::string_view idpu = store::control_problema.IDPU.vista();
    if (store::iguales(idpu, "TOEF")) {
        datosg_pk();
        if (iestado != 0) return;
        DatosTOEF();
    } else if (idpu.starts_with("CIM") || idpu.starts_with("VA")) {
        Datos_PU();
        if (iestado != 0) return;
        datosg_pk();
    } else {
        store::AVISOS("ATENCION",
                      " Identificador problema: " + std::string(idpu.substr(0, 4)) + " no válido");
        iestado = 1;
        return;
    }
    if (iestado != 0) return;
    if (store::control_problema.TIPEJ == "OPT_AG") {
        VERIFICA(servicios_carga.LecParamsAG && servicios_carga.LimVarAG,
                 "the genetic algorithm's readers are connected");
        servicios_carga.LecParamsAG();
        if (iestado != 0) return;
        servicios_carga.LimVarAG();
        if (iestado != 0) return;
    }
    if (store::COMPAD() != 0) store::ERRIRR("datos_pk");
}

}  // namespace problema
