// Names that are not valid UTF-8, such as Latin-1 names from an old share:
// listed with their bytes shown as "\xHH", and opened from the lists, from
// the command line and by a drop, for files and folders alike.
#include <QListWidget>
#include <QMimeData>
#include <QTest>

#include "file_names.h"
#include "modal_answers.h"
#include "viewer_fixture.h"

namespace plt::testing {
namespace {

const QString kFile = DecodedName("caf\xe9.plt");
const QString kFolder = DecodedName("d\xe9p\xf4t");
constexpr char kFileShown[] = "caf\\xE9.plt";
constexpr char kFolderShown[] = "d\\xE9p\\xF4t";

class ByteNamesTest : public ViewerTest {
 protected:
  void SetUp() override {
    WriteFile(kFile, kCorner);
    MakeFolder(kFolder);
    WriteFile(kFolder + "/inner.plt", kCorner);
    StartWindow();
  }

  void ExpectDrawn(const QString& path, const QString& folder_shown) {
    EXPECT_EQ(LabelText(), DisplayName(path));
    EXPECT_EQ(BlackPixels(Picture()), CornerPixels());
    EXPECT_EQ(Find<QListWidget>("DirectoryListBox1")->currentItem()->text(), folder_shown);
  }
};

TEST_F(ByteNamesTest, AFileAndAFolderOpenFromTheLists) {
  EXPECT_EQ(Entries("FileListBox1"), QStringList({kFileShown}));
  ChooseFile(kFileShown);
  ExpectDrawn(FolderPath(kFile), QDir(folder_.path()).dirName());
  // The other view draws the same file again.
  EXPECT_EQ(ErrorShownBy([&] { Click("CheckBox1"); }), std::nullopt);
  EXPECT_EQ(LabelText(), DisplayName(FolderPath(kFile)));
  EXPECT_FALSE(BlackPixels(Picture()).empty());
  Click("CheckBox1");

  DoubleClickEntry("DirectoryListBox1", kFolderShown);
  EXPECT_EQ(Entries("FileListBox1"), QStringList({"inner.plt"}));
  ChooseFile("inner.plt");
  ExpectDrawn(FolderPath(kFolder + "/inner.plt"), kFolderShown);
}

// main() hands OpenFile the FILE of the command line decoded by DecodedName;
// a drop hands it the file of the URI.
TEST_F(ByteNamesTest, AFileOpensFromTheCommandLineAndByADrop) {
  const struct {
    const char* way;
    QString file;
    QString folder_shown;
  } cases[] = {
      {"file", FolderPath(kFile), QDir(folder_.path()).dirName()},
      {"file in a folder", FolderPath(kFolder + "/inner.plt"), kFolderShown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    StartWindow();
    window_->OpenFile(DecodedName(EncodedName(c.file)));
    ExpectDrawn(c.file, c.folder_shown);

    StartWindow();
    QMimeData data;
    data.setData("text/uri-list", "file://" + EncodedName(c.file).toPercentEncoding("/") + "\r\n");
    QDragEnterEvent enter({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window_->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window_->viewport(), &drop);
    ExpectDrawn(c.file, c.folder_shown);
  }
}

}  // namespace
}  // namespace plt::testing
