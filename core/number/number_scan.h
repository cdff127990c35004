// The syntax of a coordinate text: what a number may look like, and its parts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plt {

// An exponent digit is taken only while the exponent so far is below this.
inline constexpr int kExponentDigitLimit = 500;

// The parts of a number text that passed the syntax rules.
struct NumberParts {
  bool negative = false;
  std::string_view integer_digits;
  std::string_view fraction_digits;
  int exponent = 0;
  // The integer and fraction digits read together as one integer, modulo 2^64.
  std::uint64_t digits_value = 0;
};

// Leading blanks (0x20 only), an optional sign, digits with an optional
// decimal separator, a full stop or a comma, and fraction (at least one digit
// or the separator), an
// optional exponent ("E"/"e", optional sign, digits; a further digit is taken
// only while the exponent is below 500), trailing blanks. A 0x00 byte ends
// the text. Nothing when the text breaks these rules.
std::optional<NumberParts> ScanNumber(std::string_view text);

// Either byte that separates the fraction: a full stop or a comma.
constexpr bool IsDecimalSeparator(char c) { return c == '.' || c == ','; }

constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace plt
