// The window shows the whole of a big plot, in both views, exactly as the
// renderer draws it: a redraw long enough to handle the window's events
// between its reads must still leave the finished picture on the screen.
#include <QCheckBox>
#include <QFile>
#include <QProcess>

#include "viewer_fixture.h"

namespace plt::testing {
namespace {

// Two million zigzag moves in the lower-left corner of the fixed view, then
// a cross over the whole of it: some 28 MB, which a redraw reads in many
// blocks on several threads.
QByteArray BigPlot() {
  QByteArray plot = "PU0 -4800;\n";
  plot.reserve(30'000'000);
  for (int i = 0; i < 2'000'000; ++i) {
    plot += "PD" + QByteArray::number(i % 2 * 2400) + ' ' + QByteArray::number(-4800 + i % 1000 * 2) + ";\n";
  }
  return plot + "PU-10000 -8000;\nPD14000 8000;\nPU-10000 8000;\nPD14000 -8000;\n";
}

// The picture that the renderer draws of `plot`, with `options` before the
// files.
QImage Rendered(const QString& plot, const QStringList& options) {
  const QString output = plot + ".bmp";
  QProcess renderer;
  renderer.start(PLT_RENDER, options + QStringList{plot, output});
  EXPECT_TRUE(renderer.waitForFinished(60'000));
  EXPECT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
  QImage picture(output);
  QFile::remove(output);
  return picture;
}

// How many pixels of `shown` differ from `rendered`: all of them when the
// sizes differ.
qsizetype DifferingPixels(const QImage& shown, const QImage& rendered) {
  if (shown.size() != rendered.size()) return qsizetype{shown.width()} * shown.height();
  qsizetype differing = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != rendered.pixel(x, y);
  }
  return differing;
}

class WholePictureTest : public ViewerTest {};

TEST_F(WholePictureTest, ABigPlotIsShownAsTheRendererDrawsIt) {
  WriteFile("big.plt", BigPlot());
  StartWindow();
  ChooseFile("big.plt");
  EXPECT_EQ(DifferingPixels(ShownPicture(), Rendered(FolderPath("big.plt"), {})), 0);
  Click("CheckBox1");
  ASSERT_TRUE(Find<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_EQ(DifferingPixels(ShownPicture(), Rendered(FolderPath("big.plt"), {"--fit"})), 0);
}

}  // namespace
}  // namespace plt::testing
