// Writes a drawing as an SVG 1.1 document, streamed as the moves come.
#pragma once

#include <optional>
#include <ostream>

#include "plot_bounds.h"
#include "plot_types.h"
#include "text_block.h"
#include "vector_writer.h"

namespace plt {

// Takes the moves, fills and pens of one pass and writes them to `out` in
// plotter units, Y up: each run of pen-down lines as a path of strokes in
// its pen's colour and width (black and PenStyle::kDefaultWidth until a pen
// is given; a pen of width 0, the thinnest, kThinnestWidth) with round ends
// and joins, each filled area as a path filled in its colour by its rule.
// The round ends show a pen-down move that stays where it is as a dot. A pen-down move that no move precedes draws from
// kPenStart. The document's frame comes from what is drawn, given to Begin,
// which a first pass measures (DrawnBounds); nothing is clipped to it.
//
// Memory stays flat: text goes to `out` in blocks of 64 KiB, and a long
// run of lines is cut into paths of at most kPointsPerPath points, which
// keeps each attribute far below the limits of XML readers. Errors of `out`
// are left in its state for the caller to check.
class SvgWriter final : public VectorWriter {
 public:
  static constexpr int kPointsPerPath = 1000;
  static constexpr double kThinnestWidth = 1;

  explicit SvgWriter(std::ostream& out);

  // Writes the document's head, its frame around `drawn`.
  void Begin(const std::optional<PlotBounds>& drawn) override;

  void Move(const TPlotCommand& move) override;
  void Fill(const FilledArea& area) override;
  void ChangePen(const PenStyle& pen) override;

  // Writes the document's end and hands all the text to `out`; call it
  // once, after the last move.
  void Finish() override;

 private:
  void Line(const PlotPoint& to);
  void ClosePath();
  void AppendPoint(const PlotPoint& point);

  std::ostream& out_;
  TextBlock text_;
  PlotPoint pen_ = kPenStart;
  PenStyle style_;            // of the lines from now on
  int points_in_path_ = 0;    // 0 when no path of lines is open
  bool path_at_pen_ = false;  // the open path's last point is the pen, reached by a line
};

}  // namespace plt
