// The last stage of the reader: hands pen-up moves, drawn lines and filled
// areas in page units to the sink, clipped to the input window when one is
// set. A line starts with a pen-up move to its start unless the previous
// move ended there, so other stages never track what the sink has seen.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "clipping.h"
#include "move_sink.h"

namespace plt::hpgl {

class MoveOutput {
 public:
  explicit MoveOutput(MoveSink& sink) : sink_(sink) {}

  void SetWindow(std::optional<Window> window) { window_ = window; }
  const std::optional<Window>& window() const { return window_; }

  // A pen-up move; one outside the window, or to where the pen stands, is
  // left out.
  void Up(PlotPoint to) {
    if ((window_ && !window_->Contains(to)) || emitted_ == to) return;
    Emit(true, to);
  }

  // A line drawn from `from` to `to`.
  void Down(PlotPoint from, PlotPoint to) {
    if (window_ && !ClipLine(*window_, from, to)) return;
    if (emitted_ != from) Emit(true, from);
    Emit(false, to);
  }

  void Fill(const FilledArea& area);

  // Whether a pen-down move or a fill has been handed on.
  bool drawn() const { return drawn_; }

 private:
  void Emit(bool pen_up, PlotPoint at) {
    sink_.Move(TPlotCommand{pen_up, at.X, at.Y});
    emitted_ = at;
    drawn_ |= !pen_up;
  }

  MoveSink& sink_;
  std::optional<Window> window_;
  // Where the last move handed on went; before the first, a point that
  // equals no point, not even itself.
  PlotPoint emitted_{std::nan(""), std::nan("")};
  bool drawn_ = false;
  std::vector<PlotPoint> clipped_corners_;
  std::vector<std::uint32_t> clipped_ring_sizes_;
};

}  // namespace plt::hpgl
