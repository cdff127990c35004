// The time limit for a read of a drive that may never answer, and the
// message that tells the user a read ran past it.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "plot_error.h"

namespace plt {

inline constexpr std::chrono::seconds kAnswerLimit{3};

// "No answer from SOURCE within 3 seconds", with `limit` in whole seconds,
// or in milliseconds when it is not a whole number of seconds (as tests use).
std::string NoAnswerMessage(std::string_view source, std::chrono::milliseconds limit = kAnswerLimit);

// A read that got no answer within the time limit: what it read is to be
// taken as not there, neither as empty nor as an error of the file.
class NoAnswerError : public PlotError {
 public:
  explicit NoAnswerError(std::string_view source, std::chrono::milliseconds limit = kAnswerLimit)
      : PlotError(NoAnswerMessage(source, limit)) {}
};

}  // namespace plt
