#include "reader_choice.h"

#include <algorithm>

#include "mnemonic.h"

namespace plt {
namespace {

using hpgl::IsLetter;

// A text that could be one mistyped number: a digit among bytes that are
// neither separators of the plotter language nor blanks inside it, and no
// two letters in a row, which name a command (PUPA1600 -600).
bool LooksLikeNumberText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  const bool has_digit = std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  const bool foreign = std::any_of(text.begin(), text.end(), [](char c) { return c == ';' || c == ' '; });
  const bool mnemonic = std::adjacent_find(text.begin(), text.end(),
                                           [](char a, char b) { return IsLetter(a) && IsLetter(b); }) != text.end();
  return has_digit && !foreign && !mnemonic;
}

}  // namespace

bool LineReaderKeeps(const LineReaderVerdict& verdict) {
  return verdict.failed ? verdict.failed_on_typo_in_move : verdict.pen_down_move;
}

bool IsMoveWithTypo(std::string_view line) {
  if (line.size() < 3 || line[0] != 'P' || (line[1] != 'D' && line[1] != 'U')) return false;
  const std::string_view body = line.substr(2, line.size() - 3);  // without the terminator
  const std::size_t blank = body.find(' ');
  if (blank == std::string_view::npos || blank == 0) return false;
  return LooksLikeNumberText(body.substr(0, blank)) && LooksLikeNumberText(body.substr(blank + 1));
}

}  // namespace plt
