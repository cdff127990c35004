// Line types (LT): the eight patterns of the reference, fixed (the pattern
// runs on from line to line) or adaptive (each line holds a whole number of
// patterns), and type 0, a dot at each point. A line is cut into the
// pen-down pieces of its pattern; one that would hold more than
// kMaxPatternsPerLine (file_limits.h) patterns, or whose pieces the budget
// of generated moves cannot pay for, is drawn solid.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "file_limits.h"
#include "move_budget.h"
#include "move_sink.h"

namespace plt::hpgl {

class LinePattern {
 public:
  // Lines past `most` patterns from now on are drawn solid; infinity lifts it.
  void LimitPatterns(double most) { patterns_left_ = most; }

  void SetSolid() { type_ = kSolid; }
  // Type -8..8 and the pattern length in page units (> 0).
  void Select(int type, double length) {
    type_ = type;
    length_ = length;
    Restart();
  }
  // Starts the pattern afresh (a new pen, new line type, ...).
  void Restart() {
    gap_ = 0;
    into_gap_ = 0;
  }
  bool solid() const { return type_ == kSolid; }

  // Hands `piece(a, b)` each pen-down piece of the line from `from` to `to`,
  // the moves of its pieces taken from `budget`.
  template <typename Piece>
  void Stroke(PlotPoint from, PlotPoint to, MoveBudget& budget, Piece&& piece) {
    if (type_ == kSolid) return piece(from, to);
    if (type_ == 0) return piece(to, to);
    const double length = std::hypot(to.X - from.X, to.Y - from.Y);
    double pattern = length_;
    if (type_ < 0) {
      pattern = length / std::max(1.0, std::round(length / length_));
      Restart();
    }
    const double patterns = length / pattern;
    if (!(patterns <= kMaxPatternsPerLine && patterns <= patterns_left_)) return piece(from, to);
    if (!budget.Take(MostMoves(patterns))) return piece(from, to);
    patterns_left_ -= patterns;
    Walk(from, to, length, pattern, piece);
  }

 private:
  static constexpr int kSolid = 100;
  // Each pattern in percent of its length: pen down, pen up, pen down, ...;
  // a zero pen-down part is a dot.
  struct Gaps {
    int count;
    std::array<double, kMaxGaps> percent;
  };
  static const Gaps& GapsOf(int type);

  // The most moves the pieces of a line of `patterns` patterns make: a line
  // that starts and ends within a pattern touches ceil(patterns) + 1 of
  // them, and each pen-down part of each is a piece of a pen-up and a
  // pen-down move.
  double MostMoves(double patterns) const { return (std::ceil(patterns) + 1) * GapsOf(std::abs(type_)).count; }

  template <typename Piece>
  void Walk(PlotPoint from, PlotPoint to, double length, double pattern, Piece& piece) {
    const Gaps& gaps = GapsOf(std::abs(type_));
    const auto at = [&](double distance) {
      const double t = length == 0 ? 0 : distance / length;
      return PlotPoint{from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t};
    };
    double done = 0;
    while (true) {
      const double gap_length = gaps.percent[gap_] / 100 * pattern;
      const double left_in_gap = gap_length - into_gap_;
      const double left_in_line = length - done;
      const bool pen_down = gap_ % 2 == 0;
      if (left_in_gap > left_in_line) {  // the line ends inside this part
        if (pen_down && left_in_line > 0) piece(at(done), to);
        into_gap_ += left_in_line;
        return;
      }
      if (pen_down) piece(at(done), at(done + left_in_gap));  // a dot where the part is empty
      done += left_in_gap;
      gap_ = (gap_ + 1) % gaps.count;
      into_gap_ = 0;
    }
  }

  int type_ = kSolid;
  double length_ = 1;
  double patterns_left_ = std::numeric_limits<double>::infinity();
  int gap_ = 0;
  double into_gap_ = 0;
};

}  // namespace plt::hpgl
