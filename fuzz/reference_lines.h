// A plain, slow model of how a plot file splits into lines, to check the
// text layer against.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plt::fuzz {

// The lines of `content`: LF or CR LF ends a line, a lone CR is dropped, a
// 0x1A at the start of a line ends the input, one inside a line ends its text
// and the rest of that physical line is skipped unless a second 0x1A on it
// ends the input.
std::vector<std::string> ReferenceLines(std::string_view content);

}  // namespace plt::fuzz
