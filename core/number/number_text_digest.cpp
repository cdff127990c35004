#include "number_text_digest.h"

#include <algorithm>
#include <optional>

#include "float_text.h"
#include "number_scan.h"

namespace plt {
namespace {

// Where the number is 0.<digits> times 10^power: from a power above this on
// it is at least 10^4933, beyond the extended range; below kSmallestPower it
// is less than 10^-4952, under half the least extended subnormal, and rounds
// to zero. Powers in between are written with at most four exponent digits,
// which the syntax takes whole.
constexpr std::int64_t kLargestPower = 4933;
constexpr std::int64_t kSmallestPower = -4951;

// Stands for the middle of a long text that is not valid: no part of a
// number, so the text stays invalid, and neither a blank nor a 0x00.
constexpr char kLeftOut = '?';

}  // namespace

void NumberTextDigest::Add(std::string_view bytes) {
  if (ended_) return;
  if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
    bytes = bytes.substr(0, nul);
    ended_ = true;
  }
  KeepEnds(bytes);
  for (const char c : bytes) {
    if (phase_ == Phase::kInvalid) break;
    Scan(c);
  }
}

void NumberTextDigest::KeepEnds(std::string_view bytes) {
  length_ += bytes.size();
  if (head_.size() < kQuotedTextEnds) head_.append(bytes.substr(0, kQuotedTextEnds - head_.size()));
  if (bytes.size() >= kQuotedTextEnds) {
    tail_.assign(bytes.substr(bytes.size() - kQuotedTextEnds));
  } else {
    tail_.append(bytes);
    if (tail_.size() > kQuotedTextEnds) tail_.erase(0, tail_.size() - kQuotedTextEnds);
  }
}

// The syntax of ScanNumber, one byte at a time.
void NumberTextDigest::Scan(char c) {
  const auto start_mantissa = [this](char c) {
    if (IsDecimalDigit(c)) {
      phase_ = Phase::kInteger;
      TakeDigit(c, false);
    } else {
      phase_ = IsDecimalSeparator(c) ? Phase::kFraction : Phase::kInvalid;
    }
  };
  const auto end_number = [this](char c) { phase_ = c == ' ' ? Phase::kTrailingBlanks : Phase::kInvalid; };
  const auto end_mantissa = [&](char c) {
    if (c == 'E' || c == 'e') {
      phase_ = Phase::kExponentMarker;
    } else {
      end_number(c);
    }
  };
  switch (phase_) {
    case Phase::kLeadingBlanks:
      if (c == ' ') return;
      if (c == '-' || c == '+') {
        negative_ = c == '-';
        phase_ = Phase::kSign;
        return;
      }
      return start_mantissa(c);
    case Phase::kSign:
      return start_mantissa(c);
    case Phase::kInteger:
      if (IsDecimalDigit(c)) return TakeDigit(c, false);
      if (IsDecimalSeparator(c)) {
        phase_ = Phase::kFraction;
        return;
      }
      return end_mantissa(c);
    case Phase::kFraction:
      if (IsDecimalDigit(c)) return TakeDigit(c, true);
      return end_mantissa(c);
    case Phase::kExponentMarker:
      if (c == '-' || c == '+') {
        negative_exponent_ = c == '-';
        phase_ = Phase::kExponentSign;
        return;
      }
      [[fallthrough]];
    case Phase::kExponentSign:
    case Phase::kExponentDigits:
      if (IsDecimalDigit(c) && exponent_ < kExponentDigitLimit) {
        exponent_ = exponent_ * 10 + (c - '0');
        phase_ = Phase::kExponentDigits;
        return;
      }
      return end_number(c);
    case Phase::kTrailingBlanks:
      return end_number(c);
    case Phase::kInvalid:
      return;
  }
}

void NumberTextDigest::TakeDigit(char c, bool in_fraction) {
  if (digits_.empty() && c == '0') {
    if (in_fraction) --point_;  // a leading zero of the fraction
    return;
  }
  if (!in_fraction) ++point_;
  if (digits_.size() < kKeptDigits) {
    digits_ += c;
  } else if (c != '0') {
    more_digits_ = true;
  }
}

bool NumberTextDigest::IsValid() const {
  return phase_ != Phase::kLeadingBlanks && phase_ != Phase::kSign && phase_ != Phase::kInvalid;
}

std::optional<std::string> NumberTextDigest::ValueText() const {
  if (!IsValid()) return std::nullopt;
  std::string text = negative_ ? "-" : "";
  if (digits_.empty()) return text + "0";
  const std::int64_t power = point_ + (negative_exponent_ ? -exponent_ : exponent_);
  if (power > kLargestPower) return std::nullopt;
  if (power < kSmallestPower) return text + "0";
  text += "0.";
  text += digits_;
  if (more_digits_) text += '1';
  text += 'e';
  text += std::to_string(power);
  if (!ExtendedValue(text)) return std::nullopt;
  return text;
}

// The text itself where a message quotes it whole, else its two ends around
// one byte that keeps it invalid and long enough to be shortened.
void NumberTextDigest::AppendQuotedText(std::string& text) const {
  text += head_;
  if (length_ > 2 * kQuotedTextEnds) {
    text += kLeftOut;
    text += tail_;
  } else {
    text += tail_.substr(tail_.size() - (length_ - head_.size()));
  }
}

void NumberTextDigest::Finish(std::string& text) {
  if (const std::optional<std::string> value_text = ValueText()) {
    text += *value_text;
  } else {
    AppendQuotedText(text);
  }
  *this = NumberTextDigest();
}

}  // namespace plt
