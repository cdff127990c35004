#include "push_reader_source.h"

#include <memory>

namespace plt {

// The block is not filled first: each read fills what it hands on, so a
// small file touches only the memory of its bytes.
void FeedBlocks(const TextFile& file, std::size_t block_size, const std::function<void(std::span<const char>)>& take) {
  const std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(block_size);
  std::uint64_t offset = 0;
  while (const std::size_t count = file.ReadAt(offset, block.get(), block_size)) {
    take(std::span<const char>(block.get(), count));
    offset += count;
  }
}

}  // namespace plt
