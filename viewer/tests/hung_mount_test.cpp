// A drive whose file system stops answering: a FUSE mirror of a folder
// (bindfs) whose server process is paused. The window starts and answers
// at once, the drive gives its message within the time limit, and once the
// server goes on the drive can be chosen as any other.
#include <signal.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "answer_within.h"
#include "modal_answers.h"
#include "mounted_drives.h"
#include "viewer_fixture.h"

namespace plt::testing {
namespace {

constexpr int kMountWaitMs = 10000;
const qint64 kAnswerLimitMs = std::chrono::milliseconds(kAnswerLimit).count();

class HungMountTest : public ViewerTest {
 protected:
  void SetUp() override {
    const QString bindfs = QStandardPaths::findExecutable("bindfs");
    if (bindfs.isEmpty()) GTEST_SKIP() << "bindfs is not installed";
    if (!QFile::exists("/dev/fuse")) GTEST_SKIP() << "/dev/fuse is missing";
    QFile plot(QDir(source_.path()).filePath("remote.plt"));
    ASSERT_TRUE(plot.open(QIODevice::WriteOnly));
    plot.write(kCorner);
    plot.close();
    server_.start(bindfs, {"-f", source_.path(), mount_point_.path()});
    QElapsedTimer waited;
    waited.start();
    while (!MountedDrives().contains(mount_point_.path())) {
      if (server_.state() == QProcess::NotRunning || waited.elapsed() > kMountWaitMs) {
        GTEST_SKIP() << "cannot mount with FUSE: " << server_.readAllStandardError().toStdString();
      }
      QTest::qWait(50);
    }
  }

  // Never leaves a paused server or a mount behind, whatever the test did.
  void TearDown() override {
    if (server_.state() == QProcess::NotRunning) return;
    Resume();
    // A lazy unmount, which never waits for the file system.
    const QStringList unmount[] = {{"fusermount3", "-u", "-z"}, {"fusermount", "-u", "-z"}, {"umount", "-l"}};
    for (const QStringList& command : unmount) {
      if (QProcess::execute(command.front(), command.mid(1) << mount_point_.path()) == 0) break;
    }
    if (!server_.waitForFinished(5000)) server_.kill();
    server_.waitForFinished();
  }

  void Pause() { kill(static_cast<pid_t>(server_.processId()), SIGSTOP); }
  void Resume() { kill(static_cast<pid_t>(server_.processId()), SIGCONT); }

  QTemporaryDir source_;
  QTemporaryDir mount_point_;
  QProcess server_;
};

TEST_F(HungMountTest, TheWindowGoesOnAndTheDriveAnswersAgainLater) {
  WriteFile("local.plt", kCorner);
  WriteFile("other.plt", kCorner);
  Pause();
  QElapsedTimer started;
  started.start();
  StartWindow();
  EXPECT_LT(started.elapsed(), kAnswerLimitMs);  // nothing waited for the paused server
  auto* drives = Find<QComboBox>("DriveComboBox1");
  const int local = drives->currentIndex();
  const int hung = drives->findText(mount_point_.path());
  ASSERT_GE(hung, 0);
  ChooseFile("local.plt");
  EXPECT_EQ(LabelText(), FolderPath("local.plt"));
  const QStringList folders = Entries("DirectoryListBox1");
  const QStringList files = Entries("FileListBox1");

  std::optional<QString> message;
  qint64 box_after_ms = 0;
  const QCursor* cursor_at_box = nullptr;
  QElapsedTimer waited;
  waited.start();
  RunAnsweringModals([&] { drives->setCurrentIndex(hung); }, {[&](QWidget* modal) {
                       box_after_ms = waited.elapsed();
                       cursor_at_box = QGuiApplication::overrideCursor();
                       ReadErrorBox(message)(modal);
                     }});
  EXPECT_EQ(message, "No answer from " + mount_point_.path() + " within 3 seconds.");
  EXPECT_GE(box_after_ms, kAnswerLimitMs);
  EXPECT_LT(box_after_ms, 2 * kAnswerLimitMs);
  EXPECT_EQ(cursor_at_box, nullptr);  // the busy cursor ended with the wait
  EXPECT_EQ(Entries("DirectoryListBox1"), folders);
  EXPECT_EQ(Entries("FileListBox1"), files);
  ChooseFile("other.plt");
  EXPECT_EQ(LabelText(), FolderPath("other.plt"));

  Resume();
  EXPECT_EQ(ErrorShownBy([&] {
              drives->setCurrentIndex(local);
              drives->setCurrentIndex(hung);
            }),
            std::nullopt);
  EXPECT_EQ(Entries("DirectoryListBox1").value(0), mount_point_.path());
  EXPECT_EQ(Entries("FileListBox1"), QStringList({"remote.plt"}));
  ChooseFile("remote.plt");
  EXPECT_EQ(LabelText(), QDir(mount_point_.path()).filePath("remote.plt"));
  EXPECT_EQ(BlackPixels(Picture()), CornerPixels());
}

}  // namespace
}  // namespace plt::testing
