// Conversion of a coordinate text to a double.
//
// Accepted: the texts that ScanNumber (number_scan.h) accepts. A 0x00 byte
// ends the text, for the value and for the message. The value is built in
// extended precision, then stored as a double.
//
// Raises PlotError "'TEXT' is not a valid floating point value" for a text
// that breaks these rules or whose value is beyond the extended range (a text
// longer than 200 characters is quoted as its first and last 100 joined by
// "..."), and "Floating point overflow" for a value beyond the double range.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace plt {

// The characters a message keeps from each end of a long text.
inline constexpr std::size_t kQuotedTextEnds = 100;

double TextToFloat(std::string_view text);

// The text's value in extended precision; nothing where TextToFloat reports
// the text as not valid.
std::optional<long double> ExtendedValue(std::string_view text);

}  // namespace plt
