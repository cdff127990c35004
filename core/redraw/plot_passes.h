// The two passes of every render of a plot file (render_request.h), in
// their order: the first opens the file, chooses the reader where the file
// chooses it and measures the file in one read (measured_reader.h), and
// checks the page; the second opens it again and draws it, or hands its
// moves to a vector writer, with the reader the first made.
#pragma once

#include <memory>

#include "byte_source.h"
#include "canvas.h"
#include "plot_file_reader.h"
#include "render_request.h"
#include "vector_writer.h"

namespace plt {

class PlotPasses {
 public:
  // Opens the file of `request` for the first pass. Raises the errors of
  // the open. Each pass reads `request` as it stands when it starts; it
  // must outlive the passes.
  explicit PlotPasses(const RenderRequest& request);
  ~PlotPasses();
  PlotPasses(const PlotPasses&) = delete;
  PlotPasses& operator=(const PlotPasses&) = delete;

  // The first pass of a picture, once: the extent in the fixed view, what
  // is drawn in the fitted one. The file is closed after it. Raises its
  // errors; PageError when the page to draw lies past the file's last
  // shown page.
  const RenderResult& MeasureForPicture();
  // The first pass of a vector file, once: what is drawn, and so whether
  // anything is. As MeasureForPicture.
  const RenderResult& MeasureForMoves();

  // Opens the file again for the picture's second pass. Raises the errors
  // of the open.
  void OpenSecond();
  // The picture's second pass, once the file is open again: draws into
  // `picture` from the request's view, as its first pass measured.
  // Raises its errors; the lines drawn before one stay drawn.
  const RenderResult& Draw(Canvas& picture);

  // The vector file's second pass: opens the file again, gives `writer`
  // what is drawn, every move and filled area, then the end. Raises the
  // errors of the open and of the pass.
  const RenderResult& WriteMoves(VectorWriter& writer);

 private:
  const RenderResult& Measure(FirstPassMeasure measure);

  const RenderRequest& request_;
  std::shared_ptr<const ByteSource> bytes_;  // of the pass to come
  std::unique_ptr<PlotFileReader> reader_;   // made by the first pass
  RenderResult result_;
};

// The road of a picture: both passes into `picture`, of the output's size,
// cleared by the caller.
RenderResult RenderPicture(const RenderRequest& request, Canvas& picture);

}  // namespace plt
