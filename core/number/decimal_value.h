// The extended-precision value of a scanned number text.
#pragma once

#include <cstdint>
#include <optional>

#include "number_scan.h"
#include "powers_of_ten.h"

namespace plt {

// digits * 10^power rounded correctly to extended precision, for |power| up
// to kMaxExactPower: both operands are exact, so the one multiplication or
// division rounds once, as a full conversion of the decimal text does.
inline long double ScaledDigits(std::uint64_t digits, int power) {
  const auto exact_digits = static_cast<long double>(digits);
  return power < 0 ? exact_digits / kExactPowersOfTen[-power] : exact_digits * kExactPowersOfTen[power];
}

// The value rounded correctly to extended precision, by the C library's
// full conversion, for any number of digits and any exponent.
long double DecimalValueByRule(const NumberParts& parts);

// The same value, found quickly, for numbers of at most 19 digits whose
// power of ten lies within 10^-27..10^27; nothing for other numbers.
std::optional<long double> ShortDecimalValue(const NumberParts& parts);

}  // namespace plt
