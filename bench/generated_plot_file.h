// Writing a generated plot to a file.
#pragma once

#include <cstdint>
#include <filesystem>

#include "plot_generator.h"

namespace plt {

// Writes a generated plot of exactly `moves` moves to `path`, replacing the
// file. Raises std::system_error when the file cannot be created or written.
void WritePlotFile(const std::filesystem::path& path, std::int64_t moves, const GeneratorOptions& options);

}  // namespace plt
