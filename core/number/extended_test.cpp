/*
 * Checks RoundToInt64 on both sides of its limit: ties and the largest results that fit, then
 * values it must refuse with the exact error text.
 */
#include "extended.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "plot_error.h"

namespace plt {
namespace {

TEST(RoundToInt64Test, RoundsHalvesToEvenWithinTheRange) {
  const struct {
    long double value;
    std::int64_t rounded;
  } cases[] = {
      {2.5L, 2},
      {3.5L, 4},
      {-2.5L, -2},
      {-3.5L, -4},
      {2.4999999999999999999L, 2},
      {0x1p63L - 1.5L, std::numeric_limits<std::int64_t>::max() - 1},  // 2^63 - 2, even
      {0x1p63L - 1, std::numeric_limits<std::int64_t>::max()},
      {-(0x1p63L - 1), -std::numeric_limits<std::int64_t>::max()},
  };
  // The cast serves only the failure message and may round: 2^63 - 1 shows as 2^63.
  for (const auto& c : cases) EXPECT_EQ(RoundToInt64(c.value), c.rounded) << static_cast<double>(c.value);
}

TEST(RoundToInt64Test, RefusesWhatRoundsTo2To63OrBeyond) {
  // The first value is a tie that would round up to 2^63. NaN is refused too, since it fails every
  // comparison, including the range check's less-than.
  for (const long double value :
       {0x1p63L - 0.5L, -(0x1p63L - 0.5L), 0x1p63L, -0x1p63L, 1e30L, std::numeric_limits<long double>::infinity(),
        std::numeric_limits<long double>::quiet_NaN()}) {
    try {
      RoundToInt64(value);
      ADD_FAILURE() << "no error for " << static_cast<double>(value);
    } catch (const PlotError& error) {
      EXPECT_EQ(std::string(error.what()), "Invalid floating point operation");
    }
  }
}

}  // namespace
}  // namespace plt
