// tests/support/entrada_fuzz.h: one input of the model-file reader's fuzzing, read as the fuzz target
// reads it; the kept inputs that once failed are read the same way by the model reader's tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace prueba {

// Reads one input: its first byte chooses the road (even, the line reader, with its control lines,
// assignments, lists and expressions, delivers every data line of the rest; odd, the model reader reads
// the rest as a whole model), the rest is written as the model file in `carpeta`. Messages, a refused
// model and the end through the message limit are normal outcomes.
// Returns: false when a VERIFICA condition failed (a bug); a crash or a sanitizer report ends the run.
[[nodiscard]] bool lee_entrada_fuzz(std::span<const std::uint8_t> datos, const std::filesystem::path& carpeta);

}  // namespace prueba
