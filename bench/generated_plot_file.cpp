/*
 * Streams a generated plot into a file chunk by chunk, so the whole text need not fit in memory,
 * and turns failed C library calls into exceptions.
 */
#include "generated_plot_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace plt {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Call it straight after the failed call, as errno is read only here.
[[noreturn]] void RaiseFileError(const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(), path.string());
}

}  // namespace

void WritePlotFile(const std::filesystem::path& path, std::int64_t moves, const GeneratorOptions& options) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) RaiseFileError(path);
  GeneratePlot(moves, options, [&](std::string_view chunk) {
    if (std::fwrite(chunk.data(), 1, chunk.size(), file.get()) != chunk.size()) {
      RaiseFileError(path);
    }
  });
  // Closed by hand because the deleter drops fclose's result, and a write error may show only when
  // stdio's buffer is written out.
  if (std::fclose(file.release()) != 0) RaiseFileError(path);
}

}  // namespace plt
