// Runs the real plt-render for the fitted view and the SVG export.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "image_pixels.h"
#include "render_fixture.h"
#include "svg_path_data.h"

namespace plt {
namespace {

using testing::BlackPixels;
using testing::Image;
using testing::ImageSize;
using testing::PixelRun;
using testing::ReadBmp;
using testing::ReadFile;
using testing::ReadPng;
using testing::Sorted;

// An L 100000 units wide and 50000 tall, far right of the fixed view.
constexpr const char* kWideL = "PU100000 50000;\nPD100000 0;\nPD200000 0;\n";

// The fitted view spans the long side from pixel 8 to 496: 100000 units
// take 488 pixels, the 50000 units of the short side 244, centred from 130
// to 374. The last line leaves its end pixel, (496, 374), unpainted.
TEST_F(RenderTest, FitsTheDrawingIntoThePicture) {
  const std::string plot = Plot(kWideL);
  const Result fixed = Render({"--fail-if-empty", plot, Output()});
  EXPECT_EQ(fixed.status, 3) << "the fixed view shows nothing of it";
  const Result fitted = Render({"--fit", "--fail-if-empty", plot, Output()});
  ASSERT_EQ(fitted.status, 0) << fitted.err;
  EXPECT_EQ(fitted.out, "edges: none\n");
  EXPECT_EQ(BlackPixels(ReadBmp(Output())), Sorted({PixelRun(8, 130, 8, 374), PixelRun(8, 374, 495, 374)}));
  const std::string thumbnail = (dir.path() / "thumbnail.png").string();
  ASSERT_EQ(Render({"--fit", "--size", "64", plot, thumbnail}).status, 0);
  const Image scaled = ReadPng(thumbnail);
  EXPECT_EQ(scaled.size, ImageSize(64, 64));
  EXPECT_LT(scaled.Grey(32, 47), 255) << "the foot of the L, scaled";
}

// The lines that the stroked paths of an SVG document draw.
std::vector<std::pair<PlotPoint, PlotPoint>> LinesIn(std::string_view svg) {
  std::vector<std::pair<PlotPoint, PlotPoint>> lines;
  for (std::size_t at = svg.find("<path "); at != std::string_view::npos; at = svg.find("<path ", at + 1)) {
    const std::string_view element = svg.substr(at, svg.find("/>", at) - at);
    for (const auto& subpath : testing::PathData(testing::AttributeOf(element, "d")).Subpaths()) {
      for (std::size_t i = 1; i < subpath.size(); ++i) lines.emplace_back(subpath[i - 1], subpath[i]);
    }
  }
  return lines;
}

TEST_F(RenderTest, WritesTheDrawingAsSvg) {
  const std::string plot = Plot(std::string(kWideL) + "PU0 0;\nPD-5.5 7;\n");
  const std::vector<std::pair<PlotPoint, PlotPoint>> lines = {
      {{100000, 50000}, {100000, 0}}, {{100000, 0}, {200000, 0}}, {{0, 0}, {-5.5, 7}}};
  const std::string named = (dir.path() / "drawing.SVG").string();
  const std::string chosen = (dir.path() / "drawing.out").string();
  for (const auto& arguments : {std::vector<std::string>{plot, named},
                                std::vector<std::string>{"--format", "svg", "--fit", "--size", "64", plot, chosen}}) {
    const std::string& output = arguments.back();
    const Result result = Render(arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(testing::RunProcess({"/usr/bin/xmllint", "--noout", output}, dir.path()).status, 0);
    EXPECT_EQ(LinesIn(ReadFile(output)), lines) << output;
  }
}

// A square 50 mm wide drawn by an SVG renderer 200 pixels wide, a quarter
// of a millimetre a pixel: its 0.35 mm strokes darken a pixel or two on each
// side of the middle row, and its inside stays white.
TEST_F(RenderTest, TheSvgLinesShowInAnSvgRenderer) {
  const std::string plot = Plot("IN;SP1;PU0,0;PD2000,0,2000,2000,0,2000,0,0;PU;");
  const std::string svg = (dir.path() / "square.svg").string();
  ASSERT_EQ(Render({plot, svg}).status, 0);
  const std::string png = (dir.path() / "square.png").string();
  ASSERT_EQ(
      testing::RunProcess({RSVG_CONVERT, "--width", "200", "--background-color", "white", svg, "-o", png}, dir.path())
          .status,
      0);
  const Image picture = ReadPng(png);
  ASSERT_EQ(picture.size.width, 200);
  const int middle = picture.size.height / 2;
  int dark = 0;
  for (int x = 0; x < picture.size.width; ++x) dark += picture.Grey(x, middle) < 128;
  EXPECT_GE(dark, 2) << "both sides of the square";
  EXPECT_LE(dark, 6);
  EXPECT_EQ(picture.Grey(100, middle), 255);
}

TEST_F(RenderTest, LeavesTheSvgOutputAloneOnAPlotErrorOrNothingDrawn) {
  const std::string output = (dir.path() / "drawing.svg").string();
  const struct {
    const char* content;
    std::vector<std::string> options;
    int status;
  } cases[] = {
      {"PU0 0;\nPD10 10;\nPD12a 5;\n", {}, 1},
      {"PU0 0;\nPU10 10;\n", {"--fail-if-empty"}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    dir.Write("drawing.svg", "precious");
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {Plot(c.content), output});
    EXPECT_EQ(Render(arguments).status, c.status);
    EXPECT_EQ(ReadFile(output), "precious");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      EXPECT_NE(entry.path().filename().string().rfind(".plt-render", 0), 0u) << "a new file left behind";
    }
  }
}

}  // namespace
}  // namespace plt
