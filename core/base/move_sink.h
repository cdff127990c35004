// What a reader of plot files hands to a pass over the file: its moves in
// file order, the areas it fills and the pens it draws with. The line reader
// gives moves only, all of them black; the reader of the plotter language
// gives arcs, labels and hatching as moves too, solid fills as filled areas,
// and the colour and width of each pen it draws with.
#pragma once

#include <cstdint>
#include <span>

#include "plot_types.h"

namespace plt {

// Which points of a filled area lie inside it: those that an odd number of
// the area's edges surround, or those around which the edges wind a
// non-zero number of times.
enum class FillRule { kEvenOdd, kNonZero };

// A point in plotter units.
struct PlotPoint {
  double X = 0;
  double Y = 0;
  friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// A colour by its red, green and blue levels, 0 to 255 each.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlackRgb{0, 0, 0};
inline constexpr Rgb kWhiteRgb{255, 255, 255};

// The pen that draws the moves after it: its colour, and the width of its
// stroke in plotter units.
struct PenStyle {
  // 0.35 mm, a plotter's usual pen, in plotter units: 14, which dividing
  // 0.35 by kMillimetresPerUnit would miss by a rounding.
  static constexpr double kDefaultWidth = 0.35 * (1 / kMillimetresPerUnit);

  Rgb colour = kBlackRgb;
  double width = kDefaultWidth;
  friend bool operator==(const PenStyle&, const PenStyle&) = default;
};

// An area filled with `colour`: closed rings of corners, one after another, each
// ring closing back to its own first corner. A pass treats every corner as
// a drawn point: it widens the extent and reaches sides as a pen-down move
// does. Filling moves no pen.
struct FilledArea {
  std::span<const PlotPoint> corners;
  std::span<const std::uint32_t> ring_sizes;  // corners of each ring, in order; they add up to corners.size()
  FillRule rule = FillRule::kEvenOdd;
  Rgb colour = kBlackRgb;
};

// Takes what a reader finds in one pass over a plot file.
class MoveSink {
 public:
  virtual void Move(const TPlotCommand& move) = 0;
  virtual void Fill(const FilledArea& area) = 0;
  // The pen for the moves that follow, until the next change; before the
  // first, PenStyle{}. A sink that draws neither colour nor width passes it
  // over.
  virtual void ChangePen(const PenStyle& /*pen*/) {}

 protected:
  ~MoveSink() = default;
};

}  // namespace plt
