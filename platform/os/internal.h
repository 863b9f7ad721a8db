// platform/os/internal.h: what the files of platform/os share.
#pragma once

#include <filesystem>
#include <string_view>

namespace os {

// A Windows-1252 path, trailing blanks dropped, as the file system takes it (UTF-8).
[[nodiscard]] std::filesystem::path ruta_sistema(std::string_view ruta);

}  // namespace os
