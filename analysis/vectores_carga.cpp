// analysis/vectores_carga.cpp: placeholder until the load-vector stage is written.
#include "analysis/vectores_carga.h"

namespace analysis {

int MCVCAR() { return 0; }

}  // namespace analysis
