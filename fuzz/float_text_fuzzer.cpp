// Converts arbitrary texts: the result is a finite double or one of the two
// messages, the same each time, and never a value for a text that breaks the
// number syntax.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <regex>
#include <string>

#include "float_text.h"
#include "fuzz_checks.h"
#include "plot_error.h"

namespace {

using plt::fuzz::Require;

struct Outcome {
  double value = 0;
  std::string error;
};

Outcome Convert(std::string_view text, char separator) {
  try {
    return Outcome{plt::TextToFloat(text, separator), ""};
  } catch (const plt::PlotError& error) {
    return Outcome{0, error.what()};
  }
}

// The number syntax without the exponent's digit limit and the ranges.
bool LooksLikeANumber(std::string_view text, char separator) {
  static const std::regex full_stop(R"( *[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]*)([eE][+-]?[0-9]*)? *)");
  static const std::regex comma(R"( *[+-]?([0-9]+(,[0-9]*)?|,[0-9]*)([eE][+-]?[0-9]*)? *)");
  const std::string cut(text.substr(0, text.find('\0')));
  return std::regex_match(cut, separator == ',' ? comma : full_stop);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = (data[0] & 1) != 0 ? ',' : '.';
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const Outcome outcome = Convert(text, separator);
  const Outcome again = Convert(text, separator);
  Require(std::memcmp(&outcome.value, &again.value, sizeof(double)) == 0 && outcome.error == again.error,
          "the same text converts the same way");
  if (outcome.error.empty()) {
    Require(std::isfinite(outcome.value), "a converted value is finite");
  } else {
    Require(outcome.error == "Floating point overflow" ||
                outcome.error == plt::fuzz::InvalidValueMessage(text),
            "a failure carries one of the conversion messages");
  }
  if (text.size() < 1000 && !LooksLikeANumber(text, separator)) {
    Require(outcome.error == plt::fuzz::InvalidValueMessage(text), "a text off the syntax is invalid");
  }
  return 0;
}
