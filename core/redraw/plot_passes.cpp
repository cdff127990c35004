/*
 * Measures a plot, then draws it or writes its moves, gathering both passes' findings in one
 * result that every call returns by reference. The first pass leaves the reader, the extent or
 * drawn bounds and the page counts; the second maps by them, so measuring must come first. A
 * picture also needs OpenSecond before Draw, while WriteMoves opens the file itself.
 */
#include "plot_passes.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "measured_reader.h"
#include "palette.h"
#include "plot_error.h"
#include "view_mapping.h"

namespace plt {
namespace {

// A pixel of any colour but white: black, or a pen's colour.
bool HasDrawnPixel(const Canvas& picture) {
  const auto drawn = [](std::uint8_t pixel) { return pixel != Palette::kWhite; };
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* row = picture.Row(y);
    if (std::find_if(row, row + picture.Width(), drawn) != row + picture.Width()) return true;
  }
  return false;
}

}  // namespace

PlotPasses::PlotPasses(const RenderRequest& request)
    : request_(request), bytes_(FirstPassBytes(request.reader, request.access.Open(request.path))) {}

PlotPasses::~PlotPasses() = default;

const RenderResult& PlotPasses::MeasureForPicture() {
  return Measure(request_.view.kind == PreviewView::kFixed ? FirstPassMeasure::kExtent : FirstPassMeasure::kDrawn);
}

const RenderResult& PlotPasses::MeasureForMoves() {
  Measure(FirstPassMeasure::kDrawn);
  result_.drew_anything = result_.drawn.has_value();
  return result_;
}

const RenderResult& PlotPasses::Measure(FirstPassMeasure measure) {
  // Giving the bytes away leaves bytes_ null, so this object doesn't hold the file open between
  // the passes.
  MeasuredReader measured =
      MeasureWithReader(request_.reader, std::exchange(bytes_, nullptr), measure, request_.threads, request_.page);
  reader_ = std::move(measured.reader);
  result_.extent = measured.measure.extent;
  result_.drawn = measured.measure.drawn;
  result_.pages = reader_->Pages();
  result_.shown_pages = ShownPages(result_.pages);
  // A file that draws nothing has 0 pages but 1 shown page: page 1 passes, page 2 throws.
  if (request_.page > result_.shown_pages) throw PageError(request_.page, result_.pages);
  return result_;
}

void PlotPasses::OpenSecond() { bytes_ = request_.access.Open(request_.path); }

// The fitted view, at the picture's size and zoomed as the view says,
// reaches no side: zoomed or not, it shows the sides of neither the picture
// nor the drawing; pen-up moves beyond the picture reach none either.
const RenderResult& PlotPasses::Draw(Canvas& picture) {
  const RenderView& view = request_.view;
  if (view.kind == PreviewView::kFixed) {
    // The reader draws from the picture's pen position, so the pen must be placed first.
    picture.MoveTo(PixelPoint{0, 0});
    reader_->Draw(bytes_, PointMapper(result_.extent, view.offset_x, view.offset_y), picture, result_.edges);
  } else {
    const FitMapping fit = FittedMapping(view, result_.drawn, picture.Width(), picture.Height());
    picture.MoveTo(fit.Map(kPenStart));
    reader_->DrawFitted(bytes_, fit, picture);
  }
  result_.exceeded_budget = reader_->ExceededBudget();
  // Tests pixels, not bounds: a line wholly outside the picture counts as nothing drawn. The
  // picture must start white.
  result_.drew_anything = HasDrawnPixel(picture);
  return result_;
}

const RenderResult& PlotPasses::WriteMoves(VectorWriter& writer) {
  OpenSecond();
  writer.Begin(result_.drawn);
  reader_->ReadMoves(bytes_, writer);
  writer.Finish();
  result_.exceeded_budget = reader_->ExceededBudget();
  return result_;
}

RenderResult RenderPicture(const RenderRequest& request, Canvas& picture) {
  PlotPasses passes(request);
  passes.MeasureForPicture();
  passes.OpenSecond();
  // Returned by value, since the referenced result dies with `passes`.
  return passes.Draw(picture);
}

}  // namespace plt
