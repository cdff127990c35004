#include "decimal_value.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "extended.h"
#include "number_scan.h"
#include "random_text_source.h"

namespace plt {
namespace {

using namespace std::string_literals;

// Whether the short conversion took `text`; where it did, its value must be
// the full conversion's, bit for bit, and so must the stored double.
bool ShortMatchesFull(const std::string& text) {
  const std::optional<NumberParts> parts = ScanNumber(text);
  if (!parts) return false;
  const std::optional<long double> short_value = ShortDecimalValue(*parts);
  if (!short_value) return false;
  const long double full_value = DecimalValueByRule(*parts);
  EXPECT_EQ(*short_value, full_value) << "text '" << text << "'";
  EXPECT_EQ(std::signbit(*short_value), std::signbit(full_value)) << "text '" << text << "'";
  EXPECT_EQ(StoreAsDouble(*short_value), StoreAsDouble(full_value)) << "text '" << text << "'";
  return true;
}

TEST(ShortDecimalValueTest, AgreesWithTheFullConversionOnTrickyTexts) {
  const struct {
    std::string text;
    bool is_short;
  } cases[] = {
      {"0", true},
      {"-0", true},
      {"-0.0e5", true},
      {"+.5", true},
      {"5.", true},
      {".", true},
      {"  -12.5  ", true},
      {"4676", true},
      {"4964.2", true},
      {"0.1", true},
      {"0.3", true},
      {"2E-1", true},
      {"1e27", true},
      {"1e28", false},  // 10^28 is not exact in 64 bits
      {"1e-27", true},
      {"1e-28", false},
      {"12.5e-26", true},  // power -27
      {"12.5e-27", false},
      // Integers just above 2^53 that lie halfway between two doubles: exact
      // in extended precision, then a tie that goes to the even double.
      {"9007199254740993", true},
      {"9007199254740995", true},
      {"18014398509481986", true},
      {"-9007199254740993.0", true},
      {"900719925474099.3e1", true},
      // 19 digits: the last that the short way takes; above 2^63, too.
      {"9999999999999999999", true},
      {"9223372036854775807", true},
      {"9223372036854775808", true},
      {"1844674407370955161e1", true},  // a product rounded to 64 bits, then to 53
      {"9999999999999999999e27", true},
      {"9999999999999999999e-27", true},
      {"0.000000000000000001", true},  // 19 digits with the leading zeros
      {"0.0000000000000000001", false},
      {"18446744073709551615", false},  // 20 digits
      {"99999999999999999999", false},
      {"00000000000000000001", false},
      {"7\0"
       "99"s,
       true},  // the text ends at 0x00
      {"1E", true},
      {"1E+3", true},
      {"1E000000000000000000002", true},
      {"1E500", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortMatchesFull(c.text), c.is_short) << c.text;
  EXPECT_TRUE(ShortMatchesFull("7,5"));
  EXPECT_TRUE(ShortMatchesFull("-4964,2"));
}

// Random number texts, most of them short enough for the short way.
class NumberTextGenerator : private testing::RandomTextSource {
 public:
  using RandomTextSource::RandomTextSource;

  std::string Next(char separator) {
    std::string text(Below(4) == 0 ? Below(3) : 0, ' ');
    text += kSigns[Below(3)];
    text += Digits(Below(22));
    if (Below(2) == 0) text += separator + Digits(Below(22));
    if (Below(3) == 0) {
      text += Below(2) == 0 ? 'e' : 'E';
      text += kSigns[Below(3)];
      text += std::to_string(Below(40));
    }
    text += std::string(Below(4) == 0 ? Below(3) : 0, ' ');
    return text;
  }

  // A double halfway between two neighbours, above 2^53 and below 10^19,
  // written as an integer.
  std::string Halfway() {
    const std::uint64_t mantissa = (std::uint64_t{1} << 52) | (Bits() >> 12);
    return std::to_string((2 * mantissa + 1) << Below(10));
  }

 private:
  static constexpr std::string_view kSigns[] = {"", "-", "+"};
};

TEST(ShortDecimalValueTest, AgreesWithTheFullConversionOnRandomTexts) {
  NumberTextGenerator generator(20261216);
  int short_count = 0;
  for (int i = 0; i < 400000; ++i) {
    if (ShortMatchesFull(generator.Next(i % 5 == 0 ? ',' : '.'))) ++short_count;
    ASSERT_TRUE(ShortMatchesFull(generator.Halfway()));
    if (HasFailure()) return;
  }
  EXPECT_GT(short_count, 150000);  // the short way was really tried
}

}  // namespace
}  // namespace plt
