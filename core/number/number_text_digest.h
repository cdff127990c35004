// A coordinate text too long to hold, read as it streams by.
//
// The digest keeps what decides the text's conversion: the state of the
// number syntax, the sign, the leading significant digits, the place of the
// decimal point and the exponent, and for the message the text's two ends
// and its length. Memory does not grow with the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plt {

// Any decimal number rounds to extended precision as its first kKeptDigits
// significant digits do, followed by a 1 where a later digit is not zero:
// the points where the rounding changes (halfway between two extended
// values, down to the least subnormal) have at most 11516 significant
// digits, so no such point lies strictly between the digits kept and the
// number.
inline constexpr std::size_t kKeptDigits = 11600;

class NumberTextDigest {
 public:
  // The next bytes of the text.
  void Add(std::string_view bytes);
  // Appends to `text` a text of at most about kKeptDigits bytes that
  // TextToFloat converts as it would the whole text: to the same value, or
  // to the same error, quoting the same characters. Then starts afresh.
  void Finish(std::string& text);

 private:
  // Where the syntax stands after the bytes so far.
  enum class Phase {
    kLeadingBlanks,
    kSign,
    kInteger,
    kFraction,
    kExponentMarker,
    kExponentSign,
    kExponentDigits,
    kTrailingBlanks,
    kInvalid,
  };

  void KeepEnds(std::string_view bytes);
  void Scan(char c);
  void TakeDigit(char c, bool in_fraction);
  bool IsValid() const;
  // A short text of the same value; nothing where the text is not valid.
  std::optional<std::string> ValueText() const;
  void AppendQuotedText(std::string& text) const;

  // The text ends at its first 0x00.
  bool ended_ = false;
  std::uint64_t length_ = 0;
  std::string head_;  // the first kQuotedTextEnds bytes
  std::string tail_;  // the last kQuotedTextEnds bytes, or fewer

  Phase phase_ = Phase::kLeadingBlanks;
  bool negative_ = false;
  bool negative_exponent_ = false;
  int exponent_ = 0;
  // The significant digits, from the first that is not zero, up to
  // kKeptDigits; whether a later one is not zero; and the power of ten of
  // the digit just before the first of them: the number is 0.<digits_>
  // times 10^(point_ + exponent).
  std::string digits_;
  bool more_digits_ = false;
  std::int64_t point_ = 0;
};

}  // namespace plt
