// A redraw's target for the programs and tests without a window: only the
// picture is kept.
#pragma once

#include <string>

#include "canvas.h"
#include "plot_types.h"
#include "preview.h"

namespace plt {

class PictureOnly final : public PreviewTarget {
 public:
  // A picture 505 x 505, or `width` x `height` for a fitted view.
  explicit PictureOnly(int width = PictureSize, int height = PictureSize) : picture_(width, height) {}

  Canvas& Picture() override { return picture_; }
  void ShowPlotPath(const std::string&) override {}
  void ShowEdgeStrips(const TEdgeFlags&) override {}

 private:
  Canvas picture_;
};

}  // namespace plt
