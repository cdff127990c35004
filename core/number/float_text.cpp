#include "float_text.h"

#include <cmath>
#include <optional>
#include <string>

#include "decimal_value.h"
#include "extended.h"
#include "number_scan.h"
#include "plot_error.h"

namespace plt {
namespace {

// The text as an error message quotes it: up to its first 0x00, whole, or
// its two ends around "..." when it is too long to read in a message box.
std::string QuotedText(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  if (text.size() <= 2 * kQuotedTextEnds) return std::string(text);
  return std::string(text.substr(0, kQuotedTextEnds)) + "..." + std::string(text.substr(text.size() - kQuotedTextEnds));
}

}  // namespace

std::optional<long double> ExtendedValue(std::string_view text) {
  const std::optional<NumberParts> parts = ScanNumber(text);
  if (!parts) return std::nullopt;
  const std::optional<long double> short_value = ShortDecimalValue(*parts);
  const long double value = short_value ? *short_value : DecimalValueByRule(*parts);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

double TextToFloat(std::string_view text) {
  if (const std::optional<long double> value = ExtendedValue(text)) return StoreAsDouble(*value);
  throw PlotError("'" + QuotedText(text) + "' is not a valid floating point value");
}

}  // namespace plt
