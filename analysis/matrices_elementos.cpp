// analysis/matrices_elementos.cpp: placeholder until the element-matrix stage is written.
#include "analysis/matrices_elementos.h"

namespace analysis {

int mrELEMS() { return 0; }

}  // namespace analysis
