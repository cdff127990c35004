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

#include "plot_error.h"
#include "plot_line.h"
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
std::string Padded(const std::string& line) {
  return line + std::string("\n9 -.,9 -.,9 -.,9 -.,", kLinePadding);
}

// The two quick ways, each on its own.
enum class QuickWay { kByShape, kByMasks };

// Whether the quick way took the line; where it did, the full way must give
// the same command and no error, and the quick way for X alone the same X.
bool QuickMatchesFull(const std::string& line, char separator, QuickWay way) {
  const std::string padded = Padded(line);
  const std::string_view padded_line(padded.data(), line.size());
  const PlainMoveParser parser(separator);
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
    const TPlotCommand full = ParseMoveTexts(line, separator);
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

Taken QuickWaysMatchFull(const std::string& line, char separator) {
  const bool by_shape = QuickMatchesFull(line, separator, QuickWay::kByShape);
  const bool by_masks = QuickMatchesFull(line, separator, QuickWay::kByMasks);
  EXPECT_TRUE(!by_shape || by_masks) << ::testing::PrintToString(line);
  return Taken{by_shape || by_masks, by_shape};
}

TEST(PlainMoveParserTest, TakesOnlyThePlainestLinesAndAgreesWithTheFullWay) {
  const struct {
    std::string line;
    bool is_plain;
    char separator = '.';
  } cases[] = {
      {"PD-12345678 -1;", true},  // the longest whole-number lines of the shapes
      {"PD-1 -12345678;", true},
      {"PD-12345678 -12", true},
      {"PD-123456 -12345", true},  // sixteen bytes, beyond the shapes
      {"PD1 2-", true},  // a minus sign as the terminator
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
      {"PD1 2.", true},  // the separator as the terminator
      {"PD1 2..", true},
      {"PD1 2.5.", true},
      {"PD1 2,", true, ','},
      {"PD12345678 9.5;", true},  // eight digits
      {"PD123456.7 9;", true},
      {"PD1234567.8 9;", false},  // nine bytes
      {"PD0.9999999 1;", false},
      {"PD123456789 0;", false},
      {"PD-5000.5 -5000;", true},  // sixteen bytes
      {"PD-5000.5 -5000.;", false},
      {"PD4675.9 5922;", true},
      {"PD0.1 0.3;", true},
      {"PD.5 2;", true},
      {"PD5. 2;", true},
      {"PD. .;", true},  // a lone separator reads as 0
      {"PD-. -.;", true},
      {"PD1.2.3 4;", false},
      {"PD1 2;;", false},
      {"PD1  2;", false},
      {"PD1 2 3;", false},
      {"PD+1 2;", false},
      {"PD 1 2;", false},
      {"PD1\t2;", false},
      {"PD1,2;", false},
      {"PD1e3 2;", false},
      {"PD5\0 2;"s, false},
      {"PD1 2\r", true},
      {"PD--1 2;", false},
      {"PD-1-2 3;", false},
      {"PD1 -2-", true},
      {"PD1 -2-;", false},
      {"PD1 --2;", false},
      {"PD- 2;", false},
      {"PD1 -;", false},
      {"PD", false},
      {"PD1", false},
      {"PD1 ", false},
      {"PU1 2", true},
      {"PD1 2;", false, ' '},  // only a full stop or a comma
  };
  for (const auto& c : cases) EXPECT_EQ(QuickWaysMatchFull(c.line, c.separator).plain, c.is_plain) << c.line;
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
    const char separator = i % 7 == 0 ? ',' : '.';
    const Taken taken = QuickWaysMatchFull(generator.Next(separator), separator);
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
    const Taken taken = QuickWaysMatchFull(line, i % 3 == 0 ? ',' : '.');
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
      {"PD0.3 12;", "PD-0.1 12;", "PD-000000.2 12;", "PD2 12;"},  // and within them
      {"PD999999.9 12"},
  };
  const PlainMoveParser parser('.');
  for (const auto& plot : plots) {
    TPlotExtent by_keys;
    ShapedXRange range;
    TPlotExtent scanned;
    for (const std::string& line : plot) {
      const std::string padded = Padded(line);
      const std::string_view padded_line(padded.data(), line.size());
      ASSERT_TRUE(parser.AddShapedX(padded_line, range)) << line;
      ScanExtent(scanned, ParseMoveTexts(line, '.'));
    }
    range.WidenExtent(by_keys);
    ExpectSameCoordinate(by_keys.MinX, scanned.MinX, plot.front());
    ExpectSameCoordinate(by_keys.MaxX, scanned.MaxX, plot.front());
  }
}

TEST(ShapedXRangeTest, TakesOnlyTheLinesOfTheShapes) {
  const PlainMoveParser parser('.');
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
