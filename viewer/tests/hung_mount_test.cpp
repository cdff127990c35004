// A drive whose file system stops answering: a FUSE mirror of a folder
// whose server stops. bindfs, paused, leaves the requests unread, and a read
// killed during one ends at once; the stalling drive takes them and keeps
// them, as a hung network server does, so a read killed during one stays
// stuck in the kernel until the drive answers again. The window starts and
// answers at once; each action (a save beside a plot there too) ends in the
// drive's message within the time limit, in one box, and nothing comes by
// itself; closing the window during a read ends it at once; and once the
// server goes on the drive can be chosen as any other.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "answer_within.h"
#include "drive_reads.h"
#include "file_names.h"
#include "helper_file.h"
#include "local_file.h"
#include "modal_answers.h"
#include "mounted_drives.h"
#include "read_helper_program.h"
#include "read_routing.h"
#include "viewer_fixture.h"
#include "window_wait.h"

namespace plt::testing {
namespace {

constexpr int kMountWaitMs = 10000;
const qint64 kAnswerLimitMs = std::chrono::milliseconds(kAnswerLimit).count();

// How the drive's server runs (PROGRAM OPTIONS -f SOURCE MOUNT_POINT),
// stops answering and answers again.
struct DriveServer {
  QString program;  // empty when it is not installed
  int stop_signal;
  int go_signal;
  QStringList options = {};
};

class HungMountTest : public ViewerTest {
 protected:
  virtual DriveServer Server() const { return {QStandardPaths::findExecutable("bindfs"), SIGSTOP, SIGCONT}; }

  void SetUp() override {
    // Made before the mount, while the folder is still local.
    QDir(source_.path()).mkdir("sub");
    server_program_ = Server();
    if (server_program_.program.isEmpty()) GTEST_SKIP() << "bindfs is not installed";
    if (!QFile::exists("/dev/fuse")) GTEST_SKIP() << "/dev/fuse is missing";
    QFile plot(QDir(source_.path()).filePath("remote.plt"));
    ASSERT_TRUE(plot.open(QIODevice::WriteOnly));
    plot.write(kCorner);
    plot.close();
    server_.start(server_program_.program,
                  server_program_.options + QStringList{"-f", source_.path(), mount_point_.path()});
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

  // F5 given to the window, active again after the boxes before.
  void PressF5() {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F5);
  }

  // The entry that the directory list highlights; the drive's root shows
  // as its mount point.
  QString HighlightedFolder() const {
    const QListWidgetItem* const entry = Find<QListWidget>("DirectoryListBox1")->currentItem();
    return entry ? entry->text() : QString();
  }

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

  void Pause() { kill(static_cast<pid_t>(server_.processId()), server_program_.stop_signal); }
  void Resume() { kill(static_cast<pid_t>(server_.processId()), server_program_.go_signal); }

  QTemporaryDir source_;
  QTemporaryDir mount_point_;
  DriveServer server_program_;
  QProcess server_;
};

// The stalling drive: a read killed during a request it has taken stays
// stuck until the drive answers again.
class StuckDriveTest : public HungMountTest {
 protected:
  DriveServer Server() const override { return {PLT_STALLING_DRIVE, SIGUSR1, SIGUSR2}; }
};

// The stalling drive answering each read with a few bytes.
class ShortReadsDriveTest : public HungMountTest {
 protected:
  DriveServer Server() const override { return {PLT_STALLING_DRIVE, SIGUSR1, SIGUSR2, {"--short-reads"}}; }
};

// The stalling drive with a file that never ends.
class EndlessFileDriveTest : public HungMountTest {
 protected:
  DriveServer Server() const override { return {PLT_STALLING_DRIVE, SIGUSR1, SIGUSR2, {"--endless"}}; }
};

// The error boxes that an action showed, and how many were up at once.
struct Boxes {
  std::vector<std::string> messages;
  int most_at_once = 0;
};

int VisibleMessageBoxes() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return static_cast<int>(std::count_if(windows.begin(), windows.end(), [](const QWidget* window) {
    return window->isVisible() && qobject_cast<const QMessageBox*>(window) != nullptr;
  }));
}

// Runs `action`; each box it shows is read after a fifth of a second, as a
// user takes a moment to read it, so that a box shown under another would
// be seen.
Boxes BoxesShownBy(const std::function<void()>& action) {
  constexpr int kMostBoxes = 8;
  Boxes boxes;
  QTimer count;
  QObject::connect(&count, &QTimer::timeout,
                   [&boxes] { boxes.most_at_once = std::max(boxes.most_at_once, VisibleMessageBoxes()); });
  count.start(1);
  std::vector<ModalAnswer> answers(kMostBoxes, [&boxes](QWidget* modal) {
    QTest::qWait(200);
    std::optional<QString> message;
    ReadErrorBox(message)(modal);
    boxes.messages.push_back(message.value_or(QString()).toStdString());
  });
  RunAnsweringModals(action, answers);
  return boxes;
}

// The read helpers that are children of this process, by their state ('S'
// sleeping, 'D' in the kernel, 'Z' ended and not collected), from /proc.
std::map<char, int> ReadHelpersByState() {
  std::map<char, int> helpers;
  for (QDirIterator process("/proc", QDir::Dirs | QDir::NoDotAndDotDot); process.hasNext();) {
    std::ifstream stat(process.next().toStdString() + "/stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (comm) state ppid ...; comm may hold blanks, so it is found by
    // its last parenthesis.
    const std::size_t comm_end = line.rfind(')');
    if (comm_end == std::string::npos || line.substr(0, comm_end).find("(plt-read-helper") == std::string::npos) {
      continue;
    }
    char state = 0;
    int parent = 0;
    if (std::sscanf(line.c_str() + comm_end + 1, " %c %d", &state, &parent) == 2 && parent == getpid()) {
      ++helpers[state];
    }
  }
  return helpers;
}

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
// the path names the file, the directory list highlights the folder whose
// files the file list shows, and the window goes on.
TEST_F(HungMountTest, AClickAPanAndAFolderChangeEachEndInTheMessage) {
  WriteFile("local.plt", kCorner);
  QFile::copy(QDir(source_.path()).filePath("remote.plt"), QDir(source_.path()).filePath("second.plt"));
  StartWindow();
  ShowMirror();
  ASSERT_EQ(ReadRoutes().HelperDriveOf(EncodedName(MirrorPath("remote.plt")).toStdString()),
            mount_point_.path().toStdString());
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
    EXPECT_EQ(BlackPixels(Picture()), CornerPixels());  // remote.plt, as it was drawn before the drive stopped
    EXPECT_EQ(HighlightedFolder(), mount_point_.path());
    EXPECT_EQ(Entries("FileListBox1"), QStringList({"remote.plt", "second.plt"}));
  }
}

// A drive that keeps the requests it took: each action gives one message,
// in one box at a time, also an action given while another waits; nothing
// is tried again by itself; the picture stays as it was and the lists show
// one folder.
TEST_F(StuckDriveTest, EachActionGivesOneMessageAndNothingComesByItself) {
  WriteFile("local.plt", kCorner);
  StartWindow();
  ShowMirror();
  const QImage shown = Picture();
  Pause();
  const std::string file_message = ("No answer from " + MirrorPath("remote.plt") + " within 3 seconds.").toStdString();
  const struct {
    const char* action;
    std::function<void()> act;
    std::vector<std::string> messages;
  } cases[] = {
      // The first read waits out the time limit; the second pan, given
      // meanwhile, acts once the first box has closed, and answers at once:
      // the drive's helper is stuck from then on.
      {"a pan given while another waits",
       [&] {
         QTimer::singleShot(WindowWait::kPumpDelay * 2, [&] { Click("Button9"); });
         Click("Button7");
         QCoreApplication::sendPostedEvents();  // the click held during the wait
       },
       {file_message, file_message}},
      {"pan", [&] { Click("Button7"); }, {file_message}},
      {"F5", [&] { PressF5(); }, {("No answer from " + mount_point_.path() + " within 3 seconds.").toStdString()}},
      {"folder change",
       [&] { DoubleClickEntry("DirectoryListBox1", "sub"); },
       {("No answer from " + MirrorPath("sub") + " within 3 seconds.").toStdString()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    const Boxes boxes = BoxesShownBy(c.act);
    EXPECT_EQ(boxes.messages, c.messages);
    EXPECT_EQ(boxes.most_at_once, 1);
    EXPECT_EQ(Picture(), shown);
    EXPECT_EQ(HighlightedFolder(), mount_point_.path());
    EXPECT_EQ(Entries("FileListBox1"), QStringList({"remote.plt"}));
  }
  const Boxes by_itself = BoxesShownBy([] { QTest::qWait(15000); });
  EXPECT_EQ(by_itself.messages, std::vector<std::string>());
}

// Switching the view in a window larger than at first changes the picture's
// size: the one read that gets no answer gives one message, the picture
// before it stays, and no redraw of its own asks the drive again.
TEST_F(StuckDriveTest, SwitchingTheViewOfAPlotThereGivesOneMessage) {
  StartWindow();
  window_->resize(window_->size() + QSize(200, 150));
  ShowMirror();
  Pause();
  const Boxes boxes = BoxesShownBy([&] {
    Click("CheckBox1");
    QTest::qWait(3000);
  });
  EXPECT_EQ(boxes.messages, std::vector<std::string>{
                                ("No answer from " + MirrorPath("remote.plt") + " within 3 seconds.").toStdString()});
}

// Each helper killed during a taken request stays in the kernel until the
// drive answers. One stays stuck at most: the drive's further reads answer
// at once. Once the drive answers, every abandoned helper is collected
// without any read from the window.
TEST_F(StuckDriveTest, AtMostOneHelperStaysStuckAndEachIsCollected) {
  WriteFile("local.plt", kCorner);
  StartWindow();
  ShowMirror();
  Pause();
  for (int press = 0; press < 5; ++press) {
    SCOPED_TRACE(press);
    EXPECT_EQ(BoxesShownBy([&] { PressF5(); }).messages.size(), 1);
  }
  EXPECT_EQ(ReadHelpersByState()['D'], 1);
  Resume();
  QElapsedTimer waited;
  waited.start();
  while (ReadHelpersByState()['D'] > 0 && waited.elapsed() < kAnswerLimitMs) QTest::qWait(10);
  QTest::qWait(100);  // time for a helper that ended to be collected
  const std::map<char, int> helpers = ReadHelpersByState();
  EXPECT_EQ(helpers.count('D'), 0u);
  EXPECT_EQ(helpers.count('Z'), 0u);
  EXPECT_EQ(ErrorShownBy([&] { PressF5(); }), std::nullopt);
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

// The save dialog would open in the shown plot's folder, where it would
// hang with the drive: the save ends in the drive's message instead.
TEST_F(HungMountTest, SavingBesideAPlotOnAStoppedDriveEndsInTheMessage) {
  StartWindow();
  ShowMirror();
  Pause();
  const auto [message, after_ms] = TimedMessage([&] { Click("Button2"); });
  EXPECT_EQ(message, "No answer from " + mount_point_.path() + " within 3 seconds.");
  EXPECT_LT(after_ms, kAnswerLimitMs + 500);
  EXPECT_EQ(BlackPixels(Picture()), CornerPixels());
}

// A read that gives fewer bytes than asked is no end of the file: the reads
// go on to the end, in the window's process and through the helper.
TEST_F(ShortReadsDriveTest, ReadsGoOnToTheEndOfTheFile) {
  const std::string path = EncodedName(MirrorPath("remote.plt")).toStdString();
  const std::string content = kCorner;
  std::string read(content.size() + 10, '\0');
  read.resize(OpenLocalFile(path)->ReadAt(0, read.data(), read.size()));
  EXPECT_EQ(read, content);
  ReadClient client(ReadHelperProgram());
  const HelperFile file(client, path, path);
  read.assign(content.size() + 10, '\0');
  read.resize(file.ReadAt(0, read.data(), read.size()));
  EXPECT_EQ(read, content);
}

// A file is read as it was when it was opened: one that never ends is read
// to the size it had then, in the window's process and through the helper,
// and the window draws it so.
TEST_F(EndlessFileDriveTest, AFileIsReadToItsSizeAtTheOpen) {
  const std::string path = EncodedName(MirrorPath("remote.plt")).toStdString();
  const std::string content = kCorner;
  std::string read(2 * content.size(), '\0');
  read.resize(OpenLocalFile(path)->ReadAt(0, read.data(), read.size()));
  EXPECT_EQ(read, content);
  ReadClient client(ReadHelperProgram());
  const HelperFile file(client, path, path);
  read.assign(2 * content.size(), '\0');
  read.resize(file.ReadAt(0, read.data(), read.size()));
  EXPECT_EQ(read, content);
  StartWindow();
  ShowMirror();
}

}  // namespace
}  // namespace plt::testing
