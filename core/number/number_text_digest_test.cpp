#include "number_text_digest.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "digested.h"
#include "float_text.h"
#include "messages.h"
#include "random_text_source.h"

namespace plt {
namespace {

using namespace std::string_literals;

// The conversion's value, as bits, or its message.
std::string Outcome(std::string_view text) {
  double value = 0;
  std::string error = testing::PlotErrorOf([&] { value = TextToFloat(text); });
  if (!error.empty()) return error;
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return std::to_string(bits);
}

void ExpectSameOutcome(const std::string& text, std::size_t piece) {
  const std::string short_text = testing::Digested<NumberTextDigest>(text, piece);
  EXPECT_EQ(Outcome(short_text), Outcome(text))
      << ::testing::PrintToString(text.substr(0, 40)) << ", " << text.size() << " bytes, pieces of " << piece;
  EXPECT_LE(short_text.size(), kKeptDigits + 16);
}

// The decimal digits of (2^65 - 1) * 2^16319: the largest extended value,
// (2^64 - 1) * 2^16320, plus half of its last unit.
std::string OverflowHalfway() {
  std::string digits = std::to_string(UINT64_MAX);  // most significant first
  const auto double_plus = [&digits](int carry) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
      const int value = 2 * (*digit - '0') + carry;
      *digit = static_cast<char>('0' + value % 10);
      carry = value / 10;
    }
    if (carry != 0) digits.insert(digits.begin(), static_cast<char>('0' + carry));
  };
  double_plus(1);
  for (int i = 0; i < 16319; ++i) double_plus(0);
  return digits;
}

// The digits less one in the last place, which is not 0.
std::string JustBelow(std::string digits) {
  --digits.back();
  return digits;
}

TEST(NumberTextDigestTest, ConvertsLongTextsAsTheWholeTexts) {
  const std::string overflow_halfway = OverflowHalfway();
  const std::size_t n = 3 * kKeptDigits;
  const std::string zeros(n, '0');
  const std::string blanks(n, ' ');
  const std::string texts[] = {
      std::string(n, '1'),  // beyond the extended range: quoted by its ends
      zeros + "1",
      "-" + zeros,  // a negative zero
      "0." + zeros + "1",
      "0." + std::string(4900, '0') + "1e4900",
      "1" + std::string(4000, '0') + "E-4000",
      "1" + zeros + "E-4999",
      "." + zeros + "e4999",
      blanks + "-5,25" + blanks,
      "5" + blanks + "\0junk"s,
      "5" + blanks + "6",
      // 2^53 + 1 + 2^-11 lies halfway between two extended values: exactly
      // there it rounds to 2^53 + 1 and then, as a double, to 2^53; a digit
      // far behind lifts it to 2^53 + 1 + 2^-10 and the double to 2^53 + 2.
      "9007199254740993.00048828125" + zeros,
      "9007199254740993.00048828125" + zeros + "1",
      "9007199254740993.00048828124" + std::string(n, '9'),
      // Halfway between the largest extended value and the next power of two:
      // exactly there it rounds to that power, beyond the range; a little
      // below to the largest value, beyond the double range.
      overflow_halfway + zeros,
      overflow_halfway + zeros + "1",
      JustBelow(overflow_halfway) + std::string(n, '9'),
      std::string(100, 'h') + zeros + "x" + std::string(100, 't'),
      std::string(150, '7') + "x",  // 151 characters: quoted whole
      "1e4999" + blanks,
      "1e49990" + blanks,
      "12" + blanks + "3",
  };
  for (const std::string& text : texts) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, text.size()}) {
      ExpectSameOutcome(text, piece);
    }
  }
}

// Short texts of the bytes that the syntax looks at, in every order.
TEST(NumberTextDigestTest, ConvertsRandomTextsAsTheWholeTexts) {
  testing::RandomTextSource random(18);
  static constexpr char kBytes[] = "0123456789000000     --++..,,eE\0x";
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    const unsigned length = random.Below(24);
    for (unsigned j = 0; j < length; ++j) text += kBytes[random.Below(sizeof kBytes - 1)];
    ExpectSameOutcome(text, 1 + random.Below(8));
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace plt
