#include "decimal_value.h"

#include <locale.h>
#include <clocale>
#include <cstdlib>
#include <string>

namespace plt {
namespace {

// Fewer than 20 digits read as an integer stay below 10^19 < 2^64: exact in
// the 64-bit mantissa of an extended value.
constexpr std::size_t kMaxShortDigits = 19;

locale_t CNumericLocale() {
  static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  return locale;
}

}  // namespace

long double DecimalValueByRule(const NumberParts& parts) {
  std::string text;
  text.reserve(parts.integer_digits.size() + parts.fraction_digits.size() + 16);
  if (parts.negative) text += '-';
  text += parts.integer_digits.empty() ? std::string_view("0") : parts.integer_digits;
  text += '.';
  text += parts.fraction_digits;
  text += 'e';
  text += std::to_string(parts.exponent);
  return strtold_l(text.c_str(), nullptr, CNumericLocale());
}

// The digits form an integer below 10^19, which is exact.
std::optional<long double> ShortDecimalValue(const NumberParts& parts) {
  if (parts.integer_digits.size() + parts.fraction_digits.size() > kMaxShortDigits) {
    return std::nullopt;
  }
  const int power = parts.exponent - static_cast<int>(parts.fraction_digits.size());
  if (power < -kMaxExactPower || power > kMaxExactPower) return std::nullopt;
  const long double magnitude = ScaledDigits(parts.digits_value, power);
  return parts.negative ? -magnitude : magnitude;
}

}  // namespace plt
