/*
 * Makes a fresh temporary folder, fills it with one generated plot for each style and move count,
 * and deletes it with the object. The list of plots is filled in the constructor and only read
 * afterwards, so references to its entries hold until the destructor.
 */
#include "bench_plots.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "generated_plot_file.h"

namespace plt {
namespace {

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "plt-bench-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's in place, so the pattern then holds the folder's
  // real path.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  return pattern;
}

}  // namespace

BenchPlots::BenchPlots(const std::vector<std::int64_t>& move_counts) : folder_(MakeTemporaryFolder()) {
  for (const MoveStyle style : {MoveStyle::kLines, MoveStyle::kPolylines}) {
    for (std::int64_t moves : move_counts) {
      const std::string name = style == MoveStyle::kLines ? "moves-" : "polylines-";
      const auto path = folder_ / (name + std::to_string(moves) + ".plt");
      WritePlotFile(path, moves, GeneratorOptions{.style = style});
      plots_.push_back({moves, std::filesystem::file_size(path), path, style});
    }
  }
}

BenchPlots::~BenchPlots() {
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace plt
