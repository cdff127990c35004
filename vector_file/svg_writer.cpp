/*
 * Streams pen moves and filled areas as SVG path elements inside one group, whose transform turns
 * plotter units into the viewBox's. Begin writes the head and opens the group, Finish closes it,
 * and the drawing calls belong between them. Consecutive lines share one open path, tracked by
 * points_in_path_ and path_at_pen_, until a fill, a new pen, the point limit or the end closes it.
 */
#include "svg_writer.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "svg_frame.h"

namespace plt {
namespace {

// Appends the numbers with `separator` between them.
void AppendNumbers(TextBlock& text, std::initializer_list<double> numbers, char separator) {
  for (const double& number : numbers) {
    // Comparing addresses finds the first number even when a later one has the same value.
    if (&number != numbers.begin()) text.Append(separator);
    text.AppendNumber(number);
  }
}

void AppendHead(TextBlock& text, const SvgFrame& frame) {
  text.Append(
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"");
  text.AppendNumber(frame.width_mm);
  text.Append("mm\" height=\"");
  text.AppendNumber(frame.height_mm);
  text.Append("mm\" viewBox=\"");
  AppendNumbers(text, {frame.view_x, frame.view_y, frame.view_width, frame.view_height}, ' ');
  text.Append("\">\n<g transform=\"scale(");
  // The negative second factor turns Y up into Y down: at scale 1 a point at Y 3200 lands at
  // -3200, where FrameOf puts the top edge.
  AppendNumbers(text, {frame.scale, -frame.scale}, ',');
  text.Append(")\" fill=\"none\" stroke=\"#000\" stroke-width=\"");
  text.AppendNumber(PenStyle::kDefaultWidth);
  text.Append(
      "\" stroke-linecap=\"round\" "
      "stroke-linejoin=\"round\">\n");
}

const char* RuleName(FillRule rule) { return rule == FillRule::kEvenOdd ? "evenodd" : "nonzero"; }

// The colour as #rrggbb.
void AppendColour(TextBlock& text, Rgb colour) {
  constexpr char kDigits[] = "0123456789abcdef";
  text.Append('#');
  for (const std::uint8_t level : {colour.red, colour.green, colour.blue}) {
    text.Append(kDigits[level >> 4]);
    text.Append(kDigits[level & 15]);
  }
}

// The attributes of a path of lines whose pen differs from the group's.
void AppendPenAttributes(TextBlock& text, const PenStyle& pen) {
  // An attribute left out is inherited from the group that AppendHead opens, so these defaults
  // must match the ones written there.
  if (pen.colour != kBlackRgb) {
    text.Append(" stroke=\"");
    AppendColour(text, pen.colour);
    text.Append('"');
  }
  if (pen.width != PenStyle::kDefaultWidth) {
    text.Append(" stroke-width=\"");
    // SVG draws no stroke at all for a width of 0.
    text.AppendNumber(pen.width == 0 ? SvgWriter::kThinnestWidth : pen.width);
    text.Append('"');
  }
}

}  // namespace

SvgWriter::SvgWriter(std::ostream& out) : out_(out), text_(out) {}

void SvgWriter::Begin(const std::optional<PlotBounds>& drawn) { AppendHead(text_, FrameOf(drawn)); }

void SvgWriter::Move(const TPlotCommand& move) {
  const PlotPoint point{move.X, move.Y};
  if (move.PenUp) {
    // The path stays open; the next line only starts a new subpath in it.
    path_at_pen_ = false;
  } else {
    Line(point);
  }
  // Set only after Line, which may need the old position as the start of its subpath.
  pen_ = point;
}

void SvgWriter::Line(const PlotPoint& to) {
  // Closing also clears path_at_pen_, so the new path starts with M at the pen and the run of
  // lines goes on without a gap.
  if (points_in_path_ >= kPointsPerPath) ClosePath();
  if (points_in_path_ == 0) {
    text_.Append("<path");
    AppendPenAttributes(text_, style_);
    text_.Append(" d=\"");
  }
  if (path_at_pen_) {
    text_.Append(' ');
  } else {
    text_.Append('M');
    AppendPoint(pen_);
    text_.Append('L');
    ++points_in_path_;
  }
  AppendPoint(to);
  ++points_in_path_;
  path_at_pen_ = true;
}

void SvgWriter::Fill(const FilledArea& area) {
  if (area.corners.empty()) return;
  // An open path's element must end before another begins, and this keeps the fill above the lines
  // drawn before it.
  ClosePath();
  text_.Append("<path fill=\"");
  AppendColour(text_, area.colour);
  text_.Append("\" stroke=\"none\" fill-rule=\"");
  text_.Append(RuleName(area.rule));
  text_.Append("\" d=\"");
  std::size_t ring_start = 0;
  for (const std::uint32_t ring_size : area.ring_sizes) {
    for (std::size_t i = 0; i < ring_size; ++i) {
      // A ring of three corners becomes "M0 0L10 0 10 10Z": numbers after the first L repeat that
      // command.
      text_.Append(i == 0 ? 'M' : i == 1 ? 'L' : ' ');
      AppendPoint(area.corners[ring_start + i]);
    }
    if (ring_size != 0) text_.Append('Z');
    // The rings lie one after another in corners, so the ring sizes must not add up to more than
    // its size.
    ring_start += ring_size;
  }
  text_.Append("\"/>\n");
}

void SvgWriter::ChangePen(const PenStyle& pen) {
  if (pen == style_) return;
  // The pen's attributes are written when a path opens, so the next line has to open a new one.
  ClosePath();
  style_ = pen;
}

void SvgWriter::Finish() {
  ClosePath();
  text_.Append("</g>\n</svg>\n");
  text_.WriteOut();
  out_.flush();
}

void SvgWriter::ClosePath() {
  if (points_in_path_ == 0) return;
  text_.Append("\"/>\n");
  points_in_path_ = 0;
  path_at_pen_ = false;
}

void SvgWriter::AppendPoint(const PlotPoint& point) { AppendNumbers(text_, {point.X, point.Y}, ' '); }

}  // namespace plt
