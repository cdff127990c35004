// plt-redraw-count: one redraw of a plot file into a picture that is then
// dropped, the whole of what plt-render does between opening the file and
// writing the picture. bench/instructions counts its instructions under
// callgrind, which cannot run plt-render: the renderer confines itself with
// system calls valgrind does not know.
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "picture_only.h"
#include "plot_reader.h"
#include "preview.h"
#include "redraw_threads.h"
#include "whole_number.h"

namespace {

constexpr char kUsage[] = "usage: plt-redraw-count PLOT [--threads N] [--language lines|hpgl|auto]\n";

struct Arguments {
  std::string plot;
  unsigned threads = 1;
  plt::PlotReader reader = plt::PlotReader::kAuto;
};

// The arguments, or nothing when they do not match the usage.
std::optional<Arguments> ParseArguments(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--threads" && i + 1 < argc) {
      const std::optional<unsigned> threads = plt::ParseWholeNumber<unsigned>(argv[++i]);
      if (!threads || *threads == 0) return std::nullopt;
      arguments.threads = *threads;
    } else if (argument == "--language" && i + 1 < argc) {
      const std::optional<plt::PlotReader> reader = plt::PlotReaderNamed(argv[++i]);
      if (!reader) return std::nullopt;
      arguments.reader = *reader;
    } else if (arguments.plot.empty() && !argument.empty() && !argument.starts_with("--")) {
      arguments.plot = argument;
    } else {
      return std::nullopt;
    }
  }
  if (arguments.plot.empty()) return std::nullopt;
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> arguments = ParseArguments(argc, argv);
  if (!arguments) {
    std::cerr << kUsage;
    return 2;
  }
  plt::PreviewState state;
  state.PlotPath = arguments->plot;
  state.reader = arguments->reader;
  // As plt-render --threads: the threads asked for, whatever the file's size.
  const plt::RedrawThreads threads{arguments->threads, 1};
  plt::PictureOnly target;
  try {
    plt::ClearPicture(target.Picture());
    plt::RedrawPreview(state, target, plt::PanDirection::kNone, threads);
  } catch (const std::exception& error) {
    std::cerr << "plt-redraw-count: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
