#include "special_bytes.h"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "random_text_source.h"

namespace plt {
namespace {

std::string Chunk(const std::string& start) {
  std::string chunk = start;
  chunk.resize(kSpecialChunkSize, 'x');
  return chunk;
}

TEST(SpecialByteMaskTest, MarksLineFeedsCarriageReturnsAndEndOfFileBytes) {
  const struct {
    std::string start;
    std::uint64_t mask;
  } cases[] = {
      {"", 0},
      {"\n", 1},
      {"a\rb\x1A", 0b1010},
      {std::string(63, 'a') + "\n", std::uint64_t{1} << 63},
      {std::string(16, '\r'), 0xFFFF},
      {std::string("\x0B\x0C\x19\x1B\x8A\x8D\x9A\0 ", 9), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SpecialByteMask(Chunk(c.start).data()), c.mask) << c.start;
}

TEST(SpecialByteMaskTest, AgreesWithTheByteByByteMaskOnRandomChunks) {
  testing::RandomTextSource random(20261216);
  // Half of the bytes from a few that look like the special ones, half at random.
  const char alphabet[] = {'\n', '\r', '\x1A', '\0', 'P', ' ', '\x8A', '\x9A'};
  for (int i = 0; i < 100000; ++i) {
    const std::string chunk = random.BytesMostlyFrom(std::string_view(alphabet, sizeof alphabet), kSpecialChunkSize);
    ASSERT_EQ(SpecialByteMask(chunk.data()), SpecialByteMaskByRule(chunk.data()));
  }
}

// Chunks of printable bytes and LFs, most without any other special byte,
// some with one byte that is CR, 0x1A, another control byte or a high byte,
// so that both the quick and the full search are compared.
TEST(SpecialByteMaskTest, AgreesWithTheByteByByteMaskOnChunksOfLineFeedLines) {
  std::mt19937_64 random(16122026);
  std::uniform_int_distribution<int> printable(0x20, 0x7E);
  std::uniform_int_distribution<int> any_byte(0, 255);
  std::uniform_int_distribution<std::size_t> position(0, kSpecialChunkSize - 1);
  for (int i = 0; i < 100000; ++i) {
    std::string chunk(kSpecialChunkSize, ' ');
    for (char& c : chunk) c = random() % 12 == 0 ? '\n' : static_cast<char>(printable(random));
    if (random() % 2 == 0) chunk[position(random)] = static_cast<char>(any_byte(random));
    ASSERT_EQ(SpecialByteMask(chunk.data()), SpecialByteMaskByRule(chunk.data()));
  }
}

}  // namespace
}  // namespace plt
