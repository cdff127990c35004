// The check box of the fitted view: the view it shows, its pans, its
// keyboard shortcut, the choice lasting from file to file and kept across
// starts; the fitted picture growing with the window, its zoom, the drag of
// a zoomed drawing and the status line.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "viewer_fixture.h"

namespace plt::testing {
namespace {

// An L 100000 units wide and 50000 tall, far right of the fixed view. The
// fitted view spans the long side from pixel 8 to 496: 50000 units take 244
// pixels, centred from row 130 to 374. The last line leaves out its end
// pixel, (496, 374).
constexpr char kWideL[] = "PU100000 50000;\nPD100000 0;\nPD200000 0;\n";

Pixels FittedLShiftedBy(int dy) {
  return Sorted({PixelRun(8, 130 + dy, 8, 374 + dy), PixelRun(8, 374 + dy, 495, 374 + dy)});
}

class FitViewTest : public ViewerTest {
 protected:
  // The window started on kWideL in the fitted view; other.plt is the L
  // too.
  void StartFittedOnTheL() {
    WriteFile("l.plt", kWideL);
    WriteFile("other.plt", kWideL);
    StartWindow();
    Click("CheckBox1");
    ChooseFile("l.plt");
  }

  // The wheel turned a notch with `modifiers` over the picture's pixel `at`.
  void TurnWheel(QPoint at, Qt::KeyboardModifiers modifiers) {
    auto* picture = Find<QWidget>("Image1");
    QWheelEvent wheel(QPointF(at), QPointF(picture->mapToGlobal(at)), QPoint(), QPoint(0, 120), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(picture, &wheel);
    WaitForRedraw();
  }

  void PressKeys(const QKeySequence& keys) {
    QTest::keyClick(window_.get(), keys[0].key(), keys[0].keyboardModifiers());
    WaitForRedraw();
  }

  // A drag with the left button from `from` to `to`, in one move.
  void Drag(QPoint from, QPoint to) {
    auto* picture = Find<QWidget>("Image1");
    QTest::mousePress(picture, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(picture->mapToGlobal(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, to);
    WaitForRedraw();
  }

  void MovePointer(QPoint to) {
    auto* picture = Find<QWidget>("Image1");
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(picture->mapToGlobal(to)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
  }

  QString StatusLine() const { return Find<QLabel>("Label2")->text(); }
};

TEST_F(FitViewTest, SwitchesBetweenTheFixedAndTheFittedView) {
  WriteFile("first.plt", kWideL);
  WriteFile("second.plt", kWideL);
  StartWindow();
  ChooseFile("first.plt");
  EXPECT_EQ(BlackPixels(Picture()), Pixels()) << "the fixed view shows nothing of it";
  EXPECT_FALSE(RedStrips().empty());

  Click("CheckBox1");
  EXPECT_EQ(BlackPixels(Picture()), FittedLShiftedBy(0));
  EXPECT_EQ(RedStrips(), std::set<std::string>());
  Click("Button9", 2);
  EXPECT_EQ(BlackPixels(Picture()), FittedLShiftedBy(20));

  ChooseFile("second.plt");
  EXPECT_EQ(BlackPixels(Picture()), FittedLShiftedBy(0)) << "a file chosen starts unpanned, still fitted";

  // From the keyboard: the check box is the Tab stop after the last pan
  // button, and its shortcut is Alt+F. (The offscreen platform delivers no
  // shortcut keys; the screenshot under Xvfb presses it.)
  Find<QWidget>("Button9")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_FALSE(Find<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_EQ(BlackPixels(Picture()), Pixels());
  EXPECT_EQ(Find<QCheckBox>("CheckBox1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F));
}

TEST_F(FitViewTest, TheChoiceIsKeptForTheNextStart) {
  WriteFile("l.plt", kWideL);
  StartWindow();
  EXPECT_FALSE(Find<QCheckBox>("CheckBox1")->isChecked()) << "the fixed view at the first start";
  Click("CheckBox1");
  StartWindow();
  EXPECT_TRUE(Find<QCheckBox>("CheckBox1")->isChecked());
  ChooseFile("l.plt");
  EXPECT_EQ(BlackPixels(Picture()), FittedLShiftedBy(0)) << "drawn fitted";
  Click("CheckBox1");
  StartWindow();
  EXPECT_FALSE(Find<QCheckBox>("CheckBox1")->isChecked());
}

// 400 pixels wider and 300 taller: the lists take a quarter of the width,
// the status line 16 rows of the height, the picture the rest: 805 x 789.
// The L's 100000 units then take columns 8 to 796 (788 = 805 - 17 pixels),
// its 50000 units 394 rows, centred in the 772 between the margins, from
// row 8 + 772 - (772 - 394) / 2 = 591 up to 197.
TEST_F(FitViewTest, TheFittedPictureGrowsWithTheWindowAndTheFixedOneKeepsItsPlace) {
  StartFittedOnTheL();
  window_->resize(637 + 400, 549 + 300);
  WaitForRedraw();
  EXPECT_EQ(Find<QWidget>("Image1")->geometry(), QRect(8, 32, 805, 789));
  EXPECT_EQ(Picture().size(), QSize(805, 789));
  EXPECT_EQ(BlackPixels(Picture()), Sorted({PixelRun(8, 197, 8, 591), PixelRun(8, 591, 795, 591)}));
  EXPECT_EQ(Find<QWidget>("Panel2")->geometry(), QRect(8 + 805 + 1, 32, 5, 789));
  EXPECT_EQ(Find<QWidget>("Panel5")->geometry(), QRect(8, 32 + 789, 805, 5));
  EXPECT_EQ(Find<QWidget>("FileListBox1")->geometry(), QRect(520 + 300, 280 + 150, 113 + 100, 257 + 150));
  EXPECT_EQ(RedStrips(), std::set<std::string>());

  Click("CheckBox1");
  EXPECT_EQ(Find<QWidget>("Image1")->geometry(), QRect(8, 32, 505, 505));
  EXPECT_EQ(Find<QWidget>("Panel2")->geometry(), QRect(514, 32, 5, 505));
  EXPECT_EQ(Find<QWidget>("Panel5")->geometry(), QRect(8, 537, 505, 5));
  EXPECT_EQ(Picture().size(), QSize(505, 505));

  Click("CheckBox1");
  window_->resize(637, 549);
  WaitForRedraw();
  EXPECT_EQ(Picture().size(), QSize(505, 505));
  EXPECT_EQ(BlackPixels(Picture()), FittedLShiftedBy(0));
}

// Zoomed 1.25 times about pixel (250, 250), a position p goes to 1.25 p -
// 62.5: the L's foot on row 374 to row 405, across the whole picture, its
// upright on column 8 off it.
TEST_F(FitViewTest, TheWheelWithCtrlZoomsAboutThePointer) {
  StartFittedOnTheL();
  TurnWheel(QPoint(250, 250), Qt::NoModifier);
  EXPECT_EQ(BlackPixels(Picture()), FittedLShiftedBy(0)) << "without Ctrl the wheel does not zoom";
  TurnWheel(QPoint(250, 250), Qt::ControlModifier);
  EXPECT_EQ(BlackPixels(Picture()), PixelRun(0, 405, 504, 405));
  EXPECT_EQ(RedStrips(), std::set<std::string>());

  Click("CheckBox1");
  TurnWheel(QPoint(250, 250), Qt::ControlModifier);
  EXPECT_EQ(BlackPixels(Picture()), Pixels()) << "the fixed view does not zoom";
}

// Twice 1.25 times about the centre pixel (252, 252): p goes to 1.5625 p -
// 141.75, row 374 to 442.625, drawn on row 443.
TEST_F(FitViewTest, KeysZoomAboutTheCentreAndBackToTheWholeDrawing) {
  StartFittedOnTheL();
  PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  EXPECT_EQ(BlackPixels(Picture()), FittedLShiftedBy(0)) << "the whole drawing is the least zoom";
  const Pixels twice_in = PixelRun(0, 443, 504, 443);
  PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Plus));
  PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Plus));
  EXPECT_EQ(BlackPixels(Picture()), twice_in);
  PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Plus));
  PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  EXPECT_EQ(BlackPixels(Picture()), twice_in);
  Click("Button9", 2);
  EXPECT_EQ(BlackPixels(Picture()), PixelRun(0, 443 + 20, 504, 443 + 20)) << "the pan buttons still pan";
  PressKeys(QKeySequence(Qt::CTRL | Qt::Key_0));
  EXPECT_EQ(BlackPixels(Picture()), FittedLShiftedBy(0)) << "unzoomed and unpanned";
  PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Equal));
  PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Equal));
  EXPECT_EQ(BlackPixels(Picture()), twice_in) << "Ctrl+= is Ctrl+plus without Shift";
  ChooseFile("other.plt");
  EXPECT_EQ(BlackPixels(Picture()), FittedLShiftedBy(0)) << "a file chosen starts unzoomed";
}

TEST_F(FitViewTest, ADragMovesAZoomedDrawing) {
  StartFittedOnTheL();
  Drag(QPoint(100, 100), QPoint(100, 60));
  EXPECT_EQ(BlackPixels(Picture()), FittedLShiftedBy(0)) << "the whole drawing stays";
  PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Plus));
  PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Plus));
  Drag(QPoint(100, 100), QPoint(100, 60));
  EXPECT_EQ(BlackPixels(Picture()), PixelRun(0, 443 - 40, 504, 443 - 40));
  // Beyond the pan buttons' limit of 1100 pixels.
  Drag(QPoint(100, 100), QPoint(100 + 1500, 100 - 1000));
  EXPECT_EQ(BlackPixels(Picture()), Pixels());
  Drag(QPoint(100, 100), QPoint(100 - 1500, 100 + 1000));
  EXPECT_EQ(BlackPixels(Picture()), PixelRun(0, 443 - 40, 504, 443 - 40));
}

// Pixel (8, 374) is the L's corner (100000, 0); 244 pixels right and 122 up
// from it, (252, 252) lies 50000 and 25000 units on: 488 pixels take 100000
// units. A unit is 0.025 mm: the L is 2500 by 1250 mm.
TEST_F(FitViewTest, TheStatusLineTellsWhereThePointerIsAndTheDrawingsSize) {
  StartFittedOnTheL();
  EXPECT_FALSE(Find<QLabel>("Label2")->isVisible()) << "no room at the first size";
  window_->resize(637, 549 + 16);
  WaitForRedraw();
  EXPECT_EQ(Find<QWidget>("Image1")->geometry(), QRect(8, 32, 505, 505));
  EXPECT_EQ(Find<QLabel>("Label2")->geometry(), QRect(8, 544, 505, 14));
  EXPECT_TRUE(Find<QLabel>("Label2")->isVisible());
  EXPECT_EQ(StatusLine(), "Drawing: 2500.00 × 1250.00 mm");
  const struct {
    QPoint at;
    const char* text;
  } cases[] = {
      {{8, 374}, "Pointer: 100000, 0 units = 2500.00, 0.00 mm   Drawing: 2500.00 × 1250.00 mm"},
      {{252, 252}, "Pointer: 150000, 25000 units = 3750.00, 625.00 mm   Drawing: 2500.00 × 1250.00 mm"},
      {{8, 496}, "Pointer: 100000, -25000 units = 2500.00, -625.00 mm   Drawing: 2500.00 × 1250.00 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    MovePointer(c.at);
    EXPECT_EQ(StatusLine(), c.text);
  }
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(Find<QWidget>("Image1"), &leave);
  EXPECT_EQ(StatusLine(), "Drawing: 2500.00 × 1250.00 mm");

  Click("CheckBox1");
  EXPECT_FALSE(Find<QLabel>("Label2")->isVisible()) << "the fixed view has none";
}

// At twice the scale (QT_SCALE_FACTOR=2, as ctest's viewer_test_at_200_percent
// runs it) the 505 x 505 control holds 1010 x 1010 of the screen's pixels,
// and the picture is drawn in those: the L's 100000 units take 1010 - 17 =
// 993 columns from 8, its 50000 units 496.5 rows, centred in the 993 from
// row 8 + 993 - 248.25 = 752.75 up to 256.25.
TEST_F(FitViewTest, AtTwiceTheScaleTheFittedPictureIsDrawnInTheScreensPixels) {
  StartFittedOnTheL();
  if (window_->devicePixelRatio() != 2) GTEST_SKIP() << "for QT_SCALE_FACTOR=2";
  const QImage picture = Picture();
  EXPECT_EQ(picture.size(), QSize(1010, 1010));
  EXPECT_EQ(BlackPixels(picture), Sorted({PixelRun(8, 256, 8, 753), PixelRun(8, 753, 1000, 753)}));
}

}  // namespace
}  // namespace plt::testing
