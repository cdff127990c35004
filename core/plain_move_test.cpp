/*
 * Holds the quick parse of a move line against the full parse of the same line. Both tests go
 * through QuickMatchesFull, which records a difference as a test failure and returns only whether
 * the quick way took the line. The table fixes which lines must be taken; the random test accepts
 * either answer for a line but asks for a minimum number taken.
 */
#include "plain_move.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "plot_error.h"
#include "random_text_source.h"
#include "plot_line.h"

namespace plt {
namespace {

using namespace std::literals;

// Equality is exact, with no tolerance. The sign bit is compared apart because -0.0 == 0.0 holds,
// so a lost sign in "PD-0 -0.0;" would pass the first check.
void ExpectSameCoordinate(double quick, double full, const std::string& line) {
  EXPECT_EQ(quick, full) << ::testing::PrintToString(line);
  EXPECT_EQ(std::signbit(quick), std::signbit(full)) << ::testing::PrintToString(line);
}

// Whether the quick way took the line; where it did, the full way must give
// the same command and no error.
bool QuickMatchesFull(const std::string& line, char separator) {
  const std::optional<TPlotCommand> quick = ParsePlainMove(line, separator);
  // A refused line is no failure here, and the full way is not run on it; the caller decides
  // whether the refusal was right.
  if (!quick) return false;
  try {
    const TPlotCommand full = ParseMoveTexts(line, separator);
    EXPECT_EQ(quick->PenUp, full.PenUp) << ::testing::PrintToString(line);
    ExpectSameCoordinate(quick->X, full.X, line);
    ExpectSameCoordinate(quick->Y, full.Y, line);
  } catch (const PlotError& error) {
    ADD_FAILURE() << ::testing::PrintToString(line) << ": " << error.what();
  }
  return true;
}

TEST(ParsePlainMoveTest, TakesOnlyThePlainestLinesAndAgreesWithTheFullWay) {
  // The lines with \0 carry the s suffix, since a plain literal would end at that byte and test a
  // shorter line.
  const struct {
    std::string line;
    bool is_plain;
    char separator = '.';
  } cases[] = {
      {"PD1200 3400;", true},
      {"PU0 0;", true},
      {"PD-480 12.5;", true},
      {"PD-480 12,5;", true, ','},
      {"PD-480 12.5;", false, ','},  // 12.5 is no number under a comma
      {"PD-0 -0.0;", true},
      {"PD1200 3400", true},  // no terminator: the last digit stays
      {"PD1200 3400 ", true},
      {"PD1200 3400:", true},
      {"PD1200 3400\0"s, true},
      {"PD1 2.", false},  // the separator as the terminator: the full way
      {"PD1 2.5.", true},
      {"PD1 2,", false, ','},
      {"PD9999999 0.9999999;", true},
      {"PD4675.9 5922;", true},
      {"PD0.1 0.3;", true},
      {"PD1234567.1234567 7654321.7654321;", true},
      {"PD12345678 0;", false},  // eight digits
      {"PD0.12345678 0;", false},
      {"PD1 2;;", false},
      {"PD1  2;", false},
      {"PD1 2 3;", false},
      {"PD+1 2;", false},
      {" PD1 2;", false},
      {"PD 1 2;", false},
      {"PD1\t2;", false},
      {"PD1,2;", false},
      {"PD1e3 2;", false},
      {"PD.5 2;", false},
      {"PD5. 2;", false},
      {"PD5\0 2;"s, false},
      {"PD1 2\r", true},
      {"PD--1 2;", false},
      {"PD- 2;", false},
      {"PD1 -;", false},
      {"PD", false},
      {"PD1", false},
      {"PD1 ", false},
      {"PU1 2", true},
  };
  for (const auto& c : cases) EXPECT_EQ(QuickMatchesFull(c.line, c.separator), c.is_plain) << c.line;
}

// Random move lines, many of them plain, the rest near misses.
class MoveLineGenerator : private testing::RandomTextSource {
 public:
  using RandomTextSource::RandomTextSource;

  std::string Next(char separator) {
    static constexpr std::string_view kHeads[] = {"PD", "PU"};
    // Repeats weight the draw: four of the seven entries are the single blank that a plain line
    // needs.
    static constexpr std::string_view kBlanks[] = {" ", " ", " ", " ", "  ", "", "\t"};
    static constexpr std::string_view kEnds[] = {";", ";", ";", "", " ", ";;", "\r", "\0"sv, ".", ",", "5", "e"};
    std::string line(kHeads[Below(2)]);
    line += Number(separator);
    line += kBlanks[Below(7)];
    line += Number(separator);
    line += kEnds[Below(12)];
    return line;
  }

 private:
  static constexpr std::string_view kSigns[] = {"", "", "", "-", "+", "--"};

  // Digits come in runs of nought to nine, so a run may be empty or pass the limit of seven. The
  // second run is drawn apart from the separator: without one it lengthens the whole part, as 12
  // and 345 give 12345.
  std::string Number(char separator) {
    std::string number(kSigns[Below(6)]);
    number += Digits(Below(10));
    if (Below(3) == 0) number += Below(8) == 0 ? ',' : separator;
    if (Below(2) == 0) number += Digits(Below(10));
    if (Below(20) == 0) number += "e1";
    return number;
  }
};

TEST(ParsePlainMoveTest, AgreesWithTheFullWayOnRandomLines) {
  MoveLineGenerator generator(20261216);
  int plain_count = 0;
  for (int i = 0; i < 400000; ++i) {
    const char separator = i % 7 == 0 ? ',' : '.';
    if (QuickMatchesFull(generator.Next(separator), separator)) ++plain_count;
    // Ends the run at the first line that differs, so that one fault does not print thousands of
    // lines.
    if (HasFailure()) return;
  }
  EXPECT_GT(plain_count, 10000);  // the quick way was really tried
}

}  // namespace
}  // namespace plt
