// The renderer's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plt {

struct RenderOptions {
  std::int32_t offset_x = 0;
  std::int32_t offset_y = 0;
  unsigned threads = 0;  // of the redraw; 0: one for each core
  std::string input;
  std::string output;
};

inline constexpr std::int32_t kMostRenderThreads = 256;

inline constexpr const char* kRenderUsage =
    "Usage: plt-render [--offset-x N] [--offset-y N] [--threads T] INPUT OUTPUT\n"
    "Renders the plot file INPUT into a 505 x 505 picture and writes it to\n"
    "OUTPUT as a BMP file. N is a pan offset in pixels, -1100 to 1100.\n"
    "T threads (1 to 256) draw the file, cut into T parts whatever its size;\n"
    "by default one for each core, with small files on one.\n"
    "Prints the sides the drawing runs past, e.g. \"edges: right top\" or\n"
    "\"edges: none\". Exit status: 0 rendered, 1 plot or output error,\n"
    "2 usage error.\n";

// What the command line asks for.
struct RenderRequest {
  bool help = false;
  RenderOptions options;
};

// Parses the arguments after the program name; nullopt for a usage error.
std::optional<RenderRequest> ParseRenderArguments(const std::vector<std::string>& arguments);

}  // namespace plt
