#include "glyph_composition.h"

#include <algorithm>
#include <cctype>

#include "glyph_table.h"

namespace plt::font_build {
namespace {

// The font's lines, in its units (y downwards): capitals stand on the
// baseline and reach the cap line; lowercase letters without ascenders reach
// the x-height line, above which only the dots of i and j lie.
constexpr int kBaseline = static_cast<int>(kFontBaseline);
constexpr int kCapLine = static_cast<int>(kFontCapLine);
constexpr int kXHeightLine = -5;
// An accent above its letter leaves this gap; a cedilla touches it.
constexpr int kAccentGap = 2;

struct Point {
  int x = 0;
  int y = 0;
};
using Stroke = std::vector<Point>;
using Strokes = std::vector<Stroke>;

enum class Accent { kNone, kGrave, kAcute, kCircumflex, kTilde, kDiaeresis, kRing, kMacron, kCaron, kCedilla };

// Each accent as strokes around its foot at (0, 0), centred across: above a
// letter it rises from there (y negative), the cedilla hangs down from it.
const Strokes& AccentStrokes(Accent accent) {
  static const Strokes kGrave = {{{-2, -4}, {1, 0}}};
  static const Strokes kAcute = {{{-1, 0}, {2, -4}}};
  static const Strokes kCircumflex = {{{-3, 0}, {0, -3}, {3, 0}}};
  static const Strokes kTilde = {{{-4, 0}, {-3, -2}, {-2, -2}, {2, 0}, {3, 0}, {4, -2}}};
  static const Strokes kDiaeresis = {{{-3, -2}, {-4, -1}, {-3, 0}, {-2, -1}, {-3, -2}},
                                     {{3, -2}, {2, -1}, {3, 0}, {4, -1}, {3, -2}}};
  static const Strokes kRing = {{{-1, 0}, {1, 0}, {2, -1}, {2, -3}, {1, -4}, {-1, -4}, {-2, -3}, {-2, -1}, {-1, 0}}};
  static const Strokes kMacron = {{{-4, 0}, {4, 0}}};
  static const Strokes kCaron = {{{-3, -3}, {0, 0}, {3, -3}}};
  static const Strokes kCedilla = {{{0, 0}, {0, 2}, {2, 3}, {1, 5}, {-1, 5}}};
  static const Strokes kNone;
  switch (accent) {
    case Accent::kGrave:
      return kGrave;
    case Accent::kAcute:
      return kAcute;
    case Accent::kCircumflex:
      return kCircumflex;
    case Accent::kTilde:
      return kTilde;
    case Accent::kDiaeresis:
      return kDiaeresis;
    case Accent::kRing:
      return kRing;
    case Accent::kMacron:
      return kMacron;
    case Accent::kCaron:
      return kCaron;
    case Accent::kCedilla:
      return kCedilla;
    case Accent::kNone:
      break;
  }
  return kNone;
}

// How the base glyph itself is drawn.
enum class Form {
  kAsIs,
  kTurned,  // upside down, turned about the middle of its box and of the capitals' height (¡ ¿)
  kTwice,   // as is, and again raised by half the x-height (§ from s)
};

struct Rule {
  char32_t character;
  char base;  // the ASCII glyph it is built on, whose box it takes; ' ' for none
  Accent accent = Accent::kNone;
  Form form = Form::kAsIs;
  Strokes strokes = {};  // drawn as they stand, in the font's units
};

// The characters of ISO 8859-1 and Roman-8 that the font's glyphs allow;
// the others (AE, eth, thorn, fractions, superscripts, ...) have no glyph.
const std::vector<Rule>& Rules() {
  using enum Accent;
  static const std::vector<Rule> kRules = {
      {U'\u00A0', ' '},  // no-break space
      {U'¡', '!', kNone, Form::kTurned},
      {U'¢', 'c', kNone, Form::kAsIs, {{{0, -8}, {0, 12}}}},
      {U'£',
       ' ',
       kNone,
       Form::kAsIs,
       {{{5, -10}, {4, -11}, {2, -12}, {0, -12}, {-2, -11}, {-3, -9}, {-3, 5}, {-4, 7}, {-6, 9}, {6, 9}},
        {{-7, -2}, {2, -2}}}},
      {U'¥', 'Y', kNone, Form::kAsIs, {{{-5, 1}, {5, 1}}, {{-5, 5}, {5, 5}}}},
      {U'¦', ' ', kNone, Form::kAsIs, {{{0, -16}, {0, -3}}, {{0, 3}, {0, 16}}}},
      {U'§', 's', kNone, Form::kTwice},
      {U'¨', ' ', kDiaeresis},
      {U'«', ' ', kNone, Form::kAsIs, {{{-1, -3}, {-5, 2}, {-1, 7}}, {{5, -3}, {1, 2}, {5, 7}}}},
      {U'¬', ' ', kNone, Form::kAsIs, {{{-9, 0}, {9, 0}, {9, 5}}}},
      {U'\u00AD', '-'},  // soft hyphen
      {U'¯', ' ', kMacron},
      {U'°',
       ' ',
       kNone,
       Form::kAsIs,
       {{{-1, -13}, {1, -13}, {3, -11}, {3, -9}, {1, -7}, {-1, -7}, {-3, -9}, {-3, -11}, {-1, -13}}}},
      {U'±', ' ', kNone, Form::kAsIs, {{{0, -9}, {0, 5}}, {{-7, -2}, {7, -2}}, {{-7, 9}, {7, 9}}}},
      {U'´', ' ', kAcute},
      {U'µ', 'u', kNone, Form::kAsIs, {{{-5, 5}, {-5, 16}}}},
      {U'·', ' ', kNone, Form::kAsIs, {{{0, 1}, {-1, 2}, {0, 3}, {1, 2}, {0, 1}}}},
      {U'¸', ' ', kCedilla},
      {U'»', ' ', kNone, Form::kAsIs, {{{1, -3}, {5, 2}, {1, 7}}, {{-5, -3}, {-1, 2}, {-5, 7}}}},
      {U'¿', '?', kNone, Form::kTurned},
      {U'À', 'A', kGrave},
      {U'Á', 'A', kAcute},
      {U'Â', 'A', kCircumflex},
      {U'Ã', 'A', kTilde},
      {U'Ä', 'A', kDiaeresis},
      {U'Å', 'A', kRing},
      {U'Ç', 'C', kCedilla},
      {U'È', 'E', kGrave},
      {U'É', 'E', kAcute},
      {U'Ê', 'E', kCircumflex},
      {U'Ë', 'E', kDiaeresis},
      {U'Ì', 'I', kGrave},
      {U'Í', 'I', kAcute},
      {U'Î', 'I', kCircumflex},
      {U'Ï', 'I', kDiaeresis},
      {U'Ñ', 'N', kTilde},
      {U'Ò', 'O', kGrave},
      {U'Ó', 'O', kAcute},
      {U'Ô', 'O', kCircumflex},
      {U'Õ', 'O', kTilde},
      {U'Ö', 'O', kDiaeresis},
      {U'×', ' ', kNone, Form::kAsIs, {{{-5, -5}, {5, 5}}, {{5, -5}, {-5, 5}}}},
      {U'Ø', 'O', kNone, Form::kAsIs, {{{9, -14}, {-9, 11}}}},
      {U'Ù', 'U', kGrave},
      {U'Ú', 'U', kAcute},
      {U'Û', 'U', kCircumflex},
      {U'Ü', 'U', kDiaeresis},
      {U'Ý', 'Y', kAcute},
      {U'ß',
       ' ',
       kNone,
       Form::kAsIs,
       {{{-6, 9}, {-6, -7}, {-5, -10}, {-3, -12}, {0, -12}, {2, -11}, {3, -9}, {3, -7}, {2, -5}, {0, -4}, {-2, -4}},
        {{0, -4}, {3, -3}, {5, -1}, {6, 2}, {6, 4}, {5, 7}, {3, 9}, {0, 9}, {-2, 8}}}},
      {U'à', 'a', kGrave},
      {U'á', 'a', kAcute},
      {U'â', 'a', kCircumflex},
      {U'ã', 'a', kTilde},
      {U'ä', 'a', kDiaeresis},
      {U'å', 'a', kRing},
      {U'ç', 'c', kCedilla},
      {U'è', 'e', kGrave},
      {U'é', 'e', kAcute},
      {U'ê', 'e', kCircumflex},
      {U'ë', 'e', kDiaeresis},
      {U'ì', 'i', kGrave},
      {U'í', 'i', kAcute},
      {U'î', 'i', kCircumflex},
      {U'ï', 'i', kDiaeresis},
      {U'ñ', 'n', kTilde},
      {U'ò', 'o', kGrave},
      {U'ó', 'o', kAcute},
      {U'ô', 'o', kCircumflex},
      {U'õ', 'o', kTilde},
      {U'ö', 'o', kDiaeresis},
      {U'÷',
       '-',
       kNone,
       Form::kAsIs,
       {{{0, -6}, {-1, -5}, {0, -4}, {1, -5}, {0, -6}}, {{0, 4}, {-1, 5}, {0, 6}, {1, 5}, {0, 4}}}},
      {U'ø', 'o', kNone, Form::kAsIs, {{{8, -7}, {-7, 11}}}},
      {U'ù', 'u', kGrave},
      {U'ú', 'u', kAcute},
      {U'û', 'u', kCircumflex},
      {U'ü', 'u', kDiaeresis},
      {U'ý', 'y', kAcute},
      {U'ÿ', 'y', kDiaeresis},
      {U'Š', 'S', kCaron},
      {U'š', 's', kCaron},
      {U'Ÿ', 'Y', kDiaeresis},
      {U'ˆ', ' ', kCircumflex},
      {U'ˋ', ' ', kGrave},
      {U'˜', ' ', kTilde},
      {U'—', ' ', kNone, Form::kAsIs, {{{-12, 0}, {12, 0}}}},
  };
  return kRules;
}

void Append(const Strokes& strokes, int dx, int dy, std::vector<FontPoint>& points) {
  for (const Stroke& stroke : strokes) {
    bool pen_down = false;
    for (const Point& point : stroke) {
      points.push_back({point.x + dx, point.y + dy, pen_down});
      pen_down = true;
    }
  }
}

std::vector<FontPoint> Moved(std::vector<FontPoint> points, int dx, int dy) {
  for (FontPoint& point : points) point = {point.x + dx, point.y + dy, point.pen_down};
  return points;
}

std::vector<FontPoint> Turned(const FontGlyph& glyph) {
  std::vector<FontPoint> points = glyph.points;
  for (FontPoint& point : points) {
    point = {glyph.left + glyph.right - point.x, kCapLine + kBaseline - point.y, point.pen_down};
  }
  return points;
}

// The points without the strokes that lie wholly above the x-height line:
// the dot of a lowercase i, whose place an accent takes.
std::vector<FontPoint> Dotless(const std::vector<FontPoint>& points) {
  std::vector<FontPoint> kept;
  for (auto stroke = points.begin(); stroke != points.end();) {
    const auto end = std::find_if(stroke + 1, points.end(), [](const FontPoint& p) { return !p.pen_down; });
    const bool above = std::all_of(stroke, end, [](const FontPoint& p) { return p.y < kXHeightLine; });
    if (!above) kept.insert(kept.end(), stroke, end);
    stroke = end;
  }
  return kept;
}

// Where an accent's foot goes: centred across the letter's strokes, a gap
// above their top or, for the cedilla, at their bottom. A glyph without
// strokes stands for the accent alone, placed as over a lowercase letter.
Point AccentFoot(const FontGlyph& base, Accent accent) {
  if (base.points.empty()) {
    return {(base.left + base.right) / 2, accent == Accent::kCedilla ? kBaseline : kXHeightLine - kAccentGap};
  }
  const auto [left, right] = std::minmax_element(base.points.begin(), base.points.end(),
                                                 [](const FontPoint& a, const FontPoint& b) { return a.x < b.x; });
  const auto [top, bottom] = std::minmax_element(base.points.begin(), base.points.end(),
                                                 [](const FontPoint& a, const FontPoint& b) { return a.y < b.y; });
  const int centre = (left->x + right->x) / 2;
  return {centre, accent == Accent::kCedilla ? bottom->y : top->y - kAccentGap};
}

FontGlyph Compose(const Rule& rule, const std::vector<FontGlyph>& ascii) {
  const FontGlyph& base = ascii.at(static_cast<unsigned char>(rule.base) - ' ');
  FontGlyph glyph{base.left, base.right, base.points};
  if (rule.form == Form::kTurned) glyph.points = Turned(base);
  if (rule.form == Form::kTwice) {
    const std::vector<FontPoint> raised = Moved(base.points, 0, (kXHeightLine - kBaseline) / 2);
    glyph.points.insert(glyph.points.end(), raised.begin(), raised.end());
  }
  if (rule.accent != Accent::kNone) {
    const bool above = rule.accent != Accent::kCedilla;
    if (above && std::islower(static_cast<unsigned char>(rule.base))) glyph.points = Dotless(glyph.points);
    const Point foot = AccentFoot(glyph, rule.accent);
    Append(AccentStrokes(rule.accent), foot.x, foot.y, glyph.points);
  }
  Append(rule.strokes, 0, 0, glyph.points);
  return glyph;
}

}  // namespace

std::vector<ComposedGlyph> ComposeGlyphs(const std::vector<FontGlyph>& ascii) {
  std::vector<ComposedGlyph> composed;
  for (const Rule& rule : Rules()) composed.push_back({rule.character, Compose(rule, ascii)});
  std::sort(composed.begin(), composed.end(),
            [](const ComposedGlyph& a, const ComposedGlyph& b) { return a.character < b.character; });
  return composed;
}

}  // namespace plt::font_build
