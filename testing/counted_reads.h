// A file in memory that counts the reads asked of it, for the tests of what
// reads a file's bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "byte_source.h"

namespace plt::testing {

class CountedReads final : public ByteSource {
 public:
  explicit CountedReads(std::string content) : content_(std::move(content)) {}
  std::uint64_t Size() const override { return content_.size(); }
  std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const override {
    ++reads;
    asked += size;
    if (offset >= content_.size()) return 0;
    const std::size_t count = std::min<std::uint64_t>(size, content_.size() - offset);
    std::copy_n(content_.data() + offset, count, into);
    return count;
  }

  mutable int reads = 0;
  mutable std::size_t asked = 0;

 private:
  const std::string content_;
};

}  // namespace plt::testing
