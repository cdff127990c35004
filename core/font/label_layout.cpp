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
constexpr char kShiftOut = 14;  // to the alternate character set
constexpr char kShiftIn = 15;   // back to the standard one

// The text paths' directions in the label's own frame (character widths
// along the baseline, cap heights up from it): right, down, left, up.
constexpr PlotPoint kPathDirections[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};

PlotPoint operator+(PlotPoint a, PlotPoint b) { return {a.X + b.X, a.Y + b.Y}; }
PlotPoint operator-(PlotPoint a, PlotPoint b) { return {a.X - b.X, a.Y - b.Y}; }
PlotPoint operator*(double k, PlotPoint a) { return {k * a.X, k * a.Y}; }
double Dot(PlotPoint a, PlotPoint b) { return a.X * b.X + a.Y * b.Y; }

// `direction` in the label's frame, `cells` cells long: a cell is a space
// across and a line high.
PlotPoint InCells(PlotPoint direction, double cells) {
  return {direction.X * kCellWidth * cells, direction.Y * kCellHeight * cells};
}

// Where a line's characters reach along one axis of the label's frame, from
// the first character's cell corner: `characters` of them, `step` apart
// (negative: the path runs backwards along the axis; zero: it runs across),
// each one unit (a width or a cap height) long.
struct Reach {
  double low = 0;
  double high = 0;
};
Reach LineReach(double characters, double step) {
  if (step == 0) return {0, 1};
  const double length = characters > 0 ? (characters - 1) * std::abs(step) + 1 : 0;
  return step > 0 ? Reach{0, length} : Reach{1 - length, 1};
}

// The directions and sizes of a label's characters, in plotter units.
class LabelGeometry {
 public:
  explicit LabelGeometry(const LabelStyle& style) : width_(style.width), height_(style.height), slant_(style.slant) {
    const double length = std::hypot(style.run, style.rise);
    if (length > 0 && std::isfinite(length)) along_ = {style.run / length, style.rise / length};
    up_ = {-along_.Y, along_.X};
    const PlotPoint path = kPathDirections[style.path >= 0 && style.path <= 3 ? style.path : 0];
    const PlotPoint feed = style.reverse_line_feed ? PlotPoint{-path.Y, path.X} : PlotPoint{path.Y, -path.X};
    step_ = InCells(path, 1 + style.extra_space);
    feed_ = InCells(feed, 1 + style.extra_line);
    feed_axis_ = feed.X != 0 ? along_ : up_;
  }

  // `widths` character widths along the baseline and `heights` cap heights
  // up from it; `slanted` leans the heights by the slant.
  PlotPoint Offset(double widths, double heights, bool slanted = false) const {
    const double lean = slanted ? slant_ * heights * height_ : 0;
    return (widths * width_ + lean) * along_ + (heights * height_) * up_;
  }
  // `spaces` character cells along the text path and `lines` line feeds.
  PlotPoint Cells(double spaces, double lines) const {
    const PlotPoint frame = spaces * step_ + lines * feed_;
    return Offset(frame.X, frame.Y);
  }
  // Where a line of `characters` character cells has the label origin of
  // `column` (0 left, 1 centre, 2 right) and `row` (0 bottom, 1 middle,
  // 2 top), in the label's frame from its first character's cell corner.
  PlotPoint OriginInLine(double characters, int column, int row) const {
    const Reach widths = LineReach(characters, step_.X);
    const Reach heights = LineReach(characters, step_.Y);
    return {widths.low + column / 2.0 * (widths.high - widths.low),
            heights.low + row / 2.0 * (heights.high - heights.low)};
  }
  // `to` with the carriage-return point `from` brought onto its line.
  PlotPoint OnLineOf(PlotPoint from, PlotPoint to) const { return from + Dot(to - from, feed_axis_) * feed_axis_; }

 private:
  double width_;
  double height_;
  double slant_;
  PlotPoint step_;  // from one character to the next, in widths and cap heights
  PlotPoint feed_;  // a line feed, in widths and cap heights
  PlotPoint along_{1, 0};
  PlotPoint up_;
  PlotPoint feed_axis_;  // along_ or up_, whichever line feeds go along
};

// Hands a glyph's strokes to `sink`, its cell's bottom left at `cell`, or
// when `simplified` one stroke along its baseline. Returns where they leave
// the pen: `pen` when the glyph has none.
PlotPoint DrawGlyph(const Glyph& glyph, const LabelGeometry& geometry, PlotPoint cell, PlotPoint pen, bool simplified,
                    MoveSink& sink) {
  if (simplified && !glyph.points.empty()) {
    pen = cell + geometry.Offset(1, 0);
    sink.Move({true, cell.X, cell.Y});
    sink.Move({false, pen.X, pen.Y});
    return pen;
  }
  const double centre = (glyph.left + glyph.right) / 2.0;
  for (const GlyphPoint& point : glyph.points) {
    const double widths = 0.5 + (point.x - centre) / kFontNominalWidth;
    const double heights = (kFontBaseline - point.y) / (kFontBaseline - kFontCapLine);
    pen = cell + geometry.Offset(widths, heights, true);
    sink.Move({!point.pen_down, pen.X, pen.Y});
  }
  return pen;
}

// The glyph of `c` in `set`; nullptr where the font has none.
const Glyph* GlyphIn(CharacterSet set, char c) { return GlyphOf(CharacterOf(set, static_cast<unsigned char>(c))); }

// The points of the glyph of `c` in `set`: none without a glyph.
std::size_t GlyphPoints(CharacterSet set, char c) {
  const Glyph* glyph = GlyphIn(set, c);
  return glyph == nullptr ? 0 : glyph->points.size();
}

// The character set that shift out (`alternate`) or shift in chose.
CharacterSet ShiftedSet(const LabelStyle& style, bool alternate) {
  return alternate ? style.alternate_set : style.standard_set;
}

bool ActsAsControl(char c, const LabelStyle& style) {
  return !style.transparent && static_cast<unsigned char>(c) < 0x20;
}

// How far the characters up to the next line break move the pen, in cells.
double CellsToLineEnd(std::string_view text, const LabelStyle& style) {
  double cells = 0;
  for (const char c : text) {
    if (!ActsAsControl(c, style)) {
      cells += 1;
    } else if (c == kCarriageReturn || c == kLineFeed) {
      break;
    } else if (c == kBackspace) {
      cells -= 1;
    } else if (c == kHorizontalTab) {
      cells -= 0.5;
    }
  }
  return cells;
}

// Whether a label with this text path and label origin column and row runs
// on from the last one: its origin lies on the side where its text starts.
bool RunsOn(int path, int column, int row) {
  switch (path) {
    case 1:
      return row == 2;  // down: from the top
    case 2:
      return column == 2;  // left: from the right
    case 3:
      return row == 0;  // up: from the bottom
    default:
      return column == 0;
  }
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
    row_ = (position - 1) % 3;
    const double offset = style.origin > 10 ? kOriginOffset : 0;
    // Origins 11..19 move the label away from the pen, out of the box's side or corner.
    offset_ = {(1 - column_) * offset, (1 - row_) * offset};
  }

  void Write(std::string_view text) {
    StartLine(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (!ActsAsControl(c, style_)) {
        if (const Glyph* glyph = GlyphIn(CurrentSet(), c))
          last_ = DrawGlyph(*glyph, geometry_, pen_.position + line_shift_, last_, style_.simplified, sink_);
        Advance(1);
      } else if (c == kCarriageReturn || c == kLineFeed) {
        if (c == kCarriageReturn) pen_.position = pen_.carriage_return;
        if (c == kLineFeed) LineFeed();
        StartLine(text.substr(i + 1));
      } else if (c == kBackspace) {
        Advance(-1);
      } else if (c == kHorizontalTab) {
        Advance(-0.5);
      } else if (c == kShiftOut || c == kShiftIn) {
        pen_.alternate = c == kShiftOut;
      }
    }
  }

  // The pen after the label: labels whose origin is where their text
  // starts run on from where the last one ended; the others leave the pen
  // where it was.
  LabelPen Finish() {
    LabelPen after = pen_;
    if (!RunsOn(style_.path, column_, row_)) after.position = start_;
    if (after.position != last_) sink_.Move({true, after.position.X, after.position.Y});
    return after;
  }

 private:
  CharacterSet CurrentSet() const { return ShiftedSet(style_, pen_.alternate); }
  void StartLine(std::string_view rest) {
    const PlotPoint origin = geometry_.OriginInLine(CellsToLineEnd(rest, style_), column_, row_);
    line_shift_ = geometry_.Offset(offset_.X - origin.X, offset_.Y - origin.Y);
  }
  void Advance(double cells) { pen_.position = pen_.position + geometry_.Cells(cells, 0); }
  void LineFeed() {
    pen_.position = pen_.position + geometry_.Cells(0, 1);
    pen_.carriage_return = geometry_.OnLineOf(pen_.carriage_return, pen_.position);
  }

  const LabelStyle& style_;
  LabelGeometry geometry_;
  MoveSink& sink_;
  PlotPoint start_;
  LabelPen pen_;
  PlotPoint last_;        // where the moves left the pen
  int column_ = 0;        // of the label origin: 0 left, 1 centre, 2 right
  int row_ = 0;           // 0 bottom, 1 middle, 2 top
  PlotPoint offset_;      // of origins 11..19, in widths and cap heights
  PlotPoint line_shift_;  // from the pen to the cell corner of the line's characters
};

}  // namespace

LabelPen DrawLabel(std::string_view text, const LabelStyle& style, LabelPen pen, MoveSink& sink) {
  LabelWriter writer(style, pen, sink);
  writer.Write(text);
  return writer.Finish();
}

std::size_t MostLabelMoves(std::string_view text, const LabelStyle& style, bool alternate) {
  std::size_t moves = 1;  // the pen-up move at the end
  for (const char c : text) {
    if (!ActsAsControl(c, style)) {
      moves += GlyphPoints(ShiftedSet(style, alternate), c);
    } else if (c == kShiftOut || c == kShiftIn) {
      alternate = c == kShiftOut;
    }
  }
  return moves;
}

LabelPen CharacterPlot(double spaces, double lines, const LabelStyle& style, LabelPen pen) {
  const LabelGeometry geometry(style);
  pen.position = pen.position + geometry.Cells(spaces, lines);
  if (lines != 0) pen.carriage_return = geometry.OnLineOf(pen.carriage_return, pen.position);
  return pen;
}

void DrawSymbol(char symbol, const LabelStyle& style, PlotPoint at, MoveSink& sink) {
  const Glyph* glyph = GlyphIn(style.standard_set, symbol);
  if (glyph == nullptr) return;
  const LabelGeometry geometry(style);
  DrawGlyph(*glyph, geometry, at - geometry.Offset(0.5, 0.5, true), at, style.simplified, sink);
  sink.Move({true, at.X, at.Y});
}

std::size_t MostSymbolMoves(char symbol, const LabelStyle& style) {
  return GlyphPoints(style.standard_set, symbol) + 1;  // and the pen-up move back
}

}  // namespace plt
