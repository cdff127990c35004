// Saving the picture through the save dialog.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "file_names.h"
#include "modal_answers.h"
#include "viewer_fixture.h"

namespace plt::testing {
namespace {

// Checks the dialog's filter, then types `name` in `folder` in place of the
// name suggested and presses Save. The press comes from the dialog's own
// event loop, so that a question it asks is answered as the next modal box.
ModalAnswer TypeFileName(const QString& folder, const QString& name) {
  return [folder, name](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameFilters(), QStringList({"Bitmaps (*.bmp)"}));
    auto* file_name = dialog->findChild<QLineEdit*>("fileNameEdit");
    dialog->setDirectory(folder);
    // Typed over the name suggested, as a user does: emptying the name first
    // would select the folder itself.
    file_name->selectAll();
    QTest::keyClicks(file_name, name);
    // The Save button rather than Return: a completion popup for a file the
    // folder held a moment ago would take the Return key for itself.
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    QMetaObject::invokeMethod(buttons->button(QDialogButtonBox::Save), &QAbstractButton::click, Qt::QueuedConnection);
  };
}

// Keeps the folder and the file name that the dialog opens with, and cancels.
struct DialogStart {
  QString folder;
  QString name;
};
ModalAnswer ReadStart(DialogStart& start) {
  return [&start](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    start = {dialog->directory().absolutePath(), dialog->findChild<QLineEdit*>("fileNameEdit")->text()};
    QTest::keyClick(modal, Qt::Key_Escape);
  };
}

// An answer to the question before replacing a file: checks its caption,
// icon and buttons (No the default), keeps its text in `text` and presses
// `button`.
ModalAnswer AnswerReplace(QMessageBox::StandardButton button, std::optional<QString>& text) {
  return [button, &text](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      ADD_FAILURE() << "expected the question, got " << modal->metaObject()->className();
      modal->close();
      return;
    }
    EXPECT_EQ(box->windowTitle(), "Plotter file viewer");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    text = box->text();
    box->button(button)->click();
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

// The question names the file that will be written: with ".bmp" appended
// to a name without a dot, not the name typed.
TEST_F(SaveTest, AsksBeforeReplacingTheFileToBeWrittenAndYesReplacesIt) {
  struct Case {
    const char* existing;
    const char* typed;
    const char* asked_about;  // nullptr: no question
    const char* saved;
  };
  const Case cases[] = {
      {"old.bmp", "old.bmp", "old.bmp", "old.bmp"},
      {"old.bmp", "old", "old.bmp", "old.bmp"},
      {"old", "old", nullptr, "old.bmp"},  // "old" itself is not written
  };
  StartWithCorner();
  MakeFolder("out");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const QString folder = FolderPath("out");
    WriteFile(QString("out/") + c.existing, "not a picture");
    std::optional<QString> question;
    EXPECT_EQ(Save({TypeFileName(folder, c.typed), AnswerReplace(QMessageBox::Yes, question)}), c.asked_about ? 2 : 1);
    if (c.asked_about) {
      EXPECT_EQ(question, QString("The file \"%1\" already exists. Do you want to replace it?").arg(c.asked_about));
    }
    ExpectSavedPicture(folder + "/" + c.saved);
    if (QString(c.existing) != c.saved) {
      EXPECT_EQ(QFile(folder + "/" + c.existing).size(), 13);  // "not a picture", left as it was
    }
    for (const QString& name : QDir(folder).entryList(QDir::Files)) QFile::remove(folder + "/" + name);
  }
}

// No leaves the file as it was and the dialog open with the name typed, for
// another name.
TEST_F(SaveTest, NoToReplacingKeepsTheFileAndReturnsToTheDialog) {
  WriteFile("old.bmp", "not a picture");
  StartWithCorner();
  std::optional<QString> question;
  QString name_after_no;
  const ModalAnswer dialog_again = [&](QWidget* modal) {
    ASSERT_NE(qobject_cast<QFileDialog*>(modal), nullptr);
    name_after_no = modal->findChild<QLineEdit*>("fileNameEdit")->text();
    TypeFileName(folder_.path(), "other")(modal);
  };
  EXPECT_EQ(Save({TypeFileName(folder_.path(), "old"), AnswerReplace(QMessageBox::No, question), dialog_again}), 3);
  EXPECT_EQ(question, "The file \"old.bmp\" already exists. Do you want to replace it?");
  EXPECT_EQ(name_after_no, "old");
  QFile old(FolderPath("old.bmp"));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "not a picture");
  ExpectSavedPicture(FolderPath("other.bmp"));
}

// The dialog opens beside the plot shown, with the plot's name as a BMP
// file's; with no plot, or where it cannot open the plot's folder, in the
// current folder.
TEST_F(SaveTest, StartsInThePlotsFolderWithItsNameSuggested) {
  struct Case {
    const char* plot;  // bytes, in the test's folder; nullptr: none shown
    bool folder_removed;
    const char* folder;  // "": the current folder
    const char* name;
  };
  const Case cases[] = {
      {nullptr, false, "", ""},
      {"plots/chart.plt", false, "plots", "chart.bmp"},
      // Each of these follows a dialog in "plots", where the file dialog
      // would stay by itself. The dialog cannot name a folder that is not
      // UTF-8; a folder may go after its plot was drawn.
      {"caf\xE9/chart.plt", false, "", "chart.bmp"},
      {"plots/CHART.PLT", false, "plots", "CHART.bmp"},
      {"gone/chart.plt", true, "", "chart.bmp"},
      {"plots/sheet.v2.plt", false, "plots", "sheet.v2.bmp"},
      {"plots/caf\xE9.plt", false, "plots", "caf\\xE9.bmp"},  // the name as the file list shows it
  };
  StartWindow();
  for (const Case& c : cases) {
    const QString plot = c.plot ? DecodedName(c.plot) : QString();
    SCOPED_TRACE(c.plot ? DisplayName(plot).toStdString() : "no plot");
    if (c.plot) {
      MakeFolder(ParentFolder(plot));
      WriteFile(plot, kCorner);
      window_->OpenFile(FolderPath(plot));
      if (c.folder_removed) std::filesystem::remove_all(EncodedName(ParentFolder(FolderPath(plot))).toStdString());
    }
    DialogStart start;
    EXPECT_EQ(Save({ReadStart(start)}), 1);
    EXPECT_EQ(start.folder.toStdString(), QDir::cleanPath(FolderPath(c.folder)).toStdString());
    EXPECT_EQ(start.name.toStdString(), c.name);
  }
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
    name->selectAll();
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
