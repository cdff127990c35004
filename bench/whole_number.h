// Whole numbers on the command lines of the bench tools.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace plt {

// The number that is the whole of `text`, or nothing.
template <typename Number>
std::optional<Number> ParseWholeNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace plt
