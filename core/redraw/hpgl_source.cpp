#include "hpgl_source.h"

#include <memory>

#include "hpgl_reader.h"
#include "text_file.h"

namespace plt {

// The block is not filled first: each read fills what it hands on, so a
// small file touches only the memory of its bytes.
void FeedBlocks(const ByteSource& bytes, std::size_t block_size,
                const std::function<void(std::span<const char>)>& take) {
  const std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(block_size);
  std::uint64_t offset = 0;
  while (const std::size_t count = bytes.ReadAt(offset, block.get(), block_size)) {
    take(std::span<const char>(block.get(), count));
    offset += count;
  }
}

bool HpglSource::LeavesDots() const { return HpglReader::kLeavesDots; }

void HpglSource::ReadMoves(MoveSink& sink) {
  HpglReader reader(sink, bytes_.Size(), page_);
  FeedBlocks(bytes_, TextFile::kBlockSize, [&reader](std::span<const char> block) { reader.Feed(block); });
  reader.Finish();
  exceeded_budget_ = reader.ExceededBudget();
  pages_ = reader.pages();
}

}  // namespace plt
