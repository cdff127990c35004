// plt-render: draws a plot file as the viewer does and writes the picture to
// a BMP or PNG file, or writes the drawing to an SVG file.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "canvas.h"
#include "confinement.h"
#include "error_message.h"
#include "file_error.h"
#include "local_file.h"
#include "output_file.h"
#include "picture_bytes.h"
#include "picture_only.h"
#include "plot_error.h"
#include "plot_passes.h"
#include "preview.h"
#include "redraw_threads.h"
#include "render_options.h"
#include "svg_writer.h"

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

// A pixel of any colour but white: black, or a pen's colour.
bool HasDrawnPixel(const plt::Canvas& picture) {
  const auto drawn = [](std::uint8_t pixel) { return pixel != plt::Palette::kWhite; };
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* row = picture.Row(y);
    if (std::find_if(row, row + picture.Width(), drawn) != row + picture.Width()) return true;
  }
  return false;
}

constexpr const char* kNothingDrawn = "Nothing drawn: no line of the plot lies inside the picture.\n";

// Says once, on stderr, that the reader drew some of the moves it generates
// simplified, past the budget the file's size gave it.
void NoteSimplified(const std::string& input, std::optional<std::uint64_t> exceeded_budget) {
  if (!exceeded_budget) return;
  std::cerr << plt::FileMessage(input, "drawn simplified: the file asks for more than " +
                                           std::to_string(*exceeded_budget) + " generated moves.")
            << '\n';
}

// Reads the plot in the passes of the redraw: first what is drawn, then the
// SVG document of it, streamed into the output. Returns the exit status.
int WriteSvg(const plt::RenderOptions& options, const plt::PreviewState& state, const plt::RedrawThreads& threads,
             const plt::OutputFile& output) {
  plt::PlotPasses passes(plt::PlotToRead{state.PlotPath, state.access, state.reader, state.page});
  const plt::FirstPass first = passes.Measure(plt::FirstPassMeasure::kDrawn, threads);
  if (options.fail_if_empty && !first.drawn) {
    std::cerr << kNothingDrawn;
    return plt::kNothingDrawnStatus;
  }
  std::optional<std::uint64_t> exceeded_budget;
  output.Write([&](std::ostream& out) {
    plt::SecondPass second = passes.OpenSecond(first);
    plt::SvgWriter writer(out, first.drawn);
    second.ReadMoves(writer);
    writer.Finish();
    exceeded_budget = second.ExceededBudget();
  });
  NoteSimplified(options.input, exceeded_budget);
  return 0;
}

// Draws the plot into the output. Returns the exit status.
int Draw(const plt::RenderOptions& options, plt::PreviewState& state, plt::RedrawThreads threads,
         const plt::OutputFile& output) {
  if (options.svg) return WriteSvg(options, state, threads, output);
  plt::PictureOnly target;
  plt::ClearPicture(target.Picture());
  plt::RedrawPreview(state, target, plt::PanDirection::kNone, threads);
  NoteSimplified(options.input, state.exceeded_budget);
  if (options.fail_if_empty && !HasDrawnPixel(target.Picture())) {
    std::cerr << kNothingDrawn;
    return plt::kNothingDrawnStatus;
  }
  output.Write(plt::PictureFileBytes(target.Picture(), options.format, options.size));
  return 0;
}

// Opens the input and the output, confines the process, and only then reads
// the plot. Returns the exit status.
int Render(const plt::RenderOptions& options) {
  plt::PreviewState state;
  state.access.opened = plt::OpenLocalFile(options.input);
  plt::OutputFile output(options.output, options.input);
  state.PlotPath = options.input;
  state.OffsetX = options.offset_x;
  state.OffsetY = options.offset_y;
  state.reader = options.reader;
  state.page = options.page;
  state.view = options.fit ? plt::PreviewView::kFitted : plt::PreviewView::kFixed;
  const plt::RedrawThreads threads = RedrawThreadsOf(options);
  output.StartPlacing();
  plt::Confine();
  if (const int status = Draw(options, state, threads, output); status != 0) return status;
  output.PutInPlace();
  // An SVG document has no edges; standard output may hold the picture.
  if (!options.svg && !output.IsStandardOutput()) std::cout << EdgesLine(state.EdgeFlags) << '\n';
  return 0;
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
  // Whatever stops the render, the answer is a message and a status, never
  // a signal: a reader that goes away (of OUTPUT, or the process that puts
  // it in place) is an output error.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return Render(request.options);
  } catch (const plt::IoError& error) {  // the input's: the only file the core reads
    std::cerr << plt::WithFinalFullStop(plt::FileErrorOf(request.options.input, error.code()).what()) << '\n';
  } catch (const std::bad_alloc&) {
    std::cerr << "Out of memory.\n";
  } catch (const std::exception& error) {
    std::cerr << plt::WithFinalFullStop(error.what()) << '\n';
  }
  return 1;
}
