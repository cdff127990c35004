#include "move_passes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "pixels.h"
#include "push_reader_source.h"
#include "temp_dir.h"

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
  PixelPoint Map(const PlotPoint& point) const {
    return PixelPoint{static_cast<std::int64_t>(point.X), static_cast<std::int64_t>(point.Y)};
  }
  static double PixelsPerUnit() { return 1; }
};

constexpr std::uint32_t kOneSquare[] = {4};

void FillSquare(MoveSink& sink, double left, double top, double side) {
  const PlotPoint corners[] = {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}};
  sink.Fill(FilledArea{corners, kOneSquare, FillRule::kNonZero});
}

TEST(MeasureMovesTest, WidensTheExtentByMovesAndCorners) {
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
    sink.Move(TPlotCommand{false, 20, 15});  // from where the last move left the pen
  });
  Canvas picture;
  TEdgeFlags edges;
  DrawMoves(source, UnitsAsPixels{}, picture, edges);
  EXPECT_EQ(BlackPixels(picture), Sorted({PixelRun(10, 10, 19, 10), PixelRun(20, 10, 20, 14),
                                          // the pixels whose centres lie inside the square
                                          PixelRun(30, 30, 33, 30), PixelRun(30, 31, 33, 31), PixelRun(30, 32, 33, 32),
                                          PixelRun(30, 33, 33, 33)}));
  EXPECT_EQ(picture.PenPosition(), (PixelPoint{20, 15}));
  EXPECT_EQ(edges, TEdgeFlags{});
}

TEST(DrawMovesTest, ACornerBeyondThePictureReachesItsSides) {
  ScriptedSource source([](MoveSink& sink) { FillSquare(sink, -5, 500, 10); });
  Canvas picture;
  TEdgeFlags edges;
  DrawMoves(source, UnitsAsPixels{}, picture, edges);
  EXPECT_EQ(edges, (TEdgeFlags{.Left = true, .Bottom = true}));
}

// A reader of "N;" records, each a pen-down move to X = N: it must find the
// same moves however the bytes are cut into blocks. At the end it fills a
// square. It reports the file's size as the budget it exceeded.
class RecordReader {
 public:
  static constexpr bool kLeavesDots = false;

  RecordReader(MoveSink& sink, std::uint64_t file_size, int) : sink_(sink), file_size_(file_size) {}
  void Feed(std::span<const char> bytes) {
    for (const char byte : bytes) {
      if (byte == ';') {
        sink_.Move(TPlotCommand{false, number_, 0});
        number_ = 0;
      } else {
        number_ = number_ * 10 + (byte - '0');
      }
    }
  }
  void Finish() { FillSquare(sink_, 0, 0, 1); }
  std::optional<std::uint64_t> ExceededBudget() const { return file_size_; }
  int pages() const { return 1; }

 private:
  MoveSink& sink_;
  std::uint64_t file_size_;
  double number_ = 0;
};

// Writes down what it is given: "m X" for a move, "f" and the corners for a fill.
class RecordingSink final : public MoveSink {
 public:
  void Move(const TPlotCommand& move) override { items += "m" + std::to_string(static_cast<int>(move.X)) + " "; }
  void Fill(const FilledArea& area) override { items += "f" + std::to_string(area.corners.size()) + " "; }

  std::string items;
};

TEST(PushReaderSourceTest, FeedsEveryByteInOrderWhateverTheBlockSize) {
  testing::TempDir dir;
  const std::string path = dir.Write("records", "12;7;300;4");
  for (const std::size_t block_size : {std::size_t{1}, std::size_t{3}, std::size_t{4}, TextFile::kBlockSize}) {
    SCOPED_TRACE(block_size);
    TextFile file(path);
    PushReaderSource<RecordReader> source(file, 1, block_size);
    EXPECT_EQ(source.ExceededBudget(), std::nullopt);  // before a pass
    RecordingSink sink;
    source.ReadMoves(sink);
    EXPECT_EQ(sink.items, "m12 m7 m300 f4 ");
    EXPECT_EQ(source.ExceededBudget(), 10u);  // the reader's answer, given the file's size
  }
}

}  // namespace
}  // namespace plt
