// Choosing files and directories in the three lists.
#include <QDir>
#include <QListWidget>
#include <QTest>

#include "viewer_fixture.h"

namespace plt::testing {
namespace {

// From (0, 0) to X 12000, Y -7200: Px 420 to 12000 / 24 * 2 - 80 = 920 and
// Py 250 to 250 + 300 = 550, past the right and the bottom edge.
constexpr char kPastRightAndBottom[] = "PU0 0;\nPD12000 -7200;\n";

// kCorner's moves in the plotter language, on one line.
constexpr char kCornerInPlotterLanguage[] = "IN;SP1;PU0,0;PD2400,0,2400,2400;\n";

class FileBrowsingTest : public ViewerTest {};

TEST_F(FileBrowsingTest, ChoosingAFileShowsItsPathPictureAndStrips) {
  WriteFile("corner.plt", kCorner);
  WriteFile("past.plt", kPastRightAndBottom);
  StartWindow();

  ChooseFile("corner.plt");
  EXPECT_EQ(LabelText(), FolderPath("corner.plt"));
  EXPECT_EQ(BlackPixels(Picture()), CornerPixels());
  EXPECT_EQ(RedStrips(), std::set<std::string>());

  ChooseFile("past.plt");
  EXPECT_EQ(LabelText(), FolderPath("past.plt"));
  EXPECT_EQ(Picture().pixelColor(420, 250), QColor(Qt::black));
  EXPECT_EQ(RedStrips(), std::set<std::string>({"Panel2", "Panel5"}));
}

// The file list shows the names of the package's media type for plot files,
// "*.plt", "*.hpgl", "*.hgl" and "*.hpg", in any case, also as they come
// (F5 here), and each draws by what it holds.
TEST_F(FileBrowsingTest, ListsAndDrawsEveryExtensionOfThePlotMediaType) {
  for (const char* name : {"a.plt", "C.HGL", "d.hpg", "notes.txt", "chart.gplt"}) WriteFile(name, kCorner);
  WriteFile("corner.hpgl", kCornerInPlotterLanguage);
  StartWindow();
  EXPECT_EQ(Entries("FileListBox1"), QStringList({"a.plt", "C.HGL", "corner.hpgl", "d.hpg"}));
  ChooseFile("corner.hpgl");
  EXPECT_EQ(LabelText(), FolderPath("corner.hpgl"));
  EXPECT_EQ(BlackPixels(Picture()), CornerPixels());
  WriteFile("E.Hpgl", kCorner);
  QTest::keyClick(window_.get(), Qt::Key_F5);
  EXPECT_EQ(Entries("FileListBox1"), QStringList({"a.plt", "C.HGL", "corner.hpgl", "d.hpg", "E.Hpgl"}));
  EXPECT_EQ(SelectedFiles(), QStringList({"corner.hpgl"}));
}

TEST_F(FileBrowsingTest, KeyboardSelectionShowsTheNextFile) {
  WriteFile("a.plt", kPastRightAndBottom);
  WriteFile("b.plt", kCorner);
  StartWindow();
  auto* files = Find<QListWidget>("FileListBox1");
  files->setFocus();
  QTest::keyClick(files, Qt::Key_Down);
  EXPECT_EQ(LabelText().toStdString(), FolderPath("a.plt").toStdString());
  QTest::keyClick(files, Qt::Key_End);
  EXPECT_EQ(LabelText(), FolderPath("b.plt"));
  EXPECT_EQ(BlackPixels(Picture()), CornerPixels());
}

TEST_F(FileBrowsingTest, ChoosingAFileAfterPanningStartsAtOffsetZero) {
  WriteFile("corner.plt", kCorner);
  WriteFile("other.plt", kCorner);
  StartWindow();
  ChooseFile("corner.plt");
  Click("Button7", 3);
  ChooseFile("other.plt");
  EXPECT_EQ(BlackPixels(Picture()), CornerPixels());
}

// Opening a directory refills the file list with nothing selected: the
// picture turns white while the label and the strips keep the last file's.
TEST_F(FileBrowsingTest, OpeningADirectoryClearsThePictureOnly) {
  struct Way {
    const char* name;
    std::function<void(ViewerTest&)> open;
  };
  const Way ways[] = {
      {"double click", [](ViewerTest& test) { test.DoubleClickEntry("DirectoryListBox1", "sub"); }},
      {"click then Enter",
       [](ViewerTest& test) {
         test.ClickEntry("DirectoryListBox1", "sub");
         QTest::keyClick(test.Find<QListWidget>("DirectoryListBox1"), Qt::Key_Return);
       }},
  };
  WriteFile("past.plt", kPastRightAndBottom);
  MakeFolder("sub");
  WriteFile("sub/inner.plt", kCorner);
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    StartWindow();
    ChooseFile("past.plt");
    way.open(*this);

    EXPECT_EQ(Entries("FileListBox1"), QStringList({"inner.plt"}));
    EXPECT_TRUE(Find<QListWidget>("FileListBox1")->selectedItems().isEmpty());
    EXPECT_EQ(Find<QListWidget>("DirectoryListBox1")->currentItem()->text(), "sub");
    EXPECT_EQ(BlackPixels(Picture()), Pixels());
    EXPECT_EQ(LabelText(), FolderPath("past.plt"));
    EXPECT_EQ(RedStrips(), std::set<std::string>({"Panel2", "Panel5"}));
  }
}

TEST_F(FileBrowsingTest, AClickOnADirectoryOnlySelectsIt) {
  MakeFolder("sub");
  StartWindow();
  ClickEntry("DirectoryListBox1", "sub");
  EXPECT_EQ(Find<QListWidget>("DirectoryListBox1")->currentItem()->text(), "sub");
  EXPECT_EQ(Entries("DirectoryListBox1").last(), "sub");
  EXPECT_TRUE(Entries("FileListBox1").isEmpty());
}

TEST_F(FileBrowsingTest, OpeningALevelAboveListsItsFiles) {
  MakeFolder("sub");
  WriteFile("top.plt", kCorner);
  StartWindow(FolderPath("sub"));
  DoubleClickEntry("DirectoryListBox1", QDir(folder_.path()).dirName());
  EXPECT_EQ(Entries("FileListBox1"), QStringList({"top.plt"}));
  EXPECT_EQ(Entries("DirectoryListBox1").last(), "sub");
}

}  // namespace
}  // namespace plt::testing
