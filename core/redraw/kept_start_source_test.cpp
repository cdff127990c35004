#include "kept_start_source.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "counted_reads.h"

namespace plt {
namespace {

using testing::CountedReads;

// Every read gives what the same read of the source gives, whether the kept
// start answers it or the source: after a first read from the start of every
// size, short of the end of the file, to it and past it, reads from every
// offset of every size. A read within the bytes kept, or from their end when
// the first read met the end of the file, does not reach the source.
TEST(KeptStartSourceTest, ReadsWhatItsSourceReads) {
  const std::string content = "PU0 0;\nPD2400 0;\nPD0 0;\n";
  const std::size_t size = content.size();
  for (std::size_t first = 0; first <= size + 2; ++first) {
    SCOPED_TRACE(first);
    const auto file = std::make_shared<CountedReads>(content);
    const KeptStartSource kept(file);
    std::string start(first, '\0');
    const std::size_t kept_bytes = kept.ReadAt(0, start.data(), first);
    EXPECT_EQ(start.substr(0, kept_bytes), content.substr(0, first));
    const bool kept_to_end = kept_bytes < first;
    for (std::uint64_t offset = 0; offset <= size + 1; ++offset) {
      for (std::size_t length = 0; length <= size + 2 - offset; ++length) {
        std::string by_kept(length, '\0');
        std::string by_file(length, '\0');
        const int reads_before = file->reads;
        const std::size_t count = kept.ReadAt(offset, by_kept.data(), length);
        const bool from_memory = offset <= kept_bytes && (offset + length <= kept_bytes || kept_to_end);
        EXPECT_EQ(file->reads, reads_before + (from_memory ? 0 : 1)) << offset << " " << length;
        ASSERT_EQ(count, file->ReadAt(offset, by_file.data(), length)) << offset << " " << length;
        EXPECT_EQ(by_kept, by_file) << offset << " " << length;
      }
    }
  }
}

}  // namespace
}  // namespace plt
