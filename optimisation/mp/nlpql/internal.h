// optimisation/mp/nlpql/internal.h: what the files of the NLPQL solver share: the record writer of the
// report units and the number layouts of the reports.
#pragma once

#include <string>
#include <string_view>

#include "optimisation/mp/mp.h"
#include "platform/fileio/fileio.h"

namespace mp {

// Writes one record on a report unit; a unit of 0 or less (not open) receives nothing.
inline void escribe(int unidad, std::string_view registro) {
    if (unidad > 0) static_cast<void>(fileio::escribe_registro(unidad, registro));
}

}  // namespace mp
