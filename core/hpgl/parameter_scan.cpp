#include "parameter_scan.h"

#include <cmath>

namespace plt::hpgl {

double ParameterScan::Magnitude() const {
  const auto digits = static_cast<double>(mantissa_);
  if (exponent_ == 0) return digits;
  if (exponent_ > 0) return digits * kPowersOfTen[exponent_];
  if (exponent_ >= -22) return digits / kPowersOfTen[-exponent_];
  return static_cast<double>(static_cast<long double>(mantissa_) * std::pow(10.0L, exponent_));
}

}  // namespace plt::hpgl
