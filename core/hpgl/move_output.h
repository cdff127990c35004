// The last stage of the reader: hands pen-up moves, drawn lines and filled
// areas in page units to the sink, clipped to the input window when one is
// set, for the one page shown, with each change of the pen; it counts the
// pages. A line starts with a
// pen-up move to its start unless the previous move ended there, so other
// stages never track what the sink has seen.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "clipping.h"
#include "move_sink.h"

namespace plt::hpgl {

class MoveOutput {
 public:
  // Hands on the moves of page `shown_page`, 1 for the first.
  MoveOutput(MoveSink& sink, int shown_page) : shown_(sink), shown_page_(shown_page) { FollowPage(); }

  // The page ends (PG, FR); a page with nothing drawn does not count, and
  // the next starts where it started.
  void EndPage();
  // The pages with something drawn so far, the one in progress too.
  int pages() const { return ended_pages_ + (drawn_ ? 1 : 0); }

  // The pen of the lines from now on; the sink hears of a change at once.
  void SetPen(const PenStyle& pen) {
    if (pen == pen_) return;
    pen_ = pen;
    if (sink_ != nullptr) sink_->ChangePen(pen_);
  }

  void SetWindow(std::optional<Window> window) { window_ = window; }
  // Whether an input window clips the moves: the one test of it for the
  // quick way of plain pairs, which needs none, and for Down of a run.
  bool ClipsToWindow() const { return window_.has_value(); }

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
  // Lines from `from` through each of `points` in turn, as Down draws each;
  // a point is NaN only where `from` is.
  void Down(PlotPoint from, std::span<const PlotPoint> points);

  void Fill(const FilledArea& area);

 private:
  void Emit(bool pen_up, PlotPoint at) {
    emitted_ = at;
    drawn_ |= !pen_up;
    if (sink_ != nullptr) sink_->Move(TPlotCommand{pen_up, at.X, at.Y});
  }
  // Points the moves at the shown sink on its page, elsewhere at none.
  void FollowPage();

  MoveSink& shown_;
  MoveSink* sink_ = nullptr;  // none on the pages not shown
  const int shown_page_;
  PenStyle pen_;
  int ended_pages_ = 0;  // of those that count
  std::optional<Window> window_;
  // Where the last move handed on went; before the first, a point that
  // equals no point, not even itself.
  PlotPoint emitted_{std::nan(""), std::nan("")};
  bool drawn_ = false;  // on the page in progress
  std::vector<PlotPoint> clipped_corners_;
  std::vector<std::uint32_t> clipped_ring_sizes_;
};

}  // namespace plt::hpgl
