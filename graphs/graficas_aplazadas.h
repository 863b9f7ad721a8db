// graphs/graficas_aplazadas.h: the evolution graphs of an optimisation put off while nobody sees them
// (headless, the kit keeping off-screen frames until their pixels are read): each drawing pass records the
// iteration and widens the graphs' ranges, and the graph windows are drawn whole from the records when a
// picture is read (ventanas_funciones.cpp, registros_evolucion.cpp, graficas_evolucion.cpp).
#pragma once

namespace graphs {

// sin_dibujo: true while a pass records and widens the ranges without drawing (dibuja_evolucion draws
// nothing then).
extern bool sin_dibujo;

// CompletaGraficasAplazadas: the graph windows whose drawing DIBFUNSG put off, each at its present size,
// cleared and drawn with every graph of the records; run before any window's pixels are read. Nothing
// when none waits (also after reinicia_ventanas_funciones) or the run left no records.
void CompletaGraficasAplazadas();

// DescartaGraficasAplazadas: no window waits any more (a model loaded anew: its records are gone).
void DescartaGraficasAplazadas();

// DibujaRegistrosFunciones: every graph family the run has shown (the letters seen: MEMVAR, MEMFOB,
// MEMRES, MEMSEN), drawn from the records of the last row at the ranges the passes left; the selection of
// the last pass is put back. The caller forgets the panels' ranges first, so each panel is drawn anew.
void DibujaRegistrosFunciones();

}  // namespace graphs
