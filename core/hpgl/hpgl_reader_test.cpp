#include "hpgl_reader.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "file_limits.h"
#include "hpgl_read.h"
#include "label_layout.h"
#include "move_record.h"

namespace plt {
namespace {

using testing::MoveRecord;

// What the reader hands on for `file`, fed in pieces of `piece` bytes (the
// whole file when 0).
std::string Read(std::string_view file, std::size_t piece = 0) { return testing::ReadHpgl(file, piece).items; }

struct Case {
  const char* file;
  const char* items;
};

template <std::size_t N>
void ExpectItems(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(Read(c.file), c.items);
  }
}

TEST(HpglReaderTest, MovesThePen) {
  const Case cases[] = {
      {"IN;PA;PU0,0;PD100,0,100,100;", "U0,0 D100,0 D100,100"},  // the pen starts at the origin
      {"PU10 20;PD 30 40", "U10,20 D30,40"},                     // blanks separate, no final terminator
      {"PU100,100;PR;PD50,0,0,50;", "U100,100 D150,100 D150,150"},
      {"PU5,5PD10,5", "U5,5 D10,5"},    // no terminators
      {"pu5,5;pd10,5;", "U5,5 D10,5"},  // lower-case mnemonics
      // A pen lowered and raised where it stands makes a dot; one that moves
      // on draws no dot besides its line.
      {"PA4000,4000;PD;PU;", "U4000,4000 D4000,4000"},
      {"PD;PA100,0;PU;", "U0,0 D100,0"},
      {"PD10,0,10,10,0,0;PU;", "U0,0 D10,0 D10,10 D0,0"},  // back where it began, no dot
      {"PM0;PD;PU;PM2;", "U0,0"},
      {"PD10-20", "U0,0 D10,-20"},        // a sign starts the next number
      {"PD10,20,30;PD;", "U0,0 D10,20"},  // an odd X is left out
      {"PD1.5,.25,-.5,+2", "U0,0 D1.5,0.25 D-0.5,2"},
      // whole numbers of one to seven digits, as the quick way reads them
      {"PD1,-22,+333,4444,-55555,666666;PU1234567,0;PR;PD-1234560,7;",
       "U0,0 D1,-22 D333,4444 D-55555,666666 U1.23457e+06,0 D7,7"},
      {"SP0;PD100,0;SP1;PD200,0;", "U100,0 D200,0"},   // pen 0 moves without drawing
      {"PU;PA10,10;PD;PA20,10;", "U10,10 D20,10"},     // PA moves with the pen as it stands
      {"PD99999999999999,0;", "U0,0 D1.07374e+09,0"},  // parameters clamp at 2^30
  };
  ExpectItems(cases);
}

TEST(HpglReaderTest, PassesOverControlSequencesAndUnknownCommands) {
  const Case cases[] = {
      {"\x1b%-12345X@PJL ENTER LANGUAGE=HPGL2\r\n\x1b"
       "E\x1b%0BIN;PU5,5;PD10,10;\x1b%0A\x1b%-12345X",
       "U5,5 D10,10"},
      {"\x1b.(\x1b.I81;;17:\x1b.@;1:PU5,5;PD10,10;", "U5,5 D10,10"},  // device controls
      {"\x1b*b3WPD1PU5,5;PD10,10;", "U5,5 D10,10"},                   // three data bytes after ESC*b3W
      {"ZZ1,2;PU5,5;XX;PD10,10;", "U5,5 D10,10"},
      {"CO\"PD1,1;\";PU5,5;PD10,10;NP8;PC1,255,0,0;PW0.35;LA1,4;WU0;", "U5,5 D10,10"},
  };
  ExpectItems(cases);
}

// PE: each number is twice its magnitude plus its sign bit, in base 64
// (bytes 63.. low digits, 191.. the last) or base 32 after the 7 flag
// (63.. low, 95.. last), least significant digit first.
TEST(HpglReaderTest, DecodesEncodedPolylines) {
  const Case cases[] = {
      // '<' pen up, '=' absolute to 0,0 (191 = 0); then 100 -> 200 = 8 + 3*64 -> 'G' (63+8), 194 (191+3).
      {"PE<=\xbf\xbfG\xc2\xbf;", "U0,0 D100,0"},
      // -50 -> 101 = 37 + 1*64 -> 'd', 192.
      {"PU10,10;PEd\xc0\xbf;", "U10,10 D-40,10"},
      // 7-bit: 0 -> '_' (95), 100 -> 200 = 8 + 6*32 -> 'G', 'e' (95+6).
      {"PE7<=__Ge_;", "U0,0 D100,0"},
      // '>' one fractional bit (2 -> 193): 400 -> 'O' (63+16), 197 (191+6) is 200 halves.
      {"PE>\xc1=O\xc5\xbf;", "U0,0 D100,0"},
      // ':' pen 0 (191): the move is made without drawing.
      {"PE:\xbf=G\xc2\xbf;", "U100,0"},
      {"PE;PD5,0", "U0,0 D5,0"},  // no data
  };
  ExpectItems(cases);
}

// Chord ends at the chord angle from the start; the chord angle of a full
// circle of 90 degrees gives its four quarter points.
TEST(HpglReaderTest, DrawsArcsAndCircles) {
  const Case cases[] = {
      // 90 degrees around 0,0 from 100,0 in chords of 30: 30, 60 and 90 degrees.
      {"PU100,0;PD;AA0,0,90,30;", "U100,0 D86.6,50 D50,86.6 D0,100"},
      {"PU100,0;PD;AR-100,0,90,45;", "U100,0 D70.71,70.71 D0,100"},
      {"PU100,0;AA0,0,90,45;", "U100,0 U70.71,70.71 U0,100"},  // pen up: moves along the arc
      // Through 50,50 to 100,0 from 0,0: the circle around 50,0, clockwise.
      {"PD;AT50,50,100,0,90;", "U0,0 D50,50 D100,0"},
      {"PU0,0;PD;RT50,50,100,0,90;", "U0,0 D50,50 D100,0"},
      {"PD;AT50,0,100,0;", "U0,0 D100,0"},  // three points on a line: a straight line
      // The pen goes up to the start, round, and up back to the centre.
      {"PU5,5;CI10,90;", "U5,5 U15,5 D5,15 D-5,5 D5,-5 D15,5 U5,5"},
      // Tolerance 29.29 of radius 100: 2*acos(1 - 0.2929) = 90 degrees.
      {"CT1;CI100,29.2894;", "U100,0 D0,100 D-100,0 D0,-100 D100,0 U0,0"},
      {"CI10,500;", "U10,0 D-10,0 D10,0 U0,0"},  // chord angle clamped to 180
  };
  ExpectItems(cases);
}

// The curves' chords from the reference's cubic: from (0,0) by (0,1) and
// (2,1) to (2,0), second differences of length sqrt 5, take two chords to
// stay within half a unit; the middle lies at (1, 0.75).
TEST(HpglReaderTest, DrawsBezierCurves) {
  const Case cases[] = {
      {"PD;BZ0,1,2,1,2,0;", "U0,0 D1,0.75 D2,0"},
      {"PU10,10;PD;BR0,1,2,1,2,0;", "U10,10 D11,10.75 D12,10"},
      {"PD;BZ0,1,2,1,2,0,2,-1,4,-1,4,0;", "U0,0 D1,0.75 D2,0 D3,-0.75 D4,0"},  // each curve starts where the last ended
      {"PD;BR0,1,2,1,2,0,0,-1,2,-1,2,0;", "U0,0 D1,0.75 D2,0 D3,-0.75 D4,0"},
      {"PD;BZ1,0,2,0,3,0;", "U0,0 D3,0"},     // a straight curve is one chord
      {"BZ0,1,2,1,2,0;PD3,0;", "U2,0 D3,0"},  // with the pen up only its end counts
      {"PD;BZ0,1,2,1,2;", ""},                // an unfinished curve is dropped
      {"PM0;PD;BZ0,1,2,1,2,0;PM2;FP;", "U0,0 F[0,0 1,0.75 2,0]e"},
      // Two page units a user unit: second differences of length sqrt 20
      // take three chords, at t = 1/3 and 2/3 (28/27, 36/27) and its mirror.
      {"SC0,2,0,2,2;PD;BZ0,1,2,1,2,0;", "U0,0 D1.04,1.33 D2.96,1.33 D4,0"},
  };
  ExpectItems(cases);
}

TEST(HpglReaderTest, DrawsRectanglesWedgesAndPolygons) {
  const Case cases[] = {
      {"PU10,10;EA30,20;", "U10,10 D30,10 D30,20 D10,20 D10,10"},
      {"PU10,10;ER20,10;PD40,10;", "U10,10 D30,10 D30,20 D10,20 D10,10 D40,10"},  // the pen stays at 10,10
      {"PU10,10;RA30,20;", "U10,10 F[10,10 30,10 30,20 10,20]e"},
      {"PU10,10;RR20,10;", "U10,10 F[10,10 30,10 30,20 10,20]e"},
      // A quarter wedge of radius 100 in chords of 45 degrees.
      {"WG100,0,90,45;", "F[0,0 100,0 70.71,70.71 0,100]e"},
      {"EW100,0,90,45;", "U0,0 D100,0 D70.71,70.71 D0,100 D0,0"},
      {"PM0;PD100,0,100,100;PM2;FP;", "U0,0 F[0,0 100,0 100,100]e"},
      {"PM0;PD100,0,100,100;PM2;FP1;", "U0,0 F[0,0 100,0 100,100]n"},
      {"PM0;PD100,0,100,100;PM1;PU20,20;PD30,20,30,30;PM2;FP;", "U0,0 F[0,0 100,0 100,100|20,20 30,20 30,30]e"},
      {"PM0;PD100,0;PU100,100;PD0,100;PM2;EP;", "U0,0 D100,0 U100,100 D0,100 D0,0"},  // a pen-up edge is not drawn
      {"PU10,10;PM0;CI5,90;PM2;FP;", "U10,10 F[15,10 10,15 5,10 10,5]e"},
      // EP edges what was defined with the pen down; the closure that PM1 or
      // PM2 adds only when the pen was down then; FP fills it all.
      {"PM0;PD100,0,100,100;PU;PM2;EP;", "U0,0 D100,0 D100,100"},
      {"PM0;PD100,0,100,100;PU;PM2;FP;", "U0,0 F[0,0 100,0 100,100]e"},
      {"PM0;PD100,0,100,100;PM1;PM2;EP;", "U0,0 D100,0 D100,100 D0,0"},
      {"PM0;PD100,0,100,100;PU;PM1;PD20,20,30,20;PM2;EP;", "U0,0 D100,0 D100,100 U20,20 D30,20 D20,20"},
      {"PM0;PD100,0,100,100;PU0,0;PM2;EP;", "U0,0 D100,0 D100,100"},  // came back to the start with the pen up
      // Hatching at 25 units, horizontal: the lines at 25, 50, 75 and 100 cross the square.
      {"FT3,25,0;RA100,100;", "U0,25 D100,25 U0,50 D100,50 U0,75 D100,75 U0,100 D100,100"},
      {"FT4,50,0;RA100,100;", "U0,50 D100,50 U0,100 D100,100 U50,0 D50,100 U0,0 D0,100"},
      {"FT10,50;RA10,10;", "F[0,0 10,0 10,10 0,10]e"},  // shading fills solid
      {"SP0;RA10,10;", ""},
  };
  ExpectItems(cases);
}

// Pattern length 10 mm = 400 units; type 2 is half down, half up.
TEST(HpglReaderTest, DashesLinesByTheirType) {
  const Case cases[] = {
      {"LT2,10,1;PD800,0;", "U0,0 D200,0 U400,0 D600,0"},
      {"LT2,10,1;PD300,0,600,0;", "U0,0 D200,0 U400,0 D600,0"},  // the pattern runs on into the next line
      {"LT-2,10,1;PD500,0;", "U0,0 D250,0"},                     // adaptive: one whole pattern of 500
      {"LT0;PD100,0;", "U100,0 D100,0"},                         // a dot at the point
      // Type 4 is 80 down, 10 up, a dot, 10 up.
      {"LT4,10,1;PD400,0;", "U0,0 D320,0 U360,0 D360,0"},
      {"LT2,10,1;LT;PD800,0;", "U0,0 D800,0"},  // LT alone: solid
      // 4 percent of the diagonal of 0,0..3000,4000 is 200.
      {"IP0,0,3000,4000;LT2;PD400,0;", "U0,0 D100,0 U200,0 D300,0"},
  };
  ExpectItems(cases);
}

TEST(HpglReaderTest, ScalesRotatesAndClips) {
  const Case cases[] = {
      {"IP0,0,1000,1000;SC0,10,0,10;PU1,1;PD2,2;", "U100,100 D200,200"},
      {"IP0,0,1000,1000;SC0,10,0,10;PU1,1;PR;PD1,0;", "U100,100 D200,100"},
      // Isotropic: 100 units per user unit; the spare 1000 across is shared half and half.
      {"IP0,0,2000,1000;SC0,10,0,10,1;PU0,0;PD10,10;", "U500,0 D1500,1000"},
      {"IP0,0,2000,1000;SC0,10,0,10,1,0,0;PU0,0;PD10,10;", "U0,0 D1000,1000"},
      {"IP100,100,200,200;SC0,2,0,3,2;PU10,10;", "U120,130"},  // point factors
      {"SC0,100,0,100;PU100,100;", "U11880,8400"},             // the default P1 and P2: the sheet's corners
      {"IR0,0,50,50;SC0,1,0,1;PU1,1;", "U5940,4200"},
      {"SC0,1,1,1;PU5,5;", "U5,5"},  // a scale that maps nothing is left out
      // Rotated by 90 degrees: the frame's origin is the sheet's lower right, X runs up the sheet.
      {"RO90;PU0,0;PD100,0;", "U11880,0 D11880,100"},
      {"RO180;PU0,0;", "U11880,8400"},
      {"IW0,0,100,100;PU-50,50;PD150,50;", "U0,50 D100,50"},
      {"IW0,0,50,50;RA100,100;", "F[0,50 0,0 50,0 50,50]e"},
      {"IW0,0,50,50;IW;PD100,0;", "U0,0 D100,0"},
      // A sheet set by PS clips at its hard-clip limits, and P1 and P2 go to
      // its corners; with no PS nothing is clipped.
      {"PS4000,2000;PD5000,1000;", "U0,0 D4000,800"},
      {"PS4000,2000;PU8000,8000;PD9000,9000;", ""},
      {"PS4000,2000;IW0,0,1000,1000;IW;PD5000,0;", "U0,0 D4000,0"},
      {"PS4000,2000;IW-100,-100,6000,1000;PD5000,0;", "U0,0 D4000,0"},  // a window reaches no further than the sheet
      {"PS4000,2000;IN;PD5000,0;", "U0,0 D4000,0"},                     // IN keeps the sheet
      {"PS4000,2000;SC0,100,0,100;PD100,100;", "U0,0 D4000,2000"},
      {"PS4000;PD5000,9000;", "U0,0 D4000,7200"},  // the width stays A4's 8400
      {"PS-4000,2000;PD5000,0;", "U0,0 D5000,0"},  // no sheet of no size
      {"PD50000,-3000;", "U0,0 D50000,-3000"},
  };
  ExpectItems(cases);
}

// PG and FR end a page; a page with nothing drawn does not count. The
// state of the plotter carries on from page to page, the sink of one page
// sees nothing of the others.
TEST(HpglReaderTest, ReadsOnePageAndCountsThem) {
  const struct {
    const char* file;
    int page;
    const char* items;
    int pages;
  } cases[] = {
      {"PD10,0;PG;PD20,0;", 1, "U0,0 D10,0", 2},
      {"PD10,0;PG;PD20,0;", 2, "U10,0 D20,0", 2},  // the pen stays where the last page left it
      {"PD10,0;PG;PD20,0;", 3, "", 2},
      {"PG;PD10,0;PG1;FR;PD20,0;PG;", 2, "U10,0 D20,0", 2},
      {"IN;PD10,0;IN;PD20,0;", 1, "U0,0 D10,0 U0,0 D20,0", 1},
      {"SP1;PG;PU5,5;", 1, "U5,5", 0},  // moves only: no page
      {"PD10,0;PG;RA20,20;PG;LBA\x03;", 2, "F[10,0 20,0 20,20 10,20]e", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.file << " page " << c.page);
    MoveRecord record;
    const std::string_view file(c.file);
    HpglReader reader(record, file.size(), c.page);
    reader.Feed(file);
    reader.Finish();
    EXPECT_EQ(record.text(), c.items);
    EXPECT_EQ(reader.pages(), c.pages);
  }
}

// The moves of `text` as the font lays it out with `style` from `at`, in
// the alternate character set if `alternate`.
std::string LabelMoves(std::string_view text, const LabelStyle& style, PlotPoint at, bool alternate = false) {
  MoveRecord record;
  DrawLabel(text, style, {at, at, alternate}, record);
  return record.text();
}

// The label style after IN: SI's default size, 0.19 by 0.27 cm, 400 units a
// centimetre; the rest as LabelStyle has it.
LabelStyle StandardLabelStyle() {
  LabelStyle standard;
  standard.width = 0.19 * 400;
  standard.height = 0.27 * 400;
  return standard;
}

// What the reader hands on for `file` with the pens, as MoveRecord writes
// them: the first word is the pen every reading starts with, black and
// 0.35 mm (14 units) wide.
std::string ReadWithPens(std::string_view file, int page = 1) {
  MoveRecord record(MoveRecord::Pens::kWritten);
  HpglReader reader(record, file.size(), page);
  reader.Feed(file);
  reader.Finish();
  return record.text();
}

// Colours and widths as the reference gives them: HP-GL/2's default palette
// of 8 pens, NP rounding up to a power of two (pens beyond 8 black, pens
// above the palette wrapping round from pen 1), PC's levels within CR's
// range, PW in millimetres or (WU1) percent of the P1-P2 diagonal, FT10 a
// tint of the pen's colour.
TEST(HpglReaderTest, DrawsWithThePensColoursAndWidths) {
  const Case cases[] = {
      {"SP2;PD10,0;", "P#000000/14 P#ff0000/14 U0,0 D10,0"},
      {"SP3;PD1,0;SP4;PD2,0;SP5;PD3,0;SP6;PD4,0;SP7;PD5,0;",
       "P#000000/14 P#00ff00/14 U0,0 D1,0 P#ffff00/14 D2,0 P#0000ff/14 D3,0 P#ff00ff/14 D4,0 P#00ffff/14 D5,0"},
      {"SP0;PD10,0;SP1;PD20,0;", "P#000000/14 P#ffffff/14 U10,0 P#000000/14 D20,0"},  // pen 0 draws nothing
      {"SP;PD10,0;", "P#000000/14 P#ffffff/14 U10,0"},
      {"SP-3;PD10,0;", "P#000000/14 U0,0 D10,0"},  // no such pen: pen 1 stays
      // Pens above the palette wrap round from pen 1: 9 is 2, 15 is 1.
      {"SP9;PD1,0;SP15;PD2,0;", "P#000000/14 P#ff0000/14 U0,0 D1,0 P#000000/14 D2,0"},
      {"PC1,255,128,0;PD10,0;", "P#000000/14 P#ff8000/14 U0,0 D10,0"},
      {"PC2,300,-5,127.6;SP2;PD10,0;", "P#000000/14 P#ff0080/14 U0,0 D10,0"},  // levels clamp and round
      {"PC8,255,0,0;PC-1,255,0,0;SP1;PD10,0;", "P#000000/14 U0,0 D10,0"},      // no such pens
      {"PC1,255,0,0;PC1;PD10,0;", "P#000000/14 P#ff0000/14 P#000000/14 U0,0 D10,0"},
      {"PC2,0,0,0;PC3,0,0,0;PC;SP3;PD10,0;", "P#000000/14 P#00ff00/14 U0,0 D10,0"},
      {"CR0,100,0,100,0,100;PC1,50,100,0;PD10,0;", "P#000000/14 P#80ff00/14 U0,0 D10,0"},
      {"CR100,0,100,0,100,0;PC1,0,100,100;PD10,0;", "P#000000/14 P#ff0000/14 U0,0 D10,0"},  // reversed ranges
      {"CR0,1,0,1,0,1;CR;PC1,128,128,128;PD10,0;", "P#000000/14 P#808080/14 U0,0 D10,0"},
      {"CR5,5,0,1,0,1;PC1,128,128,128;PD10,0;", "P#000000/14 P#808080/14 U0,0 D10,0"},  // an empty range
      // NP rounds up to a power of two; pens beyond 8 are black.
      {"NP3;SP5;PD10,0;", "P#000000/14 P#ff0000/14 U0,0 D10,0"},  // 4 pens: 5 is 2
      {"NP16;SP12;PD10,0;", "P#000000/14 U0,0 D10,0"},
      {"NP1000000000;SP300;PD10,0;", "P#000000/14 U0,0 D10,0"},                 // 256 pens: 300 is 45
      {"NP1;SP5;PD10,0;", "P#000000/14 P#0000ff/14 U0,0 D10,0"},                // ignored
      {"PC5,1,2,3;NP4;NP8;SP5;PD10,0;", "P#000000/14 P#0000ff/14 U0,0 D10,0"},  // pens added again are defaulted
      {"PC2,1,2,3;NP4;NP8;SP2;PD10,0;", "P#000000/14 P#010203/14 U0,0 D10,0"},  // pens kept keep their colour
      {"SP7;NP4;PD10,0;", "P#000000/14 P#00ffff/14 P#000000/14 U0,0 D10,0"},    // the pen wraps into the palette
      {"PW0.5;PD10,0;", "P#000000/14 P#000000/20 U0,0 D10,0"},
      {"PW1,2;PD10,0;SP2;PD20,0;", "P#000000/14 U0,0 D10,0 P#ff0000/40 D20,0"},
      {"PW1;PW;PD10,0;", "P#000000/14 P#000000/40 P#000000/14 U0,0 D10,0"},
      {"PW-1;PW1,9;PD10,0;", "P#000000/14 U0,0 D10,0"},  // a negative width, a pen beyond the palette
      {"PW0;PD10,0;", "P#000000/14 P#000000/0 U0,0 D10,0"},
      {"IP0,0,3000,4000;WU1;PW1;PD10,0;", "P#000000/14 P#000000/5 P#000000/50 U0,0 D10,0"},
      {"WU1;PW1;WU0;PD10,0;", "P#000000/14 P#000000/14.55 P#000000/145.5 P#000000/14 U0,0 D10,0"},
      {"PC1,255,0,0;PW1;IN;PD10,0;", "P#000000/14 P#ff0000/14 P#ff0000/40 P#000000/14 U0,0 D10,0"},
      {"SP3;RA10,10;", "P#000000/14 P#00ff00/14 F[0,0 10,0 10,10 0,10]e#00ff00"},
      {"SP2;FT10,20;RA10,10;", "P#000000/14 P#ff0000/14 F[0,0 10,0 10,10 0,10]e#ffcccc"},
      {"SP1;FT10,50;RA10,10;FT10;RA20,20;",
       "P#000000/14 F[0,0 10,0 10,10 0,10]e#808080 F[0,0 20,0 20,20 0,20]e#808080"},
      {"SP5;FT10,150;RA10,10;FT1;RA10,10;",
       "P#000000/14 P#0000ff/14 F[0,0 10,0 10,10 0,10]e#0000ff F[0,0 10,0 10,10 0,10]e#0000ff"},
      {"SP0;FT10,50;RA10,10;", "P#000000/14 P#ffffff/14"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(ReadWithPens(c.file), c.items);
  }
  // A page after the first starts with the pen in use.
  EXPECT_EQ(ReadWithPens("SP2;PD10,0;PG;PU;PD20,0;", 2), "P#ff0000/14 U10,0 D20,0");
}

TEST(HpglReaderTest, DrawsLabelsInTheirStyle) {
  const LabelStyle standard = StandardLabelStyle();
  LabelStyle sized = standard;
  sized.width = 400;
  sized.height = 800;
  sized.run = 0;
  sized.rise = 1;
  sized.origin = 5;
  LabelStyle relative = standard;
  relative.width = 0.01 * 11880;  // SR1,2: percent of P2 - P1
  relative.height = 0.02 * 8400;

  const std::string at_100 = "U100,100 " + LabelMoves("AB", standard, {100, 100});
  EXPECT_EQ(Read("PU100,100;LBAB\x03"), at_100);
  EXPECT_EQ(Read("PU100,100;DT#;LBAB#"), at_100);
  EXPECT_EQ(Read("PU100,100;LBAB"), at_100);  // unterminated: drawn at the end of the file
  EXPECT_EQ(Read("SI1,2;DI0,1;LO5;LBAB\x03"), LabelMoves("AB", sized, {0, 0}));
  EXPECT_EQ(Read("SR1,2;LBA\x03"), LabelMoves("A", relative, {0, 0}));
  EXPECT_EQ(Read("DT#,0;LBA#"), LabelMoves("A#", standard, {0, 0}));  // mode 0: the terminator is printed
  EXPECT_NE(Read("SM*;PD100,100;"), Read("PD100,100;"));              // symbol mode draws at each point
}

// The text path (DV path, line: 0..3 and 0..1, any other value ignored) and
// the character sets: CS and CA by number (7: the Roman-8 extensions; 14:
// ISO 8859-1; 277: Roman-8; any other ASCII), SD and AD by their symbol set
// (kind 1), SS and SA or SO and SI choosing between them; IN and DF go back
// to ASCII and the standard set.
TEST(HpglReaderTest, DrawsLabelsAlongTheirPathInTheirCharacterSet) {
  const LabelStyle standard = StandardLabelStyle();
  const auto with = [&](auto change) {
    LabelStyle style = standard;
    change(style);
    return style;
  };
  const LabelStyle down = with([](LabelStyle& s) { s.path = 1; });
  const LabelStyle up_reversed = with([](LabelStyle& s) {
    s.path = 3;
    s.reverse_line_feed = true;
  });
  const LabelStyle latin1 = with([](LabelStyle& s) { s.standard_set = CharacterSet::kLatin1; });
  const LabelStyle roman8 = with([](LabelStyle& s) { s.standard_set = CharacterSet::kRoman8; });
  const LabelStyle ascii_and_latin1 = with([](LabelStyle& s) { s.alternate_set = CharacterSet::kLatin1; });
  const struct {
    const char* file;
    std::string text;
    LabelStyle style;
  } cases[] = {
      {"DV1;LBAB\x03", "AB", down},
      {"DV3,1;LBAB\x03", "AB", up_reversed},
      {"DV1;DV;LBAB\x03", "AB", standard},  // no parameters: right, the normal line feed
      {"DV1;DV4;LBAB\x03", "AB", down},
      {"DV1;DV1,2;LBAB\x03", "AB", down},
      {"DV1;DV-1;LBAB\x03", "AB", down},
      {"DV1;IN;LBAB\x03", "AB", standard},
      {"CS14;LB\xE9\x03", "\xE9", latin1},
      {"CS277;LB\xC5\x03", "\xC5", roman8},
      {"CS7;LBE\x03", "\xC5", roman8},  // set 7: E stands for Roman-8's 0xC5, e acute
      {"CS33;LB\xE9\x03", "\xE9", standard},
      {"CS14;CS;LB\xE9\x03", "\xE9", standard},
      {"CS14;DF;LB\xE9\x03", "\xE9", standard},
      {"CA277;SA;LB\xC5\x03", "\xC5", roman8},  // the alternate set in use draws as the standard one would
      {"CA277;SA;SS;LB\xC5\x03", "\xC5", standard},
      {"CA277;SA;IN;LB\xC5\x03", "\xC5", standard},
      {"SD1,277,2,0,4,11.5;LB\xC5\x03", "\xC5", roman8},
      {"AD4,11.5,1,14;SA;LB\xE9\x03", "\xE9", latin1},
      {"SD1,277;SD;LB\xC5\x03", "\xC5", standard},  // no pairs: the default font
      {"SD1,7;LBE\x03", "E", standard},             // a symbol set's 7 is no Roman-8
      {"CA14;LB\x0E\xE9\x0F\xE9\x03", "\x0E\xE9\x0F\xE9", ascii_and_latin1},
      {"CA14;LB\x0E\x03LB\xE9\x03", "\xE9", latin1},  // shift out outlasts its label
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(Read(c.file), LabelMoves(c.text, c.style, {0, 0}));
  }
  // Symbol mode draws the symbol of the standard set.
  EXPECT_NE(Read("CS14;SM\xB0;PD100,100;"), Read("SM\xB0;PD100,100;"));
}

// A whole file: two labels, the first down the page from its top left in
// ISO 8859-1 with a word of Roman-8 after shift out, the second to the right
// in the set the first left in use, after shift in back to ISO 8859-1.
TEST(HpglReaderTest, ReadsAFileOfLabelsInSeveralSetsAndPaths) {
  const std::string file =
      "IN;SP1;CS14;CA277;PA1000,1000;DV1;LO3;LB\xC9t\xE9\x0E\xC9\x03"
      "PA3000,1000;DV0;LO1;LBA\x0F\xE7\x03";
  LabelStyle first = StandardLabelStyle();
  first.standard_set = CharacterSet::kLatin1;
  first.alternate_set = CharacterSet::kRoman8;
  first.path = 1;
  first.origin = 3;
  LabelStyle second = first;
  second.path = 0;
  second.origin = 1;
  EXPECT_EQ(Read(file), "U1000,1000 " + LabelMoves("\xC9t\xE9\x0E\xC9", first, {1000, 1000}) + " U3000,1000 " +
                            LabelMoves("A\x0F\xE7", second, {3000, 1000}, true));
}

// Long runs of bytes that mean nothing where they stand are passed over in
// bulk: each file reads as the same file with a single byte in their place.
TEST(HpglReaderTest, PassesOverLongRunsOfFiller) {
  const std::string nul(5000, '\0');
  const std::string blanks(5000, ' ');
  const struct {
    std::string file;
    std::string same_as;
  } cases[] = {
      {"PU5,5;" + nul + "PD10,10;", "PU5,5;PD10,10;"},  // between commands
      {"PU5,5;" + std::string(5000, '\xff') + "PD10,10;", "PU5,5;PD10,10;"},
      {"PD10," + nul + "20;", "PD10,20;"},  // between numbers
      {"PD10" + std::string(5000, ',') + "20,30" + blanks + "40;", "PD10,20,30,40;"},
      {"PE" + nul + "<=\xbf\xbf" + nul + "G\xc2\xbf;", "PE<=\xbf\xbfG\xc2\xbf;"},  // PE data
      {"\x1b*b5000W" + std::string(5000, 'P') + "PU5,5;", "PU5,5;"},               // the data of an escape
      {"@PJL" + blanks + "X\nPU5,5;", "PU5,5;"},
      {"CO" + blanks + "\"" + blanks + "\";PU5,5;", "PU5,5;"},
      {"LBA" + nul.substr(0, 1000) + "B\x03", "LBAB\x03"},  // NUL characters draw nothing (in one label piece)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.same_as);
    EXPECT_EQ(Read(c.file), Read(c.same_as));
    EXPECT_EQ(Read(c.file, 7), Read(c.same_as));
  }
}

// Writes down each move to the bit, so that two ways of reading a file can
// be compared exactly.
class ExactMoves : public MoveSink {
 public:
  void Move(const TPlotCommand& move) override {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%c%a,%a ", move.PenUp ? 'U' : 'D', move.X, move.Y);
    text_ += buffer;
  }
  void Fill(const FilledArea& /*area*/) override { text_ += "F "; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The moves of page `page` of `file`, fed in pieces of `piece` bytes (the
// whole file when 0), and the pages counted.
std::string ReadExactly(std::string_view file, std::size_t piece, int page = 1) {
  ExactMoves moves;
  HpglReader reader(moves, file.size(), page);
  if (piece == 0) piece = file.size() + 1;
  for (std::size_t at = 0; at < file.size(); at += piece) reader.Feed(file.substr(at, piece));
  reader.Finish();
  return moves.text() + "pages " + std::to_string(reader.pages());
}

// A file of pen moves whose numbers take every form: signs, decimals, too
// many digits, numbers clamped, points with no number, and every separator
// and terminator, in runs long and short; without `relative`, PR is PA, so
// that every point lies within +-kMaxParameter.
std::string PenMovesOfEveryForm(std::uint32_t seed, bool relative = true) {
  std::mt19937 random(seed);
  const auto pick = [&random](auto& choices) { return choices[random() % std::size(choices)]; };
  const char* const commands[] = {"PA", "PR", "PD", "PU", "PD", "PD", "PG;PD"};
  const char* const signs[] = {"", "", "", "-", "-", "+"};
  const char* const separators[] = {",", ",", ",", ",", " ", ",,", ", ", "\n", "-"};
  const char* const terminators[] = {";", ";", ";\n", "", "\x1b.(", " ;"};
  std::string file = "IN;SP1;";
  for (int command = 0; command < 300; ++command) {
    const std::string_view mnemonics = pick(commands);
    file += relative || mnemonics != "PR" ? mnemonics : "PA";
    const int numbers = static_cast<int>(random() % 90);
    for (int number = 0; number < numbers; ++number) {
      if (number > 0) file += pick(separators);
      file += pick(signs);
      const int digits = static_cast<int>(random() % 12);
      for (int digit = 0; digit < digits; ++digit) file += static_cast<char>('0' + random() % 10);
      if (random() % 4 == 0) {
        file += '.';
        const int decimals = static_cast<int>(random() % 10);
        for (int digit = 0; digit < decimals; ++digit) file += static_cast<char>('0' + random() % 10);
        if (random() % 20 == 0) file += '.';
      }
    }
    file += pick(terminators);
  }
  return file;
}

// The quick ways of reading numbers (runs of points, numbers of up to eight
// digits) give the moves that reading byte by byte gives, where they take a
// number and where they leave it: a file read whole, where a piece has room
// for the quick ways, gives what pieces of one byte give, which never have.
TEST(HpglReaderTest, ReadsNumbersTheQuickWayAsByteByByte) {
  const std::string filler(40, ' ');
  const std::string files[] = {
      "IN;PA;PU5046,-1248;PD5077,1667,5108,-1248.5,-0,0,-0.0,12345678,7,+5,6,1234567.8,-9.9999999,.5,-.5,1;" + filler,
      "PR;PD1.5,2.25,-3,4 5 6,7\n8,9,,10,11 ,12;PU1.,2.;PD0.0000001,0.00000001,1.5.5,2;" + filler,
      "PD99999999999,-99999999999,2147483648,1,-1073741825,1073741824.5;" + filler,  // clamped
      "PD10,20PU30,40\x1b.(PD50,60;PD5;PU;PD70,80,90;PU;PA" + filler + "100,200" + filler,
      "PD1e5,2,3,4;PD5E+3,6,7,8;PD9,1.5e2,3,4;" + filler,  // no exponents: a letter starts a command
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    EXPECT_EQ(ReadExactly(file, 0), ReadExactly(file, 1));
  }
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    const std::string file = PenMovesOfEveryForm(seed);
    SCOPED_TRACE(seed);
    for (const int page : {1, 2}) {
      const std::string whole = ReadExactly(file, 0, page);
      EXPECT_EQ(whole, ReadExactly(file, 1, page));
      EXPECT_EQ(whole, ReadExactly(file, 29, page));
    }
  }
}

// The quick way of a command of pairs (Interpreter::Points, where
// PlainPairs holds) gives the moves that PlotTo gives point by point: the
// same file under an input window that holds every point, which declines
// the quick way and clips nothing, draws the same.
TEST(HpglReaderTest, DrawsPlainPairsTheQuickWayAsPointByPoint) {
  std::vector<std::string> files = {
      "IN;SP1;PA;PU5046,-1248;PD5077,1667,5108,-1248.5,-0,0,-0.0,12345678,7,+5,6;PD;PU0,0PD0,0,0,0;",
      "IN;SP1;PR;PD1.5,2.25,-3,4 5 6,7\n8,9,,10,11 ,12;PU1.,2.;PD-20,-30;PA;PD3,4;",
      "IN;SP1;PD99999999999,-99999999999,2147483648,1,-1073741825,1073741824.5;PG;PD7,7;",  // clamped
  };
  for (const std::uint32_t seed : {1u, 2u, 3u}) files.push_back(PenMovesOfEveryForm(seed, false));
  const std::string window = "IW-1073741824,-1073741824,1073741824,1073741824;";
  for (const std::string& file : files) {
    SCOPED_TRACE(file.substr(0, 80));
    const std::size_t start = file.find("SP1;") + 4;  // the window after IN, which takes it away
    const std::string windowed = file.substr(0, start) + window + file.substr(start);
    for (const int page : {1, 2}) EXPECT_EQ(ReadExactly(file, 0, page), ReadExactly(windowed, 0, page));
  }
}

TEST(HpglReaderTest, GivesTheSameItemsForAnySplitOfTheFile) {
  const std::string files[] = {
      "\x1b%-12345X@PJL ENTER LANGUAGE=HPGL2\r\n\x1b"
      "E\x1b%0BIN;SP1;PU123.25,-45;PD100,0,0 100;\x1b*b3WabcPR10,10;",
      "IN;SC0,10,0,10;PU1,1;PE7<=__Ge_;PE<=\xbf\xbfG\xc2\xbf;AA0,0,90,10;CI3;",
      "FT3,0.5,45;PM0;PD5,0,5,5;PM2;FP;EP;LT-3,2;EW3,10,200;DT#;LBAB\r\nC#SM+;PA7,7;",
      "CS14;CA7;DV1,1;LO16;LB\xE9\x0EE\r\n\x0F\xC5\x03LB\xC9\x03",
  };
  for (const std::string& file : files) {
    const std::string whole = Read(file);
    for (std::size_t piece = 1; piece <= file.size(); ++piece) {
      ASSERT_EQ(Read(file, piece), whole) << file << " in pieces of " << piece;
    }
  }
}

}  // namespace
}  // namespace plt
