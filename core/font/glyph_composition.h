// The glyphs of the characters beyond ASCII that labels can ask for (the
// accented letters and the common signs of ISO 8859-1 and Roman-8), built
// from the font's ASCII glyphs when the core is built: a base letter with an
// accent drawn as strokes above it (the cedilla below), a glyph turned or
// doubled, or a sign drawn as strokes. Used by make_glyph_table only.
#pragma once

#include <vector>

namespace plt::font_build {

// A point of a glyph in the font's units: x to the right, y downwards.
struct FontPoint {
  int x = 0;
  int y = 0;
  bool pen_down = false;  // false: the point starts a new stroke
  friend bool operator==(const FontPoint&, const FontPoint&) = default;
};

struct FontGlyph {
  int left = 0;   // where the glyph's box starts, with its side bearing
  int right = 0;  // where it ends
  std::vector<FontPoint> points;
};

struct ComposedGlyph {
  char32_t character = 0;  // Unicode
  FontGlyph glyph;
};

// The glyphs built from `ascii`, the font's glyphs of 0x20..0x7E in order,
// in the order of their characters. Each takes its box from its base glyph.
std::vector<ComposedGlyph> ComposeGlyphs(const std::vector<FontGlyph>& ascii);

}  // namespace plt::font_build
