#include "label_layout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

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
    std::vector<PlotPoint> l_starts;
    // An L is a pen-up move followed by a pen-down move down its stem.
    for (std::size_t i = 0; i + 1 < sink.moves.size(); ++i) {
      if (sink.moves[i].PenUp && !sink.moves[i + 1].PenUp && sink.moves[i].Y > sink.moves[i + 1].Y) {
        l_starts.push_back({sink.moves[i].X, sink.moves[i].Y});
      }
    }
    EXPECT_EQ(l_starts, c.l_starts);
    EXPECT_EQ(after.position, c.after.position);
    EXPECT_EQ(after.carriage_return, c.after.carriage_return);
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

}  // namespace
}  // namespace plt
