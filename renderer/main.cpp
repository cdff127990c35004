// plt-render: draws a plot file as the viewer does and writes the picture to
// a BMP or PNG file, or writes the drawing to an SVG file.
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

constexpr const char* kNothingDrawn = "Nothing drawn: no line of the plot lies inside the picture.\n";

// Says once, on stderr, that the reader drew some of the moves it generates
// simplified, past the budget the file's size gave it.
void NoteSimplified(const std::string& input, std::optional<std::uint64_t> exceeded_budget) {
  if (!exceeded_budget) return;
  std::cerr << plt::FileMessage(input, "drawn simplified: the file asks for more than " +
                                           std::to_string(*exceeded_budget) + " generated moves.")
            << '\n';
}

// The request of the render that `options` ask for, the input opened.
plt::RenderRequest RequestOf(const plt::RenderOptions& options) {
  plt::RenderRequest request;
  request.path = options.input;
  request.access.opened = plt::OpenLocalFile(options.input);
  request.reader = options.reader;
  request.page = options.page;
  request.view.kind = options.fit ? plt::PreviewView::kFitted : plt::PreviewView::kFixed;
  request.view.offset_x = options.offset_x;
  request.view.offset_y = options.offset_y;
  request.threads = RedrawThreadsOf(options);
  return request;
}

// The exit status of a render that drew nothing, when that fails it.
int NothingDrawn() {
  std::cerr << kNothingDrawn;
  return plt::kNothingDrawnStatus;
}

// Writes the SVG document of the plot, streamed into the output, once the
// first pass has found something drawn or nothing drawn is no failure.
// Returns the exit status.
int WriteSvg(const plt::RenderOptions& options, const plt::RenderRequest& request, const plt::OutputFile& output) {
  plt::PlotPasses passes(request);
  const bool drawn = passes.MeasureForMoves().drew_anything;
  if (options.fail_if_empty && !drawn) return NothingDrawn();
  std::optional<std::uint64_t> exceeded_budget;
  output.Write([&](std::ostream& out) {
    plt::SvgWriter writer(out);
    exceeded_budget = passes.WriteMoves(writer).exceeded_budget;
  });
  NoteSimplified(options.input, exceeded_budget);
  return 0;
}

// Draws the plot into a picture and writes it to the output; the sides
// reached go to `edges`. Returns the exit status.
int WritePicture(const plt::RenderOptions& options, const plt::RenderRequest& request, const plt::OutputFile& output,
                 plt::TEdgeFlags& edges) {
  plt::Canvas picture;
  plt::ClearPicture(picture);
  const plt::RenderResult result = plt::RenderPicture(request, picture);
  NoteSimplified(options.input, result.exceeded_budget);
  if (options.fail_if_empty && !result.drew_anything) return NothingDrawn();
  output.Write(plt::PictureFileBytes(picture, options.format, options.size));
  edges = result.edges;
  return 0;
}

// Opens the input and the output, confines the process, and only then reads
// the plot. Returns the exit status.
int Render(const plt::RenderOptions& options) {
  const plt::RenderRequest request = RequestOf(options);
  plt::OutputFile output(options.output, options.input);
  output.StartPlacing();
  plt::Confine();
  plt::TEdgeFlags edges;
  const int status = options.svg ? WriteSvg(options, request, output) : WritePicture(options, request, output, edges);
  if (status != 0) return status;
  output.PutInPlace();
  // An SVG document has no edges; standard output may hold the picture.
  if (!options.svg && !output.IsStandardOutput()) std::cout << EdgesLine(edges) << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  plt::RenderCommandLine command_line;
  try {
    command_line = plt::ParseRenderArguments(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const plt::UsageError& error) {
    std::cerr << "plt-render: " << error.what() << '\n' << plt::kRenderUsage;
    return 2;
  }
  if (command_line.help || command_line.version) {
    std::cout << (command_line.help ? plt::kRenderUsage : "plt-render " PLT_VERSION "\n");
    return 0;
  }
  // Whatever stops the render, the answer is a message and a status, never
  // a signal: a reader that goes away (of OUTPUT, or the process that puts
  // it in place) is an output error.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return Render(command_line.options);
  } catch (const plt::IoError& error) {  // the input's: the only file the core reads
    std::cerr << plt::WithFinalFullStop(plt::FileErrorOf(command_line.options.input, error.code()).what()) << '\n';
  } catch (const std::bad_alloc&) {
    std::cerr << "Out of memory.\n";
  } catch (const std::exception& error) {
    std::cerr << plt::WithFinalFullStop(error.what()) << '\n';
  }
  return 1;
}
