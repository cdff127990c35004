// The main window as it starts: its controls, its first view, and Exit.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "viewer_fixture.h"

namespace plt::testing {
namespace {

class WindowTest : public ViewerTest {};

TEST_F(WindowTest, ControlsSitAtTheirPlacesWithTheirCaptions) {
  StartWindow();
  struct Control {
    const char* name;
    QRect geometry;  // in the parent's coordinates: Panel1 for the tool strip
    const char* caption;
  };
  // A null caption means the text is not compared. That matters for the panels, the lists and
  // CheckBox1, because the caption check looks the control up as a QPushButton.
  const Control controls[] = {
      {"Panel1", {0, 0, 513, 25}, nullptr},
      {"Button2", {8, 0, 113, 25}, "Сохранить как BMP"},
      {"Button6", {328, 0, 25, 25}, "<"},
      {"Button7", {352, 0, 25, 25}, ">"},
      {"Button8", {376, 0, 25, 25}, "/\\"},
      {"Button9", {400, 0, 25, 25}, "\\/"},
      {"Button3", {432, 0, 81, 25}, "Exit"},
      {"CheckBox1", {278, 0, 46, 25}, nullptr},
      {"Panel4", {8, 27, 505, 5}, nullptr},
      {"Panel3", {2, 32, 5, 505}, nullptr},
      {"Image1", {8, 32, 505, 505}, nullptr},
      {"Panel2", {514, 32, 5, 505}, nullptr},
      {"Panel5", {8, 537, 505, 5}, nullptr},
      {"DriveComboBox1", {520, 0, 113, 19}, nullptr},
      {"DirectoryListBox1", {520, 32, 113, 241}, nullptr},
      {"FileListBox1", {520, 280, 113, 257}, nullptr},
  };
  for (const Control& control : controls) {
    SCOPED_TRACE(control.name);
    EXPECT_EQ(Find<QWidget>(control.name)->geometry(), control.geometry);
    if (control.caption) {
      EXPECT_EQ(Find<QPushButton>(control.name)->text(), control.caption);
    }
  }
  // Label1 is checked by its corner alone, outside the table, which compares whole rectangles. The
  // position counts from Panel1, so the parent is checked with it.
  EXPECT_EQ(Find<QLabel>("Label1")->pos(), QPoint(128, 0));
  EXPECT_EQ(Find<QWidget>("Label1")->parentWidget(), Find<QWidget>("Panel1"));
}

TEST_F(WindowTest, CaptionPlaceFontsAndTabOrder) {
  StartWindow();
  EXPECT_EQ(window_->windowTitle(), "Предпросмотр файлов PLT");
  EXPECT_EQ(window_->pos(), QPoint(245, 126));
  EXPECT_EQ(window_->font().family(), "Tahoma");
  EXPECT_EQ(window_->font().pixelSize(), 11);
  for (const char* name : {"Button6", "Button7", "Button8", "Button9"}) {
    SCOPED_TRACE(name);
    const auto* button = Find<QWidget>(name);
    EXPECT_EQ(button->font().family(), "Tahoma");
    EXPECT_EQ(button->font().pixelSize(), 13);
    EXPECT_TRUE(button->font().bold());
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
  }
  // From the file list Tab comes back to the save button, with no stop in
  // between that shows nothing.
  QStringList focus_chain;
  Find<QWidget>("Button2")->setFocus();
  // The name is recorded before Tab is pressed. Ten controls take the focus, so the eleventh entry
  // is Button2 again and proves that the chain closes. A new tab stop needs both a higher count
  // here and its name in the list below.
  for (int i = 0; i < 11; ++i) {
    focus_chain.append(QApplication::focusWidget()->objectName());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(focus_chain, QStringList({"Button2", "Button3", "Button6", "Button7", "Button8", "Button9", "CheckBox1",
                                      "DriveComboBox1", "DirectoryListBox1", "FileListBox1", "Button2"}));
}

TEST_F(WindowTest, StartsWithTheCurrentDirectoryAndAWhitePicture) {
  WriteFile("b.plt", "PU0 0;\nPD2400 0;\n");
  WriteFile("A.PLT", "PU0 0;\n");
  WriteFile(".hidden.plt", "PU0 0;\n");
  WriteFile("notes.txt", "PU0 0;\n");
  MakeFolder("sub");
  // A folder whose name ends in .plt must appear among the directories and not among the files.
  MakeFolder("folder.plt");
  MakeFolder(".hidden");
  StartWindow();

  // The capital extension is listed too, while the hidden file, the text file and the folder are
  // left out.
  EXPECT_EQ(Entries("FileListBox1"), QStringList({"A.PLT", "b.plt"}));
  EXPECT_TRUE(Find<QListWidget>("FileListBox1")->selectedItems().isEmpty());
  const QStringList directories = Entries("DirectoryListBox1");
  EXPECT_EQ(directories.first(), Find<QComboBox>("DriveComboBox1")->currentText());
  // Only the first row and the last three are compared, because the levels between them depend on
  // where the temporary folder lies. The last three are the current directory and its two visible
  // subdirectories; .hidden would shift them if it were listed.
  EXPECT_EQ(directories.mid(directories.size() - 3),
            QStringList({QDir(folder_.path()).dirName(), "folder.plt", "sub"}));
  EXPECT_EQ(Find<QListWidget>("DirectoryListBox1")->currentItem()->text(), QDir(folder_.path()).dirName());
  // Before a file is chosen the label holds one space, not an empty string.
  EXPECT_EQ(LabelText(), " ");
  EXPECT_EQ(BlackPixels(Picture()), Pixels());
  // No black pixels would also be true of a picture in another colour, so one corner pixel is
  // checked to be white.
  EXPECT_EQ(Picture().pixelColor(0, 0), Qt::white);
  EXPECT_EQ(RedStrips(), std::set<std::string>());
}

TEST_F(WindowTest, ShrinkingBringsScrollBarsAndMovesNothing) {
  StartWindow();
  // The place is taken in the window's coordinates, not the parent's, so a shift of any widget
  // between the picture and the window would show as well.
  const QPoint picture_place = Find<QWidget>("Image1")->mapTo(window_.get(), QPoint());
  // This is larger than the 637 x 549 the window starts with, so everything fits and neither
  // scroll bar may show.
  window_->resize(900, 700);
  QApplication::processEvents();
  EXPECT_EQ(Find<QWidget>("Image1")->mapTo(window_.get(), QPoint()), picture_place);
  EXPECT_FALSE(window_->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(window_->verticalScrollBar()->isVisible());
  window_->resize(300, 200);
  // The events are run first so that the resize has taken effect before places and scroll bars are
  // read.
  QApplication::processEvents();
  EXPECT_EQ(Find<QWidget>("Image1")->mapTo(window_.get(), QPoint()), picture_place);
  EXPECT_TRUE(window_->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(window_->verticalScrollBar()->isVisible());
}

// 263 pixels wider and 151 taller: the lists take a quarter of the width,
// 65 pixels, at the right side, and the height, half to each list; the
// fixed view's picture and strips keep their places.
TEST_F(WindowTest, GrowingWidensTheListsAndKeepsTheFixedPicture) {
  StartWindow();
  // A quarter of 263 is 65.75, cut to 65. The lists' left edge moves to 520 + 263 - 65 = 718 and
  // their width grows to 178, so they end at 896, 4 pixels from the window's edge as at the first
  // size. Of the 151 rows the directory list takes 75 and the file list the remaining 76, which
  // keeps the gap of 7 between them.
  window_->resize(637 + 263, 549 + 151);
  QApplication::processEvents();
  const struct {
    const char* name;
    QRect geometry;
  } controls[] = {
      {"Panel1", {0, 0, 513, 25}},
      {"CheckBox1", {278, 0, 46, 25}},
      {"Button3", {432, 0, 81, 25}},
      {"Panel4", {8, 27, 505, 5}},
      {"Panel3", {2, 32, 5, 505}},
      {"Image1", {8, 32, 505, 505}},
      {"Panel2", {514, 32, 5, 505}},
      {"Panel5", {8, 537, 505, 5}},
      {"DriveComboBox1", {520 + 263 - 65, 0, 113 + 65, 19}},
      {"DirectoryListBox1", {520 + 263 - 65, 32, 113 + 65, 241 + 75}},
      {"FileListBox1", {520 + 263 - 65, 280 + 75, 113 + 65, 257 + 76}},
  };
  for (const auto& control : controls) {
    SCOPED_TRACE(control.name);
    EXPECT_EQ(Find<QWidget>(control.name)->geometry(), control.geometry);
  }
  EXPECT_FALSE(Find<QWidget>("Label2")->isVisible()) << "the fixed view has no status line";
}

TEST_F(WindowTest, ExitClosesTheWindow) {
  StartWindow();
  Click("Button3");
  // Closing only hides the window; the fixture still holds it, so it can be asked afterwards.
  EXPECT_FALSE(window_->isVisible());
}

}  // namespace
}  // namespace plt::testing
