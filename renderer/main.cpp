// plt-render: draws a plot file as the viewer does and writes the picture to
// a BMP or PNG file.
#include <QString>
#include <iostream>
#include <string>
#include <vector>

#include "error_message.h"
#include "picture_only.h"
#include "plot_error.h"
#include "preview.h"
#include "redraw_threads.h"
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

// A number of threads asked for is used whatever the file's size.
plt::RedrawThreads RedrawThreadsOf(const plt::RenderOptions& options) {
  if (options.threads == 0) return plt::RedrawThreads{plt::MachineThreads()};
  return plt::RedrawThreads{options.threads, 1};
}

void Render(const plt::RenderOptions& options) {
  plt::PreviewState state;
  state.PlotPath = options.input;
  state.OffsetX = options.offset_x;
  state.OffsetY = options.offset_y;
  plt::PictureOnly target;
  plt::ClearPicture(target.Picture());
  plt::RedrawPreview(state, target, plt::PanDirection::kNone, RedrawThreadsOf(options));
  plt::SavePicture(target.Picture(), QString::fromLocal8Bit(options.output), options.format, options.size);
  std::cout << EdgesLine(state.EdgeFlags) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  plt::RenderRequest request;
  try {
    request = plt::ParseRenderArguments(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const plt::UsageError& error) {
    std::cerr << "plt-render: " << error.what() << '\n' << plt::kRenderUsage;
    return 2;
  }
  if (request.help || request.version) {
    std::cout << (request.help ? plt::kRenderUsage : "plt-render " PLT_VERSION "\n");
    return 0;
  }
  try {
    Render(request.options);
  } catch (const plt::PlotError& error) {
    std::cerr << plt::WithFinalFullStop(error.what()) << '\n';
    return 1;
  }
  return 0;
}
