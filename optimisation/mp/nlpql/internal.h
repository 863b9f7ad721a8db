// optimisation/mp/nlpql/internal.h: what the files of the NLPQL solver share: the record writer of the
// report units and the number layouts of the reports.
#pragma once

#include "optimisation/mp/internal.h"
