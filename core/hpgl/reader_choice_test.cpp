#include "reader_choice.h"

#include <gtest/gtest.h>

namespace plt {
namespace {

TEST(ChooseReaderTest, KeepsTheLineReaderForWhatItDrawsAndForItsTypos) {
  const struct {
    LineReaderVerdict verdict;
    ReaderKind reader;
  } cases[] = {
      {{false, false, 1}, ReaderKind::kLines},  // drawn by the line reader: unchanged
      {{false, false, 0}, ReaderKind::kHpgl},   // nothing drawn
      {{true, true, 0}, ReaderKind::kLines},    // a typo in a move line: its error stays
      {{true, true, 5}, ReaderKind::kLines},
      {{true, false, 0}, ReaderKind::kHpgl},  // an error on a line of the plotter language
      {{true, false, 5}, ReaderKind::kHpgl},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseReader(c.verdict), c.reader)
        << c.verdict.failed << c.verdict.failed_on_typo_in_move << c.verdict.pen_down_moves;
  }
}

TEST(ChooseReaderTest, TellsTyposInMoveLinesFromThePlotterLanguage) {
  const struct {
    const char* line;
    char separator;
    bool typo;
  } cases[] = {
      {"PD12a 5;", '.', true},         {"PD1.2.5 3400;", '.', true}, {"PU1200 34x0;", '.', true},
      {"PD1200 3400 ;", '.', true},                          // blanks around the Y text belong to the line format
      {"PD1200,5 3400,5;", ',', true},                       // the decimal comma of the locale
      {"PD1200,3400;", '.', false},                          // commas between parameters
      {"PD10,20 30,40;", '.', false},  {"PU;", '.', false},  // a move without coordinates
      {"PD1 2;PU3 4;", '.', false},                          // several commands on a line
      {"PD10 20 30 40;", '.', false},                        // several pairs
      {"PA10 20;", '.', false},        {"PDa b;", '.', false},       {"IN;", '.', false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsMoveWithTypo(c.line, c.separator), c.typo) << c.line;
}

}  // namespace
}  // namespace plt
