#include "extended.h"

#include <cmath>

#include "plot_error.h"

namespace plt {
namespace {

// The smallest magnitude that rounds to infinity as a double: the largest
// double plus half of its last unit (a tie rounds away, since the largest
// double's mantissa is odd).
constexpr long double kDoubleOverflow = 0x1p1024L - 0x1p970L;
constexpr long double kInt64Limit = 0x1p63L;

}  // namespace

double StoreAsDouble(long double value) {
  if (std::fabs(value) >= kDoubleOverflow) throw PlotError("Floating point overflow");
  return static_cast<double>(value);
}

std::int64_t RoundToInt64(long double value) {
  const long double rounded = std::nearbyint(value);  // default mode: half to even
  if (!(std::fabs(rounded) < kInt64Limit)) throw PlotError("Invalid floating point operation");
  return static_cast<std::int64_t>(rounded);
}

}  // namespace plt
