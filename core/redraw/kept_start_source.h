// A file's bytes that keep what its first read from the start of the file
// gave, so that a second reader of the start takes it from memory: the
// plotter language's first pass, where the line reader's pass before it has
// given its verdict on the same open file, often after its first block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "byte_source.h"

namespace plt {

class KeptStartSource final : public ByteSource {
 public:
  explicit KeptStartSource(std::shared_ptr<const ByteSource> source) : source_(std::move(source)) {}

  std::uint64_t Size() const override { return source_->Size(); }
  // A read within the bytes kept, or from their end where that read met the
  // end of the file, is answered from memory.
  std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const override;

 private:
  const std::shared_ptr<const ByteSource> source_;
  mutable std::mutex mutex_;  // the kept bytes may be asked for from several threads
  mutable std::vector<char> kept_;
  mutable bool kept_any_ = false;
  mutable bool kept_to_end_ = false;  // the first read met the end of the file
};

}  // namespace plt
