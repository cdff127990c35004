#include "reader_choice.h"

#include <gtest/gtest.h>

namespace plt {
namespace {

TEST(LineReaderKeepsTest, KeepsTheLineReaderForWhatItDrawsAndForItsTypos) {
  const struct {
    LineReaderVerdict verdict;
    bool kept;
  } cases[] = {
      {{false, false, true}, true},                                   // drawn by the line reader: unchanged
      {{false, false, false}, false},                                 // nothing drawn
      {{true, true, false}, true},                                    // a typo in a move line: its error stays
      {{true, true, true}, true},     {{true, false, false}, false},  // an error on a line of the plotter language
      {{true, false, true}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LineReaderKeeps(c.verdict), c.kept)
        << c.verdict.failed << c.verdict.failed_on_typo_in_move << c.verdict.pen_down_move;
  }
}

TEST(LineReaderKeepsTest, TellsTyposInMoveLinesFromThePlotterLanguage) {
  const struct {
    const char* line;
    bool typo;
  } cases[] = {
      {"PD12a 5;", true},
      {"PD1.2.5 3400;", true},
      {"PU1200 34x0;", true},
      {"PD1200 3400 ;", true},    // blanks around the Y text belong to the line format
      {"PD1,2,5 3400;", true},    // a decimal comma typed twice
      {"PD1200,3400;", false},    // commas between parameters
      {"PU;", false},             // a move without coordinates
      {"PD1 2;PU3 4;", false},    // several commands on a line
      {"PD10 20 30 40;", false},  // several pairs
      {"PD12e 5;", true},         // one letter: a mistyped exponent
      {"PUPA1600 -600", false},   // a command pair, blanks as separators, no terminator
      {"PDPA0 -1200", false},
      {"PD10 20PU;", false},  // a command after the move
      {"PA10 20;", false},
      {"PDa b;", false},
      {"IN;", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsMoveWithTypo(c.line), c.typo) << c.line;
}

}  // namespace
}  // namespace plt
