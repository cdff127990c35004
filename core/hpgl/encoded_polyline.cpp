#include "encoded_polyline.h"

#include <algorithm>
#include <cmath>

#include "file_limits.h"

namespace plt::hpgl {

bool EncodedPolyline::TakeFlag(unsigned char flag) {
  switch (flag & 0x7F) {
    case ':':
      expecting_ = Expecting::kPen;
      return true;
    case '<':
      pen_up_ = true;
      return true;
    case '>':
      expecting_ = Expecting::kFractionBits;
      return true;
    case '=':
      absolute_ = true;
      return true;
    case '7':
      seven_bit_ = true;
      return true;
  }
  return false;
}

bool EncodedPolyline::TakeByte(unsigned char byte, std::int64_t& value) {
  if (seven_bit_) byte &= 0x7F;
  const int low_digits = seven_bit_ ? 32 : 64;  // bytes 63.. carry the low digits
  int digit;
  bool last;
  if (byte >= 63 && byte < 63 + low_digits) {
    digit = byte - 63;
    last = false;
  } else if (!seven_bit_ && byte >= 191 && byte <= 254) {
    digit = byte - 191;
    last = true;
  } else if (seven_bit_ && byte >= 95 && byte <= 126) {
    digit = byte - 95;
    last = true;
  } else {
    TakeFlag(byte);
    return false;
  }
  if (shift_ < kMaxEncodedBits) digits_ |= static_cast<std::uint64_t>(digit) << shift_;
  shift_ += seven_bit_ ? 5 : 6;
  if (!last) return false;
  const auto magnitude = static_cast<std::int64_t>(digits_ >> 1);
  value = (digits_ & 1) != 0 ? -magnitude : magnitude;
  digits_ = 0;
  shift_ = 0;
  return true;
}

double EncodedPolyline::Scaled(std::int64_t value) const {
  const double scaled = std::ldexp(static_cast<double>(value), -fraction_bits_);
  return std::clamp(scaled, -kMaxParameter, kMaxParameter);
}

}  // namespace plt::hpgl
