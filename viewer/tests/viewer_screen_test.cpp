// Starts the real plt-viewer in an X server (Xvfb), chooses a plot file with
// the mouse (xdotool) or names it on the command line, and checks a
// screenshot of the screen (ImageMagick's import): the drawn lines at their
// pixels and the red strip where the plot runs past the bottom edge.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

// PU0 0, PD2400 0, PD2400 2400, then down to Y -9600: MaxX 2400, so the
// moves land on (20, 250), (120, 250), (120, 150) and (120, 650), below the
// picture.
constexpr char kPlot[] = "PU0 0;\nPD2400 0;\nPD2400 2400;\nPD2400 -9600;\n";

constexpr QPoint kPictureInWindow(8, 32);
constexpr QPoint kFirstFileInWindow(540, 288);  // the file list's first row

// A program run to its end; returns its standard output.
QByteArray Output(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
  return process.readAllStandardOutput().trimmed();
}

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb_.waitForReadyRead(30000)) << "Xvfb did not start";
    // The viewer and xdotool see this X server only, whatever desktop the
    // tests are started from.
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.remove("WAYLAND_DISPLAY");
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("DISPLAY", ":" + xvfb_.readLine().trimmed());
    // The viewer's settings, never the user's.
    environment_.insert("XDG_CONFIG_HOME", settings_.path());
  }

  void TearDown() override {
    viewer_.kill();
    viewer_.waitForFinished();
    xvfb_.terminate();
    xvfb_.waitForFinished();
  }

  // Writes the plot into a folder of its own; returns its path.
  QString WritePlot() {
    QFile plot(folder_.filePath("plot.plt"));
    EXPECT_TRUE(plot.open(QIODevice::WriteOnly));
    plot.write(kPlot);
    return plot.fileName();
  }

  // Starts the viewer in `folder` and returns its window's id.
  QString StartViewer(const QString& folder, const QStringList& arguments) {
    viewer_.setProcessEnvironment(environment_);
    viewer_.setWorkingDirectory(folder);
    viewer_.start(qEnvironmentVariable("PLT_VIEWER"), arguments);
    EXPECT_TRUE(viewer_.waitForStarted()) << "cannot start $PLT_VIEWER";
    // Found by its process, not by its caption: matching the Cyrillic caption
    // depends on the locale xdotool runs in.
    QString window =
        X({"search", "--sync", "--onlyvisible", "--pid", QString::number(viewer_.processId())}).section('\n', 0, 0);
    EXPECT_FALSE(window.isEmpty());
    return window;
  }

  QPoint WindowPlace(const QString& window) {
    const QStringList geometry = X({"getwindowgeometry", "--shell", window}).split('\n');
    return {geometry.filter("X=").value(0).mid(2).toInt(), geometry.filter("Y=").value(0).mid(2).toInt()};
  }

  void ExpectPlotDrawnWithItsStrips(const QString& window) {
    const QPoint window_place = WindowPlace(window);
    const QPoint picture = window_place + kPictureInWindow;
    // The redraw comes with the next repaint; wait for the first black pixel.
    QImage screen;
    for (int attempt = 0; attempt < 50; ++attempt) {
      screen = Screenshot();
      if (screen.pixelColor(picture + QPoint(20, 250)) == Qt::black) break;
      QThread::msleep(100);
    }
    ASSERT_FALSE(screen.isNull());
    const auto at = [&](int x, int y) { return screen.pixelColor(picture + QPoint(x, y)); };
    for (int x = 20; x <= 119; ++x) EXPECT_EQ(at(x, 250), Qt::black) << "x " << x;
    // The last line starts at (120, 150) and runs on past the bottom edge.
    for (int y = 150; y <= 504; ++y) EXPECT_EQ(at(120, y), Qt::black) << "y " << y;
    EXPECT_EQ(at(19, 250), Qt::white);
    EXPECT_EQ(at(120, 149), Qt::white);
    EXPECT_EQ(at(121, 200), Qt::white);
    EXPECT_EQ(at(300, 300), Qt::white);

    // Strip interiors: Panel5 below the picture red, the others button face.
    EXPECT_EQ(screen.pixelColor(window_place + QPoint(200, 539)), Qt::red);
    const QColor button_face = screen.pixelColor(window_place + QPoint(516, 200));
    EXPECT_NE(button_face, Qt::red);
    EXPECT_EQ(screen.pixelColor(window_place + QPoint(4, 200)), button_face);
    EXPECT_EQ(screen.pixelColor(window_place + QPoint(200, 29)), button_face);
  }

  QString X(const QStringList& arguments) { return QString::fromUtf8(Output("xdotool", arguments, environment_)); }

  QImage Screenshot() { return QImage::fromData(Output("import", {"-window", "root", "png:-"}, environment_), "PNG"); }

  QTemporaryDir folder_;
  QTemporaryDir settings_;
  QProcess xvfb_;
  QProcess viewer_;
  QProcessEnvironment environment_;
};

TEST_F(ScreenTest, ChosenFileIsDrawnWithItsStrips) {
  WritePlot();
  const QString window = StartViewer(folder_.path(), {});
  EXPECT_EQ(X({"getwindowname", window}), "Предпросмотр файлов PLT");
  X({"mousemove", "--window", window, QString::number(kFirstFileInWindow.x()), QString::number(kFirstFileInWindow.y()),
     "click", "1"});
  ExpectPlotDrawnWithItsStrips(window);
}

// plt-viewer FILE, started in another folder.
TEST_F(ScreenTest, FileOnTheCommandLineIsDrawnAtStart) {
  const QString plot = WritePlot();
  const QTemporaryDir elsewhere;
  ExpectPlotDrawnWithItsStrips(StartViewer(elsewhere.path(), {plot}));
}

}  // namespace
