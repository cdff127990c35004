// plt-generate: writes a generated plot file.
#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "generated_plot_file.h"
#include "whole_number.h"

namespace {

constexpr char kUsage[] = "usage: plt-generate MOVES OUTPUT [--crlf] [--hpgl] [--seed N]\n";

struct Arguments {
  std::int64_t moves = 0;
  std::string output;
  plt::GeneratorOptions options;
};

// The arguments, or nothing when they do not match the usage.
std::optional<Arguments> ParseArguments(int argc, char** argv) {
  // Options that are not given keep their defaults: seed 1, LF line ends and one move a line.
  Arguments arguments;
  // Kept apart from arguments.moves so that a MOVES of 0 still counts as given. For "0 out.plt"
  // the first bare argument fills this, and the second then goes to the output.
  std::optional<std::int64_t> moves;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--crlf") {
      arguments.options.line_end = plt::LineEnd::kCrLf;
    } else if (argument == "--hpgl") {
      arguments.options.style = plt::MoveStyle::kPolylines;
    } else if (argument == "--seed" && i + 1 < argc) {
      // Steps over the seed's value too, or the next round would take it for MOVES or OUTPUT.
      const auto seed = plt::ParseWholeNumber<std::uint64_t>(argv[++i]);
      if (!seed) return std::nullopt;
      arguments.options.seed = *seed;
    } else if (!moves) {
      moves = plt::ParseWholeNumber<std::int64_t>(argument);
      // Zero is allowed and gives a file of the header lines alone.
      if (!moves || *moves < 0) return std::nullopt;
    } else if (arguments.output.empty() && !argument.empty()) {
      arguments.output = argument;
    } else {
      // A third bare argument ends here, once both MOVES and OUTPUT are taken.
      return std::nullopt;
    }
  }
  if (!moves || arguments.output.empty()) return std::nullopt;
  arguments.moves = *moves;
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> arguments = ParseArguments(argc, argv);
  if (!arguments) {
    std::cerr << kUsage;
    // Status 2 tells wrong usage from a plot that could not be written, which gives 1.
    return 2;
  }
  try {
    plt::WritePlotFile(arguments->output, arguments->moves, arguments->options);
  } catch (const std::exception& error) {
    std::cerr << "plt-generate: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
