// The one table of powers of ten, for the conversions of decimal texts of
// both readers.
#pragma once

#include <array>

namespace plt {

// 10^27 = 2^27 * 5^27 with 5^27 < 2^64: the largest power of ten that an
// extended value holds exactly.
inline constexpr int kMaxExactPower = 27;

inline constexpr std::array<long double, kMaxExactPower + 1> kExactPowersOfTen = [] {
  std::array<long double, kMaxExactPower + 1> powers{};
  long double power = 1;
  for (long double& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// The largest power of ten that a double holds exactly: 5^22 < 2^53.
inline constexpr int kMaxExactDoublePower = 22;

// 10^power as a double, exact, for power 0 to kMaxExactDoublePower.
[[gnu::always_inline]] inline double ExactDoublePowerOfTen(int power) {
  return static_cast<double>(kExactPowersOfTen[power]);
}

}  // namespace plt
