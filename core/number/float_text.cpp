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

constexpr std::size_t kQuotedEnds = 100;  // characters kept from each end of a long text

// The text as an error message quotes it: up to its first 0x00, whole, or
// its two ends around "..." when it is too long to read in a message box.
std::string QuotedText(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  if (text.size() <= 2 * kQuotedEnds) return std::string(text);
  return std::string(text.substr(0, kQuotedEnds)) + "..." + std::string(text.substr(text.size() - kQuotedEnds));
}

}  // namespace

double TextToFloat(std::string_view text) {
  const std::optional<NumberParts> parts = ScanNumber(text);
  if (parts) {
    const std::optional<long double> short_value = ShortDecimalValue(*parts);
    const long double value = short_value ? *short_value : DecimalValueByRule(*parts);
    if (!std::isinf(value)) return StoreAsDouble(value);
  }
  throw PlotError("'" + QuotedText(text) + "' is not a valid floating point value");
}

}  // namespace plt
