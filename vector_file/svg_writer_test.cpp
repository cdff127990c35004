/*
 * Feeds moves, areas and pens to an SvgWriter and checks the SVG text that comes out. The
 * round-trip tests parse the path data back into lines and areas and compare them with a list
 * worked out directly from the fed items, so they hold however the writer splits its paths. Other
 * tests compare exact text for the head, pens and area colours, bound the points in a path, or run
 * xmllint over a document. Each document comes from SvgOf, which calls Begin, feeds the items and
 * calls Finish, in that order.
 */
#include "svg_writer.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "process.h"
#include "svg_path_data.h"
#include "temp_dir.h"

namespace plt {
namespace {

using testing::AttributeOf;
using testing::PathData;

// Up moves the pen without drawing; Down draws a line from where the previous move ended.
TPlotCommand Up(double x, double y) { return TPlotCommand{true, x, y}; }
TPlotCommand Down(double x, double y) { return TPlotCommand{false, x, y}; }

// What a drawing shows, in the order it is drawn: lines, and filled areas
// as rings of corners.
struct Line {
  PlotPoint from;
  PlotPoint to;
  friend bool operator==(const Line&, const Line&) = default;
};
struct Area {
  std::vector<std::vector<PlotPoint>> rings;
  FillRule rule = FillRule::kEvenOdd;
  Rgb colour = kBlackRgb;
  friend bool operator==(const Area&, const Area&) = default;
};
using Drawn = std::variant<Line, Area>;

// What the writer is fed: a move, an area, or a pen.
using Item = std::variant<TPlotCommand, Area, PenStyle>;

void Feed(SvgWriter& writer, const std::vector<Item>& items) {
  for (const Item& item : items) {
    if (const auto* move = std::get_if<TPlotCommand>(&item)) {
      writer.Move(*move);
      continue;
    }
    if (const auto* pen = std::get_if<PenStyle>(&item)) {
      writer.ChangePen(*pen);
      continue;
    }
    const Area& area = std::get<Area>(item);
    // The rings are laid end to end in one list, and the sizes tell where each stops: rings of 3,
    // 1 and 2 corners give six corners and the sizes 3, 1, 2.
    std::vector<PlotPoint> corners;
    std::vector<std::uint32_t> ring_sizes;
    for (const auto& ring : area.rings) {
      corners.insert(corners.end(), ring.begin(), ring.end());
      ring_sizes.push_back(static_cast<std::uint32_t>(ring.size()));
    }
    writer.Fill(FilledArea{corners, ring_sizes, area.rule, area.colour});
  }
}

std::string SvgOf(const std::vector<Item>& items, const std::optional<PlotBounds>& bounds) {
  std::ostringstream out;
  SvgWriter writer(out);
  writer.Begin(bounds);
  Feed(writer, items);
  // Finish comes before the text is read, as the closing tags are part of what the tests expect.
  writer.Finish();
  return out.str();
}

// The lines of the pen-down moves and the areas with a corner, as fed.
std::vector<Drawn> DrawnBy(const std::vector<Item>& items) {
  std::vector<Drawn> drawn;
  // A first move with the pen down draws a line from here, so the expected list needs the same
  // start as the writer.
  PlotPoint pen = kPenStart;
  // A PenStyle matches neither branch: it draws nothing and leaves the pen's position alone, so
  // the round trip does not check line colours or widths.
  for (const Item& item : items) {
    if (const auto* move = std::get_if<TPlotCommand>(&item)) {
      const PlotPoint to{move->X, move->Y};
      if (!move->PenUp) drawn.push_back(Line{pen, to});
      // Pen-up moves count here too, since the next line starts where they end.
      pen = to;
    } else if (const auto* area = std::get_if<Area>(&item); area && !area->rings.empty()) {
      drawn.push_back(*area);
    }
  }
  return drawn;
}

// Reads back what the paths of an SVG document draw.
std::vector<Drawn> DrawnIn(std::string_view svg) {
  std::vector<Drawn> drawn;
  for (std::size_t start = svg.find("<path "); start != std::string_view::npos; start = svg.find("<path ", start + 1)) {
    // The element is cut off before its "/>", so that attributes are looked up in this path and
    // not in a later one.
    const std::string_view element = svg.substr(start, svg.find("/>", start) - start);
    auto subpaths = PathData(AttributeOf(element, "d")).Subpaths();
    // The fill rule tells the two kinds of path apart: a path that has one is read as an area, a
    // path without one as lines.
    const std::string_view rule = AttributeOf(element, "fill-rule");
    if (!rule.empty()) {
      // The colour stays at the default black, so an area fed in another colour would not compare
      // equal in a round trip.
      drawn.push_back(Area{std::move(subpaths), rule == "nonzero" ? FillRule::kNonZero : FillRule::kEvenOdd});
      continue;
    }
    for (const auto& subpath : subpaths) {
      // A subpath of n points gives n - 1 lines: "M0 0L1 0 2 0" reads as 0,0 to 1,0 and 1,0 to
      // 2,0. A subpath of one point gives none.
      for (std::size_t i = 1; i < subpath.size(); ++i) drawn.push_back(Line{subpath[i - 1], subpath[i]});
    }
  }
  return drawn;
}

void ExpectReadsBack(const std::vector<Item>& items) {
  // The bounds are the same small square whatever is fed, so items far outside them must still
  // read back unchanged.
  const std::string svg = SvgOf(items, PlotBounds{{-1, -1}, {1, 1}});
  // Coordinates are compared exactly, with no tolerance, so every number must be written with
  // enough digits to restore the same double. Minus zero equals zero, so -0 written as "0" still
  // matches.
  EXPECT_EQ(DrawnIn(svg), DrawnBy(items)) << svg;
}

TEST(SvgWriterTest, PathDataReadsBackAsTheLinesAndAreasFed) {
  const Area square{{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, FillRule::kEvenOdd};
  // Rings of 3, 1 and 2 corners: the short ones must survive as rings of their own and not be
  // dropped or merged.
  const Area rings{{{{0, 0}, {9, 0}, {0, 9}}, {{1, 1}}, {{-2.5, 3}, {4, -1e-7}}}, FillRule::kNonZero};
  const struct {
    const char* why;
    std::vector<Item> items;
  } cases[] = {
      {"nothing", {}},
      {"pen-up moves only", {Up(5, 5), Up(6, 6)}},
      {"the first line from the origin", {Down(2400, 0), Down(2400, 2400)}},
      {"polylines", {Up(1, 2), Down(3, 4), Down(5, -6), Up(7, 8), Up(9, 10), Down(11, 12)}},
      {"a line to where the pen stands", {Up(1, 1), Down(1, 1), Down(1, 1)}},
      {"an area between lines of one polyline", {Up(0, 0), Down(5, 5), square, Down(6, 0)}},
      {"rings, one of a corner", {rings, Down(1, 1)}},
      {"an area of no corners", {Down(1, 1), Area{}, Down(2, 2)}},
      {"numbers of every kind",
       {Down(0.1, -0.0), Down(1.0 / 3, -123456789.123), Down(DBL_MAX, -DBL_MAX), Down(5e-324, 1e-320),
        Down(-1e300, 2.5e-8)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ExpectReadsBack(c.items);
  }
}

// Any finite double, from its bits.
double AnyDouble(std::mt19937_64& random) {
  for (;;) {
    // All 64 bits are random, so very small and very large magnitudes turn up as readily as
    // ordinary ones. About 1 draw in 2048 has the exponent of an infinity or NaN and is drawn
    // again; a NaN would not even equal itself in the comparison.
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) return value;
  }
}

TEST(SvgWriterTest, LongRunsOfRandomMovesReadBack) {
  // The fixed seed gives the same moves on each run, so a failure can be repeated.
  std::mt19937_64 random(3);
  std::vector<Item> items;
  // There are more moves than one path may hold, so the run has to be cut; a path that did not
  // restart where the last one ended would lose or shift a line.
  for (int i = 0; i < 3 * SvgWriter::kPointsPerPath; ++i) {
    const bool pen_up = random() % 50 == 0;
    // Braces evaluate their parts from left to right, which keeps the order of the random draws
    // fixed. About half of the y values are multiples of 0.1 instead, such as 3 * 0.1, which needs
    // 17 digits to read back.
    items.push_back(TPlotCommand{pen_up, AnyDouble(random), random() % 2 == 0 ? AnyDouble(random) : i * 0.1});
  }
  ExpectReadsBack(items);
}

TEST(SvgWriterTest, WritesAHeadInMillimetresAndAViewBoxInPlotterUnitsYUp) {
  // 6400 x 3200 units with a margin of 100, 0.025 mm a unit.
  const std::string svg =
      SvgOf({Up(0, 0), Down(6400, 3200), Area{{{{0, 0}, {1, 0}, {0, 1}}}}}, PlotBounds{{0, 0}, {6400, 3200}});
  // The width is 6400 + 2 * 100 = 6600 units, times 0.025 = 165 mm; the height is 3200 + 200 =
  // 3400 units, or 85 mm. The group turns y over, so the top edge at 3300 becomes the view box's
  // -3300.
  EXPECT_EQ(svg,
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"165mm\" height=\"85mm\" "
            "viewBox=\"-100 -3300 6600 3400\">\n"
            "<g transform=\"scale(1,-1)\" fill=\"none\" stroke=\"#000\" stroke-width=\"14\" "
            "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n"
            "<path d=\"M0 0L6400 3200\"/>\n"
            "<path fill=\"#000000\" stroke=\"none\" fill-rule=\"evenodd\" d=\"M0 0L1 0 0 1Z\"/>\n"
            "</g>\n"
            "</svg>\n");
}

// A path of lines names its pen's colour and width where they differ from
// the group's black and 14 units, the thinnest pen 1 unit wide; a new pen
// starts a new path, the same pen again does not; an area names its colour.
TEST(SvgWriterTest, WritesEachPensColourAndWidthAndEachAreasColour) {
  const struct {
    const char* what;
    std::vector<Item> items;
    const char* paths;
  } cases[] = {
      {"a red pen", {PenStyle{Rgb{255, 0, 0}}, Up(0, 0), Down(1, 0)}, "<path stroke=\"#ff0000\" d=\"M0 0L1 0\"/>\n"},
      {"a wide pen", {PenStyle{kBlackRgb, 40}, Up(0, 0), Down(1, 0)}, "<path stroke-width=\"40\" d=\"M0 0L1 0\"/>\n"},
      {"the thinnest pen",
       {PenStyle{kBlackRgb, 0}, Up(0, 0), Down(1, 0)},
       "<path stroke-width=\"1\" d=\"M0 0L1 0\"/>\n"},
      {"a pen changed within a run",
       {Up(0, 0), Down(1, 0), PenStyle{Rgb{0, 128, 255}, 20}, Down(2, 0), PenStyle{Rgb{0, 128, 255}, 20}, Down(3, 0)},
       "<path d=\"M0 0L1 0\"/>\n<path stroke=\"#0080ff\" stroke-width=\"20\" d=\"M1 0L2 0 3 0\"/>\n"},
      {"an area of a colour",
       {Area{{{{0, 0}, {1, 0}, {0, 1}}}, FillRule::kNonZero, Rgb{255, 204, 204}}},
       "<path fill=\"#ffcccc\" stroke=\"none\" fill-rule=\"nonzero\" d=\"M0 0L1 0 0 1Z\"/>\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string svg = SvgOf(c.items, PlotBounds{{0, 0}, {10, 10}});
    // Only the text between the first path and the group's end is compared, so the head may change
    // without touching these cases.
    const std::size_t first_path = svg.find("<path");
    EXPECT_EQ(svg.substr(first_path, svg.find("</g>") - first_path), c.paths);
  }
}

TEST(SvgWriterTest, CutsLongRunsIntoPathsOfBoundedLength) {
  std::vector<Item> items;
  items.reserve(5 * SvgWriter::kPointsPerPath);
  // No move lifts the pen, so the input is a single polyline and each cut is the writer's own.
  for (int i = 0; i < 5 * SvgWriter::kPointsPerPath; ++i) items.push_back(Down(i, i % 7));
  const std::string svg = SvgOf(items, std::nullopt);
  std::size_t paths = 0;
  for (std::size_t start = svg.find("<path "); start != std::string::npos; start = svg.find("<path ", start + 1)) {
    ++paths;
    // Counting the first subpath is enough, as a run without pen-up moves gives no reason for a
    // second one in a path.
    const std::size_t points =
        PathData(AttributeOf(svg.substr(start, svg.find("/>", start) - start), "d")).Subpaths().front().size();
    EXPECT_LE(points, static_cast<std::size_t>(SvgWriter::kPointsPerPath));
  }
  // With five times kPointsPerPath moves and at most kPointsPerPath points in a path, fewer than
  // five paths would mean lost points.
  EXPECT_GE(paths, 5u);
}

TEST(SvgWriterTest, WritesWellFormedXml) {
  // The bounds of the last case are 2 * DBL_MAX wide, which overflows a double; the document must
  // still be well-formed XML.
  const struct {
    const char* why;
    std::vector<Item> items;
    std::optional<PlotBounds> bounds;
  } cases[] = {
      {"nothing drawn", {}, std::nullopt},
      {"lines and an area",
       {Up(0, 0), Down(10, 10), Area{{{{0, 0}, {5, 0}, {0, 5}}}, FillRule::kNonZero}, Down(-3, 4)},
       PlotBounds{{-3, 0}, {10, 10}}},
      {"huge coordinates", {Up(-DBL_MAX, 0), Down(DBL_MAX, 1e-300)}, PlotBounds{{-DBL_MAX, 0}, {DBL_MAX, 1e-300}}},
  };
  const testing::TempDir scratch;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string file = scratch.Write("drawing.svg", SvgOf(c.items, c.bounds));
    // xmllint exits with a status other than 0 on malformed XML; --noout keeps it from printing
    // the document back.
    const testing::ProcessResult lint = testing::RunProcess({"/usr/bin/xmllint", "--noout", file}, scratch.path());
    EXPECT_EQ(lint.status, 0);
    EXPECT_EQ(lint.err, "");
  }
}

}  // namespace
}  // namespace plt
