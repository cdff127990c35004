// Parses arbitrary lines: only "PD"/"PU" lines give a move or an error, a
// move has finite coordinates and the pen of its letters, and the quick ways
// give, to the bit, the move or the error of the full way, and so does the
// short line of the digest for long lines.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "digested.h"
#include "fuzz_checks.h"
#include "messages.h"
#include "move_line_digest.h"
#include "plot_error.h"
#include "plot_line.h"

namespace {

using plt::fuzz::Require;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The error message of the full way, or "" where it gives a move.
std::string FullWayError(std::string_view line, plt::TPlotCommand& command) {
  return plt::testing::PlotErrorOf([&] { command = plt::ParseMoveByRule(line); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const bool is_move = line.starts_with("PD") || line.starts_with("PU");
  plt::TPlotCommand full;
  const std::string full_error = is_move ? FullWayError(line, full) : "";
  try {
    const std::optional<plt::TPlotCommand> command = plt::ParsePlotLine(line);
    Require(command.has_value() == is_move, "exactly the PD and PU lines are moves");
    if (command) {
      Require(std::isfinite(command->X) && std::isfinite(command->Y), "coordinates are finite");
      Require(command->PenUp == (line[1] == 'U'), "the pen follows the letters");
      Require(full_error.empty(), "a move where the full way raises an error");
      Require(SameBits(command->X, full.X) && SameBits(command->Y, full.Y), "the move of the full way");
    }
  } catch (const plt::PlotError& error) {
    Require(is_move, "only moves raise errors");
    Require(plt::fuzz::IsPlotMessage(error.what()), "errors carry a conversion message");
    Require(error.what() == full_error, "the error of the full way");
  }
  if (!is_move) return 0;
  plt::TPlotCommand digested;
  const std::string digested_line = plt::testing::Digested<plt::MoveLineDigest>(line, 1 + size % 7);
  Require(FullWayError(digested_line, digested) == full_error, "the digest's line has the error of the whole line");
  Require(!full_error.empty() ||
              (digested.PenUp == full.PenUp && SameBits(digested.X, full.X) && SameBits(digested.Y, full.Y)),
          "the digest's line has the move of the whole line");
  return 0;
}
