// Parses arbitrary lines: only "PD"/"PU" lines give a move or an error, a
// move has finite coordinates and the pen of its letters.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "plot_error.h"
#include "plot_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using plt::fuzz::Require;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const bool is_move = line.starts_with("PD") || line.starts_with("PU");
  try {
    const std::optional<plt::TPlotCommand> command = plt::ParsePlotLine(line, '.');
    Require(command.has_value() == is_move, "exactly the PD and PU lines are moves");
    if (command) {
      Require(std::isfinite(command->X) && std::isfinite(command->Y), "coordinates are finite");
      Require(command->PenUp == (line[1] == 'U'), "the pen follows the letters");
    }
  } catch (const plt::PlotError& error) {
    Require(is_move, "only moves raise errors");
    Require(plt::fuzz::IsPlotMessage(error.what()), "errors carry a conversion message");
  }
  return 0;
}
