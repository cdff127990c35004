#include "push_reader_source.h"

#include <vector>

namespace plt {

void FeedBlocks(const TextFile& file, std::size_t block_size, const std::function<void(std::span<const char>)>& take) {
  std::vector<char> block(block_size);
  std::uint64_t offset = 0;
  while (const std::size_t count = file.ReadAt(offset, block.data(), block.size())) {
    take(std::span<const char>(block.data(), count));
    offset += count;
  }
}

}  // namespace plt
