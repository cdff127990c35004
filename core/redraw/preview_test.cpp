#include "preview.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "corner_plot.h"
#include "hpgl_pictures.h"
#include "local_file.h"
#include "messages.h"
#include "pixels.h"
#include "plot_error.h"
#include "temp_dir.h"
#include "text_file.h"

namespace plt {
namespace {

using testing::BlackPixels;
using testing::CornerPixels;
using testing::kCornerPlot;
using testing::PixelRun;
using testing::Pixels;
using testing::Sorted;

// Records what the redraw shows, as the window would.
class RecordingTarget : public PreviewTarget {
 public:
  Canvas& Picture() override { return picture; }
  void ShowPlotPath(const std::string& path) override { label = path; }
  void ShowEdgeStrips(const TEdgeFlags& reached) override { edges = reached; }

  // The sides shown as reached, in the order right, left, top, bottom.
  std::string RedStrips() const {
    std::string red;
    if (!edges) return red;
    for (const auto& [reached, name] : {std::pair{edges->Right, "right "},
                                        {edges->Left, "left "},
                                        {edges->Top, "top "},
                                        {edges->Bottom, "bottom "}}) {
      if (reached) red += name;
    }
    return red;
  }

  Canvas picture;
  std::string label;
  std::optional<TEdgeFlags> edges;  // none until a redraw shows them
};

class RedrawPreviewTest : public ::testing::Test {
 protected:
  // Clears the picture and redraws the plot `content`, as a window handler does.
  void Redraw(const std::string& content, PanDirection step = PanDirection::kNone) {
    state.PlotPath = dir.Write("plot.plt", content);
    ClearPicture(target.picture);
    RedrawPreview(state, target, step);
  }
  std::string RedrawError(const std::string& content, PanDirection step = PanDirection::kNone) {
    return testing::PlotErrorOf([&] { Redraw(content, step); });
  }

  testing::TempDir dir;
  PreviewState state;
  RecordingTarget target;
};

TEST_F(RedrawPreviewTest, DrawsEachMoveFromThePreviousOne) {
  Redraw(kCornerPlot);
  EXPECT_EQ(BlackPixels(target.picture), CornerPixels());
  EXPECT_EQ(target.picture.Pixel(120, 150), Colour::kWhite);
  EXPECT_EQ(target.label, state.PlotPath);
  EXPECT_EQ(target.RedStrips(), "");
  EXPECT_TRUE(target.edges.has_value());
}

TEST_F(RedrawPreviewTest, StartsTheFirstLineAtTheCorner) {
  Redraw(kCornerPlot);  // leaves the pen at (120, 150)
  Redraw("PD2400 0;");
  const Pixels line = BlackPixels(target.picture);
  EXPECT_EQ(line.size(), 250u);  // one pixel per row from 0 to 249
  EXPECT_EQ(target.picture.Pixel(0, 0), Colour::kBlack);
  EXPECT_EQ(target.picture.Pixel(120, 250), Colour::kWhite);
}

TEST_F(RedrawPreviewTest, ReadsCrLfAndLfFilesAlike) {
  Redraw("IN;\r\nSP1;\r\nPU0 0;\r\nPD2400 0;\r\nPD2400 2400;\r\n\x1A");
  EXPECT_EQ(BlackPixels(target.picture), CornerPixels());
}

TEST_F(RedrawPreviewTest, ColoursTheStripsOfTheSidesCrossed) {
  const struct {
    const char* why;
    const char* content;
    const char* red;
  } cases[] = {
      {"no moves", "IN;\nSP1;\n", ""},
      {"a pen-up move left of the picture", "PU0 0;\n", "left "},
      {"past right and bottom", "PU0 0;\nPD7200 -6720;\n", "right bottom "},
      {"above", "PU0 0;\nPD0 6024;\n", "left top "},
  };
  for (const auto& c : cases) {
    Redraw(c.content);
    EXPECT_EQ(target.RedStrips(), c.red) << c.why;
  }
}

TEST_F(RedrawPreviewTest, DrawsWholePlotterLanguageFiles) {
  for (const testing::HpglPicture& c : testing::HpglPictures()) {
    SCOPED_TRACE(c.what);
    Redraw(c.file);
    for (const PixelPoint& p : c.black) EXPECT_EQ(target.picture.Pixel(p.x, p.y), Colour::kBlack) << p.x << "," << p.y;
    for (const PixelPoint& p : c.white) EXPECT_EQ(target.picture.Pixel(p.x, p.y), Colour::kWhite) << p.x << "," << p.y;
    EXPECT_EQ(target.RedStrips(), "");
  }
}

TEST_F(RedrawPreviewTest, DrawsPlotterLanguageFilesInTheirPensColoursAndWidths) {
  for (const testing::HpglColourPicture& c : testing::HpglColourPictures()) {
    SCOPED_TRACE(c.what);
    Redraw(c.file);
    for (const auto& [at, colour] : c.pixels) {
      const Rgb drawn = target.picture.PixelColour(static_cast<int>(at.x), static_cast<int>(at.y));
      EXPECT_EQ(drawn, colour) << at.x << "," << at.y << ": " << int{drawn.red} << " " << int{drawn.green} << " "
                               << int{drawn.blue};
    }
  }
}

// The steps themselves: ApplyPanStepTest.
TEST_F(RedrawPreviewTest, DrawsUnderTheOffsetsWithTheStepApplied) {
  state.OffsetX = 20;
  state.OffsetY = -10;
  Redraw(kCornerPlot, PanDirection::kRight);
  EXPECT_EQ(state.OffsetX, 30);
  EXPECT_EQ(BlackPixels(target.picture), Sorted({PixelRun(50, 240, 149, 240), PixelRun(150, 141, 150, 240)}));
}

// The smallest box around the black pixels: left, top, right, bottom; for
// none, the picture's size and -1.
std::array<std::int64_t, 4> BlackBox(const Canvas& picture) {
  std::array<std::int64_t, 4> box{picture.Width(), picture.Height(), -1, -1};
  for (const PixelPoint& pixel : BlackPixels(picture)) {
    box = {std::min(box[0], pixel.x), std::min(box[1], pixel.y), std::max(box[2], pixel.x), std::max(box[3], pixel.y)};
  }
  return box;
}

// The fitted view spans the long side from the margin, kFitMargin = 8, to
// 504 - 8 = 496, and centres the short side on pixel 252. A line leaves its
// last pixel unpainted, so each drawing runs back to its start.
TEST_F(RedrawPreviewTest, TheFittedViewFillsThePictureInsideTheMargin) {
  const std::string huge = "1" + std::string(300, '0');
  const std::array<std::int64_t, 4> white{PictureSize, PictureSize, -1, -1};
  const struct {
    const char* why;
    std::string content;
    std::array<std::int64_t, 4> box;
  } cases[] = {
      // 488 pixels for 1000 units: 500 units take 244, centred from 130 to 374.
      {"wider than tall, from the pen's start", "PD1000 500;\nPD0 0;\n", {8, 130, 496, 374}},
      // 488 pixels for 400 units: 100 units take 122, centred from 191 to 313.
      {"taller than wide", "PU100 0;\nPD200 -400;\nPD100 0;\n", {191, 8, 313, 496}},
      {"one line", "PU100 100;\nPD300 100;\nPD100 100;\n", {8, 252, 496, 252}},
      {"one point: a line of no length paints nothing", "PU100 100;\nPD100 100;\n", white},
      {"a huge coordinate", "PD0 " + huge + ";\nPD0 0;\n", {252, 8, 252, 496}},
      {"pen-up moves far outside count for nothing",
       "PU-" + huge + " 0;\nPU0 0;\nPD10 10;\nPD0 0;\nPU" + huge + " 0;\n",
       {8, 8, 496, 496}},
      {"nothing drawn stays white", "PU100 100;\n", white},
  };
  state.view = PreviewView::kFitted;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Redraw(c.content);
    EXPECT_EQ(BlackBox(target.picture), c.box);
    EXPECT_EQ(target.RedStrips(), "");
  }
}

// The drawing of 1000 x 500 units, there and back, in pictures of other
// sizes and zoomed. The fitted view takes the scale that fits both axes
// inside the margin and centres the drawing on the other axis.
TEST_F(RedrawPreviewTest, TheFittedViewFillsAPictureOfAnySizeAndZooms) {
  const struct {
    const char* why;
    int width;
    int height;
    double zoom_factor;  // about the centre (252, 252)
    std::array<std::int64_t, 4> box;
  } cases[] = {
      // Rows 8 to 496 take the 500 units: 976 pixels for 1000, centred in
      // 1001 - 17 = 984 from column 8 + (984 - 976) / 2 = 12.
      {"wider picture", 1001, 505, 1, {12, 8, 988, 496}},
      // Columns 8 to 496 take the 1000 units: 244 pixels for 500, centred in
      // 984 rows, from row 8 + 984 - (984 - 244) / 2 = 622 up to 378.
      {"taller picture", 505, 1001, 1, {8, 378, 496, 622}},
      // The ends (8, 374) and (496, 130) go to 2 * p - 252: (-236, 496) and
      // (740, 8). The line falls one row every two columns, so that columns
      // 0 and 504, 236 and 740 steps from its ends, lie on rows 496 - 118
      // and 8 + 118 (the step rule rounds 118.5 down here).
      {"zoomed twice about the centre", 505, 505, 2, {0, 126, 504, 378}},
  };
  state.view = PreviewView::kFitted;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    target.picture = Canvas(c.width, c.height);
    ShowWholeDrawing(state);
    ZoomAbout(state, c.zoom_factor, 252, 252);
    Redraw("PD1000 500;\nPD0 0;\n");
    EXPECT_EQ(BlackBox(target.picture), c.box);
    EXPECT_EQ(target.RedStrips(), "");
  }
}

// The fixed view measures the extent, the fitted one what is drawn; a first
// pass that stops on an error leaves nothing measured.
TEST_F(RedrawPreviewTest, KeepsWhatTheFirstPassMeasured) {
  Redraw("PU-100 7;\nPD1000 500;\nPD0 0;\n");
  ASSERT_TRUE(state.measured);
  EXPECT_EQ(state.measured->extent.MinX, -100);
  EXPECT_EQ(state.measured->extent.MaxX, 1000);
  EXPECT_FALSE(state.measured->drawn);
  EXPECT_EQ(state.measured->edges, target.edges) << "the sides shown";

  state.view = PreviewView::kFitted;
  Redraw("PU-100 7;\nPD1000 500;\nPD0 0;\n");
  ASSERT_TRUE(state.measured);
  EXPECT_EQ(state.measured->drawn, (PlotBounds{{-100, 0}, {1000, 500}}));
  Redraw("PU-100 7;\n");
  ASSERT_TRUE(state.measured);
  EXPECT_FALSE(state.measured->drawn) << "nothing drawn";

  EXPECT_EQ(RedrawError("PU0 0;\nPD12a 5;\n"), "'12a' is not a valid floating point value");
  EXPECT_FALSE(state.measured);
}

TEST_F(RedrawPreviewTest, PansTheFittedViewByTheStep) {
  state.view = PreviewView::kFitted;
  Redraw("PU100 100;\nPD300 100;\nPD100 100;\n", PanDirection::kDown);
  EXPECT_EQ(state.OffsetY, PanStep);
  EXPECT_EQ(BlackBox(target.picture), (std::array<std::int64_t, 4>{8, 262, 496, 262}));
}

TEST_F(RedrawPreviewTest, AFileThatCannotBeOpenedKeepsTheOffsets) {
  state.OffsetX = 40;
  state.PlotPath = (dir.path() / "missing.plt").string();
  ClearPicture(target.picture);
  EXPECT_THROW(RedrawPreview(state, target, PanDirection::kRight), IoError);
  EXPECT_EQ(state.OffsetX, 40);
  EXPECT_EQ(target.label, state.PlotPath);
  EXPECT_TRUE(BlackPixels(target.picture).empty());
}

// A program that confines itself opens the file first and reads only through
// that descriptor, whatever becomes of the path.
TEST_F(RedrawPreviewTest, ReadsAFileOpenedBeforeThroughItsDescriptor) {
  const std::string path = dir.Write("plot.plt", kCornerPlot);
  state.access.opened = OpenLocalFile(path);
  std::filesystem::remove(path);
  ClearPicture(target.picture);
  RedrawPreview(state, target, PanDirection::kNone);
  EXPECT_EQ(BlackPixels(target.picture), CornerPixels());
}

// A window that reads some drives through another process opens each pass's
// file through its opener; an error of a read in the second pass keeps what
// was drawn before it, and the strips stay cleared.
TEST_F(RedrawPreviewTest, OpensEachPassThroughTheGivenOpener) {
  const std::string plot = std::string(kCornerPlot) + std::string(2 * TextFile::kBlockSize, '\n') + "PD0 0;\n";
  const std::string path = dir.Write("plot.plt", plot);
  state.PlotPath = path;
  std::vector<std::string> opened;
  struct FailingAfterFirstBlock final : ByteSource {
    FailingAfterFirstBlock(std::shared_ptr<const ByteSource> file, bool fails) : file(std::move(file)), fails(fails) {}
    std::uint64_t Size() const override { return file->Size(); }
    std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const override {
      if (fails && offset > 0) throw PlotError("No answer");
      return file->ReadAt(offset, into, size);
    }
    const std::shared_ptr<const ByteSource> file;
    const bool fails;
  };
  state.access.open_file = [&opened](const std::string& name) {
    opened.push_back(name);
    return std::make_shared<FailingAfterFirstBlock>(OpenLocalFile(name), opened.size() == 2);
  };
  target.edges = TEdgeFlags{.Right = true};
  ClearPicture(target.picture);
  EXPECT_THROW(RedrawPreview(state, target, PanDirection::kNone), PlotError);
  EXPECT_EQ(opened, std::vector<std::string>({path, path}));
  EXPECT_EQ(BlackPixels(target.picture), CornerPixels());
  EXPECT_EQ(target.RedStrips(), "");
}

TEST_F(RedrawPreviewTest, AMalformedLineStopsBeforeAnythingIsDrawn) {
  Redraw("PU0 0;\nPD7200 -6720;\n");
  EXPECT_EQ(RedrawError(std::string(kCornerPlot) + "PD12a 5;\nPD0 0;\n", PanDirection::kRight),
            "'12a' is not a valid floating point value");
  EXPECT_TRUE(BlackPixels(target.picture).empty());
  EXPECT_EQ(target.RedStrips(), "right bottom ");  // as the last redraw left them
  EXPECT_EQ(state.OffsetX, 10);                    // the step came after the open
}

TEST_F(RedrawPreviewTest, AnUnmappableMoveKeepsTheLinesDrawnSoFar) {
  Redraw("PU0 0;\nPD7200 -6720;\n");
  EXPECT_EQ(RedrawError(std::string(kCornerPlot) + "PD0 1E21;\nPD0 0;\n"), "Invalid floating point operation");
  EXPECT_EQ(BlackPixels(target.picture), CornerPixels());
  EXPECT_EQ(target.RedStrips(), "");
}

// Changes the plot file once, when the redraw has opened it for the second
// pass and shows that no side is reached before reading it.
class ChangingTarget : public RecordingTarget {
 public:
  ChangingTarget(std::string path, std::function<void(const std::string&)> change)
      : path_(std::move(path)), change_(std::move(change)) {}
  void ShowEdgeStrips(const TEdgeFlags& reached) override {
    if (change_) std::exchange(change_, nullptr)(path_);
    RecordingTarget::ShowEdgeStrips(reached);
  }

 private:
  std::string path_;
  std::function<void(const std::string&)> change_;
};

TEST_F(RedrawPreviewTest, AFileChangedBetweenThePassesIsDrawnAsTheSecondPassReadsIt) {
  const Pixels corner = CornerPixels();
  const struct {
    const char* why;
    std::function<void(const std::string&)> change;
    Pixels pixels;
    std::string error;
  } cases[] = {
      {"deleted: the open file still reads whole", [](const std::string& path) { std::remove(path.c_str()); }, corner,
       ""},
      {"truncated after its first move",
       [](const std::string& path) { std::filesystem::resize_file(path, 7); },
       {},
       ""},
      {"grown by a move back to the start: read as it was at the open",
       [](const std::string& path) { std::ofstream(path, std::ios::app) << "PD0 0;\n"; }, corner, ""},
      {"rewritten with a malformed move",
       [](const std::string& path) { std::ofstream(path, std::ios::trunc) << "PU0 0;\nPD12a 5;\n"; },
       {},
       "'12a' is not a valid floating point value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    state.PlotPath = dir.Write("plot.plt", kCornerPlot);
    ChangingTarget changing(state.PlotPath, c.change);
    changing.edges = TEdgeFlags{.Left = true};
    ClearPicture(changing.picture);
    try {
      RedrawPreview(state, changing, PanDirection::kNone);
      EXPECT_EQ(c.error, "");
    } catch (const PlotError& error) {
      EXPECT_EQ(error.what(), c.error);
    }
    EXPECT_EQ(BlackPixels(changing.picture), c.pixels);
    EXPECT_EQ(changing.RedStrips(), "");
  }
}

}  // namespace
}  // namespace plt
