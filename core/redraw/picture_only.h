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
  Canvas& Picture() override { return picture_; }
  void ShowPlotPath(const std::string&) override {}
  void ShowEdgeStrips(const TEdgeFlags&) override {}

 private:
  Canvas picture_;
};

}  // namespace plt
