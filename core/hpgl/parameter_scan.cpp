#include "parameter_scan.h"

#include <array>
#include <cmath>

namespace plt::hpgl {
namespace {

// 10^0 to 10^22, each exact in a double.
constexpr std::array<double, 23> kPowersOfTen = [] {
  std::array<double, 23> powers{};
  double power = 1;
  for (double& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

}  // namespace

double ParameterScan::Magnitude() const {
  const auto digits = static_cast<double>(mantissa_);
  if (exponent_ == 0) return digits;
  if (exponent_ > 0) return digits * kPowersOfTen[exponent_];
  if (exponent_ >= -22) return digits / kPowersOfTen[-exponent_];
  return static_cast<double>(static_cast<long double>(mantissa_) * std::pow(10.0L, exponent_));
}

}  // namespace plt::hpgl
