#include "quick_number.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "parameter_scan.h"

namespace plt::hpgl {
namespace {

struct Scanned {
  double value;
  std::size_t length;
};

// The number at the start of `text` as ParameterScan reads it, one byte at a
// time; nothing when it holds no digit.
std::optional<Scanned> ScanByteByByte(const std::string& text) {
  ParameterScan scan;
  scan.Start(text[0]);
  std::size_t length = 1;
  while (length < text.size() && scan.Add(text[length])) ++length;
  double value;
  if (!scan.Finish(value)) return std::nullopt;
  return Scanned{value, length};
}

// Each number, followed by a terminator and filler up to the bytes the quick
// way may look at, is read by it as ParameterScan reads it, to the bit (the
// sign of a zero too) and to the byte; or it is left to ParameterScan.
TEST(QuickNumberTest, ReadsWhatTheByteByByteScanReadsOrLeavesItToIt) {
  const struct {
    const char* number;
    bool quick;
  } cases[] = {
      {"0", true},         {"7", true},
      {"1234", true},      {"12345", true},
      {"1234567", true},   {"12345678", false},
      {"007", true},       {"-0", true},
      {"-1248", true},     {"-1234567", true},
      {"+5", false},       {"-", false},
      {"1.5", true},       {"-1035.8", true},
      {"5.", true},        {"-0.0", true},
      {"1234567.8", true}, {"1234567.89", false},
      {"0.0000001", true}, {"0.00000001", false},
      {"9.9999999", true}, {".5", false},
      {"-.5", false},      {"1.5.5", false},
      {"5..", false},      {"99999999999", false},
      {"0.1", true},       {"2.675", true},
      {"1e5", true},  // no exponent: the number ends at the letter
      {"2.5E3", true},     {"1048575.9", true},
      {"3.1415926", true}, {"12.", true},
      {"100.25", true},
  };
  for (const char* terminator : {",", ";", " ", "P", "\x1b", "-", "\n"}) {
    for (const auto& c : cases) {
      const std::string text = std::string(c.number) + terminator + std::string(kQuickNumberBytes, '9');
      SCOPED_TRACE(text);
      const std::optional<Scanned> expected = ScanByteByByte(text);
      double value = 0;
      const char* const after = ReadQuickNumber(text.data(), value);
      EXPECT_EQ(after != nullptr, c.quick);
      if (after == nullptr) continue;
      ASSERT_TRUE(expected.has_value());
      EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected->value));
      EXPECT_EQ(static_cast<std::size_t>(after - text.data()), expected->length);
    }
  }
}

}  // namespace
}  // namespace plt::hpgl
