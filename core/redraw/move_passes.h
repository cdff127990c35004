// The two passes of a redraw for any MoveSource: the extent of what it
// reads, and its drawing under any mapping of plotter units to pixels, the
// view's or another.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "canvas.h"
#include "move_sink.h"
#include "move_source.h"
#include "pixel_span.h"
#include "plot_types.h"
#include "wide_line.h"

namespace plt {

// The extent of everything `source` reads: the X of every move and of every
// corner of a filled area widens it.
TPlotExtent MeasureMoves(MoveSource& source);

// A mapping of plotter units to pixels, such as PointMapper, and the length
// of a unit in pixels.
template <typename Mapping>
concept PlotMapping = requires(const Mapping& mapping, const PlotPoint& point) {
  { mapping.Map(point) } -> std::same_as<PixelPoint>;
  { mapping.PixelsPerUnit() } -> std::same_as<double>;
};

// Takes the moves and areas of one pass and draws them: each point is
// mapped and edge-tested; a pen-up move moves the pen, a pen-down move
// draws a line to its point, an area is filled. With `dots`, a pen-down
// move that stays on its pixel paints that pixel, and so does an area whose
// corners lie within one pixel of its first: a pen leaves a mark however
// small its stroke. Lines are painted in their pen's colour, one pixel wide
// unless the pen is at least kWideLinePixels wide in the picture; areas in
// their own colour; past kMaxWideLineRows rows of wide lines, one pixel wide.
// A pass starts with a black pen of one pixel.
template <PlotMapping Mapping>
class DrawingSink final : public MoveSink {
 public:
  DrawingSink(const Mapping& mapping, Canvas& picture, TEdgeFlags& edges, bool dots)
      : mapping_(mapping), picture_(picture), edges_(edges), dots_(dots) {
    picture_.SetInk(kBlackRgb);
  }

  void Move(const TPlotCommand& move) override {
    const PixelPoint point = MapAndTest(PlotPoint{move.X, move.Y});
    if (move.PenUp) {
      picture_.MoveTo(point);
    } else if (!black_and_thin_) {
      DrawWithPen(point);
    } else if (StaysOnItsPixel(point)) {
      picture_.Dot(point);
    } else {
      picture_.BlackLineTo(point);
    }
  }

  void Fill(const FilledArea& area) override {
    corners_.clear();
    for (const PlotPoint& corner : area.corners) corners_.push_back(MapAndTest(corner));
    picture_.SetInk(area.colour);
    picture_.FillArea(corners_, area.ring_sizes, area.rule);
    if (dots_ && WithinOnePixel(corners_)) picture_.Dot(corners_.front());
    picture_.SetInk(pen_colour_);
  }

  void ChangePen(const PenStyle& pen) override {
    pen_colour_ = pen.colour;
    picture_.SetInk(pen.colour);
    wide_pixels_ = pen.width * mapping_.PixelsPerUnit();
    wide_ = wide_pixels_ >= kWideLinePixels && wide_rows_ <= kMaxWideLineRows;
    black_and_thin_ = pen.colour == kBlackRgb && !wide_;
  }

 private:
  // The line or dot of a pen drawn wide or in a colour, out of the way of
  // the quick black lines.
  [[gnu::noinline]] void DrawWithPen(PixelPoint point) {
    if (wide_) {
      wide_rows_ += picture_.WideLineTo(point, wide_pixels_);
      if (wide_rows_ > kMaxWideLineRows) ChangePen(PenStyle{pen_colour_, 0});
    } else if (StaysOnItsPixel(point)) {
      picture_.Dot(point);
    } else {
      picture_.LineTo(point);
    }
  }

  // A pen-down move to `point` that leaves a dot.
  bool StaysOnItsPixel(PixelPoint point) const { return dots_ && point == picture_.PenPosition(); }

  static bool WithinOnePixel(std::span<const PixelPoint> corners) {
    return !corners.empty() && std::all_of(corners.begin(), corners.end(), [&](const PixelPoint& corner) {
      return std::abs(corner.x - corners.front().x) <= 1 && std::abs(corner.y - corners.front().y) <= 1;
    });
  }

  PixelPoint MapAndTest(const PlotPoint& point) {
    const PixelPoint pixel = mapping_.Map(point);
    TestEdges(pixel, edges_);
    return pixel;
  }

  const Mapping& mapping_;
  Canvas& picture_;
  TEdgeFlags& edges_;
  const bool dots_;
  Rgb pen_colour_ = kBlackRgb;
  bool wide_ = false;  // the pen's lines are drawn wide_pixels_ wide
  double wide_pixels_ = 0;
  std::int64_t wide_rows_ = 0;  // painted by wide lines so far
  bool black_and_thin_ = true;
  std::vector<PixelPoint> corners_;  // of the area being filled
};

// Draws everything `source` reads into `picture` from its pen position,
// under `mapping`, and adds the sides reached to `edges` as it goes; with
// dots where the source's reader leaves them.
template <PlotMapping Mapping>
void DrawMoves(MoveSource& source, const Mapping& mapping, Canvas& picture, TEdgeFlags& edges) {
  DrawingSink<Mapping> sink(mapping, picture, edges, source.LeavesDots());
  source.ReadMoves(sink);
}

}  // namespace plt
