// Conversion of a coordinate text to a double.
//
// Accepted: leading blanks (0x20 only), an optional sign, digits with an
// optional `decimal_separator` and fraction (at least one digit or the
// separator), an optional exponent ("E"/"e", optional sign, digits; a further
// digit is taken only while the exponent is below 500), trailing blanks. A
// 0x00 byte ends the text, for the value and for the message. The value is built in extended precision, then
// stored as a double.
//
// Raises PlotError "'TEXT' is not a valid floating point value" for a text
// that breaks these rules or whose value is beyond the extended range (a text
// longer than 200 characters is quoted as its first and last 100 joined by
// "..."), and "Floating point overflow" for a value beyond the double range.
#pragma once

#include <string_view>

namespace plt {

double TextToFloat(std::string_view text, char decimal_separator);

}  // namespace plt
