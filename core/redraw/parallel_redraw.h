// The redraw on several threads. Each pass cuts the plot file into parts
// at pen-up lines (file_parts.h), reads the parts side by side, one thread
// each, and puts their results together in file order as one thread would
// have found them: the first error in the file wins, a part keeps what it
// found before its error, and the parts after an error or after a 0x1A that
// ends the input count for nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "preview.h"
#include "text_file.h"

namespace plt {

// Below this many bytes for each thread, threads cost more than they save.
inline constexpr std::uint64_t kLeastPartSize = std::uint64_t{1} << 20;

// How a redraw spreads over threads.
struct RedrawThreads {
  unsigned count = 1;  // at most this many threads, the calling one included
  std::uint64_t least_part_size = kLeastPartSize;
};

// One thread for each core of the machine.
unsigned MachineThreads();

// The passes of a redraw on threads; each thread holds one read block and,
// but for the calling thread, which draws into the picture itself, one
// picture.
class ParallelPasses final : public RedrawPasses {
 public:
  explicit ParallelPasses(const RedrawThreads& threads) : threads_(threads) {}

  TPlotExtent Measure(TextFile& file, char decimal_separator) override;
  void Draw(TextFile& file, const PointMapper& mapper, char decimal_separator, Canvas& picture,
            TEdgeFlags& edges) override;

 private:
  // The parts of the file as it is now.
  std::vector<ByteRange> Parts(const TextFile& file) const;

  RedrawThreads threads_;
};

// RedrawPreview with its passes spread over `threads`.
void RedrawPreviewInParallel(PreviewState& state, PreviewTarget& target, PanDirection step,
                             const RedrawThreads& threads = RedrawThreads{MachineThreads()});

}  // namespace plt
