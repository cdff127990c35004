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

#include "canvas.h"
#include "plot_passes.h"
#include "plot_reader.h"
#include "preview.h"
#include "redraw_threads.h"
#include "render_request.h"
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
  plt::RenderRequest request;
  request.path = arguments->plot;
  request.reader = arguments->reader;
  // As plt-render --threads: the threads asked for, whatever the file's size.
  request.threads = plt::RedrawThreads{arguments->threads, 1};
  plt::Canvas picture;
  try {
    plt::ClearPicture(picture);
    plt::RenderPicture(request, picture);
  } catch (const std::exception& error) {
    std::cerr << "plt-redraw-count: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
