// The renderer's command line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "picture_bytes.h"
#include "plot_reader.h"
#include "view_mapping.h"

namespace plt {

// The defaults are what a command line of two file names gives, except that `format` and `svg`
// then follow from the ending of OUTPUT. ParseRenderArguments keeps the numbers within the limits
// below; code that fills the struct itself gets no such check.
struct RenderOptions {
  // In pixels, from -PanLimit to PanLimit, both ends allowed; a negative value pans left, or up
  // for `offset_y`.
  std::int32_t offset_x = 0;
  std::int32_t offset_y = 0;
  // Means something only while `svg` is false: for an SVG document the parser leaves kBmp here.
  PictureFormat format = PictureFormat::kBmp;
  bool svg = false;        // OUTPUT is an SVG document, not a picture
  bool fit = false;        // the fitted view in place of the fixed one
  int size = PictureSize;  // width and height of the written picture
  unsigned threads = 0;    // of the redraw; 0: one for each core
  // kAuto stands both for a missing --language and for an explicit "--language auto"; the two
  // cannot be told apart afterwards.
  PlotReader reader = PlotReader::kAuto;
  int page = 1;  // of the plotter language's pages, 1 for the first
  // Changes the outcome only when nothing is drawn: the render then ends with kNothingDrawnStatus
  // and writes no OUTPUT.
  bool fail_if_empty = false;
  // The first of the two file names, kept as typed. It may begin with a dash if it came after
  // "--", so it must not be parsed as an option again.
  std::string input;
  std::string output;
};

// Both limits are inclusive: 16 and 1024 are accepted, 15 and 1025 refused. The parser's error
// message is built from them, but the help text below spells the numbers out and has to be changed
// along with them.
inline constexpr int kMinPictureFileSize = 16;
inline constexpr int kMaxPictureFileSize = 1024;
// Signed, as ParseWholeNumber takes its limits as std::int32_t; the parsed count is at least 1, so
// its cast to unsigned keeps the value.
inline constexpr std::int32_t kMostRenderThreads = 256;
// The largest std::int32_t, so the parser's range check refuses no page for being too large:
// 2147483648 already fails in the conversion, with the same message.
inline constexpr std::int32_t kMostPageNumber = 2147483647;

// The exit status of a render that drew nothing under --fail-if-empty.
inline constexpr int kNothingDrawnStatus = 3;

// The pieces join into one string, so each line has to carry its own \n. The ranges and defaults
// in it are plain text, not taken from the constants above, and nothing here checks that they
// agree.
inline constexpr const char* kRenderUsage =
    "Usage: plt-render [OPTION]... INPUT OUTPUT\n"
    "Renders the plot file INPUT into a 505 x 505 picture and writes it to\n"
    "OUTPUT. Prints the sides the drawing runs past, e.g. \"edges: right top\"\n"
    "or \"edges: none\". Or writes the drawing's lines to OUTPUT as an SVG\n"
    "document, in plotter units at 0.025 mm each, and prints nothing.\n"
    "\n"
    "OUTPUT is written as a new file in its folder, nameless until complete,\n"
    "then put in its place: a symbolic link named OUTPUT is replaced, not\n"
    "followed, and a replaced file keeps its mode (for root, also its owner and\n"
    "group). A device or FIFO (or a link to one) is written into, as a shell's >\n"
    "does; - (or /dev/stdout) is standard output, and the edges are then not\n"
    "printed. OUTPUT that is INPUT is refused. Once both are open, and before it\n"
    "reads the plot, the renderer confines itself where the kernel allows: it\n"
    "can open, make, change or remove no file, connect nowhere and signal no\n"
    "other process; a process started before, which never reads the plot, puts\n"
    "OUTPUT in place.\n"
    "\n"
    "Options:\n"
    "  --offset-x N    pan the drawing N pixels right, -1100 to 1100\n"
    "  --offset-y N    pan the drawing N pixels down, -1100 to 1100\n"
    "  --fit           scale the drawing to fill the picture, centred, keeping\n"
    "                  its proportions; no side is run past\n"
    "  --format F      write OUTPUT as png, bmp or svg; without it, an OUTPUT\n"
    "                  ending in .png is PNG, in .svg SVG, and any other BMP\n"
    "  --size N        scale the picture smoothly to N x N pixels, 16 to 1024\n"
    "                  (with --fit, the fitted picture)\n"
    "  --threads T     draw on T threads (1 to 256), the file cut into T parts\n"
    "                  whatever its size; by default one for each core, with\n"
    "                  small files on one\n"
    "  --language L    read INPUT as lines (one PU or PD move per line), as\n"
    "                  hpgl (the plotter language) or, by default, auto: the\n"
    "                  lines when they draw INPUT or when INPUT's error is a\n"
    "                  typo in a move line, else the plotter language\n"
    "  --page N        draw page N of a plotter-language file that has several\n"
    "                  (PG starts a new one), 1 for the first, the default; a\n"
    "                  page past the last is an error that says how many there\n"
    "                  are\n"
    "  --fail-if-empty\n"
    "                  when every pixel of the picture is white (nothing of\n"
    "                  the plot lies inside it), write no OUTPUT and exit with\n"
    "                  status 3, as a thumbnailer should; without it, the\n"
    "                  white picture is written; for SVG, when the plot draws\n"
    "                  nothing at all\n"
    "  --help          print this help and exit\n"
    "  --version       print the version and exit\n"
    "\n"
    "--offset-x, --offset-y, --fit and --size do not apply to SVG, which holds\n"
    "the whole drawing unscaled: with SVG they are ignored.\n"
    "\n"
    "Exit status: 0 rendered, 1 plot or output error (OUTPUT is left as it\n"
    "was, unless written into), 2 usage error, 3 nothing drawn under\n"
    "--fail-if-empty. A file that cannot be read or written is named in the\n"
    "message with the system's cause: \"plt-render: o.bmp: No space left on\n"
    "device.\"\n";

// What the command line asks for.
struct RenderCommandLine {
  // When this or `version` is set, parsing stopped at that option: `options` holds only what came
  // before it, and `input` and `output` are empty. At most one of the two is set, the one that
  // came first.
  bool help = false;
  bool version = false;
  RenderOptions options;
};

// A command line that cannot be followed; the message says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name. Raises UsageError for a
// command line that cannot be followed.
RenderCommandLine ParseRenderArguments(const std::vector<std::string>& arguments);

}  // namespace plt
