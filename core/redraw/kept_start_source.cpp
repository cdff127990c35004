/*
 * Answers a read from the kept bytes where they suffice and otherwise passes it to the source,
 * keeping the first read from offset 0.
 */
#include "kept_start_source.h"

#include <algorithm>
#include <cstddef>

namespace plt {

std::size_t KeptStartSource::ReadAt(std::uint64_t offset, char* into, std::size_t size) const {
  {
    const std::lock_guard lock(mutex_);
    if (kept_any_ && offset <= kept_.size() && (offset + size <= kept_.size() || kept_to_end_)) {
      const std::size_t count = std::min<std::uint64_t>(size, kept_.size() - offset);
      std::copy_n(kept_.begin() + static_cast<std::ptrdiff_t>(offset), count, into);
      return count;
    }
  }
  const std::size_t count = source_->ReadAt(offset, into, size);
  if (offset == 0) {
    const std::lock_guard lock(mutex_);
    // Two threads may both have read the start, as the source is read without the lock; the first
    // to come here is kept.
    if (!kept_any_) {
      kept_.assign(into, into + count);
      kept_any_ = true;
      kept_to_end_ = count < size;
    }
  }
  return count;
}

}  // namespace plt
