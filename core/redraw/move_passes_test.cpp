#include "move_passes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "line_source.h"
#include "pixels.h"
#include "plot_error.h"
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

  RecordReader(MoveSink& sink, std::uint64_t file_size) : sink_(sink), file_size_(file_size) {}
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
    PushReaderSource<RecordReader> source(PlotFile{path}, block_size);
    EXPECT_EQ(source.ExceededBudget(), std::nullopt);  // before a pass
    RecordingSink sink;
    source.ReadMoves(sink);
    EXPECT_EQ(sink.items, "m12 m7 m300 f4 ");
    EXPECT_EQ(source.ExceededBudget(), 10u);  // the reader's answer, given the file's size
  }
}

// What a redraw's passes leave, or the error that ended them.
struct PassesOutcome {
  std::string error;
  TEdgeFlags edges;
  std::vector<std::uint8_t> bytes;  // of the picture
  PixelPoint pen;
  bool operator==(const PassesOutcome&) const = default;
};

// Runs both passes over the plot at `path` with the line reader, its own
// quick ones when `generic` is false, into a picture of the given size.
PassesOutcome RunPasses(const std::string& path, bool generic, int width = PictureSize, int height = PictureSize) {
  PassesOutcome outcome;
  Canvas picture(width, height);
  try {
    LineSource first(PlotFile{path});
    const TPlotExtent extent = generic ? MeasureMoves(first) : first.MeasureExtent(RedrawThreads{});
    LineSource second(PlotFile{path});
    const PointMapper mapper(extent, 30, -20);
    if (generic) {
      DrawMoves(second, mapper, picture, outcome.edges);
    } else {
      second.Draw(mapper, picture, outcome.edges, RedrawThreads{});
    }
  } catch (const PlotError& error) {
    outcome.error = error.what();
  }
  outcome.bytes.assign(picture.Bits(), picture.Bits() + static_cast<std::size_t>(picture.Stride() * picture.Height()));
  outcome.pen = picture.PenPosition();
  return outcome;
}

// The line reader's quick passes against the generic passes over its moves,
// each line parsed by the rule.
TEST(LineSourceTest, QuickPassesGiveWhatTheGenericPassesGive) {
  const struct {
    const char* why;
    const char* content;
  } cases[] = {
      {"whole moves", "PU0 0;\nPD2400 0;\nPD2400 2400;\nPU-4800 100;\nPD9000 -3000;\n"},
      {"decimals and long numbers", "PU0.5 0.25;\nPD1234567.5 -2400;\nPD12.125 7200.75;\nPD-0 -0;\n"},
      {"lines that are no moves", "IN;\nSP1;\nPU0 0;\r\nPD2400 0;\rPD0 2400;\n\x1APD9000 9000;\n"},
      {"an extent too wide for the quick mapping", "PU0 0;\nPD1E15 0;\nPD2400 2400;\n"},
      {"an unmappable move after lines drawn", "PU0 0;\nPD2400 0;\nPD0 1E21;\nPD0 0;\n"},
      {"a malformed move", "PU0 0;\nPD2400 0;\nPD12a 0;\n"},
  };
  testing::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string path = dir.Write("plot.plt", c.content);
    EXPECT_TRUE(RunPasses(path, false) == RunPasses(path, true));
  }
}

// The quick drawing pass is made for the fixed view's picture; into a
// picture of another size the line reader draws as the generic pass does.
TEST(LineSourceTest, DrawsIntoAPictureOfAnotherSizeAsTheGenericPass) {
  testing::TempDir dir;
  const std::string path = dir.Write("plot.plt", "PU0 0;\nPD2400 0;\nPD2400 2400;\nPD9000 -3000;\n");
  const PassesOutcome quick = RunPasses(path, false, 700, 300);
  EXPECT_TRUE(quick == RunPasses(path, true, 700, 300));
  EXPECT_NE(std::count(quick.bytes.begin(), quick.bytes.end(), std::uint8_t{0}), 0) << "something is drawn";
}

}  // namespace
}  // namespace plt
