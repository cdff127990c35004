// Extended-precision (64-bit mantissa) helpers for the number conversion and
// the view mapping: values are formed as long double and stored as doubles.
#pragma once

#include <cstdint>

namespace plt {

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64, "long double must be the x87 extended format");

// Stores an extended value as a double, rounding to nearest. Raises
// "Floating point overflow" when the rounded value is beyond the double range.
// Values too small for a double become subnormals or zero.
double StoreAsDouble(long double value);

// Rounds to the nearest integer, an exact half to the even neighbour. Raises
// "Invalid floating point operation" when the result's magnitude reaches 2^63.
std::int64_t RoundToInt64(long double value);

}  // namespace plt
