/*
 * Converts the label settings into page units at the moment a label is drawn, so a later change of
 * P1 or P2 also changes relative sizes and directions. The two functions after it map set numbers
 * to character sets.
 */
#include "label_settings.h"

#include "sheet.h"

namespace plt::hpgl {

LabelStyle LabelSettings::Style(const Scaling& scaling) const {
  constexpr double kUnitsPerCentimetre = 10 * kUnitsPerMillimetre;
  // Signed: with P2 left of P1, a positive SR width comes out negative.
  const PlotPoint span{scaling.p2().X - scaling.p1().X, scaling.p2().Y - scaling.p1().Y};
  LabelStyle style;
  if (relative_size) {
    style.width = width / 100 * span.X;
    style.height = height / 100 * span.Y;
  } else {
    style.width = width * kUnitsPerCentimetre;
    style.height = height * kUnitsPerCentimetre;
  }
  PlotPoint direction{run, rise};
  // On a span of 2000 by 1000, DR1,1 gives the direction 20,10.
  if (relative_direction) direction = {run / 100 * span.X, rise / 100 * span.Y};
  direction = scaling.FrameToPage().Linear(direction);
  style.run = direction.X;
  style.rise = direction.Y;
  style.slant = slant;
  style.origin = origin;
  style.extra_space = extra_space;
  style.extra_line = extra_line;
  style.transparent = transparent;
  style.path = path;
  style.reverse_line_feed = reverse_line_feed;
  style.standard_set = standard_set;
  style.alternate_set = alternate_set;
  return style;
}

CharacterSet NumberedCharacterSet(int number) {
  constexpr int kRoman8Extensions = 7;
  // Caught first, as SymbolSet would answer ASCII for 7.
  return number == kRoman8Extensions ? CharacterSet::kRoman8Extensions : SymbolSet(number);
}

CharacterSet SymbolSet(int value) {
  // For 8U, 8 * 32 + (85 - 64) = 277.
  constexpr int kLatin1 = 14, kRoman8 = 277;  // a symbol set's number times 32, plus its letter less 64
  if (value == kLatin1) return CharacterSet::kLatin1;
  return value == kRoman8 ? CharacterSet::kRoman8 : CharacterSet::kAscii;
}

}  // namespace plt::hpgl
