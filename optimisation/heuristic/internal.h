// optimisation/heuristic/internal.h: what the files of the genetic algorithm share.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "optimisation/heuristic/heuristic.h"

namespace heuristica {

// variables_marcadas: the design variables (1-based) whose state in I_VDIS is 1, in order: parameter i
// of the GA drives the i-th of them (ajustes_ag.cpp).
[[nodiscard]] std::vector<int> variables_marcadas();

// muestra: message lines of 80 characters through AVISOSL in the mode given (bloques_ag.cpp).
void muestra(std::string_view modo, const std::vector<std::string>& lineas);

// evolucion_ag: one record of the evolution file (IUEVD), when it is open (bloques_ag.cpp).
void evolucion_ag(std::string_view registro);

// --- operadores_ag.cpp ---
// sorteo_ag: the next number of the run's stream (AleatorioAG with the seed 1).
[[nodiscard]] double sorteo_ag();
// individuo_al_azar: 1 + trunc(NPOPSIZ x r), never above NPOPSIZ.
[[nodiscard]] int individuo_al_azar();

// --- generaciones_ag.cpp: the steps of a generation ---
// selecciona_ag = SELECCIONA: one tournament of the shuffled parents at puntero (NPOPSIZ or more:
// shuffle first and start at 1); the winner (a tie goes to the second); puntero advances by 2.
[[nodiscard]] int selecciona_ag(int& puntero);
// construye_hijos: the children of a generation by pairs of tournaments and crosovr; cruces counts the
// crossovers of the generation.
void construye_hijos(std::int32_t& cruces);
// nichos_ag: fitness sharing over the flagged parameters (INICHE 1).
void nichos_ag();
// fraccion_diferente: the share of genes of the parents that differ from the best chromosome.
[[nodiscard]] double fraccion_diferente(std::span<const std::int32_t> mejor);
// reinicia_microga: a random population, the best (and best feasible) kept by elite.
void reinicia_microga(int elite, double A, double B, std::span<const std::int32_t> mejor,
                      std::span<const std::int32_t> mejor_factible);

// --- barridos_ag.cpp ---
// componente_archivo: a text made one file-name component (separators, ":", "*", "?", quotes, "<",
// ">", "|" and control characters become "_"); empty for a blank text, "." or "..".
[[nodiscard]] std::string componente_archivo(std::string_view texto);
// une_ruta: a folder and a name joined with one separator.
[[nodiscard]] std::string une_ruta(std::string_view carpeta, std::string_view nombre);
// avisa_no_escrito: "ERROR: no se puede escribir el archivo " and the file (SEGUIR_NoA), unless the
// system refused to write it (fileio keeps it): the program names it then, with the system's reason.
void avisa_no_escrito(std::string_view ruta);
// A refused sweep setting: its key and the line of the refusal ("ERROR datos AG: ...").
struct RechazoBarrido {
    std::string_view clave;
    std::string texto;
};
// rechazos_barrido: the index settings of a sweep over PARST's codes that no sweep can run: a step of 0,
// a first index above the last, an index outside its code's table.
[[nodiscard]] std::vector<RechazoBarrido> rechazos_barrido();
// codigos_barrido: the refusal of a PARST whose codes are not both sweep codes and the line of the codes;
// empty when they are.
[[nodiscard]] std::array<std::string, 2> codigos_barrido();

// --- penalizaciones_ag.cpp ---
// One restriction kind of a finite-element problem and its settings.
struct ClaseAG {
    int k;                         // kT, kE, kD
    std::string_view tipo;         // "ResT", "ResE", "ResD"
    const store::Texto<4>& TIPOF;  // penalty form
    const store::Texto<4>& TIPOR;  // violation measure
    double FAC, SUM, EXP, TOL, ALFA;
    std::int32_t DIVREST;
};
[[nodiscard]] ClaseAG clase_ag(int k);
// valor_modificado: the amplified restriction value r' of r with the kind's tolerances.
[[nodiscard]] double valor_modificado(double r, double tol, double toldin);
// ag_restX = AG: RESTricciones de la clase X: the penalty P (or the element penalties Pe, form "RepB")
// of one kind's restriction values R.
void ag_restX(const ClaseAG& c, std::span<const double> R, double fobj, int nueva_generacion, double& P,
              std::span<double> Pe);
// factor_acelerado: the PENACEL factor of generation igen of maxgen: 1.0, 1.25, 1.5, 3.0 by quarters.
[[nodiscard]] double factor_acelerado(int igen, int maxgen);

}  // namespace heuristica
