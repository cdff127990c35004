// The busy cursor shows while a redraw of a large file runs, never for a
// small one, and is gone before an error box. A threshold of kilobytes
// stands in for the window's own of megabytes.
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include "modal_answers.h"
#include "viewer_fixture.h"

namespace plt::testing {
namespace {

constexpr qsizetype kCornerSize = sizeof(kCorner) - 1;
constexpr std::uintmax_t kLongRedrawFileSize = 100 * kCornerSize;

// The corner drawn `times` over.
QByteArray Corners(int times) { return QByteArray(kCorner).repeated(times); }

// The corner drawn a million times in the plotter language, which is read on
// one thread, the window's, whatever the machine: a redraw of a few tenths
// of a second. Then a line from (120, 150) to (20, 150), the last drawn.
QByteArray LongPlot() { return "IN;" + QByteArray("PU0,0;PD2400,0,2400,2400;\n").repeated(1'000'000) + "PD0,2400;\n"; }

// Keeps the override cursor's shape each time the redraw writes the label,
// which it does at its start.
class CursorAtRedraw : public QObject {
 public:
  std::optional<Qt::CursorShape> shape;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::ToolTipChange) {
      const QCursor* cursor = QGuiApplication::overrideCursor();
      shape = cursor ? std::optional(cursor->shape()) : std::nullopt;
    }
    return false;
  }
};

class LongRedrawTest : public ViewerTest {};

TEST_F(LongRedrawTest, OnlyALargeFileShowsTheBusyCursor) {
  const struct {
    const char* name;
    QByteArray plot;
    std::optional<Qt::CursorShape> shape;
  } cases[] = {
      {"small.plt", kCorner, std::nullopt},
      {"just-below.plt", Corners(99), std::nullopt},
      {"at-the-size.plt", Corners(100), Qt::WaitCursor},
  };
  for (const auto& c : cases) WriteFile(c.name, c.plot);
  StartWindow(folder_.path(), kLongRedrawFileSize);
  CursorAtRedraw spy;
  Find<QWidget>("Label1")->installEventFilter(&spy);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    spy.shape = Qt::BlankCursor;
    ChooseFile(c.name);
    EXPECT_EQ(spy.shape, c.shape);
    EXPECT_EQ(BlackPixels(Picture()), CornerPixels());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

TEST_F(LongRedrawTest, TheCursorIsBackBeforeTheErrorBox) {
  WriteFile("large.plt", Corners(100) + "PD1 5x;\n");
  StartWindow(folder_.path(), kLongRedrawFileSize);
  std::optional<QString> message;
  const QCursor* cursor_at_box = nullptr;
  RunAnsweringModals([&] { ChooseFile("large.plt"); }, {[&](QWidget* modal) {
                       cursor_at_box = QGuiApplication::overrideCursor();
                       ReadErrorBox(message)(modal);
                     }});
  EXPECT_EQ(message, "'5x' is not a valid floating point value.");
  EXPECT_EQ(cursor_at_box, nullptr);
}

// The window handles its events between the blocks of a file it reads, so
// that closing it ends a long redraw at once, with no message: the last
// line is never drawn.
TEST_F(LongRedrawTest, ClosingTheWindowEndsALongRedrawAtOnce) {
  WriteFile("long.plt", LongPlot());
  StartWindow();
  QTimer::singleShot(0, window_.get(), [this] { window_->close(); });
  EXPECT_EQ(ErrorShownBy([&] { ChooseFile("long.plt"); }), std::nullopt);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(Picture().pixelColor(60, 150), QColor(Qt::white));
}

// A click given during a long redraw waits for it, then acts as if just
// given.
TEST_F(LongRedrawTest, AClickDuringALongRedrawActsAfterIt) {
  WriteFile("long.plt", LongPlot());
  WriteFile("other.plt", kCorner);
  StartWindow();
  QTimer::singleShot(0, window_.get(), [this] { ChooseFile("other.plt"); });
  ChooseFile("long.plt");
  EXPECT_EQ(LabelText(), FolderPath("long.plt"));
  QCoreApplication::processEvents();
  EXPECT_EQ(LabelText(), FolderPath("other.plt"));
  EXPECT_EQ(SelectedFiles(), QStringList({"other.plt"}));
}

}  // namespace
}  // namespace plt::testing
