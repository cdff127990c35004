#include "label_layout.h"

#include <cmath>

#include "glyph_table.h"

namespace plt {
namespace {

constexpr double kCellWidth = 1.5;     // a space, in character widths
constexpr double kCellHeight = 2.0;    // a line, in cap heights
constexpr double kOriginOffset = 0.5;  // label origins 11..19: the offset, in character widths and cap heights

constexpr char kBackspace = 8;
constexpr char kHorizontalTab = 9;  // half a backspace
constexpr char kLineFeed = 10;
constexpr char kCarriageReturn = 13;

PlotPoint operator+(PlotPoint a, PlotPoint b) { return {a.X + b.X, a.Y + b.Y}; }
PlotPoint operator-(PlotPoint a, PlotPoint b) { return {a.X - b.X, a.Y - b.Y}; }
PlotPoint operator*(double k, PlotPoint a) { return {k * a.X, k * a.Y}; }
double Dot(PlotPoint a, PlotPoint b) { return a.X * b.X + a.Y * b.Y; }

// The directions and sizes of a label's characters, in plotter units.
class LabelGeometry {
 public:
  explicit LabelGeometry(const LabelStyle& style)
      : width_(style.width),
        height_(style.height),
        slant_(style.slant),
        space_(kCellWidth * (1 + style.extra_space)),
        line_(kCellHeight * (1 + style.extra_line)) {
    const double length = std::hypot(style.run, style.rise);
    if (length > 0 && std::isfinite(length)) along_ = {style.run / length, style.rise / length};
    up_ = {-along_.Y, along_.X};
  }

  // `widths` character widths along the baseline and `heights` cap heights
  // up from it; `slanted` leans the heights by the slant.
  PlotPoint Offset(double widths, double heights, bool slanted = false) const {
    const double lean = slanted ? slant_ * heights * height_ : 0;
    return (widths * width_ + lean) * along_ + (heights * height_) * up_;
  }
  // `spaces` character cells along the baseline and `lines` lines down.
  PlotPoint Cells(double spaces, double lines) const { return Offset(spaces * space_, -lines * line_); }
  // A line of `spaces` character cells is this many character widths long
  // from its first character's left to its last character's right.
  double LineLength(double spaces) const { return spaces > 0 ? spaces * space_ - (space_ - 1) : 0; }
  // `to` with the carriage-return point `from` brought onto its line.
  PlotPoint OnLineOf(PlotPoint from, PlotPoint to) const { return from + Dot(to - from, up_) * up_; }

 private:
  double width_;
  double height_;
  double slant_;
  double space_;  // in character widths
  double line_;   // in cap heights
  PlotPoint along_{1, 0};
  PlotPoint up_;
};

// Hands a glyph's strokes to `sink`, its cell's bottom left at `cell`.
// Returns where they leave the pen: `pen` when the glyph has none.
PlotPoint DrawGlyph(const Glyph& glyph, const LabelGeometry& geometry, PlotPoint cell, PlotPoint pen, MoveSink& sink) {
  const double centre = (glyph.left + glyph.right) / 2.0;
  for (const GlyphPoint& point : glyph.points) {
    const double widths = 0.5 + (point.x - centre) / kFontNominalWidth;
    const double heights = (kFontBaseline - point.y) / (kFontBaseline - kFontCapLine);
    pen = cell + geometry.Offset(widths, heights, true);
    sink.Move({!point.pen_down, pen.X, pen.Y});
  }
  return pen;
}

bool ActsAsControl(char c, const LabelStyle& style) {
  return !style.transparent && static_cast<unsigned char>(c) < 0x20;
}

// How far the characters up to the next line break move the pen, in spaces.
double SpacesToLineEnd(std::string_view text, const LabelStyle& style) {
  double spaces = 0;
  for (const char c : text) {
    if (!ActsAsControl(c, style)) {
      spaces += 1;
    } else if (c == kCarriageReturn || c == kLineFeed) {
      break;
    } else if (c == kBackspace) {
      spaces -= 1;
    } else if (c == kHorizontalTab) {
      spaces -= 0.5;
    }
  }
  return spaces;
}

// Lays out one label: the pen moves in the label's own place, where the
// label origin is where the pen starts; each line is shifted from there to
// where the label origin puts it.
class LabelWriter {
 public:
  LabelWriter(const LabelStyle& style, LabelPen pen, MoveSink& sink)
      : style_(style), geometry_(style), sink_(sink), start_(pen.position), pen_(pen), last_(pen.position) {
    const int position = style.origin % 10;
    column_ = (position - 1) / 3;
    const int row = (position - 1) % 3;
    const double offset = style.origin > 10 ? kOriginOffset : 0;
    // Bottom rows stand on the pen, middle rows are centred on it, top rows hang from it.
    row_shift_ = geometry_.Offset((1 - column_) * offset, (1 - row) * offset - row / 2.0);
  }

  void Write(std::string_view text) {
    StartLine(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (!ActsAsControl(c, style_)) {
        if (const Glyph* glyph = GlyphOf(c))
          last_ = DrawGlyph(*glyph, geometry_, pen_.position + line_shift_, last_, sink_);
        Advance(1);
      } else if (c == kCarriageReturn || c == kLineFeed) {
        if (c == kCarriageReturn) pen_.position = pen_.carriage_return;
        if (c == kLineFeed) LineFeed();
        StartLine(text.substr(i + 1));
      } else if (c == kBackspace) {
        Advance(-1);
      } else if (c == kHorizontalTab) {
        Advance(-0.5);
      }
    }
  }

  // The pen after the label: labels whose origin is on their left run on
  // from where the last one ended; the others leave the pen where it was.
  LabelPen Finish() {
    const LabelPen after = column_ == 0 ? pen_ : LabelPen{start_, pen_.carriage_return};
    if (after.position != last_) sink_.Move({true, after.position.X, after.position.Y});
    return after;
  }

 private:
  void StartLine(std::string_view rest) {
    const double length = geometry_.LineLength(SpacesToLineEnd(rest, style_));
    line_shift_ = row_shift_ + geometry_.Offset(-column_ / 2.0 * length, 0);
  }
  void Advance(double spaces) { pen_.position = pen_.position + geometry_.Cells(spaces, 0); }
  void LineFeed() {
    pen_.position = pen_.position + geometry_.Cells(0, 1);
    pen_.carriage_return = geometry_.OnLineOf(pen_.carriage_return, pen_.position);
  }

  const LabelStyle& style_;
  LabelGeometry geometry_;
  MoveSink& sink_;
  PlotPoint start_;
  LabelPen pen_;
  PlotPoint last_;  // where the moves left the pen
  int column_ = 0;  // 0 left, 1 centre, 2 right
  PlotPoint row_shift_;
  PlotPoint line_shift_;
};

}  // namespace

LabelPen DrawLabel(std::string_view text, const LabelStyle& style, LabelPen pen, MoveSink& sink) {
  LabelWriter writer(style, pen, sink);
  writer.Write(text);
  return writer.Finish();
}

LabelPen CharacterPlot(double spaces, double lines, const LabelStyle& style, LabelPen pen) {
  const LabelGeometry geometry(style);
  pen.position = pen.position + geometry.Cells(spaces, lines);
  if (lines != 0) pen.carriage_return = geometry.OnLineOf(pen.carriage_return, pen.position);
  return pen;
}

void DrawSymbol(char symbol, const LabelStyle& style, PlotPoint at, MoveSink& sink) {
  const Glyph* glyph = GlyphOf(symbol);
  if (glyph == nullptr) return;
  const LabelGeometry geometry(style);
  DrawGlyph(*glyph, geometry, at - geometry.Offset(0.5, 0.5, true), at, sink);
  sink.Move({true, at.X, at.Y});
}

}  // namespace plt
