// model/pendientes.cpp: stand-ins of the section readers that this folder does not hold yet
// (loads, combinations, envelopes). Each reads nothing, creates
// nothing and succeeds, so that the model data reader runs its whole order; the counts stay as the reader
// set them (0).
// Each goes when its real routine arrives.
#include "model/estado.h"
#include "store/store.h"

namespace model {

void MLCARG() {}

void MLCOMB() {}

void MLENVO() {}

}  // namespace model
