// The window follows the disk: the shown plot is drawn again when its file is
// rewritten, in place or by a rename, keeping its pan offsets; the lists
// follow the entries that come and go; F5 does the same at once.
#include <filesystem>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "file_names.h"
#include "modal_answers.h"
#include "viewer_fixture.h"

namespace plt::testing {
namespace {

// How long a change on the disk may take to show: the settle time and more.
constexpr int kFollowMs = 2000;

// A pen-up move alone draws nothing.
constexpr char kNothing[] = "PU0 0;\n";

// The corner of kCorner after one click on ">": ten columns to the right.
Pixels CornerPannedRight() { return Sorted({PixelRun(30, 250, 129, 250), PixelRun(130, 151, 130, 250)}); }

struct Rewrite {
  const char* name;
  void (ViewerTest::*write)(const QString&, const QByteArray&) const;
};
const Rewrite kRewrites[] = {
    {"in place", &ViewerTest::WriteFile},
    {"by rename", &ViewerTest::ReplaceFile},
};

class DiskFollowTest : public ViewerTest {
 protected:
  void StartWith(const QString& plot, const QByteArray& text) {
    WriteFile(plot, text);
    StartWindow();
    ChooseFile(plot);
  }

  bool ShowsWithin(const std::function<bool()>& shown) { return QTest::qWaitFor(shown, kFollowMs); }
};

TEST_F(DiskFollowTest, ARewrittenPlotIsDrawnAgainWithItsOffsets) {
  for (const Rewrite& rewrite : kRewrites) {
    SCOPED_TRACE(rewrite.name);
    StartWith("plot.plt", kNothing);
    Click("Button7");
    (this->*rewrite.write)("plot.plt", kCorner);
    EXPECT_TRUE(ShowsWithin([&] { return BlackPixels(Picture()) == CornerPannedRight(); }));
    EXPECT_EQ(Entries("FileListBox1"), QStringList({"plot.plt"}));
    EXPECT_EQ(SelectedFiles(), QStringList({"plot.plt"}));
    EXPECT_EQ(LabelText(), FolderPath("plot.plt"));
  }
}

TEST_F(DiskFollowTest, TheListsFollowEntriesThatComeAndGoKeepingTheSelection) {
  MakeFolder("old");
  WriteFile("b.plt", kNothing);
  StartWith("a.plt", kCorner);

  WriteFile("c.plt", kNothing);
  WriteFile("notes.txt", kNothing);
  MakeFolder("new");
  ASSERT_TRUE(std::filesystem::remove(FolderPath("old").toStdString()));
  ASSERT_TRUE(std::filesystem::remove(FolderPath("b.plt").toStdString()));
  EXPECT_TRUE(ShowsWithin([&] { return Entries("FileListBox1") == QStringList({"a.plt", "c.plt"}); }));
  EXPECT_TRUE(ShowsWithin([&] { return Entries("DirectoryListBox1").last() == "new"; }));
  EXPECT_FALSE(Entries("DirectoryListBox1").contains("old"));
  EXPECT_EQ(SelectedFiles(), QStringList({"a.plt"}));
  EXPECT_EQ(BlackPixels(Picture()), CornerPixels());
}

// The list drops the file; the picture, the label and the selection of
// nothing stay, and no error box shows.
TEST_F(DiskFollowTest, APlotThatGoesLeavesThePictureAsItWas) {
  for (const char* how : {"removed", "renamed"}) {
    SCOPED_TRACE(how);
    StartWith("plot.plt", kCorner);
    const std::optional<QString> error = ErrorShownBy([&] {
      if (how == std::string("removed")) {
        ASSERT_TRUE(std::filesystem::remove(FolderPath("plot.plt").toStdString()));
      } else {
        std::filesystem::rename(FolderPath("plot.plt").toStdString(), FolderPath("plot.old").toStdString());
      }
      EXPECT_TRUE(ShowsWithin([&] { return Entries("FileListBox1").isEmpty(); }));
    });
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(BlackPixels(Picture()), CornerPixels());
    EXPECT_EQ(LabelText(), FolderPath("plot.plt"));
    std::filesystem::remove(FolderPath("plot.old").toStdString());
  }
}

// A second rewrite while the error box of the first is open waits for the box
// to close: redraws never run within one another.
TEST_F(DiskFollowTest, ABadRewriteShowsItsErrorBoxesOneAfterTheOther) {
  StartWith("plot.plt", kCorner);
  std::optional<QString> first;
  std::optional<QString> second;
  // A box that opens over the first is closed at once, and counted.
  int boxes_over_the_first = 0;
  const ModalAnswer rewrite_again = [&](QWidget* box) {
    QTimer look_for_others;
    QObject::connect(&look_for_others, &QTimer::timeout, [&] {
      QWidget* const modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == box) return;
      ++boxes_over_the_first;
      modal->close();
    });
    look_for_others.start(5);
    ReplaceFile("plot.plt", "PD9x 0;\n");
    QTest::qWait(kFollowMs / 2);
    ReadErrorBox(first)(box);
  };
  const int boxes = RunAnsweringModals(
      [&] {
        ReplaceFile("plot.plt", "PD12a 0;\n");
        EXPECT_TRUE(ShowsWithin([&] { return second.has_value(); }));
      },
      {rewrite_again, ReadErrorBox(second)});
  EXPECT_EQ(boxes_over_the_first, 0);
  EXPECT_EQ(boxes, 2);
  EXPECT_EQ(first, "'12a' is not a valid floating point value.");
  EXPECT_EQ(second, "'9x' is not a valid floating point value.");
}

TEST_F(DiskFollowTest, F5ReadsTheListsAndThePlotAtOnce) {
  StartWith("plot.plt", kNothing);
  Click("Button8");
  WriteFile("plot.plt", kCorner);
  WriteFile("new.plt", kNothing);
  QTest::keyClick(window_.get(), Qt::Key_F5);
  EXPECT_EQ(Entries("FileListBox1"), QStringList({"new.plt", "plot.plt"}));
  EXPECT_EQ(SelectedFiles(), QStringList({"plot.plt"}));
  EXPECT_EQ(BlackPixels(Picture()), Sorted({PixelRun(20, 240, 119, 240), PixelRun(120, 141, 120, 240)}));
}

}  // namespace
}  // namespace plt::testing
