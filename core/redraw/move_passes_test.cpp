/*
 * Checks the generic passes with scripted sources in place of plot files, so that each test states
 * the exact moves and areas a sink receives. Drawing goes through a mapping that takes units as
 * pixels, which lets the expected pixels be read straight off the script. The last test is apart
 * from these: it writes a real file and checks how its bytes are cut into blocks.
 */
#include "move_passes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "hpgl_source.h"
#include "local_file.h"
#include "pixels.h"
#include "temp_dir.h"
#include "text_file.h"

namespace plt {
namespace {

using testing::BlackPixels;
using testing::PixelRun;
using testing::Sorted;

// A source that hands on what its script gives.
class ScriptedSource final : public MoveSource {
 public:
  explicit ScriptedSource(std::function<void(MoveSink&)> script) : script_(std::move(script)) {}
  void ReadMoves(MoveSink& sink) override { script_(sink); }

 private:
  std::function<void(MoveSink&)> script_;
};

// Plotter units taken as pixels, as a mapping other than the view's.
struct UnitsAsPixels {
  // The casts cut towards zero, so 12.7 becomes 12 and -0.5 becomes 0; the tests here use whole
  // numbers, which map exactly.
  PixelPoint Map(const PlotPoint& point) const {
    return PixelPoint{static_cast<std::int64_t>(point.X), static_cast<std::int64_t>(point.Y)};
  }
  static double PixelsPerUnit() { return 1; }
};

// The ring sizes of an area with a single ring of four corners.
constexpr std::uint32_t kOneSquare[] = {4};

void FillSquare(MoveSink& sink, double left, double top, double side) {
  const PlotPoint corners[] = {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}};
  sink.Fill(FilledArea{corners, kOneSquare, FillRule::kNonZero});
}

TEST(MeasureMovesTest, WidensTheExtentByMovesAndCorners) {
  // The minimum comes from the pen-up move at -100 and the maximum from the square's right corners
  // at 1000 + 2000 = 3000, so the test fails if either kind is left out. The last move, at 50,
  // lies between them and changes nothing.
  ScriptedSource source([](MoveSink& sink) {
    sink.Move(TPlotCommand{true, -100, 7});
    FillSquare(sink, 1000, 0, 2000);
    sink.Move(TPlotCommand{false, 50, -9});
  });
  const TPlotExtent extent = MeasureMoves(source);
  EXPECT_EQ(extent.MinX, -100);
  EXPECT_EQ(extent.MaxX, 3000);
}

TEST(DrawMovesTest, DrawsMovesAndFillsUnderTheMappingGiven) {
  ScriptedSource source([](MoveSink& sink) {
    sink.Move(TPlotCommand{true, 10, 10});
    sink.Move(TPlotCommand{false, 20, 10});
    FillSquare(sink, 30, 30, 4);
    // The fill must not move the pen: this line starts at (20, 10), not at a corner of the square.
    sink.Move(TPlotCommand{false, 20, 15});  // from where the last move left the pen
  });
  Canvas picture;
  TEdgeFlags edges;
  DrawMoves(source, UnitsAsPixels{}, picture, edges);
  // A line leaves out its end pixel: the first paints x 10 to 19, and (20, 10) is painted as the
  // start of the second, which stops at y 14.
  EXPECT_EQ(BlackPixels(picture), Sorted({PixelRun(10, 10, 19, 10), PixelRun(20, 10, 20, 14),
                                          // the pixels whose centres lie inside the square
                                          PixelRun(30, 30, 33, 30), PixelRun(30, 31, 33, 31), PixelRun(30, 32, 33, 32),
                                          PixelRun(30, 33, 33, 33)}));
  // The pen stands on the end point even though that pixel is not painted.
  EXPECT_EQ(picture.PenPosition(), (PixelPoint{20, 15}));
  EXPECT_EQ(edges, TEdgeFlags{});
}

TEST(DrawMovesTest, ACornerBeyondThePictureReachesItsSides) {
  // The corners run from x -5 to 5 and from y 500 to 510, so the left and bottom sides are reached
  // while right and top must stay unset.
  ScriptedSource source([](MoveSink& sink) { FillSquare(sink, -5, 500, 10); });
  Canvas picture;
  TEdgeFlags edges;
  DrawMoves(source, UnitsAsPixels{}, picture, edges);
  EXPECT_EQ(edges, (TEdgeFlags{.Left = true, .Bottom = true}));
}

// The plotter language is fed every byte of the file in order, each once,
// whatever the size of the blocks.
TEST(FeedBlocksTest, FeedsEveryByteInOrderWhateverTheBlockSize) {
  testing::TempDir dir;
  const std::shared_ptr<const ByteSource> file = OpenLocalFile(dir.Write("records", "12;7;300;4"));
  // Full blocks of 3 bytes cut the text inside the number 300, as "7;3" and "00;", so a block need
  // not end where a number does.
  for (const std::size_t block_size : {std::size_t{1}, std::size_t{3}, std::size_t{4}, TextFile::kBlockSize}) {
    SCOPED_TRACE(block_size);
    std::string fed;
    std::size_t largest = 0;
    FeedBlocks(*file, block_size, [&](std::span<const char> block) {
      fed.append(block.begin(), block.end());
      largest = std::max(largest, block.size());
    });
    EXPECT_EQ(fed, "12;7;300;4");
    // The text is 10 bytes long, which caps the largest block when the block size is greater.
    EXPECT_EQ(largest, std::min<std::size_t>(block_size, 10));
  }
}

}  // namespace
}  // namespace plt
