// Redraws arbitrary files: the outcome is a picture or one of the plot
// messages, the same each time, the same on several threads, with the file
// cut into parts as small as its pen-up lines allow, the same by the generic
// passes over the line reader's moves, and it agrees with a plain model
// that splits the file by the line rules and maps each move.
// Built with small read blocks, the fuzz build makes lines cross blocks and
// the long ones go through the parser's digest.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_checks.h"
#include "line_source.h"
#include "messages.h"
#include "move_passes.h"
#include "move_texts.h"
#include "picture_only.h"
#include "plot_error.h"
#include "plot_line.h"
#include "preview.h"
#include "redraw_threads.h"
#include "reference_lines.h"
#include "text_file.h"
#include "view_mapping.h"

namespace {

using plt::fuzz::Require;

struct Outcome {
  std::string error;
  plt::TEdgeFlags flags;
  std::size_t picture_hash = 0;

  bool operator==(const Outcome&) const = default;
};

std::size_t PictureHash(const plt::Canvas& picture) {
  const auto* bits = reinterpret_cast<const char*>(picture.Bits());
  return std::hash<std::string_view>()(
      std::string_view(bits, static_cast<std::size_t>(picture.Stride() * picture.Height())));
}

// The redraw on `threads`; the sides reached are known once the whole file
// has been drawn.
Outcome Redraw(plt::PreviewState state, const plt::RedrawThreads& threads = plt::RedrawThreads{}) {
  static plt::PictureOnly target;  // one picture for all runs: it is cleared first
  Outcome outcome;
  outcome.error = plt::testing::PlotErrorOf([&] {
    plt::ClearPicture(target.Picture());
    plt::RedrawPreview(state, target, plt::PanDirection::kNone, threads);
  });
  if (outcome.error.empty()) outcome.flags = state.measured->edges;
  outcome.picture_hash = PictureHash(target.Picture());
  return outcome;
}

// The two passes as generic passes over the line reader's moves, each line
// parsed by the rule; the sides reached as the redraw gives them.
Outcome GenericRedraw(const plt::PreviewState& state) {
  plt::Canvas picture;
  Outcome outcome;
  outcome.error = plt::testing::PlotErrorOf([&] {
    plt::TextFile first_file(state.PlotPath, plt::IsMoveHead);
    plt::LineSource first(first_file);
    const plt::TPlotExtent extent = plt::MeasureMoves(first);
    plt::TextFile second_file(state.PlotPath, plt::IsMoveHead);
    plt::LineSource second(second_file);
    plt::DrawMoves(second, plt::PointMapper(extent, state.OffsetX, state.OffsetY), picture, outcome.flags);
  });
  if (!outcome.error.empty()) outcome.flags = plt::TEdgeFlags{};
  outcome.picture_hash = PictureHash(picture);
  return outcome;
}

// The flags and the first error of the file, by the plain model.
Outcome Model(std::string_view content, const plt::PreviewState& state) {
  Outcome outcome;
  std::vector<plt::TPlotCommand> commands;
  try {
    for (const std::string& line : plt::testing::ReferenceLines(content)) {
      if (const auto command = plt::ParsePlotLine(line)) commands.push_back(*command);
    }
    plt::TPlotExtent extent;
    for (const plt::TPlotCommand& command : commands) plt::ScanExtent(extent, command);
    for (const plt::TPlotCommand& command : commands) {
      plt::TestEdges(plt::MapPoint(command, extent, state.OffsetX, state.OffsetY), outcome.flags);
    }
  } catch (const plt::PlotError& error) {
    outcome.error = error.what();
  }
  return outcome;
}

// The file each input is written to. It is removed from its folder at once
// and reached through its descriptor, so that nothing is left behind
// however the run ends.
const std::string& ScratchFile() {
  static const std::string path = [] {
    std::string pattern = "/tmp/plt-redraw-fuzz-XXXXXX";
    const int descriptor = mkstemp(pattern.data());
    Require(descriptor >= 0, "a scratch file can be made");
    unlink(pattern.c_str());
    return "/proc/self/fd/" + std::to_string(descriptor);
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  plt::PreviewState state;
  state.PlotPath = ScratchFile();
  state.reader = plt::PlotReader::kLines;  // the line reader, held to its model
  state.OffsetX = static_cast<std::int8_t>(data[0]) * 8;
  state.OffsetY = static_cast<std::int8_t>(data[1]) * 8;
  const std::string_view content(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::FILE* file = std::fopen(state.PlotPath.c_str(), "wb");
  std::fwrite(content.data(), 1, content.size(), file);
  std::fclose(file);

  const Outcome outcome = Redraw(state);
  Require(outcome == Redraw(state), "the same file redraws the same way");
  const plt::RedrawThreads threads{2 + static_cast<unsigned>(data[0] ^ data[1]) % 3, 1};
  Require(outcome == Redraw(state, threads), "several threads redraw as one does");
  Require(outcome == GenericRedraw(state), "the quick passes draw as the generic ones");
  Require(outcome.error.empty() || plt::fuzz::IsPlotMessage(outcome.error), "errors carry a plot message");

  const Outcome model = Model(content, state);
  Require(outcome.error == model.error, "the redraw fails where the model fails");
  if (outcome.error.empty()) Require(outcome.flags == model.flags, "the flags match the model");
  return 0;
}
