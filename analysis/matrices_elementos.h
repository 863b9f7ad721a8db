// analysis/matrices_elementos.h: the element-matrix stage of the analysis engine.
#pragma once

namespace analysis {

// mrELEMS: element stiffness matrices of every group; 0 done, 1 failed.
int mrELEMS();

}  // namespace analysis
