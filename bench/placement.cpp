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
      polyline.begin(), polyline.end(), [axis](const SheetPoint& a, const SheetPoint& b) { return a.*axis < b.*axis; });
  return {(*low).*axis, (*high).*axis};
}

// A shift that puts the span at a random place within the sheet's side from
// `low` to `high`.
double ShiftOnSheet(RandomSource& random, Span span, double low, double high) {
  const double room = std::max((high - low) - (span.high - span.low), 0.0);
  return random.Real(low, low + room) - span.low;
}

// A shift that puts the polyline's X span at a random place on the sheet.
double ShiftAcrossSheet(RandomSource& random, const Polyline& polyline) {
  return ShiftOnSheet(random, SpanOf(polyline, &SheetPoint::x), kSheetLeft, kSheetRight);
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
  // Named, so that dx draws from `random` before dy.
  const double dx = ShiftAcrossSheet(random, polyline);
  const double dy = ShiftOnSheet(random, SpanOf(polyline, &SheetPoint::y), kSheetBottom, kSheetTop);
  Shift(polyline, dx, dy);
}

void PlaceOverEdge(RandomSource& random, Polyline& polyline) {
  const double edge = random.Chance(0.5) ? kSheetBottom : kSheetTop;
  const double dx = ShiftAcrossSheet(random, polyline);
  const double dy = ShiftOverEdge(random, SpanOf(polyline, &SheetPoint::y), edge);
  Shift(polyline, dx, dy);
}

}  // namespace plt
