// analysis/results/leyes.h: the laws of internal forces and stresses along the bars (results module data
// outside the store), their access for the dialogs and the 3-D view, and the buckling-coefficient hook.
//
// Conventions
// - Laws are computed for bar elements only ("BNAE", "BNRE"); elements of other kinds are passed over and
//   keep zero laws. A model whose element 1 is not a bar gets no laws at all.
// - 21 stations per bar at x_i = (i - 1) L / 20 from the first node; values are 4-byte reals.
// - Force laws LEYESF(e, c, k, i): e element 1..NE (fastest), c load state 1..NHC (simple, combined,
//   envelope), k component 1..6 (N, Vy, Vz, T, My, Mz), i station 1..21:
//       position ((((i-1) 6 + (k-1)) NHC + (c-1)) NE + (e-1))
//   Pin-jointed bars: components 1 and 2 only (2 is the "DEDN" law when the model has no rigid-jointed bar).
// - Stress laws LEYTEN(e, c, k, i, p): k stress component 1..6 (SxE, Pa1E, Pa2E, TxyE, TxzE, TEVM), p
//   section point 1..4 (slowest):
//       position (((((p-1) 21 + (i-1)) 6 + (k-1)) NHC + (c-1)) NE + (e-1))
// - Validity: the laws belong to one solution. InvalidaLeyes (called when a new solution is computed)
//   sets HAYLTEN to 0, makes the program side take the engine's element stresses again until the next
//   stress-law computation, and makes the stress laws compute the force laws anew before they read them.
// - The bar extremes of a model with plane groups stay on the program side (through ExtremosTensiones);
//   its TEnn (the plane-element stresses) are never rewritten.
// - Failures set IESTADO (store::estado_general) to 1 and write their SEGUIR message; nothing is returned.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/os/os.h"
#include "store/texto.h"

namespace analysis {

inline constexpr int NPLE = 21;            // stations of a force law
inline constexpr int NPLT = 21;            // stations of a stress law
inline constexpr int kComponentesLey = 6;  // force components and stress components
inline constexpr int kPuntosSeccion = 4;   // section points of a stress law

// Labels of the results module: the six force components, then the six stress components.
inline constexpr std::array<std::string_view, 12> kEtiquetasLeyes = {
    "N   ", "Vy  ", "Vz  ", "T   ", "My  ", "Mz  ", "SxE ", "Pa1E", "Pa2E", "TxyE", "TxzE", "TEVM"};

// ArregloLey: a law array of 4-byte reals in huge pages whose growth leaves the new values unwritten: the
// laws clear their arrays on the threads that later write them, each thread its own part, so that the
// first touch of the memory (its clearing by the system) is shared out too.
using ArregloLey = std::vector<float, os::AsignadorPaginasGrandes<float>>;

// LeyesEsfuerzos: the law arrays of the results module and the sizes of their last allocation.
struct LeyesEsfuerzos {
    bool hay_esfuerzos = false;                        // LEYESF and LEYAUX allocated
    ArregloLey LEYESF;                                 // force laws, NE x NHC x 6 x NPLE
    ArregloLey LEYAUX;                                 // one force law, NPLE (CopiaLeyEsfuerzosElemento)
    std::int32_t nhc_esfuerzos = 0, ne_esfuerzos = 0;  // sizes of the last allocation of LEYESF
    // Per element, the length its force laws were computed with (0: none yet): the points along a bar
    // are placed with it, without a model query per point.
    std::vector<double> longitudes;
    bool hay_tensiones = false;                        // LEYTEN and TENAUX allocated
    ArregloLey LEYTEN;                                 // stress laws, NE x NHC x 6 x NPLT x 4
    ArregloLey TENAUX;                                 // one stress law, NPLT x 4 (CopiaLeyTensionesElemento)
    std::int32_t nhc_tensiones = 0, ne_tensiones = 0;  // sizes of the last allocation of LEYTEN
    bool esfuerzos_vigentes = false;  // the force laws are complete and belong to the current solution
    bool vigentes = false;            // the stress laws belong to the current solution
    // Warnings of TensionesElemento (bending My, Mz, buckling planes 1, 2, section values missing),
    // re-armed at the first element, state and station (once at its start over a run): per element the
    // causes it warned of in this computation (bits of CausaAviso), the causes whose warning was written (by
    // their first element only; CalculoLeyesTensiones lists the others), and the repeats of an element and
    // cause left out, counted by the closing line of CalculoLeyesTensiones.
    std::vector<std::uint8_t> avisos_elemento;
    std::uint8_t causas_escritas = 0;
    std::int64_t avisos_repetidos = 0;
    bool avisos_de_corrida = false;  // kept over a run's computations (AvisosLeyesCorrida)
    // Largest number of values one law array may hold (the allocation is refused above it); tests lower it.
    std::int64_t maximo_valores = std::int64_t{1} << 31;
};
extern LeyesEsfuerzos leyes_esfuerzos;

// Inf_Pandeo (member checks): buckling coefficient of element e for order "W1  " or "W2  " in real;
// entero non-zero when it cannot be computed. Empty: no coefficient can be computed.
struct GanchosLeyes {
    std::function<void(int elemento, std::string_view orden, std::int32_t& entero, double& real,
                       store::Texto<4>& texto)>
        Inf_Pandeo;
};
extern GanchosLeyes ganchos_leyes;

// Messages (SEGUIR unless said otherwise)
namespace mensaje_leyes {
inline constexpr std::string_view kEstadoEsfuerzos = "Leyes de esfuerzos ...";  // status bar
inline constexpr std::string_view kEstadoTensiones = "Leyes de tensiones ...";  // status bar
inline constexpr std::string_view kErrorEsfuerzos = "** ERROR ** En Cálculo de las Leyes de Esfuerzos";
inline constexpr std::string_view kTipoCarga = "Leyes de esfuerzos de tipo de carga: ";  // + code (I4) +
inline constexpr std::string_view kNoImplementadas = " no implementadas";
inline constexpr std::string_view kLeyesFuncion = " Leyes de función: ";  // + label + one of the four below
inline constexpr std::string_view kSinLeyPuntual = " no implementadas para CP";
inline constexpr std::string_view kSinLeyUniforme = " no implementadas para CU";
inline constexpr std::string_view kSinLeyTrapecial = " no implementadas para CTRA";
inline constexpr std::string_view kSinLeyFep = " no implementadas para FEP";
inline constexpr std::string_view kErrorPuntual = "***ERROR En Cálculo Leyes Carga Puntuales";
inline constexpr std::string_view kErrorUniforme = "** ERROR ** En Cálculo Leyes Carga Uniforme";
inline constexpr std::string_view kErrorTrapecial = "** ERROR ** En Cálculo Leyes Carga Trapezoidal";
inline constexpr std::string_view kErrorFep = "** ERROR **  En Cálculo Leyes FEP";
inline constexpr std::string_view kCriterioEsfuerzos = "Criterio de envolventes de esfuerzos ";  // + word +
inline constexpr std::string_view kCriterioTensiones = "Criterio de envolventes de tensiones ";  // + word +
inline constexpr std::string_view kNoImplemantado = " no implemantado";
inline constexpr std::string_view kSinMemoriaEsfuerzos = "No hay memoria para las leyes de esfuerzos";
inline constexpr std::string_view kSinMemoriaTensiones = "No hay memoria para las leyes de tensiones";
inline constexpr std::string_view kNoCalculadas = "Leyes de esfuerzos no calculadas. Se calculan";
// Closing line of the stress laws (warnings file) when per-element warnings repeated: + count (I10)
inline constexpr std::string_view kAvisosRepetidos =
    "   Avisos repetidos (mismo elemento y causa) no escritos de nuevo:";
inline constexpr std::string_view kErrorTensiones = "** ERROR **  En Cálculo Leyes Tensiones";
inline constexpr std::string_view kErrorTensionesElemento = "** ERROR ** En TensionesElemento";
inline constexpr std::string_view kErrorCopia = "** ERROR ** En mCopiaTensiones";
inline constexpr std::string_view kModo = "Modo: ";  // + mode (4) + kModoNoValido
inline constexpr std::string_view kModoNoValido = " no válido";
inline constexpr std::string_view kErrorMaximosEsfuerzos = "** ERROR ** En ValsMaxsEsfs";
inline constexpr std::string_view kErrorMaximosTensiones = "** ERROR **  En ValsMaxsTens";
}  // namespace mensaje_leyes

// --- leyes_esfuerzos.cpp: force laws ---
// CalculoLeyesEsfuerzos = CÁLCULO de las LEYES de ESFUERZOS: LEYESF of the case set "Simples",
// "Combinados", "Envolventes" or "Todos".
void CalculoLeyesEsfuerzos(std::string_view casos);
// Contributions of one bar load (load index `carga` of element e in simple case c) to the law of the
// component labelled `etiqueta` at the npuntos stations of a bar of length L.
void LeyCargaPuntual(int e, int c, int carga, std::string_view etiqueta, int npuntos, double L,
                     std::span<float> ley);
void LeyCargaUniforme(int e, int c, int carga, std::string_view etiqueta, int npuntos, double L,
                      std::span<float> ley);
void LeyCargaTrapecial(int e, int c, int carga, std::string_view etiqueta, int npuntos, double L,
                       std::span<float> ley);
void LeyFep(int e, int c, int carga, std::string_view etiqueta, int npuntos, double L, std::span<float> ley);
// InvalidaLeyes: the laws no longer belong to the current solution (HAYLTEN 0, engine stresses used).
void InvalidaLeyes();

// --- leyes_tensiones.cpp: stress laws ---
// CalculoLeyesTensiones = CÁLCULO de las LEYES de TENSIONES: LEYTEN of the case set, then TEnn (bar
// models) and the conversion to the program's side; HAYLTEN 1 at its normal end.
void CalculoLeyesTensiones(std::string_view casos);
// CalculoLeyes = CÁLCULO de LEYES: the force laws, then the stress laws, of the case set.
void CalculoLeyes(std::string_view casos);
// AvisosLeyesCorrida: abre true at the start of a run of many computations (the levels of a non-linear
// run): the per-element warnings are cleared and kept from then on over every computation, so that each
// element and cause warns once in the run; false at its end: the causes summed up and the repeats counted,
// as one computation closes them.
void AvisosLeyesCorrida(bool abre);
// TensionesElemento: the 24 stresses (6 components of point 1, then points 2, 3, 4) of element e in load
// state c at station i.
void TensionesElemento(int e, int c, int i, std::span<double, 24> valores);
// mCopiaTensiones: TEnn(k, 1..2, e) = ExtremosTensiones of the case set's states.
void mCopiaTensiones(std::string_view casos);

// --- acceso_leyes.cpp: law access, copies and maxima (outputs untouched for arguments out of range) ---
// ValorLeyEsfuerzo: the six forces at point j of n equally spaced points of element e in state c, and x.
void ValorLeyEsfuerzo(int e, int c, int j, int n, std::span<double, 6> valores, double& x);
// ValorLeyTension: the stresses at point j of n reduced by the mode (1 signed extremes, 2 max and min, 4
// all).
void ValorLeyTension(int e, int c, int j, int n, int modo, std::span<double, 24> valores, double& x);
// CopiaLeyEsfuerzosElemento: LEYAUX = force law k of element e in state c; par = its maximum and minimum.
void CopiaLeyEsfuerzosElemento(int e, int c, int k, std::span<double, 2> par);
// CopiaLeyTensionesElemento: TENAUX = stress law k (all section points); par = its maximum and minimum.
void CopiaLeyTensionesElemento(int e, int c, int k, std::span<double, 2> par);
// ExtremosTensiones: signed extremes of stress component k over the section points at the two nodes.
void ExtremosTensiones(int e, int c, int k, std::span<double, 2> par);
// ValsMaxsEsfs, ValsMaxsTens: maximum and minimum of component k over the whole model ("MAMI", "ABSO").
void ValsMaxsEsfs(int k, std::span<double, 2> par, std::string_view modo);
void ValsMaxsTens(int k, std::span<double, 2> par, std::string_view modo);
// TablaExtremosTensiones: tabla (m x 2 x s) = ExtremosTensiones of elements 1..m and states 1..s.
void TablaExtremosTensiones(std::span<double> tabla, int m, int s, int k);
// LiberarLeyes: frees LEYESF, LEYAUX, LEYTEN and TENAUX.
void LiberarLeyes();

}  // namespace analysis
