#include "plot_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "generated_plot_file.h"
#include "hpgl_reader.h"
#include "move_record.h"
#include "placement.h"
#include "plot_line.h"
#include "text_file.h"
#include "view_mapping.h"

namespace plt {
namespace {

using Move = std::tuple<bool, double, double>;  // pen up, X, Y

// The moves of a generated plot file as the core's reader sees them.
std::vector<Move> ReadMoves(std::int64_t moves, const GeneratorOptions& options) {
  // ctest runs the tests side by side: each gets files of its own.
  const std::string path = ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                           "-" + std::to_string(moves) + (options.line_end == LineEnd::kCrLf ? "-crlf.plt" : ".plt");
  WritePlotFile(path, moves, options);
  std::vector<Move> read;
  TextFile file(path, IsMoveHead);
  file.ForEachLine([&read](std::string_view line) {
    if (const auto command = ParsePlotLine(line)) read.emplace_back(command->PenUp, command->X, command->Y);
  });
  std::remove(path.c_str());
  return read;
}

TEST(PlotGeneratorTest, WritesExactlyTheMovesAskedForAndAllParse) {
  // 6 is one polyline of the fewest pen-downs; 7 cuts the second one short.
  for (const std::int64_t moves : {0, 1, 6, 7, 57, 5000}) {
    SCOPED_TRACE(moves);
    EXPECT_EQ(ReadMoves(moves, {}).size(), static_cast<std::size_t>(moves));
  }
}

TEST(PlotGeneratorTest, SameSeedGivesSameTextOtherSeedAnother) {
  EXPECT_EQ(GeneratePlotText(3000, {.seed = 7}), GeneratePlotText(3000, {.seed = 7}));
  EXPECT_NE(GeneratePlotText(3000, {.seed = 7}), GeneratePlotText(3000, {.seed = 8}));
}

TEST(PlotGeneratorTest, CrLfDiffersOnlyInLineEndsAndGivesSameMoves) {
  const GeneratorOptions crlf{.line_end = LineEnd::kCrLf};
  std::string text = GeneratePlotText(3000, crlf);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), std::count(text.begin(), text.end(), '\n'));
  std::erase(text, '\r');
  EXPECT_EQ(text, GeneratePlotText(3000, {}));
  EXPECT_EQ(ReadMoves(3000, crlf), ReadMoves(3000, {}));
}

// The plotter language's polylines hold the moves of the line style, as its
// reader reads them.
TEST(PlotGeneratorTest, PolylinesOfThePlotterLanguageHoldTheSameMoves) {
  testing::MoveRecord lines;
  for (const auto& [pen_up, x, y] : ReadMoves(3000, {})) lines.Move({pen_up, x, y});
  const std::string text = GeneratePlotText(3000, {.style = MoveStyle::kPolylines});
  EXPECT_TRUE(text.starts_with("IN;\nSP1;\nPA;\nPU")) << text.substr(0, 20);
  testing::MoveRecord polylines;
  HpglReader reader(polylines, text.size());
  reader.Feed(text);
  reader.Finish();
  EXPECT_EQ(polylines.text(), lines.text());
}

TEST(PlotGeneratorTest, StartsWithLinesThatAreNotMoves) {
  EXPECT_TRUE(GeneratePlotText(10, {}).starts_with("IN;\nSP1;\nPA;\nPU"));
}

TEST(PlotGeneratorTest, EveryPenUpIsFollowedByFiveToFiftyPenDowns) {
  const std::vector<Move> moves = ReadMoves(20000, {});
  std::vector<int> pen_downs;
  for (const auto& [pen_up, x, y] : moves) {
    if (pen_up) pen_downs.push_back(0);
    ASSERT_FALSE(pen_downs.empty()) << "the plot starts with a pen-down move";
    if (!pen_up) ++pen_downs.back();
  }
  pen_downs.pop_back();  // the last polyline may be cut short
  EXPECT_GE(*std::min_element(pen_downs.begin(), pen_downs.end()), 5);
  EXPECT_LE(*std::max_element(pen_downs.begin(), pen_downs.end()), 50);
}

bool IsOffSheet(double value, double low, double high) { return value < low || value > high; }

TEST(PlotGeneratorTest, CoordinatesAreMostlyWholeAndOnTheSheet) {
  const std::string text = GeneratePlotText(20000, {});
  const auto decimals = std::count(text.begin(), text.end(), '.');
  int x_off_sheet = 0;
  int y_off_sheet = 0;
  for (const auto& [pen_up, x, y] : ReadMoves(20000, {})) {
    x_off_sheet += IsOffSheet(x, kSheetLeft, kSheetRight);
    y_off_sheet += IsOffSheet(y, kSheetBottom, kSheetTop);
  }
  // Of 40000 coordinates about 3 % carry a decimal digit; some polylines stick
  // out over the top or bottom edge, none sideways.
  EXPECT_NEAR(static_cast<double>(decimals), 0.03 * 40000, 150);
  EXPECT_EQ(x_off_sheet, 0);
  EXPECT_GT(y_off_sheet, 20);
  EXPECT_LT(y_off_sheet, 20000 / 25);
}

bool IsInPicture(const PixelPoint& point) {
  return point.x >= 0 && point.x < PictureSize && point.y >= 0 && point.y < PictureSize;
}

TEST(PlotGeneratorTest, TheViewMapsMostMovesInsideThePictureAndSomeBeyond) {
  std::vector<TPlotCommand> commands;
  for (const auto& [pen_up, x, y] : ReadMoves(20000, {})) commands.push_back({pen_up, x, y});
  TPlotExtent extent;
  for (const TPlotCommand& command : commands) ScanExtent(extent, command);
  std::vector<PixelPoint> inside;
  for (const TPlotCommand& command : commands) {
    const PixelPoint point = MapPoint(command, extent, 0, 0);
    if (IsInPicture(point)) inside.push_back(point);
  }
  EXPECT_GE(inside.size(), commands.size() * 9 / 10);
  EXPECT_LT(inside.size(), commands.size());
  // The moves inside spread over the sheet's columns, half the picture, and
  // over most rows.
  const auto [left, right] =
      std::minmax_element(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  const auto [top, bottom] =
      std::minmax_element(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
  EXPECT_GT(right->x - left->x, PictureSize * 2 / 5);
  EXPECT_GT(bottom->y - top->y, PictureSize * 4 / 5);
}

}  // namespace
}  // namespace plt
