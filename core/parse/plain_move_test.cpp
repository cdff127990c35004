#include "plain_move.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "move_texts.h"
#include "plot_error.h"
#include "random_text_source.h"

namespace plt {
namespace {

using namespace std::literals;

void ExpectSameCoordinate(double quick, double full, const std::string& line) {
  EXPECT_EQ(quick, full) << ::testing::PrintToString(line);
  EXPECT_EQ(std::signbit(quick), std::signbit(full)) << ::testing::PrintToString(line);
}

// The line followed by its line break and padding that looks like more of a
// line, so that a quick way that reads past the end shows.
std::string Padded(const std::string& line) { return line + std::string("\n9 -.,9 -.,9 -.,9 -.,", kLinePadding); }

// The two quick ways, each on its own.
enum class QuickWay { kByShape, kByMasks };

// Whether the quick way took the line; where it did, the full way must give
// the same command and no error, and the quick way for X alone the same X.
bool QuickMatchesFull(const std::string& line, QuickWay way) {
  const std::string padded = Padded(line);
  const std::string_view padded_line(padded.data(), line.size());
  const PlainMoveParser parser;
  const auto parse = [&](auto coordinates, TPlotCommand& command) {
    constexpr PlainCoordinates kCoordinates = decltype(coordinates)::value;
    return way == QuickWay::kByShape ? parser.ParseByShape<kCoordinates>(padded_line, command) != ShapedMove::kNone
                                     : parser.ParseByMasks<kCoordinates>(padded_line, command);
  };
  TPlotCommand quick;
  TPlotCommand x_only;
  const bool taken = parse(std::integral_constant<PlainCoordinates, PlainCoordinates::kBoth>(), quick);
  EXPECT_EQ(parse(std::integral_constant<PlainCoordinates, PlainCoordinates::kXOnly>(), x_only), taken)
      << ::testing::PrintToString(line);
  if (!taken) return false;
  try {
    const TPlotCommand full = ParseMoveByRule(line);
    EXPECT_EQ(quick.PenUp, full.PenUp) << ::testing::PrintToString(line);
    ExpectSameCoordinate(quick.X, full.X, line);
    ExpectSameCoordinate(quick.Y, full.Y, line);
    ExpectSameCoordinate(x_only.X, full.X, line);
  } catch (const PlotError& error) {
    ADD_FAILURE() << ::testing::PrintToString(line) << ": " << error.what();
  }
  return true;
}

// Parse takes a line when one of its ways does; each way must agree with
// the full way on its own. Whether the line is of the shapes is returned too.
struct Taken {
  bool plain;
  bool by_shape;
};

Taken QuickWaysMatchFull(const std::string& line) {
  const bool by_shape = QuickMatchesFull(line, QuickWay::kByShape);
  const bool by_masks = QuickMatchesFull(line, QuickWay::kByMasks);
  EXPECT_TRUE(!by_shape || by_masks) << ::testing::PrintToString(line);
  return Taken{by_shape || by_masks, by_shape};
}

// Which way takes a line: by shape (and by masks too), by masks only, or
// only the full way.
enum class TakenBy { kShape, kMasks, kFull };

TakenBy WayThatTakes(const Taken& taken) {
  return taken.by_shape ? TakenBy::kShape : taken.plain ? TakenBy::kMasks : TakenBy::kFull;
}

TEST(PlainMoveParserTest, TakesEachLineTheWayItShouldAndAgreesWithTheFullWay) {
  using enum TakenBy;
  const struct {
    std::string line;
    TakenBy taken_by;
  } cases[] = {
      {"PD-12345678 -1;", kShape},  // the longest whole-number lines of the shapes
      {"PD-1 -12345678;", kShape},
      {"PD-12345678 -12", kShape},
      {"PD-123456 -12345", kMasks},  // sixteen bytes, beyond the shapes
      {"PD1 2-", kShape},            // a minus sign as the terminator
      {"PD1200 3400;", kShape},
      {"PU0 0;", kShape},
      {"PD-480 12.5;", kShape},
      {"PD-480 12,5;", kMasks},  // the shapes know a full stop only
      {"PD-4,5 12,5;", kMasks},
      {"PD-4,5 12.5;", kMasks},
      {"PD-4.5 12,5;", kMasks},
      {"PD1,5.5 2;", kFull},  // two separators in one text
      {"PD1 2.,5;", kFull},
      {"PD-0 -0.0;", kShape},
      {"PD1200 3400", kShape},  // no terminator: the last digit stays
      {"PD1200 3400 ", kShape},
      {"PD1200 3400:", kShape},
      {"PD1200 3400\0"s, kShape},
      {"PD1 2.", kShape},  // the separator as the terminator
      {"PD1 2..", kMasks},
      {"PD1 2.5.", kShape},
      {"PD1 2,", kShape},  // a comma as the terminator
      {"PD1 2,,", kMasks},
      {"PD1 2,5.", kMasks},
      {"PD12345678 9.5;", kShape},  // eight digits
      {"PD123456.7 9;", kMasks},    // a decimal X before a Y of one digit: no shape
      {"PD1.5 -2;", kShape},
      {"PD1.5 -2.5;", kShape},
      {"PD-1.5 -2;", kShape},
      {"PD1234567.8 9;", kFull},  // nine bytes
      {"PD0.9999999 1;", kFull},
      {"PD123456789 0;", kFull},
      {"PD-5000.5 -5000;", kMasks},  // sixteen bytes
      {"PD-5000.5 -5000.;", kFull},
      {"PD4675.9 5922;", kShape},
      {"PD0.1 0.3;", kShape},
      {"PD.5 2;", kMasks},
      {"PD5. 2;", kMasks},
      {"PD. .;", kMasks},  // a lone separator reads as 0
      {"PD-. -.;", kMasks},
      {"PD1.2.3 4;", kFull},
      {"PD1 2;;", kFull},
      {"PD1  2;", kFull},
      {"PD1 2 3;", kFull},
      {"PD+1 2;", kFull},
      {"PD 1 2;", kFull},
      {"PD1\t2;", kFull},
      {"PD1,2;", kFull},    // no blank
      {"PD1/2 3;", kFull},  // the neighbours of the separators in bit 1
      {"PD1 2-3;", kFull},
      {"PD1e3 2;", kFull},
      {"PD5\0 2;"s, kFull},
      {"PD1 2\r", kShape},
      {"PD--1 2;", kFull},
      {"PD-1-2 3;", kFull},
      {"PD1 -2-", kShape},
      {"PD1 -2-;", kFull},
      {"PD1 --2;", kFull},
      {"PD- 2;", kFull},
      {"PD1 -;", kFull},
      {"PD", kFull},
      {"PD1", kFull},
      {"PD1 ", kFull},
      {"PU1 2", kShape},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WayThatTakes(QuickWaysMatchFull(c.line)), c.taken_by) << ::testing::PrintToString(c.line);
  }
}

// One line of every form of the shape table, its digits at random: X and Y
// each with or without a minus sign, of one to eight digits or of two to
// seven with the separator before the last, with a terminator or none. Each
// line of at most kMaxShapedLineBytes bytes takes the way by shape, for both
// passes, but for a decimal X before an unsigned Y of one digit: the table
// gives that key to a whole X before a decimal Y, and the way by masks takes
// the line. So it does with a decimal comma, which the table does not know.
TEST(PlainMoveParserTest, TakesEveryFormOfTheShapeTableByShape) {
  testing::RandomTextSource random(13);
  const auto field = [&random](bool minus, unsigned digits, bool decimal, char separator) {
    std::string text = minus ? "-" : "";
    if (!decimal) return text + random.Digits(digits);
    return text + random.Digits(digits - 1) + separator + random.Digits(1);
  };
  int shaped = 0;
  for (const char separator : {'.', ','}) {
    for (const bool x_minus : {false, true}) {
      for (const bool x_decimal : {false, true}) {
        for (unsigned x_digits = x_decimal ? 2 : 1; x_digits <= (x_decimal ? 7u : 8u); ++x_digits) {
          for (const bool y_minus : {false, true}) {
            for (const bool y_decimal : {false, true}) {
              for (unsigned y_digits = y_decimal ? 2 : 1; y_digits <= (y_decimal ? 7u : 8u); ++y_digits) {
                for (const std::string terminator : {"", ";"}) {
                  const std::string line = "PD" + field(x_minus, x_digits, x_decimal, separator) + " " +
                                           field(y_minus, y_digits, y_decimal, separator) + terminator;
                  if (line.size() > kMaxShapedLineBytes) continue;
                  const bool key_of_another = x_decimal && !y_minus && !y_decimal && y_digits == 1;
                  const bool comma = separator == ',' && (x_decimal || y_decimal);
                  const bool by_shape = !key_of_another && !comma;
                  EXPECT_EQ(WayThatTakes(QuickWaysMatchFull(line)), by_shape ? TakenBy::kShape : TakenBy::kMasks)
                      << line;
                  const std::string padded = Padded(line);
                  ShapedXRange range;
                  EXPECT_EQ(PlainMoveParser().AddShapedX(std::string_view(padded.data(), line.size()), range), by_shape)
                      << line;
                  shaped += by_shape;
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(shaped, 1000);
}

// Random move lines, many of them plain, the rest near misses.
class MoveLineGenerator : private testing::RandomTextSource {
 public:
  using RandomTextSource::RandomTextSource;

  std::string Next(char separator) {
    static constexpr std::string_view kHeads[] = {"PD", "PU"};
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

  std::string Number(char separator) {
    std::string number(kSigns[Below(6)]);
    number += Digits(Below(10));
    if (Below(3) == 0) number += Below(8) == 0 ? ',' : separator;
    if (Below(30) == 0) number += '.';
    if (Below(2) == 0) number += Digits(Below(10));
    if (Below(20) == 0) number += "e1";
    return number;
  }
};

TEST(PlainMoveParserTest, AgreesWithTheFullWayOnRandomLines) {
  MoveLineGenerator generator(20261216);
  int plain_count = 0;
  int shape_count = 0;
  for (int i = 0; i < 400000; ++i) {
    const Taken taken = QuickWaysMatchFull(generator.Next(i % 7 == 0 ? ',' : '.'));
    plain_count += taken.plain;
    shape_count += taken.by_shape;
    if (HasFailure()) return;
  }
  EXPECT_GT(plain_count, 10000);  // the quick ways were really tried
  EXPECT_GT(shape_count, 5000);
}

// Short move lines of the bytes that the quick way looks at, and of a few
// that it must refuse, in every order.
TEST(PlainMoveParserTest, AgreesWithTheFullWayOnRandomShortLines) {
  testing::RandomTextSource random(4);
  static constexpr char kBytes[] = "0123456789000000000        ----....,,,,;;+eE\t\0";
  int plain_count = 0;
  int shape_count = 0;
  for (int i = 0; i < 1000000; ++i) {
    std::string line = random.Below(2) == 0 ? "PD" : "PU";
    const unsigned length = random.Below(kLineBytesWidth);
    for (unsigned j = 0; j < length; ++j) line += kBytes[random.Below(sizeof kBytes - 1)];
    const Taken taken = QuickWaysMatchFull(line);
    plain_count += taken.plain;
    shape_count += taken.by_shape;
    if (HasFailure()) return;
  }
  EXPECT_GT(plain_count, 10000);
  EXPECT_GT(shape_count, 10000);
}

// The first pass by keys must find the extent that scanning every X finds,
// the signs of zeros included.
TEST(ShapedXRangeTest, WidensTheExtentAsScanningEveryXDoes) {
  const std::vector<std::vector<std::string>> plots = {
      {"PD-0 5;", "PU0 0;"},
      {"PD-0 5;"},
      {"PD007 1;", "PD70 1;", "PD-0700 1;", "PD-699 1;"},
      {"PD99999999 1;", "PD-99999999 1"},
      {"PD12 1;", "PD5 1;", "PD123 1;"},
      {"PD12.5 10;", "PD-3.5 10;", "PD12.4 10;", "PD12 10;", "PD-3 10;"},  // decimals beyond the whole numbers
      {"PD0.3 12;", "PD-0.1 12;", "PD-000000.2 12;", "PD2 12;"},           // and within them
      {"PD999999.9 12"},
  };
  const PlainMoveParser parser;
  for (const auto& plot : plots) {
    TPlotExtent by_keys;
    ShapedXRange range;
    TPlotExtent scanned;
    for (const std::string& line : plot) {
      const std::string padded = Padded(line);
      const std::string_view padded_line(padded.data(), line.size());
      ASSERT_TRUE(parser.AddShapedX(padded_line, range)) << line;
      ScanExtent(scanned, ParseMoveByRule(line));
    }
    range.WidenExtent(by_keys);
    ExpectSameCoordinate(by_keys.MinX, scanned.MinX, plot.front());
    ExpectSameCoordinate(by_keys.MaxX, scanned.MaxX, plot.front());
  }
}

TEST(ShapedXRangeTest, TakesOnlyTheLinesOfTheShapes) {
  const PlainMoveParser parser;
  ShapedXRange range;
  for (const std::string line : {"PD1.25 2;", "PD1.5 2;", "PD123456789 1;", "PD1  2;", "PD1 2 3;"}) {
    const std::string padded = Padded(line);
    EXPECT_FALSE(parser.AddShapedX(std::string_view(padded.data(), line.size()), range)) << line;
  }
  TPlotExtent extent;
  range.WidenExtent(extent);
  EXPECT_EQ(extent.MinX, 0);
  EXPECT_EQ(extent.MaxX, 0);
}

}  // namespace
}  // namespace plt
