// Rectangles (EA, ER, RA, RR), wedges (EW, WG), polygon mode (PM, EP, FP)
// and the fill type (FT).
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "arcs.h"
#include "interpreter.h"

namespace plt::hpgl {

bool Interpreter::RunArea(Mnemonic mnemonic) {
  switch (mnemonic) {
    case "EA"_mn:
    case "RA"_mn:
      if (count() >= 2) Rectangle(Pair(0), mnemonic == "RA"_mn);
      return true;
    case "ER"_mn:
    case "RR"_mn:
      if (count() >= 2) {
        const PlotPoint from = UserPosition();
        Rectangle({from.X + Parameter(0), from.Y + Parameter(1)}, mnemonic == "RR"_mn);
      }
      return true;
    case "EW"_mn:
    case "WG"_mn:
      if (count() >= 3) Wedge(mnemonic == "WG"_mn);
      return true;
    case "PM"_mn:
      PolygonMode(count() >= 1 ? static_cast<int>(Parameter(0)) : 0);
      return true;
    case "EP"_mn:
      if (!polygon_mode_ && MayDrawPolygon(polygon_edged_, 2.0 * polygon_.size())) EdgeShape(polygon_);
      return true;
    case "FP"_mn:
      if (!polygon_mode_ && MayDrawPolygon(polygon_filled_, static_cast<double>(polygon_.size())))
        FillShape(polygon_, count() >= 1 && Parameter(0) == 1 ? FillRule::kNonZero : FillRule::kEvenOdd);
      return true;
    case "FT"_mn:
      SetFillType();
      return true;
  }
  return false;
}

void Interpreter::Rectangle(PlotPoint corner, bool fill) {
  const PlotPoint from = UserPosition();
  shape_.Clear();
  shape_.StartRing(position_);
  shape_.Add(ToPage({corner.X, from.Y}), true);
  shape_.Add(ToPage(corner), true);
  shape_.Add(ToPage({from.X, corner.Y}), true);
  shape_.CloseRing(true);
  fill ? FillShape(shape_, FillRule::kEvenOdd) : EdgeShape(shape_);
}

void Interpreter::Wedge(bool fill) {
  const PlotPoint centre = UserPosition();
  const double radius = Parameter(0);
  // A negative radius starts the wedge on the opposite side.
  const Arc arc{centre, std::abs(radius), Parameter(1) + (radius < 0 ? 180 : 0), Parameter(2)};
  const double chord_angle = BudgetedChordAngle(arc, ChordAngle(Optional(3), chord_tolerance_, arc.radius));
  shape_.Clear();
  const bool whole_turn = std::abs(arc.sweep) >= 360;
  shape_.StartRing(whole_turn ? ToPage(arc.At(arc.start)) : position_);
  if (!whole_turn) shape_.Add(ToPage(arc.At(arc.start)), true);
  ForEachChordEnd(arc, chord_angle, [this](PlotPoint user) { shape_.Add(ToPage(user), true); });
  shape_.CloseRing(true);
  fill ? FillShape(shape_, FillRule::kEvenOdd) : EdgeShape(shape_);
}

void Interpreter::PolygonMode(int mode) {
  switch (mode) {
    case 0:
      ClearPolygon();
      polygon_.StartRing(position_);
      polygon_start_ = position_;
      polygon_mode_ = true;
      break;
    case 1:
      if (polygon_mode_) polygon_.CloseRing(pen_down_);
      break;
    case 2:
      if (!polygon_mode_) break;
      polygon_.CloseRing(pen_down_);
      polygon_mode_ = false;
      position_ = polygon_start_;
      output_.Up(position_);
      break;
  }
}

// Empties the polygon buffer, which then was neither edged nor filled.
void Interpreter::ClearPolygon() {
  polygon_.Clear();
  polygon_edged_ = polygon_filled_ = false;
}

// Whether the polygon buffer is edged or filled, as `drawn_before` says it
// was already since polygon mode began: the first time as the file writes
// it, again only while the budget of generated moves pays its `moves`.
bool Interpreter::MayDrawPolygon(bool& drawn_before, double moves) {
  return !std::exchange(drawn_before, true) || budget_.Take(moves);
}

void Interpreter::EdgeShape(const PolygonBuffer& shape) {
  shape.ForEachDrawnEdge([this](PlotPoint a, PlotPoint b) { Draw(a, b); });
}

// Fills the shape by the fill type: hatched, or solid; past the budget of
// generated moves solid rather than hatched, and outlined rather than solid.
void Interpreter::FillShape(const PolygonBuffer& shape, FillRule rule) {
  if (pen_ == 0 || shape.empty()) return;
  FilledArea area = shape.Area(rule);
  area.colour = FillColour();
  if ((fill_.type == 3 || fill_.type == 4) && Hatch(area)) return;
  if (budget_.Take(kFillMovesPerCorner * static_cast<double>(area.corners.size()))) return output_.Fill(area);
  ForEachEdge(area, [this](PlotPoint a, PlotPoint b) { output_.Down(a, b); });
}

// Hatches the area when the budget pays for its lines; false otherwise.
bool Interpreter::Hatch(const FilledArea& area) {
  const double spacing = HatchSpacing();
  const double angle = fill_.angle + scaling_.rotation();
  const bool cross = fill_.type == 4;
  const double moves =
      Hatching::MostMoves(area, spacing, angle) + (cross ? Hatching::MostMoves(area, spacing, angle + 90) : 0);
  if (!budget_.Take(moves)) return false;
  const auto line = [this](PlotPoint a, PlotPoint b) { Draw(a, b); };
  pattern_.LimitPatterns(kMaxPatternsPerFill);
  hatching_.Hatch(area, spacing, angle, line);
  if (cross) hatching_.Hatch(area, spacing, angle + 90, line);
  pattern_.LimitPatterns(std::numeric_limits<double>::infinity());
  return true;
}

double Interpreter::HatchSpacing() const {
  if (fill_.spacing == 0) return scaling_.P1P2Diagonal() / 100;
  const PlotPoint unit = scaling_.UserToPage().Linear({1, 0});
  return std::abs(fill_.spacing) * std::hypot(unit.X, unit.Y);
}

// The pen's colour; under FT10 a tint of it, its shading level's part of
// the way from white.
Rgb Interpreter::FillColour() const {
  const Rgb pen = pens_.Style(pen_).colour;
  if (fill_.type != 10) return pen;
  const auto tint = [this](std::uint8_t level) {
    return static_cast<std::uint8_t>(std::lround(255 - (255 - level) * fill_.shading / 100));
  };
  return Rgb{tint(pen.red), tint(pen.green), tint(pen.blue)};
}

void Interpreter::SetFillType() {
  if (count() == 0) {
    fill_.type = 1;
    return;
  }
  fill_.type = static_cast<int>(Parameter(0));
  if (fill_.type == 10) {
    if (const auto level = Optional(1)) fill_.shading = std::clamp(*level, 0.0, 100.0);
    return;
  }
  if (fill_.type != 3 && fill_.type != 4) return;
  if (const auto spacing = Optional(1)) fill_.spacing = std::abs(*spacing);
  if (const auto angle = Optional(2)) fill_.angle = *angle;
}

}  // namespace plt::hpgl
