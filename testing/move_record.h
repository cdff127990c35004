// A MoveSink that writes down what it is handed, one item a word, for tests
// of the readers: "U10,20" and "D10,20" for pen-up and pen-down moves,
// "F[10,20 30,40 ...]e" for a filled area (rings split by '|', 'e' or 'n'
// for the fill rule). Coordinates are rounded to hundredths. Made to write
// down pens too, it adds "P#rrggbb/width" for each change of the pen, the
// width in plotter units, and the colour of each filled area after its rule.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "move_sink.h"

namespace plt::testing {

class MoveRecord : public MoveSink {
 public:
  enum class Pens { kLeftOut, kWritten };
  explicit MoveRecord(Pens pens = Pens::kLeftOut) : pens_(pens) {}

  void Move(const TPlotCommand& move) override {
    Separate();
    text_ += move.PenUp ? 'U' : 'D';
    Point(move.X, move.Y);
  }
  void Fill(const FilledArea& area) override {
    Separate();
    text_ += "F[";
    std::size_t at = 0;
    for (std::size_t ring = 0; ring < area.ring_sizes.size(); ++ring) {
      if (ring > 0) text_ += '|';
      for (std::uint32_t i = 0; i < area.ring_sizes[ring]; ++i, ++at) {
        if (i > 0) text_ += ' ';
        Point(area.corners[at].X, area.corners[at].Y);
      }
    }
    text_ += area.rule == FillRule::kEvenOdd ? "]e" : "]n";
    if (pens_ == Pens::kWritten) Colour(area.colour);
  }
  void ChangePen(const PenStyle& pen) override {
    if (pens_ == Pens::kLeftOut) return;
    Separate();
    text_ += 'P';
    Colour(pen.colour);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "/%g", Round(pen.width));
    text_ += buffer;
  }
  const std::string& text() const { return text_; }

 private:
  void Separate() {
    if (!text_.empty()) text_ += ' ';
  }
  void Point(double x, double y) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g,%g", Round(x), Round(y));
    text_ += buffer;
  }
  void Colour(Rgb colour) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    text_ += buffer;
  }
  static double Round(double v) {
    const double rounded = std::round(v * 100) / 100;
    return rounded == 0 ? 0 : rounded;  // no "-0"
  }
  const Pens pens_;
  std::string text_;
};

}  // namespace plt::testing
