// The vector group: pen moves (PU, PD, PA, PR, PE), arcs (AA, AR, AT, RT),
// circles (CI) and Bézier curves (BZ, BR).
#include <algorithm>
#include <cmath>

#include "arcs.h"
#include "bezier.h"
#include "interpreter.h"

namespace plt::hpgl {

// Turns pen moves, arcs and curves into straight strokes. Most paths meet in TracePen, which sends
// each stroke to the polygon buffer or the output and advances position_, kept in page units. Arcs
// are divided in user units and each chord end is converted, while Bézier control points are
// converted first and the curve is divided on the page. Budget checks choose coarser chords when
// the budget refuses the finer ones. Circle goes its own way, because it must leave position_ at
// the centre.
bool Interpreter::RunVector(Mnemonic mnemonic) {
  switch (mnemonic) {
    case "AA"_mn:
    case "AR"_mn:
      if (count() < 3) return true;
      ArcAround(
          mnemonic == "AA"_mn ? Pair(0) : PlotPoint{UserPosition().X + Parameter(0), UserPosition().Y + Parameter(1)},
          Parameter(2), Optional(3));
      return true;
    case "AT"_mn:
    case "RT"_mn: {
      if (count() < 4) return true;
      PlotPoint middle = Pair(0), end = Pair(2);
      if (mnemonic == "RT"_mn) {
        // Both points are offsets from the same start: from 100,100, RT10,5,20,0 passes through
        // 110,105 and ends at 120,100.
        const PlotPoint from = UserPosition();
        middle = {from.X + middle.X, from.Y + middle.Y};
        end = {from.X + end.X, from.Y + end.Y};
      }
      ArcThroughPoints(middle, end, Optional(4));
      return true;
    }
    case "CI"_mn:
      if (count() >= 1) Circle(Parameter(0), Optional(1));
      return true;
    case "PE"_mn:
      // TakeEncoded draws the data piece by piece, so nothing is left to do at the end.
      return true;
  }
  return false;
}

// The quick way, for a command whose moves need no scaling, pattern, window,
// polygon buffer or symbol, does what PlotTo does for each point, in short.
void Interpreter::Points(std::span<PlotPoint> points) {
  count_ += static_cast<int>(points.size());  // the pairs begun
  if (!plain_pairs_) {
    for (const PlotPoint& point : points) PlotTo(point);
    return;
  }
  const PlotPoint from = position_;
  if (relative_) {
    PlotPoint at = from;
    // Offsets become absolute points in place: from 10,10, the offsets 5,0 and 0,5 become 15,10
    // and 15,15.
    for (PlotPoint& point : points) point = at = {at.X + point.X, at.Y + point.Y};
  }
  // Needs at least one point. The old position was saved in from, where the first stroke starts.
  position_ = points.back();
  carriage_return_stale_ = true;
  if (pen_down_) return output_.Down(from, points);
  for (const PlotPoint& to : points) output_.Up(to);
}

void Interpreter::PlotTo(PlotPoint user) {
  PlotPoint to = user;
  if (relative_) {
    // An offset takes the scale and rotation but not the shift of origin: at scale 2, an offset of
    // 10 is 20 wherever the origin lies.
    if (!scaling_.identity()) to = scaling_.UserToPage().Linear(user);
    to = {position_.X + to.X, position_.Y + to.Y};
  } else if (!scaling_.identity()) {
    to = ToPage(user);
  }
  MovePen(to);
}

void Interpreter::MovePen(PlotPoint to) {
  // The line comes first, then the symbol at its end. Arcs and curves call TracePen directly, so
  // their chord ends get no symbols.
  TracePen(to);
  if (!labels_.symbol) return;
  const char symbol = *labels_.symbol;
  DrawSymbol(symbol, BudgetedLabelStyle([symbol](const LabelStyle& style) { return MostSymbolMoves(symbol, style); }),
             to, label_sink_);
}

void Interpreter::TracePen(PlotPoint to) {
  if (polygon_mode_) {
    polygon_.Add(to, pen_down_);
  } else if (pen_down_) {
    Draw(position_, to);
  } else {
    output_.Up(to);
  }
  // Only now, since Draw needs the old position as the start of the stroke.
  position_ = to;
  carriage_return_stale_ = true;
}

void Interpreter::Draw(PlotPoint from, PlotPoint to) {
  // Pen 0 still moves, so the output stays in step with position_.
  if (pen_ == 0) return output_.Up(to);
  if (pattern_.solid()) return output_.Down(from, to);
  pattern_.Stroke(from, to, budget_, [this](PlotPoint a, PlotPoint b) { output_.Down(a, b); });
}

void Interpreter::TraceArc(const Arc& arc, double chord_angle) {
  ForEachChordEnd(arc, BudgetedChordAngle(arc, chord_angle), [this](PlotPoint user) { TracePen(ToPage(user)); });
}

// The chord angle of an arc whose chords the budget pays for; the
// simplified one otherwise.
double Interpreter::BudgetedChordAngle(const Arc& arc, double chord_angle) {
  // The larger angle wins, so the fallback never makes more chords than were asked for.
  return budget_.Take(ChordCount(arc, chord_angle)) ? chord_angle : std::max(chord_angle, kSimplifiedChordAngle);
}

void Interpreter::ArcAround(PlotPoint centre, double sweep, std::optional<double> chord) {
  const PlotPoint from = UserPosition();
  const double radius = std::hypot(from.X - centre.X, from.Y - centre.Y);
  if (radius == 0) return;
  // The start angle points from the centre to the pen, in degrees: a pen at 0,10 around 0,0 starts
  // at 90.
  const Arc arc{centre, radius, std::atan2(from.Y - centre.Y, from.X - centre.X) * 180 / std::numbers::pi, sweep};
  TraceArc(arc, ChordAngle(chord, chord_tolerance_, radius));
}

void Interpreter::ArcThroughPoints(PlotPoint middle, PlotPoint end, std::optional<double> chord) {
  const std::optional<Arc> arc = ArcThrough(UserPosition(), middle, end);
  if (!arc) return TracePen(ToPage(end));  // three points on a line: a straight line to the end
  TraceArc(*arc, ChordAngle(chord, chord_tolerance_, arc->radius));
}

void Interpreter::TakeCurveNumber(double value) {
  parameters_[count_++] = value;
  if (count_ < 6) return;
  // Starts the next group of six, so one command can chain curves, each starting where the last
  // ended.
  count_ = 0;
  const auto& n = parameters_;
  Curve({PlotPoint{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}});
}

// A curve drawn, or traced into the polygon buffer, chord by chord; with the
// pen up and no polygon in progress only its end matters.
void Interpreter::Curve(std::array<PlotPoint, 3> controls) {
  // Taken once, before the loop: all three relative controls are measured from the start of the
  // curve, not from one another.
  const PlotPoint start = UserPosition();
  for (PlotPoint& control : controls) {
    if (relative_curves_) control = {start.X + control.X, start.Y + control.Y};
    control = ToPage(control);
  }
  if (!pen_down_ && !polygon_mode_) return TracePen(controls[2]);
  const Bezier curve{position_, controls};
  const int chords = curve.Chords();
  const int budgeted = budget_.Take(chords) ? chords : std::min(chords, kSimplifiedCurveChords);
  ForEachChordEnd(curve, budgeted, [this](PlotPoint to) { TracePen(to); });
}

void Interpreter::Circle(double radius, std::optional<double> chord) {
  const PlotPoint centre = UserPosition();
  // A negative radius starts the circle on the opposite side: CI-5 begins 5 user units to the left
  // of the centre in X.
  const Arc arc{centre, std::abs(radius), radius < 0 ? 180.0 : 0.0, 360};
  const double chord_angle = BudgetedChordAngle(arc, ChordAngle(chord, chord_tolerance_, arc.radius));
  const PlotPoint page_centre = position_;
  const PlotPoint start = ToPage(arc.At(arc.start));
  if (polygon_mode_) {
    // The circle is a ring of its own, so the ring in progress is closed first.
    polygon_.CloseRing(pen_down_);
    polygon_.StartRing(start);
    ForEachChordEnd(arc, chord_angle, [this](PlotPoint user) { polygon_.Add(ToPage(user), true); });
    polygon_.CloseRing(true);
    return;
  }
  // The circle is drawn whether the pen is up or down; pen_down_ is not consulted here.
  output_.Up(start);
  PlotPoint from = start;
  ForEachChordEnd(arc, chord_angle, [&](PlotPoint user) {
    const PlotPoint to = ToPage(user);
    Draw(from, to);
    from = to;
  });
  // Back to the centre, where position_ has stayed throughout.
  output_.Up(page_centre);
}

void Interpreter::TakeEncoded(std::string_view data) {
  encoded_.Feed(
      data,
      [this](const EncodedPoint& point) {
        // The absolute flag holds for one point, so the PA or PR mode is put back after it; the
        // pen stays as the last point left it.
        const bool was_relative = relative_;
        pen_down_ = !point.pen_up;
        relative_ = !point.absolute;
        PlotTo(point.at);
        relative_ = was_relative;
      },
      [this](int pen) { SelectPen(pen); });
}

}  // namespace plt::hpgl
