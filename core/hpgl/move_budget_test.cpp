// The reader's bounds on hostile files: its moves stay within what the file
// writes and its budget of generated moves (file_limits.h), and past the
// budget it draws generated geometry simplified; ordinary files stay within
// it, and so are drawn as they were before it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "file_limits.h"
#include "hpgl_read.h"
#include "hpgl_reader.h"
#include "move_sink.h"
#include "process.h"

namespace plt {
namespace {

// Counts what the reader hands on, keeping none of it.
class MoveCount : public MoveSink {
 public:
  void Move(const TPlotCommand&) override { ++items; }
  void Fill(const FilledArea& area) override { items += area.corners.size(); }
  void ChangePen(const PenStyle&) override { ++pen_changes; }
  std::uint64_t items = 0;
  std::uint64_t pen_changes = 0;
};

// A file too large to hold: its head, then `repeats` times `body`, then its tail.
struct StreamedFile {
  std::string head;
  std::string body;
  std::uint64_t repeats;
  std::string tail;

  std::uint64_t size() const { return head.size() + repeats * body.size() + tail.size(); }
};

struct Counted {
  std::uint64_t items;
  std::optional<std::uint64_t> exceeded_budget;
  std::uint64_t pen_changes;
};

Counted CountItems(const StreamedFile& file) {
  MoveCount count;
  HpglReader reader(count, file.size());
  reader.Feed(file.head);
  for (std::uint64_t i = 0; i < file.repeats; ++i) reader.Feed(file.body);
  reader.Feed(file.tail);
  reader.Finish();
  return {count.items, reader.ExceededBudget(), count.pen_changes};
}

std::string Repeat(std::string_view text, std::size_t times) {
  std::string repeated;
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST(MoveBudgetTest, GrowsWithTheFileUpToItsCeiling) {
  const struct {
    std::uint64_t size;
    std::uint64_t budget;
  } cases[] = {
      {0, kMinGeneratedMoves},
      {1000, kMinGeneratedMoves + 1000 * kGeneratedMovesPerByte},
      // The least, 2^17, grows 64 moves a byte to the ceiling, 2^21, at
      // (2^21 - 2^17) / 64 bytes.
      {30719, kMaxGeneratedMoves - kGeneratedMovesPerByte},
      {30720, kMaxGeneratedMoves},
      {std::uint64_t{1} << 40, kMaxGeneratedMoves},
      {UINT64_MAX, kMaxGeneratedMoves},
  };
  for (const auto& c : cases) EXPECT_EQ(GeneratedMoveBudget(c.size), c.budget) << c.size;
}

// Each file ends, within a bound of items that does not grow with the
// parameters; the reader's own memory holds no more than a label piece, the
// polygon buffer and the hatch crossings.
TEST(MoveBudgetTest, StaysBoundedOnHostileFiles) {
  const std::string kilobyte_of_pairs = Repeat("1,2,", 256);
  const std::string megabyte_of_label = std::string(1 << 20, 'A');
  std::mt19937 random(19);
  std::string junk(1 << 20, '\0');
  for (char& byte : junk) byte = static_cast<char>(random());
  const struct {
    const char* name;
    StreamedFile file;
    std::uint64_t max_items;
  } cases[] = {
      {"ten million parameters in one PD", {"PD", kilobyte_of_pairs, 10'000'000 / 512, ";"}, 5'000'001},
      {"a label of 100 MB, unterminated", {"LB", megabyte_of_label, 100, ""}, 20 * kMaxLabelBytes},
      // A section sign is two s of 17 points each, and a pen-up move between.
      {"a label of 100 MB of section signs in Roman-8",
       {"CS277;LB", std::string(1 << 20, '\xBD'), 100, ""},
       35 * kMaxLabelBytes},
      {"a circle of the largest radius in chords of 0.0001 degrees", {"", "", 0, "CI1073741824,0.0001;"}, 723},
      {"a Bezier curve of the largest control points",
       {"PD;BZ", "", 0, "0,1073741824,1073741824,1073741824,1,0;"},
       kMaxBezierChords + 1},
      {"PE with an enormous number, unterminated", {"PE", std::string(1 << 20, '?'), 8, ""}, 0},
      {"hatching at a spacing of 0.0001", {"FT3,0.0001;RA", "", 0, "1000000000,1000000000;"}, 2 * kMaxHatchCrossings},
      {"dashes of 0.0001 mm on a long line", {"LT2,0.0001,1;PD", "", 0, "1000000000,0;"}, 2},
      {"binary junk", {"", junk, 4, ""}, 50'000'000},
      {"only escape sequences",
       {"",
        Repeat("\x1b"
               "E\x1b%-12345X",
               1000),
        100, ""},
       0},
  };
  for (const auto& c : cases) EXPECT_LE(CountItems(c.file).items, c.max_items) << c.name;
}

// A billion pens, pens and colours out of range and a million colours: the
// palette holds kMaxPens pens, and the sink hears of a pen only when it
// changes, at most once for each command.
TEST(MoveBudgetTest, KeepsPensBoundedOnHostileFiles) {
  const StreamedFile file{"NP1000000000;PC99999999999,1,2,3;SP-7;",
                          "PC255,1,2,3;SP255;PD1,1;PC255,4,5,6;SP99999;PD2,2;PW1e9,300;", 1'000'000, ""};
  const Counted counted = CountItems(file);
  EXPECT_LE(counted.items, 2 * file.repeats + 1);
  EXPECT_LE(counted.pen_changes, 6 * file.repeats + 4);  // six commands a repeat, three in the head, the start
}

// Files that ask for far more generated moves than their size allows: each
// hands on at most what it writes, with its shapes in their simplified
// forms (`written`, from the geometry of those forms), and the budget; and
// says that it exceeded the budget.
TEST(MoveBudgetTest, KeepsTheGeneratedMovesOfHostileFilesWithinTheBudget) {
  const std::string polygon = "PM0;PD" + Repeat("1,1,2,2,", kMaxPolygonPoints / 2) + ";PM2;";
  const struct {
    const char* name;
    StreamedFile file;
    std::uint64_t written;
  } cases[] = {
      // Simplified, a rectangle is outlined: a pen-up move and four pen-down
      // moves.
      {"cross-hatched rectangles of the largest size at a spacing of 0.0001",
       {"IN;SP1;FT4,0.0001,30;", "RA1073741824,1073741824;", 3000, ""},
       5 * 3000},
      {"filled rectangles of the largest size", {"IN;SP1;", "RA1073741824,1073741824;", 100000, ""}, 5 * 100000},
      // A pen-up move to the start, four chords, a pen-up move to the centre.
      {"circles of the largest radius in chords of 0.5 degrees",
       {"IN;SP1;PA;", "CI1073741824,0.5;", 20000, ""},
       6 * 20000},
      // Four chords of pen-down moves, each curve from where the last ended.
      {"Bezier curves of the largest control points",
       {"IN;SP1;PA;PD;", "BZ0,1073741824,1073741824,1073741824,1,0;", 20000, ""},
       4 * 20000},
      {"arcs of a whole turn in chords of 0.5 degrees",
       {"IN;SP1;PA;PU1073741824,0;PD;", "AA0,0,360,0.5;", 20000, ""},
       2 + 4 * 20000},
      // The start and four chords, the last back at the start, outlined.
      {"filled wedges of a whole turn in chords of 0.5 degrees",
       {"IN;SP1;PA;", "WG1073741824,0,360,0.5;", 20000, ""},
       5 * 20000},
      // A pen-up and a pen-down move along each character's baseline, and
      // a pen-up move at the end.
      {"labels repeated", {"IN;SP1;PA;", "LBTHE QUICK BROWN FOX\x03", 20000, ""}, (2 * 21 + 1) * 20000},
      // Each line of 10000 units would hold 1000 patterns of 10 units
      // (0.25 mm); solid, a line is at most a pen-up and a pen-down move.
      {"dashed lines of a short pattern", {"IN;SP1;PA;LT2,0.25,1;PD", "10000,0,0,0,", 100000, ";"}, 4 * 100000},
      // Each point: a pen-down move, then the symbol's baseline and a
      // pen-up move back to the point.
      {"symbols at every point", {"IN;SP1;PA;SM*;PD", "1,1,2,2,", 300000, ";"}, 8 * 300000},
      // The first fill and the first edging as written: the corners, and a
      // pen-up and a pen-down move for each edge at most.
      {"a full polygon filled and edged again and again",
       {"IN;SP1;PA;" + polygon, "FP;EP;", 100000, ""},
       1 + 3 * kMaxPolygonPoints},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Counted counted = CountItems(c.file);
    EXPECT_LE(counted.items, c.written + GeneratedMoveBudget(c.file.size()));
    EXPECT_EQ(counted.exceeded_budget, GeneratedMoveBudget(c.file.size()));
  }
}

// A reader told that its file is empty has the smallest budget; these
// shapes use all of it but `left` moves: circles of 720 chords, then
// circles of two chords.
std::string HeadLeaving(double left) {
  const auto used = static_cast<std::uint64_t>(static_cast<double>(kMinGeneratedMoves) - left);
  EXPECT_EQ(used % 720 % 2, 0u);
  return Repeat("CI1,0.5;", used / 720) + Repeat("CI1,180;", used % 720 / 2) + "PU7,7;";
}

// Past the budget, each shape in its simplified form; the default label
// size is 0.19 by 0.27 cm, 76 by 108 units.
TEST(MoveBudgetTest, DrawsGeneratedGeometrySimplifiedPastTheBudget) {
  const struct {
    const char* what;
    const char* shape;
    double left;  // moves of the budget that the shape finds
    const char* simplified;
  } cases[] = {
      // 400 crossings of lines 0.5 apart with the square's sides; a fill of
      // four corners costs less.
      {"hatching: filled solid", "PU10,10;FT3,0.5,0;RA110,110;", 4 * kFillMovesPerCorner,
       "U10,10 F[10,10 110,10 110,110 10,110]e"},
      {"a filled area: its outline", "PU10,10;RA110,110;", 0, "U10,10 D110,10 D110,110 D10,110 D10,10"},
      {"dashes: solid", "PU10,10;LT2,10,1;PD810,10;", 0, "U10,10 D810,10"},
      {"a circle: chords of 90 degrees", "PU10,10;CI100;", 0, "U10,10 U110,10 D10,110 D-90,10 D10,-90 D110,10 U10,10"},
      {"an arc: chords of 90 degrees", "PU110,10;PD;AA10,10,180;", 0, "U110,10 D10,110 D-90,10"},
      // 15 chords keep within half a unit of this curve; simplified, the
      // points at t = 1/4, 1/2, 3/4 and its end.
      {"a Bezier curve: four chords", "PU0,0;PD;BZ0,100,100,100,100,0;", 0,
       "U0,0 D15.63,56.25 D50,75 D84.38,56.25 D100,0"},
      // 720 chords cost more than a fill.
      {"a wedge: chords of 90 degrees", "PU10,10;WG100,0,360,0.5;", 4 * kFillMovesPerCorner,
       "U10,10 F[110,10 10,110 -90,10 10,-90]e"},
      // The character's baseline, its width long; the pen moves on a cell
      // of 1.5 widths.
      {"a label: baselines", "PU10,10;LBL\x03", 0, "U10,10 D86,10 U124,10"},
      // The symbol's cell is centred on the point: its baseline runs from
      // half a width left and half a height down.
      {"a symbol: its baseline", "SM*;PU10,10;", 0, "U10,10 U-28,-44 D48,-44 U10,10"},
      {"a polygon: filled and edged once, as written", "PU0,0;PM0;PD100,0,100,100;PM2;FP;FP;EP;EP;PU10,10;",
       3 * kFillMovesPerCorner, "U0,0 F[0,0 100,0 100,100]e D100,0 D100,100 D0,0 U10,10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::HpglRead within = testing::ReadHpgl(c.shape, 0, 0);
    EXPECT_EQ(within.exceeded_budget, std::nullopt);
    const testing::HpglRead past = testing::ReadHpgl(HeadLeaving(c.left) + c.shape, 0, 0);
    EXPECT_EQ(past.exceeded_budget, kMinGeneratedMoves);
    EXPECT_TRUE(past.items.ends_with(std::string(" U7,7 ") + c.simplified))
        << past.items.substr(past.items.size() - 200);
  }
}

// The example plots and the fuzz corpus ask for less than their budgets, so
// every shape in them is drawn as it was before the budget.
TEST(MoveBudgetTest, DrawsOrdinaryFilesWithinTheBudget) {
  const std::filesystem::path source(PLT_SOURCE_DIR);
  int files = 0;
  for (const char* folder : {"docs/examples", "fuzz/corpus/hpgl"}) {
    for (const auto& entry : std::filesystem::directory_iterator(source / folder)) {
      SCOPED_TRACE(entry.path().string());
      const testing::HpglRead read = testing::ReadHpgl(testing::ReadFile(entry.path()));
      EXPECT_EQ(read.exceeded_budget, std::nullopt);
      ++files;
    }
  }
  EXPECT_GE(files, 12);
}

}  // namespace
}  // namespace plt
