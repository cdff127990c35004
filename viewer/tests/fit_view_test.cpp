// The check box of the fitted view: the view it shows, its pans, its
// keyboard shortcut, and the choice lasting from file to file.
#include <QApplication>
#include <QCheckBox>
#include <QTest>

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

class FitViewTest : public ViewerTest {};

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

}  // namespace
}  // namespace plt::testing
