// copias.cpp: the copies of the records written to a unit (CopiaRegistros, SinCopia in copias.h). The
// living copies are listed here; escribe_registro hands every record to anota_copia.
#include "platform/fileio/copias.h"

#include <algorithm>
#include <mutex>

namespace fileio {

namespace {

std::mutex cerrojo;                    // the list and the copies, written from any thread
std::vector<CopiaRegistros*> activas;  // the living copies, oldest first
int sin_copia = 0;                     // living SinCopia guards

}  // namespace

CopiaRegistros::CopiaRegistros(int unidad) : unidad_(unidad) {
    const std::lock_guard bloqueo(cerrojo);
    activas.push_back(this);
}

CopiaRegistros::~CopiaRegistros() {
    const std::lock_guard bloqueo(cerrojo);
    std::erase(activas, this);
}

SinCopia::SinCopia() {
    const std::lock_guard bloqueo(cerrojo);
    ++sin_copia;
}

SinCopia::~SinCopia() {
    const std::lock_guard bloqueo(cerrojo);
    --sin_copia;
}

namespace detalle {

// anota_copia: the record into every living copy of its unit, unless a SinCopia lives.
void anota_copia(int unidad, std::string_view texto) {
    const std::lock_guard bloqueo(cerrojo);
    if (sin_copia > 0) return;
    for (CopiaRegistros* c : activas) {
        if (c->unidad_ != unidad) continue;
        if (c->registros_.size() < CopiaRegistros::kMaxCopias)
            c->registros_.emplace_back(texto);
        else
            ++c->omitidos_;
    }
}

}  // namespace detalle

}  // namespace fileio
