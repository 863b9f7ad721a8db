// analysis/vectores_carga.h: the load-vector stage of the analysis engine.
#pragma once

namespace analysis {

// MCVCAR: load vectors of every simple load case; 0 done, 1 failed.
int MCVCAR();

}  // namespace analysis
