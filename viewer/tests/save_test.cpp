// Saving the picture through the save dialog.
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "modal_answers.h"
#include "viewer_fixture.h"

namespace plt::testing {
namespace {

// Checks the dialog as it opens, then types `name` in `folder` and presses
// Enter.
ModalAnswer TypeFileName(const QString& folder, const QString& name) {
  return [folder, name](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameFilters(), QStringList({"Bitmaps (*.bmp)"}));
    auto* file_name = dialog->findChild<QLineEdit*>("fileNameEdit");
    EXPECT_EQ(file_name->text(), "");
    dialog->setDirectory(folder);
    QTest::keyClicks(file_name, name);
    // The Save button rather than Return: a completion popup for a file the
    // folder held a moment ago would take the Return key for itself.
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    buttons->button(QDialogButtonBox::Save)->click();
  };
}

ModalAnswer Cancel() {
  return [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); };
}

// Re-runs the current test as the user "nobody" and returns its exit status,
// or -1 when it cannot be started.
int RerunAsNobody() {
  const std::string filter = std::string("--gtest_filter=") +
                             ::testing::UnitTest::GetInstance()->current_test_suite()->name() + "." +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (setgid(kNobody) == 0 && setuid(kNobody) == 0) {
      execl("/proc/self/exe", "viewer_test", filter.c_str(), static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SaveTest : public ViewerTest {
 protected:
  void StartWithCorner() {
    WriteFile("corner.plt", kCorner);
    StartWindow();
    ChooseFile("corner.plt");
  }

  // Clicks the save button and answers the dialogs; returns how many opened.
  int Save(std::vector<ModalAnswer> answers) {
    return RunAnsweringModals([&] { Click("Button2"); }, std::move(answers));
  }

  void ExpectSavedPicture(const QString& path) {
    const QImage saved(path, "BMP");
    ASSERT_FALSE(saved.isNull()) << path.toStdString();
    EXPECT_EQ(saved.size(), QSize(505, 505));
    EXPECT_EQ(BlackPixels(saved), BlackPixels(Picture()));
  }
};

TEST_F(SaveTest, WritesTheFileNamedInTheDialog) {
  struct Case {
    const char* typed;
    const char* folder;
    const char* saved;
  };
  const Case cases[] = {
      {"drawing", "out", "out/drawing.bmp"},
      {"drawing.BMP", "out", "out/drawing.BMP"},
      // The extension is decided by the file's name, not by its folder's.
      {"drawing", "plots.old", "plots.old/drawing.bmp"},
      {"drawing.v2", "out", "out/drawing.v2"},
  };
  StartWithCorner();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    MakeFolder(c.folder);
    EXPECT_EQ(Save({TypeFileName(FolderPath(c.folder), c.typed)}), 1);
    ExpectSavedPicture(FolderPath(c.saved));
    EXPECT_EQ(QDir(FolderPath(c.folder)).entryList(QDir::Files), QStringList({QFileInfo(c.saved).fileName()}));
    QFile::remove(FolderPath(c.saved));
  }
}

TEST_F(SaveTest, CtrlSSavesAsTheButtonDoes) {
  StartWithCorner();
  EXPECT_EQ(RunAnsweringModals([&] { QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier); },
                               {TypeFileName(folder_.path(), "drawing")}),
            1);
  ExpectSavedPicture(FolderPath("drawing.bmp"));
}

TEST_F(SaveTest, ReplacesAnExistingFileWithoutAQuestion) {
  WriteFile("old.bmp", "not a picture");
  StartWithCorner();
  EXPECT_EQ(Save({TypeFileName(folder_.path(), "old.bmp")}), 1);
  ExpectSavedPicture(FolderPath("old.bmp"));
}

// A name that begins like a file of the folder opens no completion list,
// which would take the first click on Save for itself and could stay on the
// screen after the dialog: the first click saves.
TEST_F(SaveTest, ANameLikeAFilesOpensNoPopUpAndTheFirstClickSaves) {
  WriteFile("old.bmp", "not a picture");
  StartWithCorner();
  QWidget* popup_after_typing = nullptr;
  const auto type_then_click = [&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    dialog->setDirectory(folder_.path());
    QAbstractItemView* files = dialog->findChild<QAbstractItemView*>("listView");
    EXPECT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 1; }));
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    name->setFocus();
    QTest::keyClicks(name, "ol");
    QTest::qWait(200);
    popup_after_typing = QApplication::activePopupWidget();
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
  };
  EXPECT_EQ(Save({type_then_click}), 1);
  EXPECT_EQ(popup_after_typing, nullptr);
  ExpectSavedPicture(FolderPath("ol.bmp"));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(SaveTest, PreviewsThePictureFileUnderTheCursor) {
  StartWithCorner();
  EXPECT_EQ(Save({TypeFileName(folder_.path(), "drawing")}), 1);
  QSize preview;
  QSize pane;
  const auto look_then_cancel = [&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    dialog->setDirectory(folder_.path());
    QAbstractItemView* files = dialog->findChild<QAbstractItemView*>("treeView");
    if (!files->isVisible()) files = dialog->findChild<QAbstractItemView*>("listView");
    // The dialog reads the folder in the background; then the arrow key puts
    // the cursor on its one picture file.
    EXPECT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 1; }));
    files->setFocus();
    QTest::keyClick(files, Qt::Key_Down);
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
      if (!label->pixmap().isNull()) {
        preview = label->pixmap().size();
        pane = label->contentsRect().size();
      }
    }
    QTest::keyClick(modal, Qt::Key_Escape);
  };
  EXPECT_EQ(Save({look_then_cancel}), 1);
  EXPECT_TRUE(pane.isValid());
  EXPECT_EQ(preview, pane);  // the square picture shrunk to fill the square pane
}

TEST_F(SaveTest, AtStartUpWritesAWhitePicture) {
  StartWindow();
  EXPECT_EQ(Save({TypeFileName(folder_.path(), "white")}), 1);
  const QImage saved(FolderPath("white.bmp"), "BMP");
  EXPECT_EQ(saved.size(), QSize(505, 505));
  EXPECT_EQ(BlackPixels(saved), Pixels());
  EXPECT_EQ(saved.pixelColor(504, 504), Qt::white);
}

TEST_F(SaveTest, CancellingWritesNothing) {
  StartWithCorner();
  EXPECT_EQ(Save({Cancel()}), 1);
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList({"corner.plt"}));
}

TEST_F(SaveTest, IntoAFolderThatCannotBeWrittenShowsCannotCreate) {
  if (geteuid() == 0) {
    // The superuser may write anywhere; the folder's permissions only bind
    // another user.
    const int status = RerunAsNobody();
    if (status == -1 || status == 127) GTEST_SKIP() << "cannot run the test as user nobody";
    EXPECT_EQ(status, 0) << "the test failed when run as user nobody";
    return;
  }
  StartWithCorner();
  MakeFolder("locked");
  QFile::setPermissions(FolderPath("locked"), QFile::ReadOwner | QFile::ExeOwner);
  std::optional<QString> error;
  EXPECT_EQ(Save({TypeFileName(FolderPath("locked"), "drawing"), ReadErrorBox(error)}), 2);
  EXPECT_EQ(error, "Cannot create file \"" + FolderPath("locked/drawing.bmp") + "\". Permission denied.");
  EXPECT_TRUE(QDir(FolderPath("locked")).isEmpty());
  QFile::setPermissions(FolderPath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace plt::testing
