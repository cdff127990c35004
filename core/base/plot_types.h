// The values that pass between the stages of a redraw: a move, the extent of
// a plot, a pixel and the sides a drawing runs past; and the size of the
// plotter unit that moves are given in.
#pragma once

#include <cstdint>

namespace plt {

// The length of one plotter unit on paper.
inline constexpr double kMillimetresPerUnit = 0.025;

// One pen-up or pen-down move, in plotter units.
struct TPlotCommand {
  bool PenUp = false;
  double X = 0;
  double Y = 0;
};

// The horizontal extent of a plot. It always contains 0.
struct TPlotExtent {
  double MinX = 0;
  double MaxX = 0;
};

// Widens the extent to include the command's X.
inline void ScanExtent(TPlotExtent& extent, const TPlotCommand& command) {
  if (command.X > extent.MaxX) extent.MaxX = command.X;
  if (command.X < extent.MinX) extent.MinX = command.X;
}

// A pixel position; it may lie far outside the picture.
struct PixelPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// On which sides some move lies beyond the picture.
struct TEdgeFlags {
  bool Left = false;
  bool Right = false;
  bool Top = false;
  bool Bottom = false;
  friend bool operator==(const TEdgeFlags&, const TEdgeFlags&) = default;
};

}  // namespace plt
