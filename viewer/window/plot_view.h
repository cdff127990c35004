// What the window shows of a plot: the file, its reader and page, the view
// (fixed with its pan offsets, or fitted with its zoom), and the redraw
// policy that keeps the picture, the page beside the path and the fitted
// view's status line true to it. The form owns the controls and calls in
// here from its handlers.
//
// A zoom, a drag and a new size of the fitted picture draw the plot again
// once the events that came meanwhile have been handled (RedrawSoon), so
// that many of them make one redraw. A plot of several pages shows "Page 1
// of N" beside its path; PgUp and PgDn then turn its pages, the view kept. A
// new file starts at its first page; a file rewritten with fewer pages shows
// its last. Beside the path also stand "Nothing drawn", for a picture that
// shows no line of the plot, and "Drawn simplified", for a plot past the
// reader's budget of generated moves.
#pragma once

#include <cstdint>
#include <optional>

#include <QCoreApplication>
#include <QPoint>
#include <QString>

#include "preview.h"

class QLabel;
class QShortcut;
class QTimer;

namespace plt {

class PathLabel;
class PictureView;

// The controls the plot view shows in; the form makes and places them.
struct PlotViewControls {
  PictureView* picture = nullptr;
  PathLabel* path_label = nullptr;  // names the page beside the path
  QLabel* status_line = nullptr;    // the fitted view's
  QShortcut* page_up = nullptr;     // enabled for a plot of several pages only, so that
  QShortcut* page_down = nullptr;   // the lists page otherwise
  QTimer* redraw_timer = nullptr;   // its timeout is to call RedrawView once no handler runs
};

class PlotView {
  Q_DECLARE_TR_FUNCTIONS(PlotView)

 public:
  // Draws through `target`; a redraw of a file of `long_redraw_file_size`
  // bytes or more shows the busy cursor.
  PlotView(PreviewTarget& target, const PlotViewControls& controls, std::uintmax_t long_redraw_file_size);

  // The shown plot's path as the window names files, every byte kept; empty
  // when no file is chosen.
  QString ShownPlot() const;
  bool IsFitted() const { return state_.view == PreviewView::kFitted; }

  // The view chosen, for the picture and the next redraw.
  void SetFitted(bool fitted);

  // Starts the view of `path` afresh, the whole drawing unpanned; an empty
  // path leaves the picture white. Another file starts at its first page;
  // the shown one keeps its page.
  void ShowPlot(const QString& path);

  // Draws the plot moved by `step`; with no file chosen, the picture turns
  // white and the label shows the empty path.
  void Pan(PanDirection step);

  // Clears the picture and draws the plot again, moved by `step`.
  void Redraw(PanDirection step);

  // The view drawn again as it now stands, at the picture's size; with no
  // file chosen the picture is white.
  void RedrawView();

  // Asks for RedrawView once the events that came are handled.
  void RedrawSoon();

  // To the page `by` pages on, within the plot's pages, in the view as it
  // stands.
  void TurnPage(int by);

  // The fitted view's zoom: by `factor` about the picture's pixel `at`, or
  // about its centre; a zoomed drawing moved by a drag of `dx`, `dy`
  // pixels; the whole drawing again. Each draws soon; only the fitted view
  // of a plot zooms.
  void ZoomAt(double factor, QPoint at);
  void ZoomAboutCentre(double factor);
  void Drag(double dx, double dy);
  void ZoomToWholeDrawing();

  // The picture's pixel under the pointer, none when it left; the status
  // line follows.
  void SetPointer(std::optional<QPoint> at);

  // The status line of the fitted view, once a redraw has measured the plot.
  void ShowStatus();

 private:
  bool IsZoomable() const;
  void ShowNotes();
  std::optional<PlotPoint> PointerPlotPoint(const std::optional<PlotBounds>& drawn) const;

  PreviewTarget& target_;
  const PlotViewControls controls_;
  const std::uintmax_t long_redraw_file_size_;
  PreviewState state_;
  std::optional<QPoint> pointer_;  // the picture's pixel under the pointer
  bool drawn_whole_ = false;       // the last redraw drew the plot to its end
};

}  // namespace plt
