// A parameter of the plotter language read one byte at a time, so that a
// number may be split between two pieces of the input: an optional sign,
// digits and an optional decimal point with more digits. No exponent: a
// letter starts the next command.
#pragma once

#include <algorithm>
#include <cstdint>

#include "file_limits.h"

namespace plt::hpgl {

class ParameterScan {
 public:
  bool active() const { return active_; }

  // Starts a number at a sign, a digit or a point.
  void Start(char first) {
    *this = ParameterScan{};
    active_ = true;
    if (first == '-') {
      negative_ = true;
    } else if (first != '+') {
      Add(first);
    }
  }

  // Takes a digit or the point; false for any other byte, which ends the
  // number (a second point, or a sign, starts the next one).
  bool Add(char byte) {
    const unsigned digit = static_cast<unsigned char>(byte) - '0';
    if (digit < 10) {
      seen_digit_ = true;
      if (kept_digits_ < kMaxKeptDigits) {
        mantissa_ = mantissa_ * 10 + digit;
        kept_digits_ += mantissa_ != 0;
        if (after_point_ && exponent_ > kMinExponent) --exponent_;
      } else if (!after_point_ && exponent_ < kMaxExponent) {
        ++exponent_;
      }
      return true;
    }
    if (byte == '.' && !after_point_) {
      after_point_ = true;
      return true;
    }
    return false;
  }

  // Ends the number, clamped to +-kMaxParameter; false when it held no
  // digit (a lone sign), which is no parameter.
  bool Finish(double& value) {
    active_ = false;
    if (!seen_digit_) return false;
    value = std::clamp(Magnitude(), -kMaxParameter, kMaxParameter);
    if (negative_) value = -value;
    return true;
  }

 private:
  static constexpr int kMaxKeptDigits = 19;  // a 64-bit mantissa holds them
  static constexpr int kMaxExponent = 12;    // 10^12 is beyond every clamp already
  static constexpr int kMinExponent = -40;   // 10^-40 and below read as nothing

  double Magnitude() const;

  std::uint64_t mantissa_ = 0;
  int kept_digits_ = 0;
  int exponent_ = 0;
  bool active_ = false;
  bool negative_ = false;
  bool after_point_ = false;
  bool seen_digit_ = false;
};

}  // namespace plt::hpgl
