#include "label_layout.h"

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "glyph_table.h"

namespace plt {
namespace {

// Expected values below come from the glyph of 'L' in the Hershey simplex
// font: box -10..7 (centre -1.5), strokes (-6,-12)-(-6,9) and (-6,9)-(6,9),
// y downwards, capitals from -12 to the baseline 9, 16 units across. At a
// character width of 32 and a cap height of 42 a font unit is 2 plotter
// units both ways, so in its cell (32 wide, 42 high, a space of 48 and a
// line of 84) the L is the strokes (7,42)-(7,0) and (7,0)-(31,0).
constexpr LabelStyle kStyle{.width = 32, .height = 42};

struct Move {
  bool PenUp = false;
  double X = 0;
  double Y = 0;
  friend bool operator==(const Move&, const Move&) = default;
  friend void PrintTo(const Move& move, std::ostream* out) {
    *out << (move.PenUp ? "PU" : "PD") << move.X << "," << move.Y;
  }
};

struct RecordingSink : MoveSink {
  void Move(const TPlotCommand& move) override { moves.push_back({move.PenUp, move.X, move.Y}); }
  void Fill(const FilledArea&) override { ADD_FAILURE() << "a label fills nothing"; }
  std::vector<plt::Move> moves;
};

TEST(LabelLayoutTest, DrawsACharacterScaledSlantedAndTurned) {
  const struct {
    const char* why;
    LabelStyle style;
    std::vector<Move> expected;
  } cases[] = {
      {"upright, then to the next cell",
       kStyle,
       {{true, 107, 242}, {false, 107, 200}, {true, 107, 200}, {false, 131, 200}, {true, 148, 200}}},
      {"slant 1 leans the cap line by one cap height",
       {.width = 32, .height = 42, .slant = 1},
       {{true, 149, 242}, {false, 107, 200}, {true, 107, 200}, {false, 131, 200}, {true, 148, 200}}},
      {"baseline upwards: along is +Y, up is -X",
       {.width = 32, .height = 42, .run = 0, .rise = 5},
       {{true, 58, 207}, {false, 100, 207}, {true, 100, 207}, {false, 100, 231}, {true, 100, 248}}},
      {"negative width mirrors right to left",
       {.width = -32, .height = 42},
       {{true, 93, 242}, {false, 93, 200}, {true, 93, 200}, {false, 69, 200}, {true, 52, 200}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RecordingSink sink;
    DrawLabel("L", c.style, {{100, 200}, {100, 200}}, sink);
    EXPECT_EQ(sink.moves, c.expected);
  }
}

// The first move of "L" and the pen after it, for each label origin. The
// label is one character width (32) long; its cap height is 42; origins
// 11..19 move it half a width and half a cap height away from the pen.
TEST(LabelLayoutTest, PlacesTheLabelByItsOrigin) {
  const struct {
    int origin;
    PlotPoint first;
    PlotPoint pen_after;
  } cases[] = {
      {1, {7, 42}, {48, 0}},   {2, {7, 21}, {48, 0}},    {3, {7, 0}, {48, 0}},    {4, {-9, 42}, {0, 0}},
      {5, {-9, 21}, {0, 0}},   {6, {-9, 0}, {0, 0}},     {7, {-25, 42}, {0, 0}},  {8, {-25, 21}, {0, 0}},
      {9, {-25, 0}, {0, 0}},   {11, {23, 63}, {48, 0}},  {12, {23, 21}, {48, 0}}, {13, {23, -21}, {48, 0}},
      {14, {-9, 63}, {0, 0}},  {15, {-9, 21}, {0, 0}},   {16, {-9, -21}, {0, 0}}, {17, {-41, 63}, {0, 0}},
      {18, {-41, 21}, {0, 0}}, {19, {-41, -21}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.origin);
    LabelStyle style = kStyle;
    style.origin = c.origin;
    RecordingSink sink;
    const LabelPen after = DrawLabel("L", style, {}, sink);
    ASSERT_FALSE(sink.moves.empty());
    EXPECT_EQ(sink.moves.front(), (Move{true, c.first.X, c.first.Y}));
    EXPECT_EQ(after.position, c.pen_after);
    EXPECT_EQ(sink.moves.back(), (Move{true, c.pen_after.X, c.pen_after.Y}));
  }
}

// Where each L that `moves` draw starts: an L is a pen-up move followed by
// a pen-down move down its stem.
std::vector<PlotPoint> LStarts(const std::vector<Move>& moves) {
  std::vector<PlotPoint> starts;
  for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
    if (moves[i].PenUp && !moves[i + 1].PenUp && moves[i].Y > moves[i + 1].Y)
      starts.push_back({moves[i].X, moves[i].Y});
  }
  return starts;
}

// Where each L of a text starts (its first move), and the pen after it;
// the label starts at (0, 0), which is also the carriage-return point.
TEST(LabelLayoutTest, ActsOnControlCharacters) {
  const struct {
    const char* why;
    std::string text;
    LabelStyle style;
    std::vector<PlotPoint> l_starts;
    LabelPen after;
  } cases[] = {
      {"one space per character", "LL", kStyle, {{7, 42}, {55, 42}}, {{96, 0}, {0, 0}}},
      {"extra space of one space",
       "LL",
       {.width = 32, .height = 42, .extra_space = 1},
       {{7, 42}, {103, 42}},
       {{192, 0}, {0, 0}}},
      {"space draws nothing", "L L", kStyle, {{7, 42}, {103, 42}}, {{144, 0}, {0, 0}}},
      {"CR LF: back to the carriage-return point, a line down",
       "L\r\nL",
       kStyle,
       {{7, 42}, {7, -42}},
       {{48, -84}, {0, -84}}},
      {"extra line of half a line",
       "L\r\nL",
       {.width = 32, .height = 42, .extra_line = 0.5},
       {{7, 42}, {7, -84}},
       {{48, -126}, {0, -126}}},
      {"LF alone keeps the column", "L\nL", kStyle, {{7, 42}, {55, -42}}, {{96, -84}, {0, -84}}},
      {"backspace overstrikes", "L\bL", kStyle, {{7, 42}, {7, 42}}, {{48, 0}, {0, 0}}},
      {"horizontal tab is half a backspace", "L\tL", kStyle, {{7, 42}, {31, 42}}, {{72, 0}, {0, 0}}},
      {"other control characters are ignored", "L\x01L", kStyle, {{7, 42}, {55, 42}}, {{96, 0}, {0, 0}}},
      {"transparent data prints controls as empty cells",
       "L\rL",
       {.width = 32, .height = 42, .transparent = true},
       {{7, 42}, {103, 42}},
       {{144, 0}, {0, 0}}},
      {"a character without a glyph advances", "L\xC1L", kStyle, {{7, 42}, {103, 42}}, {{144, 0}, {0, 0}}},
      {"centred: each line on its own",
       "LL\rL",
       {.width = 32, .height = 42, .origin = 4},
       {{-33, 42}, {15, 42}, {-9, 42}},
       {{0, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RecordingSink sink;
    const LabelPen after = DrawLabel(c.text, c.style, {}, sink);
    EXPECT_EQ(LStarts(sink.moves), c.l_starts);
    EXPECT_EQ(after.position, c.after.position);
    EXPECT_EQ(after.carriage_return, c.after.carriage_return);
  }
}

// The text path (DV) with the label origin: characters stay upright and go
// right, down, left or up, a space (48) apart across and a line (84) apart
// up and down; a line feed turns from the path by 90 degrees clockwise, or
// anticlockwise when reversed, a line across and a space up and down. The
// box of a line's characters (each 32 wide, 42 high) is placed by the
// origin; the pen runs on where the origin lies on the side the text starts
// from, else it goes back to where the label began.
TEST(LabelLayoutTest, LaysCharactersAlongTheTextPath) {
  const struct {
    const char* why;
    std::string text;
    LabelStyle style;
    std::vector<PlotPoint> l_starts;
    LabelPen after;
  } cases[] = {
      {"down, top left: the first L hangs from the pen, the next one a line below",
       "LL",
       {.width = 32, .height = 42, .origin = 3, .path = 1},
       {{7, 0}, {7, -84}},
       {{0, -168}, {0, 0}}},
      {"down, bottom left: the column stands on the pen, which goes back",
       "LL",
       {.width = 32, .height = 42, .origin = 1, .path = 1},
       {{7, 126}, {7, 42}},
       {{0, 0}, {0, 0}}},
      {"down, centred: the column's middle on the pen",
       "LL",
       {.width = 32, .height = 42, .origin = 5, .path = 1},
       {{-9, 63}, {-9, -21}},
       {{0, 0}, {0, 0}}},
      {"down, top left offset: half a width right, half a cap height down",
       "LL",
       {.width = 32, .height = 42, .origin = 13, .path = 1},
       {{23, -21}, {23, -105}},
       {{0, -168}, {0, 0}}},
      {"left, bottom right: the first L ends at the pen, the next a space to the left",
       "LL",
       {.width = 32, .height = 42, .origin = 7, .path = 2},
       {{-25, 42}, {-73, 42}},
       {{-96, 0}, {0, 0}}},
      {"left, bottom left: the row's left end on the pen, which goes back",
       "LL",
       {.width = 32, .height = 42, .origin = 1, .path = 2},
       {{55, 42}, {7, 42}},
       {{0, 0}, {0, 0}}},
      {"up, bottom left: the first L on the pen, the next a line above",
       "LL",
       {.width = 32, .height = 42, .origin = 1, .path = 3},
       {{7, 42}, {7, 126}},
       {{0, 168}, {0, 0}}},
      {"up, extra space of one cell: two lines apart",
       "LL",
       {.width = 32, .height = 42, .origin = 1, .extra_space = 1, .path = 3},
       {{7, 42}, {7, 210}},
       {{0, 336}, {0, 0}}},
      {"down: a line feed goes a space to the left",
       "L\r\nL",
       {.width = 32, .height = 42, .origin = 3, .path = 1},
       {{7, 0}, {-41, 0}},
       {{-48, -84}, {-48, 0}}},
      {"down, reversed: a line feed goes a space to the right",
       "L\r\nL",
       {.width = 32, .height = 42, .origin = 3, .path = 1, .reverse_line_feed = true},
       {{7, 0}, {55, 0}},
       {{48, -84}, {48, 0}}},
      {"right, reversed: a line feed goes a line up",
       "L\r\nL",
       {.width = 32, .height = 42, .path = 0, .reverse_line_feed = true},
       {{7, 42}, {7, 126}},
       {{48, 84}, {0, 84}}},
      {"down, centred: each column on its own, the second a space to the left",
       "LL\r\nL",
       {.width = 32, .height = 42, .origin = 5, .path = 1},
       {{-9, 63}, {-9, -21}, {-57, 21}},
       {{0, 0}, {-48, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RecordingSink sink;
    const LabelPen after = DrawLabel(c.text, c.style, {}, sink);
    EXPECT_EQ(LStarts(sink.moves), c.l_starts);
    EXPECT_EQ(after.position, c.after.position);
    EXPECT_EQ(after.carriage_return, c.after.carriage_return);
  }
}

// The byte 0xD8 is O with a stroke in ISO 8859-1, A with a diaeresis in
// Roman-8 and nothing in ASCII. The first strokes of O and A start at the
// cap line, 12 and 16 units right of their cell's corner (the font's
// (-2, -12) and (0, -12), 2 units each, around the glyphs' centres).
TEST(LabelLayoutTest, DrawsEachByteInTheCharacterSetInUse) {
  using enum CharacterSet;
  const struct {
    const char* why;
    std::string text;
    LabelStyle style;
    bool alternate_at_start;
    Move first;
    bool alternate_after;
  } cases[] = {
      {"shift out selects the alternate set",
       "\x0E\xD8",
       {.width = 32, .height = 42, .standard_set = kAscii, .alternate_set = kLatin1},
       false,
       {true, 12, 42},
       true},
      {"shift in selects the standard set again",
       "\x0E\x0F\xD8",
       {.width = 32, .height = 42, .standard_set = kRoman8, .alternate_set = kLatin1},
       false,
       {true, 16, 42},
       false},
      {"a label starts in the set in use",
       "\xD8",
       {.width = 32, .height = 42, .standard_set = kAscii, .alternate_set = kLatin1},
       true,
       {true, 12, 42},
       true},
      {"a byte the set has no character for draws nothing and advances",
       "\xD8\x0E\xD8",
       {.width = 32, .height = 42, .standard_set = kAscii, .alternate_set = kRoman8},
       false,
       {true, 64, 42},
       true},
      {"transparent data prints shift out rather than acting on it",
       "\x0E\xD8",
       {.width = 32, .height = 42, .transparent = true, .standard_set = kAscii, .alternate_set = kLatin1},
       false,
       {true, 96, 0},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RecordingSink sink;
    const LabelPen after = DrawLabel(c.text, c.style, {{}, {}, c.alternate_at_start}, sink);
    ASSERT_FALSE(sink.moves.empty());
    EXPECT_EQ(sink.moves.front(), c.first);
    EXPECT_EQ(after.alternate, c.alternate_after);
  }
}

TEST(LabelLayoutTest, CharacterPlotMovesBySpacesAndLines) {
  const struct {
    const char* why;
    double spaces, lines;
    LabelStyle style;
    LabelPen after;
  } cases[] = {
      {"along the baseline keeps the carriage-return point", 3, 0, kStyle, {{154, 10}, {10, 10}}},
      {"a line down brings it along", 2, 1, kStyle, {{106, -74}, {10, -74}}},
      {"baseline upwards: lines go to +X",
       2,
       1,
       {.width = 32, .height = 42, .run = 0, .rise = 1},
       {{94, 106}, {94, 10}}},
      {"text path down: spaces go a line down, lines a space to the left",
       2,
       1,
       {.width = 32, .height = 42, .path = 1},
       {{-38, -158}, {-38, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const LabelPen after = CharacterPlot(c.spaces, c.lines, c.style, {{10, 10}, {10, 10}});
    EXPECT_EQ(after.position, c.after.position);
    EXPECT_EQ(after.carriage_return, c.after.carriage_return);
  }
}

TEST(LabelLayoutTest, SymbolIsCentredOnThePointAndLeavesThePenThere) {
  RecordingSink sink;
  // The cell's bottom left is half a width and half a cap height below left.
  DrawSymbol('L', kStyle, {100, 100}, sink);
  const std::vector<Move> expected = {
      {true, 91, 121}, {false, 91, 79}, {true, 91, 79}, {false, 115, 79}, {true, 100, 100}};
  EXPECT_EQ(sink.moves, expected);
}

TEST(LabelLayoutTest, SymbolIsOfTheStandardSet) {
  RecordingSink sink;
  LabelStyle style = kStyle;
  style.standard_set = CharacterSet::kLatin1;
  style.alternate_set = CharacterSet::kRoman8;
  // O with a stroke (0xD8) in a cell whose corner is (84, 79): its first
  // stroke starts 12 right of it at the cap line.
  DrawSymbol('\xD8', style, {100, 100}, sink);
  ASSERT_FALSE(sink.moves.empty());
  EXPECT_EQ(sink.moves.front(), (Move{true, 96, 121}));
}

// Simplified, each character with strokes is one stroke along its baseline,
// a character width (32) long, from its cell's bottom left; the pen moves as
// it would, a space (48) a character.
TEST(LabelLayoutTest, DrawsASimplifiedLabelAsBaselines) {
  LabelStyle simplified = kStyle;
  simplified.simplified = true;
  RecordingSink label;
  const LabelPen after = DrawLabel("L L", simplified, {{100, 200}, {100, 200}}, label);
  const std::vector<Move> baselines = {
      {true, 100, 200}, {false, 132, 200}, {true, 196, 200}, {false, 228, 200}, {true, 244, 200}};
  EXPECT_EQ(label.moves, baselines);
  EXPECT_EQ(after.position, (PlotPoint{100 + 3 * 48, 200}));
  RecordingSink symbol;
  DrawSymbol('L', simplified, {100, 100}, symbol);
  const std::vector<Move> centred = {{true, 84, 79}, {false, 116, 79}, {true, 100, 100}};
  EXPECT_EQ(symbol.moves, centred);
}

// The L's glyph has four points (two strokes); a space has none, control
// characters draw nothing unless the style prints them, and a byte counts
// the glyph of the set in use: 0xE9 has none in ASCII, Latin-1's e acute.
TEST(LabelLayoutTest, CountsTheMostMovesOfALabel) {
  LabelStyle transparent = kStyle;
  transparent.transparent = true;
  LabelStyle latin1_alternate = kStyle;
  latin1_alternate.alternate_set = CharacterSet::kLatin1;
  const std::size_t e_acute = GlyphOf(CharacterOf(CharacterSet::kLatin1, 0xE9))->points.size();
  const struct {
    const char* text;
    const LabelStyle& style;
    bool alternate;
    std::size_t moves;
  } cases[] = {
      {"", kStyle, false, 1},
      {"L", kStyle, false, 4 + 1},
      {"L L", kStyle, false, 2 * 4 + 1},
      {"L\r\nL\x01", kStyle, false, 2 * 4 + 1},
      {"L\x01", transparent, false, 4 + 1},  // the control character has no glyph
      {"\xE9", latin1_alternate, false, 1},
      {"\xE9", latin1_alternate, true, e_acute + 1},
      {"\x0E\xE9\x0F\xE9", latin1_alternate, false, e_acute + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MostLabelMoves(c.text, c.style, c.alternate), c.moves);
    RecordingSink sink;
    DrawLabel(c.text, c.style, {{0, 0}, {0, 0}, c.alternate}, sink);
    EXPECT_LE(sink.moves.size(), c.moves);
  }
  EXPECT_EQ(MostSymbolMoves('L', kStyle), 4 + 1u);
}

}  // namespace
}  // namespace plt
