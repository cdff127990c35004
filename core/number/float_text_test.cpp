#include "float_text.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "messages.h"
#include "plot_error.h"

namespace plt {
namespace {

using namespace std::string_literals;

using testing::InvalidMessage;

// Converts and reports either the value or the error's message, so that one
// comparison catches a wrong value, a missing error and a wrong message.
struct Outcome {
  double value = 0;
  std::string error;
};

Outcome Convert(const std::string& text) {
  Outcome outcome;
  outcome.error = testing::PlotErrorOf([&] { outcome.value = TextToFloat(text); });
  return outcome;
}

void ExpectValue(const std::string& text, double expected) {
  SCOPED_TRACE("text '" + text + "'");
  const Outcome outcome = Convert(text);
  EXPECT_EQ(outcome.error, "");
  EXPECT_EQ(outcome.value, expected);
  EXPECT_EQ(std::signbit(outcome.value), std::signbit(expected));
}

void ExpectError(const std::string& text, const std::string& message) {
  SCOPED_TRACE("text '" + text + "'");
  EXPECT_EQ(Convert(text).error, message);
}

TEST(TextToFloatTest, ReadsNumbers) {
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"1200", 1200},
      {"-480", -480},
      {"+7", 7},
      {"12.5", 12.5},
      {".5", 0.5},
      {"5.", 5},
      {".", 0},  // a lone separator reads as zero
      {"-.", -0.0},
      {"1e3", 1000},
      {"2E-1", 0.2},
      {"1E", 1},  // a marker without digits is exponent 0
      {"1E+", 1},
      {"1e-", 1},
      {"   20", 20},    // leading blanks
      {"20   ", 20},    // trailing blanks
      {"5\0junk"s, 5},  // 0x00 ends the text
      {"7 \0;"s, 7},
      {"1E000000000000000000002", 100},                      // leading zeros keep the exponent below 500
      {"1E-400", 0},                                         // too small for a double: zero without an error
      {"1E-4999", 0},                                        // too small even for extended precision
      {"4.9406564584124654E-324", 4.9406564584124654E-324},  // the least subnormal
      {"17976931348623157" + std::string(292, '0'), 1.7976931348623157E308},  // 309 digits
      // 2^53 + 1 + a little: extended precision drops the little, which leaves
      // a tie between two doubles that goes to the even one, 2^53.
      {"9007199254740993.0000000001", 9007199254740992.0},
      {"0.1", 0.1},
      {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const auto& c : cases) ExpectValue(c.text, c.value);
}

// A full stop or a comma, whatever the locale; one separator to a text, so
// no thousands separators.
TEST(TextToFloatTest, ReadsEitherDecimalSeparator) {
  const struct {
    std::string text;
    double value;
  } cases[] = {{"7,5", 7.5}, {"7.5", 7.5}, {",25", 0.25}, {"-5,", -5}, {",", 0}, {"1,5e2", 150}, {" 2,5 ", 2.5}};
  for (const auto& c : cases) ExpectValue(c.text, c.value);
  for (const std::string text : {"1,200.5", "1.200,5", "1,,5", "1..5", ",.", "1,2,3", "1e2,5", "1,5e2.5"}) {
    ExpectError(text, InvalidMessage(text));
  }
}

TEST(TextToFloatTest, RejectsTextsThatBreakTheRules) {
  // In "1E5000" the digit after "500" is left over.
  const std::string texts[] = {"",    "-",    "+",    "   ", "--5", "+-5",  "- 5", "\t5", "5\t",  "3400;",  "12a",
                               "1 2", "0x10", "1e5e", "e5",  "1;5", "1E 5", "inf", "nan", "1..2", "1E5000", "1E49999"};
  for (const std::string& text : texts) ExpectError(text, InvalidMessage(text));
  // The text ends at a 0x00 byte, for the message as for the value.
  ExpectError("\0"s, InvalidMessage(""));
  ExpectError("12a\0xyz"s, InvalidMessage("12a"));
}

TEST(TextToFloatTest, ReportsValuesBeyondTheRanges) {
  // Within the extended range but beyond the double range.
  for (const std::string text : {"1E400", "-1E400", "1E4932", "1.7976931348623159E308"}) {
    ExpectError(text, "Floating point overflow");
  }
  // Beyond the extended range, about 1.19E4932: not a valid value at all.
  for (const std::string text : {"1E4999", "1.2E4932", "-1E4933"}) {
    ExpectError(text, InvalidMessage(text));
  }
  // Just below the overflow threshold rounds down to the largest double.
  ExpectValue("1.7976931348623158E308", 1.7976931348623157E308);
}

TEST(TextToFloatTest, QuotesTheTextWithItsBlanksAndShortensLongOnes) {
  ExpectError(" 12 3 ", InvalidMessage(" 12 3 "));
  const std::string head(100, 'h');
  const std::string tail(100, 't');
  ExpectError(head + tail, InvalidMessage(head + tail));  // 200: quoted whole
  ExpectError(head + "x" + tail, InvalidMessage(head + "..." + tail));
  ExpectError(head + std::string(1000000, '5') + "x" + tail, InvalidMessage(head + "..." + tail));
}

TEST(TextToFloatTest, ReadsVeryLongDigitStrings) {
  ExpectValue(std::string(1000000, '0') + "1", 1);
  ExpectValue("0." + std::string(1000000, '0') + "1", 0);
  ExpectValue("1" + std::string(4000, '0') + "E-4000", 1);
  ExpectError("1" + std::string(1000000, '0'),
              InvalidMessage("1" + std::string(99, '0') + "..." + std::string(100, '0')));
}

}  // namespace
}  // namespace plt
