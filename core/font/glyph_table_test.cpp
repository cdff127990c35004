#include "glyph_table.h"

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace plt {
namespace {

struct Point {
  int x = 0;
  int y = 0;
  bool pen_down = false;
  friend bool operator==(const Point&, const Point&) = default;
  friend void PrintTo(const Point& point, std::ostream* out) {
    *out << (point.pen_down ? "D" : "U") << point.x << "," << point.y;
  }
};

std::vector<Point> PointsOf(const Glyph& glyph) {
  std::vector<Point> points;
  for (const GlyphPoint& point : glyph.points) points.push_back({point.x, point.y, point.pen_down});
  return points;
}

// The base letter's points from the font, without its first `dropped`.
std::vector<Point> BasePoints(char32_t base, std::size_t dropped = 0) {
  const Glyph* glyph = GlyphOf(base);
  if (glyph == nullptr) return {};
  std::vector<Point> points = PointsOf(*glyph);
  points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(dropped));
  return points;
}

// In the font's units, y downwards: capitals reach from the baseline (9) to
// -12, lowercase letters without ascenders to -5. An accent's foot sits 2
// units above the top of the letter's strokes, centred on their left and
// right ends (halved towards zero); a cedilla hangs from their bottom.
TEST(GlyphTableTest, BuildsAccentedLettersFromTheirLetterAndAnAccent) {
  const struct {
    const char* why;
    char32_t character;
    char32_t base;
    std::size_t dropped;  // points of the base left out
    std::vector<Point> accent;
  } cases[] = {
      // e: strokes from x -6 to 6, top -5: the foot at (0, -7)
      {"e acute: a stroke up to the right", U'é', U'e', 0, {{-1, -7}, {2, -11, true}}},
      // E: x -6 to 7 (centre 0.5, halved to 0), top -12: the foot at (0, -14)
      {"E grave: a stroke down to the right", U'È', U'E', 0, {{-2, -18}, {1, -14, true}}},
      {"o circumflex: a roof", U'ô', U'o', 0, {{-3, -7}, {0, -10, true}, {3, -7, true}}},
      // N: x -7 to 7, top -12
      {"N tilde: a wave",
       U'Ñ',
       U'N',
       0,
       {{-4, -14}, {-3, -16, true}, {-2, -16, true}, {2, -14, true}, {3, -14, true}, {4, -16, true}}},
      // u: x -5 to 6 (centre 0.5, halved to 0), top -5
      {"u diaeresis: two dots three units either side",
       U'ü',
       U'u',
       0,
       {{-3, -9},
        {-4, -8, true},
        {-3, -7, true},
        {-2, -8, true},
        {-3, -9, true},
        {3, -9},
        {2, -8, true},
        {3, -7, true},
        {4, -8, true},
        {3, -9, true}}},
      {"a ring: an octagon four units high",
       U'å',
       U'a',
       0,
       {{-1, -7},
        {1, -7, true},
        {2, -8, true},
        {2, -10, true},
        {1, -11, true},
        {-1, -11, true},
        {-2, -10, true},
        {-2, -8, true},
        {-1, -7, true}}},
      // c: bottom at the baseline, 9
      {"c cedilla: a hook below", U'ç', U'c', 0, {{0, 9}, {0, 11, true}, {2, 12, true}, {1, 14, true}, {-1, 14, true}}},
      {"s caron: a v", U'š', U's', 0, {{-3, -10}, {0, -7, true}, {3, -10, true}}},
      // the i's first stroke is its dot (5 points); its stem's top is -5
      {"i acute: the accent takes the dot's place", U'í', U'i', 5, {{-1, -7}, {2, -11, true}}},
      {"Y diaeresis (Roman-8)",
       U'Ÿ',
       U'Y',
       0,
       {{-3, -16},
        {-4, -15, true},
        {-3, -14, true},
        {-2, -15, true},
        {-3, -16, true},
        {3, -16},
        {2, -15, true},
        {3, -14, true},
        {4, -15, true},
        {3, -16, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Glyph* glyph = GlyphOf(c.character);
    const Glyph* base = GlyphOf(c.base);
    ASSERT_NE(glyph, nullptr);
    ASSERT_NE(base, nullptr);
    std::vector<Point> expected = BasePoints(c.base, c.dropped);
    expected.insert(expected.end(), c.accent.begin(), c.accent.end());
    EXPECT_EQ(PointsOf(*glyph), expected);
    EXPECT_EQ(glyph->left, base->left);
    EXPECT_EQ(glyph->right, base->right);
  }
}

// Signs built from a glyph turned or doubled, or from strokes of their own.
TEST(GlyphTableTest, BuildsSigns) {
  // Turned about the middle of its box (x 0) and of the capitals (y -1.5).
  std::vector<Point> turned_exclamation;
  for (const Point& point : BasePoints(U'!')) turned_exclamation.push_back({-point.x, -3 - point.y, point.pen_down});
  // s again, raised by half the x-height (7).
  std::vector<Point> section = BasePoints(U's');
  for (const Point& point : BasePoints(U's')) section.push_back({point.x, point.y - 7, point.pen_down});
  std::vector<Point> division = BasePoints(U'-');
  const std::vector<Point> dots = {{0, -6}, {-1, -5, true}, {0, -4, true}, {1, -5, true}, {0, -6, true},
                                   {0, 4},  {-1, 5, true},  {0, 6, true},  {1, 5, true},  {0, 4, true}};
  division.insert(division.end(), dots.begin(), dots.end());
  const struct {
    const char* why;
    char32_t character;
    std::vector<Point> expected;
  } cases[] = {
      {"inverted exclamation mark: the ! turned", U'¡', turned_exclamation},
      {"section sign: two s, one raised", U'§', section},
      {"division sign: a hyphen and a dot either side", U'÷', division},
      {"multiplication sign: two diagonals", U'×', {{-5, -5}, {5, 5, true}, {5, -5}, {-5, 5, true}}},
      {"standalone acute: as over a lowercase letter", U'´', {{-1, -7}, {2, -11, true}}},
      {"no-break space: no strokes", U'\u00A0', {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Glyph* glyph = GlyphOf(c.character);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(PointsOf(*glyph), c.expected);
  }
}

TEST(GlyphTableTest, HasNoGlyphForCharactersItCannotBuild) {
  const struct {
    const char* why;
    char32_t character;
  } cases[] = {
      {"no character", 0},
      {"a control character", U'\n'},
      {"DEL", 0x7F},
      {"AE: no ligature in the font", U'Æ'},
      {"thorn", U'þ'},
      {"a fraction", U'½'},
      {"beyond the sets", U'€'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(GlyphOf(c.character), nullptr);
  }
  EXPECT_NE(GlyphOf(U'A'), nullptr);
}

}  // namespace
}  // namespace plt
