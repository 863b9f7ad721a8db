// platform/fileio/copias.h: copies of the records written to a unit. While a CopiaRegistros lives, every
// formatted record written to its unit (escribe_registro and the writers built on it) is also kept in it
// as given (Windows-1252), even when the file refuses it, except the records written while a SinCopia
// lives (those a writer shows the user anyway). Copies nest: every living copy of the unit keeps the
// record. A copy keeps its first kMaxCopias records and counts the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fileio {

namespace detalle {
void anota_copia(int unidad, std::string_view texto);  // the writers' call (copias.cpp)
}

class CopiaRegistros {
  public:
    static constexpr std::size_t kMaxCopias = 1000;
    explicit CopiaRegistros(int unidad);
    ~CopiaRegistros();
    CopiaRegistros(const CopiaRegistros&) = delete;
    CopiaRegistros& operator=(const CopiaRegistros&) = delete;
    [[nodiscard]] const std::vector<std::string>& registros() const { return registros_; }
    [[nodiscard]] std::int64_t omitidos() const { return omitidos_; }

  private:
    friend void detalle::anota_copia(int unidad, std::string_view texto);
    int unidad_;
    std::vector<std::string> registros_;
    std::int64_t omitidos_ = 0;
};

class SinCopia {
  public:
    SinCopia();
    ~SinCopia();
    SinCopia(const SinCopia&) = delete;
    SinCopia& operator=(const SinCopia&) = delete;
};

}  // namespace fileio
