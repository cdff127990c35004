#include "placement.h"

#include <algorithm>

namespace plt {
namespace {

struct Span {
  double low;
  double high;
};

Span SpanOf(const Polyline& polyline, double SheetPoint::*axis) {
  const auto [low, high] = std::minmax_element(
      polyline.begin(), polyline.end(),
      [axis](const SheetPoint& a, const SheetPoint& b) { return a.*axis < b.*axis; });
  return {(*low).*axis, (*high).*axis};
}

// A shift that puts the span at a random place within the sheet.
double ShiftOnSheet(RandomSource& random, Span span) {
  const double room = std::max(kSheetSize - (span.high - span.low), 0.0);
  return random.Real(0, room) - span.low;
}

// A shift that puts the sheet edge `edge` at a random place inside the span.
double ShiftOverEdge(RandomSource& random, Span span, double edge) {
  return edge - (span.low + random.Real(0.2, 0.8) * (span.high - span.low));
}

void Shift(Polyline& polyline, double dx, double dy) {
  for (SheetPoint& point : polyline) {
    point.x += dx;
    point.y += dy;
  }
}

}  // namespace

void PlaceOnSheet(RandomSource& random, Polyline& polyline) {
  const double dx = ShiftOnSheet(random, SpanOf(polyline, &SheetPoint::x));
  const double dy = ShiftOnSheet(random, SpanOf(polyline, &SheetPoint::y));
  Shift(polyline, dx, dy);
}

void PlaceOverEdge(RandomSource& random, Polyline& polyline) {
  const double edge = random.Chance(0.5) ? 0 : kSheetSize;
  const bool across_x = random.Chance(0.5);
  const Span x = SpanOf(polyline, &SheetPoint::x);
  const Span y = SpanOf(polyline, &SheetPoint::y);
  // Each shift draws from `random`; naming them fixes the order of the draws.
  const double dx = across_x ? ShiftOverEdge(random, x, edge) : ShiftOnSheet(random, x);
  const double dy = across_x ? ShiftOnSheet(random, y) : ShiftOverEdge(random, y, edge);
  Shift(polyline, dx, dy);
}

}  // namespace plt
