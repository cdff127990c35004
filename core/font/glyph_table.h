// The stroke font's glyphs for the printable ASCII characters, built from a
// Hershey font file when the core is built, and for the accented letters and
// common signs of ISO 8859-1 and Roman-8, composed from them
// (glyph_composition.h). Coordinates are the font's own units: x to the
// right, y downwards, both around the glyph's centre.
#pragma once

#include <cstdint>
#include <span>

namespace plt {

struct GlyphPoint {
  std::int8_t x = 0;
  std::int8_t y = 0;
  bool pen_down = false;  // false: the point starts a new stroke
};

struct Glyph {
  std::int8_t left = 0;   // where the glyph's box starts, with its side bearing
  std::int8_t right = 0;  // where it ends
  std::span<const GlyphPoint> points;
};

// The font's metrics, in its units: capitals stand on the baseline and reach
// the cap line; the capitals' strokes span about kNominalWidth across.
inline constexpr double kFontBaseline = 9;
inline constexpr double kFontCapLine = -12;
inline constexpr double kFontNominalWidth = 16;

// The glyph of the Unicode character `c`, or none for a character the font
// has no glyph for.
const Glyph* GlyphOf(char32_t c);

}  // namespace plt
