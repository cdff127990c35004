// plt-render: draws a plot file as the viewer does and writes the picture to
// a BMP file.
#include <QString>
#include <iostream>
#include <string>
#include <vector>

#include "decimal_separator.h"
#include "error_message.h"
#include "picture_only.h"
#include "plot_error.h"
#include "preview.h"
#include "render_options.h"
#include "save_bitmap.h"

namespace {

std::string EdgesLine(const plt::TEdgeFlags& flags) {
  std::string sides;
  if (flags.Right) sides += " right";
  if (flags.Left) sides += " left";
  if (flags.Top) sides += " top";
  if (flags.Bottom) sides += " bottom";
  return "edges:" + (sides.empty() ? std::string(" none") : sides);
}

void Render(const plt::RenderOptions& options) {
  plt::PreviewState state;
  state.PlotPath = options.input;
  state.OffsetX = options.offset_x;
  state.OffsetY = options.offset_y;
  state.decimal_separator = plt::LocaleDecimalSeparator();
  plt::PictureOnly target;
  plt::ClearPicture(target.Picture());
  plt::RedrawPreview(state, target, plt::PanDirection::None);
  plt::SavePictureAsBmp(target.Picture(), QString::fromLocal8Bit(options.output));
  std::cout << EdgesLine(state.EdgeFlags) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<plt::RenderRequest> request =
      plt::ParseRenderArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!request) {
    std::cerr << plt::kRenderUsage;
    return 2;
  }
  if (request->help) {
    std::cout << plt::kRenderUsage;
    return 0;
  }
  try {
    Render(request->options);
  } catch (const plt::PlotError& error) {
    std::cerr << plt::WithFinalFullStop(error.what()) << '\n';
    return 1;
  }
  return 0;
}
