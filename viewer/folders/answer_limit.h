// The time limit for a read of a drive that may never answer, and the
// message that tells the user a read ran past it.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace plt {

inline constexpr std::chrono::seconds kAnswerLimit{3};

// "No answer from SOURCE within 3 seconds", with `limit` in whole seconds,
// or in milliseconds when it is not a whole number of seconds (as tests use).
std::string NoAnswerMessage(std::string_view source, std::chrono::milliseconds limit = kAnswerLimit);

}  // namespace plt
