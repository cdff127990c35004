// Opening a file named on the command line: the lists move to its folder and
// it is drawn as if chosen there.
#include <QCoreApplication>
#include <QListWidget>

#include "modal_answers.h"

#include "plot_error.h"
#include "viewer_fixture.h"

namespace plt::testing {
namespace {

class OpenFileTest : public ViewerTest {
 protected:
  void SetUp() override {
    WriteFile("top.plt", kCorner);
    MakeFolder("sub");
    WriteFile("sub/corner.plt", kCorner);
    WriteFile("sub/other.plt", "PU0 0;\n");
    WriteFile("sub/drawing.txt", kCorner);
    WriteFile("sub/.hidden.plt", kCorner);
    StartWindow();
  }

  // The error that opening `path` raises; empty when there is none.
  std::string ErrorOpening(const QString& path) {
    try {
      window_->OpenFile(path);
    } catch (const PlotError& error) {
      return error.what();
    }
    return "";
  }
};

TEST_F(OpenFileTest, MovesToTheFolderAndChoosesTheFile) {
  const QString paths[] = {FolderPath("sub/corner.plt"), "sub/corner.plt", "sub/../sub/corner.plt"};
  for (const QString& path : paths) {
    SCOPED_TRACE(path.toStdString());
    StartWindow();
    EXPECT_EQ(ErrorOpening(path), "");
    EXPECT_EQ(Entries("FileListBox1"), QStringList({"corner.plt", "other.plt"}));
    EXPECT_EQ(SelectedFiles(), QStringList({"corner.plt"}));
    EXPECT_EQ(Find<QListWidget>("DirectoryListBox1")->currentItem()->text(), "sub");
    EXPECT_EQ(LabelText(), FolderPath("sub/corner.plt"));
    EXPECT_EQ(BlackPixels(Picture()), CornerPixels());
  }
}

TEST_F(OpenFileTest, DrawsAFileTheListDoesNotShowWithNothingSelected) {
  for (const QString name : {"sub/drawing.txt", "sub/.hidden.plt"}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(ErrorOpening(FolderPath(name)), "");
    EXPECT_EQ(Entries("FileListBox1"), QStringList({"corner.plt", "other.plt"}));
    EXPECT_EQ(SelectedFiles(), QStringList());
    EXPECT_EQ(LabelText(), FolderPath(name));
    EXPECT_EQ(BlackPixels(Picture()), CornerPixels());
  }
}

TEST_F(OpenFileTest, ReportsWhatCannotBeShownAndStaysInAFolderThatExists) {
  const struct {
    QString path;
    std::string message;
    QStringList files;  // what the file list shows afterwards
  } cases[] = {
      {FolderPath("sub/missing.plt"), "File not found", {"corner.plt", "other.plt"}},
      {FolderPath("no-folder/missing.plt"), "File not found", {"top.plt"}},
      {FolderPath("sub"), "File access denied", {"top.plt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    StartWindow();
    EXPECT_EQ(ErrorOpening(c.path), c.message);
    EXPECT_EQ(Entries("FileListBox1"), c.files);
    EXPECT_EQ(SelectedFiles(), QStringList());
    EXPECT_EQ(BlackPixels(Picture()), Pixels());
  }
}

// What main() does with the FILE of its command line: the window shows, and
// the file opens as the first handler of the message loop, its errors shown
// in the error box.
TEST_F(OpenFileTest, StartingWithAFileOpensItFromTheMessageLoop) {
  window_ = std::make_unique<TForm1>();
  window_->ShowAndOpen(FolderPath("sub/corner.plt"));
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(LabelText(), " ");
  QCoreApplication::processEvents();
  EXPECT_EQ(SelectedFiles(), QStringList({"corner.plt"}));
  EXPECT_EQ(LabelText(), FolderPath("sub/corner.plt"));
  EXPECT_EQ(BlackPixels(Picture()), CornerPixels());

  window_ = std::make_unique<TForm1>();
  EXPECT_EQ(ErrorShownBy([&] {
              window_->ShowAndOpen(FolderPath("sub/missing.plt"));
              QCoreApplication::processEvents();
            }),
            "File not found.");
  EXPECT_TRUE(window_->isVisible());
}

}  // namespace
}  // namespace plt::testing
