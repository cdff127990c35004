#include "byte_set.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "random_text_source.h"

namespace plt::hpgl {
namespace {

TEST(ByteSetTest, HoldsTheBytesOfItsRanges) {
  constexpr ByteSet set{{0, 0}, {'a', 'c'}, {0xFF, 0xFF}};
  std::string held;
  for (int byte = 0; byte < 256; ++byte) {
    if (set.Holds(static_cast<char>(byte))) held += static_cast<char>(byte);
  }
  EXPECT_EQ(held, std::string("\0abc\xff", 5));
}

TEST(ByteSetTest, FindsTheFirstByteOfTheSetWhereverItStands) {
  const ByteSet letters{{'A', 'Z'}};
  const ByteSet ends{{0, 0}, {0xFF, 0xFF}};  // the edges of the byte range
  const struct Case {
    const char* what;
    std::string bytes;
    const ByteSet& set;
    std::size_t found;  // bytes.size(): none
  } cases[] = {
      {"at the start", "Axxx", letters, 0},
      {"among the near bytes", "xxxxxB", letters, 5},
      {"after a long run of NUL bytes", std::string(1000, '\0') + "C", letters, 1000},
      {"in the last, short chunk", std::string(1000 + 7, ' ') + "D", letters, 1007},
      {"none", std::string(1000, 'a'), letters, 1000},
      {"a NUL after other bytes", std::string(100, 'x') + '\0', ends, 100},
      {"a 0xFF after other bytes", std::string(100, '\x7f') + '\xff', ends, 100},
      {"0x01 and 0xFE are not the edges", std::string(100, '\x01') + std::string(100, '\xfe'), ends, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const char* const end = c.bytes.data() + c.bytes.size();
    EXPECT_EQ(FindByte(c.bytes.data(), end, c.set) - c.bytes.data(), c.found);
    EXPECT_EQ(FindByte<2>(c.bytes.data(), end, c.set) - c.bytes.data(), c.found);  // to bulk after two bytes
    EXPECT_EQ(FindByteByRule(c.bytes.data(), end, c.set) - c.bytes.data(), c.found);
  }
}

// Random sets of one to eight ranges, a third of them holding NUL; random
// texts of runs of one byte, half of them NUL bytes, searched from every
// start in their first 16 bytes, so that the bulk search meets every
// alignment, its 64-byte steps of NUL bytes and a found byte at every place.
TEST(ByteSetTest, FindsWhatTheByteByByteSearchFinds) {
  testing::RandomTextSource random(20261217);
  for (int round = 0; round < 3000; ++round) {
    std::vector<ByteRange> ranges(1 + random.Below(ByteSet::kMaxRanges));
    for (ByteRange& range : ranges) {
      const auto low = static_cast<unsigned char>(random.Below(256));
      range = {low, static_cast<unsigned char>(low + random.Below(256 - low) % 8)};
    }
    if (random.Below(3) == 0) ranges[0].low = 0;
    const ByteSet set(ranges);
    std::string bytes;
    while (bytes.size() < 300) {
      bytes.append(random.Below(150), random.Below(2) == 0 ? '\0' : static_cast<char>(random.Below(256)));
    }
    const char* const end = bytes.data() + bytes.size();
    for (std::size_t start = 0; start < 16; ++start) {
      ASSERT_EQ(FindByte(bytes.data() + start, end, set), FindByteByRule(bytes.data() + start, end, set))
          << "round " << round << ", start " << start;
      ASSERT_EQ(FindByte<2>(bytes.data() + start, end, set), FindByteByRule(bytes.data() + start, end, set))
          << "round " << round << ", start " << start << ", two near bytes";
    }
  }
}

}  // namespace
}  // namespace plt::hpgl
