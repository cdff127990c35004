// A drive whose file system stops answering: a FUSE mirror of a folder
// (bindfs) whose server process is paused. The window starts and answers
// at once; a drive change, a click, a pan and a folder change each end in
// the drive's message within the time limit; closing the window during a
// read ends it at once; and once the server goes on the drive can be
// chosen as any other.
#include <signal.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "answer_within.h"
#include "drive_reads.h"
#include "file_names.h"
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
    // Made before the mount, while the folder is still local.
    QDir(source_.path()).mkdir("sub");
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

  // Shows the mirror in the lists and draws remote.plt from it, while the
  // server runs.
  void ShowMirror() {
    auto* drives = Find<QComboBox>("DriveComboBox1");
    EXPECT_EQ(ErrorShownBy([&] { drives->setCurrentIndex(drives->findText(mount_point_.path())); }), std::nullopt);
    ChooseFile("remote.plt");
    ASSERT_EQ(BlackPixels(Picture()), CornerPixels());
  }

  QString MirrorPath(const QString& name) const { return QDir(mount_point_.path()).filePath(name); }

  // The message that `action` ends in, and how long it took to show.
  std::pair<std::optional<QString>, qint64> TimedMessage(const std::function<void()>& action) {
    std::optional<QString> message;
    qint64 after_ms = -1;
    QElapsedTimer waited;
    waited.start();
    RunAnsweringModals(action, {[&](QWidget* modal) {
                         after_ms = waited.elapsed();
                         ReadErrorBox(message)(modal);
                       }});
    return {message, after_ms};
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

// The reads of a plot go through the read helper, which the window abandons
// when the drive gives no answer in time: the picture keeps what was drawn,
// the path names the file, and the window goes on.
TEST_F(HungMountTest, AClickAPanAndAFolderChangeEachEndInTheMessage) {
  WriteFile("local.plt", kCorner);
  QFile::copy(QDir(source_.path()).filePath("remote.plt"), QDir(source_.path()).filePath("second.plt"));
  StartWindow();
  ShowMirror();
  ASSERT_EQ(HelperDriveOf(EncodedName(MirrorPath("remote.plt")).toStdString()), mount_point_.path().toStdString());
  Pause();
  const struct {
    const char* action;
    std::function<void()> act;
    QString source;
  } cases[] = {
      {"click", [&] { ChooseFile("second.plt"); }, MirrorPath("second.plt")},
      {"pan", [&] { Click("Button7"); }, MirrorPath("second.plt")},
      {"folder change", [&] { DoubleClickEntry("DirectoryListBox1", "sub"); }, MirrorPath("sub")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    const auto [message, after_ms] = TimedMessage(c.act);
    EXPECT_EQ(message, "No answer from " + c.source + " within 3 seconds.");
    EXPECT_GE(after_ms, kAnswerLimitMs);
    EXPECT_LT(after_ms, kAnswerLimitMs + 500);
    EXPECT_EQ(LabelText(), MirrorPath("second.plt"));
  }
  EXPECT_EQ(Entries("FileListBox1"), QStringList({"remote.plt", "second.plt"}));
}

TEST_F(HungMountTest, ClosingTheWindowDuringAReadEndsItAtOnce) {
  WriteFile("local.plt", kCorner);
  QFile::copy(QDir(source_.path()).filePath("remote.plt"), QDir(source_.path()).filePath("second.plt"));
  StartWindow();
  ShowMirror();
  Pause();
  QElapsedTimer waited;
  waited.start();
  QTimer::singleShot(300, window_.get(), [this] { window_->close(); });
  EXPECT_EQ(ErrorShownBy([&] { ChooseFile("second.plt"); }), std::nullopt);
  EXPECT_LT(waited.elapsed(), kAnswerLimitMs / 2);
  EXPECT_FALSE(window_->isVisible());
}

}  // namespace
}  // namespace plt::testing
