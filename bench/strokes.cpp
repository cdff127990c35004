#include "strokes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "placement.h"

namespace plt {
namespace {

// Plotter units a run of long lines spans: the sheet's width, its narrower side.
constexpr double kLongLineRoom = kSheetRight - kSheetLeft;

// Short steps whose direction turns smoothly, like a pen writing.
void DrawHandwriting(RandomSource& random, Polyline& polyline) {
  double heading = random.Real(0, 2 * std::numbers::pi);
  double turn = 0;
  SheetPoint point;
  for (SheetPoint& out : polyline) {
    out = point;
    turn = std::clamp(turn + random.Real(-0.15, 0.15), -0.6, 0.6);
    heading += turn;
    const double step = random.Real(6, 30);
    point.x += step * std::cos(heading);
    point.y += step * std::sin(heading);
  }
}

// A closed circle or an open arc around the origin.
void DrawCircleOrArc(RandomSource& random, Polyline& polyline) {
  const double radius = std::exp(random.Real(std::log(30.0), std::log(2500.0)));
  const double start = random.Real(0, 2 * std::numbers::pi);
  double sweep = 2 * std::numbers::pi;
  if (random.Chance(0.5)) sweep = random.Real(0.3, 1.7) * std::numbers::pi;
  if (random.Chance(0.5)) sweep = -sweep;
  const double step = sweep / static_cast<double>(std::max<std::size_t>(polyline.size() - 1, 1));
  for (std::size_t i = 0; i < polyline.size(); ++i) {
    const double angle = start + step * static_cast<double>(i);
    polyline[i] = {radius * std::cos(angle), radius * std::sin(angle)};
  }
}

// A zig-zag between two parallel sides, as when filling an area.
void DrawHatching(RandomSource& random, Polyline& polyline) {
  const double width = random.Real(100, 3000);
  const double spacing = random.Real(8, 60);
  const bool vertical = random.Chance(0.5);
  for (std::size_t i = 0; i < polyline.size(); ++i) {
    const double across = (i % 2 == 1) ? width : 0;
    const double along = spacing * static_cast<double>(i);
    polyline[i] = vertical ? SheetPoint{along, across} : SheetPoint{across, along};
  }
}

// Long horizontal and vertical lines in turn, as in frames and grids.
void DrawLongLines(RandomSource& random, Polyline& polyline) {
  SheetPoint point{random.Real(0, kLongLineRoom), random.Real(0, kLongLineRoom)};
  for (std::size_t i = 0; i < polyline.size(); ++i) {
    polyline[i] = point;
    double& moving = (i % 2 == 0) ? point.x : point.y;
    const double length = random.Real(kLongLineRoom / 8, kLongLineRoom / 2);
    moving += (moving + length <= kLongLineRoom) ? length : -length;
  }
}

}  // namespace

void DrawRandomStroke(int count, RandomSource& random, Polyline& polyline) {
  polyline.resize(static_cast<std::size_t>(count));
  const double pick = random.Unit();
  if (pick < 0.5) {
    DrawHandwriting(random, polyline);
  } else if (pick < 0.7) {
    DrawCircleOrArc(random, polyline);
  } else if (pick < 0.9) {
    DrawHatching(random, polyline);
  } else {
    DrawLongLines(random, polyline);
  }
}

}  // namespace plt
