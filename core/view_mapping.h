// The arithmetic between plotter units and picture pixels: the horizontal
// extent, the mapping of a move to a pixel, and the edge test.
#pragma once

#include <cstdint>

#include "plot_line.h"

namespace plt {

inline constexpr int UnitsPerPixel = 24;  // plotter units per pixel, both axes
inline constexpr int ShiftX = 80;         // pixels taken off every column
inline constexpr int BaselineY = 250;     // picture row of plotter Y = 0
inline constexpr int PictureSize = 505;   // picture width and height; edge limit

// The horizontal extent of a plot. It always contains 0.
struct TPlotExtent {
  double MinX = 0;
  double MaxX = 0;
};

// On which sides some move lies beyond the picture.
struct TEdgeFlags {
  bool Left = false;
  bool Right = false;
  bool Top = false;
  bool Bottom = false;
};

// A pixel position; it may lie far outside the picture.
struct PixelPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Widens the extent to include the command's X.
void ScanExtent(TPlotExtent& extent, const TPlotCommand& command);

// Maps a move to a pixel under the pan offsets. Raises "Floating point
// overflow" when X - MinX is beyond the double range and "Invalid floating
// point operation" when a rounded coordinate reaches 2^63 in magnitude.
PixelPoint MapPoint(const TPlotCommand& command, const TPlotExtent& extent,
                    std::int32_t offset_x, std::int32_t offset_y);

// round(u) and round(250 - v) of MapPoint, in extended precision, and the
// same by plain double arithmetic, which gives equal results where all four
// of X, Y, MinX and MaxX are whole numbers below 2^51 in magnitude.
PixelPoint RoundedPosition(const TPlotCommand& command, const TPlotExtent& extent);
PixelPoint RoundedPositionOfWholeNumbers(const TPlotCommand& command, const TPlotExtent& extent);
bool AreSmallWholeNumbers(const TPlotCommand& command, const TPlotExtent& extent);

// Sets the flag of every side that `point` lies beyond; never clears one.
// A point on row or column 505, just past the last pixel, sets nothing.
void TestEdges(const PixelPoint& point, TEdgeFlags& flags);

}  // namespace plt
