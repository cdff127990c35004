/*
 * Splits a number text into its parts in one pass from left to right. ScanNumber moves a cursor
 * over the bytes, and each step either takes what it matches or leaves the cursor in place, so
 * optional parts need no backtracking. The digit views point into the caller's text, which must
 * outlive them.
 */
#include "number_scan.h"

namespace plt {
namespace {

class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : pos_(text.data()), end_(text.data() + text.size()) {}

  bool AtEnd() const { return pos_ == end_ || *pos_ == '\0'; }
  void SkipBlanks() {
    while (pos_ != end_ && *pos_ == ' ') ++pos_;
  }
  // Takes the next byte where `matches` holds for it.
  template <typename Matches>
  bool TakeIf(Matches matches) {
    if (AtEnd() || !matches(*pos_)) return false;
    ++pos_;
    return true;
  }
  bool Take(char c) {
    return TakeIf([c](char next) { return next == c; });
  }
  // Digits, also appended to `value` as decimal digits.
  std::string_view TakeDigits(std::uint64_t& value) {
    const char* start = pos_;
    // The value runs on from the integer digits into the fraction: 12.5 gives 12, then 125.
    for (; pos_ != end_ && IsDecimalDigit(*pos_); ++pos_) value = value * 10 + static_cast<unsigned>(*pos_ - '0');
    return std::string_view(start, static_cast<std::size_t>(pos_ - start));
  }
  // Exponent digits, each taken only while the value so far is below the limit.
  int TakeExponentDigits() {
    int value = 0;
    // The limit is tested before a digit is taken: 499 can still grow to 4999, the largest result,
    // while 5000 stops at 500 and leaves a 0 that ScanNumber rejects.
    for (; pos_ != end_ && IsDecimalDigit(*pos_) && value < kExponentDigitLimit; ++pos_) {
      value = value * 10 + (*pos_ - '0');
    }
    return value;
  }

 private:
  const char* pos_;
  const char* end_;
};

int ScanExponent(NumberScanner& scanner) {
  if (!scanner.Take('E') && !scanner.Take('e')) return 0;
  const bool negative = scanner.Take('-');
  if (!negative) scanner.Take('+');
  const int exponent = scanner.TakeExponentDigits();
  return negative ? -exponent : exponent;
}

}  // namespace

std::optional<NumberParts> ScanNumber(std::string_view text) {
  NumberScanner scanner(text);
  NumberParts parts;
  scanner.SkipBlanks();
  parts.negative = scanner.Take('-');
  if (!parts.negative) scanner.Take('+');
  parts.integer_digits = scanner.TakeDigits(parts.digits_value);
  const bool has_separator = scanner.TakeIf(IsDecimalSeparator);
  if (has_separator) parts.fraction_digits = scanner.TakeDigits(parts.digits_value);
  // A lone separator passes with both views empty, but "-" and "e5" stop here.
  if (parts.integer_digits.empty() && !has_separator) return std::nullopt;
  parts.exponent = ScanExponent(scanner);
  scanner.SkipBlanks();
  if (!scanner.AtEnd()) return std::nullopt;
  return parts;
}

}  // namespace plt
