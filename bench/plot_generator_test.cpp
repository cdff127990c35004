#include "plot_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "plot_file.h"
#include "plot_line.h"
#include "text_file.h"

namespace plt {
namespace {

using Move = std::tuple<bool, double, double>;  // pen up, X, Y

// The moves of a generated plot file as the core's reader sees them.
std::vector<Move> ReadMoves(std::int64_t moves, const GeneratorOptions& options) {
  // ctest runs the tests side by side: each gets files of its own.
  const std::string path = testing::TempDir() +
                           testing::UnitTest::GetInstance()->current_test_info()->name() +
                           "-" + std::to_string(moves) +
                           (options.line_end == LineEnd::kCrLf ? "-crlf.plt" : ".plt");
  WritePlotFile(path, moves, options);
  std::vector<Move> read;
  TextFile file(path, IsMoveHead);
  while (!file.Eof()) {
    if (const auto command = ParsePlotLine(file.ReadLine(), '.')) {
      read.emplace_back(command->PenUp, command->X, command->Y);
    }
  }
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

TEST(PlotGeneratorTest, CoordinatesAreMostlyWholeAndOnTheSheet) {
  const std::string text = GeneratePlotText(20000, {});
  const auto decimals = std::count(text.begin(), text.end(), '.');
  int off_sheet = 0;
  for (const auto& [pen_up, x, y] : ReadMoves(20000, {})) {
    off_sheet += (x < 0 || x > 12000) + (y < 0 || y > 12000);
  }
  // Of 40000 coordinates about 3 % carry a decimal digit; some polylines stick out.
  EXPECT_NEAR(static_cast<double>(decimals), 0.03 * 40000, 150);
  EXPECT_GT(off_sheet, 20);
  EXPECT_LT(off_sheet, 40000 / 50);
}

}  // namespace
}  // namespace plt
