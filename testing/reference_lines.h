// A plain, slow model of how a plot file splits into lines, one byte at a
// time, to check the text layer against.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plt::testing {

// The lines of `content`: LF or CR LF ends a line, a lone CR is dropped, a
// 0x1A at the start of a line ends the input, one inside a line ends its text
// and the rest of that physical line is skipped unless a second 0x1A on it
// ends the input.
inline std::vector<std::string> ReferenceLines(std::string_view content) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  while (i < content.size() && content[i] != '\x1A') {
    std::string line;
    bool skipping = false;
    while (i < content.size()) {
      const char c = content[i];
      if (c == '\n') {
        ++i;
        break;
      }
      if (skipping) {
        if (c == '\x1A') break;  // the second one stays to end the input
        ++i;
      } else if (c == '\x1A') {
        skipping = true;
        ++i;
      } else if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') {
        i += 2;
        break;
      } else {
        if (c != '\r') line += c;
        ++i;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace plt::testing
