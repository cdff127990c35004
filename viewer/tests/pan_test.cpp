// The four pan buttons: their steps, their clamp and the strips following.
#include <QTest>

#include "modal_answers.h"
#include "viewer_fixture.h"

namespace plt::testing {
namespace {

// PU2400 -2400, PD2400 2400: MaxX 2400, so the line stands on column
// (2400 + 2400) / 24 - 80 = 120 from row 250 + 100 = 350 up to row 151
// (row 150, its end, is left out).
constexpr char kVertical[] = "PU2400 -2400;\nPD2400 2400;\n";

Pixels VerticalLineShiftedBy(int dx, int dy) { return PixelRun(120 + dx, 151 + dy, 120 + dx, 350 + dy); }

class PanTest : public ViewerTest {
 protected:
  void StartWithVerticalLine() {
    WriteFile("line.plt", kVertical);
    StartWindow();
    ChooseFile("line.plt");
  }
};

// The arrow keys pan as the buttons do once a click gave the picture the
// focus.
TEST_F(PanTest, EachClickOrArrowKeyMovesTheDrawingTenPixels) {
  struct Case {
    const char* button;
    Qt::Key key;
    int dx;
    int dy;
  };
  const Case cases[] = {
      {"Button6", Qt::Key_Left, -30, 0},  // "<"
      {"Button7", Qt::Key_Right, 30, 0},  // ">"
      {"Button8", Qt::Key_Up, 0, -30},    // "/\"
      {"Button9", Qt::Key_Down, 0, 30},   // "\/"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    StartWithVerticalLine();
    Click(c.button, 3);
    EXPECT_EQ(BlackPixels(Picture()), VerticalLineShiftedBy(c.dx, c.dy));

    StartWithVerticalLine();
    auto* picture = Find<QWidget>("Image1");
    QTest::mouseClick(picture, Qt::LeftButton);
    ASSERT_TRUE(picture->hasFocus());
    for (int i = 0; i < 3; ++i) QTest::keyClick(picture, c.key);
    EXPECT_EQ(BlackPixels(Picture()), VerticalLineShiftedBy(c.dx, c.dy));
  }
}

// 115 clicks away stop at 1100; 110 clicks back then return to 0. Without
// the clamp the line would end 50 pixels off its place.
TEST_F(PanTest, OffsetsStopAtTheLimit) {
  struct Case {
    const char* away;
    const char* back;
    const char* red_strip_far_away;
  };
  const Case cases[] = {
      {"Button6", "Button7", "Panel3"},
      {"Button7", "Button6", "Panel2"},
      {"Button8", "Button9", "Panel4"},
      {"Button9", "Button8", "Panel5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    StartWithVerticalLine();
    Click(c.away, 115);
    EXPECT_EQ(BlackPixels(Picture()), Pixels());
    EXPECT_EQ(RedStrips(), std::set<std::string>({c.red_strip_far_away}));
    Click(c.back, 110);
    EXPECT_EQ(BlackPixels(Picture()), VerticalLineShiftedBy(0, 0));
    EXPECT_EQ(RedStrips(), std::set<std::string>());
  }
}

// From (0, 0) to X 12000: columns 420 to 920. After 41 clicks left the right
// end lies on column 510, past the edge; after 42 on column 500, inside.
TEST_F(PanTest, StripsFollowTheDrawing) {
  WriteFile("wide.plt", "PU0 0;\nPD12000 0;\n");
  StartWindow();
  ChooseFile("wide.plt");
  EXPECT_EQ(RedStrips(), std::set<std::string>({"Panel2"}));
  Click("Button6", 41);
  EXPECT_EQ(RedStrips(), std::set<std::string>({"Panel2"}));
  Click("Button6");
  EXPECT_EQ(RedStrips(), std::set<std::string>());
}

TEST_F(PanTest, WithoutAFileAClickReadsNothing) {
  StartWindow();
  for (const char* button : {"Button6", "Button7", "Button8", "Button9"}) {
    SCOPED_TRACE(button);
    EXPECT_EQ(ErrorShownBy([&] { Click(button); }), std::nullopt);
    EXPECT_EQ(LabelText(), "");
    EXPECT_EQ(BlackPixels(Picture()), Pixels());
  }
}

}  // namespace
}  // namespace plt::testing
