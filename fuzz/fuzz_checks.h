// What every fuzz target checks: a failed check aborts, which libFuzzer
// reports with the input that caused it.
#pragma once

#include <string>
#include <string_view>

namespace plt::fuzz {

// Aborts with `what` when `condition` is false.
void Require(bool condition, const char* what);

// The message a conversion failure of `text` must carry.
std::string InvalidValueMessage(std::string_view text);

// True for the messages a redraw may raise for a readable file.
bool IsPlotMessage(const std::string& message);

}  // namespace plt::fuzz
