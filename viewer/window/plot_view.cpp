#include "plot_view.h"

#include <algorithm>

#include <QLabel>
#include <QRect>
#include <QScopeGuard>
#include <QShortcut>
#include <QStringList>
#include <QTimer>

#include "answer_limit.h"
#include "drive_reads.h"
#include "file_names.h"
#include "path_label.h"
#include "picture_view.h"
#include "plot_error.h"
#include "redraw_threads.h"
#include "status_text.h"

namespace plt {

PlotView::PlotView(PreviewTarget& target, const PlotViewControls& controls, std::uintmax_t long_redraw_file_size)
    : target_(target), controls_(controls), long_redraw_file_size_(long_redraw_file_size) {
  ShowNotes();
}

QString PlotView::ShownPlot() const { return DecodedName(QByteArray::fromStdString(state_.PlotPath)); }

void PlotView::SetFitted(bool fitted) {
  state_.view = fitted ? PreviewView::kFitted : PreviewView::kFixed;
  controls_.picture->SetFitted(fitted);
}

void PlotView::ShowPlot(const QString& path) {
  ShowWholeDrawing(state_);
  state_.measured.reset();
  drawn_whole_ = false;
  const std::string plot = EncodedName(path).toStdString();
  if (plot != state_.PlotPath) state_.page = 1;
  state_.PlotPath = plot;
  RedrawView();
}

void PlotView::Pan(PanDirection step) {
  if (state_.PlotPath.empty()) {
    ClearPicture(target_.Picture());
    target_.ShowPlotPath(state_.PlotPath);
    return;
  }
  Redraw(step);
}

// The redraw is a wait of the window: a long one handles the window's
// events between the blocks of the file, paints among them, which show the
// picture part-drawn; so the picture is shown again once the redraw ends,
// however it ends. The helper answers one request at a time, so a file read
// through it is drawn on one thread, the window's. A drive that gives no
// answer leaves the picture as it was before the redraw: the user keeps what
// was shown, not a white or half-drawn picture.
void PlotView::Redraw(PanDirection step) {
  // A redraw that was asked for is this one.
  controls_.redraw_timer->stop();
  const auto show_picture = qScopeGuard([this] {
    controls_.picture->update();
    ShowNotes();
  });
  const PlotFileReads reads(state_.PlotPath, long_redraw_file_size_);
  state_.access.open_file = reads.Opener();
  // A picture of another size than the control's would only ask for
  // another redraw.
  std::optional<Canvas> shown;
  if (reads.ThroughHelper() && !controls_.picture->PictureIsStale()) shown = controls_.picture->Picture();
  ClearPicture(target_.Picture());
  const RedrawThreads threads{reads.ThroughHelper() ? 1 : MachineThreads()};
  drawn_whole_ = false;
  try {
    RedrawPreview(state_, target_, step, threads);
  } catch (const NoAnswerError&) {
    if (shown) target_.Picture() = *shown;
    throw;
  } catch (const PageError& error) {
    // The file was rewritten with fewer pages than the one shown.
    state_.page = ShownPages(error.pages());
    RedrawPreview(state_, target_, PanDirection::kNone, threads);
  }
  drawn_whole_ = true;
}

void PlotView::RedrawView() {
  if (state_.PlotPath.empty()) {
    ClearPicture(target_.Picture());
    return;
  }
  Redraw(PanDirection::kNone);
}

void PlotView::RedrawSoon() {
  if (!controls_.redraw_timer->isActive()) controls_.redraw_timer->start(0);
}

void PlotView::TurnPage(int by) {
  if (!state_.measured) return;
  const int page = std::clamp(state_.page + by, 1, state_.measured->shown_pages);
  if (page == state_.page) return;
  state_.page = page;
  Redraw(PanDirection::kNone);
}

void PlotView::ZoomAt(double factor, QPoint at) {
  if (!IsZoomable()) return;
  ZoomAbout(state_, factor, at.x(), at.y());
  RedrawSoon();
}

// About the centre pixel of the picture drawn.
void PlotView::ZoomAboutCentre(double factor) {
  const Canvas& picture = controls_.picture->Picture();
  ZoomAt(factor, QPoint((picture.Width() - 1) / 2, (picture.Height() - 1) / 2));
}

void PlotView::Drag(double dx, double dy) {
  if (!IsZoomable() || state_.zoom == FitZoom{}) return;
  MoveZoomed(state_, dx, dy);
  RedrawSoon();
}

void PlotView::ZoomToWholeDrawing() {
  if (!IsZoomable()) return;
  ShowWholeDrawing(state_);
  RedrawSoon();
}

void PlotView::SetPointer(std::optional<QPoint> at) {
  pointer_ = at;
  ShowStatus();
}

void PlotView::ShowStatus() {
  if (!IsFitted() || !state_.measured) {
    controls_.status_line->clear();
    return;
  }
  controls_.status_line->setText(StatusText(PointerPlotPoint(state_.measured->drawn), state_.measured->drawn));
}

bool PlotView::IsZoomable() const { return IsFitted() && !state_.PlotPath.empty(); }

// A plot of several pages names the page shown beside its path; only then
// do PgUp and PgDn turn pages. A plot drawn to its end says there too when
// its picture shows nothing, or shows it simplified.
void PlotView::ShowNotes() {
  const int pages = state_.measured ? state_.measured->pages : 1;
  QStringList notes;
  if (pages > 1) notes << tr("Page %1 of %2").arg(state_.page).arg(pages);
  if (drawn_whole_ && !state_.measured->drew_anything) notes << tr("Nothing drawn");
  if (drawn_whole_ && state_.measured->exceeded_budget) notes << tr("Drawn simplified");
  controls_.path_label->SetNotes(notes.join(QStringLiteral(" · ")));
  controls_.page_up->setEnabled(pages > 1);
  controls_.page_down->setEnabled(pages > 1);
}

// The plotter point at the centre of the pixel under the pointer, as the
// picture shown was drawn from `drawn`; none when the pointer is not over
// it.
std::optional<PlotPoint> PlotView::PointerPlotPoint(const std::optional<PlotBounds>& drawn) const {
  const Canvas& picture = controls_.picture->Picture();
  if (!pointer_ || !QRect(0, 0, picture.Width(), picture.Height()).contains(*pointer_)) return std::nullopt;
  return FittedMapping(state_, drawn, picture.Width(), picture.Height()).PlotPointAt(pointer_->x(), pointer_->y());
}

}  // namespace plt
