// tests/support/entrada_fuzz.h: one input of the readers' fuzzing, read as the fuzz target reads it; the
// kept inputs that once failed are read the same way by the model reader's tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace prueba {

// Reads one input: its first byte modulo 5 chooses the road, the rest is written as the model file in
// `carpeta`: 0, the line reader, with its control lines, assignments, lists and expressions, delivers
// every data line; 1, the model reader reads a whole model; 2, the design-problem load as the frame's
// load road runs it (problem-control block, general parameters, then the optimisation data with its
// settings groups, design data, special problems and genetic-algorithm settings, or the model and the
// isoline settings); 3, the rest is the headless user's script (without its "image" lines), played on
// a frame with a dialog of every field kind, a message box and the common dialogs; 4, the file is the mesh
// generator's data file "fichgen.dat", read, meshed and written into the model's nodes and elements.
// Messages, a refused model or mesh and the end through the message limit are normal outcomes.
// Returns: false when a VERIFICA condition failed (a bug); a crash or a sanitizer report ends the run.
[[nodiscard]] bool lee_entrada_fuzz(std::span<const std::uint8_t> datos,
                                    const std::filesystem::path& carpeta);

}  // namespace prueba
