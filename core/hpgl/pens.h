// The plotter's pens: a palette of pens, each with a colour and a width.
// After IN there are 8 (NP), coloured as HP-GL/2's default palette (pen 0
// white, 1 black, 2 red, 3 green, 4 yellow, 5 blue, 6 magenta, 7 cyan; pens
// beyond them black), all 0.35 mm wide. PC sets a pen's colour by levels
// that the colour range (CR) spans, PW its width, WU the unit of PW.
#pragma once

#include <array>
#include <optional>

#include "file_limits.h"
#include "move_sink.h"

namespace plt::hpgl {

class Pens {
 public:
  static constexpr int kDefaultCount = 8;

  Pens() { Reset(); }
  // As after IN: 8 pens of the default colours and width, the default
  // colour range, widths in millimetres.
  void Reset();

  int count() const { return count_; }
  const PenStyle& Style(int pen) const { return pens_[static_cast<std::size_t>(pen)]; }

  // The pen that SP `number` selects: itself within the palette; a number
  // beyond it wraps round the pens from 1 as the reference's modulo
  // function does, ((number - 1) mod (count - 1)) + 1, so that it never
  // becomes pen 0. Nothing for a negative number.
  std::optional<int> Select(double number) const;

  // NP: the palette holds `count` pens, the next power of two, at most
  // kMaxPens; nothing below 2 changes it. Pens beyond the old count get
  // their default colour and width; the others keep theirs.
  void SetCount(double count);

  // PC pen, red, green, blue: the levels mapped from the colour range to 0
  // to 255 and clamped there. A pen outside the palette changes nothing.
  void SetColour(double pen, double red, double green, double blue);
  // PC pen; and PC;: the default colour of one pen, or of all.
  void ResetColour(double pen);
  void ResetColours();

  // CR: the levels of black and white for each of red, green and blue; a
  // range whose ends are equal changes nothing. CR;: 0 to 255 each.
  void SetRange(const std::array<double, 6>& range);
  void ResetRange();

  // PW width, of one pen or of all; the width in plotter units, which the
  // reader works out from the unit WU sets. A negative width changes nothing.
  void SetWidth(double width, std::optional<double> pen);
  // WU: every pen to the default width, `default_width` plotter units.
  void ResetWidths(double default_width);

 private:
  static Rgb DefaultColour(int pen);
  // The pen numbered `number`, if it lies in the palette.
  std::optional<int> InPalette(double number) const;

  std::array<PenStyle, kMaxPens> pens_;
  int count_ = kDefaultCount;
  std::array<double, 6> range_{};  // black and white levels of red, green, blue
};

}  // namespace plt::hpgl
