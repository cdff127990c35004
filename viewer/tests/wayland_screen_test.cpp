// Starts the real plt-viewer natively on a headless Wayland compositor
// (weston's headless backend, no X server anywhere) with a plot file whose
// name is Latin-1, passed as the raw bytes of its command line, and finds the
// drawing in weston's screenshots: the window runs on Wayland, stays up, and
// draws the file. Skipped, saying why, where weston cannot start.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

// PU0 0, PD2400 0, PD2400 2400: MaxX 2400, so the moves land on (20, 250),
// (120, 250) and (120, 150) of the picture: a row of 100 black pixels, and
// from its right end a column of 100 up to, not including, (120, 150).
constexpr char kCorner[] = "PU0 0;\nPD2400 0;\nPD2400 2400;\n";
constexpr char kSocket[] = "plt-viewer-test";
constexpr int kWaitMs = 30000;

bool IsBlack(const QImage& image, int x, int y) { return image.valid(x, y) && image.pixelColor(x, y) == Qt::black; }

// Where the corner's row starts on the screen, if it shows.
std::optional<QPoint> FindCorner(const QImage& screen) {
  for (int y = 100; y < screen.height(); ++y) {
    for (int x = 1; x + 100 < screen.width(); ++x) {
      if (!IsBlack(screen, x, y) || IsBlack(screen, x - 1, y)) continue;
      bool corner = !IsBlack(screen, x + 100, y - 100);
      for (int i = 0; i <= 100 && corner; ++i) corner = IsBlack(screen, x + i, y);
      for (int i = 0; i < 100 && corner; ++i) corner = IsBlack(screen, x + 100, y - i);
      if (corner) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

class WaylandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* program : {"weston", "weston-screenshooter"}) {
      if (QStandardPaths::findExecutable(program).isEmpty()) GTEST_SKIP() << program << " is not installed (weston)";
    }
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    if (QDir(plugins).entryList({"libqwayland*"}).isEmpty()) {
      GTEST_SKIP() << "Qt's Wayland platform plugin is not installed (qt6-wayland)";
    }
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.remove("DISPLAY");
    environment_.insert("XDG_RUNTIME_DIR", runtime_.path());
    // The viewer's settings, never the user's.
    environment_.insert("XDG_CONFIG_HOME", settings_.path());
    environment_.insert("WAYLAND_DISPLAY", kSocket);
    environment_.insert("QT_QPA_PLATFORM", "wayland");
    weston_.setProcessEnvironment(environment_);
    // Screenshots need --debug; the headless backend draws only with pixman.
    weston_.start("weston", {"--backend=headless-backend.so", "--use-pixman", "--debug", "--width=1024", "--height=768",
                             QStringLiteral("--socket=%1").arg(kSocket)});
    for (int waited = 0; !QFile::exists(runtime_.filePath(kSocket)); waited += 100) {
      if (weston_.state() == QProcess::NotRunning || waited > kWaitMs) {
        GTEST_SKIP() << "weston cannot start here: " << weston_.readAllStandardError().right(500).toStdString();
      }
      QThread::msleep(100);
    }
  }

  void TearDown() override {
    if (viewer_ > 0) {
      kill(viewer_, SIGTERM);
      waitpid(viewer_, nullptr, 0);
    }
    weston_.terminate();
    weston_.waitForFinished();
  }

  // Starts the viewer with `file`, given as the bytes themselves.
  void StartViewer(const std::string& file) {
    const std::string program = qEnvironmentVariable("PLT_VIEWER").toStdString();
    std::vector<std::string> variables;
    for (const QString& variable : environment_.toStringList()) variables.push_back(variable.toStdString());
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(file.c_str()), nullptr};
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&viewer_, program.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0) << program;
  }

  bool ViewerRuns() { return waitpid(viewer_, nullptr, WNOHANG) == 0; }

  QImage Screenshot() {
    QDir shots(shots_.path());
    for (const QString& old : shots.entryList(QDir::Files)) shots.remove(old);
    QProcess shooter;
    shooter.setProcessEnvironment(environment_);
    shooter.setWorkingDirectory(shots_.path());
    shooter.start("weston-screenshooter", {});
    shooter.waitForFinished(10000);
    const QStringList taken = shots.entryList({"*.png"}, QDir::Files);
    return taken.isEmpty() ? QImage() : QImage(shots.filePath(taken.front()));
  }

  QTemporaryDir runtime_;
  QTemporaryDir shots_;
  QTemporaryDir folder_;
  QTemporaryDir settings_;
  QProcessEnvironment environment_;
  QProcess weston_;
  pid_t viewer_ = 0;
};

TEST_F(WaylandTest, DrawsAFileNamedOnTheCommandLine) {
  const std::string file = folder_.path().toStdString() + "/caf\xe9.plt";
  std::ofstream(file) << kCorner;
  ASSERT_NO_FATAL_FAILURE(StartViewer(file));
  std::optional<QPoint> corner;
  for (int waited = 0; !corner && waited < kWaitMs && ViewerRuns(); waited += 250) {
    QThread::msleep(250);
    corner = FindCorner(Screenshot());
  }
  EXPECT_TRUE(corner.has_value()) << "the drawing never showed";
  EXPECT_TRUE(ViewerRuns()) << "the viewer ended";
}

}  // namespace
