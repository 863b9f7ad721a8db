// analysis/no_lineal.h: the incremental non-linear (second-order) analysis that the driver runs in place
// of the linear road when TIPAN is "NOLI": its driver KorvNL, the methods "INCR" (KorvNLInc) and "INC1" /
// "INC2" (KorvNLIncV), the accumulated arrays and their update routines, and the calls into the frame,
// the 3-D view and the graphs window that the analysis needs (GanchosNoLineal).
//
// Conventions
// - Everything runs under the engine's owner prefix "Korv90  ", which the driver has set. The load
//   factor of case nn (NEC for "INCR", 01 for "INC1"/"INC2") grows from 0 towards FACM in levels of
//   nominal size FACM / NINC, each brought to second-order equilibrium; a level whose stiffness cannot be
//   factorised, or whose equilibrium does not converge, is undone and the step halved, and the levels
//   then bisect the bracket up to the first refused one. The last accepted level is fccrit of
//   EstadoNoLineal (the critical load factor, unless FACM was reached or GFA asks for no geometric
//   stiffness: sentido_factor).
// - Accumulated arrays (all "D", engine prefix), made at the start of a run:
//       CARGA_T  shape of VCnn          the case's full load vector; renamed back to VCnn at the end
//       VC_A     NEQ x 1 x 1            applied load: the level's factor x CARGA_T
//       DESP_A   NEQ x 1 x 1            displacements of the level; renamed to DEnn at the end
//       ESF_A    shape of ESnn          element forces of the level (r x 2 x NE, r = 12 with rigid-jointed
//                                       bars, else 2); read by the element stage for the geometric
//                                       stiffness; renamed to ESnn at the end
//       COOR_0   shape of COOR          the initial coordinates, copied back to COOR at the end
//       VC_A0, DESP_A0, ESF_A0, COOR_A0 "INCR": the state before the last accepted increment (the last
//                                       three stay after the run)
//       VC_AV, DESP_AV, ESF_AV, COOR_AV "INC1"/"INC2": the state at the start of the last accepted step
// - Progress dialog answers (IESTADO after a call of ganchos_no_lineal.dia_AnalisisNoLineal): 0 go on
//   ("Analizar"), -2 leave the dialog and run to the end without stops ("Salir"), 1 finish ("Acabar"),
//   3 cancel ("Cancelar"); any other value ends the run as 1 does.
// - Statuses: KorvNLInc and KorvNLIncV return 0 (done, stopped by the user, or an irrecoverable error
//   already reported) or 1 (a module or a copy of the element forces failed); the update routines 0 done,
//   1 failed (reported).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/memoria.h"

namespace analysis {

// Store arrays of a non-linear run (engine prefix). ESF_A is kEsfA of matrices_elementos.h.
inline constexpr store::Nombre kCargaTotal{"CARGA_T"};
inline constexpr store::Nombre kCargaAcumulada{"VC_A"};
inline constexpr store::Nombre kCargaAnterior{"VC_A0"};
inline constexpr store::Nombre kCargaPaso{"VC_AV"};
inline constexpr store::Nombre kDesplazamientosAcumulados{"DESP_A"};
inline constexpr store::Nombre kDesplazamientosAnteriores{"DESP_A0"};
inline constexpr store::Nombre kDesplazamientosPaso{"DESP_AV"};
inline constexpr store::Nombre kEsfuerzosAnteriores{"ESF_A0"};
inline constexpr store::Nombre kEsfuerzosPaso{"ESF_AV"};
inline constexpr store::Nombre kCoordenadasIniciales{"COOR_0"};
inline constexpr store::Nombre kCoordenadasAnteriores{"COOR_A0"};
inline constexpr store::Nombre kCoordenadasPaso{"COOR_AV"};

// The calls of the non-linear analysis into the frame, the 3-D view and the graphs window. The frame
// fills them at start-up; reinicia_ganchos_no_lineal empties them. An empty dialog hook means that no
// progress dialog is in use (a batch run); an empty drawing hook draws nothing. The model redraw is
// model::ganchos_modelo.PreprocesoModelo.
struct GanchosNoLineal {
    // dia_AnalisisNoLineal (mode "ABRIR", "ESPERAR", "SEGUIR", "CERRAR-C"; title, 50 characters): the
    // progress dialog; leaves the user's answer in IESTADO and keeps NINCLIM and NITLIM.
    std::function<void(std::string_view modo, std::string_view titulo)> dia_AnalisisNoLineal;
    // graficosEvolucion (values rows x columns by columns, rows, points, columns, curves, identifier 4,
    // title 30, x label 20, y label 20): draws the curves into the current drawing target.
    std::function<void(std::span<const float> valores, int filas, int puntos, int columnas, int curvas,
                       std::string_view identificador, std::string_view titulo, std::string_view eje_x,
                       std::string_view eje_y)>
        graficosEvolucion;
    // IGrSelect: makes a drawing target current (1: the main one, the model window).
    std::function<void(int destino)> IGrSelect;
    // fija_caso_mostrado: the load case the model drawing shows (drawing settings of the 3-D view).
    std::function<void(int caso)> fija_caso_mostrado;
};
extern GanchosNoLineal ganchos_no_lineal;
void reinicia_ganchos_no_lineal();

// Messages
namespace mensaje_no_lineal {
// KorvNL, an unknown METAN: two lines of the errors file, then ERRIRR("KorvNL")
inline constexpr std::string_view kError = "** ERROR **";
inline constexpr std::string_view kMetodo = "   Método de análisis *";  // + METAN (4) + kNoValido
inline constexpr std::string_view kNoValido = "* no válido";
// KorvNL, NINC < 1 or FACM <= 0: these lines (SEGUIR, the offending ones), then ERRIRR("KorvNL")
inline constexpr std::string_view kErrorParametros = "** ERROR ** En los parámetros del análisis no lineal";
inline constexpr std::string_view kIncrementos = "   Número de incrementos de carga NINC =";  // + I6
inline constexpr std::string_view kIncrementosMinimo = ", debe ser 1 o mayor";
inline constexpr std::string_view kFactorMaximo = "   Factor de carga máximo FACM =";  // + 1PE13.5
inline constexpr std::string_view kFactorPositivo = ", debe ser mayor que 0";
// Titles of the progress dialog by GD and GFA
inline constexpr std::string_view kTituloDesplazamientos = "ANL: Grandes desplazamientos";
inline constexpr std::string_view kTituloAmbos = "ANL: Grandes desplazamientos y fuerzas Axiales";
inline constexpr std::string_view kTituloAxiales = "ANL: Grandes fuerzas axiales";
inline constexpr std::string_view kTituloLineal = "¡¡¡ Análisis lineal !!!";
// End report of "INCR" with the dialog (INFORMACION_NoA, 60 characters)
inline constexpr std::string_view kFinalizado = "Finalizado el análisis no lineal";
inline constexpr std::string_view kRealizados = "Realizados: ";  // + NINCR (I4) + kIncrementosCarga
inline constexpr std::string_view kIncrementosCarga = " incrementos de carga";
inline constexpr std::string_view kTanteados = "Tanteados: ";  // + NITER (I4) + kNivelesCarga
inline constexpr std::string_view kNivelesCarga = " niveles de carga";
inline constexpr std::string_view kFactorCritico = "Factor de carga crítico: ";  // + FACACU (F10.6)
// Report of "INC1"/"INC2" (SEGUIR, 65 characters): step count in columns 6-9, full steps in 24-27,
// the factor in 56-63 (3 decimals)
inline constexpr std::string_view kInformeAlcanzado =
    "Iter:     , inc. carga:    , factor de carga crítico >= ";
inline constexpr std::string_view kInformeCritico =
    "Iter:     , inc. carga:    , factor de carga crítico =  ";
inline constexpr std::string_view kInformeAplicado =
    "Iter:     , inc. carga:    , factor de carga aplicado = ";
inline constexpr std::string_view kInformeIncompleto =
    "Iter:     , inc. carga:    , no converge en el factor = ";
// Both methods: a run without geometric stiffness, and one refused at every level tried
inline constexpr std::string_view kSinAxiles =
    "Sin las fuerzas axiales (GFA = NO): no se busca el factor de carga crítico";
inline constexpr std::string_view kInestable =
    "La estructura es inestable por debajo del factor de carga";  // + the lowest refused level (F10.6)
// Why a run ended below FACM (+ the level, F10.6)
inline constexpr std::string_view kCausaInestable =
    "Rigidez no definida positiva en el equilibrio del factor de carga";
inline constexpr std::string_view kCausaConvergencia = "El equilibrio no converge en el factor de carga";
// + the bar (I6) + kCausaDeformacionFactor + the level (F10.6)
inline constexpr std::string_view kCausaDeformacion = "El acortamiento o alargamiento de la barra";
inline constexpr std::string_view kCausaDeformacionFactor = " alcanza su longitud en el factor de carga";
inline constexpr std::string_view kCausaIteraciones =
    "Agotadas las iteraciones (MAXITER) en el factor de carga";
inline constexpr std::string_view kCausaUsuario = "Análisis detenido por el usuario en el factor de carga";
// The listing's account of the bracket (+ I5)
inline constexpr std::string_view kRechazados = "Niveles rechazados al acotar el factor de carga crítico:";
inline constexpr std::string_view kAcortados = "Pasos acortados por no alcanzar el equilibrio:";
// The work of the levels, in the end reports and the listing: + I5, + I6, + I6
inline constexpr std::string_view kNivelesAceptados = "Niveles aceptados:";
inline constexpr std::string_view kIteracionesEquilibrio = ", iter. de equilibrio:";
inline constexpr std::string_view kFactorizaciones = ", factorizaciones:";
// End report of "INCR" and the listing: the factor of a run without geometric stiffness, and of one that
// reached FACM
inline constexpr std::string_view kFactorAplicado = "Factor de carga aplicado: ";       // + F10.6
inline constexpr std::string_view kFactorCriticoMayor = "Factor de carga crítico >= ";  // + F10.6
// The headline of a run that stopped short of FACM without reaching an unstable equilibrium (no
// convergence, MAXITER): the last level reached, never called critical (+ F10.6)
inline constexpr std::string_view kIncompleto = "Análisis incompleto, factor de carga alcanzado: ";
// The same said as an error (standard error, ERROR box) by the frame: + the cause line
inline constexpr std::string_view kErrorIncompleto = "** ERROR ** El análisis no lineal no se completó";
// MCOOR_A (ATENCION_NoA): + the array's name (4) + ")"
inline constexpr std::string_view kFaltaCoordenadas = "* ATENCION * Falta información de coordenadas (";
inline constexpr std::string_view kFaltaDesplazamientosCaso =
    "* ATENCION * Falta información de desplazamientos (";
inline constexpr std::string_view kFaltaNecu = "Faltan desplazamientos (NECU)";
// MDESP_A, MESF_A (SEGUIR): + the array's name (4) + ")"
inline constexpr std::string_view kFaltanDesplazamientos = "** ATENCION Faltan desplazamientos (";
inline constexpr std::string_view kFaltanEsfuerzos = "** ATENCION Faltan esfuerzos (";
// MCARGA_A: errors file, then ERRIRR("MCARGA_A")
inline constexpr std::string_view kErrorCargas = "**ERROR** En Cargas acumuladas";
inline constexpr std::string_view kFaltaCargas = "  Falta informacion de vectores de cargas";
}  // namespace mensaje_no_lineal

// Status texts of "INCR" (panel kPanelMotor)
namespace estado_no_lineal_textos {
inline constexpr std::string_view kMatrices = "Matrices de rigidez de los elementos ...";
inline constexpr std::string_view kEnsamblaje = "Ensamblaje matriz de rigidez estructura ...";
inline constexpr std::string_view kTriangulacion = "Triangulación ...";
}  // namespace estado_no_lineal_textos

// --- no_lineal.cpp: the driver and the method "INCR" ---
// KorvNL = KORV Non-Linear: numbering, band plan and load vectors by the module flags, then the method
// of METAN.
void KorvNL(int& iavis);
// KorvNLInc = KORV Non-Linear INCremental: "INCR", the incremental analysis of case NEC with halving.
[[nodiscard]] int KorvNLInc();

// Why the last run ended, for the lines that say it when it ended below FACM: FACM reached; the first
// level refused, whose equilibrium had a stiffness that is not positive definite (inestable), that no
// step could reach (sin_convergencia) or where a bar's shortening or stretch reached its length
// (deformacion, on moved nodes); MAXITER iterations done; the user's finish or cancel.
enum class CausaFin { alcanzado, inestable, sin_convergencia, deformacion, iteraciones, usuario };
struct FinNoLineal {
    CausaFin causa = CausaFin::alcanzado;
    double nivel =
        0.0;            // the first refused level (inestable, sin_convergencia); the factor reached otherwise
    int rechazos = 0;   // levels refused while the run bracketed the factor
    int acortados = 0;  // steps halved because their level was too far to reach from the last accepted one
    int barra = 0;      // deformacion: the bar
};
extern FinNoLineal fin_no_lineal;
// The work of the last run's levels (the linear start not counted): levels accepted, equilibrium
// iterations over every level tried, and factorisations of the structure's stiffness.
struct CuentasNoLineal {
    int niveles = 0, iteraciones = 0, factorizaciones = 0;
};
extern CuentasNoLineal cuentas_no_lineal;
// reinicia_fin_no_lineal: fin_no_lineal and cuentas_no_lineal as before any run.
void reinicia_fin_no_lineal();

// What the factor of the last run means, for its reports and the listing: the factor a run without
// geometric stiffness applied, a lower bound of the critical factor (FACM reached), the critical factor
// within the bracket's tolerance, none found above zero (every level refused down to the tolerance), or
// the last level a run reached before it stopped for want of convergence or at MAXITER (incompleto,
// whatever GFA: no critical factor).
enum class SentidoFactor { aplicado, alcanzado, critico, inestable, incompleto };
[[nodiscard]] SentidoFactor sentido_factor(double factor);
// analisis_incompleto: the last run stopped below FACM without an unstable equilibrium to show for it:
// its equilibrium did not converge, a bar's deformation reached its length, or MAXITER levels were tried. The
// frame then says so as an error and the analysis counts as failed.
[[nodiscard]] bool analisis_incompleto();
// linea_causa: the line that says why the last run ended below FACM (empty when it reached FACM).
[[nodiscard]] std::string linea_causa();
// lineas_factor: the factor line ("Factor de carga ...: " F10.6), the lines that say what it means and,
// below FACM, the line that says why the run ended there (fin_no_lineal).
[[nodiscard]] std::vector<std::string> lineas_factor(double factor);
// lineas_horquilla: for the listing's account of the bracket, the count of levels the last run refused
// and the count of steps it halved to reach a level (none: no line).
[[nodiscard]] std::vector<std::string> lineas_horquilla();
// linea_cuentas: the line of cuentas_no_lineal ("Niveles aceptados:" I5 ", iter. de equilibrio:" I6
// ", factorizaciones:" I6).
[[nodiscard]] std::string linea_cuentas();

// --- no_lineal_variantes.cpp: the methods "INC1" and "INC2" ---
// KorvNLIncV = KORV Non-Linear INCremental Variante: case 1 by steps, halving after a refusal.
[[nodiscard]] int KorvNLIncV();

// --- no_lineal_acumulados.cpp: updates of the accumulated arrays and their kernels ---
// MCOOR_A = Modifica COORdenadas Acumuladas: COOR += factor x DEnn of the case over the free directions.
[[nodiscard]] int MCOOR_A(int caso, int cuenta, double factor);
// MDESP_A = Modifica DESPlazamientos Acumulados: DESP_A += DEnn of the case.
[[nodiscard]] int MDESP_A(int caso);
// MESF_A = Modifica ESFuerzos Acumulados: ESF_A += ESnn of the case (arrays of equal shape).
[[nodiscard]] int MESF_A(int caso);
// MCARGA_A = Modifica CARGAs Acumuladas: VCnn = CARGA_T / n and VC_A += VCnn.
[[nodiscard]] int MCARGA_A(int caso, int n);
// Kernels, element by element over the sizes given:
// suma_vector: b(i) += a(i), i = 1..n.
void suma_vector(std::span<const double> a, std::span<double> b, int n);
// suma_tridimensional: b(i, j, k) += a(i, j, k) over n1 x n2 x n3 (arrays shaped like the element forces).
void suma_tridimensional(std::span<const double> a, std::span<double> b, int n1, int n2, int n3);
// fraccion_carga: vc(i) = total(i) / n and acumulada(i) += vc(i), i = 1..neq.
void fraccion_carga(std::span<const double> total, std::span<double> vc, std::span<double> acumulada, int neq,
                    int n);
// The arrays of the coordinate update: COOR (nu x ndim), NUDI (numax), NECU (nu x 6), DEnn.
struct NudosDesplazados {
    std::span<double> coor;
    std::span<const std::int32_t> nudi;
    std::span<const std::int32_t> necu;
    std::span<const double> desplazamientos;
    int nu = 0, numax = 0, ndim = 0;
};
// mueve_nudos: COOR(n, k) += factor x DEnn(NECU(n, k)) for every used label and free direction k <= ndim.
void mueve_nudos(const NudosDesplazados& a, double factor);

}  // namespace analysis
