#include "line_bytes.h"

#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "random_text_source.h"

namespace plt {
namespace {

using namespace std::literals;

TEST(ClassifyLineBytesTest, MarksDigitsBlanksMinusSignsAndSeparators) {
  // The full stop and the comma as separators, but not their neighbours in
  // bit 1: the minus sign and the slash.
  const std::string bytes = "PD-0129 /:.,\x80\xAE\0\t"s;
  const LineByteMasks masks = ClassifyLineBytes(bytes.data());
  EXPECT_EQ(masks.digits, 0b1111000u);
  EXPECT_EQ(masks.blanks, 0b10000000u);
  EXPECT_EQ(masks.minus, 0b100u);
  EXPECT_EQ(masks.separators, 0b110000000000u);
  EXPECT_EQ(masks, ClassifyLineBytesByRule(bytes.data()));
}

TEST(ClassifyLineBytesTest, AgreesWithTheByteByByteMasksOnRandomBytes) {
  testing::RandomTextSource random(20261216);
  // Half of the bytes from those that matter and their neighbours, half at random.
  const std::string_view alphabet("09/: -.,\0\xB0\xB9P\xAE\xAC\"", 15);
  alignas(16) char pattern[kLineBytesWidth];
  for (int i = 0; i < 100000; ++i) {
    const std::string bytes = random.BytesMostlyFrom(alphabet, kLineBytesWidth);
    const LineByteMasks by_bytes = ClassifyLineBytesByRule(bytes.data());
    ASSERT_EQ(ClassifyLineBytes(bytes.data()), by_bytes);
    ASSERT_EQ(NonDigitBytes(bytes.data()), ~by_bytes.digits & 0xFFFF);
    random.BytesMostlyFrom(alphabet, kLineBytesWidth).copy(pattern, kLineBytesWidth);
    std::uint32_t same = 0;
    for (std::size_t j = 0; j < kLineBytesWidth; ++j) same |= (bytes[j] == pattern[j] ? 1u : 0u) << j;
    ASSERT_EQ(SameBytes(bytes.data(), pattern), same);
  }
}

}  // namespace
}  // namespace plt
