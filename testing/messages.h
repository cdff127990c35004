// The texts of the system's messages, for tests that expect them.
#pragma once

#include <string>

#include "plot_error.h"

namespace plt::testing {

// The message of the PlotError that `action` raises; empty when it raises
// none.
template <typename Action>
std::string PlotErrorOf(Action&& action) {
  try {
    action();
    return "";
  } catch (const PlotError& error) {
    return error.what();
  }
}

// The conversion error for `quoted`, without the full stop the display adds.
inline std::string InvalidMessage(const std::string& quoted) {
  return "'" + quoted + "' is not a valid floating point value";
}

}  // namespace plt::testing
