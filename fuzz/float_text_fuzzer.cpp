// Converts arbitrary texts: the result is a finite double or one of the two
// messages, the same each time, never a value for a text that breaks the
// number syntax, and for a text within it exactly the C library's extended
// conversion stored as a double. The digest for long texts gives a text that
// converts the same way.
#include <locale.h>
#include <clocale>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <regex>
#include <string>

#include "digested.h"
#include "float_text.h"
#include "fuzz_checks.h"
#include "messages.h"
#include "number_text_digest.h"

namespace {

using plt::fuzz::Require;

struct Outcome {
  double value = 0;
  std::string error;
};

Outcome Convert(std::string_view text) {
  Outcome outcome;
  outcome.error = plt::testing::PlotErrorOf([&] { outcome.value = plt::TextToFloat(text); });
  return outcome;
}

// The number syntax without the exponent's digit limit and the ranges; the
// decimal separator is a full stop or a comma.
bool LooksLikeANumber(std::string_view text) {
  static const std::regex number(R"( *[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]*)([eE][+-]?[0-9]*)? *)");
  const std::string cut(text.substr(0, text.find('\0')));
  return std::regex_match(cut, number);
}

// The conversion done the slow, plain way for a text that matches the syntax
// and whose exponent has at most three digits (all of which the rules take):
// the C library's correctly rounded extended value, stored as a double.
std::optional<Outcome> ReferenceConversion(std::string_view text) {
  std::string number(text.substr(0, text.find('\0')));
  std::erase(number, ' ');
  const std::size_t marker = number.find_first_of("eE");
  const std::string exponent = marker == std::string::npos ? "" : number.substr(marker + 1);
  if (std::count_if(exponent.begin(), exponent.end(), ::isdigit) > 3) return std::nullopt;
  std::string mantissa = number.substr(0, marker);
  std::replace(mantissa.begin(), mantissa.end(), ',', '.');
  if (std::none_of(mantissa.begin(), mantissa.end(), ::isdigit)) mantissa += '0';
  static const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  const long double value =
      strtold_l((mantissa + "e" + (exponent.empty() ? "0" : exponent)).c_str(), nullptr, c_locale);
  if (std::isinf(value)) return Outcome{0, plt::fuzz::InvalidValueMessage(text)};
  if (std::fabs(value) >= 0x1p1024L - 0x1p970L) return Outcome{0, "Floating point overflow"};
  return Outcome{static_cast<double>(value), ""};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Outcome outcome = Convert(text);
  const Outcome again = Convert(text);
  Require(std::memcmp(&outcome.value, &again.value, sizeof(double)) == 0 && outcome.error == again.error,
          "the same text converts the same way");
  if (outcome.error.empty()) {
    Require(std::isfinite(outcome.value), "a converted value is finite");
  } else {
    Require(outcome.error == "Floating point overflow" || outcome.error == plt::fuzz::InvalidValueMessage(text),
            "a failure carries one of the conversion messages");
  }
  const Outcome digested = Convert(plt::testing::Digested<plt::NumberTextDigest>(text, 1 + size % 5));
  Require(std::memcmp(&outcome.value, &digested.value, sizeof(double)) == 0 && outcome.error == digested.error,
          "the digest's text converts as the whole text");
  if (text.size() >= 1000) return 0;
  if (!LooksLikeANumber(text)) {
    Require(outcome.error == plt::fuzz::InvalidValueMessage(text), "a text off the syntax is invalid");
  } else if (const std::optional<Outcome> reference = ReferenceConversion(text)) {
    Require(std::memcmp(&outcome.value, &reference->value, sizeof(double)) == 0 && outcome.error == reference->error,
            "the value is the plain conversion's, bit for bit");
  }
  return 0;
}
