// The texts of the system's messages, for tests that expect them.
#pragma once

#include <string>

namespace plt::testing {

// The conversion error for `quoted`, without the full stop the display adds.
inline std::string InvalidMessage(const std::string& quoted) {
  return "'" + quoted + "' is not a valid floating point value";
}

}  // namespace plt::testing
