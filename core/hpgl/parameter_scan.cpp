/*
 * Turns the scanned mantissa and decimal exponent into a double: 2.5 arrives as 25 with exponent
 * -1 and is divided by 10 once.
 */
#include "parameter_scan.h"

#include <cmath>

#include "powers_of_ten.h"

namespace plt::hpgl {

double ParameterScan::Magnitude() const {
  const auto digits = static_cast<double>(mantissa_);
  if (exponent_ == 0) return digits;
  if (exponent_ > 0) return digits * ExactDoublePowerOfTen(exponent_);
  if (exponent_ >= -kMaxExactDoublePower) return digits / ExactDoublePowerOfTen(-exponent_);
  return static_cast<double>(static_cast<long double>(mantissa_) * std::pow(10.0L, exponent_));
}

}  // namespace plt::hpgl
