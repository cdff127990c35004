#include "fit_mapping.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "drawn_bounds.h"
#include "picture_geometry.h"

namespace plt {
namespace {

constexpr std::int64_t kFirst = kFitMargin;                   // the fitted drawing's first pixel
constexpr std::int64_t kLast = PictureSize - 1 - kFitMargin;  // and its last
constexpr std::int64_t kCentre = (PictureSize - 1) / 2;

// A polyline through `points`, the pen lifted to the first one.
std::vector<TPlotCommand> Polyline(const std::vector<PlotPoint>& points) {
  std::vector<TPlotCommand> moves;
  moves.reserve(points.size());
  for (const PlotPoint& point : points) moves.push_back(TPlotCommand{moves.empty(), point.X, point.Y});
  return moves;
}

std::optional<PlotBounds> BoundsOf(const std::vector<TPlotCommand>& moves) {
  DrawnBounds bounds;
  for (const TPlotCommand& move : moves) bounds.Move(move);
  return bounds.Bounds();
}

struct PixelBox {
  PixelPoint low{INT64_MAX, INT64_MAX};
  PixelPoint high{INT64_MIN, INT64_MIN};
};

// The least and largest pixels of all the points the polyline draws, fitted.
PixelBox FittedPixels(const std::vector<PlotPoint>& points) {
  const FitMapping mapping(BoundsOf(Polyline(points)), 0, 0);
  PixelBox box;
  for (const PlotPoint& point : points) {
    const PixelPoint pixel = mapping.Map(point);
    box.low = PixelPoint{std::min(box.low.x, pixel.x), std::min(box.low.y, pixel.y)};
    box.high = PixelPoint{std::max(box.high.x, pixel.x), std::max(box.high.y, pixel.y)};
  }
  return box;
}

// The fitted pixels of one axis: on the long side they reach both margins,
// on the short side they lie between them with as much room on either side,
// within a pixel.
void ExpectFittedAxis(std::int64_t low, std::int64_t high, bool long_side) {
  if (long_side) {
    EXPECT_EQ(low, kFirst);
    EXPECT_EQ(high, kLast);
    return;
  }
  EXPECT_GE(low, kFirst);
  EXPECT_LE(high, kLast);
  EXPECT_LE(std::abs((low - kFirst) - (kLast - high)), 1) << low << " " << high;
}

void ExpectFitted(const std::vector<PlotPoint>& points) {
  const PlotBounds bounds = *BoundsOf(Polyline(points));
  const double width = bounds.high.X / 2 - bounds.low.X / 2;
  const double height = bounds.high.Y / 2 - bounds.low.Y / 2;
  const PixelBox box = FittedPixels(points);
  ExpectFittedAxis(box.low.x, box.high.x, width >= height && width > 0);
  ExpectFittedAxis(box.low.y, box.high.y, height >= width && height > 0);
}

TEST(FitMappingTest, DrawingsTouchTheMarginOnTheLongSideAndAreCentredOnTheShortSide) {
  const struct {
    const char* why;
    std::vector<PlotPoint> points;
  } cases[] = {
      {"landscape", {{0, 0}, {2400, 0}, {2400, 1200}}},
      {"portrait", {{0, 0}, {100, 3000}, {-700, 10}}},
      {"square", {{-5, -5}, {5, 5}}},
      {"far from the origin", {{1e6, -1e6}, {1e6 + 4200, -1e6 + 2970}}},
      {"fractions", {{0.1, 0.7}, {3.3, 1e-3}, {2.9, 0.35}}},
      {"one point", {{7, 7}, {7, 7}}},
      {"one line across", {{0, 5}, {2400, 5}}},
      {"one line up", {{-3, -4000}, {-3, 4000}}},
      {"a slanted line", {{0, 0}, {1, 1e-9}}},
      {"spans beyond the double range", {{-DBL_MAX, -DBL_MAX}, {DBL_MAX, DBL_MAX}}},
      {"a width beyond the double range", {{-1.7e308, 0}, {1.7e308, 3e307}}},
      {"a huge coordinate", {{1e300, 0}, {1e300 + 1e285, 1e284}}},
      {"a huge coordinate and the origin", {{0, 0}, {1e300, 2}}},
      {"two doubles side by side", {{1e300, 0}, {std::nextafter(1e300, 2e300), 0}}},
      {"tiny", {{0, 0}, {1e-300, 3e-301}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ExpectFitted(c.points);
  }
}

TEST(FitMappingTest, RandomDrawingsFit) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_int_distribution<int> exponent(-40, 1020);
  for (int i = 0; i < 20000; ++i) {
    const double scale_x = std::ldexp(1.0, exponent(random));
    const double scale_y = random() % 4 == 0 ? scale_x : std::ldexp(1.0, exponent(random));
    const PlotPoint shift{unit(random) * std::ldexp(1.0, exponent(random)), unit(random) * scale_y};
    std::vector<PlotPoint> points(2 + random() % 5);
    for (PlotPoint& point : points)
      point = PlotPoint{shift.X + unit(random) * scale_x, shift.Y + unit(random) * scale_y};
    SCOPED_TRACE(i);
    ExpectFitted(points);
    if (HasFailure()) return;
  }
}

TEST(FitMappingTest, MapsTheCornersOfARectangleYUp) {
  // 2400 x 1200 units: 488 / 2400 pixels a unit, 244 pixels high.
  const FitMapping mapping(PlotBounds{{0, 0}, {2400, 1200}}, 0, 0);
  EXPECT_EQ(mapping.Map({0, 0}), (PixelPoint{kFirst, kCentre + 244 / 2}));
  EXPECT_EQ(mapping.Map({2400, 1200}), (PixelPoint{kLast, kCentre - 244 / 2}));
  EXPECT_EQ(mapping.Map({1200, 600}), (PixelPoint{kCentre, kCentre}));
}

TEST(FitMappingTest, PutsAPointOnTheCentre) {
  EXPECT_EQ(FitMapping(PlotBounds{{7, -3}, {7, -3}}, 0, 0).Map({7, -3}), (PixelPoint{kCentre, kCentre}));
  EXPECT_EQ(FitMapping(PlotBounds{{1e300, 1e300}, {1e300, 1e300}}, 0, 0).Map({1e300, 1e300}),
            (PixelPoint{kCentre, kCentre}));
  // An empty drawing stands at the pen's start; nothing is drawn there.
  EXPECT_EQ(FitMapping(std::nullopt, 0, 0).Map(kPenStart), (PixelPoint{kCentre, kCentre}));
  // Around a point, the fixed view's 24 units a pixel.
  EXPECT_EQ(FitMapping(PlotBounds{{7, -3}, {7, -3}}, 0, 0).Map({7 + 240, -3 - 480}),
            (PixelPoint{kCentre + 10, kCentre + 20}));
}

TEST(FitMappingTest, RoundsHalvesToEven) {
  // 488 units across: one pixel a unit, the line on the centre row.
  const FitMapping mapping(PlotBounds{{0, 0}, {488, 0}}, 0, 0);
  EXPECT_EQ(mapping.Map({0.5, 0}).x, 8);    // 8.5
  EXPECT_EQ(mapping.Map({1.5, 0}).x, 10);   // 9.5
  EXPECT_EQ(mapping.Map({0, 0.5}).y, 252);  // 251.5
  EXPECT_EQ(mapping.Map({0, 1.5}).y, 250);  // 250.5
}

TEST(FitMappingTest, PansByTheOffsets) {
  const PlotBounds bounds{{0, 0}, {2400, 1200}};
  const PixelPoint unpanned = FitMapping(bounds, 0, 0).Map({300, 400});
  EXPECT_EQ(FitMapping(bounds, 10, -1100).Map({300, 400}), (PixelPoint{unpanned.x + 10, unpanned.y - 1100}));
}

// 2400 x 1200 units in pictures of other sizes: the axis that takes the
// smaller scale spans its margins, the other is centred.
TEST(FitMappingTest, FillsPicturesOfAnySize) {
  const PlotBounds bounds{{0, 0}, {2400, 1200}};
  const struct {
    const char* why;
    int width;
    int height;
    PixelPoint low_left;    // of (0, 0)
    PixelPoint high_right;  // of (2400, 1200)
  } cases[] = {
      {"the fixed view's size", 505, 505, {kFirst, kCentre + 122}, {kLast, kCentre - 122}},
      // 1001 - 17 = 984 columns would take 2400 units; the 488 rows take
      // 1200 units, so 976 columns 2400, from 8 + (984 - 976) / 2 = 12.
      {"wide", 1001, 505, {12, 496}, {12 + 976, 8}},
      // 488 columns for 2400 units: 244 rows for 1200, centred in 984 rows
      // from 8: bottom 8 + 984 - (984 - 244) / 2 = 622.
      {"tall", 505, 1001, {8, 622}, {496, 622 - 244}},
      // 2400 units over 17 - 17 = 0 columns: the drawing shrinks to a point
      // on column 8 and row 8 + 0 + (488 - 0) / 2.
      {"no room across", 17, 505, {8, 252}, {8, 252}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const FitMapping mapping(bounds, 0, 0, c.width, c.height);
    EXPECT_EQ(mapping.Map({0, 0}), c.low_left);
    EXPECT_EQ(mapping.Map({2400, 1200}), c.high_right);
  }
  // A point on the centre of a picture of odd sizes, at the fixed view's scale.
  EXPECT_EQ(FitMapping(PlotBounds{{7, -3}, {7, -3}}, 0, 0, 1001, 605).Map({7 + 240, -3}), (PixelPoint{500 + 10, 302}));
}

// Zooming multiplies the fitted positions and moves them; the pan offsets
// come after the rounding.
TEST(FitMappingTest, ZoomsThePositionsAndThenPans) {
  const PlotBounds bounds{{0, 0}, {2400, 1200}};  // fitted from (8, 374) to (496, 130)
  const struct {
    const char* why;
    FitZoom zoom;
    std::int32_t offset_x;
    PixelPoint low_left;
    PixelPoint high_right;
  } cases[] = {
      {"the whole drawing", {}, 0, {8, 374}, {496, 130}},
      {"twice, about (252, 252)", {2, -252, -252}, 0, {2 * 8 - 252, 2 * 374 - 252}, {2 * 496 - 252, 2 * 130 - 252}},
      {"moved only", {1, 10.5, -3}, 0, {18, 371}, {506, 127}},  // 18.5 and 506.5 round to even
      {"four times and panned", {4, 0, 0}, -30, {4 * 8 - 30, 4 * 374}, {4 * 496 - 30, 4 * 130}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const FitMapping mapping(bounds, c.offset_x, 0, PictureSize, PictureSize, c.zoom);
    EXPECT_EQ(mapping.Map({0, 0}), c.low_left);
    EXPECT_EQ(mapping.Map({2400, 1200}), c.high_right);
  }
}

TEST(FitMappingTest, ZoomsAboutAPointThatKeepsItsPlace) {
  const struct {
    const char* why;
    FitZoom zoom;
    double factor;
    double x;
    double y;
    FitZoom zoomed;
  } cases[] = {
      // Position p goes to 2 * p + shift; (100, 50) stays with shift -p.
      {"in from the whole drawing", {}, 2, 100, 50, {2, -100, -50}},
      {"in again about the origin", {4, 10, 20}, 2, 0, 0, {8, 20, 40}},
      {"in about where the shift is", {4, 10, 20}, 2, 10, 20, {8, 10, 20}},
      {"out by half", {8, 20, 40}, 0.5, 0, 0, {4, 10, 20}},
      {"out to the whole drawing", {2, -100, -50}, 0.5, 100, 50, {}},
      {"out beyond the whole drawing", {1.25, 7, 7}, 0.5, 0, 0, {}},
      {"out from the whole drawing", {}, 1 / kZoomStep, 60, 60, {}},
      {"in beyond the most", {kMostZoom / 2, 0, 0}, 4, 10, 0, {kMostZoom, -10, 0}},
      {"at the most already", {kMostZoom, 5, 5}, kZoomStep, 0, 0, {kMostZoom, 5, 5}},
  };
  const PlotBounds bounds{{0, 0}, {2400, 1200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const FitZoom zoomed = ZoomedAbout(c.zoom, c.factor, c.x, c.y);
    EXPECT_EQ(zoomed, c.zoomed);
    // The plotter point under (x, y) stays there.
    const PlotPoint before = FitMapping(bounds, 0, 0, PictureSize, PictureSize, c.zoom).PlotPointAt(c.x, c.y);
    const PlotPoint after = FitMapping(bounds, 0, 0, PictureSize, PictureSize, zoomed).PlotPointAt(c.x, c.y);
    if (zoomed != FitZoom{}) {
      EXPECT_NEAR(after.X, before.X, 1e-6);
      EXPECT_NEAR(after.Y, before.Y, 1e-6);
    }
  }
}

TEST(FitMappingTest, StepsInAndOutComeBackToTheWholeDrawing) {
  FitZoom zoom;
  for (int i = 0; i < 7; ++i) zoom = ZoomedAbout(zoom, kZoomStep, 100 + i, 300 - i);
  EXPECT_GT(zoom.scale, 4);
  for (int i = 6; i >= 0; --i) zoom = ZoomedAbout(zoom, 1 / kZoomStep, 100 + i, 300 - i);
  EXPECT_EQ(zoom, FitZoom{});
}

// The plotter point at a pixel position: 2400 x 1200 units fitted from
// (8, 374) to (496, 130), 488 pixels for 2400 units.
TEST(FitMappingTest, FindsThePlotterPointAtAPixelPosition) {
  const PlotBounds bounds{{0, 0}, {2400, 1200}};
  const struct {
    const char* why;
    std::int32_t offset_x;
    std::int32_t offset_y;
    int width;
    FitZoom zoom;
    double x;
    double y;
    PlotPoint point;
  } cases[] = {
      {"the low corner", 0, 0, 505, {}, 8, 374, {0, 0}},
      {"the high corner", 0, 0, 505, {}, 496, 130, {2400, 1200}},
      {"the centre", 0, 0, 505, {}, 252, 252, {1200, 600}},
      {"a pixel right and up", 0, 0, 505, {}, 253, 251, {1200 + 2400.0 / 488, 600 + 2400.0 / 488}},
      {"between pixels", 0, 0, 505, {}, 8.5, 374, {2400.0 / 488 / 2, 0}},
      {"panned", 10, -20, 505, {}, 18, 354, {0, 0}},
      {"zoomed twice about the centre", 0, 0, 505, {2, -252, -252}, 2 * 8 - 252, 2 * 374 - 252, {0, 0}},
      {"a wide picture", 0, 0, 1001, {}, 12, 496, {0, 0}},
      {"outside the drawing", 0, 0, 505, {}, 0, 504, {-8 * 2400.0 / 488, -130 * 2400.0 / 488}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const PlotPoint point = FitMapping(bounds, c.offset_x, c.offset_y, c.width, 505, c.zoom).PlotPointAt(c.x, c.y);
    EXPECT_NEAR(point.X, c.point.X, 1e-9);
    EXPECT_NEAR(point.Y, c.point.Y, 1e-9);
  }
}

TEST(FitMappingTest, MapsPointsFarOutsideTheDrawingFarOutsideThePicture) {
  const struct {
    const char* why;
    PlotBounds bounds;
    PlotPoint point;
  } cases[] = {
      {"across the double range", {{1e308, 0}, {1e308, 0}}, {-1e308, 1e308}},
      {"a tiny drawing", {{0, 0}, {1e-300, 1e-300}}, {-1, 1}},
      {"a drawing below the double range's reach", {{0, 0}, {1e-320, 0}}, {-DBL_MAX, DBL_MAX}},
  };
  for (const auto& c : cases) {
    const PixelPoint pixel = FitMapping(c.bounds, 1100, -1100).Map(c.point);
    EXPECT_LT(pixel.x, -0x1p61) << c.why;
    EXPECT_LT(pixel.y, -0x1p61) << c.why;
  }
}

}  // namespace
}  // namespace plt
