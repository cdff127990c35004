#include "extended.h"

#include <cmath>

#include "plot_error.h"

namespace plt {
namespace {

// The smallest magnitude that rounds to infinity as a double: the largest
// double plus half of its last unit (a tie rounds away, since the largest
// double's mantissa is odd).
constexpr long double kDoubleOverflow = 0x1p1024L - 0x1p970L;
// Below 2^63 the extended values lie 0.5 apart, and 2^63 - 0.5 rounds to the
// even 2^63: everything smaller in magnitude rounds into the 64-bit range.
constexpr long double kRoundableLimit = 0x1p63L - 0.5L;

}  // namespace

double StoreAsDouble(long double value) {
  if (std::fabs(value) >= kDoubleOverflow) throw PlotError("Floating point overflow");
  return static_cast<double>(value);
}

std::int64_t RoundToInt64(long double value) {
  if (!(std::fabs(value) < kRoundableLimit)) throw PlotError("Invalid floating point operation");
  return std::llrint(value);  // default mode: half to even
}

}  // namespace plt
